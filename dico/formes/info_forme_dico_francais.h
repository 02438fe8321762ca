// Form and word records of the main French dictionary, and the readers of
// the serialised dictionary entry (form part and word part).
//
// A form (InfoFormeDicoFrancais) is one spelling of one word; what the forms
// of a word share lives in its word record (InfoMotDicoFrancais), held
// through a shared pointer. Forms are always owned by std::shared_ptr.
// Attribute values are read on first use from the value area of the file the
// form came from (LecteurValeursDifferees, kept alive by the records that
// need it). Copies of a form share its word record, which is then read-only
// (its deferred values are read on the copies); code that changes a word
// record goes through rdico::InfoMotModifiable (info_mot_modifiable.h),
// which first gives the form a record of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "dico/formes/graphies_flexion.h"
#include "dico/formes/valeur_trait.h"
#include "kdt/chaine.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"
#include "verbule/recherche_dico.h"

class ContextePerso;
class MotRechercheAvanceeImplFR;
class StructureFlexionsVariantesML;

namespace rdico {

class ListeResultatsDico;
struct ArgumentDico;
class InfoFormeCanoniqueDicoPerso;
struct EntreeStructuree;
struct InfosAttribut4208;
struct InfosAttribut381;

// One attribute of a form or word: 15-bit code, offset of a value not read
// yet (0 = nothing left to read), value.
struct EntreeAttribut {
  std::uint16_t Code = 0;
  std::uint32_t Decalage = 0;
  ValeurTrait Valeur;
};
using ListeAttributs = std::vector<EntreeAttribut>;

class LecteurValeursDifferees;

// A value of the advanced search: a text or a number.
using ValeurRechercheAvancee = std::variant<std::monostate, kdt::ChaineN, std::int64_t>;
// The values an advanced search attached to a form, by criterion.
using ValeursRechercheForme = std::vector<std::pair<kdt::ChaineN, ValeurRechercheAvancee>>;

// One semantic descriptor: a relation code (0 for a plain class) and a
// semantic class code, with a weight (128 certain; it counts above 64) and
// two values read on demand.
struct DescripteurSemantique {
  DescripteurSemantique() = default;
  explicit DescripteurSemantique(std::uint16_t classe) : Code2(classe) {}

  bool EstValide(bool strict) const { return Poids > 64 && (!strict || Poids == 128); }
  // Whether the descriptor is (code1, code2) and valid. `sortie`, when given,
  // is reset to the integer 0 first; on a match it receives the second value
  // when that is a list with entries, else the first value when the second
  // is a list; the values are read first through `lecteur` when deferred.
  bool Correspond(std::uint16_t code1, std::uint16_t code2, ValeurTrait* sortie, bool strict,
                  const LecteurValeursDifferees* lecteur = nullptr);

  std::uint16_t Code1 = 0;
  std::uint16_t Code2 = 0;
  std::uint32_t Decalage = 0;
  std::uint8_t Octet = 0;
  std::uint8_t Poids = 128;
  ValeurTrait Valeur1;
  ValeurTrait Valeur2;
};
using ListeDescripteurs = std::vector<DescripteurSemantique>;

// Whether a descriptor (relation d, class b) meets the requirement (relation
// r, class k; r = 0 for a plain class) through the class hierarchy; the
// relations 581 (group of) and 582 (part of) carry over by the classes'
// group and part compatibility.
bool EstCompatibleSemantiquement(std::uint16_t d, std::uint16_t b, std::uint16_t r, std::uint16_t k);

// Reads deferred values from the value area of a main dictionary file; owns a
// shared hold on the mapping. Immutable; any thread may read through it.
class LecteurValeursDifferees {
 public:
  LecteurValeursDifferees(std::shared_ptr<const kdt::FichierMMap> fichier, std::uint64_t debutValeurs)
      : fichier_(std::move(fichier)), debutValeurs_(debutValeurs) {}
  std::uint64_t DebutValeurs() const { return debutValeurs_; }
  void LisValeurDifferee(EntreeAttribut& entree) const;
  void LisDeuxValeursDifferees(DescripteurSemantique& descripteur) const;

 private:
  std::shared_ptr<const kdt::FichierMMap> fichier_;
  std::uint64_t debutValeurs_;
};

class InfoMotDicoFrancais {
 public:
  InfoMotDicoFrancais() = default;
  InfoMotDicoFrancais(const InfoMotDicoFrancais&) = default;
  InfoMotDicoFrancais& operator=(const InfoMotDicoFrancais&) = default;
  virtual ~InfoMotDicoFrancais() = default;
  virtual bool EstInfoBit17() const { return (Info >> 17) & 1; }

  bool TrouveAttribut(std::uint16_t code, ValeurTrait* sortie);
  bool TrouveAttributPourVariante(std::uint16_t code, std::uint8_t variante, ValeurTrait* sortie) const;
  bool EstInfoBit18() const { return (Info >> 18) & 1; }
  bool EstInfoBit19() const { return (Info >> 19) & 1; }
  bool EstDuDicoPrincipal() const { return IdentDico == kIdentDicoPlumeralFR; }
  // Whether the common list (codes only, nothing read) holds `code`.
  bool ACode(std::uint16_t code) const;
  // The variants, ascending, whose own list holds an entry of `code`.
  std::vector<std::uint32_t> DonneVariantesAvecAttribut(std::uint16_t code) const;

  // ---- Collections of attribute values (collections_attributs.h); the
  // deferred values are read on copies, the record keeps its offsets.
  // Every entry of `code` in the common list, then in the variant's list.
  ListeAttributs DonneEntreesAttributPourVariante(std::uint16_t code, std::uint8_t variante) const;
  // The government frames of frame code `code` (0: of every entry with a
  // value), in `sortie` (emptied first); none for a word of another
  // dictionary or another code.
  void DonneArguments(std::uint16_t code, std::uint8_t variante, std::vector<ArgumentDico>& sortie) const;
  // The structured entries (attribute 4227), only those with a sub-entry of
  // code `filtre` unless it is 0.
  std::vector<EntreeStructuree> DonneEntreesStructurees(std::uint8_t variante, std::uint16_t filtre) const;
  // Digests of attributes 4208 and 381; null without the attribute.
  std::unique_ptr<InfosAttribut4208> DonneInfosAttribut4208(const ContextePerso* contexte, std::uint8_t variante) const;
  std::unique_ptr<InfosAttribut381> DonneInfosAttribut381(std::uint8_t variante) const;

  kdt::ChaineN ChaineMot;
  ListeAttributs Attributs;
  ListeDescripteurs Descripteurs;
  std::vector<ListeAttributs> AttributsParVariante;
  std::uint32_t Info = 0;
  std::uint32_t NoMotAnnexe = 0;
  std::uint32_t LongueurPrefixe = 0;
  std::uint32_t LongueurSuffixe = 0;
  std::int8_t OctetSigne = 0;
  std::uint8_t NoRang = 0;
  std::uint16_t NoCateg = 0;
  kdt::ChaineN IdentDico;
  std::uint8_t OctetMotA = 0;
  std::uint8_t OctetMotB = 0;
  std::uint8_t GenreNombre = 0;
  // Reader of the deferred values of the dictionary the word was read from.
  std::shared_ptr<const LecteurValeursDifferees> Lecteur;
};

class InfoFormeDicoFrancais : public InfoFormeDico, public std::enable_shared_from_this<InfoFormeDicoFrancais> {
 public:
  InfoFormeDicoFrancais() : InfoMot(std::make_shared<InfoMotDicoFrancais>()) {}
  // Copy sharing the word record (see rdico::InfoMotModifiable); PaireIndicateurs reset.
  // The texts are copied into, and given back to, the thread's kept buffers.
  InfoFormeDicoFrancais(const InfoFormeDicoFrancais& autre);
  ~InfoFormeDicoFrancais() override;
  InfoFormeDicoFrancais& operator=(const InfoFormeDicoFrancais&) = delete;
  std::shared_ptr<InfoFormeDicoFrancais> Clone() const;

  const kdt::ChaineN& DonneForme() const override { return Forme; }
  void MetsOccurrence(std::uint16_t debut, std::uint16_t fin, std::uint8_t cout) override {
    Debut = debut;
    Fin = fin;
    Cout = cout;
  }
  std::uint16_t FinOccurrence() const override { return Fin; }
  std::shared_ptr<InfoMotDicoFrancais>& DonneInfoMot() { return InfoMot; }
  std::uint32_t DonneNoMotRepresentant() const { return NoMotRepresentant ? NoMotRepresentant : NoMot; }
  // Number of inflection records before the end marker.
  std::size_t NbFlexions() const;
  // The personal word reads as this form's category: its dictionary
  // category is the form's, or is 67 for a noun or adjective form.
  bool MemeCategorieQue(const InfoFormeCanoniqueDicoPerso& perso) const;
  // The word's inflection structure: a main-dictionary word's through the
  // installed inflection source (spellings filled); a personal word's from
  // the canonical form the context's personal dictionaries give its number;
  // empty otherwise (or without a source).
  std::shared_ptr<StructureFlexionsVariantesML> DonneStructureFlexions(const ContextePerso* contexte) const;
  // The rectified-only spellings of a main-dictionary word that is not a
  // verb: the first only-rectified form of inflections 19, 20 and 18 (of its
  // variant when it has variants; none when that variant is itself only
  // rectified). Each flag given tells whether that form exists, each text
  // given receives its spelling. False when there is none.
  bool DonneFormesRectifieesFlechies(const ContextePerso* contexte, bool* fs, bool* fp, bool* mp, kdt::ChaineN* texteFs,
                                     kdt::ChaineN* texteFp, kdt::ChaineN* texteMp) const;
  bool ContientFlexion(std::uint8_t no) const { return ListeNosFlexionsContient(NosFlexions, no); }
  // Whether a valid descriptor of the form, then of its word, is compatible
  // with the plain class `classe` (EstCompatibleSemantiquement).
  bool ADescripteurCompatible(std::uint16_t classe) const;
  // The first of the form's descriptors, then of its word's, that matches
  // (DescripteurSemantique::Correspond) fills `sortie` and answers true.
  bool TrouveDescripteur(std::uint16_t code1, std::uint16_t code2, ValeurTrait* sortie, bool certain);
  bool TrouveDescripteurClasse(std::uint16_t code2, ValeurTrait* sortie, bool certain) {
    return TrouveDescripteur(0, code2, sortie, certain);
  }

  // Texts of an attribute of the form (or of its word). DonneChaineAttribut:
  // the display text of its value (DonneChaineValeurAttribut with these
  // options), null when the form lacks it. DonneCodesAttribut: the
  // construction text and record of its value, both emptied first.
  // DonneChainesAttribut: appends the texts of its value's items.
  kdt::ChaineN DonneChaineAttribut(const ContextePerso* contexte, std::uint16_t code, int sorteSeparateur,
                                   bool minusculePremiere = false, bool* drapeau = nullptr, bool liens = false,
                                   bool graphieSelonReglages = false);
  void DonneCodesAttribut(std::uint16_t code, kdt::ChaineN& texte, ConstructionValeurTrait& construction);
  void DonneChainesAttribut(std::uint16_t code, std::vector<kdt::ChaineN>& textes, bool brut, bool* drapeau);

  // Grammatical description: the label of category `categorie` in the table
  // of `formeLibelle` (0 short, 1 abbreviated, 2 full) with gender and number
  // marks (from the inflection records with `avecFlexions`, else from the
  // word's gender-number byte); a past participle (205) is shown as a verb
  // with `participeCommeVerbe`. Also returned in `sortie`. The context gives
  // the spelling settings (may be null).
  const kdt::ChaineN& DonneChaineDescription(kdt::ChaineN& sortie, const ContextePerso* contexte,
                                             std::uint16_t categorie, bool avecGenre, bool avecNombre, int formeLibelle,
                                             bool participeCommeVerbe, bool avecFlexions);
  const kdt::ChaineN& DonneDescriptionCourte(kdt::ChaineN& sortie, const ContextePerso* contexte, bool avecFlexions);
  const kdt::ChaineN& DonneDescriptionComplete(kdt::ChaineN& sortie, const ContextePerso* contexte, bool avecFlexions);
  const kdt::ChaineN& DonneCategorieCourte(kdt::ChaineN& sortie, const ContextePerso* contexte);

  // ---- Filters of the searches (filtres_forme.cpp). `typeDico` is the
  // search's dictionary kind (0 to 5), `requete` the text looked up.
  std::uint16_t NoCateg() const override { return InfoMot->NoCateg; }
  std::uint8_t DonneCout() const override { return Cout; }
  bool EstInfoMotBit(unsigned n) const { return (InfoMot->Info >> n) & 1; }
  bool EstInfoMotBit1EtInfoBit13() const { return EstInfoMotBit(1) && (Info & 0x2000); }
  bool EstInfoMotMasque2000404() const { return (InfoMot->Info & 0x2000404) != 0; }
  bool NEstPasInfoMotMasque2000404() const { return !EstInfoMotMasque2000404(); }
  bool EstInfoMotMasque2000004OuBits9Et10() const {
    return (InfoMot->Info & 0x2000004) || (InfoMot->Info & 0x600) == 0x600;
  }
  // A locution: word flag 10 without word flag 2.
  bool EstLocution() const { return EstInfoMotBit(10) && !EstInfoMotBit(2); }
  void MetsInfoMotBit23() { InfoMot->Info |= 1u << 23; }
  // Whether the dictionary kind keeps the form.
  bool EstRetenuParOptions(const ContextePerso* contexte, int typeDico, const OptionsRechercheDico& options,
                           const kdt::ChaineN& requete) const;
  // The kind's test and the search options' exclusions.
  bool EstRetenuParFiltre(const ContextePerso* contexte, int typeDico, const OptionsRechercheDico& options,
                          const kdt::ChaineN& requete) const;

  // ---- Spellings of the word for an inflection (graphies_flexion.h):
  // case adjusted by word bit 22, to lower case for an adjective.
  IdentiteFlexion DonneIdentiteFlexion() const;
  void DonneGraphiesFlexion(std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte, std::uint16_t flexion,
                            std::uint8_t variante, int mode, bool selecteur) const {
    rdico::DonneGraphiesFlexion(DonneIdentiteFlexion(), sortie, contexte, flexion, variante, mode, selecteur);
  }
  // The first spelling in the user's spelling, or the null string.
  kdt::ChaineN DonnePremiereGraphiePourFlexion(const ContextePerso* contexte, std::uint16_t flexion) const {
    return DonnePremiereGraphie(DonneIdentiteFlexion(), contexte, flexion, 4, false);
  }
  // ---- Result lists (liste_resultats.cpp); a form not owned by a shared
  // pointer raises std::bad_weak_ptr.
  void AjouteAuxResultatsLimites(ListeResultatsDico& liste, std::size_t limite);
  void AjouteAuxResultats(ListeResultatsDico& liste, bool unParMot);

  bool EstInfoBit9() const { return Info & 0x200; }

  // ---- Queries of the form (requetes_forme.cpp). `contexte` gives the
  // settings (region, spelling); it may be null (the defaults).
  bool EstDuDicoPrincipal() const { return InfoMot->EstDuDicoPrincipal(); }
  bool EstFormeCanonique() const { return Info & 0x4; }
  bool EstPrefixe() const { return NoCateg() == 2; }
  bool EstSuffixe() const { return NoCateg() == 3; }
  bool EstAffixe() const { return NoCateg() == 2 || NoCateg() == 3; }
  bool EstNom() const { return NoCateg() == 45; }
  bool EstAdjectif() const { return NoCateg() == 51; }
  bool EstVerbe() const { return NoCateg() == 151; }
  bool EstNomPropre() const { return NoCateg() == 68; }
  bool EstOrdinalOuChiffre() const { return NoCateg() == 73 || NoCateg() == 684; }
  bool EstFormeVerbale() const;
  // Gender and number of the word (its gender-number byte).
  bool EstMotMasculin() const { return InfoMot->GenreNombre & 0x1; }
  bool EstMotFeminin() const { return InfoMot->GenreNombre & 0x2; }
  bool EstMotSingulier() const { return InfoMot->GenreNombre & 0x4; }
  bool EstMotPluriel() const { return InfoMot->GenreNombre & 0x8; }
  bool EstMotInvariable() const { return InfoMot->GenreNombre & 0x20; }
  bool NEstNiFemininNiSingulierSeulement() const { return !(InfoMot->GenreNombre & 0x9); }
  // The spelling's prefix and suffix (the word's affix lengths).
  kdt::ChaineN Prefixe() const;
  kdt::ChaineN Suffixe() const;
  // Whether the form is fixed word `n` of the main dictionary.
  bool EstMotFixe(std::uint16_t n) const;
  // The one form that stands for `texte` among its homographs `formes`
  // (this form first): see requetes_forme.cpp. A form not owned by a shared
  // pointer raises std::bad_weak_ptr.
  std::shared_ptr<InfoFormeDicoFrancais> ChoisisFormePourTexte(
      const std::vector<std::shared_ptr<InfoFormeDicoFrancais>>& formes, const kdt::ChaineN& texte);
  // Inflection-record tests (up to the end marker).
  bool AFlexionsDeuxGenres() const;
  bool AFlexionsDeuxNombres() const;
  bool AFlexionsDeuxGenresSelonRegion(const ContextePerso* contexte);
  bool AFlexionsFemininesSeulement() const;
  bool AFlexionsMasculinesSeulement() const;
  bool EstFlexionVerbale() const { return EstVerbe() && !ContientFlexion(63); }
  bool EstParticipePasse() const;
  // Regional use, by reglages.auteur.region.
  bool EstRegionalismeHorsRegion(const ContextePerso* contexte);
  bool ARegionalismeActif(const ContextePerso* contexte) const;
  bool ARegionalismeSignale(const ContextePerso* contexte);
  // Attribute tests (form level unless named «Mot»).
  bool EstAnglicisme();
  bool ATraitMajuscule();
  bool AAttribut4391() { return TrouveAttribut(4391, nullptr); }
  bool AAttribut337a339Ou345();
  bool EstSymboleOuCodeInternational() { return TrouveAttribut(346, nullptr) || TrouveAttribut(3184, nullptr); }
  bool AAttributMot1228() { return InfoMot->TrouveAttribut(1228, nullptr); }
  bool AAttributMot4369Ou4194(bool* drapeau);
  bool EstEtreHumain();
  bool EstAdverbeEnMent();
  bool EstVerbeAvecAttribut2671Ou4402();
  bool EstPronominalParticulier(bool avecReciprocite);
  bool PermetElision() { return PermetElisionPourTexte(Forme); }
  bool PermetElisionPourTexte(const kdt::ChaineN& texte);
  bool EstCategorieRetenue(bool sansPronom133);
  bool EstFormeExclue();
  // Whether attribute `attribut`'s value lists the code `code`; the
  // offensive-term variants answer false for any other attribute.
  bool AAttributAvecCode(std::uint16_t attribut, std::uint16_t code);
  bool AttributOffensantAvecCode1383(std::uint16_t attribut);
  bool AttributOffensantAvecCode1355(std::uint16_t attribut);
  bool AttributOffensantAvecCode4265(std::uint16_t attribut);
  // The second codes of the form's descriptors, then of its word's.
  std::vector<std::uint32_t> DonneClassesSemantiques() const;
  // The full name of the form's category («Gentile» for a split demonym).
  kdt::ChaineN DonneNomCategorie() const;
  // The variant the entry refers to (word attribute 49), or the form itself.
  std::shared_ptr<InfoFormeDicoFrancais> DonneFormeRenvoi(const ContextePerso* contexte);
  // A new, empty result word of the advanced search (mot_recherche_avancee_fr.h).
  std::shared_ptr<MotRechercheAvanceeImplFR> CreeMotRechercheAvancee() const;
  ValeursRechercheForme& DonneValeursRecherche() { return ValeursRecherche; }
  const ValeursRechercheForme& DonneValeursRecherche() const { return ValeursRecherche; }
  // Appends to CodesAjoutes; the new count.
  std::size_t AjouteCode(std::uint16_t code);
  // Whether the form's spelling suits the user's spelling: the active one
  // (rectified or traditional; a form of both always does), or either when
  // the user accepts both.
  bool ConvientAOrthographeActive(const ContextePerso* contexte) const;
  bool ConvientAuChoixOrthographe(const ContextePerso* contexte) const;

  // ---- Inflected forms and variants (variantes_forme.cpp), through the
  // installed source of inflection spellings.
  // The spelling of inflection `flexion` of the word, trying with
  // `alternatives` the other gender-number inflections; `neutre` takes the
  // masculine of a word of both genders. `flexionSortie` receives the
  // inflection found. The null string when none.
  kdt::ChaineN DonneFormePourFlexion(const ContextePerso* contexte, std::uint16_t flexion, bool alternatives,
                                     std::uint16_t* flexionSortie, bool neutre);
  bool APlusieursGraphies(const ContextePerso* contexte) const;
  bool AVariantesGraphiques(const ContextePerso* contexte);
  bool AParticipePasse(const ContextePerso* contexte) const;
  bool AParticipePasseInvariable(const ContextePerso* contexte, bool strict);
  // The spellings of inflection 0 of the variants carrying `code`, in the
  // user's spelling, sorted.
  std::vector<kdt::ChaineN> DonneGraphiesVariantesAvecAttribut(const ContextePerso* contexte, std::uint16_t code);
  bool AVarianteRectifiee(const ContextePerso* contexte) const;
  bool AVarianteCommuneSeule(const ContextePerso* contexte) const;
  bool AVarianteCommune(const ContextePerso* contexte) const;
  kdt::ChaineN DonneVariantesRectifiees(const ContextePerso* contexte, int sorteSeparateur) const;
  kdt::ChaineN DonneVariantesRectifieesSeules(const ContextePerso* contexte, int sorteSeparateur) const;
  kdt::ChaineN DonneVariantesTraditionnelles(const ContextePerso* contexte, int sorteSeparateur) const;
  kdt::ChaineN DonneVariantesCommunes(const ContextePerso* contexte, int sorteSeparateur) const;
  kdt::ChaineN DonneVarianteRectifiee(const ContextePerso* contexte) const;
  kdt::ChaineN DonneVarianteRectifieeSeule(const ContextePerso* contexte) const;
  kdt::ChaineN DonneVarianteCommune(const ContextePerso* contexte) const;

  // ---- Collections of attribute values (collections_attributs.h).
  // Every entry of `code`: the word's (for the form's variant), then the form's.
  ListeAttributs DonneEntreesAttribut(std::uint16_t code);
  // (attribute code, item integer) of the list attributes 454-458 and 3204.
  std::vector<std::pair<std::uint16_t, std::uint32_t>> DonneCodesListes();
  // The codes of the article notes that apply to the form; with
  // «EtAttributs», also the codes listed by attributes 443, 453 and 444.
  std::set<int> DonneCodesRemarques(const ContextePerso* contexte, bool notesVerbe, bool participeRequis, bool optionB,
                                    bool optionC);
  std::set<int> DonneCodesRemarquesEtAttributs(const ContextePerso* contexte, bool notesVerbe, bool participeRequis,
                                               bool optionB, bool optionC);
  // Reads the entry's deferred value now (main dictionary only).
  void ChargeValeurAttribut(EntreeAttribut& entree) const;
  // The spelling between the word's prefix and suffix (the whole spelling
  // when they do not fit in it).
  kdt::ChaineN Radical() const {
    const std::size_t pre = InfoMot ? InfoMot->LongueurPrefixe : 0, suf = InfoMot ? InfoMot->LongueurSuffixe : 0;
    const std::size_t n = Forme.Longueur();
    return pre + suf >= n ? Forme : Forme.SousChaine(pre, n - pre - suf);
  }

  bool TrouveAttribut(std::uint16_t code, ValeurTrait* sortie);

  std::shared_ptr<InfoMotDicoFrancais> InfoMot;
  kdt::ChaineN Forme;
  kdt::ChaineN FormeCanonique;
  kdt::ChaineN ChaineSupplementaire;
  std::uint32_t NoMot = 0;
  std::uint32_t NoMotRepresentant = 0;
  std::uint32_t NoSupplementaire = 0;
  std::uint32_t Info = 0;
  std::uint32_t NoAnnexe = 0;
  std::int8_t ValeurSignee = 0;
  ListeFlexions NosFlexions{};
  std::uint8_t NoVariante = 0;
  std::uint8_t IndicateurA = 0;
  std::uint8_t Cout = 0;
  std::uint16_t Debut = 0;
  std::uint16_t Fin = 0;
  std::uint16_t DebutAjuste = 0xFFFF;
  std::uint8_t IndicateurB = 0;
  std::uint8_t IndicateurC = 0;
  std::uint8_t OctetEntree = 0;
  // The form's 16-bit marker value; the built dictionary writes none (0).
  std::uint16_t Marque = 0;
  std::unique_ptr<std::vector<std::uint16_t>> CodesAjoutes;
  // Names the dictionary entry a complete record was read from (structure,
  // form number, homograph) while the record holds that entry as read, its
  // occurrence (Debut, Fin, Cout) aside: records of one entry then read
  // alike. 0 for any other record. Copies keep it; a holder that changes
  // anything else in a copy sets it to 0 first.
  std::uint64_t IdentiteEntree = 0;
  std::uint8_t PaireIndicateurs[2] = {0, 0};
  ListeAttributs Attributs;
  ListeDescripteurs Descripteurs;
  ValeursRechercheForme ValeursRecherche;
};
using InfoFormeFR = std::shared_ptr<InfoFormeDicoFrancais>;

// Score of a verb form for a typed text, smaller better: how closely the
// spelling matches the text, then the inflection's preference (infinitive
// first).
std::uint64_t ScoreFormeVerbalePourTexte(const InfoFormeDicoFrancais& forme, const kdt::ChaineN& texte);
// Every inflection before the end marker lies in 51..56 (true for none).
bool ToutesFlexionsEntre51Et56(const ListeFlexions& flexions);
// The rectified spelling is in force for the user.
bool EstOrthographeRectifieeActive(const ContextePerso* contexte);
// The variant spellings of word `noMot` (inflection 0): kind 0 rectified
// only, 1 rectified only when some spelling is not common, 2 common to both,
// 3 traditional. Without `texte`, whether one exists; with it, the
// spellings joined by separator sort `sorte` (the first only with
// `premiereSeule`).
bool DonneVariantesOrthographiques(const ContextePerso* contexte, std::uint32_t noMot, int sorte, int genre,
                                   bool premiereSeule, kdt::ChaineN* texte);
// The variant of that kind nearest `forme` by edit distance (the first of
// equal distances); `sortie` left empty when none.
void DonneVarianteLaPlusProche(const ContextePerso* contexte, std::uint32_t noMot, int genre, kdt::ChaineN& sortie,
                               const kdt::ChaineN& forme);

// Readers of the dictionary entry. `base` is the absolute position to which
// the entry's out-of-line offsets are relative; the stream is left at the end
// of the part read. Damaged data raises the stream's exception.
void LisFormeEntree(std::uint64_t base, kdt::TamponMemoire& flux, InfoFormeDicoFrancais& forme);
void LisMotEntree(std::uint64_t base, kdt::TamponMemoire& flux, InfoMotDicoFrancais& mot);
void LisListeAttributs(kdt::TamponMemoire& flux, ListeAttributs& liste);
void LisListeDescripteurs(kdt::TamponMemoire& flux, ListeDescripteurs& liste);
void LisListesAttributsParVariante(kdt::TamponMemoire& flux, std::vector<ListeAttributs>& listes);

}  // namespace rdico
