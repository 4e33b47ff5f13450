// The whole program from start to its first screen, beside a trivial C++ program's start and exit.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program with its output thrown away and waits for it; aborts the benchmark on failure.
void RunOnce(benchmark::State& state, std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        state.SkipWithError(("could not run " + args[0]).c_str());
    }
}

void BM_TrivialProgram(benchmark::State& state) {
    for (auto _ : state) {
        RunOnce(state, {TB_TRIVIAL});
    }
}

// Starts the program, draws the start page once and quits.
void BM_FirstScreen(benchmark::State& state) {
    const std::string script = "/tmp/tallowbrook-bench-startup-" + std::to_string(getpid());
    std::ofstream(script) << "show\nquit\n";
    for (auto _ : state) {
        RunOnce(state, {TB_BINARY, "--clock", "virtual", "--script", script});
    }
    std::remove(script.c_str());
}

BENCHMARK(BM_TrivialProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
