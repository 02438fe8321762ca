// Small text utilities of the message builders: the pronominal infinitive of
// a verb and the spellings of a text with its ligatures written out or
// formed. Pure functions; any thread; returned texts and lists are the
// caller's.
#pragma once

#include "kdt/chaine.h"
#include "kdt/ensemble_triay.h"

// The verb with «se» or «s’» in front (by its first letter), any reflexive
// pronoun or «auto(-)» prefix it had first removed: «s’autodéterminer» gives
// «se déterminer», «habiller» «s’habiller». The pronoun is recognised with
// any apostrophe. An empty verb stays empty.
kdt::ChaineN DonneInfinitifPronominal(const kdt::ChaineN& verbe);
// `sortie` := the text with its ligatures written out; returns `sortie`.
kdt::ChaineN& DonneFormeDeligaturee(const kdt::ChaineN& texte, kdt::ChaineN& sortie);
// The text holds a letter pair that œ or æ writes out, in any case.
bool EstLigaturableMot(const kdt::ChaineN& texte);
// kdt::FormesDeligatureesPossibles and kdt::FormesLigatureesPossibles of the
// text with the ligatures of `ligatures`.
kdt::ListeC<kdt::ChaineN> DonneFormesDeligaturees(const kdt::ChaineN& texte,
                                                  const kdt::EnsembleTriay<char16_t>& ligatures);
kdt::ListeC<kdt::ChaineN> DonneFormesLigaturees(const kdt::ChaineN& texte,
                                                const kdt::EnsembleTriay<char16_t>& ligatures);
