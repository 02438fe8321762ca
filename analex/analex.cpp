#include "analex/analex.h"

#include "mots/lexie.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

struct Analex::EtatEmpile {
  int etat;
  PhraseImpl* phrase;
  Segment* segment;
  std::vector<std::uint32_t> drapeauxJetons;
};

Analex::Analex(const ContextePerso* contexte) : contexte_(contexte) {}
Analex::~Analex() = default;

bool Analex::Reinitialise() {
  etat_ = 4;
  drapeauxJetons_.clear();
  return true;
}

void Analex::MetsPhrase(PhraseImpl* phrase, Segment* segment) {
  phrase_ = phrase;
  segment_ = segment;
}

void Analex::EmpileEtat(std::uint32_t mode) {
  pile_.push_back({etat_, phrase_, segment_, drapeauxJetons_});
  drapeauxJetons_.clear();
  etat_ = ((mode >> 8) & 0xF) == 1 ? 2 : 1;
}

void Analex::DepileEtat() {
  if (pile_.empty()) return;
  EtatEmpile& e = pile_.back();
  etat_ = e.etat;
  phrase_ = e.phrase;
  segment_ = e.segment;
  drapeauxJetons_ = std::move(e.drapeauxJetons);
  pile_.pop_back();
}

bool Analex::AjouteLecture(Mot* mot) {
  lectures_.emplace_back(mot);
  return true;
}

Mot* Analex::GardeTemporaire(Mot* mot) {
  temporaires_.emplace_back(mot);
  return mot;
}

std::vector<Mot*> Analex::LecturesParDebut(int position) const {
  std::vector<Mot*> liste;
  for (const auto& m : lectures_)
    if (m->DonneDebut() == position) liste.push_back(m.get());
  return liste;
}

std::vector<Mot*> Analex::LecturesParFin(int position) const {
  std::vector<Mot*> liste;
  for (const auto& m : lectures_)
    if (m->DonneFin() == position) liste.push_back(m.get());
  return liste;
}

bool Analex::Actif(const Mot* m, bool exclureDouteux) const {
  return m->EstNonElimine() && !(exclureDouteux && m->EstDouteux());
}

namespace {

bool DansSegment(const Segment* segment, int position) {
  return !segment || (position >= segment->DonneDebut() && position <= segment->DonneFin());
}

// First active reading of `candidats` passing `p`; with `sauteGuillemet`, a
// leading quotation mark sends the search to `suite` (once).
Mot* PremierPassant(const std::vector<Mot*>& candidats, const Analex::Predicat& p, bool exclure,
                    const std::function<bool(const Mot*, bool)>& actif, bool sauteGuillemet,
                    const std::function<std::vector<Mot*>(const Mot*)>& suite) {
  if (sauteGuillemet) {
    for (Mot* m : candidats) {
      if (!m->EstNonElimine()) continue;
      if (m->DonneCategorie() == 176) return PremierPassant(suite(m), p, exclure, actif, false, suite);
      break;
    }
  }
  for (Mot* m : candidats)
    if (actif(m, exclure) && p(m)) return m;
  return nullptr;
}

}  // namespace

Mot* Analex::TrouveMotAPosition(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const {
  if (etat_ <= 4 || !DansSegment(segment_, position)) return nullptr;
  return PremierPassant(
      LecturesParDebut(position), p, exclureDouteux, [this](const Mot* m, bool e) { return Actif(m, e); },
      sauteGuillemet, [this](const Mot* g) { return LecturesParDebut(g->DonneFin()); });
}

Mot* Analex::TrouveMotFinissantAPosition(int position, const Predicat& p, bool exclureDouteux,
                                         bool sauteGuillemet) const {
  if (etat_ <= 4 || !DansSegment(segment_, position)) return nullptr;
  return PremierPassant(
      LecturesParFin(position), p, exclureDouteux, [this](const Mot* m, bool e) { return Actif(m, e); },
      sauteGuillemet, [this](const Mot* g) { return LecturesParFin(g->DonneDebut()); });
}

Mot* Analex::TrouveAutreLecture(const Mot* mot, const Predicat& p, bool accepteInactifs, bool exclureDouteux) const {
  if (etat_ <= 4) return nullptr;
  for (Mot* m : LecturesParDebut(mot->DonneDebut())) {
    if (m == mot) continue;
    if (!accepteInactifs && !m->EstNonElimine()) continue;
    if (exclureDouteux && m->EstDouteux()) continue;
    if (p(m)) return m;
  }
  return nullptr;
}

Mot* Analex::TrouveCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux,
                          const Mot* exclu) const {
  if (etat_ <= 4) return nullptr;
  for (Mot* m : LecturesParDebut(position))
    if (m != exclu && m->DonneCategorie() == categorie && (fin == 0 || m->DonneFin() == fin) &&
        Actif(m, exclureDouteux))
      return m;
  return nullptr;
}

Mot* Analex::TrouveVarianteMemeFin(const Mot* mot, int debut, int fin, int portee, const Predicat& p,
                                   bool exclureDouteux) const {
  if (etat_ <= 4) return nullptr;
  for (Mot* m : LecturesParFin(fin))
    if (m != mot && m->DonneDebut() <= debut && m->DonneDebut() >= debut - portee && Actif(m, exclureDouteux) &&
        p(m))
      return m;
  return nullptr;
}

Mot* Analex::TrouveMotEnglobant(const Mot* mot, const Predicat& p, bool exclureDouteux, bool accepteInactifs) const {
  if (etat_ <= 4) return nullptr;
  for (int d = mot->DonneDebut() - 10; d <= mot->DonneDebut(); ++d)
    for (Mot* m : LecturesParDebut(d))
      if (m != mot && m->DonneFin() >= mot->DonneFin() && (accepteInactifs || m->EstNonElimine()) &&
          !(exclureDouteux && m->EstDouteux()) && p(m))
        return m;
  return nullptr;
}

void Analex::DonneMotsInclus(const Mot* mot, std::vector<Mot*>& liste) const {
  for (const auto& m : lectures_)
    if (m.get() != mot && m->DonneDebut() >= mot->DonneDebut() && m->DonneFin() <= mot->DonneFin())
      liste.push_back(m.get());
}

int Analex::DonneNbBlancsAvantJeton(int jeton) const {
  if (etat_ < 5 || !phrase_ || jeton <= 0 || jeton >= phrase_->NbJetons()) return 0;
  if (segment_ && (jeton <= segment_->DonneDebut() || jeton > segment_->DonneFin())) return 0;
  return phrase_->DonneNbBlancsOrig(jeton - 1);
}

int Analex::DonneDebutJetonDansTexte(int jeton) const {
  if (EstEnModeMotSeul() || !phrase_) return 0;
  int decalage = 0;
  for (int n = 0; n < jeton && n < phrase_->NbJetons(); ++n)
    decalage += static_cast<int>(phrase_->Jeton(n).texte.Longueur()) + phrase_->DonneNbBlancsOrig(n);
  return decalage;
}

kdt::ChaineN Analex::DonneTexteSegmentAPosition(int jeton) const {
  if (!phrase_) return kdt::ChaineN();
  return phrase_->DonneTexte(EstEnModeMotSeul() ? 0 : jeton, phrase_->NbJetons());
}

std::uint32_t Analex::DonneDrapeauxJeton(int jeton) const {
  return jeton >= 0 && static_cast<std::size_t>(jeton) < drapeauxJetons_.size() ? drapeauxJetons_[jeton] : 0;
}

void Analex::MetsDrapeauxJeton(int jeton, std::uint32_t drapeaux) {
  if (jeton < 0) return;
  if (drapeauxJetons_.size() <= static_cast<std::size_t>(jeton)) drapeauxJetons_.resize(jeton + 1);
  drapeauxJetons_[jeton] = drapeaux;
}

ListesAttributsCollectes& Analex::ListesCollecte() {
  if (!listesCollecte_) listesCollecte_ = std::make_unique<ListesAttributsCollectes>();
  return *listesCollecte_;
}

void LibereSingletonsTexte() {}
