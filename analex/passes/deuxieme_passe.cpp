// The second disambiguation pass: groups of rules tried in turn and chains
// in which only the first trigger found is handled, then the hand-over to
// the pronoun and determiner chains. In a chain, a trigger whose rule is
// not written yet still ends the chain, doing nothing.
#include "analex/passes/index_regles.h"
#include "analex/passes/notation_passes.h"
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
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

using namespace passes;

// Drapeau of the analysis context: a firm reading of the pronoun «en».
constexpr std::uint8_t kDrapeauPronomEn = 1u << 3;

// A participle or auxiliary 207, not doubtful, percentage at least 78.
bool EstParticipeOuAuxiliaire207Probable(Mot* m) {
  return (m->EstCategorie(205) || m->EstCategorie(207)) && !EstLectureDouteuse(m) && m->DonnePourcentage() >= 78;
}
// A verb of category 151 with mode mask 16, no compatible neighbouring form
// and the verb flag of its lexeme.
bool EstInfinitifSimple(Mot* m) {
  // The mode value is a bit mask, but equality is asked here: a mask of 16 passes, while 17, which
  // adds another mode, does not.
  return m->EstCategorie(151) && m->DonneModes() == 16 && EstNonNulSansFormeCompatible(m) && m->ADrapeauLexieVerbe();
}
bool EstParticipeSimple(Mot* m) {
  // Neither doubt nor percentage matters here, unlike in EstParticipeOuAuxiliaire207Probable; the
  // absence of a compatible neighbouring form is what makes the participle firm.
  return (m->EstCategorie(205) || m->EstCategorie(207)) && m->ADrapeauLexieVerbe() && !m->EstFormeCompatibleVoisine();
}
// The conjunctive pronoun after «à»: «lui», «le», «y» or a pronoun 108
// other than «nous», «vous», «moi», «toi».
bool EstPronomConjointApresA(Mot* m) {
  // Each category gives its own answer. A pronoun 108 is refused on morphological flag 2 as well
  // as for the four excluded words.
  if (m->DonneCategorie() == 108)
    return !EstNousOuVous(m) && !m->EstMotFixe(MotFixeMoiPronPers451) && !m->EstMotFixe(MotFixeToiPronPers456) &&
           !m->EstDrapeauMorpho2();
  if (m->DonneCategorie() == 150) return true;
  // Number must be exactly 1, so «lui» passes and the plural «leur» of the same category does not.
  if (m->DonneCategorie() == 149) return m->DonneNombre() == 1;
  return m->DonneCategorie() == 148 && m->DonneGenre() == 1 && m->DonneNombre() == 1 && !m->EstDrapeauMorpho2();
}
// The verb test of «est»: «être», third person singular present indicative.
bool EstVerbeEst(Mot* m) {
  // Persons, numbers, modes and tenses are compared for equality, so a reading whose person mask
  // holds more than the third person (value 4) fails even if the form is «est».
  return m->EstMotFixe(MotFixeEtreV) && EstVerbeOuAuxiliaire206(m) && m->DonnePersonnes() == 4 &&
         m->DonneNombre() == 1 && m->DonneModes() == 1 && m->DonneTemps() == 1;
}
// The noun alone does not qualify: an ordinal must also be found to its left, so the answer
// depends on the readings around the word.
bool EstNomOrdinalTrait1186(Mot* m) {
  return m->EstCategorie(45) && (m->ATrait(1183) || m->ATrait(1184)) && m->ATrait(1186) &&
         m->TrouveMotAGauche(EstOrdinal, false, true);
}

// ---- G0 ---------------------------------------------------------------------------------------

void GroupeG0(const Position& x) {
  // 3. «°» after a number that starts its sentence.
  if (Mot* w = x.SureFixe(MotFixeDegreN10))
    if (x.Precedent(
            w, [](Mot* m) { return (m->EstCategorie(69) || m->EstCategorie(70)) && m->EstEnDebutDePhrase(false); },
            false))
      x.Ecarte(w, Fixe<MotFixeDegreN10>);
  // 4. Trait 3594 without a number before it.
  if (Mot* w = x.Sure(Trait<3594>))
    if (!x.Precedent(w, Cat<69>, false)) x.Ecarte(w, Trait<3594>);
}

// ---- G1: «a» and «à» -----------------------------------------------------------------------------

bool ChaineG1(const Position& x) {
  // The triggers are tried in a fixed order: «a», a firm «à», a respelt «à», the abbreviation,
  // then «aide». Each found trigger returns true even when none of its branches acts, which keeps
  // the later ones from being tried at this position. In the branches, Ecarte sets readings aside,
  // while Echelle merely weakens the readings its predicate picks, so that the parser can still
  // choose them.
  if (Mot* a = x.Sure(Initiales{u"a"}, [](Mot* m) { return FormeEst(m, u"a") && !m->EstDrapeauMorpho2(); })) {
    // Parentheses on both sides, as in «(a)», decide before the capital is looked at, so «(A)» at
    // the start of a sentence takes this branch too.
    if (a->PremierCarJetonPrecedent() == u'(' && a->PremierCarJetonSuivant() == u')') {
      x.Garde(a, Fixe<MotFixeAN593>);
    } else if (a->CommenceParMajuscule() && a->EstEnDebutDePhrase(false)) {
      Mot* suivant = x.Suivant(a, Toujours, false);
      if (!suivant) {
        x.Garde(a, Fixe<MotFixeAN593>);
      } else if ((suivant->EstMotFixe(MotFixeIl) && suivant->DonneGenre() == 1 && suivant->DonneNombre() == 1) ||
                 FormeEst(suivant, u"til")) {
        // A capital «A» that opens a sentence before masculine singular «il» or the form «til»
        // begins a question («A-t-il», «A til»), so the verb reading is the one kept.
        x.Garde(a, EstVerbeOuAuxiliaire206);
      } else if (EstCategDansListeB(suivant) && x.Precedent(a, EstCategDansListeB, false)) {
        x.Garde(a, Fixe<MotFixeAN593>);
      }
      // The other cases of a capital «A» (a letter before a sign, the
      // participle window) are not written yet.
    } else if (x.Suivant(a, EstInfinitifSimple, false) || x.Precedent(a, Cat<12>, true)) {
      // An infinitive after «a», or category 12 before it, suggests «à» typed without its accent
      // («il commence a manger»). The preposition proposed here is raised with 80 and a participle
      // respelling after it with 75, so both repairs, «à manger» and «a mangé», stay within the
      // parser's reach.
      if (Mot* prep = x.Toute(Cat<5>)) Rehausse(prep, 80);
      if (Mot* n = x.Suivant(
              a, [](Mot* m) { return m->EstOrigineEntre1Et5(true) && EstCategParticipePasse205OuAuxiliaire207(m); },
              false))
        Rehausse(n, 75);
    }
    return true;
  }
  // Morphological flag 0 marks a contraction, so the «à» that is read inside «au» does not trigger
  // the rule; a separately typed «à» does.
  if (Mot* g = x.Sure(Initiales{u"à"}, [](Mot* m) { return FormeEst(m, u"à") && !m->EstDrapeauMorpho0(); })) {
    // The masculine determiner test.
    auto masculin = [](Mot* d) {
      // The determiner must be lower-case, uncontracted and spelt as typed. Gender is tested as a
      // bit, so «les», which fits both genders, passes along with «le», while «la» does not.
      if (!d->EstCategorie(53) || !d->ATrait(1066) || !(d->DonneGenre() & 1) || d->EstDrapeauMorpho2() ||
          d->EstDrapeauMorpho0() || !d->CommenceParMinuscule() || d->DonneChaineCasse() != d->DonneChaineTexte())
        return false;
      // The number of the determiner decides how strict the noun test is: after a singular the
      // noun or adjective must have the masculine bit, after a plural either gender will do.
      const bool singulier = d->DonneNombre() == 1;
      const Mot* det = d;
      return d->TrouveMotADroiteSelonFonction(
                 [singulier, det](Mot* n) {
                   (void)det;
                   // A comparison adverb settles the question before spelling or gender is looked
                   // at, as in «à le plus grand».
                   if (EstMotPlusAdvComparOuMoinsAdvCompar(n)) return true;
                   if (n->EstCategorie(123)) return !singulier || (n->DonneGenre() & 1);
                   // From here on the word must be spelt as typed: a respelling is no evidence
                   // that the determiner really opens a noun group.
                   const bool casse = n->DonneChaineCasse() == n->DonneChaineTexte();
                   if (!casse) return false;
                   if (singulier)
                     return (n->DonneGenre() & 1) &&
                            ((EstNomProbable(n) && !n->EstOrigineEntre1Et5(false) && !n->EstOrigineEntre1Et6(false)) ||
                             (n->EstCategorie(51) && n->DonnePourcentage() >= 78 && !EstLectureDouteuse(n) &&
                              !n->EstOrigineEntre1Et6(false)));
                   return EstNomProbable(n) ||
                          (n->EstCategorie(51) && n->DonnePourcentage() >= 78 && !EstLectureDouteuse(n));
                 },
                 false, true) != nullptr;
    };
    // French contracts «à le» and «à les» to «au» and «aux» before a noun, so an uncontracted pair
    // is plausible when «le» is a pronoun before an infinitive («à le lire»). The branch looks for
    // that infinitive before it doubts «à».
    if (Mot* d = x.Suivant(g, masculin, true)) {
      auto infinitif = [](Mot* m) {
        return EstVerbeOuAuxiliaire206(m) && !m->EstOrigineEntre1Et6(true) && m->DonneModes() == 16;
      };
      const bool verbe =
          x.Suivant(
              d,
              [&infinitif](Mot* m) {
                // One further pronoun may stand between the first and the infinitive: in «à le lui
                // dire», d is «le», m is «lui», and the infinitive is found after m.
                return infinitif(m) || ((m->EstCategorie(146) || m->EstCategorie(149) || m->EstCategorie(150)) &&
                                        m->TrouveMotADroiteSelonFonction(infinitif, false, true));
              },
              true) != nullptr;
      // Without an infinitive the category 5 reading of «à» goes, as in «à le livre». The test on
      // the context's settings can hold this back, and then the readings stay as they were.
      if (!verbe && !EstHabiletePasMaxEtOptionSansBit2(x.a.Contexte())) x.Ecarte(g, Cat<5>);
    } else if (Mot* p = x.Suivant(g, EstParticipeSimple, false)) {
      // «à» before a firm participle («à mangé») hints at a mistyped infinitive. The participle is
      // weakened to 85 but not removed, and an infinitive proposed as a respelling is raised with
      // 75.
      x.Echelle(p, EstParticipeSimple, 85);
      if (Mot* i = x.Suivant(
              g, [](Mot* m) { return m->EstOrigineEntre1Et5(true) && EstInfinitifSimple(m); }, false))
        Rehausse(i, 75);
    } else if (Mot* k = x.Suivant(g, EstPronomConjointApresA, true)) {
      auto infinitifDouteux = [](Mot* m) { return m->EstOrigineEntre1Et5(true) && EstInfinitifSimple(m); };
      // Used to weaken the readings of the pronoun that compete with its clitic use, such as the
      // article «le»; category 109 is spared along with the complement pronouns.
      auto nonComplement = [](Mot* m) { return !EstPronomPersonnelComplement(m) && !m->EstCategorie(109); };
      if (Mot* p = x.Suivant(k, EstParticipeSimple, false)) {
        // With a pronoun in between («à le mangé») the evidence for an infinitive is far stronger
        // than without one, hence 10 instead of 85, applied to whatever readings the participle's
        // span has.
        x.Echelle(k, nonComplement, 10);
        x.Echelle(p, Toujours, 10);
        if (Mot* i = x.Suivant(k, infinitifDouteux, false)) Rehausse(i, 75);
      } else if (Mot* j = x.Suivant(
                     k,
                     [](Mot* m) {
                       // Reached when no firm participle follows the first pronoun: a second
                       // pronoun is stepped over, so that «à le lui donné» is handled like «à le
                       // donné».
                       return m->EstCategorie(148) || m->EstCategorie(149) || m->EstCategorie(146) ||
                              m->EstCategorie(150);
                     },
                     true)) {
        if (Mot* mp = x.Suivant(j, EstParticipeSimple, false)) {
          auto pasComplement = [](Mot* m) { return !EstPronomPersonnelComplement(m); };
          // Both pronouns are weakened in their other readings, since either could pass for an
          // article. Nothing changes unless a participle follows the second one, as this block is
          // inside that test.
          x.Echelle(k, pasComplement, 10);
          x.Echelle(j, pasComplement, 10);
          x.Echelle(mp, Toujours, 10);
          if (Mot* i = x.Suivant(j, infinitifDouteux, false)) Rehausse(i, 75);
        }
      }
    }
    return true;
  }
  // A firm «à» has already been dealt with, so this one is a spelling proposed for something else.
  // Toute is used here in place of Sure.
  if (Mot* g = x.Toute(Initiales{u"à"}, [](Mot* m) {
        return FormeEst(m, u"à") && !m->EstDrapeauMorpho0() && m->EstOrigineEntre1Et5(true);
      })) {
    if (x.Suivant(
            g,
            [](Mot* m) {
              // The run sought is that of «a t'il»: a second person singular reading with flag 2
              // and then masculine singular «il». There the verb «a» is wanted, so the respelling
              // «à» is set aside.
              return m->DonneCategorie() == 113 && m->DonnePersonnes() == 2 && m->DonneNombre() == 1 &&
                     m->EstDrapeauMorpho2() &&
                     m->TrouveMotADroite(
                         [](Mot* i) {
                           return i->EstMotFixe(MotFixeIl) && i->DonneGenre() == 1 && i->DonneNombre() == 1;
                         },
                         false, true);
            },
            false))
      x.Ecarte(g, Cat<5>);
    return true;
  }
  // 4. An abbreviation with traits 337 and 996 and a usage mark before a
  // word with morphological flag 4.
  auto abreviation = [](Mot* m) { return m->ATrait(337) && m->ATrait(996); };
  // The usage mark and the following word are checked after the trigger, so an abbreviation that
  // lacks either still ends the chain, unchanged.
  if (Mot* b = x.Toute(Traits<337>, abreviation)) {
    if (b->AMarqueUsage() && x.Suivant(
                                 b, [](Mot* m) { return m->EstDrapeauMorpho4(); }, false))
      x.Ecarte(b, abreviation);
    return true;
  }
  // 5. «aide».
  if (Mot* h = x.SureFixe(MotFixeAideN733)) {
    // Three outcomes follow from the next noun with trait 372. If it has flag 4, the noun «aide»
    // is kept alone; if it lacks the flag, the other readings drop to 70; with no such noun,
    // «aide» as a noun is itself weakened to 85.
    Mot* n = x.Suivant(h, EstCategNom45EtTrait372, true);
    if (n && n->EstDrapeauMorpho4())
      x.Garde(h, Fixe<MotFixeAideN733>);
    else if (n)
      x.Echelle(
          h, [](Mot* m) { return !m->EstMotFixe(MotFixeAideN733); }, 70);
    else
      x.Echelle(h, Fixe<MotFixeAideN733>, 85);
    return true;
  }
  return false;
}

// ---- G3 ------------------------------------------------------------------------------------------

bool EstFormeC(Mot* m) {
  // The straight apostrophe and U+2019 make different forms, so both spellings are listed; a form
  // added here must also begin with a letter of the link's initials.
  return FormeEst(m, u"c'") || FormeEst(m, u"C'") || FormeEst(m, u"c\u2019") || FormeEst(m, u"C\u2019");
}
bool EstFormeCCedille(Mot* m) { return FormeEst(m, u"ç'") || FormeEst(m, u"ç\u2019"); }
// What may remain of «c'» before a verb: the pronoun 122, «se», or a verb reading that shares the
// span.
bool EstCeSeOuVerbe(Mot* m) {
  return m->DonneCategorie() == 122 || m->EstMotFixe(MotFixeSe) || EstVerbeOuAuxiliaire206(m);
}
// 13d: category 150, or a verb or auxiliary whose mode has bit 16 or is 32.
bool EstYOuInfinitifOuParticipePresent(Mot* m) {
  return m->EstCategorie(150) || (EstVerbeOuAuxiliaire206(m) && ((m->DonneModes() & 16) || m->DonneModes() == 32));
}
// Third person plural of «avoir», without the forms in «e»: «ont», «avaient» and «auront» pass,
// «eurent» does not.
bool EstAvoirSansE(Mot* m) {
  return m->EstMotFixe(MotFixeAvoir) && m->EstCategorie151Ou206Filtre() && !m->CommenceParE() &&
         m->DonnePersonnes() == 4 && m->DonneNombre() == 2;
}

// 13c: «avoir» or «aller» beginning with «a», singular.
bool EstAvoirOuAllerEnA(Mot* m) {
  // The initial «a» lets in «a», «avait» or «allait», before which «ça» can be elided, and leaves
  // out forms such as «eut» or «va».
  return (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeAller)) && m->CommenceParA() &&
         m->EstCategorie151Ou206Filtre() && m->DonneNombre() == 1;
}

void RegleC(const Position& x, Mot* w) {
  // The branches exclude one another and their order is a priority: a pronoun such as «en» decides
  // first, then plural «avoir», then singular «avoir» or «aller», then «y» or an infinitive, and
  // last «tu». If none follows, the readings of «c'» stay as they are.
  if (Mot* v = x.Suivant(w, EstCategPronomPersonnelEnEtAutres, true)) {
    x.Garde(w, EstCeSeOuVerbe);
    x.Garde(v, EstCategPronomPersonnelEnEtAutres);
  } else if (Mot* v2 = x.Suivant(w, EstAvoirSansE, false)) {
    x.Garde(w, EstCeSeOuVerbe);
    x.Garde(v2, EstVerbeOuAuxiliaire206);
  } else if (Mot* v3 = x.Suivant(w, EstAvoirOuAllerEnA, true)) {
    // «c'a» for «ça a».
    InstalleRemplacement(x.a, w, MotFixeCaPronDem, 119, "Conf_PDSimple_Ce_Pron_Ca", false);
    // The replacement is installed from w before the «c'» forms are set aside; w is itself one of
    // those forms, so the two steps must not be swapped.
    x.Ecarte(w, EstFormeC);
    x.Garde(v3, EstVerbeOuAuxiliaire206);
  } else if (Mot* v4 = x.Suivant(w, EstYOuInfinitifOuParticipePresent, true)) {
    // Before «y», an infinitive or a present participle, «c'» stands for «s'» («c'amuser»). The
    // «c'» forms go, and the reading «se», if the position has one, is raised with 70.
    x.Ecarte(w, EstFormeC, true);
    x.Garde(v4, EstYOuInfinitifOuParticipePresent, true);
    if (Mot* se = x.TouteFixe(MotFixeSe)) Rehausse(se, 70);
  } else if (x.Suivant(w, Fixe<MotFixeTu>, true)) {
    // Before «tu» nothing is removed: the readings other than the demonstrative pronoun are
    // weakened to 40.
    x.Echelle(
        w, [](Mot* m) { return !m->EstMotFixe(MotFixeCePronDem1393); }, 40);
  }
}

void RegleEn(const Position& x, Mot* k) {
  // The flag is set before any branch, so the context records that a firm pronoun «en» was met
  // even where the rest of this rule sets that reading aside. Both the analyser and its flags may
  // be null, in which case nothing is recorded.
  if (RelaisAnalyseur* r = x.a.DonneAnalyseur())
    if (std::uint8_t* d = r->DonneDrapeauxLexicaux(x.contexte)) *d |= kDrapeauPronomEn;
  // Flag 4 marks a word after a hyphen, as in «prends-en». There the pronoun is set to 128 and the
  // preposition weakened to 85, and the rule ends without the verb tests below.
  if (k->TesteDrapeauMorpho4()) {
    x.Echelle(k, Fixe<MotFixeEnPrep>, 85);
    // A locution that starts at this same «en» would swallow the pronoun of an imperative; it is
    // handed to ClasseDifferenceAccents when a verb with mode bit 8 comes before.
    if (Mot* l = x.Autre(k, [](Mot* m) { return m->EstLocution(); }))
      if (x.Precedent(k, EstVerbeOuAuxiliaire206EtModesBit8, false)) x.a.ClasseDifferenceAccents(l, 2);
    x.MetsA(k, Cat<146>, 128);
    return;
  }
  // Between «être» and a participle with trait 2031 the pronoun is settled at once. The general
  // test below would merely establish that a verb is near and might leave other readings in place.
  if (x.Precedent(k, EstCategAuxiliaire206EtMotEtreV, true) &&
      x.Suivant(
          k, [](Mot* m) { return m->EstCategorie(205) && m->ATrait(2031); }, true)) {
    x.Garde(k, Cat<146>, true);
    return;
  }
  auto pronomApresImperatif = [](Mot* m) {
    // The pronouns that can separate an imperative from «en», as in «donne-nous-en» or
    // «donne-lui-en». They count on condition that the imperative itself is found to their left.
    const bool pronom = EstNousOuVous(m) || m->EstCategorie(149) || m->EstCategorie(150) ||
                        (m->EstCategorie(148) && (EstPluriel(m) || m->EstDrapeauMorpho2())) ||
                        m->EstMotFixe(MotFixeMoiPronPers451) || m->EstMotFixe(MotFixeToiPronPers456);
    return pronom && m->TrouveMotAGauche(EstVerbeOuAuxiliaire206EtModesBit8, false, true);
  };
  // Gathers the signs that «en» belongs to a verb: an imperative before it, directly or past a
  // pronoun; an elided «ne»; a verb after it; or category 20 followed by a verb. With none of
  // these the pronoun reading is dropped at the end of the rule.
  const bool verbal =
      x.Precedent(
          k,
          [&pronomApresImperatif](Mot* m) {
            return EstVerbeOuAuxiliaire206EtModesBit8(m) || pronomApresImperatif(m) || EstMotNeEtDrapeauMorpho2(m);
          },
          false) ||
      x.Suivant(k, EstVerbeOuAuxiliaire206, false) ||
      x.Suivant(
          k, [](Mot* m) { return m->EstCategorie(20) && m->TrouveMotADroite(EstVerbeOuAuxiliaire206, true, true); },
          true);
  if (verbal) {
    // Tried first because a capitalised word that reads both as a verb and as a proper noun would
    // otherwise count as the verb after «en». The name is preferred: «en» stays a preposition and
    // the verb reading goes.
    if (Mot* d = x.Suivant(
            k,
            [&x](Mot* m) {
              return m->EstCategorie(151) && m->CommenceParMajuscule() && x.Autre(m, EstNomPropreInfoFlexion1560);
            },
            true)) {
      x.Garde(k, Fixe<MotFixeEnPrep>);
      x.Ecarte(d, EstVerbeOuAuxiliaire206);
    } else if (Mot* v = x.Suivant(
                   k, [](Mot* m) { return EstVerbeOuAuxiliaire206(m) && m->DonneModes() == 32; }, true)) {
      // «en en parlant»: the preposition, the pronoun, the participle.
      const auto en = Fixe<MotFixeEnPrep>;
      // Two «en» in a row are told apart by position: e is the earlier one and takes the
      // preposition, k is the pronoun. Away from the start of a sentence, the readings are left as
      // they are.
      if (Mot* e = x.Precedent(k, en, true)) {
        if (e->EstEnDebutDePhrase(false)) {
          x.Garde(e, en);
          x.Garde(k, Cat<146>);
          x.Garde(v, EstVerbeOuAuxiliaire206, true);
        }
      } else {
        // A complement pronoun may stand between the two, as in «en lui en parlant»: c is «lui»
        // and e2 the first «en». When c is null, e2 is null too, and the code falls to the single
        // «en» below.
        Mot* c = x.Precedent(k, EstPronomPersonnelComplement, true);
        Mot* e2 = c ? x.Precedent(c, en, true) : nullptr;
        if (!e2) {
          // A single «en» before a present participle, as in «en parlant», is normally the
          // preposition, so the pronoun is weakened to 40; it stays available for a tree that
          // needs it.
          x.Echelle(k, Cat<146>, 40);
        } else if (e2->EstEnDebutDePhrase(false)) {
          x.Garde(e2, en);
          x.Garde(c, EstPronomPersonnelComplement);
          x.Garde(k, Cat<146>);
          x.Garde(v, EstVerbeOuAuxiliaire206, true);
        }
      }
    }
    return;
  }
  // The «il y en» and «il est en» case is not written yet.
  x.Ecarte(k, Cat<146>);
  // Picks the articles that scarcely follow the preposition «en»: «le» (gender 1) and «les»
  // (number 2). «la» has gender 2 and number 1 and fails both tests, so «en la matière» keeps its
  // article.
  auto detDefini = [](Mot* m) {
    return m->EstCategorie(53) && m->ATrait(1066) && (m->DonneGenre() == 1 || m->DonneNombre() == 2);
  };
  // This comes after the pronoun reading of «en» has been set aside: the test on the article makes
  // sense once «en» stands as a preposition.
  if (Mot* d = x.Suivant(k, detDefini, true)) x.Ecarte(d, detDefini, true);
}

// The links of the G3 chain, each with the keys of its entry tests; the
// first that returns true ends the chain.
std::vector<IndexRegles::EntreeChaine> MaillonsG3() {
  // The order of the links is their priority, and many of them do nothing but recognise a word and
  // stop the chain. The keys beside each test must cover every trigger the test accepts, so a word
  // added to a lambda has to be added to its keys as well.
  return {
      {[](const Position& x) { return x.SureFixe(MotFixeAPartir) != nullptr; }, {.motsFixes = {MotFixeAPartir}}},
      {[](const Position& x) {
         // Origin is part of the test: another reading of «à peu près», of an origin other than 3,
         // lets the chain go on.
         return x.Toute(MotFixeAPeuPres,
                        [](Mot* m) { return m->EstMotFixe(MotFixeAPeuPres) && m->DonneOrigine() == 3; }) != nullptr;
       },
       {.motsFixes = {MotFixeAPeuPres}}},
      {[](const Position& x) {
         return x.SureFixe(MotFixeAuPlus) || x.SureFixe(MotFixeAutreAdj) || x.SureFixe(MotFixeAvantAdj);
       },
       {.motsFixes = {MotFixeAuPlus, MotFixeAutreAdj, MotFixeAvantAdj}}},
      {[](const Position& x) { return x.TouteFixe(MotFixeDavantage) != nullptr; }, {.motsFixes = {MotFixeDavantage}}},
      {[](const Position& x) {
         // A category 35 reading ends the chain provided «sans» is among the other readings of the
         // same span; «avec» as an adverb does so by itself.
         return x.SureFixe(MotFixeAvecAdv) || (x.PeutEtre(MotFixeSansPrep) && x.Sure(Cat<35>, [&x](Mot* m) {
                                                 return m->EstCategorie(35) && x.Autre(m, Fixe<MotFixeSansPrep>);
                                               }));
       },
       {.motsFixes = {MotFixeAvecAdv, MotFixeSansPrep}}},
      {[](const Position& x) {
         return x.Sure(MotFixeAvoir, EstMotAvoirEtPersonnesEgal1EtNombreEgal2EtAutres) != nullptr;
       },
       {.motsFixes = {MotFixeAvoir}}},
      {[](const Position& x) { return x.SureFixe(MotFixeBienAdv) || x.SureFixe(MotFixeBonAdv) || x.SureFixe(MotFixeBonAdj); },
       {.motsFixes = {MotFixeBienAdv, MotFixeBonAdv, MotFixeBonAdj}}},
      {[](const Position& x) {
         return x.Sure(Initiales{u"bB"}, [](Mot* m) {
           return FormeEst(m, u"bous") || FormeEst(m, u"Bous") || FormeEst(m, u"BOUS");
         }) != nullptr;
       },
       {.initiales = u"bB"}},
      {[](const Position& x) {
         Mot* w = x.Sure(Initiales{u"cC"}, EstFormeC);
         if (!w) return false;
         RegleC(x, w);
         return true;
       },
       {.initiales = u"cC"}},
      {[](const Position& x) {
         Mot* w = x.Sure(Initiales{u"ç"}, EstFormeCCedille);
         if (!w) return false;
         // The category kept for «ç'» depends on the verb: 122 before plural «avoir» («ç'ont»),
         // 119 before singular «avoir» or «aller» («ç'allait»). Unlike in RegleC, both verb tests
         // come before the pronoun test.
         if (Mot* v = x.Suivant(w, EstAvoirSansE, false)) {
           x.Garde(w, CatExacte<122>);
           x.Garde(v, EstVerbeOuAuxiliaire206);
         } else if (Mot* v2 = x.Suivant(w, EstAvoirOuAllerEnA, true)) {
           x.Garde(w, CatExacte<119>);
           x.Garde(v2, EstVerbeOuAuxiliaire206);
         } else if (Mot* v3 = x.Suivant(w, EstCategPronomPersonnelEnEtAutres, true)) {
           x.Garde(w, CatExacte<122>);
           x.Garde(v3, EstCategPronomPersonnelEnEtAutres);
         } else if (Mot* v4 = x.Suivant(w, EstYOuInfinitifOuParticipePresent, true)) {
           // «ç'» for «s'».
           InstalleRemplacement(x.a, w, MotFixeSe, 108, "Conf_C_S", true);
           // As with «c'», the «se» reading is installed first and the mistyped «ç'» forms are set
           // aside afterwards, so the correction is already in place when they go.
           x.Ecarte(w, EstFormeCCedille, true);
           x.Garde(v4, EstYOuInfinitifOuParticipePresent, true);
         }
         return true;
       },
       {.initiales = u"ç"}},
      {[](const Position& x) { return x.SureFixe(MotFixeCar) != nullptr; }, {.motsFixes = {MotFixeCar}}},
      {[](const Position& x) {
         Mot* w = x.Sure(Initiales{u"c"}, [](Mot* m) { return FormeEst(m, u"ce"); });
         if (!w) return false;
         // «ce» after a hyphen, as in «est-ce», is the pronoun, so category 122 is kept. Without a
         // hyphen the rule looks at a following «que» instead.
         if (w->TesteDrapeauMorpho4()) {
           x.Garde(w, CatExacte<122>);
           if (x.Suivant(w, Fixe<MotFixePasN>, true)) x.Echelle(w, Fixe<MotFixePasN>, 30);
         } else if (Mot* q = x.Suivant(w, Fixe<MotFixeQueDet>, false)) {
           x.Ecarte(q, Fixe<MotFixeQueDet>);
         }
         return true;
       },
       {.initiales = u"c"}},
      {[](const Position& x) {
         // The trigger is a verb proposed as a respelling, but it counts only beside a feminine
         // «celle» that is itself no respelling. A verb the user really typed does not open the
         // rule.
         Mot* w = x.Toute(MotFixeCelui, [&x](Mot* m) {
           return m->EstCategorie(151) && m->EstOrigineEntre1Et5(false) &&
                  x.Autre(
                      m,
                      [](Mot* c) {
                        return c->EstMotFixe(MotFixeCelui) && c->DonneGenre() == 2 && !c->EstOrigineEntre1Et5(false);
                      },
                      false, true);
         });
         if (!w) return false;
         // Repeats the condition on «celle» used by the trigger, so at least one reading is known
         // to satisfy it when the others are dropped.
         x.Garde(w, [](Mot* c) {
           return c->EstMotFixe(MotFixeCelui) && c->DonneGenre() == 2 && !c->EstOrigineEntre1Et5(false);
         });
         return true;
       },
       {.motsFixes = {MotFixeCelui}}},
      {[](const Position& x) {
         return x.Toute(MotFixeCela,
                        [&x](Mot* m) { return m->EstCategorie(151) && x.Autre(m, Fixe<MotFixeCela>, false, true); }) !=
                nullptr;
       },
       {.motsFixes = {MotFixeCela}}},
      {[](const Position& x) { return x.SureFixe(MotFixeCentN) || x.SureFixe(MotFixeCher); },
       {.motsFixes = {MotFixeCentN, MotFixeCher}}},
      {[](const Position& x) {
         return x.Sure(Cats<71, 69>, [](Mot* m) {
           return (m->EstCategorie(71) || (m->EstCategorie(69) && m->EstDrapeau9())) &&
                  m->DonneValeurNumerique() == 5;
         }) != nullptr;
       },
       {.categories = {71, 69}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeCombien);
         if (!w) return false;
         // Within a sentence, «combien de» keeps category 59 alone («je sais combien de temps»).
         // At the start of a sentence the readings are all left to the parser.
         if (x.Suivant(w, EstCategPrepositionDeSaufOrigine1A5, true) && !w->EstEnDebutDePhrase(false))
           x.Garde(w, Cat<59>, true);
         return true;
       },
       {.motsFixes = {MotFixeCombien}}},
      {[](const Position& x) { return x.SureFixe(MotFixeComment) != nullptr; }, {.motsFixes = {MotFixeComment}}},
      {[](const Position& x) {
         return x.Sure(MotFixeComprendre, [](Mot* m) {
           return m->EstMotFixe(MotFixeComprendre) && m->DonneModes() == 1 && m->DonneTemps() == 8 &&
                  m->DonneNombre() == 1 && (m->DonnePersonnes() & 1);
         }) != nullptr;
       },
       {.motsFixes = {MotFixeComprendre}}},
      {[](const Position& x) {
         return x.SureFixe(MotFixeConfire) || x.SureFixe(MotFixeContentN) || x.SureFixe(MotFixeContre) ||
                x.SureFixe(MotFixeCoteN858) || x.SureFixe(MotFixeCoteN852);
       },
       {.motsFixes = {MotFixeConfire, MotFixeContentN, MotFixeContre, MotFixeCoteN858, MotFixeCoteN852}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeCotePrep);
         if (!w) return false;
         // A capital after a proper noun makes the word part of the name, so the proper noun
         // reading is kept; without both signs the link just ends the chain.
         if (w->CommenceParMajuscule() && x.Precedent(w, Cat<68>, true)) x.Garde(w, Cat<68>);
         return true;
       },
       {.motsFixes = {MotFixeCotePrep}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeCouleur);
         if (!w) return false;
         // The adjective reading is weakened in both cases, but less before «de» (85) than
         // elsewhere (60).
         x.Echelle(w, Cat<51>, x.Suivant(w, EstCategPrepositionDeSaufOrigine1A5, true) ? 85 : 60);
         return true;
       },
       {.motsFixes = {MotFixeCouleur}}},
      {[](const Position& x) { return x.SureFixe(MotFixeCourant) || x.SureFixe(MotFixeCours) || x.SureFixe(MotFixeCour); },
       {.motsFixes = {MotFixeCourant, MotFixeCours, MotFixeCour}}},
      // «D'accord, …»: the adverb alone, not «d'» before the noun «accord».
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeDAccordAdv);
         if (!w) return false;
         // Both sides must agree: the start of a sentence, a boundary or a comma on the left and a
         // separator on the right. «D'accord, je viens» passes; «d'accord avec toi» does not and
         // keeps its competing readings.
         if (EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(w) &&
             x.EstSeparateur(x.a.TrouveMotSuivant(w, Toujours, true, false)))
           x.Garde(w, Fixe<MotFixeDAccordAdv>);
         return true;
       },
       {.motsFixes = {MotFixeDAccordAdv}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeDans);
         if (!w) return false;
         // «dans» is also the plural of the noun «dan», and that reading goes without any look at
         // the context.
         x.Ecarte(w, [](Mot* m) { return m->EstCategorie(45) && m->DonneNombre() == 2; });
         return true;
       },
       {.motsFixes = {MotFixeDans}}},
      {[](const Position& x) {
         return x.SureFixe(MotFixeDAucuns) || x.SureFixe(MotFixeDAutres) || x.SureFixe(MotFixeDa) ||
                x.Sure(Fixes<MotFixeDebut, MotFixeFinN, MotFixeCourant>, EstMotCourantOuFinNOuDebut) ||
                x.SureFixe(MotFixeAction) || x.SureFixe(MotFixeDemi) || x.SureFixe(MotFixeDePlus) ||
                x.Sure(Fixes<MotFixeDerriereAdv, MotFixeDerrierePrep, MotFixeDerriereN>, [](Mot* m) {
                  return m->EstMotFixe(MotFixeDerriereAdv) || m->EstMotFixe(MotFixeDerrierePrep) ||
                         (m->EstMotFixe(MotFixeDerriereN) && m->DonneNombre() == 1);
                });
       },
       {.motsFixes = {MotFixeDAucuns, MotFixeDAutres, MotFixeDa, MotFixeDebut, MotFixeFinN, MotFixeCourant,
                      MotFixeAction, MotFixeDemi, MotFixeDePlus, MotFixeDerriereAdv, MotFixeDerrierePrep,
                      MotFixeDerriereN}}},
      {[](const Position& x) {
         Mot* w = x.Sure(Trait<1064>, [](Mot* m) { return m->ATrait(1064) && m->DonneNombre() == 2; });
         if (!w) return false;
         if (x.Precedent(
                 w, [](Mot* m) { return m->EstCategorie(14) && !EstLectureDouteuse(m); }, false))
           x.Echelle(
               w, [](Mot* m) { return m->ATrait(1064) && m->DonneNombre() == 2; }, 85);
         return true;
       },
       {.traits = {1064}}},
      {[](const Position& x) {
         // Mode 32 covers «devant» read as a participle; the other half of the test takes any mask
         // that contains bit 8.
         return x.Sure(MotFixeDevoirV, [](Mot* m) {
           return m->EstMotFixe(MotFixeDevoirV) && (m->DonneModes() == 32 || (m->DonneModes() & 8));
         }) != nullptr;
       },
       {.motsFixes = {MotFixeDevoirV}}},
      {[](const Position& x) {
         return x.Toute(MotFixeDire,
                        [](Mot* m) {
                          return m->EstMotFixe(MotFixeDire) && m->DonneCategorie() == 208 && m->DonneGenre() == 1;
                        }) ||
                x.TouteFixe(MotFixeFaireV) || x.Toute(MotFixeDire, [](Mot* m) {
                  return m->EstMotFixe(MotFixeDire) && m->EstCategorie(205) && m->DonneGenre() == 2;
                });
       },
       {.motsFixes = {MotFixeDire, MotFixeFaireV}}},
      {[](const Position& x) {
         Mot* w = x.Sure(Trait<1079>);
         if (!w) return false;
         // The trigger is the trait alone, whereas the removal needs a determiner before the word,
         // so the chain ends here in either case.
         if (x.Precedent(w, EstCategDeterminant53SaufFormeCompatibleVoisine, false)) x.Ecarte(w, Trait<1079>);
         return true;
       },
       {.traits = {1079}}},
      {[](const Position& x) {
         Mot* w = x.TouteFixe(MotFixeDoncConj);
         if (!w) return false;
         // The weakened reading is the less likely one: the adverb at the start of a sentence
         // («Donc je pars»), the conjunction inside it («il est donc parti»). Neither is removed.
         if (w->EstEnDebutDePhrase(false))
           x.Echelle(w, Fixe<MotFixeDoncAdv>, 85);
         else
           x.Echelle(w, Fixe<MotFixeDoncConj>, 85);
         return true;
       },
       {.motsFixes = {MotFixeDoncConj}}},
      {[](const Position& x) {
         return x.Toute(MotFixeDonner,
                        [&x](Mot* m) {
                          return m->EstOrigineEntre1Et5(true) && x.Autre(
                                                                     m,
                                                                     [](Mot* d) {
                                                                       return d->EstMotFixe(MotFixeDonner) &&
                                                                              d->DonneCategorie() == 208 &&
                                                                              d->DonneGenre() == 1 &&
                                                                              d->DonneNombre() == 2;
                                                                     },
                                                                     false, true);
                        }) ||
                x.Toute(MotFixeDevoirV,
                        [&x](Mot* m) {
                          return m->EstMotFixe(MotFixeDevoirV) && x.Autre(m, Fixe<MotFixeDurer>, false, true);
                        }) ||
                x.Toute(MotFixeEdition, [](Mot* m) { return m->EstMotFixe(MotFixeEdition) && m->DonneNombre() == 2; }) ||
                x.Sure(MotFixeIl, [](Mot* m) {
                  return m->EstMotFixe(MotFixeIl) && m->DonneGenre() == 2 && m->TesteDrapeauMorpho4();
                });
       },
       {.motsFixes = {MotFixeDonner, MotFixeDevoirV, MotFixeEdition, MotFixeIl}}},
      {[](const Position& x) {
         // This link is the last of the chain: a locution or word recognised by an earlier link at
         // the same position keeps RegleEn from running, and with it the flag that RegleEn
         // records.
         Mot* k = x.Sure(Cat<146>);
         if (!k) return false;
         RegleEn(x, k);
         return true;
       },
       {.categories = {146}}},
  };
}

// ---- G4 and G5 -------------------------------------------------------------------------------------

void GroupeG4(const Position& x) {
  // In «entrer en ligne de compte» the words after «en ligne» belong to a longer expression. The
  // locution «en ligne» is set aside when a category 6 word and then «compte» follow.
  if (Mot* w = x.SureFixe(MotFixeEnLigne))
    if (x.Suivant(
            w, [](Mot* m) { return m->EstCategorie(6) && m->TrouveMotADroite(Fixe<MotFixeCompte>, false, true); },
            true))
      x.Ecarte(w, Fixe<MotFixeEnLigne>);
  // «enseignant» is both a noun and the participle of «enseigner». After a determiner that can be
  // masculine singular («un enseignant») the participle is weakened to 85. Gender and number are
  // tested as bits, so a determiner with a wider mask passes too.
  auto enseigner = [](Mot* m) { return m->EstMotFixe(MotFixeEnseigner) && m->DonneModes() == 32; };
  if (Mot* w = x.Sure(MotFixeEnseigner, enseigner))
    if (x.Precedent(
            w, [](Mot* m) { return m->EstCategorie(53) && (m->DonneGenre() & 1) && (m->DonneNombre() & 1); }, true))
      x.Echelle(w, enseigner, 85);
}

void RegleEst(const Position& x, Mot* c) {
  // Picks the adjective and the noun of the compass point together; setting both aside leaves
  // «est» to its verb reading.
  const Predicat declencheur = [](Mot* m) { return m->EstMotFixe(MotFixeEstAdj) || m->EstMotFixe(MotFixeEstN); };
  // «estelle» over this span is «est-elle» typed as one word; it is handed to
  // ClasseDifferenceAccents, independently of the tests that follow.
  if (Mot* e = x.Autre(c, [](Mot* m) { return FormeEst(m, u"estelle"); })) x.a.ClasseDifferenceAccents(e, 2);
  // A word joined by a hyphen after «est» («est-il», «est-ce») shows the verb, so the compass
  // point goes.
  if (x.Suivant(
          c, [](Mot* m) { return m->TesteDrapeauMorpho4(); }, true))
    x.Ecarte(c, declencheur);
  // A probable participle after a lower-case «est» shows the auxiliary («il est parti»). With a
  // capital the test is not made, since «Est» may then belong to a name.
  if (c->CommenceParMinuscule() && x.Suivant(c, EstParticipeOuAuxiliaire207Probable, true)) x.Ecarte(c, declencheur);
  // The adjective is looked up afresh, because the two steps above may have set it aside; c must
  // not be used in its place, as it may be the noun.
  if (Mot* h = x.SureFixe(MotFixeEstAdj)) {
    // What the adjective can qualify: a proper noun, a capitalised noun, a noun with trait 1183 or
    // 1184, or such a noun after an ordinal. Finding one rules out the noun «est» just below.
    Mot* p = x.Precedent(
        h,
        [](Mot* m) {
          return m->EstCategorie(68) ||
                 (m->EstCategorie(45) && (m->CommenceParMajuscule() || m->ATrait(1183) || m->ATrait(1184))) ||
                 EstNomOrdinalTrait1186(m);
        },
        true);
    if (p) {
      x.Ecarte(h, Fixe<MotFixeEstN>);
      if (Mot* k = x.Suivant(h, EstVirgule, true)) {
        if (x.Suivant(
                k,
                [](Mot* m) {
                  // After «Est,» a noun with trait 1185, category 193, or an ordinal leading to
                  // such a noun confirms the adjective. Otherwise the comma proves little, and a
                  // capital merely weakens the verb to 85.
                  return EstCategNom45EtTrait1185(m) || m->EstCategorie(193) ||
                         (EstOrdinal(m) && m->TrouveMotADroite(EstCategNom45EtTrait1185, true, true));
                },
                true))
          x.Garde(h, Fixe<MotFixeEstAdj>, true);
        else if (c->CommenceParMajuscule())
          x.Echelle(h, EstVerbeEst, 85);
      } else {
        Mot* suivant = x.Suivant(h, Toujours, true);
        if (!suivant || x.EstSeparateur(x.a.TrouveMotSuivant(h, Toujours, true, false))) {
          // With nothing after it, «est» has no complement, so the verb is weakened: to 50 for a
          // capital («Paris Est»), but to 85 for a lower-case «est», which may still be a verb in
          // an unfinished sentence.
          x.Echelle(h, EstVerbeEst, h->CommenceParMajuscule() ? 50 : 85);
        } else if (Mot* n = x.Precedent(
                       p, [](Mot* m) { return m->EstCategorie(45) && (m->ATrait(1183) || m->ATrait(1184)); }, true)) {
          // Here n is a noun with trait 1183 or 1184 in front of the name. A comma before it, or
          // its being an abbreviation, weakens the verb; if neither holds, no weight changes,
          // since the branches below are not reached once n is found.
          if (x.Precedent(n, EstVirgule, true))
            x.Echelle(h, EstVerbeEst, 50);
          else if (n->EstAbreviation(false))
            x.Echelle(h, EstVerbeEst, h->CommenceParMajuscule() ? 50 : 85);
        } else if (h->CommenceParMajuscule()) {
          x.Echelle(h, EstVerbeEst, 85);
        } else {
          // Lower-case «est» between a name and more words is mostly the verb, as in «Paris est
          // belle», so here it is the adjective that is weakened.
          x.Echelle(h, Fixe<MotFixeEstAdj>, 60);
        }
      }
    } else {
      // Without a name in front, the adjective is acceptable after one of two patterns: a noun of
      // the first test or, for a capital «Est», a number that itself follows a feminine article or
      // a word with traits 1183 and 1125. Failing both, it drops to 25.
      const bool lieu =
          x.Precedent(h, EstCategNom45EtTrait1105OuInfoFlexion1542, true) ||
          (h->CommenceParMajuscule() && x.Precedent(
                                            h,
                                            [](Mot* m) {
                                              return m->EstCategorie(69) &&
                                                     m->TrouveMotAGauche(
                                                         [](Mot* d) {
                                                           return EstCategDeterminant53EtTrait1066EtGenreEgal2(d) ||
                                                                  (d->ATrait(1183) && d->ATrait(1125));
                                                         },
                                                         true, true);
                                            },
                                            true));
      if (!lieu) x.Echelle(h, Fixe<MotFixeEstAdj>, 25);
    }
  }
  if (Mot* e = x.SureFixe(MotFixeEstN)) {
    // «de» before «est» is «d'»: in «vent d'est» the noun is kept and the verb goes with the rest.
    if (x.Precedent(
            e, [](Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m) && m->EstDrapeauMorpho2(); }, true)) {
      x.Garde(e, Fixe<MotFixeEstN>);
    } else if (x.Precedent(e, EstCategDeterminant53EtTrait1066EtDrapeauMorpho2, true)) {
      // After an elided article the adjective is excluded, but «l'est» may still hold a pronoun
      // and the verb («il l'est»). The verb is therefore weakened, and just for a capital, as in
      // «l'Est».
      x.Ecarte(e, Fixe<MotFixeEstAdj>);
      if (e->CommenceParMajuscule()) x.Echelle(e, EstVerbeEst, 85);
    } else {
      // With neither «d'» nor «l'» in front the noun is unlikely and drops to 25; at the start of
      // a sentence, where no word can introduce it, the weakening is milder.
      x.Echelle(e, Fixe<MotFixeEstN>, e->EstEnDebutDePhrase(false) ? 75 : 25);
    }
  }
}

// A determiner with trait 1066 alone on its span but for complement
// pronouns and symbols, with a compatible neighbouring form.
bool EstDeterminantSeul(Mot* m) {
  // The flag before the neighbours' walk.
  if (!m->EstCategorie(53) || !m->ATrait(1066) || m->EstDrapeauMorpho0() || !m->EstFormeCompatibleVoisine())
    return false;
  // True when the search finds no competing reading: those of the same category, complement
  // pronouns and category 197 do not count. «le» as article and pronoun is thus alone, whereas
  // «la», which is also a noun, is not.
  return !m->TrouveMotSelon(
      [m](Mot* o) {
        return o->DonneCategorie() != m->DonneCategorie() && !EstPronomPersonnelComplement(o) && !o->EstCategorie(197);
      },
      false, false);
}

void RegleEte(const Position& x, Mot* w) {
  // A determiner before «été» shows the season: the participle goes, and so does the pronoun
  // reading of that determiner («l'été»). This is tested before «avoir» and ends the rule.
  if (Mot* p = x.Precedent(
          w,
          [](Mot* m) {
            return EstCategDeterminant53SaufFormeCompatibleVoisine(m) || EstDeterminantSeul(m) || m->ATrait(1072);
          },
          true)) {
    x.Ecarte(w, EstCategParticipePasse205OuAuxiliaire207);
    x.Ecarte(p, EstPronomPersonnelComplement);
    return;
  }
  auto avoir = [](Mot* m) { return EstFormeVerbale(m) && m->EstMotFixe(MotFixeAvoir); };
  // «avoir» before «été» shows the participle of «être» («il a été»); both words are then confined
  // to their verbal readings.
  if (Mot* a = x.Precedent(w, avoir, false)) {
    x.Garde(w, EstCategParticipePasse205OuAuxiliaire207);
    x.Garde(a, EstFormeVerbale);
    return;
  }
  auto adverbe = [](Mot* m) {
    return m->EstCategorie(35) || m->EstCategorie(21) || m->EstCategorie(36) || m->EstCategorie(37);
  };
  // One adverb may stand between them: in «il a toujours été», j is «toujours» and a is «a».
  // Without «avoir» in front of the adverb, nothing is changed.
  if (Mot* j = x.Precedent(w, adverbe, true))
    if (Mot* a = x.Precedent(j, avoir, false)) {
      x.Garde(w, EstCategParticipePasse205OuAuxiliaire207);
      x.Garde(j, adverbe, true);
      x.Garde(a, EstFormeVerbale);
    }
}

bool EstPartiOuPartie(Mot* m) { return m->EstMotFixe(MotFixeParti) || m->EstMotFixe(MotFixePartie); }
bool EstVerbeFiltre151Ou206(Mot* m) { return m->EstCategorie151Ou206Filtre(); }
bool EstVerbeFiltreOuParticipe205(Mot* m) { return m->EstCategorie151Ou206Filtre() || m->EstCategorie(205); }

// «fait» before «parti» or «partie» (past one or two adverbs): the verb and
// the noun «partie». After «en» nothing is done: our lexicon has no locution
// «en fait», and the noun «fait» there is the one that reads.
void RegleFait(const Position& x, Mot* w) {
  if (x.Precedent(w, Fixe<MotFixeEnPrep>, true)) return;
  auto adverbe = [](Mot* m) {
    return m->EstCategorie(35) || m->EstCategorie(36) || m->EstCategorie(37) || m->EstCategorie(21);
  };
  // The verb and the participle 205 are both kept by default; this changes just in the branch that
  // steps over two adverbs.
  PredicatMot garde = EstVerbeFiltreOuParticipe205;
  Mot* p = x.Suivant(w, EstPartiOuPartie, true);
  if (!p)
    if (Mot* j = x.Suivant(w, adverbe, true)) p = x.Suivant(j, EstPartiOuPartie, true);
  // Two adverbs are stepped over when the first is of category 21. In that case the participle is
  // no longer kept, and «fait» is left with its verb readings. The guard is replaced only if
  // «parti» or «partie» is really found.
  if (!p)
    if (Mot* n = x.Suivant(w, Cat<21>, true))
      if (Mot* j = x.Suivant(n, adverbe, true))
        if ((p = x.Suivant(j, EstPartiOuPartie, true))) garde = EstVerbeFiltre151Ou206;
  if (!p) return;
  // After «fait» the noun wins over the participle «parti», so «il fait partie» reads as the
  // expression.
  x.Garde(p, Fixe<MotFixePartie>);
  x.Garde(w, garde);
}

// Non-nominal reading of the «la» rule.
bool EstNonNominale(Mot* m) {
  // Lists what can open or form a noun group after «la»: nouns, proper nouns, adjectives, category
  // 208, numbers and trait 1079. True means that the word is none of these and speaks against the
  // article.
  return !m->EstCategorie(45) && !m->EstCategorie(68) && !m->EstCategorie(51) && !m->EstCategorie(208) &&
         !m->ATrait(1079) && !m->EstCategorie(71) && !m->EstCategorie(69);
}

// Accepts null, so the callers can pass the result of a search that found nothing.
bool EstNombre71Ou69(const Mot* m) { return m && (m->EstCategorie(71) || m->EstCategorie(69)); }

// Whether the locution «une fois» is preferred to «une» and the noun when a
// simple preposition follows it: by the word the preposition leads to (a
// number or «chaque» after «par» or «en» is passed over), which must not
// have trait 548; «sur» before a number wants a noun after it.
bool PrefereUneFoisAvantPreposition(const Position& x, Mot* s, Mot* a) {
  // Gives null for null, which allows chains such as apres(apres(a)) to run past the end of the
  // sentence.
  auto apres = [&x](Mot* m) { return m ? x.Suivant(m, Toujours, true) : nullptr; };
  Mot* cible;
  if (s->EstMotFixe(MotFixeParPrep) || s->EstMotFixe(MotFixeEnPrep)) {
    // After «par» or «en» the number is passed over: for «par deux mois», a is «deux» and the
    // target is «mois». With «chaque» the word after it is taken, or the one after that if a
    // number comes between.
    if (EstNombre71Ou69(a)) {
      cible = apres(a);
    } else if (!a->EstMotFixe(MotFixeChaque)) {
      cible = a;
    } else {
      Mot* b = apres(a);
      cible = EstNombre71Ou69(b) ? apres(b) : b;
    }
  } else if (s->EstCategorie(5) && a->EstCategorie(53) && a->ATrait(1066) && a->DonneNombre() == 2 &&
             EstNombre71Ou69(apres(a))) {
    // For a preposition, a plural article and a number, as in «dans les deux ans», the target lies
    // two words past the article: «ans».
    cible = apres(apres(a));
  } else {
    cible = a;
  }
  // No target at all counts in favour of the locution; a target with trait 548 counts against it.
  bool prefere = !cible || !cible->ATrait(548);
  // In «une fois sur deux», a is «deux» and no noun follows, so n is null and the locution is not
  // preferred. A probable noun after the number leaves the earlier answer standing.
  if (s->EstMotFixe(MotFixeSurPrep) && EstNombre71Ou69(a)) {
    Mot* n = apres(a);
    prefere = prefere && n && EstNomProbable(n);
  }
  return prefere;
}

// «une fois»: the locution, or the determiner and the noun «fois». Before a
// «que» the locution is a conjunction's first half and its nouns go.
void RegleUneFois(const Position& x, Mot* w) {
  // The determiner «une» covers less text than the locution, so the word after it is «fois»
  // itself. When no determiner reading exists, the helper below does nothing.
  Mot* determinant = x.Autre(w, Cat<53>);
  auto echelleNomApresDeterminant = [&x, determinant](int n) {
    if (!determinant) return;
    if (Mot* f = x.Suivant(determinant, Toujours, true)) x.Echelle(f, Cat<45>, n);
  };
  bool prefere;
  // With «que» the nouns over the span go, «fois» after «une» drops to 25, and the locution as
  // such counts as not preferred, so it too is weakened at the end.
  if (x.Suivant(w, Cat<126>, true)) {
    x.Ecarte(w, Cat<45>, true);
    echelleNomApresDeterminant(25);
    prefere = false;
  } else {
    Mot* s = x.Suivant(w, EstPrepositionSimple, true);
    Mot* a = s ? x.Suivant(s, Toujours, true) : nullptr;
    // When no preposition leads to a further word, the locution is preferred unless «et demi»
    // follows, as it would in «une fois et demie», where «fois» counts a quantity.
    prefere = a ? PrefereUneFoisAvantPreposition(x, s, a) : !x.Suivant(w, Fixe<MotFixeEtDemi>, false);
  }
  // A comparison before the words, such as «plus d'une fois», makes «une» a count. It is
  // recognised by trait 1016 directly before, or by «de» with a category 36 word in front, and it
  // overrides the preference worked out above.
  const bool apresComparatif =
      x.Precedent(w, Trait<1016>, true) ||
      x.Precedent(
          w,
          [&x](Mot* m) {
            return (m->EstCategorie(6) || m->AAutreLectureDeCategorie(6)) && x.Precedent(m, Cat<36>, true);
          },
          true);
  if (apresComparatif || !prefere) {
    x.Echelle(w, Fixe<MotFixeUneFois>, 75);
  } else {
    x.Echelle(w, [](Mot* m) { return !m->EstMotFixe(MotFixeUneFois); }, 75);
    echelleNomApresDeterminant(75);
  }
}

void RegleLa(const Position& x, Mot* l) {
  auto suivantes = [&x, l](const Predicat& t) { return x.Suivant(l, t, true) != nullptr; };
  // The article is settled at the start of a sentence when every reading that follows is nominal
  // («La maison»). The test that something follows is needed: with nothing after «la», the absence
  // of a non-nominal reading would prove nothing.
  if (l->EstEnDebutDePhrase(false) && suivantes(Toujours) && !suivantes(EstNonNominale)) {
    x.Garde(l, Cat<53>);
    return;
  }
  auto hair = [](Mot* m) { return m->EstMotFixe(MotFixeHair) && m->DonneModes() == 16; };
  // An infinitive «haïr» after L is kept whatever L turns out to be; the rule then goes on.
  if (Mot* h = x.Suivant(l, hair, true)) x.Garde(h, hair);
  // A verb that has a compatible neighbouring form does not count here, as it may just as well be
  // a noun. The block runs when no firmer verb follows L.
  if (!x.Suivant(
          l, [](Mot* m) { return EstVerbeOuAuxiliaire206(m) && !m->EstFormeCompatibleVoisine(); }, false)) {
    const bool apresImperatif =
        x.Precedent(
            l,
            [](Mot* m) {
              return (m->EstCategorie151Ou206Filtre() && (m->DonneModes() & 8)) || EstPronomPersonnelComplement(m);
            },
            false) != nullptr;
    // After an imperative or another complement pronoun («prends-le») L is probably a pronoun and
    // is left alone. An elided L is examined all the same.
    if (l->EstDrapeauMorpho2() || !apresImperatif) {
      // The gender check of the next noun is not written yet.
      if (x.Suivant(l, EstNonNominale, false)) {
        Mot* pronom = x.Suivant(l, Cat<146>, true);
        // «en» that begins a hyphenated noun read whole is no clitic: L is
        // its article («les en-têtes», «l’en-cas»).
        if (pronom && x.a.TrouveDansListe(
                          [pronom](Mot* m) { return m->EstCategorie(45) && m->DonneFin() > pronom->DonneFin(); },
                          x.a.LecturesParDebut(pronom->DonneDebut()), true, true))
          pronom = nullptr;
        // A clitic stands before its verb or another clitic: a verb reading
        // after L, even one that is also a noun («les a», «le lit») or a
        // respelling, or a complement pronoun («le lui») keeps the pronoun;
        // after a preposition only an infinitive does («pour le faire», not
        // «sur le célèbre logiciel»).
        const bool apresPreposition = x.Precedent(l, EstPrepositionSimple, true) != nullptr;
        auto cliticeSuit = [apresPreposition](Mot* m) {
          if (EstPronomPersonnelComplement(m)) return true;
          return EstVerbeOuAuxiliaire206(m) && (!apresPreposition || (m->DonneModes() & 16));
        };
        // L and «en» are both confined to their pronoun readings, as in «les en». The form «la» is
        // left out of this pairing and goes on to the clitic test.
        if (!FormeEst(l, u"la") && pronom) {
          x.Garde(l, EstPronomPersonnelComplement);
          x.Garde(pronom, EstPronomPersonnelComplement);
        } else if (!x.Suivant(l, cliticeSuit, false)) {
          // Heuristic of ours: after a masculine article the noun «la», the
          // note, stays («il joue un la au piano»); «ce la» is «cela».
          const bool apresDeterminantMasculin =
              x.Precedent(
                  l, [](Mot* m) { return m->EstCategorie(53) && m->DonneGenre() == 1 && !m->ATrait(1068); }, true) !=
              nullptr;
          x.Ecarte(l, [apresDeterminantMasculin](Mot* m) {
            return EstPronomPersonnelComplement(m) ||
                   (m->EstCategorie(45) && FormeEst(m, u"la") && !apresDeterminantMasculin);
          });
        }
      }
    }
  }
  if (l->EstDrapeauMorpho2()) {
    // For an elided L the one remaining case is «l'y», where both are pronouns. The return that
    // follows keeps «l'» out of the preposition rules below.
    if (Mot* y = x.Suivant(l, Cat<150>, true)) {
      x.Garde(l, EstPronomPersonnelComplement, true);
      x.Garde(y, EstPronomPersonnelComplement, true);
    }
    return;
  }
  // An uncontracted preposition before «le» or «les» is telling, since a preposition and an
  // article would often have merged into «du» or «au». The contraction flag excludes the
  // preposition read inside such a form.
  if (!FormeEst(l, u"la") &&
      x.Precedent(
          l, [](Mot* m) { return (m->EstCategorie(5) || m->EstCategorie(6)) && !m->EstDrapeauMorpho0(); }, true)) {
    if (Mot* v = x.Suivant(l, EstVerbeOuAuxiliaireModeTempsBit16, false)) {
      // Tells whether the infinitive may also be a noun, as in «pour le dîner». In that case the
      // other readings are weakened to 60 on both words; otherwise the pronoun and the infinitive
      // are kept outright, as in «pour le faire».
      if (x.Suivant(
              l,
              [](Mot* m) {
                return EstVerbeOuAuxiliaire206(m) && m->EstFormeCompatibleVoisine() && m->DonneOrigine() != 3;
              },
              true)) {
        x.Echelle(
            l, [](Mot* m) { return !EstPronomPersonnelComplement(m); }, 60);
        x.Echelle(
            v, [](Mot* m) { return !EstVerbeOuAuxiliaireModeTempsBit16(m); }, 60);
      } else {
        x.Garde(l, EstPronomPersonnelComplement, true);
        x.Garde(v, EstVerbeOuAuxiliaireModeTempsBit16, true);
      }
    } else {
      // No infinitive follows the preposition and L, so a verb that is also some other form cannot
      // be its verb: its verb readings go.
      if (Mot* c = x.Suivant(
              l,
              [](Mot* m) {
                return EstVerbeOuAuxiliaire206(m) && m->EstFormeCompatibleVoisine() && m->DonneOrigine() != 3;
              },
              false))
        x.Ecarte(c, EstVerbeOuAuxiliaire206);
      // The article is halved when a non-nominal reading follows, but remains, because a nominal
      // reading may share that span.
      if (suivantes(EstNonNominale)) x.Echelle(l, Cat<53>, 50);
    }
  }
}

bool EstVerbeAvecModeBit8OuLeApres(Mot* m) {
  // True for an imperative, and also for «le» with an imperative on its left, so that «lui» is
  // accepted both in «donne-lui» and in «donne-le-lui».
  if (EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & 8)) return true;
  return m->EstCategorie(148) &&
         m->TrouveMotAGauche([](Mot* v) { return EstVerbeOuAuxiliaire206(v) && (v->DonneModes() & 8); }, false, true);
}
bool EstPronomEnYOuVerbe(Mot* m) { return m->EstCategorie(146) || m->EstCategorie(150) || EstVerbeOuAuxiliaire206(m); }

// The links of the G5 chain, each with the keys of its entry tests; the
// first that returns true ends the chain.
std::vector<IndexRegles::EntreeChaine> MaillonsG5() {
  // Several links share a key, «faire» for one: the key just makes a link a candidate, and the
  // test decides. The infinitive of «faire» is tried before its participle and before «fait», so
  // moving a link changes which rule runs.
  return {
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeEnviron);
         if (!w) return false;
         if (x.Suivant(w, EstGroupeCateg730, true)) x.Garde(w, Cat<35>);
         return true;
       },
       {.motsFixes = {MotFixeEnviron}}},
      // Needs the separator test of the context.
      {[](const Position& x) { return x.SureFixe(MotFixeEntre) != nullptr; }, {.motsFixes = {MotFixeEntre}}},
      {[](const Position& x) {
         Mot* w = x.Sure(MotFixeEtreV, EstMotEtreVEtModesEgal16);
         if (!w) return false;
         // «être» after a probable preposition is the verb («pour être»), so the noun «être» goes.
         if (x.Precedent(w, EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse, true))
           x.Ecarte(w, Fixe<MotFixeEtreN>, true);
         return true;
       },
       {.motsFixes = {MotFixeEtreV}}},
      {[](const Position& x) {
         Mot* c = x.Sure(Fixes<MotFixeEstAdj, MotFixeEstN>);
         if (!c) return false;
         RegleEst(x, c);
         return true;
       },
       {.motsFixes = {MotFixeEstAdj, MotFixeEstN}}},
      {[](const Position& x) {
         Mot* w = x.Toute(Cat<18>);
         if (!w) return false;
         if (x.Precedent(
                 w,
                 [](Mot* m) {
                   return m->EstMotFixe(MotFixeOn) || m->EstMotFixe(MotFixeIl) || FormeEst(m, u"c'") ||
                          FormeEst(m, u"C'");
                 },
                 false))
           x.Ecarte(w, Cat<18>);
         return true;
       },
       {.categories = {18}}},
      {[](const Position& x) {
         auto et = [](Mot* m) { return m->EstCategorie(157) && (FormeEst(m, u"et") || FormeEst(m, u"&")); };
         Mot* w = x.Sure(Cat<157>, et);
         if (!w) return false;
         auto co = [](Mot* m) { return FormeEst(m, u"Co") || FormeEst(m, u"co"); };
         // In «et Co» or «& Co» the pair belongs to a firm's name, so the conjunction and the form
         // «Co» are both set aside; in any other context «et» is untouched.
         if (Mot* c = x.Suivant(w, co, true)) {
           x.Ecarte(w, et);
           x.Ecarte(c, co);
         }
         return true;
       },
       {.categories = {157}}},
      {[](const Position& x) {
         Mot* w = x.Sure(Initiales{u"é"}, [](Mot* m) { return FormeEst(m, u"été"); });
         if (!w) return false;
         RegleEte(x, w);
         return true;
       },
       {.initiales = u"é"}},
      {[](const Position& x) { return x.SureFixe(MotFixeEtouffee) != nullptr; }, {.motsFixes = {MotFixeEtouffee}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeEvidement);
         if (!w) return false;
         // «évidement» is easily typed for «évidemment», so the noun is weakened in the places of
         // a sentence adverb. The two tests are independent: at the start of a sentence and before
         // a word of list B, the noun is scaled by 25 and then by 75.
         if (w->EstEnDebutDePhrase(false)) x.Echelle(w, Fixe<MotFixeEvidement>, 25);
         if (x.Suivant(w, EstCategDansListeB, true, false)) x.Echelle(w, Fixe<MotFixeEvidement>, 75);
         return true;
       },
       {.motsFixes = {MotFixeEvidement}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeExN933);
         if (!w) return false;
         if (x.Suivant(
                 w, [](Mot* m) { return m->EstCategorie(185) || m->EstMotFixe(MotFixeEgal); }, true))
           x.Echelle(w, Fixe<MotFixeExN933>, 35);
         return true;
       },
       {.motsFixes = {MotFixeExN933}}},
      {[](const Position& x) { return x.SureFixe(MotFixeFaillirV1678) != nullptr; },
       {.motsFixes = {MotFixeFaillirV1678}}},
      {[](const Position& x) {
         auto faire16 = [](Mot* m) { return m->EstMotFixe(MotFixeFaireV) && EstVerbeOuAuxiliaireModeTempsBit16(m); };
         Mot* w = x.Sure(MotFixeFaireV, faire16);
         if (!w) return false;
         // «faire» as a noun needs the determiner of a contraction whose preposition stands to its
         // left, as «au» is read «à le». There the infinitive is weakened to 40; elsewhere the
         // noun is set aside.
         if (x.Precedent(
                 w,
                 [](Mot* m) {
                   return EstDeterminantTrait1066MasculinSingulierEtDrapeauMorpho0(m) &&
                          m->TrouveMotAGauche(Cat<5>, true, true);
                 },
                 true))
           x.Echelle(w, faire16, 40);
         else
           x.Ecarte(w, Cat<45>);
         return true;
       },
       {.motsFixes = {MotFixeFaireV}}},
      {[](const Position& x) {
         Mot* w =
             x.Sure(MotFixeFaireV, [](Mot* m) { return m->EstMotFixe(MotFixeFaireV) && m->DonneModes() == 32; });
         if (!w) return false;
         // «fessant» is a near neighbour of «faisant». When such a participle of «fesser» is among
         // the readings with a non-zero attribute byte, it is halved, not removed.
         x.Echelle(
             w,
             [](Mot* m) { return m->EstMotFixe(MotFixeFesser) && m->DonneModes() == 32 && m->DonneAttributOctet() != 0; },
             50);
         return true;
       },
       {.motsFixes = {MotFixeFaireV}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeFait);
         if (!w) return false;
         RegleFait(x, w);
         return true;
       },
       {.motsFixes = {MotFixeFait}}},
      {[](const Position& x) {
         return x.Sure(MotFixeFaireV,
                       [](Mot* m) {
                         return m->EstMotFixe(MotFixeFaireV) && m->DonneModes() == 1 && m->DonneTemps() == 8 &&
                                m->DonneNombre() == 1;
                       }) ||
                x.SureFixe(MotFixeFalloir) || x.TouteFixe(MotFixeFaute) || x.TouteFixe(MotFixeFermeAdv);
       },
       {.motsFixes = {MotFixeFaireV, MotFixeFalloir, MotFixeFaute, MotFixeFermeAdv}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeFinN);
         if (!w) return false;
         if (x.Precedent(
                 w,
                 [](Mot* m) {
                   return m->EstCategorie(63) && m->DonneGenre() == 2 &&
                          m->TrouveMotAGauche(EstCategDeterminant53EtTrait1066EtGenreEgal2, false, true);
                 },
                 false))
           x.Garde(w, Fixe<MotFixeFinN>);
         return true;
       },
       {.motsFixes = {MotFixeFinN}}},
      {[](const Position& x) {
         return x.Sure(MotFixeFlamand,
                       [&x](Mot* m) {
                         return m->EstMotFixe(MotFixeFlamand) ||
                                (m->EstCategorie(51) && x.Autre(m, Fixe<MotFixeFlamand>));
                       }) ||
                x.SureFixe(MotFixeFortAdv);
       },
       {.motsFixes = {MotFixeFlamand, MotFixeFortAdv}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeUneFois);
         if (!w) return false;
         RegleUneFois(x, w);
         return true;
       },
       {.motsFixes = {MotFixeUneFois}}},
      {[](const Position& x) { return x.SureFixe(MotFixeFonds) || x.SureFixe(MotFixeFraisN970); },
       {.motsFixes = {MotFixeFonds, MotFixeFraisN970}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeFuir);
         if (!w) return false;
         if (x.Precedent(w, Cat<146>, true)) x.Echelle(w, Fixe<MotFixeFuir>, 50);
         return true;
       },
       {.motsFixes = {MotFixeFuir}}},
      {[](const Position& x) {
         return x.SureFixe(MotFixeGrand) || x.Sure(Traits<1416>, [&x](Mot* m) {
                  return m->DonneInfoFlexion(1674) && x.Autre(m, Trait<1416>);
                });
       },
       {.motsFixes = {MotFixeGrand}, .traits = {1416}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeHeure);
         if (!w) return false;
         // A number before the word keeps «heure» alone («3 heures»). The next step runs even
         // without a number and removes a verb reading of origin 6.
         if (x.Precedent(w, Cat<69>, true)) x.Garde(w, Fixe<MotFixeHeure>);
         x.Ecarte(w, [](Mot* m) { return m->EstCategorie(151) && m->DonneOrigine() == 6; });
         return true;
       },
       {.motsFixes = {MotFixeHeure}}},
      {[](const Position& x) {
         return x.Sure(MotFixeJoyeux,
                       [](Mot* m) {
                         return m->EstMotFixe(MotFixeJoyeux) && m->DonneNombre() == 2 && m->DonneGenre() == 2;
                       }) ||
                x.Sure(Cat<34>);
       },
       {.motsFixes = {MotFixeJoyeux}, .categories = {34}}},
      {[](const Position& x) {
         // An article that stands alone on its span is tried first. «la» fails that test because
         // it is also a noun, so it is then looked up by its form.
         Mot* l = x.Sure(Cat<53>, EstDeterminantSeul);
         if (!l) l = x.Sure(Initiales{u"l"}, [](Mot* m) { return FormeEst(m, u"la"); });
         if (!l) return false;
         RegleLa(x, l);
         return true;
       },
       {.categories = {53}, .initiales = u"l"}},
      {[](const Position& x) {
         return x.Sure(MotFixeMemeAdj, [](Mot* m) {
           return m->EstMotFixe(MotFixeMemeAdj) &&
                  m->TrouveMotAGauche(EstCategDeterminant53EtTrait1066, false, true);
         }) != nullptr;
       },
       {.motsFixes = {MotFixeMemeAdj}}},
      {[](const Position& x) {
         Mot* w = x.Sure(MotFixeMemeAdj, [&x](Mot* m) {
           return m->EstCategorie(129) && x.Autre(m, Fixe<MotFixeMemeAdj>) &&
                  !m->TrouveMotAGauche(EstCategDeterminant53EtTrait1066, false, true);
         });
         if (!w) return false;
         // The left context is tested again for each reading that may go, so a category 129
         // reading with an article on its left survives.
         x.Ecarte(w, [](Mot* m) {
           return m->EstCategorie(129) && !m->TrouveMotAGauche(EstCategDeterminant53EtTrait1066, false, true);
         });
         return true;
       },
       {.motsFixes = {MotFixeMemeAdj}}},
      {[](const Position& x) {
         // The cheap questions about category and fixed words come first, because the search
         // behind them walks the readings with a bare predicate and no key.
         Mot* w = x.PeutEtreCategorie(149) || x.PeutPasser(Fixes<MotFixeLeurPronPoss, MotFixeLeurAdj>)
                      ? x.Sure([](Mot* m) {
                          return m->EstMotFixe(MotFixeLeurPronPoss) || m->EstMotFixe(MotFixeLeurAdj) ||
                                 (m->EstCategorie(149) && m->DonneNombre() == 2);
                        })
                      : nullptr;
         if (!w) return false;
         auto luiPluriel = [](Mot* m) { return m->EstCategorie(149) && m->DonneNombre() == 2; };
         auto leurPossessif = [](Mot* m) { return m->EstMotFixe(MotFixeLeurPronPoss) || m->EstMotFixe(MotFixeLeurAdj); };
         const bool verbeApres = x.Suivant(w, EstPronomEnYOuVerbe, false) != nullptr;
         if (w->EstEnDebutDePhrase(false)) {
           x.Ecarte(w, leurPossessif);
           if (!verbeApres) x.Ecarte(w, luiPluriel);
         } else {
           // Plural «lui», that is «leur», needs an imperative before it («donne-leur») or a verb,
           // «en» or «y» after it («leur parle»). With neither, the pronoun goes and the
           // possessives remain.
           if (!x.Precedent(w, EstVerbeAvecModeBit8OuLeApres, false) && !verbeApres) x.Ecarte(w, luiPluriel);
           // The possessive pronoun needs its article, as in «le leur»; without one it goes, and
           // the possessive adjective is not affected.
           if (!x.Precedent(
                   w, [](Mot* m) { return m->EstCategorie(53) && m->ATrait(1066) && !m->EstDrapeauMorpho2(); },
                   true))
             x.Ecarte(w, Fixe<MotFixeLeurPronPoss>);
         }
         return true;
       },
       {.motsFixes = {MotFixeLeurPronPoss, MotFixeLeurAdj}, .categories = {149}}},
      {[](const Position& x) {
         auto luiSingulier = [](Mot* m) { return m->EstCategorie(149) && m->DonneNombre() == 1; };
         Mot* w = x.Sure(Cat<149>, luiSingulier);
         if (!w) return false;
         // The same evidence as for «leur»: an imperative before, or a verb, «en» or «y» after.
         // Without it the clitic reading is dropped, as in «avec lui», and other readings of «lui»
         // are not touched.
         if (x.Precedent(w, EstVerbeAvecModeBit8OuLeApres, false) || x.Suivant(w, EstPronomEnYOuVerbe, false)) {
           Mot* v = x.Suivant(
               w,
               [](Mot* m) {
                 return EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & 16) && m->EstFormeCompatibleVoisine() &&
                        !m->EstOrigineEntre1Et5(true);
               },
               true);
           // A «lui» after a hyphen belongs to the verb before it, so the infinitive that follows
           // says nothing about it and the block is skipped.
           if (v && !w->TesteDrapeauMorpho4()) {
             // «lui» is also the past participle of «luire», which has no place before the
             // infinitive just found.
             x.Ecarte(w, EstCategParticipePasse205OuAuxiliaire207);
             // Heuristic of ours: the present proposed for an infinitive
             // right after a subject noun and «lui» stays («Mon frère lui
             // parler souvent» → «parle»): no verb there calls for the
             // infinitive.
             x.Garde(v, [](Mot* m) {
               return (m->DonneModes() & 16) != 0 || ADetectionLexicale(*m, "Conjug_PasInfinitif");
             });
           }
         } else {
           x.Ecarte(w, luiSingulier);
         }
         return true;
       },
       {.categories = {149}}},
  };
}

// G6: conjunctive «le» and plural «lui».
void GroupeG6(const Position& x) {
  // Takes «le», not elided, and plural «lui» when they follow a hyphen, as in «prends-le» or
  // «donnez-leur».
  Mot* w = x.Sure(Cats<148, 149>, [](Mot* m) {
    return ((m->EstCategorie(148) && !m->EstDrapeauMorpho2()) || (m->EstCategorie(149) && EstPluriel(m))) &&
           m->TesteDrapeauMorpho4();
  });
  if (!w) return;
  Mot* n = x.Suivant(
      w, [](Mot* m) { return EstNomProbable(m) && !m->EstFormeCompatibleVoisine() && !m->EstOrigineEntre1Et5(false); },
      true);
  // The pronoun is kept in either case; what varies is the third argument, true when a probable
  // noun follows and agrees with it. The test of n comes first so that Accorde is not given a null
  // noun.
  x.Garde(w, EstPronomPersonnelComplement, n && Accorde(n, w));
}

// ---- G7 --------------------------------------------------------------------------------------------

bool EstDeterminantFeminin(Mot* m) { return m->EstCategorie(53) && m->DonneGenre() == 2; }
// Masculine is tested as a bit and feminine by equality: a determiner of gender 3, such as «les»,
// counts as masculine and not as feminine.
bool EstDeterminantMasculin(Mot* m) { return m->EstCategorie(53) && (m->DonneGenre() & 1); }

// The links of the G7 chain, each with the keys of its entry tests; the
// first that returns true ends the chain.
std::vector<IndexRegles::EntreeChaine> MaillonsG7() {
  // The result of this chain matters beyond the chain itself: when a link returns true, the pass
  // does not hand over to DesambiguisePronomsEtDeterminants. A link that merely recognises its
  // word therefore also blocks those rules at this position.
  return {
      // «mais»: written and measured, setting the nouns «mai» and «mais» aside
      // leaves «Mais où, et que chercher exactement ?» without a tree.
      {[](const Position& x) { return x.Sure(Cat<167>) != nullptr; }, {.categories = {167}}},
      {[](const Position& x) {
         return x.Toute(MotFixeMariner, [](Mot* m) {
           return m->EstMotFixe(MotFixeMariner) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) &&
                  m->EstCategorie151Ou206Filtre();
         }) != nullptr;
       },
       {.motsFixes = {MotFixeMariner}}},
      {[](const Position& x) {
         auto maintenir = [](Mot* m) { return m->EstMotFixe(MotFixeMaintenir) && m->DonneModes() == 32; };
         Mot* w = x.Toute(MotFixeMaintenir, maintenir);
         if (!w) return false;
         // «maintenant» is the participle of «maintenir» as well as the adverb; the participle is
         // weakened to 80 and stays possible.
         x.Echelle(w, maintenir, 80);
         return true;
       },
       {.motsFixes = {MotFixeMaintenir}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeMalaise);
         if (!w) return false;
         const Predicat m = Fixe<MotFixeMalaise>;
         const Predicat o = [](Mot* r) { return !r->EstMotFixe(MotFixeMalaise); };
         // Here m picks the masculine noun «malaise» and o whatever else shares the span. A
         // capital judged faulty leaves the determiner to decide: a feminine one removes the noun,
         // a masculine one weakens the others to 85, and neither weakens them to 50.
         if (w->EstMajusculeFautive(false, false)) {
           if (x.Precedent(w, EstDeterminantFeminin, false))
             x.Ecarte(w, m, true);
           else
             x.Echelle(w, o, x.Precedent(w, EstDeterminantMasculin, false) ? 85 : 50);
         } else if (!w->CommenceParMajuscule()) {
           // For a lower-case word a masculine determiner settles the noun outright. A feminine
           // one weakens it just to 85, since the gender may be a mistake.
           if (x.Precedent(w, EstDeterminantMasculin, false))
             x.Ecarte(w, o);
           else if (x.Precedent(w, EstDeterminantFeminin, false))
             x.Echelle(w, m, 85);
           else
             x.Echelle(w, o, 35);
         } else {
           x.Echelle(w, o, 35);
         }
         return true;
       },
       {.motsFixes = {MotFixeMalaise}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeMemoire);
         if (!w) return false;
         auto masculinExact = [](Mot* m) { return m->EstCategorie(53) && m->DonneGenre() == 1; };
         const Predicat autres = [](Mot* m) { return !m->EstMotFixe(MotFixeMemoire); };
         Mot* p = x.Precedent(w, Toujours, true);
         // The masculine noun is favoured when a masculine determiner stands one or two words
         // back: «un mémoire», «un long mémoire». In the second example p is «long» and the
         // determiner is found before it.
         if (x.Precedent(w, masculinExact, true) || (p && x.Precedent(p, masculinExact, true)))
           x.Echelle(w, autres, 85);
         else if (x.Precedent(
                      w, [](Mot* m) { return m->EstCategorie(69) && m->DonneValeurNumerique() > 5; }, true))
           x.Ecarte(w, autres);
         else
           x.Echelle(w, Fixe<MotFixeMemoire>, 85);
         return true;
       },
       {.motsFixes = {MotFixeMemoire}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeMerciN1078);
         if (!w) return false;
         // The lexicon holds one noun «merci» for both genders, so that word is also the masculine
         // noun («un grand merci», «mille mercis»), which a masculine determiner, a cardinal or a
         // masculine adjective in front of it calls for: the scale is only for the feminine noun.
         const bool masculin = w->EstMotFixe(MotFixeMerciN1079);
         if (!x.Precedent(
                 w,
                 [masculin](Mot* m) {
                   return (masculin && (EstCategDeterminant53EtGenreBit1(m) || EstCategNumeralCardinalOuNombre69(m) ||
                                        (EstCategAdjectif51(m) && (m->DonneGenre() & 1)))) ||
                          m->ATrait(1066) ||
                          (m->EstCategorie(53) && m->ATrait(1072) && !m->EstDrapeauMorpho2() &&
                           (m->DonneGenre() & 2) && m->DonneNombre() == 1) ||
                          m->EstMotFixe(MotFixeSansPrep) || m->EstMotFixe(MotFixeCrier) ||
                          m->EstMotFixe(MotFixePromettre) || (EstFormeVerbale(m) && m->EstMotFixe(MotFixeAvoir));
                 },
                 true))
           x.Echelle(w, Fixe<MotFixeMerciN1078>, 10);
         return true;
       },
       {.motsFixes = {MotFixeMerciN1078}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeMer);
         if (!w) return false;
         // «mer» loses weight where «mère» is also proposed at the position, and keeps it where
         // there is no such rival.
         if (x.a.TrouveLectureParTest(x.p, Fixe<MotFixeMereN>, false)) x.Echelle(w, Fixe<MotFixeMer>, 80);
         return true;
       },
       {.motsFixes = {MotFixeMer}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeMieuxAdvCompar);
         if (!w) return false;
         // The noun «mieux» keeps its weight after a singular determiner with trait 1072, or after
         // «le» or «les» («le mieux»). «la» has gender 2 and number 1, fits neither case, and the
         // noun drops to 35.
         if (!x.Precedent(
                 w,
                 [](Mot* m) {
                   return m->EstCategorie(53) &&
                          ((m->ATrait(1072) && m->DonneNombre() == 1) ||
                           (m->ATrait(1066) && (m->DonneGenre() == 1 || m->DonneNombre() == 2)));
                 },
                 true))
           x.Echelle(w, Cat<45>, 35);
         return true;
       },
       {.motsFixes = {MotFixeMieuxAdvCompar}}},
      {[](const Position& x) { return x.Sure(Fixes<MotFixeMilleN, MotFixeMil>) != nullptr; },
       {.motsFixes = {MotFixeMilleN, MotFixeMil}}},
      {[](const Position& x) {
         Mot* w = x.Sure(Fixes<MotFixeMinN14, MotFixeMinN13>);
         if (!w) return false;
         // After a number, as in «5 min», or after a feminine singular word with trait 1064, one
         // of the two readings of «min» is excluded and MotFixeMinN14 remains.
         if (x.Precedent(
                 w,
                 [](Mot* m) {
                   return EstNumeralOuNombre(m) || (m->ATrait(1064) && m->DonneNombre() == 1 && m->DonneGenre() == 2);
                 },
                 true))
           x.Ecarte(w, Fixe<MotFixeMinN13>);
         return true;
       },
       {.motsFixes = {MotFixeMinN14, MotFixeMinN13}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeMoiPronPers451);
         if (!w) return false;
         // «moi» after a hyphen, as in «donne-moi», can be nothing but the pronoun, and it is kept
         // alone.
         if (!w->EstDrapeauMorpho2() && w->TesteDrapeauMorpho4()) x.Garde(w, Fixe<MotFixeMoiPronPers451>);
         return true;
       },
       {.motsFixes = {MotFixeMoiPronPers451}}},
      {[](const Position& x) {
         return x.SureFixe(MotFixeMoindre) || x.SureFixe(MotFixeMourir) || x.SureFixe(MotFixeMortN1112) ||
                x.Sure(MotFixeMortN1113, [](Mot* m) { return m->EstMotFixe(MotFixeMortN1113) && m->DonneGenre() == 1; });
       },
       {.motsFixes = {MotFixeMoindre, MotFixeMourir, MotFixeMortN1112, MotFixeMortN1113}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeMurN);
         if (!w) return false;
         // A determiner before the word shows the noun «mur», so the adjective reading goes.
         if (x.Precedent(w, Cat<53>, true)) x.Ecarte(w, Cat<51>);
         return true;
       },
       {.motsFixes = {MotFixeMurN}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixePartie);
         if (!w) return false;
         // The noun is kept on two conditions, «voir» before it and category 84 after it; if
         // either is absent, the link ends the chain without a change.
         if (x.Precedent(w, Fixe<MotFixeVoir>, true) && x.Suivant(w, Cat<84>, true)) x.Garde(w, Fixe<MotFixePartie>);
         return true;
       },
       {.motsFixes = {MotFixePartie}}},
      {[](const Position& x) {
         Mot* w = x.SureFixe(MotFixeDessus);
         if (!w) return false;
         auto parDessus = [](Mot* m) { return m->EstMotFixe(MotFixeParDessusPrep) || m->EstMotFixe(MotFixeParDessusAdv); };
         // «dessus» may be the end of a longer reading that began further left. The search from
         // the left finds «par-dessus» around it, and the choice is made on that longer reading,
         // not on w.
         if (Mot* p = x.a.TrouveMotEnglobantDepuisGauche(w, parDessus, false, false)) x.Garde(p, parDessus);
         return true;
       },
       {.motsFixes = {MotFixeDessus}}},
      {[](const Position& x) {
         Mot* w = x.Sure(Trait<3937>);
         if (!w) return false;
         // An adjective on the left without flag 3 is set aside and the word keeps its trait. An
         // adjective that has the flag falls through to the second test, where the word itself
         // loses the trait reading if it also reads as category 6 after a noun without trait 3936.
         if (Mot* a = w->TrouveMotAGauche(Cat<51>, false, true); a && !a->EstDrapeauMorpho3())
           x.Ecarte(a, Cat<51>);
         else if (w->AAutreLectureDeCategorie(6) &&
                  w->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(45) && !m->ATrait(3936); }, false, true))
           x.Ecarte(w, Trait<3937>);
         return true;
       },
       {.traits = {3937}}},
      {[](const Position& x) { return x.TouteFixe(MotFixeSimpleN) != nullptr; }, {.motsFixes = {MotFixeSimpleN}}},
      {[](const Position& x) {
         // Heuristic of ours: «surface» right after «faire» or «refaire» is
         // the noun of «faire surface» («une amie refait surface»).
         Mot* w = x.SureFixe(MotFixeSurfacer);
         if (!w) return false;
         if (x.Precedent(
                 w, [](Mot* m) { return m->EstMotFixe(MotFixeFaireV) || m->EstMotFixe(MotFixeRefaire); }, false))
           x.Ecarte(w, Fixe<MotFixeSurfacer>);
         return true;
       },
       {.motsFixes = {MotFixeSurfacer}}},
      {[](const Position& x) {
         auto nx = [](Mot* m) { return m->EstMotFixe(MotFixeNNumCard) || m->EstMotFixe(MotFixeXNumCard); };
         Mot* w = x.Sure(Fixes<MotFixeNNumCard, MotFixeXNumCard>, nx);
         if (!w) return false;
         // «n» or «x» stands for a number when an article precedes it («les n premiers»), no sign
         // or «°» follows, and it does not open the sentence. If any of these fails, as in «n°»,
         // the numeral reading goes.
         const bool garde = w->TrouveMotAGauche(EstCategDeterminant53EtTrait1066, false, true) &&
                            !w->TrouveMotADroite(
                                [](Mot* m) {
                                  return EstCategDansListeB(m) || m->EstCategorie(176) ||
                                         m->EstMotFixe(MotFixeDegreN10) || m->EstCategorie(180);
                                },
                                false, true) &&
                            !w->EstEnDebutDePhrase(false);
         if (!garde) x.Ecarte(w, nx);
         return true;
       },
       {.motsFixes = {MotFixeNNumCard, MotFixeXNumCard}}},
  };
}

}  // namespace

void Analex::DesambiguiseMotsDeuxiemePasse(ContexteAnalyse* contexte, int position) {
  // The position is checked before Position is built on it. The groups then run in a fixed order
  // over the same position, each one working on the readings that the earlier ones have left.
  VerifiePosition(position);
  const Position x(*this, contexte, position);
  GroupeG0(x);
  ChaineG1(x);
  // G2: «allier» beside «aller».
  if (Mot* w = x.SureFixe(MotFixeAllier))
    if (x.Autre(w, Fixe<MotFixeAller>)) x.Ecarte(w, Fixe<MotFixeAllier>, true);
  // Built once, on the first call, and shared by later ones, so the links must not hold anything
  // that belongs to one analysis. The chains are numbered by their place in this list: 0 is G3, 1
  // is G5 and 2 is G7, and the calls below rely on it.
  static const IndexRegles chaines({MaillonsG3(), MaillonsG5(), MaillonsG7()});
  IndexRegles::Passage passage(chaines, x);
  passage.AppliqueChaine(0);
  // G4 runs whether or not the G3 chain was ended by a link, and G6 likewise after G5: a chain's
  // early end does not stop the groups between the chains.
  GroupeG4(x);
  passage.AppliqueChaine(1);
  GroupeG6(x);
  if (!passage.AppliqueChaine(2)) DesambiguisePronomsEtDeterminants(contexte, position);
}
