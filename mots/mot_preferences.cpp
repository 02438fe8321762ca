// Preferences between two readings of one start: distance and correction
// marks, spelling marks against the user's choice, written endings.
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "verbule/recherche_dico.h"

// The first criterion that differs decides: lower DonneAttributOctet, then trait 20 present, trait
// 25 present, trait 42 absent. When all four agree, the answer is the trait 20 both share, so it
// is the same in both directions.
bool Mot::EstPreferableA(const Mot* b) const {
  if (DonneAttributOctet() != b->DonneAttributOctet()) return DonneAttributOctet() < b->DonneAttributOctet();
  if (ATraitLexical20() != b->ATraitLexical20()) return ATraitLexical20();
  if (ATraitLexical25() != b->ATraitLexical25()) return ATraitLexical25();
  if (ATraitLexical42() != b->ATraitLexical42()) return b->ATraitLexical42();
  return ATraitLexical20();
}

// EstDrapeau25 is compared only when the octet is 0.
bool Mot::AMemesTraitsQue(const Mot* b) const {
  return DonneAttributOctet() == b->DonneAttributOctet() && ATraitLexical25() == b->ATraitLexical25() &&
         ATraitLexical20() == b->ATraitLexical20() &&
         (DonneAttributOctet() != 0 || EstDrapeau25() == b->EstDrapeau25());
}

bool Mot::ConvientMieuxAuxRectifications(const Mot* b, bool rectifiee) const {
  if (EstGraphieRectifieeSeulement()) return !b->EstGraphieRectifieeSeulement() && rectifiee;
  return b->EstGraphieRectifieeSeulement() && !rectifiee;
}

// Longer endings come first because the first one found in DonneTexte settles the answer: aimées
// must be matched with ées, not with its last s.
bool Mot::GardeTerminaisonEcrite() const {
  static const char* const kFins[] = {"ées", "ée", "és", "é", "x", "s"};
  for (const char* f : kFins) {
    const kdt::ChaineN fin(f);
    if (rdico::ChaineTerminePar(DonneTexte(), fin, 4)) return rdico::ChaineTerminePar(DonneChaine(), fin, 4);
  }
  return false;
}

double Mot::CalculeScoreModeleDeLangue(const kdt::ChaineN& texte) const {
  RelaisAnalex* a = DonneAnalex();
  if (!a) return 0;
  return a->CalculeScoreContexte(DonneDebut(), DonneFin(), texte.EstVide() ? DonneChaine() : texte);
}
