"""Plays a project that draws, headless and at a given size, and checks its screenshot."""
import os
import struct
import subprocess
import sys
import tempfile

player, pack, project = sys.argv[1:4]
here = os.path.dirname(os.path.abspath(__file__))
failures = []


def check(claim, what):
    if not claim:
        failures.append(what)


def run(*arguments):
    return subprocess.run(arguments, capture_output=True, text=True, timeout=60)


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = run(pack, project, out)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    package = os.path.join(out, "game.zip")
    shot = os.path.join(temp, "shot.png")
    # The game starts once its update has asked the web service and the patch server.
    service = subprocess.Popen([sys.executable, os.path.join(here, "..", "..", "scripts", "patch_service.py"),
                                os.path.join(out, "patch/Android"), "60"],
                               stdout=subprocess.PIPE, text=True)
    web = "WEB_URL=http://127.0.0.1:" + service.stdout.readline().strip()
    played = run(player, "--package", package, "--data", os.path.join(temp, "data"), "--meta",
                 web, "--frames", "600", "--headless", "--size", "320x180", "--screenshot", shot)
    service.terminate()
    service.wait()
    log = played.stderr
    check(played.returncode == 0, f"status {played.returncode}:\n{log}")
    check("[info] screen 320x180 centre 255,0,0 corner 0,255,0" in log, "the picture:\n" + log)
    check("[error]" not in log, "no errors:\n" + log)
    header = b""
    if os.path.isfile(shot):
        with open(shot, "rb") as file:
            header = file.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n", "the screenshot is a PNG")
    check(header[16:24] == struct.pack(">II", 320, 180), "the screenshot has the size")

    for size in ("320", "0x10", "10x99999", "axb"):
        bad = run(player, "--package", package, "--size", size)
        check(bad.returncode == 2 and bad.stderr.count("\n") == 1, f"--size {size}: {bad.stderr}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
