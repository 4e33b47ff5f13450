// The interactive prompt, edited with libedit: the keys of a Linux prompt (left, right,
// backspace, home, end, history on up and down), read on the main loop as they arrive. Whatever
// else the program prints goes between Hide() and Show(), so the typed line stays in view below it.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace Frontend {

class LineEditor {
public:
    // Called on the main thread with each line (without its end), then once with nothing at the
    // end of input (Ctrl-D on an empty line, the terminal gone).
    using LineHandler = std::function<void(std::optional<std::string> line)>;

    // Main thread. Edits lines typed on the terminal in, drawing on out, and shows the prompt.
    // One editor may live at a time. Throws std::system_error when in cannot be read.
    LineEditor(std::FILE* in, std::FILE* out, std::string prompt, LineHandler onLine);
    // Leaves the terminal as it found it; a line being typed is dropped.
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Erases the prompt and the typed text, leaving the cursor at the start of an empty line.
    void Hide();
    // Draws the prompt and the typed text again, the cursor where it was; nothing when shown.
    void Show();
    // Gives the terminal back in its normal mode, the line hidden (before the process stops).
    void ReleaseTerminal();
    // Takes the terminal again and shows the line (after the process is continued).
    void TakeTerminal();

private:
    static void OnLine(char* line);
    static int ReadKey(std::FILE* stream);
    void OnReadable();
    void Finish(std::optional<std::string> line);

    std::FILE* in_;
    std::FILE* out_;
    std::string prompt_;
    LineHandler onLine_;
    bool shown_ = false;
    bool ended_ = false;
    bool inputEnded_ = false;
};

}  // namespace Frontend
