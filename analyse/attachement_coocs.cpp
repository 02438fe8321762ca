// Co-occurrence attachments (relation 9): one node per kind the head still
// expects, each accepted through the head's co-occurrence state; the code
// evaluation of the co-occurrence lists; the node's co-occurrence state.
#include "analyse/attachement_coocs.h"

#include "analyse/alertes_cooc_texte.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "analyse/table_regles.h"
#include "constantes/ensemble_plages.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "cooc/alertes_cooc.h"
#include "mots/alerte_usage.h"
#include "mots/message_detection.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "verifications/accord.h"

namespace {

bool EstMotFixe(SArbre* n, int numero) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(numero)); }

bool Parmi(std::uint16_t c, std::initializer_list<std::uint16_t> l) {
  for (std::uint16_t x : l)
    if (x == c) return true;
  return false;
}

std::uint16_t CategorieMot(SArbre* n) { return n && n->mot ? n->mot->DonneCategorie() : 0; }

// «et», «ou» or «ni» joining clauses that are each taken alone as a clause object («pourquoi il part
// et où il va», «ni où il va ni quand il rentre»), or infinitives each opened by their interrogative
// («comment commencer et comment finir», «quoi dire ni comment le dire»); a member may itself be such
// a coordination.
bool EstCoordinationDePropositionsObjets(SArbre* n) {
  if (!n->EstCoordination() || !coord::EstGenre(n, 4 | 8 | 16)) return false;
  int membres = 0;
  for (int i = 0; i < n->nbLiens; ++i) {
    if (n->liens[i].relation != 2) continue;
    SArbre* m = n->liens[i].dependant;
    const bool infinitifInterrogatif = m->EstInfinitifNonIntroduit() && AInterrogatifOuRelation70EnTete(m);
    if (!EstCoordinationDePropositionsObjets(m) && !ArbreEstConditionEtCoocDrapeauEtCondition(m) &&
        !infinitifInterrogatif)
      return false;
    ++membres;
  }
  return membres >= 2;
}

// The node-side services of the co-occurrence dictionary.
bool ServiceAccepteDependant(ContexteAnalyse* c, int mode, int genre, std::uint16_t code, SArbre* d, SArbre* t,
                             std::uint16_t option, std::uint8_t* arret) {
  return c && d && t && c->AccepteDependantCooc(mode, genre, code, d, t, option, arret, false);
}
bool ServiceVerifieListe(SArbre* noeud, ContexteAnalyse* c, const LstCondCooc& liste, SArbre* autre, int genre,
                         ResultatCooc* resultat) {
  return !noeud || noeud->VerifieListeConditions(c, liste, autre, genre, resultat);
}
bool ServiceGardeCe(SArbre* tete) {
  if (!tete) return false;
  SArbre* sujet = tete->DonneDependant(295);
  return EstMotFixe(sujet, MotFixeCePronDem1393) && tete->ATraitSyntaxique(1) &&
         (tete->ATrait(2497) || tete->ATrait(2496));
}
bool ServiceEstIlImpersonnel(SArbre* d) { return d && d->ATraitSyntaxique(4) && EstMotFixe(d, MotFixeIl); }
bool ServiceEstNeutre(SArbre* n) { return n->ATraitSyntaxique(53); }

// The condition codes that test the node itself: its lexical gender (forced
// in the government mode), its person, the relations of its dependants.
bool ServiceVerifieCodeNoeud(ContexteAnalyse*, const typCondCooc& e, SArbre* n, SArbre*, ResultatCooc*) {
  const bool alerte = e.mode == 2 || e.mode == 3;
  const bool neutre = alerte && n->ATraitSyntaxique(53);
  switch (e.code) {
    case 2243:
    case 2244:
    case 2245: {
      if (neutre) return false;
      const std::uint8_t g = e.code == 2245 ? 2 : 1;
      if (e.mode != 2) return (n->DonneGenreLex() & g) != 0;
      if (n->DonneGenreLex() == 3) n->ImposeGenre(g, true);
      return true;
    }
    case 2365: {
      if (neutre) return false;
      const std::uint32_t k = e.sousListe & 0xFFFF;
      return (n->DonnePersonne() & (k == 3 ? 0x4 : k == 2 ? 0x2 : 0x1)) != 0;
    }
    case 2367:
      if (neutre) return true;
      if (!(e.sousListe & 3)) return false;
      return (!(e.sousListe & 1) || n->DependantsGaucheTousParmiCodes(false, {317})) &&
             (!(e.sousListe & 2) || n->DependantsDroiteTousParmiCodes(false, {147}));
    default:
      return true;
  }
}

SArbre* ServiceNoeudDuLien(Maman* m) { return m ? m->noeud : nullptr; }

bool EstRelationComplementCooc(SArbre*, std::uint16_t r) { return r >= 57 && r <= 60; }

// «lequel», «laquelle», «lesquels», «lesquelles», unlike «auquel» or
// «duquel», which hold their preposition: a fronted interrogative that may be
// the object («Lequel préfères-tu ?»). Of the words of category 114, they
// are those whose lemma starts with «l».
bool EstLequelObjet(const SArbre* n) {
  if (!n->mot) return false;
  const kdt::ChaineN& lemme = n->mot->DonneFormeCanonique();
  return !lemme.EstVide() && lemme[0] == u'l';
}

}  // namespace

// The subject kinds go through the subject searches of the record; the
// complement places take their dependant of that rank (in order, relations
// 57 to 60); the other kinds their dependant of the kind's relation.
SArbre* TrouveNoeudSelonRelationCooc(SArbre* noeud, ContexteAnalyse* c, int genre, Maman* maman, int* genreTrouve,
                                     int occurrence, int) {
  if (!noeud || genre < 0 || genre > 15) return nullptr;
  if (genreTrouve) *genreTrouve = genre;
  SArbre* lie = nullptr;
  if (genre == 0 || ((genre == 1 || genre == 14) && noeud->ATraitSyntaxique(1))) {
    if (c && maman) {
      lie = c->TrouveSujet(maman);
      if (!lie) lie = c->TrouveSujetDuParticipe(maman);
    }
  } else if (DonneTypeRelationCooc(genre, 0) == 57) {
    int compteur = occurrence < 1 ? 1 : occurrence;
    lie = noeud->TrouveNiemeDependantAvecRelation(EstRelationComplementCooc, &compteur, false);
  } else if (const std::uint16_t r = DonneTypeRelationCooc(genre, 0)) {
    lie = noeud->DonneDependant(r);
  }
  return lie == noeud ? nullptr : lie;
}

namespace {

SArbre* ServiceTrouveNoeudLie(SArbre* noeud, ContexteAnalyse* c, int genre, Maman* maman, int* genreTrouve,
                              int occurrence, int mode) {
  return TrouveNoeudSelonRelationCooc(noeud, c, genre, maman, genreTrouve, occurrence, mode);
}

// The alert gate: the context's word-alert acceptance for the record's link.
bool ServiceAccepteAlerte(ContexteAnalyse* c, std::uint16_t type, bool, Maman* m) {
  return c && c->AccepteAlerteMot(type, m);
}

// Weak node: no fixed link, weight 72 or less, and no direct dependant
// (incident links aside) that weighs the same.
bool ServiceEstNoeudFaible(Maman* m) {
  SArbre* n = m ? m->noeud : nullptr;
  if (!n || n->AUnLienFige() || n->poids > 72) return false;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.dependant && !EstRelationIncidente(l.relation) && l.dependant->poids == n->poids) return false;
  }
  return true;
}

bool ServiceEstCoordinationSujetsDoubles(Maman* m) {
  return m && m->noeud && m->EstCoordinationDeuxMembresTrait2681AvecSujetDistribue();
}

// Raises the alert with its dictionary text on `mot`, or, for a pleonasm
// (112), on the related word, unless that word is an adverb modified on its
// left (relations 20, 25) under a verb: then nothing is raised.
void ServiceSignaleAlerte(ContexteAnalyse* c, const typAlerte& alerte, Maman* m, Mot* mot, SArbre* cible) {
  if (!mot) return;
  SArbre* noeud = m ? m->noeud : nullptr;
  typContexte message;
  kdt::ChaineN suggestion;
  bool explication = false;
  Mot* motMessage = nullptr;
  LisTexteAlerteCooc(c, alerte.typeAlerte, alerte.referenceMessage, message, &explication, noeud, &motMessage, true,
                     mot, &suggestion);
  Mot* marque = motMessage ? motMessage : mot;
  if (!motMessage && alerte.typeAlerte == 112 && cible && cible->mot && !cible->EstCoordination() &&
      !cible->mot->ADrapeaux(16)) {
    if (noeud && noeud->mot && noeud->mot->DonneCategorie() == 151 &&
        EstCategorieAdverbe(cible->mot->DonneCategorie()) &&
        (cible->DonneDependantGauche(20) || cible->DonneDependantGauche(25)))
      return;
    marque = cible->mot;
  }
  ConstruitMessageAlerteUsage(c, marque, alerte.typeAlerte, nullptr, message.texte.EstVide() ? nullptr : &message,
                              explication, IdReglage(), TypeSuggestion{suggestion, 0});
}

}  // namespace

void InstalleServicesCoocAnalyse() {
  ServicesCooc s;
  s.accepteDependant = ServiceAccepteDependant;
  s.verifieListe = ServiceVerifieListe;
  s.gardeCe = ServiceGardeCe;
  s.estIlImpersonnel = ServiceEstIlImpersonnel;
  s.estNeutre = ServiceEstNeutre;
  s.verifieCodeNoeud = ServiceVerifieCodeNoeud;
  s.noeudDuLien = ServiceNoeudDuLien;
  s.trouveNoeudLie = ServiceTrouveNoeudLie;
  s.accepteAlerte = ServiceAccepteAlerte;
  s.estNoeudFaible = ServiceEstNoeudFaible;
  s.estCoordinationSujetsDoubles = ServiceEstCoordinationSujetsDoubles;
  s.signaleAlerte = ServiceSignaleAlerte;
  InstalleServicesCooc(s);
}

// ---- The node's state ----------------------------------------------------------------------

void SArbre::DupliqueCoocs(ContexteAnalyse*, Tas* tas) {
  if (coocs && tas) coocs = SCoocs::Clone(coocs, *tas);
}

// The link taken by the state: its kind found unchecked, met conditions re-tested on the record's node.
void SArbre::TransmetCoocsDuLien(int genre, SArbre*, std::uint16_t, Maman* m) {
  if (!coocs || genre < 0 || genre > 15) return;
  coocs->AjouteRelationsSansVerification(static_cast<std::uint16_t>(1u << genre));
  coocs->FiltreConditionsSatisfaites(m);
}

void SArbre::TransmetCoocsAuDependant(SArbre* dependant, int genre, Maman* m) {
  if (!dependant) return;
  SArbre* porteur = DonneNoeudPorteur();
  const int i = porteur->DonneIndiceLien(dependant);
  dependant->TransmetCoocsDuLien(genre, this, i < 0 ? 0 : porteur->liens[i].relation, m);
}

// Bits of relation kinds: 1 the subject (kind 0), 32 the reflexive (kind 5),
// 256 the real subject (kind 8); 2304 kinds 8 and 11; 2336 kinds 5, 8 and 11.
void SArbre::PrepareCoocsVerbe(ContexteAnalyse* c) {
  if (!coocs) return;
  const std::uint8_t m = DonneTraitsVerbaux();
  if (ATraitSyntaxique(42)) coocs->AjouteRelationsSansVerification(1);
  if (ATrait(1289) || m == 8) {
    // An imperative has no subject.
    coocs->AjouteRelationVerifiee(c, 0, 2616, true, false, nullptr, nullptr);
    coocs->RetireConditionsDeMasque(256);
  } else if (m & 32) {
    coocs->AjouteRelationsSansVerification(1);
    coocs->RetireConditionsDeMasque(256);
  } else if (!(m & 16) && DonneCategorie() == 208) {
    // A past participle without auxiliary: the noun it qualifies stands for
    // its subject (and object), which it does not take.
    if (ATrait(2671) || ATrait(4402)) {
      coocs->AjouteRelationVerifiee(c, 0, 2616, true, false, nullptr, nullptr);
      coocs->AjouteRelationsSansVerification(32);
      coocs->RetireConditionsDeMasque(2304);
    } else {
      if (ATrait(2665) || ATrait(2666)) {
        coocs->AjouteRelationVerifiee(c, 0, 2616, true, false, nullptr, nullptr);
        coocs->AjouteRelationVerifiee(c, 1, 2616, true, false, nullptr, nullptr);
      } else {
        coocs->AjouteRelation(c, 1, false, false);
        coocs->AjouteRelation(c, 0, false, false);
      }
      coocs->RetireConditionsDeMasque(2336);
    }
    MetsTraitSyntaxique(1, true);
  }
  // The bare infinitive of «être» is the participle's alone («j'ai été voir»).
  if (EstMotFixe(this, MotFixeEtreV) && DonneCategorie() != 205) coocs->RetireConditionsDeMasque(128);
  coocs->FiltreSelonArbre(this);
}

std::uint8_t SArbre::PrepareCoocsSelonTete(SArbre* tete, bool* clone, Tas* tas) {
  if (tete->ATraitSyntaxique(5)) MetsTraitSyntaxique(5, true);
  const std::uint8_t m = tete->DonneTraitsVerbaux();
  if (m != 32 || !coocs) return m;
  if (!*clone) {
    DupliqueCoocs(nullptr, tas);
    *clone = true;
  }
  if (!coocs) return m;
  coocs->AjouteRelationsSansVerification(1);
  coocs->RetireConditionsDeMasque(256);
  return m;
}

bool SArbre::VerifieConditionCoocSansLien(std::uint16_t code) {
  return ArbreSatisfaitCondition(this, nullptr, code, true);
}

// The state's masks: kinds still expected (principal flags), kinds found.
bool SArbre::ACoocDrapeauPrincipal(unsigned masque) { return coocs && (coocs->relationsAttendues & masque); }
bool SArbre::ACoocDrapeau(unsigned masque) { return coocs && (coocs->relationsTrouvees & masque); }

// A condition (0 every, 1 pending, else met) of the kind admits the code.
int SArbre::EvalueConditionsCooc(ContexteAnalyse* c, int genre, Maman* lien, SArbre* dependant, std::uint8_t* poids) {
  std::uint8_t p = 128;
  if (!coocs || !coocs->DonnePoidsSelonRelation(c, genre, lien, dependant, p)) return 0;
  if (poids) *poids = p;
  return 1;
}

int SArbre::DonneCoocsSelon(std::uint16_t genre, std::uint16_t code, int selecteur) {
  return coocs && coocs->ACoocSelon(genre, code, selecteur, false, false, true);
}

std::uint16_t SArbre::DonneCategorieCooc() const {
  const std::uint16_t c = DonneCategorie();
  return c == 45 && EstDetermine() ? 510 : c;
}

bool SArbre::VerifieListeConditions(ContexteAnalyse* contexte, const LstCondCooc& liste, SArbre* autre, int genre,
                                    ResultatCooc* resultat) {
  return liste.Verifie(contexte, this, autre, genre, resultat);
}

// ---- Attachment --------------------------------------------------------------------------------

namespace {

// Every kind of `attendues` is refused whatever the rule state; `refusees`
// gets the kinds found refused (all of them, or those before the first
// admitted one).
bool AucunGenreCoocPossible(ContexteAnalyse* c, SArbre* tete, SArbre* d, std::uint16_t attendues,
                            std::uint16_t relation, std::uint16_t& refusees) {
  for (unsigned i = 0; i < 16 && (attendues >> i); ++i) {
    if (!((attendues >> i) & 1)) continue;
    if (!AttachementCoocRefuse(tete->coocs, c, tete, d, static_cast<int>(i), relation)) return false;
    refusees |= static_cast<std::uint16_t>(1u << i);
  }
  return true;
}

}  // namespace

bool NeRattacheRienParCoocs(const SArbre* tete) {
  if (!tete->coocs) return true;
  // A coordination builds on its members' own states, none of them a
  // coordination (RattachePourGenreCooc): without them no kind can build,
  // and the rule's test, asked member by member, would be asked in vain.
  if (tete->EstCoordination() &&
      (tete->AUnMembreCoordination() || !static_cast<const Coordonnant*>(tete)->CoocsMembres))
    return true;
  // A head that expects no kind builds nothing: its rule's test, which
  // changes only the rule state that the next trial resets, is not asked.
  return tete->coocs->relationsAttendues == 0;
}

namespace {
// The pair that NeRattacheRienParCoocsA last found open (a head that is not
// a coordination) and the kinds it found refused, which the pair's trial
// reads again in RattacheParCoocs. Forgotten at the end of each list of a
// pair's rules: it names only trees of a pair being tried.
struct OuvertureCoocs {
  const SArbre* tete = nullptr;
  const SArbre* dependant = nullptr;
  std::uint16_t refusees = 0;
};
thread_local OuvertureCoocs ouvertureCoocs;
}  // namespace

bool NeRattacheRienParCoocsA(ContexteAnalyse* c, SArbre* tete, SArbre* d) {
  if (NeRattacheRienParCoocs(tete)) return true;
  if (tete->EstCoordination()) return false;
  std::uint16_t refusees = 0;
  if (AucunGenreCoocPossible(c, tete, d, tete->coocs->relationsAttendues, 9, refusees)) return true;
  ouvertureCoocs = {tete, d, refusees};
  return false;
}

void OublieOuvertureCoocs() { ouvertureCoocs = {}; }

void SArbre::RattacheParCoocs(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, int mode,
                              Liste<SArbre>* sortie) {
  if (NeRattacheRienParCoocs(this)) return;
  const std::uint16_t attendues = coocs->relationsAttendues;
  // Nor does a head whose every expected kind the check refuses before
  // reading the rule state (most dependants are absent from the word's own
  // relation lists).
  std::uint16_t refusees = 0;
  if (!sortie && !EstCoordination()) {
    const OuvertureCoocs& o = ouvertureCoocs;
    if (o.tete == this && o.dependant == d && regle->relation == 9)
      refusees = o.refusees;
    else if (AucunGenreCoocPossible(c, this, d, attendues, regle->relation, refusees))
      return;
  }
  if (!sortie && !EvalueRegle(c, regle, d)) return;
  EtatContexteAnalyse sauve;
  c->SauveEtat(&sauve);
  for (unsigned i = 0; i < 16 && (attendues >> i); ++i) {
    if (!((attendues >> i) & 1)) continue;
    if (i > 0) c->RestaureEtat(sauve);
    // A kind the check above refused is refused again (that refusal reads
    // no rule state): it would build nothing and leave the context as it is.
    if ((refusees >> i) & 1) continue;
    const MarqueTas marque = MarqueTas::Prends(*tas);
    SArbre* n = RattachePourGenreCooc(c, d, i, regle, tas, mode, sortie == nullptr);
    if (!n) continue;
    if (sortie) {
      if (c->analyseur) c->analyseur->DedoublonneArbre(&n, marque);
      sortie->Ajoute(n);
    } else {
      c->analyseur->AjouteArbre(n, marque, true, 0, d, nullptr);
    }
    MarqueGenreCooc(c, i);
  }
}

void MarqueGenreCooc(ContexteAnalyse* c, unsigned genre) {
  if (c->poids < 96) return;
  const auto m = static_cast<std::uint16_t>(genre == 6 || genre == 12 || genre == 13 ? 1u << 6 : 1u << genre);
  c->marquesCoocs[0] |= m;
  if (c->fige) c->marquesCoocs[1] |= m;
}

SCoocs* SArbre::VerifieCoocRelation(ContexteAnalyse* c, SArbre* tete, SCoocs* etat, int genre, const Regle* regle,
                                    Tas* tas) {
  const std::uint16_t categorie = regle ? regle->CategorieDependant() : DonneCategorie();
  SCoocs* s = VerifieAttachementCoocs(etat, c, tete, this, genre, categorie, regle && regle->teteAGauche,
                                      regle ? regle->relation : 9, *tas, false, 0, nullptr);
  if (s) {
    std::uint8_t poids = 128;
    s->CalculePoids(poids, false);
    c->poids = poids;
  }
  return s;
}

SArbre* SArbre::RattachePourGenreCooc(ContexteAnalyse* c, SArbre* d, unsigned genre, const Regle* regle, Tas* tas,
                                      int mode, bool sansListe) {
  SCoocs* etat = d->VerifieCoocRelation(c, this, coocs, static_cast<int>(genre), regle, tas);
  if (!etat) return nullptr;
  const std::uint16_t relation = DonneTypeRelationCooc(static_cast<int>(genre), d->DonneCategorie());
  SArbre* n = CreeArbreRattache(this, c, d, relation, mode, false, false, false, false, tas);
  n->coocs = etat;
  bool clone = true;
  n->CalculeTraits(c, this, d, relation, mode != 0, regle->masque | DonneTraitsRelationCooc(static_cast<int>(genre)),
                   &clone, tas, sansListe);
  if (regle->facteurPoids) n->poids = MultipliePoids(n->poids, regle->facteurPoids);
  // An infinitive has no subject yet for its reflexive to agree with: a
  // first- or second-person pronoun is rather its object («je veux te voir»),
  // where the verb still expects one.
  if (relation == 287 && DonneTraitsVerbaux() == 16 && ACoocDrapeauPrincipal(1u << 1) && !DonneDependant(295) &&
      (d->DonnePersonne() & 3))
    n->poids = MultipliePoids(n->poids, 96);
  // «se» there stays the reflexive, where the verb has one («ils veulent se
  // voir»), rather than its object.
  if (relation == 81 && DonneTraitsVerbaux() == 16 && ACoocDrapeauPrincipal(1u << 5) && !DonneDependant(295) &&
      d->mot && d->mot->EstCategorie(108) && !(d->DonnePersonne() & 3))
    n->poids = MultipliePoids(n->poids, 96);
  // Departure: «rien» or «personne» as the object is a negative word of the verb, which then awaits its «ne»
  // as with «pas» («On a rien vu», «Il y a personne»).
  if ((relation == 81 || relation == 297) && EstIndefiniNegatifNu(d)) n->MetsTraitSyntaxique(8, true);
  return n;
}

// ---- The category filter and the code evaluation -------------------------------------------

namespace {

// The category lists of AccepteCategorieSelonRelation, as switches: every
// co-occurrence check of a dependant asks them.
bool EstCategorieExclueHorsSujet(std::uint16_t c) {
  switch (c) {
    case 113:
    case 114:
    case 117:
    case 118:
    case 122:
    case 130:
    case 359:
    case 373:
    case 374:
      return true;
    default:
      return false;
  }
}
bool EstCategorieExclueHorsGenres6Et14(std::uint16_t c) {
  switch (c) {
    case 413:
    case 143:
    case 33:
    case 35:
    case 37:
    case 38:
    case 94:
    case 349:
    case 458:
    case 459:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool SArbre::AccepteCategorieSelonRelation(int k, std::uint16_t c, std::uint8_t* arret) {
  auto exclut = [&] {
    if (arret) *arret = 1;
    return false;
  };
  // Departure: a fronted «lequel» (114) is also the object («Lequel préfères-tu ?»).
  if (k != 0 && !(k == 1 && c == 114 && EstLequelObjet(this)) && EstCategorieExclueHorsSujet(c)) return exclut();
  bool etape5 = false;
  if (k != 6 && k != 14) {
    if (EstCategorieExclueHorsGenres6Et14(c)) return exclut();
    if (c == 36) {
      if (k != 1 && k != 8) return exclut();
      etape5 = true;
    }
  }
  if (!etape5) {
    if (c == 460) {
      if (k > 1) return exclut();
    } else {
      if (k != 2 && k != 9 && c == 357) return exclut();
      if (!(k == 1) && c == 121) return exclut();
    }
  }
  if (mot && MotDrapeauMorpho2() && (EstMotFixe(this, 459) || EstMotFixe(this, 1417))) {
    if (k != 0 && k != 11) return false;
  } else if (k == 7) {
    return true;
  }
  if (c == 422) return exclut();
  return true;
}

bool SArbre::GouverneMot(ContexteAnalyse*, SArbre* d, int genre) {
  if (!mot || !d || !d->mot) return false;
  const auto n = static_cast<std::uint32_t>(d->DonneNoMotTete());
  if (genre == 1) return mot->AMotCoocRelation1(n);
  if (genre == 8) return mot->AMotCoocRelation8(n);
  return false;
}

namespace {

// A noun French does not take bare as an object or attribute (given by the lexicon build).
constexpr std::int32_t kTraitNomJamaisNu = 4992;

// A bare noun that also reads as a stressed personal pronoun: «moi» is «le
// moi» only with a determiner.
bool EstNomLuPourPronomTonique(SArbre* n) { return n->mot && n->mot->AAutreLectureDeCategorie(109); }

// A coordination of bare nouns one of which is so.
bool EstCoordinationAvecNomLuPourPronom(SArbre* d) {
  return d->EstCoordination() && static_cast<Coordonnant*>(d)->ChercheUnMembre(EstNomLuPourPronomTonique);
}

// A bare noun with no epithet that also reads as an adjective («belle», «fort»).
bool EstNomNuLuPourAdjectif(SArbre* n) {
  return n->mot && n->mot->EstCategorie(45) && !n->DonneDependant(122) && !n->DonneDependant(150) &&
         n->mot->AAutreLectureDeCategorie(51);
}
bool NeSeLitPasAdjectif(SArbre* n) { return !EstNomNuLuPourAdjectif(n) && !ACategorieDeMot(n, 51); }

// A coordination of such nouns only, which the adjectives' coordination also reads («belle et généreux»; not
// «frères et amis»).
bool EstCoordinationDeNomsLusPourAdjectifs(SArbre* d) {
  if (!d->EstCoordination()) return false;
  Coordonnant* c = static_cast<Coordonnant*>(d);
  return c->ChercheUnMembre(EstNomNuLuPourAdjectif) && !c->ChercheUnMembre(NeSeLitPasAdjectif);
}

}  // namespace

bool ContexteAnalyse::AccepteCode2612(SArbre* t, SArbre* d, std::uint16_t c, int genre) {
  if (c == 293) return true;
  if (c == 301) return genre == 0;
  if (c != 45 || !d->mot || EstCoordinationAvecNomLuPourPronom(d)) return false;
  if (d->mot->AAutreLectureDeCategorie(131) || EstMotFixe(d, MotFixePersonneN) || d->EstTrait1128OuTrait4012EtAutres4())
    return false;
  // «rend compte» is a locution of its own; a bare «compte» apart from the
  // verb («ne rend pas compte») has no such reading.
  if (EstMotFixe(t, MotFixeRendre) && EstMotFixe(d, MotFixeCompte) && (genre == 1 || genre == 9) &&
      d->DonneDebut() == t->mot->DonneFin())
    return false;
  if (EstMotFixe(d, MotFixePendantN) && d->DonneNombreLex() == 1) {
    if (d->TrouveMotSuivant([](Mot* m) { return m->EstMotFixe(MotFixeDurant); })) return false;
    MultipliePoids(64);
  }
  const bool apres = d->DonneDebut() >= t->DonneFin();
  const bool etre = EstMotFixe(t, MotFixeEtreV);
  // Heuristic of ours: «appeler» names a clitic object («il s'appelle
  // patch», «on l'appelle patron») or its passive subject («ce routeur est
  // appelé passerelle», «un routeur, appelé passerelle»); after a noun or
  // «ça» object, the bare noun is rather a mistyped group («Elle a appelé ça
  // mère»).
  if (genre == 9 && EstMotFixe(t, MotFixeAppeler) && !t->DonneDependantGauche(81) &&
      (t->DonneDependantDroite(81) || (!ACategorieDeMot(t, 205) && !ACategorieDeMot(t, 208)) ||
       (EstMotDuNoeud(t->DonneDependantGauche(52), MotFixeAvoir) && !t->DonneDependantGauche(53))))
    return false;
  // A capitalised bare noun is a name, left to the proper noun's reading («Mon chat s'appelle Minou»);
  // a single letter is a class («le logement est classé C»).
  if (genre == 9 && d->mot->TexteCommenceParMajuscule() && !CommenceLaPhrase(d) &&
      !d->mot->FormeCanoniqueEstUnCaractere())
    return false;
  if (genre == 1) {
    if (apres && t->GouverneMot(this, d, 1)) return false;
    if (t->ATrait(2153) && d->AInfoFlexion(1641) && !((d->DonneGenreLex() & 1) && (d->DonneNombreLex() & 1)))
      return false;
  }
  if ((genre == 8 || EstMotFixe(t, MotFixeFaireV) || EstMotFixe(t, MotFixeRefaire) || etre) && apres &&
      t->GouverneMot(this, d, 8))
    return false;
  // The table gives the copulas a bare-noun attribute whatever the noun (the
  // lexicon lists none): a noun that also reads as an adjective, a participle
  // or an infinitive over its span is left to that reading («Elle est petit»,
  // «Je suis aller»), unless an epithet makes it a noun («Il est membre
  // actif»). A finite verb there has no use after the copula: the noun stays
  // the attribute («Il est élève», «Il est juge»).
  const auto infinitif = [](Mot* m) { return m->EstCategorie(151) && m->DonneModes() == 16; };
  if (genre == 2 && !d->DonneDependant(150) &&
      (d->mot->AAutreLectureDeCategorie(51) || d->mot->AAutreLectureDeCategorie(205) ||
       d->mot->AAutreLectureDeCategorie(208) || d->mot->TrouveMotSelon(infinitif, true, false)))
    return false;
  // Likewise a bare-noun object that also reads as an infinitive («Il a
  // manger la tarte»: the noun «manger»): the verbs of set phrases («avoir
  // faim», «faire attention») take no such noun.
  if (genre == 1 && d->mot->TrouveMotSelon(infinitif, true, false)) return false;
  // Heuristic of ours: the bare object of «parler» is a language, a masculine noun («parler français»); a single
  // letter there is a mistyped word («Je parle a les enfants»: «à»).
  if (genre == 1 && EstMotFixe(t, MotFixeParler) &&
      (d->mot->FormeCanoniqueEstUnCaractere() || !(d->DonneGenreLex() & 1)))
    return false;
  // Heuristic of ours: so, after «avoir», a bare noun that also reads as the
  // past participle proposed for it («J'ai souris à la caissière»: the noun
  // «souris», the participle «souri»).
  const auto participePropose = [](Mot* m) { return m->EstCategorie(205) && m->EstOrigine1(); };
  if (genre == 1 && EstMotFixe(t, MotFixeAvoir) && d->mot->TrouveMotSelon(participePropose, false, false))
    return false;
  // The nouns of those set phrases are singular («avoir faim», «tenir
  // compte»): a plural bare noun is the epithet or the noun of a group the
  // other reading builds («Il a des amis fidèles»).
  // Heuristic of ours: but for the nouns «avoir» takes bare (trait 4990),
  // which have no other use there, and the «plein» of a quantity before its
  // «de»: «vous avez besoins», «j'ai pleins de livres» are «avoir besoin»,
  // «plein de» mistyped, a weak tree the number check then corrects.
  // The same for a noun of a set phrase of ours after one of its verbs
  // («auront lieux», «prenons soins de lui», «tenir comptes»).
  const bool pleinDe = d->DonneNombreLex() == 2 && EstPleinDeQuantite(d);
  // Singular, that «plein» is the determiner «plein de», whose group the
  // number check corrects («Il y a plein de chose intéressante»).
  if ((genre == 1 || genre == 8) && d->DonneNombreLex() != 2 && EstPleinDeQuantite(d)) return false;
  if (genre == 1 && d->DonneNombreLex() == 2) {
    const bool locution = (EstMotFixe(t, MotFixeAvoir) && EstNomPrisNuParAvoir(d->mot)) ||
                          (d->ATrait(kTraitVerbesDuNomPrisNu) && d->mot->ATraitEtendu(t->mot, kTraitVerbesDuNomPrisNu));
    if (!pleinDe && (!locution || d->DonneDependantGauche(122))) return false;
    MultipliePoids(70);
  }
  // So is the bare real subject of «il y a» («il y a urgence», «il y a eu
  // piratage»): «Il y a voitures» is a group missing its determiner.
  if (genre == 8 && d->DonneNombreLex() == 2) {
    if (!pleinDe) return false;
    MultipliePoids(70);
  }
  // A noun of a set phrase of ours lists the verbs it is taken bare by
  // («tenir tête»): after another verb it is a plain noun («Tu as vu ça
  // tête ?»).
  if (genre == 1 && d->ATrait(kTraitVerbesDuNomPrisNu) && !d->mot->ATraitEtendu(t->mot, kTraitVerbesDuNomPrisNu))
    return false;
  // The lexicon build marks the nouns French does not take bare (trait 4992,
  // ours): no such object («J'ai mère»), nor such an attribute («Il était
  // voiture») unless the noun names a person («Il est devenu père») or has
  // a complement («Il est synonyme de paix»); a plural attribute is left to
  // the other checks. A respelling of an unknown word is not judged so.
  // Departure: the bare attribute of an object, which the table gives only
  // the verbs of naming, may be any noun: it is the name itself («le fichier
  // s'appelle patch»).
  if (d->ATrait(kTraitNomJamaisNu) && !d->mot->EstOrigineEntre1Et5(false) && genre != 9) {
    const bool attribut = genre == 2 || genre == 9 || etre;
    const bool complete =
        d->DonneFin() > d->mot->DonneFin() || d->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5);
    if (attribut ? !d->AInfoFlexion(1645) && !complete && d->DonneNombreLex() != 2 : genre == 1) return false;
  }
  if (genre != 2 && !etre) return true;
  if (!apres) return true;
  if (etre && (EstMotFixe(d, MotFixePartie) || EstMotFixe(d, MotFixeParti))) return true;
  return !t->GouverneMot(this, d, 2);
}

bool ContexteAnalyse::AccepteCode2613(SArbre* d, SArbre* t, std::uint16_t c, int genre) {
  if (t->ATrait(2658) && genre == 2 && c == 746) return true;
  if (EstCategorieDansGroupe(c, 631) && !d->ATrait(1004)) return true;
  if (c == 126) return true;
  if (genre == 2 || genre == 9) {
    if (Parmi(c, {353, 354, 357, 365, 366, 41, 123, 285})) return true;
  }
  return genre == 2 && Parmi(c, {65, 66, 60});
}

bool ContexteAnalyse::AccepteCode2619(SArbre* d, SArbre* t, std::uint16_t c, int genre, int mode, bool marque) {
  auto marquee = [&] {
    if (marque) BloqueTrait(11);
    return true;
  };
  if (Parmi(c, {41, 141, 375, 376})) return marquee();
  const bool infinitifNu = c == 151 && d->EstInfinitifNonIntroduit();  // asked once: it reads the tree alone
  if (infinitifNu && EstMotFixe(d->DonneDependantGauche(71), MotFixeComment)) return marquee();
  if ((EstMotFixe(t, MotFixeSavoir) || EstMotFixe(t, MotFixeDemander)) &&
      (EstCategorieDansGroupe(c, 603) || (d->DonneCategorie() == 510 && d->DonneDependantGauche(122) &&
                                          d->DonneDependantGauche(122)->ATrait(1233) && d->TermineLaPhrase(this))) &&
      d->DonneDebut() >= t->DonneFin() && !FinitParInterrogation())
    return marquee();
  if (c == 705 && genre == 4) return marquee();
  if (c == 151) {
    if (t->DonneDependantDroite(71)) return false;
    // The coordination of such clauses is taken as one clause would be (ours: the node of the
    // coordination carries no trait of its members).
    if (ArbreEstConditionEtCoocDrapeauEtCondition(d) || infinitifNu ||
        ArbreEstProprositionInfinitiveCoordonnee(d) || EstCoordinationDePropositionsObjets(d)) {
      if (marque) BloqueTrait(11);
      if (mode == 0 && (d->ATraitSyntaxique(12) || d->ATraitSyntaxique(14))) {
        if (d->DonneDependantGauche(154)) MultipliePoids(115);
        if (t->EstMotDireEtTraitsVerbauxBit8EtPersonneBit2EtAutres() &&
            (t->NoyauDroitEstVirgule() || ArbreEstMotSuivantCategVirgule(t)))
          MultipliePoids(115);
      }
      return true;
    }
    if (!EvalueSansChangerPoids(d, mode == 0)) return false;
    if (marque) BloqueTrait(16);
    return genre == 1 || genre == 4;
  }
  if (d->ATraitSyntaxique(11) && EstCategorieDansGroupe(c, 611) && genre == 1) return marquee();
  return false;
}

bool ContexteAnalyse::AccepteCode2616(SArbre* t, SArbre* d, std::uint16_t c, int genre, int mode,
                                      std::uint8_t* sortie) {
  // An indirect question or a bare infinitive the head expects under a code
  // of its own is not taken as a noun group.
  if (AccepteCode2619(d, t, c, genre, mode, false) && t->DonneCoocsSelon(genre, 2619, 1)) return false;
  if (c == 151 && d->EstInfinitifNonIntroduit() && t->DonneCoocsSelon(genre, 2618, 1)) return false;
  const bool m = genre == 1 || genre == 2 || genre == 8;
  auto l = [&] {
    if (CategorieMot(d) != 455) return true;
    if (genre == 9) return false;
    if (mode == 0) MultipliePoids(102);
    return true;
  };
  auto out = [&] {
    if (sortie) *sortie = 1;
  };
  // Nor is a coordination of bare nouns one of which is that pronoun: «Il
  // est parti, et moi ?» coordinates no «parti» and «moi» nouns, nor the
  // paronym «venue» with «moi» in «Il est venu, et moi ?».
  if (c == 368 && EstCoordinationAvecNomLuPourPronom(d)) return false;
  if (EstCategorieDansGroupe(c, 632) || c == 372) return l();
  if (EstCategorieDansGroupe(c, 641)) return m;
  const std::uint16_t cm = CategorieMot(d);
  if (Parmi(cm, {112, 131, 132, 133})) return m;
  if (c == 133 && d->EstCoordination()) return m;
  if (cm == 64) return genre == 1 || genre == 8;
  if (c == 113) return genre == 1 && t->ATraitSyntaxique(1) && (mode == 2 || mode == 3);
  switch (c) {
    case 36:
      return t->ATrait(3527) && (genre == 1 || genre == 8);
    case 45:
      return EstMotFixe(d, MotFixeCopie) && genre == 1;
    case 100:
      return genre == 0 || genre == 1;
    case 108:
      out();
      if (EstMotFixe(d, 454)) return genre == 1;
      return genre == 1;
    case 114:  // «lequel», «laquelle» fronted as the object
      out();
      return genre == 1 && EstLequelObjet(d);
    case 116:
    case 127:
    case 141:
    case 144:
      out();
      return m;
    case 121:
    case 146:
    case 370:
      return true;
    case 125:
      out();
      return genre == 1 || genre == 2 || (genre == 8 && categorieResultat != 461);
    case 126:
      out();
      return genre != 0;
    case 142:
    case 456:
    case 457:
      out();
      return genre == 0 || genre == 1;
    case 148:
      out();
      return genre == 1 || genre == 2;
    case 355:
      return genre == 0 || genre == 1 || genre == 8;
    case 356:
      return genre == 2;
    case 369:
    case 371:
    case 377:
    case 386:
      return genre == 1 || genre == 8 || (genre == 2 && d->ATraitSyntaxique(55));
    case 379:
      return genre == 0 || genre == 1 || genre == 8 || genre == 14;
    case 404:
      return !d->DonneDependantGauche(151) && m;
    case 426:
      out();
      return true;
    case 460:
      out();
      return genre == 1;
    default:
      return false;
  }
}

namespace {

// A clause or an infinitive as the subject (kind 0, code 0): «Courir est bon».
bool AccepteSujetProposition(ContexteAnalyse* c, int mode, SArbre* d, SArbre* t) {
  const std::uint8_t md = d->DonneTraitsVerbaux();
  if (t->DonneDebut() < d->DonneDebut() && (md & 0x10) && !t->DonneCoocsSelon(0, 2525, 0)) return false;
  if (d->DonneCategorie() == 468 || md == 16) {
    if (mode == 0) {
      if (EstMotFixe(t, MotFixeFaireV)) {
        c->MultipliePoids(t->ACoocDrapeau(8) ? 108 : 102);
      } else {
        if (t->mot && t->mot->EstOrigine6(false)) return false;
        if (d->DonneCategorie() == 151 && ArbreAPronomObjetAvantVerbe(c, t, d)) {
          if (d->DonneEcartPositions(t) > 15) return false;
          c->MultipliePoids(51);
        } else {
          c->MultipliePoids(md == 16 && d->mot && d->mot->EstOrigineEntre1Et5(true) ? 64 : 96);
        }
      }
      if (md == 16 && !d->EstFormeComposee() && d->FinitAvecSonMot(false) && t->DebuteAvecSonMot(false) && t->mot)
        if (Mot* nom = t->mot->TrouveMotSelon([](Mot* m) { return m->DonneCategorie() == 45; }, false, false);
            nom && VerifieRegimeDuMot(d, c, nom, true))
          return false;
    }
  } else {
    if (mode == 0) return false;
    if (!(md & 0x38) || !(t->DonneTraitsVerbaux() & 0x38)) return false;
  }
  return true;
}

// A clause as the subject under code 2616.
// Heuristic of ours: a bare infinitive names the act, as a noun does, in the
// subject's place of a passive («Tricher est puni», «Stationner est
// autorisé»).
bool AccepteSujetProposition2616(int mode, SArbre* d, SArbre* t) {
  if (mode >= 1) return (d->DonneTraitsVerbaux() & 0x38) && (t->DonneTraitsVerbaux() & 0x38);
  if (EstInfinitifSujetDuPassif(t, d)) return true;
  return t->ATraitSyntaxique(1) && t->EstFormeComposee() && d->DonneTraitsVerbaux() == 16 &&
         t->ACoocDrapeauPrincipal(512) && t->DonneCoocsSelon(9, 2615, 1);
}

}  // namespace

// «de» groups, «en» and the like (code 2537).
bool AccepteCode2537(SArbre* d, SArbre* t, std::uint16_t c, int genre) {
  if (CategorieMot(d) == 100) return false;
  if (EstMotFixe(t, MotFixeEtreV) && genre == 4 && !t->AUnLienIndicateur2()) {
    if (!d->ATraitSyntaxique(11) && c != 146 && c != 136) return false;
    const int finT = t->mot ? t->mot->DonneFin() : t->DonneFin();
    if ((d->mot ? d->mot->DonneDebut() : d->DonneDebut()) >= finT) return false;
  }
  if (EstCategorieDansGroupe(c, 635)) return true;
  switch (c) {
    case 116:
    case 125:
    case 126:
    case 146:
    case 345:
    case 361:
    case 414:
      return genre == 4;
    case 136:
    case 137:
    case 138:
    case 415:
    case 417:
      return genre == 2 || genre == 4 || genre == 8 || genre == 9 || (genre == 6 && c != 136);
    case 249:
      return genre == 4 && t->ATrait(3867);
    case 403:
      return genre == 4 || genre == 6 || genre == 8;
    case 405:
      return genre == 2 || genre == 4;
    case 407:
    case 408:
    case 429:
    case 431:
      return genre == 4 || genre == 6;
    case 413:
    case 418:
      return genre == 6;
    case 416:
      return genre == 2 || genre == 4 || genre == 8;
    default:
      return false;
  }
}

// The subject «il» of an impersonal construction, or «y» (codes 2626, 2627).
bool ContexteAnalyse::AccepteCode2626(SArbre* d, SArbre* t, int mode) {
  if (!ArbreEstMotIlEtGenreEgal1(d)) return EstMotFixe(d, MotFixeYPronPers1417);
  if (d->DonneNombreLex() == 2) {
    if (mode == 3) return false;
    if (mode == 0) {
      if (t->DonneNombreLex() == 2 && t->ATrait(2039)) return false;
      if (t->ATrait(2670) || !(t->DonneNombreLex() & 2)) return true;
      if (!EstMotFixe(t, MotFixeExister)) MultipliePoids(76);
      return true;
    }
  }
  if (mode == 2) t->MetsTraitSyntaxique(4, true);
  return true;
}

// Flattened: the code checks of this file make one frame (every code of a
// word's relation lists is asked here).
[[gnu::flatten]] bool ContexteAnalyse::AccepteDependantCooc(int mode, int k, std::uint16_t code, SArbre* d, SArbre* t,
                                                            std::uint16_t valeurAppel, std::uint8_t* arret,
                                                            bool ignoreCouverture) {
  std::uint8_t arretLocal = 0;
  if (!arret) arret = &arretLocal;
  const std::uint16_t c = d->DonneCategorieCooc();
  if (mode == 0 && k == 0 && d->ATraitSyntaxique(4) && EstMotFixe(d, MotFixeIl) && code != 0 && code != 2622 &&
      code != 2626 && code != 2627)
    return false;
  if (!ignoreCouverture && mode >= 1 && mode <= 3 && code == 2616 && d->DonneDebut() <= t->DonneDebut() &&
      d->DonneFin() >= t->DonneFin())
    return true;
  // The subject's category acceptance (kind 0, codes 0 and 2616).
  auto categorieSujet = [&](bool code2616) -> bool {
    if (EstCategorieDansGroupe(c, 632) || EstCategorieDansGroupe(c, 641)) return true;
    // One bit read: every co-occurrence check of a subject asks it.
    static constexpr EnsemblePlages kSujetsSansSuite({{100, 100}, {112, 114}, {117, 118}, {122, 122}, {127, 128},
                                                       {130, 133}, {141, 142}, {144, 144}, {355, 355}, {359, 359},
                                                       {368, 368}, {373, 374}, {379, 379}, {456, 457}, {460, 460}});
    if (kSujetsSansSuite.Contient(c)) {
      *arret = 1;
      return true;
    }
    if (Parmi(c, {302, 306, 511, 513}))
      return mode >= 1 && (d->DonneTraitsVerbaux() & 0x38) && (t->DonneTraitsVerbaux() & 0x38);
    if (Parmi(c, {151, 423, 468}))
      return code2616 ? AccepteSujetProposition2616(mode, d, t) : AccepteSujetProposition(this, mode, d, t);
    return false;
  };
  if (k == 0) {
    if (code == 0) {
      *arret = 1;
      return categorieSujet(false);
    }
    if (code == 2616) return categorieSujet(true);
    if (code == 2622 && mode != 0) {
      *arret = 1;
      return categorieSujet(false);
    }
    if (mode <= 1 && !d->AccepteCategorieSelonRelation(0, c, arret)) return false;
  } else if (mode <= 1 && !d->AccepteCategorieSelonRelation(k, c, arret)) {
    return false;
  }
  switch (code) {
    case 2105:
      return c == 89 || c == 388;
    case 2212:
      return c == 402;
    case 2374:
      return c == 129;
    case 2375:
      return c == 131;
    case 2376:
      // «rien» after the verb and right before an infinitive is the infinitive's object («je ne peux rien faire»).
      return c == 132 && !(d->DonneDebut() >= t->DonneFin() &&
                           d->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(151) && m->DonneModes() == 16; }));
    case 2414:
      return Parmi(c, {139, 140, 398, 399, 400, 401});
    case 2417:
      return EstCategorieDansGroupe(c, 637);
    case 2452:
      return c == 146;
    case 2454: {
      // A reflexive pronoun: one that can refer to the verb's subject (before
      // the subject is attached, to the verb's own person and number).
      if (c != 108) return false;
      if (mode == 3) return t->ATraitSyntaxique(2);
      const bool reflechi = SujetDuVerbeConcordant(t, d);
      if (mode == 0) return reflechi;
      if (t->ATraitSyntaxique(2)) return true;
      if (!reflechi) return false;
      t->MetsTraitSyntaxique(2, true);
      d->MetsTraitSyntaxique(2, true);
      return true;
    }
    case 2455:
      return c == 150;
    case 2459:
      return c == 149 || c == 108;
    case 2481:
      return c == 468;
    case 2482:
      return c == 450;
    case 2483:
      return c == 451;
    case 2485:
      return Parmi(c, {125, 126, 116});
    case 2486:
      return c == 125 || c == 144;
    case 2525:
      if ((c == 151 || (k == 0 && (c == 423 || c == 464))) && d->DonneTraitsVerbaux() == 16 &&
          !d->EstTrait14OuTrait11Membre() && !EvalueSansChangerPoids(d, false))
        return true;
      return c == 427 || (c == 150 && k == 7 && !EstMotFixe(t, MotFixeEtreV));
    case 2527: {
      SArbre* q = d->DonneDependantGauche(244);
      return (c == 433 || c == 435) && q && EstMotFixe(q, MotFixeParPrep);
    }
    case 2529:
      return c == 427 || c == 419 || c == 421 || (c == 150 && k == 7);
    case 2532:
      if (Parmi(c, {423, 424, 425, 430})) return true;
      // Heuristic of ours: the passive subject stands for the «de» + infinitive object, bare and before the
      // auxiliary («Fumer est interdit»); without it the parse took «est» for «ait».
      if (k == 0 && c == 151 && AdmetSujetInfinitifAuPassif(t, d)) return true;
      if (t->ATraitSyntaxique(1) && k == 0 && d->EstVerbe() && d->DonneTraitsVerbaux() == 16 &&
          ArbreATraitParmi1272(d)) {
        MultipliePoids(96);
        return true;
      }
      return false;
    case 2536:
      return c == 404 || c == 716;
    case 2537:
      return AccepteCode2537(d, t, c, k);
    case 2538:
      return c == 389;
    case 2539:
      if (EstCategorieDansGroupe(c, 633)) return true;
      if (c == 108 || c == 149) {
        *arret = 1;
        return k == 3;
      }
      if (Parmi(c, {126, 348, 398, 400})) return k == 3;
      if (c == 344) {
        *arret = 1;
        return k == 3 || k == 6;
      }
      if (Parmi(c, {139, 140, 347, 360, 392, 393, 399, 401})) return k == 3 || k == 6;
      if (c == 428) return k == 3 || k == 14;
      return false;
    case 2568:
      return c == 404 || c == 413;
    case 2603:
      return c == 461;
    case 2612:
      return AccepteCode2612(t, d, c, k);
    case 2613:
      return AccepteCode2613(d, t, c, k);
    case 2614:
      return c == 363 || (c == 364 && k == 2);
    case 2616:
      return AccepteCode2616(t, d, c, k, mode, nullptr);
    case 2617:
      return c == 378;
    case 2618:
      if (c != 151 || !d->EstInfinitifNonIntroduit()) return false;
      BloqueTrait(11);
      return true;
    case 2619:
      return AccepteCode2619(d, t, c, k, mode, true);
    case 2621:
      // Heuristic of ours: the interjection «jamais», the word cited, follows an infinitive only («il ne faut jamais
      // dire jamais»); after a conjugated verb «jamais» completes its «ne» («il ne dit jamais oui»).
      if (c == 1 && d->mot && d->mot->AAutreLectureDeCategorie(21) && t->DonneTraitsVerbaux() != 16) return false;
      return c == 1 || c == 358;
    case 2622:
      return mode == 0;
    case 2623:
      return c == 454;
    case 2624:
      return c == 342;
    case 2626:
      // «rien» announces the real subject of «servir»: «rien ne sert de courir».
      if (c == 119 || EstMotFixe(d, MotFixeCela) ||
          (c == 122 && (EstMotFixe(t, MotFixeEtreV) || t->EstMotSemblerOuPouvoirOuDevoirV())) ||
          (d->DonneCategorie() == 132 && EstMotFixe(t, MotFixeServir))) {
        if (mode == 2) t->MetsTraitSyntaxique(4, true);
        return true;
      }
      return AccepteCode2626(d, t, mode);
    case 2627:
      return AccepteCode2626(d, t, mode);
    case 2631:
      return c == 422;
    case 2635:
      return c == 123;
    case 3639:
      return valeurAppel == 15 && k == 2 && AccepteCode2612(t, d, c, k);
    case 3640:
      return c == 136;
    case 3741:
      return c == 704;
    case 3835:
      return c == 141 || c == 142;
    default:
      return false;
  }
}

int ContexteAnalyse::DonneGenreRelationCooc(SArbre* tete, SArbre* dependant, int genre) {
  if (genre != 0) return genre;
  if (tete->ATraitSyntaxique(1) && !tete->ATrait(2660)) return EvalueComplementDeMesure(tete, dependant) ? 14 : 1;
  return 0;
}

// ---- The grammar's check of one kind ------------------------------------------------------------

namespace {

bool EstIntroduitSaufA(SArbre* d) {
  SArbre* i = d->DonneIntroducteur();
  return i && i != d->DonneDependantGauche(245);
}

// A proper noun «determined» by «de», which reads as the preposition.
bool EstNomPropreApresDe(SArbre* d) {
  if (CategorieMot(d) != 68) return false;
  SArbre* t = d->DonneDependantGauche(122);
  return t && EstDeterminantDe(t->mot);
}

bool EstCategorieRelativeSujet(std::uint16_t c) { return Parmi(c, {128, 130, 142, 359, 456, 457, 460}); }
bool EstPronomPersonnelComplement(SArbre* n) { return n && n->mot && n->mot->EstCategorie108Ou146A150(); }
bool EstAdjectifSeul(SArbre* d) {
  const std::uint16_t cm = CategorieMot(d);
  return (cm == 36 && d->DonneCategorie() == 36 && d->EstSansDependantPropre(false)) ||
         ((cm == 51 || cm == 208) && d->DonneDependantGauche(20) && d->DonneCategorie() == 369);
}

// A dependant after a verb that already governs a verbal complement costs
// 90 %, twice but for complements, and more for a long complement.
void PondereCoocVerbeIntercale(ContexteAnalyse* c, SArbre* h, unsigned k, SArbre* d) {
  SArbre* v = h->ChercheDependantDroiteSelon([](SArbre* n) { return n->EstVerbe(); }, true);
  if (!v || !v->EstSansMarquesAppariees()) return;
  if (v->DonneTraitsVerbaux() == 16) {
    if (v->DonneCategorie() == 435 && EstMotFixe(h, 1553) && d->DonneCategorie() == 468 && k == 8 &&
        EstMotFixe(v, 1643) && v->IntroducteurEstMot(1468))
      return;
    if (v->DonneCategorie() == 151) {
      if (h->ATrait(2672) && k < 2) return;
      // Heuristic of ours: after «faire», «laisser» or a verb of perception,
      // the object that follows an infinitive with none of its own is that
      // infinitive's subject («Elle fait venir le médecin», «Laisse partir
      // le chien»), the usual order there.
      if (k == 1 && h->mot && EstVerbeObjetPuisInfinitif(h->mot) && !v->DonneDependant(81)) return;
      if (!h->ATrait(2672) && k == 0 && (h->EstMotSemblerOuPouvoirOuDevoirV() || EstMotFixe(h, 1553))) return;
    }
  }
  c->MultipliePoids(115);
  if (k != 6) c->MultipliePoids(115);
  if (v->DonneNbMots() >= 9) c->MultipliePoids(115);
  unsigned masque = 0;
  if (k == 3)
    masque = 8;
  else if (k == 4)
    masque = 16;
  else if (k == 1 || k == 2 || k == 8)
    masque = 1284;
  else
    return;
  if (!v->ACoocDrapeau(masque)) c->MultipliePoids(108);
}

}  // namespace

bool ContexteAnalyse::VerifieAttacheCooc(std::uint16_t k, SArbre* h, SArbre* d) {
  const int debutD = d->mot ? d->mot->DonneDebut() : d->DonneDebut();
  const int finH = h->mot ? h->mot->DonneFin() : h->DonneFin();
  const bool apres = debutD >= finH;
  // 1. Kind guards.
  if (k == 0) {
    if (h->DonneTraitsVerbaux() == 8) return false;
    if (h->EstCoordination() && d->DonneFin() <= h->DonneDebut() && d->DonneCategorie() != 128) {
      const std::uint8_t m = analyseur ? analyseur->DonneModeRattachement() : 0;
      if (m != 1 && m != 2) return false;
    }
  }
  if (k == 9 && h->DonneDependant(298)) return false;
  if (k == 3 && (h->DonneDependant(179) || h->DonneDependant(176))) return false;
  // A noun introduced by a preposition other than «à» that still bears its
  // noun's category (its group category is not chosen yet) is no subject,
  // object or attribute; an «à» group stands in for the indirect object the
  // table cannot express.
  if ((EstIntroduitSaufA(d) || EstNomPropreApresDe(d)) && EstCategorieDansGroupe(d->DonneCategorie(), 632) &&
      (k == 0 || k == 1 || k == 2 || k == 8 || k == 9 || k == 10))
    return false;
  // 3. Adjective-like dependants: objects of verbs with trait 3527, complements.
  if (EstAdjectifSeul(d)) {
    if (ArbreATrait3466OuMembres(d)) return false;
    if (k == 1 || k == 8) {
      if (!h->ATrait(3527)) return false;
      if (EstMotFixe(h, 1569)) MultipliePoids(108);
    } else if (k != 6) {
      return false;
    }
  }
  // 4. Head categories 550 and 324.
  if (h->DonneCategorie() == 550 || h->DonneCategorie() == 324) MultipliePoids(96);
  // 5. Measured nouns.
  if (d->ATraitSyntaxique(45) && CategorieMot(d) == 45 && (k != 1 || !EstMotFixe(h, 1569))) {
    SArbre* r = d->DonneDependantDroite(94);
    const std::uint8_t v = d->DonneValeurTraitOctet(2532);
    if (r && r->DonneCategorie() == 423 && d->ATrait(2532) && v != 128)
      MultipliePoids(FacteurDePourcentage(v * 100u / 128u));
  }
  // 6. The side of the dependant.
  SArbre* c179 = h->DonneDependant(179);
  SArbre* sg = h->DonneDependantGauche(295);
  SArbre* sd = h->DonneDependantDroite(295);
  SArbre* s = h->DonneDependant(295);
  if (apres) {
    if (h->DonneDependantDroite(275) || h->DonneDependantDroite(11)) return false;
    if (h->ATraitSyntaxique(29) && c179 && c179->DonneCategorie() == 108) MultipliePoids(96);
    PondereCoocVerbeIntercale(this, h, k, d);
  } else {
    if (h->DonneDependantGauche(75) || h->DonneDependantGauche(104)) return false;
    // A clitic that starts the sentence before a finite verb with no subject
    // yet («le livre de Paul» read as a verb) costs 75 %.
    if (k != 0 && EstPronomPersonnelComplement(d) && CommenceLaPhrase(d) && (h->DonneTraitsVerbaux() & 7) &&
        !h->DonneDependant(295))
      MultipliePoids(96);
  }
  // 8. Participle heads.
  const std::uint16_t cm = CategorieMot(h);
  if ((k == 0 || k == 1 || k == 8 || k == 10) && (cm == 208 || cm == 242)) return false;
  if (k == 9 && cm == 242) return false;
  // 9. «il y a» takes only a real subject or a complement (an object after a
  // preposition, for the infinitive).
  if (h->EstIlYA() && !h->ACoocDrapeau(256)) {
    const bool milieu = k == 6 || k == 7 || k == 8;
    if (h->DonneTraitsVerbaux() == 16 && (h->TrouveMotPrecedent(EstCategPreposition11EtPourcentageSup77EtAutres) ||
                                          (d->DonneCategorie() == 45 && k == 1))) {
      if (h->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5) || h->TrouveMotPrecedent(EstCategPrepositionA)) {
        if (!milieu && k != 1) return false;
      } else if (k != 1) {
        return false;
      }
    } else if (!milieu) {
      return false;
    }
  }
  // 10. Dependants with syntactic trait 55.
  if (d->ATraitSyntaxique(55) && (!EstDansListe(h->mot, kListeObjetsDeAdjectif) || (k != 1 && k != 2 && k != 8)))
    return false;
  // 15. A verbal dependant beside a relation-179 dependant.
  if (k != 0 && c179 && d->EstVerbe() && !Parmi(d->DonneCategorie(), {394, 395, 409, 410, 437, 438, 455, 493})) {
    if (!EstMotFixe(c179, 449)) return false;
    MultipliePoids(57);
  }
  // 16.
  if (h->DonneDependantDroite(97)) {
    if (k == 9 || k == 10) return false;
    if ((k == 1 || k == 2 || k == 8) && apres) return false;
  }
  // 19.
  if (SArbre* r71 = h->DonneDependantDroite(71);
      r71 && (k == 2 || k == 9 || EstCategorieDansGroupe(d->DonneCategorie(), 632)) && !EstMotFixe(r71, 391) &&
      !EstMotFixe(r71, 413))
    return false;
  // 21. A right dependant of relation 235.
  if (SArbre* t = h->DonneDependantDroite(62); t && t->DonneCategorie() == 235 && !EstIsoleParPonctuation(t)) {
    if (h->ATraitSyntaxique(34)) return false;
    DivisePoidsParDeux();
  }
  if (k == 1) {
    // 23. The direct object.
    if (EstMotFixe(h, 1725) && EstMotFixe(d, 1096)) MultipliePoids(108);
    if (h->ATraitSyntaxique(1)) return false;
    // 23.4. An object under the auxiliary «être», not pronominal: a time or
    // measure group is no object; any other is an error the writer may make,
    // kept at a cost, and never for a verb that takes «être» when its skill
    // is the highest.
    if (!EstPronomPersonnelComplement(d) && !h->ATraitSyntaxique(2) &&
        EstMotFixe(h->DonneDependantGauche(52), MotFixeEtreV)) {
      if (EstHabiletePasMaxEtOptionSansBit2(contextePerso)) {
        bool quantite = false, autre = false;
        if (AnalyseGroupeQuantifie(this, d, h->EstPrecedeOuF147(d), false, &quantite, &autre, &autre, &autre, &autre))
          return false;
        MultipliePoids(108);
      } else if (h->ATrait(2665) || h->ATrait(2666)) {
        return false;
      }
    }
    if (SArbre* u = h->DonneDependantGauche(51); u && u->EstSansDependantPropre(false) &&
                                                 d->DonneDebut() == u->DonneFin() && u->mot &&
                                                 u->mot->AAutreLectureDeCategorie(4))
      MultipliePoids(25);
    // Heuristic of ours: so does an adverb after the verb, modified or not,
    // that may be the preposition introducing the noun group («ils se sont
    // levé bien avant l'aube»).
    if (SArbre* u = h->DonneDernierLienSiDependantDroite(64);
        u && ACategorieDeMot(u, 35) && d->DonneDebut() == u->DonneFin() && u->mot->AAutreLectureDeCategorie(4) &&
        EstCategorieDansGroupe(d->DonneCategorie(), 632))
      MultipliePoids(25);
    if (d->DonneCategorie() == 45 && d->MotADrapeauMorpho4(true)) return false;
    return !d->ATraitSyntaxique(58) || d->DonneCategorie() != 510 || !EstMotFixe(h, 1569) ||
           !(h->DonneTraitsVerbaux() & 1);
  }
  if (k == 8) {
    // 25. The real subject.
    if (!VerifieSujetDuVerbe(h, d) || h->DonneDependant(298) || d->DonneCategorie() == 368) return false;
    if (h->DonneNombreLex() != 2 || !s || !ArbreEstMotIlEtGenreEgal1(s)) return true;
    if (!h->EstAccordableEn(h->DonneTempsCompose(), h->DonneTraitsVerbaux(), 4, 1, 0)) return false;
    if (s->DonneNombreLex() != 2) return true;
    if (h->ATrait(2039) || h->EstTrait2498OuTrait2497OuTrait2496()) return false;
    return !h->ATrait(3568) || h->ATraitSyntaxique(2);
  }
  if (k == 0) {
    // 26. The subject. A head with trait 77 takes only a subject pronoun before it.
    if (h->ATraitSyntaxique(77) && d->DonneDebut() < h->DonneDebut() &&
        !EstCategorieRelativeSujet(d->DonneCategorie())) {
      if (CategorieMot(d) != 113) return false;
      return h->ATraitSyntaxique(74);
    }
    const std::uint16_t cd = CategorieMot(d);
    if (cd == 108 || (cd >= 146 && cd <= 150) || cd == 66) return false;
    if (h->ATraitSyntaxique(76) &&
        (d->DonneFin() == h->DonneDebut() || !EstCategorieDansGroupe(d->DonneCategorie(), 632)))
      return false;
    if (h->ATraitSyntaxique(108) && (d->DonneFin() == h->DonneDebut() || !d->EstDeterminationComplete(this, false)))
      return false;
    if (d->DonneCategorie() != 128 && h->ATraitSyntaxique(2)) {
      SArbre* r = h->TrouveDependantSelon(ArbreEstPronomPersonnel108, false);
      if (r ? !VerifiePersonneAvecPronom108(this, d, h, r) : !h->EstParticipeSansAuxiliaire()) return false;
    }
    if (!apres) {
      // 26.6. Before the verb.
      if (h->DonneDependantGauche(142)) return false;
      if (h->ATraitSyntaxique(11) &&
          h->ChercheDependantGaucheSelon([](SArbre* n) { return n->ATraitSyntaxique(11); }, true))
        return false;
      if (SArbre* a = h->DonneDependantGauche(50); a && !EstPronomPersonnelComplement(a)) {
        if (!EstMotFixe(d, 1482) || !h->EstSemblerBonDe(false, true)) return false;
        categorieResultat = 510;
      }
    } else {
      // 26.7. After the verb.
      if (SArbre* l = h->DonneDependantGauche(292);
          l && EstMotFixe(h, 1671) && !l->EstEnonceIndependant(this) && cd != 122 && cd != 113)
        return false;
      if (h->DonneDependant(312)) return false;
      if (h->DonneDependant(39) && !h->ATraitSyntaxique(11) && d->DonneCategorie() != 113 && d->DonneCategorie() != 122)
        return false;
      if (SArbre* f = h->DonneDependantDroite(50)) {
        if (f->EstSansDependantPropre(false) && d->DonneDebut() == f->DonneFin() && f->mot &&
            f->mot->AAutreLectureDeCategorie(4))
          return false;
        if (EstCategorieDansGroupe(f->DonneCategorie(), 632)) {
          if (!CommenceLaPhrase(h) || !h->DebuteAvecSonMot(false) || d->DonneCategorie() == 285) return false;
          MultipliePoids(83);
        } else if (h->DonneDependant(311)) {
          DivisePoidsParDeux();
        }
      }
      if (h->DonneDependantDroite(262)) DivisePoidsParDeux();
    }
    // 26.8. Agreement in person with the dependants of relations 258 and 36.
    for (std::uint16_t r : {258, 36})
      if (SArbre* x = h->DonneDependant(r); x && !DonneAccordPersonne(d, x, true, false)) return false;
    // 26.9.
    if (h->DonneDependantDroite(310) || h->DonneDependantDroite(282)) {
      if ((d->mot && h->mot && d->mot->DonneFin() > h->mot->DonneDebut()) ||
          (d->DonneNombreLex() == 1 && d->DonneCategorie() != 128))
        return false;
    }
    return true;
  }
  if (k == 2) {
    // 24. The attribute of the subject.
    if (cm == 242) return false;
    // As a bare noun that also reads as an adjective is left to that reading (AccepteCode2612), so is a
    // coordination of such nouns («Elle est belle et généreux»: the adjectives, whose agreement is checked).
    if (EstCoordinationDeNomsLusPourAdjectifs(d)) return false;
    if (apres && sd && CategorieMot(sd) != 113 && CategorieMot(sd) != 122) return false;
    // Heuristic of ours: a determined group after another complement of
    // «rester», «demeurer» belongs to that complement («Le loyer reste à la
    // charge du locataire», «…dans tout les cas»), not their attribute («ça
    // reste du bricolage»).
    if (apres && (EstMotFixe(h, MotFixeRester) || EstMotFixe(h, MotFixeDemeurer)) && h->mot &&
        d->DonneDebut() != h->mot->DonneFin() && d->DonneDependantGauche(122))
      return false;
    if (!EstCategorieDansGroupe(d->DonneCategorie(), 631)) return true;
    SArbre* a = d->DonneDependantDroite(25);
    return !a || !a->DonneDependantGauche(219);
  }
  // Heuristic of ours: the infinitive of «avoir été» + infinitive (the familiar «être allé», «j'ai été voir ma
  // mère») is rather the passive participle typed in «-er» («il a été condamner à deux ans») when it is a verb
  // that does not stand without its direct object and has none («j'ai été nager» keeps it): that reading costs
  // a little, below the participle's proposal.
  if (k == 7 && CategorieMot(h) == 205 && EstMotFixe(h, MotFixeEtreV) && d->EstVerbe() &&
      d->DonneTraitsVerbaux() == 16 && d->coocs && !(d->coocs->relationsTrouvees & 2) && d->coocs->EmploiSeulReduit())
    MultipliePoids(120);
  (void)sg;
  return true;
}
