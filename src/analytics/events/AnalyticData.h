#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/events/Schema.h"

namespace pulsegram {

/// The user blocks that a record can ask to have merged into its event.
enum class UserBlock { Full, Lite };

/// A record of the envelope: an event's own data, the global data or a user block.
class IAnalyticData {
public:
    virtual ~IAnalyticData() = default;

    /// The user block this record needs, if any.
    virtual std::optional<UserBlock> DependencyTypes() const { return std::nullopt; }
    /// Throws FormatError for a value that breaks its key's rule.
    Json ToJObject() const {
        JsonWriter writer;
        Visit(writer);
        return std::move(writer.object);
    }
    std::string ToJson() const { return ToJObject().dump(); }

    virtual void Visit(JsonWriter& writer) const = 0;
    virtual void Visit(JsonReader& reader) = 0;
};

/// Gives a class with `Keys` the operations of its interface.
template <class Self, class Base = IAnalyticData>
class Record : public Base {
public:
    using Base::Base;

    void Visit(JsonWriter& writer) const override { const_cast<Self&>(static_cast<const Self&>(*this)).Keys(writer); }
    void Visit(JsonReader& reader) override { static_cast<Self&>(*this).Keys(reader); }

    /// Throws FormatError.
    static Self FromJson(std::string_view text) { return ReadJson<Self>(text); }
};

/// Lower case, the first two characters, or "zz" when there are fewer.
std::string NormalizeTwoLetters(std::string_view text);

}  // namespace pulsegram
