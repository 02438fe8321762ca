// Navigation, span tests, link flags, attributes and searches of a node.
#include <gtest/gtest.h>

#include "arbres_test.h"

using essai::Arbres;
using essai::Droite;
using essai::Gauche;

namespace {

// Checks `mot` before reading its category, so a node without a word gives false instead of a null
// dereference. It is passed to the searches below as a plain function pointer.
bool EstVerbe151(SArbre* n) { return n->mot && n->mot->EstCategorie(151); }
bool EstNom45(SArbre* n) { return n->mot && n->mot->EstCategorie(45); }
// Accepts whatever it is given, so the outcome of a search run with it depends only on which nodes
// the search visits.
bool Vrai(SArbre*, std::uint16_t) { return true; }

TEST(NavigationArbre, NoyauDroitSautantOuNonLesVirgules) {
  Arbres a;
  SArbre* virgule = a.Feuille(",", 184, 1);
  SArbre* n = a.Noeud(a.Lecture("oui", 1, 0), {Droite(virgule, 321)});
  // The comma hangs by relation 321. With true it is passed over and the node is its own rightmost
  // core; with false, which is also the default, the descent enters it.
  EXPECT_EQ(n->DonneNoyauDroit(true), n);
  EXPECT_EQ(n->DonneNoyauDroit(false), virgule);
  EXPECT_EQ(n->DonneNoyauDroit(), virgule);

  // The descent goes on through the last usable right dependant.
  SArbre* chat = a.Feuille("chat", 45, 3);
  SArbre* interne = a.Feuille("x", 45, 2);
  // The internal link comes last on the right, yet the descent must not take it: from «voit» it
  // goes to «le» (81), then to «chat» (122). The relation handed back is that of the last link
  // followed, hence 122 and not 81.
  SArbre* le = a.Noeud(a.Lecture("le", 53, 2), {Droite(chat, 122), Droite(interne, 1, kLienInterne)});
  SArbre* voit = a.Noeud(a.Lecture("voit", 151, 1), {Droite(le, 81)});
  std::uint16_t relation = 0;
  EXPECT_EQ(voit->DonneNoyauDroitEtRelation(&relation), chat);
  EXPECT_EQ(relation, 122);
}

TEST(NavigationArbre, NiemeDependantDroite) {
  Arbres a;
  SArbre* feuille = a.Feuille("chat", 45, 0);
  // Ranks start at 1, so 0 gives null even on a node that has dependants, and a rank past the last
  // one gives null too.
  EXPECT_EQ(feuille->DonneNiemeDependantDroite(0), nullptr);
  EXPECT_EQ(feuille->DonneNiemeDependantDroite(1), nullptr);

  SArbre* gauche = a.Feuille("le", 53, 0);
  SArbre* interne = a.Feuille("x", 45, 2);
  SArbre* proche = a.Feuille("noir", 51, 2);
  SArbre* loin = a.Feuille("ici", 30, 3);
  // The internal link takes no rank: «noir» is 1 and «ici» is 2, although three links stand on the
  // right. The left side has its own numbering, where «le» is 1.
  SArbre* n = a.Noeud(a.Lecture("chat", 45, 1),
                      {Gauche(gauche, 122), Droite(interne, 1, kLienInterne), Droite(proche, 150), Droite(loin, 57)});
  EXPECT_EQ(n->DonneNiemeDependantDroite(0), nullptr);
  EXPECT_EQ(n->DonneNiemeDependantDroite(1), proche);
  EXPECT_EQ(n->DonneNiemeDependantDroite(2), loin);
  EXPECT_EQ(n->DonneNiemeDependantDroite(3), nullptr);
  EXPECT_EQ(n->DonneNiemeDependantGauche(1), gauche);
  // Starts at true so that the check below proves the call writes the flag: the link of «ici» is
  // not a fixed one.
  bool fige = true;
  EXPECT_EQ(n->DonneDernierDependantDroite(&fige), loin);
  EXPECT_FALSE(fige);
}

TEST(NavigationArbre, SansDependantPropre) {
  Arbres a;
  SArbre* incise = a.Feuille("hélas", 30, 1);
  SArbre* virgule = a.Feuille(",", 184, 2);
  // An incidental link does not count as a dependant of the node's own, so this node is treated
  // like the leaf tested further down. The comma added in the next tree does count, unless the
  // argument asks to ignore it.
  SArbre* seulIncise = a.Noeud(a.Lecture("il", 113, 0), {Droite(incise, 56, kLienIncident)});
  EXPECT_TRUE(seulIncise->EstSansDependantPropre(false));
  SArbre* avec321 = a.Noeud(a.Lecture("il", 113, 0), {Droite(incise, 56, kLienIncident), Droite(virgule, 321)});
  EXPECT_FALSE(avec321->EstSansDependantPropre(false));
  EXPECT_TRUE(avec321->EstSansDependantPropre(true));
  EXPECT_TRUE(a.Feuille("il", 113, 0)->EstSansDependantPropre(false));
  // Ends with its word: the only right dependant after it is a comma of relation 321.
  EXPECT_FALSE(avec321->FinitAvecSonMot(false));
  EXPECT_TRUE(avec321->FinitAvecSonMot(true));
}

TEST(NavigationArbre, DependantsTousParmi) {
  Arbres a;
  // A non-null marker that is never dereferenced. With `fige` at true, it shows that the call
  // resets both outputs even on a leaf, where the answer is true because no dependant lies outside
  // the codes.
  SArbre* sortie = reinterpret_cast<SArbre*>(1);
  bool fige = true;
  const std::uint16_t codes[] = {122, 150};
  EXPECT_TRUE(a.Feuille("chat", 45, 0)->DependantsTousParmi(true, &sortie, &fige, false, 2, codes));
  EXPECT_EQ(sortie, nullptr);
  EXPECT_FALSE(fige);

  SArbre* le = a.Feuille("le", 53, 0);
  SArbre* noir = a.Feuille("noir", 51, 2);
  SArbre* virgule = a.Feuille(",", 184, 3);
  // Relation 321 is not among the codes 122 and 150, so the comma alone makes the first call fail.
  // The fourth argument lets it be passed over, and then «le», the only fixed link, is handed back
  // with the flag raised.
  SArbre* n = a.Noeud(a.Lecture("chat", 45, 1), {Gauche(le, 122, kLienFige), Droite(noir, 150), Droite(virgule, 321)});
  EXPECT_FALSE(n->DependantsTousParmi(true, &sortie, &fige, false, 2, codes));
  EXPECT_TRUE(n->DependantsTousParmi(true, &sortie, &fige, true, 2, codes));
  EXPECT_EQ(sortie, le);
  EXPECT_TRUE(fige);
  EXPECT_EQ(n->TrouveDependantParmi(2, codes), le);
}

TEST(NavigationArbre, GardeDuTrait53) {
  Arbres a;
  SArbre* sujet = a.Feuille("il", 113, 0);
  SArbre* objet = a.Feuille("le", 53, 2);
  SArbre* n = a.Noeud(a.Lecture("voit", 151, 1), {Gauche(sujet, 295), Droite(objet, 81)});
  EXPECT_EQ(n->DonneDependantDroite(81), objet);
  // From here the object is still attached by 81 but the right-hand lookup no longer returns it,
  // while the left-hand lookup is unaffected. Changing the category to 520 lifts this guard with
  // the trait still set, so the order of these steps matters.
  n->MetsTraitSyntaxique(53, true);
  EXPECT_EQ(n->DonneDependantDroite(81), nullptr);
  EXPECT_EQ(n->DonneDependantGauche(295), sujet);
  n->MetsCategorie(520);
  EXPECT_EQ(n->DonneDependantDroite(81), objet);
}

TEST(NavigationArbre, RechercheDuBordDroitSArreteAuDernierDependant) {
  Arbres a;
  SArbre* nom = a.Feuille("chat", 45, 2);
  SArbre* adverbe = a.Feuille("ici", 30, 3);
  SArbre* interne = a.Feuille("x", 45, 4);
  SArbre* n =
      a.Noeud(a.Lecture("voit", 151, 1), {Droite(nom, 81), Droite(adverbe, 57), Droite(interne, 1, kLienInterne)});
  // The rightmost usable dependant is the adverb; the noun before it is never looked at.
  EXPECT_FALSE(n->ChercheDansDependantsDroite(EstNom45, false));
  EXPECT_TRUE(n->ChercheDansDependantsDroiteAvecRelation(Vrai, false));
  // The descent goes into the rightmost dependant.
  SArbre* loin = a.Feuille("chien", 45, 4);
  // «chien» hangs below the adverb, so the same search that failed above now succeeds one level
  // down. The node returned is «chien», not the nearer noun «chat».
  SArbre* adverbe2 = a.Noeud(a.Lecture("ici", 30, 3), {Droite(loin, 40)});
  SArbre* m = a.Noeud(a.Lecture("voit", 151, 1), {Droite(nom, 81), Droite(adverbe2, 57)});
  EXPECT_TRUE(m->ChercheDansDependantsDroite(EstNom45, false));
  EXPECT_EQ(m->TrouveDansDependantsDroite(EstNom45, false, false), loin);
  // A parenthetical relation is passed over only when asked.
  SArbre* incise = a.Noeud(a.Lecture("chat", 45, 3));
  SArbre* p = a.Noeud(a.Lecture("voit", 151, 1), {Droite(incise, 56, kLienIncident)});
  EXPECT_TRUE(p->ChercheDansDependantsDroite(EstNom45, false));
  EXPECT_FALSE(p->ChercheDansDependantsDroite(EstNom45, true));
  // The starting node is itself of category 151, so this false shows that the search tests what
  // hangs on its right and not the node it starts from.
  EXPECT_FALSE(p->ChercheDansDependantsDroite(EstVerbe151, false));
}

// Searches on one side: a dependant passes, or a node anywhere below the
// dependants of that side; the descendant searches hand each node its own
// relation; a parenthetical is passed over only when asked; the window search
// looks only at words inside the span.
TEST(NavigationArbre, DependantsEtDescendantsDUnCote) {
  Arbres a;
  // «Le chat Paul mange une pomme verte, hélas»
  SArbre* paul = a.Feuille("Paul", 68, 2);
  SArbre* chat = a.Noeud(a.Lecture("chat", 45, 1), {Gauche(a.Feuille("Le", 53, 0), 122), Droite(paul, 92)});
  SArbre* verte = a.Feuille("verte", 51, 6);
  SArbre* pomme = a.Noeud(a.Lecture("pomme", 45, 5), {Gauche(a.Feuille("une", 53, 4), 122), Droite(verte, 150)});
  // Word positions run from 0 («Le») to 7 («hélas»). «Paul» lies two levels down on the left and
  // «verte» two levels down on the right, which separates the direct searches from the descendant
  // ones.
  SArbre* mange = a.Noeud(a.Lecture("mange", 151, 3),
                          {Gauche(chat, 295), Droite(pomme, 81), Droite(a.Feuille("hélas", 30, 7), 56, kLienIncident)});
  auto adjectif = [](SArbre* n) { return n->mot && n->mot->EstCategorie(51); };
  auto adverbe = [](SArbre* n) { return n->mot && n->mot->EstCategorie(30); };
  auto propre = [](SArbre* n, void*) { return n->mot && n->mot->EstCategorie(68); };
  auto propreR = [](SArbre* n, std::uint16_t) { return n->mot && n->mot->EstCategorie(68); };
  auto epithete = [](SArbre*, std::uint16_t r) { return r == 150; };

  EXPECT_TRUE(mange->ChercheDependantDroiteParTest(EstNom45, false));
  EXPECT_TRUE(mange->ChercheDependantGaucheParTest(EstNom45, false));
  EXPECT_FALSE(mange->ChercheDependantDroiteParTest(adjectif, false));  // «verte» is no direct dependant
  EXPECT_TRUE(mange->ChercheDansDescendantsDroite(adjectif, false));
  EXPECT_TRUE(mange->ADescendantGaucheAvecDonnee(propre, nullptr, false));
  // «Paul» is the only word of category 68 and sits under the left dependant, so a search of the
  // right side must miss it.
  EXPECT_FALSE(mange->ADescendantDroiteAvecRelation(propreR, false));
  EXPECT_TRUE(mange->ADescendantDroiteAvecRelation(epithete, false));
  EXPECT_FALSE(mange->ADependantDroiteAvecRelation(epithete, false));
  EXPECT_TRUE(mange->ChercheDependantDroiteParTest(adverbe, false));
  EXPECT_FALSE(mange->ChercheDependantDroiteParTest(adverbe, true));
  // The incidental «hélas» still counts as the last right dependant, which is why 81 is refused
  // below.
  EXPECT_TRUE(mange->DernierDependantDroiteEst(56));
  EXPECT_FALSE(mange->DernierDependantDroiteEst(81));

  // The spans exclude their end. «verte» is at position 6, so 0-6 stops just before it, 6-7 holds
  // it alone and 7-8 begins after it.
  const struct {
    int debut, fin;
    bool trouve;
  } fenetres[] = {{0, 6, false}, {6, 7, true}, {0, 8, true}, {7, 8, false}};
  for (const auto& f : fenetres)
    EXPECT_EQ(mange->ChercheDansEtendue(adjectif, f.debut, f.fin), f.trouve) << f.debut << "-" << f.fin;

  // The first left dependant is left out.
  SArbre* x =
      a.Noeud(a.Lecture("chat", 45, 2), {Gauche(a.Feuille("le", 53, 0), 122), Gauche(a.Feuille("petit", 51, 1), 151)});
  auto determinant = [](SArbre* n, void*) { return n->mot && n->mot->EstCategorie(53); };
  auto adjectifD = [](SArbre* n, void*) { return n->mot && n->mot->EstCategorie(51); };
  // «le» is the only node of category 53 here and it is the first left dependant, so skipping it
  // leaves nothing to find. «petit», the second, is still visited.
  EXPECT_FALSE(x->ADescendantGaucheSaufPremierAvecDonnee(determinant, nullptr, false));
  EXPECT_TRUE(x->ADescendantGaucheSaufPremierAvecDonnee(adjectifD, nullptr, false));
}

TEST(NavigationArbre, DependantFigeEtNiemeParRelation) {
  Arbres a;
  // Both words have the same text and category, so only their position and link flags tell them
  // apart.
  SArbre* proche = a.Feuille("de", 6, 2);
  SArbre* loin = a.Feuille("de", 6, 3);
  // Array order: the nearest right dependant first; the search from the right meets `loin` first.
  SArbre* n = a.Noeud(a.Lecture("avoir", 151, 1), {Droite(proche, 100, kLienFige), Droite(loin, 100)});
  // The search stops at the first link of relation 100 it meets, `loin`, and gives null because
  // that one is not fixed. It does not go on to `proche`, which is.
  EXPECT_EQ(n->DonneDependantDroiteFige(100), nullptr);
  // The flag `kLienMarque20` on the link is enough for the dependant to be returned as fixed.
  SArbre* m = a.Noeud(a.Lecture("avoir", 151, 1), {Droite(proche, 100), Droite(loin, 100, kLienMarque20)});
  EXPECT_EQ(m->DonneDependantDroiteFige(100), loin);

  // The counter is both input and output. Ranks follow the array order, so 2 passes `proche` and
  // lands on `loin`. Starting from 0 matches no node and leaves the counter negative, so it has to
  // be set again before each call.
  int compteur = 2;
  EXPECT_EQ(n->TrouveNiemeDependantAvecRelation(Vrai, &compteur, false), loin);
  compteur = 0;
  EXPECT_EQ(n->TrouveNiemeDependantAvecRelation(Vrai, &compteur, false), nullptr);
  EXPECT_LT(compteur, 0);
}

TEST(NavigationArbre, AttributsDuNoeudAvantCeuxDuMot) {
  Arbres a;
  // Trait 200 comes from the word's own reading, while 300 is absent until the node receives
  // attributes of its own.
  SArbre* n = a.Noeud(a.Lecture("pomme", 45, 0, {200}));
  EXPECT_TRUE(n->ATrait(200));
  EXPECT_FALSE(n->ATrait(300));
  AttributsNoeud attributs;
  AttributLexie attribut;
  attribut.code = 300;
  attribut.valeur = ValeurTrait::Entier(7);
  attributs.attributs.push_back(attribut);
  n->attributs = &attributs;
  ValeurAttribut valeur;
  EXPECT_TRUE(n->ATrait(300, &valeur));
  EXPECT_EQ(n->DonneValeurTraitEntier(300), 7u);
  // Attributes on the node do not hide those of the word: 200 is absent from the node's list and
  // is still found.
  EXPECT_TRUE(n->ATrait(200));
  // The node holds a bare pointer to a local that is destroyed before `a`, so it is cleared here
  // to keep the tree from pointing at a dead object.
  n->attributs = nullptr;
}

TEST(NavigationArbre, DebutApresPonctuationEtCompteDeMots) {
  Arbres a;
  SArbre* virgule = a.Feuille(",", 184, 0);
  // The comma at position 0 belongs to the node's span, so the start is 0, and 1 once leading
  // punctuation is skipped. It also counts as a word, which gives 2.
  SArbre* n = a.Noeud(a.Lecture("donc", 30, 1), {Gauche(virgule, 322)});
  EXPECT_EQ(n->DonneDebut(), 0);
  EXPECT_EQ(n->DonneDebutApresPonctuation(), 1);
  EXPECT_EQ(n->DonneNbMots(), 2u);
  SArbre* incise = a.Feuille("hélas", 30, 2);
  // The incidental «hélas» brings the count to 3. Leaving it out gives 2, with the comma still
  // counted.
  SArbre* m = a.Noeud(a.Lecture("donc", 30, 1), {Gauche(virgule, 322), Droite(incise, 56, kLienIncident)});
  EXPECT_EQ(m->DonneNbMots(), 3u);
  EXPECT_EQ(m->DonneNbMotsSansIncise(), 2u);
}

}  // namespace
