#!/usr/bin/env python3
"""Runs the benchmarks that have a reference and prints one table, each figure beside its reference,
with the machine's load before and after the run (a busy machine makes every figure slower).

    tools/bench_table.py BUILD_DIR [--runs N]
    tools/bench_table.py BUILD_DIR --check   only check that every benchmark the table reads exists

BUILD_DIR is an optimised build with the benchmarks (blockpuzzle, startup_reference, blockpuzzle_bench).
Start-up is the program run to its first drawn frame (--headless --frames 1) against startup_reference,
which opens the same libraries and draws one frame: both whole processes, taken in turn (game, floor,
game, floor, ...) after a warm-up, each figure the median of the runs. When BLOCKPUZZLE_BENCH_POSTGRES
names a server, the leaderboard rows come on PostgreSQL too.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_MS = 1000.0 / 60  # the budget of one frame at 60 frames a second

# The benchmarks read from the one run: name -> what its row says.
ENGINE_FRAME = "BM_EngineFrame"
IDLE_FRAME = "BM_MoveIdleFrame/iterations:100/manual_time"
BUSY_FRAME = "BM_OffscreenFrame"
MOVE_FRAMES = [
    ("drag frame (the preview)", "BM_MoveDragFrame/iterations:100/manual_time"),
    ("drop frame (place, board check, clear)", "BM_MoveDropFrame/iterations:100/manual_time"),
    ("frame while the pieces fly", "BM_MoveFallingPiecesFrame/iterations:100/manual_time"),
    ("scoring frame (score, refill, save)", "BM_MoveScoreFrame/iterations:100/manual_time"),
    ("save after a move (document and commit)", "BM_SaveGame"),
    ("restore of a saved game", "BM_RestoreSavedGame"),
]
RULES = "BM_RulesReplayedGamesClassic"
BOARD_TEST = "BM_BoardStatusMask"
BOARD_LITERAL = "BM_BoardStatusLiteral"
LEADERBOARD_BACKENDS = ["Sqlite", "Postgres"]


def load():
    with open("/proc/loadavg") as f:
        one, five, fifteen = f.read().split()[:3]
    return f"{one} {five} {fifteen} (1, 5, 15 min) on {os.cpu_count()} processors"


def run_benchmarks(bench, names):
    pattern = "^(" + "|".join(names) + ")$"  # the names hold no regular-expression characters
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([bench, "--benchmark_filter=" + pattern, "--benchmark_out=" + out.name,
                        "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        report = json.load(open(out.name))
    return {b["name"]: b for b in report["benchmarks"]}


def micros(b):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
    return b["real_time"] * scale


def one_run(command):
    """Wall seconds and peak memory (MiB) of one run of command as a whole process."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"bench_table: {' '.join(command)} failed ({status})")
    return wall, usage.ru_maxrss / 1024.0


def startup(build, runs):
    game = [os.path.join(build, "blockpuzzle"), "--headless", "--frames", "1", "--prefs", ":memory:"]
    floor = [os.path.join(build, "startup_reference")]
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")  # the floor opens no sound; the game's is a no-op here
    one_run(game), one_run(floor)  # warm-up: the files in the page cache
    taken = {"game": [], "floor": []}
    for _ in range(runs):
        taken["game"].append(one_run(game))
        taken["floor"].append(one_run(floor))
    median = {k: (statistics.median(w for w, _ in v), statistics.median(m for _, m in v)) for k, v in taken.items()}
    return median["game"], median["floor"]


def shipped_size(build):
    """Bytes of the stripped program plus its data folder."""
    with tempfile.TemporaryDirectory() as tmp:
        stripped = os.path.join(tmp, "blockpuzzle")
        subprocess.run(["strip", "-o", stripped, os.path.join(build, "blockpuzzle")], check=True)
        program = os.path.getsize(stripped)
    data = 0
    root = os.path.realpath(os.path.join(build, "data"))
    for folder, _, files in os.walk(root):
        data += sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    return program, data


def check(bench, names):
    """Exits with the names of the benchmarks the table reads that the program no longer has (a renamed
    benchmark would otherwise only show as a missing row at the next full run)."""
    listed = subprocess.run([bench, "--benchmark_list_tests"], check=True, capture_output=True, text=True).stdout
    def bare(name):  # a smoke run's benchmarks run fewer iterations, and say so in their names
        return re.sub(r"/iterations:\d+", "", name)
    missing = sorted({bare(n) for n in names} - {bare(n) for n in listed.split()})
    if missing:
        sys.exit("bench_table: no such benchmark: " + ", ".join(missing))


def ratio(a, b):
    return f"{a / b:.2f}x" if b else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=10, help="start-up runs of each program (default 10)")
    parser.add_argument("--check", action="store_true", help="only check that the benchmarks read exist")
    args = parser.parse_args()
    bench = os.path.join(args.build, "blockpuzzle_bench")
    names = [ENGINE_FRAME, IDLE_FRAME, BUSY_FRAME, RULES, BOARD_TEST, BOARD_LITERAL] + [n for _, n in MOVE_FRAMES]
    if args.check:
        check(bench, names)
        return
    if not shutil.which("strip"):
        sys.exit("bench_table: needs strip (binutils)")

    load_before = load()
    leaderboard = [f"BM_Leaderboard{kind}/{backend}/{players}/middle/real_time"
                   for backend in LEADERBOARD_BACKENDS for kind in ("Query", "Update") for players in (10000, 1000000)]
    names += leaderboard
    results = run_benchmarks(bench, names)
    (game_wall, game_peak), (floor_wall, floor_peak) = startup(args.build, args.runs)
    program, data = shipped_size(args.build)
    load_after = load()

    rows = []
    engine = micros(results[ENGINE_FRAME])
    for what, name in (("idle game frame", IDLE_FRAME), ("busy game frame (play screen drawn, 1080 x 1920)", BUSY_FRAME)):
        us = micros(results[name])
        rows.append((what, f"{us:.1f} us", f"empty engine frame {engine:.1f} us",
                     f"{ratio(us, engine)}, {100 * us / (FRAME_MS * 1000):.2f} % of a frame"))
    for what, name in MOVE_FRAMES:
        us = micros(results[name])
        rows.append((what, f"{us:.1f} us", f"frame {FRAME_MS:.1f} ms", f"{100 * us / (FRAME_MS * 1000):.2f} %"))
    moves = results[RULES].get("items_per_second", 0)
    rows.append(("rules core, replayed CLASSIC games", f"{moves:,.0f} moves/s", "60 moves/s (one a frame)",
                 ratio(moves, 60)))
    mask, literal = micros(results[BOARD_TEST]), micros(results[BOARD_LITERAL])
    rows.append(("board test (can any tray shape go anywhere)", f"{mask:.2f} us", f"literal search {literal:.2f} us",
                 ratio(mask, literal)))
    rows.append(("start-up to the first drawn frame (median)", f"{game_wall * 1000:.1f} ms",
                 f"startup_reference {floor_wall * 1000:.1f} ms", ratio(game_wall, floor_wall) + " (goal 1.5x)"))
    rows.append(("peak memory of that start (median)", f"{game_peak:.1f} MiB",
                 f"startup_reference {floor_peak:.1f} MiB", ratio(game_peak, floor_peak) + " (goal 1.3x)"))
    for backend in LEADERBOARD_BACKENDS:
        for kind, label in (("Query", "read (top 20 and own rank)"), ("Update", "write (a new best)")):
            big = results.get(f"BM_Leaderboard{kind}/{backend}/1000000/middle/real_time")
            small = results.get(f"BM_Leaderboard{kind}/{backend}/10000/middle/real_time")
            if big and small:
                rows.append((f"leaderboard {label}, {backend}, 1,000,000 players", f"{micros(big):.0f} us",
                             f"10,000 players {micros(small):.0f} us", ratio(micros(big), micros(small))))
    rows.append(("shipped size (stripped program plus data)", f"{(program + data) / 2**20:.2f} MiB",
                 f"program {program / 2**20:.2f} MiB, data {data / 2**20:.2f} MiB", "-"))

    print(f"load before: {load_before}")
    widths = [max(len(r[i]) for r in rows + [("figure", "value", "reference", "ratio")]) for i in range(4)]
    def line(cells):
        return "| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |"
    print(line(("figure", "value", "reference", "ratio")))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    print(f"load after:  {load_after}")


if __name__ == "__main__":
    main()
