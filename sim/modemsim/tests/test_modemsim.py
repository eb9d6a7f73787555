"""The modem simulator seen from its line and its control socket, in a
throwaway folder (it touches nothing outside the folder it is given)."""
import json
import os
import select
import socket
import subprocess
import sys
import tempfile
import time
import tty
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.join(HERE, "..", "mv410-modemsim")


class ModemSimTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.proc = subprocess.Popen([sys.executable, PROGRAM, "--sysroot", self.root],
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        line = self.proc.stdout.readline().decode()
        self.assertIn("ready", line)
        self.fd = os.open(os.path.join(self.root, "dev/ttyUSB3"), os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)

    def tearDown(self):
        os.close(self.fd)
        self.proc.terminate()
        self.proc.wait(10)
        self.proc.stdout.close()
        self.tmp.cleanup()

    def ctl(self, command):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.connect(os.path.join(self.root, "var/run/modemsim.sock"))
        s.sendall(command.encode() + b"\n")
        reply = b""
        while not reply.endswith(b"\n"):
            reply += s.recv(4096)
        s.close()
        return reply.decode().strip()

    def ask(self, command, wait=0.3):
        os.write(self.fd, command)
        out = b""
        end = time.monotonic() + wait
        while time.monotonic() < end:
            r, _, _ = select.select([self.fd], [], [], 0.05)
            if r:
                out += os.read(self.fd, 4096)
        return out

    def test_answers(self):
        rows = [
            ([], b"AT+QCCID\r\n", b"AT+QCCID\r\r\n+QCCID: 89860012345678901234\r\n\r\nOK\r\n"),
            (["echo off"], b"AT+QCCID\r\n", b"\r\n+QCCID: 89860012345678901234\r\n\r\nOK\r\n"),
            (["operator CHINA UNICOM"], b"AT+COPS?\r\n", b'AT+COPS?\r\r\n+COPS: 0,0,"CHINA UNICOM",7\r\n\r\nOK\r\n'),
            (["csq 99,99"], b"AT+CSQ\r\n", b"AT+CSQ\r\r\n+CSQ: 99,99\r\n\r\nOK\r\n"),
            (["silent on"], b"AT+CSQ\r\n", b""),
            (["answer AT+CSQ +CSQ: 5\\r"], b"AT+CSQ\r\n", b"+CSQ: 5\r"),
            ([], b"AT+XYZ\r\n", b"AT+XYZ\r\r\nERROR\r\n"),
        ]
        for setup, command, expected in rows:
            with self.subTest(setup=setup, command=command):
                self.assertEqual(self.ctl("reset"), "ok")
                for c in setup:
                    self.assertEqual(self.ctl(c), "ok")
                self.assertEqual(self.ask(command), expected)

    def test_slow_answer_and_log(self):
        self.assertEqual(self.ctl("delay 600"), "ok")
        self.assertEqual(self.ask(b"AT+CSQ\r\n", 0.3), b"")
        self.assertEqual(self.ctl("waiting"), "ok 1")
        self.assertEqual(self.ask(b"", 0.6), b"AT+CSQ\r\r\n+CSQ: 24,99\r\n\r\nOK\r\n")
        self.assertEqual(self.ctl("received"), "ok " + json.dumps(["AT+CSQ"]))
        with open(os.path.join(self.root, "var/log/modemsim.jsonl")) as f:
            entries = [json.loads(line) for line in f]
        self.assertEqual([e["dir"] for e in entries], ["rx", "tx"])
        self.assertEqual(entries[0]["text"], "AT+CSQ\r\n")

    def test_unknown_control_command(self):
        self.assertTrue(self.ctl("bogus").startswith("err"))


if __name__ == "__main__":
    unittest.main()
