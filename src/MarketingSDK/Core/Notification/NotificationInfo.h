/*
 * Holds the plain data that passes between the game, NotificationManager and the platforms. A
 * NotificationRequest goes in to be scheduled, a NotificationInfo comes back out through events
 * and queries, and an AuthorizationRequest carries the outcome of asking for permission.
 */
#pragma once

#include <vector>

#include "MarketingSDK/Core/Utilities/DateTime.h"

namespace marketing {

// Only Authorized makes NotificationManager authorize the push platform; Provisional and Ephemeral
// do not.
enum class PermissionStatus { NotDetermined, Denied, Authorized, Provisional, Ephemeral, RequestPending };

struct AuthorizationRequest {
    bool IsFinished = false;
    bool Granted = false;
    std::string Error, DeviceToken;
};

/// A notification to schedule.
struct NotificationRequest {
    std::string title, body, data;
    int priority = 0;
    // No value is distinct from 0, so a request can leave the badge unmentioned.
    std::optional<int> badgeNumber;
    bool reschedule = false;
    std::string channelId, smallIcon, largeIcon;
};

/// A notification as the system knows it.
struct NotificationInfo {
    bool Reschedule = false;
    std::optional<int> Id;
    std::string Title, Body, Subtitle, Data, Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = false;
    std::optional<LocalTime> DeliveryTime;
    bool Scheduled = false;
    std::string SmallIcon, LargeIcon;
};

struct GameNotificationChannel {
    // The numbers are uneven: NoSound is 2, so Default is 3 and Popup 4, with 1 unused.
    // PrivacyMode starts at -1, which makes Private 0 and Public 1. A member inserted in the
    // middle would shift those after it.
    enum class NotificationStyle { None = 0, NoSound = 2, Default, Popup };
    enum class PrivacyMode { Secret = -1, Private, Public };

    std::string Id, Name, Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

}  // namespace marketing
