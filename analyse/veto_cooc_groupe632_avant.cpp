// The co-occurrence veto of a nominal group placed before its verb-like head:
// which kinds it may fill there (a fronted object only in exclamations,
// questions and quantities; no real subject, attribute or measure).
#include "analyse/veto_cooc_groupe632_avant.h"

#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_sujet_avant.h"
#include "analyse/veto_cooc_outils.h"
#include "mots/predicats_ponctuation_limites.h"

bool VetoCoocGroupe632Avant(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // 1-3.
  if (k != 0 &&
      (d->ATraitSyntaxique(93) || !c->VerifieComplementDeVerbe(h, d, true) || h->EstCoordinationDeMemeVerbe()))
    return false;
  if (!c->VerifieCoocTraitsDependant(d, h, k) || d->EstDateDuMois()) return false;
  if (h->EstFaireImpersonnel()) {
    if (EstNomDeTempsDetermine(d, false, false)) {
      if (k != 8) c->DivisePoidsParDeux();
    } else if (k == 8) {
      return false;
    }
  }
  switch (k) {
    case 0:
      return VetoCoocSujetAvant(c, h, d);
    case 1:
    case 2:
    case 8:
    case 14: {
      // A fronted complement.
      if (!PropageTrait(c, 6, h) || EstEntrerPrepositionnel(h, d)) return false;
      SArbre* s = d->DonneDependantGauche(122);
      const typCateg cs = s ? s->DonneCategorie() : 0;
      const typCateg ms = s && s->mot ? s->mot->DonneCategorie() : 0;
      if (d->DonneCategorie() == 426 || cs == 61 || ms == 58) {
        if (CommenceLaPhrase(d) && h->TermineLaPhrase(c) &&
            h->TrouveMotSuivant(EstCategSigneDePonctuation180EtTrait1232))
          c->EnleveTrait(12);
        return true;
      }
      if (cs == 62 || ms == 59) return true;
      return k == 1 && EstQuantiteAvecInfinitif(d, h);
    }
    case 6: {
      const typCateg cd = d->DonneCategorie();
      if (EstMotDuNoeud(h, 1647) && !c->EvaluePrendreAvecComplement(d, h, cd)) return false;
      return cd != 455 && cd != 493;
    }
    default:
      return false;
  }
}

bool EstNomDeTempsDetermine(SArbre* n, bool, bool) {
  return n->mot && n->mot->EstCategorie(45, false) && n->ATrait(2514) && n->DonneDependantGauche(122);
}
