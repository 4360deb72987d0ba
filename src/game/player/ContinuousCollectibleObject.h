#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A pit in the road: gives its live value once.
class ContinuousCollectibleObject : public engine::Component {
public:
    float charityPoint = 0;
    engine::Ref<engine::Collider> collider;

    static void Describe(engine::Fields<ContinuousCollectibleObject>& f);

    float ObjectCollected();
};

}  // namespace game
