"""The simulator's own arithmetic: CRC, the receive cutter, records, the
signal model against the clotting-time re-computation, the record faults."""
import os
import random
import struct
import tempfile
import unittest

import support  # noqa: F401  (puts the simulator on the path)
from boardsim import clot, proto, selftest, signal


class CrcTest(unittest.TestCase):
    def test_documented_frames(self):
        self.assertEqual(selftest.check_crc(), [])

    def test_table_and_bitwise_agree_on_any_length(self):
        rnd = random.Random(7)
        for n in list(range(0, 13)) + [1031, 1035]:
            data = bytes(rnd.randrange(256) for _ in range(n))
            self.assertEqual(proto.crc(data), proto.crc_slow(data), n)

    def test_padding_only_affects_the_sum(self):
        # zero padding to a word: 3 bytes and the same 3 bytes plus one zero agree
        self.assertEqual(proto.crc(b"abc"), proto.crc(b"abc\0"))
        self.assertNotEqual(proto.crc(b"abc"), proto.crc(b"acb"))


class CutterTest(unittest.TestCase):
    GOOD = proto.build(proto.HEAD_CTL, 0xCD02, 0xFF)

    def cut(self, pieces, idle=True):
        c = proto.Cutter(proto.HEAD_CTL)
        ev = []
        for p in pieces:
            ev += c.feed(p)
        if idle:
            ev += c.flush_idle()
        return [(e[0], e[1].raw if e[0] == "frame" else e[1].split(":")[0]) for e in ev]

    def test_streams(self):
        g = self.GOOD
        cases = [
            ("whole", [g], [("frame", g)]),
            ("byte by byte", [g[i:i + 1] for i in range(len(g))], [("frame", g)]),
            ("two in one read", [g + g], [("frame", g), ("frame", g)]),
            ("garbage first", [b"\x00\x11" + g], [("error", "garbage"), ("frame", g)]),
            ("trailing garbage", [g + b"\x55\x66"], [("frame", g), ("error", "garbage")]),
            ("head byte split from its frame", [b"\x7b", g[1:]], [("frame", g)]),
            ("length 5", [b"\x7b\x02\x00\x05\xcd\x02\xff\x00\x00\x00\x00"],
             [("error", "bad length field 5")]),
            ("bad length, then a frame", [b"\x7b\x02\x09\x99\x01" + g], [("error", "bad length field 2457"), ("frame", g)]),
            ("cut short", [g[:7]], [("error", "short frame")]),
        ]
        for name, pieces, want in cases:
            with self.subTest(name):
                self.assertEqual(self.cut(pieces), want)

    def test_frame_fields(self):
        fr = proto.Frame(proto.build(proto.HEAD_CTL, 0xCD0D, 0xFF, b"\x01\x0e\xa6"))
        self.assertEqual((fr.length, fr.cmd, fr.status, fr.data, fr.crc_ok), (10, 0xCD0D, 0xFF, b"\x01\x0e\xa6", True))
        bad = bytearray(fr.raw)
        bad[-2] ^= 1
        self.assertFalse(proto.Frame(bad).crc_ok)


class RecordTest(unittest.TestCase):
    def test_documented_conversions(self):
        self.assertEqual(selftest.check_records(), [])

    def test_round_trip(self):
        rec = proto.encode_record(3, 10123, [-612.0, 0.0, 15.0, 1800.0, -200.0], [1500, 1200, 999, 0, 2700],
                                  list(range(800, 800 + 11 * 300, 300)), [1, 0, 1, 0, 2], 37.46,
                                  [5.0, 0.0, 13.5, 4.2, 11.9], 27, 100800, 26.31)
        d = proto.decode_record(rec)
        self.assertEqual((d["status"], d["index"], d["pwm"], d["chstat"], d["env"], d["air"]),
                         (3, 10123, [1500, 1200, 999, 0, 2700], [1, 0, 1, 0, 2], 27, 100800))
        self.assertEqual(d["led"], list(range(800, 800 + 11 * 300, 300)))
        for got, want in zip(d["pressure"], [-612.0, 0.0, 15.0, 1800.0, -200.0]):
            self.assertAlmostEqual(got, want, delta=0.53)
        for got, want in zip(d["volts"], [5.0, 0.0, 13.5, 4.2, 11.9]):
            self.assertAlmostEqual(got, want, delta=0.5)
        self.assertAlmostEqual(d["heat"], 37.46, places=6)
        self.assertAlmostEqual(d["ds18"], 26.31, places=6)


def channel(plan, n, run=None):
    run = run or signal.TestRun([plan] * 4)
    return [proto.decode_record(run.record(i))["pressure"][0] for i in range(n)]


class ClotTimeTest(unittest.TestCase):
    """The analyser's search, re-computed on the simulator's records, gives
    back the clotting time that was set."""

    def test_chosen_times_come_back(self):
        for mode, t in [("block", 12.0), ("block", 29.52), ("block", 60.0), ("calm", 12.0),
                        ("calm", 60.0), ("block", 5.52), ("block", 150.0)]:
            with self.subTest(mode=mode, t=t):
                vals = channel(signal.ChannelPlan(mode, t), signal.S0 + int(t * 50) + 2500)
                for th in (0.4, 0.25):
                    c = clot.run_channel(vals, th_value=th)
                    self.assertEqual((c.err, round(c.time, 9)), (0, t))

    def test_sweep_of_times(self):
        # times falling at every phase of the analyser's passes
        for k in range(16):
            t = round(6.0 + 1.38 * k, 2)
            with self.subTest(t=t):
                vals = channel(signal.ChannelPlan("block", t), signal.S0 + int(t * 50) + 800)
                c = clot.run_channel(vals)
                self.assertEqual((c.err, round(c.time, 9)), (0, t))

    def test_block_ends_within_ten_seconds_of_the_clot(self):
        for t in (12.0, 29.52, 60.0):
            vals = channel(signal.ChannelPlan("block", t), signal.S0 + int(t * 50) + 2500)
            c = clot.run_channel(vals)
            clot_point = signal.S0 + 2 * signal.LEAD_Q - 1 + 50 * t - 100
            self.assertLess((c.end_at - clot_point) / 50.0, 10.0, t)

    def test_no_clot_and_other_modes(self):
        n = 120 * 50
        c = clot.run_channel(channel(signal.ChannelPlan("none"), n))
        self.assertEqual((c.time, c.err), (-1.0, 2))
        # a wave that never ends is timed at its last valley when the run ends
        c = clot.run_channel(channel(signal.ChannelPlan("free"), n))
        self.assertEqual(c.err, 0)
        self.assertGreater(c.time, 100.0)

    def test_times_are_whole_points(self):
        self.assertEqual(signal.ChannelPlan("block", 29.531).effective_seconds(), 29.54)
        self.assertEqual(signal.ChannelPlan("block", 12.0).effective_seconds(), 12.0)
        with self.assertRaises(ValueError):
            signal.ChannelPlan("block", 5.0)

    def test_wave_stays_inside_the_analysers_limits(self):
        # before the clot no point reaches 1500 Pa (that would end the channel
        # early) and peaks/valleys are equal so no amplitude rise is seen
        plan = signal.ChannelPlan("block", 40.0, amplitude=1400.0)
        vals = channel(plan, plan.last_valley() + 1)
        self.assertLess(max(abs(v) for v in vals), 1500.0)
        c = clot.run_channel(channel(plan, plan.last_valley() + 3000))
        self.assertEqual(round(c.time, 9), 40.0)

    def test_stopped_channel_falls_to_rest(self):
        run = signal.TestRun([signal.ChannelPlan("free")] * 4)
        run.stop_channel(2, 900)
        d = [proto.decode_record(run.record(i)) for i in (899, 900, 1510)]
        self.assertNotEqual(d[0]["pressure"][1], d[1]["pressure"][1])
        self.assertAlmostEqual(d[1]["pressure"][1], 0.0, delta=1e-9)
        self.assertEqual((d[2]["chstat"][1], d[2]["chstat"][0]), (0, 1))
        self.assertNotAlmostEqual(d[2]["pressure"][0], 0.0, delta=1.0)


class RunFaultTest(unittest.TestCase):
    def test_each_fault_gives_its_code(self):
        for f in signal.RUN_FAULTS:
            with self.subTest(f):
                run = signal.TestRun([signal.ChannelPlan("block", 30.0)] * 4, fault=f)
                code, at = clot.check_records([run.record(i) for i in range(600)])
                self.assertEqual(code, signal.FAULT_CODES[f])

    def test_window_fault_starts_when_asked(self):
        run = signal.TestRun([signal.ChannelPlan("block", 30.0)] * 4, fault="pumpvolt", fault_ch=3, fault_at=8.0)
        code, at = clot.check_records([run.record(i) for i in range(600)])
        self.assertEqual((code, at), ("E003.1", 8 * 50 + 4))


class ReplayTest(unittest.TestCase):
    HEADER = ("status,index,ch1,ch2,ch3,ch4,ch5,pwm1,pwm2,pwm3,pwm4,pwm5,led1,led2,led3,led4,led5,led6,"
              "led7,led8,led9,led10,led11,status1,status2,status3,status4,status5,heat_temp,pump1_vol,"
              "pump2_vol,pump3_vol,pump4_vol,pump5_vol,env_temp,air_pressure,ds18b20")

    def test_csv_rows_become_records(self):
        rows = ["5,10000,-612.345,0,15.5,1800,-200,1500,1500,1500,1500,1000," + ",".join(["3000"] * 11) +
                ",1,1,1,1,1,37.5,5,5,5,5,5,25,101325,26",
                "5,10001,1.23457e+03,0,0,0,0,1500,1500,1500,1500,1000," + ",".join(["1500"] * 11) +
                ",0,1,1,1,1,37.49,4.28571,5,5,5,5,25,101325,26.06"]
        text = "\n".join(["pid=1,SampleType=x,AnimalType=Dog,ItemName=PT,cardLot=1,animalName=a,ownerName=b,"
                          "version=1,cardCode=c,Result=", self.HEADER] + rows)
        with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False, encoding="gb2312") as f:
            f.write(text)
        try:
            recs = signal.csv_records(f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(len(recs), 2)
        a, b = (proto.decode_record(r) for r in recs)
        self.assertEqual((a["status"], a["index"], b["index"], b["chstat"][0], b["led"][10]), (5, 10000, 10001, 0, 1500))
        self.assertAlmostEqual(a["pressure"][0], -612.345, delta=0.53)
        self.assertAlmostEqual(b["pressure"][0], 1234.57, delta=0.53)
        self.assertAlmostEqual(b["heat"], 37.49)
        self.assertAlmostEqual(b["volts"][0], 4.28571, delta=0.5)

    def test_missing_column_is_refused(self):
        with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False) as f:
            f.write("status,index,ch1\n5,10000,0\n")
        try:
            with self.assertRaises(ValueError):
                signal.csv_records(f.name)
        finally:
            os.unlink(f.name)



class PumpModelTest(unittest.TestCase):
    def test_period_follows_t_and_v(self):
        for ch in range(4):
            self.assertLess(signal.pump_period(ch, 20, 4), signal.pump_period(ch, 22, 4))
            self.assertGreater(signal.pump_period(ch, 20, 4), signal.pump_period(ch, 20, 5))

    def test_one_step_of_t_reaches_each_target(self):
        targets = (3.3, 3.3, 4.4, 5.4)
        for ch, t in enumerate(targets):
            p = signal.pump_period(ch, 20, 4)
            step = 2 if p < t else -2
            self.assertFalse(0.95 * t <= p <= 1.05 * t, ch)
            self.assertTrue(0.95 * t <= signal.pump_period(ch, 20 + step, 4) <= 1.05 * t, ch)

    def valleys(self, run, n):
        xs = [run.values(i)[1] for i in range(n)]
        out = []
        for ch in range(4):
            col = [x[ch] for x in xs]
            out.append([i for i in range(1, n - 1) if col[i] < col[i - 1] and col[i] <= col[i + 1]])
        return out, xs

    def test_oscillation_and_faults(self):
        settings = {0: (20, 4), 1: (20, 4), 2: (20, 4), 3: (20, 4)}
        run = signal.PumpRun(lambda ch: settings[ch], ["ok", "small", "flat", "ok"])
        v, xs = self.valleys(run, 1000)
        period0 = (v[0][-1] - v[0][0]) / (len(v[0]) - 1) / 50.0
        self.assertAlmostEqual(period0, signal.pump_period(0, 20, 4), delta=0.03)
        self.assertAlmostEqual(max(x[0] for x in xs), 500.0, delta=1.0)
        self.assertAlmostEqual(max(x[1] for x in xs), 250.0, delta=1.0)
        self.assertEqual({x[2] for x in xs}, {0.0})
        self.assertEqual(run.values(5)[0], 5)   # measurement stage from the first record

    def test_new_setting_changes_period_without_a_jump(self):
        settings = {ch: (20, 4) for ch in range(4)}
        run = signal.PumpRun(lambda ch: settings[ch], ["ok"] * 4)
        before = run.values(499)[1][3]
        settings[3] = (30, 4)
        after = run.values(500)[1][3]
        self.assertLess(abs(after - before), 2 * 3.1416 * 500.0 / (signal.pump_period(3, 20, 4) * 50) + 1)


class ProductionModelTest(unittest.TestCase):
    """The LED and NTC readings of single records."""

    def board(self):
        from boardsim import boards
        return boards.Controller(None)

    def test_led_reading_rises_with_its_current(self):
        c = self.board()
        c.led_gain = [2800.0 / (20 + 2 * i) for i in range(10)]
        for i in range(10):
            readings = []
            for cur in (10, 19, 20 + 2 * i, 40, 60):
                c.ram[i] = cur
                readings.append(c.led_readings()[i])
            self.assertEqual(readings, sorted(readings), i)
            self.assertEqual(len(set(readings)), len(readings), i)
            c.ram[i] = 20 + 2 * i
            self.assertEqual(c.led_readings()[i], 2800, i)

    def test_model_off_and_scripts(self):
        c = self.board()
        c.led_model_on = False
        c.ram[0] = 55
        self.assertEqual(c.led_readings()[:10], [3000] * 10)
        c.led_model_on = True
        c.led_script = {4: [None, 100, 200]}
        self.assertEqual(c.led_readings()[4], 3000)
        self.assertEqual(c.led_readings()[4], 100)
        self.assertEqual(c.led_readings()[4], 200)
        self.assertEqual(c.led_readings()[4], 3000)
        # A single record carries them.
        c.led_script = {0: [1234]}
        self.assertEqual(proto.decode_record(c.single_record(1))["led"][0], 1234)

    def test_ntc_reading_follows_the_offset(self):
        c = self.board()
        c.temp, c.ntc_bias = 37.5, 0.5
        self.assertAlmostEqual(c.ntc_reading(), 38.0)
        struct.pack_into("<i", c.ram, 40, 5)
        self.assertAlmostEqual(c.ntc_reading(), 37.5)
        struct.pack_into("<i", c.ram, 40, -8)
        self.assertAlmostEqual(c.ntc_reading(), 38.8)

    def test_noise_pattern_spread(self):
        c = self.board()
        c.temp, c.heat_noise = 37.0, 0.3
        values = [c.noisy_reading() for _ in range(10)]
        self.assertAlmostEqual(max(values) - min(values), 0.6)
        self.assertAlmostEqual(sum(values) / len(values), 37.0)


class SelfCheckRecordsTest(unittest.TestCase):
    def plateaus(self, seconds):
        sc = signal.SelfCheck(1, "none", seconds)
        pwms = [proto.decode_record(sc.record(i, 30.0))["pwm"][0] for i in range(sc.count)]
        return sc.count, pwms.count(1500), pwms.count(1200), pwms.count(1000)

    def test_run_length_keeps_the_plateaus_judgeable(self):
        self.assertEqual(self.plateaus(24), (1200, 550, 550, 100))
        count, a, b, _ = self.plateaus(signal.SelfCheck.MIN_CARD_SECONDS)
        self.assertEqual(count, 400)
        # the analyser averages records 150-159 of each plateau and wants more than 170
        self.assertGreater(min(a, b), 170)
        self.assertEqual(signal.SelfCheck(0, "none", 8).count, 225)   # the power-on run keeps its length


class RecordStreamLengthTest(unittest.TestCase):
    """A board samples for as long as the program asks: the card check (which the
    high-temperature aging run uses) and the test run (the normal-temperature one)
    stream until they are told to stop, however long that takes. Driven on a clock of
    its own, so hours of records take no hours."""

    class Line:
        is_open = True

        def __init__(self):
            self.frames = []

        def write(self, raw):
            self.frames.append(proto.Frame(raw))

    class Log:
        def write(self, *args):
            pass

    def board(self):
        from boardsim import boards
        sim = type("Sim", (), {})()
        sim.log = self.Log()
        c = boards.Controller(sim)
        c.on, c.boot_until = True, 0.0
        c.line = self.Line()
        return c

    def stream(self, c, start, stop, seconds):
        c.judge(proto.Frame(proto.build(proto.HEAD_CTL, start[0], 0xFF, start[1])))
        t0 = c.stream["t0"]
        for k in range(1, int(seconds * 5) + 1):
            c.tick(t0 + k * 0.2, 0.2)
        records = [proto.decode_record(f.data) for f in c.line.frames if f.cmd == 0xCD16]
        running = c.stream is not None
        c.judge(proto.Frame(proto.build(proto.HEAD_CTL, stop[0], 0xFF, stop[1])))
        c.tick(t0 + seconds + 1.0, 1.0)
        after = sum(1 for f in c.line.frames if f.cmd == 0xCD16) - len(records)
        self.assertEqual(c.errors, 0, c.last_error)
        return records, running, after

    def test_streams_last_until_stopped(self):
        cases = [
            # (name, start command and data, stop command and data, seconds, stage of the last record)
            ("card check past 30 s", (0xCD0C, b""), (0xCD17, b""), 40, 1),
            ("test run past 400 s", (0xCD11, b"\xff"), (0xCD14, b"\xff"), 410, 5),
        ]
        for name, start, stop, seconds, stage in cases:
            with self.subTest(name):
                records, running, after = self.stream(self.board(), start, stop, seconds)
                self.assertTrue(running)
                self.assertEqual(len(records), seconds * 50)
                self.assertEqual(records[-1]["status"], stage)
                # The sample index runs on, record by record.
                first = records[0]["index"]
                self.assertEqual([r["index"] for r in records],
                                 [(first + k) & 0xFFFF for k in range(len(records))])
                self.assertEqual(after, 0)


if __name__ == "__main__":
    unittest.main()
