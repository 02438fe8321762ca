// Least bodies of the word predicates written later: each answers the least
// (false, none) so that callers link.
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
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

// ---- Trait, inflection and category predicates ----

// ---- Determiner, number and quantity predicates ----

// ---- Fixed-word, category-code and word-form predicates ----

// ---- Node positions, clause limits and tree navigation ----

// ---- Determiner, quantifier and number predicates ----

// ---- Gender and number of nodes ----

// ---- Verb, subject and clause-start checks ----

// ---- Pronoun predicates ----

// ---- Coordination, conjunction, punctuation, preposition and link predicates ----

// ---- Other lexical and structural predicates ----

// ---- User-setting predicates and space kinds ----

// ---- Noun, determiner, number and time predicates ----

// ---- Reading tests of the lexical passes and agreement-imposition tests ----

// ---- Verb, pronoun, punctuation and relation-code predicates ----

// ---- Adjective and past-participle word predicates ----

// ---- Pronoun word predicates ----

// ---- Adverb and negation word predicates ----

// ---- Conjunction word predicates ----

// ---- Auxiliary, verb-form, number and grammatical-word predicates ----

// ---- Comparison of two readings: compatible alternatives and homographs ----

// ---- Dictionary-trait, regional-usage, origin and paired-sign word predicates ----


// ---- Context word tests for the lexical passes and word-sequence rules: verbs, clitics and boundaries ----

// ---- Context word tests for the lexical passes and word-sequence rules: determiners, nouns and proper nouns ----

// ---- Determiner predicates ----

// ---- Noun predicates and the probable-noun test ----

// ---- Proper-noun, initial and case-pattern predicates ----

// ---- Participle, auxiliary and verb-form predicates ----

// ---- Punctuation, paired-sign, separator and clause-boundary predicates ----

// ---- Emoji, text-form, trait-value and forwarding predicates ----

bool EstTraitsMasqueC(Mot*) {
  VERBULE_A_ECRIRE(EstTraitsMasqueC);
  return false;
}

// ---- Interjection, preposition, conjunction, adverb and numeral predicates ----

// ---- Doubtful and probable readings, comma predicates ----

// ---- Predicates on particular verbs ----

// ---- Pronoun and «que» predicates ----

// ---- Regional and other word predicates ----





bool AConstructionAvec(const Mot*, std::uint16_t, const Mot*, bool, int, std::uint16_t) {
  VERBULE_A_ECRIRE(Mot::AConstructionAvec);
  return false;
}

