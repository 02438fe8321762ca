// Navigation of a node: dependants and nuclei, span tests, counts, link
// flags and the attributes of a node.
#include "analyse/sarbre_navigation.h"

#include "analex/predicats_lectures.h"
#include "analyse/sarbre.h"
#include "dico/formes/lectures_valeurs.h"
#include "mots/mot.h"

namespace {

constexpr typCateg kCategVirgule = 184;
constexpr NoMotFixe kMotFixeMi = static_cast<NoMotFixe>(379);

bool EstVirgule(SArbre* n) { return n->DonneMot() && n->DonneMot()->EstCategorie(kCategVirgule); }

}  // namespace

bool AttributsNoeud::DonneAttribut(std::int32_t code, ValeurAttribut* valeur) const {
  for (const AttributLexie& a : attributs) {
    if (a.code != code) continue;
    if (valeur) *valeur = a.valeur;
    return true;
  }
  return false;
}

// ---- Dependants and nuclei ------------------------------------------------------

SArbre* SArbre::DonnePremierDependantGauche(bool* fige) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.indicateurs & kLienInterne) continue;
    if (fige) *fige = l.indicateurs & kLienFige;
    return l.dependant;
  }
  return nullptr;
}

SArbre* SArbre::DonneDernierDependantDroite(bool* fige) {
  std::uint16_t r;
  return DonneDernierDependantDroiteEtRelation(fige, &r);
}

SArbre* SArbre::DonneDernierDependantDroiteEtRelation(bool* fige, std::uint16_t* relation) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if (l.indicateurs & kLienInterne) continue;
    if (fige) *fige = l.indicateurs & kLienFige;
    if (relation) *relation = l.relation;
    return l.dependant;
  }
  return nullptr;
}

SArbre* SArbre::DonneDependantDroiteCoocOuFige() {
  SArbre* p = DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if (l.indicateurs & (kLienEntreeCooc | kLienStructureAcceptee)) return l.dependant;
  }
  return nullptr;
}

SArbre* SArbre::DonneNiemeDependantDroite(int n) {
  if (n <= 0) return nullptr;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite) || (l.indicateurs & kLienInterne)) continue;
    if (--n == 0) return l.dependant;
  }
  return nullptr;
}

SArbre* SArbre::DonneNiemeDependantGauche(int n) {
  if (n <= 0) return nullptr;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.indicateurs & kLienInterne) continue;
    if (--n == 0) return l.dependant;
  }
  return nullptr;
}

namespace {

// The last right link of `n` not flagged by `sauts` (and, with
// `sautVirgules`, whose dependant is not a comma), or null. Inlined into
// the descents to a core word, which ask it once per level.
[[gnu::always_inline]] inline const LienArbre* DernierLienDroite(SArbre* n, std::uint32_t sauts, bool sautVirgules) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if (l.indicateurs & sauts) continue;
    if (sautVirgules && EstVirgule(l.dependant)) continue;
    return &l;
  }
  return nullptr;
}

[[gnu::always_inline]] inline const LienArbre* PremierLienGauche(SArbre* n, std::uint32_t sauts) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.indicateurs & sauts) continue;
    return &l;
  }
  return nullptr;
}

}  // namespace

SArbre* SArbre::DonneNoyauDroit(bool sautVirgules) {
  SArbre* n = this;
  while (const LienArbre* l = DernierLienDroite(n, kLienInterne, sautVirgules)) n = l->dependant;
  return n;
}

SArbre* SArbre::DonneNoyauDroitEtRelation(std::uint16_t* relation) {
  SArbre* n = this;
  while (const LienArbre* l = DernierLienDroite(n, kLienInterne, false)) {
    if (relation) *relation = l->relation;
    n = l->dependant;
  }
  return n;
}

SArbre* SArbre::DonneNoyauDroitSansIncise() {
  SArbre* n = this;
  while (const LienArbre* l = DernierLienDroite(n, kLienInterne | kLienIncident, false)) n = l->dependant;
  return n;
}

bool ChercheDependantDroiteRecursif(SArbre* n, PredicatArbre test) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!l.dependant || !(l.indicateurs & kLienADroite) || EstRelationIncidente(l.relation)) continue;
    if (test(l.dependant) || ChercheDependantDroiteRecursif(l.dependant, test)) return true;
  }
  return false;
}

bool ChaineDroiteSelonCode(SArbre* n, bool (*p)(SArbre*, std::uint16_t), bool saufIncidents) {
  for (int garde = 0; n && garde < 64; ++garde) {
    const LienArbre* dernier = nullptr;
    for (int i = n->nbLiens - 1; i >= 0; --i) {
      const LienArbre& l = n->liens[i];
      if (!(l.indicateurs & kLienADroite) || (l.indicateurs & kLienInterne)) continue;
      if (saufIncidents && EstRelationIncidente(l.relation)) continue;
      dernier = &l;
      break;
    }
    if (!dernier) return false;
    if (!dernier->dependant->EstCoordination() && p(dernier->dependant, dernier->relation)) return true;
    n = dernier->dependant;
  }
  return false;
}

SArbre* SArbre::DonneNoyauDroit() { return DonneNoyauDroit(false); }

SArbre* SArbre::DonneNoeudProcheDe(const SArbre*) { return this; }
int SArbre::DonneDebutDeTete() const { return mot ? mot->DonneDebut() : DonneDebut(); }
int SArbre::DonneFinDeTete() const { return mot ? mot->DonneFin() : DonneFin(); }
bool SArbre::MotMarqueSansTrait18() const { return mot && mot->EstDrapeau3() && !mot->ATraitLexical18(); }

void SArbre::DonneRelationExtremeGauche(std::uint16_t& relation) {
  for (int i = 0; i < nbLiens && relation == 0; ++i) {
    const LienArbre& l = liens[i];
    if (!(l.indicateurs & kLienAGauche) || (l.indicateurs & kLienInterne)) continue;
    l.dependant->DonneRelationExtremeGauche(relation);
    if (relation == 0) relation = l.relation;
  }
}

void SArbre::AppliqueAChaqueMembreSimple(FonctionMembreSimple f, void* a, void* b, bool) { f(this, a, b); }
void SArbre::AppliqueAChaqueMembre(void* a, FonctionMembre f, void* donnee, bool) { f(a, donnee, this); }
bool SArbre::AppliqueEtRend(FonctionEtRend f, void* donnee, bool) { return f(this, donnee); }

SArbre* SArbre::DonneNoyauGauche() {
  SArbre* n = this;
  while (const LienArbre* l = PremierLienGauche(n, kLienInterne)) n = l->dependant;
  return n;
}

SArbre* SArbre::DonneNoyauGaucheStrict() {
  SArbre* n = this;
  for (;;) {
    SArbre* p = n->DonneNoeudPorteur();
    if (p->nbLiens == 0 || !(p->liens[0].indicateurs & kLienAGauche)) return n;
    n = p->liens[0].dependant;
  }
}

SArbre* SArbre::DonneNoyauGaucheSansIncise() {
  SArbre* n = this;
  while (const LienArbre* l = PremierLienGauche(n, kLienInterne | kLienIncident)) n = l->dependant;
  return n;
}

SArbre* SArbre::DonneNoyauSuivant(SArbre* x) {
  SArbre* p = DonneNoeudPorteur();
  int i = 0;
  for (; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.dependant == x && !(l.indicateurs & kLienInterne)) break;
  }
  if (i == p->nbLiens) return nullptr;
  for (int j = i + 1; j < p->nbLiens; ++j) {
    const LienArbre& l = p->liens[j];
    if (l.indicateurs & kLienInterne) continue;
    if (l.dependant->DonneDebut() == x->DonneFin()) return l.dependant->DonneNoyauGaucheSansIncise();
    break;
  }
  return mot && x->DonneFin() == mot->DonneDebut() ? this : nullptr;
}

int DonneFinNoyauDroit(SArbre* n) {
  while (const LienArbre* l = DernierLienDroite(n, kLienIncident, false)) n = l->dependant;
  return n->DonneMot() ? n->DonneMot()->DonneFin() : n->DonneFin();
}

void SArbre::TrouveCodeRelationGauche(std::uint16_t* code) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.indicateurs & kLienInterne) continue;
    l.dependant->TrouveCodeRelationGauche(code);
    if (*code == 0) *code = l.relation;
  }
}

std::uint16_t SArbre::DonneCodeRelationMere() {
  std::uint16_t code = 0;
  TrouveCodeRelationGauche(&code);
  return code;
}

int SArbre::DonneNbDependantsGauche(bool arretMotMi) const {
  int n = 0;
  for (int i = 0; i < nbLiens && (liens[i].indicateurs & kLienAGauche); ++i) {
    if (arretMotMi && liens[i].dependant->DonneMot() && liens[i].dependant->DonneMot()->EstMotFixe(kMotFixeMi)) break;
    ++n;
  }
  return n;
}

// ---- Span tests ---------------------------------------------------------------------

bool SArbre::EstSansDependantPropre(bool avec321) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & (kLienInterne | kLienIncident)) continue;
    if (avec321 && (l.relation == 321 || l.relation == 322)) continue;
    return false;
  }
  return true;
}

bool SArbre::FinitAvecSonMot(bool avec321) {
  if (!mot || DonneFin() == mot->DonneFin()) return true;
  SArbre* p = DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if (l.indicateurs & kLienIncident) continue;
    if (avec321 && l.relation == 321) continue;
    return false;
  }
  return true;
}

bool SArbre::DebuteAvecSonMot(bool avec322) {
  if (!mot || DonneDebut() == mot->DonneDebut()) return true;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.indicateurs & kLienIncident) continue;
    if (avec322 && l.relation == 322) continue;
    return false;
  }
  return true;
}

bool SArbre::EstLienTransparentDroite(const LienArbre& l, std::uint16_t relation) {
  return (l.indicateurs & kLienFige) || relation == 321 || relation == 25;
}

bool SArbre::EstLienTransparentGauche(const LienArbre& l, std::uint16_t relation) {
  if (l.indicateurs & kLienFige) return true;
  switch (relation) {
    case 25:
    case 122:
    case 244:
    case 245:
    case 249:
    case 322:
      return true;
    default:
      return false;
  }
}

namespace {

// Left half of the bare-nucleus tests: every left dependant that is neither
// parenthetical nor fixed is transparent (or marked 0x20 when `marque`, or
// is `sauf`).
bool GaucheTransparente(SArbre* n, bool marque, const SArbre* sauf) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.indicateurs & (kLienIncident | kLienFige)) continue;
    if (sauf && l.dependant == sauf) continue;
    if (marque && (l.indicateurs & kLienMarque20)) continue;
    if (!SArbre::EstLienTransparentGauche(l, l.relation)) return false;
  }
  return true;
}

bool DroiteTransparente(SArbre* n, bool marque) {
  if (!n->DonneMot() || n->DonneFin() == n->DonneMot()->DonneFin()) return true;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if (l.indicateurs & kLienIncident) continue;
    if (marque && (l.indicateurs & kLienMarque20)) continue;
    if (!SArbre::EstLienTransparentDroite(l, l.relation)) return false;
  }
  return true;
}

// Right half of EstNoyauNuSauf: false when the node ends with its word; the
// right dependants other than `x` (parentheticals skipped) must be fixed, of
// relation 321 or 25, or marked 0x20, and at least one must exist.
bool DroiteTransparenteSauf(SArbre* n, SArbre* x, SArbre** dernier) {
  if (!n->DonneMot() || n->DonneFin() == n->DonneMot()->DonneFin()) return false;
  SArbre* p = n->DonneNoeudPorteur();
  bool un = false;
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if ((l.indicateurs & kLienIncident) || l.dependant == x) continue;
    if (!SArbre::EstLienTransparentDroite(l, l.relation) && !(l.indicateurs & kLienMarque20)) return false;
    if (dernier) *dernier = l.dependant;
    un = true;
  }
  return un;
}

}  // namespace

bool SArbre::EstNoyauNu() { return GaucheTransparente(this, false, nullptr) && FinitAvecSonMotOuFige(); }
bool SArbre::FinitAvecSonMotOuFige() { return DroiteTransparente(this, false); }
bool SArbre::EstNoyauNuOuMarque() { return GaucheTransparente(this, true, nullptr) && FinitAvecSonMotOuFigeOuMarque(); }
bool SArbre::FinitAvecSonMotOuFigeOuMarque() { return DroiteTransparente(this, true); }

bool SArbre::EstNoyauNuSauf(SArbre* x, SArbre** dernier) {
  return GaucheTransparente(this, true, x) && DroiteTransparenteSauf(this, x, dernier);
}

bool SArbre::FinitParDependantsTransparentsSauf(SArbre* x, SArbre** dernier) {
  return DroiteTransparenteSauf(this, x, dernier);
}

int SArbre::DonneDebutUtile() {
  SArbre* g = DonneNoyauGauche();
  Mot* m = g->DonneMot();
  if (g != this && m) {
    typCateg c = g->DonneCategorie();
    if (m->EstCategorie(kCategVirgule) || c == 177 || c == 178 || c == 179 || c == 48) return m->DonneFin();
  }
  return DonneDebut();
}

namespace {

bool VirguleOuGuillemetAGauche(SArbre* n) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.indicateurs & kLienInterne) continue;
    SArbre* d = l.dependant;
    if (EstVirgule(d) || (d->DonneMot() && EstCategGuillemetEtLexie58(d->DonneMot())) || VirguleOuGuillemetAGauche(d))
      return true;
  }
  return false;
}

}  // namespace

int SArbre::DonneDebutApresPonctuation() { return DonneDebut() + (VirguleOuGuillemetAGauche(this) ? 1 : 0); }

// ---- Counts -------------------------------------------------------------------------

namespace {

std::uint32_t CompteMots(SArbre* n, std::uint32_t sauts) {
  std::uint32_t total = n->DonneMot() && !n->DonneMot()->EstDrapeau27() ? 1 : 0;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & sauts)) total += CompteMots(l.dependant, sauts);
  }
  return total;
}

}  // namespace

std::uint32_t SArbre::DonneNbMots() { return CompteMots(this, kLienInterne); }
std::uint32_t SArbre::DonneNbMotsSansIncise() { return CompteMots(this, kLienInterne | kLienIncident); }

std::uint32_t SArbre::DonneNbMotsADroite() {
  std::uint32_t total = 0;
  SArbre* p = DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if (!(l.indicateurs & kLienInterne)) total += l.dependant->DonneNbMots();
  }
  return total;
}

std::uint32_t SArbre::DonneNbMotsApres(SArbre* x) {
  std::uint32_t total = 0;
  bool apres = false;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (apres && !(l.indicateurs & kLienInterne)) total += l.dependant->DonneNbMots();
    if (l.dependant == x) apres = true;
  }
  return total;
}

// ---- Link-flag tests ------------------------------------------------------------------

namespace {

bool UnLienAvec(SArbre* n, std::uint32_t masque) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i)
    if (p->liens[i].indicateurs & masque) return true;
  return false;
}

// A coordination looks among its own links (not the members') first; then,
// during a visit, among the current member's; outside a visit, nowhere else.
bool LienVersAvec(SArbre* n, const SArbre* vers, std::uint32_t masque) {
  SArbre* p = n->DonneNoeudPorteur();
  if (p != n || n->EstCoordination()) {
    for (int i = 0; i < n->nbLiens; ++i)
      if (n->liens[i].relation != 2 && n->liens[i].dependant == vers) return n->liens[i].indicateurs & masque;
    if (p == n) return false;
  }
  for (int i = 0; i < p->nbLiens; ++i)
    if (p->liens[i].dependant == vers) return p->liens[i].indicateurs & masque;
  return false;
}

}  // namespace

bool SArbre::AUnLienFige() { return UnLienAvec(this, kLienFige); }
bool SArbre::AUnLienFigeOuMarque() { return UnLienAvec(this, kLienFige | kLienMarque20); }
bool SArbre::AUnLienIndicateur2() { return UnLienAvec(this, kLienEntreeCooc); }
bool SArbre::AUnLienIndicateur40() { return UnLienAvec(this, kLienMarque40); }
bool SArbre::EstLienFigeVers(const SArbre* n) { return LienVersAvec(this, n, kLienFige); }
bool SArbre::EstLienFigeOuMarqueVers(const SArbre* n) { return LienVersAvec(this, n, kLienFige | kLienMarque20); }
bool SArbre::EstLienMarque80Vers(const SArbre* n) { return LienVersAvec(this, n, kLienMarque80); }

// ---- Dictionary attributes --------------------------------------------------------------

bool SArbre::ATraitParAttributs(std::int32_t code, ValeurAttribut* valeur) {
  if (attributs && attributs->DonneAttribut(code, valeur)) return true;
  if (!mot) return false;
  if (!valeur) return mot->ATrait(static_cast<typTrait>(code));
  return mot->DonneLexie() && mot->DonneLexie()->TrouveAttribut(static_cast<std::uint16_t>(code), valeur);
}

bool SArbre::AStructureAvecTrait(std::uint16_t identifiant, std::int32_t code) {
  return attributs && attributs->identifiant == identifiant && attributs->DonneAttribut(code, nullptr);
}

std::uint8_t SArbre::DonneValeurTraitOctet(std::int32_t code) {
  if (attributs) {
    ValeurAttribut v;
    if (attributs->DonneAttribut(code, &v)) return DonnePoidsAttribut(static_cast<std::uint16_t>(code), v);
  }
  return mot ? mot->PoidsAttribut(static_cast<std::uint16_t>(code)) : 0;
}

std::uint32_t SArbre::DonneValeurTraitEntier(std::int32_t code) {
  if (attributs) {
    ValeurAttribut v;
    if (attributs->DonneAttribut(code, &v)) return DonneValeurEntiereAttribut(static_cast<std::uint16_t>(code), v);
  }
  return mot ? static_cast<std::uint32_t>(mot->ValeurEntiereAttribut(static_cast<std::uint16_t>(code))) : 0;
}

// ---- Node kind ----------------------------------------------------------------------------

bool SArbre::EstAutonyme(int valeur) { return DonneCategorie() == 724 || (mot && mot->EstAutonyme(valeur != 0)); }

bool SArbre::EstSegmentDePhrase(bool strict, bool) {
  if (DonneCategorie() == 725 || type == 725) return true;
  if (strict) return false;
  // Formatted runs are not told apart from quotations yet.
  return false;
}
