// Values of number phrases as trees: a number word heads them, its
// multiplier is the left dependant 202, the number continuing it the right
// dependant 16, and a large-unit word (category 76 or dictionary trait 1220,
// value 1000 + k for 1000^k) takes a further right dependant 116. Members of
// SArbre (controles_sarbre.inc); read the nodes only; any thread may call them on trees it owns.
#include <string>

#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verbule/formats_nombres.h"

namespace {

bool EstGrandeUnite(const Mot* m) { return m->EstCategorie(76) || m->ATrait(1220); }

std::u16string Decimal(std::int64_t v) {
  const std::string s = std::to_string(v);
  return std::u16string(s.begin(), s.end());
}

}  // namespace

void RafraichisValeurDesChiffres(Mot* m, bool decimalDAbord) {
  if (!m || m->DonneCategorie() != 69) return;
  const std::u16string_view f = m->DonneChaine().Vue();
  const auto decimal = [&] {
    if (!m->ASeparateurDecimal()) return false;
    const std::size_t dernier = f.find_last_of(u",.");
    if (dernier == std::u16string_view::npos) return false;
    m->MetsValeurNumerique(ChaineAEntier(f.substr(0, dernier)));
    m->MetsTraitLexical24(true);
    return true;
  };
  const auto triades = [&] {
    if (!m->ASeparateurDeMilliers()) return false;
    m->MetsTraitLexical24(false);
    m->MetsValeurNumerique(ChaineAEntier(f));
    return true;
  };
  if (decimalDAbord) {
    if (!decimal()) triades();
  } else if (!triades()) {
    decimal();
  }
}

// Large units are encoded: 1000 × the unit's value (1000 + k), plus the
// value of the unit phrase under 116 (less its own million), plus 10 for a
// multiplier other than one (and its own thousands), plus 1 for a number
// that continues it; an encoding below a million reads 1,100,000 (+1 with
// a continuation).
std::int64_t DonneValeurNumerale(SArbre* n) {
  if (!n || !n->mot) return 0;
  Mot* m = n->mot;
  RafraichisValeurDesChiffres(m, false);
  SArbre* multiplicateur = n->DonneDependantGauche(202);
  SArbre* suite = n->DonneDependantDroite(16);
  if (!EstGrandeUnite(m)) {
    std::int64_t v = m->DonneValeurNumerique();
    if (multiplicateur) v *= DonneValeurNumerale(multiplicateur);
    if (suite) {
      const std::int64_t s = DonneValeurNumerale(suite);
      v += s > 0 ? s : 2;
    }
    return v;
  }
  std::int64_t v = 1000 * m->DonneValeurNumerique();
  if (SArbre* unite = n->DonneDependantDroite(116)) v += DonneValeurNumerale(unite) - 1000000;
  if (multiplicateur) {
    const std::int64_t f = DonneValeurNumerale(multiplicateur);
    if (f != 1) {
      v += 10;
      if (f >= 1000 && f < 1000000)
        v += 1000;
      else if (f >= 1000000)
        v += (f - 1000000) / 1000 * 1000;
    }
  }
  if (suite || n->DonneDependantDroite(158) || n->DonneDependantDroite(160) || n->DonneDependantDroite(159)) v += 1;
  if (v < 1000000) return 1100000 + (suite ? 1 : 0);
  return v;
}

std::int64_t SArbre::DonneValeurEntiere() {
  SArbre* n = this;
  if (!n->mot) return 0;
  std::int64_t a = n->mot->DonneValeurNumerique();
  if (EstGrandeUnite(n->mot)) {
    std::int64_t puissance = 1;
    for (std::int64_t e = a - 1000; e > 0; --e) puissance *= 1000;
    a = puissance;
    if (SArbre* unite = n->DonneDependantDroite(116)) a *= unite->DonneValeurEntiere();
  }
  if (SArbre* multiplicateur = n->DonneDependantGauche(202)) a *= multiplicateur->DonneValeurEntiere();
  if (SArbre* suite = n->DonneDependantDroite(16)) a += suite->DonneValeurEntiere();
  return a;
}

const kdt::ChaineN& SArbre::DonneNombreEnChiffres(kdt::ChaineN& chiffres) {
  SArbre* n = this;
  chiffres = kdt::ChaineN(u"");
  if (!n->mot) return chiffres;
  const Mot* m = n->mot;
  if (EstGrandeUnite(m)) {
    const std::int64_t a = m->DonneValeurNumerique();
    std::int64_t e = a - 1000;
    if (e < 0) return chiffres;
    if (SArbre* unite = n->DonneDependantDroite(116); unite && unite->mot)
      e = unite->mot->DonneValeurNumerique() + a - 2000;
    SArbre* multiplicateur = n->DonneDependantGauche(202);
    std::u16string t = Decimal(multiplicateur ? multiplicateur->DonneValeurEntiere() : 1);
    if (e > 0) t.append(static_cast<std::size_t>(3 * e), u'0');
    if (SArbre* suite = n->DonneDependantDroite(16)) {
      kdt::ChaineN s;
      const std::u16string& fin = suite->DonneNombreEnChiffres(s).U16();
      if (fin.size() <= t.size()) t.replace(t.size() - fin.size(), fin.size(), fin);
    }
    chiffres = kdt::ChaineN(t);
  } else if (m->EstCategorie(71) || m->EstCategorie(75)) {
    chiffres = kdt::ChaineN(Decimal(n->DonneValeurEntiere()));
  } else {
    chiffres = m->DonnePartieEntiere();
  }
  return chiffres;
}
