/*
 * Splits the attribution service into what it is told, through the virtual methods of
 * AppsFlyerService, and what it answers, through a component in the scene. That component turns
 * each callback into an event others can subscribe to. GetConversionData asks for such an answer
 * by naming the object that is to receive it. The local version records what it is told and raises
 * no callbacks itself.
 */
#pragma once

#include <map>
#include <vector>

#include "MarketingSDK/Core/CallRecorder.h"
#include "MarketingSDK/Core/ModuleBase.h"
#include "engine/scene/Component.h"

namespace marketing {

/// Takes the attribution service's conversion callbacks, which it calls by name on the object of this name.
class AppsflyerConversionEventHandler : public engine::Component {
public:
    // The node must be created with exactly this name, and GetConversionData must be given the
    // same one, or the answers find no receiver.
    static constexpr const char* ObjectName = "AppsflyerConversionEventHandler";

    engine::Event<Text> OnConversionDataSuccess, OnConversionDataFail, OnAppOpenAttribution,
        OnAppOpenAttributionFailure;

    // The service calls these methods by name, so renaming one cuts off its callback. Each differs
    // from the event it raises only in its small first letter.
    void onConversionDataSuccess(Text data) { OnConversionDataSuccess(data); }
    void onConversionDataFail(Text error) { OnConversionDataFail(error); }
    void onAppOpenAttribution(Text data) { OnAppOpenAttribution(data); }
    void onAppOpenAttributionFailure(Text error) { OnAppOpenAttributionFailure(error); }
};

/// Our side of the install-attribution service and its ad-revenue module.
class AppsFlyerService {
public:
    // Counted from 1, so IronSource is 2 and ApplovinMax is 3.
    enum class MediationNetwork { GoogleAdMob = 1, IronSource, ApplovinMax };
    using Values = std::vector<std::pair<std::string, std::string>>;  // in the order given

    virtual ~AppsFlyerService() = default;

    virtual void InitSDK(Text devKey, Text appId, AppsflyerConversionEventHandler& handler) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueIsDebug(bool debug) = 0;
    virtual void StartSDK() = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
    virtual void SetCustomerUserId(Text userId) = 0;
    virtual std::string GetAppsFlyerId() = 0;
    virtual void GetConversionData(Text handlerObjectName) = 0;
    // Each value is a text, so the caller formats its numbers first.
    virtual void SendEvent(Text name, const Values& values) = 0;
    // Here the revenue goes as a number and the mediation as one of the known networks; only the
    // additional values are texts.
    virtual void LogAdRevenue(Text networkName, MediationNetwork mediation, double revenue, Text currency,
                              const Values& additional) = 0;
    /// The service's own reading of a conversion text; empty when it cannot read it.
    virtual std::map<std::string, std::string> ParseConversionData(Text data) = 0;
};

class LocalAppsFlyerService : public AppsFlyerService, public CallRecorder {
public:
    std::string appsFlyerId = "1700000000000-0000000";

    void InitSDK(Text devKey, Text appId, AppsflyerConversionEventHandler&) override {
        // The key is recorded just as present or absent. The handler is neither recorded nor kept.
        Record(__func__, devKey.empty() ? "" : "(key)", appId);
    }
    void SetIsDebug(bool debug) override { Record(__func__, debug); }
    void StartAdRevenue() override { Record(__func__); }
    void SetAdRevenueIsDebug(bool debug) override { Record(__func__, debug); }
    void StartSDK() override { Record(__func__); }
    void AnonymizeUser(bool anonymize) override { Record(__func__, anonymize); }
    void SetCustomerUserId(Text userId) override { Record(__func__, userId); }
    // A plain answer, which leaves no record.
    std::string GetAppsFlyerId() override { return appsFlyerId; }
    void GetConversionData(Text handlerObjectName) override { Record(__func__, handlerObjectName); }
    void SendEvent(Text name, const Values& values) override { Record(__func__, name, Spell(values)); }
    void LogAdRevenue(Text networkName, MediationNetwork mediation, double revenue, Text currency,
                      const Values& additional) override {
        Record(__func__, networkName, NameOf(mediation), revenue, currency, Spell(additional));
    }
    // Defined next to AppsflyerAppTrackingPlatform, as Spell is.
    std::map<std::string, std::string> ParseConversionData(Text data) override;

private:
    static std::string Spell(const Values& values);
};

}  // namespace marketing
