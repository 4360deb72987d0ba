/*
 * Keeps the nickname in the preferences under `nickNamePref`. At the start a saved name goes to
 * the player, and a missing one raises OnNeedNickName.
 */
#include "game/flow/SaveManager.h"

#include "engine/platform/Preferences.h"
#include "game/player/PlayerManager.h"

namespace game {

void SaveManager::Describe(engine::Fields<SaveManager>& f) {
    f("playerManager", &SaveManager::playerManager)("nickNamePref", &SaveManager::nickNamePref);
}

void SaveManager::LoadOnStart() {
    const std::string nickname = engine::Prefs().GetString(nickNamePref);
    // An empty saved name counts as none, so the player is asked again.
    if (nickname.empty()) {
        OnNeedNickName();
    } else {
        playerManager->GotNickname(nickname);
    }
}

void SaveManager::SetNickname(const std::string& nickname) { engine::Prefs().SetString(nickNamePref, nickname); }

void SaveManager::DeleteNickName() { engine::Prefs().Delete(nickNamePref); }

}  // namespace game
