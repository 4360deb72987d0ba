#pragma once

#include "MarketingSDK/Core/SDKPlatformSet.h"

namespace marketing {

/// The dummies reach no network, and complete whatever they are asked.
void RegisterDummyPlatforms();

/// Names the dummy of every module.
SDKPlatformSet DummySDKPlatformSet();

}  // namespace marketing
