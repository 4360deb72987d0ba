/*
 * Makes the flow components known to the engine by name, and hands the remote settings and the A/B
 * test states to the marketing SDK.
 */
#include "game/Register.h"

#include "MarketingSDK/Core/ABTest/ABTestController.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigDefinition.h"
#include "game/flow/ABController.h"
#include "game/flow/DebugOptions.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/flow/RemoteConfigs.h"
#include "game/flow/SaveManager.h"

namespace game {

void RegisterFlowTypes() {
    engine::RegisterComponent<ABController>("ABController");
    engine::RegisterComponent<DebugOptions>("DebugOptions");
    engine::RegisterComponent<GameManager>("GameManager");
    engine::RegisterComponent<GameplayController>("GameplayController");
    // Registered under a dotted name, while the other components here use their bare class name.
    engine::RegisterComponent<SaveManager>("Scripts.Save.SaveManager");
    marketing::RegisterRemoteConfig<RemoteConfigs>();
    marketing::RegisterABTestEnum(ABController::ABState::control);
}

}  // namespace game
