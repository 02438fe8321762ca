// The alerts on register («t’», «tranquille», «vivement», «r’»…), on the
// number or gender a word usually takes in a fixed expression or after the
// word that governs it, on a Québec spelling, on future and conditional, on
// gender (by sense, incompatible, rare), on the writing of the time of day
// and on the gender hiatus in a coordination: premierNoeud is the word the
// alert is on, noeudLie (noeudReferent) the word it is judged by.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_formes_mots.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace messages {

using namespace guides;
namespace pos = reglages_fr::pos;

namespace {

// One alert: its template (AjouteGabarit), constants, governing setting,
// proposed text (none when null) and whether it needs the related node.
struct AlerteFigee {
  const char* modele;
  std::uint16_t typeErreur;
  std::uint16_t nature;
  std::uint32_t niveau;
  std::int32_t article;
  ePrismeFR prisme;
  IdReglage reglage = IdReglage();
  const char* suggestion = nullptr;
  bool besoinNoeudLie = false;
};

ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const AlerteFigee& a, TypeSuggestion suggestion) {
  return RemplisResultatMessage(out, a.nature, a.niveau, a.typeErreur, c, a.article, IdPrisme{a.prisme}, a.reglage,
                                std::move(suggestion));
}
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const AlerteFigee& a) {
  return Remplis(out, c, a, a.suggestion ? TypeSuggestion{kdt::ChaineN(a.suggestion)} : kSansSuggestion);
}
ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const AlerteFigee& a) {
  if (a.besoinNoeudLie && !o.noeudReferent) return MessageVide(out);
  typContexte c;
  if (!AjouteGabarit(c, o, a.modele)) return MessageVide(out);
  return Remplis(out, c, a);
}

void Cite(typContexte& c, SArbre* n, char16_t code) { c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(code); }

bool EstMotFixeTete(const SArbre* n, NoMotFixe f) {
  const Mot* m = MotDeTete(n);
  return m && m->EstMotFixe(f);
}

// The head word of the first node conjugated in `modes` and `temps`, in its
// own person, gender and number; empty for a word that is not a verb.
TypeSuggestion FormeConjuguee(const SArbre* n, std::uint8_t modes, std::uint8_t temps) {
  TypeSuggestion s;
  if (const Mot* m = MotDeTete(n); m && m->DonneModes())
    s.texte = m->DonneFormeFlechie(modes, temps, m->DonnePersonnes(), m->DonneGenre(), m->DonneNombre(), 0);
  return s;
}

const IdReglage kFamiliersMoyen = IdReglageFR(pos::kNiveauxAlerterFamiliersMoyen);

// "… est généralement au ‹wording› dans cette expression avec ‹related node›":
// the wording is the first flag set among singular, plural, feminine, else
// masculine; `grave` makes it an error.
ResultatMessage* MessageGeneralementDansExpression(ResultatMessage* out, CorrectionCandidateFR& o, bool singulier,
                                                   bool pluriel, bool feminin, bool grave) {
  SArbre* n = o.premierNoeud;
  if (!o.noeudReferent || !n) return MessageVide(out);
  const char* libelle = singulier ? "singulier" : pluriel ? "pluriel" : feminin ? "féminin" : "masculin";
  const std::uint16_t typeErreur = singulier ? EB_HabituellementSing
                                   : pluriel ? EB_HabituellementPlur
                                   : feminin ? EB_HabituellementFem
                                             : EB_HabituellementMasc;
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ est généralement au ");
  c.AjouteTexte(libelle);
  AjouteGabarit(c, o, " dans cette expression avec ⟨noeudLie:1⟩");
  if (!n->FinitAvecSonMotOuFige())
    AjouteGabarit(c, o, "; si c’est le cas, accordez en conséquence tous les mots se rapportant à ⟨premierNoeud:1⟩");
  c.AjouteTexte(".");
  return Remplis(out, c,
                 {nullptr, typeErreur, 15, grave ? 2u : 0u, 0,
                  grave ? ePrismeFR::ErreursGrammaireNom : ePrismeFR::AlertesGrammaireNom});
}

// "‹related node› requiert souvent le ‹nombre› dans …. Vérifiez que ‹first
// node›‹ au autre nombre› est correct.": the number is cited only for a first
// node that varies in it.
ResultatMessage* MessageRequiertSouvent(ResultatMessage* out, CorrectionCandidateFR& o, const char* debut,
                                        const char* autreNombre, std::uint16_t typeErreur, std::uint32_t niveau) {
  SArbre* n = o.premierNoeud;
  if (!o.noeudReferent || !n) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, debut);
  if (n->VarieEnNombre()) c.AjouteTexte(autreNombre);
  c.AjouteTexte(" est correct.");
  return Remplis(out, c, {nullptr, typeErreur, 15, niveau, 0, ePrismeFR::AlertesGrammaireNom});
}

ResultatMessage* MessageRequiertSouventPluriel(ResultatMessage* out, CorrectionCandidateFR& o,
                                               std::uint16_t typeErreur, std::uint32_t niveau) {
  return MessageRequiertSouvent(
      out, o, "⟨noeudLie:7⟩ requiert souvent le pluriel dans cette construction. Vérifiez que ⟨premierNoeud:7⟩",
      " au singulier", typeErreur, niveau);
}

}  // namespace

#define VERBULE_MESSAGE_FIGEE(nom, ...)                                           \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return Remplis(out, o, AlerteFigee{__VA_ARGS__});                             \
  }

VERBULE_MESSAGE_FIGEE(AccordFamTPourTu_Euphonie,
                      "L’emploi de \vGt’\vg au lieu de \vGtu\vg relève de la langue orale familière.", EB_Fam, 40, 2,
                      G_TuElidayFam, ePrismeFR::ErreursSyntaxeEuphonie, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFamTranquilleApresNombre,
                      "L’utilisation de \vGtranquille\vg pour exprimer un nombre de façon vague relève de la langue "
                      "familière.",
                      EB_FamSynt, 40, 2, G_Fam, ePrismeFR::ErreursSyntaxeDivers, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFamVivementX,
                      "L’adverbe \vGvivement\vg, quand il exprime sa hâte de voir un évènement se produire, relève de "
                      "la langue familière.",
                      EB_Fam, 40, 1, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFam_R_Apostr_Pour_Re,
                      "Le remplacement du \vGe\vg par une apostrophe dans le préfixe \vGre\vg pour imiter l’oral "
                      "relève de la langue familière.",
                      EB_Fam, 40, 1, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFamToutDevantPP,
                      "Cette tournure avec \vGtout\vg devant le verbe est familière. Déplacez ⟨premierNoeud:1⟩ devant "
                      "⟨dernierNoeud:5⟩.",
                      EB_FamSynt, 40, 1, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFilleSing_PlurOuEnsemble,
                      "Dans ce contexte, ⟨premierNoeud:7⟩ doit normalement être pluriel ou représenter un groupe.",
                      EB_HabituellementPlur, 15, 1, 0, ePrismeFR::SansPrisme)
VERBULE_MESSAGE_FIGEE(AlerteFilleSing_SurtoutPluriel, "⟨premierNoeud:7⟩ est habituellement pluriel dans ce contexte.",
                      EB_HabituellementPlur, 15, 1, 0, ePrismeFR::SansPrisme)
VERBULE_MESSAGE_FIGEE(AlerteNombreApresSans_HabituellementPlur,
                      "En contexte négatif, ⟨premierNoeud:801⟩ est le plus souvent au pluriel, puisque, s’il y en "
                      "avait, il y en aurait probablement plusieurs.",
                      EB_HabituellementPlur, 15, 1, G_NombreApresSans, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_FIGEE(AlerteNombreApresSans_HabituellementSing,
                      "⟨premierNoeud:801⟩ s’écrit souvent au singulier quand il suit \vGsans\vg. Assurez-vous que le "
                      "pluriel est justifié.",
                      EB_AccEnNbreFautif, 15, 0, G_NombreApresSans, ePrismeFR::AlertesGrammaireNom)

ResultatMessage* MessageAlerteFillePlur_SingRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageRequiertSouvent(
      out, o, "⟨noeudLie:7⟩ requiert souvent le singulier dans ce contexte. Vérifiez que ⟨premierNoeud:7⟩",
      " au pluriel", EB_SingRequis, 0);
}
ResultatMessage* MessageAlerteFilleSing_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageRequiertSouventPluriel(out, o, EB_HabituellementPlur, 1);
}
ResultatMessage* MessageAlerteFilleSing_PlurRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageRequiertSouventPluriel(out, o, EB_PlurRequis, 0);
}

// W, the head word of the first node: «plus» proposes «plus tôt», «tellement»
// «de si bonne heure», any other «de (d’) W bonne heure».
ResultatMessage* MessageAlerteFamTropDeBonneHeure(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  const Mot* w = MotDeTete(n);
  typContexte c;
  if (!o.noeudReferent || !w ||
      !AjouteGabarit(c, o, "La tournure ⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ relève de la langue familière. "))
    return MessageVide(out);
  if (w->EstMotFixe(MotFixePlusAdvCompar)) {
    c.AjouteTexte(
        "Elle peut être remplacée par \vGplus tôt\vg (ou par \vGde meilleure heure\vg qui, cependant, relève de la "
        "langue soutenue).");
  } else {
    c.AjouteTexte("Dites plutôt ").AjouteTexte(w->CommenceParVoyelle() ? "\vGd’\vg" : "\vGde \vg");
    if (w->EstMotFixe(MotFixeTellement)) {
      c.AjouteTexte("\vGsi bonne heure\vg");
    } else {
      Cite(c, n, 0x1);
      c.AjouteTexte(" \vGbonne heure\vg");
    }
    c.AjouteTexte(".");
  }
  return Remplis(out, c, {nullptr, EB_Fam, 40, 2, G_Fam, ePrismeFR::ErreursSyntaxeDivers, kFamiliersMoyen});
}

ResultatMessage* MessageAlerteFamUniteFormantRarementUnNbre(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageEmploiDansNombre(out, o, true);
}

ResultatMessage* MessageAlerteFigee_HabituellementPlurExclameToi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, false, true, false, true);
}
ResultatMessage* MessageAlerteFigee_HabituellementPlurInterroge(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, false, true, false, false);
}
ResultatMessage* MessageAlerteFigee_HabituellementSingExclameToi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, true, false, false, true);
}
ResultatMessage* MessageAlerteFigee_HabituellementSingInterroge(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, true, false, false, false);
}
ResultatMessage* MessageAlerteFigee_MereHabituellementFem(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, false, false, true, true);
}
ResultatMessage* MessageAlerteFigee_MereHabituellementMasc(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, false, false, false, true);
}

// The first form of the word in its own gender and number; the empty result
// when it has none.
ResultatMessage* MessageAlerteFlexionAuQuebecSlmt(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* w = o.premierMot;
  if (!w) return MessageVide(out);
  std::vector<kdt::ChaineN> formes;
  w->AjouteFormesGenreNombre(formes, w->DonneGenre(), w->DonneNombre(), 0);
  if (formes.empty() || formes.front().EstVide()) return MessageVide(out);
  typContexte c;
  c.AjouteMarque(165);
  AjouteGabarit(c, o, " La graphie ⟨premierMot:1⟩ est propre au Québec. Ailleurs, on écrit plutôt \vG");
  c.AjouteChaine(formes.front()).AjouteTexte("\vg.");
  return Remplis(out, c,
                 {nullptr, EB_Quebec, 77, 1, G_Quebec, ePrismeFR::AlertesLexiqueRegionalismes,
                  IdReglageFR(pos::kRegionalismesAlerterQuebecMoyen)});
}

ResultatMessage* MessageAlerteFuturCondQuandOuLorsque(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  if (!o.noeudReferent || !AjouteGabarit(c, o,
                                         "Le verbe introduit par ⟨noeudLie:1⟩ se conjugue rarement au conditionnel. "
                                         "Assurez-vous qu’il ne s’agit pas ici d’une erreur pour le futur."))
    return MessageVide(out);
  return Remplis(out, c,
                 {nullptr, EB_FuturCond, 15, 0, G_FuturEtCond, ePrismeFR::AlertesOrthographeConjugaison},
                 FormeConjuguee(o.premierNoeud, 1, 4));
}

// M: the verb the auxiliary of the first node goes with, else the first node;
// the suggestion still conjugates the first node's own word.
ResultatMessage* MessageAlerteFuturPeutEtreConditionnel_CODAvecTrait(ResultatMessage* out,
                                                                   CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* m = n && n->DonneCategorie() == 206 ? o.DonneArbreMaman() : n;
  if (!o.noeudReferent || !m) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("\vG").AjouteChaine(m->DonneTexteMot());
  AjouteGabarit(c, o,
                "\vg est généralement au conditionnel quand il est accompagné d’un complément de nature verbale "
                "(⟨noeudLie:6⟩). Assurez-vous que le futur est approprié ici.");
  return Remplis(out, c, {nullptr, EB_FuturCond, 15, 0, G_FuturEtCond, ePrismeFR::AlertesGrammaireVerbe},
                 FormeConjuguee(n, 4, 1));
}

// ---- Gender, time of day, gender hiatus ----------------------------------------

namespace {

const char* NomGenre(int genre) { return genre == 1 ? "masculin" : "féminin"; }

// A and B, always of A's lexical gender, "sont incompatibles en genre".
ResultatMessage* GenresIncompatibles(ResultatMessage* out, SArbre* a, SArbre* b, std::int32_t article,
                                     ePrismeFR prisme) {
  if (!a || !b) return MessageVide(out);
  return RemplisMessageGenresIncompatibles(out, a, b, article, IdPrisme{prisme}, a->DonneGenreLex());
}

// The gender of the first node: of its complement of relation 14, else its
// lexical gender (`lexical`), else the gender its scope gives it.
ResultatMessage* MessageGenreIncompatibleMorphoLex(ResultatMessage* out, CorrectionCandidateFR& o, bool lexical) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!r || !n) return MessageVide(out);
  SArbre* complement = n->DonneDependantDroite(14);
  const int genre = complement ? complement->DonneGenreSem(0)
                    : lexical  ? n->DonneGenreLex()
                               : n->DonneGenreSelonPortee(nullptr);
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::SansPrisme;
  o.ChoisisArticleAccordDeterminant(n, r, article, prisme);
  return RemplisMessageGenresIncompatibles(out, n, r, article, IdPrisme{prisme}, static_cast<std::uint8_t>(genre));
}

// "‹first node›, placé [juste ]après (devant) ‹related node›, provoque un hiatus
// de genre.": a coordination in «et» (`et`) or in «ou».
ResultatMessage* MessageHiatusDeGenre(ResultatMessage* out, CorrectionCandidateFR& o, bool et) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  const bool apres = n && r->DonneFinMot() <= n->DonneDebutMot();
  SArbre* avant = apres ? r : n;
  SArbre* ensuite = apres ? n : r;
  const bool juste = avant && avant->EstImmediatementAvant(ensuite, false);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩, placé ");
  c.AjouteTexte(juste ? "juste " : "").AjouteTexte(apres ? "après" : "devant");
  AjouteGabarit(c, o, " ⟨noeudLie:1⟩, provoque un hiatus de genre. Peut-on intervertir l’ordre des noms?");
  return Remplis(out, c,
                 {nullptr, EB_HiatusDeGenreSurCoord, 15, 1, et ? G_AdjAvecNomsUnisParEt : G_AdjAvecNomsUnisParOu,
                  ePrismeFR::AlertesGrammaireAdjectif, IdReglageFR(pos::kGeneralHiatusDeGenreSurCoord)});
}

// The two numbers of a time written one in digits, the other in letters: Q,
// the number left of the first node (relation 122), and the related node.
ResultatMessage* MessageHeureUniforme(ResultatMessage* out, CorrectionCandidateFR& o, const char* debut,
                                      char16_t code, const char* fin) {
  SArbre* q = o.premierNoeud ? o.premierNoeud->DonneDependantGauche(122) : nullptr;
  SArbre* r = o.noeudReferent;
  if (!r || !q) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(debut);
  Cite(c, q, code);
  c.AjouteTexte(" et ");
  Cite(c, r, code);
  c.AjouteTexte(fin);
  return Remplis(out, c, {nullptr, EB_HeureAbrevOuFormeLongue, 15, 0, G_Heure, ePrismeFR::AlertesOrthographeDivers});
}

constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();

}  // namespace

VERBULE_MESSAGE_FIGEE(AlerteGenreIncompatible_DetFemNomMasc,
                      "L’emploi du déterminant féminin ⟨premierNoeud:1⟩ avec le nom masculin ⟨noeudLie:1⟩ semble "
                      "incohérent, à moins que ⟨noeudLie:1⟩ représente ici une marque de produit ou une entreprise.",
                      EB_GenreToutCourt, 15, 0, G_AccDetNom, ePrismeFR::AlertesGrammaireNom, IdReglage(), nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteGenreIncompatible_DetMascMereGenreMixte,
                      "La coordination ⟨noeudLie:7⟩ comporte des noms de genres opposés. Mettez plutôt un déterminant "
                      "de genre approprié devant chaque nom.",
                      EB_GenreIncompatible, 5, 2, G_DetAvecNomsCoord, ePrismeFR::ErreursGrammaireNom, IdReglage(),
                      nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteGenreInusiteAlveoleFem,
                      "⟨premierNoeud:2⟩ est maintenant accepté au féminin, car cet emploi est fréquent dans l’usage. "
                      "L’Académie française préconise toutefois le masculin.",
                      EB_MascRequis, 46, 0, 0, ePrismeFR::AlertesOrthographeDivers)

ResultatMessage* MessageAlerteGenreIncompatible_DeAdjSurPron(ResultatMessage* out, CorrectionCandidateFR& o) {
  return GenresIncompatibles(out, o.premierNoeud, o.noeudReferent, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom);
}
ResultatMessage* MessageAlerteGenreIncompatible_DetNom(ResultatMessage* out, CorrectionCandidateFR& o) {
  return GenresIncompatibles(out, o.premierNoeud, o.noeudReferent, G_AccDetNom, ePrismeFR::ErreursGrammaireNom);
}
ResultatMessage* MessageAlerteGenreIncompatible_MonOuMaMaison(ResultatMessage* out, CorrectionCandidateFR& o) {
  return GenresIncompatibles(out, o.noeudReferent, o.premierNoeud, G_AccDetNom, ePrismeFR::ErreursGrammaireNom);
}
ResultatMessage* MessageAlerteGenreIncompatible_MorphoLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGenreIncompatibleMorphoLex(out, o, true);
}
ResultatMessage* MessageAlerteGenreIncompatible_PasMorphoLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGenreIncompatibleMorphoLex(out, o, false);
}

// S: the sense in which the word takes the other gender (trait 289 of a
// feminine word, else 290); the general warning without it.
ResultatMessage* MessageAlerteGenreFautifSelonSens(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* w = o.premierMot;
  if (!w) return MessageVide(out);
  const bool feminin = w->DonneGenre() == 2;
  const kdt::ChaineN sens = w->DonneTexteTrait(feminin ? 289 : 290, 0);
  typContexte c;
  if (!sens.EstVide()) {
    AjouteGabarit(c, o, "Si ⟨premierMot:1002⟩ est employé dans le sens de ");
    c.AjouteChaine(sens)
        .AjouteTexte(", ce mot et ceux qui s’accordent avec lui devraient être au ")
        .AjouteTexte(feminin ? "masculin (et non au féminin)." : "féminin (et non au masculin).");
  } else {
    AjouteGabarit(c, o,
                  "Attention: selon son sens, ⟨premierMot:1002⟩ est parfois féminin, parfois masculin. Assurez-vous "
                  "que le genre employé ici est approprié.");
  }
  return Remplis(out, c,
                 {nullptr, EB_GenreFautifSelonSens, 45, 0, kLienDicoDef, ePrismeFR::AlertesOrthographeDivers});
}

ResultatMessage* MessageAlerteGenreIncompatible_AdjTjrsFemPropMasc(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  if (!o.noeudReferent || !AjouteGabarit(c, o,
                                         "⟨premierNoeud:1⟩, toujours féminin, est incompatible en genre avec la "
                                         "proposition ⟨noeudLie:8⟩, qui requiert le masculin (neutre)."))
    return MessageVide(out);
  const Mot* w = MotDeTete(o.premierNoeud);
  const bool participe = w && w->EstCategorie(208);
  return Remplis(out, c,
                 {nullptr, EB_GenreIncompatible, 15, 2, participe ? G_PPSeul : G_AccordAdjNom,
                  participe ? ePrismeFR::ErreursGrammaireParticipe : ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAlerteGenreIncompatible_Gens(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!o.noeudReferent || !n) return MessageVide(out);
  const bool masculin = n->DonneGenreLex() == 1;
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:7⟩, toujours ");
  c.AjouteTexte(NomGenre(masculin ? 1 : 2));
  AjouteGabarit(c, o, ", ne doit pas être employé avec ⟨noeudLie:1⟩, car le ");
  c.AjouteTexte(NomGenre(masculin ? 2 : 1)).AjouteTexte(" est requis à cet endroit.");
  return Remplis(out, c, {nullptr, EB_GenreIncompatible, 5, 2, G_AccordGens, ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAlerteGenreIncompatible_TitreDeCivilitayEtPrenom(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!r || !n) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "Le prénom ⟨premierNoeud:1⟩ est ");
  c.AjouteTexte(NomGenre(n->DonneGenreLex()));
  AjouteGabarit(c, o, ". Assurez-vous qu’il convient à ⟨noeudLie:1⟩, qui désigne une personne de sexe ");
  c.AjouteTexte(NomGenre(r->DonneGenreLex())).AjouteTexte(".");
  return Remplis(out, c, {nullptr, EB_GenreIncompatible, 15, 0, 0, ePrismeFR::AlertesGrammaireNom});
}

// f: a masculine word whose related node has trait 425 or 4192 is usually feminine.
ResultatMessage* MessageAlerteGenreInusite(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* w = o.premierMot;
  SArbre* r = o.noeudReferent;
  if (!r || !w) return MessageVide(out);
  const bool f = w->DonneGenre() == 1 && r->EstTrait425OuTrait4192();
  typContexte c;
  AjouteGabarit(c, o, "⟨premierMot:2⟩ est généralement du genre ");
  c.AjouteTexte(f ? "féminin" : "masculin");
  if (w->EstMotFixe(MotFixeAlveole))
    c.AjouteTexte(" dans l’usage (mais l’Académie française préconise encore le masculin)");
  c.AjouteTexte(". Vérifiez que son emploi au ")
      .AjouteTexte(f ? "masculin" : "féminin")
      .AjouteTexte(" est justifié ici.");
  return Remplis(out, c,
                 {nullptr, f ? EB_HabituellementFem : EB_HabituellementMasc, 46, 0, kLienDicoDef,
                  ePrismeFR::AlertesOrthographeDivers});
}

// D: the related node's value written in digits.
ResultatMessage* MessageAlerteHeureAbrevOuFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("L’emploi d’un nombre en chiffres (\vG")
      .AjouteTexte(std::to_string(DonneValeurNumerale(r)).c_str());
  AjouteGabarit(c, o,
                "\vg) et d’un autre en lettres (⟨premierNoeud:7⟩) brouille la lecture de l’heure. Uniformisez.");
  return Remplis(out, c, {nullptr, EB_HeureAbrevOuFormeLongue, 15, 2, G_Heure, ePrismeFR::ErreursOrthographeGraphie});
}
ResultatMessage* MessageAlerteHeureAbrevSiNombresEnChiffres(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageHeureUniforme(out, o, "Lorsqu’on écrit les nombres en chiffres (ici ", 0x1,
                              ") dans l’indication de l’heure, il est recommandé d’écrire le nom en abrégé.");
}
ResultatMessage* MessageAlerteHeureAuLongSiNombresEnToutesLettres(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageHeureUniforme(out, o, "Lorsqu’on écrit les nombres en toutes lettres (ici ", 0x7,
                              ") dans l’indication de l’heure, il est recommandé d’écrire les unités en toutes "
                              "lettres aussi.");
}

ResultatMessage* MessageAlerteHiatusDeGenreSurCoordEt(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageHiatusDeGenre(out, o, true);
}
ResultatMessage* MessageAlerteHiatusDeGenreSurCoordOu(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageHiatusDeGenre(out, o, false);
}

}  // namespace messages
