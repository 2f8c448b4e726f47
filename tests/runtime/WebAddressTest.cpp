/*
 * Puts a table of addresses to two yes-or-no checks, whether the text counts as a web link and
 * whether settings may be fetched from it, and every row accepted as a settings source is also a
 * web link.
 */
#include <gtest/gtest.h>

#include "runtime/net/WebAddress.h"

namespace rt {
namespace {

TEST(WebAddress, OnlyWebLinksOpenAndSettingsComeOverHttpsOrFromThisMachine) {
    struct Case {
        const char* address;
        bool webLink;
        bool settingsSource;
    };
    const Case cases[] = {
        {"https://example.org/settings.json", true, true},
        {"HTTPS://Example.org", true, true},
        {"http://example.org/settings.json", true, false},
        {"http://127.0.0.1:8080/s.json", true, true},
        {"http://localhost/s.json", true, true},
        {"http://[::1]:9/s.json", true, true},
        {"http://127.0.0.1.example.org/s.json", true, false},
        {"http://localhost@example.org/", true, false},
        {"https://", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"ftp://example.org/", false, false},
        {"https://example.org/a b", false, false},
        {"https://example.org/\n", false, false},
        {"https:\\\\example.org", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WebAddress::IsWebLink(c.address), c.webLink);
        EXPECT_EQ(WebAddress::IsSettingsSource(c.address), c.settingsSource);
    }
}

} // namespace
} // namespace rt
