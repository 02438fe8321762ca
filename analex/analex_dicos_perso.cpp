// Look-up in the user's personal dictionaries: their answers become readings
// on user lexemes and follow the main dictionary's last steps.
#include "analex/analex.h"
#include "mots/lexie_usager.h"
#include "mots/mot.h"
#include "verbule/dico_perso.h"
#include "verbule/phrase.h"

namespace {

bool ContientMajuscule(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (kdt::UniCaractere::EstMajuscule(c)) return true;
  return false;
}

bool FaitDeChiffres(const kdt::ChaineN& t) {
  if (t.EstVide()) return false;
  for (char16_t c : t.U16())
    if (!kdt::UniCaractere::EstChiffre(c)) return false;
  return true;
}

// The reading of a personal word over [debut, fin): a user lexeme carrying
// the canonical text and the word number.
Mot* CreeMotPourFormePerso(Analex* analex, const rdico::FormeCanoniqueDicoPerso& canonique, std::int32_t noMot,
                           const kdt::ChaineN& forme, const kdt::ChaineN& texte, int debut, int fin) {
  const std::uint16_t c = canonique.categorie;
  if (c == 0) return nullptr;
  auto* lexie = new LexieU;
  lexie->Initialise(analex, canonique.texte, c, nullptr);
  lexie->MetsNoEnregistrement(noMot);
  if (c == 45 || c == 51 || c == 68) {
    auto* m = new Mot_AvecMorpho;
    m->InitialiseAvecMorpho(debut, fin, forme, texte, 0, lexie, 3, 3);
    return m;
  }
  auto* m = new Mot;
  m->Initialise(debut, fin, forme, texte, 0, lexie);
  return m;
}

}  // namespace

void Analex::CreeMotsPourResultatsPerso(const rdico::RechercheDicoPerso& dico, const kdt::ChaineN& texte,
                                        const rdico::OptionsRechercheDico& options) {
  if (!dico.AvecInfoFormeDicoPerso()) return;
  std::vector<rdico::ResultatDicoPerso> resultats;
  dico.DonneMots(texte, options, resultats);
  const bool recuperation = options.Active(rdico::AvecRecuperation);
  const bool modeMot = EstEnModeMotSeul();
  const bool enPhrase = !modeMot && phrase_;
  for (const rdico::ResultatDicoPerso& r : resultats) {
    if (r.fin == 0 || r.forme.EstVide() || (recuperation && FaitDeChiffres(r.forme)) ||
        (rechercheCorrections_ && r.debut != 0) || r.forme == kdt::ChaineN(" "))
      continue;
    // Span and typed text.
    int debut = 0, fin = 1;
    kdt::ChaineN tape = texteSegment_.EstVide() ? texte : texteSegment_;
    if (enPhrase) {
      const int decalage = debutTexteRecherche_ + r.debut;
      if (rechercheCorrections_ && debutImpose_ != -1) {
        debut = debutImpose_;
      } else if (etat_ == 6) {
        debut = -1;
        for (int p = debutSegment_; p < finSegment_ && debut < 0; ++p)
          if (DonneLgJeton(p) > 0 && phrase_->DebutJetonDansTexteOrigAnalyse(p) <= decalage &&
              decalage < phrase_->FinJetonDansTexteOrigAnalyse(p))
            debut = p;
        if (debut < 0) continue;
      }
      const int o = DonneDebutJetonDansTexte(debut);
      fin = DonnePositionJetonPourTexte(debut, decalage + (r.fin - r.debut) - o);
      if (fin <= debut) continue;
      const int f = phrase_->FinJetonDansTexteOrigAnalyse(fin - 1);
      tape = texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, f - o)));
    }
    rdico::FormeCanoniqueDicoPerso canonique;
    if (!dico.DonneFormeCanonique(r.noMot, canonique)) continue;
    // A capitalised proper noun already read over the same span in a text of capitals.
    if (enPhrase && !canonique.multilingue && canonique.categoriePerso == 7 && ContientMajuscule(canonique.texte)) {
      bool memeEtendue = false;
      for (Mot* m : LecturesParDebut(debut)) memeEtendue |= m->DonneFin() == fin;
      if (memeEtendue) {
        const int avant = DonneDernierJetonNonVide(debut);
        if (DonneCasseEtendue(debutSegment_, finSegment_) == 2 || (avant >= 0 && DonneCasseJeton(avant) == 2) ||
            (fin > debut && fin < finSegment_ && DonneCasseJeton(fin) == 2))
          continue;
      }
    }
    Mot* m = CreeMotPourFormePerso(this, canonique, r.noMot, r.forme, tape, debut, fin);
    if (!m) continue;
    Mot* aEliminer = nullptr;
    if (!m->EstCategorie151Ou204A208() && ExisteLectureEquivalente(m, aEliminer)) {
      delete m;
      continue;
    }
    const int apres = enPhrase && fin > debut ? phrase_->FinJetonDansTexteOrigAnalyse(fin - 1) : -1;
    if (DeposeNouveauMot(m, apres) && aEliminer) aEliminer->MetsEtat(1);
  }
}

