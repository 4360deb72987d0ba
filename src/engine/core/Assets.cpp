/*
 * Finds and parses JSON assets and makes the shared objects described by them. TryOpen turns a
 * name into a Source, parsing its file on first use, and LoadShared makes one object for each pair
 * of JSON value and actual class. Those pairs are keyed by the value's address, so parsed
 * documents must stay where they are. loading_ holds the chain of values being entered, which is
 * how an asset that includes itself is found.
 */
#include "engine/core/Assets.h"

#include <algorithm>

#include "engine/core/Document.h"
#include "engine/core/Files.h"
#include "engine/core/FirstUse.h"
#include "engine/core/Services.h"

namespace engine {

AssetStore::AssetStore() = default;
AssetStore::~AssetStore() = default;

AssetStore& Assets() { return Shared<AssetStore>(); }

std::optional<std::filesystem::path> AssetStore::FindFile(std::string_view fileName) {
    for (const std::filesystem::path& root : roots) {
        std::error_code ignored;
        // The error_code overload makes an unreadable root count as no match instead of throwing.
        if (std::filesystem::path path = root / fileName; std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> AssetStore::ReadText(std::string_view fileName) {
    const auto path = FindFile(fileName);
    return path ? ReadFile(*path) : std::nullopt;
}

void AssetStore::Define(std::string_view name, std::string_view json) {
    std::unique_ptr<Document>& slot = documents_[std::string(name)];
    std::unique_ptr<Document> document = Document::Parse(std::string(name) + ".json", json);
    // What was loaded from an earlier text still points into it.
    if (slot) document->wrapped[&slot->root] = std::move(slot);
    // Moving the unique_ptr does not move the old document itself, so addresses used as keys in
    // instances_ stay valid. Repeated definitions form a chain, each document owning the one
    // before.
    slot = std::move(document);
}

std::optional<Source> AssetStore::TryOpen(std::string_view name) {
    const std::size_t hash = name.find('#');
    const std::string_view file = name.substr(0, hash);
    // A defined name is found here before the disk is searched. A missing file is not remembered,
    // so the next call searches again.
    if (!documents_.contains(file)) {
        const auto text = ReadText(std::string(file) + ".json");
        if (!text) return std::nullopt;
        FirstUse().Note("file", "{}.json", file);
        documents_.emplace(file, Document::Parse(std::string(file) + ".json", *text));
    }
    const Document& document = *documents_.find(file)->second;
    const Source top(document, document.root);
    return hash == name.npos ? top : top.Find(name.substr(hash + 1));
}

bool AssetStore::Exists(std::string_view name) { return TryOpen(name).has_value(); }

Source AssetStore::Open(std::string_view name) {
    if (const auto source = TryOpen(name)) return *source;
    throw LoadError(std::string(name) + ": expected an asset of this name");
}

Source AssetStore::Open(const Source& name) {
    if (const auto source = TryOpen(name.String())) return *source;
    name.Expected("the name of an asset that exists");
}

void AssetStore::Enter(const Source& source, const Source& blamed, FunctionRef<void()> action) {
    if (std::ranges::find(loading_, &source.Value()) != loading_.end()) {
        blamed.Expected("an asset that does not include itself");
    }
    // If A includes B and B includes A, the chain is A, B when A is found again, and the name
    // inside B gets the blame. Both exits pop, so a failed load does not make a later try look
    // like a cycle.
    loading_.push_back(&source.Value());
    try {
        action();
    } catch (...) {
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
}

void AssetStore::Include(const Source& name, FunctionRef<void(const Source&)> use) {
    const Source included = Open(name);
    Enter(included, name, [&] { use(included); });
}

std::shared_ptr<void> AssetStore::LoadShared(Class wanted, const Source& source) {
    Class actual = wanted;
    const std::optional<Source> className = source.IsObject() ? source.Find("class") : std::nullopt;
    if (className) {
        const auto found = classes_.find(className->String());
        if (found == classes_.end()) className->Expected("a registered class");
        actual = found->second;
    }

    const std::pair key(&source.Value(), &actual.type());
    if (!instances_.contains(key)) {
        FirstUse().Note("asset", "{}", source.Location());
        std::shared_ptr<void> made = actual.create();
        Enter(source, source, [&] { LoadValue(actual.type(), made.get(), source); });
        // Stored only once fully loaded, so a load that throws leaves no half-filled instance
        // behind.
        instances_[key] = std::move(made);
    }

    const std::shared_ptr<void>& instance = instances_[key];
    void* part = instance.get();
    // Climbs from the actual class to the wanted one, adjusting the pointer at each step because a
    // base may lie at another address. Without "class" the two are equal and the loop does not
    // run, so className is set whenever it is used.
    for (const Type* type = &actual.type(); type != &wanted.type(); type = &type->base()) {
        if (!type->base) className->Expected("a class of the kind that this field holds");
        part = type->toBase(part);
    }
    // Shares ownership of the whole object but points at its wanted part, which the caller's cast
    // from void needs.
    return {instance, part};
}

}  // namespace engine
