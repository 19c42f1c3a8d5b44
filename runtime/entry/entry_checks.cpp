/*
 * Decides whether a typed entry is valid and returns it in stored form, with an empty optional for
 * a refusal and an empty string for a blank. Numbers are split at the point, rounded as strings of
 * digits and then fitted to the field; other entries are justified or just trimmed at the right.
 * Parts of a date are checked one by one, and the year also against the month and day already in
 * the table.
 */
#include "runtime/entry/entry_checks.h"

#include <algorithm>
#include <array>

#include "runtime/text.h"

namespace jc {
namespace {

// `digits` begins with a spare zero, which takes the carry.
void add_one(std::string& digits) {
    // The spare zero guarantees that a digit below nine is found. "099999" becomes "100000": the
    // first zero goes up and the nines after it turn to zeros.
    const std::size_t last_below_nine = digits.find_last_not_of('9');
    ++digits[last_below_nine];
    std::fill(digits.begin() + last_below_nine + 1, digits.end(), '0');
}

// `sign` and `digits` within the field, or nothing when they do not fit.
std::optional<std::string> aligned(const std::string& sign, const std::string& digits, const EntryFormat& format) {
    const int room = format.length - static_cast<int>(sign.size() + digits.size());
    if (room < 0) return std::nullopt;
    if (!format.right_justify) return sign + digits;
    // Zeros go between sign and digits, so "-7" in four places is "-007"; blanks go ahead of the
    // sign.
    return format.zero_fill ? sign + std::string(room, '0') + digits : blanks(room) + sign + digits;
}

// Worked on the digits themselves: what the operator typed never passes through binary fractions.
std::optional<std::string> normalize_number(std::string_view entry, const EntryFormat& format) {
    const bool negative = entry.starts_with('-');
    if (negative) entry.remove_prefix(1);
    // Without a point this is the length of the entry, which makes `whole` all of it and
    // `fraction` empty.
    const std::size_t point = std::min(entry.find('.'), entry.size());
    const std::string_view whole = entry.substr(0, point);
    std::string fraction(entry.substr(std::min(point + 1, entry.size())));
    if (!all_digits(whole) || !all_digits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;
    if (format.decimals == 0 && fraction.find_first_not_of('0') != std::string::npos) return std::nullopt;

    const std::size_t decimals = format.decimals;
    // The first digit dropped decides alone, and has to be read before `resize` cuts it off. With
    // two decimals 1.005 goes up to 1.01, while 1.0049 stays at 1.00.
    const bool round_up = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    std::string digits = "0" + std::string(whole) + fraction;
    if (round_up) add_one(digits);

    const std::size_t first_significant = digits.find_first_not_of('0');
    // A value that rounds to zero loses its minus: -0.004 is stored as 0.00.
    const std::string sign = negative && first_significant != std::string::npos ? "-" : "";
    // Leading zeros go, except that one digit always stays ahead of the decimals: "050" with two
    // decimals is left alone and becomes "0.50".
    digits.erase(0, std::min(first_significant, digits.size() - decimals - 1));
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    // The zero ahead of the point is given up only when the field is too narrow: 0.50 in three
    // places becomes ".50".
    if (digits.starts_with("0.") && std::ssize(sign) + std::ssize(digits) > format.length) digits.erase(0, 1);
    return aligned(sign, digits, format);
}

// Objects only when the two fields just before the year are a filled month and day that do not go
// together. Field numbers count from 1, so the month of year field 3 is at index 0.
bool day_exists(const FieldTable& fields, int year_field, int year) {
    if (year_field < 3) return true;
    const FieldSpec& month = fields[year_field - 3];
    const FieldSpec& day = fields[year_field - 2];
    if (month.field_type != FieldType::month || day.field_type != FieldType::day) return true;
    if (month.value.is_blank() || day.value.is_blank()) return true;
    return whole_value(day.value) <= days_in_month(year, whole_value(month.value));
}

}  // namespace

std::optional<std::string> normalize_entry(std::string_view entry, const EntryFormat& format) {
    if (fn_is_blank(entry)) return "";
    if (format.type == FieldType::number) return normalize_number(trim(entry), format);
    // Text that is not all digits falls through to the lines below and keeps its leading blanks.
    if (format.right_justify && all_digits(trim(entry))) return aligned("", std::string(trim(entry)), format);
    if (std::ssize(trim_right(entry)) > format.length) return std::nullopt;
    return std::string(trim_right(entry));
}

std::optional<std::string> check_date_part(std::string_view entry, const FieldTable& fields, int field_no) {
    const std::string_view digits = trim(entry);
    if (digits.empty()) return "";
    if (!all_digits(digits) || digits.size() > 2) return std::nullopt;

    const FieldSpec& field = fields.at(field_no - 1);
    const int value = whole_value(digits);
    // A month or day is held to fixed bounds, since the rest of the date may not be filled in yet.
    // The 31st of month 02 passes here and is refused at the year.
    const bool in_range = field.field_type == FieldType::year
                              ? day_exists(fields, field_no, value)
                              : value >= 1 && value <= (field.field_type == FieldType::month ? 12 : 31);
    if (!in_range || value < whole_value(field.min_value)) return std::nullopt;
    return zero_filled(value, 2);
}

std::string allowed_list(std::string_view values, int length) {
    if (contains(values, '\0')) return std::string(values);
    std::string prepared;
    for (std::size_t at = 0; at < values.size(); at += length) {
        // Blanks that pad a short value are dropped, as they are from a stored entry: "A BC" in
        // twos becomes "A" and "BC", each with its 0 character.
        prepared += trim_right(values.substr(at, length));
        prepared += '\0';
    }
    return prepared;
}

bool is_allowed(std::string_view entry, std::string_view prepared_list) {
    return contains(prepared_list, std::string(entry) + '\0');
}

int days_in_month(int year, int month) {
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The length 0 for a month outside 1 to 12 makes any day from 1 up fail, and keeps the array
    // index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && year % 4 == 0 ? 29 : lengths[month - 1];
}

}  // namespace jc
