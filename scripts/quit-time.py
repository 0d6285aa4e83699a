#!/usr/bin/env python3
"""Seconds from a quit to the end of the game's process, in a window.

    scripts/quit-time.py [--runs N] [--wait S] GAME [GAME OPTIONS...]
    xvfb-run -a scripts/quit-time.py build/release/app/bristle-dash --level 1-3

Each run starts the game on a fresh profile, waits, sends SIGINT (the game treats it as a closed window:
it saves and quits) and times the process's end. A quit that saves should end within 0.3 s.
"""
import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=8)
    parser.add_argument("--wait", type=float, default=6.0, help="seconds of play before the quit")
    parser.add_argument("game")
    parser.add_argument("options", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        sys.exit("quit-time: no display; run it under xvfb-run -a")
    times = []
    for run in range(args.runs):
        with tempfile.TemporaryDirectory() as profile:
            game = subprocess.Popen([args.game, "--profile", profile, *args.options],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(args.wait)
            if game.poll() is not None:
                sys.exit(f"quit-time: the game ended by itself (exit {game.returncode})")
            start = time.monotonic()
            game.send_signal(signal.SIGINT)
            code = game.wait()
            times.append(time.monotonic() - start)
            print(f"run {run + 1}: {times[-1]:.3f} s (exit {code})", flush=True)
            if code != 0:
                sys.exit(f"quit-time: the game exited with {code}")
    times.sort()
    print(f"median {times[len(times) // 2]:.3f} s, fastest {times[0]:.3f} s, slowest {times[-1]:.3f} s (goal 0.3 s)")


if __name__ == "__main__":
    main()
