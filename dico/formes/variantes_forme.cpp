// Inflected forms and spelling variants of a form's word, from the installed
// source of inflection spellings and the context's French dictionary.
#include <algorithm>
#include <climits>

#include "dico/formes/graphies_flexion.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/source_formes_dico.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/differences_chaines.h"
#include "verbule/flexions_variantes.h"
#include "verbule/formes_dico_perso.h"
#include "verbule/separateurs.h"

namespace rdico {

namespace {

// The pairs of a word for an inflection, of one variant or (255) of all.
ListePairesGraphies Paires(std::uint32_t noMot, std::uint8_t variante, std::uint16_t flexion) {
  ListePairesGraphies p;
  const SourceGraphiesFlexion* source = DonneSourceGraphiesFlexion();
  // Variant 255 selects the query that takes no variant number, so a real variant cannot be asked
  // for under that number.
  const bool ok = source && (variante == 255 ? source->DonneFlexionsPourNoMot(noMot, flexion, p)
                                             : source->DonneFlexionsPourNoMotNoVar(noMot, variante, flexion, p));
  // Pairs left behind by a failed query are dropped, so callers need only test for an empty list,
  // which also covers a source that is not installed.
  if (!ok) p.clear();
  return p;
}

// The gender-number inflections to try after `n`.
std::vector<std::uint16_t> Alternatives(std::uint16_t n) {
  // The order matters, because the caller stops at the first inflection that has a pair: for 17,
  // inflection 19 is preferred to 18 and 20.
  switch (n) {
    case 17:
      return {19, 18, 20};
    case 18:
      return {20, 17, 19};
    case 19:
      return {17, 20, 18};
    case 20:
      return {18, 19, 17};
    default:
      return {};
  }
}

}  // namespace

// Tries a list of inflections in order and returns the spelling for the first one that has pairs,
// or a null string when none has. `flexionSortie` is written only when pairs are found, so the
// caller must give it a starting value.
kdt::ChaineN InfoFormeDicoFrancais::DonneFormePourFlexion(const ContextePerso* contexte, std::uint16_t n,
                                                          bool alternatives, std::uint16_t* flexionSortie,
                                                          bool neutre) {
  if (!EstDuDicoPrincipal()) return kdt::ChaineN();
  std::vector<std::uint16_t> essais;
  // Here 19 is looked up as 17 and 20 as 18, and `alternatives` is ignored. Any other inflection
  // leaves the list empty and so gives a null string.
  if (neutre && AFlexionsDeuxGenresSelonRegion(contexte)) {
    if (n == 17 || n == 19) essais = {17};
    if (n == 18 || n == 20) essais = {18};
  } else {
    essais = {n};
    if (alternatives)
      for (std::uint16_t a : Alternatives(n)) essais.push_back(a);
  }
  const int choix = DonneChoixRectification(contexte);
  for (std::uint16_t d : essais) {
    const ListePairesGraphies p = Paires(NoMot, NoVariante, d);
    if (p.empty()) continue;
    std::uint32_t noForme = p.front().NoForme;
    // With several spellings, choice 1 looks for flag bit 2 and other values for bit 1, while
    // choice 2 keeps the first pair. For pairs flagged 1 then 2, choice 1 takes the second. The
    // first pair also stays when no flag matches or the match has form number 0.
    if (p.size() >= 2 && choix != 2) {
      const std::uint8_t bit = choix == 1 ? 2 : 1;
      const auto it = std::find_if(p.begin(), p.end(), [&](const PaireGraphieFlexion& x) { return x.Drapeaux & bit; });
      if (it != p.end() && it->NoForme != 0) noForme = it->NoForme;
    }
    // The attributes change only the reported inflection; the spelling is still the one found for
    // `d`. When both are present, 2242 wins over 2241.
    if (flexionSortie) *flexionSortie = TrouveAttribut(2242, nullptr) ? 19 : TrouveAttribut(2241, nullptr) ? 17 : d;
    return DonneFormePourNoForme(contexte, noForme);
  }
  return kdt::ChaineN();
}

// Each failure falls back to the record itself, so callers always get a record. shared_from_this
// requires that this object already be owned by a shared_ptr.
std::shared_ptr<InfoFormeDicoFrancais> InfoFormeDicoFrancais::DonneFormeRenvoi(const ContextePerso* contexte) {
  std::shared_ptr<InfoFormeDicoFrancais> soi = shared_from_this();
  ValeurTrait v;
  if (!EstDuDicoPrincipal() || !InfoMot->TrouveAttribut(49, &v)) return soi;
  // The value of attribute 49 supplies the variant number, taken from the key of its first entry;
  // the lookup is then for inflection 0 of the representative word.
  const ListePairesGraphies p = Paires(DonneNoMotRepresentant(), static_cast<std::uint8_t>(v.PremierEntier()), 0);
  const SourceFormesDico* dico = SourceFormesDico::De(contexte);
  if (p.empty() || !dico) return soi;
  // The entry of that spelling for the same word and category.
  const kdt::ChaineN graphie = dico->DonneFormePourNo(p.front().NoForme);
  std::vector<InfoFormeFR> formes;
  dico->DonneInfosFormeCompletes(p.front().NoForme, formes, graphie);
  // Different words can share a spelling, so the word number and the category must both match.
  for (const InfoFormeFR& f : formes)
    if (f->NoMot == NoMot && f->NoCateg() == NoCateg()) return f;
  return soi;
}

// Counts the spellings of inflection 0 over all variants (255), not just those of this record's
// variant.
bool InfoFormeDicoFrancais::APlusieursGraphies(const ContextePerso* contexte) const {
  std::vector<kdt::ChaineN> g;
  DonneGraphiesFlexion(g, contexte, 0, 255, 0, false);
  return g.size() > 1;
}

// Starts from the same spellings as APlusieursGraphies, but two or more are not enough: a single
// one of the listed attributes, a flagged regionalism or category 8 turns the answer to false.
bool InfoFormeDicoFrancais::AVariantesGraphiques(const ContextePerso* contexte) {
  if (NoCateg() == 197 && TrouveAttribut(3523, nullptr)) return false;
  std::vector<kdt::ChaineN> g;
  DonneGraphiesFlexion(g, contexte, 0, 255, 0, false);
  if (g.size() < 2 || TrouveAttribut(1028, nullptr) || ARegionalismeSignale(contexte)) return false;
  for (std::uint16_t c : {105, 4289, 3167, 3168})
    if (TrouveAttribut(c, nullptr)) return false;
  return NoCateg() != 8 && !TrouveAttribut(1180, nullptr);
}

bool InfoFormeDicoFrancais::AParticipePasse(const ContextePerso* contexte) const {
  if (!EstVerbe()) return false;
  // The first of these inflections with a spelling settles the answer. Unlike the variant tests
  // above, this looks at the record's own variant only.
  for (std::uint16_t n : {65, 67, 66, 68}) {
    std::vector<kdt::ChaineN> g;
    DonneGraphiesFlexion(g, contexte, n, NoVariante, 0, false);
    if (!g.empty()) return true;
  }
  return false;
}

// The tests run from strongest to weakest and the first that applies decides, so their order is
// part of the result: fixed word 1771, for example, is accepted before any attribute is looked at.
bool InfoFormeDicoFrancais::AParticipePasseInvariable(const ContextePerso* contexte, bool strict) {
  if (!AParticipePasse(contexte)) return false;
  if (EstMotFixe(1771)) return true;
  if (EstInfoMotBit(21)) return false;
  ValeurTrait v;
  if (TrouveAttribut(2681, &v)) {
    if (!strict) return false;
    const std::int32_t e = v.PremierEntier();
    // The number 2930 itself has bit 0x10 set, so it needs its own test to be refused; other
    // values pass when they have that bit.
    if (e == 2930 || !(e & 0x10)) return false;
  }
  // With either attribute, 2067 alone decides, and the exclusions below are not consulted.
  if (TrouveAttribut(2671, nullptr) || TrouveAttribut(4402, nullptr)) return TrouveAttribut(2067, nullptr);
  for (std::uint16_t c : {2665, 2666, 2660, 1291})
    if (TrouveAttribut(c, nullptr)) return false;
  return true;
}

// Keeps the inflection 0 spellings of the variants carrying `code` whose flags share a bit with
// the spelling mode. The result is sorted, but a spelling found twice stays twice.
std::vector<kdt::ChaineN> InfoFormeDicoFrancais::DonneGraphiesVariantesAvecAttribut(const ContextePerso* contexte,
                                                                                    std::uint16_t code) {
  std::vector<kdt::ChaineN> r;
  const int m = DonneModeOrthographe(contexte);
  for (std::uint32_t v : InfoMot->DonneVariantesAvecAttribut(code))
    for (const auto& p : Paires(NoMot, static_cast<std::uint8_t>(v), 0))
      if (p.Drapeaux & m) {
        kdt::ChaineN g = DonneFormePourNoForme(contexte, p.NoForme);
        if (!g.EstVide()) r.push_back(std::move(g));
      }
  std::sort(r.begin(), r.end());
  return r;
}

// ---------------------------------------------------------------- variants of a word

namespace {

// The spellings of inflection 0 of word `w` that a variant kind keeps
// (at most one with `premiereSeule`); false when the kind has none. Without
// `graphies` only whether one exists.
bool GraphiesVariantes(const ContextePerso* contexte, std::uint32_t w, int t, bool premiereSeule,
                       std::vector<kdt::ChaineN>* graphies) {
  const ListePairesGraphies p = Paires(w, 255, 0);
  // A single spelling has nothing to be a variant of, whatever the kind asked for.
  if (p.size() < 2) return false;
  const auto deux = [](const PaireGraphieFlexion& x) { return (x.Drapeaux & 3) == 3; };
  // For kind 0 the first pair decides: if it has both flag bits, the word has no variant of this
  // kind, even if a later pair has bit 2 alone. Kind 1 gives up only when all pairs have both
  // bits.
  if (t == 0 && deux(p.front())) return false;
  if ((t == 1 || t == 2) && std::all_of(p.begin(), p.end(), deux)) return false;
  bool trouve = false;
  for (const auto& x : p) {
    // Kinds 0 and 1 keep bit 2 alone, kind 2 keeps both bits, kind 3 keeps bit 1 with or without
    // bit 2. For flags 3 then 2, kind 0 finds nothing, kind 1 keeps the second, and kinds 2 and 3
    // keep the first. Any other kind keeps nothing.
    const bool garde = t == 0 || t == 1 ? (x.Drapeaux & 3) == 2 : t == 2 ? deux(x) : t == 3 && (x.Drapeaux & 1);
    if (!garde) continue;
    trouve = true;
    if (!graphies) return true;
    graphies->push_back(DonneFormePourNoForme(contexte, x.NoForme));
    if (premiereSeule) break;
  }
  return trouve;
}

}  // namespace

bool DonneVariantesOrthographiques(const ContextePerso* contexte, std::uint32_t w, int sorte, int t, bool premiereSeule,
                                   kdt::ChaineN* texte) {
  std::vector<kdt::ChaineN> graphies;
  // A null `texte` turns this into a test of existence that fetches no spelling. On false, `texte`
  // is left unchanged.
  if (!GraphiesVariantes(contexte, w, t, premiereSeule, texte ? &graphies : nullptr)) return false;
  if (texte) *texte = RemplaceCarsDeControleDansChaine(sorte, graphies);
  return true;
}

void DonneVarianteLaPlusProche(const ContextePerso* contexte, std::uint32_t w, int t, kdt::ChaineN& sortie,
                               const kdt::ChaineN& forme) {
  std::vector<kdt::ChaineN> graphies;
  GraphiesVariantes(contexte, w, t, false, &graphies);
  int meilleure = INT_MAX;
  for (const auto& g : graphies) {
    const int d = chaineling::DistanceEdition(forme, g, nullptr);
    // Strictly less, so the earliest spelling wins a tie: distances 3, 1, 1 select the second.
    // Without any variant, `sortie` keeps what the caller put there.
    if (d < meilleure) {
      meilleure = d;
      sortie = g;
    }
  }
}

bool InfoFormeDicoFrancais::AVarianteRectifiee(const ContextePerso* c) const {
  return DonneVariantesOrthographiques(c, NoMotRepresentant, 0, 0, true, nullptr);
}
bool InfoFormeDicoFrancais::AVarianteCommuneSeule(const ContextePerso* c) const {
  return DonneVariantesOrthographiques(c, NoMotRepresentant, 0, 1, true, nullptr);
}
bool InfoFormeDicoFrancais::AVarianteCommune(const ContextePerso* c) const {
  return DonneVariantesOrthographiques(c, NoMotRepresentant, 0, 2, true, nullptr);
}

namespace {
kdt::ChaineN Variantes(const ContextePerso* c, std::uint32_t w, int sorte, int t) {
  kdt::ChaineN texte;
  DonneVariantesOrthographiques(c, w, sorte, t, false, &texte);
  return texte;
}
}  // namespace

kdt::ChaineN InfoFormeDicoFrancais::DonneVariantesRectifiees(const ContextePerso* c, int sorte) const {
  return Variantes(c, NoMotRepresentant, sorte, 0);
}
kdt::ChaineN InfoFormeDicoFrancais::DonneVariantesRectifieesSeules(const ContextePerso* c, int sorte) const {
  return Variantes(c, NoMotRepresentant, sorte, 1);
}
kdt::ChaineN InfoFormeDicoFrancais::DonneVariantesTraditionnelles(const ContextePerso* c, int sorte) const {
  // Kind 3 also keeps spellings that have both flag bits, so this list can overlap that of
  // DonneVariantesCommunes.
  return Variantes(c, NoMotRepresentant, sorte, 3);
}
kdt::ChaineN InfoFormeDicoFrancais::DonneVariantesCommunes(const ContextePerso* c, int sorte) const {
  return Variantes(c, NoMotRepresentant, sorte, 2);
}

// Where DonneVariantesRectifiees joins all the spellings, this picks the one with the smallest
// edit distance to Forme.
kdt::ChaineN InfoFormeDicoFrancais::DonneVarianteRectifiee(const ContextePerso* c) const {
  kdt::ChaineN s;
  DonneVarianteLaPlusProche(c, NoMotRepresentant, 0, s, Forme);
  return s;
}
kdt::ChaineN InfoFormeDicoFrancais::DonneVarianteRectifieeSeule(const ContextePerso* c) const {
  kdt::ChaineN s;
  DonneVarianteLaPlusProche(c, NoMotRepresentant, 1, s, Forme);
  return s;
}
kdt::ChaineN InfoFormeDicoFrancais::DonneVarianteCommune(const ContextePerso* c) const {
  kdt::ChaineN s;
  DonneVarianteLaPlusProche(c, NoMotRepresentant, 2, s, Forme);
  return s;
}

bool InfoFormeDicoFrancais::MemeCategorieQue(const InfoFormeCanoniqueDicoPerso& perso) const {
  const std::uint16_t c = perso.CategorieDico();
  // The match is one-way: category 67 in a personal dictionary stands for 51 or 45 here, but a
  // record of category 67 matches only 67.
  return c == NoCateg() || (c == 67 && (NoCateg() == 51 || NoCateg() == 45));
}

std::shared_ptr<StructureFlexionsVariantesML> InfoFormeDicoFrancais::DonneStructureFlexions(
    const ContextePerso* contexte) const {
  const SourceGraphiesFlexion* source = DonneSourceGraphiesFlexion();
  if (!source || !InfoMot) return nullptr;
  if (InfoMot->EstDuDicoPrincipal()) return source->DonneStructure(contexte, DonneNoMotRepresentant(), contexte);
  if (!contexte) return nullptr;
  // The personal dictionaries are searched in order, null ones skipped, and the first that knows
  // the word number supplies the structure.
  for (const auto& dico : contexte->DicosPerso())
    if (const auto canonique = dico ? dico->DonneInfoFormeCanonique(static_cast<std::int32_t>(NoMot)) : nullptr)
      return source->DonneStructureDicoPerso(*canonique);
  return nullptr;
}

// Reports the inflected forms whose flags have bit 2 without bit 1. The early returns leave the
// outputs untouched; past them, each output given is written, with false or a null string where no
// form was found.
bool InfoFormeDicoFrancais::DonneFormesRectifieesFlechies(const ContextePerso* contexte, bool* fs, bool* fp, bool* mp,
                                                          kdt::ChaineN* texteFs, kdt::ChaineN* texteFp,
                                                          kdt::ChaineN* texteMp) const {
  const SourceGraphiesFlexion* source = DonneSourceGraphiesFlexion();
  if (!source || !InfoMot || !InfoMot->EstDuDicoPrincipal() || EstVerbe()) return false;
  const auto structure = source->DonneStructure(contexte, NoMot, false);
  if (!structure) return false;
  auto seulementRectifiee = [](std::uint8_t drapeaux) { return (drapeaux & 2) && !(drapeaux & 1); };
  std::vector<std::shared_ptr<StructureFlexionML>> flexions;
  const auto variantes = structure->DonneVariantes();
  if (!variantes.empty()) {
    // NoVariante indexes this list, so it is checked against the size first. A variant that itself
    // has bit 2 alone is refused as a whole.
    if (NoVariante >= variantes.size() || !variantes[NoVariante] || seulementRectifiee(variantes[NoVariante]->Regions))
      return false;
    flexions = variantes[NoVariante]->DonneFlexions();
  } else {
    flexions = structure->DonneFlexions();
  }
  std::uint32_t e = 0, g = 0, f = 0;
  for (const auto& x : flexions) {
    if (!x || !seulementRectifiee(x->Regions)) continue;
    std::uint32_t* cible = x->NoFlexion == 19 ? &e : x->NoFlexion == 20 ? &g : x->NoFlexion == 18 ? &f : nullptr;
    // 0 means not found yet, so the first form number met for each inflection is kept.
    if (cible && *cible == 0) *cible = x->NoForme;
  }
  auto donne = [contexte](std::uint32_t no, bool* drapeau, kdt::ChaineN* texte) {
    if (drapeau) *drapeau = no != 0;
    if (texte) *texte = no ? DonneFormePourNoForme(contexte, no) : kdt::ChaineN();
  };
  donne(e, fs, texteFs);
  donne(g, fp, texteFp);
  donne(f, mp, texteMp);
  return e || g || f;
}

}  // namespace rdico
