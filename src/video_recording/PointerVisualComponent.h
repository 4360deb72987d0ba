#pragma once

#include "video_recording/ComponentBase.h"
#include "video_recording/PointerVisualWidget.h"

namespace video_recording {

/// Shows a hand where the finger touches the screen.
class PointerVisualComponent : public ComponentBase {
public:
    /// Null while the pointer is off.
    PointerVisualController* Controller() const { return _pointerVisualController.Get(); }

    void OnInitialize() override;
    void OnUpdate() override;

private:
    engine::Ref<PointerVisualController> _pointerVisualController;
};

}  // namespace video_recording
