/*
 * Answers the framework's questions about a finding from its error type: some by comparing the
 * type with number ranges or short lists, others from the type's table row, read through Ligne().
 * The constructors hand type, level, prism and explanation to ErrInfoImpl, and the query methods
 * read them back without changing them. Some predicates build on others, so widening one range can
 * also change the answers that rest on it. The ranges depend on how the error types are numbered,
 * so renumbering types means revisiting them. Methods that consult settings take the context as an
 * argument and accept null.
 */
#include "detections/erreur_info_fr.h"

#include <string>

#include "detections/gestion_fonctions_fr.h"
#include "mots/message_detection.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_derives.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/prismes.h"

namespace {
constexpr IdPrisme kPrismeCadrePleonasmes{ePrisme{237}}, kPrismeCadreInconvenants{ePrisme{239}},
    kPrismeCadreOffensants{ePrisme{240}}, kPrismeCadreVerbesTernes{ePrisme{242}};

// Both bounds are included: Entre(t, 389, 390) holds for 389 and for 390.
bool Entre(std::uint16_t t, std::uint16_t a, std::uint16_t b) { return t >= a && t <= b; }
IdArticle Article(int numero) { return IdArticle{1, numero}; }
}  // namespace

// The message code is not a parameter: it comes from the row of `type`, so it cannot disagree with
// the table. `nomDetection` is kept as a bare pointer, which clones share, so its text must
// outlive them all.
ErrInfoFR::ErrInfoFR(Tas* tas, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication, int article,
                     TypeSuggestion suggestion, IdPrisme prisme, IdReglage reglage, const AttributsGen& attributs,
                     const kdt::ChaineN& lien1, const kdt::ChaineN& lien2, const kdt::ChaineN& lien3,
                     std::shared_ptr<AlertePerso> alerte, std::uint16_t noDetection, const char* nomDetection)
    : ErrInfoImpl(tas, type, niveau, std::move(explication), Article(article), LigneDuTypeErreur(type).codeMessage,
                  std::move(suggestion), prisme, reglage, attributs, lien1, lien2, lien3, std::move(alerte),
                  noDetection),
      nomDetection_(nomDetection) {}

ErrInfoFR::ErrInfoFR(std::uint16_t type, std::uint16_t niveau, const char* explicationUtf8, int article,
                     IdReglage reglage)
    : ErrInfoImpl(type, niveau, explicationUtf8, Article(article), reglage) {}

// Passes no alert, detection number 0 and no detection name, so DonneNomDetection answers an empty
// string for such a finding.
ErrInfoFR* ErrInfoFR::Cree(Tas* tas, std::uint16_t type, const typContexteDirect& contexte, int article,
                           IdReglage reglage, TypeSuggestion suggestion) {
  return new (tas) ErrInfoFR(tas, type, 1, contexte.texte, article, std::move(suggestion), IdPrisme{}, reglage,
                             AttributsGen{}, kdt::ChaineN(), kdt::ChaineN(), kdt::ChaineN(), nullptr, 0);
}

ErrInfoFR* ErrInfoFR::Clone(Tas* tas) const { return new (tas) ErrInfoFR(tas, *this); }

int ErrInfoFR::DonneClasseType() const { return DonneClassePourType(DonneTypeErreur()); }

std::optional<kdt::ChaineN> ErrInfoFR::DonneNomCodeMessage() const {
  if (!CorrectionMultipleAvecTitre()) return std::nullopt;
  // The row gives the length with the text, so the string is built without looking for a
  // terminator.
  const LigneTitreCodeMessage& l = TitresCodesMessage[Ligne().codeMessage];
  return kdt::ChaineN(l.nom, l.longueurNom);
}

// Tries the sources in order: the name given at construction, nothing for number 0, the number
// itself in decimal when frame flag 0x80 is set, then the shared registry. With the flag, number
// 57 gives "57" and the registry is not consulted.
kdt::ChaineN ErrInfoFR::DonneNomDetection() const {
  if (nomDetection_) return kdt::ChaineN(nomDetection_);
  const std::uint16_t numero = DonneNoDetection();
  if (numero == 0) return kdt::ChaineN();
  if (DonneDrapeauxCadre() & 0x80) return kdt::ChaineN(std::to_string(numero));
  return GestionFonctionsFR::Commun()->DonneNom(numero);
}

// The outer ranges do not overlap, so one branch at most runs. Only the first can insert two
// prisms, and a type outside all the ranges gives an empty set.
std::set<IdPrisme> ErrInfoFR::DonneRegroupementsSupplementaires(const ContextePerso* contexte) const {
  std::set<IdPrisme> r;
  const std::uint16_t t = DonneTypeErreur();
  if (Entre(t, 393, 429)) {
    const Reglage* reglage = contexte ? contexte->DonneReglage(DonneReglage()) : nullptr;
    // `derive` is null without a context, or when the setting is missing or of another class. The
    // type ranges alone then decide.
    const auto* derive = dynamic_cast<const ReglageRegionalismeOuNiveau*>(reglage);
    // The two ranges share 412 to 417. Type 415 gets both prisms when `derive` is null, or just
    // those the setting asks for; type 400 can only get the first and type 425 only the second.
    if (Entre(t, 393, 417) && (!derive || derive->AfficheParRegionalisme())) r.insert(kPrismeCadreRegionalismes);
    if (Entre(t, 412, 429) && (!derive || derive->AfficheParNiveau())) r.insert(kPrismeCadreNiveauxDeLangue);
  } else if (Entre(t, 389, 390)) {
    r.insert(kPrismeCadrePleonasmes);
  } else if (Entre(t, 432, 439)) {
    r.insert(kPrismeCadreInconvenants);
  } else if (Entre(t, 442, 458)) {
    r.insert(kPrismeCadreOffensants);
  } else if (t == 470) {
    r.insert(kPrismeCadreVerbesTernes);
  }
  return r;
}

kdt::ChaineN ErrInfoFR::DonneSuffixeInterrogation() const {
  // U+202F is a narrow no-break space, which keeps the question mark on the same line as the word
  // before it.
  static const kdt::ChaineN suffixe(u"\u202F?");
  return suffixe;
}

// The certainty is read from the subtitle of the type's row: 0 for SB_AVerifier, 1 for
// SB_AEvaluer, 2 for any other subtitle. Changing a subtitle in the table therefore changes the
// certainty too.
int ErrInfoFR::DonneTypeCertitude() const {
  const std::uint16_t s = Ligne().sousTitre;
  return s == SB_AVerifier ? 0 : s == SB_AEvaluer ? 1 : 2;
}

// The row holds an index into the shared title texts, and the grouping prism may replace that
// index before the look-up. DonneSousTitre works the same way on the subtitle index.
kdt::ChaineN ErrInfoFR::DonneTitre(IdPrisme regroupement) const {
  return TextesTitresErreur()[AjusteTitrePourRegroupement(Ligne().titre, regroupement)];
}

kdt::ChaineN ErrInfoFR::DonneSousTitre(IdPrisme regroupement) const {
  return TextesTitresErreur()[AjusteTitrePourRegroupement(Ligne().sousTitre, regroupement)];
}

kdt::ChaineN ErrInfoFR::DonneTitreCodeMessage() const {
  const LigneTitreCodeMessage& l = TitresCodesMessage[Ligne().codeMessage];
  return kdt::ChaineN(l.titre, l.longueurTitre);
}

// Code 2 accepts every type and an unknown code accepts none. Code 4 is a range with a hole: 469
// and 471 belong to it, 470 does not.
bool ErrInfoFR::EstDansFamille(int code) const {
  const std::uint16_t t = DonneTypeErreur();
  switch (code) {
    case 2:
      return true;
    case 4:
      return Entre(t, 386, 483) && t != 470;
    case 1:
      return t == 76 || t == 77 || t == 198 || t == 199 || t == 200 || t == 202;
    default:
      return false;
  }
}

bool ErrInfoFR::EstOKPourReformulation() const {
  return ErrInfoImpl::EstOKPourReformulation() || Ligne().okPourReformulation == 1;
}

void ErrInfoFR::DonneExplicationAvecInterrogation(kdt::ChaineN& explication) const {
  if (!AffichePointDInterrogation()) return;
  // An explanation that already ends in a question mark, or in one of these two verbs, already
  // voices the doubt and is left as it is. "Accord à vérifier" stays unchanged, while "Accord
  // douteux" gains the suffix.
  if (explication.TerminePar(kdt::ChaineN(u"?")) || explication.TerminePar(kdt::ChaineN(u"vérifier")) ||
      explication.TerminePar(kdt::ChaineN(u"évaluer")))
    return;
  explication.AjouteFin(DonneSuffixeInterrogation());
}

bool ErrInfoFR::EstVirguleDeMotCle() const {
  const std::uint16_t t = DonneTypeErreur();
  return t == 239 || t == 242 || t == 243 || t == 244 || t == 245 || t == 248;
}

bool ErrInfoFR::EstFamilier() const {
  switch (DonneTypeErreur()) {
    case 412:
    case 413:
    case 414:
    case 417:
    case 419:
    case 420:
    case 421:
    case 422:
    case 428:
      return true;
    default:
      return false;
  }
}

bool ErrInfoFR::EstVulgaire() const { return DonneTypeErreur() == EB_QuebecVulg || DonneTypeErreur() == EB_Vulg; }

bool ErrInfoFR::EstMotPresume() const {
  const std::uint16_t t = DonneTypeErreur();
  return t == 198 || t == 199 || t == 200 || t == 202 || t == 203;
}

// Either the type or the prism is enough, so a finding of another type still counts when it was
// raised under one of the three spelling prisms.
bool ErrInfoFR::EstErreurOrthographique() const {
  const std::uint16_t t = DonneTypeErreur();
  const IdPrisme p = DonnePrisme();
  return t == 207 || t == 210 || t == 256 || p == IdPrisme(ePrismeFR::ErreursOrthographeGraphie) ||
         p == IdPrisme(ePrismeFR::ErreursOrthographeDiacritiques) ||
         p == IdPrisme(ePrismeFR::ErreursOrthographeTraitDUnion);
}

// Type 470 counts here, although EstDansFamille(4) leaves it out.
bool ErrInfoFR::EstLangueEtStyle() const { return Entre(DonneTypeErreur(), 387, 471); }
bool ErrInfoFR::EstConvention() const { return Entre(DonneTypeErreur(), 489, 517); }

// Covers correction kinds 2 and 3; EstGenreDEspace answers for kind 3 alone.
bool ErrInfoFR::EstEspacement() const {
  const std::uint8_t s = Ligne().sorteCorrection;
  return s == 2 || s == 3;
}

bool ErrInfoFR::EstModuleEspaces() const { return Entre(DonneTypeErreur(), 533, 656); }
bool ErrInfoFR::EstImpositionOrthographe() const {
  return DonneTypeErreur() == EB_ImposerReforme || DonneTypeErreur() == EB_ImposerTrad;
}
bool ErrInfoFR::EstTypographie() const { return Entre(DonneTypeErreur(), 520, 530); }

// All three conditions are needed. A finding made by Cree has level 1, so it does not qualify even
// with flag 0x2 set.
bool ErrInfoFR::EstErreurNonFormelle() const {
  return (DonneDrapeauxCadre() & 0x2) && DonneNiveau() == 2 && Ligne().typeFormel != 1;
}

bool ErrInfoFR::EstErreurDeGraphie() const {
  const std::uint16_t t = DonneTypeErreur();
  return EstMotPresumeOuNomPropre() || EstErreurOrthographique() || t == EB_MotMalEcrit || t == EB_Accent ||
         t == EB_Trema || t == EB_Tilde;
}

bool ErrInfoFR::EstUsageOuStyle() const {
  const std::uint16_t t = DonneTypeErreur();
  // The first range is the one EstLangueEtStyle tests; keep the two in step when style types are
  // added.
  if (Entre(t, 387, 471) || Entre(t, 98, 105)) return true;
  switch (t) {
    case 88:
    case 93:
    case 174:
    case 222:
    case 231:
    case 269:
    case 270:
    case 271:
    case 318:
      return true;
    default:
      return false;
  }
}

// The type alone is not enough: frame flag 0x1 must be set as well. EstMotPresumeOuNomPropre, and
// through it EstErreurDeGraphie, depend on this.
bool ErrInfoFR::EstNomProprePresumeMarque() const {
  return DonneTypeErreur() == EB_NPPresumay && (DonneDrapeauxCadre() & 0x1);
}

bool ErrInfoFR::EstNomProprePremiereFois(const ContextePerso* contexte) const {
  if (!EstNomProprePresumeMarque() || !contexte) return false;
  // The answer also depends on the user's setting, so the same finding can give different answers
  // under two contexts.
  const auto* reglages = ReglagesFRDe(contexte);
  return reglages && reglages->Booleen(reglages_fr::pos::kMajusculesAlerterMotsInconnusEnMajusculePremiereFois);
}

bool ErrInfoFR::EstHomophoneOuParonymeFautif() const {
  const std::uint16_t t = DonneTypeErreur();
  return t == EB_HomoFautif || t == EB_ParoFautif || t == EB_CorrSemHomo || t == EB_CorrSemParo;
}

bool ErrInfoFR::EstErreurGraveSelonPrisme() const {
  // An unset prism is not looked up, and a prism without a filter gives null; both answer false.
  const Filtre* f = DonnePrisme() != IdPrisme{} ? FiltrePourId(DonnePrisme()) : nullptr;
  return f && f->EstErreurGrave();
}

bool ErrInfoFR::EstAlerteOrthographeOuLexique() const {
  const IdPrisme p = DonnePrisme();
  // This test comes first, so a finding without a prism is refused even when its type is one of
  // the two accepted on the last line.
  if (p == IdPrisme{}) return false;
  const Filtre* f = FiltrePourId(p);
  const IdPrisme parent = f ? f->DonneParent() : IdPrisme{};
  const std::uint16_t t = DonneTypeErreur();
  // The conjugation prism and these three types are excluded from this rule only; the tests below
  // still apply to them.
  if (parent == IdPrisme(ePrismeFR::AlertesOrthographe) && p != IdPrisme(ePrismeFR::AlertesOrthographeConjugaison) &&
      t != EB_MotMalEcrit && t != EB_AjoutDico && t != EB_AccentAjoutDico)
    return true;
  if (parent == IdPrisme(ePrismeFR::AlertesLexique)) return true;
  return t == EB_Anglic || t == EB_AnglicSugg;
}
