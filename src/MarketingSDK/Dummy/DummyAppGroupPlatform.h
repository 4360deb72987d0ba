#pragma once

#include "MarketingSDK/Core/AppGroup/AppGroupManager.h"

namespace marketing {

/// Keeps the values in this app's own preferences, with a list of their keys.
class DummyAppGroupPlatform : public AppGroupPlatformBase {
public:
    using AppGroupPlatformBase::AppGroupPlatformBase;

    /// The list begins with an empty key.
    std::vector<std::string> GetKeys() const override;
    bool HasKey(Text key) const;
    bool SetValue(Text key, Text value) override;
    std::optional<std::string> GetValue(Text key) const override;
    void Remove(Text key) override;
    void RemoveAll() override;
};

}  // namespace marketing
