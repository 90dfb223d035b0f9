"""A scripted HTTP server on a free loopback port, which it prints; it ends by itself."""
import http.server
import json
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def reply(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/text":
            self.reply(200, "你好, world".encode())
        elif self.path == "/redirect":
            self.reply(302, b"", [("Location", "/text")])
        elif self.path == "/redirect-file":
            self.reply(302, b"", [("Location", "file:///etc/hostname")])
        elif self.path.startswith("/big/"):
            size = int(self.path[5:])
            self.reply(200, bytes(i * 7 % 251 for i in range(size)))
        elif self.path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"x" * 10)
            self.wfile.flush()
            time.sleep(20)
        else:
            self.reply(404, b"gone")

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        echo = {"body": body.decode(), "type": self.headers.get("Content-Type"),
                "token": self.headers.get("X-Token")}
        self.reply(200, json.dumps(echo).encode())


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(float(sys.argv[1]), server.shutdown).start()
server.serve_forever()
