// The French lexical-query interface: the framework's dictionary questions
// about French words, answered with French result words (MotResultatFR).
//
// Made by VerbuleFR::CreeInterfaceAnalex, by the parser (one per analyser)
// and by the import of an old profile; the creator owns it. It owns its
// lexical analyser, made on first need. The personal context it was given
// must outlive it and hold the main French dictionary search. No lock: one
// thread at a time. Every result word it returns belongs to the caller.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "module/mot_resultat_fr.h"
#include "analex/description_mot.h"
#include "verbule/index_def_loc.h"
#include "verbule/interface_analex.h"

class Analex;
class DicoHistorique;
class Mot;
class XMLConvertisseurSynonymesML;
class XMLGenerateurConjugaisonsImpl;
class XMLGenerateurDefinitionsImpl;
class XMLGenerateurHistoriqueImpl;
class XMLGenerateurNoteImpl;
class XMLGenerateurSynonymesImpl;
namespace visuel {
class AccesDonneesVisuel;
class DonneesVisuelFormatPlumeralImpl;
}  // namespace visuel
namespace rdico {
class RechercheDicoGrimoireFrancais;
}

// The options of the searches of words by spelling: case ignored, French
// only, every form of a word.
rdico::OptionsRechercheDico OptionsRechercheMotsFR();

class InterfaceAnalexFR : public InterfaceAnalexImpl, public FournisseurAnalex {
 public:
  InterfaceAnalexFR(const ContextePerso& contexte, InterfaceAnalexML* ml);
  ~InterfaceAnalexFR() override;
  InterfaceAnalexFR(const InterfaceAnalexFR&) = delete;
  InterfaceAnalexFR& operator=(const InterfaceAnalexFR&) = delete;

  // ---- Its own operations ----------------------------------------------------
  // The phonetic transcriptions of a main-dictionary word (code, API, APF);
  // false when it has none or is no French result word.
  virtual bool DonnePhonetisations(InterfaceAnalex_MotResultat* mot, std::vector<InterfaceAnalex_InfoPhonetique>& liste,
                                   int option);
  // A reading of word number n made by the object's analyser (caller), or null.
  virtual Mot* DonneMot(int noMot, int categorie, int variante);
  // The visual-dictionary data: the module's, or with multi-thread access
  // (gAccedeDonneesDicoEnMultiFil) a copy of this object's own, made on the
  // first call and deleted with the object.
  virtual visuel::DonneesVisuelFormatPlumeralImpl* DonneDonneesVisuel();
  // The object's analyser, made and reset on the first call.
  Analex* DonneAnalex() override;

  // ---- The interface -----------------------------------------------------------
  // The rhymes of a main-dictionary word that its context does not exclude,
  // from the richest down (the structure is built ordered: `tri` is the
  // framework's and changes nothing); null for an empty key or word. The
  // quasi-rhymes are added once.
  rdico::StructureRimesImplFR* DonneStructureRimes(InterfaceAnalex_MotResultat* mot, int tri,
                                                   std::uint32_t optionsRecherche, kdt::UniChaine cle, int n) override;
  void AjouteQuasiRimes(rdico::StructureRimesImplFR* structure, InterfaceAnalex_MotResultat* mot, int options) override;
  const ResumesDicos::ResumesDicosGestionnaire* DonneGestionnaireResumes() override;
  std::shared_ptr<rdicophon::GenerateurPhonetique> CreeGenerateurPhonetique() override;
  VerbuleAbs* DonneVerbule() override;
  InfoMarque DonneInfoMarque(int marque) override;
  // French (1) only; the lexicon gives no proverbs, so nothing is proposed.
  void DonnePropositionsThemesProverbes(const kdt::UniChaine& texte, int langue,
                                        std::vector<ThemeProverbe>& themes) override;
  void DonnePropositionsSousMotsProverbes(const kdt::UniChaine& texte, int langue,
                                          std::vector<kdt::UniChaine>& sousMots) override;
  // A French fragment: a sub-entry's fragment gives its parent word and, in
  // `sortie`, its own text; `sortie` also gets the text of a word number the
  // fragment reports. Null for another language or a text that is no fragment.
  MotResultatFR* MotResultatAvecFragmentEncoday(const kdt::UniChaine& fragment, kdt::UniChaine* sortie, bool b,
                                                bool toutesFormes) override;
  bool CategorieCorrespondCategExterne(int categorie, const kdt::UniChaine& nom) override;
  // The etymology and history counts of a main-dictionary word: the
  // number of history entries when it has etymologies and a history, else
  // 0 (the lexicon gives neither, so every count stays 0); 1 for another
  // dictionary's word or an empty word.
  int DonneCardinalitayEtymologie(InterfaceAnalex_MotResultat* mot, int* total, int* historiques,
                                  int* etymologiques) override;
  kdt::UniChaine DonneChaineCategAbregee(InterfaceAnalex_MotResultat* mot, bool a, int b, int c) override;
  kdt::UniChaine DonneChaineCategComplete(InterfaceAnalex_MotResultat* mot, bool a, int b, int c) override;
  // 0 for a verb form without trait 1280, 3 otherwise.
  int DonneEtatConjugaison(InterfaceAnalex_MotResultat* mot) override;
  void DonneInfosAffichage(InterfaceAnalex_MotResultat* mot, kdt::UniChaine& texte, kdt::UniChaine& complete,
                           kdt::UniChaine& abregee) override;
  void DonneEnsembleGraphies(InterfaceAnalex_MotResultat* mot, std::set<kdt::UniChaine>& graphies) override;
  void DonneEnsembleGraphiesEtComposants(InterfaceAnalex_MotResultat* mot, std::set<kdt::UniChaine>& graphies,
                                         int a) override;
  void DonneEnsembleGraphiesVariantes(InterfaceAnalex_MotResultat* mot, std::set<kdt::UniChaine>& graphies) override;
  // True with no family for a main-dictionary word: the dictionary holds no
  // word families.
  bool DonneListeFamilles(InterfaceAnalex_MotResultat* mot, bool faireListes, std::vector<ListeMotsFamille>* listes,
                          int* faits, std::uint8_t* drapeaux, int* membres) override;
  void DonneListeFlexions(InterfaceAnalex_MotResultat* reference, InterfaceAnalex_MotResultat* mot, int* index,
                          std::vector<kdt::UniChaine>& liste) override;
  MotResultatFR* DonneMotMemeCategorie(const kdt::UniChaine& texte, InterfaceAnalex_MotResultat* reference,
                                       bool toutesFormes) override;
  MotResultatFR* CreeMotResultatPourChaineEtCateg(const kdt::UniChaine& texte, int categorie) override;
  MotResultatFR* CreeMotResultatPourNoMotEtChaine(int noMot, const kdt::UniChaine& texte, int categorie) override;
  MotResultatFR* CreeMotResultatPourNoMotEtChaine(int noMot, const kdt::UniChaine& texte) override;
  MotResultatFR* CreeMotResultatPourNoMotEtCateg(int noMot, int categorie, bool b, std::uint8_t c) override;
  MotResultatFR* CreeMotResultatPourNoMot(int noMot, int ignore, bool b, std::uint8_t c) override;
  bool DonneNbPhonetisations(InterfaceAnalex_MotResultat* mot, int* a) override;
  int DonneMasqueGenreMot(InterfaceAnalex_MotResultat* mot) override;
  int DonneNiveauLangueMot(const ContextePerso& contexte, InterfaceAnalex_MotResultat* mot) override;
  void MetsContextePerso(const ContextePerso& contexte) override;
  bool AConjugaison(InterfaceAnalex_MotResultat* mot) override;
  bool AMotsComposes(int noMot) override;
  MotResultatFR* CreeMotResultatPourInfoForme(std::shared_ptr<rdico::InfoFormeDico> forme, int drapeaux,
                                              kdt::UniChaine* sortie) override;
  kdt::UniChaine DonneChaineMarqueFamilier(const std::uint8_t* drapeaux, bool abrege) override;
  kdt::ChaineN DonneChaineFlexionImpl(const ContextePerso& contexte, std::uint16_t flexion, int ignore,
                                      int sorte) override;
  int DonneOrdreFlexionImpl(std::uint16_t flexion) override { return flexion; }
  InterfaceAnalex* DonneInterfacePourLangue(int langue) override { return langue == 1 ? this : nullptr; }
  int DonneLangue() override { return 1; }
  void DonneNosMotsLocution(int noMot, std::vector<std::uint32_t>& liste) override;
  MotResultatFR* CreeMotResultatParAnalyse(int noMot, int categorie, bool b, int langue) override;
  void MetsAJourFormeCanonique(InterfaceAnalex_MotResultat* mot) override;
  int DonneNbMotsDico() override { return 197919; }
  int DonneNbTypesCategorie() override { return 33; }
  MotResultatFR* CreeMotResultatPourMot(int noMot, int categorie, std::uint8_t c) override;
  MotResultatFR* CreeMotResultatPourNoEtTypeCateg(int noMot, std::uint8_t index, int c) override;
  rdico::InterfaceRechercheDico* DonneRechercheDico(int langue, int ignore) override;
  kdt::UniChaine DonneChaineMotPourNo(int noMot) override;
  kdt::UniChaine DonneChaineCategPourNoMot(int noMot, std::uint8_t* masculin) override;
  void CompleteMotResultat(InterfaceAnalex_MotResultat* mot, bool toutesFormes) override;
  // Random words. The dictionary gives no frequencies, no random-pick word
  // lists and no remarks: no word is drawn, and the draws are bounded
  // (kMaxTiragesHasard) so that a dictionary without a suitable word
  // answers null instead of drawing for ever.
  void DonneMotHorsListesAuHasard(InterfaceAnalex_MotResultat** sortie, const OptionsMotUneCategorie& options) override;
  void DonneMotPourTypesAuHasard(const std::vector<int>& types, InterfaceAnalex_MotResultat** sortie,
                                 const OptionsMotUneCategorie& options) override;
  int DonneNbMotsPourTypes(const std::vector<int>& types) override;
  void DonneMotAvecRemarqueAuHasard(InterfaceAnalex_MotResultat** sortie) override;
  bool MotConvientPourHasard(InterfaceAnalex_MotResultat* mot, const OptionsMotUneCategorie& options) override;
  static constexpr int kMaxTiragesHasard = 1000;

  // The determiner to write before a replacing word (`mot`, spelled
  // `chaine`, starting at p.first in `texte`, p.second long): `sortie` gets
  // the determiner and the word, `q` the span it replaces; false when the
  // word before is no determiner to rewrite.
  bool DonneArticlePourMot(const kdt::UniChaine& texte, MotResultatFR* mot, const kdt::UniChaine& chaine, int flexion,
                           std::pair<int, int> p, kdt::UniChaine& sortie, std::pair<int, int>& q);

  // ---- Article generators ------------------------------------------------------------
  // Defined with the converters they build (articles/generateurs_interface_fr.cpp).
  // The number of conjugations of the word's conjugation article: 0 when
  // DonneEtatConjugaison is not 0 or the word is not conjugable.
  int DonneNbConjugaisons(InterfaceAnalex_MotResultat* mot);
  // The conjugation article of the word, completed first (a word that is no
  // French result word gets the homograph link only); null for a null word.
  // `texteOptions` is the framework's options text: the converter reads
  // none. Caller-owned.
  XMLGenerateurConjugaisonsImpl* DonneGenerateurConjugaisons(InterfaceAnalex_MotResultat* mot,
                                                             const std::map<kdt::UniChaine, unsigned>& options,
                                                             const kdt::UniChaine& texteOptions);
  XMLGenerateurConjugaisonsImpl* DonneGenerateurConjugaisons(InterfaceAnalex_MotResultat* mot,
                                                             const std::map<kdt::UniChaine, unsigned>& options);
  // The definition article of `mot` (`aCompleter` is completed first): of a
  // numbered word (null for a word without number); with no word (null or
  // empty), an article of no entry when `texte` is not empty, else null.
  // Caller-owned.
  XMLGenerateurDefinitionsImpl* DonneGenerateurDefinitions(InterfaceAnalex_MotResultat* aCompleter,
                                                           const kdt::UniChaine& texte, InterfaceAnalex_MotResultat* mot,
                                                           bool a);
  // The definition article of a word (a sub-entry, type 3, gets its
  // representative's); null for a word of another dictionary. Caller-owned.
  XMLGenerateurDefinitionsImpl* DonneGenerateurDefinitionsImpl(MotResultatFR* mot, int, int,
                                                               const kdt::UniChaine& texteOptions, int* p) override;
  // A new empty French definitions generator. Caller-owned.
  XMLGenerateurDefinitionsImpl* CreeGenerateurDefinitionsImpl();
  // The usage-note article of the word, completed first; null for a null
  // word. Caller-owned.
  XMLGenerateurNoteImpl* DonneGenerateurNote(InterfaceAnalex_MotResultat* mot, int ignore,
                                             const kdt::UniChaine& options);
  // A new synonyms converter of a French main-dictionary word (null for
  // any other word), which the framework runs and owns.
  XMLConvertisseurSynonymesML* DonneGenerateurSynonymesImpl(InterfaceAnalex_MotResultat* mot,
                                                            const kdt::UniChaine& options,
                                                            const std::map<kdt::UniChaine, kdt::UniChaine>& table);
  // The synonyms and antonyms articles of the word, each made when its out
  // pointer is given (caller-owned); nothing for a null word.
  void DonneGenerateurSynonymes(InterfaceAnalex_MotResultat* mot, int ignore, XMLGenerateurSynonymesImpl** synonymes,
                                XMLGenerateurSynonymesImpl** antonymes, const kdt::UniChaine& options,
                                const std::map<kdt::UniChaine, kdt::UniChaine>& table);

  // ---- History ---------------------------------------------------------------------------
  // The history article of a word: its etymologies, etymological groups
  // (not with bit 1 of `drapeaux`), remark and history record, empty for a
  // word that is no completed French main-dictionary word. Caller-owned.
  XMLGenerateurHistoriqueImpl* DonneHistorique(InterfaceAnalex_MotResultat* mot, int ignore,
                                               const std::uint8_t* drapeaux);
  // The process-wide historical dictionary, made once (VariableDicoHistorique).
  static DicoHistorique* DonneDicoHistorique();

  // ---- Framework lists and preferences -----------------------------------------------------
  // The base's words spelled `texte`, without locutions (format mask 4) and
  // words without number; those are deleted.
  void DonneListeMotsResultatPourCombi(const kdt::UniChaine& texte,
                                       std::vector<InterfaceAnalex_MotResultat*>& liste) override;
  void MetsPrefsDefinitionConseillees(InterfaceAnalex_MotResultat* mot, PreferencesDefinition& preferences) override;
  void MetsPrefsOuvrageConseillees(InterfaceAnalex_MotResultat* mot, PreferencesOuvrage& preferences) override;

  // ---- Locutions ---------------------------------------------------------------------
  // The locution analogies of a word, from the locution index: by its text
  // for a word of format mask 4 or a main-dictionary word without word
  // flags 2, 10 and 25, else by its number; `resultat` untouched when none.
  void ChercheDefinitionLocution(InterfaceAnalex_MotResultat* mot, indexdefloc::ListeAnalogies& resultat);
  // The result word of a word or locution number of the locution index,
  // its record in `info` (may be null); null for an unknown number or a
  // record of category 38. Caller-owned.
  MotResultatFR* DonneMotPourDefinitionLocution(std::uint32_t no, indexdefloc::InfoLocutionAnalogie* info);

  // ---- French helpers ------------------------------------------------------------
  // Completion with an explicit look-up mode, criterion and keep-every-form flag.
  void Complete(InterfaceAnalex_MotResultat* mot, int mode, int critere, bool toutesFormes);
  // The word of a reading (null: an empty word), caller-owned.
  static MotResultatFR* ConvertisLecture(const Mot* lecture);
  // The completed word of word number n written in inflection `flexion`
  // (0: its lemma), caller-owned; null for an unknown number.
  MotResultatFR* CreeMotResultatPourMotFlechi(int noMot, std::uint16_t flexion);
  // The completed words of the main dictionary spelled `texte` (case
  // ignored; apostrophes read as ’ when the text as typed finds nothing),
  // one per word number and category, in the dictionary's order.
  std::vector<std::unique_ptr<MotResultatFR>> DonneMotsPourChaine(const kdt::UniChaine& texte);
  // The search of the main French dictionary of the context, or null.
  rdico::RechercheDicoGrimoireFrancais* DonneRechercheFR() const;

 private:
  // Completes the word; a completion that leaves no number keeps the word's.
  void CompleteEnGardantNumero(MotResultatFR* mot);
  Analex* analex_ = nullptr;
  visuel::DonneesVisuelFormatPlumeralImpl* visuel_ = nullptr;
};
