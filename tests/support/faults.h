// Things going wrong, for a test to arrange and to expect.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>
#include <string_view>

#include "runtime/error.h"

namespace jc::test {

// Holds when `work` throws an Error of that number whose sentence has `words` in it.
testing::AssertionResult raises(ErrorNumber number, std::string_view words, const std::function<void()>& work);

// Runs `work` while no file can be written beyond its first `bytes`.
void with_disk_full_at(rlim_t bytes, const std::function<void()>& work);

// Runs `work` bound by the files' permissions, even for root.
void as_ordinary_user(const std::function<void()>& work);

}  // namespace jc::test
