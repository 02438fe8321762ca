// Runs the host program as a user runs it, for the command-line tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"

struct SortieHote {
  int code = -1;  // exit code; -1 when the host did not exit (signal) or did not start
  std::string sortie;
  std::string erreurs;  // standard error, kept apart by LanceHoteAvecEntree only
};

// Runs a shell command line; its standard output and exit code.
inline SortieHote LanceCommande(const std::string& commande) {
  SortieHote r;
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return r;
  char tampon[4096];
  std::size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) r.sortie.append(tampon, n);
  const int etat = pclose(f);
  r.code = etat != -1 && WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
  return r;
}

// `texte` as one single-quoted shell word (its apostrophes kept).
inline std::string MotShell(std::string_view texte) {
  std::string r = "'";
  for (const char c : texte) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// `arguments` are shell words after the program's name. Standard error goes
// into the output when `avecErreurs`, to /dev/null otherwise.
inline SortieHote LanceHote(const std::string& arguments, bool avecErreurs = true) {
  return LanceCommande(std::string(kHote) + " " + arguments + (avecErreurs ? " 2>&1" : " 2>/dev/null"));
}

// The same with `entree` on standard input and standard error in `erreurs`
// (the tests of a file may run at once in several processes).
inline SortieHote LanceHoteAvecEntree(const std::string& arguments, const std::string& entree) {
  static std::atomic<int> compteur{0};
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("hote-" + std::to_string(getpid()) + "-" + std::to_string(compteur++));
  std::filesystem::create_directories(dossier);
  const std::string in = (dossier / "entree.txt").string(), err = (dossier / "erreurs.txt").string();
  std::ofstream(in, std::ios::binary) << entree;
  SortieHote r = LanceCommande(std::string(kHote) + " " + arguments + " < '" + in + "' 2> '" + err + "'");
  std::ifstream e(err, std::ios::binary);
  r.erreurs.assign(std::istreambuf_iterator<char>(e), {});
  e.close();
  std::filesystem::remove_all(dossier);
  return r;
}

// The JSON object that `verbule corrige --json --temps-illimite` writes for
// one paragraph on the built data, with the exit code; a discarded value
// when the output does not parse.
inline nlohmann::json CorrigeEnJSON(const std::string& texte, int* code) {
  const SortieHote s = LanceHote(
      std::string("--donnees ") + kDonneesConstruites + " corrige --json --temps-illimite " + MotShell(texte), false);
  *code = s.code;
  return nlohmann::json::parse(s.sortie, nullptr, false);
}

// The findings of one sentence other than unknown words, each as «debut-fin
// texte nom → first suggestion»; `*echec` tells whether the sentence has a
// failure interval.
inline std::vector<std::string> TrouveesEnClair(const std::string& phrase, bool* echec) {
  int code = -1;
  const nlohmann::json r = CorrigeEnJSON(phrase, &code);
  EXPECT_EQ(code, 0) << phrase;
  *echec = !r["intervalles_echec"].empty();
  std::vector<std::string> t;
  for (const auto& d : r["detections"]) {
    const std::string nom = d["nom"];
    if (nom.rfind("Ortho_MotInconnu", 0) == 0) continue;
    t.push_back(std::to_string(int(d["debut"])) + "-" + std::to_string(int(d["fin"])) + " " + std::string(d["texte"]) +
                " " + nom + " → " + (d["suggestions"].empty() ? std::string() : std::string(d["suggestions"][0])));
  }
  return t;
}

// One row of a host table: a sentence and its findings as TrouveesEnClair
// writes them; it must parse unless `echecAdmis`.
struct CasTrouvees {
  const char* phrase;
  std::vector<std::string> attendu;
  bool echecAdmis = false;
};

inline void VerifieTrouvees(const std::vector<CasTrouvees>& cas) {
  for (const CasTrouvees& c : cas) {
    bool echec = false;
    EXPECT_EQ(TrouveesEnClair(c.phrase, &echec), c.attendu) << c.phrase;
    if (!c.echecAdmis) {
      EXPECT_FALSE(echec) << c.phrase;
    }
  }
}

// One finding of `verbule corrige --json`, as the host tests compare it.
struct DetectionHote {
  std::string nom, texte, message;
  int debut = 0, fin = 0;  // UTF-16 offsets in the paragraph
  int type = 0;            // error type
  std::string suggestion;  // the first suggestion, empty when none
  std::size_t nbSuggestions = 0;
};

// `verbule corrige --json --temps-illimite` on the built data, the paragraphs
// written one a line: one JSON object a paragraph, in order (a discarded
// value for a line that does not parse). A failed run is a test failure.
inline std::vector<nlohmann::json> CorrigeParagraphesEnJSON(const std::vector<std::string>& paragraphes) {
  static std::atomic<int> compteur{0};
  const std::filesystem::path fichier =
      std::filesystem::temp_directory_path() /
      ("paragraphes-" + std::to_string(getpid()) + "-" + std::to_string(compteur++) + ".txt");
  {
    std::ofstream f(fichier, std::ios::binary);
    for (const std::string& p : paragraphes) f << p << "\n";
  }
  const SortieHote s = LanceHote(std::string("--donnees ") + kDonneesConstruites +
                                     " corrige --json --temps-illimite -f '" + fichier.string() + "'",
                                 false);
  std::filesystem::remove(fichier);
  EXPECT_EQ(s.code, 0) << s.sortie;
  std::vector<nlohmann::json> r;
  std::istringstream lignes(s.sortie);
  for (std::string ligne; std::getline(lignes, ligne);)
    if (!ligne.empty()) r.push_back(nlohmann::json::parse(ligne, nullptr, false));
  return r;
}

// The findings of each paragraph, as above (one vector a paragraph), kept
// when their name starts with one of `prefixes` (all kept when there is none).
// An output that does not match the paragraphs is a test failure.
inline std::vector<std::vector<DetectionHote>> DetectionsHoteParParagraphe(
    const std::vector<std::string>& paragraphes, const std::vector<std::string_view>& prefixes = {}) {
  const std::vector<nlohmann::json> sorties = CorrigeParagraphesEnJSON(paragraphes);
  EXPECT_EQ(sorties.size(), paragraphes.size());
  std::vector<std::vector<DetectionHote>> r(paragraphes.size());
  for (std::size_t i = 0; i < sorties.size() && i < r.size(); ++i) {
    EXPECT_TRUE(sorties[i].is_object()) << paragraphes[i];
    if (!sorties[i].is_object()) continue;
    for (const auto& d : sorties[i]["detections"]) {
      const std::string nom = d["nom"];
      bool garde = prefixes.empty();
      for (std::string_view p : prefixes) garde = garde || nom.starts_with(p);
      if (!garde) continue;
      const auto& sug = d["suggestions"];
      r[i].push_back({nom, d["texte"], d["message"], d["debut_utf16"], d["fin_utf16"], d["type_erreur"],
                      sug.empty() ? std::string() : sug[0].get<std::string>(), sug.size()});
    }
  }
  return r;
}

// The findings of each row of a table whose rows have a `phrase`, in one
// run, kept as DetectionsHoteParParagraphe keeps them.
template <class Table>
std::vector<std::vector<DetectionHote>> DetectionsDesPhrases(const Table& cas,
                                                             const std::vector<std::string_view>& prefixes = {}) {
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.phrase);
  return DetectionsHoteParParagraphe(phrases, prefixes);
}

// The texts that `v` covers, in order.
inline std::vector<std::string> TextesDetectes(const std::vector<DetectionHote>& v) {
  std::vector<std::string> r;
  for (const DetectionHote& d : v) r.push_back(d.texte);
  return r;
}

// The findings of one paragraph, as above.
inline std::vector<DetectionHote> DetectionsHote(const std::string& texte,
                                                 const std::vector<std::string_view>& prefixes = {}) {
  return DetectionsHoteParParagraphe({texte}, prefixes)[0];
}

// The findings in one line, for a failure message.
inline std::string DecritDetections(const std::vector<DetectionHote>& v) {
  std::string s;
  for (const DetectionHote& x : v) s += x.nom + " «" + x.texte + "» → «" + x.suggestion + "» ";
  return s;
}

// One row of a host table: a sentence and the one finding it raises (its
// name, the text it covers and its first suggestion), or none when `nom` is
// empty.
struct CasDetectionUnique {
  const char* phrase;
  const char* nom;
  const char* texte;
  const char* suggestion;  // null: not checked
};

// The rows in one run, the findings kept as DetectionsHoteParParagraphe keeps them.
inline void VerifieDetectionsUniques(const std::vector<CasDetectionUnique>& cas,
                                     const std::vector<std::string_view>& prefixes = {}) {
  const auto trouvees = DetectionsDesPhrases(cas, prefixes);
  ASSERT_EQ(trouvees.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    if (!*cas[i].nom) {
      EXPECT_TRUE(trouvees[i].empty()) << cas[i].phrase << " : " << DecritDetections(trouvees[i]);
      continue;
    }
    ASSERT_EQ(trouvees[i].size(), 1u) << cas[i].phrase << " : " << DecritDetections(trouvees[i]);
    EXPECT_EQ(trouvees[i][0].nom, cas[i].nom) << cas[i].phrase;
    EXPECT_EQ(trouvees[i][0].texte, cas[i].texte) << cas[i].phrase;
    if (cas[i].suggestion) {
      EXPECT_EQ(trouvees[i][0].suggestion, cas[i].suggestion) << cas[i].phrase;
    }
  }
}

// One row of a host table: a sentence and the message of the one finding it
// raises among those kept.
struct CasMessageUnique {
  const char* phrase;
  const char* message;
};

// The rows in one run, the findings kept as DetectionsHoteParParagraphe keeps them.
inline void VerifieMessagesUniques(const std::vector<CasMessageUnique>& cas,
                                   const std::vector<std::string_view>& prefixes = {}) {
  const auto trouvees = DetectionsDesPhrases(cas, prefixes);
  ASSERT_EQ(trouvees.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    ASSERT_EQ(trouvees[i].size(), 1u) << cas[i].phrase << " : " << DecritDetections(trouvees[i]);
    EXPECT_EQ(trouvees[i][0].message, cas[i].message) << cas[i].phrase;
  }
}

// One row of a host table: a faulty sentence, the one finding it raises
// among those kept (its name, UTF-16 span and first suggestion), and its
// mended twin, on which none is kept.
struct CasFauteHote {
  const char* texte;
  const char* nom;
  int debut, fin;
  const char* suggestion;  // null: not checked
  const char* correcte;
};

// Which findings VerifieFautesHote keeps, and what it asks of them.
struct FiltreFautesHote {
  std::vector<std::string_view> prefixes;  // names starting with one of them; none: the row's own name only
  bool message = false;                    // the finding must carry a message
};

// The rows, faulty sentences and twins, in one run.
inline void VerifieFautesHote(const std::vector<CasFauteHote>& cas, const FiltreFautesHote& filtre) {
  std::vector<std::string> textes;
  for (const CasFauteHote& k : cas) textes.push_back(k.texte);
  for (const CasFauteHote& k : cas) textes.push_back(k.correcte);
  const auto trouvees = DetectionsHoteParParagraphe(textes, filtre.prefixes);
  ASSERT_EQ(trouvees.size(), 2 * cas.size());
  const auto gardees = [&](std::size_t i, const char* nom) {
    std::vector<DetectionHote> v;
    for (const DetectionHote& d : trouvees[i])
      if (!filtre.prefixes.empty() || d.nom == nom) v.push_back(d);
    return v;
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const CasFauteHote& k = cas[i];
    const std::vector<DetectionHote> v = gardees(i, k.nom);
    EXPECT_TRUE(gardees(cas.size() + i, k.nom).empty())
        << k.correcte << " : " << DecritDetections(gardees(cas.size() + i, k.nom));
    ASSERT_EQ(v.size(), 1u) << k.texte << " : " << DecritDetections(v);
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    if (filtre.message) {
      EXPECT_FALSE(v[0].message.empty()) << k.texte;
    }
    if (k.suggestion) {
      EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
    }
  }
}

// One row of a host table: a faulty sentence, the one finding it raises
// among those kept (its name, the text it covers and its first suggestion),
// and its mended twin, on which none is kept.
struct CasFauteEtJumeau {
  const char* texte;
  const char* nom;
  const char* mot;
  const char* suggestion;
  const char* correcte;
};

// Which findings of a sentence VerifieFautesEtJumeaux keeps (all when null).
using GardeDetectionsHote = std::vector<DetectionHote> (*)(const std::vector<DetectionHote>&);

// The rows, faulty sentences and twins, in one run.
inline void VerifieFautesEtJumeaux(const std::vector<CasFauteEtJumeau>& cas, GardeDetectionsHote garde = nullptr) {
  std::vector<std::string> textes;
  for (const CasFauteEtJumeau& k : cas) textes.push_back(k.texte);
  for (const CasFauteEtJumeau& k : cas) textes.push_back(k.correcte);
  std::vector<std::vector<DetectionHote>> trouvees = DetectionsHoteParParagraphe(textes);
  ASSERT_EQ(trouvees.size(), 2 * cas.size());
  if (garde)
    for (std::vector<DetectionHote>& v : trouvees) v = garde(v);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const CasFauteEtJumeau& k = cas[i];
    const std::vector<DetectionHote>& v = trouvees[i];
    EXPECT_TRUE(trouvees[cas.size() + i].empty()) << k.correcte << " : " << DecritDetections(trouvees[cas.size() + i]);
    ASSERT_EQ(v.size(), 1u) << k.texte << " : " << DecritDetections(v);
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].texte, k.mot) << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
  }
}
