// Other structural predicates of a node: a verb followed by «nous» or «vous»
// and a noun that may stand in apposition to that pronoun.
// Read-only; any parser's thread.
#include "analyse/predicats_autres_structures.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"

bool ArbreEstVerbeAvecPronomNousVousPostpose(SArbre* v, SArbre* autre) {
  if (!v || !autre || !(v->ATrait(3708) || v->ATrait(2069) || v->ATrait(2111))) return false;
  if (!autre->EstNomAppositionnable(nullptr)) return false;
  const std::uint8_t modes = v->DonneTraitsVerbaux();
  SArbre* p = nullptr;
  if ((modes & 1) && (v->DonneTempsCompose() & 1))
    p = v->DonneDependantDroite(295);
  else if (modes & 8)
    p = v->DonneDependantDroite(84);
  if (!p || !p->mot || !(EstNous(p->mot) || EstVous(p->mot))) return false;
  return p->DonnePersonne() == v->DonnePersonne() && (p->DonneNombreLex() & v->DonneNombreLex());
}

bool ArbreEstMotMinistreOuMinistere(SArbre* n) {
  return n && n->mot && (n->mot->EstMotFixe(1094) || n->mot->EstMotFixe(1093));
}

bool ArbreEstLeMoindre(SArbre* n) {
  if (!n || !n->mot || !n->mot->EstMotFixe(150)) return false;
  SArbre* d = n->DonneDependant(122);
  return d && d->ATrait(1066);
}
