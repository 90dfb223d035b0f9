"""The server's side of the WebSocket wire, by hand, for test servers whose faults a library would
not commit: the opening handshake, frames out, and the client's masked frames in."""
import base64
import hashlib
import struct

GUID = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
TEXT, BINARY, CLOSE = 1, 2, 8


async def accept(reader):
    """Reads the client's opening handshake and gives the answer, which the caller sends."""
    request = await reader.readuntil(b"\r\n\r\n")
    key = next((line.split(b":", 1)[1].strip() for line in request.split(b"\r\n")
                if line.lower().startswith(b"sec-websocket-key:")), b"")
    return (b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            b"Sec-WebSocket-Accept: " + base64.b64encode(hashlib.sha1(key + GUID).digest()) +
            b"\r\n\r\n")


def frame(opcode, payload=b"", length=None):
    """A final frame; LENGTH, when given, is announced in place of the payload's."""
    length = len(payload) if length is None else length
    if length < 126:
        header = struct.pack("!BB", 0x80 | opcode, length)
    elif length < 1 << 16:
        header = struct.pack("!BBH", 0x80 | opcode, 126, length)
    else:
        header = struct.pack("!BBQ", 0x80 | opcode, 127, length)
    return header + payload


def text(message):
    return frame(TEXT, message.encode())


def close(code, reason=b""):
    return frame(CLOSE, struct.pack("!H", code) + reason)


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


async def until_close(reader):
    """Reads the client's frames up to its close."""
    while (await read_frame(reader))[0] != CLOSE:
        pass
