// The messages of the capital-letter cases that French usage fixes
// (institutions, holidays, places, points of the compass, inhabitants'
// names, titles, religious orders) and of the capital alerts whose sense
// the detector cannot tell. Each row is a text with its node references and
// the values that differ from its family's.
#include <string>

#include "analyse/sarbre.h"
#include "constantes/categories_etiquetees.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// Message references are attached to the node given by DonneNoeudPorteur, not directly to the node
// stored in the candidate. A null node stays null, so this helper never dereferences one, but both
// of its callers have already ruled out null before they build a reference.
SArbre* Porteur(SArbre* n) { return n ? n->DonneNoeudPorteur() : nullptr; }

// The values of one message; the family defaults are those of a capital
// correction (Majus), a lower-case correction (Minus) or an alert.
struct Ligne {
  // Borrowed pointer: the row does not own its text. Most rows point at string literals. The
  // functions that assemble a std::string pass its c_str(), which is valid only because that
  // string is a local that outlives the call to Remplis. A row must not be kept after the text it
  // points to is gone. Literal text cannot contain an opening brace, since Remplis reads every one
  // as the start of a marker.
  const char* gabarit;  // {P…}, {L…}, {D…}: the first, related, last node in the hex render code
  // Chosen separately from the wording. Majus and Minus each fix one type, so a row that needs
  // another one, such as EB_MinusRequise or EB_MajusRequiseAdresse, is written out as a braced
  // Ligne.
  std::uint16_t typeErreur;
  // Handed unchanged to RemplisResultatMessage. Several rows and the fixed-expression functions
  // pass 0, which the existing comments treat as having no article.
  std::int32_t article;
  // Has no default of its own, unlike the three fields below, so each braced row spells it out,
  // with IdReglage() when it ties the message to none of the three named settings.
  IdReglage reglage;
  // Rows are filled by position, so the order of the fields is part of the contract. A row that
  // only wants another prism must still spell out this value and the level to reach it, as the row
  // about «Tout Paris» does with 22, 2, ePrismeFR::ErreursGrammaireTout.
  std::uint16_t nature = 22;
  // Corrections keep 2. The alert rows use 0 or 1: Alerte sets 0, and the braced alert rows state
  // their own level while keeping the nature at 22.
  std::uint32_t niveau = 2;
  // The default suits spelling corrections on capitals. Alerts replace it with
  // AlertesOrthographeMajuscule, and two correction rows replace it with a grammar prism
  // (ErreursGrammaireNom and ErreursGrammaireTout).
  ePrismeFR prisme = ePrismeFR::ErreursOrthographeMajuscule;
};

// Default setting of Minus. Several alerts also name it explicitly, because Alerte would otherwise
// attach them to kFacultatives.
const IdReglage kInhabituelles = IdReglageFR(pos::kMajusculesMajusculesInhabituelles);
// Default setting of Alerte, also named by the braced correction about historical nouns followed
// by a complement.
const IdReglage kFacultatives = IdReglageFR(pos::kMajusculesAlerterMajusculesFacultatives);
// Used by a single row, the alert that accepts a lower-case language name but recalls the capital
// for a person. Its mirror alert, for a capital already written, is attached to kInhabituelles
// instead.
const IdReglage kGentiles = IdReglageFR(pos::kMajusculesAlerterGentiles);

// Offers no setting parameter: a required capital gets a default-constructed IdReglage, whereas
// Minus is tied to kInhabituelles unless told otherwise. Nature, level and prism come from the
// defaults of Ligne.
Ligne Majus(const char* g, std::int32_t article) { return {g, EB_MajusRequise, article, IdReglage()}; }
// The third argument is there to detach a lower-case correction from the unusual-capitals setting.
// Rows that pass IdReglage() do so on purpose, so dropping the argument changes which setting the
// message reports, not just how the row looks.
Ligne Minus(const char* g, std::int32_t article, IdReglage reglage = kInhabituelles) {
  return {g, EB_MajusNonPertinente, article, reglage};
}
// The error type is a parameter here, unlike in Majus and Minus, because an alert may concern a
// capital that is written or one that is absent.
Ligne Alerte(const char* g, std::uint16_t typeErreur, std::int32_t article, IdReglage reglage = kFacultatives) {
  // All seven fields are given: nature 23 and level 0 replace 22 and 2, and the prism moves from
  // errors to alerts. An alert that needs nature 22 or level 1 cannot go through this helper and
  // is written as a braced row.
  return {g, typeErreur, article, reglage, 23, 0, ePrismeFR::AlertesOrthographeMajuscule};
}

// Fills the message of the row; the empty result when an object it names is
// missing. Besides {P…}, {L…}, {D…}: {M…} the related word (the code as
// given, word bit included), {A…} and {B…} the nodes `a` and `b`.
ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const Ligne& l, SArbre* a = nullptr,
                         SArbre* b = nullptr) {
  // Built piece by piece as the template is read. If a marker turns out to have no object, the
  // function returns through MessageVide and this partial context is simply dropped, so a
  // half-filled sentence never reaches the result.
  typContexte contexte;
  // Collects the literal text between two markers. It is flushed into the context before each
  // reference, and once more after the loop, which keeps text and references in reading order.
  std::string texte;
  // The scan goes byte by byte. That suits accented text in UTF-8, where no byte of a multi-byte
  // character can equal an opening brace. The vertical tab of the \vG, \vg, \vI and \vi sequences
  // and the letter after it are copied like any other text.
  for (const char* c = l.gabarit; *c; ++c) {
    if (*c != '{') {
      texte += *c;
      continue;
    }
    // Exactly one of these two pointers can be set by the switch: n for the five node letters, mot
    // for M. Both are reset for each marker, so an object found for one marker cannot leak into
    // the next.
    SArbre* n = nullptr;
    Mot* mot = nullptr;
    // The letter right after the brace selects the object. The same letter may appear several
    // times in a template: «Dans le nom géographique {L1} {P1}, {P1} constitue…» refers to the
    // first node twice, and each marker is resolved again.
    switch (c[1]) {
      case 'P':
        n = o.premierNoeud;
        break;
      case 'L':
        n = o.noeudReferent;
        break;
      case 'D':
        n = o.dernierNoeud;
        break;
      // A and B exist only for the functions that look up extra nodes themselves and pass them as
      // `a` and `b`. Rows declared through the macro pass neither, so either letter in such a row
      // would give the empty message.
      case 'A':
        n = a;
        break;
      case 'B':
        n = b;
        break;
      // The only marker that names a word instead of a node. It is referenced directly, without
      // going through Porteur.
      case 'M':
        mot = o.motReferent;
        break;
      // An unknown letter leaves both pointers null and so ends in the empty message just below. A
      // mistyped marker therefore suppresses the whole message instead of showing its braces to
      // the user.
      default:
        break;
    }
    // This is the null check on which the plain rows rely: they need no guard of their own as long
    // as the template names the node. A template without markers never gets here, so functions
    // that inspect a node before calling Remplis must check it themselves.
    if (!n && !mot) return MessageVide(out);
    char* fin = nullptr;
    // The digits after the letter are read in base 16, without any prefix. In {P801}, c + 2 points
    // at «801», so code becomes 0x801; {P15} gives 0x15, which is 21 and not fifteen. Four
    // hexadecimal digits are the most that fit in a char16_t without truncation.
    const auto code = static_cast<char16_t>(std::strtoul(c + 2, &fin, 16));
    // The pending text goes in before the reference so that the sentence keeps its order. When a
    // template opens with a marker, as in «{P1} ne prend pas…», this call receives an empty
    // string.
    contexte.AjouteTexte(texte.c_str());
    texte.clear();
    // The render code is chained onto the reference that was just added, so each occurrence of a
    // node carries its own code. The two branches differ because a node goes through Porteur and a
    // word does not.
    if (n)
      contexte.AjouteRefMot(Porteur(n)).AjouteCode(code);
    else
      contexte.AjouteRefMot(mot).AjouteCode(code);
    // strtoul stops at the first character that is not a hexadecimal digit, which is the closing
    // brace in these templates. The ++c of the loop then steps over it. The brace must therefore
    // follow the digits directly, with no space or other character between them.
    c = fin;  // on the closing brace
  }
  // Flushes what follows the last marker, or the whole sentence when the template has none.
  contexte.AjouteTexte(texte.c_str());
  // The single exit for a complete message. Type, article, nature, level, prism and setting come
  // from the row unchanged, and messages built here never carry a suggestion.
  return RemplisResultatMessage(out, l.nature, l.niveau, l.typeErreur, contexte, l.article, IdPrisme{l.prisme},
                                l.reglage, kSansSuggestion);
}

// Accepts a null node and a node without a word, and answers false for both. Callers use it to
// choose a wording or an article, so a missing word falls into their second branch instead of
// failing.
bool MotDuNoeudEst(SArbre* n, NoMotFixe fixe) { return n && n->DonneMot() && n->DonneMot()->EstMotFixe(fixe); }

}  // namespace

// Defines one public function per row, adding the prefix Message to the name:
// Casse_CorrigeGouvernement_Minus becomes MessageCasse_CorrigeGouvernement_Minus. The preprocessor
// splits arguments at commas that are not inside parentheses, and braces do not protect them, so a
// braced Ligne must be wrapped in parentheses. Calls to Majus, Minus and Alerte are protected by
// their own. The row is rebuilt at each call.
#define VERBULE_MESSAGE_CASSE(nom, ligne) \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { return Remplis(out, o, ligne); }

// ---- Events, periodicals, institutions, titles, religious orders ----------------------------
VERBULE_MESSAGE_CASSE(Casse_CorrigeAdjPostMinistere_Minus,
                      Minus("Une minuscule est requise sur le mot {P1}, car il est placé après {L1}.", 604))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotGMajGouvernement_Minus,
                      Minus("Une minuscule est requise sur {P5} dans ce contexte.", 609))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotGMajusJournal_Minus,
                      Minus("Une minuscule est requise sur {P5} dans ce contexte.", 606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotGMinistere_Minus,
                      Minus("Une minuscule est requise sur {P5} dans ce contexte.", 604))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotGNomsDEvenement_Minus,
                      Minus("Une minuscule est requise sur {P5} dans ce contexte.", 601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotGNomsDeRecompenses_Minus,
                      Minus("Une minuscule est requise sur {P5} dans ce contexte.", 602))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotGNomsHistoriques_Minus,
                      Minus("Une minuscule est requise sur {P5} dans ce contexte.", 605))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotGTexteJuridique_Minus,
                      Minus("Une minuscule est requise sur {P5} dans ce contexte.", 610))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomHistorique_Minus,
                      (Ligne{"Quand {P1} désigne un moment historique et qu’il est accompagné d’un complément, on "
                             "l’écrit avec une minuscule.",
                             EB_MajusSelonSens, 605, kFacultatives}))
VERBULE_MESSAGE_CASSE(Casse_CorrigeAdjTitresEtRaisonsSoc_Minus, Minus("La majuscule n’est pas requise ici.", 613))
VERBULE_MESSAGE_CASSE(Casse_CorrigeAppelDansCourDAppel_Minus,
                      (Ligne{"{P1} s’écrit avec une minuscule initiale dans ce contexte.", EB_MinusRequise, 612,
                             kInhabituelles}))
VERBULE_MESSAGE_CASSE(Casse_CorrigeComplDeDeclaration_Minus,
                      Minus("Dans ce titre officiel, seul le nom {L1} doit s’écrire avec une majuscule.", 610))
VERBULE_MESSAGE_CASSE(Casse_CorrigeCourDAppel_Minus,
                      (Ligne{"La minuscule initiale est requise quand \vGCour\vg n’est pas utilisé dans le nom d’un "
                             "organisme judiciaire unique.",
                             EB_MinusRequise, 611, kInhabituelles}))
VERBULE_MESSAGE_CASSE(Casse_CorrigeGouvernement_Minus,
                      Minus("Le mot {P1} garde toujours la minuscule s’il n’est pas employé seul ou qu’il n’est pas "
                            "précédé d’un déterminant défini.",
                            609))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomOrdreReligieux_FilleMinus,
                      Minus("Dans le nom d’un ordre religieux, l’adjectif, {P1}, s’écrit toujours avec une minuscule.",
                            447))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomOrdreReligieux_MereMinus,
                      Minus("Dans le nom d’un ordre religieux, {P801} s’écrit toujours avec une minuscule.", 447))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSemAdepte_Minus,
                      Minus("Les noms d’adeptes tels que {P1} s’écrivent avec une minuscule.", 446, IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSemMembreOrdreRel_Minus,
                      Minus("Les noms de membres d’ordres religieux tels que {P1} s’écrivent préférablement avec une "
                            "minuscule.",
                            447, IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeCourDAppel_Majus,
                      Majus("La majuscule initiale est requise quand \vGcour\vg est utilisé dans le nom d’un organisme "
                            "judiciaire unique.",
                            611))
VERBULE_MESSAGE_CASSE(Casse_CorrigeDeclarationDesDroitsDeLHomme_Majus,
                      Majus("Dans ce titre officiel, {P1} doit s’écrire avec une majuscule.", 610))
VERBULE_MESSAGE_CASSE(Casse_CorrigeMinistereDEtat_EtatMajus,
                      Majus("{P1} doit prendre la majuscule après le mot {L1}.", 604))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomOrdreReligieux_FilleMajus,
                      Majus("Dans le nom d’un ordre religieux, le complément, {P1}, s’écrit toujours avec une "
                            "majuscule.",
                            447))
VERBULE_MESSAGE_CASSE(Casse_CorrigeRaisonSociale_Majus, Majus("{P1} s’écrit avec une majuscule dans ce contexte.", 776))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTrDomaineMinistere_Majus,
                      Majus("Le domaine d’un ministère doit prendre la majuscule.", 604))

VERBULE_MESSAGE_CASSE(Casse_CorrigeSaSaintetayLePapeDet2_Minus,
                      Minus("Une minuscule est requise sur {P801} quand il détermine un second titre.", 754))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSaSaintetayLePapeTitre_Minus,
                      Minus("Une minuscule est requise sur {P801} quand il est un second titre.", 754))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSaSaintetayLePapeDet1_Majus,
                      Majus("La majuscule est requise sur {P801} quand il détermine un titre honorifique.", 754))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSaSaintetayLePapeTitre_Majus,
                      Majus("La majuscule est requise sur {P801} quand il qualifie un titre honorifique.", 754))

// «ministère» or «ministre»; a numbered apposition (relation 92) names the
// domain, which keeps its capital.
ResultatMessage* MessageCasse_CorrigeMinistere_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Needed here because the node is dereferenced below, and because the finished text holds no
  // marker that would make Remplis notice a missing node.
  if (!o.premierNoeud) return MessageVide(out);
  std::string texte = "Le nom \vG";
  // Anything other than MotFixeMinistere, including a node without a word, is quoted as
  // «ministre». The choice follows the word of the first node, not the domain.
  texte +=
      o.premierNoeud->DonneMot() && o.premierNoeud->DonneMot()->EstMotFixe(MotFixeMinistere) ? "ministère" : "ministre";
  texte += "\vg ne prend pas la majuscule.";
  SArbre* domaine = o.premierNoeud->DonneDependantDroite(92);
  // The second sentence is added only if the dependent exists and the first node confirms it as a
  // numbered apposition. A dependent of relation 92 that fails the second test leaves the message
  // with its first sentence alone.
  if (domaine && o.premierNoeud->EstAppositionNumerotee(domaine))
    texte += " Mais le domaine du ministère doit la prendre.";
  // The pointer taken from texte is read inside this call, while the string is still alive.
  // Returning or storing the row instead would leave it pointing at freed text.
  return Remplis(out, o, Minus(texte.c_str(), 604));
}

// The expression is quoted in lower case for the Québec region (3), with
// its capital elsewhere; its gender is that of the related node.
ResultatMessage* MessageCasse_CorrigePremierMinistre_MinistreMinus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The related node supplies the gender but is not named in the template, so Remplis would not
  // catch its absence.
  if (!o.noeudReferent) return MessageVide(out);
  // The region changes only the case of the quoted adjective. The correction itself, a lower-case
  // «ministre», is the same everywhere.
  const bool quebec = EntierReglage(o, pos::kAuteurRegion) == 3;
  // Gender 1 selects the masculine, and any other value gives the feminine form. With region 3 and
  // gender 1 the message quotes «premier ministre»; with another region and gender 2 it quotes
  // «Première ministre».
  const bool masculin = o.noeudReferent->DonneGenreLex() == 1;
  std::string texte = "Le nom \vGministre\vg s’écrit avec une minuscule dans l’expression \vG";
  texte += quebec ? (masculin ? "premier" : "première") : (masculin ? "Premier" : "Première");
  texte += " ministre\vg.";
  return Remplis(out, o, Minus(texte.c_str(), 604));
}

ResultatMessage* MessageCasse_CorrigePremierMinistre_PremierMajus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Guards the gender test, which runs before Remplis can check {P802}. The gender is read from
  // the first node here, whereas the message about «ministre» reads it from the related node.
  if (!o.premierNoeud) return MessageVide(out);
  return Remplis(out, o,
                 Majus(o.premierNoeud->DonneGenreLex() == 1
                           ? "{P802} s’écrit avec une majuscule dans l’expression \vGPremier ministre\vg."
                           : "{P802} s’écrit avec une majuscule dans l’expression \vGPremière ministre\vg.",
                       604));
}

// The usage mark «Québ.» (165) comes first.
ResultatMessage* MessageCasse_CorrigePremierMinistre_PremierMinus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Guards both the reference and the gender test, since this function does not go through
  // Remplis.
  if (!o.premierNoeud) return MessageVide(out);
  // The context is built by hand because a template can only express text and references, not a
  // usage mark. The calls must stay in display order: mark, space, reference, then the rest of the
  // sentence.
  typContexte contexte;
  contexte.AjouteMarque(165);
  contexte.AjouteTexte(" ");
  // Does by hand what the marker {P802} does in a template: a reference to the carrier of the
  // first node, followed by render code 0x802.
  contexte.AjouteRefMot(Porteur(o.premierNoeud)).AjouteCode(0x802);
  // The text starts with a space because it follows the reference directly. Gender 1 gives
  // «premier» and anything else «première», both in lower case, as this message asks for the
  // lower-case form.
  contexte.AjouteTexte(o.premierNoeud->DonneGenreLex() == 1
                           ? " s’écrit avec une minuscule dans l’expression \vGpremier ministre\vg."
                           : " s’écrit avec une minuscule dans l’expression \vGpremière ministre\vg.");
  // Repeats literally what Minus(…, 604) would yield: nature 22, level 2, EB_MajusNonPertinente,
  // the spelling prism and kInhabituelles. If the defaults of Ligne or Minus change, these values
  // do not follow and must be updated here as well.
  return RemplisResultatMessage(out, 22, 2, EB_MajusNonPertinente, contexte, 604,
                                IdPrisme{ePrismeFR::ErreursOrthographeMajuscule}, kInhabituelles, kSansSuggestion);
}

// In the rows below, events and periodicals often share the same sentence and differ only by
// article: 601 for the event, 606 for the periodical, as in this pair. The two rows on prizes use
// 602 and pass IdReglage(), so unlike the other Minus rows of this group they are not tied to
// kInhabituelles. An edit to one sentence of a pair usually concerns the other too.
VERBULE_MESSAGE_CASSE(Casse_CorrigeAdjPostEvenement_Minus,
                      Minus("Une minuscule est requise sur le mot {P1}, car il est placé après {L1}.", 601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeAdjPostJournal_Minus,
                      Minus("Une minuscule est requise sur le mot {P1}, car il est placé après {L1}.", 606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeComplDeLEvenement_Minus,
                      Minus("Une minuscule est requise sur {P1}. Quand on veut désigner un évènement (ex.: Le Mois de "
                            "la photo), la majuscule est requise uniquement sur le mot {L1}.",
                            601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeDetContractayDevantNomDeJournal_Majus,
                      Minus("Une minuscule est requise sur {P5} quand le déterminant du titre officiel subit une "
                            "contraction avec une préposition.",
                            606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementNonDenom_Minus,
                      Minus("Une minuscule est requise sur {P1}. La majuscule est requise uniquement quand on utilise "
                            "la dénomination officielle d’un évènement (ex.: Le Mois de la santé dentaire).",
                            601))
VERBULE_MESSAGE_CASSE(
    Casse_CorrigeEvenementSansCompl_Minus,
    Minus("{P1} s’écrit sans majuscule quand il n’a pas de complément pour lui donner un caractère d’évènement unique.",
          601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomPlurEvenement_Minus,
                      Minus("{P1} s’écrit sans majuscule puisqu’il perd son caractère unique à cause du pluriel.", 601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomPlurJournal_Minus,
                      Minus("{P1} s’écrit sans majuscule puisqu’il perd son caractère unique à cause du pluriel.", 606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomSansDetDefEvenement_Minus,
                      Minus("{P1} s’écrit sans majuscule puisque, sans le déterminant défini à droite, il ne s’agit "
                            "pas de la dénomination officielle.",
                            601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNomSansDetDefJournal_Minus,
                      Minus("{P1} s’écrit sans majuscule puisque, sans le déterminant défini à droite, il ne s’agit "
                            "pas de la dénomination officielle.",
                            606))
VERBULE_MESSAGE_CASSE(Casse_CorrigePrixAvecNPApposay_Minus,
                      Minus("La minuscule est requise sur {P1}, puisque ce mot désignant un prix ou une récompense est "
                            "suivi d’un nom propre.",
                            602, IdReglage()))
VERBULE_MESSAGE_CASSE(
    Casse_CorrigePrixNonOfficiel_Minus,
    Minus(
        "S’il ne s’agit pas de la dénomination officielle d’un prix ou d’une récompense, {P1} s’écrit sans majuscule.",
        602, IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTourDeLIle_Minus,
                      Minus("Dans \vGTour de l’ile de Montréal\vg, \vGile\vg s’écrit avec une minuscule.", 601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeDetDevantNomDeJournal_Majus,
                      Majus("S’il s’agit bien ici du nom d’un périodique, la majuscule est requise sur le déterminant "
                            "{P5}, car il fait partie de sa dénomination officielle.",
                            606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementAvecMois_ComplMajus,
                      Majus("Dans cette expression, {P1} s’écrit avec une majuscule.", 605))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementMotAGauche_Majus,
                      Majus("La majuscule est requise sur {P5}, car il précède {L1}.", 601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeJournalSansDetMaj_Majus,
                      Majus("S’il s’agit bien du périodique non francophone, son titre doit prendre la majuscule.",
                            606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeMotDuTitreOfficielDUnJournal_Majus,
                      Majus("Le mot {P1} doit s’écrire avec une majuscule, car il fait partie intégrante du titre "
                            "officiel de ce périodique.",
                            606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeNouvelObservateur_Majus,
                      Majus("S’il s’agit bien du périodique français \vILe Nouvel Observateur\vi, l’adjectif dans son "
                            "titre doit prendre la majuscule.",
                            606))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTourDeLIle_Majus,
                      Majus("Dans \vGTour de l’ile de Montréal\vg, \vGtour\vg s’écrit avec une majuscule.", 601))
VERBULE_MESSAGE_CASSE(
    Casse_CorrigeVingtQuatreHeures_Majus,
    Majus("La majuscule est requise sur {P5} s’il s’agit bien de la dénomination officielle d’un évènement.", 601))
VERBULE_MESSAGE_CASSE(Casse_CorrigeEvenementAvecMois_SNMinus,
                      (Ligne{"Dans cette expression, {P1} s’écrit avec une minuscule.", EB_MinusRequise, 605,
                             IdReglage()}))

// The ending follows the related node's trait 3669 (a title not in French).
ResultatMessage* MessageCasse_CorrigeDetDevantNomDeJournalSansDetMaj_Minus(ResultatMessage* out,
                                                                           CorrectionCandidateFR& o) {
  // The trait is read from the related node while the template names only the first one, so each
  // needs its own check: this one here, and the one for {P5} inside Remplis.
  if (!o.noeudReferent) return MessageVide(out);
  return Remplis(
      out, o,
      Minus(o.noeudReferent->ATrait(3669)
                ? "La minuscule est requise sur le déterminant {P5} si on parle bien du nom d’une "
                  "publication non francophone."
                : "La minuscule est requise sur le déterminant {P5} si on parle bien du nom d’un periodique.",
            606));
}

// The title's determiner: «La» for a feminine word first, «Le Nouvel» for «observateur», «Le» otherwise.
ResultatMessage* MessageCasse_CorrigeJournalNomSpecifique_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierNoeud) return MessageVide(out);
  // The order of the tests matters: gender 2 wins before the word is compared, so «Le Nouvel» is
  // reached only by a first node that is not feminine. Any gender other than 2 falls to «Le». The
  // article stands inside the \vG…\vg pair with its trailing space, while the word itself comes
  // from {P1}, outside that pair, and has its own render code.
  const char* texte = o.premierNoeud->DonneGenreLex() == 2
                          ? "S’il s’agit bien du périodique \vGLa \vg{P1}, son titre doit prendre la majuscule."
                      : MotDuNoeudEst(o.premierNoeud, MotFixeObservateur)
                          ? "S’il s’agit bien du périodique \vGLe Nouvel \vg{P1}, son titre doit prendre la majuscule."
                          : "S’il s’agit bien du périodique \vGLe \vg{P1}, son titre doit prendre la majuscule.";
  return Remplis(out, o, Majus(texte, 606));
}

// With its right dependent of relation 45 («Mai 68») the expression is quoted.
ResultatMessage* MessageCasse_CorrigeMai68_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierNoeud) return MessageVide(out);
  // A missing dependent is not a failure here. It only selects the shorter sentence, which speaks
  // of «cette expression» without quoting it.
  SArbre* dependant = o.premierNoeud->DonneDependantDroite(45);
  // The dependent travels as `a`, which is what makes {A1} usable. For «mai 68», {P1} is the month
  // and {A1} the number, and the month is then named a second time as the word to capitalize.
  return dependant
             ? Remplis(out, o, Majus("Dans l’expression, {P1} {A1}, {P1} s’écrit avec une majuscule.", 605), dependant)
             : Remplis(out, o, Majus("Dans cette expression, {P1} s’écrit avec une majuscule.", 605));
}

// ---- Places, streets, points of the compass, peoples ------------------------------------------
VERBULE_MESSAGE_CASSE(Casse_CorrigeGentilesAdjectivaux_Minus,
                      Minus("{P1} ne prend pas la majuscule quand il est adjectif.", 501))
VERBULE_MESSAGE_CASSE(Casse_CorrigeGentilesAdjectivaux_PrefixeMinus,
                      Minus("{P1} prend une minuscule quand il est uni à {L1} et que ce dernier est employé comme "
                            "adjectif.",
                            501))
VERBULE_MESSAGE_CASSE(Casse_CorrigeGentilesNominaux_Minus,
                      Minus("{P1} prend une minuscule quand il désigne la langue.", 246))
VERBULE_MESSAGE_CASSE(Casse_CorrigeGentilesNominaux_PrefixeLangueMinus,
                      Minus("{P1} s’écrit avec une minuscule quand il est uni à {L1} et que ce dernier désigne une "
                            "langue.",
                            246))
VERBULE_MESSAGE_CASSE(Casse_CorrigeGentilesNominaux_PrefixeMinus,
                      Minus("Quand {L1} s’écrit avec une minuscule, {P1} s’écrit aussi avec une minuscule.", 246))
VERBULE_MESSAGE_CASSE(Casse_CorrigePointCardinalAdjDirection_Minus,
                      Minus("{P1} ne prend pas la majuscule quand il a valeur d’adjectif et indique une direction.",
                            920))
VERBULE_MESSAGE_CASSE(Casse_CorrigePointCardinalAdj_Minus,
                      Minus("Quand {P1} {L1} sert d’adjectif, {P1} s’écrit avec une minuscule.", 920))
VERBULE_MESSAGE_CASSE(Casse_CorrigePointCardinalNomAvecCompl_Minus,
                      Minus("{P1} s’écrit avec une minuscule quand il est suivi d’un complément en \vGde\vg désignant "
                            "une région.",
                            920))
VERBULE_MESSAGE_CASSE(Casse_CorrigePointCardinalNom_Minus,
                      (Ligne{"Le point cardinal s’écrit avec la minuscule, puisqu’il désigne ici une direction, et non "
                             "un territoire spécifique.",
                             EB_MinusRequise, 920, IdReglage()}))
VERBULE_MESSAGE_CASSE(
    Casse_CorrigePoleNord_Minus,
    Minus("Dans le nom géographique {P1} {L1}, {P1} constitue l’élément générique et s’écrit avec une "
          "minuscule.",
          920))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTrLocuteur_Minus,
                      Minus("Les noms de personnes parlant une langue donnée tels que {P1} s’écrivent avec une "
                            "minuscule.",
                            246, IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTrOdonyme_Minus,
                      Minus("{P1} s’écrit avec une minuscule quand il constitue le nom générique de la voie de "
                            "circulation.",
                            287, IdReglage()))
VERBULE_MESSAGE_CASSE(
    Casse_CorrigeTrTopoGenerique_Minus,
    Minus("{P1} s’écrit avec une minuscule quand il est employé comme nom commun générique dans un nom "
          "de lieu.",
          614, IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeDeterSpecialSurNP_Majus, Majus("{P1} {L1} s’écrit toujours avec une majuscule.", 0))
VERBULE_MESSAGE_CASSE(Casse_CorrigePointCardinalNomGeo_Majus,
                      Majus("La majuscule est requise si {L1} {P15} est un nom géographique désignant un territoire "
                            "spécifique.",
                            920))
VERBULE_MESSAGE_CASSE(
    Casse_CorrigePointCardinal_Majus,
    Majus("Dans le nom géographique {L1} {P1}, {P1} constitue l’élément spécifique et s’écrit avec une "
          "majuscule.",
          920))

VERBULE_MESSAGE_CASSE(Casse_CorrigeAdjSaint_Minus, Minus("La majuscule n’est pas requise ici.", 616))
VERBULE_MESSAGE_CASSE(Casse_CorrigeOdonyme_Minus,
                      Minus("{P7} s’écrit avec une minuscule quand il constitue le nom générique de la voie de "
                            "circulation.",
                            287))
VERBULE_MESSAGE_CASSE(Casse_CorrigeOdonymeSecondaire_Minus,
                      Minus("Quand {P6} est écrit sur la même ligne que l’adresse principale, {P7} s’écrit avec une "
                            "minuscule.",
                            287))
VERBULE_MESSAGE_CASSE(Casse_CorrigeDeterSpecialSurNPVille_Majus,
                      Majus("{L6} s’écrit toujours avec une majuscule.", 287))
VERBULE_MESSAGE_CASSE(Casse_CorrigeOdonymeFaitPartieDeVoie_Majus,
                      Majus("Quand {P7} fait partie intégrante du nom de la voie de circulation, il prend la "
                            "majuscule.",
                            287))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSaint_Majus,
                      (Ligne{"Quand il entre dans la composition du nom d’une voie de communication, {P802} doit "
                             "s’écrire avec une majuscule.",
                             EB_MajusRequiseAdresse, 616, IdReglage()}))
VERBULE_MESSAGE_CASSE(Casse_CorrigeToutParis_Majus,
                      (Ligne{"Quand {P1} précède {L1} pour désigner son élite, la majuscule est requise.",
                             EB_MajusRequise, 573, IdReglage(), 22, 2, ePrismeFR::ErreursGrammaireTout}))

ResultatMessage* MessageCasse_CorrigeSaint_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence comes from a helper shared with other messages. This function contributes only
  // the article, 616.
  return RemplisMessageSEcritEnMinusDansCeContexte(out, o, 616);
}

// «saint» is the first node or the node of the word before it; the message
// quotes «saint» and the word after it, then names the first node.
ResultatMessage* MessageCasse_CorrigeSaintAvecTraitSpecial(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierNoeud) return MessageVide(out);
  // Tolerates a null node and a node without a word, so it can be applied directly to the result
  // of the search for the preceding node.
  auto estSaint = [](SArbre* n) { return n && n->DonneMot() && n->DonneMot()->EstMotFixe(MotFixeSaintAdj); };
  SArbre* saint = o.premierNoeud;
  if (!estSaint(saint)) {
    // Reached when the first node is not «saint» itself. The search goes back one word only; a
    // first node without a word, or one preceded by anything else, ends in the empty message.
    saint = o.premierNoeud->DonneMot() ? o.premierNoeud->DonneMot()->DonneNoeudPrecedent() : nullptr;
    if (!estSaint(saint)) return MessageVide(out);
  }
  // The word can be dereferenced without a new check: on both paths estSaint has just answered
  // true for this node, which implies that it has a word.
  SArbre* suivant = saint->DonneMot()->DonneNoeudSuivant();
  // «saint» with nothing after it makes no expression to quote, so there is no message.
  if (!suivant) return MessageVide(out);
  // {A1} and {B1} quote the pair in text order, while {P1} names the node being corrected. When
  // the first node is the word after «saint», the sentence therefore asks for the capital on that
  // word and not on «saint».
  return Remplis(out, o, Majus("Dans l’expression {A1} {B1}, {P1} s’écrit normalement avec une majuscule.", 616), saint,
                 suivant);
}

ResultatMessage* MessageCasse_CorrigePointCardinalApposay_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The trait decides between two sentences that name only the first node, so the related node has
  // to be checked before it is read.
  if (!o.noeudReferent) return MessageVide(out);
  // Wording and article change together: with trait 1183 the apposition belongs to a street name
  // and carries article 287, otherwise to a proper noun, with article 920.
  return o.noeudReferent->ATrait(1183)
             ? Remplis(out, o,
                       Majus("{P1} prend la majuscule quand il fait partie du nom d’une voie de communication.", 287))
             : Remplis(out, o, Majus("{P1} prend la majuscule quand on l’appose à un nom propre.", 920));
}

namespace {
// «l’» before a cardinal point beginning with a vowel («est», «ouest»), «le » otherwise.
bool PointCardinalElide(const CorrectionCandidateFR& o) {
  // Looks at the word of the first node only. A missing node or word gives false and so the form
  // «le»; when the node itself is missing that choice has no effect, because both users of this
  // test have {P1} in their templates and end in the empty message.
  return o.premierNoeud && o.premierNoeud->DonneMot() && o.premierNoeud->DonneMot()->CommenceParVoyelle();
}
}  // namespace

ResultatMessage* MessageCasse_CorrigePointCardinalNomDirection_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The article before the noun is literal text, so the elision has to be settled before the
  // template is chosen. «ouest» gives «l’» directly against the word, while «nord» gives «le »
  // with its space kept inside the \vG…\vg pair.
  return Remplis(out, o,
                 Minus(PointCardinalElide(o) ? "La minuscule est requise puisque \vGl’\vg{P1} ne semble pas désigner "
                                               "ici un territoire spécifique, mais plutôt une simple direction."
                                             : "La minuscule est requise puisque \vGle \vg{P1} ne semble pas désigner "
                                               "ici un territoire spécifique, mais plutôt une simple direction.",
                       920));
}

ResultatMessage* MessageCasse_CorrigePointCardinalNomTerritoire_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Unlike the message for a direction, these two sentences also name {L1}. Without a related node
  // the result is the empty message, even if the first node is present.
  return Remplis(out, o,
                 Majus(PointCardinalElide(o) ? "La majuscule est requise puisque \vGl’\vg{P1} {L1} semble désigner un "
                                               "territoire géographique ou ethnique bien délimité."
                                             : "La majuscule est requise puisque \vGle \vg{P1} {L1} semble désigner un "
                                               "territoire géographique ou ethnique bien délimité.",
                       920));
}

ResultatMessage* MessageCasse_CorrigeGentile_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A missing node or word counts as not being a prefix. This affects only the choice of sentence:
  // both start with {P1}, so a null first node still ends in the empty message.
  const bool prefixe =
      o.premierNoeud && o.premierNoeud->DonneMot() && o.premierNoeud->DonneMot()->EstCategorie(CategPrefixe);
  return Remplis(out, o,
                 Majus(prefixe ? "{P1} prend une majuscule quand il est uni à un nom qui désigne les personnes "
                                 "habitant une région donnée."
                               : "{P1} prend une majuscule quand il désigne les personnes habitant une région donnée.",
                       246));
}

// ---- Fixed expressions, holidays and dates ------------------------------------------------------
VERBULE_MESSAGE_CASSE(Casse_CorrigeLesTroisGraces_Minus,
                      Minus("Dans l’expression \vGles trois Grâces\vg, {P1} doit s’écrire avec une minuscule.", 607))
VERBULE_MESSAGE_CASSE(Casse_CorrigeMatinApposay_Minus,
                      (Ligne{"{P1} ne prend pas la majuscule quand on l’appose à un nom de jour.",
                             EB_MajusNonPertinente, 544, kInhabituelles, 22, 2, ePrismeFR::ErreursGrammaireNom}))
VERBULE_MESSAGE_CASSE(Casse_CorrigeMonnaie_Minus,
                      Minus("Dans l’écriture d’un montant d’argent, {P1} doit s’écrire avec une minuscule.", 565))
VERBULE_MESSAGE_CASSE(Casse_CorrigePereNoel_Minus,
                      Minus("Le nom {P1} s’écrit avec une minuscule dans cette expression avec \vGNoël\vg.", 0,
                            IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigePremierDeLAn_Minus,
                      Minus("Dans l’expression \vGle Premier de l’an\vg, {P1} s’écrit avec une minuscule.", 600))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSiecleDesLumieres_Minus,
                      Minus("Ici, la majuscule sur \vGsiècle\vg fait encore débat. Nous recommandons la graphie "
                            "\vGsiècle des Lumières\vg, forme également prônée par l’Académie française.",
                            0))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTrApposSurJour_Minus,
                      Minus("{P1} ne prend pas la majuscule quand on l’appose à un nom de jour.", 544, IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTrFrequentApresOrdinal_Minus,
                      Minus("En présence d’un ordinal, {P1} s’écrit généralement avec une minuscule.", 1599,
                            IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeLesTroisGraces_Majus,
                      Majus("Dans l’expression \vGles trois Grâces\vg, {P1} doit s’écrire avec une majuscule.", 607))
VERBULE_MESSAGE_CASSE(Casse_CorrigePremierDeLAn_Majus,
                      Majus("Dans l’expression \vGle Premier de l’an\vg, {P1} s’écrit avec une majuscule.", 600))
VERBULE_MESSAGE_CASSE(Casse_CorrigeSiecleDesLumieres_Majus,
                      Majus("Ici, la minuscule sur \vGlumières\vg fait encore débat. Nous recommandons la graphie "
                            "\vGsiècle des Lumières\vg, forme également prônée par l’Académie française.",
                            0))

VERBULE_MESSAGE_CASSE(Casse_CorrigeAuxBasques_Minus,
                      Minus("{P1} s’écrit avec une minuscule dans l’expression {M2001} \vGaux basques\vg.", 612,
                            IdReglage()))
VERBULE_MESSAGE_CASSE(Casse_CorrigeLesJeuxAdj_FigeeMinus,
                      Minus("Dans l’expression {L1} {P1}, un seul des deux mots doit s’écrire avec une majuscule. "
                            "Elle est donc superflue sur {P1}.",
                            0))
VERBULE_MESSAGE_CASSE(Casse_CorrigeTrFeteMinusSing_Minus,
                      Minus("{P5} s’écrit toujours avec une minuscule, même s’il fait référence à la fête.", 600))
VERBULE_MESSAGE_CASSE(Casse_CorrigeFigee_MereMajSiDetDefPlur,
                      Majus("La majuscule est requise sur {P1} quand il est au pluriel dans cette expression avec "
                            "{L1}.",
                            0))
VERBULE_MESSAGE_CASSE(Casse_CorrigeLesJeuxAdj_MereMajus,
                      Majus("Dans l’expression {P1} {L1}, un des deux mots doit s’écrire avec la majuscule.", 287))

// The monument is quoted with its capital, «Arc» or «Triomphe», whatever the case written.
ResultatMessage* MessageCasse_CorrigeArcDeTriomphe_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Every first node other than MotFixeArc, even a null one, selects the sentence on «Triomphe».
  // Neither sentence has a marker, so this message does not depend on a node being present.
  return Remplis(out, o,
                 Majus(MotDuNoeudEst(o.premierNoeud, MotFixeArc)
                           ? "\vGArc\vg s’écrit avec une majuscule s’il désigne un monument spécifique et pas "
                             "n’importe quel arc de triomphe."
                           : "\vGTriomphe\vg s’écrit avec une majuscule s’il désigne un monument spécifique et pas "
                             "n’importe quel arc de triomphe.",
                       751));
}

ResultatMessage* MessageCasse_CorrigeArcDeTriomphe_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Same test and same article 751 as the capital version, with the condition reversed: a generic
  // arch instead of a specific monument. The quoted word keeps its capital here as well, since it
  // shows the word as the user wrote it.
  return Remplis(out, o,
                 Minus(MotDuNoeudEst(o.premierNoeud, MotFixeArc)
                           ? "\vGArc\vg s’écrit avec une minuscule s’il désigne un monument générique et pas un "
                             "monument spécifique."
                           : "\vGTriomphe\vg s’écrit avec une minuscule s’il désigne un monument générique et pas "
                             "un monument spécifique.",
                       751));
}

// «action de grâce» carries the holiday article; any other pair, none.
ResultatMessage* MessageCasse_CorrigeFigee_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both words are required, and their places matter: «action» is the first node, the one that
  // takes the capital, and «grâce» the related node. That pair gives article 600; «action» with
  // any other related node gives 0. The sentence is the same in both cases.
  const bool actionDeGrace =
      o.noeudReferent && MotDuNoeudEst(o.premierNoeud, MotFixeAction) && MotDuNoeudEst(o.noeudReferent, MotFixeGraceN);
  return Remplis(out, o, Majus("La majuscule est requise sur {P1} dans cette expression.", actionDeGrace ? 600 : 0));
}

ResultatMessage* MessageCasse_CorrigeFigee_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The roles are swapped compared with the capital version. Here the word to put in lower case is
  // «grâce», so it is the first node, and «action» is looked for in the parent given by
  // DonneArbreMaman. A null parent counts as no match and leaves article 0.
  const bool actionDeGrace =
      MotDuNoeudEst(o.premierNoeud, MotFixeGraceN) && MotDuNoeudEst(o.DonneArbreMaman(), MotFixeAction);
  return Remplis(out, o, Minus("La minuscule est requise sur {P1} dans cette expression.", actionDeGrace ? 600 : 0));
}

// Only a cardinal numeral before another node («12 Mars»).
ResultatMessage* MessageCasse_CorrigeSemMoisNumSurNom_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence compares two words, so a first node that is also the last one is refused: it
  // would be said to be written «tout comme» itself. The null test comes first because the later
  // conditions dereference the node and then its word.
  if (!o.premierNoeud || o.premierNoeud == o.dernierNoeud || !o.premierNoeud->DonneMot() ||
      !o.premierNoeud->DonneMot()->EstCategorie(CategNumeralCardinal))
    return MessageVide(out);
  // {P1} is the numeral and {D1} the last node of the candidate. For «Douze Mars» the message says
  // that «Douze» takes a lower-case letter, just like «Mars». A missing last node is caught by
  // Remplis, not by the test above.
  return Remplis(out, o, Minus("{P1} s’écrit avec une minuscule, tout comme {D1}.", 612, IdReglage()));
}

ResultatMessage* MessageCasse_CorrigeSemJourModerne_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Chooses between the two sentences. A null first node or a failed test gives the one on days,
  // and as neither sentence has a marker, a message is produced in every case.
  const bool mois = o.premierNoeud && o.premierNoeud->AInfoFlexionSauf(1711);
  return Remplis(out, o,
                 Minus(mois ? "Les noms de mois ne prennent pas la majuscule en français."
                            : "Les noms de jour ne prennent pas la majuscule en français.",
                       550, IdReglage()));
}

// ---- Alerts on capitals chosen by sense -----------------------------------------------------
VERBULE_MESSAGE_CASSE(AlerteMajusCompagnieDansRaisonSociale,
                      (Ligne{"Si \vGet\vg {P1} fait partie du nom d’une raison sociale, la majuscule est requise.",
                             EB_MajusRequise, 776, IdReglage(), 22, 1, ePrismeFR::AlertesOrthographeMajuscule}))
VERBULE_MESSAGE_CASSE(AlerteMajusDansLesFetes,
                      (Ligne{"La minuscule est traditionnellement requise sur {P1} (période du 24 décembre au 6 "
                             "janvier). À vous de juger.",
                             EB_MajusNonPertinente, 600, kInhabituelles, 22, 1,
                             ePrismeFR::AlertesOrthographeMajuscule}))
VERBULE_MESSAGE_CASSE(AlerteMajusNPAvecParticule,
                      (Ligne{
                          "Quand elle est précédée d’une préposition, certains recommandent d’écrire la particule du "
                          "nom propre {P1} avec une majuscule.",
                          EB_MajusRequise, 603, IdReglage(), 22, 0, ePrismeFR::AlertesOrthographeMajuscule}))
VERBULE_MESSAGE_CASSE(
    AlerteMajusNonPertinente,
    Alerte("{P1001} s’écrit avec une majuscule dans un sens et un contexte bien précis. Ici, il semble "
           "que la minuscule soit plus appropriée.",
           EB_MajusNonPertinente, 611, kInhabituelles))
VERBULE_MESSAGE_CASSE(AlerteMajusRequiseFeteAvecMoisArbreAGauche,
                      Alerte("Vérifiez le message sous {L1} puis appliquez la même décision à {P1}.", EB_MajusRequise,
                             600))
VERBULE_MESSAGE_CASSE(AlerteMajusSelonSensFeteAvecMois,
                      Alerte("Si vous faites référence à la fête célébrée à cette date, {P1} devrait s’écrire avec une "
                             "majuscule.",
                             EB_MajusSelonSens, 600))
VERBULE_MESSAGE_CASSE(AlerteMajusSelonSensGentileNominal,
                      Alerte("{P1} s’écrit en effet avec une minuscule s’il désigne une langue. S’il désigne une "
                             "personne, il prend la majuscule.",
                             EB_MajusGentileSelonSens, 246, kGentiles))
VERBULE_MESSAGE_CASSE(AlerteMajusSelonSensPointCardinal,
                      Alerte("La majuscule est correcte si {P6} désigne ici un territoire spécifique. Sinon, la "
                             "minuscule est requise.",
                             EB_MajusNonPertinente, 920, kInhabituelles))
VERBULE_MESSAGE_CASSE(AlerteMajusSelonSensVille,
                      Alerte("{P1} prend une majuscule au sens de «administration urbaine». Au sens courant de "
                             "«agglomération importante», il faut une minuscule.",
                             EB_MinusSelonSens, 611))
VERBULE_MESSAGE_CASSE(AlerteMajusSiDomaineDUnMinistere,
                      (Ligne{"Si {P1} est le nom du domaine d’un ministère, on doit l’écrire avec une majuscule.",
                             EB_MajusRequise, 604, IdReglage(), 22, 0, ePrismeFR::AlertesOrthographeMajuscule}))
VERBULE_MESSAGE_CASSE(AlerteMinusSelonSensFeteAvecMois,
                      Alerte("La majuscule est correcte seulement si {P5} réfère à la fête célébrée à cette date. "
                             "Ajustez au besoin.",
                             EB_MinusSelonSens, 600))
VERBULE_MESSAGE_CASSE(AlerteMinusSelonSensGentileNominal,
                      Alerte("{P1} s’écrit en effet avec une majuscule s’il désigne une personne. S’il désigne une "
                             "langue, il prend la minuscule.",
                             EB_MinusGentileSelonSens, 246, kInhabituelles))

ResultatMessage* MessageAlerteMajusSurNomAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The parent is only consulted, never named in the message, so a null one is acceptable and
  // leads to the milder wording.
  SArbre* mere = o.DonneArbreMaman();
  // True only if there is a parent and DoitPrendreMajuscule(false) holds for it.
  const bool deTrop = mere && mere->DoitPrendreMajuscule(false);
  // Wording and article depend on the same test: 613 with the sentence saying the capital seems
  // superfluous, 612 with the one asking the user to check it. The setting is given explicitly
  // because the default of Alerte is kFacultatives. The text has no marker, so the alert is
  // produced whatever nodes the candidate holds.
  return Remplis(
      out, o,
      Alerte(deTrop ? "La majuscule ici semble être de trop." : "Vérifiez la pertinence de la majuscule ici.",
             EB_AjoutDicoMajus, deTrop ? 613 : 612, kInhabituelles));
}

#undef VERBULE_MESSAGE_CASSE

}  // namespace messages
