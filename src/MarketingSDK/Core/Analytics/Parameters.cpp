/*
 * Spells a parameter's value as text by visiting the variant with one overload for each type it
 * can hold.
 */
#include "MarketingSDK/Core/Analytics/Parameters.h"

#include "engine/core/Strings.h"

namespace marketing {

std::string ToText(const ParameterValue& value) {
    // Every alternative has an exact overload, so no value is converted on the way. A type added
    // to ParameterValue needs its own overload here.
    struct Speller {
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // std::to_string would write six decimals and take its decimal mark from the C locale,
        // whereas the header promises a point.
        std::string operator()(float number) const { return engine::FormatNumber(number); }
        std::string operator()(double number) const { return engine::FormatNumber(number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Speller{}, value);
}

}  // namespace marketing
