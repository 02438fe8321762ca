// The missing «ne» of a negation: whether the construction admits it, the
// word that takes it, and its report.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/preverifications_services.h"
#include "analyse/proprietes_relations.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/sequences_predicats.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

// The start and end tokens of the node's own word.
int DebutMot(SArbre* n) { return n->mot ? n->mot->DonneDebut() : n->DonneDebut(); }
int FinMot(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }

bool EstRelationProprieteBit1(std::uint16_t relation) { return DonneProprieteRelation(relation) & 0x2; }

bool EstPronomIlMasculinPrecedent(SArbre* n) { return n->TrouveMotPrecedent(EstPronomIlMasculin) != nullptr; }

// A clitic pronoun before the verb («y», «le», «se»): the «ne» goes before it.
bool EstClitique(SArbre* n) { return n->mot && n->mot->EstCategorie108Ou146A150(); }

// The first left dependent (parentheticals skipped) that passes `p`.
SArbre* PremierDependantGauche(SArbre* n, bool (*p)(SArbre*, std::uint16_t)) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.dependant && (l.indicateurs & kLienAGauche) && !EstRelationIncidente(l.relation) &&
        p(l.dependant, l.relation))
      return l.dependant;
  }
  return nullptr;
}

// A dependent with trait 7 under a relation of property bit 1, with
// dictionary trait 1418 on it or on its determiner.
bool ADependantNegatif1418(SArbre* n) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    SArbre* d = l.dependant;
    if (!d || EstRelationIncidente(l.relation) || !EstRelationProprieteBit1(l.relation) || !d->ATraitSyntaxique(7))
      continue;
    if (d->ATrait(1418) || d->EstDependantGauche122EtTrait1418()) return true;
  }
  return false;
}

// A member that shares the first member's auxiliary («est installé, mais
// pas configuré») and holds the negative word after it: its negation has no
// verb of its own to take «ne».
bool EstNegationSousAuxiliairePartage(SArbre* membre, SArbre* negatif) {
  if (!membre || !negatif || membre->DonneDependantGauche(26) != negatif) return false;
  bool fige = false, interne = false, cooc = false;
  SArbre* partage = membre->DonneDependantGaucheEtTroisIndicateurs(52, &fige, &interne, &cooc);
  return partage && interne && FinMot(partage) <= DebutMot(negatif);
}

}  // namespace

bool SArbre::EstSujetOnSuivi(bool option) {
  SArbre* s = DonneDependant(295);
  if (s && s->mot && !s->ATrait(1289) && (s->DonneCategorie() == 131 || ArbreEstMotOnOuLOn(s))) {
    Mot* suivant = s->TrouveMotSuivant([](Mot*) { return true; });
    return suivant && suivant->ExigeElision();
  }
  if (DonneTraitsVerbaux() != 32) return false;
  Mot* pris = nullptr;
  SArbre* introducteur = DonneIntroducteur();
  if (EstMotDuNoeud(introducteur, 1445)) {
    pris = introducteur->TrouveMotSuivant([](Mot*) { return true; });
  } else if (option) {
    Mot* en = TrouveMotPrecedent(EstMotEnPrep);
    pris = en ? en->TrouveMotADroite([](Mot*) { return true; }, false, true) : nullptr;
  }
  return pris && pris->ExigeElision();
}

SArbre* Maman::DonneNoeudPourNeManquant() {
  SArbre* n = noeud;
  SArbre* avoir = DonneAvoirGrandParent(this);
  if (avoir && !avoir->ATraitSyntaxique(8)) n = avoir;
  if (mere && mere->noeud) {
    SArbre* q = mere->noeud;
    if (!n->EstCoordination() || n->DonneDependantGauche(26)) {
      if (EstMotDuNoeud(n, MotFixeDire) && EstMotDuNoeud(q, MotFixeVouloir)) {
        SArbre* sujet = q->TrouveSujetEnRemontant(mere->mere);
        if (sujet && (EstMotDuNoeud(sujet, MotFixeCaPronDem) || EstMotDuNoeud(sujet, MotFixeCela) ||
                      !(sujet->mot && sujet->mot->DonneInfoFlexion(1874))))
          n = q;
      }
      if (n->DonneTraitsVerbaux() == 16 && n->DonneCategorie() == 151 && q->mot && q->mot->EstCategorie(151) &&
          q->DonneTraitsVerbaux() != 16)
        n = q;
    }
  }
  SArbre* clitique = PremierDependantGauche(n, [](SArbre* d, std::uint16_t) { return EstClitique(d); });
  SArbre* indefini = PremierDependantGauche(n, ArbreEstPronomIndefini131Ou132Complement);
  SArbre* negatif = n->DonneDependantGauche(26);
  SArbre* choix = n->DonneAuxiliaire() ? n->DonneAuxiliaire() : n;
  // Positions are those of the nodes' own words.
  const auto avant = [&choix](SArbre* x) { return x && FinMot(x) <= DebutMot(choix); };
  if (avant(indefini)) choix = indefini;
  if (avant(negatif) && n->DonneTraitsVerbaux() == 16) choix = negatif;
  if (avant(clitique)) choix = clitique;
  return choix;
}

bool ContexteAnalyse::EstNeManquantAdmis(Maman* m, SArbre* v, bool option) {
  if (!v) return true;
  // «J'en n'ai pas envie»: the «ne» typed after a clitic hangs on it (relation 204); it is there, misplaced.
  if (PremierDependantGauche(v, [](SArbre* d, std::uint16_t) {
        return EstClitique(d) && ACategorieDeMot(d->DonneDependantDroite(204), 20);
      }))
    return true;
  SArbre* s = v->DonneDependant(295);
  SArbre* conjugue = v->EstVerbe() ? DonneNoeudVerbeConjugue(v) : v;
  if (!conjugue) conjugue = v;
  SArbre* negatif = v->DonneDependant(26);
  SArbre* auxiliaire = v->DonneAuxiliaire();
  const std::uint16_t relation = m ? m->relation : 0;
  if (v->EstCoordinationGenre16()) return true;
  if (relation == 1 && !s) return true;
  if (v->ATraitSyntaxique(110) || v->ATraitSyntaxique(9) ||
      (v->ATraitSyntaxique(7) && !v->ATraitSyntaxique(8) && EvalueVerbeEtSujet(v, false, false)))
    return true;
  if (m && m->noeud && ArbreEstFalloirOuVaFalloir(m->noeud, nullptr, m) && !m->noeud->DonneDependant(295) &&
      !EstPronomIlMasculinPrecedent(m->noeud))
    return true;
  if (s) {
    if (s->mot && s->mot->AAutreLectureDeCategorie(150)) {
      s->SignaleDetection(TypeDetectionArbre("AlerteFamNeRequisSiYDevientIl"), nullptr, 0, nullptr, nullptr);
      return true;
    }
  } else if (v->EstYASansIl()) {
    return true;
  }
  if (negatif) {
    if (EstMotDuNoeud(negatif, 359) && v->DonneTraitsVerbaux() == 16 && EstMotDuNoeud(v->DonneIntroducteur(), 1468) &&
        v->DependantsGaucheTousParmiCodes(false, {244, 26, 52}))
      return true;
    // Departure: «sans» is itself the negation of its infinitive («sans jamais
    // rien dire», «sans jamais se plaindre»): no «ne» is wanted with any
    // negative word there, not only with «guère».
    if (v->DonneTraitsVerbaux() == 16 && EstMotDuNoeud(v->DonneIntroducteur(), 1468)) return true;
    if (EstMotDuNoeud(negatif, 368)) {
      const bool avantVerbe = FinMot(negatif) <= DebutMot(v);
      // «jamais» meaning "ever" in a relative after a superlative or «seul», «premier».
      const std::uint16_t cat = v->DonneCategorie();
      if (EstCategorieDansGroupe(cat, 621) && auxiliaire && FinMot(auxiliaire) <= DebutMot(negatif) && avantVerbe &&
          cat != 493 && cat != 394 && cat != 409 && cat != 437 && cat != 455) {
        SArbre* antecedent = DonneArbreAntecedent(m);
        if (antecedent && v->EstAntecedentSuperlatifOuRestrictif(v, antecedent, nullptr)) return true;
      }
      // Added: after an inverted subject («As-tu jamais vu …?»), a turn the
      // familiar register that drops «ne» does not use, «jamais» means "ever".
      SArbre* fini = auxiliaire ? auxiliaire : conjugue;
      if (s && FinMot(fini) <= DebutMot(s) && FinMot(s) <= DebutMot(negatif)) return true;
      if ((CommenceLaPhrase(conjugue) || conjugue->TrouveMotPrecedent(EstMotFrontiere)) && s && ArbreEstMotOnOuLOn(s)) {
        if (auxiliaire ? avantVerbe : FinMot(conjugue) <= DebutMot(negatif)) return true;
      }
      if (relation == 11 && avantVerbe) return true;
      if (v->DonneTraitsVerbaux() == 16 && auxiliaire && FinMot(auxiliaire) <= DebutMot(negatif) && avantVerbe &&
          EstRelationProprieteBit1(relation)) {
        Maman* p = m ? m->mere : nullptr;
        if (p && p->noeud && p->noeud->ATraitSyntaxique(8)) return true;
        if (p && p->mere && p->mere->noeud && EstRelationProprieteBit1(p->relation) &&
            p->mere->noeud->ATraitSyntaxique(8))
          return true;
        MultipliePoidsArbre(v, m, 0, "on n'a pas trouvé CtNeg sur laMere ou laGrandMere");
      }
    }
  }
  if (m && m->mere && m->mere->noeud &&
      (m->mere->noeud->ATraitSyntaxique(44) || m->mere->noeud->ATraitSyntaxique(43)) && m->mere->mere &&
      EstMotDuNoeud(m->mere->mere->noeud, 1569) && m->mere->mere->noeud->ATraitSyntaxique(8))
    return true;
  if (!option && negatif && DebutMot(negatif) == DebutMot(v)) return true;
  if (v->EstCoordination()) {
    bool fige = false, marque = false;
    if (v->DonneDependantGaucheEtIndicateurs(52, &fige, &marque) && marque) return true;
    if (negatif)
      for (int i = 0; i < v->nbLiens; ++i)
        if (v->liens[i].relation == 2 && EstNegationSousAuxiliairePartage(v->liens[i].dependant, negatif)) return true;
  } else if (EstNegationSousAuxiliairePartage(v, negatif)) {
    return true;
  }
  SArbre* agent = v->DonneDependantGauche(291);
  if (EstMotDuNoeud(agent, 1516) && EstMotDuNoeud(v, 1569)) return v->DonneTraitsVerbaux() == 32;
  return false;
}

void ContexteAnalyse::SignaleNeManquant(Maman* m, SArbre* n, bool courant, bool option) {
  if (!m || !n) return;
  const ReglagesFR* r = ReglagesFRDe(contextePerso);
  const bool signale = !r || r->Booleen(reglages_fr::pos::kGeneralNeManquant);
  if (!option && n->ATraitSyntaxique(7) && !n->ATraitSyntaxique(8)) {
    SArbre* sujet = n->DonneDependantGauche(295);
    if (sujet && sujet->mot && sujet->mot->AAutreLectureDeCategorie(53) && n->mot &&
        n->mot->TrouveMotSelon([](Mot* x) { return EstNomProbable(x); }, false, false))
      return;
    if (!ADependantNegatif1418(n)) return;
  }
  if (EstNeManquantAdmis(m, n, option)) return;
  SArbre* cible = m->DonneNoeudPourNeManquant();
  if (!cible) return;
  const char* nom =
      signale ? (courant ? "MotsManquants_Ne" : "MotsManquants_Ne_Fam")
              : (courant ? "MotsManquants_Ne_MalgreReglageTolerance" : "MotsManquants_Ne_Fam_MalgreReglageTolerance");
  cible->SignaleDetection(TypeDetectionArbre(nom), nullptr, 0, nullptr, nullptr);
}
