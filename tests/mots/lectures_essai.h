// Builder of readings and nodes for the tests of the shared predicates: a
// sentence of one-word tokens with an analyser, readings placed on it with
// their category, dictionary traits, fixed word, gender, number, mood, tense
// and person masks, percentage byte, origin and flags (so that the neighbour
// searches find them), and nodes over those readings with their dependants
// and links.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "../analyse/noeuds_test.h"
#include "constantes/table_mots_fixes.h"
#include "fabrique_mots_test.h"

namespace essai {

// What a test reading is; every field left out has the value of a plain
// reading (full percentage, origin 0, no trait, no mask).
struct Lu {
  std::uint16_t categorie = 0;
  int position = 0;  // first token
  int longueur = 1;  // tokens covered
  std::vector<std::uint16_t> traits = {};
  std::vector<std::pair<std::uint16_t, ValeurTrait>> valeurs = {};  // traits with their value
  std::vector<std::uint16_t> infos = {};                            // inflection information
  NoMotFixe fixe = 0;                                               // that fixed word (its word number)
  std::uint8_t genre = 0, nombre = 0, modes = 0, temps = 0, personnes = 0;
  std::uint8_t pourcentage = 128;
  int origine = 0;
  std::uint8_t attribut = 0;    // byte attribute
  std::uint32_t morpho = 0;     // morphological flags (bits 0-4)
  std::uint8_t casse = 0;       // case pattern
  const char* texte = nullptr;  // default: the token's text
  const char* forme = nullptr;  // the dictionary form; default: the text
  std::uint32_t infoMot = 0;    // flags of the dictionary word (0x4: a headword)
};

// A sentence of the given tokens (one blank after each) with its analyser;
// the readings the test adds belong to the analyser, the nodes to the
// sentence. `contexte`, when given, is the user's context of the readings;
// with `segmentLie` the segment knows its sentence (its text is the tokens').
class Lectures {
 public:
  explicit Lectures(std::initializer_list<const char*> jetons, const ContextePerso* contexte = nullptr,
                    bool segmentLie = false)
      : jetons_(jetons), analex_(contexte) {
    std::vector<JetonPhrase> liste;
    for (const char* j : jetons) {
      JetonPhrase jeton;
      jeton.texte = kdt::ChaineN(j);
      jeton.nbBlancsApres = 1;
      jeton.typeEspaceApres = 1;
      liste.push_back(jeton);
    }
    phrase_ = std::make_unique<PhraseImpl>(liste);
    const int n = static_cast<int>(liste.size());
    segment_ = segmentLie ? std::make_unique<Segment>(phrase_.get(), 0, n, 0) : std::make_unique<Segment>(0, n, 0);
    analex_.MetsPhrase(phrase_.get(), segment_.get());
    analex_.MetsEtat(5);
  }

  // The reading with its gender and number saved as well, as the agreement
  // checks read them.
  Mot* AjouteAccordSauve(const Lu& l) {
    Mot* m = Ajoute(l);
    m->MetsGenreSauve(m->DonneGenreMorpho());
    m->MetsNombreSauve(m->DonneNombreMorpho());
    return m;
  }

  Mot* Ajoute(const Lu& l) {
    const char* texte = l.texte ? l.texte : jetons_.at(static_cast<std::size_t>(l.position));
    const std::int32_t noMot = l.fixe ? TableMotsFixes[l.fixe].noMot : 100000 + static_cast<std::int32_t>(nb_++);
    const char* forme = l.forme ? l.forme : texte;
    InfoFormeLexie f = Forme(forme, l.categorie, noMot, {});
    f->InfoMot->Info = l.infoMot;
    for (std::uint16_t t : l.traits) AjouteAttribut(f, t, ValeurTrait::Entier(1));
    for (const auto& [t, v] : l.valeurs) AjouteAttribut(f, t, v);
    for (std::uint16_t i : l.infos) f->Descripteurs.push_back(DescripteurSemantique(i));
    const bool verbe = l.categorie == 151 || (l.categorie >= 205 && l.categorie <= 208);
    Mot* m = verbe ? static_cast<Mot*>(new Mot_Verbe) : static_cast<Mot*>(new Mot_AvecMorpho);
    m->Initialise(l.position, l.position + l.longueur, kdt::ChaineN(forme), kdt::ChaineN(texte), 0,
                  NouvelleLexie(&analex_, f, l.categorie));
    m->MetsDrapeauxMorpho((l.morpho & 0x1Fu) | (std::uint32_t(l.genre & 3) << 5) | (std::uint32_t(l.nombre & 3) << 7) |
                          (std::uint32_t(l.modes & 0x7F) << 9) | (std::uint32_t(l.temps & 0xF) << 16) |
                          (std::uint32_t(l.personnes & 0x3F) << 20));
    m->MetsPourcentage(l.pourcentage);
    m->MetsOrigine(l.origine);
    m->MetsAttributOctet(l.attribut);
    m->MetsEtatCasse(l.casse);
    analex_.InsereLecture(m);
    return m;
  }

  // A node over the reading, with its links in array order (left dependants
  // first, leftmost first; right dependants nearest first).
  SArbre* Noeud(Mot* mot, std::initializer_list<Lien> liens = {}) { return arbres_.Noeud(mot, liens); }

  Analex& DonneAnalex() { return analex_; }

 private:
  std::vector<const char*> jetons_;
  std::unique_ptr<PhraseImpl> phrase_;
  std::unique_ptr<Segment> segment_;
  Analex analex_;
  Arbres arbres_;
  std::size_t nb_ = 0;
};

}  // namespace essai
