/*
 * Builds a Host where the display or the graphics driver falls short, and expects an exception
 * whose whole message is one line. Environment variables bring about each shortage, so they are
 * changed before the Host is made.
 */
#include "engine/platform/Host.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/TestApp.h"

namespace engine {
namespace {

TEST(HostTest, AWindowWithoutADisplayIsRefusedInOneLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    test::TestApp app;
    EXPECT_THAT([] { Host host(Host::Mode::Window); },
                testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex("there is no display[^\n]*")));
}

TEST(HostTest, WithoutOpenGlEs3TheDrawingIsRefusedInOneLine) {
    // The software driver is told to offer no more than version 2.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    test::TestApp app;
    EXPECT_THAT(
        [] { Host host(Host::Mode::Offscreen); },
        testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex("OpenGL ES 3 is not available[^\n]*")));
    // The environment belongs to the whole process, so the override would otherwise reach later
    // tests.
    unsetenv("MESA_GLES_VERSION_OVERRIDE");
}

}  // namespace
}  // namespace engine
