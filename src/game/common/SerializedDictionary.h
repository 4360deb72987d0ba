#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Fields.h"

namespace game {

/// A map field. In assets it is a plain object, or two parallel lists: `{ "keyData": [...], "valueData": [...] }`.
template <class K, class V>
class SerializedDictionary : public std::map<K, V> {
public:
    struct Lists {
        std::vector<K> keyData;
        std::vector<V> valueData;

        static void Describe(engine::Fields<Lists>& f) {
            f("keyData", &Lists::keyData)("valueData", &Lists::valueData);
        }
    };

    using std::map<K, V>::map;

    /// Null for a missing key.
    const V* TryGetValue(const K& key) const {
        const auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }

    Lists ToLists() const {
        Lists lists;
        for (const auto& [key, value] : *this) {
            lists.keyData.push_back(key);
            lists.valueData.push_back(value);
        }
        return lists;
    }

    /// Entries beyond the shorter list are dropped, and a later duplicate key wins.
    void FromLists(const Lists& lists) {
        this->clear();
        const std::size_t count = std::min(lists.keyData.size(), lists.valueData.size());
        for (std::size_t i = 0; i < count; ++i) this->insert_or_assign(lists.keyData[i], lists.valueData[i]);
    }

    void LoadFrom(const engine::Source& source) {
        if (source.IsString()) {
            engine::Assets().Include(source, [this](const engine::Source& asset) { LoadFrom(asset); });
        } else if (source.IsObject() && source.Find("keyData")) {
            Lists lists;
            engine::Load(lists, source);
            FromLists(lists);
        } else {
            engine::LoadDescribed(engine::TypeOf<SerializedDictionary>(), this, source);
        }
    }
};

}  // namespace game
