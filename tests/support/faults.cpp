#include "tests/support/faults.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "runtime/text.h"

namespace jc::test {
namespace {

void run_and_restore(const std::function<void()>& work, const std::function<void()>& restore) {
    try {
        work();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace

testing::AssertionResult raises(ErrorNumber number, std::string_view words, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return testing::AssertionResult(error.number() == number && contains(error.what(), words)) << error.summary();
    }
    return testing::AssertionFailure() << "no error was raised";
}

void with_disk_full_at(rlim_t bytes, const std::function<void()>& work) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    run_and_restore(work, [&] { setrlimit(RLIMIT_FSIZE, &usual); });
}

// Root's powers are set aside, not its name: another user might not reach the temporary directory at all.
void as_ordinary_user(const std::function<void()>& work) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
    syscall(SYS_capget, &header, usual.data());
    auto powerless = usual;
    for (auto& powers : powerless) powers.effective = 0;
    syscall(SYS_capset, &header, powerless.data());
    run_and_restore(work, [&] { syscall(SYS_capset, &header, usual.data()); });
}

}  // namespace jc::test
