/*
 * Looks up the resources of one compiled-in table by exact name, linearly, and wraps the bytes of
 * a found entry in a stream.
 */
#include "platform/runtime/Assembly.h"

namespace Runtime {

const Assembly& Assembly::App() {
    // Built once, on first call, over the program's table.
    static const Assembly app{AppResourceTable()};
    return app;
}

std::vector<std::string> Assembly::GetManifestResourceNames() const {
    std::vector<std::string> names;
    names.reserve(table_->Entries.size());
    for (const auto& entry : table_->Entries) {
        names.emplace_back(entry.Name);
    }
    return names;
}

const ResourceEntry* Assembly::Find(std::string_view name) const {
    for (const auto& entry : table_->Entries) {
        // Exact, case-sensitive comparison; the first entry with that name wins.
        if (entry.Name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::unique_ptr<Stream> Assembly::GetManifestResourceStream(std::string_view name) const {
    const ResourceEntry* entry = Find(name);
    if (entry == nullptr) {
        return nullptr;
    }
    return std::make_unique<Stream>(entry->Data, entry->Size);
}

}  // namespace Runtime
