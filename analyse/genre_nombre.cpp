// Gender, number, person and verbal features of a tree node, their setters
// and their forcing by corrections; the coordination's answers for its
// members and its distribution of setters and detections.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/questions_mot_tete.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Guards the gender setters. The number setters test category 176 alone, together with trait 3720,
// so a word of category 185 can still change number.
bool EstInchangeable(const Mot* m) { return m && (m->EstCategorie(176) || m->EstCategorie(185)); }

// A numeral of value at most 1 (category group 582) or the singular «un».
bool EstNombreUnitaire(SArbre* n) {
  if (!n->mot) return false;
  if (EstCategorieDansGroupe(n->DonneCategorie(), 582) && n->mot->DonneValeurNumerique() <= 1) return true;
  return n->mot->EstMotFixe(MotFixeUnNumCard) && n->DonneNombreLex() == 1;
}

// A firm's name, «Durand & Fils», «la société Durand & Fils», «Martin et
// Cie»: two members joined by «&», or by «et» after a capitalised first
// member, whose last is one of the words that close such a name. It
// names one firm: its number and gender are those of a common noun heading
// the first member («société», «établissements»), else singular of either
// gender. Non when the coordination is not such a name; `tete` gets the
// heading noun for Tete. NomAvecEt: a bare name joined by «et» («Martin et
// Fils»), which may also name the people: either number.
enum class RaisonSociale : std::uint8_t { Non, Nom, NomAvecEt, Tete };

// Writes `tete` only when it returns Tete, so callers start it at null and read it in that case
// alone. The comparison with the closing words is exact, capitals included: «fils» does not close
// a name.
RaisonSociale DonneRaisonSociale(Coordonnant* c, SArbre** tete) {
  if (c->NbMembres != 2) return RaisonSociale::Non;
  SArbre* coordonnant = c->DonneDependant(3);
  if (!coordonnant || !coordonnant->mot) return RaisonSociale::Non;
  const std::u16string_view lien = coordonnant->mot->DonneChaine().Vue();
  if (lien != u"&" && lien != u"et") return RaisonSociale::Non;
  if (lien == u"et") {
    // («la société Martin et Fils»: the name before «et» is the member's last word.)
    const Mot* avant = coordonnant->mot->TrouveMotAGauche([](Mot* m) { return m->EstNonElimine(); }, false, false);
    if (!avant || !avant->CommenceParMajuscule()) return RaisonSociale::Non;
  }
  SArbre* dernier = c->DonneDernierMembreSimple();
  if (!dernier || !dernier->mot) return RaisonSociale::Non;
  const std::u16string_view f = dernier->mot->DonneChaine().Vue();
  bool ferme = false;
  for (std::u16string_view fin : {u"Fils", u"Cie", u"Co", u"Associés", u"Frères", u"Compagnie", u"Partenaires"})
    ferme = ferme || f == fin;
  if (!ferme) return RaisonSociale::Non;
  SArbre* premier = c->DonnePremierMembreSimple();
  // A lower-case common noun tells the heading noun from a name: «société Durand & Fils» gives
  // Tete with «société», «Durand & Fils» gives Nom.
  if (premier && premier->mot && premier->mot->EstCategorie(45) && !premier->mot->CommenceParMajuscule()) {
    *tete = premier;
    return RaisonSociale::Tete;
  }
  return lien == u"et" ? RaisonSociale::NomAvecEt : RaisonSociale::Nom;
}

// The partner of a quantity expression (strict form, its complement); false
// when the node is not one.
bool EstQuantiteAvecPartenaire(SArbre* n, SArbre** partenaire) {
  bool sansComplement = false;
  *partenaire = nullptr;
  return n->EstExpressionDeQuantite(partenaire, &sansComplement, false, true);
}

// Such a word accepts a new number only while its own is still open (3); the number setters and
// ImposeNombre leave it alone otherwise.
bool ATraitLexical61SansNombreVariable(SArbre* n) {
  return n->mot && n->mot->ATraitsLexicaux(MasqueTrait(61)) && DonneNombreMotVariable(n) != 3;
}

}  // namespace

// These words are singled out because DonneNombreLex answers for them with the saved number, so a
// forced number has to be written there.
bool ArbreEstMotCentNumCardOuVingt(SArbre* n) {
  return n && n->mot && (n->mot->EstMotFixe(MotFixeCentNumCard) || n->mot->EstMotFixe(MotFixeVingt));
}

bool ArbreEstQuatreVingtEnUnMot(SArbre* n) {
  return n && n->mot && n->mot->DonneCategorie() == 71 && n->mot->DonneLemme() == kdt::ChaineN("quatre-vingt");
}

// Returns 0 when the node has no number to give, which callers must keep apart from 3, either
// number.
std::uint8_t DonneNombreMotVariable(SArbre* n) {
  if (!n->mot || n->ATraitSyntaxique(36)) return 0;
  return n->mot->ANombre() ? n->DonneNombreMot() : 0;
}

std::uint8_t DonneNombreAccordMotVariable(SArbre* n) {
  if (!n->mot || n->ATraitSyntaxique(36)) return 0;
  return n->mot->ANombre() ? n->DonneNombreAccordMot() : 0;
}

// ---- Features of a plain node ------------------------------------------------------------------

bool SArbre::AGenre() const { return mot && mot->AGenre(); }
bool SArbre::ANombre() const { return mot && mot->ANombre(); }
bool SArbre::APersonne() const { return mot && mot->APersonne(); }

// Gender is a mask: 1 and 2 are the two genders, 3 is either, 0 is none. Number follows the same
// scheme, with 1 singular and 2 plural.
std::uint8_t SArbre::DonneGenreLex() {
  if (!mot || ATraitSyntaxique(36)) return 0;
  return mot->AGenre() ? mot->DonneGenre() : 0;
}

// Both nodes must show a gap between agreement gender and lexical gender, and this one must have
// an anaphora; a gap on one side is not enough.
bool SArbre::GenreAccordDiffere(SArbre* autre) {
  if (!mot || !mot->DonneAnaphore() || mot->DonneGenreAccord() == DonneGenreLex()) return false;
  return autre && autre->mot && autre->DonneGenreAccordMot() != autre->DonneGenreLex();
}

// Unlike DonneGenreLex, syntactic trait 36 silences the answer only if the word itself has no
// gender.
std::uint8_t SArbre::DonneGenreSem(bool) {
  if (!mot || (ATraitSyntaxique(36) && !mot->AGenre())) return 0;
  return mot->DonneGenreSauve();
}

std::uint8_t SArbre::DonneNombreLex() {
  if (!mot) return 0;
  // Comes before the compound-form and trait 36 tests, so neither can hide the saved number of
  // these words.
  if (ArbreEstMotCentNumCardOuVingt(this)) return mot->DonneNombreSauve();
  // A compound form shows its number on the auxiliary; without an auxiliary word the answer is 0,
  // not the number of the head word.
  if (EstFormeComposee()) {
    SArbre* a = DonneAuxiliaire();
    return a && a->mot ? a->DonneNombreMot() : 0;
  }
  if (ATraitSyntaxique(36) && !mot->ANombre()) return 0;
  return mot->DonneNombre();
}

std::uint8_t SArbre::DonneNombreSem(bool) {
  if (!mot) return 0;
  // Category 725 is kept out of the auxiliary route and answers with its own saved number.
  if (EstFormeComposee() && DonneCategorie() != 725) {
    SArbre* a = DonneAuxiliaire();
    return a && a->mot ? a->mot->DonneNombreSauve() : 0;
  }
  if (ATraitSyntaxique(36) && !mot->ANombre()) return 0;
  return mot->DonneNombreSauve();
}

std::uint8_t SArbre::DonnePersonne() {
  // Tested before the word, so these two categories answer 4 even on a node without a word.
  if (DonneCategorie() == 724 || DonneCategorie() == 725) return 4;
  if (!mot) return 0;
  if (EstFormeComposee()) {
    SArbre* a = DonneAuxiliaire();
    return a && a->mot ? a->mot->DonnePersonnes() : 0;
  }
  if (ATraitSyntaxique(36) && !mot->APersonne()) return 0;
  return mot->DonnePersonnes();
}

std::uint8_t SArbre::DonneTraitsVerbauxBruts() {
  if (EstFormeComposee())
    if (SArbre* a = DonneAuxiliaire()) return a->DonneTraitsVerbaux();
  return mot ? mot->DonneModes() : 0;
}

// Starts from the raw features and then filters them. Trait 5 imposes 8, except on a simple form
// of category 205; after that, bits 8 and 16 can only be removed, never added.
std::uint8_t SArbre::DonneTraitsVerbaux() {
  std::uint8_t v = DonneTraitsVerbauxBruts();
  if (ATraitSyntaxique(5)) {
    if (!(mot && mot->EstCategorie(205)) || EstFormeComposee()) return 8;
  }
  if (!(v & (8 | 16))) return v;
  // Here both bits go, while trait 6 below removes 8 alone: a value of 24 becomes 0 here and 16
  // there.
  if (ACoocDrapeau(1) && DonneDependant(295)) return static_cast<std::uint8_t>(v & ~(8 | 16));
  if (ATraitSyntaxique(6)) v = static_cast<std::uint8_t>(v & ~8);
  return v;
}

// The scan stops at the first link that is not on the left, so it relies on left links being
// stored first. `saute` is written only when an auxiliary is found; the caller must give it a
// value beforehand.
SArbre* SArbre::DonneAuxiliaireEtDrapeau(std::uint8_t* saute) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i)
    if (p->liens[i].relation == 52) {
      if (saute) *saute = (p->liens[i].indicateurs & kLienInterne) ? 1 : 0;
      return p->liens[i].dependant;
    }
  return nullptr;
}

SArbre* SArbre::DonneAuxiliaireEtre() {
  if (!EstFormeComposee()) return nullptr;
  SArbre* a = DonneAuxiliaire();
  return a && a->DonneCategorie() == 206 && a->mot && a->mot->EstMotFixe(MotFixeEtreV) ? a : nullptr;
}

bool SArbre::EstAuxiliaireEtre() { return DonneCategorie() == 206 && mot && mot->EstMotFixe(MotFixeEtreV); }

bool SArbre::EstMotAvoirOuEtre() { return mot && (mot->EstMotFixe(MotFixeAvoir) || mot->EstMotFixe(MotFixeEtreV)); }

// Follows the chain of auxiliaries down to a node that has none, then shifts the tense at each
// step back up.
std::uint8_t SArbre::DonneTempsCompose() {
  SArbre* auxiliaire = DonneDependant(52);
  if (!auxiliaire) return mot ? mot->DonneTemps() : 0;
  const std::uint8_t t = auxiliaire->DonneTempsCompose();
  // With trait 1 and neither relation 53 nor 54, the node adds no compound step and takes the
  // tense of its auxiliary as it is.
  if (!DonneDependant(54) && !DonneDependant(53) && ATraitSyntaxique(1)) return t;
  // Each simple tense bit moves four places up: 4 becomes 64. A tense that is already compound,
  // such as 16, has no further step and gives 0.
  switch (t) {
    case 1:
      return 16;
    case 2:
      return 32;
    case 4:
      return 64;
    case 8:
      return 128;
    default:
      return 0;
  }
}

// ---- Setters of a plain node -------------------------------------------------------------------

void SArbre::MetsGenreLex(std::uint8_t g) {
  if (g && mot && !EstInchangeable(mot)) mot->MetsGenreLex(g);
}

// The value goes to the auxiliary's word as well as to the node's own, as in MetsNombreSem. Zero
// means "nothing to set" and leaves both unchanged.
void SArbre::MetsGenreSem(std::uint8_t g) {
  if (!g || !mot || EstInchangeable(mot)) return;
  mot->MetsGenreSem(g);
  if (EstFormeComposee())
    if (SArbre* a = DonneAuxiliaire(); a && a->mot) a->mot->MetsGenreSem(g);
}

void SArbre::MetsModes(std::uint8_t modes) {
  if (mot) mot->ChangeModes(modes);
}

void SArbre::MetsNombreLex(std::uint8_t n) {
  if (!n || !mot || mot->EstCategorie(176) || mot->ATrait(3720)) return;
  if (ATraitLexical61SansNombreVariable(this)) return;
  // «un» heading a coordination of this kind cannot become plural, so a requested 2 is written as
  // 1.
  if (mot->EstMotFixe(MotFixeUnNumCard) && EstCoordination() && EstCoordinationGenre8()) n = 1;
  mot->MetsNombreLex(n);
}

void SArbre::MetsNombreSem(std::uint8_t n) {
  if (!n || !mot || mot->EstCategorie(176) || mot->ATrait(3720)) return;
  if (ATraitLexical61SansNombreVariable(this)) return;
  if (mot->EstMotFixe(MotFixeUnNumCard) && EstCoordination() && EstCoordinationGenre8()) {
    mot->MetsNombreSem(1);
    return;
  }
  // The word's setter keeps «nous» plural unless the user's setting says otherwise.
  mot->MetsNombreSem(n);
  // DonneNombreSem reads compound forms from the auxiliary (category 725 apart); without this
  // write, the number just set would not be read back.
  if (EstFormeComposee())
    if (SArbre* a = DonneAuxiliaire(); a && a->mot) a->mot->MetsNombreSem(n);
}

void SArbre::MetsPersonne(std::uint8_t personne) {
  if (mot) mot->ChangePersonne(personne);
}

void SArbre::MetsTemps(std::uint8_t temps) {
  if (mot) mot->ChangeTemps(temps);
}

// ---- Forcing ------------------------------------------------------------------------------------

void SArbre::ImposeGenreSimple(std::uint8_t g) {
  if (!g || !mot || mot->EstCategorie(176)) return;
  MetsGenreLex(g);
  // Verbs and category 206 receive the lexical gender alone; their semantic gender is left as it
  // was.
  if (!EstVerbe() && DonneCategorie() != 206) MetsGenreSem(g);
}

namespace {

// The partner table of the forcing with propagation: L and P the node's and
// the partner's lexical values, v the value forced.
template <class Lex, class Impose, class Complete>
void AccordeAvecPartenaire(SArbre* n, SArbre* partenaire, std::uint8_t v, Lex&& lex, Impose&& impose,
                           Complete&& complete) {
  // Both values are read before anything is written, since the branches change them. Combinations
  // without a branch, such as both lexical values contradicting `v`, or one equal to `v` and the
  // other open, change nothing.
  const std::uint8_t l = lex(n);
  const std::uint8_t p = lex(partenaire);
  const bool lAutre = l != v && l != 3;
  const bool pAutre = p != v && p != 3;
  if (l == v && p == v) return;
  // Both are open, so both simply take the value and no other feature is completed.
  if (l == 3 && p == 3) {
    impose(n, false);
    impose(partenaire, false);
  } else if (l == v && pAutre) {
    complete(n, n);
  } else if (lAutre && p == v) {
    complete(n, partenaire);
  } else if (lAutre && p == 3) {
    // The node contradicts `v` but the partner is open: the partner takes the value first, then
    // serves as source for the node's other feature. With v = 2, l = 1 and p = 3, the partner
    // becomes plural and the node's semantic gender is drawn from it.
    impose(partenaire, true);
    complete(n, partenaire);
  } else if (l == 3 && pAutre) {
    impose(n, true);
    complete(n, n);
  }
}

}  // namespace

void SArbre::ImposeGenre(std::uint8_t g, bool propage) {
  if (!g || !mot || EstInchangeable(mot)) return;
  // A node that does not accept an imposed value in the finer way gets the simple treatment, and
  // `propage` plays no part.
  if (!AccepteGenreOuNombreImpose(false)) {
    ImposeGenreSimple(g);
    return;
  }
  if (!propage) {
    if (ArbreEstMotCentNumCardOuVingt(this))
      ImposeGenreSimple(g);
    else
      MetsGenreLex(g);
    return;
  }
  SArbre* partenaire = nullptr;
  if (!EstQuantiteAvecPartenaire(this, &partenaire)) {
    MetsGenreSem(g);
    return;
  }
  const std::uint8_t s = DonneGenreSem(false);
  // Propagation settles an open value and never overturns a settled one: a semantic gender of 2
  // stays when 1 is imposed.
  if (s == g || s != 3) return;
  MetsGenreSem(g);
  if (!partenaire) return;
  // Forcing the gender completes the semantic number, and ImposeNombre does the reverse, so the
  // whole expression ends up following the same partner. The inner calls pass `propage` as false,
  // which keeps the two nodes from calling each other without end.
  AccordeAvecPartenaire(
      this, partenaire, g, [](SArbre* x) { return x->DonneGenreLex(); },
      [g](SArbre* x, bool impose) {
        if (impose)
          x->ImposeGenre(g, false);
        else
          x->MetsGenreLex(g);
      },
      [](SArbre* x, SArbre* source) { x->MetsNombreSem(source->DonneNombreLex()); });
}

// Mirrors ImposeGenre, with the guards of the number setters in place of EstInchangeable.
void SArbre::ImposeNombre(std::uint8_t n, bool propage) {
  if (!n || !mot || mot->ATrait(3720) || mot->EstCategorie(176)) return;
  if (ATraitLexical61SansNombreVariable(this)) return;
  if (!AccepteGenreOuNombreImpose(true)) {
    MetsNombreLex(n);
    if (!EstVerbe() && DonneCategorie() != 206) MetsNombreSem(n);
    return;
  }
  if (!propage) {
    // DonneNombreLex reads the saved number for «cent» and «vingt», so the semantic setter is the
    // one whose effect it sees.
    if (ArbreEstMotCentNumCardOuVingt(this))
      MetsNombreSem(n);
    else
      MetsNombreLex(n);
    return;
  }
  SArbre* partenaire = nullptr;
  if (!EstQuantiteAvecPartenaire(this, &partenaire)) {
    MetsNombreSem(n);
    return;
  }
  const std::uint8_t s = DonneNombreSem(false);
  if (s == n || s != 3) return;
  MetsNombreSem(n);
  const std::uint8_t l = DonneNombreLex();
  if (!partenaire) {
    // With no partner to agree with, the singular makes the expression follow its own noun: an
    // open lexical number closes to 1 and the semantic gender copies the lexical one. The plural
    // needs neither step.
    if (n == 1) {
      if (l == 3) MetsNombreLex(1);
      MetsGenreSem(DonneGenreLex());
    }
    return;
  }
  AccordeAvecPartenaire(
      this, partenaire, n, [](SArbre* x) { return x->DonneNombreLex(); },
      [n](SArbre* x, bool impose) {
        if (impose)
          x->ImposeNombre(n, false);
        else
          x->MetsNombreLex(n);
      },
      [](SArbre* x, SArbre* source) { x->MetsGenreSem(source->DonneGenreLex()); });
}

// ---- Features of a coordination ------------------------------------------------------------------

bool Coordonnant::EstCoordinationEncadreeDeSymboles() {
  // Asks for a right dependant of relation 109 on the coordination and a left one of relation 108
  // on its coordinator. Lexical gender and number are then those of the first member.
  if (!DonneDependantDroite(109) || NbMembres != 2 || !(EstCoordinationGenre8() || EstCoordinationGenre4()))
    return false;
  SArbre* coordonnant = DonneDependant(3);
  return coordonnant && coordonnant->DonneDependantGauche(108);
}

std::uint8_t Coordonnant::DonneGenreLex() {
  // An index other than -1 means that one member is current, and the node answers for it like a
  // plain node; -1 asks for the coordination as a whole. The other methods of the class make the
  // same distinction.
  if (IndiceMembreCourant != -1) return SArbre::DonneGenreLex();
  SArbre* tete = nullptr;
  switch (DonneRaisonSociale(this, &tete)) {
    case RaisonSociale::Nom:
    case RaisonSociale::NomAvecEt: return 3;
    case RaisonSociale::Tete: return tete->DonneGenreLex();
    case RaisonSociale::Non: break;
  }
  // Gender 1 wins and ends the walk, 3 makes the result uncertain, and 2 survives only if every
  // gendered member has it: 2 and 3 give 3, 2 and 1 give 1. Without a gendered member the answer
  // is 3.
  std::uint8_t resultat = 2;
  bool compte = false;
  IterMembresRec([&](SArbre* m) {
    if (!m->AGenre()) return true;
    compte = true;
    const std::uint8_t g = m->DonneGenreLex();
    if (g == 1) {
      resultat = 1;
      return false;
    }
    if (g == 3) resultat = 3;
    return true;
  });
  if (EstCoordinationEncadreeDeSymboles())
    if (SArbre* f = DonnePremierMembreSimple()) return f->DonneGenreLex();
  return compte ? resultat : 3;
}

// Differs from DonneGenreLex in how an open member weighs: the walk starts at 3 and a 2 settles
// it, so members 2 and 3 give 2 here but 3 there.
std::uint8_t Coordonnant::DonneGenreLexCoordCompletePourAdj() {
  std::uint8_t resultat = 3;
  IterMembresRec([&](SArbre* m) {
    if (!m->AGenre()) return true;
    const std::uint8_t g = m->DonneGenreLex();
    if (g == 1) {
      resultat = 1;
      return false;
    }
    if (g == 2) resultat = 2;
    return true;
  });
  return resultat;
}

namespace {

// The members after the last «mais» (scanning the links from the last):
// their count, the earliest of them, and the kind of their coordinators.
struct ApresMais {
  int nb = 0;
  SArbre* premier = nullptr;
  std::int32_t genre = 1;
};

// For «a mais b et c» the backward scan counts c, then b, and stops at «mais»: nb = 2 and premier
// = b. Without a coordinator of category 167 it runs through all the links, so callers ask
// EstCoordinationMarquee first.
ApresMais DonneApresMais(Coordonnant* c) {
  ApresMais r;
  for (int i = c->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = c->liens[i];
    if (l.relation == 2) {
      r.premier = l.dependant;
      ++r.nb;
    } else if (l.relation == 3) {
      if (l.dependant->mot && l.dependant->mot->EstCategorie(167)) break;
      // Only coordinators met before the stop are combined, so the kind describes the members that
      // were kept.
      r.genre = CombineGenreCoordination(r.genre, GenreDeCoordonnant(l.dependant->DonneCategorie()));
    }
  }
  return r;
}

}  // namespace

// `force` asks for the answer of the whole even while a member is current. With fewer than two
// members there is nothing to combine and the plain answer is used.
std::uint8_t Coordonnant::DonneGenreSem(bool force) {
  if ((IndiceMembreCourant != -1 && !force) || NbMembres < 2) return SArbre::DonneGenreSem(force);
  SArbre* tete = nullptr;
  switch (DonneRaisonSociale(this, &tete)) {
    case RaisonSociale::Nom:
    case RaisonSociale::NomAvecEt: return 3;
    case RaisonSociale::Tete: return tete->DonneGenreSem(false);
    case RaisonSociale::Non: break;
  }
  SArbre* f = DonnePremierMembreSimple();
  // What stands before «mais» is set aside: a single remaining member answers alone, several are
  // combined from the first of them on.
  if (EstCoordinationMarquee()) {
    const ApresMais apres = DonneApresMais(this);
    if (apres.premier)
      f = apres.premier->EstCoordination() ? static_cast<Coordonnant*>(apres.premier)->DonnePremierMembreSimple()
                                           : apres.premier;
    if (apres.nb == 1 && apres.premier) return apres.premier->DonneGenreSem(false);
  }
  std::uint8_t resultat = 2;
  bool atteint = false;
  IterMembresRec([&](SArbre* m) {
    // The start is matched by node identity, which is why a nested coordination was replaced above
    // by its first simple member.
    if (m == f) atteint = true;
    if (!atteint || !m->AGenre()) return true;
    const std::uint8_t g = m->DonneGenreSem(false);
    if (g == 1) {
      resultat = 1;
      return false;
    }
    if (g == 3) resultat = 3;
    return true;
  });
  return resultat;
}

// The special cases come first because the default is plural: two singular members joined in the
// ordinary way give 2.
std::uint8_t Coordonnant::DonneNombreLex() {
  if (IndiceMembreCourant != -1 || NbMembres < 2) return SArbre::DonneNombreLex();
  if (EstCategorieDansGroupe(DonneCategorie(), 631))
    if (SArbre* m = DonneMembre(1)) return m->DonneNombreLex();
  if (TesteMembres(EstNombreUnitaire)) return 1;
  SArbre* tete = nullptr;
  switch (DonneRaisonSociale(this, &tete)) {
    case RaisonSociale::Nom: return 1;
    case RaisonSociale::NomAvecEt: return 3;
    case RaisonSociale::Tete: return tete->DonneNombreLex();
    case RaisonSociale::Non: break;
  }
  if (EstCoordinationGenre8() && NbMembres == 2 && (DrapeauxCoordination & CoordDeterminee)) {
    SArbre* d = DonneDependant(122);
    // A singular determiner that cannot go with a plural shows that the pair is taken as one, so
    // the answer is 1 despite two members.
    if (d && d->DonneNombreLex() == 1 && !d->EstGenreNombreCompatible(d->DonneGenreLex(), 2, nullptr)) return 1;
  }
  if (EstCoordinationEncadreeDeSymboles())
    if (SArbre* f = DonnePremierMembreSimple()) return f->DonneNombreLex();
  return 2;
}

// The result is computed once and kept in two bits of DrapeauxCoordination, shifted by 4: plural
// is stored as 32 and read back as 2. A separate flag marks it as known, so a stored 0 is not
// mistaken for "not computed".
std::uint8_t Coordonnant::DonneNombreSem(bool force) {
  if ((IndiceMembreCourant != -1 && !force) || NbMembres < 2) return SArbre::DonneNombreSem(force);
  if (!(DrapeauxCoordination & CoordNombreSemConnu)) {
    const std::uint8_t n = CalculeNombreSem() & 3;
    DrapeauxCoordination =
        static_cast<std::uint16_t>((DrapeauxCoordination & ~CoordNombreSem) | (n << 4) | CoordNombreSemConnu);
  }
  return static_cast<std::uint8_t>((DrapeauxCoordination & CoordNombreSem) >> 4);
}

std::uint8_t Coordonnant::CalculeNombreSem() {
  SArbre* determinant = nullptr;
  // Links are read up to the first member, so a determiner inside the list is not taken for that
  // of the whole; failing that, one distributed over the members is looked for.
  for (int i = 0; i < nbLiens && liens[i].relation != 2; ++i)
    if (liens[i].relation == 122) {
      determinant = liens[i].dependant;
      break;
    }
  if (!determinant) determinant = TrouveRelDistribuaySurMembres(122);
  SArbre* tete = nullptr;
  switch (DonneRaisonSociale(this, &tete)) {
    case RaisonSociale::Nom: return 1;
    case RaisonSociale::NomAvecEt: return 3;
    case RaisonSociale::Tete: return tete->DonneNombreSem(false);
    case RaisonSociale::Non: break;
  }
  // Members from `depuis` on: the result starts at `depart`; plural ends the
  // walk; `avecSingulier` lets a singular member make it 1.
  auto parcours = [this](SArbre* depuis, std::uint8_t depart, bool avecSingulier, bool avecIndetermine) {
    std::uint8_t resultat = depart;
    // A null start means that the walk takes in all members.
    bool atteint = depuis == nullptr;
    IterMembresRec([&](SArbre* m) {
      if (m == depuis) atteint = true;
      if (!atteint) return true;
      const std::uint8_t n = m->DonneNombreSem(false);
      if (n == 2) {
        resultat = 2;
        return false;
      }
      if (n == 1 && avecSingulier) resultat = 1;
      if (n == 3 && avecIndetermine) resultat = 3;
      return true;
    });
    return resultat;
  };
  if (determinant) {
    const std::uint8_t n = determinant->DonneNombreSem(false);
    // A determiner with a settled number decides alone. If it is open (3), the members do: 1 and 1
    // give 1, 1 and 3 give 3, and any 2 gives 2.
    if (n != 3) return n;
    return parcours(nullptr, 1, false, true);
  }
  if (EstVerbe())
    if (SArbre* m = DonneMembre(1)) return m->DonneNombreSem(false);
  std::int32_t k = GenreCoordination;
  SArbre* f = DonnePremierMembreSimple();
  if (EstCoordinationMarquee()) {
    const ApresMais apres = DonneApresMais(this);
    if (apres.premier) f = apres.premier;
    // The kind of coordination must be narrowed together with the members, or a coordinator before
    // «mais» would still weigh on the tests below.
    k = apres.genre;
    if (apres.nb == 1 && apres.premier) return apres.premier->DonneNombreSem(false);
  }
  if (f && f->EstCoordination()) f = static_cast<Coordonnant*>(f)->DonnePremierMembreSimple();
  // A singular member has no effect here: the result is 2 if a plural is met, else 3.
  if (NombreSemSuitMembres(k)) return parcours(f, 3, false, false);
  if (!NombreSemSingulierPossible(k)) return 2;
  // Here a singular counts too: 1 and 3 give 1, 1 and 2 give 2, and 3 remains when all members are
  // open.
  return parcours(f, 3, true, false);
}

std::uint8_t Coordonnant::DonnePersonne() {
  if (IndiceMembreCourant != -1 && EstVerbeSimple()) return SArbre::DonnePersonne();
  // A coordination of verbs takes the person of its auxiliary, its own or one distributed over the
  // members, before the members are compared.
  if (IndiceMembreCourant == -1 && EstVerbe()) {
    SArbre* auxiliaire = DonneDependant(52);
    if (!auxiliaire) auxiliaire = TrouveRelDistribuaySurMembres(52);
    if (auxiliaire) return auxiliaire->DonnePersonne();
  }
  std::uint8_t resultat = 4;
  IterMembresRec([&](SArbre* m) {
    if (!m->APersonne()) return true;
    const std::uint8_t c = m->DonnePersonne();
    // The smaller person wins: 4 and 2 give 2, and 2 and 1 give 1. A value above 4 is compared
    // without its 4 but stored whole, so 5 after 4 is kept as 5.
    if (c < resultat || (c > 4 && c - 4 < resultat)) resultat = c;
    return true;
  });
  return resultat;
}

std::uint8_t Coordonnant::DonneTraitsVerbaux() {
  if (IndiceMembreCourant != -1 && EstVerbeSimple()) return SArbre::DonneTraitsVerbaux();
  // The first direct member whose word passes the category test speaks for all; if there is none,
  // the last simple member does.
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && liens[i].dependant->mot && liens[i].dependant->mot->EstCategorie151Ou204A208())
      return liens[i].dependant->DonneTraitsVerbaux();
  SArbre* dernier = DonneDernierMembreSimple();
  return dernier ? dernier->DonneTraitsVerbaux() : 0;
}

// ---- Setters and detections passed on to each member ----------------------------------------------

#define VERBULE_DISTRIBUE(appel)                         \
  if (IndiceMembreCourant != -1) {                       \
    SArbre::appel;                                       \
    return;                                              \
  }                                                      \
  VisiteMembres([&](SArbre* membre, bool coordination) { \
    if (coordination)                                    \
      membre->appel;                                     \
    else                                                 \
      SArbre::appel;                                     \
    return true;                                         \
  })

// Unlike the distributed setters below, a plain member changes only if its gender allows the new
// one: for g = 1, a member at 3 gives 3 & 1 = 1 and is set, one at 2 gives 0 and is left alone.
void Coordonnant::MetsGenreLex(std::uint8_t g) {
  if (IndiceMembreCourant != -1) {
    SArbre::MetsGenreLex(g);
    return;
  }
  VisiteMembres([&](SArbre* membre, bool coordination) {
    if (coordination)
      membre->MetsGenreLex(g);
    else if (mot && mot->AGenre() && (SArbre::DonneGenreLex() & g))
      SArbre::MetsGenreLex(g);
    return true;
  });
}

// With no member current, the call is repeated over the members: a nested coordination gets the
// virtual call and distributes in turn, a plain one goes through the SArbre version. Naming SArbre
// there is needed, since the overridden method would otherwise call itself.
void Coordonnant::MetsGenreSem(std::uint8_t g) { VERBULE_DISTRIBUE(MetsGenreSem(g)); }
void Coordonnant::MetsModes(std::uint8_t modes) { VERBULE_DISTRIBUE(MetsModes(modes)); }
void Coordonnant::MetsNombreLex(std::uint8_t n) { VERBULE_DISTRIBUE(MetsNombreLex(n)); }
void Coordonnant::MetsPersonne(std::uint8_t p) { VERBULE_DISTRIBUE(MetsPersonne(p)); }
void Coordonnant::MetsTemps(std::uint8_t t) { VERBULE_DISTRIBUE(MetsTemps(t)); }

// For the whole coordination the value is stored as the known answer and the members keep their
// own numbers. DonneNombreSem then returns it without calling CalculeNombreSem.
void Coordonnant::MetsNombreSem(std::uint8_t n) {
  if (IndiceMembreCourant != -1) {
    SArbre::MetsNombreSem(n);
    // A member's number has just changed, so the stored answer may no longer hold; clearing the
    // flag makes the next request compute it again.
    DrapeauxCoordination &= static_cast<std::uint16_t>(~CoordNombreSemConnu);
    return;
  }
  DrapeauxCoordination =
      static_cast<std::uint16_t>((DrapeauxCoordination & ~CoordNombreSem) | ((n & 3) << 4) | CoordNombreSemConnu);
}

// Raised on the coordination as a whole, a detection is passed to each member with the same
// arguments, `m` included; with a member current it goes to that one alone.
void Coordonnant::SignaleDetection(const TypeDeDetectionFR* fabrique, SArbre* lie, std::int32_t valeur, void* donnee,
                                   Maman* m) {
  VERBULE_DISTRIBUE(SignaleDetection(fabrique, lie, valeur, donnee, m));
}

void Coordonnant::SignaleDetectionSur(const TypeDeDetectionFR* fabrique, SArbre* lie, SArbre* second,
                                      std::int32_t valeur, void* donnee, Maman* m) {
  VERBULE_DISTRIBUE(SignaleDetectionSur(fabrique, lie, second, valeur, donnee, m));
}

#undef VERBULE_DISTRIBUE
