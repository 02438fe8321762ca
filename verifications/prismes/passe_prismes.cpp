/*
 * Visits a recorded tree link by link and appends its highlights to the result's bounds.
 * PasseResultatPrismes builds one PassePrismes record and a root link, then hands both down by
 * reference. Each Maman points to its parent's on the call stack, so writers can climb towards the
 * root. AppliquePrismesEtStyle handles the node first and its dependants after, while
 * Coordonnant's version also goes through the group's members. The visit must finish before
 * CompteMotsVexants, which reads and clears the word marks left during it.
 */
#include "verifications/prismes/passe_prismes.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "verbule/prismes.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/prismes/prismes_accords.h"
#include "verifications/prismes/prismes_inclusifs.h"
#include "verifications/prismes/prismes_semantiques.h"
#include "verifications/prismes/prismes_temps.h"
#include "verifications/prismes/tests_mots_prismes.h"
#include "verifications/style/style.h"
#include "verifications/traits_union_nombre.h"

namespace rdico {
// dico/formes/categories_formes.h (its label table clashes with the category groups).
bool EstCategorieNominaleOuAssimilee(std::uint16_t categorie);
}  // namespace rdico

namespace {

// Bit of a link's `indicateurs`. Such a link gets only the function and joined-document writers,
// its dependants are not visited, and ChercheFiltreDansArbre leaves out its whole subtree.
constexpr std::uint32_t kLienSaute = 0x100;

// True while a coordination stands in for one of its members. The cast to Coordonnant is valid
// only because EstCoordination is tested first.
bool EstEnVisiteMembre(SArbre* n) {
  return n->EstCoordination() && !static_cast<Coordonnant*>(n)->EstHorsVisiteMembres();
}

// Strict lookup: an empty prism, one outside the module or one without a filter answers false.
// AjoutePrismesGroupes uses it to drop a prism that does not descend from the expected root.
bool EstPrismeSous(IdPrisme p, IdPrisme racine) {
  if (p.EstVide()) return false;
  if (!p.EstDuModule()) return false;
  const Filtre* f = FiltrePourId(p);
  return f && f->DescendantDe(racine);
}

// The two roots of the revision tree used as gates: a word prism is written only when it descends
// from 23, a group prism only when it descends from 24.
const IdPrisme kFiltreCategories(ePrisme{23}), kFiltreGroupes(ePrisme{24});

// The part-of-speech prism of a word that is not verbal, by its category `c`
// and the carrier's category `g`; the group prism in `groupe`. Empty: the
// category's own prism applies.
IdPrisme PrismeDeMot(SArbre* n, const Maman& m, std::uint16_t c, std::uint16_t g, IdPrisme& groupe) {
  Mot* w = n->mot;
  // Used by categories 45 and 51, which set the group before returning. A coordination never gives
  // them a group prism, even when the carrier's category differs.
  const bool autreGroupe = g != c && !n->EstCoordination();
  if (c == 45) {
    if (autreGroupe) groupe = DonneIdPrismePourCategorie(g);
    if (w->EstSymbole()) return ePrismeFR::SignesSymboles;
    return EstSigleDePersonneOuEntreprise(n) ? IdPrisme(ePrismeFR::NomsPropres) : IdPrisme(ePrismeFR::NomsCommuns);
  }
  // Returns before any group is set, so a pronoun keeps an empty `groupe` whatever the carrier's
  // category is.
  if (EstCategoriePronom(c))
    return n->ATraitSyntaxique(4) ? IdPrisme(ePrismeFR::PronomsImpersonnels) : DonneIdPrismePourCategorie(c);
  if (c == 51) {
    if (autreGroupe) groupe = DonneIdPrismePourCategorie(g);
    return n->AInfoFlexionSauf(1641) && !n->AInfoFlexionSauf(1547) ? IdPrisme(ePrismeFR::AdjectifsGentiles)
                                                                   : IdPrisme(ePrismeFR::AdjectifsQualificatifs);
  }
  // The carrier alone can lead here: a word of another category under a carrier of category 53 is
  // still treated as a determiner. The first trait found wins, so a word with both 1072 and 1066
  // gets the possessive prism.
  if (c == 53 || g == 53) {
    if (n->ATrait(1072)) return ePrismeFR::DeterminantsPossessifs;
    if (n->ATrait(1068)) return ePrismeFR::DeterminantsDemonstratifs;
    if (n->ATrait(1066)) return ePrismeFR::DeterminantsDefinis;
    if (n->ATrait(1080) || n->ATrait(1064)) return ePrismeFR::DeterminantsIndefinis;
    return ePrismeFR::DeterminantsAutres;
  }
  // Reached only by the categories not settled above. Syntactic trait 53 or a coordination leaves
  // the group empty.
  if (g != c) groupe = n->ATraitSyntaxique(53) || n->EstCoordination() ? IdPrisme() : DonneIdPrismePourCategorie(g);
  if (c == 35) {
    // Trait 1036 counts only when none of the listed exceptions is present, whereas 1053, 1010,
    // 1026 or 1015 is enough alone.
    if ((n->ATrait(1036) && !n->ATrait(1015) && !n->ATrait(1017) && !n->ATrait(1022) && !n->ATrait(1037) &&
         !n->AInfoFlexionSauf(1677) && !n->AInfoFlexionSauf(1862)) ||
        n->ATrait(1053) || n->ATrait(1010) || n->ATrait(1026) || n->ATrait(1015))
      return ePrismeFR::AdverbesLogiques;
    // Trait 1022 gives the degree prism unless 1037 is there too: 1022 alone gives degree, 1022
    // with 1037 gives the principal prism.
    return !n->ATrait(1022) || n->ATrait(1037) ? IdPrisme(ePrismeFR::AdverbesPrincipaux)
                                               : IdPrisme(ePrismeFR::AdverbesDeDegre);
  }
  if (c == 36) {
    // Outside relation 20, the parent decides for this fixed word: comparative under a parent with
    // syntactic trait 17, logical otherwise, also when there is no parent.
    if (w->EstMotFixe(static_cast<NoMotFixe>(296)) && m.relation != 20) {
      SArbre* p = m.mere ? m.mere->noeud : nullptr;
      return p && p->ATraitSyntaxique(17) ? IdPrisme(ePrismeFR::AdverbesComparatifs)
                                          : IdPrisme(ePrismeFR::AdverbesLogiques);
    }
    return ePrismeFR::AdverbesComparatifs;
  }
  // From here the carrier's category decides. An empty answer does not silence the word: the
  // caller then falls back on the prism of its own category.
  const bool lie170 = m.relation == 170;
  if (g == 5 || g == 6) return lie170 ? IdPrisme() : IdPrisme(ePrismeFR::Prepositions);
  if (g == 143) return lie170 ? IdPrisme() : IdPrisme(ePrismeFR::PronomsRelatifs);
  if (g == 170) return lie170 ? IdPrisme() : IdPrisme(ePrismeFR::ConjonctionsDeSubordination);
  if (g == 70) return ePrismeFR::NumerauxRomains;
  if (w->EstMotFixe(static_cast<NoMotFixe>(462))) return ePrismeFR::ConjonctionsDeCoordination;
  return IdPrisme();
}

// The group prism of the node: the verbal groups emphasise their verb (or
// head word), an incidental clause its head word.
void AjoutePrismeGroupe(SArbre* n, IdPrisme groupe, PassePrismes& p) {
  const std::uint16_t numero = groupe.Numero();
  // The module is checked with the number, since the range 66 to 71 means verbal groups only among
  // the module's own prisms.
  const bool verbal = groupe.EstDuModule() && numero >= 66 && numero <= 71;
  if (!verbal) {
    AjouteBornePrismeNoeud(p.sortie, n, 15, groupe);
    return;
  }
  if (groupe != IdPrisme(ePrismeFR::VerbauxPropIncises)) {
    AjouteBornePrismeExtraitsNoeud(p.sortie, n, 15, groupe);
    return;
  }
  // An incidental clause: over the node's span, its head word emphasised.
  BornePrismeMsg* b = AjouteBornePrismeExtraitsPhrase(p.sortie, n->DonneDebut(), n->DonneFin(), groupe, 17);
  // No bound is made for an empty span, hence the test on `b` before the extract is added.
  if (b && n->mot) b->AjouteExtrait({n->mot->DonneDebut(), n->mot->DonneFin(), kRoleMotDuGroupe});
}

// Part-of-speech and group prisms of the link's node.
void AjoutePrismesGroupes(SArbre* n, const Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  const std::uint16_t c = w->DonneCategorie();
  SArbre* porteur = n->DonneNoeudPorteur();
  const std::uint16_t g = porteur->DonneCategorie();
  SArbre* parent = m.mere ? m.mere->noeud : nullptr;
  // Under relation 170, certain pairs of word and parent categories write neither a word nor a
  // group prism. For example, category 5 under a parent of category 12 stops here, but category 5
  // under 14 goes on.
  if (m.relation == 170 && parent && parent->mot) {
    const std::uint16_t pc = parent->mot->DonneCategorie();
    if ((c == 6 && (pc == 14 || pc == 15)) || (c == 5 && (pc == 12 || pc == 13)) || (c == 170 && pc == 17) ||
        (c == 171 && pc == 10))
      return;
  }
  // Simple numerals never reach the group logic. They get their category's prism over the node, or
  // nothing at all under relations 16, 166 and 202.
  if (EstCategorieNumeraleSimple(c)) {
    if (m.relation != 16 && m.relation != 166 && m.relation != 202)
      AjouteBornePrismeNoeud(p.sortie, n, 7, DonneIdPrismePourCategorie(c));
    return;
  }
  IdPrisme mot, groupe;
  // A verb with trait 1280 enters neither branch: it keeps its category's prism through the
  // fallback below and gets no group.
  if (n->EstVerbe() && !n->ATrait(1280)) {
    SArbre* v = DonneNoeudVerbeConjugue(n);
    const std::uint16_t r = m.relation;
    // The order settles overlaps, because the relation is tested before the verb's mode. A verb in
    // relation 272 whose verbal traits are 16 gets the relative clause prism, not the infinitive
    // one. Relation 0 is the one given to the root, so only a root can become a main verb here
    // unless a link carries 0 itself.
    if (r == 225)
      groupe = ePrismeFR::VerbauxPropParticipiales;
    else if ((r >= 271 && r <= 273) ||
             (r == 284 && DonneIdPrismePourCategorie(g) == IdPrisme(ePrismeFR::VerbauxPropRelatives)))
      groupe = ePrismeFR::VerbauxPropRelatives;
    else if (n->DonneTraitsVerbaux() == 16)
      groupe = ePrismeFR::VerbauxPropInfinitives;
    else if (r == 0 && v && v->mot && v->mot->EstCategorie151Ou206Filtre())
      groupe = ePrismeFR::VerbauxVerbesPrincipaux;
    else if (n->DonneCategorie() != 151)
      groupe = DonneIdPrismePourCategorie(n->DonneCategorie());
  } else if (!n->EstVerbe()) {
    mot = PrismeDeMot(n, m, c, g, groupe);
  }
  if (mot.EstVide()) mot = DonneIdPrismePourCategorie(c);
  if (EstPrismeSous(mot, kFiltreCategories)) {
    // The category lists decide the extent: the whole node for a listed category, otherwise the
    // word alone.
    if (n->EstCategDansListes())
      AjouteBornePrismeNoeud(p.sortie, n, 7, mot);
    else
      AjouteBornePrismeMot(p.sortie, w, mot);
  }
  if (EstPrismeSous(groupe, kFiltreGroupes)) AjoutePrismeGroupe(n, groupe, p);
}

// The gender prisms of nominal words.
void AjoutePrismesGenres(SArbre* n, const Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  if (w->EstAbreviation(true) || w->EstMotFixe(MotFixeCePronDem1392) || n->ATraitSyntaxique(53)) return;
  SArbre* parent = m.mere ? m.mere->noeud : nullptr;
  if (m.relation == 295 && parent && parent->EstMotIlEtGenreEgal1EtTraitSyntaxique4EtAutres(n)) return;
  if (!rdico::EstCategorieNominaleOuAssimilee(w->DonneCategorie()) || !AccepteGenre(m, w)) return;
  // Genders other than 1 and 2 write nothing, so a word of gender 3 gets no highlight even when
  // AccepteGenre lets it through.
  const std::uint8_t genre = w->DonneGenre();
  if (genre == 2) AjouteBornePrismeMot(p.sortie, w, ePrismeFR::GenresFeminin);
  if (genre == 1) AjouteBornePrismeMot(p.sortie, w, ePrismeFR::GenresMasculin);
}

// The syntactic-function prism of the link.
void AjoutePrismeComplementAdverbial(SArbre* n, const Maman& m, PassePrismes& p) {
  // The group's own link already gets the function prism. Without this test it would be written
  // again for each simple member visited through the group, and for nested coordinations, which
  // come with mark 1.
  if (EstEnVisiteMembre(n) || m.marque == 1) return;
  SArbre* parent = m.mere ? m.mere->noeud : nullptr;
  if ((m.indicateurs & kLienSaute) && parent && parent->mot &&
      (parent->mot->EstMotFixe(MotFixeVoici) || parent->mot->EstMotFixe(MotFixeVoilaV)))
    return;
  if (n->ATraitSyntaxique(53)) return;
  const IdPrisme f = DonneIdPrismePourRelation(m.relation);
  if (f.EstVide()) return;
  // Only the adverbial prism has these exceptions: relations 63 and 69 yield to a probable noun
  // before the node, 64 and 65 to a following adjective when the node has trait 374.
  if (f == IdPrisme(ePrismeFR::ComplAdverbiaux)) {
    if ((m.relation == 63 || m.relation == 69) && n->TrouveMotPrecedent(EstNomProbable)) return;
    if ((m.relation == 64 || m.relation == 65) && n->ATrait(374) &&
        n->TrouveMotSuivant(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse))
      return;
  }
  AjouteBornePrismeNoeud(p.sortie, n, 15, f);
}

// The dependents of the node's carrier, in link order, but member links of
// a coordination seen as a group.
void VisiteDependants(SArbre* n, Maman& m, PassePrismes& p, bool sansMembres) {
  // The links are read on the carrier, not on the node itself, as in the other tree walks here.
  SArbre* porteur = n->DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (!l.dependant || (sansMembres && l.relation == 2)) continue;
    // `fils` lives for one iteration and holds the address of `m`. A writer may follow `mere`
    // during the call but must not keep the pointer afterwards.
    Maman fils{&m, l.dependant, l.relation, l.indicateurs, 0};
    l.dependant->AppliquePrismesEtStyle(p.contexte, fils, p);
  }
}

// Clears lexical trait 85 on the tree's words, counting up to three; a
// segment of more than two vexing words gets framework prism 40.
void CompteMotsVexants(SArbre* racine, PassePrismes& p) {
  int nombre = 0;
  Mot* premier = nullptr;
  // An explicit stack stands in for recursion. The link pushed last is popped first, so `premier`
  // is the first marked word in that order, not necessarily in the text.
  std::vector<SArbre*> pile{racine};
  while (!pile.empty() && nombre < 3) {
    SArbre* n = pile.back();
    pile.pop_back();
    if (n->mot && n->mot->ATraitLexical85()) {
      n->mot->MetsTraitLexical85(false);
      if (!premier) premier = n->mot;
      ++nombre;
    }
    SArbre* porteur = n->DonneNoeudPorteur();
    for (int i = 0; i < porteur->nbLiens; ++i)
      if (porteur->liens[i].dependant) pile.push_back(porteur->liens[i].dependant);
  }
  // Two marked words give nothing, three give one bound. Past this test `premier` is set.
  if (nombre <= 2) return;
  // The root's span is the default, kept when DonneEtendueSegment finds no segment for the word.
  int debut = racine->DonneDebut(), fin = racine->DonneFin();
  DonneEtendueSegment(premier, debut, fin);
  AjoutePrismeTonVexantSegment(racine, p, debut, fin);
}

}  // namespace

// Writes up to two independent bounds: the participle prism on the word itself, for category 205
// or 208, then a tense prism chosen from the carrier, which must be a verb.
void AjoutePrismeParticipePasse(SArbre* n, PassePrismes& p) {
  if (n->ATraitSyntaxique(53)) return;
  Mot* w = n->mot;
  if (w->EstCategorie(208) || w->EstCategorie(205)) AjouteBornePrismeMot(p.sortie, w, ePrismeFR::ParticipePasse);
  SArbre* membre = n->DonneNoeudPorteur();
  if (!membre->EstVerbe() || membre->ATrait(1280) || !membre->mot || membre->mot->EstOrigineEntre1Et5(false)) return;
  std::uint8_t saute = 0;
  SArbre* aux = n->DonneAuxiliaireEtDrapeau(&saute);
  const std::uint8_t t = membre->DonneTempsCompose(), modes = membre->DonneTraitsVerbaux();
  IdPrisme prisme;
  bool extension = false, trait1 = false;
  // Chooses the tense prism from the verb itself when there is no auxiliary, or when the verb has
  // syntactic trait 1 and no dependant 54 or 53. In the other cases the auxiliary decides.
  // `trait1` remembers the middle case, because its bound goes on the auxiliary alone.
  if (!aux) {
    ChoisitPrismeTemps(membre, t, modes, prisme, extension);
  } else if (!membre->DonneDependant(54) && !membre->DonneDependant(53) && membre->ATraitSyntaxique(1)) {
    ChoisitPrismeTemps(membre, t, modes, prisme, extension);
    trait1 = true;
  } else {
    ChoisitPrismeTempsAuxiliaire(aux, t, modes, prisme);
  }
  if (prisme.EstVide()) return;
  Mot* mot = membre->mot;
  // The order matters: `trait1` comes before `saute`. With `saute` set the whole member is
  // covered; otherwise the bound runs from the auxiliary's useful start to the end of the verb.
  if (aux && trait1) {
    AjouteBornePrismeNoeud(p.sortie, aux, 1, prisme);
  } else if (aux && saute) {
    AjouteBornePrismeNoeud(p.sortie, membre, 1, prisme);
  } else if (aux) {
    AjouteBornePrisme(p.sortie, aux->DonneDebutUtile(), mot->DonneFin(), prisme);
  } else {
    // `extension` stretches the bound to the right dependant 100 if there is one. A verb over [10,
    // 14) with such a dependant ending at 22 gives [10, 22), and without it [10, 14).
    SArbre* infinitif = extension ? membre->DonneDependantDroite(100) : nullptr;
    AjouteBornePrisme(p.sortie, mot->DonneDebut(), infinitif ? infinitif->DonneFin() : mot->DonneFin(), prisme);
  }
}

void AjoutePrismesAccords(SArbre* n, Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  if (w->EstOrigineEntre1Et5(false)) return;
  SArbre* sujet = n->EstVerbe() && p.contexte ? p.contexte->TrouveSujet(&m) : nullptr;
  SArbre* parent = m.mere ? m.mere->noeud : nullptr;
  // Here the parent controls the agreement and the node's word is the one that agrees.
  if (m.relation == 122 && parent && parent->mot && n->EstAttributCompatible(parent))
    AjoutePrismeAccordExtraits(p.sortie, parent->mot->DonneDebut(), parent->mot->DonneFin(), w->DonneDebut(),
                               w->DonneFin(), ePrismeFR::AccordsDeterminantNom);
  // The found subject counts only if the verb also has a dependant in relation 295, and nothing is
  // written when the auxiliary lookup sets `saute`.
  if (sujet && n->DonneDependant(295)) {
    std::uint8_t saute = 0;
    n->DonneAuxiliaireEtDrapeau(&saute);
    if (!saute) AjoutePrismeAccordSujet(p.sortie, sujet, DonneNoeudVerbeConjugue(n), 18, ePrismeFR::AccordsVerbeSujet);
  }
}

bool AccepteGenre(const Maman& lien, Mot* mot) {
  if (!mot || !lien.noeud) return false;
  const std::uint16_t c = mot->DonneCategorie(), g = lien.noeud->DonneCategorie();
  // The carrier can refuse by itself, before the word's own category is looked at.
  if (EstCategorieDansGroupe(g, 582) || g == 53) return false;
  switch (c) {
    case 73:
    case 74:
    case 84:
    case 85:
    case 87:
    case 89:
    case 90:
    case 91:
    case 92:
    case 100:
    case 108:
    case 110:
    case 119:
    case 122:
    case 126:
    case 128:
    case 131:
    case 145:
    case 48:
    case 49:
      return false;
    case 120:
      return mot->DonneGenre() == 3;
    case 75:
      return mot->EstMotFixe(MotFixePremier);
    // `break` leads to the test on 68 below, which accepts these categories once their person or
    // number condition holds.
    case 109:
    case 112:
      if (mot->DonnePersonnes() != 4) return false;
      break;
    case 148:
    case 149:
      if (mot->DonneNombre() != 1) return false;
      break;
    default:
      break;
  }
  // Category 68 is refused unless it proves itself: no trait 1212, at least one of the four marks
  // below, and a relation other than 212.
  if (c != 68) return true;
  if (mot->ATrait(1212)) return false;
  if (mot->AInfoFlexionSauf(1783) || EstCategNomPropre68EtInfoFlexion1811(mot) || EstCategNomPropre68EtTrait1415(mot) ||
      mot->AInfoFlexionSauf(1560))
    return lien.relation != 212;
  return false;
}

void SArbre::AppliquePrismesDuNoeud(ContexteAnalyse* c, Maman& m, PassePrismes& p) {
  if (!mot) return;
  // AjoutePrismesTonVexant may set lexical trait 85, which is counted after the whole visit. The
  // semantic and inclusive writers stay outside the inner test, so they also run on a coordination
  // that takes no other prisms.
  if (!(m.indicateurs & kLienSaute)) {
    if (!EstCoordinationSansPrisme()) {
      AjoutePrismesVerbesTernes(this, m, p);
      AjoutePrismesStyleConcision(this, m, p);
      AjoutePrismeParentheses(this, m, p);
      AjoutePrismesStructures(this, m, p);
      AjoutePrismesDivers(this, m, p);
      AjoutePrismesGroupes(this, m, p);
      AjoutePrismeParticipePasse(this, p);
      AjoutePrismesGenres(this, m, p);
      AjoutePrismesAccords(this, m, p);
      AjoutePrismesTonVexant(this, m, p);
    }
    AjoutePrismesSemantiques(c, m, &p.sortie, nullptr);
    AjoutePrismesInclusifs(this, m, p);
  }
  AjoutePrismeComplementAdverbial(this, m, p);
  AjoutePrismesPieceJointe(this, m, p);
}

void SArbre::AppliquePrismesEtStyle(ContexteAnalyse* c, Maman& m, PassePrismes& p) {
  // A word with morphological flag 1 silences its own node only; its dependants are still visited.
  if (!(mot && mot->EstDrapeauMorpho1())) AppliquePrismesDuNoeud(c, m, p);
  if (!(m.indicateurs & kLienSaute)) VisiteDependants(this, m, p, false);
}

// The group's own link gets the writers of every node; a nested
// coordination member is visited as a link of its own (mark 1), a simple
// member through the group posing as it.
void Coordonnant::AppliquePrismesEtStyle(ContexteAnalyse* c, Maman& m, PassePrismes& p) {
  AppliquePrismesDuNoeud(c, m, p);
  VisiteMembres([&](SArbre* membre, bool coordination) {
    if (coordination) {
      // The nested group receives the outer group's parent, relation and flags, so its writers see
      // the same context as the outer group. Mark 1 keeps it from repeating the function prism.
      Maman lien{m.mere, membre, m.relation, m.indicateurs, 1};
      membre->AppliquePrismesEtStyle(c, lien, p);
    } else {
      // The qualified name is needed: a plain call would come back to this override and recurse
      // without end.
      SArbre::AppliquePrismesEtStyle(c, m, p);
    }
    return true;
  });
  // Member links, relation 2, are left out because the members were just visited above.
  if (!(m.indicateurs & kLienSaute)) VisiteDependants(this, m, p, true);
}

// Depth-first search that stops at the first hit: `trouve` is shared by reference through the
// recursion and ends every loop still open. A node that cannot be tested itself, such as one
// without a word, still has its dependants searched.
void SArbre::ChercheFiltreDansArbre(ContexteAnalyse* c, Maman& m, PassePrismes& p, bool& trouve) {
  if (trouve) return;
  if (mot && !mot->EstDrapeauMorpho1() && !(m.indicateurs & kLienSaute) && TesteFiltrePrisme(c, m, p)) trouve = true;
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens && !trouve; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (!l.dependant || (l.indicateurs & kLienSaute)) continue;
    Maman fils{&m, l.dependant, l.relation, l.indicateurs, 0};
    l.dependant->ChercheFiltreDansArbre(c, fils, p, trouve);
  }
}

void PasseResultatPrismes(SArbre* racine, ContexteAnalyse* contexte, ResAnalyseImpl& resultat,
                          std::vector<BornePrismeMsg*>& bornes) {
  if (!racine) return;
  PassePrismes p{SortiePrismes{resultat, bornes}, contexte};
  // The root link has no `mere`, which is why writers test it before climbing.
  Maman m{nullptr, racine, 0, 0, 0};
  racine->AppliquePrismesEtStyle(contexte, m, p);
  CompteMotsVexants(racine, p);
  FinitPasseStyle(racine, p);
}
