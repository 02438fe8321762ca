// Form, ending and identity tests of a reading, and its small queries on
// the dictionary form, the spelling marks and related words.
#include <algorithm>

#include "mots/forme_lexie.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/mots_fixes.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_descriptifs.h"
#include "reglages/services_reglages.h"
#include "verbule/recherche_dico.h"

namespace {

using rdico::ChainesEgales;
using rdico::ChaineTerminePar;

// Comparison modes of ChainesEgales: diacritics ignored, case ignored.
constexpr int kSansDiacritiques = 2, kSansCasse = 4;

// depuisLaFin counts from 1, the last character. A text that is too short gives 0, which equals no
// letter, so callers compare the result without testing for an empty text first.
char16_t DernierEnMinuscule(const kdt::ChaineN& t, std::size_t depuisLaFin = 1) {
  if (t.Longueur() < depuisLaFin) return 0;
  return kdt::UniCaractere::Minuscule(t[t.Longueur() - depuisLaFin]);
}

bool TermineParConsonne(const kdt::ChaineN& t) {
  const char16_t c = DernierEnMinuscule(t);
  return c && kdt::UniCaractere::EstLettre(c) && !kdt::UniCaractere::EstVoyelleOuH(c);
}

}  // namespace

std::uint16_t Mot::DonneMarqueForme() const {
  const InfoFormeLexie f = DonneInfoForme();
  return f ? f->Marque : 0;
}

bool Mot::EstInfoForme400() const {
  const InfoFormeLexie f = DonneInfoForme();
  return f && (f->Info & 0x400);
}

// A reading without form information answers true here, whereas EstInfoForme400 answers false for
// it.
bool Mot::EstHorsDrapeauMot1Info2000() const {
  const InfoFormeLexie f = DonneInfoForme();
  return !f || !f->EstInfoMotBit1EtInfoBit13();
}

bool Mot::EstRegionalSelonReglages() const {
  // A lexeme with none of the traits asked below, told by its filter at once.
  static constexpr auto kTraits = Lexie::MasqueTraits({58, 56, 57, 3159, 3153});
  // The mask has to list every trait tested below: one tested but absent from it could be missed
  // on a lexeme that has none of the others.
  if (!lexie_ || !lexie_->PeutAvoirUnTraitDe(kTraits) || !DonneInfoForme()) return false;
  if (ATrait(58) || ATrait(56) || ATrait(57)) return true;
  return EstRegionQuebecCanada(contextePerso_) ? ATrait(3159) : ATrait(3153);
}

bool Mot::EstNombreDeNCaracteres(std::size_t n) const {
  return (categorie_ == 69 || categorie_ == 100) && EstDrapeau28() && forme_.Longueur() == n;
}

bool Mot::FormeFinitParDOuT() const {
  const char16_t c = DernierEnMinuscule(forme_);
  return c == u'd' || c == u't';
}

// Runs from the form itself to the traits. The conditions on gender and number use equality, not a
// bit test, so a reading marked for both genders does not pass through 3524.
bool Mot::EstFormeSansVariante() const {
  if (forme_.Longueur() == 1 || ATrait(1028) || ChainesEgales(forme_, kdt::ChaineN("yeux"), kSansCasse)) return true;
  for (std::uint16_t info : {1532, 1692, 1783, 1726})
    if (DonneInfoFlexion(info)) return true;
  if (ATrait(1210) || ATrait(3523)) return true;
  if (ATrait(3524) && DonneGenre() == 2) return true;
  if ((ATrait(3525) || DonneNoMot() == 126307 || DonneNoMot() == 70131) && DonneNombre() == 2) return true;
  return ATrait(4282) && (EstEnTete() || DonneEtatCasse() == 2);
}

bool Mot::AFormeCanonique(const kdt::ChaineN& texte) const { return DonneFormeCanonique() == texte; }

bool Mot::AMemeLemme(const Mot* autre) const {
  return autre && ChainesEgales(DonneLemme(0), autre->DonneLemme(0), kSansDiacritiques);
}

bool Mot::EstChaine(const kdt::ChaineN& texte) const { return ChainesEgales(forme_, texte, kSansCasse); }

bool Mot::FormeTerminePar(const kdt::ChaineN& texte) const { return ChaineTerminePar(forme_, texte, kSansCasse); }

bool Mot::FormeCanoniqueTermineParFaire() const { return DonneFormeCanonique().TerminePar(kdt::ChaineN("faire")); }

bool Mot::FormeCanoniqueTermineParMent() const { return DonneFormeCanonique().TerminePar(kdt::ChaineN("ment")); }

// The length test protects the index n - 3. 12.50 passes; 1.5 fails because its third character
// from the end is 1.
bool Mot::FormeCanoniqueTermineParPointEtDeuxChiffres() const {
  const kdt::ChaineN& t = DonneFormeCanonique();
  const std::size_t n = t.Longueur();
  return n >= 3 && t[n - 3] == u'.' && kdt::UniCaractere::EstChiffre(t[n - 2]) &&
         kdt::UniCaractere::EstChiffre(t[n - 1]);
}

namespace {

// The masculine singular past participle of the reading's verb, when the
// reading is of an accepted category; the null string otherwise.
kdt::ChaineN ParticipeMasculinSingulier(const Mot& m, bool admis) {
  // Stays empty when the category is not accepted, which makes the participle ending tests that
  // follow answer false.
  kdt::ChaineN p;
  if (admis) m.Conjugue(p, 64, 0, 0, 1, 1, m.DonneOptionsGraphie());
  return p;
}

}  // namespace

// Category 205 counts in any case, 208 only on request; the sibling tests on i, is, it and u
// accept both.
bool Mot::ParticipeTermineParConsonne(bool avec208) const {
  return TermineParConsonne(ParticipeMasculinSingulier(*this, categorie_ == 205 || (avec208 && categorie_ == 208)));
}

bool Mot::ParticipeTermineParI() const {
  return DernierEnMinuscule(ParticipeMasculinSingulier(*this, categorie_ == 205 || categorie_ == 208)) == u'i';
}

bool Mot::ParticipeTermineParIS() const {
  // The participle is conjugated once and read twice: for pris, position 2 from the end is i and
  // position 1 is s.
  const kdt::ChaineN p = ParticipeMasculinSingulier(*this, categorie_ == 205 || categorie_ == 208);
  return DernierEnMinuscule(p, 2) == u'i' && DernierEnMinuscule(p) == u's';
}

bool Mot::ParticipeTermineParIT() const {
  const kdt::ChaineN p = ParticipeMasculinSingulier(*this, categorie_ == 205 || categorie_ == 208);
  return DernierEnMinuscule(p, 2) == u'i' && DernierEnMinuscule(p) == u't';
}

bool Mot::ParticipeTermineParU() const {
  return DernierEnMinuscule(ParticipeMasculinSingulier(*this, categorie_ == 205 || categorie_ == 208)) == u'u';
}

bool Mot::EstZzsegment() const { return EstMotFixe(MotFixeZzsegment); }

// The lexeme flag the placeholder takes from its sub-segment's first code.
bool Mot::EstSousSegmentRetenu() const { return EstMotFixe(MotFixeZzsegment) && lexie_ && lexie_->EstDrapeau5(); }

bool Mot::EstPartenaireCoocDeFaire() const {
  // The unique_ptr owns the copy and frees it on return. The word number must be positive before
  // the cast, since a negative one would become a large unsigned number.
  std::unique_ptr<Mot> faire(CopieMotFixe(MotFixeFaireV, analex_));
  return faire && DonneNoMot() > 0 && faire->AMotCoocRelation1(static_cast<std::uint32_t>(DonneNoMot()));
}

bool Mot::AInfoFlexion1641Ou321Sans1668() const {
  return (DonneInfoFlexion(1641) || ATrait(321)) && !DonneInfoFlexion(1668);
}

bool Mot::EstMotNous() const {
  return EstMotNousPronPers452OuNsPronPers453() || EstMotNousPronPers1397OuNsPronPers1399() ||
         EstMotFixe(MotFixeNousPronPers1411) || EstMotFixe(MotFixeNsPronPers1412);
}

bool Mot::EstMotVous() const {
  auto* m = const_cast<Mot*>(this);
  return EstMotVousPronPers457OuVsPronPers458(m) || EstMotVousPronPers1404OuVsPronPers1406() ||
         EstMotVousPronPers1415OuVsPronPers1416(m);
}

bool Mot::EstNomPropreInfo1783() const { return categorie_ == 68 && DonneInfoFlexion(1783); }

bool Mot::EstNomPropreInfo1783Ou1726() const {
  return categorie_ == 68 && (DonneInfoFlexion(1783) || DonneInfoFlexion(1726));
}

bool Mot::EstCategoriePourArticle(bool drapeau) const {
  const InfoFormeLexie f = DonneInfoForme();
  return f && EstCategoriePourArticleForme(*f, drapeau);
}

// A true answer can change this reading. Equal word numbers, a non-zero octet, flag 25 or a length
// different from the text are refused first; equal categories then pass untouched, before the
// cases that rewrite the verb form.
bool Mot::EstCompatiblePourSuggestion(const Mot* remplace, const kdt::ChaineN& texte) {
  if (!remplace || DonneNoMot() == remplace->DonneNoMot() || DonneAttributOctet() != 0 || EstDrapeau25() ||
      forme_.Longueur() != texte.Longueur())
    return false;
  if (categorie_ == remplace->DonneCategorie()) return true;
  if (remplace->DonneCategorie() == 208) {
    if (categorie_ == 51) return true;
    if (categorie_ != 151) return false;
    // A reading of category 151 that replaces a 208 takes over its gender and number and becomes
    // 208 itself, so the caller must not count on its earlier category.
    MetsMorphoVerbe(64, 0, 0, remplace->DonneGenre(), remplace->DonneNombre());
    MetsCategorie(208);
    return true;
  }
  // Against a 205 the morphology is rewritten in the same way, but the category stays 151.
  if (remplace->DonneCategorie() == 205 && categorie_ == 151) {
    MetsMorphoVerbe(64, 0, 0, remplace->DonneGenre(), remplace->DonneNombre());
    return true;
  }
  return false;
}

// Number and gender are bit masks, 1 for singular or masculine and 2 for plural or feminine, so a
// value of 3 meets either demand. With nombre 10 and DonneNombre() 1, 1 & 2 is 0 and the reading
// is refused. Number and gender codes outside the listed pairs set no condition.
bool Mot::VerifieConditionsFlexionRegion(bool a, std::uint8_t marque, std::uint16_t nombre, std::uint16_t genre,
                                         std::uint16_t region) const {
  if (a && marque != 128) return false;
  if ((nombre == 10 || nombre == 4113) && !(DonneNombre() & 2)) return false;
  if ((nombre == 2276 || nombre == 4112) && !(DonneNombre() & 1)) return false;
  if ((genre == 9 || genre == 4114) && !(DonneGenre() & 2)) return false;
  if ((genre == 2241 || genre == 4115) && !(DonneGenre() & 1)) return false;
  if (region == 0) return true;
  // Region 136 demands the Quebec or Canada setting, and any other non-zero region demands that it
  // is not set.
  return (region == 136) == EstRegionQuebecCanada(contextePerso_);
}

// NoMotAnnexe is used only when the whole chain to it exists and it is not 0; otherwise the
// reading's own number stands.
std::int32_t Mot::DonneNoMotPrincipal() const {
  const InfoFormeLexie f = DonneInfoForme();
  return f && f->InfoMot && f->InfoMot->NoMotAnnexe ? static_cast<std::int32_t>(f->InfoMot->NoMotAnnexe) : DonneNoMot();
}

std::int32_t Mot::DonneNoMotReference() const { return ADrapeauLexie() ? DonneNoMotDico() : DonneNoMotPrincipal(); }

// Marks are appended in table order after those already in the vector, and duplicates are not
// removed.
void Mot::AjouteMarquesUsage(std::vector<int>& marques) const {
  static constexpr std::pair<typTrait, int> kMarques[] = {{116, 141}, {136, 165},  {149, 192},  {164, 150},
                                                          {165, 154}, {3177, 187}, {3176, 143}, {135, 161}};
  for (const auto& [trait, marque] : kMarques)
    if (ATrait(trait)) marques.push_back(marque);
}

std::size_t Mot::CompteElementsTrait(typTrait code) const { return DonneChainesAttribut(code).size(); }

typCateg Mot::DonneCategorieSimplifiee() const {
  if ((categorie_ == 45 || categorie_ == 51) && ADrapeauLexie7()) return 67;
  // Categories 205 and 208 are folded into 151, so readings of the three compare as one category.
  if (categorie_ == 205 || categorie_ == 208) return 151;
  return categorie_;
}

namespace {

// The word has dictionary trait `code` with a value its lexeme marks 1355,
// holding unconditionally: an empty value text, or trait 1423.
bool ATraitSansConditionEt1355(const Mot& m, std::uint16_t code) {
  if (!m.ATrait(code) || !m.AttributContient1355(code)) return false;
  return m.DonneTexteTrait(code, false).EstVide() || m.ATrait(1423);
}

// One of the descriptive traits (333 included) held unconditionally, 307
// only with information 1645.
bool EstDescriptifSansTexteDe(const Mot& m) {
  for (std::uint16_t t : kTraitsDescriptifs)
    if (ATraitSansConditionEt1355(m, t)) return true;
  return m.AInfoFlexionSauf(1645) && ATraitSansConditionEt1355(m, kTraitDescriptifAvec1645);
}

}  // namespace

bool Mot::EstDescriptifSansTexte() { return EstDescriptifSansTexteDe(*this); }

// The usage test's name for the same question, on a const reading.
bool Mot::AConditionCooc() const { return EstDescriptifSansTexteDe(*this); }

// ---- Form-restricted usage traits --------------------------------------------------------------

// The first usage trait the reading's form fits, by number, gender, mood and
// region. Step 6 (trait 3163 for a reading whose inflection flag word has
// bit 28 without bit 29, under the traditional spelling) never holds: our
// readings carry no such flag word.
int Mot::DonneTraitDeFormeParmi81(std::uint16_t* sortie) {
  *sortie = 2930;
  // Stores the trait and returns 1, so a rule can end the method in one expression; sortie keeps
  // 2930 when no rule fits.
  const auto trouve = [sortie](std::uint16_t t) {
    *sortie = t;
    return 1;
  };
  // For these categories trait 284 settles the matter alone: if it does not fit the inflection,
  // the method returns 0 without trying the later traits.
  if ((categorie_ == 151 || categorie_ == 205 || categorie_ == 208) && ATrait(284))
    return ATraitPourSaFlexion(284) ? trouve(284) : 0;
  const std::uint8_t nombre = DonneNombre(), genre = DonneGenre();
  // The order is the priority. A reading with both 81 and 84 reports 81 whatever its number,
  // because these three unconditional traits are asked before those tied to number or gender.
  if (ATrait(81)) return trouve(81);
  if (ATrait(85)) return trouve(85);
  if (ATrait(3161)) return trouve(3161);
  if (ATrait(84) && (nombre & 2)) return trouve(84);
  if (ATrait(93) && (nombre & 1)) return trouve(93);
  if (genre & 1) {
    if (ATrait(83)) return trouve(83);
    if (ATrait(86)) return trouve(86);
  }
  if (ATrait(91) && (genre & 1) && (nombre & 2)) return trouve(91);
  if (ATrait(82) && (genre & 2)) return trouve(82);
  if (ATrait(92) && categorie_ == 208) return trouve(92);
  if (ATrait(87) && EstVerbeOuAuxiliaire206EtModesBit32(this)) return trouve(87);
  const bool quebec = EstRegionQuebecCanada(DonneContextePerso());
  // Under the Quebec or Canada setting trait 3160 ends the search with 0; trait 3162 could not
  // have held there either.
  if (ATrait(3160)) return quebec ? 0 : trouve(3160);
  if (ATrait(3162) && (nombre & 1) && !quebec) return trouve(3162);
  return 0;
}

// On false, trait still holds the 2930 written by DonneTraitDeFormeParmi81, so a caller has to go
// by the returned value.
bool DonneTraitVariante(Mot* m, std::uint16_t* trait) {
  if (m->DonneTraitDeFormeParmi81(trait)) return true;
  // The one link our lexicon gives: a noun to its other gender.
  if (m->EstCategorie(45) && m->ATrait(kTraitNomDeDeuxGenres)) {
    *trait = kTraitNomDeDeuxGenres;
    return true;
  }
  return false;
}

// Gives the callee a place to write, since it stores through its pointer at once, and keeps only
// the yes or no.
bool EvalueAvecTampon(Mot* m) {
  std::uint16_t code = 0;
  return m->DonneTraitDeFormeParmi81(&code) != 0;
}

bool Mot::AFormeDicoTraitRegional() {
  for (typTrait t : {105, 4289, 3167, 3168, 106, 3166, 107, 108})
    if (ATrait(t)) return true;
  return false;
}

// Trait 288 decides alone for the three categories listed, as 284 does in
// DonneTraitDeFormeParmi81. Otherwise 94 and 97 hold without condition, and the rest need a bit of
// gender or number, or category 208.
bool Mot::ATraitDeFormeParmi94() {
  if ((categorie_ == 151 || categorie_ == 205 || categorie_ == 208) && ATrait(288)) return ATraitPourSaFlexion(288);
  const std::uint8_t nombre = DonneNombre(), genre = DonneGenre();
  return ATrait(94) || ATrait(97) || (ATrait(95) && (genre & 2)) || (ATrait(104) && (genre & 1)) ||
         (ATrait(96) && (nombre & 2)) || (ATrait(3165) && (nombre & 1)) || (ATrait(103) && categorie_ == 208);
}
