/*
 * Forwards the marketing SDK's ad, level and purchase callbacks to Pulsegram. Three local helpers
 * do the shaping that the banner, interstitial and rewarded handlers share: names become snake
 * case and revenue is kept from going below zero. Ad and purchase events use the static interface,
 * while level events go through the component's adapter and so need an instance. The settings are
 * consulted once, in the constructor, which creates the component only if Pulsegram is active.
 */
#include "analytics/core/PulsegramAnalyticsPlatform.h"

#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"
#include "MarketingSDK/Core/Utilities/Utils.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAdapter.h"

namespace pulsegram {

namespace {

// The fallback is used only when the conversion yields no value at all; a result that is present
// but empty is kept as it is.
std::string SnakeOr(const std::string& text, std::string fallback) {
    return marketing::Utils::ToSnakeCase(text).value_or(std::move(fallback));
}

// The ad name must arrive already converted, since each caller picks its own source for it, but
// the screen is converted here. Revenue of -1 is sent as 0 and 0.02 stays 0.02; a NaN fails the
// comparison and also becomes 0.
void Impression(const std::string& adName, AdType type, const std::string& gameScreen, const marketing::AdInfo& info) {
    Pulsegram::SendAdImpressionEvent(adName, type, info.Revenue > 0 ? info.Revenue : 0, "usd", info.NetworkName,
                                     info.Placement, SnakeOr(gameScreen, ""));
}

// Sends the reason both as a snake-case name and as its number, so the error can still be told
// apart when the enum value has no name.
void AdError(AdType type, const std::string& origin, marketing::AdFailReason reason) {
    AdErrorMessageData message;
    message.ad_error_name = SnakeOr(std::string(engine::EnumName(reason)), "");
    message.ad_error_code = static_cast<int>(reason);
    message.ad_type = type;
    // An origin that cannot be converted is left empty here, while AdReady and the impression
    // handlers put "default" in its place.
    message.ad_name = SnakeOr(origin, "");
    Pulsegram::SendAdErrorEvent("ad_error", std::move(message));
}

void AdReady(AdType type, const std::string& origin, const std::string& gameScreen, const marketing::AdInfo& info) {
    // Held by shared pointer because it is moved into the LogData record, which is passed to the
    // general SendEvent and not to a typed call.
    auto message = std::make_shared<AdImpressionReadyMessageData>();
    message->ad_name = SnakeOr(origin, "default");
    message->ad_type = type;
    message->cpm = info.Revenue > 0 ? info.Revenue : 0;
    message->cpm_currency = "usd";
    message->network = info.NetworkName;
    message->placement_id = info.Placement;
    message->screen_name = SnakeOr(gameScreen, "");
    Pulsegram::SendEvent(LogData("ad_ready", std::move(message)));
}

}  // namespace

PulsegramAnalyticsPlatform::PulsegramAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings)
    : AnalyticsPlatformBase(monoHandler, settings, "Pulsegram"), PlatformUserId(marketing::UserUtils::UserId()) {
    // The user id is set before this test, so UserId() answers for an inactive platform too. Such
    // a platform creates no component and never reaches InitializeFinished.
    if (!settings.isActivePulsegram) return;
    Pulsegram::Create();
    InitializeFinished();
}

void PulsegramAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, marketing::Text levelID,
                                               marketing::LevelStatus status, float time,
                                               const std::optional<marketing::Parameters>&) {
    // Without a component the level event is dropped quietly. The adapter then applies its own
    // filter and sends it for hyper-casual games only.
    if (Pulsegram* pulsegram = Pulsegram::Instance()) {
        pulsegram->Adapter().SendLevelEvent(levelProgressIndex, status, levelID, time);
    }
}

void PulsegramAnalyticsPlatform::LogBannerAdImpressionEvent(marketing::Text, marketing::Text,
                                                            marketing::Text gameScreen, const marketing::AdInfo& info) {
    // A banner callback carries no origin, so the game screen serves as the ad name as well. If it
    // cannot be converted, the name becomes "default" and the screen stays empty.
    Impression(SnakeOr(gameScreen, "default"), AdType::Banner, gameScreen, info);
}

void PulsegramAnalyticsPlatform::LogInterstitialAdShowFailedEvent(marketing::Text, marketing::Text,
                                                                  marketing::Text origin, marketing::Text,
                                                                  marketing::AdFailReason reason) {
    // Platform, unit and game screen are not passed on; the error message has the origin as its
    // only hint of where the ad was asked for.
    AdError(AdType::Interstitial, origin, reason);
}

void PulsegramAnalyticsPlatform::LogInterstitialAdImpressionEvent(marketing::Text, marketing::Text,
                                                                  marketing::Text origin, marketing::Text gameScreen,
                                                                  const marketing::AdInfo& info) {
    Impression(SnakeOr(origin, "default"), AdType::Interstitial, gameScreen, info);
}

void PulsegramAnalyticsPlatform::LogInterstitialAdImpressionReadyEvent(marketing::Text origin,
                                                                       marketing::Text gameScreen,
                                                                       const marketing::AdInfo& info) {
    AdReady(AdType::Interstitial, origin, gameScreen, info);
}

void PulsegramAnalyticsPlatform::LogRewardedAdShowFailedEvent(marketing::Text, marketing::Text, marketing::Text origin,
                                                              marketing::Text, marketing::AdFailReason reason) {
    AdError(AdType::Rewarded, origin, reason);
}

void PulsegramAnalyticsPlatform::LogRewardedAdImpressionEvent(marketing::Text, marketing::Text, marketing::Text origin,
                                                              marketing::Text gameScreen,
                                                              const marketing::AdInfo& info) {
    // Differs from the interstitial handler only in the ad type, so a change to the shared fields
    // belongs in Impression, where it reaches both.
    Impression(SnakeOr(origin, "default"), AdType::Rewarded, gameScreen, info);
}

void PulsegramAnalyticsPlatform::LogRewardedAdImpressionReadyEvent(marketing::Text origin, marketing::Text gameScreen,
                                                                   const marketing::AdInfo& info) {
    AdReady(AdType::Rewarded, origin, gameScreen, info);
}

void PulsegramAnalyticsPlatform::LogPurchaseEvent(marketing::Text productName, marketing::Text productId,
                                                  marketing::Text productType, marketing::Text receiptInfo,
                                                  double price, marketing::Text localCurrency, double localPrice,
                                                  marketing::Text gameScreen, std::optional<bool> duplicateReceipt) {
    // The strings are passed on as received, with no snake-case step for the screen. localPrice is
    // a plain double entering an optional parameter, so it is always present, even as 0, while
    // duplicateReceipt can really be absent.
    Pulsegram::SendIAPEvent(productName, productId, productType, receiptInfo, price, localCurrency, localPrice,
                            duplicateReceipt, gameScreen);
}

}  // namespace pulsegram
