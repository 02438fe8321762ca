/*
 * Holds the language-independent part of a personal word: its texts, inflected forms, numbered
 * traits and text traits, all in plain vectors searched from the front. The setters of both trait
 * lists update an existing entry in place or append a new one, which keeps one entry per number
 * and the order of first setting. Restaure bypasses them and replaces whole lists. The creation
 * and import operations here are neutral defaults for a language module to override.
 */
#include "verbule/formes_dico_perso.h"

#include <algorithm>

namespace rdico {

void InfoFormeCanoniqueDicoPerso::MetsForme(const kdt::ChaineN& forme, bool, bool) { forme_ = forme; }

// Unlike MetsForme, this also replaces the headword.
void InfoFormeCanoniqueDicoPerso::MetsFormeEtInfere(const kdt::ChaineN& forme, bool) {
  forme_ = forme;
  vedette_ = forme;
}

// Bits 6 and 7 are masked off first, so types 0x41 and 0x01 give a single 1. The sort must come
// before unique, which drops only adjacent duplicates.
std::vector<std::uint8_t> InfoFormeCanoniqueDicoPerso::TypesFormesFlechiesTries() const {
  std::vector<std::uint8_t> types;
  for (const auto& f : formesFlechies_) types.push_back(f.Type() & 0x3F);
  std::sort(types.begin(), types.end());
  types.erase(std::unique(types.begin(), types.end()), types.end());
  return types;
}

// A word without inflected forms answers true.
bool InfoFormeCanoniqueDicoPerso::FlexionsSontToutesEquivalentesALaForme() const {
  return std::all_of(formesFlechies_.begin(), formesFlechies_.end(),
                     [&](const auto& f) { return f.Forme() == forme_; });
}

// Only the text changes: the stored type keeps its upper bits, and nothing is added when no type
// matches.
void InfoFormeCanoniqueDicoPerso::_MetsFormePourFormeFlechieAvecType(std::uint8_t type, const kdt::ChaineN& forme,
                                                                     bool a) {
  for (auto& f : formesFlechies_)
    if ((f.Type() & 0x3F) == (type & 0x3F)) {
      f.MetsForme(forme, a);
      return;
    }
}

// Appends without looking for the type, so a second import of one type adds a second entry.
void InfoFormeCanoniqueDicoPerso::AjouteFormeFlechieDeImportation(std::uint8_t type, const kdt::ChaineN& tabulee,
                                                                  const kdt::ChaineN& xml, bool estXML) {
  const kdt::ChaineN& valeur = estXML ? xml : tabulee;
  if (!valeur.EstVide()) AjouteFormeFlechie(type, valeur);
}

std::shared_ptr<InfoFormeDicoPerso> InfoFormeCanoniqueDicoPerso::CreeInfoFormeDicoPersoPourForme(std::uint8_t) const {
  return nullptr;
}

std::shared_ptr<VerifieChangementMorpho> InfoFormeCanoniqueDicoPerso::CreeVerifieChangementMorpho() { return nullptr; }

bool InfoFormeCanoniqueDicoPerso::ATrait(std::uint32_t trait) const {
  return std::any_of(traits_.begin(), traits_.end(), [&](const auto& t) { return t.trait == trait; });
}

// A stored value equal to kTraitAbsent would read as absent here; ATrait tells the two apart.
std::uint32_t InfoFormeCanoniqueDicoPerso::ValeurDuTrait(std::uint32_t trait) const {
  for (const auto& t : traits_)
    if (t.trait == trait) return t.valeur;
  return kTraitAbsent;
}

// A trait already present keeps its value: one set to 3 stays 3, not 1.
void InfoFormeCanoniqueDicoPerso::AjouteTraitBooleen(std::uint32_t trait) {
  if (!ATrait(trait)) traits_.push_back({trait, 1});
}

void InfoFormeCanoniqueDicoPerso::MetsValeurDuTrait(std::uint32_t trait, std::uint32_t valeur, bool) {
  for (auto& t : traits_)
    if (t.trait == trait) {
      t.valeur = valeur;
      return;
    }
  traits_.push_back({trait, valeur});
}

// Erases every entry of that number, which also covers lists put in by Restaure; an absent trait
// changes nothing.
void InfoFormeCanoniqueDicoPerso::RetireValeurDuTrait(std::uint32_t trait) {
  std::erase_if(traits_, [&](const auto& t) { return t.trait == trait; });
}

// An absent trait gives a string built from a null pointer, not a reference into the list.
kdt::ChaineN InfoFormeCanoniqueDicoPerso::ChaineDuTrait(std::uint32_t trait) const {
  for (const auto& c : chaines_)
    if (c.trait == trait) return c.texte;
  return kdt::ChaineN(static_cast<const char16_t*>(nullptr));
}

void InfoFormeCanoniqueDicoPerso::MetsChaineDuTrait(std::uint32_t trait, const kdt::ChaineN& texte) {
  for (auto& c : chaines_)
    if (c.trait == trait) {
      c.texte = texte;
      return;
    }
  chaines_.push_back({trait, texte});
}

// Trait 841 alone does not count: a form holding only it answers false, one holding 841 and
// another trait answers true. Text traits are not looked at.
bool InfoFormeCanoniqueDicoPerso::PossedeUnTraitDeSesAttributs() const {
  return std::any_of(traits_.begin(), traits_.end(), [](const auto& t) { return t.trait != 841; });
}

void InfoFormeCanoniqueDicoPerso::InitAvecForme(const kdt::ChaineN& forme) {
  forme_ = forme;
  vedette_ = forme;
}

bool InfoFormeCanoniqueDicoPerso::InitDepuisImportation(const kdt::ChaineN&, const kdt::ChaineN&,
                                                        const ImportIntermediaireDicoPerso&) {
  return false;
}

// *alerte is written only on refusal, so a caller must not read it after true.
bool InfoFormeCanoniqueDicoPerso::EstUneConfigLegale(int* alerte) const {
  if (!forme_.EstVide()) return true;
  if (alerte) *alerte = 1;
  return false;
}

// The lists are stored as given, with no check for duplicates or order. The identifier and the
// modified-morphology flag keep their current values.
void InfoFormeCanoniqueDicoPerso::Restaure(std::uint32_t categ, const kdt::ChaineN& forme, const kdt::ChaineN& vedette,
                                           const kdt::ChaineN& baseGeneration, ListeFormesFlechiesDicoPerso formes,
                                           std::vector<TraitDicoPerso> traits,
                                           std::vector<ChaineTraitDicoPerso> chaines) {
  categ_ = categ;
  forme_ = forme;
  vedette_ = vedette;
  baseGeneration_ = baseGeneration;
  formesFlechies_ = std::move(formes);
  traits_ = std::move(traits);
  chaines_ = std::move(chaines);
}

// Lists compare element by element, so the same traits set in another order make two words differ.
bool InfoFormeCanoniqueDicoPerso::EquivalentSaufIdentificateur(const InfoFormeCanoniqueDicoPerso& autre) const {
  return Langue() == autre.Langue() && categ_ == autre.categ_ && forme_ == autre.forme_ && vedette_ == autre.vedette_ &&
         formesFlechies_ == autre.formesFlechies_ && traits_ == autre.traits_ && chaines_ == autre.chaines_;
}

}  // namespace rdico
