// The parser of one segment: the driver, the chart and its agenda, the
// recording of complete trees, the work budget and the choice.
#include <algorithm>
#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/analyseur_etendues.h"
#include "analyse/combinaisons_analyseur.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats.h"
#include "analyse/predicats_relations_positions.h"
#include "analyse/preverifications.h"
#include "analyse/relations_recueillies.h"
#include "analyse/reponses_treillis.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/exceptions.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verifications/anaphore.h"

namespace {

const Liste<SArbre>& ListeVide() {
  static const Liste<SArbre> vide;
  return vide;
}

constexpr std::uint8_t kAbaissementsSeuil[] = {112, 96, 76, 57, 32, 19, 0};

bool CandidatAvant(const AnalyseCandidate* a, const AnalyseCandidate* b) { return a->poids > b->poids; }

bool EstEtreOuAvoir(const Mot* m) { return m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixeAvoir); }

// Of two trees, `b` reads as a preposition opening an indirect object (85) a
// word that `a` reads as another preposition opening no indirect object.
bool LitObjetIndirectOuAutrePreposition(const std::vector<PrepositionIntroduite>& a,
                                        const std::vector<PrepositionIntroduite>& b) {
  for (const PrepositionIntroduite& x : a)
    for (const PrepositionIntroduite& y : b)
      if (x.mot != y.mot && x.mot->DonneDebut() == y.mot->DonneDebut() && x.mot->DonneFin() == y.mot->DonneFin() &&
          y.relation == 85 && x.relation != 85)
        return true;
  return false;
}

// Of two trees, `b` reads as «être» or «avoir» a verb form that `a` reads as
// another verb on the same span, and `a` never does so against `b`.
bool LitAuxiliaireOuAutreVerbe(const std::vector<Mot*>& a, const std::vector<Mot*>& b) {
  bool gagne = false;
  for (const Mot* x : a)
    for (const Mot* y : b) {
      if (x == y || x->DonneDebut() != y->DonneDebut() || x->DonneFin() != y->DonneFin()) continue;
      if (!x->EstVerbe() || !y->EstVerbe() || EstEtreOuAvoir(x) == EstEtreOuAvoir(y)) continue;
      if (EstEtreOuAvoir(x)) return false;
      gagne = true;
    }
  return gagne;
}

// A pair whose trees cannot make a tree of the floor's weight: a new tree
// weighs at most the product of its two trees' weights (every rule factor
// is below 100 %), a bracketed dependant apart (it counts by its span). A
// tree below the acceptance floor is not combined, and a complete one is
// refused or not kept, while the floor holds (it falls only when the best
// analysis is suspended).
bool EstPaireSansIssue(const SArbre* gauche, const SArbre* droite, std::uint8_t seuil) {
  return MultipliePoids(gauche->poids, droite->poids) < seuil &&
         !EstCategorieAutonymeOuSegment(gauche->DonneCategorie()) &&
         !EstCategorieAutonymeOuSegment(droite->DonneCategorie());
}

// Liste::InsereDansOrdreApresN for a list in order from n on: a tree that
// does not go before the last one goes last, with no search (the same place).
template <class Avant>
void InsereEnOrdreApresN(Liste<SArbre>& liste, int n, SArbre* arbre, const Avant& avant) {
  const int nombre = liste.DonneNombre();
  if (nombre <= n || !avant(arbre, liste.DonneNieme(nombre - 1)))
    liste.Ajoute(arbre);
  else
    liste.InsereDansOrdreApresN(n, arbre, avant);
}

// Appends the trait sets of a tree's nodes (a coordination's group and
// member sets too) with their values, links into the tree (0x100) passed over.
template <class Sauvegardes>
void CollecteTraitsNoeuds(SArbre* n, Sauvegardes& sortie, int profondeur) {
  if (!n || profondeur > kMaxPositionsAnalyse) return;
  sortie.push_back({&n->traits, n->traits});
  if (n->EstCoordination()) {
    auto* c = static_cast<Coordonnant*>(n);
    sortie.push_back({&c->TraitsGroupe, c->TraitsGroupe});
    for (int i = 0; c->TraitsMembres && i < c->NbMembres; ++i)
      sortie.push_back({&c->TraitsMembres[i], c->TraitsMembres[i]});
  }
  for (int i = 0; i < n->nbLiens && n->liens; ++i)
    if (!(n->liens[i].indicateurs & kLienInterne)) CollecteTraitsNoeuds(n->liens[i].dependant, sortie, profondeur + 1);
}

// The sentence-end checks a recorded tree runs before its evaluation.
void VerifieFinsAvantEvaluation(SArbre* arbre, ContexteAnalyse* c, CtrlCorr* ctrl, bool provisoire) {
  if (ctrl->SauteFinsDePhrase()) return;
  Maman racine{nullptr, arbre, 0, 0, 0};
  arbre->VerifieFinsDePhrase(c, &racine, provisoire);
}

// Undoes a provisional tree's evaluation: its words back to their committed
// state (trait 121 of the tree kept), the arena back to the mark.
void DefaitEvaluation(SArbre* arbre, ContexteAnalyse* c, Tas& tas, const MarqueTas& marque) {
  const bool avait121 = arbre->ATraitSyntaxique(121);
  arbre->ReinitialiseMots(c);
  if (avait121) arbre->MetsTraitSyntaxique(121, true);
  tas.ReculeJusquaMarque(marque);
}

}  // namespace

// The work units of the chart, in proportion to their costs measured on real
// French: a rule trial 1 (EssaieRegle), a tree entered 25, a complete tree
// recorded (evaluated) 400. Every segment of the shared corpus that finished
// within the former 50 sixtieths of thread time did at most 4.4 M units.
// The budget takes a segment 1 to 4 s on an ordinary machine (several times
// that under the sanitizers): the hang guard is a minute.
const std::uint64_t kBudgetTravailSegment = 5'000'000;
const std::uint64_t kGardeTempsSegment = 60 * 60;

namespace {
constexpr std::uint64_t kTravailArbre = 25;
constexpr std::uint64_t kTravailCandidat = 400;
// The lowest weight of an accepted candidate.
constexpr std::uint8_t kPoidsCandidatMinimal = 19;
}  // namespace

// ---- Driver ---------------------------------------------------------------------------------

ResultatAnalyseur* Analyseur::Analyse(CtrlCorr* ctrl, Segment* segment) {
  return AnalyseAvec(ctrl, segment, [&] { return analex_->Analyse(contexte_analyse_.get(), segment); });
}

ResultatAnalyseur* Analyseur::AnalyseLectures(CtrlCorr* ctrl, Segment* segment, const std::vector<Mot*>& lectures) {
  return AnalyseAvec(ctrl, segment, [&] {
    for (Mot* m : lectures) AjouteMot(m);
    return 0;
  });
}

ResultatAnalyseur* Analyseur::AnalyseAvec(CtrlCorr* ctrl, Segment* segment, const std::function<int()>& phaseLexicale) {
  if (segment->DonneFin() > kMaxPositionsAnalyse - 1 || segment->DonneDebut() < 0)
    throw kdt::exceptions::Exception(
        kdt::ChaineN("Analyseur"),
        kdt::ChaineN("segment [" + std::to_string(segment->DonneDebut()) + ", " + std::to_string(segment->DonneFin()) +
                     ") : l'analyse s'arrête à la position " + std::to_string(kMaxPositionsAnalyse - 1) +
                     " (une phrase de " + std::to_string(kMaxPositionsAnalyse - 1) + " jetons au plus)"));
  if (segment_) TermineSegment();
  std::unique_ptr<ResultatAnalyseur> resultat(fabrique_ ? fabrique_(segment, ctrl, this)
                                                        : new ResultatAnalyseur(segment, ctrl));
  resultat_ = resultat.get();
  PrepareSegment(ctrl, segment);
  tempsAbsoluDebut_ = TempsAbsolu();
  tempsThreadDebut_ = TempsThread();
  int code = phaseLexicale();
  if (finLexicale_) finLexicale_();
  if (ctrl->DemandeSyntaxe() && code == kAnalyseFinie) code = AnalyseSyntaxique();
  if (ctrl->DemandeSyntaxe() && (code == kAnalyseFinie || code == kAnalyseInterrompue)) TermineAnalyse(code);
  codeAnalyse_ = code;
  if (ctrl->DemandeAnonymisation())
    if (SArbre* retenu = resultat->DonneArbreRetenu()) retenu->AnonymiseArbre(contexte_analyse_.get());
  return resultat.release();
}

void Analyseur::PrepareSegment(CtrlCorr* ctrl, Segment* segment) {
  ctrl_ = ctrl;
  segment_ = segment;
  phrase_ = segment->DonnePhrase();
  debut_ = segment->DonneDebut();
  fin_ = segment->DonneFin();
  etapeRelance_ = 0;
  meilleur_ = nullptr;
  seuilAcceptation_ = 19;
  numeroNoeud_ = 1;
  relationDirection_ = false;
  vuesNoeuds = OublieVuesNoeuds();
  nbArbresAjoutes_ = 0;
  travail_ = 0;
  fileInterne_.clear();
  nbComplets_ = nbIncomplets_ = 0;
  lectureDrapeau_ = 0;
  arbresAvantEllipses_ = 0;
  fenetreReanalyse_ = 0;
  codeAnalyse_ = 0;
  arbresMots_.Vide();
  arbresImplicites_.Vide();
  noeudsConstruits_.Vide();
  noeudsElliptiques_.Vide();
  candidats_.Vide();
  arbresEcartes_.Vide();
  indexCandidats_.Vide();
  indexEcartes_.Vide();
  indexConstruits_.Vide();
  attributsNoeuds_.clear();
  collecteRattachement_ = nullptr;
  modeRattachement_ = 0;
  relationAttendue_ = 0;
  seuilCombinaisons_ = 0;
  scoreImposeMinimal_ = FLT_MAX;
  combinaisonsChangeesInsertion_ = combinaisonsChangeesBoucle_ = 0;
  combinaisonsResserrees_ = combinaisonsRelachees_ = 0;
  if (tablesCombinaisons_) tablesCombinaisons_->Vide();
  abaissements_ = 0;
  seuilTraitement_ = kAbaissementsSeuil[0];
  contexte_analyse_->PrepareEtats(5);
  contexte_analyse_->evaluationEnCours = 0;
  anaphoresCourantes_ = nullptr;
  VideListeAntecedents(&anaphoresSegment_);
  PrepareAntecedents();
}

// ---- The chart -----------------------------------------------------------------------------------

const Liste<SArbre>& Analyseur::DonneArbresCommencantA(int p) const {
  if (p >= 0 && p < kMaxPositionsAnalyse) FusionneAttente(p);
  return p >= 0 && p < kMaxPositionsAnalyse && commencantA_[static_cast<std::size_t>(p)]
             ? *commencantA_[static_cast<std::size_t>(p)]
             : ListeVide();
}

const Liste<SArbre>& Analyseur::DonneArbresPrisFinissantA(int p) const {
  return p >= 0 && p < kMaxPositionsAnalyse && prisFinissantA_[static_cast<std::size_t>(p)]
             ? *prisFinissantA_[static_cast<std::size_t>(p)]
             : ListeVide();
}

std::uint16_t Analyseur::DonneNbPrisA(int p) const {
  return p >= 0 && p < kMaxPositionsAnalyse ? nbPrisA_[static_cast<std::size_t>(p)] : 0;
}

void Analyseur::AjouteArbreADebut(SArbre* arbre, std::uint16_t pris) {
  const auto p = static_cast<std::size_t>(arbre->DonneDebut());
  auto& liste = commencantA_[p];
  if (!liste) liste = std::make_unique<Liste<SArbre>>();
  // The trees not taken yet stay in order: each goes after the taken ones
  // and after those of equal rank, and weights do not change once a tree is
  // listed. Until the next merge it waits in the position's short list.
  if (pris != nbPrisA_[p]) {
    FusionneAttente(static_cast<int>(p));
    InsereEnOrdreApresN(*liste, pris, arbre, [this](SArbre* e, SArbre* x) { return ArbreAvant(e, x); });
  } else {
    std::vector<SArbre*>& attente = attenteA_[p];
    // Sorted: a tree that does not go before the last one goes last.
    if (attente.empty() || !ArbreAvant(arbre, attente.back()))
      attente.push_back(arbre);
    else
      attente.insert(std::upper_bound(attente.begin(), attente.end(), arbre,
                                      [this](SArbre* e, SArbre* x) { return ArbreAvant(e, x); }),
                     arbre);
  }
  indexCommencantA_.Ajoute(arbre);
  parEtendue_->Ajoute(arbre);
}

void Analyseur::FusionneAttente(int position) const {
  const auto p = static_cast<std::size_t>(position);
  std::vector<SArbre*>& attente = attenteA_[p];
  if (attente.empty()) return;
  Liste<SArbre>& liste = *commencantA_[p];
  const auto avant = [this](SArbre* a, SArbre* b) { return ArbreAvant(a, b); };
  const int ancien = liste.DonneNombre();
  for (SArbre* t : attente) liste.Ajoute(t);
  // The list's storage is its own (a heap list). From the last waiting tree
  // to the first, the listed trees after its place move up by one block,
  // each once: it goes after the trees of its rank, before the next waiting
  // one.
  SArbre** elements = const_cast<SArbre**>(liste.begin());
  SArbre** debut = elements + std::min<int>(nbPrisA_[p], ancien);
  SArbre** fin = elements + ancien;
  for (std::size_t j = attente.size(); j-- > 0;) {
    SArbre* e = attente[j];
    SArbre** place = std::partition_point(debut, fin, [&](SArbre* x) { return !avant(e, x); });
    std::memmove(place + j + 1, place, sizeof(SArbre*) * static_cast<std::size_t>(fin - place));
    place[j] = e;
    fin = place;
  }
  attente.clear();
}

void Analyseur::AjouteMot(Mot* mot) {
  const SuspensionTreillis suspension;
  // Readings outside the segment never meet its trees.
  if (mot->DonneDebut() < debut_ || mot->DonneFin() > fin_ || mot->DonneFin() <= mot->DonneDebut()) return;
  // The reading enters the parse as the lexical analysis left it, its
  // elision mark as typed: each candidate's evaluation starts again from there.
  mot->MetsDrapeauMorpho2(mot->EstDrapeauMorpho2Orig());
  mot->EnregistreEtat();
  const MarqueTas marque = MarqueTas::Prends(*tas_);
  auto* arbre = new (tas_.get()) SArbre(contexte_analyse_.get(), mot, tas_.get());
  if (mot->EstDrapeau8() && !mot->EstCategorie(68)) lectureDrapeau_ = 1;
  arbresMots_.InsereAvantSucces(arbre, [](SArbre* e, SArbre* x) { return e->DonneDebut() < x->DonneDebut(); });
  AjouteArbre(arbre, marque, false, 0, nullptr, nullptr);
  arbre->CreeLecturesAlternatives(contexte_analyse_.get(), tas_.get());
}

bool Analyseur::AjouteArbre(SArbre* arbre, const MarqueTas& marque, bool verifieDoublon, std::uint8_t genre,
                            SArbre* dependant, SArbre** existant) {
  if (!arbre) {
    tas_->ReculeJusquaMarque(marque);
    return false;
  }
  const bool couvre = arbre->DonneDebut() <= debut_ && arbre->DonneFin() >= fin_;
  SArbre* egal = nullptr;
  if (verifieDoublon) {
    const auto estEgal = [arbre](SArbre* t) { return t->EstEgal(arbre); };
    egal = couvre ? indexCandidats_.Trouve(arbre, estEgal) : indexCommencantA_.Trouve(arbre, estEgal);
    if (!egal) egal = indexEcartes_.Trouve(arbre, estEgal);
    if (egal) {
      if (existant) *existant = egal;
      tas_->ReculeJusquaMarque(marque);
    }
  }
  if (collecteRattachement_) {
    SArbre* t = egal ? egal : arbre;
    std::uint16_t relation = 0;
    if (t->nbLiens) {
      const bool premier = dependant && t->liens[0].dependant && t->liens[0].dependant->numero == dependant->numero;
      relation = premier ? t->liens[0].relation : t->liens[t->nbLiens - 1].relation;
    }
    if (EstRelationRecueillie(relationAttendue_, relation)) collecteRattachement_->Ajoute(t);
    return true;
  }
  if (egal) return false;
  arbre->passe = static_cast<std::uint32_t>(etapeRelance_);
  ++nbArbresAjoutes_;
  travail_ += kTravailArbre;
  if (etapeRelance_ <= 10) {
    bool accepte = true;
    if (dependant) {
      accepte = arbre->VerifieNouveauLien(contexte_analyse_.get(), dependant, genre);
      if (combinaisonsChangeesInsertion_) {
        bool change = false;
        ActualiseCandidats(&change);
        combinaisonsChangeesInsertion_ = 0;
      }
    } else if (etapeRelance_ >= 1 && arbre->nbLiens == 0) {
      accepte = arbre->VerifieMotCombinaisons(contexte_analyse_.get());
    }
    if (!accepte) {
      arbresEcartes_.Ajoute(arbre);
      indexEcartes_.Ajoute(arbre);
      arbre->MetsTraitSyntaxique(34, true);
      return true;
    }
  }
  if (couvre)
    EnregistreAnalyse(arbre, true);
  else
    AjouteArbreADebut(arbre, DonneNbPrisA(arbre->DonneDebut()));
  if (arbre->EstParticipeInitialIsole(DonneCtrlCorr()))
    AjouteMotImpliciteEnTete(arbre, DonneVerbeImplicite(0, 0, arbre), arbre->DonnePoidsApresGuillemet(), 52, 151);
  if (arbre->EstVerbeEnTeteIsole())
    AjouteMotImpliciteEnTete(arbre, DonneSujetImplicite(0, 0, arbre), arbre->DonnePoidsSelonRelationMere(), 295,
                             arbre->DonneCategorie());
  else if (arbre->nbLiens == 0 && EstVerbeAvecSujetCeElide(arbre->mot))
    AjouteMotImpliciteEnTete(arbre, DonneSujetImplicite(arbre->DonneDebut(), arbre->DonneDebut(), arbre), 128, 295,
                             arbre->DonneCategorie());
  return true;
}

void Analyseur::AjouteMotImpliciteEnTete(SArbre* arbre, SArbre* implicite, std::uint8_t facteur, std::uint16_t relation,
                                         std::uint16_t categorie) {
  if (!implicite) return;
  const MarqueTas marque = MarqueTas::Prends(*tas_);
  SArbre* copie = arbre->CopieRecategorisee(contexte_analyse_.get(), tas_.get(), arbre->DonneCategorie(), facteur);
  copie->DupliqueCoocs(contexte_analyse_.get(), tas_.get());
  copie->AjouteLienSansSpan(contexte_analyse_.get(), implicite, relation, tas_.get(), 1, 0);
  copie->MetsCategorie(categorie);
  if (relation == 52) copie->codes |= SArbre::kFormeComposee;
  AjouteArbre(copie, marque, true, 0, implicite, nullptr);
}

int Analyseur::AnalyseSyntaxique() {
  ContexteAnalyse* c = contexte_analyse_.get();
  const FenetreTreillis fenetre(*reponsesTreillis_, analex_.get(), segment_, c);
  // The rules of a pair that cannot reach the floor are not tried; the work
  // budget still counts a unit for each, so that a segment stops where it did.
  const auto essaiePaire = [&](SArbre* gauche, SArbre* droite) {
    if (!EstPaireSansIssue(gauche, droite, seuilAcceptation_)) {
      EssaiePaire(gauche, droite);
      return;
    }
    const std::uint16_t a = gauche->DonneCategorie(), b = droite->DonneCategorie();
    const ReglesPourArbres l = trouvePaire_ ? TrouveReglesPourArbres(a, b, trouvePaire_) : TrouveReglesPourArbres(a, b);
    travail_ += l.exacte.size() + l.jokerAGauche.size() + l.jokerADroite.size();
  };
  for (;;) {
    int prisCettePasse = 0;
    for (int p = debut_; p < fin_; ++p) {
      const auto q = static_cast<std::size_t>(p);
      std::uint16_t& k = nbPrisA_[q];
      // The next tree to take, the listed one or the first waiting one,
      // whichever comes first: the waiting trees are merged only when one
      // is taken (a merge shifts the position's lighter trees).
      const Liste<SArbre>* liste = commencantA_[q].get();
      SArbre* t = liste && liste->DonneNombre() > k ? liste->DonneNieme(k) : nullptr;
      const std::vector<SArbre*>& attente = attenteA_[q];
      const bool enAttente = !attente.empty() && (!t || ArbreAvant(attente.front(), t));
      if (enAttente) t = attente.front();
      if (!t || t->poids < seuilTraitement_) continue;
      if (enAttente) FusionneAttente(p);
      ++k;
      parEtendue_->NotePris(t);
      if (t->poids >= seuilAcceptation_) {
        const int e = t->DonneFin();
        combinaisonsChangeesInsertion_ = combinaisonsChangeesBoucle_ = 0;
        combinaisonsResserrees_ = combinaisonsRelachees_ = 0;
        fileInterne_.clear();
        // Right neighbours: the trees taken at e so far (copies of the
        // pointers are read by index, as attachments may insert there).
        // The taken trees come first in the list: the waiting ones need no merge.
        for (int i = 0; i < DonneNbPrisA(e); ++i) {
          SArbre* r = commencantA_[static_cast<std::size_t>(e)]->DonneNieme(i);
          if (!r || r->poids < seuilAcceptation_) break;
          essaiePaire(t, r);
        }
        const Liste<SArbre>& gauches = DonneArbresPrisFinissantA(p);
        for (int i = 0; i < gauches.DonneNombre(); ++i) {
          SArbre* q = gauches.DonneNieme(i);
          if (q->poids < seuilAcceptation_) break;
          essaiePaire(q, t);
        }
      }
      auto& finissant = prisFinissantA_[static_cast<std::size_t>(t->DonneFin())];
      if (!finissant) finissant = std::make_unique<Liste<SArbre>>();
      InsereEnOrdreApresN(*finissant, 0, t, [this](SArbre* a, SArbre* b) { return ArbreAvant(a, b); });
      ++prisCettePasse;
      if (combinaisonsChangeesBoucle_) {
        bool change = false;
        ActualiseArbres(&change);
        for (std::size_t i = 0; i < fileInterne_.size(); ++i) {
          const RattachementInterne e = fileInterne_[i];
          c->marquesCoocs[0] = e.marquesCoocs[0];
          c->marquesCoocs[1] = e.marquesCoocs[1];
          c->rattachementFige = e.rattachementFige;
          c->figeVu = e.figeVu;
          EssaieRegle(e.regle, e.gauche, e.droite, nullptr);
        }
      }
      if (ctrl_->DemandeArret() && nbComplets_ > 0) return kAnalyseInterrompue;
      if (!ctrl_->DemandeSyntaxe()) return kSyntaxeNonVoulue;
    }
    const int code = VerifieTempsLimite();
    if (code != 0) return code;
    fileInterne_.clear();
    if (prisCettePasse > 0) continue;
    const int relance = Relance();
    if (relance == 0) continue;
    return relance == kRienDePlus ? kAnalyseFinie : relance;
  }
}

// ---- Complete trees ----------------------------------------------------------------------------

void Analyseur::InsereCandidat(AnalyseCandidate* c) {
  candidats_.InsereAvantSucces(c, CandidatAvant);
  indexCandidats_.Ajoute(c->arbre);
}

void Analyseur::EnregistreAnalyse(SArbre* arbre, bool provisoire) {
  // The evaluation writes the words.
  const SuspensionTreillis suspension;
  ContexteAnalyse* c = contexte_analyse_.get();
  auto* candidat = new (tas_->Donne(sizeof(AnalyseCandidate))) AnalyseCandidate;
  candidat->arbre = arbre;
  candidat->force = !provisoire;
  travail_ += kTravailCandidat;
  const std::uint8_t w0 = arbre->poids;
  // The acceptance floor follows the best analysis and an evaluation only
  // lowers a weight: a tree below the floor would not be kept. It is recorded
  // refused, not evaluated (its work still counted), unless it is one word,
  // which a refusal may still accept. The floor falls only when the best
  // analysis is suspended.
  if (provisoire && w0 < seuilAcceptation_ && (arbre->nbLiens > 0 || arbre->EstCoordination())) {
    candidat->poids = w0;
    InsereCandidat(candidat);
    ++nbIncomplets_;
    CalculeSeuilAcceptation();
    return;
  }
  const MarqueTas marque = MarqueTas::Prends(*tas_);
  if (provisoire) {
    candidat->debutTraits = static_cast<std::uint32_t>(traitsAvantEvaluation_.size());
    CollecteTraitsNoeuds(arbre, traitsAvantEvaluation_, 0);
    candidat->finTraits = static_cast<std::uint32_t>(traitsAvantEvaluation_.size());
    arbre->RecopieTraitsVersMots(c, tas_.get(), true);
  }
  VerifieFinsAvantEvaluation(arbre, c, ctrl_, provisoire);
  Liste<Antecedent>* anaphores = nullptr;
  // Nor is a tree kept that the evaluation leaves below the floor: it stops
  // there, recorded refused, as one below the floor on entry.
  const bool accepte = EvalueCandidat(arbre, provisoire, &anaphores, candidat, seuilAcceptation_);
  candidat->poids = arbre->poids;
  if (accepte) {
    candidat->complet = 1;
    const std::uint8_t ratio = w0 ? static_cast<std::uint8_t>(arbre->poids * 128 / w0) : 128;
    if (ctrl_->DemandeExtraitsPiecesJointes()) resultat_->AjouteExtraitsPiecesJointes(c, candidat);
    if (ctrl_->DemandeResultatReduit() || ctrl_->DemandeResultatReduitBis())
      resultat_->CalculeCout(c, candidat);
    else
      resultat_->ConstruisResultat(c, candidat, ratio);
  }
  if (provisoire) {
    const bool avait121 = arbre->ATraitSyntaxique(121);
    DefaitEvaluation(arbre, c, *tas_, marque);
    // The nodes get back the traits they had before the evaluation: the
    // marks a check sets while evaluating (a word whose case was checked,
    // trait 4) would else reach the next candidate that shares the node.
    for (std::uint32_t i = candidat->debutTraits; i < candidat->finTraits; ++i)
      *traitsAvantEvaluation_[i].champ = traitsAvantEvaluation_[i].valeur;
    if (avait121) arbre->MetsTraitSyntaxique(121, true);
    // A refused tree is never retained: its trait sets are not kept.
    if (!accepte) {
      traitsAvantEvaluation_.resize(candidat->debutTraits);
      candidat->finTraits = candidat->debutTraits;
    }
    InsereCandidat(candidat);
    if (candidat->complet)
      ++nbComplets_;
    else
      ++nbIncomplets_;
    CalculeSeuilAcceptation();
    arbre->poids = w0;
  } else {
    InsereCandidat(candidat);
    CalculeSeuilAcceptation();
  }
  candidat->anaphores = anaphores;
}

bool Analyseur::EvalueCandidat(SArbre* arbre, bool provisoire, Liste<Antecedent>** anaphores,
                               AnalyseCandidate* candidat, std::uint8_t plancher) {
  const SuspensionTreillis suspension;
  ContexteAnalyse* c = contexte_analyse_.get();
  c->evaluationEnCours = 1;
  c->arbreDeSecours = !provisoire;
  bool accepte = false;
  const bool evaluable = !(provisoire && (arbre->DonneCategorie() == 570 || arbre->DonneCategorie() == 571));
  if (evaluable) {
    SArbre* precedent = nullptr;
    arbre->ChaineLesMots(&precedent);
    // A candidate below the floor is refused: the pre-checks stop a tree of
    // several words once they leave it below (one word may still be accepted
    // below).
    const std::uint8_t seuil = std::max(plancher, kPoidsCandidatMinimal);
    const bool plusieursMots = arbre->nbLiens > 0 || arbre->EstCoordination();
    if (PreVerifs(arbre, c, provisoire ? seuil : 0) || !provisoire) {
      arbre->EvalueArbre(c, anaphores, phrase_);
      if (ctrl_->DemandeVerificationPieceJointe()) arbre->VerifiePieceJointe(c);
      arbre->CalculeMessagesArbre(c);
      if (!provisoire) {
        VerifieAvantEvaluation(arbre, true, c, candidat);
        c->evaluationEnCours = 0;
        return true;
      }
      if (arbre->AppliquePoidsFinal(c) && VerifieAvantEvaluation(arbre, true, c, candidat) &&
          arbre->poids >= (plusieursMots ? seuil : kPoidsCandidatMinimal))
        accepte = true;
    }
  }
  if (!accepte)
    accepte = arbre->nbLiens == 0 && !arbre->EstCoordination() && arbre->mot &&
              !arbre->mot->TrouveMotSelon([](Mot*) { return true; }, false, false);
  c->evaluationEnCours = 0;
  return accepte;
}

void Analyseur::ReevalueCandidat(AnalyseCandidate* candidat) {
  if (candidat->force) return;
  DetruisListeAntecedents(candidat->anaphores);
  candidat->anaphores = nullptr;
  Liste<Antecedent>* anaphores = nullptr;
  EvalueCandidat(candidat->arbre, true, &anaphores, candidat);
  candidat->anaphores = anaphores;
}

void Analyseur::RejoueEvaluation(AnalyseCandidate* candidat, const std::function<void()>& f) {
  const SuspensionTreillis suspension;
  SArbre* arbre = candidat->arbre;
  // The fallback tree's evaluation was never undone.
  if (candidat->force || !arbre) {
    f();
    return;
  }
  ContexteAnalyse* c = contexte_analyse_.get();
  std::vector<TraitsSauves> actuels;
  for (std::uint32_t i = candidat->debutTraits; i < candidat->finTraits && i < traitsAvantEvaluation_.size(); ++i) {
    const TraitsSauves& t = traitsAvantEvaluation_[i];
    actuels.push_back({t.champ, *t.champ});
    *t.champ = t.valeur;
  }
  const std::uint8_t poids = arbre->poids, score = candidat->score, poidsCandidat = candidat->poids;
  const MarqueTas marque = MarqueTas::Prends(*tas_);
  arbre->RecopieTraitsVersMots(c, tas_.get(), true);
  VerifieFinsAvantEvaluation(arbre, c, ctrl_, true);
  Liste<Antecedent>* anaphores = nullptr;
  EvalueCandidat(arbre, true, &anaphores, candidat);
  f();
  DetruisListeAntecedents(anaphores);
  DefaitEvaluation(arbre, c, *tas_, marque);
  for (auto t = actuels.rbegin(); t != actuels.rend(); ++t) *t->champ = t->valeur;
  arbre->poids = poids;
  candidat->score = score;
  candidat->poids = poidsCandidat;
}

void Analyseur::CalculeSeuilAcceptation() {
  meilleur_ = candidats_.TrouveTest([](AnalyseCandidate* c) { return c->complet && !c->suspendu; });
  if (meilleur_ && meilleur_->poids > 12)
    seuilAcceptation_ = static_cast<std::uint8_t>(std::max(meilleur_->poids - 12, 19));
  else
    seuilAcceptation_ = 19;
}

// The stop is decided by the work done, so that a segment gets the same trees
// on any machine under any load. The clocks only guard against a hang: the
// segment also stops once both the wall-clock and the thread time since its
// start reach kGardeTempsSegment, time during which the thread did not run
// moving the wall-clock start forward.
int Analyseur::VerifieTempsLimite() {
  if (!ctrl_->DemandeSyntaxe()) return kSyntaxeNonVoulue;
  if (contexte_->DonnePrefsLing().EstTempsIllimite()) return 0;
  if (travail_ >= budgetTravail_) return kAnalyseInterrompue;
  const std::uint64_t maintenant = TempsAbsolu();
  if (maintenant - tempsAbsoluDebut_ < kGardeTempsSegment) return 0;
  const std::uint64_t t = TempsThread();
  if (t - tempsThreadDebut_ >= kGardeTempsSegment) return kAnalyseInterrompue;
  tempsAbsoluDebut_ = maintenant - (t - tempsThreadDebut_);
  return 0;
}

// ---- The choice ---------------------------------------------------------------------------------

int Analyseur::ChoisitAnalyse() {
  std::vector<AnalyseCandidate*>& restants = restants_;
  restants.clear();
  int m = 0;
  for (AnalyseCandidate* c : candidats_)
    if (c->complet && !c->suspendu && (c->force || c->poids >= seuilAcceptation_)) {
      c->score = MultipliePoids(c->poids, c->score);
      m = std::max<int>(m, c->score);
      restants.push_back(c);
    }
  if (m > 12) std::erase_if(restants, [m](AnalyseCandidate* c) { return c->score < m - 12; });
  const bool a122 = std::any_of(restants.begin(), restants.end(),
                                [](AnalyseCandidate* c) { return c->arbre->ATraitSyntaxique(122); });
  if (a122)
    std::erase_if(restants, [](AnalyseCandidate* c) {
      return c->arbre->ATraitSyntaxique(121) && !c->arbre->ATraitSyntaxique(122);
    });
  PrefereAnalysesInternes(segment_, restants);
  DepartageEgaux(restants);
  FixeSegmentsFils(segment_, restants);
  DecideEtatSegment(restants);
  AnalyseCandidate* choisi = restants.empty() ? nullptr : restants.front();
  const bool reduit = ctrl_->DemandeResultatReduit() || ctrl_->DemandeResultatReduitBis();
  for (AnalyseCandidate* c : restants) {
    c->garde = 1;
    if (reduit && c->cout < choisi->cout) choisi = c;
  }
  // The chosen analysis alone hands its mentions to the sentence (garde 2).
  if (choisi) choisi->garde = 2;
  // Every provisional evaluation was undone: the retained tree is evaluated
  // again, its weight kept, so that its words show what it settled.
  if (choisi && choisi->arbre) {
    const std::uint8_t poids = choisi->arbre->poids;
    if (!reduit && !resultat_->CompleteAnalyseRetenueEnregistree(choisi))
      RejoueEvaluation(choisi, [&] { resultat_->CompleteAnalyseRetenue(contexte_analyse_.get(), choisi); });
    ReevalueCandidat(choisi);
    choisi->arbre->poids = poids;
  }
  resultat_->MetsAnalyseRetenue(choisi);
  if (!ctrl_->SansAlternatives()) resultat_->AjouteAlternatives(restants);
  return static_cast<int>(restants.size());
}

// The rules order complete trees by weight alone; those of the top weight
// come in the order they were built, which is often not the reading a reader
// takes. Our choice where the rules are silent: a tree that reads a verb form
// as «être» or «avoir» where the first reads the same typed word as another
// verb («ils étaient» of «étayer», «je suis» of «suivre») goes first; they
// are by far the most frequent verbs and the lexicon has no frequencies to
// compare lemmas by. Then a tree whose preposition opens the indirect object
// its verb governs, where the first reads the same typed word as another
// preposition opening no such object («Je me souviens de ces vacances», not
// «dès ces vacances»). Otherwise the order stays.
void Analyseur::DepartageEgaux(std::vector<AnalyseCandidate*>& restants) {
  if (restants.size() < 2 || restants.front()->force || !restants.front()->arbre) return;
  const std::uint8_t haut = restants.front()->poids;
  std::vector<Mot*> premiers;
  CollecteMotsArbre(restants.front()->arbre, premiers, 0);
  for (auto it = restants.begin() + 1; it != restants.end(); ++it) {
    AnalyseCandidate* c = *it;
    if (c->poids != haut || c->force || !c->arbre) continue;
    std::vector<Mot*> mots;
    CollecteMotsArbre(c->arbre, mots, 0);
    if (!LitAuxiliaireOuAutreVerbe(premiers, mots)) continue;
    std::rotate(restants.begin(), it, it + 1);
    return;
  }
  std::vector<PrepositionIntroduite> prepositionsPremier;
  CollectePrepositionsIntroduites(restants.front()->arbre, prepositionsPremier, 0);
  for (auto it = restants.begin() + 1; it != restants.end(); ++it) {
    AnalyseCandidate* c = *it;
    if (c->poids != haut || c->force || !c->arbre) continue;
    std::vector<PrepositionIntroduite> prepositions;
    CollectePrepositionsIntroduites(c->arbre, prepositions, 0);
    if (!LitObjetIndirectOuAutrePreposition(prepositionsPremier, prepositions)) continue;
    std::rotate(restants.begin(), it, it + 1);
    return;
  }
}

void CollectePrepositionsIntroduites(const SArbre* n, std::vector<PrepositionIntroduite>& sortie, int profondeur) {
  if (!n || profondeur > kMaxPositionsAnalyse) return;
  for (int i = 0; i < n->nbLiens && n->liens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    const SArbre* g = l.dependant;
    for (int j = 0; g && j < g->nbLiens && g->liens; ++j) {
      const LienArbre& k = g->liens[j];
      if (!(k.indicateurs & kLienInterne) && (k.relation == 244 || k.relation == 249) && k.dependant &&
          k.dependant->mot)
        sortie.push_back({k.dependant->mot, l.relation});
    }
    CollectePrepositionsIntroduites(g, sortie, profondeur + 1);
  }
}

void CollecteMotsArbre(const SArbre* n, std::vector<Mot*>& mots, int profondeur) {
  if (!n || profondeur > kMaxPositionsAnalyse) return;
  for (int i = 0; i < n->nbLiens && n->liens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!(l.indicateurs & kLienInterne)) CollecteMotsArbre(l.dependant, mots, profondeur + 1);
  }
  if (n->mot) mots.push_back(n->mot);
}

namespace {

// The undecided children of a segment, walking into decided ones.
void CollecteFilsIndecis(Segment* s, std::vector<Segment*>& sortie) {
  for (Segment* f : s->DonneSousSegmentsActifs()) {
    if (f->DonneEtatDecision() == 1)
      CollecteFilsIndecis(f, sortie);
    else if (f->DonneEtatDecision() == 2)
      sortie.push_back(f);
  }
}

}  // namespace

void Analyseur::PrefereAnalysesInternes(Segment* segment, std::vector<AnalyseCandidate*>& restants) {
  if (restants.size() < 2 || !segment) return;
  std::vector<Segment*> fils;
  CollecteFilsIndecis(segment, fils);
  for (Segment* f : fils) {
    auto enUnMot = [f](AnalyseCandidate* c) { return c->arbre->ContientMotSurEtendue(f->DonneDebut(), f->DonneFin()); };
    if (!f->AccepteAnalysesInternes()) continue;
    if (std::all_of(restants.begin(), restants.end(), enUnMot)) continue;
    std::erase_if(restants, enUnMot);
    f->MetsEtatDecision(1);
  }
}

void Analyseur::FixeSegmentsFils(Segment* segment, std::vector<AnalyseCandidate*>& restants) {
  if (restants.empty() || !segment) return;
  std::vector<Segment*> fils;
  CollecteFilsIndecis(segment, fils);
  for (Segment* f : fils) {
    auto enUnMot = [f](AnalyseCandidate* c) { return c->arbre->ContientMotSurEtendue(f->DonneDebut(), f->DonneFin()); };
    const bool premier = enUnMot(restants.front());
    f->MetsEtatDecision(premier ? 0 : 1);
    std::erase_if(restants, [&](AnalyseCandidate* c) { return enUnMot(c) != premier; });
  }
}

void Analyseur::DecideEtatSegment(const std::vector<AnalyseCandidate*>& restants) {
  if (!segment_ || !segment_->DonneParent() || segment_->DonneOctetMarqueur()) return;
  for (AnalyseCandidate* c : restants) {
    if (segment_->DonneGenre() == 2 && segment_->DonneSousGenre() == 5 && EstFormeDePhrase(c->arbre)) {
      segment_->MetsEtatResultat(1);
      return;
    }
    if (segment_->DonneGenre() == 5) {
      segment_->MetsEtatResultat(EtatSegmentSelonArbre(c->arbre, segment_, true, false));
      return;
    }
    if (segment_->EstEntreGuillemets()) {
      segment_->MetsEtatResultat(EtatSegmentSelonArbre(c->arbre, segment_, false, true));
      return;
    }
  }
}

// ---- End of a segment --------------------------------------------------------------------------------

void Analyseur::TermineSegment() {
  if (phrase_) {
    for (AnalyseCandidate* c : candidats_) {
      if (!c->anaphores) continue;
      if (c->garde == 2)
        RemetsAntecedentsAPhrase(c->anaphores);
      else
        DetruisListeAntecedents(c->anaphores);
      c->anaphores = nullptr;
    }
  }
  VideSegment();
  if (reaccentuation_) reaccentuation_->Reinitialise();
  analex_->Recommence();
}

void Analyseur::VideSegment() {
  tas_->Raz();
  tasSecond_->Raz();
  indexCommencantA_.Vide();
  const int dernier = std::min(fin_ + 1, kMaxPositionsAnalyse);
  parEtendue_->Vide(dernier);
  for (int p = 0; p < dernier; ++p) {
    nbPrisA_[static_cast<std::size_t>(p)] = 0;
    attenteA_[static_cast<std::size_t>(p)].clear();
    if (commencantA_[static_cast<std::size_t>(p)]) commencantA_[static_cast<std::size_t>(p)]->Vide();
    if (prisFinissantA_[static_cast<std::size_t>(p)]) prisFinissantA_[static_cast<std::size_t>(p)]->Vide();
  }
  phrase_ = nullptr;
  segment_ = nullptr;
  resultat_ = nullptr;
  arbresMots_.Vide();
  arbresImplicites_.Vide();
  fileInterne_.clear();
  traitsAvantEvaluation_.clear();
  noeudsConstruits_.Vide();
  noeudsElliptiques_.Vide();
  candidats_.Vide();
  arbresEcartes_.Vide();
  indexCandidats_.Vide();
  indexEcartes_.Vide();
  indexConstruits_.Vide();
  meilleur_ = nullptr;
  attributsNoeuds_.clear();
  lecturesRetirees_.clear();
}

void Analyseur::DedoublonneArbre(SArbre** arbre, const MarqueTas& marque) {
  SArbre* garde = indexConstruits_.Trouve(*arbre, [arbre](SArbre* t) { return t->EstEgal(*arbre); });
  if (garde) {
    tas_->ReculeJusquaMarque(marque);
    *arbre = garde;
  } else {
    noeudsConstruits_.Ajoute(*arbre);
    indexConstruits_.Ajoute(*arbre);
  }
}

void Analyseur::AjouteEnregistrementNoeud(AttributsNoeud* attributs) { attributsNoeuds_.emplace_back(attributs); }
