// Proper-noun and case-pattern word predicates: category 68 with its traits
// and inflection information, the proper-noun trait mask, the case pattern
// of a reading and of its neighbours. No effect; any thread that owns the
// readings.
#include "mots/predicats_noms_propres_casse.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/relais_analex.h"

#include <string>

namespace {
// Tests readings for proper-noun status (category 68), inflection codes, lexicon flags and letter
// case. Several tests first refuse readings with blocking lexical traits, then combine codes with
// gender, number or the initial sound. Others look beyond the reading, through searches to the
// left and right or through the analyser relay. The last one matches a form, alone or joined to a
// proper noun, against a text list carried by a word with trait 4099.
bool NomPropre(Mot* m) { return m->EstCategorie(68); }
}  // namespace

bool EstCategNomPropre68SaufTraitsMasqueA(Mot* m) { return NomPropre(m) && !m->ATraitsLexicauxBloquants(); }

bool EstCategInitialeOuCategNomPropre68EtTrait1212(Mot* m) {
  // Trait 1212 is asked only of the proper noun; category 83 passes without it.
  return (NomPropre(m) && m->ATrait(1212)) || m->EstCategorie(83);
}

bool EstCategNomPropre68EtTrait1415(Mot* m) { return NomPropre(m) && m->ATrait(1415); }

bool EstCategNomPropre68EtTrait2137A2144(Mot* m) {
  if (!NomPropre(m)) return false;
  // One listed trait is enough. 2143 is not in the list, so a proper noun with that trait alone is
  // refused.
  for (typTrait t : {2138, 2141, 2142, 2139, 2140, 2137, 2144})
    if (m->ATrait(t)) return true;
  return false;
}

bool EstCategNomPropre68EtInfoFlexion1811(Mot* m) { return NomPropre(m) && m->DonneInfoFlexion(1811); }
bool EstCategNomPropre68EtInfoFlexion1645(Mot* m) { return NomPropre(m) && m->AInfoFlexionSauf(1645); }

bool EstCategNomPropre68EtInfoFlexion1524Ou1560Ou1811Ou1647(Mot* m) {
  return NomPropre(m) && (m->DonneInfoFlexion(1524) || m->DonneInfoFlexion(1560) || m->DonneInfoFlexion(1811) ||
                          m->DonneInfoFlexion(1647));
}

bool EstCategNomPropre68EtInfoFlexion1692Ou1532(Mot* m) {
  return NomPropre(m) && (m->DonneInfoFlexion(1692) || m->DonneInfoFlexion(1532));
}

bool EstCategNomPropre68EtNeufInfosFlexion(Mot* m) {
  if (!NomPropre(m)) return false;
  // Unlike the trait loop above, this one needs every code: the first one absent ends the test
  // with false.
  for (std::uint16_t i : {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511})
    if (!m->DonneInfoFlexion(i)) return false;
  return true;
}

bool EstPasEtatCasseEgal1(Mot* m) { return m->DonneEtatCasse() != 1; }

bool Mot::EstEtatCasseEgal2EtAutres() {
  // True only for an isolated case: the reading has state 2 and neither search finds another word
  // in that state.
  return DonneEtatCasse() == 2 && !TrouveMotAGauche(EstEtatCasseEgal2, false, false) &&
         !TrouveMotADroite(EstEtatCasseEgal2, false, false);
}

bool EstInfoFlexion1783SansTraitsMasqueA(Mot* m) {
  if (m->ATraitsLexicauxBloquants()) return false;
  // EstDrapeau8 cancels only the route through 1783. A reading with that flag can still pass with
  // trait 1177 plus either 1127 or 1370.
  return (m->DonneInfoFlexion(1783) && !m->EstDrapeau8()) || (m->ATrait(1177) && (m->ATrait(1127) || m->ATrait(1370)));
}

bool EstInfoFlexion1783SansTraitsMasqueAOuTrait4202(Mot* m) {
  // Trait 4202 is tested outside the blocking check, so it admits a reading that the first test
  // refused for its blocking traits.
  return EstInfoFlexion1783SansTraitsMasqueA(m) || m->ATrait(4202);
}

bool EstInfoFlexion1783SansTraitsMasqueAOuTrait4202OuMotCher(Mot* m) {
  return EstInfoFlexion1783SansTraitsMasqueAOuTrait4202(m) || m->EstMotFixe(MotFixeCher);
}

bool EstInfoFlexion1783SansTraitsMasqueAOuNombreApres(Mot* m) {
  // A category 70 word qualifies through the word found on its left, not through its own codes.
  return EstInfoFlexion1783SansTraitsMasqueA(m) ||
         (m->EstCategorie(70) && m->TrouveMotAGauche(EstInfoFlexion1783SansTraitsMasqueA, false, true));
}

// ---- Lexicon flags, place names and case ----

namespace {

bool MasqueA(Mot* m) { return m->ATraitsLexicauxBloquants(); }
// A plural form gives 2 & 1 = 0 and then passes only if the word varies in number.
bool SingulierOuVariable(Mot* m) { return (m->DonneNombre() & 1) || m->VarieEnNombre(); }
bool EstTrait4099Local(Mot* m) { return m->ATrait(4099); }
bool EstNomPropre68Local(Mot* m) { return m->EstCategorie(68); }

// One of the items of the word's trait-4099 list (separated by U+000B) is t.
bool ListeContient(const Mot* porteur, const std::u16string& t) {
  const std::u16string liste = porteur->DonneTexteTraitComplet(4099, 7, false, false).U16();
  std::size_t debut = 0;
  // For a list of two items, «a» and «bc», of total length 4, the passes read 0 to 1, then 2 to 4;
  // the start then becomes 5 and the loop ends. Setting the end to the list size when no separator
  // is left is what makes the last item count.
  while (debut <= liste.size()) {
    std::size_t fin = liste.find(u'\v', debut);
    if (fin == std::u16string::npos) fin = liste.size();
    // Whole items are compared, so a form that is only part of an item does not match. Empty items
    // are skipped, hence an empty text is never found.
    if (fin > debut && liste.compare(debut, fin - debut, t) == 0) return true;
    debut = fin + 1;
  }
  return false;
}

}  // namespace

bool EstInfoFlexion1783Probable(Mot* m) {
  return !MasqueA(m) && m->DonneInfoFlexion(1783) && EstLectureProbable(m);
}
bool EstDrapeauLexieEtOrigine0OuInfoFlexion1641(Mot* m) {
  if (!m->ADrapeauLexie()) return false;
  // Either the attribute and the origin are both 0, or code 1641 and lexical trait 20 are both
  // present; the lexicon flag is needed in both cases.
  return (m->DonneAttributOctet() == 0 && m->DonneOrigine() == 0) ||
         (m->DonneInfoFlexion(1641) && m->ATraitLexical20());
}
bool EstDrapeauLexieSeulSurSonEtendue(Mot* m) {
  if (!EstDrapeauLexieEtOrigine0OuInfoFlexion1641(m)) return false;
  const RelaisAnalex* a = m->DonneAnalex();
  // Without an analyser relay there is nothing to search for a competing reading, and the answer
  // is true.
  return !a || !a->TrouveAutreLecture(m, EstLectureDeBaseSansRegionalisme, false, false);
}
bool EstCategNomPropre68EtDrapeauLexie(Mot* m) { return NomPropre(m) && EstDrapeauLexieEtOrigine0OuInfoFlexion1641(m); }

bool EstNomPropreInfoFlexion1560(Mot* m) {
  if (!NomPropre(m) || MasqueA(m) || m->DonneAttributOctet() > 2) return false;
  // Code 1560 settles the matter whatever the gender, number or first letter; the conditions below
  // apply only to names that rely on 1811.
  if (m->AInfoFlexionSauf(1560)) return true;
  if (!m->AInfoFlexionSauf(1811) || m->EstSymbole() || !SingulierOuVariable(m)) return false;
  // A feminine name passes with any initial, a masculine one only if it begins with a vowel.
  return m->DonneGenre() == 2 || m->CommenceParVoyelle();
}
bool EstNomPropreInfoFlexion1524Ou1647Singulier(Mot* m) {
  if (MasqueA(m)) return false;
  // The number condition concerns 1647 only; 1524 is accepted in the plural too. The category is
  // not tested here, despite the name.
  return m->AInfoFlexionSauf(1524) || (m->AInfoFlexionSauf(1647) && SingulierOuVariable(m));
}
bool EstNomPropreInfoFlexion1811MasculinSingulierConsonne(Mot* m) {
  return !MasqueA(m) && NomPropre(m) && m->AInfoFlexionSauf(1811) && !m->AInfoFlexionSauf(1560) &&
         m->DonneGenre() == 1 && SingulierOuVariable(m) && m->CommenceParConsonne();
}
bool EstNomPropreInfoFlexion1647Ou1811Pluriel(Mot* m) {
  // Number must be strictly plural: 3 is refused, and so is a form that varies in number.
  if (MasqueA(m) || m->DonneNombre() != 2 || m->VarieEnNombre()) return false;
  // Code 1560 and trait 1219 exclude a word only on the 1811 route; they have no effect when 1647
  // is present.
  return m->AInfoFlexionSauf(1647) || (m->AInfoFlexionSauf(1811) && !m->AInfoFlexionSauf(1560) && !m->ATrait(1219));
}

bool EstDrapeauMorpho4EtCommenceParMajuscule(Mot* m) { return m->EstDrapeauMorpho4() && m->CommenceParMajuscule(); }
bool EstFormeCasseEgaleOuPrefixe(Mot* a, Mot* b) {
  const kdt::ChaineN& fa = a->DonneChaineCasse();
  const kdt::ChaineN& fb = b->DonneChaineCasse();
  if (fa.U16() == fb.U16()) return true;
  // When one form begins with the other, the longer one must not be a compound. The next line
  // applies the same rule with the roles exchanged, so the order of the arguments does not matter.
  if (fa.CommencePar(fb) && !EstCompose(a)) return true;
  return fb.CommencePar(fa) && !EstCompose(b);
}
bool EstNomListeParTrait4099(Mot* m) {
  const std::u16string& forme = m->DonneChaine().U16();
  if (Mot* porteur = m->TrouveMotADroite(EstTrait4099Local, true, true)) {
    // The form alone is tried first, then the proper noun on the left, a space and the form. Once
    // a carrier of the list is found on the right, the answer is decided in this block and the
    // layout below is not tried.
    if (ListeContient(porteur, forme)) return true;
    Mot* nom = m->TrouveMotAGauche(EstNomPropre68Local, true, true);
    return nom && ListeContient(porteur, nom->DonneChaine().U16() + u" " + forme);
  }
  // Here the proper noun follows the form and the carrier is sought to the right of that noun, so
  // the text compared is the form, a space, then the noun.
  Mot* nom = m->TrouveMotADroite(EstNomPropre68Local, true, true);
  Mot* porteur = nom ? nom->TrouveMotADroite(EstTrait4099Local, true, true) : nullptr;
  return porteur && ListeContient(porteur, forme + u" " + nom->DonneChaine().U16());
}
