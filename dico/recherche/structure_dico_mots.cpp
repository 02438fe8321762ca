// Look-ups of the structure by word number that go through the search or
// the encyclopedic and phonetic data.
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/listes_pretees.h"
#include "verbule/generateur_phonetique.h"

namespace rdico {

// Answers questions about a word number by joining tables that each hold part of the answer. A
// category is reached through the word's canonical spelling and the main search, filters come
// straight from a block keyed by word number, and pronunciations come from regenerating a
// spelling's keys and matching them against the reversed phonetic index. The last two methods
// adapt the interface's simpler calls to the fuller look-ups. Results go to the caller's lists or
// return value.
kdt::ChaineN RechercheDicoGrimoireFrancaisPrive::Structure::CategoriePourNoMot(std::uint32_t noMot) const {
  const kdt::ChaineN canonique = FormeCanoniquePourNoMot(noMot);
  if (canonique.EstNulle() || !prive_ || !prive_->Recherche()) return kdt::ChaineN();
  ListeFormesDico formes;
  prive_->Recherche()->DonneMots(canonique, OptionsRechercheDico(), formes);
  for (const auto& f : formes) {
    // The search goes by spelling, so homographs of other words can come back; the word number
    // picks the right record.
    auto forme = std::dynamic_pointer_cast<InfoFormeDicoFrancais>(f);
    if (!forme || forme->NoMot != noMot) continue;
    kdt::ChaineN texte;
    return forme->DonneChaineDescription(texte, contexte_, forme->InfoMot->NoCateg, false, false, 2, true, false);
  }
  return kdt::ChaineN();
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::InfosFiltresEncylopediques(
    std::uint32_t noMot, ListeInfoFiltreEncyclopedique& liste) const {
  kdt::TamponMemoire vue = blocFiltres_.Vue();
  // Cherche sets the view on the word's data and Lis reads on from there, so both must share the
  // same view.
  if (!blocFiltres_.Cherche(vue, noMot, true)) return false;
  SerialiseListeInfoFiltreEncyclopedique::Lis(vue, liste);
  return true;
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::InfosPhonetisationPourNoMotFlexions(
    std::uint32_t noMot, std::uint16_t, const ListeFlexions& flexions, const kdt::ChaineN& forme,
    std::vector<InfoPhonetisation>& infos, bool, bool) const {
  infos.clear();
  if (noMot == 0 || forme.EstVide() || FormeCanoniquePourNoMot(noMot).EstNulle()) return false;
  const std::int64_t noForme = NoFormePourForme(forme);
  if (noForme < 0) return false;
  // Only the first slot counts: 255 there becomes 0, while 12 stays 12.
  const std::uint8_t flexion = flexions[0].NoFlexion == 255 ? 0 : flexions[0].NoFlexion;
  kdt::ListePretee<EntreePhonetiqueInverse> listeEntrees;
  std::vector<EntreePhonetiqueInverse>& entrees = *listeEntrees;
  // The build wrote the generator's keys of every spelling: the same keys,
  // kept when the index holds them for this word and spelling.
  kdt::ListePretee<kdt::ChaineN> listeCles;
  kdt::ListePretee<char16_t> listeInverse;
  rdicophon::ClesPhonetiquesInternes(forme, *listeCles);
  for (const kdt::ChaineN& cle : *listeCles) {
    // The automaton holds keys backwards, so "abc" is looked up as "cba"; the result still gets
    // the key in reading order.
    listeInverse->assign(cle.U16().rbegin(), cle.U16().rend());
    const std::int64_t no =
        automatePhonetiquesInverses_.NoPourForme(std::u16string_view(listeInverse->data(), listeInverse->size()));
    if (no < 0) continue;
    entrees.clear();
    LisEntreesPhonetiquesInverses(static_cast<std::uint32_t>(no), entrees);
    for (const auto& e : entrees) {
      // An entry's form number carries an index in its high bits, which must be masked off before
      // comparing.
      if (e.NoMot != noMot || NoFormeSansIndice(e.NoForme) != static_cast<std::uint32_t>(noForme)) continue;
      infos.push_back({flexion, cle, e.Regions});
      // One match per key is enough: further entries of the same word and form would repeat the
      // transcription.
      break;
    }
  }
  return !infos.empty();
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::InfosPhonetisationPourNoMot(
    std::uint32_t noMot, std::uint16_t categorie, const std::vector<std::uint8_t>& flexions, const kdt::ChaineN& forme,
    std::vector<InfoPhonetisation>& infos) const {
  ListeFlexions liste{};
  for (std::size_t i = 0; i < flexions.size() && i < liste.size(); ++i) liste[i].NoFlexion = flexions[i];
  // The called method clears its output, so a separate list keeps what the caller already had in
  // `infos`.
  kdt::ListePretee<InfoPhonetisation> listeTrouvees;
  std::vector<InfoPhonetisation>& trouvees = *listeTrouvees;
  if (!InfosPhonetisationPourNoMotFlexions(noMot, categorie, liste, forme, trouvees, false, true)) return false;
  infos.insert(infos.end(), trouvees.begin(), trouvees.end());
  return true;
}

void RechercheDicoGrimoireFrancaisPrive::Structure::FormesPourPhonetique(const kdt::ChaineN& cle,
                                                                         ListeFormesDico& formes) const {
  InfosFormePourPhonetique(cle, formes, OptionsRechercheDico());
}

}  // namespace rdico
