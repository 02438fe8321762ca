// The identity of a reading's word (its universal identifier, its main
// word) and the readings of related words: the same word under its
// canonical text, the unit without or with an SI prefix.
#include <algorithm>

#include "constantes/libelles_categories.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "verbule/contexte_perso.h"
#include "verbule/identificateur_mot.h"
#include "verbule/recherche_dico.h"

namespace {

// Prefixes of the powers of 1000, from 1 (k) to 8 (Y).
constexpr char16_t kPrefixes[] = u"kMGTPEZY";

// A new reading of `texte` in `categorie`, caller-owned, or null.
Mot* LectureDeCategorie(RelaisAnalex* analex, const kdt::ChaineN& texte, typCateg categorie) {
  if (!analex || texte.EstVide()) return nullptr;
  return analex->CreeMotSelonCritere(texte, 6, ReferenceMot{{}, 0, categorie}, 3, false, false);
}

}  // namespace

// The output is written on each path. It ends up empty when there is no context, no dictionary for
// language 1, or when n is zero or negative, so a caller such as CreeMotPrincipal only has to test
// for an empty text.
void DonneChainePourNoMot(kdt::ChaineN& sortie, const ContextePerso* contexte, int n) {
  const rdico::InterfaceRechercheDico* r = contexte ? contexte->DonneRechercheDicoLangue(1) : nullptr;
  sortie = r && n > 0 ? r->DonneTexteNoMot(static_cast<std::uint32_t>(n)) : kdt::ChaineN();
}

bool Mot::EstFormeDicoMarquee() const {
  const InfoFormeLexie f = DonneInfoForme();
  return f && f->InfoMot && f->EstInfoMotMasque2000004OuBits9Et10();
}

void Mot::DonneIdentificateurUniversel(IdentificateurMotUniversel& sortie) const {
  const kdt::ChaineN categorie = ADrapeauLexie7()
                                     ? kdt::ChaineN("Gentile")
                                     : DonneCategorieDepuisAbreviation(LibelleCategorie(DonneCategorie(), 1));
  sortie = IdentificateurMotUniversel(1, DonneIdentDico(), DonneNoMot(), DonneCategorie(), categorie, forme_,
                                      DonneArticleSelonCategorie(*this), DonneParticuleSelonCategorie(*this),
                                      kdt::ChaineN(), 0, 0, {});
}

// Null when the word is already its own main word or when the main word's number yields no text.
// The search is made by number, with category 0, and the reading returned belongs to the caller.
Mot* Mot::CreeMotPrincipal(RelaisAnalex* analex) const {
  const std::int32_t principal = DonneNoMotPrincipal();
  if (!analex || principal == DonneNoMot()) return nullptr;
  kdt::ChaineN texte;
  DonneChainePourNoMot(texte, contextePerso_, principal);
  if (texte.EstVide()) return nullptr;
  return analex->CreeMotSelonCritere(texte, 1, ReferenceMot{{}, principal, 0}, 9, false, false);
}

bool Mot::ExisteSousFormeCanonique() const {
  // A form class above 1 settles the answer without a search. Otherwise a reading is built from
  // the canonical form just to learn whether one exists, and it is freed on return.
  if (DonneClasseForme() > 1) return true;
  if (!analex_) return false;
  const std::unique_ptr<Mot> m(analex_->CreeMotSelonCritere(
      DonneFormeCanonique(), 2, ReferenceMot{DonneIdentDico().Vue(), DonneNoMot(), DonneCategorie()}, 3, false, false));
  return m != nullptr;
}

bool Mot::EstMultipleDeUnite(const Mot& autre, int& puissance) const {
  // Written before the tests, so the caller gets the power even when the answer is false.
  puissance = DonnePuissancePrefixeUnite();
  if (puissance == 0) return false;
  // The prefix is taken to be one character: «kHz» is looked up as «Hz» in the same category.
  const std::unique_ptr<Mot> u(LectureDeCategorie(analex_, forme_.SousChaine(1), DonneCategorie()));
  if (!u) return false;
  return u->DonneNoMot() == autre.DonneNoMot() || u->EstAbreviationDe(autre);
}

Mot* Mot::DonneUniteAvecPuissance(std::vector<Mot*>& proprietaire, int puissance) const {
  // The bounds on the power keep the index into kPrefixes between 0 and 7, and the length test
  // leaves at least one character for the unit once the prefix is cut.
  if (DonnePuissancePrefixeUnite() == 0 || puissance < 0 || puissance > 8 || forme_.Longueur() < 2) return nullptr;
  kdt::ChaineN texte = forme_.SousChaine(1);
  // Power 0 asks for the bare unit. From «kHz», power 3 takes kPrefixes[2], «G», and gives «GHz».
  if (puissance > 0) texte = kdt::ChaineN(std::u16string(1, kPrefixes[puissance - 1])) + texte;
  std::unique_ptr<Mot> u(LectureDeCategorie(analex_, texte, DonneCategorie()));
  if (!u || (puissance > 0 && !u->ATrait(1198))) return nullptr;
  // The same pointer goes to the front of the list and back to the caller, so it must be deleted
  // only once. It is released after the insertion, so that a failed insertion still frees it.
  proprietaire.insert(proprietaire.begin(), u.get());
  return u.release();
}
