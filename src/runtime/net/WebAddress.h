#pragma once
#include <string>
#include <string_view>

namespace rt {

// Checks on addresses that come from outside the game (a setting, the remote settings
// document) before anything is fetched or opened.
class WebAddress {
public:
    // The scheme in lower case ("https"), empty when the text has none.
    static std::string Scheme(std::string_view address);
    // An http or https address with a host and nothing that could smuggle in another
    // meaning (spaces, control characters, backslashes).
    static bool IsWebLink(std::string_view address);
    // Where remote settings may come from: https anywhere, plain http only from this machine
    // (127.0.0.1, [::1] or localhost), for development and tests.
    static bool IsSettingsSource(std::string_view address);
};

} // namespace rt
