// Attachment of two adjacent trees by the rules of their category pair.
#include <optional>

#include "analyse/analyseur.h"
#include "analyse/attachement_coocs.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/index_regles.h"
#include "analyse/prefiltres_regles.h"
#include "analyse/proprietes_relations.h"
#include "analyse/regles_tests_complements_mots.h"
#include "analyse/relations_recueillies.h"
#include "analyse/table_regles.h"
#include "analyse/tetes_liees.h"
#include "analyse/trace_vetos.h"
#include "mots/mot.h"

namespace {

bool EstGuillemet(Mot* m) { return m->DonneCategorie() == 176; }

bool ATrait69(SArbre* a) { return a->ATraitSyntaxique(69); }

// Relations whose trial builds a coordination, attaches through the
// co-occurrences, an emphasis or a fixed structure, or shares a dependant:
// the new link of their tree may have another relation.
bool EstRelationAutreLien(std::uint16_t r) {
  return r == 2 || r == 3 || r == 9 || r == 10 || r == 11 || r == 15 || r == 59;
}

// A rule test asked of the tree refuses whenever the test refuses every pair:
// a plain tree calls it once, a coordination once per member, refusing at the
// first member (one without members would accept).
bool TestRefuseSurArbre(const SArbre* a) {
  if (!a->EstCoordination()) return true;
  for (int i = 0; i < a->nbLiens; ++i)
    if (a->liens[i].relation == 2) return true;
  return false;
}

// Heuristic of ours: a lower-case word read as a proper noun through its case
// alone («apt») takes no right dependant, but for a command name juxtaposed
// to it, an unknown lower-case word («apt install»).
bool EstNomDeCommandeJuxtapose(std::uint16_t relation, SArbre* dependant) {
  return relation == 212 && dependant->mot && dependant->mot->EstCategorie(68) && dependant->mot->EstDrapeau8() &&
         dependant->FinitAvecSonMot(false) && dependant->nbLiens == 0;
}

// The syntactic traits are read from the nodes' sets (the same answers as
// ATraitSyntaxique for these fixed traits, inline on this path).
[[gnu::always_inline]] inline bool RefusParTraits(const Regle* regle, SArbre* tete, SArbre* dependant) {
  const std::uint16_t r = regle->relation;
  if (regle->teteAGauche) {
    if ((tete->traits.Bit(20) && !EstNomDeCommandeJuxtapose(r, dependant)) || dependant->traits.Bit(22)) return true;
    if (tete->traits.Bit(32) && dependant->EstNomPropreOuGroupe510()) return true;
    if (tete->traits.Bit(24)) return true;
    if (r == 39 && tete->TrouveMotSuivant(EstGuillemet)) return true;
    if (tete->traits.Bit(70) && (dependant->DonneCategorie() != 184 || (r != 321 && r != 3))) return true;
    if (dependant->traits.Bit(26) && r != 30 && r != 39 && r != 324 && r != 68 && dependant->DonneCategorie() != 511 &&
        dependant->DonneCategorie() != 341)
      return true;
    return false;
  }
  if (tete->traits.Bit(21) || tete->traits.Bit(71) || dependant->traits.Bit(23)) return true;
  return dependant->traits.Bit(22) && tete->ChercheDansDependantsGauche(ATrait69, false, false);
}

// What a rule's test reads and writes of the context: the rule state, the
// co-occurrence marks and the fixed-structure and rule flags. Left
// uninitialised until Prends fills it (every trial makes two).
struct EtatEssai {
  EtatEssai() {}
  union {
    EtatContexteAnalyse regle;
  };
  std::uint16_t marquesCoocs[2];
  std::uint8_t rattachementFige, figeVu, drapeauxRegles;

  void Prends(const ContexteAnalyse& c) {
    c.SauveEtat(&regle);
    marquesCoocs[0] = c.marquesCoocs[0];
    marquesCoocs[1] = c.marquesCoocs[1];
    rattachementFige = c.rattachementFige;
    figeVu = c.figeVu;
    drapeauxRegles = c.drapeauxRegles;
  }
  void Remets(ContexteAnalyse& c) const {
    c.RestaureEtat(regle);
    c.marquesCoocs[0] = marquesCoocs[0];
    c.marquesCoocs[1] = marquesCoocs[1];
    c.rattachementFige = rattachementFige;
    c.figeVu = figeVu;
    c.drapeauxRegles = drapeauxRegles;
  }
  bool EstCeluiDe(const ContexteAnalyse& c) const {
    const EtatContexteAnalyse& e = regle;
    return c.poids == e.poids && c.fige == e.fige && c.indicateurs == e.indicateurs &&
           c.categorieResultat == e.categorieResultat && c.typeTete == e.typeTete &&
           c.traitsAAjouter == e.traitsAAjouter && c.traitsAEnlever == e.traitsAEnlever &&
           c.traitsABloquer == e.traitsABloquer && c.marquesCoocs[0] == marquesCoocs[0] &&
           c.marquesCoocs[1] == marquesCoocs[1] && c.rattachementFige == rattachementFige && c.figeVu == figeVu &&
           c.drapeauxRegles == drapeauxRegles;
  }
};

// The answer of the rule's test alone, the context put back as it was
// (`avant`); an acceptance also keeps what the test left (`apres`).
bool TestAccepteSansVetos(ContexteAnalyse* c, const Regle* regle, SArbre* tete, SArbre* dependant, EtatEssai* avant,
                          EtatEssai* apres) {
  avant->Prends(*c);
  const bool accepte = tete->EvalueRegle(c, regle, dependant);
  if (accepte) apres->Prends(*c);
  avant->Remets(*c);
  return accepte;
}

// When the context is as the test found it (`avant`), puts back what the
// test left (`apres`) and answers true. Out of line: the states are filled
// only on the paths that call it, which the trial's flow alone shows.
[[gnu::noinline]] bool RemetsCeQueLeTestALaisse(ContexteAnalyse& c, EtatEssai& avant, EtatEssai& apres) {
  if (!avant.EstCeluiDe(c)) return false;
  apres.Remets(c);
  return true;
}

// The rule's pre-filter refuses the pair where its test would be called
// once on the pair as it stands: a relation 2 or 3 (their tests are not
// asked member by member) or two trees that are not coordinations.
bool RefusPrefiltre(ContexteAnalyse* c, const Regle* regle, SArbre* tete, SArbre* dependant) {
  const PrefiltreRegle p = DonnePrefiltreRegle(regle);
  if (!p) return false;
  const std::uint16_t r = regle->relation;
  if (r != 2 && r != 3 && (tete->EstCoordination() || dependant->EstCoordination())) return false;
  return p(c, tete, dependant);
}

// The lists of admissible heads of the two trees refuse the pair.
[[gnu::always_inline]] inline bool RefuseParTetesAdmises(SArbre* tete, SArbre* dependant, std::uint16_t r,
                                                         bool teteAGauche, std::uint32_t modeRattachement) {
  if (dependant->arbresLies && !(teteAGauche && r == 2 && EstTeteLiee(*dependant->arbresLies, tete))) return true;
  return tete->arbresLies && modeRattachement == 0 && (!teteAGauche || r == 3 || tete->ATraitSyntaxique(37));
}

// A veto refuses the trial: the trace records the pair when the rule's test
// accepts it (`testAccepte`: already known).
void NoteRefusParVeto(TraceVetos& trace, ContexteAnalyse* c, const Regle* regle, std::uint16_t indice, SArbre* tete,
                      SArbre* dependant, VetoAttachement veto, bool testAccepte) {
  EtatEssai avant, apres;
  if (testAccepte || !regle->test || TestAccepteSansVetos(c, regle, tete, dependant, &avant, &apres))
    trace.Note(indice, regle->relation, regle->teteAGauche != 0, veto, tete, dependant);
}

// A veto refuses the trial (false), recorded when a trace is open. The pair
// veto may refuse before the trait mask and the admissible heads are asked:
// a pair that these refuse too is not recorded. Out of line: the trials that
// a veto refuses are few, and the trial builds no closure for them.
[[gnu::noinline]] bool RefusParVeto(ContexteAnalyse* c, const Regle* regle, const Regle* table, SArbre* tete,
                                    SArbre* dependant, VetoAttachement veto, bool testAccepte, bool distribue,
                                    std::uint32_t modeRattachement) {
  TraceVetos* trace = TraceVetos::Courante();
  if (!trace || (veto == VetoAttachement::kPaire && !testAccepte &&
                 ((!regle->masque.EstVide() && !tete->ATraitsMasque(regle->masque)) ||
                  (!distribue && RefuseParTetesAdmises(tete, dependant, regle->relation, regle->teteAGauche != 0,
                                                       modeRattachement)))))
    return false;
  NoteRefusParVeto(*trace, c, regle, static_cast<std::uint16_t>(regle - table), tete, dependant, veto, testAccepte);
  return false;
}

}  // namespace

void Analyseur::EssaiePaire(SArbre* gauche, SArbre* droite) {
  ContexteAnalyse* c = contexte_analyse_.get();
  c->marquesCoocs[0] = c->marquesCoocs[1] = 0;
  c->rattachementFige = 0;
  c->figeVu = 0;
  if (!collecteRattachement_) testCoordinationFait_ = 0;
  const std::uint16_t a = gauche->DonneCategorie();
  const std::uint16_t b = droite->DonneCategorie();
  const ReglesPourArbres listes =
      trouvePaire_ ? TrouveReglesPourArbres(a, b, trouvePaire_) : TrouveReglesPourArbres(a, b);
  const ReglesDePaire* const suite[3] = {&listes.exacte, &listes.jokerAGauche, &listes.jokerADroite};
  int derniere = -1;  // the last list that is not empty
  for (int i = 0; i < 3; ++i)
    if (!suite[i]->empty()) derniere = i;
  if (derniere < 0) return;
  const VueArbrePaire vuesAvant[2] = {vuesPaire[0], vuesPaire[1]};
  // Only a pair whose trees have lists of admissible heads asks them.
  std::optional<PaireTetesLiees> paireTetesLiees;
  if (gauche->arbresLies || droite->arbresLies) paireTetesLiees.emplace();
  PrepareVuesPaire(gauche, droite);
  for (int i = 0; i <= derniere; ++i)
    if (!suite[i]->empty()) EssaieReglesDePaire(gauche, droite, *suite[i], i == derniere);
  vuesPaire[0] = vuesAvant[0];
  vuesPaire[1] = vuesAvant[1];
}

void Analyseur::EssaieReglesDePaire(SArbre* gauche, SArbre* droite, const std::uint16_t* premiere, bool derniere) {
  EssaieReglesDePaire(gauche, droite, ReglesDePaire(premiere), derniere);
}

void Analyseur::EssaieReglesDePaire(SArbre* gauche, SArbre* droite, const ReglesDePaire& liste, bool derniere) {
  ContexteAnalyse* c = contexte_analyse_.get();
  // A rule whose test refuses every pair is left out: its trial would end in
  // that refusal, having written only the rule state, which the next trial of
  // the pair writes anew (the pair's last one always runs). Kept: relations 2
  // (their trial shares the common-dependant step of the pair) and 9 (no test).
  const bool sautable = TestRefuseSurArbre(gauche) && TestRefuseSurArbre(droite);
  // An attachment to given heads keeps only the trees whose new link has the
  // awaited relation: a rule of another relation is left out when its tree's
  // new link can only have the rule's (two trees that are not coordinations,
  // the dependant put first). Such a trial has no effect that outlives it:
  // the context is restored after each head (RattacheAuxTetes).
  const bool horsAttente = collecteRattachement_ && relationAttendue_ != 0 && modeRattachement_ == 1 &&
                           !gauche->EstCoordination() && !droite->EstCoordination();
  // The rule table (set before any parse) and a copy of the list that the
  // trials cannot reach: both stay in registers across the trials' calls.
  const Regle* const table = regles_ ? regles_ : TableRegles;
  const bool tablePropre = regles_ != nullptr;
  const ReglesDePaire regles = liste;
  const std::size_t nb = regles.size();
  // A co-occurrence trial (relation 9) whose head builds nothing by its
  // co-occurrences, or none with this dependant (every kind it expects
  // refused by the word's relation list, which reads no rule state), ends in
  // that refusal after the context vetoes, which
  // write only the rule state, and the trace when one is open: with no
  // trace, it is left out but for its work unit (the budget stops a segment
  // where it did), unless it is the pair's last trial or looks inside its
  // head first. The trace and each tree's answer are asked once per list,
  // when a trial needs them.
  int sansTrace = -1, sansCoocs[2] = {-1, -1};  // left, right; -1: not asked yet
  for (std::size_t i = 0; i < nb; ++i) {
    const Regle* regle = &table[regles[i]];
    const bool pasLaDerniere = i + 1 < nb || !derniere;
    if (sautable && pasLaDerniere && regle->relation != 2 && regle->relation != 9 &&
        (tablePropre ? regle->test && EstTestRefusantTout(regle->test) : EstRegleRefusantTout(regles[i])))
      continue;
    if (horsAttente && !EstRelationRecueillie(relationAttendue_, regle->relation) &&
        !EstRelationAutreLien(regle->relation))
      continue;
    if (regle->relation == 9 && pasLaDerniere && (collecteRattachement_ || regle->ValeurDedans() == 0)) {
      int& sans = sansCoocs[regle->teteAGauche ? 0 : 1];
      if (sans < 0)
        sans = regle->teteAGauche ? NeRattacheRienParCoocsA(c, gauche, droite)
                                  : NeRattacheRienParCoocsA(c, droite, gauche);
      if (sans && sansTrace < 0) sansTrace = TraceVetos::Courante() == nullptr ? 1 : 0;
      if (sans && sansTrace) {
        ++travail_;
        continue;
      }
    }
    SArbre* interne = nullptr;
    EssaieRegle(regle, gauche, droite, &interne);
    if (interne)
      fileInterne_.push_back(
          {regle, gauche, droite, interne, {c->marquesCoocs[0], c->marquesCoocs[1]}, c->rattachementFige, c->figeVu});
  }
  if (sansCoocs[0] == 0 || sansCoocs[1] == 0) OublieOuvertureCoocs();
}

// Flattened: the trial and its test of the rule make one frame (a call
// per trial saved; the test stays a member for its own callers).
[[gnu::flatten]] void Analyseur::EssaieRegle(const Regle* regle, SArbre* gauche, SArbre* droite, SArbre** interne) {
  ++travail_;  // one unit of the segment's work budget
  ContexteAnalyse* c = contexte_analyse_.get();
  c->ReinitialiseEtat();
  if (collecteRattachement_) {
    c->poids = poidsRattachement_;
    c->traitsAEnlever = traitsRattachement_;
  }
  SArbre* tete = regle->teteAGauche ? gauche : droite;
  SArbre* dependant = regle->teteAGauche ? droite : gauche;
  std::uint16_t resultat = regle->CategorieResultat();
  switch (resultat) {
    case kResultatCategorieTete:
      resultat = tete->DonneCategorie();
      break;
    case kResultatCategoriePrecedenteTete:
      resultat = tete->type;
      break;
    case kResultatCategorieDependant:
      resultat = dependant->DonneCategorie();
      break;
    case kResultatCategoriePrecedenteDependant:
      resultat = dependant->type;
      break;
    default:
      break;
  }
  c->categorieResultat = resultat;
  c->typeTete = tete->type;
  std::uint8_t aTest = 0;
  SArbre* sortieInterne = nullptr;
  if (TesteRegle(regle, tete, dependant, &aTest, &sortieInterne)) {
    c->AjustePoidsSelonDependant(regle->relation, tete, dependant);
    const MarqueTas marque = MarqueTas::Prends(*tas_);
    bool fige = false;
    SArbre* nouveau =
        tete->Rattache(c, dependant, regle, tas_.get(), &fige, static_cast<int>(modeRattachement_), aTest != 0);
    AjouteArbre(nouveau, marque, true, 0, dependant, nullptr);
  }
  if (interne) *interne = sortieInterne;
  if (c->fige) c->figeVu = 1;
}

bool Analyseur::TesteRegle(const Regle* regle, SArbre* tete, SArbre* dependant, std::uint8_t* aTest, SArbre** interne) {
  ContexteAnalyse* c = contexte_analyse_.get();
  const std::uint16_t r = regle->relation;
  const bool teteAGauche = regle->teteAGauche != 0;
  // Relation 98 is single, but an interjection takes its «à» complement and
  // then what it is for («merci à tous pour votre aide»).
  if ((DonneProprieteRelation(r) & kRelationUnique) && tete->ADejaRelation(r) &&
      !(r == 98 && AdmetSecondComplementDInterjection(tete, dependant)))
    return false;
  // The checks up to the admissible heads only refuse: the cheap ones that
  // read the trees alone run first (the context vetoes change only the rule
  // state, which a refusal drops). The admissible heads come after the
  // distribution of common dependants whenever it runs.
  bool distribue = !testCoordinationFait_ && r == 2 && teteAGauche;
  auto refuseParTetesAdmises = [&] {
    return RefuseParTetesAdmises(tete, dependant, r, teteAGauche, modeRattachement_);
  };
  auto refusParVeto = [&](VetoAttachement veto, bool testAccepte) {
    return RefusParVeto(c, regle, regles_ ? regles_ : TableRegles, tete, dependant, veto, testAccepte, distribue,
                        modeRattachement_);
  };
  if (RefusParTraits(regle, tete, dependant)) return false;
  // The distribution of common dependants attaches nothing under a head
  // that is not a coordination, nor where the first member has nothing to
  // share with the new one (most pairs): such a trial goes on as an ordinary
  // one, and only notes the coordination test as done once the context
  // vetoes pass, where the distribution would have run. A trial of the pair
  // that refuses before leaves it undone, as the distribution does: the
  // next one asks again, of the same two trees.
  DistributionDependants distribution;
  const bool distributionVide = distribue && !PeutDistribuerDependants(tete, dependant, &distribution);
  if (distributionVide) distribue = false;
  // The pair veto reads the trees alone and seldom refuses: when the rule's
  // test is asked first (below), the veto waits for its acceptance, unless
  // a tree is a coordination (its test, asked member by member, costs more
  // than the veto it would spare).
  const bool testAvance = r != 9 && regle->test && !distribue;
  const bool vetoApresTest = testAvance && !tete->EstCoordination() && !dependant->EstCoordination();
  if (!vetoApresTest && VetoAttachementDependantDeLaPaire(tete, dependant, r, !teteAGauche))
    return refusParVeto(VetoAttachement::kPaire, false);
  if (!regle->masque.EstVide() && !tete->ATraitsMasque(regle->masque)) return false;
  if (!distribue && refuseParTetesAdmises()) return false;
  // Most trials end in their rule's test, after the context vetoes that
  // every trial runs. A test refuses on the trees alone: neither the weight
  // nor the trait sets the vetoes write decide its refusal. So the test is
  // asked first, on the state it would meet without the vetoes, which is
  // then put back (the co-occurrence marks and fixed-structure flags
  // included; a coordination's test makes the group current again after
  // visiting its members). A refusal ends the trial; an acceptance goes on
  // with the vetoes and the test in their order. When the vetoes leave the
  // context as the test found it, the test would do the same again: what it
  // left is put back instead. Not before the distribution of common
  // dependants, which changes the trees; relation 9 asks its test later.
  EtatEssai avantTest, apresTest;
  bool testFait = false;
  if (testAvance) {
    if (RefusPrefiltre(c, regle, tete, dependant) ||
        !TestAccepteSansVetos(c, regle, tete, dependant, &avantTest, &apresTest))
      return false;
    if (vetoApresTest && VetoAttachementDependantDeLaPaire(tete, dependant, r, !teteAGauche))
      return refusParVeto(VetoAttachement::kPaire, true);
    testFait = true;
  }
  if (c->EstTeteIncompatible(tete, dependant, r, teteAGauche)) return refusParVeto(VetoAttachement::kTete, testFait);
  if (c->EstDependantIncompatible(dependant, tete, r, teteAGauche))
    return refusParVeto(VetoAttachement::kDependant, testFait);
  if (distributionVide) testCoordinationFait_ = 1;
  if (distribue) {
    testCoordinationFait_ = 1;
    DistribueDependantsCommuns(tete, dependant, distribution);
    if (refuseParTetesAdmises()) return false;
  }
  if (r == 2 && !dependant->arbresLies && tete->EstCoordination()) {
    auto* coordination = static_cast<Coordonnant*>(tete);
    if (tete->EstCoordinationDrapeau6() && coordination->TrouveRelDistribuaySurMembres(295)) return false;
    if (tete->EstCoordinationGenre1() && tete->nbLiens > 1 && coordination->DernierMembreATrait(37)) return false;
    if (coordination->DernierMembreATrait(38)) return false;
  }
  if (r != 9) {
    if (tete->VetoAttachementTete(dependant, teteAGauche, r)) return refusParVeto(VetoAttachement::kTeteVerbale, testFait);
    *aTest = regle->test != nullptr;
    if (!(testFait && RemetsCeQueLeTestALaisse(*c, avantTest, apresTest)) && regle->test &&
        !tete->EvalueRegle(c, regle, dependant))
      return false;
  }
  if (regle->ValeurDedans() != 0 && !collecteRattachement_) {
    std::uint8_t w = MultipliePoids(c->poids, dependant->poids);
    if (regle->facteurPoids) w = MultipliePoids(w, regle->facteurPoids);
    SArbre* t = teteAGauche
                    ? tete->ChercheRattachementInterneDroite(c, tete, dependant, w, regle->ValeurDedans(), r, true)
                    : tete->ChercheRattachementInterneGauche(c, tete, dependant, w, regle->ValeurDedans(), r);
    *interne = t;
    if (t && (t->ATraitSyntaxique(100) || t->ATraitSyntaxique(117)))
      *interne = nullptr;
    else if (t)
      return false;
  }
  switch (r) {
    case 9:
      tete->RattacheParCoocs(c, dependant, regle, tas_.get(), static_cast<int>(modeRattachement_), nullptr);
      return false;
    case 10:
      tete->RattacheAvecCoocInterne(c, dependant, regle, tas_.get(), *aTest != 0);
      return false;
    case 11:
      tete->RattacheMiseEnRelief(c, dependant, regle, tas_.get(), *aTest != 0);
      return false;
    case 15:
      tete->RattacheCoocsSelonA(c, dependant, regle, tas_.get(), static_cast<int>(modeRattachement_));
      return false;
    case 59:
      tete->RattacheStructureFigee(c, dependant, regle, tas_.get(), static_cast<int>(modeRattachement_));
      return false;
    default:
      return true;
  }
}

bool Analyseur::RefuseParTraits(const Regle* regle, SArbre* tete, SArbre* dependant) {
  return RefusParTraits(regle, tete, dependant);
}
