#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 64>
class InlineFunction;

/// A callback that is kept, like std::function, but holds its captures in place and so never allocates. A callable
/// whose captures do not fit is refused when it is compiled: capture less, or capture what it needs by reference.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        InlineFunction(F&& function) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity, "the callable's captures do not fit in place");
        static_assert(alignof(Stored) <= alignof(std::max_align_t));
        new (storage_) Stored(std::forward<F>(function));
        ops_ = &kOps<Stored>;
    }

    InlineFunction(const InlineFunction& other) : ops_(other.ops_) {
        if (ops_) ops_->copy(storage_, other.storage_);
    }
    InlineFunction(InlineFunction&& other) noexcept : ops_(other.ops_) {
        if (ops_) ops_->move(storage_, other.storage_);
    }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) {
            Reset();
            if (other.ops_) other.ops_->copy(storage_, other.storage_);
            ops_ = other.ops_;
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other.ops_) other.ops_->move(storage_, other.storage_);
            ops_ = other.ops_;
        }
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }

    R operator()(Args... args) const { return ops_->call(storage_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*copy)(void*, const void*);
        void (*move)(void*, void*);
        void (*destroy)(void*);
    };

    template <class F>
    static constexpr Ops kOps{
        [](void* f, Args&&... args) -> R { return (*static_cast<F*>(f))(std::forward<Args>(args)...); },
        [](void* to, const void* from) { new (to) F(*static_cast<const F*>(from)); },
        [](void* to, void* from) { new (to) F(std::move(*static_cast<F*>(from))); },
        [](void* f) { static_cast<F*>(f)->~F(); },
    };

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    // Called as std::function calls: the callable is the function's own, even through a const one.
    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
