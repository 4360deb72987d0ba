/*
 * Writes an impression as one line of labelled text. The values fill the placeholders by position,
 * so labels and arguments must be changed together; AdFormat, NetworkPlacement, CreativeID and
 * AllData are not printed.
 */
#include "MarketingSDK/Core/Ads/AdInfo.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace marketing {

std::string AdInfo::ToString() const {
    return fmt::format(
        "Platform: {}, AuctionId: {}, AdUnitID: {}, Country: {}, Ab: {}, SegmentName: {}, Placement: {}, "
        "NetworkName: {}, InstanceName: {}, InstanceId: {}, Revenue: {}, RevenuePrecision: {}, LifetimeRevenue: {}, "
        "EncryptedCPM: {}, ConversionValue: {}, AdType: {}",
        engine::EnumName(AdPlatform), AuctionId, AdUnitID, Country, Ab, SegmentName, Placement, NetworkName,
        InstanceName, InstanceId, engine::FormatNumber(Revenue), RevenuePrecision,
        engine::FormatNumber(LifetimeRevenue), EncryptedCPM, ConversionValue, engine::EnumName(AdType));
}

}  // namespace marketing
