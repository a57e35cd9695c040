#!/usr/bin/env python3
"""Self and inclusive sample counts per function from qx_bench --profile samples and the program's nm listing."""
import bisect
import sys
from collections import Counter


def load_symbols(path):
    symbols = []
    with open(path, encoding="utf-8", errors="replace") as listing:
        for line in listing:
            parts = line.rstrip("\n").split(" ", 2)
            if len(parts) == 3 and parts[1] in ("T", "t"):
                symbols.append((int(parts[0], 16), parts[2]))
    symbols.sort()
    return [a for a, _ in symbols], [n for _, n in symbols]


def main():
    symbol_file, sample_file, top, under = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    callers_of = sys.argv[5] if len(sys.argv) > 5 else ""
    addresses, names = load_symbols(symbol_file)
    image_base = 0x400000
    self_counts, inclusive, outside, callers = Counter(), Counter(), Counter(), Counter()
    total = 0
    with open(sample_file) as samples:
        first = samples.readline().split()
        shift = int(first[1], 16) - image_base if len(first) == 2 and first[0] == "base" else 0
        for line in samples:
            frames = []
            for word in line.split():
                address = int(word, 16) - shift
                i = bisect.bisect_right(addresses, address) - 1
                frames.append(names[i] if i >= 0 and address - addresses[i] < 0x100000 else "?")
            if not frames or (under and not any(under in f for f in frames)):
                continue
            total += 1
            self_counts[frames[0]] += 1
            if frames[0] == "?":
                # Time in the platform's libraries, charged to the program's function that called them.
                outside[next((f for f in frames if f != "?"), "?")] += 1
            for name in set(frames):
                inclusive[name] += 1
            if callers_of:
                # The function that called the outermost frame of callers_of.
                hits = [i for i, f in enumerate(frames) if callers_of in f]
                if hits and hits[-1] + 1 < len(frames):
                    callers[frames[hits[-1] + 1]] += 1
    print(f"{total} samples" + (f" under {under}" if under else ""))
    sections = [("self", self_counts), ("outside the program, by caller", outside), ("inclusive", inclusive)]
    if callers_of:
        sections.append((f"callers of {callers_of}", callers))
    for title, counts in sections:
        print(f"\n{title}:")
        for name, count in counts.most_common(top):
            print(f"{100.0 * count / max(total, 1):6.1f}%  {count:7d}  {name[:150]}")


main()
