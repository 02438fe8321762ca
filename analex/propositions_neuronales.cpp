// Neural homophone proposals: the network's predictions stored on the
// segment (a class, an alternative within it and a score for a typed token)
// become readings of the lattice. The predicted word is looked up, placed
// over the typed token, checked against its context, given the typed
// token's capitals and filed with its detection; the score decides whether
// it weighs less or sets the competing readings aside. Three classes: 1
// «ce» / «se» / «ces» / «ses» / «c'est» / «s'est», 2 «ou» typed for «où», 3
// «et» / «est» / «ai» and the forms of «avoir», «aller», «être».
#include <algorithm>
#include <string_view>
#include <vector>

#include "analex/analex.h"
#include "analex/detecteur_mots_manquants.h"
#include "analex/detections_lexicales.h"
#include "analex/detections_suggerees.h"
#include "analex/predicats_lectures.h"
#include "analex/transfert_lectures.h"
#include "kdt/exceptions.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_propositions_neuronales.h"
#include "mots/predicats_verbes_particuliers.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"
#include "verbule/reglages_ling.h"

namespace {

// A class-1 token is used only when typed as one of these (lower case, no blanks).
constexpr std::u16string_view kTextesJetonCeSe[] = {u"c", u"s", u"ces", u"ses"};
// Where a class-1 proposal ends: the first of these found at the token.
constexpr std::u16string_view kTextesCeSeEtendus[] = {u"c'est", u"s'est", u"ces", u"ses"};

// A noun joined by a hyphen to «-ci» or «-là» (the particle spans the hyphen
// token): «jours-ci», not «amis là» nor «affaires là-bas».
bool EstParticuleLiee(Mot* m) { return m->EstCategorie(34) && m->DonneFin() - m->DonneDebut() == 2; }
bool EstNomSuiviDeParticuleLiee(Mot* m) {
  return m->EstCategorie(45) && m->TrouveMotADroite(EstParticuleLiee, false, false);
}

// «propre» before a noun: the «own» of a possessive («ses propres crayons»).
bool EstProprePrenominal(Mot* m) {
  return m->EstMotFixe(MotFixePropre) && m->TrouveMotADroite(EstCategNom45, false, false);
}

bool EstMotEtreV3Sg(Mot* m) { return EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1(m); }

// The typed blanks after token b − 1 (none in states 1 and 2).
void MetsBlancsApresJeton(Mot* p, const PhraseImpl* phrase, int etat, int b) {
  if (etat == 1 || etat == 2 || b <= 0 || !phrase)
    p->MetsEspaceApres(0, 0);
  else
    p->MetsEspaceApres(phrase->DonneNbBlancsOrig(b - 1), phrase->DonneTypeEspaceOrig(b - 1));
}

}  // namespace

void Analex::AppliqueCasse(Mot* m, std::uint8_t casse) const {
  m->MetsEtatCasse(casse);
  if (casse == 1) {
    kdt::ChaineN forme = m->DonneChaine();
    forme.Minusculise();
    m->MetsForme(forme);
  } else {
    RestaureCasseMot(casse, false, false, m);
  }
  m->MetsTexte(m->DonneChaine());
}

void Analex::ClasseOuOuNeuronal(Mot* p, int fin, double score) {
  if (!ValideNouveauMot(p)) return;
  p->MetsDrapeau25(true);
  MetsBlancsApresJeton(p, phrase_, etat_, fin);
  AjouteDetectionLexicale(*p, "Conf_Conj_Ou_Adv_Ou_Pron_Ou");
  if (score >= 0.7) {
    ElimineLecture(p, EstValeur325Egal4, false, false, true, false, false);
  } else {
    ElimineLecture(p, EstOuAdverbeOuPronomOrigine2, true, false, false, false, false);
    AjustePourcentageLectures(p, EstValeur325Egal4, 75, false);
  }
}

bool Analex::VetoCeSeNeuronal(ContexteAnalyse* contexte, Mot* p, std::uint8_t estEnPlus, bool& sansMarque) const {
  if (p->TrouveMotSelon(EstMotSeOrigine3, false, false)) return true;
  if (EstEntreDeuxDelimiteurs(p)) return true;
  const bool ceOuSe = EstMotCePronDem1393OuSe(p);
  if (ceOuSe && estEnPlus == 0 && !p->TrouveMotADroite(EstMotEtreV3Sg, false, false)) return true;
  if (EstCategPronomPersonnel108EtPersonnesEgal4(p)) {
    Mot* etre = p->TrouveMotADroite(EstMotEtreV, false, false);
    Mot* suite = (etre ? etre : p)->TrouveMotADroite(EstParticipeOuAdverbe, false, false);
    if (!suite) return true;
    if (!suite->EstCategorie(205) &&
        !suite->TrouveMotADroite(EstCategParticipePasse205EtTrait2671Ou4402Ou2026Ou2025, false, false))
      sansMarque = true;
  }
  if (p->EstCategorie(122) && (p->TrouveMotAGauche(EstQueApresEtre, false, false) ||
                               p->TrouveMotADroiteSelonContexte(contexte, EstContexteVetoCe, false, false)))
    return true;
  if (!EstMotCeDetOuSonDetEtNombreEgal2(p)) return false;
  if (p->TrouveMotADroite(EstDeterminantOuNomPropreEtAutres, false, false)) return true;
  if (p->EstMotFixe(MotFixeSonDet) && p->TrouveMotSelon(EstMotCeDetOuSonDetEtNombreEgal2, false, false)) {
    if (p->TrouveMotADroite(EstMotDernierNSansNomApres, false, false)) return true;
    return p->ChercheMotADroite(EstNomSuiviDeParticuleAdverbiale, true, 3) != nullptr;
  }
  return false;
}

void Analex::AjouteEstNeuronal(int fin, int n, std::uint8_t casse) {
  ListeMots lus;
  CreeMotsPourChaine(lus, kdt::ChaineN(u"est"), false, true, false, false, 11, false, 0);
  for (Mot* e : lus) {
    e->MetsOrigine(4);
    e->MetsDebut(fin - n);
    e->MetsFin(fin);
    if (!ValideNouveauMot(e)) continue;
    if (!e->EstCategorie(151) && !e->EstCategorie(206)) {
      e->MetsEtat(1);
      continue;
    }
    e->MetsDrapeau25(true);
    if (casse != 1 && casse != 6) AppliqueCasse(e, casse);
    MetsBlancsApresJeton(e, phrase_, etat_, fin);
    AjouteDetectionLexicale(*e, "Conf_CorrNeuronaleCes", 128);
  }
}

void Analex::ProposeCeSeNeuronal(ContexteAnalyse* contexte, Mot* p, int debut, int fin, std::uint8_t estEnPlus,
                                 bool& prise) {
  prise = false;
  if (EstCategNumeralOrdinalOuSiOuAcronyme(p)) return;
  p->MetsOrigine(4);
  p->MetsDebut(debut);
  const bool deuxJetons = estEnPlus == 0 && EstMotCePronDem1393OuSe(p);
  p->MetsFin(deuxJetons ? debut + 2 : fin);
  bool sansMarque = false;
  if (VetoCeSeNeuronal(contexte, p, estEnPlus, sansMarque)) return;
  if (!deuxJetons) p->MetsFin(fin - estEnPlus);
  Mot* t = p->TrouveMotSelon(EstMotCeSeOuCesSes, false, false);
  if (!t) return;
  std::uint8_t c = t->DonneEtatCasse();
  if (c != p->DonneEtatCasse()) {
    if (EstMotCePronDem1393OuSe(t) && !EstMotCePronDem1393OuSe(p) && c != 1) {
      Mot* etre = p->TrouveMotADroite(EstMotEtreV, false, false);
      c = etre && etre->DonneEtatCasse() == 2 ? 2 : 6;
    }
    AppliqueCasse(p, c);
  }
  if (Mot* d = nullptr; EstDeterminantPlurielAvecLectureCeSon(p, d)) {
    AjouteDetectionLexicale(*d, "AlerteConfCesSesNeuronal");
    if (estEnPlus == 1) AjouteEstNeuronal(fin, 1, c);
    return;
  }
  if (ValideNouveauMot(p)) {
    p->MetsDrapeau25(true);
    if (estEnPlus == 0 && !p->EstDrapeauMorpho2()) MetsBlancsApresJeton(p, phrase_, etat_, fin);
    if (!sansMarque) MarqueLecturesChevauchantes(p, 3);
    // One determiner for the other over the typed one: the proposed form is the suggestion.
    if (estEnPlus == 0 && EstMotCeDetOuSonDetEtNombreEgal2(p))
      AjouteDetectionLexicaleSuggeree(*p, "Conf_CorrNeuronaleCes", p->DonneChaine());
    else
      AjouteDetectionLexicale(*p, "Conf_CorrNeuronaleCes");
  }
  prise = true;
  if (estEnPlus == 1) AjouteEstNeuronal(fin, 1, c);
}

bool Analex::VetoEtEstNeuronal(ContexteAnalyse* /*contexte*/, Mot* t, Mot* p) const {
  const auto frontiere = [](Mot* x) { return EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(x); };
  if (t->EstCategorie(157)) {
    if (p->TrouveMotADroite(EstMotPublicOuPrive, false, false)) {
      Mot* g = p->TrouveMotAGauche(EstMotPublicOuPrive, false, false);
      if (g && g->TrouveMotAGauche(EstNomProbable, false, false)) return true;
    }
    if (TrouveMotSuivant(t, EstMotNonAdv, false, false) && frontiere(t)) return true;
  }
  if (EstXEtConditionOuXEtConditionEtAutres4(t) &&
      (t->TrouveMotADroite(EstXEtConditionOuXEtConditionEtAutres4, false, false) ||
       t->TrouveMotAGauche(EstXEtConditionOuXEtConditionEtAutres4, false, false) ||
       ((t->EstEnFinDeSegment() || t->TrouveMotADroite(EstCategVirgule, false, false)) && frontiere(t))))
    return true;
  if (p->EstCategorie(157)) {
    if (p->EstEnFinDeSegment() &&
        (EstMotEtreV3Sg(t) || !p->TrouveMotADroite(EstCategSigneDePonctuation180EtTrait1234, false, false)))
      return true;
    if (frontiere(p) && !p->TrouveMotADroite(EstTrait1280EtTrait1289, false, false) &&
        (!EstMotEtreV3Sg(t) || p->EstEnDebutDeSegment()))
      return true;
    if (Mot* g = p->TrouveMotAGauche(EstDrapeauMorpho2, false, false); g && g->ATrait(1228)) return true;
  }
  if (Mot* w = p->TrouveMotADroite(EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6, false, false)) {
    if (p->EstMotFixe(MotFixeAvoir) && w->ATrait(2665)) return true;
    if (p->EstMotFixe(MotFixeEtreV) && !w->ATrait(2665) && !w->ATrait(2681)) return true;
  }
  if (t->EstMotAvoirEtModesEgal1EtTempsEgal1EtPersonnesEgal1EtNombreEgal1() && t->DonneEtatCasse() != 1 &&
      t->TrouveMotAGauche(EstPasEtatCasseEgal1, false, false))
    return true;
  if (t->EstMotFixe(MotFixeAller) && p->TrouveMotADroite(EstMotDeLAvant, false, false)) return true;
  if (p->EstMotFixe(MotFixeAvoir) && p->DonneModes() == 2) {
    Mot* v = p->TrouveMotADroite(EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, false, false);
    if (v && !v->ADrapeauLexieVerbe()) return true;
  }
  if (Mot* g = p->TrouveMotAGauche(EstCategDansListeA, false, false); g && !g->AAutreLectureDeCategorie(150)) {
    const auto refuse = [&](Mot* x) {
      return !p->EstVerbe() || x->DonnePersonnes() != p->DonnePersonnes() ||
             (p->DonneModes() != 2 && g->TrouveMotAGauche(EstConjonction17Trait2339OuQueApres, false, false));
    };
    if (g->EstCategorie(113) && !EstNousOuVous(g)) {
      if (refuse(g)) return true;
      Mot* h = g->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(113); }, false, false);
      if (h && h->DonnePersonnes() != p->DonnePersonnes() && refuse(h)) return true;
    }
  }
  if (!p->EstMotAvoirEtModesEgal1EtTempsEgal1EtPersonnesEgal1EtNombreEgal1()) {
    if (t->TrouveMotADroite(EstJeAvecSlot83, false, false)) return true;
    if (Mot* q = t->TrouveMotAGauche(EstCategPronom117Ou127Ou128, false, false);
        q && q->TrouveMotAGauche(EstMotMoiOuMoiMeme, false, false))
      return true;
  }
  if (t->EstMotFixe(MotFixeAvoir) && !p->EstMotFixe(MotFixeAvoir)) {
    Mot* j = p->TrouveMotADroite(EstMotJamais, false, false);
    Mot* k = j ? j->TrouveMotADroite(EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6, false, false) : nullptr;
    if (k && !k->ATrait(2665) && k->EstEnFinDeSegment() &&
        p->ChercheMotAGauche(EstCategConjonctionDeSubordinationQue, false, 4))
      return true;
  }
  if (t->TrouveMotADroite(EstParticipePasseDAvoirOuEtre, false, false) && !p->EstMotFixe(MotFixeAvoir) &&
      !p->EstMotFixe(MotFixeEt))
    return true;
  if (t->TrouveMotSelon(EstMotEstCeQue, false, false)) return true;
  if (p->EstCategorie151Ou204A208() && p->DonneModes() == 2 &&
      !p->ChercheMotAGauche(EstContexteSubjonctif, false, 0))
    return true;
  return false;
}

void Analex::ClasseEtEstNeuronal(Mot* p, Mot* t, int fin, double x) {
  if (!ValideNouveauMot(p)) return;
  p->MetsDrapeau25(true);
  MetsBlancsApresJeton(p, phrase_, etat_, fin);
  const bool avoirT = t->EstMotFixe(MotFixeAvoir), avoirP = p->EstMotFixe(MotFixeAvoir);
  const bool etreT = t->EstMotFixe(MotFixeEtreV), etreP = p->EstMotFixe(MotFixeEtreV);
  const bool allerT = t->EstMotFixe(MotFixeAller), allerP = p->EstMotFixe(MotFixeAller);
  const bool etT = t->EstMotFixe(MotFixeEt), etP = p->EstMotFixe(MotFixeEt);
  const char* nom = avoirT && etreP                        ? "Conf_Ai_Est"
                    : etreT && avoirP                      ? "Conf_Es_Aies"
                    : (allerT && avoirP) || (avoirT && allerP) ? "Conf_V_Aller_V_Avoir"
                    : (etT && etreP) || (etreT && etP)         ? "Conf_Conj_Et_V_Etre"
                    : t->DonneNoMot() == p->DonneNoMot()       ? "Conf_CorrNeuronaleEstMemeEntree"
                                                               : "Conf_CorrNeuronaleEst";
  AjouteDetectionLexicale(*p, nom);
  if (t->EstCategorie(157) && EstMotEtreV3Sg(p) && x < 0.95) {
    if (x >= 0.9)
      p->AppliquePourcentage(90);
    else if (x >= 0.6)
      p->AppliquePourcentage(40);
    else
      ElimineLecture(t, EstValeur325Egal4, false, false, false, false, false);
  } else if (EstMotEtreV3Sg(t) && p->EstCategorie(157) && x < 0.9) {
    p->AppliquePourcentage(70);
  } else if (p->EstCategorie151Ou204A208() && p->DonneModes() != 2) {
    if (Mot* q = p->ChercheMotAGauche(EstCategConjonctionDeSubordinationQue, false, 4)) {
      if (!avoirP || p->DonneNoMot() == t->DonneNoMot() || !q->TrouveMotAGauche(EstNomProbable, false, false))
        return;
      ElimineLecture(p, EstValeur325Egal4, false, false, true, false, false);
    }
  }
}

void Analex::ProposeEtEstNeuronal(ContexteAnalyse* contexte, Mot* p, int debut, int fin, double score, bool& prise) {
  prise = false;
  if (!p->EstCategorie(151) && !p->EstCategorie(206) && !p->EstCategorie(157)) return;
  p->MetsOrigine(4);
  p->MetsDebut(debut);
  p->MetsFin(fin);
  Mot* t = p->TrouveMotSelon(EstFormeConfondueEtEst, true, true);
  if (!t) return;
  const auto forme = [](Mot* m, const char16_t* f) {
    return rdico::ChainesEgales(m->DonneChaineTexte(), kdt::ChaineN(f), 4) ||
           rdico::ChainesEgales(m->DonneChaine(), kdt::ChaineN(f), 4);
  };
  if (((forme(t, u"aille") || forme(t, u"aillent")) && (forme(p, u"et") || forme(p, u"est"))) ||
      (forme(t, u"ais") && forme(p, u"et")) || (forme(t, u"et") && forme(p, u"aient")))
    return;
  if (VetoEtEstNeuronal(contexte, t, p)) return;
  if (t->DonneEtatCasse() != p->DonneEtatCasse()) AppliqueCasse(p, t->DonneEtatCasse());
  ClasseEtEstNeuronal(p, t, fin, score);
  prise = true;
}

void Analex::AjoutePropositionsNeuronales(ContexteAnalyse* contexte) {
  if (!segment_ || !phrase_) return;
  if (!ReglagesLing::CorrectionNeuronaleActive(contexte_)) {
    // Without the network, two class-1 cases settle by their context alone
    // and are proposed as the network's proposal would be: a typed «ses»
    // before a noun joined to «-ci» or «-là» («ces»), a typed «ces» before
    // «propre» and a noun («ses»).
    for (int i = debutSegment_; i < finSegment_; ++i) {
      Mot* tape = nullptr;
      const char16_t* propose = nullptr;
      for (Mot* m : LecturesParDebut(i)) {
        if (m->DonneOrigine() != 0 || !m->EstNonElimine() || !EstMotCeDetOuSonDetEtNombreEgal2(m)) continue;
        if (m->EstMotFixe(MotFixeSonDet) && m->TrouveMotADroite(EstNomSuiviDeParticuleLiee, false, false))
          propose = u"ces";
        else if (m->EstMotFixe(MotFixeCeDet) && m->TrouveMotADroite(EstProprePrenominal, false, false))
          propose = u"ses";
        if (propose) {
          tape = m;
          break;
        }
      }
      if (!tape) continue;
      ListeMots lus;
      CreeMotsPourChaine(lus, kdt::ChaineN(propose), false, true, false, false, 11, false, 0);
      for (Mot* p : lus) {
        bool prise = false;
        if (EstMotCeDetOuSonDetEtNombreEgal2(p)) ProposeCeSeNeuronal(contexte, p, i, tape->DonneFin(), 0, prise);
        if (!prise) delete p;
      }
      lus.clear();
    }
    return;
  }
  AnalyseNeuronale::DetectionMotsManquantsFR* detecteur = DonneDetecteurMotsManquants();
  const Segment* predictions = segment_->PremierAncetreAvecResultatsMotsManquants();
  if (!detecteur || !predictions || predictions->DonneResultatsMotsManquants().empty()) return;


  // The text window of the prediction segment.
  const char16_t* base = texteTravail_.Donnees();
  int decalageSegment = 0;
  if (etat_ != 1 && etat_ != 2 && predictions->DonneDebut() < phrase_->NbJetons())
    decalageSegment = phrase_->DebutJetonDansTexteOrigAnalyse(predictions->DonneDebut());
  const int longueur = static_cast<int>(texteTravail_.Longueur());
  int fin = longueur;
  if (etat_ != 1 && etat_ != 2 && predictions->DonneFin() < phrase_->NbJetons())
    fin = phrase_->DebutJetonDansTexteOrigAnalyse(predictions->DonneFin());
  const kdt::ChaineN copie =
      texteTravail_.SousChaine(static_cast<std::size_t>(std::clamp(decalageSegment, 0, longueur)));
  base += std::clamp(decalageSegment, 0, longueur);
  fin -= decalageSegment;

  for (const AnalyseNeuronale::Jeton& jeton : predictions->DonneResultatsMotsManquants()) {
    if (jeton.alternative == 0) continue;
    const int classe = jeton.classe;
    if (classe == 1) {
      kdt::ChaineN tape(u"");
      for (const char16_t c : jeton.texte.U16())
        if (!kdt::UniCaractere::EstBlanc(c)) tape.AjouteFin(kdt::UniCaractere::Minuscule(c));
      if (std::find(std::begin(kTextesJetonCeSe), std::end(kTextesJetonCeSe), tape.Vue()) ==
          std::end(kTextesJetonCeSe))
        continue;
    }
    kdt::ChaineN texte;
    try {
      texte = detecteur->DonneMotAInserer(jeton);
    } catch (const kdt::exceptions::IndexHorsBorne&) {
      continue;  // an alternative the class description does not know
    }
    if (texte.EstVide()) continue;
    if (!jeton.texte.EstVide() && kdt::UniCaractere::EstMajuscule(jeton.texte[0])) texte.MajusculisePremiereLettre();
    const bool estEnPlus = detecteur->FiltreJeton(jeton);
    ListeMots lus;
    CreeMotsPourChaine(lus, texte, false, true, false, false, 11, false, 0);
    const auto jette = [&lus] {
      for (Mot* m : lus) delete m;
      lus.clear();
    };
    int i = jeton.decalage;
    int j = i - predictions->DebutDansTextePhrase();
    while (j >= 0 && j < fin && j < static_cast<int>(copie.Longueur()) && kdt::UniCaractere::EstBlanc(copie[j])) ++i, ++j;
    if (j < 0 || j >= static_cast<int>(copie.Longueur())) {
      jette();
      continue;
    }
    const auto position = [&](int decalage) { return DonnePositionJetonPourTexte(base, base + decalage, 0, -1); };
    const int u = i == 0 ? 0 : position(j);
    int b = -1;
    if (classe == 1) {
      for (const std::u16string_view t : kTextesCeSeEtendus)
        if (rdico::ChainesEgales(copie.SousChaine(static_cast<std::size_t>(j), t.size()), kdt::ChaineN(std::u16string(t)), 12)) {
          b = position(j + static_cast<int>(t.size()));
          break;
        }
    } else {
      b = position(j + 2);
    }
    if (b <= u || u < debutSegment_ || b > finSegment_) {
      jette();
      continue;
    }
    for (Mot* p : lus) {
      bool prise = false;
      if (classe == 1) {
        ProposeCeSeNeuronal(contexte, p, u, b, estEnPlus ? 1 : 0, prise);
      } else if (classe == 2) {
        if (!p->EstCategorie(164) && !p->EstCategorie(3)) {
          p->MetsOrigine(4);
          p->MetsDebut(u);
          p->MetsFin(b);
          Mot* t = p->TrouveMotSelon(EstMotOuConjOrigine0, false, false);
          if (t && !p->TrouveMotADroite(EstMotAlorsBienEncore, false, false) &&
              (!p->EstEnDebutDePhrase(false) || !p->TrouveMotADroite(EstEtreSuiviDePronomDemonstratifCe, false, false))) {
            if (t->DonneEtatCasse() != p->DonneEtatCasse()) AppliqueCasse(p, t->DonneEtatCasse());
            ClasseOuOuNeuronal(p, b, jeton.score);
            prise = true;
          }
        }
      } else if (classe == 3) {
        ProposeEtEstNeuronal(contexte, p, u, b, jeton.score, prise);
      }
      if (!prise) delete p;
    }
    lus.clear();
  }
}
