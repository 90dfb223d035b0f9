"""What the end-to-end scripts share: claims that collect failures, the pixels of a screenshot, the
patch service that the player's update asks, and an X server of its own for a real window."""
import contextlib
import functools
import os
import shutil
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


def write(path, data):
    """Writes text or bytes, making the folders on the way."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w" if isinstance(data, str) else "wb") as file:
        file.write(data)


# How soon a player must end once told to quit; a sanitized one checks its memory first.
QUIT_SECONDS = 5 if os.environ.get("CORVANE_SANITIZE") else 1

def run(*arguments, timeout=60):
    return subprocess.run(arguments, capture_output=True, text=True, timeout=timeout)


class Picture:
    """An 8-bit RGB or RGBA PNG without interlace, as the player saves its screenshots; rows are
    decoded from the top as far as a pixel asks for."""

    def __init__(self, path):
        data = open(path, "rb").read()
        self.width, self.height, depth, kind = struct.unpack(">IIBB", data[16:26])
        assert depth == 8 and kind in (2, 6)
        chunks, at = b"", 8
        while at < len(data):
            length, name = struct.unpack(">I4s", data[at:at + 8])
            if name == b"IDAT":
                chunks += data[at + 8:at + 8 + length]
            at += 12 + length
        self.raw, self.size, self.rows = zlib.decompress(chunks), 4 if kind == 6 else 3, []

    def _decode(self, row):
        size, stride = self.size, self.width * self.size
        while len(self.rows) <= row:
            at = len(self.rows) * (stride + 1)
            kind, line = self.raw[at], bytearray(self.raw[at + 1:at + 1 + stride])
            above = self.rows[-1] if self.rows else bytearray(stride)
            if kind == 1:
                for i in range(size, stride):
                    line[i] = (line[i] + line[i - size]) & 255
            elif kind == 2:
                line = bytearray((a + b) & 255 for a, b in zip(line, above))
            elif kind == 3:
                for i in range(stride):
                    line[i] = (line[i] + ((line[i - size] if i >= size else 0) + above[i]) // 2) & 255
            elif kind == 4:
                for i in range(stride):
                    a, b = (line[i - size], above[i]) if i >= size else (0, above[i])
                    c = above[i - size] if i >= size else 0
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            self.rows.append(line)

    def pixel(self, x, y):
        """The RGB at x from the left and y from the bottom."""
        row = self.height - 1 - y
        self._decode(row)
        return tuple(self.rows[row][x * self.size:x * self.size + 3])


@functools.lru_cache(maxsize=8)
def _picture(path, modified):
    return Picture(path)


def pixel(path, x, y):
    """The RGB of a PNG's pixel, y from the bottom; a file is read once while it is unchanged."""
    return _picture(path, os.path.getmtime(path)).pixel(x, y)


@contextlib.contextmanager
def patch_service(root, reply=None, unreliable=False, seconds=300, endless=None):
    """Serves ROOT as the patch server, a poor one when UNRELIABLE, one whose ENDLESS reply
    ("channel" or "list") never ends; gives the --meta value that names the web service."""
    command = [sys.executable, os.path.join(scripts, "patch_service.py")] + \
        (["--unreliable"] if unreliable else []) + \
        (["--endless", endless] if endless else []) + [root, str(seconds)]
    service = subprocess.Popen(command + ([reply] if reply else []), stdout=subprocess.PIPE,
                               text=True)
    try:
        yield "WEB_URL=http://127.0.0.1:" + service.stdout.readline().strip()
    finally:
        service.terminate()
        service.wait(timeout=10)


def pack_sample(pack, sample, temp):
    """Packs the sample as shipped into TEMP/package and, with sample/patch laid over it, into
    TEMP/patched, whose patch/Android the patch service serves; gives the package's path."""
    patched = os.path.join(temp, "next")
    shutil.copytree(sample, patched)
    shutil.copytree(os.path.join(sample, "patch", "content"), os.path.join(patched, "content"),
                    dirs_exist_ok=True)
    for project, out in ((sample, "package"), (patched, "patched")):
        packed = subprocess.run([pack, project, os.path.join(temp, out)], capture_output=True,
                                text=True, timeout=60)
        check(packed.returncode == 0, f"pack {project}: {packed.stderr}")
    return os.path.join(temp, "package", "game.zip")


@contextlib.contextmanager
def sample_server(sample, seconds=300):
    """Runs the sample's game server for at most SECONDS; gives the --meta value of its ports."""
    server = subprocess.Popen([sys.executable, os.path.join(sample, "server", "sample_server.py"),
                               str(seconds)], stdout=subprocess.PIPE, text=True)
    try:
        yield "SAMPLE_PORTS=" + server.stdout.readline().strip()
    finally:
        server.terminate()
        server.wait(timeout=10)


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
        # With a window, the leak checker's walk of the threads' dynamic TLS (the display's
        # libraries load into it) faults in this compiler's runtime on some builds, so it leaves
        # TLS out; lsan.supp names what only TLS holds.
        env = dict(os.environ, DISPLAY=display,
                   LSAN_OPTIONS=f"suppressions={suppressions}:use_tls=0")
        env.pop("SDL_VIDEODRIVER", None)
        yield env
    finally:
        server.terminate()
        server.wait(timeout=10)

