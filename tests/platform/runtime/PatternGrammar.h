#pragma once
// Random PCRE2 patterns and texts for checking Turkic letter case against the invariant culture:
// classes, quoting, comments under every newline convention, option settings, named and
// numbered groups in every spelling, branch resets and back references, nested, with the four
// letters i, I, İ, ı and without them. A fixed seed gives the same patterns on every run.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime::Testing {

class PatternGrammar {
public:
    explicit PatternGrammar(std::uint32_t seed) : random_(seed) {}

    // A pattern, valid or not; most are valid.
    std::string Pattern();

    // A short text of letters, the four among them, and a few signs the patterns name.
    std::string Text();

private:
    std::size_t Below(std::size_t n) { return random_() % n; }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    template <std::size_t N>
    std::string_view Pick(const std::string_view (&choices)[N]) {
        return choices[Below(N)];
    }

    std::string Alternation(int depth);
    std::string Sequence(int depth);
    std::string Item(int depth);
    std::string Group(int depth);
    std::string Reference();
    std::string Class();
    std::string Letter();
    std::string Newline();

    std::mt19937 random_;
    // The groups opened so far in the pattern being made, and their names.
    unsigned groups_ = 0;
    std::vector<std::string> names_;
};

}  // namespace Runtime::Testing
