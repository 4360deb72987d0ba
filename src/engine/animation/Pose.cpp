/*
 * Blends weighted channel samples and writes channel values to nodes, relative to the pose the
 * nodes had when bound. Bind records a target and its rest transform for each channel, in channel
 * order, so a channel's index is also its index in the targets. Apply combines a value with that
 * rest, and Restore does the same with neutral values, which brings back the rest pose.
 */
#include "engine/animation/Pose.h"

#include "engine/core/Log.h"

namespace engine {

// No change in each kind's own terms: the identity quaternion as x, y, z, w, an offset of 0, or a
// factor of 1.
ChannelSample ChannelSample::Neutral(Channel::Kind kind) {
    if (kind == Channel::Kind::Turn) return {{0, 0, 0, 1}, 1};
    return {Vec4(kind == Channel::Kind::Scale ? 1 : 0), 1};
}

void ChannelSample::Add(const ChannelSample& other, float share, Channel::Kind kind) {
    // A quaternion and its negative are the same turn; the nearer of the two gives the short way round.
    const bool opposed = kind == Channel::Kind::Turn && glm::dot(value, other.value) < 0;
    value += other.value * (opposed ? -share : share);
    weight += other.weight * share;
}

void ChannelSample::Mix(float keep, const ChannelSample& other, float share, Channel::Kind kind) {
    // Value and weight shrink alike, so they stay in step: a weight of 1 mixed with keep 0.75 and
    // share 0.25 of another full sample is 1 again.
    value *= keep;
    weight *= keep;
    Add(other, share, kind);
}

void PoseBinding::Bind(Node& root, std::span<const Channel> channels) {
    targets_.clear();
    targets_.reserve(channels.size());
    for (const Channel& channel : channels) {
        Node* node = channel.node == "Self" ? &root : root.FindDescendant(channel.node);
        Vec4 rest{0};
        if (!node) {
            log::Error("{}: expected a node \"{}\" below it to animate", root.Path(), channel.node);
        } else if (channel.kind == Channel::Kind::Turn) {
            const Quat turn = node->LocalRotation();
            rest = {turn.x, turn.y, turn.z, turn.w};
        } else {
            rest = Vec4(channel.kind == Channel::Kind::Move ? node->LocalPosition() : node->LocalScale(), 0);
        }
        // Added even when no node was found, because skipping an entry would shift the indexes of
        // all later channels.
        targets_.push_back({node, channel.kind, rest});
    }
}

void PoseBinding::Apply(std::size_t channel, Vec4 value) const {
    const auto& [target, kind, rest] = targets_[channel];
    Node* node = target.Get();
    if (!node) return;
    switch (kind) {
        case Channel::Kind::Turn:
            // Blended quaternions are sums and rarely of unit length, hence the normalizing. With
            // the rest on the left, the turn happens in the node's own rest axes. The constructor
            // takes w first, while the vectors keep it last.
            return node->SetLocalRotation(Quat(rest.w, rest.x, rest.y, rest.z) *
                                          glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Channel::Kind::Move: return node->SetLocalPosition(Vec3(rest + value));
        case Channel::Kind::Scale: return node->SetLocalScale(Vec3(rest * value));
    }
}

void PoseBinding::Restore() const {
    for (std::size_t i = 0; i < targets_.size(); ++i) Apply(i, ChannelSample::Neutral(targets_[i].kind).value);
}

}  // namespace engine
