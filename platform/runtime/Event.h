#pragma once
// Delegates and events with the platform's identity rules: a handler bound to an object and a
// method equals any other handler bound to the same object and method, so it can be removed by
// making it again. Removing takes out the last matching subscription.

#include <algorithm>
#include <utility>
#include <vector>

namespace Runtime {

template <class... Args>
class Delegate {
public:
    using Thunk = void (*)(void*, Args...);

    // A handler that calls target->Method(args...).
    template <auto Method, class C>
    static Delegate Bind(C* target) {
        return Delegate(target, [](void* t, Args... args) {
            (static_cast<C*>(t)->*Method)(std::forward<Args>(args)...);
        });
    }
    // A handler that calls a static function.
    template <void (*Function)(Args...)>
    static Delegate Static() {
        return Delegate(nullptr, [](void*, Args... args) { Function(std::forward<Args>(args)...); });
    }

    void operator()(Args... args) const { thunk_(target_, std::forward<Args>(args)...); }
    void* Target() const { return target_; }
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.thunk_ == b.thunk_;
    }

private:
    Delegate(void* target, Thunk thunk) : target_(target), thunk_(thunk) {}

    void* target_;
    Thunk thunk_;
};

template <class... Args>
class Event {
public:
    void Add(Delegate<Args...> handler) { handlers_.push_back(handler); }
    // Removes the last subscription equal to handler; nothing when there is none.
    void Remove(const Delegate<Args...>& handler) {
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) {
            handlers_.erase(std::next(it).base());
        }
    }
    // Calls the handlers subscribed when the call starts, in subscription order; a handler may
    // add or remove subscriptions meanwhile.
    void Invoke(Args... args) const {
        if (handlers_.empty()) {
            return;
        }
        const std::vector<Delegate<Args...>> snapshot = handlers_;
        for (const auto& handler : snapshot) {
            handler(args...);
        }
    }
    std::size_t Count() const { return handlers_.size(); }

private:
    std::vector<Delegate<Args...>> handlers_;
};

}  // namespace Runtime
