/*
 * Holds a collider's settings and leaves the Bullet side to PhysicsWorld: a change only marks it
 * stale, and the next Sync places it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;
// Defined here because the header only declares Volume, which unique_ptr must see whole to delete.
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& f) {
    f("shape", &Collider::shape)("isTrigger", &Collider::isTrigger)("center", &Collider::center_)("size", &Collider::size_);
}

Vec3 Collider::Center() const { return center_; }
Vec3 Collider::Size() const { return size_; }

void Collider::SetVolume(Vec3 center, Vec3 size) {
    center_ = center;
    size_ = size;
    OnMoved();
}

Bounds Collider::WorldBounds() const { return Bounds{center_, size_ / 2.f}.Transformed(node().WorldMatrix()); }

void Collider::OnMoved() {
    if (IsRunning()) Shared<PhysicsWorld>().MarkStale(*this);
}

void Collider::OnDisable() { Shared<PhysicsWorld>().Remove(*this); }

}  // namespace engine
