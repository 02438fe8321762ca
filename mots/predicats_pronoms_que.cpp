// Pronoun predicates of the verb-form passes.
#include <string_view>

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_particuliers.h"

bool EstMotNousOuNsOuOn(Mot* m) {
  return m->EstMotFixe(MotFixeNousPronPers1411) || m->EstMotFixe(MotFixeNsPronPers1412) || m->EstMotFixe(MotFixeOn);
}

bool EstMotNousPronPers1411OuNsPronPers1412(Mot* m) {
  return m->EstMotFixe(MotFixeNousPronPers1411) || m->EstMotFixe(MotFixeNsPronPers1412);
}

// Both ends of the range are included, with three holes: 110 passes, 111 fails, 150 passes, 151
// fails.
bool EstCategDansListeA(Mot* m) {
  const std::uint16_t c = m->DonneCategorie();
  return c >= 108 && c <= 150 && c != 111 && c != 135 && c != 147;
}

bool EstMotVousPronPers1415OuVsPronPers1416(Mot* m) {
  return m->EstMotFixe(MotFixeVousPronPers1415) || m->EstMotFixe(MotFixeVsPronPers1416);
}

bool EstMotVousPronPers457OuVsPronPers458(Mot* m) {
  return m->EstMotFixe(MotFixeVousPronPers457) || m->EstMotFixe(MotFixeVsPronPers458);
}

// The category decides how much more is checked: 108 needs one of six exact spellings, 150 needs
// nothing else, and 149 needs a number equal to 1, so a mask of 3 fails.
bool EstPronomComplementImperatif(Mot* m) {
  switch (m->DonneCategorie()) {
    case 108: {
      const std::u16string_view f = m->DonneChaine().Vue();
      return f == u"nous" || f == u"ns" || f == u"vous" || f == u"vs" || f == u"moi" || f == u"toi";
    }
    case 150:
      return true;
    case 149:
      return m->DonneNombre() == 1;
    default:
      return false;
  }
}

bool EstMotCiPronDem(Mot* m) { return m->EstMotFixe(MotFixeCiPronDem); }

namespace {

bool EstCliticOuNe(Mot* m) { return m->EstCategorie108Ou146A150() || m->EstMotFixe(MotFixeNe); }

// Passes itself to the leftward search, so the test walks back through complement pronouns and
// «ne» until it meets «tu». In «tu ne le», starting from «le», it goes to «ne», then «tu», and
// answers true; any other word breaks the chain.
bool EstTuAGauche(Mot* m) {
  return m->EstMotFixe(MotFixeTu) || (EstCliticOuNe(m) && m->TrouveMotAGauche(EstTuAGauche, false, false));
}

// Same walk as EstTuAGauche, ending on fixed word 1411; unlike EstMotNousOuNsOuOn, it does not
// take 1412 as an end point.
bool EstNousAGauche(Mot* m) {
  return m->EstMotFixe(MotFixeNousPronPers1411) ||
         (EstCliticOuNe(m) && m->TrouveMotAGauche(EstNousAGauche, false, false));
}

}  // namespace

bool EstMotTuOuApresTu(Mot* m) { return EstTuAGauche(m); }

bool EstNousOuNegationAvantNous(Mot* m) { return EstNousAGauche(m); }

bool EstCategPronom117Ou127Ou128(Mot* m) {
  return m->EstCategorie(128) || m->EstCategorie(127) || m->EstCategorie(117);
}
bool EstCategPronomRelatifQui(Mot* m) { return m->EstCategorie(128); }
bool EstPronomSujetSansDrapeauMorpho4(Mot* m) {
  // The EstDrapeauMorpho2 exclusion concerns «je» and «tu» only, and the gender condition «il»
  // only; the TesteDrapeauMorpho4 exclusion that follows applies to all four words.
  const bool sujet = ((m->EstMotFixe(MotFixeJe) || m->EstMotFixe(MotFixeTu)) && !m->EstDrapeauMorpho2()) ||
                     (m->EstMotFixe(MotFixeIl) && m->DonneGenre() == 1) || m->EstMotFixe(MotFixeLOn);
  return sujet && !m->TesteDrapeauMorpho4();
}
bool EstMotIlMasculinSingulierOuCelaCeciCa(Mot* m) {
  return EstMotIlMasculinSingulier(m) || EstCategPronomDemonstratifCaOuMotCeciOuMotCela(m);
}
bool EstMotCeOuIlOuCela(Mot* m) {
  return (m->EstMotFixe(MotFixeCePronDem1393) && m->EstDrapeauMorpho2() && !m->EstOrigineEntre1Et5(false)) ||
         EstMotIlMasculinSingulier(m) || m->EstMotFixe(MotFixeCela);
}
// Gender must be exactly 2 for both alternatives, so a reading marked with both genders (3) fails.
bool EstPronomIlFeminin(Mot* m) {
  return m->DonneGenre() == 2 && (m->EstMotFixe(MotFixeIl) || m->DonneCategorie() == 113);
}
bool EstPronomIlMasculin(Mot* m) { return m->EstMotFixe(MotFixeIl) && m->DonneGenre() == 1; }
bool EstCategQueSuiviElle(Mot* m) {
  return m->DonneCategorie() == 170 && m->TrouveMotADroite(EstPronomIlFeminin, false, false);
}
bool EstCategPronomDemonstratifCe(Mot* m) { return m->EstCategorie(122); }
bool EstCategPronomPossessif(Mot* m) { return m->EstCategorie(123); }
// Tests the masculine bit, not equality: gender 3 passes here (3 & 1 = 1), while
// EstPronomIlMasculin refuses it.
bool EstCategPronomPossessifMasculin(Mot* m) { return m->EstCategorie(123) && (m->DonneGenre() & 1); }
bool EstCategPronomIndefini133(Mot* m) { return m->EstCategorie(133); }
bool EstCategPronom117Ou127Ou128OuConjonction154(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 128 || c == 127 || c == 117 || c == 154;
}

namespace {
bool EstCategQue170(Mot* m) { return m->EstCategorie(170); }
bool EstMemeOuAussi(Mot* m) { return m->EstMotFixe(MotFixeMemeAdv) || m->EstMotFixe(MotFixeAussi); }
bool EstMemeOuAussiSuiviDeQue(Mot* m) { return EstMemeOuAussi(m) && m->TrouveMotADroite(EstCategQue170, false, false); }
}  // namespace

// True from three positions. In «de même que», with «même» read as the adverb, «que» passes by its
// category, «même» by its right neighbour, and «de» because the word to its right passes that
// second test.
bool EstCategQueOuMemeAussiQue(Mot* m) {
  return m->EstCategorie(170) || EstMemeOuAussiSuiviDeQue(m) ||
         m->TrouveMotADroite(EstMemeOuAussiSuiviDeQue, false, false);
}
// The «pas que» case is recognised from «pas» itself, not from the word before it.
bool EstCategQueOuMemeAussiQueOuPasQue(Mot* m) {
  return EstCategQueOuMemeAussiQue(m) ||
         (m->EstMotFixe(MotFixePasAdvNeg) && m->TrouveMotADroite(EstCategQue170, false, false));
}
namespace {
bool EstSoitApresCe(Mot* m) { return EstMotEtreVEtPersonnesBit4EtNombreBit1EtModesBit2EtTempsBit1(m); }
bool EstCeSuiviDeSoit(Mot* m) { return EstPronomCe(m) && m->TrouveMotADroite(EstSoitApresCe, false, false); }
}  // namespace
// Chained rightward searches: category 170 looks for «ce», which in turn looks for «soit». The
// answer is true on «que» only, not when asked of «ce» or «soit».
bool EstQueDeQueCeSoit(Mot* m) { return m->EstCategorie(170) && m->TrouveMotADroite(EstCeSuiviDeSoit, false, false); }
