// Shared predicates of the rule tests, written: the extended trait test of
// trait propagation and the gender and possessive checks of determined nouns.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_sujets_verbes_accords.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_ponctuation_limites.h"

// Tests one lexical trait of a node and the fit between a head and its dependant, mostly for
// determined nouns. The ContexteAnalyse checks read a syntactic trait on the head h. If it is
// absent the pair is accepted unchanged; otherwise false refuses the pair, and accepting after a
// full check removes the trait from the context. Gender and number values are read as bits, 3
// being both.
bool ArbreATraitBitTransmissible(std::uint16_t n, SArbre* s) {
  TraitsLexicaux bit;
  if (!s->ATraitsMasque(DonneTraitsUnePosition(bit, n))) return false;
  if (n == 9) return s->ATraitSyntaxique(7);
  if (n != 76 && n != 108) return true;
  // Traits 76 and 108 also depend on the subject: without one the trait holds, but a subject word
  // that ends at or before the node's own word starts refuses it.
  SArbre* sujet = s->DonneDependant(295);
  if (!sujet) return true;
  if (s->mot && sujet->mot && s->mot->DonneDebut() >= sujet->mot->DonneFin()) return false;
  if (n == 108) return sujet->EstDeterminationComplete(nullptr, false);
  return EstCategorieDansGroupe(sujet->DonneCategorie(), 632);
}

// A bare core, a coordination with an own dependant before its first member,
// or a group whose dependants are only complements and epithets (92, 215,
// 151, 150, 209) where the complement 92, when there is one and no epithet
// 150 of category 520 or 366, is of category 389, 390, 404 or 406.
bool SArbre::ADependantsGaucheAdmis() {
  if (EstNoyauNu()) return true;
  if (EstCoordination() && static_cast<Coordonnant*>(this)->ADependantAvantPremierMembre()) return true;
  static constexpr std::uint16_t kAdmis[] = {92, 215, 151, 150, 209};
  if (!DependantsTousParmi(false, nullptr, nullptr, false, 5, kAdmis)) return false;
  SArbre* epithete = DonneDependantDroite(150);
  if (epithete && (epithete->DonneCategorie() == 520 || epithete->DonneCategorie() == 366)) return true;
  SArbre* f = DonneDependant(92);
  if (!f) return true;
  const std::uint16_t c = f->DonneCategorie();
  return c == 389 || c == 390 || c == 404 || c == 406;
}

bool SArbre::ATraitSerie2499(bool option) {
  // For a category 51 node that passes this test the caller's option is the whole answer, and the
  // trait list below is not consulted.
  if (DonneCategorie() == 51 && EstTrait985OuTrait981EtAutres3EtCategAdjectif51()) return option;
  static constexpr std::int32_t kTraits[] = {2509, 2510, 2511, 2499, 2512, 2513};
  for (std::int32_t t : kTraits)
    if (ATrait(t)) return true;
  return false;
}

bool ContexteAnalyse::EvalueGenreAvecTrait88(SArbre* h, SArbre* d) {
  if (!h->ATraitSyntaxique(88) || !d) return true;
  const std::uint8_t gd = d->DonneGenreLex();
  const std::uint8_t gh = h->DonneGenreLex();
  // With d at 2 and h at 1 the pair fails unless the head's word has the 2028/2029 exemption. With
  // d at 3, a left dependant 151 or a right dependant 150 must have exactly the head's gender.
  if ((gd == 3 || gd != gh) && !(h->mot && h->mot->ATrait2028Ou2029Actif())) {
    if (gd != 3) return false;
    SArbre* e = h->DonneDependantGauche(151);
    if (!(e && e->DonneGenreLex() == gh)) {
      SArbre* f = h->DonneDependantDroite(150);
      if (!(f && f->DonneGenreLex() == gh)) return false;
    }
  }
  EnleveTrait(88);
  return true;
}

bool ContexteAnalyse::EvaluePossessifEtPronom(SArbre* h, SArbre* d) {
  if (!h->ATraitSyntaxique(89)) return true;
  SArbre* p = h->DonneDependantDroite(92);
  if (!p || !p->mot || p->mot->DonneCategorie() != 109 || p->DonneCategorie() != 390 || p->EstCoordination())
    return true;
  const std::uint8_t a = p->DonnePersonne();
  const std::uint8_t b = p->DonneNombreLex();
  if (d->ATrait(1072)) {
    const std::uint8_t c = d->mot ? d->mot->DonneAttribut442() : 0;
    bool admis = false;
    // Person 1 singular needs attribute 442 equal to 1 and plural needs 8; person 2 needs 2 or 16.
    // A number of 3 takes the plural test, and another person is refused.
    if (a == 1) admis = (b == 1 && c == 1) || ((b & 2) && c == 8);
    if (a == 2) admis = (b == 1 && c == 2) || ((b & 2) && c == 16);
    if (!admis) return false;
    EnleveTrait(89);
    return true;
  }
  if (d->ATrait(1066) || d->ATrait(1067) || d->ATrait(1068) || (d->mot && d->mot->EstMotFixe(502))) return false;
  MultipliePoids(96);
  EnleveTrait(89);
  return true;
}

bool ContexteAnalyse::EstParagrapheComplet() { return EstDebutDeParagraphe() && EstFinDeParagraphe(false); }
