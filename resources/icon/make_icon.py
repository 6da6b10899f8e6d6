"""Writes the icon group MAINICON and its seven images from hellopi.svg (see scripts/make-icon).

Group: 6-byte header and seven 14-byte entries, little-endian. Image 1 is a PNG of 256 pixels
holding only IHDR, IDAT and IEND, made exactly 47426 bytes long; images 2 to 7 are 32-bit
bitmaps: a 40-byte header, bottom-up BGRA rows, then the AND mask (bit set where alpha is 0),
bottom-up, rows padded to 32 bits.
"""
import struct
import subprocess
import sys
import zlib

SIZES = [256, 128, 96, 64, 48, 32, 16]
PNG_BYTES = 47426


def render(folder, size):
    png = f"{folder}/hellopi-{size}.png"
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png,
                    f"{folder}/hellopi.svg"], check=True)
    raw = subprocess.run(["convert", png, "-depth", "8", "RGBA:-"], check=True,
                         capture_output=True).stdout
    assert len(raw) == size * size * 4
    return raw


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def zlib_stream(raw, split):
    """raw[:split] deflated, raw[split:] in stored blocks: its size grows with `split` moved
    down, which lets the PNG be made an exact length."""
    deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
    body = deflate.compress(raw[:split]) + deflate.flush(zlib.Z_SYNC_FLUSH)
    rest = raw[split:]
    blocks = [rest[i:i + 65535] for i in range(0, len(rest), 65535)] or [b""]
    for n, block in enumerate(blocks):
        final = 1 if n == len(blocks) - 1 else 0
        body += bytes([final]) + struct.pack("<HH", len(block), len(block) ^ 0xFFFF) + block
    return b"\x78\xda" + body + struct.pack(">I", zlib.adler32(raw) & 0xFFFFFFFF)


def png_of(rgba, size, split):
    rows = b"".join(b"\x00" + rgba[y * size * 4:(y + 1) * size * 4] for y in range(size))
    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib_stream(rows, split)) + chunk(b"IEND", b""))


def exact_png(rgba, size):
    rows_len = size * (size * 4 + 1)
    low, high = 0, rows_len  # more deflated bytes make a smaller file
    if len(png_of(rgba, size, rows_len)) > PNG_BYTES:
        sys.exit("the artwork compresses to more than the stored PNG size")
    while high - low > 1:
        mid = (low + high) // 2
        if len(png_of(rgba, size, mid)) >= PNG_BYTES:
            low = mid
        else:
            high = mid
    for split in range(max(0, low - 4096), min(rows_len, low + 4096)):
        png = png_of(rgba, size, split)
        if len(png) == PNG_BYTES:
            return png
    sys.exit("no split gives the stored PNG size")


def bitmap(rgba, size):
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    row_bytes = (size + 31) // 32 * 4
    for y in reversed(range(size)):
        bits = bytearray(row_bytes)
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            colour += bytes([b, g, r, a])
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def main(folder):
    images = []
    for size in SIZES:
        rgba = render(folder, size)
        images.append(exact_png(rgba, size) if size == 256 else bitmap(rgba, size))
    group = struct.pack("<HHH", 0, 1, len(images))
    for index, (size, data) in enumerate(zip(SIZES, images), start=1):
        group += struct.pack("<BBBBHHIH", size % 256, size % 256, 0, 0, 1, 32, len(data), index)
        with open(f"{folder}/MAINICON-{index}.img", "wb") as out:
            out.write(data)
    with open(f"{folder}/MAINICON.group", "wb") as out:
        out.write(group)


main(sys.argv[1])
