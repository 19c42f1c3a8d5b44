// A program's form: its page texts and its fields, and how they are painted.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/entry/field_spec.h"
#include "shell/hooks.h"
#include "shell/station.h"

namespace jc {

struct FormDefinition {
    std::string title;
    // UTF-8, one line a screen row from row 3, after an opening line break. A line "$$EOS" ends a page and
    // "$$END" the last one.
    std::string page_text;
    Field record_buffer;  // the main file's whole record
    FieldTable fields;
};

class Form {
public:
    // Where a program keeps the screen while a window of its own is open: past the pages of any form.
    static constexpr int window_slot = 5;

    Form(Station& station, const Hooks& hooks, Events& events) : station_(station), hooks_(hooks), events_(events) {}

    void define(FormDefinition definition);
    // Makes the definition ready for use: defaults, bounds, allowed lists and the site's date order.
    void read_form();

    const std::string& title() const { return definition_.title; }
    Field record_buffer() const { return definition_.record_buffer; }
    FieldTable& fields() { return definition_.fields; }
    int field_count() const { return static_cast<int>(definition_.fields.size()); }
    // Hooks may change a field's definition while the program runs.
    FieldSpec& operator[](int field);
    Field field_value(int field) { return (*this)[field].value; }
    void set_allowed_values(int field, std::string_view values);
    void prepare_allowed_list(int field);

    // Clears the screen and paints the header and the text of the current page.
    void paint_page();
    // Every field of the current page, each with the texts beside it.
    void paint_fields();
    void paint_fields(int first, int last);
    // One field alone, at most `length` characters of it.
    void paint_field(int field);
    // Stores left-justified and paints.
    void put(int field, std::string_view value);

    void save_page_screen(int slot);
    void restore_page_screen(int slot);
    // Moves `current_page` by 1 or -1, wrapping round.
    void turn_page(int step);

    int current_page = 0;
    int last_page = 0;
    int page_text_override = 0;  // n > 0: always the text of page n - 1

private:
    void default_today(FieldSpec& field) const;

    Station& station_;
    const Hooks& hooks_;
    Events& events_;
    FormDefinition definition_;
    std::vector<std::vector<std::string>> pages_;
    std::array<ScreenImage, window_slot + 1> screen_buffers_;
};

}  // namespace jc
