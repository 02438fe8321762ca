// Message-filling functions that several families of detection messages
// share: the confusion builder, the general error builder, the two
// lower-case builders, and the proposed form of an occurrence.
//
// Each fills `out` (storage not yet constructed) from the occurrence and the
// values its caller fixes, and returns it; the empty result when an object
// the message needs is missing. They read the occurrence, its words and
// nodes and change nothing; one analysis thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"
#include "mots/message_detection.h"
#include "reglages/table_declarations.h"
#include "verbule/identifiants.h"

class CorrectionCandidateFR;
class SArbre;
class ResultatMessage;
class typContexte;

namespace messages {

// One row of a message family's table: its template (AjouteGabarit), error
// type, nature, guide article and prism; no setting, no suggestion.
struct LigneMessage {
  const char* modele;
  std::uint16_t typeErreur;
  std::uint16_t nature;
  std::int32_t article;
  ePrismeFR prisme;
};
// The row's message at `niveau` over a text already built in `c`.
ResultatMessage* RemplisLigne(ResultatMessage* out, typContexte& c, const LigneMessage& ligne,
                              std::uint32_t niveau = 2);
// The row's template written for the occurrence; the empty result when an
// object it cites is missing.
ResultatMessage* RemplisLigne(ResultatMessage* out, CorrectionCandidateFR& occurrence, const LigneMessage& ligne,
                              std::uint32_t niveau = 2);

// The plain filler of the typography families: no suggestion, level 2 and
// no prism unless given.
ResultatMessage* RemplisSansSuggestion(ResultatMessage* out, typContexte& c, std::uint16_t nature,
                                       std::uint16_t typeErreur, std::int32_t article, IdReglage reglage = IdReglage(),
                                       ePrismeFR prisme = ePrismeFR::SansPrisme, std::uint32_t niveau = 2);

// The integer value of setting `p` in the occurrence's settings; 0 without them.
int EntierReglage(const CorrectionCandidateFR& occurrence, reglages_fr::PositionReglage p);

// The proposed form, to append as text: the occurrence's correction text
// between "\vG" and "\vg" when there is one and the first word's form is its
// text as written; otherwise the first word's form, rendered at once.
kdt::ChaineN DonneFormeProposee(const CorrectionCandidateFR& occurrence);

// Appends a message template: literal UTF-8 runs, the pieces named between
// braces, all of the first word: {infinitif} its infinitive (empty for a
// reading that is not a verb), {forme} the proposed form, {ecrit} a
// reference to it as written (0x2003), {lemme} to its canonical form
// (0x2002); and references written «⟨objet:code⟩» with the render code in
// hexadecimal, the object being premierMot, dernierMot, motLie or
// motAntecedent (words: bit 0x2000 is added), premierNoeud, dernierNoeud,
// noeudLie or noeudAntecedent (nodes, cited through their carrier). False
// when a referenced object is missing (its reference names no object and the
// text goes on: a caller whose message needs it gives the empty result), or
// when a reference is malformed or names an unknown object (the text is cut
// there).
bool AjouteGabarit(typContexte& contexte, const CorrectionCandidateFR& occurrence, const char* gabarit);

// "Ne pas confondre …": the written reading (the first word's origin or
// source reading) and the first word or the proposed text, each described.
// `typeErreurTransfert` replaces `typeErreur` when the written reading came
// by a transfer of information. The nature (25, 50 or 69) chooses the traits
// that speak of a plural, a feminine or a non-standard form.
void RemplisMessageConfusion(ResultatMessage* out, CorrectionCandidateFR& occurrence, std::uint16_t nature,
                             std::uint16_t typeErreur, std::uint16_t typeErreurTransfert, std::uint16_t article,
                             IdPrisme prisme);

// "⟨the word⟩ ⟨phrase⟩.": the source word of the first word (its canonical
// form when `formeLemme`, or for nouns of fixed gender, numerals and
// pronouns), or the typed text when a text is proposed.
ResultatMessage* RemplisMessageErreurMot(ResultatMessage* out, CorrectionCandidateFR& occurrence, const char* phrase,
                                         std::uint16_t typeErreur, bool formeLemme);

// "Si la correction proposée sur le mot suivant est appliquée, l’élision de
// ⟨first word⟩ est requise." (or the euphonic form, or " n’est plus requise."
// when `requise` is false).
ResultatMessage* RemplisMessageElisionSelonMotSuivant(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                      bool requise);

// "Dans une mise en relief, le verbe introduit par «que» doit (ne doit pas,
// without `requis`) être au subjonctif, …": the related node is the verb
// whose mood governs; the empty result without it.
ResultatMessage* MessageMiseEnReliefSubjonctif(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool requis);

// "En complément au verbe ⟨governing verb⟩⟨circonstance⟩, le verbe ⟨verb⟩ se
// conjugue ⟨mode⟩.": the mood the related node requires of premierNoeud; the
// empty result without a related node.
ResultatMessage* RemplisMessageModeApresVerbe(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                              const char* circonstance, const char* mode, std::uint16_t typeErreur);

// A capitalisation message: the literal `avant`, then (when `apres` is not
// null) a reference to the node in render code `code` and the literal `apres`.
ResultatMessage* RemplisMessageCasse(ResultatMessage* out, const char* avant, SArbre* noeud, char16_t code,
                                     const char* apres, std::uint16_t typeErreur, std::int32_t article,
                                     IdReglage reglage, std::uint16_t nature, std::uint32_t niveau, ePrismeFR prisme,
                                     TypeSuggestion suggestion);

// "⟨first node⟩ s’écrit avec une minuscule dans ce contexte."
ResultatMessage* RemplisMessageSEcritEnMinusDansCeContexte(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                           std::int32_t article);
// "La majuscule n’est pas requise ici", with the title proviso on a
// determiner or numeral, or under a link of relation 257.
ResultatMessage* RemplisMessageMajusNonRequiseIci(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                  std::int32_t article, std::uint32_t reglage);

// The space required between the two elements of pair kind `genre` (1 to
// 13), worded after the pair's spacing setting, which it names; the empty
// result for kinds 3 and 7, a setting at 0, or a kind-13 word that is
// neither a cardinal nor an ordinal.
ResultatMessage* ConstruitMessageEspaceRequise(ResultatMessage* out, CorrectionCandidateFR& occurrence, unsigned genre);

// "Pour introduire ‹place›, on écrit habituellement ‹preposition› ‹place›.":
// the message of place-name kind `sorte` (0 to 9: «dans les», «sur», «en»,
// «au», «au» without determiner, «à», «à» or «au» for the city or the
// province, «à» without determiner, «aux», «aux» without determiner), the
// place being the related node; the empty result without it or for another kind.
ResultatMessage* RemplisMessagePrepositionNomDeLieu(ResultatMessage* out, CorrectionCandidateFR& occurrence, int sorte);

// "L’emploi de ‹first node› dans la composition d’un nombre est familier."
// (EB_Fam) or "… de style soutenu et vieilli." (EB_LittEtVx).
ResultatMessage* RemplisMessageEmploiDansNombre(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool familier);

// The pleonasm messages shared by two types: contrainte ("… impliquent tous
// les deux l’idée de contrainte", the related node as a noun group when
// `groupeNominal`), répétition (the related node as a complement and the
// milder alert when `max`), possibilité (the milder wording and alert when
// `nuance`), «sembler être» (followed by an attribute when `attribut`).
// Those that need the related node give the empty result without it.
ResultatMessage* RemplisMessagePleonasmeContrainte(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                   bool groupeNominal);
ResultatMessage* RemplisMessagePleonasmeIteratif(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool max);
ResultatMessage* RemplisMessagePleonasmePossibilite(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                    bool nuance);
ResultatMessage* RemplisMessagePleonasmeSemblerEtre(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                    bool attribut);

// "Au sens de «(qui) travaille(r) pour… (chez…, à…)», ‹first node›
// constitue une expression particulière au Québec." (the verb's wording when `verbe`).
ResultatMessage* RemplisMessageQuebecTravaillerPour(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                    bool verbe);

// "Le complément infinitif ‹related node› est généralement introduit par
// ‹à, de, à ou de, une préposition›…" by the infinitive's traits; an error, or
// an alert when `alerte`; the empty result without the related node.
ResultatMessage* RemplisMessagePrepositionRequiseDevantInfinitif(ResultatMessage* out,
                                                                 CorrectionCandidateFR& occurrence, bool alerte);

// The spaces of a written time after reglages.typographie.espHeures, which
// it names: the number-of-spaces form (`nombre`) or the kind-of-space form.
ResultatMessage* ConstruitMessageEspacesHeures(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool nombre);

// "Vos réglages demandent la correction du ‹hyphen or dash of the first
// word› par un tiret ‹(demi-)cadratin› ‹contexte›.", with the dash row's
// error type and packed setting; the empty result for a word without one.
ResultatMessage* ConstruitMessageTiret(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                       std::uint16_t typeErreur, std::uint32_t reglage, int valeur,
                                       const char* contexte);

// The missing-comma builders that several detection types share.
// "Un élément explicatif … doit être [non seulement suivi, mais aussi] précédé d’une virgule."
ResultatMessage* CalculeMessageElementExplicatif(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                 bool precedeSeulement);
// The related node's word "doit toujours être" (an «et») or "est généralement"
// "précédé"/"suivi d’une virgule"; the alert proposes the first word and a comma.
ResultatMessage* CalculeMessageEtCeciIncident(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool alerte);
// "Un élément mis en apostrophe …": `bonjourPaul` names the interjection
// tolerance setting; the alert proposes the first word and a comma.
ResultatMessage* CalculeMessageMiseEnApostrophe(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                bool bonjourPaul, bool alerte);

}  // namespace messages
