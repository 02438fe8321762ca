// Conjugated forms for the verbs that the compiler adds with their text only
// (fixed words the lexicon lacks, presumed-verb placeholders): each takes the
// forms, inflection numbers, traits and flags of the lexicon verb whose
// infinitive ends most like its own.
#include <algorithm>

#include "mots/listes_de_lemmes.h"
#include "mots/predicats_formes_verbales.h"
#include "outils/lexique/lexique.h"

namespace lexique {
namespace {

constexpr std::uint16_t kCategVerbe = 151;
constexpr std::uint8_t kPremiereFlexionVerbe = 21;
constexpr std::uint8_t kInfinitif = 63;
// Verbs that make poor models: auxiliary être only, impersonal, pronominal.
constexpr std::uint16_t kTraitsExclus[] = {2665, 2670, 2671};

bool EstConsonne(char16_t c) {
  static const std::u16string voyelles = u"aeiouyàâäéèêëîïôöùûüÿœæ";
  return ((c >= u'a' && c <= u'z') || c == u'ç') && voyelles.find(c) == std::u16string::npos;
}

std::size_t SuffixeCommun(const std::u16string& a, std::size_t na, const std::u16string& b, std::size_t nb) {
  std::size_t k = 0;
  while (k < na && k < nb && a[na - 1 - k] == b[nb - 1 - k]) ++k;
  return k;
}

// How a verb ends like a model: the model's last `longueur` letters are
// replaced by the verb's; with `substitution`, the letter `decalage` places
// after the model's stem is a consonant of the model that the verb spells
// `lettre`. `score` counts the letters of the exact common ending twice and
// those before a substituted consonant once: a substitution is taken only
// when it brings more than the exact ending (prendre is no model for
// zzrendre, desserrer none for zzessevrer, but céder is one for zzfinéber).
struct Analogie {
  std::size_t modele = 0;
  std::size_t score = 0;
  std::size_t longueur = 0;
  bool substitution = false;
  std::size_t decalage = 0;
  char16_t lettreModele = 0, lettre = 0;
};

Analogie Compare(const std::u16string& verbe, const std::u16string& modele, std::size_t indice) {
  Analogie a;
  a.modele = indice;
  std::size_t k = SuffixeCommun(verbe, verbe.size(), modele, modele.size());
  a.longueur = k;
  a.score = 2 * k;
  if (k >= 2 && k < verbe.size() && k < modele.size()) {
    char16_t cv = verbe[verbe.size() - 1 - k], cm = modele[modele.size() - 1 - k];
    std::size_t j = SuffixeCommun(verbe, verbe.size() - 1 - k, modele, modele.size() - 1 - k);
    if (EstConsonne(cv) && EstConsonne(cm) && 2 * k + j > a.score) {
      a.score = 2 * k + j;
      a.longueur = k + 1 + j;
      a.substitution = true;
      a.decalage = j;
      a.lettreModele = cm;
      a.lettre = cv;
    }
  }
  return a;
}

}  // namespace

void Compilateur::ConjugueVerbesSansFormes() {
  auto aDesFormesVerbales = [](const Mot& m) {
    for (const auto& f : m.formes)
      for (const auto& x : f.flexions)
        if (x.no >= kPremiereFlexionVerbe) return true;
    return false;
  };
  std::vector<std::size_t> modeles;
  std::vector<std::u16string> lemmes(mots_.size());
  for (std::size_t i = 0; i < mots_.size(); ++i) {
    const Mot& m = mots_[i];
    if (m.categorie != kCategVerbe || m.origine != Origine::Lexique) continue;
    if (std::any_of(std::begin(kTraitsExclus), std::end(kTraitsExclus), [&](auto t) { return m.traits.count(t); }))
      continue;
    bool present = false, infinitif = false;
    for (const auto& f : m.formes)
      for (const auto& x : f.flexions) {
        present |= x.no == kPremiereFlexionVerbe;
        infinitif |= x.no == kInfinitif;
      }
    if (!present || !infinitif) continue;
    modeles.push_back(i);
    lemmes[i] = VersU16(m.lemme);
  }
  for (std::size_t i = 0; i < mots_.size(); ++i) {
    Mot& m = mots_[i];
    // Words made from a lexicon lemma of another category (voici, voilà) keep their forms.
    if (m.categorie != kCategVerbe || m.origine != Origine::Ajoute || aDesFormesVerbales(m)) continue;
    std::u16string verbe = VersU16(m.lemme);
    std::vector<Analogie> candidats;
    for (std::size_t j : modeles) candidats.push_back(Compare(verbe, lemmes[j], j));
    // Longest likeness first; then no substitution, then the shorter model, then UTF-16 order.
    std::sort(candidats.begin(), candidats.end(), [&](const Analogie& a, const Analogie& b) {
      if (a.score != b.score) return a.score > b.score;
      if (a.substitution != b.substitution) return !a.substitution;
      const std::u16string &la = lemmes[a.modele], &lb = lemmes[b.modele];
      return la.size() != lb.size() ? la.size() < lb.size() : la < lb;
    });
    for (const Analogie& a : candidats) {
      if (a.longueur < 2 || a.score < 4) break;
      const Mot& modele = mots_[a.modele];
      const std::u16string& lm = lemmes[a.modele];
      std::size_t radical = lm.size() - a.longueur;
      std::u16string nouveauRadical = verbe.substr(0, verbe.size() - a.longueur);
      std::vector<Forme> formes;
      bool valable = true;
      for (const auto& f : modele.formes) {
        std::u16string g = VersU16(f.graphie);
        if (g.compare(0, radical, lm, 0, radical) != 0 ||
            (a.substitution && (g.size() <= radical + a.decalage || g[radical + a.decalage] != a.lettreModele))) {
          valable = false;
          break;
        }
        std::u16string fin = g.substr(radical);
        if (a.substitution) fin[a.decalage] = a.lettre;
        formes.push_back(Forme{VersU8(nouveauRadical + fin), f.flexions, f.info & ~kFormeCanonique});
      }
      if (!valable) continue;
      m.formes = std::move(formes);
      m.traits.insert(modele.traits.begin(), modele.traits.end());
      // The lemma lists the model is filed in are its lemma's, not its conjugation's.
      for (const auto& [k, v] : modele.valeurs)
        if (!EstTraitDeListes(k) && k != kTraitVerbeObjetPuisInfinitif) m.valeurs.try_emplace(k, v);
      m.info |= modele.info;
      ++bilan_.verbesConjugues;
      for (auto& f : fixes_)
        if (f.noMot == i) f.note = "conjugué sur «" + modele.lemme + "»";
      break;
    }
  }
}

}  // namespace lexique
