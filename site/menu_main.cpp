#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "runtime/error.h"
#include "runtime/terminal/terminal.h"
#include "site/menu.h"

namespace {

constexpr const char* usage = R"(Usage: MENU DIR [--station ID] [--start PROGRAM [--option WORD]]

Opens the menu of the site in DIR (see jcdata create).

--station ID     three letters or digits, different at every station (001)
--start PROGRAM  starts that program at once, and ends when it does
--option WORD    the program's option word (1); RATEMAIN takes 1 or 2
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.back() == "--help") {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    std::optional<jc::MenuRequest> request;
    try {
        const bool returning = arguments.empty() && std::getenv(jc::shared_common_variable) != nullptr;
        if (!returning) {
            request = jc::parse_menu_arguments(arguments);
            jc::SiteSettings::read(request->data_path);  // a bad site is named even where there is no terminal
        }
        std::filesystem::current_path(jc::installation_directory());  // where the programs look for their help
    } catch (const std::exception& failure) {
        std::cerr << "MENU: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return jc::run_on_terminal([&](jc::Platform& platform) { return jc::run_menu(platform, request); });
}
