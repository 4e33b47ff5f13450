// Typed at a terminal with standard output sent to a file (`> out.txt`, `| tee`): the prompt and
// its editing stay on the terminal, and the file gets the pages alone.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "PseudoTerminal.h"

namespace EndToEnd {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// With standard error on the terminal the prompt goes there; with both redirected, to the
// terminal itself.
TEST(RedirectedTerminalTest, ThePromptStaysOnTheTerminalAndThePagesGoToTheFile) {
    const std::string stem = testing::TempDir() + "tallowbrook_" + std::to_string(getpid());
    for (const std::string& errPath : {std::string(), stem + "_err.txt"}) {
        const std::string outPath = stem + "_out.txt";
        Terminal run({"--clock", "virtual"}, {},
                     {open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), errPath});
        ASSERT_TRUE(run.ReadUntil("> ")) << errPath << "\n" << run.Drawn();
        run.Type("tap Continue\r");
        ASSERT_TRUE(run.ReadUntil("tap Continue")) << run.Drawn();
        ASSERT_TRUE(run.ReadUntil("> ")) << run.Drawn();
        run.Type("quit\r");
        EXPECT_EQ(run.Status(), 0) << errPath;
        const std::string out = ReadFile(outPath);
        EXPECT_NE(out.find("\n== StartPage ==\n"), std::string::npos) << out;
        EXPECT_NE(out.find("\n== PreSummaryPage ==\n"), std::string::npos) << out;
        EXPECT_EQ(out.find_first_of("\x1b\r>"), std::string::npos) << out;
        EXPECT_EQ(run.Drawn().find("== StartPage"), std::string::npos) << run.Drawn();
    }
}

// `| head -1`: the reader takes the first page and goes; the next page ends the program by SIGPIPE
// as it ends other tools, with no word, and the terminal is left as it was found.
TEST(RedirectedTerminalTest, AReaderThatWentAwayEndsTheProgramAndGivesTheTerminalBack) {
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    Terminal run({"--clock", "virtual"}, {}, {pipeEnds[1], ""});
    std::string page;
    char bytes[4096];
    while (page.find("== StartPage ==") == std::string::npos) {
        const ssize_t count = read(pipeEnds[0], bytes, sizeof bytes);
        ASSERT_GT(count, 0);
        page.append(bytes, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    ASSERT_TRUE(run.ReadUntil("> ")) << run.Drawn();
    run.Type("show\r");
    EXPECT_EQ(run.Status(), 128 + SIGPIPE);
    EXPECT_TRUE(run.InNormalMode());
    EXPECT_EQ(run.Drawn().find("tallowbrook:"), std::string::npos) << run.Drawn();
}

}  // namespace
}  // namespace EndToEnd
