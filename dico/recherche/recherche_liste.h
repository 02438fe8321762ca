// Spelling look-ups of the main dictionary: the tolerant whole-word look-up
// and the order of its results. Read-only over the structure; any thread.
#pragma once

#include <cstddef>

#include "dico/recherche/structure_dico.h"
#include "kdt/automate.h"

namespace rdico {

// Appends the whole-word entries within the options' cost of `forme` (exact
// without `recuperation`), with their spellings; results of more words than
// typed have their error count raised; with `maxMots` (0 = none) longer
// results are dropped.
void ChercheMotsEntiers(kdt::AutomateAcycliqueMin::VecteurFormes& formes, const kdt::ChaineN& forme,
                        const kdt::AutomateAcycliqueMin::OptionRecherche& options, kdt::RecuperationForme recuperation,
                        const kdt::AutomateAcycliqueMin& automateMotsEntiers,
                        const std::vector<kdt::ChaineN>& petitsMots,
                        const RechercheDicoGrimoireFrancaisPrive::Structure& structure, std::size_t maxMots);
// The cost of the edit from the typed text to a form, accents and case
// aside, weighted by its kind: a final «s», «x» or «e», a doubled letter,
// a neighbouring key or two swapped letters cost less than other letters
// added, dropped or changed. Orders the answers of one error count.
int CoutTypeEdition(const kdt::ChaineN& tape, const kdt::ChaineN& forme);
// Order of found items: error count, second cost byte, spelling.
bool OrdreMotsEntiers(const kdt::AutomateAcycliqueMin::_Forme& a, const kdt::AutomateAcycliqueMin::_Forme& b);

}  // namespace rdico
