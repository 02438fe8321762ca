// The framework's guide services: the guide nodes, the general guide tree
// laid over a language module's node array, and the guide-proposal search.
//
// A language module fills a static array of NoeudGuideImpl at load and
// builds its tree (a class derived from ArborescenceGuideImpl) over it; the
// tree refers to the array without owning it, indexes it once when built and
// is read-only afterwards, so any number of threads may query it at once.
// Nodes and the vectors the tree returns point into the array.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <list>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "verbule/identifiants.h"

class ContextePerso;
class EmplacementFichiers;

// Languages of the guides (IdArticle::langue).
enum eLangue : std::int32_t { eLangueInconnue = 0, eLangueFrancais = 1, eLangueAnglais = 2 };

// One node of a guide tree, as the framework's views see it.
class NoeudGuide {
 public:
  virtual ~NoeudGuide() = default;
  virtual std::int32_t DonneNoArticle() const = 0;
  virtual std::int32_t DonneNoParent() const = 0;
  // The title shown in the guides (<i> and </i> mark italics).
  virtual kdt::UniChaine DonneNom() const = 0;
  // The article file, without folder or extension; empty on a node with children.
  virtual kdt::UniChaine DonneNomFichier() const = 0;
  virtual const char* DonneIdentifiant() const = 0;
};

class NoeudGuideImpl : public NoeudGuide {
 public:
  // The products a node belongs to: bit 1 and bit 2, or both (3).
  struct Produits {
    std::uint8_t masque = 3;
  };

  NoeudGuideImpl() = default;
  // The texts and the identifier are kept as given (they must outlive the
  // node); the two lists are copied.
  NoeudGuideImpl(int noArticle, int noParent, std::u16string_view titre, std::u16string_view nomFichier, bool drapeau,
                 bool francaisAnglais, const char* identifiant, std::initializer_list<IdArticle> voirAussi,
                 std::initializer_list<IdArticle> equivalents, Produits produits);

  std::int32_t DonneNoArticle() const override { return noArticle_; }
  std::int32_t DonneNoParent() const override { return noParent_; }
  kdt::UniChaine DonneNom() const override { return kdt::UniChaine(titre_.data(), titre_.size()); }
  kdt::UniChaine DonneNomFichier() const override { return kdt::UniChaine(nomFichier_.data(), nomFichier_.size()); }
  const char* DonneIdentifiant() const override { return identifiant_; }
  std::u16string_view Titre() const { return titre_; }
  std::u16string_view NomFichier() const { return nomFichier_; }
  bool Drapeau() const { return drapeau_; }
  bool EstFrancaisAnglais() const { return francaisAnglais_; }
  const std::vector<IdArticle>& VoirAussi() const { return voirAussi_; }
  const std::vector<IdArticle>& Equivalents() const { return equivalents_; }
  Produits DonneProduits() const { return produits_; }

 private:
  std::int32_t noArticle_ = 0;
  std::int32_t noParent_ = 0;
  std::u16string_view titre_;
  std::u16string_view nomFichier_;
  bool drapeau_ = false;
  bool francaisAnglais_ = false;
  const char* identifiant_ = nullptr;
  std::vector<IdArticle> voirAussi_;
  std::vector<IdArticle> equivalents_;
  Produits produits_;
};

// The guide tree of a language module: the general operations and the four
// that only the language can answer.
class ArborescenceGuide {
 public:
  virtual ~ArborescenceGuide() = default;

  virtual int DonneNoArticleInexistant(eLangue langue) const = 0;
  // Whether the article stays among the articles of `mot` (kind 4 is the
  // framework's strictest).
  virtual bool FiltreArticlePourMot(int article, kdt::UniChaine mot, int sorte) const = 0;
  virtual bool EstPointDeLangue(int article) const = 0;
  virtual bool EstArticleAbrevHistoireOuPhonetique(int article) const = 0;

  // The guide (level-1 node) the article belongs to; null for an unknown number or 0.
  virtual const NoeudGuide* DonneGuidePrincipal(int article) const = 0;
  virtual const NoeudGuide* DonneNoeudGuide(const ContextePerso& contexte, int article) const = 0;
  // The title of the node of that number; empty when there is none.
  virtual kdt::UniChaine DonneNomGuide(int numero) const = 0;
  virtual const NoeudGuide* DonnePremiereFeuille(const ContextePerso& contexte) const = 0;
  virtual const NoeudGuide& DonneRacine() const = 0;
  virtual const NoeudGuide& GuideGrammaire() const = 0;
  virtual const NoeudGuide& GuideHistorique() const = 0;
  virtual const NoeudGuide& GuideLexique() const = 0;
  virtual const NoeudGuide& GuideOrthographe() const = 0;
  virtual const NoeudGuide& GuidePhonetique() const = 0;
  virtual const NoeudGuide& GuidePointsDeLangue() const = 0;
  virtual const NoeudGuide& GuidePonctuation() const = 0;
  virtual const NoeudGuide& GuideRedaction() const = 0;
  virtual const NoeudGuide& GuideStyle() const = 0;
  virtual const NoeudGuide& GuideSyntaxe() const = 0;
  virtual const NoeudGuide& GuideTypographie() const = 0;
  virtual const NoeudGuide* GuideFrancaisAnglais(const ContextePerso& contexte) const = 0;
  // The number of the node of that identifier (case ignored), else 0.
  virtual int TrouveNoArticle(const kdt::UniChaine& identifiant) const = 0;
  virtual std::vector<IdArticle> DonneVoirAussi(const ContextePerso& contexte, int article) const = 0;
  virtual std::vector<IdArticle> DonneEquivalents(const ContextePerso& contexte, int article) const = 0;
  // The numbers of the nodes whose article file is `nomFichier`, in node order.
  virtual std::list<int> TrouveNosArticles(const kdt::UniChaine& nomFichier) const = 0;

  // Declares the folder of the guide articles; later calls replace it.
  static void MonteRepertoireArticles(const kdt::UniChemin& base);
  static kdt::UniChemin RepertoireArticles();

  // Article numbers that stand for links to the dictionary's definitions,
  // conjugation tables and locutions instead of a guide article.
  static constexpr int LienDicoDef() { return 20001; }
  static constexpr int LienDicoConj() { return 20002; }
  static constexpr int LienDicoLoc() { return 20003; }
  static constexpr bool EstLienDico(int article) { return article >= 20001 && article <= 20003; }
};

// The general tree over a node array: nodes in depth-first preorder, a
// node's parent named by number (0 for the level-1 nodes and the root, the
// first node). Nodes without identifier (a terminator, default nodes) are
// kept in the array but belong to no index. The guides are the level-1
// nodes whose identifiers are those the framework knows (Guide_Ortho…).
class ArborescenceGuideImpl : public ArborescenceGuide {
 public:
  ArborescenceGuideImpl(const NoeudGuideImpl* noeuds, unsigned nbNoeuds);
  ~ArborescenceGuideImpl() override = default;

  const NoeudGuide* DonneGuidePrincipal(int article) const override;
  const NoeudGuide* DonneNoeudGuide(const ContextePerso& contexte, int article) const override;
  kdt::UniChaine DonneNomGuide(int numero) const override;
  const NoeudGuide* DonnePremiereFeuille(const ContextePerso& contexte) const override;
  const NoeudGuide& DonneRacine() const override { return noeuds_[0]; }
  const NoeudGuide& GuideGrammaire() const override { return Guide(kGrammaire); }
  const NoeudGuide& GuideHistorique() const override { return Guide(kHistorique); }
  const NoeudGuide& GuideLexique() const override { return Guide(kLexique); }
  const NoeudGuide& GuideOrthographe() const override { return Guide(kOrthographe); }
  const NoeudGuide& GuidePhonetique() const override { return Guide(kPhonetique); }
  const NoeudGuide& GuidePointsDeLangue() const override { return Guide(kPointsDeLangue); }
  const NoeudGuide& GuidePonctuation() const override { return Guide(kPonctuation); }
  const NoeudGuide& GuideRedaction() const override { return Guide(kRedaction); }
  const NoeudGuide& GuideStyle() const override { return Guide(kStyle); }
  const NoeudGuide& GuideSyntaxe() const override { return Guide(kSyntaxe); }
  const NoeudGuide& GuideTypographie() const override { return Guide(kTypographie); }
  const NoeudGuide* GuideFrancaisAnglais(const ContextePerso& contexte) const override;
  int TrouveNoArticle(const kdt::UniChaine& identifiant) const override;
  std::vector<IdArticle> DonneVoirAussi(const ContextePerso& contexte, int article) const override;
  std::vector<IdArticle> DonneEquivalents(const ContextePerso& contexte, int article) const override;
  std::list<int> TrouveNosArticles(const kdt::UniChaine& nomFichier) const override;

  // The node of that number (the first one when several carry it), or null.
  const NoeudGuideImpl* TrouveNoeud(int article) const;
  // The children of a node of the array, in array order.
  const std::vector<const NoeudGuideImpl*>& DonneEnfants(const NoeudGuideImpl& noeud) const;
  // The depth of a node (0 for the root).
  int DonneNiveau(const NoeudGuideImpl& noeud) const;
  unsigned NbNoeuds() const { return nbNoeuds_; }
  const NoeudGuideImpl& Noeud(unsigned i) const { return noeuds_[i]; }

 private:
  enum Guides {
    kOrthographe,
    kLexique,
    kGrammaire,
    kSyntaxe,
    kPonctuation,
    kStyle,
    kRedaction,
    kTypographie,
    kPhonetique,
    kHistorique,
    kPointsDeLangue,
    kFrancaisAnglais,
    kNbGuides
  };
  const NoeudGuide& Guide(Guides g) const { return guides_[g] ? *guides_[g] : noeuds_[0]; }
  std::size_t Position(const NoeudGuideImpl& noeud) const { return static_cast<std::size_t>(&noeud - noeuds_); }

  const NoeudGuideImpl* noeuds_;
  unsigned nbNoeuds_;
  std::unordered_map<std::int32_t, std::size_t> parNumero_;
  std::unordered_map<std::string, std::size_t> parIdentifiant_;  // lower-case identifiers
  std::vector<std::vector<const NoeudGuideImpl*>> enfants_;      // by position
  std::vector<int> niveaux_;                                     // by position
  const NoeudGuideImpl* guides_[kNbGuides] = {};
};

// Search of guide articles by typed prefix, over the guide automaton.
// Built once and shared; its queries are read-only.
class RechercheGuidesPropositions {
 public:
  RechercheGuidesPropositions(int langue, const EmplacementFichiers* emplacement, kdt::UniChemin automate);
  int Langue() const { return langue_; }
  const kdt::UniChemin& CheminAutomate() const { return automate_; }
  const EmplacementFichiers* Emplacement() const { return emplacement_; }

 private:
  int langue_;
  const EmplacementFichiers* emplacement_;
  kdt::UniChemin automate_;
};
