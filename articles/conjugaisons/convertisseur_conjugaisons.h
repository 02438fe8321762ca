// The conjugation-article converter: turns one dictionary result word into a
// filled French conjugation generator (its forty tense lists, tables and
// participle-agreement options).
//
// Built on the caller's stack for one request, converted once and destroyed;
// the generator it returns belongs to the caller. One thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "articles/conjugaisons/generateur_conjugaisons_fr.h"
#include "kdt/chaine.h"

class InterfaceAnalexFR;
class InterfaceAnalex_MotResultat;
class MotResultatFR;
namespace rdico {
class InfoFormeDicoFrancais;
}

using OptionsConjugaison = std::map<kdt::UniChaine, unsigned>;
using FormeFR = std::shared_ptr<rdico::InfoFormeDicoFrancais>;
using OptionAccord = XMLGenerateurConjugaisonsImplFR::OptionAccordDuParticipePassay;

class XMLConvertisseurConjugaisons {
 public:
  // Marker bits of a composed form.
  static constexpr int kMarquePronominal = 1, kMarqueJeInverse = 2;

  XMLConvertisseurConjugaisons(InterfaceAnalex_MotResultat* mot, InterfaceAnalexFR* interface,
                               const OptionsConjugaison& options, const bool& drapeau);
  XMLConvertisseurConjugaisons(const XMLConvertisseurConjugaisons&) = delete;
  XMLConvertisseurConjugaisons& operator=(const XMLConvertisseurConjugaisons&) = delete;

  // Runs the conversion and hands the generator over.
  std::unique_ptr<XMLGenerateurConjugaisonsImplFR> Conv();
  // For a word that is not a French result word: the homograph link only.
  std::unique_ptr<XMLGenerateurConjugaisonsImplFR> ConvPourMot();
  void CorpsConv();

  // ---- Tense lists.
  void RemplisTemps(MotResultatFR& mot, int groupe, int mode, int temps, int accord,
                    XMLGenerateurConjugaisonsImplFR::ListeCellules& liste, int* compteur, bool pronominal,
                    bool accordSujet, int placement);
  void RemplisTempsPeriphrastique(MotResultatFR& mot, int temps, int accord,
                                  XMLGenerateurConjugaisonsImplFR::ListeCellules& liste, int marques, int base,
                                  bool pronominal, int& compteur);
  bool AjouteCellule(const FormeFR& forme, const FormeFR& auxiliaire, int accord,
                     XMLGenerateurConjugaisonsImplFR::ListeCellules& liste, int& compteur, int code, int marques,
                     bool toujours, bool accordSujet, bool sansDoublon, int placement);
  const kdt::UniChaine& DonnePronomSujet(const FormeFR& forme, const FormeFR& auxiliaire, bool feminin, int personne,
                                         const kdt::UniChaine& texte, bool pronominal) const;
  const kdt::UniChaine& DonnePronomAbrege(const FormeFR& forme, const FormeFR& auxiliaire, bool feminin, int personne,
                                          const kdt::UniChaine& texte, bool pronominal) const;

  // ---- Composition of the forms.
  int ComposeFormeSimple(kdt::UniChaine& sortie, const FormeFR& forme, int code, int marques,
                         CelluleConjugaison* cellule, int selecteurObjet, int modeSuffixe, bool en = false) const;
  int ComposeFormeComposee(kdt::UniChaine& sortie, const FormeFR& forme, const FormeFR& auxiliaire, int code,
                           int marques, int codeParticipe, bool accordSujet, int placement,
                           CelluleConjugaison* cellule) const;
  bool EstPersonneExclue(const FormeFR& forme, int code) const;
  int DonneFlexionParticipe(const FormeFR& forme, int accord) const;
  int DonneLongueurTerminaison(const kdt::UniChaine& participe, const FormeFR& forme) const;
  kdt::UniChaine DonneInfinitif(const FormeFR& forme, bool pronominal) const;
  static bool EstSansEmploiPronominal(const FormeFR& forme);
  // Whether the form may be conjugated pronominally: it has a pronominal use,
  // or the request asks for the pronominal form of a verb (the dictionary
  // does not mark every verb's optional pronominal use).
  bool EmploiPronominal(const FormeFR& forme) const;

  // ---- Auxiliaries and participle-agreement options.
  void DonneFormesAuxiliaires(MotResultatFR& mot, FormeFR& premiere, FormeFR& seconde, bool pronominal) const;
  int DonneAuxiliairesTableaux(MotResultatFR& mot, std::array<CodeAuxiliaire, 3>& codes) const;
  void RemplisOptionsAccord(const FormeFR& forme, std::vector<OptionAccord>& liste, int auxiliaire,
                            bool pronominal) const;
  static OptionAccord ChoisisOptionAccord(const std::vector<OptionAccord>& liste, const OptionAccord& demandee);
  bool AccordeAvecSujetParDefaut(const FormeFR& forme, bool pronominal) const;
  bool EstParticipeInvariable(const FormeFR& forme) const;
  bool EstParticipeInvariablePronominal(const FormeFR& forme) const;
  bool ExclutAccordSujetPronominal(const FormeFR& forme) const;
  static bool ExclutOptionCODAbsent(const FormeFR& forme);
  static bool AOptionsCOD(const FormeFR& forme);
  static bool AdmetCODAvant(const FormeFR& forme);

 private:
  // The written forms of a code in the form's own variant, joined by "/".
  kdt::UniChaine Graphies(const FormeFR& forme, int code) const;
  FormeFR FormeMotFixe(int motFixe) const;
  int Option(const char* cle, int defaut) const;

  InterfaceAnalex_MotResultat* mot_;
  InterfaceAnalexFR* interface_;
  const ContextePerso& contexte_;
  OptionsConjugaison options_;
  bool pronominalDemande_ = false;
  std::unique_ptr<XMLGenerateurConjugaisonsImplFR> generateur_;
};
