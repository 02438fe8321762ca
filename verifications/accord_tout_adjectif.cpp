// The adverb «tout» before the adjective or participle it modifies (relation 32).
#include <cstdint>
#include <iterator>

#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "verifications/accord.h"

namespace {

// The form of «tout»: its gender and number (0 for another word).
struct FormeTout {
  const char* texte;
  std::uint8_t genre, nombre;
};
constexpr FormeTout kFormesTout[] = {{"tout", 1, 1}, {"toute", 2, 1}, {"tous", 1, 2}, {"toutes", 2, 2}};

const FormeTout* DonneFormeTout(const Mot* m) {
  static const kdt::ChaineN kTextes[] = {kdt::ChaineN(kFormesTout[0].texte), kdt::ChaineN(kFormesTout[1].texte),
                                         kdt::ChaineN(kFormesTout[2].texte), kdt::ChaineN(kFormesTout[3].texte)};
  for (std::size_t i = 0; i < std::size(kFormesTout); ++i)
    if (m->DonneChaine() == kTextes[i]) return &kFormesTout[i];
  return nullptr;
}

// The subject of the attribute of the link; null for another link or out of
// reach (a relative «qui», a coordination).
SArbre* SujetDeLAttribut(const Maman* lienAdjectif) {
  if (!lienAdjectif || lienAdjectif->relation != 50 || !lienAdjectif->mere || !lienAdjectif->mere->noeud)
    return nullptr;
  SArbre* sujet = lienAdjectif->mere->noeud->DonneDependant(295);
  if (!sujet || !sujet->mot || sujet->EstCoordination() || sujet->mot->EstCategorie(128)) return nullptr;
  return sujet;
}

}  // namespace

bool EstFormeDeTout(const Mot* m) { return m && DonneFormeTout(m); }

void SignaleToutPlurielDevantAdjectifSingulier(Maman* m, SArbre* tout, SArbre* sujet, SArbre* adjectif) {
  if (!tout || !tout->mot || !sujet || !sujet->mot || sujet->EstCoordination() || sujet->DonneNombreLex() != 1 ||
      !adjectif || !adjectif->mot || adjectif->EstCoordination())
    return;
  const FormeTout* forme = DonneFormeTout(tout->mot);
  if (!forme || forme->genre != 1 || forme->nombre != 2 || adjectif->mot->DonneDebut() != tout->mot->DonneFin() ||
      !(adjectif->mot->EstCategorie(51) || adjectif->mot->EstCategorie(208)) || adjectif->DonneNombreLex() != 1 ||
      adjectif->DonneGenreLex() != 1)
    return;
  if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordToutDansToutAdj_GenreEtNombreDeLaMere"))
    tout->SignaleDetection(type, adjectif, 10, nullptr, m);
}

void SignaleTousDevantSeul(Maman* m, SArbre* tous) {
  Mot* w = tous ? tous->mot : nullptr;
  const FormeTout* forme = w ? DonneFormeTout(w) : nullptr;
  if (!forme || forme->genre != 1 || forme->nombre != 2) return;
  SArbre* seul = w->DonneNoeudSuivant();
  Mot* s = seul ? seul->mot : nullptr;
  if (!s || s->DonneDebut() != w->DonneFin() || !s->EstMotFixe(MotFixeSeulAdj) || s->DonneNombre() != 1 ||
      s->DonneGenre() != 1)
    return;
  // «seul à seul» is a phrase of its own; a plural subject pronoun wants «seuls» instead.
  if (Mot* a = s->TrouveMotADroite([](Mot*) { return true; }, false, true); a && a->EstMotFixe(MotFixeAPrep))
    return;
  if (Mot* p = w->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(113); }, true, true); p && p->DonneNombre() == 2)
    return;
  if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordToutDansToutAdj_GenreEtNombreDeLaMere"))
    tous->SignaleDetection(type, seul, 10, nullptr, m);
}

void AccordeToutRepriseDuSujet(ContexteAnalyse*, Maman* m, SArbre* verbe, SArbre* tout, bool complet, std::int32_t) {
  if (!complet || !verbe || !tout) return;
  SignaleToutPlurielDevantAdjectifSingulier(m, tout, verbe->DonneDependantGauche(295), verbe->DonneDependantDroite(50));
}

void AccordeToutAdjectif(ContexteAnalyse*, Maman* m, SArbre* adjectif, SArbre* tout, bool complet, std::int32_t) {
  if (!complet || !adjectif || !tout || !adjectif->mot || !tout->mot) return;
  if (adjectif->EstCoordination() || tout->EstCoordination()) return;
  if (!adjectif->mot->EstCategorie(51) && !adjectif->mot->EstCategorie(208)) return;
  const FormeTout* forme = DonneFormeTout(tout->mot);
  if (!forme || tout->mot->DonneFin() != adjectif->mot->DonneDebut()) return;
  std::uint8_t genre = adjectif->DonneGenreLex();
  const std::uint8_t nombre = adjectif->DonneNombreLex();
  // Heuristic of ours: an attribute of both genders takes the gender of its
  // subject («elle est restée toute pâle»), where «tout» has its number already
  // (the feminine is then all there is to give it); an epithet has its noun's
  // gender already.
  bool genreDuSujet = false;
  if (genre == 3 && forme->nombre == nombre && m && m->mere && m->mere->noeud == adjectif)
    if (SArbre* sujet = SujetDeLAttribut(m->mere);
        sujet && sujet->DonneGenreLex() == 2 && sujet->DonneNombreLex() == nombre) {
      genre = 2;
      genreDuSujet = true;
    }
  // Heuristic of ours: before the plural participle of a verb whose compound
  // tenses take «être», «tout» is the subject's pronoun «tous» («Ils sont tout
  // venus»); before an adjective it stays the adverb («ils sont tout contents»).
  if (genre == 1 && nombre == 2 && forme->nombre == 1 && adjectif->mot->EstCategorie(208) &&
      PrendAuxiliaireEtre(adjectif->mot)) {
    if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordToutDansToutAdj_GenreEtNombreDeLaMere"))
      tout->SignaleDetection(type, adjectif, 10, nullptr, m);
    return;
  }
  // Heuristic of ours: before a masculine singular adjective the adverb is «tout» («il est tout seul», not
  // «tous seul», «toute seul»); before a masculine plural one «tous» may be the subject's pronoun («ils sont
  // tous contents»).
  if (genre == 1 && nombre == 1 && (forme->genre != 1 || forme->nombre != 1)) {
    if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordToutDansToutAdj_GenreEtNombreDeLaMere"))
      tout->SignaleDetection(type, adjectif, 10, nullptr, m);
    return;
  }
  if (genre == 2 && (nombre == 1 || nombre == 2) && !adjectif->mot->PermetElision()) {
    // «tout contente», «toute contentes»: the gender and number of the adjective,
    // or the subject's feminine.
    if (forme->genre != 2 || forme->nombre != nombre)
      if (const TypeDeDetectionFR* type = TypeDetectionArbre(
              genreDuSujet ? "AccordToutDansToutAdj_Feminin" : "AccordToutDansToutAdj_GenreEtNombreDeLaMere"))
        tout->SignaleDetection(type, adjectif, 10, nullptr, m);
  }
}
