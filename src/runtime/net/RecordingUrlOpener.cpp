/*
 * Notes the address, repeats included, and reports success without opening anything.
 */
#include "runtime/net/RecordingUrlOpener.h"

namespace rt {

bool RecordingUrlOpener::Open(const std::string& url, std::string& error) {
    error.clear();
    opened_.push_back(url);
    return true;
}

} // namespace rt
