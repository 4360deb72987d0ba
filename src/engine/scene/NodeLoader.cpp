/*
 * Builds inactive node trees from assets or from other trees. Apply writes a source onto a node,
 * with included content first, the node's own keys next and overrides last. References are settled
 * only when the whole tree stands, because a path may lead to a node that is created later.
 * Loading a scene resolves each path, a template keeps those that start with a slash, and Clone
 * resolves these in the current scene and redirects inner references to the copy. Activation is
 * left to the caller.
 */
#include "engine/scene/NodeLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Casting to void* gives the address of the most derived object, which the field descriptions of
// the component's own class need. The Component part may lie at another address.
void* WholeObject(Component& component) { return dynamic_cast<void*>(&component); }

/// `top` is where a path that begins with a slash starts.
Handle Resolve(const Source& path, const Type& type, Node& holder, Node& top) {
    const std::string_view text = path.String();
    Node* target = text.starts_with('/') ? top.Find(text.substr(1)) : holder.Find(text);
    if (!target) path.Expected(fmt::format("the path of a node, from \"{}\"", holder.Path()));
    // The node itself is tried before its components, and the first component of a fitting type
    // wins.
    if (type.accepts(*target)) return target->Id();
    for (const auto& component : target->Components()) {
        if (type.accepts(*component)) return component->Id();
    }
    path.Expected("the path of a node with a " + ReadableTypeName(type.targetName));
}

void CopyFields(const Type& type, void* to, void* from) {
    // Inherited fields come first, each level with its pointers adjusted to that base. Handles are
    // copied as they are, so they still point into the original until Clone redirects them.
    if (type.base) CopyFields(type.base(), type.toBase(to), type.toBase(from));
    for (const Field& field : type.fields) {
        field.type().assign(field.locate(to, field.member), field.locate(from, field.member));
    }
}

}  // namespace

Node& NodeLoader::LoadTemplate(const Source& source) {
    // A temporary parent that owns the node while it loads: if loading throws, its destructor
    // deletes the unfinished tree. SetParent takes the node out before the holder goes.
    Node holder;
    Node& node = holder.NewChild();
    Apply(node, source);
    ForEachReference(node, [&](Node& owner, const Type& type, Handle& handle) {
        const auto path = UnresolvedPath(handle);
        if (path && !path->String().starts_with('/')) handle = Resolve(*path, type, owner, holder);
    });
    node.SetParent(CurrentScene().templates_.get(), Space::Local);
    return node;
}

std::unique_ptr<Node> NodeLoader::LoadScene(const Source& source) {
    std::unique_ptr<Node> root(new Node);
    Apply(*root, source);
    if (!root->components_.empty()) source.Expected("a scene, whose components are on its children");
    ForEachReference(*root, [&](Node& owner, const Type& type, Handle& handle) {
        if (const auto path = UnresolvedPath(handle)) handle = Resolve(*path, type, owner, *root);
    });
    return root;
}

bool NodeLoader::Apply(Node& node, const Source& source) {
    if (source.IsString()) {
        // A name given anywhere down the include chain wins; otherwise the node is named after the asset.
        const std::string& asset = source.String();
        bool named = false;
        Assets().Include(source, [&](const Source& included) {
            named = Apply(node, included);
            // "props/Crate" names the node "Crate". Without a separator, find_last_of gives npos,
            // and adding 1 wraps to 0, which keeps the whole string.
            if (!named) node.name = asset.substr(asset.find_last_of("/#") + 1);
        });
        return named;
    }
    bool named = false;
    // Comes before the loop, so that keys written beside the include replace the values it
    // brought, whatever their order. Children are the exception: they are added to the included
    // ones.
    if (const auto include = source.Find("include")) named = Apply(node, *include);
    for (const auto& [key, value] : source.Members()) {
        if (key == "name") {
            node.name = value.String();
            named = true;
        } else if (key == "tag") {
            node.tag = value.String();
        } else if (key == "layer") {
            node.layer = Layers().Load(value);
        } else if (key == "active") {
            node.active_ = value.Bool();
        } else if (key == "position") {
            Load(node.position_, value);
        } else if (key == "rotation") {
            Load(node.rotation_, value);
        } else if (key == "scale") {
            Load(node.scale_, value);
        } else if (key == "components") {
            for (const auto& [name, fields] : value.Members()) ApplyComponent(node, name, fields, false);
        } else if (key == "children") {
            for (const Source& child : value.Items()) Apply(node.NewChild(), child);
        } else if (key != "include" && key != "set") {
            value.Expected(
                "one of the keys include, name, tag, layer, active, position, rotation, scale, components, children, "
                "set");
        }
    }
    // The transform was written straight into the fields, past the setters that would mark the
    // world matrix as stale.
    node.Moved();
    // Applied last, so that overrides can reach children from the include as well as those listed
    // here.
    if (const auto overrides = source.Find("set")) {
        for (const auto& [key, value] : overrides->Members()) ApplyOverride(node, key, value);
    }
    return named;
}

void NodeLoader::ApplyComponent(Node& node, std::string_view key, const Source& fields, bool mustExist) {
    const std::size_t hash = key.find('#');
    const auto& classes = Shared<ComponentRegistry>().byName;
    const auto found = classes.find(key.substr(0, hash));
    if (found == classes.end()) fields.Expected("a registered component class");
    const ComponentType& type = *found->second;

    // "Light#2" means the second component of exactly that class, and "Light" the first. A suffix
    // that is no number becomes 0, which the countdown below never matches. With no match and
    // mustExist false, one component is attached, however high the number.
    std::int64_t ordinal = hash == key.npos ? 1 : ParseInteger(key.substr(hash + 1)).value_or(0);
    Component* component = nullptr;
    for (const auto& existing : node.components_) {
        if (existing->type_ == &type && --ordinal == 0) component = existing.get();
    }
    if (!component && mustExist) fields.Expected(fmt::format("a {} on \"{}\"", key, node.name));
    if (!component) component = &node.Attach(type);

    LoadValue(type.type(), WholeObject(*component), fields);
    if (!fields.IsObject()) return;
    if (const auto enabled = fields.Find("enabled")) component->enabled_ = enabled->Bool();
}

void NodeLoader::ApplyOverride(Node& node, std::string_view key, const Source& value) {
    const std::size_t colon = key.find(':');
    const bool namesNode = colon == key.npos && key.find('.') == key.npos;
    // "Arm/Hand" names a node, "Arm/Hand:Light.color" a field of a component there, and
    // "Light.color" a field on this node, since its path is empty.
    const std::string_view path = namesNode ? key : key.substr(0, colon == key.npos ? 0 : colon);
    Node* target = path.starts_with('/') ? nullptr : node.Find(path);
    // Relative paths can climb out with "..", so the result is checked to lie within the node
    // being loaded.
    if (!target || !target->IsInside(node)) value.Expected(fmt::format("a node at \"{}\"", path));
    if (namesNode) {
        Apply(*target, value);
        return;
    }

    // A class's name may have dots of its own, so take the longest that is registered.
    const std::string_view member = key.substr(colon + 1);
    const auto& classes = Shared<ComponentRegistry>().byName;
    // For "a.B.c.d" this tries "a.B.c", "a.B" and then "a"; what follows the chosen dot is the
    // field's path. The test for dot > 0 keeps dot - 1 from wrapping around.
    for (std::size_t dot = member.rfind('.'); dot != member.npos && dot > 0; dot = member.rfind('.', dot - 1)) {
        const std::string_view name = member.substr(0, dot);
        if (classes.contains(name.substr(0, name.find('#')))) {
            return ApplyComponent(*target, name, value.Under(member.substr(dot + 1)), true);
        }
    }
    value.Expected("a key of the form Class.field, with a registered class");
}

void NodeLoader::ForEachReference(Node& top, FunctionRef<void(Node&, const Type&, Handle&)> visit) {
    top.Visit(Search::All, [&](Node& node) {
        for (const auto& component : node.components_) {
            component->type_->type().ForEachReference(
                WholeObject(*component), [&](const Type& type, Handle& handle) { visit(node, type, handle); });
        }
        return true;
    });
}

Node* NodeLoader::CloneTree(const Node& original, Copies& copies) {
    Node* copy = new Node;
    // Records which new handle stands for each original slot, for nodes here and for components
    // below. Clone needs the full list before it can redirect anything.
    copies.emplace_back(original.Id().index, copy->Id());
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active_ = original.active_;
    copy->position_ = original.position_;
    copy->rotation_ = original.rotation_;
    copy->scale_ = original.scale_;
    copy->origin_ = original.origin_;
    for (const auto& component : original.components_) {
        Component& twin = copy->Attach(*component->type_);
        twin.enabled_ = component->enabled_;
        CopyFields(component->type_->type(), WholeObject(twin), WholeObject(*component));
        copies.emplace_back(component->Id().index, twin.Id());
    }
    copy->children_.reserve(original.children_.size());
    for (const Node* child : original.children_)
        copy->children_.emplace_back(CloneTree(*child, copies))->parent_ = copy;
    return copy;
}

Node& NodeLoader::Clone(const Node& original, Node& parent) {
    Copies copies;
    // The copy is complete before it joins the parent's children, so a node can be cloned beneath
    // itself without the copy being copied too.
    Node& copy = *parent.children_.emplace_back(CloneTree(original, copies));
    copy.parent_ = &parent;

    constexpr auto slot = &Copies::value_type::first;
    std::ranges::sort(copies, {}, slot);
    ForEachReference(copy, [&](Node& holder, const Type& type, Handle& handle) {
        // A live handle is redirected only if its target was copied too: with slot 7 copied to
        // slot 40, a reference to 7 becomes one to 40. References to objects outside the original
        // stay shared.
        if (handle.Get()) {
            const auto twin = std::ranges::lower_bound(copies, handle.index, {}, slot);
            // Comparing slots is enough, as the handle was just found to be live and the originals
            // still occupy their slots.
            if (twin != copies.end() && twin->first == handle.index) handle = twin->second;
        } else if (const auto path = UnresolvedPath(std::exchange(handle, {}))) {
            log::Guard([&] { handle = Resolve(*path, type, holder, CurrentScene().Root()); });
        }
    });
    return copy;
}

}  // namespace engine
