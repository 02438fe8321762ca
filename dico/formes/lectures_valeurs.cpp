/*
 * Turns the tree of entries held by an attribute value into what callers can use: a flat item
 * list, one integer, a weight, a digest or a display text. AplatitEntrees is the common base for
 * items: it walks nested lists depth first, and DonneItems, VersItems and, through DonneItems,
 * DonneChaineValeurAttribut build on it. The display text then looks up the words that items name,
 * swaps in their spellings and joins the pieces. The integer reading branches on the attribute
 * code, so the same value can read differently under two codes. Nothing is kept between calls:
 * results go into the caller's arguments or the return value.
 */
#include "dico/formes/lectures_valeurs.h"

#include <algorithm>
#include <string>

#include "constantes/codes_attributs.h"
#include "constantes/ensembles_codes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/source_formes_dico.h"
#include "verbule/contexte_perso.h"
#include "verbule/separateurs.h"

namespace {
using Entree = ValeurTrait::Entree;

// Distinct from 0, which a non-empty construction list without any known item gives.
constexpr std::int32_t kSansValeurClasse = 2930;

// An entry's own item comes before those of its nested list, so the items keep the reading order.
// A code entry adds no item itself, but its nested list is still walked. The flag is only ever
// raised here, so the caller must clear it first.
void AplatitEntrees(const std::vector<Entree>& entrees, ListeItemsValeurTrait& items, bool* drapeau) {
  for (const Entree& e : entrees) {
    switch (e.typeCle) {
      case Entree::kEntier:
        items.push_back({e.entier, kdt::ChaineN(std::to_string(e.entier))});
        break;
      case Entree::kEntierEtTexte:
        items.push_back({e.entier, e.texte});
        break;
      case Entree::kTexte:
        items.push_back({0, e.texte});
        break;
      case Entree::kCode:
        if (e.code1 == 3195 && drapeau) *drapeau = true;
        break;
      default:
        break;
    }
    if (e.valeur.Genre() == ValeurTrait::kListe) AplatitEntrees(e.valeur.Entrees(), items, drapeau);
  }
}

// Usage-mark codes whose item texts carry a trailing "[d]" reference.
bool EstCodeAvecRenvoi(std::uint16_t code) {
  if (code == 337) return true;
  if (!EstTraitValeurNumerotee(code)) return false;
  // Numbered-value codes in these ranges keep their texts whole, brackets included.
  return !((code >= 9 && code <= 12) || (code >= 18 && code <= 20) || code == 22 || code == 23 ||
           (code >= 26 && code <= 31) || code == 42 || code == 44 || code == 2736 || code == 2737);
}

// Only a single ASCII digit counts: "mot[2]" becomes "mot", while "mot[12]" stays. Asking for more
// than three characters keeps a text that is just "[2]" from becoming empty.
void EnleveRenvois(ListeItemsValeurTrait& items) {
  for (ItemValeurTrait& item : items) {
    const std::u16string& t = item.Texte.U16();
    const std::size_t n = t.size();
    if (n > 3 && t[n - 3] == u'[' && kdt::UniCaractere::EstChiffre(t[n - 2]) && t[n - 2] < 0x80 && t[n - 1] == u']')
      item.Texte.EnleveFin(3);
  }
}

// Key integer of an entry of kind 1 or 2, its code for kind 4, else 0.
std::int64_t NombreCle(const Entree& e) {
  if (e.typeCle == Entree::kEntier || e.typeCle == Entree::kEntierEtTexte) return e.entier;
  if (e.typeCle == Entree::kCode) return e.code1;
  return 0;
}

// Looks at the top level only. The result points into the value's entries, so it holds only while
// the value lives on unchanged.
const Entree* PremiereEntreeCode(const ValeurTrait& v, std::uint16_t code) {
  if (v.Genre() != ValeurTrait::kListe) return nullptr;
  for (const Entree& e : v.Entrees())
    if (e.typeCle == Entree::kCode && e.code1 == code) return &e;
  return nullptr;
}

bool EstCodeConstruction(std::uint16_t code) {
  return code == 350 || code == 365 || code == 3186 || code == 3187 || code == 4227;
}

// Second entry's key text of a list of more than one entry.
kdt::ChaineN TexteDeuxiemeEntree(const ValeurTrait& v) {
  if (v.Genre() != ValeurTrait::kListe || v.Entrees().size() < 2) return kdt::ChaineN("");
  return kdt::ChaineN(v.Entrees()[1].texte.U16());
}

// The spelling of word `noMot` in the context's French dictionary, null when
// the word is unknown there.
std::shared_ptr<rdico::InfoFormeDicoFrancais> FormePourNoMot(const ContextePerso* contexte, std::int64_t noMot) {
  // The range test comes before the cast below: a larger number would be cut to 32 bits and name
  // another word.
  if (!contexte || noMot <= 0 || noMot > 0xFFFFFFFF) return nullptr;
  const rdico::SourceFormesDico* recherche = rdico::SourceFormesDico::De(contexte);
  std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
  if (!recherche || !recherche->DonneInfoFormePourNoMot(static_cast<std::uint32_t>(noMot), forme)) return nullptr;
  return forme;
}

// A form without inflections has the end marker 255 in its first slot, which is written as 0. For
// word 123 with first inflection 17, the link carries idMot 123 and idMotFlexion 123-17, and its
// fragment ends in -123.
kdt::ChaineN Lien(const rdico::InfoFormeDicoFrancais& forme, const kdt::ChaineN& graphie) {
  const std::string noMot = std::to_string(forme.NoMot);
  const std::string flexion =
      std::to_string(forme.NosFlexions[0].NoFlexion == 255 ? 0 : forme.NosFlexions[0].NoFlexion);
  std::u16string t = u"\vX<lien_mot_trait fragment=\"";
  t += kdt::Utf8VersUtf16(forme.InfoMot->IdentDico.PreteUTF8() + "-" + noMot);
  t += u"\" idMot=\"" + kdt::Utf8VersUtf16(noMot);
  t += u"\" idMotFlexion=\"" + kdt::Utf8VersUtf16(noMot + "-" + flexion);
  t += u"\">" + graphie.U16() + u"</lien_mot_trait>\vx";
  return kdt::ChaineN(std::move(t));
}
}  // namespace

// ---------------------------------------------------------------- value operations

void ValeurTrait::DonneItems(std::uint16_t code, ListeItemsValeurTrait& items, bool brut, bool* drapeau) const {
  // The attribute's own code can raise the flag as well as an entry of the value.
  if (code == 3195 && drapeau) *drapeau = true;
  if (type_ == kListe) AplatitEntrees(entrees_, items, drapeau);
  if (!brut && EstCodeAvecRenvoi(code)) EnleveRenvois(items);
}

// Empties the value once its items are copied out, even when it was not a list, so it can be read
// this way only once. Bracketed references stay in the texts, as no attribute code is given to
// decide on them.
void ValeurTrait::VersItems(ListeItemsValeurTrait& items, bool* drapeau) {
  if (type_ == kListe) AplatitEntrees(entrees_, items, drapeau);
  Vide();
}

void ValeurTrait::DonneConstruction(std::uint16_t code, kdt::ChaineN& texte,
                                    ConstructionValeurTrait& construction) const {
  // Both outputs are reset first, so the early return below leaves an empty text and a default
  // construction.
  texte = kdt::ChaineN("");
  construction = ConstructionValeurTrait{};
  if (!EstCodeConstruction(code) || type_ != kListe || entrees_.size() < 2) return;
  // The error-type position stays 0, as for a code that no row of the
  // error-type table leads with: that table is not part of this module yet.
  if (entrees_.size() == 3) construction.Nombre = static_cast<std::int32_t>(NombreCle(entrees_[2]));
  texte = kdt::ChaineN(entrees_[1].texte.U16());
}

// ---------------------------------------------------------------- readings by code

std::int32_t DonneValeurEntiereAttribut(std::uint16_t a, const ValeurTrait& v) {
  if (a == 442) {
    const std::int32_t p = v.PremierEntier();
    // The range test guards the shift: 3 gives 1 << 2 = 4, while 0 or 7 gives 0.
    return p >= 1 && p <= 6 ? 1 << (p - 1) : 0;
  }
  if (a == 2678 || a == 275 || a == 276 || a == 282 || a == 4338) return v.PremierEntier();
  if (a == 2536 || a == 2538 || a == 2551) {
    // A missing item reads as 0 and goes through the same flag test. The bounds are checked before
    // the cast, so the number is not cut to 16 bits.
    const Entree* e = PremiereEntreeCode(v, 2313);
    const std::int32_t c = e ? e->valeur.PremierEntier() : 0;
    return c >= 0 && c < kNbCodesAttributs && CodeADrapeau(static_cast<std::uint16_t>(c), kCodeValeurFamilleA)
               ? c
               : kSansValeurClasse;
  }
  if (a >= 2681 && a <= 2684) {
    if (v.Genre() != ValeurTrait::kListe || v.Entrees().empty()) return kSansValeurClasse;
    std::int32_t r = 0;
    for (const Entree& e : v.Entrees()) {
      if (e.typeCle != Entree::kCode) continue;
      // This code overrides the others: bits gathered from earlier entries are dropped.
      if (e.code1 == 2450) return 16;
      if (e.code1 == 2685) {
        const std::int32_t d = e.valeur.PremierEntier();
        if (d >= 0 && d <= 0xFFFF) {
          const int position = DonneIndexTraitValeurClasse(static_cast<std::uint16_t>(d));
          // The index itself is ORed in, so 1 and 2 give 3. A negative index must be skipped,
          // since ORing -1 would set every bit.
          if (position >= 0) r |= position;
        }
      }
    }
    return r;
  }
  if (a >= 2481 && a <= 2483) {
    const std::int32_t b = v.PremierEntier();
    // Only these codes pass: 2340 comes back unchanged, 2337 becomes 0.
    const bool retenu = b == 2334 || b == 2335 || b == 2336 || (b >= 2339 && b <= 2344) || b == 2350 || b == 2351 ||
                        b == 2352 || b == 4357;
    return retenu ? b : 0;
  }
  if (a == 437 || a == 441 || a == 461) return v.PremierEntier();
  // Only a plain integer value counts for these codes; a list gives 0 even when it holds integer
  // keys.
  if (a >= 2640 && a <= 2643)
    return v.Genre() == ValeurTrait::kEntier ? static_cast<std::int32_t>(v.ValeurEntiere()) : 0;
  return v.PremierEntierProfond();
}

// Starts from 100 percent and lets the last percentage found win. An item 2312 whose value is not
// an integer counts as 0. The division rounds down: 50 gives 64, 33 gives 42 and 100 gives 128.
std::uint8_t DonnePoidsAttribut(std::uint16_t a, const ValeurTrait& v) {
  if (CodeADrapeau(a, kCodePoidsPlein) || v.Genre() != ValeurTrait::kListe) return 128;
  unsigned b = 100;
  for (const Entree& e : v.Entrees()) {
    if (e.typeCle == Entree::kEntier)
      b = static_cast<std::uint8_t>(e.entier);
    else if (e.typeCle == Entree::kCode && e.code1 == 2312)
      b = e.valeur.Genre() == ValeurTrait::kEntier ? static_cast<std::uint8_t>(e.valeur.ValeurEntiere()) : 0;
  }
  return static_cast<std::uint8_t>(b * 128 / 100);
}

const kdt::ChaineN& DonneChaineValeurAttribut(kdt::ChaineN& sortie, const ContextePerso* contexte, const ValeurTrait& v,
                                              std::uint16_t a, int sorte, bool minusculePremiere, bool* drapeau,
                                              bool liens, bool) {
  // Cleared before the early return, so the four codes tested next leave it false.
  if (drapeau) *drapeau = false;
  // Code 4227 counts as a construction for DonneConstruction but is not in this test: its value is
  // flattened like the others.
  if (a == 350 || a == 365 || a == 3186 || a == 3187) {
    sortie = TexteDeuxiemeEntree(v);
    return sortie;
  }
  // A local flag is needed because the caller's may be null, while the choice of separators below
  // still depends on the answer.
  bool vu3195 = false;
  ListeItemsValeurTrait items;
  v.DonneItems(a, items, false, &vu3195);
  if (drapeau) *drapeau = vu3195;
  if (items.empty()) {
    sortie = kdt::ChaineN();
    return sortie;
  }
  std::vector<kdt::ChaineN> morceaux;
  morceaux.reserve(items.size());
  for (const ItemValeurTrait& item : items) {
    std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
    if (item.Nombre != 0) forme = FormePourNoMot(contexte, item.Nombre);
    // An item whose word is not found falls back to its own text, which for a bare integer key is
    // the number in decimal.
    if (!forme || forme->Forme.EstVide()) {
      morceaux.push_back(item.Texte);
      continue;
    }
    morceaux.push_back(liens ? Lien(*forme, forme->Forme) : forme->Forme);
  }
  std::u16string r = RemplaceCarsDeControleDansChaine(vu3195 ? 5 : sorte, morceaux).U16();
  if (minusculePremiere && !r.empty()) {
    // A leading rich-text control is the vertical tab and one code character.
    const std::size_t i = r[0] == u'\v' ? 2 : 0;
    // A text made of one control alone has nothing at position 2, hence the bounds test.
    if (i < r.size()) r[i] = kdt::UniCaractere::Minuscule(r[i]);
  }
  // Runs on the joined text, so spellings, item texts and separators are all covered.
  std::replace(r.begin(), r.end(), u'\'', u'\u2019');
  sortie = kdt::ChaineN(std::move(r));
  return sortie;
}

// Bits are only added, so the caller sets both masks beforehand and several codes can accumulate:
// from zero, 2333 then 2832 gives p = 0x3 and q = 0x5. A code that is not in the table changes
// nothing.
void CombineMasquesCode(std::uint16_t code, std::uint8_t& p, std::uint8_t& q) {
  struct Bits {
    std::uint16_t code;
    std::uint8_t p, q;
  };
  static constexpr Bits kBits[] = {{2333, 0x1, 0x4}, {2830, 0x1, 0x4}, {2525, 0x10, 0x1}, {2828, 0x1, 0x1},
                                   {2829, 0x1, 0x2}, {2831, 0x1, 0x8}, {2832, 0x2, 0x1},  {2833, 0x2, 0x2},
                                   {2834, 0x4, 0x1}, {2835, 0x8, 0x1}, {2836, 0x20, 0x1}, {2837, 0x40, 0x0},
                                   {2845, 0x7, 0x1}, {2846, 0xB, 0x1}};
  for (const Bits& b : kBits)
    if (b.code == code) {
      p |= b.p;
      q |= b.q;
      return;
    }
}

// Reads top-level code entries only. When several kinds or sub-kinds appear the last one stays,
// whereas the numbers of every item 4348 are appended. NombreCle gives 0 for a text key, so each
// nested entry still yields one number. A value that is not a list gives zeros and no numbers.
ResumeExpressionFigee ResumeValeurExpressionFigee(const ValeurTrait& v) {
  ResumeExpressionFigee r;
  if (v.Genre() != ValeurTrait::kListe) return r;
  for (const Entree& e : v.Entrees()) {
    if (e.typeCle != Entree::kCode) continue;
    const std::uint16_t c = e.code1;
    if (c == 4346 || c == 4347 || c == 4362)
      r.Genre = c;
    else if (c == 4350 || c == 4351 || c == 4352)
      r.SousGenre = c;
    else if (c == 4348 && e.valeur.Genre() == ValeurTrait::kListe)
      for (const Entree& n : e.valeur.Entrees()) r.Nombres.push_back(static_cast<std::int32_t>(NombreCle(n)));
  }
  return r;
}

const kdt::ChaineN& DonneLibelleClassesNomPropre(kdt::ChaineN& sortie, const std::vector<std::uint16_t>& codes,
                                                 int sorte, bool masculin, bool feminin, bool lesDeux) {
  std::u16string t;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::uint16_t c = codes[i];
    if (c == 1783) {
      t += u"prénom";
      // The order of these tests matters: feminine wins when several flags are set, and with none
      // set the label stays a plain "prénom".
      if (feminin)
        t += u" féminin";
      else if (masculin)
        t += u" masculin";
      else if (lesDeux)
        t += u" masculin ou féminin";
      continue;
    }
    if (c == 1672) {
      // This class is named only when it stands alone; beside other classes it adds nothing.
      if (codes.size() == 1) t = u"lettre diacritée";
      continue;
    }
    // The position in `codes` picks the separator: with three of the labels below, the first gap
    // gets kSeparateurEntreItems and the second kSeparateurAvantDernier.
    if (!t.empty()) t += i + 1 == codes.size() ? kSeparateurAvantDernier : kSeparateurEntreItems;
    switch (c) {
      case 1213:
        t += u"nom d’un personnage";
        break;
      case 1524:
        t += u"nom d’une localité";
        break;
      case 1532:
        t += u"raison sociale";
        break;
      case 1647:
        t += u"nom d’une île";
        break;
      case 1692:
        t += u"marque de commerce";
        break;
      case 1726:
        t += u"nom de famille";
        break;
      case 1774:
        t += u"nom d’un astre";
        break;
      case 1811:
        t += u"nom d’une région";
        break;
      default:
        break;
    }
  }
  // `sorte` plays its part only here, on the complete text with its separators in place.
  sortie = t.empty() ? kdt::ChaineN("") : RemplaceCarsDeControleDansChaine(sorte, kdt::ChaineN(std::move(t)));
  return sortie;
}
