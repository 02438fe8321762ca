// The usage-note converter: the short note article of a result word (its
// homograph link, then its homonym notes), written by the framework's note
// generator.
//
// Built on the caller's stack for one request; the generator it returns
// belongs to the caller. One thread.
#pragma once

#include <memory>

class ContextePerso;
class InterfaceAnalexImpl;
class InterfaceAnalexML;
class InterfaceAnalex_MotResultat;
class XMLGenerateurNoteImpl;

class XMLConvertisseurNote {
 public:
  XMLConvertisseurNote(InterfaceAnalex_MotResultat* mot, InterfaceAnalexImpl* interface, InterfaceAnalexML* ml);
  ~XMLConvertisseurNote();
  XMLConvertisseurNote(const XMLConvertisseurNote&) = delete;
  XMLConvertisseurNote& operator=(const XMLConvertisseurNote&) = delete;

  // Runs the conversion once and hands over the generator (null after).
  std::unique_ptr<XMLGenerateurNoteImpl> Conv();

 private:
  // The homograph link of the word (its text, inflections shown, no
  // pronoun), then its homonym notes.
  void CorpsConv();
  InterfaceAnalex_MotResultat* mot_;
  std::unique_ptr<XMLGenerateurNoteImpl> generateur_;
};

// Writes the homonym notes of the word into the note generator.
void AjouteNotesHomonymes(InterfaceAnalex_MotResultat* mot, XMLGenerateurNoteImpl& generateur);
