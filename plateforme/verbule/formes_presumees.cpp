/*
 * Keeps a locked map from each text to its identifier, adding unseen texts.
 */
#include "verbule/formes_presumees.h"

FormesPresumees* FormesPresumees::Instance() {
  static FormesPresumees instance;
  return &instance;
}

std::uint32_t FormesPresumees::DonneIdentPourChaine(const kdt::ChaineN& texte) {
  std::lock_guard<std::mutex> verrou(mutex_);
  if (const auto it = idents_.find(texte.Vue()); it != idents_.end()) return it->second;
  // Nothing is erased, so the size gives unused numbers: 0x40000001, then 0x40000002.
  const auto [it, nouveau] =
      idents_.try_emplace(std::u16string(texte.U16()), kPremierIdent + static_cast<std::uint32_t>(idents_.size()));
  (void)nouveau;
  return it->second;
}
