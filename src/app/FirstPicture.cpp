/*
 * Loads up to two scenes in turn, with one step of the app between them.
 */
#include "app/FirstPicture.h"

#include "engine/core/Assets.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"

namespace app {

void LoadBehindLoadingScreen(std::string_view scene) {
    // Without a boot scene, the requested one is loaded directly.
    if (engine::Assets().Exists("scenes/Boot")) {
        engine::CurrentScene().Load("Boot");
        engine::App::Current().Step(0);
    }
    engine::CurrentScene().Load(scene);
}

}  // namespace app
