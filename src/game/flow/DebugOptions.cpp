/*
 * Adds the game's rows to the debug console when the component is created. The callbacks look up
 * the managers' singletons only when a row is used, so those managers may be created later than
 * this component. Values come from the preferences, from a live manager or from this component.
 */
#include "game/flow/DebugOptions.h"

#include "engine/console/Console.h"
#include "engine/core/Enum.h"
#include "engine/platform/Preferences.h"
#include "game/flow/ABController.h"
#include "game/flow/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/VibrationManager.h"
#include "game/ui/store/StoreManager.h"

namespace game {

void DebugOptions::OnCreate() {
    std::vector<std::string> cohorts;
    for (const engine::EnumMember& member : engine::EnumMembers<ABController::ABState>()) {
        cohorts.emplace_back(member.name);
    }

    engine::Console& console = engine::DebugConsole();
    // The stored number serves as the index into the names, 0 being control. The setter is empty,
    // so the row only displays the cohort.
    console.AddChoice(
        this, "ABState", std::move(cohorts), [] { return engine::Prefs().GetInt("ABState"); }, [](int) {});
    console.AddSwitch(
        this, "OpenAllMarketItems", [this] { return UnlockAllItems; },
        [this](bool open) { SetOpenAllMarketItems(open); });
    console.AddAction(this, "ClearPref", [] { GameManager::Instance->ClearPreferences(); });
    console.AddSwitch(
        this, "UseHaptic", [] { return VibrationManager::instance->IsEnable; },
        [](bool use) {
            // The preference keeps the choice, while the manager's flag applies it at once.
            engine::Prefs().SetInt("UseHaptic", use);
            VibrationManager::instance->IsEnable = use;
        });
    console.AddSwitch(
        this, "UseSound", [] { return engine::Prefs().GetInt("UseSound") == 1; },
        [](bool use) {
            engine::Prefs().SetInt("UseSound", use);
            AudioManager::Instance->isEnable = use;
        });
}

// UnlockAllItems only records the switch's position and is not written to the preferences here.
void DebugOptions::SetOpenAllMarketItems(bool open) {
    UnlockAllItems = open;
    if (open) {
        StoreManager::instance->UnlockAllCharacters();
    } else {
        StoreManager::instance->ClearStore();
    }
}

}  // namespace game
