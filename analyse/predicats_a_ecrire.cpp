// Least bodies of the node predicates and context checks written later:
// each answers the least (false, none, no change) so that callers link.
#include "analyse/predicats_partages.h"
#include "kdt/a_ecrire.h"

// ---- Trait, inflection and category predicates ----

// ---- Determiner, number and quantity predicates ----


// ---- Fixed-word, category-code and word-form predicates ----

// ---- Subject, verb and agreement checks ----


// ---- Adjective and noun-group checks ----

// ---- Complement and modifier checks ----

// ---- Determination, suspicious combinations and time complements ----

// ---- Link-record, coordination and position predicates ----

// ---- Node positions, clause limits and tree navigation ----


// ---- Determiner, quantifier and number predicates ----



// ---- Gender and number of nodes ----

// ---- Prepositional complements of place and time ----

// ---- Time, date, measure and quantity expressions ----

// ---- Verb, subject and clause-start checks ----


// ---- Attachment vetoes and weighted pair checks ----

// ---- Gender doublets: when to propose them and their texts ----

// ---- Predicates on particular words and constructions ----


// ---- Pronoun predicates ----

// ---- Determiner, noun and inflection-information predicates ----


// ---- Time, date and number predicates ----

// ---- Verb predicates ----



// ---- Coordination, conjunction, punctuation, preposition and link predicates ----

// ---- Other lexical and structural predicates ----

// ---- Context checks of noun phrases ----


// ---- Context checks of clauses and verb constructions ----

// ---- Dependent-side attachment veto ----

// ---- Negation marks, dictionary conditions and the missing «ne» ----

// ---- Verb-form and verb-construction predicates ----

// ---- Context checks that refuse or weigh attachments ----

// ---- Noun, determiner, number and time predicates ----

// ---- Adverb, pronoun, clause and punctuation predicates ----

// ---- Reading tests of the lexical passes and agreement-imposition tests ----

// ---- Writer-profile predicates ----

// ---- Quantity expressions ----



// ---- Person and number between subjects and verbs ----

// ---- Clause and verb-group checks ----

// ---- Verb, pronoun, punctuation and relation-code predicates ----

// ---- Prepositional, place and time complements ----

// ---- Nominal groups, apposition and resumption pronouns ----



// ---- Adjective and past-participle word predicates ----

// ---- Auxiliary, verb-form, number and grammatical-word predicates ----

// ---- Comparison of two readings: compatible alternatives and homographs ----


// ---- Determiner predicates ----

// ---- Noun predicates and the probable-noun test ----

// ---- Proper-noun, initial and case-pattern predicates ----

// ---- Punctuation, paired-sign, separator and clause-boundary predicates ----

// ---- Emoji, text-form, trait-value and forwarding predicates ----

// ---- Predicates on particular verbs ----

// ---- Antecedent, coreferent and missing «ne» ----


// ---- Clause-joining check and other node predicates ----


