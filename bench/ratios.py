#!/usr/bin/env python3
"""Prints the in-process benchmark's pairs as a table: the median time of
each "zepok/X" and its "std/X" baseline, and their ratio.

    ratios.py results.json
"""
import json
import sys


def main(path):
    with open(path) as f:
        report = json.load(f)
    medians = {}
    # in the order the benchmarks were registered, whatever order they ran in
    runs = sorted(report["benchmarks"], key=lambda run: run.get("family_index", 0))
    for run in runs:
        if run.get("aggregate_name", "median") != "median":
            continue
        name = run.get("run_name", run["name"])
        medians[name] = run["real_time"]
    print("| call | ZEPOK ns | std ns | ratio |")
    print("|---|---:|---:|---:|")
    worst = 0.0
    for name, zepok in medians.items():
        if not name.startswith("zepok/"):
            continue
        label = name[len("zepok/"):]
        std = medians.get("std/" + label)
        if std is None:
            print(f"| {label} | {zepok:.1f} | n/a | n/a |")
            continue
        ratio = zepok / std
        worst = max(worst, ratio)
        print(f"| {label} | {zepok:.1f} | {std:.1f} | {ratio:.2f} |")
    print(f"\nhighest ratio: {worst:.2f}")


if __name__ == "__main__":
    main(sys.argv[1])
