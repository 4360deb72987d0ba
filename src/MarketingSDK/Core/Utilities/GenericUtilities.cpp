/*
 * Holds the untemplated part of the access to fields by name, a walk over a record's described
 * fields and readable class names for messages, plus a whitespace filter.
 */
#include "MarketingSDK/Core/Utilities/GenericUtilities.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

namespace marketing {

std::string GenericUtilities::RemoveWhitespace(std::string input) {
    // Bytes from 0x80 up are kept, so the parts of a multi-byte UTF-8 character are not taken for
    // spaces.
    std::erase_if(input, [](unsigned char c) { return c < 0x80 && std::isspace(c); });
    return input;
}

// Null means that no field has the name, while a field of another type throws.
void* GenericUtilities::Locate(const engine::Type& type, void* record, const std::string& name,
                               const engine::Type& wanted) {
    void* found = nullptr;
    type.ForEachField(record, [&](const engine::Field& field, void* value) {
        if (field.name != name) return;
        if (&field.type() != &wanted) throw std::invalid_argument("The field " + name + " is of another type.");
        found = value;
    });
    return found;
}

std::string GenericUtilities::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace marketing
