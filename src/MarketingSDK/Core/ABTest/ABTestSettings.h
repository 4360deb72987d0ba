#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace marketing {

struct ABTestEnum;

/// The asset "ABTestSettings".
struct ABTestSettings {
    struct ABCohort {
        std::string cohortName;
        bool isActiveOnIOS = false;
        bool isActiveOnAndroid = false;
        bool isRequired = false;  // it is the enumeration's default

        static void Describe(engine::Fields<ABCohort>& f);
    };

    struct PlatformSettings {
        float userPercentForTest = 0;                       // 1 is every user
        std::vector<std::string> activeCountryCodes{"US"};  // ISO 3166-1

        static void Describe(engine::Fields<PlatformSettings>& f);
        void OnLoaded(const engine::Source& source);
    };

    bool isActive = false;  // worked out at every start
    std::string testName;
    std::vector<ABCohort> abCohorts;
    PlatformSettings iosSettings, androidSettings;
    std::vector<std::string> cohortNamesForDebug;  // "No Debug", then the cohorts
    int selectedDebugCohortIndex = 0;              // the cohort forced with --debug

    static void Describe(engine::Fields<ABTestSettings>& f);

    /// Makes one cohort of each member, keeping the switches of those that were listed.
    void CreateABCohorts(const ABTestEnum& cohorts);
    bool IsActiveDebug() const;
    const std::string& SelectedDebugCohort() const { return cohortNamesForDebug.at(selectedDebugCohortIndex); }
};

}  // namespace marketing
