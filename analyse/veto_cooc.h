// The per-category veto table of the co-occurrence attachments (relation 9).
//
// Before a co-occurrence attachment of kind k is built, the entry of the
// dependent's category slot and side (0: the dependent stands before the head,
// 1: after it) is asked; false refuses that kind, true lets it go on with the
// context as the test left it (weight, result category, traits). An empty
// entry refuses nothing. The table is static, filled once by
// InitialiseTableVetoCooc (module start-up, under its run-once lock) and
// read-only afterwards: any thread may read it then. The tests touch only the
// context and nodes of the analysis that calls them.
#pragma once

#include <array>
#include <cstdint>

// Turns a dependent's category and side into a function that can refuse a co-occurrence
// attachment. The fill resolves the 1024 possible 10-bit codes to slots through the three category
// lists, then copies the two function pointers of each row into its slot, so a later lookup is two
// array reads. Before the fill, every code resolves to slot 294 and the table holds null pointers,
// so an early lookup reports no error and simply vetoes nothing. The name lookup goes back to the
// rows instead of the filled table, which is why rows and lists must agree on slot numbers.
class ContexteAnalyse;
class SArbre;

// A veto test; `genre` is the kind, 0 to 11 or 14 (12 and 13 arrive as 6).
using TestVetoCooc = bool (*)(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);

// 22 + 133 + 139 = 294 listed categories, plus slot 294 shared by every code found in no list. The
// offsets 22 and 155 and the fallback 294 are written as literals in DonneIndiceVetoCategorie, so
// a list that changes size needs those literals, this count and the array sizes below changed
// together. A row with an unlisted category would land in slot 294 and give its tests to all
// unlisted codes below 1024; codes from 1024 up get null without touching the table.
inline constexpr std::size_t kNbCasesVetoCooc = 295;

// One row of the table as extracted: slot, category and its two tests.
struct LigneVetoCooc {
  // Read only by DonneNomTestVetoCooc, since the fill recomputes the slot from the category. It
  // must equal DonneIndiceVetoCategorie(categorie); otherwise the test still runs but the trace
  // shows another row's name or an empty one.
  std::uint16_t indice;
  // The key that places the row. For example, the third entry of kCategoriesVetoMots has position
  // 2, so its tests go to slot 22 + 2 = 24.
  std::uint16_t categorie;
  // Stored in column 0, read when `apres` is false. Null is a valid value: that side then has no
  // veto.
  TestVetoCooc avant;
  // Stored in column 1, independently of the other side, so a row may repeat one function, pair
  // two different ones or leave one side null.
  TestVetoCooc apres;
  // Returned as is by the name lookup, with no check for null or against the pointer beside it, so
  // a change of test needs its name changed by hand.
  const char* nomAvant;  // the tests' names, for the trace of refusals
  const char* nomApres;
};

// Searched before the other two lists, so a code present in several takes its slot from here. The
// position is the slot number: inserting or reordering entries shifts slots and makes the `indice`
// of the affected rows stale.
extern const std::array<std::uint16_t, 22> kCategoriesVetoGroupes;
// Searched second, with 22 added to the position: the first entry is slot 22 and the last, at
// position 132, is slot 154.
extern const std::array<std::uint16_t, 133> kCategoriesVetoMots;
// Searched last, with 155 added to the position: the last entry, at position 138, is slot 293,
// just below the shared slot 294.
extern const std::array<std::uint16_t, 139> kCategoriesVetoNoeuds;
// With 162 rows for 295 slots, at least 133 slots keep two null tests. Each category should appear
// once: on a duplicate, the fill keeps the tests of the later row while the name lookup stops at
// the first.
extern const std::array<LigneVetoCooc, 162> kLignesVetoCooc;

// Slot of a category: its place in the groups (0-21), the words (22-154) or
// the nodes (155-293); 294 for any other code.
std::uint16_t DonneIndiceVetoCategorie(std::uint16_t categorie);

// Fills the table from kLignesVetoCooc; a second call stores the same values.
void InitialiseTableVetoCooc();

// The test of a category on a side (1: the dependent after the head), or null.
TestVetoCooc DonneTestVetoCooc(std::uint16_t categorie, bool apres);

// The name of that test ("" when there is none); searches the rows: for
// traces, not for the attachment itself.
const char* DonneNomTestVetoCooc(std::uint16_t categorie, bool apres);

// Reads none of its arguments, so null pointers do no harm, and refuses whatever the kind. This is
// how a row closes a side completely, which a null entry cannot do.
bool VetoCoocRefuseToujours(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t);
// Gives the same outcome as a null entry and leaves the context untouched, but lets the row hold a
// real function and a name.
bool VetoCoocAccepteToujours(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t);

// The tests of the slots (veto_cooc_genres.cpp, _pronoms.cpp, _adverbes.cpp and
// veto_cooc.cpp; those not written yet in veto_cooc_a_ecrire.cpp).
bool VetoCoocAdjectifAdverbial(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
// The signature must match TestVetoCooc exactly, because the rows hold these functions by address.
// The kind arrives as a plain integer, so each test has to decide for itself what happens to kinds
// it does not expect.
bool VetoCoocAdjectifExclamatifOuInterrogatif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocAdverbe35(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocAdverbeComparatif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocAdverbeInterrogatif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
// A category can have its own function for each side because the two columns of a slot are
// separate; changing one side's test does not affect the other.
bool VetoCoocAdverbeInterrogatifApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocAnnee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocAttributDuSujetSeul(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocAttributSeul(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocComplementOuMesure(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocComplementSeul(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocExpressionAdverbiale(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupe632Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupe632Avant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupe633Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupe635Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupe637(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupe641(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupeAdjectivalApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupeAdjectivalAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupeNominalApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocGroupeNominalAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocInterjection(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocLocution64(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud209(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud342(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud345(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud350(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud355(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud355Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud360(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud362(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud363(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud375(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud378(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud379Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud379Avant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud389(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud392(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud400(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud401(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud402(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud403(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud403Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud404(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud405(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud407(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud415(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud416(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud416Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud417(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud417Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud419(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud422(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud423(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud427(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud433(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud450(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud451(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud454(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud460(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud461(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud468(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud468Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNoeud716(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNom45(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNom45Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNombreCardinal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocNumero(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocObjetDirectSeul(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocObjetDirectSeulAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocObjetIndirect85Seul(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocObjetIndirectOuComplement(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomIndefini131(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomIndefini131Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomIndefini133(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomIndefini133Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatif137(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatif137Apres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatif139(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatif141(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifQuEstCeQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifQui(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifQuiApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifQuoi(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifQuoiApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifLequel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomInterrogatifSujet(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnel108(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnel112(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnel113(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomToniqueAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnelEn(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnelEnApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnelLe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnelLeApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnelLui(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPersonnelY(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPossessif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomPossessifApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomRelatif130(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomRelatifDont(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomRelatifDuquel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocPronomRelatifLequel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
// Refuses a head that coordinates the same verb, then chooses by kind: 1 and 2 give category 488,
// 3 gives 486, 4 gives 480, 6 gives 490, 8 gives 492, 9 gives 491 and 14 gives 489; other kinds
// are refused. Kind 3 requires word 1564 with a left dependent 287, exactly a case kind 4 refuses,
// so such a head cannot pass both. Kind 4 also scales the weight with 76. The context is written
// only once acceptance is certain, so a refusal leaves it unchanged. Head and dependent must not
// be null.
bool VetoCoocPronomRelatifQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
// Accepts kind 0 only, and accepts it every time: the work lies in choosing the result category.
// 493 is tried first and needs a dependent with a word; a null dependent or one without a word
// falls through to the head's test. There 476 needs word 1671, alone or as object 81 of a modal,
// with bit 2 set in the head's verbal traits; anything else gives 454. The head must not be null,
// as it is read without a check.
bool VetoCoocPronomRelatifQui(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocSaufVerbesRepetes(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocSujetSeul(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocVerbeApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
bool VetoCoocVerbeAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t genre);
