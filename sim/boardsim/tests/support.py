"""A simulator in a fresh sandbox, and a serial-port end for the tests."""
import json
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import tty

HERE = os.path.dirname(os.path.abspath(__file__))
SIMDIR = os.path.dirname(HERE)
SIM = os.path.join(SIMDIR, "mv410-boardsim")
MAKE_SYSROOT = os.path.join(os.path.dirname(SIMDIR), "make-sysroot")
sys.path.insert(0, SIMDIR)

from boardsim import proto  # noqa: E402


class Sandbox:
    def __init__(self, args=()):
        self.tmp = tempfile.mkdtemp(prefix="boardsim-")
        self.root = os.path.join(self.tmp, "root")
        try:
            subprocess.run(["sh", MAKE_SYSROOT, self.root], check=True, stdout=subprocess.DEVNULL)
        except (OSError, subprocess.CalledProcessError):
            shutil.rmtree(self.tmp, ignore_errors=True)
            raise
        self.log_path = os.path.join(self.root, "var/log/boardsim.jsonl")
        self.proc = subprocess.Popen([sys.executable, SIM, "--sysroot", self.root] + list(args),
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        if "ready" not in line:
            self.proc.kill()
            shutil.rmtree(self.tmp, ignore_errors=True)
            raise RuntimeError("simulator did not start: %s %s" % (line, self.proc.stderr.read()))
        self.ready_line = line
        self.sock = None

    def path(self, rel):
        return os.path.join(self.root, rel)

    def ctl(self, *commands):
        r = subprocess.run([sys.executable, SIM, "--sysroot", self.root] +
                           [a for c in commands for a in ("--ctl", c)],
                           capture_output=True, text=True, timeout=20)
        return r.returncode, r.stdout.strip().splitlines()

    def say(self, command):
        """One command over the control socket; the reply line."""
        if self.sock is None:
            self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.sock.settimeout(20)
            self.sock.connect(self.path("var/run/boardsim.sock"))
            self.sockf = self.sock.makefile("rwb")
        self.sockf.write((command + "\n").encode())
        self.sockf.flush()
        return self.sockf.readline().decode().rstrip("\n")

    def ok(self, command):
        reply = self.say(command)
        if not reply.startswith("ok"):
            raise AssertionError("%s -> %s" % (command, reply))
        return reply

    def power(self, on):
        with open(self.path("sys/class/gpio/gpio271/value"), "w") as f:
            f.write("1" if on else "0")

    def wait_powered(self, on=True, timeout=3.0, settle=True):
        end = time.time() + timeout
        while time.time() < end:
            if ("power=%d" % on) in self.ok("status"):
                if on and settle:
                    time.sleep(0.35)     # the board's boot time
                return
            time.sleep(0.02)
        raise AssertionError("board power did not become %d" % on)

    def log(self):
        with open(self.log_path, encoding="utf-8") as f:
            return [json.loads(l) for l in f if l.strip()]

    def log_since(self, mark):
        return self.log()[mark:]

    def log_len(self):
        return len(self.log())

    def stop(self):
        if self.sock is not None:
            self.sockf.close()
            self.sock.close()
            self.sock = None
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc.stdout.close()
        self.proc.stderr.close()

    def remove(self):
        shutil.rmtree(self.tmp, ignore_errors=True)


class Port:
    """The program's end of a board line."""

    def __init__(self, path, head=proto.HEAD_CTL):
        self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        tty.setraw(self.fd)
        self.cutter = proto.Cutter(head)
        self.frames = []
        self.raw = bytearray()

    def close(self):
        os.close(self.fd)

    def write(self, data):
        os.write(self.fd, bytes(data))

    def send(self, cmd, data=b"", status=0xFF, head=proto.HEAD_CTL):
        self.write(proto.build(head, cmd, status, data))

    def pump(self, t):
        end = time.time() + t
        while True:
            left = end - time.time()
            if left <= 0:
                break
            r, _, _ = select.select([self.fd], [], [], min(left, 0.02))
            if r:
                try:
                    data = os.read(self.fd, 65536)
                except BlockingIOError:
                    continue
                self.raw += data
                for ev in self.cutter.feed(data):
                    if ev[0] == "frame":
                        self.frames.append(ev[1])

    def drain(self, t=0.1):
        self.pump(t)
        self.frames.clear()
        self.raw.clear()

    def wait(self, pred, timeout=2.0):
        """First frame (new since the last drain) matching pred, or None."""
        end = time.time() + timeout
        while True:
            for fr in self.frames:
                if pred(fr):
                    return fr
            if time.time() >= end:
                return None
            self.pump(0.02)

    def answer(self, cmd, timeout=2.0):
        return self.wait(lambda f: f.cmd == cmd and f.status != 0xFF, timeout)

    def report(self, cmd, timeout=2.0):
        return self.wait(lambda f: f.cmd == cmd and f.status == 0xFF, timeout)
