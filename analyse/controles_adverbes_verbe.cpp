// The adverb after its verb (relations 62, 64, 201) and the small node tests
// the verb's adverb and complement rules share. True accepts.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_adverbes_groupes.h"
#include "analyse/coordination_membres_categories.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_petites_classes.h"

namespace {

// The reading has dictionary trait 3843 / 3694.
bool EstTrait3843(Mot* m) { return m->ATrait(3843); }
bool EstTrait3694(Mot* m) { return m->ATrait(3694); }

// The node has trait 3843, or another reading of its span has it.
bool ArbreATrait3843OuLecture(SArbre* x) {
  return x->ATrait(3843) || x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstTrait3843(m); }, nullptr);
}

// A probable adverb (category 35, above 77 %, not doubtful) without trait 1025.
bool EstAdverbeProbableSansTrait1025(Mot* m) {
  return m->EstCategorie(35) && EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m) && !m->ATrait(1025);
}

// A word that may open the sentence before an adverb reading of its span: a
// locution without byte attribute. A determiner or preposition of categories
// 54, 55, 57 and 14 needs a word after it whose test is not given: refused.
bool EstMotInitialAdmis(Mot* m) {
  if (m->DonneAttributOctet() != 0) return false;
  if (m->EstCategorie(54) || m->EstCategorie(55) || m->EstCategorie(57) || m->EstCategorie(14)) return false;
  return m->EstLocution();
}

}  // namespace

bool ContexteAnalyse::VerifieAdverbeDuVerbe(SArbre* verbe, SArbre* adverbe) {
  if (EstAdverbeDuVerbeRefuse(verbe, adverbe)) return false;
  if (verbe->DonneTraitsVerbaux() == 32) {
    if (!EstMotDuNoeud(verbe, 1749) || !verbe->EstSansDependantPropre(false) || !adverbe->EstAdverbeEnMent())
      return false;
    categorieResultat = 315;
    return true;
  }
  categorieResultat = verbe->DonneCategorie();
  const bool marques = !adverbe->EstSansMarquesAppariees();
  if (!marques && !verbe->EstCategorieNoyauGauche(184)) {
    if (adverbe->EstAdverbeInitialAvecLecture()) MultipliePoids(96);
    if (EstMotDuNoeud(adverbe, 370) && !CommenceLaPhrase(adverbe)) {
      if (adverbe->MotADrapeauMorpho4(false)) return false;
      MultipliePoids(96);
    }
    // A «se» before the verb rules the imperative out («Là se dresse le château»).
    if ((verbe->DonneTraitsVerbaux() & 8) &&
        !verbe->ChercheDependantGaucheSelon([](SArbre* x) { return EstMotDuNoeud(x, MotFixeSe); }, false)) {
      Mot* v = verbe->mot;
      if (v && TesteLexieVerbale(v) && v->EstOrigine1() && verbe->DonnePersonne() == 2 && verbe->DonneNombreLex() == 2)
        return false;
      if (EstMotDuNoeud(adverbe, 305) || (adverbe->mot && AAutreLectureMotFixe(adverbe->mot, 1468))) return false;
      if (adverbe->AAutreLectureMemeEtendue(
              [](Mot* m, void*) { return EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m); }, nullptr) &&
          (!adverbe->ATrait(1036) || !adverbe->EstSansDependantPropre(false)) &&
          !ArbreEstVoyonsOuTiensAvantComplement(verbe, adverbe))
        DivisePoidsParDeux();
    }
  }
  if (marques && (adverbe->ATraitSyntaxique(17) || adverbe->ATraitSyntaxique(18))) {
    traitsABloquer.Mets(MasqueTrait(17), true);
    traitsABloquer.Mets(MasqueTrait(18), true);
  }
  return VerifiePaireCommune(this, verbe, adverbe, true);
}

bool ContexteAnalyse::EstConstructionFermer(SArbre* tete, SArbre* dependant) {
  const bool meme =
      tete->ATrait(3924) || tete->TrouveDansDependantsDroite([](SArbre* n) { return n->ATrait(3924); }, true, true);
  if (!meme) return false;
  const typCateg c = dependant->DonneCategorie();
  if (c != 259 && c != 480) return false;
  if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(356); }, nullptr) ||
      EstMotDuNoeud(dependant, 950) || EstMotDuNoeud(dependant, 92))
    return true;
  return EstMotDuNoeud(dependant, 1681) && (dependant->DonnePersonne() & 6) && (dependant->DonneTraitsVerbaux() & 1) &&
         (dependant->DonneTempsCompose() & 1);
}

bool EstLectureVerbaleTransitive(Mot* m) { return m->EstVerbe() && m->ATrait(2681); }

bool EstComplementDirectPossible(SArbre* v) { return v->EstVerbe() && v->ATrait(2681) && !v->DonneDependant(81); }

bool SArbre::EstAdverbeInitialAvecLecture() {
  SArbre* x = this;
  return CommenceLaPhrase(x) && x->mot && !x->mot->EstLocution() &&
         x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotInitialAdmis(m); }, nullptr);
}

bool SArbre::NEstPasInterjectionEn() { return !EstInterjectionEn(); }

bool SArbre::AConjonctionAvecDependant163() {
  SArbre* conjonction = DonneDependantGauche(157);
  return conjonction && conjonction->DonneDependantGauche(163);
}

bool SArbre::EstTeteTrait3843AvecNoyau(SArbre* autre) {
  const typCateg c = DonneCategorie();
  return (c == 1 || c == 358) && ATrait(3843) && FinitAvecSonMot(false) && autre &&
         autre->TesteNoyauGauche(ArbreATrait3843OuLecture);
}

namespace {

// X has no own dependent and the trait at byte value 128, and a probable
// adverb or a compatible adverbial phrase follows it.
bool EstAdverbeTraitSuiviDAdverbe(SArbre* x, std::int32_t trait) {
  return x->EstSansDependantPropre(false) && x->ATrait(trait) && x->DonneValeurTraitOctet(trait) == 128 &&
         x->TrouveMotSuivant(
             [](Mot* m) { return EstAdverbeProbableSansTrait1025(m) || EstExpressionAdverbialeCompatible(m); });
}

// An adverb of trait 1448 before a word of trait 3694, or of trait 1016
// before a word of group 730.
bool EstAdverbeSuiviDeSonComplement(SArbre* x) {
  return (ACategorieDeMot(x, 35) && x->ATrait(1448) && x->TrouveMotSuivant(EstTrait3694)) ||
         (x->ATrait(1016) && x->TrouveMotSuivant(EstGroupeCateg730));
}

}  // namespace

bool SArbre::EstAdverbeSuiviAdmis() {
  return EstAdverbeTraitSuiviDAdverbe(this, 374) || EstAdverbeSuiviDeSonComplement(this);
}

bool EstAdverbeTrait374AvantAttribut(SArbre* x, SArbre* v, bool* adjectif, bool* participe) {
  if (!x->ATrait(374) || x->DonneValeurTraitOctet(374) != 128 || !x->EstSansDependantPropre(false) || !v->ATrait(2658))
    return false;
  if (x->TrouveMotSuivantAvec(
          [](Mot* m, Mot*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1004); },
          nullptr)) {
    *adjectif = true;
    return true;
  }
  if (x->TrouveMotSuivantAvec([](Mot* m, Mot*) { return EstCategParticipePasse208SaufOrigine1A5(m); }, nullptr)) {
    *participe = true;
    return true;
  }
  return false;
}

void ContexteAnalyse::PenaliseAdverbeAdjectival(SArbre* a, SArbre* v) {
  // 1. A frequent adjective reading, no own dependant, not «bien» nor «même»;
  // nor «vite» after an imperative, its adverb there («Fais vite.»).
  const auto adjectif = [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); };
  if (!a->AAutreLectureMemeEtendue(adjectif, nullptr) || !a->EstSansDependantPropre(false) ||
      EstMotDuNoeud(a, 305) || EstMotDuNoeud(a, 378) ||
      (EstMotDuNoeud(a, MotFixeVite) && (v->DonneTraitsVerbaux() & 8)))
    return;
  // A verb of price takes «cher» as its adverb, also after its object («payer sa voiture cher»), unlowered:
  // steps 2 and 5 would leave a disagreeing epithet («voiture cher» read «chère») the better tree.
  if (v->ATrait(4221) && a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotCher(m); }, nullptr)) return;
  // 2. Before the final noun of the verb group.
  if (v->ChercheDansDependantsDroite(ArbreEstNomEntier, false) &&
      a->AAutreLectureApparentee([](Mot* m, Mot*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }) &&
      !a->mot->EstLocution() && !EstAdverbeFermeAvecComplement(v, a))
    MultipliePoids(89);
  // 3. A verb that takes no direct complement.
  if (!EstComplementDirectPossible(v) &&
      (!v->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstLectureVerbaleTransitive(m); }, nullptr) ||
       v->ACoocDrapeau(2)))
    return;
  // 4. The adjective reading is an attribute, or an adverb follows.
  bool attributAdjectif = false, attributParticipe = false;
  if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->ATrait(1004); }, nullptr) ||
      EstAdverbeTrait374AvantAttribut(a, v, &attributAdjectif, &attributParticipe) ||
      EstAdverbeTraitSuiviDAdverbe(a, 375))
    return;
  // 5.
  if (!EstAdverbeSuiviDeSonComplement(a)) MultipliePoids(102);
}
