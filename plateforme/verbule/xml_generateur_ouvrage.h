// The framework's article generators: the language-neutral frame of a
// dictionary article (output text, headword, page, header and table frames)
// that each language's generator specialises, and the text formatter of the
// article templates.
//
// A generator owns its output text and every record it holds; it is filled
// and read by one thread at a time. The caller that receives a generator
// owns it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

#include "kdt/chaine.h"

class ContextePerso;

// Fills a template: each "%s" takes the next text, each "%d" the next integer,
// in order; "%%" is a percent sign. A placeholder without argument, or of the
// wrong kind, is left out.
kdt::UniChaine FormatTexte(const kdt::UniChaine& modele,
                           std::initializer_list<std::variant<kdt::UniChaine, std::int64_t>> arguments);

class XMLGenerateurOuvrageImpl {
 public:
  // The headword of the article and the link to it: its written form, the
  // text set before it (a reflexive pronoun) and the one after it.
  struct MotHomographe {
    kdt::UniChaine Texte;  // the result word's text
    std::uint32_t Valeur = 0;
    bool Pronom = false;
    bool Flexions = false;
    bool DicoPerso = false;  // the word comes from a personal dictionary
    kdt::UniChaine Graphie, Prefixe, Suffixe;
    void MetsGraphie(const kdt::UniChaine& graphie, const kdt::UniChaine& prefixe, const kdt::UniChaine& suffixe) {
      Graphie = graphie;
      Prefixe = prefixe;
      Suffixe = suffixe;
    }
  };

  explicit XMLGenerateurOuvrageImpl(const ContextePerso& contexte) : contexte_(&contexte) {}
  virtual ~XMLGenerateurOuvrageImpl() = default;
  XMLGenerateurOuvrageImpl(const XMLGenerateurOuvrageImpl&) = delete;
  XMLGenerateurOuvrageImpl& operator=(const XMLGenerateurOuvrageImpl&) = delete;

  const ContextePerso& DonneContextePerso() const { return *contexte_; }
  const kdt::UniChaine& DonneSortie() const { return Sortie; }
  void MetsChaineASurligner(const kdt::UniChaine& texte) { ChaineASurligner = texte; }

  // Page, header and foot frames of the article.
  void GenereXMLDebutContenant(int type);
  void GenereXMLFinContenant();
  void GenereDebutOuvrage();
  void GenereFinOuvrage();
  void GenereDebutEntete(const kdt::UniChaine& ident, const kdt::UniChaine& titre, const kdt::UniChaine& sousTitre,
                         std::int64_t nombre, const kdt::UniChaine& autre1, const kdt::UniChaine& autre2);
  virtual void GenereXMLTitre(const kdt::UniChaine& ident, const kdt::UniChaine& titre, const kdt::UniChaine& sousTitre,
                              std::int64_t nombre);
  virtual void GenereFinEntete();
  void GenereXMLBasDePage(bool complet);
  void GenereXMLMotCensuray();
  // The header title: the headword (with the text set before it) when
  // `avecContenu`, else the headword followed by "(aucune conjugaison)".
  kdt::UniChaine DonneTitreEntete(int avecContenu) const;
  // Appends `texte` escaped for XML, each occurrence of the text to highlight
  // marked with <surligne>.
  void SurligneVedette(const kdt::UniChaine& texte);

  // Members the language code writes directly.
  kdt::UniChaine Sortie;  // the article under construction
  kdt::UniChaine SortieSecondaire;
  MotHomographe MotHomographePourLien;
  kdt::UniChaine ChaineASurligner;
  kdt::UniChaine Fragment;         // the link fragment of the article's word
  bool MotCensure = false;         // the headword is a censorable word
  bool ModeCensure = false;        // the preferences hide censorable words
  bool AvecRenvois = false;        // the base flag the language generator sets
  bool DrapeauConversion = false;  // copied from the conversion request

 private:
  const ContextePerso* contexte_;
};

// The framework's conjugation generator: the table, mood and tense frames.
class XMLGenerateurConjugaisonsImpl : public XMLGenerateurOuvrageImpl {
 public:
  using XMLGenerateurOuvrageImpl::XMLGenerateurOuvrageImpl;

  static const kdt::UniChaine kDebutListeAuxiliaire;
  static const kdt::UniChaine kFinListeAuxiliaire;
  static const kdt::UniChaine kDebutTemps;  // identifier, guide, number
  static const kdt::UniChaine kDebutType;
  static const kdt::UniChaine kFinType;
  static const kdt::UniChaine kDebutConjugaison;  // pronoun, short pronoun, "que"
  static const kdt::UniChaine kFinConjugaison;
  static const kdt::UniChaine kDebutFlexionConjug;
  static const kdt::UniChaine kFinFlexionConjug;

  kdt::UniChaine IdentifiantOuvrage() const { return "conjugaison"; }
  void GenereXMLDebutAuxiliaire(const kdt::UniChaine& ident, int numero, const kdt::UniChaine& titre,
                                const kdt::UniChaine& titreCourt, const kdt::UniChaine& actif,
                                const kdt::UniChaine& focus, int guide);
  void GenereXMLDebutAuxiliaire(const kdt::UniChaine& ident, const kdt::UniChaine& titre,
                                const kdt::UniChaine& titreCourt, const kdt::UniChaine& actif,
                                const kdt::UniChaine& focus, int guide);
  void GenereXMLFinAuxiliaire();
  void GenereXMLDebutMode(const kdt::UniChaine& ident, const kdt::UniChaine& titre, int guide);
  void GenereXMLFinMode();
  void GenereXMLFinTemps();
};

// Option keys of a conjugation request (an integer value each).
inline constexpr char kOptionConjugaisonEstFormePronominale[] = "EstFormePronominale";
inline constexpr char kOptionConjugaisonVariantePhonetique[] = "VariantePhonetique";
inline constexpr char kOptionConjugaisonMasqueOptionAccordAvecAvoir[] = "MasqueOptionAccordAvecAvoir";
inline constexpr char kOptionConjugaisonMasqueOptionAccordAvecEtre[] = "MasqueOptionAccordAvecEtre";
inline constexpr char kOptionConjugaisonAuxiliaireCourant[] = "AuxiliaireCourant";
inline constexpr char kOptionConjugaisonAuxiliaireAvecFocus[] = "AuxiliaireAvecFocus";

// The framework's definitions generator: the morphology block (the headword's
// inflection lines and forms) and the sections of a definitions article.
class XMLGenerateurDefinitionsImpl : public XMLGenerateurOuvrageImpl {
 public:
  // The line saying which inflection a form is.
  class Flexion {
   public:
    virtual ~Flexion() = default;
    virtual std::uint16_t DonneType() const = 0;
    std::uint16_t Colonne = 0;
    kdt::UniChaine Code = "", Abreviation = "", LibelleCourt = "", LibelleLong = "", TexteAvantForme = "";
    bool Drapeau = false;
  };
  // One form of the morphology block.
  class Morphologie {
   public:
    Morphologie(const kdt::UniChaine& entete, int pourcentage, std::uint8_t masque, std::uint8_t rang)
        : Entete(entete), Pourcentage(pourcentage), MasqueOrthographe(masque), Rang(rang) {}
    virtual ~Morphologie() = default;
    virtual bool OptionGenereXMLMorpho() const { return false; }
    void Init(const kdt::UniChaine& texte) { TexteInit = texte; }

    kdt::UniChaine Entete, Affichage, TexteInit;
    std::shared_ptr<Flexion> LigneFlexion;
    std::vector<kdt::UniChaine> Notes;
    int Pourcentage;
    std::uint8_t MasqueOrthographe, Rang;
  };
  using MorphologieGlobal = std::vector<std::shared_ptr<Morphologie>>;

  using XMLGenerateurOuvrageImpl::XMLGenerateurOuvrageImpl;

  // The article: page frame, header, morphology block and the sections
  // (definitions, synonyms, etymology), each empty when the entry has none.
  kdt::UniChaine DonneXMLArticle();
  virtual void GenereXMLMorphologie() { GenereXMLMorphos(); }
  // One morphology (`compteur` counts those written), or all of them.
  void GenereXMLMorpho(std::uint32_t& compteur, const Morphologie& m, bool option);
  void GenereXMLMorphos();
  void GenereXMLLstNote(const std::vector<kdt::UniChaine>& notes);

  MorphologieGlobal Morphologies;
  bool MotInvariable = false;
  bool EntreeFormeVerbale = false;
  bool EntreeATrait1280 = false;
  bool EntreeATrait3540 = false;
  int NoCateg = 0;
  std::uint32_t NoMot = 0;
  kdt::UniChaine TexteEntree = "", Categorie = "";
  std::vector<kdt::UniChaine> Definitions, Synonymes;
  kdt::UniChaine Etymologie = "";
};
