/*
 * Supplies the default banner height, the tablet test it rests on, and the flags that mark a
 * rewarded show as running.
 */
#include "MarketingSDK/Core/Ads/AdPlatformBase.h"

#include "engine/platform/Device.h"

namespace marketing {

float AdPlatformBase::GetBannerHeight() const {
    constexpr float kBaselineDpi = 160;
    const float height = IsTablet() ? 90 : 50;
    // At 320 dpi a phone's 50 becomes 50 * 320 / 160 = 100 pixels, plus the safe area's offset.
    return height * engine::Screen().dpi / kBaselineDpi + engine::Screen().SafeArea().y;
}

void AdPlatformBase::RewardedShowStarted() {
    IsRewardedActive = true;
    IsRewardEarned = false;
}

void AdPlatformBase::RewardedShowFinished(Text adUnit, bool success, bool rewardEarned) {
    IsRewardedActive = false;
    IsRewardEarned = false;
    // Both flags are already cleared here, so handlers must read the outcome from the arguments.
    OnRewardedClosed(adUnit, success, rewardEarned);
}

bool AdPlatformBase::IsTablet() {
    constexpr float kSmallestTabletInches = 6.5f;
    const engine::ScreenFacts& screen = engine::Screen();
    return engine::Device().IsMobile() && std::max(screen.size.x, screen.size.y) >= 800 &&
           glm::length(screen.size) >= kSmallestTabletInches * screen.dpi;
}

}  // namespace marketing
