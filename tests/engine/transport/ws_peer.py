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
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import ws_wire  # noqa: E402

async def until_closed(reader):
    """Reads the client's frames until its close; False when it left without one."""
    try:
        await ws_wire.until_close(reader)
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
            writer.write(await ws_wire.accept(reader))
            await writer.drain()
            await getattr(self, self.mode.replace("-", "_"))(reader, writer)
        except (asyncio.IncompleteReadError, ConnectionError):
            pass

    async def close_and_hold(self, reader, writer):
        writer.write(ws_wire.close(4000, b"bye"))
        await ignore(reader)

    async def too_big(self, reader, writer):
        writer.write(ws_wire.frame(ws_wire.BINARY, length=(64 << 20) + 1))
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
        writer.write(ws_wire.close(1000))
        await writer.drain()
        print("answered", flush=True)
        writer.close()


async def main(mode, seconds):
    peer = Peer(mode)
    server = await asyncio.start_server(peer.serve, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.sleep(seconds)


asyncio.run(main(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 60))
