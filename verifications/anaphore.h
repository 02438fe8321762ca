// The records of anaphora resolution: a mention a pronoun may refer to
// (Antecedent), one pairing of a pronoun with a mention (Anaphore), the
// governing-word frames of a mention (AnaMere, NoMotEtPosition), the 128-bit
// antecedent flags and the list operations.
//
// Ownership. The mentions of one candidate tree belong to the tree's list
// (made by the evaluation, kept by the analysis candidate), then to the
// sentence information (InfoPhraseFR) when the candidate is kept, which
// deletes them with itself; the others die at the end of the segment. Every
// Anaphore made during a segment belongs to the analyser's list, emptied at
// the next segment; an Anaphore deletes its Antecedent only when it owns it.
// A pronoun's word holds a non-owning pointer to its chosen Anaphore.
// The records are used by the thread that analyses the sentence; a sentence's
// records are read by the next one's analysis once it is finished.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"
#include "verbule/liste.h"

class ContexteAnalyse;
class PhraseImpl;
class SArbre;
class Tas;
class Mot;
struct Maman;

// The antecedent flags: flag n is bit n of the first word (0-63), bit n - 64
// of the second (64-127).
struct DrapeauxAntecedent {
  std::uint64_t mots[2] = {0, 0};

  static DrapeauxAntecedent De(std::initializer_list<int> drapeaux) {
    DrapeauxAntecedent d;
    for (int n : drapeaux) d.Ajoute(n);
    return d;
  }
  void Ajoute(int n) { mots[n >> 6] |= std::uint64_t{1} << (n & 63); }
  bool A(int n) const { return (mots[n >> 6] >> (n & 63)) & 1; }
  bool operator==(const DrapeauxAntecedent&) const = default;
};
// ORs the mask into the set.
void AjouteDrapeaux(DrapeauxAntecedent& ensemble, const DrapeauxAntecedent& masque);
// Every bit of the mask is in the set (an empty mask: true).
bool ContientDrapeaux(const DrapeauxAntecedent& ensemble, const DrapeauxAntecedent& masque);

// A noun or verbal head around a mention: its word, node category, span and
// three flag bytes (member frame: the third says the node is plural).
class AnaMere {
 public:
  AnaMere(std::int32_t noMot, std::uint16_t categorieNoeud, std::uint32_t debut, std::uint32_t fin, std::uint8_t o1,
          std::uint8_t o2, std::uint8_t o3)
      : noMot(noMot), categorieNoeud(categorieNoeud), debut(debut), fin(fin), octets{o1, o2, o3} {}
  virtual ~AnaMere() = default;

  std::int32_t noMot;
  std::uint16_t categorieNoeud;
  std::uint32_t debut, fin;
  std::uint8_t octets[3];
};

// A word number and a token position (the governing-word comparison).
class NoMotEtPosition {
 public:
  NoMotEtPosition(std::uint32_t noMot, std::uint32_t position) : noMot(noMot), position(position) {}
  virtual ~NoMotEtPosition() = default;
  std::uint32_t noMot, position;
};

// One mention. Readers go through the accessors: a mention that stands for
// another (flag 69) answers with its referent's fields.
class Antecedent {
 public:
  Antecedent() = default;
  // The default record of a clause («une proposition»): flag 68, no node.
  explicit Antecedent(const kdt::ChaineN& texte);
  virtual ~Antecedent();
  virtual void MetsTexte(const kdt::ChaineN& texte) { texteReferent = texte; }
  Antecedent(const Antecedent&) = delete;
  Antecedent& operator=(const Antecedent&) = delete;

  bool ADrapeaux(const DrapeauxAntecedent& masque) const { return ContientDrapeaux(flags, masque); }
  bool ADrapeau(int n) const { return flags.A(n); }
  // The referent's category (flag 69 without 68), else the mention's.
  std::uint16_t DonneTraitPertinent() const;
  std::int32_t DonneNoMot() const;
  const kdt::ChaineN& DonneTexte() const;
  std::uint8_t DonneGenre() const { return flags.A(79) ? genreRetenu : genre; }
  // Same word, node category, gender, relation, start and text.
  bool Egal(const Antecedent& autre) const;
  // `arbre` becomes a copy without links in the arena (its word in `mots`).
  void CopieArbreDans(Liste<Mot>* mots, Tas* tas);

  DrapeauxAntecedent flags;
  std::int32_t noMot = 0;
  std::uint16_t categorieNoeud = 0;
  std::uint16_t categorie = 0;
  std::uint8_t genre = 0, genreSem = 0, genreRetenu = 0, nombre = 0, nombreSem = 0;
  std::uint8_t genreAssocie = 0, nombreAssocie = 0;
  std::int32_t noMotAssocie = 0;
  std::int32_t profondeur = 0;
  std::uint16_t relation = 0;
  std::int32_t score = 0;
  Liste<AnaMere>* meres = nullptr;  // owned; may be null
  std::uint32_t debut = 0, fin = 0;
  std::int32_t ordre = 0;
  std::int32_t reserve = 0;
  kdt::ChaineN texteReferent;
  kdt::ChaineN texte;
  std::int32_t noMotReferent = 0;
  std::uint16_t categorieReferent = 0;
  std::uint16_t categorieNoeudReferent = 0;
  std::uint8_t genreReferent = 0;
  PhraseImpl* phrase = nullptr;  // not owned
  SArbre* arbre = nullptr;       // the referent node, not owned
  std::int32_t indice = 0;
  std::uint8_t personne = 0;
  std::uint32_t debutMot = 0;
};

// One pairing of a pronoun with a mention, with the verdicts and the score
// of the choice.
class Anaphore {
 public:
  // An owning pairing on a new mention built from these values (flags, …).
  Anaphore(const DrapeauxAntecedent& flags, std::uint16_t categorie, std::int32_t noMot, std::uint8_t genre,
           std::uint8_t nombre, std::uint8_t personne, const kdt::ChaineN& texteReferent, const kdt::ChaineN& texte,
           SArbre* arbre, PhraseImpl* phrase, std::int32_t ordre);
  // A pairing on an existing mention.
  Anaphore(Antecedent* antecedent, bool possede, std::int32_t distance = 0, std::uint8_t changeParagraphe = 0,
           std::uint8_t accordGenre = 0, std::uint8_t accordNombre = 0, std::uint8_t ecarte = 0,
           std::uint8_t elimine = 0, std::uint8_t marque1 = 0, std::uint8_t marque2 = 0, std::uint32_t lien = 0,
           std::uint8_t humainPrefere = 0, std::uint8_t bonusCoordination = 0);
  virtual ~Anaphore();
  Anaphore(const Anaphore&) = delete;
  Anaphore& operator=(const Anaphore&) = delete;

  // ---- Accessors (through the mention's flags) ----
  // None for a mention without node (flag 68); cached.
  SArbre* DonneArbreAntecedent();
  std::int32_t DonneNoMotAntecedent() const { return antecedent->DonneNoMot(); }
  std::uint16_t DonneCategorieAntecedent() const { return antecedent->DonneTraitPertinent(); }
  std::uint8_t DonneGenreAntecedent() const { return antecedent->DonneGenre(); }
  const kdt::ChaineN& DonneTexteAntecedent() const { return antecedent->DonneTexte(); }
  bool AntecedentATrait(std::int32_t trait);
  bool AntecedentADrapeaux(const DrapeauxAntecedent& masque) const { return antecedent->ADrapeaux(masque); }
  bool ADrapeau(int n) const { return antecedent->ADrapeau(n); }
  bool AGenreRetenu() const { return antecedent->ADrapeau(79); }
  void AjouteDrapeaux(const DrapeauxAntecedent& masque);
  // The same referent word; with `seulementMot` nothing else is compared.
  bool AMemeAntecedent(Anaphore* autre, bool seulementMot);
  bool AntecedentEstNoeud(SArbre* noeud, bool seulementMot, Maman* lien);

  // Two pairings on mentions of the same word name different referents.
  bool EstMentionDistincte(Anaphore* autre);
  bool EstMentionDistincteDuNoeud(SArbre* noeud, Maman* lien);

  // ---- Verdicts of the pronoun P (classe, etat, accordGenre, accordNombre) ----
  void ClassePronom(SArbre* pronom);
  void EvaluePronom(ContexteAnalyse* contexte, Maman* lien);
  void EvalueAccord(ContexteAnalyse* contexte, Maman* lien);
  // Write accordGenre / accordNombre; always false.
  bool EvalueMarqueGenre(ContexteAnalyse* contexte, SArbre* pronom, SArbre* tete);
  bool EvalueMarqueNombre(SArbre* pronom);
  // The candidate may be taken up by the pronoun although their numbers differ.
  bool AdmetPronomPluriel(SArbre* pronom);
  // The possessor mark of the mention (flag 89): *marque 4, 32 or 0.
  bool DonneMarquePossessif(std::uint8_t* marque) const;
  // The pronoun of the link is the mention itself.
  bool EstPronomDeSonAntecedent(Maman* lien, PhraseImpl* phrase);
  // The governing words of the mention against those of the link (modes 0, 1, 2).
  bool CompareVerbesAvecLien(Maman* lien, int mode);
  bool CompareVerbes(Anaphore* autre, int mode);
  // The number step of the candidate scoring.
  void AjusteSelonNombre(Maman* lien);

  // ---- Tie-breaks between two candidates ----
  // At equal distances, whether one span strictly contains the other
  // (*englobeA, *englobeB); else whether one text contains the other. True
  // only when both texts have at least 5 characters.
  bool PrecedeEtEnglobe(Anaphore* b, bool* englobeA, bool* englobeB);
  // b, when one of this mention's governing words is b's word and b agrees
  // with the pronoun of `lien`; else null.
  Anaphore* PartageVerbeAvec(ContexteAnalyse* contexte, Anaphore* b, Maman* lien);
  // b may be a repeated mention of this candidate's referent.
  bool EstCompatibleAvec(ContexteAnalyse* contexte, Anaphore* b);

  // ---- Marks ----
  void Elimine(int /*raison*/ = 0) { elimine = 1; }
  void Ecarte() { ecarte = 1; }
  // Eliminated, put aside or a rejected mention (flag 100).
  bool EstEcartee() const;

  std::uint16_t etat = 0;
  Antecedent* antecedent = nullptr;
  SArbre* arbreAntecedent = nullptr;
  std::int32_t distance = 0;
  std::int32_t score = 0;
  std::uint8_t changeParagraphe = 0;
  std::uint8_t accordGenre = 0, accordNombre = 0;
  std::uint8_t ecarte = 0, elimine = 0;
  std::uint8_t marque1 = 0, marque2 = 0;
  std::uint32_t lien = 0;
  std::uint32_t classe = 0;
  std::uint8_t humainPrefere = 0;
  std::uint8_t bonusCoordination = 0;
  std::uint8_t possedeAntecedent = 0;
};

// Deletes every element of the list (through its virtual destructor) and the
// list (null: nothing); VideListeAntecedents keeps the list.
template <class T>
void VideListeAntecedents(Liste<T>* liste) {
  if (!liste) return;
  while (!liste->EstVide()) {
    T* e = liste->DonneDernier();
    liste->EnleveNieme(liste->DonneNombre() - 1);
    delete e;
  }
}
template <class T>
void DetruisListeAntecedents(Liste<T>* liste) {
  VideListeAntecedents(liste);
  delete liste;
}
