// The first walks of the evaluation of a complete tree: the features of every
// node settled (gender, number, person), the construction checks, and the
// numeral walk that runs after the agreement checks.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_profil_auteur.h"
#include "constantes/table_mots_fixes.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

namespace {

// The common exclusion of the per-node checks.
bool EstExclu(SArbre* n) { return n->MotEstExclu() || n->ATraitSyntaxique(53); }

bool EstCategPronomClitique(Mot* m) {
  const auto c = m->DonneCategorie();
  return c == 108 || c == 146 || c == 148 || c == 149 || c == 150;
}

bool EstPronomClitiqueDrapeau2(Mot* m) { return m->EstCategorie108Ou146A150() && m->EstDrapeauMorpho2(); }

bool EstOuSuiviDeLesEtNom(Mot* m) {
  if (m->DonneCategorie() != 164) return false;
  Mot* les =
      m->TrouveMotADroite([](Mot* x) { return x->DonneCategorie() == 148 && x->DonneNombre() == 2; }, false, false);
  return les && les->TrouveMotADroite(EstNomProbableSaufOrigine1A5, false, false);
}

// The word, or another reading of its span, passes the test.
bool EstOuAAutreLecture(SArbre* n, bool (*test)(Mot*)) {
  if (test(n->mot)) return true;
  return n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return (*static_cast<bool (**)(Mot*)>(d))(m); }, &test);
}

bool EstCategorie113(Mot* m) { return m->DonneCategorie() == 113; }

// The gender (or number) that the node shares with the words agreeing with
// it in this tree: its head for a determiner or an epithet, its determiner
// and epithets for a noun. 3 when they do not settle it, 0 when they clash.
std::uint8_t ValeurDesAccordes(SArbre* n, Maman* m, bool genre) {
  auto valeur = [genre](SArbre* x) -> std::uint8_t { return genre ? x->DonneGenreLex() : x->DonneNombreLex(); };
  std::uint8_t v = 3;
  auto ajoute = [&v, &valeur](SArbre* x) {
    if (!x || !x->mot) return;
    const std::uint8_t w = valeur(x);
    if (w == 1 || w == 2) v &= w;
  };
  const std::uint16_t r = m->relation;
  if ((r == 122 || r == 150 || r == 151) && m->mere && m->mere->noeud) {
    SArbre* h = m->mere->noeud;
    if (h->mot && (h->mot->EstCategorie(45) || h->mot->EstCategorie(68))) ajoute(h);
    return v;
  }
  if (!n->mot->EstCategorie(45)) return v;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    if (l.relation == 122 || l.relation == 150 || l.relation == 151) ajoute(l.dependant);
  }
  return v;
}

}  // namespace

// ---- Exclusion and the ordinary-word test ------------------------------------------------------

bool SArbre::MotEstExclu() { return mot && mot->ATraitsLexicauxBloquants(); }

bool ContexteAnalyse::EstMotATraiter(Maman* m, bool complet) {
  SArbre* n = m ? m->noeud : nullptr;
  if (!n || !n->mot) return false;
  Mot* w = n->mot;
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  if (m->relation == 40 && (m->indicateurs & 0x4)) return false;
  if (n->EstAutonymeOuNonVariable(true)) return false;
  if (m->relation == 295 && h && h->EstVerbe() && h->DonneTraitsVerbaux() == 8 &&
      EstOuAAutreLecture(n, EstCategorie113) && (EstVous(w) || EstNous(w)))
    return false;
  if (!complet && EstOuAAutreLecture(n, EstCategPronomClitique)) {
    if (w->EstDrapeauAccord4() || n->MotADrapeauMorpho4(false)) return n->TrouveMotPrecedent(EstPronomClitiqueDrapeau2);
    bool pronom113 = EstOuAAutreLecture(n, EstCategorie113);
    if (w->DonneCategorie() == 148) {
      if (w->EstDrapeauMorpho2()) return false;
      const std::uint8_t g = n->DonneGenreLex();
      if ((g & 2) && n->TrouveMotSuivant(EstNomProbableEtGenreBit2SaufOrigine1A5)) return false;
      if ((g & 1) && n->TrouveMotSuivant(EstNomProbableEtGenreBit1SaufOrigine1A5)) return false;
      if (n->DonneNombreLex() == 1 && n->TrouveMotSuivant(EstOuSuiviDeLesEtNom)) return false;
      pronom113 = false;
    }
    if (pronom113 && h && h->EstVerbe()) {
      SArbre* v = DonneNoeudVerbeConjugue(h);
      if (!v || !v->EstImmediatementAvant(n, false)) return false;
      if (ArbreEstFinOuAvantVirgule(this, n) || n->TrouveMotSuivant(EstCategConjonctionParmi8) ||
          n->TrouveMotSuivant(EstCategParticipePasse205OuAuxiliaire207))
        return true;
      return (EstNous(w) || EstVous(w)) && EstHabiletePasMax(contextePerso);
    }
  }
  if (n->DonneDependantGauche(242)) return true;
  if (m->relation != 1 && n->poids > 28) return !n->DonneDependantGauche(173) || !n->DonneDependantDroite(174);
  return false;
}

// ---- Default features ------------------------------------------------------------------------------

void ContexteAnalyse::FixeTraitsParDefaut(Maman* m, bool applique) {
  SArbre* n = m ? m->noeud : nullptr;
  if (!applique || !n || !n->mot || n->EstCoordination()) return;
  if (n->DonneGenreLex() == 3) {
    const std::uint8_t g = ValeurDesAccordes(n, m, true);
    if (g == 1 || g == 2) n->ImposeGenre(g, false);
  }
  if (n->DonneNombreLex() == 3) {
    const std::uint8_t v = ValeurDesAccordes(n, m, false);
    if (v == 1 || v == 2) n->ImposeNombre(v, false);
  }
}

namespace {

// A personal pronoun's person written on its word (the readings of the
// lexicon do not carry it), and its number when it is given and the word
// leaves it open.
void FixeTraitsPronom(Maman* m, std::uint8_t personne, std::uint8_t nombre) {
  SArbre* n = m ? m->noeud : nullptr;
  // An imperative read as its pronoun («mange», «mangeons») keeps its verb features.
  if (!n || !n->mot || n->EstCoordination() || n->mot->EstCategorie151Ou204A208()) return;
  if (n->mot->DonnePersonnes() != personne) n->mot->MetsPersonnes(personne);
  if (nombre && n->DonneNombreLex() == 3) n->ImposeNombre(nombre, false);
}

}  // namespace

void ContexteAnalyse::FixeTraitsJe(Maman* m) { FixeTraitsPronom(m, 1, 1); }
void ContexteAnalyse::FixeTraitsTu(Maman* m) { FixeTraitsPronom(m, 2, 1); }
// The number of «nous» and «vous» follows the user's settings (modesty, politeness): left as read.
void ContexteAnalyse::FixeTraitsNous(Maman* m) { FixeTraitsPronom(m, 1, 0); }
void ContexteAnalyse::FixeTraitsVous(Maman* m) { FixeTraitsPronom(m, 2, 0); }

void SArbre::FixeSingulierUnique() {
  ImposeNombre(1, false);
  if (SArbre* d = DonneDependantGauche(122)) d->ImposeNombre(1, false);
}

// A noun used without determiner in a use that keeps it singular («papa est
// là», a month): settled singular when its number is open; written plural,
// an error, or only an alert for «papa» and «maman» (several may be meant).
void Maman::FixeSingulierCetEmploi() {
  SArbre* n = noeud;
  if (!n || !n->mot || n->EstCoordination()) return;
  const std::uint8_t nombre = n->DonneNombreLex();
  if (nombre == 3) {
    n->ImposeNombre(1, false);
  } else if (nombre == 2) {
    // «mais», «pas»: a plural of this kind that is also another word is
    // that word misread, not a number to correct.
    if (n->AAutreLectureMemeEtendue([](Mot* x, void*) { return !x->EstCategorie(45); }, nullptr)) return;
    const bool parent = n->mot->EstMotFixe(MotFixeMaman) || n->mot->EstMotFixe(MotFixePapa);
    SignaleSurNoeud(n, parent ? "AlertePapas_HabituellementSing" : "AccordToujoursSingDansCetEmploi", nullptr, this);
  }
}

// «tel ou tel livre»: the noun after the coordinated «tel» is singular;
// after singular members a plural noun is an error, after plural ones
// («tels ou tels livres») only unusual. The detection names the coordination.
void Maman::FixeTraitsTelOuTel() {
  SArbre* n = noeud;
  SArbre* nom = mere ? mere->noeud : nullptr;
  if (!n || !n->EstCoordination() || relation != 122 || !nom || !nom->mot || !nom->mot->EstCategorie(45)) return;
  if (nom->DonneNombreLex() != 2) return;
  auto* k = static_cast<Coordonnant*>(n);
  // The walk shows the coordination member by member: once, at the first.
  if (k->IndiceMembreCourant > 0) return;
  SArbre* membre = k->DonnePremierMembreSimple();
  if (!membre || !membre->mot) return;
  const std::uint8_t nombreMembre = membre->DonneNombreLex();
  if (nombreMembre != 1 && nombreMembre != 2) return;
  // The detection names the group, which the member view would replace with
  // the member: group view while it is raised, the visit restored after.
  EtatMembreSauve visite(k);
  k->IndiceMembreCourant = -1;
  SignaleSurNoeud(nom, nombreMembre == 1 ? "AccordTelOuTelle_Singulier" : "AlerteTelOuTelle_HabituellementSing", n,
                  mere);
}

// «parmi les souris»: the noun that «parmi» introduces (relation 244) is a
// plural, or a collective singular that keeps its number; an open number is
// settled plural, so that its determiner and epithets agree with it.
void Maman::VerifieParmi() {
  SArbre* nom = mere ? mere->noeud : nullptr;
  if (relation != 244 || !nom || !nom->mot || !nom->mot->EstCategorie(45) || nom->EstCoordination()) return;
  if (nom->DonneNombreLex() == 3) nom->ImposeNombre(2, false);
}

// ---- First walk: features ---------------------------------------------------------------------------

namespace {

// Step 4.5 of the settling: the case chosen by the word of the node.
void FixeTraitsSelonMot(SArbre* n, Maman* m, bool complet, ContexteAnalyse* c) {
  Mot* w = n->mot;
  const std::uint16_t r = m->relation;
  const auto categorie = w->DonneCategorie();
  if (w->EstCategorie(68)) {
    m->FixeTraitsNomPropre();
  } else if (categorie == 133 || (categorie == 63 && n->EstCoordinationGenre4())) {
    m->FixeTraitsTout(complet);
  } else if (n->DonneDependantDroite(318)) {
    n->FixeSingulierUnique();
  } else if (categorie == 208 && n->EstDetermine()) {
    n->MetsPersonne(4);
  } else if (categorie == 146) {
    SArbre* h = m->mere ? m->mere->noeud : nullptr;
    SArbre* d = h && (r == 81 || r == 297) ? h->DonneDependant(51) : nullptr;
    if (d && d->DonneCategorie() == 454) n->ImposeNombre(2, false);
  } else if (categorie == 125) {
    if (r != 50) n->ImposeNombre(1, true);
  } else if (categorie == 76) {
    n->ImposeGenre(1, false);
  } else if (w->EstMotFixe(MotFixeUnNumCard) && (r == 16 || r == 194 || r == 202)) {
    m->FixeTraitsUnNumeral();
  } else if (categorie == 75) {
    m->FixeTraitsOrdinal();
  } else if (categorie == 45) {
    SArbre* d = n->DonneDependantDroite(92);
    if (d &&
        (d->DonneCategorie() == 404 ||
         (d->DonneCategorie() == 406 && d->mot && d->mot->EstCategorie(45) && !d->EstDetermine())) &&
        !n->EstLienFigeVers(d))
      EvalueQuantiteDeN(c, d, n);
    const bool cetEmploi =
        n->AInfoFlexionSauf(1664) || w->EstMotFixe(MotFixeMaman) || w->EstMotFixe(MotFixePapa) ||
        (n->AInfoFlexionSauf(1711) &&
         n->AAutreLectureMemeEtendue([](Mot* x, void*) { return x->DonneCategorie() == 167; }, nullptr));
    if (cetEmploi && !n->EstDetermine() && !n->TrouveMotPrecedent(EstCategDeterminant53)) m->FixeSingulierCetEmploi();
    if (w->EstSymbole()) w->MetsNombre(3);
  } else if (n->EstDeterminantTelCoordonne()) {
    m->FixeTraitsTelOuTel();
  } else if (w->EstMotFixe(MotFixeParmi)) {
    m->VerifieParmi();
  } else if (w->EstMotFixe(MotFixePireAdj) && r == 30) {
    n->ImposeGenre(1, false);
  }
}

}  // namespace

// Flattened: the trait checks of this file make one frame.
[[gnu::flatten]] void FixeTraitsDuNoeud(SArbre* n, Maman* m, bool complet, ContexteAnalyse* c) {
  if (!n->mot || EstExclu(n)) return;
  if (n->EstAutonymeOuNonVariable(true)) {
    c->FixeTraitsParDefaut(m, true);
    return;
  }
  Mot* w = n->mot;
  if (n->MotADrapeauMorpho4(true) && c->EstMotATraiter(m, complet)) w->EnleveDrapeauMorpho4();
  const bool sansMarque = !w->ATraitLexical43();
  if (sansMarque && n->EstPronomJe())
    c->FixeTraitsJe(m);
  else if (sansMarque && n->EstPronomTu(true))
    c->FixeTraitsTu(m);
  else if (sansMarque && ArbreEstPronomNous(n, true))
    c->FixeTraitsNous(m);
  else if (sansMarque && n->EstPronomVous(true))
    c->FixeTraitsVous(m);
  else
    FixeTraitsSelonMot(n, m, complet, c);
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  if (m->relation == 14 && h && h->DonneNombreLex() == 2 && n->DonneNombreLex() == 1 && h->DonneGenreLex() == 3) {
    const std::uint8_t g = n->DonneGenreLex();
    if (g == 1 || g == 2) h->ImposeGenre(g, true);
  }
  if (m->relation == 90) m->VerifieAgeEnAine();
  c->FixeTraitsParDefaut(m, true);
  if (w->DonneCategorie() == 128 || w->DonneCategorie() == 126) {
    SArbre* a = nullptr;
    if (n->DonneNoeudReference(&a) && a && a->DonneDependantDroite(14)) a->MetsGenreSem(1);
  }
  c->VerifiePronomPersonnel(m, complet, 0);
}

// ---- Second walk: constructions ---------------------------------------------------------------------

namespace {

// «Il peut-être là.»: the tree read the verb «pouvoir» and the infinitive
// «être» that a hyphen joins to it (no blank before «être»); the hyphen goes.
void VerifiePeutEtreAvecTraitDUnion(SArbre* n, Maman* m) {
  if (!n->mot->EstMotFixe(MotFixeEtreV) || !(n->mot->DonneModes() & 16) || n->mot->DonneNbBlancsAvant() != 0 ||
      !m->mere || !m->mere->noeud)
    return;
  SArbre* pouvoir = m->mere->noeud;
  if (!pouvoir->mot || !pouvoir->mot->EstMotFixe(MotFixePouvoir) || pouvoir->mot->DonneFin() != n->mot->DonneDebut())
    return;
  SignaleEntreNoeuds(n, pouvoir, "TDUDeTrop_AutreRel", nullptr, m);
}

}  // namespace

void VerifieConstructionsDuNoeud(SArbre* n, Maman* m, bool complet, ContexteAnalyse* c) {
  if (!n->mot || EstExclu(n) || n->EstAutonymeOuNonVariable(true)) return;
  VerifiePeutEtreAvecTraitDUnion(n, m);
  if (n->mot->EstMotFixe(MotFixeGens)) VerifieMotGens(c, n);
  if (!n->AppliqueAlertePersoRemplacement(c, m)) n->AppliqueAlertesCombinaisons(c, m, false);
  VerifieNombreDansConstructions(c, m, complet);
  if (c->EstHabiletePermissive(complet)) VerifieInversionInterrogative(c, m, complet);
  if (complet && n->EstVerbe()) m->VerifieNegationImperatif();
  c->VerifiePronomPersonnel(m, complet, 0);
}

// «donne-moi pas»: a negative imperative whose object pronoun follows the verb.
void Maman::VerifieNegationImperatif() {
  if (noeud && noeud->EstTraitSyntaxique8EtTraitsVerbauxEgal8EtDependantDroiteSelonEtAutres())
    SignaleSurNoeud(noeud, "AlerteNegImperMalFaite", nullptr, this);
}

// ---- The numeral walk -------------------------------------------------------------------------------

void VerifieNumeral(SArbre* n, Maman* m, bool complet, ContexteAnalyse* c) { n->VerifieNumeral(m, complet, c); }

void SArbre::VerifieNumeral(Maman* m, bool complet, ContexteAnalyse* c) {
  if (!mot || !c->EstMotATraiter(m, complet)) return;
  if (m->relation == 166) VerifieTraitDUnionAdditionNumerale();
  if (m->relation == 140) {
    SArbre* h = m->mere ? m->mere->noeud : nullptr;
    if (h && h->mot && h->MotDrapeauAccord4()) h->mot->MetsDrapeauMorpho4SaufApresPonctuation();
    return;
  }
  const auto categorie = mot->DonneCategorie();
  if (categorie == 71 || categorie == 75) {
    m->VerifieTraitDUnionNumeral(this, mot);
    return;
  }
  if (categorie != 76) return;
  SArbre* d = DonneDependantGauche(202);
  if (!d) return;
  const std::int64_t v = DonneValeurNumerale(d);
  const bool marque = MotDrapeauAccord4();
  if (v < 2) {
    if (marque) mot->MetsChoixAccord2();
    return;
  }
  if (marque) {
    mot->MetsChoixAccord2();
    if (d->DonneCategorie() != 69) mot->MetsChoixMorpho1();
  } else if (d->DonneCategorie() != 69) {
    mot->MetsChoixAccord1();
    mot->MetsChoixMorpho1();
  }
}
