// The readings that the agreement checks leave alone: the parse may have
// kept them where the sentence does not.
#include <cstdint>

#include "analex/analex.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verifications/accord.h"

namespace {

kdt::ChaineN Normalisee(const kdt::ChaineN& t) {
  kdt::ChaineN r = t;
  r.Minusculise().NormaliseApostrophe();
  return r;
}

// A hyphen joined to the end of the word.
bool SuiviDUnTrait(const Mot* w) {
  const PhraseImpl* p = w->DonnePhrase();
  const int j = w->DonneFin();
  if (!p || j <= 0 || j >= p->NbJetons() || p->DonneNbBlancsOrig(j - 1) != 0) return false;
  const char16_t c = p->PremierCarDuJeton(j);
  return c == u'-' || c == u'\u2010' || c == u'\u2011';
}

// A function word: preposition, conjunction, adverb, determiner, pronoun.
bool EstCategorieGrammaticale(std::uint16_t c) { return c < 45 || (c >= 53 && c <= 63) || EstCategoriePronom(c); }

}  // namespace

Mot* AutreLectureDuNomAccordee(SArbre* n, std::uint8_t genre, std::uint8_t nombre) {
  Mot* w = n->mot;
  if (!w || !w->PorteOuverte()) return nullptr;
  Mot* trouve = nullptr;
  w->DonneAnalex()->ParcourtCategA(w->DonneCategorie(), w->DonneDebut(), w->DonneFin(), false, w, false,
                                   [&](Mot* autre) {
                                     if ((autre->DonneGenre() & genre) && (autre->DonneNombre() & nombre))
                                       trouve = autre;
                                     return !trouve;
                                   });
  return trouve;
}

bool CedeAuHomophoneAccorde(SArbre* nom, Maman* relation, std::uint8_t genre, std::uint8_t nombre) {
  // Origin 3: a reading proposed in place of the typed word.
  if (!nom->mot || nom->mot->DonneOrigine() == 3) return false;
  const Mot* accordee = AutreLectureDuNomAccordee(nom, genre, nombre);
  if (!accordee || accordee->DonneOrigine() != 3) return false;
  MultipliePoidsArbre(nom, relation, 40, "homophone propose");
  return true;
}

bool EstLectureDouteusePourAccord(SArbre* n) {
  Mot* w = n->mot;
  if (!w) return true;
  // A reading the analyser proposed in place of the typed word.
  if (!(Normalisee(w->DonneChaine()) == Normalisee(w->DonneChaineTexte()))) return true;
  // The first part of a hyphenated compound («pseudo-paquets»).
  if (SuiviDUnTrait(w)) return true;
  return EstMotGrammaticalLuCommeNom(n);
}

bool EstMotGrammaticalLuCommeNom(SArbre* n) {
  Mot* w = n->mot;
  if (!w || !w->EstCategorie(45) || n->DonneDependantGauche(122) || !w->PorteOuverte()) return false;
  // A noun of time that is also an adverb («je viendrai mardi prochain»)
  // names the time bare all the same.
  if (n->AInfoFlexion(1862)) return false;
  return w->DonneAnalex()->TrouveVarianteMemeFin(
             w, w->DonneDebut(), w->DonneFin(), 0,
             [](Mot* autre) { return EstCategorieGrammaticale(autre->DonneCategorie()); }, false) != nullptr;
}
