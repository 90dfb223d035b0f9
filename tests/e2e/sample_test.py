"""The sample game end to end: its tour in the real player at 4:3, 16:9 and 20:9, and by finger at
one size, through a real update and against the sample's own server. Every page must log what it
did, show it on screen, and log no error.

usage: sample_test.py PLAYER PACK SAMPLE [SHOTS] [WIDTHxHEIGHT...]
SHOTS, when given, receives the screenshots, named PAGE-WIDTHxHEIGHT.png."""
import os
import shutil
import subprocess
import sys
import tempfile

from e2e import Picture, check, finish, pack_sample, patch_service, sample_server

player, pack, sample = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None
# The sizes to play, from the arguments or TOUR_SIZES ("1920x1080 2400x1080"); 4:3, 16:9 and 20:9.
given = sys.argv[5:] or os.environ.get("TOUR_SIZES", "").split()
sizes = [tuple(map(int, size.split("x"))) for size in given] or [(1440, 1080), (1920, 1080),
                                                                 (2400, 1080)]
# The size at which the tour is played by finger, as on a phone (TOUR_FINGER_SIZE; none when empty).
finger_size = os.environ.get("TOUR_FINGER_SIZE", "1920x1080")
rounds = [(size, False) for size in sizes]
if finger_size:
    rounds.append((tuple(map(int, finger_size.split("x"))), True))

# What the pages log as the tour goes through them.
expected = [
    "news: Tonight at the café",  # the update brought the news bundle
    "page Widgets", "sound: voice 15", "sound: voice of type 2 for character 7",
    "widgets: lantern tapped 1", "widgets: bar at", "widgets: ring at",
    "widgets: radar shuffled", "widgets: gallery centred on Dawn",
    "page Lists", "lists: strip on Evening",
    "page Effects", "effects: Flash", "effects: Radial blur", "effects: Shake", "effects: Blur behind",
    "effects: Shatter",
    "page Network", "network: tcp: got hello from tcp", "network: ws: got hello from ws",
    "network: ws (gzip): got hello from ws", "network: kcp: got hello from kcp",
    "network: binary: got hello from binary (message 1)", "network: http: got hello from http",
    "network: tcp: got hello 1",
    "page Native", "native: Channel: sample", "native: Game.OnNativeMsg {\"event\":\"login\"",
    "the stand-in activity takes trackEvent(sample_native_page)",
    "page Chapter", "chapter: playing for Aiko", "chapter: showed Backlog", "chapter: hid Backlog",
    "chapter: Ms.", "chapter: signed Moonlight", "chapter: took the letter",
    "chapter: Ms. Aiko had lantern soup at Moonlight, the letter kept",
    "chapter: kept Dish = lantern soup",
]


def tour(width, height, folder, finger):
    """The tour moved to this size: what it taps is placed from the centre of a 1920 x 1080
    area that the canvas scales to fit, but for the pages' top band (above 960), which hangs from
    the top edge; its screenshots go to FOLDER. By `finger`, its taps are touches and its drags
    swipes."""
    tap, drag = ("touch", "swipe") if finger else ("tap", "drag")
    scale = min(width / 1920, height / 1080)

    def at(x, y):
        x, y = float(x), float(y)
        y = height - (1080 - y) * scale if y > 960 else height / 2 + (y - 540) * scale
        return f"{round(width / 2 + (x - 960) * scale)} {round(y)}"

    lines = []
    for line in open(os.path.join(sample, "tour.txt")):
        words = line.split("#")[0].split()
        if line.startswith("screenshot "):
            line = "screenshot " + os.path.join(folder, os.path.basename(line.split()[1]))
        elif words and words[0] == "tap":
            line = f"{tap} {at(*words[1:3])}"
        elif words and words[0] == "drag":
            line = f"{drag} {at(*words[1:3])} {at(*words[3:5])} {words[5]}"
        lines.append(line.rstrip("\n"))
    path = os.path.join(folder, "tour.txt")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return path, lambda x, y: tuple(map(int, at(x, y).split()))


def differing(first, second, y, place):
    """How many pixels of the row at 1920 x 1080's height y differ clearly between two shots."""
    a, b = Picture(first), Picture(second)
    row = place(0, y)[1]
    return sum(max(abs(p - q) for p, q in zip(a.pixel(x, row), b.pixel(x, row))) > 24
               for x in range(0, a.width, 4))


def differing_in(first, second, left, bottom, right, top, place):
    """The share of the points of a rectangle of the 1920 x 1080 area, every 8 of its pixels, whose
    colour differs clearly between two shots."""
    a, b = Picture(first), Picture(second)
    points = [place(x, y) for x in range(left, right, 8) for y in range(bottom, top, 8)]
    return sum(max(abs(p - q) for p, q in zip(a.pixel(*at), b.pixel(*at))) > 24
               for at in points) / len(points)


def look(folder, size, place):
    shot = lambda name: os.path.join(folder, name + ".png")
    names = ("update", "title", "widgets", "lists-top", "lists", "effects", "flash", "radial", "blur",
             "shatter-held", "shatter", "network", "native",
             *(f"speaking-{shot}" for shot in range(1, 9)), "chapter", "panel", "restaurant", "mail",
             "backlog", "choice", "pip-1", "pip-2", "greet", "title-after")
    missing = [name for name in names if not os.path.exists(shot(name))]
    check(not missing, f"{size}: no screenshots {missing}")
    if missing:
        return
    pictures = {}
    def at(name, x, y):
        """The RGB of a shot at a point of the 1920 x 1080 area."""
        if name not in pictures:
            pictures[name] = Picture(shot(name))
        return pictures[name].pixel(*place(x, y))

    def orange(name, x, y, what):
        r, g, b = at(name, x, y)
        check(r > 200 and 120 < g < 200 and b < 130, f"{size}: {what} is orange, not {(r, g, b)}")

    orange("update", 1160, 370, "the update's confirm button")
    orange("title", 185, 530, "the title's Story button")
    orange("widgets", 1048, 615, "the ring slider's fill")
    radar = at("widgets", 1600, 680)
    check(radar[2] > radar[0] + 40, f"{size}: the radar chart is blue, not {radar}")
    black, before = at("flash", 200, 700), at("effects", 200, 700)
    check(max(black) < 10 < max(before), f"{size}: the flash turns the sky {before} black: {black}")
    # The stars' row: the radial blur and the blurred backdrop both soften their edges.
    for name in ("radial", "blur"):
        changed = differing(shot("effects"), shot(name), 720, place)
        check(changed > 20, f"{size}: {name} changes only {changed} pixels of the stars' row")
    # Held, the pieces carry the screen as it was, the right way up; then they fly apart.
    held = differing_in(shot("effects"), shot("shatter-held"), 0, 200, 1920, 900, place)
    check(held < 0.02, f"{size}: the held pane differs from the screen at {held:.0%} of its points")
    flown = differing_in(shot("effects"), shot("shatter"), 0, 200, 1920, 900, place)
    check(flown > 0.05, f"{size}: the shatter moves only {flown:.0%} of the screen")
    # The lists: all four columns of the grid, and each list moved on by the tour's drags.
    star = at("lists-top", 1720, 755)
    check(star[0] > 200 and star[0] > star[2] + 60, f"{size}: the grid's fourth lantern is {star}")
    for what, left, right in (("table", 70, 890), ("grid", 1030, 1850)):
        moved = differing_in(shot("lists-top"), shot("lists"), left, 420, right, 800, place)
        check(moved > 0.02, f"{size}: the {what} scrolled only {moved:.0%} of its points")
    orange("lists-top", 864, 50, "the strip's first dot, before its drag")
    orange("lists", 928, 50, "the strip's second dot, after it")
    orange("network", 1500, 215, "the picture fetched over HTTP")
    coat = at("chapter", 346, 470)
    check(coat[2] > coat[0] + 60, f"{size}: Mia's blue coat is not in the chapter: {coat}")
    # Mia is a puppet: her mouth, below her eyes, opens while her line is printed and closes after.
    def lips(name):
        return sum(r > 100 and g < 70 and b < 90 for x in range(300, 400, 2) for y in range(720, 790, 2)
                   for r, g, b in [at(name, x, y)])
    speaking = [lips(f"speaking-{shot}") for shot in range(1, 9)]
    # A sanitized player draws too few frames a second for the shots to catch the mouth open; the
    # host's own tests check the mouth frame by frame.
    check(os.environ.get("CORVANE_SANITIZE") or max(speaking) > lips("chapter") * 5 // 4 > 0,
          f"{size}: Mia's mouth does not open as she speaks ({speaking} to {lips('chapter')})")
    orange("chapter", 1635, 372, "the control bar's Log button, beside its caption")
    # The café is a skeleton: its lanterns glow and sway on their cords under the eaves.
    lantern = at("chapter", 530, 933)
    check(lantern[0] > 200 and 110 < lantern[1] < 235 and lantern[2] < 170,
          f"{size}: the café's second lantern does not glow: {lantern}")
    swung = differing(shot("pip-1"), shot("pip-2"), 933, place)
    check(swung > 4, f"{size}: the café's lanterns do not sway ({swung} pixels of their row)")
    # Pip is a skeleton too: he sits on the counter, sways his tail and lantern, and shuts his eyes
    # as he greets the guest.
    fur = at("pip-1", 915, 380)
    check(min(fur) > 150 and fur[0] > fur[2] + 30, f"{size}: Pip's cream fur is not there: {fur}")
    moved = sum(max(abs(p - q) for p, q in zip(at("pip-1", x, y), at("pip-2", x, y))) > 24
                for x in range(820, 1120, 4) for y in range(330, 600, 4))
    check(moved > 100, f"{size}: Pip does not move ({moved} pixels change in 0.4 s)")
    def eyes(name):
        return sum(max(at(name, x, y)) < 70 for x in range(820, 930, 2) for y in range(480, 570, 2))
    check(eyes("greet") * 2 < eyes("pip-2"),
          f"{size}: Pip's eyes do not shut as he greets ({eyes('pip-2')} to {eyes('greet')})")
    orange("panel", 960, 520, "the panel's confirm button")
    orange("restaurant", 1050, 540, "the guest book's button")
    field = at("restaurant", 700, 680)
    check(min(field) > 200, f"{size}: the guest book's field is pale, not {field}")
    orange("mail", 960, 520, "the letter's button")
    paper = at("mail", 1200, 640)
    check(min(paper) > 200, f"{size}: the letter is pale paper, not {paper}")
    dimmed = at("backlog", 346, 470)
    check(max(dimmed) < 40, f"{size}: the backlog dims the chapter behind it, not {dimmed}")


def play(temp, package, meta, size, finger):
    width, height = size
    name = f"{width}x{height}"
    folder = os.path.join(temp, name + ("-finger" if finger else ""))
    os.makedirs(folder)
    steps, place = tour(width, height, folder, finger)
    log_path = os.path.join(folder, "log")
    with open(log_path, "w") as log:
        game = subprocess.Popen([player, "--package", package, "--data", os.path.join(folder, "data"),
                                 *sum((["--meta", entry] for entry in meta), []), "--headless",
                                 "--size", name, "--replay", steps], stderr=log)
    return game, log_path, folder, place


with tempfile.TemporaryDirectory() as temp:
    package = pack_sample(pack, sample, temp)
    # The services outlive every round, each of which may take its whole time.
    lifetime = 240 * len(rounds) + 60
    with patch_service(os.path.join(temp, "patched", "patch", "Android"), seconds=lifetime) as web, \
            sample_server(sample, seconds=lifetime) as ports:
        # One at a time: the tour times its screenshots in game time, which a busy machine
        # stretches into frames too long for an effect's moments.
        for size, finger in rounds:
            game, log_path, folder, place = play(temp, package, [web, ports], size, finger)
            size = f"{size[0]}x{size[1]}" + (" by finger" if finger else "")
            try:
                status = game.wait(timeout=240)
            except subprocess.TimeoutExpired:
                game.kill()
                status = "timed out"
            log = open(log_path).read()
            check(status == 0, f"{size}: the tour ended with {status}:\n{log}")
            check("[error]" not in log, f"{size}: errors in the log:\n{log}")
            for line in expected:
                check(line in log, f"{size}: the log lacks {line!r}")
            look(folder, size, place)
            if shots:
                os.makedirs(shots, exist_ok=True)
                for picture in os.listdir(folder):
                    if picture.endswith(".png"):
                        shutil.copy(os.path.join(folder, picture),
                                    os.path.join(shots, f"{picture[:-4]}-{os.path.basename(folder)}.png"))

finish()
