#pragma once

#include <memory>
#include <string>

#include "engine/core/Type.h"
#include "game/common/CharacterType.h"

namespace engine {
class Sprite;
}

namespace game {

/// A character set as the unlock bar and the choice doors show it.
struct CharacterProgressData {
    std::string id;
    CharacterType characterItemSetType = CharacterType::Basic;
    std::string characterName;
    bool isDefault = false;  // unlocked from the start
    std::shared_ptr<engine::Sprite> progressVisual, backgroundVisual, doorVisual;
    bool IsUnlocked = false;

    static void Describe(engine::Fields<CharacterProgressData>& f);
};

}  // namespace game
