#!/usr/bin/env python3
"""Lays out the shipped crossword levels and writes assets/Levels/{id}.txt.

    tools/gen_levels/gen_levels.py            write the files and the table in their README
    tools/gen_levels/gen_levels.py --check    compare the files on disk with a fresh layout and
                                              validate them; exit 1 on any difference or fault

The layout is a seeded search, so the same data always gives the same files byte for byte.
"""

import functools
import json
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "Levels")
sys.path.insert(0, HERE)

from levels_data import LEVELS  # noqa: E402

VERSION = 1
ATTEMPTS = 60
TALL_LEVELS = {18, 22, 26, 30, 34, 36, 38, 40, 41, 42}


@functools.lru_cache(maxsize=None)
def letters(answer):
    return answer.replace(" ", "")


def word_split(answer):
    parts = answer.split(" ")
    return ",".join(str(len(p)) for p in parts) if len(parts) > 1 else ""


def clue_words(clue):
    return frozenset(re.findall(r"[a-z]+", clue.lower()))


@functools.lru_cache(maxsize=None)
def name_forms(answer):
    """The lower-case words a clue must not use for this answer: it, its words and plurals."""
    out = set()
    for part in {answer.replace(" ", "")} | set(answer.split(" ")):
        part = part.lower()
        if len(part) >= 3:
            out |= {part, part + "s", part + "es"}
    return frozenset(out)


def names(words, answer):
    return not name_forms(answer).isdisjoint(words)


def load_general_words():
    out = []
    with open(os.path.join(HERE, "words.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            answer, clue = line.split("|", 1)
            out.append((answer, clue))
    return out


def params(level_id):
    if level_id <= 3:
        return dict(cols=7, rows=11, min_h=3, max_h=5, min_rows=0)
    if level_id <= 12:
        return dict(cols=9, rows=13, min_h=5, max_h=8, min_rows=0)
    if level_id in TALL_LEVELS:
        return dict(cols=10, rows=20, min_h=9, max_h=14, min_rows=14)
    return dict(cols=10, rows=14, min_h=7, max_h=12, min_rows=0)


class Layout:
    """A partial crossword: cells hold a letter and the across/down word through them."""

    def __init__(self, cols, rows):
        self.cols, self.rows = cols, rows
        self.cells = {}  # (row, col) -> [letter, across index or None, down index or None]
        self.across = []  # (answer, row, col)
        self.down = []  # (answer, row, col, group, place)

    def empty(self, r, c):
        return (r, c) not in self.cells

    def can_across(self, word, r, c):
        w = letters(word)
        if r < 0 or r >= self.rows or c < 0 or c + len(w) > self.cols:
            return -1
        if not self.empty(r, c - 1) or not self.empty(r, c + len(w)):
            return -1
        crossings = 0
        for i, ch in enumerate(w):
            cell = self.cells.get((r, c + i))
            if cell is not None:
                if cell[1] is not None or cell[0] != ch:
                    return -1
                crossings += 1
            elif not self.empty(r - 1, c + i) or not self.empty(r + 1, c + i):
                return -1
        return crossings

    def can_down(self, word, r, c):
        w = letters(word)
        if c < 0 or c >= self.cols or r < 0 or r + len(w) > self.rows:
            return -1
        if not self.empty(r - 1, c) or not self.empty(r + len(w), c):
            return -1
        crossings = 0
        for i, ch in enumerate(w):
            cell = self.cells.get((r + i, c))
            if cell is not None:
                if cell[2] is not None or cell[0] != ch:
                    return -1
                crossings += 1
            elif not self.empty(r + i, c - 1) or not self.empty(r + i, c + 1):
                return -1
        return crossings

    def put_across(self, word, r, c):
        idx = len(self.across)
        self.across.append((word, r, c))
        for i, ch in enumerate(letters(word)):
            cell = self.cells.setdefault((r, c + i), [ch, None, None])
            cell[1] = idx

    def pop_across(self):
        word, r, c = self.across.pop()
        for i in range(len(letters(word))):
            cell = self.cells[(r, c + i)]
            if cell[2] is None:
                del self.cells[(r, c + i)]
            else:
                cell[1] = None

    def put_down(self, word, r, c, group, place):
        idx = len(self.down)
        self.down.append((word, r, c, group, place))
        for i, ch in enumerate(letters(word)):
            cell = self.cells.setdefault((r + i, c), [ch, None, None])
            cell[2] = idx

    def down_crossings(self, idx):
        word, r, c = self.down[idx][:3]
        return sum(1 for i in range(len(letters(word))) if self.cells[(r + i, c)][1] is not None)


class LevelBuilder:
    def __init__(self, level_id, data, general, used_before):
        self.id = level_id
        self.data = data
        self.p = params(level_id)
        self.group_words = [w for g in data["groups"] for w in g[0]]
        # Another level's group answer would hand that level's clue to the player early.
        self.taken = {" ".join(g[0]) for lv in LEVELS for g in lv["groups"]}
        self.taken |= {w for lv in LEVELS for g in lv["groups"] for w in g[0]}
        themed = []
        for entry in data["words"]:
            answer, clue = entry.split("|", 1)
            themed.append((answer, clue))
        self.clue_of = dict(general)
        self.clue_of.update(themed)
        self.clue_words = {a: clue_words(c) for a, c in self.clue_of.items()}
        seen = set()
        self.pool = []  # (answer, clue, themed)
        for answer, clue in themed:
            if answer not in seen and self.usable(answer):
                seen.add(answer)
                self.pool.append((answer, clue, True))
        for answer, clue in general:
            if answer not in seen and self.usable(answer):
                seen.add(answer)
                self.pool.append((answer, clue, False))
        self.used_before = used_before
        total = sum(len(w) for w in self.group_words)
        self.min_h = max(2, (total + 2) // 4)
        self.max_h = max(self.min_h + 1, total * 2 // 3)
        self.by_letter = {}
        for n, (answer, _, _) in enumerate(self.pool):
            w = letters(answer)
            for i, ch in enumerate(w):
                self.by_letter.setdefault(ch, []).append((n, i, len(w)))

    def usable(self, answer):
        w = letters(answer)
        if answer in self.taken:
            return False
        # A group clue that names an across answer, or an across clue that names a group word,
        # gives one of them away.
        for g in self.data["groups"]:
            if re.search(r"\b" + re.escape(answer.lower()) + r"s?\b", g[1].lower()):
                return False
        clue = self.clue_of.get(answer, "").lower()
        if any(len(g) >= 3 and g.lower() in clue for g in self.group_words):
            return False
        if not 3 <= len(w) <= self.p["cols"]:
            return False
        for g in self.group_words:
            if len(g) >= 3 and (g in w or w in g):
                return False
        return True

    def gives_away(self, entry, used):
        """True when the entry's clue names a placed answer, or a placed clue names the entry."""
        answer, words = entry[0], self.clue_words[entry[0]]
        for u in used:
            if names(words, u) or names(self.clue_words[u], answer):
                return True
        return False

    def across_score(self, lay, n, crossings, r, c, rng, fresh):
        answer, _, themed = self.pool[n]
        w = letters(answer)
        score = 10 * crossings
        for i in range(len(w)):
            cell = lay.cells.get((r, c + i))
            if cell is not None and lay.down_crossings(cell[2]) == 0:
                score += 40
            elif cell is not None:
                score += max(0, 12 - 4 * lay.down_crossings(cell[2]))
        if themed:
            score += 22
        if " " in answer and themed:
            score += 10
        if answer in self.used_before:
            score -= 18
        if fresh and crossings < 2:
            score -= 5
        return score + rng.random() * 8

    def across_candidates(self, lay, used):
        seen = set()
        out = []
        for (r, c), cell in sorted(lay.cells.items()):
            if cell[1] is not None:
                continue
            for n, i, length in self.by_letter.get(cell[0], ()):
                if c - i < 0 or c - i + length > lay.cols:
                    continue
                key = (n, r, c - i)
                if key in seen or self.pool[n][0] in used:
                    continue
                parts = self.pool[n][0].split(" ")
                if len(parts) > 1 and any(p in u.split(" ") for p in parts for u in used):
                    continue
                seen.add(key)
                k = lay.can_across(self.pool[n][0], r, c - i)
                if k > 0 and not self.gives_away(self.pool[n], used):
                    out.append((n, r, c - i, k))
        return out

    def add_across(self, lay, used, rng, fresh=False, hook=None):
        cands = self.across_candidates(lay, used)
        if not cands:
            return False
        scored = sorted(((self.across_score(lay, n, k, r, c, rng, fresh), n, r, c)
                         for n, r, c, k in cands), reverse=True)
        if hook and self.p["min_rows"]:
            scored = sorted(((sc + 3 * r, n, r, c) for sc, n, r, c in scored), reverse=True)
        if hook:
            # Only an across word that gives the next down word somewhere to hang will do.
            good = []
            for sc, n, r, c in scored:
                w = letters(self.pool[n][0])
                spots = [(i, j) for i, ch in enumerate(w) if (r, c + i) not in lay.cells
                         for j, hc in enumerate(hook) if hc == ch]
                if not spots:
                    continue
                lay.put_across(self.pool[n][0], r, c)
                if any(lay.can_down(hook, r - j, c + i) > 0 for i, j in spots):
                    good.append((sc, n, r, c))
                lay.pop_across()
                if len(good) >= 3:
                    break
            if not good:
                return False
            scored = good
        top = scored[: 3]
        _, n, r, c = top[rng.randrange(len(top))]
        lay.put_across(self.pool[n][0], r, c)
        used.add(self.pool[n][0])
        return True

    def down_candidates(self, lay, word, prev_col):
        w = letters(word)
        out = []
        seen = set()
        for (r, c), cell in sorted(lay.cells.items()):
            if cell[2] is not None:
                continue
            for j, ch in enumerate(w):
                if ch != cell[0] or (r - j, c) in seen:
                    continue
                seen.add((r - j, c))
                k = lay.can_down(word, r - j, c)
                if k > 0:
                    out.append((r - j, c, k))
        return out

    def attempt(self, rng):
        p = self.p
        lay = Layout(p["cols"], p["rows"])
        used = set()
        first = True
        for g, (words, _clue, *_pic) in enumerate(self.data["groups"], start=1):
            prev_col = None
            for place, word in enumerate(words, start=1):
                w = letters(word)
                if first:
                    c = rng.randrange(p["cols"])
                    r = rng.randrange(max(1, min(3, p["rows"] - len(w) + 1)))
                    lay.put_down(word, r, c, g, place)
                    first = False
                else:
                    cands = self.down_candidates(lay, word, prev_col)
                    if not cands or rng.random() < 0.6:
                        if self.add_across(lay, used, rng, hook=w):
                            cands = self.down_candidates(lay, word, prev_col)
                    if not cands:
                        self.fail = "no place for " + w
                        self.fail_lay = lay
                        return None

                    def score(cand):
                        r, c, k = cand
                        s = 10 * k + rng.random() * 6
                        if prev_col is not None and c > prev_col:
                            s += 8
                        if p["min_rows"]:
                            bottom = max(rr for rr, _ in lay.cells)
                            s += 4 * max(0, r + len(w) - 1 - bottom)
                        return s
                    r, c, _k = max(cands, key=score)
                    lay.put_down(word, r, c, g, place)
                prev_col = lay.down[-1][2]
        # Every down word crossed: short words once, long ones more often.
        for idx, (word, *_rest) in enumerate(lay.down):
            need = 1 if len(letters(word)) <= 4 else (2 if len(letters(word)) <= 7 else 3)
            tries = 0
            while lay.down_crossings(idx) < need and tries < 6:
                tries += 1
                if not self.add_across(lay, used, rng):
                    break
        target = rng.randint(self.min_h, self.max_h)
        tries = 0
        while len(lay.across) < target and tries < 30:
            tries += 1
            self.add_across(lay, used, rng, fresh=True)
        return lay

    def quality(self, lay):
        p = self.p
        if lay is None or len(lay.across) < self.min_h or len(lay.across) > self.max_h:
            return None
        rows = sorted({r for r, _ in lay.cells})
        cols = sorted({c for _, c in lay.cells})
        height = rows[-1] - rows[0] + 1
        width = cols[-1] - cols[0] + 1
        if height < p["min_rows"]:
            return None
        score = 0.0
        for idx, (word, *_r) in enumerate(lay.down):
            k = lay.down_crossings(idx)
            if k == 0:
                return None
            score += min(k, 1 + len(letters(word)) // 3) * 5
        themed = sum(1 for a, _r, _c in lay.across
                     if any(pa == a and t for pa, _cl, t in self.pool))
        score += themed * 3
        score -= sum(4 for a, _r, _c in lay.across if a in self.used_before)
        cells = len(lay.cells)
        score += 20 * cells / (height * width)
        return score

    def build(self):
        best, best_q = None, None
        for a in range(ATTEMPTS):
            rng = random.Random(self.id * 1000 + a)
            lay = self.attempt(rng)
            q = self.quality(lay)
            if q is not None and (best_q is None or q > best_q):
                best, best_q = lay, q
        if best is None:
            raise SystemExit(f"level {self.id}: no layout found")
        return best

    def record(self, lay):
        rows = [r for r, _ in lay.cells]
        cols = [c for _, c in lay.cells]
        r0, c0 = min(rows), min(cols)
        clues = {a: cl for a, cl, _t in reversed(self.pool)}
        questions = []
        across = sorted(lay.across, key=lambda a: (a[1], a[2]))
        coin = self.id % 3 == 0 and self.id >= 6
        ban_level = self.id % 8 == 0
        longest = max(across, key=lambda a: (len(letters(a[0])), -a[1]))
        qid = 1
        for n, (answer, r, c) in enumerate(across):
            questions.append(dict(
                ID=qid, Clue=clues[answer], Answer=answer, wordSplit=word_split(answer),
                PosX=c - c0 + 1, PosY=r - r0 + 1, Type=1,
                banLetter=1 if ban_level and answer == longest[0] and len(letters(answer)) >= 6 else 0,
                VerticalWordGroup=0, WordIndexInVerticalGroup=0,
                IsCoineWord=coin and n in (1, 3)))
            qid += 1
        groups = self.data["groups"]
        for word, r, c, g, place in lay.down:
            words, clue = groups[g - 1][0], groups[g - 1][1]
            pic = groups[g - 1][2] if len(groups[g - 1]) > 2 else None
            if len(words) > 1:
                clue = f"{clue} ({','.join(str(len(x)) for x in words)})"
            q = dict(ID=qid, Clue=clue, Answer=word, wordSplit=word_split(word))
            if pic is not None and place == 1:
                q["SpriteName"] = pic
            q.update(PosX=c - c0 + 1, PosY=r - r0 + 1, Type=2,
                     banLetter=1 if self.id in (25, 35) and len(word) >= 8 else 0,
                     VerticalWordGroup=g, WordIndexInVerticalGroup=place, IsCoineWord=False)
            questions.append(q)
            qid += 1
        return dict(ID=self.id, SizeRow=max(rows) - r0 + 1, SizeCol=max(cols) - c0 + 1,
                    version=VERSION, Theme=self.data["theme"], IsForcedUpdate=False,
                    Questions=questions)


def levels_table(texts):
    """The README's table of levels and the largest board, from the generated files."""
    lines = ["| Level | Theme | Groups | Rows x columns | Across words |", "|---|---|---|---|---|"]
    sizes = []
    for level_id, text in texts.items():
        rec = json.loads(text)
        groups = {}
        for q in rec["Questions"]:
            if q["Type"] != 1:
                groups.setdefault(q["VerticalWordGroup"], []).append(q["Answer"])
        across = sum(1 for q in rec["Questions"] if q["Type"] == 1)
        shown = " / ".join(" ".join(groups[g]) for g in sorted(groups))
        lines.append(f"| {level_id} | {rec['Theme']} | {shown} | {rec['SizeRow']} x {rec['SizeCol']} "
                     f"| {across} |")
        cells = set()
        for q in rec["Questions"]:
            for i in range(len(letters(q["Answer"]))):
                cells.add((q["PosY"], q["PosX"] + i) if q["Type"] == 1 else (q["PosY"] + i, q["PosX"]))
        sizes.append((len(cells), len(rec["Questions"]), level_id, rec))
    cells, words, level_id, rec = max(sizes)
    lines.append("")
    lines.append(f"The largest level is {level_id} (\"{rec['Theme']}\": {words} words, {cells} letter "
                 f"cells on {rec['SizeRow']} x {rec['SizeCol']}).")
    return "\n".join(lines) + "\n"


def with_table(readme, table):
    start, end = "<!-- levels -->\n", "<!-- /levels -->"
    a, b = readme.index(start) + len(start), readme.index(end)
    return readme[:a] + table + readme[b:]


def generate():
    general = load_general_words()
    used = set()
    out = {}
    for level_id, data in enumerate(LEVELS, start=1):
        b = LevelBuilder(level_id, data, general, used)
        rec = b.record(b.build())
        used.update(q["Answer"] for q in rec["Questions"] if q["Type"] == 1)
        out[level_id] = json.dumps(rec, indent=2, ensure_ascii=True) + "\n"
    return out


def main(argv):
    from check_levels import check_folder
    texts = generate()
    if "--check" in argv:
        bad = 0
        for level_id, text in texts.items():
            path = os.path.join(OUT, f"{level_id}.txt")
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        print(f"{path}: differs from the generated layout")
                        bad += 1
            except OSError as e:
                print(f"{path}: {e}")
                bad += 1
        readme = os.path.join(OUT, "README.md")
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        if with_table(text, levels_table(texts)) != text:
            print(f"{readme}: the table of levels is out of date")
            bad += 1
        faults = check_folder(OUT)
        for fault in faults:
            print(fault)
        return 1 if bad or faults else 0
    os.makedirs(OUT, exist_ok=True)
    for level_id, text in texts.items():
        with open(os.path.join(OUT, f"{level_id}.txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    readme = os.path.join(OUT, "README.md")
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    with open(readme, "w", encoding="utf-8", newline="\n") as f:
        f.write(with_table(text, levels_table(texts)))
    faults = check_folder(OUT)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
