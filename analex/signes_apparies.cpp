// The word-level detections of the per-position checks, and among them those
// of paired signs: a quotation mark or bracket without its partner, a
// quotation mark of a style other than the one chosen for its nesting level,
// a parenthesis inside another one. The framework has paired the signs of
// the sentence (PhraseImpl::DonneTypeJumeau, DonneNiveauIntron); nothing is
// counted here.
#include <algorithm>
#include <string_view>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/formes_erronees.h"
#include "analex/remplacements_lecture.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_regions_actives.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace pos = reglages_fr::pos;

namespace {

// Files `s` over `r` (origin 8), taking the state code of a doubtful `r`.
bool Remplace(Analex& a, Mot* r, Mot* s, typCateg categorie) {
  if (!InstalleRemplacement(a, r, s, categorie, 8)) return false;
  PrendsEtat(a, s, r);
  return true;
}

struct StyleGuillemets {
  char16_t ouvrant, fermant;
  NoMotFixe motOuvrant, motFermant;
};

// The quotation marks of the style values 0-4 (5 leaves the choice free).
constexpr StyleGuillemets kStyles[] = {
    {u'\u00AB', u'\u00BB', MotFixeGuillemetOuvrant, MotFixeGuillemetFermant},
    {u'\u2039', u'\u203A', MotFixeGuillemetSimpleOuvrant, MotFixeGuillemetSimpleFermant},
    {u'\u201C', u'\u201D', MotFixeGuillemetAnglaisOuvrant, MotFixeGuillemetAnglaisFermant},
    {u'\u2018', u'\u2019', MotFixeGuillemetAnglaisSimpleOuvrant, MotFixeApostrophe},
    {u'"', u'"', MotFixeGuillemetDroit, MotFixeGuillemetDroit},
};

bool EstDansNimbeo(const Analex& a) {
  const ContextePerso* c = a.DonneContextePerso();
  return c && c->DonnePrefsLing().EstDansNimbeo();
}

char16_t Caractere(const Mot* r) {
  const kdt::ChaineN& t = r->DonneChaineTexte();
  return t.Longueur() ? t[0] : u'\0';
}

// The pair of signs at `jeton` (opening or closing) is that of a call or a
// reference glued to the word before it («netstat(8)», «system("…")»): a
// literal, not an inserted passage.
bool EstPaireDAppel(const PhraseImpl& p, int jeton) {
  const int ouvrant = std::min(jeton, p.DonneNoJetonJumeau(jeton));
  return ouvrant > 0 && p.DonneNbBlancsOrig(ouvrant - 1) == 0 && p.DonneGenreJeton(ouvrant - 1) == 1;
}

// The quotation at `jeton` encloses a literal: no blank inside it, or it is
// the argument of a call («system("cd /tmp")»).
bool EstCitationLitterale(const PhraseImpl& p, int jeton) {
  if (p.DonneTypeJumeau(jeton) != 2) return false;
  const int ouvrant = std::min(jeton, p.DonneNoJetonJumeau(jeton)),
            fermant = std::max(jeton, p.DonneNoJetonJumeau(jeton));
  if (ouvrant > 0 && p.DonneNbBlancsOrig(ouvrant - 1) == 0 && p.PremierCarDuJeton(ouvrant - 1) == u'(' &&
      p.DonneTypeJumeau(ouvrant - 1) == 2 && EstPaireDAppel(p, ouvrant - 1))
    return true;
  for (int j = ouvrant; j < fermant; ++j)
    if (p.DonneNbBlancsOrig(j) != 0) return false;
  return true;
}

// The sign is typed right after an operator sign («Ctrl+]», «=(»): part of
// a key name or an expression, not a bracket of the text.
bool EstColleAUnOperateur(const PhraseImpl& p, int jeton) {
  if (jeton <= 0 || p.DonneNbBlancsOrig(jeton - 1) != 0) return false;
  const std::u16string_view operateurs = u"+-*/=<>|&^~\\@#";
  return operateurs.find(p.PremierCarDuJeton(jeton - 1)) != std::u16string_view::npos;
}

// Heuristic of ours: a closing parenthesis glued to a lone lower-case letter
// that stands after a blank or at the start («la ligne c) au-dessus») ends a
// list label, not a parenthesis of the text.
bool EstEtiquetteDeListe(const PhraseImpl& p, int jeton) {
  if (jeton <= 0 || p.PremierCarDuJeton(jeton) != u')' || p.DonneNbBlancsOrig(jeton - 1) != 0) return false;
  if (p.LgJetonDansTexteOrigAnalyse(jeton - 1) != 1) return false;
  const char16_t l = p.PremierCarDuJeton(jeton - 1);
  if (!kdt::UniCaractere::EstLettre(l) || kdt::UniCaractere::EstMajuscule(l)) return false;
  return jeton == 1 || p.DonneNbBlancsOrig(jeton - 2) != 0;
}

// A quotation mark of the wrong style for its level is replaced by the right
// one; a mark without partner gets its missing-partner detection (on the
// replacement when there is one).
void VerifieGuillemet(Analex& a, Mot* r) {
  const PhraseImpl* p = r->DonnePhrase();
  if (!p || EstDansNimbeo(a)) return;
  const int position = r->DonneDebut();
  const int niveau = p->DonneNiveauIntron(position);
  const std::int32_t sens = r->DonneIndicateurLexie();
  if (niveau == 0 || sens == 1) return;
  const bool ouvrant = sens == 0;
  Mot* porteur = r;
  const ReglagesFR* reglages = a.DonneReglagesFR();
  if (reglages && reglages->Booleen(pos::kEspacementsCorrigerGuillemets) && niveau <= 3 &&
      !EstCitationLitterale(*p, position)) {
    const reglages_fr::PositionReglage rangs[] = {pos::kGuillemetsPremierRang, pos::kGuillemetsDeuxiemeRang,
                                                  pos::kGuillemetsTroisiemeRang};
    const std::int32_t style = reglages->Entier(rangs[niveau - 1]);
    if (style >= 0 && style < static_cast<std::int32_t>(std::size(kStyles))) {
      const StyleGuillemets& s = kStyles[style];
      if (Caractere(r) != (ouvrant ? s.ouvrant : s.fermant))
        if (Mot* juste = a.DonneCopieMotFixe(ouvrant ? s.motOuvrant : s.motFermant)) {
          juste->MetsIndicateurLexie(sens);
          if (Remplace(a, r, juste, r->DonneCategorie())) {
            AjouteDetectionLexicale(*juste, "Typo_Guillemet_Fautif");
            porteur = juste;
          }
          EcarteSeul(a, r);
        }
    }
  }
  if (p->DonneTypeJumeau(position) == 0)
    AjouteDetectionLexicale(*porteur, ouvrant ? "Ponct_GuillemetFermantManquant" : "Ponct_GuillemetOuvrantManquant");
}

// The detection of a bracket, brace or tag without partner, by its character.
const char* DetectionSansJumeau(char16_t c) {
  switch (c) {
    case u'(':
      return "Ponct_ParentheseFermanteManquante";
    case u')':
      return "Ponct_ParentheseOuvranteManquante";
    case u'{':
      return "Ponct_AccoladeFermanteManquante";
    case u'}':
      return "Ponct_AccoladeOuvranteManquante";
    case u'[':
      return "Ponct_CrochetFermantManquant";
    case u']':
      return "Ponct_CrochetOuvrantManquant";
    case u'<':
      return "Ponct_BaliseFermanteManquante";
    case u'>':
      return "Ponct_BaliseOuvranteManquante";
    default:
      return nullptr;
  }
}

// A bracketing sign without partner gets its detection; a parenthesis of the
// second level is written as the bracket or dash the settings ask for. A
// closing dash is not written before a final sign or a colon: that
// replacement is silent.
void VerifieSigneApparie(Analex& a, ContexteAnalyse* contexte, Mot* r) {
  const PhraseImpl* p = r->DonnePhrase();
  if (!p) return;
  const int position = r->DonneDebut();
  const int niveau = p->DonneNiveauIntron(position);
  if (niveau == 0) return;
  const char16_t c = Caractere(r);
  if (p->DonneTypeJumeau(position) == 0 && !EstColleAUnOperateur(*p, position) && !EstEtiquetteDeListe(*p, position)) {
    // The sign stays a bracket: its reading as a plain punctuation sign,
    // which would hide the finding from the tree, is set aside.
    if (const char* nom = DetectionSansJumeau(c)) {
      AjouteDetectionLexicale(*r, nom);
      a.ElimineLecture(
          r, [](Mot* m) { return m->DonneCategorie() == 180; }, false, false, false, false, true);
    }
    return;
  }
  const ReglagesFR* reglages = a.DonneReglagesFR();
  if ((c != u'(' && c != u')') || niveau != 2 || !reglages ||
      !reglages->Booleen(pos::kParenthesesCorrigerParenthesesImbriquees) || EstPaireDAppel(*p, position))
    return;
  const bool crochets = reglages->Entier(pos::kParenthesesDeuxiemeRang) == 0;
  Mot* s = a.DonneCopieMotFixe(crochets ? (c == u'(' ? MotFixeCrochetOuvrant : MotFixeCrochetFermant)
                                        : MotFixeTiretCadratin);
  if (!s) return;
  bool silencieux = false;
  if (!crochets && c == u')') {
    RelaisAnalyseur* analyseur = a.DonneAnalyseur();
    const Mot* apres = analyseur
                           ? a.TrouveMotSuivant(
                                 r, [&](Mot* m) { return analyseur->EstSeparateurMemorise(contexte, m); }, false, false)
                           : nullptr;
    silencieux = apres && (EstCategorieDansGroupe(apres->DonneCategorie(), 610) || apres->DonneCategorie() == 185);
  }
  const bool installe = Remplace(a, r, s, s->DonneCategorie());
  if (silencieux && !installe) return;
  if (installe && !silencieux) AjouteDetectionLexicale(*s, "Typo_ParentheseImbriquee");
  EcarteSeul(a, r);
}

}  // namespace

bool Analex::VerifieDetectionsLecture(ContexteAnalyse* contexte, Mot*& r) {
  if (!VerifieAbreviationAEviter(contexte, r)) return false;
  const typCateg categorie = r->DonneCategorie();
  // A hyphen paired as the dash of an incise («venu - enfin - hier») stays a
  // dash: its reading as a plain punctuation sign is set aside.
  if (categorie == 188 && Caractere(r) == u'-')
    if (const PhraseImpl* p = r->DonnePhrase(); p && p->DonneTypeJumeau(r->DonneDebut()) == 2)
      ElimineLecture(
          r, [](Mot* m) { return m->DonneCategorie() == 180; }, false, false, false, false, true);
  if (r->ATrait(111) || r->ATrait(3172))
    VerifieImproprieteOuSymboleMonetaire(contexte, r);
  else if (categorie == 176)
    VerifieGuillemet(*this, r);
  else if (categorie == 189 || EstCategAccoladeOuCrochetOuParenthese(r))
    VerifieSigneApparie(*this, contexte, r);
  else if (PeutAvoirTraitRegional(r))  // the usage checks ask only those traits
    VerifieUsagesEtFormesErronees(contexte, r);
  else if (categorie == 45 || categorie == 51)
    VerifieCouleurInvariable(*this, r);
  return true;
}
