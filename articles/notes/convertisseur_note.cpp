/*
 * Builds the note of one word in two passes over the same link: defaults from the word as written,
 * then the French form's values where there is one.
 */
#include "articles/notes/convertisseur_note.h"

#include "dico/formes/info_forme_dico_francais.h"
#include "module/mot_resultat_fr.h"
#include "verbule/interface_analex.h"
#include "verbule/xml_generateurs_articles.h"

XMLConvertisseurNote::XMLConvertisseurNote(InterfaceAnalex_MotResultat* mot, InterfaceAnalexImpl* interface,
                                           InterfaceAnalexML*)
    : mot_(mot), generateur_(std::make_unique<XMLGenerateurNoteImpl>(interface->DonneContextePerso())) {}

// Defined here because the header only forward-declares the generator, and unique_ptr needs the
// complete type to delete it.
XMLConvertisseurNote::~XMLConvertisseurNote() = default;

std::unique_ptr<XMLGenerateurNoteImpl> XMLConvertisseurNote::Conv() {
  // CorpsConv dereferences the generator unchecked, so a second call must skip it.
  if (generateur_) CorpsConv();
  return std::move(generateur_);
}

void XMLConvertisseurNote::CorpsConv() {
  // Without a word, Conv still returns a generator, with no link or notes added.
  if (!mot_) return;
  auto& lien = generateur_->MotHomographePourLien;
  lien.Texte = mot_->ChaineMot();
  lien.Pronom = false;
  lien.Flexions = true;
  lien.Valeur = 0;
  lien.MetsGraphie(mot_->ChaineMot(), kdt::UniChaine(""), kdt::UniChaine(""));
  if (auto* fr = mot_->DonneMotResultatFR()) {
    const auto forme = fr->FormeFR();
    if (forme) {
      lien.Valeur = forme->InfoMot ? forme->InfoMot->Info : 0;
      lien.DicoPerso = !forme->EstDuDicoPrincipal();
      lien.MetsGraphie(fr->ChaineMotSansAffixes(), fr->Prefixe(), fr->Suffixe());
    }
  }
  AjouteNotesHomonymes(mot_, *generateur_);
}
