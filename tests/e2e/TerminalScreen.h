// A small model of a terminal for the end-to-end tests: what a person would see of the program.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace EndToEnd {

// What the terminal shows: enough of a terminal for a prompt that is erased and drawn again.
// Rows are as wide as the window and wrap as a terminal wraps them; a resize rewraps the rows a
// line was wrapped into, as terminals that reflow (tmux among them) do.
class Screen {
public:
    explicit Screen(std::size_t columns) : columns_(columns) {}

    void Feed(const std::string& bytes);
    void Resize(std::size_t columns);

    // The last line with text on it, and the cursor's column on it.
    std::string LastLine();
    std::size_t Column() const { return column_; }
    // The rows, as the window shows them.
    std::vector<std::string> Lines() const;
    // The lines, each with the rows that it wraps into joined again.
    std::vector<std::string> Joined() const;

private:
    struct Row {
        std::vector<std::string> Cells;  // one a column; a wide character's second is empty
        bool Wrapped = false;            // its line goes on in the next row
    };

    static std::string Text(const Row& row);
    Row& Line();
    void Put(const std::string& character, int width);
    void Control(char final, int count);

    std::size_t columns_;
    std::vector<Row> rows_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
    std::string unread_;  // the start of a sequence cut by a read
};

}  // namespace EndToEnd
