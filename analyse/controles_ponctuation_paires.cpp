// Weights of a comma closing a group (relation 323) and of the final sign
// of a sentence (relations 238 and 138): «?» after a statement, «!» or «.»
// after a question.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"

bool EstQuEstCeQueExclamatif(SArbre* n) { return ACategorieDeMot(n, 116) && n->mot->AAutreLectureDeCategorie(19); }

bool ContexteAnalyse::VerifieVirgule(SArbre* x, SArbre* virgule, bool apres) {
  const std::uint16_t cat = x->DonneCategorie();
  if (apres && EstNoeudAdmisAvantVirgule(x)) {
    SArbre* auxiliaire = cat == 151 ? x->DonneDependantGauche(52) : nullptr;
    const bool auxiliaire18 = auxiliaire && auxiliaire->mot && auxiliaire->mot->ATraitsLexicaux(MasqueTrait(18));
    if (!auxiliaire18 && (!x->ATraitSyntaxique(26) || (cat == 510 && ArbreATraits1177EtNegation(x))))
      return ChoisitCategorieAvecVirgule(x, virgule);
  }
  if (CommenceLaPhrase(x) && x->EstSansDependantPropre(true) &&
      x->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(165); }, nullptr))
    MultipliePoids(102);
  if (cat == 225) {
    if (x->DonneDebut() >= virgule->DonneDebut()) {
      if (!x->TermineLaPhrase(this)) return false;
      if (!x->DonneDependantGauche(161)) MultipliePoids(115);
    } else if (!CommenceLaPhrase(x)) {
      return false;
    }
  }
  categorieResultat = cat;
  return true;
}

char ContexteAnalyse::PenaliseVirguleFinale(SArbre* noeud, SArbre* virgule) {
  // (The weights of an invariable group and of a coordination of kind 1 in
  // second position are not applied yet.)
  if (noeud->DonneNbMots() < 4 && (!noeud->EstCoordinationGenre1() || !virgule->TrouveMotSuivant(EstVerbeFiltre)))
    MultipliePoids(108);
  return 1;
}

void ContexteAnalyse::PenalisePonctuationFinale(SArbre* x, SArbre* p) {
  if (EstCategorieDansGroupe(x->DonneCategorie(), 614) &&
      !ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(p) &&
      !p->EstTrait1244OuTrait1232EtCategSigneDePonctuation180() && !p->ATrait(1234))
    MultipliePoids(108);
  if (p->ATrait(1232)) {
    // «!» after an exclamative «qu'est-ce que» clause. (The 20 % weight of
    // a «!» closing a group without trait 16 is left out: the lexicon gives
    // that trait to interjections only, so every plain exclamation fell to
    // the recovery stages.)
    const bool q =
        x->ATraitSyntaxique(14) && !x->ATraitSyntaxique(11) && x->ADependantSelon(EstQuEstCeQueExclamatif, false);
    if (q && !x->ATraitSyntaxique(16) && !x->EstPeuImporteOuQueImporte(false, false) && !EstMotDuNoeud(x, 1699))
      MultipliePoids(83);
    if (x->ATraitSyntaxique(11) || q) return;
  }
  if ((p->ATrait(1233) || p->ATrait(3849)) && x->DonneCategorie() == 337) {
    SArbre* r102 = x->DonneDependantGauche(102);
    if (r102 && r102->mot && r102->mot->AAutreLectureDeCategorie(41)) MultipliePoids(102);
  }
}
