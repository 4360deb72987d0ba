/*
 * Offers a key and text store through a manager that hands each call unchanged to one platform
 * object. The constructor makes that platform and the manager owns it. Initialize passes on the
 * consent flag and ignores the session details.
 */
#pragma once

#include <optional>

#include "MarketingSDK/Core/ManagerBase.h"
#include "MarketingSDK/Core/PlatformBase.h"

namespace marketing {

// All five store calls are pure virtual, so each platform has to answer them itself, the dummy
// included.
class AppGroupPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<AppGroupPlatformBase>;
    using PlatformBase::PlatformBase;

    virtual std::vector<std::string> GetKeys() const = 0;
    virtual bool SetValue(Text key, Text value) = 0;
    // The optional lets a missing key be told from a key whose text is empty.
    virtual std::optional<std::string> GetValue(Text key) const = 0;
    virtual void Remove(Text key) = 0;
    virtual void RemoveAll() = 0;
};

/// A small store of texts that the studio's apps on one device share.
class AppGroupManager : public ManagerBase {
public:
    static constexpr const char* DummyPlatformTypeName = "Tervalon.MarketingSDK.Dummy.AppGroup.DummyAppGroupPlatform";

    AppGroupManager(engine::Object& monoHandler, marketing::Settings& settings);

    std::vector<std::string> GetKeys() const { return _platform->GetKeys(); }
    // The platform's answer is returned as it is, so a caller that depends on the value being
    // stored should look at it.
    bool SetValue(Text key, Text value) { return _platform->SetValue(key, value); }
    std::optional<std::string> GetValue(Text key) const { return _platform->GetValue(key); }
    void Remove(Text key) { _platform->Remove(key); }
    void RemoveAll() { _platform->RemoveAll(); }

    void Initialize(bool dataSharable, bool, UtcTime) override { _platform->Initialize(dataSharable); }

private:
    std::unique_ptr<AppGroupPlatformBase> _platform;
};

}  // namespace marketing
