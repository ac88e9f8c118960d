#!/usr/bin/env python3
"""Instructions per call from the callgrind dumps of
`zepok_call_counts instructions N`: one dump per case, named by its
trigger; the frame of an empty call is subtracted.

    instructions.py N callgrind.out.1 callgrind.out.2 ...
"""
import re
import sys


def read_dump(path):
    name, total = None, None
    with open(path) as f:
        for line in f:
            m = re.match(r"desc: Trigger: Client Request: (.*)", line)
            if m:
                name = m.group(1).strip()
            m = re.match(r"(?:summary|totals): (\d+)", line)
            if m:
                total = int(m.group(1))
    return name, total


def main(calls, paths):
    per_call = {}
    # callgrind numbers its dumps in the order the cases ran
    paths = sorted(paths, key=lambda p: int(p.rsplit(".", 1)[1]) if p.rsplit(".", 1)[1].isdigit() else 0)
    for path in paths:
        name, total = read_dump(path)
        if name and total is not None:
            per_call[name] = total / calls
    empty = per_call.pop("empty/empty", 0.0)
    print(f"| call | ZEPOK instructions | std instructions | ratio |")
    print("|---|---:|---:|---:|")
    for name, count in per_call.items():
        if not name.startswith("zepok/"):
            continue
        label = name[len("zepok/"):]
        zepok = count - empty
        std = per_call.get("std/" + label)
        if std is None:
            print(f"| {label} | {zepok:.0f} | n/a | n/a |")
        else:
            std -= empty
            print(f"| {label} | {zepok:.0f} | {std:.0f} | {zepok / std:.2f} |")
    print(f"\n(an empty call's frame, {empty:.0f} instructions, is subtracted)")


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2:])
