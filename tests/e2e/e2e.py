"""What the end-to-end scripts share: claims that collect failures, the pixels of a screenshot, the
patch service that the player's update asks, and an X server of its own for a real window."""
import contextlib
import functools
import os
import struct
import subprocess
import sys
import zlib

scripts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
failures = []


def check(claim, what):
    if not claim:
        failures.append(what)


def finish():
    """Prints the failures and ends the script with its status."""
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


def run(*arguments, timeout=60):
    return subprocess.run(arguments, capture_output=True, text=True, timeout=timeout)


@functools.lru_cache(maxsize=8)
def _decoded(path, modified):
    """The rows of an 8-bit RGB or RGBA PNG without interlace, top first, and its bytes a pixel."""
    data = open(path, "rb").read()
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    assert depth == 8 and kind in (2, 6)
    chunks, at = b"", 8
    while at < len(data):
        length, name = struct.unpack(">I4s", data[at:at + 8])
        if name == b"IDAT":
            chunks += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, size = zlib.decompress(chunks), 4 if kind == 6 else 3
    stride, rows, previous = width * size, [], bytearray(width * size)
    for row in range(height):
        filter_type, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - size] if i >= size else 0
            b, c = previous[i], previous[i - size] if i >= size else 0
            p = a + b - c
            predictor = [0, a, b, (a + b) // 2,
                         a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c]
            line[i] = (line[i] + predictor[filter_type]) & 255
        rows.append(line)
        previous = line
    return rows, size


def pixel(path, x, y):
    """The RGB of a PNG's pixel, y from the bottom; a file is decoded once while it is unchanged."""
    rows, size = _decoded(path, os.path.getmtime(path))
    line = rows[len(rows) - 1 - y]
    return tuple(line[x * size:x * size + 3])


@contextlib.contextmanager
def patch_service(root, reply=None, unreliable=False, seconds=300):
    """Serves ROOT as the patch server, a poor one when UNRELIABLE; gives the --meta value that
    names the web service."""
    command = [sys.executable, os.path.join(scripts, "patch_service.py")] + \
        (["--unreliable"] if unreliable else []) + [root, str(seconds)]
    service = subprocess.Popen(command + ([reply] if reply else []), stdout=subprocess.PIPE,
                               text=True)
    try:
        yield "WEB_URL=http://127.0.0.1:" + service.stdout.readline().strip()
    finally:
        service.terminate()
        service.wait(timeout=10)


@contextlib.contextmanager
def xvfb():
    """An X server on a free display; gives the environment in which a player opens a window."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x600x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as pipe:
            display = ":" + pipe.readline().strip()
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        env = dict(os.environ, DISPLAY=display, LSAN_OPTIONS="suppressions=" + suppressions)
        env.pop("SDL_VIDEODRIVER", None)
        yield env
    finally:
        server.terminate()
        server.wait(timeout=10)
