// Lexeme and form answers that the ordering of isolated texts, the fixed-word
// and word-number readings and the lattice completion read.
#include "analex/analex.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/services_reglages.h"
#include "verbule/recherche_dico.h"

bool Mot::TesteFormeDico2() const {
  InfoFormeLexie f = DonneInfoForme();
  return f && (f->Info & 0x400);
}

bool Mot::TesteLexieContexte() const {
  if (!lexie_) return false;
  if (ATrait(58) || ATrait(56) || ATrait(57)) return true;
  return EstRegionQuebecCanada(contextePerso_) ? ATrait(3159) : ATrait(3153);
}

bool Mot::EstHorsPhrase() const {
  InfoFormeLexie f = DonneInfoForme();
  return f && f->InfoMot && (f->InfoMot->Info & 0x2) && !(f->Info & 0x2000);
}

int Mot::DonneFrequence(bool lexieUsager) const {
  if (ADrapeauLexie()) return lexieUsager ? 30 : -1;
  InfoFormeLexie f = DonneInfoForme();
  return f && f->InfoMot ? f->InfoMot->NoRang : 0;
}

int Mot::DonneInfoFlexion(std::uint16_t code) const {
  if (!lexie_) return 0;
  ValeurAttribut v;
  if (!lexie_->DonneFlexion(code, &v, false)) return 0;
  if (v.Genre() == ValeurAttribut::kEntier) return static_cast<int>(v.ValeurEntiere());
  if (v.Genre() == ValeurAttribut::kListe) return v.PremierEntier();
  return code;
}

typCateg Mot::DonneCategorieAffichee() const {
  const typCateg c = DonneCategorieLexie();
  switch (c) {
    case 67: return categorie_;
    case 46: return 45;
    case 38: return 35;
    default: return c;
  }
}

kdt::ChaineN Mot::DonneTexteEtendu() const {
  if (texteSuivant_.EstVide()) return texte_;
  kdt::ChaineN t = texte_;
  t.AjouteFin(u' ');
  t += texteSuivant_;
  return t;
}

bool Mot::CorrespondATexte(const kdt::ChaineN& t, int mode) const {
  return rdico::ChainesEgales(forme_, t, mode) || rdico::ChainesEgales(DonneTexteEtendu(), t, mode);
}

bool Mot::DiffereParMajusculesSansAccent() const {
  if (!ATraitLexical25() || texte_.Longueur() != forme_.Longueur()) return false;
  if (!rdico::ChainesEgales(texte_, forme_, 2)) return false;
  for (std::size_t i = 0; i < texte_.Longueur(); ++i) {
    const char16_t t = texte_[i], f = forme_[i];
    if (kdt::UniCaractere::EstMajuscule(t) != kdt::UniCaractere::EstMajuscule(f)) return false;
    if (kdt::UniCaractere::EstMinuscule(t) && t != f) return false;
    if (kdt::UniCaractere::EstMajuscule(t) && kdt::UniCaractere::SansAccent(t) != t) return false;
  }
  return true;
}

Mot* Mot::DonneLectureVariante(Analex* analex, int typeAnalyse) const {
  const std::vector<kdt::ChaineN> variantes = DonneChainesAttribut(49);
  if (analex && !variantes.empty() && !variantes.front().EstVide()) {
    ListeMots l;
    analex->CreeMotsPourChaine(l, variantes.front(), false, false, false, false, typeAnalyse, false, 0);
    Mot* choisi = l.empty() ? nullptr : l.front();
    for (Mot* m : l)
      if (m->DonneNoMot() == DonneNoMot()) {
        choisi = m;
        break;
      }
    for (Mot* m : l)
      if (m != choisi) delete m;
    if (choisi) return choisi;
  }
  return Clone(analex, 0);
}
