#pragma once

#include <map>

#include "MarketingSDK/Core/PlatformBase.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteField.h"

namespace marketing {

/// A remote-configuration service. It writes what it fetches into the fields, until loading is completed.
class RemoteConfigPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<RemoteConfigPlatformBase>;
    using PlatformBase::PlatformBase;

    const std::vector<RemoteField> PublicStaticFieldInfos = RemoteField::All();
    bool IsRemoteFetched = false;
    bool IsLoadingCompleted = false;
    engine::Event<bool, float> OnRemoteFetched;  // whether it came during loading; seconds since the app opened

    virtual void SetUserProperties(bool /*isFirstSession*/, std::int64_t /*firstSessionTime*/,
                                   Text /*lastExperimentID*/) {}

protected:
    /// The fetch is over, whether or not it brought values.
    void RemoteFetched();
    /// Of two fields with one name, the first gives the default.
    std::map<std::string, std::string> GetDefaultValuesDictionary() const;

private:
    const double _appOpenTime = engine::Time().realNow;
};

}  // namespace marketing
