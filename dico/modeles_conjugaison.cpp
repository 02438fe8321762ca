/*
 * Takes the ending guesser's first reading as an infinitive and a model number, with a fallback
 * when there is none.
 */
#include "dico/modeles_conjugaison.h"

#include "mots/devine_verbe.h"

int TrouveInfinitifEtModele(const kdt::ChaineN& forme, kdt::ChaineN& infinitif, bool repli, bool restreint) {
  infinitif = kdt::ChaineN(u"");
  FlexionDevinee flexion;
  std::int32_t nb = 0;
  if (TrouveInfinitifPremierGroupe(forme, std::span(&flexion, 1), nb, true, restreint)) {
    infinitif = DonneInfinitif(forme, flexion);
    return DonneNoModelePourCode(flexion.modele);
  }
  if (!repli) return kAucunModeleConjugaison;
  // An empty form keeps an empty infinitive, not a bare "er".
  if (!forme.EstVide()) infinitif = forme + kdt::ChaineN(u"er");
  return kModeleConjugaisonAimer;
}
