#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class AudioClip;
class MeshRenderer;
class Spline;
class SplineMesh;
class TweenAnimation;
}  // namespace engine

namespace game {

class CameraController;
class CollectItem;
class PlayerAnimationController;
class PlayerController;
class PlayerManager;

/// The bonus ride on a rolled-up rug, which lays a carpet behind it until the roll is used up.
class RuloController : public engine::Component {
public:
    engine::Ref<engine::Spline> floorSpline;
    engine::Ref<engine::SplineMesh> floorMesh;
    engine::Ref<engine::Node> playerWalkSpot, playerJumpSpot;
    engine::Ref<PlayerAnimationController> anim;
    engine::Ref<CameraController> camController;
    engine::Ref<engine::Node> floorSplineTarget;  // runs ahead of the player and carries the roll
    float floorMinMoveDistance = 1;               // between two points of the carpet
    engine::Ref<engine::Node> rugCylinder;        // its y and z scale are the roll's size
    engine::Ref<engine::TweenAnimation> rugAnimation;
    float maxCylinderScale = 1;
    float openRugScale = 0;  // the size at which the roll is used up
    float turnSpeed = 0;     // of the roll's pattern
    std::shared_ptr<engine::AudioClip> jumpSound;
    engine::Event<bool, bool> RuloCompleted;  // won, and whether a final hug follows

    static void Describe(engine::Fields<RuloController>& f);

    void OnStart() override;
    void OnUpdate() override;

    /// Grows the roll for a ride of `ratio` times the longest; 0 does nothing.
    void SetRuloScale(float ratio);
    /// The ride starts when the player's walk to `playerWalkSpot` ends.
    void InitRulo(PlayerController& playerController);
    /// Ends any ride without a result, and rolls the rug up again.
    void ResetRulo();
    bool IsRiding() const { return isControlActive; }

private:
    void OnWalkEnded();
    engine::Routine Jump();
    void LayCarpet(engine::Vec3 roadPosition);
    void RebuildCarpet();
    void LiftPlayer();
    void ShrinkRoll();
    void OnRollUsedUp();
    engine::Routine DropPlayer();
    void OnGetGold(CollectItem& item, engine::Vec3 position);
    void OnHitObstacle();
    void StopRide();

    engine::Ref<PlayerController> controller;
    engine::Ref<PlayerManager> manager;
    engine::Ref<engine::MeshRenderer> cylinderRenderer;
    engine::Vec3 lastTargetPosition{0};
    engine::Vec3 targetDefaultPosition{0};
    std::vector<engine::Vec3> defaultPoints;  // empty before the first frame
    float defaultJumpY = 0;
    bool isControlActive = false;   // riding
    bool isControlStarted = false;  // from the jump on
    float currentRuloSpeed = 0;     // size lost a second
    float maxTargetTime = 10;       // seconds of the longest ride
    float targetOffset = 0;
};

}  // namespace game
