"""The UI end to end: a real click by xdotool under Xvfb reaches a Lua function; a replay taps,
types and drags through the event system; and the update screen asks to download a patch, at
4:3, 16:9 and 20:9, and its confirm button lets the game start."""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

from e2e import check, finish, patch_service, pixel, xvfb

player, pack, project = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None


def play(temp, package, web, *options, env=None, name="log"):
    log_path = os.path.join(temp, name)
    with open(log_path, "w") as log:
        game = subprocess.Popen([player, "--package", package, "--data", os.path.join(temp, "data-" + name),
                                 "--meta", web, *options], env=env, stderr=log)
    return game, log_path


def click_under_xvfb(temp, package, web):
    with xvfb() as env:
        game = None
        try:
            game, log_path = play(temp, package, web, "--size", "400x300", "--frames", "1200",
                                  env=env, name="xvfb")
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                    "Corvane"], env=env, capture_output=True, text=True, timeout=20)
            window = found.stdout.split()[0] if found.stdout.split() else ""
            check(window, "no window: " + found.stderr)
            deadline = time.time() + 20
            while "[info] ready" not in open(log_path).read() and time.time() < deadline:
                time.sleep(0.05)
            # The button's centre: 40 pixels below the middle of a 400 × 300 window.
            subprocess.run(["xdotool", "mousemove", "--window", window, "200", "190"], env=env,
                           timeout=10)
            time.sleep(0.2)
            subprocess.run(["xdotool", "click", "1"], env=env, timeout=10)
            status = game.wait(timeout=30)
            log = open(log_path).read()
            check(status == 7, f"the click under Xvfb, status {status}:\n{log}")
            check("[info] button clicked with \n" in log or log.rstrip().count("button clicked"),
                  "the click:\n" + log)
            check("[error]" not in log, "no errors under Xvfb:\n" + log)
        finally:
            if game and game.poll() is None:
                game.kill()


def replay(temp, package, web):
    steps = os.path.join(temp, "steps.txt")
    with open(steps, "w") as out:
        out.write("until ready   # the game starts after its update, however long that takes\n"
                  "tap 960 600   # the field\ntype 你好x\nkey backspace\ntype 世界\n"
                  "drag 100 100 400 300 0.2\ntap 960 500\nwait 5\n")
    game, log_path = play(temp, package, web, "--headless", "--size", "1920x1080", "--replay", steps,
                          name="replay")
    status = game.wait(timeout=60)
    log = open(log_path).read()
    check(status == 7, f"the replay, status {status}:\n{log}")
    check("[info] button clicked with 你好世界" in log, "what the replay typed:\n" + log)
    bad = subprocess.run([player, "--package", package, "--replay", steps + ".bad"], capture_output=True, text=True)
    with open(steps + ".bad", "w") as out:
        out.write("wait 1\ntap 1 two\n")
    bad = subprocess.run([player, "--package", package, "--replay", steps + ".bad"], capture_output=True,
                         text=True, timeout=30)
    check(bad.returncode == 2 and bad.stderr.count("\n") == 1 and "bad:2:" in bad.stderr,
          f"a bad replay: {bad.returncode} {bad.stderr}")


def download_dialog(temp, package, patch):
    """A patch with a file that the package lacks: the update asks before it downloads."""
    extra = os.urandom(1_234_567)
    with open(os.path.join(patch, "extra.bin"), "wb") as out:
        out.write(extra)
    with open(os.path.join(patch, "files.txt"), "a") as out:
        out.write(f"\nextra.bin|{hashlib.md5(extra).hexdigest()}|{len(extra)}")
    with patch_service(patch) as web:
        # Screen pixels of the confirm button's centre: the canvas matches 1920 × 1080 on the
        # height, and on the width when the screen is narrower than 16:9.
        for width, confirm in ((1440, (870, 412)), (1920, (1160, 370)), (2400, (1400, 370))):
            shot = os.path.join(shots or temp, f"update-{width}x1080.png")
            steps = os.path.join(temp, f"dialog-{width}.txt")
            with open(steps, "w") as out:
                # The dialog comes up, and the game starts after the download, in however many
                # frames the exchanges with the patch service take.
                out.write(f"until asking to download\nscreenshot {shot}\n"
                          f"tap {confirm[0]} {confirm[1]}\nuntil ready\nwait 1\n"
                          f"screenshot {shot}.done.png\nquit 3\n")
            game, log_path = play(temp, package, web, "--headless", "--size", f"{width}x1080", "--replay",
                                  steps, name=f"dialog-{width}")
            status = game.wait(timeout=60)
            log = open(log_path).read()
            check(status == 3 and "[info] ready" in log, f"{width}: the game after confirming, {status}:\n{log}")
            check("[error]" not in log, f"{width}: no errors:\n{log}")
            check(os.path.exists(shot), f"{width}: no screenshot")
            if not os.path.exists(shot):
                continue
            r, g, b = pixel(shot, confirm[0], confirm[1])
            check(r > 200 and g > 140 and b < 120, f"{width}: the confirm button is gold, not {(r, g, b)}")
            r, g, b = pixel(shot, 4, 4)
            check(max(r, g, b) < 20, f"{width}: the corner is dimmed, not {(r, g, b)}")
            if width == 1920:
                # The bar's right end, once the download is done: 1506 long from 750 left of the
                # centre, 190 pixels above the bottom.
                r, g, b = pixel(shot + ".done.png", 1700, 190)
                check(r > 200 and g > 140 and b < 120, f"the full bar is gold, not {(r, g, b)}")


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    package = os.path.join(out, "game.zip")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        click_under_xvfb(temp, package, web)
        replay(temp, package, web)
    patch = os.path.join(temp, "patch")
    shutil.copytree(os.path.join(out, "patch/Android"), patch)
    download_dialog(temp, package, patch)

finish()
