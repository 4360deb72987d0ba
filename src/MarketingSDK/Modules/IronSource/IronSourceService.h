/*
 * Defines the boundary between the ad platform and the mediation service: the platform calls the
 * virtual methods, and results come back later through the public events. The local implementation
 * records the calls it gets and answers the readiness questions from flags. It raises no event by
 * itself, so code that uses it must fire the events to move an advert from loading to shown or
 * closed.
 */
#pragma once

#include <optional>
#include <vector>

#include "MarketingSDK/Core/CallRecorder.h"
#include "MarketingSDK/Core/ModuleBase.h"
#include "engine/core/Math.h"

namespace marketing {

/// What the mediation service tells of one impression. A number it does not give is absent.
struct IronSourceImpressionData {
    // The strings have no absent state, so a missing one can only be empty. The platform derives
    // the kind of advert from adUnit alone.
    std::string auctionId, adUnit, country, ab, segmentName, placement, adNetwork, instanceName, instanceId;
    // Optional so that "not given" stays distinct from zero, a difference that the impression log
    // line shows.
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;
    std::optional<int> conversionValue;
    std::string allData;
};

struct IronSourceError {
    int code = 0;
    std::string description;
};

/// The service's record of one rewarded video.
struct IronSourceAdInfo {
    std::string auctionId;
};

/// Our side of the ad-mediation service. Its callbacks arrive on the main thread.
class IronSourceService {
public:
    // The numbers are fixed because LocalIronSourceService records the position as an integer.
    enum class BannerPosition { Top = 1, Bottom = 2 };

    // Handlers receive a reference, so one that needs the data after it returns must copy it, as
    // the platform does into AdInfo.
    engine::Event<const IronSourceImpressionData&> OnImpressionDataReady, OnImpressionSuccess;
    engine::Event<> OnInitializationCompleted;

    engine::Event<> OnBannerLoaded, OnBannerClicked, OnBannerScreenPresented, OnBannerScreenDismissed,
        OnBannerLeftApplication;
    engine::Event<const IronSourceError&> OnBannerLoadFailed;

    engine::Event<> OnInterstitialReady, OnInterstitialShowSucceeded, OnInterstitialClicked, OnInterstitialOpened,
        OnInterstitialClosed;
    engine::Event<const IronSourceError&> OnInterstitialLoadFailed, OnInterstitialShowFailed;

    // Each with the instance id.
    engine::Event<Text> OnDemandOnlyInterstitialReady, OnDemandOnlyInterstitialClicked, OnDemandOnlyInterstitialOpened,
        OnDemandOnlyInterstitialClosed;
    engine::Event<Text, const IronSourceError&> OnDemandOnlyInterstitialLoadFailed, OnDemandOnlyInterstitialShowFailed;

    // The close may come before or after OnRewardedVideoRewarded, so a subscriber must accept both
    // orders.
    engine::Event<const IronSourceAdInfo&> OnRewardedVideoReady, OnRewardedVideoOpened, OnRewardedVideoClosed;
    engine::Event<const IronSourceError&> OnRewardedVideoLoadFailed;
    engine::Event<const IronSourceError&, const IronSourceAdInfo&> OnRewardedVideoShowFailed;
    engine::Event<Text, const IronSourceAdInfo&> OnRewardedVideoRewarded, OnRewardedVideoClicked;  // the placement

    virtual ~IronSourceService() = default;

    // Called before Init and again whenever the choice changes, so an implementation must accept
    // it at both times.
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(Text userId) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPauseGame(bool pause) = 0;
    virtual void SetManualLoadRewardedVideo(bool manual) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetAdaptersDebug(bool debug) = 0;
    virtual void Init(Text appKey, const std::vector<std::string>& adUnits) = 0;

    /// The size is in density-independent pixels.
    virtual void LoadBanner(engine::Vec2 size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    // Not const, yet the platform calls it from a const method. That works because the platform
    // holds the service by reference, and constness does not pass through a reference.
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadISDemandOnlyInterstitial(Text instanceId) = 0;
    virtual bool IsISDemandOnlyInterstitialReady(Text instanceId) = 0;
    virtual void ShowISDemandOnlyInterstitial(Text instanceId) = 0;

    virtual void LoadManualRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
};

// Calls are recorded under __func__, so renaming a method also changes the name in the record. The
// two readiness queries leave no record.
class LocalIronSourceService : public IronSourceService, public CallRecorder {
public:
    // Starts false, so the platform's ShowInterstitial takes the missed-opportunity path until
    // this is set. Rewarded videos need no such flag, as the platform follows their ready event.
    bool interstitialReady = false;  // what the service answers
    bool demandOnlyInterstitialReady = false;

    void SetConsent(bool consent) override { Record(__func__, consent); }
    void SetUserId(Text userId) override { Record(__func__, userId); }
    void ValidateIntegration() override { Record(__func__); }
    void SetPauseGame(bool pause) override { Record(__func__, pause); }
    void SetManualLoadRewardedVideo(bool manual) override { Record(__func__, manual); }
    void ShouldTrackNetworkState(bool track) override { Record(__func__, track); }
    void SetAdaptersDebug(bool debug) override { Record(__func__, debug); }
    void Init(Text appKey, const std::vector<std::string>& adUnits) override {
        // The list is recorded as one argument, for example "BANNER INTERSTITIAL REWARDED_VIDEO".
        Record(__func__, appKey, fmt::join(adUnits, " "));
    }
    void LoadBanner(engine::Vec2 size, BannerPosition position) override {
        // Recorded as plain numbers: a 320 by 50 banner at the bottom gives 320, 50 and 2.
        Record(__func__, size.x, size.y, static_cast<int>(position));
    }
    void DisplayBanner() override { Record(__func__); }
    void HideBanner() override { Record(__func__); }
    void LoadInterstitial() override { Record(__func__); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial() override { Record(__func__); }
    void LoadISDemandOnlyInterstitial(Text instanceId) override { Record(__func__, instanceId); }
    // The instance id is ignored, so one flag answers for every instance.
    bool IsISDemandOnlyInterstitialReady(Text) override { return demandOnlyInterstitialReady; }
    void ShowISDemandOnlyInterstitial(Text instanceId) override { Record(__func__, instanceId); }
    void LoadManualRewardedVideo() override { Record(__func__); }
    void ShowRewardedVideo() override { Record(__func__); }
};

}  // namespace marketing
