// The pronoun and determiner chains that end the second disambiguation
// pass: the first chain (only its first trigger found is handled), then the
// second, whose first rule always runs and whose other triggers end the
// operation when found. A trigger whose rule is not written yet still ends
// its chain, doing nothing.
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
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
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"

namespace {

using namespace passes;

// Searches of these chains skip doubtful readings unless marked (any).
constexpr bool kSures = true;
// A few searches further down pass a literal false in this place, which has the same value as
// kToutes: the number test of «quelque» and the test before a reading of category 123.
constexpr bool kToutes = false;

bool EstVerbeOuAuxiliaire(Mot* m) { return m->EstCategorie(151) || m->EstCategorie(206); }
// Looks at the first character of the token on each side and needs both brackets, so the word must
// stand alone between them: «(on)» passes, while «(on dit)» fails because the next token starts
// with «d».
bool EstParenthesee(const Mot* m) {
  return m->PremierCarJetonPrecedent() == u'(' && m->PremierCarJetonSuivant() == u')';
}

// The bracket test does not guard the call. ElimineLecture is called for every r, and the answer
// goes in as its fifth argument; the MotFixeRegal link of the second chain hands over its
// condition in the same place.
void RegleOn(const Position& x, Mot* r) {
  const bool entreParentheses = EstParenthesee(r);
  x.a.ElimineLecture(
      r, [](Mot* m) { return m->EstCategorie(68) && m->ATrait(1415) && m->EstSymbole(); }, false, false,
      entreParentheses, false, false);
}

// Doubts the form «ont» in two situations, after a verb or auxiliary with the Morpho2 flag and at
// the start of a sentence. Both share one action, which lowers «ont» and raises MotFixeOn at the
// same position when that reading exists there.
void RegleOnt(const Position& x, Mot* r) {
  // Toujours accepts any reading, so the scaling has to come first: done after the raise, it could
  // act again on the MotFixeOn reading that was just lifted. The search for that reading covers
  // the position x.p, not just r.
  auto action = [&x, r]() {
    x.Echelle(r, Toujours, 10);
    if (Mot* on = x.a.TrouveLectureParTest(x.p, Fixe<MotFixeOn>, false)) Rehausse(on, 50);
  };
  if (x.Precedent(
          r, [](Mot* m) { return EstVerbeOuAuxiliaire(m) && m->EstDrapeauMorpho2(); }, kSures))
    action();
  // A MotFixeIl that follows exempts the word at the start of a sentence, which leaves an inverted
  // question such as «Ont-ils fini ?» alone.
  if (r->EstEnDebutDePhrase(false) && !x.Suivant(r, Fixe<MotFixeIl>, kSures)) action();
}

// Three exclusive cases, strongest evidence first. After a word with the Morpho2 flag category 165
// is discarded; at the start of a sentence it is favoured by scaling the other readings to 50;
// elsewhere it drops to 40 unless a sign of category 184 (the comma) or 185 comes before it.
void RegleOr(const Position& x, Mot* r) {
  if (x.Precedent(
          r, [](Mot* m) { return m->EstDrapeauMorpho2(); }, kSures))
    x.Ecarte(r, Cat<165>, true);
  else if (r->EstEnDebutDePhrase(false))
    x.Echelle(
        r, [](Mot* m) { return !m->EstCategorie(165); }, 50);
  else if (!x.Precedent(
               r, [](Mot* m) { return m->EstCategorie(184) || m->EstCategorie(185); }, kSures))
    x.Echelle(r, Cat<165>, 40);
}

bool EstConjonction157Ou164Ou167(Mot* m) { return m->EstCategorie(157) || m->EstCategorie(164) || m->EstCategorie(167); }

// A verb that takes an answer (trait 2148), or a noun that is also one.
bool EstVerbeDeReponseIci(const Position& x, Mot* w) {
  // The mode or tense does not matter here: a reading passes on its category and on trait 2148
  // together, and the same lambda then serves for the word itself and for its homographs.
  auto verbe = [](Mot* m) { return m->EstCategorie151Ou204A208() && m->ATrait(2148); };
  // A noun has no trait of its own to show, so the other readings of its position are asked
  // instead: it passes when one of them is an answer verb.
  return verbe(w) || (w->EstCategorie(45) && x.Autre(w, verbe));
}

// The answer-verb test of «oui» and «non»: not at a «que»; else the word or
// one of the five before it takes an answer.
bool EstVerbeDeReponse(const Position& x, Mot* w) {
  auto que = [](Mot* m) { return m->EstCategorie(170); };
  // Only the starting word is checked for «que», in its own category and in the other readings of
  // its position. A «que» met further left during the walk does not stop it.
  if (que(w) || x.Autre(w, que)) return false;
  // Starts at w itself (i = 0) and then moves left up to five times, so at most six words are
  // tested. The search gives null when nothing is left, hence the test of w before each turn.
  for (int i = 0; w && i <= 5; ++i, w = w->TrouveMotAGauche([](Mot*) { return true; }, false, true))
    if (EstVerbeDeReponseIci(x, w)) return true;
  return false;
}

// First drops the noun where the word stands as an answer by itself, then splits on whether an
// answer verb comes before. Without such a verb only «non» is worked on; with one, the noun is
// kept for «oui», and for «non» when its neighbours allow it. The two halves exclude each other.
void RegleOuiNon(const Position& x, Mot* r) {
  if (r->EstEnDebutDePhrase(false) || x.Precedent(
                                          r,
                                          [](Mot* m) {
                                            return m->EstMotFixe(MotFixeOuiAdv) || m->EstMotFixe(MotFixeNonAdv) ||
                                                   m->EstCategorie(48) || EstVirgule(m);
                                          },
                                          kSures))
    x.Ecarte(r, Cat<45>);
  // EstVerbeDeReponse does its own walk to the left from the neighbour it is given, so the verb
  // may stand several words before r. With kToutes, a doubtful reading of that neighbour is enough
  // to start the walk.
  const bool verbeDeReponse = x.Precedent(
                                  r, [&x](Mot* w) { return EstVerbeDeReponse(x, w); }, kToutes) != nullptr;
  const bool estNon = r->EstMotFixe(MotFixeNonAdv);
  if (!verbeDeReponse && estNon) {
    // Narrower than Cat<45>: the string must be «non» as well, so other nouns that share the
    // position are not touched by the steps below.
    auto nomNon = [](Mot* m) { return m->EstCategorie(45) && m->EstChaine(kdt::ChaineN("non")); };
    // A conjunction before, «pas» after («non pas»), or a following word with the Morpho4 flag
    // rules the noun out. A probable noun after it is weaker evidence, so it is tried second and
    // merely halves the noun.
    if (x.Precedent(r, EstConjonction157Ou164Ou167, kToutes) || x.Suivant(r, Fixe<MotFixePasAdvNeg>, kToutes) ||
        x.Suivant(
            r, [](Mot* m) { return m->TesteDrapeauMorpho4(); }, kToutes))
      x.Ecarte(r, nomNon);
    else if (x.Suivant(r, EstNomProbable, kSures))
      x.Echelle(r, nomNon, 50);
    // Handles «non» before the masculine participle of «dire», as in «non dit». The participle
    // must pass TesteDrapeauMorpho4, which already made the step above ask for the noun's removal;
    // what this step adds is its effect on the adverb.
    if (x.Suivant(
            r,
            [](Mot* m) {
              return (m->EstCategorie(205) || m->EstCategorie(208)) && m->EstMotFixe(MotFixeDire) &&
                     (m->DonneGenre() & 1) && m->TesteDrapeauMorpho4();
            },
            kSures)) {
      // Covers both readings of «non», noun and adverb. After a masculine determiner or the
      // preposition «de», as in «le non dit», both are discarded in favour of whatever else the
      // position holds; elsewhere they are merely scaled to 85.
      auto nomOuAdverbeNon = [nomNon](Mot* m) { return nomNon(m) || m->EstMotFixe(MotFixeNonAdv); };
      if (x.Precedent(
              r,
              [](Mot* m) {
                return (m->EstCategorie(53) && (m->DonneGenre() & 1)) || EstCategPrepositionDeSaufOrigine1A5(m);
              },
              kSures))
        x.Ecarte(r, nomOuAdverbeNon);
      else
        x.Echelle(r, nomOuAdverbeNon, 85);
    }
    // Independent of the steps above and may add to them. Gender is tested by bit, so a determiner
    // that is both masculine and feminine (1 | 2 = 3) counts too; one of origin 1 to 5 does not.
    if (x.Precedent(
            r,
            [](Mot* m) {
              return m->EstCategorie(53) && m->ATrait(1072) && (m->DonneGenre() & 1) && !m->EstOrigineEntre1Et5(false);
            },
            kSures))
      x.Echelle(r, Fixe<MotFixeNonN>, 35);
  }
  if (verbeDeReponse) {
    // Both helpers search with kToutes: one doubtful reading beside «non» is enough to stop the
    // noun from being forced.
    auto aGauche = [&x, r](const Predicat& p) { return x.Precedent(r, p, kToutes) != nullptr; };
    auto aDroite = [&x, r](const Predicat& p) { return x.Suivant(r, p, kToutes) != nullptr; };
    const Predicat pas = Fixe<MotFixePasAdvNeg>;
    // «oui» is free at once, as !estNon short-circuits the rest. «non» must have no conjunction
    // before it, no «pas» on either side, and neither MotFixePlusAdvCompar nor a reading of
    // category 51, 205, 207 or 208 after it. So «il dit oui» keeps the noun, while «il dit non
    // pas» changes nothing here.
    const bool libre =
        !estNon ||
        (!aGauche(EstConjonction157Ou164Ou167) && !aGauche(pas) && !aDroite(pas) &&
         !aDroite(Fixe<MotFixePlusAdvCompar>) && !aDroite([](Mot* m) {
           return m->EstCategorie(51) || m->EstCategorie(205) || m->EstCategorie(208) || m->EstCategorie(207);
         }));
    if (libre) x.Garde(r, Cat<45>);
  }
}

// Acts when a reading of category 5 («à») follows, even a doubtful one; otherwise the position
// stays as it was, though the link that called this still ends its chain.
void RegleQuand(const Position& x, Mot* r) {
  if (!x.Suivant(r, Cat<5>, kToutes)) return;
  // One of the three readings of «quand» goes altogether, before the replacement is put in. The
  // two others survive and are scaled below, so they stay in competition with «quant».
  x.Ecarte(r, Fixe<MotFixeQuandConj540>);
  // «quand à moi»: «quant», a preposition over the span.
  InstalleRemplacement(x.a, r, MotFixeQuant, 12, "Conf_Conj_Quand_LP_Quant", false);
  // At the start of a sentence the two surviving readings fall to 50 rather than 75, which gives
  // the replacement a wider lead there.
  x.Echelle(
      r, [](Mot* m) { return m->EstMotFixe(MotFixeQuandConj479) || m->EstMotFixe(MotFixeQuandAdvInterr); },
      r->EstEnDebutDePhrase(false) ? 50 : 75);
}

// A sign category (176 to 181, 183 to 185, 187 to 197) other than the comma.
bool EstSigneSaufVirgule(Mot* m) {
  // Works on the category number itself. The numbers 182, 184 and 186 are the holes: 183 and 185
  // pass, while 184, the comma, fails all four comparisons and is left to EstVirgule.
  const typCateg c = m->DonneCategorie();
  return (c >= 176 && c <= 181) || c == 183 || c == 185 || (c >= 187 && c <= 197);
}

// The noun «pas» (the combination tests of the noun are not written yet:
// none is taken to confirm it).
void RegleNomPas(const Position& x, Mot* r) {
  // A cascade from sure to weak evidence, in which each case that decides returns. The determiner
  // test comes first because it protects the noun; every later case can only discard it. A
  // position that no case claims keeps the noun as it was.
  auto detMasculin = [](Mot* m) { return m->EstCategorie(53) && (m->DonneGenre() & 1); };
  // Taken so that the determiner may stand one word further back. In «un grand pas», avant is
  // «grand» and «un» is found before it, so the noun is left alone just as in «un pas». At the
  // start of the text avant is null, hence the check before it is used.
  Mot* avant = x.Precedent(r, Toujours, kSures);
  if (x.Precedent(r, detMasculin, kSures) || (avant && x.Precedent(avant, detMasculin, kSures))) return;
  const Predicat pas = Fixe<MotFixePasN>;
  // Each hop starts from the reading found by the hop before, so the whole sequence 126, 113, verb
  // must be there. (modes & 3) == 2 wants bit 2 set and bit 1 clear: modes 2 and 6 pass, 3 does
  // not.
  if (Mot* q = x.Suivant(r, Cat<126>, kSures))
    if (Mot* s = x.Suivant(q, Cat<113>, kSures))
      if (x.Suivant(
              s, [](Mot* m) { return EstVerbeFiltre(m) && (m->DonneModes() & 3) == 2; }, kSures)) {
        x.Ecarte(r, pas);
        return;
      }
  // The reading of category 15 counts when another reading of its own position has trait 2135. The
  // rule then changes two positions: «pas» loses the noun, and the next word loses category 15.
  if (Mot* n = x.Suivant(
          r, [&x](Mot* m) { return m->EstCategorie(15) && x.Autre(m, Trait<2135>); }, kSures)) {
    x.Ecarte(r, pas);
    x.Ecarte(n, Cat<15>);
    return;
  }
  // Signs are settled here without the comma, which has its turn in the group of tests further
  // down, where the discard is made with true as third argument.
  if (x.Precedent(r, EstSigneSaufVirgule, kSures, false)) {
    x.Ecarte(r, pas);
    return;
  }
  // Lists the categories that give no support to the noun when they stand before «pas». The test
  // below uses the list in the negative, so adding a category here makes the noun disappear more
  // often.
  auto categorieListee = [](Mot* m) {
    switch (m->DonneCategorie()) {
      case 17:
      case 20:
      case 35:
      case 36:
      case 37:
      case 41:
      case 45:
      case 68:
      case 151:
      case 153:
      case 156:
      case 157:
      case 164:
      case 165:
      case 167:
      case 170:
      case 172:
      case 205:
      case 206:
      case 208:
        return true;
      default:
        return false;
    }
  };
  // The double negative reads: no sure reading before «pas» lies outside the list. It also holds
  // when nothing comes before. If the previous word has readings 151 and 45, both listed, the noun
  // goes; one more sure reading of an unlisted category makes this clause fail, and the two other
  // tests decide.
  if (!x.Precedent(
          r, [&categorieListee](Mot* m) { return !categorieListee(m); }, kSures) ||
      x.Precedent(
          r, [](Mot* m) { return EstVirgule(m) || EstPronomPersonnelComplement(m); }, kSures) ||
      x.Suivant(
          r,
          [](Mot* m) {
            // «pas même» and «pas bon» are adverbial. Gender and number are compared with ==, so
            // «bon» must be strictly masculine singular: a reading with both gender bits (3) would
            // not count.
            return m->EstMotFixe(MotFixeMemeAdv) ||
                   (m->EstMotFixe(MotFixeBonAdj) && m->DonneGenre() == 1 && m->DonneNombre() == 1);
          },
          kSures)) {
    x.Ecarte(r, pas, true);
    return;
  }
  // «même pas» keeps the noun only behind a determiner, such as one with trait 1066. Determiners
  // with trait 1064, 1068 or 1072 are weaker and need the preposition «de» before them as well.
  if (Mot* w = x.Precedent(r, Fixe<MotFixeMemeAdv>, kSures)) {
    const bool determine = x.Precedent(
        w,
        [](Mot* d) {
          return d->EstCategorie(53) && (d->DonneGenre() & 1) && (d->DonneNombre() & 1) && !d->EstDrapeauMorpho2() &&
                 ((d->ATrait(1066) && !d->EstDrapeauMorpho4()) ||
                  ((d->ATrait(1064) || d->ATrait(1068) || d->ATrait(1072)) &&
                   d->TrouveMotAGauche(EstCategPrepositionDeSaufOrigine1A5, true, true)));
        },
        kSures);
    // The two discards go together: once the noun «pas» is refused there is no noun for the
    // adjective «même» to qualify, and the adverb found above remains.
    if (!determine) {
      x.Ecarte(r, pas, true);
      x.Ecarte(w, Fixe<MotFixeMemeAdj>, true);
    }
  }
}

// The noun «peu».
void RegleNomPeu(const Position& x, Mot* r) {
  // Decides by what comes before first, and looks at the following word only where that leaves the
  // matter open. The noun comes out untouched after a determiner that supports it, halved in the
  // doubtful cases and discarded in the others.
  const Predicat peu = Fixe<MotFixePeuN>;
  // After a strictly masculine singular word with trait 1064, the noun depends on the preposition
  // «de»: with «de» after it, nothing changes; without it, the noun is discarded. Either way the
  // return keeps the later tests from weakening it again.
  if (x.Precedent(r, EstTrait1064EtNombreEgal1EtGenreEgal1, kSures)) {
    if (!x.Suivant(r, EstCategPrepositionDeSaufOrigine1A5, kSures)) x.Ecarte(r, peu, true);
    return;
  }
  // The determiners with trait 1072 count with gender bit 1, singular or
  // with attribute 442 at 32.
  if (x.Precedent(
          r,
          [](Mot* m) {
            // The four cases are not equally strict. Trait 1066 asks for no gender, trait 1072
            // tests the gender by bit, and trait 1068 wants gender and number exactly 1 and no
            // Morpho2 flag, without asking for category 53.
            return (m->EstCategorie(53) && m->ATrait(1066)) ||
                   (m->EstCategorie(53) && m->ATrait(1072) && (m->DonneGenre() & 1) &&
                    (m->DonneNombre() == 1 || m->DonneBitAttribut442() == 32)) ||
                   (m->ATrait(1068) && m->DonneGenre() == 1 && m->DonneNombre() == 1 && !m->EstDrapeauMorpho2()) ||
                   (m->EstMotFixe(MotFixePetit) && (m->DonneGenre() & 1));
          },
          kSures))
    return;
  // Before MotFixeEtreV in mode 16 exactly, the noun and category 35 are scaled by the same 50, so
  // this case favours neither of them over the other.
  if (x.Suivant(
          r, [](Mot* m) { return m->EstMotFixe(MotFixeEtreV) && m->DonneModes() == 16; }, kSures)) {
    x.Echelle(r, peu, 50);
    x.Echelle(r, Cat<35>, 50);
  } else if (!x.Suivant(
                 r, [](Mot* m) { return m->EstCategorie(170) || EstCategPrepositionDeSaufOrigine1A5(m); }, kSures)) {
    x.Ecarte(r, peu, true);
  } else {
    // Reached when «que» or «de» follows, as in «peu de gens»: the noun remains possible but has
    // no determiner to support it, so it is halved rather than discarded.
    x.Echelle(r, peu, 50);
  }
}

// The links of the first chain, each with the keys of its entry tests; the
// first that returns true ends the chain.
std::vector<IndexRegles::EntreeChaine> MaillonsPremiereChaine() {
  // The order of the entries is part of the rules, since a position with several triggers gets the
  // first one alone. The keys beside each function must name every word, category, trait or
  // initial its trigger can match: a trigger widened without its key could go untried at a
  // position that offers nothing else.
  return {
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeNeuf);
         if (!r) return false;
         if (x.Precedent(r, Cat<71>, kToutes)) {
           // Names the rivals, not the reading to favour. After a number of category 71 they are
           // discarded if r has the Morpho4 flag and scaled to 40 otherwise.
           const Predicat pasNeuf = [](Mot* m) { return !m->EstMotFixe(MotFixeNeuf); };
           if (r->TesteDrapeauMorpho4())
             x.Ecarte(r, pasNeuf);
           else
             x.Echelle(r, pasNeuf, 40);
         }
         // A separate test, not the alternative of the one before. «mille» or «cent» after the
         // word shows that it counts something, so category 51 is not forced there.
         if (x.Precedent(r, Cat<133>, kToutes) &&
             !x.Suivant(
                 r, [](Mot* m) { return m->EstMotFixe(MotFixeMilleNumCard) || m->EstMotFixe(MotFixeCentNumCard); },
                 kToutes))
           x.Garde(r, Cat<51>);
         return true;
       },
       {.motsFixes = {MotFixeNeuf}}},
      {[](const Position& x) {
         return x.Sure(Trait<1182>, [](Mot* m) {
           return m->ATrait(1182) && m->EstAbreviation(false) && m->DonneNombre() == 2;
         }) != nullptr;
       },
       {.traits = {1182}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeOeuvrer);
         if (!r) return false;
         // The gender of «nouveau» picks the gender of the noun: 2 keeps the feminine noun, 1 with
         // the Morpho2 flag keeps the masculine one. The comparisons are exact, so a reading with
         // both bits (3) decides nothing.
         if (Mot* n = x.Precedent(r, Fixe<MotFixeNouveau>, kSures)) {
           if (n->DonneGenre() == 2)
             x.Garde(r, [](Mot* m) { return m->EstCategorie(45) && m->DonneGenre() == 2; });
           else if (n->DonneGenre() == 1 && n->EstDrapeauMorpho2())
             x.Garde(r, [](Mot* m) { return m->EstCategorie(45) && m->DonneGenre() == 1; });
         }
         return true;
       },
       {.motsFixes = {MotFixeOeuvrer}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeOK);
         if (!r) return false;
         // The noun-like use, as in «un OK», is recognised by a determiner or «sur» before it;
         // without either, the MotFixeOK reading is discarded.
         if (!x.Precedent(
                 r, [](Mot* m) { return m->EstCategorie(53) || m->EstMotFixe(MotFixeSurPrep); }, kToutes))
           x.Ecarte(r, Fixe<MotFixeOK>);
         return true;
       },
       {.motsFixes = {MotFixeOK}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeOn);
         if (!r) return false;
         RegleOn(x, r);
         return true;
       },
       {.motsFixes = {MotFixeOn}}},
      {[](const Position& x) {
         // The initial narrows the readings before the form is compared, and it is also the key of
         // this entry: the form, the initial and the key have to be changed together.
         Mot* r = x.Sure(Initiales{u"o"}, [](Mot* m) { return FormeEst(m, u"ont"); });
         if (!r) return false;
         RegleOnt(x, r);
         return true;
       },
       {.initiales = u"o"}},
      {[](const Position& x) {
         Mot* r = x.Sure(Cat<165>);
         if (!r) return false;
         RegleOr(x, r);
         return true;
       },
       {.categories = {165}}},
      {[](const Position& x) {
         // Two conditions on the trigger itself: the category must be 164 exactly, and no other
         // reading of the position may have origin 4. If one does, the link returns false and the
         // chain goes on.
         Mot* r = x.Sure(Cat<164>, [&x](Mot* m) {
           return m->DonneCategorie() == 164 && !x.Autre(m, [](Mot* o) { return o->DonneOrigine() == 4; });
         });
         if (!r) return false;
         // The bracket is tested apart from the start of the sentence, so a word just after «(»
         // escapes the scaling even where it counts as a start.
         if (r->EstEnDebutDePhrase(false) && r->PremierCarJetonPrecedent() != u'(') x.Echelle(r, CatExacte<164>, 90);
         // The language-model test of «où» is not written yet.
         return true;
       },
       {.categories = {164}}},
      {[](const Position& x) {
         Mot* r = x.Sure(Fixes<MotFixeOuiAdv, MotFixeNonAdv>);
         if (!r) return false;
         RegleOuiNon(x, r);
         return true;
       },
       {.motsFixes = {MotFixeOuiAdv, MotFixeNonAdv}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeOuvrir);
         if (!r) return false;
         // The other reading of category 151 is required first: the discard may take away verb
         // readings with the lexeme flag, so it is made only where another reading of that
         // category stands beside r.
         if (r->AAutreLectureDeCategorie(151)) x.Ecarte(r, [](Mot* m) { return EstVerbe(m) && m->ADrapeauLexieVerbe(); });
         return true;
       },
       {.motsFixes = {MotFixeOuvrir}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePage);
         if (!r) return false;
         // A number of category 69 after the word, as in «page 12», settles the noun; otherwise
         // the link ends the chain and leaves the readings as they are.
         if (x.Suivant(r, Cat<69>, kSures)) x.Garde(r, Fixe<MotFixePage>);
         return true;
       },
       {.motsFixes = {MotFixePage}}},
      {[](const Position& x) {
         // One test finds the reading and discards it: the capitalised plural, «Paris». A
         // lower-case «paris» does not match, so the plural noun is kept there and the chain goes
         // on.
         auto pari = [](Mot* m) {
           return m->EstMotFixe(MotFixePari) && m->CommenceParMajuscule() && m->DonneNombre() == 2;
         };
         Mot* r = x.Sure(MotFixePari, pari);
         if (!r) return false;
         x.Ecarte(r, pari);
         return true;
       },
       {.motsFixes = {MotFixePari}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePart);
         if (!r) return false;
         // Recognises «de la part de» from both ends: «de» after the word, and before it a
         // feminine determiner with trait 1066 that itself follows «de». The noun MotFixePart is
         // then scaled to 80.
         if (x.Suivant(r, EstCategPrepositionDeSaufOrigine1A5, kSures) &&
             x.Precedent(
                 r,
                 [](Mot* m) {
                   return m->EstCategorie(53) && m->DonneGenre() == 2 && m->ATrait(1066) &&
                          m->TrouveMotAGauche(EstCategPrepositionDeSaufOrigine1A5, true, true);
                 },
                 kSures))
           x.Echelle(r, Fixe<MotFixePart>, 80);
         return true;
       },
       {.motsFixes = {MotFixePart}}},
      {[](const Position& x) {
         // The trigger is the verb in mode 32 and no other, but the scaling aims at its rivals of
         // category 51, which fall to 25.
         Mot* r =
             x.Sure(MotFixeParler, [](Mot* m) { return m->EstMotFixe(MotFixeParler) && m->DonneModes() == 32; });
         if (!r) return false;
         x.Echelle(r, Cat<51>, 25);
         return true;
       },
       {.motsFixes = {MotFixeParler}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePasN);
         if (!r) return false;
         RegleNomPas(x, r);
         return true;
       },
       {.motsFixes = {MotFixePasN}}},
      {[](const Position& x) {
         // The alternatives are tried from left to right and the first one found stops the search.
         // Some are narrower than their key: MotFixePecher, for instance, counts with category 208
         // exactly and gender 1, and its other readings let the chain go on.
         return x.SureFixe(MotFixePatient) ||
                x.Sure(MotFixePecher,
                       [](Mot* m) {
                         return m->EstMotFixe(MotFixePecher) && m->DonneCategorie() == 208 && m->DonneGenre() == 1 &&
                                !m->ATraitLexical42();
                       }) ||
                x.Sure(Fixes<MotFixePendantN, MotFixePendantAdj>,
                       EstMotPendantNEtNombreEgal1OuMotPendantAdjEtGenreEgal1EtNombreEgal1) ||
                x.SureFixe(MotFixePenserN) || x.Sure(Fixes<MotFixePersonnePronIndef, MotFixePersonneN>);
       },
       {.motsFixes = {MotFixePatient, MotFixePecher, MotFixePendantN, MotFixePendantAdj, MotFixePenserN,
                      MotFixePersonnePronIndef, MotFixePersonneN}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePeuN);
         if (!r) return false;
         RegleNomPeu(x, r);
         return true;
       },
       {.motsFixes = {MotFixePeuN}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePi);
         if (!r) return false;
         // Keeps «pis» from being read as a plural of MotFixePi. Other forms of the word end the
         // chain unchanged.
         if (FormeEst(r, u"pis") || FormeEst(r, u"Pis")) x.Ecarte(r, Fixe<MotFixePi>);
         return true;
       },
       {.motsFixes = {MotFixePi}}},
      {[](const Position& x) {
         return x.Sure(MotFixePluriel, [](Mot* m) { return m->EstMotFixe(MotFixePluriel) && m->DonneGenre() == 1; }) ||
                x.Sure(Fixes<MotFixePlusAdvNeg, MotFixePlusAdvCompar, MotFixePlusN, MotFixePlusDet, MotFixePlaire>,
                       [](Mot* m) {
                         // The «plus» words count in any form, but the verb «plaire» in two shapes
                         // alone: singular with tense 8 and person bit 1, or masculine singular of
                         // category 205. Its other forms go on to the later links.
                         return m->EstMotFixe(MotFixePlusAdvNeg) || m->EstMotFixe(MotFixePlusAdvCompar) ||
                                m->EstMotFixe(MotFixePlusN) || m->EstMotFixe(MotFixePlusDet) ||
                                (m->EstMotFixe(MotFixePlaire) &&
                                 ((m->DonneTemps() == 8 && m->DonneNombre() == 1 && (m->DonnePersonnes() & 1)) ||
                                  (m->DonneCategorie() == 205 && m->DonneGenre() == 1 && m->DonneNombre() == 1)));
                       });
       },
       {.motsFixes = {MotFixePluriel, MotFixePlusAdvNeg, MotFixePlusAdvCompar, MotFixePlusN, MotFixePlusDet,
                      MotFixePlaire}}},
      {[](const Position& x) {
         auto plupart = [](Mot* m) { return FormeEst(m, u"plupart"); };
         Mot* r = x.Sure(Initiales{u"p"}, plupart);
         if (!r) return false;
         x.Ecarte(r, plupart);
         return true;
       },
       {.initiales = u"p"}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePoindre);
         if (!r) return false;
         // The verb is discarded after a number, but only when the position also has the noun
         // MotFixePointN, so that the noun is there to take over.
         if (x.Autre(r, Fixe<MotFixePointN>) && x.Precedent(r, Cat<71>, kToutes)) x.Ecarte(r, Fixe<MotFixePoindre>);
         return true;
       },
       {.motsFixes = {MotFixePoindre}}},
      {[](const Position& x) {
         // The two words are searched differently: «porter» must be a sure reading, while Toute
         // also lets a doubtful reading of «prendre» end the chain.
         return x.Sure(MotFixePorter, [](Mot* m) { return m->EstMotFixe(MotFixePorter) && m->DonneModes() == 32; }) ||
                x.Toute(MotFixePrendre, [](Mot* m) {
                  return m->EstMotFixe(MotFixePrendre) && m->DonneModes() == 1 && m->DonneTemps() == 8 &&
                         m->DonneNombre() == 1;
                });
       },
       {.motsFixes = {MotFixePorter, MotFixePrendre}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePourPrep);
         if (!r) return false;
         // What follows decides which readings of category 51 are discarded: before «que» those
         // with trait 1004, elsewhere those with trait 1002 or 3836. The answer is computed before
         // the discard and captured by value.
         const bool que = x.Suivant(r, Cat<170>, kToutes) != nullptr;
         x.Ecarte(r, [que](Mot* m) {
           return m->EstCategorie(51) && (que ? m->ATrait(1004) : (m->ATrait(1002) || m->ATrait(3836)));
         });
         // Anything that can open a complement (a determiner, a noun, a proper noun, certain
         // pronouns or verbs) confirms the preposition, and a doubtful reading is enough. Some
         // categories are compared exactly through c and others through EstCategorie; the two
         // tests are not interchangeable where a finer one is wanted.
         if (x.Suivant(
                 r,
                 [](Mot* m) {
                   const typCateg c = m->DonneCategorie();
                   return m->EstCategorie(53) || c == 109 || (c == 35 && m->ATrait(1055)) ||
                          EstVerbeOuAuxiliaireModeTempsBit16(m) || m->EstCategorie(68) || c == 119 || c == 120 ||
                          c == 121 || c == 133 || m->EstCategorie(45);
                 },
                 kToutes))
           x.Garde(r, Fixe<MotFixePourPrep>);
         if (x.Precedent(
                 r, [](Mot* m) { return m->EstMotFixe(MotFixeAussi) || m->EstMotFixe(MotFixeMoinsAdvCompar); },
                 kToutes))
           x.Ecarte(r, Cat<51>);
         return true;
       },
       {.motsFixes = {MotFixePourPrep}}},
      {[](const Position& x) {
         Mot* r = x.PeutPasser(Fixes<MotFixePourCent, MotFixePourMille>) || x.PeutPasser(Traits<1336>)
                      ? x.Sure(EstMotPourCentOuPourMilleOuLocutionTrait1336)
                      : nullptr;
         if (!r) return false;
         // A number before the word, as in «10 pour cent», confirms the reading. Without a number
         // the trigger still ends the chain, and the readings are left alone.
         if (x.Precedent(r, EstNumeralOuNombre, kSures)) x.Garde(r, EstMotPourCentOuPourMilleOuLocutionTrait1336);
         return true;
       },
       {.motsFixes = {MotFixePourCent, MotFixePourMille}, .traits = {1336}}},
      {[](const Position& x) {
         // In the adverb case, the two quick checks on categories 35 and 157 come before the full
         // search and its walk to the left. The 157 of the quick check has to match the one sought
         // inside the lambda; if they differed, good readings could be turned away early.
         return x.SureFixe(MotFixePret) || x.Sure(Fixes<MotFixePresAdv, MotFixeAutour>, EstMotPresOuAutour) ||
                (x.PeutEtreCategorie(35) && x.PeutAvoirAGauche<157>() && x.Sure(Cat<35>, [&x](Mot* m) {
                  return (m->ATrait(1027) || m->ATrait(3495)) &&
                         EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m) && x.Autre(m, EstLectureDouteuse) &&
                         m->TrouveMotAGauche(Cat<157>, false, true);
                })) ||
                x.SureFixe(MotFixePresente) || x.Sure(Cat<166>, [](Mot* m) {
                  return m->EstCategorie(166) && m->EstMotFixe(MotFixePuis) && m->EstFormeCompatibleVoisine();
                });
       },
       {.motsFixes = {MotFixePret, MotFixePresAdv, MotFixeAutour, MotFixePresente}, .categories = {35, 166}}},
      // Each word's numbers asked: the print bits of the three often meet.
      {[](const Position& x) {
         Mot* r = x.PeutEtre(MotFixeQuandConj479) || x.PeutEtre(MotFixeQuandAdvInterr) ||
                          x.PeutEtre(MotFixeQuandConj540)
                      ? x.Sure(Fixes<MotFixeQuandConj479, MotFixeQuandAdvInterr, MotFixeQuandConj540>)
                      : nullptr;
         if (!r) return false;
         RegleQuand(x, r);
         return true;
       },
       {.motsFixes = {MotFixeQuandConj479, MotFixeQuandAdvInterr, MotFixeQuandConj540}}},
      {[](const Position& x) {
         Mot* r = x.Sure(CatExacte<126>);
         if (!r) return false;
         if (x.Precedent(r, Fixe<MotFixePourPrep>, kSures)) x.Ecarte(r, CatExacte<126>);
         return true;
       },
       {.categories = {126}}},
  };
}

// `Mot::DesambiguiseSe` of the second chain, on a reading R at the position.
void DesambiguiseSe(const Position& x, Mot* r) {
  // Called from two links, with r either a reading of MotFixeSe or an abbreviation beside
  // MotFixeSN17, so r cannot be taken for the pronoun. It first weighs «se» against «ce» by the
  // word that follows, then looks up the pronoun itself as s and settles its readings.
  const bool suiteVerbale = x.Suivant(
                                r,
                                [](Mot* m) {
                                  return m->EstCategorie(146) || m->EstCategorie(150) || m->EstCategorie(148) ||
                                         EstVerbeOuAuxiliaire(m) ||
                                         (m->EstCategorie(2) && m->TrouveMotADroite(EstVerbeOuAuxiliaire, false, true));
                                },
                                kToutes) != nullptr;
  // With neither a verb nor «il» after it, «se» is doubtful, as in «se garçon». Everything is
  // lowered to 10, then a demonstrative or determiner reading of the position is raised, if there
  // is one; the order matters, as the lowering spares nothing.
  if (!suiteVerbale && !x.Suivant(r, EstIlMasculin, kSures)) {
    x.Echelle(r, Toujours, 10);
    if (Mot* c = x.a.TrouveLectureParTest(
            x.p,
            [](Mot* m) {
              return EstCategPronomDemonstratifCe(m) || m->EstMotFixe(MotFixeCePronDem1392) || m->EstCategorie(53);
            },
            false))
      Rehausse(c, 50);
  }
  Mot* s = x.Sure(MotFixeSe, [](Mot* m) {
    return m->EstMotFixe(MotFixeSe) && m->EstDrapeauMorpho2() && m->EstFormeCompatibleVoisine();
  });
  if (!s) return;
  // Before «il» the word is the conjunction of «s'il vient», so the pronoun is discarded and the
  // steps that would keep it are skipped.
  if (x.Suivant(s, EstIlMasculin, kSures)) {
    x.Ecarte(s, Fixe<MotFixeSe>);
    return;
  }
  // After a reading of category 196 or 69 the position is left undecided, since a bare «s» there
  // may not be the pronoun. The elided form «s'» is exempt from this and goes on.
  if (!FormeEst(r, u"s'") && x.Precedent(
                                 s, [](Mot* m) { return m->EstCategorie(196) || m->EstCategorie(69); }, kSures))
    return;
  // Where the string of the reading differs from that of the text, the pronoun needs support on
  // its right: a verb that starts with a vowel or h, or a word with the Morpho4 flag. Without it
  // nothing is forced.
  if (r->DonneChaine().Vue() != r->DonneChaineTexte().Vue() &&
      !x.Suivant(
          r, [](Mot* m) { return EstVerbeOuAuxiliaire(m) && m->CommenceParVoyelleOuH(); }, kToutes) &&
      !x.Suivant(
          r, [](Mot* m) { return m->EstDrapeauMorpho4(); }, kToutes))
    return;
  // The demonstrative is kept beside the pronoun on purpose: the first step may just have raised
  // it, and keeping MotFixeSe alone would undo that.
  x.Garde(
      s, [](Mot* m) { return EstCategPronomDemonstratifCe(m) || m->EstMotFixe(MotFixeSe) || EstVerbeOuAuxiliaire(m); });
}

// Removes the noun «y» before a form of «avoir» or a probable verb. The discard asks for another
// reading of category 150 at the position, so the noun goes only where the pronoun is there to
// replace it.
void RegleY(const Position& x, Mot* r) {
  // The first step, keeping only the pronoun of category 150 after a
  // clitic or before an infinitive, is left out for now: the parser attaches
  // the subject of «il y a» only through the reading of category 146.
  if (x.Suivant(
          r,
          [](Mot* m) {
            // The third case looks one word further: in «il y en a», «en» follows the pronoun and
            // «avoir» is sought after it.
            return (m->EstMotFixe(MotFixeAvoir) && !m->EstOrigineEntre1Et5(true)) ||
                   EstMotAvoirEtCategAuxiliaire206(m) ||
                   (m->EstMotFixe(MotFixeEnPrep) && m->TrouveMotADroite(Fixe<MotFixeAvoir>, false, true)) ||
                   EstParticipeOuVerbeProbable(m);
          },
          kSures))
    x.Ecarte(r, [&x](Mot* m) { return m->EstCategorie(45) && x.Autre(m, Cat<150>); });
}

// An indefinite pronoun 133 («tout», «tous»): before a determiner it is
// rather the determiner; the noun «tout» of its position stands only after a
// masculine singular determiner («le tout»).
void RegleIndefini133(const Position& x, Mot* r) {
  // The number is compared exactly, so a determiner valid for both numbers (3) matches neither
  // call. Trait 1064 is accepted in the singular alone.
  const auto determinant = [](Mot* m, std::uint8_t nombre) {
    return m->EstCategorie(53) && m->DonneNombre() == nombre &&
           (m->ATrait(1066) || m->ATrait(1068) || m->ATrait(1072) || (nombre == 1 && m->ATrait(1064)));
  };
  // The plural is settled here by one test, «tous les», and returns: the steps about the noun
  // «tout» below concern the masculine singular.
  if (r->DonneNombre() == 2) {
    if (x.Suivant(r, [&](Mot* m) { return determinant(m, 2); }, kSures)) x.Echelle(r, Cat<133>, 75);
    return;
  }
  if (r->DonneNombre() != 1) return;
  // One shared gender bit is enough. In «tout le», 1 & 1 = 1 and the pronoun falls to 50; with
  // «toute» (2) before a determiner of gender 1, 2 & 1 = 0 and the scaling is not applied.
  if (x.Suivant(r, [&](Mot* m) { return determinant(m, 1) && (m->DonneGenre() & r->DonneGenre()); }, kSures)) {
    x.Echelle(r, Cat<133>, 50);
    return;
  }
  if (r->DonneGenre() != 1) return;
  // «tout ou partie» fixes three positions at once, and only when the whole phrase is present.
  // With «ou» but no «partie», nothing is kept; control then goes to the last scaling, as it does
  // after the phrase too.
  if (Mot* ou = x.Suivant(r, Cat<164>, kSures)) {
    if (Mot* partie = x.Suivant(ou, Fixe<MotFixePartie>, kSures)) {
      x.Garde(r, Cat<63>);
      x.Garde(ou, Cat<164>);
      x.Garde(partie, Fixe<MotFixePartie>);
    }
  } else if (x.Suivant(
                 r,
                 [](Mot* m) {
                   // In «tout premier» or «tout nouveau» the word modifies the adjective, so the
                   // noun is discarded. A doubtful reading of the adjective is enough.
                   return m->EstMotFixe(MotFixePremier) || m->EstMotFixe(MotFixeDernierAdj) ||
                          m->EstMotFixe(MotFixeNouveau) || m->EstMotFixe(MotFixeAutreAdj) ||
                          m->EstMotFixe(MotFixeRecent);
                 },
                 kToutes)) {
    x.Ecarte(r, Fixe<MotFixeToutN>);
  }
  // The noun of «le tout» needs a masculine singular sign before it. With one it is scaled to 85,
  // otherwise to 35, so in both cases it ends somewhat lowered, but far less behind such a
  // determiner.
  const bool apresMasculinSingulier = x.Precedent(
      r,
      [](Mot* m) {
        return m->EstCategorie(53) &&
               ((m->ATrait(1066) && !m->EstDrapeauMorpho2() && !m->EstDrapeauMorpho4()) ||
                (m->ATrait(1072) && m->DonneValeurAttribut442() == 1 && (m->DonneGenre() & 1)));
      },
      kSures);
  x.Echelle(r, Fixe<MotFixeToutN>, apresMasculinSingulier ? 85 : 35);
}

// A proper noun that starts at r and ends after it (a reading of the position).
template <class T>
Mot* NomPropreLong(const Position& x, Mot* r, const T& test) {
  // The span is compared by its end: with r ending at 3, a proper noun ending at 5 qualifies and
  // one ending at 3 does not. The caller's test runs last, so it sees only longer readings of
  // category 68. It is captured by reference, for the length of this search.
  return x.Autre(r, [r, &test](Mot* m) { return m->DonneFin() > r->DonneFin() && m->EstCategorie(68) && test(m); });
}

// The links of the second chain, each with the keys of its entry tests
// (none: always called); the first that returns true ends the chain.
std::vector<IndexRegles::EntreeChaine> MaillonsSecondeChaine() {
  // As in the first chain, the order decides between triggers. An entry with no keys is offered at
  // every position, so its function should refuse quickly by itself, as the one on trait 4099 does
  // through PeutAvoirTrait before any search.
  return {
      {[](const Position& x) {
         // Matches «Québec (Québec)» hop by hop, brackets included. Only when all four parts are
         // found are the two names told apart, MotFixeQuebecNPr723 outside the brackets and
         // MotFixeQuebecNPr722 inside; a partial match changes nothing.
         if (Mot* r = x.SureFixe(MotFixeQuebecNPr723))
           if (Mot* o = x.Suivant(r, EstParentheseOuvrante, kSures))
             if (Mot* q = x.Suivant(o, Fixe<MotFixeQuebecNPr722>, kSures))
               if (x.Suivant(q, EstParentheseFermante, kSures)) {
                 x.Garde(r, Fixe<MotFixeQuebecNPr723>);
                 x.Garde(q, Fixe<MotFixeQuebecNPr722>);
               }
         return false;
       },
       {.motsFixes = {MotFixeQuebecNPr723}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixePlusConj);
         if (!r) return false;
         // Before a number of category 71 the reading itself is put at its maximum, instead of its
         // rivals being lowered.
         if (x.Suivant(r, Cat<71>, kSures)) r->MetsPourcentageMax();
         return true;
       },
       {.motsFixes = {MotFixePlusConj}}},
      {[](const Position& x) {
         Mot* r = x.Sure([](Mot* m) {
           return m->EstMotFixe(MotFixeQuelqueDet) || m->EstCategorie(31) || m->EstCategorie(52);
         });
         if (!r) return false;
         // The cases exclude each other, so their order counts. The test on plural determiners
         // with trait 1068 or 1072 comes into play just for those the broader determiner test has
         // passed over. The check on the adverb further down is separate and runs whichever case
         // applied.
         if (x.Precedent(r, EstPrepositionSimple, kSures))
           x.Ecarte(r, Cat<52>, true);
         else if (x.Precedent(r, EstCategDeterminant53SaufFormeCompatibleVoisine, kSures))
           x.Ecarte(r, Fixe<MotFixeQuelqueDet>);
         else if (x.Precedent(
                      r,
                      [](Mot* m) {
                        return m->EstCategorie(53) && (m->DonneNombre() & 2) && (m->ATrait(1068) || m->ATrait(1072));
                      },
                      kSures))
           x.Ecarte(r, Fixe<MotFixeQuelqueDet>, true);
         else if (r->EstEnDebutDePhrase(false))
           x.Ecarte(r, Cat<52>, true);
         // Heuristic of ours: the adverb «quelque» (about) stands only before
         // a number («quelque cent personnes», «quelque 200 mètres»); before
         // a noun it is the determiner («Il a quelque talent»), not an adverb
         // of the verb.
         if ((x.TouteFixe(MotFixeQuelqueDet) || x.TouteFixe(MotFixeQuelqueAdv)) &&
             !x.Suivant(r, [](Mot* m) { return m->EstCategorie(71) || m->EstCategorie(69); }, false))
           x.Ecarte(r, Cat<35>);
         return true;
       },
       {.motsFixes = {MotFixeQuelqueDet}, .categories = {31, 52}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeQuiDeDroit);
         if (!r) return false;
         // The phrase needs something that governs it, as in «à qui de droit»: one of the listed
         // prepositions, or a verb with trait 2681. Standing free, it is halved, not discarded.
         if (!x.Precedent(
                 r,
                 [](Mot* m) {
                   return m->EstCategorie(5) || EstCategPrepositionDeSaufOrigine1A5(m) ||
                          m->EstMotFixe(MotFixePourPrep) || m->EstMotFixe(MotFixeAvecPrep) ||
                          m->EstMotFixe(MotFixeEnvers) || (EstVerbe(m) && m->ATrait(2681));
                 },
                 kSures))
           x.Echelle(r, Fixe<MotFixeQuiDeDroit>, 50);
         return true;
       },
       {.motsFixes = {MotFixeQuiDeDroit}}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeRegal);
         if (!r) return false;
         x.a.ElimineLecture(r, Fixe<MotFixeRegal>, false, false, x.Precedent(r, Fixe<MotFixeEau>, kSures) != nullptr,
                            false, false);
         return true;
       },
       {.motsFixes = {MotFixeRegal}}},
      {[](const Position& x) {
         Mot* r = x.Sure(MotFixeRenouveler,
                         [](Mot* m) { return m->EstMotFixe(MotFixeRenouveler) && m->DonneModes() == 16; });
         if (!r) return false;
         // After «à» the rule settles two positions: the verb loses its readings of category 205,
         // 207 and 208, and the word before it is kept as category 5, the reading this decision
         // relies on.
         if (Mot* a = x.Precedent(r, Cat<5>, kSures)) {
           x.Ecarte(r, [](Mot* m) { return m->EstCategorie(205) || m->EstCategorie(208) || m->EstCategorie(207); });
           x.Garde(a, Cat<5>);
         }
         return true;
       },
       {.motsFixes = {MotFixeRenouveler}}},
      {[](const Position& x) { return x.Sure(Cat<131>) != nullptr; }, {.categories = {131}}},
      {[](const Position& x) {
         // r is an abbreviation that has MotFixeSN17 among the other readings of its position; the
         // steps below look for each reading again by its own test.
         Mot* r =
             x.Sure(MotFixeSN17, [&x](Mot* m) { return m->EstAbreviation(false) && x.Autre(m, Fixe<MotFixeSN17>); });
         if (!r) return false;
         if (x.Precedent(
                 r,
                 [](Mot* m) {
                   // «deux» and «une» pass, while a «un» whose gender is not 2 is refused: a
                   // feminine determiner or a true number is wanted before the unit.
                   return EstCategDeterminant53EtGenreEgal2(m) ||
                          (EstNumeralOuNombre(m) && !(m->EstMotFixe(MotFixeUnNumCard) && m->DonneGenre() != 2));
                 },
                 kSures))
           x.Echelle(
               r, [](Mot* m) { return !m->EstMotFixe(MotFixeSN17); }, 50);
         DesambiguiseSe(x, r);
         return true;
       },
       {.motsFixes = {MotFixeSN17}}},
      {[](const Position& x) { return x.SureFixe(MotFixeSavoir) != nullptr; }, {.motsFixes = {MotFixeSavoir}}},
      {[](const Position& x) {
         // A position that also satisfies the MotFixeSN17 link never gets here, as that link calls
         // DesambiguiseSe itself and ends the chain. The pronoun step therefore runs once at most
         // for a position.
         Mot* r = x.SureFixe(MotFixeSe);
         if (!r) return false;
         DesambiguiseSe(x, r);
         return true;
       },
       {.motsFixes = {MotFixeSe}}},
      {[](const Position& x) {
         Mot* r = x.Sure(EstSaint);
         if (!r) return false;
         Mot* s = x.Suivant(r, Toujours, kSures);
         // Either sign shows that the word belongs to a name such as «Saint-Denis»: a capitalised
         // next word with the Morpho4 flag, or a longer proper noun that starts at the same place.
         // s is null when nothing follows, hence the check.
         if ((s && s->TesteDrapeauMorpho4() && s->CommenceParMajuscule()) ||
             NomPropreLong(x, r, [](Mot* m) { return !EstTraitsMasqueA(m) && m->DonneAttributOctet() == 0; }))
           x.Ecarte(r, EstSaint);
         return true;
       },
       {.motsFixes = {MotFixeSaintN, MotFixeSaintAdj}}},
      // The list of trait 4099 is carried by a neighbour: none when no listed
      // reading has the trait.
      {[](const Position& x) {
         Mot* r = ContenuDesListes::PeutAvoirTrait(x.a, 4099) ? x.Sure(EstNomListeParTrait4099) : nullptr;
         if (!r) return false;
         if (NomPropreLong(x, r, Toujours)) x.Garde(r, EstNomListeParTrait4099, false, true);
         return true;
       },
       {}},
      {[](const Position& x) {
         Mot* r = x.Sure(EstTraitsMasqueA);
         if (!r) return false;
         Mot* s = x.Suivant(r, Toujours, kSures);
         // Both signs are needed here, unlike for «saint». The longer proper noun covers the next
         // word too, so that word loses its separate reading of category 68, unless it is itself a
         // locution.
         if (s && s->CommenceParMajuscule() && NomPropreLong(x, r, Toujours)) {
           x.Ecarte(r, EstTraitsMasqueA);
           if (!s->EstLocution()) x.Ecarte(s, Cat<68>);
         }
         return true;
       },
       {.traitsLexicaux = kMasqueTraits33a36}},
      {[](const Position& x) {
         Mot* r = x.SureFixe(MotFixeSaufPrep);
         if (!r) return false;
         // The comma is what triggers the discard. A sign of category 185 after the word does not
         // prevent it, but turns the third argument to false.
         if (x.Precedent(r, EstVirgule, kSures)) x.Ecarte(r, Cat<51>, !x.Suivant(r, Cat<185>, kSures));
         return true;
       },
       {.motsFixes = {MotFixeSaufPrep}}},
      {[](const Position& x) {
         return x.Sure(MotFixeSecond, [](Mot* m) { return m->EstMotFixe(MotFixeSecond) && m->DonneGenre() == 2; }) ||
                x.Sure(Cat<171>, [](Mot* m) { return m->EstCategorie(171) && !m->EstDrapeauMorpho2(); });
       },
       {.motsFixes = {MotFixeSecond}, .categories = {171}}},
      {[](const Position& x) {
         Mot* r = x.Sure(MotFixeSen, [](Mot* m) { return m->EstMotFixe(MotFixeSen) && (m->DonneNombre() & 2); });
         if (!r) return false;
         // The plural stands after a number, as in «100 sen»; anywhere else the reading is
         // discarded.
         if (!x.Precedent(r, Cat<69>, kSures)) x.Ecarte(r, Fixe<MotFixeSen>);
         return true;
       },
       {.motsFixes = {MotFixeSen}}},
      // A third-person possessive pronoun is no proper noun but where a
      // capital may be explained.
      {[](const Position& x) {
         Mot* r = x.Sure(Cat<123>, [](Mot* m) { return m->EstCategorie(123) && m->DonneBitAttribut442() == 4; });
         if (!r) return false;
         if (!r->CommenceParMajuscule() && !r->EstEnDebutDePhrase(false) &&
             !x.Precedent(
                 r, [](Mot* m) { return m->EstCategorie(184) || EstPrepositionSimple(m); }, false))
           x.Ecarte(r, Cat<68>);
         return true;
       },
       {.categories = {123}}},
      {[](const Position& x) {
         auto soir = [](Mot* m) { return m->EstMotFixe(MotFixeSoir) && m->DonneNombre() == 1; };
         // One entry serves a whole series of words, tried in the order written, and each one
         // found ends the chain. A word added here also needs its key in the list below.
         if (Mot* r = x.Sure(MotFixeSoir, soir)) {
           x.Garde(r, soir, true);
           return true;
         }
         if (x.SureFixe(MotFixeSoitAdv) || x.SureFixe(MotFixeSommeToute) || x.SureFixe(MotFixeSomme) ||
             x.SureFixe(MotFixeSorte) || x.SureFixe(MotFixeSousPrep) || x.SureFixe(MotFixeSuivre))
           return true;
         if (Mot* r = x.SureFixe(MotFixeSuperieurN)) {
           // As a noun the word expects a determiner («le supérieur»); without one it falls to 25
           // but remains available.
           if (!x.Precedent(r, Cat<53>, kSures)) x.Echelle(r, Fixe<MotFixeSuperieurN>, 25);
           return true;
         }
         if (Mot* r = x.SureFixe(MotFixeSuitePrep)) {
           if (x.Precedent(r, Trait<1283>, kSures)) x.Ecarte(r, Fixe<MotFixeSuitePrep>);
           return true;
         }
         auto sur = [](Mot* m) {
           // The two adjectives are not treated alike: the first counts whatever its origin, the
           // second only with an origin of 1 to 5. Both must be strictly masculine singular.
           return (m->EstMotFixe(MotFixeSurAdj237) ||
                   (m->EstMotFixe(MotFixeSurAdj236) && m->EstOrigineEntre1Et5(true))) &&
                  m->DonneGenre() == 1 && m->DonneNombre() == 1;
         };
         // The scaling of «sur» by its place is left out for now: lowering
         // the adjectives costs the parser the trees of the preposition («le
         // livre sur la table» ends with «table» read as a verb).
         return (x.PeutEtre(MotFixeSurAdj237) || x.PeutEtre(MotFixeSurAdj236)) && x.Sure(sur);
       },
       {.motsFixes = {MotFixeSoir, MotFixeSoitAdv, MotFixeSommeToute, MotFixeSomme, MotFixeSorte, MotFixeSousPrep,
                      MotFixeSuivre, MotFixeSuperieurN, MotFixeSuitePrep, MotFixeSurAdj237, MotFixeSurAdj236}}},
      {[](const Position& x) { return x.SureFixe(MotFixeTant) || x.Sure(Trait<1106>); },
       {.motsFixes = {MotFixeTant}, .traits = {1106}}},
      {[](const Position& x) {
         Mot* r = x.Sure(Cat<133>);
         if (!r) return false;
         RegleIndefini133(x, r);
         return true;
       },
       {.categories = {133}}},
      {[](const Position& x) {
         Mot* r = x.Sure(MotFixeTu, [](Mot* m) { return m->EstMotFixe(MotFixeTu) && m->EstDrapeauMorpho2(); });
         if (!r) return false;
         if (r->EstDrapeauMorpho4()) x.Ecarte(r, EstPronomSujetPersonnel);
         return true;
       },
       {.motsFixes = {MotFixeTu}}},
      {[](const Position& x) {
         Mot* r =
             x.Sure(MotFixeTraire, [](Mot* m) { return m->EstMotFixe(MotFixeTraire) && m->EstCategorie(205); });
         if (!r) return false;
         // The trigger and the target differ: finding category 205 lowers the reading of category
         // 208 of the same verb to 35.
         x.Echelle(
             r, [](Mot* m) { return m->EstMotFixe(MotFixeTraire) && m->DonneCategorie() == 208; }, 35);
         return true;
       },
       {.motsFixes = {MotFixeTraire}}},
      {[](const Position& x) {
         return x.Toute(MotFixeTaire,
                        [](Mot* m) {
                          return m->EstMotFixe(MotFixeTaire) && (m->EstCategorie(205) || m->EstCategorie(208)) &&
                                 m->DonneGenre() == 1 && m->DonneNombre() == 1;
                        }) ||
                x.Sure(Cat<134>) || x.Sure(Trait<1064>, EstTrait1064EtNombreEgal1);
       },
       {.motsFixes = {MotFixeTaire}, .categories = {134}, .traits = {1064}}},
      {[](const Position& x) {
         Mot* r = x.TouteFixe(MotFixeVoilaV);
         if (!r) return false;
         // At the start of a sentence «voila» is taken for «voilà», so the verb «voiler» is
         // discarded. The next step is separate and merely lowers it to 70 in the middle of a
         // sentence, between a pronoun that follows a comma and a determiner with trait 1064.
         if (r->EstEnDebutDePhrase(false)) x.Ecarte(r, Fixe<MotFixeVoiler>);
         if (x.Precedent(
                 r, [](Mot* m) { return m->EstCategorie(146) && m->TrouveMotAGauche(EstVirgule, false, true); },
                 kToutes) &&
             x.Suivant(
                 r, [](Mot* m) { return m->EstCategorie(53) && m->ATrait(1064); }, kToutes))
           x.Echelle(r, Fixe<MotFixeVoiler>, 70);
         return true;
       },
       {.motsFixes = {MotFixeVoilaV}}},
      {[](const Position& x) {
         return x.Toute(MotFixeVoir, [](Mot* m) { return m->EstMotFixe(MotFixeVoir) && m->DonneModes() == 16; }) ||
                x.Sure(MotFixeVouloir, [](Mot* m) {
                  // The mode is read by bits: 8 must be set and 2 clear, so modes 8 and 9 pass
                  // while 10 does not.
                  return m->EstMotFixe(MotFixeVouloir) && (m->DonneModes() & 8) && !(m->DonneModes() & 2);
                });
       },
       {.motsFixes = {MotFixeVoir, MotFixeVouloir}}},
      {[](const Position& x) {
         // Returns true even when no sure reading is found. Nothing follows in the chain today,
         // but a link added after this one would not be reached from a position where this one is
         // called.
         if (Mot* r = x.Sure(Cat<150>)) RegleY(x, r);
         return true;
       },
       {.categories = {150}}},
  };
}

}  // namespace

// Runs both chains on one position, the second whatever the outcome of the first, and returns 0 in
// every case. The position is checked before anything is built on it.
int Analex::DesambiguisePronomsEtDeterminants(ContexteAnalyse* contexte, int position) {
  VerifiePosition(position);
  const Position x(*this, contexte, position);
  // Built on the first call and shared by all later ones, so the links must hold no state of their
  // own: what concerns the current position reaches them through x. The order of the two lists
  // gives the numbers 0 and 1 used below.
  static const IndexRegles chaines({MaillonsPremiereChaine(), MaillonsSecondeChaine()});
  IndexRegles::Passage passage(chaines, x);
  passage.AppliqueChaine(0);
  // Comes second because its tests then see the readings as the first chain left them, with its
  // discards and scalings done.
  passage.AppliqueChaine(1);
  return 0;
}
