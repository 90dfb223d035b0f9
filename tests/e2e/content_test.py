"""Content as authors write it, in the real player and pack tool: a template gives two ring
sliders the same settings, the value before its range in one and after it in the other, and both
show a half on pixels; the bundle map that Lua holds loses a bundle that is unloaded; and the pack
tool refuses a chain of templates too long to follow with an error, not a crash."""
import os
import shutil
import subprocess
import sys
import tempfile

from e2e import check, finish, patch_service, pixel

player, pack, project = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None

gold, backdrop = (242, 179, 51), (0, 0, 0)


def near(colour, wanted, within=40):
    return all(abs(a - b) <= within for a, b in zip(colour, wanted))


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    shot = os.path.join(shots or temp, "rings.png")
    steps = os.path.join(temp, "steps.txt")
    with open(steps, "w") as replay:
        # The rings are made once the update is done, in however many frames that takes.
        replay.write(f"until after the unload\nwait 0.5\nscreenshot {shot}\nquit 0\n")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        game = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                               os.path.join(temp, "data"), "--meta", web, "--headless", "--size",
                               "1280x720", "--fixed-step", "--replay", steps],
                              capture_output=True, text=True, timeout=120)
    log = game.stderr
    check(game.returncode == 0, f"the player, status {game.returncode}:\n{log}")
    check("[error]" not in log, "no errors:\n" + log)
    for line in ("ValueFirst 5.00 of 0.00 to 10.00", "ValueLast 5.00 of 0.00 to 10.00",
                 "bundles: rings true, 1 in all", "after the unload: rings false, 0 in all"):
        check(f"[info] {line}\n" in log, f"the log says {line!r}:\n{log}")
    if os.path.exists(shot):
        # Each ring fills from its bottom, counterclockwise: a half covers its right side only.
        # The rings stand 200 either side of the middle of the screen, 200 wide.
        for centre in (440, 840):
            check(near(pixel(shot, centre + 60, 400), gold), f"the ring at {centre} filled on its "
                  f"right, not {pixel(shot, centre + 60, 400)}")
            check(near(pixel(shot, centre - 60, 400), backdrop), f"the ring at {centre} empty on "
                  f"its left, not {pixel(shot, centre - 60, 400)}")
    else:
        check(False, "no screenshot " + shot)

    # Each template needs the next one made first.
    chain = os.path.join(temp, "chain")
    shutil.copytree(project, chain)
    for i in range(5000):
        asset = f'"@t{i + 1}"' if i + 1 < 5000 else "null"
        with open(os.path.join(chain, f"content/rings/t{i}.template"), "w") as file:
            file.write('{"components": [{"type": "Corvane.Storlit.CommonControlPanel", "autoOn": %s}]}'
                       % asset)
    refused = subprocess.run([pack, chain, os.path.join(temp, "chain-out")], capture_output=True,
                             text=True, timeout=120)
    check(refused.returncode == 1 and "a chain of more than 64 files" in refused.stderr,
          f"the chain is refused, status {refused.returncode}: {refused.stderr[:2000]}")

finish()
