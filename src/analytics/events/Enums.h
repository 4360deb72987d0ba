#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/platform/Device.h"

namespace pulsegram {

enum class AdType { Banner, Interstitial, Offerwall, Rewarded };
enum class ATTStatus { NotDetermined, Restricted, Denied, Authorized };
enum class DiffType { Sink, Source };
enum class GameType { HyperCasual, Casual };
enum class MarketName { AppStore, GooglePlay, HuaweiAppGallery, AmazonAppStore, SamsungGalaxyAppsStore, Unknown };
enum class ProgressType { Start, Finish, Fail, Skip };
enum class UpgradeType { Bundle, Career, Collection, Currency, DetectedFromData, Iap };

/// The wire texts of an enumeration, in value order from 0, and the name its failure texts give.
template <class E>
struct EnumTexts;

#define PULSEGRAM_ENUM_TEXTS(E, failureName, ...)                                     \
    template <>                                                                       \
    struct EnumTexts<E> {                                                             \
        static constexpr std::string_view name = failureName;                         \
        static constexpr auto texts = std::to_array<std::string_view>({__VA_ARGS__}); \
    }

PULSEGRAM_ENUM_TEXTS(AdType, "AdType", "banner", "interstitial", "offerwall", "rewarded");
PULSEGRAM_ENUM_TEXTS(ATTStatus, "AttStatus", "not_determined", "restricted", "denied", "authorized");
PULSEGRAM_ENUM_TEXTS(DiffType, "DiffType", "sink", "source");
PULSEGRAM_ENUM_TEXTS(GameType, "GameType", "hyper_casual", "casual");
// The store of Samsung is written without the "s" of "apps": readers expect exactly this text.
PULSEGRAM_ENUM_TEXTS(MarketName, "MarketName", "app_store", "google_play", "huawei_app_gallery", "amazon_app_store",
                     "samsung_galaxy_app_store", "unknown");
PULSEGRAM_ENUM_TEXTS(ProgressType, "ProgressType", "start", "finish", "fail", "skip");
PULSEGRAM_ENUM_TEXTS(UpgradeType, "UpgradeType", "bundle", "career", "collection", "currency", "detected_from_data",
                     "iap");
PULSEGRAM_ENUM_TEXTS(engine::Reachability, "NetworkReachability", "not_reachable", "carrier", "wifi");

#undef PULSEGRAM_ENUM_TEXTS

template <class E>
concept WireEnum = requires {
    EnumTexts<E>::texts;
};

/// Empty for a value outside the members.
template <WireEnum E>
std::string_view EnumText(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumTexts<E>::texts.size() ? EnumTexts<E>::texts[index] : std::string_view();
}

/// Case-sensitive.
template <WireEnum E>
std::optional<E> EnumFromText(std::string_view text) {
    for (std::size_t i = 0; i < EnumTexts<E>::texts.size(); ++i) {
        if (EnumTexts<E>::texts[i] == text) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace pulsegram
