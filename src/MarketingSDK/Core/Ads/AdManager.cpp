/*
 * Stands between the game and the ad platform: it passes on load and show requests and raises the
 * platform's events again with the origin and game screen added. A stored completion callback
 * marks an open interstitial or rewarded request. Either the platform's answer or a time limit
 * takes that callback out and calls it, so it runs once. Loaded adverts are replaced after they
 * close, and failed interstitial and rewarded loads are repeated with growing delays.
 */
#include "MarketingSDK/Core/Ads/AdManager.h"

#include "MarketingSDK/Core/Ads/AdPlatformBase.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/core/Strings.h"

namespace marketing {

namespace {

/// 2, 4, 8 and so on up to 64 seconds.
int LoadRetryDelay(int attempt) { return 1 << std::min(attempt, 6); }

// An empty result means that the advert was shown.
std::optional<AdFailReason> DisplayFailure(bool success) {
    return success ? std::nullopt : std::optional(AdFailReason::DisplayFailed);
}

}  // namespace

AdManager::AdManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::SDKInitialize, -1),
      adPlatform(CreatePlatform<AdPlatformBase>(*this, settings.AdPlatformTypeName, DummyPlatformTypeName)) {
    // All handlers are attached before Initialize starts the platform, so events raised during its
    // start-up already find them.
    adPlatform->OnInitializeFinished.Subscribe(this, &AdManager::OnPlatformReady);
    FollowBanner();
    FollowInterstitial();
    FollowRewarded();
}

AdManager::~AdManager() = default;

void AdManager::FollowBanner() {
    AdPlatformBase& from = *adPlatform;
    from.OnBannerLoadRequest.Subscribe(this, [this](Text unit) { OnBannerLoadRequested(PlatformID(), unit); });
    // A failed banner load is not repeated here, unlike the other two formats.
    from.OnBannerLoaded.Subscribe(this, [this](Text unit, bool success) {
        if (!success) return;
        OnBannerLoaded(PlatformID(), unit);
        // Listeners hear of the load before the banner is shown. No caller names a screen for this
        // automatic show, so an empty one is recorded.
        if (Settings.IsAutoShowBanner) ShowBanner("");
    });
    from.OnBannerShowed.Subscribe(this, [this](Text unit) { OnBannerShowed(PlatformID(), unit, _bannerGameScreen); });
    from.OnBannerClicked.Subscribe(this, [this](Text unit) { OnBannerClicked(PlatformID(), unit, _bannerGameScreen); });
    from.OnBannerImpression.Subscribe(this, [this](Text unit, const AdInfo& info) {
        OnBannerImpression(PlatformID(), unit, _bannerGameScreen, info);
    });
}

// Raises a platform event again with the platform, ad unit, origin and screen in front of any
// further arguments. The format is held by reference, so each event carries the place of the
// latest request, not the one known when subscribing. Both references must outlive the
// subscription; pass members, not locals.
template <class... Args>
void AdManager::RelayPlaced(engine::Event<Text, Args...>& from, const Format& format,
                            engine::Event<Text, Text, Text, Text, Args...>& to) {
    from.Subscribe(this, [this, &format, &to](Text unit, Args... args) {
        to(PlatformID(), unit, format.origin, format.gameScreen, args...);
    });
}

void AdManager::FollowInterstitial() {
    AdPlatformBase& from = *adPlatform;
    from.OnInterstitialLoadRequest.Subscribe(this,
                                             [this](Text unit) { OnInterstitialLoadRequested(PlatformID(), unit); });
    from.OnInterstitialLoaded.Subscribe(this, &AdManager::AdPlatform_OnInterstitialLoaded);
    RelayPlaced(from.OnInterstitialShowed, _interstitial, OnInterstitialShowed);
    RelayPlaced(from.OnInterstitialClicked, _interstitial, OnInterstitialClicked);
    RelayPlaced(from.OnInterstitialImpression, _interstitial, OnInterstitialImpression);
    // This event brings no ad unit, so RelayPlaced does not fit it.
    from.OnInterstitialImpressionReady.Subscribe(this, [this](const AdInfo& info) {
        OnInterstitialImpressionReady(_interstitial.origin, _interstitial.gameScreen, info);
    });
    from.OnInterstitialMissedOpportunity.Subscribe(
        this, [this](Text unit) { EndInterstitial(unit, AdFailReason::NotReady); });
    from.OnInterstitialClosed.Subscribe(
        this, [this](Text unit, bool success) { EndInterstitial(unit, DisplayFailure(success)); });
}

void AdManager::FollowRewarded() {
    AdPlatformBase& from = *adPlatform;
    from.OnRewardedLoadRequest.Subscribe(this, [this](Text unit) { OnRewardedLoadRequested(PlatformID(), unit); });
    from.OnRewardedLoaded.Subscribe(this, &AdManager::AdPlatform_OnRewardedLoaded);
    RelayPlaced(from.OnRewardedShowed, _rewarded, OnRewardedShowed);
    RelayPlaced(from.OnRewardedClicked, _rewarded, OnRewardedClicked);
    RelayPlaced(from.OnRewardedImpression, _rewarded, OnRewardedImpression);
    from.OnRewardedImpressionReady.Subscribe(
        this, [this](const AdInfo& info) { OnRewardedImpressionReady(_rewarded.origin, _rewarded.gameScreen, info); });
    from.OnRewardedMissedOpportunity.Subscribe(this, [this](Text unit) {
        if (Settings.ShowInfoForUnavailableRewarded) ShowUserMessage("No ads available yet");
        EndRewarded(unit, AdFailReason::NotReady, false);
    });
    from.OnRewardedClosed.Subscribe(
        this, [this](Text unit, bool success, bool earned) { EndRewarded(unit, DisplayFailure(success), earned); });
}

Text AdManager::PlatformID() const { return adPlatform->PlatformID; }
bool AdManager::IsDummy() const { return adPlatform->TypeName == DummyPlatformTypeName; }
bool AdManager::IsInitialized() const { return adPlatform->IsInitialized; }
void AdManager::ShowDebugger() { adPlatform->ShowDebugger(); }
void AdManager::SetUserId(Text userId) { adPlatform->SetUserId(userId); }
void AdManager::HandlePause(bool paused) { adPlatform->HandlePause(paused); }
void AdManager::DrawDebugGui() { adPlatform->DrawDebugGui(); }

void AdManager::Initialize(bool dataSharable, bool, UtcTime) {
    SDKLog::Info("Initializing Ad Manager.");
    adPlatform->Initialize(dataSharable);
}

void AdManager::OnDataSharableChanged(bool dataSharable) {
    // Before the platform is ready the change is only noted. OnPlatformReady then calls this again
    // with the current DataSharable, and that call clears the note if the platform reports itself
    // initialized.
    _consentPending = !IsInitialized();
    if (IsInitialized()) adPlatform->DataSharableChanged(dataSharable);
}

void AdManager::OnPlatformReady() {
    // A waiting consent change goes out before the loads, so that the first adverts are requested
    // under the new choice.
    if (_consentPending) OnDataSharableChanged(DataSharable);
    LoadBanner();
    LoadInterstitial();
    LoadRewarded();
}

// Interstitials

void AdManager::LoadInterstitial() {
    if (!_interstitialEnabled) return;
    SDKLog::Info("Loading interstitial ad.");
    adPlatform->LoadInterstitial();
}

void AdManager::AdPlatform_OnInterstitialLoaded(Text adUnit, bool success) {
    _interstitial.retryAttempt = success ? 0 : _interstitial.retryAttempt + 1;
    if (success) return OnInterstitialLoaded(PlatformID(), adUnit);
    // The counter was raised above, so the third failure in a row waits 1 << 3 = 8 seconds; from
    // the sixth on it is 64. One success starts the count again.
    const int delay = LoadRetryDelay(_interstitial.retryAttempt);
    SDKLog::Warning(fmt::format("Retrying interstitial load in {} seconds. Retry attempt no {}.", delay,
                                _interstitial.retryAttempt));
    MonoHandler.Delay(delay, [this] { LoadInterstitial(); });
}

void AdManager::ShowInterstitial(std::function<void()> completeCallback, Text adOrigin, Text gameScreen) {
    // The callback must never be empty: it is called without a check, and an empty one means that
    // no request is open.
    if (!completeCallback) completeCallback = [] {};
    if (!_interstitialEnabled || IsRequestOpen()) return completeCallback();
    // Set only after the check for an open request, so the events of an advert still on screen
    // keep their own origin.
    _interstitial.origin = adOrigin;
    _interstitial.gameScreen = gameScreen;
    if (!IsInterstitialCooldownFinished()) {
        SDKLog::Info(fmt::format("Interstitial cooldown not finished. {} seconds remaining.",
                                 engine::FormatNumber(InterstitialCooldownLeft())));
        // A refusal completes at once and raises no failure event.
        return completeCallback();
    }
    SDKLog::Info("Showing interstitial ad.");
    // The callback and the time limit must be in place before the platform is asked. Should it
    // answer within the call, EndInterstitial would otherwise find no open request and ignore the
    // answer.
    _interstitialCompleteCallback = std::move(completeCallback);
    LimitOpenRequest(_interstitial, [this] { std::exchange(_interstitialCompleteCallback, nullptr)(); });
    adPlatform->ShowInterstitial();
}

void AdManager::EndInterstitial(Text adUnit, std::optional<AdFailReason> failure) {
    if (!_interstitialCompleteCallback) {
        // Reported twice, or too late. A late close still makes room for the next advert.
        if (std::exchange(_interstitial.expired, false) && failure != AdFailReason::NotReady) LoadInterstitial();
        return;
    }
    // Without this the limit could fire later, when the callback is already taken or belongs to
    // the next request.
    _interstitial.timeLimit.Stop();
    const Format ended = _interstitial;  // the callback may make the next request
    // An empty failure also differs from NotReady, so this is true for a shown advert and for one
    // that failed to display. With NotReady no advert was used up: the cooldown stays as it is and
    // nothing is loaded in its place.
    const bool wasLoaded = failure != AdFailReason::NotReady;
    if (wasLoaded) ResetInterstitialCooldown();
    // The member is emptied before the call, so the callback already sees the request as closed
    // and can open another.
    std::exchange(_interstitialCompleteCallback, nullptr)();
    if (failure) OnInterstitialShowFailed(PlatformID(), adUnit, ended.origin, ended.gameScreen, *failure);
    if (wasLoaded) LoadInterstitial();
}

bool AdManager::IsInterstitialAvailable() const {
    return _interstitialEnabled && IsInterstitialCooldownFinished() && adPlatform->IsInterstitialAvailable();
}

void AdManager::EnableInterstitial() {
    _interstitialEnabled = true;
    LoadInterstitial();
}

float AdManager::InterstitialCooldownLeft() const {
    // With a cooldown of 30 and the last show at 100, 20 seconds are left at 110. The result turns
    // negative once the time has passed, so compare it with <= 0.
    return _interstitialCooldown - (engine::Time().realNow - _interstitialLastShowTime);
}

bool AdManager::IsInterstitialCooldownFinished() const {
    return InterstitialCooldownLeft() <= 0 || Settings.DiscardInterstitialCooldown;
}

void AdManager::SetInterstitialCooldown(float seconds) {
    const std::string text = engine::FormatNumber(seconds);
    // Written this way round to refuse NaN too, which a test for seconds < 0 would let through.
    // The old cooldown stays in force.
    if (!(seconds >= 0))
        return SDKLog::Error("Interstitial cooldown tried to be set as " + text + " but must be >= 0.");
    // The last show time is untouched, so the new length also applies to a cooldown that is
    // already running.
    _interstitialCooldown = seconds;
    SDKLog::Info("Interstitial cooldown set to " + text);
}

// An earned reward restarts the cooldown as well as an interstitial, so an interstitial does not
// follow straight after a rewarded video.
void AdManager::ResetInterstitialCooldown() { _interstitialLastShowTime = engine::Time().realNow; }

// Rewarded videos

void AdManager::LoadRewarded() {
    SDKLog::Info("Loading rewarded ad.");
    adPlatform->LoadRewarded();
}

void AdManager::AdPlatform_OnRewardedLoaded(Text adUnit, bool success) {
    _rewarded.retryAttempt = success ? 0 : _rewarded.retryAttempt + 1;
    if (success) return OnRewardedLoaded(PlatformID(), adUnit);
    // Uses the same delays as interstitials: 2 seconds after the first failure, 4 after the
    // second.
    MonoHandler.Delay(LoadRetryDelay(_rewarded.retryAttempt), [this] { LoadRewarded(); });
}

void AdManager::ShowRewarded(std::function<void(bool)> completeCallback, Text origin, Text gameScreen) {
    if (!completeCallback) completeCallback = [](bool) {};
    // Rewarded videos have no cooldown and no switch; only an open request refuses them, and the
    // caller then gets false.
    if (IsRequestOpen()) return completeCallback(false);
    SDKLog::Info("Showing rewarded ad.");
    _rewardedCompleteCallback = std::move(completeCallback);
    _rewarded.origin = origin;
    _rewarded.gameScreen = gameScreen;
    // Running out of time completes with false, so no reward is given. As with interstitials, no
    // failure event is raised for it.
    LimitOpenRequest(_rewarded, [this] { std::exchange(_rewardedCompleteCallback, nullptr)(false); });
    adPlatform->ShowRewarded();
}

// Settles a rewarded request. An earned reward calls back with true, restarts the interstitial
// cooldown and raises the reward event. A video closed early calls back with false and raises
// neither the reward nor the failure event. A failure raises the failure event with its reason.
void AdManager::EndRewarded(Text adUnit, std::optional<AdFailReason> failure, bool rewardEarned) {
    if (!_rewardedCompleteCallback) {
        // Reported twice, or too late: a late reward pays nothing, but the next advert must still load.
        if (std::exchange(_rewarded.expired, false) && failure != AdFailReason::NotReady) LoadRewarded();
        return;
    }
    _rewarded.timeLimit.Stop();
    const Format ended = _rewarded;  // the callback may make the next request
    std::exchange(_rewardedCompleteCallback, nullptr)(rewardEarned);
    if (failure) {
        OnRewardedShowFailed(PlatformID(), adUnit, ended.origin, ended.gameScreen, *failure);
    } else if (rewardEarned) {
        ResetInterstitialCooldown();
        OnRewardedRewardEarned(PlatformID(), adUnit, ended.origin, ended.gameScreen);
    }
    // NotReady used up no advert, so there is none to replace.
    if (failure != AdFailReason::NotReady) LoadRewarded();
}

// Completes a request that the platform leaves unanswered. The format is kept by reference until
// the limit fires, so it must be the member itself and not a copy.
void AdManager::LimitOpenRequest(Format& format, std::function<void()> completeAsNotShown) {
    format.expired = false;
    const auto expire = [this, &format, complete = std::move(completeAsNotShown)] {
        SDKLog::Warning(fmt::format("The ad platform did not answer in {} seconds. The advert counts as not shown.",
                                    engine::FormatNumber(OpenRequestTimeLimit)),
                        "LimitOpenRequest");
        // Set before complete(), because the callback may open the next request, which clears the
        // flag; setting it afterwards would mark that new request as expired.
        format.expired = true;
        complete();
    };
    // The handle is kept so that EndInterstitial or EndRewarded can stop the limit when an answer
    // arrives in time.
    format.timeLimit = Delay(OpenRequestTimeLimit, expire, engine::Clock::Real);
}

bool AdManager::IsRewardedAvailable() const { return adPlatform->IsRewardedAvailable(); }

// The banner

void AdManager::EnableBanner() {
    _bannerEnabled = true;
    LoadBanner();
}

void AdManager::DisableBanner() {
    // Cleared first, so a banner load that finishes later is still reported, but ShowBanner
    // returns without showing it.
    _bannerEnabled = false;
    HideBanner();
}

void AdManager::LoadBanner() {
    if (!_bannerEnabled) return;
    SDKLog::Info("Loading banner ad.");
    adPlatform->LoadBanner();
}

void AdManager::ShowBanner(Text gameScreen) {
    if (!_bannerEnabled) return;
    SDKLog::Info("Showing banner ad.");
    // Kept for the showed, clicked and impression events that follow, and set before the platform
    // call so that an event raised within it has the right screen.
    _bannerGameScreen = gameScreen;
    adPlatform->ShowBanner();
}

// Does not test _bannerEnabled, because DisableBanner has already cleared it when it calls this.
void AdManager::HideBanner() {
    SDKLog::Info("Hiding banner ad.");
    adPlatform->HideBanner();
}

float AdManager::GetBannerHeight() const { return adPlatform->GetBannerHeight(); }

}  // namespace marketing
