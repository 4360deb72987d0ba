#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Services.h"

/// Writes save texts: compact JSON with members in the order described, and absent values left out.
namespace utility::SaveSystemSerializer {

/// Empty for a value that is left out: an empty optional, a number that is not finite, a reference or an asset.
std::string SerializeObject(const engine::Type& type, const void* value);

template <class T>
std::string Serialize(const T& targetObj) {
    return SerializeObject(engine::TypeOf<T>(), &targetObj);
}

/// The text of a save class.
template <class T>
std::string SerializeType() {
    return Serialize(engine::Shared<T>());
}

}  // namespace utility::SaveSystemSerializer
