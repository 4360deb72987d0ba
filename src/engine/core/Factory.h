#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Services.h"

namespace engine {

/// Makes subclasses of Base by their full names. The app's one table is `Shared<Factory<Base, Args...>>()`.
template <class Base, class... Args>
class Factory {
public:
    template <class T>
    void Add(std::string name) {
        makers_[std::move(name)] = [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<T>(std::forward<Args>(args)...);
        };
    }

    bool Has(std::string_view name) const { return makers_.contains(name); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : makers_) names.push_back(entry.first);
        return names;
    }

    /// Null for an unknown name.
    std::unique_ptr<Base> Create(std::string_view name, Args... args) const {
        const auto found = makers_.find(name);
        return found == makers_.end() ? nullptr : found->second(std::forward<Args>(args)...);
    }

private:
    std::map<std::string, std::unique_ptr<Base> (*)(Args...), std::less<>> makers_;
};

}  // namespace engine
