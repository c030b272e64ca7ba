#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the project's includes against the way its parts depend on each
other, and that no two units need each other.

    check_includes.py ROOT

A header in another folder is named by its path from a root, never by its
bare name. The plant includes only the plant and the standard library; the
caption unscrambler adds the plant's arithmetic; the run control adds itself and
the caption unscrambler; the page and plant-trace add
themselves, and none of these reaches a Qt header or the Qt kit. A unit is a
header with its source file: when one unit's files include another's header,
directly or through others, the other's files may not include the first's.
Prints each fault found and exits 1 if there is any.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
# Qt's own headers: <QWidget>, <QtCore/qobject.h>, <qpa/...>.
QT_HEADER = re.compile(r'^(Q[A-Za-z0-9]*|Qt[A-Za-z]*/.*|qpa/.*)$')
SOURCES = ('.h', '.cpp')
FOLDERS = ('plant', 'caption', 'run', 'panel', 'web', 'trace', 'tests', 'bench', 'fuzz', 'desktop')
# Where a quoted include is looked for after the including file's folder:
# the libraries' include folders. The build gives each target only those of
# what it links; this list is all of them.
INCLUDE_ROOTS = ('plant/include', 'caption/include', 'run/include', 'trace/include', 'panel/include',
                 'panel/qt/include', 'panel/icon/include', 'tests/support/include',
                 'tests/support/window/include')

# Each toolkit-free part and the folders its files may include from.
ALLOWED = {
    'plant': ('plant',),
    'caption': ('caption', 'plant'),
    'run': ('run', 'plant', 'caption'),
    'web': ('web', 'run', 'plant'),
    'trace': ('trace', 'run', 'plant'),
}


def part_of(path, parts):
    return next((p for p in parts if path == p or path.startswith(p + '/')), None)


def resolve(root, including, name):
    for folder in (including.parent, *(root / r for r in INCLUDE_ROOTS)):
        candidate = folder / name
        if candidate.is_file():
            return candidate.resolve().relative_to(root).as_posix()
    return None


def includes(root, files):
    """Yields (file, quoted or angled, header, the project file it is or None)."""
    for path in files:
        rel = path.relative_to(root).as_posix()
        for kind, name in INCLUDE.findall(path.read_text(errors='replace')):
            found = resolve(root, path, name) if kind == '"' else None
            yield rel, kind, name, found


def cycles(edges):
    """The groups of units that reach each other (Tarjan's components)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(edges.get(unit, ())):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return groups


def main():
    root = Path(sys.argv[1]).resolve()
    files = sorted(p for f in FOLDERS for p in (root / f).rglob('*')
                   if p.suffix in SOURCES and p.is_file())
    # A header elsewhere that a bare name would mean; generated ones have none.
    by_name = {}
    for path in files:
        by_name.setdefault(path.name, []).append(path.relative_to(root).as_posix())
    faults = []
    edges = {}
    for rel, kind, name, found in includes(root, files):
        part = part_of(rel, ALLOWED)
        if kind == '"' and '/' not in name and not found and name in by_name:
            faults.append(f'{rel}: names {", ".join(by_name[name])} by its bare name')
        if part and kind == '<' and QT_HEADER.match(name):
            faults.append(f'{rel}: includes the Qt header <{name}>')
        if part and found and not part_of(found, ALLOWED[part]):
            faults.append(f'{rel}: includes {found}, outside what {part}/ may use')
        unit, other = rel.rsplit('.', 1)[0], found and found.rsplit('.', 1)[0]
        if other and other != unit:
            edges.setdefault(unit, set()).add(other)
    for group in cycles(edges):
        faults.append('units that include each other: ' + ', '.join(group))
    for fault in faults:
        print('FAIL:', fault)
    if not faults:
        print(f'PASS: {len(files)} files, their includes go one way')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
