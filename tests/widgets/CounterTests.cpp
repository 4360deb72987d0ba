/*
 * Checks the currency counter and the countdown family, where amounts and times must come out
 * exact however the frames fall. The currency tests launch icons that each carry a share of the
 * amount, step the clock and compare the text or the shares still in flight. The countdown tests
 * step through known fractions of a second, or replace the wall clock, and read the text, fill and
 * sprite at points worked out beforehand. Finish events are counted as well, since a further frame
 * after the end must not raise them again.
 */
#include <gmock/gmock.h>

#include "widgets/AnimatedTextWidget.h"
#include "widgets/CountdownClockWidget.h"
#include "widgets/CountdownImageWidget.h"
#include "widgets/CountdownRealClockWidget.h"
#include "widgets/CountdownTextWidget.h"
#include "widgets/CurrencyHudWidget.h"
#include "widgets/WidgetFixture.h"

namespace widgets {
namespace {

class CurrencyHud : public WidgetFixture {
protected:
    // Lists the shares of the active icons in the order of the hud's own collection. Icons that
    // have landed remain in that collection but are inactive, so an empty result means that
    // nothing is under way.
    std::vector<int> SharesInFlight() const {
        std::vector<int> shares;
        for (const CurrencyHudParticle& icon : hud.Particles()) {
            if (icon.IsActive()) shares.push_back(icon.CarriedCurrency);
        }
        return shares;
    }

    // The base class is constructed first and loads the scene, so the lookup already finds the
    // widget here.
    CurrencyHudWidget& hud = At<CurrencyHudWidget>("CurrencyHud");
};

TEST_F(CurrencyHud, SplitsAnAmountAmongItsIcons) {
    hud.AddCurrencyWithAnimation(50, {270, 200});
    // 50 over 20 icons is 2 each with 10 left over, so ten icons carry 3 and ten carry 2. The
    // check does not depend on which icons get the extra unit.
    EXPECT_THAT(SharesInFlight(), testing::AllOf(testing::Contains(3).Times(10), testing::Contains(2).Times(10)));

    hud.maxParticleCurrencyAmount = 100;
    // Each case gives an amount, an exact icon count, where 0 leaves the choice to the hud, and
    // the expected shares. Zero and negative amounts still send one icon carrying the whole
    // amount, so -7 is not split.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {10, 0, {5, 5}}, {300, 0, std::vector(20, 15)}, {8, 4, {2, 2, 2, 2}}, {0, 0, {0}}, {-7, 0, {-7}}};
    for (const auto& [amount, exactCount, shares] : cases) {
        // Also clears the icons of the previous case; otherwise their shares would appear in the
        // next comparison.
        hud.SetCurrencyAmount(0);
        hud.AddCurrencyWithAnimation(amount, {270, 200}, 1, exactCount);
        EXPECT_EQ(SharesInFlight(), shares) << amount;
    }
}

TEST_F(CurrencyHud, DeliversEverythingAtAnyFrameRate) {
    const engine::Vec2 onTheIcon = At<engine::UiRect>("CurrencyHud/Particles").LocalToScreen({0, 0});
    for (const float fps : {3.f, 15.f, 60.f, 240.f}) {
        hud.SetCurrencyAmount(100);
        // 33554433 is 2^25 + 1, which a float cannot hold: it would become 33554432. The expected
        // end is 100 + 33554433 - 33 = 33554500, so one lost unit shows in the text.
        hud.AddCurrencyWithAnimation(33554433, {500, 20});
        // Only the second batch starts without burst speed; the old value is put back before the
        // next round launches its first batch.
        const float burstSpeed = std::exchange(hud.particleBurstStartSpeed, 0);
        hud.AddCurrencyWithAnimation(-33, onTheIcon);
        hud.particleBurstStartSpeed = burstSpeed;
        EXPECT_TRUE(app.AdvanceUntil([&] { return hud.currencyAmountText->text == "33554500"; }, 30, fps)) << fps;
        EXPECT_THAT(SharesInFlight(), testing::IsEmpty());
    }
    // Four rates with two batches each leave just 40 icons, so landed icons are used again instead
    // of new ones being added each round.
    EXPECT_EQ(hud.Particles().size(), 40u);
}

TEST_F(CurrencyHud, ComesToRestOnItsTarget) {
    Count(hud.OnCurrencyAddAnimationFinished);
    for (const float duration : {0.f, 0.5f, 2.f}) {
        hud.textIncreaseDuration = duration;
        for (const int step : {-1, 1, 500}) {
            raised = 0;
            // Above 2^23 = 8,388,608 neighbouring floats are 1 apart, so at 9,000,000 a step of 1
            // has no in-between values in float arithmetic. The end value must still be exact in
            // both directions.
            hud.SetCurrencyAmount(9'000'000);
            hud.AddCurrencyWithTextAnimation(step);
            app.Advance(duration + 0.1f);
            EXPECT_EQ(hud.CurrencyAmount(), 9'000'000 + step) << duration;
            EXPECT_GT(raised, 0);
        }
    }
}

TEST_F(CurrencyHud, EachPopEndsWithTheIconAtItsOwnSizeAtAnyFrameRate) {
    const engine::Node& icon = *hud.poppedTransform;
    // An exact comparison: a pop that ends a little off its size would pass the error on to the
    // next one, and twenty in a row would add it up.
    const auto atRest = [&] { return icon.LocalScale() == engine::Vec3(1); };
    for (const float fps : {30.f, 60.f, 144.f}) {
        // Coins one at a time: each pop starts at its peak and shrinks back.
        for (int coin = 0; coin < 20; ++coin) {
            hud.AddCurrencyWithTextAnimation(1);
            app.Frames(1, fps);
            EXPECT_FLOAT_EQ(icon.LocalScale().x, hud.iconPopScale) << fps;
            app.Advance(0.3f, fps);
            if (!atRest()) {
                ADD_FAILURE() << "scale " << icon.LocalScale().x << " at " << fps << " fps after coin " << coin;
                break;
            }
        }
        // A burst whose coins land one after another, each starting the pop again.
        hud.AddCurrencyWithAnimation(50, {270, 200});
        // Stops the test if the icons have not landed within ten seconds, because the rest check
        // below means nothing while coins still arrive.
        ASSERT_TRUE(app.AdvanceUntil([&] { return SharesInFlight().empty(); }, 10, fps)) << fps;
        app.Advance(0.3f, fps);
        EXPECT_TRUE(atRest()) << "scale " << icon.LocalScale().x << " at " << fps << " fps after a burst";
    }
}

TEST_F(CurrencyHud, IconsWaitForGameTimeAndLandAtOnceWhenItIsHidden) {
    hud.AddCurrencyWithAnimation(50, {270, 200});
    engine::Time().scale = 0;
    app.Advance(3);
    EXPECT_EQ(SharesInFlight().size(), 20u);
    // Hiding the hud pays out the shares in flight at once: the text reads 50 before another frame
    // and with game time still stopped.
    hud.node().SetActive(false);
    EXPECT_EQ(hud.currencyAmountText->text, "50");
    EXPECT_THAT(SharesInFlight(), testing::IsEmpty());
}

TEST_F(CurrencyHud, StartsFromItsCentreWhenThePointCannotBeMapped) {
    // A scale of zero has no inverse, so a screen point cannot be turned into a local one. The
    // icons must then start at the local origin, with one log entry.
    hud.node().SetLocalScale(0);
    hud.AddCurrencyWithAnimation(5, {270, 200});
    EXPECT_EQ(app.log.Count("ScreenPointToLocalPointInRectangle failed"), 1);
    EXPECT_EQ(hud.Particles()[0].Image->rect().AnchoredPosition(), engine::Vec2(0));
}

using Countdowns = WidgetFixture;

TEST_F(Countdowns, ClockCountsPulsesAndFinishesOnce) {
    auto& clock = At<CountdownClockWidget>("Clock");
    clock.timerFormat = CountdownClockWidget::TimerFormat::SecondTwoDigit;
    Count(clock.OnCountdownFinished);
    clock.StartCountdown(10);
    app.Frames(4, 4);
    engine::Time().scale = 0;
    // Ten seconds of frames that must not count: with the time scale at 0 the clock stays at 9 of
    // 10 seconds, hence "09" and a fill of 0.9.
    app.Frames(40, 4);
    engine::Time().scale = 1;
    EXPECT_EQ(clock.timerText->text, "09");
    EXPECT_FLOAT_EQ(clock.fillImage->fillAmount, 0.9f);
    // 26 quarter-second frames leave 2.5 s, where the warning colour is at its strongest. Two more
    // leave 2.0 s, where the text is white again, so the pulse peaks between whole seconds.
    app.Frames(26, 4);
    EXPECT_NEAR(clock.timerText->color.g, clock.warningColor.g, 1e-4);
    app.Frames(2, 4);
    EXPECT_EQ(clock.timerText->color, engine::kWhite);
    app.Frames(8, 4);
    EXPECT_EQ(clock.timerText->text, "00");
    // One second beyond the end, to show that the event is not raised again.
    app.Frames(4, 4);
    EXPECT_EQ(raised, 1);

    // A countdown of no length must give a fill of 0 instead of dividing 0 by 0, and still finish
    // once.
    clock.StartCountdown(0);
    app.Frames();
    EXPECT_EQ(clock.fillImage->fillAmount, 0);
    EXPECT_EQ(raised, 2);
}

TEST_F(Countdowns, TextRoundsUpInEachFormat) {
    using enum CountdownTextWidget::TimerFormat;
    auto& countdown = At<CountdownTextWidget>("TextClock");
    for (const auto& [format, seconds, text] : {std::tuple(SecondMinDigit, 125.f, "125"),
                                                {SecondThreeDigit, 5, "005"},
                                                {MinuteMinDigitSecondTwoDigit, 125, "2:05"},
                                                {MinuteTwoDigitSecondTwoDigit, 59.2f, "01:00"}}) {
        countdown.timerFormat = format;
        countdown.StartCountdown(seconds);
        app.Frames();
        EXPECT_EQ(At<engine::Text>("TextClock").text, text);
    }
}

TEST_F(Countdowns, RealClockFollowsTheWallClockAndLeavesOutDays) {
    std::chrono::system_clock::time_point now;
    engine::Time().wallClock = [&] { return now; };
    auto& clock = At<CountdownRealClockWidget>("RealClock");
    Count(clock.OnCountdownFinished);
    // 26 hours and 5 minutes: the text leaves out the full day and shows "02:05". The fill still
    // uses the whole span, so half of `left * 2` gives 0.5.
    const std::chrono::minutes left(26 * 60 + 5);
    clock.StartCountdown(now + left, left * 2);
    app.Frames();
    EXPECT_EQ(clock.timerText->text, "02:05");
    EXPECT_FLOAT_EQ(clock.fillImage->fillAmount, 0.5f);
    // One second past the end, where the time left is negative; the text must stay at "00:00".
    now += left + std::chrono::seconds(1);
    app.Frames(2);
    EXPECT_EQ(clock.timerText->text, "00:00");
    EXPECT_EQ(raised, 1);
}

TEST_F(Countdowns, ImagesFinishAtTheFinalSpriteOrAfterIt) {
    auto& countdown = At<CountdownImageWidget>("Countdown");
    Count(countdown.OnCountdownFinished);
    for (const bool wait : {false, true}) {
        raised = 0;
        // Holds in the second round as well, so the widget has hidden itself again after
        // finishing.
        EXPECT_FALSE(countdown.node().IsActive());
        countdown.StartCountdown(wait);
        app.Advance(2.2f);
        EXPECT_EQ(At<engine::Image>("Countdown").sprite, countdown.numberSprites[0]);
        EXPECT_EQ(raised, 0);
        app.Advance(0.1f);
        // Without `wait` the event comes as the final sprite takes over, between 2.2 s and 2.3 s;
        // with it, the event comes once that sprite's time is up, by 3.05 s.
        EXPECT_EQ(raised, wait ? 0 : 1);
        app.Advance(0.75f);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(Countdowns, TypewriterRevealsWholeCharactersAndLoops) {
    auto& node = app.Spawn(R"({"components": {"Text": {"text": "Hé"}, "AnimatedTextWidget": {}}})");
    Count(node.Get<AnimatedTextWidget>()->OnAnimationFinished);
    // Moves the checks half a step away from the changes, which come every 0.1 s, so rounding
    // cannot decide which text is seen.
    app.Advance(0.05f);
    // "é" takes two bytes in UTF-8, so revealing byte by byte would show a broken character. The
    // last entry is empty because the animation has started over.
    for (const char* text : {"", "H", "Hé", ""}) {
        EXPECT_EQ(node.Get<engine::Text>()->text, text);
        app.Advance(0.1f);
    }
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace widgets
