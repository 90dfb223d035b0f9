"""A WebSocket server on 127.0.0.1 that misbehaves on purpose, written on bare sockets. It prints
its port, then what it saw, and ends by itself.

  ws_peer.py MODE [SECONDS]

MODE is what it does with each client once the handshake is done:
  close-and-hold   sends a close (4000 "bye") and never ends the TCP connection
  too-big          sends the header of a binary message of 64 MiB + 1 bytes and then nothing,
                   leaving the client's close unanswered
  answer-later     answers the client's close only once the next client has connected, then ends
                   the connection; prints "answered", or "unanswered" when the client left first
"""
import asyncio
import base64
import hashlib
import struct
import sys

GUID = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
CLOSE = 8


async def handshake(reader, writer):
    request = await reader.readuntil(b"\r\n\r\n")
    key = next(line.split(b":", 1)[1].strip() for line in request.split(b"\r\n")
               if line.lower().startswith(b"sec-websocket-key:"))
    accept = base64.b64encode(hashlib.sha1(key + GUID).digest())
    writer.write(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                 b"Connection: Upgrade\r\nSec-WebSocket-Accept: " + accept + b"\r\n\r\n")
    await writer.drain()


def frame(opcode, payload=b"", length=None):
    length = len(payload) if length is None else length
    if length < 126:
        header = struct.pack("!BB", 0x80 | opcode, length)
    elif length < 1 << 16:
        header = struct.pack("!BBH", 0x80 | opcode, 126, length)
    else:
        header = struct.pack("!BBQ", 0x80 | opcode, 127, length)
    return header + payload


async def read_frame(reader):
    """The opcode and payload of the client's next frame."""
    first, second = await reader.readexactly(2)
    length = second & 0x7F
    if length == 126:
        (length,) = struct.unpack("!H", await reader.readexactly(2))
    elif length == 127:
        (length,) = struct.unpack("!Q", await reader.readexactly(8))
    mask = await reader.readexactly(4) if second & 0x80 else b"\0\0\0\0"
    payload = await reader.readexactly(length)
    return first & 0x0F, bytes(byte ^ mask[index % 4] for index, byte in enumerate(payload))


async def until_closed(reader):
    """Reads the client's frames until its close; False when it left without one."""
    try:
        while (await read_frame(reader))[0] != CLOSE:
            pass
        return True
    except (asyncio.IncompleteReadError, ConnectionError):
        return False


async def ignore(reader):
    while await reader.read(65536):
        pass


class Peer:
    def __init__(self, mode):
        self.mode = mode
        self.arrived = asyncio.Event()
        self.clients = 0

    async def serve(self, reader, writer):
        self.clients += 1
        self.arrived.set()
        self.arrived = asyncio.Event()
        try:
            await handshake(reader, writer)
            await getattr(self, self.mode.replace("-", "_"))(reader, writer)
        except (asyncio.IncompleteReadError, ConnectionError):
            pass

    async def close_and_hold(self, reader, writer):
        writer.write(frame(CLOSE, struct.pack("!H", 4000) + b"bye"))
        await ignore(reader)

    async def too_big(self, reader, writer):
        writer.write(frame(2, length=(64 << 20) + 1))
        await ignore(reader)

    async def answer_later(self, reader, writer):
        next_client = self.arrived
        if not await until_closed(reader):
            return
        left = asyncio.ensure_future(ignore(reader))
        arrived = asyncio.ensure_future(next_client.wait())
        await asyncio.wait([left, arrived], return_when=asyncio.FIRST_COMPLETED)
        if not arrived.done():
            print("unanswered", flush=True)
            return
        writer.write(frame(CLOSE, struct.pack("!H", 1000)))
        await writer.drain()
        print("answered", flush=True)
        writer.close()


async def main(mode, seconds):
    peer = Peer(mode)
    server = await asyncio.start_server(peer.serve, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.sleep(seconds)


asyncio.run(main(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 60))
