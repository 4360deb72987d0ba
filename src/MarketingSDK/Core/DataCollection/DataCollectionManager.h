/*
 * Declares the manager that settles consent and answers whether data may be shared. Initialize
 * begins the check, the private handlers carry it on as platform results and panel answers arrive,
 * and the public events report each outcome. The status getters read saved values, so they can be
 * called before the check has finished.
 */
#pragma once

#include <memory>

#include "MarketingSDK/Core/DataCollection/Consent.h"
#include "MarketingSDK/Core/ManagerBase.h"

namespace marketing {

// Declarations are enough here because the destructor is defined in the source file.
class AppGroupManager;
class ATTPlatformBase;
class GDPRPlatformBase;
class PrivacyPolicyPanel;

/// Decides whether the player's data may be shared, asking the player where that is required.
class DataCollectionManager : public ManagerBase {
public:
    static constexpr const char* DummyGDPRPlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.DataCollection.DummyGDPRPlatform";
    static constexpr const char* DummyATTPlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.DataCollection.DummyATTPlatform";

    engine::Event<GDPRConsentRequirmentReason> OnGDPRConsentPanelShown;
    engine::Event<bool> OnConsentPanelClosed;  // accepted
    // Written with its namespace because the method of the same name hides the type inside this
    // class.
    engine::Event<marketing::ConsentStatus> OnConsentStatusChanged;
    engine::Event<ATTStatus> OnATTDialogResult;
    // May be raised more than once, so listeners must cope with repeats.
    engine::Event<> OnConsentCheckFinished;

    DataCollectionManager(engine::Object& monoHandler, marketing::Settings& settings, AppGroupManager& appGroup);
    ~DataCollectionManager() override;

    marketing::ConsentStatus ConsentStatus() const;
    marketing::GDPRComplianceResult GDPRComplianceResult() const;
    bool GDPRApplies() const;
    bool IsDataSharable() const;
    bool IsConsentCheckFinished() const { return _isConsentCheckFinished; }
    ATTStatus ATTConsentStatus() const;
    // True only while the question is still open; NotAvailable, the platform's default, gives
    // false.
    bool ATTConsentRequired() const { return ATTConsentStatus() == ATTStatus::NotDetermined; }

    /// These two do nothing while the settings have no address.
    void OpenTermsOfUsePage() const;
    void OpenPrivacyPolicyPage() const;

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;

private:
    void StartConsentCheck();
    engine::Routine GDPRConsentFlowRoutine();
    void GdprPlatform_OnGdprComplianceResult(marketing::GDPRComplianceResult result, Text countryCode);
    void OpenPanel(ConsentRequirement form);
    void PrivacyPolicyPanel_OnPanelClosed(bool accepted);
    void SetConsentStatus(marketing::ConsentStatus status);
    void FinishConsentCheck();
    int Read(Text key) const;
    void Store(Text key, int value);

    // Declared before the platforms, so it is bound by the time they are created.
    AppGroupManager& _appGroup;
    std::unique_ptr<GDPRPlatformBase> gdprPlatform;
    std::unique_ptr<ATTPlatformBase> attPlatform;
    // Set while a panel is open, which keeps a second from opening.
    engine::Ref<PrivacyPolicyPanel> privacyPolicyPanelInstance;
    // Ends the wait in GDPRConsentFlowRoutine; it is not cleared afterwards.
    bool complianceResultReady = false;
    bool _isConsentCheckFinished = false;
};

}  // namespace marketing
