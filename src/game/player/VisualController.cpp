/*
 * Keeps a live count inside the band of the current character level and shows the look that
 * belongs to that level. SetThresholdMultiplier builds the bands and has to run before GotItem,
 * which reads the last threshold. GotItem then moves the count and steps the level, while
 * ChangeCharacterSet swaps the looks and starts the count afresh.
 */
#include "game/player/VisualController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/flow/ABController.h"
#include "game/flow/GameManager.h"
#include "game/presentation/VibrationManager.h"

namespace game {

void VisualController::Describe(engine::Fields<VisualController>& f) {
    f("characterSets", &VisualController::characterSets);
    f("defaultCharacterSet", &VisualController::defaultCharacterSet);
    f("startingIndex", &VisualController::startingIndex);
}

void VisualController::SetThresholdMultiplier(std::span<const float> multiplier) {
    const ABController& tuning = *ABController::instance;
    const std::vector<float>& base = tuning.defaultThresholds;
    // Bands past the end of the list use its last multiplier, and an empty list scales by 1. With
    // base 10, 30, 60 and multipliers 2, 0.5 the thresholds become 10, 10 + 20 * 2 = 50 and 50 +
    // 30 * 0.5 = 65.
    const auto scale = [&](std::size_t band) { return multiplier.empty() ? 1 : multiplier[std::min(band, multiplier.size() - 1)]; };
    levelChangeThreshold = base;
    for (std::size_t k = 0; k + 1 < base.size(); ++k) {
        levelChangeThreshold[k + 1] = levelChangeThreshold[k] + (base[k + 1] - base[k]) * scale(k);
    }
    levelVirtualAdditionalThreshold = tuning.defaultAdditionalThreshold * scale(multiplier.size());
    _startPercent = tuning.defaultStartPercent;
    StartVisualSet();
}

void VisualController::StartVisualSet() {
    ShowLevel(startingIndex);
    // ShowLevel has to come first, as the thresholds are those of the level it sets. A band from
    // 10 to 50 with a start percent of 25 gives 10 + 40 * 0.25 = 20.
    _currentLiveCount = GetThreshold(false) + GetCurrentThresholdDifference() * static_cast<float>(_startPercent) / 100;
    GameManager::Instance->OnLiveChanged(_currentLiveCount);
}

void VisualController::ChangeCharacterSet(CharacterType type) {
    engine::Node& root = *characterSets.at(type);
    for (const auto& [character, set] : characterSets) set->SetActive(false);
    visiualParts.assign(root.Children().begin(), root.Children().end());
    StartVisualSet();
    // Shown last, when the looks below it are already set for the starting level.
    root.SetActive(true);
}

bool VisualController::GotItem(float value) {
    _currentLiveCount += value;
    if (_currentLiveCount <= 0) {
        _currentLiveCount = 0;
        GameManager::Instance->OnLiveChanged(0);
        OnPlayerReachedMinFailLive();
        return false;
    }
    // The count stops at the top of the highest band, so gains beyond it are not saved up against
    // later losses.
    _currentLiveCount = std::min(_currentLiveCount, levelChangeThreshold.back() + levelVirtualAdditionalThreshold);

    // There is one level more than there are thresholds: with two of them, level 2 is the top.
    const bool isTopLevel = _currentActiveGirlIndex >= std::ssize(levelChangeThreshold);
    if (value > 0 && !isTopLevel && _currentLiveCount >= GetThreshold(true)) return StepLevel(1);
    if (value < 0 && _currentActiveGirlIndex > 0 && _currentLiveCount <= GetThreshold(false)) {
        const bool changed = StepLevel(-1);
        // The thresholds are now those of the lower level. Falling out of a band that starts at 50
        // into one from 10 to 50 puts the count at 30; left at the border, a small gain would lift
        // the level again.
        _currentLiveCount = (GetThreshold(true) + GetThreshold(false)) / 2;
        return changed;
    }
    return false;
}

float VisualController::GetThreshold(bool upThreshold) const {
    // The ceiling of level n is threshold n and its floor is threshold n - 1; level 0 has the
    // floor 0.
    const int index = _currentActiveGirlIndex - (upThreshold ? 0 : 1);
    if (index < 0 || levelChangeThreshold.empty()) return 0;
    if (index < std::ssize(levelChangeThreshold)) return levelChangeThreshold[index];
    return levelChangeThreshold.back() + levelVirtualAdditionalThreshold;
}

float VisualController::GetCurrentPercent() const {
    const float width = GetCurrentThresholdDifference();
    // Without thresholds the band has no width, and the percentage is 0 instead of a division by
    // zero.
    return width > 0 ? GetCurrentLiveCountDiffer() / width : 0;
}

// A set that is too short keeps its last look for the levels above.
void VisualController::ShowLevel(int level) {
    _currentActiveGirlIndex = level;
    const int count = static_cast<int>(visiualParts.size());
    for (int i = 0; i < count; ++i) visiualParts[i]->SetActive(i == std::min(level, count - 1));
}

bool VisualController::StepLevel(int step) {
    ShowLevel(_currentActiveGirlIndex + step);
    // With no looks to show, the level has still moved, but nobody is told and the caller gets
    // false.
    if (visiualParts.empty()) return false;
    OnCharacterChanged(step > 0);
    VibrationManager::instance->StartHaptic(engine::Haptic::MediumImpact);
    return true;
}

}  // namespace game
