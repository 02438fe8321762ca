// Readings made from the main dictionary's answer: the reading factory of a
// dictionary form, the screening of every form of an answer, the accent
// correction test and the admission of a new reading before the gate.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/lectures_dico.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {


// «a», «de», «des», «les», whatever the case.
bool EstPetitMotSansAccent(const kdt::ChaineN& t) {
  for (const char* m : {"a", "de", "des", "les"})
    if (rdico::ChainesEgales(t, kdt::ChaineN(m), 4)) return true;
  return false;
}

bool ContientAccent(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (kdt::UniCaractere::SansAccent(c) != c) return true;
  return false;
}
}  // namespace

// ---- Readings of dictionary forms ------------------------------------------------------------

Mot* Analex::CreeMotPourForme(const std::shared_ptr<rdico::InfoFormeDicoFrancais>& forme, const kdt::ChaineN& texte,
                              int debut, int fin, std::uint8_t ecart) {
  // The cost the analyser counts: none for a form the exact look-up found ignoring case.
  forme->Cout = ecart;
  const kdt::ChaineN& canonique = forme->FormeCanonique.EstVide() ? forme->Forme : forme->FormeCanonique;
  return rdico::CreeMotPourInfoFormeDico(forme->Forme, texte, canonique, debut, fin, this, forme, texte);
}


void Analex::CreeMotsPourResultats(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico& options,
                                   bool exactLigatures, bool b) {
  const rdico::InterfaceRechercheDico* recherche = contexte_ ? contexte_->DonneRechercheDicoLangue(1) : nullptr;
  if (!recherche || texte.EstVide()) return;
  rdico::ListeFormesDico brutes;
  recherche->DonneMots(texte, options, brutes);
  std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>> formes;
  for (auto& f : brutes)
    if (auto fr = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(f)) formes.push_back(std::move(fr));
  const bool tolerante = options.Active(rdico::AvecRecuperation);
  std::stable_sort(formes.begin(), formes.end(), [&](const auto& x, const auto& y) {
    const std::uint8_t cx = tolerante ? x->Cout : 0, cy = tolerante ? y->Cout : 0;
    if (cx != cy) return cx < cy;
    return (x->NoVariante == 0) && (y->NoVariante != 0);
  });

  const bool modeMot = EstEnModeMotSeul();
  const bool enPhrase = !modeMot && phrase_;
  // One token looked up on its own (token search): every form starts there.
  const bool surJeton = enPhrase && debutImpose_ != -1;
  // Groups by start offset in the phrase text.
  std::map<int, std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>>> groupes;
  const auto* exclus = debutImpose_ != -1 && textesCompletion_.count(debutImpose_) ? &textesCompletion_[debutImpose_]
                                                                                  : nullptr;
  const bool sansDecalage = surJeton || modeMot;
  // Multi-word forms that carry their entry's codes wait for the screening by code.
  std::vector<FormeFR> locutions;
  for (auto& f : formes) {
    if (exclus && std::find(exclus->begin(), exclus->end(), f->Forme) != exclus->end()) continue;
    if (f->InfoMot && (f->InfoMot->Info >> 21) & 1) continue;  // excluded word
    if ((f->Info & 0x1000) && f->CodesAjoutes && !f->CodesAjoutes->empty()) {
      locutions.push_back(f);
      continue;
    }
    groupes[sansDecalage ? 0 : static_cast<int>(f->Debut) + debutTexteRecherche_].push_back(f);
  }
  if (!locutions.empty()) {
    std::map<int, std::vector<FormeFR>> gardees;
    std::set<std::uint16_t> unePosition, deuxPositions;
    std::unordered_set<std::uint16_t> codesA;
    codesA.reserve(113);
    codesA.max_load_factor(0.8f);
    TrieFormesParCode(locutions, gardees, unePosition, deuxPositions, codesA);
    for (auto& [debut, liste] : gardees)
      for (auto& f : liste) groupes[sansDecalage ? 0 : debut + debutTexteRecherche_].push_back(f);
  }

  for (auto& [g, groupe] : groupes) {
    int w = 0;
    if (surJeton) {
      w = debutImpose_;
    } else if (enPhrase && etat_ == 6) {
      w = -1;
      for (int p = debutSegment_; p < finSegment_; ++p)
        if (phrase_->DebutJetonDansTexteOrigAnalyse(p) == g && phrase_->LgJetonDansTexteOrigAnalyse(p) > 0) {
          w = p;
          break;
        }
      if (w < 0) continue;
    }
    if (enPhrase && (DonneDrapeauxJeton(w) & (1u << 5)) && !surJeton) {
      if (LecturesParDebut(w).empty()) continue;
      MetsDrapeauJeton(w, 1u, false);
    }
    for (auto& f : groupe) {
      // Typed text: the slice of the phrase text the form covers.
      kdt::ChaineN t;
      int i = w + 1;
      int apres = -1;
      if (enPhrase) {
        const int o = phrase_->DebutJetonDansTexteOrigAnalyse(w);
        const int fin = surJeton ? phrase_->FinJetonDansTexteOrigAnalyse(w)
                                  : debutTexteRecherche_ + static_cast<int>(f->Fin);
        t = texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, fin - o)));
        i = DonnePositionJetonPourTexte(w, static_cast<int>(t.Longueur()));
        // A form must end where a token ends («l» is not read in «l'»).
        if (fin != phrase_->FinJetonDansTexteOrigAnalyse(i - 1)) continue;
        apres = fin;
      } else {
        t = texteSegment_.EstVide() ? texte : texteSegment_;
      }
      std::uint8_t ecart = tolerante ? f->Cout : 0;
      // A corrected form that is only a case variant of the typed text is
      // already read by the exact look-up.
      if (tolerante && ecart > 0 && rdico::ChainesEgales(f->Forme, t, 4)) continue;
      const kdt::ChaineN& canonique = f->FormeCanonique.EstVide() ? f->Forme : f->FormeCanonique;
      // Word 54545 is read only as typed; «a», «de», «des», «les» stay
      // themselves when accents are ignored.
      if (!rechercheCorrections_ && f->NoMot == 54545 && !(f->Forme == t)) continue;
      if (tolereAccents_ && EstPetitMotSansAccent(t) && ContientAccent(canonique)) continue;
      if (etat_ == 6 && f->Cout == 0) {
        const int accents = CorrectionAccents(*f, t, w);
        if (accents < 0) continue;
        if (accents > 0) {
          if (_typInfoPos* info = enPhrase ? DonneInfoPos(w) : nullptr) info->drapeaux[5] = 1;
          ++ecart;
        }
      }
      if (!rechercheCorrections_ && etat_ == 6 && (f->NoVariante != 0 || (f->Info & 1024))) ++ecart;
      if (rechercheCorrections_ && f->InfoMot && f->InfoMot->NoCateg == 151 &&
          rdico::ChaineTerminePar(f->Forme, kdt::ChaineN("âtes"), 0) && rdico::ChaineTerminePar(t, kdt::ChaineN("ates"), 4))
        ++ecart;
      Mot* m = CreeMotPourForme(f, t, w, i, ecart);
      if (!m) continue;
      if (!(exactLigatures || b)) {
        delete m;
        continue;
      }
      Mot* aEliminer = nullptr;
      if (!m->EstCategorie151Ou204A208() && ExisteLectureEquivalente(m, aEliminer)) {
        delete m;
        continue;
      }
      if (DeposeNouveauMot(m, apres) && aEliminer) aEliminer->MetsEtat(1);
    }
  }
}

int Analex::CorrectionAccents(const rdico::InfoFormeDicoFrancais& forme, const kdt::ChaineN& t, int w) const {
  const kdt::ChaineN& f = forme.Forme;
  const std::size_t prefixe = forme.InfoMot ? forme.InfoMot->LongueurPrefixe : 0;
  const std::size_t suffixe = forme.InfoMot ? forme.InfoMot->LongueurSuffixe : 0;
  const std::size_t debut = std::min(prefixe, f.Longueur());
  const std::size_t lg = f.Longueur() - debut - std::min(suffixe, f.Longueur() - debut);
  const kdt::ChaineN fp = kdt::ChaineN(f.SousChaine(debut, lg)).NormaliseApostrophe();
  const kdt::ChaineN tp = kdt::ChaineN(t).NormaliseApostrophe();
  if (rdico::ChainesEgales(fp, tp, 4) || !rdico::ChainesEgales(fp, tp, 6) || !(ContientAccent(fp) || ContientAccent(tp)))
    return 0;
  if (tp.Longueur() < 2) return -1;
  if (tp.Longueur() == 2) {
    const bool affixe = prefixe || suffixe || (forme.Info & 32);
    if (rdico::ChainesEgales(tp, kdt::ChaineN("du"), 6) || rdico::ChainesEgales(tp, kdt::ChaineN("ca"), 6) || affixe)
      return -1;
    kdt::ChaineN cf = f, ct = tp;
    if (rdico::MinusculiseChaine(cf) != rdico::MinusculiseChaine(ct)) return -1;
    if (kdt::UniCaractere::SansAccent(ct[0]) == kdt::UniCaractere::SansAccent(ct[1])) return -1;
  }
  // After a lone hyphen, an imperative-like inflection is no accent correction.
  if (phrase_ && !EstEnModeMotSeul() && w > debutSegment_) {
    const int j = DonneDernierJetonNonVide(w);
    const bool flexion = forme.ContientFlexion(65) || forme.ContientFlexion(66) || forme.ContientFlexion(67) ||
                         forme.ContientFlexion(68);
    if (flexion && j >= 0 && DonneLgJeton(j) == 1 && DonneCarDebutJeton(j) == u'-') return -1;
  }
  return 1;
}

// ---- Screening and the gate -------------------------------------------------------------------

bool Analex::ValideNouveauMot(Mot* m) {
  if (!m) return false;
  if (RejetteEnModeMot1(m)) {
    delete m;
    return false;
  }
  // A correction spelled as typed (whatever the case) is reached by the exact look-up.
  if (m->DonneAttributOctet() != 0 && !m->EstDrapeau8() && !m->ATraitLexical69() && !m->ATraitLexical20() &&
      m->DonneCategorie() != 151 && rdico::ChainesEgales(m->DonneTexte(), m->DonneChaine(), 4)) {
    delete m;
    return false;
  }
  if (!EstEnModeMotSeul() && m->EstVerbe()) VerifiePrefixeRe(m);
  if (EvalueEcartOrthographique(m, nullptr)) return true;
  delete m;
  return false;
}
