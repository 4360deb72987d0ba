#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Every node of the app, and the lists of who runs in which step.
class Scene {
public:
    /// Raised after the new nodes' creation steps.
    Event<> OnLoaded;

    Scene();
    ~Scene();

    /// Replaces every node that is not kept across scenes with the children of the node asset "scenes/<name>". Throws
    /// LoadError, and then leaves the old scene as it was.
    void Load(std::string_view name);
    const std::string& Name() const { return name_; }

    /// The hidden parent of the top-level nodes, to search the whole scene from.
    Node& Root() const { return *root_; }
    Node* Find(std::string_view path) const { return root_->Find(path); }
    template <class T>
    T* Find(Search search = Search::Active) const {
        return root_->GetInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::Active) const {
        return root_->GetAllInChildren<T>(search);
    }

private:
    friend class App;
    friend class Component;
    friend class Node;
    friend class NodeLoader;

    struct Entry {
        int order;
        std::uint64_t serial;
        Ref<Component> component;
        bool operator<(const Entry& other) const {
            return std::pair(order, serial) < std::pair(other.order, other.serial);
        }
    };
    struct StepList {
        std::vector<Entry> entries;
        std::vector<Entry> joining;
    };

    static Entry EntryOf(Component& component);
    /// Brings a component in line with its switches, through its creation, enable and disable calls.
    void Refresh(Component& component);
    void Refresh(std::vector<Ref<Component>>& components);
    /// Makes a component's last calls.
    void Shut(Component& component);
    void StartNewcomers();
    void RunStep(Step step);
    void Broadcast(FunctionRef<void(Component&)> call);
    void FinishDestruction();
    /// Frees at most `objects` of what was destroyed in earlier frames, the oldest first.
    void FreeRemains(std::size_t objects);
    void Clear();

    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> templates_;  // never active
    std::string name_;
    std::uint64_t nextSerial_ = 0;
    std::vector<Entry> unstarted_;
    std::vector<Entry> spareUnstarted_;
    std::array<StepList, 5> steps_;
    std::vector<Ref<Node>> doomed_;
    std::vector<std::unique_ptr<Object>> remains_;
    // What was destroyed, retired and out of reach, waiting to be freed; the next to go at the back. A level's worth of
    // nodes takes a few frames, so that the frame that ends a level is not also the one that frees all of it.
    std::deque<std::unique_ptr<Object>> graveyard_;
};

Scene& CurrentScene();

}  // namespace engine
