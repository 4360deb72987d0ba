#pragma once

#include <vector>

#include "game/level/PooleableObject.h"

namespace game {

/// The gold pieces that a ball has dropped: those on the road, and those ready to be dropped again.
class GoldPool : public ObjectPool {
public:
    int CountActive() const { return static_cast<int>(_poolActive.size()); }
    int CountInactive() const { return static_cast<int>(_poolInactive.size()); }

    void Add(engine::Node& element);
    /// The piece that has waited longest, for the caller to place and show; null when none waits.
    engine::Node* Get();
    void Release(engine::Node& element) override;
    /// Makes every piece available again.
    void Clear();
    /// Hides and forgets every piece.
    void DestroyPool();

private:
    void Lend(engine::Node& element);

    std::vector<engine::Ref<engine::Node>> _poolInactive, _poolActive;
};

}  // namespace game
