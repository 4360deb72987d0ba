/*
 * Lets an event's listeners change while it is being raised: adding swaps in a new list, and
 * removing clears the owner handle that a raise checks before each call.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

void EventBase::Add(const Object* owner, std::shared_ptr<Listener> listener) {
    auto list = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    // Unsubscribed listeners stay in the list until the next Add sweeps them out here.
    std::erase_if(*list, [](const auto& old) { return !old->owner.Get(); });
    listener->owner = owner->Id();
    list->push_back(std::move(listener));
    listeners_ = std::move(list);
}

void EventBase::Unsubscribe(const Object* owner) {
    if (!listeners_) return;
    for (const auto& listener : *listeners_) {
        if (listener->owner == owner->Id()) listener->owner = {};
    }
}

void EventBase::Clear() {
    if (!listeners_) return;
    for (const auto& listener : *listeners_) listener->owner = {};
    listeners_.reset();
}

bool EventBase::HasListeners() const {
    return listeners_ && std::ranges::any_of(*listeners_, [](const auto& listener) { return listener->owner.Get(); });
}

}  // namespace engine
