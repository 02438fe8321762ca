// The framework's anonymisation services: the kinds of entity to replace,
// the substitute maker that a language module specialises, and a
// sentence's record of replacements.
//
// An Anonymiseur holds no data: a language builds one for each text it
// needs a substitute for. Its draws use the process-wide random source
// (GenerateurNombresAleatoires), which any thread may use. An Anonymisation
// belongs to its sentence and is written by the analysis of that sentence
// only.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

#include "kdt/chaine.h"

class PhraseImpl;

// The kinds of entity to anonymise (see the language module for who gives which).
enum eCategEntite : std::int32_t {
  kCategEntiteCourriel = 0,
  kCategEntiteURL = 1,
  kCategEntiteOrdinal = 2,
  kCategEntiteNombre = 3,
  kCategEntitePrenomFeminin = 4,
  kCategEntitePrenomMasculin = 5,
  kCategEntitePrenomEpicene = 6,
  kCategEntiteNomFamille = 7,
  kCategEntiteMotSeul = 8,
  kCategEntiteMois = 9,
  kCategEntiteNumeroJour = 10,
  kCategEntiteSansChangement = 11,
  kCategEntiteNomRue = 12,
  kCategEntitePrenomDansNom = 13,
  kCategEntiteNomDansNom = 14,
  kCategEntiteGroupeNominal = 15,
  kCategEntiteNomPropreSemantique = 16,
  kCategEntiteMajuscule = 17,
  kCategEntiteGentilePremier = 18,  // 18-24 languages and nationalities, 25-31 inhabitants
  kCategEntiteGentileDernier = 31,
  kCategEntiteDate = 32,
};

// The process-wide pseudo-random source (seeded once from the system).
class GenerateurNombresAleatoires {
 public:
  static GenerateurNombresAleatoires& DonneInstance();
  // A fresh non-negative int at each call; safe from any thread.
  int DonneNombreAleatoire();

 private:
  GenerateurNombresAleatoires();
  std::mutex mutex_;
  std::mt19937 moteur_;
};

// The framework's substitute maker. SubstitueEntite sends the text to the
// generator of its kind: the e-mail addresses, URLs, numbers, dates and
// single words (0, 1, 3, 8, 32) to SubstitueFormeSpec, the ordinals (2) to
// SubstitueNombre, the first names (4, 5, 6, 13) to SubstituePrenom, the
// months (9) to SubstitueMois, the day numbers (10) to SubstitueNumeroJour,
// the street names (12) to SubstitueNomRue, the languages, nationalities and
// inhabitants (18-31) to SubstitueGentile, the other names (7, 14-17) to
// SubstitueNomFamille, any other code to SubstitueSansChangement.
class Anonymiseur {
 public:
  Anonymiseur() = default;
  virtual ~Anonymiseur() = default;
  // A new substitute for the whole text; two calls may give different ones.
  kdt::ChaineN SubstitueEntite(const kdt::ChaineN& texte, eCategEntite categorie);

 protected:
  // The text with each digit replaced by a random digit (the first of a
  // number never 0) and each letter by a random letter of the same case;
  // the scheme («https://») and the «www.» of a web address are kept.
  virtual kdt::ChaineN SubstitueFormeSpec(const kdt::ChaineN& texte);
  virtual kdt::ChaineN SubstitueGentile(const kdt::ChaineN& texte, eCategEntite categorie) = 0;
  virtual kdt::ChaineN SubstitueNumeroJour(const kdt::ChaineN& texte) = 0;
  virtual kdt::ChaineN SubstitueMois(const kdt::ChaineN& texte) = 0;
  virtual kdt::ChaineN SubstitueSansChangement(const kdt::ChaineN& texte) = 0;
  virtual kdt::ChaineN SubstitueNombre(const kdt::ChaineN& texte) = 0;
  virtual kdt::ChaineN SubstituePrenom(const kdt::ChaineN& texte, eCategEntite categorie) = 0;
  virtual kdt::ChaineN SubstitueNomFamille(const kdt::ChaineN& texte) = 0;
  virtual kdt::ChaineN SubstitueNomRue(const kdt::ChaineN& texte) = 0;

  // A copy of one entry drawn at random (the vector must not be empty).
  static kdt::ChaineN DonneChAleatoireDsVect(const std::vector<kdt::ChaineN>& liste);
  // The run of ASCII digits that begins the text (empty when there is none).
  static kdt::ChaineN DonneSousChaineChiffresAPartirDebut(const kdt::ChaineN& texte);
};

// The replacements of one sentence, in the order they were recorded.
class Anonymisation {
 public:
  struct Remplacement {
    std::int32_t debut = 0;  // first token
    std::int32_t fin = 0;    // token after the zone
    kdt::ChaineN substitut;
    eCategEntite categorie = kCategEntiteSansChangement;
  };

  void AjouteRemplacement(Remplacement&& remplacement) { remplacements_.push_back(std::move(remplacement)); }
  const std::vector<Remplacement>& Remplacements() const { return remplacements_; }
  // The record of a sentence, made empty on first use; kept until
  // OubliePhrase (the sentence's owner calls it before destroying it).
  static Anonymisation& DePhrase(const PhraseImpl& phrase);
  static void OubliePhrase(const PhraseImpl& phrase);
  void Vide() { remplacements_.clear(); }
  // The sentence's text with the replacements applied: zones taken by their
  // first token, the widest first, a zone overlapping one already applied
  // left out; the blanks between tokens are kept as typed.
  kdt::ChaineN Applique(const PhraseImpl& phrase) const;

 private:
  std::vector<Remplacement> remplacements_;
};

namespace chaineling {
// Capitals with digits or periods, two signs at least, no lower case («ONU», «S.N.C.F.», «G7»; not «A.»).
bool EstAcronyme(const kdt::ChaineN& texte);
// A web address: a scheme («http://»…), «www.», or a dotted host followed by a path.
bool ChaineEstUnURL(const kdt::ChaineN& texte);
// A text of several words (it holds a blank).
bool EstLocution(const kdt::ChaineN& texte);
}  // namespace chaineling
