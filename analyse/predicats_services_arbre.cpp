// What the shared predicates read of a node: its inflection information,
// gender, number, person and moods, taken from its head word (and its
// auxiliary), its introducer and its determiner.
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/reponses_treillis.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"

// Answers questions about a node from its head word, its dependant 122, its introducer or the
// words around it. Most tests give false when the word or dependant they need is absent, while the
// gender query falls back on the node itself. EstDebutOuApresSeparateur can share its answer
// through the current ReponsesTreillis.
bool SArbre::AInfoFlexionSauf(std::uint16_t code) { return AInfoFlexionSauf(code, false, 0); }
// «si», the prepositions and locutions of «à», «de», «où», «que», the «de» determiners.
bool SArbre::EstCategDansListes() {
  if (!mot) return false;
  const std::uint16_t c = mot->DonneCategorie();
  return EstCategorieMotIntroducteur(c) || EstCategorieDeterminantDe(c);
}
bool SArbre::ADeterminantTrait1072() {
  SArbre* d = DonneDependantGauche(122);
  return d && d->ATrait(1072);
}
bool SArbre::EstDependantGauche122EtCategNoeudLie254() {
  SArbre* d = DonneDependantGauche(122);
  return d && d->DonneCategorie() == 254;
}

bool SArbre::ADeterminantSingulier() {
  SArbre* d = DonneDependantGauche(122);
  // The number must be exactly 1, so 3 fails too. A cardinal that carries number 1 but has a value
  // such as 4 is also refused.
  return d && d->DonneNombreLex() == 1 && !(EstNombreCardinal(d) && DonneValeurNumerale(d) > 1);
}

bool SArbre::MotADrapeauMorpho4(bool seul) {
  return mot && MotDrapeauMorpho4() && (seul || !DonneDependantGauche(242));
}

bool SArbre::ATraitOuComplement100(typTrait k) {
  if (!mot) return false;
  if (mot->ATrait(k)) return true;
  // The word's own trait comes first. Only a filtered 151 or 206 word with trait 2042 may borrow
  // it from its exclusive right complement of relation 100.
  if (!mot->EstCategorie151Ou206Filtre() || !mot->ATrait(2042)) return false;
  SArbre* complement = nullptr;
  return DonneDependantDroiteExclusif(100, &complement, false) && complement && complement->ATrait(k);
}

namespace {
// A capitalised lexeme that is neither an inhabitants' name nor its adjective.
bool EstMotMajusculeSansInfo(Mot* m, void*) {
  return m->ADrapeauLexie() && m->CommenceParMajuscule() && !m->DonneInfoFlexion(1668) && !m->DonneInfoFlexion(1641);
}
}  // namespace

bool ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(SArbre* n) {
  SArbre* d = n ? n->DonneDependantGauche(122) : nullptr;
  return d && d->ATrait(1066) && d->DonneCategorie() != 254;
}

bool SArbre::DoitPrendreMajuscule(bool option) {
  if (!mot) return false;
  if (DonneCategorie() == 68 && !ATrait(1297)) return false;
  if (DonneDependantGauche(254)) return false;
  SArbre* incise = DonneDependantGauche(56);
  // A left dependant 56 that fills the text from position 0 up to the word lifts the requirement,
  // as does any left dependant 254 above.
  if (incise && incise->DonneDebut() == 0 && incise->DonneFin() == mot->DonneDebut()) return false;
  // Other readings of the same extent count as well, so the answer does not hang on this node's
  // reading alone.
  if (EstMotMajusculeSansInfo(mot, nullptr) || AAutreLectureMemeEtendue(EstMotMajusculeSansInfo, nullptr)) return false;
  return mot->DoitPrendreMajuscule(option);
}

bool SArbre::EstImmediatementAvant(SArbre* autre, bool) { return autre && DonneFin() == autre->DonneDebut(); }

bool SArbre::EstCategorieDeLIntroducteur(typCateg c) {
  SArbre* introducteur = DonneIntroducteur();
  return introducteur && introducteur->mot && introducteur->mot->EstCategorie(c);
}

bool SArbre::EstDebutOuApresSeparateur(bool etendue) {
  if (CommenceLaPhrase(this)) return true;
  const auto apresFrontiere = [this, etendue] {
    return TrouveMotPrecedent(etendue ? EstMotFrontiereEtendue : EstMotFrontiere) != nullptr;
  };
  ReponsesTreillis* r = ReponsesTreillis::Courantes();
  // The stored answer is asked for by frontier kind and start position only, so the lambda must
  // not depend on anything else in the node. Without a matching lattice it is computed directly.
  if (r && mot && r->GardeTreillis(mot->DonneAnalex()))
    return r->Donne(etendue ? ReponsesTreillis::kFrontiereEtendueAvant : ReponsesTreillis::kFrontiereAvant,
                    DonneDebut(), apresFrontiere);
  return apresFrontiere();
}

bool SArbre::EstParticipeSansAuxiliaire() const { return mot && mot->EstCategorie(205) && !EstFormeComposee(); }

std::uint8_t SArbre::DonneGenreDuDependant122() {
  // A dependant 122 of gender 1 or 2 outranks the node's own gender. One of gender 3 decides
  // nothing, and the node's gender is returned.
  if (SArbre* d = DonneDependant(122); d && d->mot && !d->MotDrapeauMorpho2()) {
    const std::uint8_t g = d->DonneGenreLex();
    if (g != 3) return g;
  }
  return DonneGenreLex();
}

bool SArbre::MotATrait70() { return mot && mot->DonneTraitsLexicaux().Intersecte(kMasqueTrait70); }
