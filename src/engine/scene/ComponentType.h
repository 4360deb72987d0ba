#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/scene/Component.h"

namespace engine {

/// The calls that the scene makes every frame.
enum class Step { Physics, Update, Animate, LateUpdate, Camera };

struct ComponentType {
    TypeGetter type;
    std::unique_ptr<Component> (*create)();
    unsigned steps;  // a bit for each Step that the class overrides
    bool watchesMoves;
};

// A pointer to an inherited member has the base's type; a private override fails the test as well.
#define ENGINE_OVERRIDES(call) \
    !requires { requires std::is_same_v<decltype(&T::call), void (Component::*)()>; }

template <class T>
const ComponentType& ComponentTypeOf() {
    constexpr auto bit = [](bool overrides, Step step) { return overrides ? 1u << static_cast<int>(step) : 0u; };
    static const ComponentType type{
        &TypeOf<T>, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        bit(ENGINE_OVERRIDES(OnPhysicsStep), Step::Physics) | bit(ENGINE_OVERRIDES(OnUpdate), Step::Update) |
            bit(ENGINE_OVERRIDES(OnAnimate), Step::Animate) | bit(ENGINE_OVERRIDES(OnLateUpdate), Step::LateUpdate) |
            bit(ENGINE_OVERRIDES(OnCameraUpdate), Step::Camera),
        ENGINE_OVERRIDES(OnMoved)};
    return type;
}

#undef ENGINE_OVERRIDES

struct ComponentRegistry {
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

/// Lets assets name the class.
template <class T>
void RegisterComponent(std::string name) {
    Shared<ComponentRegistry>().byName[std::move(name)] = &ComponentTypeOf<T>();
}

}  // namespace engine
