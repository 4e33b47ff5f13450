/*
 * Turns the bytes a program writes to a terminal into rows of cells, enough for the tests to read
 * back what a person would see. Feed decodes UTF-8, a few control bytes and escape sequences, and
 * keeps an incomplete tail in unread_ for the next call; Put lays characters into cells, wrapping
 * at columns_ and marking the wrapped row; Control moves the cursor and erases. Resize joins
 * wrapped rows back into lines and rewraps them at the new width, carrying the cursor along. A
 * wide character takes two cells with the second left empty, and Resize relies on that empty cell
 * to recognise width two.
 */
#include "TerminalScreen.h"

#include <algorithm>
#include <cstdlib>

namespace EndToEnd {
namespace {

// The columns a code point takes here: the wide ranges of the scripts and emoji that the tests
// type, and the combining marks.
int Width(char32_t c) {
    // Width 0 makes Put attach the mark to the cell before it.
    if (c >= 0x300 && c <= 0x36F) {
        return 0;
    }
    const bool wide = (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0x1F300 && c <= 0x1FAFF);
    return wide ? 2 : 1;
}

}  // namespace

void Screen::Feed(const std::string& bytes) {
    unread_ += bytes;
    std::size_t i = 0;
    for (; i < unread_.size(); ++i) {
        const char c = unread_[i];
        if (c == '\x1b') {
            // The escape byte and the one after it are skipped, then the scan looks for a final
            // byte in '@'..'~'; for "\x1b[3D" it stops at 'D' with "3" between.
            std::size_t end = i + 2;
            while (end < unread_.size() && (unread_[end] < '@' || unread_[end] > '~')) {
                ++end;
            }
            if (end >= unread_.size()) {
                // The sequence is not complete yet; it stays in unread_ for the next Feed.
                break;
            }
            // An empty parameter gives 0, which Control treats as 1; in a list such as "1;2" atoi
            // stops at ';' and gives 1.
            const int count = std::atoi(unread_.substr(i + 2, end - i - 2).c_str());
            Control(unread_[end], count);
            i = end;
        } else if (c == '\n') {
            ++row_;
            column_ = 0;
        } else if (c == '\r') {
            column_ = 0;
        } else if (c == '\b') {
            column_ = column_ > 0 ? column_ - 1 : 0;
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            const auto lead = static_cast<unsigned char>(c);
            // The byte count comes from the lead byte; for example 0xE4 gives 3.
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            // A character cut by the read waits in unread_ for its remaining bytes.
            if (i + length > unread_.size()) {
                break;
            }
            // 0x7F >> length keeps the lead's payload bits: for "é", C3 A9, C3 & 0x1F is 3, and 3
            // << 6 | 0x29 gives 0xE9.
            char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
            for (std::size_t k = 1; k < length; ++k) {
                code = (code << 6) | (static_cast<unsigned char>(unread_[i + k]) & 0x3Fu);
            }
            Put(unread_.substr(i, length), Width(code));
            i += length - 1;
        }
    }
    // On a break i still points at the cut sequence, so only the bytes before it are removed.
    unread_.erase(0, i);
}

void Screen::Resize(std::size_t columns) {
    // Makes sure the cursor's row exists, so the loop below finds the cursor.
    Line();
    std::vector<std::vector<std::string>> lines;
    std::size_t cursorLine = 0;
    std::size_t cursorCell = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // A row starts a new line unless the row before it was wrapped into it.
        if (r == 0 || !rows_[r - 1].Wrapped) {
            lines.emplace_back();
        }
        if (r == row_) {
            cursorLine = lines.size() - 1;
            // The cursor becomes an offset within its joined line, so it survives the rewrap.
            cursorCell = lines.back().size() + column_;
        }
        lines.back().insert(lines.back().end(), rows_[r].Cells.begin(), rows_[r].Cells.end());
    }
    columns_ = columns;
    rows_.clear();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        rows_.emplace_back();
        std::size_t column = 0;
        for (std::size_t cell = 0; cell <= lines[l].size(); ++cell) {
            // A cursor past the line's last cell is placed at the line's end, with the surplus
            // added to column_.
            if (l == cursorLine && cell == std::min(cursorCell, lines[l].size())) {
                row_ = rows_.size() - 1;
                column_ = column + (cursorCell - cell);
            }
            if (cell == lines[l].size()) {
                break;
            }
            // Empty cells are second halves of wide characters; they are skipped here and
            // recreated when the wide character is placed.
            if (lines[l][cell].empty()) {
                continue;
            }
            // A character is wide when the cell after it is empty.
            const std::size_t width =
                cell + 1 < lines[l].size() && lines[l][cell + 1].empty() ? 2 : 1;
            // At 10 columns, a wide character at column 9 needs 11 > 10, so it starts the next row
            // and the row it leaves is marked wrapped.
            if (column + width > columns_) {
                rows_.back().Wrapped = true;
                rows_.emplace_back();
                column = 0;
            }
            rows_.back().Cells.push_back(lines[l][cell]);
            if (width == 2) {
                rows_.back().Cells.emplace_back();
            }
            column += width;
        }
    }
}

std::string Screen::LastLine() {
    // Blank rows below the cursor's row are dropped; rows at or above it stay, and the text of the
    // cursor's row is returned.
    while (!rows_.empty() && Text(rows_.back()).find_first_not_of(' ') == std::string::npos &&
           rows_.size() > row_ + 1) {
        rows_.pop_back();
    }
    return Text(Line());
}

std::vector<std::string> Screen::Lines() const {
    std::vector<std::string> lines;
    for (const Row& row : rows_) {
        lines.push_back(Text(row));
    }
    return lines;
}

std::vector<std::string> Screen::Joined() const {
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // The same joining rule as Resize: a row continues the line above when that row is marked
        // wrapped.
        if (r == 0 || !rows_[r - 1].Wrapped) {
            lines.emplace_back();
        }
        lines.back() += Text(rows_[r]);
    }
    return lines;
}

std::string Screen::Text(const Row& row) {
    std::string text;
    for (const std::string& cell : row.Cells) {
        text += cell;
    }
    return text;
}

Screen::Row& Screen::Line() {
    // Rows are created only when the cursor reaches them, by a newline or a move down.
    if (rows_.size() <= row_) {
        rows_.resize(row_ + 1);
    }
    return rows_[row_];
}

void Screen::Put(const std::string& character, int width) {
    if (width == 0) {
        if (column_ > 0) {
            // A combining mark at column 0 has no cell to join and is dropped.
            Line().Cells[column_ - 1] += character;
        }
        return;
    }
    // A character that would cross the right edge moves to the start of the next row, e.g. a wide
    // one at column 99 of 100.
    if (column_ + static_cast<std::size_t>(width) > columns_) {
        Line().Wrapped = true;
        ++row_;
        column_ = 0;
    }
    std::vector<std::string>& cells = Line().Cells;
    if (cells.size() < column_ + static_cast<std::size_t>(width)) {
        // Cells skipped by a cursor move right are filled with spaces.
        cells.resize(column_ + static_cast<std::size_t>(width), " ");
    }
    cells[column_] = character;
    if (width == 2) {
        // The empty second cell is what marks the character wide for Resize.
        cells[column_ + 1].clear();
    }
    column_ += static_cast<std::size_t>(width);
}

void Screen::Control(char final, int count) {
    // A missing or zero count means one, as in "\x1b[A".
    const auto times = static_cast<std::size_t>(std::max(count, 1));
    if (final == 'K' || final == 'J') {
        // K and J erase from the cursor to the end of its row, which then no longer continues into
        // the next; J also drops every row below.
        Line().Cells.resize(std::min(Line().Cells.size(), column_));
        Line().Wrapped = false;
        if (final == 'J') {
            rows_.resize(row_ + 1);
        }
    } else if (final == 'A') {
        // row_ cannot go above the first row.
        row_ -= std::min(row_, times);
        column_ = std::min(column_, columns_ - 1);
    } else if (final == 'B') {
        row_ += times;
        column_ = std::min(column_, columns_ - 1);
    } else if (final == 'C') {
        column_ = std::min(column_ + times, columns_ - 1);
    } else if (final == 'D') {
        column_ -= std::min(column_, times);
    }
}

}  // namespace EndToEnd
