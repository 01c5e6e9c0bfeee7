#!/usr/bin/env python3
"""The attacks on the leaderboard service's HTTP side, run against one build of the program, with figures.

  tools/leaderboard_attacks.py PROGRAM [--load TOOL] [--database SETTING] [--only slow,flood,keepalive,load]

Starts PROGRAM (blockpuzzle-leaderboard) on a free port over a fresh SQLite file (or the database
SETTING, e.g. a PostgreSQL connection), with the write limits and score bound off, and runs:
  slow      200 connections from 127.0.0.1 trickling one header byte a second, while a client at
            127.0.0.2 queries: its latency p50/p99/max and failures
  flood     4 connections sending 44 MB of header lines each: the service's memory before, at its peak
            and after
  keepalive 256 clients on kept-alive connections, each querying about twice a second for 20 s:
            failures (a timeout is 5 s) and latency p99
  load      TOOL (leaderboard_load) with 64 clients: durable updates a second and p50/p99, then queries

With --versus OLD the load alone runs on OLD and on PROGRAM in turn, each on a fresh database (on
PostgreSQL a database of its own made on the server of --database), --rounds times, with the load
average beside each figure and the medians at the end. --settings adds settings for PROGRAM only.
"""
import argparse
import http.client
import os
import re
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TOKEN = "attack-token"
CONFIG = '{"writeBurst": 0, "playerWriteBurst": 0, "createBurst": 0, "maxPointsPerSecond": 0, "maxCreateScore": -1}'
QUERY = "num=20&id=-1&sort_type=desc&token=" + TOKEN


def start(program, database, folder, settings=""):
    config = os.path.join(folder, "config.json")
    with open(config, "w") as f:
        f.write(CONFIG[:-1] + (", " + settings if settings else "") + "}")
    log = open(os.path.join(folder, "service.log"), "w+")
    env = dict(os.environ, BLOCKPUZZLE_LEADERBOARD_TOKEN=TOKEN, BLOCKPUZZLE_LEADERBOARD_DATABASE=database,
               BLOCKPUZZLE_LEADERBOARD_PORT="0")
    process = subprocess.Popen([program, "--config", config], env=env, stderr=log)
    for _ in range(200):
        time.sleep(0.05)
        log.seek(0)
        found = re.search(r"listening on 127\.0\.0\.1:(\d+)", log.read())
        if found:
            return process, int(found.group(1))
    process.kill()
    sys.exit("the service did not start")


def memory_kb(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def query(port, source="127.0.0.1", timeout=10.0):
    """One query on a fresh connection from source; its latency in ms, or None when it failed."""
    begin = time.perf_counter()
    try:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout, source_address=(source, 0))
        connection.request("POST", "/leaderboard/top", QUERY, {"Content-Type": "application/x-www-form-urlencoded"})
        ok = connection.getresponse().status == 200
        connection.close()
    except OSError:
        ok = False
    return (time.perf_counter() - begin) * 1000 if ok else None


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(p * len(values)))] if values else float("nan")


def slow(port, pid):
    sockets = []
    for _ in range(200):
        try:
            s = socket.create_connection(("127.0.0.1", port), timeout=2)
            s.sendall(b"POST /leaderboard/top HTTP/1.1\r\n")
            sockets.append(s)
        except OSError:
            pass
    stop = threading.Event()

    def trickle():
        while not stop.is_set():
            for s in sockets:
                try:
                    s.send(b"X")
                except OSError:
                    pass
            stop.wait(1)

    trickler = threading.Thread(target=trickle)
    trickler.start()
    time.sleep(1)
    latencies, failures, end = [], 0, time.time() + 15
    while time.time() < end:
        ms = query(port, "127.0.0.2", timeout=10)
        if ms is None:
            failures += 1
        else:
            latencies.append(ms)
        time.sleep(0.02)
    stop.set()
    trickler.join()
    for s in sockets:
        s.close()
    print(f"slow: 200 trickling from 127.0.0.1 ({len(sockets)} connected); 127.0.0.2: {len(latencies)} answered, "
          f"{failures} failed, p50 {percentile(latencies, .5):.1f} ms, p99 {percentile(latencies, .99):.1f} ms, "
          f"max {max(latencies, default=float('nan')):.1f} ms")


def flood(port, pid):
    before = memory_kb(pid, "VmRSS")
    line = b"X-Flood: " + b"a" * 4000 + b"\r\n"
    sent = [0] * 4

    def one(i):
        try:
            s = socket.create_connection(("127.0.0.1", port), timeout=10)
            s.sendall(b"POST /leaderboard/top HTTP/1.1\r\nHost: x\r\n")
            while sent[i] < 44 * 1000 * 1000:
                s.sendall(line)
                sent[i] += len(line)
            s.close()
        except OSError:
            pass

    threads = [threading.Thread(target=one, args=(i,)) for i in range(4)]
    [t.start() for t in threads]
    [t.join() for t in threads]
    time.sleep(2)
    peak, after = memory_kb(pid, "VmHWM"), memory_kb(pid, "VmRSS")
    answered = query(port) is not None
    print(f"flood: 4 x 44 MB of header lines ({sum(sent) / 1e6:.1f} MB taken before the service closed them); "
          f"memory {before / 1024:.0f} MB before, peak {peak / 1024:.0f} MB, {after / 1024:.0f} MB after; "
          f"still answers: {answered}")


def keepalive(port, pid):
    results = [[] for _ in range(256)]
    failures = [0] * 256
    end = time.time() + 20

    def client(i):
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=5)
        time.sleep(i * 0.002)
        while time.time() < end:
            begin = time.perf_counter()
            try:
                connection.request("POST", "/leaderboard/top", QUERY,
                                   {"Content-Type": "application/x-www-form-urlencoded"})
                response = connection.getresponse()
                response.read()
                if response.status == 200:
                    results[i].append((time.perf_counter() - begin) * 1000)
                else:
                    failures[i] += 1
            except (OSError, http.client.HTTPException):
                failures[i] += 1
                connection.close()
                connection = http.client.HTTPConnection("127.0.0.1", port, timeout=5)
            time.sleep(0.5)
        connection.close()

    threads = [threading.Thread(target=client, args=(i,)) for i in range(256)]
    [t.start() for t in threads]
    [t.join() for t in threads]
    latencies = [ms for r in results for ms in r]
    print(f"keepalive: 256 clients for 20 s: {len(latencies)} answered, {sum(failures)} failed or timed out, "
          f"p50 {percentile(latencies, .5):.1f} ms, p99 {percentile(latencies, .99):.1f} ms")


def load_once(port, tool, mode, clients, seconds):
    """One run of TOOL; its figures as a dict, with the load average of the minute before it ended."""
    out = subprocess.run([tool, str(port), TOKEN, mode, str(clients), str(seconds)], capture_output=True, text=True)
    figures = dict(re.findall(r"(\w+)=([\d.]+)", out.stdout))
    figures["load"] = f"{os.getloadavg()[0]:.1f}"
    return figures


def line(name, mode, figures):
    return (f"load: {name:<4} {mode:<9} {float(figures.get('per_second', 0)):8.0f}/s  p50 {figures.get('p50_ms', '?'):>6} ms"
            f"  p99 {figures.get('p99_ms', '?'):>6} ms  max {figures.get('max_ms', '?'):>7} ms"
            f"  answers per client {figures.get('fewest', '?')}-{figures.get('most', '?')}  failures {figures.get('failures', '?')}"
            f"  (load average {figures['load']})")


def load(port, pid, tool):
    for mode in ("update", "query"):
        print(line("new", mode, load_once(port, tool, mode, 64, 10)), flush=True)


def fresh_postgres(server, name):
    """A new empty database on the PostgreSQL server of the setting server; its setting."""
    connection = server[len("postgresql:"):]
    for sql in (f'DROP DATABASE IF EXISTS "{name}" WITH (FORCE)', f'CREATE DATABASE "{name}"'):
        subprocess.run(["psql", connection, "-q", "-c", sql], check=True, capture_output=True)
    return re.sub(r"dbname=\S+", "", server) + f" dbname={name}"


def versus(programs, database, settings, tool, rounds, seconds, clients):
    """Each program in turn on a fresh database, rounds times: updates then queries at each number of
    clients; then the median of each figure over the rounds."""
    results = {}
    for round_index in range(rounds):
        for name, program in programs:
            with tempfile.TemporaryDirectory(prefix="lb-versus-") as folder:
                if database.startswith("postgresql:"):
                    fresh = fresh_postgres(database, f"lb_versus_{name}")  # each program its own schema
                else:
                    fresh = database or os.path.join(folder, "leaderboard.db")
                process, port = start(program, fresh, folder, settings if name == "new" else "")
                try:
                    for count in clients:
                        for mode in ("update", "query"):
                            figures = load_once(port, tool, mode, count, seconds)
                            label = f"{mode} {count}"
                            results.setdefault((name, label), []).append(figures)
                            print(f"round {round_index + 1} " + line(name, label, figures), flush=True)
                finally:
                    process.terminate()
                    process.wait(30)
    for (name, mode), runs in sorted(results.items(), key=lambda item: (item[0][1].split()[0], int(item[0][1].split()[1]), item[0][0])):
        median = {key: f"{statistics.median(float(run.get(key, 0)) for run in runs):g}"
                  for key in ("per_second", "p50_ms", "p99_ms", "max_ms", "fewest", "most", "failures", "load")}
        print("median " + line(name, mode, median), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--load", default="")
    parser.add_argument("--database", default="")
    parser.add_argument("--only", default="slow,flood,keepalive,load")
    parser.add_argument("--settings", default="", help='extra settings for PROGRAM, e.g. \'"threads": 32\'')
    parser.add_argument("--versus", default="", help="an older build: the load run on both, in turn")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--clients", default="64", help="with --versus: numbers of clients, e.g. 16,64")
    args = parser.parse_args()
    if args.versus:
        return versus([("old", args.versus), ("new", args.program)], args.database, args.settings, args.load,
                      args.rounds, args.seconds, [int(c) for c in args.clients.split(",")])
    with tempfile.TemporaryDirectory(prefix="lb-attacks-") as folder:
        database = args.database or os.path.join(folder, "leaderboard.db")
        process, port = start(args.program, database, folder, args.settings)
        try:
            for attack in args.only.split(","):
                if attack == "load":
                    if args.load:
                        load(port, process.pid, args.load)
                else:
                    globals()[attack](port, process.pid)
        finally:
            process.terminate()
            try:
                process.wait(30)
            except subprocess.TimeoutExpired:
                process.kill()


if __name__ == "__main__":
    main()
