#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace myrmica::app {
namespace {

// Started where there is no window system, the game says so and stops; it never runs where
// nobody can see it.
TEST(NoDisplay, TheGameSaysThereIsNoDisplayAndFails) {
    testsupport::TempFolder data;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 " MYRMICA_APP_BINARY " --data-dir '" +
                                data.path().string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output; // 124 would be the timeout: an invisible run
    EXPECT_NE(output.find("myrmica: no display found: neither DISPLAY (X11) nor WAYLAND_DISPLAY is set."), std::string::npos) << output;
}

} // namespace
} // namespace myrmica::app
