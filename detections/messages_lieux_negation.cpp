// The messages of the prepositions and determiners that introduce a place
// name («dans les», «sur», «en», «au», «à», «aux»), and of the negation: the
// expletive «ne» to remove, the missing «ne» of «pourquoi pas», the missing
// second element, and the pronoun of a negative imperative on the wrong side.
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// The negation group: nature 31, level 2, its prism, no suggestion unless given.
ResultatMessage* Negation(ResultatMessage* out, typContexte& c, std::uint16_t typeErreur, std::int32_t article,
                          IdReglage reglage = IdReglage(), TypeSuggestion suggestion = kSansSuggestion) {
  // The suggestion is taken by value and moved on, so it must not be read after this call.
  return RemplisResultatMessage(out, 31, 2, typeErreur, c, article, IdPrisme{ePrismeFR::ErreursSyntaxeNegative},
                                reglage, std::move(suggestion));
}

// For sentences that are fixed. Messages that name a word of the text build their own context and
// call Negation directly.
ResultatMessage* NegationTexte(ResultatMessage* out, const char* texte, std::uint16_t typeErreur, std::int32_t article,
                               IdReglage reglage = IdReglage(), TypeSuggestion suggestion = kSansSuggestion) {
  typContexte c;
  c.AjouteTexte(texte);
  return Negation(out, c, typeErreur, article, reglage, std::move(suggestion));
}

}  // namespace

// The ten place-name messages are one sentence with different pieces: avant, «Pour introduire»,
// the place, milieu, the place again, fin. The sort picks the row that supplies them.
ResultatMessage* RemplisMessagePrepositionNomDeLieu(ResultatMessage* out, CorrectionCandidateFR& o, int sorte) {
  struct Sorte {
    const char* avant;   // before the first reference to the place
    const char* milieu;  // between the two references
    const char* fin;     // after the second
    char16_t code;
    std::uint16_t typeErreur;
  };
  // Common to all rows, and placed after avant so that a diagnosis such as «Il manque un
  // déterminant.» stands as a sentence of its own before it.
  static constexpr const char* kIntroduire = "Pour introduire ";
  // The row number is the sort that the wrappers below pass as a bare integer. Inserting or moving
  // a row shifts the messages of the wrappers after it, so new rows go at the end, together with
  // the upper bound tested below.
  static const Sorte kSortes[] = {
      {"", ", on écrit habituellement \vGdans les\vg ", ".", 0x1, EB_PrepFautive},
      {"", ", on écrit habituellement \vGsur\vg ", ".", 0xD, EB_PrepFautive},
      {"", ", on écrit habituellement \vGen\vg ", ".", 0x1, EB_PrepFautive},
      {"", ", on écrit habituellement \vGau\vg ", ".", 0x1, EB_ARequis},
      {"Il manque un déterminant. ", ", on écrit habituellement \vGau\vg ", ".", 0x1, EB_MotManquantSymbolique},
      {"", ", on écrit habituellement \vGà\vg ", ".", 0x1, EB_ARequis},
      {"", ", on écrit habituellement \vGà\vg ", ", pour la ville, ou \vGau\vg ", 0x1, EB_ARequis},
      {"Le déterminant n’est pas requis ici. ", ", on écrit simplement \vGà\vg ", ".", 0x1, EB_MotSuperflu},
      {"", ", on écrit plutôt \vGaux\vg ", ".", 0x1, EB_ARequis},
      {"Il manque un déterminant. ", ", on écrit normalement \vGaux\vg ", ".", 0x1, EB_MotManquantSymbolique},
  };
  // The sort is checked before it indexes the table, 9 being the last row. A missing place gives
  // the empty result because the sentence names it at least twice.
  if (!o.noeudReferent || sorte < 0 || sorte > 9) return MessageVide(out);
  const Sorte& s = kSortes[sorte];
  SArbre* lieu = o.noeudReferent->DonneNoeudPorteur();
  typContexte c;
  c.AjouteTexte(s.avant).AjouteTexte(kIntroduire);
  // Both references use the row's code, so the place appears in the same form before and after the
  // preposition. Only the row of «sur» has a code other than 0x1.
  c.AjouteRefMot(lieu).AjouteCode(s.code);
  c.AjouteTexte(s.milieu);
  c.AjouteRefMot(lieu).AjouteCode(s.code);
  c.AjouteTexte(s.fin);
  // Row 6 ends on an open «ou au», which this branch must complete. For Québec the result reads: à
  // Québec, pour la ville, ou au Québec, pour la province.
  if (sorte == 6) {
    // The city and the province: the place is named a third time.
    c.AjouteRefMot(lieu).AjouteCode(s.code);
    c.AjouteTexte(", pour la province.");
  }
  return RemplisResultatMessage(out, 15, 1, s.typeErreur, c, 264, IdPrisme{ePrismeFR::AlertesSyntaxePreposition},
                                IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageAlerteNPDetEtPrepDansLes(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 0);
}
ResultatMessage* MessageAlerteNPDetEtPrepPrepSurSansDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 1);
}
ResultatMessage* MessageAlerteNPDetEtPrepPrepEnSansDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 2);
}
// Recommends «au» as the next wrapper does, but this row treats the preposition as the error,
// while the next one first says that a determiner is missing.
ResultatMessage* MessageAlerteNPDetEtPrepPrepA(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 3);
}
ResultatMessage* MessageAlerteNPDetEtPrepPrepAManqueDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 4);
}
// Rows 5 and 7 both lead to «à». Row 7 adds that the determiner is not required and is typed as a
// superfluous word.
ResultatMessage* MessageAlerteNPDetEtPrepPrepASansDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 5);
}
// The one sort with a special branch in the builder, for a name shared by a city and a province.
ResultatMessage* MessageAlerteNPDetEtPrepPrepAQuebec(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 6);
}
ResultatMessage* MessageAlerteNPDetEtPrepPrepADetSuperflu(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 7);
}
ResultatMessage* MessageAlerteNPDetEtPrepPrepAux(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 8);
}
// The last row of the table; the bound in the builder stops here.
ResultatMessage* MessageAlerteNPDetEtPrepPrepAuxManqueDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionNomDeLieu(out, o, 9);
}

ResultatMessage* MessageAlerteNPDeLieu_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Tests premierNoeud and not noeudReferent as the messages above do, since the place name is
  // here the faulty word itself.
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Dans ce contexte, ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(" devrait être généralement au singulier.");
  return RemplisResultatMessage(out, 15, 1, EB_HabituellementSing, c, 502,
                                IdPrisme{ePrismeFR::AlertesOrthographeDivers}, IdReglage(), kSansSuggestion);
}

// ---- Negation --------------------------------------------------------------------------------

ResultatMessage* MessageAlerteNeExpletifSurpefluAvecAdvCompar(ResultatMessage* out, CorrectionCandidateFR&) {
  // The suggestion is a removal, so applying it deletes the «ne». The setting passed is the one on
  // the missing «ne», the same as for «pourquoi pas» below.
  return NegationTexte(out,
                       "L’adverbe \vGne\vg doit être enlevé s’il s’agit d’une proposition corrélative amenée par "
                       "«aussi».",
                       EB_NegSuperflue, 582, IdReglageFR(pos::kGeneralNeManquant), kSuggereSuppression);
}

ResultatMessage* MessageAlerteNeExpletifSurpefluAvecSansQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence opens with the word that governs the clause, so without that node there is no
  // message.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Après ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(", il est préférable d’enlever le \vGne\vg (sauf dans certains contextes).");
  return Negation(out, c, EB_NegSuperflue, 572, IdReglage(), kSuggereSuppression);
}

ResultatMessage* MessageMotsManquants_Ne_PourquoiPas(ResultatMessage* out, CorrectionCandidateFR&) {
  // With no suggestion argument, the default applies: the text only shows the wording and leaves
  // the insertion to the user.
  return NegationTexte(out,
                       "Il est préférable d’écrire \vGpourquoi \vSne\vs pas…\vg Assurez-vous que l’absence de "
                       "\vIne\vi est justifiée.",
                       EB_NeRequis, 581, IdReglageFR(pos::kGeneralNeManquant));
}

ResultatMessage* MessageAlerteNegIncomplete(ResultatMessage* out, CorrectionCandidateFR&) {
  return NegationTexte(out,
                       "Il semble manquer un mot négatif pour accompagner l’adverbe \vGne\vg\u00A0: \vGpas\vg, "
                       "\vGplus\vg, \vGque\vg, etc.",
                       EB_NegIncomplete, 130);
}

ResultatMessage* MessageAlerteNegIncompleteAvecAdvNegInsistance(ResultatMessage* out, CorrectionCandidateFR&) {
  // The setting comes before the suggestion in the parameter list, so it can be given here while
  // the suggestion keeps its default.
  return NegationTexte(out, "Il manque un auxiliaire de négation (ex.: «pas»).", EB_NegIncomplete, 130,
                       IdReglageFR(pos::kGeneralNeManquant));
}

// A negative imperative with its object pronoun after the verb («donne-moi
// pas»): the pronoun, rewritten as it stands before a verb, goes to the left
// of the imperative, after «ne».
ResultatMessage* MessageAlerteNegImperMalFaite(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* verbe = o.premierNoeud;
  SArbre *pronom = nullptr, *negation = nullptr, *restriction = nullptr;
  // The call both tests the structure and fills the three pointers. The order matters: verbe must
  // be non-null before the call, and pronom may be read only after it succeeds.
  if (!verbe ||
      !verbe->EstTraitSyntaxique8EtTraitsVerbauxEgal8EtDependantDroiteSelonEtAutres(&pronom, &negation, &restriction) ||
      !pronom || !pronom->mot)
    return MessageVide(out);
  // A true negation has priority over the restrictive «que». One of them is needed because it
  // closes the example, after the verb.
  SArbre* n = negation ? negation : restriction;
  if (!n) return MessageVide(out);
  // The pronoun's text F, rewritten for «moi», «toi» and the elision.
  kdt::ChaineN f;
  // reecrit says that the pronoun changes form and must be spelled out; elide says that it now
  // ends in an apostrophe and takes no space after it.
  bool reecrit = false, elide = false;
  // The stressed forms cannot stand before a verb, so «moi» becomes «me» and «toi» becomes «te».
  // Other pronouns keep their own text.
  if (pronom->mot->EstMotFixe(MotFixeMoiPronPers451)) {
    f = kdt::ChaineN("me");
    reecrit = true;
  } else if (pronom->mot->EstMotFixe(MotFixeToiPronPers456)) {
    f = kdt::ChaineN("te");
    reecrit = true;
  } else {
    f = pronom->mot->DonneChaine();
  }
  // A pronoun typed after the verb can carry the hyphen, ordinary or non-breaking: «-le» becomes
  // «le». The emptiness test protects front().
  if (!f.EstVide() && (f.U16().front() == u'-' || f.U16().front() == u'\u2011')) f.EnleveDebut(1);
  // Must follow the rewriting and the removal of the hyphen, since it cuts the last letter of the
  // final form: «me» becomes «m’» and «le» becomes «l’». It applies only to a singular pronoun
  // with trait 1228 before a verb that permits elision.
  if (verbe->mot && verbe->mot->PermetElision() && pronom->DonneNombreLex() == 1 && pronom->mot->ATrait(1228) &&
      !f.EstVide()) {
    f.EnleveFin(1).AjouteFin(u'\u2019');
    reecrit = elide = true;
  }
  typContexte c;
  // Which sentence opens the message depends on the node found: with «que» alone, the negative
  // reading is only a hypothesis and is worded as one.
  c.AjouteTexte(negation ? "En tournure négative, " : "Si \vGque\vg est ici un adverbe négatif, ");
  c.AjouteTexte("le pronom complément ");
  c.AjouteRefMot(pronom->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" devrait plutôt ");
  if (reecrit) c.AjouteTexte("s’écrire \vG").AjouteChaine(f).AjouteTexte("\vg et ");
  c.AjouteTexte("se situer à gauche de l’impératif\u00A0: ");
  // The «ne» stands directly before the pronoun in the corrected order, so its elision depends on
  // the pronoun and not on the verb. The space is inside the second string because «n’» takes
  // none.
  c.AjouteTexte(pronom->mot->PermetElision() ? "\vGn’\vg" : "\vGne\vg ");
  c.AjouteTexte("\vG").AjouteChaine(f).AjouteTexte("\vg");
  // Without the test, an elided pronoun would be cut off from its verb, as in «m’ écoute».
  if (!elide) c.AjouteTexte(" ");
  // A verb with this flag is shown without its last letter and in lower case. Otherwise the
  // reference to the word supplies its form. The emptiness test guarantees that there is a letter
  // to remove.
  if (verbe->mot && verbe->mot->EstDrapeauMorpho2() && !verbe->mot->DonneChaine().EstVide()) {
    kdt::ChaineN v = verbe->mot->DonneChaine();
    v.EnleveFin(1).Minusculise();
    c.AjouteTexte("\vG").AjouteChaine(v).AjouteTexte("\vg");
  } else {
    c.AjouteRefMot(verbe->DonneNoeudPorteur()).AjouteCode(0x7);
  }
  c.AjouteTexte(" ");
  // The negative word closes the example. For «donne-moi pas», the pieces follow in the order
  // «ne», «me», the verb, «pas», then the ellipsis.
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte("\vG…\vg");
  return Negation(out, c, EB_Negation, 580);
}

}  // namespace messages
