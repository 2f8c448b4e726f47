#pragma once
#include <string>

namespace myrmica {

// The message the makers can switch on remotely for the main menu.
struct InfoBoxData {
    bool enabled = false;
    std::string description;
    std::string buttonUrl;
};

} // namespace myrmica
