// The French result word: what a French dictionary query hands back to the
// framework (a search answer, the subject of an article, a homophone, a
// word built from a reading of the analysis).
//
// It keeps no state beyond the framework's (MotResultatImpl) and answers
// from its French dictionary form (rdico::InfoFormeDicoFrancais), shared with
// its clones; a word made from a reading holds a copy of the reading's form,
// never the analyser's record, so the host may keep it and read it on
// another thread while the analyser goes on. Without a French form every
// question gets its empty answer (false, 0, the null string, an empty list).
// Words are owned by whoever receives them, words returned by an operation
// too; a word and its clones are used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "constantes/libelles_categories.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "verbule/identifiants.h"
#include "verbule/interface_analex.h"

class Mot;
class InterfaceAnalexFR;
struct MarqueOuvrage;
class StructureFlexionsVariantesFrancais;
namespace rdico {
class InfoFormeCanoniqueDicoPerso;
}

class MotResultatFR : public MotResultatImpl {
 public:
  // An empty word of the main French dictionary.
  MotResultatFR();
  MotResultatFR(int noMot, int noMotRepresentant, const kdt::UniChaine& chaineMot, int categorie,
                const kdt::UniChaine& prefixe, const kdt::UniChaine& suffixe, typeMotRes type, kdt::ChaineN identDico,
                std::shared_ptr<rdico::InfoFormeDico> forme);
  // The word of a reading (null: an empty word without form, format mask 4).
  explicit MotResultatFR(const Mot* lecture);

  // ---- The interface, in its order ------------------------------------------
  bool CategorieCompatible(InterfaceAnalex_MotResultat* autre, bool avecAssociees) override;
  bool CategorieCorrespond(InterfaceAnalex_MotResultat* autre) override;
  kdt::UniChaine ChaineMotAvecAffixes() override;
  kdt::UniChaine ChaineMotSelonFlexion(const ContextePerso& contexte) override;
  InterfaceAnalex_MotResultat* Clone() const override;
  kdt::UniChaine DonneCategorieGenerale() override;
  // A sub-entry (a word-level parent, not a variant or locution) names its
  // parent (type 3) unless `sansParent`.
  kdt::UniChaine DonneFragmentEncoday(bool sansParent) override;
  int DonneLangue() const override { return 1; }
  int DonneFrequence() override;
  // The word's phonetic transcriptions of the common or preferred region
  // (the keys the build generated from its spelling): pairs (internal code,
  // API or, without `premiereTranscription`, APF text), once each; empty for
  // a word of another dictionary.
  std::vector<std::pair<kdt::UniChaine, kdt::UniChaine>> DonneListePhonetiques(
      const ContextePerso& contexte, bool premiereTranscription,
      std::vector<InterfaceAnalex_InfoPhonetique>* details) override;
  std::uint8_t DonneOctetInfoForme() override;
  int DonneRang() override;
  int DonneMasqueGenre() override;
  int DonneNiveauLangue(const ContextePerso& contexte) override;
  bool EstPronomConjoint() const override;
  bool EstInterjection() const override { return categorie_ == 1; }
  bool EstNomPropre() const override { return categorie_ == 68; }
  bool EstMotPresume() const override;
  bool EstVerbe() const override { return categorie_ == 151; }
  bool EstMemeMot(InterfaceAnalex_MotResultat* autre) override;
  void Vide() override;
  int DonneNoMotParent() override;
  bool ATraitRegistre(const ContextePerso& contexte, bool* global) override;
  bool APhonetisation(const ContextePerso& contexte) override;
  bool CategsEquivalentes(int a, int b) const override;
  kdt::UniChaine DonneNomCategorie() override;
  kdt::UniChaine DonneFormeSelonGenreNombre(const ContextePerso& contexte, bool* vide, std::uint8_t options) override;
  bool ATraitRegional() override;
  void MetsChaineMotPremiereGraphie(const ContextePerso& contexte) override;
  InterfaceAnalex_MotResultat* DonneAdjectifDuVerbe(InterfaceAnalex* interface) override;
  int DonneClasseCategorie() override;
  int DonneCategorieForme() override;
  // The empty text: the lexicon gives no sense records.
  UniChaineFormatee DonneTexteSensFormate(const ContextePerso& contexte, std::uint8_t sens, int sorte,
                                          bool domainesSeulement) override;
  kdt::UniChaine DonneTexteSens(const ContextePerso& contexte, std::uint8_t sens) override;
  std::uint8_t* DonneMasqueGenreNombre(std::uint8_t* masque) override;
  // Empty: the dictionary holds no senses.
  void DonneNosSens(std::vector<std::uint8_t>& liste) override { liste.clear(); }
  MotResultatFR* DonneMotResultatFR() override { return this; }
  std::vector<InterfaceAnalex_MotResultat*> DonneHomophones(InterfaceAnalex* interface) override;
  int DonneNoVerbeDeLAdjectif(InterfaceAnalex* interface) override;
  bool EstRegionalisme(const ContextePerso& contexte) override;
  bool EstAbreviation() override { return ATrait(337) || ATrait(338) || ATrait(339) || ATrait(345); }
  bool EstFamilier(const ContextePerso& contexte, bool* global) override;
  bool EstGentile() override { return BitMot(22); }
  bool EstLocution() override;
  bool EstPrefixe() const override { return categorie_ == 2; }
  bool EstProverbe() const override { return categorie_ == 678; }
  bool EstRareOuRestreint(const ContextePerso& contexte) override;
  bool EstSuffixe() const override { return categorie_ == 3; }
  bool EstSymbole() override { return ATrait(346) || ATrait(3184); }
  bool EstTresFamilier(const ContextePerso& contexte, bool* global) override;
  bool EstFlexionGenreNombre(int flexion) const override { return flexion >= 17 && flexion <= 20; }
  bool EstAvecMajuscule() override;
  bool ATraitGlobalRegistre(const ContextePerso& contexte) override;
  // The marks common to the senses (none: no senses), plus the register mark.
  void DonneMarquesUsage(const ContextePerso& contexte, std::set<int>& marques, std::uint64_t masqueSens,
                         bool sansRegistre) override;

  bool EstDrapeauMot2ou25ou9et10() override { return BitMot(2) || BitMot(25) || (BitMot(9) && BitMot(10)); }
  bool EstSansDrapeauMot2ni10ni25() override { return FormeFR() && !BitMot(2) && !BitMot(10) && !BitMot(25); }
  bool EstDrapeauMot6() override { return BitMot(6); }
  bool EstRetenuSansTrait987(bool a) override;
  bool EstValidePourDecouvertes(const ContextePerso& contexte) override;
  bool EstFormeConjugueePersonne3() override;
  bool EstNomAdjectifOuVerbe() const override { return categorie_ == 45 || categorie_ == 51 || categorie_ == 151; }
  bool ATrait1128() override { return ATrait(1128); }
  bool ATrait4391() override { return ATrait(4391); }
  bool EstInfoForme4000() override { return InfoForme() & 0x4000; }
  bool EstInfoForme8000() override { return InfoForme() & 0x8000; }
  bool ATraitListe73() override;
  void DonneDrapeauxFamilier(const ContextePerso& contexte, std::uint8_t* drapeaux, std::uint64_t masqueSens,
                             bool sansRegistre) override;
  bool EstCategorieRetenue() const override;
  bool ATrait322() override { return ATrait(322); }
  bool ATrait323() override { return ATrait(323); }
  bool ATrait323Valeur1383() override;
  bool ATrait324() override { return ATrait(324); }
  // Empty: the dictionary holds no article notes.
  std::vector<int> DonneCodesRemarques(const ContextePerso&) override { return {}; }
  std::uint8_t DonneOctetInfoMot() override;
  bool ATrait372() override { return ATrait(372); }
  bool ATrait1386() override { return ATrait(1386); }
  bool EstRetenuSelonCasse(bool strict) override;
  bool EstMotSansContenuOuTrait4391() override { return EstMotPresume() || EstMotSansContenu() || ATrait(4391); }
  bool EstARejeterPourMotsCles() override;
  bool ADescripteurAdepteReligion() override { return ADescripteurSemantique(2981, false); }
  bool ADescripteurAnimal() override { return ADescripteurCompatible(1466); }
  bool EstOrdinalOuChiffre() override;
  bool ADescripteurChose() override { return ADescripteurCompatible(1511); }
  bool EstHorsDrapeauMot1Info2000() override { return !(BitMot(1) && (InfoForme() & 0x2000)); }
  bool EstDrapeauMot2() override { return BitMot(2); }
  bool EstDrapeauMot25() override { return BitMot(25); }
  bool ATraitsGroupe150(const ContextePerso& contexte) override;
  bool ATraitsGroupe151(const ContextePerso& contexte) override;
  bool EstAdjectifGentile() override { return BitMot(22) && DonneCategorieForme() == 51; }
  bool EstHabitant() override { return ADescripteurSemantique(1641, false) || ATrait(321); }
  bool ADescripteurEtreHumain() override { return ADescripteurCompatible(1645); }
  bool EstSansDefinitionPropre() override;
  bool EstMotExclu() const override;
  bool ATrait334() override { return ATrait(334); }
  bool EstDrapeauMot10() override { return BitMot(10); }
  bool EstDrapeauxMot9et10() override { return BitMot(9) && BitMot(10); }
  // Whether the dictionary's locution index holds locutions of the word.
  bool ALocutions() override;
  bool EstCategorie731() const override { return categorie_ == 731; }
  bool ATrait1318() override { return ATrait(1318); }
  bool ADescripteurMesurePhysique() override { return ADescripteurSemantique(1703, false); }
  bool EstNomAdjectifPronomOuInfinitif() override;
  // False: without definitions no sense is marked as an abuse.
  bool EstAbusif(InterfaceAnalex*) override { return false; }
  bool EstPonctuation() const override;
  bool EstPourCent() override { return EstMotFixe(1212) || noMot_ == 81986; }
  bool EstNomDePersonne() const override;
  bool EstMotOutilSansOctet() override;
  bool EstCategorieSymbole() const override;
  bool EstCategoriePourArticle() override;
  bool ATrait1110Ou372() override { return ATrait(1110) || ATrait(372); }
  // False: the dictionary holds no senses.
  bool SensEstGrossier(std::uint8_t) override { return false; }
  bool FormeConvient(std::shared_ptr<rdico::InfoFormeDico> candidate, bool a) override;
  bool EstPrepositionDeterminantOuPresume() const override;
  // The marks common to the senses of the mask, and those of one sense:
  // none, the dictionary holding no senses.
  void DonneMarquesCommunes(std::set<int>&, std::uint64_t) override {}
  void DonneMarquesDuSens(std::uint8_t, std::set<int>& marques) override { marques.clear(); }
  bool MotIdentique(const kdt::UniChaine& texte) const override { return MotResultatImpl::MotIdentique(texte); }
  bool MotIdentique(const kdt::UniChaine& lemme, const kdt::UniChaine& texte, int noMot, int categorie,
                    const kdt::ChaineN& identDico) const;
  // The rectified or common variant of a word with trait 2678, else the null string.
  kdt::ChaineN DonneVarianteOrthographique(const ContextePerso& contexte) const;
  bool ARestrictionConjugaison() const;
  // The frequency bounds and the trait-3948 exclusion of a random pick.
  bool RespecteOptionsHasard(const InterfaceAnalex::OptionsMotUneCategorie& options);
  bool DonneInfosParticipePasse(const ContextePerso& contexte, bool* accord, bool* etre, bool avecTraits2025) const;
  // The auxiliary of the compound tenses of a verb with a past participle
  // (false for any other word): `avoir` whether it is avoir, `deux` whether
  // the verb also takes the other one. A pronominal conjugation takes être.
  bool DonneAuxiliaire(const ContextePerso& contexte, bool pronominal, bool* avoir, bool* deux) const;

  // ---- Access to the dictionary entry ----------------------------------------
  // The French form, or null.
  std::shared_ptr<rdico::InfoFormeDicoFrancais> FormeFR() const;
  void MetsForme(std::shared_ptr<rdico::InfoFormeDico> forme) { forme_ = std::move(forme); }
  bool ATrait(std::uint16_t code, ValeurTrait* valeur = nullptr) const;
  bool TesteTraitGlobal(const ContextePerso& contexte, std::uint16_t code, bool* global) const;
  bool ATraitGlobal(const ContextePerso& contexte, std::uint16_t code) const;
  bool ATraitRegionalGlobal(const ContextePerso& contexte, std::uint16_t code) const;
  bool ADescripteurSemantique(std::uint16_t classe, bool strict) const;
  bool ADescripteurCompatible(std::uint16_t classe) const;
  std::uint8_t DonnePoidsTrait(std::uint16_t code) const;
  bool EstMotFixe(int n) const;
  bool EstMasculinSeulement() const { return (GenreNombre() >> 1) & 1; }
  bool EstFemininSeulement() const { return GenreNombre() & 1; }
  bool EstPlurielSeulement() const { return (GenreNombre() >> 2) & 1; }
  bool EstSingulierSeulement() const { return (GenreNombre() >> 3) & 1; }
  bool EstFormeVerbale() const {
    return categorie_ == 151 || categorie_ == 205 || categorie_ == 206 || categorie_ == 208;
  }
  bool EstFormeVerbaleSansTrait1280() const { return EstFormeVerbale() && !ATrait(1280); }
  // The integer value of a trait (0 without it).
  std::int32_t DonneValeurEntiereTrait(std::uint16_t code) const;
  // The text of a trait's value (the null string without it).
  kdt::ChaineN DonneChaineAttribut(const ContextePerso& contexte, std::uint16_t code, int option) const;
  // The (code, number) pairs of traits 454-458 and 3204.
  std::vector<std::pair<std::uint16_t, std::int32_t>> DonneValeursNumeriques() const;
  // The word is set aside in the user's region: traits 57, 58, and 3153
  // outside Québec/Canada or 3159 inside; false without a form.
  bool EstExcluPourContexte(const ContextePerso& contexte) const;
  // A conjugation table can be shown: not set aside, no trait 3166, and a
  // regional or restricted verb only with trait 106.
  bool EstConjugable(const ContextePerso& contexte) const;
  // The inflections and variants of the word's entry: its form's, else the
  // shared record of its representative number; null when none.
  std::shared_ptr<StructureFlexionsVariantesFrancais> DonneFlexionsVariantes(const ContextePerso& contexte) const;
  // The word's text (first letters lower-cased for a gentile) is the
  // personal form's spelling or one of its inflected forms'.
  bool CorrespondAFormeDicoPerso(const rdico::InfoFormeCanoniqueDicoPerso* forme);
  bool EstMotSansContenu() const;
  bool EstEmploiRestreint(const ContextePerso& contexte) const;
  int DonneCategorieNormalisee();
  // Whether the word elides what stands before it, `texte` being its spelling.
  bool PermetElision(const kdt::ChaineN& texte) const;

  // ---- Texts -----------------------------------------------------------------
  // The spelling of inflection `flexion` (over every variant; with
  // `plusProche`, the one nearest to the form's own spelling).
  kdt::ChaineN DonneFormeFlechie(const ContextePerso& contexte, std::uint16_t flexion, bool plusProche) const;
  // The first spelling of an inflection in the user's spelling.
  kdt::ChaineN DonnePremiereGraphie(const ContextePerso& contexte, std::uint16_t flexion) const;
  // Every spelling of an inflection, over every variant, in the user's spellings.
  std::vector<kdt::ChaineN> DonneGraphiesFlexion(const ContextePerso& contexte, std::uint16_t flexion) const;
  // The category description of the form: abbreviated or full category names.
  kdt::ChaineN DonneDescriptionAbregee(const ContextePerso& contexte, bool a, int b, int c) const;
  kdt::ChaineN DonneDescriptionComplete(const ContextePerso& contexte, bool a, int b, int c) const;

 private:
  std::uint32_t InfoMot() const;
  std::uint32_t InfoForme() const;
  bool BitMot(unsigned n) const { return (InfoMot() >> n) & 1; }
  std::uint8_t GenreNombre() const;
  friend class InterfaceAnalexFR;
};

// A list of usage marks as the dictionary views show it: kind 0 one XML
// element `liste` of type "marque" holding each mark's element, another kind
// the labels (titles, abbreviations with option 1) joined by ", " — a blank
// only beside a modulating mark —, capitalised but the modulating ones. The
// criticised marks are left out; option 8 keeps only the subject fields,
// option 2 drops them. `style` is the colour of one mark (12 depreciative,
// 13 subject field, 11 usage, 0 other; 0 in kind 2 or with option 4).
UniChaineFormatee FormateMarques(const std::vector<std::uint16_t>* marques, int sorte, int options);
UniChaineFormatee FormateMarque(std::uint16_t marque, int sorte, int options);
// Fills the framework's record of usage mark `marque` (its number,
// abbreviation and title); marks above 271 and mark 193 leave it as it is.
void MetsInfoMarque(MarqueOuvrage& sortie, int marque);

// The word's dictionary form is French and flags its word as empty (word flag 5).
bool EstFormeDrapeauMot5Vide(const MotResultatFR& mot);

// The past-participle adjective of a verb and the verb of such an adjective,
// searched in the interface's dictionary; caller-owned, or null.
MotResultatFR* TrouveAdjectifDuVerbe(InterfaceAnalexFR* interface, MotResultatFR* verbe);
MotResultatFR* TrouveVerbeDeLAdjectif(InterfaceAnalexFR* interface, MotResultatFR* adjectif);
