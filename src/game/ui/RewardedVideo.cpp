/*
 * Forwards a video request to the ad service and guards the callback with a reference to the
 * owner, so a late result is dropped.
 */
#include "game/ui/RewardedVideo.h"

#include "MarketingSDK/Core/MarketingSDK.h"

namespace game {

void ShowRewarded(const engine::Object* owner, const std::string& placement, const std::string& source,
                  std::function<void(bool)> done) {
    const auto report = [alive = engine::Ref(owner), done = std::move(done)](bool isRewarded) {
        if (alive) done(isRewarded);
    };
    marketing::MarketingSDK::Ads().ShowRewarded(report, placement, source);
}

}  // namespace game
