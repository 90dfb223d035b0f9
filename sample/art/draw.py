"""Draws the sample's pictures into content/art/ and content/novel/, and writes the skeletons that move two of them:
`python3 sample/art/draw.py`. The pictures are plain shapes, so this file is their source; the PNGs and skeletons are
committed beside it for the pack tool."""
import json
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


def inside_polygon(points, px, py):
    hit = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def polygon(points, x, y):
    """Coverage of pixel (x, y) by a polygon, from 4 x 4 samples."""
    return sum(inside_polygon(points, x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4)) / 16


def ellipse(px, py, cx, cy, rx, ry):
    """Roughly how far, in pixels, (px, py) lies inside an ellipse."""
    return (1 - math.hypot((px - cx) / rx, (py - cy) / ry)) * min(rx, ry)


FUR, PALE, GINGER, INK = (0.95, 0.86, 0.72), (1.0, 0.96, 0.90), (0.86, 0.52, 0.32), (0.15, 0.12, 0.2)

# Pip's parts in his atlas, as (left, top, right, bottom) pixels of the 256 x 256 picture; his skeleton cuts them out.
# Empty rows between them keep one part's edge from bleeding into another's.
PIP = {"body": (0, 0, 128, 160), "head": (128, 0, 256, 112), "eyes": (128, 120, 192, 152),
       "shut": (192, 120, 256, 152), "tail": (0, 168, 160, 216)}


def pip():
    """Pip, the café's cat, in parts: a sitting body, a head that faces left, open and shut eyes, and a tail that
    curls up at its tip."""
    def body(px, py):
        cover = edge(max(ellipse(px, py, 64, 112, 56, 46), ellipse(px, py, 56, 60, 36, 54)))
        chest = edge(ellipse(px, py, 40, 76, 18, 34))
        paws = edge(max(ellipse(px, py, 30, 150, 15, 9), ellipse(px, py, 58, 152, 15, 8)))
        colour = mix(mix(FUR, PALE, chest), PALE, paws)
        return (*colour, max(cover, paws))

    def head(px, py, x, y):
        face = edge(ellipse(px, py, 64, 68, 46, 40))
        ears = max(polygon([(22, 50), (30, 6), (60, 34)], x, y), polygon([(68, 34), (98, 6), (106, 50)], x, y))
        inner = max(polygon([(30, 40), (34, 16), (50, 34)], x, y), polygon([(78, 34), (94, 16), (98, 40)], x, y))
        muzzle = edge(ellipse(px, py, 46, 84, 18, 12))
        nose = edge(ellipse(px, py, 40, 76, 5, 4))
        colour = mix(mix(mix(FUR, GINGER, inner), PALE, muzzle), (0.85, 0.45, 0.5), nose)
        return (*colour, max(face, ears))

    def eyes(px, py, shut):
        cover = 0.0
        for cx in (18, 46):
            if shut:
                cover = max(cover, edge(1.6 - abs(math.hypot(px - cx, py - 12) - 7)) * (py > 12))
            else:
                cover = max(cover, edge(ellipse(px, py, cx, 16, 6, 8)))
        glint = 0 if shut else max(edge(ellipse(px, py, cx - 2, 13, 2, 2)) for cx in (18, 46))
        return (*mix(INK, (1, 1, 1), glint), cover)

    def tail(px, py):
        along = lambda x: (34 - 26 * (x / 150) ** 3, 11 * (1 - 0.35 * x / 150))  # the middle line and half width
        end = min(max(px, 12), 140)  # both ends are round
        centre, half = along(end)
        cover = edge(half - math.hypot(px - end, py - centre))
        return (*mix(FUR, GINGER, edge(px - 118)), cover)

    def shade(x, y):
        px, py = x + 0.5, y + 0.5
        for name, (left, top, right, bottom) in PIP.items():
            if left <= x < right and top <= y < bottom:
                lx, ly = px - left, py - top
                if name == "body":
                    return body(lx, ly)
                if name == "head":
                    return head(lx, ly, x - left, y - top)
                if name == "tail":
                    return tail(lx, ly)
                return eyes(lx, ly, name == "shut")
        return 0, 0, 0, 0
    return shade


def lantern(width, height):
    """A paper lantern on its cord, lit from inside: yellow at its heart, coral at its rim, with ribs and dark caps."""
    def shade(x, y):
        px, py = x + 0.5, y + 0.5
        cx, cy, rx, ry = width / 2, height * 0.56, width * 0.42, height * 0.31
        paper = ellipse(px, py, cx, cy, rx, ry)
        heart = max(0.0, 1 - math.hypot((px - cx) / rx, (py - cy) / ry))
        colour = mix((0.92, 0.40, 0.30), (1.0, 0.88, 0.55), heart ** 0.7)
        rib = max(0.0, 1 - abs(((py - cy) / ry * 3) % 1 - 0.5) * 8) * 0.35
        colour = mix(colour, (0.70, 0.25, 0.22), rib)
        alpha = edge(paper)
        caps = max(edge(min(width * 0.2 - abs(px - cx), 4 - abs(py - height * 0.19))),
                   edge(min(width * 0.16 - abs(px - cx), 4 - abs(py - height * 0.92))))
        cord = edge(min(1.2 - abs(px - cx), height * 0.16 - py))
        dark = max(caps, cord)
        return (*mix(colour, (0.24, 0.14, 0.22), dark), max(alpha, dark))
    return shade


def swing(period, degrees, phase=0.0, steps=8):
    """Rotation keys of a sway: a sine of `degrees` over `period` seconds, starting `phase` of a turn in."""
    return [[round(period * i / steps, 3), round(degrees * math.sin(2 * math.pi * (i / steps + phase)), 2)]
            for i in range(steps + 1)]


def region(left, top, right, bottom, size, x=0.0, y=0.0, scale=100):
    """A region attachment of the atlas cell (left, top, right, bottom) of a picture of `size` pixels, at one unit a
    hundred pixels (`scale`) around (x, y)."""
    return {"x": x, "y": y, "width": (right - left) / scale, "height": (bottom - top) / scale,
            "uv": [left / size, 1 - bottom / size, right / size, 1 - top / size]}


def pip_skeleton():
    """Pip sits with his feet at the origin, facing left. He breathes, sways his tail and his lantern, and blinks;
    "Greet" tilts his head, shuts his eyes and swings his tail up."""
    cell = lambda name, x=0.0, y=0.0: region(*PIP[name], 256, x, y)
    glow = {"y": -0.32, "width": 1.0, "height": 1.0}
    return {
        "name": "pip",
        "textures": ["@pip", "@lantern", "@art:glow"],
        "bones": [{"name": "root"},
                  {"name": "body", "parent": "root"},
                  {"name": "tail", "parent": "body", "x": 0.34, "y": 0.32},
                  {"name": "head", "parent": "body", "x": -0.12, "y": 1.42},
                  {"name": "lantern", "parent": "body", "x": -0.3, "y": 1.22}],
        "slots": [
            {"name": "tail", "bone": "tail", "attachment": "tail",
             "attachments": [{"name": "tail", "region": cell("tail", 0.72, 0.0)}]},
            {"name": "body", "bone": "body", "attachment": "body",
             "attachments": [{"name": "body", "region": cell("body", 0.0, 0.8)}]},
            {"name": "glow", "bone": "lantern", "color": [1, 0.8, 0.45, 0.5], "attachment": "glow",
             "attachments": [{"name": "glow", "texture": 2, "region": glow}]},
            {"name": "lantern", "bone": "lantern", "attachment": "lantern",
             "attachments": [{"name": "lantern", "texture": 1, "region": {"y": -0.3, "width": 0.4, "height": 0.6}}]},
            {"name": "head", "bone": "head", "attachment": "head",
             "attachments": [{"name": "head", "region": cell("head", 0.0, 0.42)}]},
            {"name": "eyes", "bone": "head", "attachment": "open",
             "attachments": [{"name": "open", "region": cell("eyes", -0.18, 0.38)},
                             {"name": "shut", "region": cell("shut", -0.18, 0.38)}]}],
        "defaultMix": 0.2,
        "animations": [
            {"name": "Idle", "duration": 3,
             "bones": [{"bone": "body", "scale": [[0, 1, 1], [1.5, 1.01, 1.035], [3, 1, 1]]},
                       {"bone": "head", "rotate": swing(3, 3, 0.25)},
                       {"bone": "tail", "rotate": [[t, d + 8] for t, d in swing(3, 14)]},
                       {"bone": "lantern", "rotate": swing(3, 7, 0.1)}],
             "slots": [{"slot": "glow", "color": [[0, 1, 0.8, 0.45, 0.4], [1.5, 1, 0.8, 0.45, 0.65],
                                                  [3, 1, 0.8, 0.45, 0.4]]},
                       {"slot": "eyes", "attachment": [[0, "open"], [2.6, "shut"], [2.75, "open"]]}]},
            {"name": "Greet", "duration": 1.2,
             "bones": [{"bone": "head", "rotate": [[0, 0], [0.3, 12], [0.9, 12], [1.2, 0]]},
                       {"bone": "tail", "rotate": [[0, 8], [0.3, 40], [0.9, 40], [1.2, 8]]},
                       {"bone": "lantern", "rotate": [[0, 0], [0.3, -10], [0.6, 8], [0.9, -5], [1.2, 0]]}],
             "slots": [{"slot": "glow", "color": [[0, 1, 0.8, 0.45, 0.5], [0.3, 1, 0.85, 0.5, 0.9],
                                                  [1.2, 1, 0.8, 0.45, 0.5]]},
                       {"slot": "eyes", "attachment": [[0.1, "shut"], [1.0, "open"]]}]}]}


# The café's lanterns: where each hangs from the eaves (x in units from the middle) and how long its cord is.
LANTERNS = [(-7.6, 0.45), (-4.3, 0.75), (-0.9, 0.4), (2.6, 0.7), (6.1, 0.5), (8.6, 0.3)]


def cafe_skeleton():
    """The café at dusk, 19.2 x 10.8 units around the origin: the sky, the eaves along its top, and a row of paper
    lanterns that sway on their cords and glow."""
    bones, slots, sways, glows = [{"name": "root"}], [], [], []
    slots.append({"name": "sky", "bone": "root", "attachment": "sky",
                  "attachments": [{"name": "sky", "region": {"width": 19.2, "height": 10.8}}]})
    slots.append({"name": "eaves", "bone": "root", "color": [0.10, 0.07, 0.16, 1], "attachment": "eaves",
                  "attachments": [{"name": "eaves", "texture": 3,
                                   "region": {"y": 5.3, "width": 19.4, "height": 0.36, "uv": [0.4, 0.4, 0.6, 0.6]}}]})
    for i, (x, cord) in enumerate(LANTERNS):
        name = f"lantern{i + 1}"
        bones.append({"name": name, "parent": "root", "x": x, "y": 5.12})
        slots.append({"name": name + "-cord", "bone": name, "color": [0.24, 0.14, 0.22, 1], "attachment": "cord",
                      "attachments": [{"name": "cord", "texture": 3, "region": {
                          "y": -cord / 2, "width": 0.03, "height": cord, "uv": [0.4, 0.4, 0.6, 0.6]}}]})
        slots.append({"name": name + "-glow", "bone": name, "color": [1, 0.75, 0.45, 0.4], "attachment": "glow",
                      "attachments": [{"name": "glow", "texture": 2,
                                       "region": {"y": -cord - 0.5, "width": 1.8, "height": 1.8}}]})
        slots.append({"name": name, "bone": name, "attachment": "lantern",
                      "attachments": [{"name": "lantern", "texture": 1,
                                       "region": {"y": -cord - 0.44, "width": 0.64, "height": 0.96}}]})
        # Each swings at its own pace and phase, the longer cords wider, so that the row never moves as one.
        sways.append({"bone": name, "rotate": swing(4, 3 + 6 * cord, i * 0.29)})
        low, high = 0.3 + 0.03 * i, 0.55
        glows.append({"slot": name + "-glow", "color": [[0, 1, 0.75, 0.45, low], [2, 1, 0.75, 0.45, high],
                                                      [4, 1, 0.75, 0.45, low]]})
    return {"name": "cafe", "textures": ["@cafe", "@lantern", "@art:glow", "@art:panel"], "bones": bones,
            "slots": slots, "animations": [{"name": "Dusk", "duration": 4, "bones": sways, "slots": glows}]}


def write(name, skeleton):
    """Writes a skeleton to content/novel/, one bone, slot or animation a line."""
    def lines(key):
        return "[\n    " + ",\n    ".join(json.dumps(item) for item in skeleton[key]) + "]"
    body = ",\n  ".join(f'"{key}": ' + (lines(key) if key in ("bones", "slots", "animations") else json.dumps(value))
                        for key, value in skeleton.items())
    with open(os.path.join(out, "..", "novel", name + ".skeleton"), "w") as file:
        file.write("{\n  " + body + "\n}\n")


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
    save("pip", 256, 256, pip(), "novel")
    save("lantern", 64, 96, lantern(64, 96), "novel")
    write("pip_model", pip_skeleton())
    write("cafe_model", cafe_skeleton())
