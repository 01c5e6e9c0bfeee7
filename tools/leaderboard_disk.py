#!/usr/bin/env python3
"""What one durable commit costs on this disk, before any database is involved.

Writes 4 KB pages into a file in DIR and syncs after each, the ways a write-ahead log can be kept:
appended (the file grows, so every sync also commits the file system's journal), overwritten in a file
already written once (a log that is reused: the sync is the data alone), in a file only reserved with
fallocate (its blocks are still marked unwritten, so the first write of each is a journal change), with
fsync or fdatasync, and with O_DSYNC writes. Then THREADS writers at once on one file, to show how many
syncs a second the disk takes when they overlap. Prints p50/p99 per sync and syncs per second.

  tools/leaderboard_disk.py [--dir DIR] [--seconds S] [--threads 1,4,8,16]
"""
import argparse
import os
import statistics
import threading
import time

PAGE = 4096


def quantile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))] if ordered else 0.0


def report(name, latencies, elapsed):
    ms = [x * 1000 for x in latencies]
    print(f"{name:<44} syncs {len(ms):6d}  {len(ms) / elapsed:7.0f}/s  p50 {statistics.median(ms):6.2f} ms"
          f"  p99 {quantile(ms, 0.99):6.2f} ms  max {max(ms):6.2f} ms", flush=True)


def prepare(path, how, size):
    flags = os.O_RDWR | os.O_CREAT | os.O_TRUNC
    fd = os.open(path, flags, 0o600)
    if how == "written":
        block = b"\0" * (1 << 20)
        for _ in range(size // len(block)):
            os.write(fd, block)
        os.fsync(fd)
    elif how == "fallocated":
        os.posix_fallocate(fd, 0, size)
        os.fsync(fd)
    os.close(fd)


def serial(path, how, sync, seconds, size, extra_flags=0):
    prepare(path, how, size)
    fd = os.open(path, os.O_RDWR | extra_flags)
    page = os.urandom(PAGE)
    latencies = []
    offset = 0
    begin = time.monotonic()
    while time.monotonic() - begin < seconds and offset + PAGE <= size:
        start = time.monotonic()
        os.pwrite(fd, page, offset)
        if sync:
            sync(fd)
        latencies.append(time.monotonic() - start)
        offset += PAGE
    elapsed = time.monotonic() - begin
    os.close(fd)
    os.unlink(path)
    return latencies, elapsed


def overlapping(path, threads, seconds, size):
    """threads writers on one reused file, each writing its own pages and syncing them."""
    prepare(path, "written", size)
    fd = os.open(path, os.O_RDWR)
    page = os.urandom(PAGE)
    latencies = [[] for _ in range(threads)]
    stop = time.monotonic() + seconds
    slot = size // threads

    def writer(index):
        offset = index * slot
        while time.monotonic() < stop:
            start = time.monotonic()
            os.pwrite(fd, page, offset)
            os.fdatasync(fd)
            latencies[index].append(time.monotonic() - start)
            offset = index * slot + (offset + PAGE - index * slot) % slot

    begin = time.monotonic()
    workers = [threading.Thread(target=writer, args=(i,)) for i in range(threads)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    elapsed = time.monotonic() - begin
    os.close(fd)
    os.unlink(path)
    return [x for per in latencies for x in per], elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", default="/tmp")
    parser.add_argument("--seconds", type=float, default=4.0)
    parser.add_argument("--threads", default="1,2,4,8,16")
    args = parser.parse_args()
    path = os.path.join(args.dir, f"leaderboard-disk-{os.getpid()}.bin")
    size = 256 << 20
    print(f"load average {os.getloadavg()[0]:.2f}", flush=True)
    cases = [
        ("append + fdatasync (log grows)", "empty", os.fdatasync, 0),
        ("append + fsync", "empty", os.fsync, 0),
        ("overwrite written file + fdatasync (reused)", "written", os.fdatasync, 0),
        ("overwrite written file + fsync", "written", os.fsync, 0),
        ("overwrite fallocated file + fdatasync", "fallocated", os.fdatasync, 0),
        ("overwrite written file, O_DSYNC write", "written", None, os.O_DSYNC),
        ("overwrite written file, no sync (page cache)", "written", None, 0),
    ]
    for name, how, sync, flags in cases:
        latencies, elapsed = serial(path, how, sync, args.seconds, size, flags)
        report(name, latencies, elapsed)
    for threads in (int(t) for t in args.threads.split(",")):
        latencies, elapsed = overlapping(path, threads, args.seconds, size)
        report(f"{threads:2d} writers at once, reused file, fdatasync", latencies, elapsed)
    print(f"load average {os.getloadavg()[0]:.2f}", flush=True)


if __name__ == "__main__":
    main()
