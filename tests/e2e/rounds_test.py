"""The sample's tour, round after round in one player, back to the title between rounds as a user
goes: after the first round and after the last, the live objects, textures, Lua handles and memory,
threads and open descriptors must be where they were.

usage: rounds_test.py PLAYER PACK SAMPLE [ROUNDS]"""
import os
import re
import subprocess
import sys
import tempfile
import time

from e2e import check, finish, pack_sample, patch_service, sample_server

player, pack, sample = sys.argv[1:4]
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 5

# How much each count may grow from the first round to the last, and why.
allowed = {
    "objects": 0, "textures": 0, "lua-handles": 0, "threads": 0, "descriptors": 0,
    # With the JIT's compiled code emptied before each count, Lua's memory moves by a kilobyte or
    # two between rounds (strings and table slots that later rounds reuse): noise, not a leak.
    "lua-kb": 64,
}


def replay(folder):
    """The tour without its screenshots: the update and the title once, then the rounds, each
    ending on the title, where the counts are read."""
    lines = [line.split("#")[0].strip() for line in open(os.path.join(sample, "tour.txt"))]
    lines = [line for line in lines if line and not line.startswith("screenshot")]
    first = lines.index("tap 495 530")  # the title's first page: a round starts there
    last = lines.index("quit 0")
    steps = lines[:first] + [f"repeat {rounds}"] + lines[first:last] + ["counts", "end", "quit 0"]
    path = os.path.join(folder, "rounds.txt")
    with open(path, "w") as out:
        out.write("\n".join(steps) + "\n")
    return path


def bad_replays(folder, package):
    """A repeat block that does not close, or repeats no whole number of times, stops the player
    before it starts, naming the line."""
    cases = [("repeat 2\nwait 1\n", ":1: the repeat has no end"),
             ("wait 1\nend\n", ":2: end closes no repeat"),
             ("repeat 0\nend\n", ":1: repeat takes a whole number"),
             ("repeat 1.5\nend\n", ":1: repeat takes a whole number"),
             ("repeat 2\nend now\n", ":2: end takes nothing"),
             ("counts 3\n", ":1: counts takes 0 numbers")]
    for text, error in cases:
        path = os.path.join(folder, "bad.txt")
        with open(path, "w") as out:
            out.write(text)
        bad = subprocess.run([player, "--package", package, "--replay", path], capture_output=True,
                             text=True, timeout=30)
        check(bad.returncode == 2 and error in bad.stderr, f"{text!r}: {bad.returncode} {bad.stderr}")


with tempfile.TemporaryDirectory() as temp:
    package = pack_sample(pack, sample, temp)
    bad_replays(temp, package)
    # A round takes about 40 seconds of the tour's waits, played in real time for the network page.
    seconds = 120 + 60 * rounds
    with sample_server(sample, seconds) as ports, \
            patch_service(os.path.join(temp, "patched", "patch", "Android"), seconds=seconds) as web:
        log_path = os.path.join(temp, "log")
        began = time.monotonic()
        with open(log_path, "w") as log:
            game = subprocess.Popen([player, "--package", package, "--data",
                                     os.path.join(temp, "data"), "--meta", web, "--meta", ports,
                                     "--headless", "--size", "1920x1080", "--replay",
                                     replay(temp)], stderr=log)
        try:
            status = game.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            game.kill()
            status = "timed out"
    log = open(log_path).read()
    check(status == 0, f"the rounds ended with {status}:\n{log[-4000:]}")
    errors = [line for line in log.splitlines() if line.startswith("[error]")]
    check(not errors, "errors in the log:\n" + "\n".join(errors[:20]))
    # Each round must really have gone through the chapter to its end.
    ends = log.count("chapter: Ms. Aiko had lantern soup at ")
    check(ends == rounds, f"{ends} of {rounds} rounds reached the chapter's end")
    counts = [dict((name, int(value)) for name, value in re.findall(r"([a-z-]+) (\d+)", line))
              for line in re.findall(r"^\[info\] live: (.*)$", log, re.M)]
    check(len(counts) == rounds, f"{len(counts)} counts for {rounds} rounds:\n{log[-4000:]}")
    if len(counts) == rounds:
        print(f"{rounds} rounds in {time.monotonic() - began:.0f} s")
        print("after round 1:", counts[0])
        print(f"after round {rounds}:", counts[-1])
        for name, more in allowed.items():
            grew = counts[-1][name] - counts[0][name]
            check(grew <= more, f"{name} grew by {grew} from round 1 to round {rounds}: "
                                f"{[round[name] for round in counts]}")

finish()
