#pragma once
#include <string>
#include <vector>

#include "runtime/net/UrlOpener.h"

namespace rt {

// The headless stand-in for the browser: it remembers what it was asked to open.
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url, std::string& error) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace rt
