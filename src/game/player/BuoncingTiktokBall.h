#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "game/player/GoldPool.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

/// A ball that the player kicks down the road. It bounces off the rails and leaves a trail of gold.
class BuoncingTiktokBall : public engine::Component {
public:
    using GoldPool = game::GoldPool;

    engine::Template source;  // a gold piece; its first child is what the pool holds
    engine::Ref<engine::Node> road;
    engine::Ref<engine::RigidBody> rb;
    float initialForce = 1;
    engine::LayerMask reflectibleLayer;
    int hitCount = 1;  // kicks left
    engine::Ref<engine::ParticleSystem> pof;
    std::shared_ptr<engine::AudioClip> pushSound;

    // A kick
    float hitForceCoef = 0.95f;
    float turnFromHitDirToForward = 0.7f;
    float jumpHigh = 0.23f;
    float moveForwardCoeff = 0.9f;

    // A bounce
    float forceCoef = 0.5f;
    float turnFromReflectToForward = 0.4f;
    float moveForwardAfterWallCoeff = 0.5f;

    // The trail
    float startingOffset = 0;
    float distanceBetweenSources = 1;
    engine::Ref<engine::Node> goldParents;
    engine::Ref<GoldPool> pool;
    int createdSourceCount = 0;
    bool isAlive = true;

    static void Describe(engine::Fields<BuoncingTiktokBall>& f);

    void OnCreate() override;
    void OnContact(engine::Collider& other) override;
    void OnPhysicsStep() override;

    void HitMe(engine::Vec3 hitPoint, engine::Vec3 forward);

private:
    /// Clears the flag, and sets it again a moment later.
    void Disarm(bool& armed);
    void Kick();
    void Push(engine::Vec3 direction, float up, float forwardFactor, float strength);
    void Roll();
    void DropPiece();
    void Die();
    bool IsBehindCamera() const;

    engine::Vec3 moveDirection{0};
    engine::Vec3 lastSourcePos{0};
    int createdSourceFromLastHit = 0;
    bool isHittableByWall = false;
    bool isHittableByPlayer = true;
};

}  // namespace game
