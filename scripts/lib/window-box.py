"""Prints the box "LEFT TOP WIDTH HEIGHT" of the pixels of one colour in a binary PPM (P6) read
from standard input: a window's face in a picture of the whole screen, where the pointer and the
background are of other colours. Usage: window-box.py RRGGBB"""
import sys

colour = bytes.fromhex(sys.argv[1])
data = sys.stdin.buffer.read()
fields = data.split(maxsplit=4)
width, height = int(fields[1]), int(fields[2])
pixels = fields[4]
rows, columns = [], set()
for y in range(height):
    row = pixels[y * width * 3:(y + 1) * width * 3]
    if colour not in row:
        continue
    found = {x for x in range(width) if row[x * 3:x * 3 + 3] == colour}
    if found:
        rows.append(y)
        columns |= found
left = min(columns)
print(left, rows[0], max(columns) - left + 1, rows[-1] - rows[0] + 1)
