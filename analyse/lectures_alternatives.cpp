// The copies of a one-word tree that enter the chart beside it.
#include "analex/analex.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_mots_partages.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"

namespace {

// An interjection (1) or a sign (176-180, 188-191, 193, 194, 196, 197).
bool EstCategInterjectionOuSigne(const Mot* m) {
  const std::uint16_t c = m->DonneCategorie();
  return c == 1 || (c >= 176 && c <= 180) || (c >= 188 && c <= 191) || c == 193 || c == 194 || c == 196 || c == 197;
}

// A repetition that French makes on purpose and the parser need not weigh:
// «très très», the partitive «de» after the same «de», interjections and signs.
bool EstRepetitionAdmise(const Mot* m) {
  return m->EstMotFixe(438) || (m->EstMotFixe(645) && m->EstDrapeauMorpho0()) || EstCategInterjectionOuSigne(m);
}

// «nous», «vous» and «en» repeat as a pronoun before the verb far more
// often than by mistake («nous nous levons»): their doublet weighs little.
bool EstDoublonPeuProbable(Mot* m) {
  if (EstMotNousPronPers1411OuNsPronPers1412(m) || EstMotVousPronPers1415OuVsPronPers1416(m) ||
      m->EstMotNousPronPers452OuNsPronPers453() || EstMotVousPronPers457OuVsPronPers458(m) ||
      m->EstMotNousPronPers1397OuNsPronPers1399() || m->EstMotVousPronPers1404OuVsPronPers1406())
    return true;
  if (m->EstMotFixe(447)) return true;
  return m->EstMotFixe(1445) && !m->TrouveMotSelon(EstMotLocution, false, false);
}

}  // namespace

void SArbre::CreeLecturesAlternatives(ContexteAnalyse* contexte, Tas* tas) {
  Mot* w = mot;
  if (!w || !contexte || !contexte->analyseur) return;
  if (w->EstRepete()) {
    if (EstRepetitionAdmise(w)) {
      w->MetsRepete(false);
    } else {
      const MarqueTas marque = MarqueTas::Prends(*tas);
      const bool peuProbable = EstDoublonPeuProbable(w);
      SArbre* copie = CopieRecategorisee(contexte, tas, 260, peuProbable ? 44 : 128);
      if (!peuProbable && EstNonNulSansFormeCompatible(w)) poids = ::MultipliePoids(poids, 125);
      contexte->analyseur->AjouteArbre(copie, marque, false, 0, nullptr, nullptr);
    }
  }
  CreeLecturesAlternativesNominales(this, contexte, tas);
}

namespace {

void AjouteCopie(SArbre* feuille, ContexteAnalyse* c, Tas* tas, std::uint16_t categorie, std::uint8_t facteur) {
  const MarqueTas marque = MarqueTas::Prends(*tas);
  c->analyseur->AjouteArbre(feuille->CopieRecategorisee(c, tas, categorie, facteur), marque, false, 0, nullptr,
                            nullptr);
}

// A noun that also stands as a whole nominal group (510) or, detached
// between commas, as an apposition (511); «qui de droit» only as a group.
void CreeLecturesNominales(SArbre* n, ContexteAnalyse* c, Tas* tas) {
  Mot* w = n->mot;
  if (w->EstMotFixe(MotFixeQuiDeDroit)) {
    n->MetsCategorie(510);
    return;
  }
  if (w->ATrait(1206)) {
    if (ArbreEstDebutOuApresVirgule(n) && ArbreEstFinOuAvantVirgule(c, n)) AjouteCopie(n, c, tas, 511, 128);
    return;
  }
  if (w->ATrait(990) || w->ATrait(1207)) return;
  if (n->AInfoFlexionSauf(1711) && w->AAutreLectureDeCategorie(167)) return;
  AjouteCopie(n, c, tas, 510, 128);
  w->MetsTraitsLexicaux(kMasqueTrait64, true);
}

// A verb form that reads as an imperative without its subject gets an
// implicit «tu» over its own token span, as its first (left) dependant 295.
void AjouteTuImplicite(SArbre* n, ContexteAnalyse* c, Tas* tas) {
  Mot* w = n->mot;
  Mot* tu = c->analyseur->DonneAnalex().CreeMotFixeTemporaire(MotFixeTu);
  if (!tu) return;
  tu->RemplaceChaines(w->DonneDebut(), w->DonneFin());
  tu->MetsTraitsLexicaux(kMasqueTrait18, true);
  // Its state is recorded afresh: each evaluation starts again from it.
  tu->MetsValide(false);
  tu->EnregistreEtat();
  // Kept on the left, as every implicit subject, where the verb's checks look for it.
  n->AjouteLienSansSpan(c, new (tas) SArbre(c, tu, tas), 295, tas, 1, 0);
}

}  // namespace

void CreeLecturesAlternativesNominales(SArbre* n, ContexteAnalyse* c, Tas* tas) {
  Mot* w = n->mot;
  if (EstCategorieExacte45EtTrait1127Ou1247OuInfoFlexion1711(w))
    CreeLecturesNominales(n, c, tas);
  else if (w->ATrait(1289))
    AjouteTuImplicite(n, c, tas);
}
