/*
 * Turns a form definition into pages and prepared fields, then paints them. define must come
 * before read_form, which splits the page text and completes each field; painting relies on both
 * results. current_page, counted from 0, selects both the text and the fields shown, and the
 * events and hooks raised during painting let the program add to the screen.
 */
#include "shell/form.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "runtime/code_page.h"
#include "runtime/entry/entry_checks.h"
#include "runtime/entry/field_order.h"

namespace jc {
namespace {

// Starts with one page, so even an empty text yields a page. For "A", "$$EOS", "B", "$$END" on
// separate lines the result is two pages of one line each, and read_form sets last_page to 1.
std::vector<std::vector<std::string>> split_pages(const std::string& page_text) {
    std::vector<std::vector<std::string>> pages(1);
    std::istringstream lines(page_text.substr(page_text.starts_with('\n') ? 1 : 0));
    for (std::string line; std::getline(lines, line) && line != "$$END";) {
        if (line == "$$EOS") {
            pages.emplace_back();
        } else {
            pages.back().push_back(to_code_page(line));
        }
    }
    return pages;
}

}  // namespace

void Form::define(FormDefinition definition) {
    definition_ = std::move(definition);
}

void Form::read_form() {
    pages_ = split_pages(definition_.page_text);
    last_page = static_cast<int>(pages_.size()) - 1;
    for (int number = 1; number <= field_count(); ++number) {
        FieldSpec& field = (*this)[number];
        if (field.max_value.empty()) field.max_value = no_bound;
        if (field.default_value.empty()) field.default_value = blanks(field.length);
        if (field.default_value == "??") default_today(field);
        prepare_allowed_list(number);
        field.previous_value = blanks(field.length);
    }
    if (station_.common.control_string.day_first()) date_order_form(fields());
}

void Form::default_today(FieldSpec& field) const {
    if (field.field_type == FieldType::month) field.default_value = station_.today.month;
    if (field.field_type == FieldType::day) field.default_value = station_.today.day;
    if (field.field_type == FieldType::year) field.default_value = station_.today.year;
}

// Field numbers start at 1, the vector at 0; a number outside 1 to field_count() throws instead of
// reaching past the table.
FieldSpec& Form::operator[](int field) {
    if (field < 1 || field > field_count()) {
        throw Error(ErrorNumber::bad_call, "The form has no field " + std::to_string(field) + ".");
    }
    return definition_.fields[field - 1];
}

void Form::set_allowed_values(int field, std::string_view values) {
    (*this)[field].allowed_values = values;
    // Values assigned straight through operator[] miss this step and need their own call of
    // prepare_allowed_list.
    prepare_allowed_list(field);
}

void Form::prepare_allowed_list(int field) {
    FieldSpec& spec = (*this)[field];
    spec.allowed_values = allowed_list(spec.allowed_values, spec.length);
}

void Form::paint_page() {
    Display& display = station_.display;
    // Raised before the page is looked up, so the hook can still change current_page or
    // page_text_override.
    events_.raise(HookEvent::before_page_paint);
    display.clear_screen_with_header();
    int row = 3;
    for (const std::string& line : pages_.at(page_text_override != 0 ? page_text_override - 1 : current_page)) {
        // Lines that would run below prompt_row are all printed on that row, each over the one
        // before.
        display.print_at(std::min(row++, prompt_row), 1, line);
    }
    events_.raise(HookEvent::after_page_paint);
}

void Form::paint_fields() {
    paint_fields(1, field_count());
}

void Form::paint_fields(int first, int last) {
    for (int field = first; field <= last; ++field) {
        // On a form of a single page the field's own page number is ignored.
        if (last_page != 0 && (*this)[field].page != current_page) continue;
        paint_field(field);
        hooks_.after_paint_field(field);
    }
}

void Form::paint_field(int field) {
    const FieldSpec& spec = (*this)[field];
    Display& display = station_.display;
    display.color_field();
    // Row 0 means that the field is not shown. A hidden field is painted as blanks over its full
    // length.
    if (spec.row != 0)
        display.print_at(spec.row, spec.column, padded(spec.hidden() ? "" : spec.value.view(), spec.length));
    display.color_normal();
}

void Form::put(int field, std::string_view value) {
    field_value(field).set(value);
    paint_field(field);
}

void Form::save_page_screen(int slot) {
    screen_buffers_.at(slot) = station_.display.save_screen();
}

void Form::restore_page_screen(int slot) {
    station_.display.restore_screen(screen_buffers_.at(slot));
}

void Form::turn_page(int step) {
    // Adding the page count keeps the left side of % from going negative: with last_page 2, a step
    // of -1 from page 0 gives (0 - 1 + 3) % 3 = 2.
    current_page = (current_page + step + last_page + 1) % (last_page + 1);
}

}  // namespace jc
