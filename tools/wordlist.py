#!/usr/bin/env python3
"""Makes data/words/wordlist.txt, the word games' built-in English word list.

Input: Debian's scowl package (/usr/share/dict/scowl), its size-10 and size-20 English and
American lists. Its copyright and permission text is kept beside the output as COPYING.

    python3 tools/wordlist.py data/words            # writes wordlist.txt and COPYING
    python3 tools/wordlist.py --check data/words    # fails when the committed files differ

The games read a fixed number of words of each length, so the list holds exactly that many:
size-10 words first, then size 20; within a size, base forms before plurals and -ed or -ing forms
of a listed word. Where a group holds more words than are still wanted, a fixed pick by digest is taken. Words of tools/wordlist_exclusions.txt
(abbreviations, offensive words) are never taken.
"""
import argparse
import hashlib
import pathlib
import re
import sys

SOURCE = pathlib.Path("/usr/share/dict/scowl")
COPYRIGHT = pathlib.Path("/usr/share/doc/scowl/copyright")
SIZES = (10, 20)
SPELLINGS = ("english", "american")
WANTED = {2: 22, 3: 232, 4: 717, 5: 798, 6: 832, 7: 641, 8: 407, 9: 194, 10: 81, 11: 34, 12: 12, 13: 3, 14: 2}
WORD = re.compile(r"^[a-z]{2,14}$")
EXCLUSIONS = pathlib.Path(__file__).with_name("wordlist_exclusions.txt")


def read_size(size):
    words = set()
    for spelling in SPELLINGS:
        text = (SOURCE / f"{spelling}-words.{size}").read_text(encoding="utf-8", errors="replace")
        words.update(w for w in text.split() if WORD.match(w))
    return words


def read_exclusions():
    words = set()
    for line in EXCLUSIONS.read_text(encoding="ascii").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            words.add(line)
    return words


def stems(word):
    """The words `word` may be a plural, -ed or -ing form of."""
    out = []
    if word.endswith("ies") or word.endswith("ied"):
        out.append(word[:-3] + "y")
    if word.endswith("s") and not word.endswith("ss"):
        out.append(word[:-1])
    if word.endswith("es"):
        out.append(word[:-2])
    if word.endswith("ed"):
        out += [word[:-2], word[:-1]]
        if len(word) > 4 and word[-3] == word[-4]:
            out.append(word[:-3])
    if word.endswith("ing"):
        out += [word[:-3], word[:-3] + "e"]
        if len(word) > 5 and word[-4] == word[-5]:
            out.append(word[:-4])
    return [s for s in out if len(s) >= 3]


def sample(words, count):
    """`count` of `words`, those whose digest comes first: a fixed pick spread over the alphabet,
    in which excluding one chosen word brings in exactly one other."""
    return sorted(words, key=lambda w: hashlib.sha256(w.encode()).digest())[:count]


def choose():
    excluded = read_exclusions()
    sizes = [read_size(size) - excluded for size in SIZES]
    listed = set().union(*sizes)
    seen = set()
    groups = []  # in the order they are taken from
    for words in sizes:
        fresh = words - seen
        seen |= fresh
        inflected = {w for w in fresh if any(s in listed for s in stems(w))}
        groups += [fresh - inflected, inflected]
    chosen = []
    for length, wanted in WANTED.items():
        taken = []
        for group in groups:
            left = wanted - len(taken)
            if left == 0:
                break
            candidates = sorted(w for w in group if len(w) == length)
            taken += candidates if len(candidates) <= left else sample(candidates, left)
        if len(taken) != wanted:
            sys.exit(f"only {len(taken)} words of {length} letters, {wanted} wanted")
        chosen += taken
    return sorted(chosen)


def render(words):
    return ("WordList=\"" + "".join(" " + w for w in words) + " \";\r\n\r\n").encode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    parser.add_argument("out", type=pathlib.Path, help="the folder data/words")
    args = parser.parse_args()
    files = {"wordlist.txt": render(choose()), "COPYING": COPYRIGHT.read_bytes()}
    if args.check:
        stale = [name for name, data in files.items() if (args.out / name).read_bytes() != data]
        if stale:
            sys.exit("out of date: " + ", ".join(stale))
        print("up to date")
        return
    for name, data in files.items():
        (args.out / name).write_bytes(data)


if __name__ == "__main__":
    main()
