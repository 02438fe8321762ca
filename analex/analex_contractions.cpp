// The contracted articles «au», «aux», «du», «des» read as two words: the
// preposition over the typed token, the article over the extra token the
// tokeniser put after it.

#include <algorithm>

#include "analex/analex.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// What a contracted token stands for: the preposition, the article's
// number, and whether the token has a determiner use of its own (the
// partitive «du», the indefinite «des»).
struct Contraction {
  NoMotFixe preposition;
  std::uint8_t nombre;
  bool determinantPropre;
};

bool Contracte(const kdt::ChaineN& t, Contraction& c) {
  if (t.Longueur() > 3) return false;  // longer than every contracted article: not copied
  kdt::ChaineN b = t;
  b.Minusculise();
  if (b == kdt::ChaineN("au")) {
    c = {MotFixeAPrep, 1, false};
  } else if (b == kdt::ChaineN("aux")) {
    c = {MotFixeAPrep, 2, false};
  } else if (b == kdt::ChaineN("du")) {
    c = {MotFixeDePrep, 1, true};
  } else if (b == kdt::ChaineN("des")) {
    c = {MotFixeDePrep, 2, true};
  } else {
    return false;
  }
  return true;
}

// A reading of the contraction itself, as the lexicon gives it (trait 1440).
bool EstLectureContractee(const Mot* m) {
  const std::uint16_t c = m->DonneCategorie();
  return m->ATrait(1440) && !m->ATrait(1067) && (c == 5 || c == 6 || c == 53);
}

// Every active reading at `p` takes the elision of the word before it.
bool SuiviDElision(const Analex& a, int p) {
  if (p >= a.DonneFinSegment()) return false;
  bool une = false;
  for (Mot* m : a.LecturesParDebut(p)) {
    if (!m->EstNonElimine()) continue;
    if (!m->PermetElision()) return false;
    une = true;
  }
  return une;
}

}  // namespace

void Analex::ScindeArticlesContractes() {
  if (!phrase_ || EstEnModeMotSeul()) return;
  for (int p = debutSegment_; p + 1 < finSegment_; ++p) {
    if (!phrase_->EstJetonExtra(p + 1) || DonneLgJeton(p) == 0) continue;
    const auto o = static_cast<std::size_t>(DonneDebutJetonDansTexte(p));
    const std::size_t lg = static_cast<std::size_t>(DonneLgJeton(p));
    Contraction c{};
    if (lg > 3 || !Contracte(texteSegment_.SousChaine(o, lg), c)) continue;
    const int fin = p + 2;
    // The complement of «la plupart» is read on the contracted preposition
    // («la plupart des fichiers»): the pronoun takes no «de» + article.
    const ListeMots& avant = LecturesParFin(p);
    const bool apresLaPlupart = std::any_of(avant.begin(), avant.end(), [](Mot* m) {
      return m->EstNonElimine() && m->EstMotFixe(MotFixeLaPlupartPronIndef);
    });
    // The partitive «du» does not stand before a word that takes the elision
    // («du arbre»): «de l’» does, through the two words.
    const bool partitiveExclu = c.nombre == 1 && c.determinantPropre && SuiviDElision(*this, fin);
    kdt::ListePretee<Mot*> listeRetirees;
    ListeMots& retirees = *listeRetirees;
    bool contracte = false;
    for (Mot* m : LecturesParDebut(p)) {
      if (m->DonneFin() != fin || !EstLectureContractee(m)) continue;
      contracte = true;
      if (m->DonneCategorie() == 53 ? !c.determinantPropre || partitiveExclu : !apresLaPlupart) retirees.push_back(m);
    }
    // Only where the lexicon read the token as a contraction.
    if (!contracte) continue;
    Mot* preposition = DonneCopieMotFixe(c.preposition);
    Mot* article = DonneCopieMotFixe(MotFixeLeDet);
    if (!preposition || !article) {
      delete preposition;
      delete article;
      continue;
    }
    const unsigned casse = DonneCasseJeton(p);
    preposition->RemplaceChaines(p, p + 1);
    preposition->MetsEtatCasse(static_cast<std::uint8_t>(casse));
    preposition->MetsDrapeauMorpho0(true);
    preposition->MetsEspaceApres(0, 0);
    article->RemplaceChaines(p + 1, fin);
    // The article has no text of its own: it reads as its form, in capitals
    // only when the token is («AUX»), so that no case check reads the
    // token's capital («Au début») on it.
    kdt::ChaineN forme(c.nombre == 2 ? "les" : "le");
    if (casse == 2) forme.Majusculise();
    article->MetsForme(forme);
    article->MetsFormeSauvee(forme);
    article->MetsTexte(forme);
    article->MetsGenre(c.nombre == 2 ? 3 : 1);
    article->MetsNombre(c.nombre);
    article->MetsEtatCasse(static_cast<std::uint8_t>(casse == 2 ? 2 : 0));
    article->MetsDrapeauMorpho0(true);
    article->MetsDrapeauMorpho1(true);
    article->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
    const bool p1 = ValideNouveauMot(preposition);
    const bool p2 = ValideNouveauMot(article);
    // Both words or neither.
    if (p1 != p2) RetireLecture(p1 ? preposition : article);
    if (!p1 || !p2) continue;
    for (Mot* m : retirees) RetireLecture(m);
  }
}
