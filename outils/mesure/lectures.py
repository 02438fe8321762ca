#!/usr/bin/env python3
"""Keeps and compares the lexical readings of every corpus sentence.

  lectures.py VERBULE FICHIER             writes `VERBULE analex --json -f CORPUS` to FICHIER
  lectures.py --compare FICHIER_A FICHIER_B   prints every line whose readings differ; status 1 if any

The corpus is the shared one (or the file named by the variable CORPUS); a
line of the output is the readings of the corpus line of that number.
"""
import os
import subprocess
import sys

from mesure import cherche_corpus


def ecris(verbule, sortie):
    corpus = cherche_corpus()
    with open(sortie, "w", encoding="utf-8") as f:
        r = subprocess.run([verbule, "analex", "--json", "-f", corpus], stdout=f)
    if r.returncode != 0:
        sys.exit(f"lectures : {verbule} a échoué (code {r.returncode})")
    with open(corpus, encoding="utf-8") as c, open(sortie, encoding="utf-8") as s:
        n, m = sum(1 for _ in c), sum(1 for _ in s)
    print(f"{sortie} : {m} lignes pour {n} lignes du corpus")


def compare(a, b):
    with open(a, encoding="utf-8") as fa, open(b, encoding="utf-8") as fb:
        la, lb = fa.read().splitlines(), fb.read().splitlines()
    differentes = [i + 1 for i in range(max(len(la), len(lb)))
                   if (la[i] if i < len(la) else None) != (lb[i] if i < len(lb) else None)]
    for no in differentes[:20]:
        print(f"ligne {no} :")
        print("  A", la[no - 1][:300] if no <= len(la) else "(absente)")
        print("  B", lb[no - 1][:300] if no <= len(lb) else "(absente)")
    print(f"{len(differentes)} lignes différentes sur {max(len(la), len(lb))}")
    return 1 if differentes else 0


def main(args):
    if len(args) == 3 and args[0] == "--compare":
        return compare(args[1], args[2])
    if len(args) == 2 and not args[0].startswith("-"):
        ecris(args[0], args[1])
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.exit(main(sys.argv[1:]))
