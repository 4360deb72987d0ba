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

}  // namespace
}  // namespace engine
