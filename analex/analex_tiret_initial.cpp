// The first pass of state 7: a day number glued to a hyphen between two
// calendar nouns («lundi -12 mars») is read as the number alone.
#include <algorithm>

#include "analex/analex.h"
#include "analex/operations_analex.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"

namespace {

// A day or month name: the lexicon marks months with the class 1711, days
// with 1664. The category first: most readings fail on it.
bool EstNomCalendaireActif(const Mot* m) {
  return m->DonneCategorie() == 45 && m->EstNonElimine() && (m->AInfoFlexionSauf(1711) || m->AInfoFlexionSauf(1664));
}
bool EstNombre(Mot* m) { return m->DonneCategorie() == 71 || m->DonneCategorie() == 69; }

}  // namespace

void Analex::DetacheTiretInitial() {
  if (EstEnModeMotSeul() || !phrase_ || etat_ <= 4) return;
  const int borne = DonneDernierJetonNonVide(finPlage_);
  for (int i = debutPlage_; i < borne; ++i) {
    if (DonneLgJeton(i) == 0) continue;
    // The list walked in place: no predicate wrapped for each token.
    const ListeMots& ici = LecturesParDebut(i);
    const auto trouve = std::find_if(ici.begin(), ici.end(), EstNomCalendaireActif);
    if (trouve == ici.end()) continue;
    Mot* n = *trouve;
    Mot* m = n->TrouveMotADroite(EstNombre, false, false);
    if (!m || m->DonneChaine().Longueur() < 2 || !EstTiretOuTDU(m->DonneChaine()[0])) continue;
    if (!m->TrouveMotADroite(EstCategNom45EtInfoFlexion1711, false, false)) continue;
    // The number reads the hyphen as a minus sign: the day is its opposite.
    const std::int64_t jour = m->DonneValeurNumerique() < 0 ? -m->DonneValeurNumerique() : m->DonneValeurNumerique();
    if (jour < 1 || jour > 31) continue;
    Mot* c = m->Clone(this, 0);
    if (!c) continue;
    const kdt::ChaineN forme = m->DonneChaine().SousChaine(1);
    c->MetsForme(forme);
    c->MetsFormeSauvee(forme);
    if (m->DonneChaineTexte().Longueur() > 1) c->MetsTexte(m->DonneChaineTexte().SousChaine(1));
    if (Lexie* l = c->DonneLexie()) {
      l->MetsTexte(forme);
      l->MetsFormeCanonique(forme);
    }
    c->MetsValeurNumerique(jour);
    c->MetsDrapeau(10, false);
    c->MetsDrapeau(9, true);
    c->MetsPositions(m->DonneDebut() + 1, m->DonneFin());
    RetireLecture(m);
    ValideNouveauMot(c);
  }
}
