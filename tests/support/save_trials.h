// A save for a test to interrupt: the keys that lead up to it, the key that makes it, and what the error window then
// tells the operator.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tests/support/operator.h"

namespace jc::test {

// What the window says, with its frame and folding taken out; empty when there is none.
std::string window_words(const Operator& op);

struct Save {
    std::function<std::unique_ptr<Operator>(const TestSite&)> up_to_save;
    std::string save_key;
};

}  // namespace jc::test
