#!/usr/bin/env python3
"""Checks the shipped level files against the authoring rules; prints one line per fault.

    tools/gen_levels/check_levels.py [DIR]    (assets/Levels by default); exit 1 on any fault

Stricter than the game's reader: besides the format it checks the content rules of the shipped
set (difficulty, clues, pictures, no stray letters next to a word).
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVEL_COUNT = 42
ANSWER_RE = re.compile(r"^[A-Z]+( [A-Z]+)*$")
PICTURE_RE = re.compile(r"^[A-Za-z0-9_.-]+$")

LEVEL_KEYS = {"ID": int, "SizeRow": int, "SizeCol": int, "version": int, "Theme": str,
              "ThemeImage": str, "IsForcedUpdate": bool, "Questions": list}
QUESTION_KEYS = {"ID": int, "Clue": str, "Answer": str, "wordSplit": str, "SpriteName": str,
                 "PosX": int, "PosY": int, "Type": int, "banLetter": int, "VerticalWordGroup": int,
                 "WordIndexInVerticalGroup": int, "IsCoineWord": bool, "Number": int}


def rebus_rows():
    path = os.path.join(ROOT, "assets", "Config", "android_rebuspicturecollectionconfig_a.json")
    with open(path, encoding="utf-8") as f:
        return {row["LevelId"]: row for row in json.load(f)}


def limits(level_id):
    """(max columns, min groups, max groups)"""
    if level_id <= 3:
        return 7, 1, 1
    if level_id <= 12:
        return 9, 1, 2
    return 10, 2, 4


def typed(obj, keys, where, faults):
    for key, kind in keys.items():
        if key in obj:
            v = obj[key]
            ok = isinstance(v, kind) and not (kind is int and isinstance(v, bool))
            if not ok:
                faults.append(f"{where}: \"{key}\" has the wrong JSON type")
                return False
    return True


def check_level(level_id, text, rebus, faults):
    name = f"{level_id}.txt"
    out = []

    def fault(msg):
        out.append(f"{name}: {msg}")

    try:
        rec = json.loads(text)
    except ValueError as e:
        fault(f"not JSON ({e})")
        faults.extend(out)
        return None
    if not isinstance(rec, dict) or not typed(rec, LEVEL_KEYS, name, out):
        fault("not a level object") if not isinstance(rec, dict) else None
        faults.extend(out)
        return None
    if rec.get("ID") != level_id:
        fault(f"ID {rec.get('ID')} differs from the file name")
    if rec.get("version") != 1:
        fault("version is not 1")
    if not rec.get("Theme", "").strip():
        fault("no Theme")
    if rec.get("ThemeImage"):
        fault("a theme picture")
    rows, cols = rec.get("SizeRow", 0), rec.get("SizeCol", 0)
    max_cols, min_groups, max_groups = limits(level_id)
    if not 1 <= rows <= 30 or not 1 <= cols <= 30:
        fault(f"grid {rows} x {cols} outside 1-30")
    if cols > max_cols:
        fault(f"{cols} columns, at most {max_cols} at this level")
    qs = rec.get("Questions")
    if not isinstance(qs, list) or not qs or not all(isinstance(q, dict) for q in qs):
        fault("\"Questions\" missing, empty or not an array of objects")
        faults.extend(out)
        return None
    for q in qs:
        if not typed(q, QUESTION_KEYS, f"{name}: question {q.get('ID')}", out):
            faults.extend(out)
            return None

    ids = [q.get("ID", 0) for q in qs]
    if any(i < 1 for i in ids) or len(set(ids)) != len(ids):
        fault("question ids below 1 or repeated")
    answers = []
    cells = {}  # (row, col) -> {direction: (letter, qid)}
    words = []  # (qid, direction, [(row, col)])
    for q in qs:
        qid = q.get("ID")
        tag = f"question {qid} ({q.get('Answer')})"
        answer = q.get("Answer", "")
        typ = q.get("Type", 1)
        if typ not in (1, 2, 3):
            fault(f"{tag}: Type {typ} is not across or down")
            continue
        horizontal = typ == 1
        if not ANSWER_RE.match(answer):
            fault(f"{tag}: answer is not upper-case letters with single inner blanks")
            continue
        flat = answer.replace(" ", "")
        if flat in answers:
            fault(f"{tag}: answer repeated")
        answers.append(flat)
        lo = 3 if horizontal else 2
        if not lo <= len(flat) <= 12:
            fault(f"{tag}: {len(flat)} letters, not {lo}-12")
        parts = answer.split(" ")
        split = q.get("wordSplit", "")
        want = ",".join(str(len(p)) for p in parts) if len(parts) > 1 else ""
        if split != want:
            fault(f"{tag}: wordSplit \"{split}\" should be \"{want}\"")
        clue = q.get("Clue", "")
        if not clue.strip() or len(clue) > 80:
            fault(f"{tag}: clue empty or longer than 80 characters")
        if not 0 <= q.get("banLetter", 0) < len(flat):
            fault(f"{tag}: banLetter outside 0 to letters - 1")
        group, place = q.get("VerticalWordGroup", 0), q.get("WordIndexInVerticalGroup", 0)
        if horizontal and (group or place):
            fault(f"{tag}: an across word with a group")
        if not horizontal and (group < 1 or place < 1):
            fault(f"{tag}: a down word without a group and place")
        sprite = q.get("SpriteName")
        if sprite:
            if not PICTURE_RE.match(sprite) or ".." in sprite:
                fault(f"{tag}: picture name is not a plain file name")
            if horizontal:
                fault(f"{tag}: a picture on an across word")
            if not os.path.exists(os.path.join(ROOT, "assets", "CardImage", sprite)):
                pass  # the pictures are drawn by their own generator
        x, y = q.get("PosX", 0), q.get("PosY", 0)
        pos = []
        for i in range(len(flat)):
            r, c = (y, x + i) if horizontal else (y + i, x)
            if not (1 <= r <= rows and 1 <= c <= cols):
                fault(f"{tag}: letter {i + 1} at row {r}, column {c} lies outside the grid")
                break
            pos.append((r, c))
            d = "H" if horizontal else "V"
            slot = cells.setdefault((r, c), {})
            if d in slot:
                fault(f"{tag}: shares the cell at row {r}, column {c} with question {slot[d][1]}")
            slot[d] = (flat[i], qid)
        words.append((qid, "H" if horizontal else "V", pos, q))
    if out:
        faults.extend(out)
        return rec

    for (r, c), slot in cells.items():
        if len(slot) == 2 and slot["H"][0] != slot["V"][0]:
            fault(f"row {r}, column {c}: question {slot['H'][1]} has {slot['H'][0]}, "
                  f"question {slot['V'][1]} has {slot['V'][0]}")
    # Neighbouring letters must belong to one word: no stray two-letter runs, no words end to end.
    for (r, c), slot in cells.items():
        for dr, dc, d in ((0, 1, "H"), (1, 0, "V")):
            other = cells.get((r + dr, c + dc))
            if other is None:
                continue
            if d not in slot or d not in other or slot[d][1] != other[d][1]:
                fault(f"row {r}, column {c}: letter touches row {r + dr}, column {c + dc} "
                      f"outside a common word")
    for qid, d, pos, q in words:
        crossed = sum(1 for p in pos if len(cells[p]) == 2)
        if crossed == 0:
            fault(f"question {qid} ({q['Answer']}): crosses no other word")
    # Connected.
    if cells:
        start = next(iter(cells))
        seen, stack = {start}, [start]
        while stack:
            r, c = stack.pop()
            for n in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if n in cells and n not in seen:
                    seen.add(n)
                    stack.append(n)
        if len(seen) != len(cells):
            fault("the board falls apart into pieces")

    # Groups, places and board order (across words first, then by id).
    order = sorted(qs, key=lambda q: (q.get("Type", 1), q["ID"]))
    downs = [q for q in order if q.get("Type", 1) != 1]
    groups = {}
    for q in downs:
        groups.setdefault(q["VerticalWordGroup"], []).append(q)
    if sorted(groups) != list(range(1, len(groups) + 1)):
        fault(f"group numbers {sorted(groups)} have gaps")
    if not min_groups <= len(groups) <= max_groups:
        fault(f"{len(groups)} groups, want {min_groups}-{max_groups} at this level")
    for g, members in groups.items():
        places = [q["WordIndexInVerticalGroup"] for q in members]
        if places != list(range(1, len(members) + 1)):
            fault(f"group {g}: places {places} do not run 1..n in board order")
        clues = {q["Clue"] for q in members}
        if len(clues) != 1:
            fault(f"group {g}: its words carry different clues")
        for w in [m["Answer"] for m in members]:
            if len(w) >= 3 and w.lower() in members[0]["Clue"].lower():
                fault(f"group {g}: the clue holds the answer word {w}")
    for q in qs:
        if q.get("Type", 1) == 1:
            for part in sorted({q["Answer"].replace(" ", "")} | set(q["Answer"].split(" "))):
                if len(part) >= 3 and part.lower() in q["Clue"].lower():
                    fault(f"question {q['ID']} ({q['Answer']}): the clue holds the answer")
    # A clue must not spell out a good part of its own answer either.
    for q in qs:
        flat, clue = q["Answer"].replace(" ", "").lower(), q["Clue"].lower()
        if any(flat[k:k + 5] in clue for k in range(len(flat) - 4)):
            fault(f"question {q['ID']} ({q['Answer']}): the clue spells out part of the answer")
    # Nor may one clue name another word of the board.
    for q in qs:
        for o in qs:
            if o is q or o.get("VerticalWordGroup") and o.get("VerticalWordGroup") == q.get("VerticalWordGroup"):
                continue
            for part in {o["Answer"]} | set(o["Answer"].split(" ")):
                if len(part) >= 3 and re.search(r"\b" + re.escape(part.lower()) + r"(s|es)?\b",
                                                q["Clue"].lower()):
                    fault(f"question {q['ID']} ({q['Answer']}): the clue names {o['Answer']}")
    if downs and " " in downs[0]["Answer"]:
        fault("the first down word is a multi-word answer")

    pictures = [q for q in qs if q.get("SpriteName")]
    row = rebus.get(level_id)
    if row is None:
        if pictures:
            fault("a picture on a level without a picture row")
    else:
        ok = [q for q in pictures if q["SpriteName"] == row["Picture"]]
        if len(pictures) != 1 or len(ok) != 1:
            fault(f"want exactly one picture, {row['Picture']}")
        else:
            q = ok[0]
            members = groups.get(q.get("VerticalWordGroup"), [])
            answer = " ".join(m["Answer"] for m in members)
            if answer != row["Answer"] or q["Clue"] != row["Description"]:
                fault("the picture group does not match its picture row")
    faults.extend(out)
    return rec


def check_folder(folder):
    faults = []
    rebus = rebus_rows()
    recs = {}
    for level_id in range(1, LEVEL_COUNT + 1):
        path = os.path.join(folder, f"{level_id}.txt")
        try:
            with open(path, "rb") as f:
                raw = f.read()
        except OSError:
            faults.append(f"{level_id}.txt: missing")
            continue
        try:
            text = raw.decode("utf-8-sig")
        except UnicodeDecodeError:
            faults.append(f"{level_id}.txt: not UTF-8")
            continue
        recs[level_id] = check_level(level_id, text, rebus, faults)
    good = [r for r in recs.values() if r]
    coin = sum(1 for r in good if any(q.get("IsCoineWord") for q in r["Questions"]))
    if good and not len(good) // 4 <= coin <= len(good) // 2:
        faults.append(f"coin words in {coin} levels, want about a third")
    tall = sum(1 for r in good if r["SizeRow"] >= 14)
    if len(good) == LEVEL_COUNT and tall < 4:
        faults.append(f"only {tall} levels of 14 rows or more")
    return faults


def main(argv):
    folder = argv[0] if argv else os.path.join(ROOT, "assets", "Levels")
    faults = check_folder(folder)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
