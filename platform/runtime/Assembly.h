#pragma once
// A set of embedded resources under one assembly name, as the build compiled them into the binary.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ResourceEntry.h"
#include "platform/runtime/Stream.h"

namespace Runtime {

class Assembly {
public:
    explicit Assembly(const ResourceTable& table) : table_(&table) {}

    // The application's own assembly, made from the resources compiled into the program.
    static const Assembly& App();

    // The simple name, e.g. "Tallowbrook.iOS".
    std::string_view Name() const { return table_->AssemblyName; }
    std::vector<std::string> GetManifestResourceNames() const;
    // The bytes of a resource, or nullptr when there is none of that name.
    const ResourceEntry* Find(std::string_view name) const;
    // A read-only stream over a resource; nullptr when there is none of that name.
    std::unique_ptr<Stream> GetManifestResourceStream(std::string_view name) const;

private:
    const ResourceTable* table_;
};

}  // namespace Runtime
