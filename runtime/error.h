// The one exception of the system: a number for the support desk and a sentence for the operator.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace jc {

enum class ErrorNumber {
    // Raised by the run time.
    bad_call = 5,
    file_not_open = 52,
    file_missing = 53,
    file_damaged = 57,
    file_exists = 58,
    wrong_record_length = 59,
    disk_full = 61,
    bad_input = 62,
    bad_name = 64,
    file_busy = 68,
    no_permission = 70,
    disk_failed = 71,
    chain_failed = 75,

    // Raised by the programs.
    record_missing = 90,
    control_record_unreadable = 91,
    write_failed = 97,
    unexpected_state = 98,
    required_file = 99,
    no_delimiter_record = 100,
    job_cost_not_installed = 105,
    handle_table = 111,
    bad_dictionary_entry = 244,
    not_started_from_menu = 245,
    no_free_file_number = 246,
    lock_failed = 249,
    operation_not_provided = 252,
};

class Error : public std::runtime_error {
public:
    Error(ErrorNumber number, const std::string& sentence) : std::runtime_error(sentence), number_(number) {}

    ErrorNumber number() const { return number_; }

    // For a save cut short after its first write: what the files hold now, and what the operator is to do, in
    // sentences that follow the error's own. Empty when the error stored nothing.
    const std::string& aftermath() const { return aftermath_; }
    Error& tell_aftermath(std::string aftermath) {
        aftermath_ = std::move(aftermath);
        return *this;
    }

    // True when the write that raised it is stored all the same: the disk failed only as it made the write safe
    // against a power cut. The save counts that write as done.
    bool stored() const { return stored_; }
    Error& mark_stored(bool stored = true) {
        stored_ = stored;
        return *this;
    }

    // "Error 53: ...", for standard error.
    std::string summary() const;

private:
    ErrorNumber number_;
    std::string aftermath_;
    bool stored_ = false;
};

// The error for a system call on `path` that failed with `errno_value`.
Error file_error(const std::string& path, int errno_value);

// The error for a write to `path` that went through, after which the disk failed to make it safe against a power
// cut. It is marked stored: it is in the file for every station to read.
Error error_after_writing(const std::string& path, int errno_value);

}  // namespace jc
