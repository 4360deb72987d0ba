/*
 * Declares a component with a separate merged mesh each for collectables, gold and the finish row,
 * so that one can be rebuilt without touching the others.
 */
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class MeshBaker;
}

namespace game {

class CollectItem;

/// Has the pickups of a level, and the finish row, drawn as merged meshes.
class BakeManager : public engine::Component {
public:
    using Pieces = std::vector<engine::Ref<engine::Node>>;

    engine::Ref<engine::MeshBaker> collectableBaker, goldBaker, finishBaker;
    // The Bake methods do not check this themselves; GameplayController asks before it bakes
    // collectables.
    bool useBake = false;

    static void Describe(engine::Fields<BakeManager>& f);

    void BakeCollectables(const Pieces& objects);
    void OnCollectableCollected(CollectItem& item);
    void DeleteCollectable(engine::Ref<engine::Node> piece);

    void BakeGolds(const Pieces& objects);
    void OnGoldCollected(CollectItem& item);
    void DeleteGold(engine::Ref<engine::Node> piece);

    void BakeFinishParts(const Pieces& objects);

private:
    // Ties collected items to the removal of their pieces from the meshes.
    void Watch(const Pieces& objects);
};

}  // namespace game
