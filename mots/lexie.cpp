/*
 * Fills a lexeme from a dictionary form, gathers its attributes and descriptors into tables, and
 * answers queries from them. InitialiseDepuisForme sets the form, variant and case code, then
 * CollecteTables either takes a cached result or runs CollecteAttributs on a CollecteurAttributs,
 * whose destructor builds the tables and hands them to the lexeme. Clones share the tables and the
 * form through counted pointers; the form is copied before a change. Some queries read the tables,
 * others go straight to the form, and the display texts are computed on demand. Verb and
 * personal-dictionary lexemes add their own cloning and inflection lookups, and the last functions
 * pass inflection requests to rdico under the lexeme's identity.
 */
#include "mots/lexie.h"

#include <algorithm>
#include <iterator>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dico/formes/graphies_flexion.h"
#include "mots/cooc_mot.h"
#include "mots/copie_textes.h"
#include "mots/forme_lexie.h"
#include "mots/relais_analex.h"
#include "mots/reserve_lectures.h"
#include "mots/tables_lexie_en_cache.h"
#include "kdt/stockages_gardes.h"
#include "kdt/textes_gardes.h"
#include "reglages/services_reglages.h"
#include "verbule/separateurs.h"

// Sums up the capitals of a text: 0 no letter, 1 no capital, 2 all capitals, 6 a capital on the
// first letter alone, 3 any other mix. «Paris» gives 6, «PARIS» 2, «aB» 3. Characters that are not
// letters are skipped, so «-Paris» also gives 6.
std::uint8_t CodeCasseTexte(const kdt::ChaineN& texte) {
  int lettres = 0, majuscules = 0;
  bool premiereMajuscule = false;
  // Only the first 90 UTF-16 units count; a capital further on changes nothing.
  const std::u16string_view t(texte.U16().data(), std::min<std::size_t>(texte.Longueur(), 90));
  for (const char16_t c : t) {
    bool majuscule;
    if (c < 0x80) {
      // An ASCII letter is a capital when its bit 5 is clear.
      const char16_t m = c | 0x20;
      // Setting bit 5 also moves some signs, but not into the letters: «@» (0x40) becomes 0x60,
      // just below «a», and «[» (0x5B) becomes 0x7B, just above «z».
      if (m < u'a' || m > u'z') continue;
      majuscule = !(c & 0x20);
    } else {
      if (!kdt::UniCaractere::EstLettreHorsAscii(c)) continue;
      majuscule = kdt::UniCaractere::EstMajuscule(c);
    }
    if (majuscule) {
      if (lettres == 0) premiereMajuscule = true;
      ++majuscules;
    }
    ++lettres;
  }
  if (lettres == 0) return 0;
  if (majuscules == 0) return 1;
  // A lone capital such as «A» is both all capitals and an initial capital; it is given 6, not 2.
  if (majuscules == lettres) return lettres == 1 ? 6 : 2;
  if (majuscules == 1 && premiereMajuscule) return 6;
  return 3;
}

kdt::ChaineN BlancsConsolides(kdt::ChaineN texte) {
  texte.ConsolideBlancs();
  return texte;
}

// The parameters come in the order code2, code1, the reverse of CorrespondDescripteur: swapping
// them compiles without a word, since both have the same type.
DescripteurSemantique DescripteurDeClasse(std::uint16_t code2, std::uint16_t code1) {
  DescripteurSemantique d;
  d.Code1 = code1;
  d.Code2 = code2;
  d.Poids = 128;
  return d;
}

bool CorrespondDescripteur(const DescripteurSemantique& d, std::uint16_t code1, std::uint16_t code2,
                           ValeurAttribut* sortie, bool strict) {
  // The match runs on a copy, so that whatever it may change stays out of the caller's descriptor.
  DescripteurSemantique copie = d;
  return copie.Correspond(code1, code2, sortie, strict);
}

// ---- Lexie -------------------------------------------------------------------

// The lists' storage comes from the thread's reserve and goes back to it.
TablesLexie::TablesLexie(std::size_t nbAttributs, std::size_t nbDescripteurs, std::size_t nbCodes) {
  kdt::StockagesGardes<std::vector<typTrait>>::Reprends(traits, nbCodes);
  kdt::StockagesGardes<std::vector<DescripteurSemantique>>::Reprends(descripteurs, nbDescripteurs);
  kdt::StockagesGardes<std::vector<AttributLexie>>::Reprends(attributs, nbAttributs);
}

TablesLexie::~TablesLexie() {
  // The buffers inside the elements are given back first, while the lists still hold those
  // elements; the lists themselves go to the reserve afterwards.
  for (AttributLexie& a : attributs) a.valeur.GardeStockages();
  for (DescripteurSemantique& d : descripteurs) {
    d.Valeur1.GardeStockages();
    d.Valeur2.GardeStockages();
  }
  kdt::StockagesGardes<std::vector<typTrait>>::Garde(traits);
  kdt::StockagesGardes<std::vector<DescripteurSemantique>>::Garde(descripteurs);
  kdt::StockagesGardes<std::vector<AttributLexie>>::Garde(attributs);
}

namespace {
// Empty lists with static lifetime: Attributs() and Descripteurs() return references, and need
// something to refer to when the lexeme has no tables.
const std::vector<AttributLexie> kAucunAttribut;
const std::vector<DescripteurSemantique> kAucunDescripteur;
}  // namespace

Lexie::Lexie() = default;

// The texts' storage is kept for the thread's next lexemes.
Lexie::~Lexie() {
  RendsTexteDetruit(formeCanonique_);
  RendsTexteDetruit(texte_);
  RendsTexteDetruit(troisiemeTexte_);
}

const kdt::ChaineN& Lexie::IdentDico() const { return rdico::kIdentDicoPlumeralFR; }

// Without a form every bit reads as false.
bool Lexie::BitGenreNombre(unsigned bit) const { return forme_ && ((OctetGenreNombreMot(*forme_) >> bit) & 1); }

void Lexie::MetsDrapeau(unsigned bit, bool oui) {
  // A shift by 64 or more is undefined on a 64-bit value, so a flag number out of range is
  // ignored.
  if (bit >= 64) return;
  drapeaux_ = oui ? drapeaux_ | (std::uint64_t{1} << bit) : drapeaux_ & ~(std::uint64_t{1} << bit);
}

// Read from the form on first demand: kFrequenceALire marks a value not read yet, and -1 is kept
// when there is no form or no word record. Relaxed order is enough, because the figure stands
// alone: threads that both find the marker read the same form and store the same number.
std::int32_t Lexie::DonneFrequenceForme() const {
  std::int32_t f = frequence_.load(std::memory_order_relaxed);
  if (f == kFrequenceALire) {
    f = forme_ && forme_->InfoMot ? forme_->InfoMot->OctetSigne : -1;
    frequence_.store(f, std::memory_order_relaxed);
  }
  return f;
}

void Lexie::MetsNumeros(std::int32_t premier, std::int32_t second) {
  numero1_ = premier;
  numero2_ = second;
}

void Lexie::Initialise(RelaisAnalex* analex, const kdt::ChaineN& texte, typCateg categorie,
                       const InfoFormeLexie& forme) {
  // Keeps a reference of its own to the form for the whole call.
  InfoFormeLexie reference = forme;
  InitialiseDepuisForme(analex, texte, categorie, reference);
}

// Copy on write: clones share the form, so it is cloned while anyone else holds it and the change
// then touches this lexeme alone. Returns null when there is no form. The tables and a frequency
// already read are not refreshed here.
rdico::InfoFormeDicoFrancais* Lexie::DonneInfoFormeModifiable() {
  if (forme_ && forme_.use_count() > 1) forme_ = forme_->Clone();
  return forme_.get();
}

// The category, form, case code and variant number must all be set before CollecteTables: they
// make up the cache request and steer the collection itself.
void Lexie::InitialiseDepuisForme(RelaisAnalex* analex, const kdt::ChaineN& texte, typCateg categorie,
                                  const InfoFormeLexie& forme) {
  analex_ = analex;
  categorie_ = categorie;
  forme_ = forme;
  frequence_.store(kFrequenceALire, std::memory_order_relaxed);
  classeForme_ = forme_ ? ClasseDeForme(*forme_) : 0;
  // The codes run from 0 to 6, so three bits hold them.
  codeCasse_ = CodeCasseTexte(texte) & 7;
  static const kdt::ChaineN kZzverbe(u"zzverbe");
  // A text with this prefix is cut to its first 17 characters, though its case code above was
  // taken from the whole. An empty text leaves texte_ as it was.
  if (texte.CommencePar(kZzverbe))
    MetsTexte(texte.SousChaine(0, 17));
  else if (!texte.EstVide())
    MetsTexte(texte);
  MetsDrapeau(11, false);
  noVariante_ = forme_ ? forme_->NoVariante : 0;
  // Without a form the two word numbers keep their earlier values, whereas the variant number is
  // reset to 0.
  if (forme_) {
    noMot_ = static_cast<std::int32_t>(forme_->NoMot);
    noMotRepresentant_ = static_cast<std::int32_t>(forme_->DonneNoMotRepresentant());
  }
  // The cache is used only when the lexeme says its collection depends on the form alone;
  // otherwise the null pointer forces a full collection.
  CollecteTables(analex_ && CollecteDeLaFormeSeule() ? analex_->DonneTablesLexieEnCache() : nullptr);
  // These tests read the tables, so they have to follow the collection. Trait 1243 wins over 1235,
  // and with neither the indicator is left alone.
  if (ATrait(1243))
    indicateur_ = 0;
  else if (ATrait(1235))
    indicateur_ = 2;
  if (ATrait(447)) MetsMorpho(ValeurEntiereAttribut(447));
}

// The single place where new tables are installed: the trait count and the combination mark are
// copied out of them here, so the three must change together. Null tables give 0 and false.
void Lexie::MetsTables(std::shared_ptr<const TablesLexie> tables) {
  tables_ = std::move(tables);
  nbTraits_ = tables_ ? tables_->nbTraits : 0;
  tableCombinaisons_ = tables_ && tables_->tableCombinaisons;
}

const std::vector<AttributLexie>& Lexie::Attributs() const { return tables_ ? tables_->attributs : kAucunAttribut; }
const std::vector<DescripteurSemantique>& Lexie::Descripteurs() const {
  return tables_ ? tables_->descripteurs : kAucunDescripteur;
}

// Obtains the tables from the cache or by collecting. A collection also has side effects on the
// lexeme (flags 0 to 2, case code, alert code), so a cached answer must replay them as well as
// supply the tables.
void Lexie::CollecteTables(TablesLexieEnCache* cache) {
  const TablesLexieEnCache::Demande demande{forme_.get(), noVariante_, categorie_ == 38, codeCasse_ == 6,
                                            infoPartagee_.get()};
  // The collector installs the tables in its destructor, at the end of this lambda. That scope
  // matters: tables_ is read for the cache right after collecte() returns.
  const auto collecte = [&] {
    CollecteurAttributs collecteur(analex_, *this);
    CollecteAttributs(analex_ ? analex_->Contexte() : nullptr, collecteur);
  };
  if (!cache || !TablesLexieEnCache::Admet(demande)) {
    collecte();
    return;
  }
  // On a hit the stored flags are added to those already set, never substituted for them.
  if (const TablesLexieEnCache::Resultat* r = cache->Trouve(demande)) {
    MetsTables(r->tables);
    drapeaux_ |= r->drapeaux;
    if (r->casseUn) codeCasse_ = 1;
    // The shared record's alert code, as the collection sets it.
    if (infoPartagee_)
      for (const PaireInfoPartagee& p : infoPartagee_->paires)
        if (p.code == 283) codeAlerte_ = p.valeur - 1;
    return;
  }
  // Flags 0 to 2 are only ever set by this collection, which reads none:
  // those it sets are told apart from those set before.
  const std::uint64_t avant = drapeaux_ & 7u;
  // Taken before the collection, which may turn a case code of 6 into 1.
  const std::uint8_t casseAvant = codeCasse_;
  drapeaux_ &= ~std::uint64_t{7};
  collecte();
  // Example: flag 0 was set before and the collection sets flag 2. The cache receives 4 alone,
  // while the lexeme ends with 5, both flags set.
  const auto poses = static_cast<std::uint8_t>(drapeaux_ & 7u);
  drapeaux_ |= avant;
  // The case mark is stored only if this collection itself changed the code to 1; a code that was
  // 1 from the start is not recorded as a change.
  cache->Garde(demande, {tables_, poses, casseAvant != codeCasse_ && codeCasse_ == 1});
}

// Passes one attribute list to the collector and notes the codes that also act on the lexeme. The
// two vu marks are carried by the caller from list to list, because their verdict needs all of
// them. Needs a form, which ValeurComplete receives.
void Lexie::EmetsListe(const std::vector<rdico::EntreeAttribut>& liste, CollecteurAttributs& collecteur, bool& vu1131,
                       bool& vu1180) {
  for (const rdico::EntreeAttribut& e : liste) {
    const std::uint16_t code = e.Code;
    // The mask has bits 0 to 9 and 18 to 20 set, which picks codes 1132 to 1141 and 1150 to 1152;
    // 1142 to 1149 do not raise flag 2. The range test before it keeps the shift between 0 and 20.
    if ((code >= 1132 && code <= 1152 && ((0x1C03FFu >> (code - 1132)) & 1)) || code == 3773) MetsDrapeau(2, true);
    if (code == 1341) MetsDrapeau(0, true);
    if (code == 3521) MetsDrapeau(1, true);
    if (code == 1131) vu1131 = true;
    // Code 1180 counts only for a text with an initial capital alone, case code 6.
    if (code == 1180 && codeCasse_ == 6) vu1180 = true;
    collecteur.AjouteAttribut(code, ValeurComplete(*forme_, e));
  }
}

// The order of emission is a rule: ValeurDAttribut returns the first record of a code, so the
// word's attributes hide those of the variant, these hide the form's own, and the shared pairs
// come last.
void Lexie::CollecteAttributs(const ContextePerso*, CollecteurAttributs& collecteur) {
  if (forme_) {
    rdico::InfoFormeDicoFrancais& f = *forme_;
    // In category 38, a form with neither 1103 nor 1104 is given 1103 with the value 1, ahead of
    // all its other attributes.
    if (categorie_ == 38 && !f.TrouveAttribut(1103, nullptr) && !f.TrouveAttribut(1104, nullptr))
      collecteur.AjouteAttribut(1103, ValeurAttribut::Entier(1));
    auto emetsDescripteurs = [&](const std::vector<DescripteurSemantique>& liste) {
      for (const DescripteurSemantique& d : liste)
        if (d.Code1 != 0 || d.Code2 != 0) collecteur.AjouteAttributCompose(d);
    };
    // Word descriptors precede form descriptors, and ADescripteur stops at the first match. Those
    // with both codes 0 are skipped.
    if (f.InfoMot) emetsDescripteurs(f.InfoMot->Descripteurs);
    emetsDescripteurs(f.Descripteurs);
    bool vu1131 = false, vu1180 = false;
    if (f.InfoMot) {
      EmetsListe(f.InfoMot->Attributs, collecteur, vu1131, vu1180);
      // A variant number beyond the list simply has no attributes of its own.
      if (noVariante_ < f.InfoMot->AttributsParVariante.size())
        EmetsListe(f.InfoMot->AttributsParVariante[noVariante_], collecteur, vu1131, vu1180);
    }
    EmetsListe(f.Attributs, collecteur, vu1131, vu1180);
    // Decided after the three lists, since a 1131 in the last one still cancels a 1180 seen in the
    // first.
    if (vu1180 && !vu1131) codeCasse_ = 1;
  }
  // Shared pairs apply even to a lexeme without a form. Code 283 becomes the alert code and not an
  // attribute; it and codes 2419 to 2422 are stored one higher than their meaning. A pair (2420,
  // 3) thus yields 2, while a pair (500, 3) yields 3.
  if (infoPartagee_) {
    for (const PaireInfoPartagee& p : infoPartagee_->paires) {
      if (p.code == 283)
        codeAlerte_ = p.valeur - 1;
      else if (p.code >= 2419 && p.code <= 2422)
        collecteur.AjouteAttribut(p.code, ValeurAttribut::Entier(p.valeur - 1));
      else
        collecteur.AjouteAttribut(p.code, ValeurAttribut::Entier(p.valeur));
    }
  }
}

namespace {
// The filter ahead of the codes (see CollecteurAttributs and Lexie::ATrait).
constexpr std::size_t kMotsFiltreTraits = 8;
}  // namespace

// Searches the codes that follow the filter words. The tables must exist and hold at least one
// attribute: with an empty code list the subtraction of the filter size would wrap around.
bool Lexie::ATraitDansBlocs(typTrait code) const {
  const typTrait* t = tables_->traits.data() + kMotsFiltreTraits;
  const std::size_t taille = tables_->traits.size() - kMotsFiltreTraits;
#if defined(__SSE2__)
  // The eight codes of a block compared at once.
  const __m128i cle = _mm_set1_epi16(static_cast<short>(code));
#endif
  for (std::size_t bloc = 0; bloc + 8 <= taille; bloc += 8) {
    // The first block is compared in all cases; a later one only if the list exceeds eight codes
    // and the block does not begin with padding. With 12 attributes, blocks 0 and 8 are compared
    // and the 0 at position 16 ends the search.
    if (bloc > 0 && (nbTraits_ <= 8 || t[bloc] == 0)) break;
#if defined(__SSE2__)
    // The load needs no alignment but reads eight whole codes; the list is sized in full blocks so
    // that it stays inside.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + bloc));
    // An equal code sets both its bytes, so any bit in the mask means a match.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(v, cle)) != 0) return true;
#else
    for (std::size_t i = bloc; i < bloc + 8; ++i)
      if (t[i] == code) return true;
#endif
  }
  return false;
}

// On a miss sortie is left untouched. A null sortie asks for presence alone.
bool Lexie::TrouveAttribut(std::uint16_t code, ValeurAttribut* sortie) {
  const ValeurAttribut* v = ValeurDAttribut(code);
  if (v && sortie) *sortie = *v;
  return v != nullptr;
}

// Returns the first record of the code, as a pointer into the tables: it holds only as long as
// they do, so it must not outlive a new call to MetsTables or the lexeme.
const ValeurAttribut* Lexie::ValeurDAttribut(std::uint16_t code) const {
  for (const AttributLexie& a : Attributs())
    if (static_cast<std::uint16_t>(a.code) == code) return &a.valeur;
  return nullptr;
}

// Tells whether the list stored under this code names the word noMot. The mark tested first is
// raised when the collector meets a list under a combination code, so lexemes without one answer
// at once.
bool Lexie::ListePartenaire(typTrait code, std::int32_t noMot) const {
  if (!tableCombinaisons_) return false;
  for (const AttributLexie& a : Attributs()) {
    if (static_cast<typTrait>(a.code) != code) continue;
    // The first record of the code decides.
    if (a.valeur.Genre() != ValeurAttribut::kListe) return false;
    for (const ValeurAttribut::Entree& e : a.valeur.Entrees())
      if (e.entier == noMot) return true;
    return false;
  }
  return false;
}

// Returns copies of all records of the code in emission order, where ValeurDAttribut stops at the
// first.
std::vector<AttributLexie> Lexie::DonneAttributs(std::uint16_t code) {
  std::vector<AttributLexie> liste;
  for (const AttributLexie& a : Attributs())
    if (static_cast<std::uint16_t>(a.code) == code) liste.push_back(a);
  return liste;
}

std::uint8_t Lexie::PoidsAttribut(std::uint16_t code) {
  ValeurAttribut v;
  // An absent attribute weighs 0.
  if (!TrouveAttribut(code, &v)) return 0;
  return PoidsDeValeur(code, v);
}

// An absent attribute and one whose value is 0 give the same answer; ATrait tells them apart.
std::int32_t Lexie::ValeurEntiereAttribut(std::uint16_t code) {
  const ValeurAttribut* v = ValeurDAttribut(code);
  return v ? ValeurEntiereDeValeur(code, *v) : 0;
}

bool Lexie::ADescripteur(std::uint16_t code1, std::uint16_t code2, ValeurAttribut* sortie, bool strict) {
  // With flag 6 set, second code 1645 is refused before any descriptor is read, so sortie is left
  // alone.
  if (code2 == 1645 && EstDrapeau6()) return false;
  for (const DescripteurSemantique& d : Descripteurs())
    if (CorrespondDescripteur(d, code1, code2, sortie, strict)) return true;
  return false;
}

namespace {
// Splits a packed code, 12000 + 561 × code1 + code2. For 12600 the remainder 600 gives the pair
// (1, 39), and the upper bound 13683 gives (3, 0). A code outside the range is a plain second
// code, with 0 as the first.
void DecomposeCode(std::uint16_t code, std::uint16_t& code1, std::uint16_t& code2) {
  if (code >= 12000 && code <= 13683) {
    code1 = static_cast<std::uint16_t>((code - 12000) / 561);
    code2 = static_cast<std::uint16_t>((code - 12000) % 561);
  } else {
    code1 = 0;
    code2 = code;
  }
}
}  // namespace

bool Lexie::DonneFlexion(std::uint16_t code, ValeurAttribut* sortie, bool strict) {
  std::uint16_t c1, c2;
  DecomposeCode(code, c1, c2);
  return ADescripteur(c1, c2, sortie, strict);
}

// Answers for three kinds of value. Flag 5 gives 0 for all of them, even 2312, whereas a missing
// descriptor gives 2312 its default of 128 and the others 0.
std::int32_t Lexie::DonneValeurDescripteur(std::uint16_t code1, std::uint16_t code2, std::uint16_t genre, bool strict) {
  if ((genre != 2903 && genre != 2311 && genre != 2312) || EstDrapeau5()) return 0;
  ValeurAttribut v;
  if (!ADescripteur(code1, code2, &v, strict)) return genre == 2312 ? 128 : 0;
  return ValeurDescripteurPour(genre, v);
}

// Walks the list until an item suits the kind asked for: 2903 skips items 1387 to 1389, 2311 skips
// those above 4405, and 2312 takes the very first, its value divided by 100 (6400 gives 64). A
// value that is not a list, or has no suitable item, falls to the default below.
std::int32_t Lexie::ValeurDescripteurPour(std::uint16_t genre, const ValeurAttribut& v) {
  if (v.Genre() == ValeurAttribut::kListe) {
    for (const ValeurAttribut::Entree& e : v.Entrees()) {
      std::int32_t item = static_cast<std::int32_t>(e.entier);
      if (genre == 2903 && (item < 1387 || item > 1389)) return item;
      if (genre == 2311 && item <= 4405) return item;
      if (genre == 2312) return static_cast<std::uint8_t>(e.valeur.ValeurEntiere() / 100);
    }
  }
  return genre == 2312 ? 128 : 0;
}

std::int32_t Lexie::DonneValeurDescripteurCompose(std::uint16_t code, std::uint16_t genre, bool strict) {
  std::uint16_t c1, c2;
  DecomposeCode(code, c1, c2);
  return DonneValeurDescripteur(c1, c2, genre, strict);
}

// Compares the second code alone, whatever the first, unlike ADescripteur.
bool Lexie::ADescripteurCode(std::uint16_t code) const {
  const std::vector<DescripteurSemantique>& descripteurs = Descripteurs();
  return std::any_of(descripteurs.begin(), descripteurs.end(),
                     [code](const DescripteurSemantique& d) { return d.Code2 == code; });
}

// Looks in the form and not in the tables, so attributes that came from the shared pairs are not
// seen here.
bool Lexie::AttributContientValeur(std::uint16_t attribut, std::uint16_t valeur) const {
  return forme_ && AttributFormeContient(*forme_, attribut, valeur);
}

namespace {
// Gate for the three readers below: any other attribute code is answered false before the form is
// consulted.
bool EstAttributRegional(std::uint16_t a) {
  return (a >= 307 && a <= 309) || (a >= 315 && a <= 325) || (a >= 332 && a <= 335) || a == 4054 || a == 4067 ||
         a == 4092;
}
}  // namespace

bool Lexie::AttributContient1383(std::uint16_t a) const {
  return EstAttributRegional(a) && AttributContientValeur(a, 1383);
}
bool Lexie::AttributContient1355(std::uint16_t a) const {
  return EstAttributRegional(a) && AttributContientValeur(a, 1355);
}
bool Lexie::AttributContient4265(std::uint16_t a) const {
  return EstAttributRegional(a) && AttributContientValeur(a, 4265);
}

// Empties the output, so that a list reused by the caller keeps nothing from an earlier call.
void Lexie::DonneEntreesStructurees(std::vector<ValeurAttribut>& sortie, std::uint8_t) { sortie.clear(); }
void* Lexie::CreeObjetAttribut4208(int) { return nullptr; }
void* Lexie::CreeObjetAttribut381() { return nullptr; }
bool Lexie::TesteForme() const { return false; }
// A lexeme without a form counts as particular.
bool Lexie::EstFormeParticuliere() const { return !forme_ || EstFormeDeGenreParticulier(*forme_); }

// Rebuilds the canonical form from texte_, overwriting what it held. Flags 4 and 5 change the case
// only when flag 7 is set too, and 4 wins if both are present.
void Lexie::CalculeFormeAffichee(int) {
  kdt::CopieTexte(formeCanonique_, texte_);
  if (EstDrapeau7()) {
    if (EstDrapeau4())
      formeCanonique_.Minusculise();
    else if (EstDrapeau5())
      formeCanonique_.Majusculise();
  }
  if (TesteForme() && !(analex_ && analex_->SansMajusculeInitiale()) && !formeCanonique_.EstVide()) {
    // Trait 3696 keeps the initial of a longer text as it is; a one-letter text is capitalised in
    // spite of it.
    if (formeCanonique_.Longueur() > 1 && ATrait(3696)) return;
    formeCanonique_.MajusculisePremiereLettre();
  }
}

void Lexie::CalculeFormeCanonique(int) { CalculeFormeAffichee(0); }

// An empty canonical form means not computed yet, so the mode matters only for the call that
// computes it. The reference is to the lexeme's own buffer, which later setters overwrite.
const kdt::ChaineN& Lexie::DonneFormeCanonique(const ContextePerso*, int mode) {
  if (formeCanonique_.EstVide()) CalculeFormeCanonique(mode);
  return formeCanonique_;
}

kdt::ChaineN Lexie::DonneCopieFormeCanonique(const ContextePerso* contexte) { return DonneFormeCanonique(contexte); }

const kdt::ChaineN& Lexie::DonneTexte(const ContextePerso*) {
  // A text found empty is filled from a canonical form computed on the spot; if that gives
  // something, later calls return it directly.
  if (texte_.EstVide()) {
    CalculeFormeCanonique(0);
    kdt::CopieTexte(texte_, formeCanonique_);
  }
  return texte_;
}

bool Lexie::DonneNoModeleConjugaison(std::int32_t&) { return false; }

// Copied into the lexeme's own buffers (kept when large enough), then consolidated.
void Lexie::MetsFormeCanonique(const kdt::ChaineN& texte) {
  kdt::CopieTexte(formeCanonique_, texte);
  formeCanonique_.ConsolideBlancs();
}
void Lexie::MetsTexte(const kdt::ChaineN& texte) {
  kdt::CopieTexte(texte_, texte);
  texte_.ConsolideBlancs();
}

// Setting the flag lowers the texts already present at once; clearing it does not bring their
// capitals back.
void Lexie::MetsDrapeau4(bool oui) {
  MetsDrapeau(4, oui);
  if (!EstDrapeau4()) return;
  if (!formeCanonique_.EstVide()) formeCanonique_.Minusculise();
  if (!texte_.EstVide()) texte_.Minusculise();
}

bool Lexie::CommenceParVoyelleOuH() {
  // Takes the first text at hand, canonical form before texte_, and computes one only when both
  // are empty. If the result is still empty the answer is false.
  const kdt::ChaineN& t = !formeCanonique_.EstVide() ? formeCanonique_
                          : !texte_.EstVide()        ? texte_
                                                     : DonneFormeCanonique();
  return !t.EstVide() && kdt::UniCaractere::EstVoyelleOuH(t[0]);
}

// Copies field by field into an existing lexeme, with the caller's analex in place of the
// source's. A field added to Lexie has to be added here as well, or clones will not carry it;
// subclass fields are the business of each Clone.
void Lexie::CopieDans(Lexie& copie, RelaisAnalex* analex, bool effaceBits01) const {
  copie.premierMot_ = premierMot_;
  copie.noMot_ = noMot_;
  copie.noMotRepresentant_ = noMotRepresentant_;
  copie.noVariante_ = noVariante_;
  copie.numero1_ = numero1_;
  copie.numero2_ = numero2_;
  copie.categorie_ = categorie_;
  copie.analex_ = analex;
  copie.infoPartagee_ = infoPartagee_;
  // The copy shares the form; either lexeme copies it before a change
  // (DonneInfoFormeModifiable).
  copie.forme_ = forme_;
  // An unread frequency is copied as its marker, and the copy then reads it for itself from the
  // shared form.
  copie.frequence_.store(frequence_.load(std::memory_order_relaxed), std::memory_order_relaxed);
  // Flags 0 to 11 are the source's (0 and 1 cleared when asked), in one mask.
  const std::uint64_t copies = effaceBits01 ? 0xFFCu : 0xFFFu;
  // Flags from 12 up stay the copy's own.
  copie.drapeaux_ = (copie.drapeaux_ & ~std::uint64_t{0xFFF}) | (drapeaux_ & copies);
  // The tables are shared: no lexeme changes them, so their two figures are
  // the source's (one shared count taken, none dropped).
  copie.tables_ = tables_;
  copie.nbTraits_ = nbTraits_;
  copie.tableCombinaisons_ = tableCombinaisons_;
  CopieTexteSaufVides(copie.formeCanonique_, formeCanonique_);
  CopieTexteSaufVides(copie.texte_, texte_);
  CopieTexteSaufVides(copie.troisiemeTexte_, troisiemeTexte_);
  copie.codeAlerte_ = codeAlerte_;
  copie.classeForme_ = classeForme_;
  copie.indicateur_ = indicateur_;
  copie.codeCasse_ = codeCasse_;
}

// A subclass with fields of its own needs its own Clone: this one creates a plain Lexie and would
// drop them.
Lexie* Lexie::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  Lexie* copie = ReserveLectures::NouvelleLexie();
  CopieDans(*copie, analex, effaceBits01);
  return copie;
}

void Lexie::Complete(std::string*, Mot*) {}
void Lexie::Prepare(int) {}
CoocDico* Lexie::CedeConditionsCooc(int, int) { return nullptr; }
void Lexie::VerifieAlertesCooc(ContexteAnalyse*, SArbre*, Mot*) {}

// Each control character, tabs and the item separator 11 included, becomes one space, so the
// length and all positions are unchanged.
kdt::ChaineN Lexie::RemplaceCarsDeControle(const kdt::ChaineN& texte, int) const {
  std::u16string s = texte.U16();
  for (char16_t& c : s)
    if (c < 0x20) c = u' ';
  return kdt::ChaineN(s);
}

// Before a vowel or h, elision is admitted unless trait 1230 or 1229 forbids it. Before anything
// else, or with no following text, only trait 3461 admits it.
bool Lexie::AdmetElision(const kdt::ChaineN& texteSuivant) {
  if (texteSuivant.EstVide() || !kdt::UniCaractere::EstVoyelleOuH(texteSuivant[0])) return ATrait(3461);
  return !(ATrait(1230) || ATrait(1229));
}

namespace {
// Calls f on each item of a trait's text (separator 11), the empty ones
// skipped, until f returns false.
template <class F>
void PourChaqueItem(std::u16string_view t, F&& f) {
  // For the text «a», 11, 11, «b» the calls are (0, 1) and (3, 4): the empty item between the
  // separators is passed over. The end is exclusive.
  for (std::size_t debut = 0; debut < t.size();) {
    std::size_t fin = t.find(char16_t(11), debut);
    if (fin == std::u16string_view::npos) fin = t.size();
    if (fin > debut && !f(debut, fin)) return;
    debut = fin + 1;
  }
}
}  // namespace

// Adds to liste without emptying it first, so several traits can be gathered by successive calls.
void Lexie::DonneChainesTrait(const ContextePerso* contexte, std::vector<kdt::ChaineN>& liste, typTrait trait) {
  if (!ATrait(trait)) return;
  const kdt::ChaineN texte = DonneChaineAttribut(contexte, trait, 7);
  PourChaqueItem(texte.Vue(), [&](std::size_t debut, std::size_t fin) {
    liste.emplace_back(texte.Donnees() + debut, fin - debut);
    return true;
  });
}

kdt::ChaineN Lexie::DonnePremiereChaineTrait(const ContextePerso* contexte, typTrait trait) {
  if (!ATrait(trait)) return kdt::ChaineN();
  kdt::ChaineN texte = DonneChaineAttribut(contexte, trait, 7);
  std::size_t debut = 0, fin = 0;
  PourChaqueItem(texte.Vue(), [&](std::size_t d, std::size_t f) {
    debut = d;
    fin = f;
    return false;
  });
  // An item passed on is never empty, so its end is at least 1: an end of 0 means none was found.
  if (fin == 0) return kdt::ChaineN();
  // The item is cut in place: a text of one item is not copied.
  texte.EnleveFin(texte.Longueur() - fin);
  // The tail has to go first, since removing the start would shift the end. With a separator,
  // «ab», a separator and «c», the item is (1, 3): two characters leave the end, then one the
  // start, and «ab» remains.
  texte.EnleveDebut(debut);
  return texte;
}

// Reads the form directly. The empty string stands both for a missing attribute and for an empty
// value.
kdt::ChaineN Lexie::DonneChaineAttribut(const ContextePerso*, std::uint16_t attribut, int) {
  if (!forme_) return kdt::ChaineN();
  ValeurAttribut v;
  if (!forme_->TrouveAttribut(attribut, &v)) return kdt::ChaineN();
  kdt::ChaineN texte;
  // A text value is copied into a kept buffer: a caller that gives the
  // result back to the thread's reserve takes no block.
  if (v.Genre() == ValeurAttribut::kTexte)
    kdt::CopieTexte(texte, v.ValeurTexte());
  else
    texte = TexteDeValeur(v);
  v.GardeStockages();  // for the next value read on this thread
  return texte;
}

kdt::ChaineN Lexie::DonneChaineAttributCourte(const ContextePerso* contexte, std::uint16_t attribut) {
  return DonneChaineAttribut(contexte, attribut, 5);
}

// On failure neither texte nor codes is written. The second code is set to 0 on success.
bool Lexie::DonneValeurAttributForme(std::uint16_t attribut, kdt::ChaineN& texte, std::uint16_t codes[2]) {
  ValeurAttribut v;
  if (!forme_ || !forme_->TrouveAttribut(attribut, &v)) return false;
  texte = TexteDeValeur(v);
  codes[0] = v.PremierCode();
  codes[1] = 0;
  v.GardeStockages();
  return true;
}

// A list gives one string per entry, empty ones included; any other value gives a single string. A
// missing attribute gives an empty list.
std::vector<kdt::ChaineN> Lexie::DonneChainesAttribut(std::uint16_t attribut) {
  std::vector<kdt::ChaineN> liste;
  ValeurAttribut v;
  if (!forme_ || !forme_->TrouveAttribut(attribut, &v)) return liste;
  if (v.Genre() == ValeurAttribut::kListe) {
    for (const ValeurAttribut::Entree& e : v.Entrees()) liste.push_back(e.texte);
  } else {
    liste.push_back(TexteDeValeur(v));
  }
  v.GardeStockages();
  return liste;
}

// Writes the joined items into the caller's buffer in two passes, the first adding up the lengths
// so that the buffer is sized once. A missing attribute or an empty list returns false and leaves
// sortie as it was.
bool Lexie::EcritChainesAttribut(std::uint16_t attribut, int sorte, kdt::ChaineN& sortie) {
  ValeurAttribut v;
  if (!forme_ || !forme_->TrouveAttribut(attribut, &v)) return false;
  const bool liste = v.Genre() == ValeurAttribut::kListe;
  const std::size_t n = liste ? v.Entrees().size() : 1;
  // The items are views into v, so its storage may be given back only after the text has been
  // appended. A value that is neither a list nor a text counts as one empty item.
  const auto item = [&](std::size_t i) -> std::u16string_view {
    if (liste) return v.Entrees()[i].texte.Vue();
    return v.Genre() == ValeurAttribut::kTexte ? v.ValeurTexte().Vue() : std::u16string_view();
  };
  const auto separateur = [&](std::size_t i) -> std::u16string_view {
    if (i == 0) return {};
    // Kind 7 joins with the character PourChaqueItem cuts on: three one-letter items make a text
    // of length 5.
    return sorte == 7 ? std::u16string_view(u"\v") : SeparateurAvantItem(sorte, i, n);
  };
  std::size_t longueur = 0;
  for (std::size_t i = 0; i < n; ++i) longueur += separateur(i).size() + item(i).size();
  if (n > 0) {
    kdt::AjusteTexte(sortie, longueur);
    std::u16string& texte = sortie.Tampon();
    texte.clear();
    for (std::size_t i = 0; i < n; ++i) texte.append(separateur(i)).append(item(i));
  }
  v.GardeStockages();  // for the next value read on this thread
  return n > 0;
}

// Returns the first gloss found in a fixed order of preference. Attribute 3195 comes ahead of 336
// when premierChoix is set and just after it otherwise.
kdt::ChaineN Lexie::DonneGlose(const ContextePerso* contexte, std::uint32_t, bool genre, bool, bool premierChoix) {
  auto texte = [&](std::uint16_t code) { return DonneChaineAttribut(contexte, code, 0); };
  auto present = [&](std::uint16_t code) { return forme_ && forme_->TrouveAttribut(code, nullptr); };
  if (premierChoix && present(3195)) return texte(3195);
  if (present(336)) {
    if (categorie_ == 684) return kdt::ChaineN("\v1Chiffre <i>") + texte(336) + kdt::ChaineN("</i>.");
    return texte(336);
  }
  if (present(3195)) return texte(3195);
  // Attribute 105 ends the search even when genre is false: the answer is then empty, and the
  // attributes tested further down are not tried.
  if (present(105)) return genre ? texte(105) : kdt::ChaineN();
  const bool quebec = EstRegionQuebecCanada(contexte);
  // The two regional attributes exclude each other, and both need genre; without it the search
  // goes straight to the list below.
  if (genre && quebec && present(3167)) return texte(3167);
  if (genre && !quebec && present(3168)) return texte(3168);
  // The order of this list is the preference, not the numbers: 3184 is tried before 345.
  for (std::uint16_t code : {337, 338, 346, 3184, 345})
    if (present(code)) return texte(code);
  return kdt::ChaineN();
}

void Lexie::DonneGraphiesGenreNombre(const ContextePerso*, bool, std::uint8_t genre, std::uint8_t nombre,
                                     std::uint8_t codeFlexion, std::uint16_t, kdt::ChaineN& sortie,
                                     std::vector<kdt::ChaineN>* liste) {
  std::uint8_t flexion = 0;
  if (codeFlexion == 0) {
    // Values 0 and 3 are read as 1. Gender 2 with number 1 gives 1 + 4 × 2 = 9, hence inflection
    // 19; gender 0 with number 2 gives 6, hence 18. A sum not listed returns with both outputs
    // untouched.
    const int g = (genre == 0 || genre == 3) ? 1 : genre, n = (nombre == 0 || nombre == 3) ? 1 : nombre;
    switch (n + 4 * g) {
      case 5:
        flexion = 17;
        break;
      case 6:
        flexion = 18;
        break;
      case 9:
        flexion = 19;
        break;
      case 10:
        flexion = 20;
        break;
      default:
        return;
    }
  } else {
    flexion = codeFlexion;
  }
  // Without inflection data only the canonical form answers, for the
  // inflections the form carries (or every one for an invariable entry).
  if (!(EstDrapeau3() || !forme_ || FormeAFlexion(*forme_, flexion))) return;
  // sortie is replaced, while liste, when given, is added to.
  sortie = DonneFormeCanonique();
  if (liste) liste->push_back(sortie);
}

// liste is emptied and receives the one spelling also returned. Flag 4 lowers this copy, not the
// stored canonical form.
kdt::ChaineN Lexie::DonneGraphies(const ContextePerso* contexte, std::uint32_t, std::vector<kdt::ChaineN>& liste) {
  liste.clear();
  kdt::ChaineN graphie = DonneFormeCanonique(contexte);
  if (EstDrapeau4()) graphie.Minusculise();
  liste.push_back(graphie);
  return graphie;
}

// At this level a lexeme has no spelling variants: the texts are empty and the tests false. Only
// the inflection group and region queries among them consult the form, with 0 when there is none.
kdt::ChaineN Lexie::DonneVarianteOrthographique3(const ContextePerso*, int) { return kdt::ChaineN(); }
kdt::ChaineN Lexie::DonneVarianteOrthographique0(const ContextePerso*, int) { return kdt::ChaineN(); }
kdt::ChaineN Lexie::DonneVarianteRectifiee(const ContextePerso*) { return kdt::ChaineN(); }
bool Lexie::AVarianteRectifiee(const ContextePerso*) { return false; }
kdt::ChaineN Lexie::DonneVarianteOrthographique1(const ContextePerso*, int) { return kdt::ChaineN(); }
kdt::ChaineN Lexie::DonneVarianteProche1(const ContextePerso*) { return kdt::ChaineN(); }
bool Lexie::AVarianteOrthographique1(const ContextePerso*) { return false; }
std::int32_t Lexie::NoGroupeFlexionPourFlexion(std::uint8_t flexion) const {
  return forme_ ? GroupeDeFlexion(*forme_, flexion) : 0;
}
std::int32_t Lexie::NoRegionsPourFlexion(std::uint8_t flexion) const {
  return forme_ ? RegionsDeFlexion(*forme_, flexion) : 0;
}
bool Lexie::APlusieursGraphies() const { return false; }
kdt::ChaineN Lexie::DonneGraphieVariante(const ContextePerso*, bool, std::uint8_t) { return kdt::ChaineN(); }
kdt::ChaineN Lexie::DonneVarianteOrthographique2(const ContextePerso*, int) { return kdt::ChaineN(); }
kdt::ChaineN Lexie::DonneVarianteCommune(const ContextePerso*) { return kdt::ChaineN(); }
bool Lexie::AVarianteOrthographique2(const ContextePerso*) { return false; }
// A result of 0 means that no spelling was found; LexieVerbe::CalculeFormeCanonique relies on that
// to try its next inflection.
int Lexie::DonneGraphieFlexion(const ContextePerso*, kdt::ChaineN&, std::uint8_t, std::uint32_t,
                               std::vector<kdt::ChaineN>*) {
  return 0;
}

// ---- LexieMorpho -------------------------------------------------------------

void LexieMorpho::CalculeFormeCanonique(int) { CalculeFormeAffichee(1); }

// morpho_ is outside what CopieDans covers, hence the extra assignment.
Lexie* LexieMorpho::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  LexieMorpho* copie = ReserveLectures::NouvelleLexieMorpho();
  CopieDans(*copie, analex, effaceBits01);
  copie->morpho_ = morpho_;
  return copie;
}

// ---- LexieVerbe --------------------------------------------------------------

LexieVerbe::~LexieVerbe() {
  // Only an owned object is deleted: after CedeConditionsCooc the pointer remains but belongs to
  // the receiver.
  if (possedeCooc_) delete cooc_;
}

void LexieVerbe::InitialiseVerbe(RelaisAnalex* analex, const kdt::ChaineN& texte, const InfoFormeLexie& forme) {
  octetVerbe_ = 0;
  InitialiseDepuisForme(analex, texte, 151, forme);
}

// Tries inflections 42, 1, 50 and 2 in that order and keeps the first non-empty spelling. When
// none answers, the form is built from texte_ as for other lexemes.
void LexieVerbe::CalculeFormeCanonique(int) {
  for (std::uint8_t flexion : {42, 1, 50, 2}) {
    kdt::ChaineN graphie;
    if (DonneGraphieFlexion(nullptr, graphie, flexion, 0, nullptr) && !graphie.EstVide()) {
      formeCanonique_ = graphie;
      return;
    }
  }
  CalculeFormeAffichee(0);
}

void LexieVerbe::CollecteAttributs(const ContextePerso* contexte, CollecteurAttributs& collecteur) {
  Lexie::CollecteAttributs(contexte, collecteur);
}

bool LexieVerbe::DonneNoModeleConjugaison(std::int32_t& numero) {
  // The number is written even though the answer is false, whereas the base leaves it untouched.
  numero = 50;
  return false;
}

void LexieVerbe::CopieVerbeDans(LexieVerbe& copie) const {
  // Both halves hold the representative's number: 7 gives 0x0000000700000007. The passage through
  // 32 unsigned bits keeps a negative number in the low half from spreading ones over the high
  // half.
  copie.numerosVerbe_ = (std::uint64_t(std::uint32_t(noMotRepresentant_)) << 32) | std::uint32_t(noMotRepresentant_);
  copie.octetVerbe_ = octetVerbe_;
  // An owned object is duplicated, never shared, since each lexeme deletes its own. One already
  // ceded is not passed on to the copy.
  if (possedeCooc_ && cooc_) {
    copie.cooc_ = cooc_->Copie();
    copie.possedeCooc_ = true;
  }
}

Lexie* LexieVerbe::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  LexieVerbe* copie = ReserveLectures::NouvelleLexieVerbe();
  CopieDans(*copie, analex, effaceBits01);
  CopieVerbeDans(*copie);
  return copie;
}

void LexieVerbe::Prepare(int) {}

// Built once and kept while the lexeme owns it; after CedeConditionsCooc the next call builds
// another. The result is never null: without a table, a known word number or an entry, an empty
// CoocDico is made.
CoocDico* LexieVerbe::ConstruitCoocDico() {
  if (possedeCooc_) return cooc_;
  std::shared_ptr<const TableCooc> table = DonneTableCooc();
  // The sign is tested before the conversion, as a negative number would turn into a large
  // unsigned key.
  const LexemeCooc* l = table && noMot_ > 0 ? table->TrouveLexeme(static_cast<std::uint32_t>(noMot_)) : nullptr;
  cooc_ = l && l->entree
              ? CreeCoocDicoDepuis(table, l->listeRelationsMot, static_cast<std::int32_t>(l->entree), 0, 0, 0)
              : new CoocDico;
  possedeCooc_ = true;
  return cooc_;
}

CoocDico* LexieVerbe::CedeConditionsCooc(int, int) {
  // Ownership passes to the caller, who must delete the object; cooc_ still points to it but the
  // destructor will leave it alone.
  possedeCooc_ = false;
  return cooc_;
}

int LexieVerbe::DonneGraphieFlexion(const ContextePerso*, kdt::ChaineN& sortie, std::uint8_t, std::uint32_t,
                                    std::vector<kdt::ChaineN>*) {
  sortie = kdt::ChaineN();
  return 0;
}

// ---- Personal-dictionary lexemes of the second format ---------------------------

LexieU_DP2::LexieU_DP2(const kdt::ChaineN& texte, std::shared_ptr<const void> donneesEntree,
                       const kdt::ChaineN& texteAffiche)
    : texteEntree_(texte), donneesEntree_(std::move(donneesEntree)), texteAffiche_(texteAffiche) {
  // With flag 5 set, DonneValeurDescripteur answers 0 for these lexemes, and CalculeFormeAffichee
  // writes them in capitals if flag 7 is also set and flag 4 is not.
  MetsDrapeau(5, true);
  classeForme_ = 0;
}

const kdt::ChaineN& LexieU_DP2::IdentDico() const {
  static const kdt::ChaineN kIdent("DicoPerso");
  return kIdent;
}

// Copies what the constructor does not take as an argument.
void LexieU_DP2::CopieDP2Dans(LexieU_DP2& copie) const {
  copie.graphies_ = graphies_;
  copie.reserveDP2_ = reserveDP2_;
}

Lexie* LexieU_DP2::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  auto* copie = new LexieU_DP2(texteEntree_, donneesEntree_, texteAffiche_);
  // Runs after the constructor and replaces the flag 5 and form class it set by the source's
  // current ones.
  CopieDans(*copie, analex, effaceBits01);
  CopieDP2Dans(*copie);
  return copie;
}

LexieU_DP2_Verbe::LexieU_DP2_Verbe(std::int32_t codeModele, const kdt::ChaineN& texte,
                                   std::shared_ptr<const void> donneesEntree, const kdt::ChaineN& texteAffiche)
    : LexieU_DP2(texte, std::move(donneesEntree), texteAffiche), codeModele_(codeModele) {}

Lexie* LexieU_DP2_Verbe::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  auto* copie = new LexieU_DP2_Verbe(codeModele_, texteEntree_, donneesEntree_, texteAffiche_);
  // Three layers to copy: the common fields, the verb's, then those of the personal dictionary.
  // The model code and the texts went through the constructor.
  CopieDans(*copie, analex, effaceBits01);
  CopieVerbeDans(*copie);
  CopieDP2Dans(*copie);
  return copie;
}

// Looks for a spelling among the labelled ones and returns 1 with the first that is allowed, even
// if others follow. On a miss sortie is empty and liste unchanged.
int LexieU_DP2_Verbe::DonneGraphieFlexion(const ContextePerso*, kdt::ChaineN& sortie, std::uint8_t flexion,
                                          std::uint32_t drapeaux, std::vector<kdt::ChaineN>* liste) {
  sortie = kdt::ChaineN();
  for (const GraphieEtiquetee& g : graphies_) {
    // The low byte of a label is the inflection; bits 0x100 and 0x200 say when it may be used.
    if ((g.etiquette & 0xFF) != flexion) continue;
    // A spelling marked 0x200 is allowed in all cases, one marked 0x100 alone only when the caller
    // passes 0x40. Label 0x12A, inflection 42, is thus found with 0x40 and skipped without it;
    // 0x22A is found either way.
    const bool permise = (drapeaux & 0x40) ? (g.etiquette & 0x100) : (g.etiquette & 0x200);
    if (!permise && !(g.etiquette & 0x200)) continue;
    sortie = g.texte;
    if (liste) liste->push_back(g.texte);
    return 1;
  }
  return 0;
}

// ---- CollecteurAttributs ------------------------------------------------------

CollecteurAttributs::CollecteurAttributs(RelaisAnalex* analex, Lexie& proprietaire) : proprietaire_(proprietaire) {
  // With an analex the lists are its shared scratch lists, cleared below. Two collectors on one
  // analex must therefore not overlap, or the second would wipe what the first has gathered.
  if (analex) {
    ListesAttributsCollectes& listes = analex->ListesCollecte();
    composes_ = &listes.composes;
    simples_ = &listes.simples;
  } else {
    composes_ = &composesLocaux_;
    simples_ = &simplesLocaux_;
  }
  composes_->clear();
  simples_->clear();
}

void CollecteurAttributs::AjouteAttribut(std::int32_t code, ValeurAttribut valeur) {
  AttributLexie a;
  // Stored on 16 signed bits: 40000 becomes -25536, which is why readers cast the code back to
  // unsigned before comparing.
  a.code = static_cast<std::int16_t>(code);
  a.valeur = std::move(valeur);
  simples_->push_back(std::move(a));
}

void CollecteurAttributs::AjouteAttributCompose(const DescripteurSemantique& entree) { composes_->push_back(entree); }

// The end of the collector's life is what publishes the result: until then the owner keeps its
// former tables.
CollecteurAttributs::~CollecteurAttributs() {
  // Nothing collected: no tables.
  if (composes_->empty() && simples_->empty()) {
    // Former tables are dropped too, so an empty collection does not leave old attributes visible.
    proprietaire_.MetsTables(nullptr);
    return;
  }
  // Moved out: the scratch lists keep their capacity, the values their buffers.
  const std::size_t n = simples_->size();
  // Eight filter words plus whole blocks, with at least nine zeros after the codes. Five
  // attributes take 8 + 2 × 8 = 24 words, eight take 32. With descriptors alone there are no codes
  // and no filter.
  const std::size_t nbCodes = n > 0 ? kMotsFiltreTraits + (n / 8 + 2) * 8 : 0;
  auto tables =
      std::allocate_shared<TablesLexie>(kdt::AllocateurGarde<TablesLexie>(), n, composes_->size(), nbCodes);
  tables->descripteurs.assign(std::make_move_iterator(composes_->begin()), std::make_move_iterator(composes_->end()));
  tables->attributs.assign(std::make_move_iterator(simples_->begin()), std::make_move_iterator(simples_->end()));
  tables->nbTraits = n;
  tables->tableCombinaisons = false;
  tables->traits.clear();
  if (n > 0) {
    // A filter of the codes (eight words), then the codes padded for the
    // eight-at-a-time search: the block after the last full one starts with
    // 0 when the list is longer than eight. Sized once: the codes and at
    // least one padding 0, in whole blocks.
    std::vector<typTrait>& t = tables->traits;
    t.assign(nbCodes, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const auto code = static_cast<typTrait>(tables->attributs[i].code);
      if (EstCodeCombinaison(code) && tables->attributs[i].valeur.Genre() == ValeurAttribut::kListe)
        tables->tableCombinaisons = true;
      // Codes keep the order of the attributes, so position i in one list matches position i in
      // the other.
      t[kMotsFiltreTraits + i] = code;
      // Bits 4 to 6 of the code choose the filter word and its low four bits the bit: 1243 sets
      // bit 11 of word 5. Code 1115 falls on the same bit, so a set bit only means perhaps, while
      // a clear one proves the code absent.
      t[(code >> 4) & 7] = static_cast<typTrait>(t[(code >> 4) & 7] | (1u << (code & 15)));
    }
  }
  // The moved-from elements are removed before the lists serve the next collector.
  composes_->clear();
  simples_->clear();
  // Last step, because MetsTables copies the trait count and the combination mark out of the
  // finished tables.
  proprietaire_.MetsTables(std::move(tables));
}

// ---- The listing of lexemes and dictionary forms

namespace {
// Holds the address of the dictionary name, not a copy, so it is built afresh for each request and
// should not be kept beyond it.
rdico::IdentiteFlexion IdentiteDe(const ChainesPourFlexion& c) {
  return {&c.IdentDico(),
          static_cast<std::uint32_t>(c.NoMot()),
          static_cast<std::uint32_t>(c.NoMotRepresentant()),
          c.NoVariante(),
          c.EstDrapeau7(),
          c.EstDrapeau4()};
}
}  // namespace

void ChainesPourFlexion::DonneGraphiesFlexion(std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte,
                                              std::uint16_t flexion, std::uint8_t variante, int mode,
                                              bool selecteur) const {
  rdico::DonneGraphiesFlexion(IdentiteDe(*this), sortie, contexte, flexion, variante, mode, selecteur);
}

void ChainesPourFlexion::DonneGraphiesToutesVariantes(std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte,
                                                      std::uint16_t flexion, int mode, bool selecteur) const {
  // Differs from DonneGraphiesMemeVariante in the variant alone: 255 here, the lexeme's own number
  // there.
  DonneGraphiesFlexion(sortie, contexte, flexion, 255, mode, selecteur);
}

void ChainesPourFlexion::DonneGraphiesMemeVariante(std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte,
                                                   std::uint16_t flexion, int mode, bool selecteur) const {
  DonneGraphiesFlexion(sortie, contexte, flexion, NoVariante(), mode, selecteur);
}

kdt::ChaineN ChainesPourFlexion::DonnePremiereGraphie(const ContextePerso* contexte, std::uint16_t flexion, int mode,
                                                      bool selecteur) const {
  return rdico::DonnePremiereGraphie(IdentiteDe(*this), contexte, flexion, mode, selecteur);
}

void ChainesPourFlexion::DonnePremieresGraphies(const ContextePerso* contexte, std::span<const std::uint16_t> flexions,
                                                int mode, bool selecteur, std::span<kdt::ChaineN> sorties) const {
  // One request carries the whole list of inflections, with the identity built once instead of
  // once per inflection.
  rdico::DonnePremieresGraphies(IdentiteDe(*this), contexte, flexions, mode, selecteur, sorties);
}
