#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// The running renderers, each with a rough sphere in one flat array, so that the far ones cost a comparison each.
class RendererList {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void MarkMoved(const Renderer& renderer);

    /// Visits those that may lie within `range` of the point, with a number that grows in the order they were added.
    void ForEachNear(Vec3 point, float range, FunctionRef<void(Renderer&, std::uint32_t order)> visit);

private:
    struct Entry {
        Renderer* renderer;
        std::uint32_t order;
        Vec3 center{0};
        float radius = -1;  // negative: to be measured
    };

    std::vector<Entry> entries_;
    std::uint32_t nextOrder_ = 0;
    std::size_t sweep_ = 0;
};

}  // namespace engine
