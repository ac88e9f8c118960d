#!/usr/bin/env python3
"""The benchmarks' figures as Markdown tables.

    tables.py times results.json
        the in-process timings: the median of each "zepok/X" next to its
        "std/X" baseline, and their ratio
    tables.py inprocess --calls N callgrind.out.*
        instructions per call of `zepok_call_counts instructions N`: dumps
        "empty/empty" (subtracted from the others), "zepok/X" and "std/X"
    tables.py interpreter PREFIX [--before PREFIX] [--outside FUNCTION]
        instructions per call of the counting program that `regina
        interpreter_bench.rexx program` writes, from the callgrind dumps
        PREFIX.N: "loop LOOP N" (subtracted from the others), "zepok LOOP N
        CALL" and "floor LOOP N CALL", the latter nopcall with the same
        arguments and a result of the same length, each in a plain loop and
        inside interpret; with --before, next to the dumps of the same
        program run with another build of the package, made with the calls
        whose function that build has (a call that it lacks shows "—" for
        before, and is named below the table); with --outside, the
        instructions of FUNCTION and all it calls left out of every dump
        (ooRexx's garbage collector, MemoryObject::collect(), which runs
        every so many allocations: in the dump of one call and not in that
        of another, it would count tens of instructions a call to one side;
        doc/performance.md, "Through ooRexx", has the figure)
"""
import argparse
import glob
import json
import re
import subprocess


def inclusive(path, function):
    """The instructions of `function` and its callees in one dump."""
    listing = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                             capture_output=True, text=True, check=True).stdout
    total = 0
    for line in listing.splitlines():
        m = re.match(r"\s*([\d,]+) .*:" + re.escape(function) + r" \[", line)
        if m:
            total += int(m.group(1).replace(",", ""))
    return total


def dumps(paths, outside=None):
    """{dump name: total instructions}, in the order the dumps were made,
    without those of the function `outside` where one is named."""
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
            totals[name] = total - (inclusive(path, outside) if outside else 0)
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


def per_call_counts(paths, outside=None):
    """{(side, loop, call): instructions per call} from the dumps of the
    counting program, the bare loop of each kind subtracted."""
    loops, counts = {}, {}
    for name, total in dumps(paths, outside).items():
        words = name.split(" ", 3)
        if words[0] == "loop":
            loops[words[1]] = total / int(words[2])
        elif words[0] in ("zepok", "floor"):
            counts[(words[0], words[1], words[3])] = total / int(words[2])
    for kind in ("plain", "interpret"):
        if kind not in loops:
            raise SystemExit(f"no dump of the bare {kind} loop")
    return {key: count - loops[key[1]] for key, count in counts.items()}, loops


def interpreter(prefix, before_prefix, outside):
    now, loops = per_call_counts(glob.glob(prefix + ".[0-9]*"), outside)
    before = per_call_counts(glob.glob(before_prefix + ".[0-9]*"), outside)[0] if before_prefix else {}
    calls = [key[2] for key in now if key[:2] == ("zepok", "plain")]

    def added(counts, call, loop):
        return counts[("zepok", loop, call)] - counts[("floor", loop, call)]

    def ratio(counts, call, loop):
        return counts[("zepok", loop, call)] / counts[("floor", loop, call)]

    def then_now(figure, call, loop, form):
        text = form.format(figure(now, call, loop))
        if before:
            then = form.format(figure(before, call, loop)) if ("zepok", loop, call) in before else "—"
            text = then + " → " + text
        return text

    then = " (before → now)" if before else ""
    print(f"| call | floor, plain loop | floor, in interpret | added{then} | ratio, plain loop{then} |"
          f" ratio, in interpret{then} |")
    print("|---|---:|---:|---:|---:|---:|")
    spread = 0.0
    for call in calls:
        floor_loop, floor_interpret = now[("floor", "plain", call)], now[("floor", "interpret", call)]
        print(f"| `{call}` | {floor_loop:.0f} | {floor_interpret:.0f} | {then_now(added, call, 'plain', '{:+.0f}')} |"
              f" {then_now(ratio, call, 'plain', '{:.3f}')} | {then_now(ratio, call, 'interpret', '{:.3f}')} |")
        if call.endswith("()"):
            continue
        for counts in (now, before) if before else (now,):
            if ("zepok", "plain", call) in counts:
                spread = max(spread, abs(added(counts, call, "plain") - added(counts, call, "interpret")))
    left_out = f"; the instructions of {outside} left out" if outside else ""
    print(f"\n(instructions per call, the bare loop's {loops['plain']:.0f} ({loops['interpret']:.0f} inside"
          f" interpret) subtracted{left_out}; floor: nopcall with the same arguments and a result of the same length;"
          " added: the package's instructions beyond the floor, in the plain loop; inside interpret they differ"
          f" by at most {spread:.0f} for the calls with arguments)")
    computing = [call for call in calls if not call.endswith("()")]
    high = max(computing, key=lambda call: added(now, call, "plain"))
    low = min(computing, key=lambda call: added(now, call, "plain"))
    print(f"added by the calls with arguments: {added(now, low, 'plain'):+.0f} ({low}) to"
          f" {added(now, high, 'plain'):+.0f} ({high})")
    if before:
        compared = [call for call in calls if ("zepok", "plain", call) in before]
        worse = [call for call in compared if added(now, call, "plain") > added(before, call, "plain")]
        print("added more than before: " + (", ".join(worse) if worse else "none"))
        new = [call for call in calls if call not in compared]
        if new:
            print("made now only, their function not in the libraries before: " + ", ".join(new))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["times", "inprocess", "interpreter"])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--calls", type=int, default=1, help="calls per in-process dump")
    parser.add_argument("--before", help="interpreter: the dumps' prefix of the code to compare with")
    parser.add_argument("--outside", help="interpreter: a function whose instructions are left out")
    args = parser.parse_args()
    if args.kind == "times":
        times(args.files[0])
    elif args.kind == "inprocess":
        inprocess(args.files, args.calls)
    else:
        interpreter(args.files[0], args.before, args.outside)


if __name__ == "__main__":
    main()
