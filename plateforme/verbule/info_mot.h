// The framework's record of one word of a finished analysis (InfoMot), the
// keys it compares words by, and the per-sentence record of a language
// (InfoPhraseLangue).
//
// A language builds one record per word of the chosen analysis; the
// framework reads it through these operations only. Records are immutable
// once built and belong to the analysis result that made them; any thread
// may read one once the result is handed over.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/identifiants.h"

class ContextePerso;
class InterfaceAnalex;
class InterfaceAnalex_MotResultat;
class MotPourPrismeMots;
class Variante;

// A dictionary word: its dictionary and number.
struct IdMot {
  kdt::ChaineN identDico;
  std::int32_t noMot = 0;
  auto operator<=>(const IdMot&) const = default;
};

// The key by which repeated words are found: dictionary, number (a family
// number, or a word number), forms text, repetition kind.
struct CleRepetition {
  kdt::ChaineN identDico;
  std::int32_t numero = 0;
  kdt::ChaineN texte;
  std::uint8_t genre = 0;
  auto operator<=>(const CleRepetition&) const = default;
};

// One spelling variant of a word as the record keeps it: its value (the
// correction controller's handle of the registered variant) and its kind
// (the level of the reading it came from: 0 the source reading, 1 or 2 the
// word's own reading).
struct EntreeVariante {
  std::uint64_t valeur = 0;
  std::uint32_t sorte = 0;
  bool operator==(const EntreeVariante&) const = default;
};

// The first number given to words outside every dictionary.
inline constexpr std::int32_t kPremierIdentPourMotsInconnus = 0x40000000;

// The coarse categories of the framework.
enum eCategGrossiere : std::uint8_t {
  kCategGrossiereAutre = 0,
  kCategGrossiereNom = 1,
  kCategGrossiereVerbe = 2,
  kCategGrossiereAdjectif = 3,
  kCategGrossiereAdverbe = 4,
  kCategGrossiereNomPropre = 5,
  kCategGrossierePonctuation = 6,
};

class InfoMot {
 public:
  virtual ~InfoMot() = default;
  virtual bool ADrapeau30() const = 0;
  virtual std::uint8_t DonneCategGrossiere() const = 0;
  virtual std::uint8_t DonneCategGrossiereBis() const = 0;
  virtual IdMot DonneCleComparaison(bool a) const = 0;
  virtual CleRepetition DonneCleRepetition(bool a, bool b) const = 0;
  virtual void DonneClesRepetitionFamilles(std::set<CleRepetition>& cles, bool a, bool b, bool c) const = 0;
  virtual void AjoutePrismeRectification(bool a, IdPrisme prisme, std::vector<IdPrisme>& prismes) const = 0;
  virtual IdMot DonneIdMot(bool a) const = 0;
  // A new word of the revision prisms for the record's word (caller-owned).
  virtual MotPourPrismeMots* CreeMotPourPrismeMots(bool a) const = 0;
  // A result word of the record's word for `texte`, made by the lexical
  // interface (caller-owned), or null.
  virtual InterfaceAnalex_MotResultat* DonneMotResultat(InterfaceAnalex* interface, const kdt::ChaineN& texte,
                                                        bool a) const = 0;
  // The range of languages of the word's history (first, last); (0, 0) when none.
  virtual std::pair<int, int> DonneRangeLangues(bool a) const = 0;
  virtual void DonneVariantes(bool drapeau, std::vector<std::uint64_t>& valeurs) const = 0;
  virtual bool ReponseFaux1() const = 0;
  virtual bool ATraitLexical15() const = 0;
  virtual bool EstDrapeauEtat1() const = 0;
  virtual bool EstGuillemet() const = 0;
  virtual bool ALexieDrapeau3() const = 0;
  virtual bool TesteNumeroInconnu(bool a) const = 0;
  virtual bool ALexieDrapeau8() const = 0;
  virtual bool EstDuDicoPrincipal() const = 0;
  // The word comes from one of the user's personal dictionaries.
  virtual bool EstDansDicoPerso() const = 0;
  // Not a word of lexeme flag 3, and not from a personal dictionary.
  virtual bool EstHorsDrapeau3EtHorsDicoPerso() const = 0;
  virtual bool ATrait1180() const = 0;
  virtual bool EstAutonyme() const = 0;
  virtual bool ReponseFaux2() const = 0;
  virtual int DonneLangue() const = 0;
  virtual std::uint8_t DonneGenreRepetition(bool b) const = 0;
  virtual bool ATraitLexical10() const = 0;
  virtual bool ATraitsLexicaux10Et62() const = 0;
  virtual bool ATraitLexical81() const = 0;
  virtual bool ATraitLexical12() const = 0;
  virtual bool ATraitLexical82() const = 0;
  virtual bool ATraitLexical13() const = 0;
  virtual bool ATraitLexical11() const = 0;
  virtual bool ATraitLexical60() const = 0;
  virtual bool EstEgal(const InfoMot& autre) const = 0;
  virtual InfoMot* Clone() const = 0;
  virtual kdt::ChaineN DonneTexteHTML(const kdt::ChaineN& texte, InterfaceAnalex* interface) const = 0;
  // The text of one of the word's variants for the user's context in
  // `sortie`; false when there is none (a variant of another language, a
  // word of another dictionary, no such form).
  virtual bool DonneTexteVariante(bool a, const Variante* variante, const ContextePerso& contexte,
                                  kdt::ChaineN& sortie) const = 0;
  virtual std::uint16_t DonneNoFlexion() const = 0;
  virtual bool ATraitLexical43() const = 0;
  virtual std::size_t DonneTailleMemoire() const = 0;
  virtual bool ATraitLexical44() const = 0;
};

// The per-sentence record a language keeps for the framework.
class InfoPhraseLangue {
 public:
  virtual ~InfoPhraseLangue() = default;
};
