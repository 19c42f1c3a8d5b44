// JCCONTRL as this program reads and rewrites it.
//
// The record also holds the serial counter, which moves with every charge entered at any station, and the billing
// side's own notes. A save therefore writes the form's fields onto the record as it is stored at that moment, and is
// refused only when someone else has changed one of those fields.
#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"

namespace jc::ctlmain {

class ControlFile : ShellUser {
public:
    explicit ControlFile(Shell& shell) : ShellUser(shell) {}

    // After an update that answers `changed_since_read` the buffer holds the stored record, and the change goes on
    // from that. One that answers `not_found` found no record left to rewrite.
    FileStatus perform(KeyedFileOp op);

    // For a save that something else refuses as changed elsewhere: the buffer then holds the stored record too.
    FileStatus refuse_as_changed();

    // The billing period on file, as last read.
    const std::string& read_billing_month() const;
    const std::string& read_billing_year() const;

private:
    FileStatus read_record();
    FileStatus rewrite_record();
    std::vector<std::string> form_values() const;

    std::vector<std::string> read_values_;
};

}  // namespace jc::ctlmain
