// The number agreement messages of set expressions and of constructions that
// fix the number of a noun or an adjective: «avant midi», «dès que
// possible», «ces temps-ci», «chers» in letters, «aux crochets de», the «de»
// + noun complements, frozen expressions, «jour et nuit», «leur plein
// potentiel». premierNoeud is the word in the wrong number, noeudLie
// (noeudReferent) the word of the expression that fixes it.
#include <utility>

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
#include "verbule/guides.h"

namespace messages {

using namespace guides;

namespace {

// A message of the family: level 2 unless given, no setting, no suggestion.
using Accord = LigneMessage;

// Appends a reference to the bearing node of n, then the one-character render code that says how
// to print it. The code must come right after the reference. n is dereferenced without a test, so
// callers check their nodes first.
void Ref(typContexte& c, SArbre* n, char16_t code) { c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(code); }

// "Dans cette construction avec la préposition «‹P›», ‹first node› doit être au ‹S›."
ResultatMessage* MessageFigeeAvecPreposition(ResultatMessage* out, CorrectionCandidateFR& o, const char* preposition,
                                             bool singulier) {
  // Only the first node is cited. The preposition comes as a literal from the caller, so a null
  // noeudReferent doesn't stop this message.
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  // \v is the vertical tab, so \vG and \vg are two-character marks that open and close a cited
  // piece of text. With "de" and singulier true, the sentence reads: Dans cette construction avec
  // la préposition de, ‹first node› doit être au singulier.
  c.AjouteTexte("Dans cette construction avec la préposition \vG").AjouteTexte(preposition).AjouteTexte("\vg, ");
  Ref(c, o.premierNoeud, 0x1);
  c.AjouteTexte(" doit être au ").AjouteTexte(singulier ? "singulier." : "pluriel.");
  // The text slot of the row is nullptr because the sentence was already built in c. The rows
  // passed together with o carry their text in that slot instead.
  return RemplisLigne(out, c, {nullptr, EB_AccEnNbreFautif, 63, 0, ePrismeFR::ErreursGrammaireNom});
}

}  // namespace

namespace {

// A plural complement: after a quantity (`plusieurs`), or required by the
// related node, as an error or as the alert that asks to check the singular.
ResultatMessage* MessageComplementPluriel(ResultatMessage* out, CorrectionCandidateFR& o, bool plusieurs, bool erreur) {
  // plusieurs is tested first, so erreur has no effect when it is true. This is the one sentence
  // of the three that cites the first node; the other two cite the related node.
  if (plusieurs)
    return RemplisLigne(out, o,
                        {"Puisqu’il y en a plusieurs, ⟨premierNoeud:7⟩ doit être pluriel.", EB_PlurRequis, 63,
                         G_DetDeAccord, ePrismeFR::ErreursGrammaireNom});
  // Reached with plusieurs false. The related node itself demands the plural, so the message is a
  // plain error.
  if (erreur)
    return RemplisLigne(out, o,
                        {"⟨noeudLie:807⟩ requiert un complément pluriel.", EB_PlurRequis, 63, G_DeNPluriel,
                         ePrismeFR::ErreursGrammaireNom});
  // With both flags false the plural depends on the sense of the related node. The row therefore
  // moves to the alert prism and uses 15 where the two errors use 63, and the trailing 1 replaces
  // the default level 2. Keep the three changes together, or the alert would be shown as an error.
  return RemplisLigne(out, o,
                      {"⟨noeudLie:807⟩ requiert un complément pluriel dans certains de ses sens. Assurez-vous que le "
                       "singulier est correct ici.",
                       EB_HabituellementPlur, 15, G_DeNPluriel, ePrismeFR::AlertesGrammaireNom},
                      1);
}

}  // namespace

// (false, true) skips the quantity sentence and gives the error that cites the related node.
ResultatMessage* MessageAccordDeNFoisonGDeNPluriel_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageComplementPluriel(out, o, false, true);
}
// (true, true) stops at the first branch. The second flag is not read there, and the sentence
// depends on the first node instead of the related one.
ResultatMessage* MessageAccordDeNFoisonGDetDeAccord_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageComplementPluriel(out, o, true, true);
}
// (false, false) falls through both tests to the level 1 alert.
ResultatMessage* MessageAlerteTrPlurOuFoisonSelonSens(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageComplementPluriel(out, o, false, false);
}

// The last argument is singulier, so false asks for the plural: the sentence ends in "doit être au
// pluriel."
ResultatMessage* MessageAccordFigee_MerePlurSiAN(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageFigeeAvecPreposition(out, o, "à", false);
}
// Same plural ending as with "à"; the literal preposition is what changes in the text.
ResultatMessage* MessageAccordFigee_MerePlurSiPasDeDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageFigeeAvecPreposition(out, o, "en", false);
}
// Singular counterpart of the "à" message: true gives "doit être au singulier."
ResultatMessage* MessageAccordFigee_MereSingSiAN(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageFigeeAvecPreposition(out, o, "à", true);
}
// "de" is used with the singular only in this group; "à" and "en" each have a singular and a
// plural message.
ResultatMessage* MessageAccordFigee_MereSingSiDeN(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageFigeeAvecPreposition(out, o, "de", true);
}
// Singular counterpart of the "en" message.
ResultatMessage* MessageAccordFigee_MereSingSiEnN(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageFigeeAvecPreposition(out, o, "en", true);
}

// The last node in the gender (or number) of the frozen expression.
ResultatMessage* MessageAccordFigee_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The word to correct is the last node here, not the first one as in the preposition messages
  // above.
  SArbre* l = o.dernierNoeud;
  // Both nodes are cited through Ref, which doesn't test for null, so either one missing gives the
  // empty message.
  if (!l || !o.noeudReferent) return MessageVide(out);
  // The gender comes from the last node and not from the function's name. Value 2 gives "féminin";
  // any other value, including 3, gives "masculin".
  const bool feminin = l->DonneGenreLex() == 2;
  typContexte c;
  Ref(c, l, 0x7);
  c.AjouteTexte(" doit être au ").AjouteTexte(feminin ? "féminin" : "masculin");
  c.AjouteTexte(" dans cette expression avec ");
  Ref(c, o.noeudReferent, 0x1);
  c.AjouteTexte(".");
  // The flag that chose the word in the sentence also chooses the error type, so text and type
  // can't disagree. The row carries 43 because gender is at issue; the number message below
  // carries 63.
  return RemplisLigne(out, c, {nullptr, feminin ? EB_Feminin : EB_Masculin, 43, 0, ePrismeFR::ErreursGrammaireNom});
}
ResultatMessage* MessageAccordFigee_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Built like the gender message above, with number in place of gender. A change to the wording
  // or to the order of the references in one belongs in the other too.
  SArbre* l = o.dernierNoeud;
  if (!l || !o.noeudReferent) return MessageVide(out);
  // Value 1 gives "singulier" and EB_SingRequis. Any other value gives "pluriel" and
  // EB_PlurRequis, so this function can also ask for the singular in spite of its name.
  const bool singulier = l->DonneNombreLex() == 1;
  typContexte c;
  Ref(c, l, 0x7);
  c.AjouteTexte(" doit être au ").AjouteTexte(singulier ? "singulier" : "pluriel");
  c.AjouteTexte(" dans cette expression avec ");
  Ref(c, o.noeudReferent, 0x1);
  c.AjouteTexte(".");
  return RemplisLigne(out, c,
                      {nullptr, singulier ? EB_SingRequis : EB_PlurRequis, 63, 0, ePrismeFR::ErreursGrammaireNom});
}

// No blank before the first node when the quantifier of the expression is
// welded to it (morphological flag 2).
ResultatMessage* MessageAccordCCircDesQuePossible_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The related node is both cited and searched for its quantifier, so it is tested before the
  // lookup below.
  SArbre* n = o.noeudReferent;
  if (!n || !o.premierNoeud) return MessageVide(out);
  // The quantifier is looked up as the left dependent of n under relation 170. It may be absent.
  SArbre* q = n->DonneDependantGauche(170);
  // A missing quantifier, or one without a word, counts as not welded, so the blank is written in
  // that case.
  const bool soude = q && q->mot && q->mot->EstDrapeauMorpho2();
  typContexte c;
  Ref(c, o.premierNoeud, 0x1);
  c.AjouteTexte(" est invariable dans l’expression ");
  Ref(c, n, 0x7);
  // Not welded, the quotation reads ‹n›, blank, ‹first node›. Welded, the two references touch,
  // since a blank would split what the user wrote as one piece.
  if (!soude) c.AjouteTexte(" ");
  // The first node is cited a second time on purpose: once as the subject of the sentence, once as
  // the end of the quoted expression.
  Ref(c, o.premierNoeud, 0x1);
  c.AjouteTexte(".");
  return RemplisLigne(out, c, {nullptr, EB_AccEnNbreFautif, 63, 0, ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAccordCrochet_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The head word is used only to choose the verb quoted in the sentence. It may be null even when
  // the related node exists.
  const Mot* m = MotDeTete(o.noeudReferent);
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  // Only MotFixeVivreV as head word gives "vivre aux crochets de…"; another head word, or none,
  // gives "être aux crochets de…". The sentence cites no node, so the first node is not needed
  // here.
  c.AjouteTexte("Le pluriel est requis dans l’expression \vG")
      .AjouteTexte(m && m->EstMotFixe(MotFixeVivreV) ? "vivre" : "être")
      .AjouteTexte(" aux crochets de…, à ses crochets.\vg ");
  return RemplisLigne(out, c, {nullptr, EB_PlurRequis, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom});
}

// The two words of the expression in text order, whichever the occurrence starts from.
ResultatMessage* MessageAccordJourEtNuit_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // f is the word to put in the singular and n is its partner. Either of them may come first in
  // the text.
  SArbre* f = o.premierNoeud;
  SArbre* n = o.noeudReferent;
  const Mot* mf = MotDeTete(f);
  const Mot* mn = MotDeTete(n);
  // The order is decided from the positions of the two head words, so both are required. Without
  // one of them there is nothing to compare and the message stays empty.
  if (!mf || !mn) return MessageVide(out);
  // f comes first when it ends at or before the start of n. If f ends at 4 and n starts at 8, 4 <=
  // 8 holds and the quotation is f et n. If f ends at 12 and n starts at 0, the test fails and the
  // quotation is n et f.
  const bool avant = mf->DonneFin() <= mn->DonneDebut();
  SArbre* e = avant ? f : n;
  SArbre* autre = avant ? n : f;
  typContexte c;
  // The sentence opens with f, the wrong word, whatever the order. Only the quotation after it
  // uses e and autre.
  Ref(c, f, 0x1);
  c.AjouteTexte(" s’écrit au singulier dans l’expression ");
  Ref(c, e, 0x2);
  c.AjouteTexte(" \vGet\vg ");
  Ref(c, autre, 0x2);
  c.AjouteTexte(".");
  return RemplisLigne(out, c, {nullptr, EB_AccEnNbreFautif, 63, 0, ePrismeFR::ErreursGrammaireNom});
}

// Without a related node, a determiner cites itself.
ResultatMessage* MessageAccordLeurPleinPotentiel_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* f = o.premierNoeud;
  SArbre* n = o.noeudReferent;
  // Category 53 is taken as a determiner. With no related node, n becomes f, and the same word
  // stands both as the subject and as the start of the quoted expression.
  if (!n && f && f->DonneCategorie() == 53) n = f;
  // Tested after the fallback, not before it, or a lone determiner would lose its message. A first
  // node of another category without a related node still gives the empty message.
  if (!n || !f) return MessageVide(out);
  typContexte c;
  Ref(c, f, 0x1);
  c.AjouteTexte(" est singulier dans l’expression ");
  Ref(c, n, 0x1);
  // The blank inside the opening mark separates the cited word from "plein potentiel".
  c.AjouteTexte("\vG plein potentiel\vg.");
  return RemplisLigne(out, c, {nullptr, EB_AccEnNbreFautif, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom});
}

namespace {
// A noun of a verbal locution stays singular (`determinant`: its determiner,
// the noun being the record above). The verb is named by its infinitive,
// else cited; without a verb, or on a fixed link, the locution is.
ResultatMessage* MessageLocutionVerbaleSingulier(ResultatMessage* out, CorrectionCandidateFR& o, bool determinant) {
  // Climbs from the occurrence's own record towards the verb. A determiner sits one level deeper
  // than its noun, hence three steps instead of two. The loop stops at null: with only two records
  // in the chain and determinant false, the second step leaves m null and v0 is null as well.
  Maman* m = o.maman;
  for (int k = 0; k < (determinant ? 3 : 2) && m; ++k) m = m->mere;
  // p is the noun that must be singular. When the occurrence is on the determiner, the noun is the
  // tree of the record above; otherwise it is the first node.
  SArbre* p = determinant ? o.DonneArbreMaman() : o.premierNoeud;
  SArbre* v0 = m ? m->noeud : nullptr;
  SArbre* n = o.noeudReferent;
  if (!p || !n) return MessageVide(out);
  // The related node wins if it is a verb, then the node reached by the climb if that is one.
  // Otherwise verbe is null and the sentence speaks of the locution.
  SArbre* verbe = n->EstVerbe() ? n : v0 && v0->EstVerbe() ? v0 : nullptr;
  typContexte c;
  // The fixed link is tested from n to p even when the verb kept is v0. A fixed link means the
  // whole is a set locution, so the verb isn't singled out.
  if (verbe && !n->EstLienFigeVers(p)) {
    c.AjouteTexte("Dans cette construction verbale avec ");
    // An empty text means there is no infinitive to print; the verb is then cited as it stands in
    // the sentence, with code 0x7.
    const kdt::ChaineN infinitif = verbe->DonneTexteMot();
    if (!infinitif.EstVide())
      c.AjouteTexte("\vG").AjouteChaine(infinitif).AjouteTexte("\vg");
    else
      c.AjouteRefMot(verbe->DonneNoeudPorteur()).AjouteCode(0x7);
    c.AjouteTexte(", ");
  } else {
    // Both openings end with a comma and a blank, so the reference to p can follow either one.
    c.AjouteTexte("Dans cette locution verbale, ");
  }
  c.AjouteRefMot(p->DonneNoeudPorteur()).AjouteCode(0x1);
  // From a determiner, the rule is extended to the words that go with the noun, because the word
  // to correct is one of them and not p itself.
  c.AjouteTexte(determinant ? " et les mots qui s’y rapportent sont toujours au singulier."
                            : " est toujours au singulier.");
  return RemplisLigne(out, c,
                      {nullptr, EB_SingRequis, 63, determinant ? G_AccDetNom : 0, ePrismeFR::ErreursGrammaireNom});
}
}  // namespace

// The occurrence is on the determiner, so the noun is found through the record above.
ResultatMessage* MessageAccordFillePlur_SingRequisDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageLocutionVerbaleSingulier(out, o, true);
}
// The occurrence is on the noun itself, which is the first node.
ResultatMessage* MessageAccordFillePlur_SingRequisNom(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageLocutionVerbaleSingulier(out, o, false);
}

// Defines one public function per row. The row is variadic because its fields are separated by
// commas, and it is rebuilt at each call, so a guide given as a function call is evaluated then.
// The ⟨node:code⟩ places in the text are left for RemplisLigne to fill from o.
#define VERBULE_MESSAGE_ACCORD(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, Accord{__VA_ARGS__});                             \
  }

// Messages whose sentence needs no condition. Fields go in the order text, error type, nature,
// article, prism. Adjacent literals join into one text, so a comma between two pieces of a
// sentence would shift the fields after it. Use the functions above, not a row, when the wording
// depends on the nodes.
VERBULE_MESSAGE_ACCORD(AccordAvantMidiSansDetComplAdvDeTemps_Singulier,
                       "⟨premierNoeud:2⟩ doit être au singulier quand on l’emploie sans déterminant comme complément "
                       "adverbial de temps.",
                       EB_SingRequis, 63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordCODLangue_Singulier, "⟨premierNoeud:1⟩ s’écrit au singulier quand il désigne une langue.",
                       EB_SingRequis, 63, G_GentileNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordCesTempsCi_Pluriel, "⟨premierNoeud:7⟩ doit être au pluriel dans cette expression.",
                       EB_PlurRequis, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordChacunAdj_Singulier,
                       "Dans cette construction avec ⟨noeudLie:1⟩, ⟨premierNoeud:1⟩ s’accorde nécessairement au "
                       "singulier.",
                       EB_SingRequis, 63, G_AccordAdjNom, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordChersJean_Singulier,
                       "En appel de lettre et devant un seul prénom, ⟨premierNoeud:1⟩ s’accorde au singulier, à moins "
                       "que la lettre s’adresse à plusieurs ⟨noeudLie:1⟩.",
                       EB_HabituellementSing, 63, G_AppelDeLettre, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordCreeManierePrepN_Singulier,
                       "⟨premierNoeud:1⟩ est habituellement au singulier dans cette expression avec la préposition "
                       "⟨noeudLie:1⟩.",
                       EB_SingRequis, 63, ArborescenceGuide::LienDicoDef(), ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordCrochet_DetPluriel, "Le pluriel est requis dans cette expression avec \vGcrochets.\vg",
                       EB_PlurRequis, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDAffaire_Pluriel,
                       "⟨premierNoeud:1⟩ doit être pluriel dans cette expression avec ⟨noeudLie:1⟩.", EB_PlurRequis, 63,
                       0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeChosesEtDAutres_Pluriel,
                       "Dans l’expression \vGde choses et d’autres\vg, ⟨premierNoeud:1⟩ est toujours au pluriel.",
                       EB_PlurRequis, 63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeDrolesDeN_Pluriel, "⟨premierNoeud:1⟩ est toujours pluriel dans ⟨noeudLie:6⟩.",
                       EB_AccEnNbreFautif, 47, G_AccordAdjNom, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordDeLeurMieux_Singulier, "Dans cette expression, ⟨premierNoeud:1⟩ doit être au singulier.",
                       EB_SingRequis, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeN_Pluriel, "⟨noeudLie:807⟩ requiert un complément pluriel.", EB_PlurRequis, 63,
                       G_DeNPluriel, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeNAvecPrep_Pluriel, "⟨noeudLie:807⟩ requiert le pluriel dans ce contexte.", EB_PlurRequis,
                       63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeNPartitif_Singulier,
                       "⟨premierNoeud:807⟩ est généralement singulier en complément ⟨noeudLie:4807⟩.",
                       EB_AccEnNbreFautif, 63, G_PlurDesPartitifs, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeNSurNum_Singulier,
                       "⟨premierNoeud:1⟩ doit être au singulier lorsque ⟨noeudLie:7⟩ représente un montant d’argent. ",
                       EB_SingRequis, 63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeNTjrsPlurSaufSiPartitif_Pluriel,
                       "⟨premierNoeud:807⟩ est généralement pluriel en complément ⟨noeudLie:4807⟩.", EB_AccEnNbreFautif,
                       63, G_DeNPluriel, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDeXAineAvecCompl_PlurRequis,
                       "⟨premierNoeud:2⟩ doit être au pluriel dans ce contexte, puisqu’il y a plusieurs "
                       "⟨premierNoeud:1⟩ ⟨noeudLie:8⟩.",
                       EB_AccFautif, 63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordDernierProchainOuPassayAvecDeXAY,
                       "⟨premierNoeud:807⟩ s’accorde au pluriel lorsqu’il qualifie plusieurs jours, mois ou saisons.",
                       EB_AccEnNbreFautif, 15, G_DernierDansDates, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordDesordreObjetDuLitige,
                       "Apposé à ⟨noeudLie:1⟩ au singulier, ⟨premierNoeud:1⟩ est singulier.", EB_AccEnNbreFautif, 63,
                       G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordEpitDansSalutation_PlurRequis,
                       "Dans cette formule de salutation, ⟨premierNoeud:1⟩ doit s’accorder au pluriel avec "
                       "⟨noeudLie:1⟩.",
                       EB_PlurRequis, 63, G_AccordAdjNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordEspeceGenreSorte_Invariable,
                       "⟨premierNoeud:801⟩ est toujours invariable dans cette expression.", EB_AccEnNbreFautif, 63,
                       G_PDL109EspeceGenreSorte, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordFilleSing_PlurRequis,
                       "Dans cette locution verbale, ⟨premierNoeud:1⟩ est toujours au pluriel.", EB_PlurRequis, 63, 0,
                       ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordFilleSing_PlurRequisDet,
                       "Dans cette locution verbale, ⟨noeudLie:1⟩ et les mots qui s’y rapportent sont toujours au "
                       "pluriel.",
                       EB_PlurRequis, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordInterj_HabituellementPlur,
                       "⟨premierNoeud:7⟩ est généralement pluriel dans cette interjection.", EB_HabituellementPlur, 63,
                       0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordLangueDansEnN_MascSing,
                       "⟨premierNoeud:801⟩ est toujours masculin singulier lorsqu’il désigne une langue.", EB_MascSing,
                       47, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordLeXAuSoir_Singulier, "⟨premierNoeud:7⟩ doit être au singulier dans cette expression.",
                       EB_SingRequis, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordMaitreDeConference_Pluriel,
                       "Le nom \vGconférence\vg s’écrit au pluriel dans l’expression ⟨noeudLie:1⟩\vG de "
                       "conférences\vg.",
                       EB_PlurRequis, 63, ArborescenceGuide::LienDicoLoc(), ePrismeFR::ErreursOrthographeGraphie)
VERBULE_MESSAGE_ACCORD(AccordQuelquesAdjDet_Pluriel,
                       "⟨premierNoeud:7⟩ s’accorde avec ⟨noeudLie:7⟩, que le \vGquelques\vg, ici, force à être "
                       "pluriel.",
                       EB_PlurRequis, 63, G_QuelquesAdj, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordUneDeCellesCi_Pluriel,
                       "⟨premierNoeud:1⟩ s’accorde au pluriel quand on l’emploie en complément du pronom "
                       "⟨noeudLie:7⟩, puisqu’on sous-entend ici «parmi».",
                       EB_PlurRequis, 63, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom)

#undef VERBULE_MESSAGE_ACCORD

}  // namespace messages
