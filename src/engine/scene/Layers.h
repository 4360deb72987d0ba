#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Source.h"

namespace engine {

/// The names of the 32 layers, from the list in the asset "settings/Layers". An unused layer's name is empty.
struct LayerNames {
    std::array<std::string, 32> names{"Default"};

    LayerNames();
    std::optional<int> Find(std::string_view name) const;
    /// The layer that a string in an asset names.
    int Load(const Source& name) const;
};

LayerNames& Layers();

/// A set of layers. In assets: a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask All() { return {~0u}; }
    bool Has(int layer) const { return (bits >> layer) & 1; }
    void LoadFrom(const Source& source);
};

}  // namespace engine
