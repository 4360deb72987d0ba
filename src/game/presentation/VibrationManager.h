#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Node.h"

namespace game {

/// Plays haptics, when both it and the player's setting allow them.
class VibrationManager : public engine::Component {
public:
    static inline engine::Ref<VibrationManager> instance;

    bool isEnableAndroid = true;
    bool isEnableIOS = true;  // not read on this platform
    bool IsEnable = false;

    static void Describe(engine::Fields<VibrationManager>& f);

    void OnCreate() override;

    void StartHaptic(engine::Haptic type) const;
};

}  // namespace game
