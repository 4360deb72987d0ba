/*
 * Makes three independent registrations: the component with the engine, the platform under the
 * class's own type name, and the remote-config definition with the marketing SDK, none using
 * another's result.
 */
#include "analytics/Register.h"

#include "MarketingSDK/Core/PlatformBase.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigDefinition.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAdapter.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "engine/scene/ComponentType.h"

namespace pulsegram {

void RegisterTypes() {
    engine::RegisterComponent<Pulsegram>("Pulsegram");
    marketing::RegisterPlatform<PulsegramAnalyticsPlatform>(PulsegramAnalyticsPlatform::TypeName);
    marketing::RegisterRemoteConfig<ABRemoteConfigs>();
}

}  // namespace pulsegram
