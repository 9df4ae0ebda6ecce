#!/usr/bin/env python3
"""Mahjong levels, the designer's tool: designs the 101 layouts, checks them and writes them
as readable pictures to data/mahjong/levels.txt; with --check, only checks that file after it
was edited by hand. The build turns the file into the program's level texts
(tools/mahjong_level_texts.cpp).

A layout is a set of tile origins (column 1..33, row 1..19, layer 1..5). A tile covers its
origin and the cell right of it, below it and below right, so two origins of one layer must
lie two columns or two rows apart."""
import math
import os
import sys

TOP = os.path.normpath(os.path.join(os.path.dirname(__file__), '..'))
LEVELS_TXT = os.path.join(TOP, 'data', 'mahjong', 'levels.txt')
COLS, ROWS, LAYERS = 33, 19, 5
CX, CY = 17.0, 10.0

# Totals that differ from a full set of 144 tiles, and the layer counts some levels keep.
TOTALS = {3: 136, 17: 120, 23: 68, 30: 20, 47: 96, 65: 84, 71: 116, 100: 116}
LAYER_COUNTS = {
    1: [87, 36, 16, 4, 1], 3: [55, 45, 36, 0, 0], 9: [34, 34, 34, 34, 8],
    11: [48, 41, 24, 21, 10], 23: [45, 23, 0, 0, 0], 30: [14, 3, 2, 1, 0],
    78: [126, 16, 2, 0, 0], 88: [144, 0, 0, 0, 0], 91: [13, 17, 27, 38, 49],
    101: [68, 45, 21, 7, 3],
}


def overlaps(a, b):
    return abs(a[0] - b[0]) < 2 and abs(a[1] - b[1]) < 2


def lattice(col_parity=1, row_parity=1):
    return [(c, r) for r in range(1, ROWS + 1) for c in range(1, COLS + 1)
            if c % 2 == col_parity % 2 and r % 2 == row_parity % 2]


def centre_score(points, ax=1.0, ay=1.0):
    if not points:
        return lambda p: 0.0
    mx = sum(p[0] for p in points) / len(points)
    my = sum(p[1] for p in points) / len(points)
    return lambda p: -(((p[0] - mx) / ax) ** 2 + ((p[1] - my) / ay) ** 2)


def pick(cands, k, score, taken=()):
    """The k best candidates by score that overlap neither each other nor `taken`."""
    chosen = list(taken)
    out = []
    # Ties go to the top left and then the bottom right in turn, which keeps shapes even.
    order = sorted(set(cands), key=lambda p: (-round(score(p), 6), abs(p[0] - CX) + abs(p[1] - CY),
                                             p[1], p[0]))
    for p in order:
        if len(out) == k:
            break
        if all(not overlaps(p, q) for q in chosen):
            chosen.append(p)
            out.append(p)
    return out


def stack_candidates(style, below):
    s = set(below)
    if style == 'same':
        return [p for p in s if all(q in s for q in ((p[0] - 2, p[1]), (p[0] + 2, p[1]),
                                                   (p[0], p[1] - 2), (p[0], p[1] + 2)))]
    if style == 'pyramid':
        return [(c + 1, r + 1) for (c, r) in s
                if {(c + 2, r), (c, r + 2), (c + 2, r + 2)} <= s and c + 1 <= COLS and r + 1 <= ROWS]
    if style == 'bridge':
        return [(c + 1, r) for (c, r) in s if (c + 2, r) in s]
    if style == 'column':
        return list(s)
    if style == 'ridge':  # on a tile with a neighbour left and right
        return [p for p in s if (p[0] - 2, p[1]) in s and (p[0] + 2, p[1]) in s]
    raise ValueError(style)


def in_bounds(p):
    return 1 <= p[0] <= COLS and 1 <= p[1] <= ROWS


def build(base, counts, styles, score=None):
    """Layer 1 from `base`, each further layer stacked on the one below by its style; every
    layer takes exactly its count, the most central candidates first. A layer short of
    candidates takes tiles of any free place near the middle."""
    layers = []
    below = None
    for i, k in enumerate(counts):
        if k == 0:
            layers.append([])
            continue
        if below is None:
            cands = list(base)
        else:
            cands = []
            for style in styles[min(i - 1, len(styles) - 1)].split('|'):
                cands = [p for p in stack_candidates(style, below) if in_bounds(p)]
                if len(pick(cands, k, lambda p: 0)) >= k:
                    break
        sc = score if (score and below is None) else centre_score(below or base, 1.6, 1.0)
        chosen = pick(cands, k, sc)
        if len(chosen) < k:
            rest = [p for p in lattice(1, 1) + lattice(0, 1) + lattice(1, 0) + lattice(0, 0)]
            chosen += pick(rest, k - len(chosen), centre_score(below or base, 1.6, 1.0), chosen)
        assert len(chosen) == k, (counts, i, len(chosen))
        layers.append(sorted(chosen))
        below = chosen
    return layers


def fill(base, total, styles, score=None):
    """Layers stacked until `total` tiles stand; the top layer takes what is left over. Of the
    styles "a|b" of a layer the first that could take the rest is used, else the widest."""
    counts, chosen_styles = [], []
    below = None
    left = total
    for i in range(LAYERS):
        if left == 0:
            break
        if below is None:
            cands, used = list(base), 'base'
        else:
            options = []
            for st in styles[min(i - 1, len(styles) - 1)].split('|'):
                c = [p for p in stack_candidates(st, below) if in_bounds(p)]
                options.append((len(pick(c, 10 ** 6, lambda p: 0)), st, c))
            fitting = [o for o in options if o[0] >= left]
            n, used, cands = fitting[0] if fitting else max(options, key=lambda o: o[0])
        n = min(len(pick(cands, 10 ** 6, lambda p: 0)), left)
        counts.append(n)
        chosen_styles.append(used)
        left -= n
        below = pick(cands, n, score if (score and below is None) else centre_score(below or base, 1.6, 1.0))
    counts += [0] * (LAYERS - len(counts))
    if left:
        counts[-1] += left
    return build(base, counts, chosen_styles[1:] or ['same'], score)


# --- Shapes of the first layer --------------------------------------------------------

def mask(fn, col_parity=1, row_parity=1):
    """Lattice points whose place (x, y), scaled to -1..1 over the board, satisfies fn."""
    return [p for p in lattice(col_parity, row_parity)
            if fn((p[0] + 1 - CX) / 16.0, (p[1] + 1 - CY) / 9.0)]


def art(rows, col_parity=1):
    """A picture of 10 rows of up to 17 characters, one character a tile ('#' or 'o')."""
    out = []
    for j, line in enumerate(rows):
        for i, ch in enumerate(line):
            if ch not in ' .':
                out.append((2 * i + (1 if col_parity else 2), 2 * j + 1))
    return out


SHAPES = {
    'diamond': lambda x, y: abs(x) + abs(y) <= 1.05,
    'ellipse': lambda x, y: x * x + y * y <= 1.0,
    'ring': lambda x, y: 0.45 <= x * x + y * y <= 1.05,
    'cross': lambda x, y: abs(x) <= 0.32 or abs(y) <= 0.35,
    'saltire': lambda x, y: abs(abs(x) - abs(y)) <= 0.36,
    'hourglass': lambda x, y: abs(x) <= abs(y) + 0.15,
    'bowtie': lambda x, y: abs(y) <= abs(x) + 0.2,
    'triangle': lambda x, y: abs(x) <= (y + 1.1) / 2.1,
    'vee': lambda x, y: abs(x) >= (y + 0.9) / 2.3 - 0.05 and abs(x) <= (y + 0.9) / 2.3 + 0.55,
    'square': lambda x, y: abs(x) <= 0.8 and abs(y) <= 0.9,
    'frame': lambda x, y: abs(x) <= 0.95 and abs(y) <= 1.0 and (abs(x) >= 0.5 or abs(y) >= 0.55),
    'heart': lambda x, y: ((x * 1.1) ** 2 + (-(y + 0.15) * 1.15) ** 2 - 1) ** 3
                          - (x * 1.1) ** 2 * (-(y + 0.15) * 1.15) ** 3 <= 0,
    'star': lambda x, y: math.hypot(x, y) <= 0.45 + 0.55 * abs(math.cos(2.5 * math.atan2(y, x))) ** 3,
    'waves': lambda x, y: abs(y - 0.45 * math.sin(x * 3.3)) <= 0.42,
    'crescent': lambda x, y: x * x + y * y <= 1.0 and (x - 0.45) ** 2 + y * y >= 0.42,
    'stairs': lambda x, y: math.floor((x + 1) * 2.5) >= math.floor((y + 1) * 2.5) - 1
                           and math.floor((x + 1) * 2.5) <= math.floor((y + 1) * 2.5) + 2,
    'bars': lambda x, y: int((x + 1.06) * 4.2) % 2 == 0,
    'checker': lambda x, y: (int((x + 1.06) * 2.6) + int((y + 1.06) * 2.2)) % 2 == 0,
    'pinwheel': lambda x, y: math.sin(2 * math.atan2(y, x) + 2.2 * math.hypot(x, y)) > -0.35
                             and math.hypot(x, y) <= 1.1,
    'arrow': lambda x, y: (x >= 0.05 and abs(y) <= 1.05 - x) or (x < 0.05 and abs(y) <= 0.4),
    'plus_ring': lambda x, y: (abs(x) <= 0.22 or abs(y) <= 0.25) or 0.7 <= x * x + y * y <= 1.05,
    'twin_towers': lambda x, y: abs(abs(x) - 0.6) <= 0.3 or abs(y) <= 0.2,
    'bridge': lambda x, y: abs(abs(x) - 0.78) <= 0.2 or (y <= -0.1 and y >= -0.65 - 0.35 * (1 - x * x)),
    'fortress': lambda x, y: (abs(x) <= 0.9 and abs(y) <= 0.9 and (abs(x) >= 0.62 or abs(y) >= 0.6))
                             or (abs(abs(x) - 0.85) <= 0.15 and abs(abs(y) - 0.85) <= 0.2)
                             or (abs(x) <= 0.25 and abs(y) <= 0.3),
    'spiral': lambda x, y: math.hypot(x, y) <= 1.05 and
                           math.cos(math.atan2(y, x) - 5.5 * math.hypot(x, y)) > -0.2,
    'chevrons': lambda x, y: int((abs(y) * 0.9 + x + 1.2) * 2.4) % 2 == 0,
    'lens': lambda x, y: (x * x / 1.0 + y * y / 0.25 <= 1.0) or (x * x / 0.2 + y * y <= 1.0),
}

PICTURES = {
    'cat': ['...##.......##...', '...###.....###...', '...###########...', '..#############..',
            '..###.#####.###..', '..#############..', '...####...####...', '....#########....',
            '.....#######.....', '......#####......'],
    'fish': ['......#####......', '....#########..##', '..############.##', '.##.###########.#',
             '###############..', '###############..', '.##############.#', '..############.##',
             '....#########..##', '......#####......'],
    'butterfly': ['.####.......####.', '######.....######', '#######.#.#######', '########.########',
                  '.######.#.######.', '..#####.#.#####..', '.######.#.######.', '#######...#######',
                  '.#####.....#####.', '..###.......###..'],
    'bird': ['.....####........', '....######.......', '...###.####......', '.######.#####.....',
             '....##########...', '...#############.', '..##############.', '....###########..',
             '......#######....', '.......#...#.....'],
    'turtle': ['.......###.......', '......#####......', '.##.#########.##.', '.###############.',
               '...###########...', '...###########...', '.###############.', '.##.#########.##.',
               '.......###.......', '........#........'],
    'rabbit': ['...##.....##.....', '...##.....##.....', '...##.....##.....', '..#############..',
               '.######.###.####.', '.###############.', '..#############..', '...###########...',
               '....#########....', '...###.....###...'],
    'letter_q': ['....#########....', '..#############..', '.#####.....#####.', '.####.......####.',
                 '.####.......####.', '.####...###.####.', '.#####...#######.', '..#############..',
                 '....##########...', '.............####'],
    'letter_m': ['####.........####', '#####.......#####', '######.....######', '###.###...###.###',
                 '###..###.###..###', '###...#####...###', '###....###....###', '###.....#.....###',
                 '###...........###', '###...........###'],
    'letter_h': ['####.........####', '####.........####', '####.........####', '####.........####',
                 '#################', '#################', '####.........####', '####.........####',
                 '####.........####', '####.........####'],
    'letter_x': ['####.........####', '.####.......####.', '..####.....####..', '...####...####...',
                 '.....#######.....', '.....#######.....', '...####...####...', '..####.....####..',
                 '.####.......####.', '####.........####'],
    'letter_z': ['#################', '#################', '..........#####..', '........#####....',
                 '......#####......', '....#####........', '..#####..........', '#####............',
                 '#################', '#################'],
    'letter_t': ['#################', '#################', '#################', '......#####......',
                 '......#####......', '......#####......', '......#####......', '......#####......',
                 '......#####......', '.....#######.....'],
    'house': ['........#........', '.......###.......', '.....#######.....', '...###########...',
              '.###############.', '..#############..', '..###...###..##..', '..###...###..##..',
              '..###...#########', '..###############'],
    'anchor': ['.......###.......', '......#...#......', '.......###.......', '....#########....',
               '........#........', '........#........', '.##.....#.....##.', '.###....#....###.',
               '...####.#.####...', '.....#######.....'],
}

# The order of the 101 levels: shape, lattice parity of the first layer, styles of the layers.
GENERIC = [
    ('diamond', 1, ['pyramid']), ('cat', 1, ['same|column']), ('ellipse', 0, ['same']),
    ('cross', 1, ['same|column']), ('fish', 1, ['same|column']), ('ring', 1, ['column']),
    ('heart', 0, ['pyramid|same']), ('fortress', 1, ['column']), ('letter_q', 1, ['column']),
    ('star', 1, ['same|pyramid']), ('butterfly', 1, ['ridge|column']), ('bridge', 1, ['bridge|column']),
    ('saltire', 0, ['same|column']), ('turtle', 1, ['pyramid|same']), ('hourglass', 1, ['same|column']),
    ('letter_m', 1, ['column']), ('waves', 1, ['bridge|column']), ('triangle', 1, ['pyramid']),
    ('bird', 1, ['same|column']), ('frame', 1, ['column']), ('crescent', 0, ['bridge|same']),
    ('letter_h', 1, ['column']), ('square', 1, ['pyramid']), ('rabbit', 1, ['same|column']),
    ('spiral', 1, ['column']), ('stairs', 1, ['same|column']), ('letter_x', 1, ['column']),
    ('bars', 1, ['column']), ('bowtie', 0, ['pyramid|same']), ('house', 1, ['same|column']),
    ('twin_towers', 1, ['column']), ('checker', 1, ['column']), ('pinwheel', 1, ['column']),
    ('letter_z', 1, ['column']), ('arrow', 1, ['pyramid|same']), ('plus_ring', 1, ['column']),
    ('anchor', 1, ['column']), ('chevrons', 1, ['column']), ('lens', 1, ['same|column']),
    ('letter_t', 1, ['ridge|column']), ('vee', 0, ['same|column']),
]


def base_of(name, parity, scale=1.0, mirror=False):
    if name in PICTURES:
        rows = PICTURES[name]
        if mirror:
            flipped = [line[::-1] for line in rows]
            # A picture that is its own mirror image is turned upside down instead.
            rows = rows[::-1] if flipped == rows else flipped
        return art(rows, 1)
    fn = SHAPES[name]
    sx = -1.0 if mirror else 1.0
    return mask(lambda x, y: fn(sx * x / scale, y / scale), parity, 1)


def capacity(base, styles):
    below, total = list(base), len(base)
    for i in range(1, LAYERS):
        best = 0
        for st in styles[min(i - 1, len(styles) - 1)].split('|'):
            c = [p for p in stack_candidates(st, below) if in_bounds(p)]
            if len(c) > best:
                best, nxt = len(c), c
        if best == 0:
            break
        below = pick(nxt, 10 ** 6, centre_score(below, 1.6, 1.0))
        total += len(below)
    return total


def generic_level(shape, parity, styles, total, rnd):
    """Round 0 keeps the shape at full size, round 1 shrinks it and stacks it higher, round 2
    mirrors it and shrinks it further; a shape too small for its tiles grows until they fit."""
    scale = (1.0, 0.82, 0.7)[rnd]
    if shape in PICTURES and rnd:
        styles = [styles[0].split('|')[-1] + '|column'] if rnd == 2 else \
            (['bridge', 'column'] if styles[0].startswith(('pyramid', 'column'))
             else ['pyramid', 'column'])
    while True:
        base = base_of(shape, parity if rnd != 1 else 1 - parity, scale, rnd == 2)
        if capacity(base, styles + ['column']) >= total or scale > 3:
            break
        scale *= 1.06
    return fill(base, total, styles + ['column'])


def level_one():
    rows1 = [(3, range(6, 29, 2)), (5, range(10, 25, 2)), (7, range(8, 27, 2)), (9, range(6, 29, 2)),
             (10, [4, 30, 32]), (11, range(6, 29, 2)), (13, range(8, 27, 2)), (15, range(10, 25, 2)),
             (17, range(6, 29, 2))]
    l1 = [(c, r) for r, cs in rows1 for c in cs]
    l2 = [(c, r) for r in (5, 7, 9, 11, 13, 15) for c in range(12, 23, 2)]
    l3 = [(c, r) for r in (7, 9, 11, 13) for c in range(14, 21, 2)]
    l4 = [(c, r) for r in (9, 11) for c in (16, 18)]
    return [l1, l2, l3, l4, [(17, 10)]]


def level_thirty():
    l1 = [(c, r) for r in (3, 5, 7, 9) for c in (16, 18)] + [(c, r) for r in (4, 6, 8) for c in (14, 20)]
    return [l1, [(15, 6), (17, 6), (19, 6)], [(16, 6), (18, 6)], [(17, 6)], []]


def level_eleven():
    # A castle with two banners on layer 5 that float free of layer 4.
    counts = LAYER_COUNTS[11]
    base = mask(lambda x, y: abs(x) <= 0.75 and abs(y) <= 0.95, 1, 1)
    layers = build(base, counts[:4] + [8], ['same|column', 'same|column', 'column'])
    banners = [(3, 3), (31, 3)]
    layers[4] = sorted(layers[4] + banners)
    assert all(not overlaps(b, p) for b in banners for p in layers[3])
    return layers


def level_nine():
    ring = [(c, r) for c in range(7, 28, 2) for r in (2, 18)] + \
           [(c, r) for c in (7, 27) for r in range(4, 17, 2)]
    ring = ring[:34]
    assert len(ring) == 34, len(ring)
    top = [(7, 2), (27, 2), (7, 18), (27, 18), (17, 2), (17, 18), (7, 10), (27, 10)]
    return [ring, ring, ring, ring, top]


def special(level):
    counts = LAYER_COUNTS[level]
    if level == 3:
        return build(mask(SHAPES['ellipse'], 1, 1), counts, ['same|pyramid'])
    if level == 23:
        return build(mask(SHAPES['heart'], 0, 1), counts, ['pyramid|same'])
    if level == 78:
        return build(mask(lambda x, y: True, 1, 1), counts, ['pyramid'], score=lambda p: -abs(abs(p[1] - 10) - 4) - abs(p[0] - 17) / 40)
    if level == 88:
        brick = [p for p in lattice(1, 1) if (p[1] // 2) % 2 == 0] + \
                [p for p in lattice(0, 1) if (p[1] // 2) % 2 == 1]
        return build(brick, counts, ['same'], score=centre_score(brick, 1.7, 1.0))
    if level == 91:
        layers = []
        for layer, k in enumerate(counts, start=1):
            par = layer % 2
            layers.append(sorted(pick(lattice(par, par), k, centre_score([(CX, CY)], 1.5, 1.0))))
        return layers
    if level == 101:
        return build(mask(SHAPES['diamond'], 1, 1), counts, ['pyramid|same'])
    raise ValueError(level)


def design_all():
    levels = []
    generic = iter([g + (rnd,) for rnd in range(3) for g in GENERIC])
    for level in range(1, 102):
        if level == 1:
            layers, name = level_one(), 'turtle'
        elif level == 30:
            layers, name = level_thirty(), 'little tower'
        elif level == 9:
            layers, name = level_nine(), 'walls'
        elif level == 11:
            layers, name = level_eleven(), 'castle with banners'
        elif level in LAYER_COUNTS:
            layers, name = special(level), {3: 'egg', 23: 'small heart', 78: 'plain with hills',
                                           88: 'brick floor', 91: 'mushroom', 101: 'great diamond'}[level]
        else:
            shape, parity, styles, rnd = next(generic)
            total = TOTALS.get(level, 144)
            layers = generic_level(shape, parity, styles, total, rnd)
            name = ('', 'high ', 'mirrored ')[rnd] + shape.replace('_', ' ')
        levels.append((name, layers))
    return levels


def check(level, layers):
    total = sum(len(l) for l in layers)
    assert total == TOTALS.get(level, 144), (level, total)
    if level in LAYER_COUNTS:
        assert [len(l) for l in layers] == LAYER_COUNTS[level], (level, [len(l) for l in layers])
    for l in layers:
        for i, a in enumerate(l):
            assert in_bounds(a), (level, a)
            for b in l[i + 1:]:
                assert not overlaps(a, b), (level, a, b)


def write_pictures(levels):
    out = ['# Mahjong levels: one block a level, one picture a layer (19 rows of 33 columns).',
           '# "o" is the top-left corner of a tile, "." an empty cell. Written by',
           '# tools/mahjong_levels.py; run it with --check after editing this file.', '']
    for n, (name, layers) in enumerate(levels, start=1):
        counts = ' '.join(str(len(l)) for l in layers)
        out.append(f'level {n}: {name} ({sum(len(l) for l in layers)} tiles: {counts})')
        for i, l in enumerate(layers, start=1):
            if not l:
                continue
            out.append(f'layer {i}')
            s = set(l)
            for r in range(1, ROWS + 1):
                out.append(''.join('o' if (c, r) in s else '.' for c in range(1, COLS + 1)))
        out.append('')
    os.makedirs(os.path.dirname(LEVELS_TXT), exist_ok=True)
    with open(LEVELS_TXT, 'w') as f:
        f.write('\n'.join(out))


def read_pictures():
    levels = []
    layer = None
    with open(LEVELS_TXT) as f:
        lines = [ln.rstrip('\n') for ln in f]
    for ln in lines:
        if ln.startswith('level '):
            levels.append([set() for _ in range(LAYERS)])
        elif ln.startswith('layer '):
            layer, row = int(ln.split()[1]), 0
        elif ln and not ln.startswith('#') and layer is not None:
            row += 1
            for c, ch in enumerate(ln, start=1):
                if ch == 'o':
                    levels[-1][layer - 1].add((c, row))
    return levels


def check_file():
    levels = read_pictures()
    assert len(levels) == 101, len(levels)
    for n, layers in enumerate(levels, start=1):
        check(n, [sorted(l) for l in layers])
    texts = [str([sorted(l) for l in layers]) for layers in levels]
    assert len(set(texts)) == len(texts), 'two levels are alike'


def main():
    if '--check' not in sys.argv:
        levels = design_all()
        for n, (_, layers) in enumerate(levels, start=1):
            check(n, layers)
        texts = [str(layers) for _, layers in levels]
        assert len(set(texts)) == len(texts), 'two levels came out alike'
        write_pictures(levels)
    check_file()


if __name__ == '__main__':
    main()
