"""The hub's frame codec, written from the protocol description alone.

Frame: 7E 7A | send time ms (u64) | total (u16) | number (u16) | length N (u16) |
N payload bytes XOR 0x3D | CRC-16/MODBUS of the scrambled payload, high byte first.
All numbers big-endian."""
import struct
import time

HEAD = b"\x7e\x7a"
KEY = 0x3D
MAX_PAYLOAD = 1024
HEADER = 16


def crc16_modbus(data):
    """Bitwise CRC-16/MODBUS (reflected 0x8005, init 0xFFFF, no final XOR)."""
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            if crc & 1:
                crc = (crc >> 1) ^ 0xA001
            else:
                crc >>= 1
    return crc


def scramble(data):
    return bytes(b ^ KEY for b in data)


def build(payload, total=1, number=1, send_ms=None, length=None, crc=None):
    """A frame carrying the plain `payload`; `length` and `crc` override the true values (for
    faulty frames)."""
    if send_ms is None:
        send_ms = int(time.time() * 1000)
    body = scramble(payload)
    if crc is None:
        crc = crc16_modbus(body)
    if length is None:
        length = len(body)
    return (HEAD + struct.pack(">QHHH", send_ms, total, number, length) + body
            + struct.pack(">H", crc))


def announcement(ip, port, send_ms=None, crc=None):
    """The UDP announcement: a 46-byte payload whose bytes 40..43 are the address and 44..45
    the TCP port; `crc` in place of the true CRC (hubs differ in what they put there)."""
    payload = bytearray(46)
    payload[40:44] = bytes(int(p) for p in ip.split("."))
    payload[44:46] = struct.pack(">H", port)
    return build(bytes(payload), send_ms=send_ms, crc=crc)


class Frame:
    def __init__(self, raw):
        self.raw = raw
        self.send_ms, self.total, self.number, self.length = struct.unpack(">QHHH", raw[2:HEADER])
        self.scrambled = raw[HEADER:HEADER + self.length]
        self.crc = struct.unpack(">H", raw[HEADER + self.length:HEADER + self.length + 2])[0]
        self.payload = scramble(self.scrambled)

    @property
    def cmd(self):
        return self.payload[0] if self.payload else None


class Reader:
    """Cuts a byte stream into frames. feed() returns a list of (Frame or None, error text);
    a frame with a bad head, length or CRC is reported and skipped."""

    def __init__(self):
        self.buf = bytearray()

    def feed(self, data):
        self.buf += data
        out = []
        while True:
            if len(self.buf) < 2:
                break
            if self.buf[:2] != HEAD:
                i = self.buf.find(HEAD, 1)
                junk = bytes(self.buf[:i if i > 0 else len(self.buf)])
                del self.buf[:len(junk)]
                out.append((None, "bytes without head: " + junk.hex()))
                continue
            if len(self.buf) < HEADER:
                break
            length = struct.unpack(">H", self.buf[14:16])[0]
            if length > MAX_PAYLOAD:
                out.append((None, "payload length %d" % length))
                del self.buf[:2]
                continue
            if len(self.buf) < HEADER + length + 2:
                break
            raw = bytes(self.buf[:HEADER + length + 2])
            del self.buf[:len(raw)]
            f = Frame(raw)
            if crc16_modbus(f.scrambled) != f.crc:
                out.append((f, "crc %04x, computed %04x" % (f.crc, crc16_modbus(f.scrambled))))
                continue
            out.append((f, None))
        return out
