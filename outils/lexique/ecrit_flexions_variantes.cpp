#include <algorithm>
#include <map>

#include "dico/articles/flexions_variantes_francais.h"
#include "kdt/chemin.h"
#include "kdt/donnees_indexees.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "outils/lexique/dico.h"

namespace lexique {

void EcritFlexionsVariantes(const Compilateur& c, const std::string& chemin) {
  std::map<std::string, std::uint32_t> noForme;
  for (const auto& [g, _] : c.FormesTriees()) noForme.emplace(g, static_cast<std::uint32_t>(noForme.size()));
  std::vector<std::pair<std::uint32_t, std::size_t>> parNo;
  for (std::size_t i = 0; i < c.Mots().size(); ++i) parNo.emplace_back(c.Mots()[i].no, i);
  std::sort(parNo.begin(), parNo.end());
  kdt::EcrivainDonneesClefsEntier index;
  for (const auto& [no, i] : parNo) {
    const Mot& m = c.Mots()[i];
    StructureFlexionsVariantesFrancais s;
    auto canonique = std::find_if(m.formes.begin(), m.formes.end(), [&](const Forme& f) { return f.graphie == m.lemme; });
    const Forme& f0 = canonique != m.formes.end() ? *canonique : m.formes.front();
    s.MetsPaire({noForme.at(f0.graphie), static_cast<std::uint8_t>(f0.info & 3u)});
    for (const auto& f : m.formes)
      for (const auto& x : f.flexions) {
        auto e = std::make_shared<StructureFlexionFrancais>();
        e->NoFlexion = x.no;
        e->MetsPaire({noForme.at(f.graphie), x.regions});
        s.Flexions.push_back(std::move(e));
      }
    kdt::TamponEcriture t;
    try {
      s.Ecris(t);
    } catch (const kdt::exceptions::IndexHorsBorne& e) {
      throw ErreurLexique("flexions de «" + m.lemme + "» : " + e.what() + " (numéro de forme de 20 bits au plus)");
    }
    index.Ajoute(no, t);
  }
  kdt::TamponEcriture t;
  index.Termine(t);
  kdt::Fichier::EcrisTout(kdt::UniChemin(chemin), t.Octets().data(), t.Taille());
}

}  // namespace lexique
