#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace engine {

class Collider;
class Node;
struct ComponentType;

/// Behaviour or data on a node. Override the calls you need; only those that a class overrides cost anything a frame.
/// Within a step, components run by execution order, then in order of creation.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running_; }
    /// Removes the component at once. Its memory lasts to the end of the frame.
    void Destroy();

    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the node first becomes active, with every field loaded.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    /// A collider of this node began to overlap `other`; see RigidBody.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnUpdate() {}
    /// After routines and tweens: animators, then whatever corrects their poses.
    virtual void OnAnimate() {}
    /// After all movement.
    virtual void OnLateUpdate() {}
    /// After OnLateUpdate: cameras.
    virtual void OnCameraUpdate() {}
    /// The node or one of its ancestors moved since its world transform was last read. It must not move any node.
    virtual void OnMoved() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. References to the nodes that go with it still hold.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    friend class NodeLoader;

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;  // order of creation
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    unsigned listedSteps_ = 0;
};

}  // namespace engine
