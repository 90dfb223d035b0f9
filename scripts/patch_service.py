"""usage: patch_service.py [--unreliable] [--endless channel|list] ROOT SECONDS [REPLY]

Serves the web service and the patch server of the content update on a free loopback port, which
it prints: POST /openapi/channelinfo answers REPLY, with HOST and PORT replaced by its own (by
default a reply that names it as the patch server), and GET /patch/Android/PATH serves ROOT/PATH
(PATH percent-encoded, as a URL has it). It ends after SECONDS.

--unreliable makes it a poor server: it sends slowly, and now and then answers with an error or an
empty reply, cuts a body short, or sends other bytes than the file's. The list "files.txt" is
never altered, only refused or cut, since nothing could tell that it was.

--endless makes the channel reply or the list a body without an end: it sends bytes, without a
length, until the player hangs up."""
import http.server
import os
import random
import sys
import threading
import time
import urllib.parse

DEFAULT = ('{"code": 200, "data": {"patchUrl": "http://HOST:PORT/patch", "resUrl": "",'
           ' "reviewStatus": false, "reviewPatchUrl": ""}}')
arguments = sys.argv[1:]
unreliable = "--unreliable" in arguments
if unreliable:
    arguments.remove("--unreliable")
endless = None
if "--endless" in arguments:
    at = arguments.index("--endless")
    endless = arguments[at + 1]
    del arguments[at:at + 2]
root, seconds = arguments[0], float(arguments[1])
reply = arguments[2] if len(arguments) > 2 else DEFAULT


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def answer(self, status, body, alterable=False):
        twist = random.choice(["error", "empty", "short", "wrong", "", "", "", ""]) \
            if unreliable else ""
        if twist == "wrong" and not alterable:
            twist = ""
        if twist == "error":
            status, body = 503, b""
        if twist == "empty":
            self.close_connection = True
            return
        if twist == "wrong" and body:
            at = random.randrange(len(body))
            body = body[:at] + bytes([body[at] ^ 0x5A]) + body[at + 1:]
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if twist == "short":
            body = body[:random.randrange(len(body) + 1)]
            self.close_connection = True
        for start in range(0, len(body), 64 * 1024):
            self.wfile.write(body[start:start + 64 * 1024])
            if unreliable:
                time.sleep(0.01)

    def answer_endlessly(self, start, filler):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        self.wfile.write(start)
        filler *= (64 * 1024) // len(filler)
        while True:
            self.wfile.write(filler)

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if endless == "channel":
            self.answer_endlessly(b'{"code": 200, "data": {"patchUrl": "', b"x")
            return
        text = reply.replace("HOST", "127.0.0.1").replace("PORT", str(self.server.server_address[1]))
        self.answer(200, text.encode())

    def do_GET(self):
        prefix = "/patch/Android/"
        path = urllib.parse.unquote(self.path[len(prefix):]) if self.path.startswith(prefix) else ""
        if endless == "list" and path == "files.txt":
            self.answer_endlessly(b"", b"lua/Logic/Game.lua|" + b"0" * 32 + b"|1\n")
            return
        path = os.path.normpath(path) if path else ""
        file = os.path.join(root, path)
        if not path or path.startswith("..") or "\0" in path or not os.path.isfile(file):
            self.answer(404, b"missing")
            return
        with open(file, "rb") as f:
            self.answer(200, f.read(), alterable=path != "files.txt")


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, address):
        # A player that is killed or gives up leaves in the middle of a reply.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, address)


server = Server(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(seconds, server.shutdown).start()
server.serve_forever()
