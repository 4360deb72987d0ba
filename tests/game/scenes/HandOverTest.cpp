#include "engine/camera/Camera.h"
#include "game/flow/ABController.h"
#include "game/scenes/SceneFixture.h"

namespace test {
namespace {

struct Section {
    const char* stage;
    bool (*holds)(game::PlayerManager&);  // while the section has the player
};

class HandOverTest : public SceneFixture, public ::testing::WithParamInterface<Section> {};

// Samples the runner and the camera every frame from before the section to after it; neither may move
// much further in a frame than the run's own speed takes it.
TEST_P(HandOverTest, NeitherTheRunnerNorTheCameraJumps) {
    const Section& section = GetParam();
    StartScene(section.stage);
    const engine::Node& camera = engine::CurrentScene().Find<engine::Camera>()->node();
    const float fps = 60;
    // The skate's slopes add speed, and the stair's drop adds a fall.
    const float farthest = game::ABController::instance->currentMoveSpeed * 2.5f / fps + 0.05f;
    engine::Vec3 runner = Player().node().Position(), eye = camera.Position();
    bool entered = false, left = false;
    for (int frame = 0; frame < 60 * 40 && !left; ++frame) {
        app.Frames(1, fps);
        const bool holds = section.holds(Player());
        entered = entered || holds;
        left = entered && !holds;
        EXPECT_LE(glm::distance(Player().node().Position(), runner), farthest) << "runner, frame " << frame;
        EXPECT_LE(glm::distance(camera.Position(), eye), farthest) << "camera, frame " << frame;
        runner = Player().node().Position();
        eye = camera.Position();
        if (HasFailure()) return;
    }
    ASSERT_TRUE(left);
    app.Advance(1, fps);  // the camera settles on the road again
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, HandOverTest,
    ::testing::Values(Section{"FORK", [](game::PlayerManager& p) { return p.multipleWayController->IsFollowing(); }},
                      Section{"SKATE", [](game::PlayerManager& p) { return p.skateController->IsRiding(); }},
                      Section{"STAIR", [](game::PlayerManager& p) {
                                  return p.stairController->currentState !=
                                         game::StairController::StairState::completed;
                              }}));

}  // namespace
}  // namespace test
