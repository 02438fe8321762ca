// The expected negation of a verb whose clitic stands before it: without «ne»,
// such a verb is no imperative («t'inquiète pas» aside).
#include <span>

#include "analex/regles_sequences.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"

namespace {

bool EstMotFixe(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

// A clitic that a sequence rule proposed for the pair «ne» + itself, spelled
// as one word («ni» typed for «n'y»): it brings its «ne».
bool PorteNeElide(const SArbre* clitique) {
  if (!clitique || !clitique->mot) return false;
  const std::span<const RegleSequenceMots> regles = ReglesSequencesMots();
  const int r = clitique->mot->DonneRegleSequence();
  if (r < 0 || static_cast<std::size_t>(r) >= regles.size()) return false;
  const RegleSequenceMots& regle = regles[static_cast<std::size_t>(r)];
  return regle.propositions[0][0] == MotFixeNe && regle.propositions[1][0] != 0;
}

}  // namespace

bool SArbre::EstTInquietePas() {
  if (!EstMotFixe(this, static_cast<NoMotFixe>(1702)) || !(DonneTraitsVerbaux() & 8) || !(DonnePersonne() & 2))
    return false;
  static constexpr std::uint16_t kGauche[] = {81, 203};
  SArbre* objet = nullptr;
  if (!DependantsGaucheTousParmi(false, &objet, nullptr, true, 2, kGauche) || !objet) return false;
  const bool te = EstMotFixe(objet, MotFixeTe);
  if (!te && !EstMotFixe(objet, MotFixeVousPronPers457)) return false;
  if (!(objet->DonneNombreLex() & DonneNombreLex())) return false;
  // Departure: the idiom may go on with a clause after a comma («T'inquiète,
  // ce n'est pas grave.») or, after «pas», with the «pour» of its object
  // («T'inquiète pas pour moi.»), not only with the final point.
  static constexpr std::uint16_t kDroite[] = {26, 238, 180, 62};
  SArbre* negation = nullptr;
  if (!DependantsDroiteTousParmi(false, &negation, nullptr, true, 4, kDroite)) return false;
  if (SArbre* objet = DonneDependantDroite(62);
      objet && (!negation || !EstMotFixe(objet->DonneIntroducteur(), MotFixePourPrep)))
    return false;
  if (!negation) return te;
  return EstMotFixe(negation, MotFixePasAdvNeg);
}

bool ContexteAnalyse::EvalueTrait73(Maman* m, bool option) {
  SArbre* n = m->noeud;
  if (!n->ATraitSyntaxique(73)) return true;
  if (n->DonneDependantGauche(203)) return true;
  // Departure: a «y» that stands for «n'y» brings the negation («Ni pense plus.»).
  if (SArbre* y = n->ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, true)) return PorteNeElide(y);
  if (n->EstTInquietePas()) return true;
  if (!n->ATraitSyntaxique(8)) return false;
  if (option) DivisePoidsParDeux();
  return true;
}
