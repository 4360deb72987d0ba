#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/common/CharacterType.h"
#include "game/common/SerializedDictionary.h"

namespace game {

/// The root of each character's set; its children are the looks of level 0, 1, ...
using CharacterSetDictionary = SerializedDictionary<CharacterType, engine::Ref<engine::Node>>;

/// The live count, the thresholds that divide it into character levels, and the look shown for each.
class VisualController : public engine::Component {
public:
    CharacterSetDictionary characterSets;
    CharacterType defaultCharacterSet = CharacterType::Basic;
    int startingIndex = 0;

    std::vector<engine::Ref<engine::Node>> visiualParts;
    std::vector<float> levelChangeThreshold;
    float levelVirtualAdditionalThreshold = 0;  // width of the band above the last threshold
    float _currentLiveCount = 0;
    int _currentActiveGirlIndex = 0;

    engine::Event<bool> OnCharacterChanged;  // true: a level up
    engine::Event<> OnPlayerReachedMinFailLive;

    static void Describe(engine::Fields<VisualController>& f);

    /// Scales each gap between the base thresholds by the multiplier of the band below it, and starts the set.
    void SetThresholdMultiplier(std::span<const float> multiplier);
    void StartVisualSet();
    void ChangeCharacterSet(CharacterType type);
    void OpenCharacterSet() { ChangeCharacterSet(defaultCharacterSet); }
    void ResetVisualController() { OpenCharacterSet(); }
    /// Applies a live change; true when it moved the character level, which it does by one at most.
    bool GotItem(float value);

    /// The ceiling or the floor of the current level's band.
    float GetThreshold(bool upThreshold) const;
    float GetCurrentThresholdDifference() const { return GetThreshold(true) - GetThreshold(false); }
    float GetCurrentLiveCountDiffer() const { return _currentLiveCount - GetThreshold(false); }
    float GetCurrentPercent() const;
    int GetCurrentGirlIndex() const { return _currentActiveGirlIndex; }

private:
    void ShowLevel(int level);
    bool StepLevel(int step);

    int _startPercent = 0;
};

}  // namespace game
