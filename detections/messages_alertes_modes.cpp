// The alerts on a gender used only in Quebec, the preposition before the
// infinitive complement of an adjective, the mood after a conjunction, the
// circumflex of «eût» and «fût» between a past conditional and a past
// anterior, a rare word that may stand for a more frequent one, the mood
// of a completive or relative clause and «haïr» with its diaeresis.
// premierNoeud is the verb or auxiliary the alert is on, noeudLie
// (noeudReferent) the conjunction or participle group it is judged with.
#include <cstdint>

#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// A mood alert: nature 31, error type EB_ModeFautif and no setting unless given.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::int32_t article, ePrismeFR prisme,
                         std::uint32_t niveau = 0, std::uint16_t nature = 31, std::uint16_t typeErreur = EB_ModeFautif,
                         IdReglage reglage = IdReglage()) {
  return RemplisResultatMessage(out, nature, niveau, typeErreur, c, article, IdPrisme{prisme}, reglage,
                                kSansSuggestion);
}

// The text value of dictionary trait `trait` of the node; empty when absent.
kdt::ChaineN TexteDuTrait(SArbre* n, std::int32_t trait) {
  kdt::ChaineN texte("");
  n->DonneValeurTraitChaine(trait, &texte, nullptr);
  return texte;
}

// The relation-53 dependant of the participle group, cited then followed by a space.
void AjouteSecond(typContexte& c, SArbre* groupe) {
  if (SArbre* second = groupe->DonneDependant(53)) {
    c.AjouteRefMot(second->DonneNoeudPorteur()).AjouteCode(1);
    c.AjouteTexte(" ");
  }
}

// «eût» or «fût» that may be a past conditional, second form: the auxiliary
// that would replace it, in the conditional or in the imperfect.
ResultatMessage* RemplisMessageConditionnelPasse(ResultatMessage* out, CorrectionCandidateFR& o, bool conditionnel) {
  SArbre* groupe = o.noeudReferent;
  if (!groupe) return MessageVide(out);
  const Mot* aux = o.premierNoeud ? o.premierNoeud->DonneMot() : nullptr;
  const bool etre = aux && aux->EstMotFixe(MotFixeEtreV);
  typContexte c;
  AjouteGabarit(c, o,
                "L’accent circonflexe sur ⟨premierNoeud:1⟩ est correct si ⟨noeudLie:7⟩ est un conditionnel passé, "
                "c’est-à-dire qu’on pourrait le remplacer par \vG");
  c.AjouteTexte(etre ? (conditionnel ? "serait" : "était") : (conditionnel ? "aurait" : "avait")).AjouteTexte("\vg ");
  AjouteSecond(c, groupe);
  AjouteGabarit(c, o, "⟨noeudLie:1⟩. Sinon, éliminez l’accent circonflexe.");
  return Remplis(out, c, 226, ePrismeFR::AlertesOrthographeConjugaison);
}

// A past anterior that may be a past conditional (then written with the
// circumflex); an error when `erreur`.
ResultatMessage* RemplisMessagePasseAnterieur(ResultatMessage* out, CorrectionCandidateFR& o, bool conditionnel,
                                              bool erreur) {
  SArbre* groupe = o.noeudReferent;
  if (!groupe) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ ");
  AjouteSecond(c, groupe);
  AjouteGabarit(c, o, "⟨noeudLie:3⟩ est le passé antérieur de \vG");
  c.AjouteChaine(groupe->DonneTexteMot());
  c.AjouteTexte(
      "\vg. S’il décrit une action antérieure à une autre action passée, il est bien écrit. Mais si on peut le "
      "remplacer par \vG");
  c.AjouteTexte(conditionnel ? "aurait" : "avait").AjouteTexte("\vg ");
  AjouteSecond(c, groupe);
  AjouteGabarit(c, o,
                "⟨noeudLie:3⟩, alors c'est un conditionnel passé, et ⟨premierNoeud:3⟩ prend l’accent circonflexe.");
  return Remplis(out, c, 551, ePrismeFR::AlertesOrthographeConjugaison, erreur ? 2 : 0);
}

// The mood of the verb of a completive (premierNoeud) after the governing
// verb (noeudLie), both cited by their infinitive: kinds 0 and 1 the
// indicative (unless hypothetical; unless close to «souhaiter»), 2 to 4 the
// subjunctive (interrogative, negative, imperative context), 5 after «tenir
// à ce que»; any other kind an empty text.
ResultatMessage* RemplisMessageModeEnComplement(ResultatMessage* out, CorrectionCandidateFR& o, unsigned sorte) {
  SArbre* gouverneur = o.noeudReferent;
  if (!gouverneur) return MessageVide(out);
  const kdt::ChaineN g = gouverneur->DonneTexteMot();
  const kdt::ChaineN v = o.premierNoeud ? o.premierNoeud->DonneTexteMot() : kdt::ChaineN("");
  typContexte c;
  if (sorte <= 4) {
    c.AjouteTexte("En complément au verbe \vG").AjouteChaine(g).AjouteTexte("\vg");
    if (sorte >= 2)
      c.AjouteTexte(sorte == 2 ? " en contexte interrogatif" : sorte == 3 ? " en contexte négatif" : " à l’impératif");
    c.AjouteTexte(", le verbe \vG").AjouteChaine(v).AjouteTexte("\vg se conjugue normalement ");
    if (sorte == 0) {
      c.AjouteTexte("à l’indicatif (sauf si le contexte est hypothétique, si on veut le nier ou le mettre en doute).");
    } else if (sorte == 1) {
      c.AjouteTexte("à l’indicatif. Le subjonctif est toutefois admis si \vG")
          .AjouteChaine(g)
          .AjouteTexte("\vg se charge ici d’une valeur affective le rapprochant de \vGsouhaiter\vg.");
    } else {
      c.AjouteTexte("au subjonctif. L’indicatif est toutefois admis pour marquer la réalité du fait.");
    }
  } else if (sorte == 5) {
    c.AjouteTexte(
        "En complément de \vGtenir\vg, le verbe introduit par \vGà ce que\vg est normalement au subjonctif. "
        "Assurez-vous que l’indicatif convient ici.");
  }
  return Remplis(out, c, 221, ePrismeFR::AlertesGrammaireVerbe, 0, 15);
}

}  // namespace

ResultatMessage* MessageAlerteMascOuFemAuQuebecSlmt(ResultatMessage* out, CorrectionCandidateFR& o) {
  const bool masculin = o.premierMot && o.premierMot->DonneGenre() == 1;
  typContexte c;
  c.AjouteMarque(165);  // Québ.
  AjouteGabarit(c, o, " L’emploi de ⟨premierMot:3002⟩ au ");
  c.AjouteTexte(masculin ? "masculin" : "féminin").AjouteTexte(" est propre au Québec.");
  return Remplis(out, c, 257, ePrismeFR::AlertesLexiqueRegionalismes, 1, 77,
                 masculin ? EB_MascAuQuebecSlmt : EB_FemAuQuebecSlmt,
                 IdReglageFR(pos::kRegionalismesAlerterQuebecMoyen));
}
ResultatMessage* MessageAlerteMauvaisePrepDeInfComplDeLAdjPropExclameToi(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "Le complément infinitif ⟨noeudLie:4801⟩ doit être introduit par la préposition \vGà\vg.");
  return Remplis(out, c, 849, ePrismeFR::ErreursSyntaxeVerbe, 2, 15, EB_ARequis);
}
ResultatMessage* MessageAlerteMauvaisePrepDeInfComplDeLAdjPropInterroge(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionRequiseDevantInfinitif(out, o, true);
}
// Names the mood the verb reads in (mask 1 indicative, 2 subjunctive).
ResultatMessage* MessageAlerteModeFautifAvecAuCasOu(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  const std::uint8_t modes = o.premierNoeud ? o.premierNoeud->DonneTraitsVerbaux() : 0;
  typContexte c;
  AjouteGabarit(c, o,
                "La conjonction ⟨noeudLie:6⟩ s’emploie le plus souvent avec un verbe au conditionnel. Assurez-vous "
                "que ");
  c.AjouteTexte(modes == 1 ? "l’indicatif" : modes == 2 ? "le subjonctif" : "le mode").AjouteTexte(" est correct ici.");
  return Remplis(out, c, 223, ePrismeFR::AlertesGrammaireVerbe, 0, 15);
}
// The conjunction's own advice on the indicative (trait 3186) or else on the
// subjunctive (3187); a default sentence when that advice is empty.
ResultatMessage* MessageAlerteModeFautifAvecCetteConj(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* conjonction = o.noeudReferent;
  if (!conjonction) return MessageVide(out);
  const bool indicatif = conjonction->ATrait(3186);
  const kdt::ChaineN conseil = TexteDuTrait(conjonction, indicatif ? 3186 : 3187);
  typContexte c;
  if (!conseil.EstVide())
    c.AjouteChaine(conseil);
  else
    AjouteGabarit(c, o,
                  indicatif ? "Le mode indicatif n’est pas recommandé avec la conjonction ⟨noeudLie:7⟩."
                            : "Le mode subjonctif n’est pas recommandé avec la conjonction ⟨noeudLie:7⟩.");
  return Remplis(out, c, 223, ePrismeFR::AlertesGrammaireVerbe);
}
ResultatMessage* MessageAlerteModeFautifCondPasse2eFormeCond(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageConditionnelPasse(out, o, true);
}
ResultatMessage* MessageAlerteModeFautifCondPasse2eFormePasCond(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageConditionnelPasse(out, o, false);
}
ResultatMessage* MessageAlerteModeFautifPasseAnterieurCondExclameToi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePasseAnterieur(out, o, true, true);
}
ResultatMessage* MessageAlerteModeFautifPasseAnterieurCondInterroge(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePasseAnterieur(out, o, true, false);
}
ResultatMessage* MessageAlerteModeFautifPasseAnterieurPasCondExclameToi(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  return RemplisMessagePasseAnterieur(out, o, false, true);
}
ResultatMessage* MessageAlerteModeFautifPasseAnterieurPasCondInterroge(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePasseAnterieur(out, o, false, false);
}
// The conjunction's advice on the subjunctive; no text (no message) without it.
ResultatMessage* MessageAlerteModeFautifTrAlerteModeSubjAuCorr(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteChaine(TexteDuTrait(o.noeudReferent, 3187));
  return Remplis(out, c, 893, ePrismeFR::AlertesSyntaxeVerbe);
}
// An error when the word's rare-word trait has no text; the setting joins
// the rare-word alert with the kinds of confusion the word is known for.
ResultatMessage* MessageAlerteMotRare(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  const bool erreur = m && m->ATrait(166) && m->DonneTexteTrait(166, 0).EstVide();
  const bool homophone = m && EvalueAvecTampon(m);
  const bool paronyme = m && m->ATraitDeFormeParmi94();
  const IdReglage reglage = homophone && paronyme ? IdReglageFR(pos::kDeriveMotsRaresEtHomonymesParonymesMin)
                            : homophone           ? IdReglageFR(pos::kDeriveMotsRaresEtHomonymesMin)
                            : paronyme            ? IdReglageFR(pos::kDeriveMotsRaresEtParonymesMin)
                                                  : IdReglageFR(pos::kConfusionsAlerterMotsRares);
  typContexte c;
  c.AjouteTexte("Ce mot serait-il une erreur pour un autre mot plus fréquent?");
  return Remplis(out, c, ArborescenceGuide::LienDicoDef(), ePrismeFR::AlertesOrthographeDivers, erreur ? 2 : 1, 62,
                 EB_InusiteAlerte, reglage);
}

ResultatMessage* MessageAlertePropConjQueOrdreSubjonctif(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Si cette expression s’apparente à un ordre (ex.: «Qu’il parte!»), le verbe doit être au subjonctif.");
  return Remplis(out, c, 221, ePrismeFR::AlertesGrammaireVerbe, 0, 15);
}
ResultatMessage* MessageAlerteRelatIndicatif(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte(
      "Dans une proposition relative, le verbe se conjugue le plus souvent à l’indicatif. Assurez-vous que le "
      "subjonctif est approprié ici.");
  return Remplis(out, c, 430, ePrismeFR::AlertesGrammaireVerbe, 0, 15);
}
namespace {
// A tense alert (nature 15, EB_TempsFautif) proposing `verbe` in the
// indicative tense `temps`.
ResultatMessage* RemplisTemps(ResultatMessage* out, typContexte& c, std::int32_t article, ePrismeFR prisme,
                              std::uint32_t niveau, const Mot* verbe, std::uint8_t temps) {
  return RemplisResultatMessage(out, 15, niveau, EB_TempsFautif, c, article, IdPrisme{prisme}, IdReglage(),
                                TypeSuggestion{verbe ? verbe->DonneFormeModeTemps(1, temps) : kdt::ChaineN()});
}
}  // namespace

ResultatMessage* MessageAlerteTempsFautifCondAvecMemeSi(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  if (!o.noeudReferent ||
      !AjouteGabarit(c, o,
                     "Le verbe introduit par ⟨noeudLie:7⟩ se conjugue rarement au conditionnel. S’agit-il d’une "
                     "erreur pour l’imparfait?"))
    return MessageVide(out);
  return RemplisTemps(out, c, 222, ePrismeFR::AlertesGrammaireVerbe, 0, MotDeTete(o.premierNoeud), 2);
}
ResultatMessage* MessageAlerteTempsFautifHair(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Au présent, \vGhaïr\vg ne prend pas de tréma sur le \vGi\vg. Ici, il est conjugué au passé simple.");
  return RemplisTemps(out, c, ArborescenceGuide::LienDicoConj(), ePrismeFR::AlertesOrthographeConjugaison, 2,
                      o.premierMot, 1);
}
// «-ions» / «-ons», «-iez» / «-ez»: the imperfect and the present of the
// indicative confused; the other tense is proposed.
ResultatMessage* MessageAlerteTempsFautifYionsYons(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  const bool imparfait = n->DonneTempsCompose() == 2;
  const bool premiere = n->DonnePersonne() == 1;
  const char* ecrite = premiere ? (imparfait ? "ions" : "ons") : (imparfait ? "iez" : "ez");
  const char* autre = premiere ? (imparfait ? "ons" : "ions") : (imparfait ? "ez" : "iez");
  typContexte c;
  AjouteGabarit(c, o, "La forme ⟨premierNoeud:1⟩ (en «");
  c.AjouteTexte(ecrite).AjouteTexte("») correspond ").AjouteTexte(imparfait ? "à l’imparfait" : "au présent");
  c.AjouteTexte(" de l’indicatif. Vérifiez qu’elle n’a pas été confondue avec la forme ");
  c.AjouteTexte(imparfait ? "du présent" : "de l’imparfait")
      .AjouteTexte(" (en «")
      .AjouteTexte(autre)
      .AjouteTexte("»).");
  return RemplisTemps(out, c, 809, ePrismeFR::AlertesOrthographeConjugaison, 0, MotDeTete(n), imparfait ? 1 : 2);
}

ResultatMessage* MessageAlerteTempsFautifHairDialogue(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Au présent, \vGhaïr\vg ne prend pas de tréma sur le \vGi\vg.");
  return Remplis(out, c, ArborescenceGuide::LienDicoConj(), ePrismeFR::ErreursOrthographeConjugaison, 2, 59,
                 EB_TempsFautif);
}
ResultatMessage* MessageAlerteVerbeIndicSaufSiHypothetique(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageModeEnComplement(out, o, 0);
}
ResultatMessage* MessageAlerteVerbeIndicSaufSiSensSouhaiter(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageModeEnComplement(out, o, 1);
}
ResultatMessage* MessageAlerteVerbeSubjEnComplDUnVEnCtxtInter(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageModeEnComplement(out, o, 2);
}
ResultatMessage* MessageAlerteVerbeSubjEnComplDUnVEnCtxtNeg(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageModeEnComplement(out, o, 3);
}
ResultatMessage* MessageAlerteVerbeSubjEnComplDUnVImper(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageModeEnComplement(out, o, 4);
}
ResultatMessage* MessageAlerteVerbeSubjEnCtxtTenirACeQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageModeEnComplement(out, o, 5);
}

}  // namespace messages
