// Correction actions on verb forms, gender and number: they write the
// correction into the analysis (the node setters and forcing of
// analyse/sarbre.h, passed on to the members of a coordination) and keep
// their occurrence, unless a node or word they read is missing.
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/sarbre.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/noeuds_detections.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_que.h"
#include "verifications/accord.h"

namespace {

// One step of an action on a node.
struct Etape {
  // The Propage kinds differ from their plain twins by the true passed to ImposeNombre or
  // ImposeGenre; the Lex kinds go through other setters. Applique has no default case, so a kind
  // added here without a case there does nothing.
  enum Sorte : std::uint8_t { Modes, Temps, Personne, Nombre, NombrePropage, Genre, GenrePropage, GenreLex, NombreLex };
  Sorte sorte;
  // The code depends on the kind. Number: 1 singular, 2 plural. Gender: 1 masculine, 2 feminine.
  // Person, mode and tense use powers of two, so the third person is 4, not 3, and the tense of
  // the passé simple is 8.
  std::uint8_t valeur;
};

// «vingt», «cent» and the one word «quatre-vingt» show their number by their
// final «s» alone (the lexicon reads both spellings plural): the corrected
// number is written on the form («vingts» → «vingt», «cent» → «cents»).
void CorrigeGraphieVingtEtCent(SArbre* n, std::uint8_t nombre) {
  // Not tested here: Applique checks that the node has a word before it calls.
  Mot* m = n->mot;
  kdt::ChaineN forme = m->DonneChaine();
  // An empty form has no last letter, and the index Longueur() - 1 below would fall outside it.
  if (forme.EstVide()) return;
  const char16_t fin = forme[forme.Longueur() - 1];
  const bool s = fin == u's' || fin == u'S';
  if (nombre == 1 && s) {
    forme.EnleveFin(1);
  } else if (nombre == 2 && !s) {
    // The added letter copies the case of the last one: «CENT» becomes «CENTS», «cent» becomes
    // «cents».
    forme.AjouteFin(kdt::UniCaractere::EstMajuscule(fin) ? u'S' : u's');
  } else {
    // Reached when the spelling already agrees («cent» for 1, «cents» for 2) or the number is
    // neither 1 nor 2; the word's form is then not rewritten.
    return;
  }
  m->MetsForme(forme);
}

// Turns a step into the matching call on the node. The node must not be null: the callers test it,
// or loop until it is, before they come here.
void Applique(SArbre* n, Etape e) {
  switch (e.sorte) {
    case Etape::Modes:
      n->MetsModes(e.valeur);
      break;
    case Etape::Temps:
      n->MetsTemps(e.valeur);
      break;
    case Etape::Personne:
      n->MetsPersonne(e.valeur);
      break;
    case Etape::Nombre:
      n->ImposeNombre(e.valeur, false);
      break;
    case Etape::NombrePropage:
      n->ImposeNombre(e.valeur, true);
      break;
    case Etape::Genre:
      n->ImposeGenre(e.valeur, false);
      break;
    case Etape::GenrePropage:
      n->ImposeGenre(e.valeur, true);
      break;
    case Etape::GenreLex:
      n->MetsGenreLex(e.valeur);
      break;
    case Etape::NombreLex:
      // Number words are diverted for the NombreLex kind alone; Nombre and NombrePropage go
      // straight to ImposeNombre. So AccordeAuPlurLex on «cent» rewrites the form and leaves
      // MetsNombreLex uncalled. A node without a word takes the ordinary setter.
      if (n->mot && (ArbreEstMotCentNumCardOuVingt(n) || ArbreEstQuatreVingtEnUnMot(n)))
        CorrigeGraphieVingtEtCent(n, e.valeur);
      else
        n->MetsNombreLex(e.valeur);
      break;
  }
}

// The steps in order on the first node; the occurrence is kept.
bool SurPremier(CorrectionCandidateFR& o, std::initializer_list<Etape> etapes) {
  // With no first node nothing is written and the result is still true: a missing target does not
  // drop the occurrence, whereas a missing source does in DepuisNoeud.
  if (SArbre* n = o.premierNoeud)
    for (const Etape& e : etapes) Applique(n, e);
  return true;
}

// The step on the first node and each node that follows it in text order, up
// to the last node.
// The steps in order on the last node (the determiner of a determiner-noun
// occurrence).
bool SurDernier(CorrectionCandidateFR& o, std::initializer_list<Etape> etapes) {
  if (SArbre* n = o.dernierNoeud)
    for (const Etape& e : etapes) Applique(n, e);
  return true;
}

// The head word of the node after the word, past one quotation mark, dash
// (category 191) or sign of trait 1234.
Mot* MotSuivantHorsPonctuation(const Mot* m) {
  Mot* s = MotDeTete(NoeudSuivantMot(m));
  // One sign at most is stepped over: the second word is returned without the same test, so after
  // two signs in a row the result is the second sign. It may also be null at the end of the text.
  if (s && (s->EstCategorie(176) || s->EstCategorie(191) || EstCategSigneDePonctuation180EtTrait1234(s)))
    s = MotDeTete(NoeudSuivantMot(s));
  return s;
}

// The last word (a determiner whose gender or number changed) elides again,
// or no longer, before a next word whose own reading turns on that
// elision; then its contraction with a preceding «à» or «de».
void AjusteElisionDuDernierMot(CorrectionCandidateFR& o) {
  Mot* m = o.dernierMot;
  Mot* s = m ? MotSuivantHorsPonctuation(m) : nullptr;
  // Nothing is touched when there is no last word, no next word, or a next word that does not bear
  // on elision; the contraction below is adjusted all the same.
  if (s && s->ChangementAffectantLElision()) {
    const bool elidable = m->EstDeterminantElidable();
    // Morpho flag 2 holds the elided state. It goes on when it is off, the next word allows
    // elision and the determiner can elide; it goes off when it is on and either of those fails
    // through EmpecheElision or elidable. Otherwise flag and spaces stay as they are.
    if (!m->EstDrapeauMorpho2() && s->PermetElision() && elidable) {
      m->MetsDrapeauMorpho2(true);
      // The flag and the spacing change together: no space after an elided determiner, one space
      // again once it is written in full.
      m->MetsEspacesApres(0, 0);
      o.etat |= EtatJointADroite;
    } else if (m->EstDrapeauMorpho2() && (s->EmpecheElision() || !elidable)) {
      m->MetsDrapeauMorpho2(false);
      m->MetsEspacesApres(1, 0);
      o.etat |= EtatJointADroite;
    }
  }
  // Comes after the elision because contraction turns on it: «de le» gives «du», but «de l’» stays
  // in two words.
  o.AjusteContraction();
}

// The steps on the determiner, then its elision and contraction again.
bool SurDeterminant(CorrectionCandidateFR& o, std::initializer_list<Etape> etapes) {
  // The steps go first, so that elision and contraction are judged on the determiner's new gender
  // and number.
  SurDernier(o, etapes);
  AjusteElisionDuDernierMot(o);
  return true;
}

// Unlike the Propage kinds, which leave the spreading to the node, this walks the occurrence
// itself and applies the step to the nodes it meets.
bool SurChaqueNoeud(CorrectionCandidateFR& o, Etape e) {
  for (SArbre* n = o.premierNoeud; n; n = NoeudSuivant(n)) {
    Applique(n, e);
    // Tested after the step, so the last node gets it too and a one-node occurrence gets it once.
    // The last node must not precede the first: the walk would then run on until NoeudSuivant
    // returns null.
    if (n == o.dernierNoeud) break;
  }
  return true;
}

// A step whose value is read from a node (false when that node is missing).
template <class Valeur>
bool DepuisNoeud(CorrectionCandidateFR& o, SArbre* source,
                 std::initializer_list<std::pair<Etape::Sorte, Valeur>> etapes) {
  if (!source) return false;
  // Each value is read from the source just before its own step, not all beforehand. If source and
  // target were the same node, the second reading would see what the first step wrote.
  if (SArbre* n = o.premierNoeud)
    for (const auto& [sorte, valeur] : etapes) Applique(n, {sorte, valeur(source)});
  return true;
}

// Gives null as soon as a link of the chain is missing; DepuisNoeud then returns false, so the
// actions that use it need no test of their own.
SArbre* DonneArbreMaman(const CorrectionCandidateFR& o) {
  return o.maman && o.maman->mere ? o.maman->mere->noeud : nullptr;
}

// These small readers share the Lecture signature so that a list of steps can name them. They do
// not test the node; DepuisNoeud has done so before it calls them.
std::uint8_t GenreLex(SArbre* n) { return n->DonneGenreLex(); }
std::uint8_t GenreSem(SArbre* n) { return n->DonneGenreSem(false); }
std::uint8_t NombreLex(SArbre* n) { return n->DonneNombreLex(); }
std::uint8_t NombreSem(SArbre* n) { return n->DonneNombreSem(false); }
std::uint8_t Personne(SArbre* n) { return n->DonnePersonne(); }

std::uint8_t GenreDuDependant122(SArbre* n) { return n->DonneGenreDuDependant122(); }

using Lecture = std::uint8_t (*)(SArbre*);

// The head word's lexeme gives the invariable form of an apposition the
// feminine (attribute 4211 holds 2241).
bool ALeGenreFemininInvariable(SArbre* n) {
  Lexie* lexie = n->mot ? n->mot->DonneLexie() : nullptr;
  ValeurTrait v;
  // A missing attribute counts as no, which makes AccordeApposEnInvariable choose the masculine.
  if (!lexie || !lexie->TrouveAttribut(4211, &v)) return false;
  // The attribute may hold a single value or a list; a list counts as soon as one entry is 2241.
  if (v.Genre() != ValeurTrait::kListe) return v.ValeurEntiere() == 2241;
  for (const ValeurTrait::Entree& e : v.Entrees())
    if (e.entier == 2241) return true;
  return false;
}

// «on» and «l’on» count as singular whatever number the word carries, since their verb stays in
// the singular.
std::uint8_t NombreDuMot(Mot* m) { return EstMotOnOuLOn(m) ? 1 : m->DonneNombre(); }

}  // namespace

namespace actions {

// Variadic because the preprocessor splits the braced steps at their commas; the braces in the
// body put the list together again. AccordeAuFemSing thus runs Nombre 1, then Genre 2, on the
// first node and returns true.
#define VERBULE_ACTION(nom, ...) \
  bool nom(CorrectionCandidateFR& o) { return SurPremier(o, {__VA_ARGS__}); }

// ---- Verb form ----
VERBULE_ACTION(AccordeALImparfait, {Etape::Temps, 2})
VERBULE_ACTION(AccordeALImparfaitDeLIndic, {Etape::Modes, 1}, {Etape::Temps, 2})
VERBULE_ACTION(AccordeALImparfaitDuSubj, {Etape::Modes, 2}, {Etape::Temps, 2})
VERBULE_ACTION(AccordeAuPresent, {Etape::Temps, 1})
VERBULE_ACTION(AccordeAuSubj, {Etape::Modes, 2})
VERBULE_ACTION(AccordeAuSubjPresent, {Etape::Temps, 1}, {Etape::Modes, 2})
VERBULE_ACTION(AccordeAuCond, {Etape::Modes, 4})
VERBULE_ACTION(AccordeAuCondPres, {Etape::Modes, 4}, {Etape::Temps, 1})
VERBULE_ACTION(AccordeAuFuturDeLIndic, {Etape::Modes, 1}, {Etape::Temps, 4})
VERBULE_ACTION(AccordeAuPasseSimple, {Etape::Modes, 1}, {Etape::Temps, 8})
VERBULE_ACTION(AccordeALaP1Sing, {Etape::Personne, 1}, {Etape::Nombre, 1})
VERBULE_ACTION(AccordeALaP1Plur, {Etape::Personne, 1}, {Etape::Nombre, 2})
VERBULE_ACTION(AccordeALaP1SingAuCondPres, {Etape::Personne, 1}, {Etape::Nombre, 1}, {Etape::Modes, 4},
               {Etape::Temps, 1})
VERBULE_ACTION(AccordeALaP1SingALImparfait, {Etape::Personne, 1}, {Etape::Nombre, 1}, {Etape::Modes, 1},
               {Etape::Temps, 2})
VERBULE_ACTION(AccordeALaP2Sing, {Etape::Personne, 2}, {Etape::Nombre, 1})
VERBULE_ACTION(AccordeALaP2Plur, {Etape::Personne, 2}, {Etape::Nombre, 2})
VERBULE_ACTION(AccordeALaP2PlurAuFutur, {Etape::Personne, 2}, {Etape::Nombre, 2}, {Etape::Modes, 1}, {Etape::Temps, 4})
VERBULE_ACTION(AccordeALaP3, {Etape::Personne, 4})
VERBULE_ACTION(AccordeALaP3Sing, {Etape::Personne, 4}, {Etape::Nombre, 1})
VERBULE_ACTION(AccordeALaP3Plur, {Etape::Personne, 4}, {Etape::Nombre, 2})
VERBULE_ACTION(AccordeALaP3SingAuCondPres, {Etape::Personne, 4}, {Etape::Nombre, 1}, {Etape::Modes, 4},
               {Etape::Temps, 1})
VERBULE_ACTION(AccordeALaP3SingALImparfait, {Etape::Personne, 4}, {Etape::Nombre, 1}, {Etape::Modes, 1},
               {Etape::Temps, 2})
VERBULE_ACTION(AccordeALaP3SingEtPropage, {Etape::NombrePropage, 1}, {Etape::Personne, 4})
VERBULE_ACTION(AccordeEnInvariable, {Etape::GenreLex, 1}, {Etape::NombreLex, 1})
VERBULE_ACTION(AccordeAuPlurLex, {Etape::NombreLex, 2})
VERBULE_ACTION(AccordeAuSingLex, {Etape::NombreLex, 1})

// ---- Gender and number on the first node ----
VERBULE_ACTION(AccordeAuFemSing, {Etape::Nombre, 1}, {Etape::Genre, 2})
VERBULE_ACTION(AccordeAuFemPlur, {Etape::Nombre, 2}, {Etape::Genre, 2})
VERBULE_ACTION(AccordeAuMascSing, {Etape::Nombre, 1}, {Etape::Genre, 1})
VERBULE_ACTION(AccordeAuMascPlur, {Etape::Nombre, 2}, {Etape::Genre, 1})
VERBULE_ACTION(AccordeAuFemEtPropage, {Etape::GenrePropage, 2})
VERBULE_ACTION(AccordeAuMascEtPropage, {Etape::GenrePropage, 1})
VERBULE_ACTION(AccordeAuSingEtPropage, {Etape::NombrePropage, 1})
VERBULE_ACTION(AccordeAuPlurEtPropage, {Etape::NombrePropage, 2})

#undef VERBULE_ACTION

// ---- The determiner of the occurrence ----
#define VERBULE_ACTION_DET(nom, ...) \
  bool nom(CorrectionCandidateFR& o) { return SurDeterminant(o, {__VA_ARGS__}); }

VERBULE_ACTION_DET(AccordeLeDetAuFem, {Etape::Genre, 2})
VERBULE_ACTION_DET(AccordeLeDetAuMasc, {Etape::Genre, 1})
VERBULE_ACTION_DET(AccordeLeDetAuFemSing, {Etape::Nombre, 1}, {Etape::Genre, 2})
VERBULE_ACTION_DET(AccordeLeDetAuFemPlur, {Etape::Nombre, 2}, {Etape::Genre, 2})
VERBULE_ACTION_DET(AccordeLeDetAuMascSing, {Etape::Nombre, 1}, {Etape::Genre, 1})
VERBULE_ACTION_DET(AccordeLeDetAuMascPlur, {Etape::Nombre, 2}, {Etape::Genre, 1})
VERBULE_ACTION_DET(AccordeLeDetAuSing, {Etape::Nombre, 1})
VERBULE_ACTION_DET(AccordeLeDetAuPlur, {Etape::Nombre, 2})

#undef VERBULE_ACTION_DET

bool AccordeLeDetAuGenreSelonFige(CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // The referent only decides the gender, here from lexical traits: without trait 38 the
  // occurrence is dropped; with it, trait 39 gives the masculine and its absence the feminine. The
  // gender is written on the last node.
  if (!r || !r->mot || !r->mot->ATraitLexical38()) return false;
  const std::uint8_t genre = r->mot->ATraitLexical39() ? 1 : 2;
  return SurDeterminant(o, {{Etape::Genre, genre}});
}

// ---- Only a real change keeps the occurrence (no correction controller asks to keep it) ----
bool AccordeAuMascSingSiChange(CorrectionCandidateFR& o) {
  bool genre = false, nombre = false;
  MetsAuMascSing(o.premierNoeud, &genre, &nombre);
  // One change is enough: a word whose number alone was altered keeps its occurrence.
  return genre || nombre;
}
bool AccordeAuPlurSiChange(CorrectionCandidateFR& o) {
  bool change = false;
  MetsAuPlur(o.premierNoeud, &change);
  return change;
}
bool AccordeAuSingSiChange(CorrectionCandidateFR& o) {
  bool change = false;
  MetsAuSing(o.premierNoeud, &change);
  return change;
}

// ---- Every node of the occurrence ----
bool AccordeAuFem(CorrectionCandidateFR& o) { return SurChaqueNoeud(o, {Etape::Genre, 2}); }
bool AccordeAuMasc(CorrectionCandidateFR& o) { return SurChaqueNoeud(o, {Etape::Genre, 1}); }
// Reaches the other nodes by walking the occurrence, where AccordeAuPlurEtPropage writes on the
// first node and asks it to propagate.
bool AccordeAuPlurAccordeEnNombre(CorrectionCandidateFR& o) { return SurChaqueNoeud(o, {Etape::Nombre, 2}); }
bool AccordeAuSingAccordeEnNombre(CorrectionCandidateFR& o) { return SurChaqueNoeud(o, {Etape::Nombre, 1}); }

// ---- Features taken from another node ----
bool AccordeAuGenreDuReferent(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Genre, GenreLex}});
}
bool AccordeAuGenreDuReferentEtPropage(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::GenrePropage, GenreLex}});
}
bool AccordeAuGenreSemDuReferent(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Genre, GenreSem}});
}
bool AccordeAuGenreSemDuReferentEtPropage(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::GenrePropage, GenreSem}});
}
bool AccordeAuNombreDuReferent(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Nombre, NombreLex}});
}
bool AccordeAuNombreSemDuReferent(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Nombre, NombreSem}});
}
bool AccordeAuNombreSemDuReferentEtPropage(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::NombrePropage, NombreSem}});
}
bool AccordeAuGenreEtNombreDuReferent(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Genre, GenreLex}, {Etape::Nombre, NombreLex}});
}
bool AccordeLexAuGenreEtNombreSemDuReferent(CorrectionCandidateFR& o) {
  // Semantic values go into the lexical features. Through the NombreLex kind, a first node «cent»
  // with a plural referent has its form rewritten as «cents».
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::GenreLex, GenreSem}, {Etape::NombreLex, NombreSem}});
}
bool AccordeAuGenreEtNombreSemDuReferent(CorrectionCandidateFR& o) {
  // Written out by hand because Etape has no kind for the semantic setters; the rule is that of
  // DepuisNoeud: no referent gives false, no first node gives true.
  if (!o.noeudReferent) return false;
  if (SArbre* n = o.premierNoeud) {
    n->MetsGenreSem(o.noeudReferent->DonneGenreSem(false));
    n->MetsNombreSem(o.noeudReferent->DonneNombreSem(false));
  }
  return true;
}
bool AccordeALaPersEtAuNombreDuReferent(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Personne, Personne}, {Etape::Nombre, NombreLex}});
}
bool AccordeAuCondPresPersDuReferent(CorrectionCandidateFR& o) {
  // Tested before SurPremier, though DepuisNoeud tests it again: otherwise mode and tense would
  // already be written on the verb when the action returns false.
  if (!o.noeudReferent) return false;
  SurPremier(o, {{Etape::Modes, 4}, {Etape::Temps, 1}});
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Personne, Personne}});
}
bool AccordeAuFuturPersDuReferent(CorrectionCandidateFR& o) {
  // Same early test as for the conditional, so that a dropped occurrence leaves the verb
  // untouched.
  if (!o.noeudReferent) return false;
  SurPremier(o, {{Etape::Modes, 1}, {Etape::Temps, 4}});
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::Personne, Personne}});
}
bool AccordeAuMascAvecReferent(CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return false;
  SurPremier(o, {{Etape::Genre, 1}});
  // The referent is corrected too, even when there is no first node.
  o.noeudReferent->ImposeGenre(1, false);
  return true;
}
bool AccordeAuSingAvecReferent(CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return false;
  SurPremier(o, {{Etape::Nombre, 1}});
  o.noeudReferent->ImposeNombre(1, false);
  return true;
}
bool AccordeAuGenreEtNombreDeLaMere(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, DonneArbreMaman(o), {{Etape::Genre, GenreLex}, {Etape::Nombre, NombreLex}});
}
bool AccordeAuNombreDeLaMere(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, DonneArbreMaman(o), {{Etape::Nombre, NombreLex}});
}
bool AccordeALaPersDuMotReferent(CorrectionCandidateFR& o) {
  if (!o.motReferent) return false;
  // The source is a word, not a node, so DepuisNoeud does not apply and the person is set
  // directly.
  if (SArbre* n = o.premierNoeud) n->MetsPersonne(o.motReferent->DonnePersonnes());
  return true;
}
bool AccordeALaPersEtAuNombreDuMotReferent(CorrectionCandidateFR& o) {
  if (!o.motReferent) return false;
  if (SArbre* n = o.premierNoeud) {
    n->MetsPersonne(o.motReferent->DonnePersonnes());
    // Goes through NombreDuMot, so a referent «on» gives the number 1.
    n->ImposeNombre(NombreDuMot(o.motReferent), false);
  }
  return true;
}
bool AccordeAuNombreDuMotReferent(CorrectionCandidateFR& o) {
  if (!o.motReferent) return false;
  if (SArbre* n = o.premierNoeud) n->ImposeNombre(NombreDuMot(o.motReferent), false);
  return true;
}
bool AccordeLeMotAuGenreDuReferent(CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return false;
  // Writes the gender on the word itself, not on its node.
  if (o.premierMot) o.premierMot->MetsGenre(o.noeudReferent->DonneGenreLex());
  return true;
}
bool AccordeAuGenreDuDependant122DuReferent(CorrectionCandidateFR& o) {
  return DepuisNoeud<Lecture>(o, o.noeudReferent, {{Etape::GenrePropage, GenreDuDependant122}});
}
// Mode 1 or 4 (already indicative or conditional) and 16 (infinitive) drop
// the occurrence: no correction controller asks to keep it.
bool AccordeALIndicSelonMode(CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // Here a missing first node drops the occurrence, unlike in SurPremier, because the mode has to
  // be read from it.
  if (!n) return false;
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  // Whole values are compared, not bits: a mode value of 3 (1 and 2 together) passes and is
  // reduced to 1.
  if (modes == 1 || modes == 4 || modes == 16) return false;
  n->MetsModes(1);
  return true;
}
bool AccordeApposEnInvariable(CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return false;
  // Three outcomes: a node that varies in number alone puts the singular on each node of the
  // occurrence; one that varies in gender alone does the same with the gender; one that varies in
  // both gets both on the first node only. With no variation there is nothing to correct and the
  // occurrence is dropped.
  if (!n->VarieEnGenre()) {
    if (!n->VarieEnNombre()) return false;
    return SurChaqueNoeud(o, {Etape::Nombre, 1});
  }
  const std::uint8_t genre = ALeGenreFemininInvariable(n) ? 2 : 1;
  if (n->VarieEnNombre()) return SurPremier(o, {{Etape::Nombre, 1}, {Etape::Genre, genre}});
  return SurChaqueNoeud(o, {Etape::Genre, genre});
}
bool AccordeANulAutrePareilAuGenre(CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return false;
  // Both dependants are looked up before anything is written, so a failed search leaves the
  // analysis as it was.
  SArbre* d = o.noeudReferent->DonneDependantDroite(150);
  if (!d) return false;
  SArbre* e = d->DonneDependantGauche(37);
  if (!e) return false;
  // The gender comes from the referent's right dependant 150, not from the referent. It is read
  // once, so the first node and the left dependant 37 receive the same value.
  const std::uint8_t g = d->DonneGenreLex();
  if (o.premierNoeud) o.premierNoeud->ImposeGenre(g, false);
  e->ImposeGenre(g, false);
  return true;
}

}  // namespace actions
