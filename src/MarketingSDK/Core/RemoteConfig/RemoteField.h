#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace marketing {

/// One remote key: a field of a registered class. As text, a flag is 0 or 1, a member of an enumeration is its
/// number, and a list is its elements joined with '_'.
struct RemoteField {
    std::string name;
    const engine::Type* type;
    void* value;

    /// The fields of every registered class, in order.
    static std::vector<RemoteField> All();

    std::string ToText() const;
    /// Throws std::invalid_argument, and then leaves the field as it was.
    void Parse(std::string_view text) const;
};

}  // namespace marketing
