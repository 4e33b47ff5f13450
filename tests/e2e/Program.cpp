/*
 * Starts the tallowbrook binary in a forked child whose standard descriptors are built from a
 * Descriptors value, waits for it, and reads back its exit status, output and error. Every public
 * Run function ends in Run, which names temporary files for input, output and error before the
 * fork and sets the culture and time zone in this process's environment so that the child inherits
 * them. RunChild then opens those files and places them on descriptors 0, 1 and 2. RunScript and
 * RunScriptWithLang store the script path in a file-level variable that LastScriptPath returns, so
 * LastScriptPath is only meaningful after one of them.
 */
#include "Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace EndToEnd {
namespace {

// Overwritten by each RunScript and RunScriptWithLang call and shared by all tests in the process.
std::string scriptPath;

// The name joins the current test's suite, the test's name and stem, so each test's files stay
// apart; current_test_info is dereferenced, so this must run inside a test.
std::string TempFile(const std::string& stem, const std::string& content) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs from other build directories apart.
    std::string path = testing::TempDir() + "tallowbrook_" + std::to_string(getpid()) + "_" +
                       test->test_suite_name() + "_" + test->name() + "_" + stem;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned; an earlier file of the same name is truncated.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// A file that does not exist gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What the child's standard descriptors are made of, all opened or named before the fork.
struct ChildFiles {
    std::string In;  // empty: standard input closed
    std::string Out;
    OutputKind Output = OutputKind::Captured;
    int PipeEnd = -1;  // ReaderGone: the writing end
    std::string Err;
    bool IgnoreBrokenPipe = false;
};

// Puts fd on target, or closes target when fd is negative; false on failure.
bool Place(int fd, int target) {
    // EBADF means target was already closed, which is the state wanted, so it counts as success.
    if (fd < 0) {
        return close(target) == 0 || errno == EBADF;
    }
    // When fd already is target nothing is copied, since closing it would lose it; otherwise the
    // original is closed after dup2 so no extra descriptor reaches the program.
    return fd == target || (dup2(fd, target) == target && close(fd) == 0);
}

// Only async-signal-safe calls between fork and exec.
void RunChild(const std::vector<std::string>& args, const ChildFiles& files) {
    const int inFd = files.In.empty() ? -1 : open(files.In.c_str(), O_RDONLY);
    int outFd = -1;
    if (files.Output == OutputKind::ReaderGone) {
        outFd = files.PipeEnd;
    } else if (files.Output != OutputKind::Closed) {
        outFd = open(files.Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    // Standard error always goes to a file, so the message can be read back even when standard
    // output is closed or broken.
    const int errFd = open(files.Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Any failed open or placement ends the child with 126, which keeps it apart from 127 for a
    // failed execv; both reach the parent as Status.
    if ((inFd < 0 && !files.In.empty()) || (outFd < 0 && files.Output != OutputKind::Closed) ||
        errFd < 0 || !Place(errFd, STDERR_FILENO) || !Place(outFd, STDOUT_FILENO) ||
        !Place(inFd, STDIN_FILENO)) {
        _exit(126);
    }
    // Set after the descriptors are placed; an ignored signal stays ignored across execv, so the
    // program starts with SIGPIPE ignored.
    if (files.IgnoreBrokenPipe) {
        signal(SIGPIPE, SIG_IGN);
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        // execv takes non-const pointers; the strings stay alive because execv either replaces the
        // process or falls through to _exit.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv failed.
    _exit(127);
}

// The child's environment is set here, before fork: a stable culture and time zone. An empty
// lang is the invariant culture.
ProgramRun Run(const std::vector<std::string>& launcher, const std::vector<std::string>& args,
               const Descriptors& descriptors, const std::string& lang) {
    // The launcher comes first, so that, for example, taskset gets the binary as its own argument.
    std::vector<std::string> command = launcher;
    command.emplace_back(TB_BINARY);
    command.insert(command.end(), args.begin(), args.end());
    ChildFiles files;
    // A given InputPath wins over Input; an empty InputPath leaves In empty, which RunChild turns
    // into a closed descriptor 0.
    files.In = descriptors.InputPath.value_or(TempFile("stdin", descriptors.Input));
    files.Output = descriptors.Output;
    // With DeviceFull every write fails with ENOSPC; for Closed and ReaderGone a stdout file is
    // named but RunChild never opens it.
    files.Out = descriptors.Output == OutputKind::DeviceFull ? "/dev/full" : TempFile("stdout", "");
    files.Err = TempFile("stderr", "");
    files.IgnoreBrokenPipe = descriptors.IgnoreBrokenPipe;
    int pipeEnds[2] = {-1, -1};
    if (descriptors.Output == OutputKind::ReaderGone) {
        if (pipe(pipeEnds) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        // The reading end is closed at once, so the program's first write to the pipe finds no
        // reader.
        close(pipeEnds[0]);
        files.PipeEnd = pipeEnds[1];
    }
    // These variables change in the test process itself and carry over to later runs. An empty
    // lang sets LC_ALL=C, which overrides every category; otherwise the LC_ variables that would
    // override LANG are removed so that LANG alone decides.
    if (lang.empty()) {
        setenv("LC_ALL", "C", 1);
    } else {
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_COLLATE"}) {
            unsetenv(variable);
        }
        setenv("LANG", lang.c_str(), 1);
    }
    setenv("TZ", "UTC", 1);
    // Everything is prepared before this point, so the child only has to open, dup2 and execv.
    const pid_t child = fork();
    if (child == 0) {
        RunChild(command, files);
    }
    // The parent's copy of the writing end is closed, leaving the child as the pipe's only writer.
    if (files.PipeEnd >= 0) {
        close(files.PipeEnd);
    }
    ProgramRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "could not run " << TB_BINARY;
        return run;
    }
    // A program killed by SIGPIPE gives 128 + SIGPIPE here, which the tests compare against.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Out is read only for Captured and stays empty for the other kinds.
    if (descriptors.Output == OutputKind::Captured) {
        run.Out = ReadFile(files.Out);
    }
    run.Err = ReadFile(files.Err);
    return run;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input) {
    return RunProgramUnder({}, args, input);
}

ProgramRun RunProgramUnder(const std::vector<std::string>& launcher,
                           const std::vector<std::string>& args, const std::string& input) {
    Descriptors descriptors;
    descriptors.Input = input;
    return Run(launcher, args, descriptors, "");
}

ProgramRun RunProgramWith(const std::vector<std::string>& args, const Descriptors& descriptors) {
    return Run({}, args, descriptors, "");
}

ProgramRun RunScript(const std::string& script, const std::vector<std::string>& args) {
    // Replaces the path that an earlier RunScript stored.
    scriptPath = TempFile("script.tb", script);
    std::vector<std::string> all{"--script", scriptPath};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram(all);
}

ProgramRun RunScriptWithLang(const std::string& lang, const std::string& script) {
    scriptPath = TempFile("script.tb", script);
    return Run({}, {"--script", scriptPath, "--clock", "virtual"}, Descriptors{}, lang);
}

const std::string& LastScriptPath() {
    return scriptPath;
}

void ExpectLinesInOrder(const std::string& out, const std::vector<std::string>& lines) {
    // A line starts at the start of the output or after a line break.
    const std::string text = "\n" + out;
    std::size_t from = 0;
    for (const std::string& line : lines) {
        // The match must be followed by a newline, so the last wanted line must end with one in
        // out.
        const std::size_t at = text.find("\n" + line + "\n", from);
        ASSERT_NE(at, std::string::npos)
            << "missing after offset " << from << ": " << line << "\n--- output ---\n"
            << out;
        // from lands on the newline that closed the match, so the next line may begin right after
        // it: in text "\nA\nB\n", A is found at 0, from becomes 2, and "\nB\n" is found at 2.
        from = at + line.size() + 1;
    }
}

}  // namespace EndToEnd
