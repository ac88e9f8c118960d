#!/usr/bin/env python3
"""The benchmarks' figures as Markdown tables.

    tables.py times results.json
        the in-process timings: the median of each "zepok/X" next to its
        "std/X" baseline, and their ratio
    tables.py inprocess --calls N callgrind.out.*
        instructions per call of `zepok_call_counts instructions N`: dumps
        "empty/empty" (subtracted from the others), "zepok/X" and "std/X"
    tables.py interpreter callgrind.out.*
        instructions per call of `regina interpreter_bench.rexx count N`:
        dumps "loop N" (subtracted from the others), "zepok N CALL" and
        "floor N CALL", the latter nopcall with the same arguments and a
        result of the same length
"""
import argparse
import json
import re


def dumps(paths):
    """{dump name: total instructions}, in the order the dumps were made."""
    def number(path):
        tail = path.rsplit(".", 1)[-1]
        return int(tail) if tail.isdigit() else 0

    totals = {}
    for path in sorted(paths, key=number):
        name, total = None, None
        with open(path) as f:
            for line in f:
                m = re.match(r"desc: Trigger: Client Request: (.*)", line)
                if m:
                    name = m.group(1).strip()
                m = re.match(r"(?:summary|totals): (\d+)", line)
                if m:
                    total = int(m.group(1))
        if name and total is not None:
            totals[name] = total
    return totals


def pairs(figures, unit, digits):
    """Rows of "zepok/X" against "std/X", in the order of the figures."""
    print(f"| call | ZEPOK {unit} | std {unit} | ratio |")
    print("|---|---:|---:|---:|")
    for name, zepok in figures.items():
        if not name.startswith("zepok/"):
            continue
        label = name[len("zepok/"):]
        std = figures.get("std/" + label)
        if std is None:
            print(f"| {label} | {zepok:.{digits}f} | n/a | n/a |")
        else:
            print(f"| {label} | {zepok:.{digits}f} | {std:.{digits}f} | {zepok / std:.2f} |")


def times(path):
    with open(path) as f:
        report = json.load(f)
    medians = {}
    # in the order the benchmarks were registered, whatever order they ran in
    for run in sorted(report["benchmarks"], key=lambda run: run.get("family_index", 0)):
        if run.get("aggregate_name", "median") == "median":
            medians[run.get("run_name", run["name"])] = run["real_time"]
    pairs(medians, "ns", 1)


def inprocess(paths, calls):
    per_call = {name: total / calls for name, total in dumps(paths).items()}
    empty = per_call.pop("empty/empty", 0.0)
    pairs({name: count - empty for name, count in per_call.items()}, "instructions", 0)
    print(f"\n(an empty call's frame, {empty:.0f} instructions, is subtracted)")


def interpreter(paths, goal):
    loop, sides = None, {}
    for name, total in dumps(paths).items():
        words = name.split(" ", 2)
        if words[0] == "loop":
            loop = total / int(words[1])
        elif words[0] in ("zepok", "floor"):
            sides.setdefault(words[2], {})[words[0]] = total / int(words[1])
    if loop is None:
        raise SystemExit("no dump of the bare loop")
    print("| call | ZEPOK | floor | added | ratio |")
    print("|---|---:|---:|---:|---:|")
    worst = (0.0, "")
    for call, side in sides.items():
        zepok, floor = side["zepok"] - loop, side["floor"] - loop
        print(f"| {call} | {zepok:.0f} | {floor:.0f} | {zepok - floor:+.0f} | {zepok / floor:.3f} |")
        if not call.startswith(("numinit", "numdrop")) and zepok / floor > worst[0]:
            worst = (zepok / floor, call)
    print(f"\n(instructions per call, the bare loop's {loop:.0f} subtracted; floor: nopcall with the same"
          " arguments and a result of the same length)")
    verdict = "within" if worst[0] <= goal else "ABOVE"
    print(f"highest ratio of a computing function: {worst[0]:.3f}, {worst[1]} ({verdict} {goal:.2f});"
          " numinit and numdrop are the interpreter's sixteen registrations, once a program")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["times", "inprocess", "interpreter"])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--calls", type=int, default=1, help="calls per in-process dump")
    parser.add_argument("--goal", type=float, default=1.10,
                        help="the ratio the computing functions should stay within")
    args = parser.parse_args()
    if args.kind == "times":
        times(args.files[0])
    elif args.kind == "inprocess":
        inprocess(args.files, args.calls)
    else:
        interpreter(args.files, args.goal)


if __name__ == "__main__":
    main()
