// The messages on two words whose numbers cannot go together (one always
// singular or always plural: a determiner and a noun, an adjective and a
// clause, «entre» and its complement, a noun and the pronoun or «tous» that
// takes it up, two coordinated pronouns), and those that compare a word with
// the person addressed directly («tu», «vous», «nous» as the user's settings
// describe them). premierNoeud is the word the message is on, noeudLie
// (noeudReferent) the word it is judged with: for direct address, the verb
// whose understood subject is that person.
#include <cstdint>
#include <utility>

#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

namespace {

// Composes the messages on words whose numbers clash, and on words compared with the person
// addressed as the user's settings describe them. The public functions either give RemplisAlerte a
// fixed template or call a shared helper with one thing changed: an article, the order of two
// nodes or a flag. Wordings that vary are put together in a typContexte, and their order of calls
// is the order of the sentence. For direct address, the error and the alert come from one function
// and exclude each other, so at most one of them has a text for a given word. In the helpers that
// test their input, a missing node or an undecided value ends in MessageVide.
const char* const kNombres[] = {"", "singulier", "pluriel"};

// "‹first›, toujours ‹number›, et ‹related› sont incompatibles en nombre.":
// the number of a coordination of determiners (or any node when not
// `morphoLex`) according to its scope, else the lexical one.
ResultatMessage* RemplisMessageNombresIncompatibles(ResultatMessage* out, CorrectionCandidateFR& o, bool morphoLex) {
  SArbre* n = o.premierNoeud;
  if (!o.noeudReferent || !n) return MessageVide(out);
  const Mot* m = n->DonneMot();
  // Without `morphoLex` the number by scope is used for any node. With it, the scope counts for a
  // coordination whose word is of category 53, and any other node, including one without a word,
  // gives its lexical number.
  const bool portee = !morphoLex || (m && m->EstCategorie(53) && n->EstCoordination());
  const int nombre = portee ? n->DonneNombreSelonPortee(nullptr) : n->DonneNombreLex();
  // The number indexes kNombres below: 1 gives «singulier» and 2 «pluriel». Entry 0 would leave a
  // hole in the sentence and a 3 would read past the end of the table, so this test must stay
  // ahead of the lookup.
  if (nombre != 1 && nombre != 2) return MessageVide(out);
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireAdjectif;
  // Settles the article and the prism for this pair of nodes, starting from the defaults above, so
  // it has to run before RemplisAlerte uses them.
  o.ChoisisArticleAccordDeterminant(n, o.noeudReferent, article, prisme);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:7⟩, toujours ");
  c.AjouteTexte(kNombres[nombre]);
  AjouteGabarit(c, o, ", et ⟨noeudLie:7⟩ sont incompatibles en nombre.");
  return RemplisAlerte(out, c, {nullptr, EB_NombreIncompatible, 5, 2, article, prisme});
}

// Level 0 and an alert prism, since the word could still be put in the plural. Compare
// RemplisMessageRepriseDUnSingulier, where the word has no plural to offer: that one is a level 2
// error and asks for a rewording.
ResultatMessage* RemplisMessageRepriseAuPluriel(ResultatMessage* out, CorrectionCandidateFR& o, std::uint16_t article) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩ devrait être au pluriel quand il est repris par ⟨noeudLie:6⟩.",
                        EB_NombreIncompatible, 15, 0, article, ePrismeFR::AlertesGrammairePronom});
}
ResultatMessage* RemplisMessageRepriseDUnSingulier(ResultatMessage* out, CorrectionCandidateFR& o,
                                                   std::uint16_t article) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩, qui est toujours au singulier, ne devrait pas être repris par ⟨noeudLie:6⟩; "
                        "reformulez.",
                        EB_NombreIncompatible, 15, 2, article, ePrismeFR::ErreursGrammaireNom});
}
// Takes the two nodes by number and not by their role in the candidate, because the plural word
// may be either premierNoeud or noeudReferent. The caller puts them in order, and the sentence
// names the plural one first.
ResultatMessage* RemplisMessageToujoursPlurielEtToujoursSingulier(ResultatMessage* out, SArbre* pluriel,
                                                                  SArbre* singulier) {
  if (!pluriel || !singulier) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(pluriel->DonneNoeudPorteur()).AjouteCode(7);
  c.AjouteTexte(", toujours pluriel, et ");
  c.AjouteRefMot(singulier->DonneNoeudPorteur()).AjouteCode(7);
  c.AjouteTexte(", toujours singulier, sont incompatibles en nombre.");
  return RemplisAlerte(out, c, {nullptr, EB_NombreIncompatible, 15, 2, 545, ePrismeFR::ErreursGrammaireNom});
}

// The person addressed behind the understood subject noeudLie; false
// without it or for the third person.
struct Destinataire {
  // The gender here is not coded like a word's gender. For the person, 3 is masculine, 2 feminine
  // and 1 gives no verdict; for a word, 1 is masculine, 2 feminine and 3 fits both. The number
  // uses one scale on both sides: 1 singular, 2 plural, 3 undecided. Never compare the two genders
  // with a plain equality.
  std::uint8_t genre = 0, nombre = 0;
  kdt::ChaineN pronom;
  // The setting that describes this person, handed on with the message so that it stays tied to
  // that setting.
  IdReglage reglage;
};
bool DonneDestinataire(const CorrectionCandidateFR& o, Destinataire& d) {
  return o.noeudReferent && o.noeudReferent->DonnePronomSelonReglage(d.genre, d.nombre, d.pronom, d.reglage);
}
// Leaves the sentence open after «représente», and the caller must add who is represented before
// anything else.
void AjouteDebutApostrophe(typContexte& c, const CorrectionCandidateFR& o, const Destinataire& d) {
  c.AjouteTexte("Selon vos réglages, ").AjouteChaine(d.pronom);
  AjouteGabarit(c, o, " (sujet sous-entendu de ⟨noeudLie:7⟩), représente ");
}

}  // namespace

// The gender of a word that agrees with the person addressed: the error
// once the word agrees with the settings (the correction applied), the
// alert while it still differs.
static ResultatMessage* RemplisMessageApostropheGenre(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  Destinataire d;
  if (!o.premierNoeud || !DonneDestinataire(o, d)) return MessageVide(out);
  const std::uint8_t g = o.premierNoeud->DonneGenreLex();
  // Nothing can be said when the settings leave the gender open or when the word's form serves
  // both genders.
  if (d.genre == 1 || g == 3) return MessageVide(out);
  // Matches across the two codings: a masculine word is 1 against 3 for the person, a feminine one
  // is 2 on both sides.
  const bool accord = (g == 1 && d.genre == 3) || (g == 2 && d.genre == 2);
  // The error needs agreement and the alert needs a difference. With a masculine word (1) and a
  // feminine person (2), `accord` is false: the alert goes on to its text and the error returns
  // empty.
  if (accord == alerte) return MessageVide(out);
  const char* sexe = d.genre == 3 ? "masculin" : "féminin";
  typContexte c;
  AjouteDebutApostrophe(c, o, d);
  c.AjouteTexte("quelqu’un de sexe ").AjouteTexte(sexe);
  // The alert names the word's own gender, the one to justify, while the error names the person's.
  // With a masculine word and a feminine person the alert reads «quelqu’un de sexe féminin.
  // Assurez-vous que le masculin est justifié ici.»
  if (alerte) {
    c.AjouteTexte(". Assurez-vous que le ")
        .AjouteTexte(g == 1 ? "masculin" : "féminin")
        .AjouteTexte(" est justifié ici.");
  } else {
    AjouteGabarit(c, o, "; ⟨premierNoeud:1⟩ devrait donc être au ");
    c.AjouteTexte(sexe).AjouteTexte(".");
  }
  return RemplisAlerte(
      out, c,
      {nullptr, alerte ? EB_GenreAVerifierSurPron : EB_GenreIncompatible, std::uint16_t(alerte ? 15 : 43),
       alerte ? 1u : 2u, 414, alerte ? ePrismeFR::AlertesGrammaireNom : ePrismeFR::ErreursGrammaireNom, d.reglage});
}

// The number of a word that agrees with the person addressed, as above; the
// alert proposes the word in the settings' number.
static ResultatMessage* RemplisMessageApostropheNombre(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  Destinataire d;
  if (!o.premierNoeud || !DonneDestinataire(o, d)) return MessageVide(out);
  const std::uint8_t n = o.premierNoeud->DonneNombreLex();
  // A 3 on either side means the number is open, so neither the error nor the alert applies.
  if (d.nombre == 3 || n == 3) return MessageVide(out);
  const bool accord = (n == 1 && d.nombre == 1) || (n == 2 && d.nombre == 2);
  if (accord == alerte) return MessageVide(out);
  typContexte c;
  AjouteDebutApostrophe(c, o, d);
  c.AjouteTexte(d.nombre == 2 ? "plusieurs personnes" : "une seule personne");
  // Stays empty for the error, which is written once the word already has the number of the
  // settings and so has nothing left to replace.
  TypeSuggestion suggestion = kSansSuggestion;
  if (alerte) {
    c.AjouteTexte(". Assurez-vous que le ")
        .AjouteTexte(n == 1 ? "singulier" : "pluriel")
        .AjouteTexte(" est justifié ici.");
    // The form follows the settings, not the word. If «vous» stands for several people and the
    // word is singular, the text asks whether the singular is justified and the plural form is
    // proposed. A node without a word keeps the empty suggestion.
    if (const Mot* m = o.premierNoeud->DonneMot())
      suggestion = TypeSuggestion{d.nombre == 2 ? m->DonneFormePluriel() : m->DonneFormeSinguliere()};
  } else {
    AjouteGabarit(c, o, "; ⟨premierNoeud:1⟩ devrait donc être au ");
    c.AjouteTexte(d.nombre == 2 ? "pluriel" : "singulier").AjouteTexte(".");
  }
  // The alert on number is level 0 where the one on gender is level 1; both errors are level 2.
  // The article is 414 throughout.
  return RemplisAlerte(
      out, c,
      {nullptr, alerte ? EB_NombreToutCourt : EB_NombreIncompatible, std::uint16_t(alerte ? 15 : 63), alerte ? 0u : 2u,
       414, alerte ? ePrismeFR::AlertesGrammaireNom : ePrismeFR::ErreursGrammaireNom, d.reglage},
      std::move(suggestion));
}

// The flag false selects the error, and MessageAlerteApostropheGenreAVerifier passes true for the
// alert. The two functions on number below are paired in the same way.
ResultatMessage* MessageAccordApostrophe_GenreSemDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageApostropheGenre(out, o, false);
}
ResultatMessage* MessageAlerteApostropheGenreAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageApostropheGenre(out, o, true);
}
ResultatMessage* MessageAccordPPSApostrophe_NombreIncompatible(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageApostropheNombre(out, o, false);
}
ResultatMessage* MessageAlerteNombreIncompatible_PPSApostrophe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageApostropheNombre(out, o, true);
}

// A participle takes the participle's article and prism.
ResultatMessage* MessageAlerteNombreIncompatible_AdjTjrsPlurPropSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Without a node or a word the adjective's article 541 and prism are kept.
  const Mot* m = o.premierNoeud ? o.premierNoeud->DonneMot() : nullptr;
  const bool participe = m && m->EstCategorie(208);
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:1⟩, toujours pluriel, est incompatible en nombre avec la proposition ⟨noeudLie:8⟩, "
       "qui requiert le singulier.",
       EB_NombreIncompatible, 15, 2, participe ? 204 : 541,
       participe ? ePrismeFR::ErreursGrammaireParticipe : ePrismeFR::ErreursGrammaireAdjectif});
}
// Differs from the GInvalide variant below in the article alone: 190 here, 0 there. The two
// TjrsSing functions that follow are split by the same two articles.
ResultatMessage* MessageAlerteNombreIncompatible_AgentSingReprisePlurGAccordTousEtMotsRepris(ResultatMessage* out,
                                                                                             CorrectionCandidateFR& o) {
  return RemplisMessageRepriseAuPluriel(out, o, 190);
}
ResultatMessage* MessageAlerteNombreIncompatible_AgentSingReprisePlurGInvalide(ResultatMessage* out,
                                                                               CorrectionCandidateFR& o) {
  return RemplisMessageRepriseAuPluriel(out, o, 0);
}
ResultatMessage* MessageAlerteNombreIncompatible_AgentTjrsSingReprisePlurGAccordTousEtMotsRepris(
    ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageRepriseDUnSingulier(out, o, 190);
}
ResultatMessage* MessageAlerteNombreIncompatible_AgentTjrsSingReprisePlurGInvalide(ResultatMessage* out,
                                                                                   CorrectionCandidateFR& o) {
  return RemplisMessageRepriseDUnSingulier(out, o, 0);
}
// Trait 1374: the complement imposes the plural in some of its senses only.
ResultatMessage* MessageAlerteNombreIncompatible_DeNTjrsSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  // Softens the start and the end of the sentence together: «semble contredire … dans certains de
  // ses sens.» with the trait, «contredit … qui impose le pluriel.» without it. The final full
  // stop is part of each ending, so the two choices must stay in step.
  const bool certains = o.noeudReferent->ATrait(1374);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:7⟩, toujours singulier, ");
  c.AjouteTexte(certains ? "semble contredire " : "contredit ");
  AjouteGabarit(c, o, "⟨noeudLie:7⟩, qui impose le pluriel");
  c.AjouteTexte(certains ? " dans certains de ses sens." : ".");
  return RemplisAlerte(out, c, {nullptr, EB_NombreIncompatible, 15, 2, 505, ePrismeFR::ErreursGrammaireNom});
}
ResultatMessage* MessageAlerteNombreIncompatible_DeNTjrsSingDansConstrPlur(ResultatMessage* out,
                                                                           CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:7⟩, toujours singulier, est inhabituel dans cette construction plurielle. Reformulez "
       "au besoin.",
       EB_NombreIncompatible, 5, 2, 505, ePrismeFR::ErreursGrammaireNom});
}
// Same sentence as the DeNTjrsSingDansConstrPlur message above, but with article 1031 instead of
// 505 and 15 instead of 5 after the error type.
ResultatMessage* MessageAlerteNombreIncompatible_DetPlurNomToujoursSing(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:7⟩, toujours singulier, est inhabituel dans cette construction plurielle. Reformulez "
       "au besoin.",
       EB_NombreIncompatible, 15, 2, 1031, ePrismeFR::ErreursGrammaireNom});
}
// Cites the noun alone and asks for a rewording, since a noun without a singular cannot be made to
// agree with the determiner.
ResultatMessage* MessageAlerteNombreIncompatible_DetSingNomToujoursPlur(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩, toujours pluriel, requiert un déterminant pluriel. Reformulez.",
                        EB_NombreIncompatible, 15, 2, 545, ePrismeFR::ErreursGrammaireNom});
}
ResultatMessage* MessageAlerteNombreIncompatible_DetTjrsPlurNomTjrsSing1(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  return RemplisMessageToujoursPlurielEtToujoursSingulier(out, o.premierNoeud, o.noeudReferent);
}
// The mirror of the previous function: here the message is on the singular noun and the plural
// determiner is noeudReferent. Swapping the arguments keeps the plural word first in the sentence.
ResultatMessage* MessageAlerteNombreIncompatible_DetTjrsPlurNomTjrsSing2(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  return RemplisMessageToujoursPlurielEtToujoursSingulier(out, o.noeudReferent, o.premierNoeud);
}
ResultatMessage* MessageAlerteNombreIncompatible_DetTjrsSingNomTjrsPlur1(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:7⟩, toujours singulier, et ⟨noeudLie:7⟩, toujours pluriel, sont incompatibles en "
       "nombre.",
       EB_NombreIncompatible, 15, 2, 919, ePrismeFR::ErreursGrammaireNom});
}
// Counterpart of the previous function with the roles reversed: the message is on the plural noun
// and noeudLie is the singular word. It has its own text because it adds «dans cet emploi» and
// points to article 545 instead of 919.
ResultatMessage* MessageAlerteNombreIncompatible_DetTjrsSingNomTjrsPlur2(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨noeudLie:7⟩, toujours singulier dans cet emploi, et ⟨premierNoeud:7⟩, toujours pluriel, sont "
                        "incompatibles en nombre.",
                        EB_NombreIncompatible, 15, 2, 545, ePrismeFR::ErreursGrammaireNom});
}
// The flag true keeps the lexical number except for coordinated determiners, and the PasMorphoLex
// variant goes by scope for every node.
ResultatMessage* MessageAlerteNombreIncompatible_MorphoLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageNombresIncompatibles(out, o, true);
}
ResultatMessage* MessageAlerteNombreIncompatible_PasMorphoLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageNombresIncompatibles(out, o, false);
}
// The preposition is noeudLie and the complement that cannot be plural is premierNoeud; the
// template relies on these roles.
ResultatMessage* MessageAlerteNombreIncompatible_PrepEntreAvecMereTjrsSing(ResultatMessage* out,
                                                                           CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"La préposition ⟨noeudLie:1⟩, qui introduit habituellement un complément pluriel, est incompatible "
       "avec ⟨premierNoeud:7⟩, toujours singulier.",
       EB_NombreIncompatible, 31, 2, 0, ePrismeFR::ErreursGrammaireNom});
}
// Neither pronoun is taken to be the wrong one, so both are cited and no replacement is proposed.
ResultatMessage* MessageAlerteNombreIncompatible_PronCoordDoublet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Les pronoms coordonnés ⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ ne sont pas du même nombre. Vérifiez que "
       "cette différence convient au sens désiré.",
       EB_NombreToutCourt, 15, 1, 209, ePrismeFR::ErreursGrammaireVerbe});
}
// «Quelques» is written into the text and not read from the candidate, so the message fits that
// determiner alone; premierNoeud is the singular word beside it.
ResultatMessage* MessageAlerteNombreIncompatible_QuelquesTjrsPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"\vGQuelques\vg, toujours au pluriel dans cet emploi, et ⟨premierNoeud:7⟩, toujours singulier, sont "
       "incompatibles.",
       EB_NombreIncompatible, 15, 2, 271, ePrismeFR::ErreursGrammaireAdjectif});
}
// Cites no node, and asks for the masculine as well as the plural although the error type speaks
// of number alone.
ResultatMessage* MessageAlerteNombreIncompatible_SujetAvecRepriseTousEtToutes(ResultatMessage* out,
                                                                              CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Avec l’expression \vGtous et toutes\vg, le sujet repris doit être masculin et pluriel.",
                        EB_NombreIncompatible, 15, 1, 190, ePrismeFR::AlertesGrammairePronom});
}
// Level 0 because the plural determiner may well be right: the reader is asked to check each
// coordinated noun, and no form is proposed.
ResultatMessage* MessageAlerteNombreInusite_DetPlurNomsCoordSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩ est au pluriel devant des noms coordonnés, tous singuliers. Vérifiez que le "
                        "singulier est adéquat sur chacun des noms.",
                        EB_NombreToutCourt, 65, 0, 471, ePrismeFR::AlertesGrammaireNom});
}

}  // namespace messages
