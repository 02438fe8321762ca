// Government frames of a word: the dictionary gives, for a word and a frame
// code (4116, 4129, 4138 to 4154: one per preposition), argument entries that
// a candidate complement must fit (kind, construction, the author's region,
// the node's number and gender, its determiner, its dependants 150 and 151).
// The checks are members: SArbre::VerifieRegime, AdmetRegimeCode(Detaille),
// AdmetRegimeAvec, AdmetRegimeAvecCle, AdmetRegimeSansCle (controles_sarbre.inc;
// the receiver is the governed node, its word's frames are read) and
// Mot::DonneCodeRegimePreposition, Mot::EstPrepositionDuRegime, Mot::AdmetRegimeAvec
// (the word-level test, without a node; mot.h), all
// defined in regimes.cpp. Called by the attachment checks on the parsing
// thread; nothing is kept.

#include <memory>
#include <vector>

#include "analyse/controles_relatives.h"
#include "analyse/predicats_complements_prepositionnels.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/collections_attributs.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using rdico::ArgumentDico;

// A row recognises a word by either of its two fixed words. When preposition is 0 the category
// test replaces both, and autre is not looked at.
struct RegimePreposition {
  NoMotFixe preposition;  // 0: «à», by its category 5
  NoMotFixe autre;        // a second fixed word of the same preposition, or 0
  // Serves twice: as the trait a governed word must carry, and as the frame code under which its
  // argument entries are read.
  std::uint16_t code;
};

// In the order they are tried.
constexpr RegimePreposition kRegimes[] = {
    {0, 0, 4138},
    {MotFixeApresPrep, 0, 4148},
    {MotFixeAvantPrep1432, MotFixeAvantPrep575, 4140},
    {MotFixeAvecPrep, 0, 4151},
    {MotFixeCommeConj463, MotFixeCommeConj464, 4146},
    {MotFixeDans, 0, 4139},
    {MotFixeDePrep, 0, 4145},
    {MotFixeDevant, 0, 4147},
    {MotFixeEnPrep, 0, 4129},
    {MotFixeEntre, 0, 4153},
    {MotFixeJusqu, 0, 4142},
    {MotFixeParPrep, 0, 4150},
    {MotFixePourPrep, 0, 4143},
    {MotFixeSansPrep, 0, 4141},
    {MotFixeSaufPrep, 0, 4152},
    {MotFixeSelon, 0, 4149},
    {MotFixeSousPrep, 0, 4116},
    {MotFixeSurPrep, 0, 4144},
    {MotFixeVersPrep, 0, 4154},
};

// p must not be null. The test on r.autre keeps the filler 0 from being compared as if it were a
// fixed word.
bool EstPreposition(const RegimePreposition& r, const Mot* p) {
  if (!r.preposition) return p->EstCategorie(5);
  return p->EstMotFixe(r.preposition) || (r.autre && p->EstMotFixe(r.autre));
}

// Condition 0 holds everywhere, 136 only when the region setting is 3, and any other value only
// when it is not 3. Null settings count as not 3, so 136 then fails and the others pass.
bool RegionAdmise(const ReglagesFR* r, std::uint16_t condition) {
  if (condition == 0) return true;
  return (condition == 136) == (r && r->Entier(reglages_fr::pos::kAuteurRegion) == 3);
}
bool RegionAdmise(SArbre* n, std::uint16_t condition) { return RegionAdmise(n->DonneReglagesFR(), condition); }

// The frames of the word for `code` (none without the trait: the dictionary
// is read only for words that have it), in a lent list: no allocation once
// warm.
class Cadres {
 public:
  // When the word is null, lacks the trait or has no dictionary entry, the list stays empty.
  // Callers then loop zero times and fall through to their false answer, so they need no check of
  // their own.
  Cadres(const Mot* mot, std::uint16_t code) {
    if (!mot || !code || !mot->ATrait(code)) return;
    const InfoFormeLexie f = mot->DonneInfoForme();
    if (f && f->InfoMot) f->InfoMot->DonneArguments(code, f->NoVariante, *liste_);
  }
  // The node itself must exist, but its word may be null.
  Cadres(SArbre* n, std::uint16_t code) : Cadres(n->mot, code) {}
  std::vector<ArgumentDico>::const_iterator begin() { return liste_->cbegin(); }
  std::vector<ArgumentDico>::const_iterator end() { return liste_->cend(); }

 private:
  // Held as long as the Cadres object. In the loops below that object is a temporary of the
  // range-for, which lives until the loop ends, so a reference to an entry must not be kept after
  // it.
  kdt::ListePretee<ArgumentDico> liste_;
};

// The right dependant 92 counts only if it has category 406 and starts exactly where the node's
// own word ends; one standing further off does not complete the determiner.
bool EstDeterminantComplet(SArbre* n) {
  SArbre* r = n->DonneDependantDroite(92);
  return r && n->mot && r->DonneCategorie() == 406 && r->DonneDebut() == n->mot->DonneFin();
}

// Number is a set of bits, 1 for singular and 2 for plural, so a form with value 3 passes both
// this test and the next. A missing node passes neither.
bool Pluriel(SArbre* x) { return x && (x->DonneNombreLex() & 2); }
bool Singulier(SArbre* x) { return x && (x->DonneNombreLex() & 1); }

// Only ever writes 1, so a caller that wants a flag must clear it before the call.
void Marque(std::uint8_t* drapeau) {
  if (drapeau) *drapeau = 1;
}

// Step 4: the number condition (the entry's value code of family A), the
// gender condition (family B) and the region; false skips the entry.
bool AccordAdmis(SArbre* n, SArbre* d, const ArgumentDico& a, std::uint8_t* nombre, std::uint8_t* genre) {
  const std::uint8_t nb = n->DonneNombreLex(), ge = n->DonneGenreLex();
  // Codes 10, 2275 and 2276 only mark a mismatch, while 4112 and 4113 reject the entry. In each
  // case the determiner can supply the number the node lacks: under 4113 a node with number 1
  // passes if its determiner has bit 2, and is rejected if it has no determiner.
  switch (a.ClasseSemantique) {
    case 10:
    case 2275:
      if (!(nb & 2) && !Pluriel(d)) Marque(nombre);
      break;
    case 2276:
      if (!(nb & 1) && !Singulier(d)) Marque(nombre);
      break;
    case 4112:
      if (!(nb & 1) && !Singulier(d)) return false;
      break;
    case 4113:
      if (!(nb & 2) && !Pluriel(d)) return false;
      break;
    default:
      break;
  }
  // The same two strengths for gender, but the determiner gives no help here. With ge = 1, code 9
  // marks and goes on, 4114 rejects, and 4115 passes; ge = 3 satisfies them all.
  switch (a.CodeC) {
    case 9:
    case 2242:
      if (!(ge & 2)) Marque(genre);
      break;
    case 2241:
      if (!(ge & 1)) Marque(genre);
      break;
    case 4114:
      if (!(ge & 2)) return false;
      break;
    case 4115:
      if (!(ge & 1)) return false;
      break;
    default:
      break;
  }
  return RegionAdmise(n, a.CodeD);
}

// Step 5: whether the entry is kept, and whether it marks the structure.
bool StructureAdmise(SArbre* n, std::uint16_t condition, std::uint8_t* structure) {
  // l and r stand for the presence of the left dependant 151 and the right dependant 150; every
  // condition below is a combination of the two.
  const bool l = n->DonneDependantGauche(151) != nullptr, r = n->DonneDependantDroite(150) != nullptr;
  // An entry is kept and marks unless its case says otherwise. The cases that clear marque are
  // those that require the right dependant to be absent.
  bool garde = true, marque = true;
  switch (condition) {
    case 4119: break;
    case 4120: garde = !l; break;
    case 4121: garde = !l && !r; marque = false; break;
    case 4122: garde = !l && r; break;
    case 4123: garde = r; break;
    case 4124: garde = !r; marque = false; break;
    case 4125: garde = l && r; break;
    case 4126: garde = l; break;
    case 4127: garde = l && !r; marque = false; break;
    case 4195: garde = l || r; break;
    // A code outside the list sets no condition, and returns before the marking step.
    default: return true;
  }
  // Marks only for a kept entry. For 4122, a node with r and without l is kept and marks; adding l
  // rejects the entry and leaves the flag untouched.
  if (garde && marque) Marque(structure);
  return garde;
}

// Step 6: with determiner d, the entry's key decides.
bool CleAdmise(SArbre* n, SArbre* d, std::uint16_t cle) {
  // d must not be null; VerifieRegime settles the case without a determiner before it calls this.
  switch (cle) {
    case 1064:
    case 1066:
    case 1068:
    case 1080:
      // These keys are themselves the trait that the determiner must carry.
      return d->ATrait(cle);
    case 1071:
      return d->mot && d->mot->EstCategorie(63);
    case 1072:
      // Trait 1066 alone is not enough for this key: the 406 dependant must follow as well. Under
      // 4155 either of the two suffices, so a determiner with 1066 and nothing after it fails 1072
      // but passes 4155.
      return d->ATrait(1072) || (d->ATrait(1066) && EstDeterminantComplet(n));
    case 4133:
      return EstCardinalSansUn(d);
    case 4155:
      return EstDeterminantComplet(n) || d->ATrait(1066);
    default:
      // Any other key, 0 included, leaves the determiner free.
      return true;
  }
}

}  // namespace

// The receiver is the governed word. A row must match the preposition and have its trait on this
// word, otherwise the search goes on, so the order of the table decides if several rows fit.
// Callers take 0 as a refusal.
std::uint16_t Mot::DonneCodeRegimePreposition(const Mot* preposition) const {
  if (!preposition) return 0;
  for (const RegimePreposition& r : kRegimes)
    if (EstPreposition(r, preposition) && ATrait(r.code)) return r.code;
  return 0;
}

// The roles are reversed from the method above: the receiver is the preposition and mot the
// governed word. Each code occurs once in the table, so the first row that has it gives the
// answer; a code without a row gives false.
bool Mot::EstPrepositionDuRegime(const Mot* mot, std::uint16_t code) const {
  if (!mot || !mot->ATrait(code)) return false;
  for (const RegimePreposition& r : kRegimes)
    if (r.code == code) return EstPreposition(r, this);
  return false;
}

// Reads the entries in dictionary order and stops at the first that passes every step, so later
// entries are neither tested nor able to set a flag.
bool SArbre::VerifieRegime(std::uint16_t code, bool strict, int sorte, int construction, std::uint8_t* nombre,
                           std::uint8_t* genre, std::uint8_t* structure) {
  SArbre* n = this;
  SArbre* d = n->DonneDependantGauche(122);
  // With syntactic trait 11 on the node, a determiner whose word is not of category 62 rules out
  // every entry, so the dictionary is not read.
  if (d && n->ATraitSyntaxique(11) && !(d->mot && d->mot->EstCategorie(62))) return false;
  for (const ArgumentDico& a : Cadres(n, code)) {
    // These filters come before the steps that write the out-flags, so an entry of another
    // construction, kind or weight leaves no mark.
    if (!SontCodesCompatibles(a.CodeA, static_cast<std::uint16_t>(construction)) ||
        !SontTypesCompatibles(static_cast<std::uint16_t>(a.Genre), static_cast<std::uint16_t>(sorte)) ||
        (strict && a.Poids != 128))
      continue;
    if (!AccordAdmis(n, d, a, nombre, genre) || !StructureAdmise(n, a.CodeE, structure)) continue;
    // CodeA 2612 demands that there be no determiner, and its key is not consulted.
    if (a.CodeA == 2612) {
      if (!d) return true;
      continue;
    }
    if (!d) {
      // CodeA 2616 demands a determiner; other entries accept a bare node whatever their key. With
      // CodeA 2616 and key 1066, a bare node moves on to the next entry, and a determiner passes
      // only if it has trait 1066.
      if (a.CodeA == 2616) continue;
      return true;
    }
    if (CleAdmise(n, d, a.CodeB)) return true;
  }
  return false;
}

bool SArbre::AdmetRegimeCodeDetaille(std::uint16_t code, SArbre* autre, bool strict, std::uint8_t* nombre,
                                     std::uint8_t* genre, std::uint8_t* structure, int sorte, int construction) {
  if (!mot || !autre || !autre->mot) return false;
  // A given code must belong to the preposition. Code 0 asks for the one this pair selects, and
  // the assignment in the condition below stores it for the final call: with MotFixeDans it
  // becomes 4139 if the word has that trait, otherwise the answer is false.
  if (code) {
    if (!autre->mot->EstPrepositionDuRegime(mot, code)) return false;
  } else if (!(code = mot->DonneCodeRegimePreposition(autre->mot))) {
    return false;
  }
  return VerifieRegime(code, strict, sorte, construction, nombre, genre, structure);
}

bool SArbre::AdmetRegimeCode(std::uint16_t code, SArbre* autre, bool strict, int sorte, std::uint16_t construction) {
  // With null flags, entries that would only mark a number, gender or structure are accepted
  // without the caller learning of it.
  return AdmetRegimeCodeDetaille(code, autre, strict, nullptr, nullptr, nullptr, sorte, construction);
}

// The parameter names differ from their use: option is passed as strict, genre as the kind (sorte)
// and cadres as the construction. The frame code is left to the preposition.
bool SArbre::AdmetRegimeAvec(SArbre* preposition, bool option, std::uint8_t genre, std::uint16_t cadres) {
  return AdmetRegimeCode(0, preposition, option, genre, cadres);
}

namespace {

// The part of the test that depends on the entry and the region alone: number, gender, determiner
// and structure conditions are not applied.
bool EntreeAdmise(SArbre* n, const ArgumentDico& a, int construction, int sorte, bool strict) {
  return SontCodesCompatibles(a.CodeA, static_cast<std::uint16_t>(construction)) &&
         SontTypesCompatibles(static_cast<std::uint16_t>(a.Genre), static_cast<std::uint16_t>(sorte)) &&
         RegionAdmise(n, a.CodeD) && (!strict || a.Poids == 128);
}
}  // namespace

// cle is compared with the key stored in the entry, not tested against the node's determiner. No
// preposition is checked, so the caller chooses the frame by its code.
bool SArbre::AdmetRegimeAvecCle(std::uint16_t code, bool strict, int sorte, int construction, std::uint16_t cle) {
  for (const ArgumentDico& a : Cadres(this, code))
    if (a.CodeB == cle && EntreeAdmise(this, a, construction, sorte, strict)) return true;
  return false;
}

// Construction comes before sorte here, the reverse of AdmetRegimeAvecCle. Both are int, so
// swapped arguments would compile.
bool SArbre::AdmetRegimeSansCle(std::uint16_t code, int construction, int sorte, bool strict) {
  for (const ArgumentDico& a : Cadres(this, code))
    if (EntreeAdmise(this, a, construction, sorte, strict)) return true;
  return false;
}
bool Mot::AdmetRegimeAvec(std::uint16_t code, const Mot* autre, bool strict, int sorte,
                          std::uint16_t construction) const {
  if (!autre || !autre->EstPrepositionDuRegime(this, code)) return false;
  // Taken from the word itself; without a node no determiner can supply a missing number.
  const std::uint8_t nombre = DonneNombre(), genre = DonneGenre();
  for (const ArgumentDico& a : Cadres(this, code)) {
    if (!SontCodesCompatibles(a.CodeA, construction) ||
        !SontTypesCompatibles(static_cast<std::uint16_t>(a.Genre), static_cast<std::uint16_t>(sorte)) ||
        (strict && a.Poids != 128) || !RegionAdmise(DonneReglagesFR(), a.CodeD))
      continue;
    // Only the four rejecting codes are applied. For instance number 2 fails 4112, since 2 & 1 is
    // 0, while codes such as 10 or 2241, which merely mark in the node test, have no effect here.
    if ((a.ClasseSemantique == 4112 && !(nombre & 1)) || (a.ClasseSemantique == 4113 && !(nombre & 2)) ||
        (a.CodeC == 4114 && !(genre & 2)) || (a.CodeC == 4115 && !(genre & 1)))
      continue;
    return true;
  }
  return false;
}

// The word-level frame test after the preposition `voisin`; frame code 0 is
// the one this reading has for that preposition.
bool Mot::TesteCooccurrence(std::uint16_t code, const Mot* voisin, int strict, int sorte,
                            std::uint16_t construction) const {
  // A null neighbour is refused on both paths: with code 0 the lookup gives 0, and with a given
  // code AdmetRegimeAvec answers false.
  if (!code && !(code = DonneCodeRegimePreposition(voisin))) return false;
  return AdmetRegimeAvec(code, voisin, strict != 0, sorte, construction);
}

// Here trait is the frame code, code the category required of the preposition mot, and type the
// construction. Region, weight, number and gender are not tested.
bool Mot::AArgumentCompatible(typTrait trait, const Mot* mot, int genre, std::uint16_t code, std::uint16_t type,
                              typTrait cle) const {
  if (!mot || !mot->EstCategorie(code) || !mot->EstPrepositionDuRegime(this, trait)) return false;
  for (const ArgumentDico& a : Cadres(this, trait))
    if (a.CodeB == cle && SontCodesCompatibles(a.CodeA, type) &&
        SontTypesCompatibles(static_cast<std::uint16_t>(a.Genre), static_cast<std::uint16_t>(genre)))
      return true;
  return false;
}

bool Mot::AccepteConstruction(int genre, std::uint16_t code) const {
  // Only words of these two categories are examined. The loops then try the frame of every
  // preposition; one whose trait the word lacks yields an empty list and costs no dictionary read.
  if (!EstCategorie(151) && !EstCategorie(206)) return false;
  for (const RegimePreposition& r : kRegimes)
    for (const ArgumentDico& a : Cadres(this, r.code))
      if (SontCodesCompatibles(a.CodeA, code) &&
          SontTypesCompatibles(static_cast<std::uint16_t>(a.Genre), static_cast<std::uint16_t>(genre)))
        return true;
  return false;
}
