/*
 * Builds a lookup from stage id to template name out of the loaded entries; NameOf answers from it
 * and throws for an unknown id.
 */
#include "game/level/StageNameSaver.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace game {

void StageNameSaver::StageInfo::Describe(engine::Fields<StageInfo>& f) {
    f("id", &StageInfo::id)("name", &StageInfo::name);
}

void StageNameSaver::Describe(engine::Fields<StageNameSaver>& f) { f("stageInfos", &StageNameSaver::stageInfos); }

void StageNameSaver::OnLoaded(const engine::Source& /*source*/) {
    // Without this a second load would report its ids as duplicates.
    names.clear();
    for (const StageInfo& info : stageInfos) {
        // emplace keeps the first entry, so a later one with the same id is logged and its name
        // ignored.
        if (!names.emplace(info.id, info.name).second) engine::log::Error("Duplicated stage id: {}", info.id);
    }
}

const std::string& StageNameSaver::NameOf(const std::string& id) const {
    const auto found = names.find(id);
    if (found == names.end()) throw engine::LoadError(fmt::format("no template has the id \"{}\"", id));
    return found->second;
}

}  // namespace game
