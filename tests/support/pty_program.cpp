/*
 * Runs an executable in a child process whose controlling terminal is a pseudo-terminal, and plays
 * the person at its keyboard and screen. Keys go in through the master descriptor; what comes back
 * is kept raw in `output_` and fed to `screen_`, on which the waiting calls test their conditions.
 * Output is read only inside those waiting calls, so `sees` and `screen()` show the state as of
 * the last wait. `status_` is filled once the child has been reaped, and from then on its pid is
 * no longer used.
 */
#include "tests/support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "runtime/code_page.h"
#include "runtime/text.h"
#include "tests/support/key_script.h"

namespace jc::test {
namespace {

// The extra null ends the list, as execve requires. The pointers borrow from `words`, which must
// outlive them unchanged.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
    std::vector<char*> pointers(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), pointers.begin(), [](std::string& word) { return word.data(); });
    return pointers;
}

std::vector<std::string> environment_with(std::vector<std::string> given) {
    // A sanitizer's report must not pass for a program's own failing exit.
    for (const std::string standard : {"TERM=xterm", "LANG=C.UTF-8", "PATH=/usr/bin:/bin", "ASAN_OPTIONS=exitcode=99",
                                       "UBSAN_OPTIONS=exitcode=99"}) {
        // Five characters are enough to tell the names apart: "TERM=", "LANG=", "PATH=", "ASAN_"
        // and "UBSAN".
        const auto same_name = [&](const std::string& entry) { return entry.starts_with(standard.substr(0, 5)); };
        if (std::none_of(given.begin(), given.end(), same_name)) given.push_back(standard);
    }
    return given;
}

}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& command, const PtyOptions& options)
    : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)), screen_(options.rows, options.columns) {
    if (master_ < 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
    // The size is set before the fork, so that the program finds it when it starts.
    resize(options.rows, options.columns);
    const int terminal = ioctl(master_, TIOCGPTPEER, O_RDWR | O_NOCTTY | O_CLOEXEC);
    std::vector<std::string> words = command;
    std::vector<std::string> environment = environment_with(options.environment);
    const std::vector<char*> argv = pointers_to(words);
    const std::vector<char*> envp = pointers_to(environment);

    pid_ = fork();
    if (pid_ == 0) {
        // Only the leader of a session without a terminal can take one as its controlling
        // terminal, so setsid comes first.
        setsid();
        ioctl(terminal, TIOCSCTTY, 0);
        // The copies lose close-on-exec and survive execve, while `terminal` and the master close
        // there. `before_exec` runs after this, so it can take a standard descriptor away again.
        for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal, standard);
        if (options.before_exec) options.before_exec();
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held this end open, reading the master would not report that the program
    // has let go.
    close(terminal);
    if (pid_ < 0) throw std::runtime_error("cannot start " + command.front());
}

PtyProgram::~PtyProgram() {
    hang_up();
    // A child already reaped must be neither signalled nor waited for again.
    if (status_) return;
    send_signal(SIGKILL);
    waitpid(pid_, nullptr, 0);
}

PtyProgram& PtyProgram::type(std::string_view script) {
    const auto named = named_keys();
    std::string bytes;
    for (const Key key : parse_keys(script)) {
        const auto known =
            std::find_if(named.begin(), named.end(), [&](const NamedKey& one) { return one.key == key; });
        bytes += known != named.end() ? std::string(known->xterm) : to_utf8(std::string(1, key.letter()));
    }
    send(bytes);
    return *this;
}

void PtyProgram::send(std::string_view bytes) const {
    // A short write goes on with the rest; a failed one gives -1, which removes nothing and ends
    // the loop.
    for (ssize_t written = 0; written >= 0 && !bytes.empty(); bytes.remove_prefix(std::max<ssize_t>(written, 0))) {
        written = write(master_, bytes.data(), bytes.size());
    }
}

// False once the program has let go of the terminal.
bool PtyProgram::read_output(Duration wait) {
    // poll ignores a negative descriptor, so after `hang_up` this waits out its time and returns
    // false.
    pollfd source{master_, POLLIN, 0};
    if (poll(&source, 1, static_cast<int>(wait.count())) <= 0) return master_ >= 0;
    std::array<char, 16384> bytes{};
    const ssize_t got = read(master_, bytes.data(), bytes.size());
    if (got <= 0) return false;
    output_.append(bytes.data(), got);
    screen_.feed({bytes.data(), static_cast<std::size_t>(got)});
    return true;
}

testing::AssertionResult PtyProgram::comes_to(const std::function<bool()>& condition, Duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested again after each chunk, the last one included. Slices of at most 20
    // ms also let it depend on something other than output.
    while (!condition()) {
        const auto left = std::chrono::ceil<Duration>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !read_output(std::min(left, Duration(20)))) {
            return testing::AssertionFailure() << "not on this screen:" << screen_.text();
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult PtyProgram::shows(std::string_view text) {
    return comes_to([&] { return sees(text); });
}

bool PtyProgram::sees(std::string_view text) const {
    return contains(screen_.text(), text);
}

std::optional<int> PtyProgram::exit_status() {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Reading goes on while waiting, since a program blocked on a full terminal could not exit. A
    // death by SIGTERM, signal 15, gives 143.
    while (!status_ && std::chrono::steady_clock::now() < deadline) {
        if (read_output(Duration(2))) continue;
        if (int status = 0; waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else {
            usleep(1000);
        }
    }
    return status_;
}

bool PtyProgram::is_in_line_mode() const {
    termios mode{};
    return tcgetattr(master_, &mode) == 0 && (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
}

void PtyProgram::resize(int rows, int columns) {
    // The model starts blank, so whatever is seen afterwards was drawn after the resize.
    screen_ = TerminalModel(rows, columns);
    const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
}

void PtyProgram::hang_up() {
    if (master_ >= 0) close(master_);
    master_ = -1;
}

void PtyProgram::send_signal(int signal) const {
    if (!status_) kill(pid_, signal);
}

}  // namespace jc::test
