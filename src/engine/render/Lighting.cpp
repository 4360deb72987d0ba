/*
 * Keeps one list of lights and one of skies, in the order they were switched on. OnEnable appends
 * to a list, and Main answers with the last entry that still runs, dropping dead or stopped ones
 * from the end as it looks.
 */
#include "engine/render/Lighting.h"

namespace engine {
namespace {

/// The components of one class, in the order they were last switched on.
template <class T>
class SwitchedOn {
public:
    void Add(T& component) {
        // Erasing first moves a component that is switched on again to the end, without a second
        // entry.
        std::erase_if(list_, [&](const Ref<T>& entry) { return !entry || entry.Get() == &component; });
        list_.emplace_back(component);
    }

    // A stopped component that is popped here comes back through its next OnEnable.
    T* Latest() {
        while (!list_.empty() && !(list_.back() && list_.back()->IsRunning())) list_.pop_back();
        return list_.empty() ? nullptr : list_.back().Get();
    }

private:
    std::vector<Ref<T>> list_;
};

}  // namespace

void Light::Describe(Fields<Light>& f) { f("color", &Light::color); }

Light* Light::Main() { return Shared<SwitchedOn<Light>>().Latest(); }

void Light::OnEnable() { Shared<SwitchedOn<Light>>().Add(*this); }

void Sky::Describe(Fields<Sky>& f) {
    f("zenith", &Sky::zenith)("horizon", &Sky::horizon)("clouds", &Sky::clouds);
    f("hazeStart", &Sky::hazeStart)("hazeEnd", &Sky::hazeEnd);
}

Sky* Sky::Main() { return Shared<SwitchedOn<Sky>>().Latest(); }

void Sky::OnEnable() { Shared<SwitchedOn<Sky>>().Add(*this); }

QualitySettings& Quality() { return Shared<QualitySettings>(); }

}  // namespace engine
