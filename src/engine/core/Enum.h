#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// An enumeration's declaration is its description: the names are read from the compiler. That finds the members of an
// `enum class` whose values lie in -1..63 or are a single bit up to 1 << 16.
namespace engine {

struct EnumMember {
    std::string_view name;
    int value = 0;
};

namespace detail {

inline constexpr int kEnumCandidates = 65 + 11;
constexpr int EnumCandidate(int i) { return i < 65 ? i - 1 : 1 << (i - 65 + 6); }

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ParseEnumMembers(std::string_view spelling);
std::string_view FindEnumName(std::span<const EnumMember> members, int value);
std::optional<int> FindEnumValue(std::span<const EnumMember> members, std::string_view name);

}  // namespace detail

/// In ascending value.
template <class E>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = []<int... I>(std::integer_sequence<int, I...>) {
        return detail::ParseEnumMembers(detail::SpellValues<static_cast<E>(detail::EnumCandidate(I))...>());
    }
    (std::make_integer_sequence<int, detail::kEnumCandidates>{});
    return members;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// Empty for a value that no member has.
template <class E>
std::string_view EnumName(E value) {
    return detail::FindEnumName(EnumMembers<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::FindEnumValue(EnumMembers<E>(), name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
