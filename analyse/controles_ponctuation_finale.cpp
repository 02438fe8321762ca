// The sentence-end punctuation checks: whether a group may be closed by a
// final sign (relations 138, 238, 239) and what follows a closing sign.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_ponctuation_limites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_pronoms_mots.h"
#include "verbule/phrase.h"

namespace {

constexpr NoMotFixe kEgal = 1535;

// Paired signs and points: 176 to 181, 183.
bool EstCategorieSigneDoubleOuPoint(std::uint16_t c) { return (c >= 176 && c <= 181) || c == 183; }
bool EstCategoriePonctuation(std::uint16_t c) {
  return c == 180 || c == 181 || c == 183 || c == 184 || c == 185 || c == 187;
}

// An opening quotation mark carries the null lexeme indicator.
bool EstGuillemetOuvrant(Mot* m) { return m->DonneCategorie() == 176 && m->EstIndicateurLexieNul(); }
bool EstGuillemetFermant(Mot* m) { return m->DonneCategorie() == 176 && !m->EstIndicateurLexieNul(); }
bool EstVirgule(Mot* m) { return m->DonneCategorie() == 184; }
bool EstQuelconque(Mot*) { return true; }

bool EstGuillemetSuiviDeVirgule(Mot* m) {
  return EstGuillemetFermant(m) && m->TrouveMotADroite(EstVirgule, false, false) != nullptr;
}

// Not a quotation mark, followed by some word, and not the separator the analysis remembers.
bool EstMotNonSeparateur(ContexteAnalyse* c, Mot* m) {
  return m->DonneCategorie() != 176 && m->TrouveMotADroite(EstQuelconque, false, false) != nullptr &&
         !DonneEstSeparateurMemorise(c, m);
}

bool EstSigneFinalAvecSuite(SArbre* p) {
  return ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(p) ||
         p->EstTrait1244OuTrait1232EtCategSigneDePonctuation180();
}

// The word after the sign is a closing quotation mark followed by a comma, or an ordinary word.
bool EstSuiviDeMotOrdinaire(ContexteAnalyse* c, SArbre* p) {
  if (p->TrouveMotSuivant(EstGuillemetSuiviDeVirgule)) return true;
  Mot* suivant = p->TrouveMotSuivant(EstQuelconque);
  return suivant && EstMotNonSeparateur(c, suivant);
}

bool EstConjonctionNiOuCoordination(SArbre* n) { return ACategorieDeMot(n, 168) || ACategorieDeMot(n, 155); }

bool EstSegmentFormate(ContexteAnalyse* c, SArbre* n) {
  PhraseImpl* phrase = c->DonnePhrase();
  return phrase && (phrase->EstUnSegmentFormate(n->DonneDebut(), n->DonneFin(), 4, false) ||
                    phrase->EstUnSegmentFormate(n->DonneDebut(), n->DonneFin(), 8, false));
}

// A reading of the typed text, not one a correction proposes (origin 1 to 5).
bool EstLectureTapee(Mot* m) { return !m->EstOrigineEntre1Et5(false); }

bool EstMotApresPointAdmis(Mot* m) {
  return m->DonneCategorie() == 184 || EstVerbeFiltre(m) || EstPronomPersonnelComplement(m);
}

// The node's leftmost word is an opening quotation mark.
bool OuvertParSonGuillemet(SArbre* s) {
  SArbre* gauche = s->DonneNoyauGauche();
  return gauche && gauche != s && gauche->mot && EstGuillemetOuvrant(gauche->mot) &&
         gauche->DonneDebut() == s->DonneDebut();
}

}  // namespace

bool SArbre::EstEgalOuTiret() { return EstMotDuNoeud(this, kEgal) || ArbreEstTiretOuSymboleTiret(this); }

bool SArbre::EstTermineParPoint() {
  if (DonneDependantDroite(238)) return true;
  SArbre* suite = DonneDependantDroite(230);
  return suite ? suite->EstTermineParPoint() : true;
}

bool EstSuiviDeSuiteDePhrase(ContexteAnalyse* c, SArbre* p) {
  return EstSigneFinalAvecSuite(p) && EstSuiviDeMotOrdinaire(c, p);
}

bool ContexteAnalyse::VerifiePonctuationFinale(SArbre* s, SArbre* p, bool a) {
  const bool tiret = ArbreEstTiretOuSymboleTiret(p);
  if (ACategorieDeMot(p, 197) && !EstMotDuNoeud(p, kEgal) && !tiret) return false;
  if (tiret && !EstEnFinDePhrase(p, this)) return false;
  if (ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(p) && !p->mot->FormeCanoniqueContient(u"!") &&
      s->ATraitSyntaxique(16) && !s->ATraitSyntaxique(11))
    return false;
  if (EstCategorieDansGroupe(s->DonneCategorie(), 590) && !EstConjonctionNiOuCoordination(s) &&
      p->DonneCategorie() != 185)
    return false;
  PenalisePonctuationFinale(s, p);
  // A quotation opened inside the sentence and closed by the sign is refused,
  // unless it opens the sentence itself: then the quotation encloses the
  // whole of it, its subject included («« Je reviens demain. »»).
  if (p->DonneDependant(174) && s->ATraitSyntaxique(51) && !OuvertParSonGuillemet(s)) {
    SArbre* suite = p->DonneDependantDroite(241);
    if (!suite || !suite->mot || !p->mot || !suite->mot->AMemeSens(p->mot)) return false;
  }
  if (s->ATraitSyntaxique(55)) {
    SArbre* determinant = s->DonneDependantGauche(122);
    if (!ACategorieDeMot(s, 45) || !(s->DonneDependantGauche(215) || (determinant && determinant->ATrait(1064))))
      return false;
    EnleveTrait(55);
  }
  if (!CommenceLaPhrase(s) && !s->TrouveMotPrecedent(EstVirgule) &&
      !(p->TrouveMotSuivant(EstGuillemetFermant) && s->TrouveMotPrecedent(EstGuillemetOuvrant)))
    return false;
  if (a && !EstEnDebutDePhrase(s, this) && s->EstCategorieNoyauGauche(176) && s->EstCategorieNoyauDroit(176))
    MultipliePoids(96);
  if (a && p->ATrait(1234) && !EstEnFinDePhrase(p, this)) MultipliePoids(83);
  return true;
}

bool ContexteAnalyse::VerifiePointFinal(SArbre* s, SArbre* p, bool a) {
  const std::uint16_t c = s->DonneCategorie();
  if (EstCategorieSigneDoubleOuPoint(c) || EstCategoriePonctuation(c) || c == 48 || c == 49 || c == 53) return false;
  if (p->ATrait(1231)) return false;
  if (EstCategorieDansGroupe(c, 649)) {
    if (!EstSigneFinalAvecSuite(p) || !EstSuiviDeMotOrdinaire(this, p) || !VerifiePhrasePrincipale(s, p)) return false;
    return VerifiePonctuationFinale(s, p, a);
  }
  if (analyseur && p->DonneFin() >= analyseur->DonneFinSegment()) return false;
  if (!VerifiePonctuationFinale(s, p, a)) return false;
  if (s->TrouveMotPrecedent(EstGuillemetOuvrant) || s->TrouveMotSuivant(EstGuillemetFermant)) return false;
  if (!EstEnDebutDePhrase(s, this)) return false;
  if (EstSegmentFormate(this, s)) return true;
  // The first reading of the typed word after the sign: a corrected one
  // listed before it («chanter» for «chantez») does not hide the verb.
  Mot* suivant = p->TrouveMotSuivant(EstLectureTapee);
  if (suivant && EstMotApresPointAdmis(suivant)) return true;
  return p->TrouveMotSuivant(EstMotNe) != nullptr;
}

bool EstFinDePhraseAdmise(ContexteAnalyse* c, SArbre* n) {
  const std::uint16_t categorie = n->DonneCategorie();
  if (EstCategorieDansGroupe(categorie, 650)) {
    if (n->DonneDependantDroite(238)) return true;
    SArbre* suite = n->DonneDependantDroite(230);
    return !suite || suite->EstTermineParPoint();
  }
  if (!n->TermineLaPhrase(c) || n->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 180; })) return false;
  if (EstCategorieDansGroupe(categorie, 649)) return c->VerifiePhrasePrincipale(n, nullptr);
  if (EstCategorieDansGroupe(categorie, 648)) return c->VerifiePhraseNominale(n);
  return categorie == 248;
}

// A title opens on no determiner or on a number («Trois remarques :»), the
// determiner that also marks a quantity.
bool SArbre::EstDeterminantDeTitre() { return EstNombreCardinal(this); }

bool EstGroupeTitreAvecAdjectif(SArbre* n, bool avecVirgules) {
  if (!n->ATrait(1204) && !n->ATrait(1367)) return false;
  if (n->DonneDependantGauche(148) &&
      n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit8(m); }, nullptr))
    return false;
  static constexpr std::uint16_t kCodes[] = {151, 150, 122, 94, 321};
  if (!n->DependantsTousParmi(false, nullptr, nullptr, false, avecVirgules ? 5 : 4, kCodes)) return false;
  if (SArbre* adjectif = n->DonneDependantGauche(151)) {
    const bool petit = EstMotDuNoeud(adjectif, 180);
    if (!petit && !EstMotDuNoeud(adjectif, 247) && !EstMotDuNoeud(adjectif, 223) && !EstMotDuNoeud(adjectif, 32))
      return false;
    static constexpr std::uint16_t k32[] = {32};
    if (!adjectif->EstSansDependantPropre(false) &&
        !(petit && adjectif->DependantsTousParmi(false, nullptr, nullptr, false, 1, k32)))
      return false;
  }
  SArbre* determinant = n->DonneDependantGauche(122);
  if (determinant && !determinant->EstDeterminantDeTitre()) return false;
  SArbre* epithete = n->DonneDependantDroite(150);
  return !epithete || (EstMotDuNoeud(epithete, 117) && epithete->EstSansDependantPropre(false));
}
