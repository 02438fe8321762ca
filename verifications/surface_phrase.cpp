// The sentence-level surface check and the final punctuation.
#include "verifications/surface_phrase.h"

#include <string_view>

#include "analex/detections_lexicales.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"
#include "verifications/espacements.h"
#include "verifications/predicats_surface.h"
#include "verifications/verifications_surface.h"

namespace {

// A plain function because TrouveMotPrecedentDebutant takes a function pointer.
bool EstCategorie180(Mot* m) { return m->DonneCategorie() == 180; }

// Looks leftwards from the sign for the punctuation that it closes over. The tests are not
// exclusive: a category that fails the first one may still pass a later one.
bool EstSigneFermantApresPoint(Mot* w) {
  const typCateg c = w->DonneCategorie();
  if (c == 177 || c == 178 || c == 179 || c == 188 || c == 191 || c == 197)
    if (w->TrouveMotAGauche(EstCategPointOuPointVirgule, false, false)) return true;
  if (EstGuillemetFermant(w) && w->TrouveMotAGauche(EstSigneFinalOuPoints, false, false)) return true;
  // Two steps for a sign placed after a closing quotation mark: first the mark, then the final
  // sign before that mark.
  if (c == 197 || c == 191) {
    Mot* guillemet = w->TrouveMotAGauche(EstGuillemetFermant, false, false);
    if (guillemet && guillemet->TrouveMotAGauche(EstSigneFinalOuPoints, false, false)) return true;
  }
  return false;
}

}  // namespace

// Has the form of a node predicate so that it can be handed to TesteNoyauDroit. A missing node or
// word counts as not closed.
bool EstTermineeParPonctuation(SArbre* noeud) {
  Mot* w = noeud ? noeud->mot : nullptr;
  if (!w) return false;
  const typCateg c = w->DonneCategorie();
  return c == 180 || c == 187 || c == 714 || EstSigneFermantApresPoint(w);
}

// A list of vetoes: one is enough to refuse the point, and true is returned only at the end.
// `droite` may be null or without a word, which refuses; `gauche` may be null, which merely skips
// the last test.
bool ContexteAnalyse::PeutRecevoirPointFinal(SArbre* gauche, SArbre* droite, bool apresPoint) {
  Mot* w = droite ? droite->mot : nullptr;
  if (!w) return false;
  const typCateg c = w->DonneCategorie();
  if (w->TerminePar(u".")) return false;  // an abbreviation point closes the sentence
  if (c == 185 || c == 184) return false;
  // A closing sign hides what comes before it, so the search goes behind it for a word of category
  // 180 that already ends the sentence. Opening signs skip this block.
  if ((droite->EstCategAccoladeOuCrochetOuParenthese() || c == 176 || c == 189) && !w->EstSigneOuvrant()) {
    if (droite->TrouveMotPrecedentDebutant(EstCategorie180)) return false;
    PhraseImpl* p = w->DonnePhrase();
    const int jeton = w->DonneDebut();
    if (p && droite->EstCategAccoladeOuCrochetOuParenthese() && p->DonneTypeJumeau(jeton) == 2) {
      const int jumeau = p->DonneNoJetonJumeau(jeton);
      // Only a twin standing earlier counts: for a closing sign at 9, a twin at 4 passes, while a
      // negative number or one above 9 does not.
      if (jumeau >= 0 && jumeau < jeton) {
        // A sign ending right before the closing twin.
        if (w->ChercheMotAGauche([](Mot* m) { return m->DonneCategorie() == 180; }, false, 3)) return false;
      }
    }
  }
  if (droite->EstCategNoeudPrepositionDeOuPasCondition()) return false;
  // The first three tests look at the other readings of the word, the last one at the category of
  // the node, which can differ from that of the word.
  if (w->AAutreLectureDeCategorie(4) || w->AAutreLectureDeCategorie(5) || w->AAutreLectureDeCategorie(6) ||
      EstCategorieDansGroupe(droite->DonneCategorie(), 590))
    return false;
  if (EstCodeCategPronomRelatif(c)) return false;
  // Category 113 blocks the point unless the node has the flag; the same exception serves below
  // for a word that merely has another reading of category 53.
  if (c == 113 && !droite->MotADrapeauMorpho4(false)) return false;
  if (c == 53 || EstCategorieDansGroupe(droite->DonneCategorie(), 595)) return false;
  if (w->AAutreLectureDeCategorie(53) && !droite->MotADrapeauMorpho4(false)) return false;
  // A segment that starts in lower case is not taken for a full sentence, unless it follows a
  // point.
  if (gauche && gauche->mot && gauche->mot->CommenceParMinuscule() && !apresPoint) return false;
  return true;
}

// «Qu’importe!»: the exclamative «que» before «importer».
bool SArbre::EstQuImporteExclamatif() { return EstPeuImporteOuQueImporte(false, true); }

// Two steps. The capital of the first word is checked only for a sentence that is already closed;
// the missing final sign is looked for only in one that is not. The second step is a chain of
// early exits, and at most one detection is raised.
void VerifiePonctuationDuNoeud(SArbre* racine, ContexteAnalyse* c, Maman* relation, bool complet) {
  // The sentence does not know the one before it: no after-point case.
  const bool apresPoint = false;
  const bool terminee = racine->TesteNoyauDroit(EstTermineeParPonctuation);
  if (terminee || apresPoint) {
    const bool sansIntroduction = !racine->DonneDependantGauche(254) &&
                                  !racine->ChercheDependantGaucheEnProfondeur(56) &&
                                  !racine->ChercheDependantGaucheEnProfondeur(148);
    bool differe = false, autre = false;
    // The evaluation order matters: CompareEtatPhrase has to run before `differe` is read. If the
    // condition fails, an introducing dependent 254 shifts the check to its own first word.
    if (sansIntroduction ||
        (racine->MotATraitsLexicauxMasque() && racine->CompareEtatPhrase(c, &differe, &autre) && differe))
      racine->VerifieMajusculePremierMot(c, racine, 0);
    else if (SArbre* intro = racine->DonneDependantGauche(254))
      // A word that introduces the sentence («remarque : …») takes the
      // capital; a presentative sign («P.-S.», «NB») has no case of its own.
      c->VerifieCasseSaufSymbole(racine, racine, intro->DonneNoyauGaucheSansIncise()->mot, 254);
  }
  if (terminee) return;
  // Without settings, or with the option off, no final sign is asked for.
  const ReglagesFR* reglages = ReglagesDeLAnalyse(c);
  if (!reglages || !reglages->Booleen(reglages_fr::pos::kPonctuationAjoutePointFinalFinParagr)) return;
  if (!c->EstSegmentEnFinDePhrase(false) || !c->EstFinDeParagraphe(false) || !racine->EstVerbe()) return;
  SArbre* droite = racine->DonneNoyauDroit();
  SArbre* gauche = racine->DonneNoyauGauche();
  const std::uint16_t categorie = racine->DonneCategorie();
  if ((categorie >= 264 && categorie <= 268) || c->EstSegmentGenre2HorsGuillemets() || !droite) return;
  // This call also guards what follows: it refuses a node without a word, and `droite->mot` is
  // dereferenced further down without another test.
  if (!c->PeutRecevoirPointFinal(gauche, droite, apresPoint)) return;
  if (c->EstDebutDeParagraphe()) return;
  // An index into kTypes: 0 declarative, 1 question, 2 exclamation, 3 exclamation or question, 4
  // exclamation or declarative. The order of the table must follow these values.
  int signe = 0;
  if (EstNoeudInterrogatif(racine)) {
    // A question mark unless the final-sign evaluation says otherwise.
    signe = 1;
    // The address of `signe` is passed, so the evaluation can replace the 1 set above.
    c->EvaluePonctuationFinale(relation, racine, nullptr, false, complet, &signe);
  } else if (racine->ATraitSyntaxique(16) || racine->EstQuImporteExclamatif()) {
    signe = 2;
  }
  static const char* const kTypes[] = {"Ponct_PointManquant_PointDeclar", "Ponct_PointManquant_PointInterro",
                                       "Ponct_PointManquant_PointExclam", "Ponct_PointManquant_PointExclamOuInterro",
                                       "Ponct_PointManquant_PointExclamOuDeclar"};
  // Keeps the index inside the five entries of kTypes, since the value may come from the
  // evaluation.
  if (signe < 0 || signe > 4) return;
  // Another candidate tree of the sentence may have raised it on that word already.
  for (const auto& d : droite->mot->Detections(1)) {
    const char* nom = d ? NomDetectionLexicale(*d) : nullptr;
    // Compares the name with that of the sign chosen now; a detection for another sign on the same
    // word does not stop this one.
    if (nom && std::string_view(nom) == kTypes[signe]) return;
  }
  droite->SignaleDetection(TypeDetectionArbre(kTypes[signe]), nullptr, 0, nullptr, relation);
}

// Three independent checks: punctuation, the -er/-ez confusion and sentence length. One raising a
// detection does not prevent the others.
void VerifieSurfaceDePhrase(SArbre* racine, ContexteAnalyse* c, Maman* relation, bool complet) {
  VerifiePonctuationDuNoeud(racine, c, relation, complet);
  if (racine->EstInfinitifAvecVous()) {
    // Outside a question («Comment vous remercier ?»), the present of «vous»
    // is the likely form meant; the alert stays bare otherwise.
    kdt::ChaineN ez;
    if (racine->mot && !EstNoeudInterrogatif(racine))
      racine->mot->Conjugue(ez, kModeIndicatif, kTempsPresent, 2, 0, 2, 0);
    // `ez` is empty when the conjugation was not tried (no word, or a question) or gave nothing;
    // the alert then goes out without a suggestion.
    if (ez.EstVide())
      racine->SignaleDetection(TypeDetectionArbre("AlerteConfErEz"), nullptr, 0, nullptr, relation);
    else
      SignaleDetectionAvecSuggestion(racine, TypeDetectionArbre("AlerteConfErEz"), ez, relation);
  }
  // The limit is strict: 45 words raise nothing, 46 raise the alert. Words inside an incise are
  // not meant to count, hence this particular counter.
  if (EstDansNimbeo(c) && racine->DonneNbMotsSansIncise() > 45)
    racine->SignaleDetection(TypeDetectionArbre("AlertePhraseTropLongue"), nullptr, 0, nullptr, relation);
}
