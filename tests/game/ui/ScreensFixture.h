#pragma once

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Dummy/DummyAdPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Control.h"
#include "game/GameFixture.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/panels/UIManager.h"
#include "playtest/Finger.h"

namespace test {

/// How the rewarded video that is up ends.
enum class Advert { Earned, ClosedEarly, Failed };

inline void PrintTo(Advert advert, std::ostream* out) {
    *out << (advert == Advert::Earned ? "earned" : advert == Advert::ClosedEarly ? "closed early" : "failed");
}

/// Holds each rewarded video until the test ends it.
class HeldAdPlatform : public marketing::DummyAdPlatform {
public:
    static constexpr const char* kTypeName = "Test.HeldAdPlatform";
    static inline HeldAdPlatform* current = nullptr;

    HeldAdPlatform(engine::Object& monoHandler, marketing::Settings& settings)
        : DummyAdPlatform(monoHandler, settings) {
        current = this;
    }
    ~HeldAdPlatform() override { current = nullptr; }

    bool isShowing = false;

    void ShowRewarded() override {
        OnRewardedShowed(RewardedAdUnitID);
        isShowing = true;
    }
    void End(Advert outcome) {
        isShowing = false;
        RewardedShowFinished(RewardedAdUnitID, outcome != Advert::Failed, outcome == Advert::Earned);
    }
};

/// The shipped game at its menu, reached through its screens as a player would, with rewarded videos that a test ends.
class ScreensFixture : public GameFixture {
protected:
    // These stand in for the base fixture's, so that each start of the app shows the held adverts.
    void Boot() {
        marketing::RegisterPlatform<HeldAdPlatform>(HeldAdPlatform::kTypeName);
        marketing::MarketingSDK::Settings()->AdPlatformTypeName = HeldAdPlatform::kTypeName;
        GameFixture::Boot();
    }
    void Reboot() {
        app.Restart();
        Boot();
    }

    game::UIManager& Ui() const { return Find<game::UIManager>(); }

    /// The stored total, which is what a restart brings back.
    static int StoredGold() { return static_cast<int>(engine::Prefs().GetFloat("GoldCount")); }
    static void SetStoredGold(int gold) { engine::Prefs().SetFloat("GoldCount", static_cast<float>(gold)); }

    /// Taps the control where a finger would, and fails when it cannot be reached.
    bool Press(const engine::Control* control) {
        const std::optional<engine::Vec2> point = playtest::TapPoint(control);
        EXPECT_TRUE(point) << "the control cannot be tapped";
        if (!point) return false;
        app.Tap(*point);
        return true;
    }
    static bool CanPress(const engine::Control* control) { return playtest::TapPoint(control).has_value(); }

    /// Goes from the menu to the home, and gives its first item that is unlocked, or locked; null when there is none.
    game::HomeItem* GoHomeToItem(bool unlocked) {
        Game().GoHome();
        app.Advance(1);
        for (const engine::Ref<game::HomeItem>& item : Game().homeManager->homeItems)
            if (item->IsUnlocked() == unlocked) return item.Get();
        return nullptr;
    }

    /// Waits until the control can be tapped.
    bool AwaitTappable(const engine::Control* control, float limitSeconds = 10) {
        return app.AdvanceUntil([&] { return CanPress(control); }, limitSeconds);
    }

    /// Ends the rewarded video that was asked for; false when none was.
    bool EndAdvert(Advert outcome) {
        HeldAdPlatform* ads = HeldAdPlatform::current;
        if (!ads || !ads->isShowing) return false;
        ads->End(outcome);
        app.Frames(1);
        return true;
    }
};

}  // namespace test
