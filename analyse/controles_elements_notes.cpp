// Checks of an element put forward after its verb and taken up by one of the
// verb's pronouns (relation 142; relation 43 shares the relation check), and
// the resumption test of a pronoun. Read-only on the trees; the weighting
// scales the context's `poids`.
#include "analyse/controles_elements_notes.h"

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/sarbre_navigation.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// Decides whether an element standing after its verb may be linked to it, and how that reading is
// weighed. VerifieEtNoteRelation first calls EstRelationNoteeExclue, which can refuse the pair,
// then PenaliseElementMisEnEvidence, which only scales the weight. The refusal check searches the
// head's dependants for a pronoun that EstRepriseAdmise accepts; that method settles some
// categories itself and leaves the others to EvalueRepriseEnonceIndependant or
// EvalueRepriseSimple. The pronoun methods and the weighting act on the same context weight, so
// their factors accumulate.
bool MarqueCoocs(const ContexteAnalyse* c) { return c->marquesCoocs[0] != 0 || c->marquesCoocs[1] != 0; }

bool EstGroupe601(SArbre* n) { return EstCategorieDansGroupe(n->DonneCategorie(), 601); }

bool EstProposition468Ou463EnRelation11(SArbre* n, std::uint16_t r) {
  const std::uint16_t c = n->DonneCategorie();
  return r == 11 && (c == 468 || c == 463);
}

bool DependantsTousParmi(SArbre* n, std::initializer_list<std::uint16_t> codes) {
  // A node without dependants passes, since the loop then finds nothing to reject.
  for (int i = 0; i < n->nbLiens; ++i) {
    bool parmi = false;
    for (std::uint16_t c : codes) parmi = parmi || n->liens[i].relation == c;
    if (!parmi) return false;
  }
  return true;
}

// The coordination kinds that may not repeat after the head (16, 8, 4).
int GenreCoordination(SArbre* n) {
  if (!n->EstCoordination()) return 0;
  const std::uint16_t c = n->DonneCategorie();
  if (!EstCategorieDansGroupe(c, 632) && c != 513) return 0;
  // The order decides for a coordination that answers to several kinds: the first match wins. 0
  // means no coordination, or none of these kinds.
  if (n->EstCoordinationGenre16()) return 16;
  if (n->EstCoordinationGenre8()) return 8;
  if (n->EstCoordinationGenre4()) return 4;
  return 0;
}

bool EstCoordinationDeMemeGenre(SArbre* n, SArbre* element) {
  // The test on g keeps two zeros from matching; without it, two nodes that are no coordination
  // would count as repeats of each other.
  const int g = GenreCoordination(n);
  return g && g == GenreCoordination(element);
}

// Carries the context and the element through the search's void pointer, because the callback is a
// plain function and cannot capture them.
struct Reprise {
  ContexteAnalyse* contexte;
  SArbre* element;
};

bool EstPronomDeReprise(SArbre* pronom, void* d, std::uint16_t relation) {
  // The pointer must be to a Reprise. The call below can scale the context's weight as well as
  // answer.
  const Reprise* r = static_cast<const Reprise*>(d);
  return r->contexte->EstRepriseAdmise(pronom, r->element, relation);
}

bool EstAdjectifOuParticipe(Mot* m) {
  return m->EstCategorie(51) || m->EstCategorie(208) || m->AAutreLectureDeCategorie(51) ||
         m->AAutreLectureDeCategorie(208);
}

// A noun (or proper noun) X before a group Y that is not determined and
// reads as a noun, an adjective or a participle.
bool EstNomAvecQualifiantNonDetermine(SArbre* x, SArbre* y) {
  if (!(ACategorieDeMot(x, 45) || ACategorieDeMot(x, 68)) || !y->mot || y->EstDetermine()) return false;
  return y->mot->EstCategorie(45) || EstAdjectifOuParticipe(y->mot);
}

// A determined noun X of the gender and number of Y (neither both), without a relative.
bool EstNomDetermineAccordeSansRelative(SArbre* x, SArbre* y) {
  if (!ACategorieDeMot(x, 45) || !x->EstDetermine()) return false;
  const std::uint8_t g = x->DonneGenreLex(), n = x->DonneNombreLex();
  // Values are compared whole, not as shared bits, so 3 (both) never matches: X masculine (1) and
  // Y of both genders (3) fail, though they would overlap as bits.
  return g == y->DonneGenreLex() && g != 3 && n == y->DonneNombreLex() && n != 3 && !x->DonneDependantDroite(271);
}

// The gender and number an element is taken up with: the node's, else its
// determiner's, else masculine singular.
void DonneTraitsDeReference(SArbre* n, std::uint8_t* genre, std::uint8_t* nombre) {
  // The node is its own source only when it has both gender and number. If either is lacking, the
  // determiner gives both, so the pair always comes from one place.
  SArbre* source = n;
  if (!(n->AGenre() && n->ANombre())) source = n->DonneDependantGauche(122);
  if (!source) {
    *genre = *nombre = 1;
    return;
  }
  const std::uint16_t c = source->DonneCategorie();
  // These sources count as masculine whatever their own gender; only a coordination makes the
  // number 2.
  if (source->EstAutonyme(1) || c == 84 || c == 87 || c == 89 || c == 90 || c == 91 || c == 93) {
    *genre = 1;
    *nombre = source->EstCoordination() ? 2 : 1;
    return;
  }
  *genre = source->DonneGenreSem(false);
  *nombre = source->DonneNombreSem(false);
}

}  // namespace

bool EstRelationNoteeExclue(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  const std::uint16_t cd = d->DonneCategorie();
  // 1.
  if (d->ATraitSyntaxique(53) || !VerifiePaireAvecVerbe(c, h, d) || h->ATraitSyntaxique(71) || cd == 455 ||
      (cd == 406 && c->EvalueComplementDeTemps(h, d)))
    return true;
  // 2.
  if (ArbreEstNomOuNomDetermine(d, true) && d->EstSansMarquesAppariees() && h->ChercheDansDependantsDroite(EstGroupe601, false))
    return true;
  // 3.
  if ((cd == 468 || cd == 463) && ChaineDroiteSelonCode(h, EstProposition468Ou463EnRelation11, true)) return true;
  // 4.
  if (EstMotDuNoeud(h, 1837) && !h->ACoocDrapeau(2)) return true;
  // 5.
  const bool etre = EstMotDuNoeud(h, 1671);
  if (etre && !h->ACoocDrapeau(4)) {
    SArbre* r281 = h->DonneDependant(281);
    // An end equal to a start means that the two touch: a head ending at 4 refuses an element
    // starting at 4. The word of dependant 281 counts like the head itself, and flag 4 lifts both
    // refusals.
    if (h->mot->DonneFin() == d->DonneDebut() || (r281 && r281->mot && r281->mot->DonneFin() == d->DonneDebut()))
      return true;
  }
  // 6. A pronoun of the head must take the element up.
  if (etre && DependantsTousParmi(h, {295, 26, 203})) return true;
  // The search is not a pure test: the pronouns it tries may scale the weight through
  // EstRepriseAdmise. Running it twice for one pair would apply those factors twice.
  Reprise reprise{c, d};
  if (!h->ADependantAvecDonneeEtRelation(EstPronomDeReprise, &reprise, true)) return true;
  // 7.
  return GenreCoordination(d) && h->ChercheDansDependantsDroiteAvec(EstCoordinationDeMemeGenre, d, false);
}

// Refuses nothing: factors pile up step by step. The first three steps concern every element, the
// rest only a clause of category 463.
void PenaliseElementMisEnEvidence(ContexteAnalyse* c, SArbre* e, SArbre* v) {
  // 1.-2.
  if (MarqueCoocs(c)) c->MultipliePoids(38);
  if (!e->TermineLaPhrase(c)) {
    if (e->ATraitSyntaxique(20))
      c->MultipliePoids(102);
    else
      c->DivisePoidsParDeux();
  }
  // 3.
  if (e->EstCoordination()) {
    SArbre* r = v->DonneNoyauDroit(false);
    // The three tests below do not exclude one another. Two proper nouns are halved, and if the
    // second also has an adjective reading and no determiner, the factor 89 comes on top.
    if (r && r->mot && e->mot) {
      if ((r->mot->EstCategorie(51) || r->mot->EstCategorie(208)) && EstAdjectifOuParticipe(e->mot) && !e->EstDetermine())
        c->DivisePoidsParDeux();
      if (r->mot->EstCategorie(68) && e->mot->EstCategorie(68)) c->DivisePoidsParDeux();
      if (EstNomAvecQualifiantNonDetermine(r, e)) c->MultipliePoids(89);
    }
  }
  // 4.-5.
  if (e->DonneCategorie() != 463) return;
  if (EstMotDuNoeud(v, 1671)) {
    SArbre* sujet = v->DonneDependant(295);
    // Dependant 50 spares the pair this factor only if its category is in group 631; one outside
    // the group counts as if there were none.
    SArbre* r50 = v->DonneDependant(50);
    if (sujet && sujet->DonneCategorie() == 122 && (!r50 || !EstCategorieDansGroupe(r50->DonneCategorie(), 631)))
      c->MultipliePoids(51);
  }
  // 6.-7. A clause repeating, after «avoir», the object its participle agrees with.
  if (!EstMotDuNoeud(e->DonneDependantGauche(52), 1569)) return;
  // Masculine singular is the participle's unmarked form, so it shows no agreement to look for.
  if (e->DonneNombreLex() == 1 && e->DonneGenreLex() == 1) return;
  if (e->ACoocDrapeau(2) || !e->DonneCoocsSelon(1, 2616, 0)) return;
  // The matching noun must have exactly the clause's gender and number, so a clause with 3 for
  // either finds none and keeps its weight.
  if (!v->ChercheDansDependantsDroiteAvec(EstNomDetermineAccordeSansRelative, e, false)) return;
  c->MultipliePoids(44);
}

bool ContexteAnalyse::VerifieEtNoteRelation(SArbre* tete, SArbre* dependant) {
  // The refusal runs first so that a refused pair never reaches the weighting. Mind the argument
  // order: head then element here, element then verb in the next call.
  if (EstRelationNoteeExclue(this, tete, dependant)) return false;
  PenaliseElementMisEnEvidence(this, dependant, tete);
  return true;
}

// ---- A pronoun taking up an element put forward ------------------------------------------------

bool SArbre::EstNonPronominalOuCode281(std::uint16_t code) {
  // True means that the node is not to be treated as a pronoun, so the caller rejects it. Relation
  // 281 and trait 4 decide before the word is looked at.
  if (code == 281 || ATraitSyntaxique(4)) return true;
  if (!mot) return true;
  const std::uint16_t c = mot->DonneCategorie();
  if (c == 122 || (c == 113 && DonnePersonne() == 4) || c == 119 || mot->EstMotFixe(1497) ||
      mot->EstCategorie108Ou146A150() || c == 109)
    return false;
  // Under relation 92 these two categories are not accepted here and fall to the last test, which
  // lets through only word 1516.
  if ((c == 133 || c == 63) && code != 92) return false;
  return !mot->EstMotFixe(1516);
}

bool ContexteAnalyse::EstRepriseAdmise(SArbre* d, SArbre* n, std::uint16_t relation) {
  // 1.
  if (d->EstNonPronominalOuCode281(relation) || !d->mot) return false;
  const std::uint16_t cd = d->mot->DonneCategorie();
  const std::uint16_t cn = n->DonneCategorie();
  // 2. A personal pronoun takes up a pronoun group of its person.
  if (EstCategorieDansGroupe(cn, 633)) {
    if (!(cd == 149 || (cd == 108 && !d->mot->EstMotFixe(454)) || cd == 150)) return false;
    // Persons are sets of bits and one shared bit is enough. A difference of number, by contrast,
    // is weighed by 96 and not refused.
    if (!(d->DonnePersonne() & n->DonnePersonne())) return false;
    if (!(d->DonneNombreSem(false) & n->DonneNombreSem(false))) MultipliePoids(96);
    return true;
  }
  // 3.-4.
  if (EstCategorieDansGroupe(cn, 635)) return cd == 146 && relation != 81 && relation != 50 && relation != 297;
  if (cn == 420) return cd == 150 && (relation == 84 || relation == 100);
  // 5. A clause or a verb.
  if (cn == 463 || cn == 464 || cn == 468 || cn == 151) {
    // True for a verb with verbal traits 16 that starts at or after the pronoun's end. It then
    // admits only a neutral demonstrative, which is why that test stands before the use of g.
    const bool g = cn == 151 && n->DonneTraitsVerbaux() == 16 && n->DonneDebut() >= d->mot->DonneFin();
    if (ArbreEstPronomDemonstratifNeutre(d)) return true;
    if (g) return false;
    if (cd == 150 || cd == 146) return true;
    if (cd != 148 || d->DonneNombreSem(false) == 2) return false;
    // Only a plain feminine is refused: gender 1 passes, and so does 3, which an elided form can
    // have. The number test above works the same way with 2.
    return d->DonneGenreSem(false) != 2;
  }
  // 6.
  if (!n->EstDetermine() && (n->DonneDependantDroite(199) || n->EstNomDeMesure()))
    return d->EstCategPronomDemonstratifCeOuMotCela();
  // Only a marked element that is also an independent utterance goes this way; an unmarked one
  // always takes the simple check.
  if (!n->EstSansMarquesAppariees() && n->EstEnonceIndependantVariante(this))
    return EvalueRepriseEnonceIndependant(d, n, relation);
  return EvalueRepriseSimple(d, n);
}

bool ContexteAnalyse::EvalueRepriseSimple(SArbre* d, SArbre* n) {
  // 1.
  if (!n->EstSansMarquesAppariees() && !n->EstEnonceIndependant(this)) return false;
  if (!d->mot) return false;
  const std::uint16_t cd = d->mot->DonneCategorie();
  const std::uint16_t cn = n->DonneCategorie();
  SArbre* determinant = n->DonneDependantGauche(122);
  // 2. By the pronoun.
  switch (cd) {
    // This category is always accepted; its origin decides only whether 108 is applied.
    case 122:
      if (d->mot->EstOrigineEntre1Et5(true)) MultipliePoids(108);
      return true;
    case 146:
      if (cn == 423 || cn == 468) return true;
      if (determinant && (determinant->ATrait(1064) || determinant->DonneCategorie() == 253 ||
                          determinant->DonneCategorie() == 254)) {
        MultipliePoids(89);
        return true;
      }
      // Leaving the switch here ends in a refusal: the steps below accept only categories 148 and
      // 113. The same holds for every category not listed.
      break;
    case 148:
      if (cn == 423 || cn == 468) return true;
      break;
    case 119:
      if (determinant && determinant->ATrait(1066) && determinant->DonneNombreSem(false) == 1) DivisePoidsParDeux();
      return true;
    default:
      break;
  }
  std::uint8_t genre = 1, nombre = 1;
  DonneTraitsDeReference(n, &genre, &nombre);
  // 3. A demonstrative pronoun at an end of the sentence.
  if (cn == 120) {
    const bool debut = CommenceLaPhrase(n), fin = n->TermineLaPhrase(this);
    // Applied before the pronoun is examined, so the factor can stand even when the tests below
    // refuse it.
    if (!debut && fin) MultipliePoids(108);
    if ((debut || fin) && cd == 148 && (d->DonneGenreSem(false) & genre) && (d->DonneNombreSem(false) & nombre))
      return true;
  }
  // 4.
  if (!determinant || !(determinant->ATrait(1066) || determinant->ATrait(1068) || determinant->ATrait(1072)))
    return false;
  // 5. «le», or a third-person subject pronoun («on» only for a human noun).
  const bool troisieme = cd == 113 && (d->DonnePersonne() & 4) && !(ArbreEstMotOnOuLOn(d) && !n->AInfoFlexionSauf(1645));
  if (!troisieme && cd != 148) return false;
  // 6.
  if (!(d->DonneNombreSem(false) & nombre)) MultipliePoids(83);
  if (!(d->DonneGenreSem(false) & genre)) MultipliePoids(83);
  // Differences accumulate and do not refuse: «le» (1, 1) for a feminine plural (2, 2) shares no
  // bit either time and takes 83, 83 and then 89. With full agreement only 89 applies.
  MultipliePoids(89);
  return true;
}

bool ContexteAnalyse::EvalueRepriseEnonceIndependant(SArbre* d, SArbre* n, std::uint16_t relation) {
  if (!d || !n || !d->mot) return false;
  // 1. The persons.
  const std::uint8_t pd = d->ACategorieFlechie() ? d->DonnePersonne() : 4;
  // A node that does not inflect counts as third person (4), so a plain noun agrees with a
  // third-person pronoun and not with a first-person one.
  const std::uint8_t pn = n->ACategorieFlechie() ? n->DonnePersonne() : 4;
  if (!(pd & pn)) return false;
  // 2.
  std::uint8_t genre = 1, nombre = 1;
  DonneTraitsDeReference(n, &genre, &nombre);
  const std::uint16_t cd = d->mot->DonneCategorie();
  const int membres = coord::NbMembres(n);
  const std::int32_t genreCoordination = coord::Genre(n);
  // 3. The accepting flag.
  bool f = EstMotDuNoeud(d, MotFixeCela) || (EstMotDuNoeud(d, 1516) && CommenceLaPhrase(n) && n->EstCoordination()) ||
           (cd == 122 && !d->mot->EstOrigineEntre1Et5(true));
  if (cd == 133 && n->EstCoordination()) {
    SArbre* dernier = coord::DernierMembre(n);
    // A coordination of kind 1 needs three members, or exactly two with the last ending before the
    // pronoun starts. Two members that follow the pronoun do not set the flag.
    if (genreCoordination == 2 || genreCoordination == 4 || (genreCoordination == 1 && membres >= 3) ||
        (membres == 2 && dernier && dernier->mot && dernier->mot->DonneFin() <= d->DonneDebut()))
      f = true;
  }
  // 4. The penalty flag.
  SArbre* determinant = n->DonneDependantGauche(122);
  const bool troisieme =
      cd == 113 && (d->DonnePersonne() & 4) && !(ArbreEstMotOnOuLOn(d) && !n->AInfoFlexionSauf(1645));
  bool r = cd == 109 || (troisieme && !determinant) ||
           (troisieme && determinant && !determinant->ATrait(1080) && determinant->DonneCategorie() != 253 &&
            determinant->DonneCategorie() != 254) ||
           n->EstAutreOuConsorts();
  // The penalty flag implies acceptance: such a pronoun may pass, but pays for any disagreement in
  // step 8.
  if (r) f = true;
  // 5.
  if (cd == 119) {
    if (determinant && determinant->ATrait(1066) && determinant->DonneNombreSem(false) == 1) MultipliePoids(108);
    f = true;
  }
  // 6. A clitic pronoun.
  if (d->mot->EstCategorie108Ou146A150()) {
    if (EstMotDuNoeud(d, 454)) return false;
    // A clitic that starts before the end of the element's word needs the accepting flag, unless
    // its relation is 81, 50 or 297.
    if (n->mot && d->DonneDebut() < n->mot->DonneFin() && relation != 81 && relation != 50 && relation != 297 && !f)
      return false;
    if (!EstMotDuNoeud(d, 447)) {
      if (determinant && (determinant->ATrait(1080) || determinant->DonneCategorie() == 253 ||
                          determinant->DonneCategorie() == 254) &&
          !(n->EstCoordination() && n->EstAutreOuConsorts()))
        return false;
      // Set after the refusal above, so a clitic that passes is weighed for disagreement like the
      // cases of step 4; word 447 skips both.
      r = true;
    }
  } else if (!f) {
    return false;
  }
  // 7.
  if (n->mot && n->mot->EstCategorie151Ou204A208() &&
      (d->DonneCategorie() == 113 || !(d->DonneNombreSem(false) & nombre) || !(d->DonneGenreSem(false) & genre)))
    return false;
  // 8.
  if (r) {
    // Without the penalty flag a disagreement costs nothing, as for «cela» taking up a plural.
    // With it, a wrong number and a wrong gender each cost 96.
    if (!(d->DonneNombreSem(false) & nombre)) MultipliePoids(96);
    if (!(d->DonneGenreSem(false) & genre)) MultipliePoids(96);
  }
  return true;
}
