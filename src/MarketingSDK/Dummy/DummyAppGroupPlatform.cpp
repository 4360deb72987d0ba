/*
 * Stores each value in the preferences under its own key, and a comma-separated list of those keys
 * under one more entry. The list decides what exists: GetValue finds nothing for a key outside it,
 * even if the preferences hold one, and RemoveAll deletes what it names.
 */
#include "MarketingSDK/Dummy/DummyAppGroupPlatform.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace marketing {

namespace {

constexpr const char* kKeyHolder = "DummyAppGroupPlatformKeyHolder";

}  // namespace

std::vector<std::string> DummyAppGroupPlatform::GetKeys() const {
    return engine::Split(engine::Prefs().GetString(kKeyHolder), ',');
}

bool DummyAppGroupPlatform::HasKey(Text key) const { return std::ranges::count(GetKeys(), key) > 0; }

bool DummyAppGroupPlatform::SetValue(Text key, Text value) {
    engine::Prefs().SetString(key, value);
    // With no list yet, the key "score" makes it ",score". A key already listed is not added
    // again, so Remove has one entry to erase.
    if (!HasKey(key)) engine::Prefs().SetString(kKeyHolder, engine::Prefs().GetString(kKeyHolder) + "," + key);
    return true;
}

std::optional<std::string> DummyAppGroupPlatform::GetValue(Text key) const {
    return HasKey(key) ? std::optional(engine::Prefs().GetString(key)) : std::nullopt;
}

void DummyAppGroupPlatform::Remove(Text key) {
    std::vector<std::string> keys = GetKeys();
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    engine::Prefs().Delete(key);
    keys.erase(found);
    engine::Prefs().SetString(kKeyHolder, fmt::to_string(fmt::join(keys, ",")));
}

void DummyAppGroupPlatform::RemoveAll() {
    for (const std::string& key : GetKeys()) engine::Prefs().Delete(key);
    engine::Prefs().Delete(kKeyHolder);
}

}  // namespace marketing
