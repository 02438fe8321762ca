// The lexeme of a word reading (Lexie family): the dictionary entry behind a
// reading, with its texts, its shared dictionary form, the traits, attributes
// and descriptors copied out of the form at initialisation, a flag set and a
// few numbers; and the attribute collector that fills those tables.
//
// A lexeme belongs to one reading (which deletes it) and to the analysis
// thread of that reading; its dictionary form and shared records are shared
// read-only with other lexemes and with the caches the form came from (a
// change goes through DonneInfoFormeModifiable, which first copies a shared
// form). No operation reports errors: without a form
// every form query answers false, 0 or the null string. The blocks of deleted
// lexemes are kept for the thread's next ones; the lexeme of a reading handed
// back whole (ReserveLectures) serves as the thread's next copy of a lexeme
// of its class.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/chaine.h"
#include "kdt/stockages_gardes.h"

class RelaisAnalex;
class ContextePerso;
class CoocDico;
class CollecteurAttributs;
class Mot;
class SArbre;
class ContexteAnalyse;

using typCateg = std::uint16_t;
using typTrait = std::uint16_t;
using ValeurAttribut = ValeurTrait;
using DescripteurSemantique = rdico::DescripteurSemantique;
using InfoFormeLexie = std::shared_ptr<rdico::InfoFormeDicoFrancais>;

// Case code of a text as the framework's MinusculiseChaine gives it (first 90
// characters): 0 no letter, 1 all lower case, 2 all capitals, 6 initial
// capital only, 3 mixed.
std::uint8_t CodeCasseTexte(const kdt::ChaineN& texte);

// The text with runs of blanks consolidated (ChaineN::ConsolideBlancs).
kdt::ChaineN BlancsConsolides(kdt::ChaineN texte);

// A list of ours: the verbs that take a set-phrase noun bare («tenir tête»),
// kept on the noun.
inline constexpr typTrait kTraitVerbesDuNomPrisNu = 4991;

// A trait of ours: a separable locution whose words, read apart, make a
// clause as common as the locution («il y a»: «il y a deux jours» and «il y a
// des problèmes»); they keep nearly their full weight beside it.
inline constexpr typTrait kTraitMotsSeparesCourants = 4994;

// A trait of ours, given by the lexicon build: a common noun whose word holds
// a masculine and a feminine spelling («acteur»/«actrice»); a reading of one
// gender links through it to the word's other gender (Mot::DonneValeursTrait).
inline constexpr typTrait kTraitNomDeDeuxGenres = 4995;

// A trait of ours: a noun whose plural in «-és» sounds like a grammatical word
// in «-ès» that it is often typed for («prés» for «près»).
inline constexpr typTrait kTraitPlurielPourMotEnEs = 4996;

// A trait of ours, on an adjective that is also an invariable adverb after a
// verb of smell («bon», «mauvais»: «Les roses sentent bon», typed «bonnes»).
// The verb («sentir») carries the same trait.
inline constexpr typTrait kTraitAdjectifPourAdverbeApresSentir = 4997;

// A trait of ours: an adjective that is also an invariable adverb after a
// verb of price («cher»: «Les fraises coûtent cher», typed «chères»).
inline constexpr typTrait kTraitAdjectifPourAdverbeDePrix = 4998;

// Traits of ours, on a common noun of both genders whose other gender is
// rare: its feminine is a trade's word (4987, «une espace» of typography),
// or its masculine is a rare sense (4988, «un aide», «le crêpe» of cloth).
inline constexpr typTrait kTraitFemininDeMetier = 4987;
inline constexpr typTrait kTraitMasculinRare = 4988;

// A trait of ours: a word often typed for a homophone of another meaning
// («sensé» for «censé»); the trait's text is the partner's lemma, whose
// reading the look-alike pass adds in the typed form's inflection.
inline constexpr typTrait kTraitPartenaireHomophone = 4989;

// A trait of ours: a kinship name used as a first name («Maman», «Papi»),
// written with or without its capital: in lower case it is no fault and keeps
// its full weight.
inline constexpr typTrait kTraitNomDeParentSansCapitale = 4978;

// A trait of ours: a noun that names a word or a command of an interface,
// which a bare infinitive after it may be («le verbe finir», «le bouton
// modifier»); other nouns that name a thing («les fichiers modifier») take
// the participle there.
inline constexpr typTrait kTraitNommeUnInfinitif = 4983;

// A trait of ours: a preposition that names the matter spoken or written of
// («au sujet de», «à propos de», «concernant»): a «que» right after its noun
// opens a relative on that noun rather than the completive of the saying.
inline constexpr typTrait kTraitPrepositionDuSujetTraite = 4980;

// A trait of ours, given by the lexicon build: a verb whose only use takes a
// direct object (no intransitive use: «conter», «contenter»).
inline constexpr typTrait kTraitObjetObligatoire = 4985;

// A trait of ours: a noun whose two genders are two words of their own
// («le capital», «la capitale»): at odds with the noun, the determiner tells
// which one is meant.
inline constexpr typTrait kTraitGenresDeDeuxMots = 4999;

// The combination codes under which a lexeme's table lists partner words,
// each such attribute a list of the partners' word numbers (Mot::ATraitEtendu).
constexpr bool EstCodeCombinaison(std::uint32_t code) {
  return (code >= 255 && code <= 258) || code == 262 || code == 263 || code == 264 || code == 267 || code == 268 ||
         code == 269 || code == 274 || code == kTraitVerbesDuNomPrisNu;
}

// One attribute of a lexeme.
struct AttributLexie {
  std::int16_t code = 0;
  std::int16_t reserve = 0;
  std::int32_t zero = 0;
  ValeurAttribut valeur;
  std::int32_t fin = 0;
};

// One {code, value} pair of a lexeme's shared data record.
struct PaireInfoPartagee {
  std::int32_t code = 0;
  std::int32_t valeur = 0;
};
struct InfoPartageeLexie {
  std::vector<PaireInfoPartagee> paires;
};

// The collector's scratch lists, kept by an analyser between collections.
struct ListesAttributsCollectes {
  std::vector<DescripteurSemantique> composes;
  std::vector<AttributLexie> simples;
};

// The tables a lexeme's collection fills: its attributes, its descriptors and
// the codes of its attributes (eight filter words, then the codes in blocks of
// eight, see Lexie::ATrait). Immutable once made, so lexemes share them (a
// copy of a lexeme, the lexemes of one dictionary entry); a lexeme that
// collects again takes new tables. Their lists' storage (their values' lists
// and texts too) goes back to the thread's reserve with the last holder.
struct TablesLexie {
  // The lists on kept storage that holds the given numbers of entries.
  TablesLexie(std::size_t nbAttributs, std::size_t nbDescripteurs, std::size_t nbCodes);
  ~TablesLexie();
  TablesLexie(const TablesLexie&) = delete;
  TablesLexie& operator=(const TablesLexie&) = delete;

  std::size_t nbTraits = 0;
  bool tableCombinaisons = false;
  std::vector<typTrait> traits;
  std::vector<DescripteurSemantique> descripteurs;
  std::vector<AttributLexie> attributs;
};
class TablesLexieEnCache;

// What the lexeme and the dictionary form both answer, so that inflection
// code can list the spellings of either.
class ChainesPourFlexion {
 public:
  virtual ~ChainesPourFlexion() = default;
  virtual const kdt::ChaineN& IdentDico() const = 0;
  virtual std::int32_t NoMot() const = 0;
  virtual std::int32_t NoMotRepresentant() const = 0;
  virtual std::uint8_t NoVariante() const = 0;
  virtual bool EstDrapeau7() const = 0;
  virtual bool EstDrapeau4() const = 0;

  // Spellings of the word for an inflection (dico/formes/graphies_flexion.h):
  // variant 255 all variants; mode 0 both spelling systems, 1 traditional,
  // 2 rectified, 4 the user's choice. Appended to `sortie`.
  void DonneGraphiesFlexion(std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte, std::uint16_t flexion,
                            std::uint8_t variante, int mode, bool selecteur) const;
  void DonneGraphiesToutesVariantes(std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte,
                                    std::uint16_t flexion, int mode, bool selecteur) const;
  void DonneGraphiesMemeVariante(std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte,
                                 std::uint16_t flexion, int mode, bool selecteur) const;
  // The first spelling over all variants, or the null string.
  kdt::ChaineN DonnePremiereGraphie(const ContextePerso* contexte, std::uint16_t flexion, int mode,
                                    bool selecteur) const;
  // DonnePremiereGraphie for several inflections (at most 8) at once.
  void DonnePremieresGraphies(const ContextePerso* contexte, std::span<const std::uint16_t> flexions, int mode,
                              bool selecteur, std::span<kdt::ChaineN> sorties) const;
};

class Lexie : public ChainesPourFlexion {
  // Empties a lexeme handed back and hands it out again as a copy's.
  friend class ReserveLectures;

 public:
  Lexie();
  ~Lexie() override;
  Lexie(const Lexie&) = delete;
  Lexie& operator=(const Lexie&) = delete;
  // Lexemes of every class live in blocks kept per thread, by size.
  static void* operator new(std::size_t taille) { return kdt::BlocsGardes<Lexie>::Donne(taille); }
  static void operator delete(void* p, std::size_t taille) noexcept { kdt::BlocsGardes<Lexie>::Rends(p, taille); }

  // ChainesPourFlexion.
  const kdt::ChaineN& IdentDico() const override;
  std::int32_t NoMot() const override { return DonneNoMot(); }
  std::int32_t NoMotRepresentant() const override { return noMotRepresentant_; }
  std::uint8_t NoVariante() const override { return noVariante_; }
  bool EstDrapeau7() const override { return ADrapeau(7); }
  bool EstDrapeau4() const override { return ADrapeau(4); }

  // Initialisation from a dictionary form (the form is shared, not copied).
  virtual void Initialise(RelaisAnalex* analex, const kdt::ChaineN& texte, typCateg categorie,
                          const InfoFormeLexie& forme);
  virtual void InitialiseDepuisForme(RelaisAnalex* analex, const kdt::ChaineN& texte, typCateg categorie,
                                     const InfoFormeLexie& forme);
  // Spellings of the entry for a gender and number: first one in `sortie`,
  // all of them in `liste` when given.
  virtual void DonneGraphiesGenreNombre(const ContextePerso* contexte, bool drapeau, std::uint8_t genre,
                                        std::uint8_t nombre, std::uint8_t codeFlexion, std::uint16_t options,
                                        kdt::ChaineN& sortie, std::vector<kdt::ChaineN>* liste);

  // Word-level gender-number byte of the form: bits 0-5.
  virtual bool EstFemininSeulement() const { return BitGenreNombre(0); }
  virtual bool EstMasculinSeulement() const { return BitGenreNombre(1); }
  virtual bool EstPlurielSeulement() const { return BitGenreNombre(2); }
  virtual bool EstSingulierSeulement() const { return BitGenreNombre(3); }
  virtual bool EstMotBitGenreNombre4() const { return BitGenreNombre(4); }
  virtual bool EstMotBitGenreNombre5() const { return BitGenreNombre(5); }

  // Items of the trait's text (separator 11), appended to `liste`.
  virtual void DonneChainesTrait(const ContextePerso* contexte, std::vector<kdt::ChaineN>& liste, typTrait trait);
  virtual void CalculeFormeAffichee(int mode);
  virtual bool ADescripteur(std::uint16_t code1, std::uint16_t code2, ValeurAttribut* sortie, bool strict);
  virtual bool DonneFlexion(std::uint16_t code, ValeurAttribut* sortie, bool strict);
  virtual bool TrouveAttribut(std::uint16_t code, ValeurAttribut* sortie);
  // The value TrouveAttribut gives, read in place (owned by the lexeme, valid
  // until its attributes change); null when the code is absent.
  const ValeurAttribut* ValeurDAttribut(std::uint16_t code) const;
  // The code is among the lexeme's traits: the filter ahead of the codes
  // (bit code % 128 of eight 16-bit words) answers most absent codes here.
  bool ATrait(typTrait code) const {
    if (nbTraits_ == 0) return false;
    // Code 0 is the padding's: the filter does not hold it.
    if (code != 0 && !((tables_->traits[(code >> 4) & 7] >> (code & 15)) & 1)) return false;
    return ATraitDansBlocs(code);
  }
  // The 128 bits of that filter (bit code % 128: `masque[(code >> 6) & 1]`
  // bit `code & 63`) against a mask of codes: false when the lexeme has none
  // of them, which one test tells for a whole set of traits.
  bool PeutAvoirUnTraitDe(const std::array<std::uint64_t, 2>& masque) const {
    const std::array<std::uint64_t, 2> f = FiltreTraits();
    return ((f[0] & masque[0]) | (f[1] & masque[1])) != 0;
  }
  // The filter itself in that layout: the bits of every code of Attributs()
  // (none without codes).
  std::array<std::uint64_t, 2> FiltreTraits() const {
    if (nbTraits_ == 0) return {};
    const typTrait* f = tables_->traits.data();
    const auto mot = [f](int i) {
      return std::uint64_t{f[i]} | std::uint64_t{f[i + 1]} << 16 | std::uint64_t{f[i + 2]} << 32 |
             std::uint64_t{f[i + 3]} << 48;
    };
    return {mot(0), mot(4)};
  }
  // The mask of PeutAvoirUnTraitDe for the codes (none of them 0).
  static constexpr std::array<std::uint64_t, 2> MasqueTraits(std::initializer_list<typTrait> codes) {
    std::array<std::uint64_t, 2> m{};
    for (const typTrait c : codes) m[(c >> 6) & 1u] |= std::uint64_t{1} << (c & 63u);
    return m;
  }
  virtual std::vector<AttributLexie> DonneAttributs(std::uint16_t code);
  virtual bool ADrapeau(unsigned bit) const { return bit < 64 && ((drapeaux_ >> bit) & 1); }
  virtual std::uint8_t PoidsAttribut(std::uint16_t code);
  virtual std::int32_t ValeurEntiereAttribut(std::uint16_t code);
  virtual std::int32_t DonneValeurDescripteur(std::uint16_t code1, std::uint16_t code2, std::uint16_t genre,
                                              bool strict);
  virtual std::int32_t DonneValeurDescripteurCompose(std::uint16_t code, std::uint16_t genre, bool strict);
  // A descriptor's value read for kind 2903 (the first item outside
  // 1387-1389), 2311 (the first item at most 4405) or 2312 (the first
  // item's weight / 100; 128 without item); 0 for other kinds and values.
  static std::int32_t ValeurDescripteurPour(std::uint16_t genre, const ValeurAttribut& v);
  virtual void CollecteAttributs(const ContextePerso* contexte, CollecteurAttributs& collecteur);
  virtual bool AttributContientValeur(std::uint16_t attribut, std::uint16_t valeur) const;
  virtual void DonneEntreesStructurees(std::vector<ValeurAttribut>& sortie, std::uint8_t variante);
  virtual void* CreeObjetAttribut4208(int argument);
  virtual void* CreeObjetAttribut381();
  virtual void CalculeFormeCanonique(int mode);
  virtual const kdt::ChaineN& DonneTexte(const ContextePerso* contexte = nullptr);
  // Conjugation-model number, false when the lexeme has none.
  virtual bool DonneNoModeleConjugaison(std::int32_t& numero);
  virtual std::int32_t DonneNoMot() const { return noMot_; }
  virtual std::int32_t DonneNoMotDico() const { return noMot_; }
  // The number stored at reading time, without the user lexemes' override
  // (their number is their record's): for tests that also require the main
  // dictionary.
  std::int32_t DonneNoMotStocke() const { return noMot_; }
  virtual std::int32_t DonneNumero1() const { return numero1_; }
  virtual std::int32_t DonneNumero2() const { return numero2_; }
  virtual bool EstDrapeau8() const { return ADrapeau(8); }
  virtual void MetsDrapeau8(bool oui) { MetsDrapeau(8, oui); }
  virtual void MetsDrapeau(unsigned bit, bool oui);
  virtual void MetsNumeros(std::int32_t premier, std::int32_t second);
  virtual void MetsNoMot(std::int32_t numero) { noMot_ = numero; }
  virtual void MetsInfoPartagee(std::shared_ptr<const InfoPartageeLexie> info) { infoPartagee_ = std::move(info); }
  virtual typCateg DonneCategorie() const { return categorie_; }
  virtual std::uint16_t DonneClasseForme() const { return classeForme_; }
  virtual kdt::ChaineN DonneCopieFormeCanonique(const ContextePerso* contexte = nullptr);
  virtual std::int32_t DonneIndicateur() const { return indicateur_; }
  // A new lexeme of the same class; with `effaceBits01`, flag bits 0 and 1 clear.
  virtual Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const;
  // Completes the lexeme for its reading; user lexemes write their export line.
  virtual void Complete(std::string* ligne, Mot* mot);
  virtual bool EstDrapeau5() const { return ADrapeau(5); }
  virtual bool EstDrapeau6() const { return ADrapeau(6); }
  virtual bool AttributContient1383(std::uint16_t attribut) const;
  virtual bool AttributContient1355(std::uint16_t attribut) const;
  virtual bool AttributContient4265(std::uint16_t attribut) const;
  // The form's context-dependent test (capitalised kinds of names).
  virtual bool TesteForme() const;
  virtual bool EstIndicateurNul() const { return indicateur_ == 0; }
  virtual bool EstDrapeau3() const { return ADrapeau(3); }
  virtual bool EstFormeParticuliere() const;
  virtual kdt::ChaineN RemplaceCarsDeControle(const kdt::ChaineN& texte, int genre) const;
  virtual void MetsPremierMot(std::int32_t valeur) { premierMot_ = valeur; }
  virtual void MetsCodeAlerte(std::int32_t code) { codeAlerte_ = code; }
  virtual void MetsDrapeau7(bool oui) { MetsDrapeau(7, oui); }
  virtual void MetsIndicateur(std::int32_t valeur) { indicateur_ = valeur; }
  virtual void MetsFormeCanonique(const kdt::ChaineN& texte);
  virtual void MetsDrapeau4(bool oui);
  virtual void MetsTexte(const kdt::ChaineN& texte);
  virtual void MetsDrapeau11(bool oui) { MetsDrapeau(11, oui); }
  virtual bool CommenceParVoyelleOuH();
  virtual bool EstDrapeau10() const { return ADrapeau(10); }
  virtual bool EstDrapeau9() const { return ADrapeau(9); }
  virtual void MetsDrapeau9(bool oui) { MetsDrapeau(9, oui); }
  virtual void MetsDrapeau10(bool oui) { MetsDrapeau(10, oui); }
  virtual void MetsCodeCasseBas(std::uint8_t code) { codeCasse_ = code & 7; }
  virtual void MetsCodeCasse(std::uint8_t code) { codeCasse_ = code; }
  virtual void MetsCategorie(typCateg categorie) { categorie_ = categorie; }
  virtual const kdt::ChaineN& DonneFormeCanonique(const ContextePerso* contexte = nullptr, int mode = 0);
  virtual RelaisAnalex* DonneAnalyseur() const { return analex_; }
  virtual std::uint8_t DonneCodeCasseBas() const { return codeCasse_ & 7; }
  virtual std::uint8_t DonneCodeCasse() const { return codeCasse_; }
  virtual kdt::ChaineN DonneGlose(const ContextePerso* contexte, std::uint32_t drapeaux, bool genre, bool region,
                                  bool premierChoix);
  virtual kdt::ChaineN DonneGraphies(const ContextePerso* contexte, std::uint32_t drapeaux,
                                     std::vector<kdt::ChaineN>& liste);
  virtual kdt::ChaineN DonneChaineAttributCourte(const ContextePerso* contexte, std::uint16_t attribut);
  virtual bool DonneValeurAttributForme(std::uint16_t attribut, kdt::ChaineN& texte, std::uint16_t codes[2]);
  virtual kdt::ChaineN DonneChaineAttribut(const ContextePerso* contexte, std::uint16_t attribut, int genre);
  virtual std::vector<kdt::ChaineN> DonneChainesAttribut(std::uint16_t attribut);
  // The texts of DonneChainesAttribut joined into `sortie`, in its buffer or a
  // kept one of the thread (textes_gardes.h), each after the separator of
  // `sorte` (SeparateurAvantItem; sorte 7: U+000B); false, `sortie` as it
  // was, when the form has no such attribute or its list is empty.
  bool EcritChainesAttribut(std::uint16_t attribut, int sorte, kdt::ChaineN& sortie);
  virtual kdt::ChaineN DonnePremiereChaineTrait(const ContextePerso* contexte, typTrait trait);
  virtual kdt::ChaineN DonneVarianteOrthographique3(const ContextePerso* contexte, int mode);
  virtual kdt::ChaineN DonneVarianteOrthographique0(const ContextePerso* contexte, int mode);
  virtual kdt::ChaineN DonneVarianteRectifiee(const ContextePerso* contexte);
  virtual bool AVarianteRectifiee(const ContextePerso* contexte);
  virtual kdt::ChaineN DonneVarianteOrthographique1(const ContextePerso* contexte, int mode);
  virtual kdt::ChaineN DonneVarianteProche1(const ContextePerso* contexte);
  virtual bool AVarianteOrthographique1(const ContextePerso* contexte);
  virtual std::int32_t NoGroupeFlexionPourFlexion(std::uint8_t flexion) const;
  virtual std::int32_t NoRegionsPourFlexion(std::uint8_t flexion) const;
  virtual bool APlusieursGraphies() const;
  virtual kdt::ChaineN DonneGraphieVariante(const ContextePerso* contexte, bool drapeau, std::uint8_t flexion);
  virtual kdt::ChaineN DonneVarianteOrthographique2(const ContextePerso* contexte, int mode);
  virtual kdt::ChaineN DonneVarianteCommune(const ContextePerso* contexte);
  virtual bool AVarianteOrthographique2(const ContextePerso* contexte);
  virtual InfoFormeLexie DonneInfoForme() const { return forme_; }
  // The form, to change: the lexeme's own. A form held elsewhere too (the
  // analyser's answer cache, the dictionary's kept records, another reading)
  // is copied first, so that no other holder sees the change. Null without
  // a form. Callers: the thread that owns the lexeme.
  rdico::InfoFormeDicoFrancais* DonneInfoFormeModifiable();
  // Another record of the same entry: a lexeme copied from one made for
  // another occurrence of its form takes this occurrence's record (null:
  // none).
  void MetsInfoForme(InfoFormeLexie forme) { forme_ = std::move(forme); }
  // A copy of `source` (of the same class) made for another occurrence of
  // its form takes what the copy leaves and the making set: every flag (a
  // copy keeps only flags 0 to 11 of its source), a verb's numbers.
  virtual void PrendsEtatCreation(const Lexie& source) { drapeaux_ = source.drapeaux_; }
  // A verb lexeme's word numbers (LexieVerbe); 0 for the others.
  virtual std::uint64_t DonneNumerosVerbe() const { return 0; }
  // The lexeme has a combination table (an attribute of a combination code
  // whose value lists partner word numbers).
  bool AObjetLie() const { return tableCombinaisons_; }
  // The combination table lists word number `noMot` under `code`.
  bool ListePartenaire(typTrait code, std::int32_t noMot) const;
  // The usage value of the form's word record (its signed byte), read on the
  // first request and kept; -1 without a form or word record.
  std::int32_t DonneFrequenceForme() const;
  virtual void Prepare(int valeur);
  // Verb classes: the owned co-occurrence condition set, or null.
  virtual CoocDico* DonneConditionsCooc() const { return nullptr; }
  // Verb classes: hands the set over (no longer owned) and answers it.
  virtual CoocDico* CedeConditionsCooc(int a, int b);
  // Verb classes: builds the co-occurrence dictionary once (from the
  // process-wide co-occurrence table) and answers it; null for other lexemes.
  virtual CoocDico* ConstruitCoocDico() { return nullptr; }
  virtual std::int32_t DonneValeurPreparee() const { return 0; }
  virtual std::int32_t DonneValeurTrait447() { return ValeurEntiereAttribut(447); }
  virtual void VerifieAlertesCooc(ContexteAnalyse* contexte, SArbre* noeud, Mot* mot);
  virtual bool AdmetElision(const kdt::ChaineN& texteSuivant);
  virtual void MetsMorpho(std::int32_t) {}
  virtual bool EstDrapeau11() const { return ADrapeau(11); }
  virtual bool ATraitDirect(typTrait code) const { return ATrait(code); }
  virtual bool ADescripteurCode(std::uint16_t code) const;
  virtual int DonneGraphieFlexion(const ContextePerso* contexte, kdt::ChaineN& sortie, std::uint8_t flexion,
                                  std::uint32_t drapeaux, std::vector<kdt::ChaineN>* liste);
  virtual std::uint32_t DonneMoitieNumerosVerbe() const { return 0; }
  virtual bool EstVerbeLexie() const { return false; }

  // Reading of the fields for the collector and the tests.
  std::size_t NbTraits() const { return nbTraits_; }
  const std::vector<AttributLexie>& Attributs() const;
  const std::vector<DescripteurSemantique>& Descripteurs() const;
  std::int32_t DonneCodeAlerte() const { return codeAlerte_; }
  std::int32_t DonnePremierMot() const { return premierMot_; }

 protected:
  friend class CollecteurAttributs;
  // Copies this lexeme's fields into `copie` (Clone's body for every class).
  void CopieDans(Lexie& copie, RelaisAnalex* analex, bool effaceBits01) const;
  bool BitGenreNombre(unsigned bit) const;
  // ATrait past the filter: the blocks of eight codes.
  bool ATraitDansBlocs(typTrait code) const;
  void EmetsListe(const std::vector<rdico::EntreeAttribut>& liste, CollecteurAttributs& collecteur, bool& vu1131,
                  bool& vu1180);
  // Whether the lexeme's collection reads its form and shared record only
  // (Lexie::CollecteAttributs): its tables may then come from the
  // analyser's cache (TablesLexieEnCache).
  virtual bool CollecteDeLaFormeSeule() const { return true; }
  // Collects the attributes (CollecteAttributs), through `cache` when given.
  void CollecteTables(TablesLexieEnCache* cache);
  void MetsTables(std::shared_ptr<const TablesLexie> tables);

  std::int32_t premierMot_ = 0;
  std::int32_t noMot_ = -1;
  std::int32_t noMotRepresentant_ = 0;
  std::uint8_t noVariante_ = 0;
  std::int32_t numero1_ = -1;
  std::int32_t numero2_ = 0;
  typCateg categorie_ = 0;
  RelaisAnalex* analex_ = nullptr;
  std::shared_ptr<const InfoPartageeLexie> infoPartagee_;
  InfoFormeLexie forme_;
  // Copies of the tables' two figures (ATrait reads the count first).
  bool tableCombinaisons_ = false;
  std::size_t nbTraits_ = 0;
  std::shared_ptr<const TablesLexie> tables_;
  kdt::ChaineN formeCanonique_;
  kdt::ChaineN texte_;
  kdt::ChaineN troisiemeTexte_;
  std::int32_t codeAlerte_ = 0;
  std::uint16_t classeForme_ = 0;
  std::int32_t indicateur_ = 1;
  std::uint8_t codeCasse_ = 1;
  std::uint64_t drapeaux_ = 1u << 8;
  // The kept usage value; kFrequenceALire until read. Atomic: the lexemes of
  // the shared fixed-word readings may be asked from several threads.
  static constexpr std::int32_t kFrequenceALire = INT32_MIN;
  mutable std::atomic<std::int32_t> frequence_{kFrequenceALire};
};

class LexieMorpho : public Lexie {
  friend class ReserveLectures;

 public:
  LexieMorpho() = default;
  void CalculeFormeCanonique(int mode) override;
  Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const override;
  void MetsMorpho(std::int32_t valeur) override { morpho_ = valeur; }
  std::int32_t DonneMorpho() const { return morpho_; }

 private:
  std::int32_t morpho_ = 0;
};

class LexieVerbe : public virtual Lexie {
  friend class ReserveLectures;

 public:
  LexieVerbe() { categorie_ = 151; }
  ~LexieVerbe() override;
  // Initialises a verb lexeme (category 151).
  virtual void InitialiseVerbe(RelaisAnalex* analex, const kdt::ChaineN& texte, const InfoFormeLexie& forme);

  void CalculeFormeCanonique(int mode) override;
  void CollecteAttributs(const ContextePerso* contexte, CollecteurAttributs& collecteur) override;
  bool DonneNoModeleConjugaison(std::int32_t& numero) override;
  Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const override;
  void Prepare(int valeur) override;
  CoocDico* DonneConditionsCooc() const override { return possedeCooc_ ? cooc_ : nullptr; }
  CoocDico* CedeConditionsCooc(int a, int b) override;
  // The lexeme's entry of the co-occurrence table by its word number; an
  // empty dictionary when it has none (or no table is installed). Owned by
  // the lexeme until handed over.
  CoocDico* ConstruitCoocDico() override;
  std::int32_t DonneValeurPreparee() const override { return 0; }
  int DonneGraphieFlexion(const ContextePerso* contexte, kdt::ChaineN& sortie, std::uint8_t flexion,
                          std::uint32_t drapeaux, std::vector<kdt::ChaineN>* liste) override;
  std::uint32_t DonneMoitieNumerosVerbe() const override { return static_cast<std::uint32_t>(numerosVerbe_); }
  bool EstVerbeLexie() const override { return true; }
  std::uint64_t DonneNumerosVerbe() const override { return numerosVerbe_; }
  void PrendsEtatCreation(const Lexie& source) override {
    Lexie::PrendsEtatCreation(source);
    numerosVerbe_ = source.DonneNumerosVerbe();
  }

 protected:
  void CopieVerbeDans(LexieVerbe& copie) const;
  std::uint64_t numerosVerbe_ = 0;
  std::uint8_t octetVerbe_ = 0;
  bool possedeCooc_ = false;
  CoocDico* cooc_ = nullptr;
};

// Lexeme of a personal-dictionary entry of the second format.
class LexieU_DP2 : public virtual Lexie {
 public:
  struct GraphieEtiquetee {
    kdt::ChaineN texte;
    std::uint16_t etiquette = 0;  // low byte: inflection; bit 8 rectified, bit 9 both spellings
  };
  LexieU_DP2(const kdt::ChaineN& texte, std::shared_ptr<const void> donneesEntree, const kdt::ChaineN& texteAffiche);

  const kdt::ChaineN& IdentDico() const override;
  Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const override;
  std::vector<GraphieEtiquetee>& Graphies() { return graphies_; }

 protected:
  void CopieDP2Dans(LexieU_DP2& copie) const;
  std::vector<GraphieEtiquetee> graphies_;
  kdt::ChaineN texteEntree_;
  std::shared_ptr<const void> donneesEntree_;
  kdt::ChaineN texteAffiche_;
  std::uint64_t reserveDP2_ = 0;
};

class LexieU_DP2_Verbe : public LexieVerbe, public LexieU_DP2 {
 public:
  LexieU_DP2_Verbe(std::int32_t codeModele, const kdt::ChaineN& texte, std::shared_ptr<const void> donneesEntree,
                   const kdt::ChaineN& texteAffiche);
  const kdt::ChaineN& IdentDico() const override { return LexieU_DP2::IdentDico(); }
  Lexie* Clone(RelaisAnalex* analex, bool effaceBits01) const override;
  // The first labelled spelling of the inflection that the request allows
  // (0x40: rectified spelling); 0 when none.
  int DonneGraphieFlexion(const ContextePerso* contexte, kdt::ChaineN& sortie, std::uint8_t flexion,
                          std::uint32_t drapeaux, std::vector<kdt::ChaineN>* liste) override;

 private:
  std::int32_t codeModele_;
};

// Collects the attributes a lexeme emits; writes them into the lexeme when it
// is destroyed. Its scratch lists are the analyser's (reused by the next
// collection), or its own without an analyser. One collection at a time.
class CollecteurAttributs {
 public:
  CollecteurAttributs(RelaisAnalex* analex, Lexie& proprietaire);
  ~CollecteurAttributs();
  CollecteurAttributs(const CollecteurAttributs&) = delete;
  CollecteurAttributs& operator=(const CollecteurAttributs&) = delete;

  // The value is taken (moved from a temporary, copied otherwise).
  void AjouteAttribut(std::int32_t code, ValeurAttribut valeur);
  void AjouteAttributCompose(const DescripteurSemantique& entree);
  std::size_t NbAttributs() const { return simples_->size(); }
  std::size_t NbComposes() const { return composes_->size(); }

 private:
  Lexie& proprietaire_;
  std::vector<DescripteurSemantique> composesLocaux_;
  std::vector<AttributLexie> simplesLocaux_;
  std::vector<DescripteurSemantique>* composes_;
  std::vector<AttributLexie>* simples_;
};

// A semantic descriptor built from a class code (relation 0, weight 128).
DescripteurSemantique DescripteurDeClasse(std::uint16_t code2, std::uint16_t code1 = 0);
// Descriptor match: both codes and a valid weight (strict: 128, else above 64).
bool CorrespondDescripteur(const DescripteurSemantique& d, std::uint16_t code1, std::uint16_t code2,
                           ValeurAttribut* sortie, bool strict);
