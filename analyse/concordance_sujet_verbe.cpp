// Whether a subject (or a first verb) and a second verb or verbal pronoun can
// share person and number: the concordance tests of subjects and verbs.
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"

namespace {

bool EstNoeudVous(SArbre* n) { return n && n->mot && EstVous(n->mot); }
bool EstNoeudNous(SArbre* n) { return n && n->mot && EstNous(n->mot); }
bool EstPlurielDeuxiemePersonne(SArbre* n) { return n->DonneNombreLex() == 2 && n->DonnePersonne() == 2; }
bool EstTempsCompose4Ou64(SArbre* n) {
  const std::uint8_t t = n->DonneTempsCompose();
  return t == 4 || t == 64;
}

}  // namespace

bool VerbesConcordants(SArbre* v1, SArbre* v2) {
  if (!v1 || !v2) return true;
  const std::uint8_t mode = v1->DonneTraitsVerbaux();
  if (mode == 32 || mode == 16 || v1->EstParticipeSansAuxiliaire()) return true;
  const std::uint8_t n1 = v1->DonneNombreLex(), p1 = v1->DonnePersonne();
  if ((n1 & v2->DonneNombreLex()) && (p1 & v2->DonnePersonne())) return true;
  if (EstNoeudVous(v2)) {
    if (EstPlurielDeuxiemePersonne(v1)) return true;
    return n1 == 1 && p1 == 1 && EstTempsCompose4Ou64(v1);
  }
  if (!EstNoeudNous(v2)) {
    if ((n1 & 1) || p1 == 4) return true;
    return v2->DonnePersonne() == 4 && !(v2->mot && v2->mot->EstOrigineEntre1Et5(false));
  }
  if (n1 != 2) return false;
  return p1 == 1 || (p1 == 4 && EstTempsCompose4Ou64(v1));
}

bool ContexteAnalyse::SujetConcordantAvecVerbe(SArbre* s, SArbre* v1, SArbre* v2) {
  if (!s) return VerbesConcordants(v1, v2);
  if (!v2) return true;
  const std::uint8_t p2 = v2->DonnePersonne();
  const bool sujetVerbal = s->EstVerbe();
  if (sujetVerbal && (s->DonneDependant(295) || (s->DonneTraitsVerbaux() & 16))) return p2 == 4;
  const std::uint8_t ps = s->DonnePersonne(), ns = s->DonneNombreLex();
  const bool imperatifSingulier = sujetVerbal && (s->DonneTraitsVerbaux() & 8) && ns == 1;
  if ((ps & p2) && (!imperatifSingulier || (p2 & 2))) {
    if (ns & v2->DonneNombreLex()) return true;
    if (EstNoeudVous(v2) && (EstNoeudVous(s) || EstPlurielDeuxiemePersonne(s))) return true;
  }
  return !sujetVerbal && p2 == 4;
}

bool ContexteAnalyse::SujetDuVerbeConcordant(SArbre* v1, SArbre* v2) {
  SArbre* s = nullptr;
  if (v1) {
    s = v1->DonneDependant(295);
    if (!s && v1->DonneTraitsVerbaux() == 8) s = v1;
  }
  return SujetConcordantAvecVerbe(s, v1, v2);
}
