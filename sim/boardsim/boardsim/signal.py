"""What the controller board measures: the sample records of a test run, a
card check and the two self-checks, and the replay of a recorded raw-data CSV.

Test run (50 records a second, sample index from 10000; i = index - 10000):

  i   0..99   stage 2, sample in:    pump 5 ramps, channel 5 pressure falls
  i 100..249  stage 3, fixed sample: LEDs 1,3,5,7,9 fall as the sample arrives,
                                     the pumps settle at i = 204
  i 250..299  stage 4, waste:        pump 5 ramps
  i 300..     stage 5, measurement:  channels 1 to 4 oscillate

Each channel oscillates as a triangle wave of amplitude A, starting at
S0 = 300 with a negative lead-in half period (valley at S0+40, zero at
C0 = S0+80).  The first peak follows; the analyser takes the last negative
point before it, Z = C0-1, as the start of the oscillation.  For a clotting
time t the wave makes k whole cycles whose quarters add up so that its last
valley lies exactly at V = Z + 50*t - 100.  After that valley the wave comes
back to zero (40 points) and then either
  block: stays at 0 for 40 points, then steps to +1800 Pa and holds, or
  calm:  stays at 0 Pa.
The analyser's stopped-oscillation computation then reports (V - Z + 100)/50 = t.
Mode none: a weak wave of +-90 Pa that never makes a peak or valley: no clot (-1).
Mode free: the wave never ends.
"""
import csv
import math

from . import proto

S0 = 300            # first measurement point
LEAD_Q = 40         # quarter of the lead-in
TAIL_Q = 40
STEP_AFTER = 80     # block mode: the step starts this many points after the last valley
STEP_PA = 1800.0
NOMINAL_Q = 40
MIN_Q = 25
MAX_Q = 60
RATE = 50

# the board's threshold block: fields used by the analyser's checks
TH = {"c_come_pd_slope": -20, "c_leave_pd_slope": 20, "c_air_ps_th": 200,
      "c_null_card_pd_low": 2000, "c_null_card_pd_high": 4000, "c_null_card_ps": 300}

LED_DRY = 3000
LED_WET = 1500
SAMPLE_LEDS = (0, 2, 4, 6, 8)  # LEDs 1,3,5,7,9 see the sample
PUMP_VOLTS = 5.0

RUN_FAULTS = ("none", "nosample", "clog", "initpressure", "little", "leak", "hct", "much",
              "pressure", "pumpvolt", "led")
FAULT_CODES = {"none": "", "nosample": "E019", "clog": "E014", "initpressure": "E021",
               "little": "E006", "leak": "E020", "hct": "E014", "much": "E007",
               "pressure": "E003.3", "pumpvolt": "E003.1", "led": "E003.2"}


class ChannelPlan:
    """How one channel behaves in a test run."""

    def __init__(self, mode="block", seconds=30.0, amplitude=600.0):
        if mode not in ("block", "calm", "none", "free", "flat"):
            raise ValueError("unknown channel mode %r" % mode)
        self.mode = mode
        self.seconds = float(seconds)
        self.amplitude = float(amplitude)
        if not 200.0 <= self.amplitude <= 1400.0:
            raise ValueError("amplitude must lie in 200..1400 Pa")
        self.quarters = []
        if mode in ("block", "calm"):
            self.quarters = quarters_for(self.seconds)

    def describe(self):
        if self.mode in ("block", "calm"):
            return "%s %.2f" % (self.mode, self.effective_seconds())
        return self.mode

    def effective_seconds(self):
        return (1 + sum(self.quarters) + 100) / 50.0

    def vertices(self):
        """(index, Pa) corners of the wave, from S0 to the end of the tail."""
        a = self.amplitude
        v = [(S0, 0.0), (S0 + LEAD_Q, -a), (S0 + 2 * LEAD_Q, 0.0)]
        levels = (a, 0.0, -a, 0.0)
        x = S0 + 2 * LEAD_Q
        for n, q in enumerate(self.quarters):
            x += q
            v.append((x, levels[n % 4]))
        return v

    def last_valley(self):
        return self.vertices()[-1][0] if self.quarters else None

    def zero_up(self):
        return S0 + 2 * LEAD_Q - 1

    def pressure_fn(self):
        a = self.amplitude
        if self.mode == "flat":
            return lambda i: 0.0
        if self.mode in ("none", "free"):
            amp = 90.0 if self.mode == "none" else a
            period = 4 * NOMINAL_Q

            def wave(i):
                if i < S0:
                    return 0.0
                ph = (i - S0) % period
                # starts downwards: 0, -amp at a quarter, 0, +amp, 0
                if ph < period // 4:
                    return -amp * ph / (period / 4)
                if ph < 3 * period // 4:
                    return -amp + 2 * amp * (ph - period / 4) / (period / 2)
                return amp - amp * (ph - 3 * period / 4) / (period / 4)
            return wave
        verts = self.vertices()
        last = verts[-1][0]
        mode = self.mode

        def fn(i):
            if i <= S0:
                return 0.0
            if i < last:
                # binary search would do; the list is short
                for (x0, y0), (x1, y1) in zip(verts, verts[1:]):
                    if x0 <= i <= x1:
                        return y0 + (y1 - y0) * (i - x0) / (x1 - x0)
            d = i - last
            if d <= TAIL_Q:
                return -a + a * d / TAIL_Q
            if mode == "block" and d >= STEP_AFTER:
                return min(STEP_PA, STEP_PA * (d - STEP_AFTER + 1) / 4.0)
            return 0.0
        return fn


def quarters_for(seconds):
    """Quarter lengths from the first zero crossing to the last valley for a
    clotting time: 4k-1 quarters adding up to 50*t - 101."""
    d = int(round(seconds * RATE)) - 100
    total = d - 1
    k = max(2, int(round((total / NOMINAL_Q + 1) / 4.0)))
    n = 4 * k - 1
    base, rem = divmod(total, n)
    if base < MIN_Q:
        raise ValueError("clotting time too short: at least %.2f s" % ((7 * MIN_Q + 101) / 50.0))
    if base + (1 if rem else 0) > MAX_Q:
        raise ValueError("bad clotting time")
    return [base + (1 if j < rem else 0) for j in range(n)]


def _ramp(j, j0, j1, v0, v1):
    if j <= j0:
        return v0
    if j >= j1:
        return v1
    return v0 + (v1 - v0) * (j - j0) / float(j1 - j0)


class TestRun:
    """The records of one test run.  record(i, heat) gives the 69 bytes for
    point i; stop_channel(ch, i) makes a stopped channel fall to rest."""

    def __init__(self, plans, fault="none", fault_ch=1, fault_at=None):
        if fault not in RUN_FAULTS:
            raise ValueError("unknown fault %r" % fault)
        self.plans = list(plans)
        self.fns = [p.pressure_fn() for p in self.plans]
        self.fault = fault
        self.fault_ch = max(1, min(5, int(fault_ch)))
        self.fault_at = S0 + 250 if fault_at is None else int(round(fault_at * RATE))
        self.stopped = {}

    def stop_channel(self, ch, i):
        self.stopped.setdefault(ch, i)

    def stage(self, i):
        if i < 100:
            return 2
        if i < 250:
            return 3
        if i < 300:
            return 4
        return 5

    def values(self, i):
        f = self.fault
        st = self.stage(i)
        pwm = [1500, 1500, 1500, 1500, 1000]
        press = [0.0] * 5
        leds = [LED_DRY] * 11
        chstat = [1] * 5
        volts = [PUMP_VOLTS] * 5
        if st == 2:
            j = i
            pwm[4] = 1600 - 4 * j
            press[4] = -2.0 * j
            if f in ("nosample", "clog") and j >= 20:
                pwm[4] = 1600 - 4 * 19
            if f == "clog":
                press[4] = -40.0 * min(j, 19)
            if f == "initpressure" and j < 5:
                press = [800.0] * 5
        elif st == 3:
            j = i - 100
            pwm[4] = 1200 + 4 * j if j < 100 else 1600
            if f == "little":
                pwm[4] = 1200 + 2 * j
            press[4] = -200.0
            wet = {"leak": (0, 2), "hct": ()}.get(f, SAMPLE_LEDS)
            for n in wet:
                leds[n] = int(_ramp(j, 10, 30, LED_DRY, LED_WET))
            if f == "little":
                leds[8] = int(_ramp(j, 10, 30, LED_DRY, LED_WET)) if j < 40 else \
                    int(_ramp(j, 40, 60, LED_WET, LED_DRY))
        else:
            for n in SAMPLE_LEDS:
                leds[n] = LED_WET
            if st == 4:
                j = i - 250
                pwm[4] = 1600 - 4 * j
                if f == "much":
                    pwm[4] = 1600
            else:
                for ch in range(4):
                    stop = self.stopped.get(ch + 1)
                    if stop is not None and i >= stop:
                        press[ch] = 0.0
                        chstat[ch] = 0
                        pwm[ch] = 1000
                    else:
                        press[ch] = self.fns[ch](i)
        if i >= self.fault_at:
            n = self.fault_ch - 1
            if f == "pressure":
                press[n] = 3100.0
            elif f == "pumpvolt":
                volts[n] = 13.5
            elif f == "led":
                leds[min(n, 10)] = 500
        return st, press, pwm, leds, chstat, volts

    def record(self, i, heat=37.5):
        st, press, pwm, leds, chstat, volts = self.values(i)
        return proto.encode_record(st, 10000 + i, press, pwm, leds, chstat, heat, volts)


class CardCheck:
    """Records of the board's card check (stage 1): pump 1 settles after 20
    records; pressures at rest, LEDs at the dry-card level."""
    FAULTS = ("none", "used", "reflect", "nosettle")

    def __init__(self, fault="none"):
        if fault not in self.FAULTS:
            raise ValueError("unknown card-check fault %r" % fault)
        self.fault = fault

    def record(self, i, heat):
        pwm = [1000 + 20 * min(i, 19)] + [1400] * 4
        if self.fault == "nosettle":
            pwm[0] = 1000 + 20 * (i % 20)
        press = [0.0] * 5
        if self.fault == "used":
            press[0] = 450.0
        leds = [LED_DRY] * 11
        if self.fault == "reflect":
            leds[3] = 1500
        return proto.encode_record(1, i, press, pwm, leds, [1] * 5, heat, [PUMP_VOLTS] * 5)


class SelfCheck:
    """Records of the board's self-checks.  Power-on (kind 0, 225 records):
    LEDs switch on after one second, pressures at rest.  Self-check card
    (other kinds, 50 records a second for `seconds`, 1200 records by default):
    two pump plateaus (1500 then 1200, each 11/24 of the run) whose pressures
    hold, LEDs in range, the heater warming 0.6 degrees a second."""
    FAULTS = ("none", "pump", "led", "pressure", "heater", "hold", "heatrise")
    CARD_SECONDS = 24.0
    MIN_CARD_SECONDS = 8.0   # both plateaus still hold more than 170 records past their 150th

    def __init__(self, kind, fault="none", seconds=CARD_SECONDS):
        if fault not in self.FAULTS:
            raise ValueError("unknown self-check fault %r" % fault)
        self.kind = kind
        self.fault = fault
        self.count = 225 if kind == 0 else int(round(50 * seconds))
        self.plateau_b = self.count * 550 // 1200     # first record of the second plateau
        self.tail = self.count * 1100 // 1200         # first record after it

    def record(self, i, heat):
        f = self.fault
        volts = [PUMP_VOLTS] * 5
        if f == "pump":
            volts[1] = 13.0
        if self.kind == 0:
            leds = [300 if (i < 50 and f != "led") else LED_DRY] * 11
            press = [0.0] * 5
            if f == "pressure":
                press[1] = 400.0
            if f == "heater":
                heat = 60.0
            return proto.encode_record(9, i, press, [1500] * 5, leds, [1] * 5, heat, volts)
        leds = [LED_DRY if f != "led" else 1500] * 11
        if i < self.plateau_b:
            pwm = 1500
            p = _ramp(i, 0, 100, 0.0, 1500.0)
            if f == "hold" and i > 100:
                p = 1500.0 - 1.5 * (i - 100)
        elif i < self.tail:
            pwm, p = 1200, 800.0
        else:
            pwm, p = 1000, 0.0
        t = heat + (0.012 * i if f != "heatrise" else 0.0)
        return proto.encode_record(10, i, [p] * 5, [pwm] * 5, leds, [1] * 5, t, volts)


def csv_records(path):
    """Re-encodes the rows of a raw-data CSV file (optional parameter line,
    header, one row per record) as sample records, in file order."""
    out = []
    with open(path, newline="", encoding="gb2312", errors="replace") as f:
        rows = list(csv.reader(f))
    hdr = None
    for n, row in enumerate(rows):
        if row and row[0].strip() == "status":
            hdr = n
            break
    if hdr is None:
        raise ValueError("no header line in %s" % path)
    names = [c.strip() for c in rows[hdr]]
    col = {name: k for k, name in enumerate(names)}
    need = ["status", "index"] + ["ch%d" % i for i in range(1, 6)] + \
        ["pwm%d" % i for i in range(1, 6)] + ["led%d" % i for i in range(1, 12)]
    for name in need:
        if name not in col:
            raise ValueError("column %s missing in %s" % (name, path))

    def get(row, name, default="0"):
        k = col.get(name)
        return row[k] if k is not None and k < len(row) and row[k] != "" else default

    for row in rows[hdr + 1:]:
        if not row or not row[0].strip():
            continue
        pwm = [int(float(get(row, "pwm%d" % i))) for i in range(1, 6)]
        out.append(proto.encode_record(
            int(float(get(row, "status"))), int(float(get(row, "index"))),
            [float(get(row, "ch%d" % i)) for i in range(1, 6)], pwm,
            [int(float(get(row, "led%d" % i))) for i in range(1, 12)],
            [int(float(get(row, "status%d" % i))) for i in range(1, 6)],
            float(get(row, "heat_temp")),
            [float(get(row, "pump%d_vol" % i)) for i in range(1, 6)],
            int(float(get(row, "env_temp"))), int(float(get(row, "air_pressure"))),
            float(get(row, "ds18b20"))))
    return out


def fmt_real(v):
    """A real number as the raw-data CSV writes it: six significant digits."""
    s = "%g" % v
    return s


# Pump model: the oscillation period of channel n's pump (seconds) from its period setting T
# and step width V.  A longer T lengthens the period, a wider V shortens it; each channel has
# its own base, so from T 20, V 4 every channel needs at most one step of T to reach its
# factory target within 5 %.
PUMP_BASE = (3.1, 3.5, 4.0, 5.0)
PUMP_PER_T = 0.12
PUMP_PER_V = 0.15
PUMP_AMPLITUDE = 500.0


def pump_period(ch, t, v):
    return max(1.0, PUMP_BASE[ch] + PUMP_PER_T * (t - 20) - PUMP_PER_V * (v - 4))


class PumpRun:
    """Records of a test run with the pump model on: channels 1 to 4 oscillate as sines from the
    first record (stage 5), each with the period its pump's T and V give at that moment (the
    phase runs on, so a new setting changes the period without a jump).  settings(ch) gives
    (T, V); modes per channel: "ok", "small" (amplitude 250 Pa), "flat" (no oscillation)."""

    def __init__(self, settings, modes):
        self.settings = settings
        self.modes = modes
        self.phase = [0.0] * 4
        self.last = -1
        self.base = TestRun([ChannelPlan("free") for _ in range(4)])

    def values(self, i):
        st, press, pwm, leds, chstat, volts = self.base.values(S0 + 100)
        while self.last < i:
            self.last += 1
            for ch in range(4):
                t, v = self.settings(ch)
                self.phase[ch] += 1.0 / (pump_period(ch, t, v) * RATE)
        for ch in range(4):
            mode = self.modes[ch]
            amp = {"ok": PUMP_AMPLITUDE, "small": 250.0}.get(mode, 0.0)
            press[ch] = amp * math.sin(2.0 * math.pi * self.phase[ch])
        return st, press, pwm, leds, chstat, volts

    def record(self, i, heat=37.5):
        st, press, pwm, leds, chstat, volts = self.values(i)
        return proto.encode_record(st, 10000 + i, press, pwm, leds, chstat, heat, volts)
