#include "engine/Register.h"

namespace engine {

void RegisterTypes() {
    // Animation

    // Splines, physics, cameras and sound

    // Drawing

    // UI
}

}  // namespace engine
