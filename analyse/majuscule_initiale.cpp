/*
 * Judges whether the capital on a node's first word has a reason, from the word and its dependants
 * first, then from the sentence text before the segment. Both segment tests read that same prefix,
 * one for letters or digits, the other backwards for a colon. Nothing is kept between calls.
 */
#include "analyse/majuscule_initiale.h"

#include <algorithm>
#include <string_view>

#include "analyse/sarbre.h"
#include "kdt/chaine.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// The sentence text before the segment.
std::u16string_view TexteAvant(const Segment* s) {
  const PhraseImpl* p = s ? s->DonnePhrase() : nullptr;
  if (!p) return {};
  const std::u16string_view texte = p->DonneTexteOrig().Vue();
  const int o = s->DebutDansTextePhrase();
  // An offset past the end is clamped to the whole text.
  return o > 0 ? texte.substr(0, std::min(texte.size(), static_cast<std::size_t>(o))) : std::u16string_view{};
}

bool EstGuillemetOuvrant(char16_t c) { return c == u'«' || c == u'"' || c == u'“' || c == u'‹' || c == u'„'; }

}  // namespace

bool SegmentADuTexteAGauche(const Segment* s) {
  for (char16_t c : TexteAvant(s))
    if (kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c)) return true;
  return false;
}

bool SegmentEntreGuillemetsEtPrecedeDeDeuxPoints(const Segment* s) {
  if (!s || !s->EstEntreGuillemets()) return false;
  const std::u16string_view avant = TexteAvant(s);
  for (std::size_t i = avant.size(); i > 0; --i) {
    const char16_t c = avant[i - 1];
    if (kdt::UniCaractere::EstBlanc(c) || c == u'\u00A0' || c == u'\u202F' || EstGuillemetOuvrant(c)) continue;
    return c == u':';
  }
  return false;
}

int SArbre::EvalueMajusculeInitiale(const Segment* s, bool avec321) {
  if (EstSansDependantPropre(avec321)) return 1;
  SArbre* tete = DonneNoyauGauche();
  if (!tete || !tete->mot) return 2;
  // This comes before the look at the actual capital, so 0 can also be returned for a lowercase
  // word.
  if (tete->DoitPrendreMajuscule(false)) return 0;
  if (!tete->mot->CommenceParMajuscule()) return 2;
  if (DonneDependant(238)) return 0;
  // After "Il dit : «" the colon and the letters give 0; after ": «" alone the answer is 2.
  if (SegmentEntreGuillemetsEtPrecedeDeDeuxPoints(s)) return SegmentADuTexteAGauche(s) ? 0 : 2;
  return 2;
}
