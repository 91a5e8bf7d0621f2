#!/usr/bin/env python3
"""Start-up of Tribulo against an empty maximised Qt window, side by side.

Runs the probes built under bench/ (the real program's main; an empty
QMainWindow; the same window with one line of text, for diagnosis), each
quitting once its window has been painted, in turn, under
QT_QPA_PLATFORM=offscreen, so that the machine's load weighs on all alike. For
each run it takes the wall time from the spawn to the first painted frame and
to the exit, the processor time of the whole run (user and system, which a
busy machine inflates less than wall time) and the peak resident memory
(wait4's ru_maxrss), then prints the medians, the ratios and the differences.

    bench/startup.py BUILD_DIR [--runs N] [--warmup N]
"""
import argparse
import os
import statistics
import sys
import time

PROBES = (("tribulo", "tribulo_startup_probe"), ("empty window", "empty_window_probe"),
          ("one line of text", "text_window_probe"))


def run_once(path):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out_r, out_w = os.pipe()
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [
        (os.POSIX_SPAWN_DUP2, out_w, 1),
        (os.POSIX_SPAWN_DUP2, devnull, 2),  # Qt's notes about the offscreen platform
        (os.POSIX_SPAWN_CLOSE, out_r),
    ]
    start = time.monotonic_ns()
    pid = os.posix_spawn(path, [path], env, file_actions=actions)
    os.close(out_w)
    os.close(devnull)
    with os.fdopen(out_r) as out:
        output = out.read()
    _, status, usage = os.wait4(pid, 0)
    end = time.monotonic_ns()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path} failed with status {status}")
    painted = [int(line.split()[1]) for line in output.splitlines()
               if line.startswith("first-paint-ns ")]
    if not painted:
        sys.exit(f"{path} quit without painting its window")
    # time.monotonic_ns and the probe's CLOCK_MONOTONIC are the same clock.
    return {"paint": (painted[0] - start) / 1e6, "exit": (end - start) / 1e6,
            "cpu": (usage.ru_utime + usage.ru_stime) * 1e3, "rss": usage.ru_maxrss / 1024}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=30, help="runs of each program (at least 20)")
    parser.add_argument("--warmup", type=int, default=3, help="runs of each, not counted, first")
    args = parser.parse_args()
    if args.runs < 20:
        parser.error("--runs must be at least 20")

    paths = [os.path.join(args.build_dir, "bench", exe) for _, exe in PROBES]
    for p in paths:
        if not os.access(p, os.X_OK):
            sys.exit(f"{p} is missing: configure with -DTRIBULO_BENCH=ON and build")

    load_before = os.getloadavg()[0]
    for _ in range(args.warmup):
        for p in paths:
            run_once(p)
    results = [[] for _ in paths]
    for _ in range(args.runs):
        for i, p in enumerate(paths):
            results[i].append(run_once(p))
    load_after = os.getloadavg()[0]

    keys = ("paint", "exit", "cpu", "rss")
    med = [{k: statistics.median(r[k] for r in runs) for k in keys} for runs in results]
    print(f"Start-up under QT_QPA_PLATFORM=offscreen: medians of {args.runs} interleaved runs "
          f"(1-minute load average {load_before:.2f} before, {load_after:.2f} after)")
    print(f"{'':28}{'first frame':>12}{'exit':>12}{'CPU to exit':>14}{'peak RSS':>14}")
    for (name, _), m in zip(PROBES, med):
        print(f"{name:28}{m['paint']:9.1f} ms{m['exit']:9.1f} ms{m['cpu']:11.1f} ms"
              f"{m['rss']:10.1f} MiB")
    tribulo = med[0]
    for (name, _), other in list(zip(PROBES, med))[1:]:
        print(f"{'tribulo / ' + name:28}{tribulo['paint'] / other['paint']:12.3f}"
              f"{tribulo['exit'] / other['exit']:12.3f}{tribulo['cpu'] / other['cpu']:14.3f}"
              f"{tribulo['rss'] / other['rss']:14.3f}")
        print(f"{'tribulo - ' + name:28}{tribulo['paint'] - other['paint']:9.1f} ms"
              f"{tribulo['exit'] - other['exit']:9.1f} ms{tribulo['cpu'] - other['cpu']:11.1f} ms"
              f"{tribulo['rss'] - other['rss']:+10.1f} MiB")

if __name__ == "__main__":
    main()
