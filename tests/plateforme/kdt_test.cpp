/*
 * Checks the base library's text, run-once, logging, exception and file code, then the language
 * model's file format and lookups. The text cases mostly run tables of inputs with expected
 * results, so a new edge case is usually one more row. The file cases work in a DossierDonneesTest
 * of their own and go round trip: write through the library, damage or replace the bytes on disk,
 * read again, and expect either the exact data or an exception. Several expected numbers are
 * checksums of formats already on disk; if one stops matching, files written earlier would be
 * refused, so the algorithm must stay as it is rather than the number.
 */
#include <gtest/gtest.h>

#include <QChar>

#include <map>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "commun/donnees_test.h"
#include "kdt/chaine.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers_partages.h"
#include "kdt/fichiers.h"
#include "kdt/journal.h"
#include "kdt/ligatures.h"
#include "kdt/operations.h"
#include "verbule/modele_de_langue.h"

namespace {

using kdt::ChaineN;

TEST(Chaine, Utf8EtUtf16) {
  ChaineN c("Œuvre d’été 😀");
  // Lengths count UTF-16 units, not characters: twelve characters up to the last space take one
  // unit each and the emoji takes a surrogate pair, hence 14.
  EXPECT_EQ(c.Longueur(), 14u);
  EXPECT_EQ(c.PreteUTF8(), "Œuvre d’été 😀");
  // Null and empty are distinct states: a default-constructed string is null, one built from "" is
  // empty but not null.
  EXPECT_TRUE(ChaineN().EstNulle());
  EXPECT_FALSE(ChaineN("").EstNulle());
  // A high surrogate with no partner has no UTF-8 form, so it comes out as the three bytes of
  // U+FFFD.
  EXPECT_EQ(ChaineN(std::u16string{u'a', char16_t(0xD800)}).PreteUTF8(), "a\xEF\xBF\xBD");
  EXPECT_EQ(kdt::Utf8VersUtf16("\xC3"), u"\uFFFD");  // truncated sequence
  EXPECT_EQ(kdt::Utf8VersUtf16("a\xE2\x82"), u"a\uFFFD");
}

// Invalid UTF-8: one U+FFFD per maximal invalid subpart; nothing invalid
// may decode to a character (an overlong «c», «/», «.» or U+0000, an encoded
// surrogate, a code point past U+10FFFF).
TEST(Chaine, Utf8InvalideRemplace) {
  // One row: the input bytes, the UTF-16 they must give, and whether the decoder must report them
  // as malformed.
  struct Cas {
    std::string_view utf8;
    std::u16string_view attendu;
    bool malforme;
  };
  // Some literals are split because a hex escape takes as many hex digits as follow: "\xAFb" in
  // one piece would be read as a single escape. In the long mixed row, F1 80 80, E1 80 and C2 are
  // three sequences cut short, giving one U+FFFD apiece, while the later stray continuation bytes
  // give one per byte.
  const Cas cas[] = {
      {"\xC1\xA3hat", u"\uFFFD\uFFFDhat", true},  // overlong «c»
      {"a\xC0\xAF"
       "b",
       u"a\uFFFD\uFFFDb", true},
      {"1\xC0\xAE"
       "5",
       u"1\uFFFD\uFFFD"
       "5",
       true},
      {"\xC0\x80", u"\uFFFD\uFFFD", true},
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", true},
      {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD", true},
      {"\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", true},  // surrogate pair
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", true},                      // past U+10FFFF
      {"\xF5\x80", u"\uFFFD\uFFFD", true},
      {"\xFF", u"\uFFFD", true},
      {"\x80"
       "a",
       u"\uFFFD"
       "a",
       true},
      {"\xE2\x82"
       "a",
       u"\uFFFD"
       "a",
       true},  // truncated: one for the valid start
      {"\xF0\x9F\x98", u"\uFFFD", true},
      {"a\xF1\x80\x80\xE1\x80\xC2"
       "b\x80"
       "c\x80\xBF"
       "d",
       u"a\uFFFD\uFFFD\uFFFD"
       "b\uFFFD"
       "c\uFFFD\uFFFD"
       "d",
       true},
      {"\xC2\x80\xDF\xBF", u"\u0080\u07FF", false},  // the bounds that stay valid
      {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80", u"\u0800\uD7FF\uE000", false},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF", false},
      {"chat", u"chat", false},
  };
  for (const Cas& c : cas) {
    // Starts as the opposite of the expected answer, so a decoder that leaves the flag unwritten
    // fails on valid input as well as on invalid input.
    bool malforme = !c.malforme;
    EXPECT_EQ(kdt::Utf8VersUtf16(c.utf8, &malforme), c.attendu) << testing::PrintToString(std::string(c.utf8));
    EXPECT_EQ(malforme, c.malforme) << testing::PrintToString(std::string(c.utf8));
  }
  bool malforme = false;
  // The string class's own entry point must pass the flag through and give the same replacements
  // as the free function.
  EXPECT_EQ(ChaineN::DepuisUTF8("\xC0\xAF", &malforme).U16(), u"\uFFFD\uFFFD");
  EXPECT_TRUE(malforme);
}

TEST(Chaine, Operations) {
  ChaineN c("  l'été   est  là ");
  // Both calls change c itself, and the checks on its start and end below rely on that: the prefix
  // is tested with the curly apostrophe although the text was typed with the straight one.
  c.ConsolideBlancs().NormaliseApostrophe();
  EXPECT_EQ(c.PreteUTF8(), "l’été est là");
  // A lone blank keeps its kind, so the no-break space in "14 h" and the thin space in "30 min"
  // survive. The run of space, no-break space, space becomes one ordinary space, and the final tab
  // is dropped.
  EXPECT_EQ(ChaineN(u"14\u00A0h \u00A0 30\u2009min\t").ConsolideBlancs().U16(), u"14\u00A0h 30\u2009min");
  EXPECT_TRUE(c.CommencePar(ChaineN("l’")));
  EXPECT_TRUE(c.TerminePar(ChaineN("là")));
  EXPECT_EQ(ChaineN("œuf").Deligature().PreteUTF8(), "oeuf");
  EXPECT_EQ(ChaineN("ÉCOLE").Minusculise().PreteUTF8(), "école");
  EXPECT_EQ(ChaineN("écho").MajusculisePremiereLettre().PreteUTF8(), "Écho");
  // Positions and counts past the end are clamped: starting at 5 in a text of 3 gives an empty
  // text, and removing 10 units from 3 leaves 0 instead of wrapping round.
  EXPECT_EQ(ChaineN("abc").SousChaine(5).PreteUTF8(), "");
  EXPECT_EQ(ChaineN("abc").EnleveFin(10).Longueur(), 0u);
  // The replacement contains the pattern, so a search resuming inside the text just inserted would
  // not end; it has to resume after it.
  EXPECT_EQ(ChaineN("a-b-c").Remplace(ChaineN("-"), ChaineN("--")).PreteUTF8(), "a--b--c");
  EXPECT_EQ(kdt::UniCaractere::SansAccent(u'é'), u'e');
  // Beyond the built tables: a canonical decomposition gives its first
  // character, a compatibility one or none leaves the character.
  for (const auto& [c, attendu] : {std::pair{u'\u3094', u'\u3046'}, std::pair{u'\uAC00', u'\u1100'},
                                   std::pair{u'\uF900', u'\u8C48'}, std::pair{u'\uFB1D', u'\u05D9'},
                                   std::pair{u'\uFB00', u'\uFB00'}, std::pair{u'\u30A2', u'\u30A2'}})
    EXPECT_EQ(kdt::UniCaractere::SansAccent(c), attendu) << static_cast<int>(c);
  EXPECT_TRUE(kdt::UniCaractere::EstVoyelleOuH(u'H'));
  EXPECT_TRUE(kdt::UniCaractere::EstApostrophe(u'\u2019'));
}

// Ligatures written out in the text's own buffer when it holds the longer
// text: each one, several together, at either end.
TEST(Chaine, DeligatureEnPlace) {
  // The result is longer than the input by one unit for a two-letter ligature and by two for a
  // three-letter one. "ﬃﬃﬃ" grows from 3 units to 9, where writing forward over the same buffer
  // would overwrite ligatures still to be read.
  const struct {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"œuf", "oeuf"},     {"ŒUF", "OEUF"},       {"cæcum", "caecum"},     {"Æ", "AE"},
      {"ﬀ", "ff"},         {"ﬁn", "fin"},         {"ﬂeur", "fleur"},       {"eﬃcace", "efficace"},
      {"ﬄ", "ffl"},        {"ﬅ", "st"},           {"ﬆ", "st"},             {"sans", "sans"},
      {"", ""},            {"sœur et cœur ﬁnis", "soeur et coeur finis"}, {"ﬃﬃﬃ", "ffiffiffi"},
  };
  for (const auto& c : cas) EXPECT_EQ(ChaineN(c.texte).Deligature().PreteUTF8(), c.attendu) << c.texte;
  std::u16string tampon;
  // The large reserve puts the storage on the heap. A text this short could otherwise sit inside
  // the string object, and moving it would then change its address whatever Deligature does.
  tampon.reserve(64);
  tampon = u"cœur ﬃ";
  ChaineN texte(std::move(tampon));
  // Taken after the move, so the comparison below concerns Deligature alone. The text grows from 6
  // units to 9, well within the 64 reserved, so the buffer has no reason to change.
  const char16_t* avant = texte.Donnees();
  EXPECT_EQ(texte.Deligature().U16(), u"coeur ffi");
  EXPECT_EQ(texte.Donnees(), avant);
}

// The pairs written for œ and æ, whatever the case, and the pairs that only
// look like them.
TEST(Chaine, PairesDeLigature) {
  // Order and accents count while case does not, even mixed: "aE" is a pair, "eo" and "oé" are
  // not. The ligature character followed by e is not a pair either.
  const struct {
    char16_t a, b;
    bool paire;
  } cas[] = {
      {u'o', u'e', true},  {u'O', u'E', true},  {u'a', u'E', true},  {u'A', u'e', true},
      {u'o', u'é', false}, {u'ô', u'e', false}, {u'e', u'o', false}, {u'o', u'f', false},
      {u'o', u'%', false}, {u'œ', u'e', false},
  };
  for (const auto& c : cas) EXPECT_EQ(kdt::EstPaireLigature(c.a, c.b), c.paire) << int(c.a) << " " << int(c.b);
}

// Word separators: blanks, punctuation and symbols, on both sides of the end
// of the character tables (U+3000) and at their first code unit.
TEST(Chaine, SeparateursDeMots) {
  // The rows around U+3000 straddle the change from table lookup to the other path: U+2FFF is the
  // last unit served by the tables, U+3000 the first one past them. Full-width forms are split by
  // nature, the comma separating and the letter A not.
  const std::pair<char16_t, bool> cas[] = {
      {u'\0', false},     {u' ', true},        {u'\t', true},      {u',', true},        {u'\'', true},
      {u'-', true},       {u'+', true},        {u'a', false},       {u'Z', false},       {u'7', false},
      {u'\u00A0', true},  {u'\u00AB', true},   {u'\u00A9', true},   {u'\u00E9', false},  {u'\u0153', false},
      {u'\u2019', true},  {u'\u20AC', true},   {u'\u2FFF', false},  {u'\u3000', true},   {u'\u3001', true},
      {u'\u4E00', false}, {u'\uFF0C', true},   {u'\uFF21', false},
  };
  for (const auto& [c, separateur] : cas)
    EXPECT_EQ(kdt::UniCaractere::EstSeparateurDeMots(c), separateur) << static_cast<int>(c);
}

// The word separators the character tables keep below U+3000, and those
// asked beyond them, are Unicode's: every code unit of the BMP.
TEST(Chaine, SeparateursDeMotsDuPlanDeBase) {
  int ecarts = 0;
  // The counter is wider than the 16-bit unit on purpose: a char16_t would wrap from 0xFFFF to 0
  // and the loop would not end.
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    const auto c = static_cast<char16_t>(u);
    const QChar q(c);
    // Qt's character categories serve as the reference for punctuation and symbols. Blanks are
    // taken from EstBlanc itself, so this comparison does not check which characters count as
    // blank.
    if (kdt::UniCaractere::EstSeparateurDeMots(c) != (kdt::UniCaractere::EstBlanc(c) || q.isPunct() || q.isSymbol())) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(u);
      // Stops at ten differences, since a shifted table could otherwise report thousands of them.
      if (++ecarts == 10) return;
    }
  }
}

// Texts compared by their bytes: one unit changed anywhere (in its high byte
// only), in the runs of four units or in what is left after them, or one
// unit fewer, and they differ; a view without storage equals the empty text.
TEST(Chaine, EgaliteDesUnites) {
  // Lengths 0 to 9 cover no run of four, one run and two runs, with remainders of 0 to 3 units
  // after the first; 9 is two runs and one unit.
  for (std::size_t n = 0; n <= 9; ++n) {
    const std::u16string a(n, u'a');
    // A separate copy has its own storage, so equality has to come from the contents and not from
    // matching addresses.
    const std::u16string copie(a);
    EXPECT_TRUE(kdt::MemesUnites(a, copie)) << n;
    EXPECT_TRUE(kdt::ChaineN(a) == kdt::ChaineN(copie)) << n;
    if (n > 0) {
      // Dropping the first of n identical letters leaves a view whose units all match; only the
      // length tells the two apart.
      EXPECT_FALSE(kdt::MemesUnites(a, std::u16string_view(a).substr(1))) << n;
    }
    for (std::size_t i = 0; i < n; ++i) {
      std::u16string b = a;
      // U+0161 and 'a' (U+0061) share the low byte 0x61 and differ in the high byte, so a
      // comparison that narrowed units to bytes would call them equal.
      b[i] = u'\u0161';
      EXPECT_FALSE(kdt::MemesUnites(a, b)) << n << " " << i;
      EXPECT_FALSE(kdt::ChaineN(a) == kdt::ChaineN(b)) << n << " " << i;
    }
  }
  // A default view has a null data pointer and length 0; it must compare equal to an empty
  // literal, whose pointer is not null.
  EXPECT_TRUE(kdt::MemesUnites(std::u16string_view(), u""));
}

TEST(Operations, OperationUniqueReessaieApresException) {
  kdt::OperationUnique o;
  int appels = 0;
  // The exception reaches the caller and the operation stays not done, so the next call runs
  // again. The count goes 1 for the throwing run, 2 for the successful one, and the third call is
  // skipped.
  EXPECT_THROW(o([&] {
                 ++appels;
                 throw std::runtime_error("non");
               }),
               std::runtime_error);
  EXPECT_FALSE(o.EstFaite());
  o([&] { ++appels; });
  o([&] { ++appels; });
  EXPECT_EQ(appels, 2);
  // Resetting makes the operation due again, so one further call runs and brings the count to 3.
  o.Reinitialise();
  o([&] { ++appels; });
  EXPECT_EQ(appels, 3);
}

TEST(Operations, OperationUniqueEntreFils) {
  kdt::OperationUnique o;
  std::atomic<int> appels{0};
  std::vector<std::thread> fils;
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&] {
      o([&] {
        // The pause keeps the first run going while the other threads arrive, so they meet an
        // operation in progress rather than one already finished.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++appels;
      });
    });
  // Joining first makes the count final, and keeps the locals captured by reference alive for as
  // long as a thread may use them.
  for (auto& f : fils) f.join();
  EXPECT_EQ(appels.load(), 1);
}

TEST(Operations, VariableParesseuse) {
  // Declared before the variable so that they outlive it: its two functions hold references to
  // them.
  int creations = 0, liberations = 0;
  kdt::VariableParesseuse<int*> v([&] { return new int(++creations); },
                                  [&](int*& p) {
                                    delete p;
                                    ++liberations;
                                  });
  EXPECT_FALSE(v.EstCreee());
  // The created value is the creation number, so reading 1 twice shows that the second access
  // reused the first object. After the reset, 2 shows that a new one was made.
  EXPECT_EQ(*v.Donne(), 1);
  EXPECT_EQ(*v.Donne(), 1);
  v.Reinitialise();
  EXPECT_EQ(*v.Donne(), 2);
  // Releases the second object while the counters can still be read: two creations must be matched
  // by two releases.
  v.Reinitialise();
  EXPECT_EQ(liberations, 2);
}

TEST(Operations, GroupeAttendSesOperations) {
  kdt::FileOperations file(2);
  kdt::GroupeOperations groupe;
  std::atomic<int> faites{0};
  for (int i = 0; i < 10; ++i)
    groupe.AjouteOperationBloc(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          // Counted before the possible throw, so an operation that fails still adds to the total
          // of ten.
          ++faites;
          if (faites == 3) throw std::runtime_error("swallowed");
        },
        file);
  // The wait must return even when an operation threw: a failed one has to leave the running count
  // like the others, or NbEnCours would not come back to 0. The exception does not come out here.
  groupe.AttendreLaFinDesOperations();
  EXPECT_EQ(faites.load(), 10);
  EXPECT_EQ(groupe.NbEnCours(), 0u);
}

TEST(Journal, LignesGardees) {
  kdt::DJournalisation j("Essai");
  kdt::Journalisation::AjouteEntree(j, 2, "une ligne");
  EXPECT_EQ(j.DonneDernieresEntrees(), std::vector<std::string>{"une ligne"});
  // With the line above, 301 entries go in and 256 are kept. The last one being "299" shows that
  // the oldest are dropped to make room, not the newest refused.
  for (int i = 0; i < 300; ++i) j.Ecris(0, std::to_string(i));
  EXPECT_EQ(j.DonneDernieresEntrees().size(), 256u);
  EXPECT_EQ(j.DonneDernieresEntrees().back(), "299");
}

TEST(Exceptions, MessageComplet) {
  kdt::exceptions::Exception e(ChaineN("Titre"), ChaineN("détail"));
  EXPECT_EQ(e.MessageComplet().PreteUTF8(), "Titre : détail");
  EXPECT_STREQ(e.what(), "Titre : détail");
  // With an empty title the separator goes too, leaving the detail alone rather than " : seul".
  EXPECT_EQ(kdt::exceptions::Exception(ChaineN(""), ChaineN("seul")).MessageComplet().PreteUTF8(), "seul");
}

TEST(Fichiers, ProjectionVerifiee) {
  DossierDonneesTest d(false);
  d.Ecrase("f.bin", "abcdef");
  kdt::FichierMMap f(kdt::UniChemin((d.Dicos() / "f.bin").string()));
  EXPECT_EQ(f.Taille(), 6u);
  // The arguments are a start and a length. Start 2 with length 4 ends exactly at byte 6, the
  // longest range allowed from there; one byte further on is refused.
  EXPECT_EQ(f.Plage(2, 4)[0], 'c');
  EXPECT_THROW(f.Plage(3, 4), kdt::exceptions::Exception);
  // A start past the end is refused even for a length of zero.
  EXPECT_THROW(f.Plage(7, 0), kdt::exceptions::Exception);
  // 1 + SIZE_MAX wraps to 0, so a check written as start + length <= size would let this through;
  // the length has to be compared with what remains after the start.
  EXPECT_THROW(f.Plage(1, SIZE_MAX), kdt::exceptions::Exception);
  try {
    kdt::FichierMMap absent(kdt::UniChemin((d.Dicos() / "absent").string()));
    FAIL();
  } catch (const kdt::exceptions::Exception& e) {
    // The message must name the missing file, so that an error seen far from the call still says
    // which one it was.
    EXPECT_NE(std::string(e.what()).find("absent"), std::string::npos);
  }
}

// A whole-file write replaces the file or leaves it as it was, and never
// leaves its temporary file behind.
TEST(Fichiers, EcritureAtomique) {
  DossierDonneesTest d(false, false);
  const std::filesystem::path cible = d.Dicos() / "f.txt";
  const kdt::UniChemin chemin(cible.string());
  const std::string premier = "premier", second = "second contenu";
  kdt::Fichier::EcrisTout(chemin, premier.data(), premier.size());
  // The second content is longer, 14 bytes against 7, so the size and bytes read back both show a
  // full replacement.
  kdt::Fichier::EcrisTout(chemin, second.data(), second.size());
  const auto lu = kdt::Fichier::LisTout(chemin);
  EXPECT_EQ(std::string(lu.begin(), lu.end()), second);
  EXPECT_FALSE(std::filesystem::exists(cible.string() + ".tmp"));
  // A target that cannot be replaced (a folder): refused with its name, nothing left.
  const std::filesystem::path dossier = d.Dicos() / "dossier";
  // The inner folder is the witness: it must still be there after the refused write, which shows
  // the target was not cleared first.
  std::filesystem::create_directories(dossier / "dedans");
  try {
    kdt::Fichier::EcrisTout(kdt::UniChemin(dossier.string()), premier.data(), premier.size());
    ADD_FAILURE() << "écrit sur un dossier";
  } catch (const kdt::exceptions::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("dossier"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "dedans"));
  EXPECT_FALSE(std::filesystem::exists(dossier.string() + ".tmp"));
}

// The data files' trailer: any flipped bit, a lost end or no trailer at
// all is refused with the file's name.
TEST(Fichiers, SommeDeControle) {
  DossierDonneesTest d(false, false);
  const kdt::UniChemin chemin((d.Dicos() / "s.bin").string());
  const std::string donnees = "des données de plus de trente-deux octets, pour les quatre voies";
  kdt::Fichier::EcrisToutAvecSomme(chemin, donnees.data(), donnees.size());
  {
    // The inner block ends this mapping before the file is rewritten below; some platforms refuse
    // to replace a file that is still mapped.
    kdt::FichierMMap f(chemin, kdt::FichierMMap::Controle::Somme);
    EXPECT_EQ(f.Taille(), donnees.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Donnees()), f.Taille()), donnees);
    EXPECT_THROW(f.Plage(donnees.size(), 1), kdt::exceptions::Exception);  // the trailer is not data
  }
  const auto octets = kdt::Fichier::LisTout(chemin);
  // The trailer takes 20 bytes after the data, and a plain read returns it with them. The 65 bytes
  // of text thus make a file of 85.
  ASSERT_EQ(octets.size(), donnees.size() + 20);
  // Writes the bytes as given, with the plain call that adds no trailer, so the damage reaches the
  // disk unrepaired. Opening with the check must then throw an exception naming the file.
  auto refuse = [&](const std::vector<std::uint8_t>& abime, const std::string& quoi) {
    kdt::Fichier::EcrisTout(chemin, abime.data(), abime.size());
    try {
      kdt::FichierMMap f(chemin, kdt::FichierMMap::Controle::Somme);
      ADD_FAILURE() << quoi << " accepté";
    } catch (const kdt::exceptions::Exception& e) {
      EXPECT_NE(std::string(e.what()).find("s.bin"), std::string::npos) << e.what();
    }
  };
  // Covers the trailer's own bytes as well as the data, with the lowest and the highest bit of
  // each: 85 positions, so 170 damaged files.
  for (std::size_t i = 0; i < octets.size(); ++i)
    for (std::uint8_t bit : {0x01, 0x80}) {
      auto abime = octets;
      abime[i] ^= bit;
      refuse(abime, "octet " + std::to_string(i));
    }
  // Three lengths: an empty file, one byte too short to hold a trailer, and a complete file that
  // lost its last byte.
  for (std::size_t n : {std::size_t{0}, std::size_t{19}, octets.size() - 1})
    refuse(std::vector<std::uint8_t>(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(n)), "tronqué");
  // The text alone is longer than a trailer, so its last 20 bytes could be taken for one; they
  // must fail the check.
  refuse(std::vector<std::uint8_t>(donnees.begin(), donnees.end()), "sans somme");
  // Puts the intact bytes back, trailer included, so the checked read accepts them and returns the
  // data without the trailer.
  kdt::Fichier::EcrisTout(chemin, octets.data(), octets.size());
  EXPECT_EQ(kdt::Fichier::LisToutAvecSomme(chemin).size(), donnees.size());
  // Eight-byte words swapped change the sum too.
  std::string permute = donnees;
  // Exchanges bytes 0-7 with bytes 8-15. The same words in another order would leave a plain
  // addition unchanged, so the sum has to depend on position.
  std::swap_ranges(permute.begin(), permute.begin() + 8, permute.begin() + 8);
  EXPECT_NE(kdt::SommeControle64(reinterpret_cast<const std::uint8_t*>(permute.data()), permute.size()),
            kdt::SommeControle64(reinterpret_cast<const std::uint8_t*>(donnees.data()), donnees.size()));
}

// The sum of the files already written stays what it was, whatever the way
// the stripes are read: lengths on each side of a stripe or two, at an odd
// address too.
TEST(Fichiers, SommeDeControleFigee) {
  // Must hold at least 1001 bytes, the longest row being 1000 bytes read from offset 1.
  std::vector<std::uint8_t> octets(1100);
  std::uint32_t x = 1;
  for (auto& o : octets) {
    // Unsigned arithmetic wraps modulo 2^32 by definition, so the sequence is the same on all
    // platforms. The first step gives 0x41C67EA6, whose top byte makes the first octet 0x41.
    // Changing the seed or a constant would invalidate the sums below.
    x = x * 1103515245u + 12345u;
    o = static_cast<std::uint8_t>(x >> 24);
  }
  // Offset 1 also shifts the content by one byte, so its sum differs from the one at offset 0 for
  // the same length, except for length 0 where nothing is read.
  const struct {
    std::size_t taille, decalage;
    std::uint64_t somme;
  } cas[] = {
      {0, 0, 0xEF46DB3751D8E999ull},
      {0, 1, 0xEF46DB3751D8E999ull},
      {7, 0, 0xD6A8C388DE6110CCull},
      {7, 1, 0xD0C4D6EC0DF809EBull},
      {31, 0, 0xA5236A4F6A8ECD88ull},
      {31, 1, 0x32F54EF96AC7DD12ull},
      {32, 0, 0x67CF8E4B005B6CAAull},
      {32, 1, 0x74B250C5C056ECEEull},
      {33, 0, 0x2BB7F82BE1B83D57ull},
      {33, 1, 0x7C3B55343274CF14ull},
      {63, 0, 0x60CD8F9C23B9E4FCull},
      {63, 1, 0xC638CD13B1C0876Eull},
      {64, 0, 0x8E8CCAC7F498D6D5ull},
      {64, 1, 0xA117DE9F3C5C6AF6ull},
      {65, 0, 0xC36BFF0A01928615ull},
      {65, 1, 0xC2272C81AE80DC11ull},
      {95, 0, 0xE48E7D59FEA4C311ull},
      {95, 1, 0xB1AC95E835BCAB3Eull},
      {96, 0, 0x2F0F868D3288FCF2ull},
      {96, 1, 0x602ED363C0E5B97Aull},
      {97, 0, 0x150A9461EC318E29ull},
      {97, 1, 0x5801B763339EB996ull},
      {127, 0, 0x7D341F98794E9331ull},
      {127, 1, 0x0AA3E3EA6FC5EA4Aull},
      {128, 0, 0x4EEE167BE85710ECull},
      {128, 1, 0xECB6FE4A622CBEEFull},
      {160, 0, 0x987AA92D2F59A1BFull},
      {160, 1, 0x501FDD4E7BCA422Aull},
      {1000, 0, 0x4C55B4A571867361ull},
      {1000, 1, 0xDA98718465BEBABDull},
  };
  for (const auto& c : cas)
    EXPECT_EQ(kdt::SommeControle64(octets.data() + c.decalage, c.taille), c.somme) << c.taille << " +" << c.decalage;
}

// The shared mapping: the same file is mapped and checked once; a file
// replaced since is checked again, a damaged one refused every time.
TEST(Fichiers, MappagePartage) {
  DossierDonneesTest d(false, false);
  const kdt::UniChemin chemin((d.Dicos() / "p.bin").string());
  const std::string premier = "les premières données, assez longues pour les quatre voies";
  // With equal sizes, a cache that looked only at the path and the length would wrongly hand back
  // the first mapping.
  const std::string second = "les dernières données, assez longues pour les quatre voies";  // same size
  kdt::Fichier::EcrisToutAvecSomme(chemin, premier.data(), premier.size());
  const auto a = kdt::OuvreFichierPartage(chemin, kdt::FichierMMap::Controle::Somme);
  // Compares the returned handles, not the contents: the second opening must give the very same
  // mapping. An unchecked opening must give another, so that it cannot stand in for a checked one.
  EXPECT_EQ(kdt::OuvreFichierPartage(chemin, kdt::FichierMMap::Controle::Somme), a);
  EXPECT_NE(kdt::OuvreFichierPartage(chemin, kdt::FichierMMap::Controle::Aucun), a);
  auto texte = [](const kdt::FichierMMap& f) {
    return std::string(reinterpret_cast<const char*>(f.Donnees()), f.Taille());
  };
  kdt::Fichier::EcrisToutAvecSomme(chemin, second.data(), second.size());
  const auto b = kdt::OuvreFichierPartage(chemin, kdt::FichierMMap::Controle::Somme);
  EXPECT_EQ(texte(*b), second);
  EXPECT_EQ(texte(*a), premier);  // the earlier mapping stays whole for its holders
  auto abime = kdt::Fichier::LisTout(chemin);
  // Flips one bit in the data and leaves the trailer alone, so the stored sum no longer matches.
  abime[3] ^= 0x10;
  // The second round guards against a failed opening leaving an entry behind that would be
  // returned the next time.
  for (int fois = 0; fois < 2; ++fois) {
    kdt::Fichier::EcrisTout(chemin, abime.data(), abime.size());
    EXPECT_THROW(kdt::OuvreFichierPartage(chemin, kdt::FichierMMap::Controle::Somme), kdt::exceptions::Exception);
  }
  // The refused openings must not disturb a mapping still held, which keeps the bytes it was
  // opened on.
  EXPECT_EQ(texte(*b), second);
}

TEST(ModeleDeLangue, EcritureLectureEtDommages) {
  DossierDonneesTest d(false);
  kdt::UniChemin chemin((d.Dicos() / "m.vml").string());
  // The entries are given out of key order on purpose: the lookups must work whatever order the
  // caller used.
  ModeleDeLangueJ1::Ecris(chemin, ModeleDeLangueJ1::Genre::Mots, 2, -9.0f, {{30, -3.0f}, {10, -1.0f}, {20, -2.0f}});
  auto m = ModeleDeLangueJ1::Charge(chemin, ModeleDeLangueJ1::Genre::Mots);
  EXPECT_EQ(m->NbEntrees(), 3u);
  EXPECT_EQ(m->Ordre(), 2u);
  EXPECT_FLOAT_EQ(m->DonneLogProb(20), -2.0f);
  // Key 25 falls between two stored keys, so it checks that the search does not settle for a
  // neighbour. The default given when writing comes back instead.
  EXPECT_FLOAT_EQ(m->DonneLogProb(25), -9.0f);
  m->MettreEnCache();
  EXPECT_FLOAT_EQ(m->DonneLogProb(30), -3.0f);
  // The kind is checked on loading: a word model asked for as a category model is refused although
  // the file is intact.
  EXPECT_THROW(ModeleDeLangueJ1::Charge(chemin, ModeleDeLangueJ1::Genre::Categories), kdt::exceptions::Exception);

  auto octets = kdt::Fichier::LisTout(chemin);
  for (std::size_t i = 0; i < octets.size(); ++i) {
    auto abime = octets;
    abime[i] ^= 0x5A;
    kdt::Fichier::EcrisTout(chemin, abime.data(), abime.size());
    EXPECT_THROW(ModeleDeLangueJ1::Charge(chemin, ModeleDeLangueJ1::Genre::Mots), kdt::exceptions::Exception) << i;
    // Also cuts the file to its first i bytes, from empty to one byte short, so each possible
    // truncation is tried alongside each altered byte.
    kdt::Fichier::EcrisTout(chemin, octets.data(), i);
    EXPECT_THROW(ModeleDeLangueJ1::Charge(chemin, ModeleDeLangueJ1::Genre::Mots), kdt::exceptions::Exception) << i;
  }
}

// The model files already written stay readable: the sum of a body of 68
// bytes (eight-byte turns and a tail) is the one they carry.
TEST(ModeleDeLangue, SommeFigee) {
  DossierDonneesTest d(false);
  kdt::UniChemin chemin((d.Dicos() / "f.vml").string());
  ModeleDeLangueJ1::Ecris(chemin, ModeleDeLangueJ1::Genre::Mots, 2, -9.0f,
                          {{30, -3.0f}, {10, -1.0f}, {20, -2.0f}, {40, -4.0f}});
  const auto octets = kdt::Fichier::LisTout(chemin);
  ASSERT_EQ(octets.size(), 72u);
  // The last four bytes hold the sum, low byte first. They are widened before shifting because a
  // byte would promote to a signed int, and the top one here, 0x82, would reach its sign bit when
  // shifted by 24.
  EXPECT_EQ(std::uint32_t(octets[68]) | std::uint32_t(octets[69]) << 8 | std::uint32_t(octets[70]) << 16 |
                std::uint32_t(octets[71]) << 24,
            0x82C29336u);
  EXPECT_EQ(ModeleDeLangueJ1::Charge(chemin, ModeleDeLangueJ1::Genre::Mots)->NbEntrees(), 4u);
}

TEST(ModeleDeLangue, JetonsDeCategoriesAvecRepli) {
  DossierDonneesTest d(false);
  kdt::UniChemin chemin((d.Dicos() / "c.vml").string());
  const std::uint32_t debut = ModeleDeLangueJ1::CodeJeton("<s>_"), a = ModeleDeLangueJ1::CodeJeton("5_"),
                      det = ModeleDeLangueJ1::CodeJeton("53_19");
  const std::uint32_t bigramme[] = {debut, a}, trigramme[] = {debut, a, det};
  // The values are exact in binary, so passing through float loses nothing and the sums can be
  // compared as doubles. Keys 5 and 53 are bare category numbers, the other two are built from
  // token codes.
  ModeleDeLangueJ1::Ecris(chemin, ModeleDeLangueJ1::Genre::Categories, 3, -9.0f,
                          {{5, -4.0f},
                           {53, -3.0f},
                           {ModeleDeLangueJ1::CleJetons(bigramme, 2), -1.0f},
                           {ModeleDeLangueJ1::CleJetons(trigramme, 3), -0.5f}});
  auto m = ModeleDeLangueJ1::Charge(chemin, ModeleDeLangueJ1::Genre::Categories);
  std::map<CleNgram, ValNgram> cache;
  using J = std::vector<kdt::ChaineN>;
  constexpr double r = ModeleDeLangueJ1::kPenaliteRepli;
  EXPECT_DOUBLE_EQ(m->DonneLogProb(J{"<s>_", "5_", "53_19"}, cache), -0.5);
  EXPECT_DOUBLE_EQ(m->DonneLogProb(J{"<s>_", "5_"}, cache), -1.0);
  // Each step back costs one r: the pair is unknown, then the token "5_" has no entry of its own,
  // and category 5 answers with -4. In the next check dropping the first of three tokens is
  // enough, so r is counted once.
  EXPECT_DOUBLE_EQ(m->DonneLogProb(J{"45_17", "5_"}, cache), 2 * r - 4.0) << "the category alone";
  EXPECT_DOUBLE_EQ(m->DonneLogProb(J{"45_17", "<s>_", "5_"}, cache), r - 1.0) << "the bigram";
  // An unknown token and an empty sequence give the model's default as it is, with no penalty
  // added.
  EXPECT_DOUBLE_EQ(m->DonneLogProb(J{"<UNK>_"}, cache), -9.0);
  EXPECT_DOUBLE_EQ(m->DonneLogProb(J{}, cache), -9.0);
  // Categories are 128 codes apart after a start of 4: 151 * 128 + 4 = 19332. That spacing leaves
  // no room for a second number of 128, hence "1_128" among the refused ones. 0 is the answer for
  // a malformed token.
  EXPECT_EQ(ModeleDeLangueJ1::CodeJeton("151_"), 4u + 151 * 128);
  for (const char* invalide : {"", "_", "151", "x_1", "12345_1", "1_128"})
    EXPECT_EQ(ModeleDeLangueJ1::CodeJeton(invalide), 0u) << invalide;
  // The cache answers what the model answered.
  EXPECT_EQ(cache.size(), 5u);
}

}  // namespace
