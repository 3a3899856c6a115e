#!/usr/bin/env python3
"""Turns a text sketch of a room into a Tiled map (.tmj).

    tools/sketch_room.py assets/rooms/sketches/NAME.txt [-o assets/rooms/NAME.tmj]
    tools/sketch_room.py --all          every sketch of assets/rooms/sketches/
    tools/sketch_room.py --check        writes nothing; fails naming every map
                                        that differs from its sketch's output

A sketch has three sections:

    room NAME                  # the room's name; the map is NAME.tmj
    cell 32                    # pixels per character
    above 1                    # optional: the first map lines lie above the
                               # room's top edge (a ceiling over the room)
    below 1                    # optional: the last map lines lie below the
                               # room's bottom edge (e.g. for 'at' instances
                               # that must be created after the others)
    prop colour 8421504        # a map property (see docs/engine.md, Room files)
    prop view0.follow PLAYERDUMMY

    legend
    # MAINFLOORSOLID run 64    # a run of '#' along a row is one instance,
                               # image_xscale = run length * cell / 64
    P PLAYERDUMMY foot         # origin at the foot of the cell: x at its
                               # centre, y at its bottom edge
    c COINONE centre           # origin at the cell's centre
    w WATERICEE box 32 32      # a rectangle of 'w' is one instance scaled
                               # from a 32 x 32 sprite
    f FLAGRED top              # origin at the cell's top-left corner
    H HEALTHSELECT at 0 0      # origin at the given room position, wherever
                               # the character stands (controllers at 0, 0)
    - ONEWAYPLATFORM+ONEWAYFLOOR run 64
                               # TYPE+TYPE places one instance of each, in
                               # this order, with the same place and fields
    (any further words KEY=VALUE set object properties, e.g. depth=-5,
    except shift=DX,DY, which moves every instance of the character by DX, DY
    pixels: s SPRINGPAD top shift=0,16 stands a 16-pixel pad on the cell's floor,
    and order=first, which makes the character's instances the first ones the
    room creates, before every other instance)

A character is defined once; a second definition is an error naming both lines.

    map
    ..........................
    ....P......c.........f....
    ##########################

Characters not in the legend (and '.' and ' ') are empty. The room is as
wide as the longest map line and as high as the map. The committed map is the
output; edit the sketch and run this again.
"""

from __future__ import annotations

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SKETCHES = ROOT / "assets" / "rooms" / "sketches"
ROOMS = ROOT / "assets" / "rooms"


class SketchError(Exception):
    pass


def value_of(text: str):
    for cast in (int, float):
        try:
            return cast(text)
        except ValueError:
            pass
    if text in ("true", "false"):
        return text == "true"
    return text


def prop(name: str, value) -> dict:
    kind = {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    return {"name": name, "type": kind, "value": value}


def parse(path: Path) -> dict:
    lines = path.read_text().splitlines()
    room, cell, above, below, props, legend, grid = None, 32, 0, 0, [], {}, []
    section = "head"
    for number, raw in enumerate(lines, 1):
        where = f"{path}:{number}"
        if section == "map":
            grid.append(raw.rstrip("\n"))
            continue
        line = raw.split("  #", 1)[0].rstrip()
        if not line.strip():
            continue
        words = line.split()
        if words[0] in ("legend", "map") and len(words) == 1:
            section = words[0]
            continue
        if section == "head":
            if words[0] == "room" and len(words) == 2:
                room = words[1]
            elif words[0] == "cell" and len(words) == 2:
                cell = int(words[1])
            elif words[0] == "above" and len(words) == 2:
                above = int(words[1])
            elif words[0] == "below" and len(words) == 2:
                below = int(words[1])
            elif words[0] == "prop" and len(words) == 3:
                props.append(prop(words[1], value_of(words[2])))
            else:
                raise SketchError(f"{where}: expected room, cell or prop")
        else:
            if len(line) < 3 or line[1] != " ":
                raise SketchError(f"{where}: a legend line is CHAR TYPE [MODE ...]")
            char, rest = line[0], line[2:].split()
            if char in legend:
                raise SketchError(f"{where}: '{char}' is defined again "
                                  f"(first at line {legend[char]['line']})")
            mode = rest[1] if len(rest) > 1 and "=" not in rest[1] else "top"
            args = [w for w in rest[2:] if "=" not in w] if mode != "top" or len(rest) > 1 else []
            extra = {k: value_of(v) for k, v in (w.split("=", 1) for w in rest[1:] if "=" in w)}
            shift = str(extra.pop("shift", "0,0")).split(",")
            order = extra.pop("order", "map")
            if order not in ("map", "first"):
                raise SketchError(f"{where}: order is first")
            types = rest[0].split("+")
            if not all(types):
                raise SketchError(f"{where}: a pair of types is TYPE+TYPE")
            if len(shift) != 2 or any(isinstance(value_of(v), (bool, str)) for v in shift):
                raise SketchError(f"{where}: shift is DX,DY")
            if mode not in ("top", "foot", "centre", "run", "box", "at"):
                raise SketchError(f"{where}: unknown placement '{mode}'")
            if mode in ("run", "box") and not args:
                raise SketchError(f"{where}: '{mode}' needs the sprite's size")
            if mode == "at" and len(args) != 2:
                raise SketchError(f"{where}: 'at' needs the position X Y")
            legend[char] = {"types": types, "mode": mode, "args": [int(a) for a in args],
                            "extra": extra, "shift": [value_of(v) for v in shift],
                            "first": order == "first", "line": number}
    if not room:
        raise SketchError(f"{path}: no room line")
    return {"room": room, "cell": cell, "above": above, "below": below, "props": props,
            "legend": legend, "grid": grid}


def build(sketch: dict) -> dict:
    cell, legend, grid = sketch["cell"], sketch["legend"], sketch["grid"]
    above, below = sketch.get("above", 0), sketch.get("below", 0)
    width = max((len(r) for r in grid), default=1)
    height = len(grid)
    top = -above * cell  # the y of the first map line
    taken = [[False] * width for _ in range(height)]
    objects, firsts = [], []

    def at(r: int, c: int) -> str:
        return grid[r][c] if c < len(grid[r]) else "."

    def add(entry: dict, x: float, y: float, fields: dict):
        fields = {**fields, **entry["extra"]}
        x, y = x + entry["shift"][0], y + entry["shift"][1]
        for type_name in entry["types"]:
            obj = {"id": 0, "type": type_name, "x": x, "y": y,
                   "width": 0, "height": 0, "rotation": 0, "visible": True, "name": ""}
            if fields:
                obj["properties"] = [prop(k, v) for k, v in fields.items()]
            (firsts if entry["first"] else objects).append(obj)

    for r in range(height):
        for c in range(width):
            ch = at(r, c)
            if taken[r][c] or ch not in legend:
                continue
            e = legend[ch]
            mode = e["mode"]
            if mode == "run":
                n = 0
                while c + n < width and at(r, c + n) == ch:
                    taken[r][c + n] = True
                    n += 1
                add(e, c * cell, top + r * cell, {"image_xscale": n * cell / e["args"][0]})
            elif mode == "box":
                n = 0
                while c + n < width and at(r, c + n) == ch and not taken[r][c + n]:
                    n += 1
                m = 0
                while r + m < height and all(at(r + m, c + k) == ch for k in range(n)):
                    m += 1
                for rr in range(r, r + m):
                    for cc in range(c, c + n):
                        taken[rr][cc] = True
                w, h = e["args"][0], e["args"][1] if len(e["args"]) > 1 else e["args"][0]
                add(e, c * cell, top + r * cell,
                    {"image_xscale": n * cell / w, "image_yscale": m * cell / h})
            else:
                taken[r][c] = True
                x, y = c * cell, top + r * cell
                if mode == "at":
                    x, y = e["args"]
                elif mode == "foot":
                    x, y = x + cell / 2, y + cell
                elif mode == "centre":
                    x, y = x + cell / 2, y + cell / 2
                add(e, x, y, {})

    objects = firsts + objects
    for number, obj in enumerate(objects, 1):
        obj["id"] = number
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False,
        "width": width, "height": height - above - below, "tilewidth": cell, "tileheight": cell,
        "nextlayerid": 2, "nextobjectid": len(objects) + 1,
        "properties": sketch["props"],
        "layers": [{"type": "objectgroup", "id": 1, "name": "instances", "draworder": "index",
                    "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": objects}],
        "tilesets": [],
    }


def render(path: Path) -> tuple[Path, str]:
    sketch = parse(path)
    return ROOMS / f"{sketch['room']}.tmj", json.dumps(build(sketch), indent=1) + "\n"


def convert(path: Path, out: Path | None) -> Path:
    target, text = render(path)
    target = out or target
    target.write_text(text)
    return target


def stale() -> list[Path]:
    out = []
    for p in sorted(SKETCHES.glob("*.txt")):
        target, text = render(p)
        if not target.is_file() or target.read_text() != text:
            out.append(target)
    return out


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sketch", nargs="?", type=Path)
    ap.add_argument("-o", "--output", type=Path)
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    try:
        if args.check:
            bad = stale()
            for target in bad:
                print(f"sketch_room: {target} differs from its sketch", file=sys.stderr)
            return 1 if bad else 0
        if args.all:
            for p in sorted(SKETCHES.glob("*.txt")):
                print(convert(p, None))
        elif args.sketch:
            print(convert(args.sketch, args.output))
        else:
            ap.error("give a sketch or --all")
    except (SketchError, OSError, ValueError) as e:
        print(f"sketch_room: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
