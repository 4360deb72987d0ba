#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace game {

/// An asset that gives templates their ids. Load it with `engine::Assets().Load<StageNameSaver>(name)`.
struct StageNameSaver {
    struct StageInfo {
        std::string id;
        std::string name;

        static void Describe(engine::Fields<StageInfo>& f);
    };

    std::vector<StageInfo> stageInfos;
    std::map<std::string, std::string> names;  // by id; a duplicate is an error line, and the first entry holds

    static void Describe(engine::Fields<StageNameSaver>& f);
    void OnLoaded(const engine::Source& source);

    /// Throws LoadError for an unknown id.
    const std::string& NameOf(const std::string& id) const;
};

}  // namespace game
