"""A chapter in the real player, its resources served from the bundle "story" through
Game.HostraLoadResource, after a second StorlitUtil.Init that starts nothing: it takes variables
from Lua, asks for a name, branches on a choice and hands its results back, then plays again as an
overlay over the game screen, with the loading panel seen as each ends; then a script from its
first line, with a nil and an empty label, from a label that it lacks, and two skeletons that look
left. At 16:9, on a wide screen with bars at the sides and on a narrow one with bars above and
below."""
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
PANEL = (13, 13, 20)    # the loading panel's background
PLAQUE = (230, 178, 51) # its plaque, under the word
FACE, BACK = (220, 40, 40), (40, 60, 220)  # the halves of the skeletons' artwork


def near(colour, wanted, slack=14):
    return all(abs(a - b) <= slack for a, b in zip(colour, wanted))


def play(temp, package, web, width, height):
    scale = min(width / 1920, height / 1080)

    def at(x, y):
        """Screen pixels of a point of the 1920 × 1080 area, from its centre."""
        return f"{round(width / 2 + x * scale)} {round(height / 2 + y * scale)}"

    shot = lambda name: os.path.join(shots or temp, f"novel-{width}x{height}-{name}.png")
    # A screenshot in each frame while a chapter ends.
    ending = lambda name, frames: "\n".join(f"screenshot {shot(f'{name}-{i:02}')}" for i in range(frames))
    steps = os.path.join(temp, f"steps-{width}.txt")
    with open(steps, "w") as out:
        # The chapter begins once the update is done, in however many frames that takes.
        out.write(f"""until story ready
wait 2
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
{ending("end", 30)}
wait 2.5
screenshot {shot("overlay")}
tap {at(0, -400)}        # the overlay ends
{ending("overlay-end", 24)}
wait 1
screenshot {shot("look")}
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
    unknown = "[error] prologue: unknown label nowhere\n"
    check(log.count(unknown) == 1 and "[error]" not in log.replace(unknown, ""),
          f"{name}: no errors but the unknown label's:\n{log}")
    check("[warning] StorlitUtil.Init: the story engine is started already\n" in log
          and log.count("story ready") == 2, f"{name}: a second Init starts nothing and answers:\n{log}")
    for label in ("nil", "empty"):
        check(f"[info] {label} label results Began=first Later=yes Path=none\n" in log,
              f"{name}: a {label} label plays from the first line:\n{log}")
    check("[info] after the unknown label PLAYING=false\n" in log and "the unknown label played" not in log,
          f"{name}: an unknown label ends cleanly:\n{log}")
    check("[info] chapter results Gold=15 Guest=true Path=take PlayerName=Ann\n" in log,
          f"{name}: the chapter's results:\n{log}")
    check("[info] overlay results Path=none PlayerName=Ann\n" in log, f"{name}: the overlay's results:\n{log}")
    check(log.count("released Assets/Story/mia.png") == 2 and log.count("released Assets/Story/room.png") == 1,
          f"{name}: each chapter lets go of its pictures:\n{log}")
    for each in ("start", "name", "choices", "taken", "overlay", "look"):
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
    # While the full-screen chapter ends, the loading panel is seen whole over all of the screen
    # before it fades out over the game screen; while the overlay ends, its plaque alone is seen
    # over the game.
    plaque = [int(v) for v in at(0, 50).split()]
    screen_corner = (5, height - 5)
    ends = [(pixel(shot(f"end-{i:02}"), *screen_corner), pixel(shot(f"end-{i:02}"), *plaque),
             pixel(shot(f"end-{i:02}"), *corner)) for i in range(30)]
    whole = [i for i, (c, p, _) in enumerate(ends) if near(c, PANEL, 3) and near(p, PLAQUE, 3)]
    check(whole, f"{name}: the loading panel covers the screen while the chapter ends: {ends}")
    check(whole and any(near(ends[i][2], GAME, 100) and not near(ends[i][2], PANEL, 10) and
                        not near(ends[i][2], GAME, 10) for i in range(whole[0], 30)),
          f"{name}: it fades out over the game screen: {ends}")
    check(near(ends[-1][1], GAME), f"{name}: and is gone: {ends[-1]}")
    overlays = [(pixel(shot(f"overlay-end-{i:02}"), *corner), pixel(shot(f"overlay-end-{i:02}"), *plaque))
                for i in range(24)]
    check(any(near(c, GAME) and near(p, PLAQUE, 3) for c, p in overlays),
          f"{name}: the overlay's loading panel is seen over the game: {overlays}")
    # The same artwork, facing right, looks left: mirrored for Arrow, whose configuration says
    # that it faces right, and as it is drawn for Plain, left by default.
    for who, x, mirrored in (("Arrow", 0.3, True), ("Plain", 0.7, False)):
        left = [int(v) for v in at((x - 0.5) * 1920 - 50, 0.4 * 1080 - 540 + 50).split()]
        right = [int(v) for v in at((x - 0.5) * 1920 + 50, 0.4 * 1080 - 540 + 50).split()]
        face, back = (left, right) if mirrored else (right, left)
        check(near(pixel(shot("look"), *face), FACE) and near(pixel(shot("look"), *back), BACK),
              f"{name}: {who} looks left, its face at {face}: {pixel(shot('look'), *face)}, "
              f"{pixel(shot('look'), *back)}")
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
        out.write(f"until story ready\nwait 2\nscreenshot {shown}\nwait 600\n")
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
