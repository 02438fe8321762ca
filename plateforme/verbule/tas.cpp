#include "verbule/tas.h"

#include <algorithm>

Tas::~Tas() {
  for (auto i = objets_.rbegin(); i != objets_.rend(); ++i) (*i)->~ObjetSysto();
}

void* Tas::AlloueObjet(std::size_t taille) {
  void* p = Alloue(taille);
  if (p) objets_.push_back(static_cast<ObjetSysto*>(p));
  return p;
}

void Tas::Oublie(void* objet) {
  auto i = std::find(objets_.rbegin(), objets_.rend(), static_cast<ObjetSysto*>(objet));
  if (i != objets_.rend()) objets_.erase(std::next(i).base());
}

void* Tas::Alloue(std::size_t taille) {
  constexpr std::size_t kAlignement = alignof(std::max_align_t);
  taille = (taille + kAlignement - 1) & ~(kAlignement - 1);
  if (limite_ && donnes_ + taille > limite_) return nullptr;
  if (taille > libreDansBloc_) {
    const std::size_t t = taille > kTailleBloc ? taille : kTailleBloc;
    blocs_.push_back(std::make_unique<std::byte[]>(t));
    suivant_ = blocs_.back().get();
    libreDansBloc_ = t;
  }
  void* p = suivant_;
  suivant_ += taille;
  libreDansBloc_ -= taille;
  donnes_ += taille;
  return p;
}
