// Re-accentuation: the beam search over the segments, the choice and the
// proposals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "analex/index_prob_mot_categ.h"
#include "analex/reaccentuation.h"
#include "kdt/chaine_malgray.h"
#include "kdt/reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

constexpr std::size_t kTailleFaisceau = 5;
// Word-given-category term of a key the table lacks.
constexpr double kLogProbAbsente = -20.0;
// The typed text wins over a better change by less than this.
constexpr double kMargeTapee = 1.0;
// reglages.majuscules.tolererMajusculesNonAccentuees
constexpr IdReglage kTolererMajusculesNonAccentuees(2, 5, 11);

// Case is ignored but accents are not: "a" and "à" differ.
bool EgalA(const kdt::ChaineN& a, const char* b) { return kdt::Egal(a, kdt::ChaineN(b), 4); }

bool CommencePar(const kdt::ChaineN& texte, const char* debut, unsigned tolerance) {
  const kdt::ChaineN d(debut);
  return texte.Longueur() >= d.Longueur() && kdt::Egal(texte.SousChaine(0, d.Longueur()), d, tolerance);
}

kdt::ChaineN Nombre(std::uint32_t v) { return kdt::DepuisNombre(static_cast<int>(v)); }

}  // namespace

// Runs after CollecteCandidats, which fills the candidate table. The sentence start sits at index
// 0 and is not scored, so the first segment's candidate has index 1 in each hypothesis.
void Reaccentuation::CherchePlusProbables(const std::vector<SegmentAccent>& segments) {
  faisceauChemins.clear();
  CheminAccent depart;
  depart.candidats.emplace_back();
  depart.candidats.back().identiqueTapee = 1;
  depart.candidats.back().formes.clear();
  faisceauChemins.push_back(std::move(depart));
  for (const auto& [s, e] : segments) {
    const kdt::ChaineN K =
        texteFenetreDesaccentue.SousChaine(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
    const std::vector<CandidatAccent>* liste = tableCandidats.Trouve(K);
    // Keys are in lower case but the window keeps its capitals: "Ecole" misses, then "ecole" finds
    // the list that holds "école".
    if (!liste) {
      kdt::ChaineN k = K;
      liste = tableCandidats.Trouve(k.Minusculise());
    }
    AvanceSegment(liste, s);
  }
}

void Reaccentuation::AvanceSegment(const std::vector<CandidatAccent>* candidats, int debut) {
  std::vector<CheminAccent> nouveaux;
  std::vector<double> scores;
  EtendChemins(nouveaux, candidats, debut, scores);
  ElagueChemins(nouveaux, scores);
}

void Reaccentuation::EtendChemins(std::vector<CheminAccent>& nouveaux, const std::vector<CandidatAccent>* candidats,
                                  int debut, std::vector<double>& scores) {
  for (const CheminAccent& h : faisceauChemins) {
    if (!candidats) {
      // A segment without a list still adds one empty candidate, so that the hypotheses stay
      // equally long. ConstruitPropositions steps over it.
      CandidatAccent vide;
      vide.identiqueTapee = 1;
      scores.push_back(EtendChemin(nouveaux, h, vide));
      continue;
    }
    const std::vector<FormeTapee>* tapees = tableFormesTapees.Trouve(debut);
    for (const CandidatAccent& c : *candidats) {
      CandidatAccent copie = c;
      copie.debut = debut;
      // Candidates are shared by every segment of the same key: one made
      // where its word was typed as it is spelled is not typed elsewhere.
      copie.identiqueTapee =
          c.identiqueTapee && tapees && std::any_of(tapees->begin(), tapees->end(), [&c](const FormeTapee& t) {
            return t.categorie == static_cast<std::int32_t>(c.categorie) && t.flexion == c.flexion &&
                   t.noMot == static_cast<std::int32_t>(c.noMot);
          });
      // The copy is tested because the shared candidate has no start yet. When a segment has all
      // its candidates excluded, the beam becomes empty and ChoisitChemin returns no choice.
      if (EstCandidatExclu(copie)) continue;
      scores.push_back(EtendChemin(nouveaux, h, copie));
    }
  }
}

double Reaccentuation::EtendChemin(std::vector<CheminAccent>& nouveaux, const CheminAccent& chemin,
                                   const CandidatAccent& c) {
  CheminAccent copie = chemin;
  copie.candidats.push_back(c);
  if (!c.identiqueTapee) copie.gardeTapee = 0;
  EvalueChemin(copie);
  nouveaux.push_back(std::move(copie));
  return nouveaux.back().score;
}

void Reaccentuation::ElagueChemins(std::vector<CheminAccent>& nouveaux, const std::vector<double>& scores) {
  faisceauChemins.clear();
  if (nouveaux.size() <= kTailleFaisceau) {
    faisceauChemins = std::move(nouveaux);
    return;
  }
  std::vector<double> tries = scores;
  std::sort(tries.begin(), tries.end(), std::greater<>());
  // The fifth best score is the threshold. With -3, -1, -7, -4, -2 and -5 it is -5, and -7 is
  // dropped. The hypotheses kept stay in order of arrival, not sorted; those equal to the
  // threshold are taken in that order until five are kept.
  const double x = tries[kTailleFaisceau - 1];
  for (CheminAccent& h : nouveaux) {
    if (faisceauChemins.size() == kTailleFaisceau) break;
    if (h.score >= x) faisceauChemins.push_back(std::move(h));
  }
}

bool Reaccentuation::EstCandidatExclu(const CandidatAccent& c) const {
  const kdt::ChaineN& G = c.graphie;
  // The text after the candidate is cut at the length of its spelling, so a following blank
  // belongs to it. Both cuts come from the unaccented window, so the patterns looked for in them
  // are written without accents.
  const std::size_t fin = static_cast<std::size_t>(std::max(c.debut, 0)) + G.Longueur();
  const kdt::ChaineN A = texteFenetreDesaccentue.SousChaine(fin);
  const kdt::ChaineN B = texteFenetreDesaccentue.SousChaine(0, static_cast<std::size_t>(std::max(c.debut, 0)));
  // In "a-t-il" this removes "à" and leaves "a", unless the inflection of the latter is 65.
  if ((c.flexion == 65 || EgalA(G, "à")) && CommencePar(A, "-t-", 12)) return true;
  if (kdt::Egal(G, kdt::ChaineN("ç'"), 12) && !CommencePar(A, "a ", 4)) return true;
  if (EgalA(G, "à") && CommencePar(A, " lieu", 4)) return true;
  if (EgalA(G, "dé") && A.Longueur() > 2 && A[0] == u' ' && kdt::UniCaractere::EstChiffre(A[1])) return true;
  if (EgalA(G, "la") && fin + 1 < texteFenetreDesaccentue.Longueur() && texteFenetreDesaccentue[fin] == u',')
    return true;
  // After an inverted pronoun, as in "dit-il a", the spelling "a" is dropped and "à" stays
  // possible.
  if (EgalA(G, "a"))
    for (const char* inverse : {"-je ", "-tu ", "-il ", "-elle ", "-nous ", "-vous ", "-ils ", "-elles "})
      if (kdt::TerminePar(B, kdt::ChaineN(inverse), 12)) return true;
  return false;
}

// Case is kept, so the caller lowers it first. "à" with category 12 and inflection 63 gives
// "à|12_63"; with inflection 0 the underscore stays and the key is "à|12_".
kdt::ChaineN Reaccentuation::CleProbMotCateg(const kdt::ChaineN& graphie, std::uint32_t categorie, int flexion) {
  kdt::ChaineN cle = graphie;
  cle.AjouteFin(u'|').AjouteFin(Nombre(categorie)).AjouteFin(u'_');
  if (flexion != 0) cle.AjouteFin(Nombre(static_cast<std::uint32_t>(flexion)));
  return cle;
}

// Adds the terms of the last candidate to a score that already holds those of the earlier ones, so
// it must run once for each candidate added.
void Reaccentuation::EvalueChemin(CheminAccent& chemin) {
  const std::size_t m = chemin.candidats.size();
  std::vector<kdt::ChaineN> jetons;
  for (std::size_t j = m > 3 ? m - 3 : 0; j < m; ++j) {
    const CandidatAccent& c = chemin.candidats[j];
    kdt::ChaineN jeton = c.categorie != 0      ? Nombre(c.categorie)
                         : j == 0              ? kdt::ChaineN("<s>")
                         : c.graphie.EstVide() ? kdt::ChaineN("</s>")
                                               : kdt::ChaineN("<UNK>");
    jeton.AjouteFin(u'_');
    if (c.flexion != 0) jeton.AjouteFin(Nombre(static_cast<std::uint32_t>(c.flexion)));
    jetons.push_back(std::move(jeton));
  }
  if (modeleCategories) chemin.score += modeleCategories->DonneLogProb(jetons, cacheNgrams);
  const CandidatAccent& l = chemin.candidats.back();
  // The copy is lowered, not the candidate: "À" and "à" read the same table entry, while the
  // hypothesis keeps its capitals.
  kdt::ChaineN g = l.graphie;
  const kdt::ChaineN cle = CleProbMotCateg(g.Minusculise(), l.categorie, l.flexion);
  const std::optional<float> p = TrouveProbMotCateg(cle.Vue());
  // The test is on presence, so a stored 0 counts as found. With -2.5 from the model and no table
  // entry, the score changes by -22.5.
  chemin.score += p ? static_cast<double>(*p) : kLogProbAbsente;
  AjusteScoreSelonContexte(chemin);
  // The lowest finite value absorbs the small terms added later, bonuses included: the hypothesis
  // stays at the bottom with a finite score.
  if (chemin.score == -std::numeric_limits<double>::infinity()) chemin.score = std::numeric_limits<double>::lowest();
}

void Reaccentuation::AjusteScoreSelonContexte(CheminAccent& chemin) const {
  const std::size_t m = chemin.candidats.size();
  if (m < 2) return;
  const CandidatAccent& L = chemin.candidats[m - 1];
  const CandidatAccent& P = chemin.candidats[m - 2];
  if (EgalA(P.graphie, "à") && (L.flexion == 63 || L.categorie == 108)) chemin.score += 2.0;
  if (EgalA(L.graphie, "où") && EgalA(P.graphie, "là")) chemin.score += 4.0;
  if (EgalA(P.graphie, "dû") && L.flexion == 63) chemin.score += 4.0;
  // The penalty is applied once, however many of these conditions hold. The test on `m` comes
  // before the access to the candidate two places back.
  if (L.flexion == 65 &&
      (P.categorie == 68 ||
       (P.categorie == 0 && kdt::CommenceParMajuscule(P.graphie) && !chaineling::ASlmtDesMajuscules(P.graphie)) ||
       P.categorie == 113 || P.noMot == 20150 || P.noMot == 91128 ||
       (m >= 3 && P.categorie == 35 && chemin.candidats[m - 3].flexion == 63)))
    chemin.score -= 2.0;
  if (EgalA(P.graphie, "des") && L.categorie == 53) chemin.score -= 5.0;
}

std::vector<ChoixAccent> Reaccentuation::ChoisitChemin() {
  std::vector<ChoixAccent> choix;
  if (faisceauChemins.empty()) return choix;
  std::stable_sort(faisceauChemins.begin(), faisceauChemins.end(),
                   [](const CheminAccent& a, const CheminAccent& b) { return a.score > b.score; });
  const double b = faisceauChemins.front().score;
  bool reduit = false;
  if (!faisceauChemins.front().gardeTapee)
    for (std::size_t i = 1; i < faisceauChemins.size(); ++i) {
      // Scores descend, so the search stops at the first one too low. With a best of -10, a typed
      // hypothesis at -10.8 replaces it, one at -11 does not.
      if (faisceauChemins[i].score <= b - kMargeTapee) break;
      if (faisceauChemins[i].gardeTapee) {
        CheminAccent tapee = std::move(faisceauChemins[i]);
        faisceauChemins.clear();
        faisceauChemins.push_back(std::move(tapee));
        reduit = true;
        break;
      }
    }
  // Otherwise the hypotheses that tie with the best are kept; after the sort they come first, so
  // the rest is cut off at the first different score.
  if (!reduit)
    faisceauChemins.erase(std::find_if(faisceauChemins.begin(), faisceauChemins.end(),
                                       [b](const CheminAccent& h) { return h.score != b; }),
                          faisceauChemins.end());
  const std::size_t m = faisceauChemins.front().candidats.size();
  std::vector<const CandidatAccent*> colonne;
  for (std::size_t j = 0; j < m; ++j) {
    colonne.clear();
    for (const CheminAccent& h : faisceauChemins) colonne.push_back(&h.candidats[j]);
    // The tied hypotheses are compared segment by segment: the highest word rank wins, and the
    // earlier hypothesis on equal ranks. The result can therefore combine candidates from several
    // hypotheses.
    std::stable_sort(colonne.begin(), colonne.end(),
                     [](const CandidatAccent* x, const CandidatAccent* y) { return x->rangMot > y->rangMot; });
    choix.emplace_back(colonne.front()->debut, *colonne.front());
  }
  return choix;
}

void Reaccentuation::ConstruitPropositions(const ContextePerso* contexte, const std::vector<ChoixAccent>& choix,
                                           FormesDico& propositions) const {
  const Reglage* reglage = contexte ? contexte->DonneReglage(kTolererMajusculesNonAccentuees) : nullptr;
  const bool tolererMajuscules = reglage && reglage->ValeurBooleen();
  const std::size_t n = texteFenetre.Longueur();
  std::size_t p = 0, k = 1;
  while (p < n) {
    while (k < choix.size() && choix[k].second.graphie.EstVide()) ++k;
    // No choice starts here, as on the blanks between two segments: the position moves on by one
    // unit while `k` waits.
    if (k >= choix.size() || choix[k].first != static_cast<int>(p)) {
      ++p;
      continue;
    }
    const CandidatAccent& C = choix[k].second;
    const kdt::ChaineN& G = C.graphie;
    bool resteTapee = false;
    if (const std::vector<FormeTapee>* tapees = tableFormesTapees.Trouve(static_cast<int>(p)))
      for (const FormeTapee& t : *tapees) {
        if (t.categorie != static_cast<std::int32_t>(C.categorie) || t.flexion != C.flexion) continue;
        bool accentTape = false;
        for (std::size_t i = 0; i < G.Longueur(); ++i)
          accentTape =
              accentTape || kdt::UniCaractere::SansAccent(texteFenetre[static_cast<std::size_t>(C.debut) + i]) !=
                                texteFenetre[static_cast<std::size_t>(C.debut) + i];
        // The typed text stays when the chosen word itself was typed as it is spelled, or when
        // another word of the same category and inflection was and the typed text carries an
        // accent.
        if (t.noMot == static_cast<std::int32_t>(C.noMot) || accentTape) {
          resteTapee = true;
          break;
        }
      }
    if (resteTapee) {
      ++k;
      p += G.Longueur();
      continue;
    }
    bool propose = false;
    for (std::size_t i = 0; i < G.Longueur() && p < n; ++i, ++p) {
      const char16_t g = G[i], t = texteFenetre[p];
      if (g == t || kdt::UniCaractere::Minuscule(g) == kdt::UniCaractere::Minuscule(t)) continue;
      // With the setting on, a typed "Ecole" is not corrected to "École".
      if (tolererMajuscules && kdt::UniCaractere::EstMajuscule(t)) continue;
      // The forms are appended once, at the first letter that differs; the loop goes on so that
      // `p` passes the rest of the spelling. The null entry of text without a form is skipped.
      if (!propose)
        for (const auto& f : C.formes)
          if (f) propositions.push_back(f);
      propose = true;
    }
    ++k;
  }
}
