/*
 * Runs the rug ride from the player's walk to its result. InitRulo hooks the end of the walk,
 * which starts the jump; once the player has landed, OnUpdate moves the player, extends the carpet
 * and shrinks the roll each frame. The ride ends when the roll is used up, an obstacle is hit or
 * the road spline gives out, and RuloCompleted reports it. ResetRulo restores what OnStart stored,
 * and InitRulo must run again before the next ride.
 */
#include "game/finish/RuloController.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/spline/SplineMesh.h"
#include "game/finish/RuloHitListener.h"
#include "game/flow/ABController.h"
#include "game/player/CollectItem.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/CameraController.h"

namespace game {

namespace {

constexpr engine::Vec3 kRolledUpScale{1, 0.2f, 0.2f};
constexpr float kRollGrowSeconds = 2.1f;
constexpr float kRugJumpDelay = 0.31f, kRugJumpSeconds = 0.7f, kRugJumpPower = 0.1f;
constexpr float kCarpetHeight = 0.01f;
constexpr int kRugGoldIcons = 3;
constexpr float kRugGravity = 9.81f;
constexpr float kRugLandingHeight = 0.05f;

}  // namespace

void RuloController::Describe(engine::Fields<RuloController>& f) {
    using R = RuloController;
    f("floorSpline", &R::floorSpline)("floorMesh", &R::floorMesh)("floorSplineTarget", &R::floorSplineTarget);
    f("floorMinMoveDistance", &R::floorMinMoveDistance);
    f("playerWalkSpot", &R::playerWalkSpot)("playerJumpSpot", &R::playerJumpSpot)("jumpSound", &R::jumpSound);
    f("anim", &R::anim)("camController", &R::camController);
    f("rugCylinder", &R::rugCylinder)("rugAnimation", &R::rugAnimation);
    f("maxCylinderScale", &R::maxCylinderScale)("openRugScale", &R::openRugScale)("turnSpeed", &R::turnSpeed);
}

void RuloController::OnStart() {
    targetDefaultPosition = floorSplineTarget->LocalPosition();
    defaultPoints = floorSpline->Points();
    defaultJumpY = playerJumpSpot->LocalPosition().y;
    cylinderRenderer = rugCylinder->GetInChildren<engine::MeshRenderer>();
    RuloHitListener& listener = *floorSplineTarget->GetInChildren<RuloHitListener>();
    listener.HitObstacle.Subscribe(this, &RuloController::OnHitObstacle);
    listener.OnGetGold.Subscribe(this, &RuloController::OnGetGold);
}

void RuloController::OnUpdate() {
    if (!isControlActive) return;
    // A false result ends the ride by the same path as an obstacle.
    if (!controller->MoveOnSpline(ABController::instance->currentMoveSpeed * engine::Time().delta)) {
        OnHitObstacle();
        return;
    }
    controller->MoveHorizontal();
    // Needs the player's place on the road, so it runs before LiftPlayer moves the player up and
    // forward.
    LayCarpet(controller->node().Position());
    LiftPlayer();
    ShrinkRoll();
}

// With openRugScale 0.2 and maxCylinderScale 1.2, a ratio of 0.5 grows the roll to 0.7. InitRulo
// then sets a loss of 0.1 a second, so the roll is back at 0.2 after 5 of the 10 seconds.
void RuloController::SetRuloScale(float ratio) {
    if (ratio == 0) return;
    const float size = openRugScale + (maxCylinderScale - openRugScale) * ratio;
    rugCylinder->KillTweens();
    rugCylinder->SetLocalScale(kRolledUpScale);
    rugCylinder->TweenScale({1, size, size}, kRollGrowSeconds);
}

void RuloController::InitRulo(PlayerController& playerController) {
    controller = playerController;
    manager = playerController.node().Get<PlayerManager>();
    // StopRide drops this subscription when a ride ends.
    controller->MovedTargetSpot.Resubscribe(this, &RuloController::OnWalkEnded);
    currentRuloSpeed = (maxCylinderScale - openRugScale) / maxTargetTime;
}

void RuloController::ResetRulo() {
    // Before OnStart there are no stored defaults, and a reset would overwrite the carpet with an
    // empty point list.
    if (defaultPoints.empty()) return;
    // Stopped first, since a Jump still waiting would otherwise switch the ride on after the
    // reset.
    StopRoutines();
    StopRide();
    floorSplineTarget->SetLocalPosition(targetDefaultPosition);
    floorSplineTarget->SetLocalRotation(engine::kNoRotation);
    floorSpline->SetPoints(defaultPoints);
    RebuildCarpet();
    rugCylinder->KillTweens();
    rugCylinder->SetLocalScale(kRolledUpScale);
    rugCylinder->SetActive(true);
    rugAnimation->node().SetActive(false);
    playerJumpSpot->SetLocalPosition(engine::Axis::Y, defaultJumpY);
    for (const auto& gold : node().GetAllInChildren<CollectItem>()) gold->ReActiveItem();
}

void RuloController::OnWalkEnded() {
    // Later arrivals are ignored until StopRide clears the flag.
    if (std::exchange(isControlStarted, true)) return;
    camController->OnRuloEnter();
    Run(Jump());
}

engine::Routine RuloController::Jump() {
    engine::Node& player = controller->node();
    // Measured from where the player leaves the road, which is the place that the ride moves on from.
    targetOffset = glm::dot(floorSplineTarget->Position() - player.Position(), controller->GetRoadForward());
    anim->StartRugJump();
    co_await engine::Seconds(kRugJumpDelay);
    engine::PlaySound(jumpSound);
    co_await player.TweenJump(playerJumpSpot->Position(), kRugJumpPower, 1, kRugJumpSeconds);
    lastTargetPosition = floorSplineTarget->Position();
    // Set only after the landing, so that OnUpdate does not move the player during the jump.
    isControlActive = true;
}

void RuloController::LayCarpet(engine::Vec3 roadPosition) {
    const engine::Vec3 forward = controller->node().Forward();
    floorSplineTarget->SetPosition(roadPosition + forward * targetOffset);
    floorSplineTarget->SetForward(forward);
    // Comes after SetPosition, which would otherwise leave the target at the road position's own
    // height.
    floorSplineTarget->SetLocalPosition(engine::Axis::Y, kCarpetHeight);
    // On a straight road at 8.2 units a second and 60 frames a second, the target moves about 0.14
    // a frame, so a distance of 1 adds a point on every eighth frame.
    if (glm::distance(floorSplineTarget->Position(), lastTargetPosition) < floorMinMoveDistance) return;
    lastTargetPosition = floorSplineTarget->Position();
    floorSpline->AddPoint(floorSpline->node().PointToLocal(lastTargetPosition));
    RebuildCarpet();
}

void RuloController::RebuildCarpet() {
    // Two segments for each unit of length: a carpet 7.5 long gets 15.
    floorMesh->segmentCount = engine::ToInt(floorSpline->Length() * 2);
    floorMesh->Rebuild();
}

void RuloController::LiftPlayer() {
    engine::Node& player = controller->node();
    const float ahead = glm::length(engine::Project(playerJumpSpot->Position() - player.Position(), player.Forward()));
    const float height = playerJumpSpot->Position().y - playerWalkSpot->Position().y;
    // The height is added to the player's present one, so a call expects the player at road level;
    // a second call in a row would lift twice.
    player.Translate(player.Forward() * ahead + player.Up() * height);
}

void RuloController::ShrinkRoll() {
    const float delta = engine::Time().delta;
    cylinderRenderer->material.textureOffset.y += turnSpeed * delta;
    const engine::Vec3 scale = rugCylinder->LocalScale() - engine::Vec3(currentRuloSpeed * delta);
    // Testing y alone is enough, because y and z are given equal sizes; x is put back to 1 below.
    if (scale.y <= openRugScale) {
        OnRollUsedUp();
    } else {
        rugCylinder->SetLocalScale({1, scale.y, scale.z});
    }
}

void RuloController::OnRollUsedUp() {
    StopRide();
    rugCylinder->SetActive(false);
    const std::vector<engine::Vec3>& points = floorSpline->Points();
    // The unrolling rug is placed at the last carpet point, as the target may have run on by
    // almost floorMinMoveDistance. Its direction comes from the last two points, so the spline
    // must hold at least two.
    const engine::Vec3 last = floorSpline->node().PointToWorld(points.back());
    floorSplineTarget->SetPosition(last);
    rugAnimation->node().SetActive(true);
    rugAnimation->node().SetForward(last - floorSpline->node().PointToWorld(points[points.size() - 2]));
    rugAnimation->Play();
    RuloCompleted(true, false);
    Run(DropPlayer());
}

engine::Routine RuloController::DropPlayer() {
    const float ground = playerWalkSpot->Position().y;
    float speed = 0;
    while (controller->node().Position().y > ground) {
        speed += kRugGravity * engine::Time().delta;
        // At 60 frames a second the first frame brings the speed to 0.1635 and drops the player by
        // about 0.0027.
        controller->node().Translate(-engine::kUp * speed * engine::Time().delta);
        co_await engine::EndOfFrame();
    }
    // The last step can overshoot the ground, so the height is set outright.
    controller->node().SetPosition(engine::Axis::Y, ground + kRugLandingHeight);
}

void RuloController::OnGetGold(CollectItem& item, engine::Vec3 position) {
    if (manager) manager->GetTiktokGold(item, position, kRugGoldIcons);
}

void RuloController::OnHitObstacle() {
    // Contacts outside a ride are ignored, and a second hit cannot report the result again.
    if (!isControlActive) return;
    StopRide();
    RuloCompleted(true, false);
}

void RuloController::StopRide() {
    isControlActive = isControlStarted = false;
    // ResetRulo can get here before the first InitRulo, when there is no controller yet.
    if (controller) controller->MovedTargetSpot.Unsubscribe(this);
}

}  // namespace game
