// Word tests of the sequence rules whose decision is not written yet: each
// refuses, so its rows propose nothing.

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_noms_verbes.h"
#include "analyse/sequences_tests.h"
#include "kdt/a_ecrire.h"

bool EstAvoirPresentSuiviDeVerbe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstAvoirPresentSuiviDeVerbe);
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
bool EstTenterSuiviDeQue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstTenterSuiviDeQue);
  return false;
}
bool TesteATremaPourA(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteATremaPourA);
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
bool TesteAllerPourAvoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAllerPourAvoir);
  return false;
}
bool TesteAnPourEnPreposition(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAnPourEnPreposition);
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
bool TesteDeuxPourDeLui(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDeuxPourDeLui);
  return false;
}
bool TesteEnPourEnvers(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEnPourEnvers);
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
bool TesteFussePourFutCe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteFussePourFutCe);
  return false;
}
bool TesteLongePourLongue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLongePourLongue);
  return false;
}
bool TesteLuirePourLui(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteLuirePourLui);
  return false;
}
bool TesteMalPourMalentendu(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMalPourMalentendu);
  return false;
}
bool TesteMarierPourMari(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteMarierPourMari);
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
bool TesteQuoiquePourQuoiQue(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteQuoiquePourQuoiQue);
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
bool TesteViePourVit(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteViePourVit);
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
// «est» for «ait» after a «que» further left: certain at 95 %, it wins on
// correct clauses («alors que la carte est sous tension»).
bool TesteEsPourAies(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEsPourAies);
  return false;
}
// «non» for «n'ont»: «et non pas dans celui…» takes the pair, and the tree
// then reports a missing «ne» on a correct clause.
bool TesteNonPourNeAvoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteNonPourNeAvoir);
  return false;
}
// Needs Mot::EstArgumentDe (a «sans» before the word that governs it).
bool EstLieASans(Mot*) {
  VERBULE_A_ECRIRE(EstLieASans);
  return false;
}
// Written and measured: the row's two groups («lors» | «de») raise a false
// Typo_EspaceRequise_Div on «lord de» (the group-1 reading has no blank after it).
bool EstSuiviDeDeterminantOuNomHorsNomPropre(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstSuiviDeDeterminantOuNomHorsNomPropre);
  return false;
}
// One typed word for «à» and a verb: written, but until a token can hold two
// words the row would suggest «à» alone.
bool TesteAvenirPourAVenir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAvenirPourAVenir);
  return false;
}
bool TesteAvoirPourAVoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteAvoirPourAVoir);
  return false;
}
