"""The managers in the real player: Lua opens a panel from its bundle and hears its life, a
replay's tap on its button plays the music (in silence, with no sound device) and clears memory,
after which an asset that nothing holds is gone and one that Lua holds is not; the debug view, from
a template of a bundle, shows the last message of a download on the worker thread."""
import os
import subprocess
import sys
import tempfile

from e2e import check, finish, patch_service, pixel

player, pack, project = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None


def bright(shot, left, bottom, right, top):
    """Whether some pixel of the area is nearly white: text drawn there."""
    return any(min(pixel(shot, x, y)) > 200 for x in range(left, right, 2) for y in range(bottom, top))


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    where = shots or temp
    opened, closed = (os.path.join(where, name + ".png") for name in ("panel", "panel-closed"))
    steps = os.path.join(temp, "steps.txt")
    with open(steps, "w") as replay:
        # The debug view shows the download's last message once it is done. The panel's button:
        # 80 below the middle of a 1280 × 720 screen.
        replay.write(f"until download done\nscreenshot {opened}\ntap 640 280\nwait 1\n"
                     f"screenshot {closed}\nquit 4\n")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        game = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                               os.path.join(temp, "data"), "--meta", web, "--headless", "--size",
                               "1280x720", "--replay", steps], capture_output=True, text=True,
                              timeout=120)
    log = game.stderr
    check(game.returncode == 4, f"the replay, status {game.returncode}:\n{log}")
    check("[error]" not in log, "no errors:\n" + log)
    heard = ["LoginPanel awake LoginPanel", "panel made LoginPanel", "LoginPanel start",
             "clicked Ok", "music main_theme playing true", "before clearing: pic true kept true",
             "after clearing: pic false kept true", "~LoginPanel was destroy!"]
    at = [log.find(f"[info] {line}\n") for line in heard]
    for line, place in zip(heard, at):
        check(place >= 0, f"the log says {line!r}:\n{log}")
    check(at == sorted(at), f"in this order: {heard}:\n{log}")
    for shot in (opened, closed):
        check(os.path.exists(shot), "no screenshot " + shot)
    if os.path.exists(opened) and os.path.exists(closed):
        check(pixel(opened, 400, 360) == (46, 53, 80), f"the panel, not {pixel(opened, 400, 360)}")
        check(max(pixel(closed, 400, 360)) < 10, f"the panel closed, not {pixel(closed, 400, 360)}")
        # From the top left: the developer hints at y 0 to 100 and the last message at 120.
        check(bright(opened, 10, 700, 200, 720), "the debug view's first hint")
        check(bright(opened, 10, 560, 200, 600), "the debug view's message")
    check(os.path.exists(os.path.join(temp, "data/corvane/files-again.txt")), "the download")

finish()
