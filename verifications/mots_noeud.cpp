// The last walk of the evaluation of a complete tree: the word checks of
// every node (personal and sense alerts, verb mood, capitals, expressions,
// co-occurrence conditions, numerals, doublets, unusual genders), which raise
// their detections or reject the tree.
#include <string_view>

#include "analex/formes_erronees.h"
#include "analyse/contexte_analyse.h"
#include "analyse/format_nombres.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_introducteurs.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "constantes/ensembles_categories.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/relais_analex.h"
#include "constantes/table_mots_fixes.h"
#include "mots/listes_de_lemmes.h"
#include "verifications/accord.h"
#include "verifications/predicats_surface.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

namespace {

bool EstExclu(SArbre* n) { return n->MotEstExclu() || n->ATraitSyntaxique(53); }

// A detection of the named type on a word (not a node's head), tied to another word.
void SignaleSurMot(Mot* mot, Mot* lie, const char* nom) {
  const auto creation = DonneServicesDetections().creeOccurrencePourType;
  if (!creation) return;
  auto occurrence = creation(mot, mot, TypeDetectionArbre(nom), 0, nullptr);
  if (!occurrence) return;
  occurrence->motReferent = lie;
  mot->EnregistreDetectionArbre(std::move(occurrence), nullptr);
}

bool EstLectureNomDeGenre(Mot* m, std::uint8_t genre) {
  return EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN(m) && m->DonneGenre() == genre && !m->VarieEnGenre();
}
bool EstLectureNomFeminin(Mot* m, void*) { return EstLectureNomDeGenre(m, 2); }
bool EstLectureNomMasculin(Mot* m, void*) { return EstLectureNomDeGenre(m, 1); }

bool EstPronomSujetAGauche(Mot* m) {
  if (EstPronomSujetSansDrapeauMorpho4(m)) return true;
  return m->EstMotFixe(MotFixeNe) && m->TrouveMotAGauche(EstPronomSujetSansDrapeauMorpho4, true, true);
}

// A noun with an unusual feminine (masculine) read as such while another
// reading of its span is an ordinary feminine (masculine) noun: the tree is rejected.
void RejetteGenresInusites(SArbre* n, Maman* m) {
  Mot* w = n->mot;
  if (w->DonneCategorie() != 45 || n->AInfoFlexionSauf(1674) || w->EstAbreviation(false)) return;
  if (n->EstTrait424OuTrait3196() && (n->DonneGenreLex() & 2) &&
      n->AAutreLectureMemeEtendue(EstLectureNomFeminin, nullptr))
    MultipliePoidsArbre(n, m, 0, "féminin inusité");
  if (n->EstTrait425OuTrait4192() && (n->DonneGenreLex() & 1) &&
      n->AAutreLectureMemeEtendue(EstLectureNomMasculin, nullptr))
    MultipliePoidsArbre(n, m, 0, "masculin inusité");
}

// The co-occurrence conditions of the node (step 8.5).
void AppliqueConditionsCooc(SArbre* n, Maman* m, bool complet, ContexteAnalyse* c) {
  Mot* w = n->mot;
  const bool permissif = c->EstHabiletePermissive(complet);
  if (permissif && w->DonneCategorie() == 51 && !n->FinitAvecSonMot(false)) {
    w->AppliqueConditionsCoocLexie(c, m);
    return;
  }
  if (!n->coocs || !n->EstVerbe()) return;
  bool fige = false, interne = false, marque20 = false, cooc = false;
  const bool objetCooc = n->DonneDependantDroiteEtQuatreIndicateurs(81, &fige, &interne, &marque20, &cooc) && cooc;
  if (!permissif && !objetCooc) return;
  if (w->EstMotFixe(MotFixeAgreer)) {
    if (n->DonneDependant(39)) return;
    SArbre* h = m->mere ? m->mere->noeud : nullptr;
    if (h && h->mot && m->relation == 81 && h->mot->EstMotFixe(MotFixeVouloir)) return;
    if (h && h->mot && n->DonneCategorie() == 423 && m->relation == 85 && h->mot->EstMotFixe(MotFixePrier)) return;
  }
  n->coocs->AppliqueConditionsSatisfaites(c, m);
}

// Doublets: the number of the referent (step 8.12).
void VerifieDoublet(SArbre* n, Maman* m, SArbre* h) {
  const std::uint8_t nH = h->DonneNombreLex();
  const std::uint8_t nN = n->DonneNombreLex();
  if (n->mot->EstMotFixe(MotFixeIl) && h->mot && h->mot->EstMotFixe(MotFixeIl) && nH != nN) return;
  if (nH != nN && nH != 3)
    n->SignaleDetection(TypeDetectionArbre("AccordDoubletEpicene_NombreDuReferent"), h, 0, nullptr, m);
  if (h->mot && h->mot->DonneCategorie() == 113 && nH != nN && nN != 3)
    h->SignaleDetection(TypeDetectionArbre(nN == 1 ? "AccordSujetAvecVerbe_Singulier" : "AccordSujetAvecVerbe_Pluriel"),
                        n, 10, nullptr, m->mere);
  if (h->DonneCategorie() == 53 && m->mere && m->mere->relation == 122 && m->mere->mere && m->mere->mere->noeud &&
      !(m->mere->mere->noeud->mot && m->mere->mere->noeud->mot->VarieEnGenre()))
    h->SignaleDetection(TypeDetectionArbre("AlerteGenreIncompatible_MonOuMaMaison"), m->mere->mere->noeud, 0, nullptr,
                        m->mere);
}

// «le ou les», «la ou les»: two determiners of one sense and different numbers (step 8.13).
void VerifieDeterminantsCoordonnes(SArbre* n, Maman* m) {
  if (n->DonneCategorie() != 53 || !n->EstCoordination() || !n->EstCoordinationGenre8()) return;
  auto* k = static_cast<Coordonnant*>(n);
  if (!k->ADeuxMembres()) return;
  SArbre* f = k->DonnePremierMembreSimple();
  SArbre* l = k->DonneDernierMembreSimple();
  if (!f || !l || f == l || !f->EstDeterminantMemeSensAutreNombre(l)) return;
  const std::uint8_t nf = f->DonneNombreLex(), nl = l->DonneNombreLex();
  if (nl == 2 && nf == 1) {
    if (f->DonneGenreLex() != l->DonneGenreLex() && l->DonneGenreLex() != 3)
      f->SignaleDetection(TypeDetectionArbre("AccordLeOuLesFilles_GenreDuReferent"), l, 0, nullptr, m);
  } else if (nf == 2 && nl == 1) {
    l->SignaleDetection(TypeDetectionArbre("AlerteLesOuLaFilleOrdre"), f, 0, nullptr, m);
  }
}

// The adverb «bien» as a dependant («je partirais bien», «j’aimerais bien»).
bool EstLienBien(const LienArbre& l) {
  return l.relation == 64 && l.dependant && l.dependant->mot && l.dependant->mot->EstMotFixe(MotFixeBienAdv);
}

// The word's lemma is one of `lemmes`.
bool EstLemmeParmi(const Mot* m, std::initializer_list<std::u16string_view> lemmes) {
  if (!m) return false;
  const kdt::ChaineN lemme = m->DonneLemme();
  for (std::u16string_view l : lemmes)
    if (lemme.Vue() == l) return true;
  return false;
}

// A «quand», «lorsque» or «dès que» clause whose verb (its auxiliary in a
// compound tense) is in the indicative tense `temps`.
bool EstQuandAuTemps(SArbre* d, std::uint8_t temps) {
  const SArbre* conjonction = d->DonneDependantGauche(102);
  SArbre* conjugue = d->mot->EstCategorie(205) ? d->DonneAuxiliaire() : d;
  const Mot* v = conjugue ? conjugue->mot : nullptr;
  return conjonction && EstLemmeParmi(conjonction->mot, {u"quand", u"lorsque", u"dès"}) && v &&
         (v->EstVerbe() || v->EstCategorie(206, false)) && v->DonneModes() == 1 && v->DonneTemps() == temps;
}

bool DateLeFutur(const LienArbre& l);

// The hypothesis «à ta place», «à sa place» among a verb's dependants.
bool EstHypotheseALaPlace(const LienArbre& l) {
  return l.relation == 63 && l.dependant && l.dependant->mot && l.dependant->mot->EstMotFixe(MotFixePlace);
}

// The polite conditional typed as a future: «vouloir» in the future with
// «je», heading the sentence («Je voudrai un café»), «souhaiter» or «désirer»
// in a clause nothing dates in the future («Je souhaiterai obtenir un
// remboursement»), or «aimer» with «bien» («J’aimerai bien partir») or, so
// dated, with an infinitive («J’aimerai réserver une table»). A check of
// ours; a future under another clause («quand je voudrai») is left be.
void VerifieVouloirAuFutur(SArbre* n, const SArbre* h, const Mot* w) {
  if (h || w->DonneModes() != 1 || w->DonneTemps() != 4 || w->DonnePersonnes() != 1 || w->DonneNombre() != 1) return;
  bool poli = w->EstMotFixe(MotFixeVouloir);
  if (w->EstMotFixe(MotFixeAimer))
    for (int i = 0; i < n->nbLiens && !poli; ++i) poli = EstLienBien(n->liens[i]);
  bool infinitif = false;
  if (w->EstMotFixe(MotFixeAimer) && !poli)
    for (int i = 0; i < n->nbLiens && !infinitif; ++i)
      infinitif = n->liens[i].relation == 100 && n->liens[i].dependant && n->liens[i].dependant->mot &&
                  n->liens[i].dependant->mot->DonneModes() == kModeInfinitif;
  if (w->EstMotFixe(MotFixeSouhaiter) || w->EstMotFixe(MotFixeDesirer) || infinitif) {
    poli = true;
    for (int i = 0; i < n->nbLiens && poli; ++i) poli = !DateLeFutur(n->liens[i]);
  }
  // Heuristic of ours: so any verb after the hypothesis «à ta place» opening the clause with its
  // possessive («À ta place, j'irai le voir»); after the verb, «à sa place» is a spot («je le
  // remettrai à sa place»), and in a clause dated in the future a stand-in («à ta place, je
  // viendrai demain»).
  if (!poli) {
    bool place = false, futur = false;
    for (int i = 0; i < n->nbLiens; ++i) {
      futur = futur || DateLeFutur(n->liens[i]);
      if (EstHypotheseALaPlace(n->liens[i]) && n->liens[i].dependant->DonneFin() <= w->DonneDebut()) {
        const SArbre* possessif = n->liens[i].dependant->DonneDependantGauche(122);
        place = place || (possessif && possessif->mot && possessif->mot->DonneAttribut442() != 0);
      }
    }
    poli = place && !futur;
  }
  if (!poli) return;
  const SArbre* sujet = n->DonneDependant(295);
  if (sujet && sujet->mot && sujet->mot->EstMotFixe(MotFixeJe)) n->SignaleModeVerbal(nullptr, false);
}

// A dependant that dates the clause in the future: the adverb «demain»,
// «après-demain», «bientôt» or «tout à l’heure» («demain matin»), a noun
// group with «prochain» («la semaine prochaine», «lundi prochain»), a part of
// the day ahead («ce soir», «cet après-midi», «ce week-end») or a span after
// «dans» («dans deux jours»). The dependants of an infinitive the verb
// governs count too («je passerais te voir ce soir»).
bool DateLeFutur(const LienArbre& l) {
  SArbre* d = l.dependant;
  if (!d || !d->mot) return false;
  if (l.relation == 64) return EstDansListe(d->mot, kListeAdverbesDuFutur);
  // Heuristic of ours: a «quand» or «lorsque» clause in the future, simple or
  // perfect («Quand je serai grand», «lorsque j'aurai fini»).
  if (l.relation == 62 && EstQuandAuTemps(d, 4)) return true;
  if (d->mot->DonneModes() == kModeInfinitif) {
    for (int i = 0; i < d->nbLiens; ++i)
      if (d->liens[i].relation != 244 && DateLeFutur(d->liens[i])) return true;
    return false;
  }
  // «Lundi prochain» may stand as the adjective the day qualifies.
  if (d->mot->EstMotFixe(MotFixeProchain)) return true;
  if (!d->mot->EstCategorie(45)) return false;
  SArbre* adjectif = d->DonneDependantDroite(150);
  if (adjectif && adjectif->mot && adjectif->mot->EstMotFixe(MotFixeProchain)) return true;
  // «Ce matin» is as often the morning past: left out.
  const SArbre* determinant = d->DonneDependantGauche(122);
  if (determinant && determinant->mot && determinant->mot->EstMotFixe(MotFixeCeDet))
    return EstDansListe(d->mot, kListeMomentsDuJour);
  const SArbre* preposition = d->DonneDependantGauche(244);
  return preposition && preposition->mot && preposition->mot->EstMotFixe(MotFixeDans) &&
         EstDansListe(d->mot, kListeNomsDeDuree);
}

// What explains a conditional in the clause: a «si» condition or any other
// clause of circumstance, «bien» or «volontiers» («je partirais bien»), a
// hypothesis «à ta place», an attribute («je serais ravi de venir»).
bool JustifieLeConditionnel(const LienArbre& l) {
  if (l.relation == 62 && l.dependant->DonneDependantGauche(102)) return true;
  if (l.relation == 64 && l.dependant && l.dependant->mot && l.dependant->mot->EstMotFixe(MotFixeVolontiers))
    return true;
  if (EstHypotheseALaPlace(l)) return true;
  return l.relation == 50 || l.relation == 91 || EstLienBien(l);
}

// The past conditional typed as its homophone future perfect with «je»: a
// wish or preference looked back on («J'aurai aimé venir», «J'aurai voulu
// te voir»), or a belief that never was («Je n'aurai jamais cru ça»). A
// check of ours, the polite-future alert on the auxiliary; a clause dated
// in the time to come keeps its future perfect.
void VerifieConditionnelPasseAuFutur(SArbre* n, const SArbre* h, const Mot* w) {
  if (h) return;
  SArbre* auxiliaire = n->DonneDependant(52);
  if (!auxiliaire || !auxiliaire->mot || !auxiliaire->mot->EstMotFixe(MotFixeAvoir)) return;
  const Mot* a = auxiliaire->mot;
  if (a->DonneModes() != 1 || a->DonneTemps() != 4 || !(a->DonnePersonnes() & 1) || a->DonneNombre() != 1) return;
  const SArbre* sujet = n->DonneDependant(295);
  if (!sujet || !sujet->mot || !sujet->mot->EstMotFixe(MotFixeJe)) return;
  bool regret = EstVerbeDeLaListe(w, kListeVerbesDeSouhait), jamais = false;
  for (int i = 0; i < n->nbLiens; ++i) {
    if (DateLeFutur(n->liens[i])) return;
    const SArbre* d = n->liens[i].dependant;
    jamais = jamais || (n->liens[i].relation == 26 && d && d->mot && d->mot->EstMotFixe(MotFixeJamais));
  }
  if (regret || (jamais && EstVerbeDeLaListe(w, kListeVerbesDeCroyance))) auxiliaire->SignaleModeVerbal(nullptr, false);
}

// The conditional of the first person singular typed for its homophone
// future in a main clause dated in the future: «Demain, je serais à Paris»
// (→ «serai»). A check of ours, an alert: the verbs of will, ability and
// duty keep their polite or hypothetical conditional («demain, je voudrais
// partir tôt»), and so does a clause that a condition or a «bien» explains.
void VerifieConditionnelPourFutur(SArbre* n, const SArbre* h, const Mot* w) {
  if (h || w->DonneModes() != kModeConditionnel || !(w->DonnePersonnes() & 1) || w->DonneNombre() != 1) return;
  if (EstVerbeDeLaListe(w, kListeVerbesDuConditionnelPoli)) return;
  const SArbre* sujet = n->DonneDependant(295);
  if (!sujet || !sujet->mot || !sujet->mot->EstMotFixe(MotFixeJe)) return;
  // Heuristic of ours: a «quand» clause in the future dates the clause
  // whatever explains a conditional («Quand je serai grand, je serais
  // pompier»).
  bool futur = false, quand = false;
  for (int i = 0; i < n->nbLiens; ++i)
    quand = quand || (n->liens[i].relation == 62 && EstQuandAuTemps(n->liens[i].dependant, 4));
  for (int i = 0; i < n->nbLiens && !quand; ++i) {
    if (JustifieLeConditionnel(n->liens[i])) return;
    futur = futur || DateLeFutur(n->liens[i]);
  }
  if (futur || quand)
    n->SignaleDetection(TypeDetectionArbre("AlerteConditionnelPeutEtreFutur"), nullptr, 0, nullptr, nullptr);
}

// A dependant that tells a habit or a background: an adverb of frequency
// («souvent», «autrefois»), a noun of time after «chaque» or «tous les»
// («chaque été», «tous les jours»), a «quand» or «lorsque» clause in the
// imperfect («quand j'étais petit»), or an opening noun of age («Enfant,»).
bool DitUneHabitude(const LienArbre& l) {
  SArbre* d = l.dependant;
  if (!d || !d->mot) return false;
  if (l.relation == 64)
    return EstDansListe(d->mot, kListeAdverbesDHabitude);
  // A noun of time may be read for the object («je mangeai tous les jours à la cantine»).
  if (l.relation == 292 ||
      (l.relation == 81 && EstDansListe(d->mot, kListeNomsDeTempsRepetes))) {
    const SArbre* chaque = d->DonneDependantGauche(122);
    const SArbre* tous = d->DonneDependantGauche(257);
    return (chaque && EstLemmeParmi(chaque->mot, {u"chaque"})) ||
           (tous && EstLemmeParmi(tous->mot, {u"tous", u"toutes"}));
  }
  if (l.relation == 62) return EstQuandAuTemps(d, 2);
  return (l.relation == 39 || l.relation == 40) &&
         EstDansListe(d->mot, kListeNomsDAge);
}

// Heuristic of ours: the passé simple of «je» in «-ai» typed for its
// homophone imperfect in «-ais» («je mangeai» for «je mangeais») in a clause
// that tells a habit or a background (`DitUneHabitude`), or under «pendant
// que». A clause with none of them keeps its passé simple («Hier, je mangeai
// une pomme»).
void VerifiePasseSimplePourImparfait(SArbre* n, const Mot* w) {
  if (w->DonneModes() != 1 || w->DonneTemps() != 8 || w->DonnePersonnes() != 1 || w->DonneNombre() != 1 ||
      !w->DonneChaine().TerminePar(u"ai"))
    return;
  const SArbre* sujet = n->DonneDependant(295);
  if (!sujet || !sujet->mot || !sujet->mot->EstMotFixe(MotFixeJe)) return;
  const SArbre* conjonction = n->DonneDependantGauche(102);
  bool habitude = conjonction && EstLemmeParmi(conjonction->mot, {u"pendant"});
  for (int i = 0; i < n->nbLiens && !habitude; ++i) habitude = DitUneHabitude(n->liens[i]);
  if (habitude)
    SignaleDetectionAvecSuggestion(n, TypeDetectionArbre("Conjug_Imparfait"), w->DonneFormeModeTemps(1, 2), nullptr);
}

// «Comme convenue» (→ «convenu»): the participle «comme» introduces stands
// for «comme il a été convenu» and stays invariable. Heuristic of ours: the
// detection is the invariable «tel que» one, whose message says just that.
void VerifieParticipeApresComme(SArbre* n, Maman* m) {
  SArbre* comme = n->DonneDependantGauche(244);
  if (!comme || !comme->mot || comme->mot->DonneCategorie() != 154) return;
  if (n->mot->DonneGenre() == 1 && DonneNombreMotVariable(n) == 1) return;
  SignaleSurNoeud(n, "AccordTelQue_Invariable", nullptr, m);
}

// «meilleurs que prévus» (→ «prévu»): a bare participle of those verbs
// after the «que» of a comparison stands for «que ce qui était prévu» and
// stays invariable; the tree may read it as the noun «prévu». Heuristic of
// ours: the detection is the implied impersonal one, whose message says so.
void VerifieParticipeApresQueComparatif(SArbre* n, Maman* m) {
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  if (m->relation != 261 || !h || !n->EstSansDependantPropre(false)) return;
  SArbre* que = h->DonneDependantDroite(265);
  if (!que || !que->EstImmediatementAvant(n, false)) return;
  Mot* w = n->mot;
  if (!EstParticipeDeCommeDire(w, nullptr) &&
      !w->TrouveMotSelon([](Mot* x) { return EstParticipeDeCommeDire(x, nullptr); }, false, false))
    return;
  if (w->DonneGenre() == 1 && DonneNombreMotVariable(n) == 1) return;
  SignaleSurNoeud(n, "AccordTelQuePP_Invariable", nullptr, m);
}

// A comparative word: «plus», «moins», «autant», «aussi», «davantage»,
// «mieux», «meilleur», «pire».
bool EstMotComparatif(Mot* x) {
  for (NoMotFixe f : {MotFixePlusAdvCompar, MotFixePlusDet, MotFixeMoinsAdvCompar, MotFixeMoinsDet, MotFixeAutant,
                      MotFixeAussi, MotFixeDavantage, MotFixeMieuxAdvCompar, MotFixeMeilleur, MotFixePireAdj})
    if (x->EstMotFixe(f)) return true;
  return false;
}

// «plus de temps que prévue», «plus longtemps que prévue» (→ «prévu»): the
// tree may hang the participle apart, «que» read as the exclamative adverb
// that modifies it. Heuristic of ours: a comparative word a few words before
// that «que» makes it the comparison's all the same, and the participle
// stays invariable.
void VerifieParticipeApresQueExclamatifComparatif(SArbre* n, Maman* m) {
  SArbre* que = n->DonneDependantGauche(25);
  if (!que || !que->mot || !que->mot->EstMotFixe(MotFixeQueAdvExclam) ||
      que->mot->DonneFin() != n->mot->DonneDebut() || !n->DependantsTousParmiCodes(false, {25}) ||
      !que->EstSansDependantPropre(false))
    return;
  Mot* w = n->mot;
  if (!EstParticipeDeCommeDire(w, nullptr)) return;
  if (w->DonneGenre() == 1 && DonneNombreMotVariable(n) == 1) return;
  if (!que->mot->ChercheMotAGauche(EstMotComparatif, false, 6)) return;
  SignaleSurNoeud(n, "AccordTelQuePP_Invariable", nullptr, m);
}

// «Laquelle de ces deux films» → «Lequel»: «lequel» and the «de» group
// right after it that names what it picks take one gender, wherever the
// tree hangs the group (on the verb, often).
void VerifiePronomInterrogatifEtSonComplement(SArbre* n, Maman* m) {
  const std::uint8_t genre = n->DonneGenreLex();
  if (genre != 1 && genre != 2) return;
  SArbre* g = n->DonneDependantDroite(92);
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  for (int i = 0; !g && h && i < h->nbLiens; ++i)
    if (SArbre* d = h->liens[i].dependant; d && d != n && d->DonneDebut() == n->DonneFin()) g = d;
  if (!g || !g->mot || !g->mot->EstCategorie(45) || !g->DonneDependantGauche(249) || !g->DonneDependantGauche(122))
    return;
  const std::uint8_t autre = g->DonneGenreLex();
  if ((autre == 1 || autre == 2) && autre != genre)
    SignaleSurNoeud(n, autre == 1 ? "AccordPronAvecCompl_Masculin" : "AccordPronAvecCompl_Feminin", g, m);
}

// The words of step 8 of the driver, for a node that is not an autonym.
void VerifieMotsOrdinaires(SArbre* n, Maman* m, bool complet, ContexteAnalyse* c) {
  Mot* w = n->mot;
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  const std::uint16_t r = m->relation;
  const auto categorie = w->DonneCategorie();
  VerifieGenreSelonSens(m->noeud, c, m);
  if ((m->indicateurs & (0x4 | 0x10)) && m->mere) VerifieExpressionDuNoeud(n, c, m, w);
  if (w->EstCategorie(68)) {
    if (n->ATrait(1215) || n->ATrait(1216) || n->ATrait(1217)) m->VerifiePlurielNomPropre();
    if (n->AInfoFlexionSauf(1677)) c->VerifieDeterminantNomPropre(m);
  }
  if (!w->ATraitLexical4()) {
    VerifieMajuscules(n, c, m, complet);
    n->VerifieMajusculeNonPertinente(c, m);
  }
  AppliqueConditionsCooc(n, m, complet, c);
  VerifieAccordsDansExpressionsFigees(c, n, m, complet);
  VerifieFaireUnFouDeSoi(c, n, m, complet);
  if (n->DonneCategorie() == 133) m->VerifieToutFeminin();
  if (complet && categorie == 114) VerifiePronomInterrogatifEtSonComplement(n, m);
  if (complet && n->DonneCategorie() == 245) VerifieQuiQueCeSoit(c, n);
  if (w->EstMotFixe(MotFixeChatain)) w->VerifiePlurielChatain();
  if (w->EstMotFixe(MotFixeEsperluette)) VerifieEsperluette(c, m, w);
  if (w->EstMotFixe(MotFixeEntre)) c->VerifieLienIntroducteur(m);
  // «merci» after the clause with no comma before it («Je vais bien merci.»):
  // the comma goes after the word before it.
  if (r == 168 && n->DonneCategorie() == 1 && w->EstMotFixe(MotFixeMerciInterj))
    if (Mot* avant = n->TrouveMotPrecedent([](Mot*) { return true; });
        avant && !EstCategoriePonctuation(avant->DonneCategorie()))
      SignaleSurMot(avant, "VirguleRequise_InterjIncidente", w);
  if (n->DonneCategorie() == 365) m->VerifieTelQueComme();
  if (categorie == 208 && n->DonneCategorie() == 234) VerifieParticipeApresComme(n, m);
  if (r == 261 && (categorie == 45 || categorie == 205 || categorie == 208)) VerifieParticipeApresQueComparatif(n, m);
  if (r != 261 && (categorie == 205 || categorie == 208)) VerifieParticipeApresQueExclamatifComparatif(n, m);
  if (w->EstMotFixe(MotFixeUnNumCard) && (r == 16 || r == 194))
    m->VerifieUnNumeral();
  else if (categorie == 75)
    m->VerifieOrdinal();
  else if (ArbreEstMotCentNumCardOuVingt(n) || ArbreEstQuatreVingtEnUnMot(n))
    VerifieVingtEtCent(m);
  else if (categorie == 76)
    m->VerifieDeterminantNumeral();
  if ((categorie == 71 || categorie == 69) && n->DonneNombreSem() == 3 && DonneValeurNumerale(n) >= 2)
    n->ImposeNombre(2, true);
  if (r == 14 && h) VerifieDoublet(n, m, h);
  VerifieDeterminantsCoordonnes(n, m);
  c->VerifiePronomPersonnel(m, complet, 1);
  if (c->EstMotATraiter(m, complet)) w->TraiteTraitDUnion(c, m, n, complet);
  // The cheap feature test first: the invariability test reads the lexeme's spellings.
  // A participle typed with an agreement ending after «avoir» is the
  // participle agreement check's («ils ont participés»).
  if ((categorie == 205 || categorie == 207) &&
      (w->DonneGenre() != 1 || DonneNombreMotVariable(n) != 1 ||
       (EstFormeProlongeeParAccord(*w) && !EstMotDuNoeud(n->DonneAuxiliaire(), MotFixeAvoir))) &&
      (categorie == 205 ? w->AParticipePasseInvariable(0) : w->EstMotFixe(MotFixeEtreV)))
    n->SignaleDetection(TypeDetectionArbre("AccordPartPasse_Invariable"), nullptr, 0, nullptr, m);
  if (categorie == 151 || n->DonneCategorie() == 206) m->FixeTraitsVerbaux(complet);
  if (categorie == 151 && complet) {
    VerifieVouloirAuFutur(n, h, w);
    VerifieConditionnelPourFutur(n, h, w);
    VerifiePasseSimplePourImparfait(n, w);
  }
  if (categorie == 205 && complet) VerifieConditionnelPasseAuFutur(n, h, w);
  if (n->DonneCategorie() == 404 || (n->DonneCategorie() == 377 && n->EstCategorieDeLIntroducteur(6)))
    m->SignaleQuantitePartitive(h);
  if (h && !h->EstCoordination() && (r == 89 || r == 122 || r == 150 || r == 151 || r == 215 || r == 257 || r == 284) &&
      n->PermetAccordFemininInusite(m, complet))
    AccordFinalDesFillesIntimes(c, n, m);
}

// A euphonic «t» typed between the verb and its inverted pronoun («A-t-il», «demanda-t-elle»,
// «A-t'il»): a token in «t» after the verb's first one and before the pronoun's last one, whichever
// reading spans it.
bool TEuphoniqueEntre(const Mot& verbe, const Mot& pronom) {
  const RelaisAnalex* a = verbe.DonneAnalex();
  if (!a) return false;
  for (int p = verbe.DonneDebut() + 1; p < pronom.DonneFin() - 1; ++p) {
    const char16_t t = a->DonneCarTexteSegmentAPosition(p);
    if (t == u't' || t == u'T') return true;
  }
  return false;
}

}  // namespace

// The hyphen between a verb and the pronoun that follows it, typed as a
// blank: a subject pronoun placed after its conjugated verb («Pouvez vous» →
// «Pouvez-vous», «Avez vous pensé», «dit il», «Est ce que») and a pronoun complement of an
// imperative right after it («Donne moi» → «Donne-moi», «Prends le», «Allez
// y»). The tree says whose pronoun it is: «Va le voir» keeps its blank, «le»
// being the infinitive's. A «-t-» between them leaves it be; a typed hyphen
// where one is asked is kept (the features' walk cleared the flag of every
// ordinary word), so that a finding next to it shows it («Dis-le lui» →
// «-le-lui»).
void Mot::TraiteTraitDUnion(ContexteAnalyse*, Maman* m, SArbre* n, bool) {
  if (!m || !n || n->mot != this || !m->mere || !m->mere->noeud || n->MotADrapeauMorpho4(false)) return;
  const bool tape = EstDrapeauAccord4();
  SArbre* h = m->mere->noeud;
  SArbre* avant = DonneNoeudPrecedent();
  if (!h->EstVerbe() || !avant || !avant->mot) return;
  const auto demande = [&](const char* nom) {
    if (tape)
      MetsDrapeauMorpho4(true);
    else
      SignaleEntreNoeuds(n, avant, nom, nullptr, m);
  };
  const auto c = DonneCategorie();
  // The subject, or the pronoun that takes up a subject before the verb («Pierre vient-il ?», «Quel âge a-t-il ?»).
  if (m->relation == 295 || m->relation == 281) {
    // The conjugated verb right before its subject.
    SArbre* conjugue = DonneNoeudVerbeConjugue(h);
    // A personal pronoun, or «ce» after «être» («Est ce que» → «Est-ce que»); not «ce» or «ceux»
    // that a relative clause completes («Quel que soit ce qui arrive», «Nombreux sont ceux qui…»).
    const bool ce = (c == 121 || c == 122) && avant->mot->EstMotFixe(MotFixeEtreV) && DonneNombre() != 2 &&
                    !n->DonneDependantDroite(271);
    if ((c != 113 && !ce) || !conjugue || conjugue->mot != avant->mot || DonneDebut() < avant->mot->DonneFin()) return;
    // «a il», «mange elle», «va on» want «-t-» as well as the hyphens; so do «A-il», «Mange-elle»,
    // whose hyphen is typed but not the «t».
    const kdt::ChaineN& verbe = avant->mot->DonneChaineTexte();
    const kdt::ChaineN& pronom = DonneChaineTexte();
    if (!verbe.EstVide() && !pronom.EstVide() && kdt::UniCaractere::EstVoyelleOuH(pronom[0])) {
      const char16_t fin = kdt::UniCaractere::Minuscule(verbe[verbe.Longueur() - 1]);
      if (fin == u'a' || fin == u'e') {
        if ((!tape || !TEuphoniqueEntre(*avant->mot, *this)) && (DonnePersonnes() & 4) && DonneNombre() == 1)
          SignaleEntreNoeuds(n, avant, "Euphonie_EnT_Requise", nullptr, m);
        return;
      }
    }
    // Heuristic of ours: «Allez vous laver», «Venez nous aider» outside a question are
    // imperatives, the pronoun the infinitive's object.
    const SArbre* suivant = DonneNoeudSuivant();
    if (!(DonnePersonnes() & 4) && (avant->mot->EstMotFixe(MotFixeAller) || avant->mot->EstMotFixe(MotFixeVenir)) &&
        avant->mot->DonneTemps() == kTempsPresent && suivant && suivant->mot &&
        suivant->mot->DonneModes() == kModeInfinitif) {
      const SArbre* x = suivant;
      while (x && x->mot && !EstPointFinal(x->mot)) x = x->mot->DonneNoeudSuivant();
      if (!x || !x->mot || !x->mot->ATrait(1233)) return;
    }
    demande("TDURequis_PronSujetInversay");
    return;
  }
  Mot* verbe = h->mot;
  // Right after the verb, or after another of its pronouns right after it («Rends le lui»).
  SArbre* avantAvant = avant->mot->DonneNoeudPrecedent();
  // An elided pronoun is welded to the next one («Va-t'en»).
  const bool suitLeVerbe =
      avant->mot == verbe || (avant->mot->EstCategorie108Ou146A150() && !avant->mot->FinitParApostrophe() &&
                              avantAvant && avantAvant->mot == verbe);
  if (!EstCategorie108Ou146A150() || !verbe || !suitLeVerbe || !verbe->EstCategorie(151) ||
      !(verbe->DonneModes() & kModeImperatif) || h->DonneDependant(295))
    return;
  // «en» and «y» after the second person singular ask for the euphonic «s» too: the hyphen asked here
  // joins the pronoun, and the euphony check of the word pass then adds the «s» the verb lacks («Va y» →
  // «Vas-y») or keeps the one it has («Vas y» → «Vas-y»).
  // A question is no imperative («Que faites vous ?»: the inversion's, which the tree misread).
  const Mot* signe = TrouveMotADroite([](Mot* x) { return EstPointFinal(x); }, false, false);
  if (signe && signe->ATrait(1233)) return;
  demande("TDURequis_Clit_ADroiteDUnImperatif");
}

// Flattened: the word checks of this file make one frame.
[[gnu::flatten]] void VerifieMotsDuNoeud(SArbre* n, Maman* m, bool complet, ContexteAnalyse* c) {
  Mot* w = n->mot;
  if (!w) return;
  if (!w->ATraitLexical40()) w->DonneSuggestionAlertePerso(c, m);
  if (EstExclu(n)) return;
  if (w->DonneCategorie() == 69) n->VerifieFormatNombre(c, m);
  if (m->relation == 1 || !complet) VerifieAccordAvecMotDeGauche(c, m);
  SignaleTousDevantSeul(m, n);
  const bool autonyme = n->EstAutonymeOuNonVariable(false);
  if (!autonyme) {
    c->VerifiePronomPersonnel(m, complet, 0);
    RejetteGenresInusites(n, m);
    if (w->EstMotFixe(MotFixeGens)) VerifieMotGens(c, n);
    if (n->EstVerbe()) {
      const std::uint8_t t = n->DonneTraitsVerbaux();
      if (t != 32 && t != 16) VerifieModeVerbal(c, m, complet);
    }
    n->MarqueLaisseSuiviDInfinitif();
  }
  w->ConstruitAlerteDeSens(c, m, autonyme, false);
  if (autonyme) {
    if (w->EstDrapeauAccord4() && c->EstMotATraiter(m, complet)) w->MetsDrapeauMorpho4SaufApresPonctuation();
  } else {
    VerifieMotsOrdinaires(n, m, complet, c);
  }
  if (w->ATrait(2678)) w->SignaleGraphieRectifiee();
  SArbre* x = m->noeud;
  if (x && x->EstCoordination() &&
      (x->EstCoordinationGenre4() || x->EstCoordinationGenre8() || x->EstCoordinationGenre16())) {
    auto* k = static_cast<Coordonnant*>(x);
    if (k->APlusDeDeuxMembres()) {
      ListeMembresEnumeration liste;
      for (int i = 1; i <= k->NbMembres; ++i)
        if (SArbre* membre = k->DonneMembre(i)) VerifieMembreDEnumeration(membre, &liste);
    }
  }
}

// ---- The gate of the final agreement of unusual feminines ------------------------------------------

bool SArbre::PermetAccordFemininInusite(Maman* m, bool complet) {
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  if (!h) return false;
  if (!complet && h->mot &&
      (h->mot->EstMotFixe(MotFixePasAdvNeg) || h->mot->EstMotFixe(MotFixePasN) ||
       h->AAutreLectureMemeEtendue([](Mot* x, void*) { return x->DonneCategorie() == 131; }, nullptr)))
    return false;
  const std::uint16_t r = m->relation;
  if (r == 150 && !complet && mot && mot->DonneCategorie() == 112) return false;
  SArbre* prefixe = h->DonneDependantGauche(242);
  if (prefixe && prefixe->mot && prefixe->mot->EstVerbe()) return false;
  if ((EstNomAvecDeterminantLie769() && r == 37) ||
      (h->EstNomAvecDeterminantLie769() && m->mere && m->mere->relation == 37))
    return false;
  if (r == 89)
    return h->mot && h->mot->DonneCategorie() == 51 &&
           (DonneCategorie() == 344 || DonneCategorie() == 345 || DonneCategorie() == 346);
  return false;
}

// ---- «laissé» followed by an infinitive --------------------------------------------------------------

void SArbre::MarqueLaisseSuiviDInfinitif() {
  if (!mot || !mot->EstMotFixe(MotFixeLaisser) || mot->DonneCategorie() != 205) return;
  SArbre* o = DonneDependant(81);
  if (!o || !o->mot || mot->DonneDebut() < o->DonneFin() || !EstFaireOuLaisserAvecInfinitif()) return;
  const std::uint8_t b = mot->DonneGenreAccord(), d = mot->DonneNombreAccord();
  const std::uint8_t cc = o->DonneGenreAccordMot(), e = o->DonneNombreAccordMot();
  if ((b == 2 && (b & cc)) || (d == 2 && (d & e)))
    mot->MetsChoixAccord1();
  else if (b == 1 && d == 1 && ((b & cc) & e) == 0)
    mot->MetsChoixAccord2();
  const std::uint8_t f = DonneGenreLex(), g = o->DonneGenreLex();
  const std::uint8_t hh = DonneNombreMotVariable(this), l = o->DonneNombreLex();
  if (f == 2 || hh == 2)
    mot->MetsChoixMorpho1();
  else if (!(g & 1) || !(l & 1))
    mot->MetsChoixMorpho2();
}

// ---- Agreement with the word on the left --------------------------------------------------------------

void VerifieAccordAvecMotDeGauche(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  if (!n || !n->mot) return;
  Mot* porteur = n->DonneNoeudPorteur()->mot;
  if (!porteur) return;
  if (n->mot->EstVerbe()) {
    Mot* p = porteur->TrouveMotAGauche(EstPronomSujetAGauche, true, true);
    if (p && p->EstMotFixe(MotFixeNe)) p = p->TrouveMotAGauche(EstPronomSujetSansDrapeauMorpho4, true, true);
    if (p) {
      const std::uint8_t nombre = EstMotOnOuLOn(p) ? 1 : p->DonneNombre();
      const bool personnes = (p->DonnePersonnes() & n->DonnePersonne()) != 0;
      if (nombre & n->DonneNombreLex()) {
        if (!personnes) n->SignaleDetectionAvecMot(TypeDetectionArbre("AccordVerbeDansBidon_PersDuRef"), p, 0);
      } else {
        n->SignaleDetectionAvecMot(TypeDetectionArbre("AccordVerbeDansBidon_NombreDuRef"), p, 0);
        if (!personnes) n->SignaleDetectionAvecMot(TypeDetectionArbre("AccordVerbeDansBidon_PersEtNbreDuRef"), p, 0);
      }
    }
  }
  if (n->mot->DonneCategorie() != 45 || !n->DebuteAvecSonMot(false)) return;
  Mot* d = porteur->TrouveMotAGauche(EstCategDeterminant53SaufFormeCompatibleVoisine, true, true);
  if (!d || d->EstDrapeauMorpho0()) return;
  const std::uint8_t a = d->DonneNombre(), b = d->DonneGenre();
  const std::uint8_t cc = n->DonneNombreLex(), dd = n->DonneGenreLex();
  if (n->mot->VarieEnNombre() && a != cc && a != 3 && cc != 3) {
    if (b & dd)
      n->MetsNombreLex(a);
    else
      n->SignaleDetectionAvecMot(TypeDetectionArbre("AlerteNombreFautifArbreEtMotRef"), d, 0);
  }
  if (d->VarieEnGenre() && (a != 2 || d->ATrait(11)) && b != dd && b != 3 && dd != 3)
    SignaleSurMot(d, n->mot, "AccordMotDeGauche_GenreDuReferent");
}

// ---- Word checks of the driver ------------------------------------------------------------------

namespace {

bool CommenceParMajuscule(Mot* m) { return m->CommenceParMajuscule(); }
bool CommenceParLettre(Mot* m) { return kdt::UniCaractere::EstLettre(m->PremierCarUtile()); }

}  // namespace

void VerifieEsperluette(ContexteAnalyse*, Maman* m, Mot* w) {
  // Only «&» joining two words: not in a command line or a sign sequence.
  if (!w->TrouveMotAGauche(CommenceParLettre, false, false) || !w->TrouveMotADroite(CommenceParLettre, false, false))
    return;
  // «Dupont & Fils»: between two capitalised words the sign names a firm.
  if (w->TrouveMotAGauche(CommenceParMajuscule, false, false) &&
      w->TrouveMotADroite(CommenceParMajuscule, false, false))
    return;
  SignaleSurNoeud(m->noeud, "AlerteEsperluetteFormeLongue", nullptr, m);
}

void Mot::SignaleGraphieRectifiee() { ::SignaleSurMot(this, "Ortho_Rectif"); }

// «deux cents», «quatre-vingts»: the «s» of a multiplied «vingt» or «cent»
// that ends the number; none when it is not multiplied, is followed by
// another number, multiplies «mille» or gives a rank («la page deux cent»).
bool VingtOuCentAttendSonS(Maman* m) {
  SArbre* n = m ? m->noeud : nullptr;
  if (!n || !n->mot || !(ArbreEstMotCentNumCardOuVingt(n) || ArbreEstQuatreVingtEnUnMot(n))) return false;
  const std::u16string_view forme = n->mot->DonneChaine().Vue();
  if (!forme.empty() && (forme.back() == u's' || forme.back() == u'S')) return false;
  SArbre* q = n->DonneDependantGauche(202);
  const bool multiplie = ArbreEstQuatreVingtEnUnMot(n) || (q && DonneValeurNumerale(q) >= 2);
  SArbre* t = n->DonneDependantDroite(160);
  const bool suivi = n->DonneDependantDroite(16) || (t && EstMotDuNoeud(t, MotFixeTranquille));
  return multiplie && !suivi && m->relation != 45 && m->relation != 202;
}

void VerifieVingtEtCent(Maman* m) {
  SArbre* n = m->noeud;
  if (!n || !n->mot) return;
  const std::u16string_view forme = n->mot->DonneChaine().Vue();
  const bool pluriel = !forme.empty() && (forme.back() == u's' || forme.back() == u'S');
  SArbre* q = n->DonneDependantGauche(202);
  // The lexicon's one word «quatre-vingt» holds its multiplier.
  const bool enUnMot = ArbreEstQuatreVingtEnUnMot(n);
  if (enUnMot && pluriel) return;
  const bool multiplie = enUnMot || (q && DonneValeurNumerale(q) >= 2);
  SArbre* t = n->DonneDependantDroite(160);
  const bool suivi = n->DonneDependantDroite(16) || (t && EstMotDuNoeud(t, MotFixeTranquille));
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  const bool avantMille = m->relation == 202 && h && h->mot && h->mot->DonneCategorie() == 71;
  const bool rang = m->relation == 45;
  if (pluriel) {
    if (!q) {
      // A multiplier the tree left out: no verdict.
      if (!n->mot->TrouveMotAGauche(EstCategNumeralCardinal, false, false))
        SignaleSurNoeud(n, "AccordVingtEtCent_Singulier", nullptr, m);
    } else if (multiplie && suivi) {
      SignaleSurNoeud(n, "AccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier", nullptr, m);
    } else if (multiplie && avantMille) {
      SignaleSurNoeud(n, "AccordVingtEtCentPasEnFinDeNombre_Singulier", nullptr, m);
    } else if (multiplie && rang) {
      SignaleSurNoeud(n, "AccordVingtEtCentIndiquantUnRang_Singulier", nullptr, m);
    }
  } else if (VingtOuCentAttendSonS(m) && !TraitDUnionManqueApresMultiplicateur(q, n)) {
    // A missing hyphen («quatre vingt») is reported with the «s»: one proposal.
    SignaleSurNoeud(n, "AccordVingtEtCent_Pluriel", nullptr, m);
  }
}

// «tel que prévu» (node category 365): «comme prévu» is preferred; the
// detection spans «tel que» and names the participle.
void Maman::VerifieTelQueComme() {
  SArbre* que = noeud ? noeud->DonneDependantDroite(302) : nullptr;
  SArbre* participe = noeud ? noeud->DonneDependantDroite(304) : nullptr;
  if (que && participe) SignaleEntreNoeuds(noeud, que, "Substitue_TelQueComme", participe, this);
}

// «trois gens», «plusieurs gens»: a number of «gens» is counted in
// «personnes»; after «quelques» the noun is only preferred.
void VerifieMotGens(ContexteAnalyse*, SArbre* n) {
  SArbre* d = n ? n->DonneDependantGauche(122) : nullptr;
  if (!d || !d->mot) return;
  Mot* w = d->mot;
  if (w->EstMotFixe(MotFixeQuelqueDet) && w->DonneNombre() == 2) {
    SignaleSurNoeud(n, "Substitue_GensPersonnesAvecQuelques", nullptr, nullptr);
  } else if (w->EstMotFixe(MotFixePlusieursDet) ||
             ((w->DonneCategorie() == 71 || w->DonneCategorie() == 69) && DonneValeurNumerale(d) >= 2)) {
    SignaleSurNoeud(n, "Substitue_GensPersonnesSansQuelques", nullptr, nullptr);
  }
}

// The pronoun «tout» in the feminine is only plural: «toutes». The node
// category holds every indefinite pronoun («aucune», «chacune»), and the
// lexicon lemmatises «toutes» apart, so the singular form is what is read.
void Maman::VerifieToutFeminin() {
  SArbre* n = noeud;
  if (!n || !n->mot || n->EstCoordination()) return;
  const std::u16string_view f = n->mot->DonneChaine().Vue();
  if (f.size() != 5 || kdt::UniCaractere::Minuscule(f[0]) != u't' || f.substr(1) != u"oute") return;
  SignaleSurNoeud(n, "AccordPronToutFem_Pluriel", nullptr, this);
}
