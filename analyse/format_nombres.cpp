/*
 * Compares a number typed in digits with the user's typographic settings and, where they differ,
 * gives the word the corrected form and raises detections. SArbre::VerifieFormatNombre drives the
 * rest: it reads the typed separators, asks EstNombreAFormater whether an ungrouped number should
 * be grouped at all, and gets the wanted separator from DonneSeparateurDeTriades. Four independent
 * findings (integer triads, fraction triads, decimal sign, kind of blank) then decide both the
 * rebuilt string and the detections. The digit values must be refreshed before the integer and
 * decimal parts are read.
 */
#include "analyse/format_nombres.h"

#include <algorithm>
#include <cstdint>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/formats_nombres.h"
#include "verbule/phrase.h"
#include "verbule/reglages_ling.h"
#include "verifications/verifications_surface.h"

namespace {

namespace pos = reglages_fr::pos;
using kdt::UniCaractere::EstApostrophe;
using kdt::UniCaractere::EstBlanc;

// A separator of 0 means that none was typed or wanted, so it must not pass for a blank.
bool Blanc(char16_t c) { return c && EstBlanc(c); }

// A noun, a large unit or a symbol (a unit, a currency) right after the number.
bool EstUniteOuNom(Mot* m) { return m->EstCategorie(45) || m->EstCategorie(76) || m->DonneCategorie() == 197; }

bool EstAvecDependantDroite(SArbre* n, std::initializer_list<std::uint16_t> relations) {
  for (std::uint16_t r : relations)
    if (n->DonneDependantDroite(r)) return true;
  return false;
}

}  // namespace

// Leaves `sortie` untouched for values it does not know, so the caller must initialise it;
// VerifieFormatNombre passes 0, which then reads as "no separator".
void ContexteAnalyse::DonneSeparateurDeTriades(int triades, int espace, char16_t* sortie, bool fine,
                                               bool insecable) const {
  switch (triades) {
    case 1:
      *sortie = u',';
      return;
    case 2:
      *sortie = u'.';
      return;
    case 3:
      *sortie = u'\'';
      return;
    case 0:
      break;
    default:
      return;
  }
  switch (espace) {
    // Settings 4 and 5 yield the same sign here; they part in VerifieFormatNombre, where 4 turns
    // off the check of the kind of blank.
    case 4:
    case 5:
      *sortie = fine ? ReglagesLing::CarEspaceFine(contextePerso)
                : insecable ? u'\u00A0'
                            : u' ';
      return;
    case 2:
      *sortie = insecable ? u'\u00A0' : u' ';
      return;
    case 1:
      *sortie = u' ';
      return;
    default:
      return;
  }
}

// The tests run in order and the first that matches decides, so moving one changes the answer:
// relation 122 accepts a number before the later refusals for determined nodes or small values are
// reached.
bool EstNombreAFormater(Mot* mot, Maman* lien, bool quatreChiffres) {
  SArbre* n = lien ? lien->noeud : nullptr;
  if (!mot || !n) return false;
  SArbre* p = lien->mere ? lien->mere->noeud : nullptr;
  if (quatreChiffres && n->EstAnneeApresSymboleDeDroits()) return false;
  const std::uint16_t r = lien->relation;
  if (r == 122 || r == 199 || r == 215) return true;
  if (r == 45 || r == 82 || r == 148 || r == 205) return false;
  // Heuristic of ours: the number presented after «numéro», «n°» or «réf.» and a colon is what the noun
  // names, as in apposition («Réf. : 12345», «Votre numéro : 12345»).
  if (SArbre* nom = r == 230 ? p : n->DonneDependantGauche(254);
      nom && nom->mot && EstTrait1120OuTrait4094EtCategNom45(nom->mot))
    return false;
  if (r == 0 && n->EstSansDependantPropre(false)) return true;
  // Four digits with a singular verb read as a year: 1998 is left ungrouped, while 3500 fails the
  // `< 3000` test and goes on to the tests below.
  if (r == 295 && quatreChiffres && n->EstSansDependantPropre(true) && p) {
    SArbre* verbe = DonneNoeudVerbeConjugue(p);
    if (verbe && verbe->DonneNombreLex() == 1 && DonneValeurNumerale(n) < 3000) return false;
  }
  if (n->DonneCategorie() == 297 || n->DonneDependantDroite(82)) return false;
  if (n->EstDetermine() || (p && p->DonneCategorie() == 311)) return false;
  // In category 436 the bound is exclusive: 2200 stays ungrouped, 2201 may still be grouped.
  if (quatreChiffres &&
      ((n->DonneCategorie() == 436 && DonneValeurNumerale(n) < 2201) || EstAvecDependantDroite(n, {150, 40})))
    return false;
  return true;
}

void SArbre::VerifieFormatNombre(ContexteAnalyse* contexte, Maman* lien) {
  Mot* w = mot;
  if (!w || !lien || !contexte || lien->relation == 205 || w->ATraitLexical28()) return;
  const PhraseImpl* phrase = w->DonnePhrase();
  if (!phrase) return;
  const kdt::ChaineN tape = phrase->DonneChaineOrigAnalyse(w->DonneDebut(), w->DonneFin());
  if (tape.EstVide()) return;
  const ReglagesFR* reglages = ReglagesFRDe(contexte->contextePerso);
  if (!reglages) return;
  RafraichisValeurDesChiffres(w, true);

  bool reconnu = false, reguliere = false;
  char16_t d = 0, f = 0, h = 0;
  FormatNombre format;
  DetermineFormatNombre(tape, true, w->ATraitLexical24(), &reconnu, &d, &f, &format, &reguliere, &h);
  if (!reconnu) return;
  const kdt::ChaineN entiers = w->DonnePartieEntiere(), decimales = w->DonnePartieDecimale();
  const std::size_t n = entiers.Longueur(), z = decimales.Longueur();
  // The syntactic filter applies to regular numbers typed without a triad separator; one typed
  // with a separator is checked wherever it stands.
  if (reguliere && !d && !EstNombreAFormater(w, lien, n == 4)) return;

  const bool triades = reglages->Booleen(pos::kTypographieNombresSeparateursTriades);
  const bool separateursDecimales = reglages->Booleen(pos::kTypographieNombresSeparateursDecimales);
  const int valeurTriades = reglages->Entier(pos::kTypographieNombresTriades);
  const int espace = reglages->Entier(pos::kTypographieNombresEspace);
  const int valeurDecimales = reglages->Entier(pos::kTypographieNombresDecimales);
  const bool fine = contexte->analyseur && contexte->analyseur->DemandeAuControleA();
  const bool insecable = contexte->analyseur && contexte->analyseur->DemandeAuControleB();
  char16_t u = 0;
  // With the triad check off, a number already spaced with blanks is asked about with 0, so that
  // `u` becomes the blank of the settings and the kind of blank can still be compared.
  contexte->DonneSeparateurDeTriades(triades || !(Blanc(d) || Blanc(h)) ? valeurTriades : 0, espace, &u, fine,
                           insecable);
  // Any other setting gives 0, which turns the decimal check off.
  const char16_t v = valeurDecimales == 0 ? u',' : valeurDecimales == 1 ? u'.' : 0;

  bool a = false;
  if (triades && reguliere && u && n >= 4 &&
      !(n == 4 && !d && !reglages->Booleen(pos::kTypographieNombresTriades4Chiffres)))
    a = !d || !(d == u || (kdt::UniCaractere::EstApostrophe(d) && kdt::UniCaractere::EstApostrophe(u)) || (Blanc(d) && Blanc(u)));
  // Grouping of decimals starts at four of them: «3,14159» has z = 5 and no separator, so it
  // qualifies once `u` is set.
  const bool b = triades && reglages->Booleen(pos::kTypographieNombresTriadesFraction) && u && z > 3 && h != u &&
                 !(Blanc(h) && Blanc(u));
  // A period where the comma is asked for is a decimal one only before what
  // a quantity counts («3.5 kilos»): section and version numbers («Section
  // 14.2», «Debian, 5.6.», «IP/1.0») keep their period.
  const bool c = separateursDecimales && z >= 1 && f && v && f != v && !(kdt::UniCaractere::EstApostrophe(f) && kdt::UniCaractere::EstApostrophe(v)) &&
                 (f != u'.' || (w->TrouveMotADroite(EstUniteOuNom, true, false) && !EstVersionApresBarre(w)));
  // `a` and `b` ignore a difference between two blanks; it is caught here instead, so a blank of
  // the wrong kind is not reported as a missing triad separator.
  const bool s = Blanc(u) && espace != 4 && ((Blanc(d) && d != u) || (Blanc(h) && h != u));
  if (!a && !b && !c && !s) return;

  // Settings that give one sign both roles are reported, not applied.
  if ((z > 0 && !separateursDecimales && triades &&
       ((f == u'.' && valeurTriades == 2) || (f == u',' && valeurTriades == 1))) ||
      (n > 3 && !triades && separateursDecimales &&
       ((d == u'.' && valeurDecimales == 1) || (d == u',' && valeurDecimales == 0)))) {
    // For «1.234,5» with the period as decimal sign and triads unchecked, applying `c` would write
    // the period in both places.
    SignaleSurMot(w, "Typo_Nombres_ReglagesIncompatibles");
    return;
  }
  // Whatever was not found at fault keeps its typed sign: `f` stays unless `c` holds, and each
  // side is regrouped on its own finding.
  const kdt::ChaineN corrige =
      FormateNombre(tape, entiers, decimales, u, c ? v : f, &format, reguliere, u, a || (s && Blanc(d)), b || (s && Blanc(h)));
  if (corrige == tape) return;
  w->MetsForme(corrige);
  w->MetsChaineCorrection(corrige);  // the shown text keeps the kind of blank
  w->MetsDrapeau25(true);
  if (a || b) SignaleSurMot(w, "Typo_Nombres_Triades");
  if (c) SignaleSurMot(w, "Typo_Nombres_SepDecimales");
  if (s) SignaleSurMot(w, "Typo_Nombres_Triades_TypeEspace");
}

// Needs two positions before the number and no blank after the slash. In «IP/1.0» the text before
// ends in «P/» and passes; in «3/1.0» the character before the slash is a digit and fails. A null
// word or phrase gives false.
bool EstVersionApresBarre(const Mot* nombre) {
  const PhraseImpl* phrase = nombre ? nombre->DonnePhrase() : nullptr;
  const int j = nombre ? nombre->DonneDebut() : 0;
  if (!phrase || j < 2 || phrase->DonneNbBlancsOrig(j - 1) != 0) return false;
  const kdt::ChaineN avant = phrase->DonneChaineOrigAnalyse(j - 2, j);
  const std::size_t n = avant.Longueur();
  return n >= 2 && avant[n - 1] == u'/' && kdt::UniCaractere::EstLettre(avant[n - 2]);
}
