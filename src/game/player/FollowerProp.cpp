/*
 * Keeps a prop beside the player, slides it in and out, and holds it back at doors. The place it
 * has at creation, relative to its parent, is the one it returns to. isEnabled says that the prop
 * belongs with the player, and isWaiting that it is pinned in the world; a wait at a door leaves
 * isEnabled set, which is how ContinueFollow knows to bring the prop back. Accessories are swapped
 * separately and may replace meshObject.
 */
#include "game/player/FollowerProp.h"

#include "game/player/PlayerController.h"

namespace game {

namespace {

constexpr float kPropTravelSeconds = 1.2f;
constexpr float kPropDoorSeconds = 0.5f;  // of real time

}  // namespace

void FollowerAccessories::Describe(engine::Fields<FollowerAccessories>& f) {
    f("type", &FollowerAccessories::type)("objWithSkin", &FollowerAccessories::objWithSkin);
    f("accessorieItself", &FollowerAccessories::accessorieItself);
}

void FollowerProp::Describe(engine::Fields<FollowerProp>& f) {
    f("meshObject", &FollowerProp::meshObject)("comeFromDistance", &FollowerProp::comeFromDistance);
    f("canFly", &FollowerProp::canFly)("isInstant", &FollowerProp::isInstant);
    f("characterFollowerPair", &FollowerProp::characterFollowerPair);
}

void FollowerProp::OnCreate() {
    _playercontroller = node().GetInParents<PlayerController>();
    _followerRefLocalPos = node().LocalPosition();
}

void FollowerProp::OnLateUpdate() {
    // Pinned anew each frame, because the prop sits below the player in the node tree and would be
    // carried along. isWaiting starts as true, so this also holds before the first FollowEnable.
    if (isWaiting) {
        node().SetPosition(_waitingWorldPos);
    } else if (!canFly) {
        node().SetForward(_playercontroller->node().Forward());
        node().SetLocalPosition(engine::Axis::X, _playercontroller->GetPropLocalBound(_followerRefLocalPos.x));
    }
}

void FollowerProp::FollowEnable() {
    // An earlier slide must end first, or it would pull against the new one.
    StopMoving();
    isWaiting = false;
    isEnabled = true;
    ShowMesh(true);
    if (isInstant) {
        node().SetLocalPosition(_followerRefLocalPos);
        return;
    }
    const engine::Vec3 outward = engine::Normalized(engine::Flat(_followerRefLocalPos));
    // For a place of (3, 0, 4) and a comeFromDistance of 10, the prop starts at (9, 0, 12) and
    // slides in along that line.
    node().SetLocalPosition(_followerRefLocalPos + outward * comeFromDistance);
    node().TweenPosition(_followerRefLocalPos, kPropTravelSeconds, engine::Space::Local);
}

void FollowerProp::FollowDisable() {
    if (!isEnabled) return;
    StopMoving();
    isEnabled = false;
    if (isInstant) {
        ShowMesh(false);
        return;
    }
    const engine::Vec3 outward = engine::Flat(engine::Normalized(node().LocalPosition()));
    // The mesh stays visible until the slide is over.
    node()
        .TweenPosition(node().LocalPosition() + outward * comeFromDistance, kPropTravelSeconds, engine::Space::Local)
        .OnComplete(this, [this] { ShowMesh(false); });
}

void FollowerProp::WaitForDoor() {
    _waitingWorldPos = node().Position();
    isWaiting = true;
    const auto hide = [this] {
        ShowMesh(false);
        isWaiting = false;
    };
    // The real clock keeps this delay independent of game time. Hiding comes before unpinning, so
    // the prop is not seen jumping back to the player.
    Delay(kPropDoorSeconds, hide, engine::Clock::Real);
}

void FollowerProp::ContinueFollow() {
    const auto comeBack = [this] { FollowEnable(); };
    // isEnabled is tested now, not when the delay ends.
    if (isEnabled) Delay(kPropDoorSeconds, comeBack, engine::Clock::Real);
}

void FollowerProp::CloseAllAccessories() {
    // Reads and clears the flag in one step, so a second call cannot destroy the same skin twice.
    if (!std::exchange(isSetToCharacterType, false)) return;
    if (currentAccessories.type == FollowerAccessories::AccessorieType::AdditionalProp) {
        currentAccessories.accessorieItself->SetActive(false);
    } else if (meshObject) {
        meshObject->Destroy();
    }
}

void FollowerProp::OpenCurrentCharacterAccessories(CharacterType charType) {
    const FollowerAccessories* found = characterFollowerPair.TryGetValue(charType);
    // A character type without an entry keeps the accessory it has on.
    if (!found) return;
    // Only the latest accessory is remembered, so an earlier one left on could never be taken off.
    CloseAllAccessories();
    currentAccessories = *found;
    if (currentAccessories.type == FollowerAccessories::AccessorieType::AdditionalProp) {
        currentAccessories.accessorieItself->SetActive(true);
    } else {
        meshObject = currentAccessories.objWithSkin.Instantiate(&node());
        // A skin put on while the prop is away stays hidden until FollowEnable.
        ShowMesh(isEnabled);
    }
    isSetToCharacterType = true;
}

void FollowerProp::ResetControl() {
    StopMoving();
    isEnabled = false;
    ShowMesh(false);
}

void FollowerProp::ShowMesh(bool shown) {
    if (meshObject) meshObject->SetActive(shown);
}

void FollowerProp::StopMoving() {
    StopRoutines();
    node().KillTweens();
}

}  // namespace game
