/*
 * Hands the view from one virtual camera to another by raising the priority of one and setting the
 * other to 0. Effect and challenge doors also lay a path of three points from the main camera to
 * the door's camera spot, and a dolly rides it from 0 to 1, then back to 0 when the door is done.
 * Mini-game doors only switch cameras. _currentVirtualCam remembers what has to be lowered next,
 * and hasDolly tells the way back whether there is a ride to undo.
 */
#include "game/presentation/CameraController.h"

#include "game/doors/ChallengeDoor.h"
#include "game/doors/EffectDoor.h"
#include "game/minigames/MiniGameDoorBase.h"

namespace game {

namespace {

constexpr int kCameraOff = 0, kCameraSwitchedTo = 9, kCameraAtLevelStart = 10, kCameraAfterDoor = 11;
constexpr float kDollySeconds = 0.8f;
constexpr float kSecondsToDoorAction = 0.7f;  // real time
constexpr float kPlayerWeightAfterDoor = 10;

/// How much the player outweighs the friend in where the camera looks.
float PlayerWeightIn(ChallengeDoor::ChallengeType dance) {
    if (dance == ChallengeDoor::ChallengeType::Robot) return 3;
    return dance == ChallengeDoor::ChallengeType::Argue ? 1.67f : 5;
}

}  // namespace

void CameraController::Describe(engine::Fields<CameraController>& f) {
    f("brain", &CameraController::brain);
    f("mainCamera", &CameraController::mainCamera);
    f("challengeDoorCamera", &CameraController::challengeDoorCamera);
    f("effectCameras", &CameraController::effectCameras);
    f("skateCameras", &CameraController::skateCameras);
    f("finishCamera", &CameraController::finishCamera);
    f("ruloCamera", &CameraController::ruloCamera);
    f("endDanceCamera", &CameraController::endDanceCamera);
    f("homeCamera", &CameraController::homeCamera);
    f("player", &CameraController::player);
    f("challengeGroup", &CameraController::challengeGroup);
    f("path", &CameraController::path);
    f("pathTangentOnEffect", &CameraController::pathTangentOnEffect);
    f("pathTangentDefault", &CameraController::pathTangentDefault);
    f("middlePointTangent", &CameraController::middlePointTangent);
    f("middlePointRight", &CameraController::middlePointRight);
}

// The waypoints are offsets from the player, so moving the path's node carries the whole path
// along. Its heading is left alone here.
void CameraController::OnLateUpdate() { path->node().SetPosition(player->Position()); }

void CameraController::LevelStart() {
    StopRoutines();
    for (const auto& camera : {challengeDoorCamera, effectCameras}) {
        engine::Dolly& dolly = *camera->node().Get<engine::Dolly>();
        // A tween still running would write over the 0 set next.
        dolly.KillTweens();
        dolly.pathPosition = 0;
    }
    SwitchBack(kCameraAtLevelStart);
    brain->Cut();
}

void CameraController::ChallengeDoorCamera(bool activated, DoorBase* door) {
    if (activated) {
        CurrentVirtualCam(*door);
        // Has to follow CurrentVirtualCam, which sets both hasDolly and the dolly to move.
        if (hasDolly) MoveDolly(1);
        // The event hangs on this fixed delay, not on the dolly, so it also comes for doors
        // without a ride.
        Delay(
            kSecondsToDoorAction, [this] { OnBlendFinished(); }, engine::Clock::Real);
        return;
    }
    if (hasDolly) {
        // The main camera may stand elsewhere relative to the player by now, so the start of the
        // path is measured again before the dolly returns to it.
        PutPathStartAtMainCamera();
        challengeGroup->targets.at(0).weight = kPlayerWeightAfterDoor;
        MoveDolly(0);
    }
    SwitchBack(kCameraAfterDoor);
}

void CameraController::CurrentVirtualCam(DoorBase& door) {
    // Cleared first, since a mini-game door or a door without a camera spot sets no dolly, and the
    // one from an earlier door must not move for it.
    hasDolly = false;
    if (const auto* effect = dynamic_cast<EffectDoor*>(&door)) {
        RidePath(effectCameras, pathTangentOnEffect, effect->GetCamera(), effect->GetPlayerSpot());
    } else if (const auto* challenge = dynamic_cast<ChallengeDoor*>(&door)) {
        challengeGroup->targets.at(0).weight = PlayerWeightIn(challenge->challengeType);
        // One target group serves all challenge doors, so the friend's place and the player's
        // weight are set anew for each.
        challengeGroup->targets.at(1).node = challenge->friendSpot;
        RidePath(challengeDoorCamera, pathTangentDefault, challenge->GetCamera(), challenge->GetPlayerSpot());
    } else if (const auto* game = dynamic_cast<MiniGameDoorBase*>(&door)) {
        SwitchTo(game->gameCamera);
    }
}

void CameraController::RidePath(engine::Ref<engine::VirtualCamera> camera, engine::Vec3 tangent,
                                engine::Ref<engine::Node> cameraSpot, engine::Vec3 playerSpot) {
    // Without a spot nothing has been changed yet, and the present camera stays.
    if (!cameraSpot) return;
    hasDolly = true;
    currentDolly = camera->node().Get<engine::Dolly>();
    path->waypoints.at(1).tangent = tangent;
    SetPathToMainCamera();
    // Has to come after SetPathToMainCamera, because the offsets are worked out in the heading
    // that the path takes there. It also replaces the x of the tangent set above, so only y and z
    // of that tangent last.
    CameraDistanceSet(cameraSpot->Position(), playerSpot);
    SwitchTo(camera);
}

void CameraController::SetPathToMainCamera() {
    // The path takes the road's heading and keeps it, so that the camera does not swing as the player turns to pose.
    path->node().SetForward(engine::Flat(mainCamera->node().Forward()));
    // Comes after the turn, as GetPlayerProject uses the path's new heading.
    PutPathStartAtMainCamera();
}

void CameraController::PutPathStartAtMainCamera() {
    path->waypoints.at(0).position = GetPlayerProject(mainCamera->node().Position() - player->Position());
}

void CameraController::CameraDistanceSet(engine::Vec3 cameraPosition, engine::Vec3 playerSpotPos) {
    // Measured from the spot where the player will stand, not from where the player is now. As the
    // path travels with the player, its end meets the door's camera spot when the player reaches
    // that place.
    const engine::Vec3 end = GetPlayerProject(cameraPosition - playerSpotPos);
    path->waypoints.at(2).position = end;
    // The middle point is the end point moved sideways, which bends the path.
    path->waypoints[1].position = end + engine::kRight * middlePointRight;
    path->waypoints[1].tangent.x = middlePointTangent;
}

void CameraController::MoveDolly(float pathPosition) {
    // A door may close while the ride towards it is still going on, and two tweens would fight
    // over the same field. The new one starts from the present position and takes the full 0.8
    // seconds, however short the way.
    currentDolly->KillTweens();
    engine::TweenField(*currentDolly, currentDolly->pathPosition, pathPosition, kDollySeconds)
        .WithEase(engine::Ease::Linear);
}

void CameraController::SwitchTo(engine::Ref<engine::VirtualCamera> camera) {
    if (!camera) return;
    // Lowered before the new camera is raised, so that switching to the camera already in use
    // leaves it raised.
    if (_currentVirtualCam) _currentVirtualCam->priority = kCameraOff;
    _currentVirtualCam = camera;
    camera->priority = kCameraSwitchedTo;
    mainCamera->priority = kCameraOff;
}

void CameraController::SwitchBack(int mainPriority) {
    if (_currentVirtualCam) _currentVirtualCam->priority = kCameraOff;
    mainCamera->priority = mainPriority;
}

void CameraController::OnFinishEntered() {
    // The finish camera has no ride, so a later way back must not move the dolly of the last door.
    hasDolly = false;
    SwitchTo(finishCamera);
}

void CameraController::OnLevelFinished(bool isSuccess, bool isNeedHug) {
    // After a failure, or without a hug, the view stays as it is.
    if (isSuccess && isNeedHug) StartEndDanceCamera();
}

void CameraController::StartEndDanceCamera() {
    hasDolly = false;
    SwitchTo(endDanceCamera);
}

void CameraController::OnSkateExit() { SwitchBack(kCameraSwitchedTo); }

void CameraController::OnHomeExit() {
    SwitchBack(kCameraSwitchedTo);
    brain->Cut();  // home is too far away to fly back from
}

}  // namespace game
