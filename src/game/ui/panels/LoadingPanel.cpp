/*
 * Times the loading screen and uses the wait to do the warm-up in small slices. OnShowPanel starts
 * both routines side by side, and the timer does not wait for the warm-up. FinishLoading completes
 * it and sets the watching flag, after which a later showing starts no second warm-up.
 */
#include "game/ui/panels/LoadingPanel.h"

#include "engine/core/FirstUse.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "game/level/RuntimeLevelCreator.h"

namespace game {

void LoadingPanel::Describe(engine::Fields<LoadingPanel>& f) {
    f.Base<UIPanel>();
    f("loadingDuration", &LoadingPanel::loadingDuration)("extendedDuration", &LoadingPanel::extendedDuration);
}

void LoadingPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    Run(WaitLoadingDuration(false));
    if (!_warmup && !engine::FirstUse().watching) {
        const engine::Ref<RuntimeLevelCreator> levelCreator =
            engine::CurrentScene().Find<RuntimeLevelCreator>(engine::Search::All);
        _warmup = std::make_unique<Warmup>(*levelCreator);
        Run(WarmingUp());
    }
}

void LoadingPanel::FinishLoading() {
    if (_warmup) _warmup->Finish();
    _warmup.reset();
    engine::FirstUse().watching = true;
    engine::FirstUse().logged = engine::IsDebug();
}

engine::Routine LoadingPanel::WarmingUp() {
    // The first frame already builds the first level, and puts up this screen.
    co_await engine::NextFrame();
    // The pointer is tested again after every wait, because FinishLoading may have destroyed the
    // warm-up in the meantime; that also ends this routine.
    while (_warmup && !_warmup->IsDone()) {
        _warmup->Work(kWarmupPerFrame);
        co_await engine::NextFrame();
    }
}

engine::Routine LoadingPanel::WaitLoadingDuration(bool extended) {
    co_await engine::Seconds(extended ? extendedDuration : loadingDuration);
    OnLoadingFinished(extended);
}

}  // namespace game
