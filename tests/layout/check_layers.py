#!/usr/bin/env python3
"""The layers stay as the tree shows them.

Fails when a file under src/core includes anything of src/gui or src/app, or a Qt Gui, Widgets
or Multimedia header; when the core's subsystem folders include each other in a cycle; and when
a file of the program outside src/gui/app includes the main window's header.
Usage: check_layers.py <source root> <Qt include root>
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
WINDOW_MODULES = ("QtGui", "QtWidgets", "QtMultimedia", "QtMultimediaWidgets")


def sources(folder):
    for base, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(base, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return INCLUDE.findall(f.read())


def window_headers(qt_root):
    names = set()
    for module in WINDOW_MODULES:
        folder = os.path.join(qt_root, module)
        if os.path.isdir(folder):
            names.update(os.listdir(folder))
    core = set()
    for module in ("QtCore", "QtNetwork"):
        folder = os.path.join(qt_root, module)
        if os.path.isdir(folder):
            core.update(os.listdir(folder))
    return names - core


def strongly_connected(graph):
    """Tarjan's algorithm: the groups of nodes that reach each other."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(graph.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            group = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                group.append(other)
                if other == node:
                    break
            groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def main():
    root, qt_root = sys.argv[1], sys.argv[2]
    src = os.path.join(root, "src")
    forbidden_qt = window_headers(qt_root)
    faults = []
    graph = {}
    examples = {}
    for path in sources(os.path.join(src, "core")):
        relative = os.path.relpath(path, src)
        subsystem = relative.split(os.sep)[1]
        graph.setdefault(subsystem, set())
        for kind, name in includes(path):
            if kind == "<":
                module = name.split("/")[0]
                if module in WINDOW_MODULES or name in forbidden_qt:
                    faults.append(f"{relative}: the core includes the window header <{name}>")
                continue
            if name.startswith(("gui/", "app/")):
                faults.append(f"{relative}: the core includes \"{name}\"")
            elif name.startswith("core/"):
                other = name.split("/")[1]
                if other != subsystem:
                    graph[subsystem].add(other)
                    examples.setdefault((subsystem, other), f"{relative} -> {name}")
    for group in strongly_connected(graph):
        if len(group) > 1:
            links = [examples[(a, b)] for a in group for b in group if (a, b) in examples]
            faults.append("core folders include each other in a cycle: " + ", ".join(group) +
                          "\n    " + "\n    ".join(links))
    window_folder = os.path.join("gui", "app")
    for path in sources(src):
        relative = os.path.relpath(path, src)
        # The entry point creates the window; the window's folder composes it.
        if relative.startswith(window_folder + os.sep) or relative == os.path.join("app", "main.cpp"):
            continue
        for kind, name in includes(path):
            if kind == '"' and name.endswith("TfMainForm.h"):
                faults.append(f"{relative}: only the main window's folder includes its header")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} layer faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
