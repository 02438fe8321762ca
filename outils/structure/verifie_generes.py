#!/usr/bin/env python3
"""Checks that the generated files and .gitattributes agree.

A source (.h, .inc, .cpp) whose first line starts with "// Generated" or
"// Extracted once" must be marked linguist-generated in .gitattributes, and
every file marked there must exist and keep the formatter off
("// clang-format off" after its banner), so that a formatting pass leaves its
rows as they were extracted. Prints each mismatch; exit code 1 when it
printed anything, 0 otherwise.

    verifie_generes.py RACINE
"""
import os
import sys

BANNIERES = ("// Generated", "// Extracted once")
EXCLUS = {"tests", "bench", "fuzz"}


def marques(racine):
    vus = set()
    with open(os.path.join(racine, ".gitattributes"), encoding="utf-8") as f:
        for ligne in f:
            morceaux = ligne.split("#", 1)[0].split()
            if len(morceaux) >= 2 and "linguist-generated" in morceaux[1:]:
                vus.add(morceaux[0])
    return vus


def generes(racine):
    trouves = set()
    for base, dossiers, fichiers in os.walk(racine):
        if base == racine:
            dossiers[:] = [d for d in dossiers if d not in EXCLUS and not d.startswith(("build", "."))]
        for nom in fichiers:
            if nom.endswith((".h", ".inc", ".cpp")):
                chemin = os.path.join(base, nom)
                with open(chemin, encoding="utf-8", errors="replace") as f:
                    if f.readline().startswith(BANNIERES):
                        trouves.add(os.path.relpath(chemin, racine))
    return trouves


def main():
    racine = sys.argv[1]
    m, g = marques(racine), generes(racine)
    erreurs = [f"{f}: generated banner, not marked linguist-generated in .gitattributes" for f in sorted(g - m)]
    erreurs += [f".gitattributes: {f} does not exist" for f in sorted(m)
                if not os.path.exists(os.path.join(racine, f))]
    for f in sorted(m):
        chemin = os.path.join(racine, f)
        if os.path.exists(chemin):
            with open(chemin, encoding="utf-8", errors="replace") as fl:
                if "// clang-format off" not in fl.read(4096):
                    erreurs.append(f"{f}: generated file without // clang-format off after its banner")
    for e in erreurs:
        print(e)
    return 1 if erreurs else 0


if __name__ == "__main__":
    sys.exit(main())
