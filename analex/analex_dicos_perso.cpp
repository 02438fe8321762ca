// Look-up in the user's personal dictionaries: their answers become readings
// on user lexemes and follow the main dictionary's last steps.
#include "analex/analex.h"
#include "dico/modeles_conjugaison.h"
#include "mots/lexie_usager.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "constantes/no_mot_fixe.h"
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

// Gender and number of a noun or adjective spelled with types 1-4 (masculine
// singular, masculine plural, feminine singular, feminine plural); both
// genders and numbers when the dictionary does not tell.
void GenreNombreDeTypes(const std::vector<std::uint8_t>& types, std::uint8_t& genre, std::uint8_t& nombre) {
  genre = nombre = 0;
  for (std::uint8_t t : types) {
    const int type = t & 0x3F;
    if (type < 1 || type > 4) continue;
    genre |= type <= 2 ? kMasculin : kFeminin;
    nombre |= type % 2 ? kSingulier : kPluriel;
  }
  if (!genre) genre = kMasculin | kFeminin;
  if (!nombre) nombre = kSingulier | kPluriel;
}

// The readings of a personal verb spelled with verb types (inflection + 5):
// the finite and non-finite forms in one reading, the past participles in
// another.
void CreeMotsVerbePerso(Analex* analex, const rdico::FormeCanoniqueDicoPerso& canonique, std::int32_t noMot,
                        const std::vector<std::uint8_t>& types, const kdt::ChaineN& forme, const kdt::ChaineN& texte,
                        int debut, int fin, std::vector<Mot*>& mots) {
  std::uint8_t modes = 0, temps = 0, personnes = 0, nombre = 0, genreP = 0, nombreP = 0;
  for (std::uint8_t t : types) {
    const int no = (t & 0x3F) - 5;
    if (no >= kNoFlexionParticipePasseMS && no < kNoFlexionImperatif2S)
      DonneBitsFlexion(no, modes, temps, personnes, nombre, genreP, nombreP);
  }
  const std::uint8_t modesParticipe = modes;
  std::uint8_t modesFinis = 0;
  for (std::uint8_t t : types) {
    const int no = (t & 0x3F) - 5;
    if (no >= 0 && no < kNbNosFlexionVerbe && !(no >= kNoFlexionParticipePasseMS && no < kNoFlexionImperatif2S))
      DonneBitsFlexion(no, modesFinis, temps, personnes, nombre, genreP, nombreP);
  }
  // The lexeme stands on the model's placeholder verb (the fixed word of its
  // code), lemmatised as the personal verb: the placeholder's word brings
  // the co-occurrence conditions (subject, direct object) the parser attaches
  // by; without it (no model code) the user lexeme stands alone.
  const std::int32_t noMotModele =
      DonneNoMotPourMotFixe(static_cast<NoMotFixe>(DonneCodeModeleConjugaison(canonique.modeleConjugaison)));
  auto cree = [&](std::uint8_t m, std::uint8_t t, std::uint8_t p, std::uint8_t g, std::uint8_t n) {
    Lexie* lexie = nullptr;
    if (noMotModele > 0) {
      auto* l = new LexieVerbePerso;
      l->Initialise(analex, canonique.texte, canonique.categorie, nullptr);
      l->MetsNoMot(noMotModele);
      lexie = l;
    } else {
      auto* l = new LexieUVerbe(static_cast<std::uint8_t>(canonique.modeleConjugaison));
      l->Initialise(analex, canonique.texte, canonique.categorie, nullptr);
      l->MetsNoEnregistrement(noMot);
      lexie = l;
    }
    auto* mot = new Mot_Verbe;
    mot->Initialise(debut, fin, forme, texte, 0, lexie);
    mot->MetsMorphoVerbe(m, t, p, g, n);
    mots.push_back(mot);
  };
  if (modesFinis) cree(modesFinis, temps, personnes, 0, nombre);
  if (modesParticipe) cree(kModeParticipePasse, 0, 0, genreP, nombreP);
  if (!modesFinis && !modesParticipe) cree(kModeInfinitif, kTempsPresent, 0, 0, 0);
}

// The readings of a personal word over [debut, fin): user lexemes carrying
// the canonical text and the word number.
void CreeMotsPourFormePerso(Analex* analex, const rdico::FormeCanoniqueDicoPerso& canonique, std::int32_t noMot,
                            const std::vector<std::uint8_t>& types, const kdt::ChaineN& forme,
                            const kdt::ChaineN& texte, int debut, int fin, std::vector<Mot*>& mots) {
  const std::uint16_t c = canonique.categorie;
  if (c == 0) return;
  if (c == 151 && canonique.modeleConjugaison >= 0) {
    CreeMotsVerbePerso(analex, canonique, noMot, types, forme, texte, debut, fin, mots);
    return;
  }
  auto* lexie = new LexieU;
  lexie->Initialise(analex, canonique.texte, c, nullptr);
  lexie->MetsNoEnregistrement(noMot);
  if (canonique.avecFormesGenreNombre) lexie->MetsFormesGenreNombre(canonique.formesGenreNombre);
  if (c == 45 || c == 51 || c == 67 || c == 68) {
    std::uint8_t genre = 3, nombre = 3;
    GenreNombreDeTypes(types, genre, nombre);
    auto* m = new Mot_AvecMorpho;
    m->InitialiseAvecMorpho(debut, fin, forme, texte, 0, lexie, genre, nombre);
    mots.push_back(m);
    return;
  }
  auto* m = new Mot;
  m->Initialise(debut, fin, forme, texte, 0, lexie);
  mots.push_back(m);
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
    std::vector<Mot*> mots;
    CreeMotsPourFormePerso(this, canonique, r.noMot, r.types, r.forme, tape, debut, fin, mots);
    for (Mot* m : mots) {
      Mot* aEliminer = nullptr;
      if (!m->EstCategorie151Ou204A208() && ExisteLectureEquivalente(m, aEliminer)) {
        delete m;
        continue;
      }
      const int apres = enPhrase && fin > debut ? phrase_->FinJetonDansTexteOrigAnalyse(fin - 1) : -1;
      if (DeposeNouveauMot(m, apres) && aEliminer) aEliminer->MetsEtat(1);
    }
  }
}
