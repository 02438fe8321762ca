// Small builders of dictionary forms, lexemes and readings for the tests of
// the word readings.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "analex/analex.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace essai {

// A form of the main dictionary with the given attributes (integer value 1).
inline InfoFormeLexie Forme(const char* texte, std::uint16_t categorie, std::int32_t noMot,
                            std::initializer_list<std::uint16_t> traits = {}) {
  auto f = std::make_shared<rdico::InfoFormeDicoFrancais>();
  f->Forme = kdt::ChaineN(texte);
  f->FormeCanonique = kdt::ChaineN(texte);
  f->NoMot = static_cast<std::uint32_t>(noMot);
  f->InfoMot->NoCateg = categorie;
  for (std::uint16_t t : traits) {
    rdico::EntreeAttribut e;
    e.Code = t;
    e.Valeur = ValeurTrait::Entier(1);
    f->Attributs.push_back(e);
  }
  return f;
}

inline void AjouteAttribut(const InfoFormeLexie& f, std::uint16_t code, ValeurTrait valeur) {
  rdico::EntreeAttribut e;
  e.Code = code;
  e.Valeur = std::move(valeur);
  f->Attributs.push_back(e);
}

inline void AjouteFlexions(const InfoFormeLexie& f, std::initializer_list<std::uint8_t> nos) {
  std::size_t i = 0;
  for (std::uint8_t n : nos) f->NosFlexions[i++].NoFlexion = n;
}

inline Lexie* NouvelleLexie(RelaisAnalex* a, const InfoFormeLexie& f, std::uint16_t categorie) {
  Lexie* l = (categorie == 151 || (categorie >= 205 && categorie <= 208)) ? new LexieVerbe : new Lexie;
  l->InitialiseDepuisForme(a, f->Forme, categorie, f);
  return l;
}

// A reading of class T over [debut, fin).
template <typename T = Mot>
T* Lecture(RelaisAnalex* a, const char* texte, std::uint16_t categorie,
           std::initializer_list<std::uint16_t> traits = {}, int debut = 0, int fin = 1, std::uint8_t ecart = 0,
           std::int32_t noMot = 1000) {
  InfoFormeLexie f = Forme(texte, categorie, noMot, traits);
  auto* m = new T;
  m->Initialise(debut, fin, kdt::ChaineN(texte), kdt::ChaineN(texte), ecart, NouvelleLexie(a, f, categorie));
  return m;
}

// A sentence of one-word tokens with one blank after each, and an analyser on
// it whose lattice is built.
struct Phrase {
  explicit Phrase(std::initializer_list<const char*> mots) : Phrase(std::vector<const char*>(mots)) {}
  explicit Phrase(const std::vector<const char*>& mots) {
    std::vector<JetonPhrase> jetons;
    for (const char* m : mots) {
      JetonPhrase j;
      j.texte = kdt::ChaineN(m);
      j.nbBlancsApres = 1;
      j.typeEspaceApres = 1;
      jetons.push_back(j);
    }
    phrase = std::make_unique<PhraseImpl>(jetons);
    segment = std::make_unique<Segment>(0, static_cast<int>(jetons.size()), 0);
    analex.MetsPhrase(phrase.get(), segment.get());
    analex.MetsEtat(5);
  }
  // Adds a reading of the lattice (owned by the analyser).
  template <typename T = Mot>
  T* Ajoute(const char* texte, std::uint16_t categorie, int debut, int fin,
            std::initializer_list<std::uint16_t> traits = {}, std::int32_t noMot = 1000) {
    T* m = Lecture<T>(&analex, texte, categorie, traits, debut, fin, 0, noMot);
    analex.InsereLecture(m);
    return m;
  }
  std::unique_ptr<PhraseImpl> phrase;
  std::unique_ptr<Segment> segment;
  Analex analex{nullptr};
};

}  // namespace essai
