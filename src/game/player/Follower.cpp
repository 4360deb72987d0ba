/*
 * Moves a friend figure through its stages: it stands, watches the player who touched it, trails
 * behind, and walks to a spot. FollowEnable records the target, the home place and the distance;
 * OnLateUpdate then runs WatchPlayer until the player is farther off than that distance, and
 * TrailPlayer from there on. MoveToSpot ends the following, and ResetControl undoes it all. Looks
 * and animation are left to FollowerVisualManager.
 */
#include "game/player/Follower.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "game/player/FollowerVisualManager.h"

namespace game {

void Follower::Describe(engine::Fields<Follower>& f) {
    f("followerInfos", &Follower::followerInfos)("followerName", &Follower::followerName);
    f("movingToSpotTimeChange", &Follower::movingToSpotTimeChange)("directionLerp", &Follower::directionLerp);
}

void Follower::OnCreate() {
    coll = node().Get<engine::Collider>();
    cheerAnim = node().GetInChildren<engine::TweenAnimation>();
    animManager = node().Get<FollowerVisualManager>();
}

void Follower::OnLateUpdate() {
    if (!_followPlayer) return;
    // The share of the remaining way covered in this frame: a directionLerp of 5 at 0.02 seconds
    // gives 0.1.
    const float blend = directionLerp * engine::Time().delta;
    if (_followConstantly) {
        TrailPlayer(blend);
    } else {
        WatchPlayer(blend);
    }
}

void Follower::UpdateFollowerType(FollowerType newType) {
    followerName->text = FindFollowerName(newType);
    FollowerVisualManager* visuals = Visuals();
    if (!visuals) return;
    // A gate may dress the same figure many times, and the label must not climb with each.
    const float height = visuals->UpdateFollowerType(newType);
    // Moves the label by the difference only: after a look of height 2, one of 1.5 lowers it by
    // 0.5.
    followerName->node().Parent()->Translate(engine::kUp * (height - _labelRaise));
    _labelRaise = height;
}

// A type without an entry gives an empty name, not a failure.
std::string Follower::FindFollowerName(FollowerType newType) const {
    const std::string* name = followerInfos.TryGetValue(newType);
    return name ? *name : std::string();
}

void Follower::FollowEnable(engine::Node& player) {
    _target = player;
    // Home must be stored before any movement, since ResetControl returns the figure to it.
    _homePosition = node().Position();
    _homeRotation = node().Rotation();
    _distanceToTarget = glm::length(engine::Flat(player.Position() - _homePosition));
    _followPlayer = true;
    coll->SetEnabled(false);
    followerName->node().SetActive(false);
    FollowerVisualManager* visuals = Visuals();
    // Without visuals the figure still follows, but OnPlayerGetMe is not raised.
    if (!visuals) return;
    visuals->OnGetTarget();
    if (cheerAnim) cheerAnim->Play();
    OnPlayerGetMe(*this);
}

void Follower::MoveToSpot(const engine::Node& pos, float time) {
    // Stops OnLateUpdate from steering the node against the tween. The figure keeps its own
    // height, and the spot's rotation is copied now for use on arrival.
    _followPlayer = false;
    const engine::Vec3 spot{pos.Position().x, node().Position().y, pos.Position().z};
    node()
        .TweenPosition(spot, movingToSpotTimeChange * time)
        .WithEase(engine::Ease::Linear)
        .OnComplete(this, [this, facing = pos.Rotation()] { node().TweenRotation(facing, 0.6f); });
}

void Follower::OnStartChallenge(ChallengeDoor::ChallengeType type) {
    if (FollowerVisualManager* visuals = Visuals()) visuals->OnStartChallenge(type);
}

void Follower::OnStartGame() {
    if (FollowerVisualManager* visuals = Visuals()) visuals->OnMoveToSpot();
}

void Follower::ActionFinished() { node().SetActive(false); }

void Follower::ResetControl() {
    // A figure that was never picked up has no stored home, so it must not be moved.
    if (!_target) return;
    _target = nullptr;
    _followPlayer = _followConstantly = false;
    // A walk still under way would carry the figure off again after it is put back.
    node().KillTweens();
    node().SetPosition(_homePosition);
    node().SetRotation(_homeRotation);
    coll->SetEnabled(true);
    followerName->node().SetActive(true);
    if (animManager) animManager->ResetControl();
}

engine::Animator* Follower::GetActiveAnim() const { return animManager ? animManager->GetActiveAnim() : nullptr; }

engine::Ragdoll* Follower::GetRagdoll() const { return animManager ? animManager->GetRagdoll() : nullptr; }

FollowerVisualManager* Follower::Visuals() const {
    if (!animManager) engine::log::Error("Follower animManager ref missing");
    return animManager.Get();
}

void Follower::WatchPlayer(float blend) {
    const engine::Vec3 toPlayer = _target->Position() - node().Position();
    const float heading = engine::Angle(engine::kForward, _target->Forward());
    // When the player heads along kForward the angle is 0, and the figure turns straight towards
    // the player.
    node().SetForward(engine::Lerp(node().Forward(), engine::AngleAxis(heading, engine::kUp) * toPlayer, blend));
    if (glm::length(toPlayer) <= _distanceToTarget) return;
    // From the next frame TrailPlayer takes over. If the player was touched at a distance of 2,
    // the figure starts once they are more than 2 apart and aims for a place 2 behind.
    _followConstantly = true;
    if (FollowerVisualManager* visuals = Visuals()) visuals->OnStartFollow();
}

void Follower::TrailPlayer(float blend) {
    const engine::Vec3 forward = _target->Forward();
    node().SetForward(engine::Lerp(node().Forward(), forward, blend));
    node().SetPosition(engine::Lerp(node().Position(), _target->Position() - forward * _distanceToTarget, blend));
}

}  // namespace game
