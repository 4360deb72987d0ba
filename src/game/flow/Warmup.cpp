#include "game/flow/Warmup.h"

#include <chrono>

#include "engine/core/Fields.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/level/RuntimeLevelCreator.h"
#include "game/level/StageNameSaver.h"
#include "game/player/PlayerManager.h"
#include "game/player/VisualController.h"

namespace game {

Warmup::Warmup(const RuntimeLevelCreator& levelCreator) {
    for (const std::string& id : levelCreator.StageIDs()) {
        pieces_.push_back([this, &levelCreator, id] { read_.push_back(levelCreator.FindPart(id)); });
    }
    for (const StageNameSaver::StageInfo& info : engine::Assets().Load<StageNameSaver>("CollectsInfo")->stageInfos) {
        pieces_.push_back(
            [this, name = info.name] { read_.push_back(engine::Template::Named("CollectTypes/" + name)); });
    }
    // The templates bring in their models, so these are listed once the templates are read.
    pieces_.push_back([this] { PrepareModels(); });
}

void Warmup::Work(double milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    do {
        if (pieces_.empty()) return;
        const std::function<void()> piece = std::move(pieces_.front());
        pieces_.pop_front();
        piece();
    } while (std::chrono::duration<double, std::milli>(Clock::now() - start).count() < milliseconds);
}

void Warmup::PrepareModels() {
    // Without anything to draw on, only the full mesh is asked for, for its bounds. The player's looks are seen from
    // the camera that follows them, whole and near enough for the full mesh, so their coarser ones, which would be
    // held for as long as the game runs, are left for a view from further away, should one come.
    const bool drawn = engine::App::Current().OnDraw.HasListeners();
    const std::set<const engine::Model*> nearOnly = drawn ? ThePlayersLooks() : std::set<const engine::Model*>();
    read_.clear();
    for (const std::shared_ptr<engine::Model>& model : engine::Assets().Loaded<engine::Model>()) {
        const int details = drawn && !nearOnly.contains(model.get()) ? engine::Model::kDetailCount : 1;
        pieces_.push_back([model, details] { model->Prepare(details); });
    }
}

std::set<const engine::Model*> Warmup::ThePlayersLooks() const {
    const auto* player = engine::CurrentScene().Find<PlayerManager>(engine::Search::All);
    const VisualController* visuals = player ? player->visualController.Get() : nullptr;
    if (!visuals) return {};
    std::set<const engine::Model*> looks;
    std::set<const engine::MeshRenderer*> wearing;
    for (const auto& [character, set] : visuals->characterSets) {
        if (!set) continue;
        for (const auto& renderer : set->GetAllInChildren<engine::MeshRenderer>(engine::Search::All)) {
            wearing.insert(renderer.Get());
            if (renderer->model) looks.insert(renderer->model.get());
        }
    }
    // Whatever else in the scene or in a level draws one of these may stand far off.
    const auto dropOthers = [&](const engine::Node& root) {
        for (const auto& renderer : root.GetAllInChildren<engine::MeshRenderer>(engine::Search::All)) {
            if (renderer->model && !wearing.contains(renderer.Get())) looks.erase(renderer->model.get());
        }
    };
    dropOthers(engine::CurrentScene().Root());
    for (const engine::Template& read : read_) {
        if (read) dropOthers(read.Root());
    }
    return looks;
}

}  // namespace game
