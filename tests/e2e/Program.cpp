#include "Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace EndToEnd {
namespace {

std::string scriptPath;

std::string TempFile(const std::string& stem, const std::string& content) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs from other build directories apart.
    std::string path = testing::TempDir() + "tallowbrook_" + std::to_string(getpid()) + "_" +
                       test->test_suite_name() + "_" + test->name() + "_" + stem;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Only async-signal-safe calls between fork and exec.
void RunChild(const std::vector<std::string>& args, const std::string& in, const std::string& out,
              const std::string& err) {
    const int inFd = open(in.c_str(), O_RDONLY);
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || outFd < 0 || errFd < 0 || dup2(inFd, STDIN_FILENO) < 0 ||
        dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0) {
        _exit(126);
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

ProgramRun Run(const std::vector<std::string>& args, const std::string& input, const char* locale) {
    std::vector<std::string> command{TB_BINARY};
    command.insert(command.end(), args.begin(), args.end());
    const std::string in = TempFile("stdin", input);
    const std::string out = TempFile("stdout", "");
    const std::string err = TempFile("stderr", "");
    // The child's environment is set here, before fork: a stable culture and time zone.
    setenv("LC_ALL", locale, 1);
    setenv("TZ", "UTC", 1);
    const pid_t child = fork();
    if (child == 0) {
        RunChild(command, in, out, err);
    }
    ProgramRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "could not run " << TB_BINARY;
        return run;
    }
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    return run;
}

std::vector<std::string> ScriptArgs(const std::string& script,
                                    const std::vector<std::string>& args) {
    scriptPath = TempFile("script.tb", script);
    std::vector<std::string> all{"--script", scriptPath};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input) {
    return Run(args, input, "C");
}

ProgramRun RunScript(const std::string& script, const std::vector<std::string>& args) {
    return RunProgram(ScriptArgs(script, args));
}

ProgramRun RunScriptIn(const std::string& locale, const std::string& script,
                       const std::vector<std::string>& args) {
    return Run(ScriptArgs(script, args), "", locale.c_str());
}

const std::string& LastScriptPath() {
    return scriptPath;
}

}  // namespace EndToEnd
