// The French lexical-query interface and its result words on the built
// dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "analex/analex.h"
#include "commun/chemins_test.h"
#include "commun/interface_analex_essai.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche/index_locutions.h"
#include "dico/recherche/rimes.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "module/fabrique_mots_resultats_fr.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/identificateur_mot.h"

namespace {

using InterfaceAnalexFRTest = essai::InterfaceAnalexEssai;

std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }

// The result words of real spellings: their categories and labels, their
// inflections and spellings, their gender-number mask, register and
// families (the dictionary holds none).
TEST_F(InterfaceAnalexFRTest, MotsReels) {
  struct Cas {
    const char* texte;
    int categorie;
    const char* lemme;
    const char* court;
    const char* complet;
    const char* generale;
    std::vector<const char*> graphies;  // some of the word's spellings
    int genreNombre;
    const char* phonetique;  // internal code
    const char* api;
  } cas[] = {
      {"manger", 151, "manger", "v.", "verbe", "Verbe", {"manger", "mangeaient", "mangé"}, 0, "mâZé", "mɑ̃ʒe"},
      {"manger", 45, "manger", "n. m. s.", "nom masculin singulier", "Nom", {"manger", "mangers"}, 13, "mâZé", "mɑ̃ʒe"},
      {"cheval",
       45,
       "cheval",
       "n. m. s.",
       "nom masculin singulier",
       "Nom",
       {"cheval", "chevaux"},
       13,
       "Seval",
       "ʃəval"},
      {"beau",
       51,
       "beau",
       "adj. m. s.",
       "adjectif masculin singulier",
       "Adjectif",
       {"beau", "bel", "belles"},
       15,
       "bo",
       "bo"},
      {"Paris", 68, "Paris", "n. pr.", "nom propre", "Nom propre", {"Paris"}, 15, "pari", "paʀi"},
      {"aujourd'hui", 35, "aujourd’hui", "adv.", "adverbe", "Adverbe", {"aujourd’hui"}, 0, "oZurdyi", "oʒuʀdyi"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    auto m = Mot(c.texte, c.categorie);
    ASSERT_NE(m, nullptr);
    EXPECT_GT(m->NoMot(), 0);
    EXPECT_EQ(U8(m->FormeCanonique()), c.lemme);
    EXPECT_EQ(U8(m->ChaineCateg()), c.court);
    EXPECT_EQ(U8(interface_.DonneChaineCategComplete(m.get(), true, 1, 1)), c.complet);
    EXPECT_EQ(U8(m->DonneCategorieGenerale()), c.generale);
    std::set<kdt::UniChaine> graphies;
    interface_.DonneEnsembleGraphies(m.get(), graphies);
    for (const char* g : c.graphies) EXPECT_TRUE(graphies.count(kdt::ChaineN(g))) << g;
    std::uint8_t masque = 99;
    EXPECT_EQ(*m->DonneMasqueGenreNombre(&masque), c.genreNombre);
    EXPECT_EQ(interface_.DonneMasqueGenreMot(m.get()), 0);
    EXPECT_EQ(interface_.DonneNiveauLangueMot(*contexte_, m.get()), 0);
    bool global = false;
    EXPECT_FALSE(m->EstFamilier(*contexte_, &global));
    EXPECT_FALSE(m->ATraitRegistre(*contexte_, &global));
    EXPECT_FALSE(m->EstRegionalisme(*contexte_));
    std::vector<InterfaceAnalex::ListeMotsFamille> familles;
    int faits = -1, membres = -1;
    EXPECT_TRUE(interface_.DonneListeFamilles(m.get(), true, &familles, &faits, nullptr, &membres));
    EXPECT_TRUE(familles.empty());
    EXPECT_EQ(faits, 0);
    // Only the verb has a conjugation table; no word has an etymology.
    EXPECT_EQ(interface_.AConjugaison(m.get()), c.categorie == 151);
    EXPECT_EQ(interface_.DonneEtatConjugaison(m.get()), c.categorie == 151 ? 0 : 3);
    int total = -1, historiques = -1, etymologiques = -1;
    EXPECT_EQ(interface_.DonneCardinalitayEtymologie(m.get(), &total, &historiques, &etymologiques), 0);
    EXPECT_EQ(total + historiques + etymologiques, 0);
    const auto phonetiques = m->DonneListePhonetiques(*contexte_, true, nullptr);
    ASSERT_EQ(phonetiques.size(), 1u);
    EXPECT_EQ(U8(phonetiques[0].first), c.phonetique);
    EXPECT_EQ(U8(phonetiques[0].second), c.api);
  }
  // The lexicon has no «salle de bain».
  EXPECT_TRUE(interface_.DonneMotsPourChaine(kdt::ChaineN("salle de bain")).empty());
}

// The rhymes of a word from its pronunciation, the quasi-rhymes added once;
// no structure without a key.
// The locution index makes its result words with the interface: a word
// number gives the interface's completed word, a locution number a new word
// of category 677 spelled as the locution, any other number none.
TEST_F(InterfaceAnalexFRTest, MotsResultatsDeLIndexDesLocutions) {
  auto* recherche = interface_.DonneRechercheFR();
  ASSERT_TRUE(recherche && recherche->Prive());
  const auto& index = recherche->Prive()->DonneStructure().DonneIndexLocutions();
  FabriqueMotsResultatsFR fabrique(interface_);
  const auto chat = Mot("chat", 45);
  ASSERT_TRUE(chat);
  auto mot = index.DonneMotResultatPourNo(fabrique, contexte_, static_cast<std::uint32_t>(chat->NoMot()), nullptr);
  ASSERT_TRUE(mot);
  EXPECT_EQ(U8(mot->ChaineMot()), "chat");
  EXPECT_EQ(mot->NoMot(), chat->NoMot());
  EXPECT_FALSE(index.DonneMotResultatPourNo(fabrique, contexte_, 0, nullptr));
  ASSERT_GT(index.NbLocutions(), 0u);
  indexdefloc::InfoLocutionAnalogie info;
  const std::uint32_t premiere = indexdefloc::kPremierNoLocution;
  auto locution = index.DonneMotResultatPourNo(fabrique, contexte_, premiere, &info);
  ASSERT_TRUE(locution);
  EXPECT_EQ(locution->NoCateg(), 677);
  EXPECT_EQ(U8(locution->ChaineMot()), U8(index.FormeLocutionPourNo(premiere)));
  EXPECT_FALSE(locution->ChaineMot().EstVide());
  EXPECT_FALSE(index.DonneMotResultatPourNo(fabrique, contexte_, premiere + index.NbLocutions(), nullptr));
}

TEST_F(InterfaceAnalexFRTest, Rimes) {
  auto cheval = Mot("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  const kdt::ChaineN cle = cheval->DonneListePhonetiques(*contexte_, true, nullptr).at(0).first;
  EXPECT_EQ(interface_.DonneStructureRimes(cheval.get(), 0, 0, kdt::ChaineN(), 0), nullptr);
  std::unique_ptr<rdico::StructureRimesImplFR> rimes(interface_.DonneStructureRimes(cheval.get(), 0, 0, cle, 0));
  ASSERT_NE(rimes, nullptr);
  ASSERT_FALSE(rimes->Groupes().empty());
  std::set<std::string> formes;
  for (const auto& g : rimes->Groupes())
    for (const auto& e : g->Entrees())
      for (const auto& f : e.Formes) formes.insert(U8(f->DonneForme()));
  EXPECT_TRUE(formes.count("chevale")) << formes.size();
  EXPECT_FALSE(rimes->ContientQuasiRimes());
  const std::size_t avant = rimes->Groupes().size();
  interface_.AjouteQuasiRimes(rimes.get(), cheval.get(), 0);
  EXPECT_TRUE(rimes->ContientQuasiRimes());
  const std::size_t apres = rimes->Groupes().size();
  EXPECT_GE(apres, avant);
  interface_.AjouteQuasiRimes(rimes.get(), cheval.get(), 0);
  EXPECT_EQ(rimes->Groupes().size(), apres);
  // The labels of a usage mark.
  const InterfaceAnalex::InfoMarque fam = interface_.DonneInfoMarque(150);
  EXPECT_EQ(U8(fam.titre), "Familier");
  EXPECT_EQ(fam.un, 1);
  EXPECT_TRUE(interface_.DonneInfoMarque(272).titre.EstVide());
}

// Inflected spellings relative to another word: the index points at the
// spelling of the reference's inflection.
TEST_F(InterfaceAnalexFRTest, FlexionsRelativesAUnAutreMot) {
  auto beau = Mot("beau", 51);
  auto belles = Mot("belles", 51);
  ASSERT_TRUE(beau && belles);
  ASSERT_EQ(belles->NosFlexions(), std::vector<std::uint8_t>{20});
  std::vector<kdt::UniChaine> liste;
  int index = -2;
  interface_.DonneListeFlexions(belles.get(), beau.get(), &index, liste);
  ASSERT_GE(index, 0);
  ASSERT_LT(static_cast<std::size_t>(index), liste.size());
  EXPECT_EQ(U8(liste[static_cast<std::size_t>(index)]), "belles");
  // A verb gives the reference verb's inflection, here its past participle.
  auto manger = Mot("manger", 151);
  auto mange = Mot("mangé", 151);
  ASSERT_TRUE(manger && mange);
  interface_.DonneListeFlexions(mange.get(), manger.get(), &index, liste);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(U8(liste.front()), "mangé");
  EXPECT_EQ(index, 0);
  // Without a reference the infinitive.
  interface_.DonneListeFlexions(nullptr, manger.get(), &index, liste);
  EXPECT_EQ(index, -1);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(U8(liste.front()), "manger");
  // Inflected forms on demand.
  EXPECT_EQ(U8(beau->DonneFormeSelonGenreNombre(*contexte_, nullptr, 1 | 2)), "belles");
  EXPECT_EQ(U8(beau->DonneFormeSelonGenreNombre(*contexte_, nullptr, 2 | 4)), "Beaux");
  EXPECT_EQ(U8(manger->DonneFormeSelonGenreNombre(*contexte_, nullptr, 8 | 1)), "mangée");
}

// Words made from a number, a text or a reading; unknown ones answer
// nothing and are never read outside the dictionary.
TEST_F(InterfaceAnalexFRTest, MotsFaitsDUnNumeroDUnTexteOuDUneLecture) {
  auto cheval = Mot("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  std::unique_ptr<MotResultatFR> n(interface_.CreeMotResultatPourNoMot(cheval->NoMot(), 0, false, 0));
  EXPECT_EQ(U8(n->ChaineMot()), "cheval");
  EXPECT_EQ(n->NoCateg(), 45);
  EXPECT_NE(n->FormeFR(), nullptr);
  EXPECT_EQ(U8(interface_.DonneChaineCategPourNoMot(cheval->NoMot(), nullptr)), "nom");
  for (int inconnu : {0, -1, -2000000, 99999999, 2147483647}) {
    SCOPED_TRACE(inconnu);
    std::unique_ptr<MotResultatFR> m(interface_.CreeMotResultatPourNoMot(inconnu, 0, false, 0));
    EXPECT_TRUE(m->EstVide());
    EXPECT_EQ(m->FormeFR(), nullptr);
    EXPECT_EQ(m->MasqueFormat(), 4u);
    EXPECT_EQ(m->DonneFrequence(), -1);
    EXPECT_EQ(interface_.CreeMotResultatParAnalyse(inconnu, 0, false, 1), nullptr);
    std::unique_ptr<MotResultatFR> l(interface_.CreeMotResultatPourMot(inconnu, 0, 0));
    if (l) {
      EXPECT_TRUE(l->EstVide());
    }
  }
  // A verb's number asked as a noun with a text it does not have.
  auto manger = Mot("manger", 151);
  ASSERT_NE(manger, nullptr);
  for (const char* texte : {"xqzwk", "", "<b></b>"}) {
    SCOPED_TRACE(texte);
    std::unique_ptr<MotResultatFR> m(
        interface_.CreeMotResultatPourNoMotEtChaine(manger->NoMot(), kdt::ChaineN(texte), 45));
    EXPECT_TRUE(m->EstVide());
    EXPECT_TRUE(interface_.DonneMotsPourChaine(kdt::ChaineN(texte)).empty());
  }
  // A text found once its HTML is removed takes the cleaned text.
  std::unique_ptr<MotResultatFR> h(
      interface_.CreeMotResultatPourNoMotEtChaine(cheval->NoMot(), kdt::ChaineN("<i>cheval</i>"), 45));
  EXPECT_EQ(U8(h->ChaineMot()), "cheval");
  EXPECT_EQ(h->NoMot(), cheval->NoMot());
  // A typed word without number keeps its text; type 0 is emptied.
  std::unique_ptr<MotResultatFR> tape(interface_.CreeMotResultatPourChaineEtCateg(kdt::ChaineN("cheval"), 45));
  tape->MetsType(2);
  interface_.CompleteMotResultat(tape.get(), false);
  EXPECT_EQ(U8(tape->ChaineMot()), "cheval");
  EXPECT_EQ(tape->MasqueFormat() & 0x200, 0x200u);
  tape->MetsType(0);
  interface_.CompleteMotResultat(tape.get(), false);
  EXPECT_TRUE(tape->EstVide());
  // A reading of the analyser: its word, marked as made from a reading.
  std::unique_ptr<MotResultatFR> l(interface_.CreeMotResultatPourMot(cheval->NoMot(), 45, 0));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(U8(l->ChaineMot()), "cheval");
  EXPECT_EQ(l->NoMot(), cheval->NoMot());
  EXPECT_EQ(l->DonneOrigineLecture(), -1);
  EXPECT_NE(l->FormeFR(), nullptr);
  MotResultatFR vide(static_cast<const ::Mot*>(nullptr));
  EXPECT_TRUE(vide.EstVide());
  EXPECT_EQ(vide.MasqueFormat(), 4u);
  EXPECT_EQ(vide.DonneLangue(), 1);
  // The same word by category: a participle matches a verb form.
  std::unique_ptr<MotResultatFR> meme(interface_.DonneMotMemeCategorie(kdt::ChaineN("chevaux"), cheval.get(), false));
  ASSERT_NE(meme, nullptr);
  EXPECT_EQ(meme->NoMot(), cheval->NoMot());
}

// A word made from a reading holds a form of its own: the analyser's later
// look-ups of the same word, which come back from its kept records, share
// none of it.
TEST_F(InterfaceAnalexFRTest, MotDUneLectureGardeSaFormeASoi) {
  auto cheval = Mot("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  const int no = cheval->NoMot();
  std::unique_ptr<MotResultatFR> pourMot(interface_.CreeMotResultatPourMot(no, 45, 0));
  std::unique_ptr<MotResultatFR> parAnalyse(interface_.CreeMotResultatParAnalyse(no, 45, false, 1));
  ASSERT_NE(pourMot, nullptr);
  ASSERT_NE(parAnalyse, nullptr);
  const std::weak_ptr<rdico::InfoFormeDicoFrancais> formes[] = {pourMot->FormeFR(), parAnalyse->FormeFR()};
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<MotResultatFR> encore(interface_.CreeMotResultatPourMot(no, 45, 0));
    std::unique_ptr<::Mot> lecture(interface_.DonneAnalex()->CreeMotPourNoMot(no, 45, false));
    ASSERT_NE(lecture, nullptr);
    for (const auto& f : formes) {
      EXPECT_NE(lecture->DonneInfoForme(), f.lock());
      EXPECT_NE(encore->FormeFR(), f.lock());
    }
  }
  for (const auto& f : formes) EXPECT_EQ(f.use_count(), 1) << "held by its word alone";
}

// A link fragment names the word again; a sub-entry names its parent and
// hands its own text over.
TEST_F(InterfaceAnalexFRTest, FragmentsDeLien) {
  auto cheval = Mot("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  const kdt::UniChaine fragment = cheval->DonneFragmentEncoday(false);
  kdt::UniChaine texte("inchangé");
  std::unique_ptr<MotResultatFR> m(interface_.MotResultatAvecFragmentEncoday(fragment, &texte, false, false));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->NoMot(), cheval->NoMot());
  EXPECT_EQ(m->NoCateg(), 45);
  EXPECT_EQ(U8(m->ChaineMot()), "cheval");
  EXPECT_EQ(U8(texte), "inchangé");
  const IdentificateurMotUniversel sousEntree(1, rdico::kIdentDicoPlumeralFR, cheval->NoMot(), 45, kdt::ChaineN("Nom"),
                                              kdt::ChaineN("chevaux"), {}, {}, {}, 3, cheval->NoMot(), {18});
  std::unique_ptr<MotResultatFR> p(
      interface_.MotResultatAvecFragmentEncoday(sousEntree.FragmentEncoday(), &texte, false, false));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NoMot(), cheval->NoMot());
  EXPECT_EQ(U8(texte), "cheval");
  // Another language, or a text that is no fragment: nothing.
  const IdentificateurMotUniversel anglais(2, kdt::ChaineN("en"), 5, 45, {}, kdt::ChaineN("horse"), {}, {}, {}, 0, 0,
                                           {});
  EXPECT_EQ(interface_.MotResultatAvecFragmentEncoday(anglais.FragmentEncoday(), nullptr, false, false), nullptr);
  EXPECT_EQ(interface_.MotResultatAvecFragmentEncoday(kdt::ChaineN("cheval"), nullptr, false, false), nullptr);
}

// A clone shares the form; emptying the source leaves the clone whole.
TEST_F(InterfaceAnalexFRTest, CloneEtVide) {
  auto beau = Mot("beau", 51);
  ASSERT_NE(beau, nullptr);
  std::unique_ptr<InterfaceAnalex_MotResultat> c(beau->Clone());
  EXPECT_EQ(c->InfoFormeDico(), beau->InfoFormeDico());
  EXPECT_TRUE(beau->EstMemeMot(c.get()));
  beau->Vide();
  EXPECT_EQ(beau->MasqueFormat(), 4u);
  EXPECT_EQ(beau->InfoFormeDico(), nullptr);
  EXPECT_NE(c->InfoFormeDico(), nullptr);
  EXPECT_EQ(U8(c->ChaineMot()), "beau");
  EXPECT_FALSE(beau->ATrait(2671));
  EXPECT_TRUE(beau->EstMotExclu());
  EXPECT_EQ(beau->DonneClasseCategorie(), 5);
}

// Phonetic transcriptions: the keys of the spelling of each word (a plural
// has its own, the case of the asked text does not matter), in API or APF,
// with the details; none for a word without form or of another dictionary.
TEST_F(InterfaceAnalexFRTest, Phonetisations) {
  auto vin = Mot("vin", 45);
  ASSERT_NE(vin, nullptr);
  std::vector<InterfaceAnalex_InfoPhonetique> details;
  const auto apf = vin->DonneListePhonetiques(*contexte_, false, &details);
  ASSERT_EQ(apf.size(), 1u);
  EXPECT_EQ(U8(apf[0].first), "vê");
  EXPECT_EQ(U8(apf[0].second), "vê");
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(U8(details[0].transcription1), "vɛ̃");
  EXPECT_EQ(U8(details[0].transcription2), "vê");
  EXPECT_TRUE(vin->APhonetisation(*contexte_));
  int a = -1;
  EXPECT_TRUE(interface_.DonneNbPhonetisations(vin.get(), &a));
  EXPECT_EQ(a, 1);
  std::vector<InterfaceAnalex_InfoPhonetique> liste;
  EXPECT_TRUE(interface_.DonnePhonetisations(vin.get(), liste, 0));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(U8(liste[0].code), "vê");
  // «paris» (plural of «pari») asked as «Paris».
  for (auto& m : interface_.DonneMotsPourChaine(kdt::ChaineN("Paris"))) {
    SCOPED_TRACE(m->NoMot());
    const auto p = m->DonneListePhonetiques(*contexte_, true, nullptr);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(U8(p[0].first), "pari");
  }
  MotResultatFR vide;
  EXPECT_TRUE(vide.DonneListePhonetiques(*contexte_, true, nullptr).empty());
  EXPECT_FALSE(vide.APhonetisation(*contexte_));
  EXPECT_FALSE(interface_.DonneNbPhonetisations(&vide, &a));
  EXPECT_EQ(a, 0);
  MotResultatFR perso(vin->NoMot(), vin->NoMotRepresentant(), vin->ChaineMot(), vin->NoCateg(), kdt::ChaineN(),
                      kdt::ChaineN(), 0, kdt::ChaineN("perso"), vin->InfoFormeDico());
  details.clear();
  EXPECT_TRUE(perso.DonneListePhonetiques(*contexte_, true, &details).empty());
  EXPECT_TRUE(details.empty());
  // An unknown number answers none.
  std::unique_ptr<MotResultatFR> inconnu(interface_.CreeMotResultatPourNoMot(99999999, 0, false, 0));
  if (inconnu) {
    EXPECT_TRUE(inconnu->DonneListePhonetiques(*contexte_, true, nullptr).empty());
  }
}

// Homophones: other words only, one per number, by ascending number.
TEST_F(InterfaceAnalexFRTest, Homophones) {
  auto vert = Mot("vert", 51);
  ASSERT_NE(vert, nullptr);
  std::vector<InterfaceAnalex_MotResultat*> h = vert->DonneHomophones(&interface_);
  std::set<std::string> textes;
  int precedent = 0;
  for (auto* m : h) {
    EXPECT_NE(m->NoMot(), vert->NoMot());
    EXPECT_GT(m->NoMot(), precedent);
    precedent = m->NoMot();
    textes.insert(U8(m->ChaineMot()));
    delete m;
  }
  EXPECT_TRUE(textes.count("verre")) << h.size();
  EXPECT_TRUE(textes.count("ver"));
}

// The past-participle adjective of a verb and back.
TEST_F(InterfaceAnalexFRTest, AdjectifDuVerbeEtVerbeDeLAdjectif) {
  auto passer = Mot("passer", 151);
  auto passe = Mot("passé", 51);
  ASSERT_TRUE(passer && passe);
  std::unique_ptr<InterfaceAnalex_MotResultat> a(passer->DonneAdjectifDuVerbe(&interface_));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->NoMot(), passe->NoMot());
  EXPECT_EQ(passe->DonneNoVerbeDeLAdjectif(&interface_), passer->NoMot());
  auto cheval = Mot("cheval", 45);
  EXPECT_EQ(cheval->DonneAdjectifDuVerbe(&interface_), nullptr);
  EXPECT_EQ(cheval->DonneNoVerbeDeLAdjectif(&interface_), 0);
}

TEST_F(InterfaceAnalexFRTest, AnalyseurUniqueEtContexte) {
  Analex* a = interface_.DonneAnalex();
  EXPECT_EQ(interface_.DonneAnalex(), a);
  auto cheval = Mot("cheval", 45);
  std::unique_ptr<::Mot> lecture(interface_.DonneMot(cheval->NoMot(), 45, 0));
  ASSERT_NE(lecture, nullptr);
  EXPECT_EQ(U8(lecture->DonneChaineTexte()), "cheval");
  EXPECT_EQ(interface_.DonneInterfacePourLangue(1), &interface_);
  EXPECT_EQ(interface_.DonneInterfacePourLangue(2), nullptr);
}

}  // namespace

namespace {

// A verb whose participle has one spelling for its four inflections.
TEST_F(InterfaceAnalexFRTest, ParticipePasseInvariable) {
  for (auto [infinitif, invariable] : {std::pair{"nuire", true}, {"plaire", true}, {"manger", false}}) {
    auto v = Mot(infinitif, 151);
    ASSERT_NE(v, nullptr) << infinitif;
    std::unique_ptr<::Mot> lecture(interface_.DonneMot(v->NoMot(), 151, 0));
    ASSERT_NE(lecture, nullptr) << infinitif;
    EXPECT_EQ(lecture->AParticipePasseInvariable(0), invariable) << infinitif;
  }
}

}  // namespace

namespace {

// Without frequencies, word lists or remarks no word is drawn, and the
// draws end.
TEST_F(InterfaceAnalexFRTest, MotsAuHasard) {
  InterfaceAnalex::OptionsMotUneCategorie options;
  InterfaceAnalex_MotResultat* w = reinterpret_cast<InterfaceAnalex_MotResultat*>(1);
  interface_.DonneMotHorsListesAuHasard(&w, options);
  EXPECT_EQ(w, nullptr);
  w = reinterpret_cast<InterfaceAnalex_MotResultat*>(1);
  interface_.DonneMotPourTypesAuHasard({0, 3}, &w, options);
  EXPECT_EQ(w, nullptr);
  interface_.DonneMotAvecRemarqueAuHasard(nullptr);
  EXPECT_EQ(interface_.DonneNbMotsPourTypes({14, 15}), 1000);
  EXPECT_EQ(interface_.DonneNbMotsPourTypes({0, 13, 16}), 0);
  auto aujourdhui = Mot("aujourd'hui", 35);
  auto cheval = Mot("cheval", 45);
  EXPECT_FALSE(interface_.MotConvientPourHasard(aujourdhui.get(), options));
  EXPECT_FALSE(interface_.MotConvientPourHasard(cheval.get(), options)) << "no frequency above 40";
  options.frequenceMax = -1;
  options.frequenceMin = 1;
  EXPECT_FALSE(cheval->RespecteOptionsHasard(options));
  options.frequenceMin = -1;
  EXPECT_TRUE(cheval->RespecteOptionsHasard(options));
}

}  // namespace
