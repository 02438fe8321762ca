// Category tests, gender-number-person and fixed-word tests of a reading.
#include "constantes/libelles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/forme_lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "reglages/services_reglages.h"

namespace {

// The three excluded codes lie inside the range: 110 and 112 pass, 111 does not. APersonne also
// relies on this test, so a change here changes which readings have a person.
bool EstCategoriePronom(typCateg c) { return c >= 108 && c <= 150 && c != 111 && c != 135 && c != 147; }
bool EstCategoriePrepositionA(typCateg c) { return c == 12 || c == 13; }
bool EstCategoriePrepositionDe(typCateg c) { return c == 14 || c == 15; }
bool EstCategorieDeterminantDe(typCateg c) { return c >= 54 && c <= 59; }

// Gender of the French name of each category: 1 masculine.
bool EstNomCategorieMasculin(typCateg c) {
  // Both ends of a range count, so a single code is written twice, as {93, 93}. A code in no
  // range, such as 44 between {41, 42} and {45, 63}, is taken as feminine, which makes
  // DonneGenreNomCategorie answer 2242.
  static const std::pair<typCateg, typCateg> kPlages[] = {
      {2, 3},     {18, 21},   {29, 33},   {35, 37},   {41, 42},   {45, 63},   {65, 76},   {80, 82},   {84, 85},
      {87, 89},   {93, 93},   {101, 101}, {108, 110}, {112, 134}, {136, 146}, {148, 151}, {176, 177}, {180, 181},
      {183, 183}, {185, 185}, {187, 197}, {202, 208}, {678, 678}, {684, 684}, {714, 714}, {724, 727}};
  for (auto [a, b] : kPlages)
    if (c >= a && c <= b) return true;
  return false;
}

}  // namespace

// ---- Fixed words -------------------------------------------------------------

// The main dictionary's lexemes answer the identifier itself: its address
// tells them without comparing the text.
bool Mot::EstLexieDuDicoPrincipal() const {
  if (!lexie_) return false;
  // Keep this a reference: a copy would have its own address, and the quick test below would fail
  // each time. The text comparison after it catches an equal identifier stored elsewhere.
  const kdt::ChaineN& ident = lexie_->IdentDico();
  return &ident == &rdico::kIdentDicoPlumeralFR || ident == rdico::kIdentDicoPlumeralFR;
}

bool Mot::EstZzsegmentAvecDrapeauLexie8() const { return EstMotFixe(MotFixeZzsegment) && lexie_->EstDrapeau8(); }

// ---- Category tests ------------------------------------------------------------

bool Mot::EstCategorieNomPropre(bool sansSousTest) const {
  if (categorie_ != 68) return false;
  // Category 68 is enough when no blocking trait is present, when the caller waives the sub-test,
  // or when lexical trait 37 is set. Otherwise a reading found by `autre` must support the name.
  if (!ATraitsLexicauxBloquants() || sansSousTest || ATraitLexical37()) return true;
  auto autre = [this](typCateg c) {
    return TrouveMotSelon([c](Mot* m) { return m->DonneCategorie() == c && m->DonneAttributOctet() != 0; }, false,
                          false) != nullptr;
  };
  // Traits 34, 35 and 36 each admit one more supporting category, 45, 51 and 208; category 151 is
  // tried last whatever the traits.
  if (ATraitLexical34() && autre(45)) return true;
  if (ATraitLexical35() && autre(51)) return true;
  if (ATraitLexical36() && autre(208)) return true;
  return autre(151);
}

// 204 and 207 give false here. DonneInfosPhonetisation needs 207 as well and tests it separately.
bool Mot::EstCategorie151Ou204A208() const {
  return categorie_ == 151 || categorie_ == 205 || categorie_ == 206 || categorie_ == 208;
}

bool Mot::EstVerbeLexieMarque() const { return lexie_ && lexie_->EstVerbeLexie(); }

bool Mot::EstCategorie151Ou206Filtre() const {
  if (!EstCategorie(151) && !EstCategorie(206)) return false;
  const std::uint8_t m = DonneModes();
  // This compares whole values, not bits: a mode of 16 is refused, but 48, which holds bits 16 and
  // 32, goes on.
  if (m == 16 || m == 32 || m == 64) return false;
  // Only one exact profile needs proof from its neighbour: flag 2 with person, number, tense and
  // mode all equal to 1. It must find MotFixeJe with flag 4 on its right; a reading with person 2,
  // for instance, passes here at once.
  if (!EstDrapeauMorpho2() || DonnePersonnes() != 1 || DonneNombre() != 1 || DonneTemps() != 1 || m != 1) return true;
  return TrouveMotADroite([](Mot* d) { return d->EstMotFixe(MotFixeJe) && d->TesteDrapeauMorpho4(); }, false, true) !=
         nullptr;
}

bool Mot::EstNombrePluriel() const {
  return (EstCategorie(71) || EstCategorie(69) || EstCategorie(76)) && !EstMotFixe(MotFixeUnNumCard) &&
         DonneValeurTrait447() != 1;
}

bool Mot_AvecMorpho::APersonne() const {
  const typCateg c = categorie_;
  return c == 45 || (c >= 67 && c <= 76) || c == 84 || (c >= 87 && c <= 91) || EstCategoriePronom(c) || c == 51 ||
         c == 208 || c == 727 || c == 724 || c == 725;
}

bool Mot::EstCategorieDeParticule(std::uint8_t type) const {
  // These refusals come before the type, so even type 0, which accepts any category, fails on
  // them. Types 1 to 5 follow the categories that DonneParticuleSelonCategorie writes as «à»,
  // «de», «où», «que» and «si»; keep the two in step.
  if (ADrapeauLexie11() || ATrait(59)) return false;
  switch (type) {
    case 0:
      return true;
    case 1:
      return EstCategoriePrepositionA(categorie_);
    case 2:
      return EstCategoriePrepositionDe(categorie_) || EstCategorieDeterminantDe(categorie_);
    case 3:
      return categorie_ == 16;
    case 4:
      return categorie_ == 17;
    case 5:
      return categorie_ == 10;
    default:
      return false;
  }
}

kdt::ChaineN DonneParticuleSelonCategorie(const Mot& mot) {
  if (mot.ADrapeauLexie11() || mot.ATrait(59)) return kdt::ChaineN();
  const kdt::ChaineN& canonique = mot.DonneFormeCanonique();
  // The emptiness test must stay first, since the index of the last character would be invalid on
  // an empty text. After a final apostrophe «à» and «où» lose their leading space; « de», « que»
  // and « si» keep it.
  const bool apostrophe = !canonique.EstVide() && kdt::UniCaractere::EstApostrophe(canonique[canonique.Longueur() - 1]);
  const typCateg c = mot.DonneCategorie();
  if (EstCategoriePrepositionA(c)) return kdt::ChaineN(apostrophe ? "à" : " à");
  if (EstCategoriePrepositionDe(c) || EstCategorieDeterminantDe(c)) return kdt::ChaineN(" de");
  switch (c) {
    case 16:
      return kdt::ChaineN(apostrophe ? "où" : " où");
    case 17:
      return kdt::ChaineN(" que");
    case 10:
      return kdt::ChaineN(" si");
    case 2:
      return kdt::ChaineN("-");
    default:
      return kdt::ChaineN();
  }
}

kdt::ChaineN DonneArticleSelonCategorie(const Mot& mot) {
  if (mot.ADrapeauLexie11() || mot.ATrait(59)) return kdt::ChaineN();
  if (mot.DonneCategorie() == 68) {
    // The article ends with a space, whereas most particles begin with one. The pairs are tried in
    // order and the first match wins; a reading of category 68 with none of these traits gets an
    // empty text from the final return.
    if (mot.ATrait(2138) || mot.ATrait(2140)) return kdt::ChaineN("Le ");
    if (mot.ATrait(2141) || mot.ATrait(2142)) return kdt::ChaineN("La ");
    if (mot.ATrait(2139) || mot.ATrait(2137)) return kdt::ChaineN("Les ");
  }
  return mot.DonneCategorie() == 3 ? kdt::ChaineN("-") : kdt::ChaineN();
}

// Code 0 asks whether the associated word has any listed trait; another code asks whether it is
// the first one found. With traits 105 and 107 present, `m` is 105, so 107 answers false and 0
// answers true. The order of the list is therefore part of the result. Lexical trait 41 answers
// true for any code, even without an associated word.
bool Mot::ATraitRegionalAssocie(std::uint16_t code) const {
  if (ATraitLexical41()) return true;
  std::uint16_t m = 0;
  if (motAssocie_) {
    for (std::uint16_t t : {105, 4289, 3167, 106, 3168, 107, 108, 111, 3172, 58, 3153, 3159, 112})
      if (motAssocie_->ATrait(t)) {
        m = t;
        break;
      }
  }
  return code == 0 ? m != 0 : m == code;
}

bool Mot::ATraitRegionalAssocieCourt() const {
  if (ATraitLexical41()) return true;
  if (!motAssocie_) return false;
  // Traits 58, 3153 and 3159 of the longer list are absent here. Order does not matter, because
  // only presence is returned.
  for (std::uint16_t t : {105, 4289, 3167, 3168, 106, 107, 108, 111, 3172, 112})
    if (motAssocie_->ATrait(t)) return true;
  return false;
}

bool Mot::EstUsageCourant(bool exclusionsSeules, bool partiel) const {
  InfoFormeLexie f = DonneInfoForme();
  if (ATraitRegionalAssocieQuelconque() || (f && ATraitRegionalForme(*f)) || ATrait(111) || ATrait(3172) ||
      ATrait(112) || AConditionCooc())
    return false;
  if (exclusionsSeules) return true;
  static const std::uint16_t kUsages[] = {113, 114, 115, 116, 117, 118, 120, 121, 132, 133, 134, 135, 136,  137,
                                          138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 3695, 4162};
  auto saute = [](std::uint16_t t) {
    return (t >= 114 && t <= 118) || t == 120 || (t >= 132 && t <= 134) || (t >= 136 && t <= 139) || t == 3695;
  };
  auto texte = [this](std::uint16_t t) {
    return lexie_ ? lexie_->DonneChaineAttribut(contextePerso_, t, 0) : kdt::ChaineN();
  };
  // The first usage trait found in list order decides, and later ones are not read: an empty text
  // refuses the reading, a filled one ends the loop. With 113 filled and 121 empty, the reading
  // goes on. `partiel` passes over the codes of `saute`, so 114 with an empty text no longer
  // refuses.
  for (std::uint16_t t : kUsages) {
    if (partiel && saute(t)) continue;
    if (!ATrait(t)) continue;
    if (texte(t).EstVide()) return false;
    break;
  }
  // Trait 2679 adds a last condition, and 164 takes precedence over 166: if 164 has an empty text,
  // a filled 166 does not help.
  if (!ATrait(2679)) return true;
  if (ATrait(164)) return !texte(164).EstVide();
  if (ATrait(166)) return !texte(166).EstVide();
  return true;
}

bool Mot::EstNombreDeCinqCaracteres() const {
  return (categorie_ == 69 || categorie_ == 100) && EstDrapeau28() && forme_.Longueur() == 5;
}

bool Mot::EstNombreDeQuatreOuDeuxCaracteres() const {
  return (categorie_ == 69 || categorie_ == 100) && EstDrapeau28() &&
         (forme_.Longueur() == 4 || forme_.Longueur() == 2);
}

// ---- Gender, number and person ---------------------------------------------------

std::uint8_t Mot::DonneGenre() const { return (categorie_ == 5 || categorie_ == 6) ? 3 : 0; }
// The value is a set of bits, 1 and 2, which DonneNosFlexions tests one by one; 3 means both are
// possible and 0 means none.
std::uint8_t Mot::DonneNombre() const { return (categorie_ == 5 || categorie_ == 6) ? 3 : 0; }

std::uint8_t Mot::DonneAttribut442() const {
  return lexie_ ? static_cast<std::uint8_t>(lexie_->ValeurEntiereAttribut(442)) : 0;
}

std::uint8_t Mot_AvecMorpho::DonnePersonnesLexicales() const {
  return lexie_ ? static_cast<std::uint8_t>(lexie_->ValeurEntiereAttribut(442)) : 0;
}

bool Mot::EstAccordable() const {
  if (!EstCategorieNominale(categorie_) || ATrait(58) || ATrait(56)) return false;
  // The region chooses which trait bars agreement: 3159 in Quebec and Canada, 3153 elsewhere. The
  // other trait is ignored.
  if (EstRegionQuebecCanada(contextePerso_) ? ATrait(3159) : ATrait(3153)) return false;
  // A one-character symbol («%», «€») does not agree; a longer one does.
  return !(EstSymbole() && DonneFormeCanonique().Longueur() <= 1);
}

void Mot::DonneNosFlexions(std::vector<std::uint8_t>& liste) const {
  liste.clear();
  if (!EstAccordable()) {
    liste.push_back(0);
    return;
  }
  // Each gender bit is crossed with each number bit. Gender 1 with number 3 gives 17 and 18, and 3
  // with 3 gives all four codes. An agreeing reading with gender or number 0 leaves the list
  // empty, unlike the single 0 of one that does not agree.
  const std::uint8_t g = DonneGenre(), n = DonneNombre();
  if ((g & 1) && (n & 1)) liste.push_back(17);
  if ((g & 1) && (n & 2)) liste.push_back(18);
  if ((g & 2) && (n & 1)) liste.push_back(19);
  if ((g & 2) && (n & 2)) liste.push_back(20);
}

void Mot_Verbe::DonneNosFlexionsMorpho(std::vector<std::uint8_t>& liste) const {
  liste.clear();
  // The offset places these numbers after the 17 to 20 of Mot::DonneNosFlexions: index 4 becomes
  // 25. The result is one byte, so the index must not exceed 234.
  liste.push_back(static_cast<std::uint8_t>(
      21 +
      (DonneNoFlexionVerbe(DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenreMorpho(), DonneNombre()) & 0xFF)));
}

void Mot_Verbe::DonneNosFlexions(std::vector<std::uint8_t>& liste) const {
  if (EstDrapeau3()) return DonneNosFlexionsMorpho(liste);
  liste.clear();
  InfoFormeLexie f = DonneInfoForme();
  if (!f) return;
  int n = 0;
  for (const rdico::typFlexionRegion& r : f->NosFlexions) {
    // 255 marks the end of the list. The counter rises after its test, so nine numbers are kept
    // and a tenth stops the loop.
    if (r.NoFlexion == 255 || n++ >= 9) break;
    liste.push_back(r.NoFlexion);
  }
}

std::uint8_t Mot::DonneNombreSelonDictionnaire() const { return DonneNombre(); }

std::uint16_t Mot::DonneCodeContraction() const {
  const Mot* article = DonneMotContracte();
  if (!EstDrapeauMorpho0() || !article) return 0;
  const bool t = article->ATrait(1067);
  // `t` counts as 0 or 1, giving 20242 or 20243. The two codes for category 5 are not consecutive,
  // hence the explicit choice there.
  if (categorie_ == 6) return static_cast<std::uint16_t>(20242 + t);
  if (categorie_ == 5) return t ? 20235 : 20233;
  return 0;
}

std::uint16_t Mot::DonneGenreNomCategorie() const {
  if (ATrait(1280) || ATrait(1440)) return 2241;
  if (EstMotFixe(MotFixeCar)) return 2242;
  InfoFormeLexie f = DonneInfoForme();
  // A locution is labelled feminine whatever its category, except 68 and 678, which still use the
  // table. Category 45 thus gives 2241 as a single word and 2242 as a locution.
  if (!(f && EstLocutionForme(*f)) || categorie_ == 68 || categorie_ == 678)
    return EstNomCategorieMasculin(categorie_) ? 2241 : 2242;
  return 2242;
}

// Flag 3 is read on the other lexeme only, so swapping the two readings can change the answer.
bool Mot::AMemeSens(const Mot* autre) const {
  return autre && lexie_ && DonneNoMot() == autre->DonneNoMot() && !(autre->lexie_ && autre->lexie_->ADrapeau(3));
}
