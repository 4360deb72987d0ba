/*
 * Plays haptics through a shared instance, which is set once OnCreate has run; IsEnable starts
 * from the Android flag and gates StartHaptic.
 */
#include "game/presentation/VibrationManager.h"

namespace game {

void VibrationManager::Describe(engine::Fields<VibrationManager>& f) {
    f("isEnableAndroid", &VibrationManager::isEnableAndroid)("isEnableIOS", &VibrationManager::isEnableIOS);
}

void VibrationManager::OnCreate() {
    instance = this;
    IsEnable = isEnableAndroid;
}

void VibrationManager::StartHaptic(engine::Haptic type) const {
    if (IsEnable) engine::Device().PlayHaptic(type);
}

}  // namespace game
