// Checks of an epithet that follows a noun complement or another epithet of
// its noun (relation 150), of «nécessaire» / «possible» with «si», and of the
// epithets of pronouns («nous autres», «lui seul»). Read-only on the trees;
// they scale the context's `poids`, and the pronoun check may keep down
// syntactic trait 17.
#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles_epithetes_refus.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_determinants_quantites.h"

namespace {

bool Partagent(std::uint8_t a, std::uint8_t b) { return (a & b) != 0; }
std::uint16_t CategorieMot(SArbre* n) { return n && n->mot ? n->mot->DonneCategorie() : 0; }

// A noun of the adjective's gender and number.
bool EstNomDeMemeGenreEtNombre(SArbre* n, SArbre* a) {
  return CategorieMot(n) == 45 && Partagent(n->DonneGenreLex(), a->DonneGenreLex()) &&
         Partagent(n->DonneNombreLex(), a->DonneNombreLex());
}

// The node ends where its word ends, or only parenthetical or fixed links,
// or right dependants 321 or 25, follow its word.
bool FinitAvecSonMotLarge(SArbre* n) {
  if (!n->mot || n->DonneFin() == n->mot->DonneFin()) return true;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite) || !l.dependant || l.dependant->DonneDebut() < n->mot->DonneFin()) continue;
    if (l.indicateurs & (kLienInterne | kLienIncident | kLienFige)) continue;
    if (l.relation == 321 || l.relation == 25) continue;
    return false;
  }
  return true;
}

// A right dependant 94 without syntactic trait 1 or without left dependant
// 245; with `relative`, also a left dependant 257 or a relative 271 of category 454.
bool AComplementOuRelative(SArbre* n, bool relative) {
  if (SArbre* k = n->DonneDependantDroite(94); k && (!k->ATraitSyntaxique(1) || !k->DonneDependantGauche(245)))
    return true;
  if (!relative) return false;
  if (n->DonneDependantGauche(257)) return true;
  SArbre* r = n->DonneDependantDroite(271);
  return r && r->DonneCategorie() == 454;
}

// A determiner of trait 1064 masculine singular, or of trait 1066 singular.
bool EstDeterminantSingulier(Mot* m) {
  return EstTrait1064EtNombreEgal1EtGenreEgal1(m) || (m->ATrait(1066) && m->DonneNombre() == 1);
}

bool EstDeterminant1064Ou1066OuQuantitatif(Mot* m) {
  return (m->DonneCategorie() == 53 && (m->ATrait(1064) || m->ATrait(1066))) ||
         m->EstMotFixe(static_cast<NoMotFixe>(500)) || m->EstMotFixe(static_cast<NoMotFixe>(498));
}

bool EstDeterminantSingulierOuAdjectif(Mot* m) {
  return EstDeterminantSingulier(m) || EstDeterminantSingulierOuAdjectifApres(m);
}

// A reading before a noun of quantity fits the singular reading of step 1.
bool EstDeterminantAvantQuantite(SArbre* nom) {
  if (nom->ATrait(1419) && nom->TrouveMotPrecedent(EstDeterminant1064Ou1066OuQuantitatif)) return true;
  if ((EstMotDuNoeud(nom, 1126) || EstMotDuNoeud(nom, 1231) || EstMotDuNoeud(nom, 1312)) &&
      nom->TrouveMotPrecedent(EstDeterminantSingulierOuAdjectif))
    return true;
  if ((ArbreEstTrait1166OuFraction(nom) || nom->ATrait(1195)) && nom->TrouveMotPrecedent(EstDeterminantSingulier))
    return true;
  return nom->TrouveMotPrecedent(EstTrait1064EtNombreEgal1) != nullptr;
}

bool EstParenthese(Mot* m) { return m->DonneCategorie() == 179; }

// The introducer is «à» or «de» (categories 5 and 6).
bool EstPrepositionAOuDe(SArbre* i) { return CategorieMot(i) == 5 || CategorieMot(i) == 6; }

}  // namespace

// A noun of trait 1419 whose determiner marks a quantity: a title
// determiner, a plural determiner of trait 1064 or 1066, «quelque» or
// «plusieurs». The further determiner tests of «nombre», «quantité», «taux»
// and other nouns are not described: those answer false.
bool EstQuantifieMarque(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  if (!d || !n->ATrait(1419)) return false;
  if (d->EstDeterminantDeTitre()) return true;
  if (!d->mot) return false;
  return EstDeterminant1064Ou1066OuQuantitatif(d->mot) &&
         (d->mot->EstMotFixe(static_cast<NoMotFixe>(500)) || d->mot->EstMotFixe(static_cast<NoMotFixe>(498)) ||
          Partagent(d->DonneNombreLex(), 2));
}

bool ContexteAnalyse::VerifieEpitheteApresEpithete(SArbre* a, SArbre* n, SArbre* e) {
  // 1.
  if (e->ATrait(996)) {
    DivisePoidsParQuatre();
    return true;
  }
  // 2.
  if (e->AInfoFlexion(1547) && e->DependantsTousParmiCodes(false, {17, 208}) &&
      a->DependantsGaucheTousParmiCodes(false, {32}))
    return true;
  // 3. An adjective that also reads as an adverb after a participle.
  if (CategorieMot(e) == 208 && a->ATrait(1005) && a->mot && a->mot->AAutreLectureDeCategorie(35) &&
      a->DonneGenreLex() != 2) {
    MultipliePoids(a->EstSansDependantPropre(false) ? 44 : 64);
    return true;
  }
  // 4.
  if (e->FinitAvecSonMot(false) || !e->EstSansMarquesAppariees() || !a->EstSansMarquesAppariees()) return true;
  // 5.
  if (CategorieMot(a) == 208 && !a->FinitAvecSonMot(false)) {
    MultipliePoids(108);
    return true;
  }
  // 6.
  if (a->DonneCategorie() == 285 && Partagent(a->DonneGenreLex(), n->DonneGenreLex()) &&
      Partagent(a->DonneNombreLex(), n->DonneNombreLex()) &&
      !n->TrouveDependantDroiteAvecDonnee(
          [](SArbre* x, void* adj) { return EstNomDeMemeGenreEtNombre(x, static_cast<SArbre*>(adj)); }, a, false))
    return true;
  if (!e->ATrait(2570)) return false;
  SArbre* x = e->DonneDependantDroite(89);
  if (!x || CategorieMot(x) != 45 || !x->ATrait(1114)) return false;
  return !Partagent(x->DonneGenreLex(), a->DonneGenreLex()) || !Partagent(x->DonneNombreLex(), a->DonneNombreLex());
}

bool SArbre::EstOrdinalOuAutreDetermine(SArbre* o) {
  // An ordinal, or «autre» with a determiner that marks it.
  if (ACategorieDeMot(this, 75) || ACategorieDeMot(this, 73) || EstAutreDetermine(0)) return true;
  if (EstMotDuNoeud(this, 769)) {
    if (SArbre* d = DonneDependantGauche(122)) {
      if (d->ATrait(1064) || EstCategorieDansGroupe(d->DonneCategorie(), 582) ||
          (ACategorieDeMot(d, 53) && d->ATrait(1080) && !EstMotDuNoeud(d, 489)) || DonneDependantGauche(215))
        return true;
    }
  }
  // A quantity noun, a percentage, or a group before «pour» (279).
  return (ATrait(1421) && EstQuantifieMarque(this) && !AComplementOuRelative(this, true)) ||
         EstTrait1336EtDependantGauche122EtGroupeCateg582EtAutres() ||
         (DonneCategorie() == 510 && o && o->DonneCategorie() == 279);
}

bool ContexteAnalyse::VerifieEpitheteApresComplement(SArbre* a, SArbre* n, SArbre* c, bool f1, bool f2) {
  SArbre* e = c->DonneDependantDroite(150);
  // 1. A noun of quantity with a singular determiner.
  if (n->ATrait(1421) && !AComplementOuRelative(n, true) &&
      (c->DonneCategorie() == 404 || c->DonneCategorie() == 406) && EstDeterminantAvantQuantite(n)) {
    if (e) MultipliePoids(108);
    return true;
  }
  // 2-3.
  if (EstMotDuNoeud(n, 769) && a->EstSansMarquesAppariees()) MultipliePoids(83);
  if (c->DonneDependantDroite(225)) DivisePoidsParQuatre();
  // 4. The complement's own epithet, by its length.
  if (e && !e->FinitAvecSonMot(false) && e->EstSansMarquesAppariees() && a->EstSansMarquesAppariees()) {
    if (CategorieMot(a) != 208 || a->FinitAvecSonMot(false)) {
      const std::uint32_t mots = e->DonneNbMots();
      MultipliePoids(mots < 4 ? 115 : mots <= 8 ? 102 : 76);
    } else {
      MultipliePoids(121);
    }
  }
  // 5.
  SArbre* i = c->DonneIntroducteur();
  SArbre* d = c->DonneDependantDroite(92);
  SArbre* b = c->DonneDependantDroite(94);
  SArbre* x = nullptr;
  // 6.
  if (d) {
    const std::uint16_t k = d->DonneCategorie();
    if (!EvalueAccordQualificatifEntreDeuxNoyaux(a, n, d, k == 389 || k == 390 || k == 404 || k == 406, nullptr, true,
                                                 false))
      return false;
    if (a->EstSansMarquesAppariees() && d->DonneDependantDroite(271)) return false;
    if (!b) return true;
    x = b;
  } else if (!b || b->DonneCategorie() == 692) {
    // 7.
    const bool independant = a->EstEnonceIndependant(this);
    const bool prep = (i && !EstPrepositionAOuDe(i) &&
                       (c->EstCategNominalePourPreposition(false) || c->EstConditionEtTrait1127(false))) ||
                      c->DonneCategorie() == 403 || c->DonneDependantGauche(252) != nullptr;
    if (prep && !independant && (!a->TrouveMotPrecedent(EstParenthese) || !c->DonneDependantDroite(150))) {
      MultipliePoids(96);
      return true;
    }
    if (f1 || f2 || !i) return true;
    if (EstPrepositionAOuDe(i)) {
      if ((EstMotDuNoeud(n, 936) || EstMotDuNoeud(n, 764)) && c->ATrait(1126)) {
        DivisePoidsParDeux();
      } else if (CategorieMot(c) == 45 && c->EstImmediatementAvant(a, false) && c->EstDetermine() &&
                 c->DonneGenreLex() != 3 && c->DonneNombreLex() != 3 &&
                 (a->DonneGenreLex() != 3 || a->DonneNombreLex() != 3) &&
                 Partagent(a->DonneGenreLex(), c->DonneGenreLex()) &&
                 Partagent(a->DonneNombreLex(), c->DonneNombreLex())) {
        MultipliePoids(108);
      }
      return true;
    }
    if ((EstMotDuNoeud(i, 1439) || EstMotDuNoeud(i, 1472) || EstMotDuNoeud(i, 1466)) && !independant &&
        !EvalueAccordQualificatifEntreDeuxNoyaux(a, n, c, false, nullptr, true, false)) {
      if (!c->EstCategNominalePourPreposition(false) && !c->EstConditionEtTrait1127(false))
        MultipliePoids(108);
      else
        MultipliePoids(a->EstSansDependantPropre(false) ? 38 : 96);
    }
    return true;
  } else {
    // 8.
    x = b;
  }
  // 9.
  return EvalueAccordQualificatifEntreDeuxNoyaux(a, n, x, false, nullptr, true, false) &&
         (!a->EstSansMarquesAppariees() || !x->DonneDependantDroite(271));
}

bool ContexteAnalyse::PenaliseEpitheteEntreComplementEtEpithete(SArbre* a, SArbre* c, SArbre* e, SArbre* n) {
  std::uint8_t facteur = 64;
  if (!e->FinitAvecSonMot(false) && !FinitAvecSonMotLarge(c)) {
    facteur = 57;
  } else if (!a->FinitAvecSonMot(false) || a->EstEnonceIndependant(this)) {
    if (!c->EstDetermine() && a->EstEnonceIndependant(this)) return true;
    facteur = 121;
  } else if (n->EstLienFigeOuMarqueVers(e) && e->EstSansDependantPropre(false) &&
             c->DependantsTousParmiCodes(false, {249})) {
    if (Partagent(a->DonneGenreLex(), n->DonneGenreLex()) && !Partagent(a->DonneGenreLex(), c->DonneGenreLex()))
      return true;
    facteur = 96;
  }
  MultipliePoids(facteur);
  return true;
}

bool ContexteAnalyse::PenaliseNecessaireOuPossible(SArbre* a, SArbre* n, SArbre* e) {
  const std::uint8_t nombre = a->DonneNombreLex();
  // 1.
  if (e) {
    if (Partagent(nombre, e->DonneNombreLex()))
      MultipliePoids(108);
    else
      DivisePoidsParDeux();
  }
  // 2.
  const bool si = ArbreEstNecessaireOuPossibleAvecSi(a, false) && a->ATraitSyntaxique(21);
  const bool accord = Partagent(nombre, n->DonneNombreLex()) || (nombre == 2 && n->EstCoordination());
  // 3-4.
  if (si) {
    MultipliePoids(nombre != 1 && accord ? 96 : 44);
  } else if (a->TermineLaPhrase(this)) {
    if (!(nombre == 2 && accord)) MultipliePoids(44);
  } else if (nombre == 1 && n->DonneNombreLex() != 1) {
    MultipliePoids(44);
  }
  return true;
}

bool ContexteAnalyse::VerifiePronomAvecAdjectif(SArbre* p, SArbre* a, bool marque) {
  // 1.
  if (CategorieMot(p) == 109 && p->MotADrapeauMorpho4(false)) return false;
  // 2-3.
  if (marque) BloqueTrait(17);
  if (!a->EstSansDependantPropre(false) || !p->EstSansDependantPropre(false)) return false;
  // 4. «lui seul», «eux-mêmes».
  if ((p->ATrait(1439) && EstMotDuNoeud(a, 223)) || (p->ATrait(1437) && EstMotDuNoeud(a, 146))) return true;
  // 5. «nous autres», «eux autres».
  if (!EstMotDuNoeud(a, 32)) return false;
  return ArbreEstMotNousPronPers1397OuNsPronPers1399(p) || ArbreEstMotVousPronPers1404OuVsPronPers1406(p) ||
         (EstMotDuNoeud(p, 1394) && p->DonneGenreLex() == 1 && p->DonneNombreLex() == 2);
}
