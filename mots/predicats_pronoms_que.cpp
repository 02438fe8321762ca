// Pronoun predicates of the verb-form passes.
#include <string_view>

#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "constantes/table_mots_fixes.h"

bool EstMotNousPronPers1411OuNsPronPers1412(Mot* m) {
  return m->EstMotFixe(MotFixeNousPronPers1411) || m->EstMotFixe(MotFixeNsPronPers1412);
}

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

bool EstTuAGauche(Mot* m) {
  return m->EstMotFixe(MotFixeTu) || (EstCliticOuNe(m) && m->TrouveMotAGauche(EstTuAGauche, false, false));
}

bool EstNousAGauche(Mot* m) {
  return m->EstMotFixe(MotFixeNousPronPers1411) ||
         (EstCliticOuNe(m) && m->TrouveMotAGauche(EstNousAGauche, false, false));
}

}  // namespace

bool EstMotTuOuApresTu(Mot* m) { return EstTuAGauche(m); }

bool EstNousOuNegationAvantNous(Mot* m) { return EstNousAGauche(m); }

bool EstCategQueSuiviElle(Mot* m) {
  return m->DonneCategorie() == 170 &&
         m->TrouveMotADroite([](Mot* d) { return d->EstMotFixe(MotFixeIl) && d->DonneGenre() == 2; }, false, false);
}
