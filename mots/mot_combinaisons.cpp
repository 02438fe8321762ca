// The word combinations the dictionary records (a lexeme lists its partner
// words under combination traits), the rarity percentage of a reading, the
// first-group verb flag, the rectified/traditional twin of a reading and the
// audible gender.
#include <array>

#include "constantes/table_mots_fixes.h"
#include "mots/combinaisons_declarees.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "reglages/services_reglages.h"

namespace {

bool Toute(Mot*) { return true; }

// `w` declares combination `trait` with `r`.
bool Declare(const Mot* w, const Mot* r, typTrait trait, bool* alternative) {
  // The null test lets callers pass the result of Avant directly, even when there is no word on
  // the left.
  return w && EstTraitEtenduSelonRecord(w, alternative, {r, trait});
}

bool EstAdjectifOuOrdinalOuParticipe(Mot* m) {
  return m->EstCategorie(51) || m->EstCategorie(75) || m->EstCategorie(208);
}
bool EstPartenaireNominal(Mot* m) {
  for (typCateg c : {45, 68, 109, 112, 129, 71, 75})
    if (m->EstCategorie(c)) return true;
  return false;
}
bool EstPrepositionA(Mot* m) { return m->EstCategorie(5); }
bool EstPrepositionDe(Mot* m) { return m->EstCategorie(6) && !m->EstOrigineEntre1Et5(false); }

constexpr std::array<NoMotFixe, 12> kPrepositionsLiees = {
    MotFixeAvecPrep, MotFixeEnPrep, MotFixeParPrep,      MotFixePourPrep, MotFixeSurPrep,  MotFixeDans,
    MotFixeSansPrep, MotFixeContre, MotFixeCommeConj463, MotFixeSousPrep, MotFixeVersPrep, MotFixeEs};
bool EstPrepositionLiee(Mot* m) {
  for (NoMotFixe n : kPrepositionsLiees)
    if (m->EstMotFixe(n)) return true;
  return false;
}

// The determiner of a «trait + preposition + determiner + noun» combination.
bool EstDeterminantDeCombinaison(Mot* m) {
  // Trait 1068 counts only when the number has bit 2: a number of 2 or 3 passes, 1 does not. The
  // three other traits need no number.
  return m->EstCategorie(53) &&
         (m->ATrait(1066) || m->ATrait(1064) || m->ATrait(1072) || (m->ATrait(1068) && (m->DonneNombre() & 2)));
}

// The linking word a trait asks for after the reading.
bool (*LienDuTrait(typTrait t))(Mot*) {
  // EstDeclareParMot makes the same choice in reverse, from preposition to trait. A trait moved to
  // another group here must move there too, or the two directions will disagree.
  switch (t) {
    case 257:
    case 264:
    case 268:
      return EstPrepositionA;
    case 258:
    case 267:
    case 269:
      return EstPrepositionDe;
    default:
      return EstPrepositionLiee;
  }
}

Mot* Avant(const Mot* m) { return m->TrouveMotAGauche(Toute, true, true); }

}  // namespace

// Our tables carry no sub-traits: `sousTrait` is never set.
bool Mot::ATraitEtendu(const Mot* autre, typTrait code, bool*) const {
  // The roles are not interchangeable: this reading's lexeme holds the list, and `autre` is looked
  // up in it by its word number. A partner with the lexeme flag is refused before the lookup.
  return autre && !autre->ADrapeauLexie() && lexie_ && lexie_->ListePartenaire(code, autre->DonneNoMot());
}

bool EstTraitEtenduSelonRecord(const Mot* m, bool* valeur, const RecordTraitEtendu& record) {
  // `m` must not be null; Declare makes sure of this. The lexeme and the trait are tested first,
  // so the partner list is searched only for a word that has one to offer.
  return m->LexieAObjetLie() && m->ATrait(record.trait) && m->ATraitEtendu(record.lecture, record.trait, valeur);
}

bool Mot::DeclareCombinaisonSelonTrait(typTrait t, bool (*partenaire)(Mot*), bool* alternative) {
  if (!ATrait(t)) return false;
  // The test captures two pointers: it fits in the function object without
  // a heap block.
  const struct {
    typTrait t;
    bool (*partenaire)(Mot*);
    bool* alternative;
  } q{t, partenaire, alternative};
  auto qualifie = [this, &q](Mot* p) {
    return p && p->LexieADrapeau0() && q.partenaire(p) && ATraitEtendu(p, q.t, q.alternative);
  };
  if (t == 255 || t == 274) {
    if (TrouveMotAGaucheSelonFonction(qualifie, true, true)) {
      // A match on 274 also marks this reading, so the call is not a pure test; 255 leaves no
      // mark.
      if (t == 274) MetsTraitLexical47();
      return true;
    }
    // Only 255 goes on to the pattern with a symbol between the adjective and the partner.
    if (t == 274) return false;
    // «un homme [très] grand ! et fort»: the adjective, a symbol, the partner.
    Mot* adjectif = TrouveMotADroite(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5, false, true);
    Mot* symbole =
        adjectif ? adjectif->TrouveMotADroite([](Mot* m) { return m->EstCategorie(196); }, false, true) : nullptr;
    return symbole && symbole->TrouveMotADroiteSelonFonction(qualifie, true, true);
  }
  // 256 is declared from the word before (DeclareCombinaison256AvecPrecedent).
  if (t == 256 || !EstCodeCombinaison(t)) return false;
  Mot* lien = TrouveMotADroite(LienDuTrait(t), true, true);
  if (!lien) return false;
  // These three traits expect a determiner between the linking word and the partner. Trait 264
  // reads as this word, a preposition of category 5, a determiner, then the partner; 268 has the
  // same preposition with the partner searched directly after it.
  if (t == 263 || t == 264 || t == 267) {
    Mot* d = lien->TrouveMotADroite(EstDeterminantDeCombinaison, true, true);
    return d && d->TrouveMotADroiteSelonFonction(qualifie, true, true);
  }
  return lien->TrouveMotADroiteSelonFonction(qualifie, true, true);
}

// The first combination found ends the search, so `alternative` is passed to no later trait. The
// kind of partner changes with the trait: an adjective, ordinal or participle for 255, a noun for
// 274, a wider nominal group after a preposition, and a verb for 257 and 258. Trait 256 is left to
// DeclareCombinaison256AvecPrecedent.
bool Mot::DeclareCombinaisonAvecVoisin(bool* alternative) {
  if (DeclareCombinaisonSelonTrait(255, EstAdjectifOuOrdinalOuParticipe, alternative)) return true;
  if (DeclareCombinaisonSelonTrait(274, EstNomOuNomPropre, alternative)) return true;
  for (typTrait t : {268, 264, 269, 267, 262, 263})
    if (DeclareCombinaisonSelonTrait(t, EstPartenaireNominal, alternative)) return true;
  for (typTrait t : {257, 258})
    if (DeclareCombinaisonSelonTrait(t, EstVerbeOuAuxiliaireModeTempsBit16, alternative)) return true;
  return false;
}

// This is the view from the partner: `r` is the possible partner and `g` a word on its left. The
// category of `r` is tested first, and each branch returns its own answer, so an adjective is
// tried with 255 alone and never as a noun.
bool EstDeclareParMot(const Mot* r, Mot* g, bool parDeterminant, bool* alternative) {
  if (!g) return false;
  Mot* lecture = const_cast<Mot*>(r);
  if (EstAdjectifOuOrdinalOuParticipe(lecture)) return Declare(g, r, 255, alternative);
  if (r->LexieADrapeau0() && EstNomOuNomPropre(lecture)) {
    if (EstNomOuNomPropre(g)) return Declare(g, r, 274, alternative);
    if (EstPrepositionSimple(g)) {
      const typTrait t = EstPrepositionA(g) ? 268 : EstPrepositionDe(g) ? 269 : EstPrepositionLiee(g) ? 262 : 0;
      // The preposition only links; the word before it holds the declaration. A preposition of
      // none of the three kinds gives 0 and is refused.
      return t != 0 && Declare(Avant(g), r, t, alternative);
    }
    if (parDeterminant && EstDeterminantDeCombinaison(g))
      if (Mot* p = g->TrouveMotAGauche(Toute, true, true)) {
        // With a determiner in between, the search goes back one word further: determiner,
        // preposition, then the declaring word. The traits are 264, 267 and 263 instead of 268,
        // 269 and 262.
        const typTrait t = EstPrepositionA(p) ? 264 : EstPrepositionDe(p) ? 267 : EstPrepositionLiee(p) ? 263 : 0;
        return t != 0 && Declare(Avant(p), r, t, alternative);
      }
    return false;
  }
  if (EstVerbeOuAuxiliaireModeTempsBit16(lecture)) {
    const typTrait t = EstPrepositionA(g) ? 257 : EstPrepositionDe(g) ? 258 : 0;
    return t != 0 && Declare(Avant(g), r, t, alternative);
  }
  return false;
}

bool Mot::EstDeclareParMotPrecedent(bool* alternative) const {
  auto declare255 = [&](const Mot* w) { return Declare(w, this, 255, alternative); };
  if (EstAdjectifOuOrdinalOuParticipe(const_cast<Mot*>(this))) {
    if (EstDeclareParMot(this, Avant(this), false, alternative)) return true;
    // Once «non» is found, the word before it settles the matter, and the symbol pattern below is
    // not tried.
    if (Mot* non = TrouveMotAGauche([](Mot* m) { return m->EstMotFixe(MotFixeNonAdv); }, false, true))
      return declare255(Avant(non));
    // In «très grand ! et fort», read from «fort», this goes back to the symbol, then to «grand»,
    // and asks whether «très» before it declares the reading.
    if (Mot* s = TrouveMotAGauche([](Mot* m) { return m->EstCategorie(196); }, false, true)) {
      Mot* a = s->TrouveMotAGauche(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5, false, true);
      return a && declare255(Avant(a));
    }
    return false;
  }
  if (LexieADrapeau0() && (EstCategorie(45) || EstCategorie(68))) {
    const Mot* r = this;
    // A noun tests the left-hand words through the search function itself, so a word that declares
    // nothing does not end the search as the single word from Avant would. Only this path allows a
    // determiner.
    return TrouveMotAGaucheSelonFonction([r, alternative](Mot* g) { return EstDeclareParMot(r, g, true, alternative); },
                                         true, true) != nullptr;
  }
  if (EstVerbeOuAuxiliaireModeTempsBit16(const_cast<Mot*>(this)))
    return EstDeclareParMot(this, Avant(this), false, alternative);
  return false;
}

bool Mot::EstDeclareParMotPrecedent256(bool* alternative) const {
  return (EstCategorie(51) || EstCategorie(75)) && Declare(Avant(this), this, 256, alternative);
}

bool Mot::DeclareCombinaison256AvecPrecedent(bool* alternative) const {
  if (!ATrait(256)) return false;
  const Mot* r = this;
  return TrouveMotAGaucheSelonFonction(
             [r, alternative](Mot* g) {
               return g->LexieADrapeau0() && (g->EstCategorie(51) || g->EstCategorie(75)) &&
                      r->ATraitEtendu(g, 256, alternative);
             },
             true, true) != nullptr;
}

bool Mot::EstCandidatCombinaison() const {
  // The lexeme's flag first: the cheapest test, and most readings fail it.
  if (!LexieADrapeau0() || EstMotFixe(MotFixeAN593) || !EstNomPropreRecevable()) return false;
  if (!EstMotFixe(MotFixeServant)) return true;
  // «servant à», «servant de» are the verb; «un homme servant» may be the noun.
  if (TrouveMotADroite([](Mot* m) { return EstPrepositionA(m) || EstPrepositionDe(m); }, false, true)) return false;
  // Without a following «à» or «de», «servant» still needs support: a noun of category 45 on the
  // left whose gender includes bit 1 and which has inflection information 1645.
  return TrouveMotAGauche(
             [](Mot* m) { return m->EstCategorie(45) && (m->DonneGenre() & 1) && m->DonneInfoFlexion(1645); }, true,
             true) != nullptr;
}

bool Mot::EstNomPropreRecevable() const {
  // Only a reading of category 68 without a capital needs the search below; it is refused when a
  // solid noun reading competes with it.
  if (!EstCategorie(68) || CommenceParMajuscule()) return true;
  const bool drapeau0 = LexieADrapeau0();
  return TrouveMotSelon(
             [drapeau0](Mot* m) {
               // The competing noun must not be doubtful, and its lexeme must have a linked object
               // or the same flag 0 as this one.
               return m->EstCategorie(45) && !EstLectureDouteuse(m) &&
                      (m->LexieAObjetLie() || m->LexieADrapeau0() == drapeau0);
             },
             false, false) == nullptr;
}

std::uint8_t Mot::DonnePourcentageRarete() const {
  // The tests run in order and the first match decides, so the order is part of the result: a
  // reading with traits 1226 and 1224 gets 89, not 12. The values do not fall steadily, since 79
  // is tested before 89.
  if (EstDrapeau31() || EstDrapeau30()) return 79;
  if (ATrait(1226)) return 89;
  if (ATrait(1227) || ConfirmeTrait(287)) return 63;
  // Trait 1223 is enough alone, 3578 counts only in Quebec or Canada, and 3613 only when the
  // gender is exactly 1; a gender of 3 does not qualify.
  if (ATrait(1223) || (ATrait(3578) && EstRegionQuebecCanada(DonneContextePerso())) ||
      (ATrait(3613) && DonneGenre() == 1))
    return 37;
  if (ATrait(1224)) return 12;
  return 100;
}

bool Mot::EstPrecedeDAuxiliaire() const {
  auto auxiliaire = [](const Mot* m) { return m->EstCategorie(206) && !m->EstOrigineEntre1Et5(false); };
  const Mot* m = this;
  for (int rang = 0; rang <= 4; ++rang) {
    if (rang > 0) {
      m = m->TrouveMotAGauche(Toute, false, false);
      if (!m) return false;
    }
    // Rank 0 is the reading itself. Up to rank 2 any accepted auxiliary will do; at ranks 3 and 4
    // it must be MotFixeAvoir. The walk stops with false when the words run out.
    if (rang <= 2 ? auxiliaire(m) : (auxiliaire(m) && m->EstMotFixe(MotFixeAvoir))) return true;
  }
  return false;
}

bool Mot::AJumelleOrthographique() const {
  // A twin pairs a reading of bit 28 alone with one of bit 29 alone.
  if (EstCategorie(151) || (!EstDrapeauMorpho28Seul() && !EstDrapeauMorpho29Seul())) return false;
  const Mot* r = this;
  return TrouveMotSelon(
             [r](Mot* m) {
               // Twins share the principal word and the category but carry opposite flags. Two
               // readings that both have flag 28 alone are not twins.
               return m->DonneNoMotPrincipal() == r->DonneNoMotPrincipal() &&
                      m->DonneCategorie() == r->DonneCategorie() &&
                      ((m->EstDrapeauMorpho29Seul() && r->EstDrapeauMorpho28Seul()) ||
                       (m->EstDrapeauMorpho28Seul() && r->EstDrapeauMorpho29Seul()));
             },
             false, false) != nullptr;
}

bool Mot::ContientTraitDUnion() const { return FormeCanoniqueContientCar(u'-'); }

bool Mot::AMarqueUsage() const {
  // These are the traits that ATraitRegionalAssocie looks for on the associated word, read here on
  // the reading itself.
  for (typTrait t : {105, 4289, 3167, 106, 3168, 107, 108, 111, 3172, 58, 3153, 3159, 112})
    if (ATrait(t)) return true;
  return false;
}

namespace {

// The spelling without its plural mark.
std::u16string SansPluriel(std::u16string f) {
  // Words of one or two letters keep their ending, so «os» stays whole. A final «s» of the
  // singular goes too: «gris» becomes «gri», which no later rule joins to «grise», so the two are
  // heard as different.
  if (f.size() > 2 && (f.back() == u's' || f.back() == u'x')) f.pop_back();
  return f;
}

bool EstVoyelleFinale(char16_t c) {
  // The accent is removed before the comparison, so the «é» of «né» counts as a vowel.
  const char16_t b = kdt::UniCaractere::Minuscule(kdt::UniCaractere::SansAccent(c));
  return b == u'a' || b == u'e' || b == u'i' || b == u'o' || b == u'u' || b == u'y';
}

// Two spellings of one word in both genders sound alike: the same, or the
// feminine adds a mute «e» after a vowel («ami», «amie»; «né», «née») or
// after «l», «r», «c» sounded in both («seul», «noir», «public»: «publique»).
bool SePrononcentPareil(std::u16string m, std::u16string f) {
  m = SansPluriel(std::move(m));
  f = SansPluriel(std::move(f));
  if (m == f) return true;
  if (m.empty()) return false;
  const char16_t dernier = kdt::UniCaractere::Minuscule(m.back());
  // A final «r» is accepted only in words under five letters: «noir» and «noire» sound alike,
  // while a longer word in «r» is judged different.
  if (f == m + u"e") return EstVoyelleFinale(dernier) || dernier == u'l' || (dernier == u'r' && m.size() < 5);
  if (dernier == u'c' && f == m.substr(0, m.size() - 1) + u"que") return true;
  // A doubled «l» is silent only after «e»: «cruel» and «cruelle» sound alike, «gentil» and
  // «gentille» do not.
  if (dernier == u'l' && f == m + u"le") return m.size() > 2 && m[m.size() - 2] == u'e';
  return false;
}

}  // namespace

bool Mot::EstGenreAudible() const {
  if (EstMotFixe(448) || EstMotFixe(626) || ((ATrait(18) || ATrait(19)) && EstDrapeauMorpho2())) return false;
  const std::uint8_t genre = DonneGenre();
  // A gender of 3 covers both and 0 covers none; in neither case is there a single opposite form
  // to compare.
  if (genre != 1 && genre != 2) return false;
  // Only the gender is switched; mode, tense, person and number stay the same, so no other
  // difference affects the comparison. An empty result means there is no other form, and the
  // gender is reported as not audible.
  const kdt::ChaineN autre =
      DonneFormeFlechie(DonneModes(), DonneTemps(), DonnePersonnes(), genre == 1 ? 2 : 1, DonneNombre(), 0);
  if (autre.EstVide()) return false;
  std::u16string ici = forme_.U16(), la = autre.U16();
  for (char16_t& c : ici) c = kdt::UniCaractere::Minuscule(c);
  for (char16_t& c : la) c = kdt::UniCaractere::Minuscule(c);
  // The masculine must come first, because SePrononcentPareil builds the feminine from it. «Ami»
  // and «amie» match, giving false; «grand» and «grande» meet no rule, giving true.
  return genre == 1 ? !SePrononcentPareil(ici, la) : !SePrononcentPareil(la, ici);
}
