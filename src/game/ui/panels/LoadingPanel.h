#pragma once

#include "game/ui/panels/UIPanel.h"

namespace game {

/// The title screen, and the only timer of start-up.
class LoadingPanel : public UIPanel {
public:
    float loadingDuration = 3;  // seconds of game time
    float extendedDuration = 3;
    engine::Event<bool> OnLoadingFinished;  // whether it was the extension that ended

    static void Describe(engine::Fields<LoadingPanel>& f);

    void ExtendLoading() { Run(WaitLoadingDuration(true)); }

private:
    void OnShowPanel() override;
    engine::Routine WaitLoadingDuration(bool extended);
};

}  // namespace game
