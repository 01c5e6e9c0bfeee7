#!/usr/bin/env python3
"""Checks that every #include "..." of the project's sources points the right way between its layers.

Prints the include table (how many includes go from each folder to each folder) and names every include
that crosses a layer the wrong way, with its file and line; exits 1 when there is one. The table of layers
below is the one place the rules are written; README.md shows it as `--rules` prints it, and this check
fails when the two differ.

    tools/check_layers.py            check the tree this script is in
    tools/check_layers.py --root DIR check another copy of the tree
    tools/check_layers.py --rules    print the rules, as README.md shows them
"""
import argparse
import collections
import os
import re
import sys

# The layers, left to right: a file includes only its own layer and the layers to its left.
LAYERS = ["engine", "services", "game", "scenes", "app"]
# On their own: they include nothing but themselves, and nothing of the layers includes them.
ALONE = ["server", "tools"]
# Test code includes anything; nothing but test code includes it.
TEST_CODE = ["tests", "bench"]
# Inside a layer: folder pairs that must never meet, with the reason.
FORBIDDEN = [
    ("engine/render", "engine/ui", "the renderer knows no UI type: widgets hand it draw commands, the UI takes its window input"),
]
# Folders that include nothing of the project but themselves, with the reason.
SEALED = [
    ("game/rules", "the rules of the game stand alone, so a bot, a solver or a server plays on them without the engine"),
]
# Crossings the rules above refuse but that the tree means to have: (file or folder, included folder, why).
EXCEPTIONS = [
    ("app/leaderboard_main.cpp", "server", "the leaderboard service's own program: app/ holds every main()"),
    ("tools/sound_export", "engine", "writes the game's synthesised sounds to WAV files, so it builds on them"),
    ("tools/sound_export", "game", "the same: the sounds are the game's (game/screens/)"),
    ("tools/soak", "game/rules", "the soak bot chooses its moves on the rules of the game"),
]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
README_START = "<!-- layer table: printed by tools/check_layers.py --rules -->"
README_END = "<!-- end of layer table -->"


def top(path):
    return path.split("/", 1)[0]


def folder(path):
    """The folder a file is counted under: its top folder, the engine's by subsystem."""
    parts = path.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/" + parts[1]
    for sealed, _ in SEALED:
        if within(path, sealed):
            return sealed
    return parts[0] if len(parts) > 1 else "."


def within(path, prefix):
    return path == prefix or path.startswith(prefix + "/")


def crossing(source, target):
    """None when source may include target, else the rule it breaks."""
    for inner_from, inner_to, why in FORBIDDEN:
        if within(source, inner_from) and within(target, inner_to):
            return f"{inner_from} never includes {inner_to}; {why}"
    for sealed, why in SEALED:
        if within(source, sealed) and not within(target, sealed):
            return f"{sealed} includes only {sealed}/; {why}"
    for where, included, _ in EXCEPTIONS:
        if within(source, where) and within(target, included):
            return None
    s, t = top(source), top(target)
    if s in TEST_CODE:
        return None
    if t in TEST_CODE:
        return f"only test code (tests/, bench/) includes {t}/"
    if s in ALONE or t in ALONE:
        return None if s == t else f"{s if s in ALONE else t}/ stands on its own: {s}/ may not include {t}/"
    if s not in LAYERS or t not in LAYERS:
        unknown = s if s not in LAYERS else t
        return f"{unknown}/ is in no layer of tools/check_layers.py's table"
    if LAYERS.index(t) > LAYERS.index(s):
        allowed = ", ".join(LAYERS[: LAYERS.index(s) + 1])
        return f"{s} is left of {t}: {s}/ may include {allowed}"
    return None


def rules_text():
    lines = ["layers, left to right (a layer includes only itself and layers to its left):",
             "    " + " < ".join(LAYERS),
             "on their own (include only themselves; no layer includes them): " + ", ".join(ALONE),
             "test code (includes anything; only test code includes it): " + ", ".join(TEST_CODE),
             "never inside a layer:"]
    lines += [f"    {a} -> {b}: {why}" for a, b, why in FORBIDDEN]
    lines.append("sealed (include only themselves):")
    lines += [f"    {a}: {why}" for a, why in SEALED]
    lines.append("exceptions:")
    lines += [f"    {a} -> {b}: {why}" for a, b, why in EXCEPTIONS]
    return "\n".join(lines)


def sources(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        # Build trees and hidden folders hold no sources of ours.
        dirnames[:] = sorted(d for d in dirnames
                             if not d.startswith(".") and not (rel == "." and d.startswith("build")))
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel, name)).replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def readme_table(root):
    try:
        with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return None
    start, end = text.find(README_START), text.find(README_END)
    if start < 0 or end < start:
        return None
    block = text[start + len(README_START):end].strip("\n")
    return "\n".join(line[4:] if line.startswith("    ") else line for line in block.splitlines()).strip("\n")


def main():
    parser = argparse.ArgumentParser(description="Checks the direction of the project's includes.")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--rules", action="store_true", help="print the rules as README.md shows them")
    args = parser.parse_args()
    if args.rules:
        print(rules_text())
        return 0

    counts = collections.Counter()
    wrong = collections.Counter()
    failures = []
    for path in sources(args.root):
        for line, target in includes(args.root, path):
            pair = (folder(path), folder(target))
            counts[pair] += 1
            why = crossing(path, target)
            if why:
                wrong[pair] += 1
                failures.append(f'{path}:{line}: includes "{target}", crossing {pair[0]} -> {pair[1]} the wrong way: {why}')

    print("include table (from folder -> to folder: includes):")
    width = max((len(f"{a} -> {b}") for a, b in counts), default=0)
    for (a, b), n in sorted(counts.items()):
        verdict = f"WRONG WAY ({wrong[(a, b)]})" if wrong[(a, b)] else "ok"
        print(f"  {a + ' -> ' + b:<{width}}  {n:5}  {verdict}")

    if readme_table(args.root) != rules_text():
        failures.append("README.md: its layer table (between the markers '" + README_START + "' and '" + README_END +
                        "') differs from the rules in tools/check_layers.py; put the output of "
                        "`tools/check_layers.py --rules` there, indented by four spaces")
    total = sum(counts.values())
    if failures:
        print(f"layers: {len(failures)} problem(s) in {total} includes:", file=sys.stderr)
        for f in failures:
            print("  " + f, file=sys.stderr)
        return 1
    print(f"layers: {total} includes checked, none crosses a layer the wrong way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
