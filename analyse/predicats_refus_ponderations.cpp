// Context checks that refuse an attachment or scale its weight: a clause
// opened by its complement of syntactic trait 13, a node at the sentence end.
#include "analyse/predicats_refus_ponderations.h"
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"

namespace {
bool ATraitSyntaxique13(SArbre* n) { return n->ATraitSyntaxique(13); }
bool UneAutreLecture(Mot*, void*) { return true; }
}  // namespace

bool EstOption2OuPasFinDePhrase(ContexteAnalyse* c, SArbre* n, bool option) {
  if (!n->TermineLaPhrase(c)) return true;
  if (!option) return false;
  c->MultipliePoids(44);
  return true;
}

bool ContexteAnalyse::EvalueComplementTrait13(SArbre* n) {
  if (!EstModeVerbalPersonnel(n) || !n->ACoocDrapeau(1) || !n->ATraitSyntaxique(16) || n->ATraitSyntaxique(14) ||
      n->ATraitSyntaxique(11) || n->ATraitSyntaxique(12))
    return false;
  SArbre* d = n->TrouveDependantSelon(ATraitSyntaxique13, true);
  if (!d || EstMotDuNoeud(d, 264) || d->DonneDebut() != n->DonneDebut()) return false;
  if (!d->ATrait(1232) && !ACategorieDeMot(d, 19)) {
    SArbre* determinant = d->DonneDependantGauche(122);
    if (determinant && determinant->ATrait(1232)) MultipliePoids(102);
    return true;
  }
  if (d->AAutreLectureMemeEtendue(UneAutreLecture, nullptr))
    MultipliePoids(102);
  else if (EstMotDuNoeud(d, 263))
    MultipliePoids(51);
  return true;
}

bool ContexteAnalyse::EvalueSansChangerPoids(SArbre* n, bool option) {
  const std::uint8_t avant = poids;
  const bool accepte = EvalueComplementTrait13(n);
  if (!option) poids = avant;
  return accepte;
}
