#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A tree of nodes to copy from. It is loaded once and never becomes active, so none of its steps run. As a field it is
/// an asset's name, or a node written in place.
///
/// A node in an asset is an object with any of:
///   "include"      a template to start from; the other keys then override and add to it
///   "name", "tag", "layer", "active"
///   "position", "rotation" (Euler angles), "scale"
///   "components"   class name -> fields, and "enabled"; a class the node already has is updated.
///                  "Class#2" is a second one of that class
///   "children"     a list of nodes, added after the included ones
///   "set"          overrides further down: "Class.field" or "Path/To/Child:Class.field" -> value, or
///                  "Path/To/Child" -> an object of these same keys
class Template {
public:
    /// Throws LoadError.
    static Template Named(std::string_view name);
    void LoadFrom(const Source& source);

    explicit operator bool() const { return static_cast<bool>(root_); }
    /// For reading; never change it.
    const Node& Root() const { return *root_; }
    Node& Instantiate(Node* parent = nullptr) const { return root_->Copy(parent); }
    Node& Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const {
        return root_->Copy(position, rotation, parent);
    }

private:
    Ref<Node> root_;
};

}  // namespace engine
