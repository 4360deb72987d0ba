/*
 * Passes each analytics call to all the configured platforms, whether or not they have started.
 * The constructor makes one outlet per configured name, and Initialize starts the platforms and
 * waits for each to finish. Log methods hand FanOut a log line, a pointer to the platform method
 * of the same name and the arguments; FanOut then calls the platform or queues the call in that
 * outlet's cacher. OnPlatformReady replays the queue when its platform finishes starting. User id,
 * consent and pauses go round the queues, straight to the platforms.
 */
#include "MarketingSDK/Core/Analytics/AnalyticsManager.h"

#include "MarketingSDK/Core/Analytics/AnalyticsCacher.h"
#include "MarketingSDK/Core/Analytics/AnalyticsPlatformBase.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/core/Strings.h"

namespace marketing {

namespace {

using Slot = AnalyticsPlatformBase;

// The subject is a ready-made label with its value, because an impression that is only ready has
// no ad unit to name. With the subject "unitID: b1" the line reads "Sending banner ad impression
// event with unitID: b1 revenue: ...", and ready impressions put "platform: ..." in the same
// place.
std::string ImpressionLine(std::string_view event, std::string_view subject, const AdInfo& info) {
    return fmt::format("Sending {} with {} revenue: {} network: {}", event, subject, engine::FormatNumber(info.Revenue),
                       info.NetworkName);
}

}  // namespace

// Pairs a platform with a queue of its own. Platforms become ready at different times, so each
// must replay just the calls that it missed itself.
struct AnalyticsManager::Outlet {
    std::unique_ptr<AnalyticsPlatformBase> platform;
    AnalyticsCacher cacher;
};

/// A call's log line, and the name of the call that wrote it.
struct AnalyticsManager::Note {
    std::string line;
    // The cacher stores this bare pointer until the replay, so it must point to text that lives as
    // long as the program, as a function's name does.
    const char* operation;

    // The default argument is evaluated where the Note is made, so it names the calling method: a
    // literal passed to FanOut inside LogGenericEvent gives "LogGenericEvent". The constructor is
    // a template and not explicit, so that a literal turns into a Note in one conversion; through
    // a std::string parameter it would take two, which the language does not do implicitly.
    template <class Line>
    Note(Line line, const char* operation = __builtin_FUNCTION()) : line(std::move(line)), operation(operation) {}
};

// The method's parameter types and the argument types are deduced as separate packs because they
// differ: a method takes const AdInfo&, while the argument is deduced as AdInfo. With one shared
// pack the deduction would conflict and the call would not compile.
template <class... Params, class... Args>
void AnalyticsManager::FanOut(const Note& note, void (AnalyticsPlatformBase::*operation)(Params...),
                              const Args&... args) {
    // Written once per call, however many platforms there are, and also when there are none.
    SDKLog::Info(note.line, note.operation);
    for (Outlet& outlet : _outlets) {
        // Readiness is tested per platform on each call, so one event can reach one platform at
        // once and wait in the queue of another.
        if (outlet.platform->IsInitialized) {
            (*outlet.platform.*operation)(args...);
        } else {
            // The capture is by value because the closure runs after this method has returned,
            // when references to its arguments would dangle. The platform comes in as a parameter
            // at the replay.
            outlet.cacher.AddMethodToCache(note.operation, [=](Slot& platform) { (platform.*operation)(args...); });
        }
    }
}

AnalyticsManager::AnalyticsManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::ConsentResult) {
    for (const std::string& name : settings.AnalyticsPlatformTypeName) {
        SDKLog::Info("Creating analytics platform with name " + name + ".");
        // The cacher is left out of the braces and so starts empty. Two names in the settings give
        // two outlets, in that order; no names give none, and calls are then just logged.
        _outlets.push_back({CreatePlatform<AnalyticsPlatformBase>(*this, name, DummyPlatformTypeName)});
    }
    SDKLog::Info("Analytics Manager created.");
}

// Defined here, where Outlet is complete: destroying the vector needs the full type, which the
// header does not have.
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize(bool dataSharable, bool isFirstSession, UtcTime) {
    SDKLog::Info("Initializing Analytics Manager.");
    for (Outlet& outlet : _outlets) {
        // Subscribed before Initialize is called, so that a platform that finishes within that
        // call is heard too. The handler keeps a reference to the outlet, which holds as long as
        // the vector is not resized.
        outlet.platform->OnInitializeFinished.Subscribe(
            this, [this, &outlet, isFirstSession] { OnPlatformReady(outlet, isFirstSession); });
        outlet.platform->Initialize(dataSharable);
    }
}

void AnalyticsManager::OnPlatformReady(Outlet& outlet, bool isFirstSession) {
    // One finish is enough: a second one would otherwise report the first session again.
    outlet.platform->OnInitializeFinished.Unsubscribe(this);
    // The replay comes before the first-session calls, so the platform gets the waiting events and
    // user properties ahead of them.
    outlet.cacher.ApplyCachedDataToPlatform(*outlet.platform);
    if (!isFirstSession) return;
    // Sent to this platform directly and not through FanOut, because this method runs for each
    // platform. With two platforms, FanOut would give each of them the event twice.
    outlet.platform->LogGenericEvent("FirstSession");
    outlet.platform->SetUserProperty("FirstSessionTime", std::to_string(UnixSecondsNow()));
}

void AnalyticsManager::OnDataSharableChanged(bool dataSharable) {
    // Nothing is queued here: a change of consent must not wait behind cached events, and it
    // reaches platforms that are still starting.
    for (Outlet& outlet : _outlets) outlet.platform->DataSharableChanged(dataSharable);
}

void AnalyticsManager::HandlePause(bool paused) {
    for (Outlet& outlet : _outlets) outlet.platform->HandlePause(paused);
}

// Goes round FanOut, so a platform that is still starting gets the id ahead of the calls waiting
// in its queue. No log line is written here.
void AnalyticsManager::SetUserId(Text userId) {
    for (Outlet& outlet : _outlets) outlet.platform->SetUserId(userId);
}

int AnalyticsManager::PlatformCount() const { return static_cast<int>(_outlets.size()); }
// at() throws std::out_of_range for a bad index. That covers negative ones, since -1 converts to a
// huge unsigned value.
Text AnalyticsManager::GetPlatformID(int index) const { return _outlets.at(index).platform->PlatformID; }
bool AnalyticsManager::GetPlatformInitializeStatus(int index) const {
    return _outlets.at(index).platform->IsInitialized;
}

// Platforms are searched in the order of the settings, so the first one wins if two share an id.
// The manager keeps ownership of the result, which must not be deleted or used after the manager
// is gone.
AnalyticsPlatformBase* AnalyticsManager::GetAnalyticsPlatform(Text platformID) const {
    for (const Outlet& outlet : _outlets) {
        if (outlet.platform->PlatformID == platformID) return outlet.platform.get();
    }
    return nullptr;
}

// Gives one pair per platform, ready or not. The second text is empty for a service that does not
// override UserId.
std::vector<std::pair<std::string, std::string>> AnalyticsManager::GetUserIdsEachPlatform() const {
    std::vector<std::pair<std::string, std::string>> ids;
    for (const Outlet& outlet : _outlets) ids.emplace_back(outlet.platform->PlatformID, outlet.platform->UserId());
    return ids;
}

void AnalyticsManager::SetUserProperty(Text name, Text value) {
    FanOut("Setting user property with name-value '" + name + "' : '" + value + "' ", &Slot::SetUserProperty, name,
           value);
}

void AnalyticsManager::LogGenericEvent(Text key) {
    FanOut("Sending generic log event with key '" + key + "'", &Slot::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEventWithValue(Text key, float value, const Parameters& parameters) {
    FanOut("Sending generic valued log event with key '" + key + "'", &Slot::LogGenericEventWithValue, key, value,
           parameters);
}

void AnalyticsManager::LogGenericEventWithParams(Text key, const Parameters& parameters) {
    FanOut("Sending generic parametered log event with key '" + key + "'", &Slot::LogGenericEventWithParams, key,
           parameters);
}

// A missing time is sent as 0, so a platform cannot tell it from a measured zero. The parameters
// stay optional all the way, and an empty optional arrives as one.
void AnalyticsManager::LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status,
                                     std::optional<float> time, const std::optional<Parameters>& parameters) {
    FanOut("Sending level event with", &Slot::LogLevelEvent, levelProgressIndex, levelID, status, time.value_or(0),
           parameters);
}

void AnalyticsManager::LogBannerAdLoadRequestedEvent(Text platform, Text unit) {
    FanOut("Sending banner ad load requested event.", &Slot::LogBannerAdLoadRequestedEvent, platform, unit);
}

void AnalyticsManager::LogBannerAdLoadedEvent(Text platform, Text unit) {
    FanOut("Sending banner ad loaded event.", &Slot::LogBannerAdLoadedEvent, platform, unit);
}

void AnalyticsManager::LogBannerAdShownEvent(Text platform, Text unit) {
    FanOut("Sending banner ad shown event.", &Slot::LogBannerAdShownEvent, platform, unit);
}

void AnalyticsManager::LogBannerAdClickedEvent(Text platform, Text unit) {
    FanOut("Sending banner ad clicked event.", &Slot::LogBannerAdClickedEvent, platform, unit);
}

// The log line shows the unit, the revenue and the network; the game screen goes to the platforms
// alone.
void AnalyticsManager::LogBannerAdImpressionEvent(Text platform, Text unit, Text screen, const AdInfo& info) {
    FanOut(ImpressionLine("banner ad impression event", "unitID: " + unit, info), &Slot::LogBannerAdImpressionEvent,
           platform, unit, screen, info);
}

void AnalyticsManager::LogInterstitialAdLoadRequestedEvent(Text platform, Text unit) {
    FanOut("Sending interstitial ad load requested event.", &Slot::LogInterstitialAdLoadRequestedEvent, platform, unit);
}

void AnalyticsManager::LogInterstitialAdLoadedEvent(Text platform, Text unit) {
    FanOut("Sending interstitial ad loaded event.", &Slot::LogInterstitialAdLoadedEvent, platform, unit);
}

void AnalyticsManager::LogInterstitialAdShownEvent(Text platform, Text unit) {
    FanOut("Sending interstitial ad shown event.", &Slot::LogInterstitialAdShownEvent, platform, unit);
}

// The origin, the screen and the reason are not in the log line, just in the arguments that the
// platforms get.
void AnalyticsManager::LogInterstitialAdShowFailedEvent(Text platform, Text unit, Text origin, Text screen,
                                                        AdFailReason reason) {
    FanOut("Sending interstitial ad show failed event.", &Slot::LogInterstitialAdShowFailedEvent, platform, unit,
           origin, screen, reason);
}

void AnalyticsManager::LogInterstitialAdClickedEvent(Text platform, Text unit) {
    FanOut("Sending interstitial ad clicked event.", &Slot::LogInterstitialAdClickedEvent, platform, unit);
}

void AnalyticsManager::LogInterstitialMissedOpportunityEvent(Text platform, Text unit) {
    FanOut("Sending interstitial ad missed opportunity event.", &Slot::LogInterstitialMissedOpportunityEvent, platform,
           unit);
}

void AnalyticsManager::LogInterstitialAdImpressionEvent(Text platform, Text unit, Text origin, Text screen,
                                                        const AdInfo& info) {
    FanOut(ImpressionLine("interstitial ad impression event", "unitID: " + unit, info),
           &Slot::LogInterstitialAdImpressionEvent, platform, unit, origin, screen, info);
}

// There is no platform id or ad unit to pass at this stage, so the log line takes the platform's
// name from the info.
void AnalyticsManager::LogInterstitialAdImpressionReadyEvent(Text origin, Text screen, const AdInfo& info) {
    FanOut(ImpressionLine("interstitial ad impression ready event", "platform: " + NameOf(info.AdPlatform), info),
           &Slot::LogInterstitialAdImpressionReadyEvent, origin, screen, info);
}

void AnalyticsManager::LogRewardedAdLoadRequestedEvent(Text platform, Text unit) {
    FanOut("Sending rewarded ad load requested event.", &Slot::LogRewardedAdLoadRequestedEvent, platform, unit);
}

void AnalyticsManager::LogRewardedAdLoadedEvent(Text platform, Text unit) {
    FanOut("Sending rewarded ad loaded event.", &Slot::LogRewardedAdLoadedEvent, platform, unit);
}

void AnalyticsManager::LogRewardedAdShownEvent(Text platform, Text unit, Text origin) {
    FanOut("Sending rewarded ad shown event.", &Slot::LogRewardedAdShownEvent, platform, unit, origin);
}

void AnalyticsManager::LogRewardedAdShowFailedEvent(Text platform, Text unit, Text origin, Text screen,
                                                    AdFailReason reason) {
    FanOut("Sending rewarded ad show failed event.", &Slot::LogRewardedAdShowFailedEvent, platform, unit, origin,
           screen, reason);
}

void AnalyticsManager::LogRewardedAdRewardEarnedEvent(Text platform, Text unit, Text origin) {
    FanOut("Sending rewarded ad reward earned event.", &Slot::LogRewardedAdRewardEarnedEvent, platform, unit, origin);
}

// Carries the origin, which the interstitial call of the same kind does not.
void AnalyticsManager::LogRewardedMissedOpportunityEvent(Text platform, Text unit, Text origin) {
    FanOut("Sending rewarded ad missed opportunity event.", &Slot::LogRewardedMissedOpportunityEvent, platform, unit,
           origin);
}

void AnalyticsManager::LogRewardedAdImpressionEvent(Text platform, Text unit, Text origin, Text screen,
                                                    const AdInfo& info) {
    FanOut(ImpressionLine("rewarded ad impression event", "unitID: " + unit, info), &Slot::LogRewardedAdImpressionEvent,
           platform, unit, origin, screen, info);
}

// As with interstitials, the two leading texts are the origin and the screen, where the plain
// impression call starts with the platform and the unit.
void AnalyticsManager::LogRewardedAdImpressionReadyEvent(Text origin, Text screen, const AdInfo& info) {
    FanOut(ImpressionLine("rewarded ad impression ready event", "platform: " + NameOf(info.AdPlatform), info),
           &Slot::LogRewardedAdImpressionReadyEvent, origin, screen, info);
}

void AnalyticsManager::LogNativeAdImpressionEarned(Text platform, Text channel) {
    FanOut("Sending NativeAd Impression event.", &Slot::LogNativeAdImpressionEarned, platform, channel);
}

void AnalyticsManager::LogNativeAdPlaybackStarted(Text platform, Text channel) {
    FanOut("Sending NativeAd Playback Started event.", &Slot::LogNativeAdPlaybackStarted, platform, channel);
}

void AnalyticsManager::LogNativeAdReady(Text platform) {
    FanOut("Sending NativeAd Ready event.", &Slot::LogNativeAdReady, platform);
}

void AnalyticsManager::LogNativeAdFailed(Text platform, Text message) {
    FanOut("Sending NativeAd Failed event.", &Slot::LogNativeAdFailed, platform, message);
}

// The first four arguments share one type, so the compiler would not notice if two were swapped;
// keep their order the same as in the platform's method. A purchase has no priority in a queue:
// with 8192 calls already waiting it is discarded like any other. An empty duplicateReceipt is
// passed on as empty, not as false.
void AnalyticsManager::LogPurchaseEvent(Text productName, Text productId, Text productType, Text receiptInfo,
                                        double price, Text localCurrency, double localPrice, Text gameScreen,
                                        std::optional<bool> duplicateReceipt) {
    FanOut("Sending purchase event.", &Slot::LogPurchaseEvent, productName, productId, productType, receiptInfo, price,
           localCurrency, localPrice, gameScreen, duplicateReceipt);
}

}  // namespace marketing
