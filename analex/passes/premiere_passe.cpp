// The first disambiguation pass: its trigger searches and its rules, run
// one after the other at one token position, each on the state the earlier
// ones left (a rule whose trigger or conditions fail does nothing).
#include "analex/passes/index_regles.h"
#include "analex/passes/notation_passes.h"
#include "verbule/contexte_perso.h"
#include "mots/lexie.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_propositions_neuronales.h"
#include "reglages/services_reglages.h"
#include "constantes/codes_composes.h"
#include "constantes/ensembles_categories.h"
#include "analex/predicats_lectures.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_traits_regions_origines.h"

// Searches the readings that start at the position through TrouveDansListe, with the same strict
// last argument that Position::Sure and Toute pass. With seulementSures false, a doubtful reading
// may come back, so a caller that needs a sure one has to ask for it.
Mot* Analex::TrouveLectureParTest(int position, const Predicat& test, bool seulementSures) const {
  VerifiePosition(position);
  return TrouveDansListe(test, LecturesParDebut(position), seulementSures, true);
}

// Reaches readings that the ordinary searches pass over: the walk refuses state 2 and readings
// held for the restart, and lets other states through, state 3 included. Rule 114 relies on this
// to find a reading already set aside and make it active again; rules 54 and 133 use it too.
Mot* Analex::TrouveLectureNonElimineeParTest(int position, const Predicat& test, bool seulementSures) const {
  VerifiePosition(position);
  for (Mot* m : LecturesParDebut(position)) {
    if (m->DonneEtat() == 2 || EstRetenuePourRelance(m)) continue;
    // Sure means here neither origin 1 to 6 nor origin 10 or 11. The caller's test comes last, so
    // it is not run on a reading that the state or the origin already refuses. The first reading
    // that passes, in list order, is returned.
    if (seulementSures && (m->EstOrigineEntre1Et6(true) || m->EstOrigine10Ou11())) continue;
    if (test(m)) return m;
  }
  return nullptr;
}

namespace {

using namespace passes;

// EstFormeCompatibleVoisine looks at the neighbours and costs more than a category test, so the
// two categories stand first and the walk is spared for the other readings of the position.
bool EstVerbeOuAuxiliaireSansFormeCompatible(Mot* m) {
  return (m->EstCategorie(151) || m->EstCategorie(206)) && !m->EstFormeCompatibleVoisine();
}

// Rule 1: a verb without compatible neighbouring form after a determiner.
void Regle1(const Position& x) {
  // The determiner before it first: the verb's test walks its neighbours.
  if (!x.PeutAvoirAGauche<53>()) return;
  // The guard repeats the categories the test itself asks for, so that the position's prints can
  // refuse without a walk of the list. A guard must be true of the position whenever some reading
  // passes the test; a narrower one would silently lose triggers. Toute is used because a doubtful
  // verb counts here too.
  Mot* v = x.Toute(Cats<151, 206>, EstVerbeOuAuxiliaireSansFormeCompatible);
  if (!v) return;
  Mot* d = x.Precedent(v, Cat<53>, true);
  if (!d) return;
  // Both masks are compared whole: a «son» of both genders has gender mask 3 and does not enter
  // this branch. The feminine singular determiner loses weight with 75, whereas a verb with trait
  // 1247 sets the determiner aside. The two cases exclude each other, and the first one wins.
  if (EstVerbeFiltre(v) && d->EstMotFixe(MotFixeSonDet) && d->DonneNombre() == 1 && d->DonneGenre() == 2)
    x.Echelle(d, Cat<53>, 75);
  else if (v->ATrait(1247))
    x.Ecarte(d, Cat<53>);
  // This test is independent of the two branches above and still works from d, even if its reading
  // has just been set aside: d serves as the place whose readings are filtered. «la» opening the
  // sentence keeps its complement pronoun readings there.
  if (EstVerbeOuAuxiliaireModeTempsBit16(v) && FormeEst(d, u"la") && d->EstEnDebutDePhrase(false))
    x.Garde(d, EstPronomPersonnelComplement);
}

// Rule 2: «avoir» (not «a») before an infinitive of no compatible form.
void Regle2(const Position& x) {
  // The form «a» is refused by its text, so other forms of «avoir» remain. An «avoir» of origin 1
  // to 5 is accepted if the position has no other reading of category 5; one of another origin is
  // accepted without that question.
  Mot* t = x.Sure(Cat<151>, [&x](Mot* m) {
    return m->EstCategorie(151) && m->EstMotFixe(MotFixeAvoir) && !FormeEst(m, u"a") &&
           (!m->EstOrigineEntre1Et5(true) || !x.Autre(m, Cat<5>));
  });
  if (!t) return;
  // The mode mask must be exactly 16, so a reading that may also be another mode is not taken for
  // the infinitive. The lambda is used for both searches below, which keeps the two steps on the
  // same kind of word.
  auto infinitif = [](Mot* m) {
    return m->EstCategorie(151) && m->DonneModes() == 16 && !m->EstFormeCompatibleVoisine() && m->ADrapeauLexieVerbe();
  };
  Mot* n = x.Suivant(t, infinitif, false);
  if (!n) return;
  // Toujours passes every reading, so the infinitive just found is lowered along with its rivals.
  // The next step then lifts an infinitive of origin 1 to 5 again; done in the other order, the
  // lift would be wiped out by this scaling.
  x.Echelle(n, passes::Toujours, 10);
  // Rehausse multiplies by 100/75 and stops at 128: a percentage of 60 becomes 80, and 96 or more
  // ends at 128. The search is made afresh because the first infinitive found may have another
  // origin.
  if (Mot* n2 = x.Suivant(
          t, [&infinitif](Mot* m) { return m->EstOrigineEntre1Et5(true) && infinitif(m); }, false))
    Rehausse(n2, 75);
}

// Rule 4: a participle of an invariable past participle after «être» alone.
void Regle4(const Position& x) {
  // The fixed word given first is a guard read from the word-number print. The last condition
  // refuses a form of «être» that has any other active reading, since the rule draws its
  // conclusion from the auxiliary alone.
  Mot* t = x.Toute(MotFixeEtreV, [&x](Mot* m) {
    return m->EstCategorie(151) && m->EstMotFixe(MotFixeEtreV) && !x.Autre(m, passes::Toujours);
  });
  if (!t) return;
  // The same test finds the participle and later sets it aside, so at that place the readings of
  // this kind go and the others are left to the following rules.
  auto invariable = [](Mot* m) { return m->EstCategorie(205) && m->AParticipePasseInvariable(false); };
  Mot* o = x.Suivant(t, invariable, true);
  if (!o) return;
  Mot* w = t;
  // Walks left over at most three sure complement pronouns, starting from «être». A «se» among
  // them ends the rule with the participle kept: with «se» directly before «être», the first turn
  // returns. A word that is no such pronoun stops the walk, and the participle then goes.
  for (int i = 0; i < 3; ++i) {
    w = x.Precedent(w, EstPronomPersonnelComplement, true);
    if (!w) break;
    if (w->EstMotFixe(MotFixeSe)) return;
  }
  x.Ecarte(o, invariable);
}

// Rules 10 and 11: a noun whose other reading carries a number trait that
// its left word contradicts.
void ReglesNombre(const Position& x, bool pluriel) {
  // The trait is known at run time, while the guards below need theirs as template arguments, so
  // the pair 426 and 430 is written in both places. Changing one without the other would make the
  // guard refuse positions that the search should see.
  const typTrait trait = pluriel ? 426 : 430;
  // The other reading is one of the position's (Analex::TrouveAutreLecture).
  if (!(pluriel ? x.PeutPasser(Traits<426>) : x.PeutPasser(Traits<430>))) return;
  // The noun must allow the number asked for, and a different reading of its place must carry the
  // trait. A noun with number mask 3 passes for both calls of the rule.
  Mot* t = x.Sure(Cat<45>, [&x, pluriel, trait](Mot* m) {
    return m->EstCategorie(45) && (pluriel ? EstPluriel(m) : EstSingulier(m)) &&
           x.Autre(m, [trait](Mot* o) { return o->ATrait(trait); });
  });
  if (!t) return;
  // Looks for a left word that may have the opposite number. The number helpers test one bit, so a
  // determiner with mask 3 counts as singular for the plural rule and as plural for the singular
  // one, and in both cases protects the readings with the trait.
  auto accordeAGauche = [pluriel](Mot* g) {
    const bool nombre = pluriel ? EstSingulier(g) : EstPluriel(g);
    if (!nombre) return false;
    return g->EstCategorie(53) || g->EstCategorie(51) || g->EstCategorie(208) || EstParticipePasseOuAdjectifProbable(g);
  };
  // A left word of the opposite number speaks for the other reading, and nothing changes. Without
  // one, the readings with the trait are set aside in state 3, through the final argument of
  // Ecarte.
  if (x.Precedent(t, accordeAGauche, false)) return;
  x.Ecarte(
      t, [trait](Mot* m) { return m->ATrait(trait); }, true);
}

// Rule 16: «entre» read as a form of «entrer».
void Regle16(const Position& x) {
  // The other reading must end where the verb ends: a longer expression that merely starts with
  // «entre» does not make the verb doubtful. Time, mode and person are tested by bit, but the
  // number must be exactly singular.
  Mot* t = x.Sure(MotFixeEntrer, [&x](Mot* m) {
    return m->EstMotFixe(MotFixeEntrer) && (m->DonneTemps() & 1) && (m->DonneModes() & 1) && m->DonneNombre() == 1 &&
           (m->DonnePersonnes() & 4) &&
           x.Autre(m, [m](Mot* o) { return o->EstCategorie(4) && o->DonneFin() == m->DonneFin(); });
  });
  if (!t) return;
  // The cases are tried in order and the first decisive one returns: «dans» after the word proves
  // the verb, a noun with trait 2553 before it speaks against it, and then come the numbers and
  // hours. The scaling at the end is reached when none of these decided.
  if (x.Suivant(t, Fixe<MotFixeDans>, true)) {
    x.Garde(t, Fixe<MotFixeEntrer>);
    return;
  }
  auto pluriel1066 = [](Mot* m) {
    return m->EstCategorie(53) && EstPluriel(m) && (m->ATrait(1066) || m->ATrait(1068) || m->ATrait(1072));
  };
  // After such a noun the verb goes in any case. A number or a plural determiner to the right
  // makes it an ordinary setting aside; with neither, a is null and the verb is set aside in state
  // 3. The left word's readings of other kinds are then scaled with 80.
  if (Mot* l = x.Precedent(t, EstCategNom45EtTrait2553, false)) {
    Mot* a = x.Suivant(
        t, [&pluriel1066](Mot* m) { return EstNombreNonUnitaire(m) || pluriel1066(m); }, true);
    x.Ecarte(t, Fixe<MotFixeEntrer>, a == nullptr);
    x.Echelle(
        l, [](Mot* m) { return !EstCategNom45EtTrait2553(m); }, 80);
    return;
  }
  // Accepts an hour directly, or a number followed by an hour-like word, which takes a second step
  // to the right. In «entre deux heures», «deux» passes as a number and «heures» as the word after
  // it, so the preposition is kept. The numeral «un» is refused, being also an article.
  auto heureApres = [&x](Mot* m) {
    if (m->EstCategorie(90) || m->EstMotFixe(MotFixeAutreAdj)) return true;
    if (!(m->EstCategorie(69) || m->EstCategorie(71)) || m->EstMotFixe(MotFixeUnNumCard)) return false;
    return x.Suivant(
               m,
               [](Mot* h) {
                 return h->EstCategorie(90) || h->EstMotFixe(MotFixeHeure) || h->ATrait(1416) ||
                        (h->DonneInfoFlexion(1862) && h->DonneInfoFlexion(1703));
               },
               false) != nullptr;
  };
  if (x.Suivant(t, heureApres, true)) {
    x.Garde(t, Fixe<MotFixeEntre>);
    return;
  }
  // A number alone is enough, but a plural determiner needs a number after it. This evidence is
  // weaker than the hours above, so it lowers the verb with 50 instead of removing it; a sentence
  // start does the same, and a comma before costs it less, with 85.
  const bool nombre =
      x.Suivant(
          t,
          [&x, &pluriel1066](Mot* m) {
            return EstNombreNonUnitaire(m) || (pluriel1066(m) && x.Suivant(m, EstNombreNonUnitaire, false));
          },
          true) != nullptr;
  if (nombre || t->EstEnDebutDePhrase(false))
    x.Echelle(t, Fixe<MotFixeEntrer>, 50);
  else if (x.Precedent(t, Cat<184>, true))
    x.Echelle(t, Fixe<MotFixeEntrer>, 85);
}

// Rule 17: an adverb that is also «de» before a plural adjective and noun.
void Regle17(const Position& x) {
  // The adverb and «de» are two readings that start at this same position, not neighbours. The
  // adverb need not be sure, while «de» must be.
  Mot* t = x.Toute(Cat<35>);
  if (!t) return;
  Mot* de = x.Sure([](Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m); });
  if (!de) return;
  // Compares ends so that «de» and the adjective together cover what the adverb covers. If the
  // adverb runs from position 4 to 6 and «de» from 4 to 5, the adjective has to run from 5 to 6.
  // Otherwise the two analyses are not rivals.
  Mot* adj = x.Suivant(
      de, [t](Mot* m) { return EstAdjectifProbablePluriel(m) && m->DonneFin() == t->DonneFin(); }, true);
  if (!adj || !x.Suivant(
                  adj, [](Mot* m) { return EstNomProbable(m) && EstPluriel(m); }, true))
    return;
  x.Echelle(t, Cat<35>, 50);
}

// Rule 23: a participle of origin 1 to 5 after a verb form with trait 2672.
void Regle23(const Position& x) {
  // A verb form with the trait does not suffice: it must also have a probable noun as another
  // reading, unless it is «laisser».
  Mot* t = x.Sure(Traits<2672>, [&x](Mot* m) {
    return EstFormeVerbale(m) && m->ATrait(2672) && (x.Autre(m, EstNomProbable) || m->EstMotFixe(MotFixeLaisser));
  });
  if (!t) return;
  // The one test serves for finding the participle and for scaling at its place, so a participle
  // of another origin there keeps its percentage.
  auto participe = [](Mot* m) { return m->EstCategorie(208) && m->ADrapeauLexieVerbe() && m->EstOrigineEntre1Et5(true); };
  if (Mot* n = x.Suivant(t, participe, false)) x.Echelle(n, participe, 75);
}

// Rule 12: a noun after «à» whose frame of «à» admits it, after «à» and a
// number: only the nouns stay.
void Regle12(const Position& x) {
  // The trigger below asks for a left neighbour of category 5. If the print of what ends here
  // excludes one, the costlier argument test is not run at all. The category in this guard must
  // follow the one in the trigger.
  if (!x.PeutAvoirAGauche<5>()) return;
  Mot* t = x.Sure(Cat<45>, [&x](Mot* m) {
    return m->EstCategorie(45) &&
           x.Precedent(
               m, [m](Mot* a) { return a->EstCategorie(5) && m->AArgumentCompatible(4138, a, 1, 5, 2616, 4133); },
               false);
  });
  if (!t) return;
  if (t->TrouveMotAGauche(
          [](Mot* n) {
            return (n->EstCategorie(71) || n->EstCategorie(69)) &&
                   n->TrouveMotAGauche(
                       [](Mot* a) { return a->EstCategorie(5) && !a->EstOrigineEntre1Et6(true); }, false, true);
          },
          false, true))
    x.Garde(t, Cat<45>);
}

// Rule 18: a qualified adjective with trait 1103 weighs less.
bool EstAdjectifQualifie1103(Mot* m) {
  return m->EstCategorie(51) && m->ATrait(1103) && !m->ATrait(1128) && m->EstFormeDicoQualifiee();
}
void Regle18(const Position& x) {
  // An adjective that is already doubtful or weak, or that has trait 1226, is left alone, so the
  // rule does not lower a reading that is low for another reason.
  if (Mot* t = x.Sure(Cat<51>, EstAdjectifQualifie1103);
      t && !EstLectureDouteuseOuPasPourcentageSup77(t) && !t->ATrait(1226))
    x.Echelle(t, EstAdjectifQualifie1103, 80);
}

// Rule 22: readings with trait 4029 set aside, but for plural ones in the
// second settings mode.
void Regle22(const Position& x) {
  Mot* t = x.Toute(Trait<4029>);
  if (!t) return;
  const ContextePerso* perso = t->DonneContextePerso();
  // A number mask of exactly 1 sets the readings aside whatever the settings. With mask 2 or 3
  // they stay if a personal context exists and is in the second mode; a null context counts as not
  // being in it.
  if (t->DonneNombre() == 1 || !perso || !perso->EstModeReglages2()) x.Ecarte(t, Trait<4029>);
}

// Rule 24: relative and interrogative pronouns at the start of a sentence.
bool EstPronomRelatifOuInterrogatif(Mot* m) {
  // The range has both ends included, twenty categories in all. The rule table at the end of the
  // file lists the same twenty as keys of this rule, so a change of the range has to be made there
  // too.
  const typCateg c = m->DonneCategorie();
  return c >= 126 && c <= 145;
}
bool EstParentheseOuvranteMarquee(Mot* m) { return m->EstCategorie(179) && m->EstLexieGuillemetMarque(); }
bool EstParentheseMarqueeOuTiret(Mot* m) { return EstParentheseOuvranteMarquee(m) || m->EstCategorie(188); }
// Our lexicon gives the comma a punctuation reading beside its own, which
// the sentence-start test takes for a sentence end: a word after a comma
// does not start the sentence here.
bool EstEnDebutDePhraseHorsVirgule(Mot* m) {
  return m->EstEnDebutDePhrase(false) && !m->TrouveMotAGauche(passes::EstVirgule, false, true);
}
bool EstRelatifEnDebut(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return (c == 126 || c == 138 || c == 140 || c == 142) && EstEnDebutDePhraseHorsVirgule(m);
}
bool EstQuoiEnDebut(Mot* m) { return m->DonneCategorie() == 145 && EstEnDebutDePhraseHorsVirgule(m); }

// Three cases, of which the first to find a trigger ends the rule: after a marked opening
// parenthesis the pronouns are kept, otherwise four relative categories opening the sentence go,
// and last category 145 goes unless category 126 or 170 follows.
void Regle24(const Position& x) {
  // The parenthesis to the left first: the sentence start is a longer walk.
  if (Mot* t = !x.PeutAvoirAGauche<179>() ? nullptr : x.Sure([&x](Mot* m) {
        return EstPronomRelatifOuInterrogatif(m) && x.Precedent(m, EstParentheseOuvranteMarquee, true) &&
               EstEnDebutDePhraseHorsVirgule(m);
      })) {
    x.Garde(t, EstPronomRelatifOuInterrogatif, true);
    return;
  }
  // An opening parenthesis or a dash before the word suspends this case: the sentence start is
  // then explained by the mark and says nothing against a relative. The set of four categories is
  // repeated in the guard and must match EstRelatifEnDebut.
  if (Mot* t = x.Sure(Cats<126, 138, 140, 142>, [&x](Mot* m) {
        return EstRelatifEnDebut(m) && !x.Precedent(m, EstParentheseMarqueeOuTiret, true);
      })) {
    x.Ecarte(t, EstRelatifEnDebut, true);
    return;
  }
  if (Mot* t = x.Sure(Cat<145>, [&x](Mot* m) {
        return EstQuoiEnDebut(m) && !x.Suivant(
                                        m, [](Mot* s) { return s->DonneCategorie() == 126 || s->DonneCategorie() == 170; },
                                        true);
      }))
    x.Ecarte(t, EstQuoiEnDebut, true);
}

// Rules 25 and 26: the ten words after an exclamative or interrogative word
// followed by «de» get lexical mark 35.
void MarqueDixMots(Mot* r) {
  // The walk starts at the right neighbour, so r itself gets no mark. It makes at most ten steps
  // and stops earlier when no word follows.
  Mot* w = r->TrouveMotADroite(passes::Toujours, true, false);
  for (int i = 0; i < 10 && w; ++i) {
    // The mark goes to the readings at that word's position that are not eliminated, not just to
    // the one the walk went through, so it survives whichever of them wins later.
    w->AppliqueAuxLecturesMemePosition([](Mot* m) { return m->EstNonElimine(); },
                                       [](Mot* m) { m->MetsTraitSyntaxique(35); });
    w = w->TrouveMotADroite(passes::Toujours, true, false);
  }
}

// Two independent searches, so one position may mark its ten following words from either or both.
// Categories 61 and 62 need no «de» after them, but must have origin 0, or origin 2 with the full
// percentage 128; categories 58 and 59 are tried if that fails, and do need the «de».
void Regles25Et26(const Position& x) {
  Mot* t = x.Toute(Cats<61, 62>, [](Mot* m) {
    return (m->EstCategorie(61) || m->EstCategorie(62)) &&
           (m->DonneOrigine() == 0 || (m->DonneOrigine() == 2 && m->DonnePourcentage() == 128));
  });
  if (!t)
    t = x.Sure(Cats<58, 59>, [&x](Mot* m) {
      return (m->EstCategorie(58) || m->EstCategorie(59)) && x.Suivant(m, EstCategPrepositionDeSaufOrigine1A5, true);
    });
  if (t) MarqueDixMots(t);
  // The guard and the body name the same six categories, the guard for the quick refusal, the body
  // for the exact category. A category added to one has to be added to the other and to the keys
  // in the rule table.
  Mot* u = x.Sure(Cats<127, 141, 139, 137, 114, 118>, [&x](Mot* m) {
    const typCateg c = m->DonneCategorie();
    return (c == 127 || c == 141 || c == 139 || c == 137 || c == 114 || c == 118) &&
           x.Suivant(m, EstCategPrepositionDeSaufOrigine1A5, true);
  });
  if (u) MarqueDixMots(u);
}

// Rule 29: an «il» with usage mark 58 keeps only such readings.
bool EstIlMarque58(Mot* m) {
  // Gender and number masks must be exactly masculine and singular. The same test triggers rule 29
  // and chooses what it keeps, so the reading that triggered it survives its own filter.
  return m->EstMotFixe(MotFixeIl) && m->DonneGenre() == 1 && m->DonneNombre() == 1 && m->AMarqueLiee(58);
}
void Regle29(const Position& x) {
  if (Mot* t = x.Toute(MotFixeIl, EstIlMarque58)) x.Garde(t, EstIlMarque58);
}

// Rule 28: a small number after «secondaire».
void Regle28(const Position& x) {
  // Values 1 and 5 are both accepted, 0 and 6 are not.
  Mot* t = x.Sure(Cat<70>, [](Mot* m) {
    return m->EstCategorie(70) && m->DonneValeurNumerique() >= 1 && m->DonneValeurNumerique() <= 5;
  });
  if (!t) return;
  // The two words settle each other: the number keeps category 70 at its own place, and
  // «secondaire» is kept at the place before, so this rule also changes a position other than x.p.
  if (Mot* s = x.Precedent(t, Fixe<MotFixeSecondaire>, true)) {
    x.Garde(t, Cat<70>);
    x.Garde(s, Fixe<MotFixeSecondaire>);
  }
}

// Rule 31: nouns of category 76 after a number or after «de».
void Regle31(const Position& x) {
  Mot* t = x.Sure(Cat<76>);
  if (!t) return;
  // With a number before and «de» after, the noun wins outright and its rivals go in state 3. With
  // the number alone, the rivals are merely lowered with 85. The return keeps the «de» case below
  // from being tried as well.
  if (x.Precedent(t, EstNumeralOuNombre, true)) {
    if (x.Suivant(t, EstCategPrepositionDeSaufOrigine1A5, true))
      x.Garde(t, Cat<76>, true);
    else
      x.Echelle(
          t, [](Mot* m) { return !m->EstCategorie(76); }, 85);
    return;
  }
  // Here «de» comes before the noun, and it counts if the word to its left has both traits 1421
  // and 1419; one of them is not enough.
  if (Mot* de = x.Precedent(t, EstCategPrepositionDeSaufOrigine1A5, true))
    if (de->TrouveMotAGauche([](Mot* m) { return m->ATrait(1421) && m->ATrait(1419); }, false, true))
      x.Garde(t, Cat<45>);
}

// Rule 32: of two point readings, the shorter forms go.
void Regle32(const Position& x) {
  Mot* t = x.Sure(Cat<180>, [&x](Mot* m) { return m->EstCategorie(180) && x.Autre(m, Cat<180>); });
  if (!t) return;
  // The lengths are compared strictly, so two readings of the same length do not remove each
  // other. A form of three code units against one of a single unit makes a difference; one against
  // one does not.
  x.a.ElimineLectureSelonMot(
      t,
      [](Mot* m, Mot* r) {
        return r->EstCategorie(180) && m->DonneChaine().Vue().size() < r->DonneChaine().Vue().size();
      },
      false, false, false, false);
}

// Rules 34 to 37: a word with trait 1251 before «même» and its partner.
void RegleMeme(const Position& x, typCateg c1, typCateg c2, const passes::Predicat& partenaire) {
  // The callers at the end of the file choose the categories at run time, so the guards are asked
  // by hand here. A rule with a single category passes it twice, as the one for category 17 does.
  if ((!x.PeutEtreCategorie(c1) && !x.PeutEtreCategorie(c2)) || !x.PeutPasser(Traits<1251>)) return;
  // The search has no guard argument, as the checks above have done that work. The word found has
  // to be one of the two categories and have trait 1251 in the same reading, which the prints
  // cannot tell.
  Mot* t = x.Sure([c1, c2](Mot* m) { return (m->EstCategorie(c1) || m->EstCategorie(c2)) && m->ATrait(1251); });
  if (!t) return;
  // Two steps to the right are needed: «même» directly after the word, then the partner directly
  // after «même». With categories 14 and 15 the partner is «de», with 17 it is category 170. If
  // both are there, the readings without trait 1251 go in state 3.
  Mot* meme = x.Suivant(t, Fixe<MotFixeMemeAdv>, true);
  if (!meme) return;
  // The search steps over a quotation mark between «même» and its partner.
  if (x.Suivant(meme, partenaire, true))
    x.Ecarte(
        t, [](Mot* m) { return !m->ATrait(1251); }, true);
}

// Rule 38: «à … cas ou» is «au cas où».
void Regle38(const Position& x) {
  // The position must hold a sure reading of category 16 beside «à». It is not changed here, but
  // it is what makes it acceptable to drop the category 5 reading below.
  if (!x.Sure(Cat<16>)) return;
  Mot* t = x.Sure(Cat<5>);
  if (!t) return;
  // Follows the phrase word by word. A step that finds nothing gives null, and the conditional
  // expressions pass the null on, so one test of the last word covers the whole chain.
  Mot* d = x.Suivant(t, Cat<53>, true);
  Mot* c = d ? x.Suivant(d, Fixe<MotFixeCas>, true) : nullptr;
  Mot* o = c ? x.Suivant(c, Cat<164>, true) : nullptr;
  if (!o) return;
  // First set of signs: the phrase ends the sentence, «à» stands at a clause boundary, or a
  // subject pronoun follows. «à» and «ou» lose these categories together, since one reading
  // without the other would make no phrase.
  if (o->EstEnFinDePhrase(x.contexte) || EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(t) ||
      x.Suivant(o, Cat<113>, true)) {
    x.Ecarte(t, Cat<5>);
    x.Ecarte(o, Cat<164>);
  }
  // Runs even if the block above has already acted. When no noun, adjective or category 5 follows,
  // nothing is coordinated by «ou», and the two readings go in state 3 instead of the ordinary
  // state.
  if (!x.Suivant(
          o,
          [](Mot* m) {
            return EstNomProbable(m) || EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) ||
                   m->EstCategorie(5);
          },
          true)) {
    x.Ecarte(t, Cat<5>, true);
    x.Ecarte(o, Cat<164>, true);
  }
}

// ---- Rules 3 to 39 on pronouns, nouns, adjectives, abbreviations and units -------------------

// Rule 3's pronoun context of W: W is no verb and no «il», and W or one of
// the three words before it is a first-person subject pronoun, a comma or
// «et»/«ou» (the other-reading test is made on W itself).
bool EstContextePronom(const Position& x, Mot* w) {
  if (w->EstCategorie(151) || w->EstMotFixe(MotFixeIl)) return false;
  auto contexte = [](Mot* m) {
    return ((m->EstCategorie(113) || m->EstCategorie(109) || m->EstCategorie(454)) && m->DonnePersonnes() == 1) ||
           EstVirgule(m) || m->EstCategorie(157) || m->EstCategorie(164);
  };
  // Other readings of w are asked once, for w alone; the loop after it looks at a single reading
  // for each further word.
  if (x.Autre(w, contexte)) return true;
  // Turn 0 tests w itself and turns 1 to 3 the words to its left, four words at most. The walk
  // ends early when there is no word further left, and the answer is then no.
  Mot* v = w;
  for (int i = 0; i < 4 && v; ++i) {
    if (contexte(v)) return true;
    v = v->TrouveMotAGauche(Toujours, false, true);
  }
  return false;
}

bool EstCodeForme26(Mot* m) { return m->DonneCodeFormeVerbale() == 26; }

// Rule 3: a reading of form code 26 after a first-person context.
void Regle3(const Position& x) {
  // The print of form codes is not asked here, since a plain function tells PeutPasser nothing.
  // The quick refusal comes from the rule table, where this rule is listed under form code 26.
  Mot* t = x.Toute(EstCodeForme26);
  if (!t) return;
  if (Mot* w = t->TrouveMotAGauche(Toujours, false, true); w && EstContextePronom(x, w)) x.Ecarte(t, EstCodeForme26);
}

// Rule 5: a capitalised family name at the start of the sentence is no
// abbreviation of a unit.
void Regle5(const Position& x) {
  // The sentence-start test walks the text and is therefore the last condition. What goes
  // afterwards is chosen by descriptor 1703, not by category, so any reading of the place with
  // that descriptor is set aside in state 3.
  Mot* t = x.Toute(Cat<68>, [](Mot* m) {
    return m->EstCategorie(68) && m->DonneInfoFlexion(1783) && !m->ATraitsLexicauxBloquants() && !m->EstDrapeau8() &&
           m->DonneEtatCasse() == 6 && m->EstEnDebutDePhrase(false);
  });
  if (t)
    x.Ecarte(
        t, [](Mot* m) { return m->DonneInfoFlexion(1703); }, true);
}

bool EstAdjectif1003SaufTel(Mot* m) {
  return m->EstCategorie(51) && m->ATrait(1003) && !m->EstMotFixe(MotFixeTelAdj);
}
// Used for the word after «feu»: a probable noun or a proper noun, in both cases with descriptor
// 1645.
bool EstNomHumain(Mot* m) { return (EstNomProbable(m) || m->EstCategorie(68)) && m->DonneInfoFlexion(1645); }

// Rule 6: adjectives with trait 1003 before their noun; «feu» before a person.
void Regle6(const Position& x) {
  Mot* t = x.Sure(Cat<51>, EstAdjectif1003SaufTel);
  if (!t) return;
  // «feu» has its own treatment and returns at the end of it, so the general test on the following
  // word is not applied to it, whatever is found.
  if (t->EstMotFixe(MotFixeFeu)) {
    bool personne = false;
    if ((t->DonneGenre() & 1) && (t->DonneNombre() & 1))
      personne = x.Suivant(t, EstNomHumain, false) || x.Suivant(
                                                          t,
                                                          [&x](Mot* d) {
                                                            return d->EstCategorie(53) &&
                                                                   (d->ATrait(1066) || d->ATrait(1072)) &&
                                                                   x.Suivant(d, EstNomHumain, false);
                                                          },
                                                          false);
    // Second chance for a person: a sure, probable common noun must follow and a determiner must
    // come before «feu». This path does not depend on the gender and number bits of «feu».
    if (!personne)
      personne = x.Suivant(
                     t,
                     [](Mot* m) {
                       return m->EstCategorie(45) && m->DonneInfoFlexion(1645) &&
                              EstPourcentageSup77SaufLexie59NiLectureDouteuse(m);
                     },
                     true) &&
                 x.Precedent(t, Cat<53>, false);
    // Dividing by the reading's own rarity percentage takes back the reduction made for rarity, so
    // «feu» is weighed like a common word in this context.
    if (personne) t->DivisePourcentage(t->DonnePourcentageRarete());
    return;
  }
  // The last argument turns off the step over a quotation mark, so the word directly after the
  // adjective is what gets tested. The twelve categories are those that let the adjective stand;
  // with none of them it is set aside in state 3.
  const bool suivi = x.Suivant(
      t,
      [](Mot* m) {
        for (typCateg c : {45, 68, 67, 51, 176, 157, 164, 166, 167, 71, 69, 100})
          if (m->EstCategorie(c)) return true;
        return false;
      },
      true, false);
  if (!suivi) x.Ecarte(t, EstAdjectif1003SaufTel, true);
}

// Rule 7: a noun that is also an adjective with trait 1000 or 1005.
void Regle7(const Position& x) {
  // u below is another reading of the position.
  if (!x.PeutEtreCategorie(51) || !x.PeutPasser(Traits<1000, 1005>)) return;
  // The noun t and the adjective u are two readings of the same position. The early tests above
  // can refuse because u, though found through Autre, is listed here as well.
  Mot* t = x.Sure(Cat<45>, EstNomProbable);
  if (!t) return;
  Mot* u = x.Autre(t, [](Mot* m) {
    return m->EstCategorie(51) && (m->ATrait(1000) || m->ATrait(1005)) && !m->EstOrigineEntre1Et6(false);
  });
  if (!u) return;
  // With trait 3561 and a proper noun after it, the word stays a noun and the proper noun is
  // raised to the maximum. There is no return: the rest of the rule goes on with the same t.
  if (t->ATrait(3561))
    if (Mot* n = x.Suivant(
            t, [](Mot* m) { return m->EstCategorie(68, false); }, false)) {
      x.Ecarte(
          t, [](Mot* m) { return !m->EstCategorie(45); }, true);
      n->MetsPourcentageMax();
    }
  // True when no noun that agrees with the adjective reading follows. Such a noun would make t its
  // adjective.
  const bool sansNom = !x.Suivant(
      t, [u](Mot* m) { return m->EstCategorie(45) && Accorde(m, u) && !m->EstFormeCompatibleVoisine(); }, true);
  const bool finDeMois =
      t->EstMotFixe(MotFixeFinN) && x.Suivant(
                                        t, [](Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1711); }, false);
  // An agreeing noun follows and the word is not «fin» before a noun of class 1711, so the
  // adjective reading is the likely one and the noun is lowered with 50.
  if (!sansNom && !finDeMois) {
    x.Echelle(t, Cat<45>, 50);
    return;
  }
  Mot* n = x.Suivant(
      t,
      [&x, u](Mot* m) {
        return EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN(m) && Accorde(m, u) &&
               !x.Autre(m, EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse);
      },
      true);
  if (!n) return;
  // Two nouns stand side by side, and one is to be lowered. By default it is t; the determiner can
  // shift it to n. With determiner mask 1, t mask 1 and n mask 2, the determiner fits t alone and
  // n is lowered. With n mask 3 it fits both and t stays the choice.
  Mot* s = t;
  if (Mot* d = x.Precedent(t, Cat<53>, false);
      d && (d->DonneGenre() & t->DonneGenre()) && !(d->DonneGenre() & n->DonneGenre()))
    s = n;
  x.Echelle(s, Cat<45>, 85);
}

// The determiner-slot test of a left word: a word after which a noun may
// start without a determiner of its own (strict and loose forms).
bool EstPlaceDeterminant(Mot* w, bool strict);
// The left searches take a test of one argument, so each value of strict has its own wrapper. The
// strict one is also what the function below passes when it calls itself through a search.
bool EstPlaceDeterminantStricte(Mot* w) { return EstPlaceDeterminant(w, true); }
bool EstPlaceDeterminantSouple(Mot* w) { return EstPlaceDeterminant(w, false); }
bool EstPlaceDeterminant(Mot* w, bool strict) {
  // Readings of origin 1 to 5 do not open a determiner's place. This comes first and so applies to
  // every category tested below.
  if (w->EstOrigineEntre1Et5(false)) return false;
  if (w->EstCategorie(53)) {
    // A determiner with trait 1066 may also be a pronoun. The strict form doubts it when it is no
    // boundary and a verb form follows; the loose form doubts it by morphological flag 4. A
    // doubted word is not refused at once but goes on to the other categories.
    const bool reserve = w->ATrait(1066) && (strict ? !EstMotFrontiere(w) && w->TrouveMotADroite(EstFormeVerbale, false, true)
                                                    : w->TesteDrapeauMorpho4());
    if (!reserve) return true;
  }
  if (w->EstCategorie(61) || w->EstCategorie(62)) return true;
  if (w->EstCategorie(63)) return !w->TrouveMotADroite(Cat<119>, false, true);
  if (w->EstCategorie(6))
    return w->TrouveMotAGauche(
               [](Mot* m) {
                 return m->EstCategorie(59) || m->EstCategorie(58) || m->EstCategorie(55) || m->EstCategorie(57);
               },
               false, true) != nullptr;
  // Ordinals and numbers pass at once in the loose form. In the strict form the question moves one
  // word to the left: for determiner, number, ordinal, it goes from the ordinal to the number and
  // then to the determiner, which answers yes. Each step moves left, so the recursion ends.
  if (EstOrdinal(w) || EstNumeralOuNombre(w))
    return !strict || w->TrouveMotAGauche(EstPlaceDeterminantStricte, false, true) != nullptr;
  return false;
}

bool EstAdjectifQualificatif(Mot* m) {
  return m->EstCategorie(51) && (m->ATrait(1005) || m->ATrait(1000) || m->ATrait(997) || m->ATrait(1003));
}

// Rule 8: a doubtful noun whose sure adjective or determiner reading its
// neighbours contradict gets its rarity undone.
void Regle8(const Position& x) {
  // The refusals come first: a better noun, a proper or capitalised noun, an adverb-like reading.
  // They look at sure readings of the same place. The walk to the left for a determiner's place is
  // made last, for the few nouns that remain.
  Mot* t = x.Sure(Cat<45>, [&x](Mot* m) {
    if (!m->EstCategorie(45) || !EstLectureDouteuse(m)) return false;
    if (x.Autre(m, EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN, true)) return false;
    if (x.Autre(
            m,
            [&x](Mot* o) {
              return o->EstCategorie(68) || (o->EstCategorie(45) && o->CommenceParMajuscule()) ||
                     (o->EstCategorie(45) && (o->ATrait(1184) || o->ATrait(1183)) && o->ATrait(1186) &&
                      x.Precedent(o, EstOrdinal, false));
            },
            true))
      return false;
    if (x.Autre(
            m,
            [](Mot* o) {
              return o->EstCategorie(35) || o->EstCategorie(21) || o->EstCategorie(36) || o->EstCategorie(37);
            },
            true))
      return false;
    return m->TrouveMotAGauche(EstPlaceDeterminantStricte, false, true) != nullptr;
  });
  if (!t) return;
  // Needs an adjective reading here and none of the listed words to the right. A noun, a proper
  // noun or a subject pronoun after the word would leave the adjective a chance, and the noun is
  // then not helped.
  if (x.Autre(
          t, [](Mot* o) { return EstAdjectifQualificatif(o); }, true) &&
      !t->TrouveMotADroite(
          [](Mot* m) {
            return m->EstCategorie(45) || m->EstCategorie(86) || m->EstCategorie(68) || m->EstCategorie(84) ||
                   (m->EstCategorie(176) && m->EstLexieGuillemetMarque()) || m->EstCategorie(123) ||
                   m->EstCategorie(109);
          },
          false, false)) {
    // Both searches look at the word just after t, so the question is whether that word can agree
    // with t as a noun and also as an adjective or participle. If it can, its own reading is open
    // and the rarity of t is left in place.
    const bool nomEtAdjectif =
        x.Suivant(
            t, [t](Mot* m) { return m->EstCategorie(45) && Accorde(m, t); }, true) &&
        x.Suivant(
            t, [t](Mot* m) { return (m->EstCategorie(51) || m->EstCategorie(208)) && Accorde(m, t); }, true);
    if (!nomEtAdjectif) t->DivisePourcentage(t->DonnePourcentageRarete());
  }
  // Case of a word that is also a determiner. With no noun to its right, the determiner has
  // nothing to introduce, so the noun recovers its weight. The noun «la» and words inside a longer
  // reading of category 14 are excepted.
  if (x.Autre(t, Cat<53>, true) && !t->EstMotFixe(MotFixeLaN) && !x.a.TrouveMotEnglobantDepuisGauche(t, Cat<14>, false, false) &&
      !t->TrouveMotADroite(Cat<45>, false, true))
    t->DivisePourcentage(t->DonnePourcentageRarete());
}

// Rule 13: a rare noun whose probable adjective reading agrees with the
// determiner before it gets its rarity undone.
void Regle13(const Position& x) {
  // The categories EstPlaceDeterminant lets through.
  if (!x.PeutAvoirAGauche<53, 61, 62, 63, 6, 73, 74, 75, 71, 69>()) return;
  // A noun with trait 1226 is helped when its place has no better noun among the sure readings;
  // otherwise that one carries the analysis.
  Mot* t = x.Sure(Cat<45>, [&x](Mot* m) {
    return m->EstCategorie(45) && m->ATrait(1226) && !x.Autre(m, EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN, true);
  });
  if (!t || !x.Autre(
                t,
                [](Mot* o) {
                  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(o) && !EstAdjectifQualificatif(o);
                },
                true))
    return;
  // The left word is accepted by the loose test, then must share a gender bit and a number bit
  // with the noun. A determiner of gender 1 and a noun of gender 2 share none, and the rarity
  // stays.
  if (Mot* g = t->TrouveMotAGauche(EstPlaceDeterminantSouple, false, true); g && Accorde(g, t))
    t->DivisePourcentage(t->DonnePourcentageRarete());
}

// Rule 14: «pour» and an infinitive with trait 3463 or 3838: its doubtful
// noun readings go.
void Regle14(const Position& x) {
  // Mode is tested by bit here, so an infinitive that shares its form with another mode is
  // accepted. The strength and trait tests follow on the reading found, not inside the search: if
  // that first reading fails them, the rule ends.
  Mot* t = x.Sure(Cats<151, 206>, [](Mot* m) {
    return (m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 16) && m->EstFormeCompatibleVoisine();
  });
  if (!t || EstLectureDouteuseOuPasPourcentageSup77(t) || !(t->ATrait(3463) || t->ATrait(3838))) return;
  auto nomDouteux = [](Mot* m) { return m->EstCategorie(45) && m->EstOrigineEntre1Et5(false); };
  // The doubtful nouns are looked for first, at the same position: without one there is nothing to
  // set aside and the neighbours need not be searched. A «de» after the infinitive would fit a
  // noun, so it blocks the rule.
  if (x.Toute(nomDouteux) && t->ADrapeauLexieVerbe() && x.Precedent(t, Fixe<MotFixePourPrep>, false) &&
      !x.Suivant(t, EstCategPrepositionDeSaufOrigine1A5, false))
    x.Ecarte(t, nomDouteux);
}

// Rule 15: a verb that is also a noun with trait 1112, after a word with
// trait 1370 and a determiner, at the end of the sentence or before a comma.
void Regle15(const Position& x) {
  // The rule starts from the first word of a pattern of three and changes the third. When it acts,
  // the verb concerned stands two words to the right of x.p.
  Mot* t = x.Sure(Trait<1370>,
                  [](Mot* m) { return m->ATrait(1370) && m->TrouveMotAGauche(EstMotFrontiereEtendue, false, true); });
  if (!t) return;
  Mot* d = x.Suivant(
      t, [](Mot* m) { return m->EstCategorie(53) && m->ATrait(1066); }, true);
  if (!d) return;
  const Predicat verbeNom = [&x](Mot* m) {
    return EstVerbeFiltre(m) && x.Autre(m, [](Mot* o) { return o->EstCategorie(45) && o->ATrait(1112); });
  };
  // The verb has to be also a noun with trait 1112, and to close the clause: a comma or the
  // sentence end must follow. A verb that goes on to a complement is not touched.
  Mot* v = x.Suivant(d, verbeNom, true);
  if (!v || !(x.Suivant(v, EstVirgule, true) || v->EstEnFinDePhrase(x.contexte))) return;
  // With a capital the verb is set aside, in lower case it is lowered with 50 and can still win.
  // The same predicate finds and filters, so verbs without the noun reading are not touched.
  if (v->CommenceParMajuscule())
    x.Ecarte(v, verbeNom);
  else
    x.Echelle(v, verbeNom, 50);
}

bool EstNomAbreviationUnite(Mot* m) {
  return m->EstCategorie(45) && m->EstAbreviation(false) && !EstLectureDouteuse(m) &&
         (m->DonneInfoFlexion(1703) || m->ATrait(1184) || m->ATrait(1183));
}

// Rule 19: an abbreviated unit after a number.
void Regle19(const Position& x) {
  if (!x.PeutAvoirAGauche<69>()) return;
  Mot* t = x.Sure(Cat<45>, EstNomAbreviationUnite);
  if (!t) return;
  // From here the number confirms the unit. Proper nouns at the place go, and what is not a unit
  // abbreviation is lowered with 70, so the unit gains without having its own percentage raised.
  Mot* n = x.Precedent(t, Cat<69>, true);
  if (!n) return;
  x.Ecarte(t, Cat<68>);
  x.Echelle(
      t, [](Mot* m) { return !EstNomAbreviationUnite(m); }, 70);
  // The number may itself be part of a longer identifier. That one reaches past the number, so
  // Ecarte is called with its longues argument set.
  if (x.a.TrouveMotEnglobantDepuisGauche(n, Cat<84>, false, false)) x.Ecarte(n, Cat<84>, false, true);
}

bool EstClasse1703(Mot* m) { return m->DonneInfoFlexion(1703); }

// Rule 20: the letter «j» after a unit and a symbol («m/j»).
void Regle20(const Position& x) {
  // Read from right to left: in «m/j», t is «j», p the symbol and q the unit «m». The null test on
  // p keeps the second search from starting at nothing.
  Mot* t = x.SureFixe(MotFixeJ);
  if (!t) return;
  Mot* p = x.Precedent(t, Cat<196>, false);
  Mot* q = p ? x.Precedent(p, EstClasse1703, false) : nullptr;
  if (!q) return;
  // The unit side keeps units and also category 84, while on the «j» side the pronoun «je» with
  // flag 2 goes and the letter is given 100. The rule thus settles two positions at once.
  x.Garde(q, [](Mot* m) { return EstClasse1703(m) || m->EstCategorie(84); });
  x.Ecarte(t, [](Mot* m) { return m->EstMotFixe(MotFixeJe) && m->EstDrapeauMorpho2(); });
  x.MetsA(t, Fixe<MotFixeJ>, 100);
}

bool EstNomUnite(Mot* m) { return m->EstCategorie(45) && EstClasse1703(m); }
bool EstUniteOuS(Mot* m) { return m->ATrait(1416) || m->EstMotFixe(MotFixeSN17); }

// Rule 21: a unit noun beside numbers and symbols.
void Regle21(const Position& x) {
  // Two quick refusals are chained: the descriptor print, then the category print inside Sure. The
  // steps that follow are independent of each other, and several may act on the same unit.
  Mot* t = x.PeutPasser(InfosFlexion<1703>) ? x.Sure(Cat<45>, EstNomUnite) : nullptr;
  if (!t) return;
  // Proper nouns are handled by trait 4193. Without it, a number or a symbol beside the word
  // lowers them with 75. With it, a number before works the other way, and the next step sets the
  // unit aside.
  if (x.Autre(t, [](Mot* o) { return o->EstCategorie(68) && !o->ATrait(4193); }) &&
      (x.Precedent(
           t, [](Mot* m) { return m->EstCategorie(196) || EstNumeralOuNombre(m); }, false) ||
       x.Suivant(t, Cat<196>, false)))
    x.Echelle(t, Cat<68>, 75);
  if (x.Autre(t, [](Mot* o) { return o->EstCategorie(68) && o->ATrait(4193); }) && x.Precedent(t, Cat<69>, false))
    x.Ecarte(t, EstNomUnite);
  if (x.Autre(t, Cat<151>) && x.Precedent(t, Cat<69>, false)) x.Ecarte(t, Cat<151>);
  // Unit, symbol, unit: both outer words are confirmed. The second may be a word with trait 1416
  // or the noun «s», so «km/s» is covered when «s» has that reading.
  if (Mot* s = x.Suivant(t, Cat<196>, true))
    if (Mot* w = x.Suivant(s, EstUniteOuS, true)) {
      x.Garde(t, EstNomUnite);
      x.Garde(w, EstUniteOuS);
    }
}

// Rule 27: a month name that may be written in lower case is no proper noun.
void Regle27(const Position& x) {
  // The trigger is a noun that has a proper noun beside it at the same place, so a position
  // without category 68 can be refused before the search.
  if (Mot* t = !x.PeutEtreCategorie(68) ? nullptr : x.Sure(Cat<45>, [&x](Mot* m) {
        return m->EstCategorie(45) && m->DonneInfoFlexion(1711) && m->EstMinusculeAutorisee() && x.Autre(m, Cat<68>);
      }))
    x.Ecarte(t, Cat<68>);
}

bool EstIlMasculinSingulier(Mot* m) {
  return m->EstMotFixe(MotFixeIl) && m->DonneGenre() == 1 && m->DonneNombre() == 1;
}

// Rule 30: «Il» that is also the Roman numeral «II» or an enumerator.
void Regle30(const Position& x) {
  // The rival readings must cover exactly the span of «il», which is why both ends are given to
  // TrouveCategA. An «il» with no numeral or enumerator on its span does not start the rule.
  Mot* t = x.Toute(MotFixeIl, [&x](Mot* m) {
    return EstIlMasculinSingulier(m) && m->EstOrigine3(true) &&
           (x.a.TrouveCategA(85, m->DonneDebut(), m->DonneFin(), false, m) ||
            x.a.TrouveCategA(70, m->DonneDebut(), m->DonneFin(), false, m));
  });
  if (!t) return;
  // At the sentence start, what follows proves the pronoun: a complement pronoun, a verb, «ne», or
  // «ou» with a feminine pronoun, as in «Il ou elle». The numeral and the enumerator then go.
  // Without such proof the pronoun goes and the numeral is set to 128.
  if (t->EstEnDebutDePhrase(false) && t->TrouveMotADroite(
                                          [](Mot* m) {
                                            return EstPronomPersonnelComplement(m) || EstVerbeFiltreEtAutres(m) ||
                                                   m->EstMotFixe(MotFixeNe) ||
                                                   (m->EstCategorie(164) && !m->EstDouteux() &&
                                                    m->TrouveMotADroite(EstPronomIlFeminin, false, true));
                                          },
                                          false, true)) {
    x.Ecarte(t, Cat<70>);
    x.Ecarte(t, Cat<85>);
    return;
  }
  x.Ecarte(t, EstIlMasculinSingulier);
  x.MetsA(t, Cat<70>, 128);
}

bool EstFrontiereOuVirgule(Mot* m) { return EstMotFrontiereEtendue(m) || EstVirgule(m); }
bool EstAdverbeSaufBien(Mot* m) { return m->EstCategorie(35) && !m->EstMotFixe(MotFixeBienAdv); }

// Rule 33: conjunctions of category 17 inside a clause, or that are also
// adverbs before «que».
void Regle33(const Position& x) {
  // A conjunction with trait 1100 ends the rule here, whether or not it was lowered. It keeps its
  // weight at the sentence start and after a boundary or a comma, where a clause can begin.
  if (Mot* t = x.Sure(Cat<17>, [](Mot* m) { return m->EstCategorie(17) && m->ATrait(1100); })) {
    if (!t->EstEnDebutDePhrase(false) && !x.Precedent(t, EstFrontiereOuVirgule, true))
      x.Echelle(
          t, [](Mot* m) { return m->EstCategorie(17) && m->ATrait(1100); }, 50);
    return;
  }
  // Second trigger: the conjunction has a strong adverb as a rival. Beyond this point category 170
  // must follow, or nothing is done.
  Mot* t = x.Sure(Cat<17>, [&x](Mot* m) {
    return m->EstCategorie(17) && !EstLectureDouteuse(m) && x.Autre(m, EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse);
  });
  if (!t || !x.Suivant(t, Cat<170>, true)) return;
  // Inside a clause the adverb is lowered lightly, with 90, and «bien» is spared by the predicate.
  // Where a clause can begin, the adjective and the adverb are both lowered with 85, which favours
  // the conjunction more clearly.
  if (!t->EstEnDebutDePhrase(false) && !x.Precedent(t, EstFrontiereOuVirgule, true)) {
    x.Echelle(t, EstAdverbeSaufBien, 90);
    return;
  }
  // In «si bien que», the «bien» counts even if its reading is no longer active, as the last
  // argument of Autre allows. The word is then treated like one inside a clause.
  if (x.Autre(t, Fixe<MotFixeBienAdv>, false, true) && x.Precedent(t, Fixe<MotFixeSiAdvCorrel>, true)) {
    x.Echelle(t, EstAdverbeSaufBien, 90);
    return;
  }
  if (x.Autre(t, Cat<51>, false, true)) x.Echelle(t, Cat<51>, 85);
  x.Echelle(t, Cat<35>, 85);
}

bool EstAdverbe3682(Mot* m) { return m->EstCategorie(35) && m->ATrait(3682); }

// Rule 39: an adverb with trait 3682 that no number or measure precedes.
void Regle39(const Position& x) {
  Mot* t = x.Sure(Cat<35>, EstAdverbe3682);
  if (!t) return;
  // Answers whether the adverb should go. The reasons to keep it each return false, from the
  // nearest evidence to the farthest: a number or measure before it, a letter of class 1674 after
  // a number, a word with the right trait, an opening parenthesis, another such adverb coordinated
  // with it.
  auto ecarte = [&x, t]() {
    if (x.Precedent(
            t,
            [](Mot* m) {
              return m->EstCategorie(69) || EstNombreNonUnitaire(m) || m->EstCategorie(70) || EstOrdinal(m) ||
                     (m->ATrait(2116) && m->TrouveMotAGauche(Cat<69>, false, true)) || m->EstCategorie(89) ||
                     m->EstCategorie(84);
            },
            true))
      return false;
    if (Mot* c = x.Precedent(
            t, [](Mot* m) { return m->DonneInfoFlexion(1674); }, true);
        c && x.Precedent(c, Cat<69>, true))
      return false;
    if (EstTrait1182OuTrait1120SaufMotAnEtAutres3(t)) return false;
    Mot* w = t;
    // t was tested just above, so the loop moves left before it tests: it covers the four words
    // before t and stops where the text does.
    for (int i = 0; i < 4; ++i) {
      w = w->TrouveMotAGauche(Toujours, false, true);
      if (!w) break;
      if (EstTrait1182OuTrait1120SaufMotAnEtAutres3(w)) return false;
    }
    if (x.Precedent(t, Trait<1182>, true) || t->PremierCarJetonPrecedent() == u'(') return false;
    if (x.Suivant(
            t,
            [](Mot* m) {
              return (m->EstCategorie(157) || m->EstCategorie(164)) && m->TrouveMotADroite(EstAdverbe3682, false, true);
            },
            true))
      return false;
    return !t->EstEnDebutDePhrase(false);
  };
  if (ecarte()) {
    // The adverb goes if another variant of the word exists. If none is found it stays, so that
    // the span does not lose its one analysis. The return keeps the final Garde for the case where
    // the adverb was confirmed.
    if (x.a.TrouveVarianteDuMot(t, Toujours, false, false, 10, false)) x.Ecarte(t, EstAdverbe3682);
    return;
  }
  x.Garde(t, EstAdverbe3682);
}

// ---- Rules 43 to 86: ordinals, letters, determiners, prefixes, proper nouns and homographs ----

bool EstOrdinal73Ou74(Mot* m) { return m->EstCategorie(73) || m->EstCategorie(74); }
bool EstDeterminant1066Morpho0(Mot* m) { return m->EstCategorie(53) && m->EstDrapeauMorpho0() && m->ATrait(1066); }

// Rule 43: ordinals of categories 73 and 74.
void Regle43(const Position& x) {
  Mot* t = x.Sure(Cats<73, 74>, [](Mot* m) { return EstOrdinal73Ou74(m) && m->EstFormeCompatibleVoisine(); });
  if (!t) return;
  // Done for both categories and before anything else: an ordinal with a compatible form leaves no
  // room for a proper noun or an identifier at its place.
  x.Ecarte(t, [](Mot* m) { return m->EstCategorie(68) || m->EstCategorie(84); });
  if (t->EstCategorie(74)) {
    // A word with trait 3712 after the ordinal confirms it. If category 75 is also read here, 75
    // and 73 are kept and 74 goes; if not, 74 is kept. In both cases the rivals go in state 3.
    if (x.Suivant(t, Trait<3712>, false)) {
      if (t->AAutreLectureDeCategorie(75))
        x.Garde(
            t, [](Mot* m) { return m->EstCategorie(75) || m->EstCategorie(73); }, true);
      else
        x.Garde(t, Cat<74>, true);
    } else if (t->DonneAttributOctet() == 0) {
      if (x.Autre(t, [](Mot* o) { return o->ATrait(1177) && o->EstAbreviation(false); }) &&
          x.Suivant(t, Cat<68>, false))
        x.Ecarte(t, Cat<74>);
      else
        x.Ecarte(t, [](Mot* m) { return m->ATraitLexical20(); });
    }
  }
  // The ordinals can be dropped below if a serious rival covers the word: probable, with a
  // frequency of 30 or more and an attribute byte of 0. If there is none, the rule ends and they
  // stay.
  if (!x.a.TrouveVarianteDuMot(
          t,
          [](Mot* m) {
            return EstPourcentageSup77SaufLexie59NiLectureDouteuse(m) && m->DonneFrequence(true) >= 30 &&
                   m->DonneAttributOctet() == 0;
          },
          false, false, 0, false))
    return;
  // Last protection for the ordinal: a written case of 1, 2 or 6 together with one of three
  // contexts, a word with trait 3712 after, a determiner that follows category 5 before, or a
  // singular determiner with «de» before and a category 5 phrase after.
  const int casse = t->DonneEtatCasse();
  if (t->ATraitLexical20() && (casse == 1 || casse == 2 || casse == 6) &&
      (x.Suivant(t, Trait<3712>, false) ||
       x.Precedent(
           t, [](Mot* d) { return EstDeterminant1066Morpho0(d) && d->TrouveMotAGauche(Cat<5>, false, false); }, false) ||
       (x.Precedent(t, EstDeterminantSingulierApresDe, false) &&
        x.Suivant(
            t, [](Mot* a) { return a->EstCategorie(5) && a->TrouveMotADroite(EstDeterminant1066Morpho0, false, true); },
            false))))
    return;
  x.Ecarte(t, EstOrdinal73Ou74);
}

bool EstClasse1674(Mot* m) { return m->DonneInfoFlexion(1674); }
// A letter of a unit typed in another case («M» for «m»).
bool EstLettreRecasee(Mot* m) {
  // Asks for the trait, flag 2 and a difference between the cased form and the typed text. A
  // letter typed as its unit is written does not pass.
  return m->ATrait(1228) && m->EstDrapeauMorpho2() && !(m->DonneChaineCasse() == m->DonneChaineTexte());
}
bool EstAdverbe3682OuNom3593(Mot* m) {
  return (m->EstCategorie(35) && m->ATrait(3682)) || (m->EstCategorie(45) && m->ATrait(3593));
}

// Rule 48: single letters and units.
void Regle48(const Position& x) {
  // Bit 25 of the morphological flags shuts a reading out of this rule. Rule 86 tests the same bit
  // from the other side, to find the readings that have it.
  Mot* t = x.Sure([](Mot* m) { return EstClasse1674(m) && !((m->DonneDrapeauxMorpho() >> 25) & 1u); });
  if (!t) return;
  // A recased letter goes when a longer reading covers it. A Roman numeral counts as longer if it
  // has more than one character: a one-letter numeral proves nothing against a one-letter unit.
  if (x.a.TrouveMotEnglobantDepuisGauche(
          t,
          [](Mot* m) {
            return m->EstCategorie(84) || m->EstCategorie(85) ||
                   (m->EstCategorie(70) && m->DonneChaine().Longueur() > 1);
          },
          true, false))
    x.Ecarte(t, EstLettreRecasee);
  if (x.Suivant(
          t,
          [](Mot* m) { return EstCategConjonctionParmi8(m) || (m->EstMotFixe(MotFixePouvoir) && FormeEst(m, u"puis")); },
          false))
    x.Ecarte(t, EstLettreRecasee);
  if (x.Precedent(
          t,
          [](Mot* m) {
            return m->EstCategorie(69) || m->EstCategorie(70) ||
                   (m->ATrait(2116) && m->TrouveMotAGauche(Cat<69>, false, false)) || m->EstCategorie(89) ||
                   m->EstCategorie(84) || EstAdverbe3682OuNom3593(m);
          },
          true) ||
      x.Suivant(
          t, [](Mot* m) { return m->EstCategorie(89) || m->EstCategorie(84); }, true)) {
    // With flag 3 the other readings are set aside in the ordinary way. Without it, the word
    // before must be an adverb with trait 3682 or a noun with trait 3593, and they then go in
    // state 3; the noun «a» is excepted.
    if (t->EstDrapeauMorpho3())
      x.Garde(t, EstClasse1674);
    else if (!t->EstMotFixe(MotFixeAN593) && x.Precedent(t, EstAdverbe3682OuNom3593, true))
      x.Garde(t, EstClasse1674, true);
  }
  if ((FormeEst(t, u"j") || FormeEst(t, u"J")) && !x.Suivant(t, EstVerbeFiltre, false)) x.Ecarte(t, EstLettreRecasee);
  if (x.Suivant(
          t, [](Mot* m) { return m->EstCategorie(89) || m->EstCategorie(84); }, false)) {
    if (FormeEst(t, u"L")) x.Ecarte(t, EstLettreRecasee);
    if (t->CommenceParMajuscule()) t->DivisePourcentage(t->DonnePourcentageRarete());
  }
  // Recognises a letter quoted after a masculine singular word with trait 1064. The steps over
  // quotation marks are switched off for the two marks, since these are what is being looked for;
  // the search for the word before the opening mark may step normally.
  if (Mot* g = x.Precedent(t, EstCategGuillemetEtLexie58, false, false);
      g && x.Suivant(t, EstCategGuillemetSaufLexie58, false, false) &&
      x.Precedent(g, EstTrait1064EtNombreEgal1EtGenreEgal1, true)) {
    t->MetsPourcentageMax();
    x.Echelle(
        t, [](Mot* m) { return !EstClasse1674(m); }, 85);
  }
}

bool EstPrepositionDeSure(Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m); }

// Rule 52: a partitive determiner with no «de» after it.
void Regle52(const Position& x) {
  Mot* t = x.Sure(Cats<55, 57>);
  if (!t) return;
  // Without a «de» to the right or a comma just after, a partitive has little to introduce. It is
  // lowered with 75 here and may still be removed by the next test, which does not depend on this
  // one.
  if (!t->ChercheMotADroite(EstPrepositionDeSure, false, 0) && !x.Suivant(t, EstVirgule, true))
    x.Echelle(t, Cat<55>, 75);
  // A determiner before it excludes the partitive, which goes in state 3. The check for any other
  // reading keeps a word whose one reading is the partitive from being left with nothing.
  if (x.Precedent(
          t,
          [](Mot* m) { return m->EstCategorie(53) && (m->ATrait(1066) || !m->EstFormeCompatibleVoisine()); }, true) &&
      x.Autre(t, Toujours))
    x.Ecarte(t, Cat<55>, true);
}

// Rule 54: a determiner with trait 1072 marked by a repair, before a
// probable adjective or a noun with trait 372.
bool EstDeterminant1072Repare(Mot* m) { return m->ATrait(1072) && m->ATraitLexical32(); }

void Regle54(const Position& x) {
  if (!x.PeutPasser(Traits<1072>)) return;
  // Uses the search that includes readings set aside, as the position's prints also count them.
  // Toute would look at active readings and could miss a repaired determiner.
  Mot* t = x.a.TrouveLectureNonElimineeParTest(x.p, EstDeterminant1072Repare, false);
  if (!t) return;
  if (x.Suivant(
          t,
          [](Mot* n) {
            // The adjective must be above 77, not doubtful and not of origin 1 to 5, whereas the
            // noun is accepted by its trait alone. Either one to the right removes the repaired
            // determiner.
            return (n->EstCategorie(51) && n->DonnePourcentage() > 77 && !EstLectureDouteuse(n) &&
                    !n->EstOrigineEntre1Et5(true)) ||
                   (n->EstCategorie(45) && n->ATrait(372));
          },
          true))
    x.Ecarte(t, EstDeterminant1072Repare);
}

bool EstPrefixe1641(Mot* m) { return m->EstCategorie(2) && m->DonneInfoFlexion(1641); }

// Rule 55: a prefix with attribute 1641 before a word that has it.
void Regle55(const Position& x) {
  Mot* t = x.Toute(Cat<2>, EstPrefixe1641);
  if (t && x.Suivant(
               t,
               [](Mot* m) { return (m->EstCategorie(51) || m->EstCategorie(45)) && m->DonneInfoFlexion(1641); },
               false))
    x.Garde(t, EstPrefixe1641);
}

bool EstNomMesure(Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1717); }

// Rule 56: a measure noun after a number or «de».
void Regle56(const Position& x) {
  // These categories stand for the two left contexts tested below, a number or «de». They have to
  // cover what those tests accept, or the rule would be skipped where it applies.
  if (!x.PeutAvoirAGauche<71, 69, 6>()) return;
  Mot* t = x.PeutPasser(InfosFlexion<1717>)
               ? x.Toute(Cat<45>, [](Mot* m) { return EstNomMesure(m) && !m->TexteCommenceParMajuscule(); })
               : nullptr;
  if (!t) return;
  if (!x.Precedent(
          t,
          [](Mot* m) {
            return EstNombreNonUnitaire(m) ||
                   (EstCategPrepositionDeSaufOrigine1A5(m) &&
                    m->TrouveMotAGauche([](Mot* g) { return g->ATrait(1421) && g->ATrait(1419); }, false, true));
          },
          false))
    return;
  // A sure and strong noun whose place also has a reading with descriptor 1641 triggers the
  // filter. What is kept must be a measure noun and probable.
  if (Mot* n = x.Toute(Cat<45>, [&x](Mot* m) {
        return m->EstCategorie(45) && !EstLectureDouteuseOuPasPourcentageSup77(m) &&
               x.Autre(m, [](Mot* o) {
                 return (o->EstCategorie(51) || o->EstCategorie(45)) && o->DonneInfoFlexion(1641);
               });
      }))
    x.Garde(n, [](Mot* m) { return EstNomMesure(m) && EstNomProbable(m); });
  // Looks for a reading of class 1717 that has «sol» beside it. If there is none, «sol» itself
  // serves as the anchor for the scaling, and then no rarity is undone.
  Mot* second = x.Toute([&x](Mot* m) { return m->DonneInfoFlexion(1717) && x.Autre(m, Fixe<MotFixeSol>, true); });
  Mot* s = second ? second : x.TouteFixe(MotFixeSol);
  if (!s) return;
  x.Echelle(s, Fixe<MotFixeSol>, 85);
  if (second) second->DivisePourcentage(second->DonnePourcentageRarete());
}

// Rule 58: readings of lexical trait 40 outside quotation marks.
void Regle58(const Position& x) {
  Mot* t = x.Toute([](Mot* m) { return m->ATraitLexical40(); });
  // A word with no other reading is left as it is, since lowering it would favour nothing. A
  // quotation mark on one side is enough to protect the reading, as the two tests below are joined
  // by an or.
  if (!t || !x.Autre(t, Toujours)) return;
  if (x.Precedent(t, EstCategGuillemetEtLexie58, false, false) || x.Suivant(t, EstCategGuillemetSaufLexie58, false, false))
    return;
  x.Echelle(
      t, [](Mot* m) { return m->ATraitLexical40(); }, 35);
}

// Rule 59: a suffix not glued to the word before by a dash.
void Regle59(const Position& x) {
  Mot* t = x.Toute(Cat<3>);
  if (!t) return;
  // The dash is accepted as category 188 or as a symbol written with the plain or the non-breaking
  // hyphen. A dash whose flag 30 is set does not count, and the suffix is set aside as if there
  // were none.
  Mot* tiret = x.Precedent(
      t,
      [](Mot* m) {
        return m->EstCategorie(188) || (m->EstCategorie(197) && (FormeEst(m, u"-") || FormeEst(m, u"\u2011")));
      },
      false);
  if (!tiret || tiret->DonneDrapeauxMorpho30() != 0) x.Ecarte(t, Cat<3>);
}

// Rule 60: «co» before a word is no company abbreviation.
void Regle60(const Position& x) {
  // Initiales lists the capital and the small letter because the print is read by first code unit.
  // The test after it names the two written forms exactly, so «CO» in capitals is not taken.
  Mot* t = x.Toute(Initiales{u"Cc"}, [](Mot* m) { return FormeEst(m, u"Co") || FormeEst(m, u"co"); });
  if (!t) return;
  Mot* d = t->TrouveMotADroite(
      [](Mot* m) {
        return m->EstCategorie(45) || m->EstCategorie(51) || m->EstCategorie(151) || m->EstCategorie(205) ||
               m->EstCategorie(208);
      },
      false, true);
  // «co» in small letters goes before any such word. «Co» goes if the next word has written case
  // 2, which leaves the capitalised form before a word of another case untouched.
  if (d && (FormeEst(t, u"co") || d->DonneEtatCasse() == 2)) x.Ecarte(t, Trait<1302>);
}

// Rule 62: a common noun that is also a first name of the other gender.
void Regle62(const Position& x) {
  // The other reading is one of the position's (Analex::TrouveAutreLecture).
  if (!x.PeutEtreCategorie(68)) return;
  // The first name must carry descriptor 1645 and a gender mask different from the noun's. Masks 1
  // and 3 differ, so a first name of both genders also counts as another gender.
  Mot* t = x.Sure(Cat<45>, [&x](Mot* m) {
    return m->EstCategorie(45) && x.Autre(m, [m](Mot* o) {
      return o->EstCategorie(68) && o->DonneInfoFlexion(1645) && o->DonneGenre() != m->DonneGenre();
    });
  });
  if (!t || !t->CommenceParMinuscule()) return;
  const int genre = t->DonneGenre();
  const Predicat prenom = [&x](Mot* m) {
    return m->EstCategorie(68) && !m->EstOrigineEntre1Et5(false) &&
           x.Autre(m, [m](Mot* o) { return o->EstCategorie(45) && o->DonneGenre() != m->DonneGenre(); });
  };
  // The determiner decides if it has a single gender equal to the noun's. Without a compatible
  // form beside it, the first name goes in state 3; with one, it is lowered with 50. The noun gets
  // its rarity undone either way.
  if (Mot* d = x.Precedent(
          t, [genre](Mot* m) { return m->EstCategorie(53) && m->DonneGenre() != 3 && m->DonneGenre() == genre; }, false)) {
    if (!d->EstFormeCompatibleVoisine())
      x.Ecarte(t, prenom, true);
    else
      x.Echelle(t, prenom, 50);
    t->DivisePourcentage(t->DonnePourcentageRarete());
  }
  if (x.Suivant(
          t,
          [genre](Mot* m) {
            return m->EstCategorie(51) && m->DonneInfoFlexion(1547) && m->DonneGenre() != 3 && m->DonneGenre() == genre;
          },
          false)) {
    x.Echelle(t, prenom, 40);
    t->DivisePourcentage(t->DonnePourcentageRarete());
  }
}

// Rule 65: a preposition of category 43 that is also a participle.
void Regle65(const Position& x) {
  Mot* t = x.Sure(Cat<43>, [&x](Mot* m) {
    return m->EstCategorie(43) && x.Autre(m, [](Mot* o) {
      return o->EstCategorie(205) || o->EstCategorie(207) || o->EstCategorie(208);
    });
  });
  if (!t) return;
  // After an auxiliary the participle is meant, so the preposition falls to 25 and the rule ends.
  // In other places the preposition is lowered much less.
  if (x.Precedent(t, Cat<206>, false)) {
    x.Echelle(t, Cat<43>, 25);
    return;
  }
  Mot* suivant = x.Suivant(t, Toujours, true);
  // Set off from the rest, the word is lowered with 90, otherwise with 75. Set off means opening
  // the sentence, next to a comma, with nothing sure after it or with a separator after it. The
  // separator search does not step over a quotation mark, so the mark itself can be tested.
  const bool isole = t->EstEnDebutDePhrase(false) || x.Precedent(t, EstVirgule, true) || !suivant ||
                     x.Suivant(t, EstVirgule, true) ||
                     x.EstSeparateur(x.a.TrouveMotSuivant(t, Toujours, true, false));
  x.Echelle(t, Cat<43>, isole ? 90 : 75);
}

bool EstParticipePresentOrigine3(Mot* m) { return EstVerbeOuAuxiliaire206EtModesEgal32(m) && m->DonneOrigine() == 3; }

// Rule 66: a present participle of origin code 3 not after «en».
void Regle66(const Position& x) {
  Mot* t = x.Sure(Cats<151, 206>, [&x](Mot* m) { return EstParticipePresentOrigine3(m) && !x.Autre(m, Trait<1428>); });
  if (t && !x.Precedent(t, Fixe<MotFixeEnPrep>, false)) x.Ecarte(t, EstParticipePresentOrigine3);
}

bool EstCodeForme2(Mot* m) { return m->DonneCodeFormeVerbale() == 2; }

// Rule 67: a reading of form code 2 that is also an adjective.
void Regle67(const Position& x) {
  // The guard names category 51, though the reading sought is chosen by its form code. That is
  // valid because the adjective, its other reading, is listed at the same position: without one
  // there, no reading can pass.
  Mot* t = x.Toute(Cat<51>, [&x](Mot* m) {
    return EstCodeForme2(m) && x.Autre(m, [](Mot* o) {
      return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(o) && !o->EstOrigineEntre1Et5(true);
    });
  });
  if (!t) return;
  const bool nomAvant = x.Precedent(t, EstNomProbable, true) != nullptr;
  const bool masculinSingulier = x.Precedent(
                                     t,
                                     [](Mot* m) {
                                       return EstNomProbableEtGenreBit1SaufOrigine1A5(m) && EstNomProbable(m) &&
                                              (m->DonneNombre() & 1);
                                     },
                                     true) != nullptr;
  // The form goes when no noun stands before it or when a masculine singular noun does. A noun
  // before it that is not masculine singular keeps it, and so does category 146 before it.
  if ((!nomAvant || masculinSingulier) && !x.Precedent(t, Cat<146>, true)) x.Ecarte(t, EstCodeForme2);
}

// Rule 68: «en» and a present participle of origin code 3 that is also a
// third-person plural verb.
void Regle68(const Position& x) {
  Mot* t = x.Toute(Cats<151, 206>, [&x](Mot* m) {
    return EstParticipePresentOrigine3(m) && x.Autre(m, [](Mot* o) {
      return EstVerbeFiltre(o) && (o->DonnePersonnes() & 4) && (o->DonneNombre() & 2) && (o->DonneModes() & 1) &&
             (o->DonneTemps() & 1);
    });
  });
  if (!t) return;
  Mot* e = x.Precedent(t, Fixe<MotFixeEnPrep>, false);
  // «en» is accepted as the preposition if it opens the sentence or follows a verb. The participle
  // is then set to the full 128, which settles it against the plural verb read from the same form.
  if (e && (e->EstEnDebutDePhrase(false) || x.Precedent(e, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe, false)))
    x.MetsA(t, EstParticipePresentOrigine3, 128);
}

// Rule 69: an adjective with attribute 1547 after «en» that is also a noun.
void Regle69(const Position& x) {
  Mot* t = x.PeutPasser(InfosFlexion<1547>)
               ? x.Sure(Cat<51>, [](Mot* m) { return m->EstCategorie(51) && m->DonneInfoFlexion(1547); })
               : nullptr;
  if (!t || !x.Precedent(t, Fixe<MotFixeEnPrep>, true) || !x.Autre(t, Cat<45>, false)) return;
  // A weak noun of class 1547 is raised to 128 before the adjective is set aside below, because it
  // is the reading meant to remain after «en».
  if (Mot* n = x.Autre(t, [](Mot* o) {
        return o->EstCategorie(45) && o->DonneInfoFlexion(1547) && EstLectureDouteuseOuPasPourcentageSup77(o);
      }))
    n->MetsPourcentage(128);
  x.Ecarte(t, Cat<51>);
}

bool EstNomClasse1547(Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1547); }

// Rules 71 and 72: after a noun of class 1547, a noun or an adjective with
// trait 998 is no verb.
void Regles71Et72(const Position& x) {
  // The three conditions on t run from the neighbour to the other readings, and the verb goes if
  // all hold. The adjective with trait 998 is then handled by its own search, so a word that is
  // both may be treated twice with the same result.
  if (Mot* t = x.PeutPasser(InfosFlexion<1547>) ? x.Sure(Cat<45>, EstNomClasse1547) : nullptr;
      t && x.Precedent(t, EstNomClasse1547, true) && t->AAutreLectureDeCategorie(151))
    x.Ecarte(t, Cat<151>);
  if (Mot* t = x.Sure(Cat<51>, [](Mot* m) { return m->EstCategorie(51) && m->ATrait(998); });
      t && x.Precedent(t, EstNomClasse1547, true) && t->AAutreLectureDeCategorie(151))
    x.Ecarte(t, Cat<151>);
}

// Rule 77: a proper noun in capitals after a family name.
void Regle77(const Position& x) {
  Mot* t = x.Sure(Cat<68>);
  // The word itself must have written case 6, the family name before it any case but 2.
  if (t && t->DonneEtatCasse() == 6 &&
      x.Precedent(
          t, [](Mot* m) { return EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(m) && m->DonneEtatCasse() != 2; },
          false))
    x.Garde(t, Cat<68>);
}

// Rule 86: a participle proposed with origin 12 after a reading of origin 10
// or 11: the auxiliaries of that reading go.
void Regle86(const Position& x) {
  Mot* t = x.Sure(Cat<205>, [&x](Mot* m) {
    return EstCategorieExacte205(m) && m->DonneOrigine() == 12 &&
           x.Autre(m, [](Mot* o) { return o->EstCategorie151Ou206Filtre() && ((o->DonneDrapeauxMorpho() >> 25) & 1u); });
  });
  if (!t) return;
  // The trigger is the participle, but the change is made at the place before it, where the
  // reading of origin 10 or 11 starts.
  if (Mot* p = x.Precedent(
          t, [](Mot* m) { return m->EstOrigine10Ou11(); }, false))
    x.Ecarte(p, Cat<206>);
}

// ---- Rules 40, 53, 57, 63 and 64 --------------------------------------------------------------

bool EstInterjection(Mot* m) { return m->EstCategorie(1); }
bool EstPronomComplementMorpho4(Mot* m) { return EstPronomPersonnelComplement(m) && m->TesteDrapeauMorpho4(); }
bool EstVerbe1277(Mot* m) { return m->EstCategorie(151) && m->ATrait(1277); }
bool EstPointTrait1232(Mot* m) { return m->EstCategorie(180) && m->ATrait(1232); }

// Rule 40: interjections weighed against the other readings of their token.
void Regle40(const Position& x) {
  // Trait 1095 alone is enough. Otherwise the interjection needs a compatible form and a probable
  // rival, and no rival whose trait 287 is confirmed. An interjection with no rival has nothing to
  // be weighed against and does not start the main cases.
  Mot* i = x.Sure(Cat<1>, [&x](Mot* m) {
    return EstInterjection(m) && !EstLectureDouteuse(m) &&
           (m->ATrait(1095) ||
            (m->EstFormeCompatibleVoisine() && x.Autre(m, EstPourcentageSup77SaufLexie59NiLectureDouteuse) &&
             !x.Autre(m, [](Mot* o) { return o->ATrait(287) && o->ConfirmeTrait(287); })));
  });
  // Without a main trigger, a doubtful interjection of class 1665 may still be raised. After «en»,
  // the noun reading gets its chance first: the interjection goes to the maximum if no verb is
  // found within the search, no noun exists, or the noun and that verb do not combine.
  if (!i) {
    // 7. A doubtful interjection of class 1665.
    Mot* t =
        x.Sure(Cat<1>, [](Mot* m) { return EstInterjection(m) && m->DonneInfoFlexion(1665) && EstLectureDouteuse(m); });
    if (!t) return;
    bool max = false;
    if (t->ATrait(1094))
      if (Mot* e = t->TrouveMotAGauche(Fixe<MotFixeEnPrep>, false, true)) {
        Mot* verbe = e->ChercheMotAGauche(Cat<151>, false, 3);
        Mot* nom = verbe ? t->TrouveVariante(Cat<45>, 10, false) : nullptr;
        max = !nom || !nom->ACombiAvecTexte(verbe, 151, 62, e);
      }
    if (!max && x.Suivant(t, EstPointTrait1232, true) && !t->TrouveMotAGauche(Cat<53>, false, true)) max = true;
    if (max) t->MetsPourcentageMax();
    return;
  }
  // Favouring lowers the rivals with 50 and leaves the interjection's own percentage alone.
  // Weakening lowers the interjection by the amount the case asks for.
  auto favorise = [&x, i]() {
    x.Echelle(
        i, [](Mot* m) { return !EstInterjection(m); }, 50);
  };
  auto affaiblit = [&x, i](int n) { x.Echelle(i, EstInterjection, n); };
  // Weakens with 50, save in two set uses: «Tintin» in written case 1 after «être», and an
  // interjection with trait 3590 after «faire».
  auto verifieAffaiblissement = [&x, i, &affaiblit]() {
    if ((i->EstMotFixe(MotFixeTintin) && i->DonneEtatCasse() == 1 && x.Precedent(i, Fixe<MotFixeEtreV>, true)) ||
        (i->ATrait(3590) && x.Precedent(i, Fixe<MotFixeFaireV>, true)))
      return;
    affaiblit(50);
  };
  // 1.
  if (x.Suivant(i, EstPointTrait1232, true)) {
    // Before such a point, a start of sentence, a comma, category 157 or a complement pronoun
    // favours the interjection. The weakening below asks for more than their absence: a word
    // without trait 1096, or a determiner or adjective before it.
    if (i->EstEnDebutDePhrase(false) ||
        x.Precedent(
            i, [](Mot* m) { return EstVirgule(m) || m->EstCategorie(157) || EstPronomComplementMorpho4(m); }, true) ||
        (i->ATrait(1094) && x.Precedent(i, Fixe<MotFixeEnPrep>, true)))
      favorise();
    else if (!i->ATrait(1096) || i->TrouveMotAGauche(Cat<53>, false, true) ||
             i->TrouveMotAGauche(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse, false, true))
      verifieAffaiblissement();
    return;
  }
  // 2.
  if ((i->ATrait(2539) && x.Suivant(i, Cat<5>, true)) ||
      ((i->ATrait(2536) || i->ATrait(2537) || i->ATrait(2532)) && x.Suivant(i, EstCategPrepositionDeSaufOrigine1A5, true)) ||
      (i->ATrait(2481) && x.Suivant(i, Cat<170>, true)) ||
      (i->ATrait(2565) && x.Suivant(i, Fixe<MotFixePourPrep>, true)) ||
      (i->ATrait(1094) && x.Precedent(i, Fixe<MotFixeEnPrep>, true))) {
    // The word is followed by the complement its trait calls for, or stands after «en». A comma
    // before it is tested first, so it gives 85 even when the word would also meet the favourable
    // conditions. The default is 50.
    if (x.Precedent(i, EstVirgule, true))
      affaiblit(85);
    else if (i->EstEnDebutDePhrase(false) ||
             x.Precedent(
                 i, [](Mot* m) { return EstPronomComplementMorpho4(m) || m->EstMotFixe(MotFixeFois) || EstVerbe1277(m); },
                 true))
      favorise();
    else
      affaiblit(50);
    return;
  }
  // 3.
  if (x.Autre(i, [](Mot* o) { return o->EstCategorie(45) && (o->ATrait(1120) || o->ATrait(4094)); }))
    if (Mot* n = x.Suivant(
            i, [](Mot* m) { return EstNumeralOuNombre(m) || m->EstCategorie(70); }, true)) {
      // As a page or verse noun before a number, the word is no interjection and is set aside. If
      // the number is of category 70, that reading is kept at its own place too.
      x.Ecarte(i, EstInterjection);
      if (n->EstCategorie(70)) x.Garde(n, Cat<70>);
      return;
    }
  // 4.
  if (i->EstEnDebutDePhrase(false)) {
    // At the sentence start a name after the interjection confirms it, whether it follows directly
    // or after a comma, as in «Bonjour, Paul». The name search is tried again from the comma, and
    // the name's other readings then go in state 3.
    auto nomPropre = [](Mot* m) { return EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(m) && m->DonneEtatCasse() == 1; };
    Mot* p = x.Suivant(i, nomPropre, false);
    if (!p)
      if (Mot* v = x.Suivant(i, EstVirgule, false)) p = x.Suivant(v, nomPropre, false);
    if (p) {
      favorise();
      x.Garde(p, nomPropre, true);
    } else if (x.Suivant(
                   i,
                   [](Mot* m) {
                     return EstInfoFlexion1783SansTraitsMasqueAOuTrait4202OuMotCher(m) ||
                            (EstCategorieSigne(m->DonneCategorie()) && !m->EstCategorie(196));
                   },
                   true) ||
               x.Autre(i, Fixe<MotFixeCheri>)) {
      // The determiner with trait 1072 before an adjective with trait 988
      // (attribute 442) is not read: our lexicon has no trait 988.
      favorise();
    } else if (!x.Suivant(i, [&x](Mot* m) { return m->EstCategorie(157) && x.Suivant(m, EstInterjection, true); },
                          true)) {
      // Heuristic of ours: coordinated with another interjection, it is one
      // too («Bises et à bientôt !»).
      affaiblit(90);
    }
    return;
  }
  // 5.
  const bool apresVerbe =
      x.Precedent(i, EstVerbe1277, false) ||
      x.Precedent(
          i, [&x](Mot* m) { return x.Precedent(m, EstVerbe1277, false) != nullptr; }, true) ||
      x.Precedent(
          i,
          [&x](Mot* m) {
            return m->EstMotFixe(MotFixeFois) &&
                   x.Precedent(
                       m, [](Mot* n) { return n->EstQuantiteNonUnitaire() || n->EstCategorie(69); }, true);
          },
          true);
  // After a verb with trait 1277 the interjection drops a little, with 90. A complement pronoun
  // standing between that verb and the word prevents it. The return is taken in both cases, so the
  // later cases are not tried.
  if (apresVerbe) {
    Mot* c = x.Precedent(i, EstPronomComplementMorpho4, true);
    if (!c || !x.Precedent(c, EstVerbe1277, false)) affaiblit(90);
    return;
  }
  // 6.
  if (EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(i) || i->ATrait(149)) {
    affaiblit(50);
    return;
  }
  // Reached inside a sentence with a strong interjection. Three signs can spare it: a word of list
  // B before it, a conjunction before it, or its being a boundary itself. Without any of them it
  // is weakened, subject to the two exceptions above.
  if (!x.Precedent(i, EstCategDansListeB, true, false) && !x.Precedent(i, EstCategConjonctionParmi8, true) &&
      !EstMotFrontiere(i))
    verifieAffaiblissement();
}

bool EstVerbeImperatif(Mot* m) { return EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & 8); }
bool EstNousVous(Mot* m) {
  return m->EstMotFixe(MotFixeNousPronPers452) || m->EstMotFixe(MotFixeNsPronPers453) ||
         m->EstMotFixe(MotFixeVousPronPers457) || m->EstMotFixe(MotFixeVsPronPers458);
}
bool EstAussiBienPlusSi(Mot* m) {
  return m->EstMotFixe(MotFixeAussi) || m->EstMotFixe(MotFixeBienAdv) || m->EstMotFixe(MotFixePlusAdvCompar) ||
         m->EstMotFixe(MotFixeSiAdvCorrel);
}
bool EstAdverbe375Probable(Mot* m) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m) && m->ATrait(375); }

// Rule 53: adverbs with trait 1344 and their neighbours, then the first of
// the later triggers that exists.
void Regle53(const Position& x) {
  // The triggers of this rule form a chain of priorities: the first one present at the position
  // ends the rule, even if its own conditions then change nothing. Reordering the blocks would
  // change which one speaks.
  if (Mot* t = x.Sure(Trait<1344>)) {
    // The two traits ask for different left words: 1342 for one of several traits or classes, 1343
    // for a noun of class 1703. The adverb is lowered if a trait it has lacks its word.
    if ((t->ATrait(1342) && !x.Precedent(
                                 t,
                                 [](Mot* m) {
                                   return m->ATrait(1114) || m->DonneInfoFlexion(1664) || m->DonneInfoFlexion(1828) ||
                                          m->EstCategorie(90);
                                 },
                                 true)) ||
        (t->ATrait(1343) && !x.Precedent(
                                t, [](Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1703); }, true)))
      x.Echelle(t, Cat<35>, 75);
    return;
  }
  if (Mot* t = x.SureFixe(MotFixeDeBonneHeure)) {
    if (Mot* p = x.Precedent(t, Trait<1345>, true))
      x.Ecarte(
          p, [](Mot* m) { return !m->ATrait(1345); }, true);
    return;
  }
  if (Mot* t =
          x.Sure(Trait<18>, [](Mot* m) { return m->ATrait(18) && m->DonneGenre() == 3 && m->DonneNombre() == 1; })) {
    if (Mot* n = x.Sure(Cat<45>, [&x](Mot* m) {
          return m->EstCategorie(45) &&
                 x.Precedent(
                     m, [](Mot* p) { return p->ATrait(1064) && p->DonneGenre() == 1 && p->DonneNombre() == 1; }, true);
        }))
      n->DivisePourcentage(n->DonnePourcentageRarete());
    // The trigger's gender is not fixed to masculine: our lexicon reads
    // «mon», «ton», «son» as one reading of both genders with trait 18, and
    // fixing it would make «mon amie» disagree.
    (void)t;
    return;
  }
  if (Mot* t = x.Sure(Fixes<MotFixeNousPronPers452, MotFixeNsPronPers453, MotFixeVousPronPers457,
                                    MotFixeVsPronPers458>,
                             EstNousVous)) {
    // These pronoun readings need a verb beside them: an imperative before, directly or across
    // category 148, or a clitic, a verb, an auxiliary or a prefix with its verb after. With
    // neither, they are set aside.
    if (!x.Precedent(
            t,
            [](Mot* m) {
              return EstVerbeImperatif(m) ||
                     (m->EstCategorie(148) && m->TrouveMotAGauche(EstVerbeImperatif, false, true));
            },
            false) &&
        !x.Suivant(
            t,
            [](Mot* m) {
              return m->EstCategorie(146) || m->EstCategorie(150) || m->EstCategorie(148) || m->EstCategorie(151) ||
                     m->EstCategorie(206) || (m->EstCategorie(2) && m->TrouveMotADroite(Cat<151>, false, true));
            },
            false))
      x.Ecarte(t, EstNousVous);
    return;
  }
  if (Mot* t = x.Sure(Cat<35>, [](Mot* m) { return m->EstCategorie(35) && m->ATrait(1057); })) {
    // The word before is settled, not the trigger. «aussitôt» is kept along with the short adverbs
    // because the filter would otherwise remove it as a rival at the same place.
    if (Mot* p = x.Precedent(t, EstAussiBienPlusSi, true))
      x.Garde(p, [](Mot* m) { return EstAussiBienPlusSi(m) || m->EstMotFixe(MotFixeAussitotAdv); });
    else if (Mot* q = x.Precedent(t, EstAdverbe375Probable, true))
      x.Echelle(
          q, [](Mot* m) { return !EstAdverbe375Probable(m); }, 50);
    return;
  }
  // Category 19 is weighed against two rivals of the same position, with 75 against category 116
  // and 85 against «ce que». The scaling is applied to category 19, whatever reading serves as
  // anchor.
  if (x.Sure(Cat<19>)) {
    if (Mot* r = x.Sure(Cat<116>)) x.Echelle(r, Cat<19>, 75);
    if (Mot* r = x.SureFixe(MotFixeCeQue)) x.Echelle(r, Cat<19>, 85);
  }
}

// Demands all nine descriptors at once: the loop returns at the first one missing. Rule 57 accepts
// such a proper noun as a rival to a prefix even when its percentage is low.
bool EstProprePleinementClasse(Mot* m) {
  if (!m->EstCategorie(68)) return false;
  for (std::uint16_t c : {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511})
    if (!m->DonneInfoFlexion(c)) return false;
  return true;
}

// Rule 57: a prefix with a compatible neighbouring form.
void Regle57(const Position& x) {
  Mot* t = x.Sure(Cat<2>, [](Mot* m) { return m->EstCategorie(2) && m->EstFormeCompatibleVoisine(); });
  if (!t) return;
  // A third person singular verb with flag 2 beats the prefix at its own place. The rule goes on
  // afterwards, with t still marking where the word starts.
  if (x.Autre(t, [](Mot* o) {
        return (o->EstCategorie(151) || o->EstCategorie(206)) && o->DonneModes() == 1 && o->DonnePersonnes() == 4 &&
               o->DonneNombre() == 1 && o->EstDrapeauMorpho2();
      }))
    x.Garde(t, [](Mot* m) { return m->EstCategorie(151) || m->EstCategorie(206); });
  Mot* a = t->TrouveMotADroite(
      [](Mot* m) {
        return (m->EstCategorie(51) || m->EstCategorie(208) || m->EstCategorie(35) || m->EstCategorie(45) ||
                m->EstCategorie(151)) &&
               !m->EstOrigineEntre1Et6(false);
      },
      false, true);
  if (!a) return;
  // «sous» and «sur» stay prepositions if the word after them has the matching trait, 4116 for the
  // first and 4144 for the second. A trait that belongs to the other one does not count.
  if (x.Autre(t, [a](Mot* o) {
        return EstPrepositionSimple(o) && ((o->EstMotFixe(MotFixeSousPrep) && a->ATrait(4116)) ||
                                           (o->EstMotFixe(MotFixeSurPrep) && a->ATrait(4144)));
      })) {
    x.Garde(t, EstPrepositionSimple);
    return;
  }
  // With flag 4 on the word that follows, this block decides and returns. It prefers a longer
  // hyphenated reading, provided no prefix starts where t ends; failing that it keeps the prefix,
  // except beside «photo» or before a word with one of eight traits.
  if (a->TesteDrapeauMorpho4()) {
    if (x.Autre(
            t,
            [t](Mot* o) {
              // A reading ending after the prefix covers more than the prefix alone. It has to be
              // probable, or a proper noun with the full set of descriptors, before the shorter
              // analysis is given up.
              return o->DonneFin() > t->DonneFin() &&
                     (EstPourcentageSup77SaufLexie59NiLectureDouteuse(o) || EstProprePleinementClasse(o));
            },
            true) &&
        !x.a.TrouveDansListe(Cat<2>, x.a.LecturesParDebut(t->DonneFin()), false, true))
      x.Garde(
          t, [](Mot* m) { return m->DonneChaine().Longueur() > 1 && m->ContientTraitDUnion(); }, true);
    else if (!x.Autre(t, Fixe<MotFixePhoto>) && [a]() {
               for (typTrait c : {1150, 1135, 1152, 1151, 1136, 1139, 1140, 1138})
                 if (a->ATrait(c)) return false;
               return true;
             }())
      x.Garde(t, Cat<2>, true);
    return;
  }
  // Case of «sous» after a word with trait 4316. A weak preposition reading ends the rule at once.
  // Otherwise the prefix is lowered with 75, unless a suitable noun follows, no determiner stands
  // before the left word and the test on that word also holds.
  if (Mot* s = x.Autre(t, Fixe<MotFixeSousPrep>))
    if (Mot* b = t->TrouveMotAGauche(Trait<4316>, false, true)) {
      if (!EstPourcentageSup77SaufLexie59NiLectureDouteuse(s)) return;
      const bool exception =
          t->TrouveMotADroite(
              [](Mot* m) {
                return m->EstCategorie(45) && (!m->EstFormeCompatibleVoisine() ||
                                               (EstPourcentageSup77SaufLexie59NiLectureDouteuse(m) && !m->ATrait(1226)));
              },
              false, true) &&
          !b->TrouveMotAGauche(Cat<53>, false, true) &&
          (!b->EstMotFixe(MotFixeCotePrep) || (!EstPropriete482(b) && !a->EstMotFixe(MotFixeEcorce)));
      if (!exception) x.Echelle(t, Fixe<MotFixeSousPref>, 75);
      return;
    }
  // Default when nothing above decided: a probable rival lowers the prefix with 75. «extra» is
  // left out of the scaling.
  if (x.Autre(t, EstPourcentageSup77SaufLexie59NiLectureDouteuse))
    x.Echelle(
        t, [](Mot* m) { return m->EstCategorie(2) && !m->EstMotFixe(MotFixeExtra); }, 75);
}

bool EstNomPropreTrait2138(Mot* m) {
  return m->EstCategorie(68) && (m->ATrait(2138) || m->ATrait(2141) || m->ATrait(2139));
}

// Rule 63: a proper noun that is also a common noun, by its determiner.
void Regle63(const Position& x) {
  Mot* t = x.Sure(Cat<68>, [](Mot* m) {
    if (!m->EstCategorie(68) || m->TesteDrapeauMorpho4() || !m->AAutreLectureDeCategorie(45)) return false;
    for (typTrait c : {2138, 2141, 2142, 2139, 2140, 2137, 2144})
      if (m->ATrait(c)) return true;
    return false;
  });
  if (!t) return;
  Mot* d = x.Precedent(
      t, [](Mot* m) { return m->EstCategorie(53) && m->ATrait(1066); }, false);
  // These names call for a determiner. Without one before it the proper noun goes, and the common
  // noun remains.
  if (!d) {
    x.Ecarte(t, EstNomPropreTrait2138);
    return;
  }
  // The next three tests are cumulative and none returns: the wrong gender, the wrong number for
  // the trait, or the written case of the determiner can set the name aside. The last block is
  // still run after them.
  if (d->DonneGenre() == 2 && !t->ATrait(2141) && !t->ATrait(2142)) x.Ecarte(t, EstNomPropreTrait2138);
  if (t->DonneEtatCasse() == 1 &&
      ((d->DonneNombre() == 1 && (t->ATrait(2139) || t->ATrait(2137))) ||
       (d->DonneNombre() == 2 && (t->ATrait(2138) || t->ATrait(2140) || t->ATrait(2141) || t->ATrait(2142)))))
    x.Ecarte(t, EstNomPropreTrait2138);
  if (d->DonneEtatCasse() == 1 && !d->EstDrapeauMorpho0() &&
      (t->ATrait(1420) || (t->ATrait(4308) && !EstRegionQuebecCanada(x.a.DonneContextePerso()))))
    x.Ecarte(t, EstNomPropreTrait2138);
  // Property 482 of the name and of the determiner decides between the two nouns. When both have
  // it, the common noun goes in state 3. When the determiner lacks it and is not flagged, the name
  // goes or the common noun is lowered, depending on trait 1208.
  if (x.Autre(t, EstPropriete482)) {
    if (EstPropriete482(d))
      x.Ecarte(t, Cat<45>, true);
    else if (!d->EstDrapeauMorpho0()) {
      if (x.Autre(t, [](Mot* o) { return o->EstCategorie(45) && o->ATrait(1208); }))
        x.Ecarte(t, EstNomPropreTrait2138, true);
      else
        x.Echelle(t, Cat<45>, 75);
    }
  } else if (!x.a.TexteEstEnMajuscules()) {
    if (EstPropriete482(d) || d->EstDrapeauMorpho0())
      x.Echelle(t, EstNomPropreTrait2138, 75);
    else
      x.Ecarte(t, EstNomPropreTrait2138, true);
  }
}

// Rule 64: a weak proper noun beside another, and proper nouns with trait
// 3562 or 3563 written in one word.
void Regle64(const Position& x) {
  Mot* t = x.Sure(Cat<68>);
  if (!t) return;
  // The lexeme's exclusion mark is its flag 3.
  if (!EstPourcentageSup77SaufLexie59NiLectureDouteuse(t) && !t->EstLexieExclue() && EstVoisinDeNomPropre(t) &&
      !x.Autre(t, [t](Mot* o) {
        return (o->ATrait(1177) && o->EstAbreviation(false)) || EstPrepositionSimple(o) ||
               (o != t && o->EstCategorie(68));
      })) {
    // The weak name is set to 128 and its rivals are lowered with 50, a double push that a
    // neighbouring proper noun justifies. The conditions above make sure that no second proper
    // noun, preposition or abbreviation is at the place.
    x.MetsA(t, Cat<68>, 128);
    x.Echelle(
        t, [](Mot* m) { return !m->EstCategorie(68); }, 50);
  }
  // Independent of the step above, so a name just raised can still go here. Names with these
  // traits need a hyphen or several words.
  if ((t->ATrait(3562) || t->ATrait(3563)) && !t->ContientTraitDUnion() && !t->EstLocution()) x.Ecarte(t, Cat<68>);
}

// ---- Proper nouns against common readings -------------------------------------------------------

bool EstNomAdjectifVerbeOuParticipe(Mot* m) {
  return m->EstCategorie(45) || m->EstCategorie(51) || m->EstCategorie(151) || m->EstCategorie(205) ||
         m->EstCategorie(208);
}
bool EstNomPropreSur(Mot* m) { return m->EstCategorie(68) && !EstLectureDouteuseOuTrait1226(m); }

// Rule 61: a common reading that a proper noun ending with it shadows. A
// word that may be written in lower case keeps its common readings; a
// capital that the word's place does not explain weakens them.
void Regle61(const Position& x) {
  // The proper noun is a reading of a position at or before this one.
  if (!ContenuDesListes::PeutEtreCategorie(x.a, 68)) return;
  // The variant ends where m ends: a reading of category 68 listed there
  // first, before the search of the spans that end there.
  auto nomPropreFinissantAvec = [&x](const Mot* m) {
    // The reading m is skipped, since a proper noun must be another one. This cheap walk does not
    // replace the variant search in the trigger, which also judges whether the name is reliable.
    for (const Mot* v : x.a.LecturesParFin(m->DonneFin()))
      if (v != m && v->DonneCategorie() == 68) return true;
    return false;
  };
  Mot* t = x.Sure(Cats<45, 51, 151, 205, 208>, [&x, &nomPropreFinissantAvec](Mot* m) {
    // The short walk of the list first: a proper noun ending there is rare.
    return EstNomAdjectifVerbeOuParticipe(m) && nomPropreFinissantAvec(m) && !EstLectureDouteuse(m) &&
           x.a.TrouveVarianteDuMot(m, EstNomPropreSur, false, false, 10, false);
  });
  if (!t) return;
  const Predicat nomPropre = Cat<68>;
  // From here there are two separate treatments: a word that may be written in lower case has its
  // names weakened and returns, any other goes on to have its common readings weakened.
  if (t->EstMinusculeAutorisee()) {
    // A kinship name used as a first name is as sound in lower case («hier,
    // maman est partie»): the common word does not weaken it.
    const Predicat affaibli = [](Mot* m) { return m->EstCategorie(68) && !m->ATrait(kTraitNomDeParentSansCapitale); };
    // Asks for a reliable proper noun whose typed case is right: attribute byte 0, or lexical
    // trait 20. Without one, or if the word itself is wrong in case, the names drop to 35.
    const bool nomPropreRecevable =
        x.Autre(t, [](Mot* m) {
          return EstNomPropreSur(m) && (m->DonneAttributOctet() == 0 || m->ATraitLexical20());
        }) != nullptr;
    if ((t->DonneAttributOctet() != 0 && !t->ATraitLexical20()) || !nomPropreRecevable) {
      x.Echelle(t, affaibli, 35);
      return;
    }
    // After a preposition that can introduce a person, the names are treated more mildly than the
    // 35 given elsewhere.
    Mot* p = x.Precedent(
        t,
        [](Mot* m) {
          return EstCategPrepositionDeSaufOrigine1A5(m) || m->EstCategorie(5) || m->EstMotFixe(MotFixePourPrep) ||
                 m->EstMotFixe(MotFixeAvecPrep) || m->EstMotFixe(MotFixeSansPrep) || m->EstMotFixe(MotFixeChez);
        },
        true);
    if (p && !p->EstOrigineEntre1Et5(false)) {
      // The two scalings overlap: a name with descriptor 1645 receives 75 and then 50 as well,
      // other names receive 50. The second also reaches common readings with descriptor 1692. The
      // order of the two calls matters little, but both are meant to apply.
      x.Echelle(t, [&affaibli](Mot* m) { return affaibli(m) && m->DonneInfoFlexion(1645); }, 75);
      x.Echelle(t, [&affaibli](Mot* m) { return affaibli(m) || (!m->EstCategorie(68) && m->DonneInfoFlexion(1692)); }, 50);
    } else {
      x.Echelle(t, affaibli, 35);
    }
    return;
  }
  if (!t->CommenceParMajuscule()) return;
  // A capital that its place does not justify lowers the common reading with 85. Nouns with
  // descriptor 1641 are spared, since their capital can have a reason of its own.
  x.Echelle(
      t,
      [](Mot* m) {
        return EstNomAdjectifVerbeOuParticipe(m) && m->EstMajusculeFautive(false, false) &&
               !(m->EstCategorie(45) && m->DonneInfoFlexion(1641));
      },
      85);
  const Predicat apresInterjection = [](Mot* m) {
    return m->EstCategorie(1) ||
           (EstVirgule(m) && m->TrouveMotAGauche([](Mot* g) { return g->EstCategorie(1); }, false, true));
  };
  // True when the word has no neighbour on either side. A word standing alone with a capital is
  // treated like one beside a name.
  const bool seul = !x.Precedent(t, Toujours, false) && !x.Suivant(t, Toujours, false);
  if (x.Precedent(t, EstInfoFlexion1783SansTraitsMasqueAOuTrait4202OuMotCher, false) ||
      x.Precedent(t, apresInterjection, false) || seul || x.Suivant(t, nomPropre, true)) {
    // «Noël» after a word for mother or father keeps its common reading, as in «père Noël»;
    // anywhere else in these contexts the common readings lose weight with 85.
    const bool noel = t->EstMotFixe(MotFixeNoel) || x.Autre(t, Fixe<MotFixeNoel>);
    if (!(noel && t->TrouveMotAGauche(EstMotMereOuPere, false, true)))
      x.Echelle(t, EstNomAdjectifVerbeOuParticipe, 85);
  }
}

// ---- Verb and noun homographs ---------------------------------------------------------------------

void Regles70A86(const Position& x) {
  // 70. The noun «a» after a noun with trait 3593 at the end of the sentence.
  if (Mot* t = x.SureFixe(MotFixeAN593))
    if (x.Precedent(
            t, [](Mot* m) { return m->EstCategorie(45) && m->ATrait(3593); }, true) &&
        t->EstEnFinDePhrase(x.contexte)) {
      // The verb goes in state 3 and the noun is set to the full 128. Both conditions are needed:
      // the noun with trait 3593 before it and the end of the sentence after it.
      x.Ecarte(t, Cat<151>, true);
      t->MetsPourcentage(128);
    }
  // The rules of this group share one entry in the table at the end of the file. A rule added
  // here, or a trigger widened, needs its fixed word, category or trait among the keys of that
  // entry, or the group may not be called for it.
  Regles71Et72(x);
  // 73. A present participle with trait 2025 after «il»-like pronouns is no noun.
  if (Mot* t = !x.PeutEtreCategorie(45) || !x.PeutAvoirAGauche<108>() ? nullptr : x.Sure(Cats<151, 206>, [&x](Mot* m) {
        return (m->EstCategorie(151) || m->EstCategorie(206)) && m->DonneModes() == 32 && m->ATrait(2025) &&
               x.Autre(m, EstNomProbableSaufOrigine1A5);
      }))
    if (x.Precedent(
            t, [](Mot* m) { return m->EstCategorie(108) && m->DonnePersonnes() == 4; }, true))
      x.Ecarte(t, Cat<45>);
  // 74. «raison» after the pronoun «en».
  if (Mot* t = x.SureFixe(MotFixeRaison))
    if (x.Precedent(t, Cat<146>, true)) x.Ecarte(t, Cat<45>);
  // 75. «scène» after a feminine word or a preposition is no verb (the
  // clitic test and «seiner» are not written yet).
  if (Mot* t = x.SureFixe(MotFixeScene))
    if (x.Precedent(
            t,
            [](Mot* m) {
              // A feminine adjective or determiner, «en», «sur» or «de» before the word calls for
              // a noun.
              return EstAdjectifOuDeterminantFeminin(m) || m->EstMotFixe(MotFixeEnPrep) ||
                     m->EstMotFixe(MotFixeSurPrep) || EstCategPrepositionDeSaufOrigine1A5(m);
            },
            true))
      x.Ecarte(t, Cat<151>);
  // 76. «goutte» after a determiner or a preposition.
  if (Mot* t = x.Sure(MotFixeGoutte, [](Mot* m) { return m->EstMotFixe(MotFixeGoutte) && (m->DonneNombre() & 1); })) {
    // The function calls itself, which a plain lambda cannot do by name, hence std::function
    // captured by reference. It steps left over strong adjectives that are not also nouns until it
    // meets a determiner or a preposition, and then answers yes; a subject pronoun answers no at
    // once.
    std::function<bool(Mot*)> chaine = [&chaine, &x](Mot* w) -> bool {
      if (w->EstCategorie(113)) return false;
      if ((w->EstCategorie(53) && !w->EstOrigineEntre1Et5(true)) || w->EstMotFixe(MotFixeEnPrep) ||
          w->EstMotFixe(MotFixeParPrep) || w->EstCategorie(5) || EstCategPrepositionDeSaufOrigine1A5(w) ||
          w->EstMotFixe(MotFixeCompte))
        return true;
      return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(w) && !w->AAutreLectureDeCategorie(45) &&
             x.Precedent(w, chaine, false);
    };
    // The second sign looks to the right, for «goutte après goutte» and «goutte par goutte». One
    // of the two signs is enough to set the verb aside.
    const bool goutteApres = x.Suivant(
        t,
        [](Mot* m) {
          return (m->EstMotFixe(MotFixeApresPrep) || m->EstMotFixe(MotFixeParPrep)) &&
                 m->TrouveMotADroite([](Mot* g) { return g->EstMotFixe(MotFixeGoutte) && (g->DonneNombre() & 1); },
                                     false, true);
        },
        false);
    if (x.Precedent(t, chaine, false) || goutteApres) x.Ecarte(t, Cat<151>);
  }
  Regle77(x);
  // 78. The adjective «même» after «quand» or «tout de».
  if (Mot* t = x.SureFixe(MotFixeMemeAdj))
    if (t->TrouveMotAGauche(
            [](Mot* m) {
              return m->EstCategorie(35) && (m->ATrait(1027) || m->ATrait(3495)) && !m->EstMotFixe(MotFixeParLeFait);
            },
            true, false) &&
        !x.Suivant(t, EstNomProbable, true))
      x.Ecarte(t, Fixe<MotFixeMemeAdj>);
  // 79. «à nul autre pareil».
  if (Mot* t = x.Sure(Trait<2059>))
    if (Mot* a = x.Precedent(t, Fixe<MotFixeAutreN>, false))
      if (Mot* b = x.Precedent(a, EstMotNulDetOuAucunDet, false))
        if (x.Precedent(b, Cat<5>, false)) {
          // The three words of the phrase are settled together once «à» has been found before
          // them, so the change covers the two positions before this one as well.
          x.Garde(t, Cat<51>);
          x.Garde(a, Fixe<MotFixeAutreN>);
          x.Garde(b, EstMotNulDetOuAucunDet);
        }
  // 80. «pendant» at the start of the sentence before a determiner or an adjective.
  if (Mot* t = x.Sure(MotFixePendantPrep,
                      [](Mot* m) { return m->EstMotFixe(MotFixePendantPrep) && m->EstEnDebutDePhrase(false); }))
    if (x.Suivant(t, EstAdjectifOuDeterminantAvantNom, true)) x.Garde(t, Fixe<MotFixePendantPrep>);
  // 81. A noun that is also a verb after «que» and a subject pronoun.
  // The other reading is one of the position's (Analex::TrouveCategA).
  if (Mot* t = !x.PeutPasser(Cats<151, 206>) || !x.PeutAvoirAGauche<113>() ? nullptr : x.Sure(Cat<45>, [](Mot* m) {
        // Asks for the verb at the noun's own place before the neighbours are searched. The
        // pattern is then read leftwards: subject pronoun, then category 170, and the verbs and
        // auxiliaries are kept.
        return m->EstCategorie(45) && (m->AAutreLectureDeCategorie(151) || m->AAutreLectureDeCategorie(206));
      }))
    if (Mot* s = x.Precedent(t, Cat<113>, true))
      if (x.Precedent(s, Cat<170>, true))
        x.Garde(t, [](Mot* m) { return m->EstCategorie(151) || m->EstCategorie(206); });
  // 82. «que» after a conjunction with trait 4093.
  if (Mot* t = x.PeutEtreCategorie(170) && x.PeutAvoirAGauche<17>() ? x.Sure(Cat<170>) : nullptr)
    if (x.Precedent(
            t, [](Mot* m) { return m->EstCategorie(17) && m->ATrait(4093); }, true))
      x.Garde(t, Cat<170>);
  // 83. A word with trait 1416 between two numbers below 100.
  if (Mot* t = x.Sure(Trait<1416>)) {
    // The limit is strict: 99 on both sides passes, 100 on either side does not.
    auto petit = [](Mot* m) { return m->EstCategorie(69) && m->DonneValeurNumerique() < 100; };
    if (x.Precedent(t, petit, true) && x.Suivant(t, petit, true)) x.Garde(t, Trait<1416>);
  }
  // 84. An identifier before a word without capital is no enumerator.
  if (Mot* t = x.Sure(Cat<84>))
    if (!x.Suivant(
            t, [](Mot* m) { return m->CommenceParMajuscule(); }, true) ||
        x.Suivant(t, Trait<1183>, true))
      x.Ecarte(t, Cat<85>);
  // 85. «mine de rien» after «faire».
  if (Mot* t = x.SureFixe(MotFixeMineDeRien))
    if (x.Precedent(t, Fixe<MotFixeFaireV>, true)) x.Ecarte(t, Fixe<MotFixeMineDeRien>, true);
  Regle86(x);
}

// ---- Years, and «plus» and «moins» ------------------------------------------------------------

// A number or a year written with n digits.
bool EstNombreEnChiffres(const Mot* m, std::size_t n) {
  // The length is counted in code units and the digits are checked separately, so a number written
  // with a space or a sign is not taken for one of n digits.
  return (m->EstCategorie(69) || m->EstCategorie(100)) && m->DonneChaine().Vue().size() == n && m->EstFaitDeChiffres();
}
bool EstDeuxOuQuatreChiffres(const Mot* m) { return EstNombreEnChiffres(m, 4) || EstNombreEnChiffres(m, 2); }
// Both limits are included: 1450 and 2100 are plausible, 1449 and 2101 are not. Two digits fail on
// length, so «98» is a possible year but not a plausible one.
bool EstAnneePlausible(const Mot* m) {
  return EstNombreEnChiffres(m, 4) && m->DonneValeurNumerique() >= 1450 && m->DonneValeurNumerique() <= 2100;
}

// Rule 44: a number in digits read as a year (100) or as a number (69).
// The tests of semantic class 1711 (time nouns) answer no until the class
// test of readings exists.
// Rule 41: an enumerator away from the start of the text is none.
void Regle41(const Position& x) {
  Mot* t = x.Sure(Cat<85>);
  if (!t) return;
  // The absolute start: the first token (the segment kinds are not read).
  if (t->DonneDebut() != 0) {
    // Beyond the first token, categories 85 and 48 go together and the rule ends. What follows
    // concerns a word at position 0.
    x.Ecarte(t, [](Mot* m) { return m->EstCategorie(85) || m->EstCategorie(48); });
    return;
  }
  const Predicat initiale = [](Mot* m) { return m->EstCategorie(83) || (m->EstCategorie(68) && m->ATrait(1212)); };
  // An initial is the rival to weigh. If a name may follow, the enumerator is lowered; if an
  // initial or a proper noun of no compatible form follows, it is set aside; otherwise the initial
  // goes, in state 3 unless category 48 is also read.
  if (x.Autre(t, initiale)) {
    std::uint8_t score = 0;
    // A listed proper noun to the right is looked for first. If there is none, the next word is
    // asked whether it could be read as one; score is passed because the call needs it, and is not
    // used afterwards.
    Mot* droite = t->TrouveMotADroite(Cat<68>, true, true);
    Mot* suivant = droite ? nullptr : t->TrouveMotADroiteSelonFonction(passes::Toujours, true, false);
    if (EstTrait1177EtAbreviation(t) &&
        (droite || (suivant && suivant->DemandeLectureNomPropre(x.contexte, score, false))))
      x.Echelle(t, Cat<85>, 85);
    else if (x.Suivant(
                 t,
                 [](Mot* m) {
                   return (m->EstCategorie(68) && !m->EstFormeCompatibleVoisine()) || m->EstCategorie(83) ||
                          (m->EstCategorie(68) && m->ATrait(1212));
                 },
                 false))
      x.Ecarte(t, Cat<85>);
    else
      x.Ecarte(t, initiale, !x.Autre(t, Cat<48>));
  } else if (x.Autre(t, Cat<49>)) {
    x.Ecarte(t, Cat<85>);
  }
  if (x.Autre(t, Cat<197>)) x.Ecarte(t, Cat<197>);
}

// Rule 42: a presentative at the start of the text, or elsewhere.
void Regle42(const Position& x) {
  // The order is a preference: category 49, then 48, then trait 1204. t keeps its type for the
  // rest, and the next tests ask which of the three was found.
  Mot* t = x.Sure(Cat<49>);
  if (!t) t = x.Sure(Cat<48>);
  if (!t) t = x.Sure(Trait<1204>);
  if (!t) return;
  // At the start of the text category 48 is kept as it stands, while the two others need category
  // 185 after them. Elsewhere nothing is removed: category 49 is lowered with 50 if its form is
  // compatible.
  if (t->DonneDebut() == 0) {
    if (t->EstCategorie(48))
      x.Garde(t, Cat<48>);
    else if (x.Suivant(t, Cat<185>, true))
      x.Garde(t, [](Mot* m) { return m->EstCategorie(49) || m->EstCategorie(48) || m->ATrait(1204); });
  } else if (t->EstFormeCompatibleVoisine()) {
    x.Echelle(t, Cat<49>, 50);
  }
}

void Regle44(const Position& x) {
  Mot* t = x.Sure(Cat<100>);
  if (!t) return;
  // Setting category 69 aside leaves the year, setting 100 aside leaves the number. The cases
  // below are tried from the clearest to the weakest, and those that decide return.
  auto ecarte = [&x, t](typCateg c, bool fort = false) {
    x.Ecarte(
        t, [c](Mot* m) { return m->EstCategorie(c); }, fort);
  };
  auto garde = [&x, t](typCateg c) { x.Garde(t, [c](Mot* m) { return m->EstCategorie(c); }); };
  // Does nothing for an implausible year, and its callers return all the same: the two readings
  // then remain for later rules.
  auto anneeSiPlausible = [&]() {
    if (EstAnneePlausible(t)) ecarte(69);
  };
  if (x.Suivant(t, Cat<76>, false)) {
    ecarte(100);
    return;
  }
  // After «année» or «an», 1998 is plausible and the number goes. 800 has three digits and is not,
  // so the number is merely lowered with 70 and may still win.
  if (x.Precedent(
          t, [](Mot* m) { return m->EstMotFixe(MotFixeAnnee) || m->EstMotFixe(MotFixeAn); }, false)) {
    if (EstAnneePlausible(t))
      ecarte(69);
    else
      x.Echelle(t, Cat<69>, 70);
    return;
  }
  // A determiner before, or a unit, «an» or certain symbols after, makes it a quantity, and the
  // year goes. This stands after the test for «année» before it, which therefore has priority.
  if (x.Precedent(t, Cat<53>, false) || x.Suivant(
                                            t,
                                            [](Mot* m) {
                                              return m->EstMotFixe(MotFixeAn) ||
                                                     (m->EstCategorie(45) && m->DonneInfoFlexion(1703)) ||
                                                     m->EstCategorie(76) ||
                                                     (m->EstCategorie(197) && !m->EstCategorie(192));
                                            },
                                            false)) {
    ecarte(100);
    return;
  }
  if (x.Precedent(
          t,
          [](Mot* m) {
            return m->EstCategorie(192) || m->DonneInfoFlexion(1828) || m->EstMotFixe(MotFixeAn) ||
                   m->EstMotFixe(MotFixeAnnee) || m->ATrait(3612);
          },
          false) ||
      x.Suivant(
          t,
          [](Mot* m) {
            return m->EstCategorie(192) || m->EstMotFixe(MotFixeCopyright) || (m->EstCategorie(35) && m->ATrait(1327));
          },
          false)) {
    anneeSiPlausible();
    return;
  }
  // Four digits between two commas, or after a comma at the end of the sentence or before a
  // closing parenthesis, as in a place followed by its year.
  if (EstNombreEnChiffres(t, 4) && x.Precedent(t, Cat<184>, false) &&
      (t->EstEnFinDePhrase(x.contexte) || x.Suivant(t, Cat<184>, false) || t->PremierCarJetonSuivant() == u')')) {
    anneeSiPlausible();
    return;
  }
  // Two different reasons share this block: a length other than two or four digits, or a word
  // before that introduces dates. «en 1998» removes the number in state 3, «en 98» is not
  // plausible and gets the scaling with 70.
  if (!EstDeuxOuQuatreChiffres(t) ||
      x.Precedent(
          t,
          [](Mot* m) {
            return m->ATrait(3612) || m->EstMotFixe(MotFixeEnPrep) || m->EstMotFixe(MotFixeAvantPrep1432) ||
                   m->EstMotFixe(MotFixeApresPrep) || m->EstMotFixe(MotFixeDesPrep) || m->EstMotFixe(MotFixeDepuis) ||
                   m->EstMotFixe(MotFixeVersPrep) ||
                   ((m->EstCategorie(157) || m->EstCategorie(164)) && m->TrouveMotAGauche(Cat<100>, false, true));
          },
          false)) {
    if (EstAnneePlausible(t))
      ecarte(69, true);
    else
      x.Echelle(t, Cat<69>, 70);
    return;
  }
  if (EstAnneePlausible(t))
    if (Mot* y = x.Suivant(
            t, [](Mot* m) { return m->EstCategorie(184) || m->EstCategorie(185); }, false)) {
      // Away from the sentence start, the mark after the year just lowers the number with 70. At
      // the start the choice is firm: a comma followed by a unit noun makes it a number, anything
      // else a year.
      if (!t->EstEnDebutDePhrase(false))
        x.Echelle(t, Cat<69>, 70);
      else if (y->EstCategorie(184) && x.Suivant(y, EstTrait1184OuTrait1183EtCategNom45, false))
        garde(69);
      else
        garde(100);
      return;
    }
  const bool casA = t->PremierCarJetonPrecedent() == u'(';
  if (casA || t->PremierCarJetonSuivant() == u')') {
    // Inside parentheses a short or implausible value is a number. Before a closing parenthesis it
    // is a year unless «plus» or «moins» stands before it. After an opening one it is a year if
    // the next word is read as something other than a noun, a name, an adjective or a participle.
    if (t->DonneChaine().Vue().size() < 4 || !EstAnneePlausible(t))
      garde(69);
    else if (!casA)
      garde(x.Precedent(t, EstMotPlusAdvComparOuMoinsAdvCompar, false) ? 69 : 100);
    else
      garde(x.Suivant(
                t,
                [](Mot* m) {
                  return !m->EstCategorie(45) && !m->EstCategorie(68) && !m->EstCategorie(51) && !m->EstCategorie(208);
                },
                false)
                ? 100
                : 69);
    return;
  }
  // What no context decided: an implausible year of two or four digits goes. The last line treats
  // the opposite case, a plausible year that is the whole sentence.
  if (!EstAnneePlausible(t)) x.Ecarte(t, [](Mot* m) { return m->EstCategorie(100) && EstDeuxOuQuatreChiffres(m); });
  if (EstAnneePlausible(t) && t->EstEnDebutDePhrase(false) && t->EstEnFinDePhrase(x.contexte)) ecarte(69);
}

bool EstAuxiliaireSur(Mot* m) { return m->EstCategorie(206) && !m->EstOrigineEntre1Et5(true); }
bool EstAuxiliaireAvoir(Mot* m) { return EstAuxiliaireSur(m) && m->EstMotFixe(MotFixeAvoir); }

// Whether an auxiliary governs R as a past participle.
bool EstRegiParAuxiliaire(ContexteAnalyse* contexte, Mot* r) {
  // The search gives back through w the word from which it may be resumed. The loop resumes at
  // most three times: the first time any sure auxiliary is accepted, the next two times «avoir»
  // alone. Without a word to resume from, the answer is no.
  Mot* w = nullptr;
  Mot* a = r->TrouveMotAGaucheAvecRetour(EstAuxiliaireSur, &w, true, true);
  for (int i = 0; !a && i < 3; ++i) {
    if (!w) return false;
    Mot* suivant = nullptr;
    a = w->TrouveMotAGaucheAvecRetour(i == 0 ? EstAuxiliaireSur : EstAuxiliaireAvoir, &suivant, true, true);
    w = suivant;
  }
  if (!a) return false;
  // A singular auxiliary settles it: «avoir» governs the participle, another one does not. The
  // tests that follow are for the other number masks.
  if (a->DonneNombre() == 1) return a->EstMotFixe(MotFixeAvoir);
  // After a plural auxiliary the participle must end the sentence or be followed by an adverb, a
  // preposition or a conjunction. Anything else could be its noun, as in «ils ont plus» followed
  // by a noun.
  if (!r->EstEnFinDePhrase(contexte) && !r->TrouveMotADroiteSelonFonction(
                                            [](Mot* m) {
                                              return m->EstCategorie(35) ||
                                                     EstPrepositionSimpleEtPourcentageSup77EtAutres(m) ||
                                                     EstCategConjonctionParmi8(m);
                                            },
                                            false, true))
    return false;
  // A plural «être» governs when the verb is reflexive: the subject pronoun and its double, as in
  // «nous nous sommes», or a third person pronoun of category 108 after a masculine subject, as in
  // «ils se sont».
  if (a->EstMotFixe(MotFixeEtreV)) {
    auto redouble = [](Mot* g, NoMotFixe a1, NoMotFixe a2, NoMotFixe b1, NoMotFixe b2) {
      return (g->EstMotFixe(a1) || g->EstMotFixe(a2)) &&
             g->TrouveMotAGaucheSelonFonction([b1, b2](Mot* m) { return m->EstMotFixe(b1) || m->EstMotFixe(b2); },
                                              false, true);
    };
    return a->TrouveMotAGaucheSelonFonction(
               [&redouble](Mot* g) {
                 return redouble(g, MotFixeNousPronPers452, MotFixeNsPronPers453, MotFixeNousPronPers1411,
                                 MotFixeNsPronPers1412) ||
                        redouble(g, MotFixeVousPronPers457, MotFixeVsPronPers458, MotFixeVousPronPers1415,
                                 MotFixeVsPronPers1416) ||
                        (g->EstCategorie(108) && g->DonnePersonnes() == 4 &&
                         g->TrouveMotAGauche(EstIlMasculin, false, true));
               },
               false, true) != nullptr;
  }
  // A plural «avoir» needs a pronoun of category 108 or 109 before it that does not open the
  // sentence; a noun subject is not enough.
  return a->EstMotFixe(MotFixeAvoir) &&
         a->TrouveMotAGaucheSelonFonction(
             [](Mot* g) { return (g->EstCategorie(108) || g->EstCategorie(109)) && !g->EstEnDebutDePhrase(false); },
             false, true);
}

// Rule 51: «moi» and «toi» after an imperative; «plus» and «moins».
// Rule 45: «HT», «TTC» after an amount.
void Regle45(const Position& x) {
  Mot* t = x.Sure(Fixes<MotFixeHT, MotFixeTTC>);
  if (!t) return;
  const Predicat nomMontant = [](Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1717); };
  // An amount is a number, a noun of class 1717, or an adjective that directly follows such a
  // noun. The last form is why the noun is looked up again below and settled as well.
  const Predicat montant = [&x, &nomMontant](Mot* m) {
    return m->EstCategorie(69) || nomMontant(m) || (m->EstCategorie(51) && x.Precedent(m, nomMontant, false));
  };
  Mot* p = x.Precedent(t, montant, false);
  if (!p) return;
  x.Garde(p, montant);
  if (p->EstCategorie(51))
    if (Mot* n = x.Precedent(p, nomMontant, false)) x.Garde(n, nomMontant);
}

// Rule 46: a currency sign read as a letter or a word.
void Regle46(const Position& x) {
  // The form must be one code unit long and belong to the list. The same signs are written again
  // in the guard and in the rule table: a sign missing in one of these places would not be found.
  auto signe = [](Mot* m) {
    const std::u16string_view f = m->DonneChaine().Vue();
    return f.size() == 1 && std::u16string_view(u"$€ƒ£¥F¢").find(f.front()) != std::u16string_view::npos;
  };
  Mot* t = x.Sure(Initiales{u"$€ƒ£¥F¢"}, signe);
  if (!t) return;
  // The letter or word reading goes if a symbol of class 1717 exists, at the same place or in a
  // longer reading around it. Without one, the sign would lose its reading with nothing to replace
  // it.
  if (x.Autre(t, EstSymboleEtInfoFlexion1717) ||
      x.a.TrouveMotEnglobantDepuisGauche(t, EstSymboleEtInfoFlexion1717, false, false))
    x.Ecarte(t, signe);
}

// Rule 47: a noun with trait 4094 without its number; «me», «te» without a
// verb or a pronoun after them.
bool EstVerbeAccordeSuiviDeNom(Mot* n) {
  if (!EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(n)) return false;
  // The values are bit masks: 1, 2 and 4 for the persons, 1 and 2 for singular and plural. The
  // test of persons against 6 therefore accepts the second or the third, so a present singular
  // «être» covers «es» and «est».
  const int modes = n->DonneModes(), temps = n->DonneTemps(), personnes = n->DonnePersonnes(),
            nombre = n->DonneNombre();
  const bool etre = n->EstMotFixe(MotFixeEtreV), avoir = n->EstMotFixe(MotFixeAvoir);
  const bool present = (modes & 1) && (temps & 1);
  // The combinations of verb, mode and person are grouped by the agreement they ask of the noun
  // after them, which is why the call has different arguments in each return. A combination that
  // fails here is still tried by the two tests below.
  if (((etre && present && (personnes & 6) && (nombre & 1)) || (avoir && present && (personnes & 1) && (nombre & 1)) ||
       (avoir && (modes & 2) && ((personnes & 4) || (nombre & 1)))) &&
      n->EstSuiviDeNomAccorde(3, true))
    return true;
  if (avoir && present && (personnes & 6) && (nombre & 1) && n->EstSuiviDeNomAccorde(2, false)) return true;
  return avoir && present && (personnes & 4) && (nombre & 2) && n->EstSuiviDeNomAccorde(1, true);
}

void Regle47(const Position& x) {
  // A word with trait 4094 has this rule to itself: the return keeps «me» and «te» from being
  // looked at, whether or not a number was found.
  if (Mot* t = x.Sure(Traits<4094>, [](Mot* m) { return m->EstCategorie(45) && m->ATrait(4094); })) {
    // Opening the sentence, a label, its number may come after a colon («N° : 12345»).
    const bool enTete = !t->TrouveMotAGauche([](Mot*) { return true; }, false, false);
    const auto numero = [enTete](Mot* m) {
      return EstNumeralOuNombre(m) || m->EstCategorie(84) ||
             (enTete && m->EstCategorie(185) && m->TrouveMotADroite(EstNumeralOuNombre, false, false));
    };
    if (!x.Suivant(t, numero, true))
      x.Ecarte(t, [](Mot* m) { return m->EstCategorie(45) && m->ATrait(4094); });
    return;
  }
  // «me» is accepted as such, «te» if it has flag 2. The same predicate later chooses what is set
  // aside, so a «te» without the flag is not touched.
  const Predicat meTe = [](Mot* m) {
    return m->EstMotFixe(MotFixeMe) || (m->EstMotFixe(MotFixeTe) && m->EstDrapeauMorpho2());
  };
  Mot* t = x.Sure(Fixes<MotFixeMe, MotFixeTe>, meTe);
  if (!t) return;
  const Predicat suite = [](Mot* m) {
    return m->EstCategorie(146) || m->EstCategorie(150) || m->EstCategorie(148) || m->EstCategorie(151) ||
           m->EstCategorie(206) || (m->EstCategorie(2) && m->TrouveMotADroite(Cat<151>, false, true));
  };
  Mot* n = x.Suivant(t, suite, false);
  // Two reasons to set the pronoun aside: nothing after it can take it, or, for a flagged one
  // after a preposition, the verb after it is followed by an agreeing noun. The test of n for null
  // comes first and protects the second.
  if (!n || (t->EstDrapeauMorpho2() && EstVerbeAccordeSuiviDeNom(n) &&
             x.Precedent(t, EstPrepositionSimpleEtPourcentageSup77EtAutres, false)))
    x.Ecarte(t, meTe);
}

// Rule 49: a reading with trait 2122 beside the adjective «même».
void Regle49(const Position& x) {
  // The reading with trait 2122 must come from origin 3 or 6 or have lexical trait 25, and «même»
  // the adjective must be read at the same place.
  const Predicat declencheur = [&x](Mot* m) {
    return m->ATrait(2122) && (m->DonneOrigine() == 3 || m->DonneOrigine() == 6 || m->ATraitLexical25()) &&
           x.Autre(m, Fixe<MotFixeMemeAdj>);
  };
  Mot* t = x.Toute(MotFixeMemeAdj, declencheur);
  if (!t) return;
  // These contexts also suit the reading that is being removed: a masculine determiner, «à» or
  // «de» before, or category 170 after. It then goes in the ordinary state; in other contexts it
  // goes in state 3, through the negation below.
  const bool faible =
      x.Precedent(
          t, [](Mot* m) { return (m->EstCategorie(53) && (m->DonneGenre() & 1)) || m->EstCategorie(5); }, true) ||
      x.Precedent(t, EstCategPrepositionDeSaufOrigine1A5, true) || x.Suivant(t, Cat<170>, true);
  x.Ecarte(t, declencheur, !faible);
}

// Rule 50: the adjective «mère» stays only before a word with a combination
// table; elsewhere it is the noun («Elle est devenue mère»).
void Regle50(const Position& x) {
  if (Mot* t = x.SureFixe(MotFixeMereAdj))
    if (!x.Suivant(t, [](Mot* m) { return m->LexieAObjetLie(); }, false)) x.Ecarte(t, Fixe<MotFixeMereAdj>);
}

void Regle51(const Position& x) {
  // The rule has two unrelated halves. If «moi» or «toi» is read here, the first half returns in
  // the end, and the half on «plus» and «moins» is not reached.
  if (Mot* t =
          x.Sure(Fixes<MotFixeMoiPronPers451, MotFixeToiPronPers456>)) {
    const Predicat moiToi = [](Mot* m) {
      return m->EstMotFixe(MotFixeMoiPronPers451) || m->EstMotFixe(MotFixeToiPronPers456);
    };
    auto imperatif = [](Mot* m) { return EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & 8); };
    // The imperative may stand directly before, or one word further left with a pronoun of
    // category 148 between, as in «Donne-le-moi».
    const bool apresImperatif =
        t->TrouveMotAGaucheSelonFonction(
            [&imperatif](Mot* m) {
              return imperatif(m) || (m->EstCategorie(148) && m->TrouveMotAGaucheSelonFonction(imperatif, false, true));
            },
            false, true) != nullptr;
    // With flag 2 the pronoun needs category 146 or 150 after it. With or without the flag it
    // needs the imperative before it. Missing either one, the two pronouns are set aside.
    if ((t->EstDrapeauMorpho2() && !x.Suivant(
                                       t, [](Mot* m) { return m->EstCategorie(146) || m->EstCategorie(150); }, true)) ||
        !apresImperatif) {
      x.Ecarte(t, moiToi);
      return;
    }
    // Heuristic of ours: after an imperative and its «le», «la» or «les», a
    // «moi» or «toi» that ends the clause is the pronoun, not the noun under
    // a determiner («Donne le moi.», «Rends la moi demain»).
    Mot* apres = t->TrouveMotADroite(Toujours, true, false);
    if ((!apres || x.EstSeparateur(apres) || EstVirgule(apres) || x.Suivant(t, Cat<35>, false)) && x.Precedent(t, [](Mot* m) {
          return m->EstCategorie(148) && m->TrouveMotAGaucheSelonFonction(
                                              [](Mot* v) { return EstVerbeOuAuxiliaire206(v) && (v->DonneModes() & 8); },
                                              false, true);
        }, false))
      x.Ecarte(t, Cat<45>);
    return;
  }
  // «plus» counts if its reading is not the negative adverb, and both words must match their whole
  // form. The two initials of the guard are repeated in the rule table and belong to these two
  // forms.
  Mot* p = x.Sure(Initiales{u"mp"}, [](Mot* m) {
    return FormeEst(m, u"moins") || (FormeEst(m, u"plus") && !m->EstMotFixe(MotFixePlusAdvNeg));
  });
  if (!p) return;
  const Predicat comparatives = [](Mot* m) {
    return m->EstMotFixe(MotFixePlusDet) || m->EstCategorie(101) || (m->EstCategorie(55) && m->ATrait(1033));
  };
  x.Echelle(p, Fixe<MotFixePlaire>, 85);
  // Category 101 survives in one frame, between a masculine singular determiner and «de», as in
  // «le plus de»; elsewhere it goes.
  if (!(x.Precedent(p, EstDeterminantTrait1066MasculinSingulier, true) &&
        x.Suivant(p, EstCategPrepositionDeSaufOrigine1A5, true)))
    x.Ecarte(p, Cat<101>);
  auto masculinSingulier1064 = [](Mot* m) {
    return m->ATrait(1064) && (m->DonneGenre() & 1) && (m->DonneNombre() & 1);
  };
  // After a masculine singular word with trait 1064, directly or across an adjective, the noun is
  // raised to 128 if the sentence ends or a preposition follows. Without such a word, the noun
  // «plus» is lowered with 50.
  if (x.Precedent(
          p,
          [&masculinSingulier1064](Mot* m) {
            return masculinSingulier1064(m) || ((m->EstCategorie(51) || m->EstCategorie(208)) &&
                                                m->TrouveMotAGaucheSelonFonction(masculinSingulier1064, false, true));
          },
          true)) {
    if (p->EstEnFinDePhrase(x.contexte) || x.Suivant(p, EstPrepositionDeAOuAutre, true)) x.MetsA(p, Cat<45>, 128);
  } else {
    x.Echelle(p, Fixe<MotFixePlusN>, 50);
  }
  // Heuristic of ours: the participle stays beside a «plus» that is only a
  // spelling proposal («se sont plues»: «plu»).
  // Heuristic of ours: after «tellement» or «tant», a «que» opening a clause is
  // the consequence's, no comparison's («il a tellement plus que la rivière a
  // débordé»: «plu»).
  auto queConsecutif = [&x, p] {
    if (!x.Precedent(p, Fixes<MotFixeTellement, MotFixeTant>, false)) return false;
    const Mot* m = x.Suivant(p, Cat<170>, false);
    // Looks for a verb after the first four words from «que» on. In «que la rivière a débordé»,
    // the turns test what follows «que», «la» and «rivière», and the third finds «a».
    for (int i = 0; m && i < 4; ++i) {
      if (x.Suivant(m, EstVerbeOuAuxiliaire206, false)) return true;
      m = x.Suivant(m, [](Mot*) { return true; }, false);
    }
    return false;
  };
  // The attribute byte is cheapest and is tested first, then the auxiliary, then the walk after
  // «que». The result is used twice: to lower the adverbs here and to spare the participle below.
  const bool consecutif = p->DonneAttributOctet() == 0 && EstRegiParAuxiliaire(x.contexte, p) && queConsecutif();
  if (consecutif) x.Echelle(p, [](Mot* m) { return m->EstCategorie(35) || m->EstCategorie(36); }, 50);
  // The participle goes if it opens the sentence, if no auxiliary governs it, or if a comparison
  // follows. The last reason is dropped when the «que» was found to express a consequence.
  if (p->DonneAttributOctet() == 0 &&
      (p->EstEnDebutDePhrase(false) || !EstRegiParAuxiliaire(x.contexte, p) ||
      (!consecutif && p->TrouveMotADroiteSelonFonction(
          [](Mot* m) {
            return (m->EstCategorie(164) && m->TrouveMotADroite(Fixe<MotFixeMoinsAdvCompar>, false, true)) ||
                   m->EstCategorie(170) || m->EstCategorie(131);
          },
          false, true))))
    x.Ecarte(p, [](Mot* m) { return m->EstCategorie(205) || m->EstCategorie(207); });
  // The three cases below depend on what follows «de»: a quantity or an hour lowers the
  // comparatives with 25; a plain «de» favours them by lowering the rest; a «de» that opens a
  // longer expression lowers them with 85 unless a plural follows.
  if (Mot* d = x.Suivant(p, EstCategPrepositionDeSaufOrigine1A5, true)) {
    if (x.Suivant(
            d,
            [](Mot* m) {
              return m->EstCategorie(71) || m->EstCategorie(69) || (m->ATrait(1064) && (m->DonneNombre() & 1)) ||
                     (m->EstCategorie(53) && m->ATrait(1066)) || m->EstMotFixe(MotFixeMinuit) ||
                     m->EstMotFixe(MotFixeMidi);
            },
            true)) {
      x.Echelle(p, comparatives, 25);
    } else if (!x.Autre(d, [](Mot* m) {
                 const std::u16string_view f = m->DonneChaine().Vue();
                 return f.starts_with(u"de ") || f.starts_with(u"d\u2019") || f.starts_with(u"d'");
               })) {
      // «moins» and «plus» spare different readings from the scaling with 85, and «plus» asks for
      // a noun after «de» as well. The negative «plus» is spared along with the comparatives.
      if (FormeEst(p, u"moins"))
        x.Echelle(
            p,
            [](Mot* m) {
              return !(m->EstCategorie(55) && m->ATrait(1033)) && !(m->EstCategorie(101) && FormeEst(m, u"moins"));
            },
            85);
      else if (x.Suivant(d, Cat<45>, true))
        x.Echelle(
            p,
            [](Mot* m) {
              return !m->EstMotFixe(MotFixePlusDet) && !(m->EstCategorie(101) && FormeEst(m, u"plus")) &&
                     !m->EstMotFixe(MotFixePlusAdvNeg);
            },
            85);
    } else if (!d->TrouveMotADroite(
                   [](Mot* m) { return (m->EstCategorie(45) || m->EstCategorie(51)) && (m->DonneNombre() & 2); }, false,
                   true)) {
      x.Echelle(p, comparatives, 85);
    }
  }
  // Step 6 (no «de» after it) waits for the context's separator test: with
  // its least body every comparative reading would go.
}

// Rule 88: «pas mal» after a verb without «ne».
void Regle88(const Position& x) {
  Mot* t = x.SureFixe(MotFixePasMal);
  if (!t) return;
  // A «ne» before the verb would make «pas» the negation, so the rule stops there. Without it, the
  // separate «pas» is lowered with 90, and so is the «mal» found inside the phrase, which favours
  // «pas mal» as a whole.
  Mot* v = x.Precedent(t, EstVerbeFiltre, true);
  if (!v || x.Precedent(v, Fixe<MotFixeNe>, true)) return;
  x.Echelle(t, Fixe<MotFixePasAdvNeg>, 90);
  if (Mot* mal = x.a.TrouveMotInclus(t, Fixe<MotFixeMalAdv>)) x.Echelle(mal, Fixe<MotFixeMalAdv>, 90);
  // As a pronoun, «pas mal» takes «à» and an infinitive, as in «il reste pas mal à faire». The
  // pronoun reading is then raised to the maximum.
  if (Mot* pronom = x.Autre(t, Cat<129>))
    if (Mot* a = x.Suivant(t, Cat<5>, true); a && x.Suivant(a, EstVerbeOuAuxiliaireModeTempsBit16, true))
      pronom->MetsPourcentageMax();
}

// Rule 91: «on dirait» before «que», or inside a clause.
void Regle91(const Position& x) {
  Mot* t = x.SureFixe(MotFixeOnDirait);
  if (!t) return;
  // «que» after the phrase means an ordinary verb with its clause, so the set phrase goes. Inside
  // a clause, with neither a sentence end nor a comma after it, it is lowered with 70 instead.
  if (x.Suivant(t, Cat<170>, false))
    x.Ecarte(t, Fixe<MotFixeOnDirait>);
  else if (!t->EstEnFinDePhrase(x.contexte) && !x.Suivant(t, EstVirgule, false))
    x.Echelle(t, Fixe<MotFixeOnDirait>, 70);
}

// Rule 101: «bien entendu» before an infinitive.
void Regle101(const Position& x) {
  Mot* t = x.SureFixe(MotFixeBienEntendu);
  if (t && x.Suivant(t, EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, false))
    x.Echelle(t, Fixe<MotFixeBienEntendu>, 75);
}

// Rule 105: «an» starting the sentence before a present participle.
void Regle105(const Position& x) {
  Mot* t = x.Sure(MotFixeAn, [](Mot* m) {
    return m->EstMotFixe(MotFixeAn) && m->DonneNombre() == 1 && m->EstEnDebutDePhrase(false);
  });
  if (t && x.Suivant(t, EstVerbeOuAuxiliaire206EtModesEgal32SaufOrigine1A5, false)) x.Echelle(t, Fixe<MotFixeAn>, 60);
}

// Rule 106: «juste avant de».
void Regle106(const Position& x) {
  Mot* t = x.SureFixe(MotFixeJusteAdv);
  if (!t) return;
  // The other readings of «juste» are adjusted with 89 and the adverb's own percentage is left
  // alone. Both «avant» and «de» must follow, in that order.
  if (Mot* avant = x.Suivant(t, Fixe<MotFixeAvantPrep575>, false);
      avant && x.Suivant(avant, EstCategPrepositionDeSaufOrigine1A5, false))
    x.a.AjustePourcentageAutresLectures(t, 89, Fixe<MotFixeJusteAdv>, {});
}

// ---- Rules 87 to 116: fixed words and their neighbours ------------------------------------------

// Rule 87's masculine adjective test M.
bool EstAdjectifMasculinSur(Mot* m) {
  // Stricter than a bit test of gender: the mask must be exactly masculine, so an adjective with
  // one form for both genders does not speak for the masculine. A word also read as category 4 is
  // refused, since it may not be an adjective at all.
  return m->EstCategorie(51) && !EstLectureDouteuse(m) && m->DonnePourcentage() >= 78 &&
         !m->AAutreLectureDeCategorie(4) && m->DonneGenre() == 1;
}
bool EstDeterminantDeGenre(Mot* m, int genre) { return m->EstCategorie(53) && m->DonneGenre() == genre; }

// Rule 87: a reading of origin code 4 whose other reading with lexical trait
// 73 its neighbours' gender confirms; otherwise it loses weight.
void Regle87(const Position& x) {
  // The table lists this rule under origin 4, the value this test looks for. Position's print of
  // origins may be asked for 4, unlike 0 and 8, which the pass can set without refreshing it.
  Mot* t = x.Toute(EstValeur325Egal4);
  if (!t) return;
  const Predicat bit73 = [](Mot* m) { return m->ATraitLexical73(); };
  // The last argument admits inactive readings, because an earlier rule may already have set aside
  // the one with trait 73. The tests on v below ask whether that happened.
  Mot* v = x.Autre(t, bit73, true, true);
  if (!v) return;
  bool final = false;
  // The two branches mirror each other with the genders exchanged, and each tries its tests in the
  // same order. The branch for gender 1 has one exception more, «partie» after «faire».
  if (v->DonneGenre() == 1) {
    // If v has been eliminated and a sure feminine noun remains, the proposal of origin 4 has
    // nothing left to rest on. A word of the other gender before or after merely lowers the trait
    // 73 readings, with 85 or 90.
    if (!v->EstNonElimine() && x.Autre(t, EstNomFeminin, true))
      final = true;
    else if (x.Precedent(
                 t,
                 [](Mot* m) {
                   return EstDeterminantDeGenre(m, 2) || EstCategAdjectif51EtPourcentageSup77EtGenreEgal2SaufLectureDouteuse(m) ||
                          (m->EstCategorie(51) && (m->DonneGenre() & 2) &&
                           m->TrouveMotAGauche([](Mot* d) { return EstDeterminantDeGenre(d, 2); }, false, true));
                 },
                 true))
      x.Echelle(t, bit73, 85);
    else if (x.Suivant(t, EstCategAdjectif51EtPourcentageSup77EtGenreEgal2SaufLectureDouteuse, true))
      x.Echelle(t, bit73, 90);
    else if ((!t->EstMotFixe(MotFixePartie) || !x.Precedent(t, Fixe<MotFixeFaireV>, true)) &&
             !x.Autre(v, bit73, true))
      final = true;
  } else {
    if (!v->EstNonElimine() && x.Autre(t, EstNomMasculin, true))
      final = true;
    else if (x.Precedent(
                 t,
                 [](Mot* m) {
                   return EstDeterminantDeGenre(m, 1) ||
                          (EstAdjectifMasculinSur(m) &&
                           !m->ChercheMotAGauche([](Mot* d) { return EstDeterminantDeGenre(d, 2); }, true, 3)) ||
                          (m->EstCategorie(51) && (m->DonneGenre() & 1) &&
                           m->TrouveMotAGauche([](Mot* d) { return EstDeterminantDeGenre(d, 1); }, false, true));
                 },
                 true))
      x.Echelle(t, bit73, 85);
    else if (x.Suivant(t, EstAdjectifMasculinSur, true))
      x.Echelle(t, bit73, 90);
    else if (!x.Autre(v, bit73, true))
      final = true;
  }
  // The final step acts on a reading still at the full 128: it is halved to 64, and the nouns of
  // origin 4 at its place go in state 3. A lower percentage means that another rule has already
  // weighed it, and nothing is done.
  if (final && t->DonnePourcentage() == 128) {
    t->MetsPourcentage(64);
    x.Ecarte(
        t, [](Mot* m) { return m->EstCategorie(45) && m->DonneOrigine() == 4; }, true);
  }
}

bool EstGrandOuPetit(Mot* m) { return m->EstMotFixe(MotFixeGrand) || m->EstMotFixe(MotFixePetit); }

// Rule 89: «grand et petit», «petits et grands» as nouns.
void Regle89(const Position& x) {
  // The trigger is a plain function, which PeutPasser cannot refuse, so the two words are asked of
  // the print by hand. Both must be absent for the rule to stop here.
  if (!x.PeutEtre(MotFixeGrand) && !x.PeutEtre(MotFixePetit)) return;
  Mot* t = x.Sure(EstGrandOuPetit);
  if (!t) return;
  Mot* c = x.Suivant(
      t, [](Mot* m) { return m->EstCategorie(157) || m->EstCategorie(164); }, true);
  Mot* g = c ? x.Suivant(c, EstGrandOuPetit, true) : nullptr;
  // The two words must differ by word number, so «grand et grand» is left out. A noun before the
  // first or after the second would make them adjectives.
  if (!g || g->DonneNoMot() == t->DonneNoMot() || x.Suivant(g, Cat<45>, true) || x.Precedent(t, Cat<45>, true)) return;
  Mot* nt = x.Autre(t, Cat<45>);
  Mot* ng = x.Autre(g, Cat<45>);
  // Both are raised or neither: if one of the words has no noun reading, the pair cannot be read
  // as two nouns.
  if (nt && ng) {
    nt->MetsPourcentageMax();
    ng->MetsPourcentageMax();
  }
}

// Rule 90: «de mes deux» before a noun.
void Regle90(const Position& x) {
  if (Mot* t = x.SureFixe(MotFixeDeMesDeux); t && x.Suivant(t, Cat<45>, false))
    x.Echelle(t, Fixe<MotFixeDeMesDeux>, 85);
}

bool EstNomPageOuVers(Mot* m) { return m->EstCategorie(45) && (m->ATrait(1120) || m->ATrait(4094)); }
bool EstNombreApresNomPage(Mot* m) {
  return m->EstCategorie(69) && m->TrouveMotAGauche(EstNomPageOuVers, false, true);
}

// Rules 93 to 100: single fixed words and their neighbours.
// Rule 92: an improbable infinitive after a verb that takes a direct
// infinitive (construction 2525) is set to the maximum.
bool AdmetInfinitifDirect(Mot* w) {
  // A verb with construction 2612 under number 1 or 9 is refused before the direct construction is
  // tried. Construction 2525 then has to be accepted under one of the four numbers in the list.
  if (w->EstOrigineEntre1Et6(false) || w->AccepteConstruction(1, 2612) || w->AccepteConstruction(9, 2612))
    return false;
  for (int genre : {1, 10, 7, 8})
    if (w->AccepteConstruction(genre, 2525)) return true;
  return false;
}
void Regle92(const Position& x) {
  Mot* t = x.Sure(Cats<151, 206>, [](Mot* m) {
    return EstVerbeOuAuxiliaireModeTempsBit16(m) && !EstPourcentageSup77SaufLexie59NiLectureDouteuse(m);
  });
  // If a probable infinitive already covers the same span, the improbable one needs no help. The
  // check spares the search to the left and keeps the better reading ahead.
  if (!t || x.a.TrouveVarianteMemeFin(t, t->DonneDebut(), t->DonneFin(), 10, EstVerbeMode16Probable, false)) return;
  if (x.Precedent(t, AdmetInfinitifDirect, false)) t->MetsPourcentageMax();
}

void Regles93A100(const Position& x) {
  // 93. «couper court»: the adverb.
  if (Mot* t = x.SureFixe(MotFixeCourt); t && x.Precedent(t, Fixe<MotFixeCouper>, false))
    if (Mot* a = x.Autre(t, Cat<35>)) a->MetsPourcentageMax();
  // 94. «contrat à durée»: no verb.
  if (Mot* t = x.SureFixe(MotFixeDuree))
    if (Mot* a = x.Precedent(
            t, [](Mot* m) { return m->EstCategorie(5) && !m->EstOrigineEntre1Et6(true); }, false);
        a && x.Precedent(a, Fixe<MotFixeContrat>, false))
      x.Ecarte(t, EstFormeVerbale);
  // 95. «en détail» after an adjective whose trait 2551 is 2274 or 2275.
  if (Mot* t = x.SureFixe(MotFixeEnDetail); t && t->TrouveMotAGauche(
                                                   [](Mot* m) {
                                                     // The trait is read as a number and compared with
                                                     // two values, unlike the yes-or-no traits tested
                                                     // elsewhere in this pass.
                                                     const int v = m->DonneValeurTraitNumerique(2551);
                                                     return m->EstCategorie(51) && (v == 2274 || v == 2275);
                                                   },
                                                   false, true))
    x.Echelle(t, Fixe<MotFixeEnDetail>, 50);
  // 96. «s.» only after a page or verse noun.
  if (Mot* t = x.SureFixe(MotFixeSAdj);
      t && !t->TrouveMotAGauche(
               [](Mot* m) {
                 // For «p. 12 et s.», the search goes left from «s.» to «et», then to the number
                 // 12, whose own left word must be a page noun. A page noun directly before «s.»
                 // is accepted as well. Without either, the reading goes.
                 return EstNomPageOuVers(m) ||
                        (m->EstCategorie(157) && m->TrouveMotAGauche(EstNombreApresNomPage, false, true));
               },
               false, true))
    x.Ecarte(t, Fixe<MotFixeSAdj>);
  // 97. «, si ?»: the correlative adverb.
  if (Mot* t = x.SureFixe(MotFixeSiAdvCorrel);
      t && t->TrouveMotAGauche(EstVirgule, false, true) &&
      t->TrouveMotADroite([](Mot* m) { return m->EstCategorie(180) && m->ATrait(1233); }, false, true))
    x.Garde(t, Fixe<MotFixeSiAdvCorrel>, true);
  // 98. «la Réunion».
  if (Mot* t = x.SureFixe(MotFixeReunion);
      t && t->DonneEtatCasse() == 6 &&
      t->TrouveMotAGauche([](Mot* m) { return EstDeterminantDeGenre(m, 2) && m->ATrait(1066); }, false, true))
    t->MetsPourcentageMax();
  // 99. «de la bouche» after a preposition of category 14.
  if (Mot* t = x.SureFixe(MotFixeDeLaBouche)) {
    // The preposition may stand directly before the phrase, or earlier in a list: then a comma
    // precedes the phrase, and an earlier comma that itself follows category 14 is looked for from
    // there.
    bool ecarte = t->TrouveMotAGauche(Cat<14>, false, true) != nullptr;
    if (!ecarte)
      if (Mot* v = t->TrouveMotAGauche(EstVirgule, false, true))
        ecarte = v->ChercheMotAGauche(
                     [](Mot* m) { return EstVirgule(m) && m->TrouveMotAGauche(Cat<14>, false, true); }, false, 0) !=
                 nullptr;
    if (ecarte) x.Ecarte(t, Fixe<MotFixeDeLaBouche>);
  }
  // 100. «mais plutôt» inside a sentence.
  if (Mot* t = x.SureFixe(MotFixeMaisPlutot);
      t && !t->TrouveMotADroite([](Mot* m) { return DonneEstLimiteDePhraseMemorise(m) || m->EstCategorie(170); },
                                false, true))
    x.Garde(t, Fixe<MotFixeMaisPlutot>, true);
}

// A gender mask other than 1 covers the feminine and the reading of both genders. The masculine
// «manœuvre» must end at the same place, so that the two are readings of one stretch of text.
bool EstManoeuvreFeminine(Mot* m) {
  return m->DonneCategorie() == 45 && m->DonneGenre() != 1 && !m->EstMotFixe(MotFixeManoeuvre) &&
         m->TrouveMotSelon([m](Mot* o) { return o->EstMotFixe(MotFixeManoeuvre) && o->DonneFin() == m->DonneFin(); },
                           false, false);
}

// The verbs after which «bien-être» is «bien être».
bool EstVerbeDAvis(Mot* m) {
  // The list is closed: a verb added to it also affects rule 107 when an adverb stands between the
  // verb and «bien-être».
  for (NoMotFixe n : {MotFixeAller, MotFixeAverer, MotFixeDevoirV, MotFixeEntendre, MotFixeParaitre, MotFixePenserV,
                      MotFixePouvoir, MotFixeSembler, MotFixeVenir})
    if (m->EstMotFixe(n)) return true;
  return false;
}

// Rules 102 to 108: «manœuvre», the noun «non», a heading before a colon,
// «bien-être» after a verb of opinion, «analogique ou numérique».
void Regles102A108(const Position& x) {
  // 102.
  if (Mot* t = x.Toute(MotFixeManoeuvre,
                       [](Mot* m) { return m->EstMotFixe(MotFixeManoeuvre) || EstManoeuvreFeminine(m); });
      t && x.Precedent(
               t, [](Mot* m) { return EstDeterminantDeGenre(m, 1); }, false)) {
    // The trigger may be either reading, so after a masculine determiner the feminine goes and the
    // masculine is set to 128 even if it was the weaker one.
    x.Ecarte(t, EstManoeuvreFeminine);
    x.MetsA(t, Fixe<MotFixeManoeuvre>, 128);
  }
  // 103.
  if (Mot* t = x.Sure(Cat<45>, [](Mot* m) { return m->EstCategorie(45) && FormeEst(m, u"non"); })) {
    // The combination is asked for once and its answer kept, as both branches depend on it. With a
    // combination and no noun before, the adverb goes. The second branch, tried in every other
    // case, needs a determiner before and no adjective or noun after, and lowers it with 60.
    const bool combinaison = t->DeclareCombinaisonSelonTrait(
        255, [](Mot* m) { return m->EstCategorie(51) || m->EstCategorie(75) || m->EstCategorie(208); });
    if (combinaison && !x.Precedent(t, EstNomProbable, false))
      x.Ecarte(t, Fixe<MotFixeNonAdv>);
    else if (x.Precedent(t, Cat<53>, false) && !x.Suivant(
                                                   t, [](Mot* m) { return m->EstCategorie(51) || EstNomProbable(m); },
                                                   false))
      x.Echelle(t, Fixe<MotFixeNonAdv>, 60);
  }
  // 104.
  if (Mot* t = x.Sure(Trait<3496>);
      t && x.Suivant(t, Cat<185>, false) && t->EstEnDebutDePhrase(false) && t->EstCategorie(45))
    x.Ecarte(t, Cat<151>);
  // The two rules are called from here so that they run between 104 and 107, on the state the
  // former leaves. Their fixed words stand among the keys of this group in the table.
  Regle105(x);
  Regle106(x);
  // 107.
  if (Mot* t = x.TouteFixe(MotFixeBienEtre);
      t && t->TrouveMotAGauche(
               [](Mot* m) {
                 // An adverb may stand between the verb and the expression, in which case the verb
                 // is looked for one word further left.
                 return EstVerbeDAvis(m) ||
                        (m->EstCategorie(35) && m->TrouveMotAGauche(EstVerbeDAvis, false, true));
               },
               false, true))
    x.Ecarte(t, Fixe<MotFixeBienEtre>);
  // 108.
  auto analogiqueOuNumerique = [](Mot* m) {
    return m->EstMotFixe(MotFixeAnalogique) || m->EstMotFixe(MotFixeNumerique);
  };
  if (x.PeutEtre(MotFixeAnalogique) || x.PeutEtre(MotFixeNumerique))
    if (Mot* t = x.Sure(analogiqueOuNumerique))
      if (Mot* n = x.Suivant(
              t,
              [t](Mot* m) {
                // The second word must be the other of the two, compared by word number, and must
                // have flag 4. Both then lose their adjective reading at their own places.
                return (m->EstMotFixe(MotFixeAnalogique) || m->EstMotFixe(MotFixeNumerique)) &&
                       m->TesteDrapeauMorpho4() && m->DonneNoMot() != t->DonneNoMot();
              },
              false)) {
        x.Ecarte(t, Cat<51>);
        x.Ecarte(n, Cat<51>);
      }
}

// Rule 109: «pourvu» linked to «en autant» before a hyphenated word.
void Regle109(const Position& x) {
  if (Mot* t = x.TouteFixe(MotFixePourvu)) {
    // The linked word may be absent, so the pointer is tested before it is asked anything. The
    // word must be linked to «en autant» and have flag 4; one without the other changes nothing.
    const Mot* lie = t->DonneMotLie();
    if (lie && lie->EstMotFixe(MotFixeEnAutant) && t->EstDrapeauMorpho4()) x.Ecarte(t, Fixe<MotFixePourvu>, true);
  }
}

// Rules 110, 111, 112 and 113.
void Regles110A113(const Position& x) {
  // 110. A noun with trait 4262 before an adjective with attribute 1641.
  if (Mot* t = x.Sure(Trait<4262>);
      t && x.Suivant(
               t, [](Mot* m) { return m->EstCategorie(51) && m->DonneInfoFlexion(1641); }, false) &&
      !x.Precedent(t, Cat<45>, false)) {
    // The noun is set to 100 and the adjective lowered with 50. A noun before the word prevents
    // both, since the adjective would then have something to qualify.
    x.MetsA(t, Cat<45>, 100);
    x.Echelle(t, Cat<51>, 50);
  }
  // 111. «partant pour» after a verb with trait 2658.
  if (Mot* t = x.SureFixe(MotFixePartant); t && x.Suivant(t, Fixe<MotFixePourPrep>, false))
    if (Mot* v = x.a.ChercheMotAGauche(t->DonneDebut(), Trait<2658>, false, 3)) {
      // Adjacent means that the verb ends at the position where «partant» starts. If «partant»
      // starts at 4, a verb ending at 4 gives the maximum, one ending at 3 gives 109.
      if (v->DonneFin() == t->DonneDebut())
        t->MetsPourcentageMax();
      else
        t->MetsPourcentage(109);
    }
  // 112. «sous le non de»: «non» is no word there.
  auto non = [](Mot* m) { return m->EstMotFixe(MotFixeNonAdv) || m->EstMotFixe(MotFixeNonN); };
  if (x.PeutEtre(MotFixeNonAdv) || x.PeutEtre(MotFixeNonN))
    if (Mot* t = x.Sure(non);
        t &&
        !t->TrouveMotADroite([](Mot* m) { return m->ACombiAvecMotFixe(MotFixeNonN, 45, 150); }, false, true) &&
        t->TrouveMotAGauche(
            [](Mot* d) {
              return EstDeterminantTrait1066MasculinSingulier(d) &&
                     d->TrouveMotAGauche(passes::Fixe<MotFixeSousPrep>, false, true);
            },
            false, true) &&
        t->TrouveMotADroite([](Mot* m) { return m->EstCategorie(6) && !m->EstOrigineEntre1Et5(true); }, false,
                            true))
      x.Ecarte(t, non);
  // 113. «bon premier» before a noun.
  if (Mot* t = x.SureFixe(MotFixeBonPremier);
      t && x.Autre(t, Fixe<MotFixeBonAdj>) &&
      x.Suivant(
          t, [](Mot* m) { return m->EstCategorie(45) && !m->EstFormeCompatibleVoisine(); }, false))
    x.Ecarte(t, Fixe<MotFixeBonPremier>);
}

bool EstAdjectif2732(Mot* m) {
  // The noun it may be has to be read at the same place, otherwise setting the adjective aside
  // would leave the word without its alternative.
  return m->EstCategorie(51) && m->ATrait(2732) && !m->ATrait(3845) && !m->EstMotFixe(MotFixeBienAdj) &&
         m->AAutreLectureDeCategorie(45);
}

// Rule 116: an adjective with trait 2732 that is also a noun, after a plural
// determiner, an ordinal or «de».
void Regle116(const Position& x) {
  Mot* t = x.Toute(Cat<51>, EstAdjectif2732);
  if (t && t->TrouveMotAGauche(
               [](Mot* m) {
                 // «de» counts unless a word with trait 2212 stands before it. The left word
                 // «bien» is refused first, whatever its category.
                 return !m->EstMotFixe(MotFixeBienAdj) &&
                        ((m->EstCategorie(53) && EstPluriel(m) && !m->EstOrigineEntre1Et5(true)) ||
                         m->EstCategorie(75) ||
                         (EstCategPrepositionDeSaufOrigine1A5(m) && !m->TrouveMotAGauche(Trait<2212>, false, true)));
               },
               false, true))
    x.Ecarte(t, EstAdjectif2732);
}

// Rules 115 and 117: a third-person verb or participle that is also a noun,
// after a third-person complement pronoun («il se livre»), loses its nouns;
// not when a determiner was proposed for the pronoun («Se livre est…» for
// «Ce livre»): the noun carries that proposal.
void Regle115(const Position& x) {
  const Analex& a = x.a;
  // A noun reading of the span and a verb or participle one.
  if (!x.PeutEtreCategorie(45) || !x.PeutPasser(Cats<151, 205, 208>) || !x.PeutAvoirAGauche<108>()) return;
  // Asked before the trigger because it starts from the position alone and needs no reading in
  // hand. It is broader than the final test: it does not check the pronoun's origin or the
  // determiner, so a yes here is no decision.
  if (!x.AGauche([](Mot* m) { return m->EstCategorie(108) && m->DonnePersonnes() == 4; }, false)) return;
  // The noun must cover the very span of the verb or participle, as the two ends are given. The
  // reading m itself is excluded from that search.
  Mot* t = x.Sure([&a](Mot* m) {
    return EstParticipeOuVerbeProbable(m) && (m->DonnePersonnes() & 4) &&
           a.TrouveCategA(45, m->DonneDebut(), m->DonneFin(), false, m);
  });
  // The deciding test: the pronoun must not be of origin 1 to 5, and its span must have no
  // determiner reading. The table calls this rule twice, before and after rule 116, so the second
  // call sees what that rule changed.
  if (t && x.Precedent(
               t,
               [&a](Mot* m) {
                 return m->EstCategorie(108) && m->DonnePersonnes() == 4 && !m->EstOrigineEntre1Et5(false) &&
                        !a.TrouveCategA(53, m->DonneDebut(), m->DonneFin(), false, m);
               },
               false))
    x.Ecarte(t, Cat<45>);
}

// Rule 114: a present participle of «commencer» before «par», «à», «avec»,
// «en» comes back.
bool EstParticipePresentCommencer(Mot* m) {
  return m->EstMotFixe(MotFixeCommencer) && EstVerbeOuAuxiliaire206(m) && m->DonneModes() == 32;
}

void Regle114(const Position& x) {
  if (!x.PeutEtre(MotFixeCommencer)) return;
  // The participle may already have been set aside, and this search still finds it. An eliminated
  // one, state 2, stays out of reach.
  Mot* t = x.a.TrouveLectureNonElimineeParTest(x.p, EstParticipePresentCommencer, false);
  if (!t) return;
  Mot* p = t->TrouveMotADroite(EstPrepositionSimple, false, true);
  const kdt::ChaineN& tape = t->DonneChaineTexte();
  // The typed text has to end in «ant» or «ants», so a participle proposed for a word typed
  // otherwise does not come back.
  if (!p || !(tape.TerminePar(kdt::ChaineN("ant")) || tape.TerminePar(kdt::ChaineN("ants")))) return;
  if (p->EstMotFixe(MotFixeParPrep)) {
    // The state is set to 0 before Garde, so the participle is active again when its rivals are
    // filtered. Its origin becomes 0 in place, which does not refresh the position's print of
    // origins: later rules should not ask that print for origin 0.
    t->MetsEtat(0);
    t->MetsOrigine(0);
    x.Garde(t, EstParticipePresentCommencer);
  } else if (p->EstCategorie(5) || p->EstMotFixe(MotFixeAvecPrep) || p->EstMotFixe(MotFixeEnPrep)) {
    // The same return to an active reading of origin 0, but «à», «avec» and «en» are weaker proof
    // than «par»: the other readings are adjusted with 96 and stay.
    t->MetsEtat(0);
    t->MetsOrigine(0);
    x.a.AjustePourcentageAutresLectures(t, 96, EstParticipePresentCommencer, {});
  }
}

// ---- Rules 118 to 138: set phrases and the closing rules ----------------------------------------

bool EstDebutOuApresVirgule(const Position& x, Mot* m) {
  return m->EstEnDebutDePhrase(false) || x.Precedent(m, EstVirgule, false);
}

// Rules 118 to 125.
void Regles118A125(const Position& x) {
  // 118. «ce faisant,» at the start of a clause.
  if (Mot* t = x.SureFixe(MotFixeCeFaisant);
      t && t->TrouveMotADroite(EstVirgule, false, true) && (t->EstEnDebutDeSegment() || EstDebutOuApresVirgule(x, t)))
    x.Garde(t, Fixe<MotFixeCeFaisant>);
  // 119. «cri»: a capital its place does not explain, or the adjective after an agreeing noun.
  if (Mot* t = x.SureFixe(MotFixeCri)) {
    // Property 482 removes the verb in state 3. If the attribute byte is also 0, the reading found
    // goes to the maximum and the probable nouns go. Without the property, an agreeing noun before
    // the word raises its adjective reading.
    if (EstPropriete482(t)) {
      x.Ecarte(t, Cat<151>, true);
      if (t->DonneAttributOctet() == 0) {
        t->MetsPourcentageMax();
        x.Ecarte(t, EstNomProbable);
      }
    } else if (x.Precedent(
                   t,
                   [t](Mot* m) {
                     return m->EstCategorie(45) && Accorde(m, t) && !EstLectureDouteuseOuPasPourcentageSup77(m);
                   },
                   true)) {
      if (Mot* a = x.Autre(t, Cat<51>)) a->MetsPourcentageMax();
    }
  }
  // 120. «voire même».
  if (Mot* t = x.SureFixe(MotFixeVoireMeme); t && !x.Precedent(t, Fixe<MotFixeBienAdv>, false)) {
    if (x.Precedent(
            t,
            [&x](Mot* m) {
              // These left words each take «même» or «voire» separately, so the set phrase goes. A
              // participle counts if «avoir» with one of the listed traits stands before it, and a
              // verb if its span is not also an adjective.
              return EstPronomPersonnelComplement(m) || EstCategPreposition11EtPourcentageSup77EtAutres(m) ||
                     m->EstCategorie(21) ||
                     (m->EstCategorie(151) && !x.a.TrouveCategA(51, m->DonneDebut(), m->DonneFin(), false, m)) ||
                     (m->EstCategorie(205) &&
                      m->TrouveMotAGauche(
                          [](Mot* a) {
                            return a->EstCategorie(206) && a->EstMotFixe(MotFixeAvoir) &&
                                   (a->ATrait(4088) || a->ATrait(2042) || (a->ATrait(1277) && a->DonneModes() != 16));
                          },
                          false, true));
            },
            false))
      x.Ecarte(t, Fixe<MotFixeVoireMeme>);
    else if (x.Precedent(
                 t,
                 [](Mot* m) {
                   // Here the phrase links two like terms and the readings that overlap it are
                   // marked. With a left word of neither kind, the phrase is set to 128 and the
                   // readings inside it are adjusted with 50.
                   return EstVerbeOuAuxiliaireModeTempsBit16(m) ||
                          ((m->EstCategorie(35) || m->EstCategorie(36) || m->EstCategorie(21)) &&
                           !m->EstFormeCompatibleVoisine()) ||
                          m->EstCategorie(45) || m->EstCategorie(51) ||
                          (m->DonneCategorie() == 205 && m->TrouveMotAGauche(Trait<2658>, false, true));
                 },
                 false))
      x.a.MarqueLecturesChevauchantes(t, 2);
    else {
      t->MetsPourcentage(128);
      x.a.AjustePourcentageLecturesInterieures(t, 50, Fixe<MotFixeVoireMeme>, {});
    }
  }
  // 121. A noun of both genders after «quelques-uns des deux …».
  if (Mot* t = x.Sure(Cat<45>, [&x](Mot* m) {
        // The two nouns must have exactly the same form and opposite genders, so the word alone
        // cannot settle its gender.
        return m->EstCategorie(45) && m->DonneGenre() == 1 && x.Autre(m, [m](Mot* o) {
          return o->EstCategorie(45) && o->DonneGenre() == 2 && o->DonneChaine() == m->DonneChaine();
        });
      })) {
    Mot* indefini = nullptr;
    // Climbs from the noun to the number, the plural determiner and the plural indefinite,
    // stopping with null if one is missing. The indefinite then gives its gender to the noun. With
    // mask 3 it decides nothing, and both nouns stay.
    if (Mot* n = t->TrouveMotAGauche(EstNumeralOuNombre, false, true))
      if (Mot* d = n->TrouveMotAGauche(
              [](Mot* m) {
                return m->EstCategorie(53) && EstPluriel(m) && (m->ATrait(1066) || m->ATrait(1068) || m->ATrait(1072));
              },
              false, true))
        indefini = d->TrouveMotAGauche([](Mot* i) { return i->EstCategorie(63) && EstPluriel(i); }, false, true);
    if (indefini && indefini->DonneGenre() == 1)
      x.Garde(t, [](Mot* m) { return m->EstCategorie(45) && m->DonneGenre() == 1; });
    else if (indefini && indefini->DonneGenre() == 2)
      x.Garde(t, [](Mot* m) { return m->EstCategorie(45) && m->DonneGenre() == 2; });
  }
  // 122. «mari» proposed for a form after a masculine determiner.
  if (Mot* t = x.Toute(MotFixeMari, [](Mot* m) { return m->EstMotFixe(MotFixeMari) && m->EstOrigine2(true); });
      t && x.Precedent(
               t, [](Mot* m) { return m->EstCategorie(53) && (m->DonneGenre() & 1); }, false))
    x.Garde(t, Fixe<MotFixeMari>);
  // 123. «la numéro 5».
  if (Mot* t = x.SureFixe(MotFixeNumero)) {
    // A determiner that may be feminine before and a number after are both needed. The reading is
    // kept with the longues argument, so longer readings at the place are filtered too; without
    // the frame it goes.
    if (x.Precedent(
            t, [](Mot* m) { return m->EstCategorie(53) && m->ATrait(1066) && (m->DonneGenre() & 2); }, false) &&
        x.Suivant(t, EstNumeralOuNombre, false))
      x.Garde(t, Fixe<MotFixeNumero>, false, true);
    else
      x.Ecarte(t, Fixe<MotFixeNumero>);
  }
  // 124. The determiner «force» before a plural noun.
  if (Mot* t = x.SureFixe(MotFixeForce);
      t && x.Suivant(
               t, [](Mot* m) { return EstNomProbable(m) && EstPluriel(m); }, false) &&
      !x.Precedent(
          t,
          [](Mot* m) {
            // The four traits are those of EstAdjectifQualificatif, written out again here. A
            // determiner, an indefinite or such an adjective before «force» makes it the noun.
            return (m->EstCategorie(51) &&
                    (m->ATrait(1005) || m->ATrait(1000) || m->ATrait(997) || m->ATrait(1003))) ||
                   m->EstCategorie(53) || m->EstCategorie(63) || m->EstCategorie(62) || m->EstCategorie(61) ||
                   m->EstCategorie(6);
          },
          false)) {
    // The determiner goes to the maximum and its rivals are adjusted with 70, so both sides move.
    t->MetsPourcentageMax();
    x.a.AjustePourcentageAutresLectures(t, 70, Fixe<MotFixeForce>, {});
  }
  // 125. «le coche» after a verb with trait 4284.
  if (Mot* t = x.SureFixe(MotFixeCoche))
    if (Mot* d = t->TrouveMotAGauche(
            [](Mot* m) {
              // The masks must be masculine exactly and may include the singular. Flags 4 and 2
              // shut out some readings of the determiner, and the verb with trait 4284 must come
              // directly before it.
              return m->EstCategorie(53) && m->DonneGenre() == 1 && EstSingulier(m) && m->ATrait(1066) &&
                     !m->TesteDrapeauMorpho4() && !m->EstDrapeauMorpho2();
            },
            false, true);
        d && x.Precedent(d, Trait<4284>, false))
      x.Garde(t, Fixe<MotFixeCoche>);
}

// The trailing space matters: the form must go on after «sans», so the preposition alone is not
// touched by rule 126.
bool CommenceParSans(Mot* m) { return m->DonneChaine().Vue().starts_with(u"sans "); }
bool EstAdjectifBienAimeDansTexte(Mot* m) {
  // Looks at the text as typed, not at the dictionary form: a space and no hyphen, which is what
  // distinguishes «bien aimé» from «bien-aimé».
  const std::u16string_view texte = m->DonneChaineTexte().Vue();
  return texte.find(u' ') != std::u16string_view::npos && texte.find(u'-') == std::u16string_view::npos;
}

// Rules 126 to 132.
void Regles126A132(const Position& x) {
  // 126. «sans … ni».
  if (Mot* t = x.Toute(Initiales{u"s"}, CommenceParSans); t && x.Suivant(t, Cat<168>, true, false)) x.Ecarte(t, CommenceParSans);
  // 127. «pour ce faire».
  if (Mot* t = x.Sure(MotFixePourCeFaire,
                      [](Mot* m) { return m->EstMotFixe(MotFixePourCeFaire) && m->DonneOrigine() == 8; })) {
    // An infinitive after the phrase shows that «pour» governs it, and the phrase goes. Followed
    // by a comma, where a clause starts, the overlapping readings are marked. In the remaining
    // cases the phrase gets 122, just under the full 128.
    if (t->TrouveMotADroite(EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, false, true))
      x.Ecarte(t, Fixe<MotFixePourCeFaire>);
    else if (t->TrouveMotADroite(EstVirgule, false, true) &&
             (t->EstEnDebutDePhrase(false) ||
              t->TrouveMotAGauche(
                  [](Mot* g) {
                    return EstVirgule(g) ||
                           ((EstCategorieConjonction(g->DonneCategorie()) || g->EstCategorie(35)) &&
                            (g->EstEnDebutDePhrase(false) || g->TrouveMotAGauche(EstVirgule, false, true)));
                  },
                  false, true)))
      x.a.MarqueLecturesChevauchantes(t, 2);
    else
      t->MetsPourcentage(122);
  }
  // 128. A reading with trait 1050 before «avant» or «après».
  if (Mot* t = x.Sure(Trait<1050>);
      t && x.Suivant(
               t, [](Mot* m) { return m->EstMotFixe(MotFixeAvantPrep1432) || m->EstMotFixe(MotFixeApresPrep); },
               false))
    x.Garde(t, Trait<1050>);
  // 129. «à la finale».
  if (Mot* t = x.Sure(MotFixeFinalN,
                      [](Mot* m) {
                        // The typed text must end in «e», and is checked for being empty first,
                        // since the last character of an empty text may not be read.
                        return m->EstMotFixe(MotFixeFinalN) && EstSingulier(m) &&
                               !m->DonneChaineTexte().Vue().empty() && m->DonneChaineTexte().Vue().back() == u'e';
                      });
      t && t->TrouveMotAGauche(EstDeterminantSingulierApresA, false, true))
    x.Garde(t, Fixe<MotFixeFinalN>);
  // 130. The noun «s» linked to «sec.» settled by its determiner.
  if (Mot* t = x.SureFixe(MotFixeSN17); t && t->DonneMotLie() && t->DonneMotLie()->EstMotFixe(MotFixeSec)) {
    // Makes a determiner test for one gender. The gender is captured by value, so the returned
    // test stays valid after the call. The mask has to be equal, so a determiner of both genders
    // matches neither 1 nor 2.
    auto det = [](int genre) {
      return [genre](Mot* m) { return m->EstCategorie(53) && m->DonneGenre() == genre; };
    };
    // The tests go from the clearest to the weakest. A number or an ordinal before gives the
    // maximum, a feminine determiner keeps the noun, a masculine one removes it. A determiner of
    // both genders is left for the last test, which gives 109 unless the noun is at 128.
    if (x.Precedent(
            t, [](Mot* m) { return EstNumeralOuNombre(m) || m->EstCategorie(75) || m->EstCategorie(73); }, false))
      t->MetsPourcentageMax();
    else if (x.Precedent(t, det(2), false))
      x.Garde(t, Fixe<MotFixeSN17>, true);
    else if (x.Precedent(t, det(1), false))
      x.Ecarte(t, Fixe<MotFixeSN17>);
    else if (t->DonnePourcentage() != 128 &&
             x.Precedent(
                 t, [](Mot* m) { return m->EstCategorie(53) && (m->DonneGenre() & 2); }, false))
      t->MetsPourcentage(109);
  }
  // 131. «de suite» after a word with trait 1421.
  if (Mot* t = x.Sure(MotFixeSuiteN, [](Mot* m) { return m->EstMotFixe(MotFixeSuiteN) && EstPluriel(m); }))
    if (Mot* c = x.a.TrouveMotEnglobantDepuisGauche(t, Fixe<MotFixeDeSuite>, false, true);
        c && c->TrouveMotAGauche(Trait<1421>, false, true))
      x.Echelle(c, Fixe<MotFixeDeSuite>, 75);
  // 132. «bien-aimé» typed «bien aimé».
  Mot* t = !x.PeutEtreCategorie(51) && !x.PeutEtre(MotFixeBienAime) ? nullptr : x.Toute([&x](Mot* m) {
    // The text test is first because it is cheap. After it the reading is either «bien-aimé»
    // itself or an adjective that has it as a variant.
    if (!EstAdjectifBienAimeDansTexte(m)) return false;
    return m->EstMotFixe(MotFixeBienAime) ||
           (m->EstCategorie(51) && x.a.TrouveVarianteDuMot(m, Fixe<MotFixeBienAime>, false, false, 10, false));
  });
  if (!t) return;
  // What is set aside later depends on which of the two was found: the fixed word, or the
  // adjectives typed in several words. The conversions to Predicat give the two branches a common
  // type.
  const Predicat sorte = t->EstMotFixe(MotFixeBienAime)
                             ? Predicat(Fixe<MotFixeBienAime>)
                             : Predicat([](Mot* m) { return m->EstCategorie(51) && EstAdjectifBienAimeDansTexte(m); });
  // Before «par» or after an auxiliary the words are an adverb and a participle. Both must be
  // found inside the reading before anything is kept; if one is missing, the rule goes on to the
  // tests below.
  if (t->TrouveMotADroite(Fixe<MotFixeParPrep>, false, true) ||
      t->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(206) || m->EstCategorie(21); }, false, true)) {
    Mot* b = x.a.TrouveMotInclus(t, Fixe<MotFixeBienAdv>);
    Mot* a = x.a.TrouveMotInclus(t, Fixe<MotFixeAimer>);
    if (b && a) {
      x.Garde(b, Fixe<MotFixeBienAdv>, false, true);
      x.Garde(a, CatExacte<205>);
      return;
    }
  }
  if (t->TrouveMotADroite(EstVirgule, false, true))
    if (Mot* d = t->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(53) && m->ATrait(1072); }, false, true)) {
      // Set between commas or opening the sentence with its determiner, the expression is a form
      // of address and stays. With the comma after it but no such start, it goes in state 3, as it
      // also does in the default below.
      if (d->EstEnDebutDePhrase(false) || d->TrouveMotAGauche(EstVirgule, false, true))
        x.Garde(t, Fixe<MotFixeBienAime>);
      else
        x.Ecarte(t, sorte, true);
      return;
    }
  x.Ecarte(t, sorte, true);
}

bool EstAdverbeLocution(Mot* m) { return m->EstCategorie(35) && m->EstLocution(); }

// Rules 133 to 138.
void Regles133A138(const Position& x) {
  // 133. «quelque part» against «quelques parts de».
  if (Mot* t = x.SureFixe(MotFixeQuelquePart)) {
    // Inactive readings of «quelque» are admitted, because an earlier rule may have set the
    // determiner aside in favour of the phrase. «part» is then looked for where that determiner
    // ends.
    Mot* q = x.Autre(t, Fixe<MotFixeQuelqueDet>, true, true);
    Mot* p = q ? x.a.TrouveLectureNonElimineeParTest(q->DonneFin(), Fixe<MotFixePart>, true) : nullptr;
    // The two separate words compete with the phrase if at least one of them may be plural. If
    // both are singular, «quelque part» stays.
    if (q && p && (EstPluriel(q) || EstPluriel(p))) {
      bool ecarte = false;
      if (Mot* s = t->TrouveMotADroite(EstCategPrepositionDeSaufOrigine1A5, false, true);
          s && !x.a.TrouveMotEnglobantDepuisDroite(
                   s, [](Mot* m) { return m->DonneAttributOctet() == 0 && m->DonneOrigine() == 0; }, false) &&
          !t->TrouveMotADroite(Cat<53>, false, true)) {
        Mot* part = x.a.DonneCopieMotFixe(MotFixePart);
        ecarte = !s->EstDrapeauMorpho2() || s->TrouveMotADroite(Cat<53>, false, true) ||
                 (part && s->TrouveMotADroite(Toujours, false, true) &&
                  part->ATraitEtendu(s->TrouveMotADroite(Toujours, false, true), 269));
      }
      // Second way to give up the phrase: both words plural and a verb before them that combines
      // with «part». It is tried if the «de» after the phrase did not already decide.
      if (!ecarte && EstPluriel(q) && EstPluriel(p))
        if (Mot* v = q->TrouveMotAGauche(Cat<151>, false, true)) ecarte = p->ACombiAvecMot(v, 151, 81);
      if (ecarte) x.Ecarte(t, Fixe<MotFixeQuelquePart>);
    }
  }
  // 134. An adverb locution with trait 4327 before a participle that agrees
  // with the noun it ends.
  if (Mot* t = x.Sure(Trait<4327>))
    if (Mot* u = x.Suivant(
            t,
            [](Mot* m) {
              // The participle must not be one of the excluded adjectives. «sur» is refused in the
              // masculine singular alone, under either of its two word numbers, the second if its
              // origin is 1 to 5.
              return EstParticipePasseOuAdjectifProbable(m) && !m->EstMotFixe(MotFixeEstAdj) &&
                     !m->EstMotFixe(MotFixeAvantAdj) && !m->EstMotFixe(MotFixeBienAdj) && !m->ATrait(1003) &&
                     !(m->DonneGenre() == 1 && m->DonneNombre() == 1 &&
                       (m->EstMotFixe(MotFixeSurAdj237) ||
                        (m->EstMotFixe(MotFixeSurAdj236) && m->EstOrigineEntre1Et5(true))));
            },
            false);
        u && x.a.TrouveDansListeSelonMot(
                 x.a.LecturesParFin(t->DonneFin()),
                 [](Mot* r, Mot* m) {
                   // The noun is looked for among the readings that end where the locution ends,
                   // so it lies inside it. If it agrees with the participle after it, the
                   // participle belongs to that noun and the adverb goes.
                   return m->EstCategorie(45) && !EstLectureDouteuseOuPasPourcentageSup77(m) && Accorde(m, r);
                 },
                 u, true, false))
      x.Ecarte(t, EstAdverbeLocution, true);
  // 135. «fumeur» after a noun of a person.
  if (Mot* t = x.SureFixe(MotFixeFumeur)) {
    // The code is computed once, at the first call, and as a static it can be used by the lambdas
    // without being captured.
    static const std::uint16_t code = CalculeCodeCompose(581, 1645);
    // A person who is not also of the composed class. The adjective is kept after such a noun, or
    // after «non» that follows one, as in «personne non fumeur»; otherwise the reading goes.
    auto personne = [](Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1645) && !m->DonneInfoFlexion(code); };
    if (x.Precedent(t, personne, false) ||
        x.Precedent(
            t,
            [](Mot* m) {
              return m->EstMotFixe(MotFixeNonAdv) &&
                     m->TrouveMotAGauche(
                         [](Mot* n) {
                           return n->EstCategorie(45) && n->DonneInfoFlexion(1645) && !n->DonneInfoFlexion(code);
                         },
                         false, true);
            },
            false))
      x.Garde(t, Cat<51>);
    else
      x.Ecarte(t, Fixe<MotFixeFumeur>);
  }
  // 136. «en cause».
  if (Mot* t = x.Toute(MotFixeCause, [](Mot* m) { return m->EstMotFixe(MotFixeCause) && EstSingulier(m); }))
    if (Mot* en = x.Precedent(t, Fixe<MotFixeEnPrep>, false)) {
      // The pronoun before «en» would make it part of the verb group. With no such word, or with
      // one of category 121, «cause» is favoured by adjusting its rivals with 85.
      Mot* pronom = x.Precedent(en, EstCategDansListeA, false);
      if (!pronom || pronom->EstCategorie(121)) x.a.AjustePourcentageAutresLectures(t, 85, Fixe<MotFixeCause>, {});
    }
  // 137. An adverb locution between commas.
  if (Mot* t = x.Toute(Cat<35>, [](Mot* m) {
        // Trait 1036 is required, with 1104 or 1103 beside it. Commas on both sides then keep the
        // locutions of the place, not just the adverb found.
        return EstAdverbeLocution(m) && m->ATrait(1036) && (m->ATrait(1104) || m->ATrait(1103));
      });
      t && x.Precedent(t, EstVirgule, false) && x.Suivant(t, EstVirgule, false))
    x.Garde(t, [](Mot* m) { return m->EstLocution(); });
  // 138. A word with trait 4405 alone at the start of the sentence.
  if (Mot* t = x.Sure(Trait<4405>, [](Mot* m) { return m->ATrait(4405) && m->EstEnDebutDePhrase(false); })) {
    // The next word may be missing: EstSeparateur answers no for null, and the last condition
    // tests the pointer itself. A comma after the word is accepted if it closes the segment.
    Mot* d = t->TrouveMotADroite(Toujours, true, false);
    if (t->EstEnFinDeSegment() || x.EstSeparateur(d) || (d && EstVirgule(d) && d->EstEnFinDeSegment())) {
      t->MetsPourcentageMax();
      x.Garde(t, Trait<4405>);
    }
  }
}

// Heuristic of ours: «faut» is «falloir»; the archaic present of «faillir» («le cœur me faut») is dropped, so that
// «faillir» may take its infinitive («il a failli tomber») without reading «ils faut partir» as «faillent».
void RegleFautDeFalloir(const Position& x) {
  if (Mot* t = x.SureFixe(MotFixeFalloir))
    x.Ecarte(t, [](Mot* m) {
      // Limited to the present of the indicative, by exact masks, and to the two entries of
      // «faillir». Their other forms at this place stay, and nothing happens unless «falloir» is
      // surely read here.
      return (m->EstMotFixe(MotFixeFaillirV1677) || m->EstMotFixe(MotFixeFaillirV1678)) && m->DonneModes() == 1 &&
             m->DonneTemps() == 1;
    });
}

}  // namespace

// Runs the rules at one position in the order of the table, each on the readings as the previous
// ones left them, so moving a line can change the result. The table is static and built at the
// first call; its entries take the position as an argument and keep no state of their own between
// calls.
void Analex::DesambiguiseMotsPremierePasse(ContexteAnalyse* contexte, int position) {
  // Each rule with the keys of its entry tests (none: always called).
  static const IndexRegles index({
      {Regle1, {.categories = {151, 206}}},
      {Regle2, {.categories = {151}}},
      {Regle3, {.codesForme = {26}}},
      {Regle4, {.motsFixes = {MotFixeEtreV}}},
      {Regle5, {.categories = {68}}},
      {Regle6, {.categories = {51}}},
      {Regle7, {.categories = {51}}},
      {Regle8, {.categories = {45}}},
      {[](const Position& x) { ReglesNombre(x, false); }, {.traits = {430}}},
      {[](const Position& x) { ReglesNombre(x, true); }, {.traits = {426}}},
      {Regle12, {.categories = {45}}},
      {Regle13, {.categories = {45}}},
      {Regle14, {.categories = {151, 206}}},
      {Regle15, {.traits = {1370}}},
      {Regle16, {.motsFixes = {MotFixeEntrer}}},
      {Regle17, {.categories = {35}}},
      {Regle18, {.categories = {51}}},
      {Regle19, {.categories = {45}}},
      {Regle20, {.motsFixes = {MotFixeJ}}},
      {Regle21, {.categories = {45}}},
      {Regle22, {.traits = {4029}}},
      {Regle23, {.traits = {2672}}},
      {Regle24, {.categories = {126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,
                                143, 144, 145}}},
      {Regles25Et26, {.categories = {61, 62, 58, 59, 127, 141, 139, 137, 114, 118}}},
      {Regle27, {.categories = {68}}},
      {Regle28, {.categories = {70}}},
      {Regle29, {.motsFixes = {MotFixeIl}}},
      {Regle30, {.motsFixes = {MotFixeIl}}},
      {Regle31, {.categories = {76}}},
      {Regle32, {.categories = {180}}},
      {Regle33, {.categories = {17}}},
      {[](const Position& x) { RegleMeme(x, 12, 13, Cat<5>); }, {.categories = {12, 13}}},
      {[](const Position& x) { RegleMeme(x, 14, 15, EstCategPrepositionDeSaufOrigine1A5); }, {.categories = {14, 15}}},
      {[](const Position& x) { RegleMeme(x, 17, 17, Cat<170>); }, {.categories = {17}}},
      {[](const Position& x) { RegleMeme(x, 16, 16, Cat<143>); }, {.categories = {16}}},
      {Regle38, {.categories = {16}}},
      {Regle39, {.categories = {35}}},
      {Regle40, {.categories = {1}}},
      {Regle41, {.categories = {85}}},
      {Regle42, {.categories = {48, 49}, .traits = {1204}}},
      {Regle43, {.categories = {73, 74}}},
      {Regle44, {.categories = {100}}},
      {Regle45, {.motsFixes = {MotFixeHT, MotFixeTTC}}},
      {Regle46, {.initiales = u"$€ƒ£¥F¢"}},
      {Regle47, {.motsFixes = {MotFixeMe, MotFixeTe}, .traits = {4094}}},
      {Regle48, {.descripteurs = {1674}}},
      {Regle49, {.motsFixes = {MotFixeMemeAdj}}},
      {Regle50, {.motsFixes = {MotFixeMereAdj}}},
      {Regle51, {.motsFixes = {MotFixeMoiPronPers451, MotFixeToiPronPers456}, .initiales = u"mp"}},
      {Regle52, {.categories = {55, 57}}},
      {Regle53,
       {.motsFixes = {MotFixeDeBonneHeure, MotFixeNousPronPers452, MotFixeNsPronPers453, MotFixeVousPronPers457,
                      MotFixeVsPronPers458},
        .categories = {35, 19},
        .traits = {1344, 18}}},
      {Regle54, {.traits = {1072}}},
      {Regle55, {.categories = {2}}},
      {Regle56, {.categories = {45}}},
      {Regle57, {.categories = {2}}},
      {Regle58, {.traitsLexicaux = kMasqueTrait40}},
      {Regle59, {.categories = {3}}},
      {Regle60, {.initiales = u"Cc"}},
      {Regle61, {.categories = {45, 51, 151, 205, 208}}},
      {Regle62, {.categories = {68}}},
      {Regle63, {.categories = {68}}},
      {Regle64, {.categories = {68}}},
      {Regle65, {.categories = {43}}},
      {Regle66, {.categories = {151, 206}}},
      {Regle67, {.categories = {51}}},
      {Regle68, {.categories = {151, 206}}},
      {Regle69, {.categories = {51}}},
      {Regles70A86,
       {.motsFixes = {MotFixeAN593, MotFixeRaison, MotFixeScene, MotFixeGoutte, MotFixeMemeAdj, MotFixePendantPrep,
                      MotFixeMineDeRien},
        .categories = {45, 51, 68, 170, 84, 205},
        .traits = {2059, 1416}}},
      {Regle87, {.origines = {4}}},
      {Regle88, {.motsFixes = {MotFixePasMal}}},
      {Regle89, {.motsFixes = {MotFixeGrand, MotFixePetit}}},
      {Regle90, {.motsFixes = {MotFixeDeMesDeux}}},
      {Regle91, {.motsFixes = {MotFixeOnDirait}}},
      {Regle92, {.categories = {151, 206}}},
      {Regles93A100,
       {.motsFixes = {MotFixeCourt, MotFixeDuree, MotFixeEnDetail, MotFixeSAdj, MotFixeSiAdvCorrel, MotFixeReunion,
                      MotFixeDeLaBouche, MotFixeMaisPlutot}}},
      {Regle101, {.motsFixes = {MotFixeBienEntendu}}},
      {Regles102A108,
       {.motsFixes = {MotFixeManoeuvre, MotFixeAn, MotFixeJusteAdv, MotFixeBienEtre, MotFixeAnalogique,
                      MotFixeNumerique},
        .categories = {45},
        .traits = {3496}}},
      {Regle109, {.motsFixes = {MotFixePourvu}}},
      {Regles110A113, {.motsFixes = {MotFixePartant, MotFixeNonAdv, MotFixeNonN, MotFixeBonPremier}, .traits = {4262}}},
      {Regle114, {.motsFixes = {MotFixeCommencer}}},
      {Regle115, {.categories = {45}}},
      {Regle116, {.categories = {51}}},
      {Regle115, {.categories = {45}}},
      {Regles118A125,
       {.motsFixes = {MotFixeCeFaisant, MotFixeCri, MotFixeVoireMeme, MotFixeMari, MotFixeNumero, MotFixeForce,
                      MotFixeCoche},
        .categories = {45}}},
      {Regles126A132,
       {.motsFixes = {MotFixePourCeFaire, MotFixeFinalN, MotFixeSN17, MotFixeSuiteN, MotFixeBienAime},
        .categories = {51},
        .traits = {1050},
        .initiales = u"s"}},
      {Regles133A138,
       {.motsFixes = {MotFixeQuelquePart, MotFixeFumeur, MotFixeCause}, .categories = {35}, .traits = {4327, 4405}}},
      {RegleFautDeFalloir, {.motsFixes = {MotFixeFalloir}}},
  });
  // One view is shared by the rules of this call. Its reading prints are read again once a reading
  // has been filed, so a reading added by one rule is seen by those after it, and the keys of the
  // table are asked of the same prints.
  const Position x(*this, contexte, position);
  VerifiePosition(position);
  index.Applique(x);
}
