"""A scripted HTTP server on a free loopback port, which it prints; it ends by itself."""
import http.server
import json
import struct
import zlib
import sys
import threading
import time


def png(width, height):
    """A picture of that size, red on the left half and blue on the right."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + b"".join(b"\xff\0\0\xff" if x < width // 2 else b"\0\0\xff\xff"
                                      for x in range(width)) for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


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
        elif self.path == "/picture":
            self.reply(200, png(4, 2), [("Content-Type", "image/png")])
        elif self.path == "/redirect":
            self.reply(302, b"", [("Location", "/text")])
        elif self.path == "/redirect-file":
            self.reply(302, b"", [("Location", "file:///etc/hostname")])
        elif self.path.startswith("/big/"):
            size = int(self.path[5:])
            self.reply(200, bytes(i * 7 % 251 for i in range(size)))
        elif self.path == "/endless":
            # No length: the body ends when the connection does, which here is never.
            self.send_response(200)
            self.end_headers()
            self.close_connection = True
            try:
                while True:
                    self.wfile.write(b"x" * 65536)
            except OSError:
                pass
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
