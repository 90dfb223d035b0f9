"""Three chapters in the real player on the sample's actors, the puppet Mia, the skeleton Pip and
the picture Ren, in the novel test's room: changes overtaken by quicker ones of the same property, where
the last command's value must hold on screen; tints whose every channel differs, each channel seen
on screen; and a background too big to draw, which must not blank the others. The game screen
shows Ren's portrait from the bundle that the chapters load it from, and it must live through
their ends while the chapters' own pictures are released.

usage: stage_test.py PLAYER PACK FIXTURE SAMPLE NOVEL [SHOTS]
NOVEL is the folder of the novel test, whose room is the stage's background."""
import os
import shutil
import subprocess
import sys
import tempfile

from e2e import Picture, check, finish, patch_service, pixel

player, pack, fixture, sample, novel = sys.argv[1:6]
shots = sys.argv[6] if len(sys.argv) > 6 else None

WIDTH, HEIGHT = 960, 540
SCALE = WIDTH / 1920
# Where the three stand in the 1920 × 1080 area, and a point on the body of each, in reference
# pixels from its feet: Mia's blue coat, Pip's pale haunch (below the glow of its lantern, which
# sways and lights its chest differently from one frame to the next) and Ren's red coat.
STANDS = {"Mia": (0.2, 0.05), "Pip": (0.5, 0.2), "Ren": (0.8, 0.05)}
BODY = {"Mia": (0, 200), "Pip": (-100, 34), "Ren": (0, 200)}
MOVED = {"Mia": (0.2, 0.35), "Pip": (0.5, 0.5), "Ren": (0.8, 0.35)}
# The tints of the chapter "tints", in order, as channels from 0 to 1.
TINTS = [(1, 128 / 255, 64 / 255, 1), (64 / 255, 128 / 255, 1, 1),
         (192 / 255, 1, 96 / 255, 128 / 255)]
# The pauses of the chapters, in order, each with a time from the tap before it (or from the first
# chapter's start) that the chapter takes to reach it and a second more, or more where a chapter
# starts and loads its actors.
PAUSES = [("hidden", 6), ("drawn", 1.5), ("tinted", 5), ("turned", 4.5), ("moved", 5),
          ("plain", 4.5), ("tint-1", 1.5), ("tint-2", 1.5), ("tint-3", 1.5), ("failing", 5)]


def near(colour, wanted, slack=8):
    return all(abs(a - b) <= slack for a, b in zip(colour, wanted))


def body(who, at=None):
    """The screen pixel, y from the bottom, of the point on the body of one who stands there."""
    x, y = at or STANDS[who]
    dx, dy = BODY[who]
    return round((x * 1920 + dx) * SCALE), round((y * 1080 + dy) * SCALE)


def project(temp):
    """The fixture with the sample's actors and the novel test's room put into its bundle."""
    folder = os.path.join(temp, "project")
    shutil.copytree(fixture, folder)
    story = os.path.join(folder, "content", "story")
    for name in ("mia_model.template", "mia_model.puppet", "mia.png", "mouth.png",
                 "pip_model.template", "pip_model.skeleton", "pip.png", "lantern.png", "ren.png"):
        shutil.copy(os.path.join(sample, "content", "novel", name), story)
    shutil.copy(os.path.join(novel, "content", "story", "room.png"), story)
    # Pip's glow comes from the sample's bundle of shared art.
    art = os.path.join(folder, "content", "art")
    os.makedirs(art)
    shutil.copy(os.path.join(sample, "content", "art", "glow.png"), art)
    return folder


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project(temp), out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    shot = lambda name: os.path.join(shots or temp, f"stage-{name}.png")
    steps = os.path.join(temp, "steps.txt")
    with open(steps, "w") as lines:
        # The first chapter starts once the update is done, in however many frames that takes.
        lines.write("until playing overlaps\n")
        for name, seconds in PAUSES:
            lines.write(f"wait {seconds}\nscreenshot {shot(name)}\ntap {WIDTH // 2} {HEIGHT // 2}\n")
        lines.write(f"wait 2\nscreenshot {shot('game')}\nwait 30\n")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        status = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                                 os.path.join(temp, "data"), "--meta", web, "--headless",
                                 "--fixed-step", "--size", f"{WIDTH}x{HEIGHT}", "--replay", steps],
                                capture_output=True, text=True, timeout=280)
    log = status.stderr
    check(status.returncode == 5, f"the game quits after the three chapters, not {status.returncode}:\n{log}")
    failure = "[error] the actor Giant is not drawn: a render texture of 9600 × 5400 pixels"
    check(log.count(failure) == 1, f"the failing background is logged once:\n{log}")
    check(log.count("[error]") == 1, f"and nothing else is an error:\n{log}")
    for chapter in ("overlaps", "tints", "failing"):
        check(f"[info] {chapter} ended yes: portrait alive true, same as the chapter's true, "
              f"room alive false\n" in log,
              f"{chapter}: every command completes, the game's portrait lives through the end and "
              f"the chapter's room is released:\n{log}")
    check(log.count("released Assets/Story/ren.png") == 3 and
          log.count("released Assets/Story/room.png") == 3, f"each chapter lets go of its pictures:\n{log}")
    taken = [name for name, _ in PAUSES] + ["game"]
    missing = [name for name in taken if not os.path.exists(shot(name))]
    check(not missing, f"no screenshots {missing}")
    if missing:
        finish()

    room = Picture(os.path.join(novel, "content", "story", "room.png"))
    floor = lambda x, y: room.pixel(x * room.width // WIDTH, y * room.height // HEIGHT)
    look = lambda name, point: pixel(shot(name), *point)
    for who in STANDS:
        here = body(who)
        drawn = look("drawn", here)
        check(near(look("hidden", here), floor(*here)),
              f"{who}: a quick hide overtakes a slow show: {look('hidden', here)}, not the room's {floor(*here)}")
        check(not near(drawn, floor(*here), 30), f"{who}: drawn at {here}: {drawn}")
        check(near(look("tinted", here), (0, 0, drawn[2])),
              f"{who}: a quick blue tint overtakes a slow red one: {look('tinted', here)}, not blue of {drawn}")
        check(near(look("turned", here), drawn),
              f"{who}: a quick turn to the left overtakes a slow one to the right: {look('turned', here)}, not {drawn}")
        moved = body(who, MOVED[who])
        check(near(look("moved", moved), drawn) and near(look("moved", here), floor(*here)),
              f"{who}: a quick move up overtakes a slow one to the middle: {look('moved', moved)} at {moved}")
        plain = look("plain", here)
        check(near(plain, drawn), f"{who}: the tints' chapter shows it as drawn: {plain}, not {drawn}")
        for index, (r, g, b, a) in enumerate(TINTS, 1):
            wanted = tuple(round(a * channel * tint + (1 - a) * behind)
                           for channel, tint, behind in zip(plain, (r, g, b), floor(*here)))
            seen = look(f"tint-{index}", here)
            check(near(seen, wanted, 6), f"{who}: the tint {(r, g, b, a)} shows {seen}, not {wanted}")
        check(near(look("failing", here), drawn),
              f"{who}: drawn beside a background that fails: {look('failing', here)}, not {drawn}")
    # Pip's head, which looks left as drawn, is on the right when Pip is mirrored.
    head = round((0.5 * 1920 - 74) * SCALE), round((0.2 * 1080 + 174) * SCALE)
    mirrored = WIDTH - head[0], head[1]
    check(not near(look("turned", head), floor(*head), 30) and
          near(look("turned", mirrored), floor(*mirrored)),
          f"Pip: looks left again after the turn back: {look('turned', head)} at {head}, "
          f"{look('turned', mirrored)} at {mirrored}")
    # The game's own portrait of Ren, from the bundle that the chapters loaded Ren from, shows on.
    portrait = look("game", (WIDTH // 2, HEIGHT // 2))
    check(near(portrait, (217, 115, 89)), f"the game's portrait of Ren shows on: {portrait}")

finish()
