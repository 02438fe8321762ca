// User lexemes (LexieU, LexieUVerbe): lexemes of the words of the personal
// dictionaries of the first format, answered from the entry's record in the
// personal-dictionary store; and that store as the lexemes read it.
//
// A user lexeme belongs to one reading, like any lexeme. The store is
// installed once per process (before analyses) and read by any thread; its
// records are read-only views.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "mots/lexie.h"

// The personal-dictionary store as user lexemes read it: the bytes of a
// record, the text of a stored spelling and the text of a note. A record is
// whatever the store holds for the number (possibly damaged or short): its
// readers never go past its end.
class SourceDicoUsager {
 public:
  virtual ~SourceDicoUsager() = default;
  virtual std::span<const std::uint8_t> DonneEnregistrement(std::int32_t no) const = 0;
  // Text of item code c (9-12, 2739, 2927) of record `no`; the null string otherwise.
  virtual kdt::ChaineN DonneGraphie(std::int32_t no, std::uint16_t code) const = 0;
  // Text of note `no` (30,000 bytes at most); empty when the store is closed or locked.
  virtual kdt::ChaineN DonneNote(std::uint32_t no) const = 0;
};
void InstalleSourceDicoUsager(std::shared_ptr<const SourceDicoUsager> source);
std::shared_ptr<const SourceDicoUsager> DonneSourceDicoUsager();

// Kind names and categories of the entries (kinds 0-9).
const char* NomGenreEntreeUsager(unsigned genre);
typCateg CategorieGenreEntreeUsager(unsigned genre);

// The fields of a user entry's lexeme, copied together by one assignment.
struct ChampsLexieU {
  bool nePasUtiliserPourAnalyse_ = false;
  std::int32_t noEnregistrement_ = 0;
  std::uint16_t drapeauxSemantiques_ = 0;
  std::uint32_t classeMorpho_ = 0;
  std::uint32_t noNote_ = 0;
  // A word of the current personal dictionaries: its own spellings
  // (masculine singular, masculine plural, feminine singular, feminine
  // plural; empty: none), answered instead of the ones its class would form.
  std::array<kdt::ChaineN, 4> formesGenreNombre_;
  bool avecFormesGenreNombre_ = false;
};

class LexieU : public virtual Lexie, protected ChampsLexieU {
 public:
  LexieU();
  // Emits the attributes of the semantic flags of an entry of kind `genre`;
  // with `noms`, appends the flags' names joined by "+".
  virtual void CollecteAttributsSemantiques(CollecteurAttributs& collecteur, unsigned genre, kdt::ChaineN* noms);
  std::int32_t DonneNoMot() const override { return -noEnregistrement_; }
  std::int32_t DonneNoMotDico() const override { return -noEnregistrement_; }
  virtual std::uint16_t DonneDrapeauxSemantiques() const { return drapeauxSemantiques_; }
  // The entry's note: "◊ " in front, line feeds as carriage returns.
  virtual kdt::ChaineN DonneCommentaire() const;
  // The four inflected-form fields of the export line, tab-separated (UTF-8).
  virtual void EcritFormes(std::string& ligne, const ContextePerso* contexte);
  // The XML form of the semantic flags for the category; nothing without flags.
  virtual void EcritAttributsXML(typCateg categorie, std::string& xml) const;
  virtual void MetsNoEnregistrement(std::int32_t no) { noEnregistrement_ = no; }
  void MetsClasseMorpho(std::uint32_t classe) { classeMorpho_ = classe; }
  // Gives the lexeme the word's own gender-number spellings (see
  // ChampsLexieU), and the gender and number classes they show.
  void MetsFormesGenreNombre(const std::array<kdt::ChaineN, 4>& formes);
  bool NePasUtiliserPourAnalyse() const { return nePasUtiliserPourAnalyse_; }
  std::uint32_t DonneNoNote() const { return noNote_; }

  const kdt::ChaineN& IdentDico() const override;
  bool EstFemininSeulement() const override { return ClasseGenre() == 22; }
  bool EstMasculinSeulement() const override { return ClasseGenre() == 21; }
  bool EstPlurielSeulement() const override { return ClasseNombre() == 5; }
  bool EstSingulierSeulement() const override { return ClasseNombre() == 4; }
  bool EstMotBitGenreNombre4() const override { return ClasseGenre() == 23; }
  bool EstMotBitGenreNombre5() const override { return ClasseGenre() == 6; }
  void DonneGraphiesGenreNombre(const ContextePerso* contexte, bool drapeau, std::uint8_t genre, std::uint8_t nombre,
                                std::uint8_t codeFlexion, std::uint16_t options, kdt::ChaineN& sortie,
                                std::vector<kdt::ChaineN>* liste) override;
  void CollecteAttributs(const ContextePerso* contexte, CollecteurAttributs& collecteur) override;
  bool CollecteDeLaFormeSeule() const override { return false; }
  Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const override;
  // Writes the entry's export line (tab-separated, UTF-8) into `ligne`.
  void Complete(std::string* ligne, Mot* mot) override;
  bool TesteForme() const override;

 protected:
  void CopieUsagerDans(LexieU& copie) const;
  unsigned ClasseNombre() const { return classeMorpho_ & 0xF; }
  unsigned ClasseGenre() const { return (classeMorpho_ >> 4) & 0x1F; }
  unsigned GenreEntree() const;
  kdt::ChaineN GraphieStockee(std::uint16_t code) const;
  kdt::ChaineN GraphiePourCode(const ContextePerso* contexte, bool drapeau, std::uint8_t code, std::uint16_t options,
                               const kdt::ChaineN& entree, bool& recasser);
};

class LexieUVerbe : public LexieVerbe, public LexieU {
 public:
  explicit LexieUVerbe(std::uint8_t noModele) : noModeleConjugaison_(noModele) {}
  const kdt::ChaineN& IdentDico() const override { return LexieU::IdentDico(); }
  std::int32_t DonneNoMot() const override { return LexieU::DonneNoMot(); }
  std::int32_t DonneNoMotDico() const override { return LexieU::DonneNoMotDico(); }
  bool EstFemininSeulement() const override { return LexieU::EstFemininSeulement(); }
  bool EstMasculinSeulement() const override { return LexieU::EstMasculinSeulement(); }
  bool EstPlurielSeulement() const override { return LexieU::EstPlurielSeulement(); }
  bool EstSingulierSeulement() const override { return LexieU::EstSingulierSeulement(); }
  bool EstMotBitGenreNombre4() const override { return LexieU::EstMotBitGenreNombre4(); }
  bool EstMotBitGenreNombre5() const override { return LexieU::EstMotBitGenreNombre5(); }
  void DonneGraphiesGenreNombre(const ContextePerso* contexte, bool drapeau, std::uint8_t genre, std::uint8_t nombre,
                                std::uint8_t codeFlexion, std::uint16_t options, kdt::ChaineN& sortie,
                                std::vector<kdt::ChaineN>* liste) override;
  void CollecteAttributs(const ContextePerso* contexte, CollecteurAttributs& collecteur) override;
  Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const override;
  void Complete(std::string* ligne, Mot* mot) override { LexieU::Complete(ligne, mot); }
  bool TesteForme() const override { return LexieU::TesteForme(); }
  void CalculeFormeCanonique(int mode) override;
  bool DonneNoModeleConjugaison(std::int32_t& numero) override;
  void EcritFormes(std::string& ligne, const ContextePerso* contexte) override;

 private:
  std::uint8_t noModeleConjugaison_;
};

// The verb lexeme of a word of the current personal dictionaries: a verb
// lexeme on its model's placeholder word, whose co-occurrence conditions it
// takes, named by the personal dictionaries so that the main dictionary never
// spells it with the placeholder's forms.
class LexieVerbePerso : public LexieVerbe {
 public:
  const kdt::ChaineN& IdentDico() const override;
  Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const override;
};
