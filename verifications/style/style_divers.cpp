// The simplifiable formula (a subordinate clause of relation 62 with the
// same subject as its main clause) and the construction prisms: adverbs in
// «-ment», a «ce» subject with its relative, a detached element or a
// fronted complement at the head of the sentence.
#include "analyse/coordonnant.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

constexpr int kArticleFormuleSimplifiable = 1616;

// The word number of a node, that of its antecedent for a pronoun of category 113 or 148.
std::int32_t NumeroMot(SArbre* n) {
  Mot* w = n->mot;
  if (!w) return 0;
  if ((w->EstCategorie(113) || w->EstCategorie(148)) && w->DonneAnaphore())
    return w->DonneAnaphore()->DonneNoMotAntecedent();
  return w->DonneNoMot();
}

// Two nodes match through their resolved numbers: a pronoun whose antecedent is word 5 matches the
// noun numbered 5. The number 0 stands for a node without a word, so two such nodes do not match.
bool AMemeMotQue(SArbre* a, SArbre* b) {
  if (a->EstCoordination() || b->EstCoordination()) return false;
  const std::int32_t x = NumeroMot(a), y = NumeroMot(b);
  return x != 0 && x == y;
}

}  // namespace

bool SignaleFormuleSimplifiable(const Maman& lien, PassePrismes& passe, ErrInfoImpl** info) {
  if (lien.relation != 62) return false;
  SArbre* n = lien.noeud;
  SArbre* p = NoeudParent(lien);
  // For a coordination, the introducer is looked up on the first simple member; the subject, the
  // pronouns and the auxiliary are read on the coordination node itself.
  SArbre* tete = n->EstCoordination() ? static_cast<Coordonnant*>(n)->DonnePremierMembreSimple() : n;
  SArbre* i = tete ? tete->DonneDependantGauche(102) : nullptr;
  if (!p || !i || !i->ATrait(4171)) return false;
  SArbre* sp = p->DonneDependant(295);
  SArbre* sn = n->DonneDependant(295);
  if (!sp || !sn || !AMemeMotQue(sp, sn) || sp->ATraitSyntaxique(4) || sn->ATraitSyntaxique(4)) return false;
  // Gender and number are compared as bit sets, so one shared bit is enough: 3 against 1 passes, 1
  // against 2 stops the check.
  if (!(sp->DonneGenreLex() & sn->DonneGenreLex()) || !(sp->DonneNombreLex() & sn->DonneNombreLex())) return false;
  // The rewording leaves out the subordinate clause's subject. When that clause comes first and
  // the main subject is a mere category 113 pronoun, dropping the fuller subject would leave the
  // pronoun alone, so nothing is suggested.
  if (DebutMot(p) >= FinMot(n) && sp->mot && sn->mot && sp->mot->EstCategorie(113) && !sn->mot->EstCategorie(113))
    return false;
  typContexteDirect msg;
  msg.AjouteTexte("La formule ");
  AjouteRenvoi(msg, n, 30);
  msg.AjouteTexte(" peut être simplifiée.");
  typContexteSansStyle sugg;
  if (i->mot) sugg.AjouteChaine(i->mot->DonneChaine());
  if (n->DonneDependant(203)) sugg.AjouteTexte(" ne");
  SArbre* d26 = n->DonneDependant(26);
  // The order of this list is the order of the text, wherever the dependents stand in the
  // sentence. Each piece brings its own leading space, so an absent one leaves no gap.
  for (SArbre* d : {d26, n->DonneDependantGauche(72), n->DonneDependantGauche(81), n->DonneDependantGauche(84),
                    n->DonneDependantGauche(85), n->DonneDependantGauche(179), n->DonneDependantGauche(177)})
    if (d) {
      sugg.AjouteTexte(" ");
      AjouteRenvoi(sugg, d, 1);
    }
  sugg.AjouteTexte(" ");
  if (SArbre* aux = n->DonneDependant(52); aux && n->mot) {
    AjouteRenvoi(sugg, aux, 2);
    sugg.AjouteTexte(" ");
    kdt::ChaineN forme = n->mot->DonneChaine();
    sugg.AjouteChaine(forme.Minusculise());
  } else {
    AjouteRenvoi(sugg, n, 2);
  }
  *info = CreeSuggestionStyle(passe, EB_Lourdeur, msg, kArticleFormuleSimplifiable, TypeSuggestion{sugg.texte, 0});
  return *info != nullptr;
}

namespace {

bool ArbreEstLieAuPronomPersonnel(SArbre* d) { return d && d->mot && d->mot->EstCategorie108Ou146A150(); }

// The span of a fronted element of relation 68 or 292 at the root.
bool DonneBornesEnTeteRacine(SArbre* n, int* debut, int* fin) {
  SArbre* s = n->DonneDependant(295);
  for (std::uint16_t r : {68, 292}) {
    SArbre* l = n->DonneDependantGauche(r);
    // Relation 68 is tried before 292. The span starts at token 0, not at the element: an element
    // over tokens 1 to 3 before a subject at 4 gives [0, 4).
    if (l && (!s || l->DonneDebut() < s->DonneDebut())) {
      *debut = 0;
      *fin = l->DonneFin();
      return true;
    }
  }
  return false;
}

// A group of relation 225 under a parent that starts the sentence, before a subject.
bool DonneBornesGroupe225(const Maman& lien, int* debut, int* fin) {
  SArbre* n = lien.noeud;
  if (lien.relation != 225) return false;
  if (n->mot && n->mot->AAutreLectureDeCategorie(4)) {
    SArbre* d81 = n->DonneDependantDroite(81);
    if (!((d81 && d81->EstVerbe()) || n->ChercheDependantGaucheSelon(ArbreEstLieAuPronomPersonnel, true))) return false;
  }
  SArbre* p = NoeudParent(lien);
  if (!p || !CommenceLaPhrase(p)) return false;
  const int finMot = FinMot(n);
  // The climb starts at the link itself and passes over nodes whose subject starts too early: with
  // finMot at 3, a subject at 1 is skipped and one at 3 is accepted. The span written is the
  // parent's, whichever ancestor supplied the subject.
  for (const Maman* m = &lien; m; m = m->mere) {
    SArbre* s = m->noeud ? m->noeud->DonneDependant(295) : nullptr;
    if (s && s->DonneDebut() >= finMot) {
      *debut = p->DonneDebut();
      *fin = p->DonneFin();
      return true;
    }
  }
  return false;
}

}  // namespace

void SignaleStyleDivers(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (n->mot)
    if (InfoFormeLexie forme = n->mot->DonneInfoForme(); forme && forme->EstAdverbeEnMent())
      AjouteBornePrisme(passe.sortie, DebutMot(n), FinMot(n), PrismeCadre(208));
  int debut = 0, fin = 0;
  if (DonneBornesCeEtRelatif(lien, &debut, &fin)) AjouteBornePrisme(passe.sortie, debut, fin, PrismeCadre(210));
  debut = fin = 0;
  const bool racine = !lien.mere && !(n->EstCoordination() && !n->EstPremierMembreCourant());
  // The first finder to succeed gives the span, which is then written under both prisms. A finder
  // may write it and still answer false; this has no effect, because DonneBornesGroupe225 sets
  // both ends before it answers true.
  if (DonneBornesDetacheEnTete(lien, &debut, &fin) || (racine && DonneBornesEnTeteRacine(n, &debut, &fin)) ||
      DonneBornesComplementEnTete(passe.contexte, lien, &debut, &fin) || DonneBornesGroupe225(lien, &debut, &fin)) {
    AjouteBornePrisme(passe.sortie, debut, fin, PrismeCadre(233));
    AjouteBornePrisme(passe.sortie, debut, fin, PrismeCadre(211));
  }
}
