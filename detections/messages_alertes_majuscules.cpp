// The capital-letter alerts whose answer depends on the sense or on the name
// the word belongs to («à la chinoise», «aux Basques», a commercial
// institution, «code», «Morse», «cour», events and trophies, points of the
// compass, «saint», «côte» in a street name, titles of newspapers and legal
// texts, courtesy and function titles): each message states the rule both
// ways. premierNoeud is the word the alert is on, noeudLie (noeudReferent)
// the name or complement it is judged with.
#include <cstdint>

#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// Each setting goes with a family of alerts in this file: this one with most wordings that depend
// on the sense, kInhabituelles with the alerts typed EB_MajusNonPertinente, kGentiles with the two
// on names of peoples. An alert whose field list stops at kPrisme names no setting, as for the
// points of the compass, «saint» and the lower-case newspaper title.
const IdReglage kFacultatives = IdReglageFR(pos::kMajusculesAlerterMajusculesFacultatives);
const IdReglage kInhabituelles = IdReglageFR(pos::kMajusculesMajusculesInhabituelles);
const IdReglage kGentiles = IdReglageFR(pos::kMajusculesAlerterGentiles);
constexpr ePrismeFR kPrisme = ePrismeFR::AlertesOrthographeMajuscule;

// Gives nullptr when the candidate has no first node, so callers test the pointer before they use
// it.
Mot* MotPremier(const CorrectionCandidateFR& o) { return o.premierNoeud ? o.premierNoeud->DonneMot() : nullptr; }
// A missing word answers false, so callers fall through to their wording for other words; an event
// alert without a word speaks of «Coupe», for instance.
bool PremierEstFixe(const CorrectionCandidateFR& o, NoMotFixe fixe) {
  const Mot* m = MotPremier(o);
  return m && m->EstMotFixe(fixe);
}
// Asks the node, not the word, which case is due. Without a node the answer is false, and the
// callers then choose the sentence that explains when a capital is needed, with the matching
// EB_Majus type.
bool PremierDoitPrendreMajuscule(const CorrectionCandidateFR& o) {
  return o.premierNoeud && o.premierNoeud->DoitPrendreMajuscule(false);
}
// Without a word the answer is false, so the callers treat the word as one written with a capital.
bool PremierEnMinuscule(const CorrectionCandidateFR& o) {
  Mot* m = MotPremier(o);
  return m && EstMinusculeAutorisee(m);
}
bool PremierCommenceParVoyelle(const CorrectionCandidateFR& o) {
  const Mot* m = MotPremier(o);
  return m && m->CommenceParVoyelle();
}

// A point of the compass used as a noun: «midi» has its own sentence, the
// other points are cited with their article. The text is built apart and
// appended, as the two alerts share that frame.
ResultatMessage* RemplisPointCardinalNom(ResultatMessage* out, CorrectionCandidateFR& o, std::uint16_t typeErreur,
                                         const char* midi, const char* avant, const char* apres) {
  // The sentence is built in its own context and then added to c as a block. Both are locals that
  // live until RemplisAlerte has returned, which matters because c is given the address of texte.
  typContexte texte;
  // «midi» must be tested first: its sentence is a complete template about the south of France,
  // whereas avant and apres are fragments that need an article and the word between them.
  if (PremierEstFixe(o, MotFixeMidi)) {
    AjouteGabarit(texte, o, midi);
  } else {
    // The article must agree with the word cited next: «est» gives «l’est», with no space after
    // the apostrophe, while «nord» gives «le nord», with the space inside the marked text. A
    // missing word takes «le ».
    texte.AjouteTexte(avant).AjouteTexte(PremierCommenceParVoyelle(o) ? "\vGl’\vg" : "\vGle \vg");
    AjouteGabarit(texte, o, "⟨premierNoeud:1⟩");
    texte.AjouteTexte(apres);
  }
  typContexte c;
  c.AjouteContexte(&texte);
  // The text field is null because the sentence is already in c. The same pattern serves the other
  // alerts here that assemble their text piece by piece.
  return RemplisAlerte(out, c, {nullptr, typeErreur, 23, 0, 920, kPrisme});
}

}  // namespace

// S1: the sense in which the word changes its case (the first of its sense
// traits); S2: the sense the analysis found.
ResultatMessage* MessageAlerteMajusSem(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  kdt::ChaineN s1;
  // The order of this list is a priority: a node with both 303 and 3180 is described by 303.
  // Reordering the numbers changes the sense that is cited.
  for (std::int32_t trait : {306, 303, 304, 3180, 3182, 3181, 3183, 3958})
    if (n->ATrait(trait)) {
      // The search ends at the first trait present, even if its text is empty. s1 then stays empty
      // and the general sentence below is used.
      s1 = n->DonneTexteTrait3(trait);
      break;
    }
  const kdt::ChaineN s2 = n->DonneTexteDescriptif();
  const bool minuscule = PremierEnMinuscule(o);
  typContexte c;
  // There are three wordings: no known sense for the change of case, a single sense (s2 empty or
  // equal to s1), or two different senses to contrast. Testing s1 first keeps the later sentences
  // from citing an empty sense.
  if (s1.EstVide()) {
    AjouteGabarit(c, o,
                  "Selon son sens, ⟨premierNoeud:1002⟩ s’écrit tantôt avec une majuscule, tantôt avec une "
                  "minuscule.");
  } else if (s2.EstVide() || s2 == s1) {
    c.AjouteTexte("Au sens de ").AjouteChaine(s1);
    // A lower-case word is told to take the capital in this sense. A capitalised one is confirmed,
    // with a reminder that another sense would need the lower case.
    AjouteGabarit(c, o,
                  minuscule ? ", ⟨premierNoeud:1002⟩ doit prendre la majuscule."
                            : ", ⟨premierNoeud:1002⟩ prend bien une majuscule. Sinon, il faut une minuscule.");
  } else {
    // With two senses, the case due according to the node decides which one is confirmed; the case
    // as written serves for the error type at the end.
    const bool majuscule = n->DoitPrendreMajuscule(false);
    AjouteGabarit(c, o,
                  majuscule ? "⟨premierNoeud:1002⟩ prend bien une majuscule au sens de "
                            : "⟨premierNoeud:1002⟩ prend bien une minuscule au sens de ");
    // s1 belongs with the capital and s2 with the lower case, so the two swap places with the
    // verdict. When the capital is due, the text reads «majuscule au sens de» s1, then «au sens
    // de» s2 «il faut une minuscule»; otherwise s2 is confirmed first and s1 calls for the
    // capital.
    c.AjouteChaine(majuscule ? s1 : s2).AjouteTexte(". Toutefois, au sens de ").AjouteChaine(majuscule ? s2 : s1);
    c.AjouteTexte(majuscule ? ", il faut une minuscule." : ", il faut une majuscule.");
  }
  // The type names the change the user may have to make, not the present state: a word in lower
  // case gets EB_MajusSelonSens, a capitalised one EB_MinusSelonSens.
  return RemplisAlerte(
      out, c, {nullptr, minuscule ? EB_MajusSelonSens : EB_MinusSelonSens, 23, 0, 611, kPrisme, kFacultatives});
}

ResultatMessage* MessageAlerteMajusGentileSelonSensALaChinoise(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence describes the opposite case to the one the node calls for. If a capital is due,
  // the user is told when the lower case would be right («à la manière d’une…»), and the reverse
  // otherwise.
  return PremierDoitPrendreMajuscule(o)
             ? RemplisAlerte(out, o,
                             {"⟨premierNoeud:1⟩ s’écrit avec une minuscule s’il signifie «à la manière d’une "
                              "⟨premierNoeud:1⟩».",
                              EB_MinusGentileSelonSens, 23, 0, 500, kPrisme, kGentiles})
             : RemplisAlerte(
                   out, o,
                   {"⟨premierNoeud:1⟩ s’écrit avec une majuscule s’il signifie «à une personne ⟨premierNoeud:1⟩».",
                    EB_MajusGentileSelonSens, 23, 0, 500, kPrisme, kGentiles});
}
// Needs no branch: it gives the same rule and type whatever case the node calls for, unlike the «à
// la chinoise» alert.
ResultatMessage* MessageAlerteMajusGentileSelonSensAuxBasques(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:1⟩ prend une majuscule s’il désigne les personnes habitant une région donnée.",
                        EB_MajusGentileSelonSens, 23, 0, 500, kPrisme, kGentiles});
}
// Both readings, the official name and the ordinary thoroughfare, fit in one text, so the case of
// the word is not tested.
ResultatMessage* MessageAlerteMajusOKSiInstitutionCommerciale(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Si ⟨premierNoeud:7⟩ ⟨noeudLie:6⟩ est le nom officiel d’une institution commerciale, la majuscule "
       "sur ⟨premierNoeud:7⟩ est correcte. Si ⟨premierNoeud:7⟩ est plutôt le nom générique de la voie de "
       "communication, il prend la minuscule.",
       EB_MajusNonPertinente, 15, 1, 287, kPrisme, kInhabituelles});
}
ResultatMessage* MessageAlerteMajusSelonSensCode(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The word is written out in the text instead of being cited from the node, so its capital
  // follows its place in the sentence: «code» inside the first, «Code» at the head of the second.
  return PremierDoitPrendreMajuscule(o)
             ? RemplisAlerte(
                   out, o,
                   {"La majuscule est acceptée seulement si \vGcode\vg désigne (avec son complément) un ensemble "
                    "de lois très précis. Ajustez au besoin.",
                    EB_MinusSelonSens, 23, 0, 610, kPrisme, kFacultatives})
             : RemplisAlerte(
                   out, o,
                   {"\vGCode\vg s’écrit avec une majuscule s’il désigne (avec son complément) un ensemble de lois "
                    "très précis. Ajustez au besoin.",
                    EB_MajusSelonSens, 23, 0, 610, kPrisme, kFacultatives});
}
// Cites the head of the link being visited.
ResultatMessage* MessageAlerteMajusSelonSensCodeMorse(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The word cited comes from this tree and not from premierNoeud, so this is the pointer that has
  // to be checked. Without it the expression before «Morse» could not be named and the message is
  // left empty.
  SArbre* mere = o.DonneArbreMaman();
  if (!mere) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("C’est généralement le nom propre qu’on emploie dans l’expression ");
  c.AjouteRefMot(mere->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" \vGMorse\vg, mais l’emploi de la minuscule tend à s’imposer dans l’usage.");
  // Passes one more field after the setting, the capitalised name that the text presents as the
  // general usage.
  return RemplisAlerte(out, c, {nullptr, EB_MajusSelonSens, 23, 0, 611, kPrisme, kFacultatives, "Morse"});
}
// Counterpart of MessageAlerteMinusSelonSensCour: the two share their numbers, prism and setting,
// and differ in the sentence and in the direction of the error type. Keep them in step.
ResultatMessage* MessageAlerteMajusSelonSensCour(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Si \vGcour\vg est utilisé dans le nom d’un organisme judiciaire unique, la majuscule initiale est "
       "requise.",
       EB_MajusSelonSens, 22, 0, 611, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMajusSelonSensEvenementAvecApposNP(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence cites noeudLie right after «Grand Prix» or «Coupe», so without that node no
  // message is made.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  // Any word other than MotFixePrix is presented as «Coupe», so a new kind of trophy sent here
  // would need its own case.
  c.AjouteTexte("Quand ").AjouteTexte(PremierEstFixe(o, MotFixePrix) ? "\vGGrand Prix\vg" : "\vGCoupe\vg");
  AjouteGabarit(c, o,
                " ⟨noeudLie:1⟩ désigne l’évènement, la majuscule est requise. Si on parle du trophée, alors on "
                "l'écrit avec une minuscule.");
  return RemplisAlerte(out, c, {nullptr, EB_MajusSelonSens, 23, 0, 602, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMajusSelonSensEvenementSembleDenomEven(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"S’il s’agit de la dénomination officielle d’un évènement, le mot ⟨premierNoeud:1⟩ doit prendre une "
       "majuscule puisqu’il a un caractère unique.",
       EB_MajusSelonSens, 23, 0, 601, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMajusSelonSensEvenementSembleDenomRecomp(ResultatMessage* out, CorrectionCandidateFR& o) {
  // «coupe» and «prix» can name the event itself, so the text speaks of an event or an award. For
  // another word it says «d’un prix ou d’une récompense».
  const bool evenement = PremierEstFixe(o, MotFixeCoupe) || PremierEstFixe(o, MotFixePrix);
  typContexte c;
  c.AjouteTexte("S’il s’agit ")
      .AjouteTexte(evenement ? "de la dénomination officielle d’un évènement ou d’une récompense"
                             : "de la dénomination officielle d’un prix ou d’une récompense");
  AjouteGabarit(c, o, ", le mot ⟨premierNoeud:1⟩ doit prendre une majuscule puisqu’il a un caractère unique.");
  return RemplisAlerte(out, c, {nullptr, EB_MajusSelonSens, 23, 0, 602, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMajusSelonSensPointCardinalNom(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The three texts go in the order midi, avant, apres. The last two are halves of one sentence:
  // avant must end with a space and apres must begin with one, since the helper adds none.
  return RemplisPointCardinalNom(
      out, o, EB_MajusSelonSens,
      "Si ⟨premierNoeud:1⟩ signifie ici «sud de la France ou du continent européen», la majuscule initiale est "
      "requise.",
      "La minuscule est correcte si ",
      " désigne ici la direction ou l’emplacement. S’il désigne plutôt un territoire spécifique, il faut l’écrire "
      "avec une majuscule.");
}
ResultatMessage* MessageAlerteMinusSelonSensPointCardinalNom(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Mirrors the previous alert: the capital is now the form said to be correct, so territory and
  // direction change places and the type becomes EB_MinusSelonSens.
  return RemplisPointCardinalNom(
      out, o, EB_MinusSelonSens,
      "Si ⟨premierNoeud:1⟩ ne signifie pas «sud de la France ou du continent européen», la minuscule initiale est "
      "requise.",
      "La majuscule est correcte si ",
      " désigne ici un territoire spécifique. S’il désigne plutôt la direction ou l’emplacement, il faut l’écrire "
      "avec une minuscule.");
}
// «saint» written in lower case joins the name with a hyphen when it is not
// the saint himself.
ResultatMessage* MessageAlerteMajusSelonSensSaint(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both wordings below cite the linked name, so the alert is dropped when there is none.
  if (!o.noeudReferent) return MessageVide(out);
  // Only gender 2 gives the feminine phrase; any other value, or a missing node, gives «le saint
  // lui-même».
  const char* personne =
      o.premierNoeud && o.premierNoeud->DonneGenreLex() == 2 ? "la sainte elle-même" : "le saint lui-même";
  typContexte c;
  // The condition is turned round with the case. In lower case the text says what to do if the
  // saint is not meant; with a capital it says when the lower case is right, then recalls the
  // hyphen.
  if (PremierEnMinuscule(o)) {
    AjouteGabarit(c, o, "Si ⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ ne désigne pas ");
    c.AjouteTexte(personne);
    AjouteGabarit(c, o,
                  ", ⟨premierNoeud:1⟩ s’écrit avec une majuscule et se joint à ⟨noeudLie:1⟩ avec un trait d’union.");
  } else {
    AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’écrit avec une minuscule si le mot désigne ");
    c.AjouteTexte(personne);
    AjouteGabarit(c, o, ". Sinon, le trait d’union est requis entre ⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩.");
  }
  // The type is the same for both wordings, since each of them deals with the hyphen as well as
  // the capital.
  return RemplisAlerte(out, c, {nullptr, EB_MajusSelonSensSaint, 23, 0, 616, kPrisme});
}

ResultatMessage* MessageAlerteMajusSiCooteFaitPartieDeVoie(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotPremier(o);
  // Looks at the first letter as written, unlike the alerts that ask what the node requires. A
  // missing word takes the lower-case wording, and nothing from the node is cited in either text.
  const bool majuscule = m && m->CommenceParMajuscule();
  typContexte c;
  c.AjouteTexte(majuscule ? "Si \vGcôte\vg fait partie du nom de la voie de circulation (ex.: \vICôte-des-Neiges\vi), "
                            "il prend en effet une majuscule, mais un trait d’union devrait unir chaque composante."
                          : "Si \vGcôte\vg fait partie du nom de la voie de circulation (ex.: \vICôte-des-Neiges\vi), "
                            "il prend une majuscule, et un trait d’union devrait unir chaque composante.");
  return RemplisAlerte(out, c, {nullptr, EB_MajusRequiseAdresse, 15, 1, 287, kPrisme, kFacultatives});
}
// Counterpart of MessageAlerteMinusSiPasDansTitreOfficielDeJournal, which starts from the capital
// and, unlike this one, is tied to a setting.
ResultatMessage* MessageAlerteMajusSiDansTitreOfficielDeJournal(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:1⟩ s’écrit avec une majuscule s’il fait partie intégrante du titre officiel d’une "
       "publication. Ajustez au besoin.",
       EB_MajusRequise, 23, 0, 606, kPrisme});
}
ResultatMessage* MessageAlerteMajusTexteJuridiqueAvecAdjPost(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  const bool minuscule = PremierEnMinuscule(o);
  typContexte c;
  // The opening condition is common to both cases; the conclusion is added next. A lower-case word
  // is advised to take the capital, while a capital is confirmed and the lower case is given for
  // the other reading.
  AjouteGabarit(c, o, "Si ⟨premierNoeud:5⟩ ⟨noeudLie:1⟩ est le titre officiel d’un texte juridique, ");
  AjouteGabarit(c, o,
                minuscule ? "⟨premierNoeud:1⟩ devrait s’écrire avec une majuscule."
                          : "la majuscule est correcte. Sinon, ⟨premierNoeud:1⟩ devrait s’écrire avec une minuscule.");
  return RemplisAlerte(
      out, c, {nullptr, minuscule ? EB_MajusSelonSens : EB_MinusSelonSens, 23, 0, 610, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMajusTexteJuridiqueAvecAppos(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A dependant found on the right under 45 makes the text say «chiffre». Otherwise, including
  // when there is no first node, the apposed element is described as a «nom propre».
  const bool chiffre = o.premierNoeud && o.premierNoeud->DonneDependantDroite(45);
  typContexte c;
  AjouteGabarit(c, o,
                "Si ⟨premierNoeud:6⟩ est bien un titre officiel d’un texte juridique, ⟨premierNoeud:1⟩ devrait "
                "s’écrire avec une minuscule (puisqu’il est suivi d’un ");
  c.AjouteTexte(chiffre ? "chiffre" : "nom propre").AjouteTexte(" apposé).");
  return RemplisAlerte(out, c, {nullptr, EB_MinusSelonSens, 23, 0, 610, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMajusTexteJuridiqueAvecCompl(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The rule is worded the same in both cases. When the node calls for a capital, the invitation
  // to adjust is added and the type becomes EB_MinusSelonSens, because the possible change is then
  // towards the lower case.
  const bool ajuster = PremierDoitPrendreMajuscule(o);
  typContexte c;
  AjouteGabarit(c, o,
                "⟨premierNoeud:1⟩ s’écrit avec une majuscule quand il forme avec son complément le titre exact d’un "
                "texte juridique.");
  if (ajuster) c.AjouteTexte(" Ajustez au besoin.");
  return RemplisAlerte(out, c,
                       {nullptr, ajuster ? EB_MinusSelonSens : EB_MajusSelonSens, 23, 0, 610, kPrisme, kFacultatives});
}

// A courtesy title (`madame`) or a function title with a capital in running text.
static ResultatMessage* RemplisMessageMinusculeDeference(ResultatMessage* out, CorrectionCandidateFR& o, bool madame) {
  // The two kinds of title share text, type and setting; the flag changes a single number, 615 for
  // courtesy titles and 876 for functions. An edit to the sentence therefore affects both alerts.
  return RemplisAlerte(
      out, o,
      {"Dans le corps du texte, ⟨premierNoeud:1⟩ s’écrit normalement avec une minuscule. La majuscule est "
       "toutefois admise pour marquer la déférence.",
       EB_MajusNonPertinente, 15, 0, madame ? 615 : 876, kPrisme, kInhabituelles});
}
ResultatMessage* MessageAlerteMinusMadame(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageMinusculeDeference(out, o, true);
}
ResultatMessage* MessageAlerteMinusTitresFonct(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageMinusculeDeference(out, o, false);
}
ResultatMessage* MessageAlerteMinusSelonSensCour(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Si \vGCour\vg n’est pas utilisé dans le nom d’un organisme judiciaire unique, la minuscule "
                        "initiale est requise.",
                        EB_MinusSelonSens, 22, 0, 611, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMinusSiPasDansTitreOfficielDeJournal(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:1⟩ s’écrit avec une majuscule seulement s’il fait partie intégrante du titre officiel "
       "de la publication. Assurez-vous que c’est bien le cas.",
       EB_MajusNonPertinente, 23, 0, 606, kPrisme, kInhabituelles});
}
// Here noeudLie alone is cited as the title, whereas the alert with a date cites premierNoeud
// followed by noeudLie. The conclusion and the type are the same in both.
ResultatMessage* MessageAlerteMinusTexteJuridiqueAvecCompl(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Si ⟨noeudLie:6⟩ est le titre officiel d’un texte juridique, ⟨premierNoeud:1⟩ doit s’écrire avec "
       "une minuscule.",
       EB_MinusSelonSens, 23, 0, 610, kPrisme, kFacultatives});
}
ResultatMessage* MessageAlerteMinusTexteJuridiqueAvecDate(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Si ⟨premierNoeud:5⟩ ⟨noeudLie:6⟩ est le titre d’un texte juridique, ⟨premierNoeud:1⟩ doit "
                        "s’écrire avec une minuscule.",
                        EB_MinusSelonSens, 23, 0, 610, kPrisme, kFacultatives});
}

}  // namespace messages
