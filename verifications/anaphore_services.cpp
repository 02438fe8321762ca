// Word and node services the mentions read: the pronoun uses without
// antecedent, the gendered form of a semantic class, the possessor of a
// possessive determiner, the nouns of persons.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "mots/mot.h"
#include "verifications/anaphore_internes.h"

// The subject «il» of an impersonal construction stands for nothing.
bool EstEmploiSansAntecedent(SArbre* tete, SArbre* noeud) {
  return tete && noeud && noeud->mot && noeud->mot->EstMotFixe(MotFixeIl) && tete->DonneDependant(295) == noeud &&
         tete->EstConstructionImpersonnelle(noeud);
}

std::uint16_t SArbre::DonneInfoFlexionSelonGenre(std::uint16_t code) {
  if (!mot) return 0;
  // A noun of the human class without the composite human code.
  const bool humainSimple = code == 1645 && mot->EstCategorie(45) && AInfoFlexionSauf(1645) &&
                            !AInfoFlexionSauf(CalculeCodeCompose(581, 1645));
  if (!humainSimple && !AInfoFlexion(code)) return 0;
  if (!humainSimple && code != 1645) {
    if (code == 1466 || code == 1508 || code == 1509) return VarieEnGenre() ? 0 : 1389;
    return code == 1651 || code == 1780 ? 1389 : 0;
  }
  const std::uint8_t genre = DonneGenreLex();
  if (EstTrait1335SansFeminisationDesTitres()) return genre == 2 ? 1388 : 1389;
  switch (genre) {
    case 1:
      return 1387;
    case 2:
      return 1388;
    case 3:
      return 1389;
    default:
      return 2676;
  }
}

// Attribute 442 reads as the possessor bit (person 1-6 as 1 to 32).
int DonneMarquePossesseur(Mot* mot) {
  if (!mot || mot->EstCategorie(151) || mot->EstCategorie(205)) return 0;
  return mot->DonneAttribut442();
}

bool ContexteAnalyse::EstNomDePersonne(Maman* lien) {
  SArbre* n = lien ? lien->noeud : nullptr;
  if (!n || !n->mot || !n->mot->EstCategorie(45)) return false;
  if (n->mot->EstMotFixe(MotFixeHomme) || n->ATrait(3913)) return true;
  const std::uint8_t g = n->DonneGenreLex();
  return n->VarieEnGenre() && (g == 1 || g == 2) && n->AInfoFlexion(1645);
}
