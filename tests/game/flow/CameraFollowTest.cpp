/*
 * A bot plays whole runs at a fixed frame rate and seed while the test looks at the main camera
 * after every step. In each gameplay frame the runner must be on the screen, and the camera may
 * have moved and turned no further than its top speeds allow in one frame. Frames outside gameplay
 * break the chain of comparisons.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/player/PlayerManager.h"
#include "playtest/Session.h"
#include "support/TestApp.h"

namespace game {
namespace {

// What the camera's fastest moves, the door shots' swoops, come to
constexpr float kFastestMove = 150;   // units a second
// Both limits are divided by the frame rate: at 15 fps a frame may bring 10 units and 80 degrees,
// at 60 fps only 2.5 units and 20 degrees.
constexpr float kFastestTurn = 1200;  // degrees a second

// Compares only where the two rotations look, so a roll about the line of sight counts as no turn.
// Rounding can bring the cosine just above 1, where acos gives NaN, hence the clamp.
float DegreesBetween(engine::Quat from, engine::Quat to) {
    const float cosine = glm::dot(from * engine::kForward, to * engine::kForward);
    return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
}

struct Watch {
    float fps;
    std::uint64_t seed;
};

void PrintTo(const Watch& w, std::ostream* out) { *out << w.fps << " fps, seed " << w.seed; }

class CameraFollowTest : public testing::TestWithParam<Watch> {};

// Watches the camera through four of the bot's runs, frame by frame, wherever they go: doors, sections and the finish.
TEST_P(CameraFollowTest, NeverJumpsOrLosesTheRunner) {
    // Declared before the session, so that the folder is removed only after the session is gone.
    const test::TempDir data;
    const float fps = GetParam().fps;
    playtest::Session session({.style = playtest::Style::best,
                               .seed = GetParam().seed,
                               .fps = fps,
                               .assets = test::ProjectDir() / "assets",
                               .dataDir = data.Path()});
    int runs = 0, watched = 0;
    GameState last = GameState::None;
    std::optional<engine::Vec3> lastPlace;
    engine::Quat lastRotation{};
    // The limit is 300 seconds of play, 4500 frames at 15 fps, so a bot that gets stuck fails the
    // count of runs below and does not hang the test.
    for (int frame = 0; frame < 300 * fps && runs < 4; ++frame) {
        session.Step();
        const GameState state = GameManager::Instance->CurrentGameState;
        // The exchange stores the new state and gives back the old one, so a run counts once, in
        // the frame that leaves gameplay.
        if (std::exchange(last, state) == GameState::Gameplay && state != GameState::Gameplay) ++runs;
        const engine::Camera* camera = engine::Camera::Main();
        if (state != GameState::Gameplay || !camera) {
            lastPlace.reset();  // a level starts with a cut
            continue;
        }
        ++watched;
        SCOPED_TRACE(testing::Message() << "run " << runs << ", frame " << frame);
        const engine::Node& runner = GameManager::Instance->gameplayController->playerManager->node();
        // The point looked for is one unit above the runner's origin. A z above 0 means that it is
        // in front of the camera; without that check a point behind it could pass.
        const engine::Vec3 seen = camera->WorldToScreen(runner.Position() + engine::kUp);
        const engine::Vec2 screen = engine::Screen().size;
        EXPECT_TRUE(seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y)
            << "the runner is at " << seen.x << ", " << seen.y << ", " << seen.z;

        const engine::Vec3 place = camera->node().Position();
        const engine::Quat rotation = camera->node().Rotation();
        if (lastPlace) {
            EXPECT_LE(glm::distance(place, *lastPlace), kFastestMove / fps);
            EXPECT_LE(DegreesBetween(lastRotation, rotation), kFastestTurn / fps);
        }
        lastPlace = place;
        lastRotation = rotation;
        // One bad frame is enough, as those after it would mostly repeat the message.
        if (HasFailure()) break;
    }
    EXPECT_EQ(runs, 4);
    // Guards against passing with hardly anything seen: the four runs must average over 30 seconds
    // of watched play.
    EXPECT_GT(watched, 4 * 30 * fps);
}

// The names come out as 15fps, 60fps and 144fps. Names must be unique within the suite, so a
// second entry at the same rate needs another naming.
INSTANTIATE_TEST_SUITE_P(Rates, CameraFollowTest, testing::Values(Watch{15, 3}, Watch{60, 3}, Watch{144, 5}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.fps)) + "fps"; });

}  // namespace
}  // namespace game
