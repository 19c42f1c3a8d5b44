/*
 * Builds the entry form as one string of page text with a list of fields laid over its blanks. The
 * fields lie on the records in `rows`, so those must outlive the form.
 */
#include "programs/taxmain/form.h"

namespace jc::taxmain {
namespace {

constexpr const char* headings = R"(
                                                  ID of another tax
ID  Tax Description           G/L No.    Rate     subject to this tax
)";
// Behind the row's letter the blanks begin at columns 4, 31 and 40, and the subject letters follow
// at 51. The field columns below must agree.
constexpr const char* row_text = ". _________________________  _______  ______%    ";
constexpr int first_screen_row = 5;

}  // namespace

FormDefinition taxmain_form(const TaxRows& rows) {
    using namespace form_words;
    FormDefinition form{.title = "Maintain Tax Information", .page_text = headings};
    for (int row = 0; row < row_count; ++row) {
        const TaxRecord& tax = rows[row];
        const int line = first_screen_row + row;
        const int taxes_above = row;  // the room for subject letters
        form.page_text.append(1, tax_letters[row]).append(row_text).append(taxes_above, '_').append("\n");
        // Pushed in the order of Column, which field_at counts on: row A takes fields 1 to 3, row
        // B 4 to 7.
        form.fields.push_back({text, tax.tax_description, line, 4});
        form.fields.push_back({number, tax.gl_account, line, 31, zero | right, {.decimals = 2}});
        form.fields.push_back({number, tax.tax_rate, line, 40, right, {.decimals = -2}});
        if (taxes_above > 0) form.fields.push_back({text, tax.subject_to.at(1, taxes_above), line, 51, caps});
    }
    form.page_text += "$$END";
    return form;
}

}  // namespace jc::taxmain
