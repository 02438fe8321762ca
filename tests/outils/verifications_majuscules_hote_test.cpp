// Capital letters as a user meets them: `verbule corrige` on short
// sentences, the capital detections with their spans, and nothing on
// correct sentences with proper nouns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

// The capital detections (Casse_… and the capital alerts) of one paragraph.
std::vector<DetectionHote> Majuscules(const std::string& texte) {
  return DetectionsHote(texte, {"Casse_", "AlerteMajus", "AlerteMinus"});
}

TEST(MajusculesHote, PremierMotDUnePhrasePonctuee) {
  auto v = Majuscules("le chat dort.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "Casse_CorrigePremierMot_Majus");
  EXPECT_EQ(v[0].debut, 0);
  EXPECT_EQ(v[0].fin, 2);
  EXPECT_EQ(v[0].message, "Le premier mot d’un énoncé ponctué doit prendre la majuscule.");
  // An elided first word: the suggestion keeps the typed apostrophe, and
  // the check still runs when an earlier candidate tree already checked it
  // («bonne» adverb, then adjective).
  struct Cas {
    const char* texte;
    int fin;
    const char* suggestion;
  } elisions[] = {{"c'est une bonne idée.", 2, "C’"}, {"qu'il vienne.", 3, "Qu'"}, {"l'enfant dort.", 2, "L’"},
                  // The missing «ne» writes «c'» out in full: the capital's own proposal keeps it elided.
                  {"c'est pas grave.", 2, "C’"}};
  for (const Cas& k : elisions) {
    auto e = Majuscules(k.texte);
    ASSERT_EQ(e.size(), 1u) << k.texte;
    EXPECT_EQ(e[0].fin, k.fin) << k.texte;
    EXPECT_EQ(e[0].suggestion, k.suggestion) << k.texte;
  }
  // Coordinated clauses: the first word of the first one.
  for (const char* t : {"le chat dort et le chien mange.", "tu viens, et toi ?"}) {
    auto c = Majuscules(t);
    ASSERT_EQ(c.size(), 1u) << t;
    EXPECT_EQ(c[0].nom, "Casse_CorrigePremierMot_Majus") << t;
    EXPECT_EQ(c[0].debut, 0) << t;
  }
  EXPECT_TRUE(Majuscules("Le chat dort et le chien mange.").empty());
  // A sentence without its final sign is not judged.
  EXPECT_TRUE(Majuscules("le chat dort").empty());
  // An unknown word or a misspelt one is reported as such, not for its
  // capital as well.
  for (const char* t :
       {"uupdate est un outil.", "postgrey installé, il se présente comme un démon.", "debi installe le paquet."})
    EXPECT_TRUE(Majuscules(t).empty()) << t << " : " << Majuscules(t)[0].nom;
  // A whole path or address read as one identifier keeps its case, as does
  // a program glued to its manual section.
  for (const char* t : {"pool/ est un répertoire.", "stable/contrib/ : ce répertoire contient des paquets.",
                        "debian-devel-announce@lists.debian.org, pour les annonces.",
                        "recode(1) peut aussi être utile.", "im-config(8) se comporte différemment."})
    EXPECT_TRUE(Majuscules(t).empty()) << t << " : " << Majuscules(t)[0].nom;
  // A correction that only restores an accent or a cedilla keeps the typed
  // word: its capital is due, and shows in the one finding that proposes the
  // same text («ca» → «Ça»).
  for (const auto& [t, suggestion] : {std::pair{"ca va ?", "Ça"}, std::pair{"tres bien, merci.", "Très"}}) {
    auto a = DetectionsHote(t, {});
    ASSERT_EQ(a.size(), 1u) << t;
    EXPECT_EQ(a[0].debut, 0) << t;
    EXPECT_EQ(a[0].suggestion, suggestion) << t;
  }
}

// A capital inside the sentence that nothing justifies (the host's settings
// report the most unusual capitals).
TEST(MajusculesHote, MajusculeInjustifieeDansLaPhrase) {
  struct Cas {
    const char* texte;
    int debut, fin;
  } cas[] = {{"Le chat Dort bien.", 8, 12}, {"Il le Voit.", 6, 10}};
  for (const Cas& k : cas) {
    auto v = Majuscules(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, "Casse_CorrigeTouteCateg_Minus");
    EXPECT_EQ(v[0].debut, k.debut);
    EXPECT_EQ(v[0].fin, k.fin);
    EXPECT_EQ(v[0].message, "La majuscule n’est pas requise ici.");
  }
}

// A capitalised day name after a common noun that opens the sentence is
// that day, no name made with the noun: one detection, on the day.
TEST(MajusculesHote, JourApresUnNomEnTeteDePhrase) {
  for (const char* t : {"Rendez-vous Lundi à la gare.", "Rendez-vous Lundi prochain à la gare.",
                        "Rendez-vous Jeudi soir chez Paul."}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 1u) << t << " : " << (v.empty() ? "" : v[0].nom);
    EXPECT_EQ(v[0].debut, 12) << t;
    EXPECT_EQ(v[0].nom.rfind("Casse_", 0), 0u) << t << " : " << v[0].nom;
  }
  EXPECT_TRUE(DetectionsHote("Rendez-vous lundi à la gare.").empty());
}

TEST(MajusculesHote, RienSurDesPhrasesCorrectes) {
  for (const char* t : {"Le chat dort.", "Marie habite à Paris avec Jean.", "Il part pour Lyon et Marseille demain.",
                        "Le CD-Rom de Debian est prêt.", "Il pleut. Le chat dort bien.",
                        "La version Stable de Debian est sortie.", "Pierre Dupont travaille chez Renault.",
                        "Il lit « Compilation et génération du paquet ».", "Il pleut.Je sors.",
                        // A people noun after its determiner.
                        "La majorité des Français se disent préoccupés.", "Je connais bien les Allemands.",
                        // Institutions and heavenly bodies take a capital in that sense, not in the others.
                        "La loi sépare les Églises et l'État.", "Il a joué en Bourse.", "Il siège au Parlement.",
                        "La Terre tourne autour du Soleil.", "Il est dans un état de fatigue.",
                        "L'église du village est belle.",
                        // The language after a verb of speaking, «en», «le» or a noun of teaching.
                        "Il parle français.", "Le français est une belle langue.", "On écrit ce mot en anglais.",
                        "Le professeur de français est malade.", "Tu as fini tes exercices de français ?",
                        // A language the lexicon does not mark as one; a company named after its people.
                        "J'apprends le chinois.", "Il traduit du chinois en français.",
                        "Elle travaille à la Française des jeux.",
                        // A gentilé whose lowercase noun also names a thing, in the singular.
                        "Ajoutez la crème de parmesan.", "Servez avec du parmesan.", "Notre pékinois aboie."})
    EXPECT_TRUE(Majuscules(t).empty()) << t << " : " << (Majuscules(t).empty() ? "" : Majuscules(t)[0].nom);
}

// Inhabitants take a capital, languages none.
TEST(MajusculesHote, GentilesHabitantsEtLangues) {
  VerifieFautesHote(
      {
          {"Les français aiment le fromage.", "Casse_CorrigeGentile_Majus", 4, 12, "Français",
           "Les Français aiment le fromage."},
          {"Les parisiens sont pressés.", "Casse_CorrigeGentile_Majus", 4, 13, "Parisiens", "Les Parisiens sont pressés."},
          {"Il parle couramment l'Anglais.", "Casse_CorrigeGentilesNominaux_Minus", 22, 29, "anglais",
           "Il parle couramment l'anglais."},
          {"Elle enseigne l'Espagnol.", "Casse_CorrigeGentilesNominaux_Minus", 16, 24, "espagnol",
           "Elle enseigne l'espagnol."},
          {"J'apprends le Chinois.", "Casse_CorrigeGentilesNominaux_Minus", 14, 21, "chinois",
           "J'apprends le chinois."},
          // In the plural, such a gentilé is the inhabitants again.
          {"Les parmesans sont accueillants.", "Casse_CorrigeGentile_Majus", 4, 13, "Parmesans",
           "Les Parmesans sont accueillants."},
          // Coordinated members under plural determiners are the inhabitants.
          {"Les français et les Allemands ont signé.", "Casse_CorrigeGentile_Majus", 4, 12, "Français",
           "Les Français et les Allemands ont signé."},
      },
      {{"Casse_", "AlerteMajus", "AlerteMinus"}});
}

// «à la chinoise» is the manner in lower case, a woman with a capital: only
// an alert, whichever is written.
TEST(MajusculesHote, GentileALaChinoise) {
  for (const char* t : {"Il s'habille à la française.", "Une recette à l'italienne."}) {
    auto v = Majuscules(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "AlerteMajusGentileSelonSensALaChinoise") << t;
  }
}

// «aux basques» after the verbs of the expression is no people: the capital
// is corrected, the lower case only gets the alert of the two senses; the
// people keep their capital.
TEST(MajusculesHote, AuxBasques) {
  auto v = Majuscules("Il lui colle aux Basques.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "Casse_CorrigeAuxBasques_Minus");
  EXPECT_EQ(v[0].suggestion, "basques");
  for (const char* t : {"Il lui colle aux basques.", "Elle est pendue aux basques de sa mère."}) {
    v = Majuscules(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "AlerteMajusGentileSelonSensAuxBasques") << t;
  }
  for (const char* t : {"Il a parlé aux Basques.", "Les Basques sont fiers de leur culture."})
    EXPECT_TRUE(Majuscules(t).empty()) << t << " : " << (Majuscules(t).empty() ? "" : Majuscules(t)[0].nom);
}

// A compass point after «du» or «de l’» names part of the territory before
// it, a continent read as a common noun as well as a country, and whatever
// the tree hangs «du Sud» on; alone after its article it may name a region
// and gets no correction.
TEST(MajusculesHote, PointsCardinauxDesNomsDeLieux) {
  for (const char* t : {"L'Afrique du Sud est un beau pays.", "Il part en Corée du Nord.", "Il vit en Amérique du Sud.",
                        "J'apprends l'espagnol pour voyager en Amérique du Sud.",
                        "Elle rêve de partir en Amérique du Sud avec ses amis.", "Le sud de la France est ensoleillé.",
                        "L'expédition a atteint le pôle Nord.", "Ils ont traversé le pays du nord au sud.",
                        "Ils ont traversé la France du nord au sud."})
    EXPECT_TRUE(Majuscules(t).empty()) << t << " : " << (Majuscules(t).empty() ? "" : Majuscules(t)[0].nom);
  struct Cas {
    const char* texte;
    const char* nom;
    const char* suggestion;
    const char* cite;  // the group the message cites, contraction included («du sud»)
  } cas[] = {{"Il a visité l'Afrique du sud.", "Casse_CorrigePointCardinalNomGeo_Majus", "Sud", "«du sud»"},
             {"Elle est partie en Afrique de l'ouest.", "Casse_CorrigePointCardinalNomGeo_Majus", "Ouest",
              "«de l’ouest»"},
             // The tree reads «du sud» as the object of «vit»: the territory before it still names it.
             {"Il vit en Amérique du sud.", "Casse_CorrigePointCardinalNomGeo_Majus", "Sud", "«Amérique»"},
             {"Le Sud de la France est ensoleillé.", "Casse_CorrigePointCardinalNomDirection_Minus", "sud", ""},
             {"Elle vit dans le Sud depuis dix ans.", "AlerteMinusSelonSensPointCardinalNom", "", ""},
             {"Il vit à l'Est.", "AlerteMinusSelonSensPointCardinalNom", "", ""},
             {"Il habite au Nord.", "AlerteMinusSelonSensPointCardinalNom", "", ""}};
  for (const Cas& k : cas) {
    auto v = Majuscules(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
    EXPECT_NE(v[0].message.find(k.cite), std::string::npos) << v[0].message;
  }
}

}  // namespace
