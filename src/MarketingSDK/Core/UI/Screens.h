#pragma once

#include "engine/scene/Template.h"

namespace marketing {

/// Makes one of the SDK's screens, which outlive scene loads. Null when the settings name no template for it.
template <class T>
T* CreateScreen(const engine::Template& screen) {
    if (!screen) return nullptr;
    engine::Node& node = screen.Instantiate();
    node.KeepAcrossScenes();
    return node.Get<T>();
}

}  // namespace marketing
