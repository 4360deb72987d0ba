/*
 * Moves gold nodes between a lent list and a waiting list, so that a dropped piece can be
 * collected and dropped again without creating a new one.
 */
#include "game/player/GoldPool.h"

#include "game/player/CollectItem.h"

namespace game {

void GoldPool::Add(engine::Node& element) { Lend(element); }

engine::Node* GoldPool::Get() {
    if (_poolInactive.empty()) return nullptr;
    engine::Node& element = *_poolInactive.front();
    _poolInactive.erase(_poolInactive.begin());
    Lend(element);
    if (auto* item = element.GetInParents<CollectItem>()) item->ReActiveItem();
    return &element;
}

void GoldPool::Release(engine::Node& element) {
    // Erasing from the lent list decides the rest: a piece that is not lent, or is released a
    // second time, changes nothing and cannot be queued twice.
    if (std::erase(_poolActive, engine::Ref<engine::Node>(element)) == 0) return;
    _poolInactive.emplace_back(element);
    element.SetActive(false);
}

void GoldPool::Clear() {
    _poolInactive.insert(_poolInactive.end(), _poolActive.rbegin(), _poolActive.rend());
    _poolActive.clear();
}

void GoldPool::DestroyPool() {
    Clear();
    for (const auto& element : _poolInactive) element->SetActive(false);
    _poolInactive.clear();
}

void GoldPool::Lend(engine::Node& element) {
    _poolActive.emplace_back(element);
    element.GetInChildren<PooleableObject>(engine::Search::All)->New(*this);
}

}  // namespace game
