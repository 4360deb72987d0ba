/*
 * Keeps running renderers in a flat array in which each renderer knows its own slot, so adding,
 * removing and marking need no search. A negative radius marks a sphere as out of date, and
 * ForEachNear measures it again before testing it. The visitor must not add or remove renderers,
 * as that changes the array during the loop.
 */
#include "engine/render/RendererList.h"

namespace engine {

void RendererList::Add(Renderer& renderer) {
    if (renderer.slot_ >= 0) return;
    renderer.slot_ = static_cast<int>(entries_.size());
    entries_.push_back({&renderer, nextOrder_++});
}

void RendererList::Remove(Renderer& renderer) {
    if (renderer.slot_ < 0) return;
    // The last entry fills the gap, so the array loses its order and `order` keeps it instead. The
    // slot is cleared last, which also covers removing the last entry itself.
    entries_[renderer.slot_] = entries_.back();
    entries_[renderer.slot_].renderer->slot_ = renderer.slot_;
    entries_.pop_back();
    renderer.slot_ = -1;
}

void RendererList::MarkMoved(const Renderer& renderer) {
    if (renderer.slot_ >= 0) entries_[renderer.slot_].radius = -1;
}

void RendererList::ForEachNear(Vec3 point, float range, FunctionRef<void(Renderer&, std::uint32_t)> visit) {
    // A renderer's fields can change its size without a move, so a few are measured again every time.
    constexpr int kSweepLength = 32;
    // The sweep carries on where the last call stopped: 3200 renderers take 100 calls.
    for (int i = 0; i < kSweepLength && !entries_.empty(); ++i) entries_[++sweep_ % entries_.size()].radius = -1;

    for (Entry& entry : entries_) {
        if (entry.radius < 0) {
            const Bounds bounds = entry.renderer->WorldBounds();
            entry.center = bounds.center;
            entry.radius = glm::length(bounds.extents);
        }
        const Vec3 offset = entry.center - point;
        const float reach = range + entry.radius;
        if (glm::dot(offset, offset) <= reach * reach) visit(*entry.renderer, entry.order);
    }
}

}  // namespace engine
