#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

/// Content that cannot be used. The message names the file, the path inside it and what was expected.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For text from outside: nothing when it is not JSON, or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);

struct Document;

/// A value inside an asset file, which knows where it stands. Reading it as another kind throws LoadError.
class Source {
public:
    Source(const Document& document, const Json& value) : document_(&document), value_(&value) {}

    const Json& Value() const { return *value_; }
    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    double Number() const;
    const std::string& String() const;
    std::vector<Source> Items() const;
    std::vector<std::pair<std::string_view, Source>> Members() const;
    std::optional<Source> Find(std::string_view key) const;
    /// This value inside objects with these keys: "a.b" gives {"a": {"b": value}}.
    Source Under(std::string_view dottedKeys) const;

    /// Throws "<file>: <path>: expected <expected>".
    [[noreturn]] void Expected(std::string_view expected) const;
    /// "<file>: <path>", as errors name it.
    std::string Location() const;

private:
    const Document* document_;
    const Json* value_;
};

}  // namespace engine
