// The mood of a verb: the subjunctive that a governing verb requires of the
// «que» clause it takes as object or real subject («il faut que tu viennes»,
// «je veux qu’il parte»).
#include <array>

#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verifications/verifications.h"

namespace {

// Verbs of necessity and will: their «que» clause is in the subjunctive
// whatever their own mood or polarity.
constexpr std::array<NoMotFixe, 6> kVerbesDuSubjonctif = {MotFixeFalloir, MotFixeVouloir, MotFixeSouhaiter,
                                                          MotFixeDesirer, MotFixeExiger,  MotFixePreferer};

bool DemandeLeSubjonctif(const SArbre* tete) {
  if (!tete || !tete->mot) return false;
  for (NoMotFixe f : kVerbesDuSubjonctif)
    if (tete->mot->EstMotFixe(f)) return true;
  return false;
}

// The clause is introduced by the conjunction «que».
bool EstIntroduiteParQue(SArbre* n) {
  SArbre* que = n->DonneDependantGauche(103);
  return que && que->mot && que->mot->EstCategorie(170);
}

// The conjunctive locutions in «que» that take the subjunctive: «pour que»,
// «afin que», «bien que», «avant que», «sans que»; the locution node (a
// left dependant 102 whose «que» is its right dependant 170), else null.
SArbre* LocutionDuSubjonctif(SArbre* n) {
  SArbre* l = n->DonneDependantGauche(102);
  if (!l || !l->mot || l->DonneCategorie() != 174 || !l->DonneDependantDroite(170)) return nullptr;
  static const std::array<kdt::ChaineN, 5> kTetes = {kdt::ChaineN("pour"), kdt::ChaineN("afin"), kdt::ChaineN("bien"),
                                                     kdt::ChaineN("avant"), kdt::ChaineN("sans")};
  kdt::ChaineN f = l->mot->DonneChaine();
  f.Minusculise();
  for (const kdt::ChaineN& t : kTetes)
    if (f == t) return l;
  return nullptr;
}

// The verb of the clause is in the indicative only: «tu fais», not «il mange»
// (also a subjunctive, read as one). «tu fais» is first or second person:
// the subject's person is kept, so that the subjunctive proposed is «fasses».
SArbre* VerbeALIndicatif(SArbre* n) {
  SArbre* conjugue = DonneNoeudVerbeConjugue(n);
  if (!conjugue || !conjugue->mot) return nullptr;
  const std::uint8_t modes = conjugue->mot->DonneModes();
  if (!(modes & 1) || (modes & 2)) return nullptr;
  if (SArbre* sujet = n->DonneDependantGauche(295)) {
    const std::uint8_t p = sujet->DonnePersonne(), q = conjugue->mot->DonnePersonnes();
    if ((p == 1 || p == 2 || p == 4) && (q & p) && q != p) conjugue->mot->MetsPersonnes(p);
  }
  return conjugue;
}

}  // namespace

void VerifieModeVerbal(ContexteAnalyse*, Maman* m, bool complet) {
  if (!complet || !m || !m->noeud) return;
  SArbre* n = m->noeud;
  if (SArbre* locution = LocutionDuSubjonctif(n)) {
    if (VerbeALIndicatif(n)) n->SignaleDetection(TypeDetectionArbre("Conjug_Subjonctif"), locution, 0, nullptr, m);
    return;
  }
  // The real subject of «falloir», the object of «vouloir».
  if (!m->mere || (m->relation != 297 && m->relation != 81) || !EstIntroduiteParQue(n)) return;
  SArbre* tete = m->mere->noeud;
  if (!DemandeLeSubjonctif(tete) || !VerbeALIndicatif(n)) return;
  n->SignaleDetection(TypeDetectionArbre("Conjug_Subjonctif_Regime"), tete, 0, nullptr, m);
}
