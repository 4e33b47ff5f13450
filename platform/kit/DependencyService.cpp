/*
 * Backs DependencyService with one registry, built on first use, that maps an interface's type to
 * its factory and its cached instance; every access holds the registry's lock.
 */
#include "platform/kit/DependencyService.h"

#include <map>
#include <mutex>

namespace Kit {
namespace {

struct Registration {
    std::shared_ptr<void> (*Factory)();
    std::shared_ptr<void> Instance;
};

struct Registry {
    // Recursive because GetShared runs a factory while holding the lock, so a constructor that
    // itself calls Get on the same thread does not deadlock.
    std::recursive_mutex Mutex;
    std::map<std::type_index, Registration> Entries;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void DependencyService::RegisterFactory(std::type_index key, Factory factory) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    // Clears any cached instance, so the next Get builds a new one; holders of the old instance
    // keep theirs.
    registry.Entries.insert_or_assign(key, Registration{factory, nullptr});
}

std::shared_ptr<void> DependencyService::GetShared(std::type_index key) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    auto it = registry.Entries.find(key);
    if (it == registry.Entries.end()) {
        return nullptr;
    }
    if (!it->second.Instance) {
        // If Factory throws, Instance stays empty and a later call runs the factory again.
        it->second.Instance = it->second.Factory();
    }
    return it->second.Instance;
}

}  // namespace Kit
