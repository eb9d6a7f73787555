"""The controller board and the status-lamp board."""
import os
import struct
import time

from . import proto, signal

# command code: (name, data length check) for the frames the program sends
CTL_COMMANDS = {
    0xCD01: ("login", lambda n: n == 6),
    0xCD02: ("version", lambda n: n == 0),
    0xCD03: ("self-check", lambda n: n == 1),
    0xCD0B: ("card state", lambda n: n == 0),
    0xCD0C: ("card check", lambda n: n == 0),
    0xCD0D: ("heater", lambda n: n == 3),
    0xCD11: ("test start", lambda n: n == 1),
    0xCD14: ("test stop", lambda n: n == 1),
    0xCD17: ("sample stop", lambda n: n == 0),
    0xCD20: ("read parameters", lambda n: n == 0),
    0xCD21: ("write parameters", lambda n: n >= 2),
    0xCD30: ("firmware start", lambda n: n == 1),
    0xCD32: ("firmware chunk", lambda n: 5 <= n <= 4 + 1024),
    0xCD50: ("read thresholds", lambda n: n == 0),
    0xCD60: ("single record", lambda n: n == 0),
}
CTL_REPORTS = {0xCD0A: "card report", 0xCD0E: "heater report", 0xCD31: "firmware ready",
               0xCD33: "firmware report"}
LAMP_COMMANDS = {
    0xCD02: ("version", lambda n: n == 0),
    0xCD03: ("lamp state", lambda n: n <= 4),
    0xCD10: ("lamp update start", lambda n: n == 2),
}
LAMP_REPORTS = {0xCD10: "lamp update report", 0xCD11: "lamp update report"}

SEND_MODES = ("delay", "refuse", "badcrc", "wrongcmd", "garbage", "short")
RECV_MODES = ("noack", "retryonly")
PORT_MODES = ("silence", "hangup", "poweroff", "cutoff")
FW_MODES = ("fwnoready", "fwstall", "fwnak", "fwlimit")
ALL_MODES = SEND_MODES + RECV_MODES + PORT_MODES + FW_MODES


class Fault:
    def __init__(self, mode, cmd=None, count=None, arg=None):
        self.mode, self.cmd, self.count, self.arg = mode, cmd, count, arg

    def matches(self, cmd):
        if self.cmd is None:
            return cmd != 0xCD16
        return self.cmd == cmd

    def describe(self):
        s = self.mode
        if self.cmd is not None:
            s += " cmd=%04X" % self.cmd
        if self.count is not None:
            s += " count=%d" % self.count
        if self.arg is not None:
            s += " arg=%s" % self.arg
        return s


def texts(*items):
    out = bytearray()
    for t in items:
        b = t.encode("utf-8")[:255]
        out.append(len(b))
        out += b
    return bytes(out)


class Board:
    """What both boards share: judging received frames, failure modes on
    the way in and out, counters."""

    head = proto.HEAD_CTL
    commands = CTL_COMMANDS
    reports = CTL_REPORTS

    def __init__(self, sim, line_name):
        self.sim = sim
        self.name = line_name
        self.line = None
        self.cutter = proto.Cutter(self.head)
        self.counts = {}
        self.errors = 0
        self.last_error = ""
        self.faults = {}
        self.last_rx = 0.0
        self.sent_reports = {}      # command -> list of expected reply statuses
        self.ignored = None         # retryonly: the frame let pass unanswered

    # -- logging and counting
    def log(self, direction, raw, cmd, note, error=False):
        self.sim.log.write(self.name, direction, raw, cmd, note, error)

    def protocol_error(self, raw, cmd, text):
        self.errors += 1
        self.last_error = text
        self.counts["errors"] = self.counts.get("errors", 0) + 1
        self.log("rx", raw, cmd, "protocol error: " + text, True)

    def count(self, key):
        self.counts[key] = self.counts.get(key, 0) + 1

    # -- failure modes
    def fault(self, mode, cmd=None):
        f = self.faults.get(mode)
        if f is None or not f.matches(cmd):
            return None
        if f.count is not None:
            f.count -= 1
            if f.count <= 0:
                del self.faults[mode]
                self.log("note", b"", cmd, "fail %s off (count used up)" % mode)
        return f

    def active(self, mode):
        return mode in self.faults

    # -- receiving
    def powered(self):
        return True

    def on_bytes(self, data):
        self.last_rx = time.monotonic()
        if not self.powered():
            self.discarded(data)
            return
        for ev in self.cutter.feed(data):
            if ev[0] == "error":
                self.protocol_error(ev[2], None, ev[1])
            else:
                self.judge(ev[1])

    def discarded(self, data):
        pass

    def idle(self):
        if self.cutter.buf and time.monotonic() - self.last_rx > 0.1:
            for ev in self.cutter.flush_idle():
                self.protocol_error(ev[2], None, ev[1])

    def judge(self, fr):
        if not fr.crc_ok:
            self.protocol_error(fr.raw, fr.cmd, "bad CRC: got %08X, frame gives %08X"
                                % (fr.crc_rx, proto.crc(fr.raw[:-4])))
            return
        if fr.status == 0xFF:
            entry = self.commands.get(fr.cmd)
            if entry is None:
                self.protocol_error(fr.raw, fr.cmd, "unknown command %04X" % fr.cmd)
                return
            name, ok = entry
            if not ok(len(fr.data)):
                self.protocol_error(fr.raw, fr.cmd, "%s with %d data bytes" % (name, len(fr.data)))
                return
            self.count("%04X" % fr.cmd)
            if self.fault("noack", fr.cmd):
                self.log("rx", fr.raw, fr.cmd, name + "; fail noack: not answered")
                return
            if self.faults.get("retryonly") and self.faults["retryonly"].matches(fr.cmd):
                if self.ignored != fr.raw:
                    self.ignored = fr.raw
                    self.log("rx", fr.raw, fr.cmd, name + "; fail retryonly: first copy not answered")
                    return
                self.ignored = None
                self.fault("retryonly", fr.cmd)
                name += "; repeated copy"
            self.log("rx", fr.raw, fr.cmd, name)
            self.command(fr)
            return
        if fr.status in (0, 1):
            if fr.cmd not in self.reports:
                self.protocol_error(fr.raw, fr.cmd, "reply status %d to %04X, which the board never reports"
                                    % (fr.status, fr.cmd))
                return
            if fr.data:
                self.protocol_error(fr.raw, fr.cmd, "reply to %04X with %d data bytes" % (fr.cmd, len(fr.data)))
                return
            self.count("%04X/reply" % fr.cmd)
            want = self.sent_reports.get(fr.cmd) or []
            if not want:
                self.protocol_error(fr.raw, fr.cmd, "reply to %04X without a report" % fr.cmd)
                return
            expect = want.pop(0)
            if fr.status != expect:
                self.protocol_error(fr.raw, fr.cmd, "reply status %d to a%s report (expected %d)"
                                    % (fr.status, "n intact" if expect == 0 else " corrupt", expect))
                return
            self.log("rx", fr.raw, fr.cmd, "reply to %s, status %d" % (self.reports[fr.cmd], fr.status))
            return
        self.protocol_error(fr.raw, fr.cmd, "status byte %02X in a frame to the board" % fr.status)

    def command(self, fr):
        pass

    # -- sending
    def can_send(self):
        return self.line is not None and self.line.is_open

    def send(self, cmd, status, data=b"", note=""):
        """Builds and sends a frame through the failure modes."""
        if not self.can_send():
            return
        if self.fault("silence", cmd):
            self.log("note", proto.build(self.head, cmd, status, data), cmd,
                     (note + "; " if note else "") + "fail silence: not sent")
            return
        notes = [note] if note else []
        if status == 0:
            f = self.fault("refuse", cmd)
            if f:
                status = int(f.arg or 2)
                notes.append("fail refuse: status %d" % status)
        c = cmd
        f = self.fault("wrongcmd", cmd)
        if f:
            c = int(f.arg, 16) if f.arg else (cmd ^ 0x0001)
            notes.append("fail wrongcmd: %04X" % c)
        raw = bytearray(proto.build(self.head, c, status, data))
        corrupt = False
        if self.fault("badcrc", cmd):
            raw[-1] ^= 0x5A
            corrupt = True
            notes.append("fail badcrc")
        f = self.fault("short", cmd)
        if f:
            keep = int(f.arg) if f.arg else len(raw) // 2
            raw = raw[:max(1, min(keep, len(raw) - 1))]
            corrupt = True
            notes.append("fail short: %d bytes sent" % len(raw))
        g = self.fault("garbage", cmd)
        if g:
            n = int(g.arg or 8)
            junk = bytes((0x5A + 37 * k) & 0xFF for k in range(n)).replace(b"\x7b", b"\x7a")
            raw = bytearray(junk) + raw
            notes.append("fail garbage: %d bytes before the frame" % n)
        if status == 0xFF and c in self.reports and cmd == c:
            want = self.sent_reports.setdefault(c, [])
            want.append(1 if corrupt else 0)
            del want[:-64]          # a receiver that never replies: keep the newest
        d = self.fault("delay", cmd)
        if d:
            ms = float(d.arg or 500)
            notes.append("fail delay %g ms" % ms)
            self.sim.loop.call_later(ms / 1000.0, self._emit, bytes(raw), c, "; ".join(notes))
            return
        self._emit(bytes(raw), c, "; ".join(notes))

    def _emit(self, raw, cmd, note):
        if not self.can_send():
            return
        self.log("tx", raw, cmd, note)
        self.line.write(raw)

    def raw(self, data, note="raw bytes"):
        if self.can_send():
            self.log("tx", data, None, note)
            self.line.write(data)


PARAM_LEN = 140
TH_LEN = 72
# The status of the refusal a busy board answers a self-check with.
BUSY_STATUS = 2
# What the board does with a self-check besides its record faults: refuse it as busy, or take
# it and send no records.
SELFCHECK_MODES = ("busy", "norecords")


def default_params():
    b = bytearray(PARAM_LEN)
    b[0:16] = bytes([30] * 10 + [0] * 6)                             # LED currents
    struct.pack_into("<4I", b, 16, 10, 10, 10, 10)                   # PWM steps
    struct.pack_into("<4H", b, 32, 3200, 3200, 3200, 3200)           # oscillation periods, ms
    struct.pack_into("<i", b, 40, 0)                                 # NTC offset
    b[44:50] = bytes([20, 20, 20, 20, 0, 0])                         # pump T
    struct.pack_into("<5h", b, 50, 0, 0, 0, 0, 0)                    # pressure offsets
    struct.pack_into("<11H", b, 70, *([3000] * 10 + [0]))            # LED feedback
    b[100:106] = bytes([8, 8, 8, 8, 0, 0])                           # pump V
    struct.pack_into("<16H", b, 106, *([100] * 16))
    struct.pack_into("<H", b, 138, 1)
    return b


def default_thresholds():
    vals = [signal.TH["c_come_pd_slope"], signal.TH["c_leave_pd_slope"], 50, signal.TH["c_air_ps_th"],
            signal.TH["c_null_card_pd_low"], signal.TH["c_null_card_pd_high"], signal.TH["c_null_card_ps"],
            1000] + [0] * 28
    return bytearray(struct.pack("<36h", *vals))


# parameter identifier -> (offset, size, signed): elements numbered from 1 in block order
def _param_ids():
    layout = [(0, 1, 16, False), (16, 4, 4, False), (32, 2, 4, False), (40, 4, 1, True),
              (44, 1, 6, False), (50, 2, 5, True), (60, 1, 10, False), (70, 2, 11, False),
              (92, 1, 8, False), (100, 1, 6, False), (106, 2, 16, False), (138, 2, 1, False)]
    ids = {}
    n = 1
    for off, size, count, sgn in layout:
        for k in range(count):
            ids[n] = (off + k * size, size, sgn)
            n += 1
    return ids


PARAM_IDS = _param_ids()


class Controller(Board):
    def __init__(self, sim, line_name="ttyS5"):
        super().__init__(sim, line_name)
        self.power_mode = "auto"
        self.gpio_on = False
        self.on = False
        self.boot_until = 0.0
        self.boot_delay = 0.3
        self.boot_login = False         # after each power-on the board asks for a login
        self.boot_login_due = False
        self.own_stream_at_login = False  # after each accepted login the board streams by itself
        self.discard_noted = False
        self.texts = {"sn": "MV410SIM0001", "hw": "HW1.0", "fw": "V1.0.0", "ext": "P1.0"}
        self.fw_next = ""
        self.flash = default_params()
        self.ram = bytearray(self.flash)
        self.th = default_thresholds()
        self.card_status = 0
        self.card_code = ""
        self.plans = [signal.ChannelPlan("block", 30.0) for _ in range(4)]
        self.run_fault = ("none", 1, None)
        self.cardcheck_fault = "none"
        self.selfcheck_fault = "none"
        self.selfcheck_runs = None      # runs left with selfcheck_fault; None: every run
        self.selfcheck_seconds = signal.SelfCheck.CARD_SECONDS
        self.replay_file = None
        self.pump_model = None          # None, or {"modes": [4 x ok|small|flat], "rate": records a second}
        # heater
        self.ambient = 25.0
        self.temp = 25.0
        self.heat_rate = 2.0
        self.heat_stuck = None
        self.heat_period = 1.0
        self.heat_reports = True
        self.heater_on = False
        self.reporting = False
        self.target = 37.5
        self.next_report = 0.0
        self.clock = None
        self.logged_in = False
        self.stream = None
        self.fw = None
        self.fw_result = "none"
        self.single_index = 0
        # Production model: what the five pressure sensors and the environment sensor read at
        # rest, before the board's own pressure calibration values are taken off.
        self.rest_pressure = [0.0] * 5
        self.env_temp = 25.0
        self.dither = {}
        # The NTC sensor: its bias (what it reads above the heater model's temperature) and a
        # noise pattern on the readings of single records.
        self.ntc_bias = 0.0
        self.heat_noise = 0.0
        self.heat_noise_k = 0
        # The LED model of single records: LED i reads gain i times its current (byte i of the
        # parameter block), or LED_DRY whatever the current when the model is off; scripted
        # readings replace the model's, one per record.
        self.led_gain = [100.0] * 10
        self.led_model_on = True
        self.led_script = {}

    # -- power
    def powered(self):
        return self.on and time.monotonic() >= self.boot_until and not self.active("poweroff")

    def can_send(self):
        return super().can_send() and self.powered()

    def discarded(self, data):
        if not self.discard_noted:
            self.discard_noted = True
            self.log("rx", data[:32], None, "board off: received bytes discarded")

    def want_power(self):
        if self.active("poweroff"):
            return False
        if self.power_mode == "on":
            return True
        if self.power_mode == "off":
            return False
        return self.gpio_on

    def set_power(self, on):
        if on == self.on:
            return
        self.on = on
        self.reset_state()
        if on:
            self.boot_until = time.monotonic() + self.boot_delay
            self.discard_noted = False
            self.boot_login_due = self.boot_login
            self.log("note", b"", None, "power on")
        else:
            if self.line:
                self.line.clear_output()
            cut = self.fault("cutoff")
            if cut and self.line:
                # The power goes while a frame is on its way out: only its first bytes leave.
                t = self.texts
                raw = proto.build(self.head, 0xCD02, 0, texts(t["sn"], t["hw"], t["fw"], t["ext"]))
                keep = max(1, min(int(cut.arg) if cut.arg else len(raw) // 2, len(raw) - 1))
                self.log("tx", raw[:keep], 0xCD02, "fail cutoff: %d of %d bytes, then power off" % (keep, len(raw)))
                self.line.write(raw[:keep])
            self.log("note", b"", None, "power off: board state lost")

    def reset_state(self):
        self.logged_in = False
        self.clock = None
        self.stream = None
        self.fw = None
        self.heater_on = False
        self.reporting = False
        self.ram = bytearray(self.flash)
        self.cutter.buf.clear()
        self.sent_reports.clear()
        self.ignored = None

    # -- periodic work
    def tick(self, now, dt):
        # heater physics run whether or not the board is on (the card cools when off)
        if self.heater_on and self.on:
            top = self.target if self.heat_stuck is None else min(self.target, self.heat_stuck)
            if self.temp < top:
                self.temp = min(top, self.temp + self.heat_rate * dt)
        elif self.temp > self.ambient:
            self.temp = max(self.ambient, self.temp - 0.1 * dt)
        if not self.powered():
            return
        if self.boot_login_due:
            self.boot_login_due = False
            self.send(0xCD01, 0xFF, b"\x01", "login request after power-on")
        if self.reporting and self.heat_reports and now >= self.next_report:
            self.next_report = now + self.heat_period
            st = 2 if (self.heat_stuck is None and self.temp >= self.target - 0.05) else 1
            shown = self.ntc_reading()
            t = max(0, min(0xFFFF, int(round(shown * 100))))
            self.send(0xCD0E, 0xFF, bytes([st, (t >> 8) & 0xFF, t & 0xFF]),
                      "heater report: status %d, %.2f C" % (st, shown))
        s = self.stream
        if s is not None:
            due = int((now - s["t0"]) * s.get("rate", 50)) + 1
            burst = 0
            while s["next"] < due and burst < 10 and self.stream is s:
                i = s["next"]
                if s["limit"] is not None and i >= s["limit"]:
                    self.stream = None
                    self.log("note", b"", None, "%s: records ended" % s["kind"])
                    break
                rec = s["gen"](i)
                s["next"] = i + 1
                burst += 1
                self.send(0xCD16, 0xFF, rec)

    def take_selfcheck_fault(self):
        """The fault of the self-check starting now; a fault set for a number of runs
        goes back to none when they are used up."""
        fault = self.selfcheck_fault
        if self.selfcheck_runs is not None:
            self.selfcheck_runs -= 1
            if self.selfcheck_runs <= 0:
                self.selfcheck_fault, self.selfcheck_runs = "none", None
                self.log("note", b"", 0xCD03, "selfcheck %s off (count used up)" % fault)
        return fault

    # -- streams of records
    def start_stream(self, kind, gen, limit):
        self.stream = {"kind": kind, "gen": gen, "limit": limit, "t0": time.monotonic(), "next": 0}
        self.log("note", b"", None, "%s: records start" % kind)

    def start_own_stream(self):
        """A record stream the board starts by itself, no command asked for, and that never
        ends (until `stream end` or a power-off): power-on self-check records without end."""
        sc = signal.SelfCheck(0)
        self.start_stream("own stream", lambda i: sc.record(i, self.temp), None)

    def new_run(self):
        if self.replay_file:
            recs = signal.csv_records(self.replay_file)
            self.run = None
            return "replay", (lambda i: recs[i]), len(recs)
        if self.pump_model is not None:
            pm = self.pump_model
            run = signal.PumpRun(lambda ch: (self.ram[44 + ch], self.ram[100 + ch]), pm["modes"])
            self.run = None
            heat = lambda: self.temp
            return "pump run", (lambda i: run.record(i, heat())), None
        fault, ch, at = self.run_fault
        run = signal.TestRun(self.plans, fault, ch, at)
        self.run = run
        heat = lambda: self.temp
        # A board samples until it is told to stop (CD14 255 or CD17), however long that is:
        # an aging run keeps it going for hours.
        return "test run", (lambda i: run.record(i, heat())), None

    # -- commands
    def command(self, fr):
        c, d = fr.cmd, fr.data
        if c == 0xCD01:
            self.logged_in = True
            self.clock = tuple(d)
            self.send(0xCD01, 0, b"\x00", "login accepted, board clock %04d-%02d-%02d %02d:%02d:%02d"
                      % ((2000 + d[0],) + tuple(d[1:6])))
            if self.own_stream_at_login and self.stream is None:
                self.start_own_stream()
        elif c == 0xCD02:
            t = self.texts
            self.send(0xCD02, 0, texts(t["sn"], t["hw"], t["fw"], t["ext"]), "version")
        elif c == 0xCD03:
            s = self.stream
            if s is not None and s["kind"].startswith("self-check"):
                # Busy: the board's self-check runs to its end; a further one is refused.
                self.count("CD03/busy")
                self.send(0xCD03, BUSY_STATUS, b"", "busy: self-check %d refused, %s still runs (record %d of %d)"
                          % (d[0], s["kind"], s["next"], s["limit"]))
                return
            fault = self.take_selfcheck_fault()
            if fault == "busy":
                self.count("CD03/busy")
                self.send(0xCD03, BUSY_STATUS, b"", "busy: self-check %d refused (selfcheck busy)" % d[0])
                return
            self.send(0xCD03, 0, b"", "self-check %d" % d[0])
            if fault == "norecords":
                self.log("note", b"", 0xCD03, "self-check %d: no records (selfcheck norecords)" % d[0])
                return
            sc = signal.SelfCheck(d[0], fault, self.selfcheck_seconds)
            self.start_stream("self-check %d" % d[0], lambda i: sc.record(i, self.temp), sc.count)
        elif c == 0xCD0B:
            self.send(0xCD0B, 0, bytes([self.card_status]), "card state %d" % self.card_status)
        elif c == 0xCD0C:
            self.send(0xCD0C, 0, b"", "card check")
            cc = signal.CardCheck(self.cardcheck_fault)
            self.start_stream("card check", lambda i: cc.record(i, self.temp), None)
        elif c == 0xCD0D:
            mode, target = d[0], (d[1] << 8) | d[2]
            if mode == 1:
                self.heater_on = True
                self.target = target / 100.0
                self.reporting = True
                self.next_report = time.monotonic() + self.heat_period
            elif mode == 2:
                self.reporting = False
            else:
                self.heater_on = False
                self.reporting = False
            self.send(0xCD0D, 0, b"", "heater mode %d target %.2f" % (mode, target / 100.0))
        elif c == 0xCD11:
            self.send(0xCD11, 0, b"", "test start")
            kind, gen, limit = self.new_run()
            self.start_stream(kind, gen, limit)
            if kind == "pump run":
                self.stream["rate"] = self.pump_model["rate"]
        elif c == 0xCD14:
            n = d[0]
            self.send(0xCD14, 0, b"", "test stop %d" % n)
            if n == 255:
                if self.stream:
                    self.log("note", b"", None, "%s: stopped" % self.stream["kind"])
                self.stream = None
            elif 1 <= n <= 4 and self.stream and getattr(self, "run", None) is not None \
                    and self.stream["kind"] == "test run":
                self.run.stop_channel(n, self.stream["next"])
        elif c == 0xCD17:
            self.send(0xCD17, 0, b"", "sample stop")
            if self.stream:
                self.log("note", b"", None, "%s: stopped" % self.stream["kind"])
            self.stream = None
        elif c == 0xCD20:
            self.send(0xCD20, 0, struct.pack(">H", PARAM_LEN) + bytes(self.ram), "parameter block")
        elif c == 0xCD50:
            self.send(0xCD50, 0, struct.pack(">H", TH_LEN) + bytes(self.th), "threshold block")
        elif c == 0xCD21:
            self.write_params(fr)
        elif c == 0xCD30:
            self.fw_start()
        elif c == 0xCD32:
            self.fw_chunk(fr)
        elif c == 0xCD60:
            self.single_index += 1
            rec = self.single_record(self.single_index)
            self.send(0xCD60, 0, rec, "single record")

    def pressure_cali(self):
        return struct.unpack_from("<5h", self.ram, 50)

    def set_rest(self, pressures=None, env=None):
        if pressures is not None:
            self.rest_pressure = pressures
        if env is not None:
            self.env_temp = env
        self.dither = {}

    def dithered(self, key, want, to_code, from_code):
        # Error diffusion: a value between two codes comes out as a mix of both, so the mean of
        # successive records is the value asked for (to within one code over the run).
        want += self.dither.get(key, 0.0)
        code = to_code(want)
        self.dither[key] = want - from_code(code)
        return code

    def ntc_offset(self):
        """The NTC calibration value (parameter 25), tenths of a degree."""
        return struct.unpack_from("<i", self.ram, 40)[0]

    def ntc_reading(self):
        """The heater temperature the board reports: the model's temperature, plus the
        sensor's bias, less the NTC calibration value."""
        return self.temp + self.ntc_bias - self.ntc_offset() / 10.0

    NOISE_PATTERN = (1.0, -1.0, 0.0, 0.5, -0.5)

    def noisy_reading(self):
        k = self.heat_noise_k
        self.heat_noise_k = (k + 1) % len(self.NOISE_PATTERN)
        return max(0.0, self.ntc_reading() + self.heat_noise * self.NOISE_PATTERN[k])

    def led_readings(self):
        leds = [signal.LED_DRY] * 11
        for i in range(10):
            if self.led_model_on:
                leds[i] = max(0, min(0xFFFF, int(round(self.led_gain[i] * self.ram[i]))))
            script = self.led_script.get(i)
            if script:
                v = script.pop(0)
                if v is not None:
                    leds[i] = v
        return leds

    def single_record(self, index):
        cali = self.pressure_cali()
        ads = [self.dithered(("p", ch), self.rest_pressure[ch] - cali[ch], proto.pa_to_ad, proto.ad_to_pa)
               for ch in range(5)]
        env = self.dithered("env", self.env_temp, lambda v: max(0, min(255, int(round(v)))), float)
        return proto.encode_record(0, index, [0.0] * 5, [1000] * 5, self.led_readings(), [0] * 5,
                                   self.noisy_reading(), [signal.PUMP_VOLTS] * 5, env=env, raw_ad=ads)

    def write_params(self, fr):
        d = fr.data
        save, n = d[0], d[1]
        if len(d) != 2 + 5 * n:
            self.protocol_error(fr.raw, fr.cmd, "parameter write: %d pairs announced, %d data bytes"
                                % (n, len(d)))
            return
        notes = []
        for k in range(n):
            pid = d[2 + 5 * k]
            val = struct.unpack_from(">i", d, 3 + 5 * k)[0]
            entry = PARAM_IDS.get(pid)
            if entry is None:
                notes.append("id %d unknown" % pid)
                continue
            off, size, sgn = entry
            fmt = {1: "b", 2: "h", 4: "i"}[size]
            fmt = "<" + (fmt if sgn else fmt.upper())
            lim = 1 << (8 * size)
            v = val % lim
            if sgn and v >= lim // 2:
                v -= lim
            struct.pack_into(fmt, self.ram, off, v)
            notes.append("%d=%d" % (pid, val))
        if save:
            self.flash = bytearray(self.ram)
        self.send(0xCD21, 0, b"", "parameters written%s: %s" % (" and saved" if save else "", " ".join(notes)))

    # -- firmware
    def fw_start(self):
        self.send(0xCD30, 0, b"", "firmware start")
        self.fw = {"chunks": {}, "total": None, "next": 0}
        if self.fault("fwnoready"):
            self.log("note", b"", None, "fail fwnoready: no ready report")
            return
        self.sim.loop.call_later(0.2, self._fw_ready, self.fw)

    def _fw_ready(self, fw):
        if self.fw is fw and self.powered():
            self.send(0xCD31, 0xFF, b"\x00", "firmware ready")

    def fw_chunk(self, fr):
        d = fr.data
        total, idx = struct.unpack_from(">HH", d, 0)
        body = d[4:]
        fw = self.fw
        if fw is None:
            self.protocol_error(fr.raw, fr.cmd, "firmware chunk %d without a firmware start" % idx)
            return
        f = self.faults.get("fwstall")
        if f and idx >= int(f.arg or 0):
            self.log("note", b"", fr.cmd, "fail fwstall: chunk %d not answered" % idx)
            return
        if self.fault("fwnak"):
            self.send(0xCD32, 3, struct.pack(">H", idx), "fail fwnak: chunk %d refused" % idx)
            return
        f = self.faults.get("fwlimit")
        if f and (idx + 1) * 1024 > int(f.arg or 0):
            # A board whose flash holds less than the image: it takes no chunk past its end.
            self.send(0xCD32, 3, struct.pack(">H", idx),
                      "fail fwlimit: chunk %d beyond the board's %s bytes" % (idx, f.arg))
            return
        if fw["total"] is None:
            fw["total"] = total
        if total != fw["total"]:
            self.protocol_error(fr.raw, fr.cmd, "chunk count %d, earlier chunks said %d" % (total, fw["total"]))
            return
        if idx == fw["next"]:
            fw["chunks"][idx] = body
            fw["next"] = idx + 1
            note = "chunk %d/%d" % (idx + 1, total)
        elif idx < fw["next"]:
            note = "chunk %d again" % idx
        else:
            self.protocol_error(fr.raw, fr.cmd, "chunk %d, expected %d" % (idx, fw["next"]))
            return
        if idx < total - 1 and len(body) != 1024:
            self.protocol_error(fr.raw, fr.cmd, "chunk %d of %d bytes" % (idx, len(body)))
        self.send(0xCD32, 0, struct.pack(">H", idx), note)
        if fw["next"] == total and idx == total - 1:
            self.fw_complete(fw)

    def fw_complete(self, fw):
        image = b"".join(fw["chunks"][k] for k in range(fw["total"]))
        body, tail = image[:-4], image[-4:]
        want = proto.crc(body)
        got = struct.unpack(">I", tail)[0] if len(tail) == 4 else None
        if got == want and len(body) >= 51200:
            self.fw_result = "ok %d bytes crc %08X" % (len(body), want)
            self.log("note", b"", 0xCD32, "firmware image complete: %s" % self.fw_result)
            if self.fw_next:
                self.texts["fw"] = self.fw_next
            self.send(0xCD33, 0xFF, b"\x00", "firmware report: installed")
        else:
            self.fw_result = "bad %d bytes crc %s, image gives %08X" % (
                len(body), "%08X" % got if got is not None else "-", want)
            self.protocol_error(image[-8:], 0xCD32, "firmware image: " + self.fw_result)
            self.send(0xCD33, 0xFF, b"\x01", "firmware report: image rejected")
        self.fw = None

    # -- unsolicited
    def card_report(self):
        if not self.powered():
            # Switched off (or still booting) the board sees nothing, and later reports only changes.
            self.log("note", b"", 0xCD0A, "board off: card report %d not sent" % self.card_status)
            return
        self.send(0xCD0A, 0xFF, bytes([self.card_status]), "card report %d" % self.card_status)


class Lamp(Board):
    head = proto.HEAD_LAMP
    commands = LAMP_COMMANDS
    reports = LAMP_REPORTS

    def __init__(self, sim, line_name="ttyS3"):
        super().__init__(sim, line_name)
        self.texts = {"sn": "LAMPSIM01", "hw": "LHW1.0", "fw": "L1.0.0", "ext": ""}
        self.code = None
        self.history = []

    def command(self, fr):
        c, d = fr.cmd, fr.data
        if c == 0xCD02:
            t = self.texts
            self.send(0xCD02, 0, texts(t["sn"], t["hw"], t["fw"], t["ext"]), "version")
        elif c == 0xCD03:
            self.code = d[0] if d else None
            self.history.append(self.code)
            self.send(0xCD03, 0, b"", "lamp code %s" % ("-" if self.code is None else self.code))
        elif c == 0xCD10:
            self.send(0xCD10, 0, b"", "lamp update start, %d chunks" % ((d[0] << 8) | d[1]))
