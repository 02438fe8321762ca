/*
 * Matches the semantic descriptors of a form and of its word against a wanted class. One path asks
 * for compatibility through the class hierarchy, the other for an exact pair of codes and, if
 * wanted, its value. Both look at the form's own descriptors before the word's.
 */
#include "cooc/classes_semantiques.h"
#include "dico/formes/info_forme_dico_francais.h"

namespace rdico {

namespace {
constexpr std::uint16_t kChose = 1511, kAnimalEvolue = 1607, kEtreHumain = 1645, kPlante = 1886, kGroupeDHumains = 1903,
                        kPartieDEtreVivant = 1928, kPartieDEtreVivantB = 1941, kPartieDeVegetal = 1942;

// k is class b or above it, a "thing" never standing for a human being.
bool EstDeClasseSaufHumainChose(std::uint16_t b, std::uint16_t k) {
  return EstClasseDe(b, k) && !(k == kChose && EstClasseDe(b, kEtreHumain));
}
}  // namespace

// The descriptor is (d, b), the request (r, k). A pair of d and r with no branch here is
// incompatible, and so is an r other than 0, 581 or 582.
bool EstCompatibleSemantiquement(std::uint16_t d, std::uint16_t b, std::uint16_t r, std::uint16_t k) {
  switch (r) {
    case 0:
      if (d == 0) return EstDeClasseSaufHumainChose(b, k);
      if (d == 582) return EstClasseAvecDrapeau3(k) && EstClasseDe(b, k);
      if (d == 581) return EstClasseAvecDrapeau4(k) && EstDeClasseSaufHumainChose(b, k);
      return false;
    case 582:
      if (d == 0) {
        if (!EstClasseDe(b, kPartieDEtreVivant)) return false;
        // k is an evolved animal or above: not a part of a plant; a plant or above: not a part of a living being.
        if (EstClasseDe(kAnimalEvolue, k)) return !EstClasseDe(b, kPartieDeVegetal);
        if (EstClasseDe(kPlante, k)) return !EstClasseDe(b, kPartieDEtreVivantB);
        return false;
      }
      // Either way of matching is enough. The recursion ends after one step, since with d at 0 no
      // branch calls the function again.
      if (d == 582) return EstCompatibleSemantiquement(0, b, 0, k) || EstCompatibleSemantiquement(0, b, 582, k);
      return false;
    case 581:
      if (d == 0) return EstClasseDe(b, kGroupeDHumains) && EstClasseDe(kEtreHumain, k);
      if (d == 581) return EstCompatibleSemantiquement(0, b, 0, k) || EstCompatibleSemantiquement(0, b, 581, k);
      return false;
    default:
      return false;
  }
}

bool InfoFormeDicoFrancais::ADescripteurCompatible(std::uint16_t classe) const {
  const ListeDescripteurs* listes[] = {&Descripteurs, &InfoMot->Descripteurs};
  for (const ListeDescripteurs* liste : listes)
    for (const DescripteurSemantique& d : *liste)
      if (d.EstValide(false) && EstCompatibleSemantiquement(d.Code1, d.Code2, 0, classe)) return true;
  return false;
}

bool DescripteurSemantique::Correspond(std::uint16_t code1, std::uint16_t code2, ValeurTrait* sortie, bool strict,
                                       const LecteurValeursDifferees* lecteur) {
  // Written before the tests, so a failed match still leaves the integer 0 in the output.
  if (sortie) *sortie = ValeurTrait::Entier(0);
  if (Code2 != code2 || Code1 != code1 || !EstValide(strict)) return false;
  if (!sortie) return true;
  // The read is put off until the codes match and a value is wanted.
  if (Decalage != 0 && lecteur) lecteur->LisDeuxValeursDifferees(*this);
  // An empty list in Valeur2 hands out Valeur1; a Valeur2 that is not a list leaves the integer 0
  // set above.
  if (Valeur2.Genre() == ValeurTrait::kListe) *sortie = Valeur2.Entrees().empty() ? Valeur1 : Valeur2;
  return true;
}

bool InfoFormeDicoFrancais::TrouveDescripteur(std::uint16_t code1, std::uint16_t code2, ValeurTrait* sortie,
                                              bool certain) {
  const LecteurValeursDifferees* lecteur = InfoMot->Lecteur.get();
  // By reference: values read here stay in the form's own descriptors.
  for (DescripteurSemantique& d : Descripteurs)
    if (d.Correspond(code1, code2, sortie, certain, lecteur)) return true;
  // The word's descriptors are read on copies: the record may be shared.
  for (const DescripteurSemantique& d : InfoMot->Descripteurs) {
    DescripteurSemantique lu = d;
    if (lu.Correspond(code1, code2, sortie, certain, lecteur)) return true;
  }
  return false;
}

}  // namespace rdico
