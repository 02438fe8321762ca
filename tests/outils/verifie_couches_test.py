#!/usr/bin/env python3
"""The layering check on small trees: an include against the order, one an
exception covers, an exception that covers nothing."""
import os
import subprocess
import sys
import tempfile
import unittest

VERIFIEUR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "outils", "structure",
                         "verifie_couches.py")


def arbre(dossier, fichiers):
    for chemin, texte in fichiers.items():
        complet = os.path.join(dossier, chemin)
        os.makedirs(os.path.dirname(complet), exist_ok=True)
        with open(complet, "w", encoding="utf-8") as f:
            f.write(texte)


def verifie(fichiers):
    with tempfile.TemporaryDirectory() as d:
        arbre(d, fichiers)
        r = subprocess.run([sys.executable, VERIFIEUR, d], capture_output=True, text=True)
        return r.returncode, r.stdout


BASE = {
    "couches.txt": "# bottom first\nkdt plateforme/kdt\nbas bas\nhaut haut bas/special\n",
    "plateforme/kdt/k.h": "#pragma once\n",
    "bas/b.h": '#include "kdt/k.h"\n',
    "bas/special.h": "#pragma once\n",
    "haut/h.cpp": '#include "bas/b.h"\n#include "kdt/k.h"\n#include <vector>\n',
}


class VerifieCouches(unittest.TestCase):
    def test_ordre_respecte(self):
        self.assertEqual(verifie({**BASE, "couches_exceptions.txt": ""}), (0, ""))

    def test_inclusion_vers_le_haut(self):
        code, sortie = verifie({**BASE, "couches_exceptions.txt": "", "bas/c.cpp": '\n#include "haut/h.h"\n',
                                "haut/h.h": "", "bas/d.cpp": '#include "bas/special.h"\n'})
        self.assertEqual(code, 1)
        lignes = sortie.splitlines()
        # bas/special.h belongs to haut (its longest entry), so bas/d.cpp runs up too.
        self.assertEqual(len(lignes), 2, sortie)
        self.assertTrue(lignes[0].startswith("bas/c.cpp:2: couche bas inclut haut/h.h de la couche haut"), sortie)
        self.assertTrue(lignes[1].startswith("bas/d.cpp:1:"), sortie)

    def test_exceptions(self):
        fichiers = {**BASE, "bas/c.cpp": '#include "haut/h.h"\n', "haut/h.h": ""}
        couverte = "bas/*.cpp -> haut/h.h  # to mend\n"
        self.assertEqual(verifie({**fichiers, "couches_exceptions.txt": couverte}), (0, ""))
        code, sortie = verifie({**BASE, "couches_exceptions.txt": couverte})
        self.assertEqual(code, 1)
        self.assertIn("couches_exceptions.txt:1:", sortie)
        self.assertIn("ne sert plus", sortie)
        code, sortie = verifie({**fichiers, "couches_exceptions.txt": "bas/c.cpp -> haut/h.h\n"})
        self.assertNotEqual(code, 0)  # an exception needs its reason


if __name__ == "__main__":
    unittest.main()
