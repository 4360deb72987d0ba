/*
 * Creates, keeps and tears down the running app's instances. A type takes its slot number on first
 * use and keeps it for the life of the process, while the instances behind the slots end with the
 * app.
 */
#include "engine/core/Services.h"

#include <stdexcept>

namespace engine {

Services::Services() {
    if (current_) throw std::logic_error("Only one app can run at a time");
    current_ = this;
}

Services::~Services() {
    while (!owned_.empty()) {
        auto [slot, service] = std::move(owned_.back());
        // Taken off the list before it ends, because its destructor may make further services,
        // which this loop then ends too. Its slot is cleared only afterwards, so it can still be
        // found meanwhile.
        owned_.pop_back();
        service.reset();
        bySlot_[slot] = nullptr;
    }
    current_ = nullptr;
}

std::size_t Services::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void* Services::Keep(std::size_t slot, std::shared_ptr<void> service) {
    if (!current_) throw std::logic_error("No app is running");
    if (slot >= current_->bySlot_.size()) current_->bySlot_.resize(slot + 1);
    current_->bySlot_[slot] = service.get();
    return current_->owned_.emplace_back(slot, std::move(service)).second.get();
}

}  // namespace engine
