// The lexicon compiler: turns the dumped lexicon (form, lemma, tags) and our
// two committed tables into numbered words and forms, and writes the data
// files of the module from them.
//
// Use: a Correspondance (tag table) and a Selection (hand-chosen words, fixed
// words) are loaded, every lexicon entry is given to Compilateur::AjouteEntree,
// then Compilateur::Termine places the fixed words, numbers the words and
// checks the capacities. The results are plain values owned by the compiler.
// Single-threaded. Errors (bad table line, overflow) raise ErreurLexique.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace lexique {

class ErreurLexique : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::uint32_t kNoMotMax = 197919;
inline constexpr std::uint16_t kTraitContraction = 1440;
// A short word or abbreviation whose capitals are its own («dB», «XL»): the
// case of a form typed otherwise is not corrected to it.
inline constexpr std::uint16_t kTraitCasseSignificative = 1420;
inline constexpr std::uint16_t kAttributPersonne = 442;
// A pronoun's grammatical person (1 to 3), which its readings take as their person mask.
inline constexpr std::uint16_t kTraitPersonneGrammaticale = 2365;
// A word that elides before a vowel («le», «que», «se»).
inline constexpr std::uint16_t kTraitElidable = 1228;
// A locution whose words may also be read apart: it is preferred, its words
// weigh less, none is held back. Every locution the compiler adds itself
// (fixed words and chosen words the lexicon lacks) carries it.
inline constexpr std::uint16_t kTraitLocutionSecable = 1104;
// A noun French does not take bare as an object or attribute («J'ai vu sa
// mère», not «J'ai vu mère»; «Il était en voiture», not «Il était voiture»);
// a trait of ours.
inline constexpr std::uint16_t kTraitNomJamaisNu = 4992;
// Nouns French takes bare: in a set phrase with «avoir» («avoir faim»), or
// with another verb («faire attention», «prendre feu») or a preposition of
// a fixed phrase; traits of ours.
inline constexpr std::uint16_t kTraitNomPrisNuParAvoir = 4990;
inline constexpr std::uint16_t kTraitNomPrisNu = 4991;

// A verb whose participle sounds like its second person singular present
// with a «t» («fait»/«fais») or without the «s» («fini»/«finis»).
inline constexpr std::uint16_t kTraitParticipeEnT = 1371;
inline constexpr std::uint16_t kTraitParticipeEnI = 1372;
// Verb inflection numbers: present indicative, second person singular; past
// participle, masculine singular.
inline constexpr std::uint8_t kFlexionPresent2eSingulier = 22;
inline constexpr std::uint8_t kFlexionParticipeMasculinSingulier = 65;
// Word flag bits and form flag bits that the compiler sets.
inline constexpr std::uint32_t kFormeTraditionnelle = 0x1;
inline constexpr std::uint32_t kFormeRectifiee = 0x2;
inline constexpr std::uint32_t kFormeCanonique = 0x4;
// The elided form of an elidable word («s’», «qu’»): its readings carry the
// elision flag.
inline constexpr std::uint32_t kFormeElidee = 0x100;
inline constexpr std::uint32_t kMotLocution = 1u << 10;
// Every word of the lexicon is a headword of its own entry (the dictionary
// queries keep only such words).
inline constexpr std::uint32_t kMotEntree = 1u << 2;

// One inflection of a form: number (0, 17-20, 21-74) and spelling systems.
struct Flexion {
  std::uint8_t no = 0;
  std::uint8_t regions = 3;
  bool operator<(const Flexion& a) const { return no < a.no; }
  bool operator==(const Flexion& a) const = default;
};

// What the tag table makes of one lexicon entry: one reading per category.
struct Lecture {
  std::uint16_t categorie = 0;
  std::string source;  // the part-of-speech atoms that gave it (":R+:D")
  std::vector<std::uint8_t> flexions;
  std::set<std::uint16_t> traits;        // attributes without value
  std::map<std::uint16_t, int> valeurs;  // attributes with an integer value (442)
  std::set<std::uint16_t> descripteurs;  // semantic classes
  std::uint32_t drapeauxMot = 0;
  bool numeroteeApres = false;  // a further reading (categorie_ajoutee): its word is numbered after the others
};
struct AnalyseEntree {
  std::vector<Lecture> lectures;
  std::uint8_t orthographe = 3;        // 1 traditional, 2 rectified, 3 both
  std::vector<std::string> inconnues;  // atoms the table does not know
  std::string rejet;                   // why no reading, when lectures is empty
  std::string codeVerbe;               // the verb code ("V1_it_q__a"), when a verb
};

// The tag table (outils/lexique/correspondance_etiquettes.tsv).
class Correspondance {
 public:
  static Correspondance Charge(const std::string& chemin);
  // Parses one table from text (the file's format); `nom` names it in errors.
  static Correspondance Lis(const std::string& texte, const std::string& nom);
  AnalyseEntree Analyse(const std::string& etiquettes) const;
  std::size_t NbLignes() const { return nbLignes_; }

 private:
  struct Regle {
    std::vector<std::string> atomes;
    std::string champ;
    std::vector<int> valeurs;
  };
  const Regle* Trouve(const std::string& champ, const std::string& atome) const;
  std::vector<Regle> regles_;
  std::size_t nbLignes_ = 0;
};

// Where a word comes from.
enum class Origine : std::uint8_t { Lexique, Derive, Ajoute };

// One government frame of a word (outils/lexique/regimes.tsv): the frame
// code of its preposition (4138 «à»…), the frame's kind (1 place, 2 time, 5
// complement of a noun, 6 complement of a verb), its construction (2612 bare
// noun, 2616 determined group, 0 either) and its weight in percent.
struct CadreRegime {
  std::uint16_t code = 0;
  std::uint32_t genre = 0;
  std::uint16_t construction = 0;
  int poids = 100;
  auto operator<=>(const CadreRegime&) const = default;
};

struct Forme {
  std::string graphie;  // UTF-8
  std::vector<Flexion> flexions;
  std::uint32_t info = 0;
};

struct Mot {
  std::string lemme;  // UTF-8
  std::uint16_t categorie = 0;
  std::uint32_t no = 0;
  std::uint32_t info = 0;
  std::uint8_t genreNombre = 0;
  std::set<std::uint16_t> traits;
  std::map<std::uint16_t, int> valeurs;
  std::map<std::uint16_t, std::string> textes;  // attributes with a text (UTF-8)
  std::set<std::uint16_t> descripteurs;
  // Its combination table: for a combination code, the partner words' numbers
  // (Mot::ATraitEtendu), sorted.
  std::map<std::uint16_t, std::vector<std::uint32_t>> partenaires;
  std::vector<Forme> formes;  // by spelling
  Origine origine = Origine::Lexique;
  std::uint32_t noEpingle = 0;  // pinned number, 0 for none
  // Made only by further readings (categorie_ajoutee): numbered after the
  // other words, whose numbers it leaves as they were.
  bool numeroteApres = false;
  // A verb's constructions from its verb codes, position by position (the
  // letters of every entry; '_' where none): i, t, n|x, p|q|r, m, e, a.
  std::string constructionsVerbe;
  std::vector<CadreRegime> cadres;  // its government frames
};

// A row of regimes.tsv: the words of these lemmas and category take the frame
// once per preposition.
struct RegimesChoisis {
  std::vector<std::string> lemmes;
  std::uint16_t categorie = 0;
  std::vector<CadreRegime> cadres;
  std::string ou;  // file and line, for the errors
};
std::vector<RegimesChoisis> ChargeRegimes(const std::string& chemin);

// A row of the hand-chosen words (outils/lexique/mots_choisis.tsv).
struct MotChoisi {
  std::string lemme;
  // The lexicon's part-of-speech atom, "+" for a word of ours, "+V" for a
  // verbal locution of ours, ">lemma" to join a word.
  std::string etiquette;
  std::uint16_t categorie = 0;
  std::uint32_t noMot = 0;
  std::set<std::uint16_t> traits;
  std::map<std::uint16_t, int> valeurs;
  std::map<std::uint16_t, std::string> textes;  // 'code="text"' in the attributes
  std::set<std::uint16_t> descripteurs;  // semantic classes ("~code" in the attributes)
  // Combination partners ("code>lemma" or "code>lemma:category" in the
  // attributes; the row's category when none is given).
  struct Partenaire {
    std::uint16_t code = 0;
    std::string lemme;
    std::uint16_t categorie = 0;
  };
  std::vector<Partenaire> partenaires;
  std::string ou;  // file and line, for the errors
  // For "+": its spellings (the lemma when empty); for "=": the spellings
  // it adds, or drops when written "-spelling"; for "+V": one item, the
  // locution's construction letters, placed as in the lexicon's verb codes.
  std::vector<std::string> formes;
};

struct MotFixe {
  int no = 0;
  std::string enumerateur, texte;
  std::uint16_t categorie = 0;
  std::uint32_t noEpingle = 0;
  // The texts of the word's other forms that the lexicon lists as words of
  // their own, of the same category («ils», «elle», «elles» for «il»).
  std::vector<std::string> autresFormes;
  // Filled by the compiler.
  std::uint32_t noMot = 0;
  std::vector<std::uint32_t> nosAutres;  // the word numbers of autresFormes
  Origine origine = Origine::Lexique;
  std::string note;  // how it was placed, when not straight from the lexicon
};

std::vector<MotChoisi> ChargeMotsChoisis(const std::string& chemin);
std::vector<MotFixe> ChargeMotsFixes(const std::string& chemin);
// Word numbers no word may take (outils/lexique/numeros_reserves.tsv).
std::set<std::uint32_t> ChargeNumerosReserves(const std::string& chemin);

// Counts for the compiler's report.
struct Bilan {
  std::size_t entrees = 0, entreesRetenues = 0;
  std::map<std::string, std::size_t> rejets;          // reason -> entries
  std::map<std::string, std::size_t> atomesInconnus;  // atom -> entries
  std::size_t flexionsDedoublees = 0;                 // entries split for more than nine inflections
  std::size_t motsDerives = 0, motsAjoutes = 0;
  std::size_t verbesConjugues = 0;  // added verbs given the forms of a lexicon verb
  std::size_t formes = 0, lemmes = 0;
};

class Compilateur {
 public:
  Compilateur(Correspondance correspondance, std::vector<MotChoisi> choisis, std::vector<MotFixe> fixes,
              std::set<std::uint32_t> reserves = {});

  void AjouteEntree(const std::string& forme, const std::string& lemme, const std::string& etiquettes);
  // Reads a dumped lexicon file ('#' lines are headers).
  void AjouteFichier(const std::string& chemin);
  // Adds the words of ours, places the fixed words, numbers every word.
  void Termine();
  // Gives the dictionary trait to the words of these fixed words (after Termine).
  void AjouteTraitAuxMotsFixes(const std::set<int>& numeros, std::uint16_t trait);
  // Gives the rows' frames to their words (after Termine); a row that names
  // no word of the lexicon raises ErreurLexique.
  void AjouteRegimes(const std::vector<RegimesChoisis>& regimes);
  // Gives trait 4992 to the common nouns that French does not take bare as an
  // object or attribute (after AjouteRegimes); returns their count. See
  // NomJamaisNu.
  std::size_t MarqueNomsJamaisNus();
  // Gives trait 4995 to the common nouns whose word holds both genders under
  // distinct spellings (see NomDeDeuxGenres); returns their count.
  std::size_t MarqueNomsDeDeuxGenres();

  const std::vector<Mot>& Mots() const { return mots_; }
  const std::vector<MotFixe>& MotsFixes() const { return fixes_; }
  const Bilan& DonneBilan() const { return bilan_; }
  // The word of a number (after Termine), or null.
  const Mot* MotPourNo(std::uint32_t no) const;
  // Every word of a lemma and category (after Termine).
  std::vector<const Mot*> MotsPour(const std::string& lemme, std::uint16_t categorie) const;
  // Spellings in ascending UTF-16 order with their homograph entries: (word index, form index).
  std::vector<std::pair<std::string, std::vector<std::pair<std::size_t, std::size_t>>>> FormesTriees() const;

 private:
  Mot& DonneMot(const std::string& lemme, std::uint16_t categorie);
  void AjouteForme(Mot& mot, const std::string& graphie, const std::vector<std::uint8_t>& flexions,
                   std::uint8_t regions);
  void AjouteFormesChoisies(Mot& mot, const MotChoisi& choisi);
  void AppliqueChoisis();
  void AjouteLocutionVerbale(const MotChoisi& choisi);
  void PlaceMotsFixes();
  // The attributes and spellings of the "=" rows of words that only a fixed word makes
  // (a fixed word's category the lexicon does not give its lemma).
  void AppliqueChoisisDesMotsFixes();
  // The verbs added with their text only get the forms of the lexicon verb
  // that ends most like them (outils/lexique/ecrit_conjugaisons.cpp).
  void ConjugueVerbesSansFormes();
  void Numerote();
  // The rows' combination partners, by number (after Numerote); a partner
  // the lexicon lacks raises ErreurLexique.
  void RelieCombinaisons();
  void PlaceLecturesAjoutees();
  void CompleteMots();
  void VerifieCapacites() const;

  Correspondance correspondance_;
  std::vector<MotChoisi> choisis_;
  std::vector<const MotChoisi*> choisisDesMotsFixes_;
  std::vector<MotFixe> fixes_;
  std::set<std::uint32_t> reserves_;
  std::vector<Mot> mots_;
  // The further readings (categorie_ajoutee) of the entries, placed once every
  // other word is made: (lemma, reading, spelling, spelling set).
  struct LectureAjoutee {
    std::string lemme;
    Lecture lecture;
    std::string forme;
    std::uint8_t orthographe;
  };
  std::vector<LectureAjoutee> lecturesAjoutees_;
  std::map<std::pair<std::string, std::uint16_t>, std::size_t> index_;
  std::map<std::string, std::vector<std::size_t>> parLemme_;
  std::map<std::uint32_t, std::size_t> parNo_;
  // Category overrides of the chosen words: (lemma, atom) -> row.
  std::map<std::pair<std::string, std::string>, std::size_t> surcharges_;
  // Inflected forms the lexicon lists as lemmas of their own: (lemma,
  // category) -> the lemma whose word they join.
  std::map<std::pair<std::string, std::uint16_t>, std::string> fusions_;
  // Lemmas of the lexicon's civility titles and nouns of title (:T).
  std::set<std::string> lemmesTitres_;
  // Lemmas the lexicon also reads as adjectives (:A).
  std::set<std::string> lemmesAdjectifs_;
  // Lemmas the read file conjugates in the third group (:V3).
  std::set<std::string> lemmesTroisiemeGroupe_;
  Bilan bilan_;
  bool termine_ = false;
};

// Whether a common noun is never taken bare as an object or attribute
// (Compilateur::MarqueNomsJamaisNus), given whether its lemma also reads as an
// adjective and is a title.
bool NomJamaisNu(const Mot& m, bool aussiAdjectif, bool titre);

// Whether a common noun of the lexicon pairs a masculine and a feminine
// spelling in the singular: a form of masculine inflections only and another
// of feminine inflections only («acteur»/«actrice», «ami»/«amie»); an
// epicene noun («élève») does not.
bool NomDeDeuxGenres(const Mot& m);

// UTF-8 helpers shared by the writers.
std::u16string VersU16(const std::string& s);
std::string VersU8(const std::u16string& s);
std::u16string Minuscules(std::u16string s);
std::u16string SansAccents(std::u16string s);

}  // namespace lexique
