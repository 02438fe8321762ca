// Slices of a text without copies, and copies into a text's own storage: the
// lexical analyser reads a slice of its segment for every position and every
// form, and a copy in a reused buffer allocates nothing once it has grown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "kdt/chaine.h"
#include "kdt/textes_gardes.h"

// The characters of `texte` from `debut` on, at most `longueur` of them
// (empty from past the end), as ChaineN::SousChaine gives them; the view
// lasts while `texte` is not changed.
inline std::u16string_view TrancheDe(const kdt::ChaineN& texte, std::size_t debut,
                                     std::size_t longueur = std::u16string_view::npos) {
  return debut < texte.Longueur() ? texte.Vue().substr(debut, longueur) : std::u16string_view();
}

class Analex;

// `sortie` becomes the segment text of tokens debut to fin - 1, blanks
// consolidated, as Analex::DonneTexteSegmentEntre gives it, on the storage it
// already has (a kept buffer: no text allocated per call once warm).
void EcritTexteSegmentEntre(const Analex& a, int debut, int fin, kdt::ChaineN& sortie);

// Makes `dans` (not null) hold `source`, on the storage it already has, or
// on a kept one when that is too small.
inline void CopieDans(kdt::ChaineN& dans, std::u16string_view source) {
  kdt::AjusteTexte(dans, source.size());
  dans.Assigne(source);
}
