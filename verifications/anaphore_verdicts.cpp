// The agreement verdicts of a candidate for a pronoun (class, etat bits,
// disagreement tests) and the five vetoes of a candidate.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }

}  // namespace

// ---- Class and verdict --------------------------------------------------------------------------------

void Anaphore::ClassePronom(SArbre* p) {
  // The reset comes before the null test, so a missing or unmatched pronoun has class 0, which
  // EvalueAccord sends to its default case.
  classe = 0;
  if (!p || !p->mot) return;
  const std::uint8_t g = p->DonneGenreLex(), n = p->DonneNombreLex();
  if (p->mot->EstCategorie(113) && p->DonnePersonne() == 4) {
    if (g == 1) classe = 1;
    if (g == 2) classe = 2;
  } else if (p->mot->EstCategorie(148)) {
    // Number 2 gives class 4 whatever the gender. In number 1, genders 3, 2 and 1 give classes 3,
    // 5 and 6; any other combination stays at 0.
    if (n == 2)
      classe = 4;
    else if (n == 1)
      classe = g == 3 ? 3 : g == 2 ? 5 : g == 1 ? 6 : 0;
  } else if (p->mot->EstCategorie(108) && p->DonnePersonne() == 2) {
    classe = n == 1 ? 8 : 7;
  }
}

void Anaphore::EvaluePronom(ContexteAnalyse* c, Maman* l) {
  const Antecedent& m = *antecedent;
  // Genders are compared as bits: 1 against 2 shares none and eliminates the candidate, while 3
  // overlaps both. A retained gender of 3 skips the test, and elimination skips the agreement
  // verdict.
  if (m.ADrapeau(79) && m.ADrapeau(69) && m.genreRetenu != 3 && !(m.genre & l->noeud->DonneGenreLex())) {
    Elimine(10);
    return;
  }
  EvalueAccord(c, l);
}

void Anaphore::EvalueAccord(ContexteAnalyse* c, Maman* l) {
  // Clears the five low bits so that a new evaluation does not pile up on the last one; the higher
  // bits of `etat` are kept.
  etat &= static_cast<std::uint16_t>(~0x1Fu);
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) {
    etat |= 0x1;
    return;
  }
  // Leaves the low bits at zero: a head that is neither a verb nor a participle without auxiliary
  // gives no verdict.
  if (!h->EstVerbe() && !h->EstParticipeSansAuxiliaire()) return;
  SArbre* v = DonneNoeudVerbeConjugue(h);
  if (!v) v = h;
  EvalueMarqueGenre(c, p, h);
  EvalueMarqueNombre(p);
  // Must follow the two mark evaluations above. With flag 125, or with neither agreement mark set,
  // the candidate keeps its cleared verdict bits.
  if (ADrapeau(125) || (!accordGenre && !accordNombre)) return;
  bool g = false, n = false;
  switch (classe) {
    case 1:
    case 2: {
      const bool inv = c->EssaieAccordSujetInverse(l);
      // Gender and number are judged separately: with both marks set and an accepted inversion,
      // `etat` receives 0x1 and 0x4 together.
      if (accordGenre) etat |= 0x1;
      if (!accordNombre) return;
      // The verb has no form for the antecedent's number: the pronoun stays.
      etat |= inv ? 0x4 : 0x1;
      return;
    }
    case 3:
    case 4:
    case 5:
    case 6: {
      SArbre* d50 = h->DonneDependantDroite(50);
      if (EvalueAccordNoeud(c, p, this, &g, &n) || (d50 && EvalueAccordNoeud(c, d50, this, &g, &n))) {
        // This matters for the 0x2 exit below, where it can leave 0x1 set beside 0x2; every other
        // path through these classes sets 0x1 anyway.
        if ((g && accordGenre) || accordNombre) etat |= 0x1;
      } else if (ParticipeEnDesaccordAvecCandidat(c, h, p, l, this, &g)) {
        if (n && accordNombre) etat |= 0x1;
      }
      if (accordGenre && p->DonneGenreLex() == 3 && !accordNombre) {
        etat |= 0x2;
        return;
      }
      etat |= 0x1;
      return;
    }
    case 7:
    case 8:
      // Bit 0x4 needs three things: no participle disagreement, class 7, and either a pronoun of
      // number 3 or no number mark. Class 8 gets 0x1 in both outcomes.
      if (!ParticipeEnDesaccordAvecCandidat(c, h, p, l, this, &g)) {
        if (classe == 7 && (p->DonneNombreLex() == 3 || !accordNombre))
          etat |= 0x4;
        else
          etat |= 0x1;
        return;
      }
      etat |= 0x1;
      return;
    default:
      etat |= 0x1;
  }
}

// ---- Disagreement tests ------------------------------------------------------------------------------

bool EvalueAccordNoeud(ContexteAnalyse* c, SArbre* n, Anaphore* q, bool* g, bool* nb) {
  // On a verb only the number is tested and `*g` is left as it was, so callers must initialise it.
  if (n->EstVerbe()) {
    *nb = !CandidatCompatibleEnNombre(q, n);
    return *nb;
  }
  *g = !CandidatCompatibleEnGenre(c, q, n, false) && !(n->DonneGenreLex() == 2 && q->ADrapeau(66));
  *nb = !CandidatCompatibleEnNombre(q, n);
  return *g || *nb;
}

bool CandidatEnDesaccord(ContexteAnalyse* c, SArbre* p, Maman* l, SArbre* h, Anaphore* q, bool* genre, bool* nombre,
                         bool* inverse) {
  bool g = false, n = false;
  bool reponse = false;
  if (EstCateg(p, 113)) {
    if (EvalueAccordNoeud(c, p, q, &g, &n)) {
      if (inverse && c->EssaieAccordSujetInverse(l)) *inverse = true;
      reponse = true;
    }
  } else if (EstCateg(p, 148)) {
    SArbre* d50 = h ? h->DonneDependantDroite(50) : nullptr;
    // The tests stop at the first disagreement, so `g` and `n` describe the last test run, not the
    // sum of all three. The participle test can also raise `g` while answering false.
    reponse = EvalueAccordNoeud(c, p, q, &g, &n) || ParticipeEnDesaccordAvecCandidat(c, h, p, l, q, &g) ||
              (d50 && EvalueAccordNoeud(c, d50, q, &g, &n));
  } else if (EstCateg(p, 108) && p->DonnePersonne() == 2) {
    reponse = ParticipeEnDesaccordAvecCandidat(c, h, p, l, q, &g);
  }
  if (genre) *genre = g;
  if (nombre) *nombre = n;
  return reponse;
}

bool SontEnDesaccordDetail(ContexteAnalyse* c, SArbre* p, SArbre* h, SArbre* n, bool* genre, bool* nombre,
                           bool* inverse, Maman* l) {
  // Asking for the inversion without giving a link counts as a disagreement, and the outputs are
  // left untouched.
  if (inverse && !l) return true;
  bool g = !SontCompatiblesEnGenre(c, n, p, false);
  // With the auxiliary «avoir», a head of category 205 must also match the nominal's gender, not
  // only the pronoun.
  if (h && EstCateg(p, 148) && EstCateg(h, 205)) {
    SArbre* aux = h->DonneAuxiliaire();
    if (aux && aux->mot && aux->mot->EstMotFixe(MotFixeAvoir) && !SontCompatiblesEnGenre(c, h, n, false)) g = true;
  }
  const bool nb = !SontCompatiblesEnNombre(n, p);
  // An accepted inversion does not change the answer, which remains a disagreement; the caller
  // weighs `inverse` itself.
  if (nb && inverse && EstCateg(p, 113) && l && c->EssaieAccordSujetInverse(l)) *inverse = true;
  if (genre) *genre = g;
  if (nombre) *nombre = nb;
  return g || nb;
}

bool SontEnDesaccord(ContexteAnalyse* c, SArbre* p, SArbre* h, SArbre* n) {
  return SontEnDesaccordDetail(c, p, h, n, nullptr, nullptr, nullptr, nullptr);
}

bool ParticipeEnDesaccordAvecCandidat(ContexteAnalyse* c, SArbre* v, SArbre* p, Maman*, Anaphore* q, bool* sortie) {
  if (sortie) *sortie = false;
  if (!v || !v->mot || !v->EstVerbe() || !v->DonneAuxiliaire()) return false;
  // Without a compound tense with «avoir», the test goes on only if the pronoun is of category 108
  // or the verb has such a dependent on its left.
  if (!v->EstTempsComposeAvecAvoir() && !EstCateg(p, 108) &&
      !v->ChercheDependantGaucheSelon([](SArbre* x) { return EstCateg(x, 108); }, false))
    return false;
  if (v->mot->AParticipePasseInvariable(0) || ArbreATrait2091SansAntecedentPropre(c, v, q) ||
      v->EstFaireOuLaisserAvecInfinitif() || v->EstLEchapperBelle(v->DonneDependant(51), p))
    return false;
  SArbre* x = v->DonneDependantDroite(83);
  const std::uint8_t genreAnt = q->DonneGenreAntecedent();
  if (c->EvalueAccordParticipe(nullptr, v, p, x, 1)) {
    // It disagrees already: the candidate's gender is what would mend it.
    if (sortie) *sortie = p->DonneGenreLex() == 3 && genreAnt != 3 && v->DonneGenreLex() != genreAnt;
    return false;
  }
  // The pronoun takes the candidate's gender and number for the trial only.
  Mot* m = p->mot;
  // Saved because the trial writes into the pronoun's own word, which the tree goes on using. All
  // three values must be put back before any return added after this point.
  const std::uint8_t genre = m->DonneGenre(), genreSem = m->DonneGenreSauve(), nombre = m->DonneNombre();
  p->ImposeGenre(DonneGenreAttendu(p, q), false);
  const std::uint8_t n = DonneNombreAttendu(c, p, q);
  // An expected number other than 1 or 2 leaves the pronoun's own number in place for the trial.
  if (n == 1 || n == 2) p->MetsNombreLex(n);
  const bool desaccord = c->EvalueAccordParticipe(nullptr, v, p, x, 1) != 0;
  m->MetsGenreLex(genre);
  m->MetsGenreSem(genreSem);
  m->MetsNombreLex(nombre);
  if (sortie) *sortie = desaccord;
  return desaccord;
}

bool ArbreATrait2091SansAntecedentPropre(ContexteAnalyse*, SArbre* v, Anaphore* q) {
  if (!v || !v->ATrait(2091) || v->DonneDependant(83)) return false;
  // Flag 125 settles the matter without looking at the antecedent's node; otherwise that node must
  // exist and pass the tests below.
  if (q->ADrapeau(125)) return true;
  SArbre* a = q->DonneArbreAntecedent();
  return a && a->mot && a->mot->DonneEtatCasse() != 1 && !a->AInfoFlexionSauf(1783) && !a->AInfoFlexionSauf(1726);
}

// ---- Vetoes -------------------------------------------------------------------------------------------------

bool VetoPossessif(ContexteAnalyse* c, Anaphore* a, Maman* l, bool verifie, std::uint8_t code) {
  if (!a) return false;
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  bool g = false, n = false;
  const bool d = CandidatEnDesaccord(c, p, l, h, a, &g, &n);
  if (verifie && d) {
    const std::uint8_t np = p->DonneNombreLex();
    // The possessor mark has to match the pronoun's number: 4 goes with number 1 and 32 with
    // number 2. A number disagreement then vetoes, except for a candidate of `lien` 2 under an
    // existing head, which is let through without the flag tests below.
    if ((n && ((np == 1 && code == 4) || (np == 2 && code == 32))) ||
        (g && (code == 4 || code == 32) && p->DonnePersonne() == 4))
      return !(h && a->lien == 2);
  }
  if (!a->ADrapeau(92) && !a->ADrapeau(93)) return false;
  if (d) return true;
  // Under flag 93 gender 1 escapes the veto, and under flag 92 gender 2 does. An agreeing
  // candidate of gender 3 with either flag is still vetoed.
  if (a->ADrapeau(93) && a->DonneGenreAntecedent() == 1) return false;
  return !(a->ADrapeau(92) && a->DonneGenreAntecedent() == 2);
}

bool VetoSujetDeTournure(ContexteAnalyse* c, Anaphore* a, Maman* l) {
  SArbre* h = Tete(l);
  if (!a || !h || l->relation != 295) return false;
  // A root head that opens the sentence with only 295 and 238 on its right vetoes every candidate,
  // without testing agreement.
  if (!l->mere->mere && ArbreATraitParmi1272(h) && CommenceLaPhrase(h) &&
      h->DependantsDroiteTousParmiCodes(false, {295, 238}))
    return true;
  if (h->DonneCategorie() == 282 || (h->ATraitSyntaxique(77) && ArbreATraitParmi1272(h) && !h->ATraitSyntaxique(12)))
    return !CandidatAccordable(c, a, l->noeud, false);
  return false;
}

bool VetoDesaccordMarque(ContexteAnalyse* c, Anaphore* a, Maman* l) {
  return a && a->ADrapeau(110) && CandidatEnDesaccord(c, l->noeud, l, Tete(l), a);
}

bool VetoAccompagnementAvec(ContexteAnalyse*, Anaphore* a, Maman* l) {
  if (!a) return false;
  SArbre* p = l->noeud;
  // A pronoun of number 1 that fits the candidate's number ends the test here; a pronoun of any
  // other number goes on even when it fits.
  if (CandidatCompatibleEnNombre(a, p) && p->DonneNombreLex() == 1) return false;
  Maman* racine = DonneRacineMaman(l);
  SArbre* r = racine ? racine->noeud : nullptr;
  if (!r) return false;
  // One node of category 345 anywhere in the searched tree is enough for the veto, with no regard
  // to the candidate.
  if (r->ChercheDansDependants([](SArbre* x, void*) { return x->DonneCategorie() == 345; }, nullptr, true)) return true;
  SArbre* avec = nullptr;
  r->ChercheDansDependants(
      [](SArbre* x, void* sortie) {
        SArbre* i = x->DonneIntroducteur();
        if (!i || !i->mot || !i->mot->EstMotFixe(MotFixeAvecPrep)) return false;
        *static_cast<SArbre**>(sortie) = x;
        return true;
      },
      &avec, true);
  // The complement introduced by «avec» vetoes the candidate only if it shares inflection
  // information with the antecedent's node.
  SArbre* t = a->DonneArbreAntecedent();
  return avec && t && avec->PartageInfoFlexionAvec(t);
}

bool VetoDesaccordGenreMarque(ContexteAnalyse* c, Anaphore* a, Maman* l) {
  if (!a) return false;
  bool g = false, n = false;
  // The answer is dropped on purpose in favour of `g`, which the participle test can raise without
  // reporting a disagreement.
  CandidatEnDesaccord(c, l->noeud, l, Tete(l), a, &g, &n);
  return g && a->ADrapeau(122);
}

bool VetosCandidat(ContexteAnalyse* c, Anaphore* a, Maman* l, bool verifie, std::uint8_t code) {
  // Evaluation stops at the first veto; `verifie` and `code` affect only the possessive one.
  return VetoPossessif(c, a, l, verifie, code) || VetoSujetDeTournure(c, a, l) || VetoDesaccordMarque(c, a, l) ||
         VetoAccompagnementAvec(c, a, l) || VetoDesaccordGenreMarque(c, a, l);
}

bool TrouveDeterminantPossessif(SArbre* n, std::uint8_t* marque) {
  SArbre* d = n->DonneDependantGauche(122);
  if (!d || !d->ATrait(1072) || !d->mot) return false;
  const int m = DonneMarquePossesseur(d->mot);
  // Only the marks 4 and 32, the two VetoPossessif compares, are accepted. On any failure
  // `*marque` is not written, so the caller must check the result first.
  if (m != 4 && m != 32) return false;
  *marque = static_cast<std::uint8_t>(m);
  return true;
}
