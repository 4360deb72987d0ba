/*
 * Runs the interactive, progress, hint and effect widgets of the loaded scene on a stepped clock
 * and checks what they show at chosen moments. The tests share one pattern: fetch a widget by its
 * path, change its public settings, send input or let time pass through `app`, then compare
 * sprites, scales, alphas or texts with worked-out values. Events are tallied in the fixture's
 * `raised`, which a test sets back to zero when it goes through several rounds. Expected values
 * depend on the elapsed total, so adding or resizing a time step shifts the checks after it.
 */
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/DrawList.h"
#include "widgets/AccuracyMechanicWidget.h"
#include "widgets/ImageSequenceWidget.h"
#include "widgets/NoThanksButton.h"
#include "widgets/ProgressWidget.h"
#include "widgets/RewardedButton.h"
#include "widgets/StageProgressWidget.h"
#include "widgets/StarProgressWidget.h"
#include "widgets/TutorialWidgets.h"
#include "widgets/UIOutline.h"
#include "widgets/UIParticleEffect.h"
#include "widgets/UpgradeButton.h"
#include "widgets/VirtualJoystickWidget.h"
#include "widgets/WidgetFixture.h"

namespace widgets {
namespace {

using Buttons = WidgetFixture;

TEST_F(Buttons, SquashWhileHeldAndSwapTheirSprites) {
    auto& toggle = At<ImageToggle>("ImageToggle");
    auto& image = At<engine::Image>("ImageToggle");
    app.Press(image.rect().ScreenRect().Center());
    app.Advance(0.5f);
    EXPECT_FLOAT_EQ(toggle.node().LocalScale().x, 0.92f);
    app.Release();
    // The sprite has changed with no frame in between, so the toggle acts on the release itself;
    // the scale needs time to return to 1.
    EXPECT_EQ(image.sprite, toggle.selectedSprite);
    app.Advance(0.5f);
    EXPECT_EQ(toggle.node().LocalScale().x, 1);

    auto& upgrade = At<UpgradeButton>("Upgrade");
    // Read before the first `SetEnabled(false)`, because disabling puts another sprite on the icon
    // and this one must come back afterwards.
    const auto coin = upgrade.currencyIconImage->sprite;
    for (const bool enabled : {false, true}) {
        upgrade.SetEnabled(enabled);
        app.Frames();
        EXPECT_EQ(upgrade.currencyIconImage->sprite, enabled ? coin : upgrade.currencyIconDisabledSprite);
        // Compares two truth values: the button must show something other than its disabled sprite
        // exactly when it is enabled.
        EXPECT_EQ(At<engine::Image>("Upgrade").sprite != At<GenericButton>("Upgrade").disabledSprite, enabled);
    }
}

TEST_F(Buttons, TheShineSweepsOnlyWhileTheOfferStands) {
    app.Advance(2.5f);
    EXPECT_NEAR(At<ShineEffect>("Rewarded").Location(), 0.25, 0.01);
    At<RewardedButton>("Rewarded").interactable = false;
    app.Frames();
    EXPECT_EQ(At<ShineEffect>("Rewarded").Location(), 0);
}

TEST_F(Buttons, NoThanksTakesAClickOnlyOnceFullyVisible) {
    auto& noThanks = At<NoThanksButton>("NoThanks");
    const engine::Vec2 place = At<engine::UiRect>("NoThanks").ScreenRect().Center();
    // Subscribed once, outside the loop; a second subscription would count each click twice.
    Count(At<engine::Button>("NoThanks").OnClick);
    for (const float duration : {1.f, 0.f}) {
        raised = 0;
        noThanks.fadeInDuration = duration;
        noThanks.PlayFadeIn();
        // The numbers fit a wait of one second before the fade. With a duration of 1 this stops at
        // 1.9 s, where alpha is 0.9; with a duration of 0 it stops at 0.9 s, still in the wait,
        // where alpha is 0. The first tap must be ignored in both rounds, and the second, 0.1 s
        // later, must count.
        app.Advance(0.9f + duration);
        EXPECT_NEAR(noThanks.parentCanvasGroup->alpha, 0.9 * duration, 0.02);
        app.Tap(place);
        app.Advance(0.1f);
        app.Tap(place);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(Buttons, TheJoystickStaysInItsCircleAndFadesAfterRelease) {
    auto& stick = At<VirtualJoystickWidget>("Joystick");
    const auto& area = At<engine::UiRect>("Joystick");
    stick.useDynamicPositioning = true;
    app.Press(area.LocalToScreen({40, 0}));
    // The drag goes straight up from the pressed point. With dynamic positioning the direction is
    // measured from that point, so `Value` is (0, 1); measured from the centre of the area it
    // would lean to the right by the 40 units. The drag of 210 is also cut to a knob offset of
    // 105.
    app.MoveTo(area.LocalToScreen({40, 210}));
    EXPECT_NEAR(glm::distance(stick.Value, {0, 1}), 0, 1e-4);
    EXPECT_NEAR(stick.knobImage->rect().AnchoredPosition().y, 105, 1e-2);
    app.Release();
    EXPECT_EQ(stick.Value, engine::Vec2(0));
    app.Advance(0.75f);
    EXPECT_NEAR(stick.contentCanvasGroup->alpha, 1 / 3., 0.03);
}

using ProgressRows = WidgetFixture;

TEST_F(ProgressRows, BarsRunToTheirTargetAndSaySoOnce) {
    for (const char* name : {"Bar", "Unlock"}) {
        raised = 0;
        auto& bar = At<ProgressWidget>(name);
        Count(bar.OnTimedFillFinished);
        bar.SetFill(0.5f);
        // One frame at 4 frames per second, a step of 0.25 s, which catches the bar on its way to
        // 50%.
        app.Frames(1, 4);
        EXPECT_EQ(bar.progressText->text, "25%");
        app.Advance(1);
        EXPECT_EQ(bar.progressText->text, "50%");
        // With `true` the bar jumps to its value without a timed run and without raising the
        // event, so `raised` stays at the 1 from the first fill.
        bar.SetFill(0.8f, true);
        app.Advance(1);
        EXPECT_EQ(bar.FillAmount(), 0.8f);
        EXPECT_EQ(raised, 1);
        // The percentage has to be rounded, not cut off: the float nearest to 0.53 lies slightly
        // below it, so multiplying by 100 and dropping the fraction could give 52. The same holds
        // for 0.59, while 0.99 lies slightly above.
        for (const int percent : {53, 59, 99}) {
            bar.SetFill(static_cast<float>(percent) / 100, true);
            EXPECT_EQ(bar.progressText->text, std::to_string(percent) + "%");
        }
    }
}

TEST_F(ProgressRows, StagesAreLaidOutAndPassedOneByOne) {
    auto& row = At<StageProgressWidget>("Stages");
    row.Initialize(5, 0);
    row.Initialize(3, 1);
    // A row of no stages is refused and leaves the previous row of three in place, which the next
    // checks rely on.
    row.Initialize(0, 0);
    EXPECT_EQ(row.node().GetAllInChildren<StageProgressWidgetKnob>().size(), 3u);
    EXPECT_EQ(row.knobSample->node().LocalPosition().x, -200);
    EXPECT_TRUE(row.knobSample->checkImage->IsRunning());
    const auto& bar = *row.ActiveItemFillBar();
    // A centred row of three that starts at -200 has its knobs at -200, 0 and 200. Stage 1 is
    // active, so its bar sits halfway between the second and third knobs, at 100.
    EXPECT_EQ(bar.node().LocalPosition().x, 100);

    row.PlayStagePassAnimation([&] { ++raised; });
    // Refused because the first pass is still running. Its callback would add 10, so the final
    // count of 2 shows that it never ran.
    row.PlayStagePassAnimation([&] { raised += 10; });
    EXPECT_EQ(app.log.Errors().size(), 2u);
    app.Advance(0.55f);
    EXPECT_NEAR(bar.fillImage->fillAmount, 0.5, 0.05);
    app.Advance(0.3f);
    EXPECT_EQ(row.ActiveItemIndex, 2);
    // The last stage has no successor: the index stays at 2, yet the callback still runs.
    row.PlayStagePassAnimation([&] { ++raised; });
    app.Advance(0.35f);
    EXPECT_EQ(row.ActiveItemIndex, 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(ProgressRows, StarsFlyInThenFillInTurn) {
    auto& stars = At<StarProgressWidget>("Stars");
    Count(stars.OnPlayFinished);
    stars.Play(2);
    // At 1.7 s the first star is full but the second fill is not yet reported as done; at 2.2 s
    // the event has come. The third star has flown in as well, but stays empty because two were
    // asked for.
    app.Advance(1.7f);
    EXPECT_EQ(stars.starItems[0].fillImage->fillAmount, 1);
    EXPECT_EQ(raised, 0);
    app.Advance(0.5f);
    EXPECT_EQ(stars.starItems[2].fillImage->fillAmount, 0);
    EXPECT_EQ(stars.starItems[2].Group().alpha, 1);
    EXPECT_EQ(raised, 1);

    stars.useStartAnimation = false;
    stars.Play(0);
    // Zero stars and no start animation leave nothing to play, so the event is raised inside
    // `Play`, before any frame.
    EXPECT_EQ(raised, 2);
}

TEST_F(ProgressRows, AccuracyFallsFromTheCentreOfTheTarget) {
    auto& bar = At<AccuracyMechanicWidget>("Accuracy");
    float score = -1;
    bar.OnUserClicked.Subscribe(&listener, [&](float value) { score = value; });
    engine::Time().scale = 0;  // holds the pin at the middle
    // The pin rests at 0.5 and the values fit an area reaching 0.125 to either side of its centre.
    // An offset of 0.0625 then gives 0.5, and 0.125 gives 0. With half of the area solid, an
    // offset of 0.05 is inside the solid 0.0625 and scores 1. A fully solid area still scores 0 at
    // its very edge.
    for (const auto& [position, solid, expected] :
         {std::tuple(0.5f, 0.f, 1.f), {0.5625f, 0, 0.5f}, {0.625f, 0, 0}, {0.55f, 0.5f, 1}, {0.625f, 1, 0}}) {
        bar.correctAreaPosition = position;
        bar.correctAreaSolidifyFactor = solid;
        app.Tap({5, 5});
        EXPECT_FLOAT_EQ(score, expected) << position;
    }
    bar.pinLoopDuration = bar.correctAreaWidth = 0;
    app.Tap({5, 5});
    // One check covers both values, since a NaN or an infinity in either makes the sum non-finite.
    EXPECT_TRUE(std::isfinite(score + bar.pinImage->node().LocalPosition().x));
}

using Hints = WidgetFixture;

TEST_F(Hints, FollowTheirTimelinesFromTheMomentTheyAreShown) {
    struct Moment {
        const char* hint;
        float seconds, handScale, ringAlpha;
        engine::Vec2 hand;
    };
    const Moment moments[] = {
        {"Tap", 1.75f, 0.8f, 1, {0, 0}},
        {"Tap", 3.75f, 0.8f, 1, {0, 0}},
        {"Hold", 3, 0.8f, 1, {0, 0}},
        {"Hold", 3.625f, 0.95f, 0, {0, 0}},
        {"Swipe", 1.125f, 0.8f, 0.75f, {300, 0}},
        {"Swipe", 1.625f, 1, 0, {0, 0}},
        {"Slider", 1.7f, 0.8f, 1, {-200, 0}},
        {"Slider", 2.6f, 0.8f, 1, {200, 0}},
        {"DragDrop", 2.4f, 1, 0, {0, 300}},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(fmt::format("{} at {}", moment.hint, moment.seconds));
        auto& hint = At<TutorialWidget>(moment.hint);
        // Hiding and showing restarts the timeline; without it a hint would carry on from the time
        // spent on earlier moments.
        hint.node().SetActive(false);
        hint.node().SetActive(true);
        // Twenty equal frames that add up to the wanted time: for 1.75 s each lasts about 0.0875
        // s. The extra 0.0001 s puts the last frame just past the moment instead of on either side
        // of it through rounding.
        app.Frames(20, 20 / (moment.seconds + 1e-4f));
        EXPECT_NEAR(hint.handImage->node().LocalScale().x, moment.handScale, 0.01);
        EXPECT_NEAR(hint.tapImage->color.a, moment.ringAlpha, 0.01);
        EXPECT_NEAR(glm::distance(hint.tapImage->rect().AnchoredPosition(), moment.hand), 0, 1);
    }
}

TEST_F(Hints, TheEightIsWidestAtAQuarterAndSurvivesATimeOfZero) {
    auto& eight = At<TutorialEightWidget>("Eight");
    app.Frames(2, 4);
    EXPECT_NEAR(glm::distance(eight.handImage->rect().AnchoredPosition(), {eight.shapeSize.x, 0}), 0, 0.01);
    eight.animationTime = 0;
    app.Frames();
    EXPECT_TRUE(std::isfinite(eight.handImage->node().LocalPosition().x));
}

class DebugHints : public WidgetFixture {
protected:
    // The flag reaches the `TestApp` through the fixture's constructor, so it is set before the
    // scene loads.
    DebugHints() : WidgetFixture(/*debug=*/true) {}
};

TEST_F(DebugHints, DrawTheirPathsAsDebugLines) {
    auto& camera = app.Spawn(R"({"name":"Camera","components":{"Camera":{}}})").GetOrAdd<engine::Camera>();
    // Counts lines as groups of four vertices. The list is new on each call, so earlier frames add
    // nothing to the count.
    const auto linesDrawn = [&] {
        engine::DrawList list;
        engine::EmitDebugLines(list, camera);
        return list.vertices.size() / 4;
    };
    app.Frames();
    EXPECT_EQ(linesDrawn(), 1u + 1 + 32) << "the swipe, the slide and the eight";
    At("Eight").SetActive(false);
    At("Swipe").SetActive(false);
    // The frame is needed for the lines of the two hidden hints to drop out, which leaves the
    // slider's single line.
    app.Frames();
    EXPECT_EQ(linesDrawn(), 1u);
}

using ImageEffects = WidgetFixture;

TEST_F(ImageEffects, ConfettiWaitsThenEmitsForItsDuration) {
    auto& effect = At<UIParticleEffect>("Confetti");
    const auto& system = At<engine::ParticleSystem>("Confetti/Pieces");
    effect.playDelay = 0.5f;
    effect.Play();
    app.Advance(0.45f);
    EXPECT_FALSE(system.IsPlaying());
    // Now 3.15 s after `Play`, or 2.65 s after the delay ended, and pieces are in the air; 0.7 s
    // later the system must have stopped.
    app.Advance(2.7f);
    EXPECT_GT(system.ParticleCount(), 0);
    app.Advance(0.7f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ImageEffects, TheFlipbookLoopsWhileGameTimeStands) {
    engine::Time().scale = 0;
    app.Advance(1.05f);
    EXPECT_EQ(At<engine::Image>("Flipbook").sprite, At<ImageSequenceWidget>("Flipbook").spriteSet[2]);
}

TEST_F(ImageEffects, TheOutlinePutsFourBlackCopiesBehind) {
    auto& outline = At<UIOutline>("Outlined");
    // The 800 exceeds what the outline accepts: the expected offsets below stop at 600, while -2
    // passes unchanged.
    outline.SetEffectDistance({800, -2});
    engine::DrawList list;
    // A quad of no size at the origin, so that a vertex position after `Modify` is simply the
    // offset of its copy.
    list.AddQuad({}, {}, 0x80404040);
    outline.Modify(list);
    ASSERT_EQ(list.indices.size(), 30u);
    const engine::Vec2 offsets[] = {{600, -2}, {600, 2}, {-600, -2}, {-600, 2}, {0, 0}};
    for (int i = 0; i < 30; ++i) {
        const auto& vertex = list.vertices[list.indices[i]];
        // Six indices make one quad, so `i / 6` picks the copy. The original comes last, at
        // indices 24 to 29, and is therefore drawn over the black copies. Those keep the top byte,
        // 0x80, of the original colour.
        EXPECT_EQ(engine::Vec2(vertex.position), offsets[i / 6]);
        EXPECT_EQ(vertex.color, i < 24 ? 0x80000000 : 0x80404040);
    }
}

}  // namespace
}  // namespace widgets
