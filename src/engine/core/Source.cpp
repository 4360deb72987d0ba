/*
 * Parses JSON text and reads typed values from the tree, with errors that tell where in the file
 * they arose. Document::Parse builds the tree, and a Source points at one value in it; the typed
 * readers check the kind first and leave through Expected on a mismatch. No path is stored:
 * Location searches the tree for the value's address when an error needs it. As a Source holds
 * plain pointers, the document must outlive it and the tree must stay put.
 */
#include "engine/core/Source.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/core/Document.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Copying and walking a JSON tree recurse, so its depth must be bounded.
bool IsNestedTooDeep(std::string_view text) {
    constexpr int kDeepest = 200;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // string and brackets further on in it stay uncounted.
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            // The 200th open bracket still passes; the 201st does not.
            if (++depth > kDeepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Compares addresses, since equal values can stand in several places. The path is put together on
// the way back up: the second item of the list "points" gives ".points[1]". An empty path means
// the root itself, nothing means not found.
std::optional<std::string> PathWithin(const Json& from, const Json* target) {
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathWithin(item.value(), target)) {
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeep(text)) return std::nullopt;
    // With exceptions turned off, the parser reports bad text as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::unique_ptr<Document> Document::Parse(std::string label, std::string_view text) {
    if (IsNestedTooDeep(text)) throw LoadError(label + ": expected less deeply nested JSON");
    auto document = std::make_unique<Document>();
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's prefix, up to the first bracket that closes. Without one, find gives
        // npos, adding 1 wraps to 0, and the message stays whole.
        throw LoadError(fmt::format("{}: expected JSON:{}", label, message.substr(message.find(']') + 1)));
    }
    // Moved only now, because the errors above still need it.
    document->label = std::move(label);
    return document;
}

bool Source::IsNull() const { return value_->is_null(); }
bool Source::IsNumber() const { return value_->is_number(); }
bool Source::IsString() const { return value_->is_string(); }
bool Source::IsList() const { return value_->is_array(); }
bool Source::IsObject() const { return value_->is_object(); }

bool Source::Bool() const {
    if (!value_->is_boolean()) Expected("true or false");
    return value_->get<bool>();
}

double Source::Number() const {
    if (!IsNumber()) Expected("a number");
    return value_->get<double>();
}

const std::string& Source::String() const {
    if (!IsString()) Expected("a string");
    return value_->get_ref<const std::string&>();
}

std::vector<Source> Source::Items() const {
    if (!IsList()) Expected("a list");
    std::vector<Source> items;
    items.reserve(value_->size());
    for (const Json& item : *value_) items.emplace_back(*document_, item);
    return items;
}

std::vector<std::pair<std::string_view, Source>> Source::Members() const {
    if (!IsObject()) Expected("an object");
    std::vector<std::pair<std::string_view, Source>> members;
    members.reserve(value_->size());
    for (const auto& [key, value] : value_->get_ref<const Json::object_t&>()) {
        // The key is a view into the tree, so it lasts no longer than the document does.
        members.emplace_back(key, Source(*document_, value));
    }
    return members;
}

// A missing key gives nothing, whereas asking a value that is not an object throws.
std::optional<Source> Source::Find(std::string_view key) const {
    if (!IsObject()) Expected("an object");
    for (const auto& [name, value] : value_->get_ref<const Json::object_t&>()) {
        if (name == key) return Source(*document_, value);
    }
    return std::nullopt;
}

Source Source::Under(std::string_view dottedKeys) const {
    // The document owns the wrapper, filed under the value's address, so the Source returned stays
    // valid as long as the document does.
    std::unique_ptr<Document>& wrapper = document_->wrapped[value_];
    if (!wrapper) {
        wrapper = std::make_unique<Document>();
        // The full location becomes the wrapper's label, so errors inside it still lead back to
        // the original file and path.
        wrapper->label = Location();
        Json* place = &wrapper->root;
        // Indexing a null value by a key turns it into an object, so each key opens one more
        // level.
        for (const std::string& key : Split(dottedKeys, '.')) place = &(*place)[key];
        *place = *value_;
    }
    return {*wrapper, wrapper->root};
}

std::string Source::Location() const {
    const std::string path = PathWithin(document_->root, value_).value_or("");
    // Drops a leading point: ".nodes[2].name" reads "nodes[2].name", while "[2]" stays as it is.
    // The root is named by the label alone.
    return path.empty() ? document_->label : document_->label + ": " + path.substr(path[0] == '.');
}

void Source::Expected(std::string_view expected) const {
    // A simple value is quoted, as in "expected a number, not true"; for a list or an object that
    // part is left out.
    const std::string found = value_->is_structured() ? "" : ", not " + value_->dump();
    throw LoadError(fmt::format("{}: expected {}{}", Location(), expected, found));
}

}  // namespace engine
