/*
 * Keeps each node's local transform and derives its world transform on demand. Setters store local
 * values and mark the node and its descendants stale; the next world read rebuilds the matrix and
 * rotation, parents first. World setters convert into the parent's space and then use the local
 * setters, so changes from either side reach Moved. Tweens go through the same setters at each
 * step.
 */
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Tweens whatever `get` reads at the start toward `to`; `set` receives the two ends and the eased progress.
template <class Value, class Get, class Set>
Tween TweenFromCurrent(const Node& node, Value to, float seconds, Get get, Set set) {
    return {node, seconds, [=, from = std::optional<Value>()](float t) mutable {
                // The start value is read on the first step, not when the tween is made, and is
                // kept for later steps. Changes made in between are therefore picked up.
                if (!from) from = get();
                set(*from, to, t);
            }};
}

Vec3 WithAxis(Vec3 v, Axis axis, float value) {
    v[static_cast<int>(axis)] = value;
    return v;
}

Vec3 PositionIn(const Node& node, Space space) {
    return space == Space::World ? node.Position() : node.LocalPosition();
}

void SetPositionIn(Node& node, Space space, Vec3 position) {
    if (space == Space::World) return node.SetPosition(position);
    node.SetLocalPosition(position);
}

}  // namespace

// Everything below a stale node is stale too, so the walk can stop at one.
void Node::Moved() {
    // This also limits OnMoved: after one call, further changes stay silent until something reads
    // the world transform again and clears the mark.
    if (worldStale_) return;
    worldStale_ = true;
    for (Node* child : children_) child->Moved();
    if (!watched_) return;
    for (const auto& component : components_) {
        if (component->type_->watchesMoves) component->OnMoved();
    }
}

void Node::UpdateWorld() const {
    world_ = Compose(position_ + Vec3(origin_, 0), rotation_, scale_);
    worldRotation_ = rotation_;
    if (const Node* parent = Parent()) {
        world_ = parent->WorldMatrix() * world_;
        // The parent's worldRotation_ can be read directly only because WorldMatrix() on the line
        // before has brought it up to date.
        worldRotation_ = parent->worldRotation_ * rotation_;
    }
    worldStale_ = false;
}

const Mat4& Node::WorldMatrix() const {
    if (worldStale_) UpdateWorld();
    return world_;
}

Quat Node::Rotation() const {
    if (worldStale_) UpdateWorld();
    return worldRotation_;
}

// Multiplies the scales axis by axis up the tree, without regard to rotations between them.
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) Moved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    // Unit length matters: SetRotation and DirectionToLocal use the conjugate as the inverse,
    // which holds only for unit quaternions.
    rotation_ = glm::normalize(rotation);
    Moved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) Moved();
}

void Node::SetOrigin(Vec2 origin) {
    if (std::exchange(origin_, origin) != origin) Moved();
}

void Node::SetLocalPosition(Axis axis, float value) { SetLocalPosition(WithAxis(position_, axis, value)); }
void Node::SetPosition(Axis axis, float value) { SetPosition(WithAxis(Position(), axis, value)); }

void Node::SetPosition(Vec3 position) {
    const Node* parent = Parent();
    // Undoes UpdateWorld, which adds the origin. With an unturned, unscaled parent at x = 10 and
    // an origin of 3, a world x of 15 becomes 5 in the parent and is stored as 2.
    SetLocalPosition((parent ? parent->PointToLocal(position) : position) - Vec3(origin_, 0));
}

void Node::SetRotation(Quat rotation) {
    const Node* parent = Parent();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetForward(Vec3 forward, Vec3 up) {
    if (Normalized(forward) != Vec3(0)) SetRotation(LookRotation(forward, up));
}

Vec3 Node::PointToLocal(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // A node flattened on some axis has no inverse, so every point maps to zero instead of to
    // infinities.
    if (std::abs(glm::determinant(axes)) < 1e-30f) return Vec3(0);
    return glm::inverse(axes) * (world - Position());
}

Tween Node::TweenPosition(Vec3 to, float seconds, Space space) {
    return TweenFromCurrent(
        *this, to, seconds, [this, space] { return PositionIn(*this, space); },
        [this, space](Vec3 a, Vec3 b, float t) { SetPositionIn(*this, space, glm::mix(a, b, t)); });
}

Tween Node::TweenPosition(Axis axis, float to, float seconds, Space space) {
    return TweenFromCurrent(
        *this, to, seconds, [=, this] { return PositionIn(*this, space)[static_cast<int>(axis)]; },
        [=, this](float a, float b, float t) {
            // The other two axes are read afresh at each step, so tweens on different axes can run
            // together without undoing each other.
            SetPositionIn(*this, space, WithAxis(PositionIn(*this, space), axis, std::lerp(a, b, t)));
        });
}

Tween Node::TweenRotation(Quat to, float seconds, Space space) {
    // The world setter converts through the parent at each step, so the target holds even while
    // the parent turns.
    const auto set = space == Space::World ? &Node::SetRotation : &Node::SetLocalRotation;
    return TweenFromCurrent(
        *this, to, seconds, [this, space] { return space == Space::World ? Rotation() : rotation_; },
        [this, set](Quat a, Quat b, float t) { (this->*set)(glm::slerp(a, b, t)); });
}

Tween Node::TweenScale(Vec3 to, float seconds) {
    return TweenFromCurrent(
        *this, to, seconds, [this] { return scale_; },
        [this](Vec3 a, Vec3 b, float t) { SetLocalScale(glm::mix(a, b, t)); });
}

Tween Node::TweenScale(Axis axis, float to, float seconds) {
    return TweenFromCurrent(
        *this, to, seconds, [this, axis] { return scale_[static_cast<int>(axis)]; },
        [this, axis](float a, float b, float t) { SetLocalScale(WithAxis(scale_, axis, std::lerp(a, b, t))); });
}

Tween Node::TweenJump(Vec3 to, float height, int jumps, float seconds) {
    const auto place = [=, this](Vec3 a, Vec3 b, float t) {
        // Each jump runs arc from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway. With two
        // jumps, t = 0.25 is at full height and t = 0.5 is back on the line; t = 1 gives arc 0 and
        // so lands on the target.
        const float arc = glm::fract(t * static_cast<float>(jumps));
        SetPosition(glm::mix(a, b, t) + kUp * (4 * height * arc * (1 - arc)));
    };
    return TweenFromCurrent(
               *this, to, seconds, [this] { return Position(); }, place)
        .WithEase(Ease::Linear);
}

}  // namespace engine
