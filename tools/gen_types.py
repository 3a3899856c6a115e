#!/usr/bin/env python3
"""Makes src/assets/type_ids.h, the object-type enum, from tools/types.txt.

    tools/gen_types.py            write the header
    tools/gen_types.py --check    exit 1 if the committed header is out of date

Each line of the table is `NAME NUMBER`, `NAME` (no number known: numbered
from 2000 upward in the order of the file) or `NAME = OTHER` (a second name of
the type OTHER); `#` starts a comment line. The generator stops with an error
on a malformed line, a name used twice, a number used twice, a given number
of 2000 or more, or a second name of an unknown type. See docs/types.md.
"""

from __future__ import annotations

import argparse
import re
import shutil
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "tools" / "types.txt"
HEADER = ROOT / "src" / "assets" / "type_ids.h"
FIRST_FREE = 2000

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    "Id",  # the enum's own name
}


class TableError(Exception):
    pass


@dataclass
class Entry:
    name: str
    number: int
    line: int


@dataclass
class Alias:
    name: str
    target: str
    line: int


def parse(text: str, where: str) -> tuple[list[Entry], list[Alias]]:
    """Reads the table; every fault found is reported, not just the first."""
    errors: list[str] = []
    entries: list[Entry] = []
    aliases: list[Alias] = []
    seen_names: dict[str, int] = {}
    seen_numbers: dict[int, tuple[str, int]] = {}
    pending: list[tuple[str, int]] = []  # names without a number, in file order

    def claim_name(name: str, line: int) -> bool:
        if not IDENT.fullmatch(name) or name in CPP_KEYWORDS:
            errors.append(f"{where}:{line}: '{name}' cannot be a C++ name")
            return False
        if name in seen_names:
            errors.append(f"{where}:{line}: duplicate name {name} (first on line {seen_names[name]})")
            return False
        seen_names[name] = line
        return True

    for line_no, raw in enumerate(text.splitlines(), start=1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split()
        if len(fields) == 3 and fields[1] == "=":
            if claim_name(fields[0], line_no):
                aliases.append(Alias(fields[0], fields[2], line_no))
        elif len(fields) == 2 and re.fullmatch(r"\d+", fields[1]):
            name, number = fields[0], int(fields[1])
            if number >= FIRST_FREE:
                errors.append(
                    f"{where}:{line_no}: {name} {number}: given numbers must be below "
                    f"{FIRST_FREE}, which starts the numbers of types without one"
                )
                continue
            if not claim_name(name, line_no):
                continue
            if number in seen_numbers:
                other, other_line = seen_numbers[number]
                errors.append(
                    f"{where}:{line_no}: duplicate number {number}: {name} and {other} "
                    f"(line {other_line})"
                )
                continue
            seen_numbers[number] = (name, line_no)
            entries.append(Entry(name, number, line_no))
        elif len(fields) == 1:
            if claim_name(fields[0], line_no):
                pending.append((fields[0], line_no))
        else:
            errors.append(f"{where}:{line_no}: expected 'NAME', 'NAME NUMBER' or 'NAME = OTHER': {raw!r}")

    for offset, (name, line_no) in enumerate(pending):
        entries.append(Entry(name, FIRST_FREE + offset, line_no))

    numbered = {e.name for e in entries}
    alias_names = {a.name for a in aliases}
    for alias in aliases:
        if alias.target not in numbered:
            kind = "another second name" if alias.target in alias_names else "no type"
            errors.append(f"{where}:{alias.line}: {alias.name} = {alias.target}: {alias.target} is {kind}")

    if errors:
        raise TableError("\n".join(errors))
    entries.sort(key=lambda e: e.line)
    return entries, aliases


def render(entries: list[Entry], aliases: list[Alias]) -> str:
    """The header, laid out as clang-format (the repository's style) leaves it."""
    out = [
        "// Generated by tools/gen_types.py from tools/types.txt: edit the table, not this file.",
        "// The object types of the game: T::NAME is the type's number, kTypeNames the",
        "// names the engine's type registry is given (second names are enum values only).",
        "#pragma once",
        "",
        "namespace T {",
        "",
        "enum Id : int {",
    ]
    out += [f"    {e.name} = {e.number}," for e in entries]
    out += [f"    {a.name} = {a.target}," for a in aliases]
    out += [
        "};",
        "",
        "}  // namespace T",
        "",
        "inline constexpr struct {",
        "    int id;",
        "    const char* name;",
        "} kTypeNames[] = {",
    ]
    out += [f'    {{T::{e.name}, "{e.name}"}},' for e in entries]
    out += ["};", ""]
    return "\n".join(out)


def clang_format(text: str) -> str:
    """Runs the repository's clang-format over the text when it is installed; the
    rendering already matches the style, so this only guards against drift."""
    exe = shutil.which("clang-format") or shutil.which("clang-format-14")
    if not exe:
        return text
    result = subprocess.run(
        [exe, "--style=file", f"--assume-filename={HEADER}"],
        input=text,
        capture_output=True,
        text=True,
        cwd=ROOT,
        check=False,
    )
    if result.returncode != 0:
        raise TableError(f"clang-format failed: {result.stderr.strip()}")
    return result.stdout


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check that the header is up to date")
    parser.add_argument("--table", type=Path, default=TABLE, help=argparse.SUPPRESS)
    parser.add_argument("--header", type=Path, default=HEADER, help=argparse.SUPPRESS)
    args = parser.parse_args()

    try:
        text = args.table.read_text(encoding="utf-8")
        entries, aliases = parse(text, str(args.table))
        header = clang_format(render(entries, aliases))
    except (OSError, TableError) as error:
        print(f"gen_types: {error}", file=sys.stderr)
        return 1

    if args.check:
        try:
            current = args.header.read_text(encoding="utf-8")
        except OSError:
            current = None
        if current != header:
            print(
                f"gen_types: {args.header} is out of date with {args.table}; "
                "run tools/gen_types.py and commit both",
                file=sys.stderr,
            )
            return 1
        return 0

    args.header.parent.mkdir(parents=True, exist_ok=True)
    if not args.header.exists() or args.header.read_text(encoding="utf-8") != header:
        args.header.write_text(header, encoding="utf-8")
    print(f"gen_types: {len(entries)} types, {len(aliases)} second names -> {args.header}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
