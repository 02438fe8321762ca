// The clause checks of a verbal node (ContexteAnalyse::EvalueProposition, the
// verb-and-subject check and the parenthetical-clause checks built on it) and
// the node reads they rest on: the verb that carries the clause's
// co-occurrences, the clitics before it and its co-occurrence traits.
#include <initializer_list>
#include <iterator>
#include <memory>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/reponses_treillis.h"
#include "analyse/reponses_verbe_sujet.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "constantes/table_mots_fixes.h"

namespace {

bool EstVerbeInfinitif(SArbre* n) { return n && n->EstVerbe() && (n->DonneTraitsVerbaux() & 16); }

bool EstMotClitique(SArbre* n) { return !n || (n->mot && n->mot->EstCategorie108Ou146A150()); }

bool EstNomProbableAutre(Mot* m, void*) { return EstNomProbable(m); }

// «ça va sans dire»: «aller» whose only dependants are its subject (of
// category 119 or «cela», on the left) and the infinitive «dire» introduced by
// «sans» with nothing but relation 244 under it.
bool EstCaVaSansDire(SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixeAller) || !n->DependantsTousParmiCodes(false, {57, 295})) return false;
  SArbre* d = n->DonneDependant(57);
  if (!EstMotDuNoeud(d, MotFixeDire) || d->DonneTraitsVerbaux() != 16 || !d->IntroducteurEstMot(MotFixeSansPrep) ||
      !d->DependantsTousParmiCodes(true, {244}))
    return false;
  SArbre* sujet = n->DonneDependantGauche(295);
  return sujet && (ACategorieDeMot(sujet, 119) || EstMotDuNoeud(sujet, MotFixeCela));
}

// «voir» with the subject «on», «nous» or «vous», or «je»/«tu» with at most a
// singular, not feminine object clitic (category 148): «vois-tu», «voyez».
bool EstVoirAvecSujetIncise(SArbre* n, SArbre* sujet) {
  if (!EstMotDuNoeud(n, MotFixeVoir) || !sujet || sujet->EstCoordination() || !(n->DonneTraitsVerbaux() & 1) ||
      n->ACoocDrapeau(512) || n->DonneNbMots() > 6)
    return false;
  if (EstMotDuNoeud(sujet, MotFixeOn) || EstMotDuNoeud(sujet, MotFixeNousPronPers1411) ||
      EstMotDuNoeud(sujet, MotFixeVousPronPers1415))
    return true;
  if (!EstMotDuNoeud(sujet, MotFixeJe) && !EstMotDuNoeud(sujet, MotFixeTu)) return false;
  if (!n->DependantsTousParmiCodes(true, {81, 295})) return false;
  SArbre* objet = n->DonneDependant(81);
  return !objet || (ACategorieDeMot(objet, 148) && objet->DonneNombreLex() == 1 && objet->DonneGenreLex() != 2);
}

// The end of the node's own word (of the node when it has none).
int FinDuMot(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }

// The subject placed after the conjugated verb (the auxiliary of a compound form).
SArbre* DonneSujetInverse(SArbre* x) {
  SArbre* sujet = x->DonneDependant(295);
  if (!sujet) return nullptr;
  SArbre* conjugue = x->DonneAuxiliaire();
  if (!conjugue) conjugue = x;
  const int finVerbe = conjugue->mot ? conjugue->mot->DonneFin() : conjugue->DonneFin();
  return sujet->DonneDebut() >= finVerbe ? sujet : nullptr;
}

bool EstNoeudNegatif(SArbre* n) { return n && n->mot && EstLectureNegative(n->mot); }

// A direct object «rien» set between the auxiliary and the participle («je
// n'ai rien vu»).
bool AObjetNegatifApresAuxiliaire(SArbre* n) {
  SArbre* objet = n->DonneDependantGauche(81);
  SArbre* aux = n->DonneAuxiliaire();
  return aux && EstNoeudNegatif(objet) && objet->DonneDebut() >= aux->DonneFin();
}

// A node «personne», «rien», or determined by «aucun» or «nul».
bool EstGroupeNegatif(SArbre* n) { return n && (EstNoeudNegatif(n) || EstNoeudNegatif(n->DonneDependantGauche(122))); }

// The second part of a «ne» negation: «pas» and its kind (relation 26, also
// between the auxiliary and the participle), a left subject «personne»,
// «rien», or determined by «aucun» or «nul», a «rien» object before the
// participle, such a complement after the verb («nous ne trouvons rien», «je
// n'ai ouvert à personne», «il n'y avait personne»), a «rien» object
// before its infinitive («je ne veux rien manger»), or the restrictive «que»
// (relation 268: «on n'attend que Paul», «il ne reste qu'à partir»).
bool ADeuxiemePartieNegation(SArbre* n) {
  if (n->DonneDependant(26) || n->DonneDependantDroite(268) || AObjetNegatifApresAuxiliaire(n)) return true;
  if (EstGroupeNegatif(n->DonneDependantGauche(295))) return true;
  for (std::uint16_t r : {81, 84, 297})
    if (EstGroupeNegatif(n->DonneDependantDroite(r))) return true;
  SArbre* infinitif = n->DonneDependantDroite(100);
  return infinitif && EstGroupeNegatif(infinitif->DonneDependantGauche(81));
}

}  // namespace

SArbre* DonneDernierInfinitifComplement(SArbre* n) {
  for (;;) {
    SArbre* suivant = n->DonneDependantDroite(81);
    if (!suivant) suivant = n->DonneDependantDroite(83);
    if (!suivant) suivant = n->DonneDependantDroite(100);
    if (!EstVerbeInfinitif(suivant)) return n;
    n = suivant;
  }
}

bool SArbre::EstCoocTraitsSatisfaite() {
  if (ATrait(1277) || ATrait(1279)) return !ACoocDrapeau(2) || ATraitSyntaxique(1);
  if (ATrait(3967) || ATrait(3965) || ATrait(3966) || ATrait(3968)) {
    SArbre* objet = DonneDependant(81);
    if (ATrait(3967) && !objet) return false;
    const int debutMot = mot ? mot->DonneDebut() : DonneDebut();
    const bool avant = objet && objet->DonneFin() <= debutMot;
    if (avant && objet->DonneCategorie() != 148 && objet->DonneCategorie() != 108) return false;
    return (!ATrait(3965) || ATraitSyntaxique(2)) && (!objet || !ATrait(3968) || ATraitSyntaxique(2));
  }
  unsigned drapeau = 0;
  if (ATrait(1278))
    drapeau = 8;
  else if (ATrait(1272) || ATrait(2057))
    drapeau = 16;
  return drapeau == 0 || !ACoocDrapeau(drapeau);
}

// Departures: a left subject does not require a compound form (that rule
// would refuse every simple clause whose subject precedes its verb); the
// clitics «y» and «en» (relations 72 and 177), the «y» of «il y a»
// (relation 286), and a personal pronoun the verb takes outside its
// co-occurrences (relation 179: «il nous gardera une place»), may stand before the verb as the object clitics do («j'y
// vais», «il n'y avait personne»); a «ne» refuses the clause only when
// alone, without the second part of the negation («je ne sors pas» is a
// clause, «il ne cesse de» keeps the words that admit the lone «ne»). The
// second part may be the subject («personne ne sort», «rien ne bouge»,
// «aucun enfant ne sort») or stand between the auxiliary and the participle
// («je n'ai pas mangé»). A time noun group (relation 292) may open the
// clause as an adverb does («…, ce soir il fera chaud» as «…, demain il
// fera chaud»).
bool SArbre::EstVerbeAClitiquesAvant(SArbre* b) {
  if (ATrait(2057) && !ChercheDependantGaucheSelon(ArbreEstPronomPersonnel108, true)) return false;
  // Heuristic of ours: a complement that opens the clause after a comma, before its subject, stands there as
  // in any statement («Il pleut, à midi il fera beau.», «Il neige, à Noël nous skierons.»); no other one does.
  for (std::uint16_t r : {62, 63})
    if (SArbre* complement = DonneDependantGauche(r)) {
      SArbre* sujet = DonneDependantGauche(295);
      if (!ArbreEstMotPrecedentCategVirgule(complement) || !sujet || sujet->DonneDebut() < complement->DonneFin())
        return false;
    }
  static constexpr std::uint16_t kGauche[] = {295, 84, 287, 85, 81, 64, 65, 292, 52, 102, 203, 72, 177, 179, 286, 26, 62, 63};
  if (!DependantsGaucheTousParmi(false, nullptr, nullptr, true, static_cast<int>(std::size(kGauche)), kGauche))
    return false;
  if (DonneDependantGauche(26) && !DonneAuxiliaire()) return false;
  if (DonneDependantGauche(203) && this == b && !ADeuxiemePartieNegation(this) &&
      !EstMotDuNoeud(this, 1560) && !EstMotDuNoeud(this, 1583) && !EstMotDuNoeud(this, 1707))
    return false;
  for (std::uint16_t r : {72, 177, 179, 286})
    if (!EstMotClitique(DonneDependantGauche(r))) return false;
  // A «rien» object before the infinitive of a negated verb («je ne veux rien manger») stands where a clitic would.
  const bool rienAvantInfinitif = b != this && DonneDependantGauche(203) && EstNoeudNegatif(b->DonneDependantGauche(81));
  for (std::uint16_t r : {84, 287, 85, 81})
    if (!EstMotClitique(b->DonneDependantGauche(r)) &&
        !(r == 81 && (AObjetNegatifApresAuxiliaire(b) || rienAvantInfinitif)))
      return false;
  return true;
}

// Departure: the verb B need not hold one of the complement-ellipsis traits
// (ArbreATraitParmi1272); SArbre::EstCoocTraitsSatisfaite already accepts a
// verb without them and checks the ones that have them.
bool ContexteAnalyse::EvalueProposition(SArbre* x, SArbre* y, bool apply) {
  if (!x || !x->EstVerbe() || x->EstYComprendsAvecSujet()) return false;
  if (SArbre* fin = x->DonneDependantDroite(238); fin && !fin->ATrait(1231)) return false;
  SArbre* b = x;
  if (!ArbreATraitParmi1272(x) || EstVerbeInfinitif(x->DonneDependantDroite(81)))
    b = DonneDernierInfinitifComplement(x);
  if (!b || !b->EstCoocTraitsSatisfaite()) return false;
  if (SArbre* sujet = DonneSujetInverse(x);
      sujet && !EvalueSujetDeProposition(sujet, x, false, apply) && x->DonneCategorie() != 283)
    return false;
  if (!x->EstVerbeAClitiquesAvant(b) || x->DonneDependant(39)) return false;
  if (apply && x->ChercheDansDependantsDroite(ArbreEstPasCondition, false)) EvalueSegmentCite(x, y);
  if (apply && x->ACoocDrapeau(512) && !EstMotDuNoeud(x, 1624)) poids >>= 1;
  return !EvalueVerbeEtSujet(x, false, true);
}

// A parenthetical clause n set off by commas against the node o it stands
// before: a comma after n and before o, or after n with o opening on trait 21,
// or before o with n closing on trait 20. A clause already validated (trait 98)
// passes at once.
bool ContexteAnalyse::EvalueIncisEntreVirgules(SArbre* n, SArbre* o) {
  if (n->ATraitSyntaxique(98)) return true;
  if (!EvalueVerbeEtSujet(n, false, true)) return false;
  const bool virguleApres = ArbreEstMotSuivantCategVirgule(n);
  const bool virguleAvantO = ArbreEstMotPrecedentCategVirgule(o);
  if (!(virguleApres && virguleAvantO) && !(virguleApres && o && o->ATraitSyntaxique(21)) &&
      !(virguleAvantO && n->ATraitSyntaxique(20)))
    return false;
  PropageTrait(this, 98, n);
  return true;
}

// A clause that stands as a statement of its own, or set off by commas.
bool ContexteAnalyse::EvalueEnonceOuIncise(SArbre* n) {
  if (n->ATraitSyntaxique(98)) return true;
  if (!EvalueVerbeEtSujet(n, false, true)) return false;
  if (n->EstEnonceIndependant(this)) return true;
  if (!n->EstEntreVirgules()) return false;
  PropageTrait(this, 98, n);
  return true;
}

bool SArbre::EstFormeEtreOuConvenirAvecEtre() {
  if (ATraitSyntaxique(1)) return true;
  if (mot && mot->EstMotFixe(MotFixeConvenir)) {
    // The auxiliary chain: the first of the left dependants 52, 53, 54.
    SArbre* auxiliaire = DonneDependantGauche(52);
    if (!auxiliaire) auxiliaire = DonneDependantGauche(53);
    if (!auxiliaire) auxiliaire = DonneDependantGauche(54);
    if (auxiliaire && auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeEtreV)) return true;
  }
  return DonneTraitsVerbaux() == 32 && EstDependantDroite50EtCategNoeudLieAdjectif51EtCondition();
}

namespace {

// The state of one verb-and-subject evaluation (see EvalueVerbeEtSujet).
struct EtatVerbeEtSujet {
  SArbre* sujet = nullptr;
  bool compte = false;
  bool exempte = false;
  bool unSeulCote = false;
  bool marque = false;
  bool fin = true;
  bool trait5 = false;
};

// The evaluation of EvalueVerbeEtSujet; r notes the rule-state writes it
// makes. Departure: the reading before the node that makes final check 5 is
// read as a «que» of category 170 (EstCategConjonctionDeSubordinationQue), as
// in final check 3.
bool VerbeEtSujet(ContexteAnalyse* c, SArbre* n, bool propage, bool strict, ReponsesVerbeEtSujet::Reponse& r) {
  if (n->ATraitSyntaxique(98)) return true;
  EtatVerbeEtSujet e;
  e.sujet = n->DonneDependant(295);
  if (n->EstDisonsOuMettons(true) && !n->TrouveMotPrecedent(EstNousOuNegationAvantNous)) {
    e.compte = true;
    e.exempte = !n->TrouveMotSuivant(EstCategQueOuMemeAussiQueOuPasQue);
  }
  if ((ArbreEstDisMoi(c, n) || ArbreEstDireDeuxiemePersonneAutonome(c, n)) && !n->TrouveMotPrecedent(EstMotTuOuApresTu))
    return true;

  const bool savoir = EstMotDuNoeud(n, MotFixeSavoir);
  const auto finales = [&]() {
    SArbre* s = e.sujet;
    if (s && s->DonneCategorie() == 127 && !savoir) return false;
    if (n->DonneDependant(103)) return false;
    if (n->TrouveMotSuivant(EstCategConjonctionDeSubordinationQue)) return false;
    if (n->TrouveMotPrecedent(EstCategPronom117Ou127Ou128)) return false;
    if (n->TrouveMotPrecedent(EstCategConjonctionDeSubordinationQue)) {
      if (n->TermineLaPhrase(c)) return false;
      if (!n->EstCategorieNoyauGauche(184) && !n->TrouveMotPrecedent(EstCategVirgule) &&
          !n->EstCategorieNoyauDroit(184) && !n->TrouveMotSuivant(EstCategVirgule))
        return false;
    }
    if (!e.exempte && !c->EstDelimiteParVirgules(n, e.unSeulCote)) return false;
    r.enleve = e.marque;
    r.propage5 = e.trait5;
    return ReponsesVerbeEtSujet::Applique(c, n, r, true);
  };
  const auto accepte = [&]() {
    e.exempte = false;
    e.marque = true;
    return finales();
  };
  const auto queue = [&](bool d, bool m, bool finPermise) {
    const bool h = CommenceLaPhrase(n);
    const bool l = n->TermineLaPhrase(c);
    if (!d && h) return false;
    if (!m && !h && !l) return false;
    if (!finPermise && l) return false;
    e.marque = e.fin;
    return finales();
  };
  const auto regleF = [&](bool d, bool m) { return e.compte && queue(d, m, e.compte); };
  const auto regleB = [&](bool m) { return queue(false, m, true); };

  if (EstCaVaSansDire(n)) return accepte();
  if (n->EstTrouverAvecSujetJe(e.sujet)) {
    if (n->TrouveMotSuivant(EstCategQueOuMemeAussiQueOuPasQue) ||
        n->TrouveMotSuivant(EstVerbeOuAuxiliaireModeTempsBit16) || CommenceLaPhrase(n))
      return accepte();
    e.exempte = true;
    e.marque = true;
    return finales();
  }
  if (ArbreEstSavoirAvecPronomSujet(c, n)) {
    const bool d = c->EstDelimiteParVirgules(n, false);
    e.exempte = !n->TrouveMotSuivant(EstCategQueOuMemeAussiQueOuPasQue);
    e.fin = n->TermineLaPhrase(c);
    return queue(d, d, true);
  }
  if (EstMotDuNoeud(n, MotFixeVoilaV) && n->TermineLaPhrase(c) && n->DependantsTousParmiCodes(true, {81, 295})) {
    if (SArbre* objet = n->DonneDependant(81); ACategorieDeMot(objet, 133)) {
      e.exempte = !n->TrouveMotSuivant(EstPronomCe);
      return regleB(false);
    }
  }
  if (n->EstVoilaAvecDependant64()) {
    e.marque = true;
    e.exempte = n->TermineLaPhrase(c);
    return finales();
  }
  if (EstMotDuNoeud(n, MotFixeVoir) || EstMotDuNoeud(n, MotFixeComprendre) || EstMotDuNoeud(n, MotFixePenserV)) {
    SArbre* droit = n->DonneDependantDroite(295);
    if (EstMotDuNoeud(droit, MotFixeTu) && droit->MotDrapeauAccord4() &&
        n->DependantsTousParmiCodes(true, {295})) {
      const bool v = n->TermineLaPhrase(c);
      if (v && propage) PropageTrait(c, 49, n);
      e.marque = v;
      e.exempte = v;
      return finales();
    }
  }
  if (n->EstPeuImporteOuQueImporte(false, false)) {
    e.unSeulCote = true;
    return accepte();
  }
  if (EstMotDuNoeud(n, MotFixeEtreV)) {
    bool etre = false;
    if (!strict && n->ACoocDrapeau(4)) {
      e.compte = true;
      etre = true;
      e.exempte = false;
    }
    if (!n->DonneDependantGauche(62) && (n->DonneTraitsVerbaux() & 4) && n->DonnePersonne() == 4 &&
        n->DonneNombreLex() == 1 && n->DonneDependantGauche(203) && n->DonneDependantDroite(268)) {
      bool fige = false;
      bool marque20 = false;
      SArbre* droit = n->DonneDependantDroiteEtIndicateurs(295, &fige, &marque20);
      SArbre* d62 = n->DonneDependant(62);
      if (droit && fige && ACategorieDeMot(droit, 122) && d62 &&
          (d62->DonneCategorie() == 435 || d62->DonneCategorie() == 337)) {
        e.compte = true;
        etre = true;
        e.exempte = n->TermineLaPhrase(c);
      }
    }
    bool d = etre;
    bool m = true;
    if (e.sujet) {
      if (n->EstEtreAvecCeInverse()) {
        e.compte = true;
        d = false;
        e.exempte = false;
      }
      if (n->EstVerbeAvecPronomInverse()) {
        e.compte = true;
        d = true;
        e.exempte = false;
      }
      if (n->EstEtreAvecCeInverseEtRestriction()) {
        e.compte = true;
        d = false;
        e.exempte = false;
        m = false;
      }
    }
    return regleF(d, m);
  }
  if (EstMotDuNoeud(n, MotFixeConvaincre)) {
    SArbre* d85 = n->DonneDependantGauche(85);
    if (d85 && d85->DonneCategorie() == 146 && EstMotDuNoeud(n->DonneDependantGauche(52), MotFixeEtreV))
      return accepte();
  }
  if (n->EstAvoirComposeAvecPronomInverse()) return accepte();
  if (EstVoirAvecSujetIncise(n, e.sujet)) return e.sujet->mot->EstOrigineEntre1Et6(false) ? false : accepte();
  if (EstMotDuNoeud(n, MotFixePrier) && n->ACoocDrapeau(2)) {
    e.exempte = !n->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5) && !n->TrouveMotSuivant(EstMotPourPrep);
    return regleB(true);
  }
  if (ArbreEstSemblerOuParaitreAvecIl(c, n, e.sujet, false) ||
      (EstMotDuNoeud(n, MotFixeFalloir) && n->ACoocDrapeau(256) && n->DonneNbMots() <= 6 && !n->DonneDependant(10))) {
    e.exempte = ArbreEstSemblerOuParaitreAvecIl(c, n, e.sujet, true);
    return regleB(true);
  }
  if (!strict &&
      (ArbreEstFalloirOuVaFalloir(n, nullptr, nullptr) || ArbreEstMotValoirEtVerbeEtDependant57EtAutres(n))) {
    e.exempte = false;
    return regleB(true);
  }
  if (n->EstAttendsMoi() || n->EstTInquietePas()) {
    e.trait5 = true;
    e.exempte = false;
    return queue(true, false, !n->EstAttendsMoi());
  }

  // The default branch: exempte keeps the value of the «disons» test.
  if (strict) return regleF(false, true);
  const bool proposition =
      n->ATrait(1288) || (ArbreATraitParmi1272(n) && (n->DonneDependant(81) || n->DonneDependant(84) ||
                                                      !n->AAutreLectureMemeEtendue(EstNomProbableAutre, nullptr)));
  if (!proposition || n->TrouveMotSuivant(EstCategQueOuMemeAussiQueOuPasQue)) return regleF(false, true);
  e.sujet = n->DonneDependant(295);
  SArbre* s = e.sujet;
  const bool inverse = !s ||
                       (s->DonneDebut() >= FinDuMot(n) && s->DonneCategorie() != 113 && s->DonneCategorie() != 122) ||
                       (s->DonneCategorie() == 127 && !savoir);
  if (inverse) {
    if (s) return regleF(false, true);
    const unsigned modes = n->DonneTraitsVerbaux();
    SArbre* d71 = n->DonneDependantGauche(71);
    if ((modes & 8) || (modes == 16 && d71 && d71->DonneCategorie() == 41)) return accepte();
    return regleF(false, true);
  }
  if (EstMotDuNoeud(s, MotFixeJe) && n->ATrait(1288)) {
    SArbre* objet = n->DonneDependant(81);
    const int debut = n->mot ? n->mot->DonneDebut() : n->DonneDebut();
    e.unSeulCote = (!objet || debut >= objet->DonneFin()) && n->DependantsDroiteTousParmiCodes(false, {26}) &&
                   n->DependantsGaucheTousParmiCodes(false, {203, 295, 81, 84}) &&
                   (!n->DonneDependantGauche(203) || n->DonneDependant(26));
  }
  return accepte();
}

}  // namespace

ReponsesVerbeEtSujet::ReponsesVerbeEtSujet(ContexteAnalyse* c) : contexte_(c), precedentes_(c->reponsesVerbeEtSujet) {
  c->reponsesVerbeEtSujet = this;
}

ReponsesVerbeEtSujet::~ReponsesVerbeEtSujet() { contexte_->reponsesVerbeEtSujet = precedentes_; }

bool ReponsesVerbeEtSujet::Applique(ContexteAnalyse* c, SArbre* n, const Reponse& r, bool valeur) {
  if (r.enleve) {
    c->EnleveTrait(11);
    c->EnleveTrait(12);
  }
  return r.propage5 ? PropageTrait(c, 5, n) : valeur;
}

namespace {

// Indexed by the node's serial number (modulo the size); allocated on the
// context's first use.
constexpr std::uint32_t kNbReponsesDuNoeud = 4096;

ReponsesDuNoeud* EntreeDuNoeud(ContexteAnalyse* c, SArbre* n) {
  if (n->numero <= 0 || !n->mot || c->evaluationEnCours || n->EstCoordination()) return nullptr;
  ReponsesTreillis* t = ReponsesTreillis::DuContexte(c);
  if (!t || !t->GardeMot(n->mot)) return nullptr;
  std::unique_ptr<ReponsesDuNoeud[]>& table = c->reponsesDuNoeud;
  if (!table) table = std::make_unique<ReponsesDuNoeud[]>(kNbReponsesDuNoeud);
  ReponsesDuNoeud& e = table[static_cast<std::uint32_t>(n->numero) % kNbReponsesDuNoeud];
  if (!e.EstDe(t->DonneSerie(), n)) {
    e.serie = t->DonneSerie();
    e.noeud = n;
    e.numero = n->numero;
    e.mot = n->mot;
    e.coocs = n->coocs;
    e.traits = n->traits;
    e.nbLiens = n->nbLiens;
    e.connues = 0;
  }
  return &e;
}

}  // namespace

// Flattened: the clause checks of this file make one frame with it.
[[gnu::flatten]] bool ContexteAnalyse::EvalueVerbeEtSujet(SArbre* n, bool propage, bool strict) {
  if (!n) return false;
  ReponsesVerbeEtSujet* gardees = propage ? nullptr : reponsesVerbeEtSujet;
  if (gardees)
    if (const ReponsesVerbeEtSujet::Reponse* r = gardees->Trouve(n, strict))
      return ReponsesVerbeEtSujet::Applique(this, n, *r, r->valeur);
  ReponsesDuNoeud* e = propage ? nullptr : EntreeDuNoeud(this, n);
  const std::uint8_t bit = strict ? 2 : 1;
  if (e && (e->connues & bit)) {
    const ReponsesVerbeEtSujet::Reponse& r = e->reponses[strict];
    if (gardees) gardees->Garde(r);
    return ReponsesVerbeEtSujet::Applique(this, n, r, r.valeur);
  }
  ReponsesVerbeEtSujet::Reponse r;
  r.noeud = n;
  r.strict = strict;
  r.valeur = VerbeEtSujet(this, n, propage, strict, r);
  if (e) {
    e->reponses[strict] = r;
    e->connues |= bit;
  }
  if (gardees) gardees->Garde(r);
  return r.valeur;
}

bool ContexteAnalyse::EstDelimiteParVirgules(SArbre* n, bool unSeulCote) {
  if (n->DonneCategorie() == 341) return true;
  const bool debut = CommenceLaPhrase(n);
  const bool fin = n->TermineLaPhrase(this);
  if (debut && fin) return false;
  const bool gauche = debut || n->ATraitSyntaxique(21) || ArbreEstMotPrecedentCategVirgule(n);
  const bool droite = fin || n->ATraitSyntaxique(20) || ArbreEstMotSuivantCategVirgule(n);
  return unSeulCote ? gauche || droite : gauche && droite;
}

bool ContexteAnalyse::EvalueVerbeEnFinDePhrase(SArbre* n) {
  return n->TermineLaPhrase(this) && !n->EstCoordination() && EvalueVerbeEtSujet(n, false, true);
}

// Two clauses of a sentence, X opening it and the clause Y (category 468)
// closing it, whose moods and tenses follow each other.
bool ContexteAnalyse::EvalueDeuxPropositionsJuxtaposees(SArbre* x, SArbre* y, bool apply) {
  if (!x || !y || y->DonneCategorie() != 468) return false;
  if (!CommenceLaPhrase(x) || !y->TermineLaPhrase(this) || !x->DonneDependant(295) || !EstModeVerbalPersonnel(x) ||
      !EstModeVerbalPersonnel(y))
    return false;
  SArbre* vx = DonneNoeudVerbeConjugue(x);
  SArbre* vy = DonneNoeudVerbeConjugue(y);
  if (!vx || !vy) return false;
  const unsigned tx = vx->DonneTempsCompose();
  const unsigned ty = vy->DonneTempsCompose();
  if (!((vx->DonneTraitsVerbaux() & 1) && ((tx & ty) || (tx == 2 && ty == 8)))) {
    const unsigned mx = vx->DonneTraitsVerbaux();
    const unsigned my = vy->DonneTraitsVerbaux();
    if (mx == 4) {
      if (my != 4 && !(my == 2 && y->DonneTempsCompose() == 2)) return false;
    } else if (mx == 2) {
      if (x->DonneTempsCompose() != 2 || my != 4) return false;
    } else {
      return false;
    }
  }
  if (y->EstCoordination() && !y->EstCoordinationGenre4()) return false;
  if (apply) {
    MultipliePoids(108);
    if (y->EstCoordination()) MultipliePoids(96);
  }
  if (x->TesteNoyauDroit([](SArbre* n) { return EstMotDuNoeud(n, MotFixeTelAdj); })) return false;
  if (apply) DivisePoidsParDeux();
  return true;
}

bool SArbre::EstVerbeEtTraitSyntaxique1() { return EstVerbe() && ATraitSyntaxique(1); }
