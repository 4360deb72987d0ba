#pragma once

#include "engine/core/Services.h"

namespace marketing {

template <class Interface>
struct ServiceBinding {
    Interface& (*instance)() = nullptr;
};

/// Says which class stands behind one of our interfaces to an outside service. Its instance is `engine::Shared<T>()`.
template <class Interface, class T>
void BindService() {
    engine::Shared<ServiceBinding<Interface>>().instance = []() -> Interface& { return engine::Shared<T>(); };
}

template <class Interface>
Interface& Service() {
    return engine::Shared<ServiceBinding<Interface>>().instance();
}

}  // namespace marketing
