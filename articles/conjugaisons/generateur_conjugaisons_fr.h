// The French conjugation generator: the forty tense lists, tables, options
// and notes of one verb, filled by the conjugation converter, and the XML of
// the conjugation article written from them.
//
// The generator owns its cells, texts and options; whoever receives it from
// the converter owns it. One thread at a time may fill or read it: every
// writer appends to its output text.
#pragma once

#include <array>
#include <boost/property_tree/ptree_fwd.hpp>
#include <memory>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/xml_generateur_ouvrage.h"

// One conjugated form of a tense list, with its pronouns and highlighted spans.
struct CelluleConjugaison {
  kdt::UniChaine FormeNue;  // the conjugated word's forms before pronouns
  kdt::UniChaine Forme;     // the displayed form, alternatives joined by "/"
  const kdt::UniChaine* Pronom;
  const kdt::UniChaine* PronomAbrege;
  const kdt::UniChaine* Que;
  int LongueurTerminaison = 0;
  bool DrapeauPhonetique = false;
  int DebutCOD = 0;
  int LongueurCOD = 0;
  int CodeFlexion = 0;

  CelluleConjugaison();
  void MetsForme(const kdt::UniChaine& forme) { Forme = forme; }
};

// Identifies a table of the article.
using CodeAuxiliaire = int;
inline constexpr CodeAuxiliaire kTableauSimple = 0, kTableauAvoir = 1, kTableauEtre = 2, kTableauPeriphrastique = 3;

// Where a direct object stands in the illustrated compound forms.
enum PlacementCOD { CODAvant = 0, CODApres = 1, SansCOD = 2 };

class XMLGenerateurConjugaisonsImplFR : public XMLGenerateurConjugaisonsImpl {
 public:
  // One participle-agreement option offered with an auxiliary.
  class OptionAccordDuParticipePassay {
   public:
    OptionAccordDuParticipePassay() = default;
    OptionAccordDuParticipePassay(const kdt::UniChaine& nom, int masque);
    virtual ~OptionAccordDuParticipePassay() = default;
    OptionAccordDuParticipePassay(const OptionAccordDuParticipePassay&) = default;
    OptionAccordDuParticipePassay& operator=(const OptionAccordDuParticipePassay&) = default;

    int Masque() const;
    // The stored form: children "Nom" (the label) and "Masque" (decimal).
    virtual void EcrisProprietes(boost::property_tree::ptree& arbre) const;
    virtual void LisProprietes(const boost::property_tree::ptree& arbre);
    bool MemesChamps(const OptionAccordDuParticipePassay& autre) const {
      return Feminin == autre.Feminin && Pluriel == autre.Pluriel && AccordSujet == autre.AccordSujet &&
             PlacementCOD == autre.PlacementCOD;
    }

    kdt::UniChaine Nom;
    bool Feminin = false;
    bool Pluriel = false;
    bool AccordSujet = false;
    int PlacementCOD = SansCOD;
  };
  using ListeCellules = std::vector<std::unique_ptr<CelluleConjugaison>>;
  static constexpr int kNbListes = 40;

  explicit XMLGenerateurConjugaisonsImplFR(const ContextePerso& contexte);

  // The article, also left in the output text.
  kdt::UniChaine DonneXMLArticle();
  void GenereXMLTitre(const kdt::UniChaine& ident, const kdt::UniChaine& titre, const kdt::UniChaine& sousTitre,
                      std::int64_t nombre) override;
  void GenereXMLVariantesPhonetiques();
  void AjouteXMLPronominal(kdt::UniChaine& sortie) const;
  void GenereXMLChoixAccent();
  // The pronominal block, empty without a link to the other voice.
  kdt::UniChaine DonneXMLLiensHomographes() const;

  bool PossedeConjugaisons() const { return NbTableaux > 0; }
  int DonneNbConjugaisons() const { return NbConjugaisons; }
  int DonneNbTempsSimplesRemplis() const { return NbTempsSimplesRemplis; }
  int DonneSujetFeminin() const { return SujetFeminin; }
  kdt::UniChaine DonneSuffixeTitre() const { return EstFormePronominale ? " - Pronominal" : ""; }

  // Tables: 0 simple, 1 avoir, 2 être, 3 periphrastic; other codes write nothing.
  void GenereTableau(CodeAuxiliaire code, bool actif);
  void GenereTableauSimple(bool actif);
  void GenereTableauAvoir(bool actif);
  void GenereTableauEtre(bool actif);
  void GenereTableauPeriphrastique(bool actif);
  void GenereXMLEnteteTemps(const kdt::UniChaine& ident, const kdt::UniChaine& titre, int guide,
                            const kdt::UniChaine& complement, int numero);
  void GenereXMLEnteteTempsAvecAudio(const kdt::UniChaine& ident, const kdt::UniChaine& titre, int guide,
                                     const kdt::UniChaine& complement, int numero);
  static kdt::UniChaine DonneComplementQue(const ListeCellules& liste);
  // The options of auxiliary 1 (avoir) or 2 (être), the chosen one marked.
  void GenereXMLOptionsAccord(int auxiliaire);

  // Cells of one list.
  void GenereXMLCellules(const ListeCellules& liste);
  void GenereXMLCellulesEuphonies(const ListeCellules& liste);
  static kdt::UniChaine DonneFormeBalisee(const CelluleConjugaison& cellule);

  int NbConjugaisons = 0;
  std::array<ListeCellules, kNbListes> ListesCellules;
  kdt::UniChaine XMLLienPronominal;
  bool FormePronominaleLien = false;
  bool EstFormePronominale = false;
  std::array<CodeAuxiliaire, 3> AuxiliairesTableaux{};
  int NbTableaux = 0;
  std::array<int, 4> NbNotesZone{};
  std::array<kdt::UniChaine, 4> XMLNotesZone;
  int IndexVariantePhonetique = 0;
  bool ATempsPeriphrastiques = false;
  std::vector<OptionAccordDuParticipePassay> OptionsAccordAvoir, OptionsAccordEtre;
  OptionAccordDuParticipePassay OptionChoisieAvoir, OptionChoisieEtre;
  CodeAuxiliaire AuxiliaireCourant = 0;
  CodeAuxiliaire AuxiliaireAvecFocus = 0;
  int NbTempsSimplesRemplis = 0;
  int SujetFeminin = 0;
  bool AudioOffert = false;        // the preferences offer audio pronunciations
  bool AffichePhonetique = false;  // the preferences show transcriptions
  bool AlphabetAPI = false;        // ... in the international alphabet

 private:
  void GenereTableauCompose(bool etre, bool actif);
  // The tense title and its complement, after the tense opening.
  void GenereTitreTemps(const kdt::UniChaine& titre, const kdt::UniChaine& complement);
  void GenereZoneNote(CodeAuxiliaire code, const kdt::UniChaine& ident, bool actif);
  struct Temps;
  void GenereTemps(const Temps& t, bool avecAudio, int numero, const ListeCellules& liste);
};

// The identifier of a table in the XML ("simple", "avoir", "etre",
// "periphrastique"), empty for another code.
kdt::UniChaine IdentifiantTableau(CodeAuxiliaire code);
