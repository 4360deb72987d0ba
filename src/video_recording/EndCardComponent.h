#pragma once

#include "video_recording/ComponentBase.h"
#include "video_recording/EndCardWidget.h"

namespace video_recording {

/// Plays the end card once the game clock reaches its time.
class EndCardComponent : public ComponentBase {
public:
    explicit EndCardComponent(std::shared_ptr<engine::Sprite> gameIcon) : _gameIcon(std::move(gameIcon)) {}

    /// Null while the end card is off.
    EndCardWidgetBase* Widget() const { return _endCardWidget.Get(); }

    void OnInitialize() override;
    void OnUpdate() override;

private:
    engine::Ref<EndCardWidgetBase> _endCardWidget;
    std::shared_ptr<engine::Sprite> _gameIcon;
};

}  // namespace video_recording
