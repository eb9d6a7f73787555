"""mv410-boardsim --selftest: the simulator checks its own arithmetic."""
from . import clot, proto, signal

# whole frames from the boards' wire description, CRC included
FRAMES = [
    "7B 02 00 07 CD 0C FF D1 74 64 C8",
    "7B 02 00 07 CD 02 FF BE EA 98 3C",
    "7B 02 00 07 CD 0A 00 83 8E C2 13",
    "7B 02 00 07 CD 0A 01 82 56 6E 94",
    "7B 02 00 0E CD 21 FF 01 01 19 00 00 00 0F 3F 41 90 76",
    "7B 02 00 07 CD 20 FF 3E BB 30 15",
    "7B 02 00 07 CD 50 FF 4F 0F F1 6C",
    "7B 03 00 07 CD 02 FF A5 C2 95 44",
    "7B 03 00 08 CD 03 FF 03 45 84 30 09",
    "7B 03 00 08 CD 03 FF 02 99 E9 AA BE",
    "7B 03 00 08 CD 03 FF 01 F9 9E 18 D0",
    "7B 03 00 08 CD 03 FF 04 59 06 CE 62",
    "7B 03 00 07 CD 10 00 A2 4D 89 25",
    "7B 03 00 07 CD 10 01 A3 95 25 A2",
    "7B 03 00 07 CD 03 FF 77 DB 54 98",
]


def check_crc():
    fails = []
    for text in FRAMES:
        raw = bytes.fromhex(text.replace(" ", ""))
        body, want = raw[:-4], int.from_bytes(raw[-4:], "big")
        for name, fn in (("table", proto.crc), ("bitwise", proto.crc_slow)):
            if fn(body) != want:
                fails.append("%s CRC of %s: %08X" % (name, text, fn(body)))
        head = body[:2]
        rebuilt = proto.build(head, int.from_bytes(body[4:6], "big"), body[6], body[7:])
        if rebuilt != raw:
            fails.append("build gives %s for %s" % (proto.hexs(rebuilt), text))
    if proto.crc(b"abc") != 0xE1208697:
        fails.append("image CRC of abc: %08X" % proto.crc(b"abc"))
    if proto.crc32_words([]) != 0xFFFFFFFF:
        fails.append("CRC of no words")
    return fails


def check_records():
    fails = []
    rec = bytearray(69)
    rec[1:3] = b"\x27\x10"
    rec[3:5] = b"\x20\x00"                 # channel 1: 0 Pa
    rec[5:7] = b"\x00\x00"                 # channel 2: lowest reading
    rec[7:9] = (16383).to_bytes(2, "big")  # channel 3: highest 14-bit reading
    rec[50:52] = b"\x0E\xA6"
    rec[63:67] = b"\x00\x01\x86\xA0"
    rec[67:69] = b"\x0A\x28"
    rec[13:15] = (1700).to_bytes(2, "big")
    rec[52], rec[53] = 100, 0
    rec[15:17] = (1000).to_bytes(2, "big")
    rec[54], rec[55] = 0, 5
    d = proto.decode_record(bytes(rec) + b"\x99")
    expect = [("index", d["index"], 10000, 0), ("0 Pa", d["pressure"][0], 0.0, 1e-12),
              ("lowest", d["pressure"][1], -8618.45, 0.005), ("highest", d["pressure"][2], 8617.40, 0.005),
              ("heater", d["heat"], 37.5, 1e-9), ("air", d["air"], 100000, 0), ("ds18b20", d["ds18"], 26.0, 1e-9),
              ("pump 1700/100/0", d["volts"][0], 0.0, 1e-9), ("pump 1000/0/5", d["volts"][1], 5.0, 1e-9),
              ("pump 0/0/0", d["volts"][2], 142.857142857, 1e-6)]
    for name, got, want, tol in expect:
        if abs(got - want) > tol:
            fails.append("record %s: %r, expected %r" % (name, got, want))
    # the encoder's readings come back within one count
    for pa in (-2900.0, -600.0, -15.0, 0.0, 15.0, 600.0, 1800.0, 3100.0):
        back = proto.ad_to_pa(proto.pa_to_ad(pa))
        if abs(back - pa) > 0.53:
            fails.append("pressure %g Pa comes back as %g" % (pa, back))
        if pa < 0 and back >= 0 or pa == 0 and back < 0:
            fails.append("pressure %g Pa changes sign" % pa)
    for pwm in (0, 900, 1000, 1500, 1700, 2700):
        for v in (0.0, 5.0, 13.5):
            a, b = proto.pump_bytes(pwm, v)
            if abs(proto.pump_volts(pwm, a, b) - v) > 0.5:
                fails.append("pump voltage %g at pwm %d" % (v, pwm))
    return fails


def channel_values(plan, n):
    run = signal.TestRun([plan] * 4)
    return [proto.decode_record(run.record(i))["pressure"][0] for i in range(n)]


def check_clot():
    fails = []
    cases = [("block", 12.0), ("block", 29.52), ("block", 60.0), ("calm", 12.0), ("calm", 29.52),
             ("block", 5.52)]
    for mode, t in cases:
        plan = signal.ChannelPlan(mode, t)
        vals = channel_values(plan, signal.S0 + int(t * 50) + 3000)
        for th in (0.4, 0.25):
            c = clot.run_channel(vals, th_value=th)
            if c.err or abs(c.time - t) > 1e-9:
                fails.append("%s %.2f s (jump threshold %g): got %r, error %d" % (mode, t, th, c.time, c.err))
    for mode, want in (("none", -1.0),):
        c = clot.run_channel(channel_values(signal.ChannelPlan(mode), 350 * 50))
        if c.time != want:
            fails.append("%s: got %r, expected %r" % (mode, c.time, want))
    return fails


def check_faults():
    fails = []
    for f in signal.RUN_FAULTS:
        run = signal.TestRun([signal.ChannelPlan("block", 30.0)] * 4, fault=f)
        code, at = clot.check_records([run.record(i) for i in range(600)])
        if code != signal.FAULT_CODES[f]:
            fails.append("fault %s: checks give %r" % (f, code))
    return fails


def main():
    total = 0
    for name, fn in (("frame CRC", check_crc), ("record conversions", check_records),
                     ("clotting times", check_clot), ("record faults", check_faults)):
        fails = fn()
        total += len(fails)
        print("%-20s %s" % (name, "ok" if not fails else "FAILED"))
        for f in fails:
            print("    " + f)
    return 1 if total else 0
