#!/usr/bin/env python3
"""A random-input soak: every room of assets/rooms/order.txt, and a fresh
start, played headless on the sanitizer build with random keys, pads,
joysticks, mouse and dialog answers, written as an input script.

    tools/soak.py [--frames N] [--seed S] [--runs K] [--jobs J]
                  [--program PATH] [--out DIR] [--verbose] [ROOM...]

Each run is one room (or the fresh start) with one seed; K rounds give each
room K seeds, S, S+1, ... A run fails when the program exits with anything
but 0, prints a sanitizer report, or takes longer than a frame limit allows.
A failure prints the room, the seed and the script, and the command that
replays it; the scripts are kept in DIR (a temporary folder by default,
removed when every run passed). Saves the dialogs make go to a data folder
of the run's own. Exits 1 when a run failed.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FRESH = "(fresh start)"

# The script's words (docs/devices.md, src/engine/input.cpp).
KEYS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + [str(d) for d in range(10)] + [
    "ENTER", "SHIFT", "SPACE", "ESCAPE", "HOME", "LEFT", "RIGHT", "UP", "DOWN"]
# The keys that play: arrows, the virtual pad's Z X C V, player two's B, the
# keyboard scheme's A D W S J K L, the menus' Enter and Shift, the dialogs' Y N.
PLAY_KEYS = ["LEFT", "RIGHT", "UP", "DOWN", "Z", "X", "C", "B", "A", "D", "W", "S", "J", "K", "L",
             "ENTER", "SHIFT", "Y", "N"]
# Face button 4 (V, pad:4) opens the pause menu, where face button 3 ends the
# game: it comes rarely, so that most runs play all their frames.
PAUSE_CHANCE = 0.0005
DIRECTIONS = ["left", "right", "up", "down", "up-left", "up-right", "down-left", "down-right"]
NAMES = ["soak", "0", "", "../x", "a-b_c", "road"]


def token(rng):
    kind = rng.choices(["key", "pad", "joy", "mouse", "answer"], weights=[8, 3, 4, 2, 1])[0]
    if rng.random() < PAUSE_CHANCE:
        return rng.choice(["key:V", "pad:4"])
    if kind == "key":
        return "key:" + rng.choice(PLAY_KEYS if rng.random() < 0.8 else
                                   [k for k in KEYS if k != "V"])
    if kind == "pad":
        pick = rng.random()
        if pick < 0.4:
            return "pad:" + str(rng.randint(1, 3))
        if pick < 0.8:
            return "pad:" + rng.choice(DIRECTIONS[:4])
        return "pad:stick=%.3f,%.3f" % (rng.uniform(-1, 1), rng.uniform(-1, 1))
    if kind == "joy":
        joy = rng.choice(["joy1", "joy2"])
        if rng.random() < 0.5:
            return "%s:b%d" % (joy, rng.randint(1, 8))
        return joy + ":" + rng.choice(DIRECTIONS)
    if kind == "mouse":
        pick = rng.random()
        if pick < 0.3:
            return "mouse:" + rng.choice(["left", "right"])
        return "mouse:%d,%d" % (rng.randint(-20, 660), rng.randint(-20, 500))
    pick = rng.random()
    if pick < 0.6:
        return "answer:" + rng.choice(["yes", "no", "cancel"])
    if pick < 0.8:
        return "answer:text=" + rng.choice(NAMES)
    return "answer:file=" + rng.choice(NAMES) + ".sav"


def make_script(rng, frames):
    """Stretches of 1 to 60 frames, each holding a few inputs or none."""
    lines, frame = [], 0
    while frame < frames:
        last = min(frames - 1, frame + rng.randint(0, 59))
        if rng.random() < 0.8:
            words = sorted({token(rng) for _ in range(rng.randint(1, 4))})
            span = str(frame) if last == frame else "%d-%d" % (frame, last)
            lines.append(span + " " + " ".join(words))
        frame = last + 1
    return "\n".join(lines) + "\n"


def rooms():
    names = []
    for line in (ROOT / "assets/rooms/order.txt").read_text().splitlines():
        words = line.split("#", 1)[0].split()
        if words:
            names.append(words[0])
    return names


SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer")


def run(program, room, seed, frames, out):
    tag = "fresh" if room == FRESH else room
    script = out / ("%s.%d.input" % (tag, seed))
    script.write_text(make_script(random.Random("%s/%d" % (tag, seed)), frames))
    data = out / ("%s.%d.data" % (tag, seed))
    data.mkdir(exist_ok=True)
    dump = out / ("%s.%d.dump" % (tag, seed))
    command = [str(program), "--headless", "--frames", str(frames), "--seed", str(seed),
               "--input", str(script), "--dump", str(dump)]
    if room != FRESH:
        command[2:2] = ["--room", room]
    env = dict(os.environ, XDG_DATA_HOME=str(data))
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    # Generous: the sanitizer build plays a big stage at a few ms a frame.
    limit = 60 + frames * 0.05
    try:
        done = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace",
                              timeout=limit, check=False)
        code, err = done.returncode, done.stderr
    except subprocess.TimeoutExpired as e:
        code = "timeout after %d s" % limit
        err = e.stderr.decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
    failed = code != 0 or any(mark in err for mark in SANITIZER_MARKS)
    played = 0
    try:
        played = json.loads(dump.read_text())["frame"]
        dump.unlink()
    except (OSError, ValueError, KeyError):
        failed = True
    if not failed:
        shutil.rmtree(data, ignore_errors=True)
        script.unlink()
    return room, seed, script, command, code, err, failed, played


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--frames", type=int, default=3000, help="frames a run (default 3000)")
    parser.add_argument("--seed", type=int, default=1, help="the first seed (default 1)")
    parser.add_argument("--runs", type=int, default=1, help="seeds a room (default 1)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--program", default=str(ROOT / "build/asan/oskara"))
    parser.add_argument("--out", help="where the scripts go (kept)")
    parser.add_argument("--verbose", action="store_true", help="print every run's frames played")
    parser.add_argument("rooms", nargs="*", help=f"rooms to play (default: all, and {FRESH!r})")
    args = parser.parse_args()
    if args.frames < 1 or args.runs < 1 or args.jobs < 1:
        parser.error("--frames, --runs and --jobs need a number above 0")
    program = pathlib.Path(args.program)
    if not program.is_file():
        sys.exit("soak: %s is not built (cmake --build --preset asan)" % program)
    chosen = args.rooms or [FRESH] + rooms()
    unknown = [r for r in chosen if r != FRESH and r not in rooms()]
    if unknown:
        sys.exit("soak: not rooms of order.txt: " + " ".join(unknown))
    out = pathlib.Path(args.out or tempfile.mkdtemp(prefix="oskara-soak-"))
    out.mkdir(parents=True, exist_ok=True)

    plays = [(room, args.seed + k) for k in range(args.runs) for room in chosen]
    failures = played_in_all = ended_early = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(run, program, room, seed, args.frames, out) for room, seed in plays]
        for job in jobs:
            room, seed, script, command, code, err, failed, played = job.result()
            played_in_all += played
            ended_early += played < args.frames
            if args.verbose:
                print("soak: room %s, seed %d: %d frames" % (room, seed, played))
            if not failed:
                continue
            failures += 1
            print("soak: FAILED: room %s, seed %d, exit %s" % (room, seed, code))
            print("soak: the script, kept in %s:" % script)
            print(script.read_text(), end="")
            print("soak: replay with: XDG_DATA_HOME=$(mktemp -d) " + " ".join(command))
            print("soak: (the saves the run made are in %s)" % script.with_suffix(".data"))
            print("soak: its standard error, the last 60 lines:")
            print("\n".join(err.splitlines()[-60:]))
    print("soak: %d runs (%d rooms, %d seeds each, up to %d frames a run), %d frames played, "
          "%d games ended early, %d runs failed" % (len(plays), len(chosen), args.runs, args.frames,
                                                   played_in_all, ended_early, failures))
    if failures:
        return 1
    if not args.out:
        shutil.rmtree(out, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
