/*
 * Works out whether data may be shared and keeps the answer between runs. Initialize starts both
 * platforms and then the check, which ends at once for a settled status, or else goes through the
 * GDPR flow or the privacy policy panel. The platform's result and the player's answer are stored
 * in both the app group and the preferences, and the getters read them back from there instead of
 * from members. The outcome leaves through OnConsentCheckFinished, which can be raised again when
 * a later result or answer changes matters.
 */
#include "MarketingSDK/Core/DataCollection/DataCollectionManager.h"

#include "MarketingSDK/Core/Analytics/Parameters.h"
#include "MarketingSDK/Core/AppGroup/AppGroupManager.h"
#include "MarketingSDK/Core/DataCollection/ConsentPlatforms.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/UI/PrivacyPolicyPanel.h"
#include "MarketingSDK/Core/UI/Screens.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace marketing {

namespace {

using Compliance = GDPRComplianceResult;
using Consent = ConsentStatus;

// Changing either key would orphan the answers already saved under it.
constexpr const char* ConsentStatusPrefsKey = "GDPRConsentStatus";
constexpr const char* GDPRComplianceResultPrefsKey = "GDPRComplianceResult";

void OpenPage(Text url) {
    if (!url.empty()) engine::Device().openUrl(url);
}

}  // namespace

// The delay of -1 makes the root wait one frame before Initialize. The saved status logged at the
// end is read through _appGroup, so that manager has to exist before this one.
DataCollectionManager::DataCollectionManager(engine::Object& monoHandler, marketing::Settings& settings,
                                             AppGroupManager& appGroup)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::SDKInitialize, -1),
      _appGroup(appGroup),
      gdprPlatform(CreatePlatform<GDPRPlatformBase>(*this, settings.GDPRPlatformTypeName, DummyGDPRPlatformTypeName)),
      attPlatform(CreatePlatform<ATTPlatformBase>(*this, settings.ATTPlatformTypeName, DummyATTPlatformTypeName)) {
    gdprPlatform->OnGDPRComplianceResult.Subscribe(this, &DataCollectionManager::GdprPlatform_OnGdprComplianceResult);
    SDKLog::Info(fmt::format("GDPRManager, created with saved GDPR consent status {}.", NameOf(ConsentStatus())));
}

// Defined here because the header only declares the platform types, and unique_ptr needs them
// complete to delete them.
DataCollectionManager::~DataCollectionManager() = default;

Consent DataCollectionManager::ConsentStatus() const {
    // With no requirement the stored value is ignored and the player counts as having accepted, so
    // no panel opens from the consent check.
    if (Settings.ConsentRequirement == ConsentRequirement::None) return Consent::Accepted;
    return static_cast<Consent>(Read(ConsentStatusPrefsKey));
}

Compliance DataCollectionManager::GDPRComplianceResult() const {
    // Without a requirement the result stays Unknown whatever is stored, so GDPRApplies is false.
    if (Settings.ConsentRequirement == ConsentRequirement::None) return Compliance::Unknown;
    return static_cast<Compliance>(Read(GDPRComplianceResultPrefsKey));
}

bool DataCollectionManager::GDPRApplies() const { return GDPRComplianceResult() == Compliance::Applies; }
// Data is withheld for one combination alone: the rules apply and the player refused. Rejected
// with Unknown is still sharable, and so is Applies with no answer yet.
bool DataCollectionManager::IsDataSharable() const { return !(GDPRApplies() && ConsentStatus() == Consent::Rejected); }
ATTStatus DataCollectionManager::ATTConsentStatus() const { return attPlatform->GetATTStatus(); }

void DataCollectionManager::OpenTermsOfUsePage() const { OpenPage(Settings.SDKConfigs.TermsOfUseURL); }
void DataCollectionManager::OpenPrivacyPolicyPage() const { OpenPage(Settings.SDKConfigs.PrivacyPolicyURL); }

void DataCollectionManager::Initialize(bool dataSharable, bool, UtcTime) {
    // The platforms start first because the consent check may call Fetch on the GDPR platform
    // straight away.
    gdprPlatform->Initialize(dataSharable);
    attPlatform->Initialize(dataSharable);
    StartConsentCheck();
}

void DataCollectionManager::StartConsentCheck() {
    SDKLog::Info("GDPRManager, starting consent check");
    if (ConsentStatus() != Consent::None) {
        // The check does not wait for this fetch. If the late result changes whether data is
        // sharable, the result handler finishes the check a second time.
        if (GDPRComplianceResult() == Compliance::Unknown) gdprPlatform->Fetch();
        FinishConsentCheck();
    } else if (Settings.ConsentRequirement == ConsentRequirement::GDPR) {
        MonoHandler.Run(GDPRConsentFlowRoutine());
    } else {
        OpenPanel(ConsentRequirement::PrivacyPolicy);
        SDKLog::Info("Privacy Policy panel created by request to ask user for consent.", "PrivacyPolicyResultRequired");
        // The panel is shown without waiting for the country, so the player may answer before or
        // after the result arrives.
        gdprPlatform->Fetch();
    }
}

engine::Routine DataCollectionManager::GDPRConsentFlowRoutine() {
    SDKLog::Info("GDPRManager, waiting for consent", "GDPRConsentFlowRoutine");
    // A result raised inside Fetch has already set complianceResultReady, and the loop below is
    // then skipped. Otherwise the check stays open until the platform raises one.
    gdprPlatform->Fetch();
    while (!complianceResultReady) co_await engine::NextFrame();

    if (GDPRApplies()) {
        OpenPanel(ConsentRequirement::GDPR);
        SDKLog::Info("GDPR panel created by request to ask user for consent.", "GDPRConsentResultRequired");
    } else {
        // An unknown country stores no decision, so that the next start asks again.
        SetConsentStatus(GDPRComplianceResult() == Compliance::DoesNotApply ? Consent::NotRequired : Consent::None);
        FinishConsentCheck();
    }
}

void DataCollectionManager::GdprPlatform_OnGdprComplianceResult(Compliance result, Text) {
    // Keeps the part after the last dot, such as DummyGDPRPlatform. Without a dot, rfind gives
    // npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string& type = gdprPlatform->TypeName;
    SDKLog::Info(
        fmt::format("{}, GDPR compliance result received {}", type.substr(type.rfind('.') + 1), NameOf(result)));
    complianceResultReady = true;
    // Has to be read before Store, since IsDataSharable looks at the stored result. For a player
    // who refused under Unknown it is true here and false once Applies is stored.
    const bool wasSharable = IsDataSharable();
    Store(GDPRComplianceResultPrefsKey, static_cast<int>(result));
    // A refusal made before the country was known takes effect now.
    if (_isConsentCheckFinished && IsDataSharable() != wasSharable) FinishConsentCheck();
}

void DataCollectionManager::OpenPanel(ConsentRequirement form) {
    // One panel at a time: a request made while one is open is dropped, even for the other form.
    if (privacyPolicyPanelInstance) return;
    privacyPolicyPanelInstance = CreateScreen<PrivacyPolicyPanel>(Settings.PrivacyPolicyPanelPrefab);
    PrivacyPolicyPanel& panel = *privacyPolicyPanelInstance;
    panel.Show(form);
    panel.OnPanelClosed.Subscribe(this, &DataCollectionManager::PrivacyPolicyPanel_OnPanelClosed);
    panel.OnTermsOfUseRequested.Subscribe(this, [this] { OpenTermsOfUsePage(); });
    panel.OnPrivacyPolicyRequested.Subscribe(this, [this] { OpenPrivacyPolicyPage(); });
}

void DataCollectionManager::PrivacyPolicyPanel_OnPanelClosed(bool accepted) {
    SDKLog::Info("GDPR panel closed with result " + ToText(accepted));
    // Cleared before the event, so that a listener can already open a new panel. The new status is
    // not stored yet at that point, and ConsentStatus still gives the old one.
    privacyPolicyPanelInstance = nullptr;
    OnConsentPanelClosed(accepted);
    const Consent status = accepted ? Consent::Accepted : Consent::Rejected;
    // Repeating the saved answer changes nothing and raises no further events. A first answer
    // always gets past this, because the saved status is then None.
    if (status == ConsentStatus()) return;
    SetConsentStatus(status);
    FinishConsentCheck();
}

void DataCollectionManager::SetConsentStatus(Consent status) {
    // Stored before the event, so that listeners who call ConsentStatus see the new value.
    Store(ConsentStatusPrefsKey, static_cast<int>(status));
    OnConsentStatusChanged(status);
}

void DataCollectionManager::FinishConsentCheck() {
    // Set before the event, so that listeners already find the check finished.
    _isConsentCheckFinished = true;
    OnConsentCheckFinished();
}

int DataCollectionManager::Read(Text key) const {
    // The app group's value wins over the local preference, which answers when the shared one does
    // not parse as an integer.
    const auto shared = engine::ParseInteger(_appGroup.GetValue(key).value_or(""));
    return shared ? static_cast<int>(*shared) : engine::Prefs().GetInt(key);
}

void DataCollectionManager::Store(Text key, int value) {
    // Both copies are written together, so that the fallback in Read agrees with the shared value.
    _appGroup.SetValue(key, std::to_string(value));
    engine::Prefs().SetInt(key, value);
}

}  // namespace marketing
