// Elliptic coordinations: «Pierre mange une pomme et Marie une poire». After
// a coordination of verbal clauses, the trees that follow are assigned to the
// links of the first member, and a completed member is built around an
// implicit copy of its verb; it may then attach only to its coordination.
#include <algorithm>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "analyse/tetes_liees.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {

// The time limit reached inside the search, carried out of the recursion.
struct tErrAnalyse {
  int code;
};

constexpr std::uint32_t kLienIncise = 0x200;

bool EstVerbaleCoordonnee(const SArbre* t) {
  const std::uint16_t k = t->DonneCategorie();
  return k == 562 || k == 569 || k == 570;
}

// A kind-1 coordination with several members whose last simple member is
// already a completed one: the search has been there.
bool EstDejaCompletee(SArbre* t) {
  auto* c = static_cast<Coordonnant*>(t);
  if (!coord::EstGenre(t, 1) || c->NbMembres <= 1) return false;
  SArbre* dernier = c->DonneDernierMembreSimple();
  return dernier && dernier->ATraitSyntaxique(37);
}

bool ATrait20_28_22(SArbre* y) { return y->ATraitSyntaxique(20) || y->ATraitSyntaxique(28) || y->ATraitSyntaxique(22); }

// Heuristic of ours: a coordination whose last member is a verb that also
// reads as a noun after a clitic that also reads as its determiner («… et
// le lit très confortable»: «lit» of «lire» or the noun), or as an adjective
// after a subject it does not agree with («… et le vin excellent»:
// «exceller»), leaves the elliptic reading its chance.
bool EstDernierVerbeLuPourNomOuAdjectif(SArbre* t) {
  SArbre* v = static_cast<Coordonnant*>(t)->DonneDernierMembreSimple();
  if (!v || !v->mot) return false;
  if (SArbre* sujet = v->DonneDependantGauche(295);
      sujet && v->mot->AAutreLectureDeCategorie(51) && !(sujet->DonneNombreLex() & v->DonneNombreLex()))
    return true;
  if (!v->mot->AAutreLectureDeCategorie(45)) return false;
  SArbre* clitique = v->DonneDependantGauche(81);
  return clitique && clitique->mot && clitique->nbLiens == 0 && clitique->mot->AAutreLectureDeCategorie(53) &&
         clitique->DonneFin() == v->mot->DonneDebut();
}

// A one-word tree that may stand for the shared verb of the member.
bool EstMotSeulVerbal(SArbre* y) { return y->nbLiens == 0 && y->mot && y->mot->EstCategorie(151); }

// Whether `y` may take the place of the first member's dependent `d` under
// relation `r` (the verb itself at the pivot).
bool PeutRemplacer(SArbre* d, SArbre* y, SArbre* x, std::uint16_t r, bool pivot) {
  return d && y && d->EstCompatibleAvecCoordonne(y, x, r, pivot);
}

}  // namespace

struct Analyseur::EtatEllipse {
  Liste<SArbre>* resultat;
  SArbre* t;
  SArbre* x;
  int nbLiens;
  int pivot;
  std::vector<SArbre*> affectes;
  int precedent;  // node number reached by the previous search
};

int Analyseur::CompleteEllipses() {
  const int precedent = arbresAvantEllipses_;
  std::int32_t plusGrand = precedent;
  Liste<SArbre> resultat;
  for (int p = debut_; p < fin_; ++p) {
    const Liste<SArbre>& arbres = DonneArbresCommencantA(p);
    int b = -1, a = -1;
    for (SArbre* t : arbres) {
      if (!t->EstCoordination() || EstDejaCompletee(t)) continue;
      if (t->DonneCategorie() == 151 && !t->ATraitSyntaxique(119) && !EstDernierVerbeLuPourNomOuAdjectif(t))
        b = std::max(b, t->DonneFin());
      if (t->EstVerbe() && EstVerbaleCoordonnee(t)) a = std::max(a, t->DonneFin());
    }
    if (!(b < a)) continue;
    // The list may grow while completed members enter the chart.
    std::vector<SArbre*> coordinations;
    for (SArbre* t : arbres)
      if (t->EstCoordination() && t->EstVerbe() && EstVerbaleCoordonnee(t) && t->DonneFin() > b && !EstDejaCompletee(t))
        coordinations.push_back(t);
    for (SArbre* t : coordinations) {
      auto* c = static_cast<Coordonnant*>(t);
      SArbre* x = c->DonnePremierMembreSimple();
      if (!x) continue;
      if (c->NbMembres > 1) {
        SArbre* dernier = c->DonneDernierMembreSimple();
        if (!dernier || !dernier->ATraitSyntaxique(37)) continue;
      }
      const bool sujet = x->DonneDependantGauche(295) != nullptr;
      if (!sujet && !(x->DonneTraitsVerbaux() & 0x18)) continue;
      if (x->ADependantSelon([](SArbre* d) { return d->EstCoordinationGenre1(); }, true)) continue;
      if (coord::EstGenre(t, 1) && x->ChercheDependantDroiteParTest(ArbreEstPasCondition, true)) continue;
      if (!x->ACoocsSatisfaites() && !x->EstSujetImplicite()) continue;
      EtatEllipse e{&resultat,
                    t,
                    x,
                    x->nbLiens,
                    x->DonneNbDependantsGauche(true),
                    std::vector<SArbre*>(static_cast<std::size_t>(x->nbLiens), nullptr),
                    precedent};
      resultat.Vide();
      // No distribution of shared dependents inside the completions: it
      // would reuse the list of trees being collected.
      const std::uint8_t distributionFaite = testCoordinationFait_;
      testCoordinationFait_ = 1;
      try {
        CherchePartiesEllipse(e, 0, 0, 0, t->DonneFin(), false, t->numero);
      } catch (const tErrAnalyse& erreur) {
        testCoordinationFait_ = distributionFaite;
        return erreur.code;
      }
      testCoordinationFait_ = distributionFaite;
      for (SArbre* r : resultat)
        if (SArbre* entre = EntreArbreLie(*this, r, t)) plusGrand = std::max(plusGrand, entre->numero);
      if (const int code = VerifieTempsLimite()) return code;
    }
  }
  arbresAvantEllipses_ = std::max(plusGrand, numeroNoeud_);
  return 0;
}

void Analyseur::CherchePartiesEllipse(EtatEllipse& e, int n, int b, int debut, int position, bool drapeau,
                                      std::int32_t d) {
  SArbre* candidat = nullptr;
  const bool dansSegment = position >= debut_ && position < fin_;
  const Liste<SArbre>* arbres = dansSegment ? &DonneArbresCommencantA(position) : nullptr;
  const bool cherche =
      arbres && !arbres->EstVide() && !(debut == 1 && e.affectes[0] && e.affectes[0]->ATraitSyntaxique(11));
  if (cherche) {
    // The trees are copied: the completions may enter the chart meanwhile.
    std::vector<SArbre*> suivants(arbres->begin(), arbres->begin() + arbres->DonneNombre());
    for (SArbre* y : suivants) {
      if (y->ATraitSyntaxique(37)) break;
      if (EstMotSeulVerbal(y) && (!candidat || y->DonneFin() > candidat->DonneFin())) candidat = y;
      if (debut >= e.nbLiens) continue;
      SArbre* precedentAffecte = debut >= 1 ? e.affectes[static_cast<std::size_t>(debut - 1)] : nullptr;
      if (y->mot && y->mot->EstCategorie(184) && y->nbLiens == 0 && debut == e.pivot && debut >= 1 &&
          precedentAffecte && !drapeau) {
        // A comma after the last element before the verb: it joins that element.
        const MarqueTas marque = MarqueTas::Prends(*tas_);
        SArbre* joint = precedentAffecte->RattacheGardantTraits(contexte_analyse_.get(), y, 321, tas_.get());
        if (!joint) {
          tas_->ReculeJusquaMarque(marque);
          continue;
        }
        joint->MetsTraitSyntaxique(28, true);
        SArbre* egal = nullptr;
        for (SArbre* k : noeudsElliptiques_)
          if (k->EstEgal(joint)) {
            egal = k;
            break;
          }
        if (egal) {
          tas_->ReculeJusquaMarque(marque);
          joint = egal;
        } else {
          noeudsElliptiques_.Ajoute(joint);
        }
        e.affectes[static_cast<std::size_t>(debut - 1)] = joint;
        CherchePartiesEllipse(e, n, b, debut, y->DonneFin(), drapeau, d);
        e.affectes[static_cast<std::size_t>(debut - 1)] = precedentAffecte;
        continue;
      }
      for (int i = debut; i < e.nbLiens; ++i) {
        const LienArbre& l = e.x->liens[i];
        if (l.indicateurs & (kLienInterne | kLienIncise)) continue;
        if (i >= e.pivot && b == 0 && (y->ATraitSyntaxique(21) || y->ATraitSyntaxique(27) || y->ATraitSyntaxique(23)))
          break;
        if (i == e.pivot - 1 && ATrait20_28_22(y)) {
          if (drapeau) break;
          continue;
        }
        if (PeutRemplacer(l.dependant, y, e.x, l.relation, i == e.pivot)) {
          e.affectes[static_cast<std::size_t>(i)] = y;
          CherchePartiesEllipse(e, n + (i < e.pivot), b + (i >= e.pivot), i + 1, y->DonneFin(),
                                i < e.pivot - 1 && ATrait20_28_22(y), std::max(d, y->numero));
          e.affectes[static_cast<std::size_t>(i)] = nullptr;
        }
        if (b > 0 || drapeau) break;
        if (i < e.pivot) i = std::max(i, e.pivot - 1);
      }
    }
  }
  // A leaf: build the member when what was assigned makes one.
  if (e.precedent >= d) return;
  if (b > 0 && debut < e.nbLiens) return;
  if (drapeau) return;
  SArbre* auxiliaireEtre = e.x->DonneAuxiliaireEtre();
  bool conjonction = false;
  if (n >= 1) {
    for (int i = std::min(e.pivot, e.nbLiens) - 1; i >= 0; --i) {
      SArbre* a = e.affectes[static_cast<std::size_t>(i)];
      if (!a) continue;
      const std::uint16_t k = a->DonneCategorie();
      if (k == 170 || k == 171 || k == 174) {
        --n;
        conjonction = true;
      } else if (k == 21) {
        --n;
      }
    }
    // Departure: a member that its conjunction opens and an adverb taking up
    // the first member ends goes on to the search for that adverb below
    // («Je pense que tu pars et que Paul aussi.»).
    if (conjonction && b > 0) return;
  }
  if (n == 0 && b < 2) return;
  SArbre* reprise = nullptr;
  if (n != 0 && b == 0 && !candidat) {
    // A member that ends the question takes the first member's right
    // dependants too: «Je vais bien, et toi ?».
    bool membreFinal = position + 1 == fin_ && contexte_analyse_->FinitParInterrogation();
    // Departure: so does a member that an adverb taking up the first one
    // ends, which the member then takes: «Il est content, et nous aussi.»,
    // also after a comma alone: «Il est content, nous aussi.».
    // The adverb ends the segment, or its final punctuation alone follows.
    if (!membreFinal && position < fin_)
      for (SArbre* a : DonneArbresCommencantA(position))
        if ((a->DonneFin() + 1 == fin_ || a->DonneFin() == fin_) && coord::EstAdverbeDeReprise(a)) {
          reprise = a;
          membreFinal = true;
          break;
        }
    if (conjonction && !reprise) return;
    if (!membreFinal && !e.x->DependantsDroiteTousParmiCodes(true, {26})) return;
    if (!coord::EstGenre(e.t, 2 | 4 | 8 | 16) && !reprise) return;
    if (auxiliaireEtre) {
      const int s = e.x->DonneIndiceLien(e.x->DonneDependantGauche(295));
      if (s >= 0 && s < e.nbLiens && e.affectes[static_cast<std::size_t>(s)]) {
        // Departure: a member ending the question copies the auxiliary with
        // the verb instead of sharing it: «Je suis fatigué, et toi ?».
        if (!membreFinal) return;
        auxiliaireEtre = nullptr;
      }
    }
  }
  if (auxiliaireEtre && e.pivot < e.nbLiens && !e.affectes[static_cast<std::size_t>(e.pivot)]) {
    e.pivot = e.x->DonneNbDependantsGauche(false);
    auxiliaireEtre = nullptr;
  }
  ConstruitEllipse(e, b == 0 ? candidat : nullptr, auxiliaireEtre, reprise);
  if (const int code = VerifieTempsLimite()) throw tErrAnalyse{code};
}

void Analyseur::ConstruitEllipse(EtatEllipse& e, SArbre* candidat, SArbre* auxiliaireEtre, SArbre* reprise) {
  int c = e.t->DonneFin();
  for (int i = std::min(e.pivot, e.nbLiens) - 1; i >= 0; --i)
    if (SArbre* a = e.affectes[static_cast<std::size_t>(i)]) {
      c = a->DonneFin();
      break;
    }
  if (c < debut_ || c >= fin_ || !e.x->mot) return;
  SArbre* verbe = candidat ? DonneMotImplicite(c, c, candidat->DonneNoMotTete(), 151, candidat->mot)
                           : DonneMotImplicite(c, c, e.x->DonneNoMotTete(), e.x->mot->DonneCategorie(), e.x->mot);
  if (!verbe) return;
  // A verb read with its subject is no imperative: neither is its copy once
  // it takes another person («Ça va, et toi ?», not the imperative «va»).
  if (!candidat) {
    const std::uint8_t modes = verbe->DonneTraitsVerbauxBruts();
    if ((modes & 8) && modes != 8 && !(e.x->DonneTraitsVerbaux() & 8))
      verbe->MetsModes(static_cast<std::uint8_t>(modes & ~8));
  }
  Liste<SArbre> liste;
  liste.Ajoute(verbe);
  bool drapeau26 = false;
  for (int i = e.pivot; i < e.nbLiens; ++i)
    if (e.x->liens[i].relation == 26) {
      SArbre* a = e.affectes[static_cast<std::size_t>(i)];
      drapeau26 = a && a->DonneCategorie() == 35;
      break;
    }
  int arret = 0;
  for (int i = std::min(e.pivot, e.nbLiens) - 1; i >= 0; --i) {
    if (e.x->liens[i].relation == 103) {
      arret = i + 1;
      break;
    }
    if (!CompleteLienEllipse(e, liste, i, candidat, 1, drapeau26)) return;
  }
  for (int i = e.pivot; i < e.nbLiens; ++i)
    if (!CompleteLienEllipse(e, liste, i, candidat, 2, drapeau26)) return;
  if (auxiliaireEtre) {
    Liste<SArbre>* faits = RattacheAuxTetes(auxiliaireEtre, liste, 0, 0, 1, e.t, e.x);
    if (!faits) return;
    liste.Vide();
    for (SArbre* t : *faits) liste.Ajoute(t);
  }
  // The adverb taking up the first member joins the clause before its
  // conjunction does: a completive closed by «que» takes no adverb after it.
  if (reprise) {
    contexte_analyse_->ReinitialiseEtat();
    Liste<SArbre>* faits = RattacheAuxTetes(reprise, liste, 0, 0, 1, e.t, e.x);
    if (!faits) return;
    liste.Vide();
    for (SArbre* t : *faits) liste.Ajoute(t);
  }
  for (int i = arret - 1; i >= 0; --i)
    if (!CompleteLienEllipse(e, liste, i, candidat, 1, drapeau26)) return;
  for (SArbre* t : liste) e.resultat->Ajoute(t);
}

bool Analyseur::CompleteLienEllipse(EtatEllipse& e, Liste<SArbre>& liste, int i, SArbre* candidat, int cote,
                                    bool drapeau26) {
  const LienArbre& l = e.x->liens[i];
  if (l.indicateurs & (kLienInterne | kLienIncise)) return true;
  const std::uint16_t r = l.relation;
  SArbre* d = l.dependant;
  contexte_analyse_->ReinitialiseEtat();
  SArbre* y = e.affectes[static_cast<std::size_t>(i)];
  if (y) {
    std::uint16_t attendue = r;
    if (r == 52) {
      attendue = 50;
    } else if (r == 295 && y->mot && (y->mot->EstCategorie(109) || y->mot->EstCategorie(112))) {
      SArbre* s = DonneSujetImplicite(y->DonneFin(), y->DonneFin(), y);
      if (!s || !RattacheCompletion(e, liste, s, cote, true, 295, 295, true)) return false;
      attendue = 258;
    } else if (d->DonneCategorie() == 151 && d->mot && d->mot->EstCategorie(205) && y->mot &&
               y->mot->EstCategorie(205)) {
      if (SArbre* auxiliaire = d->DonneDependantGauche(52)) {
        Liste<SArbre> seul;
        seul.Ajoute(y);
        Liste<SArbre>* faits = RattacheAuxTetes(auxiliaire, seul, 1, 52, 1, e.t, d);
        if (!faits) return false;
        y = faits->DonnePremier();
      }
    } else if (!PeutRemplacer(d, y, e.x, r, i == e.pivot)) {
      return false;
    }
    if (y->ATrait(633) && !d->ATrait(633))
      attendue = 58;
    else if (y->ATrait(635) && !d->ATrait(635))
      attendue = 60;
    else if (y->ATrait(636) && !d->ATrait(636))
      attendue = 57;
    return RattacheCompletion(e, liste, y, cote, false, r, attendue, r == 295);
  }
  SArbre* complement = d;
  if (r == 295 && i >= 1 && e.x->liens[i - 1].relation == 258 && e.affectes[static_cast<std::size_t>(i - 1)]) {
    SArbre* a = e.affectes[static_cast<std::size_t>(i - 1)];
    complement = DonneSujetImplicite(a->DonneFin(), a->DonneFin(), a);
    if (!complement) return false;
    return RattacheCompletion(e, liste, complement, cote, true, r, r, true);
  } else if (r == 203 && drapeau26) {
    return true;
  } else if (r == 52 && d != candidat && d->mot) {
    SArbre* verbe = liste.DonnePremier();
    const int p = verbe ? verbe->DonneDebut() : d->DonneDebut();
    complement = DonneMotImplicite(p, p, d->DonneNoMotTete(), d->mot->DonneCategorie(), d->mot);
    if (!complement) return false;
  }
  return RattacheCompletion(e, liste, complement, cote, true, r, r);
}

bool Analyseur::RattacheCompletion(EtatEllipse& e, Liste<SArbre>& liste, SArbre* y, int cote, bool utiliseCote,
                                   std::uint16_t relation, std::uint16_t attendue, bool sujetRepris) {
  if (relation == 295 && !liste.EstVide()) {
    if (SArbre* v = DonneNoeudVerbeConjugue(liste.DonnePremier())) {
      v->MetsPersonne(y->DonnePersonne());
      std::uint8_t nombre = y->DonneNombreLex();
      if (nombre == 3) nombre = y->mot && y->mot->EstCategorie(113) ? 2 : 1;
      v->MetsNombreLex(nombre);
    }
  }
  // Heuristic of ours: the copy now has the person and number of the pronoun
  // that takes up the subject («Elle est contente, nous aussi»), or of the
  // member's own subject («Je crois que tu l'as vu et que Marie aussi»);
  // weighing that subject against the first member's would count the
  // ellipsis as a fault.
  Liste<SArbre>* faits = RattacheAuxTetes(y, liste, utiliseCote ? static_cast<std::uint32_t>(cote) : 0, attendue, 1,
                                          e.t, sujetRepris ? nullptr : e.x);
  if (!faits) return false;
  liste.Vide();
  for (SArbre* t : *faits) liste.Ajoute(t);
  return true;
}
