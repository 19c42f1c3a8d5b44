// MENU stands in for the suite's menu: it fills SharedCommon from site.conf, starts the program chosen, and is the
// program that each of them returns to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datafiles/site_settings.h"
#include "runtime/platform.h"

namespace jc {

struct MenuRequest {
    std::string data_path;
    std::string station_id = "001";
    std::string start;  // a program to start at once; the menu then ends when control comes back
    std::string option = "1";
};

// Throws for a command line that makes no sense.
MenuRequest parse_menu_arguments(const std::vector<std::string>& arguments);

// The shared area as the menu hands it to a program.
SharedCommon shared_common_for(const SiteSettings& site, const MenuRequest& request);

// Without a request, control is coming back from a program and SharedCommon says which site and station this is.
Ending run_menu(Platform& platform, const std::optional<MenuRequest>& request);

}  // namespace jc
