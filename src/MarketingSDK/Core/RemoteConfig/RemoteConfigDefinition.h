#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Services.h"

namespace marketing {

/// A struct of remote keys. Each described field is a key of its name, and its initial value is the default.
struct RemoteConfigDefinitionClass {
    engine::TypeGetter type;
    void* (*instance)();
};

struct RemoteConfigRegistry {
    std::vector<RemoteConfigDefinitionClass> classes;
};

/// Has fetched values written into `engine::Shared<T>()`. Call it before the SDK is created.
template <class T>
void RegisterRemoteConfig() {
    auto& classes = engine::Shared<RemoteConfigRegistry>().classes;
    for (const RemoteConfigDefinitionClass& known : classes) {
        if (known.type == &engine::TypeOf<T>) return;
    }
    classes.push_back({&engine::TypeOf<T>, []() -> void* { return &engine::Shared<T>(); }});
}

}  // namespace marketing
