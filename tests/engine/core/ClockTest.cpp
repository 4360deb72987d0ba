/*
 * Checks how game time, real time and physics steps advance, and how routines, delayed calls and
 * tweens follow them. Each test starts its work on nodes, moves the app on by a chosen span and
 * then looks at what the callbacks wrote. The fixture's helpers start routines that write into
 * fixture members and hand back references to them, so a test can read the same object before and
 * after time has moved. Expected times are absolute clock readings, which works because the
 * routines start while the clock still stands at zero.
 */
#include <gmock/gmock.h>

#include <deque>

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class ClockTest : public testing::Test {
protected:
    test::TestApp app;
    // Members are set up in the order they are declared, so this has to come after `app`: the node
    // is created in a running app.
    Node& owner = Node::Create("Owner");

    /// Runs a routine that waits once, and says how much of each clock had passed when it went on.
    struct Woken {
        // Both stay empty until the routine goes on, so an empty value means that it is still
        // waiting.
        std::optional<double> game, real;
    };
    Woken& WaitOnce(Wait wait) {
        // The wait and the result go in as parameters because a coroutine keeps its parameters in
        // its own frame. Captures would live in the lambda object, a temporary that is gone before
        // the routine resumes.
        owner.Run([](Wait w, Woken& woken) -> Routine {
            co_await w;
            woken.game = Time().now;
            woken.real = Time().realNow;
        }(std::move(wait), woken_.emplace_back()));
        return woken_.back();
    }

    /// Runs a routine that counts the physics steps from now on.
    const int& CountPhysicsSteps() {
        // The loop has no end of its own. Calling this twice in one test would start two routines
        // on the same counter, and each step would count double.
        owner.Run([](int& steps) -> Routine {
            for (;;) {
                co_await NextPhysicsStep();
                ++steps;
            }
        }(physicsSteps_));
        return physicsSteps_;
    }

private:
    // A deque, since adding at its end leaves references to earlier elements valid. The waiting
    // routines and the tests both hold such references.
    std::deque<Woken> woken_;
    int physicsSteps_ = 0;
};

TEST_F(ClockTest, WhileTheTimeScaleIsZeroOnlyRealTimeMoves) {
    // Set before anything starts, so that no game time slips by and `now` can be compared with
    // exactly 0 below.
    Time().scale = 0;
    const Woken& game = WaitOnce(Seconds(1));
    const Woken& real = WaitOnce(RealSeconds(1));
    int gameCalls = 0, realCalls = 0;
    owner.Delay(0.5f, [&] { ++gameCalls; });
    owner.Delay(
        0.5f, [&] { ++realCalls; }, Clock::Real);
    float gameValue = 0, realValue = 0;
    TweenValue(owner, 0, 1, 1, [&](float v) { gameValue = v; });
    TweenValue(owner, 0, 1, 1, [&](float v) { realValue = v; }).OnRealTime();
    const int& physicsSteps = CountPhysicsSteps();

    app.Advance(2);
    EXPECT_FALSE(game.game);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(gameValue, 0);
    EXPECT_EQ(physicsSteps, 0);
    ASSERT_TRUE(real.real);
    // A wait can end only on a frame, so the reading may lie a little past 1; the margin is one
    // and a half frames of a sixtieth of a second.
    EXPECT_NEAR(*real.real, 1, 1.5 / 60);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(realValue, 1);
    EXPECT_EQ(Time().now, 0);

    Time().scale = 0.5f;
    // At half speed 1.5 s bring 0.75 s of game time, short of the 1 s awaited. The next 0.55 s
    // bring the total to 1.025 s, just past it.
    app.Advance(1.5f);
    EXPECT_FALSE(game.game);
    app.Advance(0.55f);
    ASSERT_TRUE(game.game);
    EXPECT_NEAR(*game.game, 1, 1.0 / 60);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(gameValue, 1);
    // 1.025 s of game time hold 51 steps of 0.02 s, within one of the 50 expected.
    EXPECT_NEAR(physicsSteps, 1 / 0.02, 1);
}

TEST_F(ClockTest, AFrameCountsForAtMostAThirdOfASecond) {
    const Woken& game = WaitOnce(Seconds(0.5f));
    const Woken& real = WaitOnce(RealSeconds(0.5f));
    float value = 0;
    TweenValue(owner, 0, 1, 1, [&](float v) { value = v; }).WithEase(Ease::Linear);
    const int& physicsSteps = CountPhysicsSteps();

    app.App().Step(5);  // a stall, as when the window is dragged
    EXPECT_FLOAT_EQ(Time().realDelta, 1.f / 3);
    EXPECT_FLOAT_EQ(Time().delta, 1.f / 3);
    EXPECT_NEAR(Time().realNow, 1. / 3, 1e-6);
    EXPECT_FALSE(game.game);
    EXPECT_FALSE(real.real);
    EXPECT_NEAR(value, 1.f / 3, 1e-4);
    EXPECT_EQ(physicsSteps, 16);  // every whole step of 0.02 s in the third of a second

    app.App().Step(-1);  // a clock that went backwards counts for nothing
    EXPECT_NEAR(Time().realNow, 1. / 3, 1e-6);
    app.App().Step(5);
    ASSERT_TRUE(game.game && real.real);
    // The wait of 0.5 s was not over after the first third of a second, so it ends with the second
    // long frame, at two thirds.
    EXPECT_NEAR(*game.game, 2. / 3, 1e-6);
    EXPECT_NEAR(*real.real, 2. / 3, 1e-6);
    // The time left over from the first frame is carried on: two thirds of a second hold 33 whole
    // steps, where two separate thirds would give only 32.
    EXPECT_EQ(physicsSteps, 33);
}

TEST_F(ClockTest, EveryWaitLastsAtLeastUntilTheNextFrame) {
    const Woken& zero = WaitOnce(Seconds(0));
    const Woken& condition = WaitOnce(Until([] { return true; }));  // already true: goes on at once
    // No frame has run yet. A wait of zero seconds still suspends the routine, while a condition
    // that already holds lets it run on to its end inside Run().
    EXPECT_FALSE(zero.game);
    EXPECT_TRUE(condition.game);
    app.Frames();
    EXPECT_TRUE(zero.game);
}

TEST_F(ClockTest, ARoutineWaitsForTheRoutineItAwaitsAndItsFaultIsAnErrorLine) {
    std::vector<std::string> steps;
    const auto inner = [](std::vector<std::string>& s, bool fail) -> Routine {
        s.emplace_back("inner begins");
        co_await Seconds(0.1f);
        if (fail) throw std::runtime_error("inner failed on purpose");
        s.emplace_back("inner ends");
    };
    const Task task = owner.Run([](std::vector<std::string>& s, auto inner) -> Routine {
        co_await inner(s, false);
        s.emplace_back("outer goes on");
        // The exception thrown inside the inner routine comes out of this co_await, so the outer
        // one ends here as well and the line after it is not reached.
        co_await inner(s, true);
        s.emplace_back("never");
    }(steps, inner));
    app.Advance(0.5f);
    EXPECT_THAT(steps, testing::ElementsAre("inner begins", "inner ends", "outer goes on", "inner begins"));
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(app.log.Count("inner failed on purpose"), 1);
}

TEST_F(ClockTest, TweensLoopYoyoDelayAndRunInSequence) {
    std::vector<float> values;
    // The delay takes 0.5 s and each of the two legs 1 s. The value is therefore 10 at 1.5 s, back
    // at 5 at 2 s, and 0 from 2.5 s on.
    TweenValue(owner, 0, 10, 1, [&](float v) { values.push_back(v); }).WithEase(Ease::Linear).After(0.5f).Yoyo(2);
    app.Advance(0.4f, 10);
    EXPECT_THAT(values, testing::IsEmpty());
    app.Advance(1.1f, 10);
    EXPECT_NEAR(values.back(), 10, 1e-3);
    app.Advance(0.5f, 10);
    EXPECT_NEAR(values.back(), 5, 1e-3);
    app.Advance(1, 10);
    EXPECT_EQ(values.back(), 0);  // ends exactly where the last leg ends

    // A sequence: one move after another, then a call.
    Node& mover = Node::Create("Mover");
    bool done = false;
    owner.Run([](Node& m, bool& d) -> Routine {
        // The second move is created only when the first has ended, so y is still 0 after half a
        // second.
        co_await m.TweenPosition(Vec3(1, 0, 0), 0.5f);
        co_await m.TweenPosition(Vec3(1, 2, 0), 0.5f);
        d = true;
    }(mover, done));
    app.Advance(0.5f);
    EXPECT_NEAR(mover.Position().x, 1, 1e-4);
    EXPECT_NEAR(mover.Position().y, 0, 1e-4);
    EXPECT_FALSE(done);
    app.Advance(0.6f);
    EXPECT_NEAR(mover.Position().y, 2, 1e-4);
    EXPECT_TRUE(done);
}

TEST_F(ClockTest, StoppingASequenceKillsTheTweenItWaitsFor) {
    Node& mover = Node::Create("Mover");
    Task task = owner.Run([](Node& m) -> Routine { co_await m.TweenPosition(Vec3(10, 0, 0), 1); }(mover));
    app.Advance(0.5f);
    const float reached = mover.Position().x;
    task.Stop();
    app.Advance(1);
    // Shows that the tween was well under way, so that standing still afterwards means something.
    EXPECT_GT(reached, 1);
    EXPECT_EQ(mover.Position().x, reached);
}

TEST_F(ClockTest, AHandleToAnEndedTweenLeavesTheTweensMadeAfterIt) {
    Node& mover = Node::Create("Mover");
    const Tween ended = mover.TweenPosition(Vec3(1, 0, 0), 0.1f);
    app.Advance(0.2f);
    ASSERT_FALSE(ended.IsPlaying());

    // Made after the first has ended, so each may take over what the first one held.
    std::vector<Tween> later;
    for (int i = 0; i < 3; ++i) later.push_back(mover.TweenScale(2, 1));
    ended.Kill();
    ended.Complete();
    // Settings made through the old handle must not land on a new tween either: a delay of 5 s
    // would keep the scale at 1 and fail the last check, as a stray Kill() or Complete() would
    // fail IsPlaying().
    ended.WithEase(Ease::Linear).After(5);
    EXPECT_FALSE(ended.IsPlaying());
    EXPECT_NEAR(mover.Position().x, 1, 1e-4);
    app.Advance(0.5f);
    for (const Tween& tween : later) EXPECT_TRUE(tween.IsPlaying());
    EXPECT_GT(mover.LocalScale().x, 1.2f);
}

}  // namespace
}  // namespace engine
