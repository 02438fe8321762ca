// The adverb «tout» before the adjective or participle it modifies (relation 32).
#include <cstdint>
#include <iterator>

#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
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

// What the adjective of the link qualifies: the noun of an epithet, the
// subject of an attribute; null out of reach (a relative «qui», a
// coordination).
SArbre* QualifieDeLAdjectif(const Maman* lienAdjectif) {
  if (!lienAdjectif || !lienAdjectif->mere || !lienAdjectif->mere->noeud) return nullptr;
  SArbre* tete = lienAdjectif->mere->noeud;
  SArbre* qualifie = nullptr;
  if (lienAdjectif->relation == 150 || lienAdjectif->relation == 151)
    qualifie = tete;
  else if (lienAdjectif->relation == 50)
    qualifie = tete->DonneDependant(295);
  if (!qualifie || !qualifie->mot || qualifie->EstCoordination() || qualifie->mot->EstCategorie(128)) return nullptr;
  return qualifie;
}

}  // namespace

bool EstFormeDeTout(const Mot* m) { return m && DonneFormeTout(m); }

void AccordeToutAdjectif(ContexteAnalyse*, Maman* m, SArbre* adjectif, SArbre* tout, bool complet, std::int32_t) {
  if (!complet || !adjectif || !tout || !adjectif->mot || !tout->mot) return;
  if (adjectif->EstCoordination() || tout->EstCoordination()) return;
  if (!adjectif->mot->EstCategorie(51) && !adjectif->mot->EstCategorie(208)) return;
  const FormeTout* forme = DonneFormeTout(tout->mot);
  if (!forme || tout->mot->DonneFin() != adjectif->mot->DonneDebut()) return;
  std::uint8_t genre = adjectif->DonneGenreLex();
  const std::uint8_t nombre = adjectif->DonneNombreLex();
  // Heuristic of ours: an adjective of both genders takes the gender of what
  // it qualifies («les mains toutes sales», «elle est restée toute pâle»).
  bool genreDuQualifie = false;
  if (genre == 3 && m && m->mere && m->mere->noeud == adjectif)
    if (SArbre* qualifie = QualifieDeLAdjectif(m->mere);
        qualifie && qualifie->DonneGenreLex() == 2 && qualifie->DonneNombreLex() == nombre) {
      genre = 2;
      genreDuQualifie = true;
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
  if (genre == 2 && (nombre == 1 || nombre == 2) && !adjectif->mot->PermetElision()) {
    // «tout contente», «toute contentes»: the gender and number of the adjective;
    // only the feminine where the adjective's own gender is open and its number
    // is met.
    const bool feminin = genreDuQualifie && forme->nombre == nombre;
    if (forme->genre != 2 || forme->nombre != nombre)
      if (const TypeDeDetectionFR* type = TypeDetectionArbre(
              feminin ? "AccordToutDansToutAdj_Feminin" : "AccordToutDansToutAdj_GenreEtNombreDeLaMere"))
        tout->SignaleDetection(type, adjectif, 10, nullptr, m);
  }
}
