// Searches of a node beyond its own links: the nearest related node of the
// whole tree, the dependant after the conjugated verb, the readings around
// the node, the link walks and their reports, the statistics count, the
// light-word test and what a node reads of its sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mots/lectures_essai.h"
#include "fixture_noeuds_test.h"
#include "analyse/controles.h"
#include "analyse/parcours_arbre.h"
#include "analyse/sarbre.h"
#include "analyse/validation_erreurs.h"
#include "kdt/exceptions.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

bool EstNom(SArbre* n, Maman*) { return n->mot && n->mot->EstCategorie(45); }
bool EstMotNom(Mot* m) { return m->EstCategorie(45); }
bool EstMotVirgule(Mot* m) { return m->EstCategorie(184); }
bool Toujours(SArbre*, std::uint16_t) { return true; }
bool EstRelation81(SArbre*, std::uint16_t r) { return r == 81; }

// «le chat de Marie mange une souris verte» with «mange» heading «chat»
// (which heads «le» and «de Marie») and «souris» (which heads «une», «verte»).
struct PhraseChat {
  Lectures l{{"le", "chat", "de", "Marie", "mange", "une", "souris", "verte"}};
  SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 0}));
  SArbre* marie = l.Noeud(l.Ajoute({.categorie = 68, .position = 3}));
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 2}), {Droite(marie, 90)});
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(le, 122), Droite(de, 89)});
  SArbre* une = l.Noeud(l.Ajoute({.categorie = 53, .position = 5}));
  SArbre* verte = l.Noeud(l.Ajoute({.categorie = 51, .position = 7}));
  SArbre* souris = l.Noeud(l.Ajoute({.categorie = 45, .position = 6}), {Gauche(une, 122), Droite(verte, 150)});
  SArbre* mange = l.Noeud(l.Ajoute({.categorie = 151, .position = 4, .modes = 1}),
                          {Gauche(chat, 295), Droite(souris, 81)});
  Maman racine{nullptr, mange, 0, 0, 0};
};

TEST(RecherchesLiees, NoeudLeMoinsEloigneDansTouteLArbre) {
  PhraseChat p;
  // From a record deep in the tree, the search covers the whole tree.
  Maman mSouris{&p.racine, p.souris, 81, kLienADroite, 0};
  Maman mVerte{&mSouris, p.verte, 150, kLienADroite, 0};
  const struct {
    SArbre* depuis;
    Maman* m;
    SArbre* apres;
    SArbre* avant;
  } cas[] = {
      {p.le, &p.racine, p.chat, nullptr},      // nothing before the first word
      {p.marie, &p.racine, p.souris, p.chat},  // the nearest one on each side
      {p.verte, &mVerte, nullptr, p.souris},   // the noun ending right before it
      {p.mange, &mSouris, p.souris, p.chat},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.depuis->TrouveNoeudLieSuivant(EstNom, c.m, false), c.apres) << c.depuis->mot->DonneDebut();
    EXPECT_EQ(c.depuis->TrouveDependantLie(EstNom, c.m, false), c.avant) << c.depuis->mot->DonneDebut();
  }
  EXPECT_EQ(p.le->TrouveNoeudLieSuivant(nullptr, &p.racine, false), nullptr);
}

TEST(RecherchesLiees, LeNoeudLieNeFranchitPasUnLienInterne) {
  Lectures l({"il", "voit", "le", "chat"});
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
  SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 2}), {Droite(chat, 122, kLienInterne)});
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .position = 0}));
  SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 1}), {Gauche(il, 295), Droite(le, 81)});
  Maman racine{nullptr, voit, 0, 0, 0};
  EXPECT_EQ(il->TrouveNoeudLieSuivant(EstNom, &racine, false), nullptr);
}

TEST(RecherchesLiees, DependantApresLeVerbeConjugue) {
  Lectures l({"il", "a", "mangé", "vite", "une", "pomme"});
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .position = 0}));
  SArbre* a = l.Noeud(l.Ajoute({.categorie = 206, .position = 1, .modes = 1}));
  SArbre* vite = l.Noeud(l.Ajoute({.categorie = 30, .position = 3}));
  SArbre* pomme = l.Noeud(l.Ajoute({.categorie = 45, .position = 5}));
  SArbre* mange = l.Noeud(l.Ajoute({.categorie = 208, .position = 2, .modes = 64}),
                          {Gauche(il, 295), Gauche(a, 52), Droite(vite, 57), Droite(pomme, 81, kLienFige)});
  // The auxiliary is the conjugated verb: every dependant after «a» is searched.
  bool fige = false, interne = true;
  EXPECT_EQ(mange->DonneDependantApresVerbeEtIndicateurs(81, &fige, &interne), pomme);
  EXPECT_TRUE(fige);
  EXPECT_FALSE(interne);
  EXPECT_EQ(mange->DonneDependantApresVerbeEtIndicateurs(57, &fige, &interne), vite);
  EXPECT_FALSE(fige);
  // The subject stands before the verb: the backward scan stops before it.
  EXPECT_EQ(mange->DonneDependantApresVerbeEtIndicateurs(295, nullptr, nullptr), nullptr);
  mange->MetsTraitSyntaxique(53, true);
  EXPECT_EQ(mange->DonneDependantApresVerbeEtIndicateurs(81, &fige, nullptr), nullptr);
}

bool EstAdjectif(SArbre* n, void*) { return n->mot && n->mot->EstCategorie(51); }

TEST(RecherchesLiees, AvantUnDependantDroite) {
  PhraseChat p;
  // From «souris» towards the head: «souris» passes the filter and holds an adjective.
  EXPECT_TRUE(p.mange->ChercheAvantDependantDroite(p.souris, EstRelation81, EstAdjectif, nullptr, false, false));
  EXPECT_FALSE(p.mange->ChercheAvantDependantDroite(p.souris, [](SArbre*, std::uint16_t r) { return r == 57; },
                                                    EstAdjectif, nullptr, false, false));
  // A left dependant is not a right one: the walk has nothing to start from.
  EXPECT_FALSE(p.mange->ChercheAvantDependantDroite(p.chat, Toujours, EstAdjectif, nullptr, false, false));
  // With the option, the dependant's left descendants come first.
  EXPECT_TRUE(p.mange->ChercheAvantDependantDroite(
      p.souris, [](SArbre*, std::uint16_t) { return false; },
      [](SArbre* n, void*) { return n->mot && n->mot->EstCategorie(53); }, nullptr, true, false));
}

TEST(RecherchesLiees, LecturesAutourDuNoeud) {
  Lectures l({"le", "chat", ",", "noir", "et", "blanc", "dort"});
  Mot* le = l.Ajoute({.categorie = 53, .position = 0});
  Mot* chat = l.Ajoute({.categorie = 45, .position = 1});
  Mot* virgule = l.Ajoute({.categorie = 184, .position = 2});
  Mot* noir = l.Ajoute({.categorie = 51, .position = 3});
  l.Ajoute({.categorie = 38, .position = 4});
  l.Ajoute({.categorie = 51, .position = 5});
  Mot* dort = l.Ajoute({.categorie = 45, .position = 6});
  SArbre* nLe = l.Noeud(le);
  SArbre* nChat = l.Noeud(chat, {Gauche(nLe, 122)});
  // Position after position from the end of «le chat»: four non-empty
  // positions fail before «dort»; n = 4 allows 6 of them, n = 3 only 4.
  EXPECT_EQ(nChat->TrouveMotSuivantDebutant(EstMotNom, false, 0), dort);
  EXPECT_EQ(nChat->TrouveMotSuivantDebutant(EstMotNom, false, 4), dort);
  EXPECT_EQ(nChat->TrouveMotSuivantDebutant(EstMotNom, false, 3), nullptr);
  EXPECT_EQ(nLe->TrouveMotSuivantAvec([](Mot* m, Mot* r) { return m->DonneDebut() == r->DonneFin(); }, le), chat);
  EXPECT_EQ(nChat->TrouveMotSuivantPourContexte(nullptr, [](ContexteAnalyse*, Mot* m) { return EstMotVirgule(m); }),
            virgule);
  EXPECT_EQ(l.Noeud(dort)->TrouveMotAvantSonMot(EstMotNom, false), chat);
  EXPECT_EQ(nChat->TrouveLectureDebutantA(6, EstMotNom, false), dort);
  EXPECT_EQ(nChat->TrouveLectureFinissantA(2, EstMotNom, false), chat);
  EXPECT_THROW(nChat->TrouveLectureDebutantA(99, EstMotNom, false), kdt::exceptions::IndexHorsBorne);
  EXPECT_THROW(nChat->TrouveLectureFinissantA(-1, EstMotNom, false), kdt::exceptions::IndexHorsBorne);
  // Under trait 53 (category other than 520) nothing follows the node.
  nChat->MetsTraitSyntaxique(53, true);
  EXPECT_EQ(nChat->TrouveMotSuivantDebutant(EstMotNom, false, 0), nullptr);
  EXPECT_EQ(nChat->TrouveMotSuivantPourContexte(nullptr, [](ContexteAnalyse*, Mot*) { return true; }), nullptr);
  // The readings before the node take no guard; none ends at the first token.
  EXPECT_EQ(nChat->TrouveMotPrecedentAvec([](Mot*, SArbre*) { return true; }, nullptr), nullptr);
  SArbre* nNoir = l.Noeud(noir);
  nNoir->MetsTraitSyntaxique(53, true);
  EXPECT_EQ(nNoir->TrouveMotPrecedentAvec([](Mot* m, SArbre* o) { return m->DonneFin() == o->DonneDebut(); }, nNoir),
            virgule);
  int donnee = 184;
  EXPECT_EQ(nNoir->TrouveMotPrecedentSelonDonnees(
                &donnee, nullptr,
                [](Mot* m, void* d, void*) { return m->EstCategorie(static_cast<typCateg>(*static_cast<int*>(d))); }),
            virgule);
}

TEST(RecherchesLiees, RecherchesDeMotsSansAnalyseur) {
  essai::Arbres a;
  SArbre* n = a.Feuille("chat", 45, 0);
  EXPECT_EQ(n->TrouveMotSuivantDebutant([](Mot*) { return true; }, false, 0), nullptr);
  EXPECT_EQ(n->TrouveLectureDebutantA(99, [](Mot*) { return true; }, false), nullptr);
  EXPECT_EQ(n->TrouveMotPrecedentAvec([](Mot*, SArbre*) { return true; }, nullptr), nullptr);
}

struct Rapports {
  std::vector<std::uint16_t> relations;
  std::vector<std::uint32_t> codes;
  std::vector<std::uint16_t> relationsMeres;  // the relation of the reported link's parent record
  std::vector<Maman*> grandsMeres;
};
void Rapporte(void* d, Maman* lien, std::int32_t valeur, std::int32_t zero, std::uint32_t code) {
  auto* r = static_cast<Rapports*>(d);
  EXPECT_EQ(valeur, 7);
  EXPECT_EQ(zero, 0);
  r->relations.push_back(lien->relation);
  r->codes.push_back(code);
  r->relationsMeres.push_back(lien->mere ? lien->mere->relation : 0xFFFF);
  r->grandsMeres.push_back(lien->mere ? lien->mere->mere : nullptr);
}

TEST(RecherchesLiees, LiensRapportesEtCheminVersUnNoeud) {
  PhraseChat p;
  Rapports r;
  EXPECT_TRUE(p.mange->TrouveLienSelon(&r, EstRelation81, Rapporte, 7));
  ASSERT_EQ(r.relations.size(), 1u);
  EXPECT_EQ(r.relations[0], 81);
  EXPECT_EQ(r.codes[0], 0u);  // flags below bit 16 and not internal
  EXPECT_FALSE(p.mange->TrouveLienSelon(&r, [](SArbre*, std::uint16_t x) { return x == 150; }, Rapporte, 7));

  // The internal search reports only links flagged 0x100, found at any depth.
  Lectures l({"il", "le", "voit"});
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .position = 0}));
  SArbre* le = l.Noeud(l.Ajoute({.categorie = 146, .position = 1}), {Gauche(il, 45, kLienInterne | 0x20000)});
  SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}), {Gauche(il, 295), Gauche(le, 66)});
  Rapports ri;
  Maman racine{nullptr, voit, 0, 0, 0};
  EXPECT_TRUE(voit->TrouveLienInterneSelon(&ri, Toujours, Rapporte, 7, &racine));
  ASSERT_EQ(ri.relations.size(), 1u);
  EXPECT_EQ(ri.relations[0], 45);
  EXPECT_EQ(ri.codes[0], 0x201u);  // 0x20000 shifted down by 8, plus 1 for 0x100
  EXPECT_EQ(ri.relationsMeres[0], 66);
  EXPECT_EQ(ri.grandsMeres[0], &racine);

  // From any record of the tree, the chain that leads to «verte».
  Maman mChat{&p.racine, p.chat, 295, kLienAGauche, 0};
  auto chemin = [](Maman* m, void* d) -> void* {
    auto* relations = static_cast<std::vector<std::uint16_t>*>(d);
    for (Maman* x = m; x; x = x->mere) relations->push_back(x->relation);
    return m->noeud;
  };
  std::vector<std::uint16_t> relations;
  EXPECT_EQ(DonneLienVers(p.verte, &mChat, chemin, &relations), p.verte);
  EXPECT_EQ(relations, (std::vector<std::uint16_t>{150, 81, 0}));
  EXPECT_EQ(p.chat->ChercheLienVers(p.verte, &mChat, chemin, &relations), nullptr);
}

TEST(RecherchesLiees, PremierDependantSelonSonTest) {
  PhraseChat p;
  EXPECT_EQ(p.chat->TrouvePremierDependantSelon([](SArbre* n) { return n->mot->EstCategorie(6); }), p.de);
  EXPECT_EQ(p.mange->TrouvePremierDependantSelon([](SArbre* n) { return n->mot->EstCategorie(51); }), nullptr);
}

TEST(RecherchesLiees, CompteDesStatistiques) {
  Lectures l({"«", "il", "voit", "»", "le", "."});
  SArbre* ouvre = l.Noeud(l.Ajoute({.categorie = 176, .position = 0}));
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .position = 1}));
  SArbre* ferme = l.Noeud(l.Ajoute({.categorie = 176, .position = 3}));
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}));
  SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 4}), {Droite(chat, 1)});
  SArbre* point = l.Noeud(l.Ajoute({.categorie = 180, .position = 5}));
  SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}),
                         {Gauche(ouvre, 173), Gauche(il, 295), Droite(ferme, 174), Droite(le, 39, kLienInterne),
                          Droite(point, 1)});
  int comptes[15] = {};
  int nb173 = 0, nb174 = 0;
  // Five links; the internal one counts one node and its subtree is not walked.
  EXPECT_EQ(voit->ComptePourStatistiques(comptes, &nb173, &nb174), 5u);
  EXPECT_EQ(comptes[0], 1);  // relation 1: «.» only, not the link under «le»
  EXPECT_EQ(comptes[1], 1);  // relation 39
  EXPECT_EQ(nb173, 1);
  EXPECT_EQ(nb174, 1);
}

TEST(RecherchesLiees, MotsSeulementLegers) {
  Lectures l({"un", "très", "grand", "an", "passé", "ici"});
  auto feuille = [&](std::uint16_t c, int pos, NoMotFixe f = 0) {
    return l.Noeud(l.Ajoute({.categorie = c, .position = pos, .fixe = f}));
  };
  SArbre* un = feuille(53, 0);
  SArbre* tres = feuille(30, 1);
  SArbre* ici = feuille(30, 5);
  SArbre* passe = feuille(51, 4);
  const struct {
    SArbre* n;
    bool attendu;
  } cas[] = {
      {feuille(45, 2), true},                                                    // no dependant
      {l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(un, 122)}), true},  // a determiner
      {l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(tres, 25), Droite(ici, 57)}), false},
      {l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Droite(ici, 57, kLienIncident)}), true},
      {l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .fixe = MotFixeAn}), {Droite(passe, 45)}), true},
      {l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Droite(passe, 45)}), false},
      {l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .traits = {996}}), {Gauche(tres, 171)}), true},
      {l.Noeud(l.Ajoute({.categorie = 51, .position = 2}), {Gauche(tres, 171)}), false},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(cas[i].n->EstMotsSeulementLegers(), cas[i].attendu) << i;
}

TEST(RecherchesLiees, CeQueLeNoeudLitDeSaPhrase) {
  Lectures l({"(", "chat", ")", "dort"});
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  SArbre* dort = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .modes = 1}));
  EXPECT_EQ(chat->DonneEtatPositionDebut(), u'(');
  EXPECT_EQ(chat->DonneEtatPositionFin(), u')');
  EXPECT_EQ(dort->DonneEtatPositionFin(), 0);  // past the last token
  EXPECT_FALSE(chat->FinitLeSegment());
  EXPECT_TRUE(dort->FinitLeSegment());
  EXPECT_FALSE(chat->EstSegmentFormateDeType1());
  essai::Arbres a;
  EXPECT_EQ(a.Feuille("x", 45, 0)->DonneEtatPositionDebut(), 0);
  EXPECT_FALSE(a.Feuille("x", 45, 0)->FinitLeSegment());
}

TEST(RecherchesLiees, GenreNombreEtAccordDuNoeud) {
  Lectures l({"belle", "mange"});
  SArbre* belle = l.Noeud(l.Ajoute({.categorie = 51, .position = 0, .genre = 2, .nombre = 1}));
  std::uint8_t sortie = 0;
  EXPECT_TRUE(belle->EstGenreNombreCompatible(3, 1, &sortie));
  EXPECT_EQ(sortie, 1);
  // The word answers by its own masks; a mismatch leaves the out value alone.
  sortie = 0;
  EXPECT_FALSE(belle->mot->EstGenreNombreCompatible(1, 3, &sortie));
  EXPECT_FALSE(belle->mot->EstGenreNombreCompatible(2, 2, &sortie));
  EXPECT_EQ(sortie, 0);
  EXPECT_TRUE(belle->mot->EstGenreNombreCompatible(2, 1, &sortie));
  EXPECT_EQ(sortie, 1);
  SArbre* mange =
      l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}));
  EXPECT_TRUE(mange->EstAccordableEn(mange->DonneTempsCompose(), 1, 4, 1, 3));
}

// A node whose own features miss the masks asks its word, which answers over
// the active readings of its span and word (these test words have no forms
// in a lexicon to fall back on): «aie» is a subjunctive first person and an
// imperative second person, never an indicative.
TEST(RecherchesLiees, AccordDuMotSelonSesLectures) {
  Lectures l({"aie", "as"});
  SArbre* aie = l.Noeud(l.Ajoute({.categorie = 151, .fixe = MotFixeAvoir, .nombre = 1, .modes = 2, .temps = 1,
                                   .personnes = 1}));
  Mot* imperatif = l.Ajoute({.categorie = 151, .fixe = MotFixeAvoir, .nombre = 1, .modes = 8, .temps = 1,
                             .personnes = 2});
  l.Ajoute({.categorie = 151, .position = 0, .nombre = 2, .modes = 1, .temps = 1, .personnes = 4});
  l.Ajoute({.categorie = 151, .position = 1, .fixe = MotFixeAvoir, .nombre = 1, .modes = 1, .temps = 1,
            .personnes = 2});
  struct Cas {
    std::uint8_t modes, personnes, nombre;
    bool accordable;
  };
  const Cas cas[] = {
      {2, 1, 1, true},   // the node's own reading
      {8, 2, 1, true},   // the other reading of its word
      {8, 2, 2, false},  // no plural imperative among them
      {1, 4, 2, false},  // only another word's reading is indicative
      {1, 2, 1, false},  // «as» is the same word on another span
  };
  for (const Cas& c : cas)
    EXPECT_EQ(aie->EstAccordableEn(0xFF, c.modes, c.personnes, c.nombre, 0), c.accordable)
        << int(c.modes) << " " << int(c.personnes) << " " << int(c.nombre);
  imperatif->MetsEtat(1);
  EXPECT_FALSE(aie->EstAccordableEn(0xFF, 8, 2, 1, 0));  // a set-aside reading does not answer
}

}  // namespace

namespace {

TEST(RecherchesLiees, LeGenreDuPronomGagneSesAutresOccurrences) {
  Lectures l({"je", "suis", "là", "et", "je", "reste", "tu", "pars"});
  auto pronom = [&](int pos, NoMotFixe f) {
    return l.Noeud(l.Ajoute({.categorie = 109, .position = pos, .fixe = f, .genre = 3, .nombre = 1}));
  };
  SArbre* je = pronom(0, MotFixeJe);
  SArbre* jeBis = pronom(4, MotFixeJe);
  SArbre* tu = pronom(6, MotFixeTu);
  SArbre* reste = l.Noeud(l.Ajoute({.categorie = 151, .position = 5, .modes = 1}), {Gauche(jeBis, 295)});
  SArbre* pars = l.Noeud(l.Ajoute({.categorie = 151, .position = 7, .modes = 1}), {Gauche(tu, 295)});
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 38, .position = 3}), {Droite(reste, 2), Droite(pars, 2)});
  Maman racine{nullptr, autre, 0, 0, 0};
  EXPECT_TRUE(je->PropageGenrePronom(&racine, 2, true));
  EXPECT_EQ(jeBis->DonneGenreLex(), 2);
  EXPECT_EQ(tu->DonneGenreLex(), 3);  // another pronoun keeps its gender
  EXPECT_FALSE(reste->PropageGenrePronom(&racine, 2, true));
}

}  // namespace

namespace {

class BornesPiecesJointes : public essai::FixtureNoeuds {
 protected:
  BornesPiecesJointes() : FixtureNoeuds({"trouvez", "ci-joint", "le", "rapport"}) {}
};

// The bounds walk reaches the mention below the root; a word with
// morphological flag 1 is passed over; with the alert, the mention's node
// raises a detection instead of giving its span.
TEST_F(BornesPiecesJointes, MentionsDUnDocumentJoint) {
  for (std::uint32_t morpho : {0u, 2u}) {
    SArbre* ciJoint = Noeud({.categorie = 66, .position = 1, .morpho = morpho}, 66);
    SArbre* rapport = Noeud({.categorie = 45, .position = 3}, 45);
    SArbre* verbe = Noeud({.categorie = 151, .position = 0}, 151, {Droite(ciJoint, 57), Droite(rapport, 81)});
    Maman racine{nullptr, verbe, 0, 0, 0};
    std::vector<std::pair<int, int>> spans;
    VisiteBornesPrismesDepuis(&c_, &racine, spans, false);
    EXPECT_EQ(spans.size(), morpho ? 0u : 1u) << morpho;
    EXPECT_TRUE(ciJoint->mot->Detections(1).empty());
    verbe->VerifiePieceJointe(&c_);
    EXPECT_EQ(ciJoint->mot->Detections(1).size(), morpho ? 0u : 1u) << morpho;
    EXPECT_TRUE(rapport->mot->Detections(1).empty());
  }
}

}  // namespace
