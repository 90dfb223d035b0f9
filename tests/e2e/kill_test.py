"""usage: kill_test.py PLAYER PACK ROUNDS

An update killed at a random moment, round after round, against a poor patch server. Each round
offers a new version over what the last one left. After each kill, the next start must play the
offered version and leave the data folder holding exactly the listed files; a killed start that
got as far as playing must have played it too. Now and then the server has gone back to the last
version by the next start."""
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from e2e import check, failures, finish, patch_service, run

player, pack, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w" if isinstance(data, str) else "wb") as file:
        file.write(data)


def packed(temp, version):
    """A game that says which versions of two scripts and two bundles it runs on, then quits."""
    folder = os.path.join(temp, version)
    write(f"{folder}/app.json", '{"version": "1.0.0"}')
    write(f"{folder}/lua/Main.lua", "function Main() end")
    write(f"{folder}/lua/Logic/Rules.lua", f'return "{version}"')
    write(f"{folder}/lua/Logic/Game.lua", f"""
Game = {{}}
function Game.OnInitOK()
    local manager = Engine.SceneObject.Find("GameManager"):GetComponent(Corvane.ResourceManager)
    local function note(bundle)
        return manager:LoadAssetBundle(bundle):LoadAsset("note", Engine.TextAsset).text
    end
    print("playing " .. table.concat({{"{version}", require("Logic/Rules"), note("notes"),
                                      note("maps")}}, " "))
    Engine.Application.Quit(0)
end
""")
    write(f"{folder}/content/notes/note.txt", version)
    write(f"{folder}/content/maps/note.txt", version)
    # Large enough that a kill often falls inside its transfer.
    write(f"{folder}/content/maps/terrain.bin", random.Random(version).randbytes(8 << 20))
    out = folder + "-out"
    result = run(pack, folder, out)
    check(result.returncode == 0, f"pack {version}: {result.stderr}")
    patch = os.path.join(out, "patch/Android")
    # Without sizes the list starts its downloads without asking.
    with open(os.path.join(patch, "files.txt")) as file:
        lines = [line.split("|") for line in file.read().splitlines() if line]
    write(os.path.join(patch, "files.txt"), "".join(f"{p}|{m}\n" for p, m, *_ in lines))
    return out, {path: md5 for path, md5, *_ in lines}


def listed_content(data, patch, listed, shipped):
    """What differs between the data folder and the list that PATCH serves, as a list of texts."""
    folder = os.path.join(data, "corvane")
    problems = []
    with open(os.path.join(patch, "files.txt")) as served:
        local = os.path.join(folder, "files.txt")
        if not os.path.isfile(local) or open(local).read() != served.read():
            problems.append("files.txt is not the served list")
    for path, md5 in listed.items():
        if shipped.get(path) == md5:
            continue
        name = os.path.join(folder, path if path.endswith(".lua") else f"{path}_{md5}")
        if not os.path.isfile(name):
            problems.append(f"{path} is missing")
        elif hashlib.md5(open(name, "rb").read()).hexdigest() != md5:
            problems.append(f"{path} has other bytes")
    for root, _, names in os.walk(folder):
        for name in names:
            relative = os.path.relpath(os.path.join(root, name), folder)
            if name.endswith(".part") or ".download" in name:
                problems.append(f"{relative} is left over")
            elif name.endswith(".lua") and listed.get(relative) in (None, shipped.get(relative)):
                problems.append(f"{relative} is not a listed download")
    return problems


def played(log):
    return [line.split("playing ", 1)[1] for line in log.splitlines() if "playing " in line]


with tempfile.TemporaryDirectory() as temp:
    package, shipped = packed(temp, "zero")
    served = os.path.join(temp, "served")
    data = os.path.join(temp, "data")
    versions = {}

    def offer(round):
        """Serves the version of that round from now on; gives its name, patch and list."""
        name = f"v{round}"
        if name not in versions:
            versions[name] = packed(temp, name)
        out, listed = versions[name]
        patch = os.path.join(out, "patch/Android")
        link = served + ".next"
        os.symlink(patch, link)
        os.replace(link, served)
        return name, patch, listed

    with patch_service(served, unreliable=True, seconds=100000) as web:
        command = [player, "--package", os.path.join(package, "game.zip"), "--data", data,
                   "--meta", web, "--headless", "--fixed-step", "--frames", "1000000",
                   "--size", "320x180"]
        # How long a start takes that has a whole version to fetch, as the rounds measure it.
        whole = []
        for round in range(rounds):
            if failures:
                break
            name, patch, listed = offer(round)
            moment = random.uniform(0, 1.2 * (sum(whole) / len(whole) if whole else 2))
            with open(os.path.join(temp, "killed.log"), "w+") as log:
                killed = subprocess.Popen(command, stderr=log)
                try:
                    killed.wait(timeout=moment)
                except subprocess.TimeoutExpired:
                    killed.send_signal(signal.SIGKILL)
                    killed.wait()
                log.seek(0)
                text = log.read()
                stage = "played" if played(text) else f"{text.count('get file:')} files in"
                for game in played(text):
                    check(game == f"{name} {name} {name} {name}",
                          f"round {round}: a start killed after {moment:.2f} s played {game}")

            # Now and then the server has gone back to the last version by the next start.
            if round > 0 and random.random() < 0.25:
                name, patch, listed = offer(round - 1)
            started = time.monotonic()
            result = subprocess.run(command, capture_output=True, text=True, timeout=300)
            if stage == "0 files in":
                whole.append(time.monotonic() - started)
            check(result.returncode == 0,
                  f"round {round}: the next start ended with {result.returncode}:\n"
                  + result.stderr[-3000:])
            check(played(result.stderr) == [f"{name} {name} {name} {name}"],
                  f"round {round}: the next start played {played(result.stderr)}")
            for problem in listed_content(data, patch, listed, shipped):
                check(False, f"round {round}, killed after {moment:.2f} s: {problem}")
            retries = result.stderr.count("error:http")
            print(f"round {round}: killed after {moment:.2f} s ({stage}); the next start played "
                  f"{name} and asked again {retries} times", flush=True)
            if round >= 2:
                shutil.rmtree(versions.pop(f"v{round - 2}")[0])

finish()
