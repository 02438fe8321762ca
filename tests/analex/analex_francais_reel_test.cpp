// Readings of real French through «verbule analex» on the built dictionary:
// each case holds the reading the text needs and shows the wrong one gone.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analex_test_commun.h"
#include "lecture_hote.h"

namespace {

class AnalexFrancaisReel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  }
};

// A fixed word taken from a verb has the forms and inflections of its own
// category: no noun «faire» in «ils font», no participle codes on «issu».
TEST_F(AnalexFrancaisReel, MotsFixesTiresDeVerbes) {
  const Texte t = Lis("Ils font ce qu'ils pensent, faisant ce que vous pensez : fait accompli.");
  for (int i = 0; i < static_cast<int>(t.jetons.size()); ++i) {
    EXPECT_FALSE(
        Existe(t.A(i), [](const Lu& l) { return l.categorie == 45 && (l.lemme == "faire" || l.lemme == "penser"); }))
        << t.jetons[static_cast<std::size_t>(i)] << "\n"
        << Decrit(t.A(i));
  }
  const Texte u = Lis("Le faire et le penser, issu de la vue.");
  EXPECT_TRUE(Existe(u.A(1), Categorie(45, "faire"))) << Decrit(u.A(1));
  EXPECT_TRUE(Existe(u.A(4), Categorie(45, "penser"))) << Decrit(u.A(4));
  for (const Lu& l : u.A(6)) {
    if (l.categorie == 51) {
      EXPECT_EQ(l.flexions, "masc. sing.") << Decrit(u.A(6));
    }
  }
  for (const Lu& l : u.A(9)) {
    if (l.categorie == 45 && l.lemme == "vue") {
      EXPECT_EQ(l.flexions, "fém. sing.") << Decrit(u.A(9));
    }
  }
}

// Words the lexicon gives only as parts of locutions are read, with the
// category of their locutions.
TEST_F(AnalexFrancaisReel, MotsDeLocutions) {
  struct Cas {
    const char* texte;
    int jeton;
    const char* lemme;
    const char* faux;  // the reading it got before
  };
  const Cas cas[] = {
      {"Il court afin de partir.", 2, "afin", "affin"},   {"Il a compris d'emblée.", 4, "emblée", "embuée"},
      {"Il est sauvé in extremis.", 4, "extremis", ""},   {"Il vient à jeun.", 3, "jeun", ""},
      {"C'est a priori faux.", 3, "priori", ""},          {"Et vice-versa.", 1, "vice-versa", ""},
      {"Une maison de plain-pied.", 3, "plain-pied", ""}, {"Il avance à tâtons.", 3, "tâtons", ""},
      {"Voir le texte, cf. plus haut.", 4, "cf", "F"},
  };
  for (const Cas& c : cas) {
    const Texte t = Lis(c.texte);
    const auto l = t.A(c.jeton);
    EXPECT_TRUE(Existe(l, Lemme(c.lemme))) << c.texte << "\n" << Decrit(l);
    if (*c.faux) {
      EXPECT_FALSE(Existe(l, Lemme(c.faux))) << c.texte << "\n" << Decrit(l);
    }
    EXPECT_FALSE(Existe(l, Categorie(68))) << c.texte << "\n" << Decrit(l);
  }
  EXPECT_TRUE(Existe(Lis("Il court afin de partir.").A(2), Categorie(15, "afin")));
  EXPECT_TRUE(Existe(Lis("Il court afin qu'on parte.").A(2), Categorie(17, "afin")));
}

TEST_F(AnalexFrancaisReel, PronomTous) {
  const Texte t = Lis("Tous sont venus.");
  EXPECT_TRUE(Existe(t.A(0), Categorie(133, "tout"))) << Decrit(t.A(0));
  EXPECT_TRUE(Existe(t.A(0), Categorie(63))) << Decrit(t.A(0));
}

// The euphonic «t» is part of the inverted verb, never the letter «t»; «c'»
// is no determiner.
TEST_F(AnalexFrancaisReel, TEuphoniqueEtElision) {
  for (const char* texte : {"A-t-il fini ?", "Va-t-il venir ?", "Que trouve-t-on ici ?"}) {
    const Texte t = Lis(texte);
    int p = 0;
    while (p < static_cast<int>(t.jetons.size()) && t.jetons[static_cast<std::size_t>(p)] != "t") ++p;
    ASSERT_LT(p, static_cast<int>(t.jetons.size())) << texte;
    EXPECT_FALSE(Existe(t.A(p), Categorie(45, "t"))) << texte << "\n" << Decrit(t.A(p));
    EXPECT_TRUE(Existe(t.A(p - 2), [&](const Lu& l) { return l.categorie == 151 && l.fin == p + 1; }))
        << texte << "\n"
        << Decrit(t.A(p - 2));
    EXPECT_TRUE(t.Couvert(p)) << texte;
  }
  const Texte c = Lis("C'est ça.");
  EXPECT_FALSE(Existe(c.A(0), Categorie(53))) << Decrit(c.A(0));
  EXPECT_TRUE(Existe(c.A(0), [](const Lu& l) { return l.categorie == 122 || l.categorie == 121; })) << Decrit(c.A(0));
  // «ç'» before «a» is «ça» elided.
  for (const char* texte : {"Ç'a été un plaisir.", "Et ç’a été dur."}) {
    const Texte t = Lis(texte);
    const int p = t.jetons.front() == "Et" ? 1 : 0;
    EXPECT_TRUE(Existe(t.A(p), Categorie(119, "ça"))) << texte << "\n" << Decrit(t.A(p));
  }
}

// A hyphen between two letters joins them: the hyphen is not filed as a
// symbol and the next word's readings start on it; a hyphen between blanks
// stays a sign of its own.
TEST_F(AnalexFrancaisReel, TiretEntreDeuxMots) {
  struct Cas {
    const char* texte;
    int tiret;
    int categorie;
  };
  const Cas joints[] = {{"Que fait-il ?", 2, 113},
                        {"Comment allez-vous ?", 2, 113},
                        {"Dis-moi tout.", 1, 108},
                        {"A-t-il fini ?", 3, 113}};
  for (const Cas& c : joints) {
    const Texte t = Lis(c.texte);
    EXPECT_FALSE(Existe(t.A(c.tiret), Categorie(197))) << c.texte << "\n" << Decrit(t.A(c.tiret));
    EXPECT_TRUE(Existe(t.A(c.tiret), [&](const Lu& l) { return l.categorie == c.categorie && l.fin == c.tiret + 2; }))
        << c.texte << "\n"
        << Decrit(t.A(c.tiret));
    EXPECT_TRUE(t.A(c.tiret + 1).empty()) << c.texte << "\n" << Decrit(t.A(c.tiret + 1));
  }
  const Texte libre = Lis("Il vient - enfin.");
  EXPECT_FALSE(libre.A(3).empty()) << Decrit(libre.lectures);
  EXPECT_FALSE(Existe(libre.A(2), [](const Lu& l) { return l.fin == 4; })) << Decrit(libre.A(2));
}

// Misspellings of common words get their corrections.
TEST_F(AnalexFrancaisReel, CorrectionsDeMotsCourants) {
  struct Cas {
    const char* texte;
    int jeton;
    const char* lemme;
  };
  const Cas cas[] = {
      {"Il est deja venu.", 2, "déjà"},
      {"Je vien demain.", 1, "venir"},
      {"Une otomobile rouge.", 1, "automobile"},
  };
  for (const Cas& c : cas) {
    const Texte t = Lis(c.texte);
    EXPECT_TRUE(Existe(t.A(c.jeton), Lemme(c.lemme))) << c.texte << "\n" << Decrit(t.A(c.jeton));
  }
}

// A function word or a verb starting a sentence, or text in capitals, does
// not start a presumed proper noun of several words; nor does an article
// before words the dictionary writes each with its capital, or before a
// singular person noun capitalised as a title.
TEST_F(AnalexFrancaisReel, NomsPresumes) {
  const auto nomLong = [](const Lu& l) { return l.categorie == 68 && l.fin > l.debut + 1; };
  for (const char* texte : {"Consultez Référence pour cela.", "Avec LDAP on gère les comptes.",
                            "Chez Falcot on utilise Debian.", "Au XIXe siècle.", "LE CODE DU PAQUET EST ICI.",
                            "Le Mont-Blanc est le plus haut sommet des Alpes.", "Le Saint-Laurent est large.",
                            "Le Dr Martin reçoit le mardi.", "Le Président Macron parle.",
                            "La Présidente Martin a parlé.",
                            // An adjective that stands before its noun, and that noun.
                            "Le Grand Palais est fermé.", "La Petite Sirène est un conte."}) {
    const Texte t = Lis(texte);
    EXPECT_FALSE(Existe(t.A(0), nomLong)) << texte << "\n" << Decrit(t.A(0));
  }
  for (const char* texte :
       {"Le Monde Diplomatique paraît.", "Les Enfants Terribles est un roman.", "Le Grand Frimpin est fermé."}) {
    const Texte t = Lis(texte);
    EXPECT_TRUE(Existe(t.A(0), nomLong)) << texte << "\n" << Decrit(t.A(0));
  }
  const Texte t = Lis("Consultez Référence pour cela.");
  EXPECT_TRUE(Existe(t.A(0), Categorie(151, "consulter"))) << Decrit(t.A(0));
  // Lower-case hyphen chains: a command name, unless a part is a function
  // word, a number or a direction.
  const auto nomCompose = [](const Lu& l) { return l.categorie == 68 && l.fin > l.debut + 3; };
  EXPECT_TRUE(Existe(Lis("gnome-system-monitor est similaire.").A(0), nomCompose));
  for (const char* texte : {"arc-en-ciel brille.", "donne-le-moi.", "quatre-vingt-dix ans.", "nord-nord-est.",
                            "regarde-mon-chat."}) {
    const Texte u = Lis(texte);
    EXPECT_FALSE(Existe(u.A(0), nomCompose)) << texte << "\n" << Decrit(u.A(0));
  }
  // Two words read as typed whose compound is no word; not a misspelt compound.
  const auto nomDeDeux = [](const Lu& l) { return l.categorie == 68 && l.fin == l.debut + 3; };
  EXPECT_TRUE(Existe(Lis("module-assistant est utile.").A(0), nomDeDeux));
  for (const char* texte : {"grand-pere est venu.", "peut-etre demain.", "multi-architecture.", "celui-ci part."}) {
    const Texte u = Lis(texte);
    EXPECT_FALSE(Existe(u.A(0), nomDeDeux)) << texte << "\n" << Decrit(u.A(0));
  }
}

// A word read exactly in the case typed keeps no case variant beside it.
TEST_F(AnalexFrancaisReel, VariantesDeCasse) {
  // «En» is followed by an extra token: «a» is at 5, «ma» at 7.
  const Texte t = Lis("En effet, il a vu ma maison.");
  EXPECT_FALSE(Existe(t.A(0), [](const Lu& l) { return l.forme == "N"; })) << Decrit(t.A(0));
  EXPECT_FALSE(Existe(t.A(5), [](const Lu& l) { return l.forme == "A"; })) << Decrit(t.A(5));
  EXPECT_FALSE(Existe(t.A(7), [](const Lu& l) { return l.forme == "mA"; })) << Decrit(t.A(7));
  EXPECT_TRUE(Existe(t.A(5), Categorie(151, "avoir"))) << Decrit(t.A(5));
  // The missing capital of a proper noun still shows.
  const Texte p = Lis("Il habite paris.");
  EXPECT_TRUE(Existe(p.A(2), Categorie(68))) << Decrit(p.A(2));
  // A compound read exactly with its inner capital, its parts rejoined or
  // not, keeps no lower-case variant and the full weight; one typed with a
  // wrong inner capital still gets the variant.
  for (const char* texte : {"Il habite dans le Sud-Ouest.", "Il va au musée des Beaux-Arts.",
                            "Sud-Ouest et Nord-Est sont touchés."}) {
    const Texte c = Lis(texte);
    for (int i = 0; i < static_cast<int>(c.jetons.size()); ++i) {
      const std::vector<Lu> ici = c.A(i);
      EXPECT_FALSE(Existe(ici, [](const Lu& l) {
        return l.origine == 9 && (l.forme == "Sud-ouest" || l.forme == "Nord-est" || l.forme == "Beaux-arts");
      })) << texte << "\n" << Decrit(ici);
      for (const Lu& l : ici)
        if (l.categorie == 45 && l.forme.find('-') != std::string::npos) {
          EXPECT_EQ(l.pourcentage, 128) << texte << "\n" << Decrit(ici);
        }
    }
  }
  const Texte v = Lis("Il habite dans le Sud-ouest.");
  EXPECT_TRUE(Existe(v.A(4), Lemme("sud-ouest"))) << Decrit(v.A(4));
}

// Every token position is covered by a reading, letters from outside the
// French alphabet included.
TEST_F(AnalexFrancaisReel, AucunePositionSansLecture) {
  for (const char* texte : {"Maintenue par Javier Fernández-Sanguino Peña.", "Muñoz, Gómez, Søren, Dvořák et Łódź.",
                            "Lancez grep, wc et sort.", "Écrivez \\\"email\\\" ici.", "Ok, voir le nº 890517."}) {
    const Texte t = Lis(texte);
    ASSERT_FALSE(t.jetons.empty()) << texte;
    for (int i = 0; i < static_cast<int>(t.jetons.size()); ++i) {
      if (t.jetons[static_cast<std::size_t>(i)].find_first_not_of(' ') != std::string::npos) {
        EXPECT_TRUE(t.Couvert(i)) << texte << " : " << t.jetons[static_cast<std::size_t>(i)];
      }
    }
  }
}

// A presumed verb has its guessed infinitive for lemma.
TEST_F(AnalexFrancaisReel, VerbesPresumes) {
  const Texte t = Lis("Ils zorglubisent tout.");
  EXPECT_TRUE(Existe(t.A(1), Categorie(151, "zorglubiser"))) << Decrit(t.A(1));
  EXPECT_FALSE(Existe(t.A(1), Lemme("zorglubisen"))) << Decrit(t.A(1));
  for (const Lu& l : t.lectures) {
    EXPECT_EQ(l.lemme.find("zzverbe"), std::string::npos) << Decrit(t.lectures);
  }
}

// A second person singular present typed in -es/-as is also an imperative
// («Vas-y», «Manges-en»); «es» and «as» never are.
TEST_F(AnalexFrancaisReel, ImperatifDeuxiemePersonneEnS) {
  struct Cas {
    const char* texte;
    int jeton;
    const char* lemme;
    bool imperatif;
  };
  const Cas cas[] = {
      {"Vas-y.", 0, "aller", true},
      {"Manges-en.", 0, "manger", true},
      {"Tu es là.", 1, "être", false},
      {"Tu as faim.", 1, "avoir", false},
  };
  for (const Cas& c : cas) {
    const auto l = Lis(c.texte).A(c.jeton);
    EXPECT_TRUE(Existe(l, Categorie(151, c.lemme))) << c.texte << "\n" << Decrit(l);
    const bool imperatif = Existe(l, [&](const Lu& x) {
      return x.categorie == 151 && x.lemme == c.lemme && x.flexions.find("impér.") != std::string::npos;
    });
    EXPECT_EQ(imperatif, c.imperatif) << c.texte << "\n" << Decrit(l);
  }
}

// Numbers, ordinals, hours, postal codes, telephone numbers, coordinates,
// addresses and identifiers read as special forms over their whole span,
// with the typographic detection of a form written otherwise.
TEST_F(AnalexFrancaisReel, FormesSpeciales) {
  struct Cas {
    const char* texte;
    int debut, fin, categorie;
    const char* forme;
    const char* detection = nullptr;
  };
  const Cas cas[] = {
      {"Il pèse 2,5 kg.", 2, 5, 69, "2,5"},
      {"Il coûte 3 000 euros.", 2, 4, 69, "3 000"},
      {"Il a 12 ans.", 2, 3, 69, "12"},
      {"Le 1er jour.", 1, 2, 73, "1er"},
      {"Le 2ème jour.", 1, 2, 73, "2e"},
      {"Au XIXe siècle.", 2, 3, 74, "XIXe"},  // «Au» holds an extra token
      {"Voir http://exemple.fr/a/b pour cela.", 1, 12, 84, "http://exemple.fr/a/b"},
      {"Écrivez à jean@exemple.fr demain.", 2, 7, 84, "jean@exemple.fr"},
      {"Il arrive à 14h30.", 3, 4, 90, "14\u00A0h\u00A030", "Typo_Heures_NbDEspaces"},  // the blank the settings ask for
      {"Il habite au 75001 Paris.", 4, 5, 93, "75001"},  // «au» holds an extra token
      {"Appelez le 01 23 45 67 89 demain.", 2, 7, 87, "01 23 45 67 89"},
      {"Il est situé à 45°30′N.", 4, 9, 92, "45°30′N", "Typo_CoordGeoEtDimImperiales_EspacesEntreParties"},
      // A letter with an offset is a cardinal as well as an identifier.
      {"Il reste N-1 disques.", 2, 5, 71, "N-1"},
      {"Il reste N-1 disques.", 2, 5, 84, "N-1"},
      {"On garde n+1 valeurs.", 2, 5, 71, "n+1"},
  };
  for (const Cas& c : cas) {
    const Texte t = Lis(c.texte);
    EXPECT_TRUE(Existe(t.A(c.debut),
                       [&](const Lu& l) {
                         return l.categorie == c.categorie && l.fin == c.fin && l.forme == c.forme &&
                                (!c.detection || std::find(l.detections.begin(), l.detections.end(), c.detection) !=
                                                     l.detections.end());
                       }))
        << c.texte << "\n"
        << Decrit(t.lectures);
  }
  // A word, or a letter with four digits, stays an identifier only.
  const Texte r = Lis("Le RAID-1 et le X-1000.");
  for (int i = 0; i < static_cast<int>(r.jetons.size()); ++i)
    EXPECT_FALSE(Existe(r.A(i), [](const Lu& l) { return l.categorie == 71 && l.fin - l.debut > 1; }))
        << Decrit(r.A(i));
  const Texte u = Lis("Le 2ieme jour.");
  EXPECT_TRUE(Existe(u.A(1), [](const Lu& l) {
    return l.forme == "2e" &&
           std::find(l.detections.begin(), l.detections.end(), "Ortho_NumeralMalAbrege") != l.detections.end();
  })) << Decrit(u.A(1));
}

// Ordinary misspellings get the reading they stand for, with the detection
// that explains the error; correct words get no proposal, and the proposals
// of a sentence are the same from one run to the next.
TEST_F(AnalexFrancaisReel, PropositionsPourFautesCourantes) {
  struct Cas {
    const char* texte;
    int jeton;
    const char* forme;
    const char* detection;
  };
  const Cas cas[] = {
      {"Les enfants vont à l'ecole.", 5, "école", "Ortho_Accent"},
      {"Il faut apeller le médecin.", 2, "appeler", "Ortho_General"},
      {"lenfant joue dans la cour.", 0, "l’enfant", "Soudure_ApostropheRequise"},
      {"Il est parti aujour d'hui.", 3, "aujourd’hui", "Ortho_General"},
      {"Il habite une mainson bleue.", 3, "maison", "Ortho_General"},
      {"Je vien demain matin.", 1, "viens", "Ortho_General"},
      {"Je vien demain matin.", 1, "vient", "Ortho_General"},
      {"Je vien demain matin.", 1, "vienne", "Ortho_General"},
      {"Nous chantont ensemble.", 1, "chantons", "Conjug_1rePP_Ons"},
      // A digit further on leaves the token's ending to mend.
      {"Nous chantont avec 2 amis.", 1, "chantons", "Conjug_1rePP_Ons"},
      {"Il va à l'e´cole.", 4, "école", "Ortho_General"},
      {"C'est trés bien.", 2, "très", "Ortho_Accent"},
      {"Je ne sais pas oú il est.", 4, "où", "Ortho_Accent"},
      {"Il va á Paris demain.", 2, "à", "Ortho_Accent"},
      {"Un discours antiprogrès.", 2, "antiprogrès", "Ortho_MotInconnuPrefixe"},
      // Kept beside a rarer form of the same sound («frouât», «eth»).
      {"Prends un manteau, il fait froit.", 6, "froid", "Ortho_General"},
      {"Il a ete long.", 2, "été", "Ortho_Accent"},
  };
  for (const Cas& c : cas) {
    const Texte t = Lis(c.texte);
    const auto l = t.A(c.jeton);
    EXPECT_TRUE(Existe(l,
                       [&](const Lu& x) {
                         return x.forme == c.forme &&
                                std::find(x.detections.begin(), x.detections.end(), c.detection) != x.detections.end();
                       }))
        << c.texte << "\n"
        << Decrit(l);
  }
  // The glued elision explains itself alone.
  for (const Lu& x : Lis("lenfant joue dans la cour.").A(0))
    if (x.forme == "l’enfant") {
      EXPECT_EQ(x.detections, std::vector<std::string>{"Soudure_ApostropheRequise"});
    }

  const char* juste = "Le chat dort sur le canapé de la maison, aujourd'hui.";
  const Texte j = Lis(juste);
  // Word-sequence proposals («sûr» for the adjective «sur») and the other
  // forms a confused conjugation may stand for (origin 1: «dors» for «dort»)
  // are the parser's to refuse.
  for (const Lu& x : j.lectures)
    if (x.regle < 0 && x.origine != 1) {
      EXPECT_TRUE(x.detections.empty()) << x.forme << "\n" << Decrit(j.lectures);
    }

  const std::string phrase = "Je vien avec lenfant dans la mainson.";
  EXPECT_EQ(Decrit(Lis(phrase).lectures), Decrit(Lis(phrase).lectures));
}

// Readings over another span than the typed tokens, or respelled in
// place: each case holds the reading the slip needs with its detection
// (none for a line-end cut, which is no error).
TEST_F(AnalexFrancaisReel, PropositionsDeJonctionEtDeGraphie) {
  struct Cas {
    const char* texte;
    int jeton, fin;
    const char* forme;
    const char* detection;
  };
  const Cas cas[] = {
      {"Il s met à table.", 1, 2, "se", "Ortho_General"},
      {"Il est d pain.", 2, 3, "du", "Ortho_General"},
      {"La grands-mère arrive.", 1, 4, "grand-mères", "Pluriel_MotCompose_PremierMotSansS"},
      // «quelques» may stand for «quels que»: an empty token follows it.
      {"Il en reste quelques-un.", 4, 8, "quelques-uns", "Pluriel_MotCompose_PremierMotSansS"},
      {"Il est parti aujourd\"hui.", 3, 6, "aujourd’hui", "Ortho_General"},
      {"Il dit bon.jour à tous.", 2, 5, "bonjour", "Ortho_General"},
      {"Il utilise un pro-\ngramme simple.", 3, 6, "programme", ""},
      {"Il aime lnternet.", 2, 3, "Internet", "Ortho_General"},
      // The sign right after the first letters decides which proposals run:
      // an accent for the apostrophe, an apostrophe inside a compound typed
      // with blanks, an underscore inside a name.
      {"Il est venu aujourd´hui.", 3, 6, "aujourd’hui", "Ortho_General"},
      {"Il dit : c'est à dire non.", 3, 7, "c’est-à-dire", "TDURequis_MotCompose"},
      {"Il ouvre mon_fichier ce matin.", 2, 5, "mon_fichier", "Ortho_MotInconnu"},
      {"C'est trèèès bien.", 2, 3, "très", "Ortho_General"},
      {"Les frrrères sont là.", 1, 2, "frères", "Ortho_General"},
      // An acronym typed with periods is the acronym itself, with no alarm.
      {"La L.E.D. brille.", 1, 7, "LED", ""},
      // An unknown hyphenated word read as a prefix and a known word.
      {"Un film archi-connu.", 2, 3, "archi", ""},
      {"Un film archi-connu.", 3, 5, "connu", ""},
  };
  for (const Cas& c : cas) {
    const auto l = Lis(c.texte).A(c.jeton);
    EXPECT_TRUE(Existe(l,
                       [&](const Lu& x) {
                         return x.forme == c.forme && x.fin == c.fin &&
                                (*c.detection ? std::find(x.detections.begin(), x.detections.end(), c.detection) !=
                                                    x.detections.end()
                                              : x.detections.empty());
                       }))
        << c.texte << "\n"
        << Decrit(l);
  }
  // A frequent glued elision inside a sentence: the elided word over the
  // token, the rest over its two extra tokens.
  {
    const Texte t = Lis("Il dit quil part.");
    EXPECT_TRUE(Existe(t.A(2), [](const Lu& x) { return x.categorie == 170 && x.fin == 3; })) << Decrit(t.A(2));
    EXPECT_TRUE(Existe(t.A(3), [](const Lu& x) {
      return x.categorie == 113 && x.fin == 5 && x.detections == std::vector<std::string>{"Soudure_ApostropheRequise"};
    })) << Decrit(t.A(3));
  }
  // Words of a compound written apart stay as typed: nothing joins them.
  for (int jeton : {1, 2, 3})
    for (const Lu& x : Lis("Une salle de bain propre.").A(jeton)) EXPECT_EQ(x.fin, jeton + 1) << x.forme;
  // «l» before a noun takes the noun's gender.
  EXPECT_TRUE(
      Existe(Lis("Il mange l table.").A(2), [](const Lu& x) { return x.forme == "le" && x.flexions == "fém. sing."; }));
  // Not joined: an inclusive ending, one-letter pieces, «y'a», an upper-case letter.
  const struct {
    const char* texte;
    int jeton;
    const char* forme;
  } refus[] = {{"Les étudiant.e.s sont là.", 1, "étudiante"},
               {"Le code a.b est là.", 2, "ab"},
               {"Il dit y'a rien.", 2, "ya"},
               {"Il S met à table.", 1, "se"}};
  for (const auto& r : refus) {
    const auto l = Lis(r.texte).A(r.jeton);
    EXPECT_FALSE(Existe(l, [&](const Lu& x) { return x.forme == r.forme; })) << r.texte << "\n" << Decrit(l);
  }
}

// A compact doublet: the noun's reading spans its suffix's tokens.
TEST_F(AnalexFrancaisReel, DoubletAbrege) {
  const struct {
    const char* texte;
    int fin;
  } cas[] = {{"Les étudiant·e·s sont là.", 6}, {"Les étudiant(e)s sont là.", 6}, {"Mes ami·e·s sont venus.", 6}};
  for (const auto& c : cas) {
    const auto l = Lis(c.texte).A(1);
    EXPECT_TRUE(Existe(l, [&](const Lu& x) { return x.categorie == 45 && x.fin == c.fin; })) << c.texte << "\n"
                                                                                              << Decrit(l);
  }
  // A hyphenated word is no doublet, nor an option after a blank.
  EXPECT_FALSE(Existe(Lis("La grand-mère dort.").A(1), [](const Lu& x) { return x.forme == "grand" && x.fin > 2; }));
  EXPECT_FALSE(Existe(Lis("Il utilise l'option -s.").A(3), [](const Lu& x) { return x.fin > 4; }));
}

// The preposition read from a contracted token is no typed «à»: no word-sequence
// row proposes the verb «a» over «Au», «au».
TEST_F(AnalexFrancaisReel, PrepositionDUnArticleContracte) {
  for (const char* texte : {"Au XIXe siècle.", "Il parle au directeur."}) {
    const Texte t = Lis(texte);
    for (const Lu& l : t.lectures)
      EXPECT_FALSE(l.regle >= 0 && (l.forme == "a" || l.forme == "A")) << texte << "\n" << Decrit(t.A(l.debut));
  }
}


// «pris» typed for the noun «prix»: the sequence rule proposes the noun where
// a noun group is expected, not after an auxiliary nor for another tense.
TEST_F(AnalexFrancaisReel, PrisPourPrix) {
  struct Cas {
    const char* texte;
    int jeton;
    bool propose;
  };
  for (const Cas& c : {Cas{"Le pris de l'essence a augmenté.", 1, true}, Cas{"Il a pris de l'essence.", 2, false},
                       Cas{"Il prit le train.", 1, false}}) {
    const Texte t = Lis(c.texte);
    ASSERT_FALSE(t.lectures.empty()) << c.texte;
    EXPECT_EQ(Existe(t.A(c.jeton), [](const Lu& l) {
                return l.regle >= 0 && l.lemme == "prix" &&
                       std::find(l.detections.begin(), l.detections.end(), "Conf_V_Prendre_N_Prix") != l.detections.end();
              }), c.propose)
        << c.texte << "\n"
        << Decrit(t.A(c.jeton));
  }
}
}  // namespace

// The first word of a locution stays active when the word it needs follows
// and is held back otherwise, when another reading competes for its span.
TEST(AnalexLocutions, PremierMotConfirmeParLeMotSuivant) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  struct Cas {
    const char* texte;
    int jeton;
    int categorie;
    const char* lemme;
    bool actif;
  };
  const Cas cas[] = {
      {"Il court afin de partir.", 2, 15, "afin", true},
      {"Il court afin de partir.", 2, 17, "afin", false},
      {"Il court afin qu'on parte.", 2, 17, "afin", true},
      {"Il court afin qu'on parte.", 2, 15, "afin", false},
      {"Il mange bien.", 2, 17, "bien", false},
      {"Il mange bien que ce soit tard.", 2, 17, "bien", true},
      // After a comparative adverb, «bien» before «que» stays the adverb.
      {"Elle chante aussi bien que sa sœur.", 3, 35, "bien", true},
      {"Il est venu lors de la fête.", 3, 14, "lors", true},
      {"Il est venu lors de la fête.", 3, 17, "lors", false},
  };
  for (const Cas& c : cas) {
    const Texte t = Lis(c.texte);
    const auto l = t.A(c.jeton);
    bool trouve = false;
    for (const Lu& x : l)
      if (x.categorie == c.categorie && x.lemme == c.lemme) {
        trouve = true;
        EXPECT_EQ(x.etat == 0, c.actif) << c.texte << " " << c.categorie << "\n" << Decrit(l);
      }
    EXPECT_TRUE(trouve) << c.texte << " " << c.categorie << "\n" << Decrit(l);
  }
}

// «environ» before a number or an hour is the adverb: the category groups
// the second pass tests are built for the lexical command too.
TEST_F(AnalexFrancaisReel, EnvironDevantUnNombre) {
  for (const auto& [texte, jeton] :
       {std::pair{"Il a environ dix ans.", 2}, std::pair{"Il arrive à environ 10 h 30.", 3}}) {
    const Texte t = Lis(texte);
    ASSERT_FALSE(t.lectures.empty()) << texte;
    EXPECT_TRUE(Existe(t.ActivesA(jeton), Categorie(35, "environ"))) << texte << "\n" << Decrit(t.A(jeton));
    EXPECT_FALSE(Existe(t.ActivesA(jeton), Categorie(45, "environ"))) << texte << "\n" << Decrit(t.A(jeton));
  }
}

TEST_F(AnalexFrancaisReel, ElisionsEtApostrophes) {
  // The elided article of «l'homme», with the detection its typing calls for
  // (none for a straight or a typographic apostrophe).
  struct Cas {
    const char* phrase;
    std::vector<std::string> detections;
  };
  for (const Cas& c : {Cas{"Il voit l'homme.", {}}, Cas{"Il voit l’homme.", {}},
                       Cas{"Il voit l homme.", {"Soudure_ApostropheRequise"}},
                       Cas{"Il voit l`homme.", {"Ponct_Apostrophe_PasAutrePonct"}},
                       Cas{"Il voit le'homme.", {"Ortho_ElisionRequiseDansCtx"}}}) {
    const Texte t = Lis(c.phrase);
    const std::vector<Lu> ici = t.ActivesA(2);
    EXPECT_TRUE(Existe(ici, [&](const Lu& l) {
      return l.categorie == 53 && (l.forme == "l'" || l.forme == "l’") && l.detections == c.detections;
    })) << c.phrase << "\n"
        << Decrit(ici);
  }
}

TEST_F(AnalexFrancaisReel, UnitesDeMesureApresUnNombre) {
  // The lexicon's units carry the physical-measure class: after a number in
  // digits, the verb spelt as the unit («métrer», «kilométrer») is set
  // aside; as a verb after its subject it stays.
  struct Cas {
    const char* phrase;
    int position;
    bool verbe;
  };
  for (const Cas& c : {Cas{"Il mesure 2 mètres.", 3, false}, Cas{"Il a couru 10 kilomètres.", 4, false},
                       Cas{"Tu mètres la pièce.", 1, true}}) {
    const Texte t = Lis(c.phrase);
    const std::vector<Lu> ici = t.ActivesA(c.position);
    EXPECT_EQ(Existe(ici, [](const Lu& l) { return l.categorie == 151; }), c.verbe) << c.phrase << "\n"
                                                                                        << Decrit(ici);
    EXPECT_TRUE(Existe(t.A(c.position), [](const Lu& l) { return l.categorie == 45; })) << c.phrase;
  }
}

TEST_F(AnalexFrancaisReel, GuillemetSimpleTapePourLApostrophe) {
  // The elided word read over a «‘» typed for the apostrophe leaves the quote
  // no reading of its own; a quote opening a quoted word keeps its own.
  struct Cas {
    const char* phrase;
    int position;
    bool guillemet;
  };
  for (const Cas& c : {Cas{"L‘homme part.", 1, false}, Cas{"Je pense qu‘il vient.", 3, false},
                       Cas{"Il boit un verre d‘eau.", 5, false}, Cas{"Il dit ‘bonjour’ et part.", 2, true}}) {
    const Texte t = Lis(c.phrase);
    const std::vector<Lu> ici = t.ActivesA(c.position);
    EXPECT_EQ(Existe(ici, [](const Lu& l) { return l.categorie == 176; }), c.guillemet) << c.phrase << "\n"
                                                                                         << Decrit(ici);
    if (!c.guillemet) {
      EXPECT_TRUE(Existe(t.ActivesA(c.position - 1), [](const Lu& l) { return l.fin == l.debut + 2; }))
          << c.phrase << "\n"
          << Decrit(t.ActivesA(c.position - 1));
    }
  }
}
