// The French canonical form of a personal-dictionary word: its category
// (1-9 below), the traits of the French declarations, and the inflected
// forms it generates from the entered text: the four gender-number forms of
// nouns, adjectives, proper nouns and acronyms, the conjugation of a verb by
// one of the 49 models.
//
// Inflection type byte of a form: bits 0-5 the type (1-4 masculine singular,
// masculine plural, feminine singular, feminine plural; 5-58 a verb form,
// the model's inflection number + 5), bit 6 valid in the traditional
// spelling, bit 7 in the rectified one; neither bit: valid in both.
//
// A form is changed on one thread at a time (the dictionary's owner); once
// its dictionary is shared its const operations may run on several threads.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/formes_dico_perso.h"
#include "verbule/outils_dico_perso.h"

class InfoMot;
class VerbuleAbs;

class ContextePerso;

// Categories of a French personal word.
enum CategorieDicoPersoFR : std::uint32_t {
  kCategPersoNom = 1,
  kCategPersoAdjectif = 2,
  kCategPersoInterjection = 3,
  kCategPersoAdverbe = 4,
  kCategPersoLocutionLatine = 5,
  kCategPersoNomPropre = 6,
  kCategPersoSigle = 7,
  kCategPersoVerbe = 8,
  kCategPersoPrefixe = 9,
};
inline constexpr int kLangueFrancais = 2;

// Traits of the French declarations that the form tests or sets.
inline constexpr std::uint32_t kTraitTitreDefinition = 1;  // text trait
inline constexpr std::uint32_t kTraitEmpecheElision = 21;
inline constexpr std::uint32_t kTraitAdjectifLangue = 101;
inline constexpr std::uint32_t kTraitAdjectifHabitants = 102;
inline constexpr std::uint32_t kTraitLocutionAdverbe = 401;
inline constexpr std::uint32_t kTraitLocutionAdjectif = 402;
inline constexpr std::uint32_t kTraitNomDeFamille = 601;
inline constexpr std::uint32_t kTraitRaisonSociale = 621;
inline constexpr std::uint32_t kTraitMarque = 631;
inline constexpr std::uint32_t kTraitGentile = 651;
inline constexpr std::uint32_t kTraitNomPropreAutre = 671;
inline constexpr std::uint32_t kTraitCommeAimer = 801;
inline constexpr std::uint32_t kTraitCommeFinir = 811;
inline constexpr std::uint32_t kTraitCommeCourir = 821;
inline constexpr std::uint32_t kTraitCommeRendre = 831;
inline constexpr std::uint32_t kTraitModeleConjugaison = 841;
inline constexpr std::uint32_t kTraitPrefixeTDU = 901, kTraitPrefixeSansTDU = 902, kTraitPrefixeTDUFacultatif = 903;
inline constexpr std::uint32_t kTraitPrefixeTDURect = 911, kTraitPrefixeSansTDURect = 912,
                               kTraitPrefixeTDUFacultatifRect = 913;

// Alerts of an illegal configuration.
inline constexpr int kAlerteGenreNombreIncoherent = 16;
inline constexpr int kAlerteVerbeSansModele = 17;
inline constexpr int kAlertePrefixeTrait = 18;

// The exchange keys of the inflections ("flexions" group, "ms" ... "fp") and
// of a verb's model.
struct FlexionExportee {
  kdt::ChaineN cle;
  kdt::ChaineN texte;
};

namespace rdico {

class InfoFormeCanoniqueDicoPersoFR : public InfoFormeCanoniqueDicoPerso {
 public:
  InfoFormeCanoniqueDicoPersoFR() = default;
  std::shared_ptr<InfoFormeCanoniqueDicoPerso> Clone() const override;
  int Langue() const override { return kLangueFrancais; }
  bool EstVerbe() const override { return categ_ == kCategPersoVerbe; }
  bool NEstPasUnVerbe() const { return !EstVerbe(); }
  bool EstUnVerbe() const { return EstVerbe(); }
  // The numbers the editor starts a word's number list with: 1 alone.
  static std::vector<std::uint32_t> DonneListeNumerosParDefaut() { return {1}; }
  std::uint16_t CategorieDico() const override;
  std::int32_t ModeleConjugaisonDico() const override;

  // Entered form and its inflections.
  void MetsForme(const kdt::ChaineN& forme, bool propage, bool b) override;
  void MetsFormeEtInfere(const kdt::ChaineN& forme, bool garderCasse) override;
  void _MetsFormesFlechies(const ListeFormesFlechiesDicoPerso& formes) override;
  // Regenerates every inflected form: gender mask g and number mask n (1, 2
  // or 3), keep the case, gender and number of the entered text (1, 2, 3).
  void GenereFormesFlechies(int g, int n, bool garderCasse, int genreEntre, int nombreEntre);
  void PropageFormeAuxFlexions(bool a, bool toutesEgales);
  void MetsFormeDeReference();
  bool VerifieFormeDeReference(const kdt::ChaineN& h);
  // This word's forms carried over to the gender-number pattern of `autre`,
  // into `resultat`; false when nothing needs to change.
  bool TransposeFormesFlechies(const InfoFormeCanoniqueDicoPerso& autre, ListeFormesFlechiesDicoPerso& resultat) const;

  // Gender and number.
  std::uint8_t DonneMasqueGenreNombre() const;
  kdt::ChaineN FormePourTypeFlexion(std::uint8_t type) const;
  bool EstRaisonSocialeOuMarque() const;
  std::uint8_t TypeFlexionDeReference() const;
  bool EstMasculinEtFeminin() const;
  bool EstFemininSeulement() const;
  bool EstMasculinSeulement() const;
  bool EstSingulierSeulement() const;
  bool EstPlurielSeulement() const;
  std::uint32_t IdentCategorieRAPourMot(bool& drapeau) const;
  // The word as a search result: state 3 when its morphology changed, else
  // `etat` (a rdico::InfoFormeDicoPersoFR); and the check that regenerates
  // its forms when it stops or starts inflecting in gender and number.
  std::shared_ptr<InfoFormeDicoPerso> CreeInfoFormeDicoPersoPourForme(std::uint8_t etat) const override;
  std::shared_ptr<VerifieChangementMorpho> CreeVerifieChangementMorpho() override;
  // The label of the word's category with its gender and number (style of
  // CategDicoPersoFR::DonneLibelle); null without a declared category.
  kdt::ChaineN DonneLibelleCategorie(const ContextePerso* contexte, std::uint32_t style) const;
  // The kind of the inflection panel the editor shows for the word.
  std::uint8_t DonneSortePanneau() const;

  // Verbs.
  void GenereFormesVerbe();
  void MetsModeleConjugaison(int n);
  void MetsTraitsModele(int n);
  void MetsModeleSelonForme();
  bool MetsModeleParNom(const kdt::ChaineN& nom);
  void MetsValeurDuTrait(std::uint32_t trait, std::uint32_t valeur, bool drapeau) override;
  // The conjugation summary of a verb for the user's spelling, and the count
  // of forms it names.
  kdt::ChaineN DonneResumeConjugaison(const ContextePerso* contexte, int* nombre) const;

  // Inference, checks, exchange.
  void InfereEtGenere(std::uint32_t c, int m, int g, int n, int genreEntre, int nombreEntre);
  void InfereAvecCategorie(std::uint32_t c) { InfereEtGenere(c, 50, 3, 3, 3, 3); }
  void InitAvecForme(const kdt::ChaineN& forme) override;
  // Initialises the word from a word of the main dictionary or of the
  // analysis (`mot`, a French word information, else only `texte` counts),
  // spelled `texte`, in category `categorie` (0: inferred): a prefix loses
  // its leading hyphen, a verb gets the infinitive and the model of the
  // first reading of `texte` that names a model, another word the gender of
  // `mot`. `verbule` (may be null) gives the definition title.
  void InitAvecInfoMot(const InfoMot* mot, kdt::ChaineN texte, std::uint32_t categorie, VerbuleAbs* verbule);
  void InitChoixDefaut() override;
  void AjouteTraitsParDefaut();
  bool EstUneConfigLegale(int* alerte) const override;
  void RepareConfig() override;
  // The inflections to export and their group name ("flexions", or empty).
  void DonneFlexionsExportees(std::vector<FlexionExportee>& liste, kdt::ChaineN& groupe) const;
  // Reads an imported word's inflections (a verb: its model) from the XML
  // values or the tabulated columns, appending to its forms.
  void ImporteDepuisIntermediaire(const ImportIntermediaireDicoPerso& import);
  // A word of the exchange text: the category by its name ("Nom", "Adj",
  // "Verbe"…); a verb takes the model named by the first column, another
  // word the gender-number forms of the first four (ms, mp, fs, fp; none
  // given: generated), then the default traits.
  bool InitDepuisImportation(const kdt::ChaineN& forme, const kdt::ChaineN& categorie,
                             const ImportIntermediaireDicoPerso& colonnes) override;
  // The import appends to the forms: an imported word starts without any.
  void ViderFormesFlechiesPourImport();

  void MetsTitreDefinition(const kdt::ChaineN& t) { MetsChaineDuTrait(kTraitTitreDefinition, t); }
  kdt::ChaineN TitreDefinition() const { return ChaineDuTrait(kTraitTitreDefinition); }

  // Category names ("Nom", "Adj", "Interj", "Adv", "LocutionLatine", "NP",
  // "Acronyme", "Verbe", "Pref").
  static bool EstNomCategorie(const kdt::ChaineN& nom);
  static std::uint32_t NoCategoriePourNom(const kdt::ChaineN& nom);
  static kdt::ChaineN NomCategoriePourNo(std::uint32_t no);
};

}  // namespace rdico

// Destroys every inflected form of the list and leaves it empty.
void ViderFormesFlechies(rdico::ListeFormesFlechiesDicoPerso& liste);

// Free operations on a canonical form (the lexical passes, the dictionary forms).
bool EstFlechiEnGenreNombre(const rdico::InfoFormeCanoniqueDicoPerso& f);
bool AModeleConjugaison(const rdico::InfoFormeCanoniqueDicoPerso& f);
std::uint32_t NoModeleConjugaison(const rdico::InfoFormeCanoniqueDicoPerso& f);
// The dictionary category of a French personal word (0 outside 1-9).
std::uint16_t DonneNoCategFrancais(const rdico::InfoFormeCanoniqueDicoPerso& f);
// The framework's inflection number of a type (type + 16 for 1-58, else 0).
std::uint32_t NoFlexionPourType(std::uint8_t type);
std::uint32_t NoFlexionGenreNombrePourType(const rdico::InfoFormeFlechieDicoPerso& f);
std::uint32_t DonneSpecificationsFlexion(const rdico::InfoFormeFlechieDicoPerso& f, bool& traditionnelle,
                                         bool& rectifiee);
// Both summary texts of a verb (traditional, rectified) and their counts.
void ConstruisResumeConjugaison(const rdico::InfoFormeCanoniqueDicoPerso& f, kdt::ChaineN& traditionnel,
                                kdt::ChaineN& rectifie, int& nbTraditionnel, int& nbRectifie);

// The factory of French words: the framework creates every French
// personal-dictionary object through it (dico/perso/formes_dico_perso_fr.h
// gives the dictionary forms it returns). It holds nothing; any thread may
// use it.
namespace rdico {
class CreationInfoFormeCanoniqueDicoPersoFR : public CreationInfoFormeCanoniqueDicoPerso {
 public:
  bool AccepteLangue(int langue) const override { return langue == kLangueFrancais; }
  std::shared_ptr<InfoFormeDicoPerso> CreeInfoFormeDicoPersoVide() const override;
  std::shared_ptr<InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanoniqueDicoPersoVide() const override {
    return std::make_shared<InfoFormeCanoniqueDicoPersoFR>();
  }
  kdt::RecuperationForme DonneRecuperationFormeFR() const override;
  std::shared_ptr<InfoFormeDico> CreeInfoFormeDicoPourFlexionPerso(
      const InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte,
      const InfoFormeFlechieDicoPerso* flechie) const override;
  std::shared_ptr<InfoFormeDico> CreeInfoFormeDicoPourChainePerso(const InfoFormeCanoniqueDicoPerso& forme,
                                                                  const kdt::ChaineN& texte) const override;
};
}  // namespace rdico
