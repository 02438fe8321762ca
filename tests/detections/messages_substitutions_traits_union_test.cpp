// The plural, substitution, hyphen and diacritic messages made of pieces:
// the row's values, the nodes cited through their carriers, and the empty
// result when an object the message cites is missing; the branches chosen by
// the words, the tree, the user's spelling choice and the typed blanks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/guides.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;
using essai::Lecture;
using essai::Droite;
using essai::Gauche;

namespace {

// Checks the plural, substitution, hyphen and welding messages, whose sentences are assembled from
// the words and nodes of a candidate. The tests build readings, join them into nodes and links
// where the message needs a tree, then compare text, error type, nature, article, prism or
// setting. Many candidates are reused: a referent, a link or a proposed text is added between two
// calls to show which input opens or changes a message. The order of those changes is therefore
// part of each test, and an empty result marks a citation that can't be made.
TEST(MessagesSubstitutionsTraitsUnion, MorceauxEtValeurs) {
  InstalleRenduNoeuds();
  Lectures l{{"naif", "mange"}};
  // The candidate has a node but no referent yet. That is enough for the diaeresis message, which
  // cites nothing, but not for the «par» message below.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51})), nullptr);
  const Message trema(&messages::MessageOrtho_TremaRequis, o);
  EXPECT_EQ(trema.texte, "Ce mot s’écrit avec un tréma.");
  EXPECT_EQ(trema.resultat.typeErreur, EB_Trema);
  EXPECT_EQ(trema.resultat.article, 657);
  EXPECT_EQ(trema.resultat.prisme.Numero(), 132);
  EXPECT_EQ(trema.resultat.nature, 29);

  // «ne … par»: the verb is cited by its canonical form; without it, no message.
  EXPECT_TRUE(Message(&messages::MessageSubstitue_ParPas, o).resultat.EstVide());
  Mot* verbe = l.Ajoute(Lu{.categorie = 151, .position = 1});
  // The typed word is «mange» and the message must say «manger», so the canonical form has to be
  // set before the message is built.
  verbe->MetsFormeCanonique(kdt::ChaineN(u"manger"));
  o.noeudReferent = l.Noeud(verbe);
  const Message par(&messages::MessageSubstitue_ParPas, o);
  EXPECT_EQ(par.texte,
            "La présence de \vGne\vg à gauche du verbe \vGmanger\vg semble indiquer qu’on voulait écrire \vGpas\vg "
            "(adverbe négatif) plutôt que \vGpar\vg (préposition).");
  EXPECT_EQ(par.resultat.typeErreur, EB_MotMalEcrit);

  // This message is checked only for its setting and error type; the referent left from the
  // previous step plays no part in the expectations.
  const Message critique(&messages::MessageSubstitue_TelQueComme, o);
  EXPECT_EQ(critique.resultat.reglage, IdReglage(2, 4, 28));
  EXPECT_EQ(critique.resultat.typeErreur, EB_Critiquay);
}

// The plural messages say 67 when another reading starts where the word does,
// 64 for a word alone there or outside any analysis; «y» and «en» are named in
// lower case after the verb.
TEST(MessagesSubstitutionsTraitsUnion, PlurielSelonPhraseEtEuphonie) {
  // Position 0 will receive two readings and position 3 a single one, which is what separates
  // nature 67 from nature 64.
  Lectures l{{"cent", "Y", "il", "brocoli"}};
  CorrectionCandidateFR nombre(l.Ajoute(Lu{.categorie = 69, .forme = "cent"}), nullptr);
  // The returned pointer isn't needed: adding the reading is the point, since it makes a second
  // one start at position 0.
  l.Ajoute(Lu{.categorie = 71, .forme = "cent"});
  const Message dans(&messages::MessagePluriel_MotInvariable_NombreCard, nombre);
  EXPECT_EQ(dans.texte, "Le nombre \vGcent\vg est toujours invariable.");
  EXPECT_EQ(dans.resultat.nature, 67);
  EXPECT_EQ(dans.resultat.typeErreur, EB_FormePlurInexistante);
  EXPECT_EQ(dans.resultat.article, 510);
  EXPECT_EQ(dans.resultat.prisme.Numero(), 151);

  CorrectionCandidateFR seul(l.Ajoute(Lu{.categorie = 45, .position = 3}), nullptr);
  EXPECT_EQ(Message(&messages::MessagePluriel_PlurInexistant, seul).resultat.nature, 64);
  // Lecture returns a raw pointer that the test takes over here. The candidate is given only the
  // bare pointer, so this owner must outlive it.
  std::unique_ptr<Mot> horsAnalyse(Lecture(nullptr, "brocoli", 45));
  CorrectionCandidateFR hors(horsAnalyse.get(), nullptr);
  const Message sans(&messages::MessagePluriel_PlurInexistant, hors);
  EXPECT_EQ(sans.resultat.nature, 64);
  EXPECT_NE(sans.texte.find(" n’a pas de pluriel."), std::string::npos);
  EXPECT_EQ(sans.resultat.typeErreur, EB_FormePlurInexistante);

  // The candidate for «cent» is reused: the proposed text now supplies the cited word, while the
  // nature stays 67 because its position still holds two readings.
  nombre.texteCorrection = kdt::ChaineN(u"quelque");
  const Message quelque(&messages::MessagePluriel_MotInvariable_AdvQuelque, nombre);
  EXPECT_EQ(quelque.texte, "\vGquelque\vg, quand il est adverbe, s’écrit sans «s».");
  EXPECT_EQ(quelque.resultat.nature, 67);
  EXPECT_EQ(quelque.resultat.typeErreur, EB_Inv);

  struct Cas {
    Lu lu;
    const char* attendu;
  } cas[] = {
      {Lu{.categorie = 150, .position = 1}, "Il faut un trait d’union entre le verbe et le «y» qui suit."},
      {Lu{.categorie = 113, .position = 2}, "Il faut un trait d’union entre le verbe et le «t» qui suit."},
  };
  // The typed «Y» must come out as «y». The reading of category 113 is typed «il», yet the message
  // names «t», so in that case the name isn't the typed word.
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(l.Ajoute(c.lu), nullptr);
    const Message m(&messages::MessageTDURequis_Verbe_Euphonie, o);
    EXPECT_EQ(m.texte, c.attendu);
    EXPECT_EQ(m.resultat.nature, 31);
    EXPECT_EQ(m.resultat.article, 142);
    EXPECT_EQ(m.resultat.prisme.Numero(), 165);
  }
}

// «chevaux» for «cheval» only; the invariability of the traditional spelling by the trait's value.
TEST(MessagesSubstitutionsTraitsUnion, PlurielsIrreguliersEtInvariables) {
  Lectures l{{"chevals", "journals", "gratis"}};
  // The typed form and the base form differ: the message cites «chevals» as typed and gives
  // «chevaux» as the plural.
  CorrectionCandidateFR cheval(l.Ajoute(Lu{.categorie = 45, .fixe = MotFixeCheval, .forme = "cheval"}), nullptr);
  const Message chevaux(&messages::MessagePluriel_ChevalsJournals, cheval);
  EXPECT_EQ(chevaux.texte, "La forme plurielle \vGchevals\vg est incorrecte; seul le pluriel \vGchevaux\vg est accepté.");
  EXPECT_EQ(chevaux.resultat.typeErreur, EB_FormePlurIncorrecte);
  EXPECT_EQ(chevaux.resultat.article, 512);
  // This reading has no fixed-word code, unlike the one for «cheval», and the expected plural is
  // «journaux».
  CorrectionCandidateFR journal(l.Ajoute(Lu{.categorie = 45, .position = 1, .forme = "journal"}), nullptr);
  EXPECT_NE(Message(&messages::MessagePluriel_ChevalsJournals, journal).texte.find("seul le pluriel \vGjournaux\vg"),
            std::string::npos);

  // Trait 2678 names the variant's code.
  const auto variante = [](std::uint16_t code) {
    // Builds a value list with a single trait, 2678, holding one code entry. Code 3219 calls for
    // the traditional-spelling wording, whereas code 100 leaves the plain sentence.
    return std::vector<std::pair<std::uint16_t, ValeurTrait>>{
        {2678, ValeurTrait::Liste({{ValeurTrait::Entree::kCode, 0, {}, code, 0, {}}})}};
  };
  struct Cas {
    std::vector<std::pair<std::uint16_t, ValeurTrait>> valeurs;
    const char* propose;
    const char* texte;
    bool traditionnelle;
  } cas[] = {
      {{}, "", "\vGgratis\vg est invariable.", false},
      {variante(3219), "", "\vGgratis\vg est invariable en graphie traditionnelle.", true},
      {variante(100), "", "\vGgratis\vg est invariable.", false},
      {{}, "gratis pro deo", "\vGgratis pro deo\vg est invariable.", false},
  };
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45, .position = 2, .valeurs = c.valeurs}), nullptr);
    // A proposed text replaces the cited word, as «gratis pro deo» does in the last case; the
    // others cite «gratis».
    o.texteCorrection = kdt::ChaineN(c.propose);
    const Message m(&messages::MessagePluriel_PlurInvariable, o);
    // The word is cited with its category (render code 0x2802).
    EXPECT_TRUE(m.texte.ends_with(c.texte)) << m.texte;
    // The traditional wording has its own article, 463; the other cases point to the dictionary
    // definition.
    EXPECT_EQ(m.resultat.article, c.traditionnelle ? 463 : ArborescenceGuide::LienDicoDef()) << c.texte;
    EXPECT_EQ(m.resultat.typeErreur, EB_FormePlurInexistante);
  }
}

// Under the rectified spelling imposed, a welded prefix gets the rectified wording, its error
// type and the spelling setting, but for the exceptions' message; one typed blank is a welding.
TEST(MessagesSubstitutionsTraitsUnion, PrefixesSelonLaGraphieRectifiee) {
  InstalleRenduNoeuds();
  // The readings are created with this context's address, so it is declared before them and
  // outlives them.
  ContextePerso perso;
  auto reglages = std::make_shared<ReglagesFR>(perso);
  // The settings object is shared with the context. The test keeps its own pointer and uses it to
  // change the spelling choice afterwards.
  perso.InstalleReglages(1, reglages, true);
  reglages->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, 1);
  Lectures l{{"contre", "attaque"}, &perso};
  // Both prefix nodes are typed «contre» at position 0. This one has trait 3460 alone; the next
  // adds 991 and a typed blank, so any difference in the results comes from those two.
  SArbre* soude = l.Noeud(l.Ajoute(Lu{.categorie = 2, .traits = {3460}}));
  SArbre* libre = l.Noeud(l.Ajoute(Lu{.categorie = 2, .traits = {3460, 991}}));
  SArbre* attaque = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  libre->mot->MetsDrapeauxAccord(1u << 30);  // one blank typed after it
  // Expected only in the rows whose error type is one of the «Reforme» values; the other rows
  // expect the default identifier.
  const IdReglage rectification(2, 7, 3);
  using Builder = ResultatMessage* (*)(ResultatMessage*, CorrectionCandidateFR&);
  // Reading the table by builder shows the choices. MessageTDURequis_Prefixe_VerifRO mentions the
  // rectified spelling for the first node but not for the second.
  // MessageSoudure_SupprimerTDU_Prefixe_RO keeps one text for both, and its error type moves from
  // a superfluous hyphen to a required welding when a blank was typed.
  struct Cas {
    Builder f;
    SArbre* prefixe;
    const char* texte;
    std::uint16_t typeErreur, nature;
    IdReglage reglage;
  } cas[] = {
      {&messages::MessageTDURequis_Prefixe_VerifRO, soude,
       "Un nom formé avec le préfixe \vGcontre\vg\vG\u2060- \vg prend généralement un trait d’union en graphie "
       "rectifiée.",
       EB_TDURequisReforme, 91, rectification},
      {&messages::MessageTDURequis_Prefixe_VerifRO, libre,
       "Un nom formé avec le préfixe \vGcontre\vg\vG\u2060- \vg prend généralement un trait d’union.", EB_TDURequis,
       91, IdReglage()},
      {&messages::MessageTDURequis_Prefixe, soude,
       "Un nom formé avec le préfixe \vGcontre\vg\vG\u2060- \vg prend généralement un trait d’union.", EB_TDURequis,
       91, IdReglage()},
      {&messages::MessageTDURequis_Prefixe_Exceptions, soude,
       "Un mot formé avec le préfixe \vGcontre\vg s’écrit normalement sans trait d’union en graphie rectifiée, mais "
       "on le conserve exceptionnellement devant \vGattaque\vg.",
       EB_TDURequis, 91, IdReglage()},
      {&messages::MessageSoudure_SupprimerTDU_Prefixe_RO, soude,
       "Un mot formé avec le préfixe \vGcontre\vg s’écrit sans trait d’union en graphie rectifiée.",
       EB_TDUDeTropReforme, 91, rectification},
      {&messages::MessageSoudure_SupprimerTDU_Prefixe_RO, libre,
       "Un mot formé avec le préfixe \vGcontre\vg s’écrit sans trait d’union en graphie rectifiée.",
       EB_SoudureOblReforme, 91, rectification},
      {&messages::MessageSoudure_SupprimerEspace_Prefixe_VerifRO, libre,
       "Un mot formé avec le préfixe \vGcontre\vg s’écrit sans espace ni trait d’union.", EB_SoudureObl, 32,
       IdReglage()},
      {&messages::MessageSoudure_SupprimerTDU_Prefixe_VerifRO, soude,
       "Un mot formé avec le préfixe \vGcontre\vg s’écrit sans trait d’union en graphie rectifiée.",
       EB_TDUDeTropReforme, 91, rectification},
      {&messages::MessageSoudure_SupprimerEspace_Prefixe_TDUFac, soude,
       "Le préfixe \vGcontre\vg\vG\u2060-\vg se joint au mot suivant en s’y soudant ou avec un trait d’union, mais "
       "jamais avec une espace.",
       EB_TDUDeTrop, 32, IdReglage()},
  };
  for (const Cas& c : cas) {
    // The prefix is the first node and «attaque» the last; the exceptions' message cites both, the
    // other rows just the prefix.
    CorrectionCandidateFR o(c.prefixe, attaque, nullptr);
    const Message m(c.f, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur) << c.texte;
    EXPECT_EQ(m.resultat.nature, c.nature) << c.texte;
    EXPECT_EQ(m.resultat.reglage, c.reglage) << c.texte;
    // Article and prism don't vary with the builder or the prefix, so they are checked outside the
    // table.
    EXPECT_EQ(m.resultat.article, 242);
    EXPECT_EQ(m.resultat.prisme.Numero(), 135);
  }
}

// The hyphen messages that name a node chosen by its value, its word or its dependants, and
// the two «midi» alerts with their suggestions.
TEST(MessagesSubstitutionsTraitsUnion, TraitsDUnionSelonLesNoeuds) {
  InstalleRenduNoeuds();
  Lectures l{{"cent", "vingt", "clef", "avant", "midi", "saint", "Jean"}};
  // Makes a number node at the given position. The value is set separately from the typed word, so
  // a node typed «cent» can hold 21.
  const auto nombre = [&](int position, std::int64_t valeur) {
    Mot* m = l.Ajoute(Lu{.categorie = 71, .position = position});
    m->MetsValeurNumerique(valeur);
    return l.Noeud(m);
  };
  SArbre* cent = nombre(0, 100);
  SArbre* vingt = nombre(1, 20);
  CorrectionCandidateFR centVingt(cent, vingt, nullptr);
  // The limit is strict: 100 isn't below 100, so «cent» is the number named, and 20 passes.
  const Message trad(&messages::MessageTDUDeTrop_NombresPasInferieursA100, centVingt);
  EXPECT_EQ(trad.texte, "En graphie traditionnelle, le trait d’union n’est utilisé que pour unir deux nombres "
                        "inférieurs à cent. Or, \vGcent\vg ne l’est pas.");
  EXPECT_EQ(trad.resultat.typeErreur, EB_TDUDeTropTrad);
  EXPECT_EQ(trad.resultat.reglage, IdReglage(2, 7, 3));
  // Both values, 21 and 99, are under the limit, so there is no number to name and the result is
  // empty, even though the typed words are still «cent» and «vingt».
  CorrectionCandidateFR petits(nombre(0, 21), nombre(1, 99), nullptr);
  EXPECT_TRUE(Message(&messages::MessageTDUDeTrop_NombresPasInferieursA100, petits).resultat.EstVide());

  SArbre* clef = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .fixe = MotFixeClef}));
  // Typed «clef» like the node above but without its fixed-word code, so the two calls below
  // differ by that code alone.
  SArbre* autre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  CorrectionCandidateFR appos(cent, clef, nullptr);
  EXPECT_EQ(Message(&messages::MessageTDUDeTrop_DansAppos, appos).texte,
            "\vGclef\vg ne prend pas de trait d’union quand on l’appose à \vGcent\vg.");
  // Without the code, the message no longer cites «cent» and falls back on «un autre nom».
  appos.dernierNoeud = autre;
  EXPECT_EQ(Message(&messages::MessageTDUDeTrop_DansAppos, appos).texte,
            "\vGclef\vg ne prend pas de trait d’union quand on l’appose à un autre nom.");

  // The first two nodes share position 3 and the typed word «avant»; their fixed-word codes tell
  // the noun from the preposition.
  SArbre* avantMidi = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3, .fixe = MotFixeAvantMidi}));
  SArbre* avant = l.Noeud(l.Ajoute(Lu{.categorie = 153, .position = 3, .fixe = MotFixeAvantPrep1432}));
  SArbre* midi = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4}));
  CorrectionCandidateFR deTrop(avantMidi, nullptr);
  const Message alerte(&messages::MessageTDUDeTrop_AvantMidi_Alerte, deTrop);
  EXPECT_EQ(alerte.texte, "Si \vGavant\vg est ici une simple préposition, supprimez le trait d’union. Si \vGavant\vg "
                          "est plutôt un complément adverbial, préférez \vGcet\vg \vGavant\vg à l’écrit.");
  EXPECT_EQ(alerte.resultat.niveau, 0u);
  EXPECT_EQ(alerte.resultat.suggestion.texte, kdt::ChaineN(u"avant midi"));
  // The candidate now starts with a node that lacks the MotFixeAvantMidi code, and the suggestion
  // turns from «avant midi» to «après midi».
  deTrop.premierNoeud = midi;
  EXPECT_EQ(Message(&messages::MessageTDUDeTrop_AvantMidi_Alerte, deTrop).resultat.suggestion.texte,
            kdt::ChaineN(u"après midi"));
  // The opposite correction: preposition and noun are two nodes here, and the suggestion joins
  // them with a hyphen.
  CorrectionCandidateFR requis(avant, midi, nullptr);
  const Message nom(&messages::MessageTDURequis_AvantMidi_Alerte, requis);
  EXPECT_EQ(nom.texte, "Si \vGavant\vg \vGmidi\vg peut être remplacé par «soir» ou «matin», il s’agit du nom commun. "
                       "Le trait d’union est alors requis.");
  EXPECT_EQ(nom.resultat.suggestion.texte, kdt::ChaineN(u"avant-midi"));
  EXPECT_EQ(nom.resultat.prisme.Numero(), 180);
  EXPECT_EQ(nom.resultat.niveau, 0u);

  SArbre* saint = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 5, .fixe = MotFixeSaintAdj}));
  SArbre* jean = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 6}));
  // «saint» carries the code of the adjective, and both nodes are cited in the message.
  CorrectionCandidateFR expression(saint, jean, nullptr);
  EXPECT_EQ(Message(&messages::MessageTDURequis_AdjPreSaint, expression).texte,
            "Dans cette expression, \vGsaint\vg et \vGJean\vg sont normalement liés par un trait d’union.");
  // With «midi» in place of «saint» as first node, the address variant has nothing to say and
  // gives an empty result.
  expression.premierNoeud = midi;
  EXPECT_TRUE(Message(&messages::MessageTDURequis_AdjPreSaint_DansAdresse, expression).resultat.EstVide());

  // The particle is separated from the head of a noun group when the noun has a complement.
  SArbre* complement = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 6}));
  SArbre* nomSeul = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  // Same word and position as nomSeul, but with a dependant on its right through link 150. That
  // dependant changes «du nom» into «du noyau du groupe nominal».
  SArbre* nomComplete = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}), {Droite(complement, 150)});
  CorrectionCandidateFR particule(cent, midi, nullptr);
  // The modified noun is read from the referent node, so without it the result is empty even
  // though the candidate has two nodes.
  EXPECT_TRUE(Message(&messages::MessageTDUDeTrop_SurParticuleAdv, particule).resultat.EstVide());
  particule.noeudReferent = nomSeul;
  EXPECT_NE(Message(&messages::MessageTDUDeTrop_SurParticuleAdv, particule).texte.find(" séparée du nom qu’elle modifie, "),
            std::string::npos);
  particule.noeudReferent = nomComplete;
  EXPECT_NE(Message(&messages::MessageTDUDeTrop_SurParticuleAdv, particule)
                .texte.find(" séparée du noyau du groupe nominal qu’elle modifie, "),
            std::string::npos);
}

// The substitutions that read the visited link, the source reading or the related node.
TEST(MessagesSubstitutionsTraitsUnion, SubstitutionsSelonLeContexte) {
  InstalleRenduNoeuds();
  Lectures l{{"des", "autres", "grands", "amis", "très", "construit", "lui"}};
  SArbre* grands = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2}));
  // «grands» is attached as a left dependant of «amis» by link 151, which lets a message starting
  // from «des» reach the adjective as well as the noun.
  SArbre* amis = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}), {Gauche(grands, 151)});
  SArbre* des = l.Noeud(l.Ajoute(Lu{.categorie = 25}));
  CorrectionCandidateFR o(des, nullptr);
  // The candidate has no visited link yet, so the noun can't be reached and nothing is built.
  EXPECT_TRUE(Message(&messages::MessageSubstitue_DesAutresDAutres, o).resultat.EstVide());
  Maman lien{.noeud = amis};
  // The chain runs from «des» up to «amis» through mere. The candidate is handed the address of a
  // local variable, so both links must stay alive while messages are built from it.
  Maman visite{.mere = &lien, .noeud = des};
  o.maman = &visite;
  const Message adj(&messages::MessageSubstitue_DesAdjNDAdjN, o);
  EXPECT_EQ(adj.texte, "Le déterminant \vGdes\vg suivi d’un adjectif puis d’un nom pluriel relève de la langue orale "
                       "familière. À l’écrit, on préfèrera \vGde\vg\u00A0: \vGde \vg\vGgrands\vg \vGamis\vg.");
  EXPECT_EQ(adj.resultat.typeErreur, EB_Fam);
  EXPECT_EQ(adj.resultat.reglage, IdReglage(2, 3, 9));
  EXPECT_EQ(adj.resultat.nature, 40);
  // The same chain serves this message, which cites only the noun above «des» and not the
  // adjective.
  const Message personnes(&messages::MessageSubstitue_DesAutresPersonnesDAutresPersonnes, o);
  EXPECT_EQ(personnes.texte, "En français, dans ce contexte, on écrit \vGd’autres\vg \vGamis\vg, et non \vGdes autres…\vg");
  EXPECT_EQ(personnes.resultat.niveau, 2u);
  // This is the builder that gave an empty result before the chain was set; it now carries its
  // setting.
  EXPECT_EQ(Message(&messages::MessageSubstitue_DesAutresDAutres, o).resultat.reglage, IdReglage(2, 4, 21));

  // «très» from the source reading; another source word gives no message.
  Mot* tres = l.Ajoute(Lu{.categorie = 120, .position = 4, .fixe = MotFixeTres});
  Mot* beaucoup = l.Ajoute(Lu{.categorie = 120, .position = 4, .forme = "beaucoup"});
  CorrectionCandidateFR adverbe(beaucoup, nullptr);
  // «beaucoup» has no source reading at this point, so the word it stands for is unknown and the
  // result is empty.
  EXPECT_TRUE(Message(&messages::MessageSubstitue_TresBeaucoup, adverbe).resultat.EstVide());
  beaucoup->MetsLectureSource(tres);
  EXPECT_EQ(Message(&messages::MessageSubstitue_TresBeaucoup, adverbe).texte,
            "\vGtrès\vg modifie habituellement un adjectif ou un adverbe. Son emploi entre l’auxiliaire et le verbe "
            "est à éviter. Utilisez plutôt \vGbeaucoup.\vg");
  // The source reading is now «grands», which lacks the code of «très», so the message disappears
  // again.
  beaucoup->MetsLectureSource(grands->mot);
  EXPECT_TRUE(Message(&messages::MessageSubstitue_TresBeaucoup, adverbe).resultat.EstVide());

  // «con-» or «com-» after «que l’on»; the COD proviso by the verb's trait 2681.
  SArbre* construit = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 5, .traits = {2681}}));
  CorrectionCandidateFR on(des, nullptr);
  EXPECT_TRUE(Message(&messages::MessageSubstitue_QuOnQueLOn, on).resultat.EstVide());
  on.noeudReferent = construit;
  EXPECT_NE(Message(&messages::MessageSubstitue_QuOnQueLOn, on).texte.find("la syllabe \vGcon-\vg."), std::string::npos);
  // «amis» doesn't begin with «con», and the message then names «com-», so that syllable also
  // covers words that start with neither.
  on.noeudReferent = amis;
  EXPECT_NE(Message(&messages::MessageSubstitue_QuOnQueLOn, on).texte.find("la syllabe \vGcom-\vg."), std::string::npos);
  on.noeudReferent = construit;
  EXPECT_EQ(Message(&messages::MessageSubstitue_AuxAvoirEtreSansCOD, on).texte,
            "\vGconstruit\vg se conjugue avec l’auxiliaire \vGêtre\vg (sauf quand il a un COD).");

  // The equivalence of a quantity: what the value is not, unless the unit has an SI prefix.
  SArbre* quantite = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  // The value comes from the candidate's node and the quantity from its referent; the unit is
  // still absent, which gives the empty result checked first.
  CorrectionCandidateFR equivalence(grands, nullptr);
  equivalence.noeudReferent = quantite;
  EXPECT_TRUE(Message(&messages::MessageSubstitue_NombreIncoherent_AvecQuantite, equivalence).resultat.EstVide());
  Maman unite{.noeud = amis};
  // The unit is the node one step above the number, so the candidate reaches it through this
  // link's mere.
  Maman versUnite{.mere = &unite, .noeud = grands};
  equivalence.maman = &versUnite;
  const Message sansPrefixe(&messages::MessageSubstitue_NombreIncoherent_AvecQuantite, equivalence);
  EXPECT_NE(sansPrefixe.texte.find(" équivaut à \vGgrands\vg (et non à "), std::string::npos) << sansPrefixe.texte;
  EXPECT_EQ(sansPrefixe.resultat.typeErreur, EB_EquivalenceNombres);
  // Changing the node inside the existing link is enough: versUnite still points to that link, so
  // the candidate sees the new unit. Trait 1198 on «km» removes the «et non à» part.
  unite.noeud = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3, .traits = {1198}, .forme = "km"}));
  const Message prefixe(&messages::MessageSubstitue_NombreIncoherent_AvecQuantite, equivalence);
  EXPECT_TRUE(prefixe.texte.ends_with(" équivaut à \vGgrands\vg.")) << prefixe.texte;

  // The reflexive pronoun names the related node, or else the proposed text with its blanks cleaned.
  CorrectionCandidateFR se(l.Ajoute(Lu{.categorie = 108, .position = 6}), nullptr);
  EXPECT_TRUE(Message(&messages::MessageSubstitue_SeMe, se).resultat.EstVide());
  // Leading and trailing blanks go and inner runs shrink to one: the text is cited as «toi et
  // moi».
  se.texteCorrection = kdt::ChaineN(u"  toi   et moi ");
  const Message texte(&messages::MessageSubstitue_SeMe, se);
  EXPECT_EQ(texte.texte, "Le pronom réfléchi doit être de même personne que ce qu’il représente: \vGtoi et moi\vg.");
  EXPECT_EQ(texte.resultat.typeErreur, EB_AccPersFautifPronRefl);
}

}  // namespace
