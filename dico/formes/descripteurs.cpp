#include "dico/formes/info_forme_dico_francais.h"

namespace rdico {

bool DescripteurSemantique::Correspond(std::uint16_t code1, std::uint16_t code2, ValeurTrait* sortie, bool strict,
                                       const LecteurValeursDifferees* lecteur) {
  if (sortie) *sortie = ValeurTrait::Entier(0);
  if (Code2 != code2 || Code1 != code1 || !EstValide(strict)) return false;
  if (!sortie) return true;
  if (Decalage != 0 && lecteur) lecteur->LisDeuxValeursDifferees(*this);
  if (Valeur2.Genre() == ValeurTrait::kListe) *sortie = Valeur2.Entrees().empty() ? Valeur1 : Valeur2;
  return true;
}

bool InfoFormeDicoFrancais::TrouveDescripteur(std::uint16_t code1, std::uint16_t code2, ValeurTrait* sortie,
                                              bool certain) {
  const LecteurValeursDifferees* lecteur = InfoMot->Lecteur.get();
  for (DescripteurSemantique& d : Descripteurs)
    if (d.Correspond(code1, code2, sortie, certain, lecteur)) return true;
  for (DescripteurSemantique& d : InfoMot->Descripteurs)
    if (d.Correspond(code1, code2, sortie, certain, lecteur)) return true;
  return false;
}

}  // namespace rdico
