/*
 * Picks the scheme and the host out of an address by hand and decides from them whether the
 * address is a web link or a settings source. IsSettingsSource builds on IsWebLink, which builds
 * on Scheme and Host. Both parts come back in lower case, and an empty string stands for a missing
 * or malformed one.
 */
#include "runtime/net/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The host of "scheme://[user@]host[:port][/...]" in lower case, brackets of IPv6 kept.
std::string Host(std::string_view address) {
    const auto start = address.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view rest = address.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        // IPv6 addresses contain colons, so the bracket ends the host: "[::1]:80" gives "[::1]".
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string() : Lower(rest.substr(0, close + 1));
    }
    return Lower(rest.substr(0, rest.find(':')));
}

} // namespace

std::string WebAddress::Scheme(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    const std::string_view scheme = address.substr(0, colon);
    const bool wellFormed =
        std::isalpha(static_cast<unsigned char>(scheme.front())) &&
        std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
    return wellFormed ? Lower(scheme) : std::string();
}

bool WebAddress::IsWebLink(std::string_view address) {
    const std::string scheme = Scheme(address);
    if (scheme != "http" && scheme != "https") return false;
    if (address.substr(scheme.size(), 3) != "://") return false;
    const bool clean = std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f || c == '\\'; });
    return clean && !Host(address).empty();
}

bool WebAddress::IsSettingsSource(std::string_view address) {
    if (!IsWebLink(address)) return false;
    if (Scheme(address) == "https") return true;
    const std::string host = Host(address);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

} // namespace rt
