/*
 * Holds the plain data that describes an advert impression, which AdManager hands on from the ad
 * platform's events to its own listeners, and the reasons it gives when a show fails.
 */
#pragma once

#include <string>

namespace marketing {

enum class AdFailReason { Unknown, NotReady, DisplayFailed, Offline };
enum class AdType { Banner, Interstitial, Rewarded };
enum class AdPlatform { ApplovinMax, IronSource };

/// One advert impression, as the mediation describes it.
struct AdInfo {
    // The enumeration needs its namespace here because the member of the same name hides it inside
    // the struct.
    marketing::AdPlatform AdPlatform = marketing::AdPlatform::ApplovinMax;
    std::string AdUnitID;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeID;
    double Revenue = 0;  // US dollars
    std::string RevenuePrecision;
    marketing::AdType AdType = marketing::AdType::Banner;
    std::string AuctionId;
    std::string Country;
    std::string Ab;
    std::string SegmentName;
    std::string InstanceName;
    std::string InstanceId;
    double LifetimeRevenue = 0;
    std::string EncryptedCPM;
    int ConversionValue = 0;
    std::string AllData;

    std::string ToString() const;
};

}  // namespace marketing
