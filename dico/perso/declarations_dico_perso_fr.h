// The French declarations of the personal-dictionary editor: French as
// language 2, its nine word categories with their labels and inflection
// panel, the attribute trees of each category, the XML tags of the exchange
// format; and the French category, which labels a word with its gender and
// number.
//
// The declaration runs on the thread that declares the framework's
// structures; SortePanneauGenreSeul is a plain byte it writes.
#pragma once

#include <cstdint>
#include <memory>

#include "kdt/chaine.h"
#include "verbule/structures_dicos_perso.h"

namespace rdico {

class CategDicoPersoFR : public CategDicoPerso {
 public:
  using CategDicoPerso::CategDicoPerso;
  // Style bits: 1 add the gender, 2 the number, 4 abbreviate, 8 name both
  // genders; `masqueFormes` has bit (code - 1) for each gender-number form.
  kdt::ChaineN DonneLibelle(const ContextePerso* contexte, std::uint32_t style, bool raisonSociale,
                            std::uint8_t masqueFormes) const override;
};

}  // namespace rdico

// The gender and number suffix (" masculin et féminin", " pl."...) of a word
// with those forms; empty for a mask of 0 or a single form.
kdt::ChaineN DonneSuffixeGenreNombre(std::uint32_t style, std::uint8_t masqueFormes);

void DeclareStructuresDicosPersoFR(rdico::StructuresDicosPerso& structures);
// The shared structures, with the French declarations made once when no one
// made them yet (the French forms read them); thread-safe.
const rdico::StructuresDicosPerso& StructuresDicosPersoFR();
// The kind of the gender-only panel of the last declaration (0 before any).
std::uint8_t DonneSortePanneauGenreSeul();
std::shared_ptr<rdico::CategDicoPersoFR> CreeCategDicoPersoFR(std::uint32_t no, std::uint8_t sorte,
                                                              const ChaineLocalisable& nom,
                                                              const ChaineLocalisable& libelle,
                                                              const ChaineLocalisable& abreviation);

// The attribute lists of the declaration.
rdico::ListeAttributsDicoPerso DonneAttributsCommunsFR(const rdico::StructuresDicosPerso& structures);
rdico::ListeAttributsDicoPerso DonneAttributsNom();
rdico::ListeAttributsDicoPerso DonneAttributsAdjectif();
rdico::ListeAttributsDicoPerso DonneAttributsInterjection();
rdico::ListeAttributsDicoPerso DonneAttributsAdverbe();
rdico::ListeAttributsDicoPerso DonneAttributsLocutionLatine();
rdico::ListeAttributsDicoPerso DonneAttributsNomPropre();
rdico::ListeAttributsDicoPerso DonneAttributsSigle();
rdico::ListeAttributsDicoPerso DonneAttributsVerbe();
rdico::ListeAttributsDicoPerso DonneAttributsPrefixe();
