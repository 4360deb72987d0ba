#include "game/ui/panels/LoadingPanel.h"

namespace game {

void LoadingPanel::Describe(engine::Fields<LoadingPanel>& f) {
    f.Base<UIPanel>();
    f("loadingDuration", &LoadingPanel::loadingDuration)("extendedDuration", &LoadingPanel::extendedDuration);
}

void LoadingPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    Run(WaitLoadingDuration(false));
}

engine::Routine LoadingPanel::WaitLoadingDuration(bool extended) {
    co_await engine::Seconds(extended ? extendedDuration : loadingDuration);
    OnLoadingFinished(extended);
}

}  // namespace game
