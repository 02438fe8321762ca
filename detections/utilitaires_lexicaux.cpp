/*
 * Recasts a verb into its pronominal form by cutting known prefixes and adding the pronoun its
 * first letter calls for. The ligature functions are thin wrappers that leave the work to kdt.
 */
#include "detections/utilitaires_lexicaux.h"

#include "kdt/chaine_malgray.h"
#include "kdt/chaine_variantes.h"

namespace {
const kdt::ChaineN& Elide() {
  static const kdt::ChaineN s(u"s\u2019");
  return s;
}
const kdt::ChaineN& Se() {
  static const kdt::ChaineN s(u"se ");
  return s;
}
const kdt::ChaineN& AutoTiret() {
  static const kdt::ChaineN s(u"auto-");
  return s;
}
const kdt::ChaineN& Auto() {
  static const kdt::ChaineN s(u"auto");
  return s;
}

// Begins with `debut`, the apostrophes alike and the hyphens alike.
bool CommenceParSeparateursEgaux(const kdt::ChaineN& t, const kdt::ChaineN& debut) {
  // The length test comes first so that the substring never reaches past the end of a shorter
  // text.
  return t.Longueur() >= debut.Longueur() &&
         kdt::Egal(t.SousChaine(0, debut.Longueur()), debut, kdt::kMalgraySeparateurs);
}
}  // namespace

kdt::ChaineN DonneInfinitifPronominal(const kdt::ChaineN& verbe) {
  kdt::ChaineN t = verbe;
  // Each count removed equals the length of the prefix just matched, so the two must change
  // together.
  if (CommenceParSeparateursEgaux(t, Elide()))
    t.EnleveDebut(2);
  else if (CommenceParSeparateursEgaux(t, Se()))
    t.EnleveDebut(3);
  // The hyphenated prefix is tried first, as the shorter one would match too and leave the hyphen:
  // «s’auto-censurer» becomes «auto-censurer», «censurer», then «se censurer».
  if (CommenceParSeparateursEgaux(t, AutoTiret()))
    t.EnleveDebut(5);
  else if (CommenceParSeparateursEgaux(t, Auto()))
    t.EnleveDebut(4);
  // A verb that was nothing but prefixes is empty by now and has no first letter to read.
  if (!t.EstVide()) t.AjouteDebut(kdt::UniCaractere::EstVoyelleOuH(t[0]) ? Elide() : Se());
  return t;
}

kdt::ChaineN& DonneFormeDeligaturee(const kdt::ChaineN& texte, kdt::ChaineN& sortie) {
  // Overwrites whatever the caller's string held; the ligatures are then written out in place.
  sortie = texte;
  sortie.Deligature();
  return sortie;
}

bool EstLigaturableMot(const kdt::ChaineN& texte) { return kdt::EstLigaturable(texte, kdt::kMalgrayCasse); }

kdt::ListeC<kdt::ChaineN> DonneFormesDeligaturees(const kdt::ChaineN& texte,
                                                  const kdt::EnsembleTriay<char16_t>& ligatures) {
  return kdt::FormesDeligatureesPossibles(texte, ligatures);
}

kdt::ListeC<kdt::ChaineN> DonneFormesLigaturees(const kdt::ChaineN& texte,
                                                const kdt::EnsembleTriay<char16_t>& ligatures) {
  return kdt::FormesLigatureesPossibles(texte, ligatures);
}
