// The framework's lexical-query interface and its result word.
//
// InterfaceAnalex is what the framework asks every dictionary question
// through; each language implements it (over InterfaceAnalexImpl, which
// keeps the personal context and answers the language-independent
// operations). Its answers are result words (InterfaceAnalex_MotResultat,
// whose state MotResultatImpl keeps). Result words and every list or object
// an operation returns belong to the caller; an interface belongs to its
// creator. Neither takes a lock: an interface and its words are used by one
// thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/identifiants.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

// The framework's switch of dictionary access from several threads: each
// lexical-query interface then keeps its own copy of the visual data. Set
// before interfaces are made.
inline bool gAccedeDonneesDicoEnMultiFil = false;

// Kind of result word: 0 a dictionary word, 2 a typed word without number,
// 3 a sub-entry of a parent word.
using typeMotRes = int;

// One phonetic transcription: internal phonetic code, then the two notations.
struct InterfaceAnalex_InfoPhonetique {
  kdt::UniChaine code;
  kdt::UniChaine transcription1;
  kdt::UniChaine transcription2;
};

class InterfaceAnalex;
class InterfaceAnalexML;
class MotResultatFR;
struct PreferencesDefinition;
struct PreferencesOuvrage;
class XMLGenerateurDefinitionsImpl;
class VerbuleAbs;
namespace rdico {
class StructureRimesImplFR;
}
namespace rdicophon {
class GenerateurPhonetique;
}
namespace ResumesDicos {
class ResumesDicosGestionnaire;
}

class InterfaceAnalex_MotResultat {
 public:
  virtual ~InterfaceAnalex_MotResultat() = default;
  virtual bool CategorieCompatible(InterfaceAnalex_MotResultat* autre, bool avecAssociees) = 0;
  virtual bool CategorieCorrespond(InterfaceAnalex_MotResultat* autre) = 0;
  virtual kdt::UniChaine ChaineCateg() const = 0;
  virtual kdt::UniChaine ChaineCategPourTri() const = 0;
  virtual kdt::UniChaine ChaineMot() const = 0;
  virtual kdt::UniChaine ChaineMotAvecAffixes() = 0;
  virtual kdt::UniChaine ChaineMotSansAffixes() const = 0;
  virtual kdt::UniChaine ChaineMotSelonFlexion(const ContextePerso& contexte) = 0;
  virtual InterfaceAnalex_MotResultat* Clone() const = 0;
  virtual std::unique_ptr<InterfaceAnalex_MotResultat> Clone_unique_ptr() const = 0;
  virtual kdt::UniChaine DonneCategorieGenerale() = 0;
  // The encoded fragment of a link to the word (IdentificateurMotUniversel);
  // `sansParent`: the word itself even when it is a sub-entry.
  virtual kdt::UniChaine DonneFragmentEncoday(bool sansParent) = 0;
  virtual int DonneLangue() const = 0;
  virtual int DonneFrequence() = 0;
  virtual std::vector<std::pair<kdt::UniChaine, kdt::UniChaine>> DonneListePhonetiques(
      const ContextePerso& contexte, bool premiereTranscription,
      std::vector<InterfaceAnalex_InfoPhonetique>* details) = 0;
  virtual std::uint8_t DonneOctetInfoForme() = 0;
  virtual int DonneRang() = 0;
  virtual int DonneMasqueGenre() = 0;
  virtual int DonneNiveauLangue(const ContextePerso& contexte) = 0;
  virtual typeMotRes DonneTypeMot() const = 0;
  virtual bool AMasqueFormat8() const = 0;
  virtual bool EstPronomConjoint() const = 0;
  virtual bool EstInterjection() const = 0;
  virtual bool EstNomPropre() const = 0;
  virtual bool EstMotPresume() const = 0;
  virtual bool EstVerbe() const = 0;
  virtual bool EstVide() const = 0;
  virtual kdt::UniChaine FormeCanonique() const = 0;
  virtual kdt::ChaineN IdentDico() const = 0;
  virtual std::shared_ptr<rdico::InfoFormeDico> InfoFormeDico() const = 0;
  virtual std::uint32_t MasqueFormat() const = 0;
  virtual bool MotEquivalent(InterfaceAnalex_MotResultat* autre) const = 0;
  virtual bool MotIdentique(const kdt::UniChaine& texte) const = 0;
  virtual bool EstMemeMot(InterfaceAnalex_MotResultat* autre) = 0;
  virtual int NoCateg() const = 0;
  virtual int NoMot() const = 0;
  virtual int NoMotRepresentant() const = 0;
  virtual std::vector<std::uint8_t> NosFlexions() const = 0;
  virtual const kdt::UniChaine& Prefixe() const = 0;
  virtual const kdt::UniChaine& Suffixe() const = 0;
  virtual const kdt::UniChaine& Terminaison() const = 0;
  virtual void Vide() = 0;
  virtual int DonneNoMotParent() = 0;
  virtual bool ATraitRegistre(const ContextePerso& contexte, bool* global) = 0;
  virtual bool APhonetisation(const ContextePerso& contexte) = 0;
  virtual bool CategsEquivalentes(int a, int b) const = 0;
  virtual kdt::UniChaine DonneNomCategorie() = 0;
  virtual kdt::UniChaine DonneFormeSelonGenreNombre(const ContextePerso& contexte, bool* vide,
                                                    std::uint8_t options) = 0;
  virtual bool ATraitRegional() = 0;
  virtual void MetsChaineMotPremiereGraphie(const ContextePerso& contexte) = 0;
  virtual InterfaceAnalex_MotResultat* DonneAdjectifDuVerbe(InterfaceAnalex* interface) = 0;
  virtual int DonneClasseCategorie() = 0;
  virtual int DonneCategorieForme() = 0;
  virtual std::int16_t DonneDebut() const = 0;
  virtual std::int16_t DonneFin() const = 0;
  // The text of a sense with its usage marks, as rich text (`sorte` as for
  // the mark lists), and its plain text.
  virtual UniChaineFormatee DonneTexteSensFormate(const ContextePerso& contexte, std::uint8_t sens, int sorte,
                                                  bool domainesSeulement) = 0;
  virtual kdt::UniChaine DonneTexteSens(const ContextePerso& contexte, std::uint8_t sens) = 0;
  virtual std::uint8_t* DonneMasqueGenreNombre(std::uint8_t* masque) = 0;
  virtual void DonneNosSens(std::vector<std::uint8_t>& liste) = 0;
  virtual MotResultatFR* DonneMotResultatFR() = 0;
  virtual std::vector<InterfaceAnalex_MotResultat*> DonneHomophones(InterfaceAnalex* interface) = 0;
  virtual int DonneNoVerbeDeLAdjectif(InterfaceAnalex* interface) = 0;
  virtual bool EstRegionalisme(const ContextePerso& contexte) = 0;
  virtual bool EstAbreviation() = 0;
  virtual bool EstFamilier(const ContextePerso& contexte, bool* global) = 0;
  virtual bool EstGentile() = 0;
  virtual bool EstLocution() = 0;
  virtual bool EstPrefixe() const = 0;
  virtual bool EstProverbe() const = 0;
  virtual bool EstRareOuRestreint(const ContextePerso& contexte) = 0;
  virtual bool EstSuffixe() const = 0;
  virtual bool EstSymbole() = 0;
  virtual bool EstTresFamilier(const ContextePerso& contexte, bool* global) = 0;
  virtual bool EstFlexionGenreNombre(int flexion) const = 0;
  virtual bool EstAvecMajuscule() = 0;
  virtual void MetsDebut(std::int16_t debut) = 0;
  virtual void MetsFin(std::int16_t fin) = 0;
  virtual bool ATraitGlobalRegistre(const ContextePerso& contexte) = 0;
  virtual void DonneMarquesUsage(const ContextePerso& contexte, std::set<int>& marques, std::uint64_t masqueSens,
                                 bool sansRegistre) = 0;
  // ---- Flags, traits and classes of the dictionary entry --------------------
  virtual bool EstDrapeauMot2ou25ou9et10() = 0;
  virtual bool EstSansDrapeauMot2ni10ni25() = 0;
  virtual bool EstDrapeauMot6() = 0;
  virtual bool EstRetenuSansTrait987(bool a) = 0;
  virtual bool EstValidePourDecouvertes(const ContextePerso& contexte) = 0;
  virtual bool EstValidePourJeux(const ContextePerso&) { return !EstVide(); }
  virtual bool EstJoker() const { return false; }
  virtual bool EstFormeConjugueePersonne3() = 0;
  virtual bool EstNomAdjectifOuVerbe() const = 0;
  virtual bool ATrait1128() = 0;
  virtual bool ATrait4391() = 0;
  virtual bool EstInfoForme4000() = 0;
  virtual bool EstInfoForme8000() = 0;
  virtual bool ATraitListe73() = 0;
  virtual void DonneDrapeauxFamilier(const ContextePerso& contexte, std::uint8_t* drapeaux, std::uint64_t masqueSens,
                                     bool sansRegistre) = 0;
  virtual bool EstCategorieRetenue() const = 0;
  virtual kdt::UniChaine DonneChaineVideA() const { return kdt::UniChaine(); }
  virtual bool ATrait322() = 0;
  virtual bool ATrait323() = 0;
  virtual bool ATrait323Valeur1383() = 0;
  virtual bool ATrait324() = 0;
  virtual kdt::UniChaine DonneChaineVideB() const { return kdt::UniChaine(); }
  virtual std::vector<int> DonneCodesRemarques(const ContextePerso& contexte) = 0;
  virtual std::uint8_t DonneOctetInfoMot() = 0;
  virtual void OperationSansEffet() {}
  virtual bool ATrait372() = 0;
  virtual bool ATrait1386() = 0;
  virtual bool EstRetenuSelonCasse(bool strict) = 0;
  virtual bool EstMotSansContenuOuTrait4391() = 0;
  virtual bool EstARejeterPourMotsCles() { return false; }
  virtual bool ADescripteurAdepteReligion() = 0;
  virtual bool ADescripteurAnimal() = 0;
  virtual bool EstOrdinalOuChiffre() = 0;
  virtual bool ADescripteurChose() = 0;
  virtual bool EstHorsDrapeauMot1Info2000() = 0;
  virtual bool EstDrapeauMot2() = 0;
  virtual bool EstDrapeauMot25() = 0;
  virtual bool ATraitsGroupe150(const ContextePerso& contexte) = 0;
  virtual bool ATraitsGroupe151(const ContextePerso& contexte) = 0;
  virtual bool EstAdjectifGentile() = 0;
  virtual bool EstHabitant() = 0;
  virtual bool ADescripteurEtreHumain() = 0;
  virtual bool EstSansDefinitionPropre() = 0;
  virtual bool EstMotExclu() const = 0;
  virtual bool ATrait334() = 0;
  virtual bool EstDrapeauMot10() = 0;
  virtual bool EstDrapeauxMot9et10() = 0;
  virtual bool ALocutions() = 0;
  virtual bool EstCategorie731() const = 0;
  virtual bool ATrait1318() = 0;
  virtual bool ADescripteurMesurePhysique() = 0;
  virtual bool EstNomAdjectifPronomOuInfinitif() = 0;
  virtual bool EstAbusif(InterfaceAnalex* interface) = 0;
  virtual bool EstPonctuation() const = 0;
  virtual bool EstPourCent() = 0;
  virtual bool EstNomDePersonne() const = 0;
  virtual bool EstMotOutilSansOctet() = 0;
  virtual bool EstCategorieSymbole() const = 0;
  virtual kdt::UniChaine DonneChaineVideC() const { return kdt::UniChaine(); }
  virtual bool EstCategoriePourArticle() = 0;
  virtual bool ATrait1110Ou372() = 0;
  virtual bool SensEstGrossier(std::uint8_t sens) = 0;
  virtual bool FormeConvient(std::shared_ptr<rdico::InfoFormeDico> candidate, bool a) = 0;
  virtual bool EstPrepositionDeterminantOuPresume() const = 0;
  virtual void DonneMarquesCommunes(std::set<int>& marques, std::uint64_t masqueSens) = 0;
  virtual void DonneMarquesDuSens(std::uint8_t sens, std::set<int>& marques) = 0;
};

// The state of a result word and the framework's answers that do not depend
// on the language. Derived classes read and write the members directly.
class MotResultatImpl : public InterfaceAnalex_MotResultat {
 public:
  MotResultatImpl() = default;
  MotResultatImpl(int noMot, int noMotRepresentant, const kdt::UniChaine& chaineMot, int categorie,
                  const kdt::UniChaine& prefixe, const kdt::UniChaine& suffixe, typeMotRes type, kdt::ChaineN identDico,
                  std::shared_ptr<rdico::InfoFormeDico> forme);
  MotResultatImpl(const MotResultatImpl&) = default;
  MotResultatImpl& operator=(const MotResultatImpl&) = default;

  kdt::UniChaine ChaineCateg() const override { return chaineCateg_; }
  kdt::UniChaine ChaineCategPourTri() const override { return chaineCateg2_; }
  kdt::UniChaine ChaineMot() const override { return chaineMot_; }
  // The word text without a leading prefix copy and a trailing suffix copy.
  kdt::UniChaine ChaineMotSansAffixes() const override;
  std::unique_ptr<InterfaceAnalex_MotResultat> Clone_unique_ptr() const override {
    return std::unique_ptr<InterfaceAnalex_MotResultat>(Clone());
  }
  typeMotRes DonneTypeMot() const override { return type_; }
  bool AMasqueFormat8() const override { return (masqueFormat_ & 8) != 0; }
  // Neither a text nor a number.
  bool EstVide() const override { return chaineMot_.EstVide() && noMot_ == 0; }
  kdt::UniChaine FormeCanonique() const override { return formeCanonique_; }
  kdt::ChaineN IdentDico() const override { return identDico_; }
  std::shared_ptr<rdico::InfoFormeDico> InfoFormeDico() const override { return forme_; }
  std::uint32_t MasqueFormat() const override { return masqueFormat_; }
  // Same dictionary, same number and equivalent categories.
  bool MotEquivalent(InterfaceAnalex_MotResultat* autre) const override;
  bool MotIdentique(const kdt::UniChaine& texte) const override { return chaineMot_ == texte; }
  // The five-argument test: same lemma, same dictionary, and (when given)
  // the same number and category.
  bool MotIdentique(const kdt::UniChaine& lemme, const kdt::UniChaine& texte, int noMot, int categorie,
                    const kdt::ChaineN& identDico) const;
  int NoCateg() const override { return categorie_; }
  int NoMot() const override { return noMot_; }
  int NoMotRepresentant() const override { return noMotRepresentant_; }
  std::vector<std::uint8_t> NosFlexions() const override { return nosFlexions_; }
  const kdt::UniChaine& Prefixe() const override { return prefixe_; }
  const kdt::UniChaine& Suffixe() const override { return suffixe_; }
  const kdt::UniChaine& Terminaison() const override { return terminaison_; }
  // Back to the empty state (every member reset).
  void Vide() override;
  bool CategsEquivalentes(int a, int b) const override { return a == b; }
  std::int16_t DonneDebut() const override { return debut_; }
  std::int16_t DonneFin() const override { return fin_; }
  void MetsDebut(std::int16_t debut) override { debut_ = debut; }
  void MetsFin(std::int16_t fin) override { fin_ = fin; }

  // Setters the query interfaces use while making words.
  void MetsChaineMot(const kdt::UniChaine& t) { chaineMot_ = t; }
  void MetsFormeCanonique(const kdt::UniChaine& t) { formeCanonique_ = t; }
  void MetsNoMot(int n) { noMot_ = n; }
  void MetsCategorie(int c) { categorie_ = c; }
  void MetsNosFlexions(std::vector<std::uint8_t> f) { nosFlexions_ = std::move(f); }
  void MetsMasqueFormat(std::uint32_t m) { masqueFormat_ = m; }
  void MetsType(typeMotRes t) { type_ = t; }
  const kdt::UniChaine& DonneCategExterne() const { return categExterne_; }
  void MetsCategExterne(const kdt::UniChaine& t) { categExterne_ = t; }
  // Both category texts (ChaineCateg, ChaineCategPourTri).
  void MetsChainesCateg(const kdt::UniChaine& t) { chaineCateg_ = chaineCateg2_ = t; }
  const kdt::UniChaine& DonneEtiquetteGraphie() const { return etiquetteGraphie_; }
  // -1 for a word made from a reading of the analysis.
  int DonneOrigineLecture() const { return origineLecture_; }

 protected:
  kdt::UniChaine chaineMot_, formeCanonique_, chaineCateg_, chaineCateg2_, prefixe_, suffixe_;
  kdt::UniChaine etiquetteGraphie_, terminaison_, categExterne_;
  std::uint32_t masqueFormat_ = 0;
  int noMot_ = 0;
  int noMotRepresentant_ = 0;
  int categorie_ = 0;
  int frequence_ = 0;
  std::int16_t debut_ = 0, fin_ = 0;
  std::vector<std::uint8_t> nosFlexions_;
  typeMotRes type_ = 0;
  kdt::ChaineN identDico_;
  std::shared_ptr<rdico::InfoFormeDico> forme_;
  int origineLecture_ = 0;
};

class InterfaceAnalex {
 public:
  // One word family: its title and its members, then its suppletive members
  // (each a result word owned by the list, with the member's datum).
  struct ListeMotsFamille {
    ListeMotsFamille() = default;
    ListeMotsFamille(ListeMotsFamille&&) = default;
    ListeMotsFamille& operator=(ListeMotsFamille&&) = default;
    ~ListeMotsFamille();
    kdt::UniChaine titre;
    std::vector<std::pair<InterfaceAnalex_MotResultat*, int>> membres;
    std::vector<std::pair<InterfaceAnalex_MotResultat*, int>> suppletifs;
  };

  // The options of a random pick: frequency bounds (-1: none) and the
  // exclusion of words with trait 3948 and of list-11 words.
  struct OptionsMotUneCategorie {
    int frequenceMin = -1;
    int frequenceMax = -1;
    bool exclusion = false;
  };

  // The labels of a usage mark: its description, the value 1, its guide
  // article (0 none) and its title.
  struct InfoMarque {
    kdt::ChaineN description;
    int un = 1;
    std::int32_t article = 0;
    kdt::ChaineN titre;
  };

  // A proverb theme proposed for a text: its title and its proverb count.
  struct ThemeProverbe {
    kdt::ChaineN titre;
    int nbProverbes = 0;
  };

  virtual ~InterfaceAnalex() = default;
  // Rhymes: the rhyme structure of a word pronounced `cle` (internal
  // phonetic code), sorted by `tri`, caller-owned, or null; the quasi-rhymes
  // of the word added to a structure that has none.
  virtual rdico::StructureRimesImplFR* DonneStructureRimes(InterfaceAnalex_MotResultat* mot, int tri,
                                                           std::uint32_t optionsRecherche, kdt::UniChaine cle,
                                                           int n) = 0;
  virtual void AjouteQuasiRimes(rdico::StructureRimesImplFR* structure, InterfaceAnalex_MotResultat* mot,
                                int options) = 0;
  // The dictionary summaries manager of the language (shared, never null).
  virtual const ResumesDicos::ResumesDicosGestionnaire* DonneGestionnaireResumes() = 0;
  // A new phonetic generator of the language.
  virtual std::shared_ptr<rdicophon::GenerateurPhonetique> CreeGenerateurPhonetique() = 0;
  // The language module that answers (shared).
  virtual VerbuleAbs* DonneVerbule() = 0;
  virtual InfoMarque DonneInfoMarque(int marque) = 0;
  // Proverb themes and sub-words proposed for a text, in `langue`: appended.
  virtual void DonnePropositionsThemesProverbes(const kdt::UniChaine& texte, int langue,
                                                std::vector<ThemeProverbe>& themes) = 0;
  virtual void DonnePropositionsSousMotsProverbes(const kdt::UniChaine& texte, int langue,
                                                  std::vector<kdt::UniChaine>& sousMots) = 0;
  // The word a link fragment (percent-encoded) names, completed, caller-owned,
  // or null; `sortie` gets the text of the sub-entry or locution it names.
  virtual InterfaceAnalex_MotResultat* MotResultatAvecFragmentEncoday(const kdt::UniChaine& fragment,
                                                                      kdt::UniChaine* sortie, bool b,
                                                                      bool toutesFormes) = 0;
  virtual bool CategorieCorrespondCategExterne(int categorie, const kdt::UniChaine& nom) = 0;
  virtual void OperationInactive() = 0;
  virtual int DonneCardinalitayEtymologie(InterfaceAnalex_MotResultat* mot, int* total, int* historiques,
                                          int* etymologiques) = 0;
  virtual kdt::UniChaine DonneChaineCategAbregee(InterfaceAnalex_MotResultat* mot, bool a, int b, int c) = 0;
  virtual kdt::UniChaine DonneChaineCategComplete(InterfaceAnalex_MotResultat* mot, bool a, int b, int c) = 0;
  virtual const ContextePerso& DonneContextePerso() const = 0;
  virtual int DonneEtatConjugaison(InterfaceAnalex_MotResultat* mot) = 0;
  virtual void DonneInfosAffichage(InterfaceAnalex_MotResultat* mot, kdt::UniChaine& texte, kdt::UniChaine& complete,
                                   kdt::UniChaine& abregee) = 0;
  virtual void DonneEnsembleGraphies(InterfaceAnalex_MotResultat* mot, std::set<kdt::UniChaine>& graphies) = 0;
  virtual void DonneEnsembleGraphiesEtComposants(InterfaceAnalex_MotResultat* mot, std::set<kdt::UniChaine>& graphies,
                                                 int a) = 0;
  virtual void DonneEnsembleGraphiesVariantes(InterfaceAnalex_MotResultat* mot, std::set<kdt::UniChaine>& graphies) = 0;
  virtual bool DonneListeFamilles(InterfaceAnalex_MotResultat* mot, bool faireListes,
                                  std::vector<ListeMotsFamille>* listes, int* faits, std::uint8_t* drapeaux,
                                  int* membres) = 0;
  virtual void DonneListeFlexions(InterfaceAnalex_MotResultat* reference, InterfaceAnalex_MotResultat* mot, int* index,
                                  std::vector<kdt::UniChaine>& liste) = 0;
  virtual InterfaceAnalex_MotResultat* DonneMotMemeCategorie(const kdt::UniChaine& texte,
                                                             InterfaceAnalex_MotResultat* reference,
                                                             bool toutesFormes) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourChaineEtCateg(const kdt::UniChaine& texte, int categorie) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourNoMotEtChaine(int noMot, const kdt::UniChaine& texte,
                                                                        int categorie) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourNoMotEtChaine(int noMot, const kdt::UniChaine& texte) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourNoMotEtCateg(int noMot, int categorie, bool b,
                                                                       std::uint8_t c) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourNoMot(int noMot, int ignore, bool b, std::uint8_t c) = 0;
  virtual bool DonneNbPhonetisations(InterfaceAnalex_MotResultat* mot, int* a) = 0;
  virtual int DonneMasqueGenreMot(InterfaceAnalex_MotResultat* mot) = 0;
  virtual int DonneNiveauLangueMot(const ContextePerso& contexte, InterfaceAnalex_MotResultat* mot) = 0;
  virtual void MetsContextePerso(const ContextePerso& contexte) = 0;
  virtual bool AConjugaison(InterfaceAnalex_MotResultat* mot) = 0;
  virtual bool AMotsComposes(int noMot) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourInfoForme(std::shared_ptr<rdico::InfoFormeDico> forme,
                                                                    int drapeaux, kdt::UniChaine* sortie) = 0;
  virtual kdt::UniChaine DonneChaineMarqueFamilier(const std::uint8_t* drapeaux, bool abrege) = 0;
  virtual kdt::ChaineN DonneChaineFlexionImpl(const ContextePerso& contexte, std::uint16_t flexion, int ignore,
                                              int sorte) = 0;
  virtual int DonneOrdreFlexionImpl(std::uint16_t flexion) = 0;
  virtual InterfaceAnalex* DonneInterfacePourLangue(int langue) = 0;
  virtual int DonneLangue() = 0;
  virtual void DonneNosMotsLocution(int noMot, std::vector<std::uint32_t>& liste) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatParAnalyse(int noMot, int categorie, bool b, int langue) = 0;
  virtual void MetsAJourFormeCanonique(InterfaceAnalex_MotResultat* mot) = 0;
  virtual int DonneNbMotsDico() = 0;
  virtual int DonneNbTypesCategorie() = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourMot(int noMot, int categorie, std::uint8_t c) = 0;
  virtual InterfaceAnalex_MotResultat* CreeMotResultatPourNoEtTypeCateg(int noMot, std::uint8_t index, int c) = 0;
  virtual rdico::InterfaceRechercheDico* DonneRechercheDico(int langue, int ignore) = 0;
  virtual kdt::UniChaine DonneChaineMotPourNo(int noMot) = 0;
  virtual kdt::UniChaine DonneChaineCategPourNoMot(int noMot, std::uint8_t* masculin) = 0;
  virtual void CompleteMotResultat(InterfaceAnalex_MotResultat* mot, bool toutesFormes) = 0;
  virtual void DonneMotHorsListesAuHasard(InterfaceAnalex_MotResultat** sortie,
                                          const OptionsMotUneCategorie& options) = 0;
  virtual void DonneMotPourTypesAuHasard(const std::vector<int>& types, InterfaceAnalex_MotResultat** sortie,
                                         const OptionsMotUneCategorie& options) = 0;
  virtual int DonneNbMotsPourTypes(const std::vector<int>& types) = 0;
  virtual void DonneMotAvecRemarqueAuHasard(InterfaceAnalex_MotResultat** sortie) = 0;
  virtual bool MotConvientPourHasard(InterfaceAnalex_MotResultat* mot, const OptionsMotUneCategorie& options) = 0;
  // Whether the word has definitions enough to be drawn (the framework's
  // definitions; none without them).
  virtual bool MotAAssezDeDefinitionPourHasard(InterfaceAnalex_MotResultat*, const OptionsMotUneCategorie&, bool) {
    return false;
  }

  // Whether two words are the same dictionary word (number and category).
  static bool MotsSontEquivalents(InterfaceAnalex_MotResultat* a, InterfaceAnalex_MotResultat* b);
};

// The framework's part of every lexical-query interface: the personal
// context (the caller keeps it alive while the interface lives).
class InterfaceAnalexImpl : public InterfaceAnalex {
 public:
  InterfaceAnalexImpl(const ContextePerso& contexte, InterfaceAnalexML* ml) : contexte_(&contexte), ml_(ml) {}
  // The multilingual interface (not owned), or null.
  InterfaceAnalexML* DonneInterfaceML() const { return ml_; }
  const ContextePerso& DonneContextePerso() const override { return *contexte_; }
  void MetsContextePerso(const ContextePerso& contexte) override { contexte_ = &contexte; }
  void OperationInactive() override {}
  // The result words of every dictionary form spelled `texte` (the search
  // of the language, CreeMotResultatPourInfoForme), appended in the
  // search's order; caller-owned.
  virtual void DonneListeMotsResultatPourCombi(const kdt::UniChaine& texte,
                                               std::vector<InterfaceAnalex_MotResultat*>& liste);
  // The article and definition preferences recommended for a word: the
  // framework recommends none of its own, so the records are left as given.
  virtual void MetsPrefsDefinitionConseillees(InterfaceAnalex_MotResultat* mot, PreferencesDefinition& preferences);
  virtual void MetsPrefsOuvrageConseillees(InterfaceAnalex_MotResultat* mot, PreferencesOuvrage& preferences);
  // The definition article of a numbered word by the framework's own path:
  // the language's generator (DonneGenerateurDefinitionsImpl); null for a
  // null word. Caller-owned.
  virtual XMLGenerateurDefinitionsImpl* DonneGenerateurDef(InterfaceAnalex_MotResultat* mot, bool a, bool b,
                                                           const PreferencesOuvrage& ouvrage,
                                                           const PreferencesDefinition& definition);
  // The language's definition article of a word (none in the framework).
  virtual XMLGenerateurDefinitionsImpl* DonneGenerateurDefinitionsImpl(MotResultatFR*, int, int, const kdt::UniChaine&,
                                                                       int*) {
    return nullptr;
  }

 private:
  const ContextePerso* contexte_;
  InterfaceAnalexML* ml_;
};
