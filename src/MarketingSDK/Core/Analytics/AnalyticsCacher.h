#pragma once

#include <functional>
#include <vector>

namespace marketing {

class AnalyticsPlatformBase;

/// Keeps the calls for a platform that is not ready yet.
class AnalyticsCacher {
public:
    static constexpr std::size_t MaxRecordCount = 8192;

    void AddMethodToCache(const char* methodName, std::function<void(AnalyticsPlatformBase&)> call);
    /// Replays them in order, and forgets them. One that throws does not stop the others.
    void ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform);

private:
    struct CacheData {
        const char* methodName;
        std::function<void(AnalyticsPlatformBase&)> call;
    };

    std::vector<CacheData> _cacheDataList;
};

}  // namespace marketing
