#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A component that takes nodes back for reuse.
class ObjectPool : public engine::Component {
public:
    virtual void Release(engine::Node& object) = 0;
};

/// Gives its node's parent back to a pool once it is behind the camera.
class PooleableObject : public engine::Component {
public:
    static inline engine::Ref<engine::Node> refTarget;

    bool isActive = false;
    bool isAlive = true;
    engine::Ref<ObjectPool> pool;

    void OnUpdate() override;

    void New(ObjectPool& owner);
    void Free();
    /// Takes it out of use for good.
    void Destroy();
};

}  // namespace game
