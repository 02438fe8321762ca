// The agreement dispatchers: the tables of agreement functions by relation
// code, run over the links of a complete candidate tree.
#include "verifications/accord.h"

#include <span>

#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "verifications/accord_verbes.h"

namespace {

// A relation code and its agreement function.
struct RegleAccord {
  std::uint16_t relation;
  RappelLienDeCode fonction;
};

// First pass. The determiner comes before the epithets: its correction of
// the noun is what the epithets then agree with.
constexpr RegleAccord kRegles[] = {
    {122, AccordeDeterminantNom},
    // Departure: a numeral after the determiner («les trois quart») quantifies the noun under relation 215 and
    // asks it for the plural as a numeral determiner does.
    {215, AccordeNumeralQuantifiant},
    // Departure: the amount before its currency noun (relation 199, «trois euro») asks it for the plural as a
    // numeral determiner does.
    {199, AccordeMontantNom},
    // «tout» before a determined noun («toute la ville»), once that determiner has settled the noun.
    {257, AccordeToutNom},
    {316, AccordeToutNumeralNu},
    {32, AccordeToutAdjectif},
    {312, AccordeToutRepriseDuSujet},
    {151, AccordeEpitheteNom},
    {150, AccordeEpitheteNom},
    {151, AccordeDemiDevantNom},
    {152, AccordeEpitheteDetacheeApresMeme},
    {150, AccordeDemiDevantNom},
    // «seul» before the determined noun it singles out («seuls les candidats retenus»).
    {289, AccordeEpitheteNom},
    {207, AccordePartieDuJourApposee},
    {244, AccordeNomApresPar},
    {81, AccordeNomNuAuSingulier},
    {81, PondereAdjectifLuCommeObjetNu},
    {92, AccordeComplementDuNomDeNombre},
    {297, AccordeNomNuAuSingulier},
    {271, AccordeRelatifAntecedent},
    {152, PondereEpitheteDetacheeColleeAuNom},
    {40, PondereAppositionLueAdjectif},
    {40, AccordeDemiAvantTraitDUnion},
    // The verb agrees with its subject once the subject's noun group is settled.
    {295, AccordeSujetVerbe},
    {52, AccordeParticipePasse},
    {50, AccordeAttributDuSujet},
    {51, AccordeAttributDeLObjet},
    {152, AccordeEpitheteDetacheeDuSujet},
    // Ours: an adjective that a conjunction brings in after the verb
    // («Nous sommes fatigués mais contents») qualifies the subject too.
    {324, AccordeEpitheteDetacheeDuSujet},
    {43, PondereAppositionNueLueAdjectif},
    {43, AccordeAppositionEnTete},
    {122, VerifiePossessifDeChacun},
    {143, VerifieDoublon},
};

// Second pass, after the anaphora: the agreements that read what the first
// pass settled. A row without function holds the place of an empty table.
constexpr RegleAccord kReglesSuite[] = {
    {0, nullptr},
};

void Lance(SArbre* arbre, ContexteAnalyse* c, const TableRelationsPresentes& presentes, bool complet, bool drapeau,
           std::span<const RegleAccord> regles) {
  if (!arbre) return;
  Maman racine{nullptr, arbre, 0, 0, 0};
  for (const RegleAccord& r : regles)
    if (r.fonction && presentes.Contient(r.relation))
      arbre->AppliqueAuxLiensDeCode(c, &racine, r.relation, r.fonction, complet, drapeau ? 1 : 0);
}

}  // namespace

void LanceReglesAccord(SArbre* arbre, ContexteAnalyse* c, const TableRelationsPresentes& presentes, bool complet,
                       bool drapeau) {
  Lance(arbre, c, presentes, complet, drapeau, kRegles);
}

void LanceReglesAccordSuite(SArbre* arbre, ContexteAnalyse* c, const TableRelationsPresentes& presentes, bool complet,
                            bool drapeau) {
  Lance(arbre, c, presentes, complet, drapeau, kReglesSuite);
}
