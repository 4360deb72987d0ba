/*
 * Takes components through their lives and runs the steps they take part in. Refresh compares a
 * component's switches with running_, makes the create, enable and disable calls, and queues it
 * for its start and its steps. RunStep starts the queued ones, merges joiners into that step's
 * sorted list and calls those still running. A call may destroy or disable other components, so
 * entries hold a Ref and are tested again just before use. Destroyed objects pass from remains_ to
 * graveyard_, which is freed in portions.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/NodeLoader.h"

namespace engine {
namespace {

constexpr std::size_t kFreedPerFrame = 256;  // objects: nodes and components
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

/// One component's failure is an error line, and the others go on.
void CallGuarded(Component& component, void (Component::*call)()) {
    try {
        (component.*call)();
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& error) {
        log::Error("{}: {}", component.node().Path(), error.what());
    }
}

}  // namespace

Scene& CurrentScene() { return Shared<Scene>(); }

Scene::Scene() : root_(new Node), templates_(new Node) { root_->activeInHierarchy_ = true; }

Scene::~Scene() { FreeRemains(kAll); }

void Scene::Load(std::string_view name) {
    const std::unique_ptr<Node> loaded = NodeLoader::LoadScene(Assets().Open("scenes/" + std::string(name)));
    name_ = name;
    // A copy is walked, because DestroyNow takes nodes out of children_; a Ref that has gone null
    // by its turn is skipped.
    for (Ref<Node> old : std::vector<Ref<Node>>(root_->children_.begin(), root_->children_.end())) {
        if (old && !old->persistent_) old->DestroyNow();
    }
    std::vector<Ref<Component>> arrivals;
    // The list is emptied so that the loaded node's destructor does not free children that now
    // belong to root_.
    for (Node* node : std::exchange(loaded->children_, {})) {
        root_->children_.push_back(node);
        node->parent_ = root_.get();
        if (node->active_) node->SpreadActive(true, arrivals);
    }
    // Creation calls wait until all the new nodes hang under root_, so an OnCreate can find its
    // neighbours.
    Refresh(arrivals);
    OnLoaded();
}

Scene::Entry Scene::EntryOf(Component& component) { return {component.ExecutionOrder(), component.serial_, component}; }

void Scene::Refresh(std::vector<Ref<Component>>& components) {
    std::ranges::sort(components, [](Ref<Component> a, Ref<Component> b) { return EntryOf(*a) < EntryOf(*b); });
    for (Ref<Component> component : components) {
        if (component) Refresh(*component);
    }
}

void Scene::Refresh(Component& component) {
    const auto isActive = [&] { return component.node_->activeInHierarchy_ && !component.destroyed_; };
    // created_ is set before the call, so a nested Refresh does not repeat it. Activity is asked
    // again below, as OnCreate may switch its own node off.
    if (isActive() && !std::exchange(component.created_, true)) CallGuarded(component, &Component::OnCreate);

    const bool running = isActive() && component.enabled_;
    if (std::exchange(component.running_, running) == running) return;
    if (running) {
        if (!component.started_) unstarted_.push_back(EntryOf(component));
        // With steps 0b01010 and listed 0b00010, 0b01000 is left, so it joins step 3 alone. The
        // bit stays until RunStep drops the entry, which stops a quick disable and enable from
        // listing it twice.
        const unsigned unlisted = component.type_->steps & ~component.listedSteps_;
        for (std::size_t step = 0; step < steps_.size(); ++step) {
            if (unlisted >> step & 1) steps_[step].joining.push_back(EntryOf(component));
        }
        component.listedSteps_ |= unlisted;
    }
    CallGuarded(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Scene::Shut(Component& component) {
    if (std::exchange(component.destroyed_, true)) return;
    // With destroyed_ set, Refresh can no longer create or enable, so it makes at most the
    // OnDisable call.
    Refresh(component);
    if (component.created_) CallGuarded(component, &Component::OnDestroy);
}

void Scene::StartNewcomers() {
    while (!unstarted_.empty()) {
        // The two lists trade places, so that both keep their room; a nested call finds the spare one empty.
        std::vector<Entry> batch = std::exchange(unstarted_, std::move(spareUnstarted_));
        std::sort(batch.begin(), batch.end());
        for (const Entry& entry : batch) {
            Component* component = entry.component.Get();
            // An entry disabled meanwhile is dropped here and queued again when enabled; started_
            // turns a double entry into one OnStart.
            if (component && component->running_ && !std::exchange(component->started_, true)) {
                CallGuarded(*component, &Component::OnStart);
            }
        }
        batch.clear();
        spareUnstarted_ = std::move(batch);
    }
}

void Scene::RunStep(Step step) {
    constexpr void (Component::*kCalls[])() = {&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnAnimate,
                                               &Component::OnLateUpdate, &Component::OnCameraUpdate};
    const int index = static_cast<int>(step);
    // Starting comes first, so that what an OnStart enables is in joining in time for this step.
    // What joins during the calls below waits for the step's next run.
    StartNewcomers();

    auto& [entries, joining] = steps_[index];
    if (!joining.empty()) {
        entries.insert(entries.end(), joining.begin(), joining.end());
        joining.clear();
        std::sort(entries.begin(), entries.end());
    }
    std::erase_if(entries, [index](const Entry& entry) {
        Component* component = entry.component.Get();
        if (component && !component->running_) component->listedSteps_ &= ~(1u << index);
        return !component || !component->running_;
    });
    for (const Entry& entry : entries) {
        Component* component = entry.component.Get();
        if (component && component->running_) CallGuarded(*component, kCalls[index]);
    }
}

void Scene::Broadcast(FunctionRef<void(Component&)> call) {
    std::vector<Entry> running;
    for (Ref<Component> component : FindAll<Component>()) running.push_back(EntryOf(*component));
    std::sort(running.begin(), running.end());
    for (const Entry& entry : running) {
        if (entry.component && entry.component->running_) log::Guard([&] { call(*entry.component); });
    }
}

void Scene::FinishDestruction() {
    // Counted by index, so that doomed_ may grow while a node is being destroyed.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i]) doomed_[i]->DestroyNow();
    }
    doomed_.clear();
    for (std::unique_ptr<Object>& object : remains_) graveyard_.push_front(std::move(object));
    remains_.clear();
    FreeRemains(kFreedPerFrame);
}

void Scene::FreeRemains(std::size_t objects) {
    while (objects > 0 && !graveyard_.empty()) {
        std::unique_ptr<Object> next = std::move(graveyard_.back());
        graveyard_.pop_back();
        Node* node = dynamic_cast<Node*>(next.get());
        if (node && !node->children_.empty()) {
            // Its children go first, in the order in which its own destructor would free them.
            const std::vector<Node*> children = std::exchange(node->children_, {});
            // The node goes back without its children and they go behind it in reverse, so the
            // first child is freed first and the node last, without deep recursion.
            graveyard_.push_back(std::move(next));
            for (auto child = children.rbegin(); child != children.rend(); ++child) graveyard_.emplace_back(*child);
            continue;
        }
        // The last node may overshoot the limit: with 3 left, a node with 4 components is still
        // freed whole, and min keeps the unsigned count from wrapping below 0.
        objects -= std::min(objects, 1 + (node ? node->components_.size() : 0));
    }
}

void Scene::Clear() {
    // Every component is told before any reference goes null.
    for (Ref<Component> component : FindAll<Component>(Search::All)) {
        if (component) Shut(*component);
    }
    while (!root_->children_.empty()) root_->children_.back()->DestroyNow();
    FinishDestruction();
    FreeRemains(kAll);
    templates_.reset(new Node);
}

}  // namespace engine
