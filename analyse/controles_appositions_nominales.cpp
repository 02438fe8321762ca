// The capitalised noun apposed to the noun before it (relation 40: «le mode
// Expert», «le serveur Apache»), accepted at once by its rule, and the heads
// that take no noun apposition. They read the nodes and may lower the weight.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes_ponderation.h"
#include "analyse/controles_numeraux_exclus.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_noms.h"

namespace {

// X's word starts where H's word ends.
bool MotJusteApres(SArbre* h, SArbre* x) { return h->mot && x->mot && x->mot->DonneDebut() == h->mot->DonneFin(); }

bool CommenceParMajuscule(SArbre* n) { return n->mot && n->MotCommenceParMajuscule(); }

bool EstTypeOuCategorie725(SArbre* n) { return n->DonneCategorie() == 725 || n->type == 725; }

bool ALectureDeCategorie(SArbre* n, typCateg c) { return n->mot && n->mot->AAutreLectureDeCategorie(c); }

// A word a determiner may open: a probable noun, an adjective that reads as
// no verb («son est» is no determined «est»), a number.
bool EstDeterminable(Mot* m) {
  return EstNomProbable(m) || (m->EstCategorie(51) && !m->TrouveMotSelon(EstVerbeOuAuxiliaire206, false, false)) ||
         m->EstCategorie(69) || m->EstCategorie(71);
}

bool ALectureVerbeSupport(Mot* m, void*) { return EstVerbeSupport(m); }
// A verb reading with trait 2154.
bool ALectureVerbeTrait2154(Mot* m, void*) { return m->EstCategorie(151) && m->ATrait(2154); }
// An adjective with trait 997, without information 1547 nor origin 1 to 5.
bool ALectureAdjectifTrait997(Mot* m, void*) {
  return m->EstCategorie(51) && m->ATrait(997) && !m->DonneInfoFlexion(1547) && !m->EstOrigineEntre1Et5(false);
}
// A qualifying adjective reading of the same origin as the word.
bool EstAdjectifQualifiantApparente(Mot* autre, Mot* mot) {
  return autre->EstCategorie(51) &&
         (autre->ATrait(1005) || autre->ATrait(1000) || ALectureAdjectifTrait997(autre, nullptr)) &&
         autre->DonneOrigine() == mot->DonneOrigine();
}
bool ATraitEtendu274(SArbre* h, SArbre* x) { return h->mot && x->mot && h->mot->ATraitEtendu(x->mot, 274); }

bool EstAdjectif1547(Mot* m, void*) { return EstAdjectif1547Probable(m); }
bool EstAdjectifTrait996(Mot* m, void*) { return m->EstCategorie(51) && m->ATrait(996); }
bool EstDrapeauMorpho4(Mot* m) { return m->TesteDrapeauMorpho4(); }
// A noun or proper noun of the lexicon itself: lexeme flag, byte attribute 0, origin 0.
bool EstNomDuLexique(Mot* m, void*) {
  return (m->EstCategorie(45) || m->EstCategorie(68)) && m->ADrapeauLexie() && m->DonneAttributOctet() == 0 &&
         m->DonneOrigine() == 0;
}
// An adjective or past participle whose other gender has no other form.
bool EstAdjectifOuParticipeSansAutreGenre(Mot* m, void*) {
  if (!m->EstCategorie(51) && !m->EstCategorie(208)) return false;
  const kdt::ChaineN autre = m->DonneFormeAutreGenre(0, false);
  return autre.EstNulle() || autre.EstVide() || autre == m->DonneChaine();
}
// An adjective reading with the extended trait 255 for the word `donnee`.
bool EstAdjectifTrait255Pour(Mot* m, void* donnee) {
  return m->EstCategorie(51) && m->ATraitEtendu(static_cast<Mot*>(donnee), 255);
}

// D and its chain of right dependants 290 are nouns or proper nouns, one of
// them (or X) without an adjective reading of information 1547.
bool EstSuiteDeNomsSansAdjectif(SArbre* x, SArbre* d) {
  bool sansAdjectif = !x->AAutreLectureMemeEtendue(EstAdjectif1547, nullptr);
  for (SArbre* n = d; n; n = n->DonneDependantDroite(290)) {
    if (n->type != 45 && n->type != 68) return false;
    if (!n->AAutreLectureMemeEtendue(EstAdjectif1547, nullptr)) sansAdjectif = true;
  }
  return sansAdjectif;
}

// «mois» with an epithet that starts with its word and is no participle or
// adjective of trait 3606.
bool EstMoisAvecEpithete(SArbre* x) {
  if (!EstMotDuNoeud(x, 1102)) return false;
  SArbre* e = x->DonneDependantDroite(150);
  return e && e->DebuteAvecSonMot(false) && !((ACategorieDeMot(e, 208) || ACategorieDeMot(e, 51)) && e->ATrait(3606));
}

// X is an unlikely apposed noun after H.
bool EstAppositionDouteuse(SArbre* h, SArbre* x) {
  Mot* xw = x->mot;
  Mot* hw = h->mot;
  // 1.-3.
  if (x->DonneCategorie() != 45 || (xw->ADrapeauLexie2() && x->EstSansDependantPropre(false))) return false;
  if (xw->EstLocution() || EstMotDuNoeud(x, 1169) || EstMotDuNoeud(x, 915)) return true;
  if (EstMotDuNoeud(x, 1289) && x->DonneNombreLex() == 2 &&
      (!h->ATrait(4316) ||
       (hw->AAutreLectureDeCategorie(4) && !h->TrouveMotPrecedent(EstCategDeterminant53EtTrait1066)) ||
       hw->EstOrigine10Ou11()))
    return true;
  if ((EstMotDuNoeud(x, 1185) && xw->EstOrigineEntre1Et5(true)) || (xw->EstSymbole() && !xw->EstFaitDeLettres()) ||
      x->ATrait(1178))
    return true;
  // A number reading of the apposed word refuses it; heuristic of ours: a determiner reading counts only before a word
  // it may open («le niveau son est trop élevé»: «son» is no determiner there).
  if (!x->AInfoFlexion(1674) &&
      (xw->AAutreLectureDeCategorie(69) || xw->AAutreLectureDeCategorie(71) ||
       (xw->AAutreLectureDeCategorie(53) && x->TrouveMotSuivant(EstDeterminable)) ||
       x->AAutreLectureMemeEtendue(EstAdjectifTrait996, nullptr)))
    return true;
  if (EstMotDuNoeud(x, 927) && !h->AInfoFlexion(1828)) {
    SArbre* annee = nullptr;
    if (!x->DonneDependantExclusif(45, &annee, false) || !annee || !EstAnneeEcrite(annee)) return true;
  }
  // 6.-7.
  SArbre* c94 = x->DonneDependantDroite(94);
  if ((c94 && c94->DonneCategorie() == 405) ||
      (x->ATrait(1182) && x->FinitAvecSonMot(false) && x->TrouveMotSuivant(EstCategNumeralCardinalOuNombre69)) ||
      x->TrouveMotSuivant(EstDrapeauMorpho4))
    return true;
  return xw->DonneOrigine() != 0 && x->AAutreLectureMemeEtendue(EstNomDuLexique, nullptr);
}

// The noun-noun pairing of X after H is admitted (true); `figee` set for a fixed pairing.
bool EstAppositionAdmise(SArbre* x, SArbre* h, bool* figee) {
  Mot* xw = x->mot;
  Mot* hw = h->mot;
  auto fige = [figee] {
    *figee = true;
    return true;
  };
  // 1.-2.
  if (x->AAutreLectureMemeEtendue(EstAdjectif1547, nullptr) && !EstMotDuNoeud(h, 859) && !h->AInfoFlexion(1547))
    return false;
  if (x->EstAvecComplementDroit40(false) || (x->ATrait(3595) && h->ATrait(3595)) ||
      (x->ATrait(3831) && h->ATrait(3831)) ||
      (ACategorieDeMot(x, 45) && x->ATrait(372) && !x->AInfoFlexion(1641) && !x->AInfoFlexion(1460) &&
       h->EstNomTrait1205Ou1192Ou3743()) ||
      (x->ATrait(1130) && (h->ATrait(1130) || h->ATrait(372))) || EstTrait998AvecCouleur(x, h))
    return fige();
  // 3.-4.
  if (xw->EstDrapeauMorpho4()) {
    SArbre* e = h->DonneDependantDroite(150);
    if (x->AInfoFlexion(1641) && ((e && e->ATrait(996) && e->EstImmediatementAvant(x, false)) ||
                                  (h->ATrait(996) && h->EstImmediatementAvant(x, false))))
      return false;
    return fige();
  }
  if (x->ATrait(1136) && x->DonneNombreLex() == h->DonneNombreLex() && !xw->EstOrigineEntre1Et5(false)) return true;
  // 5. After a numeric expression.
  if (ArbreEstExpressionNumerique(h, false)) {
    const bool particuliere = ALexieAnnexe(hw) && h->ATrait(274) && ALexieDrapeau0(xw, false) &&
                              hw->ATraitEtendu(xw, 274) && h->EstImmediatementAvant(x, false);
    if (!particuliere && !(x->EstAutonymeOuNonVariable(false) && xw->CommenceParMajuscule()) &&
        !x->EstAutonymeOuNonVariable(true) &&
        ((x->DonneGenreLex() & h->DonneGenreLex()) ||
         (!x->DoitPrendreMajuscule(false) &&
          !x->AAutreLectureMemeEtendue(EstAdjectifOuParticipeSansAutreGenre, nullptr)) ||
         x->AAutreLectureMemeEtendue(EstAdjectifTrait255Pour, hw)) &&
        !EstTrait998AvecCouleur(x, h))
      return h->ATrait(3957) && EstCardinalSansUn(x->DonneDependantGauche(122));
    return fige();
  }
  // 6.
  SArbre* c40 = x->DonneDependantDroite(40);
  if (c40 && c40->mot && c40->MotDrapeauMorpho4() && x->EstImmediatementAvant(c40, false)) return fige();
  if (x->EstEtreOuVivrePassif(nullptr, false, true)) return true;
  if (!x->EstAutonymeOuNonVariable(true) || !x->EstPasTraitSyntaxique33EtAutres())
    return x->EstCategNom45EtTrait996EtConditionEtAutres();
  return fige();
}

}  // namespace

bool EstAppositionDeNomPropre(ContexteAnalyse* c, SArbre* h, SArbre* x) {
  // 1.-2.
  if (x->ATrait(345)) return false;
  const bool morpho4 = x->MotADrapeauMorpho4(false);
  if (CommenceParMajuscule(h) && CommenceParMajuscule(x) && morpho4 && MotJusteApres(h, x)) return true;
  // 3.
  if (!CommenceParMajuscule(x) || x->EstAutonyme(0) || EstTypeOuCategorie725(x) || x->MotTesteLexie2OuDependant290() ||
      ArbreEstExpressionNumerique(h, false) || x->ATrait(1182) || morpho4)
    return false;
  auto admis = [&] { return AdmetNomPropreApresNom(c, h, x, false) && !x->AInfoFlexion(1674); };
  // 4.
  const bool titre = ArbreEstTrait1247OuTrait1127EtTrait1177(h) || (ArbreEstTrait1206OuTrait1207(h) && h->ATrait(1247));
  if ((!titre || h->TrouveMotPrecedent(EstCategDeterminant53EtAutres)) &&
      !EstAppositionDeNomPropreBloquee(c, h, x, false, true)) {
    if (!ArbreEstTrait1202(h) && !(ArbreEstTrait1206OuTrait1207(h) && h->ATrait(1127))) return admis();
    if (!ArbreEstDebutOuApresVirgule(h) && !h->TrouveMotPrecedent(EstPrepositionDeNonPrecedeeDeDeterminant))
      return admis();
  }
  // 5.
  return ArbreATraitsNegationOu1202(h) && !EstAppositionDeNomPropreBloquee(c, h, x, false, false) &&
         (ArbreEstDebutOuApresVirgule(h) || h->TrouveMotPrecedent(EstMotNonDeterminatif)) && admis();
}

bool EstTeteAppositionExclue(ContexteAnalyse* c, SArbre* h, SArbre* x) {
  // 1.-2.
  if (h->EstCoordination()) return true;
  Mot* hw = h->mot;
  Mot* xw = x->mot;
  if (!hw || !xw) return false;
  if (EstMotDuNoeud(h->DonneDependantDroite(150), 241) || EstMotDuNoeud(h, 10)) return true;
  if (ArbreEstExpressionNumerique(h, false)) return false;
  // 3.-4. A head that reads as a numeral, or a doubtful head that is also a verb.
  if (ALectureDeCategorie(h, 71) && x->AInfoFlexion(1717)) return true;
  if (ArbreEstLectureDouteuse(h) && ALectureDeCategorie(h, 151)) {
    if (h->AAutreLectureMemeEtendue(ALectureVerbeSupport, nullptr) || EstMotDuNoeud(h, 1200) ||
        ALectureDeCategorie(x, 41) || EstMotDuNoeud(x, 848))
      return true;
    c->DivisePoidsParDeux();
  }
  // 5.-7.
  const bool morpho4 = xw->EstDrapeauMorpho4();
  if (morpho4 && h->AAutreLectureMemeEtendue(ALectureVerbeTrait2154, nullptr) && !xw->ADrapeauLexie2()) return true;
  if (h->ATrait(1119) || h->ATrait(1302)) return true;
  if (EstMotDuNoeud(h, 1313) && (hw->DonneOrigine() == 2 || hw->DonneOrigine() == 3)) return true;
  if (h->EstMotSouEtNombreEgal2()) return true;
  if ((h->ATrait(1183) || h->ATrait(1184)) && h->ATrait(1181) && x->DoitPrendreMajuscule(false) &&
      x->EstSansDependantPropre(false) && h->EstImmediatementAvant(x, false) && !x->EstAutonymeOuNonVariable(false))
    return true;
  // 8.-10. The head's own dependants and readings.
  if (h->DonneDependant(135) || h->DonneDependantGauche(317) || h->DonneDependantDroite(56) ||
      h->DonneDependantDroite(147))
    return true;
  if (SArbre* c92 = h->DonneDependantDroite(92); c92 && (c92->ATraitSyntaxique(11) || c92->ATraitSyntaxique(16)))
    return true;
  if (ALectureDeCategorie(h, 53) || h->AAutreLectureMemeEtendue(ALectureAdjectifTrait997, nullptr)) return true;
  // 11.-13.
  if (h->AAutreLectureApparentee(EstAdjectifQualifiantApparente) && h->EstImmediatementAvant(x, false) &&
      !(EstMotDuNoeud(h, 957) && x->AInfoFlexion(1711))) {
    if (!AAutreLectureMotFixe(hw, 225)) return true;
    if (!EstMotDuNoeud(x, 949) && !EstMotDuNoeud(x, 997) && !(EstMotDuNoeud(x, 1109) && x->DonneNombreLex() == 2))
      return true;
  }
  if (EstMotDuNoeud(x, 949) && !h->ATrait(372) && !ATraitEtendu274(h, x)) return true;
  if (x->AInfoFlexion(1733) && !EstMotDuNoeud(h, 1128)) return true;
  // 14.-15.
  if (EstPaireInfo1674Morpho4(h, x)) return true;
  SArbre* c94 = h->DonneDependantDroite(94);
  if ((c94 && c94->DonneCategorie() == 405) || AAutreLectureMotFixe(hw, 387) || EstMotDuNoeud(h, 744)) return true;
  // 16. «demi» keeps only the words its extended trait 274 names.
  if (!EstMotDuNoeud(h, 883)) return false;
  // Departure: «demi» joined by a hyphen to a noun the lexicon lacks as a
  // compound («une demi-baguette», «trois demi-baguettes») heads it, as «ex»
  // does («son ex-mari»); the compounds the lexicon has are read whole.
  if (morpho4) return !ACategorieDeMot(x, 45);
  return !ATraitEtendu274(h, x);
}

bool EstAppositionNominaleRefusee(ContexteAnalyse* c, SArbre* h, SArbre* x, bool* nuNom, bool seul, bool* figee) {
  Mot* xw = x->mot;
  if (!xw || !h->mot) return false;
  // 1.-2. Hyphenated compounds and chains of nouns.
  if (xw->FormeCanoniqueContientCar(u'-') && x->MotADrapeauMorpho4(false)) {
    *figee = true;
    return false;
  }
  if (x->DonneDependant(290)) {
    SArbre* d = nullptr;
    if (x->DonneDependantDroiteExclusif(290, &d, false) && d && EstSuiteDeNomsSansAdjectif(x, d)) {
      *figee = true;
      return false;
    }
    return true;
  }
  // 3.-5.
  if ((EstMotDuNoeud(x, 988) || EstMotDuNoeud(x, 965) || EstMotDuNoeud(x, 859) || EstMotDuNoeud(x, 940) ||
       EstMotDuNoeud(x, 1003) || x->ATrait(1182)) &&
      x->EstSansDependantPropre(false))
    return true;
  if ((EstMotDuNoeud(x, 1176) && x->DonneNombreLex() == 1) || AAutreLectureMotFixe(xw, 387)) return true;
  // 6. A word of lexeme flag 2.
  if (xw->ADrapeauLexie2()) {
    if (!*nuNom && !seul) {
      *figee = true;
      return false;
    }
    if (x->AInfoFlexion(1641)) {
      if (xw->CommenceParMajuscule()) {
        if (h->AInfoFlexionSauf(1677)) {
          *figee = true;
          return false;
        }
      } else if (h->ATrait(1110) && !xw->EstDrapeauMorpho4() &&
                 ((x->DonneGenreLex() & h->DonneGenreLex()) || h->ATrait2028Ou2029Actif())) {
        return true;
      }
    }
  }
  // 7.
  if (ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(x) &&
      (!x->EstSansDependantPropre(false) || !h->EstSansDependantPropre(false)))
    return true;
  if (h->EstJourDuMoisAvant(x) || EstMoisAvecEpithete(x)) return true;
  // 8. A coordination, or a noun that is not bare or not alone.
  if (x->EstCoordination() || (!*nuNom && !seul)) {
    if (!EstAppositionDouteuse(h, x)) return false;
    if (!x->EstMotSouEtNombreEgal2() && ((ArbreEstExpressionNumerique(h, true) && !h->AInfoFlexion(1547)) ||
                                         (x->DonneDependantGauche(173) && x->DonneDependantDroite(174)) ||
                                         (x->EstAutonymeOuNonVariable(true) && x->EstPasTraitSyntaxique33EtAutres()))) {
      c->MultipliePoids(83);
      return false;
    }
    return true;
  }
  // 9.
  if (!EstAppositionAdmise(x, h, figee)) return true;
  *nuNom = false;
  return false;
}
