// The agreement of verbs on a candidate tree: the conjugated verb with its
// subject in person and number, the attribute of the subject with the
// subject, and the past participle of a compound form with its subject
// («être») or with the direct object placed before it («avoir»).
//
// The three agreement functions have the shape of the relation-code walks'
// callbacks (RappelLienDeCode): the record of the link (its node is the
// dependant, its parent record's node the head), the head, the dependant,
// the reporting flag of the evaluation and a value they ignore. They raise
// the detections on the word that disagrees, with the word it agrees with as
// related node, and only on a reportable tree (flag set); they change
// nothing else. Cases a reader would judge doubtful are left alone: subjects
// of unknown or either number, collective and quantity subjects, «on»,
// coordinations with «ou» or «ni», pronominal participles, and the
// pronouns whose gender or number the user's settings leave open.
// They run on the parser's thread over a tree of that parser.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class SArbre;
struct Maman;

// Relation 295: the subject (dependant) of a verbal node (head).
void AccordeSujetVerbe(ContexteAnalyse* contexte, Maman* lien, SArbre* verbe, SArbre* sujet, bool complet,
                       std::int32_t valeur);
// Relation 50: the attribute of the subject (dependant) of a copula (head).
void AccordeAttributDuSujet(ContexteAnalyse* contexte, Maman* lien, SArbre* verbe, SArbre* attribut, bool complet,
                            std::int32_t valeur);
// Relation 152 under a verb: the detached epithet after it agrees with the subject as its attribute would
// («les enfants sont rentrés fatigués»), and so does the one that opens the sentence before its comma
// («Fatiguée, le garçon…»). Heuristic of ours: no agreement was checked on that link.
void AccordeEpitheteDetacheeDuSujet(ContexteAnalyse* contexte, Maman* lien, SArbre* verbe, SArbre* epithete,
                                    bool complet, std::int32_t valeur);
// The epithet after the verb agrees with the verb's subject as its attribute would (the finding on the
// epithet, against the subject).
void AccordeEpitheteAuSujet(Maman* lien, SArbre* verbe, SArbre* sujet, SArbre* epithete);
// Relation 122: «leur» before the object of a verb whose subject is «chacun» alone is «son» («Chacun doit
// apporter leur repas»); «chacun d'eux» keeps it. Heuristic of ours.
void VerifiePossessifDeChacun(ContexteAnalyse* contexte, Maman* lien, SArbre* nom, SArbre* determinant, bool complet,
                              std::int32_t valeur);
// Relation 43 under a verb: the apposition that opens the sentence before its comma, when it reads as a
// participle or an adjective, agrees with the subject («Interrogée par nos journalistes, le maire…»).
// Heuristic of ours.
void AccordeAppositionEnTete(ContexteAnalyse* contexte, Maman* lien, SArbre* verbe, SArbre* apposition,
                             bool complet, std::int32_t valeur);
// Relation 51: the attribute (dependant) of the clitic object of a verb (head): «je la trouve belle».
void AccordeAttributDeLObjet(ContexteAnalyse* contexte, Maman* lien, SArbre* verbe, SArbre* attribut, bool complet,
                             std::int32_t valeur);
// Relation 52: the auxiliary (dependant) of a past participle (head).
void AccordeParticipePasse(ContexteAnalyse* contexte, Maman* lien, SArbre* participe, SArbre* auxiliaire, bool complet,
                           std::int32_t valeur);

// The subject-verb check of a conjugated verb `conjugue` (the verb itself,
// or the auxiliary of `verbe`'s compound form) with `sujet`, the subject
// of the verb at record `lien` (the verb's record, or null). *erreur: the
// verb disagrees in person or number; *accord: they agree (false too when
// the case is doubtful and nothing is judged). With `signale` and `complet`
// the disagreement is raised on `conjugue`, naming `nomme` when given (the
// «qui» of a clause that stands as subject), else `sujet`. Null outs are
// allowed.
void VerifieAccordSujetVerbe(ContexteAnalyse* contexte, SArbre* sujet, Maman* lien, SArbre* verbe, SArbre* conjugue,
                             bool signale, bool* erreur, bool complet, bool* accord, SArbre* nomme = nullptr);

// The features that a subject, an object or a pronoun imposes on the words
// that agree with it: gender 1 masculine, 2 feminine, 3 either; number 1
// singular, 2 plural, 3 either; person 1, 2 or 4 (0: several or none).
// «je», «tu», «nous» and «vous» follow the user's pronoun settings (their
// verb's number does not), «on» and the demonstrative and indefinite
// pronouns impose no gender. A singular collective or quantity leaves the
// number open («la majorité des votants»), a plural one imposes the plural
// and «le nombre de» the singular, neither a gender.
struct TraitsImposes {
  std::uint8_t genre = 3;
  std::uint8_t nombre = 3;
  std::uint8_t personne = 0;
  std::uint8_t nombreDuVerbe = 3;  // the number of the verb whose subject it is
};
TraitsImposes DonneTraitsImposes(SArbre* noeud);
