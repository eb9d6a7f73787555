"""The fixture simulator in a fresh sandbox, spoken to over its line and its
control socket: the documented frames, the settings and every failure mode."""
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import tty
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SIM = os.path.join(os.path.dirname(HERE), "mv410-fixturesim")
MAKE_SYSROOT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "make-sysroot")

STATUS_REQ = bytes.fromhex("7B 02 00 07 CD 84 FF D9 B0 FF 02")
TEMP_REQ = bytes.fromhex("7B 02 00 07 CD 85 FF 0B A9 3E DE")
READY = bytes.fromhex("7B 02 00 08 CD 84 FF 01 57 F5 B3 4A")
T375 = bytes.fromhex("7B 02 00 09 CD 85 FF 01 77 B9 69 48 95")


class FixturePeer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="fixturesim-")
        cls.root = os.path.join(cls.tmp, "root")
        subprocess.run(["sh", MAKE_SYSROOT, cls.root], check=True, stdout=subprocess.DEVNULL)
        cls.proc = subprocess.Popen([sys.executable, SIM, "--sysroot", cls.root],
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        line = cls.proc.stdout.readline()
        if "ready" not in line:
            cls.proc.kill()
            raise RuntimeError("simulator did not start: " + line + cls.proc.stderr.read())
        cls.fd = os.open(os.path.join(cls.root, "dev/ttyXRUSB1"), os.O_RDWR | os.O_NOCTTY)
        tty.setraw(cls.fd)

    @classmethod
    def tearDownClass(cls):
        os.close(cls.fd)
        cls.proc.terminate()
        cls.proc.wait(10)
        cls.proc.stdout.close()
        cls.proc.stderr.close()
        gone = not os.path.lexists(os.path.join(cls.root, "dev/ttyXRUSB1"))
        shutil.rmtree(cls.tmp, ignore_errors=True)
        assert gone, "the link is left behind"

    def setUp(self):
        self.ctl("reset")
        self.read(0.05)

    def ctl(self, *commands):
        r = subprocess.run([sys.executable, SIM, "--sysroot", self.root] +
                           [a for c in commands for a in ("--ctl", c)], capture_output=True, text=True, timeout=20)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        return r.stdout.strip().splitlines()

    def read(self, seconds):
        out = bytearray()
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return bytes(out)
            r, _, _ = select.select([self.fd], [], [], left)
            if r:
                out += os.read(self.fd, 4096)

    def ask(self, request, seconds=0.1):
        os.write(self.fd, request)
        return self.read(seconds)

    def log(self):
        with open(os.path.join(self.root, "var/log/fixturesim.jsonl"), encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]

    def test_documented_answers(self):
        self.ctl("temp 37.5")
        self.assertEqual(self.ask(STATUS_REQ), READY)
        self.assertEqual(self.ask(TEMP_REQ), T375)
        self.ctl("ready off")
        self.assertEqual(self.ask(STATUS_REQ)[7], 0)

    def test_temperatures(self):
        for setting, data in (("37.1", "01 73"), ("6553.5", "FF FF"), ("0", "00 00"), ("36.96", "01 72")):
            self.ctl("temp " + setting)
            self.assertEqual(self.ask(TEMP_REQ)[7:9], bytes.fromhex(data), setting)
        self.ctl("temp 37.0 noise 0.3")
        seen = [int.from_bytes(self.ask(TEMP_REQ)[7:9], "big") for _ in range(5)]
        self.assertEqual(seen, [373, 367, 370, 372, 368])

    def test_failure_modes(self):
        cases = [
            ("fail silence on count=1", lambda b: b == b""),
            ("fail badcrc on count=1", lambda b: len(b) == 13 and b[:9] == T375[:9] and b[-1] != T375[-1]),
            ("fail garbage on count=1 arg=5", lambda b: len(b) == 18 and b[5:] == T375 and b"\x7b" not in b[:5]),
            ("fail wrongcmd on count=1", lambda b: b[4:6] == b"\xcd\x84"),
            ("fail short on count=1", lambda b: b[2:4] == b"\x00\x08" and len(b) == 12),
            ("fail split on count=1 arg=4", lambda b: b == T375[:4]),
            ("fail delay on count=1 arg=300", lambda b: b == b""),
        ]
        self.ctl("temp 37.5")
        for command, good in cases:
            self.ctl(command)
            got = self.ask(TEMP_REQ)
            self.assertTrue(good(got), "%s: %s" % (command, got.hex()))
            self.read(0.4)
            self.assertEqual(self.ask(TEMP_REQ), T375, command + ": not switched off after its count")

    def test_split_rest_arrives_late(self):
        self.ctl("temp 37.5", "fail split on count=1 arg=4")
        first = self.ask(TEMP_REQ, 0.1)
        rest = self.read(0.2)
        self.assertEqual(first + rest, T375)

    def test_protocol_errors_and_counters(self):
        self.ctl("counters reset")
        bad = bytearray(STATUS_REQ)
        bad[-1] ^= 1
        self.assertEqual(self.ask(bytes(bad)), b"")
        self.assertEqual(self.ask(b"\x01\x02" + STATUS_REQ), READY)
        self.assertEqual(self.ctl("count CD84"), ["ok 1"])
        self.assertEqual(self.ctl("count errors"), ["ok 2"])
        notes = [e["note"] for e in self.log() if e.get("error")]
        self.assertTrue(any("bad CRC" in n for n in notes), notes)
        self.assertTrue(any("before a frame head" in n for n in notes), notes)
        rx = [e for e in self.log() if e["dir"] == "rx" and not e.get("error")]
        self.assertEqual(rx[-1]["hex"], "7B 02 00 07 CD 84 FF D9 B0 FF 02")


if __name__ == "__main__":
    unittest.main()
