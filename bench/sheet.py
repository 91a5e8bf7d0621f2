#!/usr/bin/env python3
"""Times the printed sheet a teacher asks for most: 40 copies of 10
exercises, written by the real program with no display. Prints the median
wall time, processor time and peak memory of whole runs, and the PDF's size
and page count. Judges nothing.

    python3 bench/sheet.py BUILD_DIR [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(program, pdf):
    start = time.monotonic()
    child = subprocess.Popen(
        [program, "--fiche", pdf, "--copies", "40", "--exercices", "10", "--serie", "J3B3KC"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=dict(os.environ, LC_ALL="C.UTF-8"))
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed: {child.stderr.read().decode()}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    program = os.path.join(args.build, "src", "tribulo")
    with tempfile.TemporaryDirectory() as scratch:
        pdf = os.path.join(scratch, "fiche.pdf")
        run_once(program, pdf)  # warm-up: fonts and libraries in the cache
        runs = [run_once(program, pdf) for _ in range(args.runs)]
        size = os.path.getsize(pdf)
        pages = "?"
        try:
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
            pages = next(l.split()[1] for l in info.splitlines() if l.startswith("Pages:"))
        except (FileNotFoundError, StopIteration):
            pass
    wall, cpu, memory = (statistics.median(r[i] for r in runs) for i in range(3))
    print(f"Sheet of 40 copies x 10 exercises, {args.runs} runs (medians):")
    print(f"  wall time {wall:.2f} s, processor time {cpu:.2f} s, peak memory {memory:.1f} MiB")
    print(f"  PDF: {size / 1024:.0f} KiB, {pages} pages")


if __name__ == "__main__":
    main()
