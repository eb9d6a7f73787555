"""The hub simulator as the program meets it: announcements, login and status answers, refused
frames, a result message gathered over its frames, and the control commands."""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

here = os.path.dirname(os.path.realpath(__file__))
sys.path.insert(0, os.path.join(here, ".."))

from hubsim import codec  # noqa: E402

PROGRAM = os.path.join(here, "..", "mv410-hubsim")


class Peer(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="hubsim-test-")
        os.makedirs(os.path.join(self.root, "etc/sim"))
        self.udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.udp.bind(("127.0.0.1", 0))
        self.udp.settimeout(5)
        self.proc = subprocess.Popen(
            [sys.executable, PROGRAM, "--sysroot", self.root, "--udp-port", str(self.udp.getsockname()[1]),
             "--announce", "2", "--interval", "0.2", "--tcp-cycle", "5", "--keep-time", "30"],
            stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        self.assertTrue(line.startswith("ready "), line)
        self.port = int(line.split()[1])
        self.conn = socket.create_connection(("127.0.0.1", self.port), timeout=5)
        self.reader = codec.Reader()

    def tearDown(self):
        self.conn.close()
        self.udp.close()
        self.proc.terminate()
        self.proc.wait(5)
        self.proc.stdout.close()
        shutil.rmtree(self.root)

    def ctl(self, line):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.settimeout(5)
        s.connect(os.path.join(self.root, "var/run/hubsim.sock"))
        f = s.makefile("rwb")
        f.write((line + "\n").encode())
        f.flush()
        reply = f.readline().decode().strip()
        s.close()
        return reply

    def answer(self):
        while True:
            frames = self.reader.feed(self.conn.recv(4096))
            if frames:
                frame, error = frames[0]
                self.assertIsNone(error)
                return frame.payload

    def log(self, kind):
        with open(os.path.join(self.root, "var/log/hubsim.jsonl")) as f:
            return [e for e in map(json.loads, f) if e["kind"] == kind]

    def test_listener_on_another_loopback_address(self):
        root = tempfile.mkdtemp(prefix="hubsim-test-")
        self.addCleanup(shutil.rmtree, root)
        proc = subprocess.Popen([sys.executable, PROGRAM, "--sysroot", root, "--tcp-host", "127.0.0.10",
                                 "--udp-port", str(self.udp.getsockname()[1]), "--announce", "0"],
                                stdout=subprocess.PIPE, text=True)
        try:
            port = int(proc.stdout.readline().split()[1])
            socket.create_connection(("127.0.0.10", port), timeout=5).close()
            with self.assertRaises(ConnectionRefusedError):
                socket.create_connection(("127.0.0.8", port), timeout=5).close()
        finally:
            proc.terminate()
            proc.wait(5)
            proc.stdout.close()
        for address in ("192.168.1.10", "127.0.0.010"):
            run = subprocess.run([sys.executable, PROGRAM, "--sysroot", root, "--tcp-host", address],
                                 capture_output=True, text=True, timeout=10)
            self.assertEqual(run.returncode, 2, address)

    def test_announces_its_port(self):
        data, _ = self.udp.recvfrom(2048)
        payload = codec.scramble(data[16:-2])
        self.assertEqual(payload[40:44], bytes([127, 0, 0, 1]))
        self.assertEqual(int.from_bytes(payload[44:46], "big"), self.port)
        self.assertEqual(codec.crc16_modbus(data[16:-2]), int.from_bytes(data[-2:], "big"))

    def test_announcement_crc_set_by_hand(self):
        for _ in range(2):  # the two announcements of the start carry the true CRC
            self.udp.recvfrom(2048)
        self.assertEqual(self.ctl("announce-crc 0000"), "ok")
        self.assertEqual(self.ctl("announce 1"), "ok")
        data, _ = self.udp.recvfrom(2048)
        self.assertEqual(data[-2:], b"\x00\x00")
        self.assertEqual(int.from_bytes(codec.scramble(data[16:-2])[44:46], "big"), self.port)
        self.assertEqual(self.ctl("announce-crc right"), "ok")
        self.assertEqual(self.ctl("announce 1"), "ok")
        data, _ = self.udp.recvfrom(2048)
        self.assertEqual(codec.crc16_modbus(data[16:-2]), int.from_bytes(data[-2:], "big"))

    def test_login_status_and_refused_frames(self):
        self.conn.sendall(codec.build(bytes([1, 0, 5]) + b"MV4102023001" + b"20240115" + b"0" * 20))
        self.assertEqual(self.answer(), bytes([1, 0, 0, 0, 5, 30]))
        bad = bytearray(codec.build(bytes([2, 0, 1])))
        bad[-1] ^= 0xFF
        self.conn.sendall(bytes(bad) + codec.build(bytes([2, 0, 1])))
        self.assertEqual(self.answer(), bytes([2, 0]))
        self.assertEqual(self.ctl("status-reply 1"), "ok")
        self.conn.sendall(codec.build(bytes([2, 0, 3])))
        self.assertEqual(self.answer(), bytes([2, 1]))
        self.assertEqual(self.ctl("send short-status"), "ok sent short-status")
        self.assertEqual(self.answer(), bytes([2]))
        self.assertIn('"errors": 1', self.ctl("stats"))
        self.assertEqual(len([e for e in self.log("rx") if e.get("error")]), 1)

    def test_result_message_over_two_frames(self):
        text = ("[" + "x" * 1000 + "]").encode()  # 1002 bytes: a body of 1025
        body = bytes([3, 0]) + bytes(20) + bytes([1]) + text
        self.conn.sendall(codec.build(body[:1024], 2, 1))
        self.conn.sendall(codec.build(body[1024:], 2, 2))
        self.assertEqual(self.answer(), bytes([3, 0]))
        message = [e for e in self.log("rx") if "message" in e][0]["message"]
        self.assertEqual(message["records"], 1)
        self.assertEqual(message["text"], text.decode())

    def send_message(self, text, count=1):
        body = bytes([3, 0]) + bytes(20) + bytes([count]) + text.encode()
        slices = [body[i:i + 1024] for i in range(0, len(body), 1024)]
        for k, piece in enumerate(slices):
            self.conn.sendall(codec.build(piece, len(slices), k + 1))

    def test_scripted_answers_and_checks(self):
        good = ('[{"RecordID":"7","SampleInfo":{"SampleNumber":"S1","Name":"","PetType":"","PetGender":0,'
                '"PetAge":"","OwnerName":"","Kit":"PT","Effectiveness":1,"TestType":"","DetectionTime":""},'
                '"ResultParameters":[{"ItemAbbr":"PT","ItemFullName":"","UpperLimit":1.0,"LowerLimit":0.0,'
                '"Result":"1","ResultTip":0,"Tagging":-1.0,"Unit":"s","ReferenceRange":""}]}]')
        self.assertEqual(self.ctl("result-script nak 7 ack"), "ok")
        for want in ([3, 1], [3, 7], [3, 0], [3, 0]):  # then result-reply (0) again
            self.send_message(good)
            self.assertEqual(self.answer(), bytes(want))
        # Keys out of order, an integer where a float belongs, a wrong record count.
        bad = good.replace('"Kit":"PT","Effectiveness":1', '"Effectiveness":1,"Kit":"PT"') \
                  .replace('"UpperLimit":1.0', '"UpperLimit":1')
        self.send_message(bad, count=2)
        self.answer()
        summaries = json.loads(self.ctl("messages")[3:])
        self.assertEqual(len(summaries), 5)
        self.assertEqual(summaries[0], {"ids": ["7"], "sample_numbers": ["S1"], "frames": 1, "problems": []})
        problems = " | ".join(summaries[4]["problems"])
        self.assertIn("keys", problems)
        self.assertIn("UpperLimit: 1 is not float", problems)
        self.assertIn("1 records, header count 2", problems)

    def test_silent_answer_and_drop_instead_of_an_answer(self):
        self.assertEqual(self.ctl("result-script silent close"), "ok")
        self.send_message("[]", count=0)
        self.conn.settimeout(0.5)
        with self.assertRaises(socket.timeout):
            self.conn.recv(10)
        self.conn.settimeout(5)
        self.send_message("[]", count=0)
        self.assertEqual(self.conn.recv(10), b"")

    def test_silent_and_close(self):
        self.assertEqual(self.ctl("silent on"), "ok")
        self.conn.sendall(codec.build(bytes([1, 0, 5]) + bytes(40)))
        self.conn.settimeout(0.5)
        with self.assertRaises(socket.timeout):
            self.conn.recv(10)
        self.conn.settimeout(5)
        self.assertEqual(self.ctl("close"), "ok")
        self.assertEqual(self.conn.recv(10), b"")
        deadline = time.time() + 3
        while not any(e.get("text") == "closed" for e in self.log("event")) and time.time() < deadline:
            time.sleep(0.05)
        self.assertTrue(any(e.get("text") == "closed" for e in self.log("event")))


if __name__ == "__main__":
    unittest.main()
