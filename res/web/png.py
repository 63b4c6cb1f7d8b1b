"""Turns a PAM image (RGB_ALPHA) into a PNG file: Python's zlib is all
the build needs for the page's icons."""
import struct
import sys
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main(source, out):
    with open(source, "rb") as pam:
        data = pam.read()
    header, pixels = data.split(b"ENDHDR\n", 1)
    fields = dict(line.split(b" ", 1) for line in header.splitlines()[1:])
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    row = width * 4
    raw = b"".join(b"\0" + pixels[y * row:(y + 1) * row] for y in range(height))
    with open(out, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n")
        png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        png.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        png.write(chunk(b"IEND", b""))


main(sys.argv[1], sys.argv[2])
