#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's own pictures as text image files beside this script.

  handpoint.xbm, handpoint_mask.xbm   the HANDPOINT cursor: 32 x 32 monochrome,
                                      a pointing hand, hot spot at x 7, y 1
  plivor.xpm                          the program icon: 32 x 32, 16 colours
  hicolor/scalable/apps/plivor.svg    the same icon drawn with shapes, for the
                                      desktop's scalable icon
  hicolor/<n>x<n>/apps/plivor.png     those shapes painted at the desktop's
                                      usual icon sizes (installed as they lie
                                      into the hicolor icon theme)

Run it again after changing a picture below; the outputs are committed.
"""

import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
SIZE = 32

# The hand: "#" black outline, "." white inside, anything else transparent.
# The tip of the index finger is the hot spot.
HAND_HOT_SPOT = (7, 1)
HAND = [
    "",
    "      ###",
    "     #...#",
    "     #...#",
    "     #...#",
    "     #...#",
    "     #...###",
    "     #...#..###",
    "     #...#..#..###",
    "     #...#..#..#..#",
    " ### #...#..#..#..#",
    "#...##...#..#..#..#",
    "#....#...#..#..#..#",
    " #...#............#",
    " #................#",
    "  #...............#",
    "  #...............#",
    "   #..............#",
    "   #.............#",
    "    #............#",
    "    #...........#",
    "     #..........#",
    "     #..........#",
    "     ############",
]

# The icon: a teal tile with a white "P", a red tick for a right answer, and
# three word pieces in a row below. Each character names one colour of the
# standard 16.
ICON_COLOURS = {
    " ": "None",
    "k": "#000000",  # black
    "n": "#000080",  # navy
    "t": "#008080",  # teal
    "w": "#FFFFFF",  # white
    "r": "#FF0000",  # red
    "m": "#800000",  # maroon
    "y": "#FFFF00",  # yellow
    "a": "#00FFFF",  # aqua
    "l": "#00FF00",  # lime
}


def blank_icon():
    pixels = [[" "] * SIZE for _ in range(SIZE)]
    # Rounded tile with a navy rim and a teal face.
    for y in range(SIZE):
        for x in range(SIZE):
            corner = min(x, SIZE - 1 - x) + min(y, SIZE - 1 - y)
            if corner < 3:
                continue
            rim = x in (0, SIZE - 1) or y in (0, SIZE - 1) or corner == 3
            pixels[y][x] = "n" if rim else "t"
    return pixels


def draw_p(pixels, left, top, scale):
    glyph = ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."]
    for gy, row in enumerate(glyph):
        for gx, bit in enumerate(row):
            if bit != "#":
                continue
            for dy in range(scale):
                for dx in range(scale):
                    pixels[top + gy * scale + dy][left + gx * scale + dx] = "w"


def draw_tick(pixels):
    # Two pixels thick, over a maroon shadow.
    points = [(17, 11), (18, 12), (19, 13), (20, 14)]
    points += [(21, 13), (22, 12), (23, 11), (24, 10), (25, 9), (26, 8), (27, 7)]
    for x, y in points:
        pixels[y + 1][x] = pixels[y + 2][x] = "m"
    for x, y in points:
        pixels[y - 1][x] = pixels[y][x] = "r"


def draw_pieces(pixels):
    top, height, width = 21, 7, 7
    for index, fill in enumerate("yla"):
        left = 4 + index * (width + 1)
        for y in range(top, top + height):
            for x in range(left, left + width):
                edge = y in (top, top + height - 1) or x in (left, left + width - 1)
                pixels[y][x] = "k" if edge else fill
        # A short word stroke on each piece.
        for x in range(left + 2, left + width - 2):
            pixels[top + 3][x] = "k"


def icon_pixels():
    pixels = blank_icon()
    draw_p(pixels, 5, 4, 2)
    draw_tick(pixels)
    draw_pieces(pixels)
    return ["".join(row) for row in pixels]


def padded(rows):
    rows = [row.ljust(SIZE) for row in rows]
    rows += [" " * SIZE] * (SIZE - len(rows))
    assert len(rows) == SIZE and all(len(row) == SIZE for row in rows)
    return rows


def write_xbm(path, name, rows, is_set, hot_spot=None):
    data = []
    for row in rows:
        for start in range(0, SIZE, 8):
            byte = 0
            for bit in range(8):
                if is_set(row[start + bit]):
                    byte |= 1 << bit
            data.append(f"0x{byte:02x}")
    lines = [f"#define {name}_width {SIZE}", f"#define {name}_height {SIZE}"]
    if hot_spot:
        lines += [f"#define {name}_x_hot {hot_spot[0]}", f"#define {name}_y_hot {hot_spot[1]}"]
    lines.append(f"static unsigned char {name}_bits[] = {{")
    for start in range(0, len(data), 12):
        lines.append("   " + ", ".join(data[start:start + 12]) + ",")
    lines[-1] = lines[-1].rstrip(",") + " };"
    path.write_text("\n".join(lines) + "\n")


def write_xpm(path, name, rows):
    used = sorted({c for row in rows for c in row})
    assert len(used) <= 16, "the icon has 16 colours at most"
    lines = ["/* XPM */", f"static const char *{name}[] = {{", f'"{SIZE} {SIZE} {len(used)} 1",']
    lines += [f'"{c} c {ICON_COLOURS[c]}",' for c in used]
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    path.write_text("\n".join(lines) + "\n")


# The icon as shapes on the same 32 x 32 grid as the pixels above: the tile,
# the "P" in blocks, the tick over its shadow, the three pieces with their
# word strokes. Each shape is painted over the ones before it.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


class Rect:
    def __init__(self, left, top, width, height, colour, radius=0.0):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.colour, self.radius = colour, radius

    def covers(self, x, y):
        if not (self.left <= x < self.left + self.width and self.top <= y < self.top + self.height):
            return False
        r = self.radius
        cx = min(max(x, self.left + r), self.left + self.width - r)
        cy = min(max(y, self.top + r), self.top + self.height - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    def svg(self):
        rounding = f' rx="{self.radius:g}"' if self.radius else ""
        return (f'<rect x="{self.left:g}" y="{self.top:g}" width="{self.width:g}" '
                f'height="{self.height:g}"{rounding} fill="{self.colour}"/>')


class Stroke:
    def __init__(self, points, width, colour):
        self.points, self.width, self.colour = points, width, colour

    def covers(self, x, y):
        half = self.width / 2
        for (ax, ay), (bx, by) in zip(self.points, self.points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            if math.hypot(x - ax - t * dx, y - ay - t * dy) <= half:
                return True
        return False

    def svg(self):
        points = " ".join(f"{x:g},{y:g}" for x, y in self.points)
        return (f'<polyline points="{points}" fill="none" stroke="{self.colour}" '
                f'stroke-width="{self.width:g}" stroke-linecap="round" stroke-linejoin="round"/>')


def icon_shapes():
    c = ICON_COLOURS
    shapes = [Rect(0, 0, SIZE, SIZE, c["n"], 4), Rect(1, 1, SIZE - 2, SIZE - 2, c["t"], 3)]
    glyph = ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."]
    for gy, row in enumerate(glyph):
        for gx, bit in enumerate(row):
            if bit == "#":
                shapes.append(Rect(5 + gx * 2, 4 + gy * 2, 2, 2, c["w"]))
    tick = [(17.5, 11), (20.5, 14), (27.5, 7)]
    shapes.append(Stroke([(x, y + 2) for x, y in tick], 1.8, c["m"]))
    shapes.append(Stroke(tick, 1.8, c["r"]))
    for index, fill in enumerate("yla"):
        left = 4 + index * 8
        shapes.append(Rect(left, 21, 7, 7, c["k"]))
        shapes.append(Rect(left + 1, 22, 5, 5, c[fill]))
        shapes.append(Rect(left + 2, 24, 3, 1, c["k"]))
    return shapes


def write_svg(path, shapes):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
             f'viewBox="0 0 {SIZE} {SIZE}">']
    lines += ["  " + shape.svg() for shape in shapes]
    lines.append("</svg>")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n")


def paint(shapes, size):
    """RGBA rows of the shapes at size x size, each pixel the mean of a grid of samples."""
    samples = max(2, 64 // size)
    unit = SIZE / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            red = green = blue = alpha = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * unit
                    y = (py + (sy + 0.5) / samples) * unit
                    colour = None
                    for shape in shapes:
                        if shape.covers(x, y):
                            colour = shape.colour
                    if colour:
                        red += int(colour[1:3], 16)
                        green += int(colour[3:5], 16)
                        blue += int(colour[5:7], 16)
                        alpha += 1
            if alpha:
                # Colour averaged over the covered samples, so edges do not darken.
                row += bytes((red // alpha, green // alpha, blue // alpha, 255 * alpha // samples ** 2))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def main():
    hand = padded(HAND)
    assert hand[HAND_HOT_SPOT[1]][HAND_HOT_SPOT[0]] == "#", "the hot spot is on the fingertip"
    write_xbm(HERE / "handpoint.xbm", "handpoint", hand, lambda c: c == "#", HAND_HOT_SPOT)
    write_xbm(HERE / "handpoint_mask.xbm", "handpoint_mask", hand, lambda c: c in "#.")
    write_xpm(HERE / "plivor.xpm", "plivor", icon_pixels())
    shapes = icon_shapes()
    write_svg(HERE / "hicolor" / "scalable" / "apps" / "plivor.svg", shapes)
    for size in ICON_SIZES:
        write_png(HERE / "hicolor" / f"{size}x{size}" / "apps" / "plivor.png", paint(shapes, size))


if __name__ == "__main__":
    main()
