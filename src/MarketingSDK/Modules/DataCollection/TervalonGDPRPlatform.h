#pragma once

#include "MarketingSDK/Core/DataCollection/ConsentPlatforms.h"

namespace marketing {

/// Asks our location service whether the data-protection rules apply where the player is.
class TervalonGDPRPlatform : public GDPRPlatformBase {
public:
    using GDPRPlatformBase::GDPRPlatformBase;

    void Initialize(bool) override { _isInitialized = true; }
    /// Dropped before Initialize.
    void Fetch() override;

private:
    bool _isInitialized = false;
};

/// The system's tracking permission, which this build does not have.
class SystemATTPlatform : public ATTPlatformBase {
public:
    using ATTPlatformBase::ATTPlatformBase;
};

}  // namespace marketing
