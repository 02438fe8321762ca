// The lemma lists the readings and the checks consult, kept in the lexicon: traits 4981 and
// 4982 of ours, given by the lexicon sources, whose value's bits file a word
// in them (two rows of one word add their bits).
#pragma once

#include <cstdint>

#include "mots/mot.h"

inline constexpr typTrait kTraitListesDeLemmes = 4981;
// The lists beyond the 31 bits of trait 4981: bit b of this trait is list value b << 32.
inline constexpr typTrait kTraitListesDeLemmesSuite = 4982;

// Whether a lexicon trait holds lemma-list bits.
inline constexpr bool EstTraitDeListes(typTrait t) { return t == kTraitListesDeLemmes || t == kTraitListesDeLemmesSuite; }

enum ListeDeLemmes : std::int64_t {
  // Verbs of opinion: negated, their «que» clause is normally in the subjunctive.
  kListeVerbesDOpinion = 1,
  // Verbs of saying, knowing and holding true: affirmed, their «que» clause is in the indicative.
  kListeVerbesDeLIndicatif = 2,
  // Nouns of an element of a screen interface, whose label follows them («la touche Entrée»).
  kListeNomsDElementDInterface = 4,
  // Verbs of pressing a key or a button («cliquer sur», «appuyer sur»).
  kListeVerbesDAppui = 8,
  // Verbs of price, weight or duration whose measure is no direct object («les euros que ça m'a coûté»).
  kListeVerbesDeMesure = 16,
  // Nouns that «en» takes bare in the plural only («en vacances», «en larmes»).
  kListeNomsPlurielsApresEn = 32,
  // Nouns that «en» takes bare in the singular only («en hausse», «en colère»).
  kListeNomsSinguliersApresEn = 64,
  // Adverbs of restriction or of place after the plural noun that heads a notice («Visites uniquement sur
  // rendez-vous», «Toilettes à gauche»).
  kListeAdverbesDAvis = 128,
  // Verbs of wish or preference («J'aurais aimé venir»).
  kListeVerbesDeSouhait = 256,
  // Verbs of belief («Je n'aurais jamais cru ça»).
  kListeVerbesDeCroyance = 512,
  // Verbs of will, ability and duty, whose conditional is polite or hypothetical («je voudrais partir»).
  kListeVerbesDuConditionnelPoli = 1024,
  // Verbs of feeling, fear, order and refusal, whose «que» clause is in the subjunctive («je regrette qu'il parte»).
  kListeVerbesDuSubjonctif = 2048,
  // Verbs of feeling whose participle after «être» takes the subjunctive («je suis désolé que tu sois malade»).
  kListeVerbesDeSentiment = 4096,
  // Verbs of knowing and perceiving, after which «bien que» is no concession («je sais bien que»).
  kListeVerbesDeSavoir = 8192,
  // Verbs whose complement may be an indirect question in «si» («je me demande s'il viendrait»).
  kListeVerbesInterrogatifs = 16384,
  // Adverbs (and the noun «demain») that date the clause in the future («demain», «bientôt»).
  kListeAdverbesDuFutur = 32768,
  // Parts of the day that «ce» dates in the future («ce soir»).
  kListeMomentsDuJour = 65536,
  // Spans that «dans» dates in the future («dans deux jours»).
  kListeNomsDeDuree = 131072,
  // Adjectives of necessity, possibility and feeling whose «que» clause is in the subjunctive («il est important que»).
  kListeAdjectifsDuSubjonctif = 262144,
  // Nouns attribute of «être» whose «que» clause is in the subjunctive («il est dommage que», «il est temps que»).
  kListeNomsDuSubjonctif = 524288,
  // Verbs that open a classified ad or a reference, with no subject and a bare object («Vends vélo enfant»,
  // «Cherche studio», «Voir pièce jointe»).
  kListeVerbesDAnnonce = 1048576,
  // Verbs of naming, whose object's attribute is a name («on surnomme ce joueur le Magicien»).
  kListeVerbesDeNomination = 2097152,
  // Adverbs that invert a clitic subject at the head of their clause («peut-être viendra-t-il»).
  kListeAdverbesDInversion = 4194304,
  // Verbs of way and place, mostly used in the imperative before a place («Passe à droite», «Reste à gauche»), and
  // the place adverbs of a notice: such a verb's plural noun opening the sentence before such an adverb heads no
  // notice.
  kListeCheminEtLieu = 8388608,
  // Verbs that seldom go without their object («prendre», «mettre», «envoyer»): after an opening «puis», the group
  // that follows is their object («Puis prend le bus» is «prends»); a «que» after the noun before them is their
  // relative object, not the noun's completive («la demande que j'ai déposée»).
  kListeVerbesAObjet = 16777216,
  // Nouns of a sum or a price: before a verb of measure, the measure it takes, no direct object («les sommes que
  // ce projet a coûté»).
  kListeNomsDeSomme = 33554432,
  // Words of quantity that «en» counts («il y en a beaucoup, plein, peu, trop»).
  kListeQuantitesDeEn = 67108864,
  // Verbs whose subject is a person: a bare «beaucoup» or «peu» before them counts people («Beaucoup pensent
  // que…», «Peu savent»), not an amount («Beaucoup reste à faire»).
  kListeVerbesDePersonnes = 134217728,
  // Nouns of a place or of a spot in a text named by its number with no article («partir voie 4», «voir page 12»).
  kListeLieuxNumerotes = 268435456,
  // Collective nouns that are number words («une dizaine», «un millier»): without their complement they still
  // stand for it.
  kListeNomsDeNombre = 536870912,
  // Verbs that may give their object an attribute («Elle trouve ça classe», «il rend ça facile»).
  kListeVerbesAttributifsDeLObjet = 1073741824,
  // Lists of trait 4982 (lexicon rows give their bit: 4982=1, 4982=32…).
  // Abbreviated titles whose plural gives the names it opens one gender («Mmes», «Mlles», «MM.»).
  kListeTitresAbregesDeGenre = std::int64_t{1} << 32,
  // Gentilés whose lowercase noun also names a thing, a cheese, a sauce, a dish or a breed («du parmesan», «une
  // béarnaise», «notre pékinois»): in the singular, the lowercase noun is no misspelt inhabitant.
  kListeGentilesDeChose = std::int64_t{2} << 32,
  // Elliptic answers that stand for a «que» clause («que non», «que oui», «oui»): the complement of a verb of
  // saying, never of a participle that qualifies a noun («Les enfants dit que non»).
  kListeReponsesElliptiques = std::int64_t{4} << 32,
  // Words that right before «que» make a conjunction of the indicative («alors que», «dès que», «à mesure que») or
  // a comparison («plutôt que», «plus que»).
  kListeAvantQueDeLIndicatif = std::int64_t{32} << 32,
  // Verbs whose reflexive pronoun is always an indirect object («elles se sont parlé», «je me suis permis de»,
  // «ils se sont plu»).
  kListeReflechiToujoursIndirect = std::int64_t{64} << 32,
  // Determiners of quantity before «de» after which a count noun takes the plural («beaucoup de choses», «plein de
  // questions»).
  kListeQuantitesAvantDe = std::int64_t{128} << 32,
  // Verbs whose reflexive is an indirect object before a «que» clause object, beyond those whose reflexive is most
  // often indirect («elle s'est imaginé que», «elle s'est répété que»).
  kListeReflechiIndirectDevantQue = std::int64_t{512} << 32,
  // Comparative words that call a «que» clause («plus grand que je ne pensais», «autre que lui»).
  kListeComparatifs = std::int64_t{1024} << 32,
  // Nouns whose determiner is that of the noun of their complement in «de» («une drôle d'idée»).
  kListeNomsPretantLeurDeterminant = std::int64_t{2048} << 32,
  // The negative words «aucun» and «nul», in all their readings: they ask for a «ne» («aucun élève ne vient», «nul
  // n'est censé»).
  kListeMotsNegatifs = std::int64_t{4096} << 32,
  // The negative indefinite pronouns («rien», «personne», «aucun»): bare, as the object of a conjugated verb, they are
  // a negative word of the verb («On a rien vu», «Il y a personne»).
  kListeIndefinisNegatifs = std::int64_t{8192} << 32,
  // Words whose masculine singular closes a sentence after a comma as a formula of promise or assent («Je viens
  // demain, promis.», «compris», «juré», «entendu»).
  kListeFormulesFinales = std::int64_t{16384} << 32,
  // Nouns that name a court after «cour de» («cour d'appel», «cour de cassation»): «en cour de» before them is no
  // «en cours de».
  kListeNomsDeJuridiction = std::int64_t{256} << 32,
  // Compounds whose words apart are as correct («qu'entendez-vous par là», «le petit déjeuner», «loin de là», «le
  // reste va tout seul»): the words apart are not told to join.
  kListeComposesAussiSepares = std::int64_t{32768} << 32,
  // Words that right before «que» make a conjunction of a fact, whose clause is in the indicative («après que»,
  // «pendant que», «parce que», «dès que», «sitôt que»).
  kListeAvantQueDuFait = std::int64_t{8} << 32,
  // Verbs whose object or real subject may be a noun group with «de» and an adjective («J'ai une chaise de libre»,
  // «Il reste trois chambres de libres»).
  kListeObjetsDeAdjectif = std::int64_t{524288} << 32,
  // Conjunctions in one word of a fact, whose clause is in the indicative («lorsque», «puisque», «quand»).
  kListeConjonctionsDuFait = std::int64_t{131072} << 32,
  // Adverbs of frequency that tell a habit («souvent», «autrefois», «parfois»).
  kListeAdverbesDHabitude = std::int64_t{65536} << 32,
  // Nouns of time that «chaque» or «tous les» make a habit («chaque été», «tous les jours»).
  kListeNomsDeTempsRepetes = std::int64_t{262144} << 32,
  // Agent nouns with an adjective reading that stand bare in apposition after a noun of either gender («une
  // interface utilisateur», «la console administrateur»): no epithet of the other gender.
  kListeNomsDAgentAppositifs = std::int64_t{1073741824} << 32,
  // Nouns of an age opening a sentence as its background («Enfant, je…»).
  kListeNomsDAge = std::int64_t{1048576} << 32,
  // Nouns that «avoir» takes bare, whose «que» clause is then in the subjunctive («j'ai peur qu'il soit trop tard»).
  kListeNomsDAvoirDuSubjonctif = std::int64_t{16} << 32,
};

// The word is filed in lemma list `liste`.
inline bool EstDansListe(const Mot* w, ListeDeLemmes liste) {
  if (!w) return false;
  const std::int64_t l = liste;
  return l < (std::int64_t{1} << 32) ? (w->ValeurEntiereAttribut(kTraitListesDeLemmes) & l) != 0
                                     : (w->ValeurEntiereAttribut(kTraitListesDeLemmesSuite) & (l >> 32)) != 0;
}

// A verbal reading filed in lemma list `liste`.
inline bool EstVerbeDeLaListe(const Mot* w, ListeDeLemmes liste) {
  return dynamic_cast<const Mot_Verbe*>(w) != nullptr && EstDansListe(w, liste);
}
