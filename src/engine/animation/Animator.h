#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Keys for the position, rotation and scale of nodes, found by name below the one that plays it, and named events.
struct Clip;
/// Layers of states, each a clip or a blend of clips by a float, and the transitions between them.
struct AnimatorGraph;

/// Plays a graph on game time.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorGraph> graph;
    Event<const std::string&> OnClipEvent;

    static void Describe(Fields<Animator>& f);

    /// A trigger is taken at the next animation step, or dropped when no transition wants it. Of several, the last
    /// wins.
    void Trigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;
    const std::string& State(int layer = 0) const;
    /// Back to the default states and parameters.
    void Rebind();
};

/// Plays one clip.
class ClipPlayer : public Component {
public:
    std::shared_ptr<Clip> clip;
    bool playOnEnable = false;

    static void Describe(Fields<ClipPlayer>& f);

    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const;
};

}  // namespace engine
