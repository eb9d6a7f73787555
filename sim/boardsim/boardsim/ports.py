"""Event loop, frame log and the two serial lines (pseudo-terminals)."""
import errno
import heapq
import itertools
import json
import os
import selectors
import time
import tty

from . import proto


class Loop:
    def __init__(self):
        self.sel = selectors.DefaultSelector()
        self.timers = []
        self.seq = itertools.count()
        self.running = False

    def call_later(self, delay, fn, *args):
        heapq.heappush(self.timers, (time.monotonic() + max(0.0, delay), next(self.seq), fn, args))

    def add_reader(self, fd, fn):
        self.sel.register(fd, selectors.EVENT_READ, fn)

    def remove_reader(self, fd):
        try:
            self.sel.unregister(fd)
        except (KeyError, ValueError):
            pass

    def run(self):
        self.running = True
        while self.running:
            now = time.monotonic()
            timeout = 0.01
            if self.timers:
                timeout = max(0.0, min(timeout, self.timers[0][0] - now))
            for key, _ in self.sel.select(timeout):
                key.data()
            now = time.monotonic()
            while self.timers and self.timers[0][0] <= now:
                _, _, fn, args = heapq.heappop(self.timers)
                fn(*args)

    def stop(self):
        self.running = False


class FrameLog:
    """One JSON object a line: time, port, dir, hex, cmd, note (and error
    for protocol errors)."""

    def __init__(self, path, records=True):
        self.path = path
        self.records = records
        self.f = open(path, "a", buffering=1, encoding="utf-8")

    def write(self, port, direction, raw=b"", cmd=None, note="", error=False):
        if not self.records and cmd == 0xCD16 and not error and not note.startswith("fail"):
            return
        h = proto.hexs(raw[:256])
        if len(raw) > 256:
            h += " ... (%d bytes)" % len(raw)
        entry = {"time": round(time.time(), 6), "port": port, "dir": direction, "hex": h,
                 "cmd": proto.cmd_name(cmd), "note": note}
        if error:
            entry["error"] = True
        self.f.write(json.dumps(entry, ensure_ascii=False) + "\n")

    def close(self):
        self.f.close()


class Line:
    """One board's serial line: a pseudo-terminal whose slave is linked at
    the sandbox's device path.  Output is paced at the line rate (10 bits a
    byte); with split N each write carries at most N bytes."""

    def __init__(self, loop, log, name, link, baud, on_bytes, split=0):
        self.loop, self.log, self.name, self.link, self.baud = loop, log, name, link, baud
        self.on_bytes = on_bytes
        self.split = split
        self.master = self.slave = None
        self.slave_name = None
        self.out = []           # frames (bytes) waiting for the line
        self.pending = bytearray()
        self.next_t = 0.0
        self.writing = False
        self.dropped = 0

    def open(self):
        m, s = os.openpty()
        tty.setraw(s)
        os.set_blocking(m, False)
        self.master, self.slave = m, s
        self.slave_name = os.ttyname(s)
        try:
            os.unlink(self.link)
        except FileNotFoundError:
            pass
        os.symlink(self.slave_name, self.link)
        self.loop.add_reader(m, self._readable)

    def close(self):
        if self.master is None:
            return
        self.loop.remove_reader(self.master)
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass
        self.master = self.slave = None
        try:
            if os.path.islink(self.link):
                os.unlink(self.link)
        except OSError:
            pass
        self.out.clear()
        self.pending.clear()

    @property
    def is_open(self):
        return self.master is not None

    def _readable(self):
        try:
            data = os.read(self.master, 65536)
        except BlockingIOError:
            return
        except OSError as e:
            if e.errno == errno.EIO:
                return
            raise
        if data:
            self.on_bytes(data)

    def clear_output(self):
        self.out.clear()
        self.pending.clear()

    def write(self, data):
        """Queue bytes for the line."""
        if self.master is None:
            return
        self.out.append(bytes(data))
        if not self.writing:
            self.writing = True
            self.loop.call_later(max(0.0, self.next_t - time.monotonic()), self._pump)

    def _pump(self):
        """Takes the next piece for the line and writes it when its last byte
        has gone over the wire."""
        if self.master is None:
            self.writing = False
            return
        if not self.pending:
            if not self.out:
                self.writing = False
                return
            if self.split <= 0:
                self.pending += self.out.pop(0)
            else:
                while self.out and len(self.pending) < self.split:
                    self.pending += self.out.pop(0)
        n = len(self.pending) if self.split <= 0 else min(self.split, len(self.pending))
        chunk = bytes(self.pending[:n])
        del self.pending[:n]
        now = time.monotonic()
        self.next_t = max(self.next_t, now) + len(chunk) * 10.0 / self.baud
        self.loop.call_later(self.next_t - now, self._write, chunk)

    def _write(self, chunk):
        if self.master is None:
            self.writing = False
            return
        try:
            os.write(self.master, chunk)
        except (BlockingIOError, OSError):
            self.dropped += len(chunk)
            self.log.write(self.name, "tx", chunk[:16], None,
                           "line buffer full, %d bytes lost (nobody reads the port)" % len(chunk))
        self._pump()
