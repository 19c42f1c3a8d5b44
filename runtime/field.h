// A fixed-width window onto text that something else owns, most often a record buffer.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace jc {

// An enumeration whose values are the single characters stored for them.
template <class T>
concept LetterCode = std::is_enum_v<T> && std::is_same_v<char, std::underlying_type_t<T>>;

// Like a span, copying a Field copies the window, and a const Field can still be stored into.
class Field {
public:
    Field() = default;
    // The whole of `storage`, which must keep its size and outlive the window.
    explicit Field(std::string& storage) : data_(storage.data()), width_(storage.size()) {}

    // The window of `width` characters from `position`, counted from 1.
    Field at(std::size_t position, std::size_t width) const;

    std::size_t width() const { return width_; }
    std::string_view view() const { return {data_, width_}; }
    operator std::string_view() const { return view(); }
    std::string text() const { return std::string(view()); }
    char letter() const { return width_ == 0 ? ' ' : *data_; }
    double number() const;
    bool is_blank() const;

    // Stores left-justified, padded with blanks or cut.
    void set(std::string_view value) const;
    // Stores right-justified. A number must never be cut, so a value that is too wide leaves blanks and false.
    bool set_right(std::string_view value) const;
    void blank() const { set(""); }
    void set(LetterCode auto code) const { set(std::string(1, static_cast<char>(code))); }

    bool operator==(const Field& other) const { return view() == other.view(); }
    bool operator==(std::string_view other) const { return view() == other; }
    bool operator==(LetterCode auto code) const { return letter() == static_cast<char>(code); }
    std::strong_ordering operator<=>(const Field& other) const { return view() <=> other.view(); }
    std::strong_ordering operator<=>(std::string_view other) const { return view() <=> other; }

private:
    char* data_ = nullptr;
    std::size_t width_ = 0;
};

}  // namespace jc
