#include "MarketingSDK/Core/Managers.h"

#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Dummy/DummyAdPlatform.h"
#include "MarketingSDK/Dummy/DummyPlatforms.h"

namespace marketing {

namespace {

/// Unlike the dummy, it gives no reward away.
class IdleAdPlatform : public DummyAdPlatform {
public:
    using DummyAdPlatform::DummyAdPlatform;

    bool IsInterstitialAvailable() const override { return false; }
    bool IsRewardedAvailable() const override { return false; }
    void ShowRewarded() override { OnRewardedMissedOpportunity(RewardedAdUnitID); }
};

Settings IdleSettings() {
    Settings settings;
    settings.AdPlatformTypeName = "Idle";
    // Registered before the managers are made, since they create their platforms by type name.
    RegisterPlatform<IdleAdPlatform>(settings.AdPlatformTypeName);
    RegisterDummyPlatforms();
    return settings;
}

struct IdleSdk : engine::Object {
    // Must stay above managers, which is built from it and keeps a reference.
    Settings settings = IdleSettings();
    Managers managers{*this, settings};
};

}  // namespace

Managers& Managers::Idle() { return engine::Shared<IdleSdk>().managers; }

}  // namespace marketing
