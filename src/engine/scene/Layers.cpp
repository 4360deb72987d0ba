/*
 * Turns layer names from assets into slot numbers 0 to 31 by searching one shared table, which its
 * constructor fills from the settings asset, and folds lists of names into bit masks.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Services.h"

namespace engine {

LayerNames::LayerNames() {
    if (!Assets().Exists("settings/Layers")) return;
    const Source list = Assets().Open("settings/Layers");
    const std::vector<Source> items = list.Items();
    if (items.size() > names.size()) list.Expected("at most 32 layers");
    std::ranges::transform(items, names.begin(), &Source::String);
}

std::optional<int> LayerNames::Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // Unused slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

int LayerNames::Load(const Source& name) const {
    if (const auto layer = Find(name.String())) return *layer;
    name.Expected("a layer named in settings/Layers.json");
}

LayerNames& Layers() { return Shared<LayerNames>(); }

void LayerMask::LoadFrom(const Source& source) {
    bits = 0;
    // Names in slots 0 and 2 give 1 | 4 = 5.
    for (const Source& name : source.Items()) bits |= 1u << Layers().Load(name);
}

}  // namespace engine
