"""Plays a project in a real window under Xvfb, and clicks and types into it with xdotool."""
import os
import subprocess
import sys
import tempfile
import time

from e2e import check, finish, patch_service, xvfb

player, pack, project = sys.argv[1:4]

with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)

    # The game starts once its update has asked the web service and the patch server.
    with patch_service(os.path.join(out, "patch/Android")) as web, xvfb() as env:
        game = None
        try:
            log_path = os.path.join(temp, "log")
            with open(log_path, "w") as log:
                game = subprocess.Popen([player, "--package", os.path.join(out, "game.zip"),
                                         "--data", os.path.join(temp, "data"), "--meta", web,
                                         "--size", "400x300", "--frames", "1200"],
                                        env=env, stderr=log)
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                    "Corvane"], env=env, capture_output=True, text=True, timeout=20)
            window = found.stdout.split()[0] if found.stdout.split() else ""
            check(window, "no window: " + found.stderr)
            deadline = time.time() + 20
            while "[info] ready" not in open(log_path).read() and time.time() < deadline:
                time.sleep(0.05)
            subprocess.run(["xdotool", "mousemove", "--window", window, "100", "50"], env=env,
                           timeout=10)
            subprocess.run(["xdotool", "key", "--window", window, "a"], env=env, timeout=10)
            time.sleep(0.2)
            subprocess.run(["xdotool", "click", "1"], env=env, timeout=10)
            status = game.wait(timeout=30)
            log = open(log_path).read()
            check(status == 5, f"status {status}:\n{log}")
            check("[info] clicked at 100,249" in log, "the click, y from the bottom:\n" + log)
            check("[info] typed a" in log, "the key:\n" + log)
            check("[error]" not in log, "no errors:\n" + log)
        finally:
            if game and game.poll() is None:
                game.kill()

finish()
