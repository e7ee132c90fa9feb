#!/usr/bin/env python3
"""Prints each circle of targets in a graph that cmake --graphviz wrote; exits 1 if any."""
import re
import sys


def read_graph(path):
    names, edges = {}, {}
    for line in open(path, encoding="utf-8"):
        node = re.match(r'\s*"(node\d+)" \[ label = "([^"]+)"', line)
        if node:
            names[node.group(1)] = node.group(2).replace("\\n", " ")
            edges.setdefault(node.group(1), set())
        edge = re.match(r'\s*"(node\d+)" -> "(node\d+)"', line)
        if edge:
            edges.setdefault(edge.group(1), set()).add(edge.group(2))
    return names, edges


def circles(edges):
    """The strongly connected components of more than one node (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in edges.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(component)

    sys.setrecursionlimit(10000)
    for node in edges:
        if node not in index:
            visit(node)
    return found


def main():
    names, edges = read_graph(sys.argv[1])
    found = circles(edges)
    for component in found:
        print("circle: " + ", ".join(sorted(names.get(n, n) for n in component)), file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
