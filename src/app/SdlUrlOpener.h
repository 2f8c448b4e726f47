#pragma once
#include "runtime/net/UrlOpener.h"

namespace myrmica::app {

// Hands a web address to the system's browser.
class SdlUrlOpener : public rt::UrlOpener {
public:
    bool Open(const std::string& url, std::string& error) override;
};

} // namespace myrmica::app
