// Checks of the complement rule tests not written yet: a check accepts
// unchanged (but the vocative checks, see below), a Refuse… check and a
// node test answer false.
#include "analyse/controles_complements.h"
#include "kdt/a_ecrire.h"

// Until an unknown lowercase word opening a sentence can be its subject, the
// real test leaves such sentences («noauto désactive…») with no tree.
bool EstVerbeSansComplementDetache(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstVerbeSansComplementDetache);
  return false;
}

bool MotATraitEtendu(Mot*, Mot*, std::int32_t) {
  VERBULE_A_ECRIRE(MotATraitEtendu);
  return false;
}

bool TesteMotHorsParticipeB(SArbre*) {
  VERBULE_A_ECRIRE(TesteMotHorsParticipeB);
  return false;
}

bool VerifieComplementDAdverbe(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(VerifieComplementDAdverbe);
  return true;
}

bool EstEtreAvecQueExclamatif(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(EstEtreAvecQueExclamatif);
  return false;
}

bool PenaliseVerbeAvecPronomLe(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(PenaliseVerbeAvecPronomLe);
  return true;
}

// Refuses until written: with its body (commit 7a752238) a group set off by
// commas after a verb becomes its vocative («…, Petit cours de rattrapage
// avant de…» raises a gender alert on «Petit»).
bool VerifieApostrophe(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(VerifieApostrophe);
  return false;
}

bool VerifieJuxtaposition(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(VerifieJuxtaposition);
  return false;
}

bool EstQuantiteMonetaireOuMesure(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstQuantiteMonetaireOuMesure);
  return false;
}

bool MotALecturesPour(Mot*) {
  VERBULE_A_ECRIRE(MotALecturesPour);
  return false;
}

bool EstAdjectifAttributExclu(SArbre*) {
  VERBULE_A_ECRIRE(EstAdjectifAttributExclu);
  return false;
}

bool EstAppositionNominaleRefusee(ContexteAnalyse*, SArbre*, SArbre*, bool*, bool, bool*) {
  VERBULE_A_ECRIRE(EstAppositionNominaleRefusee);
  return false;
}

bool EstTeteAppositionExclue(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstTeteAppositionExclue);
  return false;
}

// False until written: with its body (commit 252d343c) «le biais d'un
// serveur SMTP …» falls back and «charge de Apache» takes «de» as a
// determiner and loses its elision finding.
bool EstAppositionDeNomPropre(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstAppositionDeNomPropre);
  return false;
}

// Admits until written: with its body (commit af8e4b5c) «la capacité du VG»
// reads «de le VG» as the noun's complement, the lexicon's «Vg» is feminine
// and «du» gets a false gender finding.
bool EstAppositionNumeraleAdmise(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstAppositionNumeraleAdmise);
  return true;
}

bool VerifieNomsJuxtaposes(ContexteAnalyse*, SArbre*, SArbre*, std::uint8_t*) {
  VERBULE_A_ECRIRE(VerifieNomsJuxtaposes);
  return false;
}

bool VerifieAppositionParTraits(ContexteAnalyse*, SArbre*, SArbre*, std::uint8_t, bool) {
  VERBULE_A_ECRIRE(VerifieAppositionParTraits);
  return true;
}

bool PenaliseGenreDiscordant(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(PenaliseGenreDiscordant);
  return false;
}

