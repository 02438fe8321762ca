// What the detection messages read of a reading and the phrases they ask of it.
#include <array>

#include "dico/formes/graphies_flexion.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// The straight quote counts as closing too, since the same sign opens and closes.
bool EstGuillemetFermant(char16_t c) {
  return c == u'"' || c == u'\u00BB' || c == u'\u201D' || c == u'\u203A' || c == u'\uFF02';
}

// The first character after the word that is not a blank, or 0.
char16_t PremierCarNonBlancApres(const PhraseImpl& phrase, int fin) {
  const int n = phrase.NbJetons();
  // The search covers at most three tokens from the end of the word, so a blank token before the
  // sign does not hide it.
  for (int j = fin; j < n && j < fin + 3; ++j) {
    const kdt::ChaineN t = phrase.DonneTexte(j, j + 1);
    for (std::size_t i = 0; i < t.Longueur(); ++i)
      if (!kdt::UniCaractere::EstBlanc(t[i])) return t[i];
  }
  return 0;
}

bool ContientUneDes(const kdt::ChaineN& forme, const char16_t* minuscule, const char16_t* majuscule,
                    const char16_t* paire) {
  return forme.Contient(kdt::ChaineN(minuscule)) || forme.Contient(kdt::ChaineN(majuscule)) ||
         forme.Contient(kdt::ChaineN(paire));
}

}  // namespace

bool Mot::EstEnItalique(bool) const {
  return phrase_ && phrase_->EstUnSegmentFormate(DonneDebut(), DonneFin(), 1, false);
}

bool Mot::EstEnGras() const { return phrase_ && phrase_->EstUnSegmentFormate(DonneDebut(), DonneFin(), 2, false); }

// With categorieSeule only the reading's own category counts. Otherwise another reading of
// category 724, italics, or a closing quotation mark after the word is enough: in «mot », the
// space is skipped and the mark is found. The opening side is not examined.
bool Mot::EstEmploiAutonyme(bool categorieSeule) const {
  if (categorieSeule) return DonneCategorie() == 724;
  if (DonneCategorie() == 724 || AAutreLectureDeCategorie(724)) return true;
  if (EstEnItalique()) return true;
  return phrase_ && EstGuillemetFermant(PremierCarNonBlancApres(*phrase_, DonneFin()));
}

bool Mot::ConcerneLigatureOE() const {
  // The pair of plain letters counts as well as the ligature, so «sœur» and «soeur» both answer
  // true without a trait.
  return ContientUneDes(DonneChaine(), u"œ", u"Œ", u"oe") || ATrait(339) || ATrait(338);
}

bool Mot::ConcerneLigatureAE() const { return ContientUneDes(DonneChaine(), u"æ", u"Æ", u"ae"); }

kdt::ChaineN Mot::DonneChaineSuggeree() const { return DonneChaine(); }

kdt::ChaineN Mot::DonneFormeSinguliere() const {
  // Empty for the verb categories and for words without number. Otherwise the current gender and
  // spelling options are kept and only the number is set to 1.
  if (EstCategorie151Ou204A208() || !ANombre()) return kdt::ChaineN();
  return DonneFormeFlechie(0, 0, 0, DonneGenre(), 1, DonneOptionsGraphie());
}

const char* Mot::DonneArticleDefini() const {
  static constexpr std::array<const char*, 8> kArticles = {"le",    "la",     "les",     "les",
                                                           "ledit", "ladite", "lesdits", "lesdites"};
  // The three bits build the index: trait 1067 adds 4, plural 2 and feminine 1, so a feminine
  // plural with the trait gives 7, «lesdites». Number and gender are bit sets, so a value of 3
  // counts as plural or as feminine.
  const int d = ATrait(1067) ? 1 : 0, pl = (DonneNombre() & 2) ? 1 : 0, f = (DonneGenre() & 2) ? 1 : 0;
  return kArticles[static_cast<std::size_t>(4 * d + 2 * pl + f)];
}

const char* Mot::DonneArticleContracte(const Mot& article) const {
  static constexpr std::array<const char*, 12> kContractes = {"du", "des", "des", "dudit", "desdits", "desdites",
                                                              "au", "aux", "aux", "audit", "auxdits", "auxdites"};
  // The article supplies the trait, number and gender, while the category of this reading picks
  // the «au» half of the table. Each group of three holds masculine singular, masculine plural and
  // feminine plural: category 5 with trait 1067 and a feminine plural gives 3 * 3 + 1 + 1 = 11,
  // «auxdites».
  const int d = article.ATrait(1067) ? 1 : 0, pl = (article.DonneNombre() & 2) ? 1 : 0,
            f = (article.DonneGenre() & 2) ? 1 : 0, a = DonneCategorie() == 5 ? 1 : 0;
  return kContractes[static_cast<std::size_t>(3 * (2 * a + d) + pl + f)];
}

// A sentence of this host is plain UTF-16 text, which holds the fine and the
// no-break space alike: the note on missing spaces never applies.
void Mot::AjouteNoteEspaceNombres(typContexte&) const {}

bool Mot::EstPrefixeEnGraphieRectifiee() const {
  if (!EstCategorie(2, false)) return false;
  if (rdico::DonneChoixRectification(contextePerso_) != 1) return false;
  // Trait 3460 is examined first and settles the answer. Trait 1376 matters only for a prefix
  // without it, and each has its own excluding trait.
  if (ATrait(3460)) return !ATrait(991);
  if (ATrait(1376)) return !ATrait(972);
  return false;
}
