/*
 * Collects search results in the caller's vector. A form adds itself through AjouteAuxResultats or
 * AjouteAuxResultatsLimites, which hand a shared pointer to the matching list method. The bounded
 * route keeps the vector as a heap, while the others append and erase without restoring heap
 * order, so a list filled up to a limit must not be mixed with them.
 */
#include "dico/formes/liste_resultats.h"

#include <utility>

#include "dico/formes/info_mot_modifiable.h"
#include "kdt/exceptions.h"

namespace rdico {

namespace {
constexpr std::uint16_t kCategGentile = 67;
constexpr std::uint16_t kCategNom = 45;
constexpr std::uint16_t kCategAdjectif = 51;
constexpr std::uint32_t kBitCasseAjustee = 1u << 22;
}  // namespace

InfoFormeFR ScindeGentile(InfoFormeDicoFrancais& f) {
  // The copy is taken while the form still has its original spelling. Each of the two then needs
  // its own word record, or the second category would overwrite the first.
  InfoFormeFR nom = f.Clone();
  InfoMotDicoFrancais& motNom = InfoMotModifiable(*nom);
  motNom.NoCateg = kCategNom;
  motNom.Info |= kBitCasseAjustee;
  InfoMotDicoFrancais& mot = InfoMotModifiable(f);
  mot.NoCateg = kCategAdjectif;
  f.Forme.Minusculise();
  f.FormeCanonique = f.Forme;
  mot.Info |= kBitCasseAjustee;
  return nom;
}

void ListeResultatsDico::AjouteForme(const InfoFormeFR& f) {
  if (f->InfoMot->NoCateg == kCategGentile) formes_.push_back(ScindeGentile(*f));
  formes_.push_back(f);
}

void ListeResultatsDico::AjouteFormeUniqueParMot(const InfoFormeFR& f) {
  bool ajoute = true;
  for (std::size_t i = 0; i < formes_.size();) {
    auto* e = dynamic_cast<const InfoFormeDicoFrancais*>(formes_[i].get());
    if (e && e->NoMot == f->NoMot) {
      // On equal cost the form already listed stays.
      if (e->Cout <= f->Cout) {
        ajoute = false;
      } else {
        // Erasing moves the next form into this slot, so the index must not advance.
        Retire(i);
        continue;
      }
    }
    ++i;
  }
  if (ajoute) AjouteForme(f);
}

void ListeResultatsDico::AjouteFormeLimite(const InfoFormeFR& f, std::size_t limite) {
  if (f->InfoMot->NoCateg == kCategGentile) AjouteLimite(ScindeGentile(*f), limite);
  AjouteLimite(f, limite);
}

void ListeResultatsDico::Retire(std::size_t i) {
  if (i >= formes_.size()) kdt::exceptions::LanceIndexHorsBorne(i, formes_.size());
  formes_.erase(formes_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ListeResultatsDico::AjouteLimite(const std::shared_ptr<InfoFormeDico>& f, std::size_t limite) {
  if (limite == 0) kdt::exceptions::LanceIndexHorsBorne(0, 0);
  if (formes_.size() >= limite) {
    // The root is the worst form kept: a newcomer sorting after it is dropped, while a tie
    // replaces it.
    if (compare_(*formes_[0], *f)) return;
    std::swap(formes_.front(), formes_.back());
    formes_.pop_back();
    TamiseTas(0);
  }
  EmpileTas(f);
}

void ListeResultatsDico::EmpileTas(const std::shared_ptr<InfoFormeDico>& f) {
  formes_.push_back(f);
  for (std::size_t a = formes_.size() - 1; a > 0;) {
    std::size_t b = (a - 1) / 2;
    if (!Avant(b, a)) break;
    std::swap(formes_[a], formes_[b]);
    a = b;
  }
}

void ListeResultatsDico::TamiseTas(std::size_t a) {
  const std::size_t n = formes_.size();
  // Slots from n / 2 on have no child: with 6 forms, only 0 to 2 can sink.
  while (a < n / 2) {
    std::size_t enfant = 2 * a + 1;
    if (enfant < n - 1 && Avant(enfant, enfant + 1)) ++enfant;
    if (!Avant(a, enfant)) break;
    std::swap(formes_[a], formes_[enfant]);
    a = enfant;
  }
}

}  // namespace rdico

namespace rdico {

// shared_from_this requires that a shared_ptr already holds the form.
void InfoFormeDicoFrancais::AjouteAuxResultatsLimites(ListeResultatsDico& liste, std::size_t limite) {
  liste.AjouteFormeLimite(shared_from_this(), limite);
}

void InfoFormeDicoFrancais::AjouteAuxResultats(ListeResultatsDico& liste, bool unParMot) {
  if (unParMot)
    liste.AjouteFormeUniqueParMot(shared_from_this());
  else
    liste.AjouteForme(shared_from_this());
}

}  // namespace rdico
