// Implicit words: readings that are not in the text (an auxiliary left out
// before a participle, a subject left out before a verb), kept by the lexical
// analyser until the segment ends, each with its one-word tree.
#include "analex/analex.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/formes_elidees.h"
#include "mots/mot.h"

namespace {

// The set-ups every implicit reading gets: its place, lexical trait 18 alone.
void PrepareLectureImplicite(Mot* m, int debut, int fin) {
  m->MetsPositions(debut, fin);
  // The current set is copied first because the next call clears those same traits on the word;
  // trait 18 is then put on an emptied set.
  const TraitsLexicaux anciens = m->DonneTraitsLexicaux();
  m->MetsTraitsLexicaux(anciens, false);
  m->MetsTraitsLexicauxEtDrapeau1(kMasqueTrait18);
}

void MetsTexteImplicite(Mot* m, const char* texte) {
  const kdt::ChaineN t(texte);
  m->MetsForme(t);
  m->MetsTexte(t);
}

}  // namespace

// Makes a new tree on every call without looking for an existing one, so callers ask
// TrouveArbreImplicite first. Number, person, gender, category and text must already be on the
// word, because the state recorded here is the one each evaluation goes back to.
SArbre* Analyseur::CreeArbreMotImplicite(Mot* mot, int debut, int fin) {
  PrepareLectureImplicite(mot, debut, fin);
  // The copy's state is recorded afresh: each evaluation starts again from it.
  mot->MetsValide(false);
  mot->EnregistreEtat();
  auto* arbre = new (tas_.get()) SArbre(contexte_analyse_.get(), mot, tas_.get());
  arbresImplicites_.Ajoute(arbre);
  return arbre;
}

// A genre or nombre of 0 leaves that property out of the comparison. The first match in order of
// creation wins.
SArbre* Analyseur::TrouveArbreImplicite(int debut, int fin, int valeur, std::uint16_t categorie, std::uint8_t genre,
                                        std::uint8_t nombre) {
  for (SArbre* t : arbresImplicites_) {
    Mot* m = t->mot;
    if (!m || m->DonneDebut() != debut || m->DonneFin() != fin || m->DonneNoMot() != valeur ||
        m->DonneCategorie() != categorie)
      continue;
    if (genre && t->DonneGenreLex() != genre) continue;
    if (nombre && t->DonneNombreLex() != nombre) continue;
    return t;
  }
  return nullptr;
}

// A null tree, or one without trait 2665, gets the form "a"; with the trait it gets "est". The
// search uses category 206 because that is what the new word is given below, whatever the model's
// own category. Number and person are the same for every word made here, so they need no
// comparison.
SArbre* Analyseur::DonneVerbeImplicite(int debut, int fin, SArbre* arbre) {
  const bool etre = arbre && arbre->ATrait(2665);
  const int fixe = etre ? MotFixeEtreV : MotFixeAvoir;
  const Mot* modele = Analex::DonneMotFixe(fixe);
  if (!modele) return nullptr;
  if (SArbre* t = TrouveArbreImplicite(debut, fin, modele->DonneNoMot(), 206, 0, 0)) return t;
  Mot* m = analex_->CreeMotFixeTemporaire(fixe);
  if (!m) return nullptr;
  m->MetsNombre(1);
  m->MetsPersonnes(4);
  m->MetsCategorie(206);
  MetsTexteImplicite(m, etre ? "est" : "a");
  return CreeArbreMotImplicite(m, debut, fin);
}

// The search comes before the null test, so a tree already made is returned even without a model.
// Otherwise the model is cloned and stays unchanged. valeur serves the search only and is not
// written to the clone.
SArbre* Analyseur::DonneMotImplicite(int debut, int fin, int valeur, std::uint16_t categorie, Mot* modele) {
  if (SArbre* t = TrouveArbreImplicite(debut, fin, valeur, categorie, 0, 0)) return t;
  if (!modele) return nullptr;
  Mot* m = analex_->GardeTemporaire(modele->Clone(analex_.get(), 0));
  if (!m) return nullptr;
  if (m->DonneCategorie() != categorie) m->MetsCategorie(categorie);
  SArbre* t = CreeArbreMotImplicite(m, debut, fin);
  t->MetsTraitSyntaxique(37, true);
  return t;
}

bool Analyseur::EstVerbeAvecSujetCeElide(const Mot* m) {
  if (!m || (m->DonneOrigine() != 2 && m->DonneOrigine() != 3) || m->DonneRegleSequence() < 0 || !m->EstVerbe())
    return false;
  const std::u16string_view f = m->DonneChaine().U16();
  // Accepts «c’est» (typographic apostrophe U+2019 only) and «ce sont». The length tests come
  // before the characters are read and require something after the elided or full pronoun.
  return f.size() > 2 && (f[0] == u'c' || f[0] == u'C') &&
         (f[1] == u'\u2019' || (f.size() > 3 && f[1] == u'e' && f[2] == u' '));
}

SArbre* Analyseur::DonneSujetImplicite(int debut, int fin, SArbre* arbre) {
  if (!arbre) return nullptr;
  if (EstVerbeAvecSujetCeElide(arbre->mot)) {
    const Mot* ce = Analex::DonneMotFixe(MotFixeCePronDem1393);
    if (!ce) return nullptr;
    if (SArbre* t = TrouveArbreImplicite(debut, fin, ce->DonneNoMot(), ce->DonneCategorie(), 0, 0)) return t;
    Mot* m = analex_->CreeMotFixeTemporaire(MotFixeCePronDem1393);
    if (!m) return nullptr;
    // The test above leaves only two cases for the second character: «ce sont» gives "ce", «c’est»
    // gives "c’".
    MetsTexteImplicite(m, arbre->mot->DonneChaine().U16()[1] == u'e' ? "ce" : "c\u2019");
    return CreeArbreMotImplicite(m, debut, fin);
  }
  const std::uint32_t personne = arbre->DonnePersonne();
  std::uint8_t genre = arbre->DonneGenreLex();
  // A simple verb form is searched and created with gender 3, whatever gender its tree reports.
  if (arbre->EstVerbe() && !arbre->EstFormeComposee()) genre = 3;
  const std::uint8_t nombre = arbre->DonneNombreSem(0);
  int fixe;
  // The persons are bits and several may be set: 4 is tested first, so a value of 5 gives
  // MotFixeIl. Without bits 4 and 2 the choice falls to MotFixeJe or MotFixeNousPronPers1411 by
  // number.
  if (personne & 4)
    fixe = MotFixeIl;
  else if (personne & 2)
    fixe = nombre == 1 ? MotFixeTu : MotFixeVousPronPers1415;
  else
    fixe = nombre == 1 ? MotFixeJe : MotFixeNousPronPers1411;
  const Mot* modele = Analex::DonneMotFixe(fixe);
  if (!modele) return nullptr;
  const std::uint16_t categorie = modele->DonneCategorie();
  if (SArbre* t = TrouveArbreImplicite(debut, fin, modele->DonneNoMot(), categorie, genre, nombre)) return t;
  Mot* m = analex_->CreeMotFixeTemporaire(fixe);
  if (!m) return nullptr;
  m->MetsGenre(genre);
  m->MetsNombre(nombre);
  if (fixe == MotFixeIl) MetsTexteImplicite(m, TexteIl(genre, nombre));
  return CreeArbreMotImplicite(m, debut, fin);
}
