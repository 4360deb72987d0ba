#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Builds trees of nodes that are not yet active: from an asset, in the form that Template.h describes, or from another
/// tree.
class NodeLoader {
public:
    /// Loads a node, or the asset that a string names, as a template. References from the top of the scene are left for
    /// its copies to resolve.
    static Node& LoadTemplate(const Source& source);
    /// Loads the top-level nodes of a scene under a root of their own.
    static std::unique_ptr<Node> LoadScene(const Source& source);
    static Node& Clone(const Node& original, Node& parent);

private:
    using Copies = std::vector<std::pair<std::uint32_t, Handle>>;  // by the original's slot

    /// Loads `source` onto `node`; true when it, or what it includes, gives the node its name.
    static bool Apply(Node& node, const Source& source);
    static void ApplyComponent(Node& node, std::string_view key, const Source& fields, bool mustExist);
    static void ApplyOverride(Node& node, std::string_view key, const Source& value);
    static void ForEachReference(Node& top, FunctionRef<void(Node& holder, const Type& type, Handle& handle)> visit);
    static Node* CloneTree(const Node& original, Copies& copies);
};

}  // namespace engine
