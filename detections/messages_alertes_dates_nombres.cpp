// The alerts on dates (determiner and place in a letter heading, month
// names, impossible days), on the usual number of a complement in «de», on
// a missing «de», and on the number of determiners before measure nouns,
// coordinated nouns and «frais»: premierNoeud is the word the alert is on,
// noeudReferent the word it is judged by.
#include <cstdint>

#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_formes_mots.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verbule/guides.h"

namespace messages {

using namespace guides;

namespace {

// The plural of a masculine first node; no suggestion otherwise.
TypeSuggestion PlurielSiMasculin(const CorrectionCandidateFR& o) {
  // The head word is tested before the node is read, so the gender is asked for only when a word
  // was found. The default TypeSuggestion returned otherwise stands for no suggestion, and the
  // caller still issues its message.
  const Mot* m = MotDeTete(o.premierNoeud);
  if (!m || o.premierNoeud->DonneGenreLex() != 1) return TypeSuggestion();
  return TypeSuggestion{m->DonneFormePluriel()};
}

// Common body of the two messages on an adjective that follows coordinated dates. They differ only
// in `modele`; type, article, prism and suggestion are shared, so a change here affects both.
ResultatMessage* RemplisEpitheteDates(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele) {
  typContexte c;
  // A template that cannot be filled from the occurrence gives the empty result, so that no
  // sentence with a gap in it is shown.
  if (!AjouteGabarit(c, o, modele)) return MessageVide(out);
  return RemplisAlerte(out, c, {nullptr, EB_AVerifier, 15, 0, G_DernierDansDates, ePrismeFR::AlertesGrammaireAdjectif},
                       PlurielSiMasculin(o));
}

// "Ce chiffre ne peut pas servir à former une date. …": `zero` when the number begins with a zero.
ResultatMessage* ConstruitMessageQuantiemeFautif(ResultatMessage* out, CorrectionCandidateFR&, bool zero) {
  typContexte c;
  // The sentence is assembled from a fixed opening, one of two middles and a common full stop, so
  // neither middle may bring its own. With `zero` true it reads «Ce chiffre ne peut pas servir à
  // former une date. Enlevez le zéro.»
  c.AjouteTexte("Ce chiffre ne peut pas servir à former une date. ")
      .AjouteTexte(zero ? "Enlevez le zéro"
                        : "Seuls les entiers (positifs) sans décimales à partir de 1 (et jusqu’à 31) le peuvent")
      .AjouteTexte(".");
  return RemplisAlerte(out, c, {nullptr, EB_ExprFautive, 31, 2, G_Dates, ePrismeFR::ErreursOrthographeGraphie});
}

}  // namespace

// The number is not examined here: choosing this function rather than the next one is what says
// that it begins with a zero.
ResultatMessage* MessageAlerteDateQuantiemeFautifDebuteParZero(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageQuantiemeFautif(out, o, true);
}
// Also covers zero-free faults as different as a decimal number or a value above 31, which is why
// its text states the full range from 1 to 31.
ResultatMessage* MessageAlerteDateQuantiemeFautifNeDebutePasParZero(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageQuantiemeFautif(out, o, false);
}

// With dates in different months usage is divided, so the text leaves the choice to the writer.
// The plural is still offered as a suggestion when the adjective is masculine.
ResultatMessage* MessageAlerteDateEpitPostAvecDateCoordAutreMois(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisEpitheteDates(out, o,
                              "Pour certaines autorités, ⟨premierNoeud:7⟩ est pluriel puisqu’il qualifie plusieurs "
                              "jours. Pour d’autres, cette règle s’applique uniquement si les dates réfèrent au mois "
                              "courant. À vous de juger.");
}
// Within the current month the rule is stated without reservation, yet the type and the value 0
// stay those of the divided case, because both come from RemplisEpitheteDates.
ResultatMessage* MessageAlerteDateEpitPostAvecDateCoordMoisCourant(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisEpitheteDates(out, o,
                              "⟨premierNoeud:7⟩ s’écrit au pluriel s’il qualifie plusieurs jours du mois courant.");
}

// The occurrence is not read, as the text cites no word. The correction is a deletion, passed as
// kSuggereSuppression where other messages give a replacement form.
ResultatMessage* MessageAlerteDateJourSuperfluEnteteDeLettre(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("En principe, on ne mentionne pas le jour de la semaine dans une date en entête de lettre.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_DateJourSuperfluEnteteDeLettre, 15, 2, G_Dates, ePrismeFR::ErreursSyntaxeDivers},
                       kSuggereSuppression);
}

// Delegates to the shared wording for month names, with its flag set to true.
// AlerteDateMois_Singulier1, further down, has a separate text, so editing one does not change the
// other.
ResultatMessage* MessageAlerteDateMois_Singulier2(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageNomDeMoisAuSingulier(out, o, true);
}

ResultatMessage* MessageAlerteDeNSurNum_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The head word is needed twice over: as a condition for the message and as the source of the
  // singular form suggested at the end.
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  // The order of the tests matters: the word and the referent are checked first, and the template
  // is filled only if both exist. Failure of any of the three gives the empty result rather than a
  // message without its suggestion.
  if (!m || !o.noeudReferent ||
      !AjouteGabarit(c, o,
                     "⟨premierNoeud:1⟩ doit être au singulier quand il suit ⟨noeudLie:7⟩, et que ce dernier est un "
                     "montant d’argent. Assurez-vous que le pluriel est justifié ici."))
    return MessageVide(out);
  return RemplisAlerte(out, c, {nullptr, EB_SingRequis, 15, 0, 0, ePrismeFR::AlertesGrammaireNom},
                       TypeSuggestion{m->DonneFormeSingulier()});
}

// S: the season named by the last node («été», «hiver», else «automne»).
ResultatMessage* MessageAlerteDeNSaison_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Unlike its neighbours this message works on the last node, the one that holds the season, and
  // both templates below cite that same node.
  const Mot* m = MotDeTete(o.dernierNoeud);
  if (!m) return MessageVide(out);
  // Any word other than «été» and «hiver» is taken for «automne», so the function relies on being
  // called for these three seasons only. They also share the elision that the text («l’») and the
  // suggestion («d’») have written into them; «printemps» would fit neither.
  const char* saison = m->EstMotFixe(MotFixeEte) ? "été" : m->EstMotFixe(MotFixeHiver) ? "hiver" : "automne";
  typContexte c;
  // The sentence is built in three pieces because the season is an ordinary string and not a
  // placeholder. The first piece ends on «pour l’» and the third starts with the closing quotation
  // mark, so the name must go exactly between them, without spaces.
  AjouteGabarit(c, o, "Si \vGd’\vg⟨dernierNoeud:1⟩ signifie ici «pour l’");
  c.AjouteTexte(saison);
  AjouteGabarit(c, o, "», ⟨dernierNoeud:2⟩ devrait s’écrire au singulier. Assurez-vous que le pluriel est justifié.");
  // The suggestion contains the elided preposition as well as the noun, in the singular: for
  // «d’étés» it is «d’été», not «été» alone.
  kdt::ChaineN suggestion("d’");
  suggestion += kdt::ChaineN(saison);
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementSing, 15, 0, 0, ePrismeFR::AlertesGrammaireNom},
                       TypeSuggestion{suggestion});
}

// A sum of money (inflection information 1717) or another measure noun.
ResultatMessage* MessageAlerteDetAdjNomMesure_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The measure noun is the referent; it is only questioned, not cited, so the text needs no
  // template.
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // This one flag governs both the name of the noun class and the example, which keeps them in
  // step: «montant d’argent» always comes with the dollars and «nom de mesure» with the minutes. A
  // third class would have to be added in both places.
  const bool argent = r->AInfoFlexion(1717);
  typContexte c;
  c.AjouteTexte("Le déterminant et l’adjectif singuliers sont déconseillés avec un ")
      .AjouteTexte(argent ? "montant d’argent" : "nom de mesure")
      .AjouteTexte(". Reformulez au pluriel si possible (ex.: ")
      .AjouteTexte(argent ? "\vIdix autres dollars\vi, plutôt que \vIun autre dix dollars\vi"
                          : "\vIdix autres minutes\vi, plutôt que \vIun autre dix minutes\vi")
      .AjouteTexte(").");
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementPlur, 15, 1, G_AccDetNom, ePrismeFR::AlertesGrammaireNom});
}

// The article and prism follow the first node: an adjective of trait 2010, the noun «tout», or another.
ResultatMessage* MessageAlerteDetDeAdjPreNom_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The node is kept beside its head word because the two answer different questions below: the
  // node is asked for its trait, the word for its plural and its identity.
  SArbre* n = o.premierNoeud;
  const Mot* m = MotDeTete(n);
  typContexte c;
  // The template ends with a mark that is opened and not closed: the plural form is appended next,
  // then \vg closes it. With «petit» the sentence ends in «des petits.» Returning early when the
  // template fails prevents an unclosed mark from being shown.
  if (!m || !AjouteGabarit(c, o,
                           "⟨premierNoeud:7⟩ doit être au pluriel, car le contexte sous-entend qu’il y a "
                           "\vGdes\vg \vG"))
    return MessageVide(out);
  // The plural is computed from the head word, so it is added as a string after the template
  // instead of being cited from the text, where the word is singular.
  c.AjouteChaine(m->DonneFormePluriel()).AjouteTexte("\vg.");
  // These are the values for the general case. The branches below replace only the article and the
  // prism, so the type EB_PlurRequis and the value 0 hold for all three cases.
  Alerte a{nullptr, EB_PlurRequis, 15, 0, G_DetDeAccord, ePrismeFR::AlertesGrammaireNom};
  // The trait is tested before the word, so a node that has trait 2010 keeps the adjective article
  // even if its head word is also the noun «tout».
  if (n->ATrait(2010)) {
    a.article = G_PlurAdjRegleDeBase;
    a.prisme = ePrismeFR::AlertesOrthographeDivers;
  } else if (m->EstMotFixe(MotFixeToutN)) {
    a.article = G_NomTout;
    a.prisme = ePrismeFR::AlertesGrammaireTout;
  }
  return RemplisAlerte(out, c, a);
}

// The second sentence only when the first word of the first node is a determiner («aux» or «les»).
ResultatMessage* MessageAlerteNomFrais_DetHabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A missing word is not a reason to give up here: the first sentence cites nothing and stands on
  // its own, so the message is issued in any case and only the advice on the determiner is
  // dropped.
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  c.AjouteTexte("Si le nom \vGfrais\vg désigne ici une somme à débourser, le pluriel est requis.");
  // The null test guards both uses of the word, the category check and the flag. With the flag set
  // the added sentence is «Écrivez aux.», otherwise «Écrivez les.»; its leading space separates it
  // from the first sentence.
  if (m && m->EstCategorie(53, true))
    c.AjouteTexte(" Écrivez ").AjouteTexte(m->EstDrapeauMorpho0() ? "\vGaux\vg" : "\vGles\vg").AjouteTexte(".");
  // No suggestion is attached, even when the determiner is known: the form to write appears only
  // in the text.
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementPlur, 15, 2, G_AccDetNom, ePrismeFR::ErreursGrammaireNom});
}

// From here on the messages need no code of their own. After the name, each entry gives its values
// in the order of the Alerte fields: text, type, two numbers, guide article, prism. This form
// suits a text that is fixed or filled by placeholders alone; a message that chooses between
// wordings, computes a form or carries a suggestion is written as a function, like those above.
// The entries of this first group cite no word, so they do not depend on which nodes the
// occurrence holds.
VERBULE_MESSAGE_ALERTE(AlerteDateInexistante,
                       "Cette date n’a jamais existé. Le lendemain du dimanche 9 décembre 1582 fut le lundi 20 octobre "
                       "1582. Une réforme du calendrier était devenue nécessaire, car notre calendrier prenait du "
                       "retard par rapport aux saisons (année astronomique).",
                       EB_ExprFautive, 31, 2, G_Dates, ePrismeFR::ErreursLexiqueConfusions)
VERBULE_MESSAGE_ALERTE(AlerteDateQuantiemeImpossible,
                       "Le format suggère qu’il s’agit d’une date, mais il n’y a jamais autant de jours dans un mois. "
                       "Vérifiez que ce n'est pas une erreur.",
                       EB_Chiffre1DansDate, 31, 2, G_Dates, ePrismeFR::ErreursLexiqueConfusions)
VERBULE_MESSAGE_ALERTE(AlerteDeRequisCEstCaDont,
                       "La préposition \vGde\vg est requise devant l’élément à mettre en relief. Exemple: \vIc’est "
                       "\vSde\vs cela que je parle\vi (et non: *\vIc’est cela dont je parle\vi).",
                       EB_DeRequis, 31, 2, M_MiseEnRelief, ePrismeFR::ErreursSyntaxeDivers)
VERBULE_MESSAGE_ALERTE(AlerteDeRequisDeAdjSurPron,
                       "Les adjectifs compléments du pronom doivent être introduits par \vGde\vg (ex.: \vIquelqu’un "
                       "\vSde\vs spécial\vi, \vIrien \vSd’\vsautre\vi, etc.).",
                       EB_DeRequis, 15, 2, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom)
// Citing the words of the occurrence; those citing noeudLie give the empty result without it.
VERBULE_MESSAGE_ALERTE(AlerteDateDetMalPlacay,
                       "Écrivez ⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ plutôt que ⟨noeudLie:1⟩ ⟨premierNoeud:1⟩.",
                       EB_DateDetMalPlacayAlerte, 15, 2, G_Dates, ePrismeFR::ErreursSyntaxeDeterminant)
VERBULE_MESSAGE_ALERTE(AlerteDateLieuMalPlacay,
                       "Le lieu ⟨premierNoeud:6⟩ doit être placé à gauche de la date dans un entête.",
                       EB_LieuDansDateMalPlacayAlerte, 15, 2, G_Dates, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ALERTE(AlerteDateMois_Singulier1,
                       "Si ⟨premierNoeud:7⟩ fait partie d’une date, il doit être au singulier.", EB_DateMoisSing, 5, 1,
                       G_Dates, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteDeNAvecSortePlur_HabituellementPlur,
                       "Le groupe nominal pluriel ⟨noeudLie:D⟩ requiert généralement un complément en \vGde\vg concret "
                       "pluriel.",
                       EB_HabituellementPlur, 15, 1, G_PDL109EspeceGenreSorte, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(
    AlerteDeNAvecSortePlur_HabituellementSing,
    "Le groupe nominal pluriel ⟨noeudLie:D⟩ requiert généralement un complément en \vGde\vg abstrait "
    "singulier.",
    EB_HabituellementSing, 15, 1, G_PDL109EspeceGenreSorte, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteDeNAvecSorteSing_HabituellementSing,
                       "Le groupe nominal singulier ⟨noeudLie:D⟩ requiert généralement un complément en \vGde\vg "
                       "singulier.",
                       EB_HabituellementSing, 15, 1, G_PDL109EspeceGenreSorte, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur1,
                       "⟨premierNoeud:7⟩ devrait probablement être pluriel ici, s’il représente bien plusieurs "
                       "entités.",
                       EB_HabituellementPlur, 15, 1, G_PlurDesPartitifs, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur2,
                       "⟨premierNoeud:7⟩ est généralement pluriel en complément ⟨noeudLie:4807⟩.",
                       EB_HabituellementPlur, 15, 1, G_PlurDesPartitifs, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(
    AlerteDeNFoisonAvecPartitifInusiteTrCollectifSorteEtCie,
    "Le groupe nominal pluriel ⟨noeudLie:5⟩ requiert généralement un complément en \vGde\vg pluriel. "
    "Assurez-vous que le singulier est justifié ici.",
    EB_HabituellementPlur, 15, 1, G_PlurDesPartitifs, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteDeNMereTrPlurOuFoisonSelonSens_HabituellementPlur,
                       "⟨noeudLie:807⟩ requiert un complément pluriel dans certains de ses sens.",
                       EB_HabituellementPlur, 15, 1, G_DeNPluriel, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteDePlusAmplesN_HabituellementPlur,
                       "⟨premierNoeud:801⟩ est généralement au pluriel dans cette expression.", EB_HabituellementPlur,
                       15, 1, G_DetDeAccord, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteDetAvecNomsCoord_HabituellementPlur,
                       "Devant des noms coordonnés, ⟨premierNoeud:7⟩ est singulier si ces noms désignent une réalité "
                       "unique. Sinon, accordez ⟨premierNoeud:7⟩ au pluriel ou répétez-le devant chaque nom.",
                       EB_HabituellementPlur, 65, 1, G_DetAvecNomsCoord, ePrismeFR::AlertesGrammaireNom)

}  // namespace messages
