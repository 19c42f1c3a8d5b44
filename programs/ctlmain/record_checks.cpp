/*
 * Works out seven conditions on the record and returns the field and message of the first one that
 * failed, or nothing when all hold. The categories are gathered into four ranges, the conditions
 * are all evaluated into a table, and the loop then reads it from the top. The order of the rows
 * therefore settles which message the operator sees, not which faults are found. The record is
 * left as it is, and the messages are literals, so the view in the result stays valid after the
 * call.
 */
#include "programs/ctlmain/record_checks.h"

#include "programs/ctlmain/form.h"

namespace jc::ctlmain {
namespace {

// Categories are zero-filled, so their order as text is their order as numbers.
struct CategoryRange {
    // Both ends belong to the range, and one whose `from` lies above its `to` holds nothing.
    bool holds(Field category) const { return from <= category && category <= to; }
    // A range that encloses this one is missed, so each pair is tried both ways, in two rows of
    // the table. With Time 100-399 and expense 200-299 the Time row passes, and the expense row
    // fails because Time holds 200.
    bool holds_an_end_of(const CategoryRange& other) const { return holds(other.from) || holds(other.to); }

    Field from;
    Field to;
};

}  // namespace

std::optional<FailedCheck> first_failed_check(const ProductionControlRecord& record) {
    const CategoryRange time{record.time_category_from, record.time_category_to};
    const CategoryRange service{record.service_category_from, record.service_category_to};
    const CategoryRange expense{record.expense_category_from, record.expense_category_to};
    const CategoryRange purchase{record.purchase_category_from, record.purchase_category_to};
    // Service is left out because its categories have to lie inside Time.
    const auto category_in_ranges = [&](Field category) {
        return time.holds(category) || expense.holds(category) || purchase.holds(category);
    };
    // Zero at both ends means that no service categories are set up, and then they need not lie
    // within Time.
    const bool has_services = service.from.number() != 0 || service.to.number() != 0;

    const struct {
        bool failed;
        FailedCheck check;
    } checks[] = {
        {category_in_ranges(record.retainer_category),
         {retainer_field, "Retainer overlaps with Time, Misc. Expense or Outside Purchase.  Press <Esc>."}},
        {expense.holds_an_end_of(time) || purchase.holds_an_end_of(time),
         {time_from_field, "Time cat. overlap with Expense or Outside Purchase categories. Press <Esc>."}},
        {has_services && !(time.holds(service.from) && time.holds(service.to)),
         {service_from_field, "Finished service categories must be within the range for Time.  Press <Esc>."}},
        {purchase.holds_an_end_of(expense) || time.holds_an_end_of(expense),
         {expense_from_field, "Misc Exp. categories overlap with Time or Outside Purchase.  Press <Esc>."}},
        {expense.holds_an_end_of(purchase) || time.holds_an_end_of(purchase),
         {purchase_from_field, "Outside Purchase categories overlap with Time or Misc Expense. Press <Esc>."}},
        {record.advance_category == record.retainer_category || category_in_ranges(record.advance_category),
         {advance_field, "Advance Billing category overlaps with one or more other cat's. Press <Esc>."}},
        {!contains(record.discount_phrase, "$$####.##"),
         {discount_field, "Must show $$####.## in disc. msg to show where amount prints.  Press <Esc>."}},
    };
    for (const auto& [failed, check] : checks) {
        if (failed) return check;
    }
    return std::nullopt;
}

}  // namespace jc::ctlmain
