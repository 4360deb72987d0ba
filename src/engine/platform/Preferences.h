#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The key-value store in "preferences.json". Reading a key as another kind gives the default. Changes reach the disk
/// within a second, on a thread of their own, and never half of one frame's. Main thread only.
class Preferences {
public:
    Preferences();
    /// Waits for the last write.
    ~Preferences();

    /// Reads the folder's file. A damaged one is set aside, and the last good copy is used.
    void Open(const std::filesystem::path& folder);

    bool Has(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// Has the changes written at the end of this frame, without waiting for the disk.
    void Save() { urgent_ = true; }
    /// Called by the app between frames: hands the changes to the writer.
    void Commit();

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    class Writer;

    void Set(std::string_view key, Value value);

    Values values_;
    std::vector<const Values::value_type*> set_;  // the entries set since the last commit
    bool changed_ = false;
    bool reshaped_ = false;  // keys were deleted since the last commit
    bool urgent_ = false;
    std::unique_ptr<Writer> writer_;
};

Preferences& Prefs();

}  // namespace engine
