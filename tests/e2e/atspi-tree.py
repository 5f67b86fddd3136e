#!/usr/bin/python3
"""Writes the accessibility tree of the application process PID runs, as a screen reader finds it
on the AT-SPI bus, to FILE: JSON, each node with its role, name, description, states, actions,
extents on the screen (x, y, width, height; null where it has no component) and children. Exits 1,
writing nothing, while no application of that process is on the bus.

Usage: atspi-tree.py PID FILE
"""

import json
import sys

import pyatspi

# Deep enough for any window of Qt Quick; a tree that claims to go deeper loops.
MAX_DEPTH = 40


def extents(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return [box.x, box.y, box.width, box.height]


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def node(accessible, depth):
    children = []
    if depth < MAX_DEPTH:
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                children.append(node(child, depth + 1))
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "states": sorted(state.value_nick for state in accessible.getState().getStates()),
        "actions": actions(accessible),
        "extents": extents(accessible),
        "children": children,
    }


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            tree = node(application, 0)
            with open(sys.argv[2], "w", encoding="utf-8") as out:
                json.dump(tree, out)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
