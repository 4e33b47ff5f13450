#pragma once
// A move-only action for queues that hand work to another thread. A small action (a few captured
// handles) is kept in the object itself, so queuing it allocates nothing: the thread that takes
// it then frees nothing that the queuing thread allocated, which costs both threads cache misses
// in the allocator. A larger one is kept on the heap.

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Runtime {

class Work;

// What a Work can be made from: a callable that takes nothing, other than a Work (which moves).
template <class F>
concept WorkAction =
    !std::same_as<std::remove_cvref_t<F>, Work> && std::invocable<std::remove_cvref_t<F>&>;

// The storage is raw bytes that the action is built in; nothing reads them before that.
// NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
class Work {
public:
    // Room for a shared handle and a callable holding another one, or for a std::function.
    static constexpr std::size_t InlineSize = 48;

    Work() noexcept = default;
    Work(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): as std::function

    // Lambdas convert implicitly, as they do to std::function.
    template <WorkAction F>
    // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload)
    Work(F&& action) {
        using Stored = std::remove_cvref_t<F>;
        if constexpr (FitsInline<Stored>) {
            ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(action));
            ops_ = &InlineOps<Stored>;
        } else {
            ::new (static_cast<void*>(storage_)) Stored*(new Stored(std::forward<F>(action)));
            ops_ = &HeapOps<Stored>;
        }
    }

    Work(Work&& other) noexcept : ops_(other.ops_) {
        if (ops_ != nullptr) {
            ops_->MoveTo(other.storage_, storage_);
            other.ops_ = nullptr;
        }
    }

    Work& operator=(Work&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other.ops_ != nullptr) {
                other.ops_->MoveTo(other.storage_, storage_);
                ops_ = std::exchange(other.ops_, nullptr);
            }
        }
        return *this;
    }

    Work& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;
    ~Work() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Runs the action; it must hold one.
    void operator()() { ops_->Invoke(storage_); }

private:
    struct Ops {
        void (*Invoke)(void* storage);
        // Moves the action into empty storage and destroys what is left behind.
        void (*MoveTo)(void* from, void* to) noexcept;
        void (*Destroy)(void* storage) noexcept;
    };

    template <class Action>
    static constexpr bool FitsInline = std::is_nothrow_move_constructible_v<Action> &&
                                       sizeof(Action) <= InlineSize &&
                                       alignof(Action) <= alignof(std::max_align_t);

    template <class Action>
    static constexpr Ops InlineOps{
        [](void* storage) { (*std::launder(static_cast<Action*>(storage)))(); },
        [](void* from, void* to) noexcept {
            Action* source = std::launder(static_cast<Action*>(from));
            ::new (to) Action(std::move(*source));
            source->~Action();
        },
        [](void* storage) noexcept { std::launder(static_cast<Action*>(storage))->~Action(); },
    };

    template <class Action>
    static constexpr Ops HeapOps{
        [](void* storage) { (**std::launder(static_cast<Action**>(storage)))(); },
        [](void* from, void* to) noexcept {
            ::new (to) Action*(*std::launder(static_cast<Action**>(from)));
        },
        [](void* storage) noexcept { delete *std::launder(static_cast<Action**>(storage)); },
    };

    void Reset() noexcept {
        if (ops_ != nullptr) {
            std::exchange(ops_, nullptr)->Destroy(storage_);
        }
    }

    alignas(std::max_align_t) std::byte storage_[InlineSize];
    const Ops* ops_ = nullptr;
};
// NOLINTEND(cppcoreguidelines-pro-type-member-init)

}  // namespace Runtime
