#pragma once
// One file compiled into the binary, and the table of an assembly's files.

#include <cstddef>
#include <span>
#include <string_view>

namespace Runtime {

struct ResourceEntry {
    std::string_view Name;  // manifest name, e.g. "Tallowbrook.iOS.images.logo.png"
    const unsigned char* Data;
    std::size_t Size;
};

struct ResourceTable {
    std::string_view AssemblyName;
    std::span<const ResourceEntry> Entries;
};

// The table generated from resources/ at build time (defined by the generated source).
const ResourceTable& AppResourceTable();

}  // namespace Runtime
