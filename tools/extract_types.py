#!/usr/bin/env python3
"""Finds the object types named in the design documents, with their numbers.

A first pass only: it reads every Markdown file of the folder given on the
command line, collects the names written in backticks, sorts out which of
them are object types (and not sounds, rooms, timelines, sprites or globals)
from the words around them, and picks up the type numbers given beside
them. Its output is a draft of tools/types.txt plus a list of conflicts; the
committed table is that draft after reading the passages by hand.

    tools/extract_types.py DOCS_DIR [--out DRAFT] [--report REPORT] [--against TABLE]

With --against it also lists where the draft and the committed table differ:
the place to start reading after the documents change.
"""

from __future__ import annotations

import argparse
import collections
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

NAME = r"[A-Za-z][A-Za-z0-9_]*"
TICK = re.compile(r"`(" + NAME + r")`")
NUM = r"(\d{1,4})"

# Subsystem groups, by the number of the section that tells a type.
GROUPS = {
    1: "player core",
    2: "stage",
    3: "weapons",
    4: "enemies",
    5: "bosses",
    6: "front end",
    7: "select",
    8: "fighters",
    9: "weapons",
    10: "weapons",
    11: "bosses",
    12: "fighters",
    13: "fighters",
    14: "fighters",
    15: "fighters",
    16: "fighters",
    17: "versus",
}
GROUP_ORDER = [
    "player core",
    "stage",
    "weapons",
    "enemies",
    "bosses",
    "front end",
    "select",
    "fighters",
    "versus",
]

# Words just before a name that say it is an object type...
TYPE_BEFORE = re.compile(
    r"(?:\b(?:creates?|creating|created|makes?|making|made|spawns?|fires?|throws?|drops?|"
    r"launch(?:es)?|places?|leaves?)\s+(?:a|an|one|two|three|four|five|six|its|the|another|"
    r"\d+)?\s*(?:new\s+)?|"
    r"\binstances?\s+of\s+(?:a|an|the)?\s*|\bcollisions?\s+with\s+(?:a|an|the|every)?\s*|"
    r"\bcontacts?\s+with\s+(?:a|an|the|every)?\s*|\bchild(?:ren)?\s+of\s+|"
    r"\bparent\s+(?:type\s+)?(?:is\s+)?|\bchanges?\s+(?:it|itself|them|him)?\s*into\s+(?:a|an)?\s*|"
    r"\bturns?\s+(?:it|itself)?\s*into\s+(?:a|an)?\s*|\b(?:destroys?|removes?|deactivates?|"
    r"activates?|tints?|moves?|hides?|shows?)\s+every\s+|\bevery\s+|\boverlaps?\s+(?:a|an|the)?\s*|"
    r"\btouch(?:es|ing)?\s+(?:a|an|the)?\s*|\blands?\s+on\s+(?:a|an|the)?\s*|"
    r"\blanding\s+on\s+(?:a|an|the)?\s*|\bcounts\s+as\s+|\bbehaves?\s+as\s+|"
    r"\bhandlers?\s+(?:for|of)\s+(?:a|an|the)?\s*|\bobject\s+type\s+|\btypes?\s+|"
    r"\bmarker\s+|\banchor\s+|\bfighters?\s+|\benemy\s+|\bboss\s+|\bshots?\s+|\bfamily\s+)$",
    re.IGNORECASE,
)
TYPE_AFTER = re.compile(
    r"^\s*(?:\(#\d|\((?:object\s+)?(?:type|number)\s+\d|\(\d{1,4}[,;)]|,?\s*object\s+type\s+\d|"
    r"[:,]?\s*the\s+[\w -]*(?:type|parent|anchor|fighter|enemy|boss|shot|marker|pickup)\b|"
    r"\s+instances?\b|\s+is\s+(?:a|an|the)\s+[\w -]*(?:type|marker|shot|enemy|fighter)\b|"
    r"'s\s+(?:creation|collision|handlers?|main|room|timer|countdown|destruction))",
    re.IGNORECASE,
)
# ...and words that say it is something else. LIST lets a word reach over the
# names listed before this one ("the stage rooms `A`, `B` and `C`").
LIST = r"(?:`[A-Za-z]\w*`(?:\s*\([^()`]{0,20}\))?(?:,\s*|,?\s+(?:and|or)\s+))*"
OTHER_BEFORE = {
    "sound": re.compile(
        r"(?:\bplays?\s+(?:the\s+)?(?:sound\s+|music\s+|track\s+|scream\s+)?|"
        r"\bplaying\s+|\bsounds?:?\s+" + LIST + r"|\bstops?\s+(?:the\s+)?(?:sound\s+)?|\bloops?\s+)$",
        re.IGNORECASE,
    ),
    "room": re.compile(
        r"(?:\brooms?\s+" + LIST + r"|\bgo(?:es)?\s+(?:on\s+)?to\s+(?:the\s+)?(?:room\s+)?|"
        r"\bin\s+room\s+|\benters?\s+(?:the\s+)?(?:room\s+)?|\broom\s+order\s+)$",
        re.IGNORECASE,
    ),
    "timeline": re.compile(
        r"(?:\btimelines?\s+" + LIST + r"|\bstarts?\s+(?:the\s+)?timeline\s+)$", re.IGNORECASE
    ),
    "sprite": re.compile(
        r"(?:\bsprites?\s+(?:to\s+|becomes\s+)?|\bpictures?\s+|\bsprite\s+becomes\s+|"
        r"\bshows\s+(?:its\s+)?(?:sprite\s+)?|\bimage\s+)$",
        re.IGNORECASE,
    ),
    "background": re.compile(r"(?:\bbackgrounds?\s+|\bbackdrops?\s+)$", re.IGNORECASE),
    "path": re.compile(r"\bpaths?\s+$", re.IGNORECASE),
    "font": re.compile(r"\bfonts?\s+$", re.IGNORECASE),
    # The naming conventions: "suffixes `L` and `R`", "ending in `DESCRIBE`".
    "affix": re.compile(
        r"(?:\b(?:prefix(?:es)?|suffix(?:es)?|ending\s+in|ends?\s+in|adds|"
        r"same\s+name\s+with|named\s+with\s+the\s+prefix)\s+" + LIST + r")$",
        re.IGNORECASE,
    ),
}
OTHER_AFTER = {
    "sound": re.compile(r"^\s*(?:sound|music|track)\b", re.IGNORECASE),
    "room": re.compile(r"^\s*(?:room|screen)\b(?!\s*(?:type|marker))", re.IGNORECASE),
    "timeline": re.compile(r"^\s*timelines?\b", re.IGNORECASE),
    "sprite": re.compile(r"^\s*sprites?\b", re.IGNORECASE),
    "background": re.compile(r"^\s*backgrounds?\b", re.IGNORECASE),
    "path": re.compile(r"^\s*path\b", re.IGNORECASE),
}
# Column headers of tables whose cells hold sounds, sprites and the like.
OTHER_HEADER = re.compile(
    r"sound|sprite|picture|timeline|room|background|music|track|path|font|global|flag|"
    r"goes to|ambience",
    re.I,
)
NUMBER_HEADER = re.compile(r"number|^type$|object type|^object$|^id$", re.I)
NAME_HEADER = re.compile(
    r"type|object|name|member|fighter|enemy|boss|shot|family|foe|form|burst|hand|piece|"
    r"marker|tile|plate|pickup|relic|carrier",
    re.I,
)


@dataclass
class Name:
    name: str
    type_votes: int = 0
    other_votes: collections.Counter = field(default_factory=collections.Counter)
    numbers: dict = field(default_factory=lambda: collections.defaultdict(list))
    weak_numbers: dict = field(default_factory=lambda: collections.defaultdict(list))
    sections: collections.Counter = field(default_factory=collections.Counter)
    first: str = ""
    count: int = 0


def section_of(line: str):
    m = re.match(r"^# \w+ (\d+)\.(\d+):", line)
    if m:
        return int(m.group(1)), int(m.group(2))
    return None


def plain_number(cell: str):
    """The type number a table cell holds, if it holds only that."""
    cell = cell.strip()
    m = re.fullmatch(r"(?:#|object (?:type|number) |type |number )?" + NUM, cell)
    return int(m.group(1)) if m else None


def only_name(cell: str):
    """The name a table cell holds, if it holds one backticked name (and a short note)."""
    names = TICK.findall(cell)
    if len(names) != 1:
        return None
    rest = TICK.sub("", cell).strip()
    if rest and not re.fullmatch(r"\(.{0,40}\)", rest):
        return None
    return names[0]


class Extractor:
    def __init__(self) -> None:
        self.names: dict[str, Name] = {}
        self.number_only: dict[int, list[str]] = collections.defaultdict(list)

    def get(self, name: str) -> Name:
        if name not in self.names:
            self.names[name] = Name(name)
        return self.names[name]

    def add_number(self, name: str, number: int, where: str, how: str, weak: bool = False) -> None:
        """Records that `name` is given `number`. Weak evidence ("NAME (N)") may be a
        timeline number or a fighter code and counts only when nothing stronger is known."""
        if not 0 <= number < 2000:
            return
        entry = self.get(name)
        if weak:
            entry.weak_numbers[number].append(f"{where} {how}")
        else:
            entry.numbers[number].append(f"{where} {how}")
            entry.type_votes += 2

    def read(self, path: Path) -> None:
        lines = path.read_text(encoding="utf-8").splitlines()
        section = None
        header = None
        for index, line in enumerate(lines):
            where = f"{path.name}:{index + 1}"
            found = section_of(line)
            if found:
                section = found
            if line.startswith("|"):
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                if all(re.fullmatch(r":?-+:?", c) for c in cells if c):
                    continue
                if header is None:
                    header = cells
                    continue
                self.table_row(header, cells, where)
            else:
                header = None
            self.prose(line, where, section)

    def table_row(self, header, cells, where) -> None:
        for i, cell in enumerate(cells):
            name = only_name(cell)
            head = header[i] if i < len(header) else ""
            if not name:
                continue
            if OTHER_HEADER.search(head) and not NAME_HEADER.search(head):
                kind = OTHER_HEADER.search(head).group(0).lower()
                self.get(name).other_votes[kind] += 1
                continue
            # "`BLACKBONE` (162)" under a header "Walker (object type)".
            m = re.search(r"\(" + NUM + r"\)", cell)
            if m and re.search(r"object type|object number", head, re.I):
                self.add_number(name, int(m.group(1)), where, f"table[{head}]")
                continue
            # "| `WINDGODBOSS` | the boss (object type 288) |"
            if i + 1 < len(cells):
                found = re.findall(r"\bobject\s+(?:type|number|#)\s*" + NUM + r"\b", cells[i + 1])
                if len(found) == 1 and re.search(r"\(object\s+(?:type|number|#)\s*\d+", cells[i + 1]):
                    self.add_number(name, int(found[0]), where, "table role (object type N)")
                    continue
            # A number column next to the name column.
            for j in (i + 1, i - 1):
                if 0 <= j < len(cells) and j < len(header):
                    number = plain_number(cells[j])
                    if number is not None and NUMBER_HEADER.search(header[j]):
                        self.add_number(name, number, where, f"table[{header[j]}]")
                        break
        # Rows whose type column holds a number and whose name column says
        # "object type N": types known by number only.
        for cell in cells:
            m = re.fullmatch(r"object type " + NUM, cell.strip())
            if m:
                self.number_only[int(m.group(1))].append(where)

    def prose(self, line: str, where: str, section) -> None:
        for m in TICK.finditer(line):
            name = m.group(1)
            entry = self.get(name)
            entry.count += 1
            if not entry.first:
                entry.first = where
            if section and section[0] > 0:
                # A name that opens a bullet, a table row or a paragraph is being
                # told there; a passing mention counts less.
                opening = re.fullmatch(r"\s*(?:[-*|]|\d+\.)?\s*(?:[\w ,]{0,30}\s)?", line[: m.start()])
                entry.sections[section] += 4 if opening else 1
            before = line[max(0, m.start() - 60) : m.start()]
            after = line[m.end() : m.end() + 80]
            if TYPE_BEFORE.search(before) or TYPE_AFTER.search(after):
                entry.type_votes += 1
            for kind, rx in OTHER_BEFORE.items():
                if rx.search(before):
                    entry.other_votes[kind] += 1
            for kind, rx in OTHER_AFTER.items():
                if rx.search(after):
                    entry.other_votes[kind] += 1
            self.numbers_near(name, after, where)
        self.numbered_lists(line, where)
        self.number_first(line, where)

    def numbers_near(self, name: str, after: str, where: str) -> None:
        for rx, how in ((r"^\s*\(" + NUM + r"\)", "(N)"), (r"^\s*\(" + NUM + r"[;,]", "(N, ...)")):
            m = re.search(rx, after)
            if m:
                self.add_number(name, int(m.group(1)), where, how, weak=True)
                return
        patterns = [
            (r"^\s*\(#" + NUM + r"\b", "(#N)"),
            (r"^\s*\((?:object\s+)?(?:type|number)\s+" + NUM + r"\b", "(type N)"),
            (r"^\s*\(object\s+#" + NUM + r"\b", "(object #N)"),
            (r"^\s*,\s*(?:object\s+)?type\s+" + NUM + r"\b", ", type N"),
            (r"^\s*(?:is|as)\s+(?:object\s+)?type\s+" + NUM + r"\b", "is type N"),
            # "`NAME`: the hurt carrier, object type 32" (no other name between).
            (r"^:\s+[^`.;]{0,80}?\bobject\s+type\s+" + NUM + r"\b(?!\s+(?:to|and|or)\b)", ": ... type N"),
        ]
        for rx, how in patterns:
            m = re.search(rx, after, re.IGNORECASE)
            if m:
                self.add_number(name, int(m.group(1)), where, how)
                return

    def number_first(self, line: str, where: str) -> None:
        # "#182 `DRAGONLEFT`"; "689 (`PARTXLONE`)" and "object type 856 (`DEMONIO`)" are
        # weak: the name in brackets may be the type's owner.
        about_timelines = re.search(r"\btimelines?\b", line, re.I)
        for m in re.finditer(r"(timelines?\s+)?#" + NUM + r"\s+`(" + NAME + r")`", line, re.I):
            if m.group(1) or (about_timelines and int(m.group(2)) < 40):
                self.get(m.group(3)).other_votes["timeline"] += 1
            else:
                self.add_number(m.group(3), int(m.group(2)), where, "#N NAME")
        for m in re.finditer(r"timelines?\s+" + NUM + r"\s+\(`(" + NAME + r")`", line, re.I):
            self.get(m.group(2)).other_votes["timeline"] += 1
        for m in re.finditer(r"(?<![\w#.])" + NUM + r" \(`(" + NAME + r")`\)", line):
            self.add_number(m.group(2), int(m.group(1)), where, "N (`NAME`)", weak=True)

    def numbered_lists(self, line: str, where: str) -> None:
        # "`A`, `B` and `C` (object types 1395 to 1397)" or "...: ..., object types 1251 to 1268":
        # a range whose length matches the number of names listed before it.
        for m in re.finditer(
            r"((?:`" + NAME + r"`(?:,\s*|,?\s+(?:and|or)\s+))+`" + NAME + r"`)"
            r"[^`]{0,80}?\bobject\s+types\s+" + NUM + r"\s+to\s+" + NUM + r"\b(?!\s*,\s*even)",
            line,
        ):
            names = TICK.findall(m.group(1))
            low, high = int(m.group(2)), int(m.group(3))
            if high - low + 1 == len(names):
                for offset, name in enumerate(names):
                    self.add_number(name, low + offset, where, "listed range")

    def classify(self, entry: Name) -> str:
        """'type', 'other' or 'maybe'. Names in capitals are types unless the words
        around them say otherwise; lower-case names are globals and sprites unless the
        words around them say they are types (the versus arena's `mPONEdummy`)."""
        other = sum(entry.other_votes.values())
        numbers = list(entry.numbers) + list(entry.weak_numbers)
        if entry.other_votes["timeline"] and numbers and max(numbers) < 40:
            return "other"  # "`POPPERS` (2)": a timeline and its number
        if other >= 2 and other >= 2 * entry.type_votes:
            return "other"
        if entry.numbers:
            return "maybe" if other > entry.type_votes else "type"
        if not entry.name[0].isupper():
            if entry.type_votes > other and any(c.isupper() for c in entry.name):
                return "maybe"
            return "other"
        if other and not entry.type_votes:
            return "other"
        if other:
            return "maybe" if other >= entry.type_votes else "type"
        return "type"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("docs", type=Path, help="folder of the design documents")
    parser.add_argument("--out", type=Path, help="write the draft table here (default stdout)")
    parser.add_argument("--report", type=Path, help="write the evidence and conflicts here")
    parser.add_argument("--against", type=Path, help="compare the draft with this table")
    args = parser.parse_args()

    extractor = Extractor()
    files = sorted(args.docs.glob("*.md"))
    if not files:
        print(f"extract_types: no .md files in {args.docs}", file=sys.stderr)
        return 1
    for path in files:
        extractor.read(path)

    chosen = {}
    for entry in extractor.names.values():
        verdict = extractor.classify(entry)
        if verdict != "other":
            chosen[entry.name] = (verdict, entry)
            if not entry.numbers and entry.weak_numbers:
                entry.numbers = entry.weak_numbers
                verdict = "weak"
                chosen[entry.name] = (verdict, entry)

    by_number = collections.defaultdict(set)
    for name, (_, entry) in chosen.items():
        for number in entry.numbers:
            by_number[number].add(name)

    report = []
    report.append("# name conflicts (one name, several numbers)")
    for name, (_, entry) in sorted(chosen.items()):
        if len(entry.numbers) > 1:
            report.append(f"{name}: " + "; ".join(f"{n} <- {', '.join(w)}" for n, w in sorted(entry.numbers.items())))
    report.append("# number conflicts (one number, several names)")
    for number, names in sorted(by_number.items()):
        if len(names) > 1:
            report.append(f"{number}: {', '.join(sorted(names))}")
    report.append("# uncertain (votes for a type and for something else)")
    for name, (verdict, entry) in sorted(chosen.items()):
        if verdict in ("maybe", "weak"):
            report.append(f"{name}: type {entry.type_votes}, other {dict(entry.other_votes)}")
    report.append("# left out as something else")
    for entry in sorted(extractor.names.values(), key=lambda e: e.name):
        if entry.name not in chosen and entry.name[0].isupper():
            report.append(f"{entry.name}: type {entry.type_votes}, other {dict(entry.other_votes)}")
    report.append("# numbers given without a name")
    named = set(by_number)
    for number, wheres in sorted(extractor.number_only.items()):
        if number not in named:
            report.append(f"{number}: {', '.join(wheres)}")

    groups = collections.defaultdict(list)
    for name, (verdict, entry) in chosen.items():
        if entry.sections:
            top = max(entry.sections.values())
            section = min(s for s, c in entry.sections.items() if c == top)
            group = GROUPS.get(section[0], "other")
        else:
            group = "other"
        groups[group].append((entry.first, name, entry, verdict))

    out = []
    for group in GROUP_ORDER + ["other"]:
        if not groups[group]:
            continue
        out.append(f"# {group}")
        for _, name, entry, verdict in sorted(groups[group]):
            numbers = sorted(entry.numbers, key=lambda n: -len(entry.numbers[n]))
            line = name if not numbers else f"{name} {numbers[0]}"
            if verdict in ("maybe", "weak") or len(numbers) > 1:
                note = {"maybe": "uncertain ", "weak": "weak "}.get(verdict, "")
                line += "  # check: " + note + " ".join(map(str, numbers))
            out.append(line)

    text = "\n".join(out) + "\n"
    if args.out:
        args.out.write_text(text, encoding="utf-8")
    else:
        sys.stdout.write(text)
    if args.report:
        args.report.write_text("\n".join(report) + "\n", encoding="utf-8")
    if args.against:
        compare(chosen, args.against)
    return 0


def compare(chosen: dict, table: Path) -> None:
    """Prints the names and numbers on which the draft and the table disagree."""
    known: dict[str, int | None] = {}
    second: dict[str, str] = {}
    for line in table.read_text(encoding="utf-8").splitlines():
        fields = line.split()
        if not fields or fields[0].startswith("#"):
            continue
        if len(fields) == 3 and fields[1] == "=":
            second[fields[0]] = fields[2]
        else:
            known[fields[0]] = int(fields[1]) if len(fields) > 1 else None
    for name, target in second.items():
        known[name] = known.get(target)
    for name in sorted(set(chosen) - set(known)):
        print(f"only in the draft: {name}")
    for name in sorted(set(known) - set(chosen)):
        print(f"only in the table: {name}")
    for name in sorted(set(known) & set(chosen)):
        numbers = set(chosen[name][1].numbers)
        if known[name] is not None and known[name] not in numbers or known[name] is None and numbers:
            print(f"numbers differ: {name}: table {known[name]}, draft {sorted(numbers) or None}")


if __name__ == "__main__":
    sys.exit(main())
