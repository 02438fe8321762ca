/*
 * Adds one word's counts to the running totals of the record; nothing is reset here, so a record
 * accumulates over the calls made on it.
 */
#include "verbule/lisibilite.h"

namespace {

// Ligatures are tested on c itself, before any folding, hence both their cases in the list.
bool EstVoyelleEcrite(char16_t c) {
  switch (kdt::UniCaractere::Minuscule(kdt::UniCaractere::SansAccent(c))) {
    case u'a': case u'e': case u'i': case u'o': case u'u': case u'y':
      return true;
    default:
      return c == u'\u0153' || c == u'\u00E6' || c == u'\u0152' || c == u'\u00C6';
  }
}

}  // namespace

void DonneesPourLisibilite::CalculeDonneesIndicesClassiques(const kdt::ChaineN& forme, const rdico::InfoFormeDico*,
                                                            bool nomPropre) {
  int lettres = 0, syllabes = 0;
  bool dansVoyelles = false;
  const std::size_t n = forme.Longueur();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = forme[i];
    if (!kdt::UniCaractere::EstLettre(c)) {
      // A non-letter closes the vowel group, so the two vowels of «o-o» count as two syllables.
      dansVoyelles = false;
      continue;
    }
    ++lettres;
    const bool voyelle = EstVoyelleEcrite(c);
    if (voyelle && !dansVoyelles) ++syllabes;
    dansVoyelles = voyelle;
  }
  // A final «e» or «es» after a consonant is mute.
  auto minuscule = [&](std::size_t i) { return kdt::UniCaractere::Minuscule(forme[i]); };
  // «table» has two groups and drops to 1. «le» has one and skips this, so its only vowel still
  // counts.
  if (syllabes > 1 && n >= 2) {
    if (minuscule(n - 1) == u'e' && !EstVoyelleEcrite(forme[n - 2]))
      --syllabes;
    else if (n >= 3 && minuscule(n - 1) == u's' && minuscule(n - 2) == u'e' && !EstVoyelleEcrite(forme[n - 3]))
      --syllabes;
  }
  // A word of figures is read as one syllable at least, like any other.
  ++NbMots;
  NbLettres += lettres;
  NbSyllabes += syllabes > 0 ? syllabes : 1;
  if (lettres > 6) ++NbMotsLongs;
  if (nomPropre) ++NbNomsPropres;
}
