#pragma once

#include <map>
#include <optional>

#include "MarketingSDK/Core/Analytics/Parameters.h"
#include "MarketingSDK/Core/CallRecorder.h"
#include "MarketingSDK/Core/ModuleBase.h"

namespace marketing {

/// Our side of the social network's app events.
class FacebookService {
public:
    virtual ~FacebookService() = default;

    virtual bool IsInitialized() = 0;
    /// The completion comes once the client has tried to start; IsInitialized then says whether it did.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(Text name, std::optional<float> valueToSum,
                             const std::map<std::string, ParameterValue>& parameters) = 0;
};

class LocalFacebookService : public FacebookService, public CallRecorder {
public:
    bool initialized = false;  // what the client answers
    std::vector<std::function<void()>> pendingInits;

    bool IsInitialized() override { return initialized; }
    void Init(std::function<void()> onInitComplete) override {
        Record(__func__);
        pendingInits.push_back(std::move(onInitComplete));
    }
    /// Answers the open starts, as the client does once it has started or failed.
    void FinishInit(bool success) {
        initialized = success;
        for (const auto& done : std::exchange(pendingInits, {})) done();
    }
    void SetAutoLogAppEventsEnabled(bool enabled) override { Record(__func__, enabled); }
    void SetAdvertiserIDCollectionEnabled(bool enabled) override { Record(__func__, enabled); }
    void ActivateApp() override { Record(__func__); }
    void LogAppEvent(Text name, std::optional<float> valueToSum,
                     const std::map<std::string, ParameterValue>& parameters) override {
        Parameters listed;
        for (const auto& [key, value] : parameters) listed.push_back({key, value});
        Record(__func__, name, valueToSum ? fmt::to_string(*valueToSum) : "none", Spell(listed));
    }
};

}  // namespace marketing
