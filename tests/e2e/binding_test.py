"""The binding in the real player: validators typed into through a replay, each result kind as the
field takes it; and a finalizer that touches the host while the Lua state closes, at a normal quit
and after a script closed the state, which gets the closed state's error from every touch and ends
the player with its status."""
import os
import subprocess
import sys
import tempfile

from e2e import check, finish, patch_service

player, pack, project = sys.argv[1:4]

TYPED = "tap 960 840\ntype ab\ntap 960 720\ntype ab\ntap 960 600\ntype ab\n" \
        "tap 960 480\ntype 12a34\ntap 960 360\ntype bab\ntap 960 240\nwait 1\nquit 0\n"
HELD = ["field 1 []", "field 2 [BB]", "field 3 [AB]", "field 4 [1234]", "field 5 [bb]"]

with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    steps = os.path.join(temp, "steps.txt")
    with open(steps, "w") as replay:
        replay.write("until ready\n" + TYPED)  # the fields, once the update is done
    with patch_service(os.path.join(out, "patch/Android")) as web:
        for closing in (False, True):
            env = dict(os.environ)
            if closing:
                env["BINDING_CLOSE"] = "1"
            game = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                                   os.path.join(temp, f"data-{closing}"), "--meta", web,
                                   "--headless", "--size", "1920x1080", "--replay", steps],
                                  capture_output=True, text=True, timeout=120, env=env)
            log, how = game.stderr, "after Close" if closing else "at a quit"
            check(game.returncode == 0, f"{how}: status {game.returncode}:\n{log}")
            for line in HELD:
                check(f"[info] {line}\n" in log, f"{how}: the log says {line!r}:\n{log}")
            check(log.count("[error]") == 1 and "no a" in log,
                  f"{how}: one error, of the failing validator:\n{log}")
            finalizer = [line for line in log.splitlines() if line.startswith("finalizer: ")]
            check(len(finalizer) == 1, f"{how}: the finalizer ran once:\n{log}")
            if finalizer:
                gave = finalizer[0][len("finalizer: "):].split(" | ")
                check(len(gave) == 6 and all("the Lua state is closed" in each for each in gave),
                      f"{how}: every touch was refused: {gave}")
            check(("[info] closing" in log) == closing, f"{how}: closed from Lua:\n{log}")

finish()
