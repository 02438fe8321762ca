// The messages of the written forms of verbs: endings of a person, a tense
// or a mood, infinitives and participles taken for conjugated forms or the
// reverse, present participles written like adjectives.
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "verbule/guides.h"
#include "verbule/recherche_dico.h"

namespace messages {

namespace {

// One message of the family: the template (AjouteGabarit), level 2, no setting, no suggestion.
ResultatMessage* Conjugaison(ResultatMessage* out, CorrectionCandidateFR& occurrence, std::uint16_t nature,
                             std::uint16_t typeErreur, std::int32_t article, const char* gabarit,
                             ePrismeFR prisme = ePrismeFR::ErreursOrthographeConjugaison) {
  // The context is filled before RemplisResultatMessage receives it. One template makes the whole
  // text here, so a message that needs a word reference or an extra sentence builds its own
  // context, as MessageConjug_PartPresTerminaisonAdjectivale and MessageConjug_PP_PasInfEr do.
  typContexte contexte;
  AjouteGabarit(contexte, occurrence, gabarit);
  return RemplisResultatMessage(out, nature, 2, typeErreur, contexte, article, IdPrisme{prisme}, IdReglage(),
                                kSansSuggestion);
}

// Guide entry shared by the messages about conjugation in general. Those about one precise
// confusion pass a fixed article number instead, such as 535 for «-ez» or 163 for «-é» and «-er».
std::int32_t LienConj() { return ArborescenceGuide::LienDicoConj(); }

}  // namespace

// The verb comes from the occurrence through the placeholders: with the infinitive «manger» and
// the form «mangeons», the text says that «manger» is written «mangeons». The remark on the final
// «s» is fixed, so the proposed form has to end in «-ons».
ResultatMessage* MessageConjug_1rePP_Ons(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "À la première personne du pluriel («nous»), le verbe \vG{infinitif}\vg s’écrit {forme} (avec "
                     "un «s» final).");
}

ResultatMessage* MessageConjug_2ePP_Ez(ResultatMessage* out, CorrectionCandidateFR& o) {
  // U+2060, the word joiner, forbids a line break between the hyphen and «ez», so the ending stays
  // in one piece when the text wraps.
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "Un verbe à la deuxième personne du pluriel doit se terminer en -\u2060ez.");
}

// Chooses between two complete messages by looking at the proposal, not at the written word. The
// nature, error type and article change along with the text.
ResultatMessage* MessageConjug_2ePP_Ez_PasEr(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Departure: a form the subject's agreement made of the proposal («il
  // manger» → «mange», «tu manger» → «manges») is no «-ez» form; it is told
  // as the faulty form of an infinitive is.
  if (o.premierMot && !o.premierMot->DonneChaine().TerminePar(u"ez"))
    return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(), "{ecrit} est une forme fautive pour {forme}.");
  // Reached with a proposal such as «mangez», and also when the occurrence has no first word,
  // because the null test above then skips the other text.
  return Conjugaison(out, o, 58, EB_ConfusionEzEtEr, 535,
                     "Ici, la conjugaison avec «-ez» (2e pers. du pluriel) est requise.");
}

// Same sentence and article as the last return of MessageConjug_2ePP_Ez_PasEr; the error type is
// what tells the two confusions apart. A change of wording belongs in both.
ResultatMessage* MessageConjug_2ePP_Ez_PasPP_1erGroupe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ConfusionEzEtPP, 535,
                     "Ici, la conjugaison avec «-ez» (2e pers. du pluriel) est requise.");
}

ResultatMessage* MessageConjug_3ePP_PasInfEnMettre(ResultatMessage* out, CorrectionCandidateFR& o) {
  // «de {ecrit}» reads well only if the written word is the infinitive.
  // MessageConjug_Infinitif_PasSubjEnMette covers the reverse case and names the proposal,
  // {forme}, so that the infinitive is again the one quoted.
  return Conjugaison(out, o, 58, EB_MettreMettent, LienConj(),
                     "Ne pas confondre la forme infinitive et la forme conjuguée de {ecrit}.");
}

// Both forms are spelled out in the text and nothing is taken from the occurrence, so this suits
// only «ai» written where «ait» is needed.
ResultatMessage* MessageConjug_Avoir_Ai_Ait(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ModeFautif, LienConj(),
                     "\vGAi\vg est une forme de l’indicatif présent (1re pers. du sing.). Ici, le subjonctif "
                     "\vGait\vg est requis.");
}

// The text holds for «bénir» alone, hence its own article, while the error type is the one shared
// by the other confusions of a participle with a conjugated form.
ResultatMessage* MessageConjug_Benir_PP(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ConfusionPPEtVConjuguay, 1293,
                     "Le participe passé du verbe \vGbénir\vg est \vGbéni\vg. À ne pas confondre avec \vGbénit\vg "
                     "(adjectif employé uniquement comme épithète de noms qui désignent des objets concrets consacrés "
                     "par une autorité religieuse lors d’une cérémonie rituelle).");
}

ResultatMessage* MessageConjug_Futur1rePS(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 31, EB_ConjugFautive, LienConj(),
                     "Un verbe au futur, à la 1re personne du singulier, se termine toujours par \vG-\u2060ai\vg.");
}

ResultatMessage* MessageConjug_Imparfait(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 25, EB_ConjugFautive, LienConj(),
                     "À l’indicatif imparfait, le verbe \vG{infinitif}\vg s’écrit {forme}.");
}

ResultatMessage* MessageConjug_Imperatif2ePS(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ModeFautif, LienConj(), "L’impératif est requis.");
}

// Also the message of Conjug_PresentOuPasseSimple_PasPPEnIOuU (one type).
ResultatMessage* MessageConjug_Imperatif_PasPP_2eGroupe(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Here {ecrit} is the participle and {forme} the verb form.
  // MessageConjug_PP_PasVConjug_2eOu3eGroupe has the same error type with the two roles exchanged.
  return Conjugaison(out, o, 58, EB_ConfusionPPEtVConjuguay, LienConj(),
                     "Ne pas confondre le participe passé {ecrit} et la forme verbale {forme}.");
}

ResultatMessage* MessageConjug_Imperatif_YonsPasYions(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ConjugFautive, LienConj(),
                     "À l’impératif présent, le verbe {lemme} s’écrit sans «i».");
}

ResultatMessage* MessageConjug_Infinitif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The same sentence, nature, type and link serve as the first return of
  // MessageConjug_2ePP_Ez_PasEr; keep the two alike.
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(), "{ecrit} est une forme fautive pour {forme}.");
}

// Reverse of MessageConjug_2ePP_Ez_PasEr, with the same error type and article. For «mangez»
// written in place of «manger», {forme} gives «manger» and {ecrit} gives «mangez».
ResultatMessage* MessageConjug_Infinitif_PasEz(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ConfusionEzEtEr, 535,
                     "L’infinitif {forme} est requis. Ne le confondez pas avec la forme conjuguée {ecrit} (2e pers. du "
                     "pluriel).");
}

// Reverse of MessageConjug_PP_PasInfEr: sentence and article 163 are the same, but the error type
// differs, and no remark on «vous» is added because the proposal is an infinitive.
ResultatMessage* MessageConjug_Infinitif_PasPP_1erGroupe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ConfusionPPEtInf, 163,
                     "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er».");
}

ResultatMessage* MessageConjug_Infinitif_PasPasseSimpleIrent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_ConjugFautive, LienConj(),
                     "{ecrit} est une forme de l’indicatif. L’infinitif {forme} est requis ici.");
}

ResultatMessage* MessageConjug_Infinitif_PasSubjEnMette(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 58, EB_MettentMettre, LienConj(),
                     "Ne pas confondre la forme infinitive et la forme conjuguée de {forme}.");
}

ResultatMessage* MessageConjug_IS_IT_PasIE(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Fetched only to choose the template. It stays empty when there is no first word or no
  // infinitive is found, and the shorter sentence then avoids ending on «du verbe» with no verb
  // after it.
  kdt::ChaineN infinitif;
  if (o.premierMot) o.premierMot->DonneInfinitif(infinitif);
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     infinitif.EstVide() ? "{ecrit} n’existe pas comme forme conjuguée."
                                         : "{ecrit} n’existe pas comme forme conjuguée du verbe \vG{infinitif}\vg.");
}

// Also the message of Conjug_PasInfinitif (one type).
ResultatMessage* MessageConjug_OYE_OIE(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "{ecrit} est une forme fautive du verbe \vG{infinitif}\vg; {forme} est la forme correcte.");
}

ResultatMessage* MessageConjug_Ouvrir_ConfOuvrer(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both verbs are written into the text, so it fits no other pair.
  return Conjugaison(out, o, 25, EB_ConjugFautive, LienConj(),
                     "Ne pas confondre les verbes \vGouvrer\vg («façonner») et \vGouvrir\vg («rendre ouvert»).");
}

ResultatMessage* MessageConjug_PartPres_Pas3ePP(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 26, EB_IndPresPartPres, LienConj(),
                     "Le participe présent du verbe \vG{infinitif}\vg s’écrit {forme}.");
}

ResultatMessage* MessageConjug_PartPres_PasEnt(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 25, EB_HomoFautif, LienConj(),
                     "Ne pas confondre {ecrit} et le participe présent {forme}.");
}

ResultatMessage* MessageConjug_PartPres_PasYent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 25, EB_IndPresPartPres, LienConj(),
                     "Un verbe au participe présent se termine toujours en \vG-\u2060ant\vg");
}

// A present participle that may be an adjective, or the reverse: the text
// depends on another adjective reading, then on the node the word qualifies.
ResultatMessage* MessageConjug_PartPresTerminaisonAdjectivale(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Default text, which leaves both readings open. It survives when there is no first word, or
  // when the word has neither another adjective reading nor a parent node linked by relation 225.
  const char* gabarit =
      "Si {ecrit} est un adjectif, sa flexion est correcte. S’il s’agit plutôt du participe présent de "
      "\vG{infinitif}\vg, {forme} est la forme correcte.";
  // Doubles as a switch: once set, it selects the longer text that names the qualified node, and
  // gabarit is ignored. While it is null, gabarit is the whole message.
  const char* accord = nullptr;
  SArbre* qualifie = nullptr;
  Mot* mot = o.premierMot;
  // Tested before the syntax, so a word that has another adjective reading gets the plain
  // confusion text even if it also qualifies a node.
  if (mot && mot->TrouveMotSelon(EstCategAdjectif51, false, false)) {
    gabarit = "Ne pas confondre l’adjectif {ecrit} et le participe présent {forme}.";
  } else if (mot && o.maman && o.maman->mere && o.maman->relation == 225) {
    qualifie = o.DonneArbreMaman();
    // A missing tree gives 0 for number and gender. Each mask test below then fails, and the
    // message ends up as the «invariable» one.
    const std::uint8_t nombre = qualifie ? qualifie->DonneNombreLex() : 0;
    const std::uint8_t genre = qualifie ? qualifie->DonneGenreLex() : 0;
    // The ending is judged on the text as written, since the proposal is the invariable participle
    // and would show no agreement.
    const kdt::ChaineN& ecrit = mot->DonneChaineTexte();
    // «es» has to be tried before «s»: «fatigantes» ends in both, and would otherwise be checked
    // as a masculine plural.
    if (rdico::ChaineTerminePar(ecrit, kdt::ChaineN(u"es"), 4)) {
      // Number and gender are bit masks, 1 for singular or masculine and 2 for plural or feminine,
      // so an ambiguous node can satisfy several tests. «Fatigantes» with number 2 and gender 2
      // gives «féminin pluriel»; with gender 1, accord stays null.
      if ((nombre & 2) && (genre & 2)) accord = "féminin pluriel";
    } else if (rdico::ChaineTerminePar(ecrit, kdt::ChaineN(u"e"), 4)) {
      if ((nombre & 1) && (genre & 2)) accord = "féminin";
    } else if (rdico::ChaineTerminePar(ecrit, kdt::ChaineN(u"s"), 4)) {
      if ((nombre & 2) && (genre & 1)) accord = "pluriel";
    } else {
      // A word with none of these endings carries no agreement to discuss, so no message is
      // produced.
      return MessageVide(out);
    }
    // The word is inflected but does not agree with the node it qualifies, so the adjective
    // reading is dropped and only the participle is explained.
    if (!accord) gabarit = "Le participe présent {forme} est invariable.";
  }
  typContexte contexte;
  if (accord) {
    // A non-null accord implies a non-null qualifie, because the masks are 0 without one.
    SArbre* porteur = qualifie ? qualifie->DonneNoeudPorteur() : nullptr;
    AjouteGabarit(contexte, o, "Si {ecrit} qualifie ");
    // The qualified node is not a template placeholder, so its reference goes between two template
    // pieces. With «féminin», the pieces join as: Si {ecrit} qualifie X, alors le féminin est
    // correct. Mais si X fait l'action… Their order and their inner spaces make the sentence.
    contexte.AjouteRefMot(porteur).AjouteCode(0x7);
    contexte.AjouteTexte(", alors le ").AjouteTexte(accord).AjouteTexte(" est correct. Mais si ");
    contexte.AjouteRefMot(porteur).AjouteCode(0x7);
    AjouteGabarit(contexte, o,
                  " fait l'action de \vG{infinitif}\vg, alors il faut plutôt le participe présent invariable "
                  "{forme}.");
  } else {
    AjouteGabarit(contexte, o, gabarit);
  }
  // Conjugaison is not used here: it takes a single template, and this context may be made of
  // several pieces.
  return RemplisResultatMessage(out, 26, 2, EB_ConfusionGraphique, contexte, 155,
                                IdPrisme{ePrismeFR::ErreursLexiqueConfusions}, IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageConjug_PasseSimple_3ePP(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The no-break space keeps the ordinal and «personne» on the same line.
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "Le passé simple du verbe \vG{infinitif}\vg à la 3<sup>e</sup>\u00A0personne du pluriel s’écrit "
                     "{forme}.");
}

ResultatMessage* MessageConjug_PelteEtc(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "La forme conjuguée {ecrit}, fidèle à la prononciation, n’est pas reconnue; {forme} est la forme "
                     "correcte, même si elle ne reflète plus la prononciation moderne.");
}

ResultatMessage* MessageConjug_PP(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "Le participe passé du verbe \vG{infinitif}\vg s’écrit {forme}.");
}

ResultatMessage* MessageConjug_PP_Cree(ResultatMessage* out, CorrectionCandidateFR& o) {
  // True only of verbs in «-éer», such as «créer», whose participle is «créé».
  return Conjugaison(out, o, 25, EB_ConfusionPPEtVConjuguay, LienConj(),
                     "Le participe passé de ce verbe s’écrit avec deux accents aigus successifs.");
}

ResultatMessage* MessageConjug_PP_EE_Accent(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The one call that replaces the default prism: the matter is an accent, so it is filed under
  // spelling and linked to the definitions instead of the conjugation tables.
  return Conjugaison(out, o, 67, EB_Accent, ArborescenceGuide::LienDicoDef(),
                     "La terminaison de ce mot s’écrit avec un accent aigu.", ePrismeFR::ErreursOrthographeGraphie);
}

ResultatMessage* MessageConjug_PP_EnT_PasEnS(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Trait 1371 of the first word picks the ending quoted: «-t» as in «écrit» against «écris»,
  // otherwise «-i» as in «fini» against «finis». Without a first word, the «-i» text is used.
  const bool enT = o.premierMot && o.premierMot->ATrait(1371);
  return Conjugaison(out, o, 26, EB_PP, LienConj(),
                     enT ? "Ne pas confondre le verbe conjugué (qui se termine par «-s») et le participe passé (qui se "
                           "termine par «-t»)."
                         : "Ne pas confondre le verbe conjugué (qui se termine par «-s») et le participe passé (qui se "
                           "termine par «-i»).");
}

ResultatMessage* MessageConjug_PP_PasEz(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Same structure as MessageConjug_Infinitif_PasEz, with the participle as the required form:
  // «mangé» for {forme}, «mangez» for {ecrit}.
  return Conjugaison(out, o, 58, EB_ConfusionEzEtPP, 535,
                     "Le participe passé {forme} est requis. Ne le confondez pas avec la forme conjuguée {ecrit} (2e "
                     "pers. du pluriel).");
}

namespace {

// Heuristic of ours: the participle proposed after a verb with the object
// «vous» before it («Nous vous tiendrons informer»): the masculine plural it
// takes when «vous» stands for several persons; the empty text otherwise.
kdt::ChaineN PlurielSiVousEstPluriel(const CorrectionCandidateFR& o) {
  Mot* participe = o.premierMot;
  // The proposal must be a single word, hence the comparison of first and last word, and singular,
  // since a form that is already plural has nothing to add.
  if (!participe || participe != o.dernierMot || !participe->EstCategorie(208) || participe->DonneNombre() != 1)
    return kdt::ChaineN();
  // Walks back one node at a time: from «informé» to «tiendrons», then to «vous». Each head is
  // checked before the next step, so a missing node or another category ends in the empty text.
  Mot* verbe = MotDeTete(NoeudPrecedantMot(participe));
  Mot* vous = verbe && verbe->EstCategorie(151) ? MotDeTete(NoeudPrecedantMot(verbe)) : nullptr;
  if (!vous || !vous->EstCategorie(108) || vous->DonneLemme().Vue() != u"vous") return kdt::ChaineN();
  kdt::ChaineN pluriel;
  // Conjugue writes the masculine plural into pluriel and reports failure by its result. A plural
  // spelled like the singular, as with «surpris», is dropped too, because the advice would only
  // repeat the proposal.
  if (!participe->Conjugue(pluriel, 64, 0, 0, 1, 2, participe->DonneOptionsGraphie()) ||
      pluriel == participe->DonneChaine())
    return kdt::ChaineN();
  return pluriel;
}

}  // namespace

ResultatMessage* MessageConjug_PP_PasInfEr(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Computed first, because it decides whether the single-template path is enough. Empty is the
  // ordinary case.
  const kdt::ChaineN pluriel = PlurielSiVousEstPluriel(o);
  if (pluriel.EstVide())
    return Conjugaison(out, o, 58, EB_ConfusionInfEtPP, 163,
                       "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er».");
  typContexte contexte;
  // Same opening sentence as in the short path above; a change to one has to be made in the other.
  AjouteGabarit(contexte, o, "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er».");
  // With «informés», the added sentence reads: Si vous désigne plusieurs personnes, on écrit
  // informés. The leading space separates it from the template.
  contexte.AjouteTexte(" Si \vGvous\vg désigne plusieurs personnes, on écrit \vG").AjouteChaine(pluriel).AjouteTexte(
      "\vg.");
  // Nature, level, error type, article and prism match what Conjugaison gives in the short path,
  // so both variants count as the same error.
  return RemplisResultatMessage(out, 58, 2, EB_ConfusionInfEtPP, contexte, 163,
                                IdPrisme{ePrismeFR::ErreursOrthographeConjugaison}, IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageConjug_PP_PasVConjug_2eOu3eGroupe(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The written word is the conjugated form and the proposal is the participle; swapping the
  // placeholders would reverse the explanation.
  return Conjugaison(out, o, 58, EB_ConfusionPPEtVConjuguay, LienConj(),
                     "Ne pas confondre la forme verbale {ecrit} et le participe passé {forme}.");
}

ResultatMessage* MessageConjug_PPPlur_PasEnt(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "Au pluriel, ne pas confondre la forme conjuguée du verbe \vG{infinitif}\vg et son participe "
                     "passé.");
}

ResultatMessage* MessageConjug_Present2ePS_PasPPEnTS(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Conjugaison(out, o, 26, EB_ConjugFautive, LienConj(),
                     "Ne pas confondre le participe passé pluriel et la forme conjuguée de ce verbe.");
}

}  // namespace messages
