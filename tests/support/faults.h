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

// A disk that the keyed files opened while it lives are on, and that a test can fill at a moment of its choosing:
// after `fill_after(n)` the next n writes (each an insert, update or delete of a keyed file) go through and every
// one after them finds the disk full. Plain files are not on it.
class FillingDisk {
public:
    FillingDisk();
    ~FillingDisk();
    FillingDisk(const FillingDisk&) = delete;
    FillingDisk& operator=(const FillingDisk&) = delete;

    void fill_after(int writes);
    // True once a write has been refused.
    bool is_full() const;
};

// A disk on which one chosen step fails once, as a worn or unplugged disk fails: the n-th write of a keyed file
// (counted from 0, each a call that puts bytes into the file or its journal), or the n-th sync of any file or
// directory, plain files included. A sync that fails after a keyed file's journal was removed leaves that write
// committed. It stands in for FillingDisk while it lives.
class FailingDisk {
public:
    enum class Step { write, sync };

    FailingDisk(Step step, int number);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // True once the chosen step has come and failed.
    bool has_failed() const;
};

}  // namespace jc::test
