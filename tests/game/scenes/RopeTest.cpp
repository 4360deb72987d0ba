#include "engine/render/LineRenderer.h"
#include "game/finish/RopeManager.h"
#include "game/scenes/SceneFixture.h"

namespace test {
namespace {

class RopeTest : public SceneFixture, public ::testing::WithParamInterface<float> {};

// The road of the first stage runs along world z, so a sideways move trails and a rise follows at once.
TEST_P(RopeTest, TheTopTrailsASidewaysMoveWithoutOvershooting) {
    const float lerpSpeed = GetParam();
    BuildLevel("N1");
    auto& rope = *Player().node().GetInChildren<game::RopeManager>(engine::Search::All);
    const auto& line = *rope.node().GetInChildren<engine::LineRenderer>(engine::Search::All);
    rope.lerpSpeed = lerpSpeed;
    rope.OpenRope();
    const engine::Vec3 before = line.points.back();

    rope.node().SetPosition(rope.node().Position() + engine::Vec3(1, 0.5f, 0));
    app.Frames(1);
    const engine::Vec3 after = line.points.back();
    EXPECT_NEAR(after.y, before.y + 0.5f, 1e-3f);
    EXPECT_GT(after.x, before.x);
    EXPECT_LE(after.x, before.x + 1 + 1e-3f);
    if (lerpSpeed >= 1) {
        EXPECT_NEAR(after.x, before.x + 1, 1e-3f);
    } else {
        EXPECT_LT(after.x, before.x + 1 - 1e-3f);
    }

    rope.OpenRope();  // straight at once, whatever the smoothing
    EXPECT_NEAR(line.points.back().x, rope.node().Position().x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RopeTest, ::testing::Values(0.55f, 1.f, 3.f));

}  // namespace
}  // namespace test
