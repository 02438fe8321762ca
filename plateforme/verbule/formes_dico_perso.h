// The framework's personal-dictionary words, language-independent: a word's
// canonical form (the entered text, its headword, its category, its inflected
// forms and its traits) and the factory through which a language module
// creates the forms of its language.
//
// A canonical form belongs to the dictionary that holds it (by shared
// pointer); it is changed on one thread at a time and may be read from
// several once its dictionary is shared read-only. The language module
// derives from it and overrides the virtual operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kdt/chaine.h"

namespace kdt {
struct RecuperationFormeParams;
// The spelling-recovery rules of an approximate look-up (kdt::RecuperationForme).
using RecuperationForme = bool (*)(RecuperationFormeParams&);
}  // namespace kdt

namespace rdico {

// One inflected form: a type byte (the language's) and its text.
class InfoFormeFlechieDicoPerso {
 public:
  InfoFormeFlechieDicoPerso() = default;
  InfoFormeFlechieDicoPerso(std::uint8_t type, kdt::ChaineN forme) : type_(type), forme_(std::move(forme)) {}
  std::uint8_t Type() const { return type_; }
  void MetsType(std::uint8_t type) { type_ = type; }
  const kdt::ChaineN& Forme() const { return forme_; }
  void MetsForme(const kdt::ChaineN& forme, bool = true) { forme_ = forme; }
  bool operator==(const InfoFormeFlechieDicoPerso&) const = default;

 private:
  std::uint8_t type_ = 0;
  kdt::ChaineN forme_;
};
using ListeFormesFlechiesDicoPerso = std::vector<InfoFormeFlechieDicoPerso>;

// A numbered trait and its value (1 for a yes/no trait).
struct TraitDicoPerso {
  std::uint32_t trait = 0;
  std::uint32_t valeur = 0;
  bool operator==(const TraitDicoPerso&) const = default;
};
// A numbered text trait.
struct ChaineTraitDicoPerso {
  std::uint32_t trait = 0;
  kdt::ChaineN texte;
  bool operator==(const ChaineTraitDicoPerso&) const = default;
};

class InfoFormeDicoPerso;
class VerifieChangementMorpho;
class ImportIntermediaireDicoPerso;

// The value ValeurDuTrait gives for a trait the form does not have.
inline constexpr std::uint32_t kTraitAbsent = 0xFFFFFFFFu;

class InfoFormeCanoniqueDicoPerso {
 public:
  virtual ~InfoFormeCanoniqueDicoPerso() = default;
  // A new form of the same class with the same content.
  virtual std::shared_ptr<InfoFormeCanoniqueDicoPerso> Clone() const = 0;
  virtual int Langue() const = 0;

  // The entered form. The base's MetsForme only stores it; MetsFormeEtInfere
  // stores it as the text and headword of a new word.
  const kdt::ChaineN& Forme() const { return forme_; }
  virtual void MetsForme(const kdt::ChaineN& forme, bool propage, bool b);
  virtual void MetsFormeEtInfere(const kdt::ChaineN& forme, bool garderCasse);
  void _MetsForme(const kdt::ChaineN& forme, bool) { forme_ = forme; }
  const kdt::ChaineN& Vedette() const { return vedette_; }
  void MetsVedette(const kdt::ChaineN& vedette, bool) { vedette_ = vedette; }
  // The text the inflected forms are generated from.
  const kdt::ChaineN& BaseGeneration() const { return baseGeneration_; }
  // A spelling `t` of the word with the affixes the word carries, and their
  // lengths at its start and end. Our words carry none: `t` itself, 0 and 0.
  kdt::ChaineN FormeAvecAffixes(const kdt::ChaineN& t, std::size_t& prefixe, std::size_t& suffixe) const {
    prefixe = suffixe = 0;
    return t;
  }

  std::uint32_t Categ() const { return categ_; }
  void _MetsCateg(std::uint32_t categ) { categ_ = categ; }
  // The language module's verb category answers it.
  virtual bool EstVerbe() const { return false; }
  // The category of the main dictionary the word reads as (0: none), and a
  // verb's conjugation model (-1: none), for the lexical analysis.
  virtual std::uint16_t CategorieDico() const { return 0; }
  virtual std::int32_t ModeleConjugaisonDico() const { return -1; }

  // Inflected forms, in order.
  const ListeFormesFlechiesDicoPerso& FormesFlechies() const { return formesFlechies_; }
  void AjouteFormeFlechie(std::uint8_t type, const kdt::ChaineN& forme) { formesFlechies_.emplace_back(type, forme); }
  virtual void _MetsFormesFlechies(const ListeFormesFlechiesDicoPerso& formes) { formesFlechies_ = formes; }
  // The types of the inflected forms (bits 0-5), sorted, each once.
  std::vector<std::uint8_t> TypesFormesFlechiesTries() const;
  // True when every inflected form's text is the entered form.
  bool FlexionsSontToutesEquivalentesALaForme() const;
  // Gives the form of the first inflected form of `type` (bits 0-5) the text.
  void _MetsFormePourFormeFlechieAvecType(std::uint8_t type, const kdt::ChaineN& forme, bool);
  // An imported form: the XML value when `estXML`, else the tabulated one;
  // an empty value adds nothing.
  void AjouteFormeFlechieDeImportation(std::uint8_t type, const kdt::ChaineN& tabulee, const kdt::ChaineN& xml,
                                       bool estXML);

  // Traits, kept in the order they were set unless a language re-sorts them.
  const std::vector<TraitDicoPerso>& Traits() const { return traits_; }
  bool ATrait(std::uint32_t trait) const;
  std::uint32_t ValeurDuTrait(std::uint32_t trait) const;  // kTraitAbsent when absent
  void AjouteTraitBooleen(std::uint32_t trait);
  virtual void MetsValeurDuTrait(std::uint32_t trait, std::uint32_t valeur, bool);
  void RetireValeurDuTrait(std::uint32_t trait);
  void ViderTraits() { traits_.clear(); }
  const std::vector<ChaineTraitDicoPerso>& ChainesTraits() const { return chaines_; }
  kdt::ChaineN ChaineDuTrait(std::uint32_t trait) const;
  void MetsChaineDuTrait(std::uint32_t trait, const kdt::ChaineN& texte);
  // True when the form has a trait other than the model traits of a verb.
  virtual bool PossedeUnTraitDeSesAttributs() const;

  std::uint32_t Identificateur() const { return identificateur_; }
  void MetsIdentificateur(std::uint32_t id) { identificateur_ = id; }
  bool AMorphoModifiee() const { return morphoModifiee_; }
  void MetsAMorphoModifiee(bool v) { morphoModifiee_ = v; }
  bool EstDicoPerso() const { return true; }
  // The word as a search result (state `etat`, the language may change it),
  // and the check the framework holds across a change of its category or
  // traits (it runs when its last share goes; the form outlives it). Null
  // from a language that has neither.
  virtual std::shared_ptr<InfoFormeDicoPerso> CreeInfoFormeDicoPersoPourForme(std::uint8_t etat) const;
  virtual std::shared_ptr<VerifieChangementMorpho> CreeVerifieChangementMorpho();

  // A new word typed by the user; the language module infers the rest.
  virtual void InitAvecForme(const kdt::ChaineN& forme);
  virtual void InitChoixDefaut() {}
  // A word imported from one line of the exchange text: its entered form,
  // the name of its category in the language and the language's columns
  // that follow. False when the language cannot make a word of them (the
  // base: always).
  virtual bool InitDepuisImportation(const kdt::ChaineN& forme, const kdt::ChaineN& categorie,
                                     const ImportIntermediaireDicoPerso& colonnes);
  // Whether the word may be saved; the reason goes into *alerte (the alert
  // number of the framework's table) when it is given. The base refuses an
  // empty entered form (alert 1).
  virtual bool EstUneConfigLegale(int* alerte) const;
  virtual void RepareConfig() {}

  // Restores a stored word as it was saved, nothing regenerated (the
  // framework's dictionary file).
  void Restaure(std::uint32_t categ, const kdt::ChaineN& forme, const kdt::ChaineN& vedette,
                const kdt::ChaineN& baseGeneration, ListeFormesFlechiesDicoPerso formes,
                std::vector<TraitDicoPerso> traits, std::vector<ChaineTraitDicoPerso> chaines);
  // Same word content (the identifier aside).
  bool EquivalentSaufIdentificateur(const InfoFormeCanoniqueDicoPerso& autre) const;

 protected:
  InfoFormeCanoniqueDicoPerso() = default;
  InfoFormeCanoniqueDicoPerso(const InfoFormeCanoniqueDicoPerso&) = default;
  InfoFormeCanoniqueDicoPerso& operator=(const InfoFormeCanoniqueDicoPerso&) = default;

  kdt::ChaineN forme_;
  kdt::ChaineN baseGeneration_;
  kdt::ChaineN vedette_;
  std::uint32_t categ_ = 0;
  ListeFormesFlechiesDicoPerso formesFlechies_;
  std::vector<TraitDicoPerso> traits_;
  std::vector<ChaineTraitDicoPerso> chaines_;
  std::uint32_t identificateur_ = 0;
  bool morphoModifiee_ = false;
};

// A personal word as a search result: identifier, text, state, the
// language's info and gender-number bytes, category.
class InfoFormeDicoPerso {
 public:
  InfoFormeDicoPerso() = default;
  InfoFormeDicoPerso(std::uint32_t identificateur, kdt::ChaineN forme, std::uint8_t etat, std::uint8_t info,
                     std::uint8_t infoMorpho, std::uint16_t categ)
      : identificateur_(identificateur),
        forme_(std::move(forme)),
        etat_(etat),
        info_(info),
        infoMorpho_(infoMorpho),
        categ_(categ) {}
  virtual ~InfoFormeDicoPerso() = default;
  virtual std::shared_ptr<InfoFormeDicoPerso> ClonePerso() const = 0;
  virtual int Langue() const = 0;
  std::uint32_t Identificateur() const { return identificateur_; }
  const kdt::ChaineN& Forme() const { return forme_; }
  std::uint8_t Etat() const { return etat_; }
  std::uint8_t Info() const { return info_; }
  std::uint8_t InfoMorpho() const { return infoMorpho_; }
  std::uint16_t Categ() const { return categ_; }

 private:
  std::uint32_t identificateur_ = 0;
  kdt::ChaineN forme_;
  std::uint8_t etat_ = 0;
  std::uint8_t info_ = 0;
  std::uint8_t infoMorpho_ = 0;
  std::uint16_t categ_ = 0;
};

// Held by the framework across a change of a word's category or traits;
// the language's check runs when the last share goes.
class VerifieChangementMorpho {
 public:
  virtual ~VerifieChangementMorpho() = default;
};

class InfoFormeDico;

// How a language module creates the words of its language, their search
// results and their dictionary forms. Its operations keep nothing: any
// thread may call them; what they return belongs to the caller.
class CreationInfoFormeCanoniqueDicoPerso {
 public:
  virtual ~CreationInfoFormeCanoniqueDicoPerso() = default;
  virtual bool AccepteLangue(int langue) const = 0;
  virtual std::shared_ptr<InfoFormeDicoPerso> CreeInfoFormeDicoPersoVide() const = 0;
  virtual std::shared_ptr<InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanoniqueDicoPersoVide() const = 0;
  // The language's spelling-recovery rules of the approximate look-up.
  virtual kdt::RecuperationForme DonneRecuperationFormeFR() const = 0;
  // The dictionary form of a word for a text, and for one of its inflected
  // forms (null: the word itself).
  virtual std::shared_ptr<InfoFormeDico> CreeInfoFormeDicoPourFlexionPerso(
      const InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte,
      const InfoFormeFlechieDicoPerso* flechie) const = 0;
  virtual std::shared_ptr<InfoFormeDico> CreeInfoFormeDicoPourChainePerso(const InfoFormeCanoniqueDicoPerso& forme,
                                                                          const kdt::ChaineN& texte) const = 0;
};

}  // namespace rdico
