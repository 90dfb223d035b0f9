"""Controls at their edges in the real player, at 2400 × 1080: a fitted background stays as wide
as the screen; a button destroyed from each of its hooks stops there; a second finger on a list
moves nothing; a press that outlives a switch-off ends at its release, looks undone; a screenshot
whose component goes in the frame of its request calls nothing."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from e2e import check, finish, patch_service, pixel

player, pack, fixture, sample = sys.argv[1:5]
shots = sys.argv[5] if len(sys.argv) > 5 else None


def near(colour, wanted, within=30):
    return all(abs(a - b) <= within for a, b in zip(colour, wanted))


def expect(shot, x, y, wanted, what):
    colour = pixel(shot, x, y)
    check(near(colour, wanted), f"{what}: {wanted} at {x},{y} of {os.path.basename(shot)}, not {colour}")


teal, white, grey = (26, 153, 153), (255, 255, 255), (188, 188, 188)

with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    # The camera's picture is drawn by the sample's own shader.
    project = os.path.join(temp, "project")
    shutil.copytree(fixture, project)
    shutil.copy(os.path.join(sample, "content", "effects", "camerasprite.glsl"),
                os.path.join(project, "content", "camera"))
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    where = shots or temp
    pressed, released = (os.path.join(where, name + ".png") for name in ("switched-off", "released"))
    taps = "".join(f"tap {200 + 200 * i} 940\n" for i in range(7))
    steps = os.path.join(temp, "steps.txt")
    with open(steps, "w") as replay:
        # The scene is made once the update is done, in however many frames that takes.
        replay.write("until ready\nwait 1\n" + taps + "drag 1600 940 1600 1000 0.2\n"
                     # the first finger drags the list by its first item, the second by the other
                     "down 1 500 440\nmove 1 500 470\nmove 1 500 500\ndown 2 700 440\n"
                     "move 2 700 520\nmove 2 700 600\nmove 2 700 300\nmove 1 500 520\nup 1\n"
                     "move 2 700 200\nup 2\n"
                     # held while the button goes off and on again
                     f"down 3 1500 440\nwait 0.35\nscreenshot {pressed}\nwait 0.5\nup 3\nwait 0.3\n"
                     f"screenshot {released}\nwait 3\nquit 4\n")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        game = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                               os.path.join(temp, "data"), "--meta", web, "--headless", "--size",
                               "2400x1080", "--replay", steps], capture_output=True, text=True,
                              timeout=120)
    log = game.stderr
    check(game.returncode == 4, f"the replay, status {game.returncode}:\n{log}")
    check("[error]" not in log, "no errors:\n" + log)
    check("background 2400 x 1350" in log, "the widened background:\n" + log)
    for hook in ("tutorial", "addition", "replacement", "click", "down", "up", "after click",
                 "drag start"):
        check(f"button {hook}: 1 call, gone" in log, f"the button destroyed by its {hook} hook:\n" + log)
    check("went on after" not in log, "a destroyed button stopped:\n" + log)
    heard = re.search(r"sounds: (.*)", log)
    check(heard and all(sound.startswith("system/") for sound in heard.group(1).split(",") if sound),
          "every sound asked for with its path:\n" + log)
    moved = re.search(r"list at (-?\d+)", log)
    check(moved and 0 < int(moved.group(1)) <= 80, "the list followed the first finger only:\n" + log)
    check("switched: 1 up, 0 click" in log, "the switched press ended once, without a click:\n" + log)
    check("switched off" in log and "switched on" in log, "the button went off and on:\n" + log)
    check("screenshot quiet" in log and "called back" not in log, "the screenshot called nothing:\n" + log)
    if os.path.exists(pressed) and os.path.exists(released):
        for shot in (pressed, released):
            expect(shot, 20, 540, teal, "the background at the left edge")
            expect(shot, 2380, 540, teal, "the background at the right edge")
        expect(pressed, 1500, 420, grey, "the press's tint kept while off")
        expect(pressed, 1500, 570, teal, "the press's shrink and shift kept while off")
        expect(released, 1500, 440, white, "the release's white")
        expect(released, 1500, 570, white, "the release's size and place")
    else:
        check(False, "no screenshots:\n" + log)

    # The camera that a destroyed component routed into a texture stays there: the screen is the
    # main camera's, not the routed camera's green, which draws after it.
    routed, left = (os.path.join(where, name + ".png") for name in ("camera-routed", "camera-left"))
    with open(steps, "w") as replay:
        replay.write(f"until ready\nwait 0.5\nscreenshot {routed}\nwait 1\nscreenshot {left}\n"
                     "quit 4\n")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        game = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                               os.path.join(temp, "data-camera"), "--meta", web, "--headless",
                               "--size", "2400x1080", "--replay", steps], capture_output=True,
                              text=True, timeout=120, env={**os.environ, "CONTROLS_SCENE": "camera"})
    log = game.stderr
    check(game.returncode == 4 and "[error]" not in log, f"the camera, status {game.returncode}:\n{log}")
    check("camera sprite destroyed" in log, "the camera's component destroyed:\n" + log)
    for shot in (routed, left):
        if os.path.exists(shot):
            expect(shot, 1200, 540, (51, 51, 153), "the main camera's screen")
        else:
            check(False, "no screenshot of the camera:\n" + log)
finish()
