#pragma once

#include "video_recording/ComponentBase.h"

namespace video_recording {

/// Hides the game's own UI, so that only the recording's is seen.
class UtilitiesComponent : public ComponentBase {
public:
    /// Canvases that appear later stay visible.
    void OnInitialize() override;
};

}  // namespace video_recording
