// Extracted once from the tables of fixed confusion messages by a script kept out of the tree; the rows may be edited
// by hand; the counts are checked by TableTypesDeDetection.RecomptesDeLaTable
// (tests/detections/registre_types_test.cpp).
//
// The confusion messages that are one sentence, possibly citing the first
// word (U+0001: its form, U+0002: its text as written) or the last word
// (U+0003: its form), with the values of their row. A message that cites a
// missing word is empty.
// clang-format off
#include <cstdint>
#include <string_view>

#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/mot.h"
#include "verbule/guides.h"

namespace {

// Evaluated at compile time so that the constexpr rows below can hold it as their article, in
// place of an article number.
constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();
// Used by rows where the help wanted is the conjugation of a verb; it goes through the same
// article field as kLienDicoDef.
constexpr std::int32_t kLienDicoConj = ArborescenceGuide::LienDicoConj();

// One row holds what a fixed message needs apart from the words it cites. Rows are positional
// aggregates: text, error type, prisme, article, nature, then optionally the setting. Moving a
// member would silently reinterpret the table, since the numeric constants convert to one
// another's types whenever they fit.
struct ConfusionFixe {
  // Zero-terminated literal with static lifetime, in which \vG and \vg surround marked-up words
  // and the bytes 1 to 3 are replaced by word references in Remplis.
  const char* texte;
  std::uint16_t typeErreur;
  // Kept as a raw number; Remplis casts it to ePrismeFR, so a row must hold a value of that
  // enumeration.
  std::uint16_t prisme;
  // Takes either an article number or one of the dictionary link values above; 0 is passed on as
  // it is.
  std::int32_t article;
  // Handed to RemplisResultatMessage as its first value after the storage; 25 is the usual one
  // here, with 15, 29, 31, 67, 118 and 206 in some rows.
  std::uint16_t nature;
  std::int16_t panneau = -1;  // the governing setting; -1: none
  // Read only when panneau is not negative; 0 is a valid index, as in kConf_PPS_Tu_V_Etre, so the
  // absence of a setting is told by panneau alone.
  std::int16_t index = 0;
};

// Copies the row's text into a context on the stack, putting a word reference in place of each
// marker byte, then builds the result in out with the row's values. A marker whose word is null
// drops the text gathered so far and gives the empty result; a text without markers never reads o.
// For kConf_Ai_Est the pieces are "Ne pas confondre ", the word as written, " (du verbe «avoir»)
// et ", the word's form, and the rest.
ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const ConfusionFixe& k) {
  typContexte c;
  const char* debut = k.texte;
  // No end test in the loop header: the terminating zero must enter the body once so that the last
  // piece of text is copied before the loop ends.
  for (const char* p = k.texte;; ++p) {
    // Bytes are compared one by one; in UTF-8 the bytes of an accented letter are all 0x80 or
    // above, so none can be taken for a marker.
    if (*p != '\x01' && *p != '\x02' && *p != '\x03' && *p) continue;
    // The piece runs from debut up to, but not including, p. It is empty when a marker opens the
    // text or directly follows another one.
    c.AjouteChaine(kdt::ChaineN(std::string_view(debut, static_cast<std::size_t>(p - debut))));
    // Must come after the copy and before the word lookup, otherwise the terminating zero would be
    // treated as a marker for the first word.
    if (!*p) break;
    Mot* mot = *p == '\x03' ? o.dernierMot : o.premierMot;
    if (!mot) return MessageVide(out);
    // The code follows the reference it qualifies: 0x2003 for the text as typed, 0x2001 for the
    // form.
    c.AjouteRefMot(mot).AjouteCode(*p == '\x02' ? 0x2003 : 0x2001);
    // Skips the marker byte itself so that it does not reach the message text.
    debut = p + 1;
  }
  // A row without a setting gives a default IdReglage. Otherwise the pair becomes the setting id:
  // 3 and 9 in kConf_Clit_Y_PPS_IL give IdReglage(2, 3, 9).
  const IdReglage reglage = k.panneau < 0 ? IdReglage() : IdReglage(2, k.panneau, k.index);
  return RemplisResultatMessage(out, k.nature, 2, k.typeErreur, c, k.article, IdPrisme(static_cast<ePrismeFR>(k.prisme)), reglage,
                                kSansSuggestion);
}

// How a row reads: error type EB_MotMalEcrit, prisme 131, article 0, nature 25; panneau and index
// are omitted and take their defaults, so the message is tied to no setting. The abbreviation and
// the adverb sound the same.
constexpr ConfusionFixe kConf_Abrev_Pa_AdvNeg_Pas{"Ne pas confondre \vGPa\vg (abréviation de «pascal» ou de «protactinium») et \vGpas\vg (adverbe négatif).", EB_MotMalEcrit, 131, 0, 25};
// The marker is written in octal, which takes at most three digits, so the full stop after it
// stays text. The message is the fixed words, the first word's form, then the full stop; without a
// first word it is empty.
constexpr ConfusionFixe kConf_Abrev_Stere_V_Etre{"Le contexte semble indiquer qu’il fallait plutôt écrire \001.", EB_MotMalEcrit, 131, 0, 67};
// States the rule without quoting either word. Prisme 147 and article 545 are shared with
// kConf_MotDetLe_Pron_LeMeme and kConf_Pron_Chacun_Det_Chaque.
constexpr ConfusionFixe kConf_Adj_Certain_Det_Certains_Pron_Certains{"Dans cet emploi, ce mot doit être pluriel.", EB_PlurRequis, 147, 545, 25};
// Here 131 stands in the article place and 145 is the prisme, unlike the rows where 131 is the
// prisme. The confusion comes from the present forms «complais» and «complait», which sound like
// «complet».
constexpr ConfusionFixe kConf_Adj_Complet_V_Complaire{"Ne pas confondre l’adjectif ou le nom \vGcomplet\vg et le verbe \vGcomplaire\vg au présent de l’indicatif. ", EB_ConfusionGraphique, 145, 131, 25};
// «Content» and «comptant» sound the same. The key also names the adverb, but the text speaks of
// the noun alone; «contant» has its own row, kConf_V_Conter_Adj_Content.
constexpr ConfusionFixe kConf_Adj_Content_Adv_Comptant_N_Comptant{"Ne pas confondre l’adjectif \vGcontent\vg («heureux») et le nom \vGcomptant\vg.", EB_HomoFautif, 136, 536, 25};
// As a determiner meaning several, «différents» comes before a plural noun, hence an error type
// about the plural although prisme 136 and article 170 are those of the différent/différend rows.
constexpr ConfusionFixe kConf_Adj_Different_D_Differents{"Le déterminant \vGdifférents\vg s’écrit toujours au pluriel, avec un «s».", EB_PlurRequis, 136, 170, 25};
// The endings t and d are silent, so the spelling clue is given with each sense.
// kConf_N_Differend_Adj_Different says the same in the other order but with a dedicated error
// type.
constexpr ConfusionFixe kConf_Adj_Different_N_Differend{"\vGDifférent\vg (avec un \vGt\vg) est l’adjectif qui signifie «non pareil»; \vGdifférend\vg (avec un \vGd\vg) est un nom qui signifie «désaccord».", EB_HomoFautif, 136, 170, 25};
// The accent marks the part of speech: é in the adjective, è in the verb form whose -ent ending is
// silent. It is therefore filed as an accent error, with nature 29.
constexpr ConfusionFixe kConf_Adj_Different_V_Differer{"Ne pas confondre l’adjectif \vGdifférent\vg (avec un accent aigu) et \vGdiffèrent\vg (avec un accent grave; verbe \vGdifférer\vg à la 3e pers. du pluriel).", EB_Accent, 132, 657, 29};
// Both words are spelled alike in the singular, so the error lies in an agreement mark added to
// the adverb; EB_Inv expresses that, and the article is the dictionary definition.
constexpr ConfusionFixe kConf_Adj_Dru_Adv_Dru{"Ne pas confondre l’adjectif \vGdru\vg (qui peut s’écrire au pluriel) et l’adverbe \vGdru\vg (toujours invariable).", EB_Inv, 136, kLienDicoDef, 25};
// The verb's singular present, «fous» or «fout», sounds like the adjective; the conjugation link
// leads to those forms.
constexpr ConfusionFixe kConf_Adj_Fou_V_Foutre{"Ne pas confondre l’adjectif \vGfou\vg et le verbe \vGfoutre\vg.", EB_HomoFautif, 133, kLienDicoConj, 25};
// Both sides are quoted or described with what follows, since the preposition «à» belongs to the
// locution and helps to recognise it.
constexpr ConfusionFixe kConf_Adj_Grasse_LP_Grace{"Ne pas confondre l’adjectif féminin \vGgrasse\vg suivi de la préposition \vGà\vg et la locution prépositionnelle \vGgrâce à\vg.", EB_ConfusionGraphique, 136, 0, 25};
// «Laide» and «l’aide» sound alike. This row covers the noun, where l’ is a determiner;
// kConf_Adj_Laide_V_Aider covers the verb, where l’ is a pronoun.
constexpr ConfusionFixe kConf_Adj_Laide_N_Aide{"Ne pas confondre \vGlaide\vg (adjectif) et le nom \vGaide\vg précédé du déterminant \vGl’\vg.", EB_SEcritEnDeuxMots, 138, 687, 25};
constexpr ConfusionFixe kConf_Adj_Laide_V_Aider{"Ne pas confondre \vGlaide\vg (adjectif) et le verbe \vGaider\vg précédé du pronom \vGl’\vg.", EB_SEcritEnDeuxMots, 138, 687, 25};
// The -s is right for the possessive before a plural noun; before a verb «leur» is the plural of
// «lui» and never varies.
constexpr ConfusionFixe kConf_Adj_Leur_Clit_Lui{"Ne pas confondre \vGleurs\vg (possessif au pluriel) et \vGleur\vg (pronom personnel invariable).", EB_ConfusionLeursEtLeur, 136, 159, 25};
constexpr ConfusionFixe kConf_Adj_Long_Adv_Longtemps{"Ne pas confondre la séquence \vGlong temps\vg et l’adverbe \vGlongtemps\vg.", EB_MotMalEcrit, 131, 0, 25};
// Paired with kConf_N_Molette_Adj_Mollet, which gives the same two words in the other order with
// identical values.
constexpr ConfusionFixe kConf_Adj_Mollet_N_Molette{"Ne pas confondre l’adjectif \vGmollette\vg (qui signifie «un peu molle») et le nom \vGmolette\vg (qui représente une petite roulette ou un outil).", EB_MotMalEcrit, 131, kLienDicoDef, 25};
// Shares EB_Inv, prisme 137 and article 504 with kConf_N_Ensemble_Adv_Ensemble: the same word can
// be variable or invariable according to its role.
constexpr ConfusionFixe kConf_Adj_Pareil_Adv_Pareil{"Ne pas confondre l’adjectif \vGpareil\vg (qui peut s’écrire au féminin et au pluriel) et l’adverbe \vGpareil\vg (toujours invariable).", EB_Inv, 137, 504, 25};
// Speaks of a typing slip and not of two meanings: t and r are neighbouring keys on the common
// keyboards.
constexpr ConfusionFixe kConf_Adj_Pat_Prep_Par{"\vGPat\vg est souvent une erreur de frappe pour \vGpar\vg.", EB_MotMalEcrit, 131, 0, 25};
// Same values as kConf_Adv_Pres_Adj_Pret; the order of the two words in the text is what differs,
// so a change of gloss belongs in both rows.
constexpr ConfusionFixe kConf_Adj_Pret_Adv_Pres{"Ne pas confondre l’adjectif \vGprêt\vg («préparé») et l’adverbe \vGprès\vg («à proximité»).", EB_HomoFautif, 136, 536, 25};
// The final t and d are silent, so the two words sound the same and the reader is sent to the
// dictionary definition.
constexpr ConfusionFixe kConf_Adj_Reverent_N_Reverend{"Ne pas confondre l’adjectif \vGrévérent\vg («digne d’être révéré») et le nom \vGrévérend\vg («titre d’honneur»).", EB_HomoFautif, 136, kLienDicoDef, 25};
// The sûr/sur rows, including kConf_Adj_SurSansACCENT_Adj_SurAvecACCENT and
// kConf_Adv_Bien_Adv_BienSur, share one error type, prisme 132 and article 523.
constexpr ConfusionFixe kConf_Adj_SurAvecACCENT_Prep_Sur{"Ne pas confondre \vGsûr\vg (adjectif) et la préposition \vGsur\vg.", EB_ConfusionAdjSurAvecOuSansAccent, 132, 523, 25};
// The «(e)» lets one sentence serve both genders. Two adjectives are opposed here, while the row
// above opposes the adjective to the preposition.
constexpr ConfusionFixe kConf_Adj_SurSansACCENT_Adj_SurAvecACCENT{"Au sens de «certain(e)», \vGsûr(e)\vg prend un accent circonflexe. \vGSur(e)\vg sans accent circonflexe signifie «acide».", EB_ConfusionAdjSurAvecOuSansAccent, 132, 523, 25};
// «Vain», «vains» and «vingt» are pronounced alike before a pause, hence the optional s in the
// quotation.
constexpr ConfusionFixe kConf_Adj_Vain_Num_Vingt{"Ne pas confondre \vGvain(s)\vg (adjectif signifiant «inutile») et \vGvingt\vg (numéral).", EB_ConfusionVainEtVingt, 136, 526, 25};
// The error type tells what is right, not what was typed: EB_SEcritEnDeuxMots because «pour quoi»
// is the form wanted.
constexpr ConfusionFixe kConf_AdvInter_Pourquoi_Prep_Pour{"Ne pas confondre \vGpourquoi\vg (adverbe interrogatif) et \vGpour quoi\vg (préposition «pour» suivie du mot «quoi»).", EB_SEcritEnDeuxMots, 138, 599, 25};
// «Sûr» does not agree inside this locution, so the message states the invariable form as well as
// the accent.
constexpr ConfusionFixe kConf_Adv_Bien_Adv_BienSur{"Dans la locution adverbiale \vGbien sûr\vg, \vGsûr\vg s’écrit avec un accent et est toujours neutre (masc. sing.).", EB_ConfusionAdjSurAvecOuSansAccent, 132, 523, 25};
// Prisme 132 and article 529 are also those of kConf_Pron_Ca_Pron_Ca, where «ça» is right but an
// auxiliary is missing.
constexpr ConfusionFixe kConf_Adv_Ca_Pron_Ca{"Ne pas confondre \vGçà\vg (adverbe ou interjection) et \vGça\vg (pronom démonstratif).", EB_ConfusionCaEtCa, 132, 529, 25};
// The preposition is the superfluous word, hence EB_MotSuperflu. Prisme 166 and article 681 recur
// in kConf_Clit_Y_PPS_IL and kConf_PPS_Tu_V_Etre, which also speak of spoken or familiar usage.
constexpr ConfusionFixe kConf_Adv_DeBesoin_N_Besoin{"Dans cette expression, on doit écrire \vGbesoin\vg et non \vGde besoin\vg. Cette erreur relève de l’oral.", EB_MotSuperflu, 166, 681, 31};
// Filed as a misspelled word, whereas the reverse row kConf_Pron_Dont_Adv_Donc has a dedicated
// error type; article 706 serves both.
constexpr ConfusionFixe kConf_Adv_Donc_Pron_Dont{"\vGDonc\vg est un adverbe ou une conjonction qui signifie «alors»; \vGdont\vg est un pronom relatif équivalant à «duquel», «de laquelle», etc.", EB_MotMalEcrit, 136, 706, 25};
constexpr ConfusionFixe kConf_Adv_Guere_N_Guerre{"Ne pas confondre l’adverbe négatif \vGguère\vg et le nom commun \vGguerre\vg.", EB_ConfusionGraphique, 131, kLienDicoDef, 25};
// The h of «hors» is silent and so is the final s, which makes the two words homophones.
constexpr ConfusionFixe kConf_Adv_Hors_Conj_Or{"Ne pas confondre l’adverbe \vGhors\vg et la conjonction \vGor\vg.", EB_HomoFautif, 136, 708, 25};
// The reverse row kConf_N_La_Adv_La_PA_La has the same values; its gloss of «la» leaves out the
// pronoun that this one mentions.
constexpr ConfusionFixe kConf_Adv_La_La{"Ne pas confondre \vGlà\vg (adverbe s’opposant à «ici») et \vGla\vg (déterminant défini, pronom ou note de musique).", EB_ConfusionLaAdvEtLaDet, 132, 158, 25};
// A word is missing, so the text says on which side to add it. Nature 15 goes with such omissions
// in other rows too, such as kConf_IL_Y_En_Sans_A.
constexpr ConfusionFixe kConf_Adv_Lors_LPD_Lors{"Il manque un \vGde\vg à droite pour compléter la locution prépositionnelle \vGlors de\vg.", EB_DeRequis, 158, 0, 15};
// «N’y» is glossed by its parts because the elision hides the «ne»; kConf_Conj_Ni_Adv_Ne is the
// same pair reversed, with the same values.
constexpr ConfusionFixe kConf_Adv_Ne_Conj_Ni{"Ne pas confondre \vGn’y\vg («ne» + «y») et \vGni\vg (conjonction).", EB_ConfusionNiEtNY, 138, 531, 25};
// «Non» typed for «n’ont» is a question of word division, with article 687; «non» typed for «nom»
// is a plain misspelling in the next row, with article 0.
constexpr ConfusionFixe kConf_Adv_Non_Adv_Ne{"Ne pas confondre l’adverbe \vGnon\vg (en un mot) et \vGn’ont\vg («ne» + «ont»).", EB_SEcritEnDeuxMots, 138, 687, 25};
constexpr ConfusionFixe kConf_Adv_Non_Nom_Nom{"Ne pas confondre l’adverbe \vGnon\vg et le nom \vGnom\vg.", EB_MotMalEcrit, 131, 0, 25};
// The accent alone separates the two words. The error type names the typed side first, so the
// reverse rows for «ou» carry EB_ConfusionOuConj_OuAdvPron with the same prisme and article.
constexpr ConfusionFixe kConf_Adv_Ou_Conj_Ou{"Ne pas confondre \vGoù\vg (pronom relatif ou adverbe de lieu) et \vGou\vg (conjonction indiquant un choix).", EB_ConfusionOuAdvPron_OuConj, 132, 161, 25};
// Two steps in one sentence: «peut», not «peu», and then the hyphen that makes the adverb. Article
// 522 is common to the peu/peut rows.
constexpr ConfusionFixe kConf_Adv_Peu_Adv_PeutEtre{"Ne pas confondre \vGpeu\vg (adverbe) et \vGpeut\vg (verbe «pouvoir») pour former l’adverbe de doute \vGpeut-être\vg.", EB_HomoFautif, 136, 522, 25};
// No form of «pouvoir» is quoted because the one needed, «peux» or «peut», depends on the subject.
constexpr ConfusionFixe kConf_Adv_Peu_V_Pouvoir{"Ne pas confondre \vGpeu\vg («pas beaucoup») et une forme du verbe «pouvoir».", EB_HomoFautif, 136, 522, 25};
// The sentence quotes no word, so it can be repeated word for word in the Sitot and Aussi rows;
// the article, 914 here, is what directs the reader to the proper pair.
constexpr ConfusionFixe kConf_Adv_Plutot_AdvCompar_Plus{"Ne pas confondre l’adverbe en un mot et une forme semblable en deux mots.", EB_ConfusionTot, 138, 914, 25};
constexpr ConfusionFixe kConf_Adv_Pres_Adj_Pret{"Ne pas confondre l’adverbe \vGprès\vg («à proximité») et l’adjectif \vGprêt\vg («préparé»).", EB_HomoFautif, 136, 536, 25};
// The pair has its own error type here, while kConf_QuEn_Quand, the other direction, uses
// EB_ConfusionGraphique; prisme 138 and article 172 are common.
constexpr ConfusionFixe kConf_Adv_Quand_PronInter_Que{"Ne pas confondre \vGquand\vg et \vGqu’en\vg.", EB_ConfusionQuandEtQuEn, 138, 172, 25};
constexpr ConfusionFixe kConf_Adv_Quelque_Que_Adj_Quel{"La séquence \vGquelque(s) +\u00a0que\vg est agrammaticale. On écrit plutôt \vGquel que\vg.", EB_ConfusionGraphique, 138, 164, 25};
// «S’y» hides a reflexive pronoun, so its parts are given. kConf_Clit_Se_Conj_Si holds the reverse
// order with the same values.
constexpr ConfusionFixe kConf_Adv_Si_Clit_Se{"Ne pas confondre \vGsi\vg et \vGs’y\vg («se» + «y»).", EB_ConfusionSiEtSY, 138, 166, 25};
// Article 915 is what sets this row apart from kConf_Adv_Plutot_AdvCompar_Plus, whose text, error
// type and prisme are the same.
constexpr ConfusionFixe kConf_Adv_Sitot_Adv_Si{"Ne pas confondre l’adverbe en un mot et une forme semblable en deux mots.", EB_ConfusionTot, 138, 915, 25};
// The t is silent before a pause, so «soit» and «soi» are easily swapped;
// kConf_PD_Soi_Adv_Soit_Conj_Soit is the mirror row and kConf_Clit_En_Adv_EnSoi shares article
// 472.
constexpr ConfusionFixe kConf_Adv_Soit_PD_Soi{"Ne pas confondre \vGsoit\vg (verbe, adverbe ou conjonction) et \vGsoi\vg (pronom personnel).", EB_ConfusionGraphique, 136, 472, 25};
// Both words belong to the same verb, so the error is one of person: «soit» goes with the third,
// «sois» with the first or second. Hence EB_ConjugFautive.
constexpr ConfusionFixe kConf_Adv_Soit_V_Etre{"Ne pas confondre deux formes du verbe «être»: \vGsoit\vg et \vGsois\vg.", EB_ConjugFautive, 136, 532, 25};
// One typed word, two possible intentions: this row proposes the pronouns «t’en», the next one the
// noun «temps».
constexpr ConfusionFixe kConf_Adv_Tant_Clit_Te{"Ne pas confondre \vGtant\vg (adverbe ou pronom indéfini) et \vGt’en\vg («te» + «en»).", EB_ConfusionGraphique, 138, 687, 25};
constexpr ConfusionFixe kConf_Adv_Tant_N_Temps{"Ne pas confondre \vGtant\vg (adverbe ou pronom indéfini) et le nom \vGtemps\vg.", EB_ConfusionGraphique, 131, kLienDicoDef, 67};
// The neutral sentence quotes neither word, which lets the row serve both directions of the
// aussi/aussitôt pair.
constexpr ConfusionFixe kConf_Adv_Aussi_Adv_Aussitot{"Ne pas confondre l’adverbe en un mot et une forme semblable en deux mots.", EB_ConfusionTot, 138, 520, 25};
// Mixes two markers: octal 2 gives the word as typed, octal 1 its form. The verb names are fixed
// text, so the row fits only a form of «avoir» typed for one of «être»; kConf_Es_Aies covers the
// opposite.
constexpr ConfusionFixe kConf_Ai_Est{"Ne pas confondre \002 (du verbe «avoir») et \001 (du verbe «être»).", EB_ConfusionGraphique, 136, 154, 25};
constexpr ConfusionFixe kConf_AuMois_AuMoins{"Ne pas confondre \vGau mois\vg («à» + «le» + «mois») et l’adverbe \vGau moins\vg.", EB_MotMalEcrit, 131, 0, 25};
// «Au» is glossed by its two components to show that it is a contraction, against a verb form one
// letter away.
constexpr ConfusionFixe kConf_Au_Ai{"Ne pas confondre \vGau\vg («à» + «le») et \vGai\vg («avoir»).", EB_MotMalEcrit, 131, 0, 25};
// What was typed in two parts is wanted in one word, hence EB_SEcritEnUnSeulMot; kConf_Cet_C_Est
// carries the opposite type for the opposite correction.
constexpr ConfusionFixe kConf_C_Est_Cet{"Ne pas confondre la séquence \vGc’est\vg (pronom suivi du verbe \vGêtre\vg) et \vGcet\vg (déterminant démonstratif).", EB_SEcritEnUnSeulMot, 138, 687, 25};
// Elided, «se» and «ce» are reduced to s’ and c’, which sound alike. Article 157 is also the one
// of the full ce/se rows.
constexpr ConfusionFixe kConf_C_S{"Ne pas confondre «s’» et «c’».", EB_ConfusionCEtS, 136, 157, 25};
// «Ces» is fixed text, unlike kConf_Cet_C_Est, which cites the typed word; this message therefore
// needs no word from the occurrence.
constexpr ConfusionFixe kConf_Ces_S_Est{"Ne pas confondre \vGces\vg (démonstratif) et la séquence \vGs’est\vg (pronom suivi du verbe \vGêtre\vg).", EB_SEcritEnDeuxMots, 138, 687, 25};
// The space after \x02 matters: a hexadecimal escape runs on over every hexadecimal digit, so a
// digit or a letter from a to f placed there would change the marker. MessageConf_Cet_C_Est
// chooses between this row and kConf_Ses_C_Est.
constexpr ConfusionFixe kConf_Cet_C_Est{"Ne pas confondre \x02 (démonstratif) et la séquence \vGc’est\vg (pronom suivi du verbe \vGêtre\vg).", EB_SEcritEnDeuxMots, 138, 687, 25};
// Both sequences are quoted with their «en», because the soi/soit confusion is seen here inside
// the locution.
constexpr ConfusionFixe kConf_Clit_En_Adv_EnSoi{"Ne pas confondre \vGen soi\vg (locution adverbiale) et \vGen soit\vg (préposition avec verbe «être»).", EB_ConfusionGraphique, 136, 472, 25};
// The beginning of «enfuir» looks like the pronoun «en», which is how the verb comes to be split.
constexpr ConfusionFixe kConf_Clit_En_V_Enfuir{"Le verbe \vGs’enfuir\vg s’écrit en un seul mot.", EB_SEcritEnUnSeulMot, 138, 687, 67};
// Both sequences sound the same; what differs is where the words divide: «si l’en» against «s’il
// en».
constexpr ConfusionFixe kConf_Clit_Le_PPS_IL{"On n’écrit jamais \vGsi l’en\vg, mais bien \vGs’il en\vg.", EB_ConfusionGraphique, 138, 687, 25};
// Three spellings are involved: «l’ont» is a verb with its object, «l’on» the subject pronoun with
// an optional l’. That option explains the second sentence with its two accepted forms.
constexpr ConfusionFixe kConf_Clit_Le_PPS_LOn{"Ne pas confondre \vGl’ont\vg, verbe «avoir» précédé du pronom «le», et \vGl’on…\vg, précédé de \vGsi\vg ou de \vGque\vg. On peut écrire \vGsi l’on…\vg ou \vGsi on…\vg.", EB_ConfusionGraphique, 136, 160, 25};
// The words themselves are right and their order is not, so no word is quoted.
constexpr ConfusionFixe kConf_Clit_Lui_Clit_Le{"L’ordre des pronoms compléments du verbe est incorrect.", EB_OrdreDesClitiques, 156, 564, 25};
constexpr ConfusionFixe kConf_Clit_Se_Conj_Si{"Ne pas confondre \vGs’y\vg («se» + «y») et \vGsi\vg.", EB_ConfusionSiEtSY, 138, 166, 25};
// Twin of the next row: same values, but here «ce» is a determiner placed before a noun, there it
// is a pronoun.
constexpr ConfusionFixe kConf_Clit_Se_D_Ce{"Ne pas confondre \vGse\vg (pronom personnel) et \vGce\vg (déterminant démonstratif).", EB_ConfusionCeEtSe, 136, 157, 25};
constexpr ConfusionFixe kConf_Clit_Se_PDSimple_Ce_PDSuj_Ce{"Ne pas confondre \vGse\vg (pronom personnel) et \vGce\vg (pronom démonstratif).", EB_ConfusionCeEtSe, 136, 157, 25};
// Glosses the two pronouns because «s’en» sounds like «sans»; kConf_Prep_Sans_Clit_Se is the
// reverse with the same values.
constexpr ConfusionFixe kConf_Clit_Se_Prep_Sans{"Ne pas confondre les pronoms \vGs’en\vg («se» + «en») et la préposition \vGsans\vg («en l’absence de»).", EB_ConfusionSansEtSEn, 138, 521, 25};
// «S’entait» exists as a form of the rare verb «enter», so the spelling alone is no error; the
// message points to «sentir», whose «sentait» sounds the same.
constexpr ConfusionFixe kConf_Clit_Se_V_Sentir{"Ne pas confondre \vGs’entait\vg («se» + verbe «enter») et le verbe \vGsentir\vg.", EB_SEcritEnUnSeulMot, 138, 687, 25};
// The wanted word is part of the literal, whereas kConf_Abrev_Stere_V_Etre uses the same sentence
// with a marker. This message is therefore built even when the occurrence has no first word.
constexpr ConfusionFixe kConf_Clit_Te_Conj_Et{"Le contexte semble indiquer qu’il fallait plutôt écrire \vGet\vg.", EB_ConfusionGraphique, 131, 0, 67};
// Tied to a setting: the pair 3, 9 is passed with the message. The type EB_FamErreur goes with a
// text that speaks of register, «y a» for «il y a».
constexpr ConfusionFixe kConf_Clit_Y_PPS_IL{"L’omission du pronom \vGil\vg devant «y» dans cette construction impersonnelle relève de la langue familière.", EB_FamErreur, 166, 681, 25, 3, 9};
// «Et» and «eh» are pronounced alike, which is why both are quoted with the «non» that follows.
constexpr ConfusionFixe kConf_Conj_Et_Interj_EhNon{"Ne pas confondre \vGet non\vg (conjonction suivie d’un adverbe) et l’interjection «eh non».", EB_ConfusionGraphique, 131, 0, 25};
// Mirror of kConf_D_Mon_Conj_Mais with the same values; article 707 also serves the «met» rows
// further down.
constexpr ConfusionFixe kConf_Conj_Mais_D_Mon{"Ne pas confondre \vGmais\vg (conjonction de coordination) et \vGmes\vg (déterminant possessif).", EB_ConfusionGraphique, 136, 707, 25};
// The diaeresis makes «maïs» a two-syllable word; once it is lost in typing, the conjunction is
// what remains.
constexpr ConfusionFixe kConf_Conj_Mais_N_Mais{"Ne pas confondre la conjonction \vGmais\vg et le nom \vGmaïs\vg.", EB_ConfusionGraphique, 136, 536, 25};
constexpr ConfusionFixe kConf_Conj_Ni_Adv_Ne{"Ne pas confondre \vGni\vg (conjonction) et \vGn’y\vg («ne» + «y»).", EB_ConfusionNiEtNY, 138, 531, 25};
// Covers both the adverb and the relative pronoun «où», while the next row names the pronoun
// alone; the values are the same.
constexpr ConfusionFixe kConf_Conj_Ou_Adv_Ou_Pron_Ou{"Ne pas confondre \vGou\vg (conjonction indiquant un choix) et \vGoù\vg (pronom relatif ou adverbe de lieu).", EB_ConfusionOuConj_OuAdvPron, 132, 161, 25};
constexpr ConfusionFixe kConf_Conj_Ou_Pron_Ou{"Ne pas confondre \vGou\vg (conjonction indiquant un choix) et \vGoù\vg (pronom relatif).", EB_ConfusionOuConj_OuAdvPron, 132, 161, 25};
// Before a consonant «qu’il» is often heard as «qui»; kConf_PronRel_Qui_PronRel_Que is the
// opposite correction, with the same article 533.
constexpr ConfusionFixe kConf_Conj_Que_PronRel_Qui{"Ne pas confondre \vGqu’il\vg (en deux mots) et \vGqui\vg (en un seul mot).", EB_SEcritEnUnSeulMot, 138, 533, 25};
// The article is 0, unlike the general row above. The division is subtle, since «qui y» keeps its
// i and «qu’y» is an elided «que».
constexpr ConfusionFixe kConf_Conj_Que_PronRel_Qui_CasClitY{"Ne pas confondre la séquence \vGqu’y\vg et le pronom relatif \vGqui\vg suivi du pronom \vGy\vg.", EB_SEcritEnUnSeulMot, 138, 0, 25};
// «Quoi qu’il» is glossed as no matter what, «quoiqu’il» as although: the division into words
// changes the meaning, not the sound.
constexpr ConfusionFixe kConf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit{"Ne pas confondre \vGquoiqu’il en soit\vg («bien qu’il en soit») et la locution adverbiale \vGquoi qu’il en soit\vg («peu importe ce qui a été dit»).", EB_ConfusionQuoiqueEtQuoiQue, 138, 165, 25};
// Shares its error type, prisme 138 and article 165 with the row above, the next one and
// kConf_PronRel_Quoi_Conj_Quoique.
constexpr ConfusionFixe kConf_Conj_Quoique_PronIndef_QuoiQueCeSoit{"Ne pas confondre \vGquoique ce soit\vg («bien que ce soit») et le pronom \vGquoi que ce soit\vg («n’importe quoi»).", EB_ConfusionQuoiqueEtQuoiQue, 138, 165, 25};
constexpr ConfusionFixe kConf_Conj_Quoique_PronInter_Quoi{"Ne pas confondre \vGquoique\vg (signifiant «bien que» ou «malgré le fait que») et \vGquoi que\vg (en deux mots).", EB_ConfusionQuoiqueEtQuoiQue, 138, 165, 25};
// The silent e is the whole difference. kConf_V_Voir_Conj_Voire states the pair from the other
// side with the same values, nature 67 included.
constexpr ConfusionFixe kConf_Conj_Voire_V_Voir{"Ne pas confondre \vGvoire\vg (conjonction signifiant «et même») et \vGvoir\vg (verbe).", EB_HomoFautif, 136, 442, 67};
// The circumflex of «crû» keeps the participle of «croitre» apart from «cru», which is why this is
// filed as an accent error, with article 657.
constexpr ConfusionFixe kConf_V_Croitre_N_Cru{"Ne pas confondre \vGcru\vg (verbe «croire» ou nom signifiant «vignoble») et \vGcrû\vg (participe passé du verbe \vGcroitre\vg).", EB_Accent, 132, 657, 25};
constexpr ConfusionFixe kConf_D_Ce_Pron_Cela{"Le pronom \vGcela\vg s’écrit en un seul mot.", EB_SEcritEnUnSeulMot, 138, 687, 25};
constexpr ConfusionFixe kConf_D_Mon_Conj_Mais{"Ne pas confondre \vGmes\vg (déterminant possessif) et \vGmais\vg (conjonction de coordination).", EB_ConfusionGraphique, 136, 707, 25};
// The determiner introduces a noun and the pronoun replaces one. Prisme 145 goes with article 131,
// as in the complet/complaire row.
constexpr ConfusionFixe kConf_D_NImporteQuel_Pron_NImporteLequel{"Ne pas confondre le déterminant \vGn’importe quel\vg et le pronom \vGn’importe lequel\vg ", EB_ConfusionPossible, 145, 131, 25};
// The pronoun is found after an article, as in «le nôtre». The votre/vôtre row works the same way
// but has its own error type and article 916.
constexpr ConfusionFixe kConf_PronPoss_Notre_D_Notre{"Ne pas confondre \vGnotre\vg (déterminant) et \vGnôtre\vg (pronom).", EB_ConfusionNotreAvecOuSansAccent, 132, 525, 25};
// Homophones, since the cedilla gives c the sound of s; kConf_Pron_Ca_D_Son is the reverse with
// the same values.
constexpr ConfusionFixe kConf_D_Son_Pron_Ca{"Ne pas confondre \vGsa\vg (déterminant possessif) et \vGça\vg (pronom démonstratif).", EB_ConfusionSaEtCa, 136, 534, 25};
// The euphonic t is inserted between a verb ending in a vowel and «on», as in «a-t-on»; the typed
// «ton» lacks the hyphen that goes with it.
constexpr ConfusionFixe kConf_D_Ton_PPS_On{"Ne pas confondre le possessif \vGton\vg et la séquence \vGt-on\vg (pronom sujet \vGon\vg précédé d’un \vGt\vg euphonique).", EB_TDURequis, 131, 0, 25};
constexpr ConfusionFixe kConf_D_Votre_PronPoss_Votre{"Ne pas confondre \vGvotre\vg (déterminant) et \vGvôtre\vg (pronom).", EB_ConfusionVotreAvecOuSansAccent, 132, 916, 25};
// Without its accent «dès» reads as the article «des». kConf_N_De_Prep_Des has the same type,
// prisme, article and nature.
constexpr ConfusionFixe kConf_DesQue_DesQue{"\vGDès\vg s’écrit avec un accent grave dans cette expression.", EB_Accent, 132, 705, 29};
// Same sentence and article as kConf_Adv_Peu_V_Pouvoir, with nature 67 instead of 25.
constexpr ConfusionFixe kConf_Det_Un_Adv_UnPeu{"Ne pas confondre \vGpeu\vg («pas beaucoup») et une forme du verbe «pouvoir».", EB_HomoFautif, 136, 522, 67};
// Two rules in the text: a ban on «des» before another determiner, then the replacement by the
// preposition, which can precede one, as in «de mes amis».
constexpr ConfusionFixe kConf_Det_Un_MotPrepDe{"\vGDes\vg ne peut pas précéder un autre déterminant. Il faut plutôt utiliser la préposition \vGde\vg.", EB_MotMalEcrit, 131, 0, 67};
// The final t of «dit» is silent, so «di» is a phonetic spelling; the conjugation link leads to
// the written endings.
constexpr ConfusionFixe kConf_NP_Di_V_Dire{"\vGDi\vg est une forme fautive du verbe \vGdire\vg; \vGdit\vg est la forme correcte.", EB_ConjugFautive, 133, kLienDicoConj, 25};
// Noun and participle both take the circumflex, so this row and the next share their values and
// differ in the gloss of «dû».
constexpr ConfusionFixe kConf_Du_N_Du{"Pour distinguer \vGdu\vg («de» + «le») de \vGdû\vg («ce qu’on doit»), ce dernier prend un accent circonflexe.", EB_ConfusionDuEtDuAccentCirc, 132, 168, 25};
constexpr ConfusionFixe kConf_Du_PP_Du{"Pour distinguer \vGdu\vg («de» + «le») de \vGdû\vg (participe passé de «devoir»), ce dernier prend un accent circonflexe.", EB_ConfusionDuEtDuAccentCirc, 132, 168, 25};
// Counterpart of kConf_Ai_Est: the markers are in the same order, typed word first, and the two
// verb names are exchanged.
constexpr ConfusionFixe kConf_Es_Aies{"Ne pas confondre \002 (du verbe «être») et \001 (du verbe «avoir»).", EB_ConfusionGraphique, 136, 154, 25};
// The ellipsis after «était» stands for the other endings of the imperfect, so one row can serve
// several persons.
constexpr ConfusionFixe kConf_Ete_Etait{"Ne pas confondre le participe passé \vGété\vg du verbe \vGêtre\vg et sa forme conjuguée à l’imparfait de l’indicatif: \vGétait…\vg", EB_ConjugFautive, 133, kLienDicoConj, 67};
// The noun is wanted here; in kConf_N_Face_V_Faire, where the verb is wanted, the row points to
// the conjugation instead.
constexpr ConfusionFixe kConf_Fasse_Face{"Ne pas confondre le verbe \vGfasse\vg («faire» au subjonctif) et le nom commun \vGface\vg, requis dans cette expression.", EB_ConfusionGraphique, 131, 0, 25};
// Speaks of inverted letters and not of two meanings: f, i, a, t against f, a, i, t.
constexpr ConfusionFixe kConf_Fiat_Fait{"Les lettres \vGa\vg et \vGi\vg semblent inversées pour écrire \vGfait\vg.", EB_MotMalEcrit, 133, 0, 25};
constexpr ConfusionFixe kConf_Fut_N_Fut{"Ne pas confondre \vGfut\vg (verbe «être» au passé simple) et \vGfut\vg (nom commun signifiant «partie de l’arbre» ou «tonneau»).", EB_Accent, 132, 657, 25};
// An omission with nature 15, like the missing «de» after «lors»; with nothing to contrast, the
// sentence names the verb to add.
constexpr ConfusionFixe kConf_IL_Y_En_Sans_A{"Le verbe \vGa\vg semble manquer ici.", EB_Bourdon, 166, 448, 15};
// The apostrophe restores two words, «n’» and «a», which is why the type is EB_SEcritEnDeuxMots
// with article 687, as for «non» and «n’ont».
constexpr ConfusionFixe kConf_Interj_Na_Adv_Ne{"Ne pas confondre \vGna\vg (interjection) et \vGn’a\vg («ne» + «a»).", EB_SEcritEnDeuxMots, 138, 687, 25};
constexpr ConfusionFixe kConf_LC_Lors_Conj_Lorsque{"Ne pas confondre la séquence \vGlors que\vg et la conjonction \vGlorsque\vg.", EB_MotMalEcrit, 131, 0, 15};
// The two sequences sound alike; «par ce que» needs three words since «ce» is then a pronoun
// followed by a relative clause. kConf_Prep_Par_LConj_Parce is the reverse.
constexpr ConfusionFixe kConf_LConj_Parce_Prep_Par{"Ne pas confondre \vGparce que\vg (conjonction de subordination signifiant «car» ou «puisque») et \vGpar ce que\vg (en trois mots).", EB_ConfusionParceQueEtParCeQue, 138, 162, 25};
// Goes beyond the spelling: «quant que» is first corrected to «quand que», which is then itself
// discouraged in favour of «quand».
constexpr ConfusionFixe kConf_LP_Quant_Conj_Quand{"\vGQuand que\vg (et non \vGquant que\vg) constitue une expression familière et particulière au Québec, qu’il convient de remplacer par \vGquand\vg, simplement.", EB_ConfusionQuandEtQuant, 136, 175, 25};
// The plain pair without gloss, whose wording suits either direction; the row above keeps the
// special case of «quant que».
constexpr ConfusionFixe kConf_Conj_Quand_LP_Quant{"Ne pas confondre \vGquant\vg et \vGquand\vg.", EB_ConfusionQuandEtQuant, 136, 175, 25};
// Typed in two parts, wanted as the single pronoun «la». The text names the auxiliary and no form
// of it, so it covers «l’a» as well as «l’as».
constexpr ConfusionFixe kConf_L_AOuAs_La{"Ne pas confondre le pronom \vGl’\vg suivi d’une forme de l’auxiliaire \vGavoir\vg avec le pronom \vGla\vg.", EB_SEcritEnUnSeulMot, 138, 687, 25};
// Opposes two diacritics on the same letter: the diaeresis of the letter's name and the grave
// accent of the preposition.
constexpr ConfusionFixe kConf_Lettre_ATrema_MotPrepA{"Ne pas confondre \vGä\vg (nom d’une lettre) et \vGà\vg (préposition).", EB_ConfusionFautive, 131, 0, 25};
// Tied to the setting at 5, 11: unaccented capitals are a matter of usage, and the row hands that
// setting to the message. «A» stands for «À» here.
constexpr ConfusionFixe kConf_Lettre_A_MotPrepA{"La majuscule devrait être accentuée.", EB_MajNonAccentuay, 132, 748, 29, 5, 11};
// The interjection meant is «ô»; typed without its accent it is just the letter o.
constexpr ConfusionFixe kConf_Lettre_O_Interj_O{"Cette interjection s’écrit avec un accent circonflexe.", EB_Accent, 132, 657, 29};
// The «(s)» covers both «m’a» and «m’as», which are pronounced alike.
constexpr ConfusionFixe kConf_M_AOuAs_Ma{"Ne pas confondre la séquence \vGm’a(s)\vg (pronom suivi du verbe \vGavoir\vg) et le possessif \vGma\vg (sans apostrophe).", EB_SEcritEnUnSeulMot, 138, 153, 25};
constexpr ConfusionFixe kConf_M_Est_Mes{"Ne pas confondre la séquence \vGm’est\vg (pronom suivi du verbe \vGêtre\vg) et le déterminant possessif pluriel \vGmes\vg).", EB_SEcritEnUnSeulMot, 138, 153, 25};
// Article 153 returns in the rows for mes, mon, ta, tes and ton, where an apostrophe decides
// between a possessive and a pronoun with its verb.
constexpr ConfusionFixe kConf_Ma_M_A{"Ne pas confondre le possessif \vGma\vg (sans apostrophe) et la séquence \vGm’a\vg (pronom suivi du verbe \vGavoir\vg).", EB_SEcritEnDeuxMots, 138, 153, 25};
constexpr ConfusionFixe kConf_Mes_M_Est{"Ne pas confondre le possessif \vGmes\vg (sans apostrophe) et la séquence \vGm’est\vg (pronom suivi du verbe \vGêtre\vg).", EB_SEcritEnDeuxMots, 138, 153, 25};
// The row for «mont», kConf_N_Mont_Clit_Me, leads to the same correction «m’ont» starting from a
// noun.
constexpr ConfusionFixe kConf_Mon_M_Ont{"Ne pas confondre le possessif \vGmon\vg (sans apostrophe) et la séquence \vGm’ont\vg (pronom suivi du verbe \vGavoir\vg).", EB_SEcritEnDeuxMots, 138, 153, 25};
// The text asks for agreement in number without saying which of the two words should change.
constexpr ConfusionFixe kConf_MotDetLe_Pron_LeMeme{"\vGMêmes\vg et \vGles\vg doivent être du même nombre.", EB_AccEnNbreFautif, 147, 545, 15};
// The text ties the noun to the locution with «avoir», because «à faire» remains right elsewhere,
// as in «un travail à faire».
constexpr ConfusionFixe kConf_MotPrepA_N_Affaire{"Ne pas confondre \vGà faire\vg (préposition et verbe) et le nom \vGaffaire\vg, requis dans cette locution avec \vGavoir\vg.", EB_ConfusionGraphique, 131, 0, 25};
// In this pair the accent belongs to the preposition. kConf_V_Avoir_MotPrepA reverses the order
// and keeps the same values.
constexpr ConfusionFixe kConf_MotPrepA_V_Avoir{"Ne pas confondre \vGà\vg (préposition) et \vGa\vg (verbe «avoir»).", EB_ConfusionAEtA, 132, 156, 25};
constexpr ConfusionFixe kConf_MotPrepDe_AdvNeg_Ne{"Ne pas confondre la préposition \vGde\vg et l’adverbe \vGne\vg.", EB_MotMalEcrit, 131, 0, 67};
// «Bonne heure» is a feminine adjective and its noun, «bonheur» a single masculine noun without
// final e; they sound alike.
constexpr ConfusionFixe kConf_MotPrepDe_Adv_DeBonneHeure{"Ne pas confondre le nom \vGbonheur\vg et la séquence \vGbonne heure\vg.", EB_MotMalEcrit, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_MotPrepDe_Clit_Se{"Ne pas confondre la préposition \vGde\vg et le pronom personnel \vGse\vg.", EB_MotMalEcrit, 131, 0, 67};
// «Du» is a partitive article here, needed by the noun that follows. The next row asks for the
// opposite, «de» in place of «du», with the same values.
constexpr ConfusionFixe kConf_MotPrepDe_D_Du{"Devant un nom masculin sans déterminant, ce verbe prend l’article partitif \vGdu\vg («de» + «le»), et non \vGde\vg.", EB_ConfusionPossible, 158, 0, 25};
constexpr ConfusionFixe kConf_MotPrepDe_MotPrepDe{"Dans ce contexte, il faut employer \vGde\vg, et non \vGdu\vg.", EB_ConfusionPossible, 158, 0, 25};
// «D’eux» is explained as «de eux» to make the elision visible; kConf_Num_Deux_MotPrepDe is the
// reverse with the same values.
constexpr ConfusionFixe kConf_MotPrepDe_Num_Deux{"Ne pas confondre la séquence \vGd’eux\vg («de eux») et le chiffre \vGdeux\vg.", EB_ConfusionDeuxEtDEux, 138, 524, 25};
// The passé simple of «devoir» gives «dus» and «dut», both sounding like «du»; no form is quoted
// since it depends on the person.
constexpr ConfusionFixe kConf_MotPrepDe_V_Devoir_PasseSimple{"Ne pas confondre \vGdu\vg («de» + «le») et le passé simple de \vGdevoir\vg.", EB_ConjugFautive, 133, kLienDicoConj, 67};
// The matter is a doubled letter, so the text gives the right count and an example of use instead
// of a second word.
constexpr ConfusionFixe kConf_NP_Carrie_N_Carie{"Le nom \vGcarie\vg («carie dentaire») ne prend qu’un seul \vGr\vg. ", EB_MotMalEcrit, 131, 0, 25};
// «Da» is accepted as part of names, so it is no unknown word; this row and the next differ in the
// word proposed, «la» or «de».
constexpr ConfusionFixe kConf_NP_Da_Deter_La{"Ne pas confondre \vGda\vg (particule entrant dans la composition de noms propres) et le déterminant \vGla\vg.", EB_ConfusionGraphique, 131, 0, 25};
constexpr ConfusionFixe kConf_NP_Da_Prep_De{"Ne pas confondre \vGda\vg (particule entrant dans la composition de noms propres) et la préposition \vGde\vg.", EB_ConfusionGraphique, 131, 0, 25};
// A final e makes a first name of the plant. Gender is mentioned on both sides because it
// separates the words as much as the spelling does.
constexpr ConfusionFixe kConf_NP_Jasmine_N_Jasmin{"Ne pas confondre le prénom féminin \vGJasmine\vg et le nom commun masculin \vGjasmin\vg (arbuste, fleur ou parfum).", EB_MotMalEcrit, 131, kLienDicoDef, 25};
// The ending -le of the first name is not heard, so the two words sound the same.
constexpr ConfusionFixe kConf_NP_Noelle_N_NoelMasc{"Ne pas confondre le prénom \vGNoëlle\vg et le nom \vGNoël\vg («fête chrétienne»). ", EB_HomoFautif, 136, 536, 25};
// The noun is used in the plural and the adverb never varies, so a silent final s decides between
// them.
constexpr ConfusionFixe kConf_N_Alentours_Adv_Alentour{"Ne pas confondre le nom pluriel \vGalentours\vg et l’adverbe invariable \vGalentour\vg.", EB_HomoFautif, 136, 536, 25};
// The pronoun «en» and the preposition «en» are distinct parts of speech, hence this row and the
// next, which have the same values.
constexpr ConfusionFixe kConf_N_An_Clit_En{"Ne pas confondre le nom \vGan\vg et le pronom \vGen\vg.", EB_HomoFautif, 136, 536, 25};
constexpr ConfusionFixe kConf_N_An_Prep_En{"Ne pas confondre le nom \vGan\vg et la préposition \vGen\vg.", EB_HomoFautif, 136, 536, 25};
// The subjunctive «ait trait» sounds like «attrait», which explains how the noun can come to be
// typed.
constexpr ConfusionFixe kConf_N_Attrait_V_Avoir{"Dans cette expression, il faut employer le verbe \vGavoir\vg suivi du nom \vGtrait\vg et non le nom «attrait».", EB_SEcritEnDeuxMots, 138, 687, 25};
// The verb form «attribue» and the noun differ by a silent ending; kConf_V_Attribuer_N_Attribut
// repeats the pair with the same values.
constexpr ConfusionFixe kConf_N_Attribut_V_Attribuer{"Ne pas confondre le nom commun \vGattribut\vg et le verbe \vGattribuer\vg.", EB_MotMalEcrit, 133, kLienDicoConj, 25};
// «Avé» is what the ear gives for «avez»; the link leads to the conjugation of «avoir».
constexpr ConfusionFixe kConf_N_Ave_V_Avoir{"\vGAvé\vg est une forme fautive du verbe «avoir»; \vGavez\vg est la forme correcte.", EB_MotMalEcrit, 133, kLienDicoConj, 25};
// The noun and the sequence «à venir» sound the same; the noun takes a determiner, while «à venir»
// qualifies what precedes it.
constexpr ConfusionFixe kConf_N_Avenir_MotPrepA{"Ne pas confondre le nom commun \vGavenir\vg et la séquence \vGà venir\vg (préposition \vGà\vg suivie du verbe \vGvenir\vg).", EB_SEcritEnDeuxMots, 138, 687, 25};
constexpr ConfusionFixe kConf_N_Bat_Adj_Bas{"Dans la locution verbale \vGmettre bas\vg, \vGbas\vg s’écrit toujours avec un «s».", EB_HomoFautif, 136, 536, 25};
constexpr ConfusionFixe kConf_N_Bus_N_But{"Ne pas confondre \vGbus\vg («autobus») et \vGbut\vg («objectif»).", EB_ConfusionGraphique, 131, kLienDicoDef, 25};
// Limited to one expression, since «conte» is right when a story is meant. The verbs have their
// own row, kConf_V_Conter_V_Compter.
constexpr ConfusionFixe kConf_N_Conte_N_Compte{"Dans cette expression, on écrit \vGcompte\vg et non \vGconte\vg (qui signifie «récit d’aventures imaginaires»).", EB_HomoFautif, 136, 536, 25};
// «Compte tenu» introduces a clause with «que» here and a noun with «de» in the next row, which
// has the same values.
constexpr ConfusionFixe kConf_N_Contenu_LC_CompteTenu{"Ne pas confondre le nom \vGcontenu\vg et la locution \vGcompte tenu que…\vg.", EB_SEcritEnDeuxMots, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_N_Contenu_LP_CompteTenu{"Ne pas confondre le nom \vGcontenu\vg et la locution \vGcompte tenu de…\vg.", EB_SEcritEnDeuxMots, 131, kLienDicoDef, 25};
// «Cote», «côte» and «côté» differ by their accents alone, so the text gives the wanted one
// directly.
constexpr ConfusionFixe kConf_N_Cotay{"Le contexte semble indiquer que c’est le nom \vGcôté\vg qu’il aurait fallu utiliser.", EB_Accent, 132, 657, 29};
// The words are homophones; the final s of the masculine noun «cours» is not a plural mark.
// Article 704 also serves the row for «courir».
constexpr ConfusionFixe kConf_N_Cour_Adj_Court{"Ne pas confondre les noms \vGcour\vg (fém.) ou \vGcours\vg (masc.), et l’adjectif \vGcourt\vg.", EB_HomoFautif, 136, 704, 25};
constexpr ConfusionFixe kConf_N_Cour_V_Courir{"Ne pas confondre le nom \vGcour\vg et les formes verbales \vGcourt\vg ou \vGcours\vg.", EB_HomoFautif, 136, 704, 25};
// The final consonant is silent in the three spellings, so the written ending is what tells the
// noun from the verb forms.
constexpr ConfusionFixe kConf_N_Croix_V_Croire{"Ne pas confondre le nom \vGcroix\vg et les formes verbales \vGcrois\vg ou \vGcroit\vg.", EB_ConfusionCroixEtCrois, 136, 527, 25};
// «Dan» is a real noun, so it has to be explained before «dans» is proposed.
constexpr ConfusionFixe kConf_N_Dan_Prep_Dans{"Ne pas confondre le nom \vGdan\vg (degrés de qualification des ceintures noires) et la préposition \vGdans\vg.", EB_ConfusionGraphique, 136, 536, 25};
// The condition on meaning is in the text because «des» without accent stays right as an article.
constexpr ConfusionFixe kConf_N_De_Prep_Des{"\vGDès\vg s’écrit avec un accent grave s’il signifie «à partir de».", EB_Accent, 132, 705, 29};
// One letter, the r after the first e, makes the difference; nature 67 is used here and in the
// derrière row.
constexpr ConfusionFixe kConf_N_Denier_Adj_Dernier{"Ne pas confondre le nom \vGdenier\vg et l'adjectif \vGdernier\vg.", EB_MotMalEcrit, 131, 0, 67};
constexpr ConfusionFixe kConf_N_Derriere_Adj_Dernier{"Ne pas confondre le mot \vGderrière\vg et l’adjectif féminin \vGdernière\vg.", EB_MotMalEcrit, 131, 0, 67};
// The spelling depends on the part of speech, -ic for the noun and -ique for the adjective, with
// the same pronunciation.
constexpr ConfusionFixe kConf_N_Diagnostic_Adj_Diagnostique{"Ne pas confondre le nom \vGdiagnostic\vg (se terminant par un «c») et l'adjectif \vGdiagnostique\vg (se terminant par «que»).", EB_HomoFautif, 136, 536, 25};
// Capital and number go together: the proper noun stays singular, so a plural form can come from
// the common noun alone.
constexpr ConfusionFixe kConf_N_Dieu_NP_Dieu{"Ne pas confondre le nom commun \vGdieux\vg (pluriel de \vGdieu\vg) et le nom propre \vGDieu\vg (toujours singulier).", EB_HomoFautif, 136, 536, 25};
// This direction uses EB_ConfusionDifferendEtDifferent; the rows starting from «différent» have
// EB_HomoFautif, EB_PlurRequis or EB_Accent.
constexpr ConfusionFixe kConf_N_Differend_Adj_Different{"\vGDifférend\vg (avec un \vGd\vg) est un nom qui signifie «désaccord»; \vGdifférent\vg (avec un \vGt\vg) est l’adjectif qui signifie «non pareil».", EB_ConfusionDifferendEtDifferent, 136, 170, 25};
// In «visite éclair» the noun qualifies another one and does not take its gender, which an added e
// would suggest.
constexpr ConfusionFixe kConf_N_Eclaire_N_Eclair{"Apposé à un autre nom, \vGéclair\vg doit être au masculin.", EB_HomoFautif, 136, kLienDicoDef, 25};
// The participle is quoted with «de» because that is how it is recognised in a sentence. The two
// «emprunter» rows below have the same type, prisme 145 and article 131.
constexpr ConfusionFixe kConf_N_Emprunt_V_Empreindre{"Ne pas confondre le nom \vGemprunt\vg («action d’emprunter, à titre de prêt») et le participe passé \vGempreint de…\vg («qui porte la marque de…»)", EB_ConfusionGraphique, 145, 131, 25};
constexpr ConfusionFixe kConf_N_Ensemble_Adv_Ensemble{"Ne pas confondre le nom \vGensemble\vg (qui peut s’écrire au pluriel) et l’adverbe \vGensemble\vg (toujours invariable).", EB_Inv, 137, 504, 25};
// The verb ending, t or s, is silent after the nasal vowel. The maintien and soutien rows follow
// the same plan with article 664, but with EB_ConfusionGraphique.
constexpr ConfusionFixe kConf_N_Entretien_V_Entretenir{"Ne pas confondre le nom \vGentretien\vg et les formes conjuguées du verbe \vGentretenir\vg («entretient» ou «entretiens»).", EB_MotMalEcrit, 136, 664, 25};
// The noun «être» has a plural, «êtres», which is how the s can arise; as an infinitive the word
// never takes one.
constexpr ConfusionFixe kConf_N_Etre_V_Etre{"Un verbe à l’infinitif, comme ici le verbe \vGêtre\vg, ne prend jamais de marque de pluriel.", EB_MotMalEcrit, 133, kLienDicoConj, 25};
// The adverb has two m; with one m the word names the action of hollowing out, hence the gloss.
constexpr ConfusionFixe kConf_N_Evidement_Adv_Evidemment{"Ne pas confondre le nom \vGévidement\vg (qui signifie «action d’évider») et l’adverbe \vGévidemment\vg (qui s’écrit avec deux «m»).", EB_ConfusionGraphique, 131, 0, 25};
// Nothing is wrong with the letters: «ex» lacks the point that marks the abbreviation.
constexpr ConfusionFixe kConf_N_Ex_Abrev_Exemple{"L’abréviation du mot \vGexemple\vg s’écrit toujours avec un point (\vGex.\vg).", EB_MotMalEcrit, 131, 259, 67};
constexpr ConfusionFixe kConf_N_Face_V_Faire{"Ne pas confondre le nom \vGface\vg («visage» ou «côté d’une chose») et le verbe \vGfaire\vg au subjonctif.", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
// Same rule as for «être» above, but with the type EB_PlurInterdit, article 0 and nature 31.
constexpr ConfusionFixe kConf_N_Faire_V_Faire{"Un verbe à l’infinitif ne s’écrit jamais au pluriel.", EB_PlurInterdit, 133, 0, 31};
constexpr ConfusionFixe kConf_N_Flamand_N_Flamant{"Ne pas confondre les noms \vGflamand\vg («langue» ou «personne vivant en Flandre») et \vGflamant\vg («oiseau»).", EB_HomoFautif, 136, 536, 25};
// «Heur» is an old word for luck that survives in «avoir l’heur de»; it sounds exactly like
// «heure».
constexpr ConfusionFixe kConf_N_Heur_N_Heure{"Ne pas confondre les noms \vGheur\vg et \vGheure\vg.", EB_HomoFautif, 136, 536, 25};
// The spelling «ile» without circumflex is the reformed one; its silent e makes it sound like
// «il».
constexpr ConfusionFixe kConf_N_Ile_PPS_IL{"Ne pas confondre \vGile\vg («terre entourée d’eau») et \vGil\vg (pronom personnel sujet).", EB_HomoFautif, 136, 536, 25};
constexpr ConfusionFixe kConf_N_La_Adv_La_PA_La{"Ne pas confondre \vGla\vg (déterminant défini ou note de musique) et \vGlà\vg (adverbe s’opposant à «ici»).", EB_ConfusionLaAdvEtLaDet, 132, 158, 25};
// Without u the g is soft before e; «longue» needs the u to keep the hard sound.
constexpr ConfusionFixe kConf_N_Longe_Adj_Longue{"Ne pas confondre le nom \vGlonge\vg ou une forme du verbe \vGlonger\vg et l’adjectif \vGlong\vg au féminin.", EB_MotMalEcrit, 131, kLienDicoDef, 25};
// Silent d against silent s, with the same pronunciation. The next row has the same values and
// calls «lors» a preposition instead of an adverb.
constexpr ConfusionFixe kConf_N_Lord_Adv_Lors{"Ne pas confondre le nom \vGlord\vg («titre de noblesse») et l’adverbe \vGlors\vg (avec un «s»).", EB_MotMalEcrit, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_N_Lord_NombreSing{"Ne pas confondre le nom \vGlord\vg («titre de noblesse») et la préposition \vGlors\vg (avec un «s»).", EB_MotMalEcrit, 131, kLienDicoDef, 25};
// The s of the conjunction is silent, so it sounds like the month; «maïs», with its diaeresis, has
// its own row.
constexpr ConfusionFixe kConf_N_Mai_Conj_Mais{"Ne pas confondre le nom \vGmai\vg (cinquième mois de l’année) et la conjonction \vGmais\vg.", EB_ConfusionGraphique, 136, 536, 25};
constexpr ConfusionFixe kConf_N_Maintien_V_Maintenir{"Ne pas confondre le nom \vGmaintien\vg et les formes conjuguées du verbe \vGmaintenir\vg («maintient» ou «maintiens»).", EB_ConfusionGraphique, 136, 664, 25};
// Noun in -d, verb form in -t, same sound; the reverse row kConf_V_Marcher_N_Marchand has the same
// values, nature 67 included.
constexpr ConfusionFixe kConf_N_Marchand_V_Marcher{"Ne pas confondre \vGmarchand\vg (nom) et \vGmarchant\vg (gérondif du verbe \vG«marcher»\vg).", EB_HomoFautif, 136, 155, 67};
constexpr ConfusionFixe kConf_N_Mer_N_Mere{"Ne pas confondre \vGmer\vg («étendue d’eau») et \vGmère\vg («femme ayant un ou des enfants»).", EB_ConfusionGraphique, 131, kLienDicoDef, 25};
// «Mètre» and «mettre» sound the same, the open e being shown by an accent in one and by a double
// consonant in the other.
constexpr ConfusionFixe kConf_N_Metre_V_Mettre{"Ne pas confondre le nom \vGmètre\vg et le verbe \vGmettre\vg.", EB_ConfusionGraphique, 131, kLienDicoDef, 25};
// Here both words are nouns; kConf_N_Mois_Clit_Moi treats «moi» as a pronoun and
// kConf_N_Mois_Adv_Moins deals with the lost n of «moins».
constexpr ConfusionFixe kConf_N_Moi_N_Mois{"Ne pas confondre les noms \vGmoi\vg («instance psychique») et \vGmois\vg («division de l’année»).", EB_HomoFautif, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_N_Mois_Adv_Moins{"Ne pas confondre le nom \vGmois\vg («division de l’année») et l’adverbe \vGmoins\vg (avec un «n»).", EB_MotMalEcrit, 131, 0, 25};
constexpr ConfusionFixe kConf_N_Mois_Clit_Moi{"Ne pas confondre le nom \vGmois\vg («division de l’année») et le pronom \vGmoi\vg (sans «s»).", EB_MotMalEcrit, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_N_Molette_Adj_Mollet{"Ne pas confondre le nom \vGmolette\vg (qui représente une roulette ou un outil) et l’adjectif \vGmollette\vg (qui signifie «un peu molle»).", EB_MotMalEcrit, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_N_Mont_Clit_Me{"Ne pas confondre le nom commun \vGmont\vg et la séquence \vGm’ont\vg (pronom suivi du verbe \vGavoir\vg).", EB_SEcritEnDeuxMots, 138, 153, 25};
// Accent rows such as this one and pale/pâle combine EB_Accent, prisme 132 and article 657.
constexpr ConfusionFixe kConf_N_Mur_Adj_Mur{"Ne pas confondre le nom \vGmur\vg (sans accent circonflexe) et l’adjectif \vGmûr\vg (avec accent circonflexe).", EB_Accent, 132, 657, 25};
constexpr ConfusionFixe kConf_N_Pale_Adj_Pale{"Ne pas confondre le nom \vGpale\vg (sans accent) et l’adjectif \vGpâle\vg (avec un accent circonflexe).", EB_Accent, 132, 657, 25};
// The text counts the l because both spellings sound alike; kConf_V_Pallier_N_Palier is the
// mirror, with equal values.
constexpr ConfusionFixe kConf_N_Palier_V_Pallier{"Ne pas confondre le nom \vGpalier\vg (avec un seul «l») et le verbe \vGpallier\vg (avec deux «l»).", EB_HomoFautif, 136, 536, 25};
// The noun keeps a silent t. kConf_Nom_Par_N_Part is the reverse; it also names «pars» and has a
// different error type.
constexpr ConfusionFixe kConf_N_Part_Prep_Par{"Ne pas confondre le nom ou le verbe \vGpart\vg et la préposition \vGpar\vg.", EB_ConfusionParEtPart, 131, kLienDicoDef, 25};
// The adjective qualifies, as in «administration pénitentiaire», while the noun names the place.
constexpr ConfusionFixe kConf_N_Penitencier_Adj_Penitentiaire{"Ne pas confondre le nom \vGpénitencier\vg («prison») et l’adjectif \vGpénitentiaire\vg («relatif à la prison»).", EB_ConfusionGraphique, 145, 131, 25};
// «Plain» is a rare noun, so it is defined; the participle «plaint» sounds the same.
constexpr ConfusionFixe kConf_N_Plain_V_Plaindre{"Ne pas confondre le nom \vGplain\vg («niveau le plus haut de la marée») et le participe passé du verbe \vGplaindre\vg.", EB_ConfusionGraphique, 145, 131, 25};
// The reverse row kConf_V_Prendre_N_Prix has the type EB_HomoFautif and article 536; this one
// points to article 664, used in several noun and verb rows.
constexpr ConfusionFixe kConf_N_Prix_V_Prendre{"Ne pas confondre \vGprix\vg (nom) et \vGpris\vg (participe passé du verbe «prendre»).", EB_ConfusionGraphique, 136, 664, 25};
// Swapped letters turn «porte» into «prote», a real but rare noun; the definition in the text
// shows why it is not the word wanted.
constexpr ConfusionFixe kConf_N_Prote_V_Porter{"Ne pas confondre le nom \vGprote\vg («chef d’un atelier d’imprimerie») et \vGporte\vg (verbe «porter»).", EB_ConfusionGraphique, 131, kLienDicoDef, 25};
// «Sachez», the imperative of «savoir», comes close to «sachet» in sound.
constexpr ConfusionFixe kConf_N_Sachet_V_Savoir{"Ne pas confondre le nom \vGsachet\vg et le verbe \vGsachez\vg (forme conjuguée de «savoir»).", EB_ConfusionGraphique, 131, 0, 25};
// «Salut» and «salue» sound alike. The type is EB_ConfusionFautive, while prisme 136 and article
// 536 are those of many homophone rows.
constexpr ConfusionFixe kConf_N_Salut_V_Saluer{"Ne pas confondre l’interjection \vGsalut\vg et le verbe \vGsalue\vg (forme conjuguée de «saluer»).", EB_ConfusionFautive, 136, 536, 25};
// An apostrophe is all that is missing, hence EB_Apostrophe and nature 29, which goes with accent
// and cedilla corrections in other rows.
constexpr ConfusionFixe kConf_N_Sen_Clit_Se{"L’apostrophe est requise entre les pronoms \vGse\vg et \vGen\vg: \vGs’en\vg.", EB_Apostrophe, 165, 134, 29};
// The s marks the plural of the noun, which the possessive «son» cannot take. The son/sont rows
// share the type, prisme 136 and article 167.
constexpr ConfusionFixe kConf_N_Son_D_Son{"Ne pas confondre \vGsons\vg (nom «son» au pluriel) et \vGson\vg (déterminant possessif).", EB_ConfusionSontEtSon, 136, 167, 25};
// The words «possessif ou non» let the row cover the noun «son» as well as the determiner.
constexpr ConfusionFixe kConf_N_Son_V_Etre{"Ne pas confondre \vGson\vg (déterminant possessif ou non) et \vGsont\vg (du verbe «être»).", EB_ConfusionSontEtSon, 136, 167, 25};
constexpr ConfusionFixe kConf_N_Soutien_V_Soutenir{"Ne pas confondre le nom \vGsoutien\vg et les formes conjuguées du verbe \vGsoutenir\vg («soutient» ou «soutiens»).", EB_ConfusionGraphique, 136, 664, 25};
// The inline tag around «Vieux» is plain text for Remplis, which reacts to the bytes 1 to 3 and to
// the final zero; it reaches the message unchanged.
constexpr ConfusionFixe kConf_N_Soyer_V_Etre{"Ne pas confondre le nom \vGsoyer\vg (<marque>Vieux</marque> sorbet au champagne) et le verbe \vGsoyez\vg («être» au subjonctif présent, 2e personne du pluriel).", EB_ConjugFautive, 133, kLienDicoConj, 25};
constexpr ConfusionFixe kConf_N_Tan_AdvCompar_Tant{"L’adverbe \vGtant\vg s’écrit avec un\u00a0\vGt\vg final.", EB_MotMalEcrit, 131, kLienDicoDef, 67};
// «Touts» exists as the plural of the noun «tout», so it is identified as such before «tous», the
// plural of the other uses.
constexpr ConfusionFixe kConf_Touts_Tous{"Ne pas confondre le nom pluriel \vGtouts\vg et \vGtous\vg (déterminant, adjectif ou pronom).", EB_ConfusionGraphique, 136, 189, 25};
// «Transfère» and «transfert» sound alike; the conjugation link leads to the forms with è.
constexpr ConfusionFixe kConf_N_Transfert_V_Transferer{"Ne pas confondre le nom \vGtransfert\vg et certaines conjugaisons du verbe \vGtransférer\vg.", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
// The adjective has an i before the first e that «veille» lacks; in the vielle row the missing i
// is the one after it.
constexpr ConfusionFixe kConf_N_Veille_Adj_Vieux{"Ne pas confondre le nom \vGveille\vg et l’adjectif féminin \vGvieille\vg.", EB_MotMalEcrit, 131, 0, 67};
// «Vie» sounds like «vis» and «vit», the singular present of «vivre», and the right ending is
// found in the conjugation.
constexpr ConfusionFixe kConf_N_Vie_V_Vivre{"Ne pas confondre le nom \vGvie\vg et certaines conjugaisons du verbe \vGvivre\vg.", EB_ConjugFautive, 133, kLienDicoConj, 67};
constexpr ConfusionFixe kConf_N_Vielle_Adj_Vieux{"Ne pas confondre le nom \vGvielle\vg («instrument de musique») et l’adjectif \vGvieille\vg (féminin de \vGvieux\vg).", EB_MotMalEcrit, 131, kLienDicoDef, 67};
// The s belongs to the noun, plural in this sense; an infinitive never takes a plural mark.
constexpr ConfusionFixe kConf_N_Vivres_V_Vivre{"Ne pas confondre le nom pluriel \vGvivres\vg («aliments») et la forme verbale infinitive \vGvivre\vg (sans \vGs\vg).", EB_MotMalEcrit, 131, kLienDicoDef, 67};
// Both nouns are given with «en» and «de», since the noun alone would not show the locution.
constexpr ConfusionFixe kConf_N_Voix_N_Voie{"Ne pas confondre la préposition \vGen\vg suivie du nom \vGvoix\vg et de la préposition \vGde\vg avec la locution prépositionnelle \vGen voie de\vg.", EB_ConfusionGraphique, 136, 0, 25};
// Uses prisme 138 and article 687 like the word-division rows, but the type is
// EB_ConfusionGraphique.
constexpr ConfusionFixe kConf_N_malentendu_Adv_mal_V_entendu{"Ne pas confondre \vGmal entendu\vg (adverbe et participe passé) avec le nom \vGmalentendu\vg.", EB_ConfusionGraphique, 138, 687, 25};
// «Lice» is met in «entrer en lice», where «lisse» is a homophone.
constexpr ConfusionFixe kConf_Nom_Lisse_Nom_Lice{"Ne pas confondre le nom \vGlisse\vg et le nom \vGlice\vg.", EB_MotMalEcrit, 131, 0, 25};
constexpr ConfusionFixe kConf_Nom_Par_N_Part{"Ne pas confondre la préposition \vGpar\vg ou la forme conjuguée \vGpars\vg et le nom \vGpart\vg.", EB_ConfusionParParsEtPart, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_Num_Deux_MotPrepDe{"Ne pas confondre le chiffre \vGdeux\vg et la séquence \vGd’eux\vg («de eux»).", EB_ConfusionDeuxEtDEux, 138, 524, 25};
// Gives the pronoun to use and no contrast: «ce» as a subject typically comes before «être», and
// elsewhere «ça» is needed.
constexpr ConfusionFixe kConf_PDSimple_Ce_Pron_Ca{"Le pronom \vGça\vg est ici requis.", EB_MauvaisEmploiDeCe, 132, 530, 25};
constexpr ConfusionFixe kConf_PDSuj_Ce_Clit_Se{"Ne pas confondre \vGce\vg (démonstratif) et \vGse\vg (pronom personnel).", EB_ConfusionCeEtSe, 136, 157, 25};
// The possessive is wanted here; the row shares type, prisme and article with kConf_C_Est_Cet,
// since both go from «c’est» to one word.
constexpr ConfusionFixe kConf_PDSuj_Ce_D_Son{"Ne pas confondre la séquence \vGc’est\vg (pronom suivi du verbe \vGêtre\vg) et \vGses\vg (déterminant possessif).", EB_SEcritEnUnSeulMot, 138, 687, 25};
constexpr ConfusionFixe kConf_PD_Soi_Adv_Soit_Conj_Soit{"Ne pas confondre \vGsoi\vg (pronom personnel) et \vGsoit\vg (verbe, adverbe ou conjonction).", EB_ConfusionGraphique, 136, 472, 25};
// The pronouns differ by their first letter and both are valid words, so the spelling alone does
// not reveal the slip. kConf_Clit_Vous_Nous is the reverse.
constexpr ConfusionFixe kConf_PPS_Nous_Vous{"Ne pas confondre les pronoms \vGnous\vg et \vGvous\vg.", EB_MotMalEcrit, 131, 0, 25};
// The silent t belongs to the verb. Article 160 is also that of kConf_Clit_Le_PPS_LOn, where «on»
// carries its l’.
constexpr ConfusionFixe kConf_PPS_On_V_Avoir{"Ne pas confondre \vGon\vg (pronom personnel) et \vGont\vg (du verbe «avoir»).", EB_ConfusionOnEtOnt, 136, 160, 25};
// The explicit 14, 0 attaches a setting: panneau is not negative, so Remplis builds IdReglage(2,
// 14, 0) although the index is 0.
constexpr ConfusionFixe kConf_PPS_Tu_V_Etre{"Cette façon d’écrire relève de la langue orale familière. Il manque le verbe «être» dans la phrase.", EB_Fam, 166, 681, 15, 14, 0};
// Two verbs share the participle «plu», so both are named. The final s of «plus» is often silent,
// hence the confusion.
constexpr ConfusionFixe kConf_Plu_Plus{"Ne pas confondre l’adverbe \vGplus\vg et le participe passé de \vGplaire\vg ou de \vGpleuvoir\vg.", EB_HomoFautif, 136, 709, 25};
// The following «de» is the clue: it goes with «auprès», not normally with «après».
constexpr ConfusionFixe kConf_Prep_Apres_LP_Aupres{"Ne pas confondre \vGaprès\vg suivi de la préposition \vGde\vg et la locution prépositionnelle \vGauprès de\vg.", EB_MotMalEcrit, 131, kLienDicoDef, 25};
// «En suite» typed apart is one adverb. The envers row has the same values; both state the rule
// without contrasting two words.
constexpr ConfusionFixe kConf_Prep_En_Adv_Ensuite{"L’adverbe \vGensuite\vg s’écrit en un seul mot.", EB_SEcritEnUnSeulMot, 138, 687, 67};
constexpr ConfusionFixe kConf_Prep_En_Prep_Envers{"La préposition \vGenvers\vg s’écrit en un seul mot.", EB_SEcritEnUnSeulMot, 138, 687, 67};
constexpr ConfusionFixe kConf_Prep_Par_LConj_Parce{"Ne pas confondre \vGpar ce que\vg (en trois mots) et \vGparce que\vg (signifiant «car» ou «puisque»).", EB_ConfusionParceQueEtParCeQue, 138, 162, 25};
constexpr ConfusionFixe kConf_Prep_Sans_Clit_Se{"Ne pas confondre \vGsans\vg (préposition signifiant «en l’absence de») et les pronoms \vGs’en\vg.", EB_ConfusionSansEtSEn, 138, 521, 25};
// A present of one verb against the participle of another, filed under conjugation;
// kConf_V_Prendre_V_Prier goes the other way with nature 118.
constexpr ConfusionFixe kConf_Prie_Pris{"Ne pas confondre \vGprie\vg (verbe «prier» au présent) et \vGpris\vg (participe passé du verbe «prendre»).", EB_ConjugFautive, 133, kLienDicoConj, 25};
// Before the e of «est» the c is already soft, so the elided «c’» needs no cedilla.
constexpr ConfusionFixe kConf_PronCa_Eliday_PronCe_Eliday{"Le pronom sujet \vGce\vg (élidé) s’écrit sans cédille.", EB_CedilleFautive, 132, 530, 29};
constexpr ConfusionFixe kConf_PronRel_Que_PronRel_Qui{"Ne pas confondre \vGqu’\vg (\vGque\vg) et \vGqui\vg.", EB_ConfusionQuEtQui, 138, 687, 25};
// The case with the elided «l’»; the next row treats «la», where «qui la» hides «qu’il a», the l
// passing from one word to the other.
constexpr ConfusionFixe kConf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il{"Ne pas confondre \vGqui l’\vg et \vGqu’il\vg («que» + «il»).", EB_ConfusionGraphique, 138, 687, 25};
constexpr ConfusionFixe kConf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il{"Ne pas confondre \vGqui la\vg et \vGqu’il a\vg («que» + «il» + auxiliaire \vGavoir\vg).", EB_ConfusionGraphique, 138, 687, 25};
constexpr ConfusionFixe kConf_PronRel_Qui_PronRel_Que{"Ne pas confondre \vGqui\vg et \vGqu’il\vg (en deux mots).", EB_SEcritEnDeuxMots, 138, 533, 25};
constexpr ConfusionFixe kConf_PronRel_Quoi_Conj_Quoique{"Ne pas confondre \vGquoi que\vg (en deux mots) et \vGquoique\vg (signifiant «bien que» ou «malgré le fait que»).", EB_ConfusionQuoiqueEtQuoiQue, 138, 165, 25};
constexpr ConfusionFixe kConf_Pron_Ca_D_Son{"Ne pas confondre \vGça\vg (pronom démonstratif) et \vGsa\vg (déterminant possessif).", EB_ConfusionSaEtCa, 136, 534, 25};
// Nothing is swapped: the auxiliary was dropped because «ça a» runs two identical vowels together,
// hence EB_ConfusionPhonetique.
constexpr ConfusionFixe kConf_Pron_Ca_Pron_Ca{"Il manquait ici l’auxiliaire \vGavoir\vg après le pronom démonstratif \vGça\vg.", EB_ConfusionPhonetique, 132, 529, 25};
// A determiner precedes its noun, a pronoun replaces it: «cette maison», but «celle de gauche».
constexpr ConfusionFixe kConf_Pron_Celui_Deter_Ce{"Ne pas confondre \vGcelle\vg (féminin singulier du pronom démonstratif «celui») et \vGcette\vg (féminin du déterminant «ce»).", EB_ConfusionGraphique, 131, kLienDicoDef, 25};
// «Ceux qui» and «ce qui» sound close; the first stands for a plural, the second never varies.
constexpr ConfusionFixe kConf_Pron_Celui_PDSuj_Ce{"Ne pas confondre \vGceux\vg (pluriel du pronom démonstratif «celui») et \vGce\vg (pronom démonstratif invariable).", EB_ConfusionGraphique, 145, 131, 25};
// «Chaque» needs a noun after it and «chacun» stands alone, though both express the same idea.
constexpr ConfusionFixe kConf_Pron_Chacun_Det_Chaque{"Ne pas confondre le pronom \vGchacun\vg et le déterminant \vGchaque\vg.", EB_ConfusionGraphique, 147, 545, 25};
// Same values as the next row; «si» is an adverb here and a conjunction there, and the end of the
// sentence follows.
constexpr ConfusionFixe kConf_Pron_Ci_Adv_Si{"Ne pas confondre le pronom démonstratif ou la particule adverbiale \vGci\vg et l'adverbe corrélatif \vGsi\vg.", EB_HomoFautif, 136, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_Pron_Ci_Conj_Si{"Ne pas confondre le pronom démonstratif ou la particule adverbiale \vGci\vg et la conjonction de subordination \vGsi\vg.", EB_HomoFautif, 136, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_Pron_Dont_Adv_Donc{"\vGDont\vg est un pronom relatif équivalant à «duquel», «de laquelle», etc.; \vGdonc\vg est un adverbe ou une conjonction qui signifie «alors».", EB_ConfusionDoncEtDont, 136, 706, 25};
// «Don» and «dont» can sound the same. Article 706 is that of the donc/dont rows.
constexpr ConfusionFixe kConf_Pron_Dont_N_DonSensChose{"\vGDont\vg est un pronom relatif équivalant à «duquel», «de laquelle», etc.; \vGdon\vg est un nom qui désigne «l’action de donner» ou «ce qui est donné».", EB_HomoFautif, 136, 706, 25};
// A matter of construction, not of sound: «dont» replaces a complement introduced by «de», «que» a
// direct object.
constexpr ConfusionFixe kConf_Pron_Dont_Pron_Que{"Ne pas confondre le pronom \vGdont\vg (équivalant à «duquel», «de laquelle», etc.) et le pronom \vGque\vg.", EB_PronRelatifFautif, 161, 826, 25};
// The possessive has no final t or s in the singular, while «tient» and «tiens» carry a silent
// one.
constexpr ConfusionFixe kConf_Pron_Tien_V_Tenir{"Ne pas confondre le possessif \vGtien\vg et les formes conjuguées du verbe \vGtenir\vg («tient» ou «tiens»).", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
constexpr ConfusionFixe kConf_QuEn_Quand{"Ne pas confondre \vGqu’en\vg (\vGque\vg + le pronom \vGen\vg) et \vGquand\vg, qui a rapport au temps.", EB_ConfusionGraphique, 138, 172, 25};
// «Quel que» is followed by a verb such as «soit», «quelque» by a noun. The next row reverses both
// the text and the error type.
constexpr ConfusionFixe kConf_QuelQue_Quelque{"Ne pas confondre \vGquel que\vg (en deux mots) et \vGquelque\vg (en un seul mot).", EB_SEcritEnUnSeulMot, 138, 164, 25};
constexpr ConfusionFixe kConf_Quelque_QuelQue{"Ne pas confondre \vGquelque\vg (en un seul mot) et \vGquel que\vg (en deux mots).", EB_SEcritEnDeuxMots, 138, 164, 25};
// This row answers «s’il on», the next «s’il ont»; both advise the same two spellings, presented
// as equally correct.
constexpr ConfusionFixe kConf_S_Il_On_Si_L_On{"On n’écrit jamais \vGs’il on\vg, mais \vGsi l’on…\vg ou \vGsi on…\vg (au choix).", EB_ConfusionGraphique, 138, 687, 25};
constexpr ConfusionFixe kConf_S_Il_Ont_Si_L_On{"On n’écrit jamais \vGs’il ont\vg, mais \vGsi l’on…\vg ou \vGsi on…\vg (au choix).", EB_ConfusionGraphique, 138, 687, 25};
// «Ses» is the possessive; the demonstrative has kConf_Ces_S_Est with the same values.
constexpr ConfusionFixe kConf_Ses_S_Est{"Ne pas confondre \vGses\vg (possessif) et la séquence \vGs’est\vg (pronom suivi du verbe \vGêtre\vg).", EB_SEcritEnDeuxMots, 138, 687, 25};
// «Si joint» sounds like «ci-joint»; typed that way it reads as a form of «joindre», which
// explains the verb in the text.
constexpr ConfusionFixe kConf_Si_Joint_Si{"Ne pas confondre le verbe \vGjoindre\vg et l'expression \vGci-joint\vg.", EB_ConfusionGraphique, 138, 687, 25};
// The locution is quoted whole because «tant est», heard as one word, gives «tenté».
constexpr ConfusionFixe kConf_Si_Tenter_LocConjQue_SiTantEst{"Dans la locution \vGsi tant est que\vg, ne pas confondre \vGtenté\vg (participe passé) et \vGtant\vg (adverbe) suivi de \vGest\vg (forme conjuguée de «être»).", EB_SEcritEnDeuxMots, 138, 687, 25};
// Same plan as the ma rows: «t’a(s)» covers both persons, and kConf_Ta_T_A goes in the opposite
// direction.
constexpr ConfusionFixe kConf_T_AOuAs_Ta{"Ne pas confondre la séquence \vGt’a(s)\vg (pronom suivi du verbe \vGavoir\vg) et le possessif \vGta\vg (sans apostrophe).", EB_SEcritEnUnSeulMot, 138, 153, 25};
constexpr ConfusionFixe kConf_Ta_T_A{"Ne pas confondre le possessif \vGta\vg (sans apostrophe) et la séquence \vGt’a\vg (pronom suivi du verbe \vGavoir\vg).", EB_SEcritEnDeuxMots, 138, 153, 25};
constexpr ConfusionFixe kConf_Tes_T_Est{"Ne pas confondre le possessif \vGtes\vg (sans apostrophe) et la séquence \vGt’est\vg (pronom suivi du verbe \vGêtre\vg).", EB_SEcritEnDeuxMots, 138, 153, 25};
constexpr ConfusionFixe kConf_Ton_T_Ont{"Ne pas confondre le possessif \vGton\vg (sans apostrophe) et la séquence \vGt’ont\vg (pronom suivi du verbe \vGavoir\vg).", EB_SEcritEnDeuxMots, 138, 153, 25};
// The two verbs look alike without sounding the same, so both are defined.
constexpr ConfusionFixe kConf_V_Abouter_V_Aboutir{"Ne pas confondre \vGabouter\vg («mettre bout à bout») et \vGaboutir\vg («parvenir»).", EB_ParoFautif, 144, 152, 25};
// Goes from one word to two; kConf_MotPrepA_N_Affaire is the opposite and is limited to the
// locution with «avoir».
constexpr ConfusionFixe kConf_V_Affairer_V_Faire{"Ne pas confondre \vGaffaire\vg (nom) et le verbe \vGfaire\vg précédé de la préposition \vGà\vg.", EB_SEcritEnDeuxMots, 138, 687, 25};
// The glosses matter because both verbs are reflexive and sound nearly the same.
constexpr ConfusionFixe kConf_V_Afferer_V_Affairer{"Ne pas confondre \vGs’afférer\vg («revenir de droit») et \vGs’affairer\vg («s’occuper activement de…»).", EB_HomoFautif, 136, 536, 25};
// One extra r separates the rare verb from the common one, so both are defined.
constexpr ConfusionFixe kConf_V_Affricher_V_Afficher{"Ne pas confondre \vGaffricher\vg («commencer à laisser (un terrain) en friche») et \vGafficher\vg («apposer une ou des affiches, montrer…»).", EB_ParoFautif, 131, kLienDicoDef, 25};
// A form such as «aidé» can hide «ai de», as in «j’ai de la chance», which explains the two-word
// type.
constexpr ConfusionFixe kConf_V_Aider_V_Avoir{"Ne pas confondre le verbe \vGaider\vg et le verbe \vGavoir\vg suivi de la préposition \vGde\vg.", EB_SEcritEnDeuxMots, 138, 687, 25};
// «Aillant» against «ayant»: the sentence is limited to the present participle, and the
// subjunctive has the next row.
constexpr ConfusionFixe kConf_V_Ailler_V_Avoir{"Au participe présent, ne pas confondre le verbe \vGailler\vg («mettre de l’ail») et le verbe \vGavoir\vg.", EB_ConjugFautive, 133, kLienDicoConj, 25};
constexpr ConfusionFixe kConf_V_Ailler_V_Avoir_SubjPres{"Ne pas confondre le verbe \vGailler\vg («\u2009mettre de l’ail\u2009») et le verbe \vGavoir\vg.", EB_ConjugFautive, 133, kLienDicoConj, 25};
// «Aille» and «aie» come close in the subjunctive, hence the mood at the head of the sentence.
constexpr ConfusionFixe kConf_V_Aller_V_Avoir{"Au subjonctif, ne pas confondre les conjugaisons du verbe \vGaller\vg et celles du verbe \vGavoir\vg.", EB_ConjugFautive, 133, kLienDicoConj, 25};
// One r or two: «arête» is a fish bone or a ridge, «arrête» a verb form, and they are pronounced
// alike.
constexpr ConfusionFixe kConf_V_Arrete_N_Arete{"Ne pas confondre le verbe \vGarrêter\vg et le nom \vGarête\vg.", EB_HomoFautif, 136, 536, 25};
constexpr ConfusionFixe kConf_V_Attenter_V_Attendre{"Ne pas confondre le verbe \vGattenter\vg («porter atteinte à») et le verbe \vGattendre\vg.", EB_MotMalEcrit, 131, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_V_Attribuer_N_Attribut{"Ne pas confondre le verbe \vGattribuer\vg et le nom \vGattribut\vg.", EB_MotMalEcrit, 133, kLienDicoConj, 25};
// The interjection takes the diaeresis, the verb form «aie» does not.
constexpr ConfusionFixe kConf_V_Avoir_Interj_Aie{"Ne pas confondre \vGaïe\vg (interjection) et une forme du verbe «avoir».", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
constexpr ConfusionFixe kConf_V_Avoir_MotPrepA{"Ne pas confondre \vGa\vg (du verbe «avoir») et \vGà\vg (préposition).", EB_ConfusionAEtA, 132, 156, 25};
constexpr ConfusionFixe kConf_V_Avoir_PPS_On{"Ne pas confondre \vGont\vg (du verbe «avoir») et \vGon\vg (pronom personnel).", EB_ConfusionOnEtOnt, 136, 160, 25};
// Two forms of one verb: «ait» is third person, «aie» first person or imperative.
constexpr ConfusionFixe kConf_V_Avoir_V_Avoir{"Ne pas confondre deux formes du verbe «avoir»: \vGait\vg et \vGaie\vg.", EB_ConfusionGraphique, 149, 171, 25};
// Joined or split, the sounds are the same: «rien à voir» needs the preposition and «voir».
constexpr ConfusionFixe kConf_V_Avoir_V_Voir{"Ne pas confondre \vGavoir\vg (verbe) et le verbe \vGvoir\vg précédé de la préposition \vGà\vg.", EB_SEcritEnDeuxMots, 138, 687, 25};
// The text counts the t because the pronunciation gives no help.
constexpr ConfusionFixe kConf_V_Butter_V_Buter{"Ne pas confondre \vGbutter\vg avec deux «t» («disposer en petites buttes») et \vGbuter\vg avec un seul «t» («heurter»).", EB_HomoFautif, 136, 536, 25};
// «Choir», to fall, is a rare verb, and just the last letter separates it from «choix».
constexpr ConfusionFixe kConf_V_Choir_N_Choix{"Ne pas confondre le verbe \vGchoir\vg et le nom \vGchoix\vg.", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
// One l separates the two: «compéter» is a rare verb and «compléter» the common one, so the first
// is defined.
constexpr ConfusionFixe kConf_V_Competer_V_Competer{"Ne pas confondre le verbe \vGcompéter\vg («être de la compétence de») et le verbe \vGcompléter\vg.", EB_ConfusionGraphique, 131, kLienDicoDef, 25};
// The last two letters are exchanged, and the forms «confie» and «confit» sound alike.
constexpr ConfusionFixe kConf_V_Confire_V_Confier{"Ne pas confondre la conjugaison du verbe \vGconfire\vg et celle du verbe \vGconfier\vg.", EB_HomoFautif, 136, 536, 25};
// The ending is heard the same in «conseillé» and «conseiller»; article 163 is given here in place
// of the conjugation link that often goes with prisme 133.
constexpr ConfusionFixe kConf_V_Conseiller_N_Conseiller{"Ne pas confondre le participe passé \vGconseillé\vg (avec un accent aigu) et le nom \vGconseiller\vg (avec la finale  «-er»).", EB_ConfusionGraphique, 133, 163, 25};
// Completes the content/comptant group: «contant» is a third spelling with the same sound.
constexpr ConfusionFixe kConf_V_Conter_Adj_Content{"Ne pas confondre \vGcontant\vg (participe présent du verbe «conter») et l’adjectif \vGcontent\vg («heureux»).", EB_HomoFautif, 136, 536, 25};
// The p of «compter» is silent; the noun pair is handled by kConf_N_Conte_N_Compte with the same
// prisme and article.
constexpr ConfusionFixe kConf_V_Conter_V_Compter{"Ne pas confondre les verbes \vGconter\vg («relater une histoire») et \vGcompter\vg («calculer», «espérer»).", EB_HomoFautif, 136, 536, 25};
constexpr ConfusionFixe kConf_V_Convenir_V_Convaincre{"Ne pas confondre \vGconvenir\vg («être conforme aux souhaits de qqn») et \vGconvaincre\vg («Amener qqn à se rendre compte de l’exactitude de qqch»). ", EB_ConfusionGraphique, 145, 131, 25};
// In «il croît» the circumflex is what tells «croitre» from «il croit», hence an accent error. The
// infinitive is quoted in its reformed spelling.
constexpr ConfusionFixe kConf_V_Croitre_V_Croire{"Ne pas confondre les verbes \vGcroitre\vg et \vGcroire\vg.", EB_Accent, 132, 657, 25};
// The silent t turns the noun into a verb form, so the text names it as the letter to drop.
constexpr ConfusionFixe kConf_V_Defaire_N_Defi{"Ne pas confondre le verbe \vGdéfit\vg (verbe \vGdéfaire\vg au passé simple) et le nom \vGdéfi\vg (sans «t»).", EB_HomoFautif, 136, 664, 25};
// The noun is plural and ends in s, the verb form ends in d; neither letter is heard.
constexpr ConfusionFixe kConf_V_Dependre_N_Depens{"Ne pas confondre \vGDépend\vg, forme du verbe \vGdépendre\vg, et \vGdépens\vg, nom qui signifie «frais judiciaires».", EB_MotMalEcrit, 131, kLienDicoDef, 25};
// The infinitives differ by two exchanged letters, and «écrie» and «écrit» sound alike, so the
// conjugation link is given.
constexpr ConfusionFixe kConf_V_Ecrier_V_Ecrire{"Ne pas confondre la conjugaison du verbe \vGs’écrier\vg et celle du verbe \vGécrire\vg.", EB_ConjugFautive, 133, kLienDicoConj, 67};
constexpr ConfusionFixe kConf_V_Emprunter_N_Empreinte{"Ne pas confondre une conjugaison du verbe \vGemprunter\vg et le nom \vGune empreinte.\vg", EB_ConfusionGraphique, 145, 131, 25};
constexpr ConfusionFixe kConf_V_Emprunter_V_Empreindre{"Ne pas confondre une conjugaison du verbe \vGemprunter\vg et le participe passé du verbe \vGempreindre.\vg", EB_ConfusionGraphique, 145, 131, 25};
// The participle «entant» sounds like «entend»; the conjugation link is used here with prisme 136.
constexpr ConfusionFixe kConf_V_Enter_V_Entendre{"Ne pas confondre le verbe \vGenter\vg («pratiquer une greffe») et le verbe \vGentendre\vg.", EB_MotMalEcrit, 136, kLienDicoConj, 25};
// A lost r turns the common verb into the rare one, like renter and rentrer further down; both
// rows have prisme 144 and the definition link.
constexpr ConfusionFixe kConf_V_Enter_V_Entrer{"Ne pas confondre le verbe \vGenter\vg («pratiquer une greffe») et le verbe \vGentrer\vg.", EB_MotMalEcrit, 144, kLienDicoDef, 25};
constexpr ConfusionFixe kConf_V_Entretenir_N_Entretien{"Ne pas confondre le verbe \vGentretient\vg (forme conjuguée de «entretenir») et le nom commun \vGentretien\vg.", EB_MotMalEcrit, 136, 664, 25};
// The typed form of «envier» joins «en» to a form of «venir», hence the two-word type.
constexpr ConfusionFixe kConf_V_Envier_Clit_En{"L’expression verbale \vGs’en venir\vg s’écrit en deux mots.", EB_SEcritEnDeuxMots, 138, 687, 67};
constexpr ConfusionFixe kConf_V_Etait_PP_Ete{"Ne pas confondre la forme conjuguée à l’imparfait de l’indicatif \vGétait\vg et le participe passé \vGété\vg.", EB_ConjugFautive, 133, kLienDicoConj, 67};
// A missing word, with prisme 166 as for the missing «a», but with nature 25 and not 15.
constexpr ConfusionFixe kConf_V_Etre_Adv_EstCeQue{"Il manquait un \vGque\vg à droite de \vGest-ce\vg.", EB_ConfusionGraphique, 166, 0, 25};
constexpr ConfusionFixe kConf_V_Etre_D_Son{"Ne pas confondre \vGsont\vg (du verbe «être») et \vGson\vg (déterminant possessif).", EB_ConfusionSontEtSon, 136, 167, 25};
// «Étant» and «étend» sound the same, the final t and d being silent.
constexpr ConfusionFixe kConf_V_Etre_V_Etendre{"Ne pas confondre \vGétant\vg (participe présent du verbe «être») et une forme du verbe «étendre».", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
constexpr ConfusionFixe kConf_V_Etre_V_Savoir{"Ne pas confondre le verbe \vGêtre\vg et le verbe \vGsavoir\vg.", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
// «Faille» belongs to both verbs, present of «se failler» and subjunctive of «falloir», so the
// meanings are given.
constexpr ConfusionFixe kConf_V_Failler_V_Falloir{"Ne pas confondre le verbe \vGse failler\vg («être disloqué par une faille») et le verbe \vGfalloir\vg («être obligatoire»).", EB_ConfusionGraphique, 131, 0, 25};
constexpr ConfusionFixe kConf_V_Faire_N_Fait{"Ne pas confondre le verbe «faire» et le nom «fait».", EB_HomoFautif, 136, 536, 31};
constexpr ConfusionFixe kConf_V_Faire_V_Fier{"Ne pas confondre le verbe \vGfaire\vg et le verbe \vGse fier\vg.", EB_HomoFautif, 136, 536, 31};
// «Faut» comes from the verb and «faux» is the adjective; the silent final letter is the whole
// difference.
constexpr ConfusionFixe kConf_V_Falloir_Adj_Faux{"Ne pas confondre le verbe \vGfalloir\vg et l’adjectif \vGfaux\vg.", EB_HomoFautif, 136, 536, 25};
// «Il faut mieux» for «il vaut mieux» is a typical case, which explains the glosses «obligatoire»
// and «préférable». kConf_V_Valoir_V_Falloir is the reverse, with another type.
constexpr ConfusionFixe kConf_V_Falloir_V_Valoir{"Ne pas confondre le verbe \vGfalloir\vg («être obligatoire») et le verbe \vGvaloir\vg («être préférable»).", EB_ParoFautif, 155, 1037, 25};
// The two verbs share the stem «fond-»: «fonde» comes from one, «fond» from the other, and some
// persons coincide, such as «nous fondons».
constexpr ConfusionFixe kConf_V_Fonder_V_Fondre{"Ne pas confondre le verbe \vGfonder\vg («créer», «établir») et le verbe \vGfondre\vg («devenir liquide», «disparaitre»).", EB_ConfusionGraphique, 133, kLienDicoConj, 25};
// «Fût-ce» is pronounced like «fusse»; the text lists three endings of the typed verb to cover
// several persons.
constexpr ConfusionFixe kConf_V_Fusse_V_FutCe{"Ne pas confondre les formes \vGfusse\vg, \vGfusses\vg ou \vGfussent\vg et \vGfût-ce\vg.", EB_SEcritEnDeuxMots, 133, kLienDicoConj, 25};
constexpr ConfusionFixe kConf_V_Garantir_N_Garantie{"Ne pas confondre le verbe \vGgarantir\vg et le nom \vGgarantie\vg.", EB_ConfusionGraphique, 131, 0, 25};
constexpr ConfusionFixe kConf_V_Luire_Clit_Lui{"Ne pas confondre \vGluis\vg (une forme du verbe \vGluire\vg) avec le pronom \vGlui\vg.", EB_MotMalEcrit, 131, 0, 25};
// The letters g and n are exchanged; «magner» is a real, familiar verb, so it is defined.
constexpr ConfusionFixe kConf_V_Magner_V_Manger{"Ne pas confondre le verbe \vGse magner\vg («se dépêcher») et le verbe \vGmanger\vg.", EB_ConfusionGraphique, 131, 0, 25};
constexpr ConfusionFixe kConf_V_Maintenir_N_Maintien{"Ne pas confondre le verbe \vGmaintient\vg (forme conjuguée de «maintenir») et le nom commun \vGmaintien\vg (sans «t»).", EB_ConfusionGraphique, 136, 664, 25};
constexpr ConfusionFixe kConf_V_Marcher_N_Marchand{"Ne pas confondre \vGmarchant\vg (participe présent du verbe \vG«marcher»\vg), et \vGmarchand\vg (nom).", EB_HomoFautif, 136, 155, 67};
// The infinitive in -er and the noun in -é sound the same.
constexpr ConfusionFixe kConf_V_Marcher_N_Marchay{"Ne pas confondre le verbe \vGmarcher\vg et le nom \vGmarché\vg.", EB_HomoFautif, 136, 536, 67};
constexpr ConfusionFixe kConf_V_Marier_N_Mari1{"Ne pas confondre \vGmarie\vg (forme conjuguée du verbe \vGmarier\vg) et le nom \vGmari\vg.", EB_HomoFautif, 136, 536, 67};
// Starts from «met» like the next row; there «mets» is the dish, here «mais» the conjunction, and
// article 707 serves both.
constexpr ConfusionFixe kConf_V_Mettre_Conj_Mais{"Ne pas confondre \vGmet\vg (forme conjuguée du verbe \vGmettre\vg) et la conjonction \vGmais\vg.", EB_ConfusionGraphique, 136, 707, 25};
constexpr ConfusionFixe kConf_V_Mettre_Nom_Mets{"Ne pas confondre \vGmet\vg (forme conjuguée du verbe \vGmettre\vg) et le nom \vGmets\vg («plat»).", EB_ConfusionGraphique, 136, 707, 25};
// One r separates the two words. The prisme is 145 with the definition link, not article 131 as in
// other rows of that prisme.
constexpr ConfusionFixe kConf_V_Montrer_N_Montant{"Ne pas confondre \vGmontrant\vg (participe présent du verbe \vGmontrer\vg) et le nom \vGmontant\vg.", EB_ConfusionGraphique, 145, kLienDicoDef, 25};
// «Mouvrez» is a rare but valid future, so the lost apostrophe of «m’ouvrez» does not leave an
// unknown word.
constexpr ConfusionFixe kConf_V_Mouvoir_Clit_Me{"Ne pas confondre \vGmouvrez\vg (forme conjuguée au futur du verbe \vGmouvoir\vg) et \vGm’ouvrez\vg (forme conjuguée au présent du verbe \vGouvrir\vg).", EB_SEcritEnDeuxMots, 138, 687, 25};
constexpr ConfusionFixe kConf_V_Pallier_N_Palier{"Ne pas confondre le verbe \vGpallier\vg (avec deux «l») et le nom \vGpalier\vg (avec un seul «l»).", EB_HomoFautif, 136, 536, 25};
// «Pauser» is rare, so its musical use is stated beside the ordinary «poser».
constexpr ConfusionFixe kConf_V_Pauser_V_Poser{"Ne pas confondre les verbes \vGpauser\vg («faire une pause», en musique) et \vGposer\vg («mettre», «placer», etc.).", EB_HomoFautif, 136, 536, 25};
// The accent changes the word: «pêché», caught, and «péché», sin.
constexpr ConfusionFixe kConf_V_Pecher_N_Peche_SensVice{"Ne pas confondre le participe passé du verbe \vGpêcher\vg («attraper du poisson») et le nom \vGpéché\vg («vice»).", EB_Accent, 132, 657, 25};
// The infinitive and the noun in -ée sound the same, so the ending has to be chosen by grammar.
constexpr ConfusionFixe kConf_V_Penser_N_Pensee{"Ne pas confondre le verbe \vGpenser\vg et le nom commun \vGpensée\vg.", EB_HomoFautif, 136, 664, 25};
// States that the participle «plu» does not vary, so a plural mark cannot account for an s after
// it.
constexpr ConfusionFixe kConf_V_Plaire_AdvCompar_Plus_AdvNeg_Plus_LD_Plus{"Ne pas confondre l’adverbe \vGplus\vg et le participe passé invariable \vGplu\vg.", EB_HomoFautif, 136, 709, 25};
constexpr ConfusionFixe kConf_V_Pondre_N_Pont{"Ne pas confondre une conjugaison du verbe \vGpondre\vg et le nom commun \vGpont\vg.", EB_HomoFautif, 136, 664, 25};
// The text locates the r that matters, the first of the two in «pourvoir».
constexpr ConfusionFixe kConf_V_Pourvoir_V_Pouvoir{"Ne pas confondre les verbes \vGpourvoir\vg (avec un «r» devant le «v») et \vGpouvoir\vg (sans «r» devant le «v»).", EB_MotMalEcrit, 131, kLienDicoDef, 67};
// The hyphen is the whole difference; in the two-word sequence «peut» is the verb and «être» its
// infinitive.
constexpr ConfusionFixe kConf_V_Pouvoir_Adv_PeutEtre{"Ne pas confondre \vGpeut-être\vg (adverbe avec un trait d’union) et \vGpeut être\vg (verbe «pouvoir» suivi du verbe «être»).", EB_ConfusionPeutEtreAvecOuSansTDU, 135, 243, 25};
// «Puis» is also a form of «pouvoir», which is how «puis que» typed apart can be read.
constexpr ConfusionFixe kConf_V_Pouvoir_Conj_Puisque{"\vGPuisque\vg s’écrit en un mot.", EB_ConfusionGraphique, 138, 687, 25};
constexpr ConfusionFixe kConf_V_Pouvoir_LD_Peu{"Ne pas confondre \vGpeu de\vg («pas beaucoup de») et une forme du verbe «pouvoir».", EB_HomoFautif, 136, 522, 25};
// The verb form has è and a silent -ent, the adjective has é twice and a sounded ending. Nature
// 118 is shared with kConf_V_Prendre_V_Prier.
constexpr ConfusionFixe kConf_V_Precedere_Adj_Precedent{"Ne pas confondre \vGprécèdent\vg (verbe \vGprécéder\vg au présent ou subjonctif) et l’adjectif \vGprécédent\vg.", EB_HomoFautif, 133, kLienDicoConj, 118};
constexpr ConfusionFixe kConf_V_Prendre_N_Prix{"Ne pas confondre \vGpris\vg (participe passé du verbe «prendre») et \vGprix\vg (nom).", EB_HomoFautif, 136, 536, 25};
constexpr ConfusionFixe kConf_V_Prendre_V_Prier{"Ne pas confondre \vGpris\vg (verbe \vGprendre\vg au passé simple) et le verbe \vGprier\vg au présent.", EB_ConjugFautive, 133, kLienDicoConj, 118};
// The text suits both directions, since each verb is defined on its own.
constexpr ConfusionFixe kConf_V_RaperSansAccCirc_V_RaperAvecAccCirc{"Ne pas confondre les verbes \vGrâper\vg («réduire en menus morceaux») et \vGraper\vg («jouer, chanter du rap»).", EB_Accent, 132, 657, 25};
constexpr ConfusionFixe kConf_V_Reboire_N_Rebut{"Ne pas confondre le participe passé du verbe \vGreboire\vg et le nom \vGrebut\vg.", EB_MotMalEcrit, 133, kLienDicoConj, 67};
// Gives the rule alone: without s, «remord» is a form of «remordre» and not a variant of the noun.
constexpr ConfusionFixe kConf_V_Remordre_N_Remords{"Le nom \vGremords\vg s’écrit toujours avec un \vGs\vg final.", EB_MotMalEcrit, 133, kLienDicoConj, 67};
// Built like enter/entrer above, with the same type, prisme and article, but with nature 206.
constexpr ConfusionFixe kConf_V_Renter_V_Rentrer{"Ne pas confondre le verbe \vGrenter\vg («fournir une rente») et le verbe \vGrentrer\vg.", EB_MotMalEcrit, 144, kLienDicoDef, 206};
constexpr ConfusionFixe kConf_V_Soutenir_N_Soutien{"Ne pas confondre le verbe \vGsoutient\vg (forme conjuguée de «soutenir») et le nom commun \vGsoutien\vg (sans «t»).", EB_ConfusionGraphique, 136, 664, 25};
constexpr ConfusionFixe kConf_V_Suspendre_N_Suspens{"Ne pas confondre le verbe \vGsuspend\vg (forme conjuguée de «suspendre») et le nom commun \vGsuspens\vg.", EB_ConfusionGraphique, 136, 664, 25};
constexpr ConfusionFixe kConf_V_Valoir_V_Falloir{"Ne pas confondre le verbe \vGvaloir\vg («être préférable») et le verbe \vGfalloir\vg («être obligatoire»).", EB_ConfusionGraphique, 155, 1037, 25};
// Same sound, a against e; the next row swaps the order and keeps the values.
constexpr ConfusionFixe kConf_V_Vanter_V_Venter{"Ne pas confondre le verbe \vGvanter\vg («faire l’éloge de») et le verbe \vGventer\vg («faire du vent»).", EB_HomoFautif, 136, 536, 25};
constexpr ConfusionFixe kConf_V_Venter_V_Vanter{"Ne pas confondre le verbe \vGventer\vg («faire du vent») et le verbe \vGvanter\vg («faire l’éloge de»).", EB_HomoFautif, 136, 536, 25};
// «Voila» without accent is the passé simple of «voiler», a valid form, so the spelling alone does
// not reveal the error.
constexpr ConfusionFixe kConf_V_Voiler_V_Voila_Prep_Voila{"L’introducteur \vGvoilà\vg s’écrit avec un accent grave.", EB_Accent, 132, 657, 29};
constexpr ConfusionFixe kConf_V_Voir_Conj_Voire{"Ne pas confondre \vGvoir\vg (verbe) et \vGvoire\vg (conjonction signifiant «et même»).", EB_HomoFautif, 136, 442, 67};
constexpr ConfusionFixe kConf_V_Voir_N_Fois{"Ne pas confondre \vGvois\vg (verbe «voir» au présent) et \vGfois\vg (nom).", EB_MotMalEcrit, 131, kLienDicoDef, 67};
// The subjunctive «veuille» without its u gives «veille», a form of «veiller».
constexpr ConfusionFixe kConf_V_Vouloir_V_Veiller{"Ne pas confondre le verbe \vGveiller\vg (qui se conjugue sans «u» à ce temps) et le verbe \vGvouloir\vg.", EB_ConjugFautive, 133, kLienDicoConj, 25};
// Limited to the locution, since «vise» is a valid verb form elsewhere.
constexpr ConfusionFixe kConf_Vise_Versa_Vice_Versa{"\vGVice\vg s’écrit avec un «c» dans cette expression.", EB_MotMalEcrit, 131, kLienDicoDef, 67};
// The sentence speaks of «vous» and «nous» without naming their function, so it suits subject and
// object pronouns alike.
constexpr ConfusionFixe kConf_Clit_Vous_Nous{"Ne pas confondre les pronoms \vGvous\vg et \vGnous\vg.", EB_MotMalEcrit, 131, 0, 25};

}  // namespace

namespace messages {

// Each plain builder below binds one row to Remplis and returns its pointer. A row without markers
// makes a message that does not depend on the occurrence, so a missing word cannot empty it.
ResultatMessage* MessageConf_Abrev_Pa_AdvNeg_Pas(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Abrev_Pa_AdvNeg_Pas); }
// Conf_Abrev_Stere_V_Etre, Conf_Pres_PS_AdvNeg_Pas.
ResultatMessage* MessageConf_Abrev_Stere_V_Etre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Abrev_Stere_V_Etre); }
ResultatMessage* MessageConf_Adj_Certain_Det_Certains_Pron_Certains(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Certain_Det_Certains_Pron_Certains); }
ResultatMessage* MessageConf_Adj_Complet_V_Complaire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Complet_V_Complaire); }
ResultatMessage* MessageConf_Adj_Content_Adv_Comptant_N_Comptant(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Content_Adv_Comptant_N_Comptant); }
ResultatMessage* MessageConf_Adj_Different_D_Differents(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Different_D_Differents); }
// Separate from the D_Differents and V_Differer builders: the three deal with «différent» and
// differ in row, thus in error type as well as in text.
ResultatMessage* MessageConf_Adj_Different_N_Differend(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Different_N_Differend); }
ResultatMessage* MessageConf_Adj_Different_V_Differer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Different_V_Differer); }
ResultatMessage* MessageConf_Adj_Dru_Adv_Dru(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Dru_Adv_Dru); }
ResultatMessage* MessageConf_Adj_Fou_V_Foutre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Fou_V_Foutre); }
ResultatMessage* MessageConf_Adj_Grasse_LP_Grace(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Grasse_LP_Grace); }
ResultatMessage* MessageConf_Adj_Laide_N_Aide(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Laide_N_Aide); }
ResultatMessage* MessageConf_Adj_Laide_V_Aider(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Laide_V_Aider); }
ResultatMessage* MessageConf_Adj_Leur_Clit_Lui(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Leur_Clit_Lui); }
ResultatMessage* MessageConf_Adj_Long_Adv_Longtemps(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Long_Adv_Longtemps); }
ResultatMessage* MessageConf_Adj_Mollet_N_Molette(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Mollet_N_Molette); }
ResultatMessage* MessageConf_Adj_Pareil_Adv_Pareil(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Pareil_Adv_Pareil); }
ResultatMessage* MessageConf_Adj_Pat_Prep_Par(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Pat_Prep_Par); }
// Conf_Adj_Pret_Adv_Pres, Conf_Adj_Pret_LP_Pres.
ResultatMessage* MessageConf_Adj_Pret_Adv_Pres(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Pret_Adv_Pres); }
ResultatMessage* MessageConf_Adj_Reverent_N_Reverend(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Reverent_N_Reverend); }
ResultatMessage* MessageConf_Adj_SurAvecACCENT_Prep_Sur(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_SurAvecACCENT_Prep_Sur); }
// Keeps the two adjectives apart from the adjective and preposition of the builder above; the
// error type returned is the same.
ResultatMessage* MessageConf_Adj_SurSansACCENT_Adj_SurAvecACCENT(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_SurSansACCENT_Adj_SurAvecACCENT); }
ResultatMessage* MessageConf_Adj_Vain_Num_Vingt(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adj_Vain_Num_Vingt); }
ResultatMessage* MessageConf_AdvInter_Pourquoi_Prep_Pour(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_AdvInter_Pourquoi_Prep_Pour); }
ResultatMessage* MessageConf_Adv_Bien_Adv_BienSur(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Bien_Adv_BienSur); }
ResultatMessage* MessageConf_Adv_Ca_Pron_Ca(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Ca_Pron_Ca); }
ResultatMessage* MessageConf_Adv_DeBesoin_N_Besoin(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_DeBesoin_N_Besoin); }
ResultatMessage* MessageConf_Adv_Donc_Pron_Dont(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Donc_Pron_Dont); }
ResultatMessage* MessageConf_Adv_Guere_N_Guerre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Guere_N_Guerre); }
ResultatMessage* MessageConf_Adv_Hors_Conj_Or(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Hors_Conj_Or); }
ResultatMessage* MessageConf_Adv_La_La(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_La_La); }
// Nature 15 and the type EB_DeRequis go out with this message, unlike the neighbouring builders,
// which report a confusion with nature 25.
ResultatMessage* MessageConf_Adv_Lors_LPD_Lors(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Lors_LPD_Lors); }
ResultatMessage* MessageConf_Adv_Ne_Conj_Ni(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Ne_Conj_Ni); }
ResultatMessage* MessageConf_Adv_Non_Adv_Ne(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Non_Adv_Ne); }
ResultatMessage* MessageConf_Adv_Non_Nom_Nom(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Non_Nom_Nom); }
ResultatMessage* MessageConf_Adv_Ou_Conj_Ou(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Ou_Conj_Ou); }
ResultatMessage* MessageConf_Adv_Peu_Adv_PeutEtre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Peu_Adv_PeutEtre); }
// Conf_Adv_Peu_V_Pouvoir, Conf_V_Pouvoir_Adv_Peu_Pron_Peu_N_Peu.
ResultatMessage* MessageConf_Adv_Peu_V_Pouvoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Peu_V_Pouvoir); }
// The resulting text equals that of MessageConf_Adv_Sitot_Adv_Si; to tell the results apart one
// has to look at the article, 914 or 915.
ResultatMessage* MessageConf_Adv_Plutot_AdvCompar_Plus(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Plutot_AdvCompar_Plus); }
ResultatMessage* MessageConf_Adv_Pres_Adj_Pret(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Pres_Adj_Pret); }
ResultatMessage* MessageConf_Adv_Quand_PronInter_Que(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Quand_PronInter_Que); }
ResultatMessage* MessageConf_Adv_Quelque_Que_Adj_Quel(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Quelque_Que_Adj_Quel); }
ResultatMessage* MessageConf_Adv_Si_Clit_Se(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Si_Clit_Se); }
ResultatMessage* MessageConf_Adv_Sitot_Adv_Si(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Sitot_Adv_Si); }
ResultatMessage* MessageConf_Adv_Soit_PD_Soi(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Soit_PD_Soi); }
ResultatMessage* MessageConf_Adv_Soit_V_Etre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Soit_V_Etre); }
ResultatMessage* MessageConf_Adv_Tant_Clit_Te(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Tant_Clit_Te); }
ResultatMessage* MessageConf_Adv_Tant_N_Temps(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Tant_N_Temps); }
// Conf_Adv_Aussi_Adv_Aussitot, Conf_Adv_Aussitot_Adv_Aussi.
ResultatMessage* MessageConf_Adv_Aussi_Adv_Aussitot(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Adv_Aussi_Adv_Aussitot); }
// Needs premierMot, for both the typed text and the form: when it is null the result is empty at
// the first marker and nothing of the sentence is kept.
ResultatMessage* MessageConf_Ai_Est(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Ai_Est); }
ResultatMessage* MessageConf_AuMois_AuMoins(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_AuMois_AuMoins); }
ResultatMessage* MessageConf_Au_Ai(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Au_Ai); }
ResultatMessage* MessageConf_C_Est_Cet(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_C_Est_Cet); }
ResultatMessage* MessageConf_C_S(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_C_S); }
// Answers «ces» with a fixed text; «ses» for «s’est» has MessageConf_Ses_S_Est, so no letter test
// is made here as in MessageConf_Cet_C_Est.
ResultatMessage* MessageConf_Ces_S_Est(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Ces_S_Est); }
// Heuristic of ours: «ses» typed for «c'est» is a possessive, not a demonstrative.
constexpr ConfusionFixe kConf_Ses_C_Est{"Ne pas confondre \x02 (possessif) et la séquence \vGc’est\vg (pronom suivi du verbe \vGêtre\vg).", EB_SEcritEnDeuxMots, 138, 687, 25};
// One builder, two rows: the typed word's first letter tells a possessive from a demonstrative.
// «Ses» typed for «c’est» gives u's' and the possessive row; «cet» or «ces» gives the
// demonstrative one.
ResultatMessage* MessageConf_Cet_C_Est(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A null first word yields zero, which selects kConf_Cet_C_Est; its marker then makes Remplis
  // return the empty result.
  const char16_t initiale = o.premierMot ? o.premierMot->DonneChaineTexte()[0] : u'\0';
  // Both cases of the letter are tested because the text is compared without lowering it: «Ses» at
  // the start of a sentence must match too.
  return Remplis(out, o, initiale == u's' || initiale == u'S' ? kConf_Ses_C_Est : kConf_Cet_C_Est);
}
ResultatMessage* MessageConf_Clit_En_Adv_EnSoi(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_En_Adv_EnSoi); }
ResultatMessage* MessageConf_Clit_En_V_Enfuir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_En_V_Enfuir); }
ResultatMessage* MessageConf_Clit_Le_PPS_IL(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Le_PPS_IL); }
ResultatMessage* MessageConf_Clit_Le_PPS_LOn(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Le_PPS_LOn); }
ResultatMessage* MessageConf_Clit_Lui_Clit_Le(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Lui_Clit_Le); }
ResultatMessage* MessageConf_Clit_Se_Conj_Si(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Se_Conj_Si); }
ResultatMessage* MessageConf_Clit_Se_D_Ce(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Se_D_Ce); }
ResultatMessage* MessageConf_Clit_Se_PDSimple_Ce_PDSuj_Ce(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Se_PDSimple_Ce_PDSuj_Ce); }
ResultatMessage* MessageConf_Clit_Se_Prep_Sans(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Se_Prep_Sans); }
ResultatMessage* MessageConf_Clit_Se_V_Sentir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Se_V_Sentir); }
// Still produces its message when premierMot is null, since «et» is in the literal;
// MessageConf_Abrev_Stere_V_Etre, with the same opening words, does not.
ResultatMessage* MessageConf_Clit_Te_Conj_Et(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Te_Conj_Et); }
// The result carries IdReglage(2, 3, 9), so this message is tied to a user setting, as are those
// of MessageConf_Lettre_A_MotPrepA and MessageConf_PPS_Tu_V_Etre.
ResultatMessage* MessageConf_Clit_Y_PPS_IL(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Y_PPS_IL); }
ResultatMessage* MessageConf_Conj_Et_Interj_EhNon(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Et_Interj_EhNon); }
ResultatMessage* MessageConf_Conj_Mais_D_Mon(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Mais_D_Mon); }
ResultatMessage* MessageConf_Conj_Mais_N_Mais(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Mais_N_Mais); }
ResultatMessage* MessageConf_Conj_Ni_Adv_Ne(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Ni_Adv_Ne); }
ResultatMessage* MessageConf_Conj_Ou_Adv_Ou_Pron_Ou(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Ou_Adv_Ou_Pron_Ou); }
ResultatMessage* MessageConf_Conj_Ou_Pron_Ou(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Ou_Pron_Ou); }
ResultatMessage* MessageConf_Conj_Que_PronRel_Qui(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Que_PronRel_Qui); }
// The special case with «y»; its article is 0, whereas MessageConf_Conj_Que_PronRel_Qui gives 533
// for the general one.
ResultatMessage* MessageConf_Conj_Que_PronRel_Qui_CasClitY(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Que_PronRel_Qui_CasClitY); }
ResultatMessage* MessageConf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit); }
ResultatMessage* MessageConf_Conj_Quoique_PronIndef_QuoiQueCeSoit(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Quoique_PronIndef_QuoiQueCeSoit); }
ResultatMessage* MessageConf_Conj_Quoique_PronInter_Quoi(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Quoique_PronInter_Quoi); }
ResultatMessage* MessageConf_Conj_Voire_V_Voir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Voire_V_Voir); }
// Conf_V_Croitre_N_Cru, Conf_V_Croitre_PP_Cru.
ResultatMessage* MessageConf_V_Croitre_N_Cru(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Croitre_N_Cru); }
ResultatMessage* MessageConf_D_Ce_Pron_Cela(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_D_Ce_Pron_Cela); }
ResultatMessage* MessageConf_D_Mon_Conj_Mais(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_D_Mon_Conj_Mais); }
ResultatMessage* MessageConf_D_NImporteQuel_Pron_NImporteLequel(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_D_NImporteQuel_Pron_NImporteLequel); }
// Conf_D_Notre_PronPoss_Notre, Conf_PronPoss_Notre_D_Notre.
ResultatMessage* MessageConf_PronPoss_Notre_D_Notre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PronPoss_Notre_D_Notre); }
// Conf_D_Son_Pron_Ca, Substitue_SaCa.
ResultatMessage* MessageConf_D_Son_Pron_Ca(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_D_Son_Pron_Ca); }
ResultatMessage* MessageConf_D_Ton_PPS_On(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_D_Ton_PPS_On); }
// Conf_D_Votre_PronPoss_Votre, Conf_PronPoss_Votre_D_Votre.
ResultatMessage* MessageConf_D_Votre_PronPoss_Votre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_D_Votre_PronPoss_Votre); }
ResultatMessage* MessageConf_DesQue_DesQue(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_DesQue_DesQue); }
ResultatMessage* MessageConf_Det_Un_Adv_UnPeu(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Det_Un_Adv_UnPeu); }
ResultatMessage* MessageConf_Det_Un_MotPrepDe(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Det_Un_MotPrepDe); }
// Conf_NP_Di_PP_Dire, Conf_NP_Di_V_Dire.
ResultatMessage* MessageConf_NP_Di_V_Dire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_NP_Di_V_Dire); }
ResultatMessage* MessageConf_Du_N_Du(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Du_N_Du); }
ResultatMessage* MessageConf_Du_PP_Du(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Du_PP_Du); }
// Conf_Es_Aies, Conf_V_Etre_V_Avoir.
ResultatMessage* MessageConf_Es_Aies(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Es_Aies); }
// Takes the opposite direction to MessageConf_V_Etait_PP_Ete; type, prisme, article and nature are
// the same, so the wording alone shows the direction.
ResultatMessage* MessageConf_Ete_Etait(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Ete_Etait); }
ResultatMessage* MessageConf_Fasse_Face(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Fasse_Face); }
ResultatMessage* MessageConf_Fiat_Fait(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Fiat_Fait); }
ResultatMessage* MessageConf_Fut_N_Fut(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Fut_N_Fut); }
// Conf_IL_Y_En_Sans_A, Conf_IL_Y_Sans_A.
ResultatMessage* MessageConf_IL_Y_En_Sans_A(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_IL_Y_En_Sans_A); }
ResultatMessage* MessageConf_Interj_Na_Adv_Ne(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Interj_Na_Adv_Ne); }
ResultatMessage* MessageConf_LC_Lors_Conj_Lorsque(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_LC_Lors_Conj_Lorsque); }
ResultatMessage* MessageConf_LConj_Parce_Prep_Par(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_LConj_Parce_Prep_Par); }
ResultatMessage* MessageConf_LP_Quant_Conj_Quand(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_LP_Quant_Conj_Quand); }
// Conf_Conj_Quand_LP_Quant, Conf_LP_Quant_Conj_Quand_Adv_Quand.
ResultatMessage* MessageConf_Conj_Quand_LP_Quant(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Conj_Quand_LP_Quant); }
ResultatMessage* MessageConf_L_AOuAs_La(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_L_AOuAs_La); }
ResultatMessage* MessageConf_Lettre_ATrema_MotPrepA(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Lettre_ATrema_MotPrepA); }
// Carries the setting 5, 11 into the result through Remplis; without these two values in the row
// the message would be linked to no setting.
ResultatMessage* MessageConf_Lettre_A_MotPrepA(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Lettre_A_MotPrepA); }
ResultatMessage* MessageConf_Lettre_O_Interj_O(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Lettre_O_Interj_O); }
ResultatMessage* MessageConf_M_AOuAs_Ma(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_M_AOuAs_Ma); }
ResultatMessage* MessageConf_M_Est_Mes(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_M_Est_Mes); }
ResultatMessage* MessageConf_Ma_M_A(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Ma_M_A); }
ResultatMessage* MessageConf_Mes_M_Est(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Mes_M_Est); }
ResultatMessage* MessageConf_Mon_M_Ont(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Mon_M_Ont); }
ResultatMessage* MessageConf_MotDetLe_Pron_LeMeme(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotDetLe_Pron_LeMeme); }
ResultatMessage* MessageConf_MotPrepA_N_Affaire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepA_N_Affaire); }
ResultatMessage* MessageConf_MotPrepA_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepA_V_Avoir); }
ResultatMessage* MessageConf_MotPrepDe_AdvNeg_Ne(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepDe_AdvNeg_Ne); }
ResultatMessage* MessageConf_MotPrepDe_Adv_DeBonneHeure(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepDe_Adv_DeBonneHeure); }
ResultatMessage* MessageConf_MotPrepDe_Clit_Se(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepDe_Clit_Se); }
// Comes before the D_Du builder although the table has the rows in the other order; each builder
// names its row, so the order has no effect.
ResultatMessage* MessageConf_MotPrepDe_MotPrepDe(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepDe_MotPrepDe); }
ResultatMessage* MessageConf_MotPrepDe_D_Du(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepDe_D_Du); }
ResultatMessage* MessageConf_MotPrepDe_Num_Deux(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepDe_Num_Deux); }
ResultatMessage* MessageConf_MotPrepDe_V_Devoir_PasseSimple(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_MotPrepDe_V_Devoir_PasseSimple); }
ResultatMessage* MessageConf_NP_Carrie_N_Carie(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_NP_Carrie_N_Carie); }
ResultatMessage* MessageConf_NP_Da_Deter_La(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_NP_Da_Deter_La); }
ResultatMessage* MessageConf_NP_Da_Prep_De(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_NP_Da_Prep_De); }
ResultatMessage* MessageConf_NP_Jasmine_N_Jasmin(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_NP_Jasmine_N_Jasmin); }
ResultatMessage* MessageConf_NP_Noelle_N_NoelMasc(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_NP_Noelle_N_NoelMasc); }
ResultatMessage* MessageConf_N_Alentours_Adv_Alentour(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Alentours_Adv_Alentour); }
ResultatMessage* MessageConf_N_An_Clit_En(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_An_Clit_En); }
ResultatMessage* MessageConf_N_An_Prep_En(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_An_Prep_En); }
ResultatMessage* MessageConf_N_Attrait_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Attrait_V_Avoir); }
ResultatMessage* MessageConf_N_Attribut_V_Attribuer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Attribut_V_Attribuer); }
ResultatMessage* MessageConf_N_Ave_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Ave_V_Avoir); }
ResultatMessage* MessageConf_N_Avenir_MotPrepA(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Avenir_MotPrepA); }
ResultatMessage* MessageConf_N_Bat_Adj_Bas(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Bat_Adj_Bas); }
ResultatMessage* MessageConf_N_Bus_N_But(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Bus_N_But); }
ResultatMessage* MessageConf_N_Conte_N_Compte(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Conte_N_Compte); }
// The LC and LP builders return the same values; the word quoted after the locution, «que» or
// «de», is the difference.
ResultatMessage* MessageConf_N_Contenu_LC_CompteTenu(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Contenu_LC_CompteTenu); }
ResultatMessage* MessageConf_N_Contenu_LP_CompteTenu(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Contenu_LP_CompteTenu); }
ResultatMessage* MessageConf_N_Cotay(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Cotay); }
ResultatMessage* MessageConf_N_Cour_Adj_Court(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Cour_Adj_Court); }
ResultatMessage* MessageConf_N_Cour_V_Courir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Cour_V_Courir); }
ResultatMessage* MessageConf_N_Croix_V_Croire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Croix_V_Croire); }
ResultatMessage* MessageConf_N_Dan_Prep_Dans(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Dan_Prep_Dans); }
// Returns the values of MessageConf_DesQue_DesQue, but with a sentence that states when the accent
// is due.
ResultatMessage* MessageConf_N_De_Prep_Des(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_De_Prep_Des); }
ResultatMessage* MessageConf_N_Denier_Adj_Dernier(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Denier_Adj_Dernier); }
ResultatMessage* MessageConf_N_Derriere_Adj_Dernier(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Derriere_Adj_Dernier); }
ResultatMessage* MessageConf_N_Diagnostic_Adj_Diagnostique(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Diagnostic_Adj_Diagnostique); }
ResultatMessage* MessageConf_N_Dieu_NP_Dieu(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Dieu_NP_Dieu); }
// Its error type is dedicated to the pair; MessageConf_Adj_Different_N_Differend returns
// EB_HomoFautif for the reverse, so code that groups by type must accept both.
ResultatMessage* MessageConf_N_Differend_Adj_Different(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Differend_Adj_Different); }
ResultatMessage* MessageConf_N_Eclaire_N_Eclair(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Eclaire_N_Eclair); }
ResultatMessage* MessageConf_N_Emprunt_V_Empreindre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Emprunt_V_Empreindre); }
ResultatMessage* MessageConf_N_Ensemble_Adv_Ensemble(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Ensemble_Adv_Ensemble); }
ResultatMessage* MessageConf_N_Entretien_V_Entretenir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Entretien_V_Entretenir); }
ResultatMessage* MessageConf_N_Etre_V_Etre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Etre_V_Etre); }
ResultatMessage* MessageConf_N_Evidement_Adv_Evidemment(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Evidement_Adv_Evidemment); }
ResultatMessage* MessageConf_N_Ex_Abrev_Exemple(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Ex_Abrev_Exemple); }
ResultatMessage* MessageConf_N_Face_V_Faire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Face_V_Faire); }
// This builder and MessageConf_N_Etre_V_Etre both deal with a plural on an infinitive, with
// different types: EB_PlurInterdit and EB_MotMalEcrit.
ResultatMessage* MessageConf_N_Faire_V_Faire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Faire_V_Faire); }
ResultatMessage* MessageConf_N_Flamand_N_Flamant(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Flamand_N_Flamant); }
ResultatMessage* MessageConf_N_Heur_N_Heure(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Heur_N_Heure); }
ResultatMessage* MessageConf_N_Ile_PPS_IL(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Ile_PPS_IL); }
ResultatMessage* MessageConf_N_La_Adv_La_PA_La(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_La_Adv_La_PA_La); }
ResultatMessage* MessageConf_N_Longe_Adj_Longue(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Longe_Adj_Longue); }
ResultatMessage* MessageConf_N_Lord_Adv_Lors(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Lord_Adv_Lors); }
// Returns the same values as MessageConf_N_Lord_Adv_Lors; the two messages differ by the part of
// speech given to «lors».
ResultatMessage* MessageConf_N_Lord_NombreSing(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Lord_NombreSing); }
ResultatMessage* MessageConf_N_Mai_Conj_Mais(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Mai_Conj_Mais); }
ResultatMessage* MessageConf_N_Maintien_V_Maintenir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Maintien_V_Maintenir); }
ResultatMessage* MessageConf_N_Marchand_V_Marcher(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Marchand_V_Marcher); }
ResultatMessage* MessageConf_N_Mer_N_Mere(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Mer_N_Mere); }
ResultatMessage* MessageConf_N_Metre_V_Mettre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Metre_V_Mettre); }
ResultatMessage* MessageConf_N_Moi_N_Mois(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Moi_N_Mois); }
ResultatMessage* MessageConf_N_Mois_Adv_Moins(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Mois_Adv_Moins); }
// Gives the definition link as article, while the neighbouring moins builder gives 0.
ResultatMessage* MessageConf_N_Mois_Clit_Moi(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Mois_Clit_Moi); }
ResultatMessage* MessageConf_N_Molette_Adj_Mollet(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Molette_Adj_Mollet); }
ResultatMessage* MessageConf_N_Mont_Clit_Me(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Mont_Clit_Me); }
ResultatMessage* MessageConf_N_Mur_Adj_Mur(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Mur_Adj_Mur); }
ResultatMessage* MessageConf_N_Pale_Adj_Pale(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Pale_Adj_Pale); }
ResultatMessage* MessageConf_N_Palier_V_Pallier(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Palier_V_Pallier); }
ResultatMessage* MessageConf_N_Part_Prep_Par(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Part_Prep_Par); }
ResultatMessage* MessageConf_N_Penitencier_Adj_Penitentiaire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Penitencier_Adj_Penitentiaire); }
ResultatMessage* MessageConf_N_Plain_V_Plaindre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Plain_V_Plaindre); }
ResultatMessage* MessageConf_N_Prix_V_Prendre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Prix_V_Prendre); }
ResultatMessage* MessageConf_N_Prote_V_Porter(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Prote_V_Porter); }
ResultatMessage* MessageConf_N_Sachet_V_Savoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Sachet_V_Savoir); }
ResultatMessage* MessageConf_N_Salut_V_Saluer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Salut_V_Saluer); }
ResultatMessage* MessageConf_N_Sen_Clit_Se(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Sen_Clit_Se); }
ResultatMessage* MessageConf_N_Son_D_Son(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Son_D_Son); }
ResultatMessage* MessageConf_N_Son_V_Etre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Son_V_Etre); }
ResultatMessage* MessageConf_N_Soutien_V_Soutenir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Soutien_V_Soutenir); }
// The tag in the text is not interpreted here; whatever displays the message receives it as
// written in the row.
ResultatMessage* MessageConf_N_Soyer_V_Etre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Soyer_V_Etre); }
ResultatMessage* MessageConf_N_Tan_AdvCompar_Tant(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Tan_AdvCompar_Tant); }
ResultatMessage* MessageConf_Touts_Tous(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Touts_Tous); }
ResultatMessage* MessageConf_N_Transfert_V_Transferer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Transfert_V_Transferer); }
ResultatMessage* MessageConf_N_Veille_Adj_Vieux(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Veille_Adj_Vieux); }
ResultatMessage* MessageConf_N_Vie_V_Vivre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Vie_V_Vivre); }
ResultatMessage* MessageConf_N_Vielle_Adj_Vieux(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Vielle_Adj_Vieux); }
ResultatMessage* MessageConf_N_Vivres_V_Vivre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Vivres_V_Vivre); }
// Conf_N_Voix_N_Voie, Conf_Prep_En_LP_EnVoie.
ResultatMessage* MessageConf_N_Voix_N_Voie(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_Voix_N_Voie); }
ResultatMessage* MessageConf_N_malentendu_Adv_mal_V_entendu(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_N_malentendu_Adv_mal_V_entendu); }
ResultatMessage* MessageConf_Nom_Lisse_Nom_Lice(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Nom_Lisse_Nom_Lice); }
ResultatMessage* MessageConf_Nom_Par_N_Part(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Nom_Par_N_Part); }
ResultatMessage* MessageConf_Num_Deux_MotPrepDe(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Num_Deux_MotPrepDe); }
ResultatMessage* MessageConf_PDSimple_Ce_Pron_Ca(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PDSimple_Ce_Pron_Ca); }
ResultatMessage* MessageConf_PDSuj_Ce_Clit_Se(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PDSuj_Ce_Clit_Se); }
ResultatMessage* MessageConf_PDSuj_Ce_D_Son(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PDSuj_Ce_D_Son); }
ResultatMessage* MessageConf_PD_Soi_Adv_Soit_Conj_Soit(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PD_Soi_Adv_Soit_Conj_Soit); }
ResultatMessage* MessageConf_PPS_Nous_Vous(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PPS_Nous_Vous); }
ResultatMessage* MessageConf_PPS_On_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PPS_On_V_Avoir); }
// Reports an omission with nature 15 and the setting 14, 0. The row must give panneau, since
// leaving it out would mean no setting.
ResultatMessage* MessageConf_PPS_Tu_V_Etre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PPS_Tu_V_Etre); }
ResultatMessage* MessageConf_Plu_Plus(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Plu_Plus); }
ResultatMessage* MessageConf_Prep_Apres_LP_Aupres(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Prep_Apres_LP_Aupres); }
ResultatMessage* MessageConf_Prep_En_Adv_Ensuite(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Prep_En_Adv_Ensuite); }
ResultatMessage* MessageConf_Prep_En_Prep_Envers(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Prep_En_Prep_Envers); }
// Opposite of MessageConf_LConj_Parce_Prep_Par with the same error type, so the type does not tell
// which of the two spellings is wanted; the order in the text does.
ResultatMessage* MessageConf_Prep_Par_LConj_Parce(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Prep_Par_LConj_Parce); }
ResultatMessage* MessageConf_Prep_Sans_Clit_Se(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Prep_Sans_Clit_Se); }
ResultatMessage* MessageConf_Prie_Pris(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Prie_Pris); }
ResultatMessage* MessageConf_PronCa_Eliday_PronCe_Eliday(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PronCa_Eliday_PronCe_Eliday); }
ResultatMessage* MessageConf_PronRel_Que_PronRel_Qui(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PronRel_Que_PronRel_Qui); }
ResultatMessage* MessageConf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il); }
// Differs from the builder just above by the elision of the pronoun: «qui la» here, «qui l’»
// there.
ResultatMessage* MessageConf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il); }
ResultatMessage* MessageConf_PronRel_Qui_PronRel_Que(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PronRel_Qui_PronRel_Que); }
ResultatMessage* MessageConf_PronRel_Quoi_Conj_Quoique(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_PronRel_Quoi_Conj_Quoique); }
ResultatMessage* MessageConf_Pron_Ca_D_Son(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Ca_D_Son); }
// The pronoun is the same before and after; the message is about the auxiliary to add.
ResultatMessage* MessageConf_Pron_Ca_Pron_Ca(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Ca_Pron_Ca); }
ResultatMessage* MessageConf_Pron_Celui_Deter_Ce(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Celui_Deter_Ce); }
ResultatMessage* MessageConf_Pron_Celui_PDSuj_Ce(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Celui_PDSuj_Ce); }
ResultatMessage* MessageConf_Pron_Chacun_Det_Chaque(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Chacun_Det_Chaque); }
ResultatMessage* MessageConf_Pron_Ci_Adv_Si(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Ci_Adv_Si); }
ResultatMessage* MessageConf_Pron_Ci_Conj_Si(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Ci_Conj_Si); }
ResultatMessage* MessageConf_Pron_Dont_Adv_Donc(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Dont_Adv_Donc); }
ResultatMessage* MessageConf_Pron_Dont_N_DonSensChose(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Dont_N_DonSensChose); }
// Sends out EB_PronRelatifFautif, unlike the donc and don builders above, which report words that
// look or sound alike.
ResultatMessage* MessageConf_Pron_Dont_Pron_Que(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Dont_Pron_Que); }
ResultatMessage* MessageConf_Pron_Tien_V_Tenir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Pron_Tien_V_Tenir); }
ResultatMessage* MessageConf_QuEn_Quand(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_QuEn_Quand); }
ResultatMessage* MessageConf_QuelQue_Quelque(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_QuelQue_Quelque); }
ResultatMessage* MessageConf_Quelque_QuelQue(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Quelque_QuelQue); }
ResultatMessage* MessageConf_S_Il_On_Si_L_On(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_S_Il_On_Si_L_On); }
// Two builders for one piece of advice, because the quoted faulty sequence is part of the literal
// and not a marker.
ResultatMessage* MessageConf_S_Il_Ont_Si_L_On(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_S_Il_Ont_Si_L_On); }
ResultatMessage* MessageConf_Ses_S_Est(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Ses_S_Est); }
ResultatMessage* MessageConf_Si_Joint_Si(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Si_Joint_Si); }
ResultatMessage* MessageConf_Si_Tenter_LocConjQue_SiTantEst(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Si_Tenter_LocConjQue_SiTantEst); }
// The ta, tes and ton builders follow the ma, mes and mon ones: article 153, with a type that
// tells whether one word or two are wanted.
ResultatMessage* MessageConf_T_AOuAs_Ta(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_T_AOuAs_Ta); }
ResultatMessage* MessageConf_Ta_T_A(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Ta_T_A); }
ResultatMessage* MessageConf_Tes_T_Est(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Tes_T_Est); }
ResultatMessage* MessageConf_Ton_T_Ont(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Ton_T_Ont); }
ResultatMessage* MessageConf_V_Abouter_V_Aboutir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Abouter_V_Aboutir); }
ResultatMessage* MessageConf_V_Affairer_V_Faire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Affairer_V_Faire); }
ResultatMessage* MessageConf_V_Afferer_V_Affairer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Afferer_V_Affairer); }
ResultatMessage* MessageConf_V_Affricher_V_Afficher(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Affricher_V_Afficher); }
ResultatMessage* MessageConf_V_Aider_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Aider_V_Avoir); }
ResultatMessage* MessageConf_V_Ailler_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Ailler_V_Avoir); }
// Kept apart from the participle builder above, whose sentence begins with «au participe présent»;
// the values are equal.
ResultatMessage* MessageConf_V_Ailler_V_Avoir_SubjPres(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Ailler_V_Avoir_SubjPres); }
ResultatMessage* MessageConf_V_Aller_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Aller_V_Avoir); }
ResultatMessage* MessageConf_V_Arrete_N_Arete(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Arrete_N_Arete); }
ResultatMessage* MessageConf_V_Attenter_V_Attendre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Attenter_V_Attendre); }
ResultatMessage* MessageConf_V_Attribuer_N_Attribut(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Attribuer_N_Attribut); }
ResultatMessage* MessageConf_V_Avoir_Interj_Aie(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Avoir_Interj_Aie); }
ResultatMessage* MessageConf_V_Avoir_MotPrepA(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Avoir_MotPrepA); }
ResultatMessage* MessageConf_V_Avoir_PPS_On(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Avoir_PPS_On); }
ResultatMessage* MessageConf_V_Avoir_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Avoir_V_Avoir); }
ResultatMessage* MessageConf_V_Avoir_V_Voir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Avoir_V_Voir); }
ResultatMessage* MessageConf_V_Butter_V_Buter(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Butter_V_Buter); }
ResultatMessage* MessageConf_V_Choir_N_Choix(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Choir_N_Choix); }
ResultatMessage* MessageConf_V_Competer_V_Competer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Competer_V_Competer); }
ResultatMessage* MessageConf_V_Confire_V_Confier(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Confire_V_Confier); }
ResultatMessage* MessageConf_V_Conseiller_N_Conseiller(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Conseiller_N_Conseiller); }
ResultatMessage* MessageConf_V_Conter_Adj_Content(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Conter_Adj_Content); }
ResultatMessage* MessageConf_V_Conter_V_Compter(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Conter_V_Compter); }
ResultatMessage* MessageConf_V_Convenir_V_Convaincre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Convenir_V_Convaincre); }
ResultatMessage* MessageConf_V_Croitre_V_Croire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Croitre_V_Croire); }
ResultatMessage* MessageConf_V_Defaire_N_Defi(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Defaire_N_Defi); }
ResultatMessage* MessageConf_V_Dependre_N_Depens(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Dependre_N_Depens); }
// Conf_V_Ecrier_V_Ecrire, Conf_V_Ecrier_V_Ecrire2.
ResultatMessage* MessageConf_V_Ecrier_V_Ecrire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Ecrier_V_Ecrire); }
ResultatMessage* MessageConf_V_Emprunter_N_Empreinte(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Emprunter_N_Empreinte); }
ResultatMessage* MessageConf_V_Emprunter_V_Empreindre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Emprunter_V_Empreindre); }
// Unlike the enter/entrer builder next to it, this one hands out the conjugation link, with prisme
// 136.
ResultatMessage* MessageConf_V_Enter_V_Entendre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Enter_V_Entendre); }
ResultatMessage* MessageConf_V_Enter_V_Entrer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Enter_V_Entrer); }
ResultatMessage* MessageConf_V_Entretenir_N_Entretien(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Entretenir_N_Entretien); }
ResultatMessage* MessageConf_V_Envier_Clit_En(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Envier_Clit_En); }
ResultatMessage* MessageConf_V_Etait_PP_Ete(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Etait_PP_Ete); }
ResultatMessage* MessageConf_V_Etre_Adv_EstCeQue(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Etre_Adv_EstCeQue); }
ResultatMessage* MessageConf_V_Etre_D_Son(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Etre_D_Son); }
ResultatMessage* MessageConf_V_Etre_V_Etendre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Etre_V_Etendre); }
ResultatMessage* MessageConf_V_Etre_V_Savoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Etre_V_Savoir); }
ResultatMessage* MessageConf_V_Failler_V_Falloir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Failler_V_Falloir); }
ResultatMessage* MessageConf_V_Faire_N_Fait(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Faire_N_Fait); }
ResultatMessage* MessageConf_V_Faire_V_Fier(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Faire_V_Fier); }
ResultatMessage* MessageConf_V_Falloir_Adj_Faux(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Falloir_Adj_Faux); }
// Shares prisme 155 and article 1037 with MessageConf_V_Valoir_V_Falloir but not the error type,
// EB_ParoFautif here and EB_ConfusionGraphique there.
ResultatMessage* MessageConf_V_Falloir_V_Valoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Falloir_V_Valoir); }
ResultatMessage* MessageConf_V_Fonder_V_Fondre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Fonder_V_Fondre); }
ResultatMessage* MessageConf_V_Fusse_V_FutCe(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Fusse_V_FutCe); }
ResultatMessage* MessageConf_V_Garantir_N_Garantie(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Garantir_N_Garantie); }
ResultatMessage* MessageConf_V_Luire_Clit_Lui(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Luire_Clit_Lui); }
ResultatMessage* MessageConf_V_Magner_V_Manger(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Magner_V_Manger); }
ResultatMessage* MessageConf_V_Maintenir_N_Maintien(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Maintenir_N_Maintien); }
ResultatMessage* MessageConf_V_Marcher_N_Marchand(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Marcher_N_Marchand); }
ResultatMessage* MessageConf_V_Marcher_N_Marchay(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Marcher_N_Marchay); }
ResultatMessage* MessageConf_V_Marier_N_Mari1(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Marier_N_Mari1); }
ResultatMessage* MessageConf_V_Mettre_Conj_Mais(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Mettre_Conj_Mais); }
ResultatMessage* MessageConf_V_Mettre_Nom_Mets(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Mettre_Nom_Mets); }
ResultatMessage* MessageConf_V_Montrer_N_Montant(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Montrer_N_Montant); }
ResultatMessage* MessageConf_V_Mouvoir_Clit_Me(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Mouvoir_Clit_Me); }
ResultatMessage* MessageConf_V_Pallier_N_Palier(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pallier_N_Palier); }
ResultatMessage* MessageConf_V_Pauser_V_Poser(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pauser_V_Poser); }
ResultatMessage* MessageConf_V_Pecher_N_Peche_SensVice(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pecher_N_Peche_SensVice); }
ResultatMessage* MessageConf_V_Penser_N_Pensee(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Penser_N_Pensee); }
ResultatMessage* MessageConf_V_Plaire_AdvCompar_Plus_AdvNeg_Plus_LD_Plus(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Plaire_AdvCompar_Plus_AdvNeg_Plus_LD_Plus); }
ResultatMessage* MessageConf_V_Pondre_N_Pont(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pondre_N_Pont); }
ResultatMessage* MessageConf_V_Pourvoir_V_Pouvoir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pourvoir_V_Pouvoir); }
// The help from «peu» to «peut-être» is in MessageConf_Adv_Peu_Adv_PeutEtre, which uses another
// type and article 522 instead of 243.
ResultatMessage* MessageConf_V_Pouvoir_Adv_PeutEtre(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pouvoir_Adv_PeutEtre); }
ResultatMessage* MessageConf_V_Pouvoir_Conj_Puisque(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pouvoir_Conj_Puisque); }
ResultatMessage* MessageConf_V_Pouvoir_LD_Peu(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Pouvoir_LD_Peu); }
ResultatMessage* MessageConf_V_Precedere_Adj_Precedent(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Precedere_Adj_Precedent); }
// Returns article 536, the one of many homophone rows, while the opposite builder for «prix»
// returns 664.
ResultatMessage* MessageConf_V_Prendre_N_Prix(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Prendre_N_Prix); }
// Passes nature 118, as for «précèdent», where the opposite MessageConf_Prie_Pris passes 25.
ResultatMessage* MessageConf_V_Prendre_V_Prier(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Prendre_V_Prier); }
// Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc, Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc2.
ResultatMessage* MessageConf_V_RaperSansAccCirc_V_RaperAvecAccCirc(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_RaperSansAccCirc_V_RaperAvecAccCirc); }
ResultatMessage* MessageConf_V_Reboire_N_Rebut(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Reboire_N_Rebut); }
ResultatMessage* MessageConf_V_Remordre_N_Remords(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Remordre_N_Remords); }
ResultatMessage* MessageConf_V_Renter_V_Rentrer(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Renter_V_Rentrer); }
ResultatMessage* MessageConf_V_Soutenir_N_Soutien(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Soutenir_N_Soutien); }
ResultatMessage* MessageConf_V_Suspendre_N_Suspens(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Suspendre_N_Suspens); }
ResultatMessage* MessageConf_V_Valoir_V_Falloir(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Valoir_V_Falloir); }
ResultatMessage* MessageConf_V_Vanter_V_Venter(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Vanter_V_Venter); }
// Conf_V_Venter_V_Vanter, Conf_V_Venter_V_Vanter2.
ResultatMessage* MessageConf_V_Venter_V_Vanter(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Venter_V_Vanter); }
// Passes nature 29, as in other rows that correct a sign on a letter, such as those for «dès» and
// «côté».
ResultatMessage* MessageConf_V_Voiler_V_Voila_Prep_Voila(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Voiler_V_Voila_Prep_Voila); }
ResultatMessage* MessageConf_V_Voir_Conj_Voire(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Voir_Conj_Voire); }
ResultatMessage* MessageConf_V_Voir_N_Fois(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Voir_N_Fois); }
ResultatMessage* MessageConf_V_Vouloir_V_Veiller(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_V_Vouloir_V_Veiller); }
// Does not read the occurrence: the locution is fixed, so the message can name the correction,
// «vice», by itself.
ResultatMessage* MessageConf_Vise_Versa_Vice_Versa(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Vise_Versa_Vice_Versa); }
// Conf_Clit_Vous_Nous, Conf_PPS_Vous_Nous.
ResultatMessage* MessageConf_Clit_Vous_Nous(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, kConf_Clit_Vous_Nous); }

}  // namespace messages
