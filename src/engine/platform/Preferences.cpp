/*
 * Keeps named values in memory and saves them as JSON from a background thread. Open loads the
 * file, or the last good copy if that fails, and starts the writer; Set and Delete then only
 * change memory and note what changed. Commit passes the changes to the writer's own copy under a
 * lock, so slow disk work stays off the caller's thread. The destructor commits once more, and the
 * writer saves what is pending before it ends.
 */
#include "engine/platform/Preferences.h"

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <span>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"
#include "engine/core/Source.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kPreferencesFile[] = "preferences.json";
constexpr char kLastGoodFile[] = "preferences.last-good.json";

// Gives nothing when the file is missing, unreadable or not a JSON object, but merely skips single
// entries it cannot use.
std::optional<Preferences::Values> ReadPreferences(const fs::path& path) {
    const auto json = ParseJson(ReadFile(path).value_or(""));
    if (!json || !json->is_object()) return std::nullopt;
    Preferences::Values values;
    for (const auto& [key, value] : json->items()) {
        // A value of any other kind counts as missing.
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            values[key] = ToInt(value.get<double>());
        } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
            // Tested as a float, since a number such as 1e300 is finite as a double but not as a
            // float.
            values[key] = value.get<float>();
        }
    }
    return values;
}

std::string PreferencesText(const Preferences::Values& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&, &key = key](const auto& v) { json[key] = v; }, value);
    // Broken UTF-8 is replaced, as dump would otherwise throw and nothing would be saved. Whole
    // floats keep their point, 2.0 against 2, so each value reads back as the kind it was.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void SetAside(const fs::path& damaged) {
    std::error_code error;
    fs::path aside = damaged.string() + ".damaged";
    // Earlier damaged files are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and
    // so on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", damaged.string(), number);
    fs::rename(damaged, aside, error);
    if (error) fs::copy_file(damaged, aside, error);  // a copy still keeps it from being overwritten
    if (error) return log::Error("{} is damaged and could not be kept: {}", damaged.string(), error.message());
    log::Warning("{} is damaged and is kept as {}", damaged.string(), aside.filename().string());
}

template <class T>
T StoredOr(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    // The kind must match exactly: a stored float 2.0 asked for as an int gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

/// Writes the newest state it was handed, at most a few times a second.
class Preferences::Writer {
public:
    explicit Writer(fs::path folder)
        : folder_(std::move(folder)), thread_([this](std::stop_token stop) { Work(stop); }) {}

    /// Brings the writer's copy up to date: with the entries set since the last call, or whole once the keys have
    /// changed otherwise. Only the first sight of a key allocates, so a frame that sets known keys does not.
    void Hand(const Values& values, std::span<const Values::value_type* const> set, bool whole, bool urgent) {
        const std::lock_guard lock(mutex_);
        // The first call copies everything, whatever `whole` says, because the writer's copy
        // starts out empty and the entries alone would lose the loaded values.
        if (whole || !copied_) {
            committed_ = values;
            copied_ = true;
        } else {
            for (const Values::value_type* entry : set) {
                if (const auto found = committed_.find(entry->first); found != committed_.end())
                    found->second = entry->second;
                else
                    committed_.emplace(entry->first, entry->second);
            }
        }
        pending_ = true;
        // Urgency adds up until the next write, so a later call that is not urgent cannot take it
        // back.
        urgent_ |= urgent;
        wake_.notify_one();
    }

private:
    void Work(std::stop_token stop) {
        using std::chrono_literals::operator""ms;
        std::unique_lock lock(mutex_);
        // Once a stop is requested this returns whether something is pending, so the last state is
        // still written and the loop then ends.
        while (wake_.wait(lock, stop, [&] { return pending_; })) {
            // Gathers further changes for up to 250 ms, which caps the rate at about four writes a
            // second. An urgent call or a stop ends the wait early.
            wake_.wait_for(lock, stop, 250ms, [&] { return urgent_; });
            const bool last = stop.stop_requested();
            // Copied under the lock so that Hand is not held up while the disk is busy.
            const Values values = committed_;
            pending_ = urgent_ = false;
            lock.unlock();
            const bool written = Write(values);
            lock.lock();
            // A disk that was full may have room later.
            if (!written && !last) pending_ = true;
        }
    }

    bool Write(const Values& values) {
        const std::string text = PreferencesText(values);
        std::error_code error;
        fs::create_directories(folder_, error);
        if (!error) error = ReplaceFile(folder_ / kPreferencesFile, text);
        // Written only after the main file has succeeded, so a failure there leaves the earlier
        // good copy untouched.
        if (!error) error = ReplaceFile(folder_ / kLastGoodFile, text);
        // Logged at the first failure only, or the retries would repeat it several times a second;
        // a success arms it again.
        if (error && !failing_) log::Error("Progress cannot be saved in {}: {}", folder_.string(), error.message());
        failing_ = static_cast<bool>(error);
        return !failing_;
    }

    const fs::path folder_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    Values committed_;  // as of the last frame's end
    bool copied_ = false;
    bool pending_ = false;
    bool urgent_ = false;
    bool failing_ = false;
    // Declared last: it starts when the other members are ready, and is joined before they are
    // destroyed.
    std::jthread thread_;
};

Preferences::Preferences() = default;

Preferences::~Preferences() { Commit(); }

Preferences& Prefs() { return Shared<Preferences>(); }

void Preferences::Open(const fs::path& folder) {
    const fs::path file = folder / kPreferencesFile;
    RemoveLeftoverTemporaries(file);
    RemoveLeftoverTemporaries(folder / kLastGoodFile);
    // Looked for before the read: a file that another game on this folder writes in between is whole.
    std::error_code ignored;
    const bool found = fs::exists(file, ignored);
    std::optional<Values> stored = ReadPreferences(file);
    if (!stored) {
        if (found) SetAside(file);
        stored = ReadPreferences(folder / kLastGoodFile);
        // Marks restored values as changed, so that the next Commit writes the main file anew.
        changed_ = stored.has_value();
    }
    values_ = stored.value_or(Values());
    writer_ = std::make_unique<Writer>(folder);
}

int Preferences::GetInt(std::string_view key, int fallback) const { return StoredOr(values_, key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return StoredOr(values_, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return StoredOr(values_, key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Setting an equal value costs no write. An int 1 and a float 1.0 are different kinds and so
    // not equal.
    if (found != values_.end() && found->second == value) return;
    if (found != values_.end()) {
        found->second = std::move(value);
        // Points into values_, whose entry holds the newest value by the time of Commit. A key set
        // twice is listed twice, which only copies it twice.
        set_.push_back(&*found);
    } else {
        set_.push_back(&*values_.emplace(std::string(key), std::move(value)).first);
    }
    changed_ = true;
}

void Preferences::Delete(std::string_view key) {
    if (values_.erase(std::string(key)) == 0) return;
    changed_ = reshaped_ = true;
    // The list may point at the erased entry, so it is emptied. Nothing is lost, as reshaped_
    // makes Commit hand over the whole map.
    set_.clear();
}

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = reshaped_ = true;
    set_.clear();
}

void Preferences::Commit() {
    // Before Open there is no writer, and the change marks are cleared all the same.
    if (writer_ && (changed_ || urgent_)) writer_->Hand(values_, set_, reshaped_, urgent_);
    changed_ = urgent_ = reshaped_ = false;
    set_.clear();
}

}  // namespace engine
