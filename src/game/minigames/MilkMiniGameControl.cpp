/*
 * Plays the climb as a chain of routines. StartGame leads to planted feet and a shown bar; each
 * bar result takes one order off the door and runs one step; the step then shows the bar again,
 * ends the game or lets the player fall. The feet follow IK targets that are tweened in the world
 * while the player's root is tweened along with them. isGameActive decides whether a bar result
 * counts, and EndClimb is the shared teardown of win, fall and reset.
 */
#include "game/minigames/MilkMiniGameControl.h"

#include "engine/animation/BipedIk.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Ragdoll.h"
#include "game/minigames/BarControl.h"
#include "game/minigames/MilkMiniGameDoor.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {

constexpr float kClimbStartDelay = 0.35f;  // of real time
constexpr float kClimbFallSeconds = 1.5f;
constexpr float kClimbLeapHeight = 1.6f, kClimbLeapSeconds = 0.7f;

}  // namespace

void MilkMiniGameControl::Describe(engine::Fields<MilkMiniGameControl>& f) {
    using M = MilkMiniGameControl;
    f("footUpCurve", &M::footUpCurve)("footDownCurve", &M::footDownCurve)("footForwardCurve", &M::footForwardCurve);
    f("rightFootTarget", &M::rightFootTarget)("leftFootTarget", &M::leftFootTarget);
    f("ikController", &M::ikController)("inputBar", &M::inputBar);
    f("ragdollManager", &M::ragdollManager)("animManager", &M::animManager);
    f("forwardDistance", &M::forwardDistance)("heightDistance", &M::heightDistance);
    f("duration", &M::duration)("failForce", &M::failForce);
    f("stepSound", &M::stepSound)("fallSound", &M::fallSound);
}

void MilkMiniGameControl::OnCreate() {
    parentPelvis = node().GetInParents<PlayerManager>()->node();
    _targetParent = rightFootTarget->Parent();
    inputBar->BarStopped.Subscribe(this, &MilkMiniGameControl::OnBarStopped);
}

void MilkMiniGameControl::StartGame(DoorBase& enteredDoor) {
    door = dynamic_cast<MilkMiniGameDoor&>(enteredDoor);
    // A door without steps, which is also how Fall leaves it, is crossed in one leap and counts as
    // a win without a tap.
    Run(door->levelOrders.empty() ? LeapOver() : Begin());
}

// This path always reports a win; a loss is raised by Fall itself.
void MilkMiniGameControl::StopGame() {
    EndClimb();
    MiniGameCompleted(true);
}

void MilkMiniGameControl::RestartGame() {
    ikController->SetEnabled(false);
    PlantFeet();
    ikController->SetEnabled(true);
}

void MilkMiniGameControl::ResetControl() {
    // With the routines stopped, no waiting step is left to show the bar again or raise a result,
    // which a reset must not do.
    StopRoutines();
    KillTweens();
    EndClimb();
    ragdollManager->Reset();
}

engine::Routine MilkMiniGameControl::Begin() {
    co_await engine::RealSeconds(kClimbStartDelay);
    PlantFeet();
    ShowBar();
    isGameActive = true;
    animStarted = false;
    door->SetCameraToPlayer(animManager->node());
}

engine::Routine MilkMiniGameControl::LeapOver() {
    co_await parentPelvis->TweenJump(door->finishSpot->Position(), kClimbLeapHeight, 1, kClimbLeapSeconds)
        .WithEase(engine::Ease::Linear);
    StopGame();
}

void MilkMiniGameControl::PlantFeet() {
    const engine::Skeleton& skeleton = *ikController->node().Get<engine::Skeleton>();
    const auto plant = [&](engine::BipedIk::Goal& goal, engine::Node& target, engine::Bone foot) {
        // Without a parent the target keeps its place in the world while the body moves on;
        // EndClimb hands it back to _targetParent.
        target.SetParent(nullptr);
        target.SetPosition(skeleton[foot].Position());
        target.SetPosition(engine::Axis::Y, parentPelvis->Position().y);  // a target marks the sole
        target.SetRotation(node().Rotation());
        goal.target = target;
    };
    plant(ikController->rightFoot, *rightFootTarget, engine::Bone::RightFoot);
    plant(ikController->leftFoot, *leftFootTarget, engine::Bone::LeftFoot);
    SetFeetWeights(1);
}

void MilkMiniGameControl::SetFeetWeights(float weight) {
    for (engine::BipedIk::Goal* foot : {&ikController->rightFoot, &ikController->leftFoot}) {
        foot->positionWeight = foot->rotationWeight = weight;
    }
}

void MilkMiniGameControl::ShowBar() {
    inputBar->SetBarEnable(true);
    inputBar->StartBarSelection();
}

void MilkMiniGameControl::OnBarStopped(bool hit) {
    if (!isGameActive) return;
    // front() needs an order to be left: Begin runs only for a list that is not empty, and
    // TakeStep shows the bar again only while one remains.
    const bool up = door->levelOrders.front() == MilkMiniGameDoor::MoveType::up;
    door->levelOrders.erase(door->levelOrders.begin());
    inputBar->SetBarEnable(false);
    // The first upward step starts the animation. A downward step ends the test before the
    // exchange, so it leaves the flag for a later upward one.
    if (up && !std::exchange(animStarted, true)) animManager->StartMilkGame();
    Run(TakeStep(up, hit));
}

engine::Routine MilkMiniGameControl::TakeStep(bool up, bool hit) {
    // The body sinks with the leading foot, and rises with the trailing one.
    co_await MoveFoot(rightFootTarget, up, up && !hit ? 0.5f : 1, up ? 0 : -heightDistance);
    if (!hit) {
        co_await Fall();
        co_return;
    }
    co_await MoveFoot(leftFootTarget, up, 1, up ? heightDistance : 0);
    if (door->levelOrders.empty()) {
        StopGame();
    } else {
        ShowBar();
    }
}

engine::Routine MilkMiniGameControl::MoveFoot(engine::Ref<engine::Node> foot, bool up, float share, float bodyRise) {
    const float seconds = duration * share;
    const engine::Vec3 stride = engine::Flat(node().Forward()) * forwardDistance * share;
    const engine::Vec3 goal = foot->Position() + stride + engine::kUp * (up ? heightDistance : -heightDistance) * share;
    // Each axis has its own tween so that height can follow another curve than the forward motion.
    // None of the three is awaited: the body's tween below lasts just as long and marks the end of
    // the move.
    foot->TweenPosition(engine::Axis::X, goal.x, seconds).WithEase(footForwardCurve).OwnedBy(this);
    foot->TweenPosition(engine::Axis::Z, goal.z, seconds).WithEase(footForwardCurve).OwnedBy(this);
    foot->TweenPosition(engine::Axis::Y, goal.y, seconds).WithEase(up ? footUpCurve : footDownCurve).OwnedBy(this);
    // The body covers half a stride with each foot, so a stride of 0.6 moves it 0.3 and then 0.3,
    // and it ends level with both feet.
    co_await parentPelvis->TweenPosition(parentPelvis->Position() + stride / 2.f + engine::kUp * bodyRise, seconds);
    engine::PlaySound(stepSound);
}

engine::Routine MilkMiniGameControl::Fall() {
    // The foot weights must drop to zero first, or the IK would go on pulling the feet to their
    // targets during the fall.
    EndClimb();
    engine::PlaySound(fallSound);
    // The argument is the height above the landing spot: a root at 2.4 over a spot at 0 gives 2.4.
    ragdollManager->Fall(parentPelvis->Position().y - door->finishSpot->Position().y);
    ragdollManager->AddVelocity(node().Forward() * failForce);
    co_await engine::Seconds(kClimbFallSeconds);
    parentPelvis->SetPosition(door->finishSpot->Position());
    ragdollManager->GetUp();
    // A later attempt would start from the ground with the steps of the middle of the stack.
    door->levelOrders.clear();
    // Raised last, when the player is at finishSpot and the orders are gone, so a listener that
    // starts this door again gets the leap.
    MiniGameCompleted(false);
}

void MilkMiniGameControl::EndClimb() {
    isGameActive = false;
    inputBar->SetBarEnable(false);
    // There is no door before the first StartGame, and a reset may come that early.
    if (door) door->StopCamera();
    rightFootTarget->SetParent(_targetParent.Get());
    leftFootTarget->SetParent(_targetParent.Get());
    SetFeetWeights(0);
}

}  // namespace game
