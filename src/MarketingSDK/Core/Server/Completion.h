#pragma once

#include <functional>

namespace marketing {

/// Takes whether a request to the backend succeeded, and its answer. It may be empty.
template <class T>
using Completion = std::function<void(bool success, const T& answer)>;

/// Answers that the request failed.
template <class T>
void Refuse(const Completion<T>& onComplete) {
    if (onComplete) onComplete(false, T{});
}

}  // namespace marketing
