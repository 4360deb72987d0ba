/*
 * Translates between AdPlatformBase and the mediation service: requests from the base become
 * service calls, and service events come back as the base's On... calls. The constructor
 * subscribes to the events, and Initialize then passes consent and options before it starts the
 * service. A rewarded show is settled by several handlers together, which share rewardedReady, the
 * _lateReward timer and the base's reward flags, because close and reward can come in either
 * order. A successful impression takes two ways: to the base at once, and to the collector through
 * a routine that retries.
 */
#include "MarketingSDK/Modules/IronSource/IronSourceAdPlatform.h"

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Server/TervalonHttpClient.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/Utilities/SecurityUtils.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace marketing {

namespace {

using Position = IronSourceService::BannerPosition;

// The service knows only top and bottom, so the horizontal part is dropped: TopLeft and TopRight
// both become Top. An unknown value gives Bottom with a warning rather than a failure.
Position BannerPositionOf(marketing::BannerPosition position) {
    switch (position) {
        case marketing::BannerPosition::TopLeft:
        case marketing::BannerPosition::TopCenter:
        case marketing::BannerPosition::TopRight: return Position::Top;
        case marketing::BannerPosition::BottomLeft:
        case marketing::BannerPosition::BottomCenter:
        case marketing::BannerPosition::BottomRight: return Position::Bottom;
        default:
            SDKLog::Warning("IronSource, unsupported banner position. Returning BOTTOM position.",
                            "IronSourceAdPlatform");
            return Position::Bottom;
    }
}

// Finds the kind by substring, ignoring case, so "rewardedvideo" gives Rewarded and "Interstitial"
// matches through "inter". The order of the tests decides when a name holds two of the words:
// "inter_reward" is an Interstitial. A name with none of them, the empty one included, gives
// nullopt, which callers must handle.
std::optional<AdType> AdTypeOf(Text adUnit) {
    const std::string unit = engine::ToLower(adUnit);
    if (unit.find("banner") != std::string::npos) return AdType::Banner;
    if (unit.find("inter") != std::string::npos) return AdType::Interstitial;
    if (unit.find("reward") != std::string::npos) return AdType::Rewarded;
    return std::nullopt;
}

// The caller decides the type and passes it in, so this copy cannot fail on an unknown ad unit.
AdInfo ToAdInfo(const IronSourceImpressionData& data, AdType type) {
    AdInfo info;
    info.AdPlatform = AdPlatform::IronSource;
    info.AuctionId = data.auctionId;
    info.AdUnitID = data.adUnit;
    info.Country = data.country;
    info.Ab = data.ab;
    info.SegmentName = data.segmentName;
    info.Placement = data.placement;
    info.NetworkName = data.adNetwork;
    info.InstanceName = data.instanceName;
    info.InstanceId = data.instanceId;
    // An absent figure becomes 0 here, as for the lifetime revenue and conversion value below.
    // From this point on, the base and the collector cannot tell a missing revenue from a revenue
    // of zero.
    info.Revenue = data.revenue.value_or(0);
    info.RevenuePrecision = data.precision;
    info.LifetimeRevenue = data.lifetimeRevenue.value_or(0);
    info.EncryptedCPM = data.encryptedCPM;
    info.ConversionValue = data.conversionValue.value_or(0);
    info.AllData = data.allData;
    info.AdType = type;
    return info;
}

// Works on the service's own data rather than on AdInfo, so an absent revenue is logged as an
// empty text and not as 0.
std::string ImpressionLine(std::string_view kind, const IronSourceImpressionData& data) {
    return fmt::format("IronSource, ad impression {} event for {} with revenue: {} network: {}", kind, data.adUnit,
                       data.revenue ? engine::FormatNumber(*data.revenue) : "", data.adNetwork);
}

// These words go into the report's platform parameter as they are, without encoding, so they must
// stay free of characters that a query reserves. Every device other than a phone of the two named
// platforms counts as "editor".
const char* PlatformName() {
    switch (engine::Device().platform) {
        case engine::Platform::IPhone: return "ios";
        case engine::Platform::Android: return "android";
        default: return "editor";
    }
}

}  // namespace

// The key and the banner position are read from the settings once, here. A later change of the
// settings' banner position does not reach LoadBanner.
IronSourceAdPlatform::IronSourceAdPlatform(engine::Object& monoHandler, marketing::Settings& settings)
    : AdPlatformBase(monoHandler, settings, "IronSource"),
      IronSourceAppKey(settings.SDKConfigs.IronSourceAndroidAppId),
      _service(Service<IronSourceService>()),
      _bannerPosition(BannerPositionOf(settings.BannerPosition)) {
    // Subscribing here and not in Initialize means that events raised during the service's Init
    // already find their handlers, and that a second Initialize does not double them.
    SubscribeServiceEvents();
}

void IronSourceAdPlatform::SubscribeServiceEvents() {
    _service.OnImpressionDataReady.Subscribe(this, &IronSourceAdPlatform::ImpressionDataReady);
    _service.OnInitializationCompleted.Subscribe(this, [this] {
        InitializeFinished();
        SDKLog::Info("IronSource, sdk Initialization Completed.", "SdkInitializationCompletedEvent");
    });
    _service.OnImpressionSuccess.Subscribe(this, &IronSourceAdPlatform::ImpressionSuccess);
    SubscribeBannerEvents();
    SubscribeInterstitialEvents();
    SubscribeRewardedEvents();
}

// Only load results and clicks reach the base. The presented, dismissed and left-application
// events are written to the log and change nothing.
void IronSourceAdPlatform::SubscribeBannerEvents() {
    _service.OnBannerLoaded.Subscribe(this, [this] {
        SDKLog::Info("IronSource, banner ad loaded.", "BannerAdLoadedEvent");
        OnBannerLoaded(BannerAdUnitID, true);
    });
    _service.OnBannerLoadFailed.Subscribe(this, [this](const IronSourceError& error) {
        SDKLog::Warning(
            fmt::format("IronSource, banner ad load failed with error code {} : {}", error.code, error.description),
            "BannerAdLoadFailedEvent");
        // Failure uses the same base call as success, with false, so the request announced by
        // LoadBanner gets an answer in both cases.
        OnBannerLoaded(BannerAdUnitID, false);
    });
    _service.OnBannerClicked.Subscribe(this, [this] {
        SDKLog::Info("triggered OnBannerAdClickedEvent", "BannerAdClickedEvent");
        OnBannerClicked(BannerAdUnitID);
    });
    _service.OnBannerScreenPresented.Subscribe(
        this, [] { SDKLog::Info("triggered OnBannerAdScreenPresentedEvent", "BannerAdScreenPresentedEvent"); });
    _service.OnBannerScreenDismissed.Subscribe(
        this, [] { SDKLog::Info("triggered OnBannerAdScreenDismissedEvent", "BannerAdScreenDismissedEvent"); });
    _service.OnBannerLeftApplication.Subscribe(
        this, [] { SDKLog::Info("triggered OnBannerAdLeftApplicationEvent", "BannerAdLeftApplicationEvent"); });
}

// The ordinary interstitial events drive the base, while the demand-only ones are only logged.
void IronSourceAdPlatform::SubscribeInterstitialEvents() {
    _service.OnInterstitialReady.Subscribe(this, [this] {
        SDKLog::Info("IronSource, interstitial ad ready.", "InterstitialAdReadyEvent");
        OnInterstitialLoaded(InterstitialAdUnitID, true);
    });
    _service.OnInterstitialLoadFailed.Subscribe(this, [this](const IronSourceError& error) {
        SDKLog::Warning(fmt::format("IronSource, interstitial ad load failed with error code {} : {}", error.code,
                                    error.description),
                        "InterstitialAdLoadFailedEvent");
        OnInterstitialLoaded(InterstitialAdUnitID, false);
    });
    _service.OnInterstitialShowSucceeded.Subscribe(this, [this] {
        SDKLog::Info("IronSource, interstitial ad show succeeded.", "InterstitialAdShowSucceededEvent");
        OnInterstitialShowed(InterstitialAdUnitID);
    });
    _service.OnInterstitialShowFailed.Subscribe(this, [this](const IronSourceError& error) {
        SDKLog::Error(fmt::format("IronSource, interstitial ad show failed with error code {} : {}", error.code,
                                  error.description),
                      "InterstitialAdShowFailedEvent");
        // A show that fails ends through the same call as a close, with false in place of true, so
        // the base learns the end of the show without a close event.
        OnInterstitialClosed(InterstitialAdUnitID, false);
    });
    _service.OnInterstitialClicked.Subscribe(this, [this] {
        SDKLog::Info("IronSource, interstitial ad clicked.", "InterstitialAdClickedEvent");
        OnInterstitialClicked(InterstitialAdUnitID);
    });
    _service.OnInterstitialOpened.Subscribe(
        this, [] { SDKLog::Info("IronSource, interstitial ad opened.", "InterstitialAdOpenedEvent"); });
    _service.OnInterstitialClosed.Subscribe(this, [this] {
        SDKLog::Info("IronSource, interstitial ad closed.", "InterstitialAdClosedEvent");
        OnInterstitialClosed(InterstitialAdUnitID, true);
    });

    // The inner handler keeps the bare pointer to the name and uses it whenever the event fires,
    // so callers must pass a string that lives as long as the subscription, such as a literal.
    // Events that also carry an error have another signature and are subscribed by hand.
    const auto note = [this](engine::Event<Text>& event, const char* name) {
        event.Subscribe(this, [name](Text) { SDKLog::Info(fmt::format("IronSource, {} triggered.", name), name); });
    };
    note(_service.OnDemandOnlyInterstitialReady, "OnInterstitialAdReadyDemandOnlyEvent");
    _service.OnDemandOnlyInterstitialLoadFailed.Subscribe(this, [](Text, const IronSourceError&) {
        SDKLog::Info("IronSource, OnInterstitialAdLoadFailedDemandOnlyEvent triggered.",
                     "OnInterstitialAdLoadFailedDemandOnlyEvent");
    });
    _service.OnDemandOnlyInterstitialShowFailed.Subscribe(this, [](Text, const IronSourceError&) {
        SDKLog::Info("IronSource, OnInterstitialAdShowFailedDemandOnlyEvent triggered.",
                     "OnInterstitialAdShowFailedDemandOnlyEvent");
    });
    note(_service.OnDemandOnlyInterstitialClicked, "OnInterstitialAdClickedDemandOnlyEvent");
    note(_service.OnDemandOnlyInterstitialOpened, "OnInterstitialAdOpenedDemandOnlyEvent");
    note(_service.OnDemandOnlyInterstitialClosed, "OnInterstitialAdClosedDemandOnlyEvent");
}

void IronSourceAdPlatform::SubscribeRewardedEvents() {
    _service.OnRewardedVideoReady.Subscribe(this, [this](const IronSourceAdInfo& ad) {
        // This flag alone answers IsRewardedAvailable and gates ShowRewarded; unlike for
        // interstitials, the service is not asked.
        rewardedReady = true;
        SDKLog::Info("IronSource, " + ad.auctionId + " rewarded video ready.", "RewardedVideoOnAdReadyEvent");
    });
    _service.OnRewardedVideoLoadFailed.Subscribe(this, [](const IronSourceError& error) {
        SDKLog::Warning("IronSource, rewarded video fail to load error: " + error.description + ".",
                        "RewardedVideoOnAdLoadFailedEvent");
    });
    _service.OnRewardedVideoOpened.Subscribe(this, [this](const IronSourceAdInfo& ad) {
        SDKLog::Info("IronSource, " + ad.auctionId + " rewarded video ad opened.", "RewardedVideoOnAdOpenedEvent");
        // An opened video is used up, so availability drops until the next ready event.
        rewardedReady = false;
    });
    _service.OnRewardedVideoClosed.Subscribe(this, [this](const IronSourceAdInfo&) { RewardedVideoClosed(); });
    _service.OnRewardedVideoShowFailed.Subscribe(
        this, [this](const IronSourceError& error, const IronSourceAdInfo& ad) {
            SDKLog::Error(fmt::format("IronSource, {} rewarded ad showing failed with error : {} : {}", ad.auctionId,
                                      error.code, error.description),
                          "RewardedVideoOnAdShowFailedEvent");
            // A wait left running would fire later and report a second end for a show that has
            // already been reported as failed.
            _lateReward.Stop();
            RewardedShowFinished(RewardedAdUnitID, false, false);
        });
    _service.OnRewardedVideoRewarded.Subscribe(this, [this](Text, const IronSourceAdInfo& ad) {
        SDKLog::Info("IronSource, " + ad.auctionId + " OnRewardedVideoAdRewardedEvent triggered.",
                     "RewardedVideoOnAdRewardedEvent");
        RewardedVideoRewarded();
    });
    _service.OnRewardedVideoClicked.Subscribe(this, [this](Text, const IronSourceAdInfo& ad) {
        SDKLog::Info("IronSource, " + ad.auctionId + " OnRewardedVideoAdClickedEvent triggered.",
                     "RewardedVideoOnAdClickedEvent");
        OnRewardedClicked(RewardedAdUnitID);
    });
}

// If the reward came before the close, the show ends at once as paid. Otherwise the end is held
// back for LateRewardSeconds. For example, with a close at 0 s, a reward at 0.4 s ends the show as
// paid at 0.4 s, and with no reward it ends as unpaid at 1 s.
void IronSourceAdPlatform::RewardedVideoClosed() {
    SDKLog::Info("IronSource, rewarded ad closed.", "RewardedVideoOnAdClosedEvent");
    if (IsRewardEarned) return RewardedShowFinished(RewardedAdUnitID, true, true);
    // The real clock keeps the wait at its full length and no longer, even when game time is
    // slowed or stopped.
    _lateReward = Delay(
        LateRewardSeconds, [this] { RewardedShowFinished(RewardedAdUnitID, true, false); }, engine::Clock::Real);
}

// A reward has three outcomes: during the wait after a close it ends the show as paid, during an
// active show it is noted and the close ends the show, and at any other time it is dropped.
void IronSourceAdPlatform::RewardedVideoRewarded() {
    if (_lateReward.IsRunning()) {
        // The timer must be stopped before the show is finished, or its callback would end the
        // same show again as unpaid.
        _lateReward.Stop();
        return RewardedShowFinished(RewardedAdUnitID, true, true);
    }
    // Only the video on screen earns: a reward that comes later still must not pay the next one.
    if (IsRewardedActive) RewardEarned();
}

void IronSourceAdPlatform::StopWaitingForReward() {
    // Does nothing when no video waits, so ShowRewarded can call this without a check of its own.
    if (!_lateReward.IsRunning()) return;
    _lateReward.Stop();
    RewardedShowFinished(RewardedAdUnitID, true, false);
}

// The advertising id is requested and the consent kept even when the app key is empty, but the
// service is then left untouched. This class calls InitializeFinished only from the service's
// completion event, so the early return does not reach it.
void IronSourceAdPlatform::Initialize(bool dataSharable) {
    UserUtils::GetAdvertisingId();
    _dataSharable = dataSharable;
    if (IronSourceAppKey.empty()) return SDKLog::Error("IronSource, App Key not set canceling initialization.");
    // Consent goes in before Init so that the service starts with the player's choice already
    // known.
    _service.SetConsent(dataSharable);
    SDKLog::Info("IronSource, validating integration.");
    _service.SetPauseGame(true);
    // Puts rewarded videos under our control: they are requested through LoadManualRewardedVideo
    // when LoadRewarded is called. The mode has to be chosen before Init.
    _service.SetManualLoadRewardedVideo(true);
    _service.ShouldTrackNetworkState(true);
    _service.ValidateIntegration();
    SDKLog::Info("IronSource, ad mediation initializing.");
    _service.Init(IronSourceAppKey, {"BANNER", "INTERSTITIAL", "REWARDED_VIDEO"});
    // The comparison is strict, so at Warning itself the adapters' debug output is not switched
    // on.
    if (Settings.LogLevel > LogLevel::Warning) _service.SetAdaptersDebug(true);
}

void IronSourceAdPlatform::DataSharableChanged(bool dataSharable) {
    _dataSharable = dataSharable;
    _service.SetConsent(dataSharable);
}

void IronSourceAdPlatform::SetUserId(Text userId) { _service.SetUserId(userId); }

void IronSourceAdPlatform::LoadBanner() {
    SDKLog::Info("IronSource, loading banner ad.");
    _service.LoadBanner(BannerPhoneSize, _bannerPosition);
    OnBannerLoadRequest(BannerAdUnitID);
}

// The base is told of the show straight after the call, since no banner event handler does it. For
// interstitials that news comes from the show-succeeded event instead.
void IronSourceAdPlatform::ShowBanner() {
    _service.DisplayBanner();
    SDKLog::Info("IronSource, showing banner ad.");
    OnBannerShowed(BannerAdUnitID);
}

void IronSourceAdPlatform::HideBanner() {
    _service.HideBanner();
    SDKLog::Info("IronSource, hiding banner ad.");
}

// Converts density-independent pixels to screen pixels, where 160 dpi means one to one, and adds
// the safe area's y offset. On a phone with 320 dpi and an offset of 60, this gives 50 * 320 / 160
// + 60 = 160.
float IronSourceAdPlatform::GetBannerHeight() const {
    constexpr float kBaselineDpi = 160;
    const float height = IsTablet() ? BannerTabletSize.y : BannerPhoneSize.y;
    return height * engine::Screen().dpi / kBaselineDpi + engine::Screen().SafeArea().y;
}

void IronSourceAdPlatform::LoadInterstitial() {
    SDKLog::Info("IronSource, loading interstitial ad.");
    _service.LoadInterstitial();
    OnInterstitialLoadRequest(InterstitialAdUnitID);
}

// The service is asked at the moment of showing. When it is not ready nothing is queued for later,
// and the base only records a missed opportunity.
void IronSourceAdPlatform::ShowInterstitial() {
    if (IsInterstitialAvailable()) {
        SDKLog::Info("IronSource, showing interstitial ad.");
        _service.ShowInterstitial();
    } else {
        SDKLog::Info("IronSource, Interstitial ad will not be shown since it is not ready.");
        OnInterstitialMissedOpportunity(InterstitialAdUnitID);
    }
}

void IronSourceAdPlatform::LoadRewarded() {
    SDKLog::Info("IronSource, loading rewarded ad.");
    _service.LoadManualRewardedVideo();
    OnRewardedLoadRequest(RewardedAdUnitID);
}

void IronSourceAdPlatform::ShowRewarded() {
    if (rewardedReady) {
        SDKLog::Info("IronSource, showing rewarded ad.");
        // The previous video must be settled before the next one starts. If a video closed at 0 s
        // and the next started at 0.5 s, the old timer would fire at 1 s and end the new show as
        // unpaid.
        StopWaitingForReward();
        // Comes before the service call so that an event raised by that call finds the show
        // already started in the base.
        RewardedShowStarted();
        _service.ShowRewardedVideo();
    } else {
        SDKLog::Info("IronSource, Rewarded ad will not be shown since it is not ready.");
        OnRewardedMissedOpportunity(RewardedAdUnitID);
    }
}

// Demand-only adverts are addressed by instance id, for which the ad unit's name serves here.
// Loading and showing them goes past the base, so no request or missed opportunity is recorded.
void IronSourceAdPlatform::LoadDemandOnlyInterstitial() {
    engine::log::Info("IronSourceAdPlatform.LoadDemandOnlyInterstitial");
    _service.LoadISDemandOnlyInterstitial(InterstitialAdUnitID);
}

void IronSourceAdPlatform::ShowDemandOnlyInterstitial() {
    engine::log::Info("IronSourceAdPlatform.ShowDemandOnlyInterstitial");
    if (_service.IsISDemandOnlyInterstitialReady(InterstitialAdUnitID)) {
        _service.ShowISDemandOnlyInterstitial(InterstitialAdUnitID);
    } else {
        engine::log::Info("IronSource, demand-only interstitial is not ready.");
    }
}

void IronSourceAdPlatform::ImpressionDataReady(const IronSourceImpressionData& data) {
    SDKLog::Info(ImpressionLine("data ready", data));
    // The -1 stands for an unrecognised ad unit and leads to the default branch, so no AdType
    // enumerator may take that value. Banners return without a word to the base, whose banner
    // impression comes from ImpressionSuccess.
    switch (AdTypeOf(data.adUnit).value_or(AdType(-1))) {
        case AdType::Banner: return;
        case AdType::Interstitial: return OnInterstitialImpressionReady(ToAdInfo(data, AdType::Interstitial));
        case AdType::Rewarded: return OnRewardedImpressionReady(ToAdInfo(data, AdType::Rewarded));
        default: return SDKLog::Error("AdUnit type : " + data.adUnit);
    }
}

void IronSourceAdPlatform::ImpressionSuccess(const IronSourceImpressionData& data) {
    SDKLog::Info(ImpressionLine("success", data));
    const std::optional<AdType> type = AdTypeOf(data.adUnit);
    // An unrecognised ad unit stops here, so it reaches neither the base nor the collector.
    if (!type) return SDKLog::Error("AdUnit type : " + data.adUnit);
    const AdInfo info = ToAdInfo(data, *type);
    switch (*type) {
        case AdType::Banner: OnBannerImpression(data.adUnit, info); break;
        case AdType::Interstitial: OnInterstitialImpression(data.adUnit, info); break;
        case AdType::Rewarded: OnRewardedImpression(data.adUnit, info); break;
    }
    Run(SendImpressionReport(info));  // ends with this platform
}

// The info is taken by value on purpose: the routine lives on across frames, while the caller's
// AdInfo is a local that is gone once Run returns. With a reference the later tries would read a
// dead object.
engine::Routine IronSourceAdPlatform::SendImpressionReport(AdInfo info) {
    // Shared with the completions, which may outlive this routine when its owner ends first.
    const auto tries = std::make_shared<int>(0);
    // Allows ReportTries attempts, that is three, and then gives the report up. Nothing is stored,
    // so a report that has not gone out when the routine ends is lost.
    while (*tries < ReportTries) {
        // Each attempt has its own outcome with three states: empty while unanswered, then true or
        // false. An answer given at once, as when there is no collector, is seen before the first
        // wait, so no frame is spent.
        const auto outcome = std::make_shared<std::optional<bool>>();
        SendAdInfoToServer(info, [tries, outcome](bool success) {
            ++*tries;
            *outcome = success;
        });
        while (!outcome->has_value()) co_await engine::NextFrame();
        if (**outcome) co_return;
        co_await engine::Seconds(ReportRetrySeconds);
    }
}

// Arguments match the placeholders by position, so a new parameter must go into the same place in
// both lists. The text starts with '?' and is appended directly to the address. A placement "a&b"
// is sent as "a%26b". The time is read on each call, so a retry carries a new ts with the same
// auction_id, by which the two can be matched.
std::string IronSourceAdPlatform::ImpressionQuery(const AdInfo& info) const {
    // Every value is encoded: a placement or a network may hold '&' or '='.
    const auto e = [](std::string_view value) { return engine::PercentEncode(value); };
    const auto number = [](double value) { return engine::FormatNumber(value); };
    return fmt::format(
        "?token={}&auction_id={}&ad_unit={}&ad_network={}&instance_name={}&instance_id={}&country={}&placement={}"
        "&revenue={}&precision={}&ab={}&segment_name={}&lifetime_revenue={}&encrypted_cpm={}&package_name={}"
        "&platform={}&ts={}&user_id={}&idfa={}&idfv={}",
        e(SecurityUtils::GenerateToken(info.AuctionId, Settings.TokenSalt)), e(info.AuctionId), e(info.AdUnitID),
        e(info.NetworkName), e(info.InstanceName), e(info.InstanceId), e(info.Country), e(info.Placement),
        number(info.Revenue), e(info.RevenuePrecision), e(info.Ab), e(info.SegmentName), number(info.LifetimeRevenue),
        e(info.EncryptedCPM), e(engine::Device().appId), PlatformName(), UnixSecondsNow(), e(UserUtils::UserId()),
        e(UserUtils::AdvertisingId()), e(UserUtils::GetVendorId()));
}

// Reports the result through onComplete, where true means that no retry is needed. Every result
// other than Success is logged and counts as false, whatever its cause.
void IronSourceAdPlatform::SendAdInfoToServer(const AdInfo& info, std::function<void(bool)> onComplete) {
    if (Settings.ImpressionReportUrl.empty()) return onComplete(true);  // no collector: nothing to send
    // The callback is captured by value because the answer may come after this call has returned.
    const auto report = [onComplete](const TervalonHttpClientResponse& answer) {
        if (answer.result == TervalonHttpClientResponse::Result::Success) {
            SDKLog::Info("AdInfo successfully sent to tervalon server.", "SendAdInfoToServer");
            return onComplete(true);
        }
        SDKLog::Error(fmt::format("Error message: {}, Error type: {}", answer.error, NameOf(answer.result)),
                      "SendAdInfoToServer");
        onComplete(false);
    };
    // The timeout matters to SendImpressionReport, which polls for an answer and has no time limit
    // of its own.
    TervalonHttpClient::Get(*this, JoinUrl(Settings.ImpressionReportUrl, "/") + ImpressionQuery(info), report,
                            {.timeout = ReportTimeoutSeconds});
}

}  // namespace marketing
