// Shared predicates that the rule tests call and that the predicate
// library does not declare yet: declared here under their own names, with
// their least answers in regles_provisoires.cpp.
#pragma once

// The whole shared predicate library, for the rule tests.
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/predicats_adjectifs_participes.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_antecedents_ne_manquant.h"
#include "analyse/predicats_appositions_reprises.h"
#include "analyse/predicats_arbre.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_complements_lieu_temps.h"
#include "analyse/predicats_complements_modificateurs.h"
#include "analyse/predicats_complements_prepositionnels.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_determination_combinaisons.h"
#include "analyse/predicats_doublets_genre.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_expressions_temps_mesure.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_lectures_comparees.h"
#include "analyse/predicats_lectures_passes_impositions.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_noms.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_noms_propres_casse.h"
#include "analyse/predicats_partages.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/predicats_ponctuation_limites.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_propositions_groupes_verbaux.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_refus_ponderations.h"
#include "analyse/predicats_sujets_verbes_accords.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/predicats_veto_dependant.h"
#include "analyse/predicats_vetos_paires.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_coordinations_liens.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_determinants_quantifieurs.h"
#include "mots/predicats_determinants_quantites.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_lectures_passes_impositions.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_determinants_temps.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_positions_navigation.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_reglages_espaces.h"
#include "mots/predicats_traits_flexions.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "mots/predicats_verbes_pronoms_relations.h"

class ContexteAnalyse;
class Mot;
class SArbre;

// The node's reading is doubtful (traits 1223, 1224, 1227; 3578 in the
// Québec/Canada region). Not written yet: false.
bool ArbreEstLectureDouteuse(SArbre* n);
bool EstCardinalSansUn(SArbre* n);
bool EstNomPropreAvecTrait1218(SArbre* n);
class ContexteAnalyse;
// The node is complete as a clause: its co-occurrence expectations are met
// or filled by the construction (analyse/coocs_completude.cpp); the
// category variant reasons with the category given instead of the node's.
// `introducteur` (may be null) is tested for «comme».
bool VerifieCompletudeNoeud(ContexteAnalyse* c, SArbre* noeud, SArbre* introducteur);
bool VerifieCompletudeNoeudCategorie(ContexteAnalyse* c, SArbre* noeud, std::uint16_t categorie, SArbre* introducteur);
