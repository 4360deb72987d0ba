/*
 * Puts the player into at most one cohort of a local test and keeps that choice in the
 * preferences, beside the app version it was made for. Initialize loads the settings, rebuilds
 * their cohorts from the registered enumeration, drops a stale choice, settles whether the test
 * runs, and then forces or draws a cohort. Until it has run, the test counts as inactive.
 * GetPlayerCohort reads the result through EffectiveCohort, which falls back to the enumeration's
 * default.
 */
#include "MarketingSDK/Core/ABTest/ABTestController.h"

#include <algorithm>

#include "MarketingSDK/Core/ABTest/ABTestSettings.h"
#include "MarketingSDK/Core/Analytics/AnalyticsManager.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/App.h"

namespace marketing {

namespace {

constexpr const char* kCohortKey = "ABTestPlayerCohort";
constexpr const char* kCohortVersionKey = "ABTestPlayerVersion";
constexpr const char* kFirstLaunchKey = "IsFirstAppLaunchABTest";

}  // namespace

std::shared_ptr<ABTestSettings> ABTestController::Settings() {
    constexpr const char* kAsset = "ABTestSettings";
    return engine::Assets().Exists(kAsset) ? engine::Assets().Load<ABTestSettings>(kAsset) : nullptr;
}

const std::vector<ABTestEnum>& ABTestController::ABTestEnumTypes() {
    return engine::Shared<ABTestEnumRegistry>().enums;
}

bool ABTestController::IsAnyActiveCohort() {
    const auto settings = Settings();
    // Needs no Initialize, and looks at neither the country nor the registered enumerations.
    return settings && std::ranges::any_of(settings->abCohorts, &ABTestSettings::ABCohort::isActiveOnAndroid);
}

void ABTestController::Initialize() {
    _settings = Settings();
    if (!_settings) {
        return engine::log::Warning(
            "Can't find ABTestSettings file. Please check you have created the file using "
            "Assets/Create/Tervalon/AB Test Settings");
    }
    _settings->isActive = ABTestEnumTypes().size() == 1;
    // The rebuild must come before the check below, which compares the stored name with the
    // cohorts in this list.
    if (IsActive()) _settings->CreateABCohorts(ABTestEnumTypes().front());
    CheckValidationCurrentCohort();
    // Outside the active countries the stored name stays in the preferences, but EffectiveCohort
    // answers with the default because IsActive is now false.
    if (GetRunningABTestCohorts().empty() || !IsUserInActiveCountry()) _settings->isActive = false;

    // A debug choice is stored again at each such start and skips the draw. Below, IsActive is
    // tested before IsFirstAppLaunch because that call uses up the one draw; a start with the test
    // inactive leaves it for later.
    if (IsActive() && engine::IsDebug() && _settings->IsActiveDebug()) {
        SetPlayerCohort(_settings->SelectedDebugCohort());
    } else if (IsActive() && IsFirstAppLaunch()) {
        SetPlayerCohort(GetRandomCohort());
    }
    SDKLog::Debug(CurrentCohort());
}

bool ABTestController::IsActive() const { return _settings && _settings->isActive; }
std::string ABTestController::CurrentCohort() const { return engine::Prefs().GetString(kCohortKey); }

std::string ABTestController::EffectiveCohort() const {
    if (ABTestEnumTypes().empty()) return {};
    const ABTestEnum& cohorts = ABTestEnumTypes().front();
    const std::string stored = CurrentCohort();
    const bool isMember = std::ranges::count(cohorts.members, stored, &engine::EnumMember::name) > 0;
    // A stored name that is no longer a member counts as none.
    return IsActive() && isMember ? stored : cohorts.DefaultValue;
}

void ABTestController::SetPlayerCohort(std::string_view cohortName) {
    engine::Prefs().SetString(kCohortKey, cohortName);
    engine::Prefs().SetString(kCohortVersionKey, engine::Device().appVersion);
    SetPulsegramABData();
}

void ABTestController::SetPulsegramABData() {
    // Clearing the cohort therefore sends nothing to analytics.
    if (IsActive() && !CurrentCohort().empty()) _analytics.UpdateABTestData(_settings->testName, CurrentCohort());
}

std::vector<std::string> ABTestController::GetRunningABTestCohorts() const {
    std::vector<std::string> running;
    if (!_settings) return running;
    for (const ABTestSettings::ABCohort& cohort : _settings->abCohorts) {
        if (cohort.isActiveOnAndroid) running.push_back(cohort.cohortName);
    }
    return running;
}

float ABTestController::GetUserPercentPerCohort() const {
    const std::size_t count = GetRunningABTestCohorts().size();
    // A nonzero count proves that _settings is set. With userPercentForTest at 0.5 and two
    // cohorts, each gets 0.25.
    return count == 0 ? 0 : _settings->androidSettings.userPercentForTest / count;
}

std::string ABTestController::GetRandomCohort() const {
    const std::vector<std::string> cohorts = GetRunningABTestCohorts();
    const float share = GetUserPercentPerCohort();
    const float draw = engine::Random().Float();
    // The cohorts take adjoining slices from 0 upwards. With two cohorts and a share of 0.25, a
    // draw of 0.3 misses the first limit (0.25) but is under the second (0.5); a draw of 0.7
    // passes both and leaves the player out.
    for (std::size_t i = 0; i < cohorts.size(); ++i) {
        if (draw < share * (i + 1)) return cohorts[i];
    }
    return {};
}

bool ABTestController::IsUserInActiveCountry() const {
    return _settings && std::ranges::count(_settings->androidSettings.activeCountryCodes, engine::Device().country) > 0;
}

void ABTestController::CheckValidationCurrentCohort() {
    const std::string cohort = CurrentCohort();
    if (cohort.empty()) return;
    const std::string version = engine::Prefs().GetString(kCohortVersionKey);
    const bool isSameVersion = !version.empty() && version == engine::Device().appVersion;
    // A missing version counts as a different one. After an app update the cohort is cleared and
    // not drawn again, since the first-launch key is already set.
    if (!isSameVersion || std::ranges::count(GetRunningABTestCohorts(), cohort) == 0) SetPlayerCohort("");
}

// Answers true once per installation's preferences: asking the question also writes the key.
bool ABTestController::IsFirstAppLaunch() {
    if (engine::Prefs().Has(kFirstLaunchKey)) return false;
    engine::Prefs().SetInt(kFirstLaunchKey, 1);
    return true;
}

}  // namespace marketing
