#include "outils/lexique/dico.h"

#include <algorithm>
#include <map>
#include <set>

#include "dico/ecriture/ecrivain_dico_grimoire.h"
#include "kdt/chemin.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"

namespace lexique {
namespace {

constexpr std::size_t kMaxFlexionsParEntree = 9;
constexpr std::size_t kMaxEntreesParForme = 255;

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
        modele.Lemme = kdt::ChaineN(m.formes.front().graphie);
        ++b.lemmesHorsFormes;
      }
      // An entry holds nine inflections at most: the others go to a second
      // entry of the same word.
      std::size_t k = 0;
      do {
        rdico::EntreeFormeEcrite entree = modele;
        for (std::size_t n = 0; n < kMaxFlexionsParEntree && k < fo.flexions.size(); ++n, ++k)
          entree.Flexions.push_back({fo.flexions[k].no, fo.flexions[k].regions, 0});
        if (k > kMaxFlexionsParEntree) ++b.entreesDedoublees;
        entrees.push_back(std::move(entree));
      } while (k < fo.flexions.size());
    }
    if (entrees.size() > kMaxEntreesParForme)
      throw ErreurLexique("la forme «" + graphie + "» a " + std::to_string(entrees.size()) +
                          " entrées (255 au plus)");
    b.entrees += entrees.size();
    e.AjouteForme(kdt::ChaineN(graphie), entrees);
  }
  b.formes = e.NbFormes();
  e.Ecris(kdt::UniChemin(dossierDicos));
  return b;
}

void EcritFlexionsVariantes(const Compilateur& c, const std::string& chemin) {
  std::map<std::string, std::uint32_t> noForme;
  for (const auto& [g, _] : c.FormesTriees()) noForme.emplace(g, static_cast<std::uint32_t>(noForme.size()));
  auto paire = [](kdt::TamponEcriture& t, std::uint32_t forme, std::uint8_t regions) {
    if (forme > 0xFFFFF) throw ErreurLexique("numéro de forme au-delà de 20 bits dans les flexions");
    t.EcrisEntier((std::uint64_t{forme} << 3) | (regions & 7u), 3);
  };
  std::vector<std::pair<std::uint32_t, std::size_t>> parNo;
  for (std::size_t i = 0; i < c.Mots().size(); ++i) parNo.emplace_back(c.Mots()[i].no, i);
  std::sort(parNo.begin(), parNo.end());
  kdt::TamponEcriture entrees, donnees;
  for (const auto& [no, i] : parNo) {
    const Mot& m = c.Mots()[i];
    entrees.EcrisEntier(no, 3);
    entrees.EcrisEntier(donnees.Taille(), 4);
    auto canonique = noForme.find(m.lemme);
    const Forme& premiere = m.formes.front();
    paire(donnees, canonique != noForme.end() ? canonique->second : noForme.at(premiere.graphie),
          static_cast<std::uint8_t>(premiere.info & 3u));
    std::size_t n = 0;
    for (const auto& f : m.formes) n += f.flexions.size();
    kdt::SerialiseurVarElias::Ecris(donnees, n);
    for (const auto& f : m.formes)
      for (const auto& x : f.flexions) {
        donnees.EcrisOctet(x.no);
        paire(donnees, noForme.at(f.graphie), x.regions);
      }
    kdt::SerialiseurVarElias::Ecris(donnees, 0);
  }
  kdt::TamponEcriture t;
  kdt::SerialiseurVarElias::Ecris(t, parNo.size());
  t.EcrisOctet(3);
  t.EcrisOctet(4);
  kdt::SerialiseurVarElias::Ecris(t, donnees.Taille());
  t.Ajoute(entrees);
  t.Ajoute(donnees);
  kdt::Fichier::EcrisTout(kdt::UniChemin(chemin), t.Octets().data(), t.Taille());
}

}  // namespace lexique
