// The messages of the general errors on a word or a stretch of text:
// accent, case, spacing, hyphen, punctuation, lexical choice, spoken forms,
// abbreviations, anglicisms, agreement or plural where none is allowed.
#include "constantes/ensembles_categories.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"
#include "verbule/recherche_dico.h"

namespace messages {

namespace {

// The categories whose source word is cited by its canonical form when its
// gender is fixed: nouns, numerals, pronouns and the like.
bool EstCategorieCiteeParLemme(typCateg c) {
  // Both ends of each range count: 67 and 76 pass, while 77 is left to EstCategoriePronom. A
  // category missing here is cited in its typed form unless the caller asks for the lemma.
  return c == 45 || (c >= 67 && c <= 76) || c == 84 || (c >= 87 && c <= 91) || EstCategoriePronom(c);
}

// "\vG⟨text with its blanks cleaned⟩\vg".
void AjouteTexteCite(typContexte& contexte, kdt::ChaineN texte) {
  // The two markers enclose the cited text, so callers add the surrounding blanks and punctuation
  // themselves.
  contexte.AjouteTexte("\vG").AjouteChaine(texte.ConsolideBlancs()).AjouteTexte("\vg");
}

// The messages made of the proposed form and a phrase, level 2, no setting.
ResultatMessage* FormeProposee(ResultatMessage* out, CorrectionCandidateFR& occurrence, const char* gabarit,
                               std::uint16_t nature, std::uint16_t typeErreur, std::int32_t article, ePrismeFR prisme) {
  // AjouteGabarit builds the whole sentence from the template, whose {forme} slot stands for the
  // proposed form. The template therefore has to bring its own final period, unlike the phrases
  // given to RemplisMessageErreurMot. There is no test for a missing word here, so no empty
  // message is returned from this function itself.
  typContexte contexte;
  AjouteGabarit(contexte, occurrence, gabarit);
  return RemplisResultatMessage(out, nature, 2, typeErreur, contexte, article, IdPrisme{prisme}, IdReglage(),
                                kSansSuggestion);
}

}  // namespace

// Builds «⟨cited word⟩ ⟨phrase⟩.» for the messages that differ only by their predicate. The phrase
// is given without its subject, leading blank or final period: «requiert un trait d’union» becomes
// «⟨word⟩ requiert un trait d’union.» The formeLemme flag matters only when the occurrence has no
// correction text, because otherwise the original text is cited as it stands.
ResultatMessage* RemplisMessageErreurMot(ResultatMessage* out, CorrectionCandidateFR& occurrence, const char* phrase,
                                         std::uint16_t typeErreur, bool formeLemme) {
  // The source reading may be null even when there is a first word, so the code below has to cope
  // with both cases.
  Mot* source = occurrence.premierMot ? occurrence.premierMot->DonneLectureSource() : nullptr;
  const kdt::ChaineN texte = occurrence.DonneTexteOriginal();
  // Without a source reading, the message needs both the original text and a correction. This test
  // also protects the else branch below: it is reached with an empty correction, and a null source
  // would already have left here, so source can be dereferenced there.
  if (!source && (texte.EstVide() || occurrence.texteCorrection.EstVide())) return MessageVide(out);
  typContexte contexte;
  if (!occurrence.texteCorrection.EstVide()) {
    AjouteTexteCite(contexte, texte);
  } else {
    // Code 0x2002 cites the lemma and 0x2001 the form of the reading. A word of category 70 with a
    // fixed gender gets 0x2002; the same category with a variable gender gets 0x2001, unless
    // formeLemme forces the lemma.
    const bool lemme = formeLemme || (EstCategorieCiteeParLemme(source->DonneCategorie()) && !source->VarieEnGenre());
    contexte.AjouteRefMot(source).AjouteCode(lemme ? 0x2002 : 0x2001);
  }
  // The blank and the period are added here for all callers; a phrase that ended with a period
  // would show two.
  contexte.AjouteTexte(" ").AjouteTexte(phrase).AjouteTexte(".");
  return RemplisResultatMessage(out, 31, 2, typeErreur, contexte, ArborescenceGuide::LienDicoDef(),
                                IdPrisme{ePrismeFR::ErreursOrthographeGraphie}, IdReglage(), kSansSuggestion);
}

// Differs from RemplisMessageErreurMot in what it cites: a source reading is preferred even when a
// correction text exists, and the original text serves only when there is no reading.
ResultatMessage* MessageErreur_Abrev(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* source = o.premierMot ? o.premierMot->DonneLectureSource() : nullptr;
  const kdt::ChaineN texte = o.DonneTexteOriginal();
  // Once this test is passed, a null source implies a non-empty original text, which the citation
  // below relies on.
  if (!source && (texte.EstVide() || o.texteCorrection.EstVide())) return MessageVide(out);
  std::uint16_t typeErreur = EB_Abreviation;
  IdReglage reglage;
  std::int32_t article = ArborescenceGuide::LienDicoDef();
  // Trait 1337 moves the message from a plain abbreviation error to the ordinal types and ties it
  // to a setting. Without the trait, the setting stays empty and the article stays the dictionary
  // link.
  if (source && source->ATrait(1337)) {
    reglage = IdReglageFR(reglages_fr::pos::kGeneral2emePour2e);
    typeErreur = source->ATrait(1082) ? EB_OrdPremierMalAbregayTolerable : EB_OrdMalAbregayTolerable;
    // Category 73 is tested first, so an ordinal of that category gets article 260 even if it is
    // also an abbreviation. Another abbreviation gets 259, and any other word keeps the dictionary
    // link set above.
    article = source->EstCategorie(73) ? 260 : source->EstAbreviation(false) ? 259 : article;
  }
  typContexte contexte;
  if (source)
    contexte.AjouteRefMot(source).AjouteCode(0x2001);
  else
    AjouteTexteCite(contexte, texte);
  contexte.AjouteTexte(" n’est pas la forme abrégée attendue pour ce mot.");
  return RemplisResultatMessage(out, 31, 2, typeErreur, contexte, article,
                                IdPrisme{ePrismeFR::ErreursOrthographeGraphie}, reglage, kSansSuggestion);
}

ResultatMessage* MessageErreur_Accent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "contient une erreur liée à l’accentuation", EB_Accent, false);
}

ResultatMessage* MessageErreur_AccordImpertinent(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The nature, error type and article are what set this message apart from
  // MessageErreur_MauvaisUsagePlur, which uses the same prism and the same article 504 but nature
  // 57.
  return FormeProposee(out, o, "{forme} ne s’accorde pas dans ce contexte.", 2, EB_AccInterdit, 504,
                       ePrismeFR::ErreursOrthographeFlexion);
}

// An anglicism: the replacement the dictionary gives, as an error or, when
// the word's use is tolerated here, as an alert with that replacement.
ResultatMessage* MessageErreur_Anglicisme(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Two ways lead to the message. With a reading, the replacement comes from the word's own
  // dictionary data; without one, it comes from the occurrence's original and correction texts.
  Mot* source = o.premierMot ? o.premierMot->DonneLectureSource() : nullptr;
  const kdt::ChaineN texte = o.DonneTexteOriginal();
  const bool propose = !o.texteCorrection.EstVide();
  // A correction with no original text gives the empty message at once, even if a source reading
  // exists.
  if (propose && texte.EstVide()) return MessageVide(out);
  // With neither a source reading nor a correction, the first word itself stands in for the
  // reading, so that the dictionary's replacement can still be looked up.
  if (!source && !propose) source = o.premierMot;
  ePrismeFR prisme = ePrismeFR::ErreursLexiqueAnglicismes;
  std::uint32_t niveau = 2;
  std::uint16_t typeErreur = EB_Anglic;
  TypeSuggestion suggestion;
  typContexte contexte;
  if (source) {
    kdt::ChaineN remplacement;
    DonneTexteTraitRegional(remplacement, source);
    const bool locution = source->EstLocution();
    // These two traits choose the softer «On suggère» wording, which needs neither a regional mark
    // nor the choice between «mot» and «expression».
    if (source->ATrait(3166) || source->ATrait(4289)) {
      contexte.AjouteTexte("On suggère d’employer ")
          .AjouteChaine(remplacement)
          .AjouteTexte(" plutôt que l’anglicisme ");
      contexte.AjouteRefMot(source).AjouteCode(0x2002);
      contexte.AjouteTexte(".");
      // Trait 4289 wins when both are present: the wording is that of a suggestion but the type
      // remains EB_Anglic. With 3166 alone the type is EB_AnglicSugg.
      typeErreur = source->ATrait(4289) ? EB_Anglic : EB_AnglicSugg;
    } else {
      // The first match wins, so a word with both 3167 and 3168 gets mark 165. Trait 106 shares
      // that mark and also adds the closing sentence on tolerance further down.
      if (source->ATrait(3167) || source->ATrait(106)) {
        contexte.AjouteMarque(165);  // Québ.
        contexte.AjouteTexte(" ");
      } else if (source->ATrait(3168)) {
        contexte.AjouteMarque(177);  // France
        contexte.AjouteTexte(" ");
      }
      contexte.AjouteTexte(locution ? "L’expression " : "Le mot ");
      contexte.AjouteRefMot(source).AjouteCode(0x2002);
      contexte.AjouteTexte(" devrait plutôt être ").AjouteChaine(remplacement).AjouteTexte(", car ");
      // The pronoun has to agree with the subject chosen above: «L’expression … elle» or «Le mot …
      // il». Both are picked from the same locution flag.
      contexte.AjouteTexte(locution ? "elle" : "il").AjouteTexte(" constitue un anglicisme.");
      if (source->ATrait(106)) contexte.AjouteTexte(" Cet anglicisme est toléré ailleurs dans la francophonie.");
    }
    // The sentence and the error type are already settled here. A tolerated use changes only the
    // prism, lowers the level from 2 to 1 and may add a suggestion.
    if (!source->EstAnglicismeFautif(o.donnee)) {
      prisme = ePrismeFR::AlertesLexiqueAnglicismes;
      niveau = 1;
      // The returned word belongs to this block, which deletes it below. A null result leaves the
      // suggestion empty, and the alert is still given.
      if (Mot* mot = source->DonneMotTraitRegional()) {
        // In the anglicism's number and case: «emails» is advised «courriels», «Email» «Courriel».
        kdt::ChaineN forme;
        // The plural is tried only when the anglicism is plural. If no plural form comes back,
        // forme is still empty and the next line falls back to the singular.
        if (source->DonneNombre() == 2)
          forme = mot->DonneFormeFlechie(0, 0, 0, mot->DonneGenre(), 2, mot->DonneOptionsGraphie());
        if (forme.EstVide()) mot->DonneFormeSinguliere(forme);
        // The case is copied last, once the form is final, because choosing the form afterwards
        // would discard it.
        source->AppliqueCasseAuTexte(forme, false);
        suggestion = TypeSuggestion{forme, 0};
        delete mot;
      }
    }
  } else {
    // With no reading to ask whether this is a locution, a blank in the typed text decides: «week
    // end» is called «L’expression», «email» is called «Le mot».
    const bool locution = texte.Contient(kdt::ChaineN(u" "));
    contexte.AjouteTexte(locution ? "L’expression " : "Le mot ");
    AjouteTexteCite(contexte, texte);
    contexte.AjouteTexte(" devrait plutôt être ");
    AjouteTexteCite(contexte, o.texteCorrection);
    contexte.AjouteTexte(", car ").AjouteTexte(locution ? "elle" : "il").AjouteTexte(" constitue un anglicisme.");
  }
  // Both branches end here, so article 278 and the anglicism setting accompany errors and alerts
  // alike.
  return RemplisResultatMessage(out, 6, niveau, typeErreur, contexte, 278, IdPrisme{prisme},
                                IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterAnglicismes),
                                std::move(suggestion));
}

ResultatMessage* MessageErreur_ApostropheVx(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "ne s’écrit plus avec une apostrophe de nos jours", EB_MotMalEcrit, false);
}

ResultatMessage* MessageErreur_Casse(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "contient une erreur liée à la casse (majuscule / minuscule)", EB_MotMalEcrit,
                                 false);
}

ResultatMessage* MessageErreur_Espace(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "contient une erreur liée à l’espacement", EB_MotMalEcrit, false);
}

ResultatMessage* MessageErreur_General(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "constitue une erreur en français", EB_MotMalEcrit, false);
}

ResultatMessage* MessageErreur_Graphie(ResultatMessage* out, CorrectionCandidateFR& o) {
  static const kdt::ChaineN kEt(u"et");
  Mot* source = o.premierMot ? o.premierMot->DonneLectureSource() : nullptr;
  typContexte contexte;
  // The test on «et» comes before the test for a missing correction, since this message has a
  // fixed text and needs no correction. Category 1 and the string must both match; another reading
  // of «et» goes on to the general wording.
  if (source && source->EstCategorie(1) && rdico::ChainesEgales(source->DonneChaine(), kEt, 4)) {
    contexte.AjouteTexte("Ne pas confondre \vGet\vg (conjonction de coordination) et \vGeh\vg (interjection).");
    return RemplisResultatMessage(out, 31, 2, EB_ConfusionGraphique, contexte, ArborescenceGuide::LienDicoDef(),
                                  IdPrisme{ePrismeFR::ErreursOrthographeGraphie}, IdReglage(), kSansSuggestion);
  }
  if (!source && o.texteCorrection.EstVide()) return MessageVide(out);
  // This looks at the first word itself and not at its source reading. It changes the article to
  // 174 and the prism to word division, while the sentence stays the same.
  const bool davantage = o.premierMot && o.premierMot->EstMotFixe(323);  // MotFixeDavantage
  contexte.AjouteTexte("Ce mot semble mal écrit.");
  return RemplisResultatMessage(
      out, 31, 2, EB_MotMalEcrit, contexte, davantage ? 174 : ArborescenceGuide::LienDicoDef(),
      IdPrisme(davantage ? ePrismeFR::ErreursOrthographeDecoupage : ePrismeFR::ErreursOrthographeGraphie), IdReglage(),
      kSansSuggestion);
}

ResultatMessage* MessageErreur_Lex(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "contient un choix lexical erroné", EB_MotMalEcrit, false);
}

ResultatMessage* MessageErreur_MauvaisUsagePlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return FormeProposee(out, o, "{forme} ne se met pas au pluriel dans ce contexte.", 57, EB_PlurInterdit, 504,
                       ePrismeFR::ErreursOrthographeFlexion);
}

ResultatMessage* MessageErreur_Morpho(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The form closes the sentence, so this template suits a correction that can be shown by itself.
  return FormeProposee(out, o, "On écrit toujours: {forme}.", 31, EB_MotMalEcrit, ArborescenceGuide::LienDicoDef(),
                       ePrismeFR::ErreursOrthographeGraphie);
}

ResultatMessage* MessageErreur_Oral(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The phrase holds two sentences. The first has its own period; the second has none, because
  // RemplisMessageErreurMot adds it.
  return RemplisMessageErreurMot(
      out, o, "constitue une erreur en français. Cette graphie fautive est influencée par la langue parlée",
      EB_MotMalEcrit, false);
}

ResultatMessage* MessageErreur_PonctErronee(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "contient une erreur liée à la ponctuation", EB_MotMalEcrit, false);
}

ResultatMessage* MessageErreur_PrepVoiciOral(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The last argument asks for the lemma whatever the category, as in the two «Quelques» messages
  // below. It has no effect when the occurrence carries a correction text.
  return RemplisMessageErreurMot(out, o, "(sans \vGne\vg) est une erreur relevant de la langue familière",
                                 EB_MotMalEcrit, true);
}

ResultatMessage* MessageErreur_QuelquesMorpho(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "s’accorde dans ce contexte", EB_MotMalEcrit, true);
}

ResultatMessage* MessageErreur_QuelquesOral(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "ne s’élide que dans le pronom indéfini «quelqu’un»", EB_MotMalEcrit, true);
}

ResultatMessage* MessageErreur_TDU(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The three hyphen messages share the type EB_TDUPatchAuDico, so that type alone doesn't tell a
  // wrong hyphen from a superfluous or a missing one.
  return RemplisMessageErreurMot(out, o, "contient une erreur liée au trait d’union", EB_TDUPatchAuDico, false);
}

ResultatMessage* MessageErreur_TDUEnTrop(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "contient un trait d’union en trop", EB_TDUPatchAuDico, false);
}

ResultatMessage* MessageErreur_TDUManquant(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "requiert un trait d’union", EB_TDUPatchAuDico, false);
}

}  // namespace messages
