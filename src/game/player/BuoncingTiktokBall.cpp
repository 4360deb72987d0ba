/*
 * Drives the ball by two kinds of push: HitMe kicks it away from the hit point, and OnContact
 * bounces it off a wall. Both turn the direction part of the way toward a forward axis and go
 * through Push, which stores the direction that the next bounce reflects. The physics step lays
 * gold by distance covered and decides when a ball without kicks is finished. A dead ball keeps
 * its node until the camera has passed, to clear the trail.
 */
#include "game/player/BuoncingTiktokBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game {

namespace {

constexpr float kBallRearmSeconds = 0.5f;  // of real time
constexpr int kBallLastPiece = 50;
constexpr int kBallPiecesBeforeRest = 10;

// Turns about the up axis by a share of the angle between the two: at 60 degrees apart, a share of
// 0.7 turns by 42 and leaves 18. A share of 0 changes nothing.
engine::Vec3 TurnedToward(engine::Vec3 direction, engine::Vec3 goal, float share) {
    return engine::AngleAxis(engine::SignedAngle(direction, goal, engine::kUp) * share, engine::kUp) * direction;
}

}  // namespace

void BuoncingTiktokBall::Describe(engine::Fields<BuoncingTiktokBall>& f) {
    using B = BuoncingTiktokBall;
    f("source", &B::source)("road", &B::road)("rb", &B::rb)("pof", &B::pof)("pushSound", &B::pushSound);
    f("initialForce", &B::initialForce)("reflectibleLayer", &B::reflectibleLayer)("hitCount", &B::hitCount);
    f("hitForceCoef", &B::hitForceCoef)("turnFromHitDirToForward", &B::turnFromHitDirToForward);
    f("jumpHigh", &B::jumpHigh)("moveForwardCoeff", &B::moveForwardCoeff);
    f("forceCoef", &B::forceCoef)("turnFromReflectToForward", &B::turnFromReflectToForward);
    f("moveForwardAfterWallCoeff", &B::moveForwardAfterWallCoeff);
    f("startingOffset", &B::startingOffset)("distanceBetweenSources", &B::distanceBetweenSources);
    f("goldParents", &B::goldParents);
}

void BuoncingTiktokBall::OnCreate() {
    pool = node().Add<GoldPool>();
    lastSourcePos = node().Position();
}

void BuoncingTiktokBall::OnContact(engine::Collider& other) {
    const engine::Node& wall = other.node();
    if (!isAlive || !isHittableByWall || !reflectibleLayer.Has(wall.layer)) return;
    Disarm(isHittableByWall);
    // The wall's right axis serves as the surface normal. Its sign does not matter to a
    // reflection, so both sides of a rail work alike: (0.6, 0, 0.8) against a right axis of (1, 0,
    // 0) becomes (-0.6, 0, 0.8).
    const engine::Vec3 reflected = engine::Normalized(glm::reflect(moveDirection, wall.Right()));
    // Push adds to the velocity, so the incoming speed has to be cleared or it would carry the
    // ball on into the wall.
    rb->SetVelocity(engine::Vec3(0));
    Push(TurnedToward(reflected, wall.Forward(), turnFromReflectToForward), 0, moveForwardAfterWallCoeff, forceCoef);
}

void BuoncingTiktokBall::OnPhysicsStep() {
    if (isAlive) {
        Roll();
    } else if (pool->CountActive() > 0 && IsBehindCamera()) {
        // The gold outlives the ball and is removed once the spot where it died lies behind the
        // camera.
        pool->DestroyPool();
    }
}

void BuoncingTiktokBall::HitMe(engine::Vec3 hitPoint, engine::Vec3 /*forward*/) {
    if (!isAlive || !isHittableByPlayer) return;
    Disarm(isHittableByPlayer);
    moveDirection = engine::Flat(engine::Normalized(node().Position() - hitPoint));
    if (hitCount <= 0) {
        Die();
    } else {
        Kick();
    }
    // Counted down after the test, so a hitCount of 1 gives one kick, and the hit after it ends
    // the ball.
    --hitCount;
}

void BuoncingTiktokBall::Disarm(bool& armed) {
    armed = false;
    // The flag is held by reference and written later, so it must be a member and never a local
    // variable.
    const auto rearm = [&armed] { armed = true; };
    Delay(kBallRearmSeconds, rearm, engine::Clock::Real);
}

void BuoncingTiktokBall::Kick() {
    // Walls have no effect before the first kick.
    isHittableByWall = true;
    rb->AddTorque(engine::Vec3(100));
    Push(TurnedToward(moveDirection, road->Forward(), turnFromHitDirToForward), jumpHigh, moveForwardCoeff,
         hitForceCoef);
}

void BuoncingTiktokBall::Push(engine::Vec3 direction, float up, float forwardFactor, float strength) {
    // In the road's frame, so that the ball plays the same after a bend.
    const engine::Vec3 along = road->DirectionToLocal(direction);
    // The direction's own height gives way to `up`, and forwardFactor scales the part along the
    // road alone: (0.6, 0, 0.8) with up 0.23 and factor 0.9 becomes (0.6, 0.23, 0.72).
    const engine::Vec3 push = road->DirectionToWorld({along.x, up, along.z * forwardFactor});
    moveDirection = engine::Normalized(push);
    rb->AddVelocity(push * initialForce * strength);
    createdSourceFromLastHit = 0;
    engine::PlaySound(pushSound);
}

void BuoncingTiktokBall::Roll() {
    const bool noKicksLeft = hitCount <= 0;
    if (glm::length(rb->Velocity()) <= engine::Time().delta) {
        // While the ball rests, the mark moves with it, so the next gap is measured from where it
        // sets off.
        lastSourcePos = node().Position();
        // It takes at least 11 pieces since the last push to end a resting ball here. With fewer
        // it stays alive, and the next accepted hit ends it.
        if (noKicksLeft && createdSourceFromLastHit > kBallPiecesBeforeRest) Die();
        return;
    }
    const float spacing = createdSourceCount == 0 ? startingOffset : distanceBetweenSources;
    if (glm::distance(node().Position(), lastSourcePos) < spacing) return;
    DropPiece();
    if (noKicksLeft && createdSourceCount == kBallLastPiece) Die();
}

void BuoncingTiktokBall::DropPiece() {
    lastSourcePos = node().Position();
    if (engine::Node* piece = pool->Get()) {
        piece->SetPosition(lastSourcePos);
        piece->SetActive(true);
    } else {
        engine::Node& made = source.Instantiate(lastSourcePos, goldParents->Rotation(), goldParents.Get());
        pool->Add(*made.Children().front());
    }
    ++createdSourceCount;
    ++createdSourceFromLastHit;
}

void BuoncingTiktokBall::Die() {
    rb->SetVelocity(engine::Vec3(0));
    isAlive = false;
    pof->Play();
    // Only the child is hidden, because this component still has to clear the trail in
    // OnPhysicsStep.
    node().Children().front()->SetActive(false);
}

bool BuoncingTiktokBall::IsBehindCamera() const {
    const engine::Camera* camera = engine::Camera::Main();
    // The dot product is positive when the ball is behind: a camera at z = 10 facing +z and a ball
    // at z = 7 give 3. Without a main camera the answer is no, and the trail stays.
    return camera && glm::dot(camera->node().Position() - node().Position(), camera->node().Forward()) > 0;
}

}  // namespace game
