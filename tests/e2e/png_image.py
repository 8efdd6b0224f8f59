"""Reads the PNG screenshots of headless runs with the standard library only (zlib), and measures
how much two pictures differ inside a rectangle given in canvas units."""

import struct
import zlib


class Image:
    """A decoded 8-bit RGB or RGBA picture: rows of (r, g, b) tuples are read through pixel()."""

    def __init__(self, path):
        data = open(path, "rb").read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(path + " is not a PNG file")
        pos, idat = 8, b""
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError("%s: only 8-bit RGB/RGBA without interlace is read" % path)
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        self.rows = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        bpp, stride = self.channels, self.width * self.channels
        rows, previous, pos = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up = previous[i]
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    corner = previous[i - bpp] if i >= bpp else 0
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
            rows.append(line)
            previous = line
        return rows

    def pixel(self, x, y):
        i = x * self.channels
        return tuple(self.rows[y][i:i + 3])

    def canvas_box(self, left, top, right, bottom):
        """Pixel bounds (x0, y0, x1, y1) of a canvas-unit box (origin at the centre, y up, 1080 wide)."""
        scale = self.width / 1080.0
        def px(x):
            return min(self.width, max(0, int(round(self.width / 2 + x * scale))))
        def py(y):
            return min(self.height, max(0, int(round(self.height / 2 - y * scale))))
        return px(left), py(top), px(right), py(bottom)


def average(image, box, step=2):
    """The mean (r, g, b) over a pixel box, sampling every step-th pixel."""
    x0, y0, x1, y1 = box
    total, count = [0, 0, 0], 0
    for y in range(y0, y1, step):
        for x in range(x0, x1, step):
            for c, v in enumerate(image.pixel(x, y)):
                total[c] += v
            count += 1
    return tuple(t / count for t in total)


def difference(a, b, box, step=2):
    """The mean absolute channel difference (0..255) of two same-size pictures over a pixel box."""
    if (a.width, a.height) != (b.width, b.height):
        raise ValueError("pictures of different sizes")
    x0, y0, x1, y1 = box
    total, count = 0, 0
    for y in range(y0, y1, step):
        for x in range(x0, x1, step):
            pa, pb = a.pixel(x, y), b.pixel(x, y)
            total += abs(pa[0] - pb[0]) + abs(pa[1] - pb[1]) + abs(pa[2] - pb[2])
            count += 3
    return total / count
