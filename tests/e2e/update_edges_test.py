"""The content update at its edges, in the real player. A channel reply or a list that never ends
stops the update on its failure screen while the player's memory stays bounded; a list cut inside
its last line stops it too; and a game that calls OnResourceInited and then CheckExtractResource
again from Lua starts over each time."""
import os
import signal
import subprocess
import sys
import tempfile
import time

from e2e import check, finish, patch_service, write

player, pack = sys.argv[1:3]

# The update holds the channel reply and the list in memory up to 1 MiB and 16 MiB. An endless
# body may raise the player's peak resident size over that of a player whose update fails at once
# by at most this much; without a bound it grows by a gigabyte a second.
GROWTH_MB = 64


def packed(temp, name, game):
    """A package whose Logic/Game.lua is GAME."""
    folder = os.path.join(temp, name)
    write(f"{folder}/app.json", '{"version": "1.0.0"}')
    write(f"{folder}/lua/Main.lua", "function Main() end")
    write(f"{folder}/lua/Logic/Game.lua", game)
    write(f"{folder}/content/notes/note.txt", name)
    out = folder + "-out"
    result = subprocess.run([pack, folder, out], capture_output=True, text=True)
    check(result.returncode == 0, f"pack {name}: {result.stderr}")
    return out


def resident_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0


def play(temp, name, package, web, replay, ceiling_mb=None):
    """Runs the player to its end, or kills it once its resident size passes CEILING_MB; gives
    its log, its status and its peak resident size in MB."""
    data = os.path.join(temp, "data-" + name)
    steps = os.path.join(temp, name + ".txt")
    write(steps, replay)
    log = os.path.join(temp, name + ".log")
    with open(log, "w") as errors:
        running = subprocess.Popen(
            [player, "--package", os.path.join(package, "game.zip"), "--data", data, "--meta",
             web, "--headless", "--frames", "1800", "--size", "640x360", "--replay", steps],
            stderr=errors)
    # wait4 reaps it, with its peak resident size in kB.
    deadline = time.time() + 90
    while True:
        pid, status, usage = os.wait4(running.pid, os.WNOHANG)
        if pid:
            break
        if (ceiling_mb and resident_mb(running.pid) > ceiling_mb) or time.time() > deadline:
            running.send_signal(signal.SIGKILL)
        time.sleep(0.01)
    running.returncode = os.waitstatus_to_exitcode(status)
    with open(log) as errors:
        return errors.read(), running.returncode, usage.ru_maxrss / 1024


with tempfile.TemporaryDirectory() as temp:
    game = """
Game = {}
function Game.OnInitOK() print("the game starts") Engine.Application.Quit(0) end
"""
    package = packed(temp, "package", game)
    served = os.path.join(package, "patch/Android")
    fails = "until the update stops\nwait 0.2\nscreenshot {shot}\nquit 0\n"

    # What a player whose update stops at once holds: the ground that the endless ones stand on.
    with patch_service(served, '{"code": 500}') as web:
        log, status, ground = play(temp, "refused", package, web, fails.format(shot=os.path.join(temp, "shot.png")))
    check(status == 0 and "the update stops: the reply's code is 500" in log,
          f"a refused channel stops the update ({status}):\n{log}")
    ceiling = ground + GROWTH_MB

    for endless, why in (("channel", "the channel reply is larger than 1 MiB"),
                         ("list", "files.txt is larger than 16 MiB")):
        shot = os.path.join(temp, endless + ".png")
        with patch_service(served, None, endless=endless) as web:
            log, status, peak = play(temp, "endless-" + endless, package, web,
                                     fails.format(shot=shot), ceiling)
        check(status == 0 and log.count("[error] the update stops: " + why) == 1,
              f"an endless {endless} stops the update ({status}, {peak:.0f} MB):\n{log[-3000:]}")
        check(peak < ceiling, f"an endless {endless} grows the player to {peak:.0f} MB, over "
                              f"{ground:.0f} MB + {GROWTH_MB} MB")
        check(os.path.isfile(shot), f"the endless {endless}'s failure screen is drawn")
        check("the game starts" not in log, f"the endless {endless} starts no game")

    # The list as it arrives when the connection drops inside its last line, which names a script
    # that the patch changes: a start with the packaged script would run it against the new list.
    patch = packed(temp, "patch", game.replace("the game starts", "the patched game starts"))
    cut = os.path.join(temp, "cut")
    os.rename(os.path.join(patch, "patch/Android"), cut)
    with open(os.path.join(cut, "files.txt")) as listed:
        lines = listed.read().splitlines()
    script = next(line for line in lines if line.startswith("lua/Logic/Game.lua|"))
    lines.remove(script)
    write(os.path.join(cut, "files.txt"), "\n".join(lines) + "\nlua/Logic/Game.lua|")
    with patch_service(cut) as web:
        log, status, _ = play(temp, "cut", package, web, fails.format(shot=os.path.join(temp, "shot.png")))
    check(status == 0 and log.count(f"[error] the update stops: files.txt line {len(lines) + 1}")
          == 1, f"a list cut inside its last line stops the update ({status}):\n{log}")
    check("game starts" not in log, f"a cut list starts no game:\n{log}")

    # Each start runs Logic/Game again in the same Lua state, which counts them.
    again = packed(temp, "again", """
starts = (starts or 0) + 1
Game = {}
function Game.OnInitOK()
    local manager = Engine.SceneObject.Find("GameManager"):GetComponent(GameManager)
    print("game start " .. starts)
    if starts == 1 then
        manager:OnResourceInited()
    elseif starts == 2 then
        manager:CheckExtractResource()
    else
        Engine.Application.Quit(0)
    end
end
""")
    with patch_service(os.path.join(again, "patch/Android")) as web:
        log, status, _ = play(temp, "again", again, web, "wait 30\nquit 7\n")
    check(status == 0 and "[error]" not in log, f"starting again ends well ({status}):\n{log}")
    check([line.split("game start ")[1] for line in log.splitlines() if "game start " in line] ==
          ["1", "2", "3"], f"OnResourceInited and CheckExtractResource start the game again:\n{log}")

finish()
