#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener of this owner.
    void Unsubscribe(const Object* owner);
    void Clear();
    bool HasListeners() const;

protected:
    struct Listener {
        Handle owner;  // null once removed
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    void Add(const Object* owner, std::shared_ptr<Listener> listener);

    // Replaced, never edited, during a raise, so that a raise can keep the list it began with.
    std::shared_ptr<List> listeners_;
};

/// A list of callbacks, called in the order they were added. Each ends with its owner. During a raise, a listener that
/// is added waits for the next raise, and one that is removed is not called any more.
template <class... Args>
class Event : public EventBase {
public:
    void Subscribe(const Object* owner, std::function<void(Args...)> callback) {
        Add(owner, std::make_shared<Entry>(Entry{{}, std::move(callback)}));
    }

    template <class Owner, class Class, class R, class... Params>
    void Subscribe(Owner* owner, R (Class::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Subscribes in place of whatever this owner had subscribed before.
    template <class Owner, class Callback>
    void Resubscribe(Owner* owner, Callback callback) {
        Unsubscribe(owner);
        Subscribe(owner, std::move(callback));
    }

    void operator()(Args... args) const {
        const std::shared_ptr<List> list = listeners_;
        if (!list) return;
        for (const auto& listener : *list) {
            if (listener->owner.Get()) static_cast<Entry&>(*listener).callback(args...);
        }
    }

private:
    struct Entry : Listener {
        std::function<void(Args...)> callback;
    };
};

}  // namespace engine
