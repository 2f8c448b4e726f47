#pragma once
#include <string>

namespace rt {

// Opens a web address in the device's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False with the reason in `error` when the system could not open it.
    virtual bool Open(const std::string& url, std::string& error) = 0;
};

} // namespace rt
