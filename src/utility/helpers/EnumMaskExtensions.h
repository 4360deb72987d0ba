#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Enum.h"

/// For enumerations of bit flags.
namespace utility::EnumMaskExtensions {

template <class E>
bool IsIn(E values, E val) {
    return (static_cast<int>(values) & static_cast<int>(val)) == static_cast<int>(val);
}

/// The members that share a bit with the value.
template <class E>
std::vector<std::string_view> ToNames(E val) {
    std::vector<std::string_view> names;
    for (const engine::EnumMember& member : engine::EnumMembers<E>()) {
        if ((member.value & static_cast<int>(val)) > 0) names.push_back(member.name);
    }
    return names;
}

template <class E>
std::string ToNamesStr(E val) {
    return fmt::format("{}", fmt::join(ToNames(val), ","));
}

}  // namespace utility::EnumMaskExtensions
