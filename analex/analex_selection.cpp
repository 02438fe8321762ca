// Reading selection operations of the passes.
#include <array>

#include "analex/predicats_lectures.h"
#include "analex/selection_lectures.h"
#include "analex/tranches_texte.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "reglages/services_reglages.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {
bool EstCategoriePronom(typCateg c) { return c >= 108 && c <= 150 && c != 111 && c != 135 && c != 147; }
}  // namespace

Mot* IterateurLecturesCorrigees::Suivant() {
  while (suivant_ < liste_.size()) {
    Mot* x = liste_[suivant_++];
    courant_ = x;
    const kdt::ChaineN& w = x->DonneChaineTexte();
    const bool majuscules = chaineling::ASlmtDesMajuscules(w);
    const bool candidat = !rdico::ChainesEgales(x->DonneChaine(), w, majuscules ? 0 : 2) ||
                          (x->ATrait(105) && !(w.Longueur() && kdt::UniCaractere::EstMajuscule(w[0])));
    const typCateg c = x->DonneCategorie();
    if (!candidat || c == 5 || c == 6 || c == 4 || x->EstCategorie(113) || x->FormeCanoniqueContientTrait() ||
        x->EstLocution() || x->EstMotFixe(MotFixeEtreV) || x->EstMotFixe(MotFixeAvoir))
      continue;
    if (chaineling::ContientJusteDesLettres(w) && x->DonneChaine().Longueur() > 3) return x;
  }
  courant_ = nullptr;
  return nullptr;
}

Mot* IterateurNomPropre(const Analex& analex, const ListeMots& liste, bool regleMajuscule) {
  Mot* meilleur = nullptr;
  for (Mot* x : liste) {
    if (!x->EstNonElimine()) continue;
    const kdt::ChaineN& w = x->DonneChaineTexte();
    // A word typed all in capitals is no capitalised name, unless the lexicon
    // spells it so and it names a person: the title «MM» («MM Dupont et Martin»).
    const bool capitale = regleMajuscule && !w.EstVide() && kdt::UniCaractere::EstMajuscule(w[0]) &&
                          (x->DonneEtatCasse() != 2 || (x->DonneEtatCasseLexie() == 2 && EstNomDePersonne(x)));
    // The tests up to the first return only pass readings over: the cheap
    // one that most readings fail comes first, the walk of the form after.
    if (!(x->EstCategorie(68) || capitale) || x->EstDrapeauMorpho4() || x->ContientCar(u' ')) continue;
    const typCateg c = x->DonneCategorie();
    if (EstCategoriePronom(c)) {
      if (!x->EstDrapeauMorpho2() || x->DonneDrapeauxMorpho30() != 0) continue;
      Mot* np = analex.TrouveMotAPosition(x->DonneFin(), EstCategNomPropre68, false, true);
      if (!np || np->DonneChaine().EstVide() || kdt::UniCaractere::EstVoyelleOuH(np->DonneChaine()[0])) continue;
    }
    if (x->EstDrapeau25() && !capitale && !(x->ATrait(1210) && x->ATraitLexical20())) continue;
    // The proper noun presumed for an unknown word typed in lower case (a
    // command or product name) stands alone: it joins no name of several words.
    if (EstNomProprePresumeEnMinuscule(*x)) continue;
    // A reading that rules out any proper noun here.
    if (x->ATrait(1207) || x->ATrait(1370) || x->ATrait(1210) || x->ATrait(1183)) return nullptr;
    if (x->DonneFrequence(false) >= 60 && c != 68 && !EstCategoriePronom(c) && !x->EstMotFixe(MotFixeSaintAdj) &&
        !x->EstMotFixe(MotFixeSaintN))
      return nullptr;
    if (x->DonneDebut() == analex.DonneDebutSegment() &&
        (c == 53 || c == 148 || c == 5 || c == 6 || c == 7 || c == 8 || c == 4 || c == 1))
      return nullptr;
    if (meilleur) {
      if (x->DonneLongueur() < meilleur->DonneLongueur()) continue;
      if (c != 68 && (meilleur->DonneCategorie() == 68 || x->DonneAttributOctet() == 0) &&
          meilleur->DonneAttributOctet() == 0 && meilleur->DonneFrequence(true) >= x->DonneFrequence(true))
        continue;
    }
    meilleur = x;
  }
  return meilleur;
}

Mot* Analex::TrouveLectureMemeEtendue(const ListeMots& liste, int fin, std::uint16_t categorie, bool testGenreNombre,
                                      std::uint8_t masque, bool accepteLexiesCapitales) const {
  for (Mot* x : liste) {
    if (!(x->DonneIdentDico() == rdico::kIdentDicoPlumeralFR) || x->DonneFin() != fin) continue;
    if (x->DonneAttributOctet() != 0 &&
        (!x->ATraitLexical25() || x->ATrait(1420) || (x->ATrait(4308) && !EstRegionQuebecCanada(contexte_))))
      continue;
    if (x->EstDrapeau26() || x->EstDrapeauEtat7() || x->EstRegionalismeActif()) continue;
    if (x->DonneMarquesVariante() & 0x10) continue;
    if (!accepteLexiesCapitales && x->DonneEtatCasseLexie() == 1 && x->DonneEtatCasse() == 2) continue;
    if (categorie != 0 && !x->EstCategorie(categorie)) continue;
    if (testGenreNombre) {
      const std::uint8_t v = static_cast<std::uint8_t>(x->DonneGenre() * 4 + x->DonneNombre());
      if ((v & masque) != masque) continue;
    }
    return x;
  }
  return nullptr;
}

namespace {
// The framework's recogniser of an inclusive-writing ending at the start of
// `t` (stand-in): a mark among «.·-/(», up to six lower-case letters,
// then optionally «)» or a mark and up to two more letters («·e·s»,
// «(e)s», «/ère»), and no letter after. `suffixe` gets the suffix as typed,
// `lettres` its letters, `compte` its length.
// The marks that open such an ending (compared in place: asked for every
// reading filed).
bool EstMarqueSuffixe(char16_t c) {
  return c == u'.' || c == u'-' || c == u'/' || c == u'(' || c == u'\u00B7' || c == u'\u2022';
}

bool TrouveSuffixePourGenreEtNombre(std::u16string_view t, kdt::ChaineN& lettres, kdt::ChaineN& suffixe, int& compte) {
  if (t.empty() || !EstMarqueSuffixe(t[0])) return false;
  const auto minuscule = [&](std::size_t i) {
    return i < t.size() && kdt::UniCaractere::EstLettre(t[i]) && !kdt::UniCaractere::EstMajuscule(t[i]);
  };
  // At most 6 letters, then 2 after a mark: held in place, not on the heap.
  std::array<char16_t, 8> l;
  std::size_t nl = 0;
  std::size_t i = 1;
  while (minuscule(i) && nl < 6) l[nl++] = t[i++];
  if (nl == 0 || minuscule(i)) return false;
  const bool parenthese = t[0] == u'(';
  if (parenthese && (i >= t.size() || t[i] != u')')) return false;
  std::size_t j = i + (i < t.size() && (t[i] == u')' || EstMarqueSuffixe(t[i])) ? 1 : 0);
  if (j > i) {
    std::size_t k = j;
    while (minuscule(k) && k - j < 2) ++k;
    if (k > j && !minuscule(k)) {
      for (std::size_t q = j; q < k; ++q) l[nl++] = t[q];
      i = k;
    } else if (parenthese) {
      i = j;
    }
  }
  if (minuscule(i)) return false;
  kdt::AjusteTexte(lettres, nl);
  lettres.Assigne(std::u16string_view(l.data(), nl));
  kdt::AjusteTexte(suffixe, i);
  suffixe.Assigne(t.substr(0, i));
  compte = static_cast<int>(i);
  return true;
}
}  // namespace

bool Analex::TrouveSuffixeGenreNombre(kdt::ChaineN& lettres, kdt::ChaineN& suffixe, int position, int& compte) const {
  const bool modeMot = EstEnModeMotSeul();
  const int r = modeMot ? 0 : DonneDebutJetonDansTexte(position);
  // The text after the span opens with a mark, or holds no such ending.
  if (static_cast<std::size_t>(r) >= texteSegment_.Longueur() ||
      !EstMarqueSuffixe(texteSegment_[static_cast<std::size_t>(r)]))
    return false;
  const int d = DonneDernierJetonNonVide(position);
  if (!modeMot && finTexteSegment_ > 0 && r >= finTexteSegment_) return false;
  if (d == -1 || !phrase_) return false;
  const int s = (modeMot ? 0 : DonneDebutJetonDansTexte(d)) + phrase_->LgJetonDansTexteOrigAnalyse(d);
  if (s < 2 || !kdt::UniCaractere::EstLettre(texteSegment_[static_cast<std::size_t>(s - 1)]) ||
      !kdt::UniCaractere::EstLettre(texteSegment_[static_cast<std::size_t>(s - 2)]))
    return false;
  const std::size_t finTexte =
      !modeMot && finTexteSegment_ > r ? static_cast<std::size_t>(finTexteSegment_) : texteSegment_.Longueur();
  const std::u16string_view texte =
      TrancheDe(texteSegment_, static_cast<std::size_t>(r), finTexte - static_cast<std::size_t>(r));
  // Heuristic of ours: a hyphen after a blank opens an option («l'option -s»),
  // not the suffix of a doublet.
  if (r > s && !texte.empty() && ClassesCar::EstTiretOuTDU(texte[0])) return false;
  if (!TrouveSuffixePourGenreEtNombre(texte, lettres, suffixe, compte)) return false;
  compte += r - s;
  return true;
}
