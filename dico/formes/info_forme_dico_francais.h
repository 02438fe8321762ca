// Form and word records of the main French dictionary, and the readers of
// the serialised dictionary entry (form part and word part).
//
// A form (InfoFormeDicoFrancais) is one spelling of one word; what the forms
// of a word share lives in its word record (InfoMotDicoFrancais), held
// through a shared pointer. Forms are always owned by std::shared_ptr.
// Attribute values are read on first use from the value area of the file the
// form came from (LecteurValeursDifferees, kept alive by the records that
// need it) and written back into the record: a record is used by one thread
// at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dico/formes/graphies_flexion.h"
#include "dico/formes/valeur_trait.h"
#include "kdt/chaine.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

namespace rdico {

class ListeResultatsDico;

// One attribute of a form or word: 15-bit code, offset of a value not read
// yet (0 = nothing left to read), value.
struct EntreeAttribut {
  std::uint16_t Code = 0;
  std::uint32_t Decalage = 0;
  ValeurTrait Valeur;
};
using ListeAttributs = std::vector<EntreeAttribut>;

class LecteurValeursDifferees;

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
  // Deep copy: a word record of its own; PaireIndicateurs reset.
  InfoFormeDicoFrancais(const InfoFormeDicoFrancais& autre);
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
                                             std::uint16_t categorie, bool avecGenre, bool avecNombre,
                                             int formeLibelle, bool participeCommeVerbe, bool avecFlexions);
  const kdt::ChaineN& DonneDescriptionCourte(kdt::ChaineN& sortie, const ContextePerso* contexte, bool avecFlexions);
  const kdt::ChaineN& DonneDescriptionComplete(kdt::ChaineN& sortie, const ContextePerso* contexte,
                                               bool avecFlexions);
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
  std::unique_ptr<std::vector<std::uint16_t>> CodesAjoutes;
  std::uint8_t PaireIndicateurs[2] = {0, 0};
  ListeAttributs Attributs;
  ListeDescripteurs Descripteurs;
};
using InfoFormeFR = std::shared_ptr<InfoFormeDicoFrancais>;

// Readers of the dictionary entry. `base` is the absolute position to which
// the entry's out-of-line offsets are relative; the stream is left at the end
// of the part read. Damaged data raises the stream's exception.
void LisFormeEntree(std::uint64_t base, kdt::TamponMemoire& flux, InfoFormeDicoFrancais& forme);
void LisMotEntree(std::uint64_t base, kdt::TamponMemoire& flux, InfoMotDicoFrancais& mot);
void LisListeAttributs(kdt::TamponMemoire& flux, ListeAttributs& liste);
void LisListeDescripteurs(kdt::TamponMemoire& flux, ListeDescripteurs& liste);
void LisListesAttributsParVariante(kdt::TamponMemoire& flux, std::vector<ListeAttributs>& listes);

}  // namespace rdico
