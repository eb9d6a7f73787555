"""Frames of the two boards: CRC, building, cutting and judging.

Frame: head (7B 02 controller, 7B 03 lamp), length (bytes from the head to the
end of the data, CRC excluded), command, status, data, CRC; all big-endian.
The CRC is that of the STM32 CRC unit: the bytes, zero-padded to a multiple of
four, read as little-endian 32-bit words, polynomial 0x04C11DB7, initial value
0xFFFFFFFF, no reflection, no final XOR; sent most significant byte first.
"""
import struct

HEAD_CTL = b"\x7b\x02"
HEAD_LAMP = b"\x7b\x03"
POLY = 0x04C11DB7


def crc32_words(words):
    """Register-level CRC of 32-bit words, one bit at a time."""
    reg = 0xFFFFFFFF
    for w in words:
        reg ^= w & 0xFFFFFFFF
        for _ in range(32):
            if reg & 0x80000000:
                reg = ((reg << 1) ^ POLY) & 0xFFFFFFFF
            else:
                reg = (reg << 1) & 0xFFFFFFFF
    return reg


def _table():
    t = []
    for i in range(256):
        c = i << 24
        for _ in range(8):
            c = ((c << 1) ^ POLY) & 0xFFFFFFFF if c & 0x80000000 else (c << 1) & 0xFFFFFFFF
        t.append(c)
    return t


_T = _table()


def crc(data):
    """CRC of a byte string (zero padding to a multiple of four), table-driven."""
    data = bytes(data)
    if len(data) % 4:
        data += b"\0" * (4 - len(data) % 4)
    reg = 0xFFFFFFFF
    t = _T
    for i in range(0, len(data), 4):
        # a little-endian word fed most significant bit first: bytes 3, 2, 1, 0
        for b in (data[i + 3], data[i + 2], data[i + 1], data[i]):
            reg = ((reg << 8) & 0xFFFFFFFF) ^ t[((reg >> 24) ^ b) & 0xFF]
    return reg


def crc_slow(data):
    data = bytes(data)
    if len(data) % 4:
        data += b"\0" * (4 - len(data) % 4)
    words = [struct.unpack_from("<I", data, i)[0] for i in range(0, len(data), 4)]
    return crc32_words(words)


def build(head, cmd, status, data=b""):
    """A whole frame with its CRC."""
    body = head + struct.pack(">HHB", 7 + len(data), cmd, status) + bytes(data)
    return body + struct.pack(">I", crc(body))


def hexs(b):
    return bytes(b).hex(" ").upper()


def cmd_name(cmd):
    return "%04X" % cmd if cmd is not None else ""


class Frame:
    """One frame as cut from the line."""

    def __init__(self, raw):
        self.raw = bytes(raw)
        self.length, self.cmd, self.status = struct.unpack_from(">HHB", self.raw, 2)
        self.data = self.raw[7:-4]
        self.crc_rx = struct.unpack(">I", self.raw[-4:])[0]
        self.crc_ok = crc(self.raw[:-4]) == self.crc_rx


class Cutter:
    """Receive side of a board: cuts the byte stream into frames and judges
    each cut for the line-level faults (garbage, length, truncation).

    feed() returns a list of events: ("frame", Frame) or ("error", text, bytes).
    flush_idle() is called when the line has been quiet for a while; a partial
    frame left then is a short frame.
    """

    def __init__(self, head, max_len=2048):
        self.head = head
        self.max_len = max_len
        self.buf = bytearray()

    def feed(self, data):
        self.buf += data
        out = []
        while self.buf:
            pos = self.buf.find(self.head)
            if pos < 0:
                # keep a trailing first head byte, it may start a frame
                keep = 1 if self.buf[-1:] == self.head[:1] else 0
                junk = bytes(self.buf[:len(self.buf) - keep])
                if junk:
                    out.append(("error", "garbage: %d bytes without a frame head" % len(junk), junk))
                del self.buf[:len(self.buf) - keep]
                break
            if pos > 0:
                junk = bytes(self.buf[:pos])
                out.append(("error", "garbage: %d bytes before the frame head" % pos, junk))
                del self.buf[:pos]
            if len(self.buf) < 4:
                break
            length = struct.unpack_from(">H", self.buf, 2)[0]
            if length < 7 or length > self.max_len:
                # drop up to the next head (or everything): one error for the lot
                nxt = self.buf.find(self.head, 2)
                end = nxt if nxt >= 0 else len(self.buf)
                out.append(("error", "bad length field %d" % length, bytes(self.buf[:end])))
                del self.buf[:end]
                continue
            if len(self.buf) < length + 4:
                break
            raw = bytes(self.buf[:length + 4])
            del self.buf[:length + 4]
            out.append(("frame", Frame(raw)))
        return out

    def flush_idle(self):
        if not self.buf:
            return []
        rest = bytes(self.buf)
        self.buf.clear()
        return [("error", "short frame: %d bytes, line went quiet" % len(rest), rest)]


# --- sample records --------------------------------------------------------

PA_SPAN = 13789.52 / 0.8
PA_OFFSET = 6894.76


def pa_to_ad(pa):
    ad = int(round(((pa + PA_OFFSET) / PA_SPAN + 0.1) * 16384.0))
    return max(0, min(0xFFFF, ad))


def ad_to_pa(ad):
    """The board's pressure transfer, as the receiving side converts it."""
    return ((ad / 16384.0) - 0.1) * 13789.52 / 0.8 - 6894.76


def pump_bytes(pwm, volts):
    """The two pump bytes A, B that carry `volts` for a drive value pwm:
    the receiver computes |(pwm - 1000) * 100 / 700 - (A - B)|."""
    d = int(round((pwm - 1000) * 100.0 / 700.0 - volts))
    if d >= 0:
        return min(d, 255), 0
    return 0, min(-d, 255)


def pump_volts(pwm, a, b):
    return abs((pwm - 1000) * 100.0 / 700.0 - (a - b))


RECORD_LEN = 69


def encode_record(stage, index, pressures, pwm, leds, chstat, heat, volts,
                  env=25, air=101325, ds18=26.0, raw_ad=None):
    """The 69-byte sample record. pressures in Pa (5), pwm (5), leds (11),
    chstat (5), heat in degrees C, volts (5) pump voltages."""
    ads = raw_ad if raw_ad is not None else [pa_to_ad(p) for p in pressures]
    out = bytearray()
    out += struct.pack(">BH", stage & 0xFF, index & 0xFFFF)
    out += struct.pack(">5H", *[a & 0xFFFF for a in ads])
    out += struct.pack(">5H", *[max(0, min(0xFFFF, int(p))) for p in pwm])
    out += struct.pack(">11H", *[max(0, min(0xFFFF, int(v))) for v in leds])
    out += bytes(max(0, min(255, int(s))) for s in chstat)
    out += struct.pack(">H", max(0, min(0xFFFF, int(round(heat * 100)))))
    for p, v in zip(pwm, volts):
        out += bytes(pump_bytes(p, v))
    out += struct.pack(">BIH", max(0, min(255, int(env))), int(air) & 0xFFFFFFFF,
                       max(0, min(0xFFFF, int(round(ds18 * 100)))))
    assert len(out) == RECORD_LEN
    return bytes(out)


def decode_record(data):
    """Reads a record back the way the receiving side does (first 69 bytes)."""
    d = bytes(data[:RECORD_LEN])
    stage, index = struct.unpack_from(">BH", d, 0)
    ads = struct.unpack_from(">5H", d, 3)
    pwm = list(struct.unpack_from(">5H", d, 13))
    leds = list(struct.unpack_from(">11H", d, 23))
    chstat = list(d[45:50])
    heat = struct.unpack_from(">H", d, 50)[0] / 100.0
    volts = [pump_volts(pwm[i], d[52 + 2 * i], d[53 + 2 * i]) for i in range(5)]
    env = d[62]
    air = struct.unpack_from(">I", d, 63)[0]
    ds18 = struct.unpack_from(">H", d, 67)[0] / 100.0
    return {
        "status": stage, "index": index, "pressure": [ad_to_pa(a) for a in ads],
        "pwm": pwm, "led": leds, "chstat": chstat, "heat": heat, "volts": volts,
        "env": env, "air": air, "ds18": ds18,
    }
