// The messages of the invariable past participles: the ending chosen by the
// auxiliary and the place of the object, the noun-like participle after a
// determiner against the participle mistaken for another word, the «en»
// setting that alone allows the message, «fait» against «laissé».
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

namespace pos = reglages_fr::pos;

// Checks message builders on hand-made sentences. A test adds readings at chosen positions, turns
// them into nodes linked by numbered relations, and puts the word to correct in a candidate.
// Message runs its builder at construction, so the related node, the settings and the chain of
// parents must be in place before it. Several tests reuse one candidate, first without its related
// node to get an empty message, then with it to check the text, the error type and the guide
// article.
class MessagesAccordVerbes : public essai::AvecReglagesFR {
 protected:
  // The framework builds a new fixture object per test, so this runs before each body renders a
  // message.
  MessagesAccordVerbes() { InstalleRenduNoeuds(); }
};

// The same builder gives two endings here. The first candidate has «avoir» and an object on its
// right, the second has «être» and no object, so both conditions change between the two halves of
// the test.
TEST_F(MessagesAccordVerbes, AuxiliaireEtPlaceDuComplement) {
  Lectures l{{"il", "a", "pu", "cela"}, &perso_};
  SArbre* avoir = l.Noeud(l.Ajoute(Lu{.categorie = 206, .position = 1, .fixe = MotFixeAvoir}));
  // It shares position 1 with «avoir», where the sentence has «a». Its own text wins when it is
  // cited: the number message below ends with «est».
  SArbre* etre = l.Noeud(l.Ajoute(Lu{.categorie = 206, .position = 1, .texte = "est"}));
  SArbre* cela = l.Noeud(l.Ajoute(Lu{.categorie = 120, .position = 3}));
  // Relation 81 to «cela», at position 3 after the participle at 2, is what lets the message say
  // that the object is placed after. The next node is the same participle without that link.
  SArbre* puCod = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 2}), {Droite(cela, 81)});
  SArbre* pu = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 2}));

  CorrectionCandidateFR o(puCod, nullptr);
  // The braced list must deduce one element type, so the three builders need the same signature.
  // The candidate has no related node yet, and each of them answers with an empty text.
  for (const auto f :
       {&messages::MessageAccordPartPassePu_Invariable, &messages::MessageAccordPartPasseAvecAvoirSansCOD_Invariable,
        &messages::MessageAccordPartPasseAvecEtre_Pluriel})
    EXPECT_EQ(Message(f, o).texte, "") << "the auxiliary is cited or decides";
  // From here the candidate knows its auxiliary, and the builders that were silent in the loop
  // produce text.
  o.noeudReferent = avoir;
  const Message apres(&messages::MessageAccordPartPassePu_Invariable, o);
  // In the expected texts, the escape \v followed by G opens a cited word and \v followed by g
  // closes it. A change of these marks in the rendering breaks the comparisons even when the words
  // are right.
  EXPECT_EQ(apres.texte,
            "Le participe passé de \vGpu\vg est invariable (ici, son complément d’objet direct est placé après).");
  EXPECT_EQ(apres.resultat.typeErreur, EB_PPInvAvoirCODApres);
  EXPECT_EQ(apres.resultat.article, guides::G_PPAvecAvoir);
  EXPECT_NE(Message(&messages::MessageAccordPartPasseAvecAvoirSansCOD_Invariable, o)
                .texte.find("ne varie jamais, puisqu’il n’a jamais de complément d’objet direct."),
            std::string::npos);

  // Without an object the wording drops the remark on its place, and both the error type and the
  // article change with it. The two «avoir» builders then give the same sentence.
  CorrectionCandidateFR sansCod(pu, nullptr);
  sansCod.noeudReferent = etre;
  const Message jamais(&messages::MessageAccordPartPassePu_Invariable, sansCod);
  EXPECT_EQ(jamais.texte, "Le participe passé de \vGpu\vg ne varie jamais.");
  EXPECT_EQ(jamais.resultat.typeErreur, EB_PPInv);
  EXPECT_EQ(jamais.resultat.article, guides::G_PPTjrsInv);
  EXPECT_EQ(Message(&messages::MessageAccordPartPasseAvecAvoirSansCOD_Invariable, sansCod).texte,
            "Le participe passé de \vGpu\vg ne varie jamais.");
  // This builder cites both nodes: the participle comes from the candidate and the auxiliary from
  // its related node, which is why it was silent when that node was absent.
  const Message nombre(&messages::MessageAccordPartPasseAvecEtre_Pluriel, sansCod);
  EXPECT_EQ(nombre.texte, "\vGpu\vg doit être du même nombre que l’auxiliaire \vGest\vg.");
  EXPECT_EQ(nombre.resultat.nature, 63);
  EXPECT_EQ(nombre.resultat.niveau, 2u);
  EXPECT_EQ(nombre.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursGrammaireParticipe));
}

// After a determiner the participle looks like a noun (an alert); without an
// auxiliary before a simple form it was likely mistaken for another word.
TEST_F(MessagesAccordVerbes, ParticipeToujoursInvariable) {
  Lectures l{{"le", "plu"}, &perso_};
  // No node is made of the determiner and the candidate gets no related node, so the reading just
  // before the participle is enough to choose the noun wording.
  l.Ajoute(Lu{.categorie = 53, .position = 0});
  Mot* plu = l.Ajoute(Lu{.categorie = 151, .position = 1, .forme = "plaire"});
  CorrectionCandidateFR o(l.Noeud(plu), nullptr);
  const Message nom(&messages::MessageAccordPartPasse_Invariable, o);
  EXPECT_NE(nom.texte.find("semble être employé comme nom commun. Ajoutez-le à un dictionnaire personnel"),
            std::string::npos)
      << nom.texte;
  EXPECT_EQ(nom.resultat.typeErreur, EB_AVerifier);
  EXPECT_EQ(nom.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::AlertesGrammaireParticipe));

  // Here «il» gets no reading at all. The participle stands without a determiner or an auxiliary
  // before it, and the message goes from an alert to an error with a second sentence on the likely
  // confusion.
  Lectures m{{"il", "plu"}, &perso_};
  Mot* seul = m.Ajoute(Lu{.categorie = 151, .position = 1, .forme = "plaire"});
  CorrectionCandidateFR confondu(m.Noeud(seul), nullptr);
  const Message sansAuxiliaire(&messages::MessageAccordPartPasse_Invariable, confondu);
  EXPECT_NE(sansAuxiliaire.texte.find("a un participe passé invariable. Il semble que le participe passé du verbe"),
            std::string::npos)
      << sansAuxiliaire.texte;
  EXPECT_EQ(sansAuxiliaire.resultat.typeErreur, EB_PPInv);
  Lectures n{{"il", "a", "plu"}, &perso_};
  // A reading of category 206 at position 1, just before the participle at 2, is enough to remove
  // the sentence that starts with «Il semble».
  n.Ajoute(Lu{.categorie = 206, .position = 1});
  CorrectionCandidateFR avecAuxiliaire(n.Noeud(n.Ajoute(Lu{.categorie = 151, .position = 2})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordPartPasse_Invariable, avecAuxiliaire).texte.find("Il semble"),
            std::string::npos);
}

// The setting gates both messages, the one on the set expression as well as the one on the rule.
// Each candidate is run with the setting off, then on, without any other change.
TEST_F(MessagesAccordVerbes, PronomEnSelonLeReglage) {
  Lectures l{{"ils", "s'en", "sont", "donné", "à cœur joie"}, &perso_};
  SArbre* joie = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 4, .fixe = MotFixeACoeurJoie}));
  // The fixed word, the link 64 to «à cœur joie» and the syntactic trait set below distinguish
  // this node from «pris», which has none of them and gets the general wording.
  SArbre* donne = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 3, .fixe = MotFixeDonner}), {Droite(joie, 64)});
  donne->MetsTraitSyntaxique(2, true);
  // It takes position 3 like «donné», but its own text replaces the word of the sentence, so the
  // message cites «pris».
  SArbre* pris = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 3, .texte = "pris"}));
  CorrectionCandidateFR expression(donne, nullptr), autre(pris, nullptr);
  const auto f = &messages::MessageAccordPartPasse_Invariable_AvecEn;
  // The value is written before the builders run because they read it when called. A Message built
  // earlier keeps the result it had.
  reglages_->Mets(pos::kGeneralAccordPPAvecPronEnInv, false);
  EXPECT_EQ(Message(f, expression).texte, "");
  EXPECT_EQ(Message(f, autre).texte, "");
  reglages_->Mets(pos::kGeneralAccordPPAvecPronEnInv, true);
  const Message figee(f, expression);
  EXPECT_EQ(figee.texte,
            "Le participe passé \vGdonné\vg est invariable dans l’expression \vGs’en donner à cœur joie\vg.");
  // The result for the set expression carries an empty setting id, although it too needs the
  // setting on. The general message below does carry the id of that setting.
  EXPECT_EQ(figee.resultat.reglage, IdReglage());
  const Message reglee(f, autre);
  EXPECT_NE(reglee.texte.find("Vos réglages demandent que le participe passé (ici, \vGpris\vg)"), std::string::npos);
  EXPECT_EQ(reglee.resultat.reglage, IdReglageFR(pos::kGeneralAccordPPAvecPronEnInv));
  EXPECT_EQ(reglee.resultat.typeErreur, EB_PPInvCODEn);
}

TEST_F(MessagesAccordVerbes, FaireOuLaisserDevantInfinitif) {
  Lectures l{{"fait", "laissé"}, &perso_};
  // The fixed word alone separates the two candidates: both have category 151 and neither has a
  // link or a related node.
  CorrectionCandidateFR fait(l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 0, .fixe = MotFixeFaireV})), nullptr);
  CorrectionCandidateFR laisse(l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1, .fixe = MotFixeLaisser})), nullptr);
  // No infinitive is in the sentence and none is given to the candidate. The builder takes that
  // context as established by its caller and chooses between the two verbs.
  const auto f = &messages::MessageAccordPartPasseFaireOuLaisserROAvecCODInf_Invariable;
  const Message m(f, fait), n(f, laisse);
  EXPECT_EQ(m.texte, "Le participe passé de \vGfaire\vg est toujours invariable devant un infinitif.");
  EXPECT_EQ(m.resultat.typeErreur, EB_PPInvFaireSuiviDUnInf);
  EXPECT_EQ(m.resultat.reglage, IdReglage());
  // «laissé» depends on the spelling reform, so its result names the setting for rectified
  // spelling, whereas «fait» follows a rule with no setting attached.
  EXPECT_EQ(n.resultat.typeErreur, EB_ImposerReforme);
  EXPECT_EQ(n.resultat.article, guides::G_RectifLaisser);
  EXPECT_EQ(n.resultat.reglage, IdReglageFR(pos::kRectificationChoixRectificationOrthographe));
  EXPECT_EQ(n.resultat.nature, 47);
}

// The verb agrees with the collective, not with its complement (relation 92).
TEST_F(MessagesAccordVerbes, CollectifEtSonComplement) {
  Lectures l{{"la", "foule", "de", "gens", "crie"}, &perso_};
  SArbre* gens = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}));
  SArbre* foule = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}), {Droite(gens, 92)});
  // It has the same word and position as «foule» but no link 92, so the two differ just by the
  // complement the message has to cite.
  SArbre* seule = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* crie = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 4}));
  CorrectionCandidateFR o(crie, nullptr);
  const auto f = &messages::MessageAccordVerbeAvecCollectifPlurDeNSing_Pluriel;
  // Three states of one candidate follow: no related node, a related node without complement, then
  // one with it. The first two must give an empty result, not a sentence with a missing citation.
  EXPECT_TRUE(Message(f, o).resultat.EstVide());
  o.noeudReferent = seule;
  EXPECT_TRUE(Message(f, o).resultat.EstVide()) << "no complement to cite";
  o.noeudReferent = foule;
  const Message m(f, o);
  EXPECT_EQ(m.texte, "\vGcrie\vg s’accorde avec le collectif \vGfoule\vg et non avec son complément \vGgens\vg.");
  EXPECT_EQ(m.resultat.typeErreur, EB_AccFautif);
  EXPECT_EQ(m.resultat.nature, 66);
  EXPECT_EQ(m.resultat.niveau, 2u);
  EXPECT_EQ(m.resultat.article, guides::G_PDL109EspeceGenreSorte);
  EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursGrammaireVerbe));
}

// The conditional the context favours: an error tied to a referent, or an
// alert that proposes the present conditional.
TEST_F(MessagesAccordVerbes, FuturOuConditionnel) {
  Lectures l{{"il", "viendra"}, &perso_};
  // «viendra» is given category 45, a noun. The wording and the constants do not depend on this,
  // but no conditional can be formed from it, hence the empty suggestion at the end.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1})), nullptr);
  const Message erreur(&messages::MessageAccordVerbe_CondPresPersDuRef, o);
  EXPECT_EQ(erreur.texte, "Le contexte semble favoriser le conditionnel.");
  EXPECT_EQ(erreur.resultat.typeErreur, EB_FuturCond);
  EXPECT_EQ(erreur.resultat.nature, 59);
  EXPECT_EQ(erreur.resultat.niveau, 2u);
  EXPECT_EQ(erreur.resultat.article, guides::G_FuturEtCond);
  EXPECT_EQ(erreur.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursGrammaireVerbe));
  // The alert shares its error type and article with the error above. Nature, level (0 against 2)
  // and prism tell them apart.
  const Message alerte(&messages::MessageAlerteFuturPeutEtreConditionnel, o);
  EXPECT_EQ(alerte.texte, "Le contexte semble favoriser le conditionnel plutôt que le futur.");
  EXPECT_EQ(alerte.resultat.typeErreur, EB_FuturCond);
  EXPECT_EQ(alerte.resultat.nature, 15);
  EXPECT_EQ(alerte.resultat.niveau, 0u);
  EXPECT_EQ(alerte.resultat.article, guides::G_FuturEtCond);
  EXPECT_EQ(alerte.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::AlertesGrammaireVerbe));
  EXPECT_TRUE(alerte.resultat.suggestion.texte.EstVide()) << "a noun has no conditional";
}

// «plus d’un» and «moins de deux»: the pronoun or the noun of the subject,
// the subject cited whole (code 8) or as a group (code 5).
TEST_F(MessagesAccordVerbes, SujetsQuantifies) {
  Lectures l{{"plus", "d’un", "moins", "deux", "est", "viennent"}, &perso_};
  SArbre* plus = l.Noeud(l.Ajoute(Lu{.categorie = 36, .position = 0, .fixe = MotFixePlusAdvCompar}));
  SArbre* moins = l.Noeud(l.Ajoute(Lu{.categorie = 36, .position = 2, .fixe = MotFixeMoinsAdvCompar}));
  // The link 255 to the left carries the comparative. «un» with «plus» satisfies EstPlusDUn, and
  // «deux» with «moins» satisfies EstMoinsDeDeux.
  SArbre* unPlus = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1, .fixe = MotFixeUnNumCard}), {Gauche(plus, 255)});
  SArbre* deuxMoins = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 3, .fixe = MotFixeDeux}), {Gauche(moins, 255)});
  SArbre* unSeul = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1, .fixe = MotFixeUnNumCard}));
  // Its left link is «plus», despite the variable's name, so «deux» with the wrong comparative
  // must not count as «moins de deux». The number word and the comparative are both tested.
  SArbre* deuxMoinsUn = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 3, .fixe = MotFixeDeux}), {Gauche(plus, 255)});
  EXPECT_TRUE(unPlus->EstPlusDUn());
  EXPECT_FALSE(unSeul->EstPlusDUn());
  EXPECT_TRUE(deuxMoins->EstMoinsDeDeux());
  EXPECT_FALSE(deuxMoinsUn->EstMoinsDeDeux());
  EXPECT_FALSE(unPlus->EstMoinsDeDeux());

  CorrectionCandidateFR sing(l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 4})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordVerbeAvecSujet_P3Sing_PlusDUn, sing).texte, "");
  sing.noeudReferent = unPlus;
  const Message p(&messages::MessageAccordVerbeAvecSujet_P3Sing_PlusDUn, sing);
  // A search backwards from index 0 can match nowhere but at the start, so a result of 0 means the
  // text begins with this phrase. The rest of the sentence is left free.
  EXPECT_EQ(p.texte.rfind("\vGest\vg s’accorde au singulier avec le pronom singulier \vGd’un\vg, même si", 0), 0u)
      << p.texte;
  EXPECT_EQ(p.resultat.typeErreur, EB_HabituellementSing);
  EXPECT_EQ(p.resultat.article, guides::G_SujetPlusDUn);
  // The same number word without «plus» on its left does not silence the builder: it calls the
  // subject a noun instead of a pronoun.
  sing.noeudReferent = unSeul;
  EXPECT_NE(Message(&messages::MessageAccordVerbeAvecSujet_P3Sing_PlusDUn, sing).texte.find("avec le nom singulier"),
            std::string::npos);

  CorrectionCandidateFR plur(l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 5})), nullptr);
  // The plural message cites the number word, «deux», from the related node, as the singular one
  // cited «d’un».
  plur.noeudReferent = deuxMoins;
  const Message m(&messages::MessageAccordVerbeAvecSujet_P3Plur_MoinsDeDeux, plur);
  EXPECT_NE(m.texte.find("s’accorde au pluriel avec le pronom pluriel \vGdeux\vg"), std::string::npos) << m.texte;
  EXPECT_NE(m.texte.find("dénote l’idée de singularité."), std::string::npos);
  EXPECT_EQ(m.resultat.typeErreur, EB_PlurRequis);
  EXPECT_EQ(m.resultat.article, guides::G_SujetMoinsDeDeux);
}

// «l’un des X qui»: the record of the subject must have a parent whose node
// is an indefinite pronoun; no record further up is tried.
TEST_F(MessagesAccordVerbes, LUnDesXQuiParLaChaineDesLiens) {
  Lectures l{{"l’un", "des", "élèves", "qui", "viennent"}, &perso_};
  SArbre* un = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 0}));
  SArbre* autre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* eleves = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .nombre = 2}));
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 4})), nullptr);
  o.noeudReferent = eleves;
  // The records are linked by address, from the verb up: lien (verb), sujet («élèves»), milieu (a
  // noun), haut («l’un»). They are locals and must stay alive while the candidate points to them.
  Maman haut{.noeud = un};
  Maman milieu{.mere = &haut, .noeud = autre};
  Maman sujet{.mere = &milieu, .noeud = eleves};
  Maman lien{.mere = &sujet, .noeud = o.premierNoeud};
  o.maman = &lien;
  // The parent of the subject's record is the noun in milieu. The pronoun is two steps up, too
  // far, and the text stays empty.
  EXPECT_EQ(Message(&messages::MessageAccordVerbeAvecSujet_P3Plur_LUnDesXQui, o).texte, "");
  // Skipping milieu makes the pronoun the direct parent of the subject. Nothing else changes, and
  // the message appears with «l’un» cited.
  sujet.mere = &haut;
  const Message m(&messages::MessageAccordVerbeAvecSujet_P3Plur_LUnDesXQui, o);
  EXPECT_EQ(m.texte,
            "Ici, le verbe s’accorde au pluriel, puisque l’antécédent de \vGqui\vg est le complément pluriel "
            "\vGélèves\vg (et non le pronom singulier \vGl’un\vg).");
  EXPECT_EQ(m.resultat.article, guides::G_SujetQuiRelatif);
  // The records were declared after the candidate and are destroyed before it. Clearing the
  // pointer keeps the candidate from holding a dead address when its own destructor runs.
  o.maman = nullptr;
}

}  // namespace
