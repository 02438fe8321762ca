// A verb reading against the personal pronoun next to it: person agreement,
// and the pronoun that takes up another one across «qui».
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_pronoms_mots.h"

namespace {
// Decides whether a verb reading can stand with a nearby personal pronoun. AccordeAvecPronom first
// compares person, number, mood and tense bits; failing that, it walks left from the pronoun to
// «qui», then to an earlier pronoun, and asks EstPronomRepete whether the two match.
bool EstPronomPersonnelAvantQui(Mot* m) { return m->EstCategorie(113) || m->EstCategorie(109) || m->EstCategorie(112); }
}  // namespace

bool Mot::AccordeAvecPronom(const Mot* p) const {
  const std::uint8_t a = p->DonnePersonnes(), b = DonnePersonnes();
  const std::uint8_t modes = DonneModes();
  // These are whole-value tests, not bit tests: a reading with modes 16 and 32 together (48) does
  // not pass here.
  if (a == 4 || modes == 16 || modes == 32) return true;
  const bool pluriel = DonneNombre() & 2, singulier = DonneNombre() & 1;
  if (p->EstMotNousPronPers452OuNsPronPers453() || EstMotVousPronPers457OuVsPronPers458(const_cast<Mot*>(p))) {
    // With «vous» (a = 2), a plural verb with b = 2 agrees; b = 3 does not, as the masks must be
    // equal.
    if (pluriel && (a == b || (a == 1 && b == 4 && (DonneTemps() & 4)))) return true;
    if (singulier && a == 2 && b == 1 && (DonneTemps() & 4)) return true;
  } else if ((b & 4) || singulier) {
    return true;
  }
  if (p->DonneDebut() >= DonneDebut()) return false;
  // Pronouns other than the nous/vous forms always leave here at the latest, since the branch
  // above already accepted singular or third-person verbs.
  if (!singulier && b != 4) return false;
  Mot* qui = p->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(128); }, false, true);
  if (!qui) return false;
  Mot* q = qui->TrouveMotAGauche(EstPronomPersonnelAvantQui, false, true);
  return q && p->EstPronomRepete(q);
}

// Reads q without a null test, so the caller checks it first.
bool Mot::EstPronomRepete(const Mot* q) const {
  if (EstMotFixe(MotFixeSe)) return false;
  auto apresConjonction = [q] {
    return q->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(157); }, false, true) != nullptr;
  };
  if (EstMotVousPronPers457OuVsPronPers458(const_cast<Mot*>(this))) {
    for (NoMotFixe n : {MotFixeVousPronPers1415, MotFixeVsPronPers1416, MotFixeVousPronPers1404, MotFixeVsPronPers1406,
                        MotFixeVousMeme, MotFixeVsMeme})
      if (q->EstMotFixe(n)) return true;
    // A singular «toi» is taken up by «vous» only when the search left of q finds a category 157
    // word; the plural forms above need no such word.
    return (q->EstMotFixe(MotFixeToiPronPers1402) || q->EstMotFixe(MotFixeToiMeme)) && apresConjonction();
  }
  if (EstMotNousPronPers452OuNsPronPers453()) {
    for (NoMotFixe n : {MotFixeNousPronPers1411, MotFixeNsPronPers1412, MotFixeNousPronPers1397, MotFixeNsPronPers1399,
                        MotFixeNousMeme, MotFixeNsMeme})
      if (q->EstMotFixe(n)) return true;
    return (q->EstMotFixe(MotFixeMoiPronPers1395) || q->EstMotFixe(MotFixeMoiMeme)) && apresConjonction();
  }
  // Here both pronouns are singular, so no conjunction is required.
  if (EstMotFixe(MotFixeMe))
    return q->EstMotFixe(MotFixeMoiPronPers1395) || q->EstMotFixe(MotFixeJe) || q->EstMotFixe(MotFixeMoiMeme);
  if (EstMotFixe(MotFixeTe))
    return q->EstMotFixe(MotFixeTu) || q->EstMotFixe(MotFixeToiPronPers1402) || q->EstMotFixe(MotFixeToiMeme);
  return false;
}
