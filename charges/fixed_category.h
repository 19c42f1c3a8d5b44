// Advances and retainers are each billed under one category, which the control record names and nobody types.
#pragma once

#include <string>
#include <string_view>

#include "shell/shell.h"

namespace jc {

class FixedCategory : ShellUser {
public:
    explicit FixedCategory(Shell& shell) : ShellUser(shell) {}

    // Once, when BILLCAT is open; false when `category` is not in it.
    bool adopt(std::string_view category);

    // For a new record: it gets the category, and the category's name is offered as its description.
    void propose(int description_field);

    // For a search, which then finds records of this category only.
    void make_criterion();

private:
    std::string category_;
};

}  // namespace jc
