/*
 * Holds the text, the byte offset point_ and whether the line is drawn, and appends ANSI sequences
 * so the terminal mirrors each edit. A screen position is found by replaying the prompt and text
 * through Emit and Advance into a Spot, counted from the prompt's first row, with the terminal's
 * own wrapping. Most edits go through Redraw: Hide erases from the prompt's first row down, the
 * change is applied, and Show redraws from scratch. cursor_ must match the real cursor at all
 * times, because Hide and Move emit only relative movements from it.
 */
#include "frontend/PromptLine.h"

#include <fmt/format.h>

#include <algorithm>

#include "frontend/TerminalText.h"
#include "frontend/Utf8.h"

namespace Frontend {

PromptLine::PromptLine(std::string prompt, int columns)
    : prompt_(std::move(prompt)), columns_(std::max(columns, 1)) {}

template <typename Change>
void PromptLine::Redraw(std::string& out, const Change& change) {
    const bool shown = shown_;
    Hide(out);
    change();
    if (shown) {
        Show(out);
    }
}

void PromptLine::Insert(std::string_view text, std::string& out) {
    // Typing at the end of a shown line writes only the new text and moves cursor_ through it,
    // without a redraw.
    if (shown_ && point_ == text_.size()) {
        text_ += text;
        point_ = text_.size();
        Emit(text, cursor_, &out);
        return;
    }
    Redraw(out, [&] {
        text_.insert(point_, text);
        point_ += text.size();
    });
}

void PromptLine::MoveTo(std::size_t point, std::string& out) {
    point_ = std::min(point, text_.size());
    if (shown_) {
        PlaceCursor(out);
    }
}

void PromptLine::Replace(std::string text, std::size_t point, std::string& out) {
    Redraw(out, [&] {
        text_ = std::move(text);
        point_ = std::min(point, text_.size());
    });
}

void PromptLine::Erase(std::size_t from, std::size_t to, std::string& out) {
    Redraw(out, [&] {
        text_.erase(from, to - from);
        point_ = from;
    });
}

void PromptLine::Hide(std::string& out) {
    if (!shown_) {
        return;
    }
    shown_ = false;
    // Because Row counts from the prompt's first row, moving up that many rows and returning to
    // column 0 reaches the prompt's start. ESC[J then clears every wrapped row below it.
    if (cursor_.Row > 0) {
        out += fmt::format("\x1b[{}A", cursor_.Row);
    }
    out += "\r\x1b[J";
}

void PromptLine::Show(std::string& out) {
    if (shown_) {
        return;
    }
    shown_ = true;
    // Show requires the cursor to be at the start of a line, so tracking restarts at row 0, column
    // 0.
    cursor_ = {};
    Emit(prompt_, cursor_, &out);
    Emit(text_, cursor_, &out);
    PlaceCursor(out);
}

void PromptLine::Resize(int columns, std::string& out) {
    columns_ = std::max(columns, 1);
    if (shown_) {
        // The terminal has reflowed, so cursor_ is recomputed for the new width before Hide climbs
        // from it. Example: prompt "> " plus 10 characters, point at the end, 8 columns: 12
        // columns of text put the cursor at row 1, column 4.
        cursor_ = SpotAt(point_);
        Hide(out);
        Show(out);
    }
}

void PromptLine::Emit(std::string_view piece, Spot& spot, std::string* out) const {
    while (!piece.empty()) {
        char32_t codePoint = 0;
        const int length = Utf8::DecodeOne(piece, codePoint);
        const std::string_view one =
            piece.substr(0, length > 0 ? static_cast<std::size_t>(length) : 1);
        piece.remove_prefix(one.size());
        const std::string shown = EscapeControls(one);
        // An unescaped character takes its display width (possibly 0 or 2). An escaped one takes
        // one column per ASCII byte of its escape.
        if (shown == one) {
            Advance(spot, Utf8::Columns(codePoint));
        } else {
            // Escapes are ASCII: the terminal may wrap within one.
            for (std::size_t i = 0; i < shown.size(); ++i) {
                Advance(spot, 1);
            }
        }
        if (out != nullptr) {
            *out += shown;
        }
    }
}

// As the terminal does: a character that does not fit in the row's remaining columns (a wide one
// in the last column, or any after the last) starts the next row.
void PromptLine::Advance(Spot& spot, int columns) const {
    // Zero-width characters never wrap, and a character at column 0 stays on its row even if it is
    // wider than the row. Example, 80 columns: at column 79 a wide character fails 79+2 <= 80, so
    // it moves to the next row and ends at column 2.
    if (columns > 0 && spot.Column > 0 && spot.Column + columns > columns_) {
        ++spot.Row;
        spot.Column = 0;
    }
    spot.Column += columns;
}

PromptLine::Spot PromptLine::SpotAt(std::size_t point) const {
    Spot spot;
    Emit(prompt_, spot, nullptr);
    Emit(std::string_view(text_).substr(0, point), spot, nullptr);
    return spot;
}

void PromptLine::PlaceCursor(std::string& out) {
    const Spot to = SpotAt(point_);
    // Column == columns_ is the pending-wrap spot just past the last column. With point 0 the move
    // goes to the prompt's end as computed.
    if (to.Column < columns_ || point_ == 0) {
        Move(cursor_, to, out);
        cursor_ = to;
        return;
    }
    // Just past a row's last column: no cursor movement goes there, so the character before the
    // point is written again, which leaves the cursor there as the terminal would.
    const std::size_t before = Utf8::PreviousCharacter(text_, point_);
    Spot spot = SpotAt(before);
    Move(cursor_, spot, out);
    // Rewriting the last character from its start leaves the terminal in that same pending-wrap
    // state, and spot ends at Column == columns_, matching it.
    Emit(std::string_view(text_).substr(before, point_ - before), spot, &out);
    cursor_ = spot;
}

void PromptLine::Move(Spot from, Spot to, std::string& out) {
    if (from.Row == to.Row && from.Column == to.Column) {
        return;
    }
    // Movement is relative: a carriage return to column 0, up or down by the row difference, then
    // right by the target column.
    out += '\r';
    if (to.Row < from.Row) {
        out += fmt::format("\x1b[{}A", from.Row - to.Row);
    } else if (to.Row > from.Row) {
        out += fmt::format("\x1b[{}B", to.Row - from.Row);
    }
    if (to.Column > 0) {
        out += fmt::format("\x1b[{}C", to.Column);
    }
}

}  // namespace Frontend
