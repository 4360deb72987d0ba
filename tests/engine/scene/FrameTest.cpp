/*
 * Checks the order in which a frame calls components, events, routines and tweens, and what
 * becomes of references, memory, subscriptions and routines once their owner is destroyed. The
 * components defined here write to one journal shared by the whole file; a test steps the app with
 * Frames or Advance and compares what Taken hands back. Taken empties the journal, so an
 * expectation covers just the entries since the previous call. Other tests count in local
 * variables that their listeners and routines hold by reference.
 */
#include <gmock/gmock.h>

#include "engine/core/Scheduler.h"
#include "engine/scene/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the components of a test did, in order.
std::vector<std::string> journal;

/// Writes each of its calls to the journal under its label.
class Recorder : public Component {
public:
    // Tests that set no label find their entries under this one, as in "r create".
    std::string label = "r";
    int order = 0;

    // The names under which JSON sets the fields; a spawned node gets its label "loaded" this way.
    static void Describe(Fields<Recorder>& f) { f("label", &Recorder::label)("order", &Recorder::order); }

    int ExecutionOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateUpdate() override { Note("late"); }
    void OnCameraUpdate() override { Note("camera"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Uses the label as it stands at the call, so a label loaded before OnCreate already shows in
    // the create entry.
    void Note(std::string_view call) const { journal.push_back(fmt::format("{} {}", label, call)); }
};

/// Only steps in a frame, so that the order of two of them can be read without the rest.
class Stepper : public Component {
public:
    std::string label;
    // Lower orders step first, and equal ones in order of creation.
    int order = 0;

    int ExecutionOrder() const override { return order; }
    void OnUpdate() override { journal.push_back(label); }
};

class FrameTest : public testing::Test {
protected:
    // The journal outlives a single test, so what an earlier one left is dropped here. The app
    // member is constructed before this body runs, so anything noted during its start goes too.
    FrameTest() { journal.clear(); }

    // Recorder is registered because JSON names it; the other components of this file are only
    // added from code.
    test::TestApp app{[] { RegisterComponent<Recorder>("Recorder"); }};

    /// The journal since the last call.
    std::vector<std::string> Taken() { return std::exchange(journal, {}); }
};

TEST_F(FrameTest, OneFrameRunsItsStepsInTheirOrder) {
    Node& node = Node::Create("Recorded");
    const Ref<Recorder> recorder = node.Add<Recorder>();
    Node& clock = Node::Create("Clock");
    App& running = app.App();
    running.OnInput.Subscribe(&clock, [] { journal.emplace_back("input"); });
    running.OnDraw.Subscribe(&clock, [] { journal.emplace_back("draw"); });
    // Parameters are copied into the coroutine's own state, so wait and note last as long as the
    // routine does; captures would stay behind in the lambda object. The note comes after the
    // wait, so starting the routine writes nothing.
    const auto every = [](Wait (*wait)(), std::string note) -> Routine {
        for (;;) {
            co_await wait();
            journal.push_back(note);
        }
    };
    clock.Run(every(&NextPhysicsStep, "routine after physics"));
    clock.Run(every(&NextFrame, "routine in frame"));
    clock.Run(every(&EndOfFrame, "routine at end"));
    float seen = 0;
    TweenValue(clock, 0, 1, 10, [&](float value) {
        // The exchange stores the new value and gives back the previous one, so an entry is
        // written only when the value has moved. Linear easing moves it in both frames below.
        if (std::exchange(seen, value) != value) journal.emplace_back("tween");
    }).WithEase(Ease::Linear);
    // Add itself creates and enables the component, with no frame in between; its start waits for
    // the first frame.
    EXPECT_THAT(Taken(), ElementsAre("r create", "r enable"));

    // At 50 frames a second each frame has one physics step.
    app.Frames(1, 50);
    // A routine waiting for physics resumes right after the components' physics calls, while one
    // waiting for the next frame goes after the updates and tweens but ahead of animation.
    EXPECT_THAT(Taken(), ElementsAre("input", "r start", "r physics", "routine after physics", "r update", "tween",
                                     "routine in frame", "r animate", "r late", "r camera", "draw", "routine at end"));

    // Destroy disables at once and leaves the rest to the end of the frame; DestroyNow, used
    // further down, clears references within the call.
    node.Destroy();
    EXPECT_THAT(Taken(), ElementsAre("r disable"));
    EXPECT_TRUE(recorder);  // until the end of the frame
    app.Frames(1, 50);
    // The disabled recorder gets none of the frame's steps, and its destroy comes last, even after
    // the routines that wait for the end of the frame.
    EXPECT_THAT(Taken(), ElementsAre("input", "routine after physics", "tween", "routine in frame", "draw",
                                     "routine at end", "r destroy"));
    EXPECT_FALSE(recorder);
}

TEST_F(FrameTest, ExecutionOrderComesFirstAndThenOrderOfCreation) {
    Node& node = Node::Create("Steppers");
    // Added out of order on purpose. Sorted, the orders run -5, 0, 0, 5, 5, and within a pair the
    // one created first leads.
    for (const auto& [label, order] : std::vector<std::pair<std::string, int>>{
             {"late 1", 5}, {"plain 1", 0}, {"early", -5}, {"plain 2", 0}, {"late 2", 5}}) {
        node.Add<Stepper>([&](Stepper& s) {
            s.label = label;
            s.order = order;
        });
    }
    app.Frames();
    EXPECT_THAT(Taken(), ElementsAre("early", "plain 1", "plain 2", "late 1", "late 2"));
    // One added during a frame joins at the next, in its place.
    node.Add<Stepper>([](Stepper& s) {
        s.label = "earliest";
        s.order = -10;
    });
    app.Frames();
    EXPECT_THAT(Taken(), ElementsAre("earliest", "early", "plain 1", "plain 2", "late 1", "late 2"));
}

TEST_F(FrameTest, CreationWaitsForTheNodeToBecomeActiveWithItsFieldsLoaded) {
    // An inactive node holds its component with the fields filled in, but no call reaches it, not
    // even over a frame.
    Node& node = app.Spawn(R"({"active": false, "components": {"Recorder": {"label": "loaded"}}})");
    app.Frames();
    EXPECT_THAT(Taken(), IsEmpty());
    node.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("loaded create", "loaded enable"));
    node.SetActive(false);
    node.SetActive(true);
    // Creation happens once; switching the node off and on again repeats only disable and enable.
    EXPECT_THAT(Taken(), ElementsAre("loaded disable", "loaded enable"));
    app.Frames();
    // Start was still pending through both activations, and comes once in the first frame that
    // runs with the node active.
    EXPECT_EQ(std::ranges::count(Taken(), "loaded start"), 1);
}

/// Changes the scene from inside its own step.
class Meddler : public Component {
public:
    std::function<void(Meddler&)> act;
    void OnUpdate() override {
        journal.emplace_back("meddler");
        // The exchange empties act before the function runs, so it runs only once. It also moves
        // the function out of the member into a temporary, which lets it destroy the very
        // component that held it.
        if (act) std::exchange(act, {})(*this);
    }
};

TEST_F(FrameTest, ChangesMadeDuringAStepTakeEffectSafely) {
    Node& victim = Node::Create("Victim");
    Node& meddling = Node::Create("Meddling");
    meddling.Add<Meddler>().act = [&](Meddler& self) {
        victim.Destroy();  // later in the order: not called any more
        Node::Create("Newcomer").Add<Stepper>([](Stepper& s) { s.label = "newcomer"; });
        Node::Create("Early").Add<Stepper>([](Stepper& s) {
            s.label = "early newcomer";
            s.order = -100;
        });
        self.SetEnabled(false);
    };
    victim.Add<Stepper>([](Stepper& s) { s.label = "victim"; });
    Node& survivor = Node::Create("Survivor");
    survivor.Add<Stepper>([](Stepper& s) { s.label = "survivor"; });

    app.Frames();
    // Both newcomers wait for the next frame, whether their place in the order has already gone by
    // (-100) or is still to come (0).
    EXPECT_THAT(Taken(), ElementsAre("meddler", "survivor"));
    app.Frames();
    // By now they are sorted in: -100 leads, then come those of order 0 as created. The meddler
    // switched itself off and is left out.
    EXPECT_THAT(Taken(), ElementsAre("early newcomer", "survivor", "newcomer"));
    meddling.Get<Meddler>()->SetEnabled(true);
    // The node goes while its own component's OnUpdate is still on the call stack.
    meddling.Get<Meddler>()->act = [&](Meddler&) { meddling.DestroyNow(); };
    app.Frames();
    // Enabling the meddler again puts it back where its creation places it, ahead of the survivor,
    // not at the end.
    EXPECT_THAT(Taken(), ElementsAre("early newcomer", "meddler", "survivor", "newcomer"));
    app.Frames();
    EXPECT_THAT(Taken(), ElementsAre("early newcomer", "survivor", "newcomer"));
}

TEST_F(FrameTest, AFaultInOneComponentIsAnErrorLineAndTheFrameGoesOn) {
    class Faulty : public Component {
        void OnUpdate() override { throw std::runtime_error("broken on purpose"); }
    };
    Node::Create("Faulty").Add<Faulty>();
    Node::Create("Healthy").Add<Recorder>();
    // Drops the recorder's create and enable, so that only the frame's entries are looked at.
    Taken();
    app.Frames();
    // Faulty was created first, so it throws before the recorder's turn in the same step. The
    // entry from a later step shows that the frame was not cut short.
    EXPECT_THAT(Taken(), testing::Contains("r late"));
    EXPECT_EQ(app.log.Count("broken on purpose"), 1);
}

// Lifetimes

class Counter : public Component {
public:
    // Something to reach for through a reference.
    int calls = 0;
};

TEST_F(FrameTest, ReferencesReadAsNullOnceTheirTargetIsDestroyed) {
    Node& parent = Node::Create("Parent");
    Node& child = Node::Create("Child", &parent);
    const Ref<Node> toChild = child;
    const Ref<Counter> toCounter = child.Add<Counter>();
    const Ref<Component> asBase = toCounter;
    // Takes the child and its component along, so the references to the node, to the component and
    // to its base type are all null on return, with no frame needed.
    parent.DestroyNow();
    EXPECT_FALSE(toChild);
    EXPECT_FALSE(toCounter);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(toCounter.Get(), nullptr);
    // Get gives null for a lost target, but the arrow throws, so the increment is never reached.
    EXPECT_THROW(toCounter->calls++, std::exception);
    app.Frames();

    // The slot is used again, by another generation.
    Node& next = Node::Create("Next");
    EXPECT_FALSE(toChild);
    // An old reference must neither come back to life nor equal one to the slot's new holder.
    EXPECT_NE(Ref<Node>(next), toChild);
}

/// Notes in the journal when its memory is freed.
class Freed : public Component {
public:
    std::string label;
    // Marks when the memory goes, which can be frames after the node was destroyed. Members are
    // still alive in a destructor's body, so the label can be read.
    ~Freed() override { journal.push_back(label); }
};

TEST_F(FrameTest, ALargeDestroyedTreeIsOutOfReachAtOnceAndFreedOverTheFramesAfter) {
    constexpr int kPieces = 600;  // more than one frame frees
    Node& level = Node::Create("Level");
    level.Add<Freed>([](Freed& f) { f.label = "level"; });
    std::vector<Ref<Node>> pieces;
    std::vector<std::string> inOrder;  // as one destructor frees a tree: its children in their order, then itself
    for (int i = 0; i < kPieces; ++i) {
        Node& piece = Node::Create(fmt::format("Piece {}", i), &level);
        piece.Add<Freed>([&](Freed& f) { f.label = fmt::format("piece {}", i); });
        pieces.emplace_back(piece);
        inOrder.push_back(fmt::format("piece {}", i));
    }
    inOrder.emplace_back("level");
    Node& single = Node::Create("Single");
    single.Add<Freed>([](Freed& f) { f.label = "single"; });
    const int live = Object::LiveCount();

    level.DestroyNow();
    // Nodes and components both count as live objects: the level and its 600 pieces are 601 nodes
    // with one component each, so 1202 fewer.
    EXPECT_EQ(Object::LiveCount(), live - 2 * (kPieces + 1));
    EXPECT_EQ(CurrentScene().Find("Level"), nullptr);
    EXPECT_TRUE(std::ranges::none_of(pieces, [](Ref<Node> piece) { return bool(piece); }));
    // The one still found belongs to "single", which stands outside the level.
    EXPECT_THAT(CurrentScene().FindAll<Freed>(Search::All), testing::SizeIs(1));
    EXPECT_THAT(Taken(), IsEmpty());  // the memory lasts to the end of the frame
    app.Frames();
    std::vector<std::string> freed = Taken();
    EXPECT_THAT(freed, testing::Not(IsEmpty()));
    // The first frame has freed some of the 601 but not all of them, so the work is spread out.
    EXPECT_LT(freed.size(), inOrder.size());

    // Something destroyed later waits its turn, and a small tree alone goes at the end of its frame.
    single.DestroyNow();
    // Appending each frame's share in turn keeps the overall order of freeing, so the whole can be
    // compared at once.
    for (int frame = 0; frame < 10; ++frame) {
        app.Frames();
        std::ranges::move(Taken(), std::back_inserter(freed));
    }
    // It was destroyed while pieces of the level were still waiting, so it is freed after the last
    // of them.
    inOrder.emplace_back("single");
    EXPECT_EQ(freed, inOrder);
    Node::Create("Alone").Add<Freed>([](Freed& f) { f.label = "alone"; }).node().DestroyNow();
    app.Frames();
    EXPECT_THAT(Taken(), ElementsAre("alone"));
}

TEST_F(FrameTest, SubscriptionsRoutinesTweensAndDelayedCallsEndWithTheirOwner) {
    Event<> raised;
    Node& target = Node::Create("Target");
    Node& owner = Node::Create("Owner");
    int events = 0, steps = 0, delayed = 0;
    raised.Subscribe(&owner, [&] { ++events; });
    // The counter comes in as a parameter because the lambda is a temporary, gone after this
    // statement while the routine runs on; a capture would then dangle.
    const Task routine = owner.Run([](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }(steps));
    owner.Delay(0.5f, [&] { ++delayed; });
    // The tween moves one node and belongs to another. It has to end with its owner, although the
    // node it moves lives on.
    const Tween tween = target.TweenPosition(Vec3(10), 1).OwnedBy(&owner);

    app.Frames(3);
    raised();
    EXPECT_EQ(events, 1);
    // One step when the routine starts, up to its first wait, and one in each of three frames: 1 +
    // 3 = 4.
    EXPECT_EQ(steps, 4);
    owner.Destroy();
    app.Frames();  // a node that is switched off keeps what it owns, to the end of this frame
    const int stepsBefore = steps;
    const float reached = target.Position().x;
    raised();
    // Long enough for both the delay of 0.5 and the tween of length 1 to show, had either outlived
    // the owner.
    app.Advance(1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_EQ(target.Position().x, reached);
    EXPECT_EQ(delayed, 0);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(raised.HasListeners());
}

TEST_F(FrameTest, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    Node& owner = Node::Create("Owner");
    int steps = 0;
    const Task task = owner.Run([](Node& self, int& count) -> Routine {
        co_await NextFrame();
        ++count;
        // Destroys the owner from inside the routine it owns. The code runs on to the next wait,
        // which never returns, so the second increment is not reached however many frames follow.
        self.DestroyNow();
        co_await NextFrame();
        ++count;
    }(owner, steps));
    app.Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(FrameTest, AnInactiveOwnerKeepsWhatItOwns) {
    Node& owner = Node::Create("Owner");
    int delayed = 0;
    owner.Delay(0.1f, [&] { ++delayed; });
    owner.SetActive(false);
    // Well past the delay of 0.1. Being switched off is not being destroyed, so the call still
    // comes.
    app.Advance(0.5f);
    EXPECT_EQ(delayed, 1);
}

TEST_F(FrameTest, ListenersAddedOrRemovedDuringARaise) {
    Event<int> raised;
    Node& a = Node::Create("A");
    Node& b = Node::Create("B");
    Node& c = Node::Create("C");
    std::vector<std::string> calls;
    raised.Subscribe(&a, [&](int round) {
        calls.push_back(fmt::format("a{}", round));
        if (round == 1) {
            raised.Unsubscribe(&b);  // b, further on, is not called any more
            // An owner may have several subscriptions to one event: this one joins c's first.
            raised.Subscribe(&c, [&](int r) { calls.push_back(fmt::format("c{}", r)); });
        }
        // Removes the listener that is running at this moment.
        if (round == 2) raised.Unsubscribe(&a);
    });
    raised.Subscribe(&b, [&](int round) { calls.push_back(fmt::format("b{}", round)); });
    raised.Subscribe(&c, [&](int round) {
        calls.push_back(fmt::format("first c{}", round));
        if (round == 2) c.DestroyNow();  // a listener that destroys its own owner mid-raise
    });

    raised(1);
    EXPECT_THAT(calls, ElementsAre("a1", "first c1"));  // the c added during the raise waits for the next one
    calls.clear();
    raised(2);
    // Destroying c ends both of its subscriptions, so the one added in round 1, next in line, is
    // no longer called.
    EXPECT_THAT(calls, ElementsAre("a2", "first c2"));
    calls.clear();
    raised(3);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(raised.HasListeners());
}

TEST_F(FrameTest, ARaiseThatClearsItsOwnEventFinishesSafely) {
    Event<> raised;
    Node& owner = Node::Create("Owner");
    int calls = 0;
    raised.Subscribe(&owner, [&] {
        ++calls;
        // Removes both listeners while the first is still running. The second is skipped in this
        // raise and the next raise finds nobody, which leaves the count at 1.
        raised.Clear();
    });
    raised.Subscribe(&owner, [&] { ++calls; });
    raised();
    raised();
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameTest, RoutinesOnClocksWakeWhenDueInTheOrderTheyStarted) {
    Node& owner = Node::Create("Owner");
    std::vector<std::string> woke;
    const auto sleeper = [](std::vector<std::string>& into, std::string label, float seconds) -> Routine {
        for (int time = 0; time < 2; ++time) {
            co_await Seconds(seconds);
            into.push_back(label);
        }
    };
    owner.Run(sleeper(woke, "long", 0.5f));
    owner.Run(sleeper(woke, "short", 0.25f));
    Task stopped = owner.Run(sleeper(woke, "stopped", 0.25f));
    // Writes just once, when there are exactly three entries, since its own makes four. Its place
    // in the result shows that it resumed after the sleepers had woken.
    owner.Run([](std::vector<std::string>& into) -> Routine {
        for (;;) {
            co_await NextFrame();
            if (into.size() == 3) into.push_back("every frame");
        }
    }(woke));
    // Stopped while asleep, so its wait of 0.25 must pass without an entry.
    stopped.Stop();

    app.Advance(0.2f);
    EXPECT_TRUE(woke.empty());
    // The time is now 0.3, past the short wait of 0.25 but not the long one of 0.5.
    app.Advance(0.1f);
    EXPECT_EQ(woke, (std::vector<std::string>{"short"}));
    app.Advance(0.25f);  // both are due in one frame: the earlier started goes first
    EXPECT_EQ(woke, (std::vector<std::string>{"short", "long", "short", "every frame"}));
    // The long sleeper's second wait ends in this stretch; the short one has already had its two
    // turns.
    app.Advance(1);
    EXPECT_EQ(woke, (std::vector<std::string>{"short", "long", "short", "every frame", "long"}));
    EXPECT_FALSE(stopped.IsRunning());
}

TEST_F(FrameTest, AHandleToAnEndedRoutineLeavesTheRoutinesStartedAfterIt) {
    Node& owner = Node::Create("Owner");
    const auto counting = [](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    };
    Task ended = owner.Run([]() -> Routine { co_await NextFrame(); }());
    app.Frames(3);
    ASSERT_FALSE(ended.IsRunning());

    // Started after the first has ended, so each may take over what the first one held.
    std::vector<int> counts(3);
    std::vector<Task> later;
    // The routines keep references to the elements, so the vector has its full size beforehand and
    // must not grow.
    for (int& count : counts) later.push_back(owner.Run(counting(count)));
    // The handle is stale, and stopping it must not hit a routine that has since taken over its
    // place.
    ended.Stop();
    EXPECT_FALSE(ended.IsRunning());
    app.Frames(2);
    for (const Task& task : later) EXPECT_TRUE(task.IsRunning());
    // One count at the start and one in each of two frames: 1 + 2 = 3.
    EXPECT_THAT(counts, testing::Each(3));
}

}  // namespace
}  // namespace engine
