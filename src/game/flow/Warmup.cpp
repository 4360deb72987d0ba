#include "game/flow/Warmup.h"

#include <chrono>

#include "engine/core/Fields.h"
#include "engine/render/Model.h"
#include "engine/scene/App.h"
#include "engine/scene/Template.h"
#include "game/level/RuntimeLevelCreator.h"
#include "game/level/StageNameSaver.h"

namespace game {

Warmup::Warmup(const RuntimeLevelCreator& levelCreator) {
    for (const std::string& id : levelCreator.StageIDs()) {
        pieces_.push_back([&levelCreator, id] { levelCreator.FindPart(id); });
    }
    for (const StageNameSaver::StageInfo& info : engine::Assets().Load<StageNameSaver>("CollectsInfo")->stageInfos) {
        pieces_.push_back([name = info.name] { engine::Template::Named("CollectTypes/" + name); });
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
    // Without anything to draw on, only the full mesh is asked for, for its bounds.
    const int details = engine::App::Current().OnDraw.HasListeners() ? engine::Model::kDetailCount : 1;
    for (const std::shared_ptr<engine::Model>& model : engine::Assets().Loaded<engine::Model>()) {
        pieces_.push_back([model, details] { model->Prepare(details); });
    }
}

}  // namespace game
