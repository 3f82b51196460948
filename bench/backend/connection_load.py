#!/usr/bin/env python3
"""Connections as game clients and attackers make them, against the real handhold-backend.

Opens IDLE kept-alive connections that each made one request and then wait (as game clients
do), and keeps SLOW connections dribbling a header a byte every 3 s (re-opening each one the
server cuts), while wrk measures other clients' latency on the server-time request. Starts its
own server on a fresh database on a free loopback port, talks to 127.0.0.1 only, and stops
everything after DURATION seconds. Usage (release build):

    bench/backend/connection_load.py build/release [--idle 10000] [--slow 1000] [--duration 40]
"""
import argparse
import asyncio
import json
import os
import re
import resource
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
HEALTH = b"GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"


async def read_answer(reader):
    head = await reader.readuntil(b"\r\n\r\n")
    length = int(re.search(rb"Content-Length: (\d+)", head, re.I).group(1))
    await reader.readexactly(length)
    return int(head.split(b" ", 2)[1])


async def open_idle(port, count, held):
    async def one():
        reader, writer = await asyncio.open_connection("127.0.0.1", port)
        writer.write(HEALTH)
        await writer.drain()
        if await read_answer(reader) == 200:
            held.append((reader, writer))
        else:
            writer.close()
    for start in range(0, count, 500):
        results = await asyncio.gather(*(one() for _ in range(min(500, count - start))),
                                       return_exceptions=True)
        for result in results:
            if isinstance(result, Exception):
                print(f"idle connection failed: {result!r}", file=sys.stderr)


async def slow_attacker(port, stop_at, stats):
    while time.monotonic() < stop_at:
        try:
            reader, writer = await asyncio.open_connection("127.0.0.1", port)
            opened = time.monotonic()
            writer.write(b"GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ")
            while time.monotonic() < stop_at:
                await asyncio.sleep(3)
                writer.write(b"x")
                await writer.drain()
                if reader.at_eof():
                    break
                try:
                    data = await asyncio.wait_for(reader.read(1024), 0.01)
                    if not data:
                        break
                except asyncio.TimeoutError:
                    pass
            else:
                writer.close()
                return
            stats["cut"] += 1
            stats["held_seconds"].append(time.monotonic() - opened)
            writer.close()
        except (ConnectionError, OSError):
            stats["cut"] += 1
            await asyncio.sleep(0.1)


async def main_async(args, port, ticket):
    held = []
    started = time.monotonic()
    await open_idle(port, args.idle, held)
    print(f"{len(held)} idle kept-alive connections open after {time.monotonic() - started:.1f} s")
    stop_at = time.monotonic() + args.duration
    stats = {"cut": 0, "held_seconds": []}
    attackers = [asyncio.create_task(slow_attacker(port, stop_at, stats))
                 for _ in range(args.slow)]
    await asyncio.sleep(2)
    probe_seconds = max(5, args.duration - 6)
    wrk = await asyncio.create_subprocess_exec(
        "wrk", "-t2", "-c16", f"-d{probe_seconds}s", "--latency", "-s",
        os.path.join(HERE, "wrk_time.lua"), f"http://127.0.0.1:{port}/v1/time",
        env={**os.environ, "TICKET": ticket}, stdout=subprocess.PIPE)
    report = (await wrk.communicate())[0].decode()
    await asyncio.gather(*attackers)
    # The idle ones must still be served.
    answered = 0
    sample = held[:: max(1, len(held) // 100)]
    for reader, writer in sample:
        try:
            writer.write(HEALTH)
            await writer.drain()
            answered += await asyncio.wait_for(read_answer(reader), 5) == 200
        except (asyncio.TimeoutError, ConnectionError, asyncio.IncompleteReadError):
            pass
    for _, writer in held:
        writer.close()
    return report, stats, answered, len(sample)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--idle", type=int, default=10000)
    parser.add_argument("--slow", type=int, default=1000)
    parser.add_argument("--duration", type=int, default=40)
    parser.add_argument("--server-cores", default="0,1")
    args = parser.parse_args()
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    if hard < args.idle + args.slow + 100:
        sys.exit(f"the open-file limit ({hard}) is below {args.idle + args.slow + 100}")
    folder = tempfile.mkdtemp(prefix="handhold-connection-load-")
    server = subprocess.Popen(
        ["taskset", "-c", args.server_cores, os.path.join(args.build, "backend/handhold-backend"),
         "--listen", "127.0.0.1:0", "--db", os.path.join(folder, "load.sqlite3"),
         "--max-connections", str(args.idle + args.slow + 1000), "--log-level", "warn",
         "--requests-per-minute", "0", "--address-requests-per-minute", "0",
         "--address-concurrent", "0"],
        stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        port = int(re.search(r"listening on 127\.0\.0\.1:(\d+)", line).group(1))
        login = urllib.request.Request(
            f"http://127.0.0.1:{port}/v1/login", method="POST",
            data=json.dumps({"titleId": "HH7C1", "customId": "probe"}).encode(),
            headers={"Content-Type": "application/json"})
        ticket = json.load(urllib.request.urlopen(login))["sessionTicket"]
        report, stats, answered, sampled = asyncio.run(main_async(args, port, ticket))
        with open(f"/proc/{server.pid}/status") as status:
            rss = next(l for l in status if l.startswith("VmRSS")).split()[1]
        rps = re.search(r"Requests/sec:\s*([\d.]+)", report).group(1)
        p99 = re.search(r"\s99%\s+(\S+)", report).group(1)
        errors = re.search(r"Non-2xx or 3xx responses: (\d+)|Socket errors: .*", report)
        held = stats["held_seconds"]
        print(f"probe (wrk, 16 connections, /v1/time): {rps} requests/s, p99 {p99}"
              + (f", {errors.group(0)}" if errors else ""))
        print(f"slow-header connections cut by the server: {stats['cut']}"
              + (f", each held {min(held):.1f} to {max(held):.1f} s" if held else ""))
        print(f"idle connections still served afterwards: {answered} of {sampled} sampled")
        print(f"server resident memory: {int(rss) // 1024} MiB")
    finally:
        server.terminate()
        server.wait(timeout=20)


if __name__ == "__main__":
    main()
