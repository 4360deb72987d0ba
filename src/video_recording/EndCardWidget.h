/*
 * Separates when an end card plays from how it looks. The owner calls Initialize once and Play
 * later; the base stores the data and state, then hands over to the subclass through OnInitialize
 * and OnPlay.
 */
#pragma once

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "video_recording/VideoRecordingSettings.h"

namespace video_recording {

/// The card that closes the advert. It is transparent until it plays.
class EndCardWidgetBase : public engine::Component {
public:
    bool IsPlaying = false;
    // Borrowed, not owned: the settings must outlive the card. Null until Initialize.
    const VideoRecordingSettings* Settings = nullptr;
    std::shared_ptr<engine::Sprite> GameIcon;

    void Initialize(const VideoRecordingSettings& settings, std::shared_ptr<engine::Sprite> icon) {
        // Both members are set before the hook runs, so OnInitialize can read them.
        Settings = &settings;
        GameIcon = std::move(icon);
        OnInitialize();
    }
    void Play() {
        IsPlaying = true;
        OnPlay();
    }

    virtual void OnPlay() = 0;
    virtual void OnInitialize() = 0;

    // A subclass that overrides this must call it or clear the alpha itself, and must raise the
    // alpha in OnPlay.
    void OnCreate() override { canvasGroup().alpha = 0; }

protected:
    engine::CanvasGroup& canvasGroup();

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

/// The game's icon over the blurred game, and a pulsing button below it.
class StandardEndCardWidget : public EndCardWidgetBase {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> gameIconImage;
    engine::Ref<engine::Image> playNowButtonImage;
    engine::Ref<engine::Text> playNowButtonText;

    static void Describe(engine::Fields<StandardEndCardWidget>& f);

    void OnInitialize() override;
    void OnPlay() override;

private:
    engine::Routine IconSequence();
    engine::Routine ButtonSequence();
};

}  // namespace video_recording
