#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace marketing {

enum class LevelStatus { Fail, Success, Start, Skip };

/// A member of an enumeration is passed as its name.
using ParameterValue = std::variant<bool, int, std::int64_t, float, double, std::string>;

struct Parameter {
    std::string name;
    ParameterValue value;
};

using Parameters = std::vector<Parameter>;

/// Numbers with a point, and "True" or "False".
std::string ToText(const ParameterValue& value);

}  // namespace marketing
