/*
 * Draws the scene offscreen with its widgets in mid-animation, then checks that each one adds
 * visible detail to the picture. It captures the whole scene once, hides one widget at a time and
 * counts the colours that vanish with it. The clock must not move between captures, or differences
 * from other widgets would be counted too.
 */
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "engine/platform/Host.h"
#include "widgets/Countdown.h"
#include "widgets/CountdownImageWidget.h"
#include "widgets/CountdownRealClockWidget.h"
#include "widgets/EmojiFeedbackWidget.h"
#include "widgets/NoThanksButton.h"
#include "widgets/ProgressWidget.h"
#include "widgets/RewardedButton.h"
#include "widgets/StageProgressWidget.h"
#include "widgets/StarProgressWidget.h"
#include "widgets/UIParticleEffect.h"
#include "widgets/WidgetFixture.h"

namespace widgets {
namespace {

using Gallery = WidgetFixture;

/// How many colours the first picture has where it differs from the second.
std::size_t ColorsOnlyIn(const engine::Picture& with, const engine::Picture& without) {
    // Both pictures must have the same size, since one index runs through both. A plain
    // one-coloured box adds a single colour however many pixels it covers.
    std::set<std::uint32_t> colors;
    for (std::size_t i = 0; i < with.pixels.size(); ++i) {
        if (with.pixels[i] != without.pixels[i]) colors.insert(with.pixels[i]);
    }
    return colors.size();
}

// Leaves its screenshot in the temporary folder, as widgets.png.
TEST_F(Gallery, EveryWidgetDrawsMoreThanABlankBox) {
    engine::Host host(engine::Host::Mode::Offscreen);
    At<Countdown>("Clock").StartCountdown(8);
    At<Countdown>("TextClock").StartCountdown(127);
    const std::chrono::minutes left(95);
    // 95 minutes left out of 285, so the clock is drawn a third full.
    At<CountdownRealClockWidget>("RealClock").StartCountdown(engine::Time().wallClock() + left, left * 3);
    At<CountdownImageWidget>("Countdown").StartCountdown(true);
    At<ShineEffect>("Rewarded").SetLocation(0.7f);
    At<NoThanksButton>("NoThanks").PlayFadeIn();
    At<ProgressWidget>("Bar").SetFill(0.7f);
    At<ProgressWidget>("Unlock").SetFill(0.6f);
    At<StageProgressWidget>("Stages").Initialize(4, 2);
    At<StarProgressWidget>("Stars").Play(2);
    At<UIParticleEffect>("Confetti").Play();
    app.Advance(1.3f);
    // Started later than the others, so that it is 0.5 s into its run at the capture while they
    // are 1.8 s into theirs.
    At<EmojiFeedbackWidget>("Emoji").PlayPositiveFeedback();
    app.Advance(0.5f);

    const engine::Picture whole = host.Capture();
    whole.SavePng(std::filesystem::path(testing::TempDir()) / "widgets.png");
    // The loop takes the children of the node that holds "Back" and leaves out the first one.
    for (engine::Node* widget : At("Back").Parent()->Children() | std::views::drop(1)) {
        // The group's alpha hides the widget with everything below it and, unlike deactivating the
        // node, does not stop or restart its animation. Widgets without a group are given one.
        float& alpha = widget->GetOrAdd<engine::CanvasGroup>().alpha;
        const float shown = std::exchange(alpha, 0);
        EXPECT_GT(ColorsOnlyIn(whole, host.Capture()), 10u) << widget->name;
        // Put back before the next round, so that each capture lacks exactly one widget.
        alpha = shown;
    }
    EXPECT_THAT(app.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace widgets
