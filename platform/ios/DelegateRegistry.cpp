/*
 * Maps class names to delegate factories in one process-wide table guarded by a mutex. Register
 * writes the table, while IsRegistered and Create read it, and Create runs the chosen factory only
 * after releasing the lock. The table is a function-local static built on first use, with
 * FormsApplicationDelegate already in it.
 */
#include "platform/ios/DelegateRegistry.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/ios/FormsApplicationDelegate.h"
#include "platform/runtime/Exceptions.h"

namespace Ios {

namespace {

struct Table {
    std::mutex Mutex;
    // std::less<> lets find and contains take a string_view without building a std::string.
    std::map<std::string, DelegateRegistry::Factory, std::less<>> Factories;
};

Table& Classes() {
    // The kit's delegate base is exported like any other class, so it is there from the start.
    static Table table{{}, {{FormsApplicationDelegate::RegisteredClassName, [] {
                                 return std::make_shared<FormsApplicationDelegate>();
                             }}}};
    return table;
}

}  // namespace

void DelegateRegistry::Register(std::string className, Factory factory) {
    // Rejecting empty input here means Create never finds an empty factory.
    if (className.empty() || !factory) {
        throw Runtime::ArgumentException("A delegate class needs a name and a factory.");
    }
    Table& table = Classes();
    const std::lock_guard lock(table.Mutex);
    // insert_or_assign replaces an earlier factory registered under the same name.
    table.Factories.insert_or_assign(std::move(className), std::move(factory));
}

bool DelegateRegistry::IsRegistered(std::string_view className) {
    Table& table = Classes();
    const std::lock_guard lock(table.Mutex);
    return table.Factories.contains(className);
}

std::shared_ptr<UIApplicationDelegate> DelegateRegistry::Create(std::string_view className) {
    Factory factory;
    {
        Table& table = Classes();
        const std::lock_guard lock(table.Mutex);
        auto it = table.Factories.find(className);
        if (it == table.Factories.end()) {
            throw Runtime::ArgumentException("No delegate class is registered as '" +
                                             std::string(className) + "'.");
        }
        // The factory is copied, so it stays usable even if a later Register replaces the entry.
        factory = it->second;
    }
    // Called outside the lock: an init may register classes of its own.
    auto instance = factory();
    // A factory that answers nullptr becomes InvalidOperationException, so callers get either a
    // non-null delegate or an exception.
    if (!instance) {
        throw Runtime::InvalidOperationException("The init of '" + std::string(className) +
                                                 "' answered no object.");
    }
    return instance;
}

}  // namespace Ios
