#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/ComponentType.h"

namespace engine {

enum class Space { World, Local };
enum class Axis { X, Y, Z };
/// Whether a search among children looks at inactive nodes. The node it starts from always counts.
enum class Search { Active, All };

/// A scene object: a named transform in the hierarchy, with components.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;  // 0..31; see Layers.h

    /// A new, empty, active node; at the top of the scene without a parent.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A copy of this node and all below it, with the same local transform. Described fields are copied, and
    /// references into the original point into the copy. Its creation steps have run on return.
    Node& Copy(Node* parent = nullptr) const;
    Node& Copy(Vec3 position, Quat rotation, Node* parent = nullptr) const;
    /// Switches the node off now, and destroys it and all below it at the end of the frame.
    void Destroy();
    /// Destroys at once. Its memory lasts to the end of the frame.
    void DestroyNow();
    /// Lets a node at the top of the scene survive scene loads.
    void KeepAcrossScenes() { persistent_ = true; }

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy

    /// Null at the top of the scene.
    Node* Parent() const;
    /// `keep` says which transform stays as it is.
    void SetParent(Node* parent, Space keep = Space::World);
    const std::vector<Node*>& Children() const { return children_; }
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// By a path as in Ref; inactive nodes are found too.
    Node* Find(std::string_view path) const;
    /// The first node of this name anywhere below.
    Node* FindDescendant(std::string_view wanted) const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    std::string Path() const;
    /// This node, then all below it, depth first. The visitor returns false to stop, and so does this.
    bool Visit(Search search, FunctionRef<bool(Node&)> visit) const;

    // Components

    /// `setUp` fills the fields before the creation step runs.
    template <class T>
    T& Add(FunctionRef<void(T&)> setUp = [](T&) {}) {
        T& component = static_cast<T&>(Attach(ComponentTypeOf<T>()));
        setUp(component);
        Awaken(component);
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }

    /// On this node or the first below it that has one.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        T* found = nullptr;
        Visit(search, [&](Node& node) { return !(found = node.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> all;
        Visit(search, [&](Node& node) {
            for (const auto& component : node.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
            return true;
        });
        return all;
    }

    // Transform

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return EulerAngles(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Axis axis, float value);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The point of the parent from which the local position is measured. UI rectangles keep it on their anchors.
    void SetOrigin(Vec2 origin);

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetPosition(Axis axis, float value);
    void SetRotation(Quat rotation);
    /// Does nothing for a zero direction.
    void SetForward(Vec3 forward, Vec3 up = kUp);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about one of its own axes.
    void Rotate(float degrees, Vec3 localAxis) { SetLocalRotation(rotation_ * AngleAxis(degrees, localAxis)); }
    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // Tweens

    Tween TweenPosition(Vec3 to, float seconds, Space space = Space::World);
    Tween TweenPosition(Axis axis, float to, float seconds, Space space = Space::World);
    /// By the shortest way.
    Tween TweenRotation(Quat to, float seconds, Space space = Space::World);
    Tween TweenScale(Vec3 to, float seconds);
    Tween TweenScale(float to, float seconds) { return TweenScale(Vec3(to), seconds); }
    Tween TweenScale(Axis axis, float to, float seconds);
    /// A straight move in the world with `jumps` arcs of the given height on top.
    Tween TweenJump(Vec3 to, float height, int jumps, float seconds);

    ~Node() override;

private:
    friend class Component;
    friend class NodeLoader;
    friend class Scene;

    Node() = default;
    Node& NewChild();
    Node& CloneInto(Node* parent) const;
    Component& Attach(const ComponentType& type);
    void Awaken(Component& component);
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Ref<Component>>& changed);
    void Moved();
    void UpdateWorld() const;

    Node* parent_ = nullptr;       // at the top, the scene's hidden root
    std::vector<Node*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    Vec2 origin_{0};
    mutable Mat4 world_{1};
    mutable Quat worldRotation_ = kNoRotation;
    mutable bool worldStale_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyed_ = false;
    bool watched_ = false;  // a component wants OnMoved
};

}  // namespace engine
