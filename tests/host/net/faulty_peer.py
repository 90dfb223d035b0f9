"""A game server that misbehaves, for the network clients' tests: it speaks the framing of one
client in one faulty way. It listens on HOST and a free port, prints the port, serves every client
that comes and ends by itself after SECONDS.

usage: faulty_peer.py CLIENT MODE [HOST [SECONDS]]

CLIENT is the framing:
  text     a 4-byte big-endian length and UTF-8, over TCP
  binary   a 2-byte little-endian length and a payload: code 1 and the text as a string (a 2-byte
           little-endian count and UTF-8), over TCP
  ws       WebSocket text messages
  kcp      one KCP message per text, conversation 0, over UDP; the server speaks once the client
           has sent something

MODE is the fault:
  flood      sends texts "00000000|xxx...", "00000001|xxx...", ... as fast as the client takes them
             (or, unheeded, up to a gigabyte)
  chatter    (text, binary) as flood, with texts of 100 bytes
  burst      sends "first", "第二" and "third" and closes, all at once as the connection opens
  halfclose  sends "half" and ends its half of the stream, but reads on and never closes
  deaf       reads nothing and answers nothing, with a small receive buffer
  closeheld  (ws) sends "bye soon", then a close, and keeps the connection open after the answer
  oversize   (ws) announces a message of 64 MiB and one byte, and answers nothing after
  echo       sends each text back; as ws, the server refuses a Host header other than HOST:PORT,
             with IPv6 in brackets
"""
import asyncio
import os
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import ws_wire  # noqa: E402

FLOOD_LIMIT = 1 << 30
BURST = ["first", "第二", "third"]


def flood_texts(size):
    index = 0
    while True:
        head = "%08d|" % index
        yield head + "x" * (size - len(head))
        index += 1


# The framing of each TCP client.
def text_frame(text):
    body = text.encode()
    return struct.pack(">i", len(body)) + body


def binary_frame(text):
    body = text.encode()
    payload = struct.pack("<HH", 1, len(body)) + body
    return struct.pack("<H", len(payload)) + payload


async def text_frames(reader):
    while True:
        length = struct.unpack(">i", await reader.readexactly(4))[0]
        yield (await reader.readexactly(length)).decode()


async def binary_frames(reader):
    while True:
        length = struct.unpack("<H", await reader.readexactly(2))[0]
        payload = await reader.readexactly(length)
        count = struct.unpack("<H", payload[2:4])[0]
        yield payload[4:4 + count].decode()


FRAMINGS = {
    "text": (text_frame, text_frames, 60000),
    "binary": (binary_frame, binary_frames, 60000),
}


async def hold():
    """Keeps the connection open, unanswered, until the peer ends."""
    await asyncio.sleep(3600)


async def flood(writer, frame, size):
    sent = 0
    for text in flood_texts(size):
        data = frame(text)
        writer.write(data)
        # Small texts go out many at a time, as fast as the client takes them.
        if writer.transport.get_write_buffer_size() >= 1 << 16:
            await writer.drain()
        sent += len(data)
        if sent >= FLOOD_LIMIT:
            return await hold()


async def serve_tcp(client, mode, reader, writer):
    frame, frames, size = FRAMINGS[client]
    if mode == "flood":
        await flood(writer, frame, size)
    elif mode == "chatter":
        await flood(writer, frame, 100)
    elif mode == "burst":
        writer.write(b"".join(frame(text) for text in BURST))
        await writer.drain()
    elif mode == "halfclose":
        writer.write(frame("half"))
        writer.write_eof()
        while await reader.read(65536):
            pass
        await hold()
    elif mode == "deaf":
        await hold()
    elif mode == "echo":
        async for text in frames(reader):
            writer.write(frame(text))


async def serve_ws(mode, reader, writer):
    answer = await ws_wire.accept(reader)
    if mode == "flood":
        writer.write(answer)
        await flood(writer, ws_wire.text, 60000)
    elif mode == "burst":
        writer.write(answer + b"".join(ws_wire.text(text) for text in BURST) + ws_wire.close(1000))
        await writer.drain()
        await ws_wire.until_close(reader)
    elif mode == "closeheld":
        writer.write(answer + ws_wire.text("bye soon") + ws_wire.close(1000, b"bye"))
        await ws_wire.until_close(reader)
        await hold()
    elif mode == "oversize":
        writer.write(answer + ws_wire.frame(ws_wire.BINARY, b"x" * 1000, length=(64 << 20) + 1))
        await hold()


async def serve_ws_echo(host):
    import websockets

    port = 0

    async def check_host(path, headers):
        if headers.get("Host") != authority(host, port):
            return 400, [], ("Host: %s\n" % headers.get("Host")).encode()

    async def echo(connection, path=None):
        async for message in connection:
            await connection.send(message.decode() if isinstance(message, bytes) else message)

    server = await websockets.serve(echo, host, 0, process_request=check_host)
    port = server.sockets[0].getsockname()[1]
    return port


def authority(host, port):
    return ("[%s]:%d" if ":" in host else "%s:%d") % (host, port)


# KCP: only as much of it as these faults need. Every segment is a whole message; what the client
# does not acknowledge is sent again. The latest client is served, from the start.
PUSH, ACK = 81, 82
HEADER = struct.Struct("<IBBHIIII")
WINDOW = 64


class KcpPeer(asyncio.DatagramProtocol):
    def __init__(self, mode):
        self.mode = mode
        self.begin(None)

    def begin(self, client):
        """Serves a new client, from the start."""
        self.client = client
        self.next_sn = 0      # of the next segment to send
        self.una = 0          # every segment before this one was acknowledged
        self.window = WINDOW  # the client's free window
        self.unacked = {}     # sn to (text, when sent)
        self.received = 0     # the next sn expected from the client
        self.outbox = []
        self.sent = 0
        self.flooding = self.mode == "flood"
        self.texts = flood_texts(480)

    def connection_made(self, transport):
        self.transport = transport
        asyncio.get_running_loop().create_task(self.clock())

    def datagram_received(self, data, address):
        if address != self.client:
            self.begin(address)
        acks = []
        at = 0
        while at + HEADER.size <= len(data):
            conv, cmd, frg, wnd, ts, sn, una, length = HEADER.unpack_from(data, at)
            body = data[at + HEADER.size:at + HEADER.size + length]
            at += HEADER.size + length
            self.window = wnd
            for old in [each for each in self.unacked if each < una]:
                del self.unacked[old]
            self.una = max(self.una, una)
            if cmd == ACK:
                self.unacked.pop(sn, None)
            elif cmd == PUSH:
                acks.append((sn, ts))
                if sn == self.received:
                    self.received += 1
                    if self.mode == "echo":
                        self.outbox.append(body.decode())
        for sn, ts in acks:
            self.segment(ACK, sn, ts, b"")
        self.send()

    def segment(self, cmd, sn, ts, body):
        self.transport.sendto(HEADER.pack(0, cmd, 0, WINDOW, ts, sn, self.received, len(body))
                              + body, self.client)

    def send(self):
        if self.client is None:
            return
        while self.next_sn - self.una < min(WINDOW, max(self.window, 1)):
            if self.outbox:
                text = self.outbox.pop(0)
            elif self.flooding and self.sent < FLOOD_LIMIT:
                text = next(self.texts)
            else:
                break
            self.unacked[self.next_sn] = (text, time.monotonic())
            self.segment(PUSH, self.next_sn, self.now(), text.encode())
            self.sent += len(text)
            self.next_sn += 1

    async def clock(self):
        while True:
            await asyncio.sleep(0.01)
            now = time.monotonic()
            for sn, (text, when) in sorted(self.unacked.items()):
                if now - when > 0.2:
                    self.unacked[sn] = (text, now)
                    self.segment(PUSH, sn, self.now(), text.encode())
            self.send()

    @staticmethod
    def now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF


async def main(client, mode, host, seconds):
    if client == "kcp":
        family = socket.AF_INET6 if ":" in host else socket.AF_INET
        transport, _ = await asyncio.get_running_loop().create_datagram_endpoint(
            lambda: KcpPeer(mode), local_addr=(host, 0), family=family)
        port = transport.get_extra_info("sockname")[1]
    elif client == "ws" and mode == "echo":
        port = await serve_ws_echo(host)
    else:
        listener = socket.socket(socket.AF_INET6 if ":" in host else socket.AF_INET)
        if mode == "deaf":
            listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        listener.bind((host, 0))
        port = listener.getsockname()[1]

        async def serve(reader, writer):
            try:
                if client == "ws":
                    await serve_ws(mode, reader, writer)
                else:
                    await serve_tcp(client, mode, reader, writer)
            except (ConnectionError, asyncio.IncompleteReadError):
                pass  # The clients under test may leave at any moment.
            writer.close()

        await asyncio.start_server(serve, sock=listener)
    print(port, flush=True)
    await asyncio.sleep(seconds)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    asyncio.run(main(arguments[0], arguments[1],
                     arguments[2] if len(arguments) > 2 else "127.0.0.1",
                     float(arguments[3]) if len(arguments) > 3 else 60))
