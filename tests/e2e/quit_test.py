"""Quitting at each stage: while the player asks for the web service, checks and downloads, while
it is connected to a game server, and from inside a Lua callback; by Engine.Application.Quit, by
closing the window and by SIGTERM. Each ends the process within a second, with its status, and
leaves no process behind."""
import ctypes
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

from e2e import QUIT_SECONDS, check, finish, patch_service, run, xvfb

player, pack = sys.argv[1:3]
libc = ctypes.CDLL(None, use_errno=True)
# Whatever the player leaves running becomes our child, so that it can be found.
PR_SET_CHILD_SUBREAPER = 36
libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w" if isinstance(data, str) else "wb") as file:
        file.write(data)


def children():
    """The processes whose parent we are, by id."""
    found = set()
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open(f"/proc/{name}/stat") as stat:
                    if int(stat.read().rsplit(")", 1)[1].split()[1]) == os.getpid():
                        found.add(int(name))
            except (OSError, IndexError, ValueError):
                pass
    return found


def close_window(display, window):
    """Asks the window to close, as a window manager does when its close button is pressed."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 12)]

    connection = x11.XOpenDisplay(display.encode())
    event = ClientMessage(type=33, window=window, format=32)  # ClientMessage
    event.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


class GameServer:
    """A TCP server that echoes what it hears and never hangs up."""

    def __init__(self):
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            connection, _ = self.listener.accept()
            threading.Thread(target=self.echo, args=(connection,), daemon=True).start()

    @staticmethod
    def echo(connection):
        while data := connection.recv(4096):
            connection.sendall(data)


def project(folder, port, blob=False):
    """A game that connects to the server by TCP and by KCP, and whose behaviour once it runs the
    environment's QUIT_WHEN chooses: "connected" says
    so once its server answered; "answer" quits with 7 from inside the handler of that answer;
    "beat" quits with 5 from a frame callback once connected."""
    write(f"{folder}/app.json", '{"version": "1.0.0"}')
    write(f"{folder}/lua/Main.lua", "function Main() end")
    write(f"{folder}/lua/Logic/Game.lua", f"""
Game = {{}}
function Game.OnInitOK()
    local when = os.getenv("QUIT_WHEN")
    local answered = false
    tcp = Corvane.TcpSocketDelegate.InstanceDelegate(nil, nil, function(text)
        if answered then return end
        answered = true
        if when == "answer" then
            print("quitting")
            Engine.Application.Quit(7)
        else
            print("connected")
        end
    end)
    tcp:BeginConnect("127.0.0.1", {port})
    tcp:SendMsg("hello")
    -- Nobody answers there, but the client's thread runs all the same.
    kcp = KcpManager.New()
    kcp:BeginConnect("127.0.0.1", {port})
    kcp:SendMsg("hello")
    UpdateBeat:Add(function()
        if answered and when == "beat" then
            print("quitting")
            Engine.Application.Quit(5)
        end
    end)
end
""")
    write(f"{folder}/content/big/blob.bin", os.urandom(48 << 20) if blob else b"small")
    out = folder + "-out"
    result = run(pack, folder, out, timeout=120)
    check(result.returncode == 0, "pack: " + result.stderr)
    return out


class Player:
    """The player, with its log read as it comes and the moment each line came."""

    def __init__(self, command, env):
        self.lines = []
        self.process = subprocess.Popen(command, env=env, stderr=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            self.lines.append((time.monotonic(), line))

    def wait_for(self, text, patience=60):
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline:
            # A player that quits at once may end before its last lines are read.
            ended = self.process.poll() is not None
            if ended:
                self.reader.join(timeout=2)
            for moment, line in list(self.lines):
                if text in line:
                    return moment
            if ended:
                return None
            time.sleep(0.02)
        return None

    def log(self):
        return "".join(line for _, line in self.lines)[-4000:]


with tempfile.TemporaryDirectory() as temp, xvfb() as env:
    server = GameServer()
    out = project(os.path.join(temp, "game"), server.port)
    patch = os.path.join(project(os.path.join(temp, "patch"), server.port, True), "patch/Android")
    # Without sizes the list starts its downloads without asking.
    with open(os.path.join(patch, "files.txt")) as file:
        lines = [line.split("|")[:2] for line in file.read().splitlines() if line]
    write(os.path.join(patch, "files.txt"), "".join("|".join(line) + "\n" for line in lines))
    # The first offers what the package holds, so that the game starts at once.
    with patch_service(os.path.join(out, "patch/Android")) as web, \
            patch_service(patch, unreliable=True) as slow:
        known = children()
        dead = "WEB_URL=http://127.0.0.1:9"
        cases = [
            # stage, web service, how, expected status
            ("asking", dead, "SIGTERM", 143),
            ("checking", slow, "SIGTERM", 143),
            ("downloading", slow, "SIGTERM", 143),
            ("downloading", slow, "close", 0),
            ("connected", web, "SIGTERM", 143),
            ("connected", web, "close", 0),
            ("beat", web, "Lua", 5),
            ("answer", web, "Lua", 7),
        ]
        for number, (stage, service, how, status) in enumerate(cases):
            data = os.path.join(temp, f"data-{number}")
            if stage == "checking":
                # A copy of the big bundle with other bytes, sparse, and so long that its hash
                # would take seconds.
                name = next(p for p, _ in lines if p.startswith("big"))
                md5 = dict(lines)[name]
                os.makedirs(os.path.join(data, "corvane"))
                with open(os.path.join(data, "corvane", f"{name}_{md5}"), "wb") as file:
                    file.truncate(8 << 30)
            command = [player, "--package", os.path.join(out, "game.zip"), "--data", data,
                       "--meta", service, "--size", "320x180", "--frames", "100000"]
            game = Player(command, dict(env, QUIT_WHEN=stage))
            name = f"quitting by {how} while {stage}"
            marker = {"asking": "can not connect BG server", "checking": "文件校验中", "downloading": "文件下载中",
                      "connected": "connected", "beat": "quitting", "answer": "quitting"}[stage]
            seen = game.wait_for(marker)
            check(seen is not None, f"{name}: the player never reached it:\n{game.log()[-1500:]}")
            if seen is None:
                game.process.kill()
                game.process.wait()
                continue
            if stage in ("checking", "downloading"):
                # Well inside the hash or the transfer of the big bundle.
                time.sleep(0.5)
            asked = time.monotonic() if how != "Lua" else seen
            if how == "SIGTERM":
                game.process.send_signal(signal.SIGTERM)
            elif how == "close":
                found = subprocess.run(["xdotool", "search", "--pid", str(game.process.pid)],
                                       env=env, capture_output=True, text=True, timeout=10)
                windows = found.stdout.split()
                check(windows, f"{name}: no window")
                for window in windows:
                    close_window(env["DISPLAY"], int(window))
            try:
                code = game.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.process.kill()
                code = game.process.wait()
            took = time.monotonic() - asked
            check(code == status, f"{name}: ended with {code}, not {status}:\n{game.log()}")
            check(took < QUIT_SECONDS, f"{name}: took {took:.2f} s")
            check("[error]" not in game.log(), f"{name}: errors in\n{game.log()}")
            drafts = [name for _, _, names in os.walk(data) for name in names
                      if name.endswith(".part")]
            check(not drafts, f"{name}: left the drafts {drafts}")
            left = children() - known
            check(not left, f"{name}: left {left} running")
            print(f"{name}: {code} after {took:.2f} s", flush=True)

finish()
