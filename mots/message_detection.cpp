/*
 * Builds a detection's message piece by piece, then packs it into a ResultatMessage. A referenced
 * word enters the text as U+0007 and joins motsReferences in the same call, so the n-th
 * placeholder stands for the n-th word. The reference then waits until RendsMotEnAttente renders
 * it or AjouteCode writes its code.
 */
#include "mots/message_detection.h"

#include <cstring>
#include <new>

#include "mots/mot.h"
#include "mots/rendu_renvois.h"
#include "verbule/res_analyse.h"

typContexteDirect& typContexteDirect::AjouteTexte(const char* utf8) {
  if (utf8) texte.AjouteFin(kdt::ChaineN(utf8));
  return *this;
}

typContexteDirect& typContexteDirect::AjouteChaine(const kdt::ChaineN& chaine) {
  texte.AjouteFin(chaine);
  return *this;
}

typContexteDirect& typContexteDirect::AjouteMarque(int marque) {
  texte.AjouteFin(kdt::ChaineN(kDebutMarques));
  // With no function set, the two delimiters are still written, with nothing between them.
  if (auto f = RenduMessagesCommun().ajouteXMLMarque) f(texte, marque);
  texte.AjouteFin(kdt::ChaineN(kFinMarques));
  return *this;
}

typContexteDirect& typContexteDirect::AjouteCode(char16_t code) {
  texte.AjouteFin(code);
  // Ends the wait, so that a later RendsMotEnAttente does not render the same reference again.
  modeAttente = 0;
  return *this;
}

typContexteDirect& typContexteDirect::MetsMotEnAttente(const void* objet) {
  motEnAttente = objet;
  modeAttente = 1;
  return *this;
}

typContexteDirect& typContexteDirect::RendsMotEnAttente(std::uint16_t code) {
  if (modeAttente != 1) return *this;
  EtatRenduMots etat;
  AjouteRenduRenvoi(texte, code, motEnAttente, style != 0, etat, false);
  modeAttente = 0;
  return *this;
}

typContexte& typContexte::AjouteRefMot(Mot* mot) {
  motEnAttente = mot;
  texte.AjouteFin(u'\u0007');
  motsReferences.push_back(mot);
  modeAttente = 1;
  return *this;
}

typContexte& typContexte::AjouteContexte(const typContexte* autre) {
  if (!autre) return *this;
  texte.AjouteFin(autre->texte);
  // Words must be appended in the same order as the text, or the placeholders would point at the
  // wrong words. A reference still waiting in `autre` is not taken over.
  motsReferences.insert(motsReferences.end(), autre->motsReferences.begin(), autre->motsReferences.end());
  return *this;
}

typContexteFonction& typContexteFonction::AjouteTexte(const char* utf8) {
  if (!utf8) return *this;
  // Bytes are counted, not letters: «différé» has 7 letters but 9 bytes, and still goes into the
  // text.
  if (std::strlen(utf8) <= 9) {
    texte.AjouteFin(kdt::ChaineN(utf8));
  } else {
    texte.AjouteFin(kdt::ChaineN(kCarChnFn));
    // Only the pointer is kept: the characters must outlive this builder's use of them.
    textesLongs.push_back(utf8);
  }
  return *this;
}

ResultatMessage* RemplisResultatMessage(ResultatMessage* out, std::uint16_t nature, std::uint32_t niveau,
                                        std::uint16_t typeErreur, typContexte& contexte, std::int32_t article,
                                        IdPrisme prisme, IdReglage reglage, TypeSuggestion suggestion) {
  // Constructs in place without destroying anything, so `out` must be raw storage.
  ResultatMessage* r = new (out) ResultatMessage();
  r->texte = std::move(contexte.texte);
  contexte.texte = kdt::ChaineN();
  r->motsReferences = std::move(contexte.motsReferences);
  contexte.motsReferences.clear();
  r->suggestion = std::move(suggestion);
  r->reglage = reglage;
  r->article = article;
  r->nature = nature;
  r->typeErreur = typeErreur;
  r->prisme = prisme;
  r->niveau = niveau;
  return r;
}

RenduMessages& RenduMessagesCommun() {
  static RenduMessages rendu;
  return rendu;
}

DescrFonction* typContexteFonction::CreeDescrFonction(Tas* tas, const DescrFonction* precedent) {
  return DescrFonction::Cree(1, textesLongs, texte, tas, precedent);
}
