// The explanations of syntactic functions: the table, the prefixes and the
// builders on hand-made trees, the chaining of descriptions and the codes
// that store nothing.
#include <gtest/gtest.h>

#include <string>

#include "analyse/fonctions_syntaxiques.h"
#include "analyse/rendu_noeuds.h"
#include "noeuds_test.h"
#include "verbule/res_analyse.h"

namespace {

using essai::Droite;
using essai::Gauche;

// Gives the newest description of a reading, or the marker "(aucune)" when it has none, so a
// missing description shows up as a text mismatch instead of a null dereference.
std::u16string Texte(const Mot* m) {
  const DescrFonction* d = m->DonneFonction();
  return d ? d->DonneTexte().U16() : u"(aucune)";
}

TEST(FonctionsSyntaxiques, ToutesLesEntreesSontPosees) {
  // kNbRelationsFonction is an exclusive bound: the table needs a non-null entry for each code
  // from 0 up to the one before it, even for codes that store no description.
  for (std::uint16_t code = 0; code < kNbRelationsFonction; ++code)
    EXPECT_NE(TexteFonctionSyntaxique()[code], nullptr) << code;
}

TEST(FonctionsSyntaxiques, PhraseSimple) {
  InstalleRenduNoeuds();
  essai::Arbres a;
  Mot* le = a.Lecture("Le", 53, 0);
  Mot* chat = a.Lecture("chat", 45, 1);
  Mot* dort = a.Lecture("dort", 151, 2);
  Mot* point = a.Lecture(".", 180, 3);
  // The tree is built from the leaves up, since a link takes a finished node: «Le» hangs on «chat»
  // by 122, and «chat» on «dort» by 295.
  SArbre* nchat = a.Noeud(chat, {Gauche(a.Noeud(le), 122)});
  SArbre* racine = a.Noeud(dort, {Gauche(nchat, 295), Droite(a.Noeud(point), 238)});
  Tas tas(4096, 4096);
  racine->CollecteTextesFonctionArbre(nullptr, &tas);
  // The cited head stands between the marks \vG and \vg, which are part of the stored text.
  EXPECT_EQ(Texte(chat), u"sujet de \vGdort\vg");
  EXPECT_EQ(Texte(point), u"marque la fin de la phrase");
  // The root verb: the clause prefix without "; ", and nothing of code 0.
  EXPECT_EQ(Texte(dort), u"noyau de la proposition");
  EXPECT_NE(Texte(le).find(u"détermine "), std::u16string::npos) << std::string(Texte(le).begin(), Texte(le).end());

  // A second candidate chains its description in front of the first.
  racine->CollecteTextesFonctionArbre(nullptr, &tas);
  // An ASSERT, because the next line dereferences this pointer. DonneFonction gives the newest
  // description and DonnePrecedent the one before it, whose text the second pass must leave
  // intact.
  ASSERT_NE(chat->DonneFonction()->DonnePrecedent(), nullptr);
  EXPECT_EQ(chat->DonneFonction()->DonnePrecedent()->DonneTexte().U16(), u"sujet de \vGdort\vg");
}

TEST(FonctionsSyntaxiques, TextesFixesEtCodesSansDescription) {
  InstalleRenduNoeuds();
  essai::Arbres a;
  Mot* mange = a.Lecture("mange", 151, 0);
  Mot* pomme = a.Lecture("pommes", 45, 1);
  Mot* ne = a.Lecture("ne", 21, 2);
  Mot* p = a.Lecture("(", 179, 3);
  // One dependant per behaviour: 77 cites the head, 10 stores nothing and 56 gives a fixed text
  // without a citation.
  SArbre* racine = a.Noeud(mange, {Droite(a.Noeud(pomme), 77), Droite(a.Noeud(ne), 10), Droite(a.Noeud(p), 56)});
  Tas tas(4096, 4096);
  racine->CollecteTextesFonctionArbre(nullptr, &tas);
  // A literal longer than 9 bytes goes through the kept-aside list and comes back in place.
  EXPECT_EQ(Texte(pomme), u"complément d’objet direct de \vGmange\vg");
  EXPECT_EQ(ne->DonneFonction(), nullptr);  // code 10 stores nothing
  // A code beyond the table is never looked up.
  Maman hors{nullptr, racine, kNbRelationsFonction, 0, 0};
  // The link carries the first code past the end of the table. The head must still show the text
  // it got from the collection above.
  racine->DonneTexteFonction(nullptr, &hors, &tas);
  EXPECT_EQ(Texte(mange), u"noyau de la proposition");
  EXPECT_EQ(Texte(p), u"s’intercale entre tirets dans le texte pour ajouter de l’information");
}

// Every code of the fixed texts, on a noun dependant of a noun head: the
// text starts with the code's first literal (or the cited head).
TEST(FonctionsSyntaxiques, TextesFixesParCode) {
  InstalleRenduNoeuds();
  const struct {
    std::uint16_t code;
    const char16_t* debut;
  } cas[] = {
      {4, u"introduit l’élément coordonné"},
      {12, u"coordonné à \vGtête\vg"},
      {77, u"complément d’objet direct de \vGtête\vg"},
      {146, u"forme avec \vGtête\vg une expression exclamative"},
      {194, u"indique la portion minimum (pouvant atteindre \vGtête\vg)"},
      {291, u"agent de \vGtête\vg"},
      {302, u"complète la locution comparative \vGtête\vg \vGdép\vg"},
      {325, u"constitue un des éléments du segment analysé"},
      {14, u"complète le doublet avec le masculin"},
      {198, u"Personnes prédominantes dans le déroulement de l’action"},
      {321, u"indique une pause brève à l’oral"},
  };
  for (const auto& c : cas) {
    // Trees, readings and heap are new for each case; with shared readings, a later text would be
    // chained onto an earlier one.
    essai::Arbres a;
    Mot* tete = a.Lecture("tête", 45, 0);
    Mot* dep = a.Lecture("dép", 45, 1);
    SArbre* racine = a.Noeud(tete, {Droite(a.Noeud(dep), c.code)});
    Tas tas(4096, 4096);
    racine->CollecteTextesFonctionArbre(nullptr, &tas);
    // The comparison is for equality, so `debut` must hold the complete description: extra text
    // before or after it fails the case.
    EXPECT_EQ(Texte(dep), c.debut) << c.code;
  }
}

TEST(FonctionsSyntaxiques, PrefixesDeCoordinationEtDeDoublet) {
  InstalleRenduNoeuds();
  essai::Arbres a;
  Mot* acteur = a.Lecture("acteur", 45, 0);
  Mot* trice = a.Lecture("trice", 45, 1);
  Mot* et = a.Lecture("et", 10, 2);
  Mot* x = a.Lecture("x", 45, 3);
  // The link 14 comes before the link 12, yet the head's text must name the coordination first and
  // the doublet second: the prefixes do not follow the order of the links.
  SArbre* tete = a.Noeud(acteur, {Droite(a.Noeud(trice), 14), Droite(a.Noeud(x), 12), Droite(a.Noeud(et), 4)});
  Tas tas(4096, 4096);
  tete->CollecteTextesFonctionArbre(nullptr, &tas);
  const std::u16string t = Texte(acteur);
  // rfind from position 0 can match only at the start, so this is a "begins with" test; whatever
  // follows the two prefixes is left unchecked.
  EXPECT_EQ(t.rfind(u"élément coordonné; élément masculin du doublet; ", 0), 0u) << std::string(t.begin(), t.end());
  EXPECT_EQ(Texte(et), u"introduit l’élément coordonné");
}

}  // namespace

namespace {

TEST(FonctionsSyntaxiques, NoyauDeRelativeInfinitive) {
  InstalleRenduNoeuds();
  essai::Arbres a;
  Mot* livre = a.Lecture("livre", 45, 0);
  Mot* lire = a.Lecture<Mot_Verbe>("lire", 151, 1);
  lire->MetsModes(16);
  SArbre* relative = a.Noeud(lire);
  // Sets the category on the node alone, after the reading was created with 151. Together with
  // modes 16 and relation 271 it leads to the relative infinitive wording, here followed by "; "
  // and the complement text, unlike the bare prefix of a root verb.
  relative->MetsCategorie(394);
  SArbre* racine = a.Noeud(livre, {Droite(relative, 271)});
  Tas tas(4096, 4096);
  racine->CollecteTextesFonctionArbre(nullptr, &tas);
  EXPECT_EQ(Texte(lire).rfind(u"noyau de la prop. relative infinitive; complément ", 0), 0u);
}

TEST(FonctionsSyntaxiques, DoubletFeminin) {
  InstalleRenduNoeuds();
  essai::Arbres a;
  Mot* actrice = a.Lecture<Mot_AvecMorpho>("actrice", 45, 0);
  // Gender 2 on the head selects «féminin» in the doublet prefix; the head of the masculine test
  // sets no gender.
  actrice->MetsGenre(2);
  Mot* acteur = a.Lecture("acteur", 45, 1);
  Mot* x = a.Lecture("x", 45, 2);
  // No link of code 4 here: the link 12 is enough to bring the coordination prefix.
  SArbre* tete = a.Noeud(actrice, {Droite(a.Noeud(acteur), 14), Droite(a.Noeud(x), 12)});
  Tas tas(4096, 4096);
  tete->CollecteTextesFonctionArbre(nullptr, &tas);
  EXPECT_EQ(Texte(actrice).rfind(u"élément coordonné; élément féminin du doublet; ", 0), 0u);
}

}  // namespace
