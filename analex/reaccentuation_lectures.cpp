// The lexical analyser's re-accentuation pass: it hands the accent restorer
// the forms of a window of the range and keeps the accented readings that
// the restorer chooses.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "analex/analex.h"
#include "analex/predicats_lectures.h"
#include "analex/reaccentuation.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/chaine_malgray.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "verbule/phrase.h"

namespace {

bool ContientLettreAccentuee(const kdt::ChaineN& t) {
  return std::any_of(t.U16().begin(), t.U16().end(), [](char16_t c) { return kdt::UniCaractere::SansAccent(c) != c; });
}

// The dictionary form a reading hands the restorer, placed at the reading's
// span in the phrase text. A reading made without a dictionary form (a
// fixed word) stands for its word as it is spelled.
std::shared_ptr<rdico::InfoFormeDicoFrancais> FormePlacee(const Mot& m, const PhraseImpl& phrase) {
  std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
  if (m.DonneInfoForme()) {
    forme = m.DonneInfoForme()->Clone();
  } else {
    forme = std::make_shared<rdico::InfoFormeDicoFrancais>();
    forme->Forme = m.DonneChaine();
    forme->NoMot = m.DonneNoMot();
    forme->InfoMot->NoCateg = static_cast<std::uint16_t>(m.DonneCategorie());
    forme->Info = 3;
  }
  forme->MetsOccurrence(static_cast<std::uint16_t>(phrase.DebutJetonDansTexteOrigAnalyse(m.DonneDebut())),
                        static_cast<std::uint16_t>(phrase.FinJetonDansTexteOrigAnalyse(m.DonneFin() - 1)), 0);
  return forme;
}

}  // namespace

bool Analex::ExclutReaccentuation(Mot* m) const {
  if (!m->DifferenceAccentSeule() || ContientLettreAccentuee(m->DonneChaineTexte())) return true;
  if (m->EstMotFixe(MotFixeCoteN857) || m->EstMotFixe(MotFixeCoteN852) || m->EstMotFixe(MotFixeCotePrep) ||
      m->EstMotFixe(MotFixeMarcheN1067) || m->EstMotFixe(MotFixeTacheN1309))
    return true;
  if (m->TrouveMotAGauche(EstCategNombre69, false, false) ||
      m->TrouveMotADroite(EstCategParentheseEtLexie58, false, false))
    return true;
  // «ils ont mange» keeps its «mange» for the agreement checks.
  if (m->DonneDebut() > debutPlage_ && (m->EstCategorie(205) || m->EstCategorie(208))) {
    kdt::ChaineN forme = m->DonneChaine();
    forme.Minusculise();
    const int avant = DonneDernierJetonNonVide(m->DonneDebut());
    if (!forme.EstVide() && forme.U16().back() == u'\u00E9' && avant >= 0 && phrase_ &&
        kdt::Egal(phrase_->Jeton(avant).texte, kdt::ChaineN("ont"), kdt::kMalgrayCasse))
      return true;
  }
  return false;
}

void Analex::ProposeReaccentuations() {
  if (!phrase_ || debutPlage_ >= finPlage_ || !analyseur_) return;
  // While readings are collected aside, the collection holds them.
  ListeMots* misesDeCote = listeCollecte_;
  int a = debutPlage_;
  if (misesDeCote)
    for (const Mot* m : *misesDeCote) a = std::max(a, m->DonneDebut());
  // The last position to re-accent, then the restorer's right context.
  if (a < finPlage_)
    for (int p = DonneJetonSuivantNonVide(a); p < finPlage_; p = DonneJetonSuivantNonVide(p))
      for (Mot* m : LecturesParDebut(p))
        if (m->DonneOrigine() == 3 && m->DonneCategorie() != 2 && !ExclutReaccentuation(m)) {
          a = p;
          break;
        }
  for (int n = 0; n < Reaccentuation::DonneContexteDroit(); ++n) {
    const int p = DonneJetonSuivantNonVide(a);
    if (p >= finPlage_) break;
    a = p;
  }
  // Offered: the exact readings; offered and marked: the accented ones.
  // (Lexical trait 20 is the case mark.)
  const auto offre = [](const Mot* m, bool& marquee) {
    if (!m->EstNonElimine() || m->DonneFin() <= m->DonneDebut()) return false;
    if ((m->DonneAttributOctet() == 0 && m->DonneOrigine() < 1 && !m->ADrapeauLexie3()) || m->ATraitLexical20())
      return true;
    marquee = (m->ATraitLexical66() || m->EstMotFixe(MotFixeAPrep)) && m->DifferenceAccentSeule() &&
              !ContientLettreAccentuee(m->DonneChaineTexte());
    return marquee;
  };
  // Most segments have nothing to re-accent: nothing is copied for them.
  bool marquee = false;
  for (int p = debutPlage_; p <= a && p < finPlage_ && !marquee; ++p)
    for (const Mot* m : LecturesParDebut(p))
      if (offre(m, marquee) && marquee) break;
  if (!marquee) return;
  // The forms offered, with the reading each one stands for.
  // Lent lists: kept with their storage from segment to segment.
  kdt::ListePretee<std::shared_ptr<rdico::InfoFormeDico>> listeFormes;
  kdt::ListePretee<std::pair<const rdico::InfoFormeDico*, const Mot*>> listeOrigines;
  FormesDico& formes = *listeFormes;
  auto& origines = *listeOrigines;
  int b = debutPlage_;
  for (int p = debutPlage_; p <= a && p < finPlage_; ++p) {
    for (const Mot* m : LecturesParDebut(p)) {
      bool accentuee = false;
      if (!offre(m, accentuee)) continue;
      formes.push_back(FormePlacee(*m, *phrase_));
      origines.emplace_back(formes.back().get(), m);
      b = std::max(b, m->DonneFin() - 1);
    }
  }
  Reaccentuation* reaccentuation = analyseur_->DonneReaccentuation();
  if (!reaccentuation) return;
  const int d = phrase_->DebutJetonDansTexteOrigAnalyse(debutPlage_);
  const int f = phrase_->FinJetonDansTexteOrigAnalyse(b);
  FormesDico choisies;
  reaccentuation->ProposeAccentuations(
      contexte_, phrase_->DonneTexteOrig().SousChaine(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d)),
      formes, choisies, d);
  for (const auto& h : choisies) {
    const auto o = std::find_if(origines.begin(), origines.end(), [&](const auto& e) { return e.first == h.get(); });
    if (o == origines.end()) continue;
    // The readings of the chosen form: those sharing its dictionary form,
    // or the fixed-word reading it was made from.
    const Mot* source = o->second;
    const auto memeForme = [&](const Mot* m) {
      return m == source || (source->DonneInfoForme() && m->DonneInfoForme() == source->DonneInfoForme());
    };
    const int debutForme = static_cast<const rdico::InfoFormeDicoFrancais&>(*h).Debut;
    const int t = debutForme == d ? debutPlage_ : DonnePositionJetonPourTexte(debutPlage_, debutForme - d);
    bool trouvee = false;
    if (misesDeCote)
      for (Mot* m : *misesDeCote)
        if (m->DonneDebut() == t && memeForme(m)) {
          trouvee = true;
          if (ExclutReaccentuation(m)) continue;
          m->MetsOrigine(3);
          m->MetsEtat(0);
          m->MetsTraitLexical70(true);
        }
    if (trouvee || t < debutPlage_ || t >= finPlage_) continue;
    for (Mot* m : LecturesParDebut(t))
      if (memeForme(m) && m->DonneOrigine() == 3 && m->DonneCategorie() != 2 && !ExclutReaccentuation(m)) {
        m->MetsOrigine(0);
        m->MetsTraitLexical70(true);
      }
  }
  if (misesDeCote) {
    const ListeMots copie = *misesDeCote;
    for (Mot* m : copie)
      if (m->DonneEtat() == 1) RetireLecture(m);
  }
}
