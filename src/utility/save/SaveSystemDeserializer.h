#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/Fields.h"

/// Reads save texts tolerantly: unknown members, nulls and members of the wrong kind leave the fields as they are.
namespace utility::SaveSystemDeserializer {

/// The text cannot be read. Fields set before the failure keep their new values.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// These return false when the text or node reads as nothing.
bool Deserialize(std::string_view jsonString, const engine::Type& targetType, void* value);
bool DeserializeNode(const engine::Json& node, const engine::Type& targetType, void* value);
/// Fills a record's fields from the members of those names, in text order.
void DeserializeObject(const engine::Type& type, void* obj, const engine::Json& node);
void DeserializeClassMember(const engine::Type& type, void* filledObject, std::string_view name,
                            const engine::Json& node);

template <class T>
bool Deserialize(std::string_view jsonString, T& value) {
    return Deserialize(jsonString, engine::TypeOf<T>(), &value);
}

}  // namespace utility::SaveSystemDeserializer
