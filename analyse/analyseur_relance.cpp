// Recovery when a pass of the chart takes nothing, the closing, and the
// fallback tree.
#include <algorithm>

#include "analyse/analyseur.h"
#include "analyse/predicats.h"
#include "analyse/predicats_relations_positions.h"
#include "analyse/reponses_treillis.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// The processing floor at which each recovery stage runs.
constexpr std::uint8_t kSeuilsEtapes[14] = {57, 57, 57, 57, 57, 57, 57, 57, 32, 32, 19, 19, 19, 19};
// Relance steps down this ladder one notch at a time through abaissements_ and goes back to index
// 0 when new trees deserve a fresh start. Each value in kSeuilsEtapes must also appear here,
// because a stage waits until the floor equals its own value exactly.
constexpr std::uint8_t kAbaissementsSeuil[] = {112, 96, 76, 57, 32, 19, 0};
constexpr int kDerniereEtape = 14;

// Factor of the recovery stage at which a fragment was built.
double FacteurEtape(std::uint32_t passe) {
  // passe is the value of etapeRelance_ when AjouteArbre took the tree, and Relance advances that
  // counter before running a stage. A tree added while stage 0 runs therefore carries 1, and 0
  // marks trees from before any recovery stage.
  if (passe == 0) return 1.0;
  if (passe <= 4) return 0.8;
  if (passe == 5) return 0.5;
  if (passe <= 8) return 0.4;
  if (passe <= 10) return 0.3;
  return 0.2;
}

// Values a fragment by its length times its reduced weight. Trait 34 marks a tree that AjouteArbre
// set aside, which counts for 70 %. Both products are truncated: weight 128 with trait 34 and
// passe 5 gives 89, then 44, so three positions are worth 132.
int ValeurFragment(const SArbre* t) {
  const int w = t->ATraitSyntaxique(34) ? static_cast<int>(t->poids * 0.7) : t->poids;
  const auto q = static_cast<std::uint8_t>(static_cast<int>(w * FacteurEtape(t->passe)));
  return (t->DonneFin() - t->DonneDebut()) * q;
}

}  // namespace

// Called when a pass over the chart took no tree. A return of 0 asks AnalyseSyntaxique for another
// pass, kRienDePlus ends the loop as finished, and another code is handed on as it is.
int Analyseur::Relance() {
  // The stages add readings and change which ones count.
  const SuspensionTreillis suspension;
  if (ctrl_->DemandeArret()) return kRienDePlus;
  // Ellipses are completed before any stage has run, while the floor is still 112 or 96.
  if (etapeRelance_ == 0 && abaissements_ <= 1) {
    const int avant = nbArbresAjoutes_;
    const int code = CompleteEllipses();
    if (code) return code;
    // New trees may be heavy, so the floor returns to the top and they are taken from the heaviest
    // down.
    if (nbArbresAjoutes_ > avant) {
      abaissements_ = 0;
      seuilTraitement_ = kAbaissementsSeuil[0];
      return 0;
    }
  }
  // Trees under the acceptance floor are taken but not paired, so going lower would bring nothing
  // once an analysis exists. With a best weight of 100 the acceptance floor is 88, and the descent
  // 112, 96, 76 stops at 76.
  if (meilleur_ && seuilTraitement_ <= seuilAcceptation_) return kRienDePlus;
  bool trouve = false;
  while (etapeRelance_ < kDerniereEtape && !trouve) {
    // A stage runs once the floor has come down to its value. Until then each call lowers the
    // floor one notch and returns 0, so the chart is worked through at 96, 76 and 57 before stage
    // 0 acts.
    if (seuilTraitement_ != kSeuilsEtapes[etapeRelance_]) {
      abaissements_ = static_cast<std::uint16_t>(std::min<int>(abaissements_ + 1, 6));
      seuilTraitement_ = kAbaissementsSeuil[abaissements_];
      trouve = true;
      continue;
    }
    // The counter moves on before the action because the action may change it: minus one repeats
    // the stage, plus one skips the next.
    const int etape = etapeRelance_++;
    trouve = ActionDeRelance(etape);
    // With the counter left at 3 or 4 the floor stays where it is, so the following stage can run
    // as soon as a pass takes nothing. Other successes restart from 112.
    if (trouve && etapeRelance_ != 3 && etapeRelance_ != 4) {
      abaissements_ = 0;
      seuilTraitement_ = kAbaissementsSeuil[0];
    }
  }
  return trouve ? 0 : kRienDePlus;
}

bool Analyseur::ActionDeRelance(int etape) {
  ContexteAnalyse* c = contexte_analyse_.get();
  switch (etape) {
    case 0:
      return analex_->ReactiveLecturesRetenues(c);
    case 1: {
      std::vector<SArbre*> suite;
      return CherchePassagesRepetes(0, debut_, suite, nullptr);
    }
    case 2: {
      // lectureDrapeau_ is set by AjouteMot. Stage 3 still follows, through the loop in Relance.
      if (lectureDrapeau_) return false;
      fenetreReanalyse_ = FenetreSuivante(debut_);
      // Both bounds are strict, which also refuses the -1 that FenetreSuivante returns when it
      // finds no place.
      if (debut_ < fenetreReanalyse_ && fenetreReanalyse_ < fin_ &&
          analex_->ReanalyseAutourDeAvecVariantes(c, fenetreReanalyse_))
        return true;
      // Stage 3 is run from here, so the counter passes it to keep it from running twice.
      ++etapeRelance_;
      return ActionDeRelance(3);
    }
    case 3:
      if (analex_->ReactiveLecturesDouteuses(c)) return true;
      // Skips stage 4. The counter ends at 5 whether stage 3 was reached from the loop or from
      // stage 2.
      ++etapeRelance_;
      return analex_->ReactiveLecturesRetenues(c);
    case 4:
    case 7:
    case 9:
    case 5: {
      const bool trouve = etape == 5 ? EncadreSignesDoubles() : RelacheCombinaisons();
      if (trouve) --etapeRelance_;  // repeated while it finds something
      return trouve;
    }
    case 8:
      return analex_->ReactiveLecturesEliminees(c);
    case 10:
      // One before the start, so that the search below, which begins at the next position, starts
      // at debut_. Stages 11 and 12 then resume after the previous window.
      fenetreReanalyse_ = debut_ - 1;
      [[fallthrough]];
    case 11:
    case 12:
      if (lectureDrapeau_) return false;
      fenetreReanalyse_ = FenetreSuivante(fenetreReanalyse_ + 1);
      if (debut_ < fenetreReanalyse_ && fenetreReanalyse_ < fin_)
        return analex_->ReanalyseAutourDe(c, fenetreReanalyse_);
      // No window is left, so the remaining window stages are skipped.
      etapeRelance_ = 13;
      return false;
    default:
      return false;
  }
}

// Finds a token of kind 1 where trees start, and takes the furthest end among those trees. If they
// end at 3 and 5, the answer is 5 when token 5 is also of kind 1; otherwise the search resumes one
// token later.
int Analyseur::FenetreSuivante(int p) {
  for (;;) {
    int q = std::max(p, debut_);
    while (q < fin_ && (DonneArbresCommencantA(q).EstVide() || !phrase_ || phrase_->DonneGenreJeton(q) != 1)) ++q;
    if (q >= fin_) return -1;
    int w = -1;
    for (SArbre* t : DonneArbresCommencantA(q)) w = std::max(w, t->DonneFin());
    // An end at or past fin_ is returned before its token is read; callers refuse it by their own
    // bounds.
    if (w < debut_ || w >= fin_ || phrase_->DonneGenreJeton(w) == 1) return w;
    p = q + 1;
  }
}

// ---- Stretches between paired signs ----------------------------------------------------------

bool Analyseur::EncadreSignesDoubles() {
  // fin_ divides in proportion below, so zero has to leave here.
  if (!phrase_ || fin_ <= 0) return false;
  const auto proportion = [this](int a, int b) { return static_cast<float>(b - a) / static_cast<float>(fin_); };
  for (int b = debut_; b < fin_; ++b) {
    const int j = b + 1;
    int d = -1;
    const int genre = phrase_->DonneTypeJumeau(b);
    if (genre == 3 && j < fin_) {
      d = debut_;
    } else if (genre == 2) {
      d = phrase_->DonneNoJetonJumeau(b);
      // The twin must lie before b within the segment, and the pair must not span the whole
      // segment.
      if (d < debut_ || d >= b || (d == debut_ && j >= fin_)) d = -1;
    }
    if (d >= 0 && proportion(d, j) <= 0.8f && EncadrePassage(d, j, false)) return true;
  }
  // Scanning from the end tries the shortest closing stretch first, and stopping above debut_
  // leaves out the whole segment.
  for (int i = fin_ - 1; i > debut_; --i)
    if (phrase_->DonneTypeJumeau(i) == 4 && proportion(i, fin_) <= 0.8f && EncadrePassage(i, fin_, true)) return true;
  return false;
}

// Adds a recategorised copy of a tree covering a to b exactly, its category chosen from the sign
// at one edge. When droite is true the stretch runs to the segment's end and the sign is read at
// a, otherwise at b.
bool Analyseur::EncadrePassage(int a, int b, bool droite) {
  SArbre* arbre = nullptr;
  for (SArbre* t : DonneArbresCommencantA(a)) {
    if (t->DonneFin() != b) continue;
    // The loop goes on after a usable tree is found, so that a tree of this kind further down the
    // list still refuses the passage.
    if (EstCategorieAutonymeOuSegment(t->DonneCategorie())) return false;
    if (!arbre && !t->arbresLies) arbre = t;
  }
  const bool existant = arbre != nullptr;
  // Taken before the fallback tree is built, so the mark covers both that tree and the copy.
  const MarqueTas marque = MarqueTas::Prends(*tas_);
  if (!arbre) arbre = ConstruisArbreDeSecours(a, b);
  if (!arbre) return false;
  SArbre* noyau = droite ? arbre->DonneNoyauGauche() : arbre->DonneNoyauDroit();
  std::uint16_t signe = noyau ? noyau->DonneCategorie() : 0;
  // The lexicon reads the paired signs as punctuation too: the edge token's
  // paired-sign reading names the passage when the tree took the other one.
  if (signe == 180) {
    const auto apparie = [](Mot* m) {
      const std::uint16_t c = m->DonneCategorie();
      return (c >= 176 && c <= 179) || c == 188 || c == 189;
    };
    Mot* m = droite ? analex_->TrouveMotAPosition(a, apparie, false, false)
                    : analex_->TrouveMotFinissantAPosition(b, apparie, false, false);
    if (m) signe = m->DonneCategorie();
  }
  std::uint16_t categorie = 725;
  bool trait52 = false;
  switch (signe) {
    case 176:
      if (analex_->TrouveMotFinissantAPosition(
              a, [](Mot* m) { return m->DonneCategorie() == 80; }, false, false)) {
        if (existant) return false;
        categorie = 232;
      } else {
        categorie = 725;
      }
      trait52 = true;
      break;
    case 177:
      categorie = 266;
      break;
    case 178:
      categorie = 264;
      break;
    case 179:
      categorie = 267;
      break;
    case 188:
      categorie = 268;
      break;
    case 189:
      categorie = 265;
      break;
    default:
      break;
  }
  SArbre* copie = arbre->CopieRecategorisee(contexte_analyse_.get(), tas_.get(), categorie, 115);
  copie->MetsTraitSyntaxique(33, true);
  copie->MetsTraitSyntaxique(36, true);
  if (trait52) copie->MetsTraitSyntaxique(52, true);
  // For a tree that is not null and with no duplicate check, AjouteArbre returns true even when it
  // sets the tree aside.
  return AjouteArbre(copie, marque, false, 0, nullptr, nullptr);
}

// ---- Repeated word sequences ---------------------------------------------------------------------

bool Analyseur::CherchePassagesRepetes(int indice, int position, std::vector<SArbre*>& suite, SArbre* precedent) {
  bool trouve = false;
  for (int i = indice; i < arbresMots_.DonneNombre(); ++i) {
    SArbre* y = arbresMots_.DonneNieme(i);
    // The first word may start anywhere from position on, but later ones must start exactly there.
    // The break relies on arbresMots_ being sorted by start.
    if (y->DonneDebut() < position) continue;
    if (!suite.empty() && y->DonneDebut() > position) break;
    if (!PeutCommencerRepetition(y) || (precedent && !PeutSuivreDansRepetition(precedent, y))) continue;
    suite.push_back(y);
    if (suite.size() >= 2) {
      std::vector<SArbre*> seconde;
      if (CompareRepetition(y->DonneFin(), 0, suite, seconde)) trouve = true;
    }
    // Limits a sequence to three words. A match found deeper ends the search at once for longer
    // prefixes, while at one word the loop goes on to other starting points.
    if (suite.size() <= 2 && CherchePassagesRepetes(i + 1, y->DonneFin(), suite, y)) {
      trouve = true;
      if (suite.size() > 1) {
        suite.pop_back();
        return true;
      }
    }
    suite.pop_back();
  }
  return trouve;
}

bool Analyseur::CompareRepetition(int position, std::size_t indiceSuite, const std::vector<SArbre*>& suite,
                                  std::vector<SArbre*>& seconde) {
  // Each word of the first sequence has found its counterpart, so seconde holds the full
  // repetition.
  if (indiceSuite == suite.size()) {
    JointRepetition(suite, seconde);
    return true;
  }
  SArbre* x = suite[indiceSuite];
  // The word trees are in start order: those starting at the position.
  SArbre* const* fin = arbresMots_.begin() + arbresMots_.DonneNombre();
  SArbre* const* debut =
      std::lower_bound(arbresMots_.begin(), fin, position, [](const SArbre* t, int p) { return t->DonneDebut() < p; });
  for (SArbre* const* it = debut; it != fin && (*it)->DonneDebut() == position; ++it) {
    SArbre* y = *it;
    if (!x->mot || !y->mot || !x->mot->AMemeSens(y->mot) || !AccepteRepetition(x, y)) continue;
    seconde.push_back(y);
    const bool ok = CompareRepetition(y->DonneFin(), indiceSuite + 1, suite, seconde);
    // Removed before the result is tested, so the caller gets seconde back unchanged either way.
    seconde.pop_back();
    if (ok) return true;
  }
  return false;
}

void Analyseur::JointRepetition(const std::vector<SArbre*>& premiere, const std::vector<SArbre*>& seconde) {
  if (seconde.empty()) return;
  ContexteAnalyse* c = contexte_analyse_.get();
  // The same search serves two ends: during recovery it builds a tree joining the repetition, and
  // before any stage it reports the doubled word.
  if (etapeRelance_ >= 1) {
    const MarqueTas marque = MarqueTas::Prends(*tas_);
    SArbre* chaine = seconde.front();
    for (std::size_t i = 1; i < seconde.size(); ++i)
      chaine = chaine->RattacheGardantTraits(c, seconde[i], 143, tas_.get());
    // For two words at 0 and 1 repeated at 2 and 3, the chain covers 2 to 4 and is attached to the
    // word at 1.
    SArbre* resultat = premiere.back()->RattacheGardantTraits(c, chaine, 143, tas_.get());
    AjouteArbre(resultat, marque, false, 0, nullptr, nullptr);
  } else if (seconde.back()->mot && !premiere.empty() &&
             !analex_->TrouveMotFinissantAPosition(
                 premiere.front()->DonneDebut(), [](Mot* m) { return m->DonneCategorie() == 128; }, false, false)) {
    // Heuristic of ours: a passage right after a relative pronoun closes the
    // relative clause and its repetition is the main verb («Ce qui est fait
    // est fait», «Ce qui est dit est dit»): no repeated words there.
    SignaleDoublon(seconde.back()->mot);
  }
}

bool Analyseur::DetecteRepetitions() {
  std::vector<SArbre*> suite;
  return CherchePassagesRepetes(0, debut_, suite, nullptr);
}

// ---- Closing and fallback tree -------------------------------------------------------------------

void Analyseur::TermineAnalyse(int) {
  bool actif = false, suspendu = false;
  for (AnalyseCandidate* c : candidats_) {
    if (!c->complet) continue;
    (c->suspendu ? suspendu : actif) = true;
  }
  // When the complete candidates are all suspended, they are released and the best one recomputed,
  // which avoids the fallback tree.
  if (!actif && suspendu) {
    for (AnalyseCandidate* c : candidats_)
      if (c->complet) c->suspendu = 0;
    CalculeSeuilAcceptation();
  }
  if (!meilleur_) {
    // Trees set aside earlier return to the chart as material for the fallback, at the reduced
    // value that trait 34 gives them.
    for (SArbre* t : arbresEcartes_) AjouteArbreADebut(t, DonneNbPrisA(t->DonneDebut()));
    arbresEcartes_.Vide();
    indexEcartes_.Vide();
    if (SArbre* secours = ConstruisArbreDeSecours(debut_, fin_)) EnregistreAnalyse(secours, false);
  }
  ChoisitAnalyse();
}

// Covers a to b with a row of trees: the most valuable fragments that do not overlap first, then
// whatever fits the gaps. Returns null for an invalid range, a position nothing can fill, or too
// many links.
SArbre* Analyseur::ConstruisArbreDeSecours(int a, int b) {
  ContexteAnalyse* c = contexte_analyse_.get();
  if (a < 0 || b > kMaxPositionsAnalyse - 1 || a >= b) return nullptr;
  // The best fragment of each position, then the best fragments that do not overlap.
  std::vector<std::pair<int, SArbre*>>& meilleurs = fragments_;
  meilleurs.clear();
  std::vector<std::pair<int, int>>& ordre = ordreFragments_;
  for (int p = a; p < b; ++p) {
    // The kept fragment is the last of the highest value among the trees
    // whose nodes pass: the trees ending by b are checked from the highest
    // value, the last one first among equal values.
    const Liste<SArbre>& arbres = DonneArbresCommencantA(p);
    const int n = arbres.DonneNombre();
    ordre.clear();
    int haute = -1;
    for (int i = 0; i < n; ++i) {
      const SArbre* t = arbres.DonneNieme(i);
      if (t->DonneFin() > b) continue;
      ordre.emplace_back(ValeurFragment(t), i);
      haute = std::max(haute, ordre.back().first);
    }
    // Most often a tree of the highest value passes: the order is sorted
    // only when none does.
    SArbre* garde = nullptr;
    int valeur = haute;
    for (auto e = ordre.rbegin(); e != ordre.rend() && !garde; ++e)
      if (e->first == haute && arbres.DonneNieme(e->second)->VerifieNoeudsSecours(c))
        garde = arbres.DonneNieme(e->second);
    if (!garde) {
      std::sort(ordre.begin(), ordre.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first > y.first : x.second > y.second;
      });
      for (const auto& [v, i] : ordre) {
        if (v == haute) continue;
        SArbre* t = arbres.DonneNieme(i);
        if (t->VerifieNoeudsSecours(c)) {
          garde = t;
          valeur = v;
          break;
        }
      }
    }
    if (!garde) continue;
    // Keeps the list in descending value. A new fragment goes before those of equal value, so the
    // later position wins a tie.
    auto it = std::find_if(meilleurs.begin(), meilleurs.end(), [valeur](const auto& e) { return e.first <= valeur; });
    meilleurs.insert(it, {valeur, garde});
  }
  std::vector<SArbre*>& choisis = fragmentsChoisis_;  // by position
  choisis.clear();
  for (const auto& paire : meilleurs) {
    SArbre* t = paire.second;
    // Ends are exclusive: a fragment from 2 to 5 and one from 5 to 7 do not overlap.
    const bool chevauche = std::any_of(choisis.begin(), choisis.end(), [t](SArbre* u) {
      return t->DonneDebut() < u->DonneFin() && u->DonneDebut() < t->DonneFin();
    });
    if (chevauche) continue;
    choisis.insert(std::upper_bound(choisis.begin(), choisis.end(), t,
                                    [](SArbre* x, SArbre* y) { return x->DonneDebut() < y->DonneDebut(); }),
                   t);
  }
  SArbre* resultat = nullptr;
  std::size_t suivant = 0;
  for (int p = a; p < b;) {
    SArbre* t = nullptr;
    if (suivant < choisis.size() && choisis[suivant]->DonneDebut() == p) {
      t = choisis[suivant++];
    } else {
      // A filler must end by the next chosen fragment, otherwise p would jump past its start and
      // that fragment would not be picked up.
      const int limite = suivant < choisis.size() ? choisis[suivant]->DonneDebut() : b;
      SArbre* valide = nullptr;
      SArbre* quelconque = nullptr;
      for (SArbre* u : DonneArbresCommencantA(p)) {
        if (u->DonneFin() > limite) continue;
        if (!quelconque) quelconque = u;
        if (u->VerifieNoeudsSecours(c)) {
          valide = u;
          break;
        }
      }
      // A tree whose nodes fail the check is still preferred to a hole, which would abandon the
      // whole fallback.
      t = valide ? valide : quelconque;
    }
    if (!t) return nullptr;
    if (!resultat) {
      resultat = t;
    } else {
      if (resultat->nbLiens >= SArbre::kMaxLiens) return nullptr;
      resultat = resultat->RattacheGardantTraits(c, t, 1, tas_.get());
    }
    p = t->DonneFin();
  }
  return resultat;
}
