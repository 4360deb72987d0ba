/*
 * Holds calls as closures until their platform can take them, then runs them in the order they
 * came.
 */
#include "MarketingSDK/Core/Analytics/AnalyticsCacher.h"

#include "MarketingSDK/Core/Analytics/AnalyticsPlatformBase.h"
#include "MarketingSDK/Core/SDKLog.h"

namespace marketing {

void AnalyticsCacher::AddMethodToCache(const char* methodName, std::function<void(AnalyticsPlatformBase&)> call) {
    // When the list is full the newest call is dropped and the older ones stay.
    if (_cacheDataList.size() == MaxRecordCount) {
        return SDKLog::Info(fmt::format("Max record count reached at {}, discarding analytic event for method : {}",
                                        MaxRecordCount, methodName));
    }
    _cacheDataList.push_back({methodName, std::move(call)});
}

void AnalyticsCacher::ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform) {
    SDKLog::Info(fmt::format("Applying cached data to analytics platform : {} with {} records.", platform.PlatformID,
                             _cacheDataList.size()));
    // The exchange empties the member before the first call runs, so a call that is added during
    // the replay lands in the new list and cannot disturb this loop.
    for (const CacheData& record : std::exchange(_cacheDataList, {})) {
        try {
            record.call(platform);
        } catch (const std::exception& error) {
            SDKLog::Error(fmt::format("platform:{} -> method:{} failed: {}", platform.PlatformID, record.methodName,
                                      error.what()));
        }
    }
}

}  // namespace marketing
