/*
 * Implements the node helpers: combined bounds of a subtree, reparenting, removal of children, and
 * the setter for a single transform component. The two bounds functions share one template and
 * differ only in the component type they gather.
 */
#include "utility/helpers/Extensions.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace utility::Extensions {
namespace {

// The optional stays empty until the first part is found; starting from a default box would
// stretch the result to the origin.
template <class T>
engine::Bounds CumulativeBounds(const engine::Node& top) {
    std::optional<engine::Bounds> all;
    for (engine::Ref<T> part : top.GetAllInChildren<T>())
        all = all ? all->Union(part->WorldBounds()) : part->WorldBounds();
    return all.value_or(engine::Bounds());
}

}  // namespace

engine::Bounds CalculateCumulativeBoundsByRenderer(const engine::Node& obj) {
    return CumulativeBounds<engine::Renderer>(obj);
}

engine::Bounds CalculateCumulativeBoundsByCollider(const engine::Node& obj) {
    return CumulativeBounds<engine::Collider>(obj);
}

void SetParentAndResetTransform(engine::Node& transform, engine::Node* parent) {
    // The parent comes first, because the local values that follow are relative to it.
    transform.SetParent(parent);
    transform.SetLocalPosition(engine::Vec3(0));
    transform.SetLocalRotation(engine::kNoRotation);
    transform.SetLocalScale(1);
}

void DestroyAllChildren(engine::Node& transform) {
    // Walks a copy, from the last child to the first, so that the loop does not depend on a list
    // that destroying may change.
    for (engine::Node* child : std::vector(transform.Children().rbegin(), transform.Children().rend()))
        child->Destroy();
}

void ComponentSetter::operator()(engine::Node& node, float value) const {
    const auto with = [&](engine::Vec3 v) {
        v[axis] = value;
        return v;
    };
    switch (part) {
        case TransformPart::Position: return node.SetPosition(with(node.Position()));
        case TransformPart::LocalPosition: return node.SetLocalPosition(with(node.LocalPosition()));
        case TransformPart::EulerAngles:
            return node.SetRotation(engine::Euler(with(engine::EulerAngles(node.Rotation()))));
        case TransformPart::LocalEulerAngles: return node.SetLocalRotation(engine::Euler(with(node.LocalEuler())));
        case TransformPart::LocalScale: return node.SetLocalScale(with(node.LocalScale()));
    }
}

}  // namespace utility::Extensions
