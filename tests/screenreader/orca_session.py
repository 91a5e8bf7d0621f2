#!/usr/bin/python3
"""A blind pupil's session, heard through the real screen reader.

Starts a private X server (Xvfb), a session bus, the accessibility bus and
Orca, then the program, all in French: a fr_FR.UTF-8 locale is built for the
session alone (localedef into the work folder, found through LOCPATH), so
Orca speaks as it does to a French pupil and nothing of the system changes.
It plays a script of keys with xdotool; stops everything
and reads what Orca said from its debug log, where each utterance is a line
"HH:MM:SS.ffffff - SPEECH OUTPUT: '...'". Orca buffers that file, so it is
read once Orca has quit, and each utterance is given to the step during which
it was spoken by its time. Meanwhile each step lasts until Orca has said what
the step expects and has fallen quiet, as far as a line-by-line copy of its
speech shows (see LiveSpeech).

    orca_session.py [--work DIR] PROGRAM SCRIPT

The script is a text file of steps:

    exercise ARGS     before the first step: the program's arguments (the
                      exercises it draws first), one line each
    step TITLE        a new step: what the pupil does, for the report
    key KEY...        xdotool key names, pressed one after the other
    type TEXT         text typed key by key (the rest of the line)
    size W H          the window resized to W x H pixels, as a pupil would
    wait SECONDS      the least the step lasts after its keys (default 0.3);
                      it lasts until Orca is quiet in any case
    say TEXT          TEXT must be heard exactly once during the step, as
                      the effect of the key line (or type, or size) it
                      follows: the next one waits until TEXT is heard, and
                      TEXT heard before the last key of the line it follows
                      is a fault of the script (the effect of an earlier
                      key, which a busy Orca may pass over: put the say
                      after that key, on a line of its own)
    later TEXT        as say, once the program speaks it: skipped for now
    not TEXT          TEXT must not be heard during the step
    most N            at most N utterances during the step, Orca's echo of
                      the keys (an utterance that ends with a space) aside
    # ...             a comment

Exit status 0 when every "say" was heard once in its step and no "not" at
all, 1 otherwise, 2 when
the session could not be run (a tool missing, Orca never quit cleanly, ...),
77 when another Orca of this user is running: that one is someone's screen
reader, and it is left alone. Everything the session starts is stopped, even
on failure or timeout.
"""

import argparse
import datetime
import os
import re
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TOTAL_SECONDS = 280  # the whole session, start to stop, within ctest's 300
ORCA_START_SECONDS = 20  # until Orca says it is on...
ORCA_SETTLE_SECONDS = 1  # ...and a moment more, before the program starts
PROGRAM_SETTLE_SECONDS = 1  # the window shown and announced
DEFAULT_WAIT = 0.3  # the least a step lasts after its keys; then until it
ORCA_QUIET_SECONDS = 0.4  # has heard its texts and Orca is quiet this long,
STEP_MAX_SECONDS = 10  # at most, and as much again for each text awaited between keys
SETTLE_AFTER_KEY = 0.1
TYPE_DELAY_MS = 40
ORCA_ON = "Lecteur d’écran activé."
LOCALE = "fr_FR.UTF-8"
TOOLS = ["Xvfb", "dbus-daemon", "orca", "xdotool", "xprop", "pgrep", "localedef"]
OTHER_ORCA = 77
WORK_FILES = ["home", "runtime", "python", "speech.log", "orca-debug.log", "xvfb.log",
              "dbus.log", "a11y-bus.log", "orca.log", "program.log"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SHUTDOWN_MARK = "ORCA: Shutdown complete"
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '")


class SessionError(Exception):
    """The session could not be run: not a fault of the program heard."""


class Step:
    def __init__(self, title):
        self.title = title
        self.actions = []  # ("key", [names]), ("type", text) or ("size", [w, h])
        self.wait = DEFAULT_WAIT
        self.expected = []  # (text, now): now False for "later"
        # For each expected text, the action it follows (None: the step's
        # last, as for a step built without a script); and when each
        # action's last key was sent, in seconds since midnight.
        self.follows = []
        self.marks = []
        self.unwanted = []  # texts that must not be heard
        self.most = None  # the most utterances the step may hear, key echo aside
        self.start = self.end = None  # seconds since midnight
        self.heard = []
        self.heard_times = []  # when each was heard, seconds since midnight


def parse_script(path):
    """The steps, and the program's arguments."""
    steps = []
    arguments = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            word, _, rest = line.strip().partition(" ")
            where = "%s:%d" % (path, number)
            if word == "step":
                steps.append(Step(rest.strip()))
                continue
            if word == "exercise" and not steps:
                arguments.append(rest.strip())
                continue
            if not steps:
                raise SessionError("%s: %r before the first step" % (where, word))
            step = steps[-1]
            if word == "key":
                if not rest.split():
                    raise SessionError("%s: key with no key" % where)
                step.actions.append(("key", rest.split()))
            elif word == "type":
                step.actions.append(("type", rest))
            elif word == "size":
                size = rest.split()
                if len(size) != 2 or not all(n.isdigit() for n in size):
                    raise SessionError("%s: size needs a width and a height" % where)
                step.actions.append(("size", size))
            elif word == "not":
                if not rest.strip():
                    raise SessionError("%s: not with no text" % where)
                step.unwanted.append(rest.strip())
            elif word == "most":
                if not rest.strip().isdigit():
                    raise SessionError("%s: most needs a number" % where)
                step.most = int(rest)
            elif word == "wait":
                step.wait = float(rest)
            elif word in ("say", "later"):
                if not rest.strip():
                    raise SessionError("%s: %s with no text" % (where, word))
                step.expected.append((rest.strip(), word == "say"))
                step.follows.append(len(step.actions) - 1 if step.actions else None)
            else:
                raise SessionError("%s: unknown word %r" % (where, word))
    if not steps:
        raise SessionError("%s: no step" % path)
    return steps, arguments


def seconds_of_day(moment):
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


def now():
    return seconds_of_day(datetime.datetime.now())


def since(start, t):
    """Seconds from start to t, both seconds since midnight: a session may
    run over midnight, never a whole day."""
    return (t - start) % 86400


def parse_speech(log_text):
    """(seconds since midnight, text) of each utterance, in order.

    An utterance may hold line breaks: its record runs to the next line that
    starts with a time. The text ends at the record's last quote (Orca adds
    the voice after it)."""
    spoken = []
    record = None
    for line in log_text.split("\n"):
        starts_record = re.match(r"^\d\d:\d\d:\d\d\.\d+ - ", line) or not line.strip()
        if starts_record and record is not None:
            spoken.append(record)
            record = None
        match = SPEECH.match(line)
        if match:
            h, m, s = match.groups()
            record = (int(h) * 3600 + int(m) * 60 + float(s), line[match.end():])
        elif record is not None:
            record = (record[0], record[1] + "\n" + line)
    if record is not None:
        spoken.append(record)
    return [(t, utterance_text(body)) for t, body in spoken]


def utterance_text(body):
    """The text of a record "TEXT'[ voice=NAME][ {VOICE}]": Orca may add the
    voice, a dictionary with quotes of its own, after the closing quote."""
    body = body.rstrip()
    if body.endswith("}"):
        depth = 0
        for i in range(len(body) - 1, -1, -1):
            depth += {"}": 1, "{": -1}.get(body[i], 0)
            if depth == 0:
                body = body[:i].rstrip()
                break
    body = re.sub(r"'\[\{.*\}\]$", "'", body)  # a voice in a list, as after a value change
    body = re.sub(r"'\s*voice=\S+$", "'", body)
    return body[:-1] if body.endswith("'") else body


def assign(steps, spoken, session_start):
    """Gives each utterance to the step during which it was spoken; what came
    before the first step (Orca's start, the window) and after the last (Orca
    quitting) is returned apart."""
    before, after = [], []
    for t, text in spoken:
        t = since(session_start, t)
        owner = None
        for step in steps:
            if step.start is not None and since(session_start, step.start) <= t:
                owner = step
        if owner is None:
            before.append(text)
        elif owner is steps[-1] and owner.end is not None and t > since(session_start, owner.end):
            after.append(text)
        else:
            owner.heard.append(text)
            owner.heard_times.append((session_start + t) % 86400)
    return before, after


def heard_before_its_key(step, number, text):
    """Whether the expected text was heard in its step before the last key
    of the action it follows was sent."""
    follows = step.follows[number] if number < len(step.follows) else None
    if follows is None or follows >= len(step.marks) or not step.heard_times:
        return False
    mark = step.marks[follows]
    return any(text in u and since(step.start, t) < since(step.start, mark)
               for t, u in zip(step.heard_times, step.heard))


def check(steps):
    """Prints each step, what it expected and everything heard; returns the
    number of unmet expectations."""
    faults = 0
    later = 0
    for number, step in enumerate(steps, 1):
        lines = []
        step_faults = 0
        for number_, (text, required) in enumerate(step.expected):
            count = sum(u.count(text) for u in step.heard)
            early = heard_before_its_key(step, number_, text)
            if not required:
                later += 1
                lines.append("  later  %r (not checked yet: heard %d time(s))" % (text, count))
            elif count == 1 and early:
                step_faults += 1
                lines.append("  FAILED %r: heard before the last key of the line it follows: the effect "
                             "of an earlier key, which a busy Orca may pass over; put it after that key"
                             % text)
            elif count == 1:
                lines.append("  ok     %r" % text)
            else:
                step_faults += 1
                what = "never heard" if count == 0 else "heard %d times" % count
                lines.append("  FAILED %r: %s" % (text, what))
        for text in step.unwanted:
            count = sum(u.count(text) for u in step.heard)
            if count:
                step_faults += 1
                lines.append("  FAILED %r: heard %d time(s), never wanted" % (text, count))
            else:
                lines.append("  ok     not %r" % text)
        if step.most is not None:
            said = [u for u in step.heard if not u.endswith(" ")]
            if len(said) > step.most:
                step_faults += 1
                lines.append("  FAILED at most %d utterance(s): heard %d" % (step.most, len(said)))
            else:
                lines.append("  ok     at most %d utterance(s): heard %d" % (step.most, len(said)))
        faults += step_faults
        print("step %d (%.1f s): %s%s" % (number, step.end - step.start, step.title,
                                          "" if not step_faults else "  <-- FAULT"))
        for line in lines:
            print(line)
        for u in step.heard:
            print("  heard: %r" % u)
    if later:
        print("%d expectation(s) marked 'later' were skipped: the program does not say them yet."
              % later)
    return faults


class Session:
    """The processes of one session, each in its own process group, so that
    stopping one stops whatever it spawned."""

    def __init__(self, work):
        self.work = work
        self.processes = []  # (name, Popen), in start order
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "runtime")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        os.chmod(runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # The French locale of this session, built by build_locale.
            "LOCPATH": os.path.join(work, "locale"),
            "LANG": LOCALE,
            "LC_ALL": LOCALE,
            "LANGUAGE": "fr",
            "TZ": os.environ.get("TZ", ":/etc/localtime"),
            # No sound: Orca's speech server cannot start, and Orca logs
            # what it would have said all the same.
            "SPEECHD_CMD": "/bin/false",
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(runtime, "speechd.sock"),
        }

    def start(self, name, argv, extra_env=None, **kwargs):
        env = dict(self.env)
        env.update(extra_env or {})
        with open(os.path.join(self.work, name + ".log"), "wb") as log:
            p = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                 stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self.processes.append((name, p))
        return p

    def run(self, argv, timeout=10):
        return subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=timeout)

    def stop(self, name, p, grace):
        """SIGTERM to the process's group, SIGKILL after grace seconds.
        True when the process itself ended on SIGTERM."""
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        clean = True
        try:
            p.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            clean = False
            print("%s did not stop within %g s: killed" % (name, grace), file=sys.stderr)
        try:
            os.killpg(p.pid, signal.SIGKILL)  # whatever it left in its group
        except ProcessLookupError:
            pass
        if p.poll() is None:
            p.wait()
        return clean

    def stop_all(self):
        while self.processes:
            name, p = self.processes.pop()
            self.stop(name, p, 5)

    def start_x(self):
        read_fd, write_fd = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,))
        os.close(write_fd)
        display = read_line(read_fd, 15, "Xvfb gave no display number").strip()
        self.env["DISPLAY"] = ":" + display

    def start_session_bus(self):
        read_fd, write_fd = os.pipe()
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--print-address=%d" % write_fd], pass_fds=(write_fd,))
        os.close(write_fd)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(
            read_fd, 15, "the session bus gave no address").strip()

    def start_accessibility_bus(self):
        self.start("a11y-bus", [BUS_LAUNCHER, "--launch-immediately"])
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if "unix:" in self.run(["xprop", "-root", "AT_SPI_BUS"]).stdout:
                return
            time.sleep(0.1)
        raise SessionError("the accessibility bus never published AT_SPI_BUS")


def build_locale(work):
    """fr_FR.UTF-8 from the system's locale sources into work/locale, for
    this session alone (LOCPATH); kept for the next session."""
    folder = os.path.join(work, "locale")
    if os.path.isfile(os.path.join(folder, LOCALE, "LC_CTYPE")):
        return
    os.makedirs(folder, exist_ok=True)
    r = subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8", os.path.join(folder, LOCALE)],
                       stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    if not os.path.isfile(os.path.join(folder, LOCALE, "LC_CTYPE")):
        raise SessionError("localedef could not build %s (is the locales package installed?): %s"
                           % (LOCALE, r.stderr.strip()))


def read_line(fd, seconds, error):
    """One line from a pipe, within seconds."""
    data = b""
    with selectors.DefaultSelector() as sel:
        sel.register(fd, selectors.EVENT_READ)
        deadline = time.monotonic() + seconds
        while b"\n" not in data:
            left = deadline - time.monotonic()
            if left <= 0 or not sel.select(left):
                os.close(fd)
                raise SessionError(error)
            chunk = os.read(fd, 256)
            if not chunk:
                break
            data += chunk
    os.close(fd)
    if not data:
        raise SessionError(error)
    return data.decode()


def wait_for_orca(orca, live):
    """Until Orca has said it is on, within ORCA_START_SECONDS."""
    deadline = time.monotonic() + ORCA_START_SECONDS
    while time.monotonic() < deadline:
        if orca.poll() is not None:
            raise SessionError("Orca stopped at once (status %d)" % orca.returncode)
        if any(ORCA_ON in u for u in live.since(0)):
            return
        time.sleep(0.1)
    raise SessionError("Orca never said it was on")


def find_window(session, program, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if program.poll() is not None:
            raise SessionError("the program stopped at once (status %d)" % program.returncode)
        r = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid),
                         "--name", "^Tribulo$"])
        ids = r.stdout.split()
        if ids:
            return ids[0]
        time.sleep(0.1)
    raise SessionError("the program's window never appeared")


def keep_keyboard(session, program, window):
    """Gives the keyboard back to the window when no window of the program
    holds it. There is no window manager: when a message box closes, the X
    focus falls back to the root, where a desktop would hand it back to the
    window the box belonged to."""
    focused = session.run(["xdotool", "getwindowfocus"]).stdout.strip()
    shown = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid),
                         "--name", "."]).stdout.split()
    if focused not in shown:
        session.run(["xdotool", "windowfocus", "--sync", window])
        time.sleep(SETTLE_AFTER_KEY)


class LiveSpeech:
    """What Orca says, as it says it. Orca also hands each utterance to a
    Python logger named "speech"; a sitecustomize module, on the Python path
    of Orca alone, sends that logger to a file written out line by line. The
    harness paces itself on it; the verdict comes from the debug log."""

    def __init__(self, work):
        self.folder = os.path.join(work, "python")
        self.path = os.path.join(work, "speech.log")
        os.makedirs(self.folder, exist_ok=True)
        with open(os.path.join(self.folder, "sitecustomize.py"), "w") as f:
            f.write(SPEECH_TAP)
        self.heard = []  # (time.time(), text)
        self._offset = 0

    def env(self):
        return {"PYTHONPATH": self.folder, "TRIBULO_SPEECH_LOG": self.path}

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return
        end = data.rfind(b"\n") + 1
        self._offset += end
        for line in data[:end].decode("utf-8", "replace").splitlines():
            stamp, _, text = line.partition(" ")
            self.heard.append((float(stamp), text))

    def since(self, start):
        self.poll()
        return [text for t, text in self.heard if t >= start]

    def wait_until(self, start, texts, minimum, maximum):
        """At least minimum seconds from start; then until every text was
        heard since start and Orca has been quiet for a moment; maximum
        seconds from start at most."""
        while True:
            elapsed = time.time() - start
            heard = self.since(start)
            quiet = not self.heard or time.time() - self.heard[-1][0] >= ORCA_QUIET_SECONDS
            complete = all(any(t in u for u in heard) for t in texts)
            if elapsed >= maximum or (elapsed >= minimum and complete and quiet):
                return
            time.sleep(0.05)


# Sends Orca's "speech" logger to a file, one flushed line per utterance:
# "SECONDS.MICROSECONDS SPEECH OUTPUT: '...'", line breaks escaped.
SPEECH_TAP = """import logging, os
_path = os.environ.get("TRIBULO_SPEECH_LOG")
if _path:
    class _Line(logging.Formatter):
        def format(self, record):
            return "%.6f %s" % (record.created, record.getMessage().replace("\\n", "\\\\n"))
    _handler = logging.FileHandler(_path, encoding="utf-8")
    _handler.setFormatter(_Line())
    logging.getLogger("speech").addHandler(_handler)
"""


def play(session, steps, program, window, live):
    for step in steps:
        if program.poll() is not None:
            raise SessionError("the program stopped before step %r (status %d)"
                               % (step.title, program.returncode))
        begun = time.time()
        if step.start is None:
            step.start = now()
        for index, (kind, what) in enumerate(step.actions):
            sent = time.time()
            if kind == "key":
                for n, name in enumerate(what):
                    if n == len(what) - 1:
                        sent = time.time()
                        step.marks.append(now())
                    session.run(["xdotool", "key", "--clearmodifiers", name])
                    time.sleep(SETTLE_AFTER_KEY)
                    keep_keyboard(session, program, window)
            elif kind == "size":
                step.marks.append(now())
                session.run(["xdotool", "windowsize", "--sync", window] + what)
                time.sleep(SETTLE_AFTER_KEY)
            else:
                step.marks.append(now())
                session.run(["xdotool", "type", "--delay", str(TYPE_DELAY_MS), what])
            # What this action makes Orca say, heard before the next key.
            if index < len(step.actions) - 1:
                awaited = [t for (t, now_), f in zip(step.expected, step.follows)
                           if now_ and f == index]
                if awaited:
                    live.wait_until(sent, awaited, 0, STEP_MAX_SECONDS)
        live.wait_until(begun, [t for t, now_ in step.expected if now_], step.wait,
                        STEP_MAX_SECONDS * (1 + len(step.actions)))
        step.end = now()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--work", help="folder for the logs (default: a new temporary one, kept)")
    parser.add_argument("program")
    parser.add_argument("script")
    args = parser.parse_args()

    missing = [t for t in TOOLS if not shutil.which(t)]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if missing:
        print("cannot run: missing %s" % ", ".join(missing), file=sys.stderr)
        return 2
    try:
        steps, arguments = parse_script(args.script)
    except (SessionError, ValueError) as e:
        print("cannot read the script: %s" % e, file=sys.stderr)
        return 2
    # Orca's --replace would kill it.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    if others:
        print("skipped: another Orca of this user is running (pid %s)" % ", ".join(others))
        return OTHER_ORCA

    if args.work:
        work = os.path.abspath(args.work)
        os.makedirs(work, exist_ok=True)
        for name in WORK_FILES:  # the last session's, and nothing else
            path = os.path.join(work, name)
            if os.path.isdir(path):
                shutil.rmtree(path)
            elif os.path.exists(path):
                os.unlink(path)
    else:
        work = tempfile.mkdtemp(prefix="orca-session-")
    orca_log = os.path.join(work, "orca-debug.log")
    session = Session(work)

    def out_of_time(signum, frame):
        raise SessionError("the session took more than %d s" % TOTAL_SECONDS)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, out_of_time)  # ctest's own timeout
    signal.alarm(TOTAL_SECONDS)
    session_start = now()
    live = None
    try:
        build_locale(work)
        session.start_x()
        session.start_session_bus()
        session.start_accessibility_bus()
        live = LiveSpeech(work)
        orca = session.start("orca", ["orca", "--debug-file", orca_log], live.env())
        wait_for_orca(orca, live)
        time.sleep(ORCA_SETTLE_SECONDS)
        launch = now()
        launched = time.time()
        program = session.start("program", [os.path.abspath(args.program)] + arguments,
                                {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                 "QT_QPA_PLATFORM": "xcb"})
        if not steps[0].actions:
            steps[0].start = launch  # a first step without keys hears the window open
        window = find_window(session, program)
        # No window manager: the window is given the keyboard as a pupil's
        # click on it would.
        session.run(["xdotool", "windowfocus", "--sync", window])
        if steps[0].actions:  # the window announced before the first keys
            live.wait_until(launched, [], PROGRAM_SETTLE_SECONDS, STEP_MAX_SECONDS)
        play(session, steps, program, window, live)
        session.stop("program", program, 5)
        # Orca writes its log out only as it quits.
        if not session.stop("orca", orca, 15):
            raise SessionError("Orca did not quit on SIGTERM: its log is incomplete")
        signal.alarm(0)
    except SessionError as e:
        print("session failed: %s (logs in %s)" % (e, work), file=sys.stderr)
        if live:
            live.poll()
            print("Orca said meanwhile:", file=sys.stderr)
            for _, u in live.heard:
                print("  %s" % u, file=sys.stderr)
        return 2
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)  # nothing cuts the cleaning short
        session.stop_all()

    with open(orca_log, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if SHUTDOWN_MARK not in text:
        print("Orca's log is incomplete (no %r): see %s" % (SHUTDOWN_MARK, orca_log),
              file=sys.stderr)
        return 2
    spoken = parse_speech(text)
    on = [t for t, u in spoken if u == ORCA_ON]
    if not on or since(session_start, on[0]) > since(session_start, launch):
        print("Orca was not on before the program started: see %s" % orca_log, file=sys.stderr)
        return 2
    before, after = assign(steps, spoken, session_start)
    print("before the first step:")
    for u in before:
        print("  heard: %r" % u)
    faults = check(steps)
    print("after the last step:")
    for u in after:
        print("  heard: %r" % u)
    if faults:
        print("%d expectation(s) not met; Orca's whole log: %s" % (faults, orca_log))
        return 1
    print("every expectation met")
    return 0


if __name__ == "__main__":
    sys.exit(main())
