#include "verbule/fichier_dico_perso.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>

#include "kdt/fichiers.h"

namespace rdico {

namespace {

constexpr char kEntete[] = "VerbuleDicoPerso";
constexpr int kVersion = 1;

std::string Echappe(const kdt::ChaineN& t) {
  std::string s;
  for (char c : t.PreteUTF8()) {
    switch (c) {
      case '\\':
        s += "\\\\";
        break;
      case '\t':
        s += "\\t";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      default:
        s += c;
    }
  }
  return s;
}

struct Lecteur {
  const std::string& nom;
  int ligne = 0;

  [[noreturn]] void Refuse(const std::string& raison) const {
    throw ErreurDicoPerso(
        kdt::ChaineN(nom),
        kdt::ChaineN((ligne > 0 ? "ligne " + std::to_string(ligne) + " : " : std::string()) + raison));
  }
  kdt::ChaineN Texte(const std::string& champ) const {
    std::string s;
    for (std::size_t i = 0; i < champ.size(); ++i) {
      if (champ[i] != '\\') {
        s += champ[i];
        continue;
      }
      if (++i >= champ.size()) Refuse("échappement incomplet");
      switch (champ[i]) {
        case '\\':
          s += '\\';
          break;
        case 't':
          s += '\t';
          break;
        case 'n':
          s += '\n';
          break;
        case 'r':
          s += '\r';
          break;
        default:
          Refuse("échappement inconnu « \\" + std::string(1, champ[i]) + " »");
      }
    }
    bool malforme = false;
    kdt::ChaineN t = kdt::ChaineN::DepuisUTF8(s, &malforme);
    if (malforme) Refuse("texte qui n’est pas de l’UTF-8");
    return t;
  }
  std::uint32_t Nombre(const std::string& champ, std::uint32_t max = 0xFFFFFFFFu) const {
    std::uint32_t v = 0;
    const auto [fin, err] = std::from_chars(champ.data(), champ.data() + champ.size(), v);
    if (champ.empty() || err != std::errc() || fin != champ.data() + champ.size() || v > max)
      Refuse("nombre invalide « " + champ + " »");
    return v;
  }
};

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> champs(1);
  for (char c : ligne) {
    if (c == '\t')
      champs.emplace_back();
    else
      champs.back() += c;
  }
  return champs;
}

}  // namespace

DicoPersoFichier::DicoPersoFichier(std::shared_ptr<const CreationInfoFormeCanoniqueDicoPerso> fabrique)
    : fabrique_(std::move(fabrique)) {}

std::shared_ptr<InfoFormeCanoniqueDicoPerso> DicoPersoFichier::Ajoute(
    std::shared_ptr<InfoFormeCanoniqueDicoPerso> mot) {
  for (auto& m : mots_)
    if (m->Langue() == mot->Langue() && m->Categ() == mot->Categ() && m->Forme() == mot->Forme()) {
      mot->MetsIdentificateur(m->Identificateur());
      m = std::move(mot);
      Reindexe();
      return m;
    }
  if (mot->Identificateur() == 0 || std::any_of(mots_.begin(), mots_.end(), [&](const auto& m) {
        return m->Identificateur() == mot->Identificateur();
      }))
    mot->MetsIdentificateur(prochainId_);
  prochainId_ = std::max(prochainId_, mot->Identificateur() + 1);
  mots_.push_back(std::move(mot));
  Reindexe();
  return mots_.back();
}

std::size_t DicoPersoFichier::Retire(const kdt::ChaineN& forme) {
  const std::size_t n = std::erase_if(mots_, [&](const auto& m) { return m->Forme() == forme; });
  Reindexe();
  return n;
}

std::vector<std::shared_ptr<InfoFormeCanoniqueDicoPerso>> DicoPersoFichier::Cherche(const kdt::ChaineN& texte) const {
  std::vector<std::shared_ptr<InfoFormeCanoniqueDicoPerso>> trouves;
  for (const auto& m : mots_) {
    bool egal = m->Forme() == texte;
    for (const auto& f : m->FormesFlechies()) egal |= f.Forme() == texte;
    if (egal) trouves.push_back(m);
  }
  return trouves;
}

void DicoPersoFichier::Reindexe() {
  graphies_.clear();
  for (const auto& m : mots_) {
    const auto no = static_cast<std::int32_t>(m->Identificateur());
    const std::size_t premier = graphies_.size();
    auto ajoute = [&](const kdt::ChaineN& g, std::optional<std::uint8_t> type) {
      if (g.EstVide()) return;
      for (std::size_t i = premier; i < graphies_.size(); ++i)
        if (graphies_[i].graphie == g) {
          if (type) graphies_[i].types.push_back(*type);
          return;
        }
      graphies_.push_back({g, no, {}});
      if (type) graphies_.back().types.push_back(*type);
    };
    ajoute(m->Forme(), std::nullopt);
    for (const auto& f : m->FormesFlechies()) ajoute(f.Forme(), f.Type());
  }
  TrieGraphiesDicoPerso(graphies_);
}

void DicoPersoFichier::DonneMots(const kdt::ChaineN& texte, const OptionsRechercheDico&,
                                 std::vector<ResultatDicoPerso>& resultats) const {
  ChercheGraphiesDansTexte(texte, graphies_, resultats, true);
}

std::shared_ptr<const InfoFormeCanoniqueDicoPerso> DicoPersoFichier::DonneInfoFormeCanonique(std::int32_t noMot) const {
  for (const auto& m : mots_)
    if (static_cast<std::int32_t>(m->Identificateur()) == noMot && noMot != 0) return m;
  return nullptr;
}

bool DicoPersoFichier::DonneFormeCanonique(std::int32_t noMot, FormeCanoniqueDicoPerso& sortie) const {
  for (const auto& m : mots_)
    if (static_cast<std::int32_t>(m->Identificateur()) == noMot && noMot != 0) {
      sortie = FormeCanoniqueDicoPerso{};
      sortie.texte = m->Forme();
      sortie.categoriePerso = static_cast<std::uint8_t>(m->Categ());
      sortie.categorie = m->CategorieDico();
      sortie.modeleConjugaison = m->ModeleConjugaisonDico();
      for (const auto& f : m->FormesFlechies()) {
        const int type = f.Type() & 0x3F;
        if (type < 1 || type > 4) continue;
        sortie.avecFormesGenreNombre = true;
        kdt::ChaineN& place = sortie.formesGenreNombre[static_cast<std::size_t>(type - 1)];
        if (place.EstVide()) place = f.Forme();
      }
      return true;
    }
  return false;
}

std::string DicoPersoFichier::EnTexte() const {
  std::string s = std::string(kEntete) + "\t" + std::to_string(kVersion) + "\n";
  for (const auto& m : mots_) {
    s += "mot\t" + std::to_string(m->Identificateur()) + "\t" + std::to_string(m->Langue()) + "\t" +
         std::to_string(m->Categ()) + "\t" + Echappe(m->Forme()) + "\t" + Echappe(m->Vedette()) + "\t" +
         Echappe(m->BaseGeneration()) + "\n";
    for (const auto& t : m->Traits()) s += "trait\t" + std::to_string(t.trait) + "\t" + std::to_string(t.valeur) + "\n";
    for (const auto& c : m->ChainesTraits()) s += "chaine\t" + std::to_string(c.trait) + "\t" + Echappe(c.texte) + "\n";
    for (const auto& f : m->FormesFlechies())
      s += "flexion\t" + std::to_string(f.Type()) + "\t" + Echappe(f.Forme()) + "\n";
  }
  s += "fin\t" + std::to_string(mots_.size()) + "\n";
  return s;
}

void DicoPersoFichier::DepuisTexte(const std::string& texte, const std::string& nom) {
  Lecteur l{nom};
  struct Lu {
    std::shared_ptr<InfoFormeCanoniqueDicoPerso> mot;
    std::uint32_t categ = 0;
    kdt::ChaineN forme, vedette, base;
    ListeFormesFlechiesDicoPerso formes;
    std::vector<TraitDicoPerso> traits;
    std::vector<ChaineTraitDicoPerso> chaines;
  };
  std::vector<Lu> lus;
  bool entete = false, fin = false;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fl = texte.find('\n', debut);
    if (fl == std::string::npos) fl = texte.size();
    std::string ligne = texte.substr(debut, fl - debut);
    debut = fl + 1;
    ++l.ligne;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    if (fin) l.Refuse("texte après la dernière ligne");
    const std::vector<std::string> c = Champs(ligne);
    if (!entete) {
      if (c.size() != 2 || c[0] != kEntete) l.Refuse("ce n’est pas un dictionnaire personnel");
      if (l.Nombre(c[1]) != kVersion) l.Refuse("version " + c[1] + " inconnue");
      entete = true;
    } else if (c[0] == "mot") {
      if (c.size() != 7) l.Refuse("mot : 7 champs attendus");
      const int langue = static_cast<int>(l.Nombre(c[2], 255));
      if (!fabrique_ || !fabrique_->AccepteLangue(langue)) l.Refuse("langue " + c[2] + " inconnue");
      Lu lu;
      lu.mot = fabrique_->CreeInfoFormeCanoniqueDicoPersoVide();
      lu.mot->MetsIdentificateur(l.Nombre(c[1]));
      lu.categ = l.Nombre(c[3]);
      lu.forme = l.Texte(c[4]);
      lu.vedette = l.Texte(c[5]);
      lu.base = l.Texte(c[6]);
      lus.push_back(std::move(lu));
    } else if (c[0] == "trait" || c[0] == "chaine" || c[0] == "flexion") {
      if (lus.empty()) l.Refuse(c[0] + " avant le premier mot");
      if (c.size() != 3) l.Refuse(c[0] + " : 3 champs attendus");
      Lu& lu = lus.back();
      if (c[0] == "trait")
        lu.traits.push_back({l.Nombre(c[1]), l.Nombre(c[2])});
      else if (c[0] == "chaine")
        lu.chaines.push_back({l.Nombre(c[1]), l.Texte(c[2])});
      else
        lu.formes.emplace_back(static_cast<std::uint8_t>(l.Nombre(c[1], 255)), l.Texte(c[2]));
    } else if (c[0] == "fin") {
      if (c.size() != 2 || l.Nombre(c[1]) != lus.size()) l.Refuse("nombre de mots différent de celui annoncé");
      fin = true;
    } else {
      l.Refuse("enregistrement inconnu « " + c[0] + " »");
    }
  }
  l.ligne = 0;
  if (!entete) l.Refuse("fichier vide");
  if (!fin) l.Refuse("fichier tronqué (dernière ligne absente)");
  mots_.clear();
  prochainId_ = 1;
  for (Lu& lu : lus) {
    lu.mot->Restaure(lu.categ, lu.forme, lu.vedette, lu.base, std::move(lu.formes), std::move(lu.traits),
                     std::move(lu.chaines));
    Ajoute(std::move(lu.mot));
  }
}

void DicoPersoFichier::Lis(const kdt::UniChemin& chemin, bool absentVide) {
  std::error_code e;
  if (absentVide && !std::filesystem::exists(chemin.Texte(), e)) {
    mots_.clear();
    Reindexe();
    return;
  }
  std::vector<std::uint8_t> octets;
  try {
    octets = kdt::Fichier::LisTout(chemin);
  } catch (const kdt::exceptions::Exception& x) {
    throw ErreurDicoPerso(kdt::ChaineN(chemin.Texte()), x.Message());
  }
  DepuisTexte(std::string(octets.begin(), octets.end()), chemin.Texte());
}

bool DicoPersoFichier::Nouveau(const kdt::UniChemin& chemin, const kdt::ChaineN& nom, kdt::ChaineN& message) {
  try {
    DicoPersoFichier lu(fabrique_);
    lu.Lis(chemin);
    lu.Enregistre(chemin);
    mots_ = std::move(lu.mots_);
    prochainId_ = lu.prochainId_;
    Reindexe();
  } catch (const ErreurDicoPerso& e) {
    message = e.Message();
    return false;
  }
  nom_ = nom;
  return true;
}

void DicoPersoFichier::Enregistre(const kdt::UniChemin& chemin) const {
  const std::string texte = EnTexte();
  try {
    kdt::Fichier::EcrisTout(chemin, texte.data(), texte.size());
  } catch (const kdt::exceptions::Exception& x) {
    throw ErreurDicoPerso(kdt::ChaineN(chemin.Texte()), x.Message());
  }
}

}  // namespace rdico
