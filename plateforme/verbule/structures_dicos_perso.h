// What the framework's personal-dictionary editor knows of each language:
// its label, its word categories (with their labels and inflection panel),
// the attribute trees a word may carry and the XML tags of the exchange
// format. A language module declares them on the shared object.
//
// The shared object (Partage) is declared on one thread, before the editor
// reads it; it keeps copies of what it is given and shares the categories.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chaine_localisable.h"

class ContextePerso;

namespace rdico {

// A label in the user's interface language.
kdt::ChaineN Localiser(const ContextePerso* contexte, const ChaineLocalisable& libelle);

class AttributDicoPerso {
 public:
  AttributDicoPerso(ChaineLocalisable libelle, std::uint32_t trait, std::uint32_t second, ChaineLocalisable description,
                    kdt::ChaineN complement)
      : libelle_(std::move(libelle)),
        trait_(trait),
        second_(second),
        description_(std::move(description)),
        complement_(std::move(complement)) {}
  void MetsChaineExportee(const kdt::ChaineN& nom, int) { exportees_ = {nom}; }
  void MetsChainesExportees(const kdt::ChaineN& premier, const kdt::ChaineN& second, int) {
    exportees_ = {premier, second};
  }
  // The first child sets the group type and flag of all the children.
  void AjouteSousAttribut(const AttributDicoPerso& a, int typeGroupe, bool drapeau) {
    typeGroupe_ = typeGroupe;
    drapeau_ = drapeau;
    sous_.push_back(a);
  }
  void AjouteSousAttribut(const AttributDicoPerso& a) { sous_.push_back(a); }

  const ChaineLocalisable& Libelle() const { return libelle_; }
  std::uint32_t Trait() const { return trait_; }
  std::uint32_t Second() const { return second_; }
  const ChaineLocalisable& Description() const { return description_; }
  const std::vector<kdt::ChaineN>& ChainesExportees() const { return exportees_; }
  const std::vector<AttributDicoPerso>& SousAttributs() const { return sous_; }
  int TypeGroupe() const { return typeGroupe_; }
  bool Drapeau() const { return drapeau_; }

 private:
  ChaineLocalisable libelle_;
  std::uint32_t trait_;
  std::uint32_t second_;
  ChaineLocalisable description_;
  kdt::ChaineN complement_;
  std::vector<kdt::ChaineN> exportees_;
  std::vector<AttributDicoPerso> sous_;
  int typeGroupe_ = 0;
  bool drapeau_ = false;
};

class AttributsDicoPerso {
 public:
  void AjouteSousAttribut(const AttributDicoPerso& a, int typeGroupe, bool drapeau) {
    typeGroupe_ = typeGroupe;
    drapeau_ = drapeau;
    attributs_.push_back(a);
  }
  void AjouteSousAttribut(const AttributDicoPerso& a) { attributs_.push_back(a); }
  const std::vector<AttributDicoPerso>& Attributs() const { return attributs_; }
  int TypeGroupe() const { return typeGroupe_; }
  bool Drapeau() const { return drapeau_; }

 private:
  std::vector<AttributDicoPerso> attributs_;
  int typeGroupe_ = 0;
  bool drapeau_ = false;
};

class ListeAttributsDicoPerso {
 public:
  ListeAttributsDicoPerso() = default;
  explicit ListeAttributsDicoPerso(const AttributsDicoPerso& groupe) : groupes_{groupe} {}
  void Ajoute(const AttributsDicoPerso& groupe) { groupes_.push_back(groupe); }
  const std::vector<AttributsDicoPerso>& Groupes() const { return groupes_; }

 private:
  std::vector<AttributsDicoPerso> groupes_;
};

// The inflection panel of a category: selection buttons and inflections.
struct PanneauFlexions {
  struct BoutonSelection {
    ChaineLocalisable libelle;
    std::vector<std::uint8_t> codes;
  };
  struct Flexion {
    std::uint8_t code = 0;
    ChaineLocalisable court;
    ChaineLocalisable long_;
  };
  std::vector<BoutonSelection> boutons;
  std::vector<Flexion> flexions;
  bool EstVide() const { return flexions.empty(); }
};

class CategDicoPerso {
 public:
  CategDicoPerso(std::uint32_t no, std::uint8_t sortePanneau, ChaineLocalisable nom, ChaineLocalisable libelle,
                 ChaineLocalisable abreviation)
      : no_(no),
        sortePanneau_(sortePanneau),
        nom_(std::move(nom)),
        libelle_(std::move(libelle)),
        abreviation_(std::move(abreviation)) {}
  virtual ~CategDicoPerso() = default;
  // The label of a word of the category; style bit 4 abbreviates.
  virtual kdt::ChaineN DonneLibelle(const ContextePerso* contexte, std::uint32_t style, bool raisonSociale,
                                    std::uint8_t masqueFormes) const;
  std::uint32_t No() const { return no_; }
  std::uint8_t SortePanneau() const { return sortePanneau_; }
  const ChaineLocalisable& Nom() const { return nom_; }
  const ChaineLocalisable& LibelleComplet() const { return libelle_; }
  const ChaineLocalisable& Abreviation() const { return abreviation_; }

 private:
  std::uint32_t no_;
  std::uint8_t sortePanneau_;
  ChaineLocalisable nom_, libelle_, abreviation_;
};

class StructuresDicosPerso {
 public:
  StructuresDicosPerso();
  static StructuresDicosPerso& Partage();

  void AjoutLangue(int langue, const ChaineLocalisable& libelle) { langues_[langue] = libelle; }
  void AjoutAttributs(int langue, const ListeAttributsDicoPerso& liste) { attributsLangues_[langue] = liste; }
  void AjoutAttributs(int langue, std::uint32_t categ, const ListeAttributsDicoPerso& liste) {
    attributsCategories_[{langue, categ}] = liste;
  }
  // The kind given to the panel.
  std::uint8_t AjoutPanneau(const PanneauFlexions& panneau);
  void AjoutCategDicoPerso(int langue, std::shared_ptr<CategDicoPerso> categ);
  void AjoutBaliseXML(const kdt::ChaineN& element, const kdt::ChaineN& sousElement) {
    balises_.emplace_back(element, sousElement);
  }

  std::shared_ptr<CategDicoPerso> InfoCategPourNo(int langue, std::uint32_t categ) const;
  const PanneauFlexions* PanneauFlexionsSelonSorte(std::uint8_t sorte) const;
  const ChaineLocalisable* LibelleLangue(int langue) const;
  const ListeAttributsDicoPerso* AttributsLangue(int langue) const;
  const ListeAttributsDicoPerso* AttributsCategorie(int langue, std::uint32_t categ) const;
  const std::vector<std::shared_ptr<CategDicoPerso>>& Categories(int langue) const;
  const std::vector<std::pair<kdt::ChaineN, kdt::ChaineN>>& BalisesXML() const { return balises_; }

  // Read by the declarations: the default panel's kind (an empty panel) and
  // the framework's own attributes.
  std::uint8_t sortePanneauDefaut = 0;
  ListeAttributsDicoPerso attributs;

 private:
  std::map<int, ChaineLocalisable> langues_;
  std::map<int, ListeAttributsDicoPerso> attributsLangues_;
  std::map<std::pair<int, std::uint32_t>, ListeAttributsDicoPerso> attributsCategories_;
  std::vector<PanneauFlexions> panneaux_;
  std::map<int, std::vector<std::shared_ptr<CategDicoPerso>>> categories_;
  std::vector<std::pair<kdt::ChaineN, kdt::ChaineN>> balises_;
};

}  // namespace rdico
