// Blanks, texts and positions of a reading read by the surface checks.
#include <string_view>

#include "constantes/libelles_categories.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

// The gap before a reading is indexed by the token on its left, hence debut_ - 1; a reading at the
// start gives 0.
int Mot::DonneNbBlancsOrigAvant() const {
  if (!PorteOuverte() || debut_ <= 0) return 0;
  return phrase_->DonneNbBlancsOrig(debut_ - 1);
}

// Looks only at the original text between the end of token fin_ - 1 and the start of token fin_. A
// negative start is raised to 0, and the text size also bounds the loop.
bool Mot::BlancsSuivantsIncluentRetour() const {
  if (!phrase_ || fin_ <= 0 || fin_ > phrase_->NbJetons()) return false;
  const std::u16string_view texte = phrase_->DonneTexteOrig().Vue();
  const int debut = phrase_->FinJetonDansTexteOrigAnalyse(fin_ - 1);
  const int fin = phrase_->DebutJetonDansTexteOrigAnalyse(fin_);
  for (int i = debut < 0 ? 0 : debut; i < fin && i < static_cast<int>(texte.size()); ++i) {
    const char16_t c = texte[static_cast<std::size_t>(i)];
    if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029')
      return true;
  }
  return false;
}

// fin_ is the index just past the reading. At the end of the sentence there is no next token, so
// the character comes from DonneCarColleApres; without a sentence, or with fin_ out of range, the
// result is 0.
char16_t Mot::PremierCarApres() const {
  if (phrase_ && fin_ == phrase_->NbJetons()) return phrase_->DonneCarColleApres();
  if (!phrase_ || fin_ < 0 || fin_ >= phrase_->NbJetons()) return 0;
  return phrase_->PremierCarDuJeton(fin_);
}

// The sizes are compared before the subtraction, which would wrap round for a form shorter than
// the ending.
bool Mot::TerminePar(std::u16string_view fin) const {
  const std::u16string_view f = forme_.Vue();
  return !fin.empty() && f.size() >= fin.size() && f.substr(f.size() - fin.size()) == fin;
}

// An empty form is refused, and only 0 to 9 count, not the digits of other scripts.
bool Mot::NeContientQueDesChiffres() const {
  if (forme_.Longueur() == 0) return false;
  for (char16_t c : forme_.Vue())
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool Mot::EstCategorieDuGroupeQue() const {
  return EstCategorie(170) || EstCategorie(126) || EstCategorie(125) || EstCategorie(19) || EstCategorie(32);
}

bool Mot::EstCategorieDuGroupeQueOuDeterminantExclamatif() const {
  return EstCategorieDuGroupeQue() || EstCategorie(58);
}

void Mot::DonneTexteLemme(kdt::ChaineN& sortie, int) const {
  if (EstVerbe())
    DonneInfinitif(sortie);
  else
    sortie = DonneLemme();
}

void Mot::DonneNomCategorie(kdt::ChaineN& sortie, std::uint16_t* genre) const {
  sortie = LibelleCategorie(categorie_, 2);
  if (genre) *genre = EstCategorieAuNomMasculin(categorie_) ? 2241 : 2242;
}

// Appends to the text already in sortie; the comma depends only on what this call has added. Codes
// 1783 then 1726 with gender 2 add «prénom féminin, nom de famille», and an unlisted code adds
// neither text nor comma.
void Mot::ComposeDescriptionNomPropre(kdt::ChaineN& sortie, const std::vector<std::uint16_t>& codes, int) const {
  bool premier = true;
  auto ajoute = [&sortie, &premier](const char* texte) {
    if (!premier) sortie += kdt::ChaineN(", ");
    sortie += kdt::ChaineN(texte);
    premier = false;
  };
  for (std::uint16_t code : codes) {
    switch (code) {
      case 1783: {
        const std::uint8_t g = DonneGenreMorpho();
        ajoute(g == 2 ? "prénom féminin" : g == 1 ? "prénom masculin" : "prénom masculin ou féminin");
        break;
      }
      case 1726:
        ajoute("nom de famille");
        break;
      case 1213:
        ajoute("nom d’un personnage");
        break;
      case 1524:
        ajoute("nom d’une localité");
        break;
      case 1811:
        ajoute("nom d’une région");
        break;
      case 1647:
        ajoute("nom d’une île");
        break;
      case 1774:
        ajoute("nom d’un astre");
        break;
      case 1532:
        ajoute("raison sociale");
        break;
      case 1692:
        ajoute("marque de commerce");
        break;
      default:
        break;
    }
  }
}
