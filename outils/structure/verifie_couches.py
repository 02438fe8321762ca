#!/usr/bin/env python3
"""Checks that no #include of the sources runs against the layer order.

Reads the layers (couches.txt) and the allowed exceptions
(couches_exceptions.txt) at the top of the tree; walks every .h and .cpp of
the layers' folders; prints each include of a header of a higher layer that
no exception covers, and each exception that covers nothing. Exit code 1 when
it printed anything, 0 otherwise.

    verifie_couches.py RACINE
"""
import fnmatch
import os
import re
import sys

INCLUSION = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)


def lis_lignes(chemin):
    with open(chemin, encoding="utf-8") as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.split("#", 1)[0].strip()
            if ligne:
                yield n, ligne


def lis_couches(racine):
    """[(name, [entries])], bottom first. An entry is a folder (its files, at
    any depth) or a file name without extension (its .h and .cpp)."""
    couches = []
    for _, ligne in lis_lignes(os.path.join(racine, "couches.txt")):
        nom, *entrees = ligne.split()
        couches.append((nom, entrees))
    return couches


def lis_exceptions(racine):
    """[(line, source pattern, header pattern, reason)]."""
    exceptions = []
    chemin = os.path.join(racine, "couches_exceptions.txt")
    with open(chemin, encoding="utf-8") as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.strip()
            if not ligne or ligne.startswith("#"):
                continue
            regle, _, raison = ligne.partition("#")
            morceaux = regle.split()
            if len(morceaux) != 3 or morceaux[1] != "->" or not raison.strip():
                sys.exit(f"couches_exceptions.txt:{n}: attendu « SOURCE -> INCLUS # raison »")
            exceptions.append((n, morceaux[0], morceaux[2], raison.strip()))
    return exceptions


def couche_de(chemin, couches):
    """Rank of the layer that holds `chemin` (relative to the root), by the
    longest matching entry; None outside every layer."""
    meilleur, longueur = None, -1
    sans_extension = os.path.splitext(chemin)[0]
    for rang, (_, entrees) in enumerate(couches):
        for e in entrees:
            if (chemin.startswith(e + "/") or sans_extension == e) and len(e) > longueur:
                meilleur, longueur = rang, len(e)
    return meilleur


def resous(inclus, racine):
    """The tree path of an included header: plateforme/ holds kdt/ and verbule/."""
    for candidat in (inclus, os.path.join("plateforme", inclus)):
        if os.path.isfile(os.path.join(racine, candidat)):
            return candidat
    return None


def main():
    racine = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    couches = lis_couches(racine)
    exceptions = lis_exceptions(racine)
    utilisees = set()
    fautes = []
    dossiers = sorted({e.split("/")[0] for _, entrees in couches for e in entrees})
    for dossier in dossiers:
        for base, _, fichiers in os.walk(os.path.join(racine, dossier)):
            for nom in sorted(fichiers):
                if not nom.endswith((".h", ".cpp")):
                    continue
                source = os.path.relpath(os.path.join(base, nom), racine)
                rang_source = couche_de(source, couches)
                if rang_source is None:
                    continue
                with open(os.path.join(racine, source), encoding="utf-8", errors="replace") as f:
                    texte = f.read()
                for m in INCLUSION.finditer(texte):
                    inclus = resous(m.group(1), racine)
                    if inclus is None:
                        continue
                    rang_inclus = couche_de(inclus, couches)
                    if rang_inclus is None or rang_inclus <= rang_source:
                        continue
                    couverte = [e for e in exceptions
                                if fnmatch.fnmatch(source, e[1]) and fnmatch.fnmatch(inclus, e[2])]
                    if couverte:
                        utilisees.update(e[0] for e in couverte)
                        continue
                    ligne = texte.count("\n", 0, m.start()) + 1
                    fautes.append(f"{source}:{ligne}: couche {couches[rang_source][0]} inclut "
                                  f"{m.group(1)} de la couche {couches[rang_inclus][0]}, plus haute")
    for n, source, inclus, _ in exceptions:
        if n not in utilisees:
            fautes.append(f"couches_exceptions.txt:{n}: « {source} -> {inclus} » ne sert plus : à retirer")
    for f in fautes:
        print(f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
