// Messages of the spelling and word-shape detections: texts, error types,
// levels and the variants chosen by the word, the occurrence and the user's
// preference.
#include <gtest/gtest.h>

#include <memory>

#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/fabrique_mots_test.h"
#include "verbule/guides.h"

using essai::Lecture;

namespace {

// Runs a builder and keeps its result with the text's references rendered.
struct Message {
  // Builders write their result into storage supplied by the caller and return a pointer to it.
  // The result is moved into the member before the local buffer disappears, so the test can
  // inspect it after the call.
  Message(ResultatMessage* (*f)(ResultatMessage*, CorrectionCandidateFR&), CorrectionCandidateFR& o) {
    // Raw bytes, because the builder creates the object itself; alignas is needed since a char
    // array has no stricter alignment of its own.
    alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
    ResultatMessage* r = f(reinterpret_cast<ResultatMessage*>(place), o);
    resultat = std::move(*r);
    // The object lives in a plain buffer, so nothing else would run its destructor; it must come
    // after the move.
    r->~ResultatMessage();
    // Rendering uses the moved copy, as r is gone by now. The text holds references that are
    // resolved against motsReferences, so the two must come from the same result.
    texte = RemplaceRenvoisParMots(resultat.texte, resultat.motsReferences).U16();
  }
  ResultatMessage resultat;
  std::u16string texte;
};

TEST(MessagesOrthographe, MotMalEcrit) {
  // Lecture returns a raw pointer that the test owns here. There is no analysis behind the word,
  // hence the null first argument.
  std::unique_ptr<Mot> mot{Lecture(nullptr, "pomme", 45)};
  CorrectionCandidateFR o(mot.get(), nullptr);
  Message general(&messages::MessageConf_Interj_Na_V_Avoir, o);
  EXPECT_EQ(general.texte, u"Ce mot semble mal écrit.");
  EXPECT_EQ(general.resultat.typeErreur, EB_MotMalEcrit);
  EXPECT_EQ(general.resultat.nature, 67);
  EXPECT_EQ(general.resultat.niveau, 2u);
  EXPECT_EQ(general.resultat.article, ArborescenceGuide::LienDicoDef());
  EXPECT_EQ(general.resultat.prisme.Numero(), 131);
  // Bit 0x200 turns the same message into EB_AjoutDico. It is added with |= so other state bits
  // survive, and it is still set for the next builder.
  o.etat |= 0x200;
  EXPECT_EQ(Message(&messages::MessageConf_Interj_Na_V_Avoir, o).resultat.typeErreur, EB_AjoutDico);
  EXPECT_EQ(Message(&messages::MessageConf_Bine_V_Bien_Adv, o).resultat.nature, 25);
}

TEST(MessagesOrthographe, CedilleSelonSaSorte) {
  std::unique_ptr<Mot> mot{Lecture(nullptr, "garcon", 45)};
  CorrectionCandidateFR o(mot.get(), nullptr);
  // Each row pairs a builder with its text and error type. The typed word "garcon" serves both
  // rows because neither sentence cites it.
  struct Cas {
    ResultatMessage* (*f)(ResultatMessage*, CorrectionCandidateFR&);
    const char16_t* texte;
    std::uint16_t typeErreur;
  } cas[] = {
      {&messages::MessageOrtho_CedilleDeTrop, u"Ce mot s’écrit sans cédille.", EB_CedilleFautive},
      {&messages::MessageOrtho_CedilleRequise_Ca, u"Le pronom \vGça\vg s’écrit avec une cédille.", EB_CedilleRequise},
  };
  for (const Cas& c : cas) {
    const Message m(c.f, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur);
    // Nature and article are shared by both messages, so they are checked outside the table.
    EXPECT_EQ(m.resultat.nature, 29);
    EXPECT_EQ(m.resultat.article, 657);
  }
}

TEST(MessagesOrthographe, TraitsDUnionRequisSelonLeCompte) {
  std::unique_ptr<Mot> mot{Lecture(nullptr, "arc-en-ciel", 45)};
  CorrectionCandidateFR o(mot.get(), nullptr);
  // The saved form has two hyphens, which gives the plural "des traits d'union".
  mot->MetsFormeSauvee(kdt::ChaineN(u"arc-en-ciel"));
  EXPECT_EQ(Message(&messages::MessageOrtho_TDURequis, o).texte, u"Ce mot s’écrit avec des traits d’union.");
  // The proposed text has one hyphen and gives the singular, although the saved form with two is
  // still in place: the proposal takes precedence.
  o.texteReferent = kdt::ChaineN(u"peut-être");
  EXPECT_EQ(Message(&messages::MessageOrtho_TDURequis, o).texte, u"Ce mot s’écrit avec un trait d’union.");
}

// A sentence of one-word tokens read with a user context.
struct PhraseAvecContexte {
  // Turns each string into a token followed by one blank, then builds a segment running from 0 to
  // the number of tokens. The phrase and the segment must exist before the analysis receives their
  // raw pointers.
  explicit PhraseAvecContexte(std::initializer_list<const char*> mots) {
    std::vector<JetonPhrase> jetons;
    for (const char* m : mots) {
      JetonPhrase j;
      j.texte = kdt::ChaineN(m);
      j.nbBlancsApres = 1;
      j.typeEspaceApres = 1;
      jetons.push_back(j);
    }
    phrase = std::make_unique<PhraseImpl>(jetons);
    segment = std::make_unique<Segment>(0, static_cast<int>(jetons.size()), 0);
    analex.MetsPhrase(phrase.get(), segment.get());
    analex.MetsEtat(5);
  }
  // Adds a reading that covers the single token at index debut. Its text is given separately and
  // need not match the token, which lets a test place "zorglub" over "Zorglub".
  Mot* Ajoute(const char* texte, std::uint16_t categorie, int debut) {
    Mot* m = Lecture(&analex, texte, categorie, {}, debut, debut + 1);
    analex.InsereLecture(m);
    return m;
  }
  // Declared before analex because analex is built with its address. Members are destroyed in
  // reverse order, so the analysis goes first, while the segment, the phrase and the context it
  // points to still exist.
  ContextePerso contexte;
  std::unique_ptr<PhraseImpl> phrase;
  std::unique_ptr<Segment> segment;
  Analex analex{&contexte};
};

TEST(MessagesFormesMots, MotInconnuSelonCategorieEtEmploi) {
  PhraseAvecContexte p({"Il", "voit", "«", "zorglub", "»", "."});
  // Index 3 places the word between the two quotation-mark tokens, which adds the sentence about a
  // special use and lowers the level to 1.
  Mot* nom = p.Ajoute("zorglub", 45, 3);
  CorrectionCandidateFR o(nom, nullptr);
  Message entre(&messages::MessageOrtho_MotInconnu, o);
  EXPECT_EQ(entre.texte,
            u"\vGzorglub\vg est inconnu de Plumeral. Les guillemets évoquent un emploi référentiel spécial. S’il est "
            u"correct, songez à l’ajouter à un dictionnaire personnel.");
  EXPECT_EQ(entre.resultat.niveau, 1u);  // autonymous: an alert
  EXPECT_EQ(entre.resultat.typeErreur, EB_NomPresumay);
  EXPECT_EQ(entre.resultat.article, 280);

  PhraseAvecContexte q({"Il", "voit", "Zorglub", "."});
  // Category 68 with a capital gives the presumed proper noun, an alert at level 1 tied to its own
  // setting.
  Mot* propre = q.Ajoute("Zorglub", 68, 2);
  CorrectionCandidateFR np(propre, nullptr);
  Message presume(&messages::MessageOrtho_MotInconnu, np);
  EXPECT_EQ(presume.resultat.typeErreur, EB_NPPresumay);
  EXPECT_EQ(presume.resultat.niveau, 1u);
  EXPECT_EQ(presume.resultat.reglage, IdReglage(2, 5, 2));

  // A name typed in lower case is reported as an unknown noun.
  PhraseAvecContexte r({"Il", "voit", "zorglub", "."});
  // Same category 68, but typed without a capital: the error type becomes that of a common noun
  // and the level rises to 2.
  Mot* minuscule = r.Ajoute("zorglub", 68, 2);
  CorrectionCandidateFR nm(minuscule, nullptr);
  Message enMinuscule(&messages::MessageOrtho_MotInconnu, nm);
  EXPECT_EQ(enMinuscule.resultat.typeErreur, EB_NomPresumay);
  EXPECT_EQ(enMinuscule.resultat.niveau, 2u);

  // A second reading over the same token of q, this time as a common noun. With no quotation marks
  // around it the level is 2, against 1 for the quoted word.
  Mot* commun = q.Ajoute("zorglub", 45, 2);
  CorrectionCandidateFR nc(commun, nullptr);
  EXPECT_EQ(Message(&messages::MessageOrtho_MotInconnu, nc).resultat.niveau, 2u);
  // Without the preference the text ends after the first sentence, with no article.
  q.contexte.DonneSourcePrefs().EcrisBooleen(PreferencesPerso::kCleSuggereAjoutDictionnairePerso, false);
  Message sansConseil(&messages::MessageOrtho_MotInconnu, nc);
  EXPECT_EQ(sansConseil.texte, u"\vGzorglub\vg est inconnu de Plumeral.");
  // Article 0 goes with the dropped advice; the quoted word, with the advice shown, had 280.
  EXPECT_EQ(sansConseil.resultat.article, 0);
}

TEST(MessagesFormesMots, PrefixesEtLigatures) {
  std::unique_ptr<Mot> mot{Lecture(nullptr, "archisuperconnu", 51)};
  CorrectionCandidateFR o(mot.get(), nullptr);
  EXPECT_TRUE(Message(&messages::MessageOrtho_MotInconnuPrefixe, o).resultat.EstVide());  // no prefixes recorded
  // The prefixes are recorded with a slash between them. Taking "archi" and "super", five letters
  // each, off the fifteen of "archisuperconnu" leaves "connu", the word cited. Only the first 85
  // characters are compared, which is the length of the expected sentence with its marks.
  mot->MetsPrefixes(kdt::ChaineN(u"archi/super"));
  Message prefixes(&messages::MessageOrtho_MotInconnuPrefixe, o);
  // The known word is cited without the prefixes.
  EXPECT_EQ(prefixes.texte.substr(0, 85),
            u"Ce mot inconnu semble formé de l’adjectif \vGconnu\vg et de préfixes (\vGarchi/super\vg).");
  EXPECT_EQ(prefixes.resultat.typeErreur, EB_AdjPresumay);

  // "table" contains no "oe", so there is no ligature to ask for and the whole result is empty.
  std::unique_ptr<Mot> sans{Lecture(nullptr, "table", 45)};
  CorrectionCandidateFR s(sans.get(), nullptr);
  EXPECT_TRUE(Message(&messages::MessageOrtho_LigatureRequise, s).resultat.EstVide());
  std::unique_ptr<Mot> oeuf{Lecture(nullptr, "oeuf", 45)};
  CorrectionCandidateFR l(oeuf.get(), nullptr);
  Message requise(&messages::MessageOrtho_LigatureRequise, l);
  EXPECT_EQ(requise.resultat.typeErreur, EB_LigatureOEObl);
  // Only the part naming the letters and their replacement is searched for, so the rest of the
  // sentence can change without breaking the test.
  EXPECT_NE(requise.texte.find(u"\vGoe\vg doit être remplacée par le caractère \vGœ\vg."), std::u16string::npos);
}

}  // namespace

namespace {

// An abbreviation to avoid, without a known full word: the proposed text is
// cited, or the typed text when it holds a blank; without either, no message.
TEST(MessagesFormesMots, AbreviationAEviter) {
  PhraseAvecContexte p({"Il", "mange", "bcp", "p.", "ex."});
  // "bcp" has no blank and no proposed text is set, so there is nothing to cite.
  CorrectionCandidateFR sansTexte(p.Ajoute("bcp", 35, 2), nullptr);
  EXPECT_TRUE(Message(&messages::MessageOrtho_AbrevAEviter, sansTexte).resultat.EstVide());

  // A new occurrence over the same token: only the proposed text set on it separates it from the
  // empty case above.
  CorrectionCandidateFR mot(p.Ajoute("bcp", 35, 2), nullptr);
  mot.texteReferent = kdt::ChaineN(u"beaucoup");
  const Message m(&messages::MessageOrtho_AbrevAEviter, mot);
  EXPECT_EQ(m.texte, u"On doit éviter d’abréger le mot \vGbeaucoup\vg.");
  EXPECT_EQ(m.resultat.typeErreur, EB_AbrevAEviter);
  EXPECT_EQ(m.resultat.nature, 1);
  EXPECT_EQ(m.resultat.niveau, 2u);
  EXPECT_EQ(m.resultat.article, 0);
  EXPECT_EQ(m.resultat.prisme.Numero(), 131);
  EXPECT_EQ(m.resultat.reglage, IdReglage(2, 0, 7));

  // The occurrence runs from the word at token 3 to the one at token 4. Although a full form is
  // set, the sentence cites what was typed, joined as "p.ex.", and speaks of an expression rather
  // than a word.
  CorrectionCandidateFR expression(p.Ajoute("p.", 35, 3), p.Ajoute("ex.", 35, 4), nullptr);
  expression.texteReferent = kdt::ChaineN(u"par exemple");
  EXPECT_EQ(Message(&messages::MessageOrtho_AbrevAEviter, expression).texte,
            u"L’expression \vGp.ex.\vg contient un mot qu’on doit éviter d’abréger.");
}

}  // namespace
