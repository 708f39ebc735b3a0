"""Reads a PNG screenshot (8-bit RGB or RGBA, as Chromium writes them) with the standard library
alone, and finds the enemies on it by their health bars."""
import struct
import zlib


class Picture:
    def __init__(self, width, height, rows, channels):
        self.width = width
        self.height = height
        self.rows = rows  # one bytes object per row, `channels` bytes a pixel
        self.channels = channels

    def rgb(self, x, y):
        i = x * self.channels
        row = self.rows[y]
        return row[i], row[i + 1], row[i + 2]


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos = 8
    idat = []
    width = height = channels = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA without interlacing (depth %d, colour %d)" % (depth, colour))
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up_left = previous[i - channels] if i >= channels else 0
                line[i] = (line[i] + _paeth(left, previous[i], up_left)) & 0xFF
        elif kind != 0:
            raise ValueError("unknown PNG filter %d" % kind)
        rows.append(bytes(line))
        previous = line
    return Picture(width, height, rows, channels)


def health_bar_red(r, g, b):
    # An enemy's health bar is drawn in light reds (about 248,127,119 and 230,98,89) beside a
    # darker one; the target ring, the mine button and the tips' icons are a purer red
    # (255,59,48 and redder), the vision cones orange, the hero's bar green.
    return r >= 200 and 85 <= g <= 140 and abs(g - b) <= 20 and r - g >= 95


def health_bars(picture, skip=(), min_pixels=4):
    """The centres (x, y) of the enemies' health bars, largest first: upright clumps of their
    reds (pixels a few apart belong to one clump), outside the boxes (left, top, right, bottom)
    in `skip`."""
    hits = []
    step = picture.channels
    for y in range(picture.height):
        row = picture.rows[y]
        for x in range(picture.width):
            i = x * step
            if health_bar_red(row[i], row[i + 1], row[i + 2]) and \
                    not any(l <= x < r and t <= y < b for l, t, r, b in skip):
                hits.append((x, y))
    clumps = []  # [sum x, sum y, count, min x, min y, max x, max y]
    reach = 4
    for x, y in hits:
        for c in clumps:
            if c[3] - reach <= x <= c[5] + reach and c[4] - reach <= y <= c[6] + reach:
                c[0] += x
                c[1] += y
                c[2] += 1
                c[3], c[4], c[5], c[6] = min(c[3], x), min(c[4], y), max(c[5], x), max(c[6], y)
                break
        else:
            clumps.append([x, y, 1, x, y, x, y])
    # A bar stands upright and narrow; the mine button's badge has the same reds in a disc.
    bars = [c for c in clumps if c[2] >= min_pixels and c[6] - c[4] + 1 >= 2.5 * (c[5] - c[3] + 1)]
    bars.sort(key=lambda c: -c[2])
    return [(c[0] / c[2], c[1] / c[2]) for c in bars]
