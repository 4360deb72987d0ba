/*
 * Checks two rules across the whole scene: widgets on game time stand still while the clock is
 * stopped, and durations of zero produce neither NaN nor infinity. The fixture starts the timed
 * widgets together and can write the visible state of every node under the UI root as text. The
 * first test compares such snapshots from before, during and after a stop. The second sets
 * durations to zero before starting anything, then searches the snapshot for bad numbers and
 * checks the end states.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/AccuracyMechanicWidget.h"
#include "widgets/AnimatedTextWidget.h"
#include "widgets/CountdownClockWidget.h"
#include "widgets/CountdownImageWidget.h"
#include "widgets/CountdownTextWidget.h"
#include "widgets/CurrencyHudWidget.h"
#include "widgets/ImageSequenceWidget.h"
#include "widgets/JapaneseSunPop.h"
#include "widgets/NoThanksButton.h"
#include "widgets/ProgressWidget.h"
#include "widgets/StageProgressWidget.h"
#include "widgets/StarProgressWidget.h"
#include "widgets/TutorialWidgets.h"
#include "widgets/UIParticleEffect.h"
#include "widgets/VirtualJoystickWidget.h"
#include "widgets/WidgetFixture.h"

namespace widgets {
namespace {

bool IsFinite(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float v) { return std::isfinite(v); });
}

/// What can be seen of every node below the canvas, by path.
std::map<std::string, std::string> Looks(const engine::Node& root) {
    std::map<std::string, std::string> looks;
    // A `std::function`, because the lambda calls itself by name to go down the tree.
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        const engine::Vec3 p = node.LocalPosition(), s = node.LocalScale();
        const engine::Quat r = node.LocalRotation();
        // Equal text stands for equal values, since `fmt` prints a float with enough digits to
        // tell it from its neighbours. Non-finite values come out as "nan" or "inf", which
        // `ExpectAllFinite` searches for.
        std::string look =
            fmt::format("{} {} {} {} {} {} {} {} {} {}", node.IsActive(), p.x, p.y, p.z, s.x, s.y, s.z, r.x, r.y, r.z);
        if (const auto* graphic = node.Get<engine::Graphic>()) {
            look += fmt::format(" colour {} {} {} {}", graphic->color.r, graphic->color.g, graphic->color.b,
                                graphic->color.a);
        }
        if (const auto* image = node.Get<engine::Image>()) {
            // The sprite's address serves as its identity, so a swap of sprites shows up as a
            // change.
            look += fmt::format(" fill {} sprite {}", image->fillAmount, static_cast<const void*>(image->sprite.get()));
        }
        if (const auto* text = node.Get<engine::Text>()) look += " text " + text->text;
        if (const auto* group = node.Get<engine::CanvasGroup>()) look += fmt::format(" alpha {}", group->alpha);
        looks[node.Path()] = look;
        for (const engine::Node* child : node.Children()) walk(*child);
    };
    walk(root);
    return looks;
}

class Timing : public WidgetFixture {
protected:
    static engine::Node& Ui() { return *engine::CurrentScene().Find("UI"); }

    /// Sets everything going that runs for a while.
    void StartAll() {
        At<CountdownClockWidget>("Clock").StartCountdown(5);
        At<CountdownTextWidget>("TextClock").StartCountdown(5);
        At<CountdownImageWidget>("Countdown").StartCountdown(true);
        At<AnimatedTextWidget>("Typewriter").StartAnimation();
        At<NoThanksButton>("NoThanks").PlayFadeIn();
        for (const char* bar : {"Bar", "Unlock"}) {
            auto& progress = At<ProgressWidget>(bar);
            // Switched on before `SetFill`, so that the fill runs over time instead of being set
            // at once.
            progress.useTimedFill = true;
            progress.SetFill(0.9f);
        }
        At<StageProgressWidget>("Stages").Initialize(3, 0);
        At<StageProgressWidget>("Stages").PlayStagePassAnimation([] {});
        auto& stars = At<StarProgressWidget>("Stars");
        stars.useStartAnimation = stars.useFillAnimation = true;
        stars.Play(3);
        At<UIParticleEffect>("Confetti").Play();
        At<JapaneseSunPop>("SunPop").PlayPop();
        At<CurrencyHudWidget>("CurrencyHud").AddCurrencyWithAnimation(50, {270, 200});
        At<CurrencyHudWidget>("CurrencyHud").AddCurrencyWithTextAnimation(7);
    }

    // Hiding and showing a hint starts its timeline again, so that changed durations apply from
    // the beginning of a run.
    void RestartHints() {
        for (const char* hint : {"Tap", "Hold", "Swipe", "Slider", "DragDrop", "Eight"}) {
            At(hint).SetActive(false);
            At(hint).SetActive(true);
        }
    }

    /// Every number that the widgets wrote is finite, and no text shows one that is not.
    void ExpectAllFinite() {
        for (const auto& [path, look] : Looks(Ui())) {
            EXPECT_THAT(look, testing::Not(testing::ContainsRegex("nan|inf"))) << path;
        }
        // The joystick's value is not part of what a node shows, so the snapshot cannot reveal a
        // NaN in it.
        EXPECT_TRUE(
            IsFinite({At<VirtualJoystickWidget>("Joystick").Value.x, At<VirtualJoystickWidget>("Joystick").Value.y}));
    }
};

TEST_F(Timing, GameTimeWidgetsStandStillWhileTheClockIsStopped) {
    StartAll();
    // Stops the clock while the animations are under way; a snapshot of widgets that have finished
    // would prove nothing.
    app.Advance(0.4f);
    const auto before = Looks(Ui());
    engine::Time().scale = 0;
    app.Advance(3);
    const auto stopped = Looks(Ui());

    std::vector<std::string> changed;
    for (const auto& [path, look] : stopped) {
        // `at` throws for a path missing from the first snapshot, so a node that appears while the
        // clock is stopped also fails the test.
        if (before.at(path) != look) changed.push_back(path);
    }
    // Only the flipbook runs on real time.
    EXPECT_THAT(changed, testing::ElementsAre(testing::HasSubstr("Flipbook")));

    engine::Time().scale = 1;
    app.Advance(0.2f);
    const auto going = Looks(Ui());
    // The names are matched as parts of paths. A closing slash limits the match to nodes below the
    // widget, while "/Typewriter" also matches the widget's own node.
    for (const char* moving : {"/Typewriter", "/Swipe/", "/Eight/", "/Countdown"}) {
        EXPECT_TRUE(std::ranges::any_of(going,
                                        [&](const auto& entry) {
                                            return entry.first.find(moving) != std::string::npos &&
                                                   stopped.at(entry.first) != entry.second;
                                        }))
            << moving << " goes on once the clock does";
    }
}

// A progress computed as elapsed time over duration would divide by zero here. The settings come
// first, then the subscriptions, then the start, so that no finish event is missed even if it is
// raised within the starting call.
TEST_F(Timing, DurationsOfZeroEndAtOnceAndGiveNoInfinities) {
    auto& hud = At<CurrencyHudWidget>("CurrencyHud");
    hud.textIncreaseDuration = hud.particleBurstDuration = 0;
    auto& images = At<CountdownImageWidget>("Countdown");
    images.numberDuration = images.finalSpriteDuration = 0;
    auto& typewriter = At<AnimatedTextWidget>("Typewriter");
    typewriter.timePerCharacter = 0;
    // A looping typewriter would start over after its end; without the loop exactly one finish is
    // expected.
    typewriter.loop = false;
    At<NoThanksButton>("NoThanks").fadeInDelay = At<NoThanksButton>("NoThanks").fadeInDuration = 0;
    auto& stages = At<StageProgressWidget>("Stages");
    stages.knobAnimationDuration = stages.fillBarAnimationDuration = 0;
    auto& stars = At<StarProgressWidget>("Stars");
    stars.startAnimItemDuration = stars.fillAnimItemDuration = 0;
    At<AccuracyMechanicWidget>("Accuracy").pinLoopDuration = 0;
    At<AccuracyMechanicWidget>("Accuracy").correctAreaWidth = 0;
    At<UIParticleEffect>("Confetti").playDuration = 0;
    At<ImageSequenceWidget>("Flipbook").framesPerSecond = 0;
    At<JapaneseSunPop>("SunPop").popDuration = 0;
    auto& joystick = At<VirtualJoystickWidget>("Joystick");
    joystick.knobMoveRadius = joystick.autoHideFadeDuration = joystick.autoHideFadeDelay = 0;
    joystick.useDynamicPositioning = true;
    At<TutorialTapWidget>("Tap").pauseTime = At<TutorialTapWidget>("Tap").animationTime = 0;
    auto& hold = At<TutorialHoldWidget>("Hold");
    hold.pauseTime = hold.tapAnimationTime = hold.holdAnimationTime = 0;
    auto& swipe = At<TutorialSwipeWidget>("Swipe");
    swipe.pauseTime = swipe.tapAnimationTime = swipe.swipeAnimationTime = 0;
    auto& slider = At<TutorialSliderWidget>("Slider");
    slider.pauseTime = slider.tapAnimationTime = slider.slideAnimationTime = 0;
    auto& dragDrop = At<TutorialDragDropWidget>("DragDrop");
    dragDrop.pauseTime = dragDrop.tapAnimationTime = dragDrop.moveAnimationTime = 0;
    At<TutorialEightWidget>("Eight").animationTime = 0;
    // The hints have been active since the scene loaded, so they are started again with the new
    // durations.
    RestartHints();

    int finished = 0;
    // The casts give the two clocks a common type for the list. They use their own counter, apart
    // from the three events gathered in `raised`.
    for (Countdown* countdown : {static_cast<Countdown*>(&At<CountdownClockWidget>("Clock")),
                                 static_cast<Countdown*>(&At<CountdownTextWidget>("TextClock"))}) {
        countdown->OnCountdownFinished.Subscribe(&listener, [&] { ++finished; });
    }
    Count(images.OnCountdownFinished);
    Count(typewriter.OnAnimationFinished);
    Count(stars.OnPlayFinished);
    StartAll();
    // Replaces the five-second countdowns that `StartAll` has just begun; those would still be
    // running when the results are checked.
    At<CountdownClockWidget>("Clock").StartCountdown(0);
    At<CountdownTextWidget>("TextClock").StartCountdown(0);
    const engine::Vec2 onTheJoystick = At<engine::UiRect>("Joystick").LocalToScreen({0, 0});
    // Press, move and release follow each other without a frame, with a knob radius of zero: a
    // real drag that has no length to be scaled by.
    app.Press(onTheJoystick + engine::Vec2(30, 0));
    app.MoveTo(onTheJoystick + engine::Vec2(60, 10));
    app.Release();
    app.Frames(3);
    // Checked after three frames, while values may still be changing, and again at the end; a bad
    // number that appears briefly could be overwritten later.
    ExpectAllFinite();
    app.Advance(3);

    EXPECT_EQ(finished, 2);
    // One event from each of the three; a widget that finished again on a later frame would raise
    // the count.
    EXPECT_EQ(raised, 3) << "the image countdown, the typewriter and the stars";
    // 50 by icons and 7 by text: the two additions overlap and neither may swallow the other.
    EXPECT_EQ(hud.CurrencyAmount(), 57);
    EXPECT_EQ(At<NoThanksButton>("NoThanks").parentCanvasGroup->alpha, 1);
    EXPECT_EQ(stages.ActiveItemIndex, 1);

    // With the clock stopped the frame's time step is zero as well, so a division of step by
    // duration becomes 0 / 0, which is NaN rather than infinity.
    engine::Time().scale = 0;
    app.Frames(3);
    ExpectAllFinite();
}

}  // namespace
}  // namespace widgets
