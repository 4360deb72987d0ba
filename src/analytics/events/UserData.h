/*
 * Describes the user block in a full and a lite form, each with a variant that adds a level. The
 * shared keys are listed once, in UserData, and the variants put their own key before them. What
 * differs between blocks reaches that shared list through virtual functions.
 */
#pragma once

#include "analytics/events/AnalyticData.h"

namespace pulsegram {

struct UserProperties {
    std::string property_name;
    std::int64_t property_amount = 0;

    template <class K>
    void Keys(K& k) {
        // Neither key has a rule, so an empty name or a negative amount passes, but a document
        // must hold both keys.
        k("property_name", property_name)("property_amount", property_amount);
    }
};

/// The full user block.
class UserData : public Record<UserData> {
public:
    std::optional<engine::Reachability> network_reachability;

    // Keys is a template and so cannot be virtual; this call is what lets the shared list write
    // the name of the derived block.
    virtual std::string UserDataAppName() const { return {}; }
    virtual UserBlock Kind() const { return UserBlock::Full; }

    template <class K>
    void Keys(K& k) {
        k.Constant("user_data_app_name", UserDataAppName());
        // On reading, a constant key must be present and hold an integer, but its value is not
        // compared with 1.
        k.Constant("user_data_version", std::int64_t{1});
        k("network_reachability", network_reachability);
    }
};

/// The lite user block.
class UserDataLite : public Record<UserDataLite, UserData> {
public:
    // Declares no Keys of its own, so the lite block has the same keys as the full one and differs
    // in its kind.
    UserBlock Kind() const override { return UserBlock::Lite; }
};

class HyperCasualUserData : public Record<HyperCasualUserData, UserData> {
public:
    UserProperties level;

    HyperCasualUserData() = default;
    explicit HyperCasualUserData(std::int64_t levelNumber);

    std::string UserDataAppName() const override { return "hyper_casual"; }

    template <class K>
    void Keys(K& k) {
        k("level", level);  // a derived block's own keys come first
        // The qualified name is needed: a bare Keys(k) would call this function again. Output
        // order is level, user_data_app_name, user_data_version, then network_reachability if set.
        UserData::Keys(k);
    }
};

class HyperCasualLiteUserData : public Record<HyperCasualLiteUserData, UserDataLite> {
public:
    UserProperties level;

    HyperCasualLiteUserData() = default;
    explicit HyperCasualLiteUserData(std::int64_t levelNumber);

    // Only the name is overridden here; the lite kind is inherited from UserDataLite.
    std::string UserDataAppName() const override { return "hyper_casual_lite"; }

    template <class K>
    void Keys(K& k) {
        k("level", level);  // a derived block's own keys come first
        UserData::Keys(k);
    }
};

}  // namespace pulsegram
