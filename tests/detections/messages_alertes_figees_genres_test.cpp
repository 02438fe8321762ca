// The register, fixed-expression, gender, time, homophone, impropriety,
// inversion and superlative alerts: the row constants, the empty result when
// a cited node is missing, and each branch that changes the wording.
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
#include "message_essai.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// No test here relies on another: each builds its own word list and nodes once the constructor has
// installed the node rendering.
class MessagesAlertesFigeesGenres : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesFigeesGenres() { InstalleRenduNoeuds(); }
};

// Substring test for messages whose other parts are not at stake; the caller prints the full text
// where a failure would need it.
bool Contient(const Message& m, const char* partie) { return m.texte.find(partie) != std::string::npos; }

// Fixed and cited rows: their constants, and the empty result of a row that
// needs the related node when it is missing.
TEST_F(MessagesAlertesFigeesGenres, LignesEtNoeudLieRequis) {
  Lectures l{{"tout", "mangé"}, &perso_};
  SArbre* tout = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 0}));
  SArbre* mange = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 1}));
  // One row per message. The partie column is a fragment of the wording, and the last three
  // columns are the constants that the result must carry along with it.
  struct Cas {
    FonctionMessage f;
    bool besoinNoeudLie;
    const char* partie;
    std::uint16_t typeErreur;
    std::uint32_t niveau;
    std::int32_t article;
  } cas[] = {
      {&messages::MessageAccordFamTPourTu_Euphonie, false, "L’emploi de \vGt’\vg au lieu de \vGtu\vg relève", EB_Fam,
       2, guides::G_TuElidayFam},
      {&messages::MessageAlerteFamToutDevantPP, false, "Déplacez \vGtout\vg devant ", EB_FamSynt, 1, guides::G_Fam},
      {&messages::MessageAlerteHomoAuFinaleAuFinal, false, "il faut écrire \vGau final\vg.", EB_HomoPossible, 0,
       guides::G_Homonyme},
      {&messages::MessageAlerteImpropreLaPlupartDeMereSing, true, " suivi d'un complément singulier comme ", EB_Vx, 0,
       guides::G_SujetLaPlupart},
      {&messages::MessageAlerteLesUnsQueLesAutres, true, "\vG que les autres\vg suppose un contexte pluriel.",
       EB_HabituellementPlur, 1, guides::G_AccordAdjNom},
      {&messages::MessageAlerteInversionFautive, false, "car il ne s’agit pas d’une question directe.",
       EB_InversionFautive, 2, guides::G_StructInterroIndir},
  };
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(tout, mange, nullptr);
    // Rows that don't set besoinNoeudLie run with no related node at all, which proves that they
    // can do without one. The others must first give an empty text, then a full one once the node
    // is there.
    if (c.besoinNoeudLie) {
      EXPECT_EQ(Message(c.f, o).texte, "") << c.partie;
      o.noeudReferent = mange;
    }
    const Message m(c.f, o);
    EXPECT_TRUE(Contient(m, c.partie)) << m.texte;
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur) << c.partie;
    EXPECT_EQ(m.resultat.niveau, c.niveau) << c.partie;
    EXPECT_EQ(m.resultat.article, c.article) << c.partie;
  }
  // A single node is enough for the suggestion «final», although the loop above used a candidate
  // with a first and a last node.
  CorrectionCandidateFR o(tout, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteHomoAuFinaleAuFinal, o).resultat.suggestion.texte, kdt::ChaineN("final"));
}

// «plus» proposes «plus tôt»; «tellement» «de si bonne heure» without citing
// it; any other word «de» or «d’» and itself.
TEST_F(MessagesAlertesFigeesGenres, TropDeBonneHeure) {
  Lectures l{{"plus", "tellement", "trop", "assez", "heure"}, &perso_};
  // Only «plus» and «tellement» carry a fixed word, and it is what selects their special wording;
  // «trop» and «assez» take the general path.
  SArbre* plus = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 0, .fixe = MotFixePlusAdvCompar}));
  SArbre* tellement = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 1, .fixe = MotFixeTellement}));
  SArbre* trop = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 2}));
  SArbre* assez = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 3}));
  SArbre* heure = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4}));
  // The fin column pins the end of each text. «tellement» is replaced by «si», «trop» is cited
  // after "de " and «assez» directly after "d’", since it begins with a vowel.
  struct Cas {
    SArbre* n;
    const char* fin;
  } cas[] = {
      {plus, "Elle peut être remplacée par \vGplus tôt\vg (ou par \vGde meilleure heure\vg qui, cependant, relève de "
             "la langue soutenue)."},
      {tellement, "Dites plutôt \vGde \vg\vGsi bonne heure\vg."},
      {trop, "Dites plutôt \vGde \vg\vGtrop\vg \vGbonne heure\vg."},
      {assez, "Dites plutôt \vGd’\vg\vGassez\vg \vGbonne heure\vg."},
  };
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(c.n, nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteFamTropDeBonneHeure, o).texte, "");
    // The related node «heure» is required even though its word is not what varies between the
    // rows; the check just before shows the empty text without it.
    o.noeudReferent = heure;
    const Message m(&messages::MessageAlerteFamTropDeBonneHeure, o);
    EXPECT_TRUE(m.texte.ends_with(c.fin)) << m.texte;
    // Checks both directions at once: "Dites plutôt" must be present for the three other words and
    // absent for «plus», whose text says "Elle peut être remplacée" instead.
    EXPECT_EQ(m.texte.find("Dites plutôt ") != std::string::npos, c.n != plus) << m.texte;
  }
}

// The wording follows the flags (masculine when none is set), the clause on
// the words to agree needs a right-hand complement, and the grave flag makes
// an error; the number is cited only for a word that varies in it.
TEST_F(MessagesAlertesFigeesGenres, GeneralementDansExpressionEtRequiertSouvent) {
  Lectures l{{"mère", "de", "famille", "bien"}, &perso_};
  SArbre* famille = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  // mere and seule are the same word at the same position; the sole difference is this right-hand
  // dependent of relation 40, so any difference in wording between them comes from it.
  SArbre* mere = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}), {Droite(famille, 40)});
  SArbre* seule = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  SArbre* bien = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 3}));
  CorrectionCandidateFR o(mere, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteFigee_MereHabituellementMasc, o).texte, "");
  // The related node is the word cited after "dans cette expression avec"; without it the message
  // has been shown empty.
  o.noeudReferent = famille;
  const Message masc(&messages::MessageAlerteFigee_MereHabituellementMasc, o);
  EXPECT_TRUE(Contient(masc, " est généralement au masculin dans cette expression avec ")) << masc.texte;
  EXPECT_TRUE(Contient(masc, "; si c’est le cas, accordez en conséquence tous les mots se rapportant à "));
  EXPECT_EQ(masc.resultat.typeErreur, EB_HabituellementMasc);
  EXPECT_EQ(masc.resultat.niveau, 2u);
  EXPECT_EQ(masc.resultat.prisme.Numero(), IdPrisme{ePrismeFR::ErreursGrammaireNom}.Numero());
  CorrectionCandidateFR sansComplement(seule, nullptr);
  sansComplement.noeudReferent = famille;
  // The text must end right after «famille», which proves that the clause asking to agree the
  // other words has not been appended. This variant also stays at level 0, against 2 for the
  // masculine one above.
  const Message sing(&messages::MessageAlerteFigee_HabituellementSingInterroge, sansComplement);
  EXPECT_TRUE(sing.texte.ends_with(" est généralement au singulier dans cette expression avec \vGfamille\vg."))
      << sing.texte;
  EXPECT_EQ(sing.resultat.typeErreur, EB_HabituellementSing);
  EXPECT_EQ(sing.resultat.niveau, 0u);

  const Message varie(&messages::MessageAlerteFilleSing_PlurRequis, sansComplement);
  EXPECT_TRUE(Contient(varie, " requiert souvent le pluriel dans cette construction. ")) << varie.texte;
  EXPECT_EQ(varie.resultat.typeErreur, EB_PlurRequis);
  CorrectionCandidateFR invariable(bien, nullptr);
  invariable.noeudReferent = famille;
  const Message m(&messages::MessageAlerteFillePlur_SingRequis, invariable);
  // The expectation is taken from the node's own VarieEnNombre, not written down, so it holds
  // whichever way the reading answers. Comparing the two booleans requires the short sentence when
  // the word does not vary and forbids it when it does.
  EXPECT_EQ(m.texte.ends_with("Vérifiez que \vGbien\vg est correct."), !bien->VarieEnNombre()) << m.texte;
  // Same two-way comparison for the opposite wording: the number is named exactly when the node
  // varies in number.
  EXPECT_EQ(Contient(Message(&messages::MessageAlerteFillePlur_SingRequis, sansComplement), " au pluriel est correct."),
            seule->VarieEnNombre());
}

// «gens» names the gender it requires; a first name of a gender other than
// 1 counts as feminine.
TEST_F(MessagesAlertesFigeesGenres, GenresIncompatibles) {
  Lectures l{{"Jean", "Madame", "gens"}, &perso_};
  // Genre 3 stands for a name of both genders. The first message treats it as feminine, whereas
  // the last one in this test gives no text because of it.
  SArbre* jean = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 0, .genre = 3}));
  // The reading gives «Madame» genre 1, and the text accordingly speaks of "sexe masculin". It is
  // the recorded gender that drives the sentence, not the word.
  SArbre* madame = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 1}));
  SArbre* gens = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .genre = 1}));
  CorrectionCandidateFR o(jean, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteGenreIncompatible_TitreDeCivilitayEtPrenom, o).texte, "");
  o.noeudReferent = madame;
  EXPECT_EQ(Message(&messages::MessageAlerteGenreIncompatible_TitreDeCivilitayEtPrenom, o).texte,
            "Le prénom \vGJean\vg est féminin. Assurez-vous qu’il convient à \vGMadame\vg, qui désigne une personne "
            "de sexe masculin.");
  CorrectionCandidateFR g(gens, nullptr);
  // Both nodes carry genre 1, so the "féminin" that the text says is required is not the recorded
  // gender of either of them.
  g.noeudReferent = madame;
  const Message m(&messages::MessageAlerteGenreIncompatible_Gens, g);
  EXPECT_TRUE(Contient(m, ", toujours masculin, ne doit pas être employé avec \vGMadame\vg, car le féminin est requis"))
      << m.texte;
  // Node A of «mon maison» is the related node, whose gender is named.
  CorrectionCandidateFR maison(jean, nullptr);
  // One candidate serves two messages: the first opens with the related node «gens» and its
  // gender, the second is empty.
  maison.noeudReferent = gens;
  const Message mm(&messages::MessageAlerteGenreIncompatible_MonOuMaMaison, maison);
  EXPECT_TRUE(mm.texte.starts_with("\vGgens\vg, toujours masculin, et ")) << mm.texte;
  EXPECT_EQ(Message(&messages::MessageAlerteGenreIncompatible_DetNom, maison).texte, "");  // Jean: both genders
}

// The hiatus says «juste» only for adjacent nodes and «après» when the related
// node comes first.
TEST_F(MessagesAlertesFigeesGenres, HiatusDeGenre) {
  Lectures l{{"robe", "et", "chapeau", "neufs"}, &perso_};
  SArbre* robe = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .genre = 2}));
  SArbre* chapeau = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .genre = 1}));
  SArbre* neufs = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 3, .genre = 1}));
  struct Cas {
    // May be null, as in the last row: the position of the first node is then unknown, and the
    // wording falls back to "devant".
    SArbre* premier;
    SArbre* lie;
    const char* partie;
  } cas[] = {
      {neufs, chapeau, ", placé juste après \vGchapeau\vg, provoque"},
      {neufs, robe, ", placé après \vGrobe\vg, provoque"},
      {robe, chapeau, ", placé devant \vGchapeau\vg, provoque"},
      {nullptr, chapeau, ", placé devant \vGchapeau\vg, provoque"},
  };
  // Traced by position: neufs at 3 and chapeau at 2 are neighbours, giving "juste après"; robe at
  // 0 is before neufs but not next to it, giving "après"; robe as first node comes before chapeau
  // at 2, giving "devant".
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(c.premier, nullptr);
    o.noeudReferent = c.lie;
    const Message m(&messages::MessageAlerteHiatusDeGenreSurCoordEt, o);
    EXPECT_TRUE(Contient(m, c.partie)) << m.texte;
    EXPECT_EQ(m.resultat.article, guides::G_AdjAvecNomsUnisParEt);
  }
  // No related node is set on this candidate, so the «ou» variant has nothing to place the
  // adjective against and returns no text.
  CorrectionCandidateFR o(neufs, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteHiatusDeGenreSurCoordOu, o).texte, "");
}

// The time builders need the number left of the unit (relation 122).
TEST_F(MessagesAlertesFigeesGenres, HeureUniforme) {
  Lectures l{{"dix", "h", "30"}, &perso_};
  SArbre* dix = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 0}));
  SArbre* trente = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 2}));
  // The number before the unit is found as its left dependent, the one after it is passed as
  // noeudReferent. The text cites both, «dix» then «30», so losing either link would break the
  // sentence.
  SArbre* h = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}), {Gauche(dix, 122)});
  SArbre* seul = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  CorrectionCandidateFR o(h, nullptr);
  o.noeudReferent = trente;
  const Message m(&messages::MessageAlerteHeureAuLongSiNombresEnToutesLettres, o);
  EXPECT_TRUE(Contient(m, "(ici \vGdix\vg et \vG30\vg) dans l’indication de l’heure")) << m.texte;
  EXPECT_EQ(m.resultat.typeErreur, EB_HeureAbrevOuFormeLongue);
  CorrectionCandidateFR sansNombre(seul, nullptr);
  // The second number is supplied, so the empty text can only be due to the unit having no number
  // on its left.
  sansNombre.noeudReferent = trente;
  EXPECT_EQ(Message(&messages::MessageAlerteHeureAbrevSiNombresEnChiffres, sansNombre).texte, "");
}

// The one-word adverb of «bien», «si», «plus», «aussi» only; the split form
// falls back to «plus».
TEST_F(MessagesAlertesFigeesGenres, AussitotEtAussiTot) {
  Lectures l{{"bien", "tôt", "très", "aussitôt"}, &perso_};
  // The fixed word on «bien» is what allows «bientôt» to be formed; «très» below is left without
  // one to serve as the refused case.
  SArbre* bien = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 0, .fixe = MotFixeBienAdv}));
  SArbre* tot = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 1}));
  SArbre* tres = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 2}));
  SArbre* aussitot = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 3, .fixe = MotFixeAussitotAdv}));
  CorrectionCandidateFR o(bien, tot, nullptr);
  const Message m(&messages::MessageAlerteHomoAussiTotAussitot, o);
  EXPECT_TRUE(Contient(m, "Sinon, c’est \vGbientôt\vg (en un mot) qu’il faut écrire.")) << m.texte;
  EXPECT_EQ(m.resultat.suggestion.texte, kdt::ChaineN("bientôt"));
  // The last node is the same «tôt» as before, so the empty text is due to the first word alone.
  CorrectionCandidateFR autre(tres, tot, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteHomoAussiTotAussitot, autre).texte, "");
  CorrectionCandidateFR un(aussitot, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteHomoAussitotAussiTot, un).resultat.suggestion.texte,
            kdt::ChaineN("aussi tôt"));
  // The node's word is "très", yet the suggestion is "plus tôt": without the fixed word
  // «aussitôt», the text of the node is not used to build the split form.
  CorrectionCandidateFR plus(tres, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteHomoAussitotAussiTot, plus).resultat.suggestion.texte,
            kdt::ChaineN("plus tôt"));
}

// «au niveau» is an error only with a complement of relation 40.
TEST_F(MessagesAlertesFigeesGenres, AuNiveauSelonSonComplement) {
  Lectures l{{"au", "niveau", "prix"}, &perso_};
  SArbre* prix = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  SArbre* avec = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}), {Droite(prix, 40)});
  SArbre* sans = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  // Both candidates are on the word «niveau»; they differ only by the dependent «prix». With it
  // the result has level 2, without it level 0, and the setting changes as well, while the text
  // must stay the same.
  CorrectionCandidateFR erreur(avec, nullptr), alerte(sans, nullptr);
  const Message e(&messages::MessageAlerteImpropreAuNiveau, erreur), a(&messages::MessageAlerteImpropreAuNiveau, alerte);
  EXPECT_EQ(e.texte, a.texte);
  EXPECT_EQ(e.resultat.niveau, 2u);
  EXPECT_EQ(a.resultat.niveau, 0u);
  EXPECT_NE(e.resultat.reglage, a.resultat.reglage);
}

// «chez l’» is written against the cited word, the other forms with a space.
TEST_F(MessagesAlertesFigeesGenres, AllerAuDocteur) {
  Lectures l{{"aller", "au", "ophtalmologiste", "coiffeuse"}, &perso_};
  SArbre* aller = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 0, .fixe = MotFixeAller}));
  SArbre* au = l.Noeud(l.Ajoute(Lu{.categorie = 4, .position = 1}));
  SArbre* ophtalmo = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  SArbre* coiffeuse = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}));
  // Neither noun has a genre in its reading. «ophtalmologiste» begins with a vowel and takes "chez
  // l’" with no space; «coiffeuse» takes "chez la" and a space.
  for (auto [m, fin] : {std::pair{ophtalmo, "utilisez plutôt \vGchez l’\vg\vGophtalmologiste\vg."},
                        std::pair{coiffeuse, "utilisez plutôt \vGchez la\vg \vGcoiffeuse\vg."}}) {
    CorrectionCandidateFR o(au, nullptr);
    // The related node is the verb, not the person visited. With the verb alone the text is still
    // empty, because the noun comes from the maman chain built below.
    o.noeudReferent = aller;
    EXPECT_EQ(Message(&messages::MessageAlerteImpropreAllerAuDocteur, o).texte, "");
    // racine holds the noun and has no parent; lien holds «au» and points up to racine, so going
    // one step up from the candidate's node reaches the noun. Both are locals and must outlive the
    // message call.
    Maman racine{nullptr, m, 0}, lien{&racine, au, 10};
    o.maman = &lien;
    const Message r(&messages::MessageAlerteImpropreAllerAuDocteur, o);
    EXPECT_TRUE(r.texte.starts_with("Si l’expression \vGaller\vg ")) << r.texte;
    EXPECT_TRUE(r.texte.ends_with(fin)) << r.texte;
  }
}

// No space after an elided pronoun; the stressed pronoun follows its person and number.
TEST_F(MessagesAlertesFigeesGenres, MEtreClair) {
  Lectures l{{"m’", "est", "clair", "nous"}, &perso_};
  // The morpho bit 0x4 marks this pronoun as elided, which removes the space before «est». «nous»
  // has no such bit and keeps its space.
  SArbre* me = l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 0, .nombre = 1, .personnes = 1, .morpho = 0x4}));
  SArbre* nous = l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 3, .nombre = 2, .personnes = 1}));
  SArbre* clair = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2}));
  // The adjective is not passed separately: it is cited from the verb's right-hand dependent of
  // relation 50.
  SArbre* est = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}), {Droite(clair, 50)});
  CorrectionCandidateFR o(est, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteImpropreMEtreClair, o).texte, "");
  o.noeudReferent = me;
  const Message m(&messages::MessageAlerteImpropreMEtreClair, o);
  EXPECT_TRUE(m.texte.starts_with("\vGm’\vg\vGest\vg \vGclair\vg est une impropriété.")) << m.texte;
  EXPECT_TRUE(m.texte.ends_with(" \vGpour\vg \vGmoi\vg.")) << m.texte;
  // Only the related pronoun changes on the same candidate. Both pronouns are of person 1, so it
  // is the number, 1 or 2, that turns the ending from «moi» into «nous». The verb is cited as
  // written, without being agreed.
  o.noeudReferent = nous;
  const Message p(&messages::MessageAlerteImpropreMEtreClair, o);
  EXPECT_TRUE(p.texte.starts_with("\vGnous\vg \vGest\vg")) << p.texte;
  EXPECT_TRUE(p.texte.ends_with(" \vGpour\vg \vGnous\vg.")) << p.texte;
}

// «meilleur» in the related node's gender and number (an undetermined gender
// counts as feminine; «bien» gives both); «point de vue» after the number and gender.
TEST_F(MessagesAlertesFigeesGenres, PlusBonEtPointDeVue) {
  Lectures l{{"plus", "bon"}, &perso_};
  SArbre* plus = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 0}));
  // The row holds the reading itself, and the loop adds it to the word list. Every row uses the
  // word "bon", so the expected forms come from the fields alone.
  struct Cas {
    Lu lu;
    const char* meilleur;
    const char* pointDeVue;
  } cas[] = {
      {Lu{.categorie = 51, .position = 1, .genre = 1, .nombre = 1}, "\vGmeilleur\vg.", "«point de vue \vGdu…\vg»"},
      {Lu{.categorie = 51, .position = 1, .genre = 3, .nombre = 1}, "\vGmeilleure\vg.",
       "«point de vue \vGdu, de la\vg ou \vGdes…\vg»"},
      {Lu{.categorie = 51, .position = 1, .genre = 2, .nombre = 2}, "\vGmeilleures\vg.", "«point de vue \vGdes…\vg»"},
      {Lu{.categorie = 51, .position = 1, .fixe = MotFixeBienAdj, .genre = 1, .nombre = 1}, "\vGmeilleur(es)\vg.",
       "«point de vue \vGdu…\vg»"},
  };
  // Genre 1 singular gives «meilleur» and «du…»; genre 3 singular gives «meilleure» but leaves the
  // article open, "du, de la ou des…"; number 2 gives «meilleures» and "des…" alone. The fixed
  // «bien» changes only the first message: its article still follows genre 1.
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(plus, nullptr);
    o.noeudReferent = l.Noeud(l.Ajoute(c.lu));
    const Message b(&messages::MessageAlerteImproprePlusBon, o), p(&messages::MessageAlerteImproprePointDeVue, o);
    EXPECT_TRUE(b.texte.ends_with(c.meilleur)) << b.texte;
    EXPECT_TRUE(p.texte.ends_with(c.pointDeVue)) << p.texte;
  }
}

// «week» alone, in a construction of allowed dependents, or any other.
TEST_F(MessagesAlertesFigeesGenres, XWeek) {
  Lectures l{{"fashion", "week"}, &perso_};
  SArbre* week = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .fixe = MotFixeWeek}));
  SArbre* autre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  // «fashion» is the head here and «week» its right-hand dependent of relation 122; the candidate
  // then runs from the first to the second. The proposed form reverses them, «la semaine» first,
  // with «du» before a noun whose reading has genre 1.
  SArbre* fashion = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .genre = 1}), {Droite(week, 122)});
  CorrectionCandidateFR seul(week, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteImpropreXWeek, seul).texte,
            "Il est préférable d'utiliser le mot \vGsemaine\vg en français.");
  CorrectionCandidateFR construction(fashion, week, nullptr);
  const Message m(&messages::MessageAlerteImpropreXWeek, construction);
  EXPECT_TRUE(m.texte.ends_with("On écrit plutôt \vGla semaine\vg \vGdu\vg \vGfashion\vg.")) << m.texte;
  EXPECT_EQ(m.resultat.typeErreur, EB_Anglic);
  // «fashion» still has the fixed «week» as its dependent, but the candidate's last node is a
  // plain reading of the same word. The empty text shows that the last node must carry the fixed
  // word.
  CorrectionCandidateFR sansWeek(fashion, autre, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteImpropreXWeek, sansWeek).texte, "");
}

// «je» is not cited; the degree of «le plus» comes from the adverb left of the
// adjective, else from the adjective itself.
TEST_F(MessagesAlertesFigeesGenres, InversionEtLePlus) {
  Lectures l{{"je", "il", "plus", "grand", "pire"}, &perso_};
  SArbre* je = l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 0, .fixe = MotFixeJe}));
  SArbre* il = l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 1}));
  SArbre* plus = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 2, .fixe = MotFixePlusAdvCompar}));
  SArbre* grand = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 3}), {Gauche(plus, 20)});
  SArbre* pire = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 4, .fixe = MotFixePireAdj}));
  CorrectionCandidateFR oJe(je, nullptr), oIl(il, nullptr);
  // For «je» the text gives a ready-made example and leaves motsReferences empty; for another
  // pronoun it cites the word itself. The fixed word on the node selects between the two.
  const Message mJe(&messages::MessageAlerteInversionRequise, oJe), mIl(&messages::MessageAlerteInversionRequise, oIl);
  EXPECT_TRUE(Contient(mJe, "(«Par quoi commencè-je?»)")) << mJe.texte;
  EXPECT_TRUE(mJe.resultat.motsReferences.empty());
  EXPECT_TRUE(Contient(mIl, "le pronom sujet \vGil\vg à droite du verbe accompagné d’un trait d’union.")) << mIl.texte;
  CorrectionCandidateFR o(il, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteLePlusAdjNonMascOuSing, o).texte, "");
  // «grand» has «plus» as its left dependent of relation 20, hence "au plus haut degré" after the
  // cited adjective. «pire», set next, has no adverb and gives "au pire degré" without being
  // cited, since it expresses the degree by itself.
  o.noeudReferent = grand;
  EXPECT_TRUE(Contient(Message(&messages::MessageAlerteLePlusAdjNonMascOuSing, o),
                       "si on veut signifier «\vGgrand\vg au plus haut degré» en comparant"));
  o.noeudReferent = pire;
  EXPECT_TRUE(Contient(Message(&messages::MessageAlerteLePlusAdjNonMascOuSing, o),
                       "si on veut signifier «au pire degré» en comparant"));
  // «beaucoup pire»: «bien» is said instead.
  CorrectionCandidateFR beaucoup(plus, nullptr);
  beaucoup.noeudReferent = pire;
  EXPECT_TRUE(Contient(Message(&messages::MessageAlerteInusiteAdvBeaucoupSurAdj, beaucoup),
                       " est un tour inusité; on dit plutôt \vGbien\vg \vGpire\vg."));
  // The same adverb node with an ordinary adjective gets a milder sentence: the turn is no longer
  // called unusual, only said not to be condemned. The fixed word on the adjective makes the
  // difference.
  beaucoup.noeudReferent = grand;
  EXPECT_TRUE(Contient(Message(&messages::MessageAlerteInusiteAdvBeaucoupSurAdj, beaucoup), " ne soit pas condamné, "));
}

}  // namespace
