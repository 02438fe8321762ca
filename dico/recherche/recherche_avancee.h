// The advanced search of the main dictionary: a tree of criteria (all of,
// any of, not), its simple criteria with their parameters, the containers
// of candidate pairs and their infos, the evaluation of the tree, and the
// query syntax of `verbule cherche --avancee`.
//
// Query syntax (AnalyseRequeteAvancee): terms separated by blanks must all
// hold; « ou » between runs of terms gives either; « non » before a term
// excludes what it selects. A term is CRITERE OP VALEUR, without blanks:
//   mot        = (the spelling)  ^= (begins with)  $= (ends with)
//              *= (contains)  ~= (joker: ? one letter, * a run)  %= (anagram)
//   categorie  = nom | verbe | adjectif | adverbe | pronom | determinant |
//                preposition | conjonction | interjection | nompropre |
//                prefixe | suffixe
//   genre      = m | f | epicene      (also masculin, feminin, épicène)
//   nombre     = s | p | invariable   (also singulier, pluriel)
//   graphie    = rectifiee | traditionnelle
//   lettres, syllabes   = != < <= > >= with a number
//   rime       = a word (the words rhyming with it, richest first)
//   proverbe   = a word (the words of the proverb themes it calls)
//   domaine, niveau, origine, frequence: accepted, answer nothing (the free
//                lexicon has none of these data; nor proverbs)
// e.g. «categorie=nom genre=f mot$=ette», «mot^=chat lettres<=6 ou rime=chanson».
//
// Trees and criteria are built by one thread and only read by the query;
// queries run on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "dico/recherche/structure_dico.h"
#include "kdt/chaine.h"
#include "verbule/recherche_dico.h"

namespace rdico {

// Criterion identifiers.
inline const kdt::ChaineN kCritereMot("Mot");
inline const kdt::ChaineN kCritereCategorieGrammaticale("CategorieGrammaticale");
inline const kdt::ChaineN kCritereGenre("Genre");
inline const kdt::ChaineN kCritereNombre("Nombre");
inline const kdt::ChaineN kCritereGraphieRectifiee("GraphieRectifiee");
inline const kdt::ChaineN kCritereNombreDeLettres("NombreDeLettres");
inline const kdt::ChaineN kCritereNombreDeSyllabes("NombreDeSyllabes");
inline const kdt::ChaineN kCritereRime("Rime");
inline const kdt::ChaineN kCritereDomaine("Domaine");
inline const kdt::ChaineN kCritereNiveauDeLangue("NiveauDeLangue");
inline const kdt::ChaineN kCritereLangueOrigine("LangueOrigine");
inline const kdt::ChaineN kCritereFrequence("Frequence");
inline const kdt::ChaineN kCritereProverbe("Proverbe");
// Operators.
inline const kdt::ChaineN kOperateurEgal("=");
inline const kdt::ChaineN kOperateurNEstPas("!=");
inline const kdt::ChaineN kOperateurInferieur("<");
inline const kdt::ChaineN kOperateurInferieurOuEgal("<=");
inline const kdt::ChaineN kOperateurSuperieur(">");
inline const kdt::ChaineN kOperateurSuperieurOuEgal(">=");
inline const kdt::ChaineN kOperateurCommencePar("^=");
inline const kdt::ChaineN kOperateurTerminePar("$=");
inline const kdt::ChaineN kOperateurContient("*=");
inline const kdt::ChaineN kOperateurJoker("~=");
inline const kdt::ChaineN kOperateurAnagramme("%=");
// Parameter names of a simple criterion.
inline const kdt::ChaineN kResultatAttendu("ResultatAttendu");
inline const kdt::ChaineN kOperateur("Operateur");
// Options of the rhyme criterion.
inline const kdt::ChaineN NombreCaracterePhonetiqueMinimal("NombreCaracterePhonetiqueMinimal");
inline const kdt::ChaineN NombreFormesPourRichesseRimeMaximal("NombreFormesPourRichesseRimeMaximal");

class CritereSimpleRechercheAvancee {
 public:
  CritereSimpleRechercheAvancee(kdt::ChaineN identifiant, kdt::ChaineN operateur, ValeurRechercheAvancee valeur)
      : identifiant_(std::move(identifiant)), operateur_(std::move(operateur)), valeur_(std::move(valeur)) {}
  const kdt::ChaineN& Identifiant() const { return identifiant_; }
  const kdt::ChaineN& Operateur() const { return operateur_; }
  const ValeurRechercheAvancee& Valeur() const { return valeur_; }
  kdt::ChaineN ValeurTexte() const;
  std::int64_t ValeurNombre() const;
  const OptionsRechercheDico& Options() const { return options_; }
  OptionsRechercheDico& Options() { return options_; }
  // Position of the identifier in the tree's identifier list (set by the
  // tree's preparation).
  std::uint8_t IDCritere = 0;

 private:
  kdt::ChaineN identifiant_, operateur_;
  ValeurRechercheAvancee valeur_;
  OptionsRechercheDico options_;
};

class CritereRechercheAvancee {
 public:
  enum class Genre { kSimple, kTous, kUnDe, kSauf };  // kSauf: the first child without the others
  explicit CritereRechercheAvancee(std::shared_ptr<CritereSimpleRechercheAvancee> simple)
      : genre_(Genre::kSimple), simple_(std::move(simple)) {}
  CritereRechercheAvancee(Genre genre, std::vector<std::shared_ptr<CritereRechercheAvancee>> enfants)
      : genre_(genre), enfants_(std::move(enfants)) {}

  Genre DonneGenre() const { return genre_; }
  const std::shared_ptr<CritereSimpleRechercheAvancee>& Simple() const { return simple_; }
  const std::vector<std::shared_ptr<CritereRechercheAvancee>>& Enfants() const { return enfants_; }
  // Numbers the simple criteria by their identifiers (IDCritere).
  void Prepare();
  // The identifiers of the simple criteria, indexed by IDCritere.
  void ListeIdentifiants(std::vector<kdt::ChaineN>& sortie) const;
  // The first simple criterion of that identifier.
  bool TrouveCritereSimple(const kdt::ChaineN& identifiant,
                           std::shared_ptr<CritereSimpleRechercheAvancee>* sortie) const;

 private:
  Genre genre_;
  std::shared_ptr<CritereSimpleRechercheAvancee> simple_;
  std::vector<std::shared_ptr<CritereRechercheAvancee>> enfants_;
  std::vector<kdt::ChaineN> identifiants_;
};

// A query text into a tree; ErreurRequeteAvancee says what is wrong.
class ErreurRequeteAvancee : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
std::shared_ptr<CritereRechercheAvancee> AnalyseRequeteAvancee(const kdt::ChaineN& requete);

// One piece of information attached to a pair: bits 0-7 the criterion's
// IDCritere, bit 8 unowned value, bits 9 and up the 1-based position of the
// next info of the pair. The value is a text here.
struct InfoPaireNoFormeNoMot {
  std::uint64_t ChaineInfo = 0;
  kdt::ChaineN Valeur;
};
using ListeInfoPaireNoFormeNoMot = std::vector<InfoPaireNoFormeNoMot>;

struct ConteneurPaireNoFormeNoMot {
  std::vector<PaireNoFormeNoMot> Paires;
  std::shared_ptr<ListeInfoPaireNoFormeNoMot> Infos = std::make_shared<ListeInfoPaireNoFormeNoMot>();
};

// Attaches `info` to the pair unless an info of the same criterion and value
// is already there.
void AjouteInfoAPaire(PaireNoFormeNoMot& paire, const InfoPaireNoFormeNoMot& info, ListeInfoPaireNoFormeNoMot& infos);
// The infos of a pair, in their chain's order.
std::vector<const InfoPaireNoFormeNoMot*> InfosDePaire(const PaireNoFormeNoMot& paire,
                                                       const ListeInfoPaireNoFormeNoMot& infos);

// What evaluates the simple criteria of a tree.
class OperateurRechercheAvancee {
 public:
  virtual ~OperateurRechercheAvancee() = default;
  virtual void ExecuteRequeteSimple(const CritereSimpleRechercheAvancee& critere, ConteneurPaireNoFormeNoMot& conteneur,
                                    DelegueInterruptionRecherche* delegue) const = 0;
};
// Evaluates the tree into `conteneur`: « all of » keeps the candidates (form
// and word) of the first child that every other child holds (a child that
// knows only words holds every form of its words), « any of » the union,
// « except » the first child's candidates that no other child holds. The
// pairs come sorted by form number with index, then word.
void ExecuteRequete(const CritereRechercheAvancee& arbre, const OperateurRechercheAvancee& operateur,
                    ConteneurPaireNoFormeNoMot& conteneur, DelegueInterruptionRecherche* delegue);

// The criterion evaluation over the structure (the private part's
// operator): the spelling criterion on the form automaton and the anagram
// automaton, the others through EvalueCritereSimple.
class OperateurRechercheAvanceeFR : public OperateurRechercheAvancee {
 public:
  explicit OperateurRechercheAvanceeFR(const RechercheDicoGrimoireFrancaisPrive::Structure& structure)
      : structure_(structure) {}
  void ExecuteRequeteSimple(const CritereSimpleRechercheAvancee& critere, ConteneurPaireNoFormeNoMot& conteneur,
                            DelegueInterruptionRecherche* delegue) const override;

 private:
  const RechercheDicoGrimoireFrancaisPrive::Structure& structure_;
};

// Scans of the advanced-search blocks (0 <, 1 <=, 2 =, 3 >=, 4 >, 5 != of
// the key against the value): the equal key first, then the lower keys
// from the nearest down, then the higher ones from the nearest up.
// CollecteNosFormesSelonOperateur appends the numbers of the records (the
// reversed phonetic-key numbers of the syllable block),
// RempliTableauPaireNombre their pairs.
void CollecteNosFormesSelonOperateur(const kdt::DonneesClefsEntierTriesSurDisque& bloc, std::uint8_t valeur, int op,
                                     std::vector<std::uint32_t>& sortie);
void RempliTableauPaireNombre(const kdt::DonneesClefsEntierTriesSurDisque& bloc, int op, std::uint64_t valeur,
                              ConteneurPaireNoFormeNoMot& conteneur);

// Grammatical category classes (the keys of the category block): 1 noun,
// 2 adjective, 3 adverb, 4 verb, 5 conjunction, 6 preposition, 7 pronoun,
// 8 interjection, 9 (678), 10 prefix, 11 suffix, 12 proper noun,
// 13 determiner; 0 for a category of no class.
std::uint8_t ClasseCategoriePourNoCateg(std::uint16_t noCateg);
// The key of the gender-number-spelling block for an entry: 1 masculine,
// 2 feminine (3 both), 4 singular, 8 plural (12 both), 16 traditional,
// 32 rectified spelling.
std::uint8_t DrapeauGenreNombre(const std::vector<std::uint8_t>& flexions, std::uint32_t infoForme);
// The syllable count of a phonetic key: its vowels.
std::uint8_t NombreDeSyllabes(std::u16string_view cle);
// Number of letters of a spelling.
std::uint8_t NombreDeLettres(std::u16string_view forme);

}  // namespace rdico
