// The message result of a detection and the text builders of the messages.
//
// A message builder of a detection type makes a typContexte on its stack,
// appends literals, strings and word references, then packs the text and its
// classification into a ResultatMessage with RemplisResultatMessage. The
// result owns its text, its word list and its suggestion and shares the
// user's alert; it belongs to the occurrence that computed it. Builders and
// results belong to one analysis thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "constantes/prismes_fr.h"
#include "kdt/chaine.h"
#include "kdt/reglages.h"
#include "verbule/erreurs.h"
#include "verbule/identifiants.h"

class Mot;
class SArbre;
class DescrFonction;
class Tas;

class ResultatMessage {
 public:
  ResultatMessage() = default;
  ResultatMessage(const ResultatMessage&) = default;
  ResultatMessage& operator=(const ResultatMessage&) = default;
  ResultatMessage(ResultatMessage&& autre) noexcept = default;
  ResultatMessage& operator=(ResultatMessage&& autre) noexcept = default;

  // No text: the message is not computed, or the detection shows none.
  bool EstVide() const { return texte.EstVide(); }

  kdt::ChaineN texte;                // markup and U+0007 placeholders
  std::vector<Mot*> motsReferences;  // what the placeholders stand for, in text order
  TypeSuggestion suggestion;
  std::shared_ptr<AlertePerso> alertePerso;
  IdReglage reglage;
  std::int32_t article = 0;
  std::uint16_t nature = 0;
  std::uint16_t typeErreur = 0;
  IdPrisme prisme{ePrismeFR::SansPrisme};
  std::uint32_t niveau = 0;  // 2 error, 1 or 0 alert
};

// Base of the message text builders: the text and the reference waiting to
// be rendered. Made on the stack of one message function.
class typContexteDirect {
 public:
  typContexteDirect() = default;
  explicit typContexteDirect(std::uint8_t style) : style(style) {}
  virtual ~typContexteDirect() = default;

  // Appends UTF-8 text; null appends nothing.
  typContexteDirect& AjouteTexte(const char* utf8);
  typContexteDirect& AjouteChaine(const kdt::ChaineN& chaine);
  // Appends the XML form of a usage or subject-field mark between kDebutMarques and kFinMarques.
  typContexteDirect& AjouteMarque(int marque);
  // Appends one code unit (after a reference: its render code).
  typContexteDirect& AjouteCode(char16_t code);
  // The word (or, without render bit 0x2000, the tree node) to render next.
  typContexteDirect& MetsMotEnAttente(const void* objet);
  // Renders the waiting object once with the render code; nothing when none waits.
  typContexteDirect& RendsMotEnAttente(std::uint16_t code);

  kdt::ChaineN texte;
  std::uint32_t modeAttente = 0;
  const void* motEnAttente = nullptr;
  std::uint8_t style = 1;
};

// The builder of detection messages: also keeps the referenced words.
class typContexte : public typContexteDirect {
 public:
  // Appends U+0007 for the word, records it and leaves it waiting.
  typContexte& AjouteRefMot(Mot* mot);
  // A tree node (render codes without 0x2000), kept in the same list.
  typContexte& AjouteRefMot(SArbre* noeud) { return AjouteRefMot(reinterpret_cast<Mot*>(noeud)); }
  // Appends a copy of another builder's text and words; null appends nothing.
  typContexte& AjouteContexte(const typContexte* autre);

  std::vector<Mot*> motsReferences;
};

// Plain text without markup (inclusive writing, style, revision filters).
class typContexteSansStyle : public typContexteDirect {
 public:
  typContexteSansStyle() : typContexteDirect(0) {}
};

// The builder of the explanations of syntactic functions: literals longer
// than 9 bytes are kept aside (the text gets kCarChnFn in their place).
class typContexteFonction : public typContexteDirect {
 public:
  typContexteFonction& AjouteTexte(const char* utf8);
  typContexteFonction& RendsMotEnAttente(std::uint16_t code) {
    typContexteDirect::RendsMotEnAttente(code);
    return *this;
  }

  // The description of the text on `tas`, in front of `precedent` (null
  // when the arena is full or absent).
  DescrFonction* CreeDescrFonction(Tas* tas, const DescrFonction* precedent);

  std::vector<const char*> textesLongs;
};

// Fills `out` (not yet constructed) and returns it: the builder's text and
// words move in (the builder is left empty), the suggestion is copied.
ResultatMessage* RemplisResultatMessage(ResultatMessage* out, std::uint16_t nature, std::uint32_t niveau,
                                        std::uint16_t typeErreur, typContexte& contexte, std::int32_t article,
                                        IdPrisme prisme, IdReglage reglage, TypeSuggestion suggestion);

// How a referenced object is rendered into a text: set once by the layers
// that know tree nodes and marks; a word alone is rendered by the word layer.
struct RenduMessages {
  // Appends the rendering of a node (render code without 0x2000).
  void (*rendsNoeud)(kdt::ChaineN& texte, std::uint16_t code, const void* noeud, bool style) = nullptr;
  // Appends the XML form of a mark.
  void (*ajouteXMLMarque)(kdt::ChaineN& texte, int marque) = nullptr;
};
RenduMessages& RenduMessagesCommun();
