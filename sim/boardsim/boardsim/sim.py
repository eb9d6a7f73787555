"""The running simulator: both boards on their lines, the power line, the
control socket, scenarios and the camera image."""
import os
import shlex
import shutil
import signal as sigmod
import socket
import struct
import subprocess
import sys
import time
import zlib

from . import boards, ports, proto, signal

FORBIDDEN = {"/", "/root", "/etc", "/dev", "/sys", "/usr", "/bin", "/opt", "/mnt", "/tmp",
             "/proc", "/var", "/home", "/boot", "/lib"}


def check_sysroot(path):
    if not path:
        raise SystemExit("mv410-boardsim: no sandbox: give --sysroot DIR or set MV410_SYSROOT")
    root = os.path.realpath(path)
    if root in FORBIDDEN or not os.path.isdir(root):
        raise SystemExit("mv410-boardsim: refusing sandbox %s" % root)
    return root


def blank_png(w=120, h=120):
    raw = b"".join(b"\x00" + b"\xff" * w for _ in range(h))

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class Sim:
    def __init__(self, root, split=0, log_records=True):
        self.root = root
        for d in ("dev", "var/run", "var/log"):
            os.makedirs(os.path.join(root, d), exist_ok=True)
        self.sock_path = os.path.join(root, "var/run/boardsim.sock")
        self.ready_path = os.path.join(root, "var/run/boardsim.ready")
        self.log_path = os.path.join(root, "var/log/boardsim.jsonl")
        self.gpio_path = os.path.join(root, "sys/class/gpio/gpio271/value")
        self.video_path = os.path.join(root, "dev/video0")
        self.loop = ports.Loop()
        self.log = ports.FrameLog(self.log_path, log_records)
        self.ctl = boards.Controller(self)
        self.lamp = boards.Lamp(self)
        self.ctl.line = ports.Line(self.loop, self.log, "ttyS5", os.path.join(root, "dev/ttyS5"), 115200,
                                   self.ctl.on_bytes, split)
        self.lamp.line = ports.Line(self.loop, self.log, "ttyS3", os.path.join(root, "dev/ttyS3"), 9600,
                                    self.lamp.on_bytes, split)
        self.camera = "ok"
        self.server = None
        self.clients = {}
        self.last_tick = time.monotonic()
        self.next_gpio = 0.0
        self.scenario = []
        self.scenario_name = None

    # -- life cycle
    def start(self):
        self.ctl.line.open()
        self.lamp.line.open()
        try:
            os.unlink(self.sock_path)
        except FileNotFoundError:
            pass
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(self.sock_path)
        self.server.listen(8)
        self.server.setblocking(False)
        self.loop.add_reader(self.server.fileno(), self._accept)
        self.loop.call_later(0.0, self._tick)
        self.log.write("sim", "note", b"", None, "started: ttyS5=%s ttyS3=%s"
                       % (self.ctl.line.slave_name, self.lamp.line.slave_name))
        with open(self.ready_path, "w") as f:
            f.write("%d\n" % os.getpid())

    def cleanup(self):
        for b in (self.ctl, self.lamp):
            b.line.close()
        if self.server:
            self.loop.remove_reader(self.server.fileno())
            self.server.close()
        for c in list(self.clients):
            c.close()
        for p in (self.sock_path, self.ready_path):
            try:
                os.unlink(p)
            except FileNotFoundError:
                pass
        self.log.write("sim", "note", b"", None, "stopped")
        self.log.close()

    # -- periodic work
    def _tick(self):
        now = time.monotonic()
        dt, self.last_tick = now - self.last_tick, now
        if now >= self.next_gpio:
            self.next_gpio = now + 0.02
            try:
                with open(self.gpio_path) as f:
                    self.ctl.gpio_on = f.read().strip() == "1"
            except OSError:
                self.ctl.gpio_on = False
        self.ctl.set_power(self.ctl.want_power())
        self.ctl.tick(now, dt)
        self.ctl.idle()
        self.lamp.idle()
        self.loop.call_later(0.005, self._tick)

    # -- control socket
    def _accept(self):
        try:
            conn, _ = self.server.accept()
        except BlockingIOError:
            return
        conn.setblocking(False)
        self.clients[conn] = bytearray()
        self.loop.add_reader(conn.fileno(), lambda c=conn: self._client(c))

    def _client(self, conn):
        try:
            data = conn.recv(65536)
        except BlockingIOError:
            return
        except OSError:
            data = b""
        if not data:
            self.loop.remove_reader(conn.fileno())
            self.clients.pop(conn, None)
            conn.close()
            return
        buf = self.clients[conn]
        buf += data
        while b"\n" in buf:
            line, _, rest = bytes(buf).partition(b"\n")
            buf[:] = rest
            reply = self.execute(line.decode("utf-8", "replace").strip())
            try:
                conn.setblocking(True)
                conn.sendall((reply + "\n").encode("utf-8"))
                conn.setblocking(False)
            except OSError:
                pass

    def execute(self, line, source="ctl"):
        if not line or line.startswith("#"):
            return "ok"
        try:
            reply = self.command(line)
        except (ValueError, IndexError, KeyError) as e:
            reply = "err %s" % e
        except OSError as e:
            reply = "err %s" % e
        self.log.write(source, "cmd", b"", None, "%s -> %s" % (line, reply))
        return reply

    # -- camera
    def write_card_image(self, code):
        tmp = self.video_path + ".tmp.png"
        if self.camera == "none":
            self.remove_card_image()
            return "no image"
        if self.camera == "blank" or not code:
            with open(tmp, "wb") as f:
                f.write(blank_png())
        else:
            tool = shutil.which("dmtxwrite")
            if tool:
                r = subprocess.run([tool, "-m", "40", "-d", "8", "-o", tmp], input=code.encode("utf-8"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=20)
            elif shutil.which("zint"):
                r = subprocess.run(["zint", "-b", "71", "--quietzones", "--scale", "4", "-o", tmp,
                                    "-d", code], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=20)
            else:
                raise OSError("neither dmtxwrite nor zint found")
            if r.returncode != 0:
                raise OSError("image tool failed: %s" % r.stderr.decode(errors="replace").strip())
        os.replace(tmp, self.video_path)
        return "image %s" % self.camera

    def remove_card_image(self):
        try:
            os.unlink(self.video_path)
        except FileNotFoundError:
            pass

    # -- the command language
    def command(self, line):
        words = shlex.split(line)
        if not words:
            return "ok"
        verb, args = words[0].lower(), words[1:]
        fn = getattr(self, "cmd_" + verb.replace("-", "_"), None)
        if fn is None:
            return "err unknown command %s (try help)" % verb
        return fn(args, line)

    def cmd_help(self, a, line):
        names = sorted(n[4:] for n in dir(self) if n.startswith("cmd_"))
        return "ok " + " ".join(names)

    def cmd_reset(self, a, line):
        """Every setting, failure mode, counter and the card back to the start;
        the lines and the power stay as they are."""
        old, new = self.ctl, boards.Controller(self)
        new.line, new.gpio_on, new.on, new.power_mode = old.line, old.gpio_on, old.on, old.power_mode
        new.line.on_bytes = new.on_bytes
        new.temp = new.ambient
        if old.line.is_open:
            old.line.clear_output()
        lamp = boards.Lamp(self)
        lamp.line = self.lamp.line
        lamp.line.on_bytes = lamp.on_bytes
        if not new.line.is_open:
            new.line.open()
        if not lamp.line.is_open:
            lamp.line.open()
        self.ctl, self.lamp = new, lamp
        self.camera = "ok"
        self.remove_card_image()
        return "ok reset"

    def cmd_ping(self, a, line):
        return "ok pong"

    def cmd_quit(self, a, line):
        self.loop.call_later(0.05, self.loop.stop)
        return "ok bye"

    def cmd_mark(self, a, line):
        return "ok"

    def cmd_status(self, a, line):
        c = self.ctl
        s = c.stream["kind"].replace(" ", "-") if c.stream else "none"
        return ("ok power=%d gpio=%d mode=%s bootlogin=%d login=%d card=%d heater=%s temp=%.2f reporting=%d "
                "stream=%s lamp=%s errors=%d fail=%s" % (
                    c.powered(), c.gpio_on, c.power_mode, c.boot_login, c.logged_in, c.card_status,
                    "on" if c.heater_on else "off", c.temp, c.reporting, s,
                    "-" if self.lamp.code is None else self.lamp.code, c.errors + self.lamp.errors,
                    ",".join(sorted(list(c.faults) + ["lamp." + k for k in self.lamp.faults])) or "none"))

    def cmd_power(self, a, line):
        if not a or a[0] not in ("auto", "on", "off"):
            raise ValueError("power auto|on|off")
        self.ctl.power_mode = a[0]
        self.ctl.set_power(self.ctl.want_power())
        return "ok power=%s" % a[0]

    def cmd_card(self, a, line):
        c = self.ctl
        if not a:
            raise ValueError("card insert CODE | card pull | card state N")
        if a[0] == "insert":
            code = line.split(None, 2)[2].strip() if len(line.split(None, 2)) > 2 else ""
            if code.startswith(("'", '"')):
                code = " ".join(a[1:])
            c.card_code = code
            c.card_status = 1
            img = self.write_card_image(code)
            c.card_report()
            return "ok card in, %s" % img
        if a[0] == "pull":
            c.card_status = 0
            c.card_code = ""
            self.remove_card_image()
            c.card_report()
            return "ok card out"
        if a[0] == "state":
            c.card_status = int(a[1]) & 0xFF
            if len(a) > 2 and a[2] == "report":
                c.card_report()
            return "ok card state %d" % c.card_status
        raise ValueError("card insert CODE | card pull | card state N [report]")

    def cmd_camera(self, a, line):
        if not a or a[0] not in ("ok", "blank", "none"):
            raise ValueError("camera ok|blank|none")
        self.camera = a[0]
        return "ok camera %s" % a[0]

    def _channels(self, word):
        if word == "all":
            return [0, 1, 2, 3]
        n = int(word)
        if not 1 <= n <= 4:
            raise ValueError("channel 1..4 or all")
        return [n - 1]

    def cmd_clot(self, a, line):
        if len(a) < 2:
            if not a:
                return "ok " + " ".join("ch%d=%s" % (k + 1, p.describe().replace(" ", ":"))
                                        for k, p in enumerate(self.ctl.plans))
            raise ValueError("clot CH|all SECONDS [block|calm] [amp=PA] | clot CH none|free|flat")
        chans = self._channels(a[0])
        amp = 600.0
        mode = "block"
        for w in a[2:]:
            if w.startswith("amp="):
                amp = float(w[4:])
            elif w in ("block", "calm"):
                mode = w
            else:
                raise ValueError("unknown word %s" % w)
        if a[1] in ("none", "free", "flat", "noclot"):
            plan = signal.ChannelPlan("none" if a[1] == "noclot" else a[1], amplitude=amp)
        else:
            plan = signal.ChannelPlan(mode, float(a[1]), amp)
        for ch in chans:
            self.ctl.plans[ch] = plan
        return "ok " + " ".join("ch%d=%s" % (ch + 1, plan.describe().replace(" ", ":")) for ch in chans)

    def cmd_fault(self, a, line):
        if not a:
            f, ch, at = self.ctl.run_fault
            return "ok fault %s ch=%d" % (f, ch)
        name = a[0]
        if name not in signal.RUN_FAULTS:
            raise ValueError("fault one of %s" % " ".join(signal.RUN_FAULTS))
        ch, at = 1, None
        for w in a[1:]:
            if w.startswith("ch="):
                ch = int(w[3:])
            elif w.startswith("at="):
                at = float(w[3:])
            else:
                raise ValueError("unknown word %s" % w)
        self.ctl.run_fault = (name, ch, at)
        return "ok fault %s (the analyser should report %s)" % (name, signal.FAULT_CODES[name] or "no fault")

    def cmd_cardcheck(self, a, line):
        if not a or a[0] not in signal.CardCheck.FAULTS:
            raise ValueError("cardcheck " + "|".join(signal.CardCheck.FAULTS))
        self.ctl.cardcheck_fault = a[0]
        return "ok cardcheck %s" % a[0]

    def cmd_selfcheck(self, a, line):
        kinds = signal.SelfCheck.FAULTS + boards.SELFCHECK_MODES
        usage = "selfcheck %s [count=N] | selfcheck length SECONDS" % "|".join(kinds)
        c = self.ctl
        if len(a) == 2 and a[0] == "length":
            seconds = float(a[1])
            if seconds < signal.SelfCheck.MIN_CARD_SECONDS:
                raise ValueError("selfcheck length: at least %g s" % signal.SelfCheck.MIN_CARD_SECONDS)
            c.selfcheck_seconds = seconds
            return "ok selfcheck length %g s (%d records)" % (seconds, int(round(50 * seconds)))
        if not a or a[0] not in kinds:
            raise ValueError(usage)
        runs = None
        for w in a[1:]:
            if w.startswith("count="):
                runs = int(w[6:])
                if runs < 1:
                    raise ValueError("count=N with N at least 1")
            else:
                raise ValueError(usage)
        c.selfcheck_fault, c.selfcheck_runs = a[0], (None if a[0] == "none" else runs)
        if c.selfcheck_runs is None:
            return "ok selfcheck %s" % a[0]
        return "ok selfcheck %s for %d run(s)" % (a[0], runs)

    def cmd_heater(self, a, line):
        c = self.ctl
        if not a:
            return "ok temp=%.2f target=%.2f on=%d reporting=%d rate=%g reading=%.2f bias=%g ntc=%d noise=%g" % (
                c.temp, c.target, c.heater_on, c.reporting, c.heat_rate, c.ntc_reading(), c.ntc_bias,
                c.ntc_offset(), c.heat_noise)
        k = a[0]
        if k == "rate":
            c.heat_rate = float(a[1])
        elif k == "ambient":
            c.ambient = float(a[1])
            c.temp = c.ambient if not c.heater_on else c.temp
        elif k == "temp":
            c.temp = float(a[1])
        elif k == "stuck":
            c.heat_stuck = None if a[1] == "off" else float(a[1])
        elif k == "period":
            c.heat_period = float(a[1])
        elif k == "reports":
            c.heat_reports = a[1] == "on"
        elif k == "bias":
            c.ntc_bias = float(a[1])
        elif k == "noise":
            c.heat_noise = abs(float(a[1]))
            c.heat_noise_k = 0
        elif k == "report":
            # One heater report now, whatever the model says: status and temperature in C.
            st, t = int(a[1]), int(round(float(a[2]) * 100))
            if not 0 <= st <= 255 or not 0 <= t <= 0xFFFF:
                raise ValueError("heater report STATUS TEMP")
            c.send(0xCD0E, 0xFF, bytes([st, (t >> 8) & 0xFF, t & 0xFF]),
                   "heater report: status %d, %.2f C (commanded)" % (st, t / 100.0))
            return "ok heater report %d %.2f" % (st, t / 100.0)
        else:
            raise ValueError("heater rate R | ambient T | temp T | stuck T|off | period S | reports on|off"
                             " | report STATUS TEMP | bias C | noise C")
        return "ok heater %s %s" % (k, a[1])

    def cmd_text(self, a, line):
        if len(a) < 1:
            raise ValueError("text [lamp.]sn|hw|fw|ext VALUE | text fwnext VALUE")
        key = a[0]
        value = line.split(None, 2)[2] if len(line.split(None, 2)) > 2 else ""
        if key == "fwnext":
            self.ctl.fw_next = value
        elif key.startswith("lamp."):
            if key[5:] not in self.lamp.texts:
                raise ValueError("unknown text %s" % key)
            self.lamp.texts[key[5:]] = value
        else:
            if key not in self.ctl.texts:
                raise ValueError("unknown text %s" % key)
            self.ctl.texts[key] = value
        return "ok text %s=%s" % (key, value)

    def cmd_login(self, a, line):
        if not self.ctl.can_send():
            return "err board off"
        self.ctl.send(0xCD01, 0xFF, b"\x01", "login request")
        return "ok login requested"

    def cmd_boardlog(self, a, line):
        text = line.split(None, 1)[1] if len(line.split(None, 1)) > 1 else ""
        b = text.encode("utf-8")[:255]
        self.ctl.send(0xCD40, 0xFF, bytes([len(b)]) + b, "board text")
        return "ok"

    def _board(self, word):
        if word in ("ttyS5", "ctl", "controller"):
            return self.ctl
        if word in ("ttyS3", "lamp"):
            return self.lamp
        raise ValueError("port ttyS5|ttyS3")

    def cmd_lamp(self, a, line):
        lp = self.lamp
        if not a:
            return "ok code=%s history=%s" % ("-" if lp.code is None else lp.code,
                                              ",".join("-" if h is None else str(h) for h in lp.history[-20:]))
        if a[0] == "send" and len(a) >= 2:
            cmd = int(a[1], 16)
            data = bytes.fromhex("".join(a[2:])) if len(a) > 2 else b""
            lp.send(cmd, 0xFF, data, "lamp report")
            return "ok"
        if a[0] == "reset":
            lp.history.clear()
            lp.code = None
            return "ok"
        raise ValueError("lamp | lamp send CMD [HEX] | lamp reset")

    def cmd_send(self, a, line):
        """send PORT CMD [STATUS] [HEX]: a frame with a correct CRC."""
        b = self._board(a[0])
        cmd = int(a[1], 16)
        status = int(a[2], 16) if len(a) > 2 else 0xFF
        data = bytes.fromhex("".join(a[3:])) if len(a) > 3 else b""
        b.send(cmd, status, data, "sent from the control socket")
        return "ok"

    def cmd_split(self, a, line):
        """split [ttyS5|ttyS3] N: from now on write at most N bytes at a time (0: whole frames)."""
        if not a:
            raise ValueError("split [ttyS5|ttyS3] N")
        boards_ = [self._board(a[0])] if len(a) > 1 else [self.ctl, self.lamp]
        n = int(a[-1])
        if n < 0:
            raise ValueError("split N with N >= 0")
        for b in boards_:
            b.line.split = n
            b.log("note", b"", None, "split %d" % n)
        return "ok split %d" % n

    def cmd_raw(self, a, line):
        b = self._board(a[0])
        b.raw(bytes.fromhex("".join(a[1:])))
        return "ok"

    def cmd_fail(self, a, line):
        if not a or a[0] == "list":
            items = ["%s%s" % (p, f.describe()) for p, b in (("", self.ctl), ("lamp.", self.lamp))
                     for f in b.faults.values()]
            return "ok " + (" ".join(items) if items else "none")
        if a[0] == "off" and len(a) == 1:
            self.ctl.faults.clear()
            self.lamp.faults.clear()
            self._hangup(False)
            return "ok all failure modes off"
        mode = a[0]
        if mode not in boards.ALL_MODES:
            raise ValueError("failure mode one of %s" % " ".join(boards.ALL_MODES))
        state = a[1] if len(a) > 1 else "on"
        board, cmd, count, arg = self.ctl, None, None, None
        for w in a[2:]:
            k, _, v = w.partition("=")
            if k == "cmd":
                cmd = int(v, 16)
            elif k == "count":
                count = int(v)
            elif k == "arg":
                arg = v
            elif k == "port":
                board = self._board(v)
            else:
                raise ValueError("unknown word %s" % w)
        if state == "on":
            board.faults[mode] = boards.Fault(mode, cmd, count, arg)
            board.ignored = None
        elif state == "off":
            board.faults.pop(mode, None)
        else:
            raise ValueError("fail MODE on|off [cmd=HEX] [count=N] [arg=V] [port=ttyS5|ttyS3]")
        if mode == "hangup":
            self._hangup(state == "on", board)
        if mode == "poweroff":
            self.ctl.set_power(self.ctl.want_power())
        board.log("note", b"", cmd, "fail %s %s" % (mode, state))
        return "ok fail %s %s" % (mode, state)

    def _hangup(self, on, board=None):
        for b in ([board] if board else [self.ctl, self.lamp]):
            if on and b.line.is_open:
                b.line.close()
                b.log("note", b"", None, "line hung up")
            elif not on and not b.line.is_open:
                b.line.open()
                b.cutter.buf.clear()
                b.log("note", b"", None, "line back: %s" % b.line.slave_name)

    def cmd_counters(self, a, line):
        bs = [self.ctl, self.lamp]
        if a and a[0] != "reset":
            bs = [self._board(a[0])]
        if a and a[-1] == "reset":
            for b in bs:
                b.counts.clear()
                b.errors = 0
            return "ok counters reset"
        parts = []
        for b in bs:
            items = ",".join("%s=%d" % kv for kv in sorted(b.counts.items()))
            parts.append("%s:%s" % (b.name, items or "-"))
        return "ok " + " ".join(parts)

    def cmd_count(self, a, line):
        if len(a) == 1:
            b, key = self.ctl, a[0]
        else:
            b, key = self._board(a[0]), a[1]
        if key != "errors":
            key = key.upper().replace("/REPLY", "/reply").replace("/BUSY", "/busy")
        return "ok %d" % b.counts.get(key, 0)

    def cmd_errors(self, a, line):
        return "ok %d %s" % (self.ctl.errors + self.lamp.errors,
                             (self.ctl.last_error or self.lamp.last_error or "").replace("\n", " "))

    def cmd_replay(self, a, line):
        if not a:
            raise ValueError("replay FILE | replay off")
        if a[0] == "off":
            self.ctl.replay_file = None
            return "ok replay off"
        path = a[0]
        n = len(signal.csv_records(path))
        self.ctl.replay_file = path
        return "ok replay %d records on the next test start" % n

    def cmd_pressure(self, a, line):
        """pressure P1 P2 P3 P4 P5: what the five sensors read at rest, in Pa (single records
        report them less the board's calibration values); pressure alone reports them."""
        c = self.ctl
        if a:
            if len(a) != 5:
                raise ValueError("pressure P1 P2 P3 P4 P5")
            c.set_rest(pressures=[float(v) for v in a])
        return "ok rest=%s cali=%s" % (",".join("%g" % p for p in c.rest_pressure),
                                       ",".join(str(v) for v in c.pressure_cali()))

    def cmd_pump(self, a, line):
        """pump on [RATE] | pump off | pump CH ok|small|flat | pump: the pump model of a test run
        (channels 1-4 oscillate with the period their T and V give; RATE records a second,
        default 50, at most 140); a channel (1-4) can oscillate too weakly or not at all."""
        c = self.ctl
        if a and a[0] == "on":
            rate = int(a[1]) if len(a) > 1 else 50
            if not 1 <= rate <= 140:
                raise ValueError("rate must lie in 1..140")
            modes = c.pump_model["modes"] if c.pump_model else ["ok"] * 4
            c.pump_model = {"modes": modes, "rate": rate}
        elif a and a[0] == "off":
            c.pump_model = None
        elif a:
            if c.pump_model is None or len(a) != 2 or a[1] not in ("ok", "small", "flat"):
                raise ValueError("pump on first; pump CH ok|small|flat")
            ch = int(a[0])
            if not 1 <= ch <= 4:
                raise ValueError("channel 1..4")
            c.pump_model["modes"][ch - 1] = a[1]
        if c.pump_model is None:
            return "ok pump off"
        periods = ",".join("%.2f" % signal.pump_period(ch, c.ram[44 + ch], c.ram[100 + ch]) for ch in range(4))
        return "ok pump on rate=%d modes=%s periods=%s" % (c.pump_model["rate"], ",".join(c.pump_model["modes"]),
                                                          periods)

    def cmd_led(self, a, line):
        """led: the LED model of single records. led gain G1..G10 (LED i reads Gi times its current;
        fewer values leave the later LEDs as they are) | led model on|off (off: every LED reads
        3000 whatever its current) | led cur C1..C10 (the currents, RAM and flash) |
        led script N|all V[,V...] (the next records' readings of LED N, 1-10, or of all ten; a
        value "-" leaves that record to the model; led script off clears them); led alone reports the model and the readings now."""
        c = self.ctl
        if a and a[0] == "gain":
            gains = [float(v) for v in a[1:]]
            if not gains or len(gains) > 10 or any(g < 0 for g in gains):
                raise ValueError("led gain G1..G10 (at least 0)")
            c.led_gain[:len(gains)] = gains
        elif a and a[0] == "model":
            if len(a) != 2 or a[1] not in ("on", "off"):
                raise ValueError("led model on|off")
            c.led_model_on = a[1] == "on"
        elif a and a[0] == "cur":
            curs = [int(v, 0) for v in a[1:]]
            if not curs or len(curs) > 10 or not all(0 <= v <= 255 for v in curs):
                raise ValueError("led cur C1..C10 (0..255)")
            for block in (c.ram, c.flash):
                block[0:len(curs)] = bytes(curs)
        elif a and a[0] == "script":
            if len(a) == 2 and a[1] == "off":
                c.led_script = {}
            else:
                if len(a) != 3:
                    raise ValueError("led script N|all V[,V...] | led script off")
                values = [None if v == "-" else int(v, 0) for v in a[2].split(",")]
                if not all(v is None or 0 <= v <= 0xFFFF for v in values):
                    raise ValueError("readings 0..65535, or - for the model's")
                leds = range(10) if a[1] == "all" else [int(a[1]) - 1]
                for i in leds:
                    if not 0 <= i < 10:
                        raise ValueError("LED 1..10 or all")
                    c.led_script.setdefault(i, []).extend(values)
        elif a:
            raise ValueError("led [gain G1..G10 | model on|off | cur C1..C10 | script N|all V[,V...] | script off]")
        now = [signal.LED_DRY] * 10
        if c.led_model_on:
            now = [max(0, min(0xFFFF, int(round(c.led_gain[i] * c.ram[i])))) for i in range(10)]
        return "ok model=%s cur=%s gain=%s readings=%s scripted=%d" % (
            "on" if c.led_model_on else "off", ",".join(str(v) for v in c.ram[0:10]),
            ",".join("%g" % g for g in c.led_gain), ",".join(str(v) for v in now),
            sum(len(v) for v in c.led_script.values()))

    def cmd_envtemp(self, a, line):
        """envtemp C: the environment temperature of single records (a mean, in whole degrees
        per record)."""
        if a:
            self.ctl.set_rest(env=float(a[0]))
        return "ok envtemp=%g" % self.ctl.env_temp

    def cmd_firmware(self, a, line):
        return "ok %s fw=%s" % (self.ctl.fw_result, self.ctl.texts["fw"])

    # Fields of the parameter block that the control socket can set: (offset, element count),
    # unsigned 16-bit little-endian elements.
    PARAM_FIELDS = {"pump": (32, 4), "led": (70, 11)}

    def cmd_params(self, a, line):
        """params: the block in RAM and in flash (hex); params pump V1..V4 / params led V1..V11:
        set the oscillation periods or the LED feedback readings (RAM and flash; fewer values
        leave the later elements as they are)."""
        if a:
            field = self.PARAM_FIELDS.get(a[0])
            values = [int(v, 0) for v in a[1:]]
            if field is None or not values or len(values) > field[1] or not all(0 <= v <= 0xFFFF for v in values):
                raise ValueError("params [pump V1..V4 | led V1..V11] (0..65535)")
            for block in (self.ctl.ram, self.ctl.flash):
                struct.pack_into("<%dH" % len(values), block, field[0], *values)
        return "ok ram=%s flash=%s" % (bytes(self.ctl.ram).hex(), bytes(self.ctl.flash).hex())

    def cmd_bootdelay(self, a, line):
        self.ctl.boot_delay = float(a[0]) / 1000.0
        return "ok"

    def cmd_bootlogin(self, a, line):
        if not a or a[0] not in ("on", "off"):
            raise ValueError("bootlogin on|off")
        self.ctl.boot_login = a[0] == "on"
        return "ok bootlogin=%s" % a[0]

    def cmd_stream(self, a, line):
        """The record stream running now; `stream end` ends it at once, as a
        board whose run is over (for a run set to last without end); `stream
        start` starts one of the board's own that never ends, `stream atlogin
        on|off` does so after every login the board accepts (a board that
        streams by itself from its start)."""
        c = self.ctl
        s = c.stream
        if a == ["end"]:
            if not s:
                return "ok none"
            c.stream = None
            c.log("note", b"", None, "%s: records ended (stream end, record %d)" % (s["kind"], s["next"]))
            return "ok %s ended next=%d" % (s["kind"].replace(" ", "-"), s["next"])
        if a == ["start"]:
            if s:
                raise ValueError("%s still runs" % s["kind"])
            c.start_own_stream()
            return "ok own-stream"
        if len(a) == 2 and a[0] == "atlogin" and a[1] in ("on", "off"):
            c.own_stream_at_login = a[1] == "on"
            return "ok atlogin=%s" % a[1]
        if a:
            raise ValueError("stream [end | start | atlogin on|off]")
        if not s:
            return "ok none"
        return "ok %s next=%d" % (s["kind"].replace(" ", "-"), s["next"])

    def cmd_wait(self, a, line):
        raise ValueError("wait belongs in scenario files")

    # -- scenarios
    def run_scenario(self, path):
        with open(path, encoding="utf-8") as f:
            self.scenario = [l.strip() for l in f]
        self.scenario_name = path
        self.loop.call_later(0.0, self._scenario_step)

    def _scenario_step(self):
        while self.scenario:
            line = self.scenario.pop(0)
            if not line or line.startswith("#"):
                continue
            w = line.split()
            if w[0] == "wait":
                self.loop.call_later(float(w[1]), self._scenario_step)
                return
            if w[0] == "waitfor":
                board = self._board(w[3]) if len(w) > 3 else self.ctl
                need = int(w[2]) if len(w) > 2 else 1
                if board.counts.get(w[1].upper(), 0) < need:
                    self.scenario.insert(0, line)
                    self.loop.call_later(0.05, self._scenario_step)
                    return
                continue
            reply = self.execute(line, source="scenario")
            print("scenario: %s -> %s" % (line, reply), file=sys.stderr)
        self.log.write("scenario", "note", b"", None, "scenario %s done" % self.scenario_name)


def serve(root, scenario=None, split=0, log_records=True):
    sim = Sim(root, split, log_records)
    sim.start()

    def stop(signum, frame):
        sim.loop.stop()
    sigmod.signal(sigmod.SIGTERM, stop)
    sigmod.signal(sigmod.SIGINT, stop)
    sigmod.signal(sigmod.SIGHUP, stop)
    if scenario:
        sim.run_scenario(scenario)
    print("mv410-boardsim ready ttyS5=%s ttyS3=%s ctl=%s log=%s" % (
        sim.ctl.line.slave_name, sim.lamp.line.slave_name, sim.sock_path, sim.log_path), flush=True)
    try:
        sim.loop.run()
    finally:
        sim.cleanup()
    return 0


def client(root, commands, timeout=10.0):
    path = os.path.join(root, "var/run/boardsim.sock")
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(timeout)
    try:
        s.connect(path)
    except OSError as e:
        print("err cannot reach the simulator at %s: %s" % (path, e))
        return 2
    rc = 0
    f = s.makefile("rwb")
    for cmd in commands:
        f.write((cmd.strip() + "\n").encode("utf-8"))
        f.flush()
        reply = f.readline().decode("utf-8", "replace").rstrip("\n")
        print(reply)
        if not reply.startswith("ok"):
            rc = 1
    s.close()
    return rc
