// The anaphora records and their list operations, the compatibility tests
// of candidates, and the resolution of pronouns in real sentences: each
// pronoun's own mention takes the text of its antecedent.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../analyse/fixture_noeuds_test.h"
#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "commun/analyse_donnees_test.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

using essai::Droite;
using essai::Gauche;
using essai::Lu;

namespace {

// ---- Records ---------------------------------------------------------------------------------------

TEST(Anaphore, PropositionSansNoeudGardeSesChamps) {
  Antecedent proposition(kdt::ChaineN("une proposition"));
  Anaphore a(&proposition, false);
  EXPECT_EQ(a.DonneArbreAntecedent(), nullptr);
  EXPECT_EQ(a.DonneTexteAntecedent().PreteUTF8(), "une proposition");
  EXPECT_EQ(a.DonneGenreAntecedent(), 1);
  // Taken up by a pronoun: the referent fields are not read under flag 68.
  proposition.flags.Ajoute(69);
  proposition.noMotReferent = 42;
  EXPECT_EQ(a.DonneNoMotAntecedent(), 0);
  EXPECT_TRUE(proposition.ADrapeaux(DrapeauxAntecedent{}));
  EXPECT_TRUE(proposition.ADrapeaux(DrapeauxAntecedent::De({68, 69})));
  EXPECT_FALSE(proposition.ADrapeaux(DrapeauxAntecedent::De({68, 70})));
}

TEST(Anaphore, EgaliteDesMentionsEtPropriete) {
  auto mention = [](const char* texte, std::uint32_t debut) {
    auto* r = new Antecedent;
    r->noMot = 7;
    r->categorieNoeud = 510;
    r->genre = 2;
    r->relation = 295;
    r->debut = debut;
    r->texte = kdt::ChaineN(texte);
    return r;
  };
  std::unique_ptr<Antecedent> a(mention("la voiture", 0)), b(mention("la voiture", 0)), c(mention("la voiture", 3)),
      d(mention("", 0)), e(mention("", 0));
  EXPECT_TRUE(a->Egal(*b));
  EXPECT_FALSE(a->Egal(*c));
  EXPECT_FALSE(a->Egal(*d));
  EXPECT_TRUE(d->Egal(*e));
  // A record deletes its frames; a pairing that does not own its record leaves it.
  auto* liste = new Liste<Antecedent>();
  Antecedent* r = mention("x", 1);
  r->meres = new Liste<AnaMere>();
  r->meres->Ajoute(new AnaMere(1, 510, 0, 1, 0, 0, 0));
  liste->Ajoute(r);
  { Anaphore nonProprietaire(r, false); }
  EXPECT_EQ(r->meres->DonneNombre(), 1);
  DetruisListeAntecedents(liste);
  DetruisListeAntecedents<Antecedent>(nullptr);
}

// ---- Compatibility of nodes -----------------------------------------------------------------------

class CompatibiliteTest : public essai::FixtureNoeuds {
 protected:
  CompatibiliteTest() : FixtureNoeuds({"chaque", "élève", "ils", "la", "voiture"}) {}
};

// «chaque élève … ils»: a node with «chaque» agrees in number with anything;
// a candidate agrees in gender when their gender bits meet.
TEST_F(CompatibiliteTest, ChaqueEtGenres) {
  SArbre* chaque = Noeud(Lu{.categorie = 53, .position = 0, .fixe = MotFixeChaque, .genre = 3, .nombre = 1}, 510);
  SArbre* eleve = Noeud(Lu{.categorie = 45, .position = 1, .genre = 3, .nombre = 1}, 510, {Gauche(chaque, 122)});
  SArbre* ils = Noeud(Lu{.categorie = 113, .position = 2, .genre = 1, .nombre = 2, .personnes = 4}, 510);
  SArbre* voiture = Noeud(Lu{.categorie = 45, .position = 4, .genre = 2, .nombre = 1}, 510);
  EXPECT_TRUE(SontCompatiblesEnNombre(eleve, ils));
  EXPECT_FALSE(SontCompatiblesEnNombre(voiture, ils));
  EXPECT_TRUE(SontCompatiblesEnGenre(&c_, eleve, ils, false));
  EXPECT_FALSE(SontCompatiblesEnGenre(&c_, voiture, ils, false));
  EXPECT_TRUE(DesigneMemeReferent(&c_, nullptr, ils, false, nullptr));
  Anaphore a(DrapeauxAntecedent{}, 45, 1, 2, 1, 4, kdt::ChaineN(), kdt::ChaineN("la voiture"), voiture, nullptr, 0);
  EXPECT_FALSE(CandidatCompatibleEnGenre(&c_, &a, ils, false));
  EXPECT_FALSE(CandidatCompatibleEnNombre(&a, ils));
  // Flag 75 (the associated noun's number differs) lifts the number test.
  a.AjouteDrapeaux(DrapeauxAntecedent::De({75}));
  EXPECT_TRUE(CandidatCompatibleEnNombre(&a, ils));
}

// ---- Word and node services -------------------------------------------------------------------------

class ServicesTest : public essai::FixtureNoeuds {
 protected:
  ServicesTest() : FixtureNoeuds({"voisine", "voisin", "élève", "lampe"}) {}
};

// The gendered code of the human class follows the node's gender; a person
// noun varies in gender with a definite gender.
TEST_F(ServicesTest, HumainSelonGenre) {
  SArbre* voisine = Noeud(Lu{.categorie = 45, .position = 0, .infos = {1645}, .genre = 2, .nombre = 1}, 510);
  SArbre* eleve = Noeud(Lu{.categorie = 45, .position = 2, .infos = {1645}, .genre = 3, .nombre = 1}, 510);
  SArbre* lampe = Noeud(Lu{.categorie = 45, .position = 3, .genre = 2, .nombre = 1}, 510);
  EXPECT_EQ(voisine->DonneInfoFlexionSelonGenre(1645), 1388);
  EXPECT_EQ(eleve->DonneInfoFlexionSelonGenre(1645), 1389);
  EXPECT_EQ(lampe->DonneInfoFlexionSelonGenre(1645), 0);
  EXPECT_EQ(eleve->DonneInfoFlexionSelonGenre(1780), 0);
  Maman l{nullptr, lampe, 0, 0, 0};
  EXPECT_FALSE(c_.EstNomDePersonne(&l));
  Maman e{nullptr, eleve, 0, 0, 0};
  EXPECT_FALSE(c_.EstNomDePersonne(&e));
}

// ---- Salience steps -----------------------------------------------------------------------------------

class SaillanceTest : public essai::FixtureNoeuds {
 protected:
  SaillanceTest() : FixtureNoeuds({"Paul", "est", "médecin", "il", "temps", "lui"}) {}
  // The attribute step for the noun under «est» with that subject (or none).
  int Attribut(SArbre* attribut, SArbre* sujet) {
    SArbre* est = sujet ? Noeud(Lu{.categorie = 151, .position = 1, .fixe = MotFixeEtreV}, 337,
                                {Gauche(sujet, 295), Droite(attribut, 50)})
                        : Noeud(Lu{.categorie = 151, .position = 1, .fixe = MotFixeEtreV}, 337, {Droite(attribut, 50)});
    Maman racine{nullptr, est, 0, 0, 0};
    Maman lien{&racine, attribut, 50, kLienADroite, 0};
    std::int32_t s = 0;
    attribut->AjusteSaillanceComplement50(&s, 50, &lien);
    return s;
  }
};

TEST_F(SaillanceTest, AttributDuSujet) {
  auto nom = [&](std::vector<std::uint16_t> traits, NoMotFixe fixe = NoMotFixe{}) {
    return Noeud(Lu{.categorie = 45, .position = 2, .traits = traits, .fixe = fixe, .genre = 1, .nombre = 1}, 510);
  };
  auto paul = [&] { return Noeud(Lu{.categorie = 68, .position = 0, .genre = 1, .nombre = 1}, 510); };
  auto il = [&] { return Noeud(Lu{.categorie = 113, .position = 0, .genre = 1, .nombre = 1, .personnes = 4}, 510); };
  EXPECT_EQ(Attribut(nom({1166}), nullptr), -8);  // the trait costs 8 even without subject
  EXPECT_EQ(Attribut(nom({}), nullptr), 0);
  EXPECT_EQ(Attribut(nom({}), paul()), 4);  // +2, +2 for a subject outside group 612
  EXPECT_EQ(Attribut(nom({}), il()), 2);
  EXPECT_EQ(Attribut(nom({}, MotFixeTemps), paul()), 0);
}

// ---- Tie-breaks between two candidates ----------------------------------------------------------------

// A candidate without node: category, word number, relation, distance,
// text and the word numbers of its governing frames.
std::unique_ptr<Anaphore> Candidat(std::uint16_t categorie, std::int32_t noMot, std::uint16_t relation,
                                   std::int32_t distance, const char* texte, std::vector<std::int32_t> meres = {}) {
  auto a = std::make_unique<Anaphore>(DrapeauxAntecedent{}, categorie, noMot, 1, 1, 4, kdt::ChaineN(),
                                      kdt::ChaineN(texte), nullptr, nullptr, 0);
  a->antecedent->relation = relation;
  a->distance = distance;
  a->antecedent->meres = new Liste<AnaMere>();
  for (std::int32_t m : meres) a->antecedent->meres->Ajoute(new AnaMere(m, 510, 0, 0, 0, 0, 0));
  return a;
}

TEST(Departage, PrefereSelonCategorie) {
  auto nomPropre = Candidat(68, 1, 295, 0, "Paul"), nom = Candidat(45, 2, 81, 0, "le chien");
  auto demonstratif = Candidat(121, 3, 81, 0, "celui-ci"), avant = Candidat(45, 4, 81, 1, "la porte");
  EXPECT_EQ(PrefereSelonCategorie(nomPropre.get(), nom.get()), nomPropre.get());
  EXPECT_EQ(PrefereSelonCategorie(nom.get(), nomPropre.get()), nomPropre.get());
  EXPECT_EQ(PrefereSelonCategorie(demonstratif.get(), nom.get()), nom.get());
  EXPECT_EQ(PrefereSelonCategorie(nom.get(), demonstratif.get()), nom.get());
  // Nothing else applies: the first one when it lies in an earlier sentence, else the second.
  EXPECT_EQ(PrefereSelonCategorie(avant.get(), nom.get()), avant.get());
  EXPECT_EQ(PrefereSelonCategorie(nom.get(), avant.get()), avant.get());
}

TEST(Departage, PrecedeEtEnglobe) {
  auto grand = Candidat(45, 1, 81, 0, "le chien du voisin"), petit = Candidat(45, 2, 92, 0, "du voisin");
  grand->antecedent->debut = 3, grand->antecedent->fin = 6;
  petit->antecedent->debut = 5, petit->antecedent->fin = 6;
  bool a = false, b = false;
  EXPECT_TRUE(grand->PrecedeEtEnglobe(petit.get(), &a, &b));
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  a = b = false;
  EXPECT_TRUE(petit->PrecedeEtEnglobe(grand.get(), &a, &b));
  EXPECT_TRUE(b);
  // A text shorter than 5 characters never answers; neither text within the other, no answer.
  auto court = Candidat(45, 3, 81, 0, "lui"), autre = Candidat(45, 4, 81, 1, "la porte");
  court->antecedent->debut = 5, court->antecedent->fin = 5;
  EXPECT_FALSE(grand->PrecedeEtEnglobe(court.get(), &a, &b));
  EXPECT_FALSE(grand->PrecedeEtEnglobe(autre.get(), &a, &b));
}

TEST_F(CompatibiliteTest, DepartageParVerbeCommun) {
  // Subject and attribute of the same verb (word 9): the subject, preferred as a proper noun.
  auto sujet = Candidat(68, 1, 295, 0, "Paul", {9}), attribut = Candidat(45, 2, 50, 0, "un médecin", {9});
  EXPECT_EQ(c_.DepartageParVerbeCommun(attribut.get(), sujet.get()), sujet.get());
  EXPECT_EQ(c_.DepartageParVerbeCommun(sujet.get(), attribut.get()), sujet.get());
  // At different distances, nothing.
  attribut->distance = 1;
  EXPECT_EQ(c_.DepartageParVerbeCommun(sujet.get(), attribut.get()), nullptr);
  // One pass over the second list: once the search for 5 ran through it, 9 is not found.
  auto a = Candidat(68, 3, 295, 0, "Marie", {5, 9}), b = Candidat(45, 4, 50, 0, "une amie", {9});
  EXPECT_EQ(c_.DepartageParVerbeCommun(a.get(), b.get()), nullptr);
  auto c = Candidat(68, 3, 295, 0, "Marie", {9, 5});
  EXPECT_EQ(c_.DepartageParVerbeCommun(c.get(), b.get()), c.get());
}

TEST_F(CompatibiliteTest, RepriseEtVerbePartage) {
  // A repeated «il» is compatible with a masculine singular candidate, not with a plural one.
  auto il = Candidat(113, 1, 295, 0, "il"), chat = Candidat(45, 2, 295, 1, "le chat");
  auto chats = Candidat(45, 3, 295, 1, "les chats");
  chats->antecedent->nombre = 2;
  EXPECT_TRUE(il->EstCompatibleAvec(&c_, chat.get()));
  EXPECT_FALSE(il->EstCompatibleAvec(&c_, chats.get()));
  EXPECT_FALSE(chat->EstCompatibleAvec(&c_, chats.get()));
}

// ---- Real sentences ----------------------------------------------------------------------------------

class CtrlAntecedents : public CtrlCorr {
 public:
  bool DemandeAntecedents() override { return true; }
};

class AnaphoreDonneesTest : public AnalyseDonneesTest {
 protected:
  // The sentences in order, one paragraph; for every resolved pronoun of a
  // chosen analysis, «pronoun → antecedent» (the mention's text and its referent's).
  std::vector<std::string> Resous(const std::vector<const char*>& phrases) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    CtrlAntecedents ctrl;
    std::vector<std::unique_ptr<PhraseImpl>> gardees;
    std::vector<std::string> liens;
    for (const char* texte : phrases) {
      auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
      if (!gardees.empty()) phrase->MetsPhrasePrecedente(gardees.back().get());
      auto segments = DecoupeEnSegments(*phrase);
      for (Segment& s : segments) {
        std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &s));
        for (AnalyseCandidate* c : analyseur.DonneCandidats())
          if (c->garde == 2 && c->anaphores)
            for (Antecedent* m : *c->anaphores)
              if (m->ADrapeau(69) && (m->categorie == 113 || m->categorie == 148))
                if (std::string l = m->texte.PreteUTF8() + " → " + m->DonneTexte().PreteUTF8();
                    liens.empty() || liens.back() != l)
                  liens.push_back(l);
        analyseur.TermineSegment();
      }
      gardees.push_back(std::move(phrase));
    }
    return liens;
  }
};

TEST_F(AnaphoreDonneesTest, PronomsSujetsDeLaPhrasePrecedente) {
  EXPECT_EQ(Resous({"Marie est arrivée.", "Elle est contente."}), (std::vector<std::string>{"Elle → Marie"}));
  EXPECT_EQ(Resous({"Les enfants jouent dehors ; ils sont heureux."}), (std::vector<std::string>{"ils → Les enfants"}));
  // The chosen analysis alone gives its mentions: «parents» read twice is one candidate.
  EXPECT_EQ(Resous({"Mes parents sont arrivés hier.", "Ils sont fatigués."}),
            (std::vector<std::string>{"Ils → Mes parents"}));
  EXPECT_EQ(Resous({"Le chat dort.", "Il mange."}), (std::vector<std::string>{"Il → Le chat"}));
}

// The possessor bit of the dictionary's possessive determiners.
TEST_F(AnaphoreDonneesTest, MarquePossesseur) {
  Analyseur analyseur(*contexte_);
  analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
    return new ResAnalyseFR(segment, ctrl, a);
  });
  CtrlCorr ctrl;
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Mon frère range son sac et leur maison."));
  auto segments = DecoupeEnSegments(*phrase);
  std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
  std::map<int, std::pair<std::string, int>> marques;  // by position
  auto collecte = [&](auto&& soi, SArbre* n) -> void {
    if (n->mot && n->mot->EstCategorie(53))
      marques[n->DonneDebut()] = {n->mot->DonneChaine().PreteUTF8(), DonneMarquePossesseur(n->mot)};
    for (int i = 0; i < n->nbLiens; ++i) soi(soi, n->liens[i].dependant);
  };
  for (AnalyseCandidate* c : analyseur.DonneCandidats())
    if (c->garde == 2) collecte(collecte, c->arbre);
  analyseur.TermineSegment();
  std::vector<std::pair<std::string, int>> vues;
  for (const auto& [position, m] : marques) vues.push_back(m);
  EXPECT_EQ(vues, (std::vector<std::pair<std::string, int>>{{"Mon", 1}, {"son", 4}, {"leur", 32}}));
}

// Everyday two-sentence texts: the subject or object pronoun of the second
// sentence takes up a mention of the first.
TEST_F(AnaphoreDonneesTest, TextesCourants) {
  const struct {
    const char* premiere;
    const char* seconde;
    std::vector<std::string> liens;
  } cas[] = {
      {"Le livre est sur la table.", "Je le prends.", {"le → Le livre"}},
      {"J'ai acheté une pomme.", "Je la mange.", {"la → une pomme"}},
      {"Paul a appelé Marie.", "Elle lui a répondu.", {"Elle → Marie"}},
      {"La maison est grande.", "Elle a trois chambres.", {"Elle → La maison"}},
      {"Le directeur a reçu la lettre.", "Il l'a lue.", {"Il → Le directeur", "l’ → la lettre"}},
      {"Le colis est arrivé avec la lettre.", "Je l'ai ouverte.", {"l’ → avec la lettre"}},
      // A verb that takes a «que» clause: the participle's agreement shows a noun.
      {"Le directeur a entendu la nouvelle.", "Il l'a apprise.", {"Il → Le directeur", "l’ → la nouvelle"}},
  };
  for (const auto& c : cas) EXPECT_EQ(Resous({c.premiere, c.seconde}), c.liens) << c.seconde;
}

// A definite article is no distributive singular: «Le professeur» is not «ils».
TEST_F(AnaphoreDonneesTest, ArticleSingulierPasDistributif) {
  for (const std::string& l : Resous({"Le professeur explique la leçon aux élèves.", "Ils l'écoutent."}))
    EXPECT_NE(l, "Ils → Le professeur");
}

// «il» never takes a feminine antecedent; a first sentence has no earlier one.
TEST_F(AnaphoreDonneesTest, SansAntecedentCompatible) {
  EXPECT_TRUE(Resous({"La voiture est en panne : il ne démarre plus."}).empty());
  EXPECT_TRUE(Resous({"Elle est contente."}).empty());
}

}  // namespace
