/*
 * Plays an operator against a program that runs on its own thread, with the two sides taking
 * strict turns. `type` and `wait` load keys or idle time and hand the turn over; the program gives
 * it back from `read_key` when it has nothing left to read, or when it ends. The mutex guards only
 * the turn: the other state is touched by the side whose turn it is.
 */
#include "tests/support/operator.h"

#include "runtime/code_page.h"
#include "runtime/error.h"
#include "site/menu.h"
#include "tests/support/key_script.h"

namespace jc::test {

Operator::Operator(const TestSite& site, const Program& program, const Start& start)
    : missing_programs_(start.missing_programs) {
    SharedCommon common = shared_common_for(site.settings, {site.data_path(), start.station, "", start.option});
    if (start.adjust) start.adjust(common);
    // Must be set before the thread starts, because the program may ask for it at once.
    encoded_common_ = start.handed_over.value_or(common.encode());
    thread_ = std::thread([this, program] {
        // An exception that left the thread function would end the whole test process, so it is
        // turned into a test failure here.
        try {
            ending_ = program(*this);
        } catch (const TerminalLost&) {
            ending_ = {"hung up"};
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "The program let an exception out: " << failure.what() << screen_text();
        }
        // Set before the turn goes back, so that the test side sees it as soon as it wakes.
        ended_ = true;
        give_turn_to(Side::test);
    });
    wait_for_turn(Side::test);
}

Operator::~Operator() {
    // The program wakes inside `read_key`, finds no keys and gets TerminalLost, which unwinds it
    // so that the join can finish.
    hung_up_ = true;
    let_program_run();
    thread_.join();
}

void Operator::give_turn_to(Side side) {
    const std::lock_guard lock(mutex_);
    turn_ = side;
    turn_changed_.notify_all();
}

void Operator::wait_for_turn(Side side) {
    std::unique_lock lock(mutex_);
    // The condition also covers a turn that was given before this wait began.
    turn_changed_.wait(lock, [&] { return turn_ == side; });
}

void Operator::let_program_run() {
    // After the end nobody would give the turn back, and the wait would last forever.
    if (ended_) return;
    give_turn_to(Side::program);
    wait_for_turn(Side::test);
}

Operator& Operator::type(std::string_view script) {
    SCOPED_TRACE(script);
    type(parse_keys(script));
    EXPECT_TRUE(keys_.empty()) << "The program ended with " << keys_.size() << " keys to go." << screen_text();
    return *this;
}

Operator& Operator::type(const std::vector<Key>& keys) {
    keys_.assign(keys.begin(), keys.end());
    beeps_ = 0;
    let_program_run();
    return *this;
}

void Operator::leave(std::string_view script) {
    type(script);
    EXPECT_TRUE(ended_) << "The keys ran out before the program ended." << screen_text();
}

Operator& Operator::type_ahead(std::string_view script) {
    // Matters only to reads with a limit of zero, which otherwise find no key even while some are
    // queued.
    typed_ahead_ = true;
    type(script);
    typed_ahead_ = false;
    return *this;
}

void Operator::wait(std::chrono::milliseconds time) {
    idle_time_ = time;
    let_program_run();
}

std::optional<Key> Operator::read_key(std::optional<std::chrono::milliseconds> limit) {
    const bool only_looking = limit && limit->count() == 0;
    if (only_looking && (!typed_ahead_ || keys_.empty())) return std::nullopt;
    // A mere look does not count as waiting, so a search that polls the keyboard still uses up its
    // patience.
    if (!only_looking) timer_reads_ = 0;
    while (keys_.empty()) {
        if (hung_up_) throw TerminalLost("hung up");
        if (idle_time_.count() > 0) {
            // Idle time is handed out in pieces no longer than the limit: a `wait` of 5 seconds
            // against a limit of 2 ends three reads, after 2, 2 and 1. Without idle time even a
            // limited read blocks until the test acts.
            const auto passed = std::min(idle_time_, limit.value_or(idle_time_));
            timer_ += passed;
            idle_time_ -= passed;
            if (limit) return std::nullopt;
        }
        give_turn_to(Side::test);
        wait_for_turn(Side::program);
    }
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

std::chrono::milliseconds Operator::timer() {
    if (patience > 0 && ++timer_reads_ > patience) {
        ADD_FAILURE() << "The program read the timer " << patience << " times without waiting for a key."
                      << screen_text();
        throw TerminalLost("the operator gave up waiting");
    }
    return timer_ += tick;
}

std::optional<std::string> Operator::handed_over() {
    if (encoded_common_.empty()) return std::nullopt;
    return encoded_common_;
}

void Operator::start_in_place(const std::string& program, const std::string& encoded_common) {
    // Thrown before anything is noted, so `chained_to` stays empty after a failed chain.
    if (missing_programs_.contains(program)) throw Error(ErrorNumber::chain_failed, program + " could not be started.");
    // The next program is not run, only noted for the test to look at.
    chained_to_ = program;
    handed_on_ = SharedCommon::decode(encoded_common);
}

std::string Operator::row(int row) const {
    return to_utf8(screen_.row_text(row));
}

std::string Operator::screen_text() const {
    std::string text = "\n";
    for (int number = 1; number <= screen_rows; ++number) text += zero_filled(number, 2) + "|" + row(number) + "|\n";
    return text;
}

testing::AssertionResult Operator::verdict(bool holds, const std::string& claim) const {
    // The screen is attached to a success too, so a failing EXPECT_FALSE also prints it.
    return testing::AssertionResult(holds) << claim << screen_text();
}

testing::AssertionResult Operator::sees(std::string_view text) const {
    bool found = false;
    // Each row is searched alone; a text that runs over two rows is not found.
    for (int number = 1; number <= screen_rows; ++number) found = found || contains(row(number), text);
    return verdict(found, "on this screen:");
}

testing::AssertionResult Operator::sees(int row, std::string_view text) const {
    return verdict(contains(this->row(row), text), "on this screen:");
}

testing::AssertionResult Operator::sees(int row, int column, std::string_view text) const {
    // Compared in the code page, where a character takes one byte and the column is therefore an
    // offset, which UTF-8 would shift.
    return verdict(screen_.row_text(row).substr(column - 1).starts_with(to_code_page(text)), "on this screen:");
}

testing::AssertionResult Operator::is_at(int row, int column) const {
    const Cursor& cursor = screen_.cursor();
    return verdict(cursor.row == row && cursor.column == column,
                   "the cursor is at " + std::to_string(cursor.row) + ", " + std::to_string(cursor.column));
}

}  // namespace jc::test
