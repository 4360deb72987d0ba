#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class CameraController;
class HomeItem;

/// The streamer's room: drag to look around, tap an item to fly to it.
class HomeManager : public engine::Component {
public:
    engine::Ref<engine::Camera> homeCamera;
    engine::Ref<engine::Node> cameraTarget;  // what the home shot follows
    engine::Ref<CameraController> camController;
    engine::Ref<engine::Node> room;  // active only during a visit
    engine::Ref<engine::ParticleSystem> unlockEffect;
    engine::Ease lookEase = engine::Ease::InOutSine;
    float camMoveTime = 0.7f;
    float turnAngle = 10;        // degrees to either side
    float turnSensitivity = 30;  // degrees for a drag across the screen
    std::vector<engine::Ref<HomeItem>> homeItems;
    engine::Ref<HomeItem> currentItem;
    bool isHomeActive = false;
    bool isCamMoving = false;

    static void Describe(engine::Fields<HomeManager>& f);

    void OnCreate() override;
    void OnUpdate() override;

    void OpenHome();
    void CloseHome();
    void OnItemSelected(HomeItem& item);
    void GoDefaultPoint();
    void OnItemUpgraded(float cost);
    void OnHomeItemUnlocked();
    void Celebrate(const HomeItem& item);
    void RefleshAllItems();
    void SetItemsUI(bool shown);
    float GetGold() const;
    void SetGold(float gold);

private:
    struct Pose {
        engine::Vec3 position{0};
        engine::Quat rotation = engine::kNoRotation;
    };

    void CastRay();
    void Turn();
    void GoSelectedItem(HomeItem& item);
    void MoveCamera(Pose pose, std::function<void()> callback);

    Pose _camDefaultPoint;
    std::optional<engine::Vec2> _turnOrigin;  // on the screen; none until a press in the overview
};

}  // namespace game
