/*
 * Ties the settings asset to its fields, checks its country codes on loading and fits its cohort
 * list to the registered enumeration. The Describe functions name the stored fields; isActive,
 * isRequired and cohortNamesForDebug are left out because they are worked out at start.
 * CreateABCohorts must run before the debug choice is read, as it fills the list of names which
 * that index points into.
 */
#include "MarketingSDK/Core/ABTest/ABTestSettings.h"

#include <algorithm>

#include "MarketingSDK/Core/ABTest/ABTestController.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"

namespace marketing {

namespace {

constexpr std::string_view kCountryCodes =
    "AF AX AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BQ BA BW BV BR IO BN BG BF "
    "BI CV KH CM CA KY CF TD CL CN CX CC CO KM CG CD CK CR CI HR CU CW CY CZ DK DJ DM DO EC EG SV GQ ER EE ET FK "
    "FO FJ FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM "
    "IL IT JM JP JE JO KZ KE KI KP KR KW KG LA LV LB LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX "
    "FM MD MC MN ME MS MA MZ MM NA NR NP NL NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA "
    "RE RO RU RW BL SH KN LC MF PM VC WS SM ST SA SN RS SC SL SG SX SK SI SB SO ZA GS SS ES LK SD SR SJ SZ SE CH "
    "SY TW TJ TZ TH TL TG TK TO TT TN TR TM TC TV UG UA AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM ZW";
// Each code takes two letters and a space, except that the last has no space: 249 * 3 - 1 = 746. A
// space forgotten at the end of a row would join two codes and stop the build here.
static_assert(kCountryCodes.size() == 249 * 3 - 1);

}  // namespace

void ABTestSettings::ABCohort::Describe(engine::Fields<ABCohort>& f) {
    f("cohortName", &ABCohort::cohortName);
    f("isActiveOnIOS", &ABCohort::isActiveOnIOS);
    f("isActiveOnAndroid", &ABCohort::isActiveOnAndroid);
}

void ABTestSettings::PlatformSettings::Describe(engine::Fields<PlatformSettings>& f) {
    f("userPercentForTest", &PlatformSettings::userPercentForTest);
    f("activeCountryCodes", &PlatformSettings::activeCountryCodes);
}

void ABTestSettings::PlatformSettings::OnLoaded(const engine::Source& source) {
    const std::vector<std::string> known = engine::Split(kCountryCodes, ' ');
    for (const std::string& code : activeCountryCodes) {
        // The match is exact, so "us" and "USA" are both reported.
        if (std::ranges::count(known, code) == 0) source.Expected("a country code such as US, not " + code);
    }
}

void ABTestSettings::Describe(engine::Fields<ABTestSettings>& f) {
    f("testName", &ABTestSettings::testName);
    f("abCohorts", &ABTestSettings::abCohorts);
    f("iosSettings", &ABTestSettings::iosSettings);
    f("androidSettings", &ABTestSettings::androidSettings);
    f("selectedDebugCohortIndex", &ABTestSettings::selectedDebugCohortIndex);
}

void ABTestSettings::CreateABCohorts(const ABTestEnum& cohorts) {
    // The old list is moved aside and serves only for lookup. If it holds Control and Blue while
    // the enumeration has Control and Red, Control keeps its switches, Red starts with both off
    // and Blue is dropped.
    const std::vector<ABCohort> listed = std::exchange(abCohorts, {});
    // This entry takes index 0, so the first cohort has index 1 and an index of 0 forces nothing.
    cohortNamesForDebug = {"No Debug"};
    for (const engine::EnumMember& member : cohorts.members) {
        const std::string name(member.name);
        const auto old = std::ranges::find(listed, name, &ABCohort::cohortName);
        abCohorts.push_back(old == listed.end() ? ABCohort{name} : *old);
        abCohorts.back().isRequired = name == cohorts.DefaultValue;
        cohortNamesForDebug.push_back(name);
    }
}

bool ABTestSettings::IsActiveDebug() const {
    // With three cohorts the list has four entries, and 1 to 3 pass. Test this before
    // SelectedDebugCohort, whose at() throws on an index out of range.
    return selectedDebugCohortIndex > 0 && selectedDebugCohortIndex < std::ssize(cohortNamesForDebug);
}

}  // namespace marketing
