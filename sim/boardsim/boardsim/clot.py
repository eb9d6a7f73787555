"""A re-computation of the analyser's clotting-time search and of its
run-time record checks, used to show that the records this simulator makes
give the times and fault codes that were asked for.

Points are (index, value) with value rounded to single precision, as the
analyser keeps them.  The search runs in passes as the measurement does: a
pass whenever 500 points lie beyond the channel's start point.
"""
import math
import struct

from . import proto


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


Z = (0, 0.0)


class Channel:
    def __init__(self, th_value=0.4, th_stop=0.1, th_jump=0.2, th_result=0.2):
        self.th_value, self.th_stop, self.th_jump, self.th_result = th_value, th_stop, th_jump, th_result
        self.start = Z
        self.peaks, self.zups, self.zdowns, self.valleys, self.ampli = [], [], [], [], []
        self.ended = False
        self.err = 0
        self.time = 0.0
        self.stopped = False
        self.stop_point = Z
        self.count = 0
        self.cmin = 0.0
        self.cmax = 0.0
        self.end_at = None      # point count when the channel ended


def find_peak(pts, pp, pv):
    n = len(pts)
    for i in range(max(pv[0] - 75, 75), n - 75):
        p = pts[i]
        if p[0] < pv[0] or p[1] <= 100.0 or p[0] <= 74:
            continue
        if p[0] - pp[0] <= 74 or p[0] - pv[0] < 37.5:
            continue
        if p[1] >= max(q[1] for q in pts[i - 75:i]) and p[1] >= max(q[1] for q in pts[i:i + 75]):
            return p
    return Z


def find_valley(pts, pp, pv):
    n = len(pts)
    for i in range(max(pp[0] - 75, 75), n - 75):
        p = pts[i]
        if p[0] < pp[0] or p[1] >= -100.0 or p[0] <= 74:
            continue
        if p[0] - pp[0] < 37.5 or p[0] - pv[0] <= 74:
            continue
        if p[1] <= min(q[1] for q in pts[i - 75:i]) and p[1] <= min(q[1] for q in pts[i:i + 75]):
            return p
    return Z


def find_zero_up(pts, pp, pv):
    a = pp[0]
    if a < 0 or a >= len(pts):
        return Z
    k = a
    while k >= 0:
        p = pts[k]
        if p[0] > a:
            k -= 1
            continue
        if p[0] <= pv[0] or k == 0:
            return Z
        if p[1] < 0:
            return p
        k -= 1
    return Z


def find_zero_down(pts, pp):
    a = pp[0]
    if a < 0:
        return Z
    for k in range(max(a - 75, 0), len(pts)):
        if pts[k][0] >= a and pts[k][1] < 0:
            return pts[k]
    return Z


def _last(lst):
    return lst[-1] if lst else Z


def is_channel_stop(c, pts):
    s = _last(c.valleys)
    if s[0] >= len(pts):
        return
    for p in pts[s[0]:]:
        v = p[1]
        if abs(v) >= 1500.0:
            c.stop_point = p
            c.stopped = True
            return
        if abs(v) <= 150.0:
            if c.cmin > v:
                c.cmin = v
            elif v > c.cmax:
                c.cmax = v
            before = c.count
            c.count += 1
            if before >= 1000:
                c.count = 0
                if c.cmax - c.cmin < 100.0:
                    c.stop_point = s
                    c.stopped = True
                    return
                c.cmin = c.cmax = 0.0
                c.count = 0


def find_all_peak_valley(c, pts):
    while True:
        pv = _last(c.valleys)
        pk = find_peak(pts, _last(c.peaks), pv)
        if pk[0] <= pv[0]:
            return
        c.peaks.append(pk)
        zu = find_zero_up(pts, pk, pv)
        if zu[0] > pv[0]:
            c.zups.append(zu)
        zd = find_zero_down(pts, pk)
        if zd[0] > pv[0]:
            c.zdowns.append(zd)
        va = find_valley(pts, pk, pv)
        if va[0] <= pv[0]:
            return
        c.valleys.append(va)


def sync(c):
    a = c.valleys[-1][0] if c.valleys else 0
    for lst in (c.peaks, c.zups, c.zdowns):
        if lst and lst[-1][0] > a:
            lst.pop()


def calc_start(c, pts):
    n = len(pts)
    v = _last(c.valleys)
    if n - v[0] <= 425:
        c.start = v
    elif n > 75:
        c.start = pts[n - 75]
    elif n > 0:
        c.start = pts[-1]
    else:
        c.start = Z


def amplitudes(c):
    merged = sorted(c.peaks + c.valleys, key=lambda p: p[0])
    out = []
    for k in range(1, len(merged)):
        if k % 2:
            pos, lst = (k - 1) // 2, c.zdowns
        else:
            pos, lst = k // 2, c.zups
        if pos >= len(lst):
            break
        out.append((lst[pos][0], f32(abs(f32(merged[k][1] - merged[k - 1][1])))))
    # smoothing over the unsmoothed neighbours
    sm = []
    n = len(out)
    for i in range(n):
        if n == 1:
            win = out[0:1]
        elif i == 0:
            win = out[0:2]
        elif i == n - 1:
            win = out[n - 2:n]
        else:
            win = out[i - 1:i + 2]
        sm.append((out[i][0], f32(sum(float(w[1]) for w in win) / len(win))))
    return sm


def baseline(amp):
    n = len(amp)
    limit = min(n, 6)
    vals = [float(a[1]) for a in amp]
    start_avg = sum(vals[:3]) / len(vals[:3])
    for i in range(2, limit):
        w = vals[i - 2:i + 1]
        m = sum(w) / 3
        sd = math.sqrt(sum((x - m) ** 2 for x in w) / 3)
        cv = sd / m if m else float("inf")
        if cv <= 0.025 and start_avg >= m:
            return m, i - 2
    return start_avg, 0


def _ratio(amp, k, avg):
    return f32(amp[k][1] / f32(float(avg))) if avg else float("inf")


def jump_flag(stop, amp, avg, start, th):
    L = th + 1.0
    n = len(amp)
    if stop:
        for k in range(max(start, 0), n):
            if _ratio(amp, k, avg) >= L:
                return k
        return 0
    for k in range(max(start, 0), n - 1):
        if _ratio(amp, k, avg) >= L and _ratio(amp, k + 1, avg) >= L and \
                float(amp[k + 1][1]) >= 0.9 * float(amp[k][1]):
            return k
    return 0


def jump_point(stop, amp, avg, start, level):
    if start <= 0:
        return start
    n = len(amp)
    if not stop:
        k = start
        while k >= 1:
            rk, rk1 = _ratio(amp, k, avg), _ratio(amp, k - 1, avg)
            if rk >= level and rk1 < level:
                return k
            if rk < level and rk1 < level:
                return start
            k -= 1
        return start
    if start >= n or _ratio(amp, start, avg) >= level:
        return start
    for k in range(start + 1, n):
        if _ratio(amp, k, avg) >= level:
            return k
    best = start
    for k in range(start, n):
        if amp[k][1] >= amp[best][1]:
            best = k
    return best


def fit_start(amp, r):
    lo = max(r - 4, 0)
    k = r
    while k - 1 >= lo:
        if f32(amp[k - 1][1] - amp[k][1]) >= -0.001:
            return k
        k -= 1
    return lo


def fit_end(amp, r):
    end = min(len(amp), r + 9)
    if r + 1 >= end:
        return r + 1
    k = r
    while k + 1 < end:
        if amp[k + 1][1] - amp[k][1] <= 0.001:
            return k + 1
        k += 1
    return end


def _solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        piv = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[piv] = m[piv], m[col]
        if m[col][col] == 0:
            return None
        for r in range(col + 1, n):
            f = m[r][col] / m[col][col]
            for c in range(col, n + 1):
                m[r][c] -= f * m[col][c]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][c] * x[c] for c in range(r + 1, n))) / m[r][r]
    return x


def polyfit(xs, ys, deg):
    """Least squares: coefficients [c0, c1, (c2)]."""
    a = [[sum(x ** (i + j) for x in xs) for j in range(deg + 1)] for i in range(deg + 1)]
    b = [sum(y * x ** i for x, y in zip(xs, ys)) for i in range(deg + 1)]
    return _solve(a, b)


def result_end(c, x, n):
    if c.ended:
        return
    if c.zups:
        x -= c.zups[0][0]
    c.time = (x + 100) / 50.0
    c.ended, c.err, c.end_at = True, 0, n


def result_error(c, code, n):
    if c.ended:
        return
    c.ended, c.err, c.time, c.end_at = True, code, -1.0, n


def calc_perid(c, stop, n_pts):
    if c.ended:
        return
    amp = amplitudes(c)
    c.ampli = amp
    n = len(amp)
    if not stop and n <= 4:
        return
    if stop and n <= 2:
        if c.stopped:
            result_end(c, c.stop_point[0], n_pts)
        else:
            result_error(c, 2, n_pts)
        return
    pre_avg, pre_l = baseline(amp)
    avg = int(pre_avg)
    th = c.th_stop if stop else c.th_value
    tr = jump_flag(stop, amp, avg, pre_l, th)
    r = jump_point(stop, amp, avg, tr, c.th_jump + 1.0)
    if r <= 0:
        if stop:
            result_end(c, float(c.valleys[-1][0]) if c.valleys else 0.0, n_pts)
        return
    fe = fit_end(amp, r)
    fs = fit_start(amp, r)
    xs = [float(amp[i][0]) for i in range(fs, fe)]
    ys = [float(amp[i][1]) / pre_avg - 1.0 for i in range(fs, fe)]
    d = fe - fs
    thr = c.th_result
    xr = amp[r][0]
    kind = 0
    A = B = C = 0.0
    if d > 3:
        co = polyfit(xs, ys, 2)
        if co:
            C, B, A = co
        kind = 2
    elif d >= 2:
        co = polyfit(xs, ys, 1)
        if co:
            C, B = co
        kind = 1
    if kind == 2:
        disc = B * B - 4 * A * (C - thr)
        if disc >= 0 and A != 0:
            x = (math.sqrt(disc) - B) / (2 * A)
            if xr - 450 <= x <= xr + 450:
                result_end(c, x, n_pts)
                return
        co = polyfit(xs, ys, 1)
        if co:
            C, B = co
        kind = 1
    if kind == 1:
        x = (thr - C) / B if B else math.copysign(float("inf"), thr - C)
    else:
        x = f32(float(fs) * float(amp[fs][1])) / pre_avg / (thr + 1.0)
        x = min(max(x, xr - 450), xr + 450)
    s, e = amp[fs], amp[fe - 1]
    rs, re = s[1] / pre_avg, e[1] / pre_avg
    lower = xr - 450
    if rs > thr + 1:
        lower = max(s[0] * thr / (rs - 1), xr - 450)
    upper = xr + 450
    if re < thr + 1:
        upper = min(e[0] * thr / (re - 1), xr + 450)
    if x < lower:
        x = lower
    if x > upper:
        x = upper
    if x < lower or x > upper or x != x:
        result_error(c, 3, n_pts)
    else:
        result_end(c, x, n_pts)


def run_channel(values, th_value=0.4, until=None):
    """Feeds a channel's pressures (Pa, point 0 first) through the search
    pass by pass; at the end (or at `until` points) the last computation of
    an unfinished channel.  Returns the Channel."""
    c = Channel(th_value=th_value)
    pts = []
    total = len(values) if until is None else min(until, len(values))
    for i in range(total):
        pts.append((i, f32(values[i])))
        if c.ended or len(pts) - c.start[0] < 500:
            continue
        is_channel_stop(c, pts)
        find_all_peak_valley(c, pts)
        sync(c)
        calc_start(c, pts)
        calc_perid(c, c.stopped, len(pts))
        if c.ended:
            break
    if not c.ended:
        if not pts:
            result_error(c, 1, 0)
        else:
            calc_perid(c, True, len(pts))
    return c


# --- run-time record checks ---------------------------------------------------

def _window_fault(recs, key, bad):
    if len(recs) < 5:
        return False
    last = recs[-5:]
    for i in range(len(last[0][key])):
        if all(bad(r[key][i]) for r in last):
            return True
    return False


def _slopes(recs, led, window=10):
    ys = [float(r["led"][led]) for r in recs]
    out = []
    for s in range(0, len(ys) - window + 1):
        xs = list(range(s, s + window))
        co = polyfit([float(x) for x in xs], ys[s:s + window], 1)
        out.append(co[1] if co else 0.0)
    return out


def _stable(recs):
    last = recs[-5:]
    return sum(1 for i in range(5) if all(r["pwm"][i] == last[0]["pwm"][i] for r in last))


class Checker:
    """Record checks of a live run; feed() returns the fault code or ''."""

    def __init__(self, th=None):
        from .signal import TH
        self.th = dict(TH if th is None else th)
        self.window = []
        self.stages = {2: [], 3: [], 4: [], 5: []}

    def feed(self, rec):
        code = ""
        self.window.append(rec)
        if len(self.window) <= 9999:
            if _window_fault(self.window, "volts", lambda v: f32(v) > 12.0):
                code = "E003.1"
            elif _window_fault(self.window, "led", lambda v: v < 800 or v > 4095):
                code = "E003.2"
            elif _window_fault(self.window, "pressure", lambda v: abs(f32(v)) > 2900.0):
                code = "E003.3"
        else:
            self.window = []
        st = rec["status"]
        if st in self.stages:
            lst = self.stages[st]
            lst.append(rec)
            c = {2: self._sample_in, 3: self._fixed, 4: self._waste}.get(st)
            if c:
                code = c(lst) or code
        return code

    def _sample_in(self, lst):
        n = len(lst)
        code = ""
        if n <= 10:
            return ""
        if n <= 30:
            for r in lst[:5]:
                if sum(1 for p in r["pressure"] if f32(p) < -300.0 or f32(p) > 500.0) > 4:
                    code = "E021"
        if _stable(lst) > 4:
            pos, lo = 0, 1000000
            for k, r in enumerate(lst):
                if r["pwm"][4] < lo:
                    pos, lo = k, r["pwm"][4]
            ps = 0.0 if pos <= 5 else f32(sum(f32(r["pressure"][4]) for r in lst[pos - 5:pos]) / 5.0)
            code = "E019" if ps >= f32(-100 - self.th["c_air_ps_th"]) else "E014"
        return code

    def _fixed(self, lst):
        if len(lst) <= 10:
            return ""
        come, leave = self.th["c_come_pd_slope"], self.th["c_leave_pd_slope"]
        if _stable(lst) <= 4:
            t = 0
            for k in _slopes(lst, 8):
                if k >= leave:
                    t += 1
                elif k < come:
                    t = 0
                    continue
                elif t:
                    t += 1
                else:
                    continue
                if t > 39:
                    return "E006"
            return ""
        seen = sum(1 for led in (0, 2, 4, 6, 8) if any(k < come for k in _slopes(lst, led)))
        if seen == 0:
            return "E014"
        if seen < 5:
            return "E020"
        return ""

    def _waste(self, lst):
        if len(lst) > 10 and _stable(lst) > 4:
            return "E007"
        return ""


def check_records(records):
    """First fault code over a list of 69-byte records and the point where it
    came, or ('', None)."""
    ch = Checker()
    for n, r in enumerate(records):
        code = ch.feed(proto.decode_record(r))
        if code:
            return code, n
    return "", None
