#!/usr/bin/env python3
"""Draws the app's shipped images into resources/images/ as RGBA PNGs.

Standard library only, and deterministic, so running it again leaves the committed files unchanged.
Shapes are sampled 4x4 per pixel for smooth edges.
"""

import math
import os
import struct
import sys
import zlib

SAMPLES = 4
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

TEAL = (0, 128, 128)
BLUE = (30, 90, 170)
WHITE = (255, 255, 255)
GOLD = (245, 180, 20)
GREY = (150, 150, 150)
GREEN = (40, 160, 70)


def png_bytes(width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def render(width, height, paint):
    """paint(x, y) gives the colour (r, g, b) and coverage (0 or 1) of one sample point."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            total = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = paint(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if colour is not None:
                        covered += 1
                        for i in range(3):
                            total[i] += colour[i]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                rgb = tuple(round(c / covered) for c in total)
                row.append(rgb + (round(255 * covered / SAMPLES**2),))
        rows.append(row)
    return rows


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_polygon(px, py, points):
    inside = False
    for i, (ax, ay) in enumerate(points):
        bx, by = points[i - 1]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def star_points(cx, cy, outer, inner):
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def logo(x, y):
    # A teal disc with a white ring and a white "T".
    r = math.hypot(x - 32, y - 32)
    if r > 30:
        return None
    if 24 <= r <= 26.5:
        return WHITE
    if 17 <= y <= 22 and 19 <= x <= 45:
        return WHITE
    if 17 <= y <= 47 and 29.5 <= x <= 34.5:
        return WHITE
    return TEAL


def banner(x, y):
    # A rounded bar shading from teal to blue, underlined in white.
    radius = 12
    nx = min(max(x, radius), 160 - radius)
    ny = min(max(y, radius), 40 - radius)
    if math.hypot(x - nx, y - ny) > radius:
        return None
    if 30 <= y <= 32 and 20 <= x <= 140:
        return WHITE
    t = x / 160
    return tuple(TEAL[i] + (BLUE[i] - TEAL[i]) * t for i in range(3))


STAR = star_points(12, 12.8, 11.5, 4.8)


def star_on(x, y):
    return GOLD if inside_polygon(x, y, STAR) else None


def star_off(x, y):
    edge = min(segment_distance(x, y, *STAR[i - 1], *STAR[i]) for i in range(len(STAR)))
    return GREY if edge <= 1.1 else None


def check(x, y):
    edge = min(segment_distance(x, y, 4, 12.5, 9.5, 18),
               segment_distance(x, y, 9.5, 18, 20, 6))
    return GREEN if edge <= 1.8 else None


IMAGES = {
    "logo.png": (64, 64, logo),
    "banner.png": (160, 40, banner),
    "star_on.png": (24, 24, star_on),
    "star_off.png": (24, 24, star_off),
    "check.png": (24, 24, check),
}


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else OUT_DIR
    os.makedirs(out_dir, exist_ok=True)
    for name, (width, height, paint) in IMAGES.items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(png_bytes(width, height, render(width, height, paint)))


if __name__ == "__main__":
    main()
