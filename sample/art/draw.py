"""Draws the sample's pictures into content/art/ and content/novel/: `python3 sample/art/draw.py`. The pictures are
plain shapes, so this file is their source; the PNGs are committed beside it for the pack tool."""
import math
import os
import struct
import zlib

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "art")


def save(name, width, height, shade, folder="art"):
    """Writes an RGBA PNG whose pixel (x, y), y from the top, is shade(x, y) -> (r, g, b, a) in 0..1."""
    rows = b""
    for y in range(height):
        rows += b"\0" + bytes(round(max(0, min(1, c)) * 255) for x in range(width) for c in shade(x, y))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data)))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(out, "..", folder, name + ".png"), "wb") as file:
        file.write(png)


def edge(distance):
    """Coverage of a pixel whose centre lies `distance` inside a shape's border."""
    return max(0.0, min(1.0, distance + 0.5))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def rounded(size, radius):
    """White rounded square, for nine-slicing with a border of `radius`."""
    def shade(x, y):
        cx = min(max(x + 0.5, radius), size - radius)
        cy = min(max(y + 0.5, radius), size - radius)
        return 1, 1, 1, edge(radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy))
    return shade


def ring(size, width):
    def shade(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        return 1, 1, 1, edge(min(size / 2 - 1 - d, d - (size / 2 - 1 - width)))
    return shade


def glow(size):
    def shade(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        return 1, 1, 1, max(0.0, 1 - d) ** 2
    return shade


def sky(width, height, top=(0.08, 0.09, 0.22), middle=(0.36, 0.22, 0.42), low=(0.98, 0.56, 0.42)):
    """Dusk: deep blue at the top to coral at the horizon, with a low sun and far hills."""
    def shade(x, y):
        t = y / height
        colour = mix(top, middle, t / 0.55) if t < 0.55 else mix(middle, low, (t - 0.55) / 0.45)
        sun = max(0.0, 1 - math.hypot(x - width * 0.7, y - height * 0.72) / (height * 0.5))
        colour = mix(colour, (1, 0.85, 0.6), sun ** 3)
        hill = height * (0.80 + 0.05 * math.sin(x / width * 7.0) + 0.03 * math.sin(x / width * 17 + 1))
        near = height * (0.90 + 0.04 * math.sin(x / width * 5 + 2))
        colour = mix(colour, mix((0.22, 0.14, 0.30), colour, 0.35), edge(y - hill))
        colour = mix(colour, mix((0.10, 0.08, 0.18), colour, 0.15), edge(y - near))
        return (*colour, 1)
    return shade


def star(size):
    points = [(size / 2 + math.cos(math.pi / 2 + i * math.pi / 5) * (size * 0.48 if i % 2 == 0 else size * 0.2),
               size / 2 - math.sin(math.pi / 2 + i * math.pi / 5) * (size * 0.48 if i % 2 == 0 else size * 0.2))
              for i in range(10)]
    def inside(px, py):
        hit = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    def shade(x, y):
        cover = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4)) / 16
        return 1, 1, 1, cover
    return shade


def person(width, height, hair, coat):
    """A picture actor: a head, hair and a coat, drawn in flat colours with soft edges."""
    skin = (0.98, 0.84, 0.74)
    def shade(x, y):
        px, py = x + 0.5, y + 0.5
        head = height * 0.11
        hx, hy = width / 2, height * 0.2
        body = edge(min(width * 0.42 - abs(px - width / 2) + (py - height * 0.4) * 0.15,
                        py - height * 0.36))
        face = edge(head - math.hypot(px - hx, py - hy))
        hair_cover = edge(head * 1.12 - math.hypot(px - hx, py - hy + head * 0.18)) * (py < hy - head * 0.15 or abs(px - hx) > head * 0.8)
        colour, alpha = coat, body
        if face > 0:
            colour, alpha = mix(colour, skin, face), max(alpha, face)
        if hair_cover > 0:
            colour, alpha = mix(colour, hair, hair_cover), max(alpha, hair_cover)
        eyes = min(edge(head * 0.09 - math.hypot(abs(px - hx) - head * 0.38, py - hy - head * 0.05)), face)
        if eyes > 0:
            colour = mix(colour, (0.15, 0.12, 0.2), eyes)
        return (*colour, alpha)
    return shade


def mouth(width, height):
    """Mia's mouth, a soft dark-red lozenge that her puppet stretches open while she speaks."""
    def shade(x, y):
        px, py = (x + 0.5) / width * 2 - 1, (y + 0.5) / height * 2 - 1
        inside = 1 - math.hypot(px, py * 0.9)
        return 0.55, 0.14, 0.2, edge(inside * min(width, height) / 2)
    return shade


if __name__ == "__main__":
    os.makedirs(out, exist_ok=True)
    save("panel", 64, 64, rounded(64, 20))
    save("glow", 128, 128, glow(128))
    save("star", 64, 64, star(64))
    save("ring", 256, 256, ring(256, 28))
    save("dusk", 480, 270, sky(480, 270))
    # The chapter's pictures lie in its own bundle, which the story engine loads and releases.
    save("cafe", 480, 270, sky(480, 270, (0.05, 0.05, 0.14), (0.20, 0.14, 0.32), (0.70, 0.40, 0.36)),
         "novel")
    save("mia", 320, 640, person(320, 640, (0.35, 0.18, 0.12), (0.30, 0.55, 0.75)), "novel")
    save("mouth", 48, 24, mouth(48, 24), "novel")
    save("ren", 320, 640, person(320, 640, (0.12, 0.12, 0.16), (0.85, 0.45, 0.35)), "novel")
