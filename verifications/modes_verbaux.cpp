// The mood of a verb: the subjunctive that a governing verb requires of the
// «que» clause it takes as object or real subject («il faut que tu viennes»,
// «je veux qu’il parte») or that completes an attribute of necessity or
// feeling («il est important qu’il parte»), the alert on the indicative after
// a negated verb of opinion («je ne pense pas qu’il a compris»), and the tense
// of a condition with «si» («si j’avais su», «si tu viens»); the imperfect
// subjunctive of a main clause typed for the simple past.
#include <array>
#include <string_view>

#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/evaluation.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/listes_de_lemmes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_pronoms_que.h"
#include "verifications/predicats_surface.h"
#include "verifications/verifications.h"

namespace {

// Verbs of necessity, will, expectation and permission: their «que» clause
// is in the subjunctive whatever their own mood or polarity.
constexpr std::array<NoMotFixe, 10> kVerbesDuSubjonctif = {
    MotFixeFalloir,  MotFixeVouloir,  MotFixeSouhaiter, MotFixeDesirer, MotFixeExiger,
    MotFixePreferer, MotFixeDemander, MotFixeAttendre,  MotFixeAimer,   MotFixePermettre};

// The node's verbal reading is filed in lemma list `liste`.
bool EstNoeudVerbeDeLaListe(const SArbre* tete, ListeDeLemmes liste) {
  return tete && EstVerbeDeLaListe(tete->mot, liste);
}

// The verb's lemma is one of `verbes`.
template <std::size_t N>
bool LemmeParmi(const SArbre* tete, const std::array<std::u16string_view, N>& verbes) {
  return tete && tete->mot && EstParmi(tete->mot->DonneLemmeVerbal(), verbes);
}

// «douter»: its «que» clause is in the subjunctive unless it is negated
// («je ne doute pas qu’il viendra» states a certainty) or pronominal: «se
// douter que», whose reflexive has no function, is to guess and takes the
// indicative («elle se doutait que la porte était fermée»).
bool EstDouteNonNie(SArbre* tete) {
  static constexpr std::array<std::u16string_view, 1> kDouter = {u"douter"};
  return LemmeParmi(tete, kDouter) && !tete->DonneDependantGauche(203) && !tete->DonneDependantGauche(287);
}

// «il n'empêche que», «n'empêche que» (nevertheless): «ne» alone, the
// subject «il» or none; its clause states a fact, in the indicative («il
// n'empêche que tu as tort»).
bool EstNEmpecheQue(SArbre* tete) {
  static constexpr std::array<std::u16string_view, 1> kEmpecher = {u"empêcher"};
  if (!LemmeParmi(tete, kEmpecher) || !tete->DonneDependantGauche(203) || tete->DonneDependantDroite(26)) return false;
  const SArbre* sujet = tete->DonneDependantGauche(295);
  return !sujet || (sujet->mot && EstMotIlMasculinSingulier(sujet->mot));
}

// «il se peut que» (it may be that): the impersonal pronominal «pouvoir»,
// whose clause is in the subjunctive («il se peut qu'il pleuve»).
bool EstIlSePeutQue(SArbre* tete) {
  const SArbre* sujet = tete->DonneDependantGauche(295);
  return EstSePouvoir(tete) && sujet && sujet->mot && EstMotIlMasculinSingulier(sujet->mot);
}

// «ne pas en revenir que» (to be amazed that): «revenir» negated, with «en»;
// a feeling, whose clause is in the subjunctive («je n'en reviens pas qu'il
// ait osé»). «Je ne reviens pas sur ce qu'il a dit» has no «en».
bool EstNEnRevenirPasQue(SArbre* tete) {
  static constexpr std::array<std::u16string_view, 1> kRevenir = {u"revenir"};
  if (!LemmeParmi(tete, kRevenir) || !(tete->DonneDependantGauche(203) || tete->DonneDependantDroite(26))) return false;
  const SArbre* en = tete->DonneDependantGauche(177);
  return en && en->mot && en->mot->EstCategorie(146);
}

// «avoir» and its bare object noun of the list: «avoir peur que», «avoir
// besoin que» take the subjunctive; «avoir l'impression que» does not.
bool EstAvoirNomQue(SArbre* tete) {
  SArbre* nom = NomNuDAvoir(tete);
  return nom && EstDansListe(nom->mot, kListeNomsDAvoirDuSubjonctif);
}

bool DemandeLeSubjonctif(SArbre* tete) {
  if (!tete || !tete->mot) return false;
  for (NoMotFixe f : kVerbesDuSubjonctif)
    if (tete->mot->EstMotFixe(f)) return true;
  // The verbs of feeling, fear, order and refusal of the lemma list as well («je regrette qu’il soit parti»).
  return (EstNoeudVerbeDeLaListe(tete, kListeVerbesDuSubjonctif) && !EstNEmpecheQue(tete)) || EstDouteNonNie(tete) ||
         EstParticipeDeSentiment(tete) || EstIlSePeutQue(tete) || EstNEnRevenirPasQue(tete) ||
         EstAvoirNomQue(tete);
}

// The clause `n` completes the attribute `attribut` of category `categorie`
// filed in `liste`, whose «que» clause is in the subjunctive: it begins with
// the «que» that introduces it, the conjunction, or the «que» read as the
// exclamative adverb of the clause, right after the attribute.
bool EstCompletiveDeLAttribut(SArbre* n, SArbre* attribut, typCateg categorie, ListeDeLemmes liste) {
  if (!attribut || !attribut->mot || !attribut->mot->EstCategorie(categorie)) return false;
  if (!EstDansListe(attribut->mot, liste)) return false;
  SArbre* que = n->DonneDependantGauche(103);
  if (!que) que = n->DonneDependantGauche(70);
  return que && que->mot && (que->mot->EstCategorie(170) || que->mot->EstCategorie(19)) &&
         que->mot->DonneDebut() == attribut->mot->DonneFin();
}

// The adjectives of necessity, possibility and feeling, under which their
// clause hangs («il est important que tu viennes», «je suis content qu’il
// parte»; those of certainty, «sûr», «évident», are not listed).
bool EstCompletiveDeLAdjectif(SArbre* n, SArbre* adjectif) {
  return EstCompletiveDeLAttribut(n, adjectif, 51, kListeAdjectifsDuSubjonctif);
}

// The clause that «être» takes after its attribute: the complement after a
// noun of the list («il est dommage que tu partes», «il est temps que…»),
// the clause «ce» announces after such a noun or an adjective of the list
// («c’est dommage que…», «c’est important que…»). The attribute has no
// determiner: «c’est le temps que…» holds a relative.
bool EstCompletiveApresLAttribut(SArbre* n, SArbre* etre) {
  SArbre* attribut = AttributNuDEtre(etre);
  if (!attribut) return false;
  return EstCompletiveDeLAttribut(n, attribut, 45, kListeNomsDuSubjonctif) ||
         EstCompletiveDeLAttribut(n, attribut, 51, kListeAdjectifsDuSubjonctif);
}

// The clause that completes a noun of the list in an exclamation: after the
// determiner «quel» («quel dommage qu’il parte», «quelle honte que…») or
// with no determiner («dommage qu’il parte»). Another determiner may open a
// relative («la chance que tu as»).
bool EstCompletiveDuNomExclamatif(SArbre* n, SArbre* nom) {
  return EstNomExclamatifDuSubjonctif(nom) && EstCompletiveDeLAttribut(n, nom, 45, kListeNomsDuSubjonctif);
}

// The node's word is filed in lemma list `liste`.
bool EstDeLaListe(const SArbre* tete, ListeDeLemmes liste) { return tete && EstDansListe(tete->mot, liste); }

// The verb is asked: its subject inverted, or its clause ends in «?».
bool EstVerbeInterroge(SArbre* tete) {
  if (EstNoeudInterrogatif(tete)) return true;
  SArbre* fin = tete->DonneDependantDroite(238);
  return fin && EstMotDuNoeud(fin, MotFixePointDInterrogation);
}

// A verb of opinion negated by «ne» and «pas», «plus», «jamais»… («je ne
// pense pas»): its «que» clause is normally in the subjunctive («je ne pense
// pas qu’il ait compris»); the indicative stays admitted for what the speaker
// holds true, hence an alert, not an error. «ne … que» is no negation. Heuristic of ours: asked («ne
// trouves-tu pas que c’est cher ?», «tu ne penses pas qu’il a raison ?»),
// the negation expects a yes and the indicative is the norm: no alert.
bool EstOpinionNiee(SArbre* tete) {
  if (!tete || !tete->mot || !tete->DonneDependantGauche(203) || EstVerbeInterroge(tete)) return false;
  SArbre* forclusif = tete->DonneDependantDroite(26);
  if (!forclusif || !forclusif->mot || !forclusif->mot->EstCategorie(21)) return false;
  return EstDeLaListe(tete, kListeVerbesDOpinion);
}

// Heuristic of ours: a verb of saying, knowing and holding true, whose
// affirmed «que» clause states a fact in the indicative («je confirme qu’il
// vient demain»), conjugated, neither negated nor asked (a negation, a question or the infinitive after a doubt may take the
// subjunctive: «je ne pense pas qu’il vienne», «crois-tu qu’il vienne ?»,
// «j’ai du mal à croire qu’il soit parti»). The spoken negation without «ne»
// is one too («je crois pas qu’il vienne»).
bool DemandeLIndicatif(SArbre* tete) {
  if (!EstDeLaListe(tete, kListeVerbesDeLIndicatif) || tete->mot->DonneModes() == 16 ||
      tete->DonneDependantGauche(203) || tete->DonneDependantGauche(287))
    return false;
  if (SArbre* forclusif = tete->DonneDependantDroite(26); forclusif && forclusif->mot && forclusif->mot->EstCategorie(21))
    return false;
  return !EstVerbeInterroge(tete);
}

// The clause is introduced by the conjunction «que».
bool EstIntroduiteParQue(SArbre* n) {
  SArbre* que = n->DonneDependantGauche(103);
  return que && que->mot && que->mot->EstCategorie(170);
}

// The conjunctions that take the subjunctive: «quoique», «pour que», «afin
// que», «bien que», «avant que», «sans que»; the conjunction node (a
// left dependant 102 whose «que» is its right dependant 170), else null.
// `m` holds the clause.
SArbre* LocutionDuSubjonctif(const Maman* m) {
  SArbre* n = m->noeud;
  SArbre* l = n->DonneDependantGauche(102);
  if (!l || !l->mot || l->DonneCategorie() != 174) return nullptr;
  // «quoique» in one word.
  if (l->mot->EstMotFixe(MotFixeQuoique)) return l;
  if (!l->DonneDependantDroite(170)) return nullptr;
  static const std::array<kdt::ChaineN, 6> kTetes = {kdt::ChaineN("pour"),  kdt::ChaineN("afin"),
                                                     kdt::ChaineN("bien"),  kdt::ChaineN("avant"),
                                                     kdt::ChaineN("sans"),  kdt::ChaineN("pourvu")};
  kdt::ChaineN f = l->mot->DonneChaine();
  f.Minusculise();
  // «aussi bien que», «si bien que», «tant bien que mal» are no «bien que».
  if (f == kTetes[2] &&
      l->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(35) || m->EstCategorie(36); }, false, true))
    return nullptr;
  // A «bien» right after a verb of knowing or perceiving of the lemma list is its adverb and the «que» that
  // follows opens its object («je sais bien que», «tu te doutes bien que»).
  if (f == kTetes[2] && m->mere && EstNoeudVerbeDeLaListe(m->mere->noeud, kListeVerbesDeSavoir) &&
      m->mere->noeud->mot->DonneFin() == l->mot->DonneDebut())
    return nullptr;
  for (const kdt::ChaineN& t : kTetes)
    if (f == t) return l;
  // «jusqu’à ce que», whatever apostrophe was typed.
  if (f.Vue().starts_with(u"jusqu")) return l;
  return nullptr;
}

// A form of two persons («tu fais», «tu saurais») keeps its subject's, so
// that the form proposed for it is of that person («fasses», «sauras»).
void PrendsPersonneDuSujet(SArbre* n, SArbre* conjugue) {
  if (SArbre* sujet = n->DonneDependantGauche(295)) {
    const std::uint8_t p = sujet->DonnePersonne(), q = conjugue->mot->DonnePersonnes();
    if ((p == 1 || p == 2 || p == 4) && (q & p) && q != p) conjugue->mot->MetsPersonnes(p);
  }
}

// The clause's conjugated verb with mode `seul` and not mode `autre` (its
// auxiliary in a compound form), given the subject's person; or null.
SArbre* VerbeAuSeulMode(SArbre* n, std::uint8_t seul, std::uint8_t autre) {
  SArbre* conjugue = DonneNoeudVerbeConjugue(n);
  // The implicit copy of an elliptic member's verb was not typed: «Il faut
  // que tu viens et Paul aussi» asks for «viennes» alone.
  if (!conjugue || !conjugue->mot || conjugue->ATraitSyntaxique(37)) return nullptr;
  const std::uint8_t modes = conjugue->DonneModesMot();
  if (!(modes & seul) || (modes & autre)) return nullptr;
  PrendsPersonneDuSujet(n, conjugue);
  return conjugue;
}

// The verb of the clause is in the indicative only: «tu fais», not «il mange»
// (also a subjunctive, read as one).
SArbre* VerbeALIndicatif(SArbre* n) { return VerbeAuSeulMode(n, 1, 2); }

// «quand bien même», a concession: the conjunction «quand» with «bien» after it.
bool EstQuandBienMeme(const SArbre* l) {
  return l->mot->EstMotFixe(MotFixeQuandConj479) &&
         l->mot->TrouveMotADroite([](Mot* m) { return m->DonneChaine().Vue().starts_with(u"bien"); }, false, true);
}

// Heuristic of ours: the conjunctions of a fact that take the indicative
// («après que», «pendant que», «parce que», «dès que», «alors que»: their
// first word in the lemma list), a left dependant 102 whose «que» is its
// right dependant 170; or one of a single word («lorsque», «puisque»,
// «quand» but «quand bien même»); null for another introducer.
SArbre* LocutionDeLIndicatif(const Maman* m) {
  SArbre* l = m->noeud->DonneDependantGauche(102);
  if (!l || !l->mot || l->DonneCategorie() != 174) return nullptr;
  if (!l->DonneDependantDroite(170))
    return EstDansListe(l->mot, kListeConjonctionsDuFait) && !EstQuandBienMeme(l) ? l : nullptr;
  return EstDansListe(l->mot, kListeAvantQueDuFait) ? l : nullptr;
}

// Heuristic of ours: «vu» right before the «que» that opens the clause is
// the conjunction of a fact «vu que», whose clause is in the indicative
// («Vu qu'il est malade»): the participle that calls that clause as its
// correlative (relation 261) or would take it as a relative (87), or the
// bare noun it would be a relative of (271, «Vu que tu es là»). That «vu»,
// or null.
SArbre* VuQueDuFait(const Maman* m) {
  if ((m->relation != 261 && m->relation != 87 && m->relation != 271) || !m->mere) return nullptr;
  SArbre* vu = m->mere->noeud;
  if (!vu->mot || m->noeud->DonneDebut() != vu->mot->DonneFin()) return nullptr;
  if (m->relation == 271 ? !vu->mot->EstCategorie(45) || vu->DonneDependantGauche(122)
                         : !EstMotDuNoeud(vu, MotFixeVoir) || !vu->mot->EstCategorie(208))
    return nullptr;
  kdt::ChaineN f = vu->mot->DonneChaine();
  f.Minusculise();
  if (f != kdt::ChaineN("vu")) return nullptr;
  return vu->mot->TrouveMotADroite([](Mot* x) { return x->DonneLemme().Vue() == u"que"; }, false, true) ? vu
                                                                                                          : nullptr;
}

// The clause's verb in the subjunctive only («qu'il soit parti»), or null.
SArbre* VerbeAuSubjonctif(SArbre* n) { return VerbeAuSeulMode(n, 2, 1); }

// Heuristic of ours: the relative «que» of time on «fois» («la première fois
// que je vois», «chaque fois qu'il vient») states a fact and takes the
// indicative, as «pendant que» does; that «que», or null. «la seule fois que
// je l'aie vu» keeps the subjunctive that «seul» allows.
SArbre* QueDeTempsSurFois(const Maman* m) {
  if (m->relation != 271 || !m->mere || !EstMotDuNoeud(m->mere->noeud, MotFixeFois)) return nullptr;
  SArbre* epithete = m->mere->noeud->DonneDependantGauche(151);
  if (epithete && epithete->mot && epithete->mot->EstMotFixe(MotFixeSeulAdj)) return nullptr;
  SArbre* que = m->noeud->DonneDependantGauche(292);
  return que && que->DonneCategorie() == 126 ? que : nullptr;
}

// A verb of the lemma list whose complement may be an indirect question in
// «si» («je me demande s’il viendrait», «dis-moi si tu viendras»): that «si»
// clause takes any tense.
bool PrendUneInterrogativeIndirecte(const SArbre* tete) {
  return EstNoeudVerbeDeLaListe(tete, kListeVerbesInterrogatifs);
}

// The «si» of a condition, alone or in «si jamais», «même si», «sauf si»;
// null for another introducer. `avecConditionnel` tells whether its
// conditional is reported here: only that of «si» and «si jamais» («même
// si» with the conditional is an alert of its own).
SArbre* IntroducteurSi(SArbre* n, bool& avecConditionnel) {
  SArbre* si = n->DonneDependantGauche(102);
  if (!si || !si->mot || !si->mot->EstCategorie(171)) return nullptr;
  avecConditionnel = true;
  if (si->mot->EstMotFixe(MotFixeSiConj)) return si;
  static const std::array<kdt::ChaineN, 3> kLocutions = {kdt::ChaineN("si jamais"), kdt::ChaineN("même si"),
                                                         kdt::ChaineN("sauf si")};
  kdt::ChaineN f = si->mot->DonneChaine();
  f.Minusculise();
  for (const kdt::ChaineN& l : kLocutions)
    if (f == l) {
      avecConditionnel = &l == &kLocutions[0];
      return si;
    }
  return nullptr;
}

// A condition in «si» is in the present or the imperfect of the indicative:
// its conditional becomes the imperfect («si j’aurais su» → «avais»), its
// future the present, or the imperfect when the main clause is in the
// conditional («si tu viendras, je serais content» → «venais»). An indirect
// question after its verb («je me demande s’il viendrait») is no condition.
// Answers whether the clause is one.
bool VerifieTempsAvecSi(Maman* m) {
  SArbre* n = m->noeud;
  bool avecConditionnel = false;
  SArbre* si = IntroducteurSi(n, avecConditionnel);
  if (!si) return false;
  SArbre* tete = m->mere ? m->mere->noeud : nullptr;
  if (tete && (!tete->mot || n->DonneDebut() > tete->mot->DonneDebut())) {
    if (m->relation != 62 || !tete->mot || PrendUneInterrogativeIndirecte(tete)) return true;
    if (!tete->mot->EstCategorie(151) && !tete->mot->EstCategorie(206) && !tete->mot->EstCategorie(205)) return true;
  }
  SArbre* v = DonneNoeudVerbeConjugue(n);
  if (!v || !v->mot) return true;
  const std::uint8_t modes = v->DonneModesMot(), temps = v->DonneTempsMot();
  const char* type = nullptr;
  if (modes == 4) {
    if (!avecConditionnel) return true;
    type = "AccordALImparfaitDeLIndicAvecSi";
  } else if (modes == 1 && temps == 4) {
    SArbre* principal = tete ? DonneNoeudVerbeConjugue(tete) : nullptr;
    const bool conditionnel = principal && principal->mot && principal->DonneModesMot() == 4;
    type = conditionnel ? "AccordALImparfaitAvecSi" : "AccordAuPresentAvecSi";
  } else {
    // Heuristic of ours: after a condition in the imperfect, the main clause
    // is in the conditional, not the future («si tu venais, je serai
    // content» → «serais»).
    SArbre* principal = tete ? DonneNoeudVerbeConjugue(tete) : nullptr;
    if (avecConditionnel && modes == kModeIndicatif && temps == kTempsImparfait && principal && principal->mot &&
        principal->DonneModesMot() == kModeIndicatif && principal->DonneTempsMot() == kTempsFutur)
      principal->SignaleDetection(TypeDetectionArbre("AccordAuCondEtNonAuFutur"), v, 0, nullptr, m);
    return true;
  }
  v->SignaleDetection(TypeDetectionArbre(type), si, 0, nullptr, m);
  return true;
}

// The conjunction of a clause of time whose verb follows the tense of the
// main clause: «quand», «lorsque», or «dès que», «aussitôt que», «une fois
// que» (a left dependant 102 whose «que» is its right dependant 170); null
// for another introducer («quand bien même» is a concession).
SArbre* IntroducteurTemporel(SArbre* n) {
  SArbre* l = n->DonneDependantGauche(102);
  if (!l || !l->mot || l->DonneCategorie() != 174) return nullptr;
  if (l->mot->EstMotFixe(MotFixeQuandConj479)) return EstQuandBienMeme(l) ? nullptr : l;
  if (l->mot->EstMotFixe(MotFixeLorsque)) return l;
  if (!l->DonneDependantDroite(170)) return nullptr;
  static const std::array<kdt::ChaineN, 3> kTetes = {kdt::ChaineN("dès"), kdt::ChaineN("aussitôt"),
                                                     kdt::ChaineN("une fois")};
  kdt::ChaineN f = l->mot->DonneChaine();
  f.Minusculise();
  for (const kdt::ChaineN& t : kTetes)
    if (f == t) return l;
  return nullptr;
}

// A clause of time whose main clause is in the future or the imperative
// takes the future, not the conditional: «quand je le saurais, je te le
// dirai» → «saurai» (a compound tense on its auxiliary: «quand j’aurais
// fini» → «aurai»). A main clause in the conditional («quand je le saurais,
// je te le dirais») or in the past leaves it be. Answers whether the clause
// is one of time.
bool VerifieTempsAvecQuand(Maman* m) {
  SArbre* n = m->noeud;
  SArbre* conjonction = IntroducteurTemporel(n);
  if (!conjonction) return false;
  SArbre* tete = m->mere ? m->mere->noeud : nullptr;
  if (m->relation != 62 || !tete || !tete->mot) return true;
  SArbre* v = DonneNoeudVerbeConjugue(n);
  SArbre* principal = DonneNoeudVerbeConjugue(tete);
  if (!v || !v->mot || !principal || !principal->mot || v->DonneModesMot() != 4) return true;
  const std::uint8_t modes = principal->DonneModesMot();
  // Heuristic of ours: beside a main clause in the present, the first person
  // singular, whose conditional sounds like the future, is taken for it too
  // («je t'envoie les photos dès que je rentrerais» → «rentrerai»).
  SArbre* sujet = n->DonneDependant(295);
  const bool presentPremiere = (modes & 1) && (principal->DonneTempsMot() & 1) && principal->DonneDependant(295) &&
                               sujet && sujet->EstPronomJe();
  if ((modes == 1 && principal->DonneTempsMot() == 4) || modes == 8 || presentPremiere) {
    PrendsPersonneDuSujet(n, v);
    v->SignaleDetection(TypeDetectionArbre("AccordCondFautifAvecQuandOuLorsque_Futur"), principal, 0, nullptr, m);
  }
  return true;
}

// A main clause whose simple verb is the third person singular of the
// imperfect subjunctive, its subject on the left («le loup s’arrêtât», «il
// vînt»), is the simple past typed with the circumflex of its homophone. A
// check of ours: the literary conditional keeps its compound forms («qui
// l’eût cru», «on eût dit»), the subjunctive of wish its inverted subject or
// its «que» («dût-il», «fût-ce», «qu’il vînt !»); they are left be.
void SignaleSubjonctifImparfaitPrincipal(SArbre* n, Maman* m) {
  if (!n || !n->mot || !n->mot->EstCategorie(151)) return;
  const Mot* w = n->mot;
  if (w->DonneModes() != kModeSubjonctif || w->DonneTemps() != kTempsImparfait || w->DonnePersonnes() != kPersonne3 ||
      w->DonneNombre() != kSingulier)
    return;
  if (!n->DonneDependantGauche(295) || n->DonneDependantGauche(102)) return;
  // A «que» of any reading: the clause of wish or concession («qu’il vînt ou non»).
  for (int i = 0; i < n->nbLiens; ++i) {
    const SArbre* d = n->liens[i].dependant;
    if (d && d->mot && d->mot->DonneLemme().Vue() == u"que") return;
  }
  n->SignaleDetection(TypeDetectionArbre("AccordAuPasseSimpleEtNonAuSubjonctif"), nullptr, 0, nullptr, m);
}

// The root clause, or each clause its coordination joins.
void VerifieSubjonctifImparfaitPrincipal(Maman* m) {
  if (m->mere) return;
  SArbre* n = m->noeud;
  if (!n->EstCoordination()) {
    SignaleSubjonctifImparfaitPrincipal(n, m);
    return;
  }
  for (int i = 0; i < n->nbLiens; ++i)
    if (n->liens[i].relation == 2) SignaleSubjonctifImparfaitPrincipal(n->liens[i].dependant, m);
}

}  // namespace

ExigenceDeMode DonneExigenceDeMode(Maman* m) {
  SArbre* n = m->noeud;
  if (SArbre* locution = LocutionDuSubjonctif(m)) return {2, false, "Conjug_Subjonctif", locution};
  SArbre* locution = LocutionDeLIndicatif(m);
  if (!locution) locution = QueDeTempsSurFois(m);
  if (!locution) locution = VuQueDuFait(m);
  if (locution) return {1, false, "AccordVerbeAvecDeclencheurTrIndic_Indicatif", locution};
  // The completive of an attribute of «être»: «il est important que…».
  if ((m->relation == 91 || m->relation == 261) && m->mere && m->mere->mere &&
      EstCompletiveDeLAdjectif(n, m->mere->noeud))
    return {2, false, "Conjug_Subjonctif_AvecAttr", m->mere->mere->noeud};
  if ((m->relation == 62 || m->relation == 142 || m->relation == 11) && m->mere && n->DonneCategorie() == 468 &&
      EstCompletiveApresLAttribut(n, m->mere->noeud))
    return {2, false, "Conjug_Subjonctif_AvecAttr", m->mere->noeud};
  if (m->relation == 94 && m->mere && n->DonneCategorie() == 468 && EstCompletiveDuNomExclamatif(n, m->mere->noeud))
    return {2, false, "Conjug_Subjonctif", m->mere->noeud};
  // The real subject of «falloir», the object of «vouloir»; the «que» clause
  // of a verb whose construction the lexicon does not give («attendre») is
  // a complement 62; that of «avoir» and its bare noun («avoir peur que») a
  // complement 85.
  const bool completive = m->relation == 297 || m->relation == 81 ||
                          ((m->relation == 62 || m->relation == 85) && n->DonneCategorie() == 468);
  if (!m->mere || !completive || !EstIntroduiteParQue(n)) return {};
  SArbre* tete = m->mere->noeud;
  if (DemandeLeSubjonctif(tete)) return {2, false, "Conjug_Subjonctif_Regime", tete};
  if (m->relation != 81) return {};
  if (EstOpinionNiee(tete)) return {2, true, "AlerteVerbeSubjEnComplDUnVEnCtxtNeg", tete};
  if (DemandeLIndicatif(tete)) return {1, false, "Conjug_Indicatif_Regime", tete};
  return {};
}

void VerifieModeVerbal(ContexteAnalyse*, Maman* m, bool complet) {
  if (!complet || !m || !m->noeud) return;
  VerifieSubjonctifImparfaitPrincipal(m);
  if (VerifieTempsAvecSi(m)) return;
  // «dès que», «aussitôt que» are of time and of a fact: their mood is checked too.
  if (VerifieTempsAvecQuand(m) && !LocutionDeLIndicatif(m)) return;
  const ExigenceDeMode e = DonneExigenceDeMode(m);
  if (!e.type) return;
  // On the conjugated verb: the auxiliary of a compound form («que tu as fini» → «aies»).
  if (SArbre* v = e.mode == 2 ? VerbeALIndicatif(m->noeud) : VerbeAuSubjonctif(m->noeud))
    v->SignaleDetection(TypeDetectionArbre(e.type), e.declencheur, 0, nullptr, m);
}
