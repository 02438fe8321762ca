// The surface checks as a user meets them: `verbule corrige` on short
// paragraphs, the detections with their exact spans, and nothing on correct
// text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lance_hote.h"

namespace {

std::vector<DetectionHote> Corrige(const std::string& texte) { return DetectionsHote(texte); }

bool Contient(const std::vector<DetectionHote>& v, const std::string& nom, int debut, int fin) {
  for (const DetectionHote& d : v)
    if (d.nom == nom && d.debut == debut && d.fin == fin) return true;
  return false;
}

TEST(SurfaceHote, BlancsEtPointFinal) {
  // Two blanks after «chat» (message built at once), error type 533: the
  // finding takes in the blanks it corrects and the next word.
  auto v = Corrige("Le chat  dort.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].debut, 3);
  EXPECT_EQ(v[0].fin, 13);
  EXPECT_EQ(v[0].type, 533);
  EXPECT_EQ(v[0].nom, "CM_EspaceSuperflue");
  EXPECT_EQ(v[0].suggestion, "chat dort");
  EXPECT_EQ(v[0].message, "Il y a deux espaces à droite, alors qu’une seule espace est requise dans ce contexte.");
  // A straight apostrophe in the next word, shown as the other corrections show it.
  v = Corrige("Il part  aujourd'hui.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].suggestion, "part aujourd’hui");
  // The last sentence of a paragraph without its point.
  EXPECT_TRUE(Contient(Corrige("Il pleut. Je sors"), "Ponct_PointManquant_PointDeclar", 13, 17));
  // A blank before the comma, none after it: one finding moves the blank,
  // taking in both blanks it changes. The point glued to a capitalised word
  // ends its sentence, which lacks the blank after it.
  v = Corrige("Il pleut.Je sors ,demain.");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_TRUE(Contient(v, "Typo_EspaceRequise_ApresPonct1", 8, 11));
  EXPECT_TRUE(Contient(v, "Typo_EspaceSuperflue", 12, 24));
  for (const DetectionHote& d : v) {
    if (d.debut == 8) continue;
    EXPECT_EQ(d.suggestion, "sors, demain") << d.nom;
  }
  // The blank before the comma alone, or the blank after it alone.
  EXPECT_TRUE(Contient(Corrige("Il vient ,demain aussi."), "Typo_EspaceSuperflue", 3, 16));
  EXPECT_TRUE(Contient(Corrige("Il vient , demain aussi."), "Typo_EspaceSuperflue", 3, 10));
  // The comma after an interjection, read as its sign, is spaced as a comma.
  EXPECT_TRUE(Contient(Corrige("Bonjour , comment ça va ?"), "Typo_EspaceSuperflue", 0, 9));
  EXPECT_TRUE(Contient(Corrige("Il vient,demain aussi."), "Typo_EspaceRequise_Div", 8, 15));
  // The finding spans the sign and the next sentence's first word, and suggests them apart.
  struct CasSuggestion {
    const char* texte;
    int debut, fin;
    const char* suggestion;
  };
  const CasSuggestion collees[] = {
      {"Je viens demain.Tu seras là ?", 15, 18, ". Tu"},
      {"Tu viens ?Je t'attends.", 9, 12, "? Je"},
      {"Tu as vu l'heure ?Il est tard.", 17, 20, "? Il"},
      {"Super !On y va.", 6, 9, "! On"},
      // A semicolon ends its segment, not its sentence: the word glued after it.
      {"Je viens ;je pars.", 9, 12, "; je"},
      {"Il pleut ;l'homme reste.", 9, 17, "; l'homme"},
  };
  for (const auto& k : collees) {
    v = Corrige(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, "Typo_EspaceRequise_ApresPonct1") << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
  }
  // The same sentences with their blank: nothing.
  for (const char* t : {"Je viens demain. Tu seras là ?", "Tu viens ? Je t'attends."})
    EXPECT_TRUE(Corrige(t).empty()) << t;
  // A blank missing before a contraction read as two words shows the typed contraction;
  // one finding per glued comma, each on its own comma.
  const CasSuggestion virgules[] = {
      {"J'ai acheté des pommes,des poires et des bananes.", 22, 26, ", des"},
      {"Bonjour,des amis.", 7, 11, ", des"},
      {"Elle parle,au directeur.", 10, 13, ", au"},
      {"Il est venu,il a vu,il a vaincu.", 11, 14, ", il"},
      {"Il est venu,il a vu,il a vaincu.", 19, 22, ", il"},
  };
  for (const auto& k : virgules) {
    bool trouve = false;
    for (const DetectionHote& d : Corrige(k.texte))
      if (d.nom == "Typo_EspaceRequise_Div" && d.debut == k.debut && d.fin == k.fin) {
        trouve = true;
        EXPECT_EQ(d.suggestion, k.suggestion) << k.texte;
      }
    EXPECT_TRUE(trouve) << k.texte << " " << k.debut;
  }
}

// A word a correction elides is welded to the next one: one finding spans
// both, and its suggestion leaves no blank between them; the blank typed
// after it is no finding of its own. A capital after a final point stands,
// though the blank after the point is missing.
TEST(SurfaceHote, EliseeSoudeeAuMotSuivantEtMajusculeApresPoint) {
  auto v = Corrige("Je viens si il vient.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "AccordConjSi_ElisionRequiseDevantIl");
  EXPECT_EQ(v[0].debut, 9);
  EXPECT_EQ(v[0].fin, 14);
  EXPECT_EQ(v[0].suggestion, "s\u2019il");
  v = Corrige("Il pleut.Je sors.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "Typo_EspaceRequise_ApresPonct1");
}

// The spacing and punctuation findings only (the lexicon may flag words).
std::vector<DetectionHote> Surface(const std::vector<DetectionHote>& v) {
  std::vector<DetectionHote> r;
  for (const DetectionHote& d : v)
    if (d.nom.empty() || d.nom.starts_with("Typo_") || d.nom.starts_with("Ponct_")) r.push_back(d);
  return r;
}

TEST(SurfaceHote, RienSurUnTexteCorrect) {
  // Elisions, brackets, hyphens, points and straight quotes typed inside
  // words or against them need no blank.
  for (const char* t :
       {"Il pleut. Je sors.", "Il dort, je sors.", "Le chat dort", "Il a dit : oui ; puis il est parti.",
        "C’est l’occasion d’un essai (rapide) du RAID-1 puisqu’il le faut.",
        "Aussi faut-il un CD-Rom lui-même, celui-ci.",
        "Une extension .gz dénote un fichier en ISO-8859-15 sur debian.net, version 3.2.",
        "Il parle de la \"Fondation\", qui publie."})
    EXPECT_TRUE(Surface(Corrige(t)).empty()) << t;
}

// The spacing findings that ask for or about a blank.
std::vector<DetectionHote> Espacements(const std::string& t) {
  std::vector<DetectionHote> r;
  for (const DetectionHote& d : DetectionsHote(t))
    if (d.nom.starts_with("CM_Espace") || d.nom.starts_with("Typo_EspaceRequise")) r.push_back(d);
  return r;
}

}  // namespace

// A colon inside a key, an operator or a number is no French punctuation:
// no blank is asked around it. A colon glued to a French word still is.
TEST(SurfaceHote, DeuxPointsDeCleOuDeNombre) {
  for (const char* t : {"Il est 10:30.", "Réglez la variable TZ:", "Les paquets Multi-Arch: same existent.",
                        "Avec les étiquettes works-with::video et use::editing, on trie.", "La valeur := fait de même.",
                        "Le format 16:9 domine."})
    EXPECT_TRUE(Espacements(t).empty()) << t << " : " << Espacements(t)[0].nom;
  auto v = Espacements("Voici le fichier:");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "CM_EspaceDevantDeuxPoints");
  EXPECT_EQ(v[0].suggestion, "fichier :");
  v = Espacements("Il dit:bonjour.");
  EXPECT_EQ(v.size(), 2u);
}

// The dictionary files «;» under the signs of category 180: its blanks are
// still checked by its own settings, before it and after it.
TEST(SurfaceHote, PointVirgule) {
  for (const char* t : {"Il fait beau ; nous sortons.", "Il fait beau ;"})
    EXPECT_TRUE(Espacements(t).empty()) << t << " : " << Espacements(t)[0].nom;
  auto v = Espacements("Il fait beau ;nous sortons.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "Typo_EspaceRequise_ApresPonct1");
  EXPECT_EQ(v[0].message, "Une espace est requise «après» le point-virgule.");
  v = Espacements("Il fait beau; nous sortons.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "CM_EspaceDevantPointVirgule");
  EXPECT_EQ(v[0].suggestion, "beau ;");
}

// An en or em dash glued between two hours is an interval and asks for no
// blank; glued to an hour and a word, it is a word dash and still does.
TEST(SurfaceHote, TiretEntreDeuxHeures) {
  for (const char* t : {"Le secrétariat est ouvert du lundi au vendredi, 9 h–18 h.", "Ouvert 9 h—18 h.",
                        "Ouvert 9 h – 18 h."})
    EXPECT_TRUE(Espacements(t).empty()) << t << " : " << Espacements(t)[0].nom;
  auto v = Espacements("Le magasin ouvre à 9 h–et ferme tard.");
  ASSERT_EQ(v.size(), 2u);
  for (const DetectionHote& d : v) EXPECT_EQ(d.suggestion, "9\u00a0h – et") << d.nom;
}

// A currency symbol glued to its amount asks for the blank the settings give
// it; the symbol is the dictionary's word (symbol, currency), not the
// placeholder of an unknown sign.
TEST(SurfaceHote, MontantEtSymboleMonetaire) {
  struct Cas {
    const char* texte;
    int debut, fin;
  };
  const Cas colles[] = {{"Le prix est de 15€.", 15, 18}, {"Il coûte 25$.", 9, 12}, {"Il coûte 3,50€ le kilo.", 9, 14}};
  auto monnaie = [](const std::string& t) {
    std::vector<DetectionHote> r = Espacements(t);
    for (const DetectionHote& d : DetectionsHote(t))
      if (d.nom.starts_with("CM_SymboleMonnaie")) r.push_back(d);
    return r;
  };
  for (const Cas& c : colles) {
    auto v = monnaie(c.texte);
    ASSERT_EQ(v.size(), 1u) << c.texte;
    EXPECT_EQ(v[0].nom, "CM_SymboleMonnaieEspRequise") << c.texte;
    EXPECT_EQ(v[0].debut, c.debut) << c.texte;
    EXPECT_EQ(v[0].fin, c.fin) << c.texte;
    EXPECT_TRUE(v[0].message.starts_with(
        "Vos réglages demandent une espace insécable entre le montant et le symbole monétaire."))
        << v[0].message;
  }
  for (const char* t : {"Le prix est de 15 €.", "Il coûte 25 $.", "Tapez echo $HOME dans le terminal."})
    EXPECT_TRUE(monnaie(t).empty()) << t << " : " << monnaie(t)[0].nom;
}
