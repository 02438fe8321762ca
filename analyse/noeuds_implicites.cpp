// The node tests around implicit words: when a tree entering the chart gets
// an implicit auxiliary or subject, the weight of those copies, and the
// compatibility checks of the trees re-attached to completed members.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

// Relations of the left dependants that lower the implicit subject's copy.
bool EstRelationDePoidsReduit(SArbre*, std::uint16_t r) {
  return r == 292 || r == 57 || r == 58 || r == 60 || r == 62 || r == 63 || r == 64 || r == 69;
}

// Another reading of the same tokens that makes the verb a likelier
// adjective or noun: a full-percentage reading of category 45, 51 or 208
// whose lexeme is clearly more frequent.
bool EstAdjectifOuNomApparente(Mot* c, Mot* w) {
  if (c->DonnePourcentage() != 128) return false;
  const std::uint16_t k = c->DonneCategorie();
  if (k != 45 && k != 51 && k != 208) return false;
  const std::int32_t vc = c->DonneValeurLexieVerbe(), vw = w->DonneValeurLexieVerbe();
  return vc > 50 && vc - vw > 10;
}

// A left dependant that keeps a verb from taking an implicit subject.
bool EstDependantGaucheBloquantEnTete(SArbre* d, std::uint16_t r) {
  const std::uint16_t k = d->DonneCategorie();
  if (r == 39 || r == 50 || r == 142) return true;
  if (r == 62 && k == 512) return true;
  if (r == 292 || r == 57 || r == 58 || r == 60 || r == 62 || r == 63 || r == 64 || r == 69)
    return !d->ATraitSyntaxique(20) || k == 460;
  return k == 460;
}

bool EstPronomPersonnelOuDemonstratif(Mot* m) {
  const std::uint16_t k = m->DonneCategorie();
  return k == 113 || k == 122 || m->EstDrapeauMorpho4() || m->EstMotFixe(451) || m->EstMotFixe(456);
}

bool ArbreEstNousOuVous(SArbre* n) {
  return n->mot && (n->mot->EstMotFixe(MotFixeNousPronPers1411) || n->mot->EstMotFixe(MotFixeVousPronPers1415));
}

// An adverb opening the sentence («Bien dormi ?»); one that may also be a
// subordinating conjunction introduces its own clause («Comme convenu»).
bool EstAdverbeInitial(Mot* m) { return m->DonneDebut() == 0 && m->EstCategorie(35, false); }
bool EstConjonctionInitiale(Mot* m) { return m->DonneDebut() == 0 && m->EstCategorie(154, false); }

bool EstMotEtreSaufOrigine1A6(Mot* m) { return m->EstMotFixe(MotFixeEtreV) && !m->EstOrigineEntre1Et6(true); }

}  // namespace

bool SArbre::AAutreLectureApparentee(bool (*test)(Mot* autre, Mot* mot)) {
  return mot && mot->TrouveAutreLectureSelonMot(test, false, false);
}

SArbre* SArbre::DonneNoyauGaucheHorsIncise() {
  SArbre* n = this;
  for (;;) {
    SArbre* p = n->DonneNoeudPorteur();
    const LienArbre* suivant = nullptr;
    for (int i = 0; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i)
      if (!(p->liens[i].indicateurs & (kLienInterne | 0x200))) {
        suivant = &p->liens[i];
        break;
      }
    if (!suivant) return n->mot ? n : nullptr;
    n = suivant->dependant;
  }
}

// The head word's own variant computation, into a list of this call: the
// variants are registered with the analysis's controller, which keeps them.
// Without a controller nothing can be registered, so there are none.
bool SArbre::CalculeVariantes(CtrlCorr* controle) {
  if (!mot || !controle) return false;
  std::vector<std::pair<std::uintptr_t, std::int32_t>> variantes;
  mot->CalculeVariantes(controle, variantes);
  return !variantes.empty();
}

bool SArbre::EstParticipeInitialIsole(CtrlCorr* controle) {
  Mot* w = mot;
  const bool enTete = EstEnDebutDePhrase(this) || (DonneDebut() == 1 && TrouveMotPrecedent(EstAdverbeInitial) &&
                                                   !TrouveMotPrecedent(EstConjonctionInitiale));
  return w && w->EstCategorie(205) && enTete && !EstCoordination() && !w->EstOrigineEntre1Et6(true) &&
         FinitAvecSonMot(false) && DependantsGaucheTousParmiCodes(false, {148}) && !CalculeVariantes(controle);
}

bool SArbre::EstVerbeEnTeteIsole() {
  Mot* w = mot;
  if (!w || !EstEnDebutDePhrase(this) || EstCoordination() || !EstVerbe() || !ACoocDrapeauPrincipal(1) ||
      poids <= 108 || !(w->DonnePourcentage() & 0x80) || w->EstOrigineEntre1Et6(true))
    return false;
  const std::uint8_t bruts = DonneTraitsVerbauxBruts();
  if (!(bruts & 7)) return false;
  const std::uint8_t personne = DonnePersonne(), nombre = DonneNombreLex();
  if (!(personne & 4) && (!(personne & 1) || !(nombre & 1)) && (bruts & 8)) return false;
  if (ATraitSyntaxique(77) || ATraitSyntaxique(11) || ATraitSyntaxique(16) || DonneCodeRelationMere() != 148)
    return false;
  SArbre* g = DonneNoyauGaucheHorsIncise();
  if (!g || g->MotCommenceParMajuscule() || g->EstEtreModes2Temps1Personne4Singulier()) return false;
  if (!FinitAvecSonMot(false) || ChercheDependantGaucheSelon(ArbreEstNousOuVous, true)) return false;
  if (ATrait(2670) || AAutreLectureApparentee(EstAdjectifOuNomApparente) ||
      EstEtreOuVivrePassif(nullptr, false, true))
    return false;
  if (ADependantGaucheAvecRelation(EstDependantGaucheBloquantEnTete, true)) return false;
  return !TrouveMotSuivant(EstPronomPersonnelOuDemonstratif);
}

std::uint8_t SArbre::DonnePoidsSelonRelationMere() {
  const bool mere148 = DonneCodeRelationMere() == 148;
  if ((ATraitSyntaxique(1) || ATraitSyntaxique(2)) && ADependantGaucheAvecRelation(EstRelationDePoidsReduit, true))
    return mere148 ? 96 : 48;
  return mere148 ? 128 : 64;
}

bool SArbre::EstCompatibleAvecCoordonne(SArbre* o, SArbre* t, std::uint16_t r, bool drapeau) {
  if (!o) return false;
  if (EstCoordinationGenre1() || o->DonneCategorie() == 113) return false;
  if ((mot && mot->ADrapeaux(16)) || (o->mot && o->mot->ADrapeaux(16))) return false;
  if (DonneCategorie() == 113 && r == 295 && t && t->EstIlYA()) return false;
  if (o->DonneDependant(147) || (t && t->EstGroupeCateg631EtGenreBit2EtProprieteEtAutres(o))) return false;
  if (EstAuxiliaireEtre() && EstCategorieDansGroupe(o->DonneCategorie(), 631) && t && t->mot && !t->MotDrapeau25())
    return true;
  if (r == 52) return false;
  const std::uint16_t n = DonneCategorie(), k = o->DonneCategorie();
  // An indefinite pronoun (133) counts as a personal one: «Tout va bien, et toi ?».
  const bool memeClasse =
      n == k ||
      ((EstCategorieDansGroupe(n, 597) || n == 113 || n == 133) &&
       (EstCategorieDansGroupe(k, 597) || k == 109 || k == 112)) ||
      (EstCategorieDansGroupe(n, 596) && EstCategorieDansGroupe(k, 596)) || (n == 51 && (k == 208 || k == 436)) ||
      (n == 21 && k == 35 && o->mot && o->mot->EstMotFixe(439)) ||
      (drapeau && n == 151 && mot && mot->EstCategorie(205) && k == 205);
  if (memeClasse)
    return ATraitSyntaxique(11) == o->ATraitSyntaxique(11) && ATraitSyntaxique(16) == o->ATraitSyntaxique(16);
  return ((ATraitSyntaxique(11) || n == 171) && (o->ATraitSyntaxique(11) || k == 171)) ||
         (ATraitSyntaxique(16) && o->ATraitSyntaxique(16));
}

bool ContexteAnalyse::VerifieAuxiliaireEtAccord(SArbre* a, SArbre* x, SArbre* y, SArbre* c) {
  if (!a || !x || !y || !x->mot || !y->mot) return false;
  Mot* mx = x->mot;
  Mot* my = y->mot;
  if (mx->DonneGenreAccord() & my->DonneGenreAccord()) {
    if (!(mx->DonneNombreAccord() & my->DonneNombreAccord())) MultipliePoids(108);
  } else {
    if (my->AMemeSens(mx) && x->FinitAvecSonMot(false) && c &&
        (c->EstCoordinationGenre4() || c->EstCoordinationGenre8()))
      return false;
    MultipliePoids(108);
  }
  if (a->mot && a->mot->EstMotFixe(MotFixeEtreV)) {
    if (my->TrouveMotAGauche(EstMotEtreSaufOrigine1A6, false, false)) return false;
  } else if (a->mot && a->mot->EstMotFixe(MotFixeAvoir)) {
    // A verb conjugated with «être» only takes no shared «avoir».
    if (my->AttendComplementDirect() && !my->EstMotFixe(1808)) return false;
    if (my->TrouveMotAGauche(EstMotAvoirSaufOrigine1A5, false, false)) return false;
  }
  return !y->ADependantGaucheAvecRelation([](SArbre*, std::uint16_t r) { return r == 62 || r == 63 || r == 69; },
                                          false);
}
