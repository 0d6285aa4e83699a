#!/usr/bin/env python3
"""Fails when the game's folders include one another in a cycle (see ARCHITECTURE.md).

A folder depends on another when one of its headers or sources includes a header of the other.
The one allowed cycle is between the characters (game/characters/...) and the level contents
(game/level/contents): a group of folders that lies wholly inside those passes. Every other group
is printed with one include per tie, so that the line to cut can be found.

    scripts/check-cycles.py           check (exit 1 on a cycle)
    scripts/check-cycles.py --graph   also print every folder's ties
"""

import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"(game/[^"]+)"')


def allowed(group):
    return all(f.startswith("game/characters") or f == "game/level/contents" for f in group)


def read_ties():
    # ties[a][b] = the first "file:line" where folder a includes a header of folder b
    ties = defaultdict(dict)
    for top, _, names in os.walk(os.path.join(ROOT, "game")):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(top, name)
            rel = os.path.relpath(path, ROOT)
            here = os.path.dirname(rel)
            with open(path, encoding="utf-8") as text:
                for number, line in enumerate(text, 1):
                    found = INCLUDE.match(line)
                    if found:
                        there = os.path.dirname(found.group(1))
                        if there != here:
                            ties[here].setdefault(there, f"{rel}:{number}")
    return ties


def strong_groups(ties):
    """Tarjan's strongly connected components, iteratively (the graph is small, but no recursion limit)."""
    nodes = sorted(set(ties) | {b for a in ties for b in ties[a]})
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(ties.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(ties.get(child, {})))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def main():
    ties = read_ties()
    if "--graph" in sys.argv[1:]:
        for a in sorted(ties):
            print(f"{a} -> {', '.join(sorted(ties[a]))}")
    in_cycles = []
    for group in strong_groups(ties):
        if allowed(group):
            continue
        members = set(group)
        in_cycles += [(a, b) for a in group for b in sorted(ties[a]) if b in members]
    for a, b in in_cycles:
        print(f"Include cycle: {a} -> {b} ({ties[a][b]}) closes a cycle between the game's folders")
    if in_cycles:
        return 1
    print("Include cycles: none besides the characters and the level contents.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
