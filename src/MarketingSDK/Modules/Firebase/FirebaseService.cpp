/*
 * Plays the service locally: each asynchronous call is recorded and its completion parked, and
 * nothing ends until the owner answers. Dependency checks, ids and tokens have queues of their
 * own, which the owner empties itself; the other completions share tasks and are answered through
 * Complete. Remote values come from what the owner put into remoteValues, and after that from the
 * defaults last set.
 */
#include "MarketingSDK/Modules/Firebase/FirebaseService.h"

#include "engine/core/Strings.h"

namespace marketing {

// The names are those of the methods, since each stores its own __func__. Complete("FetchRemote")
// answers the fetch that has waited longest, because new tasks go to the back and the search
// starts at the front. Returns false when none is open.
bool LocalFirebaseService::Complete(std::string_view name, const FirebaseTask& task) {
    const auto found = std::ranges::find(tasks, name, [](const auto& open) { return std::string_view(open.first); });
    if (found == tasks.end()) return false;
    // Moved out and erased before the call, because the completion may add tasks, which would
    // invalidate found.
    const FirebaseCompletion completion = std::move(found->second);
    tasks.erase(found);
    completion(task);
    return true;
}

void LocalFirebaseService::CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> onComplete) {
    Record(__func__);
    dependencyChecks.push_back(std::move(onComplete));
}

void LocalFirebaseService::LogEvent(Text name, const std::vector<FirebaseParameter>& parameters) {
    std::vector<std::string> pairs;
    for (const FirebaseParameter& parameter : parameters) {
        pairs.push_back(std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The text shows the value's type: a string is quoted, a double ends in d and an
                // integer stands bare, so 3 under the name level gives level=3.
                if constexpr (std::is_same_v<T, std::string>) return fmt::format("{}='{}'", parameter.name, value);
                if constexpr (std::is_same_v<T, double>) {
                    return fmt::format("{}={}d", parameter.name, engine::FormatNumber(value));
                }
                if constexpr (std::is_same_v<T, std::int64_t>) return fmt::format("{}={}", parameter.name, value);
            },
            parameter.value));
    }
    Record(__func__, name, fmt::format("{{{}}}", fmt::join(pairs, ", ")));
}

void LocalFirebaseService::GetInstallationsId(std::function<void(const std::optional<std::string>&)> onComplete) {
    Record(__func__);
    installationsIds.push_back(std::move(onComplete));
}

void LocalFirebaseService::GetInstallationsToken(bool forceRefresh,
                                                 std::function<void(const std::optional<std::string>&)> onComplete) {
    Record(__func__, forceRefresh);
    installationsTokens.push_back(std::move(onComplete));
}

void LocalFirebaseService::SetRemoteDefaults(const std::map<std::string, std::string>& defaults,
                                             FirebaseCompletion onDone) {
    Record(__func__, defaults.size());
    // Replaces the earlier defaults as a whole and takes effect at once, before the task is
    // answered.
    _defaults = defaults;
    tasks.emplace_back(__func__, std::move(onDone));
}

std::string LocalFirebaseService::GetRemoteValue(Text key) {
    // A key that is in neither map gives an empty text.
    if (const auto fetched = remoteValues.find(key); fetched != remoteValues.end()) return fetched->second;
    const auto fallback = _defaults.find(key);
    return fallback == _defaults.end() ? "" : fallback->second;
}

void LocalFirebaseService::FetchRemote(std::chrono::seconds cacheExpiration, FirebaseCompletion onDone) {
    Record(__func__, cacheExpiration.count());
    tasks.emplace_back(__func__, std::move(onDone));
}

void LocalFirebaseService::ActivateRemote(FirebaseCompletion onDone) {
    Record(__func__);
    tasks.emplace_back(__func__, std::move(onDone));
}

void LocalFirebaseService::SubscribeTopic(Text topic, FirebaseCompletion onDone) {
    Record(__func__, topic);
    tasks.emplace_back(__func__, std::move(onDone));
}

void LocalFirebaseService::UnsubscribeTopic(Text topic, FirebaseCompletion onDone) {
    Record(__func__, topic);
    tasks.emplace_back(__func__, std::move(onDone));
}

}  // namespace marketing
