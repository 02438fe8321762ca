// Word tests of the sequence rules on everyday homophones: «quelque» /
// «quel», «près» / «prêt», «tant» / «temps», «mai» / «mais», «par» / «part»,
// «es» / «aies», «m'est» / «mes»…

#include "analyse/predicats_mots_controles.h"
#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_casse_verbes.h"
#include "analyse/sequences_tests.h"
#include "constantes/table_mots_fixes.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "mots/relais_analex.h"
#include "verbule/phrase.h"

// ---- Sub-tests ---------------------------------------------------------------------------------

bool EstVerbeSubjonctifSansNomNiAdjectif(Mot* m) {
  return EstVerbeFiltre(m) && (m->DonneModes() & 2) && !m->AAutreLectureDeCategorie(45) &&
         !m->AAutreLectureDeCategorie(51);
}
bool EstAdverbe31Sur(Mot* m) { return m->EstCategorie(31, false) && !m->EstOrigineEntre1Et6(true); }

bool EstTrait2391NomOuDe(Mot* m) {
  return EstTrait2391(m) || EstCategNom45(m) || EstCategPrepositionDeSaufOrigine1A5(m);
}
bool EstCeciCelaBeaucoupQuelqueChose(Mot* m) {
  return m->EstMotFixe(1496) || m->EstMotFixe(1497) || m->EstMotFixe(303) || m->EstMotFixe(1520);
}
bool EstDeterminantTrait1068Pluriel(Mot* m) { return EstCategDeterminant53EtTrait1068(m) && m->DonneNombre() == 2; }
bool EstSingulierQuelqueOuNombre(Mot* m) {
  return EstTrait1064EtNombreEgal1(m) || m->EstMotFixe(500) || EstNombreNonUnitaire(m);
}

bool EstIlDeGenreMasculin(Mot* m) { return EstMotIl(m) && m->DonneGenre() == 1; }
bool EstEst3SgApresIlMasculin(Mot* m) {
  return EstMotEtreV(m) && m->DonnePersonnes() == 4 && m->DonneNombre() == 1 && Precedent(m, EstIlDeGenreMasculin);
}
bool EstEst3SgApresIl(Mot* m) {
  if (EstEst3SgApresIlMasculin(m)) return true;
  return ((EstMotGrand(m) && m->DonneGenre() == 1) || EstCategAdverbe35(m) || EstCategAdverbeComparatif36(m)) &&
         Precedent(m, EstEst3SgApresIlMasculin);
}
bool EstDeterminantTrait1066MasculinNonElide(Mot* m) {
  return EstCategDeterminant53EtTrait1066(m) && !m->TesteDrapeauMorpho4() && m->DonneGenre() == 1;
}

bool EstNombreOrdinalAnneePrepositionFinOuDebut(Mot* m) {
  return EstCategNumeralCardinalOuNombre69(m) || EstCategNumeralOrdinal74Ou73Ou75(m) || EstCategAnnee(m) ||
         EstPrepositionSimple(m) || m->EstMotFixe(957) || m->EstMotFixe(877);
}
bool EstNombreAnneeOuParticipeTrait3606(Mot* m) {
  return EstCategNumeralCardinalOuNombre69(m) || EstCategAnnee(m) ||
         ((m->EstCategorie(208, false) || m->EstCategorie(51, false)) && m->ATrait(3606));
}

// ---- «quelque» for «quel que» --------------------------------------------------------------------

// «quelque que soit» for «quel que soit».
bool TesteQuelquePourQuel(Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* que = Suivant(m, EstCategPronomRelatifQue);
  return que && Suivant(que, EstVerbeSubjonctifSansNomNiAdjectif);
}

// ---- «près» / «prêt» ----------------------------------------------------------------------------

// «près à partir» for «prêt à partir». Before «à» or «pour» the adverb is set
// aside (state 3) unless a noun, «de» or a word of trait 2391 stands before it.
bool TestePresPourPret(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  Mot* p = Suivant(m, EstCategPrepositionAOuMotPour);
  if (!p) {
    if (Suivant(m, EstCategPrepositionDeSaufOrigine1A5)) return false;
    if (const Mot* plus = Precedent(m, EstMotPlusAdvCompar); plus && Precedent(plus, EstCategDeterminant53EtTrait1066))
      return false;
    if (Precedent(m, EstCategNom45EtInfoFlexion1703)) return false;
    return Ecris(certitude, confiance, 0, 75);
  }
  Ecris(certitude, confiance, 1, 85);
  if (Precedent(m, EstTrait2391NomOuDe)) return true;
  m->MetsEtat(3);
  if (EstMotPourPrep(p)) *confiance = 100;
  return true;
}

// «prêt» for «près»: «de très prêt», «de plus prêt», «à quelques mètres prêt».
bool TestePretPourPres(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneGenre() == 1 && m->DonneNombre() == 1) {
    if (Suivant(m, EstCategPrepositionDeSaufOrigine1A5)) return false;
    const bool suiviDeA = Suivant(m, EstCategPrepositionASaufOrigine1A6);
    if (Precedent(m, EstMotTres) || Precedent(m, EstCategPrepositionDeSaufOrigine1A5))
      return Ecris(certitude, confiance, 0, suiviDeA ? 75 : 85);
    if (const Mot* plus = Precedent(m, EstMotPlusAdvCompar)) {
      if (Precedent(plus, EstCategPrepositionDeSaufOrigine1A5))
        return Ecris(certitude, confiance, 1, suiviDeA ? 75 : 100);
      return Ecris(certitude, confiance, 0, 85);
    }
    if (const Mot* q = Precedent(m, EstCeciCelaBeaucoupQuelqueChose)) {
      if (Precedent(q, EstCategPrepositionASaufOrigine1A6)) return Ecris(certitude, confiance, 1, 100);
      return Ecris(certitude, confiance, !suiviDeA, 85);
    }
  }
  const Mot* n = Precedent(m, EstCategNom45);
  if (!n) return false;
  Mot* q = Suivant(m, EstCategConjonctionDeSubordinationQue) ? Precedent(n, EstCategDeterminant53EtTrait1068)
                                                             : Precedent(n, EstSingulierQuelqueOuNombre);
  if (!q) return false;
  if (!Precedent(q, EstCategPrepositionASaufOrigine1A6)) {
    if (!q->EstMotFixe(500) && !EstNombreNonUnitaire(q)) return false;
    const Mot* d = Precedent(q, EstDeterminantTrait1068Pluriel);
    if (!d || !Precedent(d, EstCategPrepositionASaufOrigine1A6)) return false;
  }
  return Ecris(certitude, confiance, 1, 100);
}

// ---- «tant» / «temps» ---------------------------------------------------------------------------

// «en même tant», «il est tant de partir». Heuristic of ours: before «de»
// and an infinitive the adverb readings are set aside (state 3), else the
// tree reads the infinitive as the attribute of «il».
bool TesteTantPourTempsSur(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (Precedent(m, EstMotMemeAdvEtMotAGaucheMotEnPrep)) return true;
  if (!Precedent(m, EstEst3SgApresIl)) return false;
  if (Suivant(m, EstDeSuiviDInfinitif)) {
    const auto adverbe = [](Mot* l) { return l->DonneCategorie() == 35 || l->DonneCategorie() == 37; };
    if (adverbe(m)) m->MetsEtat(3);
    m->AppliqueAuxLecturesMemePosition(adverbe, [](Mot* l) { l->MetsEtat(3); });
  }
  return true;
}

bool TesteTantPourTemps(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (TesteTantPourTempsSur(m, nullptr, nullptr) ||
      Precedent(m, EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV))
    return false;
  if ((Suivant(m, EstCategConjonctionDeSubordinationQue) || Suivant(m, EstCategPrepositionDeSaufOrigine1A5)) &&
      !Precedent(m, EstDeterminantTrait1066MasculinNonElide))
    return false;
  const Mot* a = Suivant(m, EstCategAdjectif51OuParticipePasse208);
  return !(a && Suivant(a, EstCategConjonctionDeSubordinationQue));
}

// ---- «na» for «a» after «il y en» ------------------------------------------------------------------

namespace {

// «il y en» before the word.
bool EstApresIlYEn(const Mot* m) {
  const Mot* en = Precedent(m, EstCategPronomPersonnelEn);
  Mot* y = en ? Precedent(en, EstCategPronomPersonnelY) : nullptr;
  return y && EstMotAGauchePredicat(y);
}

}  // namespace

// «il y en na».
bool TesteNaPourA(Mot* m, std::uint8_t*, std::uint8_t*) { return EstApresIlYEn(m); }

// ---- «mai», «par», «es» ------------------------------------------------------------------------------

// The month inside a sentence, in lower case, with no date around it.
bool TesteMaiPourMais(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneNombre() != 1 || m->EstEnFinDePhrase(contexte) || m->EstEnDebutDePhrase(false) ||
      m->DonneEtatCasse() != 1)
    return false;
  if (Precedent(m, EstNombreOrdinalAnneePrepositionFinOuDebut) || Suivant(m, EstNombreAnneeOuParticipeTrait3606))
    return false;
  return !(m->TrouveMotAGauche(EstCategGuillemetEtLexie58, false, false) &&
           m->TrouveMotADroite(EstCategGuillemetSaufLexie58, false, false));
}

// The noun «par» for «part»: «de ma par», «faire par de».
bool TesteParPourPart(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  Mot* p = m->TrouveMotAGauche(EstCategDeterminant53, false, false);
  // Our «de» (and «des») is a determiner as well as the preposition: «de par» is
  // the locution, not a noun after a determiner.
  if (p && p->AAutreLectureDeCategorie(6)) p = nullptr;
  if (p && EstCategDeterminant53EtGenreEgal1(p)) return false;
  if (Precedent(m, EstMotFaireV)) {
    const Mot* pronom = Suivant(m, EstCategPronomPersonnel109);
    if ((Suivant(m, EstPrepositionSimple) && !m->TrouveMotEnglobantDepuisDroite(EstCategAdverbe35, false)) ||
        (pronom && Suivant(pronom, EstMotAussi))) {
      m->AppliquePourcentage(90);
      return Ecris(certitude, confiance, 1, 85);
    }
    if (Suivant(m, [](Mot* x) { return x->EstCategorie(112, false); })) return Ecris(certitude, confiance, 1, 75);
  }
  if (EstNonNulSansFormeCompatible(p)) return Ecris(certitude, confiance, 1, p->DonneGenre() == 2 ? 90 : 75);
  return Ecris(certitude, confiance, 0, 35);
}

// «tu es» for the subjunctive «aies»; certain only before a sure complement of «avoir».
bool TesteEsPourAies2Sg(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneModes() != 1 || m->DonneTemps() != 1 || m->DonnePersonnes() != 2 || m->DonneNombre() != 1) return false;
  const bool complement = Suivant(m, EstCooccurrentDAvoirFiable);
  return Ecris(certitude, confiance, complement, complement ? 100 : 20);
}

namespace {

// Conjunctions ending in «que» that take the indicative («alors que»,
// «parce que», «maintenant que», «dès que»…), and the «que» of a comparison
// («plutôt que», «plus que») or after «être» («la raison est que»).
bool TermineLocutionIndicative(const Mot* que) {
  const Mot* avant = Precedent(que, [](Mot* x) {
    return x->EstMotFixe(MotFixeEtreV) || EstDansListe(x, kListeAvantQueDeLIndicatif);  // «la raison est que»
  });
  return avant != nullptr;
}

// Heuristic of ours: the relative «que» of «ce que» («je sais ce qu'il en
// est»), not after «à» or «de», whose «ce que» may head a subjunctive («je
// tiens à ce qu'il ait fini»).
bool EstQueRelatifDeCe(const Mot* que) {
  const Mot* ce = Precedent(que, [](Mot* x) { return x->EstMotFixe(MotFixeCePronDem1393); });
  return ce && !Precedent(ce, [](Mot* x) { return x->EstMotFixe(MotFixeAPrep) || x->EstMotFixe(MotFixeDePrep); });
}

// A participle before a bare noun and its number, a reference («cité page 45», «présenté figure 2»): that
// noun is no object of «avoir».
bool EstNomSuiviDeSonNumero(Mot* x) {
  return x->EstCategorie(45, false) && Suivant(x, EstCategNumeralCardinalOuNombre69);
}
bool EstParticipeAvantRenvoi(Mot* x) { return x->EstCategorie(205, false) && Suivant(x, EstNomSuiviDeSonNumero); }

}  // namespace

// «qu'il est un doute» for the subjunctive «ait»: certain after a «que»
// whose clause the word belongs to; not after a conjunction of the
// indicative, nor when a conjugated verb stands between (the «que» heads a
// relative or another clause).
bool TesteEsPourAies(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!m->TrouveMotSelon(EstMotEstN, false, false) || Precedent(m, EstCeElideOuPronom108Personne3Elide) ||
      Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); }) || Suivant(m, EstParticipeAvantRenvoi))
    return false;
  const Mot* que = m->ChercheMotAGauche(EstCategConjonctionDeSubordinationQue, false, 0);
  if (que && !TermineLocutionIndicative(que) && !EstQueRelatifDeCe(que)) {
    const Mot* verbe = m->ChercheMotAGauche(EstVerbeConjugueProbable, false, 0);
    if (!verbe || verbe->DonneDebut() < que->DonneFin())
      return Ecris(certitude, confiance, 1, Suivant(m, EstCooccurrentDAvoirFiable) ? 100 : 95);
  }
  return Ecris(certitude, confiance, 0, 30);
}

// «que tu est» for «que tu aies».
bool TesteEsPourAiesSur(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!m->TrouveMotSelon(EstMotEstN, false, false) || Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); }) ||
      !Precedent(m, EstTuApresQueOuPronomApresTu))
    return false;
  *confiance = Suivant(m, EstCooccurrentDAvoirFiable) ? 100 : 95;
  return true;
}

// ---- «ais», «palier», «di», «tien» -------------------------------------------------------------------

// «que tu ais» for «que tu aies».
bool TesteAisPourAi(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstTuApresQueOuPronomApresTu); }

// The noun «palier» for the verb «pallier»: singular, with no masculine
// determiner or number before it.
bool TestePalierPourPallier(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && !Precedent(m, EstCategDeterminant53EtGenreBit1) &&
         !Precedent(m, EstCategNumeralCardinalOuNombre69);
}

// «je te le di» for «dis».
bool TesteDiPourDit(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !m->CommenceParMajuscule() && !Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); }) &&
         !m->EstEnDebutDeSegment();
}

// «il tien» for «il tient»; at the highest skill, after «le» only as «le tien»
// preceded by a clitic.
bool TesteTienPourTient(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneGenre() != 1 || m->DonneNombre() != 1) return false;
  if (!EstHabileteMax(m->DonneContextePerso())) return true;
  const Mot* le = Precedent(m, EstCategPronomPersonnelLe);
  return !le || ((le->DonneGenre() & 1) && Precedent(le, EstPronomClitique));
}

// ---- «m'est» before a noun; «et non» ----------------------------------------------------------------

// «m'» or «t'» with no subject pronoun before it.
bool EstDrapeau2SansPronomSujetAGauche(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && !Precedent(m, EstPronomSujetOuDemonstratif);
}

bool EstEst3SgSuiviDeNomAccorde(Mot* m) {
  return m->EstMotFixe(1671) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 &&
         m->DonnePersonnes() == 4 && m->EstSuiviDeNomAccorde(3, true);
}

// «m'est amis» for «mes amis».
bool EstEstSuiviDeNomAccorde(Mot* m, std::uint8_t*, std::uint8_t*) { return EstEst3SgSuiviDeNomAccorde(m); }

// «et non !» for «eh non !».
bool EstNonSuiviDePonctuation(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(387) && Suivant(m, EstCategSigneDePonctuation180EtTrait1232);
}

// ---- «au mois» for «au moins», «des» before a determiner, «soit», «faire» for «fait» ---------------

// «au mois 3 ans»; the reading's percentage is lowered in every case it passes.
bool EstMoisSuiviDeNombre(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(1102) || !Suivant(m, EstCategNumeralCardinalOuNombre69)) return false;
  m->AppliquePourcentage(60);
  return true;
}

bool EstDeterminantPlurielSansVoisin(Mot* m) {
  return m->EstCategorie(53, false) && (EstNonNulSansFormeCompatible(m) || m->ATrait(1066)) && (m->DonneNombre() & 2);
}

// «des ces gens» for «de ces gens».
bool EstPlurielSuiviDeDeterminant(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 2 && Suivant(m, EstDeterminantPlurielSansVoisin);
}

namespace {
// An adjective or a past participle, but «dit» («soit dit») and the «tu» of
// «taire».
bool EstAttributApresSoit(Mot* m) {
  return EstCategAdjectif51(m) || (m->EstCategorie(205) && !EstMotDire(m) && !m->AAutreLectureDeCategorie(113));
}
// «à» or «en» opening a group, not an infinitive («Soit à l'heure.», «Soit en
// forme.», but «Soit à calculer l'aire.»).
bool EstGroupeAttributApresSoit(const Mot* soit) {
  const Mot* p = Suivant(soit, [](Mot* x) { return x->EstMotFixe(MotFixeAPrep) || x->EstMotFixe(MotFixeEnPrep); });
  return p && !Suivant(p, [](Mot* x) { return x->DonneModes() == 16; }) &&
         !p->TrouveMotADroiteProche([](Mot* x) { return EstVerbeConjugue(x) && !x->AAutreLectureDeCategorie(45); },
                                    false, 0);
}
}  // namespace

// «soit» for the imperative «sois», except at the head of an item of a list
// introduced by a colon. Heuristic of ours: a capital «Soit» opening the
// sentence before an attribute, maybe after one adverb («Soit très
// prudent.»), with no second «soit» after it, is the verb: its adverb and
// conjunction readings are set aside (state 3), else the tree reads «Soit
// sage» as an incidental element.
bool TesteSoitPourEtre(Mot* m, std::uint8_t*, std::uint8_t*) {
  const RelaisAnalex* analex = m->DonneAnalex();
  const PhraseImpl* phrase = analex ? analex->DonnePhrase() : nullptr;
  if (!m->EstEnDebutDePhrase(false)) return true;
  if (phrase && phrase->EstElementDeListeIntroduiteParDeuxPoints()) return false;
  const auto estSoit = [](Mot* l) { return l->EstMotFixe(MotFixeSoitAdv) || l->EstMotFixe(MotFixeSoitConj); };
  const Mot* adverbe = Suivant(m, EstCategAdverbe35);
  const bool attribut = Suivant(m, EstAttributApresSoit) || (adverbe && Suivant(adverbe, EstAttributApresSoit)) ||
                        EstGroupeAttributApresSoit(m);
  if (attribut && m->CommenceParMajuscule() && !m->TrouveMotADroiteProche(estSoit, false, 0)) {
    // The subjunctive too: «Soit gentil avec ta sœur.» has no inverted subject.
    const auto aEcarter = [](Mot* l) {
      return l->EstMotFixe(MotFixeSoitAdv) || l->EstMotFixe(MotFixeSoitConj) ||
             (EstMotEtreV(l) && !(l->DonneModes() & 8));
    };
    if (aEcarter(m)) m->MetsEtat(3);
    m->AppliqueAuxLecturesMemePosition(aEcarter, [](Mot* l) { l->MetsEtat(3); });
  }
  return true;
}

namespace {

bool EstPronom1Ou2SgOuTu(Mot* m) {
  return (EstCategPronomPersonnel113(m) && (m->DonnePersonnes() & 3) && m->DonneNombre() == 1) ||
         m->TrouveMotSelon(EstPronomTu, false, false);
}

}  // namespace

bool EstPrecedeDePronom1Ou2Sg(Mot* m, int profondeur) {
  Mot* x = m;
  for (int pas = 0; x; ++pas) {
    if (EstPronom1Ou2SgOuTu(x)) return true;
    if (pas >= 5 - profondeur) return false;
    x = Precedent(x, Tout);
  }
  return false;
}

bool EstPronom1Ou2SgProche(Mot* m) {
  if (EstPronom1Ou2SgOuTu(m)) return true;
  Mot* avant = Precedent(m, Tout);
  return avant && EstPrecedeDePronom1Ou2Sg(avant, 2);
}

// «le fais est que» for «le fait»: a first or second person present or an
// imperative after a determiner, with no first or second person pronoun near.
bool TesteFairePourFait(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneNombre() != 1) return false;
  const bool present = (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & 3);
  if (!present && !(m->DonneModes() & 8)) return false;
  return Precedent(m, EstCategDeterminant53) && !Precedent(m, EstPronom1Ou2SgProche);
}

// ---- «conte», «soutien», «qu'elle», «dont», «o», «prote» ----------------------------------------------

namespace {

bool EstVerbeRendreOuTenir(Mot* x) {
  return (x->EstMotFixe(MotFixeRendre) || x->EstMotFixe(MotFixeTenir)) && EstVerbeOuParticipePasse(x);
}

bool EstVerbePrendre(Mot* x) { return x->EstMotFixe(MotFixePrendre) && EstVerbeOuParticipePasse(x); }

}  // namespace

// «conte rendu» for «compte rendu». Departure: also the other locutions of
// «compte» («tenir conte», «se rendre conte», «prendre en conte», «en fin de
// conte»), a negative adverb between or not; in the last two, which a tale
// fits as well as an account, the tale is set aside (state 3).
bool TesteContePourCompte(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (Suivant(m, [](Mot* x) { return x->EstMotFixe(MotFixeRendre) && EstCategParticipePasse208(x); })) return true;
  if (Precedent(m, EstVerbeRendreOuTenir)) return true;
  // A negative adverb between («ne tient pas conte de»).
  if (const Mot* negatif = Precedent(m, [](Mot* x) { return x->EstCategorie(21, false); });
      negatif && Precedent(negatif, EstVerbeRendreOuTenir))
    return true;
  const auto en = [](Mot* x) { return x->EstMotFixe(MotFixeEnPrep); };
  const Mot* avant = Precedent(m, en);
  bool locution = avant && Precedent(avant, EstVerbePrendre);
  if (!avant) {
    const Mot* de = Precedent(m, EstCategPrepositionDeSaufOrigine1A5);
    const Mot* fin = de ? Precedent(de, [](Mot* x) { return x->EstMotFixe(MotFixeFinN); }) : nullptr;
    locution = fin && Precedent(fin, en);
  }
  if (locution) m->MetsEtat(3);
  return locution;
}

bool EstDeterminantMasculinSansVoisin(Mot* m) {
  return EstCategDeterminant53(m) && EstNonNulSansFormeCompatible(m) && (m->DonneGenre() & 1);
}

// The noun «soutien» for the verb «soutient»: singular, with no masculine
// determiner at odds with it before it.
bool TesteSoutienPourSoutient(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && !Precedent(m, EstDeterminantMasculinSansVoisin);
}

bool EstPronomSujetSingulierOuPersonne3(Mot* m) {
  return EstCategPronomPersonnel113(m) && (m->DonneNombre() == 1 || m->DonnePersonnes() == 4) &&
         !m->TesteDrapeauMorpho4();
}
bool EstPronomSujetSingulierElide(Mot* m) {
  return EstCategPronomPersonnel113(m) && (m->DonneNombre() == 1 || m->DonnePersonnes() == 4) &&
         m->TesteDrapeauMorpho4();
}

namespace {

// Heuristic of ours: a possessive right before, after «et» and a noun under
// a possessive that a preposition brings in («pour leur présence et leur
// soutient»), makes the word a second noun member of that complement, not a
// verb with «leur» for its object; a determiner after it opens that verb's
// object («et leur soutient le moral»).
bool SuitUnPossessifRepeteApresEt(Mot* m) {
  if (Suivant(m, EstCategDeterminant53)) return false;
  const Mot* possessif = Precedent(m, EstCategDeterminant53EtTrait1072);
  const Mot* et = possessif ? Precedent(possessif, [](Mot* x) { return x->EstMotFixe(MotFixeEt); }) : nullptr;
  const Mot* nom = et ? Precedent(et, EstCategNom45) : nullptr;
  const Mot* premier = nom ? Precedent(nom, EstCategDeterminant53EtTrait1072) : nullptr;
  return premier && Precedent(premier, [](Mot* x) {
           return x->EstCategorie(4, false) || x->EstCategorie(5, false) || x->EstCategorie(6, false);
         });
}

}  // namespace

// The verb «soutient» for the noun «soutien»: no singular subject pronoun in
// the three words before it, none glued after it, and no «, soutient Paul»;
// certain after a repeated possessive, the verb lowered.
bool TesteSoutenirPourSoutien(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(m) ||
      m->ChercheMotAGauche(EstPronomSujetSingulierOuPersonne3, false, 3) || Suivant(m, EstPronomSujetSingulierElide))
    return false;
  if (Precedent(m, EstCategVirgule) && Suivant(m, EstCategNomPropre68)) return false;
  if (SuitUnPossessifRepeteApresEt(m)) {
    *certitude = 1;
    *confiance = 100;
    m->AppliquePourcentage(75);
  }
  return true;
}

// «entretient» for the noun «entretien», as «soutient» for «soutien»:
// «Suite à notre entretient, …».
bool TesteEntretenirPourEntretien(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return TesteSoutenirPourSoutien(m, certitude, confiance);
}

// «qu'elle» for the exclamative «quelle» at the head of the sentence, or
// after a coordinating conjunction that heads it.
bool TesteQuePourQuel(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstDrapeauMorpho2()) return false;
  return m->EstEnDebutDePhrase(false) || Precedent(m, [](Mot* x) {
           return (x->EstCategorie(157, false) || x->EstCategorie(167, false)) && x->EstEnDebutDePhrase(false);
         });
}

// «dont» inside a clause and before no word of traits 1280 and 1289.
bool TesteDontPourQue(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(m) && !Suivant(m, EstTrait1280EtTrait1289);
}

// «O» for the interjection «ô»: capitalised at the head of the sentence, or
// between a boundary and a comma.
bool TesteOPourOInterjection(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->CommenceParMajuscule() && m->EstEnDebutDePhrase(true) &&
      !Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); }))
    return true;
  return (Precedent(m, EstCategVirgule) || EstMotFrontiere(m)) && Suivant(m, EstCategVirgule);
}

// «prote» glued to what follows: «porte».
bool TesteProtePourPorter(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); });
}

// ---- «marcher», «faut», «vaut», «vois», «île», «lord», «mois» ------------------------------------------

bool EstDeterminantOuAdjectifMasculinSur(Mot* m) {
  if (!(EstCategDeterminant53(m) || EstCategAdjectif51(m)) || !EstPourcentageSup77SaufLexie59NiLectureDouteuse(m) ||
      !(m->DonneGenre() & 1))
    return false;
  return (m->DonneNombre() & 1) || Precedent(m, EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse);
}

// «bon marcher» for «bon marché».
bool TesteMarcherPourMarche(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstVerbeOuAuxiliaireModeTempsBit16(m) && Precedent(m, EstDeterminantOuAdjectifMasculinSur);
}

bool EstPronomIndefini133OuDeterminantMasculinSingulier(Mot* m) {
  return EstCategPronomIndefini133(m) ||
         (EstCategDeterminant53(m) && EstPourcentageSup77SaufLexie59NiLectureDouteuse(m) && (m->DonneGenre() & 1) &&
          (m->DonneNombre() & 1));
}

// «un faut pas» for «un faux pas»: «faut» with no infinitive after it, after
// an indefinite pronoun or a masculine singular determiner.
bool TesteFalloirPourFaux(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonnePersonnes() == 4 && m->DonneNombre() == 1 && m->DonneModes() == 1 && m->DonneTemps() == 1 &&
         !Suivant(m, EstVerbeOuAuxiliaireModeTempsBit16) &&
         Precedent(m, EstPronomIndefini133OuDeterminantMasculinSingulier);
}

bool EstMotMieuxOuAutant(Mot* m) { return m->EstMotFixe(380) || m->EstMotFixe(298); }
bool EstQueOuInfinitif(Mot* m) { return m->EstMotFixe(480) || EstVerbeOuAuxiliaireModeTempsBit16(m); }

// «il vaut que tu viennes», «il vaut partir» for «faut».
bool TesteValoirPourFalloir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonnePersonnes() != 4 || m->DonneNombre() != 1 || Precedent(m, EstMotMieuxOuAutant) ||
      !Suivant(m, EstQueOuInfinitif))
    return false;
  const bool max = EstHabileteMax(m->DonneContextePerso());
  return Ecris(certitude, confiance, !max, max ? 50 : 95);
}

bool EstDeterminantFemininSur(Mot* m) {
  return (EstCategDeterminant53(m) || m->EstCategorie(75, false)) &&
         EstPourcentageSup77SaufLexie59NiLectureDouteuse(m) && (m->DonneGenre() & 2);
}
bool EstDeterminantFemininApresPour(Mot* m) {
  return EstDeterminantFemininSur(m) && m->ChercheMotAGauche(EstMotPourPrep, false, 3);
}

// «pour une vois», «une vois que» for «fois».
bool TesteVoirPourFois(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!(m->DonneModes() & 1) || !(m->DonneTemps() & 1) || m->DonneNombre() != 1 || !(m->DonnePersonnes() & 3))
    return false;
  return Precedent(m, EstDeterminantFemininApresPour) ||
         (Suivant(m, EstCategConjonctionDeSubordinationQue) && Precedent(m, EstDeterminantFemininSur));
}

bool EstDeterminantDePrepositionOuElide(Mot* m) {
  return EstCategDeterminant53(m) || EstCategPrepositionDeSaufOrigine1A5(m) || EstPrepositionSimple(m) ||
         m->EstDrapeauMorpho2();
}

// «île» for «il» before a third person verb.
bool TesteIlePourIl(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (m->DonneNombre() != 1 || !Suivant(m, EstVerbe3Sg)) return false;
  if (m->EstEnDebutDePhrase(false)) {
    *confiance = 75;
    return true;
  }
  if (Precedent(m, EstDeterminantDePrepositionOuElide)) return false;
  *confiance = 50;
  return true;
}

// «dès lord», «depuis lord» for «lors».
bool TesteLordPourLors(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && Precedent(m, [](Mot* x) { return x->EstMotFixe(1442) || x->EstMotFixe(1440); });
}

bool EstVerbeImperatifOuLeElide(Mot* m) {
  return EstVerbeOuAuxiliaire206EtModesBit8(m) ||
         (m->EstCategorie(148, false) && !m->EstDrapeauMorpho2() && m->TesteDrapeauMorpho4());
}

// «dis-mois» for «dis-moi».
bool TesteMoisPourMoi(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->TesteDrapeauMorpho4() && Precedent(m, EstVerbeImperatifOuLeElide);
}

// ---- «ai» for «aïe», «sachet», «Noëlle», «Jasmine» ---------------------------------------------------

// «Ai, ça fait mal !» for «Aïe»: a form «ai», «aie»… repeated, or alone at a boundary.
bool TesteAvoirPourAie(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!EstFormeAiAieAientAiesAille(m)) return false;
  if (Suivant(m, EstFormeAiAieAientAiesAille) || Precedent(m, EstFormeAiAieAientAiesAille)) return true;
  if (m->EstEnFinDePhrase(contexte) || Suivant(m, EstCategVirgule))
    return EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(m);
  return false;
}

bool EstQueOuPronomComplementSansNom(Mot* m) {
  return m->EstCategorie(170, false) || (m->EstCategorie108Ou146A150() && !Suivant(m, EstCategNom45));
}
bool EstDeterminantPrepositionNombreOuAdjectifPlein(Mot* m) {
  return EstCategDeterminant53(m) || EstPrepositionSimple(m) || EstCategNumeralCardinalOuNombre69EtAutres2(m) ||
         (EstCategAdjectif51(m) && m->DonnePourcentage() == 128);
}

// «Sachet que je viendrai» for «Sachez».
bool TesteSachetPourSachez(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && Suivant(m, EstQueOuPronomComplementSansNom) &&
         !Precedent(m, EstDeterminantPrepositionNombreOuAdjectifPlein);
}

// «Joyeux Noëlle».
bool TesteNoellePourNoel(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, [](Mot* x) { return x->EstMotFixe(132) && x->DonneGenre() == 1; });
}

// «du jasmine» in lower case after a singular determiner; the reading's
// percentage is lowered whenever it passes.
bool TesteJasminePourJasmin(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->CommenceParMinuscule() ||
      !Precedent(m, [](Mot* x) { return EstCategDeterminant53(x) && x->DonneNombre() == 1; }))
    return false;
  m->AppliquePourcentage(60);
  return true;
}

// ---- «votre» / «vôtre», «dépends», «an», «fou» ----------------------------------------------------------

bool EstAdverbeTrait1037EnDebut(Mot* m) {
  if (!m->EstCategorie(35, false) || !m->EstEnDebutDePhrase(false) || m->EstAbreviation(false) || m->EstLocution() ||
      !m->ATrait(1037))
    return false;
  const std::u16string_view f = m->DonneFormeCanonique().Vue();
  return f.ends_with(u"ment") || m->EstMotFixe(305);
}

// «le votre» for «le vôtre».
bool TesteVotrePourVotrePronom(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstDeterminantTrait1066NonElide) || Precedent(m, EstAdverbeTrait1037EnDebut);
}

// «vôtre» with no determiner before it: «votre».
bool TesteVotrePourVotreDeterminant(Mot* m, std::uint8_t* certitude, std::uint8_t*) {
  *certitude = !EstHabileteMax(m->DonneContextePerso());
  return !Precedent(m, EstDeterminantTrait1066NonElide) && !Precedent(m, EstAdverbeTrait1037EnDebut);
}

bool EstDeterminantOuPrepositionDeSure(Mot* m) {
  return EstCategDeterminant53(m) || (m->EstCategorie(6, false) && !m->EstOrigineEntre1Et5(false));
}

// «aux dépends de» for «aux dépens de».
bool TesteDependrePourDepens(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 &&
         Precedent(m, EstDeterminantOuPrepositionDeSure);
}

bool EstPronomSujetOuComplementSansDeterminant(Mot* m) {
  return EstCategPronomPersonnel113(m) || (m->EstCategorie108Ou146A150() && !m->AAutreLectureDeCategorie(53));
}

// «j'an ai» for «j'en ai».
bool TesteAnPourEnPronom(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstPronomSujetOuComplementSansDeterminant) ||
         m->TrouveMotAGauche(EstGuillemetTrait1332ApresY, false, false);
}

bool EstPronomSujetNeOuComplement(Mot* m) {
  return EstPronomSujetSingulierOuPersonne3(m) || EstCategAdverbeNegatifNe(m) || EstCategPronomPersonnel108(m) ||
         EstCategPronomPersonnelEn(m);
}

// «je m'en fou» for «fous».
bool TesteFouPourFoutre(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneGenre() == 1 && m->DonneNombre() == 1 && Precedent(m, EstPronomSujetNeOuComplement);
}

// ---- «na» for «n'a» ------------------------------------------------------------------------

// «il na pas faim».
bool TesteNaPourNeA(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (EstApresIlYEn(m)) return false;
  if (Suivant(m, EstCooccurrentDAvoirFiable)) {
    *confiance = 100;
    return true;
  }
  if (Precedent(m, EstCategDeterminant53)) return false;
  *confiance = 65;
  return true;
}

// «il laide sa mère» for «il l'aide».
bool TesteLaidePourAider(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (m->DonneGenre() != 2) return false;
  if (Precedent(m, EstPronomSujetSingulierOuPersonne3)) {
    *confiance = 100;
    return true;
  }
  if (!Precedent(m, EstMotQuiRelatif)) return false;
  *confiance = 85;
  return true;
}

bool EstDeterminantMasculinOuDe(Mot* m) {
  return EstCategDeterminant53EtGenreBit1(m) || EstCategPrepositionDeSaufOrigine1A5(m);
}

// «à cour terme», «plus cour», «un cour séjour» for «court».
bool TesteCourPourCourt(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const bool pasMax = EstHabiletePasMax(m->DonneContextePerso());
  if ((Suivant(m, EstMotTerme) && Precedent(m, EstCategPrepositionA)) ||
      (pasMax && Precedent(m, EstCategAdverbeComparatif36))) {
    *confiance = 100;
    return true;
  }
  const bool nomApres = Suivant(m, EstNomProbableEtGenreBit1SaufOrigine1A5);
  if (pasMax && ((nomApres && Precedent(m, EstDeterminantMasculinOuDe)) ||
                 (Precedent(m, EstNomProbableEtGenreBit1SaufOrigine1A5) &&
                  !Precedent(m, EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse)))) {
    *confiance = 50;
    return true;
  }
  if (nomApres && Precedent(m, EstCategDeterminant53EtGenreBit1)) return Ecris(certitude, confiance, 0, 50);
  return false;
}

// «en cour de route», «en cour de livraison»: between «en» and «de», the
// locution of a process under way («en cours de»); favour at court takes no
// «de» after it, a court its name («en cour d'appel»). The typed noun is set
// aside: «en cour de route» parses as well.
bool TesteCourPourCours(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!Precedent(m, EstMotEnPrep)) return false;
  const Mot* de = Suivant(m, EstCategPrepositionDeSaufOrigine1A5);
  if (!de || Suivant(de, [](Mot* x) { return EstDansListe(x, kListeNomsDeJuridiction); })) return false;
  m->MetsEtat(3);
  return true;
}

// «m'a voiture», «t'as maison»: «avoir» second or third person singular
// before an agreeing noun.
bool EstAvoirIndPres2Ou3SgSuiviDeNom(Mot* m, std::uint8_t*, std::uint8_t*) {
  const int p = m->DonnePersonnes();
  return m->EstMotFixe(1569) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 &&
         (p == 2 || p == 4) && m->EstSuiviDeNomAccorde(2, false);
}

// Heuristic of ours: «c'» right after the subject «je» or «tu», or after
// their «ne», opens no clause; with the «est» after it, it is «sais» written
// as it sounds («Je c'est pas quoi faire», «Je ne c'est pas»).
bool TesteCEstPourSais(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstDrapeauMorpho2()) return false;
  const auto jeOuTu = [](Mot* x) { return x->EstMotFixe(MotFixeJe) || x->EstMotFixe(MotFixeTu); };
  if (Precedent(m, jeOuTu)) return true;
  // «en» may stand between («Je n'en c'est rien.»).
  const Mot* en = Precedent(m, [](Mot* x) { return x->EstMotFixe(MotFixeEnPronPers); });
  const Mot* ne = Precedent(en ? en : m, [](Mot* x) { return x->EstMotFixe(MotFixeNe); });
  return ne && Precedent(ne, jeOuTu);
}
namespace {
bool EstIlOuOn(Mot* x) { return x->EstMotFixe(MotFixeIl) || x->EstMotFixe(MotFixeOn); }
// After the singular «il», «elle» or «on», or after the «ne» of any of them
// (an «en» may stand between), with no participle within four words after
// `m`.
bool EstApresSujetDeTroisiemePersonneSansParticipe(Mot* m) {
  const Mot* en = Precedent(m, [](Mot* x) { return x->EstMotFixe(MotFixeEnPronPers); });
  const Mot* ne = Precedent(en ? en : m, [](Mot* x) { return x->EstMotFixe(MotFixeNe); });
  const bool sujetSeul = Precedent(m, [](Mot* x) { return EstIlOuOn(x) && x->DonneNombre() == 1; });
  if (!sujetSeul && (!ne || !Precedent(ne, EstIlOuOn))) return false;
  const auto participe = [](Mot* x) { return x->EstCategorie(205, false) || x->EstCategorie(208, false); };
  const Mot* x = m;
  for (int i = 0; i < 4 && x; ++i, x = Suivant(x, Tout))
    if (Suivant(x, participe)) return false;
  return true;
}
}  // namespace

// Heuristic of ours: so «c'» after «il», «elle» or «on» or their «ne», which
// no «ce» follows («Il ne c'est pas quoi faire.», «Il c'est pas.»): «sait»;
// not before a participle, where «s'est» was meant («Il ne c'est rien
// passé.», «Il c'est trompé.»).
bool TesteCEstPourSait(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && EstApresSujetDeTroisiemePersonneSansParticipe(m);
}
// Heuristic of ours: so the plural determiner «ces» there, which no noun
// but one that is also a negation follows («Il ne ces pas quoi faire.»).
bool TesteCesPourSait(Mot* m, std::uint8_t*, std::uint8_t*) {
  const auto nom = [](Mot* x) { return x->EstCategorie(45, false) && !x->AAutreLectureDeCategorie(21); };
  return m->DonneNombre() == 2 && !Suivant(m, nom) &&
         EstApresSujetDeTroisiemePersonneSansParticipe(m);
}
// Heuristic of ours: so «s'» after «je» (or its «ne»), which takes no
// «se» («Je s'est que tu es là.»).
bool TesteSEstPourSais(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstDrapeauMorpho2()) return false;
  const auto je = [](Mot* x) { return x->EstMotFixe(MotFixeJe); };
  const Mot* ne = Precedent(m, [](Mot* x) { return x->EstMotFixe(MotFixeNe); });
  return Precedent(m, je) || (ne && Precedent(ne, je));
}
bool EstEst3SgPresent(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1671) && m->DonneModes() == 1 && m->DonneTemps() == 1 && m->DonneNombre() == 1 &&
         m->DonnePersonnes() == 4;
}

// «s'est derniers jours» for «ces»: right after «s'est», a plural noun, or a
// plural adjective before one, none of them a participle or a verb, has no
// determiner but the one typed as «s'est».
bool EstEst3SgSuiviDePlurielNominal(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstEst3SgPresent(m, certitude, confiance)) return false;
  const auto sansVerbe = [](const Mot* x) {
    return !x->AAutreLectureDeCategorie(151) && !x->AAutreLectureDeCategorie(205) &&
           !x->AAutreLectureDeCategorie(208);
  };
  const auto nomPluriel = [](Mot* x) { return x->EstCategorie(45, false) && x->DonneNombre() == 2; };
  if (const Mot* n = Suivant(m, nomPluriel)) return sansVerbe(n);
  const Mot* a = Suivant(m, [](Mot* x) { return EstCategAdjectif51(x) && x->DonneNombre() == 2; });
  const Mot* n = a ? Suivant(a, nomPluriel) : nullptr;
  return n && sansVerbe(a) && sansVerbe(n);
}

// «Il sait trompé» for «s'est»: «sait» in the present before a past
// participle of a verb with a reflexive use that is no infinitive, noun or
// adjective as well; «savoir» takes no participle, and «Il sait nagé» is
// the infinitive.
bool TesteSaitPourSEst(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!(m->DonneModes() == 1 && m->DonneTemps() == 1 && m->DonneNombre() == 1 && m->DonnePersonnes() == 4))
    return false;
  const Mot* p = Suivant(m, [](Mot* x) {
    return (x->EstCategorie(205, false) || x->EstCategorie(208, false)) && AEmploiReflechi(x);
  });
  if (!p || p->AAutreLectureDeCategorie(45) || p->AAutreLectureDeCategorie(51) ||
      Suivant(m, [](Mot* x) { return x->DonneModes() == 16; }))
    return false;
  // A masculine singular in «-é» may be the infinitive mistyped («Il sait
  // dessiné»): the tree chooses.
  static const kdt::ChaineN kFinE(u"\u00e9");
  if ((p->DonneGenre() & 1) && (p->DonneNombre() & 1) && p->FormeTerminePar(kFinE)) Ecris(certitude, confiance, 0, 60);
  return true;
}

// «c'est enfant» for «cet enfant»: a noun on a vowel that does not agree with «est».
// After a preposition «c'est» cannot open a clause: a plural noun, or one on a
// vowel, asks for the determiner even when the noun's form is also an
// adjective («avec c'est amis», «pour c'est desserts»: «ces»).
bool EstEst3SgSuiviDeNomMarque(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstEst3SgPresent(m, certitude, confiance)) return false;
  Mot* n = Suivant(m, EstCategNom45);
  // Our «un» is a noun as well as the determiner: «c'est un résumé» stays.
  if (!n || n->AAutreLectureDeCategorie(53)) return false;
  if (EstNonNulSansFormeCompatible(n) && n->CommenceParVoyelle()) return true;
  // Heuristic of ours: a plural noun right before a verb in the third person
  // plural is the subject of that verb, not an attribute of «est» («C'est amis
  // sont venus», «C'est livres sont à moi»: «ces»).
  if (n->DonneNombre() == 2 && Suivant(n, [](Mot* v) {
        return (v->EstCategorie(151) || v->EstCategorie(206)) && (v->DonneModes() & 3) &&
               (v->DonnePersonnes() & 4) && v->DonneNombre() == 2;
      }))
    return true;
  Mot* ce = Precedent(m, [](Mot* w) { return w->EstMotFixe(1393); });
  return ce && Precedent(ce, EstPrepositionSimple) &&
         (n->CommenceParVoyelle() || n->DonneNombre() == 2);
}

bool EstLElideApresDans(Mot* m) {
  return m->EstMotFixe(MotFixeLeDet) && m->EstDrapeauMorpho2() && Precedent(m, EstMotDans);
}
bool EstDeOuEpithete(Mot* m) {
  return EstCategPrepositionDeSaufOrigine1A5(m) || EstCategAdjectif51(m) || m->EstCategorie(205);
}

// «aire» for «air» in «dans l'aire», when no «de» complement nor epithet follows
// («l'aire de jeux», «l'aire urbaine» stay); the noun «aire» lowered.
bool TesteAirePourAir(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneNombre() != 1 || !Precedent(m, EstLElideApresDans) || Suivant(m, EstDeOuEpithete)) return false;
  m->AppliquePourcentage(75);
  return true;
}

// «par» for «pars» after a subject «je» closing its clause, alone or before adverbs and
// a bare noun of time with no verb after them («Je par demain matin.»).
bool TesteParPourPars(Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* je = Precedent(m, [](Mot* p) { return p->EstMotFixe(MotFixeJe); });
  if (!je || Precedent(je, EstVerbeFiltre)) return false;
  const Mot* x = m;
  for (int n = 0; n < 4; ++n) {
    Mot* s = Suivant(x, Tout);
    if (!s || Suivant(x, EstFinDePhraseOuEgal)) return true;
    if (Suivant(x, EstVerbeFiltre) || Suivant(x, EstCategDeterminant53) ||
        !Suivant(x, n == 0 ? EstCategAdverbe35 : +[](Mot* a) { return EstCategAdverbe35(a) || EstCategNom45(a); }))
      return false;
    x = s;
  }
  return false;
}

// «comme ça», «comme cela», «ainsi», «à» + infinitive.
bool EstCommeAinsiOuAInfinitif(Mot* m) {
  if (m->EstMotFixe(MotFixeAinsi)) return true;
  if (m->EstMotFixe(MotFixeCommeAdv) || m->EstMotFixe(MotFixeCommeConj463) || m->EstMotFixe(MotFixeCommeConj464))
    return Suivant(m, [](Mot* c) { return c->EstCategorie(119, false) || c->EstCategorie(120, false); });
  return EstCategPrepositionA(m) && Suivant(m, [](Mot* v) { return v->EstVerbe() && (v->DonneModes() & 16); });
}

// The adjective «continu» opening the sentence before «comme ça», «ainsi» or
// «à» + infinitive: the imperative «continue» («Continu comme ça !»), the
// adjective lowered.
bool TesteContinuPourContinue(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstEnDebutDePhrase(true) || !Suivant(m, EstCommeAinsiOuAInfinitif)) return false;
  m->AppliquePourcentage(75);
  return true;
}
