#include "platform/video/DisplayEnvironment.h"

#include <gtest/gtest.h>

using Platform::DisplayEnvironment;

namespace {

TEST(DisplayEnvironmentTest, AMessageBoxIsTriedOnlyWhereADisplayCanBeReachedAndTheRunIsNotHeadless)
{
    const struct {
        DisplayEnvironment environment;
        bool wayland, onlooker;
    } cases[] = {
        {{}, false, false},
        {{.x11Display = ":0"}, false, true},
        {{.waylandDisplay = "wayland-0", .runtimeFolder = "/run/user/1000"}, true, true},
        {{.waylandDisplay = "/run/user/1000/wayland-0"}, true, true},
        // Wayland's library would look for its socket in a folder that is not named.
        {{.waylandDisplay = "wayland-0"}, false, false},
        {{.x11Display = ":0", .waylandDisplay = "wayland-0"}, false, true},
        // It would try its usual socket, but nobody said that there is a display.
        {{.runtimeFolder = "/run/user/1000"}, true, false},
        // Tests and tools that draw without a display.
        {{.videoDriver = "offscreen", .x11Display = ":0"}, false, false},
        {{.videoDriver = "dummy", .waylandDisplay = "wayland-0", .runtimeFolder = "/run/user/1000"}, true, false},
        {{.videoDriver = "x11,kmsdrm", .x11Display = ":0"}, false, true},
    };
    for (const auto& test : cases) {
        const DisplayEnvironment& environment = test.environment;
        const std::string name = environment.videoDriver + "|" + environment.x11Display + "|" +
                                 environment.waylandDisplay + "|" + environment.runtimeFolder;
        EXPECT_EQ(environment.CanTryWayland(), test.wayland) << name;
        EXPECT_EQ(environment.HasOnlooker(), test.onlooker) << name;
    }
}

} // namespace
