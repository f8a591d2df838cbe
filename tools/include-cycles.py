#!/usr/bin/env python3
"""Prints the include cycles of the source tree.

A header and its source file are one unit (X.h and X.cpp form "X"), since a class is split over both: when
A.cpp includes B.h and B.h includes A.h, A and B cannot be understood or changed apart. The script reads every
quoted #include under the source folder, resolves it against the folder itself (the include root) and then
against the including file's own folder, and prints the strongly connected components of the unit graph: the
largest one with its members, and how many hold more than one unit.

Usage: tools/include-cycles.py [SRC_DIR] [--files] [--all]
  SRC_DIR   the include root to read (default: src/ beside this script's folder)
  --files   treat every file as its own node instead of joining X.h and X.cpp
  --all     print the members of every component larger than one unit, not only the largest
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")


def read_includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            match = INCLUDE.match(line)
            if match:
                yield match.group(1)


def node_of(relative, join_units):
    return os.path.splitext(relative)[0] if join_units else relative


def build_graph(root, join_units):
    files = []
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(EXTENSIONS):
                files.append(os.path.relpath(os.path.join(folder, name), root))
    known = set(files)
    graph = {node_of(f, join_units): set() for f in files}
    for relative in files:
        source = node_of(relative, join_units)
        here = os.path.dirname(relative)
        for target in read_includes(os.path.join(root, relative)):
            for candidate in (os.path.normpath(target), os.path.normpath(os.path.join(here, target))):
                if candidate in known:
                    destination = node_of(candidate, join_units)
                    if destination != source:
                        graph[source].add(destination)
                    break
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, iterative so deep include chains do not hit the recursion limit."""
    index = {}
    low = {}
    on_stack = set()
    stack = []
    components = []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            advanced = False
            for child in edges:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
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
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def main():
    default_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src")
    parser = argparse.ArgumentParser(description="Prints the include cycles of the source tree.")
    parser.add_argument("root", nargs="?", default=default_root, help="the include root (default: src/)")
    parser.add_argument("--files", action="store_true", help="one node per file instead of per unit")
    parser.add_argument("--all", action="store_true", help="print every component larger than one")
    args = parser.parse_args()
    if not os.path.isdir(args.root):
        print(f"include-cycles: no such folder: {args.root}", file=sys.stderr)
        return 2

    graph = build_graph(os.path.normpath(args.root), not args.files)
    cycles = sorted((c for c in strongly_connected(graph) if len(c) > 1), key=lambda c: (-len(c), c))
    kind = "files" if args.files else "units"
    print(f"{len(graph)} {kind}, {len(cycles)} include cycle(s) of more than one")
    if not cycles:
        print("largest cycle: 1")
        return 0
    for number, cycle in enumerate(cycles if args.all else cycles[:1]):
        label = "largest cycle" if number == 0 else "cycle"
        print(f"{label}: {len(cycle)}")
        for member in cycle:
            print(f"  {member}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
