// The combination scores of tree links: when a rule attaches a dependent,
// the pair of head words is looked up in the combinations dictionary under
// the link's relation, its score is weighed by how plausible the pairing is
// in the sentence, and the record is filed with the parser, which imposes
// the strong ones on the chart. Without combination data every link stands
// as it is.
#include <algorithm>
#include <cmath>

#include "analyse/analyseur.h"
#include "analyse/combinaisons_analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_liens.h"
#include "analyse/coordonnant.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "cooc/ctrl_combi_fr.h"
#include "mots/combinaisons_connues.h"
#include "mots/mot.h"

// ---- The words of a combination ------------------------------------------------------------------

bool EstFormeCombinable(const Mot* m, bool sansPronoms) {
  // The lexeme's category comes first; the word's own category is used only when the lexeme gives
  // 0.
  switch (m->DonneCategorieLexie() ? m->DonneCategorieLexie() : m->DonneCategorie()) {
    case 45:
    case 51:
    case 208:
    case 151:
    case 205:
    case 35:
    case 38:
    case 68:
      return true;
    case 75:
      return m->ATrait(1221);
    case 131:
    case 132:
    case 133:
      return !sansPronoms;
    case 129:
      return m->DonneNoMot() != 91611 && m->DonneNoMot() != 91616;
    case 109:
      return m->ATrait(1401);
    default:
      return false;
  }
}

bool EstExcluDesCombis(const Mot* m, bool douteux, std::uint16_t relation) {
  // `douteux` lifts only the exclusion of the fixed verb; the other exclusions hold whatever its
  // value. EvalueCombi passes it for the head and gives false for the dependant.
  return m->EstDrapeau8() || (m->EstMotFixe(MotFixeEtreV) && !douteux) ||
         (m->EstMotFixe(MotFixePersonneN) && relation == 295) || (m->EstMotFixe(MotFixePeuN) && relation != 151) ||
         m->ATrait(1417) || (m->EstAbreviation(true) && !m->ATrait(1384));
}

bool AccepteScoreNul(const Mot* m, std::uint16_t categorie, bool premier, const Mot* autre, std::uint16_t relation) {
  if (categorie == 35) return true;
  for (typTrait t : {105, 3167, 3168, 106, 3166})
    if (m->ATrait(t)) return true;
  // The order matters: the five traits above win over 1386, while 1386 blocks the more general
  // grounds below.
  if (m->ATrait(1386)) return false;
  if (categorie != 51 && (m->ATrait(322) || m->ATrait(324))) return true;
  // A word of category 51 gets through here only as the second word of a 150 pair, and only if the
  // other word has trait 1110 or 372.
  if (m->AInfoFlexion1641Ou321Sans1668() &&
      (categorie != 51 || (!premier && relation == 150 && autre && (autre->ATrait(1110) || autre->ATrait(372)))))
    return true;
  return m->AttributContient1383(323);
}

// ---- The relation and linking word of a pair -------------------------------------------------------

std::uint16_t DonneRelationCombi(std::uint16_t r, SArbre* a, std::uint16_t categB, std::uint16_t categA,
                                 const Mot* motB) {
  // Folding 291 into 295 before the switch lets it reach the trait test of case 295, so it too can
  // end as 81.
  if (r == 291) r = 295;
  switch (r) {
    case 13:
    case 83:
      return 81;
    case 17:
    case 208:
      return 89;
    case 25:
      return categA == 151 ? 64 : 25;
    case 50:
    case 51:
      return categA == 45 ? 150 : 50;
    case 57:
      return categB == 35 ? 64 : 62;
    case 58:
    case 63:
      return 84;
    case 59:
      return 64;
    case 60:
    case 69:
      return 85;
    case 88:
      return 295;
    case 136:
      return 92;
    case 151:
      return 150;
    case 284:
      return motB && EstCategorieDansGroupe(motB->DonneCategorie(), 631) ? 150 : 284;
    case 295:
      return a && a->ATraitSyntaxique(1) ? 81 : 295;
    case 298:
    case 299:
      // The tests run in order, so a category that belonged to several groups would take the first
      // relation: 81, then 85, then 84. A category that matches none keeps 298 or 299.
      if (categB == 45 || EstCategorieDansGroupe(categB, 632)) return 81;
      if (categB == 423 || EstCategorieDansGroupe(categB, 635)) return 85;
      if (categB == 419 || EstCategorieDansGroupe(categB, 633)) return 84;
      return r;
    default:
      return r;
  }
}

// `r` is both read and written: it must already hold the result of DonneRelationCombi, and the
// caller must build its search record only after this call. Relations outside the list give an
// empty text and stay unchanged.
kdt::ChaineN DonneTextePrepositionCombi(std::uint16_t* r, SArbre* dependant, std::uint16_t categB) {
  switch (*r) {
    case 50:
    case 62:
    case 84:
    case 85:
    case 89:
    case 90:
    case 91:
    case 92:
    case 94:
    case 297:
      break;
    case 81:
      if (categB == 151) break;
      return kdt::ChaineN(u"");
    default:
      return kdt::ChaineN(u"");
  }
  kdt::ChaineN texte(u"");
  SArbre* intro = dependant->DonneIntroducteur();
  if (intro && intro->mot) {
    texte = intro->mot->DonneLemme();
    // The introducer can turn 62 into 84 or 85, and 84 into 85, but nothing here turns 85 back
    // into 84.
    if (*r == 62 && intro->mot->EstCategorie(5))
      *r = 84;
    else if ((*r == 62 || *r == 84) && intro->mot->EstCategorie(6))
      *r = 85;
  }
  const Mot* d = dependant->mot;
  const bool a140 = d && d->EstCategorie(140), de138 = d && d->EstCategorie(138);
  // For 84 and 85 the lemma found above gives way to the bare preposition, so different
  // introducers are looked up under one text. Other relations keep the lemma, or an empty text
  // without an introducer.
  if (!a140 && !de138) {
    if (*r == 84) return kdt::ChaineN(u"à");
    if (*r == 85) return kdt::ChaineN(u"de");
    return texte;
  }
  // A space joins the two parts unless the first ends in an apostrophe: «près» and «de» give «près
  // de», but «jusqu'» and «à» give «jusqu'à».
  if (!texte.EstVide() && texte[texte.Longueur() - 1] != u'\'' && texte[texte.Longueur() - 1] != u'’')
    texte.AjouteFin(u' ');
  texte.AjouteFin(a140 ? kdt::ChaineN(u"à") : kdt::ChaineN(u"de"));
  // Without an introducer the dependant's own category is the only clue left for making 62
  // precise.
  if (!intro && *r == 62) *r = a140 ? 84 : 85;
  return texte;
}

namespace {

// The dictionary traits of the words that are easily confused with others.
constexpr std::uint16_t kTraitsConfusion[] = {73,  74,   75,   76,   77,   78,   80,   81,   82,   83,  84,
                                              85,  86,   87,   91,   92,   93,   94,   95,   96,   97,  103,
                                              104, 3160, 3161, 3162, 3163, 3164, 3165, 3774, 3775, 3806};

bool ATraitConfusion(const Mot* m) {
  for (std::uint16_t t : kTraitsConfusion)
    if (m->ATrait(t)) return true;
  return false;
}

// ---- Plausibility ---------------------------------------------------------------------------------

constexpr float kFacteurMinimal = 0.04f;

// Full words of a subtree (a colon counts 15, refusing the pairs that count).
int CompteMotsPleins(SArbre* n) {
  // The 15 works because it exceeds each distance limit in DonneFacteurPlausibilite (5, 7 or 8),
  // even after the one word deducted for relation 51.
  int compte = 0;
  if (n->mot) {
    const std::uint16_t c = n->mot->DonneCategorie();
    if (c == 45 || c == 51 || c == 68 || c == 151 || c == 205 || c == 208 ||
        (EstCategorieAdverbe(c) && !n->mot->ATrait(374)) || EstCategoriePronom(c))
      compte = 1;
    else if (c == 185)
      compte = 15;
  }
  for (int i = 0; i < n->nbLiens; ++i) compte += CompteMotsPleins(n->liens[i].dependant);
  return compte;
}

// The full words of the head's right dependents standing before the dependent.
int CompteIntercales(SArbre* tete, SArbre* dependant) {
  // The links are read on the carrying node, which may differ from the node that holds the head
  // word.
  SArbre* p = tete->DonneNoeudPorteur();
  int compte = 0;
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    SArbre* x = l.dependant;
    // Left and incident links, and dependants that end after the new one starts, do not separate
    // the pair, so they add nothing. Nodes with syntactic trait 20 or 21 are skipped too.
    if (x == dependant || !(l.indicateurs & kLienADroite) || (l.indicateurs & kLienIncident) ||
        x->DonneFin() > dependant->DonneDebut() || x->ATraitSyntaxique(20) || x->ATraitSyntaxique(21))
      continue;
    compte += CompteMotsPleins(x);
  }
  return compte;
}

// The factors fall by 0.05 from 0.8: no word gives 1, two give 0.8 × 0.75 = 0.6, three give 0.42.
// Seven give about 0.045, just above kFacteurMinimal, which is why the callers can stop at 7.
float ProduitDistance(int n) {
  float f = 1;
  for (int i = 0; i < n; ++i) f *= 0.8f - 0.05f * static_cast<float>(i);
  return f;
}

struct Paire {
  SArbre* tete;       // the link's head (node A)
  SArbre* dependant;  // the link's dependent (node B)
  std::uint16_t relationLien;
  std::uint8_t poids;  // the weight of the attachment under test
};

// How plausible the pairing `c` is in the sentence: 0 refuses it, 1 leaves it.
float DonneFacteurPlausibilite(const Paire& p, const CombiAnalyse& c) {
  SArbre* a = p.tete;
  SArbre* b = p.dependant;
  // Word 1 of the record is the dependant and word 2 the head, so this compares the head's end
  // with the dependant's start.
  const bool apres = c.fin2 <= c.debut1;  // the dependent follows the head
  float f = 1;
  switch (c.relation) {
    case 150: {
      // An epithet that does not agree with its noun.
      const Mot* adjectif = b->mot;
      // A head marked 3 fits both values and is not tested. One clash gives 0.25; a clash in
      // number as well gives 0.25 × 0.25 × 0.25 = 0.0156, which the floor at the end turns into 0.
      if ((a->DonneGenreLex() & 3) != 3 && !(a->DonneGenreLex() & adjectif->DonneGenre())) f = f * f * 0.25f;
      if ((a->DonneNombreLex() & 3) != 3 && !(a->DonneNombreLex() & adjectif->DonneNombre())) f = f * f * 0.25f;
      if (apres) {
        const int n = CompteIntercales(a, b);
        if (n > 7) return 0;
        f *= ProduitDistance(n);
      }
      break;
    }
    case 295:
      // The subject agrees in number with its verb.
      if (!(a->DonneNombreMot() & b->DonneNombreSem(true))) f *= kFacteurMinimal;
      break;
    case 81:
      if (apres) {
        const int n = CompteIntercales(a, b);
        if (n > 7) return 0;
        f *= ProduitDistance(n);
      }
      break;
    case 62:
    case 84:
    case 85:
      // A complement placed before its head needs an attachment weight of at least 109 and then
      // keeps a quarter of its score; intervening words are not counted on that side.
      if (!apres) {
        if (p.poids < 109) return 0;
        f = 0.25f;
      } else {
        const int n = CompteIntercales(a, b);
        if (n > 8) return 0;
        // The first intervening word costs 0.85 and each later one 0.7: three words give 0.85 ×
        // 0.49 = 0.4165.
        if (n >= 1) f *= 0.85f * std::pow(0.7f, static_cast<float>(n - 1));
      }
      break;
    case 50:
      // An attribute: never a detached adjective; far from its verb, less likely.
      if (b->ATraitSyntaxique(21)) return 0;
      if (apres) {
        // Relation 51 is allowed one intervening full word free of charge. With none in between
        // the count becomes -1, hence the clamp to 0 below.
        const int n = CompteIntercales(a, b) - (p.relationLien == 51 ? 1 : 0);
        if (n > 7) return 0;
        f *= ProduitDistance(std::max(n, 0));
      }
      break;
    default:
      // DonneRelationCombi turns 17 and 208 into 89, which has no case of its own, so their pairs
      // arrive here and are refused.
      if (p.relationLien == 17 || p.relationLien == 208) return 0;
      if (p.relationLien == 92 && apres) {
        const int n = CompteIntercales(a, b);
        if (n > 5) return 0;
        // Three intervening words give 0.064, but four give 0.0256, already under the floor, so
        // the pair is refused before the count passes 5.
        f *= std::pow(0.4f, static_cast<float>(n));
      }
      break;
  }
  // Readings the analyser made rather than read count little.
  const Mot* motA = a->mot;
  const Mot* motB = b->mot;
  const int origineB = motB->DonneOrigine();
  // An origin of 2 or 3 on the dependant waives both penalties. Otherwise they multiply: 0.04 for
  // the head and 0.04 for the dependant give 0.0016, hence 0.
  if (motA->EstOrigineEntre1Et6(false) && origineB != 2 && origineB != 3 && motA->DonneOrigine() != 1)
    f *= kFacteurMinimal;
  // For a dependant of origin 1 only a verb is lowered, to a tenth; other categories keep their
  // factor.
  if (motB->EstOrigineEntre1Et6(false) && origineB != 2 && origineB != 3)
    f *= origineB == 1 ? (motB->EstCategorie(151) ? 0.1f : 1.0f) : kFacteurMinimal;
  // Small products become a plain 0, so a caller sees either a refusal or a factor of at least
  // 0.04.
  return f < kFacteurMinimal ? 0 : f;
}

// Scores (once per segment) and files the combination; the filed record.
CombiAnalyse* AjusteEtEnregistre(Analyseur* analyseur, const CtrlCombiPub& ctrl, const Paire& p,
                                 const CombiAnalyse& cherche, std::uint32_t indicateurs, ParamCombi* param) {
  // A record already filed is returned as it is: its score, factor and flags come from the first
  // link that asked, and later links with other indicators do not change them.
  CombiAnalyse* r = analyseur->TrouveCombinaison(cherche, param->essai);
  if (r) return r;
  r = analyseur->CreeCombinaison(cherche, param->essai);
  ctrl.EvalueCombi(r, nullptr, 0);
  // The raise comes before the plausibility step, so even an accepted structure can still be
  // lowered by the factor.
  if ((indicateurs & kLienStructureAcceptee) && r->scoreBase < kScoreCombiForte)
    r->score = r->scoreBase = kScoreCombiForte;
  const bool verbeVerbe = r->categA == 151 && r->categB == 151 && r->relation == 81;
  const bool confusionA = !param->essai && !verbeVerbe && ATraitConfusion(p.tete->mot);
  const bool confusionB = !param->essai && !verbeVerbe && ATraitConfusion(p.dependant->mot);
  // A zero score cannot be scaled, but a confusable word still needs the factor to decide whether
  // its record is kept. Trial records skip the whole step.
  if ((r->score != 0 || confusionA || confusionB) && !param->essai) {
    const float facteur = DonneFacteurPlausibilite(p, *r);
    if (r->score != 0 && facteur != 1.0f) r->AjusteScore(nullptr, facteur, false, param->essai);
    // The combinations of a confusable word are kept for the confusion checks of its position.
    if (facteur >= 0.6f) {
      if (confusionA) analyseur->AjouteCombinaisonMot(r, r->positionA);
      if (confusionB) analyseur->AjouteCombinaisonMot(r, r->positionB);
    }
  }
  if (param->lienOption && p.tete) r->drapeaux |= 0x800;
  if (indicateurs & kLienEntreeCooc) r->drapeaux |= 0x20000;
  // The flags are complete before the record is handed to AjouteCombinaison, because 0x1 is what
  // marks an imposed combination in the tables. A 40 pair earns it by score alone, after the
  // factor has been applied.
  if ((indicateurs & kLienStructureAcceptee) || (r->score >= kScoreCombiForte && r->relation == 40)) r->drapeaux |= 0x1;
  bool change = false;
  analyseur->AjouteCombinaison(r, param->essai, &change);
  // The choice of combinations is redone only when the filing reports a change.
  if (change) analyseur->ChoisitCombinaisons();
  return r;
}

// One pair (head, dependent) of a link.
bool EvalueCombi(ContexteAnalyse* c, const CtrlCombiPub& ctrl, const Paire& p, std::uint32_t indicateurs, bool douteux,
                 ParamCombi* param) {
  const Mot* motA = p.tete->mot;
  const Mot* motB = p.dependant->mot;
  // An excluded word makes the pair neutral: the link stands, nothing is filed and `param` keeps
  // its values.
  if (EstExcluDesCombis(motA, douteux, p.relationLien) || EstExcluDesCombis(motB, false, p.relationLien)) return true;
  const std::uint16_t categA = DonneCategorieCombi(motA), categB = DonneCategorieCombi(motB);
  std::uint16_t relation = DonneRelationCombi(p.relationLien, p.tete, categB, categA, motB);
  const kdt::ChaineN preposition = DonneTextePrepositionCombi(&relation, p.dependant, categB);
  // Only a noun-like head gives its gender and number to the record. Other heads leave 0, which
  // PermetLienSurTeteDeCombi reads as a clash.
  const bool nominal = motA->EstCategorie(45) || motA->EstCategorie(68);
  const CombiAnalyse cherche(
      motB->DonneNoMot(), motA->DonneNoMot(), static_cast<std::uint16_t>(motB->DonneDebut()),
      static_cast<std::uint16_t>(motB->DonneFin()), static_cast<std::uint16_t>(motA->DonneDebut()),
      static_cast<std::uint16_t>(motA->DonneFin()), nominal ? motA->DonneGenre() : 0, nominal ? motA->DonneNombre() : 0,
      categA, categB, DonneNoLexieCombi(motA), DonneNoLexieCombi(motB), static_cast<std::uint16_t>(motA->DonneDebut()),
      static_cast<std::uint16_t>(motB->DonneDebut()), relation,
      preposition.EstVide() ? 0 : ctrl.DonneNoMotLiaison(preposition));
  CombiAnalyse* r = AjusteEtEnregistre(c->analyseur, ctrl, p, cherche, indicateurs, param);
  if (r->score > 0) {
    param->positif = 1;
    // Flag 0x20 on the record, or a verb-verb pair under 81, keeps a positive score from counting
    // as strong.
    if (!(r->drapeaux & 0x20) && !(categA == 151 && categB == 151 && relation == 81)) param->fort = 1;
  }
  // From half the strong score on, the pair is evidence enough to waive the post-check of the
  // link.
  if (r->score >= kScoreCombiMoitie) param->postVerificationVoulue = 0;
  param->meilleurScore = std::max(param->meilleurScore, r->score);
  // The results in `param` are already filled at this point, so a caller that skips the check
  // still receives them.
  if (!param->verifieRetenues) return true;
  // A zero score does not refuse by itself: if either word tolerates it the link stands at once,
  // otherwise the parser compares the record with the retained ones below.
  if (r->score == 0) {
    if (AccepteScoreNul(motA, categA, true, motB, relation) || AccepteScoreNul(motB, categB, false, motA, relation)) {
      param->postVerificationVoulue = 0;
      return true;
    }
  }
  return c->analyseur->CombinaisonNonDominee(motB->DonneDebut(), motB->DonneFin(), r, p.tete, p.dependant,
                                             p.relationLien, &indicateurs);
}

}  // namespace

// Two pairs of nodes are in play: the walk record gives the nodes and the relation that decide
// whether to score, while `tete`, `dependant` and `relationLien` describe the pair that is scored.
bool EvalueCombisDuLien(ContexteAnalyse* c, Maman* lien, std::uint16_t relationLien, SArbre* dependant, SArbre* tete,
                        ParamCombi* param) {
  const CtrlCombiPub* ctrl = CtrlCombiFR::Commun();
  if (!ctrl || !ctrl->ADonnees() || !c->analyseur || !lien || !lien->mere) return true;
  SArbre* h = lien->mere->noeud;
  SArbre* e = lien->noeud;
  const std::uint16_t r = lien->relation;
  const std::uint32_t indicateurs = lien->indicateurs;
  const bool douteux = !(indicateurs & kLienEntreeCooc) && h->AUnLienIndicateur2();
  // These results are set before the early returns below, so the caller gets them even when
  // nothing is scored.
  if (indicateurs & kLienFige) param->postVerificationVoulue = 0;
  if (indicateurs & kLienStructureAcceptee) param->structureFigee = 1;
  param->lienOption = (indicateurs & kLienEntreeCooc) || douteux;
  if (r == 52) return true;
  if (!h->mot || !e->mot || !tete->mot || !dependant->mot) return true;
  const bool figee = indicateurs & kLienStructureAcceptee;
  // An accepted structure skips the filter on word forms; for other links one word that cannot
  // combine lets the link stand without a check.
  if (!figee && (!EstFormeCombinable(h->mot, true) || !EstFormeCombinable(e->mot, true) || h->EstDrapeau8() ||
                 e->EstDrapeau8()))
    return true;
  const AssistantCombi* assistant = ctrl->DonneAssistant();
  bool note = figee || (assistant && assistant->EstRelationCombinable(r));
  // These cases cancel the scoring even for an accepted structure: relation 88, most verb-verb
  // links, and an attribute that ends before its verb starts.
  if (note && (r == 88 || (h->EstVerbe() && e->EstVerbe() && r != 50 && r != 51 && e->DonneTraitsVerbaux() != 16) ||
               ((r == 50 || r == 51) && e->DonneFin() <= h->DonneDebut())))
    note = false;
  // A word whose percentage has dropped below its saved value gives no reliable pair, so the link
  // is not scored.
  for (const Mot* m : {dependant->mot, tete->mot})
    if (m->EstDrapeau30() || m->DonnePourcentage() < m->DonnePourcentageSauve()) note = false;
  if (!note)
    return !param->verifieRetenues ||
           c->analyseur->CombinaisonNonDominee(dependant->mot->DonneDebut(), dependant->mot->DonneFin(), nullptr, tete,
                                               dependant, relationLien, &indicateurs);
  // The pairs the link makes beside its own: an attribute with the noun it
  // describes (as an epithet would), a verb object with the subject of the link.
  // Their answers do not decide the link: the main pair's does.
  auto paireSecondaire = [&](SArbre* t, SArbre* d, std::uint16_t r2) {
    // Missing nodes or words that cannot combine drop the extra pair silently.
    if (!t || !d || !t->mot || !d->mot || !EstFormeCombinable(t->mot, true) || !EstFormeCombinable(d->mot, true))
      return;
    // The call shares `param` with the main pair, so a good score here can raise the link's best
    // score and waive its post-check. Indicators of 0 keep the link's accepted-structure status
    // from raising this pair.
    EvalueCombi(c, *ctrl, Paire{t, d, r2, tete->poids}, 0, false, param);
  };
  if ((r == 50 || r == 51) && EstCategorieDansGroupe(e->mot->DonneCategorie(), 631)) {
    SArbre* nom = c->TrouveSujetDuParticipe(lien);
    if (nom && nom != e && nom->mot && DonneCategorieCombi(nom->mot) == 45) paireSecondaire(nom, e, r);
  } else if (r == 81 && e->EstVerbe() && (e->DonneTraitsVerbaux() & 0x10) && e->DonneCategorie() != 424) {
    // Here the object verb becomes the head and the subject its dependant, the reverse of their
    // places in the link being tested.
    SArbre* sujet = c->TrouveSujet(lien);
    if (sujet && sujet != e) paireSecondaire(e, sujet, 295);
  }
  const Paire paire{tete, dependant, relationLien, tete->poids};
  return EvalueCombi(c, *ctrl, paire, indicateurs, douteux, param);
}

bool VerifieCombisRetenuesDuLien(ContexteAnalyse* c, std::uint16_t relation, SArbre* dependant, SArbre* tete) {
  // Only a dependant that ends after the head's start is checked; one lying wholly before the head
  // passes, as do the relations listed here.
  if (!c->analyseur || tete->DonneDebut() >= dependant->DonneFin() || EstRelationIncidente(relation) ||
      relation == 147 || relation == 90 || relation == 208 || tete->EstInfoFlexionCommuneMotsDistincts(dependant, relation))
    return true;
  if (relation == 45 && tete->mot &&
      (tete->mot->EstMotFixe(MotFixeAnnee) || tete->mot->EstMotFixe(MotFixeAn) || tete->AInfoFlexionSauf(1711)))
    return true;
  return c->analyseur->LienCompatibleAvecMarques(relation, tete, dependant);
}

bool VerifieLienCombinaison(ContexteAnalyse* c, Maman* m, std::uint16_t relation, SArbre* tete, SArbre* dependant,
                            ControleLien& controle) {
  // Past relaunch step 10 combinations no longer filter links, and `controle` is left untouched.
  if (c->analyseur && c->analyseur->DonneEtapeRelance() > 10) return true;
  ParamCombi param;
  const bool accepte = EvalueCombisDuLien(c, m, relation, dependant, tete, &param);
  // A refusal by the post-check leaves before `controle` is updated, whereas a refusal by the
  // scoring itself still passes its marks on.
  if (accepte && param.postVerification && param.postVerificationVoulue &&
      !VerifieCombisRetenuesDuLien(c, relation, dependant, tete))
    return false;
  // The marks are only added and the score only raised, so one `controle` can gather the results
  // of several calls.
  controle.marque20 = controle.marque20 || param.positif;
  controle.marque40 = controle.marque40 || param.fort;
  controle.marque80 = controle.marque80 || param.marque80;
  controle.abaisse = controle.abaisse || param.abaissePoids;
  controle.score = std::max(controle.score, param.meilleurScore);
  return accepte;
}

namespace {

// A plural epithet (relation 150).
bool EstEpithetePluriel(SArbre* n, std::uint16_t relation) { return relation == 150 && (n->DonneNombreLex() & 2); }

// The member has no epithet, or an adjective one while the epithet offered
// is a past participle.
bool EpitheteCompatibleParticipe(SArbre* membre, SArbre* epithete) {
  SArbre* propre = membre->DonneDependant(150);
  if (!propre) return true;
  // A member that already has an adjective (51) can still share a past participle (208), but not a
  // second adjective.
  return propre->mot && propre->mot->EstCategorie(51) && epithete->mot && epithete->mot->EstCategorie(208);
}

}  // namespace

bool Coordonnant::AccepteLienSansCombi(std::uint16_t relation, SArbre* dependant) {
  switch (relation) {
    case 92: {
      SArbre* dernier = DonneDernierMembreSimple();
      // The last member must be strictly singular: a number of 3, which fits both, is refused. The
      // plural epithet then shows that the members are taken together.
      return dernier && dernier->DonneNombreLex() == 1 && ADependantDroiteAvecRelation(&EstEpithetePluriel, true);
    }
    case 150: {
      SArbre* dernier = DonneDernierMembreSimple();
      // In «un chat et un chien noirs» the last member has number 1 and the epithet 2, so the
      // epithet belongs to the whole coordination. An epithet of number 3 does not prove this and
      // is refused.
      return dernier && dernier->DonneNombreLex() == 1 && dependant->DonneNombreLex() == 2 &&
             (dependant->DonneGenreLex() & DonneGenreSem(false)) &&
             TesteMembres(&EpitheteCompatibleParticipe, dependant);
    }
    case 81: {
      SArbre* dernier = DonneDernierMembre();
      return dernier && dernier->ATrait(2681) && !dernier->ATrait(2684) && dernier->FinitAvecSonMot(true);
    }
    default:
      return false;
  }
}

bool SArbre::EstCombinaisonConnueAvecMot(std::uint16_t relation, Mot* autre) {
  return mot && autre &&
         ::EstCombinaisonConnue(DonneCategorieCombi(mot), DonneNoLexieCombi(mot), DonneCategorieCombi(autre),
                                DonneNoLexieCombi(autre), relation);
}

bool SArbre::EstCombinaisonConnue(std::uint16_t relation, SArbre* autre) {
  return mot && autre && autre->mot &&
         ::EstCombinaisonConnue(DonneCategorieCombi(mot), DonneNoLexieCombi(mot), DonneCategorieCombi(autre->mot),
                                DonneNoLexieCombi(autre->mot), relation);
}
