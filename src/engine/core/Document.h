#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Source.h"

namespace engine {

/// A parsed asset file.
struct Document {
    std::string label;  // how errors name it
    Json root;
    mutable std::map<const Json*, std::unique_ptr<Document>> wrapped;  // by Source::Under

    /// Throws LoadError.
    static std::unique_ptr<Document> Parse(std::string label, std::string_view text);
};

}  // namespace engine
