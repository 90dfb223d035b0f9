"""The sample's game server, on loopback: one port for each of the host's network clients.

usage: sample_server.py SECONDS

It binds free ports on 127.0.0.1, prints them as one line of JSON ({"tcp": …, "ws": …, "kcp": …,
"binary": …, "http": …}) and answers until SECONDS have passed, then ends by itself:
- tcp: texts framed by a 4-byte big-endian length; each is answered "tcp: got TEXT";
- ws: a WebSocket at /channel; each message is answered with a text message "ws: got TEXT" and a
  gzip-compressed binary one "ws (gzip): got TEXT";
- kcp: KCP over UDP, conversation 0; each message is answered "kcp: got TEXT";
- binary: frames of a 2-byte little-endian length, a message code and its fields; a 1001 (a
  string) is answered with a 1002 (a string and the count of messages so far);
- http: POST /echo answers {"ok": true, "echo": BODY}; GET /lantern.png gives a picture.
"""
import base64
import gzip
import hashlib
import http.server
import json
import os
import socket
import socketserver
import struct
import sys
import threading
import time


class Threaded(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True


def read_exactly(stream, count):
    data = b""
    while len(data) < count:
        chunk = stream.recv(count - len(data))
        if not chunk:
            raise ConnectionError("closed")
        data += chunk
    return data


class TextHandler(socketserver.BaseRequestHandler):
    def handle(self):
        try:
            while True:
                (length,) = struct.unpack(">i", read_exactly(self.request, 4))
                text = read_exactly(self.request, length).decode()
                reply = ("tcp: got " + text).encode()
                self.request.sendall(struct.pack(">i", len(reply)) + reply)
        except (ConnectionError, OSError, ValueError):
            pass


class BinaryHandler(socketserver.BaseRequestHandler):
    def handle(self):
        count = 0
        try:
            while True:
                (length,) = struct.unpack("<H", read_exactly(self.request, 2))
                payload = read_exactly(self.request, length)
                code = struct.unpack("<H", payload[:2])[0]
                if code != 1001:
                    continue
                size = struct.unpack("<H", payload[2:4])[0]
                text = payload[4:4 + size].decode()
                count += 1
                reply = ("binary: got " + text).encode()
                body = struct.pack("<HH", 1002, len(reply)) + reply + struct.pack("<i", count)
                self.request.sendall(struct.pack("<H", len(body)) + body)
        except (ConnectionError, OSError, ValueError, struct.error):
            pass


class WebSocketHandler(socketserver.BaseRequestHandler):
    def send(self, opcode, data):
        head = bytes([0x80 | opcode])
        if len(data) < 126:
            head += bytes([len(data)])
        elif len(data) < 65536:
            head += bytes([126]) + struct.pack(">H", len(data))
        else:
            head += bytes([127]) + struct.pack(">Q", len(data))
        self.request.sendall(head + data)

    def handle(self):
        try:
            request = b""
            while b"\r\n\r\n" not in request:
                request += read_exactly(self.request, 1)
            headers = dict(line.split(": ", 1) for line in request.decode().split("\r\n")[1:] if ": " in line)
            key = headers.get("Sec-WebSocket-Key", "")
            accept = base64.b64encode(hashlib.sha1((key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").encode()).digest())
            self.request.sendall(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                 b"Connection: Upgrade\r\nSec-WebSocket-Accept: " + accept + b"\r\n\r\n")
            while True:
                first, second = read_exactly(self.request, 2)
                opcode, length = first & 15, second & 127
                if length == 126:
                    (length,) = struct.unpack(">H", read_exactly(self.request, 2))
                elif length == 127:
                    (length,) = struct.unpack(">Q", read_exactly(self.request, 8))
                mask = read_exactly(self.request, 4) if second & 128 else b"\0\0\0\0"
                data = bytes(b ^ mask[i % 4] for i, b in enumerate(read_exactly(self.request, length)))
                if opcode == 8:
                    self.send(8, data[:2])
                    return
                if opcode == 9:
                    self.send(10, data)
                elif opcode in (1, 2):
                    text = data.decode()
                    self.send(1, ("ws: got " + text).encode())
                    self.send(2, gzip.compress(("ws (gzip): got " + text).encode()))
        except (ConnectionError, OSError, ValueError):
            pass


class HttpHandler(http.server.BaseHTTPRequestHandler):
    picture = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "art",
                                "star.png"), "rb").read()

    def reply(self, kind, body):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        if self.path != "/echo":
            return self.send_error(404)
        try:
            echo = json.loads(body)
        except ValueError:
            echo = body
        self.reply("application/json", json.dumps({"ok": True, "echo": echo}).encode())

    def do_GET(self):
        if self.path != "/lantern.png":
            return self.send_error(404)
        self.reply("image/png", self.picture)

    def log_message(self, *arguments):
        pass


def kcp(server):
    """A KCP peer for conversation 0 that answers each message. It acknowledges every push and
    takes segments in order; loopback loses nothing, so its own pushes are sent once."""
    header = struct.Struct("<IBBHIIII")
    peers = {}
    while True:
        datagram, address = server.recvfrom(65536)
        peer = peers.setdefault(address, {"next": 0, "sent": 0, "parts": b""})
        now = int(time.monotonic() * 1000) & 0xFFFFFFFF
        out, at = b"", 0
        while at + header.size <= len(datagram):
            conv, cmd, frg, wnd, ts, sn, una, length = header.unpack_from(datagram, at)
            data = datagram[at + header.size:at + header.size + length]
            at += header.size + length
            if conv != 0 or len(data) != length:
                break
            if cmd != 81:
                continue
            if sn == peer["next"]:
                peer["next"] += 1
                peer["parts"] += data
                if frg == 0:
                    reply = ("kcp: got " + peer["parts"].decode()).encode()
                    peer["parts"] = b""
                    out += header.pack(0, 81, 0, 64, now, peer["sent"], peer["next"], len(reply)) + reply
                    peer["sent"] += 1
            out = header.pack(0, 82, 0, 64, ts, sn, peer["next"], 0) + out
        if out:
            server.sendto(out, address)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 600
    servers = {"tcp": Threaded(("127.0.0.1", 0), TextHandler),
               "ws": Threaded(("127.0.0.1", 0), WebSocketHandler),
               "binary": Threaded(("127.0.0.1", 0), BinaryHandler),
               "http": http.server.ThreadingHTTPServer(("127.0.0.1", 0), HttpHandler)}
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.bind(("127.0.0.1", 0))
    threading.Thread(target=kcp, args=(udp,), daemon=True).start()
    ports = {name: server.server_address[1] for name, server in servers.items()}
    ports["kcp"] = udp.getsockname()[1]
    print(json.dumps(ports, sort_keys=True), flush=True)
    time.sleep(seconds)


if __name__ == "__main__":
    main()
