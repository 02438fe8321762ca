// What a reading tells of elision and euphony: whether the word before it
// elides, whether its own form is the elided or euphonic one, and the small
// classes of words the elision checks single out.
#include <array>

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "mots/predicats_ponctuation_limites.h"
#include "verbule/phrase.h"

namespace {

using kdt::UniCaractere::Minuscule;
using kdt::UniCaractere::SansAccent;

bool EstApostrophe(char16_t c) { return c == u'\u2019' || c == u'\''; }

// Vowel-initial words before which nothing elides.
constexpr std::array<const char16_t*, 9> kSansElision = {u"onze",  u"onzième", u"onzièmes", u"oui",      u"ouistiti",
                                                         u"ouate", u"ouf",     u"uhlan",    u"ululement"};

bool EstSansElision(const kdt::ChaineN& forme) {
  kdt::ChaineN f = forme;
  f.Minusculise();
  for (const char16_t* x : kSansElision)
    if (f.U16() == x) return true;
  return false;
}

}  // namespace

bool Mot::EstFormeElideeOuEuphonique() const {
  const std::size_t n = forme_.Longueur();
  if (n < 2) return false;
  if (EstApostrophe(forme_[n - 1])) return ATrait(1228);
  const bool possessif = ATrait(18);
  if (!possessif && !ATrait(19)) return false;
  if (n > 6) return false;  // longer than every word below: not copied
  kdt::ChaineN f = forme_;
  f.Minusculise();
  // «mon», «ton», «son» stand for «ma», «ta», «sa» before a vowel: the
  // elision check clears the flag before a consonant.
  if (possessif) return f == kdt::ChaineN("mon") || f == kdt::ChaineN("ton") || f == kdt::ChaineN("son");
  static const std::array<kdt::ChaineN, 6> euphoniques = {kdt::ChaineN("cet"),    kdt::ChaineN("bel"),
                                                          kdt::ChaineN("nouvel"), kdt::ChaineN("vieil"),
                                                          kdt::ChaineN("fol"),    kdt::ChaineN("mol")};
  for (const kdt::ChaineN& e : euphoniques)
    if (f == e) return true;
  return false;
}

// The reading begins with a vowel sound: a preceding article elides.
bool Mot::ExigeElision() const { return PermetElision(); }

bool Mot::PermetElision() const {
  if (forme_.EstVide() || ATrait(1230)) return false;
  if (ATrait(3461)) return true;
  const typCateg c = DonneCategorie();
  if (c == 84 || c == 70 || c == 74 || (c >= 176 && c <= 199)) return false;
  const char16_t p = Minuscule(SansAccent(PremierCarUtile()));
  if (p == u'h') return forme_.Longueur() > 1 && !EstSansElision(forme_);
  // «y» itself («n’y», «l’y») and «y» before a consonant («Yves») elide; before a vowel it is a consonant («le
  // yaourt»).
  if (p == u'y') {
    const char16_t b = Minuscule(SansAccent(forme_[1]));
    return forme_.Longueur() == 1 || !(b == u'a' || b == u'e' || b == u'i' || b == u'o' || b == u'u');
  }
  // The ligatures are vowels too («l’œuvre», «l’œil»).
  if (p != u'a' && p != u'e' && p != u'i' && p != u'o' && p != u'u' && p != u'œ' && p != u'æ') return false;
  return !EstSansElision(forme_);
}

bool Mot::EstNeutrePourElision() const {
  if (PermetElision()) return false;
  // Blocking: a word of optional elision or a sign; a user word, by its level.
  const bool bloque = ATraitLexical40() ? DonneNiveauCorrection() == 3 : ATrait(1229) || EstCategorie(84);
  return !bloque;
}

bool Mot::EstLorsqueEtCie() const {
  if (EstMotFixe(MotFixeLorsque) || EstMotFixe(MotFixePuisque) || EstMotFixe(MotFixeQuoique) || ATrait(1062))
    return true;
  // The elided spellings are words of their own in the dictionary.
  kdt::ChaineN f = forme_;
  f.Minusculise();
  return f.CommencePar("lorsqu") || f.CommencePar("puisqu") || f.CommencePar("quoiqu");
}

bool Mot::ChangementAffectantLElision() const {
  if (motTransfert_ && motTransfert_->PermetElision() != PermetElision()) return true;
  // A correction rewrote the form: «se sont» → «s’est».
  if (!texte_.EstVide() && !forme_.EstVide() &&
      kdt::UniCaractere::EstVoyelleOuH(texte_[0]) != kdt::UniCaractere::EstVoyelleOuH(forme_[0]))
    return true;
  if (Detections(0).empty() && Detections(1).empty()) return false;
  const ServicesDetections& s = DonneServicesDetections();
  const FabriqueTypeDeDetection clitique = s.fabriquePourNom ? s.fabriquePourNom("Conf_Clit_Y_PPS_IL") : nullptr;
  if (!clitique) return false;
  for (int l = 0; l < 2; ++l)
    for (const auto& d : Detections(l))
      if (d && d->typeDeDetection == clitique) return true;
  return false;
}

bool Mot::CommenceParIl() const {
  if (forme_.Longueur() <= 3) return false;
  if (Minuscule(forme_[0]) != u'i' || Minuscule(forme_[1]) != u'l') return false;
  const char16_t c = forme_[2];
  return c == u' ' || Minuscule(c) == u's';
}

bool Mot::EstDeterminantElidable() const {
  if (DonneCategorie() != 53) return false;
  kdt::ChaineN f = forme_;
  f.Minusculise();
  // «de» elides whatever its number («d’eau», «d’amis»).
  static const kdt::ChaineN kDe("de");
  if (f == kDe) return true;
  if (DonneNombre() != 1) return false;
  static const std::array<kdt::ChaineN, 11> formes = {
      kdt::ChaineN("le"),  kdt::ChaineN("la"), kdt::ChaineN("ce"),  kdt::ChaineN("ma"),
      kdt::ChaineN("ta"),  kdt::ChaineN("sa"), kdt::ChaineN("mon"), kdt::ChaineN("ton"),
      kdt::ChaineN("son"), kdt::ChaineN("cet"), kdt::ChaineN("l\u2019")};
  for (const kdt::ChaineN& e : formes)
    if (f == e) return true;
  return false;
}

bool Mot::AMajusculeInattendue(bool tout, bool) const {
  if (texte_.EstVide()) return false;
  const bool capitale = tout ? CodeCasseTexte(texte_) == 2 : kdt::UniCaractere::EstMajuscule(texte_[0]);
  if (!capitale) return false;
  // The lexeme's own capital, or a sentence start.
  if (kdt::UniCaractere::EstMajuscule(DonneFormeCanonique()[0])) return false;
  return !EstEnDebutDePhrase(false);
}

bool Mot::DoitPrendreMajuscule(bool) const {
  if (categorie_ == 84 || categorie_ == 93 || ATrait(1318) || ATrait(1182)) return false;
  // A single letter (a variable, an initial) or a word all in capitals (a passage, an acronym).
  if (texte_.Longueur() == 1 || CodeCasseTexte(texte_) == 2) return false;
  // The second part of a compound joined by a hyphen («CD-Rom», «Jean-Pierre»).
  if (phrase_ && debut_ > 0 && phrase_->PremierCarDuJeton(debut_) == u'-' &&
      phrase_->DonneNbBlancsOrig(debut_ - 1) == 0)
    return false;
  if (AMajusculeInattendue(false, false)) return true;
  // After a colon the capital is the capital checks' to judge (they may tolerate it).
  return TexteCommenceParMajuscule() && !kdt::UniCaractere::EstMajuscule(DonneFormeCanonique()[0]) &&
         TrouveMotAGauche(EstCategDeuxPointsOuMotEgal, false, false);
}
