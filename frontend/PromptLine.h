// The line being typed at the prompt and where it stands on the terminal: the text, the cursor,
// and the terminal commands that keep the screen in step with them. No input or output of its
// own, so the editor's drawing can be followed byte by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Frontend {

class PromptLine {
public:
    // prompt is drawn before the text; columns is the terminal's width.
    PromptLine(std::string prompt, int columns);

    const std::string& Text() const { return text_; }
    std::size_t Point() const { return point_; }  // the cursor, a byte offset into Text()
    bool Shown() const { return shown_; }

    // Each appends to out what the terminal needs to show the change (nothing while hidden).
    // Text is valid UTF-8; controls in it are shown escaped. Typing at the end of the line
    // writes only what was typed, so a long paste costs time in proportion to its length.
    void Insert(std::string_view text, std::string& out);
    void MoveTo(std::size_t point, std::string& out);
    void Replace(std::string text, std::size_t point, std::string& out);
    // Removes the bytes from..to (whole characters), leaving the cursor at from.
    void Erase(std::size_t from, std::size_t to, std::string& out);
    // Erases prompt and text, leaving the cursor at the start of the prompt's first row.
    void Hide(std::string& out);
    // Draws prompt and text from the cursor, which must be at the start of a line.
    void Show(std::string& out);
    // The terminal is columns wide now and has rewrapped the rows it had (as terminals that
    // reflow do): the prompt is drawn again for the new width.
    void Resize(int columns, std::string& out);

private:
    struct Spot {
        int Row = 0;
        int Column = 0;  // equal to the width just after writing the row's last column
    };
    // Makes change with the line off the screen, then draws it again where it was shown.
    template <typename Change>
    void Redraw(std::string& out, const Change& change);
    // Writes piece as the terminal shows it from spot (appending to out unless null), moving
    // spot as the terminal moves its cursor, wrapping included.
    void Emit(std::string_view piece, Spot& spot, std::string* out) const;
    void Advance(Spot& spot, int columns) const;
    Spot SpotAt(std::size_t point) const;
    // Moves the cursor from cursor_ to point_.
    void PlaceCursor(std::string& out);
    static void Move(Spot from, Spot to, std::string& out);

    std::string prompt_;
    int columns_;
    std::string text_;
    std::size_t point_ = 0;
    bool shown_ = false;
    Spot cursor_;  // where the terminal's cursor is while shown, from the prompt's first row
};

}  // namespace Frontend
