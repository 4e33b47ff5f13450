#include "frontend/LineEditor.h"

// libedit's readline-compatible interface; its header needs stdio declared first.
#include <editline/readline.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "frontend/Utf8.h"
#include "platform/runtime/RunLoop.h"

namespace Frontend {
namespace {

// libedit calls back without context: the one live editor.
LineEditor* active = nullptr;

// The columns that text takes, one a code point (the prompt's commands are plain text).
int Columns(std::string_view text) {
    int columns = 0;
    while (!text.empty()) {
        char32_t codePoint = 0;
        const int length = Utf8::DecodeOne(text, codePoint);
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
        ++columns;
    }
    return columns;
}

}  // namespace

LineEditor::LineEditor(std::FILE* in, std::FILE* out, std::string prompt, LineHandler onLine)
    : in_(in), out_(out), prompt_(std::move(prompt)), onLine_(std::move(onLine)) {
    if (fileno(in_) < 0) {
        throw std::system_error(errno, std::generic_category(), "fileno");
    }
    active = this;
    rl_readline_name = "tallowbrook";
    rl_instream = in_;
    rl_outstream = out_;
    // Signals are the platform's (suspension); libedit is only asked to let go of the terminal.
    rl_catch_signals = 0;
    rl_getc_function = ReadKey;
    using_history();
    // Installing draws the prompt.
    rl_callback_handler_install(prompt_.c_str(), OnLine);
    shown_ = true;
    Runtime::RunLoop::Main().Watch(fileno(in_), [this] { OnReadable(); });
}

LineEditor::~LineEditor() {
    Runtime::RunLoop::Main().Unwatch(fileno(in_));
    Hide();
    rl_callback_handler_remove();
    rl_deprep_terminal();
    active = nullptr;
}

void LineEditor::Hide() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    int rows = 0;
    int columns = 0;
    rl_get_screen_size(&rows, &columns);
    const std::string_view typed(rl_line_buffer != nullptr ? rl_line_buffer : "");
    const auto point = static_cast<std::size_t>(rl_point);
    const int cursor = Columns(prompt_) + Columns(typed.substr(0, std::min(point, typed.size())));
    const int rowsAbove = columns > 0 ? cursor / columns : 0;
    if (rowsAbove > 0) {
        std::fprintf(out_, "\x1b[%dA", rowsAbove);
    }
    std::fputs("\r\x1b[J", out_);
    std::fflush(out_);
}

void LineEditor::Show() {
    if (shown_ || ended_) {
        return;
    }
    shown_ = true;
    // Forgets what libedit thinks is on the screen and draws prompt and line where the cursor is.
    rl_forced_update_display();
    std::fflush(out_);
}

void LineEditor::ReleaseTerminal() {
    Hide();
    rl_deprep_terminal();
}

void LineEditor::TakeTerminal() {
    rl_prep_terminal(1);
    Hide();
    Show();
}

void LineEditor::OnLine(char* line) {
    LineEditor* editor = active;
    if (line == nullptr) {
        editor->Finish(std::nullopt);
        return;
    }
    std::string text(line);
    std::free(line);
    if (!text.empty()) {
        add_history(text.c_str());
    }
    // After a line libedit would read the next one whole, blocking the loop, until the handler
    // is installed again; installing draws the prompt on the fresh line, which is taken away
    // until the command has run and Show() is called.
    rl_callback_handler_install(editor->prompt_.c_str(), OnLine);
    std::fputs("\r\x1b[K", editor->out_);
    std::fflush(editor->out_);
    editor->shown_ = false;
    editor->onLine_(std::move(text));
}

int LineEditor::ReadKey(std::FILE* stream) {
    unsigned char key = 0;
    for (;;) {
        const ssize_t count = read(fileno(stream), &key, 1);
        if (count == 1) {
            return key;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        active->inputEnded_ = true;
        return EOF;
    }
}

void LineEditor::OnReadable() {
    if (ended_) {
        return;
    }
    shown_ = true;
    rl_callback_read_char();
    if (inputEnded_) {
        Finish(std::nullopt);
    }
}

void LineEditor::Finish(std::optional<std::string> line) {
    if (ended_) {
        return;
    }
    ended_ = true;
    Runtime::RunLoop::Main().Unwatch(fileno(in_));
    Hide();
    onLine_(std::move(line));
}

}  // namespace Frontend
