/*
 * Converts the words and spellings of a finished Compilateur into writer records and has them
 * written as the main dictionary. Words go in first under their numbers, then the spellings in
 * FormesTriees order, each with entries that refer back to a word by number. The counts for the
 * report are gathered along the way.
 */
#include "outils/lexique/dico.h"

#include <algorithm>
#include <map>
#include <set>

#include "dico/ecriture/ecrivain_dico_grimoire.h"
#include "dico/formes/collections_attributs.h"
#include "kdt/chemin.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"
#include "verbule/generateur_phonetique.h"

namespace lexique {
namespace {

constexpr std::size_t kMaxFlexionsParEntree = 9;
constexpr std::size_t kMaxEntreesParForme = 255;

// Flattens the separate trait containers of a word into one attribute list. Plain traits are
// marked as having no value; the others carry an integer list, a text or, for a frame, a list of
// coded entries.
rdico::MotEcrit MotPourEcrivain(const Mot& m) {
  rdico::MotEcrit e;
  e.NoCateg = m.categorie;
  e.Info = m.info;
  e.GenreNombre = m.genreNombre;
  for (auto t : m.traits) {
    rdico::AttributEcrit a;
    a.Code = t;
    a.SansValeur = true;
    e.Attributs.push_back(std::move(a));
  }
  for (const auto& [code, v] : m.valeurs) {
    ValeurTrait::Entree entree;
    entree.typeCle = ValeurTrait::Entree::kEntier;
    entree.entier = v;
    rdico::AttributEcrit a;
    a.Code = code;
    a.Valeur = ValeurTrait::Liste({entree});
    e.Attributs.push_back(std::move(a));
  }
  for (const auto& [code, texte] : m.textes) {
    rdico::AttributEcrit a;
    a.Code = code;
    a.Valeur = ValeurTrait::Texte(kdt::ChaineN(texte));
    e.Attributs.push_back(std::move(a));
  }
  // A combination code: the list of its partners' word numbers.
  for (const auto& [code, nos] : m.partenaires) {
    std::vector<ValeurTrait::Entree> entrees;
    for (std::uint32_t no : nos) {
      ValeurTrait::Entree entree;
      entree.typeCle = ValeurTrait::Entree::kEntier;
      entree.entier = static_cast<std::int32_t>(no);
      entrees.push_back(entree);
    }
    rdico::AttributEcrit a;
    a.Code = code;
    a.Valeur = ValeurTrait::Liste(std::move(entrees));
    e.Attributs.push_back(std::move(a));
  }
  // A frame: its weight (2312), construction and kind, as the frame reader takes them.
  for (const CadreRegime& c : m.cadres) {
    auto code = [](std::uint16_t x, ValeurTrait v = {}) {
      ValeurTrait::Entree e;
      e.typeCle = ValeurTrait::Entree::kCode;
      e.code1 = x;
      e.valeur = std::move(v);
      return e;
    };
    std::vector<ValeurTrait::Entree> entrees = {code(2312, ValeurTrait::Entier(c.poids))};
    // A zero construction is left out, so a frame's list has two or three entries, with the weight
    // first.
    if (c.construction) entrees.push_back(code(c.construction));
    entrees.push_back(code(rdico::CodeGenreArgument(c.genre)));
    rdico::AttributEcrit a;
    a.Code = c.code;
    a.Valeur = ValeurTrait::Liste(std::move(entrees));
    e.Attributs.push_back(std::move(a));
  }
  for (auto d : m.descripteurs) {
    rdico::DescripteurEcrit de;
    de.Code2 = d;
    de.SansValeurs = true;
    e.Descripteurs.push_back(std::move(de));
  }
  return e;
}

}  // namespace

BilanDico EcritDico(const Compilateur& c, const std::string& dossierDicos) {
  BilanDico b;
  rdico::EcrivainDicoGrimoire e;
  for (const auto& m : c.Mots()) e.AjouteMot(m.no, MotPourEcrivain(m));
  auto formes = c.FormesTriees();
  // All spellings are gathered before the main loop because a lemma may sort after the form being
  // written.
  std::set<std::string> graphies;
  for (const auto& [g, _] : formes) graphies.insert(g);
  for (const auto& [graphie, liste] : formes) {
    std::vector<rdico::EntreeFormeEcrite> entrees;
    for (const auto& [i, j] : liste) {
      const Mot& m = c.Mots()[i];
      const Forme& fo = m.formes[j];
      rdico::EntreeFormeEcrite modele;
      modele.NoMot = m.no;
      modele.Info = fo.info;
      if (graphies.count(m.lemme)) {
        modele.Lemme = kdt::ChaineN(m.lemme);
      } else {
        // The lemma has to be a spelling of the dictionary, so the word's first form stands in.
        // There is one, since m.formes has just been indexed.
        modele.Lemme = kdt::ChaineN(m.formes.front().graphie);
        ++b.lemmesHorsFormes;
      }
      // An entry holds nine inflections at most: the others go to a second
      // entry of the same word.
      std::size_t k = 0;
      // A do loop, so that a form without inflections still gets one entry. k runs on across
      // entries: 20 inflections give entries of 9, 9 and 2, with the same word, lemma and flags.
      do {
        rdico::EntreeFormeEcrite entree = modele;
        for (std::size_t n = 0; n < kMaxFlexionsParEntree && k < fo.flexions.size(); ++n, ++k)
          entree.Flexions.push_back({fo.flexions[k].no, fo.flexions[k].regions, 0});
        if (k > kMaxFlexionsParEntree) ++b.entreesDedoublees;
        entrees.push_back(std::move(entree));
      } while (k < fo.flexions.size());
    }
    // Checked after the split, so extra entries count: 130 forms of ten inflections under one
    // spelling make 260 entries and are refused.
    if (entrees.size() > kMaxEntreesParForme)
      throw ErreurLexique("la forme «" + graphie + "» a " + std::to_string(entrees.size()) + " entrées (255 au plus)");
    b.entrees += entrees.size();
    const kdt::ChaineN g(graphie);
    // Phonetic keys from the spelling rules of the phonetic generator: the
    // lexicon has no pronunciations.
    e.AjoutePhonetiques(e.AjouteForme(g, entrees), rdicophon::ClesPhonetiquesInternes(g));
  }
  b.formes = e.NbFormes();
  // Comes after the loop, so a spelling with too many entries throws before Ecris is called.
  e.Ecris(kdt::UniChemin(dossierDicos));
  return b;
}

}  // namespace lexique
