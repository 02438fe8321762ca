// The capitalisation messages that depend on the context: the incise after
// a question or an exclamation, the title proviso, the case agreement with
// «Madame», the currency symbol, the suggested capital after «!».
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mots/lectures_essai.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/occurrence_detection.h"

using essai::Lectures;
using essai::Lu;

namespace {

// Makes readings over a few typed words, puts one of them, or its node, in a CorrectionCandidateFR
// with the factory of a capitalisation type, and checks what CalculeMessage returns. The context a
// message needs is set by hand before that call: the previous sentence, the link passed as an
// argument, or the referent node. Sentences go through Texte, which puts the words listed in
// motsReferences in place of the reference marks, so that they compare as plain UTF-8. Numbers
// such as the article and the error type are read straight from the result.
std::string Texte(const ResultatMessage& m) { return RemplaceRenvoisParMots(m.texte, m.motsReferences).PreteUTF8(); }

// Only the last sign of the previous sentence varies. With «?» or «!» the message ends by naming
// that sign, and with a full stop there is no message at all.
TEST(MessagesCasse, InciseApresTexteRapporte) {
  struct Cas {
    const char* rapporte;
    const char* fin;  // of the message; null: no message
  } cas[] = {{"Viens-tu ?", "point d’interrogation."}, {"Viens !", "point d’exclamation."}, {"Viens.", nullptr}};
  for (const Cas& c : cas) {
    // The readings are made anew for each case, so the previous sentence attached in one round
    // does not carry over to the next.
    Lectures l{{"Demanda", "-t-il"}};
    // The sentence receives only a raw pointer to this object, so the local variable has to live
    // until CalculeMessage has run.
    const auto precedente = PhraseImpl::Jetonise(kdt::ChaineN(c.rapporte));
    Mot* m = l.Ajoute(Lu{.categorie = 151, .position = 0});
    // This is an ASSERT because the next statement dereferences the sentence.
    ASSERT_NE(m->DonnePhrase(), nullptr);
    m->DonnePhrase()->MetsPhrasePrecedente(precedente.get());
    CorrectionCandidateFR o(m, &Casse_CorrigeIncise_Minus);
    const ResultatMessage& r = o.CalculeMessage(nullptr, false);
    if (!c.fin) {
      EXPECT_TRUE(r.EstVide()) << c.rapporte;
      // A null ending must not reach the checks below, which build a std::string from it.
      continue;
    }
    const std::string t = Texte(r);
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(t.rfind("Le premier mot de la proposition incise s’écrit avec une minuscule initiale, même si le texte "
                      "rapporté se termine par un ",
                      0),
              0u);
    // The sizes are in bytes on both sides. For «point d’exclamation.» the last 22 bytes are
    // compared, because the apostrophe takes three bytes in UTF-8.
    EXPECT_EQ(t.substr(t.size() - std::string(c.fin).size()), c.fin);
    EXPECT_EQ(r.article, 765);
    EXPECT_EQ(r.typeErreur, 249);  // EB_MajusNonPertinente
  }
  // The same category and type, but with no previous sentence attached, give an empty message.
  Lectures seule({"Demanda"});
  CorrectionCandidateFR premiere(seule.Ajoute(Lu{.categorie = 151}), &Casse_CorrigeIncise_Minus);
  EXPECT_TRUE(premiere.CalculeMessage(nullptr, false).EstVide());
}

// A determiner or a numeral, or a link of relation 257, may start a title.
TEST(MessagesCasse, MajusculeNonRequiseSaufTitre) {
  Lectures l{{"Trois", "Chats"}};
  SArbre* numeral = l.Noeud(l.Ajoute(Lu{.categorie = 71, .position = 0}));
  SArbre* nom = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  const std::string titre = "La majuscule n’est pas requise ici, à moins qu’il s’agisse du début d’un titre.";
  const std::string ici = "La majuscule n’est pas requise ici.";
  // The two links differ only in their relation number, so the pair shows that 257 alone brings in
  // the title proviso for the noun.
  Maman lien257{nullptr, nom, 257}, autre{nullptr, nom, 12};
  struct Cas {
    SArbre* noeud;
    Maman* maman;
    // A reference is enough here, since both sentences are locals declared before the table.
    const std::string& texte;
  } cas[] = {{numeral, nullptr, titre}, {nom, &lien257, titre}, {nom, &autre, ici}, {nom, nullptr, ici}};
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(c.noeud, &Casse_CorrigeTouteCategDeuxPoints_Minus);
    // The link is an argument of the call and is not stored in the node, which is why the same
    // noun can serve in three rows with different results.
    const ResultatMessage& m = o.CalculeMessage(c.maman, false);
    EXPECT_EQ(Texte(m), c.texte);
    EXPECT_EQ(m.typeErreur, 256);  // EB_AjoutDicoMajus
    EXPECT_EQ(m.article, 759);
    EXPECT_EQ(m.reglage.valeur, IdReglage(2, 5, 12).valeur);
  }
}

TEST(MessagesCasse, CasseDeMadameEtApposition) {
  Lectures l{{"Madame", "la", "directrice"}};
  SArbre* madame = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  SArbre* appos = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  // Without a referent node there is nothing to compare «Madame» with, and the message stays
  // empty.
  CorrectionCandidateFR sans(madame, &Casse_CorrigeIncoherenceEntreMadameEtAppos_Minus);
  EXPECT_TRUE(sans.CalculeMessage(nullptr, false).EstVide());
  CorrectionCandidateFR o(madame, &Casse_CorrigeIncoherenceEntreMadameEtAppos_Minus);
  // The referent has to be set before CalculeMessage, which then gives a message with two word
  // references.
  o.MetsNoeudReferent(appos);
  const ResultatMessage& m = o.CalculeMessage(nullptr, false);
  EXPECT_EQ(m.motsReferences.size(), 2u);
  EXPECT_EQ(m.article, 615);
  // The error type follows the case the related node must take, not the type's name.
  EXPECT_EQ(m.typeErreur, appos->DoitPrendreMajuscule(false) ? 250 : 249);
}

TEST(MessagesCasse, CasseInterneEtSymboleMonetaire) {
  Lectures l{{"EUr", "fRance"}};
  Mot* symbole = l.Ajoute(Lu{.categorie = 197, .position = 0, .traits = {346}, .infos = {1717}});
  // This reading differs from the one above only by the missing info 1717. Trait 346 alone does
  // not give the currency wording, and the word falls back to the general sentence and article
  // 612.
  Mot* symboleSansInfo = l.Ajoute(Lu{.categorie = 197, .position = 0, .traits = {346}});
  Mot* nom = l.Ajoute(Lu{.categorie = 68, .position = 1});
  const char* generique = "La casse (majuscules et minuscules) n’est pas respectée dans ce mot.";
  struct Cas {
    Mot* mot;
    const char* texte;
    std::int32_t article;
  } cas[] = {
      {symbole, "La casse (majuscules et minuscules) n’est pas respectée pour ce symbole d’unité monétaire.", 565},
      {symboleSansInfo, generique, 612},
      {nom, generique, 612}};
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(c.mot, &Casse_Casse);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    EXPECT_EQ(Texte(m), c.texte);
    EXPECT_EQ(m.article, c.article);
    EXPECT_EQ(m.typeErreur, 253);  // EB_CasseInterneNonRespectee
  }
}

TEST(MessagesCasse, SuggestionApresPointDExclamation) {
  Lectures l{{"bonjour", "Paris"}};
  for (const char* forme : {"bonjour", "Paris"}) {
    // The position follows the first letter: «bonjour» is word 0 and «Paris» is word 1.
    Mot* m = l.Ajoute(Lu{.categorie = 45, .position = forme[0] == 'b' ? 0 : 1});
    CorrectionCandidateFR o(m, &Casse_AlertePremierMotApresPointDExclam);
    const ResultatMessage& r = o.CalculeMessage(nullptr, false);
    kdt::ChaineN attendu(forme);
    // The expected value is computed from the typed form, so the loop covers both a word in lower
    // case and one that already has its capital.
    EXPECT_EQ(r.suggestion.texte, attendu.MajusculisePremiereLettre());
    EXPECT_EQ(r.niveau, 0u);
    // An empty result also has level 0. The prism, 178 here against 207 for an empty one, tells
    // the two apart.
    EXPECT_EQ(r.prisme.Numero(), 178);
  }
}

}  // namespace
