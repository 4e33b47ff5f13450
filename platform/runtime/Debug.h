#pragma once
// The diagnostic text sink: one line per call, to stderr unless a test or the front end has put
// another sink in place. Thread-safe: each call is one whole line, never interleaved with another.

#include <functional>
#include <string_view>

namespace Runtime {

class Debug {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Any thread: writes line (without its line break) to the sink.
    static void WriteLine(std::string_view line);
    // Replaces the sink and returns the one it replaces; nullptr restores stderr.
    static Sink SetSink(Sink sink);
};

}  // namespace Runtime
