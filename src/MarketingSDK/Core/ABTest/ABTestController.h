#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Services.h"

namespace marketing {

class AnalyticsManager;
struct ABTestSettings;

/// An enumeration whose member names are the cohorts of a test.
struct ABTestEnum {
    std::span<const engine::EnumMember> members;
    std::string DefaultValue;
};

struct ABTestEnumRegistry {
    std::vector<ABTestEnum> enums;
};

/// Call it before the SDK is created. The test runs only while exactly one enumeration is registered.
template <class E>
void RegisterABTestEnum(E defaultValue) {
    engine::Shared<ABTestEnumRegistry>().enums.push_back(
        {engine::EnumMembers<E>(), std::string(engine::EnumName(defaultValue))});
}

/// One local A/B test. A share of the players is drawn into a cohort at their first launch, and stays in it until the
/// app's version changes or the cohort is switched off.
class ABTestController {
public:
    explicit ABTestController(AnalyticsManager& analytics) : _analytics(analytics) {}

    /// Null when the asset is missing.
    static std::shared_ptr<ABTestSettings> Settings();
    static const std::vector<ABTestEnum>& ABTestEnumTypes();
    static bool IsAnyActiveCohort();

    void Initialize();

    /// The stored name; empty outside the test.
    std::string CurrentCohort() const;

    /// The registered default for a player outside the test.
    template <class E>
    E GetPlayerCohort() const {
        return engine::ParseEnum<E>(EffectiveCohort()).value_or(E{});
    }

    template <class E>
    requires std::is_enum_v<E>
    void SetPlayerCohort(E cohort) {
        if (IsActive()) SetPlayerCohort(engine::EnumName(cohort));
    }

    void SetPlayerCohort(std::string_view cohortName);
    /// Reports the stored cohort to analytics.
    void SetPulsegramABData();

    std::vector<std::string> GetRunningABTestCohorts() const;
    float GetUserPercentPerCohort() const;
    /// Empty for a player who stays outside the test.
    std::string GetRandomCohort() const;
    bool IsUserInActiveCountry() const;

private:
    bool IsActive() const;
    std::string EffectiveCohort() const;
    void CheckValidationCurrentCohort();
    bool IsFirstAppLaunch();

    AnalyticsManager& _analytics;
    std::shared_ptr<ABTestSettings> _settings;
};

}  // namespace marketing
