/*
 * Collects the results of a run as rows of text and prints them in aligned columns. The three
 * kinds of target differ only in their test and its wording; they meet in add(), which formats the
 * figures and counts a miss. Since rows are kept as finished text, print() can measure the columns
 * first and write afterwards, and must come after the last row is added.
 */
#include "bench/table.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "runtime/text.h"

namespace jc::bench {
namespace {

// From 999 up six digits are allowed, because with three the stream would turn 1234 into 1.23e+03.
// So 0.01234 gives 0.0123, and 1234 stays 1234.
std::string three_digits(double value) {
    std::ostringstream text;
    text << std::setprecision(value < 999 ? 3 : 6) << value;
    return text.str();
}

// Seconds are scaled to the unit that suits them: 0.00025 is shown as 250 us, 0.25 as 250 ms.
std::string quantity(double value, Unit unit) {
    if (unit == Unit::megabytes) return three_digits(value) + " MB";
    if (unit == Unit::percent) return three_digits(value) + " %";
    if (value < 1e-3) return three_digits(value * 1e6) + " us";
    if (value < 1) return three_digits(value * 1e3) + " ms";
    return three_digits(value) + " s";
}

// Left empty when there is no counterpart or it is zero, which also avoids the division.
std::string ratio_text(double ours, double beside) {
    return beside > 0 ? fn_money_text(ours / beside) : "";
}

}  // namespace

void Table::heading(const std::string& text) {
    // A row of one cell is what print() takes for a heading; other rows need as many cells as the
    // first row of rows_.
    rows_.push_back({text});
}

void Table::ratio(const std::string& figure, Pair seconds, double times) {
    add(figure, Unit::seconds, seconds.ours, seconds.beside, "ratio <= " + three_digits(times),
        seconds.ours <= times * seconds.beside);
}

void Table::margin(const std::string& figure, Pair seconds, double more) {
    add(figure, Unit::seconds, seconds.ours, seconds.beside, "within " + quantity(more, Unit::seconds),
        seconds.ours <= seconds.beside + more);
}

void Table::ceiling(const std::string& figure, Unit unit, double ours, double limit, std::optional<double> beside) {
    add(figure, unit, ours, beside, "under " + quantity(limit, unit), ours < limit);
}

void Table::failure(const std::string& subject) {
    rows_.push_back({"  " + subject + " could not be measured to the end", "", "", "", "", "FAILED"});
    ++missed_;
}

void Table::add(const std::string& figure, Unit unit, double ours, std::optional<double> beside,
                const std::string& target, bool met) {
    rows_.push_back({"  " + figure, quantity(ours, unit), beside ? quantity(*beside, unit) : "",
                     ratio_text(ours, beside.value_or(0)), target, met ? "met" : "MISSED"});
    if (!met) ++missed_;
}

void Table::print(std::ostream& out) const {
    std::vector<std::size_t> widths(rows_.front().size());
    for (const auto& row : rows_) {
        if (row.size() == 1) continue;  // a heading may run across the columns
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    for (const auto& row : rows_) {
        std::string line = row.size() == 1 ? row.front() : padded(row.front(), widths.front());
        for (std::size_t column = 1; column < row.size(); ++column) {
            // Columns after the first are aligned right, two blanks apart: a cell of 5 characters
            // in a column of 8 gets 5 blanks before it.
            line += blanks(2 + widths[column] - row[column].size()) + row[column];
        }
        out << trim_right(line) << '\n';
    }
}

}  // namespace jc::bench
