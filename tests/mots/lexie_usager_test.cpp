// User lexemes: records of the personal-dictionary store, semantic
// attributes, XML, notes, export line and spellings.
#include <gtest/gtest.h>

#include <map>

#include "fabrique_mots_test.h"
#include "kdt/flux_texte.h"
#include "mots/lexie_usager.h"

namespace {

// In-memory store the tests fill through its public maps. The span returned for a record views the
// vector held in the map, so it lasts only until that vector is resized or replaced; an absent
// record gives an empty span.
class SourceEssai : public SourceDicoUsager {
 public:
  std::span<const std::uint8_t> DonneEnregistrement(std::int32_t no) const override {
    auto it = enregistrements.find(no);
    return it == enregistrements.end() ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(it->second);
  }
  // The record number is ignored: spellings are keyed by code alone, so two words asking for the
  // same code get the same text. An absent code gives a null string, while an absent note gives an
  // empty one.
  kdt::ChaineN DonneGraphie(std::int32_t, std::uint16_t code) const override {
    auto it = graphies.find(code);
    return it == graphies.end() ? kdt::ChaineN() : it->second;
  }
  kdt::ChaineN DonneNote(std::uint32_t no) const override {
    auto it = notes.find(no);
    return it == notes.end() ? kdt::ChaineN("") : it->second;
  }
  std::map<std::int32_t, std::vector<std::uint8_t>> enregistrements;
  std::map<std::uint16_t, kdt::ChaineN> graphies;
  std::map<std::uint32_t, kdt::ChaineN> notes;
};

// Builds a record: a ten-byte header, then four bytes per item with the code first. Kind 4 with
// casing 1 makes byte 4 equal to 0x42.
std::vector<std::uint8_t> Enregistrement(unsigned genre, std::uint16_t drapeaux, std::uint32_t note,
                                         std::initializer_list<std::uint8_t> items, unsigned casse = 1) {
  std::vector<std::uint8_t> r(10, 0);
  r[4] = static_cast<std::uint8_t>((genre << 4) | (casse << 1));
  // The note number's three bytes are stored high, low, middle: 0x010203 becomes 01 03 02. The
  // flags after it are plain low byte first, so 0x104 becomes 04 01.
  r[5] = static_cast<std::uint8_t>(note >> 16);
  r[6] = static_cast<std::uint8_t>(note);
  r[7] = static_cast<std::uint8_t>(note >> 8);
  r[8] = static_cast<std::uint8_t>(drapeaux);
  r[9] = static_cast<std::uint8_t>(drapeaux >> 8);
  for (std::uint8_t i : items) r.insert(r.end(), {i, 0, 0, 0});
  return r;
}

// Each test gets a fresh store, installed globally; TearDown uninstalls it so that no later test
// reads its records.
struct Usager : ::testing::Test {
  void SetUp() override {
    source = std::make_shared<SourceEssai>();
    InstalleSourceDicoUsager(source);
  }
  void TearDown() override { InstalleSourceDicoUsager(nullptr); }
  // Makes a lexeme with a null dictionary form, so its traits and classes have to come from the
  // store. The record must therefore be stored, and its number set, before the initialisation
  // runs.
  std::unique_ptr<LexieU> Lexeme(std::int32_t no, const char* texte, typCateg categorie, std::uint32_t classe = 0) {
    auto l = std::make_unique<LexieU>();
    l->MetsNoEnregistrement(no);
    l->MetsClasseMorpho(classe);
    l->InitialiseDepuisForme(nullptr, kdt::ChaineN(texte), categorie, nullptr);
    return l;
  }
  // The collector is given a throwaway lexeme, so only the names, joined by "+", come out of the
  // call.
  kdt::ChaineN Noms(LexieU& l, unsigned genre) {
    kdt::ChaineN noms("");
    Lexie jetable;
    CollecteurAttributs c(nullptr, jetable);
    l.CollecteAttributsSemantiques(c, genre, &noms);
    return noms;
  }
  // All three fields must match: a descriptor with a non-zero Code1 is not found when `code1` is
  // left at 0.
  static bool AClasse(const Lexie& l, std::uint16_t code2, std::uint16_t code1 = 0) {
    for (const auto& d : l.Descripteurs())
      if (d.Code2 == code2 && d.Code1 == code1 && d.Poids == 128) return true;
    return false;
  }
  std::shared_ptr<SourceEssai> source;
};

}  // namespace

TEST_F(Usager, NumeroNegatifEtItems) {
  source->enregistrements[12] = Enregistrement(4, 0, 0, {1, 6, 7, 0, 2});
  auto l = Lexeme(12, "blogue", 45);
  // The word number is the record number negated.
  EXPECT_EQ(l->DonneNoMot(), -12);
  EXPECT_TRUE(l->ADrapeau(5));
  EXPECT_TRUE(l->ATrait(9));
  EXPECT_FALSE(l->ATrait(2899));
  EXPECT_TRUE(l->ATrait(437));
  EXPECT_FALSE(l->ATrait(10));  // after the end item
}

TEST_F(Usager, EnregistrementsEndommages) {
  // Items running off the end of the record, a kind above 9, a short record,
  // a missing record: nothing is read past the bytes the store holds.
  source->enregistrements[1] = Enregistrement(15, 0xFFFF, 0, {1, 12, 3});
  // The record drops from 22 to 20 bytes. The third item starts at byte 18, so its code is still
  // there but its last two bytes are not, and an incomplete item gives no trait.
  source->enregistrements[1].resize(source->enregistrements[1].size() - 2);
  // Byte 4 reads as kind 4, but the record stops before the ten-byte header ends, so no flags are
  // taken from it.
  source->enregistrements[2] = {0, 0, 0, 0, 0x42};
  auto a = Lexeme(1, "x", 45);
  EXPECT_TRUE(a->ATrait(9));
  EXPECT_TRUE(a->NePasUtiliserPourAnalyse());
  EXPECT_FALSE(a->ATrait(11));             // its item is cut
  EXPECT_TRUE(a->Descripteurs().empty());  // kind 15 counts as none
  auto b = Lexeme(2, "y", 45);
  EXPECT_EQ(b->NbTraits(), 0u);
  EXPECT_EQ(b->DonneDrapeauxSemantiques(), 0);
  auto c = Lexeme(3, "z", 45);
  EXPECT_EQ(c->NbTraits(), 0u);
  EXPECT_TRUE(c->DonneCommentaire().EstVide());
}

TEST_F(Usager, NomsPropresEtXML) {
  // Flag 0x4 gives the place class and 0x100 the town class 1524. Class 1677 appears only when 0x4
  // stands without 0x100, as the second record shows.
  source->enregistrements[1] = Enregistrement(5, 0x4 | 0x100, 0, {});
  auto ville = Lexeme(1, "Laval", 68);
  EXPECT_TRUE(AClasse(*ville, 1645, 581));
  EXPECT_TRUE(AClasse(*ville, 1524));
  EXPECT_FALSE(AClasse(*ville, 1677));
  EXPECT_EQ(Noms(*ville, 5), kdt::ChaineN("Lieu+Ville"));
  std::string xml;
  ville->EcritAttributsXML(68, xml);
  EXPECT_EQ(xml, "  <attributs>\n    <lieu/>\n    <ville/>\n  </attributs>\n");
  source->enregistrements[2] = Enregistrement(5, 0x4, 0, {});
  auto lieu = Lexeme(2, "Ailleurs", 68);
  EXPECT_TRUE(AClasse(*lieu, 1645, 581));
  EXPECT_TRUE(AClasse(*lieu, 1677));
  // With no flag set, nothing at all is written, not even an empty attributs element.
  source->enregistrements[3] = Enregistrement(3, 0, 0, {});
  std::string rien;
  Lexeme(3, "x", 1)->EcritAttributsXML(1, rien);
  EXPECT_TRUE(rien.empty());
}

TEST_F(Usager, NomsCommunsEtAdjectifs) {
  source->enregistrements[1] = Enregistrement(4, 0x20 | 0x8, 0, {});
  auto chose = Lexeme(1, "truc", 45);
  EXPECT_TRUE(AClasse(*chose, 1511));
  EXPECT_TRUE(chose->ATrait(1069));
  EXPECT_EQ(Noms(*chose, 4), kdt::ChaineN("Chose+Entite"));
  // Flag 0x8 without 0x20 gives neither trait 1069 nor a descriptor.
  source->enregistrements[2] = Enregistrement(4, 0x8, 0, {});
  auto seul = Lexeme(2, "truc", 45);
  EXPECT_FALSE(seul->ATrait(1069));
  EXPECT_TRUE(seul->Descripteurs().empty());
  source->enregistrements[3] = Enregistrement(1, 0x2, 0, {});
  auto adj = Lexeme(3, "bleuet", 51);
  EXPECT_FALSE(AClasse(*adj, 1641) || AClasse(*adj, 1668));
  EXPECT_TRUE(adj->ATrait(2510) && adj->ATrait(2512));
}

TEST_F(Usager, NotesEtLigneDExport) {
  source->enregistrements[1] = Enregistrement(4, 0, 7, {});
  source->notes[7] = kdt::ChaineN("abc");
  // The mark is put before a note that lacks it, not doubled when already there, and not added to
  // an empty note.
  EXPECT_EQ(Lexeme(1, "x", 45)->DonneCommentaire(), kdt::ChaineN("◊ abc"));
  source->notes[7] = kdt::ChaineN("◊déjà");
  EXPECT_EQ(Lexeme(1, "x", 45)->DonneCommentaire(), kdt::ChaineN("◊déjà"));
  source->notes[7] = kdt::ChaineN("");
  EXPECT_TRUE(Lexeme(1, "x", 45)->DonneCommentaire().EstVide());
  source->notes[7] = kdt::ChaineN("a\tb\nc\\d");
  source->enregistrements[1] = Enregistrement(4, 0x2, 7, {});
  auto l = Lexeme(1, "gars", 45, 0x6 | (22u << 4));
  std::string ligne;
  l->Complete(&ligne, nullptr);
  // Eight fields separated by tabs. In the note, tab, newline and backslash become \t, \r and a
  // doubled backslash, so its text cannot split the line or a field.
  EXPECT_EQ(ligne, "gars\tNom\t\t\tgars\tgars\tPersonne\t◊ a\\tb\\rc\\\\d");

  // The reading writes the same line into a text stream.
  struct Flux : kdt::FichierFluxBase {
    void Ecris(char16_t c) override { texte += kdt::ChaineN(std::u16string(1, c)).PreteUTF8(); }
    void Ecris(std::string_view t) override { texte += t; }
    std::string texte;
  } flux;
  Mot m;
  // The lexeme is handed over to the reading and `l` is null from here on, so the direct export
  // has to come first.
  m.Initialise(0, 1, kdt::ChaineN("gars"), kdt::ChaineN("gars"), 0, l.release());
  m.EcrisLigneEchange(flux);
  EXPECT_EQ(flux.texte, ligne);
}

TEST_F(Usager, GraphiesGenreNombre) {
  source->enregistrements[1] = Enregistrement(4, 0, 0, {});
  auto chat = Lexeme(1, "chat", 45, 2 | (1u << 4));
  kdt::ChaineN s;
  chat->DonneGraphiesGenreNombre(nullptr, false, 1, 1, 0, 0, s, nullptr);
  EXPECT_EQ(s, kdt::ChaineN("chat"));
  kdt::ChaineN pluriel("chat");
  // Gender and number are the same as in the call above; the fifth argument, 15 instead of 0, and
  // the pre-filled string are what differ.
  chat->DonneGraphiesGenreNombre(nullptr, false, 1, 1, 15, 0, pluriel, nullptr);
  EXPECT_EQ(pluriel, kdt::ChaineN("chats"));
  // With class value 6 | (22 << 4), the same arguments leave the text unchanged.
  auto invariable = Lexeme(1, "souris", 45, 6 | (22u << 4));
  kdt::ChaineN souris("souris");
  invariable->DonneGraphiesGenreNombre(nullptr, false, 1, 1, 15, 0, souris, nullptr);
  EXPECT_EQ(souris, kdt::ChaineN("souris"));
  source->enregistrements[2] = Enregistrement(7, 0, 0, {});
  LexieUVerbe verbe(3);
  verbe.MetsNoEnregistrement(2);
  verbe.InitialiseDepuisForme(nullptr, kdt::ChaineN("bloguer"), 151, nullptr);
  // Starting from "x" proves that the call clears the output for a verb instead of leaving it
  // untouched.
  kdt::ChaineN v("x");
  verbe.DonneGraphiesGenreNombre(nullptr, false, 1, 1, 0, 0, v, nullptr);
  EXPECT_TRUE(v.EstNulle());
  std::unique_ptr<Lexie> copie(verbe.Clone(nullptr, false));
  EXPECT_EQ(copie->DonneNoMot(), -2);
  EXPECT_TRUE(copie->EstVerbeLexie());
  std::int32_t modele = 0;
  EXPECT_TRUE(copie->DonneNoModeleConjugaison(modele));
  EXPECT_EQ(modele, 3);
}

// A word of the current personal dictionaries spells itself with its own
// forms, whatever its text would form, and its gender and number follow them;
// its copies keep them.
TEST_F(Usager, GraphiesPropresDuMotPerso) {
  // No record 0 is stored, so the spellings can only come from the forms set next.
  auto zorgal = Lexeme(0, "zorgal", 45);
  // Order: masculine singular, masculine plural, feminine singular, feminine plural. Gender 1 with
  // number 2 thus takes the second, "zorgaux"; an empty entry means the word lacks that form.
  zorgal->MetsFormesGenreNombre({kdt::ChaineN("zorgal"), kdt::ChaineN("zorgaux"), kdt::ChaineN(""), kdt::ChaineN("")});
  struct Cas {
    std::uint8_t genre, nombre;
    const char* attendu;
  };
  // Copied after the forms are set, so the loop checks that cloning carries them over.
  std::unique_ptr<Lexie> copie(zorgal->Clone(nullptr, false));
  for (Lexie* l : {static_cast<Lexie*>(zorgal.get()), copie.get()})
    for (Cas c : {Cas{1, 1, "zorgal"}, Cas{1, 2, "zorgaux"}, Cas{2, 1, ""}, Cas{2, 2, ""}}) {
      kdt::ChaineN s;
      l->DonneGraphiesGenreNombre(nullptr, false, c.genre, c.nombre, 0, 0, s, nullptr);
      EXPECT_EQ(s.PreteUTF8(), c.attendu) << int(c.genre) << int(c.nombre);
    }
  // Both feminine entries are empty, hence masculine only; singular and plural are both filled,
  // hence neither number alone.
  EXPECT_TRUE(zorgal->EstMasculinSeulement());
  EXPECT_FALSE(zorgal->EstSingulierSeulement() || zorgal->EstPlurielSeulement());
}
