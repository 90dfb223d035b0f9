"""A WebSocket server on 127.0.0.1 for the tests. It prints its port, then "closed CODE" with the
close code that it received as each connection ends, and ends by itself.

  ws_server.py [SECONDS [ORDER...]]

The ORDERs given on the command line are obeyed as each client connects, before any it sends.
Each message that a client sends is an order:
  echo:TEXT        sends TEXT back as a text message
  gzip:TEXT        sends TEXT back gzip-compressed, as a binary message
  raw:TEXT         sends TEXT back as a binary message that is not gzip
  fragments:TEXT   sends TEXT back as a text message in fragments of one character
  ping:TEXT        pings the client, waits for its pong, then sends TEXT back
  big:N            sends a binary message of N bytes
  bomb:N           sends a gzip binary message that inflates to N bytes
  close:CODE       closes the connection with CODE and the reason "bye"
  drop             ends the connection without a closing handshake
  flood:N          goes on sending text messages of N bytes until 256 MiB have gone; prints
                   "held SENT" with the bytes sent when one has waited a second to go out, or
                   "flooded SENT" once all have gone
  count            prints "sent SENT" with the bytes that the flood has sent
"""
import asyncio
import gzip
import sys

import websockets


FLOOD = 256 << 20


async def serve(socket, path=None):
    socket.flooded = 0
    try:
        for order in sys.argv[2:]:
            await obey(socket, order)
        async for message in socket:
            await obey(socket, message.decode() if isinstance(message, bytes) else message)
    except websockets.ConnectionClosed:
        pass  # The clients under test may leave without a closing handshake.
    await socket.wait_closed()
    print("closed", socket.close_code, flush=True)


async def flood(socket, size):
    text, held = "x" * size, False
    try:
        while socket.flooded < FLOOD:
            sending = asyncio.ensure_future(socket.send(text))
            if not held and not (await asyncio.wait([sending], timeout=1))[0]:
                held = True
                print("held", socket.flooded, flush=True)
            await sending
            socket.flooded += size
        print("flooded", socket.flooded, flush=True)
    except websockets.ConnectionClosed:
        pass


async def obey(socket, text):
    order, _, rest = text.partition(":")
    if order == "echo":
        await socket.send(rest)
    elif order == "gzip":
        await socket.send(gzip.compress(rest.encode()))
    elif order == "raw":
        await socket.send(rest.encode())
    elif order == "fragments":
        await socket.send(list(rest))
    elif order == "ping":
        await (await socket.ping())
        await socket.send(rest)
    elif order == "big":
        await socket.send(b"x" * int(rest))
    elif order == "bomb":
        await socket.send(gzip.compress(b"\0" * int(rest), 1))
    elif order == "close":
        await socket.close(int(rest), "bye")
    elif order == "drop":
        socket.transport.abort()
    elif order == "flood":
        socket.flooding = asyncio.ensure_future(flood(socket, int(rest)))
    elif order == "count":
        print("sent", socket.flooded, flush=True)


async def main(seconds):
    async with websockets.serve(serve, "127.0.0.1", 0, max_size=None) as server:
        print(server.sockets[0].getsockname()[1], flush=True)
        await asyncio.sleep(seconds)


asyncio.run(main(float(sys.argv[1]) if len(sys.argv) > 1 else 60))
