#include "game/Register.h"

#include "MarketingSDK/Core/ABTest/ABTestController.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigDefinition.h"
#include "game/flow/ABController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/flow/RemoteConfigs.h"

namespace game {

void RegisterFlowTypes() {
    engine::RegisterComponent<ABController>("ABController");
    engine::RegisterComponent<GameManager>("GameManager");
    engine::RegisterComponent<GameplayController>("GameplayController");
    marketing::RegisterRemoteConfig<RemoteConfigs>();
    marketing::RegisterABTestEnum(ABController::ABState::control);
}

}  // namespace game
