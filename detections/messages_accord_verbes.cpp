// The messages of the agreement of verbs: the verb with its subject, the
// attribute with its subject, the past participle with its subject or its
// direct object, and the participles of «avoir» that stay invariable.
#include <utility>

#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace messages {

namespace {

using namespace guides;

// A null node gives a null word, so a caller can cover both cases with one test.
Mot* MotDuNoeud(SArbre* n) { return n ? n->mot : nullptr; }

// Fixes what the verb and participle messages share, level 2 and no suggestion, and wraps the
// prism. A caller that names no setting passes a default IdReglage.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& contexte, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, ePrismeFR prisme, IdReglage reglage = IdReglage()) {
  return RemplisResultatMessage(out, nature, 2, typeErreur, contexte, article, IdPrisme{prisme}, reglage,
                                kSansSuggestion);
}

// The participle's verdict: what the agreement changed on its word (agreed
// values against the node's), its error type, nature and setting.
struct VerdictParticipe {
  // These defaults are also a verdict: EB_AccFautif with nature 47 stands when gender and number
  // both changed, when neither did, and when the node has no word to compare.
  bool genre = false;
  bool nombre = false;
  std::uint16_t typeErreur = EB_AccFautif;
  std::uint16_t nature = 47;
  IdReglage reglage;
};

// Agreed values and node values are bit masks, and a change means they share no bit. A singular
// node (1) agreed in the plural (2) gives 1 & 2 = 0, so `nombre` is true; if the genders overlap,
// the verdict is EB_AccEnNbreFautif with nature 63. A form that carries both number bits (3) gives
// 3 & 2 = 2 and counts as unchanged.
VerdictParticipe ChoisisVerdictParticipe(const CorrectionCandidateFR& o, SArbre* lie) {
  VerdictParticipe v;
  SArbre* n = o.premierNoeud;
  Mot* w = MotDuNoeud(n);
  // Also covers a null node, since MotDuNoeud then returns null; the lines below dereference both.
  if (!w) return v;
  v.genre = !(w->DonneGenreAccord() & n->DonneGenreLex());
  v.nombre = !(w->DonneNombreAccord() & DonneNombreMotVariable(n));
  if (v.nombre && !v.genre) {
    v.typeErreur = EB_AccEnNbreFautif;
    v.nature = 63;
  } else if (v.genre && !v.nombre) {
    // A change of gender alone has two types. The feminisation one matters again below, where it
    // decides the fallback setting.
    v.typeErreur = ArbreEstCategNom45EtTrait1335(n) ? EB_AccEnGenreFeminisation : EB_AccEnGenreFautif;
    v.nature = 43;
  }
  // The related node has the first say on the setting. Without one, or when its setting has value
  // 0, only the feminisation type receives a setting, that of the feminisation of titles.
  if (lie) v.reglage = ChoisisReglagePronom(lie, v.genre, v.nombre);
  if (v.reglage.valeur == 0 && v.typeErreur == EB_AccEnGenreFeminisation)
    v.reglage = IdReglageFR(reglages_fr::pos::kGeneralFeminisationDesTitres);
  return v;
}

// The gender-number agreement of an attribute with its subject (the agent).
ResultatMessage* MessageAccordAttributAvecAgent(ResultatMessage* out, CorrectionCandidateFR& o, bool genre,
                                                bool nombre) {
  // The referent comes either as a node or, failing that, as written text. With neither there is
  // nothing to agree with, and the result is the empty message.
  SArbre* r = o.noeudReferent;
  const kdt::ChaineN ecrit = o.texteReferent;
  if (!o.premierNoeud || (!r && ecrit.EstVide())) return MessageVide(out);
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::SansPrisme;
  // Fills `article` and `prisme` by reference, hence the neutral values they are given first.
  o.ChoisisArticleAccordAdjectif(genre, nombre, article, prisme);
  const VerdictAccord verdict = ChoisisVerdictAccord(o, genre, nombre);
  typContexte c;
  // With text only, the referent is quoted as it stands between the \vG and \vg marks. No «mis
  // pour» note or coordination note is added, as both take the referent's node.
  if (!r) {
    c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7);
    c.AjouteTexte(" et \vG").AjouteChaine(ecrit).AjouteTexte("\vg doivent être du même genre et du même nombre.");
  } else if (r->EstVerbe() && (r->DonneTraitsVerbaux() & 8)) {
    c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7).AjouteTexte(" s’accorde avec ");
    c.AjouteTexte(r->DonnePersonne() == 2 ? (r->DonneNombreLex() == 1 ? "\vGtu\vg" : "\vGvous\vg") : "\vGnous\vg");
    c.AjouteTexte(", sujet sous-entendu de ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x7).AjouteTexte(".");
  } else {
    c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7).AjouteTexte(" et ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    // Called between the citation of the referent and the rest of the sentence, so that what it
    // adds to `c` follows the referent directly. The order of these calls is the order of the
    // words.
    o.AjouteMisPour(r, c, genre, nombre, nullptr);
    c.AjouteTexte(" doivent être du même genre et du même nombre.");
    o.premierNoeud->AjouteNoteCoordinationMixte(r, genre, c);
  }
  // The nature is 47 for the three attribute messages; only the error type and the setting come
  // from the verdict.
  return RemplisResultatMessage(out, 47, 2, verdict.typeErreur, c, article, IdPrisme{prisme}, verdict.reglage,
                                kSansSuggestion);
}

// The error type and nature of a verb against its subject, from what the
// agreement changed: number and person (66), person only (72), number only (63).
std::pair<std::uint16_t, std::uint16_t> ChoisisErreurSujetVerbe(SArbre* n, Mot* w) {
  // Computed by equality, while the last return tests for a shared bit. When the number already
  // fits, the person must be identical to count as unchanged; when the number changed, one common
  // person is enough to speak of number only.
  const bool personne = n->DonnePersonne() == w->DonnePersonnesAccord();
  if (w->DonneNombreAccord() & n->DonneNombreLex())
    return personne ? std::pair{EB_AccSujetVerbeFautif, std::uint16_t{66}}
                    : std::pair{EB_AccPersFautifSujetVerbe, std::uint16_t{72}};
  // A singular verb (1) agreed in the plural (2) with a common person gives 1 & 2 = 0 above, then
  // a non-zero mask here: EB_AccEnNbreFautif and nature 63. Without a common person, both have
  // changed and the nature is 66.
  return (n->DonnePersonne() & w->DonnePersonnesAccord()) ? std::pair{EB_AccEnNbreFautif, std::uint16_t{63}}
                                                          : std::pair{EB_AccSujetVerbeFautif, std::uint16_t{66}};
}

// The shared subject-verb message; `c` may already hold the text.
ResultatMessage* MessageAccordSujetVerbe(ResultatMessage* out, CorrectionCandidateFR& o, typContexte& c) {
  // Decides type, nature, article and prism in one place for the subject-verb messages that end
  // here. A caller that has filled `c` keeps its sentence and takes only those four values from
  // this method.
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  const kdt::ChaineN ecrit = o.texteReferent;
  Mot* w = MotDuNoeud(n);
  // The word is required even when `c` is already filled, because ChoisisErreurSujetVerbe
  // dereferences it. A prepared sentence is thus dropped for the empty message when the verb's
  // node or word is missing, or when there is neither a referent node nor a referent text.
  if (!w || (!r && ecrit.EstVide())) return MessageVide(out);
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::SansPrisme;
  o.ChoisisArticleAccordSujetVerbe(article, prisme);
  auto [typeErreur, nature] = ChoisisErreurSujetVerbe(n, w);
  // Replaces the verdict just computed. Nature 66 also keeps the default sentence from saying «en
  // nombre» or «en personne», since neither alone would describe a crossed agreement.
  if (o.EstAccordCroiseEnPersonneEtNombre()) {
    typeErreur = EB_AccPersFautifSujetVerbe;
    nature = 66;
  }
  // The default sentence, built from the nature: 63 gives «s’accorde en nombre avec», 72
  // «s’accorde en personne avec», and 66 plain «s’accorde avec».
  if (c.texte.EstVide()) {
    c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(" s’accorde");
    if (nature == 63) c.AjouteTexte(" en nombre");
    if (nature == 72) c.AjouteTexte(" en personne");
    c.AjouteTexte(" avec ");
    // The guard at the top ensures that the written text is not empty when the node is null.
    if (!r) {
      c.AjouteTexte("\vG").AjouteChaine(ecrit).AjouteTexte("\vg");
    } else if (r->DonneDependant(199) || r->EstNomAvecDependant215(false)) {
      c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x8);
    } else {
      // The «mis pour» note is asked for only in this case, for the number and not for the gender,
      // which plays no part in the agreement of a verb with its subject.
      c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x7);
      o.AjouteMisPour(r, c, false, true, nullptr);
    }
    c.AjouteTexte(".");
  }
  return Remplis(out, c, nature, typeErreur, article, prisme);
}

// An invariable participle's message from its template: nature 47, level
// 2, the participle prism; the empty result when a cited node is missing.
ResultatMessage* RemplisInvariable(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele,
                                   std::uint16_t typeErreur, std::int32_t article, IdReglage reglage = IdReglage()) {
  typContexte c;
  // The template is rendered before anything is written to `out`, so a failed citation leads to
  // the empty message and not to a sentence with a gap.
  if (!AjouteGabarit(c, o, modele)) return MessageVide(out);
  return Remplis(out, c, 47, typeErreur, article, ePrismeFR::ErreursGrammaireParticipe, reglage);
}

}  // namespace

// ---- Subject and verb -------------------------------------------------------------------------

ResultatMessage* MessageAccordVerbeAvecSujet_P1Plur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The context is passed empty on purpose: the shared method then writes its default sentence.
  typContexte c;
  return MessageAccordSujetVerbe(out, o, c);
}

ResultatMessage* MessageAccordVerbeAvecCollectifPlurDeNSing_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* collectif = o.noeudReferent;
  // The collective is the referent and its complement hangs on its right as dependant 92. The
  // sentence contrasts the two, so it cannot be written without both of them and the verb.
  SArbre* complement = collectif ? collectif->DonneDependantDroite(92) : nullptr;
  if (!o.premierNoeud || !complement) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(" s’accorde avec le collectif ");
  c.AjouteRefMot(collectif->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" et non avec son complément ");
  c.AjouteRefMot(complement->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(".");
  // Nature and type are fixed here and not derived from the verb, since the message explains which
  // noun governs the agreement and not what changed on the verb.
  return Remplis(out, c, 66, EB_AccFautif, G_PDL109EspeceGenreSorte, ePrismeFR::ErreursGrammaireVerbe);
}

// «l’un des X qui»: the relative's antecedent is the plural complement, not
// the pronoun that the record above the subject's carries.
ResultatMessage* MessageAccordVerbeAvecSujet_P3Plur_LUnDesXQui(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // Climbs the chain of records until the one that holds the referent; the pronoun is the node of
  // the record just above. In «l’un des livres qui», the climb stops at the record of «livres» and
  // `mere` gives that of «un».
  Maman* m = o.maman;
  while (m && m->noeud != r) m = m->mere;
  // The loop can end on null, and the referent's record can be the last of the chain. Both cases,
  // like a null referent, leave `pronom` null and lead to the empty message.
  SArbre* pronom = r && m && m->mere ? m->mere->noeud : nullptr;
  // The category test confirms that the node above really is the expected pronoun; the sentence
  // calls it «le pronom singulier» and would be false for another word.
  if (!pronom || !pronom->mot || !pronom->mot->EstCategorie(134)) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Ici, le verbe s’accorde au pluriel, puisque l’antécédent de \vGqui\vg est le complément pluriel ");
  c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(" (et non le pronom singulier ");
  c.AjouteRefMot(pronom->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(").");
  return Remplis(out, c, 63, EB_AccFautif, G_SujetQuiRelatif, ePrismeFR::ErreursGrammaireVerbe);
}

ResultatMessage* MessageAccordVerbeAvecSujet_P3Plur_LaPlupart(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // Tested here because FinitAvecSonMot is called on the node before the shared method makes its
  // own checks.
  if (!r) return MessageVide(out);
  typContexte c;
  // When nothing follows the pronoun's own word, the sentence adds that it is used without a
  // complement. Type, nature, article and prism still come from the shared method.
  c.AjouteTexte(r->FinitAvecSonMot(true)
                    ? "Le pronom \vGla plupart\vg employé sans complément demande toujours un verbe au pluriel."
                    : "Le pronom \vGla plupart\vg demande toujours un verbe au pluriel.");
  return MessageAccordSujetVerbe(out, o, c);
}

namespace {
// «moins de deux» with a plural verb, «plus d’un» with a singular one: the
// pronoun or noun of the subject, and the subject as a whole.
ResultatMessage* MessageSujetQuantifie(ResultatMessage* out, CorrectionCandidateFR& o, bool pluriel) {
  SArbre* r = o.noeudReferent;
  // Unlike the shared subject-verb message, this one does not accept written text in place of the
  // referent, because the node is questioned and cited twice.
  if (!r || !o.premierNoeud) return MessageVide(out);
  // Chooses the word «pronom» or «nom» and, further down, the code under which the whole subject
  // is cited. The two must follow the same test to describe the same reading.
  const bool pronom = pluriel ? r->EstMoinsDeDeux() : r->EstPlusDUn();
  typContexte c;
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(pluriel ? " s’accorde au pluriel avec le " : " s’accorde au singulier avec le ");
  c.AjouteTexte(pronom ? "pronom" : "nom").AjouteTexte(pluriel ? " pluriel " : " singulier ");
  c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(", même si, dans sa globalité, ");
  c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(pronom ? 0x8 : 0x5);
  c.AjouteTexte(pluriel ? " dénote l’idée de singularité." : " dénote l’idée de pluralité.");
  // The nature is 63 for both directions, as the sentence speaks of number only. The type and the
  // article follow `pluriel`, like the wording above, so the flag must stay the single source of
  // the three.
  return Remplis(out, c, 63, pluriel ? EB_PlurRequis : EB_HabituellementSing,
                 pluriel ? G_SujetMoinsDeDeux : G_SujetPlusDUn, ePrismeFR::ErreursGrammaireVerbe);
}

// The subject-verb message over a fixed sentence citing the verb.
ResultatMessage* MessageSujetVerbeSelon(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele) {
  typContexte c;
  // The result is not tested: if the text is left empty, MessageAccordSujetVerbe writes its
  // default sentence, and without a first node it returns the empty message.
  AjouteGabarit(c, o, modele);
  return MessageAccordSujetVerbe(out, o, c);
}
}  // namespace

// «moins de deux» takes the plural although it denotes less than two; `true` selects that wording,
// its article and EB_PlurRequis.
ResultatMessage* MessageAccordVerbeAvecSujet_P3Plur_MoinsDeDeux(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageSujetQuantifie(out, o, true);
}
// The mirror case: «plus d’un» takes the singular although it denotes several; `false` selects
// EB_HabituellementSing.
ResultatMessage* MessageAccordVerbeAvecSujet_P3Sing_PlusDUn(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageSujetQuantifie(out, o, false);
}

// The template cites only the verb, because the subject is a series of clauses. A referent node or
// text is still needed, as the shared method requires one.
ResultatMessage* MessageAccordVerbeAvecSujet_P3Plur_PropCoord(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageSujetVerbeSelon(out, o,
                                "⟨premierNoeud:1⟩ doit être conjugué à la 3e personne du pluriel puisque son sujet "
                                "est composé de propositions coordonnées.");
}
ResultatMessage* MessageAccordVerbeAvecSujet_P3Sing_Prop(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageSujetVerbeSelon(out, o,
                                "⟨premierNoeud:1⟩ doit être conjugué à la 3e personne du singulier puisque son sujet "
                                "est une proposition, considérée comme neutre.");
}

// An autonymous subject, or one taken as a whole expression, is singular
// whatever the number of its words.
ResultatMessage* MessageAccordVerbeAvecSujet_P3Sing_Autonyme(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // Needed before the node is questioned below; written text alone is therefore not enough here,
  // though the shared method would accept it.
  if (!r) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde en nombre et en personne avec ⟨noeudLie:6⟩");
  // The parenthesis is added only for a plural referent (2), where a singular verb may surprise.
  // For a singular one the sentence closes directly after the citation.
  if (r->DonneNombreLex() == 2) {
    // Tested before the autonymous use, so a referent that answers to both is explained as an
    // expression. One that answers to neither gets no parenthesis.
    if (r->EstExpressionGlobale(false))
      c.AjouteTexte(" (même si certains mots sont pluriels, l’expression dans sa globalité implique le singulier)");
    else if (r->EstAutonyme(0))
      c.AjouteTexte(" (même si le mot est pluriel, son emploi autonymique implique le singulier)");
  }
  c.AjouteTexte(".");
  return MessageAccordSujetVerbe(out, o, c);
}

ResultatMessage* MessageAccordVerbeAvecSujet_P3Sing_QuImporte(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // The word is checked as well as the node, since ChoisisErreurSujetVerbe dereferences both.
  if (!n || !n->mot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(
      "Dans cette expression, le verbe reste obligatoirement singulier, sauf s’il est suivi d’un groupe nominal "
      "pluriel.");
  // Only the nature is taken from the comparison. The type stays EB_AccEnNbreFautif, as the rule
  // stated concerns the number of the verb.
  return Remplis(out, c, ChoisisErreurSujetVerbe(n, n->mot).second, EB_AccEnNbreFautif, G_PeuImporte,
                 ePrismeFR::ErreursGrammaireVerbe);
}

// The conditional the context favours, in the referent's person.
ResultatMessage* MessageAccordVerbe_CondPresPersDuRef(ResultatMessage* out, CorrectionCandidateFR&) {
  // Reads nothing from the occurrence, so this message has no missing-node case and never comes
  // out empty.
  typContexte c;
  c.AjouteTexte("Le contexte semble favoriser le conditionnel.");
  return Remplis(out, c, 59, EB_FuturCond, G_FuturEtCond, ePrismeFR::ErreursGrammaireVerbe);
}

// ---- Attribute and subject ------------------------------------------------------------------------

ResultatMessage* MessageAccordAttributAvecAgent_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The two flags tell which features the attribute must take from the agent, gender then number.
  // They reach the choice of the article, the verdict and the «mis pour» note, so they must match
  // the case this builder is named for.
  return MessageAccordAttributAvecAgent(out, o, true, true);
}
ResultatMessage* MessageAccordAttributAvecAgent_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAttributAvecAgent(out, o, true, false);
}
ResultatMessage* MessageAccordAttributAvecAgent_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAttributAvecAgent(out, o, false, true);
}

// ---- Past participles ---------------------------------------------------------------------------

ResultatMessage* MessageAccordPartPasseAvecEtreAvecSujet_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  const kdt::ChaineN ecrit = o.texteReferent;
  // The referent may be a node or written text, and one of the two is required. The branch on `h`
  // below relies on this.
  if (!n || (!r && ecrit.EstVide())) return MessageVide(out);
  const VerdictParticipe v = ChoisisVerdictParticipe(o, r);
  // This trait marks the pronominal use. It selects both the article and the opening of the
  // sentence: a pronominal verb with a direct object (dependant 81) gets G_PPPronominalAvecCOD,
  // one without it G_PPPronominalSansCOD, and a plain «être» G_PPAvecEtre.
  const bool pronominal = n->ATraitSyntaxique(2);
  const std::int32_t article = !pronominal             ? G_PPAvecEtre
                               : n->DonneDependant(81) ? G_PPPronominalAvecCOD
                                                       : G_PPPronominalSansCOD;
  typContexte c;
  if (pronominal)
    c.AjouteTexte("Le participe passé de ce verbe pronominal");
  else
    c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(", participe passé employé avec \vGêtre\vg,");
  SArbre* s = n->DonneDependant(295);
  // Chooses the node to cite: the subject when there is a referent too, the referent when there is
  // no subject, and null when only written text is available. A null `h` therefore implies a null
  // `r`, which by the guard above means that `ecrit` is not empty.
  SArbre* h = s ? (r ? s : nullptr) : r;
  if (h) {
    const bool sousEntendu = h->EstVerbe() && h->DonneTraitsVerbaux() == 8;
    c.AjouteTexte(s             ? " s’accorde avec son sujet, "
                  : sousEntendu ? " s’accorde avec le sujet logique (sous-entendu) de "
                                : " s’accorde avec son agent, ");
    c.AjouteRefMot(h->DonneNoeudPorteur()).AjouteCode(0x5);
    // Only a subject node gets the note, with the referent passed as its antecedent.
    if (s) o.AjouteMisPour(s, c, v.genre, v.nombre, r);
  } else {
    // Here the quoted text replaces the node, and the antecedent, if known, is also quoted as
    // text, since AjouteMisPour needs a node.
    c.AjouteTexte(s ? " s’accorde avec son sujet, " : " s’accorde avec son agent, ");
    c.AjouteTexte("\vG").AjouteChaine(ecrit).AjouteTexte("\vg");
    if (!o.texteAntecedent.EstVide())
      c.AjouteTexte(" (apparemment mis pour \vG").AjouteChaine(o.texteAntecedent).AjouteTexte("\vg)");
  }
  c.AjouteTexte(".");
  // This follows the closing full stop: it is a separate sentence, added to explain a reflexive
  // pronoun that is neither a direct nor an indirect object.
  if (SArbre* reflechi = n->DonneDependant(287)) {
    c.AjouteTexte(" Le pronom réfléchi ");
    c.AjouteRefMot(reflechi->DonneNoeudPorteur()).AjouteCode(0x1);
    c.AjouteTexte(" est ici sans fonction logique.");
  }
  // The nature stays 47 whatever the verdict; type and setting do follow it.
  return Remplis(out, c, 47, v.typeErreur, article, ePrismeFR::ErreursGrammaireParticipe, v.reglage);
}

ResultatMessage* MessageAccordPartPasseAvecAvoirEtCODAGauche_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  // Written text is not accepted in place of the referent: the message turns on the object's
  // category and position, which only the node gives.
  if (!n || !r) return MessageVide(out);
  const VerdictParticipe v = ChoisisVerdictParticipe(o, r);
  // Kept only for an ordinary object. The branch for category 126 replaces it with one of two
  // articles that deal with «que».
  std::int32_t article = G_PPAvecAvoir;
  typContexte c;
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1);
  Mot* w = n->mot;
  if (r->mot && r->mot->EstCategorie(126)) {
    c.AjouteTexte(" s’accorde avec son COD ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    // The antecedent is passed along so that the note can say what the pronoun stands for, with
    // the gender and number that actually changed.
    o.AjouteMisPour(r, c, v.genre, v.nombre, o.noeudAntecedent);
    c.AjouteTexte(" placé devant.");
    const bool proposition = n->ATrait(1276);
    if (proposition && w->DonneNombreAccord() == 1 && w->DonneGenreAccord() == 1)
      c.AjouteTexte(" Si \vGque\vg remplace plutôt une proposition sous-entendue, gardez le masculin singulier.");
    article = proposition ? G_PropSousEntendueCOD : G_QueDelicatPourAccord;
  } else {
    c.AjouteTexte(", participe passé employé avec \vGavoir\vg, s’accorde avec son COD ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    o.AjouteMisPour(r, c, v.genre, v.nombre, o.noeudAntecedent);
    c.AjouteTexte(", placé devant.");
  }
  // Here the nature comes from the verdict as well, so a change of number alone gives 63 and a
  // change of gender alone 43.
  return Remplis(out, c, v.nature, v.typeErreur, article, ePrismeFR::ErreursGrammaireParticipe, v.reglage);
}

// A participle followed by an infinitive agrees with its object when the
// object is the infinitive's implied subject; after «faire» or «laisser»
// only in the traditional spelling.
ResultatMessage* MessageAccordPartPasseNourrice_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  SArbre* infinitif = n ? n->DonneDependant(83) : nullptr;
  // A non-null infinitive implies a non-null participle node, so `n` needs no test of its own.
  if (!r || !infinitif) return MessageVide(out);
  VerdictParticipe v = ChoisisVerdictParticipe(o, r);
  // Tells whether the object is established as the infinitive's implied subject. If so, the
  // sentence is affirmative; otherwise it is conditional and ends by recalling that the participle
  // is invariable.
  const bool sujet = n->EstDependant81EtAutres(r, infinitif);
  typContexte c;
  if (sujet && n->EstFaireOuLaisserAvecInfinitif()) {
    c.AjouteTexte("En graphie traditionnelle, ");
    // Overrides the setting found by the verdict, which is why `v` is not const: the agreement now
    // depends on the choice of spelling, and the message must point to that setting.
    v.reglage = IdReglageFR(reglages_fr::pos::kRectificationChoixRectificationOrthographe);
  }
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(" s’accorde avec son COD, ");
  c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
  o.AjouteMisPour(r, c, v.genre, v.nombre, o.noeudAntecedent);
  // In «les musiciens que j’ai entendus jouer», the musicians do the playing: the first wording
  // applies. In «les airs que j’ai entendu jouer», the airs are played, and the second wording
  // leaves that question to the reader.
  c.AjouteTexte(sujet ? ", qui est bien le sujet sous-entendu de " : ", si celui-ci est le sujet sous-entendu de ");
  c.AjouteRefMot(infinitif->DonneNoeudPorteur()).AjouteCode(0x7);
  if (sujet) {
    c.AjouteTexte(".");
  } else {
    c.AjouteTexte(". Sinon, ");
    c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(" est invariable.");
  }
  return Remplis(out, c, 47, v.typeErreur, G_SuiviDUnInfin, ePrismeFR::ErreursGrammaireParticipe, v.reglage);
}

ResultatMessage* MessageAccordPartPasseAvecEtrePronEtCODAGauche_FemPlur(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !r) return MessageVide(out);
  const VerdictParticipe v = ChoisisVerdictParticipe(o, r);
  std::uint16_t nature = 47;
  typContexte c;
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1);
  SArbre* a = o.noeudAntecedent;
  // Accepts a null word, because a node may have none; the caller checks only the node itself.
  const auto estPronomSujet = [](const Mot* m) {
    return m && (m->EstCategorie(113) || m->EstCategorie(120) || m->EstCategorie(121));
  };
  // The order of the tests matters: each word is checked before it is questioned, and `a` before
  // its word is read. If one test fails, the general wording for a pronominal verb is used.
  if (n->mot && n->mot->EstMotFixe(MotFixeParler) && r->mot && r->mot->EstMotFixe(MotFixeSe) && a &&
      estPronomSujet(a->mot)) {
    // «Les langues qui se sont parlées»: only a spoken language makes it agree.
    const std::uint8_t nombre = a->DonneNombreSem();
    c.AjouteTexte(" (pronominal) s’accorde avec ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    c.AjouteTexte(", son COD placé devant, seulement si le sujet représente bien ");
    c.AjouteTexte(nombre == 1 ? "une langue parlée." : "des langues parlées.");
    // For «les langues qui se sont parlées», a number of 2 gives «des langues parlées» and nature
    // 15. With number 1 and a gender other than 2, the wording is «une langue parlée» and the
    // nature stays 47.
    nature = nombre == 2 || a->DonneGenreSem() == 2 ? 15 : 47;
  } else {
    c.AjouteTexte(" (pronominal) s’accorde avec ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    // The antecedent is passed as null, unlike in the «avoir» messages.
    o.AjouteMisPour(r, c, v.genre, v.nombre, nullptr);
    c.AjouteTexte(", son complément d’objet direct placé devant.");
  }
  return Remplis(out, c, nature, v.typeErreur, G_PPPronominalAvecCOD, ePrismeFR::ErreursGrammaireParticipe, v.reglage);
}

ResultatMessage* MessageAccordPartPasseAvecAvoirEtCODADroite_Invariable(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  // The sentence names the object without citing it, so the participle's node is enough and the
  // referent is not consulted.
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" est invariable, puisque son complément d’objet direct est placé après.");
  return Remplis(out, c, 47, EB_PPInvAvoirCODApres, G_PPAvecAvoir, ePrismeFR::ErreursGrammaireParticipe);
}

ResultatMessage* MessageAccordPartPasseSansCOD_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" est invariable puisqu’il n’a pas de complément d’objet direct");
  // The referent is optional. When present, it is an indirect object that could be taken for a
  // direct one, and the parenthesis says so; when absent, the sentence simply closes.
  if (SArbre* r = o.noeudReferent) {
    c.AjouteTexte(" (");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x1);
    c.AjouteTexte(" est un complément d’objet indirect).");
  } else {
    c.AjouteTexte(".");
  }
  const std::uint16_t categorie = n->DonneCategorie();
  // Three categories of the participle's node lead to the article on mistaken direct objects; the
  // others lead to the general article on «avoir».
  const std::int32_t article = categorie == 489 || categorie == 490 || categorie == 492 ? G_MepriseCOD : G_PPAvecAvoir;
  return Remplis(out, c, 47, EB_PPInvAvoirSansCOD, article, ePrismeFR::ErreursGrammaireParticipe);
}

ResultatMessage* MessageAccordPartPasseAvecAvoirImpers_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The template cites only the participle. «que» is written out in the text, so no referent is
  // needed.
  return RemplisInvariable(out, o,
                           "⟨premierNoeud:1⟩ est invariable en contexte impersonnel. Le pronom \vGque\vg est ici un "
                           "sujet réel, et non un complément d’objet direct.",
                           EB_PPInvAvoirImpers, G_MepriseCOD);
}
ResultatMessage* MessageAccordPartPasseDansLEchapperBelle_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The template contains no citation, because the expression is fixed and explained as a whole.
  return RemplisInvariable(out, o,
                           "\vGL’échapper belle\vg signifie «échapper de justesse à un danger». Dans cette expression "
                           "figée, le participe passé est invariable.",
                           EB_AccPPFautif, G_PPAvecAvoir);
}
ResultatMessage* MessageAccordPartPassePronominalAvecCOD_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The counterpart, for a pronominal verb, of the message on an object placed after «avoir»; it
  // differs by its type and its article.
  return RemplisInvariable(out, o,
                           "⟨premierNoeud:1⟩ (pronominal) reste ici invariable puisque son complément d’objet direct "
                           "est placé après.",
                           EB_PPInvPronCODApres, G_PPPronominalAvecCOD);
}
ResultatMessage* MessageAccordPartPassePronominalSansCOD_Invariable2(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The participle is cited twice, the second time to ask the question «quoi?» that reveals the
  // lack of a direct object. No referent is cited, unlike in the variant that names the reflexive.
  return RemplisInvariable(out, o,
                           "⟨premierNoeud:1⟩ (pronominal) est invariable ici: il n’a pas de COD (⟨premierNoeud:1⟩\vG "
                           "quoi?\vg: pas de réponse).",
                           EB_PPInvPronSansCOD, G_PPPronominalSansCOD);
}

// The related node is the indirect object, the auxiliary, the pronoun or the
// reflexive as each message says; none of them goes without it.
ResultatMessage* MessageAccordPartPasseAvecAvoirEtCOIA_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Cites the indirect object as the proof that the verb takes no direct one, so a missing related
  // node gives the empty message.
  return RemplisInvariable(out, o,
                           "Le participe passé de ⟨premierNoeud:2⟩ est invariable, puisqu’il n’a jamais de complément "
                           "d’objet direct. (Ici, ⟨noeudLie:1⟩ est un complément d’objet indirect.)",
                           EB_PPInvAvoirCOIA, G_PPTjrsInv);
}
ResultatMessage* MessageAccordPartPasseAvecAvoirSansCOD_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* auxiliaire = o.noeudReferent;
  if (!n || !auxiliaire) return MessageVide(out);
  // The reason given, the lack of a direct object, is stated with the auxiliary «avoir» or in a
  // pronominal use. With another auxiliary the sentence stops after «ne varie jamais».
  const bool avoir = (auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeAvoir)) || n->ATraitSyntaxique(2);
  typContexte c;
  AjouteGabarit(c, o, "Le participe passé de ⟨premierNoeud:2⟩ ne varie jamais");
  c.AjouteTexte(avoir ? ", puisqu’il n’a jamais de complément d’objet direct." : ".");
  return Remplis(out, c, 47, EB_PPInvAvoirSansCOD, G_PPTjrsInv, ePrismeFR::ErreursGrammaireParticipe);
}
ResultatMessage* MessageAccordPartPasseAvecEtre_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // The referent is tested first, so the template is not rendered without the auxiliary it
  // compares the participle with.
  if (!o.noeudReferent ||
      !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ doit être du même nombre que l’auxiliaire ⟨noeudLie:1⟩."))
    return MessageVide(out);
  // Nature 63 and the type for number match the sentence, which mentions number only.
  return Remplis(out, c, 63, EB_AccEnNbreFautif, G_PPAvecEtre, ePrismeFR::ErreursGrammaireParticipe);
}
ResultatMessage* MessageAccordPartPasseLeNQuIlYAEu_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence keeps a reservation in parentheses, since the explanation fails when «il» stands
  // for someone or something.
  return RemplisInvariable(out, o,
                           "⟨premierNoeud:1⟩ reste invariable puisqu’il s’agit ici d’un emploi impersonnel. Le pronom "
                           "⟨noeudLie:5⟩ n’est pas un complément d’objet direct, mais plutôt un \vGsujet réel\vg (sauf "
                           "si \vGil\vg représente vraiment quelqu’un ou quelque chose).",
                           EB_PPInv, G_MepriseCOD);
}
ResultatMessage* MessageAccordPartPassePronominalSansCOD_Invariable1(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The variant that blames the reflexive: it is cited as an indirect object, and the type is
  // EB_PPInvPronCOIA instead of EB_PPInvPronSansCOD.
  return RemplisInvariable(out, o,
                           "⟨premierNoeud:1⟩ (pronominal) est invariable ici: il n’a pas de COD et le réfléchi "
                           "⟨noeudLie:1⟩ est un complément indirect.",
                           EB_PPInvPronCOIA, G_PPPronominalSansCOD);
}
// With «avoir» and a direct object after it, «pu» is invariable for that
// reason; otherwise it never varies.
ResultatMessage* MessageAccordPartPassePu_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* auxiliaire = o.noeudReferent;
  // The auxiliary is required even for the «ne varie jamais» wording, because the choice between
  // the two explanations rests on it.
  if (!n || !auxiliaire) return MessageVide(out);
  // Looks to the right only: an object placed before the participle does not count, and the
  // message then falls back on «ne varie jamais». The text, the type and the article all hang on
  // this flag and must change together.
  const bool codApres =
      auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeAvoir) && n->DonneDependantDroite(81) != nullptr;
  typContexte c;
  AjouteGabarit(c, o, "Le participe passé de ⟨premierNoeud:2⟩");
  c.AjouteTexte(codApres ? " est invariable (ici, son complément d’objet direct est placé après)."
                         : " ne varie jamais.");
  return Remplis(out, c, 47, codApres ? EB_PPInvAvoirCODApres : EB_PPInv, codApres ? G_PPAvecAvoir : G_PPTjrsInv,
                 ePrismeFR::ErreursGrammaireParticipe);
}

// «fait» before an infinitive never varies; «laissé» only under the
// spelling reform, which the message names.
ResultatMessage* MessageAccordPartPasseFaireOuLaisserROAvecCODInf_Invariable(ResultatMessage* out,
                                                                             CorrectionCandidateFR& o) {
  const Mot* w = MotDuNoeud(o.premierNoeud);
  // Only «faire» is recognised here; another word, or none, gets the message on «laisser». Neither
  // template cites a node, so the choice rests on this test alone.
  if (w && w->EstMotFixe(MotFixeFaireV))
    return RemplisInvariable(out, o, "Le participe passé de \vGfaire\vg est toujours invariable devant un infinitif.",
                             EB_PPInvFaireSuiviDUnInf, G_SuiviDUnInfin);
  // Carries the spelling setting, which «faire» does not: the invariability of «laissé» depends on
  // the spelling chosen, that of «fait» does not.
  return RemplisInvariable(out, o,
                           "Le participe passé de \vGlaisser\vg, selon les rectifications de l’orthographe, est "
                           "toujours invariable devant un infinitif.",
                           EB_ImposerReforme, G_RectifLaisser,
                           IdReglageFR(reglages_fr::pos::kRectificationChoixRectificationOrthographe));
}

// A determiner before the participle makes it look like a noun (an alert);
// otherwise, with no auxiliary before it either, the participle was likely
// mistaken for another word.
ResultatMessage* MessageAccordPartPasse_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  typContexte c;
  // The search to the left decides between two messages. In this one the participle looks like a
  // noun, so the type is EB_AVerifier and the prism that of alerts, not of errors.
  if (o.premierMot->TrouveMotAGauche(&EstCategDeterminant53SaufOrigine1A5, false, true)) {
    AjouteGabarit(c, o,
                  "Le participe passé de ⟨premierNoeud:2⟩ est invariable. Ici, ⟨premierNoeud:1⟩ semble être employé "
                  "comme nom commun");
    // The wording follows the user's preference: either advice to add the word to a personal
    // dictionary, or a remark that the use is unusual.
    c.AjouteTexte(o.DonnePreferencesPerso().SuggereAjoutDictionnairePerso()
                      ? ". Ajoutez-le à un dictionnaire personnel au besoin. "
                      : ", ce qui est inhabituel.");
    return Remplis(out, c, 47, EB_AVerifier, G_PPTjrsInv, ePrismeFR::AlertesGrammaireParticipe);
  }
  AjouteGabarit(c, o, "⟨premierNoeud:2⟩ a un participe passé invariable.");
  // The extra sentence needs both conditions. A compound form, or an auxiliary found to the left,
  // shows that the word is really used as a participle, and a confusion with another word is then
  // not suggested.
  if (!n->EstFormeComposee() && !o.premierMot->TrouveMotAGauche(&EstCategAuxiliaire206SaufOrigine1A5, false, true)) {
    c.AjouteTexte(" Il semble que le participe passé du verbe \vG").AjouteChaine(n->DonneTexteMot());
    c.AjouteTexte("\vg ait été confondu avec un autre mot.");
  }
  return Remplis(out, c, 47, EB_PPInv, G_PPTjrsInv, ePrismeFR::ErreursGrammaireParticipe);
}

// Only under the setting that keeps a participle invariable after «en»;
// «s’en donner à cœur joie» is invariable whatever the setting says.
ResultatMessage* MessageAccordPartPasse_Invariable_AvecEn(ResultatMessage* out, CorrectionCandidateFR& o) {
  const ReglagesFR* reglages = o.DonneReglagesFR();
  SArbre* n = o.premierNoeud;
  // Both messages below stand behind this test: without the settings, or with this one off, the
  // result is empty.
  if (!n || !reglages || !reglages->Booleen(reglages_fr::pos::kGeneralAccordPPAvecPronEnInv)) return MessageVide(out);
  SArbre* complement = n->DonneDependantDroite(64);
  // Requires the whole expression: the verb «donner», its pronominal use, and «à cœur joie» as its
  // dependant on the right. Pointers are tested before their use within the same condition.
  const bool coeurJoie = n->mot && n->mot->EstMotFixe(MotFixeDonner) && n->ATraitSyntaxique(2) && complement &&
                         complement->mot && complement->mot->EstMotFixe(MotFixeACoeurJoie);
  // No setting is attached to this message, since the expression is invariable in itself. The
  // general message below does carry the setting, because its explanation rests on the user's
  // choice.
  if (coeurJoie)
    return RemplisInvariable(out, o,
                             "Le participe passé ⟨premierNoeud:1⟩ est invariable dans l’expression \vGs’en donner à "
                             "cœur joie\vg.",
                             EB_PPInvCODEn, G_ClitEnCOD);
  return RemplisInvariable(
      out, o,
      "Vos réglages demandent que le participe passé (ici, ⟨premierNoeud:1⟩) soit invariable quand "
      "son complément d’objet direct est le pronom \vGen\vg.",
      EB_PPInvCODEn, G_ClitEnCOD, IdReglageFR(reglages_fr::pos::kGeneralAccordPPAvecPronEnInv));
}

}  // namespace messages
