// Pasting a long line at the prompt: the text goes through a pseudo-terminal into the line editor
// on the main loop, as typed keys do, until the editor hands the whole line over. The cost per
// character, in CPU time of the main thread (the editor's work; the typist is another thread),
// should not grow with the length of the paste.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "frontend/LineEditor.h"
#include "platform/runtime/RunLoop.h"

namespace {

// Ten characters a round: ASCII, a two-byte letter, a wide one and a blank.
std::string PastedText(std::int64_t characters) {
    static constexpr std::string_view Round = "abcdefg\xC4\xB0\xE6\x97\xA5 ";
    std::string text;
    for (std::int64_t i = 0; i < characters / 10; ++i) {
        text += Round;
    }
    return text;
}

void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
        if (count <= 0) {
            return;
        }
        done += static_cast<std::size_t>(count);
    }
}

void Paste(benchmark::State& state) {
    const std::string text = PastedText(state.range(0));
    const std::string keys = text + "\r";
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int keyboard = -1;
    int terminal = -1;
    if (openpty(&keyboard, &terminal, nullptr, nullptr, &size) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    std::FILE* in = fdopen(terminal, "r");
    std::FILE* out = std::fopen("/dev/null", "w");
    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    for (auto _ : state) {
        std::optional<std::string> line;
        Frontend::LineEditor editor(in, out, "> ", [&](std::optional<std::string> typed) {
            line = std::move(typed);
            loop.Stop();
        });
        std::thread typist([&] { WriteAll(keyboard, keys); });
        while (!line) {
            loop.Run();
        }
        typist.join();
        if (*line != text) {
            state.SkipWithError("the line arrived changed");
            break;
        }
    }
    state.counters["per character"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::fclose(out);
    std::fclose(in);
    close(keyboard);
}

BENCHMARK(Paste)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
