/*
 * Tests the people rig with its animator, skin, inverse kinematics and ragdoll working together.
 * The rig stands far from the origin and turned, while the expected positions are in its own
 * space, so a mix-up of world and local space shows up as a wrong number. The tests set a trigger
 * or a target, let frames run and then measure the bones.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/BipedIk.h"
#include "engine/physics/Ragdoll.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class RigTest : public testing::Test {
protected:
    test::TestApp app;
    Node& rig = app.Spawn(R"({ "include": "people/Rig", "position": [30, 2, 400], "rotation": [0, 70, 0] })");
    Skeleton& skeleton = *rig.Get<Skeleton>();
    Animator& animator = *rig.Get<Animator>();
    Ragdoll& ragdoll = *rig.Get<Ragdoll>();
    BipedIk& ik = *rig.Get<BipedIk>();

    Vec3 At(Bone bone) { return rig.PointToLocal(skeleton[bone].Position()); }
    Node& Target(Vec3 local) {
        Node& target = Node::Create("Target", &rig);
        target.SetLocalPosition(local);
        return target;
    }
};

// The reaction plays on layer 3 while the second trigger changes the base layer in the same frame.
// After a second the reaction must be back at Calm without having disturbed the base state.
TEST_F(RigTest, ReactionsPassAndLeaveThePersonAtWhatTheyWereDoing) {
    for (const auto& [trigger, state] : {std::pair{"Walk", "Run"}, {"StartSkate", "Skate"}, {"Stop", "Idle"}}) {
        for (const char* reaction : {"Turn", "HitEnemy", "Cheer"}) {
            animator.Trigger(reaction);
            animator.Trigger(trigger);
            app.Frames(5);
            EXPECT_EQ(animator.State(3), reaction);
            app.Advance(1);
            EXPECT_EQ(animator.State(3), "Calm");
            EXPECT_EQ(animator.State(), state);
        }
    }
    EXPECT_TRUE(app.log.Errors().empty());
}

TEST_F(RigTest, ACoverShrinksOnlyItsBonesSkinAndOnlyWhileItRuns) {
    // The length of a skin matrix's first column is the scale that the skin gets along x.
    const auto size = [&](Bone bone) { return glm::length(skeleton.SkinMatrices()[static_cast<int>(bone)][0]); };
    Node& mask = app.Spawn(R"({ "components": { "BoneCover": {} } })", &skeleton[Bone::Head]);
    EXPECT_LT(size(Bone::Head), 0.05f);
    EXPECT_NEAR(size(Bone::Spine), 1, 0.001f);
    // The mask hangs under the covered head bone, so it would shrink as well if the bone itself
    // were scaled.
    EXPECT_NEAR(mask.WorldScale().x, 1, 0.001f);
    mask.SetActive(false);
    EXPECT_NEAR(size(Bone::Head), 1, 0.001f);
}

TEST_F(RigTest, FeetReachTheirTargetsWithTheKneeForward) {
    ik.rightFoot = {Target({0.11f, 0.25f, 0.2f}), 1, 1};
    // Five units down is out of the leg's reach, so this foot is expected to stay at its height of
    // 0.11.
    ik.leftFoot = {Target({-0.11f, -5, 0}), 1, 1};
    app.Frames(3);
    // The foot bone ends up 0.11 above its target: 0.25 + 0.11 = 0.36.
    EXPECT_LT(glm::distance(At(Bone::RightFoot), Vec3(0.11f, 0.36f, 0.2f)), 0.01f);
    EXPECT_GT(At(Bone::RightShin).z, 0.2f);
    EXPECT_NEAR(At(Bone::LeftFoot).y, 0.11f, 0.01f);
}

TEST_F(RigTest, ALeanDoesNotAddUpWithoutAnAnimator) {
    // With no animator to write a fresh pose each frame, a lean added to the last result would
    // grow over the 30 frames. It must stay at 22.5 degrees, half of the full 45, for a weight of
    // 0.5.
    animator.SetEnabled(false);
    ik.spine = {Target({0.42f, 1.2f, 0}), 0.5f};
    app.Frames(30);
    EXPECT_NEAR(Angle(skeleton[Bone::Spine].Up(), kUp), 22.5f, 0.1f);
    EXPECT_GT(At(Bone::Head).x, 0.1f);
    ik.spine.positionWeight = 0;
    app.Frames();
    EXPECT_NEAR(At(Bone::Head).x, 0, 0.001f);
}

TEST_F(RigTest, RagdollFallsFromAnyPoseComesToRestAndGetsUp) {
    const struct {
        const char* pose;
        float push, fps, drop;
    } cases[] = {{"Stop", 0, 60, 0}, {"Slap", 8, 15, 0}, {"Win", 1000, 60, 0}, {"Twerk", 4, 144, 1}};
    for (const auto& [pose, push, fps, drop] : cases) {
        SCOPED_TRACE(pose);
        animator.Trigger(pose);
        app.Advance(0.4f);
        ragdoll.Fall(drop);
        ragdoll.AddVelocity(Bone::Head, rig.Right() * push);
        app.Advance(1.2f, fps);
        EXPECT_LT(At(Bone::Head).y + drop, 0.5f);
        app.Advance(2, fps);
        // Kept to check both that the body lies still and that getting up starts from where it
        // lay, without a jump.
        const Vec3 hips = At(Bone::Hips);
        app.Advance(0.3f, fps);
        EXPECT_LT(glm::distance(At(Bone::Hips), hips), 0.05f);
        EXPECT_LT(glm::length(Flat(hips)), 4);
        for (Bone bone : EnumValues<Bone>()) EXPECT_GT(At(bone).y + drop, -0.1f);

        animator.Trigger("Stop");
        ragdoll.GetUp();
        app.Frames();
        EXPECT_LT(glm::distance(At(Bone::Hips), hips), 0.1f);
        app.Advance(0.6f);
        EXPECT_LT(glm::distance(At(Bone::Head), Vec3(0, 1.2f, 0)), 0.05f);
    }
}

}  // namespace
}  // namespace engine
