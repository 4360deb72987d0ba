/*
 * Keeps one recording object for the whole run and drives its features. OnCreate registers the
 * object, moves it to the scene root and builds the features; OnStart then initializes them, and
 * the update calls are passed on in list order. The registration and the loaded settings sit in
 * one shared Statics, which is how a second object finds the first and destroys itself.
 */
#include "video_recording/CreativeVideoRecording.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "video_recording/AudioPlayerComponent.h"
#include "video_recording/EndCardComponent.h"
#include "video_recording/PointerVisualComponent.h"
#include "video_recording/PostProcessingComponent.h"
#include "video_recording/TagLineComponent.h"
#include "video_recording/UtilitiesComponent.h"

namespace video_recording {
namespace {

/// What the class keeps for the whole run; it ends with the app.
struct Statics {
    engine::Ref<CreativeVideoRecording> instance;
    std::shared_ptr<VideoRecordingSettings> settings;
};

Statics& State() { return engine::Shared<Statics>(); }

}  // namespace

void CreativeVideoRecording::Describe(engine::Fields<CreativeVideoRecording>& f) {
    f("gameIcon", &CreativeVideoRecording::gameIcon);
}

CreativeVideoRecording* CreativeVideoRecording::Instance() { return State().instance.Get(); }

const VideoRecordingSettings* CreativeVideoRecording::Settings() {
    // A reference to the shared slot, so what is loaded below is kept for later calls. A failed
    // load leaves it null.
    std::shared_ptr<VideoRecordingSettings>& settings = State().settings;
    if (!settings && engine::Assets().Exists(SettingsFileName)) {
        try {
            settings = engine::Assets().Load<VideoRecordingSettings>(SettingsFileName);
        } catch (const engine::LoadError& error) {
            engine::log::Error("The video recording settings could not be read: {}", error.what());
        }
    }
    return settings.get();
}

CreativeVideoRecording::CreativeVideoRecording() = default;
CreativeVideoRecording::~CreativeVideoRecording() = default;

void CreativeVideoRecording::OnCreate() {
    if (Instance()) {
        engine::log::Warning("An existing creative video recording object was found; destroying the new one.");
        return node().DestroyNow();
    }
    // Checked before registering: without settings the object stays unregistered and its feature
    // list stays empty.
    const VideoRecordingSettings* settings = Settings();
    if (!settings) {
        return engine::log::Error(
            "The video recording settings file \"{}\" was not found among the assets; create it from the defaults of "
            "a new settings file. Aborting the video recording initialization.",
            SettingsFileName);
    }
    State().instance = this;
    // Detached first, so that the local position, rotation and scale set below are relative to no
    // parent.
    if (node().Parent()) node().SetParent(nullptr);
    node().KeepAcrossScenes();
    node().SetLocalPosition(engine::Vec3(0));
    node().SetLocalRotation(engine::kNoRotation);
    node().SetLocalScale(1);

    // The order here is also the order in which the features are initialized and updated.
    _allComponents.push_back(std::make_unique<TagLineComponent>());
    _allComponents.push_back(std::make_unique<PointerVisualComponent>());
    _allComponents.push_back(std::make_unique<PostProcessingComponent>());
    _allComponents.push_back(std::make_unique<AudioPlayerComponent>());
    // The icon is handed over now; assigning gameIcon later does not reach the end card.
    _allComponents.push_back(std::make_unique<EndCardComponent>(gameIcon));
    _allComponents.push_back(std::make_unique<UtilitiesComponent>());
}

void CreativeVideoRecording::OnStart() {
    // Settings() is dereferenced only when the list has entries, and OnCreate fills it only after
    // the settings have loaded.
    for (const auto& component : _allComponents) component->Initialize(*this, *Settings());
}

void CreativeVideoRecording::OnUpdate() {
    for (const auto& component : _allComponents) component->OnUpdate();
}

void CreativeVideoRecording::OnLateUpdate() {
    for (const auto& component : _allComponents) component->OnLateUpdate();
}

void CreativeVideoRecording::OnDestroy() { _allComponents.clear(); }

}  // namespace video_recording
