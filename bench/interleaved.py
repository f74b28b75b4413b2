#!/usr/bin/env python3
"""Runs the same benchmarks of several builds in turn, round after round, on one pinned core,
so that the machine's drift falls on every build alike; prints each benchmark's median time
per build and its ratio to the first build.

  bench/interleaved.py [--rounds 7] [--cpu 3] [--min-time 0.2] LABEL=BUILD_DIR ...

BUILD_DIR is a build folder holding bench/bench_engine_keys and bench/bench_display_show_value.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

PROGRAMS = ("bench_engine_keys", "bench_display_show_value")


def run(program, cpu, min_time):
    command = ["taskset", "-c", str(cpu), program, "--benchmark_format=json",
               f"--benchmark_min_time={min_time}"]
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    times = {}
    medians = {}
    for entry in json.loads(output)["benchmarks"]:
        # A repeated benchmark may report only its aggregates: then its median stands.
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") == "median":
                medians[entry["run_name"]] = entry["real_time"]
            continue
        times.setdefault(entry["run_name"], []).append(entry["real_time"])
    medians.update({name: statistics.median(values) for name, values in times.items()})
    return medians


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--cpu", type=int, default=3)
    parser.add_argument("--min-time", default="0.2")
    parser.add_argument("builds", nargs="+", metavar="LABEL=BUILD_DIR")
    options = parser.parse_args()
    builds = [build.split("=", 1) for build in options.builds]
    for label, folder in builds:
        for program in PROGRAMS:
            if not os.access(os.path.join(folder, "bench", program), os.X_OK):
                sys.exit(f"{label}: no {folder}/bench/{program}")

    samples = {}  # (benchmark, label) -> one median per round
    names = []
    for _ in range(options.rounds):
        for program in PROGRAMS:
            for label, folder in builds:
                medians = run(os.path.join(folder, "bench", program), options.cpu,
                              options.min_time)
                for name, value in medians.items():
                    if name not in names:
                        names.append(name)
                    samples.setdefault((name, label), []).append(value)

    labels = [label for label, _ in builds]
    width = max(len(name) for name in names)
    header = f"{'benchmark (ns, median of ' + str(options.rounds) + ' rounds)':<{width}}"
    print(header + "".join(f"{label:>12}" for label in labels) +
          "".join(f"{label + '/' + labels[0]:>18}" for label in labels[1:]))
    for name in names:
        medians = [statistics.median(samples.get((name, label), [float("nan")]))
                   for label in labels]
        print(f"{name:<{width}}" + "".join(f"{m:12.1f}" for m in medians) +
              "".join(f"{m / medians[0]:18.2f}" for m in medians[1:]))


if __name__ == "__main__":
    main()
