// The tone prisms (a vexing word, a segment of several) and the attachment
// prism (a passage that mentions a joined document).
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "analyse/sarbre_navigation.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "verbule/phrase.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/prismes/prismes_a_ecrire.h"
#include "verifications/prismes/prismes_semantiques.h"

namespace {

bool Fixe(const SArbre* n, std::uint16_t f) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(f)); }
SArbre* Parent(const Maman& m) { return m.mere ? m.mere->noeud : nullptr; }

// The value of the weighted trait applies at full weight: accepted, weight
// 128, without the item-4334 flag.
bool PleinPoids(ContexteAnalyse* c, Maman& m, std::int32_t trait) {
  // `d1` is required by the call but not used; only the weight and the second flag decide.
  bool d1 = false, d2 = false;
  std::uint8_t poids = 0;
  return LisValeurSemantique(c, m, trait, &d1, &poids, &d2) && poids == 128 && !d2;
}

// The root of the walk has a finite verb in the imperative.
bool RacineImperative(Maman& m) {
  Maman* racine = m.DonneRacine();
  Mot* w = racine && racine->noeud ? racine->noeud->mot : nullptr;
  return w && w->EstCategorie151Ou206Filtre() && w->DonneModes() == 8;
}

}  // namespace

// Leaves `debut` and `fin` untouched when the word has no segment, so callers must fill them with
// a fallback beforehand.
void DonneEtendueSegment(Mot* w, int& debut, int& fin) {
  const RelaisAnalex* analex = w ? w->DonneAnalex() : nullptr;
  if (const Segment* segment = analex ? analex->DonneSegment() : nullptr) {
    debut = segment->DonneDebut();
    fin = segment->DonneFin();
  }
}

// Needs a node with a word. Two routes need no imperative root: the dependant 24 and the
// short-word traits. The rest demands trait 2389 at full weight, then an imperative root.
bool EstMotVexant(ContexteAnalyse* c, SArbre* n, Maman& m) {
  Mot* w = n->mot;
  SArbre* p = Parent(m);
  if (n->DonneDependantDroite(24) && !n->ATrait(4137)) return true;
  const std::size_t longueur = w->DonneChaine().Vue().size();
  // Trait 1234 accepts up to nine characters, trait 1231 only three to nine. The word must also
  // end the sentence or hang on a parent whose verbal traits are 8.
  if ((n->ATrait(1234) || (n->ATrait(1231) && longueur > 2)) &&
      (n->TermineLaPhrase(c) || (p && p->DonneTraitsVerbaux() == 8)) && longueur < 10 && m.relation != 56)
    return true;
  // The sentence flag of the framework is not kept: only an imperative root
  // makes a vexing noun or word of another class.
  if (!n->ATrait(2389) || !PleinPoids(c, m, 2389)) return false;
  // For category 45, trait 2390 at full weight cancels trait 2389. Each of the three conditions
  // below is true unless its own exception applies, and a single exception is enough to refuse the
  // word.
  if (w->EstCategorie(45) && !(n->ATrait(2390) && PleinPoids(c, m, 2390)) && RacineImperative(m)) {
    SArbre* det = n->DonneDependantGauche(122);
    // False only under a parent that is fixed word 1569, when the noun has neither a determiner
    // 122 nor a dependant 244.
    const bool avoir = !p || !Fixe(p, 1569) || det || n->DonneDependant(244);
    const bool attribut = m.relation != 50 || !p || !p->ATraitSyntaxique(8);
    const bool defaut = !Fixe(n, 879) || det || !Fixe(n->DonneIntroducteur(), 1461);
    if (avoir && attribut && defaut) return true;
  }
  // Category 45 had its chance above, so it is refused here with the other listed categories; what
  // remains needs only the imperative root.
  const std::uint16_t k = w->DonneCategorie();
  if (k == 45 || k == 151 || k == 51 || k == 68 || k == 205 || k == 208 || k == 1) return false;
  return RacineImperative(m);
}

void AjoutePrismeTonVexantSegment(SArbre*, PassePrismes& p, int debut, int fin) {
  AjouteBornePrisme(p.sortie, debut, fin, PrismeCadre(40));
}

// Writes the tone prism and sets the word's mark as two separate outcomes: either can happen
// without the other, but an early return skips both.
void AjoutePrismesTonVexant(SArbre* n, Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  if (w->EstOrigineEntre1Et5(false)) {
    SArbre* parent = Parent(m);
    Maman* racine = m.DonneRacine();
    // These exclusions hold only for words of origin 1 to 5, among them a walk whose root weighs
    // less than 38.
    if (w->EstAbreviation(true) ||
        (m.relation == 1 && parent && parent->mot && parent->mot->AAutreLectureDeCategorie(68)) ||
        n->DonneCategorie() == 724 || w->EstCategorie(724) || (racine && racine->noeud && racine->noeud->poids < 38))
      return;
  }
  if (n->ATraitSyntaxique(53)) return;
  bool fort = false;
  if (VerifieTonVexant(p.contexte, n, m, p, fort)) {
    // The node's own bounds serve when the word belongs to no segment; otherwise the whole segment
    // is underlined.
    int debut = n->DonneDebut(), fin = n->DonneFin();
    DonneEtendueSegment(w, debut, fin);
    AjouteBornePrisme(p.sortie, debut, fin, PrismeCadre(fort ? 39 : 40));
  }
  if (EstMotVexant(p.contexte, n, m)) w->MetsTraitLexical85(true);
}

// Appends to `spans` without clearing it, and adds at most one span per call: the branches at the
// end are exclusive.
void TraitePieceJointe(ContexteAnalyse* c, Maman& m, std::vector<std::pair<int, int>>& spans) {
  SArbre* n = m.noeud;
  if (n->mot->EstOrigineEntre1Et5(false)) return;
  SArbre *sujet = nullptr, *objet = nullptr, *lieu = nullptr;
  bool surParent = false, second = false;
  if (!TrouveMentionPieceJointe(c, m, &sujet, &objet, &lieu, &surParent, &second)) return;
  SArbre* p = Parent(m);
  auto ajoute = [&](int debut, int fin) {
    // Empty or reversed spans are dropped here, so the zero bounds set in the next lambda produce
    // nothing if they are left unchanged.
    if (debut < fin) spans.emplace_back(debut, fin);
  };
  auto ajouteNoeud = [&](SArbre* x, std::uint16_t genre) {
    std::uint16_t debut = 0, fin = 0;
    x->DonneNoeudPorteur()->DonneBornesDetection(&debut, &fin, genre, false);
    ajoute(debut, fin);
  };
  // From the element to the parent's word, or from the parent to the
  // element's right core, by their order.
  auto avecParent = [&](SArbre* x) {
    // With the element's word at 0-6 and the parent's at 10-18, the span is 0-18. If the element
    // does not end before the parent starts, the span runs from the parent's start to the
    // element's right core.
    if (x->mot && p->mot && x->mot->DonneFin() <= p->mot->DonneDebut())
      ajoute(x->mot->DonneDebut(), p->mot->DonneFin());
    else if (p->mot)
      ajoute(p->mot->DonneDebut(), DonneFinNoyauDroit(x));
  };
  // Order matters: a place found along with a subject replaces it as the element, and an object
  // comes before a place alone. Without a parent, every case falls back to the node's own bounds.
  if (sujet && p)
    avecParent(lieu ? lieu : sujet);
  else if (objet && p)
    avecParent(objet);
  else if (lieu && p)
    avecParent(lieu);
  else if (surParent && p)
    ajouteNoeud(p, 17);
  else
    ajouteNoeud(n, second && !surParent ? 16 : 17);
}

void AjoutePrismesPieceJointe(SArbre*, Maman& m, PassePrismes& p) {
  std::vector<std::pair<int, int>> spans;
  TraitePieceJointe(p.contexte, m, spans);
  for (const auto& [debut, fin] : spans) AjouteBornePrisme(p.sortie, debut, fin, PrismeCadre(41));
}
