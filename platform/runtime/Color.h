#pragma once
// An RGBA colour with components in 0..1, or the kit's "default" colour, which is no colour at all
// and tells a control to use its own.

namespace Runtime {

struct Color {
    double R = -1;
    double G = -1;
    double B = -1;
    double A = -1;

    static constexpr Color Default() { return {}; }
    static constexpr Color FromRgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }
    constexpr bool IsDefault() const { return R == -1 && G == -1 && B == -1 && A == -1; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Runtime
