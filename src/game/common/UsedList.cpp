/*
 * Random draws that avoid earlier results. The constructor loads the used entries from the
 * preferences, Draw picks an index and passes the entry to Add, and Add saves at once. Each
 * instance works on its own copy, so of two with the same key the last to save wins.
 */
#include "game/common/UsedList.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Source.h"
#include "engine/platform/Preferences.h"

namespace game {

namespace {

template <class T>
bool IsUsedListEntry(const engine::Json& entry) {
    // The comparison rejects integers that do not fit an int, such as 3000000000, which would
    // change when narrowed.
    if constexpr (std::is_same_v<T, int>) return entry.is_number_integer() && entry == entry.get<int>();
    return entry.is_string();
}

}  // namespace

template <class T>
UsedList<T>::UsedList(std::string key) : _key(std::move(key)) {
    const engine::Json stored = engine::ParseJson(engine::Prefs().GetString(_key)).value_or(nullptr);
    if (stored.is_array() && std::all_of(stored.begin(), stored.end(), IsUsedListEntry<T>)) stored.get_to(_used);
}

template <class T>
int UsedList<T>::Draw(const std::vector<T>& entries, const Rules& rules) {
    const auto isAllowed = [&](const T& entry) { return entry != rules.excluded; };
    const auto isFresh = [&](const T& entry) { return isAllowed(entry) && std::ranges::count(_used, entry) == 0; };
    // Rolls until an entry is accepted. If none can be, the first roll stands, as the loop would
    // otherwise never end.
    const auto pickWhere = [&](auto accepts) {
        const bool anyAccepted = std::ranges::any_of(entries, accepts);
        while (true) {
            const int index = engine::Random().Int(0, static_cast<int>(entries.size()));
            if (!anyAccepted || accepts(entries.at(index))) return index;
        }
    };

    int index = engine::Random().Int(0, static_cast<int>(entries.size()));
    if (!isFresh(entries.at(index))) {
        // With entries a, b, c all used and b kept, the list restarts as just b, so a or c is
        // drawn next.
        if (_used.size() >= entries.size() || std::ranges::none_of(entries, isFresh)) _used = rules.kept;
        // With nothing fresh even now, repeats are allowed, and the excluded entry is taken only
        // if there is no other.
        index = std::ranges::any_of(entries, isFresh) ? pickWhere(isFresh) : pickWhere(isAllowed);
    }
    Add(entries[index]);
    return index;
}

template <class T>
void UsedList<T>::Add(T entry) {
    _used.push_back(std::move(entry));
    Save();
}

template <class T>
void UsedList<T>::Save() const {
    engine::Prefs().SetString(_key, engine::Json(_used).dump());
}

template class UsedList<int>;
template class UsedList<std::string>;

int DrawIndex(UsedList<int>& used, std::size_t count) {
    // Each entry equals its own index, so the stored values are the indices themselves.
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return used.Draw(indices);
}

}  // namespace game
