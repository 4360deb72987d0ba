#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

/// Names an object by its slot and the slot's generation. Main thread only.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never in use

    /// Null once the object is destroyed.
    Object* Get() const {
        return index < slotCount && slots[index].generation == generation ? slots[index].object : nullptr;
    }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    // Slots outlive every app, so that a handle kept in a static reads as null in the next one.
    static inline Slot* slots = nullptr;
    static inline std::uint32_t slotCount = 0;
};

[[noreturn]] void ThrowNullReference(const char* function);

/// A reference that reads as null once its target is destroyed. Going through a null one throws; the frame loop
/// turns that into an error line. In assets it is the path of a node, from the node that holds the field: ".",
/// "Child/Grandchild", "../Sibling", or "/Root/Child" from the top of the scene.
template <class T>
class Ref {
public:
    Handle handle;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->Id() : Handle{}) {}
    Ref(T& target) : handle(target.Id()) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_base_of_v<T, Derived>) Ref(const Ref<Derived>& other)
        : handle(other.handle) {}

    T* Get() const { return static_cast<T*>(handle.Get()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowNullReference(__PRETTY_FUNCTION__);
        return *target;
    }
    explicit operator bool() const { return handle.Get() != nullptr; }
    bool operator==(const Ref& other) const { return handle.Get() == other.handle.Get(); }
};

}  // namespace engine
