#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal = kUp;
    float distance = 0;
};

struct RayFilter {
    float maxDistance = 1000;
    LayerMask layers = LayerMask::All();
    bool triggers = true;
    const Collider* only = nullptr;
};

/// Both queries see the colliders where they stand now.
std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter = {});
/// Fills `found` as far as it reaches, without allocating, and returns how many it holds.
int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> found);

}  // namespace engine
