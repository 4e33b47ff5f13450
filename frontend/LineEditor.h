// The interactive prompt: the keys of a Linux shell's prompt (left, right, backspace, delete,
// home, end, history on up and down, Ctrl-A/E/U/K/W/L, Tab completion), read on the main loop as
// they arrive. Text is UTF-8 whatever the locale says; the cursor moves by whole characters and
// wide ones take two columns. Whatever else the program prints goes between Hide() and Show(), so
// the typed line stays in view below it.
#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/Keys.h"
#include "frontend/PromptLine.h"

namespace Frontend {

// What Tab may put in place of the word before the cursor.
struct Completion {
    std::size_t Start = 0;                // where the word starts in the text before the cursor
    std::vector<std::string> Candidates;  // each starts with the word
};

class LineEditor {
public:
    // Called on the main thread with each line (without its end), then once with nothing at the
    // end of input (Ctrl-D on an empty line, the terminal gone).
    using LineHandler = std::function<void(std::optional<std::string> line)>;
    // Given the text before the cursor, what Tab may complete it with.
    using Completer = std::function<Completion(std::string_view before)>;

    // Main thread. Edits lines typed on the terminal in, drawing on out, and shows the prompt.
    // Without a completer Tab does nothing. One editor may live at a time. Throws
    // std::system_error when in cannot be read.
    LineEditor(std::FILE* in, std::FILE* out, std::string prompt, LineHandler onLine,
               Completer complete = {});
    // Leaves the terminal as it found it; a line being typed is dropped.
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Erases the prompt and the typed text, leaving the cursor at the start of an empty line.
    // Returns whether they were shown.
    bool Hide();
    // Draws the prompt and the typed text again, the cursor where it was; nothing when shown.
    void Show();
    // Gives the terminal back in its normal mode, the line hidden (before the process stops).
    void ReleaseTerminal();
    // Takes the terminal again and shows the line (after the process is continued).
    void TakeTerminal();
    // Reads the terminal's width again and draws the prompt for it (after SIGWINCH).
    void WindowResized();

private:
    void OnReadable();
    void Press(const Key& key, std::string& out);
    void Accept(std::string& out);
    void Recall(std::size_t index, std::string& out);
    void Complete(std::string& out);
    void Write(const std::string& bytes);
    void Finish(std::optional<std::string> line);
    int Columns() const;
    void SetRaw(bool raw);

    std::FILE* out_;
    int fd_;
    LineHandler onLine_;
    Completer complete_;
    PromptLine line_;
    std::string unread_;  // the start of a key whose other bytes have not come yet
    std::vector<std::string> history_;
    std::size_t recalled_ = 0;  // the history entry shown; history_.size() for the new line
    std::string draft_;         // the new line, kept while earlier ones are recalled
    bool tabbed_ = false;       // the last key was Tab
    bool ended_ = false;
    std::optional<termios> normal_;  // the terminal's mode before, when in is a terminal
};

}  // namespace Frontend
