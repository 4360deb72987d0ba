#include "analytics/events/EventBuilder.h"

#include <algorithm>

namespace pulsegram {

EventBuilder& EventBuilder::AddEventData(const IAnalyticData& data) {
    if (std::ranges::find(datas, &data) == datas.end()) datas.push_back(&data);
    return *this;
}

EventBuilder& EventBuilder::SetContainerData(const IAnalyticData& data) {
    containerData = &data;
    return *this;
}

void EventBuilder::Reset() {
    containerData = nullptr;
    datas.clear();
}

std::optional<Json> EventBuilder::ToJObject() const {
    if (datas.empty()) return std::nullopt;
    Json from = datas.front()->ToJObject();
    for (std::size_t i = 1; i < datas.size(); ++i) Merge(from, datas[i]->ToJObject());
    if (!containerData) throw FormatError("The event has no global data");
    Json to = containerData->ToJObject();
    for (const char* key : {"user_data_app_name", "user_data_version", "event_name", "event_schema_version"}) {
        MoveField(from, to, key);
    }
    to["event_data"] = std::move(from);
    return to;
}

std::string EventBuilder::ToString() const {
    const std::optional<Json> envelope = ToJObject();
    return envelope ? envelope->dump() : std::string();
}

void EventBuilder::MoveField(Json& from, Json& to, std::string_view key) {
    const auto found = from.find(key);
    if (found == from.end()) return;
    to[std::string(key)] = std::move(*found);
    from.erase(found);
}

void EventBuilder::Merge(Json& into, const Json& add) {
    if (add.is_null()) return;
    if (into.is_object() && add.is_object()) {
        for (const auto& [key, value] : add.items()) {
            const auto found = into.find(key);
            if (found == into.end()) {
                if (!value.is_null()) into[key] = value;
            } else {
                Merge(*found, value);
            }
        }
    } else if (into.is_array() && add.is_array()) {
        for (std::size_t i = 0; i < add.size(); ++i) {
            if (i < into.size()) {
                Merge(into[i], add[i]);
            } else if (!add[i].is_null()) {
                into.push_back(add[i]);
            }
        }
    } else {
        into = add;
    }
}

}  // namespace pulsegram
