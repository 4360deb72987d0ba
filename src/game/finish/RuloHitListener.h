#pragma once

#include "engine/scene/Node.h"

namespace game {

class CollectItem;

/// The trigger of the rug's roll: it gathers gold and reports obstacles.
class RuloHitListener : public engine::Component {
public:
    engine::Event<> HitObstacle;
    engine::Event<CollectItem&, engine::Vec3> OnGetGold;

    void OnContact(engine::Collider& other) override;
};

}  // namespace game
