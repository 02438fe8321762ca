// The hyphens of a number written in words: every join of a number (links
// 16, 166, 202 between numeral words) is checked against the spelling the
// user chose, traditional (hyphens below one hundred only) or rectified
// (hyphens everywhere). The first word of a number is never checked.
#include "verifications/traits_union_nombre.h"

#include "analyse/coordonnant.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/graphies_flexion.h"
#include "mots/mot.h"
#include "mots/predicats_verbes_pronoms_relations.h"

bool EstCategorieNumeraleSimple(std::uint16_t c) { return c == 71 || c == 75 || c == 76; }

namespace {

bool EstLienNumeral(const LienArbre& l) { return EstArg0Egal166OuArg0Egal202OuArg0Egal16(l.relation); }

// A numeral dependant lies on the left when its word starts before the end
// of the head's word.
bool EstAGaucheDe(const LienArbre& l, const SArbre* n) {
  return l.dependant->mot && n->mot && l.dependant->mot->DonneDebut() < n->mot->DonneFin();
}

// The leftmost word of the number (the one that keeps `premier`) gets its
// four spelling bits; the others would get the numeral trait mask, which no
// reader of this system uses.
void MarqueMotsNombre(SArbre* n, bool premier) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!EstLienNumeral(l)) continue;
    const bool celuiCi = premier && EstAGaucheDe(l, n);
    if (celuiCi) premier = false;
    MarqueMotsNombre(l.dependant, celuiCi);
  }
  if (premier && n->mot) {
    n->mot->MetsDrapeauMorpho28(true);
    n->mot->MetsDrapeauMorpho29(true);
    n->mot->MetsDrapeauAccord28(true);
    n->mot->MetsDrapeauAccord29(true);
  }
}

// The spelling marks of the words after the first: the first mark (second
// flag word, bit 29 alone) sets `marque1`, else the second (bit 28 alone)
// sets `marque2`.
void RelevesMarquesNombre(SArbre* n, bool* marque1, bool* marque2, bool premier) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!EstLienNumeral(l)) continue;
    const bool celuiCi = premier && EstAGaucheDe(l, n);
    if (celuiCi) premier = false;
    RelevesMarquesNombre(l.dependant, marque1, marque2, celuiCi);
  }
  if (premier || !n->mot) return;
  if (n->mot->EstDrapeauAccord29Seul())
    *marque1 = true;
  else if (n->mot->EstDrapeauAccord28Seul())
    *marque2 = true;
}

struct VerificationNombre {
  ContexteAnalyse* contexte;
  bool rectifiee;
  int choix;  // reglages.rectification.choixRectificationOrthographe
};

void VerifieTraitDUnionMot(const VerificationNombre& v, SArbre* n, bool* premierEstUn, bool premier) {
  SArbre* dernierAGauche = nullptr;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!(l.indicateurs & kLienAGauche) || (l.indicateurs & (kLienInterne | kLienIncident)) || !EstLienNumeral(l))
      continue;
    VerifieTraitDUnionMot(v, l.dependant, premierEstUn, premier);
    premier = false;
    dernierAGauche = l.dependant;
  }
  Mot* w = n->mot;
  bool categorie76 = w && w->DonneCategorie() == 76;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!(l.indicateurs & kLienADroite) || (l.indicateurs & kLienInterne) || !EstLienNumeral(l)) continue;
    VerifieTraitDUnionMot(v, l.dependant, premierEstUn, false);
    categorie76 = false;
  }
  if (premier) {
    *premierEstUn = DonneValeurNumerale(n) == 1;
    return;
  }
  if (!w) return;
  const char* type = nullptr;
  if (v.rectifiee) {
    bool voulu = true;
    if (*premierEstUn && categorie76 && dernierAGauche && dernierAGauche->mot &&
        dernierAGauche->mot->EstMotFixe(MotFixeUnNumCard))
      voulu = w->EstDrapeauAccord4();
    else if (n->DonneCategorie() == 69 || (dernierAGauche && dernierAGauche->DonneCategorie() == 69))
      voulu = w->EstDrapeauAccord4();
    bool signale = v.choix == 1;
    if (voulu && !n->MotADrapeauMorpho4(false)) {
      // The hyphenated form, marked as changed.
      w->MetsDrapeauMorpho4(true);
      w->ChoisitGraphieRectifiee();
      signale = true;
    }
    if (w->EstDrapeauAccord4() == n->MotADrapeauMorpho4(false) || !signale) return;
    type = "TDURequis_DansNombre_Reforme";
  } else {
    if (n->MotADrapeauMorpho4(false) || !w->EstDrapeauAccord4()) return;
    type = "TDUDeTrop_DansNombreTrad";
  }
  n->SignaleDetectionEntre(w->DonneNoeudPrecedent(), TypeDetectionArbre(type), nullptr, 0, nullptr, nullptr);
}

void VerifieNombre(const VerificationNombre& base, SArbre* n) {
  VerificationNombre v = base;
  MarqueMotsNombre(n, true);
  bool premierEstUn = true;
  if (v.choix == 1) {
    v.rectifiee = true;
    VerifieTraitDUnionMot(v, n, &premierEstUn, true);
    return;
  }
  if (v.choix != 2) return;
  bool marque1 = false;
  bool marque2 = false;
  bool premier = true;
  bool gaucheLu = false;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!EstLienNumeral(l)) continue;
    const bool aGauche = EstAGaucheDe(l, n);
    RelevesMarquesNombre(l.dependant, &marque1, &marque2, premier && aGauche);
    if (aGauche) {
      premier = false;
      gaucheLu = true;
    }
  }
  if (gaucheLu) {
    if (n->mot->EstDrapeauAccord29Seul())
      marque1 = true;
    else if (n->mot->EstDrapeauAccord28Seul())
      marque2 = true;
  }
  if (!marque1) return;
  v.rectifiee = rdico::DonneChoixAmbiguiteRectification(v.contexte->contextePerso) == 1 || !marque2;
  VerifieTraitDUnionMot(v, n, &premierEstUn, true);
}

void VerifieTraitsDUnionNoeud(const VerificationNombre& v, SArbre* n) {
  if (!n->EstCoordination() && n->mot && EstCategorieNumeraleSimple(n->mot->DonneCategorie())) VerifieNombre(v, n);
  // Numbers inside a number are not checked twice.
  for (int i = 0; i < n->nbLiens; ++i)
    if (!EstLienNumeral(n->liens[i])) VerifieTraitsDUnionNoeud(v, n->liens[i].dependant);
}

}  // namespace

void VerifieTraitsDUnionNombre(SArbre* arbre, ContexteAnalyse* contexte) {
  if (!arbre || !contexte) return;
  const VerificationNombre v{contexte, false, rdico::DonneChoixRectification(contexte->contextePerso)};
  VerifieTraitsDUnionNoeud(v, arbre);
}
