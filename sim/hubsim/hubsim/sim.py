"""The running hub: UDP announcer, TCP listener on 127.0.0.1, control socket, frame log."""
import argparse
import ipaddress
import json
import os
import shlex
import socket
import struct
import threading
import time

from . import codec, records

FORBIDDEN = {"/", "/root", "/etc", "/dev", "/sys", "/usr", "/bin", "/opt", "/mnt", "/tmp",
             "/proc", "/var", "/home", "/boot", "/lib"}

HELP = """commands (one a line; reply "ok ..." or "err ..."):
  help                         this text
  login normal|silent|short    answer login with TcpCycle/KeepTime, not at all, or 4 bytes
  cycle TCPCYCLE KEEPTIME      the login reply's numbers (seconds)
  silent on|off                answer nothing at all (frames are still logged)
  result-reply CODE|silent     byte 1 of the acknowledgement of a result message (0 = taken)
  result-script [ANSWER ...]   the answers to the next result messages, one each, before
                               result-reply applies again: ack (0), nak (1), a CODE, silent, or
                               close (drop the connection instead of answering); none: cleared
  messages                     the result messages taken whole: record ids, sample numbers,
                               problems found in their header and JSON
  status-reply CODE|silent     byte 1 of the status reply (0 = positive)
  announce [COUNT [IP PORT]]   send COUNT announcements (default 1) of IP:PORT (default ours)
  announce-crc right|HEX       the CRC of the announcements from now on: the true one, or the
                               16-bit value HEX (e.g. 0000)
  send KIND [ARG]              robustness frames on the connection: two-frames, split, nohead,
                               badcrc, short-login, login-reply, status-reply CODE,
                               short-status (02 alone), result-ack CODE, record-request TIME,
                               two-requests TIME, unknown-cmd
  close                        drop the connection
  stats                        counts of received frames by command and of errors
  port                         the TCP port"""


def check_sysroot(path):
    if not path:
        raise SystemExit("mv410-hubsim: no sandbox: give --sysroot DIR or set MV410_SYSROOT")
    root = os.path.realpath(path)
    if root in FORBIDDEN or not os.path.isdir(root):
        raise SystemExit("mv410-hubsim: refusing sandbox %s" % root)
    return root


def program_udp_port(root):
    """The port the program listens on for announcements in this sandbox."""
    try:
        with open(os.path.join(root, "etc/sim/port-52055")) as f:
            return int(f.read().strip())
    except (OSError, ValueError):
        return 52055


class Log:
    def __init__(self, path):
        self.path = path
        self.lock = threading.Lock()
        open(path, "w").close()

    def write(self, kind, **fields):
        entry = {"t": round(time.time(), 3), "kind": kind}
        entry.update(fields)
        with self.lock, open(self.path, "a") as f:
            f.write(json.dumps(entry) + "\n")


def loopback(text):
    """Only an address of the loopback network: the simulator never listens elsewhere."""
    try:
        address = ipaddress.IPv4Address(text)
    except ValueError:
        raise argparse.ArgumentTypeError("not an IPv4 address: %s" % text)
    if not address.is_loopback:
        raise argparse.ArgumentTypeError("not a loopback address: %s" % text)
    return str(address)


class Hub:
    def __init__(self, root, tcp_port=0, udp_port=None, announce=5, interval=1.0,
                 announce_ip="127.0.0.1", announce_port=None, tcp_cycle=1, keep_time=3,
                 login="normal", announce_crc=None, tcp_host="127.0.0.1"):
        self.root = root
        for d in ("var/run", "var/log"):
            os.makedirs(os.path.join(root, d), exist_ok=True)
        self.sock_path = os.path.join(root, "var/run/hubsim.sock")
        self.ready_path = os.path.join(root, "var/run/hubsim.ready")
        self.log = Log(os.path.join(root, "var/log/hubsim.jsonl"))
        self.udp_port = udp_port or program_udp_port(root)
        self.announce_count = announce
        self.interval = interval
        self.announce_ip = announce_ip
        self.announce_port = announce_port
        self.announce_crc = announce_crc  # None: the true CRC
        self.tcp_cycle = tcp_cycle
        self.keep_time = keep_time
        self.login = login
        self.silent = False
        self.result_reply = 0
        self.status_reply = 0
        self.lock = threading.Lock()
        self.conn = None
        self.stats = {}
        self.message = {}  # frames of a result message being gathered, by packet number
        self.message_order = []  # their packet numbers in the order they came
        self.result_script = []  # answers to the next result messages
        self.messages = []  # summaries of the result messages taken whole
        self.stop = threading.Event()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.tcp_host = loopback(tcp_host)
        self.listener.bind((self.tcp_host, tcp_port))
        self.listener.listen(4)
        self.tcp_port = self.listener.getsockname()[1]

    # -- life cycle
    def serve(self):
        try:
            os.unlink(self.sock_path)
        except FileNotFoundError:
            pass
        ctl = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        ctl.bind(self.sock_path)
        ctl.listen(4)
        threading.Thread(target=self._control, args=(ctl,), daemon=True).start()
        threading.Thread(target=self._announcer, args=(self.announce_count,), daemon=True).start()
        self.log.write("note", text="started tcp %s:%d, announcing to 127.0.0.1:%d"
                       % (self.tcp_host, self.tcp_port, self.udp_port))
        with open(self.ready_path, "w") as f:
            f.write("%d\n" % self.tcp_port)
        print("ready %d" % self.tcp_port, flush=True)
        try:
            while not self.stop.is_set():
                try:
                    conn, peer = self.listener.accept()
                except OSError:
                    break
                threading.Thread(target=self._connection, args=(conn, peer), daemon=True).start()
        except KeyboardInterrupt:
            pass
        return 0

    # -- announcements
    def _announcer(self, count, ip=None, port=None):
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        ip = ip or self.announce_ip
        port = port or self.announce_port or self.tcp_port
        for i in range(count):
            if self.stop.is_set():
                break
            crc = self.announce_crc
            data = codec.announcement(ip, port, crc=crc)
            s.sendto(data, ("127.0.0.1", self.udp_port))
            self.log.write("udp", dir="tx", to=self.udp_port, ip=ip, port=port, len=len(data),
                           crc=data[-2:].hex())
            if i + 1 < count:
                time.sleep(self.interval)
        s.close()

    # -- the connection
    def _connection(self, conn, peer):
        with self.lock:
            old, self.conn = self.conn, conn
        if old is not None:
            self._close(old)
        self.log.write("event", text="connected", peer="%s:%d" % peer)
        reader = codec.Reader()
        while True:
            try:
                data = conn.recv(4096)
            except OSError:
                data = b""
            if not data:
                break
            now = time.time()
            for frame, error in reader.feed(data):
                self._received(conn, frame, error, now)
        with self.lock:
            if self.conn is conn:
                self.conn = None
        self.log.write("event", text="closed", peer="%s:%d" % peer)
        try:
            conn.close()
        except OSError:
            pass

    def _close(self, conn):
        try:
            conn.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        try:
            conn.close()
        except OSError:
            pass

    def _count(self, key):
        with self.lock:
            self.stats[key] = self.stats.get(key, 0) + 1

    def _received(self, conn, frame, error, now):
        if frame is None or error:
            self._count("errors")
            self.log.write("rx", error=error, raw=frame.raw.hex() if frame else None)
            return
        cmd = frame.cmd
        entry = {"cmd": cmd, "len": frame.length, "total": frame.total, "number": frame.number,
                 "send_ms": frame.send_ms, "payload": frame.payload.hex(), "raw": frame.raw.hex(),
                 "rx_t": now}
        self._count("0x%02x" % cmd if cmd is not None and frame.number <= 1 else "cont")
        answer = None
        if frame.number > 1 or cmd == 0x03:
            answer = self._gather(frame, entry)
        self.log.write("rx", **entry)
        if answer is not None:
            self._answer_result(conn, answer)
        if self.silent:
            return
        if frame.number > 1 or cmd == 0x03:
            return
        if cmd == 0x01:
            self._answer_login(conn)
        elif cmd == 0x02 and self.status_reply != "silent":
            self._send(conn, bytes([0x02, int(self.status_reply)]))

    def _gather(self, frame, entry):
        """Adds a frame to the message being gathered; when the message is whole, logs it with
        its checks and returns the answer due to it (None: not whole yet)."""
        if frame.number == 1:
            self.message = {}
            self.message_order = []
        self.message[frame.number] = frame.payload
        self.message_order.append(frame.number)
        if not (len(self.message) == frame.total and
                all(n in self.message for n in range(1, frame.total + 1))):
            return None
        body = b"".join(self.message[n] for n in range(1, frame.total + 1))
        order = self.message_order
        self.message = {}
        self.message_order = []
        problems, recs, count = records.check(body)
        if order != list(range(1, frame.total + 1)):
            problems.append("packets in the order %s" % order)
        summary = {"ids": [r.get("RecordID") for r in recs],
                   "sample_numbers": [r.get("SampleInfo", {}).get("SampleNumber") for r in recs],
                   "frames": frame.total, "problems": problems}
        entry["message"] = {"records": count, "header": body[:23].hex(),
                            "text": body[23:].decode("utf-8", "replace"), "body_len": len(body),
                            "problems": problems, "ids": summary["ids"]}
        with self.lock:
            self.messages.append(summary)
            answer = self.result_script.pop(0) if self.result_script else self.result_reply
        self._count("messages")
        return answer

    def _answer_result(self, conn, answer):
        if self.silent or answer == "silent":
            self.log.write("note", text="result message left unanswered")
            return
        if answer == "close":
            self.log.write("note", text="connection dropped instead of an answer")
            self._close(conn)
            return
        self._send(conn, bytes([0x03, int(answer)]))

    def _answer_login(self, conn):
        if self.login == "silent":
            return
        if self.login == "short":
            self._send(conn, bytes([0x01, 0x00, 0x00, 0x00]))
            return
        self._send(conn, bytes([0x01, 0x00, 0x00]) + struct.pack(">HB", self.tcp_cycle, self.keep_time))

    def _send(self, conn, payload, raw=None):
        data = raw if raw is not None else codec.build(payload)
        try:
            conn.sendall(data)
        except OSError as e:
            self.log.write("tx", error=str(e))
            return False
        self.log.write("tx", cmd=payload[0] if payload else None, payload=payload.hex(), raw=data.hex())
        return True

    # -- robustness frames
    def send_kind(self, kind, arg=None):
        conn = self.conn
        if conn is None:
            return "err no connection"
        if kind == "two-frames":
            a = codec.build(bytes([0x02, 0x00]))
            b = codec.build(bytes([0x55, 0x00]))
            self._send(conn, b"\x02\x00", raw=a + b)
        elif kind == "split":
            f = codec.build(bytes([0x56, 0x00]))
            self._send(conn, b"\x56\x00", raw=f[:10])
            time.sleep(0.2)
            self._send(conn, b"", raw=f[10:])
        elif kind == "nohead":
            self._send(conn, b"", raw=b"\x01\x02\x03\x04\x05")
        elif kind == "badcrc":
            f = bytearray(codec.build(bytes([0x02, 0x00])))
            f[-1] ^= 0xFF
            self._send(conn, b"\x02\x00", raw=bytes(f))
        elif kind == "short-login":
            self._send(conn, bytes([0x01, 0x00, 0x00, 0x00]))
        elif kind == "login-reply":
            self._answer_login(conn)
        elif kind == "status-reply":
            self._send(conn, bytes([0x02, int(arg or 0)]))
        elif kind == "short-status":
            self._send(conn, bytes([0x02]))
        elif kind == "result-ack":
            self._send(conn, bytes([0x03, int(arg or 0)]))
        elif kind == "record-request":
            text = (arg or time.strftime("%Y%m%d%H%M%S")).encode("ascii")
            self._send(conn, bytes([0x82, 0x00]) + text[:14].ljust(14, b"0"))
        elif kind == "two-requests":
            text = (arg or time.strftime("%Y%m%d%H%M%S")).encode("ascii")[:14].ljust(14, b"0")
            f = codec.build(bytes([0x82, 0x00]) + text)
            self._send(conn, bytes([0x82, 0x00]) + text, raw=f + f)
        elif kind == "unknown-cmd":
            self._send(conn, bytes([0x57, 0x00]))
        else:
            return "err unknown kind %s" % kind
        return "ok sent %s" % kind

    # -- control
    def _control(self, server):
        while True:
            try:
                c, _ = server.accept()
            except OSError:
                return
            threading.Thread(target=self._control_client, args=(c,), daemon=True).start()

    def _control_client(self, c):
        f = c.makefile("rwb")
        for line in f:
            try:
                reply = self.command(line.decode("utf-8", "replace").strip())
            except Exception as e:  # a bad command never ends the simulator
                reply = "err %s" % e
            f.write((reply.replace("\n", "\\n") + "\n").encode("utf-8"))
            f.flush()
        c.close()

    def command(self, line):
        words = shlex.split(line)
        if not words:
            return "err empty"
        cmd, args = words[0], words[1:]
        self.log.write("ctl", text=line)
        if cmd == "help":
            return "ok " + HELP
        if cmd == "login" and args and args[0] in ("normal", "silent", "short"):
            self.login = args[0]
        elif cmd == "cycle" and len(args) == 2:
            self.tcp_cycle, self.keep_time = int(args[0]), int(args[1])
        elif cmd == "silent" and args and args[0] in ("on", "off"):
            self.silent = args[0] == "on"
        elif cmd == "result-reply" and args:
            self.result_reply = args[0] if args[0] == "silent" else int(args[0])
        elif cmd == "result-script":
            named = {"ack": 0, "nak": 1, "silent": "silent", "close": "close"}
            script = [named[w] if w in named else int(w) for w in args]
            with self.lock:
                self.result_script = script
        elif cmd == "messages":
            with self.lock:
                return "ok " + json.dumps(self.messages, ensure_ascii=False)
        elif cmd == "status-reply" and args:
            self.status_reply = args[0] if args[0] == "silent" else int(args[0])
        elif cmd == "announce":
            count = int(args[0]) if args else 1
            ip, port = (args[1], int(args[2])) if len(args) >= 3 else (None, None)
            threading.Thread(target=self._announcer, args=(count, ip, port), daemon=True).start()
        elif cmd == "announce-crc" and args:
            self.announce_crc = None if args[0] == "right" else int(args[0], 16) & 0xFFFF
        elif cmd == "send" and args:
            return self.send_kind(args[0], args[1] if len(args) > 1 else None)
        elif cmd == "close":
            conn = self.conn
            if conn is None:
                return "err no connection"
            self._close(conn)
        elif cmd == "stats":
            with self.lock:
                return "ok " + json.dumps(self.stats, sort_keys=True)
        elif cmd == "port":
            return "ok %d" % self.tcp_port
        else:
            return "err unknown command: %s (try help)" % line
        return "ok"


def client(root, commands, timeout=10.0):
    path = os.path.join(root, "var/run/hubsim.sock")
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(timeout)
    try:
        s.connect(path)
    except OSError as e:
        print("err cannot reach the hub simulator at %s: %s" % (path, e))
        return 2
    rc = 0
    f = s.makefile("rwb")
    for cmd in commands:
        f.write((cmd.strip() + "\n").encode("utf-8"))
        f.flush()
        reply = f.readline().decode("utf-8", "replace").rstrip("\n").replace("\\n", "\n")
        print(reply)
        if not reply.startswith("ok"):
            rc = 1
    s.close()
    return rc
