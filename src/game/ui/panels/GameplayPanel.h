#pragma once

#include "game/ui/panels/UIPanel.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace widgets {
class CurrencyHudWidget;
}

namespace game {

class TiktokLiveController;

/// The HUD of a run, dressed as a live stream. Its viewer counter shows the live count times a multiplier that grows
/// with every won level.
class GameplayPanel : public UIPanel {
public:
    engine::Ref<TiktokLiveController> tiktokLiveController;
    engine::Ref<widgets::CurrencyHudWidget> currencyHudWidget, liveHudWidget, particleHudWidget;
    engine::Ref<engine::Node> particleContainer;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Node> tapToFlyTutorial, minusAnimOnLive, plusAnimOnLive, recordLight, chooseDoorInfo;
    engine::Ref<engine::Camera> main;
    int levelInitialMultiplierForUILive = 1;
    float minTimeToHold = 1;  // seconds of holding that dismiss the flight hint
    int maxTutorialShownCount = 3;
    bool isLevelUp = false;  // the next hide raises the multiplier

    static void Describe(engine::Fields<GameplayPanel>& f);

    void OnStart() override;
    void OnUpdate() override;

    void StartLive(bool isSuccess);
    void StopLive();
    void UpdateLevel(int levelCount);
    void EnteredChooseDoor();
    void GameplayFinished(bool isSuccess) { isLevelUp = isSuccess; }

    void AddCurrency(int count, engine::Vec3 worldPos, int particleCount);
    void SetCurrency(float amount);

    void AddLive(float count);
    void SetLive(float count);
    void ChangeLiveWhileDoor(int targetValueDiff, float animTime);
    void ClearLive();
    /// Where the viewer counter came to rest after the last live update.
    int LiveCountOnLevel() const { return _liveCountOnLevel; }

    /// The flight has begun, and will reach the height `topY`.
    void FollowPlayer(engine::Node& player, float topY);
    /// The rug has begun to roll.
    void ClearFollower(engine::Node& player, engine::Node& rulo);

private:
    void OnShowPanel() override;
    void OnHidePanel() override;
    void LoadMultiplier();
    void GetCurrency(engine::Vec2 emojiPosition);
    void SetTutorialActive(bool active);

    engine::Routine LostLiveOnDoor(int targetLiveDiff, float animTime);
    engine::Routine LostLiveOnFinish(float topY, engine::Ref<engine::Node> target);
    engine::Routine ClearLiveOnFinish(engine::Ref<engine::Node> target);
    engine::Routine BurstRuloParticle(engine::Ref<engine::Node> rulo);
    void StopDoorCount();
    void PulseCounterText(float from, float to);
    void ShowCounterAt(float viewers, engine::Vec3 worldPos);
    void HideCounter();
    engine::Vec3 WorldToUISpace(engine::Vec3 worldPos) const;

    engine::Vec3 _defaultHudPosition{0};
    engine::Tween _textTween, _hudTween;
    engine::Task _doorCount, _finishCount;
    int _liveCountOnLevel = 0;
    bool _isTutorialActive = false;
    double _currentTimeToHold = 0;  // game time at which the hold began
    int _tutorialShownCount = 0;
    bool _isGoodDoor = false;
};

}  // namespace game
