#pragma once
// A process-wide registry of implementations by interface: the app registers one class per
// interface and asks for the shared instance, made on first request.

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Kit {

class DependencyService {
public:
    // Registers TImpl, made with its parameterless constructor, as the implementation of
    // TInterface, replacing an earlier registration and its instance.
    template <class TInterface, class TImpl>
    static void Register() {
        static_assert(std::is_base_of_v<TInterface, TImpl>, "TImpl must implement TInterface");
        RegisterFactory(
            typeid(TInterface), +[]() -> std::shared_ptr<void> {
                return std::shared_ptr<TInterface>(std::make_shared<TImpl>());
            });
    }

    // The shared instance of TInterface's implementation, made on the first call; nullptr when
    // no implementation is registered. Exceptions of the implementation's constructor pass
    // through, and a later call tries again.
    template <class TInterface>
    static std::shared_ptr<TInterface> Get() {
        return std::static_pointer_cast<TInterface>(GetShared(typeid(TInterface)));
    }

private:
    using Factory = std::shared_ptr<void> (*)();
    static void RegisterFactory(std::type_index key, Factory factory);
    static std::shared_ptr<void> GetShared(std::type_index key);
};

}  // namespace Kit
