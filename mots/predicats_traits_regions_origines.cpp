// Dictionary-trait, regional-usage, origin and paired-sign word predicates.
#include "mots/predicats_traits_regions_origines.h"

#include <array>
#include <cstdint>

#include "constantes/table_mots_fixes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_regions_actives.h"
#include "reglages/services_reglages.h"

bool EstTrait1177EtAbreviation(Mot* m) { return m->ATrait(1177) && m->EstAbreviation(false); }
// With trait 1182 the word and its number are never looked at. Without it, a MotFixeAn reading
// that has 4094 or 1120 passes only if its number mask is exactly 1: mask 2 or 3 gives false.
bool EstTrait1182OuTrait1120SaufMotAnEtAutres3(Mot* m) {
  if (m->ATrait(1182)) return true;
  if (!m->ATrait(4094) && !m->ATrait(1120)) return false;
  return !(m->EstMotFixe(MotFixeAn) && m->DonneNombre() != 1);
}

namespace {

// The trait has to be present: a missing trait gives false, just as one that carries text does.
bool TraitVide(const Mot* m, typTrait t) { return m->ATrait(t) && !m->ATraitAvecTexte(t); }
bool RegionQuebec(const Mot* m) { return EstRegionQuebecCanada(m->DonneContextePerso()); }

}  // namespace

// ---- Traits ----

bool EstTrait1050(Mot* m) { return m->ATrait(1050); }
bool EstTrait1106(Mot* m) { return m->ATrait(1106); }
bool EstTrait1114(Mot* m) { return m->ATrait(1114); }
bool EstTrait2059(Mot* m) { return m->ATrait(2059); }
bool EstTrait4235(Mot* m) { return m->ATrait(4235); }
bool EstTrait4363(Mot* m) { return m->ATrait(4363); }
bool EstTrait1053Ou1010(Mot* m) { return m->ATrait(1053) || m->ATrait(1010); }
bool EstTrait3595Ou3831(Mot* m) { return m->ATrait(3595) || m->ATrait(3831); }
bool EstTrait4094Ou1120(Mot* m) { return m->ATrait(4094) || m->ATrait(1120); }
bool EstTraitParmi1135(Mot* m) {
  for (typTrait t : {1150, 1135, 1152, 1151, 1136, 1139, 1140, 1138})
    if (m->ATrait(t)) return true;
  return false;
}
bool EstTrait1417OuTrait1019ApresConjonction(Mot* m) {
  // The search to the left runs only when 1417 is absent and 1019 is present.
  return m->ATrait(1417) || (m->ATrait(1019) && m->TrouveMotAGauche(EstConjonction157SansBarreOblique, false, true));
}
bool EstAbreviationInfo1703OuSymboleInfo1717(Mot* m) {
  // Each information code counts only with its own kind of word: an abbreviation that has 1717 but
  // not 1703 fails unless it is also a symbol.
  return (m->EstAbreviation(false) && m->DonneInfoFlexion(1703)) || (m->EstSymbole() && m->DonneInfoFlexion(1717));
}
bool EstCategAutonymeOuTrait1069(Mot* m) { return m->EstCategorie(724) || m->ATrait(1069); }
bool EstInfoFlexion1460(Mot* m) { return m->DonneInfoFlexion(1460); }
bool EstInfoFlexion1547(Mot* m) { return m->DonneInfoFlexion(1547); }
bool EstTrait114Ou120SansValeur(Mot* m) { return TraitVide(m, 114) || TraitVide(m, 120); }
bool EstTrait115SansValeur(Mot* m) { return TraitVide(m, 115); }
bool EstTrait116Ou140Ou3695SansValeur(Mot* m) { return TraitVide(m, 116) || TraitVide(m, 140) || TraitVide(m, 3695); }

// ---- Regional usage ----

bool EstTrait3167OuTrait108OuConditionEtTrait60(Mot* m) {
  if (m->ATrait(3167) || m->ATrait(108)) return true;
  bool vide = false;
  // These six traits count only with an empty value, and then only together with trait 60. Trait
  // 136 with a text plus trait 60 gives false, as does an empty 136 without 60.
  for (typTrait t : {136, 147, 146, 148, 137, 144})
    if (TraitVide(m, t)) vide = true;
  return vide && m->ATrait(60);
}
namespace {
// The traits ATraitRegionalActif asks, one bit per code.
constexpr std::array<typTrait, 17> kTraitsRegionaux = {105,  4289, 3166, 107,  111,  112,  58,   56,  57,
                                                       3167, 108,  3172, 3159, 106,  3168, 3153, 3840};
// The code's high bits choose the 64-bit word and its low six bits the bit: 4289 goes to word 67,
// bit 1. The table has 68 words, so a listed code of 4352 or more would not compile.
constexpr auto kMasqueTraitsRegionaux = [] {
  std::array<std::uint64_t, 4352 / 64> masque{};
  for (const typTrait t : kTraitsRegionaux) masque[t >> 6] |= std::uint64_t{1} << (t & 63u);
  return masque;
}();
// The same codes in the lexeme's filter of its codes (Lexie::PeutAvoirUnTraitDe):
// most lexemes have none of them, and one test then spares the walk.
constexpr auto kFiltreTraitsRegionaux = [] {
  std::array<std::uint64_t, 2> masque{};
  // Only bit 6 of the code chooses between the two words, so codes 128 apart share a bit: 4289 and
  // 65 both fall on word 1, bit 1. A hit therefore proves nothing and needs the exact mask.
  for (const typTrait t : kTraitsRegionaux) masque[(t >> 6) & 1u] |= std::uint64_t{1} << (t & 63u);
  return masque;
}();
}  // namespace

// Tells whether the lexeme lists one of the 17 codes, without asking which region is active. A
// reading without a lexeme gives false.
bool PeutAvoirTraitRegional(const Mot* m) {
  const Lexie* l = m->DonneLexie();
  if (!l || !l->PeutAvoirUnTraitDe(kFiltreTraitsRegionaux)) return false;
  for (const AttributLexie& a : l->Attributs()) {
    const auto code = static_cast<std::uint16_t>(a.code);
    // The bound must be tested before the table is read: a 16-bit code can give an index up to
    // 1023, far past the 68 words.
    if ((code >> 6) < kMasqueTraitsRegionaux.size() && ((kMasqueTraitsRegionaux[code >> 6] >> (code & 63u)) & 1u))
      return true;
  }
  return false;
}

// The first group that matches decides, so the order matters: a reading with both 105 and 3168 is
// active in every region. The four groups together test exactly the codes of kTraitsRegionaux; a
// code added here must be added there too, or PeutAvoirTraitRegional would miss it.
bool ATraitRegionalActif(Mot* m) {
  for (typTrait t : {105, 4289, 3166, 107, 111, 112, 58, 56, 57})
    if (m->ATrait(t)) return true;
  for (typTrait t : {3167, 108, 3172, 3159, 106})
    if (m->ATrait(t)) return RegionQuebec(m);
  // This pair works the other way round from the group above: it is active when the region is not
  // Quebec.
  if (m->ATrait(3168) || m->ATrait(3153)) return !RegionQuebec(m);
  if (m->ATrait(3840)) return EstHabiletePasMaxEtOptionSansBit2(m->DonneContextePerso());
  return false;
}

// Not the negation of ATraitRegionalActif: 3153 and 3172, for example, are not asked here, so a
// reading whose only trait is 3172 gives false in both when the region is not Quebec.
bool Mot::EstRegionalismeHorsRegion() {
  Mot* m = this;
  return (EstTrait3167OuTrait108OuConditionEtTrait60(m) && !RegionQuebec(this)) || (ATrait(3168) && RegionQuebec(this));
}

// ---- Origin and quoting ----

bool EstSansAttributNiOrigine(Mot* m) { return m->DonneAttributOctet() == 0 && m->DonneOrigine() == 0; }
bool EstLectureDeBaseSansRegionalisme(Mot* m) {
  // The second way in does not look at the origin, so a reading of nonzero origin can be a base
  // reading; that is why origin 8 is still ruled out below.
  const bool base = EstSansAttributNiOrigine(m) ||
                    (m->DonneInfoFlexion(1641) && m->ATraitLexical20() && m->ADrapeauLexie());
  return base && !m->DonneMotLie() && m->DonneOrigine() != 8 && !ATraitRegionalActif(m);
}
bool EstOrigineEgal4(Mot* m) { return m->DonneOrigine() == 4; }
bool EstOrigineEgal12(Mot* m) { return m->DonneOrigine() == 12; }
bool EstOrigine10Ou11(Mot* m) { return m->EstOrigine10Ou11(); }
bool EstAutonymeEntreGuillemets(Mot* m) { return m->EstEntreGuillemets(); }

// ---- Traits that ask for what follows ----

bool EstSuiviDeLettreOuSigle1674(Mot* m) {
  return m->TrouveMotADroite(
             [](Mot* d) {
               // Information 1674 is required in every case. The case bit then matters only for
               // fixed word 593; other words pass whatever their case.
               return d->AInfoFlexionSauf(1674) &&
                      ((d->DonneInfoFlexion(1674) && (d->DonneEtatCasse() & 2)) || !d->EstMotFixe(MotFixeAN593));
             },
             false, true) != nullptr;
}
bool EstSuiviDeNombreEtNom(Mot* m) {
  // The noun is searched from the numeral, not from m, so the two must follow in that order.
  return m->TrouveMotADroite(
             [](Mot* d) { return EstCategNumeralCardinalOuNombre69(d) && d->TrouveMotADroite(EstCategNom45, false, true); },
             false, true) != nullptr;
}
// Works in two steps: it settles on a single trait, then, if option is set, checks what follows
// for that trait alone. A reading with 1109 and 3593 settles on 1109 and passes without the check
// that 3593 asks for.
bool EstTraitParmi1108AvecSuite(Mot* m, bool option) {
  typTrait trait = 0;
  for (typTrait t : {1108, 1109, 2076, 3748, 3593, 3786})
    if (m->ATrait(t)) {
      trait = t;
      break;
    }
  // Trait 1120 is recorded as 4094, so the one case below serves both.
  if (!trait && EstTrait4094Ou1120(m)) trait = 4094;
  if (!trait && m->ATrait(3957)) trait = 3957;
  if (!trait) return false;
  if (!option) return true;
  switch (trait) {
    case 3593:
      return EstSuiviDeLettreOuSigle1674(m);
    case 3786:
      return m->ChercheMotADroite(EstAutonymeEntreGuillemets, false, 4) != nullptr;
    case 4094:
      return m->TrouveMotADroite(EstCategNumeralCardinalOuNombre69, false, true) != nullptr;
    case 3957:
      return EstSuiviDeNombreEtNom(m);
    // Reached by 1108, 1109, 2076 and 3748, which ask nothing of the words that follow.
    default:
      return true;
  }
}
