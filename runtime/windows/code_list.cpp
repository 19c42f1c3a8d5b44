/*
 * Lists the codes of a keyed file that share a prefix and lie between two bounds, and returns the
 * one chosen. Each page comes from fetch, which scans the store along key 0; jump and move turn a
 * key into a starting code and a direction, and show_from puts the entries in page_. run paints,
 * waits for a key and tries jump before move. An empty fetch leaves the page as it was, and for a
 * movement key that ends in a beep.
 */
#include "runtime/windows/code_list.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "runtime/entry/field_spec.h"
#include "runtime/text.h"
#include "runtime/windows/windows.h"

namespace jc {
namespace {

constexpr int page_rows = 14;

// The code is the key without the list's prefix, leading zeros included.
struct Entry {
    std::string code;
    std::string name;
};

// The window holds only the page shown, so it opens at once however large the file is.
class CodeListWindow {
public:
    CodeListWindow(Console& console, Colors colors, const CodeList& list)
        : console_(console), colors_(colors), list_(list), code_width_(code_width(list)) {}

    std::optional<std::string> run() {
        show_from(first_page());
        for (;;) {
            paint();
            const Key key = console_.wait_any_key();
            if (key == keys::esc) return std::nullopt;
            if (key == keys::enter && !page_.empty()) return page_[chosen_].code;
            // move reads the first and last entry of page_, so an empty page has to be ruled out
            // before it. An empty list therefore answers to nothing but Esc.
            if (page_.empty() || !(jump(key) || move(key))) console_.beep();
        }
    }

private:
    static std::size_t code_width(const CodeList& list) {
        std::size_t key_width = 0;
        for (const KeySegment& segment : list.store.definition().keys[0]) key_width += segment.length;
        // A key of 8 characters with the prefix "0150" leaves codes of 4. The min keeps the
        // unsigned subtraction from wrapping when the prefix is longer than the key.
        return key_width - std::min(key_width, list.prefix.size());
    }

    // Numeric codes are stored with leading zeros, which a bound or the operator may leave out.
    std::string as_stored(std::string_view code) const {
        // With a width of 4, "44" becomes "0044". A code with a letter in it, or one already as
        // wide, stays as it is.
        const std::size_t missing = all_digits(code) ? code_width_ - std::min(code_width_, code.size()) : 0;
        return std::string(missing, '0').append(code);
    }

    // Up to a page of entries beyond `code`, nearest first, that one included if `inclusive`.
    std::vector<Entry> fetch(const std::string& code, Direction direction, bool inclusive) const {
        const bool forward = direction == Direction::forward;
        const std::string low = fn_is_blank(list_.low) ? "" : as_stored(trim(list_.low));
        const bool bounded = !fn_is_blank(list_.high) && list_.high != no_bound;
        const std::string high = bounded ? as_stored(trim(list_.high)) : last_possible_code();
        // The scan starts past a pair of key and record position. Position 0 sorts before the
        // records with that key and the maximum after them, so going forward 0 takes the key in
        // and the maximum leaves it out; going backward it is the other way round.
        const RecordPosition tie = forward == inclusive ? 0 : std::numeric_limits<RecordPosition>::max();

        std::vector<Entry> entries;
        // Returning false ends the scan. Keys arrive in order, so once one falls outside the
        // prefix or the bounds, those behind it do too.
        const auto take = [&](RecordPosition, std::string_view image) {
            const std::string key = list_.store.definition().key_of(0, image);
            if (!key.starts_with(list_.prefix)) return false;
            std::string found = key.substr(list_.prefix.size());
            if (found < low || found > high) return false;
            const bool reserved = found.starts_with('\x01');  // the record that holds the shorthand delimiter
            if (!reserved)
                entries.push_back({found, std::string(image.substr(list_.name.start - 1, list_.name.length))});
            return entries.size() < page_rows;
        };
        // Starts at the bound if `code` lies outside it. With a low bound of 0010, a start at 0002
        // would meet a key below the bound first and end the scan with nothing.
        const std::string start = forward ? std::max(code, low) : std::min(code, high);
        list_.store.scan_past(0, list_.prefix + start, tie, direction, take);
        return entries;
    }

    // std::string compares its characters as unsigned, so FF sorts after the other bytes.
    std::string last_possible_code() const { return std::string(code_width_, '\xFF'); }
    std::vector<Entry> first_page() const { return fetch("", Direction::forward, true); }

    bool show_from(std::vector<Entry> page) {
        if (page.empty()) return false;
        page_ = std::move(page);
        chosen_ = 0;
        return true;
    }

    // Shows the page that ends just before or at `code`, filled up from below if it is short.
    bool show_up_to(const std::string& code, bool inclusive) {
        // Going backward only finds where the page begins: the nearest entry comes first, so the
        // last one fetched has the lowest code. From a page that starts at 0006, with 0004 and
        // 0002 before it, the new page runs forward from 0002 and the choice falls on index 2 - 1
        // = 1, which is 0004.
        const auto before = fetch(code, Direction::backward, inclusive);
        if (before.empty() || !show_from(fetch(before.back().code, Direction::forward, true))) return false;
        chosen_ = std::min(before.size(), page_.size()) - 1;
        return true;
    }

    // Gets the keys that jump has declined. Whatever the key, the typed code is dropped, so the
    // next letter begins a new one. Down on the last row and Up on the first fall through to the
    // paging branches.
    bool move(Key key) {
        typed_.clear();
        if (key == keys::down && chosen_ + 1 < page_.size()) {
            ++chosen_;
        } else if (key == keys::up && chosen_ > 0) {
            --chosen_;
        } else if (key == keys::down || key == keys::page_down) {
            return show_from(fetch(page_.back().code, Direction::forward, false));
        } else if (key == keys::up || key == keys::page_up) {
            // Passes a copy, because show_up_to replaces page_ while it holds a reference to its
            // argument.
            return show_up_to(std::string(page_.front().code), false);
        } else if (key == keys::home) {
            return show_from(first_page());
        } else {
            return key == keys::end && show_up_to(last_possible_code(), true);
        }
        return true;
    }

    bool jump(Key key) {
        if (key == keys::backspace && !typed_.empty()) {
            typed_.pop_back();
        } else if (key.printable()) {
            // A code typed to its full width is finished, so the next character begins another.
            if (typed_.size() >= code_width_) typed_.clear();
            typed_ += upper(key.letter());
        } else {
            return false;
        }
        // A code that begins with what was typed, else the number typed, else whatever comes next.
        auto page = fetch(typed_, Direction::forward, true);
        // Typing 45 where the codes run from 0002 to 0060 in even numbers: none begins with "45",
        // so the search starts again at "0045" and shows 0046 first.
        if (page.empty() || !page.front().code.starts_with(typed_)) {
            page = fetch(as_stored(typed_), Direction::forward, true);
        }
        // Beyond the last code the final page is shown with its last entry chosen, so 99 ends on
        // 0060.
        if (!show_from(std::move(page))) show_up_to(last_possible_code(), true);
        return true;
    }

    void paint() {
        const int text_width = std::max(40, static_cast<int>(code_width_) + 2 + list_.name.length);
        const Frame frame = centred_frame(text_width + 4, page_rows + 2);
        console_.color(colors_);
        // Drawing the frame also blanks its inside, so a short page leaves no rows of the longer
        // one before it.
        draw_frame(console_, frame, typed_.empty() ? "Codes" : "Codes from " + typed_, "<Enter>=Choose  <Esc>=Close");
        if (page_.empty()) console_.print_at(frame.top + 1, frame.left + 2, "There are no codes to choose from.");
        for (std::size_t i = 0; i < page_.size(); ++i) {
            console_.color(i == chosen_ ? colors_.reversed() : colors_);
            // Padding to the full width makes the reversed bar cover the whole row and wipes out a
            // longer name.
            console_.print_at(frame.top + 1 + static_cast<int>(i), frame.left + 2,
                              padded(page_[i].code + "  " + page_[i].name, text_width));
        }
    }

    Console& console_;
    Colors colors_;
    // Held by reference, so the list must outlive the window; code_list_window runs the window
    // within the statement that creates it.
    const CodeList& list_;
    std::size_t code_width_;
    std::vector<Entry> page_;
    std::size_t chosen_ = 0;
    std::string typed_;
};

}  // namespace

std::optional<std::string> code_list_window(Console& console, Colors colors, const CodeList& list) {
    const KeptScreen kept(console);
    return CodeListWindow(console, colors, list).run();
}

}  // namespace jc
