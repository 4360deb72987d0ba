/*
 * Drives animation components through whole frames of a test app and reads the results from the
 * node positions. The Animator tests share one small graph, whose numbers are chosen so that
 * blends, fades and layer weights give round positions. The clip and tween tests spawn their own
 * nodes and also check that switching a node off puts its own pose back.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/Clip.h"
#include "engine/animation/TweenAnimation.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class AnimatorTest : public testing::Test {
protected:
    test::TestApp app;
    // Stop leads out of Run only, and Idle goes to Run by itself once Resting is false. Drum is a
    // cycle of 0.05 seconds without a fade, and Hit returns to Idle when it ends. The second layer
    // moves nothing but the arm and starts with no weight.
    Node& figure = app.Spawn(R"({
        "children": [{ "name": "Body", "position": [0, 1, 0] }, { "name": "Arm" }],
        "components": { "Animator": { "graph": { "layers": [
            { "states": [
                { "name": "Idle" },
                { "name": "Run", "blend": "Speed", "blendFrom": 1, "fade": 0.2, "clips": [
                    { "loop": true, "pose": { "Body.move": [2, 0, 0], "Arm.move": [1, 0, 0] } },
                    { "loop": true, "pose": { "Body.move": [4, 0, 0], "Arm.move": [1, 0, 0] } } ] },
                { "name": "Drum", "offset": "Offset", "fade": 0, "clips": [
                    { "seconds": 0.05, "loop": true, "events": { "Beat": 0.5 },
                      "swings": { "Body.move": { "by": [1, 0, 0] } } } ] },
                { "name": "Hit", "next": "Idle", "clips": [{ "seconds": 0.1, "events": { "Landed": 1 } }] } ],
              "transitions": [{ "from": ["Run"], "on": ["Stop"], "to": "Idle" },
                              { "from": ["Idle"], "when": "Resting", "is": false, "to": "Run" }] },
            { "weight": 0, "states": [{ "name": "Up", "clips": [{ "pose": { "Arm.move": [5, 0, 0] } }] }] } ] } } } })");
    Animator& animator = *figure.Get<Animator>();

    float X(std::string_view name) { return figure.Find(name)->LocalPosition().x; }
    // All triggers are raised before the frame runs, so the animator has to work through them in
    // one update.
    const std::string& After(std::initializer_list<const char*> triggers) {
        for (const char* trigger : triggers) animator.Trigger(trigger);
        app.Frames();
        return animator.State();
    }
};

TEST_F(AnimatorTest, TakesTriggersInOrderAndDropsUnwantedOnes) {
    EXPECT_EQ(After({"Unknown"}), "Idle");
    // Drum is taken first, and Stop then finds no transition from it and is dropped.
    EXPECT_EQ(After({"Drum", "Stop"}), "Drum");
    EXPECT_EQ(After({"Run"}), "Run");
    // Taken in order this goes through Drum and Run, and only from Run does Stop lead to Idle.
    EXPECT_EQ(After({"Drum", "Run", "Stop"}), "Idle");
    animator.SetBool("Resting", false);
    EXPECT_EQ(After({}), "Run");
    // Rebind has to forget Resting too, or the next frame would go from Idle to Run again.
    animator.Rebind();
    EXPECT_EQ(After({}), "Idle");
}

TEST_F(AnimatorTest, FadesBlendsAndMasks) {
    app.Frames();
    animator.SetFloat("Speed", 1.5f);
    animator.Trigger("Run");
    app.Frames(6);
    // With blendFrom 1, a Speed of 1.5 lies midway between the clips that move by 2 and 4, which
    // makes 3. Six frames in, the fade from Idle is half done, so half of that is expected.
    EXPECT_NEAR(X("Body"), 1.5f, 0.01f);
    app.Frames(10);
    // The pose is added to the node's own position, which is where the 1 in y comes from.
    EXPECT_EQ(figure.Find("Body")->LocalPosition(), Vec3(3, 1, 0));

    // Far past the last clip, so the blend must stop at that clip's 4 and not run on.
    animator.SetFloat("Speed", 99);
    animator.SetLayerWeight(1, 0.25f);
    app.Frames();
    EXPECT_FLOAT_EQ(X("Body"), 4);
    // Run puts the arm at 1 and the second layer at 5; with a weight of 0.25 that is 1 + 0.25 * 4
    // = 2.
    EXPECT_FLOAT_EQ(X("Arm"), 2);
}

TEST_F(AnimatorTest, OffsetShiftsTheCycle) {
    animator.SetFloat("Offset", 0.25f);
    animator.Trigger("Drum");
    // One frame at 20 a second is a whole cycle of 0.05 seconds, which leaves the offset alone to
    // decide the phase: a quarter of a cycle, where the swing is at its full 1.
    app.Frames(1, 20);
    EXPECT_NEAR(X("Body"), 1, 0.01f);
}

TEST_F(AnimatorTest, RaisesEveryEventAtALowFrameRate) {
    std::map<std::string, int> heard;
    animator.OnClipEvent.Subscribe(&figure, [&](const std::string& name) { ++heard[name]; });
    animator.Trigger("Drum");
    app.Frames(15, 15);
    animator.Trigger("Hit");
    app.Frames(15, 15);
    // 15 frames at 15 a second are one second, or 20 cycles of Drum, so some frames must raise
    // Beat twice. Landed sits at the very end of Hit and must not be lost as the state changes to
    // Idle.
    EXPECT_EQ(heard, (std::map<std::string, int>{{"Beat", 20}, {"Landed", 1}}));
    EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimatorTest, KeepsTimeButMovesNothingFarFromTheCamera) {
    Node& camera = app.Spawn(R"({ "position": [0, 0, -200], "components": { "Camera": {} } })");
    app.Frames();
    animator.Trigger("Run");
    app.Advance(1);
    EXPECT_EQ(X("Body"), 0);
    camera.SetPosition({0, 0, -5});
    app.Frames();
    // Had the time stood still while the camera was away, the fade of 0.2 seconds would only begin
    // here and the body would not yet be at 2.
    EXPECT_FLOAT_EQ(X("Body"), 2);
}

// The one key puts the right leg at (1, 2, 0) a quarter into the loop, and mirroring puts the left
// leg at (-1, 2, 0) at three quarters. At the start the right leg is halfway between its two
// extremes, which shows that the loop closes. The 90 further frames are one and a half loops, from
// one quarter to three.
TEST(ClipTest, MirrorsTheSecondHalfAndClosesTheLoop) {
    test::TestApp app;
    Node& node = app.Spawn(R"({ "children": [{ "name": "LeftLeg" }, { "name": "RightLeg" }],
        "components": { "ClipPlayer": { "playOnEnable": true, "clip": { "loop": true, "mirrored": true,
            "keys": [[0.25, { "RightLeg.move": [1, 2, 0] }]] } } } })");
    const auto off = [&](const char* leg, Vec3 at) { return glm::distance(node.Find(leg)->LocalPosition(), at); };
    EXPECT_LT(off("RightLeg", {0.5f, 1, 0}), 0.01f);
    app.Frames(15);
    EXPECT_LT(off("RightLeg", {1, 2, 0}) + off("LeftLeg", Vec3(0)), 0.01f);
    app.Frames(90);
    EXPECT_LT(off("LeftLeg", {-1, 2, 0}) + off("RightLeg", Vec3(0)), 0.01f);
    node.SetActive(false);
    EXPECT_EQ(off("LeftLeg", Vec3(0)), 0);
}

TEST(ClipTest, RefusesMalformedContent) {
    test::TestApp app;
    // Among these are a clip of no length, two keys at the same time, a mirrored clip with a key
    // at 0.5, where the mirrored half begins, a layer without states and a next that names no
    // state.
    for (const std::string component : {
             R"("ClipPlayer": { "clip": { "seconds": 0 } })",
             R"("ClipPlayer": { "clip": { "speed": 1 } })",
             R"("ClipPlayer": { "clip": { "keys": [[0.5, {}], [0.5, {}]] } })",
             R"("ClipPlayer": { "clip": { "mirrored": true, "keys": [[0.5, {}]] } })",
             R"("Animator": { "graph": { "layers": [{}] } })",
             R"("Animator": { "graph": { "layers": [{ "states": [{ "name": "A", "next": "B" }] }] } })",
         }) {
        EXPECT_THROW(app.Spawn(R"({ "components": { )" + component + " } }"), LoadError) << component;
    }
}

TEST(TweenAnimationTest, ReplaysFromTheNodesOwnPose) {
    test::TestApp app;
    Node& node = app.Spawn(R"({ "position": [1, 0, 0], "components": { "TweenAnimation":
        { "move": [2, 0, 0], "turn": [0, 540, 0], "ease": "Linear", "playOnEnable": true } } })");
    auto& animation = *node.Get<TweenAnimation>();
    int completed = 0;
    animation.OnComplete.Subscribe(&node, [&] { ++completed; });
    app.Advance(0.5f);
    EXPECT_NEAR(node.LocalEuler().y, 270, 10);
    animation.Play();
    app.Advance(1.2f);
    // The second Play comes halfway, with the node at about 2. Starting from there would end at 4,
    // but starting from the node's own 1 ends at 3. The run that was cut short does not count as
    // completed.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 3);
    EXPECT_EQ(completed, 1);
    node.SetActive(false);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 1);
}

}  // namespace
}  // namespace engine
