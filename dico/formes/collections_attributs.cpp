// Collections of attribute values: the entries of one code, government
// frames, structured entries, the digests of attributes 4208 and 381, the
// list attributes and the codes of article notes.
#include "dico/formes/collections_attributs.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>

#include "constantes/codes_attributs.h"
#include "dico/formes/source_formes_dico.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace rdico {

namespace {

// Null until InstalleTrouveTypeErreur is called. Atomic, so that installing and reading from
// different threads is no data race; the reader loads it once into a local, then tests and calls
// that same pointer.
std::atomic<TrouveTypeErreur> trouveTypeErreur{nullptr};

// Both bounds are included: Entre(c, 1064, 1069) accepts six codes.
bool Entre(std::uint16_t v, std::uint16_t a, std::uint16_t b) { return v >= a && v <= b; }
bool EstDans(std::uint16_t v, std::initializer_list<std::uint16_t> l) {
  return std::find(l.begin(), l.end(), v) != l.end();
}
// The bound is tested first, so that DrapeauxCodeAttribut is asked only about codes below
// kNbCodesAttributs.
bool EstClasseSemantique(std::uint16_t c) { return c < kNbCodesAttributs && (DrapeauxCodeAttribut(c) & 0x1); }
// The code items of the frame kinds.
constexpr std::pair<std::uint16_t, std::uint32_t> kGenresArgument[] = {{4108, 2}, {4110, 1}, {4111, 5}, {4130, 3},
                                                                       {4157, 6}, {4158, 4}, {4159, 7}, {4160, 8}};

// DonneInfosAttribut4208 spells out the same set for its own CodeB; a code added here belongs
// there too if the two fields are to keep one meaning.
bool EstCodeB(std::uint16_t c) { return Entre(c, 1064, 1069) || EstDans(c, {1071, 1072, 1080, 4133, 4155, 4370}); }

// The code items of a list value, with their nested values.
template <typename F>
void PourChaqueCode(const ValeurTrait& v, F&& f) {
  // A value that is not a list causes no call, and items keyed by an integer or a text are passed
  // over.
  if (v.Genre() != ValeurTrait::kListe) return;
  for (const ValeurTrait::Entree& e : v.Entrees())
    if (e.typeCle == ValeurTrait::Entree::kCode) f(e.code1, e.valeur);
}

// The single sub-value of an item: its only sub-item when that is a code.
bool SousValeurUnique(const ValeurTrait& v, std::uint16_t& code, const ValeurTrait** valeur = nullptr) {
  // On false, `code` and `valeur` keep what the caller put in them, hence the presets of 0 at the
  // calls. On true, `valeur` points into `v` and must not outlive it.
  if (v.Genre() != ValeurTrait::kListe || v.Entrees().size() != 1) return false;
  const ValeurTrait::Entree& e = v.Entrees().front();
  if (e.typeCle != ValeurTrait::Entree::kCode) return false;
  code = e.code1;
  if (valeur) *valeur = &e.valeur;
  return true;
}

std::uint8_t Poids(const ValeurTrait& v) {
  // Turns a percentage into 128ths: 100 gives 128, 50 gives 64, and 33 gives 42 because the
  // division truncates. The result fits the byte for inputs from 0 to 199 (199 gives 254).
  return static_cast<std::uint8_t>(static_cast<std::int64_t>(v.PremierEntierProfond()) * 128 / 100);
}

// The common list, then the variant's, as working copies.
ListeAttributs CopiesPourVariante(const InfoMotDicoFrancais& mot, std::uint8_t variante) {
  // Copies, because Charge writes the value it reads into the entry while the word record is const
  // here. A variant number past the end of the table adds nothing to the common list.
  ListeAttributs l = mot.Attributs;
  if (variante < mot.AttributsParVariante.size())
    l.insert(l.end(), mot.AttributsParVariante[variante].begin(), mot.AttributsParVariante[variante].end());
  return l;
}

void Charge(const InfoMotDicoFrancais& mot, EntreeAttribut& e) {
  // An entry with offset 0, a word from another dictionary or a word without a reader keeps the
  // value it already has.
  if (e.Decalage != 0 && mot.EstDuDicoPrincipal() && mot.Lecteur) mot.Lecteur->LisValeurDifferee(e);
}

// The value of the first entry of `code` (common list, then the variant's).
bool ValeurPourVariante(const InfoMotDicoFrancais& mot, std::uint16_t code, std::uint8_t variante, ValeurTrait& v) {
  return mot.TrouveAttributPourVariante(code, variante, &v);
}

}  // namespace

// Installing null brings back the initial state, in which structured entries keep TypeErreur at 0.
void InstalleTrouveTypeErreur(TrouveTypeErreur f) { trouveTypeErreur.store(f); }

bool EstCodeArgument(std::uint16_t c) {
  return Entre(c, 167, 182) || Entre(c, 191, 234) || Entre(c, 242, 254) || EstDans(c, {3178, 3869, 4035, 4080, 4116}) ||
         Entre(c, 3976, 4001) || Entre(c, 4128, 4129) || Entre(c, 4138, 4154);
}

ArgumentDico ArgumentDepuisValeur(const ValeurTrait& valeur) {
  ArgumentDico a;
  bool classe = false;
  // Each code item goes to the first branch that accepts it, so the order of the tests matters: a
  // code with both flags 0x1 and 0x2 lands in CodeC, not in ClasseSemantique. When two items reach
  // the same field, the later one wins.
  PourChaqueCode(valeur, [&](std::uint16_t c, const ValeurTrait& v) {
    if (c == 2312) {
      a.Poids = Poids(v);
    } else if (c == 2612 || c == 2616) {
      a.CodeA = c;
    } else if (EstCodeB(c)) {
      a.CodeB = c;
    } else if (c < kNbCodesAttributs && (DrapeauxCodeAttribut(c) & 0x2)) {
      a.CodeC = c;
    } else if (EstClasseSemantique(c)) {
      a.ClasseSemantique = c;
      classe = true;
    } else if (Entre(c, 113, 118) || EstDans(c, {120, 121, 3695, 4242}) || Entre(c, 132, 139)) {
      a.CodeD = c;
    } else if (Entre(c, 4119, 4127) || c == 4195) {
      a.CodeE = c;
    } else {
      // Reached only by codes that no branch above took; the table pairs 4157 with kind 6, for
      // instance, and a code it does not list is ignored.
      for (const auto& [code, genre] : kGenresArgument)
        if (c == code) a.Genre = genre;
    }
  });
  // An empty value, or one that is not a list, therefore gives class 2277 and weight 128, with 0
  // in the other fields.
  if (!classe) a.ClasseSemantique = 2277;
  return a;
}

// The reverse of the table lookup in ArgumentDepuisValeur: 6 gives 4157.
std::uint16_t CodeGenreArgument(std::uint32_t genre) {
  for (const auto& [code, g] : kGenresArgument)
    if (g == genre) return code;
  return 0;
}

ListeAttributs InfoMotDicoFrancais::DonneEntreesAttributPourVariante(std::uint16_t code, std::uint8_t variante) const {
  ListeAttributs r;
  // The temporary list lives until the loop ends, so its entries can be loaded and moved from.
  // Loading waits for the code to match, which spares reading the deferred values of other
  // attributes.
  for (EntreeAttribut& e : CopiesPourVariante(*this, variante))
    if (e.Code == code) {
      Charge(*this, e);
      r.push_back(std::move(e));
    }
  return r;
}

void InfoMotDicoFrancais::DonneArguments(std::uint16_t code, std::uint8_t variante,
                                         std::vector<ArgumentDico>& sortie) const {
  sortie.clear();
  // The output is already empty at this point, so a refused call leaves no frames from an earlier
  // one. Code 0 lifts the filter on codes: the loop below then reads the entries that have a
  // deferred value.
  if (!EstDuDicoPrincipal() || (code != 0 && !EstCodeArgument(code))) return;
  // Only the entries read are copied; their lists go back to the reserve.
  const auto lis = [&](const ListeAttributs& liste) {
    for (const EntreeAttribut& e : liste) {
      if ((code != 0 && e.Code != code) || e.Decalage == 0) continue;
      EntreeAttribut copie = e;
      Charge(*this, copie);
      sortie.push_back(ArgumentDepuisValeur(copie.Valeur));
      // Must come after the conversion. The frame just stored holds numbers only, so nothing in
      // `sortie` refers to the lists given back here.
      copie.Valeur.GardeStockages();
    }
  };
  lis(Attributs);
  if (variante < AttributsParVariante.size()) lis(AttributsParVariante[variante]);
}

std::vector<EntreeStructuree> InfoMotDicoFrancais::DonneEntreesStructurees(std::uint8_t variante,
                                                                           std::uint16_t filtre) const {
  std::vector<EntreeStructuree> r;
  if (!EstDuDicoPrincipal()) return r;
  for (EntreeAttribut& a : CopiesPourVariante(*this, variante)) {
    // Only 4227 entries with a deferred value are read; one with offset 0 gives no structured
    // entry, not even an empty one.
    if (a.Code != 4227 || a.Decalage == 0) continue;
    Charge(*this, a);
    EntreeStructuree s;
    if (a.Valeur.Genre() == ValeurTrait::kListe) {
      // The meaning of an integer depends on its place: in the first item it is an error-type
      // number, in a later one it is Nombre. The list (12, text, 3) looks up row 12, stores the
      // text and sets Nombre to 3. A first item of another kind also uses up the first place.
      bool premier = true;
      for (const ValeurTrait::Entree& e : a.Valeur.Entrees()) {
        std::uint16_t sous = 0;
        if (e.typeCle == ValeurTrait::Entree::kEntier) {
          if (premier) {
            const TrouveTypeErreur trouve = trouveTypeErreur.load();
            const int ligne = trouve ? trouve(e.entier) : -1;
            // With no function installed, or for a number it answers with -1, TypeErreur stays 0;
            // a 0 thus also stands for no row found.
            if (ligne >= 0) s.TypeErreur = static_cast<std::uint16_t>(ligne);
          } else {
            s.Nombre = static_cast<std::uint32_t>(e.entier);
          }
        } else if (e.typeCle == ValeurTrait::Entree::kTexte) {
          s.Texte = e.texte;
        } else if (e.typeCle == ValeurTrait::Entree::kCode) {
          switch (e.code1) {
            case 1811:
              if (SousValeurUnique(e.valeur, sous)) s.Valeur1811 = sous;
              break;
            case 2311:
              if (SousValeurUnique(e.valeur, sous)) s.Valeur2311 = sous;
              break;
            case 2313:
              if (SousValeurUnique(e.valeur, sous)) s.Valeur2313 = sous;
              break;
            case 4232:
              if (SousValeurUnique(e.valeur, sous)) s.Valeur4232 = sous;
              break;
            case 4233:
              s.A4233 = 1;
              break;
            case 4229:
              // Each code item under 4229 becomes a sub-entry, even when none of the three detail
              // values is found; those then stay 0.
              PourChaqueCode(e.valeur, [&](std::uint16_t c, const ValeurTrait& v) {
                SousEntree se;
                se.Code = c;
                std::uint16_t x = 0, y = 0;
                const ValeurTrait* vx = nullptr;
                // Follows the chain 4210, 4234, y, where each level must hold a single code item.
                // `vx` is set only when the first call succeeds, and the order of the && operands
                // keeps it from being dereferenced before that.
                if (c == 4210 && SousValeurUnique(v, x, &vx) && x == 4234 && SousValeurUnique(*vx, y))
                  se.Valeur4234 = y;
                // Unlike 4210, a 2424 value may hold several items; 4298 and 3239 are picked out
                // from among them.
                if (c == 2424)
                  PourChaqueCode(v, [&](std::uint16_t d, const ValeurTrait& w) {
                    std::uint16_t z = 0;
                    if (d == 4298 && SousValeurUnique(w, z)) se.Valeur4298 = z;
                    if (d == 3239 && SousValeurUnique(w, z)) se.Valeur3239 = z;
                  });
                s.SousEntrees.push_back(se);
              });
              break;
            default:
              break;
          }
        }
        premier = false;
      }
    }
    // Filter 0 keeps all entries read, including one whose value is not a list and which so holds
    // only defaults. Any other filter needs a sub-entry with that code, so an entry without 4229
    // drops out.
    if (filtre == 0 ||
        std::any_of(s.SousEntrees.begin(), s.SousEntrees.end(), [&](const SousEntree& x) { return x.Code == filtre; }))
      r.push_back(std::move(s));
  }
  return r;
}

std::unique_ptr<InfosAttribut4208> InfoMotDicoFrancais::DonneInfosAttribut4208(const ContextePerso* contexte,
                                                                               std::uint8_t variante) const {
  ValeurTrait v;
  // Null means that the attribute is absent; an attribute whose value is not a list gives a record
  // of defaults instead.
  if (!ValeurPourVariante(*this, 4208, variante, v)) return nullptr;
  auto r = std::make_unique<InfosAttribut4208>();
  if (v.Genre() != ValeurTrait::kListe) return r;
  for (const ValeurTrait::Entree& e : v.Entrees()) {
    // The integer is used as a word number. The form is kept only when the lookup succeeds and its
    // category is 151; if several items qualify, the last one stays.
    if (e.typeCle == ValeurTrait::Entree::kEntierEtTexte) {
      const SourceFormesDico* dico = SourceFormesDico::De(contexte);
      std::shared_ptr<InfoFormeDicoFrancais> f;
      if (dico && e.entier > 0 && dico->DonneInfoFormePourNoMot(static_cast<std::uint32_t>(e.entier), f) && f &&
          f->NoCateg() == 151)
        r->FormeVerbe = f;
      continue;
    }
    if (e.typeCle != ValeurTrait::Entree::kCode) continue;
    const std::uint16_t c = e.code1;
    if (EstClasseSemantique(c))
      r->ClasseSemantique = c;
    else if (Entre(c, 1064, 1069) || EstDans(c, {1071, 1072, 1080, 4133, 4155, 4370}))
      r->CodeB = c;
    else if (c == 990 || c == 4378)
      r->CodeG = c;
    else if (c == 1466)
      r->A1466 = true;
    else if (c == 1511)
      r->A1511 = true;
    else if (c == 1645)
      r->A1645 = true;
    else if (c == 1677)
      r->A1677 = true;
    else if (EstDans(c, {4371, 4373, 4374, 4375}))
      r->CodeF = c;
  }
  return r;
}

std::unique_ptr<InfosAttribut381> InfoMotDicoFrancais::DonneInfosAttribut381(std::uint8_t variante) const {
  ValeurTrait v;
  if (!ValeurPourVariante(*this, 381, variante, v)) return nullptr;
  auto r = std::make_unique<InfosAttribut381>();
  PourChaqueCode(v, [&](std::uint16_t c, const ValeurTrait& w) {
    if (c == 2312) r->Poids = Poids(w);
    if (c != 2536) return;
    // Allocated as soon as 2536 is seen, which gives callers three cases: null without 2536, 0
    // when 2536 has no usable 2313, and otherwise the code found.
    r->Code2313 = std::make_unique<std::uint16_t>(0);
    PourChaqueCode(w, [&](std::uint16_t d, const ValeurTrait& x) {
      std::uint16_t s = 0;
      if (d == 2313 && SousValeurUnique(x, s)) *r->Code2313 = s;
    });
  });
  return r;
}

// ---------------------------------------------------------------- forms

void InfoFormeDicoFrancais::ChargeValeurAttribut(EntreeAttribut& e) const { Charge(*InfoMot, e); }

ListeAttributs InfoFormeDicoFrancais::DonneEntreesAttribut(std::uint16_t code) {
  // The word's entries come first, already loaded on copies; the form's own follow and are loaded
  // in place, so they keep the value for later calls.
  ListeAttributs r = InfoMot->DonneEntreesAttributPourVariante(code, NoVariante);
  for (EntreeAttribut& e : Attributs)
    if (e.Code == code) {
      ChargeValeurAttribut(e);
      r.push_back(e);
    }
  return r;
}

std::vector<std::pair<std::uint16_t, std::uint32_t>> InfoFormeDicoFrancais::DonneCodesListes() {
  std::vector<std::pair<std::uint16_t, std::uint32_t>> r;
  // The sequence of this list is the order of the result, which is why 3204 stands between 457 and
  // 458.
  for (std::uint16_t code : {454, 455, 456, 457, 3204, 458})
    for (const EntreeAttribut& e : DonneEntreesAttribut(code)) {
      if (e.Valeur.Genre() != ValeurTrait::kListe) continue;
      // An item not keyed by a code contributes its integer field, cast to unsigned.
      for (const ValeurTrait::Entree& i : e.Valeur.Entrees())
        r.emplace_back(code, static_cast<std::uint32_t>(i.typeCle == ValeurTrait::Entree::kCode ? i.code1 : i.entier));
    }
  return r;
}

std::set<int> InfoFormeDicoFrancais::DonneCodesRemarques(const ContextePerso* contexte, bool a, bool p, bool b,
                                                         bool c) {
  // A set, so a note reached by several tests counts once, and the caller gets the codes in
  // ascending order, not in the order of the tests.
  std::set<int> r;
  auto A = [&](std::uint16_t code) { return TrouveAttribut(code, nullptr); };
  auto D = [&](std::uint16_t classe) { return TrouveDescripteur(0, classe, nullptr, false); };
  const std::uint16_t cat = NoCateg();
  const auto* reglages = ReglagesFRDe(contexte);
  // Without settings this is false, so note 768 remains possible.
  const bool quebec = reglages && reglages->Entier(reglages_fr::pos::kAuteurRegion) == 3;
  // 1-4: usage, region, symbols, descriptors.
  if (A(60) || A(61) || A(62) || A(3166)) r.insert(278);
  if (A(1180)) r.insert(750);
  if (A(4335)) r.insert(1173);
  if ((EstMotFixe(920) || EstMotFixe(919)) && !quebec) r.insert(768);
  if (A(1421) && !EstSymboleOuCodeInternational()) r.insert(216);
  if (A(2020)) r.insert(754);
  if (cat == 10) r.insert(222);
  if (A(1183) || A(1184)) r.insert(A(2146) ? 285 : 287);
  if (D(1717)) r.insert(A(1430) ? 510 : 565);
  if (D(1460)) r.insert(446);
  if (D(1701)) r.insert(447);
  // 5: verbs and participles.
  if ((cat == 151 || cat == 208 || cat == 205) && (!p || AParticipePasse(contexte))) {
    // Three cases: `a` and `p` together give the notes on a variable participle, `a` clear gives
    // the one on an invariable participle whatever `p` is, and `a` without `p` gives neither.
    if (a && p) {
      if (!AParticipePasseInvariable(contexte, false)) {
        // `c` is looked at before `b`, so 202 wins when both are set.
        r.insert(c ? 202 : b ? 206 : 205);
        if (EstMotFixe(1707)) r.insert(908);
        if (EstMotFixe(1679)) r.insert(831);
        if (EstMotFixe(1867) || A(1330) || A(1329)) r.insert(208);
        if (A(2665)) r.insert(569);
        if (A(2666) && A(2667)) r.insert(567);
      }
    } else if (!a) {
      if (AParticipePasseInvariable(contexte, false) && !A(2671) && !A(4402) && !A(2026) && !A(2025)) r.insert(201);
    }
    if (A(1427)) r.insert(883);
    if (EstMotFixe(1569)) r.insert(206);
    if (EstMotFixe(1641)) r.insert(168);
    if (EstMotFixe(1671)) {
      r.insert(205);
      if (ContientFlexion(47) || ContientFlexion(50)) r.insert(532);
    }
    // Attribute 1280 rules note 839 out in all cases, 1350 only when `a` and `p` are both set.
    if (A(2423) && !A(1280) && (!a || !p || !A(1350))) r.insert(839);
  }
  // 6-9: numerals, proper nouns, categories.
  if (cat == 75 && !A(1222)) r.insert(260);
  if (cat == 71) r.insert(907);
  if (A(996)) r.insert(920);
  if (cat == 68) {
    if (A(1215) || A(1216) || (A(1217) && A(1213))) r.insert(506);
    if (A(1415) && EstSymboleOuCodeInternational()) r.insert(288);
    if (A(1217) || A(3841)) r.insert(502);
  }
  static constexpr std::pair<std::uint16_t, int> kCategories[] = {
      {188, 439}, {176, 518}, {177, 738}, {179, 739}, {185, 746}, {187, 760}, {184, 761}, {181, 516},
      {183, 516}, {66, 199},  {43, 198},  {61, 433},  {58, 433},  {62, 184},  {59, 184}};
  for (const auto& [categ, code] : kCategories)
    if (cat == categ) r.insert(code);
  // Kept out of the table because the code depends on attributes: 1233 is asked first, so a form
  // with both 1233 and 1232 gets 814.
  if (cat == 180) r.insert(A(1233) ? 814 : A(1232) ? 813 : 516);
  // With `a` clear, `c` and `p` do not matter; with `a` set, the note needs `c` without `p`.
  if (A(3550) && (!a || (c && !p))) r.insert(549);
  return r;
}

std::set<int> InfoFormeDicoFrancais::DonneCodesRemarquesEtAttributs(const ContextePerso* contexte, bool a, bool p,
                                                                    bool b, bool c) {
  std::set<int> r = DonneCodesRemarques(contexte, a, p, b, c);
  for (std::uint16_t code : {443, 453, 444}) {
    ValeurTrait v;
    // An absent attribute, or one that is not a list, is passed over and the remaining codes are
    // still read.
    if (!TrouveAttribut(code, &v) || v.Genre() != ValeurTrait::kListe) continue;
    for (const ValeurTrait::Entree& e : v.Entrees())
      r.insert(static_cast<int>(e.typeCle == ValeurTrait::Entree::kCode ? e.code1 : e.entier));
  }
  return r;
}

}  // namespace rdico
