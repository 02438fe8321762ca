#!/usr/bin/python3
"""Writes the anonymiser's lists of first names, surnames and street names,
drawn from the French lexicon of python3-grammalecte, as a C++ source.

ecrit_listes_noms.py SORTIE.cpp [LEXIQUE_JSON]

First names are the lexicon's entries tagged :M1 (with their gender :m, :f
or :e), surnames those tagged :M2. Each list takes its entries evenly spread
over the sorted candidates that fit its form (one capitalised word of
letters, its length, its initial, the accents it should hold), so the
output depends on the lexicon only. Street names are surnames of the
lexicon not used as surnames here, saints' names made of masculine first
names, the lexicon's places named after a saint whose name is a first name, and
first name and surname pairs.
Reads the package only through its public objects.
"""
import sys
import unicodedata

VOYELLES = set("AEIOUYHÉÈÊÎÔÂ")


def voyelle(mot):
    return mot[0] in VOYELLES


def forme_simple(mot):
    return mot.isalpha() and mot[0].isupper() and mot[1:].islower() and all(
        ord(c) < 0x250 for c in mot)


def accentue(mot):
    return any(c in "éèçêëïîôâàù" for c in mot[1:])


def reparti(candidats, n, pris):
    """n entries spread over the candidates, none already taken."""
    libres = [c for c in candidats if c not in pris]
    if len(libres) < n:
        raise SystemExit("ecrit_listes_noms: %d candidats pour %d entrées" % (len(libres), n))
    choisis = [libres[(i * len(libres)) // n] for i in range(n)]
    pris.update(choisis)
    return choisis


def liste(candidats, quotas, pris):
    """quotas: (predicate, count) pairs, taken in turn; what a predicate
    cannot give is asked of the last one."""
    r = []
    manque = 0
    for k, (predicat, n) in enumerate(quotas):
        libres = sorted(c for c in candidats if predicat(c) and c not in pris)
        if k + 1 < len(quotas):
            manque += max(0, n - len(libres))
            n = min(n, len(libres))
        else:
            n += manque
        r += reparti(libres, n, pris)
    return r


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write("usage: ecrit_listes_noms.py SORTIE.cpp [LEXIQUE_JSON]\n")
        return 2
    try:
        from grammalecte.graphspell.ibdawg import IBDAWG
    except ImportError as e:
        sys.stderr.write("ecrit_listes_noms: python3-grammalecte manque (%s)\n" % e)
        return 1
    import json
    source = "fr-allvars.json"
    if len(sys.argv) == 3:
        with open(sys.argv[2], encoding="utf-8") as f:
            source = json.load(f)
    prenoms = {"m": set(), "f": set(), "e": set()}
    noms = set()
    lieux_saints = set()
    for forme, lemme, etiquettes in IBDAWG(source).select():
        forme = unicodedata.normalize("NFC", forme)
        if forme != lemme:
            continue
        if ":MP" in etiquettes and forme.startswith(("Saint-", "Sainte-")) and forme_simple(forme.split("-", 1)[1]):
            lieux_saints.add(forme)
        if not forme_simple(forme):
            continue
        if ":M1" in etiquettes:
            for g in "mfe":
                if ":" + g in etiquettes:
                    prenoms[g].add(forme)
        elif ":M2" in etiquettes:
            noms.add(forme)
    # A name of several genders is epicene only.
    for g in "mf":
        prenoms[g] -= prenoms["e"]
    prenoms["m"], prenoms["f"] = prenoms["m"] - prenoms["f"], prenoms["f"] - prenoms["m"]
    pris = set()

    def longueur(a, b):
        return lambda m: a <= len(m) <= b

    def et(*ps):
        return lambda m: all(p(m) for p in ps)

    cons = lambda m: not voyelle(m)
    initiale = lambda lettres: (lambda m: m[0] in lettres)
    sans_accent = lambda m: not accentue(m)
    listes = {}
    f, m, e = prenoms["f"], prenoms["m"], prenoms["e"]
    listes["kPrenomsFemininsConsonne"] = liste(f, [(et(cons, longueur(5, 9), accentue), 6),
                                                   (et(cons, longueur(5, 9), sans_accent), 14)], pris)
    listes["kPrenomsFemininsVoyelle"] = liste(f, [(et(initiale("É"), longueur(4, 10)), 1),
                                                  (et(initiale("Y"), longueur(4, 10)), 1),
                                                  (et(initiale("H"), longueur(4, 10)), 2),
                                                  (et(initiale("AEIO"), longueur(4, 10)), 16)], pris)
    listes["kPrenomsMasculinsConsonne"] = liste(m, [(et(cons, longueur(4, 9), accentue), 3),
                                                    (et(cons, longueur(4, 9), sans_accent), 17)], pris)
    listes["kPrenomsMasculinsVoyelle"] = liste(m, [(et(initiale("É"), longueur(4, 9)), 3),
                                                   (et(initiale("Y"), longueur(4, 9)), 1),
                                                   (et(initiale("H"), longueur(4, 9)), 2),
                                                   (et(initiale("AEIO"), longueur(4, 9)), 14)], pris)
    listes["kPrenomsEpicenesConsonne"] = liste(e, [(et(cons, longueur(3, 7), sans_accent), 8)], pris)
    listes["kPrenomsEpicenesVoyelle"] = liste(e, [(et(initiale("Y"), longueur(4, 7)), 1),
                                                  (et(initiale("O"), longueur(4, 7)), 1),
                                                  (et(initiale("A"), longueur(4, 7)), 4)], pris)
    noms -= pris
    nv = liste(noms, [(et(initiale("O"), longueur(5, 8)), 2), (et(initiale("Y"), longueur(5, 8)), 1),
                      (et(initiale("H"), longueur(5, 8)), 4), (et(initiale("A"), longueur(5, 8)), 7)], pris)
    nc = liste(noms, [(et(cons, longueur(3, 8), accentue), 5), (et(cons, longueur(3, 7), sans_accent), 23),
                      (et(cons, longueur(8, 8), sans_accent), 11)], pris)
    listes["kNomsFamilleVoyelle"] = nv
    # The eleventh surname of the consonant list is the first of the vowel list.
    listes["kNomsFamilleConsonne"] = nc[:10] + [nv[0]] + nc[10:]
    # The saints of the lexicon's place names whose name is a first name.
    tous_prenoms = m | f | e
    saints = reparti(sorted(x for x in lieux_saints if x.startswith("Saint-") and x[6:] in tous_prenoms
                            and len(x) <= 15), 5, pris)
    sainte = reparti(sorted(x for x in lieux_saints if x.startswith("Sainte-") and len(x) <= 15), 1, pris)
    paires = list(zip(reparti(sorted(p for p in m if cons(p) and len(p) <= 6), 2, pris),
                      reparti(sorted(n for n in noms if cons(n) and len(n) <= 7), 2, pris)))
    listes["kNomsRueConsonne"] = (reparti(sorted(n for n in noms if cons(n) and 5 <= len(n) <= 15), 8, pris) +
                                  saints + sainte +
                                  [a + "-" + b for a, b in paires])
    rue_v = liste(noms, [(et(initiale("U"), longueur(4, 12)), 1), (et(initiale("I"), longueur(4, 12)), 1),
                         (et(initiale("E"), longueur(4, 12)), 1), (et(initiale("É"), longueur(4, 12)), 3),
                         (et(initiale("A"), longueur(4, 12)), 5)], pris)
    paires_v = list(zip(reparti(sorted(p for p in m if voyelle(p) and len(p) <= 7), 3, pris),
                        reparti(sorted(n for n in noms if len(n) <= 8), 3, pris)))
    listes["kNomsRueVoyelle"] = rue_v + [a + "-" + b for a, b in paires_v]
    with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as sortie:
        sortie.write("// Generated by outils/lexique/ecrit_listes_noms.py from the French lexicon; do not edit.\n")
        sortie.write('#include "anonymiseur/listes_substituts.h"\n\n')
        for nom, mots in listes.items():
            sortie.write("const std::vector<kdt::ChaineN> %s = {%s};\n" % (
                nom, ", ".join('u"%s"' % mot for mot in mots)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
