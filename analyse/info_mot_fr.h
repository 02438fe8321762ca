// The French word information (InfoMotFR): the record the framework gets
// for each word of the chosen analysis, and the French sentence record
// (InfoPhraseFR) that keeps antecedents for the later sentences.
//
// An InfoMotFR is built from a reading and its tree node once the analysis
// is chosen, then never changes; the analysis result owns it. Any thread may
// read it. An InfoPhraseFR belongs to the preparation of one sentence and to
// one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/info_mot.h"
#include "verbule/liste.h"

class Antecedent;
class Tas;
class Mot;
class SArbre;
struct Maman;

class InfoMotFR : public InfoMot {
 public:
  // The record of reading `mot` at node `noeud` (may be null) reached by
  // the walk's link record `lien` (may be null).
  InfoMotFR(const Mot& mot, const SArbre* noeud, const Maman* lien);
  InfoMotFR(const InfoMotFR&) = default;

  bool ADrapeau30() const override { return Bit(30); }
  std::uint8_t DonneCategGrossiere() const override { return static_cast<std::uint8_t>((morpho_ >> 28) & 7); }
  std::uint8_t DonneCategGrossiereBis() const override { return DonneCategGrossiere(); }
  IdMot DonneCleComparaison(bool a) const override { return {Dico(), N(a)}; }
  CleRepetition DonneCleRepetition(bool a, bool b) const override {
    return {Dico(), N(a), kdt::ChaineN(), DonneGenreRepetition(b)};
  }
  // One key per family of the word; without families (the dictionary holds
  // none) the key of the word number + 2000000.
  void DonneClesRepetitionFamilles(std::set<CleRepetition>& cles, bool a, bool b, bool c) const override;
  void AjoutePrismeRectification(bool a, IdPrisme prisme, std::vector<IdPrisme>& prismes) const override;
  IdMot DonneIdMot(bool a) const override { return {Dico(), M(a)}; }
  // The word of m(a) in the record's category, completed for `texte`.
  InterfaceAnalex_MotResultat* DonneMotResultat(InterfaceAnalex* interface, const kdt::ChaineN& texte,
                                                bool a) const override;
  // (0, 0): the lexicon gives no history of words.
  std::pair<int, int> DonneRangeLangues(bool) const override { return {0, 0}; }
  void DonneVariantes(bool drapeau, std::vector<std::uint64_t>& valeurs) const override;
  bool ReponseFaux1() const override { return false; }
  bool ATraitLexical15() const override { return Bit(17); }
  bool EstDrapeauEtat1() const override { return Bit(29); }
  bool EstGuillemet() const override { return DonneCategorie() == 176; }
  bool ALexieDrapeau3() const override { return Bit(10); }
  bool TesteNumeroInconnu(bool a) const override;
  bool ALexieDrapeau8() const override { return Bit(0); }
  bool EstDuDicoPrincipal() const override { return Bit(34); }
  // A word outside the main dictionary with a personal record number (negative).
  bool EstDansDicoPerso() const override { return !Bit(34) && noMotDico_ < 0; }
  bool EstHorsDrapeau3EtHorsDicoPerso() const override { return !Bit(10) && !EstDansDicoPerso(); }
  bool ATrait1180() const override { return Bit(38); }
  bool EstAutonyme() const override { return Bit(25); }
  bool ReponseFaux2() const override { return false; }
  int DonneLangue() const override { return 1; }
  std::uint8_t DonneGenreRepetition(bool b) const override;
  bool ATraitLexical10() const override { return Bit(12); }
  bool ATraitsLexicaux10Et62() const override { return ATraitLexical10() && Bit(26); }
  bool ATraitLexical81() const override { return Bit(36); }
  bool ATraitLexical12() const override { return Bit(18); }
  bool ATraitLexical82() const override { return Bit(37); }
  bool ATraitLexical13() const override { return Bit(14); }
  bool ATraitLexical11() const override { return Bit(13); }
  bool ATraitLexical60() const override { return Bit(33); }
  bool EstEgal(const InfoMot& autre) const override;
  InfoMot* Clone() const override { return new InfoMotFR(*this); }
  // The empty text: the analyser gives no descriptive text of a word.
  kdt::ChaineN DonneTexteHTML(const kdt::ChaineN&, InterfaceAnalex*) const override { return kdt::ChaineN(); }
  std::uint16_t DonneNoFlexion() const override;
  bool ATraitLexical43() const override { return Bit(24); }
  std::size_t DonneTailleMemoire() const override;
  bool ATraitLexical44() const override { return Bit(28); }

  // A simple numeral category (71, 75, 76).
  bool EstNumeralSimple() const;

  std::uint16_t DonneCategorie() const { return static_cast<std::uint16_t>(morpho_ & 0x3FF); }
  std::uint8_t DonneGenre() const { return (morpho_ >> 10) & 3; }
  std::uint8_t DonneNombre() const { return (morpho_ >> 12) & 3; }
  std::uint8_t DonneModes() const { return (morpho_ >> 14) & 0x7F; }
  std::uint8_t DonneTemps() const { return (morpho_ >> 21) & 0xF; }
  std::uint8_t DonnePersonnes() const { return (morpho_ >> 25) & 7; }
  std::uint64_t DonneDrapeaux() const { return drapeaux_; }
  std::int32_t DonneNoMot() const { return noMot_; }
  std::int32_t DonneNoMotCompagnon() const { return noMotCompagnon_; }
  std::int32_t DonneNoMotDico() const { return noMotDico_; }
  std::uint8_t DonneModeleConjugaison() const { return modeleConjugaison_; }
  std::uint8_t DonneGroupeFlexion() const { return groupeFlexion_; }
  const std::optional<kdt::ChaineN>& DonneTexteFormes() const { return texteFormes_; }
  // The rectification prism of the word for `a`, or the empty prism.
  IdPrisme PrismeRectification(bool a) const;

 private:
  bool Bit(unsigned n) const { return (drapeaux_ >> n) & 1; }
  void MetsBit(unsigned n, bool oui) {
    if (oui) drapeaux_ |= std::uint64_t{1} << n;
  }
  std::int32_t N(bool a) const { return a || !Bit(11) ? noMotDico_ : noMot_; }
  std::int32_t M(bool a) const { return a ? noMotCompagnon_ : noMot_; }
  kdt::ChaineN Dico() const;

  std::vector<Variante> variantes_;
  kdt::ChaineN identDico_;
  std::optional<kdt::ChaineN> texteFormes_;
  std::uint64_t drapeaux_ = 0;
  std::int32_t noMotCompagnon_ = 0;
  std::int32_t noMot_ = 0;
  std::int32_t noMotDico_ = 0;
  std::uint32_t morpho_ = 0;
  std::uint8_t modeleConjugaison_ = 0;
  std::uint8_t groupeFlexion_ = 0;
};

// The coarse category of a category code.
std::uint8_t DonneCategorieGrossiere(std::uint16_t categorie);

class InfoPhraseFR : public InfoPhraseLangue {
 public:
  InfoPhraseFR() = default;
  ~InfoPhraseFR() override;
  InfoPhraseFR(const InfoPhraseFR&) = delete;
  InfoPhraseFR& operator=(const InfoPhraseFR&) = delete;

  // Takes the mention record: deleted at once when an equal one is kept
  // (Antecedent::Egal), else its referent node is copied into the
  // sentence's arena and the record appended.
  void AjouteAntecedent(Antecedent* antecedent);
  const Liste<Antecedent>* DonneAntecedents() const { return antecedents_; }

 private:
  Liste<Antecedent>* antecedents_ = nullptr;
  std::unique_ptr<Tas> tas_;          // the copies of the referent nodes
  std::unique_ptr<Liste<Mot>> mots_;  // their words (owned)
};
