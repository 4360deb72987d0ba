#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// The single instances of the running app. They end with it, last made first. Main thread only.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    template <class T>
    static T& Get() {
        static const std::size_t slot = NextSlot();
        if (void* found = Find(slot)) return *static_cast<T*>(found);
        return *static_cast<T*>(Keep(slot, std::make_shared<T>()));
    }

private:
    static std::size_t NextSlot();
    static void* Find(std::size_t slot) {
        return current_ && slot < current_->bySlot_.size() ? current_->bySlot_[slot] : nullptr;
    }
    static void* Keep(std::size_t slot, std::shared_ptr<void> service);

    static inline Services* current_ = nullptr;
    std::vector<void*> bySlot_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned_;
};

/// The running app's one T, made on first use. This is where state goes that would otherwise be static.
template <class T>
T& Shared() {
    return Services::Get<T>();
}

}  // namespace engine
