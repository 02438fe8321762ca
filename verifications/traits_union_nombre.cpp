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

}  // namespace

// The leftmost word of the number (the one that keeps `premier`) gets its
// four spelling bits; the others would get the numeral trait mask, which no
// reader of this system uses.
void SArbre::MarqueMotsNombre(bool premier) {
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (!EstLienNumeral(l)) continue;
    const bool celuiCi = premier && EstAGaucheDe(l, this);
    if (celuiCi) premier = false;
    l.dependant->MarqueMotsNombre(celuiCi);
  }
  if (premier && mot) {
    mot->MetsDrapeauMorpho28(true);
    mot->MetsDrapeauMorpho29(true);
    mot->MetsDrapeauAccord28(true);
    mot->MetsDrapeauAccord29(true);
  }
}

// The spelling marks of the words after the first: the first mark (second
// flag word, bit 29 alone) sets `marque1`, else the second (bit 28 alone)
// sets `marque2`.
void SArbre::RelevesMarquesNombre(bool* marque1, bool* marque2, bool premier) {
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (!EstLienNumeral(l)) continue;
    const bool celuiCi = premier && EstAGaucheDe(l, this);
    if (celuiCi) premier = false;
    l.dependant->RelevesMarquesNombre(marque1, marque2, celuiCi);
  }
  if (premier || !mot) return;
  if (mot->EstDrapeauAccord29Seul())
    *marque1 = true;
  else if (mot->EstDrapeauAccord28Seul())
    *marque2 = true;
}

void SArbre::VerifieTraitDUnionMot(bool rectifiee, bool* premierEstUn, bool premier) {
  SArbre* dernierAGauche = nullptr;
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (!(l.indicateurs & kLienAGauche) || (l.indicateurs & (kLienInterne | kLienIncident)) || !EstLienNumeral(l))
      continue;
    l.dependant->VerifieTraitDUnionMot(rectifiee, premierEstUn, premier);
    premier = false;
    dernierAGauche = l.dependant;
  }
  Mot* w = mot;
  bool categorie76 = w && w->DonneCategorie() == 76;
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (!(l.indicateurs & kLienADroite) || (l.indicateurs & kLienInterne) || !EstLienNumeral(l)) continue;
    l.dependant->VerifieTraitDUnionMot(rectifiee, premierEstUn, false);
    categorie76 = false;
  }
  if (premier) {
    *premierEstUn = DonneValeurNumerale(this) == 1;
    return;
  }
  if (!w) return;
  const char* type = nullptr;
  if (rectifiee) {
    bool voulu = true;
    if (*premierEstUn && categorie76 && dernierAGauche && dernierAGauche->mot &&
        dernierAGauche->mot->EstMotFixe(MotFixeUnNumCard))
      voulu = w->EstDrapeauAccord4();
    else if (DonneCategorie() == 69 || (dernierAGauche && dernierAGauche->DonneCategorie() == 69))
      voulu = w->EstDrapeauAccord4();
    bool signale = rdico::DonneChoixRectification(DonneContextePerso()) == 1;
    if (voulu && !MotADrapeauMorpho4(false)) {
      // The hyphenated form, marked as changed.
      w->MetsDrapeauMorpho4(true);
      w->ChoisitGraphieRectifiee();
      signale = true;
    }
    if (w->EstDrapeauAccord4() == MotADrapeauMorpho4(false) || !signale) return;
    type = "TDURequis_DansNombre_Reforme";
  } else {
    if (MotADrapeauMorpho4(false) || !w->EstDrapeauAccord4()) return;
    type = "TDUDeTrop_DansNombreTrad";
  }
  SignaleDetectionEntre(w->DonneNoeudPrecedent(), TypeDetectionArbre(type), nullptr, 0, nullptr, nullptr);
}

void SArbre::VerifieTraitsDUnionNombre() {
  if (!EstCoordination() && mot && EstCategorieNumeraleSimple(mot->DonneCategorie())) {
    const ContextePerso* perso = DonneContextePerso();
    const int choix = rdico::DonneChoixRectification(perso);
    MarqueMotsNombre(true);
    bool premierEstUn = true;
    if (choix == 1) {
      VerifieTraitDUnionMot(true, &premierEstUn, true);
    } else if (choix == 2) {
      bool marque1 = false;
      bool marque2 = false;
      bool premier = true;
      bool gaucheLu = false;
      for (int i = 0; i < nbLiens; ++i) {
        const LienArbre& l = liens[i];
        if (!EstLienNumeral(l)) continue;
        const bool aGauche = EstAGaucheDe(l, this);
        l.dependant->RelevesMarquesNombre(&marque1, &marque2, premier && aGauche);
        if (aGauche) {
          premier = false;
          gaucheLu = true;
        }
      }
      if (gaucheLu) {
        if (mot->EstDrapeauAccord29Seul())
          marque1 = true;
        else if (mot->EstDrapeauAccord28Seul())
          marque2 = true;
      }
      if (marque1)
        VerifieTraitDUnionMot(rdico::DonneChoixAmbiguiteRectification(perso) == 1 || !marque2, &premierEstUn, true);
    }
  }
  // Numbers inside a number are not checked twice.
  for (int i = 0; i < nbLiens; ++i)
    if (!EstLienNumeral(liens[i])) liens[i].dependant->VerifieTraitsDUnionNombre();
}
