// The look-up pass of state 6, the lattice completion with the language
// model, the ordering of the lists, and the hand-over to the parser with its
// recovery operations.
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <span>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/fenetre_mots.h"
#include "analex/memo_adverbes.h"
#include "analex/operations_analex.h"
#include "analex/premiere_lecture.h"
#include "analex/propositions_graphies.h"
#include "analex/propositions_jonctions.h"
#include "analex/propositions_position.h"
#include "analex/tranches_texte.h"
#include "constantes/ensembles_categories.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "kdt/tri_stable.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "verbule/noms_propres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

std::vector<kdt::ChaineN> ConstruitFenetreMots(const std::vector<kdt::ChaineN>& g, const std::vector<kdt::ChaineN>& d,
                                               const std::vector<kdt::ChaineN>& m, std::size_t n) {
  if (m.size() == n) return m;
  if (m.size() > n)
    return {m.begin() + static_cast<std::ptrdiff_t>((m.size() - n) / 2),
            m.begin() + static_cast<std::ptrdiff_t>((m.size() - n) / 2 + n)};
  const std::size_t r = n - m.size();
  const std::size_t kl = std::min(r / 2, g.size());
  const std::size_t kr = std::min(r - kl, d.size());
  std::vector<kdt::ChaineN> f(g.end() - static_cast<std::ptrdiff_t>(kl), g.end());
  f.insert(f.end(), m.begin(), m.end());
  f.insert(f.end(), d.begin(), d.begin() + static_cast<std::ptrdiff_t>(kr));
  return f;
}

namespace {

// Heuristic of ours: the length of a command or package name made of three
// or more lower-case ASCII names joined by hyphens («gnome-system-monitor»,
// «x-window-manager»), 0 when none. `genre` (the caller asks the lexicon)
// tells a word read as typed (0), a function word or a number (1), a text
// without a reading as typed (2) and a prefix (3). A function word or a
// direction makes a French compound or a verb with its pronouns
// («arc-en-ciel», «donne-le-moi», «quatre-vingt-dix», «nord-nord-est»). Two
// names make one when both are words read as typed, neither a prefix, and
// their compound is no word («module-assistant»; not «grand-pere»,
// «peut-etre», «multi-architecture»). The parts are looked up only once the
// shape is that of a name.
int LongueurNomDeCommandeCompose(std::u16string_view t, const std::function<int(std::u16string_view)>& genre) {
  static constexpr std::u16string_view kDirections[] = {u"est", u"nord", u"ouest", u"sud"};
  std::size_t k = 0;
  int parties = 0;
  for (;;) {
    const std::size_t d = k;
    while (k < t.size() && ((t[k] >= u'a' && t[k] <= u'z') || (t[k] >= u'0' && t[k] <= u'9'))) ++k;
    if (k == d) return 0;
    ++parties;
    if (k + 1 < t.size() && t[k] == u'-' && t[k + 1] >= u'a' && t[k + 1] <= u'z') {
      ++k;
      continue;
    }
    break;
  }
  if (k < t.size() && (kdt::UniCaractere::EstLettre(t[k]) || t[k] == u'-' || t[k] == u'_' || t[k] == u'/')) return 0;
  if (parties < 2) return 0;
  for (std::size_t d = 0; d < k;) {
    const std::size_t f = std::min(t.find(u'-', d), k);
    const std::u16string_view partie = t.substr(d, f - d);
    if (std::find(std::begin(kDirections), std::end(kDirections), partie) != std::end(kDirections)) return 0;
    const int g = genre(partie);
    if (g == 1 || (parties == 2 && g >= 2)) return 0;
    d = f + 1;
  }
  if (parties == 2 && genre(t.substr(0, k)) != 2) return 0;
  return static_cast<int>(k);
}

// Two or more parts joined by hyphens, each a capital and small letters («Build-Depends»).
bool EstSuiteDeMotsCapitalises(std::u16string_view t) {
  int parties = 0;
  std::size_t k = 0;
  for (;;) {
    if (k >= t.size() || !kdt::UniCaractere::EstMajuscule(t[k])) return false;
    ++k;
    const std::size_t d = k;
    while (k < t.size() && kdt::UniCaractere::EstMinuscule(t[k])) ++k;
    if (k == d) return false;
    ++parties;
    if (k == t.size()) return parties >= 2;
    if (t[k] != u'-') return false;
    ++k;
  }
}

// A proper noun that the typed word spells but for its case.
bool EstNomPropreParCasse(Mot* m) { return m->EstCategorie(68, false) && m->ATraitLexical20(); }

}  // namespace

// ---- Look-up pass ------------------------------------------------------------------------------

void Analex::RechercheMotsDuSegment() {
  if (!phrase_) return;
  int n = 0, c = 0;
  for (auto& [p, info] : infosPositions_) {
    if (static_cast<std::size_t>(p) >= drapeauxJetons_.size()) return;
    if (DonneDrapeauxJeton(p) & 1u) {
      ++n;
      c += info.drapeaux[0] != 0;
    }
  }
  const bool sauveRestreinte = rechercheRestreinte_;
  if (n > 100 && c > 0 && n / c > 7) rechercheRestreinte_ = true;
  // Four checks below return at once at a position whose text lacks their
  // sign: a segment without it anywhere skips them at every position. (The
  // nested look-ups of the walk give the segment's text back as it was.)
  const std::u16string_view texteOrig = phrase_->DonneTexteOrig().Vue(), texteSeg = texteSegment_.Vue();
  const bool souligne = texteSeg.find(u'_') != std::u16string_view::npos;
  const bool parenthese = texteSeg.find(u'(') != std::u16string_view::npos;
  const bool degre = texteOrig.find(u'\u00B0') != std::u16string_view::npos;
  const bool chiffre = std::any_of(texteOrig.begin(), texteOrig.end(), kdt::UniCaractere::EstChiffre);
  for (auto it = infosPositions_.begin(); it != infosPositions_.end(); ++it) {
    const int p = it->first;
    if (static_cast<std::size_t>(p) >= drapeauxJetons_.size()) break;
    if (!(DonneDrapeauxJeton(p) & 1u) || DonneLgJeton(p) == 0) continue;
    // The position's flags and interval as they are before the search (its
    // reading list is not needed: copying it would allocate at every position).
    struct {
      std::uint8_t drapeaux[sizeof(_typInfoPos::drapeaux)];
      int finIntervalle;
    } copie;
    std::copy(std::begin(it->second.drapeaux), std::end(it->second.drapeaux), copie.drapeaux);
    copie.finIntervalle = it->second.finIntervalle;
    positionCourante_ = p;
    const int portee = DonnePorteeLectures(p);
    int etendueNP = 0;

    // Presumed proper noun.
    const int o = DonneDebutJetonDansTexte(p);
    const int limite = phrase_->FinJetonDansTexteOrigAnalyse(std::max(copie.finIntervalle, p + 1) - 1);
    // Nothing past `limite` is read; the text is copied only for a presumed noun.
    const std::u16string_view suite =
        TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, limite - o)));
    const int L = BouffeNPPresumay(suite, suite.size());
    if (L > 0) {
      const int G = DonnePositionJetonPourTexte(p, L);
      // A token read only as a roman numeral after a determiner or a
      // preposition may be an acronym («les LV», «en LV»): it is presumed as
      // an unknown one, at a lower weight («Louis XIV», «le chapitre IV» keep
      // the numeral alone). So is a token in capitals read only as a unit
      // symbol, with no number before it, opening the segment or after a
      // determiner («MC peut être lancé», «le MC»; «20 MW», «en MW» keep the
      // unit alone).
      const auto sigleSeul = [this, p, G] {
        bool romain = false, unite = false;
        for (Mot* m : LecturesParDebut(p)) {
          if (!m->EstNonElimine()) continue;
          if (m->DonneFin() != G || m->DonneChaine().Longueur() < 2) return false;
          if (m->EstCategorie(70)) {
            romain = true;
          } else if (m->DonneInfoFlexion(1703) && EstToutEnCapitales(m->DonneChaine())) {
            unite = true;
          } else {
            return false;
          }
        }
        if (p <= debutSegment_) return unite && !romain;
        for (Mot* m : LecturesParFin(p))
          if (m->EstNonElimine() && (EstCategorieDeterminant(m->DonneCategorie()) ||
                                     (romain && !unite && EstCategoriePreposition(m->DonneCategorie()))))
            return romain || unite;
        return false;
      };
      const bool romain = copie.drapeaux[0] != 0 && sigleSeul();
      const bool connu = copie.drapeaux[0] != 0 && !romain;
      bool presume = !(connu && L <= 2);
      if (presume && connu) {
        for (Mot* m : LecturesParDebut(p))
          if (m->EstNonElimine() && m->EstCategorie(68) && m->DonneFin() == G && !m->ATraitLexical66() &&
              !m->ATraitLexical69())
            presume = false;
        // Heuristic of ours: capitalised parts joined by hyphens name one thing («Build-Depends»,
        // «Package-Status-Format») though their first part is a word; a reading of the whole keeps it.
        const bool parties = EstSuiteDeMotsCapitalises(suite.substr(0, static_cast<std::size_t>(L)));
        if (TrouveMotAPosition(
                p,
                [parties, G](Mot* m) {
                  return m->DonneAttributOctet() == 0 && !m->EstDrapeau8() && (!parties || m->DonneFin() == G);
                },
                false, true))
          presume = false;
      }
      if (presume && VoisinExclutNomPresume(p)) presume = false;
      if (presume) {
        // The presumed noun's letters, copied once into a kept buffer for both readers.
        kdt::TexteEmprunte lettres;
        lettres.Joins(suite.substr(0, static_cast<std::size_t>(L)), {});
        if (G - p <= 1 || !DebutExclutNomPresume(p, *lettres)) {
          etendueNP = G - p;
          Mot* n = CreeLecturePresumee(*lettres, p, G, 68, romain ? 64 : connu ? 96 : 102, false, true);
          // An identifier starting inside the presumed noun and running past it.
          if (n && etat_ > 4)
            if (Mot* x = TrouveLectureDebordante(n, [](Mot* m) {
                  return m->EstNonElimine() && m->DonneOrigine() != 12 && m->DonneCategorie() == 84;
                }))
              CreeLectureFusionnee(n, x);
          if (!connu) {
            kdt::TexteEmprunte copieSuite;  // a kept buffer, for an unknown presumed noun only
            PresumeNomPlusCourt(copieSuite.Joins(suite, {}), L, p, limite - o);
          }
        }
      }
      it->second.drapeaux[0] = copie.drapeaux[0];  // the filed presumed noun does not count as known
    } else if (const int n = LongueurNomDeCommandeCompose(suite, [this](std::u16string_view partie) {
                 // A lent list and a kept text: this runs for every part of a hyphenated name.
                 kdt::ListePretee<Mot*> listeLus;
                 ListeMots& lus = *listeLus;
                 kdt::TexteEmprunte texte;
                 CreeMotsPourChaine(lus, texte.Joins(partie, {}), false, false, false, false, 9, false, 0);
                 // A one-letter numeral is a roman figure («x-window-manager»), not a number word.
                 const bool lettres = partie.size() > 1;
                 const bool outil = std::any_of(lus.begin(), lus.end(), [lettres](Mot* m) {
                   const std::uint16_t c = m->DonneCategorie();
                   return EstCategoriePronom(c) || EstCategorieDeterminant(c) || EstCategoriePreposition(c) ||
                          (lettres && EstCategNumeralCardinalOuNombre69(m));
                 });
                 const bool tel = std::any_of(lus.begin(), lus.end(), [](Mot* m) {
                   return m->EstNonElimine() && m->DonneAttributOctet() == 0 && !m->EstDrapeau8();
                 });
                 const bool prefixe = std::any_of(lus.begin(), lus.end(), [](Mot* m) { return m->EstCategorie(2); });
                 SupprimeLectures(lus);
                 return outil ? 1 : prefixe ? 3 : tel ? 0 : 2;
               });
               n > 0) {
      kdt::TexteEmprunte texteSuite;  // a kept buffer
      CopieDans(*texteSuite, suite.substr(0, static_cast<std::size_t>(n)));
      CreeLecturePresumee(*texteSuite, p, DonnePositionJetonPourTexte(p, n), 68, 102, false, true);
    }

    // Proposals at the position, in this order, over its text found once.
    const TexteDePosition ici = DonneTexteDePosition(*this, p);
    ProposeVariantesDeGenre(*this, p);
    ProposeHomophonesSelonModele(*this, p, contexte_);
    ProposeConfusionIL(*this, ici);
    ProposeMotCourtTronque(*this, p);
    ProposeSigleSansPoints(*this, ici);
    if (chiffre) ProposeSigneFoisEntreNombres(*this, ici);
    ProposeInitialesAvecPoints(*this, p);
    ProposeNumeroDArticle(*this, p);
    if (degre) ProposeAbreviationNumeroColleeAuNombre(*this, ici);
    ProposeAccentSansLettre(*this, ici);
    VerifiePlurielComposes(*this, ici);
    ProposeApostropheCorrigee(*this, ici);
    ProposeMotSansPonctuationInterne(*this, p);
    ProposeMotCoupeEnFinDeLigne(*this, p);
    ProposeComposeSoude(*this, ici);
    ProposeComposeSepareParBlancs(*this, ici);
    ProposeLocutionSansTraitsDUnion(*this, ici);
    ProposeComposeSelf(*this, p);
    EssaieSubstitutionsTerminaisons(*this, ici);
    ProposePresentAnalogique(*this, ici);
    ProposeSansLettresRepetees(*this, ici);

    // Token search of an unsatisfied token.
    if (!(DonneDrapeauxJeton(p) & (1u << 5))) {
      // Heuristic of ours: a lower-case word read only as a proper noun by
      // its capital («grace» → «Grace») is searched with corrections too:
      // without a language model nothing else offers the common word its
      // accents give («grâce»), and the parse chooses between them.
      // (Asked last: only a position otherwise satisfied needs it.)
      const auto nomPropreParCasseSeul = [&] {
        return kdt::UniCaractere::EstMinuscule(DonneCarDebutJeton(p)) && !analyseur_->ScoreLesTextes() &&
               TrouveLectureAPosition(p, EstNomPropreParCasse, false) &&
               !TrouveLectureAPosition(p, [](Mot* m) { return !EstNomPropreParCasse(m); }, false);
      };
      const bool satisfait = copie.drapeaux[0] && (portee >= etendueNP || copie.drapeaux[4]) && copie.drapeaux[1] &&
                             copie.drapeaux[2] && copie.drapeaux[3] && !nomPropreParCasseSeul();
      bool reste = true;
      if (!satisfait && !(SepareElisionSansApostrophe(p, &reste) && !reste)) {
        DeplaceBlancMalPlace(p);
        RecolleMotCoupe(p);
        if (DonneDernierJetonNonVide(p) != -1) RecolleMotCoupe(DonneDernierJetonNonVide(p));
        if (copie.drapeaux[0]) {
          correctionLecturesDouteuses_ = !copie.drapeaux[1] || !copie.drapeaux[2];
          correctionLecturesRegionales_ = !copie.drapeaux[3];
        }
        rechercheCorrections_ = true;
        RechercheMotsDuJeton(p, false);
        if (!copie.drapeaux[0] || !TrouveLectureAPosition(
                                      p, [](Mot* m) { return !m->ATraitLexical20(); }, false))
          RechercheFautesDeFrappe(p, 2, false);
        rechercheCorrections_ = correctionLecturesDouteuses_ = correctionLecturesRegionales_ = false;
      }
    }
    if (souligne) PresumeNomAvecSouligne(p);
    if (parenthese) PresumeNomDeManuel(p);
    PresumeSousCommande(p);
    PresumeNomPropreFrequent(p);
    recherchePhonetique_ = passePhonetique_ = true;
    // Heuristic of ours: a lower-case word that is a proper noun but for its
    // initial capital («près de lyon») is that name: the words it sounds like
    // («lions») are not proposed for it.
    const auto nomPropreSaufCapitale = [&] {
      return kdt::UniCaractere::EstMinuscule(DonneCarDebutJeton(p)) &&
             TrouveLectureAPosition(
                 p, [](Mot* m) { return EstNomPropreParCasse(m) && ADetectionLexicale(*m, kCasseMajusSurNP); }, false);
    };
    if (!copie.drapeaux[2] &&
        !TrouveLectureAPosition(
            p, [](Mot* m) { return m->DonneAttributOctet() == 0 && !m->EstDrapeau8(); }, false) &&
        !nomPropreSaufCapitale())
      EffectueRecherchePhonetiques(p);
    recherchePhonetique_ = passePhonetique_ = false;
  }
  rechercheRestreinte_ = sauveRestreinte;
}

// ---- Lattice completion --------------------------------------------------------------------------

void Analex::DecoupeVoisinage(int o, int f, bool minuscules, bool majusculePremier, std::vector<kdt::ChaineN>& g,
                              std::vector<kdt::ChaineN>& d) const {
  const std::u16string_view t = texteSegment_.U16();
  const std::size_t fin = std::min(static_cast<std::size_t>(std::max(o, 0)), t.size());
  const std::size_t debut = DebutDesDerniersMots(t.substr(0, fin), kMotsFenetre);
  // Past the cut the segment's first word is not among the words kept.
  DecoupeEnMots(texteSegment_.SousChaine(debut, fin - debut), g, minuscules, majusculePremier && debut == 0,
                kDecoupageElisions);
  const std::size_t depart = std::min(static_cast<std::size_t>(std::max(f, 0)), t.size());
  const std::size_t bout = depart + FinDesPremiersMots(t.substr(depart), kMotsFenetre);
  DecoupeEnMots(texteSegment_.SousChaine(depart, bout - depart), d, minuscules, false, kDecoupageElisions);
}

double Analex::CalculeScoreContexte(int debut, int fin, const kdt::ChaineN& texte) {
  if (!analyseur_ || !phrase_ || !analyseur_->ScoreLesTextes()) return 0;
  const int o = DonneDebutJetonDansTexte(debut);
  const int f =
      EstEnModeMotSeul() ? static_cast<int>(texteSegment_.Longueur()) : phrase_->FinJetonDansTexteOrigAnalyse(fin - 1);
  // Kept by the thread from one call to the next: their storage is reused.
  thread_local std::vector<kdt::ChaineN> g, d, m;
  DecoupeVoisinage(o, f, false, false, g, d);
  DecoupeEnMots(
      texte.EstVide() ? texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(f - o)) : texte,
      m, false, false, kDecoupageElisions);
  return analyseur_->DonneLogProbJointe(ConstruitFenetreMots(g, d, m, kMotsFenetre));
}

void Analex::CompleteTreillis() {
  if (!analyseur_ || !phrase_) return;
  const bool caps = SegmentToutEnCapitales();
  // Without scores every candidate takes 0 and no window is built.
  const bool scores = analyseur_->ScoreLesTextes();
  std::map<std::vector<kdt::ChaineN>, double> cache;
  // Kept by the thread from one call to the next (no call nests in
  // another), emptied at each position: they keep the storage of the
  // longest segment.
  thread_local ListeMots listeParFin, listeAGauche, listeCorrigees;
  thread_local std::vector<Candidat> listeCandidats;
  for (auto& [p, info] : infosPositions_) {
    if (LecturesParDebut(p).empty() || !(info.drapeaux[7] || info.drapeaux[5] || info.drapeaux[6])) continue;
    cache.clear();
    // The readings kept, grouped by end (in lattice order within a group).
    ListeMots& parFin = listeParFin;
    parFin.clear();
    for (Mot* m : LecturesParDebut(p))
      if (m->EstNonElimine()) parFin.push_back(m);
    kdt::TrieStable(parFin.begin(), parFin.end(),
                    [](const Mot* a, const Mot* b) { return a->DonneFin() < b->DonneFin(); });
    for (auto debutGroupe = parFin.begin(); debutGroupe != parFin.end();) {
      const int fin = (*debutGroupe)->DonneFin();
      const auto finGroupe =
          std::find_if(debutGroupe, parFin.end(), [&](const Mot* m) { return m->DonneFin() != fin; });
      const std::span<Mot*> groupe(debutGroupe, finGroupe);
      debutGroupe = finGroupe;
      if (groupe.size() < 2 || groupe.front()->EstDrapeauEtat1()) continue;
      ListeMots& aGauche = listeAGauche;
      aGauche.clear();
      CollecteMotsAGauche(p, aGauche);
      // A lone word whose uncorrected readings reach as far: its corrections
      // go unscored.
      if (info.drapeaux[2] && aGauche.empty() && info.borneSansCorrection >= fin && CompteMotsADroite(fin) == 0) {
        ListeMots& corrigees = listeCorrigees;
        corrigees.clear();
        for (Mot* r : groupe)
          if (r->DonneAttributOctet() != 0) corrigees.push_back(r);
        for (Mot* r : corrigees) RetireLecture(r);
        continue;
      }
      std::vector<Candidat>& candidats = listeCandidats;
      candidats.clear();
      if (scores) {
        const int o = DonneDebutJetonDansTexte(p);
        const int f = phrase_->FinJetonDansTexteOrigAnalyse(fin - 1);
        std::vector<kdt::ChaineN> g, d;
        DecoupeVoisinage(o, f, caps, true, g, d);
        for (Mot* u : groupe) {
          std::vector<kdt::ChaineN> m;
          DecoupeEnMots(u->DonneChaine(), m, caps, p == debutSegment_, kDecoupageElisions);
          std::vector<kdt::ChaineN> fenetre = ConstruitFenetreMots(g, d, m, kMotsFenetre);
          auto it = cache.find(fenetre);
          const double score =
              it != cache.end() ? it->second : (cache[fenetre] = analyseur_->DonneLogProbJointe(fenetre));
          candidats.push_back({u, score});
        }
      } else {
        for (Mot* u : groupe) candidats.push_back({u, 0.0});
      }
      TrieCandidatsParScore(candidats, 0, candidats.size());
      DepartageCandidats(candidats);
    }
  }
  CompleteTreillisVariantes();
}

// ---- Per-position checks ----------------------------------------------------------------------------

void Analex::AppliqueVerificationsParPosition(ContexteAnalyse* contexte) {
  const ContenuDesListes contenu(*this, FinSegmentRequetes());
  // The memo of the leftmost-adverb walk is open for these checks only.
  struct Ouvert {
    MemoAdverbes& memo;
    const bool avant;
    explicit Ouvert(MemoAdverbes& m) : memo(m), avant(m.ouvert) {
      memo.Invalide();
      memo.ouvert = true;
    }
    ~Ouvert() { memo.ouvert = avant; }
    Ouvert(const Ouvert&) = delete;
    Ouvert& operator=(const Ouvert&) = delete;
  } ouvert(*memoAdverbes_);
  for (int p = debutPlage_; p < finPlage_; ++p)
    if (!LecturesParDebut(p).empty()) VerifieMotsAPosition(contexte, p);
  MarquePortees();
}

void Analex::MarquePortees() {
  for (int p = debutSegment_; p < finSegment_; ++p) {
    MetsDrapeauJeton(p, 1u << 10, false);
    MetsDrapeauJeton(p, 1u << 11, false);
  }
  auto conjonction = [](Mot* m) {
    const typCateg c = m->DonneCategorie();
    return c == 155 || c == 157 || c == 164 || c == 165 || c == 166 || c == 167 || c == 168 || c == 172;
  };
  for (int p = finSegment_ - 1; p >= debutSegment_; --p)
    if (TrouveMotAPosition(p, conjonction, true, false)) {
      for (int q = p; q >= debutSegment_; --q) MetsDrapeauJeton(q, 1u << 10, true);
      break;
    }
  auto relatif = [](Mot* m) { return m->DonneCategorie() >= 80 && m->DonneCategorie() <= 82; };
  for (int m = debutSegment_ + 1; m < finSegment_; ++m) {
    if (etat_ < 5) break;
    Mot* trouve = nullptr;
    for (Mot* r : LecturesParFin(m)) {
      if (!r->EstNonElimine() || EstRetenuePourRelance(r)) continue;
      trouve = r->DonneCategorie() == 176 ? TrouveMotFinissantAPosition(r->DonneDebut(), relatif, false, false)
                                          : (relatif(r) ? r : nullptr);
      if (trouve) break;
    }
    if (trouve) {
      for (int q = m; q < finSegment_; ++q) MetsDrapeauJeton(q, 1u << 11, true);
      break;
    }
  }
}

// ---- Ordering, choice and hand-over ------------------------------------------------------------------

void Analex::TrieListesLectures() {
  auto avant = [](const Mot* x, const Mot* y) {
    if (x->DonneDebut() != y->DonneDebut()) return x->DonneDebut() < y->DonneDebut();
    if (x->DonneFin() != y->DonneFin()) return x->DonneFin() > y->DonneFin();
    if (x->DonneNoMot() != y->DonneNoMot()) return x->DonneNoMot() < y->DonneNoMot();
    return x->DonneCategorieLexie() < y->DonneCategorieLexie();
  };
  for (int p = debutPlage_; p < finPlage_; ++p)
    if (DansTables(p)) kdt::TrieStable(lecturesParDebut_[p].begin(), lecturesParDebut_[p].end(), avant);
  for (int p = debutPlage_; p <= finPlage_; ++p)
    if (DansTables(p)) kdt::TrieStable(lecturesParFin_[p].begin(), lecturesParFin_[p].end(), avant);
  memoAdverbes_->Invalide();
}

void Analex::ChoisitMeilleursChemins() {
  for (int n = debutSegment_; n < finSegment_;) {
    const ListeMots& liste = LecturesParDebut(n);
    if (liste.empty()) {
      ++n;
      continue;
    }
    auto cherche = [&](bool toutes) -> Mot* {
      Mot* meilleur = nullptr;
      int b = 0;
      for (Mot* m : liste)
        if (m->EstNonElimine() && (toutes || (!m->ATraitLexical19() && m->DonneOrigine() != 3)) &&
            m->DonnePourcentage() > b) {
          meilleur = m;
          b = m->DonnePourcentage();
        }
      return meilleur;
    };
    Mot* meilleur = cherche(false);
    if (!meilleur) meilleur = cherche(true);
    if (!meilleur) {
      ++n;
      continue;
    }
    const int b = meilleur->DonnePourcentage(), a = meilleur->DonneFin();
    if (b == 128) {
      n = a;
    } else if (b > 128) {
      ++n;
    } else {
      const int bp = std::max(b, 1);
      for (int j = n; j < a; ++j)
        for (Mot* m : LecturesParDebut(j))
          if (m->EstNonElimine() && m->DonnePourcentage() <= bp)
            m->MetsPourcentage(static_cast<std::uint8_t>(std::min(255, m->DonnePourcentage() * 128 / bp)));
      n = a;
    }
  }
}

// The paths of a segment are chains of spans from its start to its end. The
// spans set by MetsBitChemin are kept per start (segment-relative); a closure
// marks the positions the start reaches and those that reach the end, one
// walk each way, so that memory and time stay linear in the segment's length
// and its spans. The spans set after a closure count only alone until the
// next one.
void Analex::AlloueChemins() {
  if (cheminsAlloues_) return;
  const std::size_t n = static_cast<std::size_t>(std::max(0, finSegment_ - debutSegment_));
  aretesChemins_.clear();
  premiereAreteChemin_.assign(n + 1, -1);
  aretesFermees_ = 0;
  accesChemins_.assign(n + 1, 0);
  marquesChemins_.assign(n + 1, 0);
  cheminsAlloues_ = true;
}

namespace {
constexpr std::uint8_t kAtteintDepuisDebut = 1, kAtteintFin = 2;
}  // namespace

bool Analex::EstSpanChemin(int e, int s) const {
  return cheminsAlloues_ && s >= 0 && s < e && e <= finSegment_ - debutSegment_ &&
         static_cast<std::size_t>(e) < premiereAreteChemin_.size();
}

void Analex::MetsBitChemin(int fin, int debut) {
  const int e = fin - debutSegment_, s = debut - debutSegment_;
  if (!EstSpanChemin(e, s)) return;
  int& tete = premiereAreteChemin_[static_cast<std::size_t>(s)];
  for (int k = tete; k >= 0; k = aretesChemins_[static_cast<std::size_t>(k)].suivante)
    if (aretesChemins_[static_cast<std::size_t>(k)].fin == e) return;
  aretesChemins_.push_back({e, tete});
  tete = static_cast<int>(aretesChemins_.size()) - 1;
}

bool Analex::BitChemin(int fin, int debut) const {
  const int e = fin - debutSegment_, s = debut - debutSegment_;
  if (!EstSpanChemin(e, s)) return false;
  for (int k = premiereAreteChemin_[static_cast<std::size_t>(s)]; k >= 0;
       k = aretesChemins_[static_cast<std::size_t>(k)].suivante)
    if (aretesChemins_[static_cast<std::size_t>(k)].fin == e) return true;
  const int n = static_cast<int>(premiereAreteChemin_.size()) - 1;
  if (s == 0) return accesChemins_[static_cast<std::size_t>(e)] & kAtteintDepuisDebut;
  if (e == n) return accesChemins_[static_cast<std::size_t>(s)] & kAtteintFin;
  // Between two inner positions: a walk of the closed spans from s, none
  // going past e.
  std::uint8_t* marques = marquesChemins_.data();
  marques[s] = 1;
  bool atteint = false;
  for (int p = s; p < e && !atteint; ++p) {
    if (!marques[p]) continue;
    for (int k = premiereAreteChemin_[static_cast<std::size_t>(p)]; k >= 0;
         k = aretesChemins_[static_cast<std::size_t>(k)].suivante) {
      const AreteChemin& a = aretesChemins_[static_cast<std::size_t>(k)];
      if (static_cast<std::size_t>(k) >= aretesFermees_ || a.fin > e) continue;
      if (a.fin == e) {
        atteint = true;
        break;
      }
      marques[a.fin] = 1;
    }
  }
  std::fill(marques + s, marques + e + 1, std::uint8_t{0});
  return atteint;
}

void Analex::FermeMatriceChemins() {
  const int n = std::min(finSegment_ - debutSegment_, static_cast<int>(premiereAreteChemin_.size()) - 1);
  if (!cheminsAlloues_ || n <= 0) return;
  aretesFermees_ = aretesChemins_.size();
  // Spans are only ever added: each closure starts again from them all.
  std::fill(accesChemins_.begin(), accesChemins_.end(), std::uint8_t{0});
  const auto aretes = [&](int s, auto&& f) {
    for (int k = premiereAreteChemin_[static_cast<std::size_t>(s)]; k >= 0;
         k = aretesChemins_[static_cast<std::size_t>(k)].suivante)
      if (f(aretesChemins_[static_cast<std::size_t>(k)].fin)) return;
  };
  for (int s = 0; s < n; ++s)
    if (s == 0 || (accesChemins_[static_cast<std::size_t>(s)] & kAtteintDepuisDebut))
      aretes(s, [&](int e) {
        accesChemins_[static_cast<std::size_t>(e)] |= kAtteintDepuisDebut;
        return false;
      });
  for (int s = n - 1; s >= 0; --s)
    aretes(s, [&](int e) {
      if (e != n && !(accesChemins_[static_cast<std::size_t>(e)] & kAtteintFin)) return false;
      accesChemins_[static_cast<std::size_t>(s)] |= kAtteintFin;
      return true;
    });
}

bool Analex::EstPositionSurChemin(int p) const {
  if (!cheminsAlloues_ || p < debutSegment_ || p > finSegment_) return false;
  const std::size_t n = premiereAreteChemin_.size() - 1, j = static_cast<std::size_t>(p - debutSegment_);
  if (j > n) return false;
  // The segment's ends lie on a path when one spans it.
  if (j == 0 || j == n) return accesChemins_[n] & kAtteintDepuisDebut;
  return (accesChemins_[j] & (kAtteintDepuisDebut | kAtteintFin)) == (kAtteintDepuisDebut | kAtteintFin);
}

bool Analex::EstTransmise(const Mot* m) const { return std::binary_search(transmises_.begin(), transmises_.end(), m); }

void Analex::RepartitLecturesPourAnalyseur(ContexteAnalyse* contexte, bool variantes) {
  // Kept by the thread from one call to the next (no call nests in
  // another): they keep the storage of the longest segment.
  thread_local ListeMots principale, ecartees, retenues, douteuses, eliminees;
  for (ListeMots* l : {&principale, &ecartees, &retenues, &douteuses, &eliminees}) l->clear();
  // Each list gets the readings met here last first, before those it held:
  // gathered in order, then put in front at once. The main list takes most
  // readings: sized for all at once.
  std::size_t nbLectures = 0;
  for (int i = debutSegment_; i < finSegment_; ++i) nbLectures += LecturesParDebut(i).size();
  principale.reserve(nbLectures);
  for (int i = debutSegment_; i < finSegment_; ++i)
    for (Mot* p : LecturesParDebut(i)) {
      if (p->DonneFin() > finSegment_) continue;
      const int e = p->DonneEtat();
      if (EstTransmise(p) || e == 1 || e == 2) {
        if (e == 1 || e == 2) ecartees.push_back(p);
        continue;
      }
      if (etat_ == 10) {
        if (!p->EstNonElimine()) continue;
        if (variantes && p->EstOrigine10A12()) continue;
        principale.push_back(p);
      } else if (p->DonneOrigine() == 3) {
        retenues.push_back(p);
      } else if (p->EstOrigine10A12()) {
        douteuses.push_back(p);
      } else if (p->EstNonElimine()) {
        principale.push_back(p);
      } else if (e == 3) {
        eliminees.push_back(p);
      }
    }
  lecturesEcartees_.insert(lecturesEcartees_.begin(), ecartees.rbegin(), ecartees.rend());
  lecturesRetenues_.insert(lecturesRetenues_.begin(), retenues.rbegin(), retenues.rend());
  lecturesDouteuses_.insert(lecturesDouteuses_.begin(), douteuses.rbegin(), douteuses.rend());
  lecturesEliminees_.insert(lecturesEliminees_.begin(), eliminees.rbegin(), eliminees.rend());
  if (etat_ == 9) {
    CompleteChemins(principale, lecturesRetenues_, lecturesEcartees_);
  } else {
    AlloueChemins();
    for (Mot* m : principale)
      if (m->EstNonElimine()) MetsBitChemin(m->DonneFin(), m->DonneDebut());
    FermeMatriceChemins();
  }
  TransmetsLecturesAuAnalyseur(contexte, principale);
}

void Analex::CompleteChemins(ListeMots& principale, ListeMots& retenues, ListeMots& ecartees) {
  AlloueChemins();
  for (Mot* m : principale)
    if (m->EstNonElimine()) MetsBitChemin(m->DonneFin(), m->DonneDebut());
  FermeMatriceChemins();
  const int n = finSegment_;
  // The readings added go in front of the list, the last added first, in one
  // insertion per list: inserting each in front, and looking a kept reading up
  // in the whole list, grew with the square of the segment's length.
  kdt::ListePretee<Mot*> listeAjouts, listeTriee;
  std::vector<Mot*>& ajouts = *listeAjouts;
  const auto metsEnTete = [&] {
    principale.insert(principale.begin(), ajouts.rbegin(), ajouts.rend());
    ajouts.clear();
  };
  if (!retenues.empty() && !BitChemin(n, debutSegment_)) {
    bool ajout = false;
    std::vector<Mot*>& triee = *listeTriee;
    triee.assign(principale.begin(), principale.end());
    std::sort(triee.begin(), triee.end());
    for (Mot* f : retenues) {
      if (!f->EstNonElimine() || f->DonneOrigine() != 3) continue;
      bool bloque = false;
      for (Mot* t : LecturesParDebut(f->DonneDebut()))
        if (t != f && t->DonneOrigine() == 2 && !rdico::ChainesEgales(t->DonneChaine(), f->DonneChaine(), 12))
          bloque = true;
      if (!bloque && BitChemin(f->DonneFin(), f->DonneDebut())) f->MetsOrigine(2);
      if (bloque || std::binary_search(triee.begin(), triee.end(), f) ||
          std::find(ajouts.begin(), ajouts.end(), f) != ajouts.end())
        continue;
      f->MetsOrigine(2);
      ajouts.push_back(f);
      MetsBitChemin(f->DonneFin(), f->DonneDebut());
      ajout = true;
    }
    metsEnTete();
    if (ajout) FermeMatriceChemins();
  }
  if (!ecartees.empty() && !BitChemin(n, debutSegment_)) {
    bool ajout = false;
    for (Mot* f : ecartees) {
      if (f->ATraitLexical69() || BitChemin(f->DonneFin(), f->DonneDebut())) continue;
      f->MetsOrigine(2);
      f->MetsEtat(0);
      ajouts.push_back(f);
      MetsBitChemin(f->DonneFin(), f->DonneDebut());
      ajout = true;
    }
    metsEnTete();
    if (ajout) FermeMatriceChemins();
  }
}

void Analex::TransmetsLecturesAuAnalyseur(ContexteAnalyse* contexte, const ListeMots& liste) {
  nouvellesLecturesTransmises_ = false;
  // The readings handed over here wait, and join the sorted ones in one merge
  // at the end: nothing else reads or changes the sorted list meanwhile
  // (AjouteMotInitial builds the reading's trees and never reaches
  // RetireLecture nor EstTransmise), so a reading is handed over once, as if
  // it had joined at once.
  kdt::ListePretee<const Mot*> listeAttente, listeVues;
  std::vector<const Mot*>& attente = *listeAttente;
  // The waiting readings again, as a set: open addressing over a power of
  // two at least twice their number.
  std::vector<const Mot*>& vues = *listeVues;
  int bits = 4;
  while ((std::size_t{1} << bits) < 2 * liste.size()) ++bits;
  const std::size_t masque = (std::size_t{1} << bits) - 1;
  vues.assign(masque + 1, nullptr);
  const auto caseDe = [&](const Mot* r) -> const Mot*& {
    std::size_t i =
        static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(r) * 0x9E3779B97F4A7C15u) >> (64 - bits));
    while (vues[i] && vues[i] != r) i = (i + 1) & masque;
    return vues[i];
  };
  for (Mot* r : liste) {
    if (EstTransmise(r) || caseDe(r) == r || !r->EstNonElimine()) continue;
    if (cheminsAlloues_ && EstPositionSurChemin(r->DonneDebut()) && EstPositionSurChemin(r->DonneFin())) {
      attente.push_back(r);
      caseDe(r) = r;
      if (analyseur_) analyseur_->AjouteMotInitial(contexte, r);
      nouvellesLecturesTransmises_ = true;
    } else if (etat_ != 10) {
      lecturesEliminees_.push_back(r);
    }
  }
  // Merged from the back, in place: no buffer.
  std::sort(attente.begin(), attente.end());
  std::size_t i = transmises_.size(), j = attente.size();
  transmises_.resize(i + j);
  for (std::size_t w = i + j; j > 0;)
    transmises_[--w] =
        i > 0 && std::less<const Mot*>()(attente[j - 1], transmises_[i - 1]) ? transmises_[--i] : attente[--j];
}

bool Analex::Reactive(ContexteAnalyse* contexte, ListeMots& liste) {
  ListeMots vide1, vide2;
  CompleteChemins(liste, vide1, vide2);
  TransmetsLecturesAuAnalyseur(contexte, liste);
  return nouvellesLecturesTransmises_;
}

bool Analex::ReactiveLecturesRetenues(ContexteAnalyse* contexte) { return Reactive(contexte, lecturesRetenues_); }
bool Analex::ReactiveLecturesDouteuses(ContexteAnalyse* contexte) { return Reactive(contexte, lecturesDouteuses_); }
bool Analex::ReactiveLecturesEliminees(ContexteAnalyse* contexte) {
  for (Mot* m : lecturesEliminees_) m->MetsEtat(0);
  EcarteDeNouveauApresVerbeJoint(debutSegment_, finSegment_);
  return Reactive(contexte, lecturesEliminees_);
}

bool Analex::ReanalyseAutourDe(ContexteAnalyse* contexte, int f) { return Reanalyse(contexte, f, false); }

bool Analex::ReanalyseAutourDeAvecVariantes(ContexteAnalyse* contexte, int f) { return Reanalyse(contexte, f, true); }

bool Analex::Reanalyse(ContexteAnalyse* contexte, int f, bool variantes) {
  int a = std::min(std::max(f - 6, debutSegment_), finSegment_);
  int fin = std::max(std::min(f + 7, finSegment_), debutSegment_);
  if (!variantes) rechercheCorrections_ = recherchePhonetique_ = true;
  nouvellesLecturesTransmises_ = false;
  auto sansLecture = [&](int p) { return (DonneDrapeauxJeton(p) & (1u << 5)) && LecturesParDebut(p).empty(); };
  int b = a;
  while (b < fin && sansLecture(b)) ++b;
  int j = b;
  if (!variantes) {
    int s = debutSegment_;
    for (Mot* m : LecturesParFin(f))
      if (m->DonneEtat() == 0 && m->DonneDebut() > s) s = m->DonneDebut();
    j = std::min(s, b);
  }
  while (j < fin - 1 && sansLecture(fin - 1)) --fin;
  debutPlage_ = j;
  finPlage_ = fin;
  if (j < fin) {
    for (int k = j; k < fin; ++k) {
      if (phrase_ && phrase_->EstJetonExtra(k)) continue;
      if (EstPositionVariante(k)) continue;
      auto it = infosPositions_.find(k);
      if (it == infosPositions_.end()) {
        if (!variantes) continue;
        InfoPosEn(k);
        it = infosPositions_.find(k);
      }
      // A word read exactly and not rare (marked in the first pass) keeps its
      // readings: respelling it there, or offering its keyboard slips, only
      // ever traded a correct word for another («les» → «las», «qui» → «oui»,
      // «votre» → «vitre»).
      if (it->second.drapeaux[2]) continue;
      it->second.lectures.clear();
      positionCourante_ = k;
      if (variantes)
        RechercheFautesDeFrappe(k, 3, true);
      else
        RechercheMotsDuJeton(k, false);
    }
    bool trouve = false;
    for (int k = j; k < fin && !trouve; ++k) trouve = !DonneInfoPos(k)->lectures.empty();
    if (trouve) {
      for (int k = debutPlage_; k < finPlage_; ++k)
        for (Mot* m : LecturesParDebut(k))
          if (!variantes || (m->DonneOrigine() != 4 && !m->EstOrigine10A12())) m->Reactive();
      EcarteDeNouveauApresVerbeJoint(debutPlage_, finPlage_);
      TraiteMajusculesEtPonctuation();
      TraiteConjonctionsEtPrepositions();
      EnchaineVerificationsFormes();
      VerifieConfusionsFormesVerbales(contexte);
      debutPlage_ = std::max(j - 3, debutSegment_);
      finPlage_ = std::min(fin + 3, finSegment_);
      AppliqueVerificationsParPosition(contexte);
      debutPlage_ = j;
      finPlage_ = fin;
      ChoisitMeilleursChemins();
      RepartitLecturesPourAnalyseur(contexte, variantes);
    }
  }
  if (!variantes) rechercheCorrections_ = recherchePhonetique_ = false;
  return nouvellesLecturesTransmises_;
}
