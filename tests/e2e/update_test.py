"""The content update end to end: the real player against nginx as the patch server.

A first start downloads and plays; a second fetches only the list; a patch changes a script and
a bundle; a rollback restores the packaged script; a player killed mid-download resumes and
fetches no finished file again. Each version has a script whose path needs encoding in a URL,
"lua/Logic/新 页.lua", which its Game.lua requires. Then against the scripted patch service: a channel whose patch host
is down, by name or as an IPv6 literal, is served the list and the files by the fallback host; and a
list that names a folder where a file stands stops the update on the screen."""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from e2e import check, finish, patch_service, write

player, pack = sys.argv[1:3]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def project(folder, version, extra=b""):
    """A game that says which version of its scripts and its bundle it found, then quits."""
    write(f"{folder}/app.json", '{"version": "1.0.0"}')
    write(f"{folder}/lua/Main.lua", "function Main() end")
    write(f"{folder}/lua/Logic/Game.lua", f"""
Game = {{}}
function Game.OnInitOK()
    local manager = Engine.SceneObject.Find("GameManager"):GetComponent(Corvane.ResourceManager)
    local note = manager:LoadAssetBundle("notes"):LoadAsset("note", Engine.TextAsset)
    print("playing script {version} with " .. note.text .. " and " .. require("Logic.新 页"))
    Engine.Application.Quit(0)
end
""")
    write(f"{folder}/lua/Logic/新 页.lua", f'return "page {version}"')
    write(f"{folder}/content/notes/note.txt", f"bundle {version}")
    if extra:
        write(f"{folder}/content/big/blob.bin", extra)


def packed(temp, name, version, extra=b""):
    folder = os.path.join(temp, name)
    project(folder, version, extra)
    out = folder + "-out"
    result = subprocess.run([pack, folder, out], capture_output=True, text=True)
    check(result.returncode == 0, f"pack {name}: {result.stderr}")
    return out


class Nginx:
    """Serves a folder as /patch/Android/, and logs every request it answers."""

    def __init__(self, temp):
        self.prefix = os.path.join(temp, "nginx")
        self.root = os.path.join(self.prefix, "patch")
        os.makedirs(self.root)
        self.port = free_port()
        self.log = os.path.join(self.prefix, "access.log")
        conf = os.path.join(self.prefix, "nginx.conf")
        write(conf, f"""
daemon off;
pid {self.prefix}/nginx.pid;
error_log {self.prefix}/error.log;
events {{}}
http {{
    access_log {self.log};
    client_body_temp_path {self.prefix};
    proxy_temp_path {self.prefix};
    fastcgi_temp_path {self.prefix};
    uwsgi_temp_path {self.prefix};
    scgi_temp_path {self.prefix};
    server {{
        listen 127.0.0.1:{self.port};
        location /patch/Android/ {{ alias {self.root}/; limit_rate 4m; }}
    }}
}}
""")
        self.process = subprocess.Popen(["/usr/sbin/nginx", "-p", self.prefix, "-c", conf],
                                        stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", self.port), 0.1).close()
                break
            except OSError:
                time.sleep(0.05)

    def serve(self, out):
        shutil.rmtree(self.root)
        shutil.copytree(os.path.join(out, "patch/Android"), self.root)

    def requests(self):
        with open(self.log) as log:
            return [line.split('"')[1].split()[1] for line in log if '"' in line]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


with tempfile.TemporaryDirectory() as temp:
    # nginx's workers may run as another user, who must be able to read what they serve.
    os.chmod(temp, 0o755)
    nginx = Nginx(temp)
    reply = ('{"code": 200, "data": {"patchUrl": "http://127.0.0.1:%d/patch", "resUrl": "",'
             ' "reviewStatus": false, "reviewPatchUrl": ""}}' % nginx.port)
    with patch_service(temp, reply) as web:
        data = os.path.join(temp, "data")
        # The start scene asks before it downloads: tap its confirm button, at (200, -170) from the
        # centre of a canvas two thirds of 1920 × 1080, once it shows. A start that downloads
        # nothing is not asked, and plays and quits while the replay waits.
        confirm = os.path.join(temp, "confirm.txt")
        write(confirm, "until asking to download\ntap 773 247\n")

        def play(package, wait=True):
            command = [player, "--package", os.path.join(package, "game.zip"), "--data", data,
                       "--meta", web, "--frames", "3600", "--size", "1280x720", "--replay", confirm]
            if not wait:
                return subprocess.Popen(command, stderr=subprocess.DEVNULL)
            result = subprocess.run(command, capture_output=True, text=True, timeout=120)
            check(result.returncode == 0, f"the player ended with {result.returncode}:\n{result.stderr}")
            check("[error]" not in result.stderr, f"errors in:\n{result.stderr}")
            return result.stderr

        try:
            v1 = packed(temp, "v1", "one")
            v2 = packed(temp, "v2", "two")

            nginx.serve(v2)
            log = play(v1)
            check("playing script two with bundle two and page two" in log,
                  "a first start plays the patch:\n" + log)
            check(log.count("get file:") == 3, "it fetches the scripts and the bundle:\n" + log)
            check("/patch/Android/lua/Logic/%E6%96%B0%20%E9%A1%B5.lua" in nginx.requests(),
                  f"the page's path is encoded: {nginx.requests()}")
            before = len(nginx.requests())
            log = play(v1)
            check("playing script two with bundle two and page two" in log,
                  "a second start plays it:\n" + log)
            check(nginx.requests()[before:] == ["/patch/Android/files.txt"],
                  f"a second start fetches only the list: {nginx.requests()[before:]}")

            nginx.serve(v1)
            log = play(v1)
            check("playing script one with bundle one and page one" in log,
                  "a rollback plays the package:\n" + log)
            for script in ("Game.lua", "新 页.lua"):
                check(not os.path.exists(os.path.join(data, "corvane/lua/Logic", script)),
                      f"a rollback removes the downloaded {script}")

            v3 = packed(temp, "v3", "three", os.urandom(24 << 20))
            nginx.serve(v3)
            before = len(nginx.requests())
            running = play(v1, wait=False)
            blob = [name for name in os.listdir(os.path.join(v3, "patch/Android")) if "big" in name]
            def drafts():
                folder = os.path.join(data, "corvane")
                return [name for name in os.listdir(folder) if ".download" in name] \
                    if os.path.isdir(folder) else []

            deadline = time.time() + 60
            while time.time() < deadline and not drafts():
                time.sleep(0.05)
            time.sleep(1)
            running.send_signal(signal.SIGKILL)
            running.wait()
            fetched = nginx.requests()[before:]
            log = play(v1)
            check("playing script three with bundle three" in log, "the resumed start plays:\n" + log)
            again = nginx.requests()[before + len(fetched):]
            for path in fetched:
                if path.endswith("files.txt") or "big" in path:
                    continue
                check(path not in again, f"{path} was finished before the kill and fetched again")
            check(blob and any("big" in path for path in again), "the big bundle is fetched to its end")
            check(drafts() == [], f"no draft is left: {drafts()}")
        finally:
            nginx.stop()

    def fresh(name):
        """An empty data folder."""
        folder = os.path.join(temp, name)
        os.makedirs(folder)
        return folder

    def start(package, data, web, frames=3600, extra=()):
        command = [player, "--package", os.path.join(package, "game.zip"), "--data", data,
                   "--meta", web, "--frames", str(frames), "--size", "1280x720",
                   "--replay", confirm, *extra]
        return subprocess.run(command, capture_output=True, text=True, timeout=120)

    served = os.path.join(v2, "patch/Android")
    for host in ("127.0.0.2", "[::1]"):
        # Nothing listens at the channel's host; the fallback host is this machine.
        dead = ('{"code": 200, "data": {"patchUrl": "http://%s:PORT/patch", "resUrl": "",'
                ' "reviewStatus": false, "reviewPatchUrl": ""}}' % host)
        with patch_service(served, dead) as web:
            result = start(v1, fresh("data-" + host.strip("[]")), web)
        log = result.stderr
        check(result.returncode == 0 and "[error]" not in log,
              f"with {host} down the player ended with {result.returncode}:\n{log}")
        check("updateurl:http://localhost:" in log, f"with {host} down the list's fallback:\n{log}")
        check(log.count("get file:http://localhost:") == 3,
              f"with {host} down the files come from the fallback host:\n{log}")
        check("playing script two with bundle two and page two" in log,
              f"with {host} down Game.OnInitOK runs on the patch:\n{log}")

    # A start after an update has DATA/files.txt; this list names a file inside it.
    colliding = os.path.join(temp, "colliding")
    shutil.copytree(served, colliding)
    with open(os.path.join(colliding, "files.txt"), "a") as listed:
        listed.write("files.txt/x.bundle|" + "0" * 32 + "|1\n")
    data = fresh("data-colliding")
    write(os.path.join(data, "corvane/files.txt"), "")
    shot = os.path.join(temp, "colliding.png")
    with patch_service(colliding) as web:
        result = start(v1, data, web, 600, ["--headless", "--screenshot", shot])
    log = result.stderr
    check(log.count("[error] the update stops: cannot create") == 1,
          f"a listed folder that is a file stops the update once:\n{log}")
    check("playing script" not in log and "OnInitOK" not in log, f"the game does not start:\n{log}")
    check(os.path.isfile(shot), "the failed update's screen is saved")

finish()
