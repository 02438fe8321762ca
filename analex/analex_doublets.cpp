// Abbreviated gender and number doublets («directeur·trice», «étudiant(e)s»,
// «fier/ère», «ils/elles»): the suffix after a reading is checked against the
// known endings, the full feminine or plural form is rebuilt and confirmed in
// the dictionaries, and the reading then spans the whole doublet.
#include <array>
#include <string_view>

#include "analex/analex.h"
#include "analex/analex_doublets.h"
#include "constantes/ensembles_categories.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// The lengths are compared first, so the loop can index both texts with one counter. Case is
// folded but accents are not: «ÈRE» matches «ère», while «ere» does not.
bool Egal(const kdt::ChaineN& a, std::u16string_view b) {
  const std::u16string_view v = a.Vue();
  if (v.size() != b.size()) return false;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (kdt::UniCaractere::Minuscule(v[i]) != kdt::UniCaractere::Minuscule(b[i])) return false;
  return true;
}

// Only the text is lowered, so the character passed in must already be lower case; an empty text
// ends with nothing.
bool FinitPar(const kdt::ChaineN& a, char16_t c) {
  return !a.EstVide() && kdt::UniCaractere::Minuscule(a[a.Longueur() - 1]) == c;
}

constexpr std::array<std::u16string_view, 22> kTerminaisons = {
    u"trices", u"trice", u"rice", u"rices", u"ère",  u"ères",  u"euse", u"euses", u"es", u"nes", u"ne",
    u"s",      u"e",     u"ière", u"ières", u"x",    u"fe",    u"fes",  u"le",    u"les", u"sse", u"sses"};

// The whole suffix must match, so the order of the table is free: «trices» cannot be taken for
// «es» or «s».
bool EstTerminaisonConnue(const kdt::ChaineN& n) {
  for (std::u16string_view t : kTerminaisons)
    if (Egal(n, t)) return true;
  return false;
}

// The pair must agree in number and may come in either order; «ils» with «elle» is refused.
bool EstPairePronoms(const kdt::ChaineN& forme, const kdt::ChaineN& n) {
  return (Egal(forme, u"ils") && Egal(n, u"elles")) || (Egal(forme, u"elles") && Egal(n, u"ils")) ||
         (Egal(forme, u"il") && Egal(n, u"elle")) || (Egal(forme, u"elle") && Egal(n, u"il"));
}

}  // namespace

// With a form of length L and a letters, the letters normally overwrite the last a - 1 characters
// of the form. They overwrite one fewer when a plural ending meets a form without «s»: «directeur»
// + «trices» has b = 15 and a = 6, hence 15 - 12 + 2 = 5, and «direc» + «trices». With
// «directeurs» b is 16, the other branch gives 16 - 12 + 1 = 5, and the form's own «s» is dropped
// as well.
int CoupureDoubletAbrege(const kdt::ChaineN& combine, const kdt::ChaineN& lettres, const kdt::ChaineN& suffixe,
                         bool pluriel) {
  const int b = static_cast<int>(combine.Longueur());
  const int a = static_cast<int>(lettres.Longueur());
  const int c = b - a - 1;
  // c is the index of the form's last letter; the guard keeps both this index and lettres[0] valid
  // when either part is empty.
  if (a == 0 || c < 0) return -1;
  const char16_t derniere = kdt::UniCaractere::Minuscule(combine[static_cast<std::size_t>(c)]);
  // The letter doubles: «bon» + «ne» gives «bonne», «chef» + «fe» «cheffe».
  if (derniere == kdt::UniCaractere::Minuscule(lettres[0]) && kdt::UniCaractere::EstLettre(derniere) && !kdt::UniCaractere::EstVoyelleOuH(derniere)) return -1;
  if (FinitPar(suffixe, u's') || FinitPar(lettres, u's')) {
    if (derniere != u's') return b - 2 * a + 2;
    if (!pluriel) return -1;
    return b - 2 * a + 1;
  }
  // One or two letters without a final «s» are appended as they are, as in «étudiant» + «e».
  return a <= 2 ? -1 : b - 2 * a + 1;
}

// The work goes in two stages: rebuild the full word and confirm it in the dictionaries, then
// widen the reading. Each return comes before the first change to `lecture`, so a refused doublet
// leaves it as it was.
void Analex::TraiteDoubletAbrege(const kdt::ChaineN& combine, const kdt::ChaineN& suffixe, Mot* lecture, int compte,
                                 int lgLettres) {
  if (!lecture) return;
  kdt::TexteEmprunte texteN;  // a kept buffer
  kdt::ChaineN& n = *texteN;
  kdt::CopieTexte(n, suffixe);
  n.EnleveCarNonAlpha();
  if (n.EstVide()) return;
  const kdt::ChaineN& forme = lecture->DonneChaine();
  kdt::TexteEmprunte texteLu;  // a kept buffer
  kdt::ChaineN& texte = *texteLu;
  kdt::CopieTexte(texte, combine);
  if (EstTerminaisonConnue(n)) {
    if (Egal(n, u"x")) {
      if (lecture->EstDrapeauMorpho0() && Egal(combine, u"lex") && !texte.EstVide()) {
        const std::size_t d = texte.Longueur() - 1;
        const kdt::ChaineN fin(texte[d] == u'x' ? "s" : "S");
        // Only the last character changes and its case is kept, so «lex» is looked up as «les».
        texte = texte.SousChaine(0, d) + fin;
      }
    } else if (!Egal(n, u"s") && !Egal(n, u"sse") && !Egal(n, u"sses")) {
      // «s», «sse» and «sses» never get here and stay appended. For «maître» + «sse» the cut would
      // be 9 - 6 + 1 = 4 and give «maîtsse» instead of «maîtresse».
      const int coupure = CoupureDoubletAbrege(combine, n, suffixe, lecture->DonneNombre() == 2);
      const int lgForme = static_cast<int>(forme.Longueur());
      // The letters replace the end of the form: «directeur» + «trice» gives «directrice».
      if (lgForme > 1 && coupure > 0 && coupure < lgForme)
        texte = combine.SousChaine(0, static_cast<std::size_t>(coupure)) +
                combine.SousChaine(static_cast<std::size_t>(lgForme));
    }
  } else if (EstPairePronoms(forme, n)) {
    // Both pronouns are typed in full, so there is nothing to rebuild and the reading's own form
    // is looked up.
    texte = forme;
  } else {
    return;
  }
  kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
  ListeMots& trouvees = *listeTrouvees;
  CreeMotsPourChaine(trouvees, texte, false, true, false, false, 9, false, 0);
  if (trouvees.empty()) return;
  const bool pluriel = FinitPar(n, u's') || FinitPar(n, u'x');
  const bool uneLettre = n.Longueur() == 1;
  bool confirme = false;
  for (Mot* r : trouvees) {
    const bool tapeEgal = r->DonneChaineTexte() == r->DonneChaine();
    if (pluriel && (uneLettre || EstCategoriePronom(lecture->DonneCategorie())) && tapeEgal && r->DonneNombre() == 2)
      confirme = true;
    // A feminine found with its typed text equal to its form confirms the doublet, provided its
    // number is exactly that of the suffix; a value covering both numbers does not pass.
    if (r->VarieEnGenre() && tapeEgal && r->DonneGenre() == 2 && r->DonneNombre() == (pluriel ? 2 : 1))
      confirme = true;
  }
  // The created readings belong to this method. What is needed from the first one is copied before
  // the deletion, which comes ahead of the test so that both outcomes free the list.
  const std::uint8_t genreTete = trouvees.front()->DonneGenre();
  const std::uint8_t nombreTete = trouvees.front()->DonneNombre();
  for (Mot* r : trouvees) delete r;
  if (!confirme) return;
  // The reading spans the doublet's tokens.
  int debut = lecture->DonneDebut();
  if (lecture->EstDrapeauMorpho0()) debut = DonneDernierJetonNonVide(debut);
  if (debut < 0) return;
  const int lgTape = static_cast<int>(lecture->DonneChaineTexte().Longueur());
  const int fin = DonnePositionJetonPourTexte(debut, lgTape + compte);
  // Outside single-word mode the doublet must reach past the reading's present end, otherwise
  // there is nothing to span.
  if (fin <= lecture->DonneFin() && !EstEnModeMotSeul()) return;
  lecture->MetsFin(fin);
  if (EstEnModeMotSeul() || !phrase_)
    lecture->MetsEspaceApres(0, 0);
  else
    lecture->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
  (void)lgLettres;
  // A plural suffix makes the whole plural. Without one, a number that differs from the found
  // word's becomes 3, which covers both singular and plural.
  if (pluriel)
    lecture->MetsNombre(2);
  else if (nombreTete != lecture->DonneNombre())
    lecture->MetsNombre(3);
  lecture->MetsDrapeau2(true);
  if (genreTete == 2 && nombreTete == 1 && genreTete != lecture->DonneGenre())
    lecture->MarqueDoubletAbrege(true, suffixe, true);
  else if (pluriel && uneLettre)
    lecture->MarqueDoubletPluriel(true, suffixe);
  else
    lecture->MarqueDoubletAbrege(true, suffixe, false);
}
