#!/usr/bin/env python3
"""Draws the program's own pictures as text image files beside this script.

  handpoint.xbm, handpoint_mask.xbm   the HANDPOINT cursor: 32 x 32 monochrome,
                                      a pointing hand, hot spot at x 7, y 1
  plivor.xpm                          the program icon: 32 x 32, 16 colours

Run it again after changing a picture below; the outputs are committed.
"""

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


def main():
    hand = padded(HAND)
    assert hand[HAND_HOT_SPOT[1]][HAND_HOT_SPOT[0]] == "#", "the hot spot is on the fingertip"
    write_xbm(HERE / "handpoint.xbm", "handpoint", hand, lambda c: c == "#", HAND_HOT_SPOT)
    write_xbm(HERE / "handpoint_mask.xbm", "handpoint_mask", hand, lambda c: c in "#.")
    write_xpm(HERE / "plivor.xpm", "plivor", icon_pixels())


if __name__ == "__main__":
    main()
