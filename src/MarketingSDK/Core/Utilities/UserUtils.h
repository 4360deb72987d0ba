#pragma once

#include <functional>
#include <string>

#include "MarketingSDK/Core/DataCollection/Consent.h"
#include "engine/core/Object.h"

namespace marketing {

enum class NotificationStatus { NotDetermined, Denied, Authorized, Provisional, Ephemeral };

/// Who and where the user is. Main thread only.
struct UserUtils {
    /// The country code is empty when the query failed.
    using OnLocationInfo = std::function<void(bool gdprApplies, const std::string& countryCode)>;

    /// Made at the first launch, and stored enciphered under the settings' UserIdKey.
    static const std::string& UserId();

    /// Asks the settings' location service until it has answered once. The completion ends with its owner.
    static void RequestLocationInfo(const engine::Object* owner, OnLocationInfo onComplete);
    /// These two are the last answer, of this run or an earlier one.
    static bool GdprApplies();
    static std::string CountryCode();

    /// Asks the system, and answers before it returns.
    static void GetAdvertisingId(const std::function<void(const std::string& id, bool limitAdTracking)>& callback = {});
    /// All zeros until the system has been asked, and when it has none or tracking is limited.
    static const std::string& AdvertisingId();
    static bool LimitAdTracking();

    /// Asks the system, and answers before it returns.
    static void GetNotificationStatus(const std::function<void(marketing::NotificationStatus)>& callback = {});
    static marketing::NotificationStatus NotificationStatus();

    /// Only an iPhone has these two.
    static ATTStatus GetIDFAStatus() { return ATTStatus::NotDetermined; }
    static std::string GetVendorId() { return {}; }

    static std::string GetLocaleCountry();
    static std::string GetLocaleLanguage();
};

}  // namespace marketing
