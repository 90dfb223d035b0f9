"""Plays a project that draws, headless and at a given size, and checks its screenshot."""
import os
import struct
import sys
import tempfile

from e2e import check, finish, patch_service, run

player, pack, project = sys.argv[1:4]

with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = run(pack, project, out)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    package = os.path.join(out, "game.zip")
    shot = os.path.join(temp, "shot.png")
    # The game starts once its update has asked the web service and the patch server.
    with patch_service(os.path.join(out, "patch/Android")) as web:
        played = run(player, "--package", package, "--data", os.path.join(temp, "data"), "--meta",
                     web, "--frames", "600", "--headless", "--size", "320x180", "--screenshot", shot)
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

finish()
