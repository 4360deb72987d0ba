/*
 * Loads node trees to copy from and lets equal sources share one: Named wraps a bare name in a
 * small document for LoadFrom, which looks the tree up or has it loaded.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Document.h"
#include "engine/core/FirstUse.h"
#include "engine/scene/NodeLoader.h"

namespace engine {
namespace {

struct LoadedTemplates {
    std::map<const Json*, Ref<Node>> roots;
    std::map<std::string, std::unique_ptr<Document>, std::less<>> names;
};

}  // namespace

Template Template::Named(std::string_view name) {
    // The loader takes names from assets, so this one is given a small asset of its own.
    auto& names = Shared<LoadedTemplates>().names;
    auto found = names.find(name);
    if (found == names.end()) found = names.emplace(name, new Document{"template", name}).first;
    Template loaded;
    loaded.LoadFrom(Source(*found->second, found->second->root));
    return loaded;
}

void Template::LoadFrom(const Source& source) {
    root_ = nullptr;
    if (source.IsNull()) return;
    const Source content = source.IsString() ? Assets().Open(source) : source;
    // The key is the address of the JSON value, so fields naming one asset share a root, while a
    // node written in place has its own.
    Ref<Node>& root = Shared<LoadedTemplates>().roots[&content.Value()];
    if (!root) {
        FirstUse().Note("template", "{}", content.Location());
        // If this throws, the entry and root_ both stay null, and a later call tries again.
        // std::map keeps the reference valid even if loading adds entries.
        root = NodeLoader::LoadTemplate(source);
    }
    root_ = root;
}

}  // namespace engine
