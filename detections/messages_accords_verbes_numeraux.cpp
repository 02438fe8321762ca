// The agreement messages of a verb with an unusual subject (autonym or trade
// name, impersonal, percentage, sum of money, «la plupart», «X d’entre
// nous»), of the mood a trigger demands, of «vingt» and «cent», of
// «vous-même(s)» after the pronoun settings: premierNoeud is the agreeing
// word's node, noeudLie (noeudReferent) the subject, trigger or referent.
#include <iterator>

#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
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
#include "reglages/positions_reglages.h"

namespace messages {

using namespace guides;

namespace {

// Explains verb, mood and numeral agreements. Each builder chooses its wording from categories,
// dependents, persons and numbers read on the nodes, then ends in RemplisLigne, or in
// RemplisResultatMessage where a setting may have to accompany the message. Wherever a node is
// dereferenced it is tested first, and MessageVide is returned when it is missing; that early test
// is also why the result of AjouteGabarit is often left unread. Nothing is kept between calls.
constexpr ePrismeFR kPrismeVerbe = ePrismeFR::ErreursGrammaireVerbe;
// Serves the messages on «vingt» and «cent», and also the one on «vous-mêmes» that points to the
// numeral apposition.
constexpr ePrismeFR kPrismeNumeral = ePrismeFR::ErreursGrammaireNumeral;

// Quotes the carrier of n rather than n, with its code straight after the reference. n is
// dereferenced without a test, so a caller must already hold a node.
void Cite(typContexte& c, SArbre* n, char16_t code) { c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(code); }

// The mood or tense the trigger (the related node) demands: kind 0 to 7 but 3.
ResultatMessage* MessageDeclencheurMode(ResultatMessage* out, CorrectionCandidateFR& o, int sorte) {
  // Ties the end of the sentence to its classification, so that a kind cannot show one text and be
  // filed as another.
  struct Fin {
    const char* texte;
    std::uint16_t typeErreur;
    std::uint16_t nature;
  };
  // The index is the kind passed by the callers. Entry 3 is an empty slot that keeps 4 to 7 in
  // their places; removing it would make kind 4 read the entry of kind 5. The last three share the
  // text «l’indicatif.» and differ only in error type and nature.
  static constexpr Fin kFins[] = {{"le conditionnel.", EB_TempsFautif, 59},
                                  {"le conditionnel ou le futur.", EB_ModeFautif, 59},
                                  {"le subjonctif (ou conditionnel).", EB_ModeFautif, 59},
                                  {nullptr, 0, 0},
                                  {"le futur.", EB_TempsFautif, 90},
                                  {"l’indicatif.", EB_ModeFautif, 58},
                                  {"l’indicatif.", EB_FuturCond, 59},
                                  {"l’indicatif.", EB_ImparfaitCond, 59}};
  SArbre* declencheur = o.noeudReferent;
  // The bounds are tested before the array is read, and the null text last, so an unknown kind and
  // the empty slot 3 both give the empty result.
  if (!declencheur || sorte < 0 || sorte >= static_cast<int>(std::size(kFins)) || !kFins[sorte].texte)
    return MessageVide(out);
  const Fin& fin = kFins[sorte];
  std::int32_t article = G_ModeSelonRegime;
  // The category of the trigger decides the article alone: those listed lead to the rule on
  // conjunctions, any other to the one on government. Sentence, error type and nature depend on
  // the kind only.
  switch (declencheur->DonneCategorie()) {
    case 35:
    case 36:
    case 153:
    case 154:
    case 164:
    case 171:
    case 172:
    case 174:
    case 247:
      article = G_ModeSelonConj;
      break;
    default:
      break;
  }
  typContexte c;
  // The related node, the one node cited here, was tested above, so the result is not read. The
  // chosen ending supplies the full stop.
  AjouteGabarit(c, o, "⟨noeudLie:807⟩ demande ");
  c.AjouteTexte(fin.texte);
  return RemplisLigne(out, c, {nullptr, fin.typeErreur, fin.nature, article, kPrismeVerbe});
}

// "… reste invariable quand il n’est pas en fin de nombre.", after the
// traditional spelling, or the rectified one when `rectifie`.
ResultatMessage* MessageVingtEtCentPasEnFinDeNombre(ResultatMessage* out, CorrectionCandidateFR& o, bool rectifie) {
  typContexte c;
  // Both spellings show this same sentence; the difference lies wholly in the classification
  // below.
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ reste invariable quand il n’est pas en fin de nombre."))
    return MessageVide(out);
  // Called directly because the rectified case has to carry its spelling setting. It then takes
  // EB_ImposerReforme and the article on rectified numerals, whereas the traditional case takes
  // EB_Inv, the general article and a default setting.
  return RemplisResultatMessage(
      out, 63, 2, rectifie ? EB_ImposerReforme : EB_Inv, c, rectifie ? G_RectifTDUNum : G_AccordNumeraux,
      IdPrisme{kPrismeNumeral},
      rectifie ? IdReglageFR(reglages_fr::pos::kRectificationChoixRectificationOrthographe) : IdReglage(),
      kSansSuggestion);
}

// One sentence for four detections: the caller chooses the article and the prism, while the error
// type and nature 63 stay the same.
ResultatMessage* MessageDoitEtrePluriel(ResultatMessage* out, CorrectionCandidateFR& o, std::int32_t article,
                                        ePrismeFR prisme) {
  return RemplisLigne(out, o,
                      {"Dans ce contexte, ⟨premierNoeud:1⟩ doit nécessairemement être au pluriel.", EB_AccEnNbreFautif,
                       63, article, prisme});
}

// The text rests on a setting of the user and not on the sentence analysed, so the kPronomsVous
// setting goes with the message and no node is needed.
ResultatMessage* MessageVousMemes(ResultatMessage* out, const char* texte) {
  typContexte c;
  c.AjouteTexte(texte);
  return RemplisResultatMessage(out, 63, 2, EB_AccEnNbreFautif, c, G_PlurModestie,
                                IdPrisme{ePrismeFR::ErreursOrthographeFlexion},
                                IdReglageFR(reglages_fr::pos::kPronomsVous), kSansSuggestion);
}

}  // namespace

// Kind 0, the conditional alone: filed as a wrong tense (EB_TempsFautif), while kinds 1 and 2 are
// filed as a wrong mood.
ResultatMessage* MessageAccordVerbeAvecDeclencheurTrConditionnel_Conditionnel(ResultatMessage* out,
                                                                              CorrectionCandidateFR& o) {
  return MessageDeclencheurMode(out, o, 0);
}
// Kind 1: the sentence accepts the conditional or the future, so it does not present the first as
// the only form.
ResultatMessage* MessageAccordVerbeAvecDeclencheurTrCondOuFutur_Conditionnel(ResultatMessage* out,
                                                                             CorrectionCandidateFR& o) {
  return MessageDeclencheurMode(out, o, 1);
}
// Kind 2: the subjunctive is named first in the sentence and the conditional given in brackets.
ResultatMessage* MessageAccordVerbeAvecDeclencheurTrCondOuSubj_Conditionnel(ResultatMessage* out,
                                                                            CorrectionCandidateFR& o) {
  return MessageDeclencheurMode(out, o, 2);
}
// Kind 4, as 3 is the empty slot of the table; it is the one kind with nature 90.
ResultatMessage* MessageAccordVerbeAvecDeclencheurTrIndicFutur_Futur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageDeclencheurMode(out, o, 4);
}
// Kind 5, the plain demand for the indicative, with EB_ModeFautif and nature 58.
ResultatMessage* MessageAccordVerbeAvecDeclencheurTrIndic_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageDeclencheurMode(out, o, 5);
}
// Kind 6 shows the same words as kind 5, but keeps an error type of its own and nature 59.
ResultatMessage* MessageAccordVerbeAvecDeclencheurTrIndic_ImparfIndic(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageDeclencheurMode(out, o, 6);
}
// Kind 7, again with the sentence of kind 5, differs from kind 6 by its error type alone.
ResultatMessage* MessageAccordVerbeAvecDeclencheurTrIndic_FuturIndic(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageDeclencheurMode(out, o, 7);
}

// The traditional spelling: no setting is attached.
ResultatMessage* MessageAccordVingtEtCentPasEnFinDeNombre_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageVingtEtCentPasEnFinDeNombre(out, o, false);
}
// The rectified spelling: the same sentence, tied to the setting that chose this spelling.
ResultatMessage* MessageAccordVingtEtCentPasEnFinDeNombreRectif_Singulier(ResultatMessage* out,
                                                                          CorrectionCandidateFR& o) {
  return MessageVingtEtCentPasEnFinDeNombre(out, o, true);
}

// The four variants that follow show the same sentence. They exist so that the reader is sent to
// the article suited to the construction, here the one on «tous» and the word it takes up.
ResultatMessage* MessageAccordVousMemesViendrezTousGAccordTousEtMotReprisRGrammTout_Pluriel(ResultatMessage* out,
                                                                                            CorrectionCandidateFR& o) {
  return MessageDoitEtrePluriel(out, o, G_AccordTousEtMotRepris, ePrismeFR::ErreursGrammaireTout);
}
ResultatMessage* MessageAccordVousMemesViendrezTousGApposNumeraleRGrammNum_Pluriel(ResultatMessage* out,
                                                                                   CorrectionCandidateFR& o) {
  return MessageDoitEtrePluriel(out, o, G_ApposNumerale, kPrismeNumeral);
}
ResultatMessage* MessageAccordVousMemesViendrezTousGComplDuPronRGrammPron_Pluriel(ResultatMessage* out,
                                                                                  CorrectionCandidateFR& o) {
  return MessageDoitEtrePluriel(out, o, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom);
}
// The variant without an article of its own: 0 is passed, with the pronoun prism.
ResultatMessage* MessageAccordVousMemesViendrezTousGInvalideRGrammPron_Pluriel(ResultatMessage* out,
                                                                               CorrectionCandidateFR& o) {
  return MessageDoitEtrePluriel(out, o, 0, ePrismeFR::ErreursGrammairePronom);
}

// The candidate is left unnamed because nothing is read from it; the message is filled whatever
// nodes it holds.
ResultatMessage* MessageAccordVousMemes_ReglagePluriel(ResultatMessage* out, CorrectionCandidateFR&) {
  return MessageVousMemes(out,
                          "Selon vos réglages, le pronom \vGvous\vg désigne plusieurs personnes; \vGvous-mêmes\vg "
                          "s’écrit donc au pluriel.");
}
// The mirror case, where the setting makes «vous» a single person. It keeps the same error type,
// article and setting as the plural one; only the text changes.
ResultatMessage* MessageAccordVousMemes_ReglageSingulier(ResultatMessage* out, CorrectionCandidateFR&) {
  return MessageVousMemes(out,
                          "Selon vos réglages, le pronom \vGvous\vg désigne une seule personne («vous» de politesse); "
                          "\vGvous-même\vg s’écrit donc au singulier.");
}

// The subject is an autonym or a trade name: the classification follows the
// verb's own person and number.
ResultatMessage* MessageAccordVerbeAvecSujetAutonyme_P3SingLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !r) return MessageVide(out);
  // Person and number are tested as bits, so a verb form that fits several persons passes if the
  // third is among them: a person value of 5 contains 4 and counts as third.
  const bool troisieme = (n->DonnePersonne() & 4) != 0;
  const bool singulier = (n->DonneNombreLex() & 1) != 0;
  // The error is named by what the verb lacks: singular but not third is a person error, third but
  // not singular a number error. When both are wrong, or neither, no single feature can be blamed
  // and the general EB_AccFautif is used.
  const std::uint16_t typeErreur = singulier ? (troisieme ? EB_AccFautif : EB_AccPersFautifSujetVerbe)
                                             : (troisieme ? EB_AccEnNbreFautif : EB_AccFautif);
  // Follows the same four cases: 72 for person alone, 63 for number alone, 66 when both or neither
  // are at fault.
  const std::uint16_t nature = singulier ? (troisieme ? 66 : 72) : (troisieme ? 63 : 66);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:801⟩ s’accorde avec son sujet ⟨noeudLie:8⟩, qui, en tant ");
  // The opening stops after «en tant », so each branch must begin with «qu». Category 724 is the
  // autonym; any other subject is described as a trade name, so the detection must admit only
  // these two kinds.
  c.AjouteTexte(r->DonneCategorie() == 724 ? "qu’autonyme" : "que nom commercial")
      .AjouteTexte(", permet l’accord au singulier.");
  return RemplisLigne(out, c, {nullptr, typeErreur, nature, G_AccordSujetVerbe, kPrismeVerbe});
}

ResultatMessage* MessageAccordVerbeAvecSujetImpersonnel_P3SingLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:801⟩ doit être ");
  // This is an equality on the low byte, not a bit test: the short «au singulier» is used only if
  // the third person is the sole one allowed. A value such as 5 gets the full «à la troisième
  // personne du singulier». Trait 2670 then separates a verb that is always impersonal from one
  // used that way here.
  c.AjouteTexte((n->DonnePersonnesAccord() & 0xFF) == 4 ? "au" : "à la troisième personne du")
      .AjouteTexte(" singulier puisqu’il est ")
      .AjouteTexte(n->ATrait(2670) ? "toujours impersonnel." : "employé dans une tournure impersonnelle.");
  return RemplisLigne(out, c, {nullptr, EB_AccEnNbreFautif, 66, G_SujetILImpersonnel, kPrismeVerbe});
}

// The percentage (related node) and its complement C (relation 92).
ResultatMessage* MessageAccordVerbeAvecSujetPourcent_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !r) return MessageVide(out);
  SArbre* complement = r->DonneDependantDroite(92);
  // 0 stands for a missing complement, which keeps it out of the comparison with 1 and 2 below.
  const std::uint8_t nombre = complement ? complement->DonneNombreLex() : 0;
  typContexte c;
  std::uint16_t typeErreur = EB_PlurRequis;
  // This case explains the agreement through the complement, so its number must be clearly 1 or 2
  // and equal to that of the verb node. With both at 1, the sentence says «singulier» twice and
  // the error type becomes EB_SingRequis; with both at 2 it stays EB_PlurRequis.
  if (complement && (nombre == 1 || nombre == 2) && n->DonneNombreLex() == nombre) {
    const char* s = nombre == 1 ? "singulier" : "pluriel";
    if (nombre == 1) typeErreur = EB_SingRequis;
    AjouteGabarit(c, o, "⟨noeudLie:D⟩ et son complément ");
    Cite(c, complement, 0x1);
    c.AjouteTexte(" sont au ").AjouteTexte(s).AjouteTexte(": ");
    AjouteGabarit(c, o, "⟨premierNoeud:802⟩ s’accorde donc au ");
    c.AjouteTexte(s).AjouteTexte(".");
  } else if (r->DonneNombreLex() == 2) {
    // Here the plural comes from the percentage itself, whose number is 2, and the sentence guards
    // against an agreement with an implied singular.
    AjouteGabarit(c, o,
                  "⟨premierNoeud:1⟩ s’accorde au pluriel avec ⟨noeudLie:D⟩, même si le complément sous-entendu est "
                  "singulier.");
  } else {
    // Neither the complement nor the percentage accounts for the agreement, so no explanation is
    // given.
    return MessageVide(out);
  }
  return RemplisLigne(out, c, {nullptr, typeErreur, 63, G_SujetMoinsDeDeux, kPrismeVerbe});
}

ResultatMessage* MessageAccordVerbeAvecSujetPourcentEtDetPlur_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  SArbre* determinant = r ? r->DonneDependantGauche(122) : nullptr;
  // The determiner is reached through r, so finding it also proves that r exists. The first node
  // is tested here because the result of the template that cites it is not read.
  if (!determinant || !o.premierNoeud) return MessageVide(out);
  SArbre* complement = r->DonneDependantDroite(92);
  typContexte c;
  c.AjouteTexte("Le déterminant ");
  Cite(c, determinant, 0x1);
  AjouteGabarit(c, o, " est pluriel: le verbe ⟨premierNoeud:2⟩ s’accorde donc au pluriel,");
  // A singular complement could tempt the writer to use a singular verb, so it is quoted in
  // brackets as the word that does not count. Otherwise the sentence ends with a general remark
  // and cites nothing more.
  if (complement && complement->DonneNombreLex() == 1) {
    c.AjouteTexte(" même si le complément (");
    Cite(c, complement, 0x801);
    c.AjouteTexte(") est au singulier.");
  } else {
    c.AjouteTexte(" quel que soit le nombre du complément sous-entendu.");
  }
  return RemplisLigne(out, c, {nullptr, EB_PlurRequis, 63, G_SujetMoinsDeDeux, kPrismeVerbe});
}

ResultatMessage* MessageAccordVerbeAvecSujetXDEntreNous_PersEtNombreDuRef(ResultatMessage* out,
                                                                          CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  SArbre* complement = nullptr;
  // The helper returns its success and hands the complement back through the pointer; both are
  // checked because either wording quotes the complement. The test on r comes first, as r is what
  // the helper searches.
  if (!r || !o.premierNoeud || !ArbreDonneComplementDroit(r, &complement) || !complement) return MessageVide(out);
  const Mot* m = MotDeTete(r);
  const bool laPlupart = m && m->EstMotFixe(MotFixeLaPlupartPronIndef);
  typContexte c;
  // «la plupart» needs its own sentence because agreement with the complement is sometimes met
  // there: the text admits the usage, then gives the rule. For any other head the complement is
  // simply set aside in favour of the related node.
  if (laPlupart) {
    AjouteGabarit(c, o, "Bien qu’on accorde parfois ⟨premierNoeud:1⟩ avec ");
    Cite(c, complement, 0x1);
    AjouteGabarit(c, o, ", la règle consiste à accorder le verbe à la 3e personne du pluriel, avec ⟨noeudLie:1⟩.");
  } else {
    AjouteGabarit(c, o,
                  "Dans cette construction, c’est avec ⟨noeudLie:1⟩ que ⟨premierNoeud:1⟩ doit s’accorder, et "
                  "non avec ");
    Cite(c, complement, 0x1);
    c.AjouteTexte(".");
  }
  // The article follows the same distinction as the wording; the error type and nature 66 are
  // common to both.
  return RemplisLigne(out, c,
                      {nullptr, EB_AccFautif, 66, laPlupart ? G_SujetLaPlupart : G_SujetXDEntreNous, kPrismeVerbe});
}

ResultatMessage* MessageAccordVerbeAvecMontantDArgent_P3(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  typContexte c;
  // The related node is tested apart because AjouteMisPour receives it directly; the first node is
  // covered by the result of the template.
  if (!r || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ et ⟨noeudLie:8⟩")) return MessageVide(out);
  // Called between the citation of the subject and the verb «doivent», so that whatever it adds to
  // c stands next to the subject.
  o.AjouteMisPour(r, c, false, true, nullptr);
  c.AjouteTexte(" doivent être de la même personne.");
  return RemplisLigne(out, c, {nullptr, EB_AccPersFautifSujetVerbe, 72, G_AccordSujetVerbe, kPrismeVerbe});
}

// The verb cited through the carrier of its carrier; the subject by its form.
ResultatMessage* MessageAccordVerbeDansBidon_NombreDuRef(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  const Mot* sujet = o.motReferent;
  if (!n || !sujet) return MessageVide(out);
  typContexte c;
  // Cite already goes to the carrier of the node it is given, so passing the carrier of n takes
  // this step twice.
  Cite(c, n->DonneNoeudPorteur(), 0x2);
  // The subject is known here as a word, not as a node, so its spelling is inserted as a string
  // between the \vG and \vg marks instead of by reference.
  c.AjouteTexte(" s’accorde avec son sujet, \vG").AjouteChaine(sujet->DonneChaine()).AjouteTexte("\vg.");
  return RemplisLigne(out, c, {nullptr, EB_AccPersFautifSujetVerbe, 66, 0, kPrismeVerbe});
}

// Q, the multiplier of «vingt» or «cent» (left dependent 202); the one word
// «quatre-vingt» holds its own.
ResultatMessage* MessageAccordVingtEtCent_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* q = o.premierNoeud ? o.premierNoeud->DonneDependantGauche(202) : nullptr;
  const bool enUnMot = ArbreEstQuatreVingtEnUnMot(o.premierNoeud);
  // The sentence has to name a multiplier. Without a dependent 202 and outside the one-word form
  // there is none to name, and no message is given.
  if (!q && !enUnMot) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ doit être ici pluriel, car il est multiplié par ");
  // A separate multiplier is quoted from the text, such as «deux» in «deux cents». In the one-word
  // form there is no node to cite, so «quatre» is written literally.
  if (q)
    Cite(c, q, 0x7);
  else
    c.AjouteTexte("«quatre»");
  c.AjouteTexte(" et il termine le nombre.");
  return RemplisLigne(out, c, {nullptr, EB_PlurRequis, 63, G_AccordNumeraux, kPrismeNumeral});
}

ResultatMessage* MessageAccordVingtEtCentPasEnFinDeNombreTrad_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* q = o.premierNoeud ? o.premierNoeud->DonneDependantGauche(202) : nullptr;
  // Here a separate multiplier is required, and the one-word form is not considered. The related
  // node is the word that follows the number; it is tested here because the result of the template
  // citing it is not read.
  if (!q || !o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Parce qu’il est multiplié par ");
  Cite(c, q, 0x7);
  // Before «millions», for instance, «deux cents» keeps its plural: the multiplier is named first,
  // then the following word is cited as no obstacle. The last clause leaves room for the rectified
  // spelling, under which MessageVingtEtCentPasEnFinDeNombre gives the opposite advice.
  AjouteGabarit(c, o,
                ", le nombre ⟨premierNoeud:1⟩ doit être pluriel (⟨noeudLie:1⟩, qui le suit, n’empêche pas l’accord), "
                "sauf si l’on veut appliquer la graphie rectifiée.");
  return RemplisLigne(out, c, {nullptr, EB_PlurRequis, 63, G_AccordNumeraux, kPrismeNumeral});
}

// Followed by another number (right dependent 16) or by «tranquille» (160).
ResultatMessage* MessageAccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier(ResultatMessage* out,
                                                                              CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  SArbre* t = n->DonneDependantDroite(160);
  const Mot* mt = MotDeTete(t);
  // The sentence needs something that continues the number: either a dependent 16, or a dependent
  // 160 whose head word is «tranquille». With neither, the result is empty.
  if (!n->DonneDependantDroite(16) && !(mt && mt->EstMotFixe(MotFixeTranquille))) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ reste invariable ");
  // The presence of t chooses the beginning, and both beginnings run into the same ending: «… le
  // rôle d’un nombre qui s’y ajoute» or «… suivi d’un autre nombre qui s’y ajoute».
  c.AjouteTexte(t ? "puisque \vGtranquille\vg joue ici le rôle d’un" : "quand il est suivi d’un autre")
      .AjouteTexte(" nombre qui s’y ajoute.");
  return RemplisLigne(out, c, {nullptr, EB_Inv, 63, G_AccordNumeraux, kPrismeNumeral});
}

// Makes a message function out of a single LigneMessage, for sentences that require no test or
// choice. It is undefined once the last one is declared.
#define VERBULE_MESSAGE_VERBE(nom, ...)                                           \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, LigneMessage{__VA_ARGS__});                       \
  }

// The four entries on verbs cite no node, so their text is the same whatever the candidate; the
// two on «vingt» and «cent» cite the first node. A sentence that depends on a category, a number
// or a dependent needs a function of its own, like those above.
VERBULE_MESSAGE_VERBE(AccordSujetVerbe_ImpersP3Sing,
                      "Le verbe doit être à la 3e personne du singulier dans cette expression impersonnelle.",
                      EB_AccFautif, 66, G_AccordSujetVerbe, kPrismeVerbe)
VERBULE_MESSAGE_VERBE(AccordVerbe_FuturIndic,
                      "La construction \vGavoir (bon) espoir que…\vg demande le futur, suivant en cela la même règle "
                      "que le verbe \vGespérer\vg: «j’espère qu’il viendra ce soir», et non *«j’espère qu’il vienne»).",
                      EB_ModeFautif, 59, G_ModeSelonRegime, kPrismeVerbe)
VERBULE_MESSAGE_VERBE(AccordVerbeAvecMontantDArgent_P3EtNonP1,
                      "Malgré leur prononciation identique, il ne faut pas confondre, au futur, la première et la "
                      "troisième personne du pluriel",
                      EB_AccPersFautifSujetVerbe, 72, G_AccordSujetVerbe, kPrismeVerbe)
VERBULE_MESSAGE_VERBE(AccordVerbePrincipal_Indicatif, "Ce verbe principal doit être à l’indicatif.", EB_ModeFautif, 58,
                      G_ModePrincipale, kPrismeVerbe)
VERBULE_MESSAGE_VERBE(AccordVingtEtCent_Singulier, "⟨premierNoeud:1⟩ ne prend un «s» que s’il est multiplié.", EB_Inv,
                      63, G_AccordNumeraux, kPrismeNumeral)
VERBULE_MESSAGE_VERBE(AccordVingtEtCentIndiquantUnRang_Singulier,
                      "⟨premierNoeud:1⟩ reste invariable quand il indique non pas la quantité, mais le rang.", EB_Inv,
                      63, G_AccordNumeraux, kPrismeNumeral)

#undef VERBULE_MESSAGE_VERBE

}  // namespace messages
