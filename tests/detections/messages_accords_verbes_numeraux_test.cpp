// The agreement messages of verbs with unusual subjects, of the mood a
// trigger demands, of «vingt» and «cent» and of «vous-même(s)»: the branch
// each chooses and the constants it passes.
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
#include "mots/message_detection.h"
#include "reglages/positions_reglages.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Runs message builders on small hand-made readings and compares the text and constants they
// return. A test adds readings to a Lectures, turns them into tree nodes, puts a node in a
// CorrectionCandidateFR, then hands builder and candidate to Message, which exposes texte and
// resultat. The branch taken depends on what the nodes carry (category, number, links, fixed
// word), while the word list supplies the words cited. Several tests change one candidate between
// calls, so the order of their assertions matters.
class MessagesAccordsVerbesNumeraux : public essai::AvecReglagesFR {
 protected:
  // GoogleTest constructs a new fixture for each test, so the rendering is installed before a test
  // body runs, even when a filter selects a single test.
  MessagesAccordsVerbesNumeraux() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsVerbesNumeraux, ModeDemandeParLeDeclencheur) {
  using Builder = ResultatMessage* (*)(ResultatMessage*, CorrectionCandidateFR&);
  struct Cas {
    Builder f;
    const char* fin;
    std::uint16_t typeErreur, nature;
  };
  Lectures l{{"quand", "viendra", "si"}, &perso_};
  SArbre* verbe = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  SArbre* conjonction = l.Noeud(l.Ajoute(Lu{.categorie = 153, .position = 0}));
  SArbre* nom = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  // The last three rows end in the same "l’indicatif." and differ in typeErreur, so the text alone
  // would not reveal two of these builders being swapped.
  for (const Cas& cas : {
           Cas{&messages::MessageAccordVerbeAvecDeclencheurTrConditionnel_Conditionnel, "le conditionnel.",
               EB_TempsFautif, 59},
           Cas{&messages::MessageAccordVerbeAvecDeclencheurTrCondOuSubj_Conditionnel,
               "le subjonctif (ou conditionnel).", EB_ModeFautif, 59},
           Cas{&messages::MessageAccordVerbeAvecDeclencheurTrIndicFutur_Futur, "le futur.", EB_TempsFautif, 90},
           Cas{&messages::MessageAccordVerbeAvecDeclencheurTrIndic_Indicatif, "l’indicatif.", EB_ModeFautif, 58},
           Cas{&messages::MessageAccordVerbeAvecDeclencheurTrIndic_ImparfIndic, "l’indicatif.", EB_FuturCond, 59},
           Cas{&messages::MessageAccordVerbeAvecDeclencheurTrIndic_FuturIndic, "l’indicatif.", EB_ImparfaitCond, 59},
       }) {
    // A new candidate per row starts without a referent again. Declared outside the loop, it would
    // still hold nom from the row before, and the check for an empty text would fail.
    CorrectionCandidateFR o(verbe, nullptr);
    EXPECT_EQ(Message(cas.f, o).texte, "");  // no trigger
    o.noeudReferent = conjonction;
    const Message m(cas.f, o);
    // Compares the tail of the text in bytes: "le futur." takes the last 9, "l’indicatif." the
    // last 14, because the curly apostrophe is three bytes in UTF-8. The text must be at least as
    // long as the ending, or the unsigned subtraction wraps.
    EXPECT_EQ(m.texte.substr(m.texte.size() - std::string(cas.fin).size()), cas.fin) << m.texte;
    EXPECT_NE(m.texte.find(" demande "), std::string::npos) << m.texte;
    EXPECT_EQ(m.resultat.typeErreur, cas.typeErreur);
    EXPECT_EQ(m.resultat.nature, cas.nature);
    EXPECT_EQ(m.resultat.article, guides::G_ModeSelonConj);
    // Only the referent's category changes, from 153 to 45, and that is enough to move the article
    // from G_ModeSelonConj to G_ModeSelonRegime.
    o.noeudReferent = nom;
    EXPECT_EQ(Message(cas.f, o).resultat.article, guides::G_ModeSelonRegime);
  }
}

TEST_F(MessagesAccordsVerbesNumeraux, SujetAutonymeClasseParPersonneEtNombre) {
  struct Cas {
    std::uint8_t personnes, nombre;
    std::uint16_t typeErreur, nature;
  };
  // The rows behave like a comparison with personnes 4 and nombre 1. If only the person departs,
  // as in {1, 1}, the error is one of person; if only the number departs, as in {4, 2}, it is one
  // of number. When both or neither depart, the general EB_AccFautif with nature 66 is used.
  for (const Cas& cas : {Cas{4, 1, EB_AccFautif, 66}, Cas{1, 1, EB_AccPersFautifSujetVerbe, 72},
                         Cas{4, 2, EB_AccEnNbreFautif, 63}, Cas{1, 2, EB_AccFautif, 66}}) {
    Lectures l{{"«Les", "Misérables»", "sont"}, &perso_};
    // A longueur of 2 makes the title cover positions 0 and 1, which is why the verb sits at
    // position 2.
    SArbre* titre = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 0, .longueur = 2}));
    SArbre* verbe = l.Noeud(l.Ajoute(
        Lu{.categorie = 151, .position = 2, .nombre = cas.nombre, .modes = 1, .temps = 1, .personnes = cas.personnes}));
    CorrectionCandidateFR o(verbe, nullptr);
    EXPECT_EQ(Message(&messages::MessageAccordVerbeAvecSujetAutonyme_P3SingLex, o).texte, "");
    o.noeudReferent = titre;
    const Message m(&messages::MessageAccordVerbeAvecSujetAutonyme_P3SingLex, o);
    EXPECT_EQ(m.resultat.typeErreur, cas.typeErreur) << int(verbe->DonnePersonne()) << int(verbe->DonneNombreLex());
    EXPECT_EQ(m.resultat.nature, cas.nature);
    EXPECT_NE(m.texte.find(", qui, en tant que nom commercial, permet l’accord au singulier."), std::string::npos)
        << m.texte;
  }
}

TEST_F(MessagesAccordsVerbesNumeraux, SujetPourcentageSelonSonComplement) {
  struct Cas {
    std::uint8_t nombreVerbe, nombreComplement, nombrePourcent;
    const char* debut;  // empty: no message
    std::uint16_t typeErreur;
  };
  // When verb and complement share a number, the text names that number, so {1, 1, 2} requires the
  // singular even though the builder's name ends in _Pluriel. When they differ, the percentage's
  // own number decides: {1, 2, 2} requires the plural with «10 %», and {1, 2, 1} gives no message.
  for (const Cas& cas :
       {Cas{1, 1, 2, "\vG10 %\vg et son complément \vGclasse\vg sont au singulier: ", EB_SingRequis},
        Cas{2, 2, 2, "\vG10 %\vg et son complément \vGclasse\vg sont au pluriel: ", EB_PlurRequis},
        Cas{1, 2, 2, "\vGa\vg s’accorde au pluriel avec \vG10 %\vg", EB_PlurRequis}, Cas{1, 2, 1, "", 0}}) {
    Lectures l{{"10 %", "classe", "a"}, &perso_};
    // The complement is built first because the percentage's node takes it as its right-hand link
    // 92.
    SArbre* classe = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .nombre = cas.nombreComplement}));
    SArbre* pourcent =
        l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .nombre = cas.nombrePourcent}), {Droite(classe, 92)});
    SArbre* verbe = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 2, .nombre = cas.nombreVerbe}));
    CorrectionCandidateFR o(verbe, nullptr);
    o.noeudReferent = pourcent;
    const Message m(&messages::MessageAccordVerbeAvecSujetPourcent_Pluriel, o);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // An empty debut matches whatever the text is, hence the separate check in the else branch.
    EXPECT_EQ(m.texte.rfind(cas.debut, 0), 0u) << m.texte;
    if (*cas.debut) {
      EXPECT_EQ(m.resultat.typeErreur, cas.typeErreur);
      EXPECT_EQ(m.resultat.article, guides::G_SujetMoinsDeDeux);
    } else {
      EXPECT_EQ(m.texte, "");
    }
  }
}

TEST_F(MessagesAccordsVerbesNumeraux, VingtEtCentSuiviDUnNombreOuDeTranquille) {
  struct Cas {
    bool nombre, tranquille, apres;  // a number after (16); «tranquille» or another word after (160)
    const char* milieu;              // null: no message
  };
  // Without a number, the word linked by 160 counts only if its fixed word is MotFixeTranquille.
  // With a number as well, the third row gets the «puisque» wording although fixe is 0, so the 160
  // link prevails over the plain «suivi d’un autre».
  for (const Cas& cas : {Cas{true, false, false, "quand il est suivi d’un autre"},
                         Cas{false, true, true, "puisque \vGtranquille\vg joue ici le rôle d’un"},
                         Cas{true, false, true, "puisque \vGtranquille\vg joue ici le rôle d’un"},
                         Cas{false, false, true, nullptr}, Cas{false, false, false, nullptr}}) {
    Lectures l{{"cent", "trois", "tranquille"}, &perso_};
    SArbre* trois = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1}));
    // The word at position 2 is spelled the same in all rows; only its fixed word tells the second
    // row from the fourth.
    SArbre* suite = l.Noeud(
        l.Ajoute(Lu{.categorie = 51, .position = 2, .fixe = NoMotFixe(cas.tranquille ? MotFixeTranquille : 0)}));
    std::vector<essai::Lien> liens;
    if (cas.nombre) liens.push_back(Droite(trois, 16));
    if (cas.apres) liens.push_back(Droite(suite, 160));
    Mot* mot = l.Ajoute(Lu{.categorie = 69, .position = 0});
    // The links are written out as a braced list for none, one or two of them; when both exist,
    // the number's link comes first.
    SArbre* cent = liens.empty()       ? l.Noeud(mot)
                   : liens.size() == 1 ? l.Noeud(mot, {liens[0]})
                                       : l.Noeud(mot, {liens[0], liens[1]});
    CorrectionCandidateFR o(cent, nullptr);
    const Message m(&messages::MessageAccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier, o);
    // The null test also keeps a null milieu out of the concatenation, where building a string
    // from it would be undefined behaviour.
    EXPECT_EQ(m.texte, cas.milieu ? std::string("\vGcent\vg reste invariable ") + cas.milieu + " nombre qui s’y ajoute."
                                  : std::string());
  }
}

TEST_F(MessagesAccordsVerbesNumeraux, ReglagesPortesParLesMessages) {
  Lectures l{{"cent", "vous-mêmes"}, &perso_};
  SArbre* cent = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 0}));
  CorrectionCandidateFR o(cent, nullptr);
  // Both builders write the same sentence, so only the error type, the article and the setting
  // tell them apart: the first carries a default IdReglage, the second the spelling-reform
  // setting.
  const Message trad(&messages::MessageAccordVingtEtCentPasEnFinDeNombre_Singulier, o);
  const Message rectif(&messages::MessageAccordVingtEtCentPasEnFinDeNombreRectif_Singulier, o);
  EXPECT_EQ(trad.texte, "\vGcent\vg reste invariable quand il n’est pas en fin de nombre.");
  EXPECT_EQ(rectif.texte, trad.texte);
  EXPECT_EQ(trad.resultat.typeErreur, EB_Inv);
  EXPECT_EQ(trad.resultat.reglage, IdReglage());
  EXPECT_EQ(rectif.resultat.typeErreur, EB_ImposerReforme);
  EXPECT_EQ(rectif.resultat.article, guides::G_RectifTDUNum);
  EXPECT_EQ(rectif.resultat.reglage, IdReglageFR(reglages_fr::pos::kRectificationChoixRectificationOrthographe));
  for (auto f :
       {&messages::MessageAccordVousMemes_ReglagePluriel, &messages::MessageAccordVousMemes_ReglageSingulier}) {
    const Message v(f, o);
    EXPECT_EQ(v.resultat.reglage, IdReglageFR(reglages_fr::pos::kPronomsVous));
    EXPECT_EQ(v.resultat.article, guides::G_PlurModestie);
  }
  // The sentence cites the candidate's first node, here «cent», because the builder does not check
  // that the word is a form of «vous-même».
  const Message p(&messages::MessageAccordVousMemesViendrezTousGInvalideRGrammPron_Pluriel, o);
  EXPECT_EQ(p.texte, "Dans ce contexte, \vGcent\vg doit nécessairemement être au pluriel.");
  EXPECT_EQ(p.resultat.article, 0);
}

TEST_F(MessagesAccordsVerbesNumeraux, MultiplicateurDeVingtEtCent) {
  Lectures l{{"quatre", "vingts", "ans"}, &perso_};
  SArbre* quatre = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 0}));
  SArbre* vingt = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1}), {Gauche(quatre, 202)});
  // Same word and position as vingt but without the left link 202, so there is no multiplier to
  // cite and both builders stay empty even with a referent set.
  SArbre* seul = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1}));
  SArbre* ans = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  CorrectionCandidateFR o(seul, nullptr);
  o.noeudReferent = ans;
  EXPECT_EQ(Message(&messages::MessageAccordVingtEtCent_Pluriel, o).texte, "");
  EXPECT_EQ(Message(&messages::MessageAccordVingtEtCentPasEnFinDeNombreTrad_Pluriel, o).texte, "");
  o.premierNoeud = vingt;
  EXPECT_EQ(Message(&messages::MessageAccordVingtEtCent_Pluriel, o).texte,
            "\vGvingts\vg doit être ici pluriel, car il est multiplié par \vGquatre\vg et il termine le nombre.");
  EXPECT_EQ(Message(&messages::MessageAccordVingtEtCentPasEnFinDeNombreTrad_Pluriel, o).texte,
            "Parce qu’il est multiplié par \vGquatre\vg, le nombre \vGvingts\vg doit être pluriel (\vGans\vg, qui le "
            "suit, n’empêche pas l’accord), sauf si l’on veut appliquer la graphie rectifiée.");
  // This builder cites two nodes, the multiplier and the following noun, so removing the referent
  // empties it although the multiplier is still there.
  o.noeudReferent = nullptr;
  EXPECT_EQ(Message(&messages::MessageAccordVingtEtCentPasEnFinDeNombreTrad_Pluriel, o).texte, "");
}

}  // namespace
