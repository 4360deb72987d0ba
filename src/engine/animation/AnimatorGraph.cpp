/*
 * Turns the names in a loaded graph into indices, so that an Animator can play it without looking
 * up strings for each clip channel or parameter. OnLoaded walks the layers once, gathers the
 * channels, parameters and triggers they mention into lists shared by the whole graph, and stores
 * positions in those lists with the states and transitions. Those positions hold only as long as
 * the lists keep their order. While the graph plays, Follow and Leaves decide where a trigger
 * leads.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
int IndexOrAppend(std::vector<T>& list, const T& item) {
    // On a miss this equals the old size, which is the place the new item gets: in a list of
    // three, a new item has index 3.
    const auto index = std::ranges::find(list, item) - list.begin();
    if (index == std::ssize(list)) list.push_back(item);
    return static_cast<int>(index);
}

int ParameterIndex(AnimatorGraph& graph, const std::string& name) {
    // An empty name means that no parameter is used; the Animator reads kNone as 0.
    return name.empty() ? AnimatorGraph::kNone : IndexOrAppend(graph.parameters, name);
}

int RequireState(const AnimatorGraph::Layer& layer, const std::string& name, const Source& source) {
    const int index = layer.FindState(name);
    if (index == AnimatorGraph::kNone) source.Expected("a state \"" + name + "\" in the layer that names it");
    return index;
}

void LinkState(AnimatorGraph& graph, AnimatorGraph::State& state, const Source& source) {
    // Every state's name is also a trigger, since Animator::Trigger drops names that are not in
    // this list and Follow falls back to state names.
    IndexOrAppend(graph.triggers, state.name);
    state.blendIndex = ParameterIndex(graph, state.blend);
    state.offsetIndex = ParameterIndex(graph, state.offset);
    state.channelsOfClips.clear();
    for (const auto& clip : state.clips) {
        if (!clip) source.Expected("no null among the clips of \"" + state.name + "\"");
        // Added even for a clip without channels, so that the entries stay in line with
        // state.clips.
        auto& indices = state.channelsOfClips.emplace_back();
        for (const Channel& channel : clip->channels) indices.push_back(IndexOrAppend(graph.channels, channel));
    }
}

}  // namespace

void AnimatorGraph::State::Describe(Fields<State>& f) {
    f("name", &State::name)("clips", &State::clips)("blend", &State::blend)("blendFrom", &State::blendFrom);
    f("offset", &State::offset)("next", &State::next)("fade", &State::fade);
}

void AnimatorGraph::Transition::Describe(Fields<Transition>& f) {
    f("from", &Transition::from)("on", &Transition::on)("when", &Transition::when)("is", &Transition::is);
    f("to", &Transition::to);
}

bool AnimatorGraph::Transition::Leaves(const State& state) const {
    return from.empty() || std::ranges::count(from, state.name) > 0;
}

void AnimatorGraph::Layer::Describe(Fields<Layer>& f) {
    f("weight", &Layer::weight)("states", &Layer::states)("transitions", &Layer::transitions);
}

int AnimatorGraph::Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

int AnimatorGraph::Layer::Follow(int state, std::string_view trigger) const {
    for (const Transition& transition : transitions) {
        // The first fitting transition in written order wins, so a narrow one has to stand before
        // one that leaves any state.
        if (transition.Leaves(states[state]) && std::ranges::count(transition.on, trigger)) return transition.toIndex;
    }
    return FindState(trigger);
}

void AnimatorGraph::Describe(Fields<AnimatorGraph>& f) { f("layers", &AnimatorGraph::layers); }

void AnimatorGraph::OnLoaded(const Source& source) {
    for (Layer& layer : layers) {
        // Playheads start in state 0, and the Animator reads it without checking that it exists.
        if (layer.states.empty()) source.Expected("a state in every layer");
        for (State& state : layer.states) {
            LinkState(*this, state, source);
            if (!state.next.empty()) state.nextIndex = RequireState(layer, state.next, source);
        }
        for (Transition& transition : layer.transitions) {
            // These are only checked, not turned into indices, because Leaves compares names.
            for (const std::string& name : transition.from) RequireState(layer, name, source);
            for (const std::string& name : transition.on) IndexOrAppend(triggers, name);
            transition.whenIndex = ParameterIndex(*this, transition.when);
            transition.toIndex = RequireState(layer, transition.to, source);
        }
    }
}

}  // namespace engine
