#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Draws without repeat, across levels and restarts: what has been drawn is kept in the preferences as a JSON array.
/// T is int or std::string.
template <class T>
class UsedList {
public:
    struct Rules {
        std::optional<T> excluded;  // is not drawn
        std::vector<T> kept;        // count as used even when the list starts again
    };

    /// Loads the list. A stored text that is not an array of T counts as empty.
    explicit UsedList(std::string key);

    /// The index of a random entry that has not been used. The list starts again once it is as long as `entries`, and
    /// a draw that still finds nothing fresh gives up the rule. `entries` must not be empty.
    int Draw(const std::vector<T>& entries, const Rules& rules = {});
    void Add(T entry);
    void Save() const;

private:
    std::string _key;
    std::vector<T> _used;
};

/// Draws one of the indices below `count`.
int DrawIndex(UsedList<int>& used, std::size_t count);

}  // namespace game
