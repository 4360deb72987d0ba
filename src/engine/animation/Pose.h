#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// One part of the local transform of the node with this name. "Self" is the node that plays the animation.
struct Channel {
    enum class Kind { Turn, Move, Scale };

    std::string node;
    Kind kind = Kind::Turn;

    bool operator==(const Channel&) const = default;
};

/// A channel's value, already multiplied by its weight, so that blending is adding. A turn is a quaternion.
struct ChannelSample {
    Vec4 value{0};
    float weight = 0;

    /// The value that leaves a node in its own pose.
    static ChannelSample Neutral(Channel::Kind kind);
    void Add(const ChannelSample& other, float share, Channel::Kind kind);
    /// Keeps `keep` of this one and adds `share` of the other.
    void Mix(float keep, const ChannelSample& other, float share, Channel::Kind kind);
};

/// The nodes that a list of channels moves, and the poses they had when they were bound.
class PoseBinding {
public:
    /// A channel without a node gets an error line, and is then ignored.
    void Bind(Node& root, std::span<const Channel> channels);
    bool IsBound() const { return !targets_.empty(); }
    void Apply(std::size_t channel, Vec4 value) const;
    /// Puts every node back in its own pose.
    void Restore() const;

private:
    struct Target {
        Ref<Node> node;
        Channel::Kind kind;
        Vec4 rest;
    };

    std::vector<Target> targets_;
};

}  // namespace engine
