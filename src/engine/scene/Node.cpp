/*
 * Keeps the tree of scene nodes: who owns whom, which nodes are active, and how they are found,
 * copied, moved and destroyed. A node's own switch, combined with its parent's state, gives the
 * cached activeInHierarchy_. When that changes, the new state spreads down the tree first, and the
 * affected components then go to the scene in one list. Copies and attached components are fully
 * set up before that refresh.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/NodeLoader.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Lists of changed components kept from one activation to the next, so that switching nodes on and off while a level
/// runs allocates nothing. Activations nest when a component's calls switch other nodes, so each takes its own.
std::vector<std::vector<Ref<Component>>>& SpareChangeLists() {
    static std::vector<std::vector<Ref<Component>>> lists;
    return lists;
}

}  // namespace

Node::~Node() {
    for (Node* child : children_) delete child;
}

Node& Node::NewChild() {
    Node& child = *children_.emplace_back(new Node);
    child.parent_ = this;
    return child;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : CurrentScene().Root()).NewChild();
    node.name = std::move(name);
    // The new node has no components to notify, so the parent's state can be copied without a
    // refresh.
    node.activeInHierarchy_ = node.parent_->activeInHierarchy_;
    return node;
}

Node& Node::CloneInto(Node* parent) const { return NodeLoader::Clone(*this, parent ? *parent : CurrentScene().Root()); }

Node& Node::Copy(Node* parent) const {
    Node& copy = CloneInto(parent);
    copy.RefreshActive();
    return copy;
}

Node& Node::Copy(Vec3 position, Quat rotation, Node* parent) const {
    Node& copy = CloneInto(parent);
    // The placement comes before RefreshActive, so components that start there already see the
    // final position and rotation.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.RefreshActive();
    return copy;
}

void Node::Destroy() {
    SetActive(false);
    CurrentScene().doomed_.emplace_back(this);
}

void Node::DestroyNow() {
    // Makes a repeated call harmless, including one made on a node of this tree while its
    // components are being shut.
    if (destroyed_) return;
    Scene& scene = CurrentScene();
    std::vector<Ref<Component>> components;
    Visit(Search::All, [&](Node& node) {
        node.destroyed_ = true;
        node.activeInHierarchy_ = false;
        for (const auto& component : node.components_) components.emplace_back(*component);
        return true;
    });
    // Works from Refs gathered beforehand, not from the tree, and skips those that have become
    // empty. Nodes and components are retired only after this loop, so they can still be reached
    // through their handles while others shut down.
    for (Ref<Component> component : components) {
        if (component) scene.Shut(*component);
    }
    Visit(Search::All, [](Node& node) {
        for (const auto& component : node.components_) component->Retire();
        node.Retire();
        return true;
    });
    std::erase(parent_->children_, this);
    scene.remains_.emplace_back(this);
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // A destroyed node can never become active again. Under an inactive parent, SetActive(true)
    // only records active_; the node follows when the parent is switched on.
    const bool active = active_ && !destroyed_ && parent_->activeInHierarchy_;
    if (active == activeInHierarchy_) return;
    auto& spare = SpareChangeLists();
    std::vector<Ref<Component>> changed;
    if (!spare.empty()) {
        changed = std::move(spare.back());
        spare.pop_back();
    }
    // The whole subtree has its new state before the scene hears of any component. The list is
    // cleared before it goes back, which keeps its capacity but drops its Refs.
    SpreadActive(active, changed);
    CurrentScene().Refresh(changed);
    changed.clear();
    spare.push_back(std::move(changed));
}

void Node::SpreadActive(bool active, std::vector<Ref<Component>>& changed) {
    // Children switched off by themselves are skipped with all below them, since their state stays
    // false either way. The starting node is visited even when its own switch has just been turned
    // off.
    Visit(Search::Active, [&](Node& node) {
        node.activeInHierarchy_ = active;
        for (const auto& component : node.components_) changed.emplace_back(*component);
        return true;
    });
}

Node* Node::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Node::SetParent(Node* parent, Space keep) {
    Node& next = parent ? *parent : CurrentScene().Root();
    if (&next == parent_ || !Id().Get()) return;
    if (next.IsInside(*this)) throw std::logic_error("A node cannot be put inside itself: " + Path());

    // Read before relinking, because world values are worked out through the current parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    std::erase(parent_->children_, this);
    parent_ = &next;
    next.children_.push_back(this);
    Moved();
    if (keep == Space::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = next.WorldScale();
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. If the parent is
        // flattened on one axis, the local scale is left alone to avoid dividing by zero.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    if (!std::erase(siblings, this)) return;
    // The index counts among the remaining siblings: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view path) const {
    if (path.starts_with('/')) return CurrentScene().Root().Find(path.substr(1));
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Node* next = nullptr;
    // Empty steps stay on the same node, so "a//b" equals "a/b". For "../Door" the first step
    // yields the parent, which then looks for "Door" among its children.
    if (step == "." || step.empty()) {
        next = const_cast<Node*>(this);
    } else if (step == "..") {
        next = parent_;
    } else if (const auto child = std::ranges::find(children_, step, &Node::name); child != children_.end()) {
        next = *child;
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

Node* Node::FindDescendant(std::string_view wanted) const {
    Node* found = nullptr;
    Visit(Search::All, [&](Node& node) {
        if (&node != this && node.name == wanted) found = &node;
        return !found;
    });
    return found;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : ""; }

bool Node::Visit(Search search, FunctionRef<bool(Node&)> visit) const {
    if (!visit(const_cast<Node&>(*this))) return false;
    // By index, since the visitor may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Node& child = *children_[i];
        if ((child.active_ || search == Search::All) && !child.Visit(search, visit)) return false;
    }
    return true;
}

Component& Node::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.create());
    component.node_ = this;
    component.type_ = &type;
    component.serial_ = CurrentScene().nextSerial_++;
    // Only ever turned on, and lets Moved skip the component list of nodes where nothing watches.
    watched_ |= type.watchesMoves;
    return component;
}

void Node::Awaken(Component& component) { CurrentScene().Refresh(component); }

}  // namespace engine
