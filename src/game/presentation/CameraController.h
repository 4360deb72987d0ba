#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace game {

class DoorBase;

/// Decides which virtual camera shows the game.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::CameraBrain> brain;
    engine::Ref<engine::VirtualCamera> mainCamera;
    engine::Ref<engine::VirtualCamera> challengeDoorCamera, effectCameras;  // these two ride the path
    engine::Ref<engine::VirtualCamera> skateCameras, finishCamera, ruloCamera, endDanceCamera, homeCamera;
    engine::Ref<engine::Node> player;
    engine::Ref<engine::TargetGroup> challengeGroup;  // the player, then the friend's spot
    engine::Ref<engine::DollyPath> path;              // from the main camera, past a middle point, to the door's camera
    engine::Vec3 pathTangentOnEffect{0}, pathTangentDefault{0};
    float middlePointTangent = 0, middlePointRight = 0;

    /// The door camera has turned to the door.
    engine::Event<> OnBlendFinished;

    static void Describe(engine::Fields<CameraController>& f);

    void OnStart() override { SetPathToMainCamera(); }
    /// Keeps the path with the player.
    void OnLateUpdate() override;

    /// Cuts to the main camera, whatever was going on.
    void LevelStart();
    /// `door` may be null on the way back.
    void ChallengeDoorCamera(bool activated, DoorBase* door);
    void CurrentVirtualCam(DoorBase& door);
    void SetPathToMainCamera();
    void CameraDistanceSet(engine::Vec3 cameraPosition, engine::Vec3 playerSpotPos);
    /// The direction as the player sees it when facing along the road.
    engine::Vec3 GetPlayerProject(engine::Vec3 direction) const { return path->node().DirectionToLocal(direction); }

    void OnFinishEntered();
    void OnLevelFinished(bool isSuccess, bool isNeedHug);
    void StartEndDanceCamera();
    void OnRuloEnter() { SwitchTo(ruloCamera); }
    void OnSkateEntered() { SwitchTo(skateCameras); }
    void OnSkateExit();
    void OnHomeEntered() { SwitchTo(homeCamera); }
    void OnHomeExit();

private:
    void RidePath(engine::Ref<engine::VirtualCamera> camera, engine::Vec3 tangent, engine::Ref<engine::Node> cameraSpot,
                  engine::Vec3 playerSpot);
    void SwitchTo(engine::Ref<engine::VirtualCamera> camera);
    void SwitchBack(int mainPriority);
    void PutPathStartAtMainCamera();
    void MoveDolly(float pathPosition);

    engine::Ref<engine::VirtualCamera> _currentVirtualCam;
    engine::Ref<engine::Dolly> currentDolly;
    bool hasDolly = false;
};

}  // namespace game
