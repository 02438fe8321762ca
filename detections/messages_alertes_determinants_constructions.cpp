// The alerts on determiners whose gender or number the context questions
// (ambiguous gender, measure units after numbers, «quelque»), letter
// headings and addresses, doublets, elision, the pronoun «en», and
// agreements that depend on the sense: premierNoeud is the word the alert
// is on, noeudReferent the word it is judged by.
#include <cstdint>

#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace messages {

using namespace guides;

namespace {

// Computed at compile time. It goes in the slot where other alerts pass a G_ article, and the
// alert on feminine «espace» below uses it in place of one.
constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();

// " de 3e personne)" for person 4, 2e for 2, 1re for 1; `autre` for any other.
const char* PersonnePossesseur(std::uint8_t personne, const char* autre) {
  // Each piece opens with a space and brings the closing parenthesis. The caller must therefore
  // have opened «(» already, and whatever it passes as `autre` has to close it too.
  // MessageAlerteDetInappropriay passes «)» for that reason.
  return personne == 4   ? " de 3e personne)"
         : personne == 2 ? " de 2e personne)"
         : personne == 1 ? " de 1re personne)"
                         : autre;
}

// The possessive that fits `nombre` possessors of person `personne` (1, 2,
// 4) before a noun of gender `genre` and number `nombreNom`; empty for
// another person. One possessor: by the noun's gender alone.
const char* PossessifSelon(std::uint8_t personne, std::uint8_t nombre, std::uint8_t genre, std::uint8_t nombreNom) {
  // The column order is fixed by the literal indexes used below: 0 and 1 for plural possessors, 2
  // and 3 for masculine and feminine, 4 for a plural noun. Moving a column means changing those
  // indexes as well.
  static constexpr const char* kFormes[3][6] = {
      // plural possessors (sing., plur.), one possessor (masc., fem.), unknown (masc., fem., plur.)
      {"notre", "nos", "mon", "ma", "mes", ""},
      {"votre", "vos", "ton", "ta", "tes", ""},
      {"leur", "leurs", "son", "sa", "ses", ""}};
  // Person codes are 1, 2 and 4, not 1, 2 and 3, so they are mapped to rows 0, 1 and 2. The -1
  // must be caught before the table is indexed.
  const int p = personne == 1 ? 0 : personne == 2 ? 1 : personne == 4 ? 2 : -1;
  if (p < 0) return "";
  const char* const* f = kFormes[p];
  // With several possessors the gender of the noun plays no part. Person 4, nombre 2 and a plural
  // noun lead to row 2, column 1: «leurs»; a singular noun gives «leur».
  if (nombre == 2) return f[nombreNom == 2 ? 1 : 0];
  if (nombre == 1) return f[genre == 2 ? 3 : 2];
  // Reached when the number of possessors is neither 1 nor 2. A plural noun then decides first
  // («ses» for person 4), and gender counts only for the rest («sa» for genre 2, otherwise «son»).
  return nombreNom == 2 ? f[4] : f[genre == 2 ? 3 : 2];
}

}  // namespace

// A possessive (first node) whose person or number does not fit its
// possessor (related node); the Maman node is the possessed noun.
ResultatMessage* MessageAlerteDetInappropriay(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* p = o.premierNoeud;
  SArbre* a = o.noeudReferent;
  SArbre* nom = o.DonneArbreMaman();
  // The three nodes are all cited in the text and read for the suggestion, so without one of them
  // there is no message to build.
  if (!p || !a || !nom) return MessageVide(out);
  // d and e describe the possessor: its person and its number. They feed both the explanation and
  // the suggested possessive.
  const std::uint8_t d = a->DonnePersonne(), e = a->DonneNombreSem(false);
  // «vous» and «vous-même» are recognised through four predicates because they may address one
  // person or several, so their number cannot be taken at face value.
  const bool vous = ArbreEstMotVousPronPers1415OuVsPronPers1416(a) || ArbreEstMotVousPronPers457OuVsPronPers458(a) ||
                    ArbreEstMotVousPronPers1404OuVsPronPers1406(a) || ArbreEstMotVousMemeOuVsMeme(a);
  // For «vous» the possessor counts as plural whatever e says, which leads PossessifSelon to
  // «votre» or «vos» when the person is 2.
  const std::uint8_t l = vous ? 2 : e;
  // Possessor persons carried by the determiner itself, read from its word when it has trait 1072.
  // Without that trait or without a word, 4 stands in, which the text below renders as one
  // possessor of 3rd person.
  const std::uint8_t f = p->ATrait(1072) && p->mot ? p->mot->DonnePersonnesLexicales() : 4;
  typContexte c;
  c.AjouteTexte("Le possesseur de ");
  CiteNoeud(c, nom, 0x7);
  c.AjouteTexte(" est ");
  CiteNoeud(c, a, 0x7);
  // l decides the singular wording but e the plural one. A «vous» with e at 1 has l at 2, so
  // neither matches and the text makes no claim about how many possessors there are.
  c.AjouteTexte(l == 1 ? " (un seul possesseur" : e == 2 ? " (plusieurs possesseurs" : " (");
  c.AjouteTexte(PersonnePossesseur(d, ")")).AjouteTexte(", ce qui ne cadre pas avec ");
  CiteNoeud(c, p, 0x7);
  // A determiner with trait 1068 gets no description of its possessor; the sentence just ends
  // after the citation. Otherwise f chooses the wording: 1, 2 and 4 stand for one possessor, other
  // values for several. With f at 32 the sentence ends «(plusieurs possesseurs de 3e personne).».
  if (p->ATrait(1068))
    c.AjouteTexte(".");
  else if (f == 1 || f == 2 || f == 4)
    c.AjouteTexte(" (un possesseur").AjouteTexte(PersonnePossesseur(f, ")")).AjouteTexte(".");
  else
    c.AjouteTexte(" (plusieurs possesseurs")
        .AjouteTexte(f == 32             ? " de 3e personne)"
                     : f == 2 || f == 16 ? " de 2e personne)"
                                         : " de 1re personne)")
        .AjouteTexte(".");
  // The model is null because the text has already been assembled in c. The possessive is computed
  // from l rather than e, so that «vous» keeps its plural treatment, and from the gender and
  // number of the possessed noun, not of the possessor.
  return RemplisAlerte(out, c, {nullptr, EB_DeterFautif, 15, 0, 0, ePrismeFR::AlertesGrammairePronom},
                       TypeSuggestion{kdt::ChaineN(PossessifSelon(d, l, nom->DonneGenreLex(), nom->DonneNombreLex()))});
}

// G: the gender of the determiner (first node), which the noun (related node) rarely takes.
ResultatMessage* MessageAlerteDetNomGenreAmbigu(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  // The template call comes last in the condition, so it runs once both the word and the related
  // node are known to exist. If it fails, what was added to c is dropped with it.
  if (!m || !o.noeudReferent || !AjouteGabarit(c, o, "Le nom ⟨noeudLie:1001⟩ est plus fréquent au "))
    return MessageVide(out);
  // A determiner whose gender is not 2 is worded as masculine. The two words that follow are
  // opposites: for a feminine determiner the noun is said to be more frequent in the masculine,
  // with a different sense in the feminine.
  const bool feminin = o.premierNoeud->DonneGenreLex() == 2;
  c.AjouteTexte(feminin ? "masculin. " : "féminin. ")
      .AjouteTexte("Le sens étant différent au ")
      .AjouteTexte(feminin ? "féminin" : "masculin");
  AjouteGabarit(c, o, ", assurez-vous que le déterminant ⟨premierNoeud:1⟩ est approprié ici.");
  // The suggestion changes the determiner, not the noun: it is the first node's word in its other
  // gender, the one the text calls more frequent for this noun.
  return RemplisAlerte(out, c, {nullptr, EB_GenreToutCourt, 15, 0, G_AccDetNom, ePrismeFR::AlertesGrammaireNom},
                       TypeSuggestion{m->DonneFormeAutreGenre(0, false)});
}

// The first node's word read as a noun of measure, agreed with the number (related node) from 2 on.
ResultatMessage* MessageAlerteDetNumEtNomMesure_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  if (!r || !m || !AjouteGabarit(c, o, "Si ⟨premierNoeud:1⟩ est une unité de mesure, il faut "))
    return MessageVide(out);
  // French plural starts at 2, so a value of 1 leaves the unit in the singular. This one flag
  // steers both the sentence and the suggested form, which keeps them in agreement.
  const bool accord = DonneValeurNumerale(r) >= 2;
  // The added clause ends in «et », so the sentence reads «il faut l’accorder avec … et supprimer
  // la majuscule initiale». Below 2 it goes straight to the capital letter.
  if (accord) AjouteGabarit(c, o, "l’accorder avec ⟨noeudLie:6⟩ et ");
  c.AjouteTexte("supprimer la majuscule initiale.");
  // Without a reading of measure, the word's own form stands for it.
  const Mot* mesure = m->TrouveMotSelon(EstCategNom45EtInfoFlexion1703, false, true);
  if (!mesure) mesure = m;
  // The suggestion is built from the measure reading rather than from the word as analysed, since
  // the capital may have led to another reading of the same spelling.
  return RemplisAlerte(out, c,
                       {nullptr, EB_AccAVerifier, 15, 0, G_DetNumEtNomMesure, ePrismeFR::AlertesOrthographeDivers},
                       TypeSuggestion{accord ? mesure->DonneFormePluriel() : mesure->DonneFormeSingulier()});
}

// G: the gender of the noun (related node) after «quelque».
ResultatMessage* MessageAlerteDetQuelque_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  const Mot* nom = MotDeTete(r);
  const Mot* m = MotDeTete(o.premierNoeud);
  if (!nom || !m) return MessageVide(out);
  // A gender other than 2 falls back on the masculine wording, «un quelconque» and «certains».
  const bool feminin = r->DonneGenreLex() == 2;
  typContexte c;
  // The \vG mark opened here is closed by the \vg inside the next template, after «quelconque».
  // The two pieces have to stay together and in this order.
  c.AjouteTexte("Si on peut remplacer par \vG").AjouteTexte(feminin ? "une" : "un");
  AjouteGabarit(c, o, " quelconque\vg ⟨noeudLie:1⟩ le singulier est correct. Mais si on signifie plutôt ");
  // The plural noun is added with AjouteChaine because it is a computed form, not a literal. For a
  // feminine noun the pair reads «certaines» followed by the noun's plural.
  c.AjouteTexte(feminin ? "\vGcertaines\vg" : "\vGcertains\vg")
      .AjouteTexte(" \vG")
      .AjouteChaine(nom->DonneFormePluriel())
      .AjouteTexte("\vg, le pluriel est requis.");
  // Although the text shows the noun in the plural, the suggestion is the plural of «quelque», the
  // word the alert is on.
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementPlur, 15, 0, G_QuelqueDet, ePrismeFR::AlertesGrammaireNom},
                       TypeSuggestion{m->DonneFormePluriel()});
}

// The candidate is left unnamed because nothing is read from it: the sentence is constant, so
// there is no missing node to turn into an empty message. The suggestion is to delete the
// determiner, not to replace it.
ResultatMessage* MessageAlerteDetSuperfluDateEnteteDeLettre(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte(
      "En principe, la date n'est pas précédée du déterminant quand elle ne se trouve pas dans le corps du "
      "texte.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_DateDetSuperfluEnteteDeLettre, 15, 1, G_Dates, ePrismeFR::ErreursSyntaxeDivers},
                       kSuggereSuppression);
}

// The related word, written in quotation marks or in italics, may be cited for itself.
ResultatMessage* MessageAlerteElisionRequiseSaufSiAutonyme(ResultatMessage* out, CorrectionCandidateFR& o) {
  // This alert is judged by the related word itself, not by a node, because quotation marks are
  // asked of the word.
  const Mot* lie = o.motReferent;
  typContexte c;
  if (!lie || !AjouteGabarit(c, o, "L’absence d’élision de ⟨premierMot:2001⟩ est acceptable si ⟨motLie:2001⟩, écrit "))
    return MessageVide(out);
  // Whatever is not in quotation marks is described as italic, so the alert suits a related word
  // already known to be written in one of the two ways.
  c.AjouteTexte(lie->EstEntreGuillemets() ? "entre guillemets" : "en italique");
  AjouteGabarit(c, o,
                ", est un autonyme ou possède un sens rapporté. Si ce n’est pas le cas, élidez ⟨premierMot:2001⟩.");
  // No suggestion is attached. Whether to elide depends on the sense the author gave the word,
  // which the text leaves to the reader.
  return RemplisAlerte(out, c, {nullptr, EB_ElisionRequise, 15, 0, G_Elision, ePrismeFR::AlertesSyntaxeDivers});
}

// The singular is right if the pronoun stands for a legal person, so the alert states that
// condition first and offers the plural of the first node for the other sense. Both nodes are
// required because the template cites both.
ResultatMessage* MessageAlerteElleEstPersMorale(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  if (!m || !o.noeudReferent ||
      !AjouteGabarit(c, o,
                     "Le singulier est correct si le pronom ⟨noeudLie:1⟩ désigne ici une personne morale. Sinon, "
                     "⟨premierNoeud:5⟩ semble devoir s’accorder au pluriel."))
    return MessageVide(out);
  return RemplisAlerte(out, c, {nullptr, EB_PlurRequis, 15, 0, G_AttrNonAdj, ePrismeFR::AlertesGrammaireNom},
                       TypeSuggestion{m->DonneFormePluriel()});
}

// The example follows the pronoun («certains», «quelques-uns») and its gender;
// «en» goes after a verb of mode 8 (imperative), before any other.
ResultatMessage* MessageAlerteEnRequisSiCODQuelquesUns(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  if (!r || !m ||
      !AjouteGabarit(c, o,
                     "Quand il est COD et sans complément, le pronom ⟨premierNoeud:1⟩ requiert le pronom \vGen\vg "))
    return MessageVide(out);
  // Here the test is for masculine, unlike the tests for gender 2 above: a gender that is not 1
  // gets the feminine example.
  const bool masculin = o.premierNoeud->DonneGenreLex() == 1;
  // The pronoun is tested before the gender, so one that is not «certains» falls to «quelques-uns»
  // or «quelques-unes». For feminine «certaines» the example ends «J’en veux certaines».
  const char* exemple = m->EstMotFixe(MotFixeCertainsPronIndef) ? (masculin ? "\vIcertains\vi" : "\vIcertaines\vi")
                        : masculin                              ? "\vIquelques-uns\vi"
                                                                : "\vIquelques-unes\vi";
  c.AjouteTexte(r->DonneTraitsVerbaux() == 8 ? "après" : "avant")
      .AjouteTexte(" le verbe: \vIj’\vSen\vs veux \vi")
      .AjouteTexte(exemple)
      .AjouteTexte(". L’absence de \vGen\vg est-elle justifiée ici?");
  // The message ends on a question and carries no suggestion, since the missing «en» belongs
  // beside the verb and not in place of the first node.
  return RemplisAlerte(out, c, {nullptr, EB_EnRequis, 15, 0, G_ComplDuPronom, ePrismeFR::AlertesGrammairePronom});
}

// The epithet may agree with the related node or with the noun two links up.
ResultatMessage* MessageAlerteEpitDeLApposGenreOuStyle_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The second candidate for agreement is reached through the tree, not through a field of the
  // candidate, so it must be tested separately and cited by hand after the template.
  SArbre* haut = o.DonneArbreGrandMaman();
  typContexte c;
  if (!haut || !o.noeudReferent ||
      !AjouteGabarit(c, o, "⟨premierNoeud:6⟩ devrait être accordé avec ⟨noeudLie:1⟩ ou avec "))
    return MessageVide(out);
  CiteNoeud(c, haut, 0x1);
  c.AjouteTexte(".");
  // Two agreements remain possible, so no single form is suggested.
  return RemplisAlerte(
      out, c, {nullptr, EB_AccAVerifier, 15, 1, G_PDL109EspeceGenreSorte, ePrismeFR::AlertesGrammaireAdjectif});
}

// The number word just before the first node.
ResultatMessage* MessageAlerteEtRequisDansNbre(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* avant = o.DonneNoeudLiePremierMot();
  // Tested before any text is built, because the sentence cites this word first and the first node
  // second: «entre» the word before «et» the first node.
  if (!avant) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Il faut un \vGet\vg entre ");
  CiteNoeud(c, avant, 0x1);
  if (!AjouteGabarit(c, o, " et ⟨premierNoeud:1⟩.")) return MessageVide(out);
  return RemplisAlerte(out, c,
                       {nullptr, EB_EtRequisDansNbre, 31, 2, G_TDUNumeraux, ePrismeFR::ErreursGrammaireNumeral});
}

// The suggestion gives the first node the other number.
ResultatMessage* MessageAlerteFairePlusDUnInstrumentDeMusiqueAccAVerifier(ResultatMessage* out,
                                                                          CorrectionCandidateFR& o) {
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  // The related node is the verb, and its sense («jouer» or «fabriquer») is not settled here. Both
  // rules are therefore spelled out and the reader is asked to choose.
  if (!m || !o.noeudReferent ||
      !AjouteGabarit(c, o,
                     "⟨premierNoeud:1⟩ s’accorde au singulier si ⟨noeudLie:2⟩ signifie ici «jouer», et au pluriel "
                     "s’il signifie «fabriquer». Vérifiez que le nombre est correct ici."))
    return MessageVide(out);
  // A singular first node is offered its plural; another number is offered the singular. The
  // suggestion is thus the form to take if the present one does not fit the sense.
  const bool singulier = o.premierNoeud->DonneNombreLex() == 1;
  return RemplisAlerte(out, c, {nullptr, EB_AccAVerifier, 15, 0, G_PlurDesPartitifs, ePrismeFR::AlertesGrammaireNom},
                       TypeSuggestion{singulier ? m->DonneFormePluriel() : m->DonneFormeSingulier()});
}

// The remaining alerts have a fixed text and need no code of their own. The arguments follow the
// order of the Alerte initialisers above: text, error type, two numbers, guide article, prism,
// then an optional setting and an optional suggestion. Where a suggestion is given without a
// setting, as with «simultané» and «et», an empty IdReglage() must hold the place before it. A
// text may still contain placeholders, as the last one does.
VERBULE_MESSAGE_ALERTE(AlerteDisloqueeSubjonctif,
                       "Une proposition mise en évidence requiert généralement le subjonctif.", EB_ModeFautif, 15, 0,
                       G_ModeDisloquee, ePrismeFR::AlertesGrammaireVerbe)
VERBULE_MESSAGE_ALERTE(AlerteDoubletAbreg,
                       "Évitez le doublet abrégé pour représenter des genres ou des nombres différents. Préférez "
                       "l’écriture des deux formes.",
                       EB_DoubletAbreg, 15, 1, G_RedacEpicene, ePrismeFR::AlertesOrthographeDivers,
                       IdReglageFR(reglages_fr::pos::kGeneralDoubletAbregay))
VERBULE_MESSAGE_ALERTE(AlerteDoubletDouble, "Cette construction semble contenir un doublet superflu. Reformulez.",
                       EB_DoubletDouble, 31, 2, G_RIDoublets, ePrismeFR::ErreursSyntaxeDivers)
VERBULE_MESSAGE_ALERTE(AlerteElisionRequiseCaEut, "L’élision en \vGc’\vg est préférable à l’écrit.", EB_ElisionRequise,
                       15, 2, G_ElisionCa, ePrismeFR::ErreursSyntaxeEuphonie)
VERBULE_MESSAGE_ALERTE(AlerteEnSimultanee_HabituellementMasc,
                       "On écrit habituellement \vGen simultané\vg (masculin). Le féminin est usité uniquement aux "
                       "échecs ou dans certains sports.",
                       EB_HabituellementMasc, 15, 0, 0, ePrismeFR::ErreursGrammaireNom, IdReglage(), "simultané")
VERBULE_MESSAGE_ALERTE(AlerteEspaceAuFemNonFigeOuCombi,
                       "Employé au féminin, \vGespace\vg a le sens de «caractère typographique». Dans ses autres sens "
                       "courants, \vGespace\vg doit être au masculin (ex.: \vGun espace infini\vg).",
                       EB_GenreToutCourt, 15, 0, kLienDicoDef, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteEsperluetteFormeLongue,
                       "L’esperluette (\vG&\vg) est essentiellement utilisée dans les noms de raisons sociales. Dans "
                       "les autres contextes, \vGet\vg est préférable.",
                       EB_FormeLongueRequise, 88, 0, G_TypoPerluete, ePrismeFR::AlertesOrthographeDivers, IdReglage(),
                       "et")
VERBULE_MESSAGE_ALERTE(AlerteDieseDoitEtreAppartementDansAdresse,
                       "On doit préférer le nom \vGappartement\vg au symbole ⟨premierNoeud:7⟩.", EB_FormeLongueAdresse,
                       15, 2, G_Odonyme, ePrismeFR::AlertesLexiqueDivers)

}  // namespace messages
