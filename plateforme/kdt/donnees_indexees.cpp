#include "kdt/donnees_indexees.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kdt/exceptions.h"
#include "kdt/fichiers.h"

namespace kdt {

namespace {
[[noreturn]] void Echec(const std::string& raison) {
  throw exceptions::Exception(ChaineN("Données indexées"), ChaineN(raison));
}
}  // namespace

// ---------------------------------------------------------------- DonneesIndexeesParNo

DonneesIndexeesParNo::DonneesIndexeesParNo(const FichierMMap& fichier, std::uint64_t debut)
    : DonneesIndexeesParNo(fichier.Donnees(), fichier.Taille(), fichier.Chemin().Texte().c_str(), debut) {}

DonneesIndexeesParNo::DonneesIndexeesParNo(const std::uint8_t* donnees, std::size_t taille, const char* source,
                                           std::uint64_t debut)
    : base_(donnees), tailleBase_(taille), source_(source) {
  TamponMemoire vue(donnees, taille, source);
  vue.MetsPosition(debut);
  const std::uint8_t* signature = vue.LisOctets(4);
  if (std::memcmp(signature, "DIN1", 4) != 0) vue.Endommage("index par numéro : signature absente");
  nbNos_ = vue.LisU32();
  tailleTotale_ = vue.LisU64();
  table_ = vue.Position();
  std::uint64_t tailleTable = (std::uint64_t(nbNos_) + 1) * 4;
  if (tailleTotale_ > taille - debut || tailleTable > tailleTotale_ - (table_ - debut))
    vue.Endommage("index par numéro : tailles incohérentes");
  donnees_ = table_ + tailleTable;
  finDonnees_ = debut + tailleTotale_;
}

std::uint32_t DonneesIndexeesParNo::PositionnePourNo(std::uint32_t no, TamponMemoire& vue) const {
  vue = TamponMemoire(base_, tailleBase_, source_);
  if (no >= nbNos_) {
    vue = TamponMemoire(base_, 0, source_);
    return 0;
  }
  vue.MetsPosition(table_ + std::uint64_t(no) * 4);
  std::uint64_t debut = vue.LisU32();
  std::uint64_t fin = vue.LisU32();
  if (debut > fin || fin > finDonnees_ - donnees_) vue.Endommage("index par numéro : numéro " + std::to_string(no));
  // The view covers the whole mapping: records may point to data elsewhere in the file.
  vue.MetsPosition(donnees_ + debut);
  if (debut == fin) return 0;
  std::uint64_t n = SerialiseurVarElias::Lis64(vue);
  if (n > 0xFFFFFFFFu || n > vue.Restant()) vue.Endommage("index par numéro : nombre d'enregistrements");
  return static_cast<std::uint32_t>(n);
}

EcrivainDonneesIndexeesParNo::EcrivainDonneesIndexeesParNo(std::uint32_t nbNos) : nbNos_(nbNos) {
  positions_.reserve(std::size_t(nbNos) + 1);
}

void EcrivainDonneesIndexeesParNo::ComplieJusqua(std::uint32_t no) {
  while (suivant_ < no) {
    positions_.push_back(static_cast<std::uint32_t>(donnees_.Taille()));
    ++suivant_;
  }
}

void EcrivainDonneesIndexeesParNo::Ajoute(std::uint32_t no, std::uint32_t nb, const TamponEcriture& enregistrements) {
  if (no < suivant_ || no >= nbNos_) Echec("numéro " + std::to_string(no) + " hors d'ordre ou hors limite");
  ComplieJusqua(no);
  positions_.push_back(static_cast<std::uint32_t>(donnees_.Taille()));
  ++suivant_;
  SerialiseurVarElias::Ecris(donnees_, nb);
  donnees_.Ajoute(enregistrements);
  if (donnees_.Taille() > 0xFFFFFFFFu) Echec("index par numéro de plus de 4 Gio");
}

void EcrivainDonneesIndexeesParNo::Termine(TamponEcriture& sortie) {
  ComplieJusqua(nbNos_);
  positions_.push_back(static_cast<std::uint32_t>(donnees_.Taille()));
  std::uint64_t total = 16 + positions_.size() * 4 + donnees_.Taille();
  sortie.EcrisOctets("DIN1", 4);
  sortie.EcrisU32(nbNos_);
  sortie.EcrisU64(total);
  for (std::uint32_t p : positions_) sortie.EcrisU32(p);
  sortie.Ajoute(donnees_);
}

// ---------------------------------------------------------------- DonneesSimpleIndexeesParNo

DonneesSimpleIndexeesParNo::DonneesSimpleIndexeesParNo(const FichierMMap& fichier, std::uint64_t debut)
    : DonneesSimpleIndexeesParNo(fichier.Donnees(), fichier.Taille(), fichier.Chemin().Texte().c_str(), debut) {}

DonneesSimpleIndexeesParNo::DonneesSimpleIndexeesParNo(const std::uint8_t* donnees, std::size_t taille,
                                                       const char* source, std::uint64_t debut)
    : base_(donnees), tailleBase_(taille), source_(source) {
  TamponMemoire vue(donnees, taille, source);
  vue.MetsPosition(debut);
  nbNos_ = SerialiseurVarElias::Lis64(vue);
  largeur_ = vue.LisOctet();
  tailleDonnees_ = SerialiseurVarElias::Lis64(vue);
  table_ = vue.Position();
  if (largeur_ < 1 || largeur_ > 8 || nbNos_ > vue.Restant() / largeur_ ||
      tailleDonnees_ > vue.Restant() - nbNos_ * largeur_)
    vue.Endommage("index simple par numéro : tailles incohérentes");
  donnees_ = table_ + nbNos_ * largeur_;
  tailleTotale_ = donnees_ + tailleDonnees_ - debut;
}

bool DonneesSimpleIndexeesParNo::PositionnePourNo(std::uint64_t no, TamponMemoire& vue) const {
  if (no >= nbNos_) return false;
  vue = TamponMemoire(base_, static_cast<std::size_t>(donnees_ + tailleDonnees_), source_);
  vue.MetsPosition(table_ + no * largeur_);
  std::uint64_t e = vue.LisEntier(largeur_);
  if (e > tailleDonnees_) vue.Endommage("index simple par numéro : numéro " + std::to_string(no));
  vue.MetsPosition(donnees_ + e);
  return true;
}

void EcrivainDonneesSimpleIndexeesParNo::Ajoute(const TamponEcriture& donnees) {
  positions_.push_back(donnees_.Taille());
  donnees_.Ajoute(donnees);
}

void EcrivainDonneesSimpleIndexeesParNo::Termine(TamponEcriture& sortie) const {
  unsigned largeur = SerialiseNombreSurNbOctets(donnees_.Taille());
  SerialiseurVarElias::Ecris(sortie, positions_.size());
  sortie.EcrisOctet(static_cast<std::uint8_t>(largeur));
  SerialiseurVarElias::Ecris(sortie, donnees_.Taille());
  for (std::uint64_t p : positions_) sortie.EcrisEntier(p, largeur);
  sortie.Ajoute(donnees_);
}

// ---------------------------------------------------------------- DonneesClefsEntierTriesSurDisque

DonneesClefsEntierTriesSurDisque::DonneesClefsEntierTriesSurDisque(const FichierMMap& fichier, std::uint64_t debut)
    : DonneesClefsEntierTriesSurDisque(fichier.Donnees(), fichier.Taille(), fichier.Chemin().Texte().c_str(), debut) {}

DonneesClefsEntierTriesSurDisque::DonneesClefsEntierTriesSurDisque(const std::uint8_t* donnees, std::size_t taille,
                                                                   const char* source, std::uint64_t debut)
    : base_(donnees), tailleBase_(taille), source_(source) {
  TamponMemoire vue(donnees, taille, source);
  vue.MetsPosition(debut);
  nb_ = SerialiseurVarElias::Lis64(vue);
  largeurClef_ = vue.LisOctet();
  largeurValeur_ = vue.LisOctet();
  tailleDonnees_ = SerialiseurVarElias::Lis64(vue);
  enregistrements_ = vue.Position();
  longueurEntete_ = enregistrements_ - debut;
  unsigned largeur = largeurClef_ + largeurValeur_;
  if (largeurClef_ > 8 || largeurValeur_ > 8 || (nb_ > 0 && largeur == 0) ||
      (largeur && nb_ > vue.Restant() / largeur) || tailleDonnees_ > vue.Restant() - nb_ * largeur)
    vue.Endommage("bloc d'enregistrements numérotés : tailles incohérentes");
  donnees_ = enregistrements_ + nb_ * largeur;
}

bool DonneesClefsEntierTriesSurDisque::Cherche(TamponMemoire& vue, std::uint64_t clef, bool positionne,
                                               std::uint64_t* indice, std::uint64_t* derniereClef,
                                               std::uint64_t* valeur) const {
  return ChercheSelon(vue, clef, largeurClef_, positionne, indice, derniereClef, valeur);
}

bool DonneesClefsEntierTriesSurDisque::Cherche32(TamponMemoire& vue, std::uint32_t clef, bool positionne,
                                                 std::uint64_t* indice, std::uint64_t* derniereClef,
                                                 std::uint64_t* valeur) const {
  return ChercheSelon(vue, clef, std::min(largeurClef_, 4u), positionne, indice, derniereClef, valeur);
}

bool DonneesClefsEntierTriesSurDisque::ChercheSelon(TamponMemoire& vue, std::uint64_t clef, unsigned largeurLue,
                                                    bool positionne, std::uint64_t* indice, std::uint64_t* derniereClef,
                                                    std::uint64_t* valeur) const {
  if (derniereClef) *derniereClef = 0;
  std::uint64_t lo = 0, hi = nb_, mid = 0;
  unsigned largeur = largeurClef_ + largeurValeur_;
  bool trouve = false;
  while (lo < hi) {
    // Single-precision midpoint: exact up to 2^24 entries.
    mid = static_cast<std::uint64_t>(std::floor(static_cast<float>(hi - lo) * 0.5f) + static_cast<float>(lo));
    vue.MetsPosition(enregistrements_ + mid * largeur);
    std::uint64_t k = vue.LisEntier(largeurLue);
    if (derniereClef) *derniereClef = k;
    if (k < clef) {
      lo = mid + 1;
    } else if (k > clef) {
      hi = mid;
    } else {
      trouve = true;
      break;
    }
  }
  if (indice) *indice = mid;
  if (!trouve) return false;
  vue.MetsPosition(enregistrements_ + mid * largeur + largeurClef_);
  std::uint64_t v = vue.LisEntier(largeurValeur_);
  if (valeur) *valeur = v;
  if (positionne) {
    if (v > tailleDonnees_) vue.Endommage("bloc d'enregistrements numérotés : donnée hors du bloc");
    vue.MetsPosition(donnees_ + v);
  }
  return true;
}

void DonneesClefsEntierTriesSurDisque::PositionnePourEnregistrement(TamponMemoire& vue, std::uint64_t i) const {
  if (i >= nb_) exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(i), static_cast<std::size_t>(nb_));
  vue.MetsPosition(enregistrements_ + i * (largeurClef_ + largeurValeur_) + largeurClef_);
  std::uint64_t v = vue.LisEntier(largeurValeur_);
  if (v > tailleDonnees_) vue.Endommage("bloc d'enregistrements numérotés : donnée hors du bloc");
  vue.MetsPosition(donnees_ + v);
}

std::uint64_t DonneesClefsEntierTriesSurDisque::ClefPourEnregistrement(TamponMemoire& vue, std::uint64_t i) const {
  if (i >= nb_) exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(i), static_cast<std::size_t>(nb_));
  vue.MetsPosition(enregistrements_ + i * (largeurClef_ + largeurValeur_));
  return vue.LisEntier(largeurClef_);
}

void EcrivainDonneesClefsEntier::Ajoute(std::uint64_t clef, const TamponEcriture& donnees) {
  if (!clefs_.empty() && clef <= clefs_.back()) Echec("clefs non triées ou répétées");
  clefs_.push_back(clef);
  positions_.push_back(donnees_.Taille());
  donnees_.Ajoute(donnees);
}

void EcrivainDonneesClefsEntier::Termine(TamponEcriture& sortie) const {
  unsigned lc = SerialiseNombreSurNbOctets(clefs_.empty() ? 0 : clefs_.back());
  unsigned lv = SerialiseNombreSurNbOctets(donnees_.Taille());
  SerialiseurVarElias::Ecris(sortie, clefs_.size());
  sortie.EcrisOctet(static_cast<std::uint8_t>(lc));
  sortie.EcrisOctet(static_cast<std::uint8_t>(lv));
  SerialiseurVarElias::Ecris(sortie, donnees_.Taille());
  for (std::size_t i = 0; i < clefs_.size(); ++i) {
    sortie.EcrisEntier(clefs_[i], lc);
    sortie.EcrisEntier(positions_[i], lv);
  }
  sortie.Ajoute(donnees_);
}

}  // namespace kdt
