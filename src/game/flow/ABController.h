#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game {

/// The player's A/B cohort, and the tuning values of a run.
class ABController : public engine::Component {
public:
    enum class ABState { control };
    enum class ABPlatform { None, IOS, Android, Both };

    static inline engine::Ref<ABController> instance;

    float currentMoveSpeed = 8.2f;        // units a second
    float currentTurnSensitivity = 2.2f;  // road widths for a drag across the screen
    float currentTurnLerpSpeed = 10;      // a second
    float defaultCollectableSize = 1;
    float defaultComboTime = 0.85f;        // seconds
    std::vector<float> defaultThresholds;  // live counts at which the character level changes
    int defaultStartPercent = 0;           // of the starting band
    float defaultAdditionalThreshold = 0;  // width of the top band
    bool useCombo = false;
    ABPlatform abPlatform = ABPlatform::None;
    ABState currentABState = ABState::control;

    static void Describe(engine::Fields<ABController>& f);

    void InitABData();
    bool UseAB() const { return abPlatform == ABPlatform::Android || abPlatform == ABPlatform::Both; }
    ABState GetABData() const;

    float GetMoveSpeed() const { return currentMoveSpeed; }
    float GetTurnSensitivity() const { return currentTurnSensitivity; }
    float GetTurnLerpSpeed() const { return currentTurnLerpSpeed; }
    float GetComboTime() const { return defaultComboTime; }
    const std::vector<float>& GetThreshold() const { return defaultThresholds; }
    int GetStartingPercent() const { return defaultStartPercent; }
    float GetAdditionalThreshold() const { return defaultAdditionalThreshold; }
    bool GetComboUsageStatus() const { return useCombo; }
    bool IsFollowerActive() const { return false; }
    /// Where a cohort would get values of its own; only the control cohort exists.
    void SetData() {}
};

}  // namespace game
