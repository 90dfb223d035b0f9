"""What the end-to-end scripts share: claims that collect failures, the patch service that the
player's update asks, and an X server of its own for a real window."""
import contextlib
import os
import subprocess
import sys

scripts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
failures = []


def check(claim, what):
    if not claim:
        failures.append(what)


def finish():
    """Prints the failures and ends the script with its status."""
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


def run(*arguments, timeout=60):
    return subprocess.run(arguments, capture_output=True, text=True, timeout=timeout)


@contextlib.contextmanager
def patch_service(root, reply=None, unreliable=False, seconds=300):
    """Serves ROOT as the patch server, a poor one when UNRELIABLE; gives the --meta value that
    names the web service."""
    command = [sys.executable, os.path.join(scripts, "patch_service.py")] + \
        (["--unreliable"] if unreliable else []) + [root, str(seconds)]
    service = subprocess.Popen(command + ([reply] if reply else []), stdout=subprocess.PIPE,
                               text=True)
    try:
        yield "WEB_URL=http://127.0.0.1:" + service.stdout.readline().strip()
    finally:
        service.terminate()
        service.wait(timeout=10)


@contextlib.contextmanager
def xvfb():
    """An X server on a free display; gives the environment in which a player opens a window."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x600x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as pipe:
            display = ":" + pipe.readline().strip()
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        env = dict(os.environ, DISPLAY=display, LSAN_OPTIONS="suppressions=" + suppressions)
        env.pop("SDL_VIDEODRIVER", None)
        yield env
    finally:
        server.terminate()
        server.wait(timeout=10)
