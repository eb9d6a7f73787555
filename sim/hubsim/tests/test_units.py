"""The hub simulator's own codec against published check values and hand-made frames."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), ".."))

from hubsim import codec, records  # noqa: E402


class Codec(unittest.TestCase):
    def test_crc_check_values(self):
        self.assertEqual(codec.crc16_modbus(b"123456789"), 0x4B37)
        self.assertEqual(codec.crc16_modbus(b""), 0xFFFF)

    def test_status_frame(self):
        f = codec.build(bytes([0x02, 0x00, 0x01]), send_ms=0)
        self.assertEqual(f.hex(), "7e7a0000000000000000000100010003" "3f3d3c" "4d51")

    def test_announcement_layout(self):
        f = codec.announcement("127.0.0.1", 9000, send_ms=0)
        self.assertEqual(len(f), 18 + 46)
        self.assertEqual(f[16:56], bytes([0x3D]) * 40)
        self.assertEqual(f[56:62].hex(), "423d3d3c1e15")
        self.assertEqual(f[62:].hex(), "653d")

    def test_reader_cuts_and_refuses(self):
        a = codec.build(b"\x02\x00")
        b = codec.build(b"\x03\x00")
        bad = bytearray(codec.build(b"\x02\x01"))
        bad[-2], bad[-1] = bad[-1], bad[-2]
        r = codec.Reader()
        out = r.feed(b"\x01\x02" + a + b[:5])
        self.assertEqual([e for _, e in out][0].startswith("bytes without head"), True)
        self.assertEqual(out[1][0].payload, b"\x02\x00")
        out = r.feed(b[5:] + bytes(bad))
        self.assertEqual(out[0][0].payload, b"\x03\x00")
        self.assertIsNone(out[0][1])
        self.assertTrue(out[1][1].startswith("crc"))


class RecordChecks(unittest.TestCase):
    HEADER = bytes([3, 0]) + bytes(20)

    def test_wrapped_spaced_or_misheaded_texts(self):
        cases = [
            (bytes([1]) + b'{"RecordInfo":[]}', "not a bare JSON array"),
            (bytes([0]) + b'[ ]', "white space between tokens"),
            (bytes([0]) + b'[', "not JSON"),
        ]
        for tail, problem in cases:
            problems, _, _ = records.check(self.HEADER + tail)
            self.assertTrue(any(problem in p for p in problems), (tail, problems))
        problems, _, _ = records.check(bytes([3, 1]) + bytes(20) + bytes([0]) + b"[]")
        self.assertIn("header bytes 1..21 not zero", problems[0])
        # Blanks inside strings are fine.
        problems, recs, count = records.check(self.HEADER + bytes([1]) + '[{"RecordID":"a b"}]'.encode())
        self.assertEqual(count, 1)
        self.assertEqual(recs[0]["RecordID"], "a b")
        self.assertFalse(any("white space" in p for p in problems))
        self.assertTrue(any("keys" in p for p in problems))


if __name__ == "__main__":
    unittest.main()
