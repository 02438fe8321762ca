#include "verbule/phrase.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <algorithm>
#include <array>

#include "kdt/textes_gardes.h"

namespace {

bool EstBlancPhrase(char16_t c) {
  return c == u' ' || c == u'\t' || kdt::UniCaractere::EstFinDeLigne(c) || c == u'\u00A0' || c == u'\u2009' ||
         c == u'\u202F' || c == u'\f' || c == u'\v';
}

int TypeEspace(char16_t c) { return c == u'\u00A0' ? 1 : (c == u'\u2009' || c == u'\u202F') ? 2 : 0; }

bool EstMarqueCombinante(char16_t c) { return (c >= 0x0300 && c <= 0x036F) || (c >= 0xFE00 && c <= 0xFE0F); }

// Letters, digits, combining marks and the superscript letters of ordinals.
bool EstDeMot(char16_t c) {
  return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c) || EstMarqueCombinante(c) ||
         c == u'\u1D49' || c == u'\u02B3' || c == u'\u1D48' || c == u'\u02E2' || c == u'\u207F';
}

bool EstHaut(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstBas(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The partner of an opening sign, 0 for a sign that opens nothing. A straight
// quotation mark and the dashes of an incidental passage («pre — dénotant une
// pré-version — n'a») are their own partners.
char16_t Fermant(char16_t c) {
  switch (c) {
    case u'\u2013':
    case u'\u2014':
      return c;
    case u'(':
      return u')';
    case u'[':
      return u']';
    case u'{':
      return u'}';
    case u'\u00AB':
      return u'\u00BB';
    case u'\u201C':
      return u'\u201D';
    case u'\u2039':
      return u'\u203A';
    case u'"':
      return u'"';
    default:
      return 0;
  }
}

bool EstFermant(char16_t c) {
  return c == u')' || c == u']' || c == u'}' || c == u'\u00BB' || c == u'\u201D' || c == u'\u203A';
}

// The nesting family of a paired sign: quotation marks of every style
// together, then parentheses, square brackets, braces and dashes each apart;
// -1 for any other character.
int FamilleIntron(char16_t c) {
  switch (c) {
    case u'\u00AB':
    case u'\u00BB':
    case u'\u201C':
    case u'\u201D':
    case u'\u2039':
    case u'\u203A':
    case u'"':
      return 0;
    case u'(':
    case u')':
      return 1;
    case u'[':
    case u']':
      return 2;
    case u'{':
    case u'}':
      return 3;
    case u'\u2013':
    case u'\u2014':
      return 4;
    default:
      return -1;
  }
}

bool EstTiret(char16_t c) { return c == u'\u2013' || c == u'\u2014'; }

// A hyphen standing apart between two words, typed for a dash («venu - enfin -
// hier»); not between digits, where it is a minus or a range.
bool EstTraitIsole(const std::vector<JetonPhrase>& jetons, std::size_t n) {
  if (n == 0 || n + 1 >= jetons.size() || jetons[n].texte.Vue() != u"-" || jetons[n].nbBlancsApres <= 0 ||
      jetons[n - 1].nbBlancsApres <= 0)
    return false;
  const auto chiffre = [](const JetonPhrase& j) {
    return !j.texte.EstVide() && kdt::UniCaractere::EstChiffre(j.texte[j.texte.Longueur() - 1]);
  };
  return !chiffre(jetons[n - 1]) && !(!jetons[n + 1].texte.EstVide() && kdt::UniCaractere::EstChiffre(jetons[n + 1].texte[0]));
}

// Pairs the signs of the sentence, nested as written: both signs of a pair
// get kind 2 and each other's token; a sign left without partner keeps kind
// 0, but a dash opens a passage that the end of the sentence closes (kind 4:
// no closing dash is written before the final point). A closing sign that is
// not the innermost one open closes it and the ones inside it stay open. A
// dash that starts the sentence (a list or a dialogue) pairs with nothing and
// opens no passage. Then each sign gets the nesting level of its passage
// among the pairs of its family.
void ApparieSignes(std::vector<JetonPhrase>& jetons) {
  std::vector<int> ouverts;
  for (int n = 0; n < static_cast<int>(jetons.size()); ++n) {
    JetonPhrase& j = jetons[static_cast<std::size_t>(n)];
    if (j.texte.Longueur() != 1) continue;
    const char16_t c = j.texte[0];
    if (n == 0 && EstTiret(c)) continue;
    int apparie = -1;
    for (int k = static_cast<int>(ouverts.size()) - 1; k >= 0 && (EstFermant(c) || Fermant(c) == c); --k)
      if (Fermant(jetons[static_cast<std::size_t>(ouverts[static_cast<std::size_t>(k)])].texte[0]) == c) {
        apparie = k;
        break;
      }
    if (apparie >= 0) {
      JetonPhrase& o = jetons[static_cast<std::size_t>(ouverts[static_cast<std::size_t>(apparie)])];
      o.typeJumeau = j.typeJumeau = 2;
      o.noJetonJumeau = n;
      j.noJetonJumeau = ouverts[static_cast<std::size_t>(apparie)];
      for (std::size_t k = static_cast<std::size_t>(apparie) + 1; k < ouverts.size(); ++k)
        if (EstTiret(jetons[static_cast<std::size_t>(ouverts[k])].texte[0]))
          jetons[static_cast<std::size_t>(ouverts[k])].typeJumeau = 4;
      ouverts.resize(static_cast<std::size_t>(apparie));
    } else if (Fermant(c)) {
      ouverts.push_back(n);
    }
  }
  for (int o : ouverts)
    if (EstTiret(jetons[static_cast<std::size_t>(o)].texte[0])) jetons[static_cast<std::size_t>(o)].typeJumeau = 4;
  // Isolated hyphens pair two by two as the dashes of an incidental passage;
  // an odd last one stays a plain sign.
  int traitOuvert = -1;
  for (std::size_t n = 0; n < jetons.size(); ++n) {
    if (!EstTraitIsole(jetons, n)) continue;
    if (traitOuvert < 0) {
      traitOuvert = static_cast<int>(n);
      continue;
    }
    JetonPhrase& o = jetons[static_cast<std::size_t>(traitOuvert)];
    o.typeJumeau = jetons[n].typeJumeau = 2;
    o.noJetonJumeau = static_cast<int>(n);
    jetons[n].noJetonJumeau = traitOuvert;
    traitOuvert = -1;
  }
  // Pairs nest properly: one counter of open pairs per family. A quotation
  // is another text: the brackets and dashes inside it nest afresh.
  using Compteurs = std::array<int, 5>;
  Compteurs ouvertes{};
  std::vector<Compteurs> avantCitations;
  for (int n = 0; n < static_cast<int>(jetons.size()); ++n) {
    JetonPhrase& j = jetons[static_cast<std::size_t>(n)];
    if (j.texte.Longueur() != 1) continue;
    const int f = j.texte[0] == u'-' && j.typeJumeau == 2 ? 4 : FamilleIntron(j.texte[0]);
    if (f < 0 || (n == 0 && EstTiret(j.texte[0]))) continue;
    if (j.typeJumeau != 2) {
      j.niveauIntron = ouvertes[static_cast<std::size_t>(f)] + 1;
    } else if (j.noJetonJumeau > n) {
      j.niveauIntron = ++ouvertes[static_cast<std::size_t>(f)];
      if (f == 0) {
        avantCitations.push_back(ouvertes);
        ouvertes = Compteurs{ouvertes[0]};
      }
    } else {
      j.niveauIntron = jetons[static_cast<std::size_t>(j.noJetonJumeau)].niveauIntron;
      if (f == 0 && !avantCitations.empty()) {
        ouvertes = avantCitations.back();
        avantCitations.pop_back();
      }
      --ouvertes[static_cast<std::size_t>(f)];
    }
  }
}

}  // namespace

PhraseImpl::PhraseImpl(std::vector<JetonPhrase> jetons) : jetons_(std::move(jetons)) {
  std::u16string texte;
  int debutHote = 0;
  for (JetonPhrase& j : jetons_) {
    if (j.extra) {
      j.debut = debutHote;
      j.texte = kdt::ChaineN(u"");
    } else if (j.debut < 0 || static_cast<std::size_t>(j.debut) < texte.size()) {
      j.debut = static_cast<int>(texte.size());
    }
    if (!j.extra) {
      debutHote = j.debut;
      texte.resize(static_cast<std::size_t>(j.debut), u' ');
      texte += j.texte.U16();
    }
    texte.append(static_cast<std::size_t>(std::max(0, j.nbBlancsApres)), j.typeEspaceApres == 1   ? u'\u00A0'
                                                                         : j.typeEspaceApres == 2 ? u'\u202F'
                                                                                                  : u' ');
  }
  texte_ = kdt::ChaineN(std::move(texte));
}

namespace {

// The typed tokens that may stand for two words, each followed by one
// extra token so that the second word has a position of its own: the
// contracted articles («au» for «à le»), and the words a slip may make of
// two («plutôt» for «plus tôt», «quelque(s)» for «quel(s) que», «avenir» for «à
// venir», «y» for «y a», «quel», «quelle» for «qu'elle», «sans», «sen» for
// «s'en»). Any case, whole tokens only.
bool PeutValoirDeuxMots(std::u16string_view t) {
  static constexpr std::u16string_view kMots[] = {
      u"au",      u"aux",   u"du",  u"des",    u"quelque", u"y",    u"en",      u"ça",    u"plutôt",   u"parce",
      u"quoique", u"fusse", u"fût", u"avenir", u"avoir",   u"deux", u"affaire", u"aider", u"pourquoi", u"quelle",
      u"quel",    u"quelques", u"sans", u"sen"};
  if (t.empty() || t.size() > 8) return false;
  char16_t bas[9];
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char16_t c = t[i];
    if ((c >= u'A' && c <= u'Z') || c == u'\u00C7' || c == u'\u00D4' || c == u'\u00DB')
      bas[i] = static_cast<char16_t>(c + 0x20);
    else
      bas[i] = c;
  }
  const std::u16string_view b(bas, t.size());
  for (std::u16string_view m : kMots)
    if (b == m) return true;
  return false;
}

// A frequent elided word glued to the word after it anywhere in a sentence
// («quil», «cest», «jai», «sil»): a fixed list in lower case, none of them
// a word of its own.
bool EstElisionSoudeeCourante(std::u16string_view t) {
  static constexpr std::u16string_view kSoudees[] = {
      u"quil",     u"quils",    u"quon",        u"quun",     u"quune",   u"quen",        u"quau",
      u"quaux",    u"cest",     u"c\u00E9tait", u"cetait",   u"jai",     u"javais",      u"j\u00E9tais",
      u"jetais",   u"jen",      u"jy",          u"jaime",    u"sil",     u"sils",        u"sest",
      u"nest",     u"nen",      u"ny",          u"nai",      u"lon",     u"jusqu\u00E0", u"jusquau",
      u"lorsquil", u"lorsquon", u"puisquil",    u"puisquon", u"quoiquil"};
  for (std::u16string_view m : kSoudees)
    if (t == m) return true;
  return false;
}

// A first word that may be an elided word glued to the next one, its
// apostrophe missing («Lenfant», «Cest», «Jai», «Quil»): a capital L, J, C,
// M, T, N, D or «Qu», a vowel or h (not after C), then lower-case letters
// only; not one of the common words that begin so. The lexical analyser
// files the elided word over the token and the rest over its two extra
// tokens when the whole token is unknown.
bool PeutEtreElisionSoudee(std::u16string_view t) {
  if (t.size() < 3) return false;
  const std::size_t k = t[0] == u'Q' && t[1] == u'u' ? 2 : 1;
  if (k == 1 && std::u16string_view(u"LJCMTND").find(t[0]) == std::u16string_view::npos) return false;
  if (k + 1 >= t.size() || !kdt::UniCaractere::EstVoyelleOuH(t[k]) || (t[0] == u'C' && t[k] == u'h')) return false;
  std::u16string bas(1, static_cast<char16_t>(t[0] + 0x20));
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (!kdt::UniCaractere::EstMinuscule(t[i])) return false;
    bas += t[i];
  }
  static constexpr std::u16string_view kCourants[] = {
      u"les",      u"lui",      u"leur",       u"leurs", u"lorsque",   u"lorsqu",  u"lors",       u"lequel",
      u"laquelle", u"lesquels", u"lesquelles", u"loin",  u"longtemps", u"jamais",  u"jusque",     u"jusqu",
      u"jour",     u"cela",     u"ces",        u"cette", u"cet",       u"ceci",    u"ceux",       u"celui",
      u"celle",    u"celles",   u"cependant",  u"comme", u"comment",   u"combien", u"certains",   u"certaines",
      u"quand",    u"que",      u"qui",        u"quel",  u"quelle",    u"quels",   u"quelles",    u"quoi",
      u"quelque",  u"quelques", u"quelqu",     u"des",   u"dans",      u"depuis",  u"donc",       u"dont",
      u"deux",     u"debian",   u"mais",       u"moi",   u"mes",       u"mon",     u"maintenant", u"malgr\u00E9",
      u"tes",      u"ton",      u"toi",        u"tous",  u"tout",      u"toute",   u"toutes",     u"toutefois",
      u"tant",     u"tel",      u"telle",      u"nos",   u"notre",     u"nous",    u"non",        u"notez",
      u"ne",       u"ni"};
  for (std::u16string_view m : kCourants)
    if (bas == m) return false;
  return true;
}

}  // namespace

std::size_t DebutUniteCollee(std::u16string_view t) {
  std::size_t p = 0;
  while (p < t.size() && t[p] >= u'0' && t[p] <= u'9') ++p;
  if (p == 0 || p == t.size() || t.size() - p > 4) return 0;
  for (std::size_t k = p; k < t.size(); ++k)
    if (!(t[k] >= u'a' && t[k] <= u'z')) return 0;
  const std::u16string_view lettres = t.substr(p);
  static constexpr std::u16string_view kGardees[] = {u"h",  u"er",  u"re",  u"ers", u"res", u"nd",  u"nde", u"ndes",
                                                     u"nds", u"d",  u"de",  u"des", u"ds",  u"o",   u"r",   u"bis",
                                                     u"ter", u"quater", u"aine", u"aines"};
  if (lettres[0] == u'e') return 0;
  for (std::u16string_view g : kGardees)
    if (lettres == g) return 0;
  return p;
}

std::size_t DebutNumeroColle(std::u16string_view t) {
  return t.size() > 2 && (t[0] == u'n' || t[0] == u'N') && t[1] == u'\u00BA' && t[2] >= u'0' && t[2] <= u'9' ? 2
                                                                                                           : 0;
}

std::size_t DebutPartieCollee(std::u16string_view t) {
  const std::size_t numero = DebutNumeroColle(t);
  return numero ? numero : DebutUniteCollee(t);
}

std::unique_ptr<PhraseImpl> PhraseImpl::Jetonise(const kdt::ChaineN& texte) {
  const std::u16string& t = texte.U16();
  std::vector<JetonPhrase> jetons;
  std::size_t i = 0;
  const auto invisible = [](char16_t c) { return kdt::UniCaractere::EstInvisible(c); };
  // A symbol, with the variation selectors and skin-tone modifiers after it.
  const auto finSymbole = [&](std::size_t i) {
    i += EstHaut(t[i]) && i + 1 < t.size() && EstBas(t[i + 1]) ? 2 : 1;
    while (i < t.size() && (EstMarqueCombinante(t[i]) ||
                            (t[i] == 0xD83C && i + 1 < t.size() && t[i + 1] >= 0xDFFB && t[i + 1] <= 0xDFFF)))
      i += t[i] == 0xD83C ? 2 : 1;
    return i;
  };
  while (i < t.size()) {
    if (EstBlancPhrase(t[i]) || invisible(t[i])) {
      // Invisible characters between tokens are not counted as blanks.
      int nb = 0;
      bool invisibles = false;
      std::size_t premier = t.size();
      for (; i < t.size() && (EstBlancPhrase(t[i]) || invisible(t[i])); ++i) {
        if (invisible(t[i])) {
          invisibles = true;
          continue;
        }
        if (premier == t.size()) premier = i;
        ++nb;
      }
      if (!jetons.empty()) {
        jetons.back().nbBlancsApres = nb;
        jetons.back().typeEspaceApres = nb > 0 ? TypeEspace(t[premier]) : 0;
        jetons.back().blancsInvisibles = invisibles;
      }
      continue;
    }
    const std::size_t debut = i;
    if (EstDeMot(t[i])) {
      // Invisible characters between two letters are part of the word.
      for (;;) {
        while (i < t.size() && EstDeMot(t[i])) ++i;
        std::size_t j = i;
        while (j < t.size() && invisible(t[j])) ++j;
        if (j == i || j >= t.size() || !EstDeMot(t[j])) break;
        i = j;
      }
      if (i < t.size() && kdt::UniCaractere::EstApostrophe(t[i])) ++i;
    } else {
      i = finSymbole(i);
      // A joiner joins symbols into one (emoji sequences).
      while (i + 1 < t.size() && t[i] == u'\u200D' && !EstBlancPhrase(t[i + 1]) && !invisible(t[i + 1]) &&
             !EstDeMot(t[i + 1]))
        i = finSymbole(i + 1);
    }
    if (const std::size_t unite = DebutPartieCollee(std::u16string_view(t).substr(debut, i - debut))) {
      JetonPhrase premier;
      premier.texte = kdt::ChaineN(t.substr(debut, unite));
      premier.debut = static_cast<int>(debut);
      jetons.push_back(std::move(premier));
      JetonPhrase second;
      second.texte = kdt::ChaineN(t.substr(debut + unite, i - debut - unite));
      second.debut = static_cast<int>(debut + unite);
      jetons.push_back(std::move(second));
      continue;
    }
    JetonPhrase j;
    j.texte = kdt::ChaineN(t.substr(debut, i - debut));
    j.debut = static_cast<int>(debut);
    jetons.push_back(std::move(j));
    const std::u16string_view lu = std::u16string_view(t).substr(debut, i - debut);
    // (Not before a hyphen: «Donnez-en», «Dis-moi» are one word and a pronoun.)
    const bool tiret = i < t.size() && (t[i] == u'-' || t[i] == u'\u2011');
    const int extras = PeutValoirDeuxMots(lu) ? 1
                       : !tiret && ((jetons.size() == 1 && PeutEtreElisionSoudee(lu)) || EstElisionSoudeeCourante(lu))
                           ? 2
                           : 0;
    for (int e = 0; e < extras; ++e) {
      JetonPhrase x;
      x.texte = kdt::ChaineN(u"");
      x.debut = static_cast<int>(debut);
      x.extra = true;
      jetons.push_back(std::move(x));
    }
  }
  ApparieSignes(jetons);
  auto phrase = std::make_unique<PhraseImpl>();
  phrase->jetons_ = std::move(jetons);
  phrase->texte_ = texte.EstNulle() ? kdt::ChaineN("") : texte;
  return phrase;
}

// Built apart, so that a token within the phrase costs no guard test.
const JetonPhrase& PhraseImpl::JetonVide() {
  static const JetonPhrase kVide;
  return kVide;
}

int PhraseImpl::DonneTypeOuverture(int jeton) const {
  const char16_t c = PremierCarDuJeton(jeton);
  if (c == 0x2018 || c == 0x201C) return 0;
  if (jeton < 0 || jeton >= NbJetons()) return 0;
  if (ouverturesImpaires_.size() != jetons_.size()) {
    // One pass for the whole phrase: the parity of each sign seen so far.
    std::unordered_map<char16_t, bool> impair;
    ouverturesImpaires_.assign(jetons_.size(), false);
    for (std::size_t j = 0; j < jetons_.size(); ++j) {
      const kdt::ChaineN& t = jetons_[j].texte;
      ouverturesImpaires_[j] = impair[t[0]];
      if (t.Longueur() == 1) impair[t[0]] = !impair[t[0]];
    }
  }
  return ouverturesImpaires_[static_cast<std::size_t>(jeton)] ? 2 : 0;
}

void PhraseImpl::AppariePhraseDansParagraphe(const PhraseImpl& paragraphe, int decalage) {
  dansGuillemets_.clear();
  const std::vector<JetonPhrase>& autres = paragraphe.jetons_;
  const int fin = decalage + static_cast<int>(texte_.Longueur());
  // The paragraph's token at a paragraph offset, or null.
  const auto jetonA = [&](int debut) -> const JetonPhrase* {
    const auto it =
        std::lower_bound(autres.begin(), autres.end(), debut, [](const JetonPhrase& j, int d) { return j.debut < d; });
    return it != autres.end() && it->debut == debut ? &*it : nullptr;
  };
  for (JetonPhrase& j : jetons_) {
    if (j.niveauIntron == 0) continue;
    const JetonPhrase* p = jetonA(decalage + j.debut);
    if (!p || p->typeJumeau != 2 || p->texte != j.texte) continue;
    const int jumeau = autres[static_cast<std::size_t>(p->noJetonJumeau)].debut;
    if (j.typeJumeau == 0) {
      if (jumeau >= decalage && jumeau < fin) continue;
      j.typeJumeau = jumeau < decalage ? 3 : 4;
    } else if (j.noJetonJumeau < 0 || decalage + jetons_[static_cast<std::size_t>(j.noJetonJumeau)].debut != jumeau) {
      continue;
    }
    j.niveauIntron = p->niveauIntron;
  }
  motColleApres_ = kdt::ChaineN(u"");
  if (jetons_.empty()) return;
  const auto dernier = std::lower_bound(autres.begin(), autres.end(), decalage + jetons_.back().debut,
                                        [](const JetonPhrase& j, int d) { return j.debut < d; });
  if (dernier != autres.end() && dernier + 1 != autres.end() && dernier->debut == decalage + jetons_.back().debut &&
      dernier->nbBlancsApres == 0 && (dernier + 1)->debut >= fin && !(dernier + 1)->texte.EstVide())
    motColleApres_ = (dernier + 1)->texte;
}

namespace {
// Whether the text of tokens up to fin - 1 has one blank after token n.
bool BlancApresJeton(const PhraseImpl& phrase, int n, int fin) {
  return n + 1 < fin && phrase.Jeton(n).nbBlancsApres > 0;
}
}  // namespace

void EcritTexteJetons(const PhraseImpl& phrase, int debut, int fin, kdt::ChaineN& sortie) {
  const int premier = debut < 0 ? 0 : debut, dernier = std::min(fin, phrase.NbJetons());
  // Measured first, so that the text grows at most once.
  std::size_t longueur = 0;
  for (int n = premier; n < dernier; ++n)
    longueur += phrase.Jeton(n).texte.Longueur() + (BlancApresJeton(phrase, n, fin) ? 1 : 0);
  kdt::AjusteTexte(sortie, longueur);
  std::u16string texte = sortie.Libere();
  texte.clear();
  texte.reserve(longueur);
  for (int n = premier; n < dernier; ++n) {
    texte += phrase.Jeton(n).texte.U16();
    if (BlancApresJeton(phrase, n, fin)) texte.push_back(u' ');
  }
  sortie = kdt::ChaineN(std::move(texte));
}

char16_t DernierCarJetons(const PhraseImpl& phrase, int debut, int fin) {
  const int premier = debut < 0 ? 0 : debut;
  // From the end, skipping empty tokens, without writing the text.
  for (int n = std::min(fin, phrase.NbJetons()) - 1; n >= premier; --n) {
    if (BlancApresJeton(phrase, n, fin)) return u' ';
    const kdt::ChaineN& t = phrase.Jeton(n).texte;
    if (!t.EstVide()) return t[t.Longueur() - 1];
  }
  return 0;
}

kdt::ChaineN PhraseImpl::DonneTexte(int debut, int fin, bool, bool) const {
  kdt::ChaineN texte;
  EcritTexteJetons(*this, debut, fin, texte);
  return texte;
}

kdt::ChaineN PhraseImpl::DonneChaineOrigAnalyse(int debut, int fin) const {
  if (debut < 0) debut = 0;
  if (fin > NbJetons()) fin = NbJetons();
  if (fin <= debut) return kdt::ChaineN(u"");
  const int a = DebutJetonDansTexteOrigAnalyse(debut), b = FinJetonDansTexteOrigAnalyse(fin - 1);
  if (a < 0 || b < a) return kdt::ChaineN(u"");
  return texte_.SousChaine(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
}

bool PhraseImpl::EstUnSegmentFormate(int debut, int fin, unsigned genre, bool) const {
  return std::any_of(formates_.begin(), formates_.end(), [&](const SegmentFormate& s) {
    return static_cast<unsigned>(s.genre) == genre && s.debut <= debut && fin <= s.fin;
  });
}

void PhraseImpl::AjouteSegmentFormate(int debut, int fin, int genre) { formates_.push_back({debut, fin, genre}); }

bool PhraseImpl::EstDebutSegmentFormate(int jeton, int genre) const {
  return std::any_of(formates_.begin(), formates_.end(),
                     [&](const SegmentFormate& s) { return s.genre == genre && s.debut == jeton; });
}

int PhraseImpl::DonneFinSegmentFormate(int jeton, int genre) const {
  for (const SegmentFormate& s : formates_)
    if (s.genre == genre && s.debut == jeton) return s.fin;
  return jeton;
}

const PhraseImpl::NPsPotentiels& PhraseImpl::DonneNPsPotentiels() const {
  if (npsPotentiels_) return *npsPotentiels_;
  NPsPotentiels& index = npsPotentiels_.emplace();
  const std::u16string_view t = texte_.U16();
  const std::vector<NPPotentiel> noms = ListeNPsPotentiels(t);
  for (std::size_t n = 0; n < noms.size(); ++n) {
    const NPPotentiel& nom = noms[n];
    index.longueurMax = std::max(index.longueurMax, nom.back().second - nom.front().first);
    for (const auto& [debut, fin] : nom) {
      index.mots.push_back({debut, fin - debut, n});
      index.nomParFinDeMot.emplace(fin, n);
    }
  }
  // Ordered by the text from each word on, as far as the longest name
  // reaches: the words that a text of any length starts are then together.
  const std::size_t portee = index.longueurMax;
  std::stable_sort(index.mots.begin(), index.mots.end(), [t, portee](const MotNP& a, const MotNP& b) {
    return t.substr(a.debut, portee) < t.substr(b.debut, portee);
  });
  return index;
}

std::size_t PhraseImpl::LongueurMaxNPsPotentiels() const { return DonneNPsPotentiels().longueurMax; }

int PhraseImpl::FrequenceChaineDansNPsPotentiels(const kdt::ChaineN& texte, int plafond, int* suites) const {
  const NPsPotentiels& index = DonneNPsPotentiels();
  const std::u16string_view cherche = texte.Vue();
  const std::size_t n = cherche.size();
  if (n == 0) {
    if (suites) *suites = plafond;
    return 0;
  }
  // An occurrence starts at a word of a name, so the text from that word
  // starts with this one, and ends at the end of a word of the same name.
  const std::u16string_view t = texte_.U16();
  const auto premier = n > index.longueurMax
                           ? index.mots.end()
                           : std::partition_point(index.mots.begin(), index.mots.end(),
                                                  [&](const MotNP& m) { return t.substr(m.debut, n) < cherche; });
  const auto dernier = std::partition_point(premier, index.mots.end(),
                                            [&](const MotNP& m) { return t.substr(m.debut, n) == cherche; });
  if (suites) *suites = static_cast<int>(std::min<std::ptrdiff_t>(dernier - premier, plafond));
  int compte = 0;
  for (auto m = premier; m != dernier && compte < plafond; ++m) {
    const auto fin = index.nomParFinDeMot.find(m->debut + n);
    compte += fin != index.nomParFinDeMot.end() && fin->second == m->nom;
  }
  return compte;
}

int Segment::DebutDansTextePhrase() const { return phrase_ ? phrase_->DebutJetonDansTexteOrigAnalyse(debut_) : 0; }

int Segment::FinDansTextePhrase() const {
  if (!phrase_) return 0;
  return fin_ > debut_ ? phrase_->FinJetonDansTexteOrigAnalyse(fin_ - 1) : DebutDansTextePhrase();
}

char16_t Segment::DonneCaractereDevant() const {
  if (!phrase_) return 0;
  const int o = DebutDansTextePhrase();
  return o > 0 ? phrase_->DonneTexteOrig()[static_cast<std::size_t>(o - 1)] : 0;
}

const Segment* Segment::PremierAncetreAvecResultatsMotsManquants() const {
  for (const Segment* s = this; s; s = s->parent_)
    if (s->aResultatsMotsManquants_) return s;
  return nullptr;
}

std::vector<Segment> DecoupeEnSegments(PhraseImpl& phrase, int maxJetons, bool auPointVirgule) {
  std::vector<Segment> segments;
  if (maxJetons < 1) maxJetons = 1;
  const int n = phrase.NbJetons();
  int debut = 0;
  while (debut < n) {
    int fin = n;
    for (int p = debut; auPointVirgule && p + 1 < n && p < debut + maxJetons; ++p)
      if (phrase.LgJetonDansTexteOrigAnalyse(p) == 1 && phrase.PremierCarDuJeton(p) == u';') {
        fin = p + 1;
        break;
      }
    if (fin - debut > maxJetons) {
      fin = debut + maxJetons;
      for (int p = debut + maxJetons - 1; p > debut; --p) {
        const char16_t c = phrase.PremierCarDuJeton(p);
        if (phrase.LgJetonDansTexteOrigAnalyse(p) == 1 &&
            (c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u',' || c == u':' || c == u'\u2026')) {
          fin = p + 1;
          break;
        }
      }
    }
    segments.emplace_back(&phrase, debut, fin);
    debut = fin;
  }
  return segments;
}

struct PhraseImpl::EtatAnalyse {
  std::mutex mutex;
  std::condition_variable fin;
  bool enCours = false;
  std::thread::id fil;
};

void PhraseImpl::MetsAnalyseEnCours(bool oui) {
  if (!etatAnalyse_) etatAnalyse_ = std::make_shared<EtatAnalyse>();
  {
    std::lock_guard<std::mutex> verrou(etatAnalyse_->mutex);
    etatAnalyse_->enCours = oui;
    etatAnalyse_->fil = std::this_thread::get_id();
  }
  if (!oui) etatAnalyse_->fin.notify_all();
}

bool PhraseImpl::EstAnalyseEnCours() const {
  if (!etatAnalyse_) return false;
  std::lock_guard<std::mutex> verrou(etatAnalyse_->mutex);
  return etatAnalyse_->enCours;
}

void PhraseImpl::AttendsAnalyseFinie(int) const {
  if (!etatAnalyse_) return;
  std::unique_lock<std::mutex> verrou(etatAnalyse_->mutex);
  if (etatAnalyse_->fil == std::this_thread::get_id()) return;
  etatAnalyse_->fin.wait(verrou, [this] { return !etatAnalyse_->enCours; });
}

void PhraseImpl::AjouteTrace(const kdt::ChaineN& texte, long a, long b) {
  traces_.push_back(texte.PreteUTF8() + " " + std::to_string(a) + " " + std::to_string(b));
}

kdt::ChaineN Segment::DonneTexteIncluantFilles() const {
  return phrase_ ? phrase_->DonneTexte(debut_, fin_) : kdt::ChaineN("");
}

char16_t Segment::DernierCar() const { return phrase_ ? DernierCarJetons(*phrase_, debut_, fin_) : 0; }

int PhraseImpl::DonneGenreJeton(int jeton) const {
  const char16_t c = PremierCarDuJeton(jeton);
  return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c) ? 1 : 0;
}

bool PhraseImpl::EstPositionEntreGuillemets(int jeton) const {
  if (jeton < 0 || jeton >= NbJetons()) return false;
  if (dansGuillemets_.size() != jetons_.size()) {
    const std::size_t n = jetons_.size();
    dansGuillemets_.assign(n, false);
    const auto marque = [&](std::size_t debut, std::size_t fin) {
      for (std::size_t k = debut; k < fin && k < n; ++k) dansGuillemets_[k] = true;
    };
    for (std::size_t k = 0; k < n; ++k) {
      const JetonPhrase& j = jetons_[k];
      if (j.niveauIntron == 0 || j.texte.Longueur() != 1 || FamilleIntron(j.texte[0]) != 0) continue;
      if (j.typeJumeau == 2 && j.noJetonJumeau > static_cast<int>(k))
        marque(k + 1, static_cast<std::size_t>(j.noJetonJumeau));
      else if (j.typeJumeau == 4)
        marque(k + 1, n);
      else if (j.typeJumeau == 3)
        marque(0, k);
    }
  }
  return dansGuillemets_[static_cast<std::size_t>(jeton)];
}

bool PhraseImpl::TacheEstCompletee(int) const { return etatAnalyse_ && !EstAnalyseEnCours(); }

namespace {
bool EstDebutDeMotColle(char16_t c) {
  return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c) || kdt::UniCaractere::EstApostrophe(c);
}
}  // namespace

int PhraseImpl::DonneFinMotColleApresSigne(int fin) const {
  if (fin <= 0 || fin > NbJetons() || EstDebutDeMotColle(PremierCarDuJeton(fin - 1))) return fin;
  int g = fin;
  while (g < NbJetons() && DebutJetonDansTexteOrigAnalyse(g) == FinJetonDansTexteOrigAnalyse(g - 1) &&
         EstDebutDeMotColle(PremierCarDuJeton(g)))
    ++g;
  return g;
}
