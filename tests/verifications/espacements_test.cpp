// The spacing checks between adjacent words on readings placed in a
// sentence, with the user's spacing settings: what each typed blank raises
// (a detection type or a message built at once) and how it is corrected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/types_erreur_enums.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verifications/espacements.h"
#include "../mots/detections_essai.h"

namespace {

namespace pos = reglages_fr::pos;
using essai::Lectures;
using essai::Lu;

// Runs the spacing checks on readings set by hand in a short sentence, then reads what they leave
// on those readings. A finding sits on one Mot of the pair, and Trouvees and TypeErreur read it
// there, so an assertion also shows which word bears it: the left word for blanks between two
// words, the sign itself for a blank before it. The correction shows in the blank count read back
// with DonneDrapeauxMorpho30. Settings, findings and corrected counts last from one call to the
// next within a test, so the order of the calls matters.
std::vector<std::string> Trouvees(Mot* m) { return essai::NomsDetections(m, true); }

// Reads the first finding only and gives 0 when there is none, so a missing finding fails the
// comparison with an EB_ value instead of calling front() on an empty list.
std::uint16_t TypeErreur(Mot* m) { return m->Detections(1).empty() ? 0 : m->Detections(1).front()->message.typeErreur; }

class Espacements : public essai::AvecReglagesFR {
 protected:
  Espacements() {
    // A new fixture object is built for each test, so these switches are where every test of the
    // fixture starts. With this first one off, three blanks between two words raise nothing.
    reglages_->Mets(pos::kEspacementsCorrigerEspacesSuperflues, true);
    reglages_->Mets(pos::kEspacementsCorrigerEspacesSignesPonctuation, true);
    reglages_->Mets(pos::kEspacementsCorrigerEspacesSignesPonctuationParPaire, true);
    // With 1, exactly one blank is expected after the sign: PointVirguleEnFinDePhrase gets a
    // finding both for two typed blanks and for none.
    reglages_->Mets(pos::kEspacementsEspaceApresPointVirg, 1);
  }
  // A reading with `blancs` blanks after it, as typed.
  Mot* Place(Lectures& l, Lu lu, int blancs, int genre = 0) {
    Mot* m = l.Ajoute(lu);
    m->MetsEspaceApres(blancs, genre);
    // Comes after MetsEspaceApres so that the agreement flags copy the morphological flags as they
    // stand once the blanks are set.
    m->MetsDrapeauxAccord(m->DonneDrapeauxMorpho());
    return m;
  }
  // Holds the address of the inherited perso_, which is built before this member and destroyed
  // after it.
  ContexteAnalyse c_{&perso_, nullptr};
};

TEST_F(Espacements, BlancsEntreMotsOrdinaires) {
  Lectures l({"chat", "dort", ",", "le", "chien"}, &perso_);
  Mot* chat = Place(l, {.categorie = 45}, 2);
  Mot* dort = Place(l, {.categorie = 151, .position = 1}, 1);
  Mot* virgule = Place(l, {.categorie = 184, .position = 2}, 0);
  Mot* le = Place(l, {.categorie = 53, .position = 3}, 1);
  // No variable keeps this reading, yet it must exist: the last check of the test finds it as the
  // right neighbour of «le», with a predicate that accepts any word.
  Place(l, {.categorie = 45, .position = 4}, 0);
  VerifieEspaceEntreMots(&c_, chat, dort, nullptr);
  EXPECT_EQ(Trouvees(chat),
            std::vector<std::string>{
                "Il y a deux espaces à droite, alors qu’une seule espace est requise dans ce contexte."});
  EXPECT_EQ(TypeErreur(chat), EB_EspaceSuperflue);
  EXPECT_EQ(chat->DonneDrapeauxMorpho30(), 1);  // corrected to one blank
  VerifieEspaceEntreMots(&c_, dort, virgule, nullptr);
  EXPECT_EQ(Trouvees(virgule), std::vector<std::string>{"Typo_EspaceSuperflue"});  // a blank before the comma
  // «,le» after it: the blank moves with that one finding.
  VerifieEspaceEntreMots(&c_, virgule, le, nullptr);
  // Still one finding, raised by the previous call. The missing blank after the comma is
  // corrected, from 0 to 1, without a finding of its own.
  EXPECT_EQ(Trouvees(virgule), std::vector<std::string>{"Typo_EspaceSuperflue"});
  EXPECT_EQ(virgule->DonneDrapeauxMorpho30(), 1);
  VerifieEspaceEntreMots(&c_, le, le->TrouveMotADroite([](Mot*) { return true; }, false, false), nullptr);
  EXPECT_TRUE(Trouvees(le).empty());  // one blank between two words
}

TEST_F(Espacements, TroisBlancsEtBlancsSuperflusNonSignales) {
  Lectures l({"chat", "dort"}, &perso_);
  Mot* chat = Place(l, {.categorie = 45}, 3);
  Mot* dort = Place(l, {.categorie = 151, .position = 1}, 0);
  reglages_->Mets(pos::kEspacementsCorrigerEspacesSuperflues, false);
  VerifieEspaceEntreMots(&c_, chat, dort, nullptr);
  EXPECT_TRUE(Trouvees(chat).empty());
  reglages_->Mets(pos::kEspacementsCorrigerEspacesSuperflues, true);
  VerifieEspaceEntreMots(&c_, chat, dort, nullptr);
  // The call made with the setting off left nothing behind, so this single finding comes from the
  // second call. ASSERT stops the test here because the next lines call front().
  ASSERT_EQ(chat->Detections(1).size(), 1u);
  EXPECT_EQ(chat->Detections(1).front()->message.nature, 15);
  // Three blanks take the «plusieurs» wording, where two take «deux espaces». Only the fixed part
  // of the message is searched for.
  EXPECT_NE(Trouvees(chat).front().find("Il y a plusieurs espaces à droite de "), std::string::npos);
}

TEST_F(Espacements, ElisionEtMotsCollesSansDetection) {
  Lectures l({"l’", "avion", "presque", "rien"}, &perso_);
  Mot* elide = Place(l, {.categorie = 53, .traits = {1228}, .morpho = 0x4}, 1);
  Mot* avion = Place(l, {.categorie = 45, .position = 1}, 1);
  VerifieEspaceEntreMots(&c_, elide, avion, nullptr);
  EXPECT_EQ(Trouvees(elide), std::vector<std::string>{"L’espace à droite est inutile dans ce contexte."});
  EXPECT_EQ(TypeErreur(elide), EB_ElisionEspaceSuperflue);
  // The typed count was 1; an elided word ends up with no blank after it.
  EXPECT_EQ(elide->DonneDrapeauxMorpho30(), 0);
  Mot* presque = Place(l, {.categorie = 35, .position = 2, .fixe = MotFixePresque}, 0);
  Mot* rien = Place(l, {.categorie = 110, .position = 3}, 0);
  // The two words are typed with 0 blanks between them. The count goes to 1 while the list of
  // findings stays empty, so only the count tells that something was corrected.
  VerifieEspaceEntreMots(&c_, presque, rien, nullptr);
  EXPECT_TRUE(Trouvees(presque).empty());  // a blank is put in silently
  EXPECT_EQ(presque->DonneDrapeauxMorpho30(), 1);
}

TEST_F(Espacements, SignesDePonctuationSelonLesReglages) {
  Lectures l({"dit", ":", "oui", "fin", ".", "quoi", "?"}, &perso_);
  Mot* dit = Place(l, {.categorie = 151}, 0);
  Mot* deuxPoints = Place(l, {.categorie = 185, .position = 1}, 1);
  reglages_->Mets(pos::kEspacementsEspaceAvantDeuxPoints, 2);
  // The blank before a sign is stored as the blank after the word on its left. The finding is
  // therefore on the colon, while the correction is read on «dit», which goes from 0 to 1.
  VerifieEspaceEntreMots(&c_, dit, deuxPoints, nullptr);
  EXPECT_EQ(Trouvees(deuxPoints),
            std::vector<std::string>{"Vos réglages demandent une espace insécable devant le deux-points. (En l’absence "
                                     "d’espace insécable, Plumeral met une espace sécable normale.)"});
  EXPECT_EQ(dit->DonneDrapeauxMorpho30(), 1);  // a blank of the kind the document can type
  EXPECT_EQ(dit->DonneTypeEspaceApres(), 0);
  // A blank before a final point is always refused.
  Mot* fin = Place(l, {.categorie = 45, .position = 3}, 1);
  Mot* point = Place(l, {.categorie = 180, .position = 4, .traits = {1231}}, 1);
  VerifieEspaceEntreMots(&c_, fin, point, nullptr);
  EXPECT_EQ(Trouvees(point), std::vector<std::string>{"On ne met aucune espace entre le mot et le point final."});
  EXPECT_EQ(fin->DonneDrapeauxMorpho30(), 0);
  // «au choix» raises nothing.
  Mot* quoi = Place(l, {.categorie = 110, .position = 5}, 0);
  Mot* interrogation = Place(l, {.categorie = 180, .position = 6, .traits = {1233}}, 0);
  reglages_->Mets(pos::kEspacementsEspaceAvantPointsExclEtInterr, 4);
  VerifieEspaceEntreMots(&c_, quoi, interrogation, nullptr);
  EXPECT_TRUE(Trouvees(interrogation).empty());
  // The same pair is checked again under another setting. The first call left no finding and
  // «quoi» was typed without a blank, so an empty list here speaks for the value 0 as well.
  reglages_->Mets(pos::kEspacementsEspaceAvantPointsExclEtInterr, 0);
  VerifieEspaceEntreMots(&c_, quoi, interrogation, nullptr);
  EXPECT_TRUE(Trouvees(interrogation).empty());  // none wanted, none typed
  // «?!»: the blank goes before the group, none between its signs.
  Lectures g({"quoi", "?", "!"}, &perso_);
  Mot* q = Place(g, {.categorie = 180, .position = 1, .traits = {1233}}, 0);
  Mot* e = Place(g, {.categorie = 180, .position = 2, .traits = {1232}}, 0);
  reglages_->Mets(pos::kEspacementsEspaceAvantPointsExclEtInterr, 5);
  // Here the left word of the pair is itself a sign. Even with the setting at 5, its count stays
  // at 0 and the second sign gets no finding.
  VerifieEspaceEntreMots(&c_, q, e, nullptr);
  EXPECT_TRUE(Trouvees(e).empty());
  EXPECT_EQ(q->DonneDrapeauxMorpho30(), 0);
}

TEST_F(Espacements, GuillemetsSelonLeurReglage) {
  Lectures l({"«", "oui", "»", "“", "non", "”"}, &perso_);
  Mot* ouvrant = Place(l, {.categorie = 176, .traits = {1334}, .texte = "«"}, 1);
  Mot* oui = Place(l, {.categorie = 45, .position = 1}, 1);
  reglages_->Mets(pos::kEspacementsEspaceGuillemetsFrancais, 0);
  // The blank follows the opening mark, so the mark is the left word and bears the finding. The
  // French and the English marks have separate settings and separate messages, hence the second
  // pair below with its own Mets call.
  VerifieEspaceEntreMots(&c_, ouvrant, oui, nullptr);
  EXPECT_EQ(Trouvees(ouvrant), std::vector<std::string>{
                                   "Vos réglages demandent d’enlever l’espace entre le mot et le guillemet français."});
  EXPECT_EQ(TypeErreur(ouvrant), EB_PaireEspaceSuperflue);
  Mot* anglais = Place(l, {.categorie = 176, .position = 3, .traits = {1331}, .texte = "“"}, 1);
  Mot* non = Place(l, {.categorie = 45, .position = 4}, 0);
  reglages_->Mets(pos::kEspacementsEspaceGuillemetsAnglais, 0);
  VerifieEspaceEntreMots(&c_, anglais, non, nullptr);
  EXPECT_EQ(Trouvees(anglais),
            std::vector<std::string>{"On ne met aucune espace entre le mot et le guillemet anglais."});
}

TEST_F(Espacements, PointVirguleEnFinDePhrase) {
  Lectures l({"oui", ";", "non"}, &perso_);
  Mot* pv = Place(l, {.categorie = 187, .position = 1}, 2);
  c_.VerifieEspaceApresFinDePhrase(pv);
  EXPECT_EQ(Trouvees(pv), std::vector<std::string>{"Une seule espace est requise après le point-virgule."});
  EXPECT_EQ(pv->DonneDrapeauxMorpho30(), 1);
  // A second reading of the same token, typed with 0 blanks. It starts with no findings, so those
  // of the first reading do not mix with the ones expected here.
  Mot* colle = Place(l, {.categorie = 187, .position = 1}, 0);
  c_.VerifieEspaceApresFinDePhrase(colle);
  EXPECT_EQ(Trouvees(colle), std::vector<std::string>{"Typo_EspaceRequise_ApresPV"});
}

TEST(ErreursEspace, TypesEtReglagesDesCas) {
  std::unique_ptr<Mot> point(essai::Lecture(nullptr, ".", 180, {1231}));
  std::unique_ptr<Mot> interrogation(essai::Lecture(nullptr, "?", 180, {1233}));
  std::uint16_t e1 = 0, e2 = 0;
  IdReglage r;
  DonneErreursEtReglageEspace(point.get(), &e1, &e2, &r, 5, 0, true, false, false);
  EXPECT_EQ(e1, EB_SymbolePourcentEspRequise);
  // The second type is an offset from the first, and the offset depends on the case: 5 here, while
  // the next call gives 1 and 4 from its own base.
  EXPECT_EQ(e2, EB_SymbolePourcentEspRequise + 5);
  EXPECT_EQ(r, IdReglage(2, 9, 86));
  DonneErreursEtReglageEspace(point.get(), &e1, &e2, &r, 2, 7, false, false, true);
  EXPECT_EQ(e1, EB_ApposIdentEspRequise + 1);
  EXPECT_EQ(e2, EB_ApposIdentEspRequise + 4);
  // The sign's «après» setting after it, its «avant» setting before it; the
  // final point has none before it.
  DonneErreursEtReglageEspace(interrogation.get(), &e1, &e2, &r, 1, 14, true, true, false);
  EXPECT_EQ(e1, EB_PonctEspaceRequiseADroiteTypo);
  EXPECT_EQ(r, IdReglage(2, 9, 61));
  // Only the second of the three flags differs from the call above, and it moves the setting from
  // position 61 to position 55.
  DonneErreursEtReglageEspace(interrogation.get(), &e1, &e2, &r, 1, 14, true, false, false);
  EXPECT_EQ(r, IdReglage(2, 9, 55));
  // The variable still holds (2, 9, 55) from the previous call, so the empty id expected below
  // shows that the function resets it when no setting applies.
  DonneErreursEtReglageEspace(point.get(), &e1, &e2, &r, 1, 14, true, false, false);
  EXPECT_EQ(r, IdReglage());
}

}  // namespace
