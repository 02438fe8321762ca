// The two small neighbour passes of the per-position checks: words whose
// category depends on their neighbours (cited words, interjections that are
// also conjunctions, «niveau», the noun «par», nouns of trait 3683, regional
// readings), and verb readings against the personal pronoun next to them.
#include "analex/passes/notation_passes.h"
#include "analex/predicats_lectures.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_regions_actives.h"

namespace {

using namespace passes;

bool EstVirguleOuPonctuationForte(Mot* m) { return EstCategVirguleOuCategSigneDePonctuation180EtTrait1232EtAutres2(m); }
bool EstVirguleOuPonctuation1232Ou1234(Mot* m) {
  return m->EstCategorie(184) || (m->EstCategorie(180) && (m->ATrait(1232) || m->ATrait(1234)));
}

// Step 1: the other readings of a cited word in a formatted run weigh less.
void MotsCites(const Position& x) {
  Mot* a = x.Sure(Cat<724>, [](Mot* m) { return m->EstCategorie(724) && m->EstSegmentFormate1(false); });
  if (a)
    x.Echelle(
        a, [](Mot* m) { return !(m->EstCategorie(724) && m->EstSegmentFormate1(false)); }, 85);
}

// Whether the word after an interjection that starts its sentence opens
// what follows («bon, …», «ah non, …»).
bool OuvreLaSuite(const Position& x, Mot* i) {
  auto ouvreAvecX = [&x](Mot* w) {
    if (!w->ATrait(3844)) return false;
    if (x.Suivant(w, EstVirguleOuPonctuationForte, true)) return true;
    Mot* suite = x.Suivant(
        w,
        [](Mot* m) {
          return m->ATrait(3679) || m->EstMotFixe(MotFixeNonAdv) || m->EstMotFixe(MotFixeSiAdvCorrel) ||
                 m->EstMotFixe(MotFixeSoitAdv) || m->EstMotFixe(MotFixeAlorsAdv) || m->EstCategorie(144);
        },
        true);
    return suite && x.Suivant(suite, EstVirguleOuPonctuationForte, true);
  };
  if (x.Suivant(i, ouvreAvecX, true)) return true;
  Mot* w = x.Suivant(
      i, [](Mot* m) { return m->ATrait(3679) || m->EstMotFixe(MotFixeNonAdv); }, true);
  return w && x.Suivant(w, EstVirguleOuPonctuation1232Ou1234, true);
}

// Step 2: an interjection that is also a coordinating conjunction, else the
// preposition «niveau».
void InterjectionOuNiveau(const Position& x) {
  auto interjection = [&x](Mot* m) {
    return m->EstCategorie(1) &&
           x.a.TrouveVarianteMemeFin(m->DonneDebut(), m->DonneFin(), Cat<157>, m, false, false, 0, false);
  };
  if (Mot* i = x.Sure(Cat<1>, interjection)) {
    if (!i->EstEnDebutDePhrase(false) || !OuvreLaSuite(x, i)) x.Ecarte(i, interjection);
    return;
  }
  Mot* n = x.Sure(MotFixeNiveauPrep, Fixe<MotFixeNiveauPrep>);
  if (!n) return;
  if (!EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(n) || !x.Suivant(n, Cat<45>, true))
    x.Ecarte(n, Fixe<MotFixeNiveauPrep>);
}

// A determiner that does not vouch for the noun «par».
bool EstDeterminantExclu(Mot* d) {
  return EstLectureDouteuseOuPasPourcentageSup77(d) || d->EstDrapeauMorpho2() || d->EstDrapeauMorpho4() ||
         d->ATrait(1072) || d->ATrait(1067) || d->EstMotFixe(MotFixeTelDet) || (d->ATrait(973) && !d->ATrait(1068));
}

// Step 3: the noun «par» (golf) stands only after a fitting determiner.
void NomPar(const Position& x) {
  Mot* r = x.Sure(MotFixeParN, Fixe<MotFixeParN>);
  if (!r) return;
  const bool singulier = EstSingulier(r), pluriel = EstPluriel(r);
  auto determinant = [singulier, pluriel](Mot* d) {
    if (!d->EstCategorie(53) || EstDeterminantExclu(d)) return false;
    return (singulier && d->DonneGenre() == 1 && d->DonneNombre() == 1) ||
           (pluriel && (d->DonneGenre() & 1) && d->DonneNombre() == 2);
  };
  if (!x.Precedent(r, determinant, true)) {
    x.Ecarte(r, Fixe<MotFixeParN>);
    return;
  }
  std::uint8_t pourcentage = 45;
  if (x.Suivant(
          r,
          [](Mot* m) {
            return m->EstCategorie(69) && m->DonneValeurNumerique() >= 1 && m->DonneValeurNumerique() <= 6;
          },
          true))
    pourcentage = 128;
  else if (singulier && r->EstEnFinDePhrase(x.contexte))
    pourcentage = 128;
  r->MetsPourcentage(pourcentage);
}

bool EstNom3683(Mot* m) { return m->EstCategorie(45) && m->ATrait(3683); }

// Step 4: nouns of trait 3683, against their readings of trait 2918 and
// after a coordinating conjunction.
void Noms3683(const Position& x) {
  // Trait 3683 is rarer than the nouns: its print refuses first.
  if (!x.PeutPasser(Trait<3683>)) return;
  Mot* r = x.Toute(Cat<45>, EstNom3683);
  if (!r) return;
  bool a2918 = false;
  for (Mot* m : x.liste)
    if (m->EstNonElimine() && m->DonneFin() == r->DonneFin() && m->ATrait(2918)) a2918 = true;
  if (a2918 && (r->EstEnFinDePhrase(x.contexte) || x.Suivant(r, Cat<180>, false))) x.Ecarte(r, Trait<2918>);
  const bool apresConjonction = x.Precedent(r, Cat<157>, false) != nullptr;
  x.a.ElimineLecture(r, EstNom3683, false, false, apresConjonction, false, false);
}

// Step 5: a regional reading gives way to a sound lexeme reading of its span.
void LecturesRegionales(const Position& x) {
  // The guard: every trait ATraitRegionalActif asks.
  Mot* r = x.Toute(Traits<105, 4289, 3166, 107, 111, 112, 58, 56, 57, 3167, 108, 3172, 3159, 106, 3168, 3153, 3840>,
                   [](Mot* m) { return PeutAvoirTraitRegional(m) && ATraitRegionalActif(m); });
  if (!r) return;
  for (Mot* m : x.liste)
    if (m != r && m->EstNonElimine() && m->DonneFin() == r->DonneFin() && m->ADrapeauLexie() &&
        m->DonneChaine().Longueur() >= 3 && (m->DonneAttributOctet() == 0 || m->ATraitLexical20())) {
      x.Ecarte(r, ATraitRegionalActif);
      return;
    }
}

bool EstPronomOuPrefixe(Mot* m) { return m->EstCategorie108Ou146A150(); }
bool EstPronomPersonnel(Mot* m) { return m->EstCategorie(108); }

// A personal pronoun of category 108 that says nothing of the person of an
// imperative after it.
bool EstPronomOrdinaire(const Mot* p) {
  return p->EstCategorie(108) && !p->EstMotNousPronPers452OuNsPronPers453() && !p->EstMotFixe(MotFixeVousPronPers457) &&
         !p->EstMotFixe(MotFixeVsPronPers458) && !p->EstMotFixe(MotFixeMoiPronPers451) &&
         !p->EstMotFixe(MotFixeToiPronPers456) && !p->EstDrapeauMorpho2();
}

// The neighbour searches of DesambiguiseSelonVoisinage, over a quotation
// mark, with a plain test: no Predicat is built for each of the calls.
Mot* Precedent(const Analex& a, const Mot* m, PredicatMot t, bool sures, bool saut) {
  return a.TrouveMotFinissantAPositionSimple(m->DonneDebut(), t, sures, saut);
}
Mot* Suivant(const Analex& a, const Mot* m, PredicatMot t, bool sures, bool saut) {
  return a.TrouveMotAPositionSimple(m->DonneFin(), t, sures, saut);
}
bool EstSansOuCe(Mot* m) { return m->EstMotFixe(MotFixeSansPrep) || m->EstMotFixe(MotFixeCePronDem1393); }

}  // namespace

void Analex::DesambiguiseCategoriesVoisines(ContexteAnalyse* contexte, int position) {
  VerifiePosition(position);
  const Position x(*this, contexte, position);
  MotsCites(x);
  InterjectionOuNiveau(x);
  NomPar(x);
  Noms3683(x);
  LecturesRegionales(x);
}

void Analex::DesambiguiseSelonVoisinage(Mot* r, const Predicat& t) {
  // 1. The personal pronoun before the verb (over a clitic or a prefix), or
  // after it; none when no reading of the segment is a personal pronoun.
  Mot* p = nullptr;
  bool apres = false;
  bool accord = false;
  if (ContenuDesListes::PeutEtreCategorie(*this, 108)) {
    p = Precedent(*this, r, EstPronomPersonnel, false, true);
    if (!p) {
      Mot* w = Precedent(*this, r, EstPronomOuPrefixe, true, true);
      if (!w) w = Precedent(*this, r, Cat<2>, true, true);
      if (w) {
        p = Precedent(*this, w, EstPronomPersonnel, true, true);
        if (!p)
          if (Mot* w2 = Precedent(*this, w, EstPronomOuPrefixe, true, true))
            p = Precedent(*this, w2, EstPronomPersonnel, true, true);
      }
    }
    if (p) {
      accord = true;
    } else {
      p = Suivant(*this, r, EstPronomPersonnel, true, true);
      if (!p)
        if (Mot* w = Suivant(*this, r, EstPronomOuPrefixe, true, true))
          p = Suivant(*this, w, EstPronomPersonnel, true, true);
      if (p && !EstPronomOrdinaire(p) && p->DonnePersonnes() != 4) {
        apres = true;
        accord = (r->DonneModes() & 8) != 0;
      }
    }
  }
  // 2. An agreeing pronoun: a third-person one without a compatible
  // neighbouring form marks the verb readings.
  if (accord && r->AccordeAvecPronom(p)) {
    if (p->DonnePersonnes() != 4 || p->EstFormeCompatibleVoisine()) return;
    if (r->EstMotFixe(MotFixeAvoir))
      ElimineLecture(
          r, [](Mot* m) { return m->EstCategorie(151) || m->EstCategorie(205); }, false, true, false, false, false);
    r->AppliqueAuxLecturesMemePosition([&t](Mot* m) { return m->EstNonElimine() && t(m); },
                                       [](Mot* m) {
                                         m->MetsTraitSyntaxique(2);
                                         m->MetsTraitSyntaxique(0);
                                       });
    return;
  }
  // 3. No agreeing pronoun: the verb readings are marked and their doubles
  // (same category, a mode in common) set aside.
  if (Precedent(*this, r, EstSansOuCe, true, true))
    return;
  if (r->EstAutonyme(false)) return;
  if (!Precedent(*this, r, Toujours, false, true) && !Suivant(*this, r, Toujours, false, true) &&
      !TrouveAutreLecture(r, Toujours, false, true))
    return;
  r->AppliqueAuxLecturesMemePosition(
      [&t, apres](Mot* m) {
        if (!m->EstNonElimine()) return false;
        return apres ? m->EstCategorie151Ou206Filtre() && !(m->DonneModes() & 8) : t(m);
      },
      [](Mot* m) { m->MetsTraitSyntaxique(3); });
  const ListeMots& liste = LecturesParDebut(r->DonneDebut());
  ElimineLecture(
      r,
      [&liste](Mot* m) {
        if (!m->ATraitSyntaxique(3)) return false;
        if (!m->ATraitSyntaxique(2) && !(m->ATrait(2671) && !m->EstCategorie(208))) return false;
        if (!(m->EstCategorie(151) || m->EstCategorie(205) || m->EstCategorie(206) || m->EstCategorie(207)))
          return false;
        for (Mot* o : liste)
          if (o != m && o->DonneCategorie() == m->DonneCategorie() && (o->DonneModes() & m->DonneModes())) return true;
        return false;
      },
      false, false, false, false, false);
}
