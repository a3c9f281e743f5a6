#!/usr/bin/env python3
"""Peak resident memory of the real program, windowed and headless: the largest resident set
each run reached (the kernel's own accounting of the finished process), over several runs.

    bench/drivers/memory.py build/release/app/quillmoor [--runs 3] [-- EXTRA FLAGS...]

The windowed run needs a display (DISPLAY=:N, SDL_AUDIODRIVER=dummy, LP_NUM_THREADS=2 under
Xvfb); flags after -- go to both runs (a headless day: -- --autoplay).
"""
import os
import subprocess
import sys
import tempfile

import figures

RUNS = {
    # Past the loading screen and into the corridor's menu.
    "windowed": ["--frames", "600", "--size", "1280x720"],
    # Sixty seconds of game time at the fixed step.
    "headless": ["--headless", "--frames", "3600"],
}


def peak_megabytes(command):
    with tempfile.TemporaryDirectory(prefix="memory-") as data:
        process = subprocess.Popen(command + ["--seed", "3", "--data-dir", data],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise SystemExit(f"memory: {' '.join(command)} ended with status {status}")
    return usage.ru_maxrss / 1024.0  # kilobytes on Linux


def split_at_dashes(argv):
    if "--" not in argv:
        return argv, []
    cut = argv.index("--")
    return argv[:cut], argv[cut + 1:]


def main():
    # The program's own flags follow "--", untouched by this driver's parser.
    ours, extra = split_at_dashes(sys.argv[1:])
    args = figures.parser(__doc__, runs=3).parse_args(ours)
    for name, flags in RUNS.items():
        values = [peak_megabytes([args.program] + flags + extra) for _ in range(args.runs)]
        print(f"{name:>9} peak RSS: {figures.spread(values, 'MB', 1)}  ({args.runs} runs)")


if __name__ == "__main__":
    main()
