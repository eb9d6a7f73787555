"""The running simulator driven over its lines and its control socket."""
import os
import signal as sigmod
import struct
import subprocess
import time
import unittest

from support import Port, Sandbox, proto

H = proto.HEAD_CTL
VERSION = 0xCD02


SHARED = {}


def setUpModule():
    sb = Sandbox()
    sb.power(True)
    sb.wait_powered(True)
    SHARED["sb"] = sb
    SHARED["port"] = Port(sb.path("dev/ttyS5"))
    SHARED["lamp"] = Port(sb.path("dev/ttyS3"), proto.HEAD_LAMP)


def tearDownModule():
    SHARED["port"].close()
    SHARED["lamp"].close()
    SHARED["sb"].stop()
    SHARED["sb"].remove()


class PeerBase(unittest.TestCase):
    """One simulator for the module; each test starts with no failure mode,
    fresh counters and the board on."""

    @property
    def sb(self):
        return SHARED["sb"]

    @property
    def port(self):
        return SHARED["port"]

    @property
    def lamp(self):
        return SHARED["lamp"]

    def setUp(self):
        self.sb.ok("reset")
        self.sb.power(True)
        self.sb.wait_powered(True, settle="power=1" not in self.sb.ok("status"))
        self.port.drain(0.02)
        self.lamp.drain(0.0)
        self.mark = self.sb.log_len()

    def new_log(self):
        return self.sb.log_since(self.mark)

    def errors(self):
        return [e for e in self.new_log() if e.get("error")]


class ProtocolErrorTest(PeerBase):
    def test_malformed_frames_are_logged(self):
        good = bytearray(proto.build(H, VERSION, 0xFF))
        bad_crc = bytearray(good)
        bad_crc[-1] ^= 0x01
        cases = [
            ("bad CRC", bytes(bad_crc), "bad CRC"),
            ("unknown command", proto.build(H, 0xCD7E, 0xFF), "unknown command"),
            ("wrong data length", proto.build(H, VERSION, 0xFF, b"\x00"), "version with 1 data bytes"),
            ("bad status", proto.build(H, VERSION, 0x05), "status byte 05"),
            ("trailing bytes", bytes(good) + b"\x11\x22\x33", "garbage"),
            ("length field", b"\x7b\x02\x00\x03\xcd\x02\xff\x00\x00\x00\x00", "bad length field 3"),
            ("short frame", bytes(good[:8]), "short frame"),
            ("reply without a report", proto.build(H, 0xCD0A, 0x00), "without a report"),
        ]
        for name, data, text in cases:
            with self.subTest(name):
                mark = self.sb.log_len()
                self.port.write(data)
                self.port.pump(0.25)
                errs = [e for e in self.sb.log_since(mark) if e.get("error")]
                self.assertEqual(len(errs), 1, errs)
                self.assertIn("protocol error", errs[0]["note"])
                self.assertIn(text, errs[0]["note"])
                self.assertEqual(errs[0]["port"], "ttyS5")
        self.assertEqual(self.sb.ok("count errors"), "ok %d" % len(cases))

    def test_a_good_frame_is_answered_and_counted(self):
        self.port.send(VERSION)
        fr = self.port.answer(VERSION)
        self.assertIsNotNone(fr)
        self.assertTrue(fr.crc_ok)
        self.assertEqual(fr.status, 0)
        # four texts, each with its length byte
        d, out = fr.data, []
        while d:
            out.append(d[1:1 + d[0]].decode())
            d = d[1 + d[0]:]
        self.assertEqual(out, ["MV410SIM0001", "HW1.0", "V1.0.0", "P1.0"])
        self.assertEqual(self.sb.ok("count CD02"), "ok 1")
        self.assertEqual(self.errors(), [])


class FailureModeTest(PeerBase):
    def ask(self, quiet=0.3):
        """Sends a version query; what came back until the line fell quiet."""
        self.port.drain(0.0)
        self.port.send(VERSION)
        end = time.time() + quiet
        seen = 0
        while time.time() < end:
            self.port.pump(0.02)
            if len(self.port.raw) != seen:
                seen = len(self.port.raw)
                end = min(end, time.time() + 0.06)
        return list(self.port.frames), bytes(self.port.raw)

    def test_modes_switch_on_and_off_at_run_time(self):
        good_frames, good_raw = self.ask()
        self.assertEqual(len(good_frames), 1)
        checks = {
            "noack": lambda f, r: f == [] and r == b"",
            "silence": lambda f, r: r == b"",
            "refuse arg=3": lambda f, r: len(f) == 1 and f[0].status == 3 and f[0].crc_ok,
            "badcrc": lambda f, r: len(f) == 1 and not f[0].crc_ok,
            "wrongcmd arg=CD0B": lambda f, r: len(f) == 1 and f[0].cmd == 0xCD0B and f[0].crc_ok,
            "garbage arg=5": lambda f, r: r[5:] == good_raw and r[:2] != H,
            "short arg=9": lambda f, r: r == good_raw[:9],
        }
        for entry, check in checks.items():
            mode, *arg = entry.split()
            with self.subTest(mode):
                self.assertTrue(self.sb.ok(("fail %s on cmd=CD02 " % mode) + " ".join(arg)).startswith("ok"))
                frames, raw = self.ask()
                self.assertTrue(check(frames, raw), (mode, frames, proto.hexs(raw)))
                self.sb.ok("fail %s off" % mode)
                frames, raw = self.ask()
                self.assertEqual(raw, good_raw, mode)
        notes = [e["note"] for e in self.new_log()]
        for entry in checks:
            mode = entry.split()[0]
            self.assertIn("fail %s on" % mode, notes)
            self.assertIn("fail %s off" % mode, notes)
            self.assertTrue(any(n.startswith("version; fail %s" % mode) or ("fail %s" % mode) in n
                                for n in notes if "->" not in n and n != "fail %s on" % mode
                                and n != "fail %s off" % mode), mode)

    def test_delay(self):
        self.sb.ok("fail delay on cmd=CD02 arg=400")
        t0 = time.time()
        self.port.send(VERSION)
        self.assertIsNone(self.port.answer(VERSION, 0.25))
        self.assertIsNotNone(self.port.answer(VERSION, 1.0))
        self.assertGreater(time.time() - t0, 0.38)

    def test_retry_only_and_count(self):
        self.sb.ok("fail retryonly on count=1")
        frames, _ = self.ask()
        self.assertEqual(frames, [])
        frames, _ = self.ask()          # the same frame again: answered
        self.assertEqual(len(frames), 1)
        frames, _ = self.ask()          # count used up: answered at once
        self.assertEqual(len(frames), 1)
        self.assertEqual(self.sb.ok("fail list"), "ok none")

    def test_power_off_and_hang_up(self):
        self.sb.ok("fail poweroff on")
        frames, raw = self.ask()
        self.assertEqual(raw, b"")
        self.sb.ok("fail poweroff off")
        self.sb.wait_powered(True)
        self.assertEqual(len(self.ask()[0]), 1)
        self.sb.ok("fail hangup on")
        self.assertFalse(os.path.lexists(self.sb.path("dev/ttyS5")))
        self.sb.ok("fail hangup off")
        self.assertTrue(os.path.islink(self.sb.path("dev/ttyS5")))
        SHARED["port"].close()
        SHARED["port"] = Port(self.sb.path("dev/ttyS5"))
        self.assertEqual(len(self.ask()[0]), 1)


    def test_split_at_run_time_and_cut_off_at_power_off(self):
        # split: the same bytes, in pieces of at most 3 (the log shows each frame whole)
        _, good_raw = self.ask()
        self.assertTrue(self.sb.ok("split ttyS5 3").startswith("ok"))
        frames, raw = self.ask()
        self.assertEqual(raw, good_raw)
        self.sb.ok("split ttyS5 0")
        # cutoff: at the power-off, the first bytes of a frame and nothing more
        self.sb.ok("fail cutoff on arg=9 count=1")
        self.port.drain(0.0)
        self.sb.power(False)
        self.sb.wait_powered(False)
        self.port.pump(0.3)
        self.assertEqual(len(self.port.raw), 9)
        self.assertEqual(bytes(self.port.raw[:2]), H)
        self.assertEqual(self.port.frames, [])
        self.sb.power(True)
        self.sb.wait_powered(True)
        self.assertEqual(self.sb.ok("fail list"), "ok none")


class PowerTest(PeerBase):
    def test_gpio_line_switches_the_board(self):
        self.sb.power(False)
        self.sb.wait_powered(False)
        self.port.send(VERSION)
        self.assertIsNone(self.port.answer(VERSION, 0.4))
        self.port.write(b"\x00" * 4000)    # the start-up zero bytes: discarded, no error
        self.port.pump(0.2)
        self.sb.power(True)
        self.sb.wait_powered(True)
        self.port.send(VERSION)
        self.assertIsNotNone(self.port.answer(VERSION))
        self.assertEqual(self.errors(), [])
        notes = [e["note"] for e in self.new_log()]
        self.assertIn("power off: board state lost", notes)
        self.assertIn("board off: received bytes discarded", notes)

    def test_card_pulled_while_off_and_login_request_after_power_on(self):
        self.sb.ok("card insert CODE-1")
        self.assertEqual(self.port.report(0xCD0A).data, b"\x01")
        self.port.send(0xCD0A, b"", status=0)
        self.sb.ok("bootlogin on")
        self.assertIn("bootlogin=1", self.sb.ok("status"))
        self.sb.ok("power off")
        self.sb.wait_powered(False)
        self.port.drain(0.0)
        self.sb.ok("card pull")
        self.assertIsNone(self.port.report(0xCD0A, 0.3))
        self.sb.ok("power auto")
        # The board asks for a login once it has booted, and reports nothing about the card.
        fr = self.port.report(0xCD01, 1.5)
        self.assertIsNotNone(fr)
        self.assertEqual(fr.data, b"\x01")
        self.assertIsNone(self.port.report(0xCD0A, 0.3))
        self.port.send(0xCD0B)
        self.assertEqual(self.port.answer(0xCD0B).data, b"\x00")
        notes = [e["note"] for e in self.new_log()]
        self.assertIn("board off: card report 0 not sent", notes)
        self.assertEqual(notes.count("login request after power-on"), 1)
        self.assertEqual(self.errors(), [])
        # Without it the board stays quiet after power-on (the default).
        self.sb.ok("bootlogin off")
        self.sb.power(False)
        self.sb.wait_powered(False)
        self.port.drain(0.0)
        self.sb.power(True)
        self.sb.wait_powered(True)
        self.assertIsNone(self.port.report(0xCD01, 0.4))

    def test_parameters_survive_power_only_when_saved(self):
        # identifier 25 is the NTC offset at block offset 40, 26 the first pump T at 44
        pairs = struct.pack(">BBBi", 1, 1, 25, 15)     # save, 1 pair, id 25 = 15
        self.port.send(0xCD21, pairs)
        self.assertIsNotNone(self.port.answer(0xCD21))
        self.port.send(0xCD21, struct.pack(">BBBi", 0, 1, 26, 77))
        self.assertIsNotNone(self.port.answer(0xCD21))

        def block():
            self.port.drain(0.02)
            self.port.send(0xCD20)
            fr = self.port.answer(0xCD20)
            self.assertEqual(struct.unpack(">H", fr.data[:2])[0], 140)
            b = fr.data[2:]
            return struct.unpack_from("<i", b, 40)[0], b[44]
        self.assertEqual(block(), (15, 77))
        self.sb.power(False)
        self.sb.wait_powered(False)
        self.sb.power(True)
        self.sb.wait_powered(True)
        self.assertEqual(block(), (15, 20))
        self.port.send(0xCD50)
        th = self.port.answer(0xCD50).data
        self.assertEqual(len(th), 74)
        self.assertEqual(struct.unpack_from("<2h", th, 2), (-20, 20))


    def test_pump_and_led_fields_set_over_the_socket(self):
        self.assertTrue(self.sb.say("params pump 1234 2500 65535 0").startswith("ok"))
        self.assertTrue(self.sb.say("params led " + " ".join(str(v) for v in range(1, 12))).startswith("ok"))
        for bad in ("params pump 1 2 3 4 5", "params led 70000", "params pump", "params volume 1"):
            self.assertTrue(self.sb.say(bad).startswith("err"), bad)
        self.port.drain(0.02)
        self.port.send(0xCD20)
        b = self.port.answer(0xCD20).data[2:]
        self.assertEqual(struct.unpack_from("<4H", b, 32), (1234, 2500, 65535, 0))
        self.assertEqual(struct.unpack_from("<11H", b, 70), tuple(range(1, 12)))
        self.assertEqual(struct.unpack_from("<i", b, 40)[0], 0)  # the fields around are kept
        self.sb.ok("reset")


class CardAndHeaterTest(PeerBase):
    def test_card_insert_reports_and_shows_the_code(self):
        code = "MV410 PT 2401A 20261231 #7"
        self.assertTrue(self.sb.ok("card insert " + code).startswith("ok"))
        rep = self.port.report(0xCD0A)
        self.assertIsNotNone(rep)
        self.assertEqual(rep.data, b"\x01")
        img = self.sb.path("dev/video0")
        self.assertTrue(os.path.isfile(img) and not os.path.islink(img))
        out = subprocess.run(["dmtxread", "-n", img], capture_output=True, text=True, timeout=30)
        self.assertEqual(out.stdout.strip(), code)
        # the reply to the report is judged
        self.port.send(0xCD0A, b"", status=0)
        self.port.send(0xCD0B)
        self.assertEqual(self.port.answer(0xCD0B).data, b"\x01")
        self.sb.ok("card pull")
        self.port.drain(0.0)
        self.assertEqual(self.port.report(0xCD0A).data, b"\x00")
        self.port.send(0xCD0A, b"", status=1)   # a wrong verdict on an intact report
        self.port.pump(0.2)
        self.assertFalse(os.path.exists(img))
        errs = self.errors()
        self.assertEqual(len(errs), 1, errs)
        self.assertIn("reply status 1 to an intact report", errs[0]["note"])

    def test_commanded_heater_report(self):
        self.port.drain(0.02)
        self.assertTrue(self.sb.say("heater report 2 37.48").startswith("ok"))
        rep = self.port.report(0xCD0E)
        self.assertIsNotNone(rep)
        self.assertEqual(bytes(rep.data), bytes([2, 0x0E, 0xA4]))
        self.assertTrue(self.sb.say("heater report 1").startswith("err"))

    def test_heater_reports_until_told_to_stop(self):
        self.sb.ok("heater temp 35")
        self.sb.ok("heater rate 5")
        self.sb.ok("heater period 0.2")
        self.port.send(0xCD0D, b"\x01\x0e\xa6")
        first = self.port.report(0xCD0E, 1.0)
        self.assertEqual(first.data[0], 1)
        done = self.port.wait(lambda f: f.cmd == 0xCD0E and f.data[0] == 2, 3.0)
        self.assertIsNotNone(done)
        self.assertEqual((done.data[1] << 8) | done.data[2], 3750)
        self.port.send(0xCD0D, b"\x02\x0e\xa6")
        self.port.pump(0.3)
        self.port.drain(0.0)
        self.assertIsNone(self.port.report(0xCD0E, 0.6))
        self.sb.ok("heater stuck 30")
        self.sb.ok("heater temp 25")
        self.port.send(0xCD0D, b"\x01\x0e\xa6")
        self.port.pump(1.0)
        temps = [(f.data[1] << 8 | f.data[2]) for f in self.port.frames if f.cmd == 0xCD0E]
        self.assertTrue(temps and max(temps) <= 3000, temps)
        self.port.send(0xCD0D, b"\x00\x0e\xa6")
        self.sb.ok("heater stuck off")


class RecordStreamTest(PeerBase):
    def test_test_run_streams_records_at_fifty_a_second(self):
        self.sb.ok("clot all 12.0")
        self.port.send(0xCD11, b"\xff")
        t0 = time.time()
        self.port.pump(1.2)
        self.port.send(0xCD14, b"\x02")
        self.port.pump(0.3)
        self.port.send(0xCD14, b"\xff")
        self.port.pump(0.2)
        elapsed = time.time() - t0
        recs = [proto.decode_record(f.data) for f in self.port.frames if f.cmd == 0xCD16]
        self.assertTrue(all(f.crc_ok for f in self.port.frames))
        self.assertEqual([r["index"] for r in recs], list(range(10000, 10000 + len(recs))))
        self.assertAlmostEqual(len(recs) / elapsed, 50, delta=6)
        self.assertEqual({r["status"] for r in recs[:50]}, {2})
        self.port.drain(0.2)
        self.assertFalse(any(f.cmd == 0xCD16 for f in self.port.frames))

    def test_card_check_and_single_record(self):
        self.port.send(0xCD0C)
        self.port.pump(0.7)
        self.port.send(0xCD17)
        self.port.pump(0.1)
        recs = [proto.decode_record(f.data) for f in self.port.frames if f.cmd == 0xCD16]
        self.assertGreater(len(recs), 20)
        self.assertEqual({r["status"] for r in recs}, {1})
        self.assertEqual(len({r["pwm"][0] for r in recs[-5:]}), 1)
        self.port.drain(0.1)
        self.port.send(0xCD60)
        fr = self.port.answer(0xCD60)
        self.assertEqual(len(fr.data), 69)


class SelfCheckTest(PeerBase):
    def records(self):
        return [proto.decode_record(f.data) for f in self.port.frames if f.cmd == 0xCD16]

    def test_busy_board_and_a_fault_for_one_run(self):
        self.sb.ok("selfcheck length 8")
        self.assertEqual(self.sb.ok("selfcheck led count=1"), "ok selfcheck led for 1 run(s)")
        self.port.send(0xCD03, b"\x01")
        self.assertEqual(self.port.answer(0xCD03).status, 0)
        self.port.pump(1.0)
        # A second self-check while the first runs is refused as busy and changes nothing.
        self.port.send(0xCD03, b"\x01")
        self.port.pump(7.6)
        answers = [f for f in self.port.frames if f.cmd == 0xCD03]
        self.assertEqual([f.status for f in answers], [0, 2])
        self.assertEqual(self.sb.ok("stream"), "ok none")
        self.assertEqual(self.sb.ok("count CD03/busy"), "ok 1")
        self.assertEqual(self.sb.ok("count CD03"), "ok 2")
        first = self.records()
        self.assertEqual([r["index"] for r in first], list(range(400)))
        self.assertEqual({r["led"][0] for r in first}, {1500})
        # two plateaus of 183 records and a tail, as the 24 s run splits its 1200
        pwms = [r["pwm"][0] for r in first]
        self.assertEqual((pwms.count(1500), pwms.count(1200), pwms.count(1000)), (183, 183, 34))
        busy = [e for e in self.new_log() if e.get("cmd") == "CD03" and "busy" in e.get("note", "")]
        self.assertEqual(len(busy), 1, busy)
        self.assertIn("self-check 1 still runs", busy[0]["note"])
        # The fault was for one run: the next one starts afresh with its LEDs in range.
        self.port.drain(0.0)
        self.port.send(0xCD03, b"\x01")
        self.port.pump(0.5)
        self.port.send(0xCD17)
        self.port.pump(0.1)
        second = self.records()
        self.assertEqual(second[0]["index"], 0)
        self.assertEqual({r["led"][0] for r in second}, {3000})
        self.assertEqual(self.errors(), [])

    def test_busy_for_good_and_no_records(self):
        cases = [
            # (mode, statuses of two self-checks, records, busy count)
            ("busy", [2, 2], 0, 2),
            ("busy count=1", [2, 0], 225, 1),
            ("norecords", [0, 0], 0, 0),
            ("norecords count=1", [0, 0], 225, 0),
        ]
        for mode, statuses, records, busy in cases:
            with self.subTest(mode):
                self.sb.ok("reset")
                self.port.drain(0.1)
                self.assertTrue(self.sb.ok("selfcheck " + mode))
                for _ in range(2):
                    self.port.send(0xCD03, b"\x00")
                    self.port.pump(0.3)
                self.port.pump(4.6)
                self.assertEqual([f.status for f in self.port.frames if f.cmd == 0xCD03], statuses)
                self.assertEqual(len(self.records()), records)
                self.assertEqual(self.sb.ok("count CD03/busy"), "ok %d" % busy)
                self.assertEqual(self.sb.ok("stream"), "ok none")
        notes = [e.get("note", "") for e in self.new_log() if e.get("cmd") == "CD03"]
        self.assertTrue(any("refused (selfcheck busy)" in n for n in notes), notes)
        self.assertTrue(any("no records (selfcheck norecords)" in n for n in notes), notes)
        self.assertEqual(self.errors(), [])

    def test_run_without_end_and_stream_end(self):
        # A board whose run goes on: its records run past any self-check until the stream ends.
        self.assertTrue(self.sb.ok("selfcheck length 3600"))
        self.port.send(0xCD03, b"\x01")
        self.assertEqual(self.port.answer(0xCD03).status, 0)
        self.port.pump(1.0)
        self.assertTrue(self.sb.ok("stream").startswith("ok self-check-1 next="))
        self.assertTrue(self.sb.ok("stream end").startswith("ok self-check-1 ended next="))
        self.assertEqual(self.sb.ok("stream"), "ok none")
        self.port.drain(0.2)
        self.port.pump(0.5)
        self.assertEqual(self.records(), [])
        ended = [e["note"] for e in self.new_log() if "(stream end" in e.get("note", "")]
        self.assertEqual(len(ended), 1, ended)
        self.assertTrue(ended[0].startswith("self-check 1: records ended"), ended)
        self.assertEqual(self.sb.ok("stream end"), "ok none")
        self.assertTrue(self.sb.say("stream stop").startswith("err"))
        # The board is free again: a new self-check is taken.
        self.port.send(0xCD03, b"\x00")
        self.assertEqual(self.port.answer(0xCD03).status, 0)
        self.port.pump(0.2)
        self.port.send(0xCD17)
        self.port.pump(0.1)
        self.assertEqual(self.errors(), [])

    def test_own_stream_at_login(self):
        # A board that starts streaming by itself once it is logged in, and never stops.
        self.assertEqual(self.sb.ok("stream atlogin on"), "ok atlogin=on")
        self.port.send(0xCD01, bytes([26, 1, 2, 3, 4, 5]))
        self.assertEqual(self.port.answer(0xCD01).status, 0)
        self.port.pump(6.0)
        recs = self.records()
        self.assertGreater(len(recs), 250)  # past the 225 records of a power-on self-check
        self.assertEqual([r["index"] for r in recs], list(range(len(recs))))
        self.assertTrue(self.sb.ok("stream").startswith("ok own-stream next="))
        self.assertEqual(self.sb.ok("count CD03"), "ok 0")
        self.assertTrue(self.sb.ok("stream end").startswith("ok own-stream ended next="))
        self.assertTrue(self.sb.say("stream atlogin maybe").startswith("err"))
        # Off again: a login starts nothing; `stream start` starts one now.
        self.assertEqual(self.sb.ok("stream atlogin off"), "ok atlogin=off")
        self.port.send(0xCD01, bytes([26, 1, 2, 3, 4, 5]))
        self.assertEqual(self.port.answer(0xCD01).status, 0)
        self.port.pump(0.3)
        self.assertEqual(self.sb.ok("stream"), "ok none")
        self.assertEqual(self.sb.ok("stream start"), "ok own-stream")
        self.assertTrue(self.sb.say("stream start").startswith("err"))
        self.port.drain(0.3)
        self.port.pump(0.3)
        self.assertGreater(len(self.records()), 5)
        self.sb.ok("stream end")
        self.assertEqual(self.errors(), [])

    def test_length_is_checked(self):
        self.assertTrue(self.sb.say("selfcheck length 5").startswith("err"))
        self.assertTrue(self.sb.say("selfcheck led count=0").startswith("err"))
        self.assertEqual(self.sb.ok("selfcheck length 24"), "ok selfcheck length 24 s (1200 records)")


class FirmwareTest(PeerBase):
    def upgrade(self, image):
        data = image + struct.pack(">I", proto.crc(image))
        n = (len(data) + 1023) // 1024
        self.port.send(0xCD30, b"\x00")
        self.assertIsNotNone(self.port.answer(0xCD30))
        self.assertIsNotNone(self.port.report(0xCD31))
        self.port.send(0xCD31, b"", status=0)
        for i in range(n):
            self.port.drain(0.0)
            self.port.send(0xCD32, struct.pack(">HH", n, i) + data[i * 1024:(i + 1) * 1024])
            ans = self.port.answer(0xCD32)
            self.assertEqual(ans.data, struct.pack(">H", i))
        return self.port.report(0xCD33)

    def test_image_crc_is_checked(self):
        image = bytes((i * 7 + 3) & 0xFF for i in range(51203))
        self.sb.ok("text fwnext V2.0.0")
        rep = self.upgrade(image)
        self.assertEqual(rep.data, b"\x00")
        self.assertTrue(self.sb.ok("firmware").startswith("ok ok 51203 bytes"))
        self.assertEqual(self.errors(), [])
        self.port.send(0xCD33, b"", status=0)
        self.port.drain(0.1)
        self.port.send(VERSION)
        self.assertIn(b"V2.0.0", self.port.answer(VERSION).data)

    def test_corrupt_image_is_rejected(self):
        good = bytes(51200)
        data = good + struct.pack(">I", proto.crc(good) ^ 1)
        n = (len(data) + 1023) // 1024
        self.port.send(0xCD30, b"\x00")
        self.port.report(0xCD31)
        for i in range(n):
            self.port.drain(0.0)
            self.port.send(0xCD32, struct.pack(">HH", n, i) + data[i * 1024:(i + 1) * 1024])
            self.port.answer(0xCD32)
        self.assertEqual(self.port.report(0xCD33).data, b"\x01")
        self.assertIn("firmware image", self.errors()[-1]["note"])

    def test_firmware_faults(self):
        self.sb.ok("fail fwnoready on count=1")
        self.port.send(0xCD30, b"\x00")
        self.assertIsNone(self.port.report(0xCD31, 0.6))
        self.sb.ok("fail fwstall on arg=0")
        self.port.send(0xCD30, b"\x00")
        self.assertIsNotNone(self.port.report(0xCD31))
        self.port.send(0xCD32, struct.pack(">HH", 51, 0) + bytes(1024))
        self.assertIsNone(self.port.answer(0xCD32, 0.4))


class LampTest(PeerBase):
    def test_lamp_commands_and_reports(self):
        L = proto.HEAD_LAMP
        self.lamp.send(0xCD02, head=L)
        fr = self.lamp.answer(0xCD02, 3.0)
        self.assertTrue(fr.crc_ok)
        self.assertIn(b"L1.0.0", fr.data)
        self.lamp.write(bytes.fromhex("7B030008CD03FF0345843009"))  # ready, code 3
        self.assertIsNotNone(self.lamp.answer(0xCD03, 3.0))
        self.assertTrue(self.sb.ok("lamp").startswith("ok code=3"))
        self.sb.ok("lamp send CD10")
        self.assertIsNotNone(self.lamp.report(0xCD10, 3.0))
        self.lamp.write(bytes.fromhex("7B030007CD1000A24D8925"))   # intact: status 0
        self.lamp.pump(0.3)
        self.assertEqual(self.errors(), [])
        self.assertEqual(self.sb.ok("count ttyS3 CD10/reply"), "ok 1")
        self.assertEqual(self.sb.ok("count ttyS3 CD03"), "ok 1")
        # the lamp line is paced at 9600 baud: an 11-byte frame takes over 11 ms
        self.lamp.drain(0.0)
        self.sb.ok("fail garbage on port=ttyS3 cmd=CD02 arg=200")
        t0 = time.time()
        self.lamp.send(0xCD02, head=L)
        self.assertIsNotNone(self.lamp.answer(0xCD02, 3.0))
        self.assertGreater(time.time() - t0, 0.2)


class ControlTest(PeerBase):
    def test_client_replies_and_exit_codes(self):
        rc, out = self.sb.ctl("ping", "bogus", "clot 2 29.52 calm", "clot 5 10", "fault leak", "fault none")
        self.assertEqual(rc, 1)
        self.assertEqual(out[0], "ok pong")
        self.assertTrue(out[1].startswith("err unknown command"))
        self.assertEqual(out[2], "ok ch2=calm:29.52")
        self.assertTrue(out[3].startswith("err"))
        self.assertIn("E020", out[4])
        self.assertEqual(self.sb.ctl("ping")[0], 0)

    def test_login_request_and_board_text(self):
        self.sb.ok("login")
        fr = self.port.report(0xCD01)
        self.assertEqual(fr.data, b"\x01")
        self.sb.ok("boardlog Hello")
        fr = self.port.report(0xCD40)
        self.assertEqual(fr.data, b"\x05Hello")


class StartStopTest(unittest.TestCase):
    def test_scenario_split_writes_and_clean_up(self):
        sb = Sandbox()
        try:
            scen = os.path.join(sb.tmp, "scen.txt")
            with open(scen, "w") as f:
                f.write("# unattended\npower on\nwaitfor CD02\ncard insert CODE-1\n")
            sb.stop()
            sb.proc = subprocess.Popen(["python3", os.path.join(os.path.dirname(__file__), "..", "mv410-boardsim"),
                                        "--sysroot", sb.root, "--scenario", scen, "--split", "3"],
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            self.assertIn("ready", sb.proc.stdout.readline())
            self.assertTrue(os.path.exists(sb.path("var/run/boardsim.ready")))
            p = Port(sb.path("dev/ttyS5"))
            time.sleep(0.4)
            p.send(VERSION)
            rep = p.report(0xCD0A, 3.0)
            self.assertIsNotNone(rep)
            self.assertTrue(all(f.crc_ok for f in p.frames))
            p.close()
            sb.proc.send_signal(sigmod.SIGTERM)
            self.assertEqual(sb.proc.wait(5), 0)
            for rel in ("dev/ttyS5", "dev/ttyS3", "var/run/boardsim.sock", "var/run/boardsim.ready"):
                self.assertFalse(os.path.lexists(sb.path(rel)), rel)
        finally:
            sb.stop()
            sb.remove()


if __name__ == "__main__":
    unittest.main()
