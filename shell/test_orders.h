// For the shell's tests: the smallest program that has two pages, a date, a number, a code list and a stamp.
#pragma once

#include <gmock/gmock.h>

#include "runtime/keyed/record_store.h"
#include "shell/shell.h"
#include "tests/support/operator.h"

namespace jc::test {

// Fields are given as position and width, counted from 1, and follow one another without gaps.
struct OrderRecord : Layout {
    using Layout::Layout;
    // The last field starts at 41 and is 2 wide, so the record ends at 42. The data file is
    // created with this length, and `add_order` must build images of exactly this size.
    static constexpr std::size_t length = 42;

    const Field code = at(1, 4);  // the key, which is unique
    const Field month = at(5, 2);
    const Field day = at(7, 2);
    const Field year = at(9, 2);
    const Field client = at(11, 4);
    const Field quantity = at(15, 6);
    const Field total = at(21, 6);
    const Field note = at(27, 12);
    const Field stamp_month = at(39, 2);
    const Field stamp_day = at(41, 2);
};

// Numbers are places in the field list of `order_form`, counted from 1. The three parts of the
// date take 2 to 4, so the client is 5 and the note 8; a field inserted in the list must shift
// these too.
enum OrderField { order_code = 1, order_client = 5, order_quantity, order_total, order_note };

// The definition refers to the record's own fields, so the record has to outlive the form that
// uses it.
inline FormDefinition order_form(const OrderRecord& order) {
    using namespace form_words;
    // $$EOS parts the two pages. The blanks must lie where the field list puts its fields: "Order"
    // is padded so that its blanks start in column 20, and the date's parts start in 20, 23 and
    // 26.
    constexpr const char* page_text = R"(

  Order            ____
  Date             __-__-__
  Client           ____
  Quantity         ______
  Total            ______
$$EOS
                                                                       __-__
  Note             ____________
$$END)";
    // Pages count from 0, so `.page = 1` puts the note and the stamp on the second page. They may
    // reuse rows 3 and 4, as the two pages are not shown together.
    return {"Orders",
            page_text,
            order.whole,
            {
                {text, order.code, 4, 20, req | caps},
                {month, order.month, 5, 20, req | zero | right, {.preset = "??", .min = "1", .max = "12"}},
                {day, order.day, 5, 23, req | zero | right, {.preset = "??", .min = "1", .max = "31"}},
                {year, order.year, 5, 26, req | zero | right, {.preset = "??"}},
                {text, order.client, 6, 20, caps | zero | right},
                {number, order.quantity, 7, 20, right, {.decimals = 2, .min = "0", .max = "500"}},
                {display, order.total, 8, 20},
                {text, order.note, 4, 20, 0, {.page = 1}},
                {clock_month, order.stamp_month, 3, 72, 0, {.page = 1}},
                {clock_day, order.stamp_day, 3, 75, 0, {.page = 1}},
            }};
}

// Replaces or adds the hooks that a test is about.
using Variation = std::function<void(Shell&, Hooks&)>;

// As it stands, the program lets pages turn, lists the clients and has no rules.
inline Program orders(const Variation& vary = {}) {
    // The variation is copied into the program, which may run after the caller's own is gone.
    // Shell, record and access routine live on this function's stack; the hooks hold references to
    // them, which is sound because `run` returns before they are destroyed.
    return [vary](Platform& platform) {
        Shell shell(platform);
        SharedCommon& common = shell.station.common;
        DataFiles& files = shell.station.files;
        const Record<OrderRecord> order;
        AccessRoutine orders_io(files, {.file_name = "ORDERS", .record = order.whole});
        Hooks hooks;
        hooks.program_setup = [&] {
            common.program_name = "ORDERS";
            common.next_program = common.return_program;
            shell.events.hook_event = HookEvent::idle;
            return HookStatus::go_on;
        };
        hooks.open_files = [&] {
            DataFiles::apply(KeyedFileOp::open, {orders_io, files.client_io});
            return HookStatus::go_on;
        };
        hooks.event_hook = [&](HookEvent) {
            shell.events.page_key_refused = false;
            return HookStatus::go_on;
        };
        hooks.main_file_op = [&](KeyedFileOp op) { return orders_io(op); };
        hooks.help_context = [&](int field, HelpContext& context) {
            if (field == order_client) context.lookup_file = &files.client_io;
        };
        // Comes last, so that a test's hooks replace the standard ones, and before `run`, which
        // takes the hooks.
        if (vary) vary(shell, hooks);
        return shell.run(order_form(order), hooks);
    };
}

class OrdersTest : public testing::Test {
protected:
    OrdersTest() {
        // The key is given as position 1, width 4, and has to agree with `OrderRecord::code`. The
        // file must exist before a program starts, as the open hook expects it.
        RecordStore::create(keyed_file_path(site.data_path(), "ORDERS"), {OrderRecord::length, false, {{{1, 4}}}});
    }

    void add_order(std::string_view code, std::string_view note = "") const {
        // Adds up to 42 bytes: code 4, date 6, blanks 16 for client, quantity and total, note 12,
        // stamp 4. The date reads as month 03, day 15, year 24.
        site.add("ORDERS", padded(code, 4) + "031524" + blanks(16) + padded(note, 12) + "0315");
    }
    void add_orders(std::initializer_list<std::string_view> codes) const {
        for (const std::string_view code : codes) add_order(code);
    }

    // Every order as "code" or "code:note", in the order added.
    std::string stored() const {
        std::string list;
        for (const std::string& image : site.records("ORDERS")) {
            const Record<OrderRecord> order(image);
            list.append(list.empty() ? "" : " ").append(trim(order.code));
            if (!order.note.is_blank()) list.append(":").append(trim(order.note));
        }
        return list;
    }

    static testing::AssertionResult at_command_line(const Operator& op) { return op.sees(24, 1, "<F1>=Add"); }
    // In record mode, on this order.
    static testing::AssertionResult shows(const Operator& op, std::string_view code) {
        // The mode is checked first and its failure returned as it is, so the message tells a
        // wrong mode from a wrong order.
        const testing::AssertionResult in_record_mode = op.sees(24, 1, "<F2>=Chg");
        return in_record_mode ? op.sees(4, 20, padded(code, 4)) : in_record_mode;
    }

    TestSite site;
};

}  // namespace jc::test
