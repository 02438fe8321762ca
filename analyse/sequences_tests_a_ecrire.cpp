// Word tests of the sequence rules whose decision is not written yet: each
// refuses, so its rows propose nothing.

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_tests.h"
#include "kdt/a_ecrire.h"

bool EstAvoirIndPres3PlT2(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstAvoirIndPres3PlT2);
  return false;
}
bool EstAvoirPresentSuiviDeVerbe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstAvoirPresentSuiviDeVerbe);
  return false;
}
bool EstCeSuiviDeQuelquUn(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstCeSuiviDeQuelquUn);
  return false;
}
bool EstElideSansConjonctionTelAGauche(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstElideSansConjonctionTelAGauche);
  return false;
}
bool EstFuirHorsContexte(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstFuirHorsContexte);
  return false;
}
bool EstIlFemininApresQueExclamatif(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstIlFemininApresQueExclamatif);
  return false;
}
bool EstIlFemininApresQueExclamatif2(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstIlFemininApresQueExclamatif2);
  return false;
}
bool EstLaNonElideAvantParticipeQueIl(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstLaNonElideAvantParticipeQueIl);
  return false;
}
bool EstLeElideAvantVerbeQueIl(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstLeElideAvantVerbeQueIl);
  return false;
}
bool EstMotVersSuiviDePronomOuDeterminant(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstMotVersSuiviDePronomOuDeterminant);
  return false;
}
bool EstQuelMarqueApresEtre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstQuelMarqueApresEtre);
  return false;
}
bool EstQuelMarqueApresEtreSuivi(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstQuelMarqueApresEtreSuivi);
  return false;
}
bool EstSuiviDeDeterminantOuNomHorsNomPropre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstSuiviDeDeterminantOuNomHorsNomPropre);
  return false;
}
bool EstSuiviDeDireQueOuSans(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstSuiviDeDireQueOuSans);
  return false;
}
bool EstTenterSuiviDeQue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstTenterSuiviDeQue);
  return false;
}
bool TesteATremaPourA(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteATremaPourA);
  return false;
}
bool TesteAbouterPourAboutir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAbouterPourAboutir);
  return false;
}
bool TesteAffairePourAFaire(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAffairePourAFaire);
  return false;
}
bool TesteAiderPourAvoirDe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAiderPourAvoirDe);
  return false;
}
bool TesteAillerPourAie(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAillerPourAie);
  return false;
}
bool TesteAillerPourAyons(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAillerPourAyons);
  return false;
}
bool TesteAllerPourAvoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAllerPourAvoir);
  return false;
}
bool TesteAnPourEnPreposition(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAnPourEnPreposition);
  return false;
}
bool TesteAnPourEnPronom(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAnPourEnPronom);
  return false;
}
bool TesteApresPourAupres(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteApresPourAupres);
  return false;
}
bool TesteAussiPourAussitot(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAussiPourAussitot);
  return false;
}
bool TesteAvePourAvoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAvePourAvoir);
  return false;
}
bool TesteAvenirPourAVenir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAvenirPourAVenir);
  return false;
}
bool TesteAvoirPourAVoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAvoirPourAVoir);
  return false;
}
bool TesteBouillirPourBien(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteBouillirPourBien);
  return false;
}
bool TesteBouillirPourBienNous(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteBouillirPourBienNous);
  return false;
}
bool TesteBouillirPourBienVous(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteBouillirPourBienVous);
  return false;
}
bool TesteBusPourBut(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteBusPourBut);
  return false;
}
bool TesteCiPourSiAdverbe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteCiPourSiAdverbe);
  return false;
}
bool TesteCiPourSiConjonction(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteCiPourSiConjonction);
  return false;
}
bool TesteCompeterPourCompleter(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteCompeterPourCompleter);
  return false;
}
bool TesteCompeterPourCompleterParticipe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteCompeterPourCompleterParticipe);
  return false;
}
bool TesteContenuPourCompteTenuDe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteContenuPourCompteTenuDe);
  return false;
}
bool TesteContenuPourCompteTenuQue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteContenuPourCompteTenuQue);
  return false;
}
bool TesteConterPourCompter(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteConterPourCompter);
  return false;
}
bool TesteCotePourCoteApresFrontiere(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteCotePourCoteApresFrontiere);
  return false;
}
bool TesteCourPourCourt(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteCourPourCourt);
  return false;
}
bool TesteDaPourDe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDaPourDe);
  return false;
}
bool TesteDaPourLa(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDaPourLa);
  return false;
}
bool TesteDePourDes(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDePourDes);
  return false;
}
bool TesteDePourDutPasseSimple(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDePourDutPasseSimple);
  return false;
}
bool TesteDePourNe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDePourNe);
  return false;
}
bool TesteDePourSe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDePourSe);
  return false;
}
bool TesteDenierPourDernier(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDenierPourDernier);
  return false;
}
bool TesteDependrePourDepens(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDependrePourDepens);
  return false;
}
bool TesteDeuxPourDeLui(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDeuxPourDeLui);
  return false;
}
bool TesteDiagnosticPourDiagnostique(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDiagnosticPourDiagnostique);
  return false;
}
bool TesteDifferentPourDifferer(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDifferentPourDifferer);
  return false;
}
bool TesteDontPourDon(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDontPourDon);
  return false;
}
bool TesteEmpruntPourEmpreint(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEmpruntPourEmpreint);
  return false;
}
bool TesteEmprunterPourEmpreindre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEmprunterPourEmpreindre);
  return false;
}
bool TesteEnPourEnvers(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEnPourEnvers);
  return false;
}
bool TesteEtrePourEtendre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEtrePourEtendre);
  return false;
}
bool TesteEtrePourEtreVerbe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEtrePourEtreVerbe);
  return false;
}
bool TesteEtrePourSavoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEtrePourSavoir);
  return false;
}
bool TesteFairePourFier(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteFairePourFier);
  return false;
}
bool TesteFalloirPourFaux(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteFalloirPourFaux);
  return false;
}
bool TesteFouPourFoutre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteFouPourFoutre);
  return false;
}
bool TesteFussePourFutCe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteFussePourFutCe);
  return false;
}
bool TesteHeurPourHeure(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteHeurPourHeure);
  return false;
}
bool TesteIlePourIl(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteIlePourIl);
  return false;
}
bool TesteJasminePourJasmin(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteJasminePourJasmin);
  return false;
}
bool TesteLaidePourAider(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLaidePourAider);
  return false;
}
bool TesteLePourIl(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLePourIl);
  return false;
}
bool TesteLePourLOn(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLePourLOn);
  return false;
}
bool TesteLongePourLongue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLongePourLongue);
  return false;
}
bool TesteLordPourLors(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLordPourLors);
  return false;
}
bool TesteLuirePourLui(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLuirePourLui);
  return false;
}
bool TesteMaisPourMais(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMaisPourMais);
  return false;
}
bool TesteMalPourMalentendu(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMalPourMalentendu);
  return false;
}
bool TesteMarcherPourMarche(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMarcherPourMarche);
  return false;
}
bool TesteMarierPourMari(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMarierPourMari);
  return false;
}
bool TesteMerPourMere(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMerPourMere);
  return false;
}
bool TesteMettrePourMets(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMettrePourMets);
  return false;
}
bool TesteMoiPourMois(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMoiPourMois);
  return false;
}
bool TesteMoisPourMoi(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMoisPourMoi);
  return false;
}
bool TesteMoisPourMoins(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMoisPourMoins);
  return false;
}
bool TesteMontrerPourMontant(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMontrerPourMontant);
  return false;
}
bool TesteNoellePourNoel(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteNoellePourNoel);
  return false;
}
bool TesteNonPourNeAvoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteNonPourNeAvoir);
  return false;
}
bool TesteNonPourNom(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteNonPourNom);
  return false;
}
bool TesteNousPourVous(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteNousPourVous);
  return false;
}
bool TestePSPourPas(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePSPourPas);
  return false;
}
bool TestePaPourPas(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePaPourPas);
  return false;
}
bool TestePecherPourPeche(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePecherPourPeche);
  return false;
}
bool TestePlainPourPlaindre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePlainPourPlaindre);
  return false;
}
bool TestePlairePourPlus(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePlairePourPlus);
  return false;
}
bool TestePlairePourPlusSelonAccord(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePlairePourPlusSelonAccord);
  return false;
}
bool TestePrendrePourPrier(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePrendrePourPrier);
  return false;
}
bool TesteQuePourQui(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteQuePourQui);
  return false;
}
bool TesteQuePourQuiY(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteQuePourQuiY);
  return false;
}
bool TesteQuoiquePourQuoiQue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteQuoiquePourQuoiQue);
  return false;
}
bool TesteReverentPourReverend(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteReverentPourReverend);
  return false;
}
bool TesteSachetPourSachez(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSachetPourSachez);
  return false;
}
bool TesteSePourSans(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSePourSans);
  return false;
}
bool TesteSePourSansSur(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSePourSansSur);
  return false;
}
bool TesteSoiPourSoit(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSoiPourSoit);
  return false;
}
bool TesteSoyerPourSoyez(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSoyerPourSoyez);
  return false;
}
bool TesteStPourEtre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteStPourEtre);
  return false;
}
bool TesteSurPourSurAdjectif(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSurPourSurAdjectif);
  return false;
}
bool TesteTantPourTeEn(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteTantPourTeEn);
  return false;
}
bool TesteValoirPourFalloir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteValoirPourFalloir);
  return false;
}
bool TesteViePourVit(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteViePourVit);
  return false;
}
bool TesteVoilerPourVoilaApresPronom(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteVoilerPourVoilaApresPronom);
  return false;
}
bool TesteVoirPourFois(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteVoirPourFois);
  return false;
}
bool TesteVoirPourVoire(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteVoirPourVoire);
  return false;
}
bool TesteVoixPourVoie(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteVoixPourVoie);
  return false;
}
bool TesteVotrePourVotreDeterminant(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteVotrePourVotreDeterminant);
  return false;
}
bool TesteVotrePourVotrePronom(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteVotrePourVotrePronom);
  return false;
}
bool TesteVousPourNous(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteVousPourNous);
  return false;
}
bool TesteYPourIlY(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteYPourIlY);
  return false;
}
bool EstSoitMarqueApresQuoique(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstSoitMarqueApresQuoique);
  return false;
}
bool TesteAvoirPourAie(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAvoirPourAie);
  return false;
}
bool TesteDanPourDans(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDanPourDans);
  return false;
}
bool TesteLaidePourLaide(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLaidePourLaide);
  return false;
}
bool TestePrendrePourPrix(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePrendrePourPrix);
  return false;
}
bool TesteQuandPourQueEn(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteQuandPourQueEn);
  return false;
}
bool TesteQuelPourQueQue(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteQuelPourQueQue);
  return false;
}
bool TesteTelQuelPourTelQue(ContexteAnalyse*, Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteTelQuelPourTelQue);
  return false;
}

// Sub-tests that need the dictionary's argument lists, co-occurrences or
// verb-lexeme codes, which the readings do not carry yet.
bool EstTrait2665NomAvantPreposition(Mot*) {
  VERBULE_A_ECRIRE(EstTrait2665NomAvantPreposition);
  return false;
}
// Named by the test of «la» typed for «là» with no condition of its own.
bool EstPlusMoinsOuAdverbeTrait993(Mot*) {
  VERBULE_A_ECRIRE(EstPlusMoinsOuAdverbeTrait993);
  return false;
}
// Rows whose groups share the trigger's token («quelque» → «quel» + «que»,
// «y» → «y» + «a»): the second group's span would be empty, and the first
// word alone would be suggested.
bool TesteQuelquePourQuelQue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteQuelquePourQuelQue);
  return false;
}
bool TesteYPourYA(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteYPourYA);
  return false;
}
bool TesteEnPourEnA(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEnPourEnA);
  return false;
}
bool TesteNaPourNeA(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteNaPourNeA);
  return false;
}
bool TesteSansPourSEn(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSansPourSEn);
  return false;
}
bool TesteSenPourSEn(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteSenPourSEn);
  return false;
}
bool TesteCaPourCaA(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteCaPourCaA);
  return false;
}
bool TestePlutotPourPlusTot(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TestePlutotPourPlusTot);
  return false;
}
bool TesteParcePourParCe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteParcePourParCe);
  return false;
}
// «m'a voiture» → «ma»: the determiner's form for the feminine singular is
// the dictionary's «mon», which stands before a vowel only.
bool EstAvoirIndPres2Ou3SgSuiviDeNom(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstAvoirIndPres2Ou3SgSuiviDeNom);
  return false;
}
// «c'est enfant» → «cet»: the proposed «ce» keeps the form «ce».
bool EstEst3SgSuiviDeNomMarque(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstEst3SgSuiviDeNomMarque);
  return false;
}
// «est» for «ait» after a «que» further left: certain at 95 %, it wins on
// correct clauses («alors que la carte est sous tension»).
bool TesteEsPourAies(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEsPourAies);
  return false;
}
