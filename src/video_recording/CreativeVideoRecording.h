#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "video_recording/ComponentBase.h"
#include "video_recording/VideoRecordingSettings.h"

namespace video_recording {

/// Dresses the running game for a screen-recorded advert: put one in a scene, and it loads the asset
/// "VideoRecordingSettings", stays across scene loads and runs the features that the settings switch on. Nothing in
/// the game calls it; it only reads the scene, the pointer and the game clock.
class CreativeVideoRecording : public engine::Component {
public:
    static constexpr const char* SettingsFileName = "VideoRecordingSettings";

    std::shared_ptr<engine::Sprite> gameIcon;  // shown on the end card

    static void Describe(engine::Fields<CreativeVideoRecording>& f);

    /// The registered one, or null.
    static CreativeVideoRecording* Instance();
    /// The settings asset, loaded on first use; null while there is none, and then the next call tries again.
    static const VideoRecordingSettings* Settings();

    CreativeVideoRecording();
    ~CreativeVideoRecording() override;

    /// Tag line, pointer visual, post-processing, audio player, end card, utilities; empty while inactive.
    const std::vector<std::unique_ptr<ComponentBase>>& Components() const { return _allComponents; }
    template <class T>
    T* Find() const {
        for (const auto& component : _allComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<ComponentBase>> _allComponents;
};

}  // namespace video_recording
