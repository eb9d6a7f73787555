"""The simulated LIS on its own: MLLP cutting, the log, the failure modes."""
import importlib.machinery
import importlib.util
import json
import os
import socket
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.join(HERE, "..", "mv410-lissim")

loader = importlib.machinery.SourceFileLoader("lissim", PROGRAM)
module_spec = importlib.util.spec_from_loader("lissim", loader)
lissim = importlib.util.module_from_spec(module_spec)
loader.exec_module(lissim)


class CutterTest(unittest.TestCase):
    def test_cutting(self):
        rows = [
            # name, chunks, events
            ("one block", [b"\x0bMSH|a\r\x1c\x0d"], [("block", b"MSH|a\r")]),
            ("split anywhere", [b"\x0bMS", b"H|a\r\x1c", b"\x0d"], [("block", b"MSH|a\r")]),
            ("two blocks", [b"\x0bA\x1c\x0d\x0bB\x1c\x0d"], [("block", b"A"), ("block", b"B")]),
            ("stray before and between", [b"xy\x0bA\x1c\x0d\n\x0bB\x1c\x0d"],
             [("stray", b"xy"), ("block", b"A"), ("stray", b"\n"), ("block", b"B")]),
            ("end without CR", [b"\x0bA\x1cZ\x1c\x0d"], [("bad-end", b"A\x1cZ"), ("block", b"A\x1cZ")]),
            ("start inside a block", [b"\x0bA\x0bB\x1c\x0d"], [("nested-start", b"A"), ("block", b"B")]),
        ]
        for name, chunks, expected in rows:
            with self.subTest(name):
                c = lissim.Cutter()
                got = []
                for chunk in chunks:
                    got += c.feed(chunk)
                self.assertEqual(got, expected)
                self.assertIsNone(c.leftover())

    def test_control_id_and_ack(self):
        text = "MSH|^~\\&|1|8|||20260101120000||ORU^R01|42|P|2.3.1|SN|||0||utf-8|||\rPID|1\r"
        self.assertEqual(lissim.control_id(text), "42")
        ack = lissim.ack_for(text)
        self.assertEqual(ack[:1], b"\x0b")
        self.assertEqual(ack[-2:], b"\x1c\x0d")
        self.assertIn(b"MSA|AA|42\r", ack)


class PeerTest(unittest.TestCase):
    def start(self, *args):
        self.root = tempfile.mkdtemp(prefix="lissim-")
        self.addCleanup(shutil.rmtree, self.root, True)
        self.proc = subprocess.Popen([sys.executable, PROGRAM, "--sysroot", self.root] + list(args),
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(self.stop)
        line = self.proc.stdout.readline()
        self.assertTrue(line.startswith("ready port="), line)
        self.port = int(line.split()[1].split("=")[1])
        with open(os.path.join(self.root, "var", "run", "lissim.port")) as f:
            self.assertEqual(int(f.read()), self.port)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)
        self.proc.stdout.close()
        self.proc.stdin.close()

    def say(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        return self.proc.stdout.readline().strip()

    def log(self, event=None, want=0, timeout=5.0):
        path = os.path.join(self.root, "var", "log", "lissim.jsonl")
        end = time.time() + timeout
        while True:
            with open(path, encoding="utf-8") as f:
                entries = [json.loads(l) for l in f if l.strip()]
            chosen = [e for e in entries if event is None or e["event"] == event]
            if len(chosen) >= want or time.time() > end:
                return chosen
            time.sleep(0.05)

    def test_blocks_logged_with_hex_and_text(self):
        self.start()
        with socket.create_connection(("127.0.0.1", self.port)) as s:
            s.sendall("\x0bMSH|名字\r\x1c\x0d!".encode("utf-8") + b"\x0bB\x1c\x0d")
            blocks = self.log("block", 2)
        self.assertEqual([b["text"] for b in blocks], ["MSH|名字\r", "B"])
        self.assertEqual(bytes.fromhex(blocks[0]["hex"]), "\x0bMSH|名字\r\x1c\x0d".encode("utf-8"))
        self.assertEqual(self.log("stray", 1)[0]["hex"], "21")
        self.log("close", 1)
        self.assertEqual(self.say("count"), "ok blocks 2 connections 1 open 0")

    def test_close_after_and_ack(self):
        self.start("--close-after", "1", "--ack")
        with socket.create_connection(("127.0.0.1", self.port)) as s:
            s.sendall(b"\x0bMSH|^~\\&|1|8|||x||ORU^R01|7|P\r\x1c\x0d")
            s.settimeout(5)
            reply = b""
            while not reply.endswith(b"\x1c\x0d"):
                reply += s.recv(1000)
            self.assertIn(b"MSA|AA|7\r", reply)
            self.assertEqual(s.recv(1000), b"")  # closed by the simulator
        self.assertEqual(self.log("close", 1)[0]["reason"], "closed after 1 blocks")

    def test_other_loopback_address(self):
        self.start("--host", "127.0.0.10")
        with socket.create_connection(("127.0.0.10", self.port), timeout=2):
            self.log("connect", 1)
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.8", self.port), timeout=2).close()
        for address in ("192.168.1.10", "127.0.0.010", "localhost"):
            proc = subprocess.run([sys.executable, PROGRAM, "--sysroot", self.root, "--host", address],
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
            self.assertEqual(proc.returncode, 2, address)

    def test_refuse_and_hang(self):
        self.start("--mode", "refuse")
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", self.port), timeout=2).close()
        self.stop()
        self.start("--mode", "hang")
        with self.assertRaises(socket.timeout):
            socket.create_connection(("127.0.0.1", self.port), timeout=1.5).close()


if __name__ == "__main__":
    unittest.main()
