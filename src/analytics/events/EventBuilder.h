#pragma once

#include <vector>

#include "analytics/events/AnalyticData.h"

namespace pulsegram {

/// Makes one event's envelope: the container's keys outside, the record and its user blocks under "event_data".
class EventBuilder {
public:
    const IAnalyticData* containerData = nullptr;
    std::vector<const IAnalyticData*> datas;  // the record first

    /// Adds nothing that is already there.
    EventBuilder& AddEventData(const IAnalyticData& data);
    EventBuilder& SetContainerData(const IAnalyticData& data);
    void Reset();

    /// None while there are no datas. Throws FormatError for a broken rule or a missing container.
    std::optional<Json> ToJObject() const;
    std::string ToString() const;

    /// Moves one key to the end of `to`.
    static void MoveField(Json& from, Json& to, std::string_view key);
    /// Objects merge key by key, arrays element by element; a null in `add` changes nothing.
    static void Merge(Json& into, const Json& add);
};

}  // namespace pulsegram
