/*
 * Names the states that the consent code stores, compares and reports.
 */
#pragma once

namespace marketing {

enum class ConsentRequirement { None, GDPR, PrivacyPolicy };
// Saved as its integer value, so reordering would change the meaning of saved answers.
enum class ConsentStatus { None, Rejected, Accepted, NotRequired };
enum class GDPRComplianceResult { Unknown, Applies, DoesNotApply };
enum class ATTStatus { NotAvailable = -1, NotDetermined, Restricted, Denied, Authorized };
enum class GDPRConsentRequirmentReason { NetworkError, GeoDataJsonError, UserCountryObligation, UserInGameRequest };

}  // namespace marketing
