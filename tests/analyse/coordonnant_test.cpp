// The coordination node: growth and kinds, the member-by-member visit and
// its restoring, accessors, group traits, rule tests member by member, the
// group's features and the setters passed on to the members.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/parcours_arbre.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/scoocs.h"
#include "analyse/table_regles.h"
#include "constantes/table_mots_fixes.h"
#include "cooc/cooc_dico.h"
#include "kdt/exceptions.h"
#include "mots/lexie.h"
#include "mots/mot.h"

namespace {

// Readings of a sentence, their leaves and coordinations on one arena.
struct Groupe : essai::PhraseDeNoeuds {
  using PhraseDeNoeuds::PhraseDeNoeuds;

  SArbre* Nom(int position, std::uint8_t genre, std::uint8_t nombre = 1) {
    return Feuille({.categorie = 45, .position = position, .genre = genre, .nombre = nombre});
  }
  SArbre* Virgule(int position) { return Feuille({.categorie = 184, .position = position}); }
  SArbre* Conjonction(int position, std::uint16_t categorie) {
    return Feuille({.categorie = categorie, .position = position});
  }
  // «A K B» with the coordinator of category k.
  Coordonnant* Paire(SArbre* a, SArbre* k, SArbre* b) {
    return static_cast<Coordonnant*>(Attache(Attache(a, k, 3), b, 2, b->DonneCategorie()));
  }
};

TEST(Coordonnant, GenresDeCoordinationSelonLesCoordonnants) {
  // «A, B et C»: the comma gives kind 1, «et» then kind 4.
  Groupe g({"A", ",", "B", "et", "C"});
  SArbre* a = g.Nom(0, 1);
  auto* virgule = static_cast<Coordonnant*>(g.Attache(a, g.Virgule(1), 3, 570));
  ASSERT_TRUE(virgule->EstCoordination());
  EXPECT_EQ(virgule->GenreCoordination, 1);
  auto* ab = static_cast<Coordonnant*>(g.Attache(virgule, g.Nom(2, 1), 2, 571));
  auto* abEt = static_cast<Coordonnant*>(g.Attache(ab, g.Conjonction(3, 157), 3));
  auto* abc = static_cast<Coordonnant*>(g.Attache(abEt, g.Nom(4, 2), 2, 45));
  EXPECT_EQ(abc->GenreCoordination, 4);
  EXPECT_EQ(abc->GenresCoordonnants, 5);
  EXPECT_EQ(abc->NbMembres, 3);
  EXPECT_EQ(abc->nbLiens, 5);
  EXPECT_EQ(abc->DonneDebut(), 0);
  EXPECT_EQ(abc->DonneFin(), 5);
  EXPECT_EQ(abc->IndiceMembreCourant, -1);
  EXPECT_EQ(abc->MembreCourant, abc->DonneMembre(3));
  EXPECT_EQ(abc->mot, abc->DonneMembre(3)->mot);
  // Built trees never change: the nodes extended from keep their links.
  EXPECT_EQ(ab->NbMembres, 2);
  EXPECT_EQ(virgule->nbLiens, 2);

  // «A et B ou C» without nesting: mixed kinds.
  Groupe h({"A", "et", "B", "ou", "C"});
  Coordonnant* etB = h.Paire(h.Nom(0, 1), h.Conjonction(1, 157), h.Nom(2, 1));
  auto* ou = static_cast<Coordonnant*>(h.Attache(etB, h.Conjonction(3, 164), 3));
  EXPECT_EQ(ou->GenreCoordination, 4096);
  EXPECT_EQ(ou->GenresCoordonnants, 12);
  EXPECT_EQ(ou->NbMembres, 2);
}

TEST(Coordonnant, LesCoordonnantsQuiImbriquent) {
  Groupe g({"A", "et", "B", ",", "C", "ou", "D"});
  Coordonnant* ab = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
  // A comma always nests: the old coordination becomes the first member.
  auto* virgule = static_cast<Coordonnant*>(g.Attache(ab, g.Virgule(3), 3, 570));
  EXPECT_EQ(virgule->NbMembres, 1);
  SArbre* premier = virgule->DonneMembre(1);
  ASSERT_TRUE(premier && premier->EstCoordination());
  EXPECT_NE(premier, ab);  // a private copy of the nested coordination
  EXPECT_EQ(premier->numero, ab->numero);
  EXPECT_EQ(virgule->DonnePremierMembreSimple(), ab->DonneMembre(1));
  // A complement after the last member makes the next coordinator nest too.
  SArbre* complement = g.Nom(4, 1);
  SArbre* abComplement = g.Attache(ab, complement, 57, 45);
  ASSERT_TRUE(abComplement->EstCoordination());
  auto* ou = static_cast<Coordonnant*>(g.Attache(abComplement, g.Conjonction(5, 164), 3));
  EXPECT_EQ(ou->NbMembres, 1);
  EXPECT_TRUE(ou->DonneMembre(1)->EstCoordination());
  EXPECT_EQ(ou->GenreCoordination, 8);
}

TEST(Coordonnant, LaVisiteRestaureLEtatMemeSurException) {
  Groupe g({"A", "et", "B"});
  Coordonnant* c = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 2));
  c->TraitsMembres[0].Mets(MasqueTrait(9), true);
  const Mot* mot = c->mot;
  const TraitsLexicaux traits = c->traits;
  std::vector<const Mot*> vus;
  EXPECT_THROW(c->VisiteMembres([&](SArbre*, bool) {
    vus.push_back(c->mot);
    EXPECT_EQ(c->DonneNoeudPorteur(), c->MembreCourant);
    if (vus.size() == 2) throw std::runtime_error("arrêt");
    EXPECT_TRUE(c->ATraitSyntaxique(9));  // the member's own entry
    return true;
  }),
               std::runtime_error);
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0], c->DonneMembre(1)->mot);
  EXPECT_EQ(vus[1], c->DonneMembre(2)->mot);
  EXPECT_EQ(c->IndiceMembreCourant, -1);
  EXPECT_EQ(c->mot, mot);
  EXPECT_EQ(c->traits, traits);
  EXPECT_EQ(c->DonneNoeudPorteur(), c);
  // An early stop restores as well.
  EXPECT_FALSE(c->VisiteMembres([](SArbre*, bool) { return false; }));
  EXPECT_EQ(c->IndiceMembreCourant, -1);
  EXPECT_EQ(c->mot, mot);
}

TEST(Coordonnant, UnDeterminantDuGroupeDetermineChaqueMembre) {
  Groupe g({"les", "A", "et", "B"});
  Coordonnant* ab = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), g.Nom(3, 1));
  auto* les = static_cast<Coordonnant*>(g.Attache(ab, g.Feuille({.categorie = 53, .position = 0}), 122, 510));
  EXPECT_TRUE(les->DrapeauxCoordination & CoordDeterminee);
  EXPECT_FALSE(les->DonneMembre(1)->EstDetermine());
  int determines = 0;
  les->VisiteMembres([&](SArbre*, bool) { return les->EstDetermine() ? ++determines, true : true; });
  EXPECT_EQ(determines, 2);
  EXPECT_EQ(les->DonneNoeudPorteur(), les);
}

TEST(Coordonnant, AccesseursDesMembres) {
  Groupe g({"A", "et", "B"});
  Coordonnant* c = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 2));
  EXPECT_EQ(c->DonneMembre(0), nullptr);
  EXPECT_EQ(c->DonneMembre(3), nullptr);
  EXPECT_EQ(c->DonneMembreSuivant(), c->DonneMembre(1));
  EXPECT_EQ(c->DonneMembrePrecedent(), nullptr);
  EXPECT_EQ(c->DonneCoordonnantInitial(), nullptr);
  EXPECT_EQ(c->DonneDernierMembreSimple(), c->DonneMembre(2));
  std::vector<SArbre*> coordonnants;
  c->VisiteMembres([&](SArbre*, bool) { return coordonnants.push_back(c->DonneCoordonnantDuMembreCourant()), true; });
  ASSERT_EQ(coordonnants.size(), 2u);
  EXPECT_EQ(coordonnants[0], nullptr);
  EXPECT_EQ(coordonnants[1], c->DonneDependant(3));
  EXPECT_THROW(c->DernierMembreATrait(127), kdt::exceptions::IndexHorsBorne);
}

// During a member visit a lookup by relation asks the coordination's own
// links (on its side of the members), then the member's; a lookup that
// skips the internal links skips them in the member too.
TEST(Coordonnant, RecherchesParRelationPendantLaVisite) {
  Groupe g({"A", "D", "et", "B", "X"});
  SArbre* d = g.Nom(1, 1);
  SArbre* a = g.Attache(g.Nom(0, 1), d, 122);
  SArbre* x = g.Nom(4, 1);
  auto* c = static_cast<Coordonnant*>(g.Attache(g.Paire(a, g.Conjonction(2, 157), g.Nom(3, 2)), x, 81));
  ASSERT_TRUE(c->EstCoordination());
  struct Vu {
    SArbre* droite81;
    SArbre* tous81;
    SArbre* droite122;
    SArbre* gauche122;
    SArbre* tous122;
    SArbre* direct122;
  };
  auto visite = [&] {
    std::vector<Vu> vus;
    c->VisiteMembres([&](SArbre*, bool) {
      vus.push_back({c->DonneDependantDroite(81), c->DonneDependant(81), c->DonneDependantDroite(122),
                     c->DonneDependantGauche(122), c->DonneDependant(122), c->DonneDependantDirect(122)});
      return true;
    });
    return vus;
  };
  std::vector<Vu> vus = visite();
  ASSERT_EQ(vus.size(), 2u);
  for (const Vu& v : vus) {
    EXPECT_EQ(v.droite81, x);
    EXPECT_EQ(v.tous81, x);
    EXPECT_EQ(v.gauche122, nullptr);
  }
  EXPECT_EQ(vus[0].droite122, d);
  EXPECT_EQ(vus[0].tous122, d);
  EXPECT_EQ(vus[0].direct122, d);
  EXPECT_EQ(vus[1].droite122, nullptr);
  EXPECT_EQ(vus[1].tous122, nullptr);

  SArbre* membre = c->DonneMembre(1);
  ASSERT_EQ(membre->nbLiens, 1);
  membre->liens[0].indicateurs |= kLienInterne;
  vus = visite();
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].tous122, d);
  EXPECT_EQ(vus[0].direct122, nullptr);
}

TEST(Coordonnant, TraitsDuGroupe) {
  Groupe g({"A", "et", "B"});
  Coordonnant* c = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 2));
  c->TraitsMembres[0] = MasqueTrait(38) | MasqueTrait(36);
  c->TraitsMembres[1] = MasqueTrait(20);
  c->RecalculeTraitsGroupe();
  EXPECT_FALSE(c->TraitsGroupe.Bit(38));  // only when every member has it
  EXPECT_TRUE(c->TraitsGroupe.Bit(36));   // when one member has it
  EXPECT_TRUE(c->TraitsGroupe.Bit(20));
  c->TraitsMembres[1].Mets(MasqueTrait(38), true);
  c->RecalculeTraitsGroupe();
  EXPECT_TRUE(c->TraitsGroupe.Bit(38));
  EXPECT_TRUE(c->ATraitSyntaxiqueDeTete(36));
  EXPECT_TRUE(c->ATraitsMasqueUnMembre(MasqueTrait(20)));
  EXPECT_FALSE(c->ATraitsMasqueUnMembre(MasqueTrait(21)));
}

// ---- Rule tests member by member -----------------------------------------------------------------

struct Appels {
  std::vector<std::pair<const Mot*, const Mot*>> paires;  // (head word, dependant word)
  const Mot* refuse = nullptr;
  std::uint8_t poidsEntree = 0;
};
Appels* appels = nullptr;

bool TestNote(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  appels->paires.emplace_back(tete->mot, dependant->mot);
  if (appels->paires.size() == 1) appels->poidsEntree = c->poids;
  if (tete->mot == appels->refuse) return false;
  c->poids = static_cast<std::uint8_t>(c->poids - 10 * appels->paires.size());
  c->categorieResultat = static_cast<std::uint16_t>(c->categorieResultat + 1);
  return true;
}

TEST(Coordonnant, UneRegleEstEssayeeMembreParMembre) {
  Groupe g({"le", "A", "et", "B"});
  Coordonnant* c = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), g.Nom(3, 2));
  SArbre* le = g.Feuille({.categorie = 53, .position = 0});
  Appels a;
  appels = &a;
  Regle regle{};
  regle.relation = 122;
  regle.test = TestNote;
  g.contexte.ReinitialiseEtat();
  g.contexte.poids = 120;
  g.contexte.categorieResultat = 40;
  ASSERT_TRUE(c->EvalueRegle(&g.contexte, &regle, le));
  ASSERT_EQ(a.paires.size(), 2u);
  EXPECT_EQ(a.paires[0].first, c->DonneMembre(1)->mot);
  EXPECT_EQ(a.paires[1].first, c->DonneMembre(2)->mot);
  // Each member starts from the same state; the weight is the minimum.
  EXPECT_EQ(g.contexte.poids, 100);
  EXPECT_EQ(g.contexte.categorieResultat, 41);
  EXPECT_EQ(g.contexte.DonneEtats()[0].poids, 110);
  EXPECT_EQ(g.contexte.DonneEtats()[1].poids, 100);
  EXPECT_EQ(c->IndiceMembreCourant, -1);

  // The first refusal ends the test and leaves the coordination as it was.
  a = {};
  a.refuse = c->DonneMembre(1)->mot;
  const Mot* mot = c->mot;
  EXPECT_FALSE(c->EvalueRegle(&g.contexte, &regle, le));
  EXPECT_EQ(a.paires.size(), 1u);
  EXPECT_EQ(c->mot, mot);
  EXPECT_EQ(c->IndiceMembreCourant, -1);

  // Relations 2 and 3 are never distributed.
  a = {};
  regle.relation = 2;
  ASSERT_TRUE(c->EvalueRegle(&g.contexte, &regle, le));
  ASSERT_EQ(a.paires.size(), 1u);
  EXPECT_EQ(a.paires[0].first, c->mot);
  appels = nullptr;
}

TEST(Coordonnant, DeuxCoordinationsEssaientToutesLesPaires) {
  Groupe g({"A", "et", "B", "C", "ou", "D"});
  Coordonnant* tete = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
  Coordonnant* dependant = g.Paire(g.Nom(3, 1), g.Conjonction(4, 164), g.Nom(5, 1));
  Appels a;
  appels = &a;
  Regle regle{};
  regle.relation = 57;
  regle.test = TestNote;
  g.contexte.ReinitialiseEtat();
  ASSERT_TRUE(tete->EvalueRegle(&g.contexte, &regle, dependant));
  ASSERT_EQ(a.paires.size(), 4u);
  const Mot* A = tete->DonneMembre(1)->mot;
  const Mot* B = tete->DonneMembre(2)->mot;
  const Mot* C = dependant->DonneMembre(1)->mot;
  const Mot* D = dependant->DonneMembre(2)->mot;
  const std::vector<std::pair<const Mot*, const Mot*>> attendu = {{A, C}, {A, D}, {B, C}, {B, D}};
  EXPECT_EQ(a.paires, attendu);
  // One refusal refuses the attachment.
  a = {};
  a.refuse = B;
  EXPECT_FALSE(tete->EvalueRegle(&g.contexte, &regle, dependant));
  EXPECT_EQ(dependant->IndiceMembreCourant, -1);
  EXPECT_EQ(tete->IndiceMembreCourant, -1);
  appels = nullptr;
}

// ---- Features of the group ---------------------------------------------------------------------

TEST(Coordonnant, GenreEtNombreDuGroupe) {
  struct Cas {
    std::uint8_t genreA, genreB, genreLex, genreSem;
    bool mixte;
  };
  for (const Cas& cas : {Cas{1, 2, 1, 1, true}, Cas{2, 2, 2, 2, false}, Cas{2, 3, 3, 3, false},
                         Cas{3, 1, 1, 1, false}}) {
    Groupe g({"A", "et", "B"});
    Coordonnant* c = g.Paire(g.Nom(0, cas.genreA), g.Conjonction(1, 157), g.Nom(2, cas.genreB));
    EXPECT_EQ(c->DonneGenreLex(), cas.genreLex) << int(cas.genreA) << int(cas.genreB);
    EXPECT_EQ(c->DonneGenreSem(false), cas.genreSem) << int(cas.genreA) << int(cas.genreB);
    EXPECT_EQ(c->DonneNombreLex(), 2);
    EXPECT_EQ(c->GenreMixte(), cas.mixte) << int(cas.genreA) << int(cas.genreB);
    // In a visit, the member answers.
    std::vector<std::uint8_t> genres;
    c->VisiteMembres([&](SArbre*, bool) {
      EXPECT_FALSE(c->GenreMixte());
      return genres.push_back(c->DonneGenreLex()), true;
    });
    EXPECT_EQ(genres, (std::vector<std::uint8_t>{cas.genreA, cas.genreB}));
  }
  // A nested member is entered: «A et B, C» with C of the other gender.
  Groupe n({"A", "et", "B", ",", "C"});
  Coordonnant* ab = n.Paire(n.Nom(0, 1), n.Conjonction(1, 157), n.Nom(2, 1));
  auto* virgule = static_cast<Coordonnant*>(n.Attache(ab, n.Virgule(3), 3, 570));
  EXPECT_FALSE(virgule->GenreMixte());
  EXPECT_TRUE(n.Attache(virgule, n.Nom(4, 2), 2, 45)->GenreMixte());
  // Members that carry no gender: lexical 3, semantic 2.
  Groupe v({"dort", "et", "rêve"});
  Coordonnant* verbes = v.Paire(v.Feuille({.categorie = 151, .position = 0, .nombre = 1, .personnes = 4}),
                                v.Conjonction(1, 157), v.Feuille({.categorie = 151, .position = 2, .personnes = 4}));
  EXPECT_EQ(verbes->DonneGenreLex(), 3);
  EXPECT_EQ(verbes->DonneGenreSem(false), 2);
  EXPECT_FALSE(verbes->GenreMixte());
}

TEST(Coordonnant, PersonneDuGroupeSelonLOrdreDesMembres) {
  struct Cas {
    std::uint8_t a, b, attendu;
  };
  for (const Cas& cas : {Cas{4, 2, 2}, Cas{4, 5, 5}, Cas{5, 4, 4}}) {
    Groupe g({"A", "et", "B"});
    Coordonnant* c = g.Paire(g.Feuille({.categorie = 45, .position = 0, .personnes = cas.a}), g.Conjonction(1, 157),
                             g.Feuille({.categorie = 45, .position = 2, .personnes = cas.b}));
    EXPECT_EQ(c->DonnePersonne(), cas.attendu) << int(cas.a) << int(cas.b);
  }
}

TEST(Coordonnant, NombreSemantiqueMisEnCache) {
  Groupe g({"A", "et", "B"});
  Coordonnant* c = g.Paire(g.Nom(0, 1, 1), g.Conjonction(1, 157), g.Nom(2, 1, 1));
  const std::uint8_t n = c->DonneNombreSem(false);
  EXPECT_TRUE(c->DrapeauxCoordination & CoordNombreSemConnu);
  EXPECT_EQ(c->DonneNombreSem(false), n);
  // Setting it in group view replaces the cached value, no member changed.
  c->MetsNombreSem(1);
  EXPECT_EQ(c->DonneNombreSem(false), 1);
  EXPECT_EQ(c->DonneMembre(1)->mot->DonneNombreSauve(), 1);
  // Setting it during a visit drops the cache.
  c->VisiteMembres([&](SArbre*, bool) { return c->MetsNombreSem(2), false; });
  EXPECT_FALSE(c->DrapeauxCoordination & CoordNombreSemConnu);
  EXPECT_EQ(c->DonneMembre(1)->mot->DonneNombreSauve(), 2);
}

TEST(Coordonnant, LesSettersPassentAChaqueMembre) {
  Groupe g({"chat", "et", "chienne", "ou", "dort"});
  SArbre* chat = g.Nom(0, 1, 1);
  SArbre* chienne = g.Nom(2, 2, 1);
  Coordonnant* c = g.Paire(chat, g.Conjonction(1, 157), chienne);
  const Mot* mot = c->mot;
  c->MetsNombreLex(2);
  EXPECT_EQ(chat->mot->DonneNombre(), 2);
  EXPECT_EQ(chienne->mot->DonneNombre(), 2);
  EXPECT_EQ(c->mot, mot);
  // The lexical gender reaches only the members sharing a bit with it.
  c->MetsGenreLex(2);
  EXPECT_EQ(chat->mot->DonneGenre(), 1);
  EXPECT_EQ(chienne->mot->DonneGenre(), 2);
  // A setter in member view changes the current member only.
  c->VisiteMembres([&](SArbre*, bool) { return c->MetsNombreLex(1), false; });
  EXPECT_EQ(chat->mot->DonneNombre(), 1);
  EXPECT_EQ(chienne->mot->DonneNombre(), 2);
}

}  // namespace

// ---- Walks over members and other links ----------------------------------------------------------

std::vector<int>* indicesVus = nullptr;

void NoteIndice(ContexteAnalyse*, Maman*, SArbre* tete, SArbre*, bool, std::int32_t) {
  indicesVus->push_back(tete->EstCoordination() ? static_cast<Coordonnant*>(tete)->IndiceMembreCourant : -9);
}

// «A et B, X»: the coordinator and a trailing link sit between and after
// the members; each member keeps its own index (and traits) in both walks.
TEST(Coordonnant, LesLiensEntreLesMembresNeDecalentPasLeurRang) {
  Groupe g({"A", "et", "B", "X"});
  SArbre* b = g.Attache(g.Nom(2, 2), g.Feuille({.categorie = 1, .position = 3}), 77);
  Coordonnant* c = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), b);
  ASSERT_EQ(c->NbMembres, 2);
  std::vector<int> vus;
  indicesVus = &vus;
  c->AppliqueAuxLiensDeCode(&g.contexte, nullptr, 77, NoteIndice, false, 0);
  EXPECT_EQ(vus, std::vector<int>({1}));
  indicesVus = nullptr;
  EXPECT_EQ(c->IndiceMembreCourant, -1);
}

// «A, (B et C)»: the searches see the simple members A, B, C; the direct
// lookups see A and the nested coordination.
TEST(Coordonnant, RecherchesSurLesMembresEtPremierMembre) {
  Groupe g({"A", ",", "B", "et", "C"});
  SArbre* a = g.Nom(0, 1);
  Coordonnant* bc = g.Paire(g.Nom(2, 2), g.Conjonction(3, 157), g.Nom(4, 2));
  auto* c = static_cast<Coordonnant*>(g.Attache(g.Attache(a, g.Virgule(1), 3, 570), bc, 2, 571));
  ASSERT_EQ(c->NbMembres, 2);
  auto avant = [](SArbre* m, SArbre* o) { return m->DonneDebut() < o->DonneDebut(); };
  EXPECT_FALSE(c->TesteMembres(avant, bc->DonneMembre(2)));  // C is not before itself
  EXPECT_FALSE(c->ChercheUnMembre(avant, a));
  EXPECT_TRUE(c->ChercheUnMembre([](SArbre* m, bool f) { return f && m->DonneDebut() == 4; }, true));
  int vus = 0;
  EXPECT_TRUE(c->TesteMembres([](SArbre* m, void* d) { return ++*static_cast<int*>(d), m->mot != nullptr; }, &vus));
  EXPECT_EQ(vus, 3);
  SArbre* imbrique = c->DonneMembre(2);  // the group's own copy of «B et C»
  ASSERT_TRUE(imbrique->EstCoordination());
  EXPECT_EQ(c->TrouveUnMembre([](SArbre* m, void*) { return m->EstCoordination(); }, nullptr), imbrique);
  EXPECT_EQ(c->TrouveDernierMembreSelon([](ContexteAnalyse*, SArbre* m) { return !m->EstCoordination(); }, &g.contexte),
            a);
  EXPECT_EQ(c->TrouveDernierMembreSelon([](ContexteAnalyse*, SArbre*) { return true; }, &g.contexte), imbrique);

  // The first member (A) made current; the state comes back, also when asked
  // during a visit.
  static int vu;
  vu = -1;
  EXPECT_TRUE(c->TestePremierMembreSeul([](SArbre* n) { return vu = n->mot->DonneDebut(), n->DonneNoeudPorteur() != n; }));
  EXPECT_EQ(vu, 0);
  EXPECT_EQ(c->IndiceMembreCourant, -1);
  EXPECT_EQ(c->mot, bc->mot);
  c->VisiteMembres(
      [&](SArbre*, bool) {
        const auto indice = c->IndiceMembreCourant;
        SArbre* courant = c->MembreCourant;
        EXPECT_FALSE(c->TestePremierMembreSeul([](ContexteAnalyse*, SArbre* n) { return n->DonneDebut() == 4; },
                                               &g.contexte));
        EXPECT_EQ(c->IndiceMembreCourant, indice);
        EXPECT_EQ(c->MembreCourant, courant);
        return true;
      },
      true);
  // TestePremierMembre also looks into the first member's dependants.
  Groupe h({"X", "Y", "et", "Z"});
  SArbre* xy = h.Attache(h.Nom(0, 1), h.Feuille({.categorie = 51, .position = 1}), 150, 510);
  Coordonnant* k = h.Paire(xy, h.Conjonction(2, 157), h.Nom(3, 1));
  auto adjectif = [](SArbre* n) { return n->DonneCategorie() == 51; };
  EXPECT_TRUE(k->TestePremierMembre(adjectif));
  EXPECT_FALSE(k->TestePremierMembreSeul(adjectif));
}

// A dependant shared by every member: the same node (by number) on every
// member; a link before the first member answers first, with its fixed flag.
TEST(Coordonnant, DependantDistribueSurLesMembres) {
  Groupe g({"les", "A", "et", "B"});
  SArbre* les = g.Feuille({.categorie = 53, .position = 0});
  les->numero = 7;
  SArbre* copie = new (&g.tas) SArbre(&g.contexte, *les, &g.tas, false, true);
  auto gauche = [&](SArbre* tete, SArbre* d) {
    Regle regle{};
    regle.relation = 122;
    g.contexte.ReinitialiseEtat();
    g.contexte.categorieResultat = 510;
    bool fige = false;
    return tete->Rattache(&g.contexte, d, &regle, &g.tas, &fige, 0, false);
  };
  SArbre* a = gauche(g.Nom(1, 1), les);
  Coordonnant* c = g.Paire(a, g.Conjonction(2, 157), gauche(g.Nom(3, 1), copie));
  SArbre* partage = c->TrouveRelDistribuaySurMembres(122);
  ASSERT_NE(partage, nullptr);
  EXPECT_EQ(partage->numero, 7);
  bool fige = true;
  EXPECT_EQ(c->TrouveRelDistribuayAGaucheMarquee(122, &fige), partage);
  EXPECT_TRUE(fige);  // found through the members: untouched
  // Another determiner before the second member: none is shared.
  SArbre* autre = g.Feuille({.categorie = 53, .position = 0});
  autre->numero = 8;
  Coordonnant* d = g.Paire(a, g.Conjonction(2, 157), gauche(g.Nom(3, 1), autre));
  EXPECT_EQ(d->TrouveRelDistribuaySurMembres(122), nullptr);
  // The same dependant on the right of each member is not shared.
  Groupe h({"A", "et", "B", "x"});
  SArbre* x = h.Feuille({.categorie = 51, .position = 3});
  x->numero = 9;
  SArbre* xCopie = new (&h.tas) SArbre(&h.contexte, *x, &h.tas, false, true);
  Coordonnant* e =
      h.Paire(h.Attache(h.Nom(0, 1), x, 150, 510), h.Conjonction(1, 157), h.Attache(h.Nom(2, 1), xCopie, 150, 510));
  EXPECT_EQ(e->TrouveRelDistribuaySurMembres(150), nullptr);
  // A determiner of the group, before its first member, answers first.
  auto* groupe = static_cast<Coordonnant*>(gauche(d, g.Feuille({.categorie = 53, .position = 0})));
  fige = true;
  ASSERT_NE(groupe->TrouveRelDistribuayAGaucheMarquee(122, &fige), nullptr);
  EXPECT_FALSE(fige);
}

// During a visit the lookups ask the coordination's own dependants first,
// on the side asked, then the current member's: «les» of «les A et un B de C»
// answers for each member, «de C» only to the right-hand lookups.
TEST(Coordonnant, LesRecherchesEnVisiteVoientLesDependantsDuGroupeDAbord) {
  Groupe g({"les", "A", "et", "un", "B", "de C"});
  SArbre* un = g.Feuille({.categorie = 53, .position = 3});
  SArbre* b = g.Attache(g.Nom(4, 1), un, 122, 45);
  Coordonnant* ab = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), b);
  SArbre* les = g.Feuille({.categorie = 53, .position = 0});
  auto* groupe = static_cast<Coordonnant*>(g.Attache(ab, les, 122, 510));
  SArbre* deC = g.Feuille({.categorie = 389, .position = 5});
  groupe = static_cast<Coordonnant*>(g.Attache(groupe, deC, 92, 510));
  std::vector<SArbre*> determinants, complements, aDroite;
  groupe->VisiteMembres([&](SArbre*, bool) {
    determinants.push_back(groupe->DonneDependantGauche(122));
    complements.push_back(groupe->DonneDependant(92));
    aDroite.push_back(groupe->DonneDependantGauche(92));
    return true;
  });
  EXPECT_EQ(determinants, (std::vector<SArbre*>{les, les}));
  EXPECT_EQ(complements, (std::vector<SArbre*>{deC, deC}));
  EXPECT_EQ(aDroite, (std::vector<SArbre*>{nullptr, nullptr}));
  // Without a determiner of the group, each member answers its own.
  determinants.clear();
  ab->VisiteMembres([&](SArbre*, bool) {
    determinants.push_back(ab->DonneDependantGauche(122));
    return true;
  });
  EXPECT_EQ(determinants, (std::vector<SArbre*>{nullptr, un}));
}

TEST(Coordonnant, LeCheminVersUnNoeudPasseParLeMembreQuiLeTient) {
  // «les A et un B»: the way to «un» goes through B, made current.
  Groupe g({"les", "A", "et", "un", "B"});
  SArbre* un = g.Feuille({.categorie = 53, .position = 3});
  SArbre* b = g.Attache(g.Nom(4, 1), un, 122, 45);
  Coordonnant* ab = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), b);
  auto* groupe = static_cast<Coordonnant*>(g.Attache(ab, g.Feuille({.categorie = 53, .position = 0}), 122, 510));
  struct Vu {
    Coordonnant* groupe;
    std::vector<std::uint16_t> relations;
    std::vector<std::uint8_t> marques;
    int indice = -2;
    SArbre* membre = nullptr;
  } vu{groupe, {}, {}};
  auto note = [](Maman* m, void* d) -> void* {
    auto* v = static_cast<Vu*>(d);
    for (Maman* x = m; x; x = x->mere) {
      v->relations.push_back(x->relation);
      v->marques.push_back(x->marque);
    }
    v->indice = v->groupe->IndiceMembreCourant;
    v->membre = v->groupe->MembreCourant;
    return m->noeud;
  };
  Maman racine{nullptr, groupe, 0, 0, 0};
  EXPECT_EQ(groupe->ChercheLienVers(un, &racine, note, &vu), un);
  EXPECT_EQ(vu.relations, (std::vector<std::uint16_t>{122, 2, 0}));
  EXPECT_EQ(vu.indice, 1);
  EXPECT_EQ(vu.membre, b);
  EXPECT_EQ(groupe->IndiceMembreCourant, -1);  // the visit state is back
  EXPECT_EQ(groupe->ChercheLienVers(g.Nom(4, 1), &racine, note, &vu), nullptr);

  // The variant with data hands the record twice, with the caller's data.
  auto deux = [](Maman* m, void* d, Maman* chemin) -> void* { return m == chemin ? d : nullptr; };
  int donnee = 7;
  EXPECT_EQ(groupe->AppliqueAuCheminAvecDonnee(b, &racine, deux, &donnee), &donnee);

  // «A et B, C»: a nested member is reached under the record that stands for
  // the nested coordination (same parent and relation, marked).
  Groupe h({"A", "et", "B", ",", "C"});
  SArbre* bb = h.Nom(2, 1);
  Coordonnant* etB = h.Paire(h.Nom(0, 1), h.Conjonction(1, 157), bb);
  auto* virgule = static_cast<Coordonnant*>(h.Attache(etB, h.Virgule(3), 3, 570));
  auto* abc = static_cast<Coordonnant*>(h.Attache(virgule, h.Nom(4, 1), 2, 45));
  ASSERT_TRUE(abc->DonneMembre(1)->EstCoordination());
  auto* imbrique = static_cast<Coordonnant*>(abc->DonneMembre(1));
  Vu vi{abc, {}, {}};
  Maman tete{nullptr, abc, 81, 0, 0};
  Maman sujet{&tete, abc, 295, kLienAGauche, 0};
  EXPECT_EQ(abc->ChercheLienVers(imbrique->DonneMembre(2), &sujet, note, &vi), imbrique->DonneMembre(2));
  EXPECT_EQ(vi.relations, (std::vector<std::uint16_t>{2, 295, 81}));
  EXPECT_EQ(vi.marques, (std::vector<std::uint8_t>{0, 1, 0}));
  EXPECT_EQ(vi.indice, 0);
}

TEST(Coordonnant, CopieSansLiensDesMembres) {
  Groupe g({"A", "et", "B", ",", "C"});
  SArbre* a = g.Nom(0, 1);
  SArbre* b = g.Nom(2, 2);
  Coordonnant* ab = g.Paire(a, g.Conjonction(1, 157), b);
  Liste<Mot> mots;
  auto* copie = static_cast<Coordonnant*>(ab->CopieSansLiens(&mots, &g.tas));
  ASSERT_TRUE(copie && copie->EstCoordination());
  EXPECT_EQ(copie->NbMembres, 2);
  ASSERT_EQ(copie->nbLiens, 2);  // the coordinator left out
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(copie->liens[i].relation, 2);
    EXPECT_EQ(copie->liens[i].dependant->DonneCategorie(), 510);
    EXPECT_EQ(copie->liens[i].dependant->nbLiens, 0);
  }
  EXPECT_NE(copie->liens[0].dependant, a);
  EXPECT_EQ(copie->liens[1].dependant->mot, mots.DonneNieme(1));
  EXPECT_EQ(copie->mot, copie->MembreCourant->mot);
  EXPECT_EQ(copie->MembreCourant, copie->liens[1].dependant);
  EXPECT_EQ(copie->DonneCategorie(), 510);
  EXPECT_EQ(copie->IndiceMembreCourant, -1);
  EXPECT_EQ(copie->coocs, nullptr);
  EXPECT_EQ(copie->DonneGenreLex(), ab->DonneGenreLex());
  // Without the last member: «A» alone, then nothing from a one-member group.
  auto* sansB = static_cast<Coordonnant*>(ab->CopieSansLiens(&mots, &g.tas, true));
  ASSERT_TRUE(sansB);
  EXPECT_EQ(sansB->NbMembres, 1);
  ASSERT_EQ(sansB->nbLiens, 1);
  EXPECT_EQ(sansB->mot->DonneDebut(), a->mot->DonneDebut());
  EXPECT_EQ(sansB->DonneGenreLex(), 1);
  EXPECT_EQ(sansB->CopieSansLiens(&mots, &g.tas, true), nullptr);
  // A nested member is copied whole.
  auto* virgule = static_cast<Coordonnant*>(g.Attache(ab, g.Virgule(3), 3, 570));
  auto* abc = static_cast<Coordonnant*>(g.Attache(virgule, g.Nom(4, 1), 2, 45));
  auto* imbrique = static_cast<Coordonnant*>(abc->CopieSansLiens(&mots, &g.tas, true));
  ASSERT_TRUE(imbrique && imbrique->nbLiens == 1);
  SArbre* premier = imbrique->liens[0].dependant;
  ASSERT_TRUE(premier->EstCoordination());
  EXPECT_EQ(static_cast<Coordonnant*>(premier)->NbMembres, 2);
  // In member view, the plain copy of the visited member.
  SArbre* vue = nullptr;
  ab->VisiteMembres([&](SArbre*, bool) { return vue = ab->CopieSansLiens(&mots, &g.tas), false; });
  ASSERT_TRUE(vue);
  EXPECT_FALSE(vue->EstCoordination());
  EXPECT_EQ(vue->mot->DonneDebut(), a->mot->DonneDebut());
  for (int i = 0; i < mots.DonneNombre(); ++i) delete mots.DonneNieme(i);
}

TEST(Coordonnant, ListeDesNoeudsMembreParMembre) {
  // «le A et B»: the group, then each member under the group's head, each
  // followed by its dependants.
  Groupe g({"le", "A", "et", "B", "x"});
  SArbre* le = g.Feuille({.categorie = 53, .position = 0});
  SArbre* a = g.Attache(g.Nom(1, 1), le, 122, 45);
  SArbre* et = g.Conjonction(2, 157);
  SArbre* b = g.Nom(3, 1);
  Coordonnant* ab = g.Paire(a, et, b);
  SArbre* tete = g.Nom(4, 1);
  std::vector<NoeudListe> liste;
  ab->ListeNoeuds(liste, nullptr, tete, 295, 7, TraitsLexicaux{});
  ASSERT_EQ(liste.size(), 5u);
  EXPECT_EQ(liste[0].noeud, ab);
  EXPECT_EQ(liste[1].noeud, a);
  EXPECT_EQ(liste[1].tete, tete);
  EXPECT_EQ(liste[1].relation, 2);
  EXPECT_EQ(liste[1].relationTete, 7);
  EXPECT_EQ(liste[2].noeud, le);
  EXPECT_EQ(liste[2].tete, a);
  EXPECT_EQ(liste[3].noeud, et);
  EXPECT_EQ(liste[3].tete, ab);
  EXPECT_EQ(liste[3].relationTete, 295);
  EXPECT_EQ(liste[4].noeud, b);
}

TEST(Coordonnant, LienFigeVersUnDependantProprePuisDuMembreCourant) {
  // «les A et un B», the group's «les» and B's «un» linked inside a fixed structure.
  Groupe g({"les", "A", "et", "un", "B"});
  SArbre* un = g.Feuille({.categorie = 53, .position = 3});
  SArbre* b = g.Attache(g.Nom(4, 1), un, 122, 45);
  b->liens[0].indicateurs |= kLienFige;
  Coordonnant* ab = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), b);
  SArbre* les = g.Feuille({.categorie = 53, .position = 0});
  auto* groupe = static_cast<Coordonnant*>(g.Attache(ab, les, 122, 510));
  for (int i = 0; i < groupe->nbLiens; ++i) groupe->liens[i].indicateurs |= kLienFige;
  EXPECT_TRUE(groupe->EstLienFigeVers(les));
  EXPECT_FALSE(groupe->EstLienFigeVers(b));  // a member link is not a dependant's
  EXPECT_FALSE(groupe->EstLienFigeVers(un));
  std::vector<int> vus;
  groupe->VisiteMembres([&](SArbre*, bool) {
    vus.push_back(groupe->EstLienFigeVers(les) + 2 * groupe->EstLienFigeOuMarqueVers(un));
    return true;
  });
  EXPECT_EQ(vus, (std::vector<int>{1, 3}));
}

TEST(Coordonnant, TexteDesLexiesEtVariationDesMembres) {
  Groupe g({"A", ",", "B", "et", "C"});
  auto nom = [&](int position, const char* forme, std::uint8_t genre) {
    return g.Feuille({.categorie = 45, .position = position, .genre = genre, .nombre = 1, .forme = forme});
  };
  Coordonnant* ab = g.Paire(nom(0, "chat", 1), g.Virgule(1), nom(2, "chien", 1));
  auto* abc = static_cast<Coordonnant*>(g.Attache(g.Attache(ab, g.Conjonction(3, 157), 3), nom(4, "souris", 2), 2, 45));
  kdt::ChaineN texte;
  EXPECT_EQ(abc->DonneChaineLexie(texte).PreteUTF8(), "chat, chien et souris");
  // Nested [[A, B] et C] reads the same.
  Coordonnant* imbrique = g.Paire(ab, g.Conjonction(3, 157), nom(4, "souris", 2));
  kdt::ChaineN autre;
  EXPECT_EQ(imbrique->DonneChaineLexie(autre).PreteUTF8(), "chat, chien et souris");
  kdt::ChaineN un;
  EXPECT_EQ(ab->DonneMembre(1)->DonneChaineLexie(un).PreteUTF8(), "chat");
}

// ---- Slots a coordination answers for its group ---------------------------------------------------

TEST(Coordonnant, ChaqueGenreDeCoordinationRepondSeul) {
  Groupe g({"A", "et", "B"});
  Coordonnant* c = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
  SArbre* simple = c->DonneMembre(1);
  using Test = bool (SArbre::*)() const;
  const std::vector<std::pair<std::int32_t, Test>> genres = {
      {1, &SArbre::EstCoordinationGenre1},       {2, &SArbre::EstCoordinationGenre2},
      {4, &SArbre::EstCoordinationGenre4},       {8, &SArbre::EstCoordinationGenre8},
      {16, &SArbre::EstCoordinationGenre16},     {64, &SArbre::EstCoordinationGenre64},
      {128, &SArbre::EstCoordinationGenre128},   {256, &SArbre::EstCoordinationGenre256},
      {512, &SArbre::EstCoordinationGenre512},   {1024, &SArbre::EstCoordinationGenre1024},
      {8192, &SArbre::EstCoordinationGenre8192},
  };
  for (const auto& [genre, test] : genres) {
    c->GenreCoordination = genre;
    for (const auto& [autre, autreTest] : genres) EXPECT_EQ((c->*autreTest)(), autre == genre) << genre << " " << autre;
    EXPECT_FALSE((simple->*test)()) << genre;
  }
  c->GenreCoordination = 4096;  // mixed kinds: none of them
  for (const auto& [genre, test] : genres) EXPECT_FALSE((c->*test)()) << genre;
}

// «X A et B de C Y»: the member next to a node, the head's span, the
// marked-word test.
TEST(Coordonnant, NoeudProcheEtEtendueDeLaTete) {
  Groupe g({"X", "A", "et", "B", "de C", "Y"});
  SArbre* x = g.Nom(0, 1);
  SArbre* y = g.Nom(5, 1);
  SArbre* a = g.Nom(1, 1);
  SArbre* b = g.Attache(g.Nom(3, 1), g.Feuille({.categorie = 389, .position = 4}), 92, 45);
  Coordonnant* c = g.Paire(a, g.Conjonction(2, 157), b);
  EXPECT_EQ(c->DonneNoeudProcheDe(x), a);
  EXPECT_EQ(c->DonneNoeudProcheDe(y), b);
  EXPECT_EQ(b->DonneNoeudProcheDe(x), b);
  // A plain node's head is its word; a coordination's, its whole span.
  EXPECT_EQ(b->DonneDebutDeTete(), 3);
  EXPECT_EQ(b->DonneFinDeTete(), 4);
  EXPECT_EQ(b->DonneFin(), 5);
  EXPECT_EQ(c->DonneDebutDeTete(), 1);
  EXPECT_EQ(c->DonneFinDeTete(), 5);
  // Marked without trait 18: the plain node asks its word; a coordination
  // is never marked, whatever its head word.
  a->mot->MetsDrapeau3(true);
  EXPECT_TRUE(a->MotMarqueSansTrait18());
  a->mot->MetsTraitsLexicaux(kMasqueTrait18, true);
  EXPECT_FALSE(a->MotMarqueSansTrait18());
  b->mot->MetsDrapeau3(true);
  ASSERT_EQ(c->mot, b->mot);
  EXPECT_TRUE(b->MotMarqueSansTrait18());
  EXPECT_FALSE(c->MotMarqueSansTrait18());
}

TEST(Coordonnant, RelationExtremeGauche) {
  essai::PhraseDeRegles g({"le", "A", "et", "B", "de C"});
  SArbre* le = g.Noeud(53, 0);
  SArbre* a = g.AttacheAGauche(g.Noeud(45, 1), le, 122, 45);
  SArbre* b = g.Attache(g.Noeud(45, 3), g.Noeud(389, 4), 92, 45);
  std::uint16_t r = 0;
  a->DonneRelationExtremeGauche(r);
  EXPECT_EQ(r, 122);
  // A plain node looks at its left dependants only; a value already set stays.
  r = 0;
  b->DonneRelationExtremeGauche(r);
  EXPECT_EQ(r, 0);
  r = 7;
  a->DonneRelationExtremeGauche(r);
  EXPECT_EQ(r, 7);
  // A coordination asks its first link's node first: the first member's determiner...
  auto* c = static_cast<Coordonnant*>(g.Attache(g.Attache(a, g.Noeud(157, 2), 3), b, 2, 45));
  ASSERT_TRUE(c->EstCoordination());
  r = 0;
  c->DonneRelationExtremeGauche(r);
  EXPECT_EQ(r, 122);
  // ...and takes the link's own code when that node has nothing on its left.
  auto* sansDeterminant = static_cast<Coordonnant*>(g.Attache(g.Attache(g.Noeud(45, 1), g.Noeud(157, 2), 3), b, 2, 45));
  r = 0;
  sansDeterminant->DonneRelationExtremeGauche(r);
  EXPECT_EQ(r, 2);
}


namespace {

std::vector<SArbre*>* noeudsVus = nullptr;
void NoteSimple(SArbre* n, void*, void*) { noeudsVus->push_back(n); }
void NoteMembre(void*, void*, SArbre* n) { noeudsVus->push_back(n); }
bool NoteEtRend(SArbre* n, void*) { return noeudsVus->push_back(n), true; }

// [[A et B], C]: calls on every simple member, on every direct member, or on
// the coordination itself in member view.
TEST(Coordonnant, AppelsSurChaqueMembre) {
  Groupe g({"A", "et", "B", ",", "C"});
  SArbre* a = g.Nom(0, 1);
  SArbre* b = g.Nom(2, 1);
  SArbre* cc = g.Nom(4, 1);
  Coordonnant* ab = g.Paire(a, g.Conjonction(1, 157), b);
  auto* virgule = static_cast<Coordonnant*>(g.Attache(ab, g.Virgule(3), 3, 570));
  auto* abc = static_cast<Coordonnant*>(g.Attache(virgule, cc, 2, 45));
  ASSERT_EQ(abc->NbMembres, 2);
  auto* imbriquee = static_cast<Coordonnant*>(abc->DonneMembre(1));
  ASSERT_TRUE(imbriquee->EstCoordination());
  std::vector<SArbre*> vus;
  noeudsVus = &vus;
  abc->AppliqueAChaqueMembreSimple(NoteSimple, nullptr, nullptr, false);
  EXPECT_EQ(vus, (std::vector<SArbre*>{imbriquee->DonneMembre(1), imbriquee->DonneMembre(2), cc}));
  vus.clear();
  abc->AppliqueAChaqueMembre(nullptr, NoteMembre, nullptr, false);
  EXPECT_EQ(vus, (std::vector<SArbre*>{imbriquee, cc}));
  vus.clear();
  EXPECT_FALSE(abc->AppliqueEtRend(NoteEtRend, nullptr, false));
  EXPECT_EQ(vus.size(), 3u);
  // In member view the coordination itself, unless forced.
  vus.clear();
  std::vector<bool> rendus;
  abc->VisiteMembres([&](SArbre*, bool coordination) {
    if (coordination) return true;
    abc->AppliqueAChaqueMembreSimple(NoteSimple, nullptr, nullptr, false);
    abc->AppliqueAChaqueMembre(nullptr, NoteMembre, nullptr, false);
    rendus.push_back(abc->AppliqueEtRend(NoteEtRend, nullptr, false));
    return true;
  });
  EXPECT_EQ(vus, (std::vector<SArbre*>{abc, abc, abc}));
  EXPECT_EQ(rendus, std::vector<bool>{true});
  vus.clear();
  abc->VisiteMembres([&](SArbre*, bool coordination) {
    if (!coordination) abc->AppliqueAChaqueMembre(nullptr, NoteMembre, nullptr, true);
    return true;
  });
  EXPECT_EQ(vus, (std::vector<SArbre*>{imbriquee, cc}));
  noeudsVus = nullptr;
}

// The agreement gender of an anaphora against the lexical genders of both nodes.
TEST(Coordonnant, GenreAccordDiffereDUneAnaphore) {
  Groupe g({"il", "table"});
  SArbre* il = g.Nom(0, 1);
  SArbre* table = g.Nom(1, 2);
  int marque = 0;
  auto* anaphore = reinterpret_cast<Anaphore*>(&marque);  // only tested for null
  auto accord = [](SArbre* n, std::uint8_t genre) { n->mot->MetsDrapeauxAccord(std::uint32_t{genre} << 5); };
  accord(il, 2);
  accord(table, 1);
  EXPECT_FALSE(il->GenreAccordDiffere(table));  // no anaphora
  il->mot->MetsAnaphore(anaphore);
  EXPECT_TRUE(il->GenreAccordDiffere(table));
  accord(table, 2);
  EXPECT_FALSE(il->GenreAccordDiffere(table));  // the other agrees in its own gender
  accord(table, 1);
  accord(il, 1);
  EXPECT_FALSE(il->GenreAccordDiffere(table));  // the word agrees in its own gender
  il->mot->MetsAnaphore(nullptr);
}

// What the caller's questions below are put to: set by a case, compared by
// the question (a plain function cannot capture it).
const void* gVise = nullptr;

TEST(Coordonnant, QuestionsSurLeMotDeTeteRepondentPourLeGroupeHorsVisite) {
  // «Paris et Lyon» (nouns) and «Mange et Boit» (verbs, for mood and tense):
  // outside a visit the group has no word of its own, so a word question
  // answers false or 0 (or the group's gender and number), not the word of
  // the last member; in a visit each member's word answers.
  Groupe g({"Paris", "et", "Lyon", "Mange", "et", "Boit"});
  auto feuille = [&](std::uint16_t categorie, int position, std::uint8_t genre) {
    SArbre* f = g.Feuille({.categorie = categorie, .position = position, .fixe = MotFixeLePronPers, .genre = genre,
                           .nombre = 1, .modes = 1, .temps = 2, .personnes = 4, .morpho = 0x1F});
    f->mot->MetsDrapeauMorpho28(true);
    f->mot->MetsDrapeauMorpho29(true);
    f->mot->MetsDrapeau(26, true);
    f->mot->MetsDrapeau(29, true);
    f->MetsTraitSyntaxique(60, true);
    static const LienMot lie{nullptr, f->mot};
    f->mot->MetsNoeudLieBis(&lie);
    return f;
  };
  Coordonnant* noms = g.Paire(feuille(45, 0, 1), g.Conjonction(1, 157), feuille(45, 2, 2));
  Coordonnant* verbes = g.Paire(feuille(151, 3, 0), g.Conjonction(4, 157), feuille(151, 5, 0));
  ASSERT_NE(noms->mot, nullptr);
  const std::int32_t noMot = noms->mot->DonneNoMot();
  ASSERT_NE(noMot, 0);
  struct Cas {
    const char* question;
    std::int32_t (*reponse)(SArbre*);
    Coordonnant* groupe;
    std::int32_t pourLeGroupe;
    std::vector<std::int32_t> membres;
  };
  const Cas cas[] = {
      {"majuscule", [](SArbre* n) -> std::int32_t { return n->MotCommenceParMajuscule(); }, noms, 0, {1, 1}},
      {"morpho 0", [](SArbre* n) -> std::int32_t { return n->MotDrapeauMorpho0(); }, noms, 0, {1, 1}},
      {"morpho 2", [](SArbre* n) -> std::int32_t { return n->MotDrapeauMorpho2(); }, noms, 0, {1, 1}},
      {"morpho 4", [](SArbre* n) -> std::int32_t { return n->MotDrapeauMorpho4(); }, noms, 0, {1, 1}},
      {"mot", [](SArbre* n) -> std::int32_t { return n->DonneNoMotTete(); }, noms, 0, {noMot, noMot}},
      {"genre", [](SArbre* n) -> std::int32_t { return n->DonneGenreMot(); }, noms, 1, {1, 2}},
      {"nombre", [](SArbre* n) -> std::int32_t { return n->DonneNombreMot(); }, noms, 2, {1, 1}},
      {"modes", [](SArbre* n) -> std::int32_t { return n->DonneModesMot(); }, verbes, 0, {1, 1}},
      {"temps", [](SArbre* n) -> std::int32_t { return n->DonneTempsMot(); }, verbes, 0, {2, 2}},
      {"personnes", [](SArbre* n) -> std::int32_t { return n->DonnePersonnesMot(); }, verbes, 0, {4, 4}},
      {"morpho 1", [](SArbre* n) -> std::int32_t { return n->MotDrapeauPremier1(); }, noms, 0, {1, 1}},
      {"morpho 3", [](SArbre* n) -> std::int32_t { return n->MotDrapeauPremier3(); }, noms, 0, {1, 1}},
      {"morpho 28", [](SArbre* n) -> std::int32_t { return n->MotDrapeauPremier28(); }, noms, 0, {1, 1}},
      {"morpho 29", [](SArbre* n) -> std::int32_t { return n->MotDrapeauPremier29(); }, noms, 0, {1, 1}},
      {"drapeau 26", [](SArbre* n) -> std::int32_t { return n->MotDrapeauSecond26(); }, noms, 0, {1, 1}},
      {"drapeau 29", [](SArbre* n) -> std::int32_t { return n->MotDrapeauSecond29(); }, noms, 0, {1, 1}},
      {"trait 60", [](SArbre* n) -> std::int32_t { return n->ATraitSyntaxiqueBis(60); }, noms, 0, {1, 1}},
      {"genre sémantique", [](SArbre* n) -> std::int32_t { return n->DonneGenreSemMot(); }, noms, 1, {1, 2}},
      {"nombre sémantique", [](SArbre* n) -> std::int32_t { return n->DonneNombreSemMot(); }, noms, 2, {1, 1}},
      {"liens", [](SArbre* n) -> std::int32_t { return n->CompteLiensMot(); }, noms, 0, {1, 1}},
      {"lexie 2",
       [](SArbre* n) -> std::int32_t {
         return n->TesteLexieAvecDeux([](const Lexie&, std::int32_t a, std::int32_t b) { return a == 1 && b == 2; },
                                      1, 2);
       },
       noms, 0, {1, 1}},
      {"lexie 3",
       [](SArbre* n) -> std::int32_t {
         return n->TesteLexieAvecTrois(
             [](const Lexie&, std::int32_t a, std::int32_t b, std::int32_t c) { return a + b + c == 6; }, 1, 2, 3);
       },
       noms, 0, {1, 1}},
      {"lexie entier",
       [](SArbre* n) -> std::int32_t {
         return n->InterrogeLexieEntier(
             [](const Lexie&, std::int32_t a, std::int32_t b, std::int32_t c) { return a * 100 + b * 10 + c; }, 1, 2,
             3);
       },
       noms, 0, {123, 123}},
  };
  for (const Cas& k : cas) {
    Coordonnant* c = k.groupe;
    EXPECT_EQ(k.reponse(c), k.pourLeGroupe) << k.question;
    std::vector<std::int32_t> vus;
    c->VisiteMembres([&](SArbre*, bool) { return vus.push_back(k.reponse(c)), true; });
    EXPECT_EQ(vus, k.membres) << k.question;
    EXPECT_EQ(k.reponse(c->DonneMembre(2)), k.membres[1]) << k.question;  // a plain node: its word
  }
  // The coreferent kept by the head word: not by the group's borrowed word,
  // by each member's in a visit.
  SArbre* qui = g.Feuille({.categorie = 126, .position = 2});
  g.contexte.evaluationEnCours = 1;
  noms->MemoriseSujet(&g.contexte, qui);
  EXPECT_FALSE(noms->DonneMembre(2)->mot->DonneNoeudReference(nullptr));
  noms->VisiteMembres([&](SArbre*, bool) { return noms->MemoriseSujet(&g.contexte, qui), true; });
  for (int i : {1, 2}) {
    SArbre* memo = nullptr;
    EXPECT_TRUE(noms->DonneMembre(i)->mot->DonneNoeudReference(&memo));
    EXPECT_EQ(memo, qui);
  }
}

TEST(Coordonnant, QuestionsLaisseesAuMotDeTeteCourant) {
  // «Paris et Lyon», only Lyon's word marked: outside a visit the group asks
  // the word of the member it stands for (the last attached), in a visit
  // each member's word; a node without a word answers false.
  struct Cas {
    const char* question;
    void (*marque)(Mot&);
    std::function<bool(SArbre*)> reponse;
  };
  const Cas cas[] = {
      {"trait 34", [](Mot& m) { m.MetsTraitLexical34(true); }, [](SArbre* n) { return n->MotATrait34(); }},
      {"trait 35", [](Mot& m) { m.MetsTraitLexical35(true); }, [](SArbre* n) { return n->MotATrait35(); }},
      {"trait 36", [](Mot& m) { m.MetsTraitLexical36(true); }, [](SArbre* n) { return n->MotATrait36(); }},
      {"trait 40", [](Mot& m) { m.MetsTraitLexical40(true); }, [](SArbre* n) { return n->MotATrait40(); }},
      {"trait 43", [](Mot& m) { m.MetsTraitLexical43(true); }, [](SArbre* n) { return n->MotATrait43(); }},
      {"trait 44", [](Mot& m) { m.MetsTraitLexical44(true); }, [](SArbre* n) { return n->MotATrait44(); }},
      {"trait 63", [](Mot& m) { m.MetsTraitLexical63(true); }, [](SArbre* n) { return n->MotATrait63(); }},
      {"trait 69", [](Mot& m) { m.MetsTraitLexical69(true); }, [](SArbre* n) { return n->MotATrait69(); }},
      {"trait 70", [](Mot& m) { m.MetsTraitLexical70(true); }, [](SArbre* n) { return n->MotATrait70(); }},
      {"trait 85", [](Mot& m) { m.MetsTraitLexical85(true); }, [](SArbre* n) { return n->MotATrait85(); }},
      {"drapeau 8", [](Mot& m) { m.MetsDrapeau(8, true); }, [](SArbre* n) { return n->EstDrapeau8(); }},
      {"lecture source", [](Mot& m) { m.MetsLectureSource(&m); }, [](SArbre* n) { return n->AMotAssocie(); }},
      {"lecture liee", [](Mot& m) { m.MetsMotLie(&m); }, [](SArbre* n) { return n->AMotAssocie(); }},
      // The caller's question reaches the right lexeme, form or word, with
      // its arguments.
      {"lexie", [](Mot& m) { gVise = m.DonneLexie(); },
       [](SArbre* n) {
         return n->InterrogeLexie([](const Lexie& l, std::int32_t a) { return &l == gVise && a == 7; }, 7);
       }},
      {"forme",
       [](Mot& m) { gVise = m.DonneInfoForme().get(); },
       [](SArbre* n) {
         return n->InterrogeFormeDico(
             [](const rdico::InfoFormeDicoFrancais& f, std::int32_t a, std::int32_t b, std::int32_t c) {
               return &f == gVise && a == 1 && b == 2 && c == 3;
             },
             1, 2, 3);
       }},
      {"réglage", [](Mot& m) { gVise = &m; },
       [](SArbre* n) { return n->MotReglageActif(nullptr, [](ContexteAnalyse*, Mot* m) { return m == gVise; }); }},
      // Only Lyon has another reading (a verb) over its span.
      {"autre lecture", [](Mot&) {},
       [](SArbre* n) { return n->MotALectureSelonTest([](Mot* l) { return l->EstCategorie(151); }); }},
  };
  for (const Cas& k : cas) {
    Groupe g({"Paris", "et", "Lyon"});
    Coordonnant* c = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
    g.Feuille({.categorie = 151, .position = 2});
    k.marque(*c->DonneMembre(2)->mot);
    EXPECT_TRUE(k.reponse(c)) << k.question;
    std::vector<bool> vus;
    c->VisiteMembres([&](SArbre*, bool) { return vus.push_back(k.reponse(c)), true; });
    EXPECT_EQ(vus, (std::vector<bool>{false, true})) << k.question;
    EXPECT_TRUE(k.reponse(c)) << k.question;  // the view restored
    SArbre sansMot(&g.contexte);
    EXPECT_FALSE(k.reponse(&sansMot)) << k.question;
  }

  // The setters write the current head word: the group's reaches the member
  // it stands for, a visit each member; the verb flag only on a verb.
  Groupe g({"Paris", "et", "Lyon", "Mange", "et", "Boit"});
  Coordonnant* noms = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
  Mot* paris = noms->DonneMembre(1)->mot;
  Mot* lyon = noms->DonneMembre(2)->mot;
  noms->MetsTraitMot75(true);
  EXPECT_TRUE(lyon->ATraitLexical75());
  EXPECT_FALSE(paris->ATraitLexical75());
  noms->VisiteMembres([&](SArbre*, bool) { return noms->MetsTraitMot65(true), true; });
  EXPECT_TRUE(paris->ATraitLexical65() && lyon->ATraitLexical65());
  noms->MetsTraitMot63(true);
  noms->MetsTraitMot63(false);
  EXPECT_FALSE(lyon->ATraitLexical63());
  EXPECT_FALSE(noms->MetsDrapeauMorpho2SiVerbe(true));
  EXPECT_FALSE(lyon->EstDrapeauMorpho2());
  auto verbe = [&](int position) { return g.Feuille({.categorie = 151, .position = position, .modes = 1}); };
  Coordonnant* verbes = g.Paire(verbe(3), g.Conjonction(4, 157), verbe(5));
  EXPECT_TRUE(verbes->MetsDrapeauMorpho2SiVerbe(true));
  EXPECT_TRUE(verbes->DonneMembre(2)->mot->EstDrapeauMorpho2());
  EXPECT_FALSE(verbes->DonneMembre(1)->mot->EstDrapeauMorpho2());

  // Without the analysis' correction control the control is not asked.
  EXPECT_FALSE(noms->DonneMembre(2)->MotSelonControle(&g.contexte, [](CtrlCorr&, Mot*) { return true; }));
  // A noun has no verb form: its text is emptied; a group leaves it alone.
  kdt::ChaineN texte("x");
  noms->DemandeTexteMot(1, 1, texte);
  EXPECT_EQ(texte, kdt::ChaineN("x"));
  noms->DonneMembre(2)->DemandeTexteMot(1, 1, texte);
  EXPECT_TRUE(texte.EstVide());
}

TEST(Coordonnant, RemplacementDuMotDeTete) {
  // The head word takes its replacement's place (the new reading gets the
  // old one's span); outside a visit the group replaces its current
  // member's word, in a visit each member's.
  Groupe g({"Paris", "et", "Lyon", "Rome"});
  Coordonnant* noms = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
  SArbre* paris = noms->DonneMembre(1);
  SArbre* lyon = noms->DonneMembre(2);
  Mot* ancienParis = paris->mot;
  Mot* rome = g.Feuille({.categorie = 45, .position = 3})->mot;
  lyon->RemplaceMotPar(rome);
  EXPECT_EQ(lyon->mot, rome);
  EXPECT_EQ(rome->DonneDebut(), 2);
  lyon->RemplaceMotPar(nullptr);  // no replacement: the word stays
  EXPECT_EQ(lyon->mot, rome);

  Mot* autre = g.Feuille({.categorie = 45, .position = 3})->mot;
  Mot* groupe = noms->mot;
  noms->RemplaceMotPar(autre);
  EXPECT_EQ(noms->MembreCourant->mot, autre);
  EXPECT_EQ(noms->mot, groupe);
  EXPECT_EQ(paris->mot, ancienParis);

  std::vector<Mot*> nouveaux = {g.Feuille({.categorie = 45, .position = 3})->mot,
                                g.Feuille({.categorie = 45, .position = 3})->mot};
  std::size_t i = 0;
  noms->VisiteMembres([&](SArbre*, bool) { return noms->RemplaceMotPar(nouveaux[i++]), true; });
  EXPECT_EQ(noms->DonneMembre(1)->mot, nouveaux[0]);
  EXPECT_EQ(noms->DonneMembre(2)->mot, nouveaux[1]);
  EXPECT_EQ(nouveaux[0]->DonneDebut(), 0);
}

}  // namespace

// Own-dependant and start tests of a group: its own links before the first
// member and after the last, then every member (one member during a visit).
TEST(Coordonnant, EtendueEtDependantsPropresDuGroupe) {
  Groupe g({"les", "A", "et", "un", "B", "de C", "(D)"});
  SArbre* b = g.Attache(g.Nom(4, 1), g.Feuille({.categorie = 53, .position = 3}), 122, 45);
  Coordonnant* nus = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), g.Nom(4, 1));
  Coordonnant* ab = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), b);
  auto apres = [&](Coordonnant* k, std::uint16_t relation, bool incise) {
    auto* r = static_cast<Coordonnant*>(g.Attache(k, g.Feuille({.categorie = 389, .position = 5}), relation, 510));
    if (incise) r->liens[r->nbLiens - 1].indicateurs |= kLienIncident;
    return r;
  };
  auto* les = static_cast<Coordonnant*>(g.Attache(nus, g.Feuille({.categorie = 53, .position = 0}), 122, 510));
  auto* occupe = static_cast<Coordonnant*>(nus->Copie(&g.contexte, &g.tas));
  occupe->DrapeauxCoordination |= CoordDebutOccupe;
  struct Cas {
    const char* nom;
    Coordonnant* k;
    bool sans, sansAvec, debute;
  };
  const Cas cas[] = {
      {"A et B", nus, true, true, true},
      {"A et un B", ab, false, false, false},
      {"les A et B", les, false, false, false},
      {"A et B de C", apres(nus, 92, false), false, false, true},
      {"A et B 321", apres(nus, 321, false), false, true, true},
      {"A et B (D)", apres(nus, 92, true), true, true, true},
      {"début pris", occupe, false, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.k->EstSansDependantPropre(false), c.sans) << c.nom;
    EXPECT_EQ(c.k->EstSansDependantPropre(true), c.sansAvec) << c.nom;
    EXPECT_EQ(c.k->DebuteAvecSonMot(false), c.debute) << c.nom;
  }
  // During a visit the current member answers, behind the group's own links.
  auto parMembre = [](Coordonnant* k) {
    std::vector<bool> vus;
    k->VisiteMembres([&](SArbre*, bool) {
      vus.push_back(k->EstSansDependantPropre(false));
      return true;
    });
    return vus;
  };
  EXPECT_EQ(parMembre(ab), (std::vector<bool>{true, false}));
  EXPECT_EQ(parMembre(les), (std::vector<bool>{false, false}));
}

// A relation the group has: on its own links, else on any member; during a
// visit the test of links already there looks at the members only.
TEST(Coordonnant, RelationDuGroupeOuDUnMembre) {
  Groupe g({"les", "A", "et", "un", "B"});
  SArbre* b = g.Attache(g.Nom(4, 1), g.Feuille({.categorie = 53, .position = 3}), 122, 45);
  Coordonnant* ab = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), b);
  Coordonnant* nus = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), g.Nom(4, 1));
  auto* les = static_cast<Coordonnant*>(g.Attache(nus, g.Feuille({.categorie = 53, .position = 0}), 122, 510));
  EXPECT_TRUE(ab->ADejaRelation(122));
  EXPECT_TRUE(ab->ARelation(122));
  EXPECT_FALSE(ab->ADejaRelation(92));
  EXPECT_FALSE(nus->ARelation(122));
  EXPECT_TRUE(les->ADejaRelation(122));
  std::vector<int> vus;
  les->VisiteMembres([&](SArbre*, bool) {
    vus.push_back(les->ADejaRelation(122) + 2 * les->ARelation(122));
    return true;
  });
  EXPECT_EQ(vus, (std::vector<int>{2, 2}));
}

namespace {

// ---- Predicate tests over members and descendants --------------------------------------------

bool EstPluriel(SArbre* n) { return n->DonneNombreLex() == 2; }
bool EstNom(SArbre* n) { return n->DonneCategorie() == 45; }
bool EstDeterminant(SArbre* n) { return n->DonneCategorie() == 53; }
bool EnPosition4(SArbre* n) { return n->mot->DonneDebut() == 4; }

// Outside a visit a self test passes for some member, posed by the
// coordination; the every-member form asks each; nested coordinations answer
// through their own members; the visit state comes back.
TEST(Coordonnant, TestesPourUnMembreOuPourChacun) {
  Groupe g({"les chats", "et", "le chien", "ou", "Z"});
  Coordonnant* k = g.Paire(g.Nom(0, 1, 2), g.Conjonction(1, 157), g.Nom(2, 1, 1));
  Mot* tete = k->mot;
  EXPECT_TRUE(k->TesteNoeud(EstPluriel));
  EXPECT_FALSE(k->TesteSoiMeme(EstPluriel));
  EXPECT_TRUE(k->TesteSoiMeme(EstNom));
  EXPECT_TRUE(k->TesteSoiOuDescendant(EstPluriel, false));
  EXPECT_EQ(k->IndiceMembreCourant, -1);
  EXPECT_EQ(k->mot, tete);
  // The predicate sees the coordination posing as each member.
  static std::vector<int> vus;
  vus.clear();
  EXPECT_FALSE(k->TesteAvecDonnee([](SArbre* n, void* c) { return vus.push_back(n->mot->DonneDebut()), n != c; }, k));
  EXPECT_EQ(vus, (std::vector<int>{0, 2}));
  // During a visit the current member answers; the every-member test runs
  // its own visit and gives the running one back.
  std::vector<int> pendant;
  k->VisiteMembres([&](SArbre*, bool) {
    pendant.push_back(k->TesteNoeud(EstPluriel) + 2 * k->TesteSoiMeme(EstNom));
    EXPECT_EQ(k->IndiceMembreCourant, static_cast<int>(pendant.size()) - 1);
    return true;
  });
  EXPECT_EQ(pendant, (std::vector<int>{3, 2}));
  // «(les chats et le chien) ou Z»: Z, and the nested members, at every depth.
  Coordonnant* o = g.Paire(k, g.Conjonction(3, 164), g.Nom(4, 2, 1));
  EXPECT_TRUE(o->TesteNoeud(EstPluriel));
  EXPECT_TRUE(o->TesteNoeud(EnPosition4));
  EXPECT_FALSE(o->TesteSoiMeme(EnPosition4));
  EXPECT_TRUE(o->TesteSoiMeme(EstNom));
  EXPECT_TRUE(o->TesteCtxBis([](ContexteAnalyse*, SArbre* n) { return EstNom(n); }, &g.contexte));
  EXPECT_FALSE(o->TesteAvecOctetBis([](SArbre* n, bool f) { return EstPluriel(n) == f; }, true));
  EXPECT_FALSE(o->TesteAvecDonneeTer([](SArbre* n, void*) { return EstPluriel(n); }, nullptr));
}

// A finding test answers the coordination itself for a posed member, the
// dependant for a member's dependant, null when nothing passes.
TEST(Coordonnant, TrouveSoiOuDescendantRepondLeGroupe) {
  Groupe g({"A", "et", "un", "B"});
  SArbre* un = g.Feuille({.categorie = 53, .position = 2});
  Coordonnant* k = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Attache(g.Nom(3, 1), un, 122, 45));
  EXPECT_EQ(k->TrouveSoiOuDescendant([](SArbre* n) { return n->mot->DonneDebut() == 3; }, false), k);
  EXPECT_EQ(k->TrouveSoiOuDescendant(EstDeterminant, false), un);
  EXPECT_EQ(k->TrouveSoiOuDescendantAvecDonnee([](SArbre* n, void*) { return n->DonneCategorie() == 51; }, nullptr,
                                               false),
            nullptr);
  EXPECT_EQ(k->IndiceMembreCourant, -1);
}

// The descendant searches cover the group's own links and each member's
// dependants, never the members themselves; the skip option passes over a
// parenthetical remark.
TEST(Coordonnant, RecherchesDeDescendantsDuGroupe) {
  Groupe g({"les", "A", "et", "B", "(D)"});
  Coordonnant* nus = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), g.Nom(3, 1));
  SArbre* les = g.Feuille({.categorie = 53, .position = 0});
  auto* k = static_cast<Coordonnant*>(g.Attache(nus, les, 122, 510));
  EXPECT_FALSE(nus->ADescendantSelon(EstNom, false));
  EXPECT_TRUE(k->ADescendantSelon(EstDeterminant, false));
  EXPECT_TRUE(k->TesteSoiOuDescendant(EstDeterminant, true));
  std::vector<bool> enVisite;
  k->VisiteMembres([&](SArbre*, bool) {
    enVisite.push_back(k->ADescendantSelon(EstDeterminant, true));
    return true;
  });
  EXPECT_EQ(enVisite, (std::vector<bool>{true, true}));
  auto* remarque = static_cast<Coordonnant*>(g.Attache(nus, g.Feuille({.categorie = 389, .position = 4}), 247, 510));
  auto enD = [](SArbre* n) { return n->DonneCategorie() == 389; };
  EXPECT_FALSE(remarque->ADescendantSelon(enD, true));
  EXPECT_TRUE(remarque->ADescendantSelon(enD, false));
  EXPECT_EQ(remarque->IndiceMembreCourant, -1);
}

// The end of the group: its own links after the last member, then every
// member's (the current one's during a visit); the node ending the span
// passes over a link flagged 0x100.
TEST(Coordonnant, FinDuGroupeEtNoeudDuDernierMot) {
  Groupe g({"A", "et", "B", "de C", "(D)"});
  SArbre* bc = g.Attache(g.Nom(2, 1), g.Feuille({.categorie = 389, .position = 3}), 92, 45);
  Coordonnant* nus = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
  Coordonnant* membre = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), bc);
  auto apres = [&](Coordonnant* k, std::uint16_t relation, int position) {
    return static_cast<Coordonnant*>(g.Attache(k, g.Feuille({.categorie = 389, .position = position}), relation, 510));
  };
  Coordonnant* remarque = apres(nus, 247, 4);
  struct Cas {
    const char* nom;
    Coordonnant* k;
    bool finit, finitAvec321;
  };
  const Cas cas[] = {
      {"A et B", nus, true, true},
      {"A et B de C (groupe)", apres(nus, 92, 3), false, false},
      {"A et B 321", apres(nus, 321, 3), false, true},
      {"A et B (D)", remarque, true, true},
      {"A et [B de C]", membre, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.k->FinitAvecSonMot(false), c.finit) << c.nom;
    EXPECT_EQ(c.k->FinitAvecSonMot(true), c.finitAvec321) << c.nom;
  }
  std::vector<bool> parMembre;
  membre->VisiteMembres([&](SArbre*, bool) {
    parMembre.push_back(membre->FinitAvecSonMot(false));
    return true;
  });
  EXPECT_EQ(parMembre, (std::vector<bool>{true, false}));

  bool fige = true;
  EXPECT_EQ(remarque->DonneNoeudDuDernierMot(&fige), remarque->liens[remarque->nbLiens - 1].dependant);
  EXPECT_FALSE(fige);
  remarque->liens[remarque->nbLiens - 1].indicateurs |= kLienInterne;
  EXPECT_EQ(remarque->DonneNoeudDuDernierMot(&fige), remarque->DonneMembre(2));
  EXPECT_EQ(membre->DonneNoeudDuDernierMot(&fige), bc->liens[0].dependant);
}

// Light words around the group, the member's during a visit; the group's own
// introducer, parentheticals passed over, never a member's.
TEST(Coordonnant, MotsLegersEtIntroducteurPropre) {
  Groupe g({"dans", "les", "A", "et", "B", "de C"});
  SArbre* bc = g.Attache(g.Nom(4, 1), g.Feuille({.categorie = 389, .position = 5}), 92, 45);
  Coordonnant* k = g.Paire(g.Nom(2, 1), g.Conjonction(3, 157), bc);
  auto* les = static_cast<Coordonnant*>(g.Attache(k, g.Feuille({.categorie = 53, .position = 1}), 122, 510));
  EXPECT_TRUE(les->EstMotsSeulementLegers());
  auto* deC = static_cast<Coordonnant*>(g.Attache(g.Paire(g.Nom(2, 1), g.Conjonction(3, 157), g.Nom(4, 1)),
                                                  g.Feuille({.categorie = 389, .position = 5}), 92, 510));
  EXPECT_FALSE(deC->EstMotsSeulementLegers());
  std::vector<bool> parMembre;
  les->VisiteMembres([&](SArbre*, bool) {
    parMembre.push_back(les->EstMotsSeulementLegers());
    return true;
  });
  EXPECT_EQ(parMembre, (std::vector<bool>{true, false}));

  EXPECT_EQ(les->DonneIntroducteurPropre(), nullptr);
  SArbre* dans = g.Feuille({.categorie = 93, .position = 0});
  auto* introduit = static_cast<Coordonnant*>(g.Attache(les, dans, 244, 510));
  EXPECT_EQ(introduit->DonneIntroducteurPropre(), dans);
  introduit->liens[0].indicateurs |= kLienIncident;
  EXPECT_EQ(introduit->DonneIntroducteurPropre(), nullptr);
  SArbre* membreIntroduit = g.Attache(g.Nom(2, 1), g.Feuille({.categorie = 93, .position = 1}), 244, 45);
  EXPECT_EQ(g.Paire(membreIntroduit, g.Conjonction(3, 157), g.Nom(4, 1))->DonneIntroducteurPropre(), nullptr);
}

// Every left dependant passes the option test: the group's own left links,
// then the current member's; outside a visit the own links alone.
TEST(Coordonnant, DependantsGaucheTousAvecOption) {
  Groupe g({"les", "A", "et", "un", "B"});
  SArbre* b = g.Attache(g.Nom(4, 1), g.Feuille({.categorie = 53, .position = 3}), 122, 45);
  Coordonnant* k = g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), b);
  auto relation122 = [](SArbre*, void*, std::uint16_t r, bool f) { return f && r == 122; };
  EXPECT_TRUE(k->DependantsGaucheTousAvec(relation122, nullptr, false, false));
  auto* les = static_cast<Coordonnant*>(g.Attache(k, g.Feuille({.categorie = 53, .position = 0}), 122, 510));
  EXPECT_TRUE(les->DependantsGaucheTousAvec(relation122, nullptr, true, false));
  EXPECT_FALSE(les->DependantsGaucheTousAvec(relation122, nullptr, false, false));
  EXPECT_TRUE(les->TesteAvecValeurCodeEtDrapeau(
      [](SArbre* n, void*, std::uint16_t r, std::uint32_t i) { return n->mot->DonneDebut() == 4 && r == 7 && i == 0x800; }, nullptr, 7,
      0x800));
}

}  // namespace

// A stand-in over another node's span: the plain node keeps its links and
// category, the coordination keeps only stand-ins of its members; both clone
// the words at the other node's place and leave the source alone.
TEST(Coordonnant, TenantLieuSurLEtendueDUnAutreNoeud) {
  Groupe g({"le", "A", "et", "B", "x", "y"});
  SArbre* a = g.Attache(g.Nom(1, 1), g.Feuille({.categorie = 53, .position = 0}), 122, 45);
  SArbre* b = g.Nom(3, 2);
  Coordonnant* ab = g.Paire(a, g.Conjonction(2, 157), b);
  SArbre* autre = g.Nom(5, 1);
  Liste<Mot> mots;

  SArbre* plain = a->CreeTenantLieuA(&mots, &g.tas, autre);
  EXPECT_EQ(plain->nbLiens, a->nbLiens);
  EXPECT_EQ(plain->liens[0].dependant, a->liens[0].dependant);
  EXPECT_EQ(plain->DonneCategorie(), a->DonneCategorie());
  EXPECT_EQ(plain->DonneDebut(), 5);
  EXPECT_EQ(plain->DonneFin(), 6);
  ASSERT_NE(plain->mot, a->mot);
  EXPECT_EQ(plain->mot->DonneDebut(), 5);
  EXPECT_EQ(a->mot->DonneDebut(), 1);
  EXPECT_EQ(a->DonneDebut(), 0);

  SCoocs* etats[2] = {SCoocs::Cree(nullptr, g.tas), SCoocs::Cree(nullptr, g.tas)};
  ab->CoocsMembres = etats;
  auto* copie = static_cast<Coordonnant*>(ab->CreeTenantLieuA(&mots, &g.tas, autre));
  ASSERT_TRUE(copie->EstCoordination());
  EXPECT_EQ(copie->NbMembres, 2);
  ASSERT_EQ(copie->nbLiens, 2);  // no coordinator
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(copie->liens[i].relation, 2);
    EXPECT_EQ(copie->liens[i].dependant->DonneDebut(), 5);
    EXPECT_EQ(copie->liens[i].dependant->mot->DonneDebut(), 5);
  }
  EXPECT_EQ(copie->liens[0].dependant->nbLiens, 1);  // «le» stays on its member
  EXPECT_EQ(copie->DonneDebut(), 5);
  EXPECT_EQ(copie->MembreCourant, copie->liens[1].dependant);
  EXPECT_EQ(copie->mot, copie->MembreCourant->mot);
  EXPECT_EQ(copie->coocs, etats[1]);
  EXPECT_EQ(copie->traits, ab->TraitsGroupe);
  EXPECT_EQ(copie->IndiceMembreCourant, -1);
  EXPECT_EQ(mots.DonneNombre(), 3);
  EXPECT_EQ(ab->nbLiens, 3);
  EXPECT_EQ(ab->DonneDebut(), 0);
  EXPECT_EQ(b->mot->DonneDebut(), 3);
  for (int i = 0; i < mots.DonneNombre(); ++i) delete mots.DonneNieme(i);
}

// The link handed to a coordination dependant reaches the state of every
// simple member, nested ones included; in member view the current one only.
TEST(Coordonnant, LeLienTransmisAtteintLEtatDeChaqueMembre) {
  Groupe g({"A", "et", "B", ",", "C", "v"});
  Coordonnant* ab = g.Paire(g.Nom(0, 1), g.Conjonction(1, 157), g.Nom(2, 1));
  auto* virgule = static_cast<Coordonnant*>(g.Attache(ab, g.Virgule(3), 3, 570));
  auto* abc = static_cast<Coordonnant*>(g.Attache(virgule, g.Nom(4, 1), 2, 45));
  auto* imbriquee = static_cast<Coordonnant*>(abc->DonneMembre(1));
  ASSERT_TRUE(imbriquee->EstCoordination());
  auto etat = [&] { return SCoocs::Cree(nullptr, g.tas); };
  SCoocs* dedans[2] = {etat(), etat()};
  SCoocs* dehors[2] = {etat(), etat()};
  imbriquee->CoocsMembres = dedans;
  abc->CoocsMembres = dehors;
  SCoocs* groupe = abc->coocs = etat();
  auto trouves = [&] {
    return std::vector<std::uint16_t>{dedans[0]->relationsTrouvees, dedans[1]->relationsTrouvees, dehors[1]->relationsTrouvees,
                            groupe->relationsTrouvees};
  };
  SArbre* tete = g.Feuille({.categorie = 151, .position = 5});
  Maman racine{nullptr, tete};
  Maman lien{&racine, abc, 81, 0, 0};
  abc->TransmetCoocsDuLien(3, tete, 81, &lien);
  EXPECT_EQ(trouves(), (std::vector<std::uint16_t>{8, 8, 8, 0}));
  EXPECT_EQ(abc->coocs, groupe);
  EXPECT_EQ(abc->IndiceMembreCourant, -1);
  abc->TransmetCoocsDuLien(16, tete, 81, &lien);  // no such kind
  EXPECT_EQ(trouves(), (std::vector<std::uint16_t>{8, 8, 8, 0}));
  abc->VisiteMembres([&](SArbre*, bool coordination) {
    if (!coordination) abc->TransmetCoocsDuLien(0, tete, 81, &lien);
    return true;
  });
  EXPECT_EQ(trouves(), (std::vector<std::uint16_t>{8, 8, 9, 0}));
  // From the head: the dependant's hand-over with the head.
  SArbre* v = g.Attache(tete, abc, 81, 151);
  v->TransmetCoocsAuDependant(abc, 5, nullptr);
  EXPECT_EQ(trouves(), (std::vector<std::uint16_t>{40, 40, 41, 0}));
}

// Structure patterns: the head word by number, then the counted dependants
// by kind in link order; a coordination's members by member elements, the
// member placed by the negative values standing for the head.
TEST(Coordonnant, CorrespondanceAUnModeleDeStructure) {
  Groupe g({"le", "A", "et", "B", "rouge", "v", "(", "x", ")"});
  const std::int32_t noA = TableMotsFixes[MotFixePrier].noMot;
  const std::int32_t noB = TableMotsFixes[MotFixeAgreer].noMot;
  const std::int32_t noV = TableMotsFixes[MotFixeVouloir].noMot;
  auto nom = [&](int position, NoMotFixe fixe) {
    return g.Feuille({.categorie = 45, .position = position, .fixe = fixe, .genre = 1, .nombre = 1});
  };
  SArbre* a = g.Attache(nom(1, MotFixePrier), g.Feuille({.categorie = 53, .position = 0}), 122, 45);
  SArbre* b = nom(3, MotFixeAgreer);
  Coordonnant* ab = g.Paire(a, g.Conjonction(2, 157), b);
  const std::uint16_t r59 = DonneTypeRelationCooc(6, 51);
  SArbre* abRouge = g.Attache(ab, g.Feuille({.categorie = 51, .position = 4}), r59, 45);
  ASSERT_TRUE(abRouge->EstCoordination());
  SArbre* v = g.Feuille({.categorie = 151, .position = 5, .fixe = MotFixeVouloir});
  SArbre* vA = g.Attache(v, a, DonneTypeRelationCooc(1, 45), 151);

  const ModeleStructure mA{noA, {}}, mB{noB, {}}, quelconque{0, {}};
  using E = ModeleStructure::Element;
  struct Cas {
    const char* quoi;
    SArbre* arbre;
    ModeleStructure modele;
    bool attendu;
  };
  const Cas cas[] = {
      // A plain node: «le» (a determiner) does not count.
      {"nom seul", a, mA, true},
      {"autre mot", a, mB, false},
      {"objet", vA, {noV, {E{1, 0, &mA}}}, true},
      {"objet d'un autre mot", vA, {noV, {E{1, 0, &mB}}}, false},
      {"sujet attendu", vA, {noV, {E{0, 0, &mA}}}, false},
      {"élément de trop", vA, {noV, {E{1, 0, &mA}, E{6, 0, nullptr}}}, false},
      {"dépendant de trop", vA, {noV, {}}, false},
      // «le A et B»: B placed by one negative value stands for the head.
      {"B tête", ab, {noB, {E{kModeleMembre, -1, &mA}}}, true},
      {"A tête", ab, {noA, {E{kModeleMembre, 0, &mB}}}, true},
      {"tête d'un autre mot", ab, {noA, {E{kModeleMembre, -1, &mA}}}, false},
      {"sans élément de membre", ab, {noB, {E{6, 0, &mA}}}, false},
      {"membre de trop", ab, {noB, {E{kModeleMembre, -1, &mA}, E{kModeleMembre, 0, &quelconque}}}, false},
      {"dépendant propre", abRouge, {noB, {E{kModeleMembre, -1, &mA}, E{6, 0, nullptr}}}, true},
      {"dépendant propre oublié", abRouge, {noB, {E{kModeleMembre, -1, &mA}}}, false},
  };
  for (const Cas& k : cas) EXPECT_EQ(k.arbre->CorrespondAuModele(k.modele), k.attendu) << k.quoi;
  EXPECT_EQ(ab->IndiceMembreCourant, -1);
  EXPECT_EQ(ab->mot, b->mot);
  // A parenthetical dependant is passed over.
  SArbre* vIncise = g.Attache(vA, g.Feuille({.categorie = 45, .position = 7}), 56, 151);
  EXPECT_TRUE(vIncise->CorrespondAuModele({noV, {E{1, 0, &mA}}}));
  // In member view, the current member's plain match.
  std::vector<bool> vus;
  ab->VisiteMembres([&](SArbre*, bool) { return vus.push_back(ab->CorrespondAuModele(mB)), true; });
  EXPECT_EQ(vus, (std::vector<bool>{false, true}));
}

// A detection raised on the group lands once on each simple member's word,
// nested groups included; in member view on the current member only.
TEST(Coordonnant, UneDetectionDuGroupeVaSurChaqueMembre) {
  Groupe g({"A", "et", "B", ",", "C"});
  SArbre* a = g.Nom(0, 1);
  SArbre* b = g.Nom(2, 1);
  SArbre* cc = g.Nom(4, 1);
  Coordonnant* ab = g.Paire(a, g.Conjonction(1, 157), b);
  auto* virgule = static_cast<Coordonnant*>(g.Attache(ab, g.Virgule(3), 3, 570));
  auto* abc = static_cast<Coordonnant*>(g.Attache(virgule, cc, 2, 45));
  auto occurrences = [&] {
    return std::vector<std::size_t>{a->mot->Detections(1).size(), b->mot->Detections(1).size(),
                                    cc->mot->Detections(1).size()};
  };
  ab->SignaleDetection(nullptr, nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(occurrences(), (std::vector<std::size_t>{1, 1, 0}));
  abc->SignaleDetection(nullptr, nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(occurrences(), (std::vector<std::size_t>{2, 2, 1}));
  abc->VisiteMembres([&](SArbre*, bool coordination) {
    if (!coordination) abc->SignaleDetection(nullptr, nullptr, 0, nullptr, nullptr);
    return true;
  });
  EXPECT_EQ(occurrences(), (std::vector<std::size_t>{2, 2, 2}));
  EXPECT_EQ(abc->IndiceMembreCourant, -1);
  EXPECT_EQ(abc->mot, cc->mot);
}

TEST(Coordonnant, LienAccepteSansCombinaisonSelonLaRelation) {
  Groupe g({"un", "chat", "et", "une", "chatte", "noirs", "repassés"});
  auto paire = [&](std::uint8_t nombreDernier) {
    return g.Paire(g.Nom(1, 1), g.Conjonction(2, 157), g.Nom(4, 1, nombreDernier));
  };
  auto epithete = [&](std::uint16_t categorie, std::uint8_t nombre, std::uint8_t genre = 1) {
    return g.Feuille({.categorie = categorie, .position = 5, .genre = genre, .nombre = nombre});
  };

  // 92: a singular last member and a plural epithet of the group on its right.
  Coordonnant* seul = paire(1);
  auto* avecEpithete = static_cast<Coordonnant*>(g.Attache(seul, epithete(51, 2), 150, 45));
  EXPECT_TRUE(avecEpithete->AccepteLienSansCombi(92, g.Nom(6, 1)));
  EXPECT_FALSE(seul->AccepteLienSansCombi(92, g.Nom(6, 1)));
  auto* plurielEpithete = static_cast<Coordonnant*>(g.Attache(paire(2), epithete(51, 2), 150, 45));
  EXPECT_FALSE(plurielEpithete->AccepteLienSansCombi(92, g.Nom(6, 1)));

  // 150: a plural epithet after a singular last member, of the group's gender.
  EXPECT_TRUE(seul->AccepteLienSansCombi(150, epithete(51, 2)));
  EXPECT_FALSE(seul->AccepteLienSansCombi(150, epithete(51, 1)));
  EXPECT_FALSE(paire(2)->AccepteLienSansCombi(150, epithete(51, 2)));
  EXPECT_FALSE(seul->AccepteLienSansCombi(150, epithete(51, 2, 2)));
  // A member with an adjective epithet admits only a participle.
  SArbre* qualifie =
      g.Attache(g.Nom(1, 1), g.Feuille({.categorie = 51, .position = 2, .genre = 1, .nombre = 1}), 150, 45);
  Coordonnant* avecAdjectif = g.Paire(qualifie, g.Conjonction(3, 157), g.Nom(4, 1));
  EXPECT_FALSE(avecAdjectif->AccepteLienSansCombi(150, epithete(51, 2)));
  EXPECT_TRUE(avecAdjectif->AccepteLienSansCombi(150, epithete(208, 2)));

  // 81: a last member transitive direct (2681, not 2684) that ends with its word.
  auto verbe = [&](int position, std::vector<std::uint16_t> traits) {
    return g.Feuille({.categorie = 151, .position = position, .traits = traits, .modes = 1});
  };
  SArbre* objet = g.Nom(6, 1);
  EXPECT_TRUE(g.Paire(verbe(1, {}), g.Conjonction(2, 157), verbe(4, {2681}))->AccepteLienSansCombi(81, objet));
  EXPECT_FALSE(g.Paire(verbe(1, {2681}), g.Conjonction(2, 157), verbe(4, {}))->AccepteLienSansCombi(81, objet));
  EXPECT_FALSE(g.Paire(verbe(1, {}), g.Conjonction(2, 157), verbe(4, {2681, 2684}))->AccepteLienSansCombi(81, objet));
  SArbre* suivi = g.Attache(verbe(4, {2681}), g.Nom(5, 1), 62, 151);
  EXPECT_FALSE(g.Paire(verbe(1, {}), g.Conjonction(2, 157), suivi)->AccepteLienSansCombi(81, objet));

  // Any other relation: no.
  EXPECT_FALSE(avecEpithete->AccepteLienSansCombi(295, g.Nom(6, 1)));
}
