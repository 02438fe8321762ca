// Re-accentuation: proposes the accented spellings of a window of text
// typed without accents («a la maison» → «à la maison»).
//
// The window's dictionary forms cut the text into segments; every segment
// gets candidate spellings with their category and inflection; a beam of at
// most five hypotheses is scored from left to right with the category
// language model and the table of word-given-category log-probabilities
// (kNomProbMotCateg, opened once per process, read by TrouveProbMotCateg); the
// best hypothesis gives back the forms that change a letter of the text.
//
// One Reaccentuation per parser: it belongs to the parser's thread and
// keeps its tables between calls. The model is the caller's and must outlive
// it. The shared table is filled once (InitSurFilPrincipal) and then only
// read, from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/flat_map.hpp>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/table_hache.h"
#include "verbule/modele_de_langue.h"

class ContextePerso;
namespace rdico {
class InfoFormeDico;
class InfoFormeDicoFrancais;
}  // namespace rdico

using FormesDico = std::vector<std::shared_ptr<rdico::InfoFormeDico>>;

// The word-given-category table: views into the mapped file (terminator
// excluded), ordered code unit by code unit.
using TableProbMotCateg = boost::container::flat_map<std::u16string_view, float>;

// One candidate spelling of one segment.
struct CandidatAccent {
  std::uint32_t categorie = 0;  // 0: text without a dictionary form
  std::int16_t flexion = 0;
  kdt::ChaineN graphie;
  std::uint32_t noMot = 0;
  std::int32_t rangMot = 0;
  std::int32_t debut = -1;  // set when the candidate joins a hypothesis
  std::uint8_t identiqueTapee = 0;
  FormesDico formes;  // one null pointer for text without a form
};

// One hypothesis of the beam; the first candidate is the sentence start.
struct CheminAccent {
  std::vector<CandidatAccent> candidats;
  double score = 0;
  std::uint8_t gardeTapee = 1;  // no candidate changes the typed text
};

// A dictionary word spelled exactly as typed at a start position.
struct FormeTapee {
  std::int32_t categorie = 0;
  std::int16_t flexion = 0;
  std::int32_t noMot = 0;
};

// A segment of the window: local start and end.
using SegmentAccent = std::pair<int, int>;
// The choice for one candidate index: its local start and the candidate.
using ChoixAccent = std::pair<int, CandidatAccent>;

class Reaccentuation {
 public:
  // Over the parser's category model (not owned; may be null: the model
  // term then counts 0).
  explicit Reaccentuation(const ModeleDeLangueJ1* modeleCategories);
  virtual ~Reaccentuation();
  Reaccentuation(const Reaccentuation&) = delete;
  Reaccentuation& operator=(const Reaccentuation&) = delete;

  // Loads the process's table once (later calls wait for the first); raises
  // kdt::exceptions::Exception naming the file when it is damaged. A
  // missing file leaves the table empty. Returns true.
  static bool InitSurFilPrincipal();
  // The loaded table (empty before the load, or when the file has its index).
  static const TableProbMotCateg& Table();
  // Reads a probability file into `table` (emptied first; the views point
  // into `fichier`, which must outlive them); the first occurrence of a key
  // wins. Raises the file's exception when it is truncated or damaged.
  static void ChargeTable(const kdt::UniChemin& chemin, kdt::FichierMMap& fichier, TableProbMotCateg& table);
  // Tests: the table the scorer reads instead of the process's (null: back
  // to it). The caller keeps it alive while it is installed.
  static void InstalleTablePourTests(const TableProbMotCateg* table);

  // Empties the beam, both hash tables (their cells stay) and the n-gram
  // cache; the window offset goes back to 0.
  void Reinitialise();
  // Further non-empty tokens the caller adds to the window: 3.
  static int DonneContexteDroit() { return 3; }
  // Appends to `propositions` the forms of `formes` whose accented spelling
  // should replace the text of the window `texte` (which starts at
  // `decalage` in the segment text, the forms' positions being positions in
  // the segment text).
  void ProposeAccentuations(const ContextePerso* contexte, const kdt::ChaineN& texte, const FormesDico& formes,
                            FormesDico& propositions, int decalage);

  // ---- Steps, public for the tests.
  void PrepareTexte(kdt::ChaineN texte, int decalage);
  // Segments of the window and, per local start, the admitted forms.
  std::vector<SegmentAccent> DecoupeEnSegments(const FormesDico& formes, std::vector<FormesDico>& formesAuDebut) const;
  // Whether the form may not serve.
  bool EstFormeRejetee(const rdico::InfoFormeDico* forme) const;
  void CollecteCandidats(const ContextePerso* contexte, std::vector<SegmentAccent>& segments, const FormesDico& formes);
  void CherchePlusProbables(const std::vector<SegmentAccent>& segments);
  void AvanceSegment(const std::vector<CandidatAccent>* candidats, int debut);
  bool EstCandidatExclu(const CandidatAccent& c) const;
  void EvalueChemin(CheminAccent& chemin);
  void AjusteScoreSelonContexte(CheminAccent& chemin) const;
  static kdt::ChaineN CleProbMotCateg(const kdt::ChaineN& graphie, std::uint32_t categorie, int flexion);
  std::vector<ChoixAccent> ChoisitChemin();
  void ConstruitPropositions(const ContextePerso* contexte, const std::vector<ChoixAccent>& choix,
                             FormesDico& propositions) const;

  // The key of `tableCandidats` for a spelling.
  static kdt::ChaineN CleNormalisee(const kdt::ChaineN& graphie);
  const std::vector<CandidatAccent>* Candidats(const kdt::ChaineN& cle) const { return tableCandidats.Trouve(cle); }
  const std::vector<FormeTapee>* FormesTapees(int debut) const { return tableFormesTapees.Trouve(debut); }
  std::vector<CheminAccent>& Faisceau() { return faisceauChemins; }
  const kdt::ChaineN& TexteFenetre() const { return texteFenetre; }

 private:
  void EtendChemins(std::vector<CheminAccent>& nouveaux, const std::vector<CandidatAccent>* candidats, int debut,
                    std::vector<double>& scores);
  double EtendChemin(std::vector<CheminAccent>& nouveaux, const CheminAccent& chemin, const CandidatAccent& c);
  void ElagueChemins(std::vector<CheminAccent>& nouveaux, const std::vector<double>& scores);
  void AjouteCandidat(std::uint32_t categorie, int flexion, const kdt::ChaineN& graphie, std::uint32_t noMot, int rang,
                      const kdt::ChaineN& tape, int debut, const std::shared_ptr<rdico::InfoFormeDico>& forme);
  void NoteFormeTapee(int debut, int categorie, int flexion, int noMot);
  int DebutLocal(const rdico::InfoFormeDicoFrancais& f) const;
  int FinLocale(const rdico::InfoFormeDicoFrancais& f) const;

  kdt::TableHache<kdt::ChaineN, std::vector<CandidatAccent>> tableCandidats{113, 0.8f};
  kdt::ChaineN texteFenetre;
  kdt::ChaineN texteFenetreDesaccentue;
  std::vector<CheminAccent> faisceauChemins;
  kdt::TableHache<int, std::vector<FormeTapee>> tableFormesTapees{113, 0.8f};
  const ModeleDeLangueJ1* modeleCategories;
  std::map<CleNgram, ValNgram> cacheNgrams;
  int decalageFenetre = 0;
};
