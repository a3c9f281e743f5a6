#!/usr/bin/env python3
"""Start-up of the real program in its window: from the process's start to the first presented
frame ("First frame presented") and to the end of the loading screen ("Loading Complete!"),
each stamped as its log line arrives. Several runs; prints each figure's min, median and max.

    bench/drivers/startup.py build/release/app/quillmoor [--runs 7] [--size 1280x720]

Run it on a display (DISPLAY=:N, SDL_AUDIODRIVER=dummy, LP_NUM_THREADS=2 under Xvfb).
"""
import subprocess
import sys
import tempfile
import time

import figures

MARKS = {"first frame": "First frame presented", "loading complete": "Loading Complete!"}


def one_run(program, size, frames):
    with tempfile.TemporaryDirectory(prefix="startup-") as data:
        started = time.monotonic()
        process = subprocess.Popen(
            [program, "--log-levels", "--frames", str(frames), "--size", size, "--seed", "3",
             "--data-dir", data],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        seen = {}
        for line in process.stderr:
            for name, text in MARKS.items():
                if name not in seen and line.rstrip().endswith(text):
                    seen[name] = time.monotonic() - started
            if len(seen) == len(MARKS):
                break
        process.kill()
        process.wait()
    missing = [name for name in MARKS if name not in seen]
    if missing:
        sys.exit(f"startup: no {', '.join(missing)} line from {program}")
    return seen


def main():
    parser = figures.parser(__doc__, runs=7)
    parser.add_argument("--size", default="1280x720")
    args = parser.parse_args()
    # The loading screen lasts five seconds of game time; at a slow frame that is more frames.
    runs = [one_run(args.program, args.size, 100000) for _ in range(args.runs + 1)][1:]
    print(f"{args.runs} runs after one warm-up, {args.size}")
    for name in MARKS:
        print(f"{name:>17}: {figures.spread([run[name] for run in runs], 's', 3)}")


if __name__ == "__main__":
    main()
