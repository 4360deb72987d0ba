/*
 * Spawns particle systems from JSON, lets time pass and compares the particles left alive with
 * what rate, lifetime and motion predict. The last test reads the drawn vertices instead, to learn
 * where a particle is.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// `fields` is the inside of the component's JSON object. Doubled braces are how fmt writes a
// literal brace, so only the innermost pair is filled in.
ParticleSystem& SpawnParticles(test::TestApp& app, std::string_view fields) {
    return *app.Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields)).Get<ParticleSystem>();
}

TEST(ParticleSystemTest, ABurstPlaysItsChildrenAndDiesOutOnGameTime) {
    test::TestApp app;
    ParticleSystem& burst = SpawnParticles(app, R"("burst": 8, "lifetime": 0.5)");
    ParticleSystem& child = SpawnParticles(app, R"("burst": 3)");
    child.node().SetParent(&burst.node());
    EXPECT_FALSE(burst.IsPlaying());

    burst.Play();
    // Stopped before the first frame, so a whole second passes without using up any of the 0.5 s
    // lifetime.
    Time().scale = 0;
    app.Advance(1);
    EXPECT_EQ(burst.ParticleCount(), 8);
    EXPECT_EQ(child.ParticleCount(), 3);
    Time().scale = 1;
    app.Advance(0.55f);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST(ParticleSystemTest, AStreamKeepsItsRateUnwatchedAndLivesOnAfterStop) {
    test::TestApp app;
    ParticleSystem& stream = SpawnParticles(app, R"("rate": 20, "lifetime": 1, "loop": true, "playOnEnable": true)");
    app.Advance(30, 5);
    // 20 particles a second that live for 1 s leave about 20 alive, however long the stream has
    // run.
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);

    stream.Stop();
    app.Advance(0.5f);
    // Half a lifetime without new particles leaves the younger half.
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);
    stream.Clear();
    EXPECT_FALSE(stream.IsPlaying());
}

TEST(ParticleSystemTest, ASystemMadeAfterOneIsDestroyedStartsWithNoParticles) {
    test::TestApp app;
    ParticleSystem& first = SpawnParticles(app, R"("rate": 50, "lifetime": 10, "loop": true, "playOnEnable": true)");
    app.Advance(1);
    // Makes sure that there was something to leave behind; the long lifetime keeps leftovers from
    // dying out before they could be seen.
    ASSERT_GT(first.ParticleCount(), 20);
    first.node().DestroyNow();

    ParticleSystem& second = SpawnParticles(app, R"("burst": 4, "lifetime": 10)");
    app.Frames();
    EXPECT_EQ(second.ParticleCount(), 0);
    second.Play();
    app.Frames();
    EXPECT_EQ(second.ParticleCount(), 4);
}

TEST(ParticleSystemTest, ParticlesFlyFallAndFollowTheirNodeOnlyWhenAsked) {
    test::TestApp app;
    const Camera& camera = Node::Create("Camera").Add<Camera>();
    for (bool follows : {false, true}) {
        ParticleSystem& system =
            SpawnParticles(app, R"("burst": 1, "lifetime": 2, "speed": 3, "gravity": 4, "shape": "Box")");
        system.followsNode = follows;
        system.Play();
        system.node().SetPosition({5, 0, 0});
        // In one second the particle flies 3 * 1 = 3 forward and falls 4 * 1 * 1 / 2 = 2. The node
        // was moved by 5 after Play(), which shows only if the particle follows it.
        app.Frames(60);

        DrawList list;
        system.Emit(list, camera);
        // Vertices 0 and 2 are opposite corners of the particle's quad, so their midpoint is its
        // centre.
        const Vec3 center = (list.vertices.at(0).position + list.vertices.at(2).position) / 2.f;
        EXPECT_LT(glm::distance(center, Vec3(follows ? 5 : 0, -2, 3)), 0.01f);
    }
}

}  // namespace
}  // namespace engine
