/*
 * Draws the boundary to the game-analytics service as an abstract class, with a local version that
 * writes its calls to a CallRecorder. The platform attaches the service, sets event submission and
 * the build, and then calls Initialize; events follow as design, progression or ad calls. The
 * local version records enum values through NameOf.
 */
#pragma once

#include <map>
#include <optional>
#include <variant>

#include "MarketingSDK/Core/CallRecorder.h"
#include "MarketingSDK/Core/ModuleBase.h"

namespace marketing {

/// Our side of the game-analytics service.
class GameAnalyticsService {
public:
    enum class ProgressionStatus { Undefined, Start, Complete, Fail };
    enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
    enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
    // AdErrorOf yields the first five; the last two have no matching reason there.
    enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

    using FieldValue = std::variant<std::int64_t, float, double, std::string>;

    /// The service's own settings: a build text a platform, or the app's own build number.
    struct PlatformSettings {
        std::string gameKey, secretKey, build;
    };
    // Empty when there are no Android settings; the platform then falls back on the app's own
    // build number.
    std::optional<PlatformSettings> android;
    bool useManualBuild = false;  // false: the app's own build number

    virtual ~GameAnalyticsService() = default;

    virtual void AttachToRoot() = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void Initialize() = 0;
    virtual void SetCustomId(Text userId) = 0;
    virtual void NewDesignEvent(Text eventId) = 0;
    virtual void NewDesignEvent(Text eventId, float value,
                                const std::optional<std::map<std::string, FieldValue>>& fields) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, Text progression01) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, Text sdkName, Text placement) = 0;
    // For a failed show; the platform's other ad events go through the overload without an error.
    virtual void NewAdEvent(AdAction action, AdType type, Text sdkName, Text placement, AdError error) = 0;
};

class LocalGameAnalyticsService : public GameAnalyticsService, public CallRecorder {
public:
    // Present but with empty texts, so that the Android branch of the platform's Initialize runs,
    // and the integration check reports both keys until they are filled in.
    LocalGameAnalyticsService() { android = PlatformSettings(); }

    void AttachToRoot() override { Record(__func__); }
    void SetEnabledEventSubmission(bool enabled) override { Record(__func__, enabled); }
    // Records the build and the flag as they stand at this moment, so they must be set earlier to
    // show up.
    void Initialize() override { Record(__func__, android ? android->build : "", useManualBuild); }
    void SetCustomId(Text userId) override { Record(__func__, userId); }
    // Both overloads record under the same name; the number of arguments tells them apart.
    void NewDesignEvent(Text eventId) override { Record(__func__, eventId); }
    void NewDesignEvent(Text eventId, float value,
                        const std::optional<std::map<std::string, FieldValue>>& fields) override;
    void NewProgressionEvent(ProgressionStatus status, Text progression01) override {
        Record(__func__, NameOf(status), progression01);
    }
    void NewAdEvent(AdAction action, AdType type, Text sdkName, Text placement) override {
        Record(__func__, NameOf(action), NameOf(type), sdkName, placement);
    }
    void NewAdEvent(AdAction action, AdType type, Text sdkName, Text placement, AdError error) override {
        Record(__func__, NameOf(action), NameOf(type), sdkName, placement, NameOf(error));
    }
};

}  // namespace marketing
