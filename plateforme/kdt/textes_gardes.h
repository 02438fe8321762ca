// The buffers of texts that a thread's objects drop (readings, lexemes), kept
// in the thread's reserve of strings (StockagesGardes) for the copies of the
// next ones. Same threading as StockagesGardes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "kdt/chaine.h"
#include "kdt/stockages_gardes.h"

namespace kdt {

// `texte`'s buffer given to the thread's reserve; `texte` is left null.
inline void GardeTexte(ChaineN& texte) noexcept {
  if (texte.U16().capacity() <= std::u16string().capacity()) {
    texte.Annule();  // held in place: nothing to keep
    return;
  }
  StockagesGardes<std::u16string>::Garde(texte.Tampon());
  texte.Annule();
}

// An empty text on a kept buffer when the thread has one.
inline std::u16string TexteGarde() noexcept {
  std::u16string t;
  StockagesGardes<std::u16string>::Reprends(t);
  return t;
}

namespace detail {
// AjusteTexte's trade, out of line so that its capacity test inlines at every copy.
[[gnu::noinline]] inline void EchangeTexte(ChaineN& texte, std::size_t longueur) noexcept {
  StockagesGardes<std::u16string>::Reprends(texte.Tampon(), longueur);
}
}  // namespace detail

// `texte`'s buffer traded for the smallest kept one that holds `longueur`
// units when it is too small (its contents are dropped, its buffer kept).
inline void AjusteTexte(ChaineN& texte, std::size_t longueur) noexcept {
  if (longueur > texte.U16().capacity()) detail::EchangeTexte(texte, longueur);
}

// `source` copied into `cible`, in a kept buffer when `cible` has none large enough.
inline void CopieTexte(ChaineN& cible, const ChaineN& source) {
  AjusteTexte(cible, source.Longueur());
  cible = source;
}

// A text for the life of a scoped object, on a kept buffer once it needs one;
// its buffer goes back to the thread's reserve at the end. It starts empty and
// not null, on no buffer: the writes that size it (CopieTexte, AjusteTexte,
// Joins) take a kept buffer only for a text too long to be held in place, so a
// short text or an unused one costs the reserve nothing. A caller that writes
// into the string it frees (ChaineN::Libere) sizes it first with AjusteTexte.
// Same threading as StockagesGardes.
class TexteEmprunte {
 public:
  TexteEmprunte() : texte_(std::u16string()) {}
  ~TexteEmprunte() { GardeTexte(texte_); }
  TexteEmprunte(const TexteEmprunte&) = delete;
  TexteEmprunte& operator=(const TexteEmprunte&) = delete;

  ChaineN& operator*() { return texte_; }
  ChaineN* operator->() { return &texte_; }
  // The text becomes a + b + c, written in its buffer.
  const ChaineN& Joins(std::u16string_view a, std::u16string_view b, std::u16string_view c = {}) {
    AjusteTexte(texte_, a.size() + b.size() + c.size());
    return texte_.Assigne(a, b, c);
  }

 private:
  ChaineN texte_;
};

}  // namespace kdt
