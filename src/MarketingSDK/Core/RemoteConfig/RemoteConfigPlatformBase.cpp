/*
 * Gives concrete platforms their two shared steps: announcing the end of a fetch, and turning the
 * registered fields into a name-to-text map of defaults.
 */
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigPlatformBase.h"

#include "MarketingSDK/Core/SDKLog.h"

namespace marketing {

void RemoteConfigPlatformBase::RemoteFetched() {
    // Set before the event, since the manager's handler checks it.
    IsRemoteFetched = true;
    OnRemoteFetched(!IsLoadingCompleted, engine::Time().realNow - _appOpenTime);
}

std::map<std::string, std::string> RemoteConfigPlatformBase::GetDefaultValuesDictionary() const {
    std::map<std::string, std::string> defaults;
    // ToText reads the live value, so the map holds true defaults only while no fetched value has
    // been written.
    for (const RemoteField& field : PublicStaticFieldInfos) {
        const bool isNew = defaults.emplace(field.name, field.ToText()).second;
        if (!isNew) SDKLog::Error("Remote config has duplicate field named -> " + field.name);
    }
    return defaults;
}

}  // namespace marketing
