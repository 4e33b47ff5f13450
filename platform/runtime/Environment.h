#pragma once
// Facts about the platform the program runs on.

#include <string_view>

namespace Runtime {

class Environment {
public:
    // The platform's line separator: "\n" on Linux.
    static constexpr std::string_view NewLine() { return "\n"; }
};

}  // namespace Runtime
