#!/usr/bin/python3
"""Ties between complete trees: the segments whose two or more complete trees
share the top weight, and what their words differ by.

egalites.py VERBULE FICHIER...

Runs `VERBULE analyse --json --candidats -f FICHIER` on each list and prints,
per list, the segments, those with a tie at the top weight and those of them
whose tied trees hold the same words (they differ by their links only); then
every difference of words («form»/lemma/category of the retained tree and of a
tied one, the readings that only one of them holds) with its count and a
sentence that shows it, most frequent first.
"""
import collections
import json
import subprocess
import sys


def segments(verbule, chemin):
    sortie = subprocess.run([verbule, "analyse", "--json", "--candidats", "-f", chemin], capture_output=True,
                            text=True, check=False).stdout
    for ligne in sortie.splitlines():
        try:
            yield json.loads(ligne)
        except ValueError:
            continue


def main():
    if len(sys.argv) < 3:
        sys.stderr.write("usage: egalites.py VERBULE FICHIER...\n")
        return 2
    for chemin in sys.argv[2:]:
        nombre = egalites = memesMots = 0
        ecarts = collections.defaultdict(list)
        for s in segments(sys.argv[1], chemin):
            nombre += 1
            complets = s.get("complets", [])
            if not complets:
                continue
            haut = max(c["poids"] for c in complets)
            tete = [c for c in complets if c["poids"] == haut]
            if len(tete) < 2:
                continue
            egalites += 1
            retenu = next((c for c in tete if c["garde"] == 2), tete[0])
            vus = set()
            for c in tete:
                if c is retenu:
                    continue
                ecart = tuple(sorted(set(retenu["mots"]) ^ set(c["mots"])))
                if ecart and ecart not in vus:
                    vus.add(ecart)
                    ecarts[ecart].append(s["texte"])
            if not vus:
                memesMots += 1
        print("%s : %d segments, %d à égalité au sommet (dont %d aux mêmes mots)" %
              (chemin, nombre, egalites, memesMots))
        for ecart, textes in sorted(ecarts.items(), key=lambda e: (-len(e[1]), e[0])):
            print("  %d  %s  ::  %s" % (len(textes), " | ".join(ecart), textes[0]))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:
        sys.exit(0)
