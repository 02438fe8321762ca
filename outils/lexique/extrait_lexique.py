#!/usr/bin/python3
"""Dumps the French lexicon of python3-grammalecte for the lexicon compiler.

extrait_lexique.py SORTIE_LEXIQUE SORTIE_HOMOPHONES [LEXIQUE_JSON]

SORTIE_LEXIQUE: one entry a line, "form<TAB>lemma<TAB>tags", sorted, after
'#' header lines naming the source and its entry count.
SORTIE_HOMOPHONES: "group<TAB>form", one form a line.
LEXIQUE_JSON: the package's lexicon file (by default, the one it names
fr-allvars.json).
Reads the package only through its public objects.
"""
import json
import sys


def main():
    if len(sys.argv) not in (3, 4):
        sys.stderr.write("usage: extrait_lexique.py SORTIE_LEXIQUE SORTIE_HOMOPHONES [LEXIQUE_JSON]\n")
        return 2
    try:
        from grammalecte.graphspell.ibdawg import IBDAWG
        import grammalecte.fr.phonet_data as phonetique
    except ImportError as e:
        sys.stderr.write("extrait_lexique: python3-grammalecte manque (%s)\n" % e)
        return 1
    source = "fr-allvars.json"
    if len(sys.argv) == 4:
        try:
            with open(sys.argv[3], encoding="utf-8") as f:
                source = json.load(f)
        except (OSError, ValueError) as e:
            sys.stderr.write("extrait_lexique: lexique illisible %s (%s)\n" % (sys.argv[3], e))
            return 1
    dico = IBDAWG(source)
    entrees = sorted(set("\t".join(e) for e in dico.select()))
    if len(entrees) < 100000:
        sys.stderr.write("extrait_lexique: lexique trop petit (%d entrées)\n" % len(entrees))
        return 1
    with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as f:
        f.write("# source\t%s\t%s\n" % (dico.sDescription, dico.sDate))
        f.write("# entrees\t%d\n" % len(entrees))
        for e in entrees:
            f.write(e + "\n")
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
        for i, groupe in enumerate(phonetique.lSet):
            for forme in sorted(groupe):
                f.write("%d\t%s\n" % (i, forme))
    return 0


if __name__ == "__main__":
    sys.exit(main())
