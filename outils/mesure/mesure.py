#!/usr/bin/env python3
"""Measures the checker on the sentence lists of this folder and on the corpus.

  mesure.py VERBULE OUTDIR            runs the lists, writes OUTDIR, prints the figures
  mesure.py --compare OUTDIR_A OUTDIR_B   prints the figures of both and what changed, line by line

A list X.txt with a file X-attendu.txt beside it holds one error a line (the
wrong word and its correction, separated by a tab); a list whose name holds
"correctes" holds correct sentences; other lists (courtes, corpus slices) are
counted only. Any detection whose name holds "Inconnu", and Ortho_General, are
spelling findings, not counted as false alarms.
"""
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

DOSSIER = os.path.dirname(os.path.abspath(__file__))
TRANCHES = (("corpus-1-100", 1, 100), ("corpus-101-900", 101, 900))


def cherche_corpus():
    if os.environ.get("CORPUS"):
        return os.environ["CORPUS"]
    d = DOSSIER
    while d != os.path.dirname(d):
        c = os.path.join(d, "shared", "corpus", "phrases-fr.txt")
        if os.path.exists(c):
            return c
        d = os.path.dirname(d)
    sys.exit("mesure : corpus introuvable (variable CORPUS)")


def listes():
    noms = sorted(f[:-4] for f in os.listdir(DOSSIER)
                  if f.endswith(".txt") and not f.endswith("-attendu.txt"))
    return [(n, os.path.join(DOSSIER, n + ".txt")) for n in noms]


def lis_lignes(chemin):
    with open(chemin, encoding="utf-8") as f:
        return [l.rstrip("\n") for l in f]


def est_orthographe(nom):
    return "Inconnu" in nom or nom == "Ortho_General"


def lance(verbule, nom, chemin, sortie):
    with open(os.path.join(sortie, nom + ".corrige.jsonl"), "w", encoding="utf-8") as f:
        subprocess.run([verbule, "corrige", "--json", "-f", chemin], stdout=f, stderr=subprocess.DEVNULL)
    with open(os.path.join(sortie, nom + ".analyse.jsonl"), "w", encoding="utf-8") as f:
        subprocess.run([verbule, "analyse", "--json", "--fichier", chemin], stdout=f, stderr=subprocess.DEVNULL)


def secours_par_ligne(lignes, chemin):
    """Per input line, whether one of its segments used the fallback tree.
    The command skips empty lines and writes one object per segment; a new
    line starts where a segment does not lie after the previous one."""
    secours = [False] * len(lignes)
    indices = [i for i, l in enumerate(lignes) if l.strip()]
    # The command writes non-breaking spaces as plain ones.
    lignes = [l.replace("\u00a0", " ").replace("\u202f", " ") for l in lignes]
    k, debut_prec = -1, None
    with open(chemin, encoding="utf-8") as f:
        for texte in f:
            try:
                s = json.loads(texte)
            except ValueError:
                continue
            if k < 0 or debut_prec is None or s["debut"] <= debut_prec:
                k += 1
            # A line without segment: move on to the line that holds this text.
            while k < len(indices) - 1 and s["texte"].strip() and s["texte"].strip() not in lignes[indices[k]]:
                k += 1
            debut_prec = s["debut"]
            if 0 <= k < len(indices) and s.get("secours"):
                secours[indices[k]] = True
    return secours


def mot_dans(mot, texte):
    return re.search(r"(?<![\w'’-])" + re.escape(mot) + r"(?![\w'’-])", texte.replace("’", "'"), re.I) is not None


def etat_ligne(ligne, detections, attendu):
    """found: the wrong word flagged with the expected correction; flagged:
    flagged otherwise; missed."""
    if not attendu:
        return None
    faux, juste = attendu
    signale = False
    for d in detections:
        if not mot_dans(faux, d["texte"]):
            continue
        signale = True
        if any(mot_dans(juste, s) for s in d["suggestions"]):
            return "trouvee"
    return "signalee" if signale else "manquee"


def mesure_liste(sortie, nom, lignes, attendus):
    paragraphes = {}
    chemin = os.path.join(sortie, nom + ".corrige.jsonl")
    if os.path.exists(chemin):
        for texte in open(chemin, encoding="utf-8"):
            try:
                p = json.loads(texte)
            except ValueError:
                continue
            paragraphes[p["paragraphe"] - 1] = p
    secours = secours_par_ligne(lignes, os.path.join(sortie, nom + ".analyse.jsonl"))
    res = []
    for i, ligne in enumerate(lignes):
        p = paragraphes.get(i, {"detections": [], "intervalles_echec": []})
        dets = [{"nom": d["nom"], "texte": d["texte"], "suggestions": d["suggestions"]} for d in p["detections"]]
        attendu = attendus[i] if attendus and i < len(attendus) else None
        res.append({"ligne": ligne, "detections": dets, "intervalles": len(p["intervalles_echec"]),
                    "secours": secours[i], "etat": etat_ligne(ligne, dets, attendu),
                    "attendu": attendu})
    return res


def attendus_de(chemin):
    a = chemin[:-4] + "-attendu.txt"
    if not os.path.exists(a):
        return None
    out = []
    for l in lis_lignes(a):
        champs = l.split("\t")
        out.append((champs[0], champs[1]) if len(champs) >= 2 else None)
    return out


def grammaire(dets, ligne_res):
    """Detections other than spelling ones (for an error line: other than the expected one)."""
    out = [d for d in dets if not est_orthographe(d["nom"])]
    if ligne_res.get("attendu"):
        out = [d for d in out if not mot_dans(ligne_res["attendu"][0], d["texte"])]
    return out


def chiffres(nom, res):
    c = {"lignes": len(res), "secours": sum(r["secours"] for r in res),
         "detections": sum(len(r["detections"]) for r in res),
         "intervalles": sum(r["intervalles"] for r in res),
         "grammaire": sum(len([d for d in r["detections"] if not est_orthographe(d["nom"])]) for r in res)}
    if any(r["etat"] for r in res):
        for e in ("trouvee", "signalee", "manquee"):
            c[e] = sum(r["etat"] == e for r in res)
        c["autres_alertes"] = sum(bool(grammaire(r["detections"], r)) for r in res)
    if "correctes" in nom:
        c["fausses_alertes"] = sum(bool(grammaire(r["detections"], r)) for r in res)
    return c


def imprime_chiffres(nom, c, autre=None):
    def v(cle):
        return str(c[cle]) if autre is None or cle not in autre else "%s → %s" % (autre[cle], c[cle])
    morceaux = []
    if "trouvee" in c:
        morceaux.append("erreurs trouvées %s/%d (signalées autrement %s, manquées %s), phrases avec une autre alerte %s"
                        % (v("trouvee"), c["lignes"], v("signalee"), v("manquee"), v("autres_alertes")))
    if "fausses_alertes" in c:
        morceaux.append("phrases avec fausse alerte %s/%d" % (v("fausses_alertes"), c["lignes"]))
    morceaux.append("secours %s/%d" % (v("secours"), c["lignes"]))
    if nom.startswith("corpus") or nom == "courtes":
        morceaux.append("détections %s (hors orthographe %s), intervalles d'échec %s"
                        % (v("detections"), v("grammaire"), v("intervalles")))
    print("%-22s %s" % (nom, " ; ".join(morceaux)))


def decrit(r):
    dets = ", ".join("%s «%s»%s" % (d["nom"], d["texte"], (" → " + "/".join(d["suggestions"])) if d["suggestions"] else "")
                     for d in r["detections"]) or "aucune détection"
    marques = ["secours"] if r["secours"] else []
    marques += [r["etat"]] if r["etat"] else []
    marques += ["%d intervalle(s)" % r["intervalles"]] if r["intervalles"] else []
    return "".join("[%s] " % m for m in marques) + dets


def mesure(verbule, sortie):
    os.makedirs(sortie, exist_ok=True)
    corpus = lis_lignes(cherche_corpus())
    a_lancer = listes()
    for nom, debut, fin in TRANCHES:
        chemin = os.path.join(sortie, nom + ".txt")
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("\n".join(corpus[debut - 1:fin]) + "\n")
        a_lancer.append((nom, chemin))
    with ThreadPoolExecutor(max_workers=int(os.environ.get("MESURE_FILS", "2"))) as ex:
        list(ex.map(lambda x: lance(verbule, x[0], x[1], sortie), a_lancer))
    resultats = {}
    for nom, chemin in a_lancer:
        res = mesure_liste(sortie, nom, lis_lignes(chemin), attendus_de(chemin))
        resultats[nom] = {"chiffres": chiffres(nom, res), "lignes": res}
    with open(os.path.join(sortie, "mesure.json"), "w", encoding="utf-8") as f:
        json.dump(resultats, f, ensure_ascii=False, indent=1)
    for nom, r in resultats.items():
        imprime_chiffres(nom, r["chiffres"])
    print()
    for nom, r in resultats.items():
        if "trouvee" not in r["chiffres"] and "fausses_alertes" not in r["chiffres"]:
            continue
        for i, l in enumerate(r["lignes"]):
            if l["etat"] in ("signalee", "manquee") or grammaire(l["detections"], l):
                print("%s:%d %s\n    %s" % (nom, i + 1, l["ligne"], decrit(l)))


def compare(a, b):
    ra = json.load(open(os.path.join(a, "mesure.json"), encoding="utf-8"))
    rb = json.load(open(os.path.join(b, "mesure.json"), encoding="utf-8"))
    for nom in rb:
        imprime_chiffres(nom, rb[nom]["chiffres"], ra.get(nom, {}).get("chiffres"))
    for nom in rb:
        if nom not in ra:
            continue
        avant = {l["ligne"]: l for l in ra[nom]["lignes"]}
        for i, l in enumerate(rb[nom]["lignes"]):
            x = avant.get(l["ligne"])
            if x is None:
                print("\n%s:%d (nouvelle ligne) %s\n    %s" % (nom, i + 1, l["ligne"], decrit(l)))
                continue
            cle = lambda r: (sorted(json.dumps(d, sort_keys=True) for d in r["detections"]), r["secours"])
            # Interval counts alone move with the machine's load: they are shown, not compared.
            if cle(x) != cle(l):
                print("\n%s:%d %s\n  A %s\n  B %s" % (nom, i + 1, l["ligne"], decrit(x), decrit(l)))


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--compare":
        compare(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3 and not sys.argv[1].startswith("-"):
        mesure(sys.argv[1], sys.argv[2])
    else:
        sys.exit("usage : mesure.sh VERBULE OUTDIR | mesure.sh --compare OUTDIR_A OUTDIR_B")


if __name__ == "__main__":
    main()
