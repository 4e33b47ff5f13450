/*
 * A one-line prompt editor on a raw-mode terminal, driven by the run loop. The constructor saves
 * the terminal mode, switches to raw, draws the prompt and watches the input descriptor.
 * OnReadable reads what has arrived, decodes keys with DecodeKeys while keeping incomplete bytes
 * in unread_, and applies each key through Press; the line_ calls append their terminal output to
 * one string that is written once. Accept passes each line to onLine_ and records history; Finish
 * passes nullopt once and stops reading. Hide, Show, ReleaseTerminal and TakeTerminal let the
 * owner write above the prompt and suspend.
 */
#include "frontend/LineEditor.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "frontend/TerminalText.h"
#include "frontend/Utf8.h"
#include "platform/runtime/RunLoop.h"

namespace Frontend {
namespace {

// Used before the window size is known, and when neither descriptor reports one.
constexpr int DefaultColumns = 80;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The longest start that all candidates share, cut back to a whole code point.
std::string CommonStart(const std::vector<std::string>& candidates) {
    // Narrowed by each candidate: {"show", "shop"} gives "sho". Trailing continuation bytes, then
    // one lead byte, are removed, so the result never ends inside a multibyte sequence; "\xC3"
    // left by a mismatch is dropped.
    std::string common = candidates.front();
    for (const std::string& candidate : candidates) {
        const auto [end, unused] =
            std::mismatch(common.begin(), common.end(), candidate.begin(), candidate.end());
        common.erase(end, common.end());
    }
    while (!common.empty() && (static_cast<unsigned char>(common.back()) & 0xC0u) == 0x80u) {
        common.pop_back();
    }
    if (!common.empty() && static_cast<unsigned char>(common.back()) >= 0xC0u) {
        common.pop_back();
    }
    return common;
}

}  // namespace

LineEditor::LineEditor(std::FILE* in, std::FILE* out, std::string prompt, LineHandler onLine,
                       Completer complete)
    : out_(out),
      fd_(fileno(in)),
      onLine_(std::move(onLine)),
      complete_(std::move(complete)),
      line_(std::move(prompt), DefaultColumns) {
    // fileno gives -1 for a stream with no descriptor.
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(), "fileno");
    }
    termios mode{};
    // When tcgetattr fails, as it does on a non-terminal, normal_ stays empty and SetRaw does
    // nothing.
    if (tcgetattr(fd_, &mode) == 0) {
        normal_ = mode;
    }
    SetRaw(true);
    std::string drawn;
    // The width is measured before the first draw, so the prompt is laid out for the real window.
    line_.Resize(Columns(), drawn);
    line_.Show(drawn);
    Write(drawn);
    Runtime::RunLoop::Main().Watch(fd_, [this] { OnReadable(); });
}

LineEditor::~LineEditor() {
    // Reading stops before the mode is restored, so no key is read after the prompt is gone.
    Runtime::RunLoop::Main().Unwatch(fd_);
    Hide();
    SetRaw(false);
}

bool LineEditor::Hide() {
    const bool shown = line_.Shown();
    std::string drawn;
    line_.Hide(drawn);
    Write(drawn);
    return shown;
}

void LineEditor::Show() {
    // Once input has ended, the prompt is never shown again.
    if (ended_) {
        return;
    }
    std::string drawn;
    line_.Show(drawn);
    Write(drawn);
}

void LineEditor::ReleaseTerminal() {
    // The prompt is removed and cooked mode restored before suspending, so the shell gets the
    // terminal as it was.
    Hide();
    SetRaw(false);
}

void LineEditor::TakeTerminal() {
    SetRaw(true);
    // After a resume the prompt is drawn anew and ends shown whatever its earlier state, unless
    // input has ended.
    Hide();
    Show();
}

void LineEditor::WindowResized() {
    std::string drawn;
    line_.Resize(Columns(), drawn);
    Write(drawn);
}

// Reads what has come, as much as there is: a paste is taken in large pieces, each typed into
// the line at once and drawn with one write.
void LineEditor::OnReadable() {
    if (ended_) {
        return;
    }
    char bytes[16384];
    const ssize_t count = read(fd_, bytes, sizeof bytes);
    // EINTR and EAGAIN only mean nothing to read yet; other errors and end of file end the input.
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (count <= 0) {
        Finish(std::nullopt);
        return;
    }
    unread_.append(bytes, static_cast<std::size_t>(count));
    std::vector<Key> keys;
    // Bytes of an incomplete key stay in unread_ and are joined by the next read.
    unread_.erase(0, DecodeKeys(unread_, keys));
    std::string drawn;
    for (const Key& key : keys) {
        // A key such as Ctrl-D on an empty line ends input; the keys after it are dropped.
        if (ended_) {
            break;
        }
        Press(key, drawn);
    }
    Write(drawn);
}

void LineEditor::Press(const Key& key, std::string& out) {
    const std::string& text = line_.Text();
    const std::size_t point = line_.Point();
    // tabbed_ tells whether the previous key was Tab. In the Tab case it is restored so Complete
    // can see a second Tab, then set for the next key.
    const bool tabbed = std::exchange(tabbed_, key.Kind == KeyKind::Tab);
    switch (key.Kind) {
        case KeyKind::Text:
            line_.Insert(key.Text, out);
            break;
        case KeyKind::Enter:
            Accept(out);
            break;
        case KeyKind::Tab:
            tabbed_ = tabbed;
            Complete(out);
            tabbed_ = true;
            break;
        case KeyKind::Backspace:
            // PreviousCharacter steps back over a whole UTF-8 character, never part of one.
            if (point > 0) {
                line_.Erase(Utf8::PreviousCharacter(text, point), point, out);
            }
            break;
        case KeyKind::DeleteOrEnd:
            if (text.empty()) {
                // Pending output is written first and cleared because Finish calls onLine_, which
                // may write; OnReadable writes out again at the end.
                Write(out);
                out.clear();
                Finish(std::nullopt);
                break;
            }
            // On a non-empty line, Ctrl-D deletes the character under the cursor, as Delete does.
            [[fallthrough]];
        case KeyKind::Delete:
            if (point < text.size()) {
                line_.Erase(point, Utf8::NextCharacter(text, point), out);
            }
            break;
        case KeyKind::Left:
            line_.MoveTo(Utf8::PreviousCharacter(text, point), out);
            break;
        case KeyKind::Right:
            line_.MoveTo(Utf8::NextCharacter(text, point), out);
            break;
        case KeyKind::WordLeft:
        case KeyKind::KillWordBefore: {
            std::size_t start = point;
            // Blanks are skipped first, then the word. For "ab  cd" with the point at 6 it stops
            // at 4; from 4 in "ab  " it goes to 2, then to 0.
            while (start > 0 && IsBlank(text[start - 1])) {
                --start;
            }
            while (start > 0 && !IsBlank(text[start - 1])) {
                --start;
            }
            if (key.Kind == KeyKind::WordLeft) {
                line_.MoveTo(start, out);
            } else {
                line_.Erase(start, point, out);
            }
            break;
        }
        case KeyKind::WordRight: {
            std::size_t end = point;
            while (end < text.size() && IsBlank(text[end])) {
                ++end;
            }
            while (end < text.size() && !IsBlank(text[end])) {
                ++end;
            }
            line_.MoveTo(end, out);
            break;
        }
        case KeyKind::Home:
            line_.MoveTo(0, out);
            break;
        case KeyKind::End:
            line_.MoveTo(text.size(), out);
            break;
        case KeyKind::Up:
            // recalled_ indexes history_; history_.size() stands for the draft line being typed.
            if (recalled_ > 0) {
                Recall(recalled_ - 1, out);
            }
            break;
        case KeyKind::Down:
            if (recalled_ < history_.size()) {
                Recall(recalled_ + 1, out);
            }
            break;
        case KeyKind::KillToStart:
            line_.Erase(0, point, out);
            break;
        case KeyKind::KillToEnd:
            line_.Erase(point, text.size(), out);
            break;
        case KeyKind::ClearScreen:
            if (line_.Shown()) {
                line_.Hide(out);
                // Home and clear-screen sequences; the prompt is drawn again at the top.
                out += "\x1b[H\x1b[2J";
                line_.Show(out);
            }
            break;
    }
}

// The finished line leaves the screen; it stays hidden until the program shows the prompt again,
// once the line's command has run.
void LineEditor::Accept(std::string& out) {
    // Copied, because Replace then empties the line.
    std::string line = line_.Text();
    line_.Hide(out);
    line_.Replace({}, 0, out);
    // Empty lines and repeats of the last entry are not stored.
    if (!line.empty() && (history_.empty() || history_.back() != line)) {
        history_.push_back(line);
    }
    recalled_ = history_.size();
    draft_.clear();
    // Written before onLine_, because the handler may write output where the prompt was.
    Write(out);
    out.clear();
    onLine_(std::move(line));
}

void LineEditor::Recall(std::size_t index, std::string& out) {
    // Leaving the draft saves what was typed, so Down past the last entry brings it back.
    if (recalled_ == history_.size()) {
        draft_ = line_.Text();
    }
    recalled_ = index;
    std::string text = index < history_.size() ? history_[index] : draft_;
    const std::size_t end = text.size();
    // The cursor goes to the end of the recalled text.
    line_.Replace(std::move(text), end, out);
}

// One candidate is put in whole, with a blank after it; several put in what they share, and
// a second Tab lists them above the prompt.
void LineEditor::Complete(std::string& out) {
    if (!complete_) {
        return;
    }
    const std::string before = line_.Text().substr(0, line_.Point());
    const Completion found = complete_(before);
    if (found.Candidates.empty()) {
        return;
    }
    // Bytes of the word already typed before the point. For "show ti" with Start 5, typed is 2,
    // and a single candidate "title" inserts "tle ".
    const std::size_t typed = before.size() - std::min(found.Start, before.size());
    const std::string common = CommonStart(found.Candidates);
    if (found.Candidates.size() == 1) {
        // min covers a candidate shorter than what was typed.
        line_.Insert(common.substr(std::min(typed, common.size())) + " ", out);
    } else if (common.size() > typed) {
        line_.Insert(common.substr(typed), out);
    } else if (tabbed_) {
        const bool shown = line_.Shown();
        line_.Hide(out);
        std::string list;
        for (const std::string& candidate : found.Candidates) {
            list += (list.empty() ? "" : "  ") + EscapeControls(candidate);
        }
        out += list + "\r\n";
        if (shown) {
            line_.Show(out);
        }
    }
}

void LineEditor::Write(const std::string& bytes) {
    if (!bytes.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), out_);
        // Flushed on each write so the prompt appears at once through the stdio stream.
        std::fflush(out_);
    }
}

void LineEditor::Finish(std::optional<std::string> line) {
    // A second call is ignored, so onLine_ gets nullopt only once.
    if (ended_) {
        return;
    }
    ended_ = true;
    Runtime::RunLoop::Main().Unwatch(fd_);
    Hide();
    onLine_(std::move(line));
}

int LineEditor::Columns() const {
    // The output's size is asked first, then the input's.
    for (const int fd : {fileno(out_), fd_}) {
        winsize size{};
        if (fd >= 0 && ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
            return size.ws_col;
        }
    }
    return DefaultColumns;
}

// Keys one at a time and not echoed; the terminal's signals (Ctrl-C, Ctrl-Z) and its output
// processing stay as they were.
void LineEditor::SetRaw(bool raw) {
    if (!normal_) {
        return;
    }
    // Each mode is built from the saved normal_, so SetRaw(false) restores it exactly.
    termios mode = *normal_;
    if (raw) {
        // ISIG and OPOST stay set. IEXTEN off lets Ctrl-V reach the decoder instead of the
        // terminal's literal-next, and ICRNL off keeps Enter as CR. VMIN 1 with VTIME 0 makes read
        // return as soon as one byte arrives.
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
    }
    tcsetattr(fd_, TCSANOW, &mode);
}

}  // namespace Frontend
