// The node tests of the parser's coordination of verbs and of its final
// choice: the heavy left dependant, the words that end a group, the plural
// an autonym may count as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analex/relais_analyseur_simple.h"
#include "analyse/contexte_analyse.h"
#include "analyse/noeuds_acceptation.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

TEST(NoeudsAcceptation, UnDependantGaucheEstLourdSelonSaRelationEtSaLongueur) {
  struct Cas {
    std::uint16_t relation;
    int tete;          // token of the group's head word (the group starts at 0)
    bool virgule;      // a comma ends the group
    bool soeur;        // a left dependant 69 of the group
    bool lourd;
  };
  const Cas cas[] = {
      {62, 14, false, false, true},   // 15 tokens up to its head word
      {62, 13, false, false, false},  // 14
      {62, 21, true, false, false},   // 22, ending with a comma
      {62, 21, false, false, true},
      {62, 22, true, false, true},    // 23
      {62, 2, false, true, true},     // a sister of 69: heavy at once
      {52, 30, false, false, false},  // never for relation 52
      {81, 2, false, false, true},    // any other relation
  };
  if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  for (const Cas& c : cas) {
    const std::string quoi = std::to_string(c.relation) + "/" + std::to_string(c.tete);
    essai::Lectures l({"le", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x",
                       "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"});
    SArbre* det = l.Noeud(l.Ajoute({.categorie = 53, .position = 0}));
    Mot* tete = l.Ajoute({.categorie = 45, .position = c.tete});
    SArbre* soeur = c.soeur ? l.Noeud(l.Ajoute({.categorie = 35, .position = 1})) : nullptr;
    SArbre* virgule = c.virgule ? l.Noeud(l.Ajoute({.categorie = 184, .position = c.tete + 1})) : nullptr;
    SArbre* g = soeur     ? l.Noeud(tete, {Gauche(det, 122), Gauche(soeur, 69)})
                : virgule ? l.Noeud(tete, {Gauche(det, 122), Droite(virgule, 17)})
                          : l.Noeud(tete, {Gauche(det, 122)});
    g->MetsCategorie(406);
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 34}), {Gauche(g, c.relation)});
    EXPECT_EQ(EstDependantGaucheLourd(g, verbe, c.relation, kLienAGauche), c.lourd) << quoi;
  }
  // Not a left dependant of the node under a link that is no real dependency: heavy at once.
  essai::Lectures l({"le", "chat", "dort"});
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  SArbre* dort = l.Noeud(l.Ajoute({.categorie = 151, .position = 2}));
  EXPECT_TRUE(EstDependantGaucheLourd(chat, dort, 52, 0x100));
  EXPECT_FALSE(EstDependantGaucheLourd(chat, dort, 52, 0));
}

TEST(NoeudsAcceptation, UnAutonymeCompteCommePlurielSelonSesDependants) {
  struct Cas {
    std::uint8_t nombre;
    bool autonyme;  // dictionary trait 1069
    std::uint16_t categorieNoeud;
    std::uint16_t relation;  // of a left dependant (0: none)
    std::uint16_t categorieDependant;
    NoMotFixe fixe;
    bool pluriel;
  };
  const Cas cas[] = {
      {2, false, 45, 0, 0, 0, true},
      {1, false, 404, 0, 0, 0, false},
      {1, true, 404, 0, 0, 0, true},
      {1, true, 45, 122, 55, 0, true},
      {1, true, 45, 122, 53, 0, false},
      {1, true, 45, 244, 5, MotFixeEnPrep, true},
      {1, true, 45, 244, 5, 0, false},  // not «en»
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"en", "oui"});
    SArbre* d = c.relation ? l.Noeud(l.Ajoute({.categorie = c.categorieDependant, .position = 0, .fixe = c.fixe}))
                           : nullptr;
    Mot* m = l.Ajoute({.categorie = 45,
                       .position = 1,
                       .traits = c.autonyme ? std::vector<std::uint16_t>{1069} : std::vector<std::uint16_t>{},
                       .nombre = c.nombre});
    SArbre* n = d ? l.Noeud(m, {Gauche(d, c.relation)}) : l.Noeud(m);
    n->MetsCategorie(c.categorieNoeud);
    EXPECT_EQ(n->EstPlurielAutonymeCompris(), c.pluriel)
        << int(c.nombre) << c.autonyme << " " << c.categorieNoeud << " " << c.relation;
  }
}

TEST(NoeudsAcceptation, UnGroupeSuiviDUneConjonctionOuDUneVirgule) {
  ContexteAnalyse contexte{nullptr, nullptr};
  essai::Lectures l({"chat", "et", "chien", "nous", "dort", ",", "hier"});
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
  l.Ajoute({.categorie = 157, .position = 1});
  SArbre* chien = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  SArbre* nous = l.Noeud(l.Ajoute({.categorie = 113, .position = 3, .fixe = MotFixeNousPronPers452}));
  SArbre* dort = l.Noeud(l.Ajoute({.categorie = 151, .position = 4}));
  l.Ajoute({.categorie = 184, .position = 5});
  EXPECT_TRUE(chat->EstSuiviDeFinOuConjonction(&contexte));   // «et» follows
  EXPECT_FALSE(chien->EstSuiviDeFinOuConjonction(&contexte));  // «nous» follows
  EXPECT_TRUE(nous->EstSuiviDeFinOuConjonction(&contexte));    // the pronoun itself
  EXPECT_TRUE(dort->EstSuiviDeFinOuConjonction(&contexte));    // a comma follows
}

TEST(NoeudsAcceptation, LesPronomsQuiTerminentUnGroupe) {
  struct Cas {
    NoMotFixe fixe;
    std::uint8_t nombre;
    bool dans;
  };
  const Cas cas[] = {{MotFixeNousPronPers452, 2, true}, {MotFixeMoiPronPers451, 1, true},
                     {MotFixeYPronPers459, 0, true},    {MotFixeLuiPronPers449, 1, true},
                     {MotFixeLuiPronPers449, 2, false}, {MotFixeLePronPers, 1, false}};
  for (const Cas& c : cas) {
    essai::Lectures l({"x"});
    Mot* m = l.Ajoute({.categorie = 108, .fixe = c.fixe, .nombre = c.nombre});
    EXPECT_EQ(EstPronomPersonnelParmiListe(nullptr, m), c.dans) << c.fixe;
  }
}

TEST(NoeudsAcceptation, LePatronDUnPaysOuDUneEntreprise) {
  struct Cas {
    std::uint16_t categorieComplement;
    std::uint16_t info;
    bool trait1066;
    std::uint16_t relation;
    bool admis;
  };
  const Cas cas[] = {
      {45, 1645, true, 92, true},  {68, 1811, true, 92, true},  {45, 1645, false, 92, false},
      {45, 0, true, 92, false},    {45, 1645, true, 81, false},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"patron", "de", "la", "firme"});
    SArbre* la = l.Noeud(l.Ajoute({.categorie = 53,
                                    .position = 2,
                                    .traits = c.trait1066 ? std::vector<std::uint16_t>{1066} : std::vector<std::uint16_t>{}}));
    Mot* firme = l.Ajoute({.categorie = c.categorieComplement,
                           .position = 3,
                           .infos = c.info ? std::vector<std::uint16_t>{c.info} : std::vector<std::uint16_t>{}});
    SArbre* complement = l.Noeud(firme, {Gauche(la, 122)});
    complement->MetsCategorie(406);
    SArbre* patron = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .fixe = MotFixePatron}),
                             {Droite(complement, c.relation)});
    EXPECT_EQ(patron->EstPatronAvecComplementDeNom(), c.admis) << c.categorieComplement << " " << c.info;
  }
}

TEST(NoeudsAcceptation, LInfinitifDontLObjetDuVerbeEstLAgent) {
  struct Cas {
    bool trait2672;
    bool objet;
    std::uint16_t relation;
    std::uint16_t dependantInfinitif;  // 0: none
    bool admis;
  };
  // «laisse les enfants jouer»: the infinitive under 83, the object under 81.
  const Cas cas[] = {
      {true, true, 83, 0, true},   {false, true, 83, 0, false}, {true, false, 83, 0, false},
      {true, true, 82, 0, false},  {true, true, 83, 179, false},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"laisse", "les", "enfants", "jouer", "x"});
    SArbre* enfants = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
    Mot* jouer = l.Ajoute({.categorie = 151, .position = 3, .modes = 16});
    SArbre* infinitif =
        c.dependantInfinitif ? l.Noeud(jouer, {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = 4})), 179)})
                             : l.Noeud(jouer);
    Mot* laisse = l.Ajoute({.categorie = 151,
                            .position = 0,
                            .traits = c.trait2672 ? std::vector<std::uint16_t>{2672} : std::vector<std::uint16_t>{},
                            .modes = 2});
    SArbre* verbe = c.objet ? l.Noeud(laisse, {Droite(enfants, 81), Droite(infinitif, c.relation)})
                            : l.Noeud(laisse, {Droite(infinitif, c.relation)});
    Maman racine{nullptr, verbe, 0, 0, 0};
    Maman lien{&racine, infinitif, c.relation, kLienADroite, 0};
    EXPECT_EQ(lien.VerifieNourricePourAgent(), c.admis) << c.trait2672 << c.objet << " " << c.relation;
  }
}

TEST(NoeudsAcceptation, LesConstructionsQueLesPreverificationsTolerent) {
  essai::Lectures l({"il", "semble", "comment", "est", "x"});
  Maman racine{};
  // A node category the pre-checks always tolerate; a non-verbal node never.
  SArbre* v282 = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 2}));
  v282->MetsCategorie(282);
  racine.noeud = v282;
  EXPECT_TRUE(v282->EstConstructionToleree(nullptr, &racine));
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}));
  nom->MetsCategorie(282);
  racine.noeud = nom;
  EXPECT_FALSE(nom->EstConstructionToleree(nullptr, &racine));
  // «être» with «comment»; «sembler» with «il» singular as its subject after it.
  SArbre* comment = l.Noeud(l.Ajoute({.categorie = 35, .position = 2, .fixe = MotFixeComment}));
  SArbre* est = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .fixe = MotFixeEtreV, .modes = 2}),
                        {Gauche(comment, 71)});
  racine.noeud = est;
  EXPECT_TRUE(est->EstConstructionToleree(nullptr, &racine));
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .position = 4, .fixe = MotFixeIl, .nombre = 1}));
  SArbre* semble = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = MotFixeSembler, .modes = 2}),
                           {Gauche(comment, 71), Droite(il, 295)});
  racine.noeud = semble;
  EXPECT_FALSE(semble->EstConstructionToleree(nullptr, &racine));
}

// The incidental «disons», «mettons» under relation 147; no other verb, no other relation.
TEST(NoeudsAcceptation, LesIncisesDeDireEtMettreSontTolerees) {
  const struct {
    NoMotFixe verbe;
    std::uint16_t relation;
    bool toleree;
  } cas[] = {{MotFixeDire, 147, true}, {MotFixeMettre, 147, true}, {MotFixeSembler, 147, false}, {MotFixeDire, 81, false}};
  for (const auto& c : cas) {
    essai::Lectures l({"il", "viendra", "disons", "demain"});
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 2}));
    SArbre* incise = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .fixe = c.verbe, .modes = 8}));
    Maman racine{nullptr, tete, 0, 0, 0};
    Maman lien{&racine, incise, c.relation, kLienADroite, 0};
    EXPECT_EQ(incise->EstConstructionToleree(nullptr, &lien), c.toleree) << c.verbe << " " << c.relation;
  }
}

// A complement is without continuation when nothing follows its head word.
TEST(NoeudsAcceptation, UnComplementSansSuite) {
  essai::Lectures l({"la", "firme", "de", "Paris"});
  SArbre* la = l.Noeud(l.Ajoute({.categorie = 53, .position = 0}));
  SArbre* paris = l.Noeud(l.Ajoute({.categorie = 68, .position = 3}));
  SArbre* nu = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(la, 122)});
  EXPECT_TRUE(nu->EstComplementSansSuite());
  EXPECT_TRUE(nu->EstPatronAvecComplementDeNom());
  SArbre* suivi = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(la, 122), Droite(paris, 92)});
  EXPECT_FALSE(suivi->EstComplementSansSuite());
  EXPECT_FALSE(suivi->EstPatronAvecComplementDeNom());
}

// The node test of a complete tree, on a noun under a verb or alone.
TEST(NoeudsAcceptation, LeNoeudDUnArbreCompletSelonSaPlaceEtSaLecture) {
  struct Cas {
    const char* quoi;
    bool parent;
    std::uint16_t relation;
    std::uint16_t categorieNoeud;
    unsigned trait;  // syntactic trait of the node (0: none)
    int origine;     // 1: a weak reading
    NoMotFixe fixe;
    bool acceptable;
  };
  const Cas cas[] = {
      {"nom objet", true, 81, 45, 0, 0, 0, true},
      {"nom seul", false, 0, 45, 0, 0, 0, true},
      {"trait 124", true, 81, 45, 124, 0, 0, false},
      {"trait 124 sous 16", true, 16, 45, 124, 0, 0, false},
      {"racine 308", false, 0, 308, 0, 0, 0, false},
      {"308 sous un parent", true, 81, 308, 0, 0, 0, true},
      {"lecture faible", true, 81, 45, 0, 1, 0, false},
      {"lecture faible sous 16", true, 16, 45, 0, 1, 0, true},
      {"lecture faible, trait 48", true, 81, 45, 48, 1, 0, true},
      {"lecture faible de «côté»", true, 81, 45, 0, 1, MotFixeCotePrep, true},
      {"trait 117", true, 81, 45, 117, 0, 0, false},
      {"trait 43", true, 81, 45, 43, 0, 0, false},
  };
  ContexteAnalyse contexte{nullptr, nullptr};
  for (const Cas& c : cas) {
    essai::Lectures l({"voit", "le", "chat"});
    SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 1}));
    SArbre* chat =
        l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = c.fixe, .nombre = 1, .origine = c.origine}),
                {Gauche(le, 122)});
    chat->MetsCategorie(c.categorieNoeud);
    chat->codes |= SArbre::kDetermine;
    if (c.trait) chat->MetsTraitSyntaxique(c.trait, true);
    SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 2}), {Droite(chat, c.relation)});
    Maman racine{nullptr, c.parent ? voit : chat, 0, 0, 0};
    Maman lien{&racine, chat, c.relation, kLienADroite, 0};
    EXPECT_EQ(chat->EstNoeudAcceptable(&contexte, c.parent ? &lien : &racine), c.acceptable) << c.quoi;
  }
}

// A word kept for the fixed structures it enters is acceptable only through a
// fixed link: any of its own (1129), or the one to its parent (3511, 2155).
TEST(NoeudsAcceptation, UnMotDeStructureFigeeDemandeUnLienFige) {
  struct Cas {
    const char* quoi;
    std::uint16_t trait;  // dictionary trait of the noun (0: none)
    bool lienFige;        // the link to the verb is fixed
    bool propreFige;      // the noun's link to its determiner is fixed
    bool acceptable;
  };
  const Cas cas[] = {
      {"sans trait", 0, false, false, true},
      {"1129 sans lien figé", 1129, false, false, false},
      {"1129, lien vers le verbe figé", 1129, true, false, false},
      {"1129, lien propre figé", 1129, false, true, true},
      {"3511 sans lien figé", 3511, false, false, false},
      {"3511, lien vers le verbe figé", 3511, true, false, true},
      {"2155, lien propre figé", 2155, false, true, false},
  };
  ContexteAnalyse contexte{nullptr, nullptr};
  for (const Cas& c : cas) {
    essai::Lectures l({"voit", "le", "chat"});
    std::vector<std::uint16_t> traits;
    if (c.trait) traits.push_back(c.trait);
    SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 1}));
    SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .traits = traits, .nombre = 1}),
                           {Gauche(le, 122)});
    if (c.propreFige) chat->liens[0].indicateurs |= kLienFige;
    chat->codes |= SArbre::kDetermine;
    SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 2}), {Droite(chat, 81)});
    Maman racine{nullptr, voit, 0, 0, 0};
    Maman lien{&racine, chat, 81, kLienADroite | (c.lienFige ? kLienFige : 0u), 0};
    EXPECT_EQ(chat->EstNoeudAcceptable(&contexte, &lien), c.acceptable) << c.quoi;
  }
}

// A regional reading that has a reliable common reading beside it stands only
// with syntactic trait 48, whatever its relation.
TEST(NoeudsAcceptation, UneLectureRegionaleCedeALaLectureCourante) {
  struct Cas {
    const char* quoi;
    bool autreLecture;  // a common reading over the same token
    int origineAutre;   // its origin (1: a weak reading)
    unsigned trait;     // syntactic trait of the node (0: none)
    std::uint16_t relation;
    bool acceptable;
  };
  const Cas cas[] = {
      {"seule lecture", false, 0, 0, 81, true},
      {"à côté d'une lecture courante", true, 0, 0, 81, false},
      {"même sous 16", true, 0, 0, 16, false},
      {"avec le trait 48", true, 0, 48, 81, true},
      {"à côté d'une lecture faible", true, 1, 0, 81, true},
  };
  ContexteAnalyse contexte{nullptr, nullptr};
  for (const Cas& c : cas) {
    essai::Lectures l({"voit", "le", "char"});
    SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 1}));
    SArbre* chat =
        l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .traits = {3167}, .nombre = 1}), {Gauche(le, 122)});
    if (c.autreLecture) l.Ajoute({.categorie = 45, .position = 2, .nombre = 1, .origine = c.origineAutre});
    chat->codes |= SArbre::kDetermine;
    if (c.trait) chat->MetsTraitSyntaxique(c.trait, true);
    SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 2}), {Droite(chat, c.relation)});
    Maman racine{nullptr, voit, 0, 0, 0};
    Maman lien{&racine, chat, c.relation, kLienADroite, 0};
    EXPECT_EQ(chat->EstNoeudAcceptable(&contexte, &lien), c.acceptable) << c.quoi;
  }
}

// A weak reading of «avoir» is kept where its pronouns call for it: after
// «il y» or «il y en», not after «il en».
TEST(NoeudsAcceptation, UneLectureFaibleDAvoirApresIlY) {
  ContexteAnalyse contexte{nullptr, nullptr};
  // The words before «a», with their categories; the first is «il» when of 113.
  const auto acceptable = [&](std::initializer_list<const char*> mots, std::vector<std::uint16_t> categories) {
    essai::Lectures l(mots);
    for (std::size_t i = 0; i < categories.size(); ++i)
      l.Ajoute({.categorie = categories[i],
                .position = static_cast<int>(i),
                .fixe = i == 0 && categories[0] == 113 ? NoMotFixe{MotFixeIl} : NoMotFixe{0},
                .nombre = 1});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 151,
                                  .position = static_cast<int>(categories.size()),
                                  .fixe = MotFixeAvoir,
                                  .nombre = 1,
                                  .modes = 1,
                                  .temps = 1,
                                  .personnes = 4,
                                  .origine = 1}));
    Maman racine{nullptr, a, 0, 0, 0};
    return a->EstNoeudAcceptable(&contexte, &racine);
  };
  EXPECT_TRUE(acceptable({"il", "y", "a"}, {113, 150}));
  EXPECT_TRUE(acceptable({"il", "y", "en", "a"}, {113, 150, 146}));
  EXPECT_FALSE(acceptable({"il", "en", "a"}, {113, 146}));
  EXPECT_FALSE(acceptable({"elle", "y", "a"}, {45, 150}));
}

// A verb with a right dependant 268 needs a left dependant 203, its own or,
// for an infinitive, its parent's.
TEST(NoeudsAcceptation, UnVerbeAvecDependant268DemandeUnDependant203) {
  ContexteAnalyse contexte{nullptr, nullptr};
  essai::Lectures l({"ne", "dort", "que", "peu"});
  SArbre* ne = l.Noeud(l.Ajoute({.categorie = 20, .position = 0}));
  SArbre* peu = l.Noeud(l.Ajoute({.categorie = 35, .position = 3}));
  Mot* dort = l.Ajoute({.categorie = 151, .position = 1, .modes = 2});
  SArbre* avec = l.Noeud(dort, {Gauche(ne, 203), Droite(peu, 268)});
  SArbre* sans = l.Noeud(dort, {Droite(peu, 268)});
  Maman racine{nullptr, avec, 0, 0, 0};
  EXPECT_TRUE(avec->EstNoeudAcceptable(&contexte, &racine));
  racine.noeud = sans;
  EXPECT_FALSE(sans->EstNoeudAcceptable(&contexte, &racine));
}

// The weight of the implicit subject added before an isolated verb: halved
// unless the group starts with a clitic (relation 148), and lowered further
// when the verb of trait 1 or 2 has an adverbial left dependant.
TEST(NoeudsAcceptation, LePoidsDuSujetImpliciteSelonLaRelationDeGauche) {
  essai::Lectures l({"le", "demain", "voit"});
  const struct {
    std::uint16_t gauche;
    bool trait1, adverbial;
    std::uint8_t poids;
  } cas[] = {
      {148, false, false, 128}, {81, false, false, 64}, {148, true, true, 96},
      {81, true, true, 48},     {148, true, false, 128}, {81, false, true, 64},
  };
  for (const auto& c : cas) {
    SArbre* premier = l.Noeud(l.Ajoute({.categorie = 148, .position = 0}));
    SArbre* adverbe = l.Noeud(l.Ajoute({.categorie = 35, .position = 1}));
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}),
                            {Gauche(premier, c.gauche), Gauche(adverbe, c.adverbial ? 57 : 17)});
    verbe->MetsTraitSyntaxique(1, c.trait1);
    EXPECT_EQ(verbe->DonnePoidsSelonRelationMere(), c.poids) << c.gauche << " " << c.trait1 << c.adverbial;
  }
}

// A verb after a marked quotation mark starts at half weight; an unmarked
// quotation mark or none keeps the full weight.
TEST(NoeudsAcceptation, LePoidsApresUnGuillemetMarque) {
  for (const bool marque : {true, false}) {
    essai::Lectures l({"\"", "viens"});
    l.Ajoute({.categorie = 176, .position = 0})->DonneLexie()->MetsDrapeau(58, marque);
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 8}));
    EXPECT_EQ(verbe->DonnePoidsApresGuillemet(), marque ? 64 : 128) << marque;
  }
  essai::Lectures l({"viens"});
  EXPECT_EQ(l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 8}))->DonnePoidsApresGuillemet(), 128);
}

// A complete tree is refused at once when its root carries a trait of the
// compatibility property (88); otherwise every node, under its own link,
// must pass the node test (a dependant with trait 124 fails it).
TEST(NoeudsAcceptation, UnArbreCompletAccepteOuRefuse) {
  ContexteAnalyse contexte{nullptr, nullptr};
  const struct {
    unsigned traitRacine, traitDependant;
    bool accepte;
  } cas[] = {{0, 0, true}, {88, 0, false}, {0, 124, false}, {0, 48, true}};
  for (const auto& c : cas) {
    essai::Lectures l({"Paul", "dort"});
    SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68, .position = 0, .nombre = 1}));
    if (c.traitDependant) paul->MetsTraitSyntaxique(c.traitDependant, true);
    SArbre* dort = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 2}), {Gauche(paul, 295)});
    if (c.traitRacine) dort->MetsTraitSyntaxique(c.traitRacine, true);
    EXPECT_EQ(dort->EstSansTraitPropriete16(), c.traitRacine == 0) << c.traitRacine;
    EXPECT_EQ(dort->VerifieNoeudsSecours(&contexte), c.accepte) << c.traitRacine << " " << c.traitDependant;
  }
}

// «espace»: a feminine reading needs a fixed structure, a link flagged 0x40
// or a feminine adjective; a masculine or open reading always stands, with
// or without determiner.
TEST(NoeudsAcceptation, LeGenreDEspaceSelonSonEntourage) {
  const struct {
    const char* quoi;
    std::uint8_t genre;
    std::uint32_t lien;
    std::uint8_t genreAdjectif;  // 0: no adjective
    bool accepte;
  } cas[] = {
      {"masculin seul", 1, 0, 0, true},
      {"genre ouvert", 3, 0, 0, true},
      {"féminin seul", 2, 0, 0, false},
      {"féminin, lien figé", 2, kLienFige, 0, true},
      {"féminin, lien 0x40", 2, 0x40, 0, true},
      {"féminin, adjectif féminin", 2, 0, 2, true},
      {"féminin, adjectif masculin", 2, 0, 1, false},
  };
  for (const auto& c : cas) {
    essai::Lectures l({"une", "espace", "fine"});
    SArbre* une = l.Noeud(l.Ajoute({.categorie = 53, .position = 0, .genre = c.genre, .nombre = 1}));
    Mot* espace = l.Ajoute({.categorie = 45, .position = 1, .fixe = MotFixeEspaceN919, .genre = c.genre, .nombre = 1});
    SArbre* n = l.Noeud(espace, {Gauche(une, 122)});
    if (c.genreAdjectif) {
      SArbre* fine = l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .genre = c.genreAdjectif, .nombre = 1}));
      n = l.Noeud(espace, {Gauche(une, 122), Droite(fine, 150)});
    }
    Maman lien{nullptr, n, 81, c.lien | kLienADroite, 0};
    EXPECT_EQ(n->EstEspaceAccepte(&lien), c.accepte) << c.quoi;
  }
}

// Two nodes the parser would join: of one class (equal categories, or the
// pairs the test names) they must agree on traits 11 and 16; of different
// classes both must carry 11, or both 16. An auxiliary relation, or a
// personal-pronoun group on the other side, never joins.
TEST(NoeudsAcceptation, DeuxNoeudsCompatiblesPourUneCoordination) {
  const struct {
    const char* quoi;
    std::uint16_t categorieN, categorieMotN, categorieO;
    unsigned traitN, traitO;
    std::uint16_t relation;
    bool drapeau, compatible;
  } cas[] = {
      {"même catégorie", 45, 45, 45, 0, 0, 81, false, true},
      {"même catégorie, trait 11 d'un seul côté", 45, 45, 45, 11, 0, 81, false, false},
      {"classes différentes", 45, 45, 151, 0, 0, 81, false, false},
      {"classes différentes, trait 16 des deux côtés", 45, 45, 151, 16, 16, 81, false, true},
      {"classes différentes, trait 11 des deux côtés", 45, 45, 151, 11, 11, 81, false, true},
      {"relation d'auxiliaire", 45, 45, 45, 0, 0, 52, false, false},
      {"groupe 113 en face", 45, 45, 113, 0, 0, 81, false, false},
      {"adjectif et participe", 51, 51, 208, 0, 0, 81, false, true},
      {"participe passé sous un verbe, avec le drapeau", 151, 205, 205, 0, 0, 81, true, true},
      {"participe passé sous un verbe, sans le drapeau", 151, 205, 205, 0, 0, 81, false, false},
  };
  for (const auto& c : cas) {
    essai::Lectures l({"a", "b"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = c.categorieMotN, .position = 0}));
    n->MetsCategorie(c.categorieN);
    if (c.traitN) n->MetsTraitSyntaxique(c.traitN, true);
    SArbre* o = l.Noeud(l.Ajoute({.categorie = c.categorieO, .position = 1}));
    if (c.traitO) o->MetsTraitSyntaxique(c.traitO, true);
    EXPECT_EQ(n->EstCompatibleAvecCoordonne(o, nullptr, c.relation, c.drapeau), c.compatible) << c.quoi;
  }
}

}  // namespace

// An other-gender noun proposed for a typed noun stands as a weak reading
// only after a word of its gender alone.
TEST(NoeudsAcceptation, UneVarianteDeGenreSuitUnMotDeSonGenre) {
  struct Cas {
    const char* quoi;
    std::uint8_t genreAvant;  // of the determiner
    std::uint32_t type;       // origin precision of the noun
    std::uint8_t genre;       // of the noun
    bool acceptable;
  };
  const Cas cas[] = {
      {"féminine après «la»", 2, 28, 2, true},   {"féminine après «le»", 1, 28, 2, false},
      {"féminine après «les»", 3, 28, 2, false}, {"masculine après «le»", 1, 29, 1, true},
      {"masculine après «la»", 2, 29, 1, false}, {"autre lecture faible après «la»", 2, 0, 2, false},
  };
  ContexteAnalyse contexte{nullptr, nullptr};
  for (const Cas& c : cas) {
    essai::Lectures l({"voit", "la", "chatte"});
    SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 1, .genre = c.genreAvant, .nombre = 1}));
    Mot* nom = l.Ajoute({.categorie = 45, .position = 2, .genre = c.genre, .nombre = 1, .origine = 4});
    nom->MetsPrecisionOrigine(c.type);
    SArbre* chatte = l.Noeud(nom, {Gauche(le, 122)});
    chatte->codes |= SArbre::kDetermine;
    SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 2}), {Droite(chatte, 81)});
    Maman racine{nullptr, voit, 0, 0, 0};
    Maman lien{&racine, chatte, 81, kLienADroite, 0};
    EXPECT_EQ(chatte->EstNoeudAcceptable(&contexte, &lien), c.acceptable) << c.quoi;
  }
}

// The noun «pas» stands with a determiner or a modifier of a fixed
// structure; bare, or with «bon», it is refused.
TEST(NoeudsAcceptation, LeNomPasSelonSonDeterminantEtSonModifieur) {
  struct Cas {
    const char* quoi;
    NoMotFixe fixe;       // of the noun
    bool determinant;     // «le» before it
    NoMotFixe modifieur;  // a left dependant 151 (0: none; 1: any adjective)
    bool modifieurFige;   // that link made in a fixed structure
    bool acceptable;
  };
  const Cas cas[] = {
      {"«pas» seul", MotFixePasN, false, 0, false, false},
      {"«le pas»", MotFixePasN, true, 0, false, true},
      {"«faux pas» figé", MotFixePasN, false, 1, true, true},
      {"«bon pas» figé", MotFixePasN, false, MotFixeBonAdj, true, false},
      {"«faux pas» libre", MotFixePasN, false, 1, false, false},
      {"un autre nom seul", 0, false, 0, false, true},
  };
  ContexteAnalyse contexte{nullptr, nullptr};
  for (const Cas& c : cas) {
    essai::Lectures l({"voit", "le", "faux", "pas"});
    Mot* nom = l.Ajoute({.categorie = 45, .position = 3, .fixe = c.fixe, .nombre = 1});
    SArbre* pas = nullptr;
    if (c.determinant) {
      pas = l.Noeud(nom, {Gauche(l.Noeud(l.Ajoute({.categorie = 53, .position = 1})), 122)});
      pas->codes |= SArbre::kDetermine;
    } else if (c.modifieur) {
      const NoMotFixe fixe = c.modifieur == 1 ? NoMotFixe{0} : c.modifieur;
      pas = l.Noeud(nom, {Gauche(l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .fixe = fixe})), 151)});
      if (c.modifieurFige) pas->liens[0].indicateurs |= kLienFige;
    } else {
      pas = l.Noeud(nom);
    }
    SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 2}), {Droite(pas, 81)});
    Maman racine{nullptr, voit, 0, 0, 0};
    Maman lien{&racine, pas, 81, kLienADroite, 0};
    EXPECT_EQ(pas->EstNoeudAcceptable(&contexte, &lien), c.acceptable) << c.quoi;
  }
}

// A head followed by a missing-word proposal takes the mark of a word after
// which a word may be missing; the test of the node goes on. The proposals
// are seen from the parser's fourth recovery stage on.
class RelaisEtape : public RelaisAnalyseurSimple {
 public:
  explicit RelaisEtape(int etape) : etape_(etape) {}
  int DonneEtapeRelance() const override { return etape_; }

 private:
  int etape_;
};

TEST(NoeudsAcceptation, UnNoyauSuiviDUnMotManquantEstMarque) {
  struct Cas {
    const char* quoi;
    int origineProposition;
    bool drapeau25;
    int origineNoyau;
    int etape;
    bool marque;
  };
  const Cas cas[] = {
      {"proposition marquée", 10, true, 0, 4, true},
      {"avant la quatrième relance", 10, true, 0, 3, false},
      {"proposition sans marque", 10, false, 0, 4, false},
      {"lecture marquée d'une autre origine", 3, true, 0, 4, false},
      {"noyau déplacé derrière la proposition", 10, true, 12, 4, false},
  };
  ContexteAnalyse contexte{nullptr, nullptr};
  for (const Cas& c : cas) {
    essai::Lectures l({"chat", "le", "dort"});
    RelaisEtape relais(c.etape);
    l.DonneAnalex().MetsAnalyseur(&relais);
    Mot* propose = l.Ajoute({.categorie = 53, .position = 1, .origine = c.origineProposition});
    propose->MetsDrapeau25(c.drapeau25);
    Mot* chat = l.Ajoute({.categorie = 45, .position = 0, .nombre = 1, .origine = c.origineNoyau});
    SArbre* sujet = l.Noeud(chat);
    SArbre* dort = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 2}), {Gauche(sujet, 295)});
    Maman racine{nullptr, dort, 0, 0, 0};
    dort->EstNoeudAcceptable(&contexte, &racine);
    EXPECT_EQ(chat->ATraitLexical65(), c.marque) << c.quoi;
    l.DonneAnalex().MetsAnalyseur(nullptr);
  }
}

// The chart's matching of an attachment against a tree already built.
TEST(NoeudsAcceptation, LaCategorieAdmiseSelonLaRelation) {
  struct Cas {
    const char* quoi;
    std::uint16_t categorieNoeud;
    NoMotFixe fixe;
    unsigned trait;     // syntactic trait of the node (0: none)
    bool dependant147;  // a right dependant 147
    std::uint16_t relation;
    bool autreVerbe;  // the other node (trait 2529) is a verb; else a noun
    bool admise;
  };
  const Cas cas[] = {
      {"nom", 45, 0, 0, false, 81, false, true},
      {"catégorie 512", 512, 0, 0, false, 81, false, false},
      {"catégorie 298", 298, 0, 0, false, 81, false, false},
      {"«possible» sous 89", 51, NoMotFixe{187}, 0, false, 89, false, false},
      {"«possible» sous 81", 51, NoMotFixe{187}, 0, false, 81, false, true},
      {"dépendant 147", 45, 0, 0, true, 81, false, false},
      {"dépendant 147 sous 147", 45, 0, 0, true, 147, false, true},
      {"trait 71", 45, 0, 71, false, 81, false, false},
      {"trait 45", 45, 0, 45, false, 81, false, false},
      {"trait 44 devant un nom 2529", 45, 0, 44, false, 81, false, false},
      {"trait 44 devant un verbe 2529", 45, 0, 44, false, 81, true, true},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"voit", "chat", "dehors"});
    Mot* w = l.Ajoute({.categorie = 45, .position = 1, .fixe = c.fixe, .nombre = 1});
    SArbre* n =
        c.dependant147 ? l.Noeud(w, {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = 2})), 147)}) : l.Noeud(w);
    n->MetsCategorie(c.categorieNoeud);
    if (c.trait) n->MetsTraitSyntaxique(c.trait, true);
    SArbre* autre = l.Noeud(l.Ajoute({.categorie = static_cast<std::uint16_t>(c.autreVerbe ? 151 : 45),
                                      .position = 0,
                                      .traits = {2529},
                                      .modes = static_cast<std::uint8_t>(c.autreVerbe ? 2 : 0)}));
    EXPECT_EQ(n->EstCategorieAdmiseSelonRelation(c.relation, autre), c.admise) << c.quoi;
  }
}

// A past participle that opens the sentence alone, or after its clitics.
TEST(NoeudsAcceptation, UnParticipeInitialIsole) {
  struct Cas {
    const char* quoi;
    std::uint16_t categorie;
    int position;
    int origine;
    std::uint16_t gauche;  // relation of a left dependant (0: none)
    bool droite;           // a right dependant
    bool isole;
    std::uint16_t avant = 45;  // category of the word before a participle at position 1
  };
  const Cas cas[] = {
      {"après un adverbe initial", 205, 1, 0, 0, false, true, 35},
      {"participe seul", 205, 0, 0, 0, false, true},          {"après un clitique (148)", 205, 1, 0, 148, false, true},
      {"après un déterminant", 205, 1, 0, 122, false, false}, {"suivi d'un complément", 205, 0, 0, 0, true, false},
      {"verbe conjugué", 151, 0, 0, 0, false, false},         {"lecture proposée", 205, 0, 1, 0, false, false},
      {"hors du début", 205, 1, 0, 0, false, false},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"en", "parti", "hier", "soir"});
    if (c.position == 1 && !c.gauche) l.Ajoute({.categorie = c.avant, .position = 0});
    Mot* w = l.Ajoute({.categorie = c.categorie, .position = c.position, .modes = 2, .origine = c.origine});
    SArbre* n = nullptr;
    if (c.gauche)
      n = l.Noeud(w, {Gauche(l.Noeud(l.Ajoute({.categorie = 146, .position = 0})), c.gauche)});
    else if (c.droite)
      n = l.Noeud(w, {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = c.position + 1})), 57)});
    else
      n = l.Noeud(w);
    EXPECT_EQ(n->EstParticipeInitialIsole(nullptr), c.isole) << c.quoi;
  }
}

// A verb at the head of the sentence after a clitic of relation 148, heavy
// enough, expecting a co-occurrence and followed by no pronoun.
TEST(NoeudsAcceptation, UnVerbeEnTeteIsole) {
  struct Cas {
    const char* quoi;
    std::uint8_t modes, personnes, poids, pourcentage;
    bool clitique, cooc, majuscule, pronomApres;
    std::vector<std::uint16_t> traits;
    bool isole;
  };
  const Cas cas[] = {
      {"verbe après un clitique", 1, 4, 128, 128, true, true, false, false, {}, true},
      {"sans clitique devant", 1, 4, 128, 128, false, true, false, false, {}, false},
      {"poids faible", 1, 4, 100, 128, true, true, false, false, {}, false},
      {"sans cooccurrence attendue", 1, 4, 128, 128, true, false, false, false, {}, false},
      {"lecture peu sûre", 1, 4, 128, 100, true, true, false, false, {}, false},
      {"infinitif", 32, 4, 128, 128, true, true, false, false, {}, false},
      {"impératif de la deuxième personne", 9, 2, 128, 128, true, true, false, false, {}, false},
      {"impératif de la première personne", 9, 1, 128, 128, true, true, false, false, {}, true},
      {"clitique en capitale", 1, 4, 128, 128, true, true, true, false, {}, false},
      {"suivi d'un pronom", 1, 4, 128, 128, true, true, false, true, {}, false},
      {"trait 2670", 1, 4, 128, 128, true, true, false, false, {2670}, false},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"le", "voit", "il"});
    const int position = c.clitique ? 1 : 0;
    Mot* w = l.Ajoute({.categorie = 151,
                       .position = position,
                       .traits = c.traits,
                       .nombre = 1,
                       .modes = c.modes,
                       .personnes = c.personnes,
                       .pourcentage = c.pourcentage});
    if (c.pronomApres) l.Ajoute({.categorie = 113, .position = position + 1});
    SArbre* n = c.clitique ? l.Noeud(w, {Gauche(l.Noeud(l.Ajoute({.categorie = 146, .texte = c.majuscule ? "Le" : "le"})),
                                               148)})
                           : l.Noeud(w);
    n->poids = c.poids;
    SCoocs coocs;
    coocs.relationsAttendues = c.cooc ? 1 : 0;
    n->coocs = &coocs;
    EXPECT_EQ(n->EstVerbeEnTeteIsole(), c.isole) << c.quoi;
    n->coocs = nullptr;
  }
}
