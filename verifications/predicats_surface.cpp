// Word, node and link predicates of the surface checks.
#include "verifications/predicats_surface.h"

#include <string_view>

#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_regionalismes_divers.h"
#include "constantes/table_mots_fixes.h"

// ---- Readings --------------------------------------------------------------------------------

bool EstParentheseFermanteOuContenu(Mot* m) {
  // A closing parenthesis passes at once; the tests below are for a reading that has one to its
  // right. The reading must not be null, since it is dereferenced from the next line on.
  if (EstParentheseFermante(m)) return true;
  if (!m->TrouveMotADroite(EstParentheseFermante, false, false)) return false;
  const typCateg c = m->DonneCategorie();
  return c == 69 || c == 84 || EstCodeCategSymbole(c) || m->DonneEtatCasse() == 2 ||
         (m->AInfoFlexionSauf(1674) && m->CommenceParMajuscule());
}

bool EstCategPointOuPointVirgule(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 180 || c == 187;
}

// Accepts null and answers false, while the neighbouring predicates dereference their argument
// unchecked.
bool EstPointVirgule(const Mot* m) { return m && (m->EstCategorie(187) || m->DonneChaine().Vue() == u";"); }

bool EstSigneFinalOuPoints(Mot* m) {
  if (EstCategPointOuPointVirgule(m)) return true;
  // The placeholder is judged by the end of its form, not by its category. A form ending in three
  // separate dots passes through the «.» test, while «…» as a single character needs its own.
  return m->EstMotFixe(MotFixeZzsegment) &&
         (m->TerminePar(u"!") || m->TerminePar(u"?") || m->TerminePar(u".") || m->TerminePar(u"…"));
}

bool EstMajusculeHorsDebutDeSegment(Mot* m) { return m->CommenceParMajuscule() && !m->EstEnTete(); }

bool EstNomTrait1180(Mot* m) { return m->DonneCategorie() == 45 && m->ATrait(1180); }

bool EstFormeTerreDuVerbe(Mot* m) {
  // Persons, tenses and moods are bit sets, so a reading with several values passes if a wanted
  // bit is among them: persons 5 (1 and 4) passes, persons 4 alone fails.
  return m->EstMotFixe(MotFixeTerrer) && m->DonneNombre() == 1 && (m->DonnePersonnes() & 3) != 0 &&
         (m->DonneTemps() & 1) && (m->DonneModes() & 1);
}

bool EstTiretDeListe(Mot* m) {
  const std::u16string_view f = m->DonneChaine().Vue();
  return f == u"—" || f == u"–" || f == u"-" || f == u"\u2011";
}

// ---- Nodes -----------------------------------------------------------------------------------

bool EstContigu(SArbre* a, SArbre* b) {
  // Compares with the end of the head word, not of the whole node. With a head at [4, 5), an
  // epithet at [5, 6) and B starting at 6, this test fails and the epithet path below succeeds.
  if (a->DonneFinMot() == b->DonneDebut()) return true;
  // The epithet follows the head word itself (the head's span covers it).
  SArbre* e = a->DonneDependantDroite(150);
  if (!e || a->DonneFinMot() != e->DonneDebut()) return false;
  return e->DonneFinMot() == b->DonneDebut();
}

bool EstNoeudInterrogatif(SArbre* n) {
  // The members are tested with this same function, so nested coordinations are handled too; the
  // coordination's own traits are not read.
  if (n->EstCoordination()) return static_cast<Coordonnant*>(n)->ChercheUnMembre(EstNoeudInterrogatif);
  if (n->ATraitSyntaxique(13)) return false;
  return n->ATraitSyntaxique(11) || n->ATraitSyntaxique(12) || n->ATraitSyntaxique(14);
}

bool SArbre::EstInfo1703SansTrait1114() { return AInfoFlexionSauf(1703) && !ATrait(1114); }

// ---- Link records ----------------------------------------------------------------------------

bool Maman::EstNumeralSuiviDUnNom(Mot* m, Mot* suivant, bool* cardinal, bool* ordinal) {
  const bool estCardinal = m && m->DonneCategorie() == 69;
  const bool estOrdinal = m && (m->DonneCategorie() == 73 || m->DonneCategorie() == 74);
  // Both flags are written before the first return, so the caller gets the kind of numeral even
  // when the answer is false. A null word gives false for both.
  if (cardinal) *cardinal = estCardinal;
  if (ordinal) *ordinal = estOrdinal;
  if (!estCardinal && !estOrdinal) return false;
  SArbre* tete = mere ? mere->noeud : nullptr;
  const bool qualifie = (estCardinal && (relation == 122 || relation == 215)) ||
                        (estCardinal && relation == 202 && tete && tete->mot && tete->mot->DonneCategorie() == 76) ||
                        (estOrdinal && relation == 151);
  if (!qualifie) return false;
  // The exclusions below concern cardinals only; an ordinal goes straight to the span test.
  if (estCardinal) {
    if (m->EstEnDebutDePhrase(false) && suivant &&
        !(suivant->DonneCategorie() == 76 || suivant->AInfoFlexionSauf(1702)))
      return false;
    if (tete && (tete->AInfoFlexionSauf(1711) || tete->AInfoFlexionSauf(1712))) return false;
    if (suivant && suivant->TrouveMotSelon([](Mot* x) { return EstSymboleEtInfoFlexion1717(x); }, false, false))
      return false;
  }
  // The node must end with its head word, so a numeral with something attached on its right is
  // refused.
  return noeud && noeud->DonneFin() == noeud->DonneFinMot();
}
