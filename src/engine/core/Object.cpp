/*
 * Gives each Object a slot in one table while it lives, and runs its routines on the shared
 * Scheduler under its id. An id is a slot's index with its generation; Retire raises the
 * generation, so that old handles can be told from those of the slot's next owner. Freed slots are
 * chained through `nextFree`, and the table grows only when that chain is empty.
 */
#include "engine/core/Object.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

constexpr std::uint32_t kNoSlot = ~0u;
std::uint32_t firstFreeSlot = kNoSlot;
int liveObjects = 0;

Routine Delayed(float seconds, Clock clock, std::function<void()> action) {
    co_await Seconds(seconds, clock);
    action();
}

}  // namespace

void ThrowNullReference(const char* function) {
    std::string_view type = function;
    // Cuts the type out of the function's signature: "[T = Door]" gives "Door".
    type = type.substr(type.rfind("T = ") + 4);
    throw std::logic_error(
        fmt::format("A reference to a {} is not set, or its target is gone", type.substr(0, type.rfind(']'))));
}

Object::Object() {
    if (firstFreeSlot == kNoSlot) {
        // Never freed, since objects with static storage may end after it would be.
        static auto& table = *new std::vector<Handle::Slot>;
        table.push_back({nullptr, 1, kNoSlot});
        // Growing may move the slots, so the pointer is taken afresh.
        Handle::slots = table.data();
        firstFreeSlot = Handle::slotCount++;
    }
    Handle::Slot& slot = Handle::slots[firstFreeSlot];
    id_ = {firstFreeSlot, slot.generation};
    firstFreeSlot = slot.nextFree;
    slot.object = this;
    ++liveObjects;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // A second call, as from the destructor after an early Retire, must not free a slot that may
    // have a new owner.
    if (!id_.Get()) return;
    Handle::slots[id_.index] = {nullptr, id_.generation + 1, firstFreeSlot};
    firstFreeSlot = id_.index;
    --liveObjects;
}

int Object::LiveCount() { return liveObjects; }

Task Object::Run(Routine routine) { return Shared<Scheduler>().Start(id_, std::move(routine)); }

Task Object::Delay(float seconds, std::function<void()> action, Clock clock) {
    return Run(Delayed(seconds, clock, std::move(action)));
}

void Object::StopRoutines() { Shared<Scheduler>().StopAll(id_); }

}  // namespace engine
