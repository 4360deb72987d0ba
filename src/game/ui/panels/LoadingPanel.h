#pragma once

#include <memory>

#include "game/flow/Warmup.h"
#include "game/ui/panels/UIPanel.h"

namespace game {

/// The title screen, and the only timer of start-up. While it waits, it reads and builds ahead what the game will need.
class LoadingPanel : public UIPanel {
public:
    float loadingDuration = 3;  // seconds of game time
    float extendedDuration = 3;
    engine::Event<bool> OnLoadingFinished;  // whether it was the extension that ended

    static void Describe(engine::Fields<LoadingPanel>& f);

    void ExtendLoading() { Run(WaitLoadingDuration(true)); }
    /// At the hand-over: does what is left of the warm-up, and from then on keeps a log of any work done on first use.
    void FinishLoading();

private:
    static constexpr double kWarmupPerFrame = 6;  // milliseconds, so that the loading screen still moves smoothly

    void OnShowPanel() override;
    engine::Routine WaitLoadingDuration(bool extended);
    engine::Routine WarmingUp();

    std::unique_ptr<Warmup> _warmup;
};

}  // namespace game
