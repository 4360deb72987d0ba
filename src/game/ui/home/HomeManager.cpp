/*
 * Runs a visit to the room: it turns the view on a drag, flies the camera to a chosen item and
 * back, and keeps the gold in preferences. Input counts only while the home is open, no flight is
 * running and no item is selected. Selecting an item sets currentItem at once, and GoDefaultPoint
 * clears it on arrival, so the room stays locked in between. After a change in gold or ownership
 * the items are refreshed, because their buttons depend on both.
 */
#include "game/ui/home/HomeManager.h"

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/presentation/CameraController.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/ItemUI.h"

namespace game {

void HomeManager::Describe(engine::Fields<HomeManager>& f) {
    f("homeCamera", &HomeManager::homeCamera)("cameraTarget", &HomeManager::cameraTarget);
    f("camController", &HomeManager::camController)("lookEase", &HomeManager::lookEase);
    f("camMoveTime", &HomeManager::camMoveTime)("turnAngle", &HomeManager::turnAngle);
    f("turnSensitivity", &HomeManager::turnSensitivity)("room", &HomeManager::room);
    f("unlockEffect", &HomeManager::unlockEffect);
}

void HomeManager::OnCreate() {
    homeItems = node().GetAllInChildren<HomeItem>(engine::Search::All);
    for (const auto& item : homeItems) item->InitItem(homeCamera, *this);
    // Remembers the scene's starting pose, which is both the way back and the centre of the
    // turning range.
    _camDefaultPoint = {cameraTarget->Position(), cameraTarget->Rotation()};
}

void HomeManager::OpenHome() {
    cameraTarget->SetPosition(_camDefaultPoint.position);
    cameraTarget->SetRotation(_camDefaultPoint.rotation);
    // The last visit may have ended during a flight or with an item open, so its leftovers are
    // cleared here; otherwise OnUpdate would go on ignoring input.
    currentItem = nullptr;
    isCamMoving = false;
    _turnOrigin.reset();
    camController->OnHomeEntered();
    isHomeActive = true;
    room->SetActive(true);
    SetItemsUI(true);
    RefleshAllItems();
}

void HomeManager::CloseHome() {
    camController->OnHomeExit();
    isHomeActive = false;
    room->SetActive(false);
    cameraTarget->KillTweens();
}

void HomeManager::OnUpdate() {
    const engine::InputState& input = engine::Input();
    if (input.DeveloperKeyPressed(engine::Key::G)) SetGold(GetGold() + 500);
    if (!isHomeActive || isCamMoving || currentItem) return;
    if (input.pressed) {
        // Set before the ray is cast: if the ray selects an item, MoveCamera clears the origin
        // again and the same press can't turn the view.
        _turnOrigin = input.pointer;
        CastRay();
    }
    if (input.held && _turnOrigin && !currentItem) Turn();
}

void HomeManager::CastRay() {
    const engine::Vec2 pointer = engine::Input().pointer;
    // A press on the interface must not also select the item behind it.
    if (engine::UiNodeAt(pointer)) return;
    const auto hit = engine::Raycast(homeCamera->ScreenToRay(pointer));
    if (HomeItem* item = hit ? hit->collider->node().Get<HomeItem>() : nullptr) OnItemSelected(*item);
}

void HomeManager::Turn() {
    const engine::Vec2 pointer = engine::Input().pointer;
    // A drag of 100 pixels on a screen 1000 wide, at a sensitivity of 30, turns by 3 degrees.
    const float angle = (pointer.x - _turnOrigin->x) / engine::Screen().size.x * turnSensitivity;
    const engine::Quat candidate = engine::AngleAxis(angle, engine::kUp) * cameraTarget->Rotation();
    // The limit applies to the whole turn away from the default, not to one step. At 9 degrees
    // with a limit of 10, a step of 3 outward is refused and the origin stays at the last accepted
    // pointer.
    if (engine::Angle(candidate, _camDefaultPoint.rotation) > turnAngle) return;
    cameraTarget->SetRotation(candidate);
    _turnOrigin = pointer;
}

void HomeManager::OnItemSelected(HomeItem& item) {
    if (!item.IsUnlocked()) return;
    GoSelectedItem(item);
    SetItemsUI(false);
}

void HomeManager::GoSelectedItem(HomeItem& item) {
    currentItem = item;
    MoveCamera({item.lookPoint->Position(), item.lookPoint->Rotation()},
               [this] { GameManager::Instance->HomeItemSelected(*currentItem); });
}

void HomeManager::GoDefaultPoint() {
    MoveCamera(_camDefaultPoint, [this] {
        currentItem = nullptr;
        SetItemsUI(true);
    });
}

void HomeManager::MoveCamera(Pose pose, std::function<void()> callback) {
    isCamMoving = true;
    _turnOrigin.reset();
    // When the target is already there, the rotation takes no time. The callback hangs on the
    // rotation, so the panel opens without a wait.
    const bool isThere = glm::distance(cameraTarget->Position(), pose.position) < 0.1f;
    cameraTarget->KillTweens();
    cameraTarget->TweenPosition(pose.position, camMoveTime).WithEase(lookEase);
    cameraTarget->TweenRotation(pose.rotation, isThere ? 0 : camMoveTime)
        .WithEase(lookEase)
        .OnComplete(this, [this, callback = std::move(callback)] {
            // Cleared before the callback, so a flight started from there would keep its own flag.
            isCamMoving = false;
            callback();
        });
}

void HomeManager::OnItemUpgraded(float cost) {
    // The gold is lowered before the refresh, which reads it to pick the buttons.
    SetGold(GetGold() - cost);
    RefleshAllItems();
}

void HomeManager::OnHomeItemUnlocked() {
    GameManager::Instance->HomeItemUnlocked();
    RefleshAllItems();
}

void HomeManager::Celebrate(const HomeItem& item) {
    unlockEffect->node().SetPosition(item.itemUI->node().Position());
    unlockEffect->Play();
}

void HomeManager::RefleshAllItems() {
    for (const auto& item : homeItems) item->RefleshItem();
}

void HomeManager::SetItemsUI(bool shown) {
    for (const auto& item : homeItems) item->SetUIState(shown);
}

float HomeManager::GetGold() const { return engine::Prefs().GetFloat("GoldCount"); }

void HomeManager::SetGold(float gold) { engine::Prefs().SetFloat("GoldCount", gold); }

}  // namespace game
