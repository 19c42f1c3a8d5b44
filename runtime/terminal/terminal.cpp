/*
 * Gives a program the real terminal as its Platform and turns whatever ends it into an exit
 * status. Key reading waits on the signals and the keyboard together, so window changes and
 * requests to stop are dealt with between keys. A stop travels as an exception through the
 * program, whose destructors therefore run, and the complaint is printed once the terminal has
 * been restored. Chaining replaces the process and hands the shared items over in the environment.
 */
#include "runtime/terminal/terminal.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "runtime/error.h"
#include "runtime/terminal/curses_mirror.h"
#include "runtime/terminal/key_decoder.h"

namespace jc {
namespace {

using std::chrono::milliseconds;

// How long an Esc waits to see whether it begins a function key.
constexpr milliseconds escape_delay{30};

// Signals are held back and read while waiting for a key, so a hang-up never cuts a save in two.
class HeldSignals {
public:
    // Blocking comes before the descriptor: a signal that arrived unblocked would take its
    // ordinary effect instead of waiting to be read.
    HeldSignals() {
        sigemptyset(&held_);
        for (const int signal : {SIGWINCH, SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held_, signal);
        hold(true);
        descriptor_ = signalfd(-1, &held_, SFD_CLOEXEC | SFD_NONBLOCK);
    }
    ~HeldSignals() { close(descriptor_); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    void hold(bool held) { sigprocmask(held ? SIG_BLOCK : SIG_UNBLOCK, &held_, nullptr); }
    int descriptor() const { return descriptor_; }

    // The descriptor does not block, so with no signal pending this gives 0 at once.
    int take() const {
        signalfd_siginfo signal{};
        return read(descriptor_, &signal, sizeof signal) > 0 ? static_cast<int>(signal.ssi_signo) : 0;
    }

private:
    sigset_t held_{};
    int descriptor_ = -1;
};

// The signals are declared first, so they are held before curses can start and their descriptor
// outlives the mirror.
class Terminal : public Platform {
public:
    void show(const Screen& screen) override { mirror().show(screen); }
    void bell() override { mirror().bell(); }

    // The limit applies to the first byte; the rest of a key is awaited by the decoder with
    // escape_delay for each byte. Nothing is returned when the time runs out.
    std::optional<Key> read_key(std::optional<milliseconds> limit) override {
        auto first = decoder_.take_left_over();
        if (!first) first = read_byte(limit);
        if (!first) return std::nullopt;
        return decoder_.decode(*first);
    }

    DateTime now() override { return system_date_time(); }

    // A steady clock, so setting the system's time does not disturb it; only differences between
    // two readings mean anything.
    milliseconds timer() override {
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    std::optional<std::string> handed_over() override {
        const char* encoded = std::getenv(shared_common_variable);
        if (encoded == nullptr) return std::nullopt;
        return encoded;
    }

    void start_in_place(const std::string& program, const std::string& encoded_common) override {
        const std::string path = installation_directory() + "/" + program;
        // The terminal must be given back before the next program takes it over. If the start
        // fails, the next use of mirror() opens it again.
        mirror_.reset();
        setenv(shared_common_variable, encoded_common.c_str(), 1);
        // The signal mask survives exec, so without this the new program would start with these
        // signals blocked.
        signals_.hold(false);
        execl(path.c_str(), path.c_str(), nullptr);
        // Reached only when execl failed; errno is read before another call can change it.
        const std::string cause = std::generic_category().message(errno);
        signals_.hold(true);
        throw Error(ErrorNumber::chain_failed, "The program " + program + " could not be started: " + cause + ".");
    }

private:
    // Taken over only when needed: a program that just passes control on leaves the terminal alone.
    CursesMirror& mirror() {
        if (!mirror_) mirror_.emplace();
        return *mirror_;
    }

    // One byte at a time, so that keys typed ahead for the next program stay with the terminal.
    std::optional<char> read_byte(std::optional<milliseconds> limit) {
        for (;;) {
            const short wanted = mirror().too_small() ? 0 : POLLIN;  // keys wait until their effect can be seen
            // With no events wanted, poll still reports a hang-up of the keyboard, so a window
            // that is too small does not hide a lost terminal.
            std::array<pollfd, 2> sources{{{signals_.descriptor(), POLLIN, 0}, {STDIN_FILENO, wanted, 0}}};
            const int ready = poll(sources.data(), sources.size(), limit ? static_cast<int>(limit->count()) : -1);
            if (ready == 0) return std::nullopt;
            if (ready < 0) continue;
            // Signals go before keys, so a key that arrived together with a resize is read after
            // the repainting.
            if (sources[0].revents != 0) {
                if (signals_.take() != SIGWINCH) throw TerminalLost("Stopped from outside.");
                mirror().resized();
                continue;
            }
            char byte = 0;
            const ssize_t got = read(STDIN_FILENO, &byte, 1);
            if (got == 1) return byte;
            if (got == 0 || (errno != EINTR && errno != EAGAIN)) throw TerminalLost("The terminal has hung up.");
        }
    }

    HeldSignals signals_;
    std::optional<CursesMirror> mirror_;
    KeyDecoder decoder_{[this] { return read_byte(escape_delay); }};
};

Ending run_to_the_end(const std::function<Ending(Platform&)>& program) {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return {"This program needs a terminal."};
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit is then a full disk like any other
    try {
        // Lives inside the try block, so it is destroyed, and the screen restored, before a
        // handler runs.
        Terminal terminal;
        return program(terminal);
    } catch (const Error& error) {
        return {error.summary()};
    } catch (const std::exception& failure) {
        return {failure.what()};
    }
}

}  // namespace

int run_on_terminal(const std::function<Ending(Platform&)>& program) {
    const Ending ending = run_to_the_end(program);
    if (ending.complaint.empty()) return EXIT_SUCCESS;
    std::cerr << program_invocation_short_name << ": " << ending.complaint << '\n';
    return EXIT_FAILURE;
}

// Follows the link to the running executable, so neither the working directory nor the way the
// program was called matters. If the link cannot be read, the result is empty.
std::string installation_directory() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

DateTime system_date_time() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace jc
