/*
 * Asks the shared combination controller whether two words are known to go together under a
 * relation. Each query reduces both words to a category and a lexeme number, then reaches
 * EstCombinaisonConnue, which holds the score test. The order of the pair matters, so the wrappers
 * differ in which side the reading takes. The Mot methods and the fixed-word predicates at the end
 * are thin callers of it.
 */
#include "mots/combinaisons_connues.h"

#include "constantes/table_mots_fixes.h"
#include "cooc/ctrl_combi_fr.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_traits_regions_origines.h"

std::uint16_t DonneCategorieCombi(const Mot* m) {
  std::uint16_t c = m->DonneCategorieLexie();
  // A lexeme of category 0 or 67 defers to the reading before the folding below, so 67 on the
  // lexeme with 46 on the reading gives 45.
  if (c == 0 || c == 67) c = m->DonneCategorie();
  if (c == 46) return 45;
  if (c == 38) return 35;
  return c;
}

std::int32_t DonneNoLexieCombi(const Mot* m) { return m->DonneNoMot(); }

bool EstCombinaisonConnue(std::uint16_t categA, std::int32_t lexieA, std::uint16_t categB, std::int32_t lexieB,
                          std::uint16_t relation, std::int32_t liaison) {
  const CtrlCombiPub* ctrl = CtrlCombiFR::Commun();
  // A lexeme number of 0 is refused before the query, as is a missing or empty controller.
  if (!ctrl || !ctrl->ADonnees() || lexieA == 0 || lexieB == 0) return false;
  CombiAnalyse c(categA, categB, lexieA, lexieB, relation, liaison);
  // The evaluation writes its result into the query object, so the score is read only afterwards.
  ctrl->EvalueCombi(&c, nullptr, 0);
  return c.score > 0;
}

bool EstCombinaisonConnueAvecMotFixe(const Mot* m, NoMotFixe n, std::uint16_t categorie, std::uint16_t relation) {
  return EstCombinaisonConnue(DonneCategorieCombi(m), DonneNoLexieCombi(m), categorie, DonneNoMotPourMotFixe(n),
                              relation);
}

bool EstCombinaisonConnueDeMotFixe(const Mot* m, NoMotFixe n, std::uint16_t categorie, std::uint16_t relation) {
  return EstCombinaisonConnue(categorie, DonneNoMotPourMotFixe(n), DonneCategorieCombi(m), DonneNoLexieCombi(m),
                              relation);
}

// The combinations a rule asks of a reading: the other reading in the given
// category before this one, linked or not by the lemma of `lien`; this one
// before a fixed word. The built dictionary writes no combination data, so
// without a data file none of them holds.
bool Mot::ACombiAvecMot(const Mot* autre, std::uint16_t categorie, std::uint16_t relation) const {
  return autre && EstCombinaisonConnue(categorie, DonneNoLexieCombi(autre), DonneCategorieCombi(this),
                                       DonneNoLexieCombi(this), relation);
}

bool Mot::ACombiAvecTexte(const Mot* autre, std::uint16_t categorie, std::uint16_t relation,
                                    const Mot* lien) const {
  if (!autre || !lien) return false;
  const CtrlCombiPub* ctrl = CtrlCombiFR::Commun();
  if (!ctrl || !ctrl->ADonnees()) return false;
  const std::int32_t liaison = ctrl->DonneNoMotLiaison(lien->DonneLemme());
  // A liaison of 0 would ask for the unlinked pair, so a link lemma without a number must fail
  // here rather than fall through.
  return liaison != 0 && EstCombinaisonConnue(categorie, DonneNoLexieCombi(autre), DonneCategorieCombi(this),
                                              DonneNoLexieCombi(this), relation, liaison);
}

bool Mot::ACombiAvecMotFixe(int motFixe, std::uint16_t categorie, std::uint16_t relation) const {
  return EstCombinaisonConnueAvecMotFixe(this, static_cast<NoMotFixe>(motFixe), categorie, relation);
}

bool EstCombinaisonAvecAussitot(Mot* m) { return EstCombinaisonConnueAvecMotFixe(m, MotFixeAussitotAdv, 35, 64); }

bool EstCombinaisonApresBut(Mot* m) { return EstCombinaisonConnueDeMotFixe(m, MotFixeBut, 45, 150); }

bool EstCombinaisonApresNon(Mot* m) { return EstCombinaisonConnueDeMotFixe(m, MotFixeNonN, 45, 150); }

// The verb takes «part» as direct object («prendre part», «avoir part»).
bool EstVerbeCombinableAvecPart(Mot* m) {
  // Category 151 is tested first, so other readings never reach the dictionary.
  return m->EstCategorie(151) && EstCombinaisonConnueAvecMotFixe(m, MotFixePart, 45, 81);
}
