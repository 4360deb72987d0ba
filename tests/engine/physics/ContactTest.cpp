/*
 * Checks which contacts begin when a kinematic body moves through thin gates along z: none
 * skipped, repeated or met after its destruction. Gates and runner each carry a component that
 * notes the names of what they meet, and the runner is moved by a second component, either in the
 * frame update or in the physics step. Tests build the road, let time pass and compare the notes
 * of both sides. Rays are cast as well, to see whether they find the same colliders.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/TestApp.h"

namespace engine {
namespace {

/// Counts the contacts that its node's colliders begin.
class Contacts : public Component {
public:
    // In the order in which the contacts began; a collider met twice is listed twice.
    std::vector<std::string> met;
    void OnContact(Collider& other) override { met.push_back(other.node().name); }
};

/// Runs forward at a steady speed, moved in the step that its test chooses.
class Runner : public Component {
public:
    float speed = 0;  // units a second
    bool inPhysics = false;

    // `inPhysics` lets only one of the two callbacks move the node, so the distance is not covered
    // twice.
    void OnUpdate() override {
        if (!inPhysics) node().Translate(kForward * speed * Time().delta);
    }
    void OnPhysicsStep() override {
        if (inPhysics) node().Translate(kForward * speed * Time().delta);
    }
};

class ContactTest : public testing::Test {
protected:
    test::TestApp app;

    // A gate is 4 wide, 2 high and only 0.05 thick along the road, far less than a fast runner
    // covers in a frame.
    Node& Gate(std::string name, float z, int layer = 0) {
        Node& gate = app.Spawn(fmt::format(R"({{"name": "{}", "position": [0, 1, {}],
            "components": {{"Collider": {{"size": [4, 2, 0.05]}}}}}})",
                                           name, z));
        gate.layer = layer;
        gate.Add<Contacts>();
        return gate;
    }

    Node& MakeRunner(float speed, bool inPhysics = false) {
        Node& runner = app.Spawn(R"({"name": "Runner", "position": [0, 1, 0],
            "components": {"Collider": {"size": [0.5, 1.8, 0.5]}, "RigidBody": {"kinematic": true}}})");
        runner.Add<Contacts>();
        runner.Add<Runner>([&](Runner& r) {
            r.speed = speed;
            r.inPhysics = inPhysics;
        });
        return runner;
    }
};

TEST_F(ContactTest, AFastRunnerNeverSkipsAThinTriggerAtALowFrameRate) {
    struct Case {
        float speed;
        float fps;
        bool inPhysics;
    };
    // At 60 units a second and 15 fps the runner moves 4 units a frame while being 0.5 deep, so
    // looking only at where each frame ends would miss gates.
    for (const Case& c : std::vector<Case>{
             {10, 60, false}, {30, 15, false}, {60, 15, false}, {60, 15, true}, {45, 24, false}, {90, 30, true}}) {
        SCOPED_TRACE(fmt::format("{} units a second at {} fps{}", c.speed, c.fps, c.inPhysics ? " in physics" : ""));
        // Every speed gets a fresh start, so that no gates or runner of the case before add to the
        // counts.
        app.Restart();
        std::vector<Node*> gates;
        // The last gate stands at 3.1 + 7 * 5.37 = 40.69, before the finish at 50. Single digits
        // in the names make the order of the text the order of the road.
        for (int i = 0; i < 8; ++i)
            gates.push_back(&Gate(fmt::format("Gate{}", i), 3.1f + static_cast<float>(i) * 5.37f));
        Node& runner = MakeRunner(c.speed, c.inPhysics);
        app.AdvanceUntil([&] { return runner.Position().z > 50; }, 10, c.fps);
        ASSERT_GT(runner.Position().z, 50);
        for (Node* gate : gates) EXPECT_THAT(gate->Get<Contacts>()->met, testing::ElementsAre("Runner")) << gate->name;
        EXPECT_EQ(runner.Get<Contacts>()->met.size(), gates.size());
        // They were met in the order of the road.
        EXPECT_TRUE(std::ranges::is_sorted(runner.Get<Contacts>()->met));
    }
}

TEST_F(ContactTest, OnlyBeginningsCountAndATeleportIsNotSwept) {
    Node& gate = Gate("Gate", 5);
    Node& runner = MakeRunner(0);
    runner.SetPosition({0, 1, 5});
    app.Frames(10);
    EXPECT_EQ(gate.Get<Contacts>()->met.size(), 1);  // standing in it is one contact

    runner.SetPosition({0, 1, 0});
    app.Frames(2);
    runner.SetPosition({0, 1, 10});
    // Called after the position is set and before the next frame. Otherwise the way from 0 to 10
    // would lead through the gate at 5 and begin a second contact.
    runner.Get<RigidBody>()->Teleported();
    app.Frames(2);
    EXPECT_EQ(gate.Get<Contacts>()->met.size(), 1);
}

TEST_F(ContactTest, LayersThatTheBodyDoesNotMeetArePassedThrough) {
    Node& seen = Gate("Seen", 5, 0);
    Node& unseen = Gate("Unseen", 10, 3);
    Node& runner = MakeRunner(20);
    // All bits but that of layer 3, the layer of the second gate.
    runner.Get<RigidBody>()->meets = LayerMask{~(1u << 3)};
    app.Advance(1, 15);
    EXPECT_EQ(seen.Get<Contacts>()->met.size(), 1);
    EXPECT_THAT(unseen.Get<Contacts>()->met, testing::IsEmpty());
    // A ray still finds both, and can be limited to layers.
    const auto hit = Raycast(Ray{{0, 1, 0}, kForward}, {.layers = LayerMask{1u << 3}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->node(), &unseen);
    // The ray starts at 0 and hits the near face, half the thickness of 0.05 before the gate's
    // centre.
    EXPECT_NEAR(hit->distance, 10 - 0.025f, 1e-3f);
}

TEST_F(ContactTest, ALevelDestroyedIsNeitherMetNorHitWhileItsMemoryIsFreedOverFrames) {
    Node& level = Node::Create("Level");
    // A Ref turns false once its component is gone, so these can be asked after the level was
    // destroyed.
    std::vector<Ref<Contacts>> gates;
    for (int i = 0; i < 300; ++i) {  // more than one frame frees
        Node& gate = Gate(fmt::format("Gate{}", i), 3 + static_cast<float>(i) * 0.1f);
        gate.SetParent(&level);
        gates.emplace_back(*gate.Get<Contacts>());
    }
    Node& runner = MakeRunner(20);
    level.DestroyNow();
    app.Advance(1, 60);
    // The runner has passed through the stretch from 3 on, where the destroyed gates stood 0.1
    // apart, so a single one left behind would show in its list.
    EXPECT_GT(runner.Position().z, 15);
    EXPECT_THAT(runner.Get<Contacts>()->met, testing::IsEmpty());
    EXPECT_FALSE(Raycast(Ray{{0, 1, 2.5f}, kForward}, {.maxDistance = 10}));  // the gates, short of the runner
    EXPECT_TRUE(std::ranges::none_of(gates, [](Ref<Contacts> gate) { return bool(gate); }));
}

}  // namespace
}  // namespace engine
