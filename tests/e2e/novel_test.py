"""A chapter in the real player, its resources served from the bundle "story" through
Game.HostraLoadResource: it takes variables from Lua, asks for a name, branches on a choice and
hands its results back, then plays again as an overlay over the game screen. At 16:9, on a wide
screen with bars at the sides and on a narrow one with bars above and below."""
import os
import signal
import subprocess
import sys
import tempfile
import time

from e2e import QUIT_SECONDS, check, finish, patch_service, pixel

player, pack, project = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None

BAR = (77, 13, 77)      # the bars' colour
WALL = (40, 110, 120)   # the room's wall
GAME = (51, 153, 76)    # the game screen under an overlay


def near(colour, wanted, slack=14):
    return all(abs(a - b) <= slack for a, b in zip(colour, wanted))


def play(temp, package, web, width, height):
    scale = min(width / 1920, height / 1080)

    def at(x, y):
        """Screen pixels of a point of the 1920 × 1080 area, from its centre."""
        return f"{round(width / 2 + x * scale)} {round(height / 2 + y * scale)}"

    shot = lambda name: os.path.join(shots or temp, f"novel-{width}x{height}-{name}.png")
    steps = os.path.join(temp, f"steps-{width}.txt")
    with open(steps, "w") as out:
        out.write(f"""wait 2
screenshot {shot("start")}
tap {at(0, -400)}        # on with the line
wait 1
screenshot {shot("name")}
tap {at(0, 40)}          # the name field
type Ann
tap {at(0, -100)}        # confirm
wait 2
tap {at(0, -400)}        # on to the choices
wait 1
screenshot {shot("choices")}
tap {at(0, 190)}         # take the gold
wait 2
screenshot {shot("taken")}
tap {at(0, -400)}        # the chapter ends
wait 2.5
screenshot {shot("overlay")}
tap {at(0, -400)}
wait 2
quit 3
""")
    log_path = os.path.join(temp, f"log-{width}")
    with open(log_path, "w") as log:
        status = subprocess.run([player, "--package", package, "--data", os.path.join(temp, f"data-{width}"),
                                 "--meta", web, "--headless", "--fixed-step", "--size", f"{width}x{height}",
                                 "--replay", steps], stderr=log, timeout=120).returncode
    log = open(log_path).read()
    name = f"{width}x{height}"
    check(status == 5, f"{name}: the game quits after both chapters, not {status}:\n{log}")
    check("[error]" not in log, f"{name}: no errors:\n{log}")
    check("[info] chapter results Gold=15 Guest=true Path=take PlayerName=Ann\n" in log,
          f"{name}: the chapter's results:\n{log}")
    check("[info] overlay results Path=none PlayerName=Ann\n" in log, f"{name}: the overlay's results:\n{log}")
    check(log.count("released Assets/Story/mia.png") == 2 and log.count("released Assets/Story/room.png") == 1,
          f"{name}: each chapter lets go of its pictures:\n{log}")
    for each in ("start", "name", "choices", "taken", "overlay"):
        check(os.path.exists(shot(each)), f"{name}: no screenshot {each}")
    if not os.path.exists(shot("overlay")):
        return
    corner = (round(width / 2 - 900 * scale), round(height / 2 + 500 * scale))
    check(near(pixel(shot("start"), *corner), WALL), f"{name}: the wall at the area's corner, not {pixel(shot('start'), *corner)}")
    check(near(pixel(shot("overlay"), *corner), GAME), f"{name}: the game under the overlay, not {pixel(shot('overlay'), *corner)}")
    mia = [int(v) for v in at(-384, -100).split()]
    check(pixel(shot("start"), *mia)[0] > 200, f"{name}: Mia stands at 0.3 of the width")
    check(pixel(shot("taken"), *mia)[1] < pixel(shot("start"), *mia)[1] - 20, f"{name}: Mia is tinted red")
    field = [int(v) for v in at(-250, 40).split()]
    check(near(pixel(shot("name"), *field), (0, 0, 0), 255) and pixel(shot("name"), *field) != pixel(shot("start"), *field),
          f"{name}: the name panel shows")
    button = [int(v) for v in at(0, 190).split()]
    r, g, b = pixel(shot("choices"), *button)
    check(b > r, f"{name}: a choice button at the top, not {(r, g, b)}")
    if width / height > 16 / 9 + 0.01:
        check(near(pixel(shot("start"), 5, height // 2), BAR), f"{name}: a bar at the left, not {pixel(shot('start'), 5, height // 2)}")
        check(near(pixel(shot("start"), width - 5, height // 2), BAR), f"{name}: a bar at the right")
    elif width / height < 16 / 9 - 0.01:
        check(near(pixel(shot("start"), width // 2, height - 5), BAR), f"{name}: a bar at the top, not {pixel(shot('start'), width // 2, height - 5)}")
        check(near(pixel(shot("start"), width // 2, 5), BAR), f"{name}: a bar at the foot")
    else:
        check(not near(pixel(shot("start"), 5, height // 2), BAR), f"{name}: no bars at 16:9")


def quit_in_chapter(temp, package, web):
    """SIGTERM while the chapter shows its first line ends the player within a second."""
    shown = os.path.join(temp, "quit-shown.png")
    steps = os.path.join(temp, "steps-quit.txt")
    with open(steps, "w") as out:
        out.write(f"wait 2\nscreenshot {shown}\nwait 600\n")
    game = subprocess.Popen([player, "--package", package, "--data", os.path.join(temp, "data-quit"),
                             "--meta", web, "--headless", "--size", "960x540", "--replay", steps],
                            stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 60
    while not os.path.exists(shown) and time.monotonic() < deadline and game.poll() is None:
        time.sleep(0.05)
    time.sleep(0.2)  # the screenshot is written whole
    asked = time.monotonic()
    game.send_signal(signal.SIGTERM)
    try:
        _, log = game.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        _, log = game.communicate()
    took = time.monotonic() - asked
    check(game.returncode == 143, f"quitting in a chapter: status {game.returncode}:\n{log}")
    check(took < QUIT_SECONDS, f"quitting in a chapter took {took:.2f} s")
    check("[error]" not in log, f"quitting in a chapter: errors in\n{log}")
    check(near(pixel(shown, 30, 510), WALL), "quitting in a chapter: it was showing")


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    with patch_service(os.path.join(out, "patch/Android")) as web:
        for width, height in ((960, 540), (1200, 540), (720, 540)):
            play(temp, os.path.join(out, "game.zip"), web, width, height)
        quit_in_chapter(temp, os.path.join(out, "game.zip"), web)

finish()
