#pragma once

#include "engine/scene/Template.h"
#include "game/common/CharacterType.h"
#include "game/common/SerializedDictionary.h"

namespace game {

class PlayerController;

/// What a moving prop wears for one character type.
struct FollowerAccessories {
    enum class AccessorieType { Skin, AdditionalProp };

    AccessorieType type = AccessorieType::Skin;
    engine::Template objWithSkin;
    engine::Ref<engine::Node> accessorieItself;

    static void Describe(engine::Fields<FollowerAccessories>& f);
};

using CharacterFollowerPair = SerializedDictionary<CharacterType, FollowerAccessories>;

/// A progress prop that keeps the player company: it comes in from the side, and waits behind at doors.
class FollowerProp : public engine::Component {
public:
    engine::Ref<engine::Node> meshObject;
    float comeFromDistance = 0;
    bool canFly = false;  // it need not keep to the road
    bool isInstant = false;
    CharacterFollowerPair characterFollowerPair;

    static void Describe(engine::Fields<FollowerProp>& f);

    void OnCreate() override;
    void OnLateUpdate() override;

    void FollowEnable();
    void ForceToFollow() { isEnabled = true; }
    void FollowDisable();
    void WaitForDoor();
    void ContinueFollow();
    void CloseAllAccessories();
    void OpenCurrentCharacterAccessories(CharacterType charType);
    /// Puts it away at once.
    void ResetControl();

private:
    void ShowMesh(bool shown);
    void StopMoving();

    engine::Ref<PlayerController> _playercontroller;
    engine::Vec3 _followerRefLocalPos{0};
    engine::Vec3 _waitingWorldPos{0};
    bool isWaiting = true;
    bool isEnabled = false;
    FollowerAccessories currentAccessories;
    bool isSetToCharacterType = false;
};

}  // namespace game
