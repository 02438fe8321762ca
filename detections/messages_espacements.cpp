// Messages of the spacing detections: a space required after a sign or in
// a context, a space required between the two elements of a pair that the
// spacing settings govern (worded after the setting's value and naming it),
// and superfluous spaces.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using namespace guides;
namespace pos = reglages_fr::pos;

// Default nature of the messages built by Remplis and Fixe. The pair messages pass 34, and two of
// the superfluous-space messages pass 15.
constexpr std::uint16_t kNature = 32;

// Common ending of the messages outside the pairs: level 2, the spacing article and no suggestion.
// The defaults describe a required space with no setting, so a superfluous-space message has to
// pass its own prism.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t typeErreur,
                         ePrismeFR prisme = ePrismeFR::ErreursEspacementEspaceRequise, IdReglage reglage = IdReglage(),
                         std::uint16_t nature = kNature) {
  return RemplisResultatMessage(out, nature, 2, typeErreur, c, G_EspacementPonct, IdPrisme{prisme}, reglage,
                                kSansSuggestion);
}

// For sentences that depend on nothing in the occurrence; such a message is never empty.
ResultatMessage* Fixe(ResultatMessage* out, const char* texte, std::uint16_t typeErreur,
                      ePrismeFR prisme = ePrismeFR::ErreursEspacementEspaceRequise, IdReglage reglage = IdReglage(),
                      std::uint16_t nature = kNature) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, typeErreur, prisme, reglage, nature);
}

// A pair: its setting, its phrase and preposition.
struct Paire {
  // This position is used twice: to read the value that words the message, and to name the setting
  // in the result.
  reglages_fr::PositionReglage reglage;
  // Null when the table alone can't choose the phrase; DonnePhrase then looks at the words.
  const char* phrase;
  // The row for the initial replaces this default with «devant», since its phrase reads as the
  // thing the space precedes.
  const char* preposition = "entre";
};

// Kinds 1 to 13; kinds 3 and 7 have no message. Kinds 1 and 13 choose their phrase by the words.
const Paire* DonnePaire(unsigned genre) {
  // Rows are found by kind minus one, so order matters. The blank rows for kinds 3 and 7 hold
  // their places: without the first, kind 4 would read the month and year row instead of the day
  // and month row.
  static const Paire kPaires[] = {
      {pos::kEspacementsEspaceAvantNumeraires, nullptr},
      {pos::kEspacementsEspaceFraction, "le nombre et la fraction"},
      {{0, 0}, nullptr},
      {pos::kEspacementsEspaceEntreJourEtMois, "le jour et le mois"},
      {pos::kEspacementsEspaceMoisAnnee, "le mois et l’année"},
      {pos::kEspacementsEspaceJourDateAppos, "le jour et la date apposée"},
      {{0, 0}, nullptr},
      {pos::kEspacementsEspaceMmeNP, "le titre de civilité et le nom propre"},
      {pos::kEspacementsEspacePrenomNom, "le prénom et le nom"},
      {pos::kEspacementsEspaceInitialeNP, "le nom et l’initiale", "devant"},
      {pos::kEspacementsEspaceParticuleNP, "la particule et le nom propre"},
      {pos::kEspacementsEspaceTiretListe, "le tiret et le texte"},
      {pos::kEspacementsEspaceNumSuiviDUnNom, nullptr},
  };
  // Must come before the indexing below. It rejects 0, which would wrap around when one is
  // subtracted from an unsigned value, anything above 13, and the two placeholder rows.
  if (genre < 1 || genre > 13 || genre == 3 || genre == 7) return nullptr;
  return &kPaires[genre - 1];
}

// Returns the words naming the two elements of the pair, or null when the words don't fit the
// kind, which makes the caller return the empty message.
const char* DonnePhrase(const CorrectionCandidateFR& o, unsigned genre, const Paire& paire) {
  if (genre == 1) {
    const Mot* symbole = o.DonneMotLieDernierMot();
    // Without a linked word, or when that word isn't a symbol, the wording falls back to «l’unité
    // monétaire».
    return symbole && symbole->EstSymbole() ? "le montant et le symbole monétaire" : "le montant et l’unité monétaire";
  }
  if (genre == 13) {
    const Mot* m = o.premierMot;
    if (!m) return nullptr;
    // Category 69 gives the cardinal wording, 73 and 74 the ordinal one. Any other first word
    // gives null, so kind 13 then produces no message.
    if (m->EstCategorie(69)) return "le déterminant cardinal et le mot qui suit";
    if (m->EstCategorie(73) || m->EstCategorie(74)) return "l’ordinal et le mot qui suit";
    return nullptr;
  }
  return paire.phrase;
}

// The note on a space the host cannot show. The pair detections are raised
// with the analysis context as their data; without it, the host is taken to
// show every kind of space.
void AjouteNoteDisponibilite(typContexte& c, const CorrectionCandidateFR& o, int valeur) {
  // The cast checks nothing: an occurrence that reaches this point must carry either a
  // ContexteAnalyse or null in donnee. A detection that stored another type there could not use
  // the pair messages.
  const auto* contexte = static_cast<const ContexteAnalyse*>(o.donnee);
  const Analyseur* analyseur = contexte ? contexte->analyseur : nullptr;
  if (!analyseur) return;
  // Value 5 asks for a thin space. If the first check fails, the second picks the substitute
  // named: with A false and B true the note says non-breaking, with both false it says normal.
  // Value 2 depends on B alone, and other values get no note.
  if (valeur == 5 && !analyseur->DemandeAuControleA())
    c.AjouteTexte(analyseur->DemandeAuControleB()
                      ? " (En l’absence d’espace fine, Plumeral met une espace insécable.)"
                      : " (En l’absence d’espace fine ou insécable, Plumeral met une espace sécable normale.)");
  else if (valeur == 2 && !analyseur->DemandeAuControleB())
    c.AjouteTexte(" (En l’absence d’espace insécable, Plumeral met une espace sécable normale.)");
}

}  // namespace

namespace messages {

// Looks up the pair, reads its setting, picks the phrase, then assembles the sentence. For kind 10
// with value 2 it gives «Vos réglages demandent une espace insécable devant le nom et l’initiale.»
ResultatMessage* ConstruitMessageEspaceRequise(ResultatMessage* out, CorrectionCandidateFR& o, unsigned genre) {
  const Paire* paire = DonnePaire(genre);
  if (!paire) return MessageVide(out);
  const ReglagesFR* r = o.DonneReglagesFR();
  // Missing settings count as value 0, which the test below turns into the empty message.
  const int valeur = r ? r->Entier(paire->reglage) : 0;
  const char* phrase = DonnePhrase(o, genre, *paire);
  // Value 0 asks for no space, so there is nothing to say. The phrase is tested as well because
  // kind 13 can come back with null.
  if (!phrase || valeur == 0) return MessageVide(out);
  typContexte c;
  // Value 4 gives a neutral sentence that doesn't mention the user's settings or a kind of space.
  // The setting is still named in the result.
  if (valeur == 4) {
    c.AjouteTexte("Une espace est requise ");
  } else {
    c.AjouteTexte("Vos réglages demandent une espace ");
    // Only 2 and 5 have names of their own; any other value that gets here is worded as a breaking
    // space.
    c.AjouteTexte(valeur == 2 ? "insécable" : valeur == 5 ? "fine" : "sécable").AjouteTexte(" ");
  }
  c.AjouteTexte(paire->preposition).AjouteTexte(" ").AjouteTexte(phrase).AjouteTexte(".");
  // The note explains a substitute for the kind of space just named, so it has no place after the
  // neutral wording.
  if (valeur != 4) AjouteNoteDisponibilite(c, o, valeur);
  return RemplisResultatMessage(out, 34, 2, EB_EspaceRequise, c, G_EspacementPonct,
                                IdPrisme{ePrismeFR::ErreursEspacementEspaceRequise}, IdReglageFR(paire->reglage),
                                kSansSuggestion);
}

ResultatMessage* MessageTypo_EspaceRequise_kChiffreSymboleMonnaie(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 1);
}
ResultatMessage* MessageTypo_EspaceRequise_kChiffreFraction(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 2);
}
// The number passed is the kind, that is, the table row plus one. It jumps from 2 to 4 here and
// from 6 to 8 further down because kinds 3 and 7 have no message.
ResultatMessage* MessageTypo_EspaceRequise_kDateJour(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 4);
}
ResultatMessage* MessageTypo_EspaceRequise_kDateAnnee(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 5);
}
ResultatMessage* MessageTypo_EspaceRequise_kJourDateAppos(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 6);
}
ResultatMessage* MessageTypo_EspaceRequise_kNPMmeRoy(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 8);
}
ResultatMessage* MessageTypo_EspaceRequise_kNPLucRoy(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 9);
}
ResultatMessage* MessageTypo_EspaceRequise_kNPLRoy(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 10);
}
ResultatMessage* MessageTypo_EspaceRequise_kParticuleNP(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 11);
}
ResultatMessage* MessageTypo_EspaceRequise_kTiretListe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 12);
}
ResultatMessage* MessageTypo_EspaceRequise_kChiffreDeter(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspaceRequise(out, o, 13);
}

ResultatMessage* MessageTypo_EspaceRequise_ApresPV(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une espace est requise après le point-virgule.", EB_PonctEspaceRequiseADroiteDuPVLangue);
}

ResultatMessage* MessageTypo_EspaceRequise_ApresPonct1(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Une espace est requise \vGaprès\vg ");
  // The name is taken from the sign itself, so the same message serves several punctuation marks.
  // The pointer is tested because the call dereferences it.
  if (o.premierMot) c.AjouteTexte(DonneNomPonctuation(*o.premierMot));
  c.AjouteTexte(".");
  return Remplis(out, c, EB_PonctEspaceRequiseADroiteLangue, ePrismeFR::ErreursEspacementEspaceRequise,
                 IdReglageFR(pos::kEspacementsEspaceApresPointFinal));
}

// Counterpart of the preceding message for settings that want two spaces. Type, prism and setting
// are the same; the sentence is what tells them apart.
ResultatMessage* MessageTypo_EspaceRequise_ApresPonct2(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent deux espaces après ");
  if (o.premierMot) c.AjouteTexte(DonneNomPonctuation(*o.premierMot));
  c.AjouteTexte(".");
  return Remplis(out, c, EB_PonctEspaceRequiseADroiteLangue, ePrismeFR::ErreursEspacementEspaceRequise,
                 IdReglageFR(pos::kEspacementsEspaceApresPointFinal));
}

ResultatMessage* MessageTypo_EspaceRequise_Div(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une espace est requise à droite dans ce contexte.", EB_EspaceRequiseDivLangue);
}

ResultatMessage* MessageTypo_EspaceRequise_TDUSupprimay(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Le trait d’union qui suivait doit être remplacé par une espace.", EB_EspaceRequiseTDUSupprimay);
}

ResultatMessage* MessageTypo_EspaceSuperflue(ResultatMessage* out, CorrectionCandidateFR&) {
  // The prism is passed explicitly because the default would file this under required spaces.
  return Fixe(out, "L’espace à gauche est inutile dans ce contexte.", EB_PonctEspaceSuperflueLangue,
              ePrismeFR::ErreursEspacementEspaceSuperflue);
}

ResultatMessage* MessageTypo_EspaceSuperflue_ApresTDU(ResultatMessage* out, CorrectionCandidateFR&) {
  // No prism and no setting go with this message; the empty setting is written out only to reach
  // the nature argument, 15.
  return Fixe(out, "L'espace de part et d'autre du trait d'union est superflue.", EB_EspaceInterneSuperflueADroite,
              ePrismeFR::SansPrisme, IdReglage(), 15);
}

ResultatMessage* MessageTypo_EspaceSuperflue_Interne(ResultatMessage* out, CorrectionCandidateFR&) {
  // Same nature 15 and no prism as the hyphen message above, but this one names the setting that
  // governs the correction of superfluous spaces.
  return Fixe(out, "Une seule espace est requise entre les mots de cette expression.", EB_EspaceSuperflueInterne,
              ePrismeFR::SansPrisme, IdReglageFR(pos::kEspacementsCorrigerEspacesSuperflues), 15);
}

}  // namespace messages
