// Queries of a form record: category and inflection tests, regional use,
// attribute tests, the spelling choice and the representative form of a text.
#include <algorithm>
#include <initializer_list>

#include "constantes/ensembles_codes.h"
#include "constantes/libelles_categories.h"
#include "dico/formes/categories_formes.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/chaine_malgray.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace rdico {

namespace {

// Without French settings the region is 0, which matches none of the regions 1 to 5 tested below.
int Region(const ContextePerso* contexte) {
  const auto* r = ReglagesFRDe(contexte);
  return r ? r->Entier(reglages_fr::pos::kAuteurRegion) : 0;
}

// Calls `f` on each inflection number before the end marker (ten at most).
template <typename F>
void PourChaqueFlexion(const ListeFlexions& flexions, F&& f) {
  for (const typFlexionRegion& r : flexions) {
    if (r.NoFlexion == 255) break;
    f(r.NoFlexion);
  }
}

bool EstDans(std::uint16_t v, std::initializer_list<std::uint16_t> l) {
  return std::find(l.begin(), l.end(), v) != l.end();
}

// The same inflection numbers, in any order.
bool CompareNosFlexions(const ListeFlexions& a, const ListeFlexions& b) {
  // Only NoFlexion is compared, and duplicates count: 17, 17 differs from a single 17.
  std::vector<std::uint8_t> x, y;
  PourChaqueFlexion(a, [&](std::uint8_t n) { x.push_back(n); });
  PourChaqueFlexion(b, [&](std::uint8_t n) { y.push_back(n); });
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

// The length is tested first, so a text shorter than the prefix fails without being cut or
// compared.
bool CommencePar(const kdt::ChaineN& texte, const kdt::ChaineN& debut, unsigned mode) {
  return texte.Longueur() >= debut.Longueur() && kdt::Egal(texte.SousChaine(0, debut.Longueur()), debut, mode);
}

}  // namespace

// Covers the word's general list only; DonneVariantesAvecAttribut looks through the lists kept per
// variant.
bool InfoMotDicoFrancais::ACode(std::uint16_t code) const {
  return std::any_of(Attributs.begin(), Attributs.end(), [&](const EntreeAttribut& e) { return e.Code == code; });
}

// Gives positions in AttributsParVariante, counted from 0 in rising order; the result is empty
// when no variant has the code.
std::vector<std::uint32_t> InfoMotDicoFrancais::DonneVariantesAvecAttribut(std::uint16_t code) const {
  std::vector<std::uint32_t> r;
  for (std::size_t i = 0; i < AttributsParVariante.size(); ++i)
    if (std::any_of(AttributsParVariante[i].begin(), AttributsParVariante[i].end(),
                    [&](const EntreeAttribut& e) { return e.Code == code; }))
      r.push_back(static_cast<std::uint32_t>(i));
  return r;
}

bool InfoFormeDicoFrancais::EstFormeVerbale() const { return EstDans(NoCateg(), {151, 205, 208, 206}); }

// A recorded prefix longer than the form is capped, which gives the whole form.
kdt::ChaineN InfoFormeDicoFrancais::Prefixe() const {
  return Forme.SousChaine(0, std::min<std::size_t>(InfoMot->LongueurPrefixe, Forme.Longueur()));
}

kdt::ChaineN InfoFormeDicoFrancais::Suffixe() const {
  // The cap keeps n - s from wrapping below zero: a form of length 5 with a recorded suffix of 8
  // gives s = 5, hence the whole form.
  const std::size_t n = Forme.Longueur(), s = std::min<std::size_t>(InfoMot->LongueurSuffixe, n);
  return Forme.SousChaine(n - s);
}

// The number is compared only for a word of the main dictionary, so an equal number from another
// dictionary does not match.
bool InfoFormeDicoFrancais::EstMotFixe(std::uint16_t n) const {
  return EstDuDicoPrincipal() && static_cast<std::int64_t>(NoMot) == DonneNoMotPourMotFixe(n);
}

// ---------------------------------------------------------------- representative form

std::uint64_t ScoreFormeVerbalePourTexte(const InfoFormeDicoFrancais& f, const kdt::ChaineN& t) {
  // Bits to code 51, the size of the preference list.
  constexpr unsigned kBits = 6;
  // Position in the list 63, 21..62, 64..71; 51 when absent.
  auto position = [](std::uint8_t n) -> std::uint64_t {
    // Lower is better: 63 gives 0, 21 gives 1, 62 gives 42, 64 gives 43 and 71 gives 50.
    if (n == 63) return 0;
    if (n >= 21 && n <= 62) return n - 20u;
    if (n >= 64 && n <= 71) return n - 21u;
    return 51;
  };
  // The best placed of the form's inflections counts; 51 remains when none is in the list.
  std::uint64_t p = 51;
  for (std::size_t i = 0; i < 9 && f.NosFlexions[i].NoFlexion != 255; ++i)
    p = std::min(p, position(f.NosFlexions[i].NoFlexion));
  // Ranks 1 to 4 stand for a match of the whole form under the four modes in turn, 5 to 8 for a
  // form that begins with the text, and 10 for neither. Both loops run only while the rank is 10,
  // so the first match decides.
  std::uint64_t rang = 10;
  static constexpr unsigned kModes[] = {0, 4, 2, 6};
  for (std::uint64_t i = 0; i < 4 && rang == 10; ++i)
    if (kdt::Egal(f.Forme, t, kModes[i])) rang = 1 + i;
  for (std::uint64_t i = 0; i < 4 && rang == 10; ++i)
    if (CommencePar(f.Forme, t, kModes[i])) rang = 5 + i;
  // The position is at most 51 and fits in the six low bits, so it only breaks ties within a rank:
  // rank 1 without a listed inflection gives 64 + 51 = 115, still below the 128 of rank 2 with
  // inflection 63.
  return (rang << kBits) + p;
}

// Starts from this form and looks for a better one in the list; an empty list gives this form
// back. The result is shared, not copied, and may have its ChaineSupplementaire and NosFlexions
// changed, so the caller must own the forms it passes.
std::shared_ptr<InfoFormeDicoFrancais> InfoFormeDicoFrancais::ChoisisFormePourTexte(
    const std::vector<std::shared_ptr<InfoFormeDicoFrancais>>& L, const kdt::ChaineN& t) {
  std::shared_ptr<InfoFormeDicoFrancais> B = shared_from_this();
  if (L.empty()) return B;
  if (EstVerbe()) {
    std::uint64_t s = ScoreFormeVerbalePourTexte(*this, t);
    std::shared_ptr<InfoFormeDicoFrancais> E;
    // The first form of the list is not scored. Only a strictly lower score replaces the choice,
    // so a tie stays with the earlier form.
    for (std::size_t i = 1; i < L.size(); ++i) {
      const std::uint64_t sf = ScoreFormeVerbalePourTexte(*L[i], t);
      if (sf < s) {
        B = L[i];
        s = sf;
        if (L[i]->Forme == t) E = L[i];
      }
    }
    if (!E) return B;
    if (B->Forme.CommencePar(E->Forme)) E->ChaineSupplementaire = B->Forme.SousChaine(E->Forme.Longueur());
    return E;
  }
  // U gathers the inflections of the whole list, B tends to the shortest form and G to the
  // longest. With this form and L[0] both "grand" (17) and L[1] "grande" (19), B stays "grand" and
  // G becomes "grande"; B then receives the extra string "e" and the inflections 17 and 19.
  ListeFlexions U{};
  AjouteUniqueEtTrieListeNosFlexions(U, L.front()->NosFlexions);
  std::shared_ptr<InfoFormeDicoFrancais> G = L.front();
  for (std::size_t i = 1; i < L.size(); ++i) {
    const auto& F = L[i];
    AjouteUniqueEtTrieListeNosFlexions(U, F->NosFlexions);
    const std::size_t lf = F->Forme.Longueur(), lb = B->Forme.Longueur();
    // On equal length, a form that begins with the text takes over, unless the current choice is
    // already the word's own ChaineMot.
    if (lf < lb || (lf == lb && F->Forme.CommencePar(t) && !(InfoMot->ChaineMot == B->Forme))) B = F;
    if (G->Forme.Longueur() < lf) G = F;
  }
  // The two forms are merged only when the longer one extends the shorter one and brings different
  // inflections.
  if (G->Forme.CommencePar(B->Forme) && !CompareNosFlexions(G->NosFlexions, B->NosFlexions)) {
    B->ChaineSupplementaire = G->Forme.SousChaine(B->Forme.Longueur());
    B->NosFlexions = U;
  }
  return B;
}

// ---------------------------------------------------------------- inflections

bool InfoFormeDicoFrancais::AFlexionsDeuxGenres() const {
  // 17 and 18 count for one gender, 19 and 20 for the other; other numbers are ignored. A form
  // with 17 and 20 therefore passes.
  bool m = false, f = false;
  PourChaqueFlexion(NosFlexions, [&](std::uint8_t n) {
    m |= n == 17 || n == 18;
    f |= n == 19 || n == 20;
  });
  return m && f;
}

bool InfoFormeDicoFrancais::AFlexionsDeuxNombres() const {
  // The same four numbers are paired the other way: 17 and 18 give two grammatical numbers but a
  // single gender.
  bool s = false, p = false;
  PourChaqueFlexion(NosFlexions, [&](std::uint8_t n) {
    s |= n == 17 || n == 19;
    p |= n == 18 || n == 20;
  });
  return s && p;
}

bool InfoFormeDicoFrancais::AFlexionsDeuxGenresSelonRegion(const ContextePerso* contexte) {
  if (!AFlexionsDeuxGenres()) return false;
  // Attribute 3884 withdraws the double gender in regions 3 and 4 only; without it the region
  // plays no part.
  if (!InfoMot->TrouveAttribut(3884, nullptr)) return true;
  const int r = Region(contexte);
  return r != 3 && r != 4;
}

// Not the plain opposite of the masculine test: a form with none of the numbers 17 to 20 gives
// false in both.
bool InfoFormeDicoFrancais::AFlexionsFemininesSeulement() const {
  bool f = false;
  for (std::size_t i = 0; i < NosFlexions.size() && NosFlexions[i].NoFlexion != 255; ++i) {
    const std::uint8_t n = NosFlexions[i].NoFlexion;
    if (n == 17 || n == 18) return false;
    f |= n == 19 || n == 20;
  }
  return f;
}

bool InfoFormeDicoFrancais::AFlexionsMasculinesSeulement() const {
  bool m = false;
  for (std::size_t i = 0; i < NosFlexions.size() && NosFlexions[i].NoFlexion != 255; ++i) {
    const std::uint8_t n = NosFlexions[i].NoFlexion;
    if (n == 19 || n == 20) return false;
    m |= n == 17 || n == 18;
  }
  return m;
}

// The inflection alone is not enough: a form carrying 65 to 68 whose word is not a verb gives
// false.
bool InfoFormeDicoFrancais::EstParticipePasse() const {
  bool p = false;
  PourChaqueFlexion(NosFlexions, [&](std::uint8_t n) { p |= n >= 65 && n <= 68; });
  return EstVerbe() && p;
}

// A list without any inflection gives true, since nothing contradicts the range.
bool ToutesFlexionsEntre51Et56(const ListeFlexions& flexions) {
  bool toutes = true;
  PourChaqueFlexion(flexions, [&](std::uint8_t n) { toutes &= n >= 51 && n <= 56; });
  return toutes;
}

// ---------------------------------------------------------------- regional use

bool InfoFormeDicoFrancais::EstRegionalismeHorsRegion(const ContextePerso* contexte) {
  // The first qualifying code in table order settles the answer and later ones are not read. With
  // 114 and 139 both qualifying, region 5 gives false because 114 belongs there. Codes tied to no
  // region below, such as 117, give true everywhere.
  static constexpr std::uint16_t kCodes[] = {113, 114, 115, 116, 117, 118, 120, 121, 132, 133, 134, 135, 136,  137,
                                             138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 3695, 4162};
  for (std::uint16_t c : kCodes) {
    ValeurTrait v;
    if (!InfoMot->TrouveAttribut(c, &v) || EstDans(c, {113, 121, 135, 141, 142, 143, 149})) continue;
    // An attribute counts when its value is empty or is a list without code 336; a value of
    // another kind is passed over.
    const bool qualifie = v.EstVide() || (v.Genre() == ValeurTrait::kListe && !v.ContientCode(336));
    if (!qualifie) continue;
    const int r = Region(contexte);
    if ((EstDans(c, {116, 140}) && r == 1) || (c == 4162 && r == 2) ||
        (EstDans(c, {136, 137, 144, 146, 147, 148}) && r == 3) || (c == 139 && r == 4) ||
        (EstDans(c, {114, 115, 120}) && r == 5) || (c == 3695 && (r == 1 || r == 4)))
      return false;
    return true;
  }
  return false;
}

// Here a code that does not suit the region lets the search go on, so one suitable code among
// several is enough. Codes that have no case of their own count in every region, and 3153 also
// counts when the region is unknown (0).
bool InfoFormeDicoFrancais::ARegionalismeActif(const ContextePerso* contexte) const {
  static constexpr std::uint16_t kCodes[] = {56,  57,   58,   105,  106,  107,  108,  111,
                                             112, 3153, 3159, 3167, 3168, 3172, 3539, 4289};
  const int r = Region(contexte);
  for (std::uint16_t code : kCodes) {
    if (!InfoMot->ACode(code)) continue;
    switch (code) {
      case 106:
      case 108:
      case 3159:
      case 3172:
        if (r == 3) return true;
        break;
      case 3153:
        if (r != 3) return true;
        break;
      case 3167:
        // Code 3168 makes 3167 count outside region 3 as well.
        if (InfoMot->ACode(3168) || r == 3) return true;
        break;
      default:
        return true;
    }
  }
  return false;
}

// Asks the form's own TrouveAttribut, where ARegionalismeActif reads the word record, and knows
// fewer codes: 56, 57 and 58 count everywhere, 3153 outside region 3 and 3159 inside it.
bool InfoFormeDicoFrancais::ARegionalismeSignale(const ContextePerso* contexte) {
  const int r = Region(contexte);
  return TrouveAttribut(58, nullptr) || (TrouveAttribut(3153, nullptr) && r != 3) ||
         (TrouveAttribut(3159, nullptr) && r == 3) || TrouveAttribut(56, nullptr) || TrouveAttribut(57, nullptr);
}

// ---------------------------------------------------------------- attributes

namespace {
bool AUnDe(InfoFormeDicoFrancais& f, std::initializer_list<std::uint16_t> codes) {
  return std::any_of(codes.begin(), codes.end(), [&](std::uint16_t c) { return f.TrouveAttribut(c, nullptr); });
}
}  // namespace

bool InfoFormeDicoFrancais::EstAnglicisme() { return AUnDe(*this, {105, 4289, 3167, 3168, 106, 3166, 107, 108}); }

bool InfoFormeDicoFrancais::ATraitMajuscule() {
  return AUnDe(*this, {306, 304, 3180, 303, 3183, 3958, 3182, 3181, 1172, 1318, 3725, 3892});
}

bool InfoFormeDicoFrancais::AAttribut337a339Ou345() { return AUnDe(*this, {337, 338, 339, 345}); }

// The flag is only ever raised, so the caller clears it first. When 4369 is present it decides
// alone; a result due to 4194 leaves the flag untouched.
bool InfoFormeDicoFrancais::AAttributMot4369Ou4194(bool* drapeau) {
  ValeurTrait v;
  if (InfoMot->TrouveAttribut(4369, &v)) {
    if (drapeau && v.Genre() == ValeurTrait::kListe && v.ContientCode(4368)) *drapeau = true;
    return true;
  }
  return InfoMot->TrouveAttribut(4194, nullptr);
}

// The same fact can be recorded in two ways, as code 1645 in the list of attribute 581 or as the
// descriptor pair 581, 1645; either is enough.
bool InfoFormeDicoFrancais::EstEtreHumain() {
  ValeurTrait v;
  if (InfoMot->TrouveAttribut(581, &v) && v.Genre() == ValeurTrait::kListe && v.ContientCode(1645)) return true;
  return std::any_of(InfoMot->Descripteurs.begin(), InfoMot->Descripteurs.end(),
                     [](const DescripteurSemantique& d) { return d.Code1 == 581 && d.Code2 == 1645; });
}

// The ending alone is not enough: the category must be one of the four, and attribute 4136 marks
// the exceptions.
bool InfoFormeDicoFrancais::EstAdverbeEnMent() {
  return EstDans(NoCateg(), {35, 36, 37, 21}) && Forme.TerminePar(kdt::ChaineN("ment")) &&
         !InfoMot->TrouveAttribut(4136, nullptr);
}

bool InfoFormeDicoFrancais::EstVerbeAvecAttribut2671Ou4402() { return EstFormeVerbale() && AUnDe(*this, {2671, 4402}); }

// Without `avecReciprocite` only the pair 2671 and 1453 counts; with it, 2066 is enough as long as
// 2065 is absent.
bool InfoFormeDicoFrancais::EstPronominalParticulier(bool avecReciprocite) {
  return (TrouveAttribut(2671, nullptr) && TrouveAttribut(1453, nullptr)) ||
         (avecReciprocite && TrouveAttribut(2066, nullptr) && !TrouveAttribut(2065, nullptr));
}

bool InfoFormeDicoFrancais::PermetElisionPourTexte(const kdt::ChaineN& texte) {
  // The empty test must come before the first character is read. An empty text, like one that does
  // not start with a vowel or h, passes only with attribute 3461; otherwise elision is allowed
  // unless 1230 or 1229 forbids it.
  if (texte.EstVide() || !kdt::UniCaractere::EstVoyelleOuH(texte[0])) return TrouveAttribut(3461, nullptr);
  return !AUnDe(*this, {1230, 1229});
}

bool InfoFormeDicoFrancais::EstCategorieRetenue(bool sansPronom133) {
  const std::uint16_t c = NoCateg();
  if (EstDans(c, {45, 51, 208, 151, 205, 35, 38, 68, 131, 132})) return true;
  // From here on the category alone does not decide: 75 needs an attribute, 133 depends on the
  // argument, 129 leaves out two words and 109 keeps a single one.
  if (c == 75) return TrouveAttribut(1221, nullptr);
  if (c == 133) return !sansPronom133;
  if (c == 129) return NoMot != 91611 && NoMot != 91616;
  if (c == 109) return EstMotFixe(MotFixeSoi);
  return false;
}

bool InfoFormeDicoFrancais::EstFormeExclue() {
  const std::uint16_t c = NoCateg();
  if (EstNoMotPresume(NoMot)) return true;
  // Takes the whole range from 176 to 197 except 182 and 186, which go on to the remaining tests.
  if (c >= 176 && c <= 197 && !EstDans(c, {182, 186})) return true;
  if (EstDans(c, {6, 53, 127, 170, 63, 108})) return true;
  if (EstMotFixe(MotFixeEnPrep) || EstMotFixe(MotFixeLeDet) || EstMotFixe(MotFixeLePronPers)) return true;
  return AUnDe(*this, {3167, 3168, 4289, 105});
}

// Only code keys at the top level of the list count; an integer key of the same number or a code
// in a nested list does not.
bool InfoFormeDicoFrancais::AAttributAvecCode(std::uint16_t attribut, std::uint16_t code) {
  ValeurTrait v;
  if (!TrouveAttribut(attribut, &v) || v.Genre() != ValeurTrait::kListe) return false;
  return std::any_of(v.Entrees().begin(), v.Entrees().end(), [&](const ValeurTrait::Entree& e) {
    return e.typeCle == ValeurTrait::Entree::kCode && e.code1 == code;
  });
}

// The index test comes first, so an attribute outside the offensive set gives false without being
// looked up.
bool InfoFormeDicoFrancais::AttributOffensantAvecCode1383(std::uint16_t a) {
  return DonneIndexTraitOffensant(a) >= 0 && AAttributAvecCode(a, 1383);
}
bool InfoFormeDicoFrancais::AttributOffensantAvecCode1355(std::uint16_t a) {
  return DonneIndexTraitOffensant(a) >= 0 && AAttributAvecCode(a, 1355);
}
bool InfoFormeDicoFrancais::AttributOffensantAvecCode4265(std::uint16_t a) {
  return DonneIndexTraitOffensant(a) >= 0 && AAttributAvecCode(a, 4265);
}

// The form's own descriptors come before those of its word; codes present in both appear twice.
std::vector<std::uint32_t> InfoFormeDicoFrancais::DonneClassesSemantiques() const {
  std::vector<std::uint32_t> r;
  for (const auto& d : Descripteurs) r.push_back(d.Code2);
  for (const auto& d : InfoMot->Descripteurs) r.push_back(d.Code2);
  return r;
}

kdt::ChaineN InfoFormeDicoFrancais::DonneNomCategorie() const {
  // ScindeGentile changes the category of both halves to noun or adjective and sets bit 22 on
  // them, so the flag, not the category, tells that they come from a demonym.
  if (EstInfoMotBit(22)) return kdt::ChaineN("Gentile");
  return DonneCategorieDepuisAbreviation(LibelleCategorie(NoCateg(), 0));
}

// The list is created on first use. Duplicates are kept, and the returned count puts the new code
// at position count - 1.
std::size_t InfoFormeDicoFrancais::AjouteCode(std::uint16_t code) {
  if (!CodesAjoutes) {
    CodesAjoutes = std::make_unique<std::vector<std::uint16_t>>();
    CodesAjoutes->reserve(16);
  }
  CodesAjoutes->push_back(code);
  return CodesAjoutes->size();
}

// ---------------------------------------------------------------- spelling choice

bool EstOrthographeRectifieeActive(const ContextePerso* contexte) { return DonneModeOrthographe(contexte) == 2; }

// Of the two low bits, 3 suits any spelling, 2 suits only the rectified mode, and 0 or 1 suits
// only the other modes.
bool InfoFormeDicoFrancais::ConvientAOrthographeActive(const ContextePerso* contexte) const {
  if ((Info & 3) == 3) return true;
  return ((Info & 2) != 0) == EstOrthographeRectifieeActive(contexte);
}

// A choice of 2 accepts every form, whatever its bits.
bool InfoFormeDicoFrancais::ConvientAuChoixOrthographe(const ContextePerso* contexte) const {
  return DonneChoixRectification(contexte) == 2 || ConvientAOrthographeActive(contexte);
}

}  // namespace rdico
