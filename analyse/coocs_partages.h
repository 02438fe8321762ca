// Shared checks of the co-occurrence rule tests.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/services_reglages.h"

// The link predicates on the clitic codes 64, 147, 173, 174 and 292 (node, relation).
bool EstCodeLienClitique(std::uint16_t relation);
bool EstLienHorsCodesClitiques(SArbre* n, std::uint16_t relation);
bool EstLienNiClitiqueNiCodesClitiques(SArbre* n, std::uint16_t relation);
bool EstLienNiYNiEnNiCodesClitiques(SArbre* n, std::uint16_t relation);
bool EstLienNiEnLeYNiCodesClitiques(SArbre* n, std::uint16_t relation);
bool EstLienNiEnNiCodesClitiques(SArbre* n, std::uint16_t relation);
// The node's word is «me» / «te» / «vous» or «vs» / a form of «nous» / of «vous».
bool ArbreEstMotMe(SArbre* n);
bool ArbreEstMotTe(SArbre* n);
bool ArbreEstMotVousOuVs(SArbre* n);
bool ArbreMotEstNous(SArbre* n);
bool ArbreMotEstVous(SArbre* n);
// The node and the verb's category-108 pronoun share a person and a number bit
// (always, under an elliptic copy of the verb).
bool VerifiePersonneAvecPronom108(ContexteAnalyse* contexte, SArbre* noeud, SArbre* verbe, SArbre* pronom);
// The implicit copy of its verb that an elliptic member is built around.
bool EstCopieElliptique(SArbre* verbe);
// A verb or auxiliary reading (filtered) of the first person plural, or whose
// lexeme has a first person plural form.
bool EstFormeVerbaleNous(Mot* m);
// Readings: nominal or adjective (45, 68, 51); a probable noun, or an
// adjective or participle after one; a verb reading of no doubtful origin;
// «tout» singular; a participle with no compatible neighbouring form; a verb
// in the third person.
bool EstLectureNominaleOuAdjectif(Mot* m);
bool EstNomProbableOuQualifie(Mot* m);
bool EstVerbeConjugueInfinitifSansOrigine(Mot* m);
bool EstMotToutSingulier(Mot* m);
bool EstParticipeSansFormeCompatible(Mot* m);
bool EstVerbePersonne3(Mot* m);
// Nodes: a bare participle with a pending complement of code 2539; a
// nominal agreeing with d; no verbal dependant; right clitics of imperatives.
bool EstParticipeAvecCooc2539(SArbre* n);
bool ArbreEstNominalAccordeAvec(SArbre* n, SArbre* d);
bool ArbreSansDependantVerbal(SArbre* n);
// The code evaluation's test of code 2537 («de» groups, «en»…) for a
// dependant d of category c under the head t and the relation kind.
bool AccepteCode2537(SArbre* d, SArbre* t, std::uint16_t c, int genre);
bool ArbreNiClitiqueNiMoiToiNousVous(SArbre* n);
bool ArbreNiLeLuiNiMoiToiNousVous(SArbre* n);
bool ArbreNiMoiToiNousVousNiGuillemet(SArbre* n);

// Operations of other parts (analyse/coocs_a_ecrire.cpp).
bool ATrait3729AvecDependantTrait3732(SArbre* tete, SArbre* dependant);
bool EstGroupe366AvecDependant91(SArbre* n);
// The two nodes are one of the special pairs of juxtaposed time groups («lundi
// prochain», «une fois de plus», «le 3 mai»); `echange` swaps their roles
// (the time group is then the second). Without a context the hour test is
// not tried. Reads the nodes only.
bool VerifiePairesSpeciales(ContexteAnalyse* contexte, SArbre* noeud, SArbre* dependant, bool echange);
bool EstCardinalDifferentDeUn(SArbre* n);
// A noun whose right dependants are of relations 92 and 150, its relation-92 link fixed.
bool ArbreEstNomAvecComplement92Fige(SArbre* n);
// A proper noun, or a noun marked as one (not written yet: false).
bool EstNomPropreOuNomMarque(SArbre* n);
// Operations of the reading (Mot::TesteGenreParDefaut, Mot::AAutreLectureMotFixe,
// Mot::TesteLexieVerbale, Mot::TrouveMotSelonVoisinage) until the reading
// declares them: the word lets what precedes it elide (the masculine forms
// then stand for the feminine: «mon amie»); another reading of the
// same tokens is the fixed word n; a verb reading whose lexeme has its flag
// (Mot::ADrapeauLexieVerbe, the infinitive sounding like the participle);
// a neighbouring reading passing the predicate with it.
bool TesteGenreParDefaut(const Mot* m);
bool AAutreLectureMotFixe(const Mot* m, int n);
bool TesteLexieVerbale(const Mot* m);
Mot* TrouveMotSelonVoisinage(const Mot* m, bool (*predicat)(Mot* voisin, Mot* mot));
// The reading is the fixed word 82 «est».
bool EstMotEstAdj(Mot* m);
