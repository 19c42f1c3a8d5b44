// The frame in which every data-entry program runs. A program makes a Shell, hands its members to its own state,
// and calls `run` with its form and its hooks; programs/shmain is the smallest example.
#pragma once

#include "shell/command_line.h"
#include "shell/record_operations.h"

namespace jc {

class Shell {
public:
    explicit Shell(Platform& platform) : station(platform) {}

    // The program's whole life: start-up, the loops, the leave path, and the error trap around them.
    Ending run(FormDefinition definition, Hooks program_hooks);

    Station station;
    Hooks hooks;
    Events events{hooks};
    RecordMode record_mode = RecordMode::none;
    Form form{station, hooks, events};
    HelpSystem help{station, hooks, form};
    FieldPass pass{station, hooks, events, form, help, record_mode};
    MainFile main_file{station.files, hooks};
    Search search{station, hooks, form, pass, main_file};
    RecordOperations records{{station.display, hooks, events, form, pass, main_file, search, record_mode}};

    // Chosen by the set-up hook.
    bool second_setup_pass = false;
    bool single_record_mode = false;

private:
    void shell_main();
    HookStatus open_program_files();
    Ending leave_path(const std::string& complaint);

    void command_loop();
    void search_records();
    void record_mode_command(Key key);
    void shared_command(Key key);
    void single_record_loop();

    CommandLine command_line_{station, events};
};

// The base of a program's classes and of the rules they share: short names for what they all reach for.
class ShellUser {
protected:
    explicit ShellUser(Shell& shell) : shell_(shell) {}

    bool adding() const { return shell_.record_mode == RecordMode::add; }
    bool changing() const { return shell_.record_mode == RecordMode::change; }
    bool searching() const { return shell_.record_mode == RecordMode::search; }

    // What every set-up hook does first: names the program, and its caller as the one to follow it.
    void name_program(std::string name) {
        common_.program_name = std::move(name);
        common_.next_program = common_.return_program;
    }

    Shell& shell_;
    SharedCommon& common_ = shell_.station.common;
    Display& screen_ = shell_.station.display;
    DataFiles& files_ = shell_.station.files;
    Form& form_ = shell_.form;
};

}  // namespace jc
