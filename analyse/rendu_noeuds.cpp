// The rendering of node references in message texts, and the node phrases
// of the messages.
#include "analyse/rendu_noeuds.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/categories_etiquetees.h"
#include "constantes/libelles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/formes_elidees.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/rendu_renvois.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace {

// Goes with the literal nouns "numéral" and "verbe"; "expression" is passed with 2242 in the same
// place.
constexpr std::uint16_t kGenreMasculin = 2241;

bool Parmi(std::uint16_t v, std::initializer_list<std::uint16_t> l) {
  for (std::uint16_t x : l)
    if (x == v) return true;
  return false;
}

// The designation of a node: its head word's category, "verbe" for a verbal
// participle, "numéral" for an ordinal numeral; or "mot"/"expression".
void AjouteDesignationNoeud(kdt::ChaineN& texte, std::uint16_t code, SArbre* n) {
  // The caller has already checked that n is not null; a node without a word leaves the text as it
  // is.
  Mot* m = n->mot;
  if (!m) return;
  const std::uint16_t mode = code & 0x1FF;
  // Bit 0x800 is tested first, so a code with both 0x800 and 0x400 gets the category and never
  // reaches the second branch. With neither bit, nothing is written.
  if (code & 0x800) {
    if (EstNumeralOrdinal(n)) return AjouteArticleEtDesignation(texte, code, kdt::ChaineN(u"numéral"), kGenreMasculin);
    if (m->DonneCategorie() == 205 && n->EstVerbe())
      return AjouteArticleEtDesignation(texte, code, kdt::ChaineN(u"verbe"), kGenreMasculin);
    return AjouteArticleEtDesignation(texte, code, LibelleCategorie(m->DonneCategorie(), 2),
                                      m->DonneGenreNomCategorie());
  }
  if (code & 0x400) {
    // For example, 0x407 has mode 7 and is called "expression", while 0x402 has mode 2 and goes to
    // AjouteDesignation as 0x2402.
    if (mode > 4) return AjouteArticleEtDesignation(texte, code, kdt::ChaineN(u"expression"), 2242);
    AjouteDesignation(texte, static_cast<std::uint16_t>(code | 0x2000), m);
  }
}

// objet must point to an SArbre, since the casts check nothing. What is rendered is the node
// returned by DonneNoeudPorteur, and nothing at all is written, not even a designation, when that
// node has no word.
void RendsNoeud(kdt::ChaineN& texte, std::uint16_t code, const void* objet, bool style) {
  SArbre* n = const_cast<SArbre*>(static_cast<const SArbre*>(objet))->DonneNoeudPorteur();
  if (!n || !n->mot) return;
  // One state serves the whole reference: it goes by reference through the recursion, so a skip
  // noted in one subtree is handed on to the calls that follow.
  EtatRenduMots etat;
  AjouteDesignationNoeud(texte, code, n);
  // The style opens after the designation, which therefore stays outside it. There is no return
  // between this marker and the closing one, so the pair stays balanced.
  if (style) texte.AjouteFin(kdt::ChaineN(u"\vG"));
  const std::uint16_t mode = code & 0x1FF;
  switch (mode) {
    case 1:
      n->mot->AjouteFormePourMessage(texte, SansTraitDUnionAjoute(n->mot->DonneChaine(), n->mot->DonneChaineTexte()),
                                     etat, false, true, false);
      break;
    case 2:
      n->mot->AjouteFormePourMessage(texte, n->mot->DonneFormeCanonique(), etat, false, true, false);
      break;
    case 3:
      n->mot->AjouteFormePourMessage(texte, n->mot->DonneChaineTexte(), etat, false, true, false);
      break;
    case 4:
      n->mot->AjouteFormePourMessage(texte, n->mot->DonneChaineCasse(), etat, false, true, false);
      break;
    default:
      // Mode 6 is passed bare and the other modes with their flags, which EstDansGroupeRendu masks
      // off. The node is its own root here, and the last argument keeps the original code for the
      // nested calls, whose own mode changes.
      n->EcritTexteArbre(texte, mode == 6 ? 6 : code, etat, false, n, code);
      break;
  }
  if (style) texte.AjouteFin(kdt::ChaineN(u"\vg"));
}

// The callers accept a null result: one then treats its setting as off, the other reads 0.
const ReglagesFR* ReglagesDe(const SArbre* n) {
  const ContextePerso* c = n && n->mot ? n->mot->DonneContextePerso() : nullptr;
  return ReglagesFRDe(c);
}

IdReglage IdReglageFR(reglages_fr::PositionReglage p) { return IdReglage(2, p.panneau, p.index); }

}  // namespace

void InstalleRenduNoeuds() { RenduMessagesCommun().rendsNoeud = &RendsNoeud; }

// Decides whether dependant d, attached by relation e, is written with this node. The low nine
// bits of code choose the rule, and an unknown mode refuses everything. On acceptance, modeSortie
// tells the caller in which mode to render d.
bool SArbre::EstDansGroupeRendu(SArbre* d, std::uint16_t e, std::uint16_t code, bool lienFige, bool imbrique,
                                SArbre* racine, std::uint16_t codeGroupe, std::uint16_t* modeSortie) {
  std::uint16_t f = code & 0x1FF;
  // Set before the first refusal, so the caller's variable is always written; only relation 3
  // under mode 7 changes it.
  if (modeSortie) *modeSortie = 6;
  if (!d || e == 148 || e == 270) return false;
  const std::uint16_t bits = codeGroupe & 0x1FF;
  // This reads the mode of the whole group, not that of the current node: deeper nodes are usually
  // visited in mode 6, and the refusal must still hold there. It drops a dependant 56 that ends
  // exactly where the root ends.
  if (e == 56 && (bits == 5 || bits == 7 || bits == 11) && racine && d->DonneFin() == racine->DonneFin()) return false;
  const std::uint16_t h = mot ? mot->DonneCategorie() : 0;
  // Modes 5, 18, 19, 21, 22 fall back to 7 when no case of the head answers.
  auto parTete = [&](bool vingtEtUn, bool& repondu) -> bool {
    // repondu separates a firm no from no opinion. Head 35 with relation 14 is refused for good,
    // whereas head 45 with relation 14 has no answer here and is accepted later by mode 7.
    repondu = true;
    switch (h) {
      case 35:
        return e == 20 || e == 25;
      case 36:
        return e == 131;
      case 45:
      case 71:
      case 75:
        // f is captured by reference, so this sees the mode of the current pass. Mode 22 fails the
        // test on its first pass and can meet it on the second, once f has become 5.
        if (e == 92 && (f == 5 || f == 21) && EstExpressionDeQuantiteStricte() &&
            !(ATrait(2040) && ArbreADeterminantPlurielOuNombre(this)))
          return true;
        if (Parmi(e, {122, 128, 151, 199, 215})) return true;
        if (e == 209 && ArbreATraits1177EtNegation(this)) return true;
        if (vingtEtUn && Parmi(e, {245, 249, 257})) return true;
        if (!vingtEtUn && e == 257 && f != 19) return true;
        break;
      case 51:
      case 208:
        return Parmi(e, {20, 25, 122});
      case 205:
        // Counts as an answer: a 205 that is not a verb is refused without trying mode 7.
        if (!EstVerbe()) return false;
        [[fallthrough]];
      case 151:
        if ((d->mot && d->mot->EstCategorie108Ou146A150()) || e == 286 || e == 287) return true;
        break;
      default:
        break;
    }
    repondu = false;
    return false;
  };
  // Each continue moves to another mode, 9 to 8, or 21 and 22 to 5 and then 7, and none leads
  // back, so the loop ends.
  for (;;) {
    switch (f) {
      case 6:
      case 15:
        // Below the first level the subtree is taken whole, apart from the refusals made before
        // the loop.
        if (imbrique) return true;
        if (Parmi(e, {1, 111, 112, 173, 174, 238})) return f == 6;
        if (Parmi(e, {221, 222, 321, 322, 323})) return false;
        return true;
      case 9:
        // Mode 9 is mode 8 with more refusals. Relation 271 passes this list, then is accepted as
        // mode 8; relation 75 stops here.
        if (Parmi(e, {75, 102, 103, 104, 182, 194, 221, 222, 244, 245, 249, 252, 254, 270, 321, 322, 323}))
          return false;
        f = 8;
        continue;
      case 8:
      case 10:
      case 16:
      case 17:
        if (Parmi(e, {1, 56, 111, 112, 138, 173, 174, 230, 238})) return f == 8 || f == 10;
        if (Parmi(e, {221, 222, 321, 322, 323})) return false;
        if (e == 271 || e == 274) return f == 8 || f == 16;
        if (h == 68) return e != 319;
        if (h == 151 || (h == 205 && EstVerbe())) return !Parmi(e, {39, 142, 147, 152});
        return true;
      case 11:
        return lienFige;
      case 12:
        return (ATrait(1370) && e == 209) || ((ATrait(1421) || ATrait(2040)) && e == 92);
      case 13:
        return e == 122;
      case 14:
        return Parmi(e, {122, 215, 257});
      case 20:
        return e == 26 || e == 203;
      case 21:
      case 22: {
        bool repondu = false;
        const bool r = parTete(true, repondu);
        if (repondu) return r;
        f = 5;
        continue;
      }
      case 5:
      case 18:
      case 19: {
        bool repondu = false;
        const bool r = parTete(false, repondu);
        if (repondu) return r;
        f = 7;
        continue;
      }
      case 7:
        if (e == 3) {
          // The dependant goes on in mode 7, so its own dependants are filtered again instead of
          // being taken whole as in mode 6.
          if (modeSortie) *modeSortie = 7;
          return true;
        }
        if (Parmi(e, {14, 106, 242})) return true;
        switch (h) {
          case 45:
            return e == 209 && ArbreATraits1177EtNegation(this);
          case 71:
          case 75:
          case 76:
            return Parmi(e, {16, 158, 159, 160, 166, 202});
          case 134:
            return e == 126;
          case 205:
            if (!EstVerbe()) break;
            [[fallthrough]];
          case 151:
            return Parmi(e, {52, 53, 54, 286, 287});
          default:
            break;
        }
        // Reached by heads without a case above, including a 205 that is not a verb.
        return e == 170 && (EstCategDansListes() || DonneCategorie() == 153);
      case 23:
        return Parmi(e, {40, 122, 209});
      case 24:
        return e != 10;
      case 25:
        // Compares with the end of the head's word: if it ends at 14, a dependant starting at 6 is
        // kept and one starting at 14 is not.
        return mot && d->DonneDebut() < mot->DonneFin();
      case 26:
        return e == 295 || (e == 57 && d->mot &&
                            (d->mot->EstMotFixe(MotFixeCela) || d->mot->EstMotFixe(MotFixeCaPronDem) ||
                             d->mot->EstMotFixe(MotFixeRaison) || d->mot->EstMotFixe(MotFixeMotif)));
      case 27:
        return mot && d->DonneDebut() < mot->DonneFin() && e != 102 && e != 103;
      case 28: {
        SArbre* sujet = DonneDependantGauche(295);
        // Keeps what starts between the end of the left dependant 295 and the end of the head's
        // word. The 295 itself starts before its own end and is left out; without one, everything
        // is refused.
        return sujet && mot && d->DonneDebut() < mot->DonneFin() && d->DonneDebut() >= sujet->DonneFin();
      }
      case 29: {
        // Dependants lying wholly before the head's word are refused. The rest must start before
        // the right dependant 100, or 85 in its absence, and that one must be the fixed word
        // tested below; the strict comparison leaves it out as well.
        if (!mot || mot->DonneDebut() >= d->DonneFin()) return false;
        SArbre* x = DonneDependantDroite(100);
        if (!x) x = DonneDependantDroite(85);
        return x && x->mot && x->mot->EstMotFixe(MotFixeEtreV) && d->DonneDebut() < x->DonneDebut();
      }
      case 30:
        return Parmi(e, {26, 102, 203, 295});
      case 31:
        // Refuses only a dependant of that category standing at the very start of this node; the
        // same word further on is kept.
        return !(d->mot && d->mot->DonneCategorie() == CategConjonctionDeSubordinationQue) ||
               d->DonneDebut() != DonneDebut();
      case 32: {
        SArbre* gauche = DonneDependantGauche(295);
        SArbre* droite = DonneDependantDroite(297);
        // Filters only when both bounds exist. With the left one ending at 5 and the right one
        // starting at 12, a dependant from 5 to 12 is kept and one from 3 to 8 is dropped, as are
        // the bounds themselves.
        return !(gauche && droite && (d->DonneDebut() < gauche->DonneFin() || droite->DonneDebut() < d->DonneFin()));
      }
      default:
        return false;
    }
  }
}

// Writes the left dependants, the head's word, then the right dependants, each accepted dependant
// recursing in the same way. Work is done on the carrying node, and a coordination is handed to
// its own version.
void SArbre::EcritTexteArbre(kdt::ChaineN& texte, std::uint16_t code, EtatRenduMots& etat, bool imbrique,
                               SArbre* racine, std::uint16_t codeGroupe) {
  SArbre* porteur = DonneNoeudPorteur();
  if (porteur->EstCoordination())
    return static_cast<Coordonnant*>(porteur)->EcritTexteArbre(texte, code, etat, imbrique, racine, codeGroupe);
  // The dependants of one side in text order (a node has at most 255 links).
  auto dependants = [&](std::uint32_t cote) {
    std::array<const LienArbre*, 256> liensCote{};
    std::size_t n = 0;
    for (int i = 0; i < porteur->nbLiens && porteur->liens; ++i) {
      const LienArbre& l = porteur->liens[i];
      if ((l.indicateurs & cote) && !(l.indicateurs & kLienInterne) && l.dependant) liensCote[n++] = &l;
    }
    std::sort(
        liensCote.begin(), liensCote.begin() + static_cast<std::ptrdiff_t>(n),
        [](const LienArbre* x, const LienArbre* y) { return x->dependant->DonneDebut() < y->dependant->DonneDebut(); });
    for (std::size_t i = 0; i < n; ++i) {
      const LienArbre& l = *liensCote[i];
      std::uint16_t modeDependant = 6;
      if (porteur->EstDansGroupeRendu(l.dependant, l.relation, code, (l.indicateurs & kLienFige) != 0, imbrique, racine,
                                      codeGroupe, &modeDependant)) {
        SArbre* d = l.dependant->DonneNoeudPorteur();
        // Passing true for imbrique is what lets mode 6 take the rest of the subtree; racine and
        // codeGroupe go down unchanged.
        if (d && d->mot) d->EcritTexteArbre(texte, modeDependant, etat, true, racine, codeGroupe);
      } else {
        // Only a refused dependant sets this. One that is accepted but has no word is passed over
        // without a mark.
        etat.motsSautes = true;
      }
    }
  };
  dependants(kLienAGauche);
  if (porteur->mot) porteur->mot->AjouteFormePourMessage(texte, porteur->mot->DonneChaine(), etat, false, false, false);
  dependants(kLienADroite);
}

// This node's own word is not written here: the text comes from its links alone, left and right
// sorted together.
void Coordonnant::EcritTexteArbre(kdt::ChaineN& texte, std::uint16_t code, EtatRenduMots& etat, bool imbrique,
                                    SArbre* racine, std::uint16_t codeGroupe) {
  // Members, coordinators and the group's own dependants in text order (at most 255 links).
  std::array<const LienArbre*, 256> ordre{};
  std::size_t n = 0;
  for (int i = 0; i < nbLiens && liens; ++i)
    if (!(liens[i].indicateurs & kLienInterne) && liens[i].dependant) ordre[n++] = &liens[i];
  // Links starting at the same position keep their stored order.
  std::stable_sort(
      ordre.begin(), ordre.begin() + static_cast<std::ptrdiff_t>(n),
      [](const LienArbre* x, const LienArbre* y) { return x->dependant->DonneDebut() < y->dependant->DonneDebut(); });
  for (std::size_t i = 0; i < n; ++i) {
    const LienArbre& l = *ordre[i];
    // A member is rendered whole, as a dependant of a group is (mode 6); a
    // coordinator (a comma, «et») is always written.
    if (l.relation == 2) {
      // imbrique is passed on as received. For a top-level coordination it is false, so a member's
      // dependant 221 is still refused while its dependant 1 is kept.
      l.dependant->EcritTexteArbre(texte, 6, etat, imbrique, racine, codeGroupe);
      continue;
    }
    if (l.relation == 3) {
      if (SArbre* d = l.dependant->DonneNoeudPorteur(); d && d->mot)
        d->EcritTexteArbre(texte, 7, etat, true, racine, codeGroupe);
      continue;
    }
    std::uint16_t modeDependant = 6;
    // Other dependants belong to the group as a whole and follow the group's own mode.
    if (EstDansGroupeRendu(l.dependant, l.relation, code, (l.indicateurs & kLienFige) != 0, imbrique, racine,
                           codeGroupe, &modeDependant)) {
      SArbre* d = l.dependant->DonneNoeudPorteur();
      if (d && d->mot) d->EcritTexteArbre(texte, modeDependant, etat, true, racine, codeGroupe);
    } else {
      etat.motsSautes = true;
    }
  }
}

// Adds the note only if genre is set, the proximity-agreement setting is off, this node's gender
// has bit 1, and coordonne either has a right dependant 14 or is a coordination of gender 3, that
// is bits 1 and 2 together.
void SArbre::AjouteNoteCoordinationMixte(SArbre* coordonne, bool genre, typContexte& contexte) {
  if (!genre || !coordonne) return;
  const ReglagesFR* r = ReglagesDe(coordonne);
  if (r && r->Booleen(reglages_fr::pos::kGeneralAccepterAccDeProx)) return;
  if (!(DonneGenreLex() & 1)) return;
  // A coordination carries both genders when its members differ.
  const bool mixte = coordonne->EstCoordination() && coordonne->DonneGenreLex() == 3;
  if (!coordonne->DonneDependantDroite(14) && !mixte) return;
  contexte.AjouteTexte(" Une coordination de genre mixte, comme ");
  contexte.AjouteRefMot(coordonne->DonneNoeudPorteur()).AjouteCode(0x7);
  contexte.AjouteTexte(", demande le masculin.");
}

// On false the four outputs are left untouched; on true all of them are set.
bool SArbre::DonnePronomSelonReglage(std::uint8_t& genre, std::uint8_t& nombre, kdt::ChaineN& texte,
                                     IdReglage& reglage) {
  const std::uint8_t personne = DonnePersonne();
  if (personne != 1 && personne != 2) return false;
  const ReglagesFR* r = ReglagesDe(this);
  auto valeur = [&](reglages_fr::PositionReglage p) { return r ? r->Entier(p) : 0; };
  // The number must be exactly 1: an ambiguous value such as 3 is treated as «vous».
  if (personne == 2 && DonneNombreLex() == 1) {
    texte = kdt::ChaineN(u"\vGtu\vg");
    reglage = IdReglageFR(reglages_fr::pos::kPronomsGenreTu);
    const int v = valeur(reglages_fr::pos::kPronomsGenreTu);
    genre = v == 2 ? 2 : v == 3 ? 3 : 1;
    nombre = 1;
    return true;
  }
  const reglages_fr::PositionReglage p =
      personne == 2 ? reglages_fr::pos::kPronomsVous : reglages_fr::pos::kPronomsNous;
  texte = kdt::ChaineN(personne == 2 ? u"\vGvous\vg" : u"\vGnous\vg");
  reglage = IdReglageFR(p);
  // Value 2 gives gender 3 and number 2, value 3 gives 2 and 2, value 4 gives 3 and 1, value 5
  // gives 2 and 1. Anything else, including the 0 read without settings, gives gender 1 and number
  // 3.
  const int v = valeur(p);
  genre = (v == 2 || v == 4) ? 3 : (v == 3 || v == 5) ? 2 : 1;
  nombre = (v == 2 || v == 3) ? 2 : (v == 4 || v == 5) ? 1 : 3;
  return true;
}

// A null autre is not refused in itself: the tests on it are skipped and this node's word decides.
bool SArbre::EstNoeudLieAdmissible(SArbre* autre) {
  if (autre == this) return false;
  if (autre && autre->EstVerbe() && (autre->DonneTraitsVerbaux() & 8)) return false;
  if (!mot) return false;
  // Comes before the category tests, so a word with this memo value is accepted whatever its
  // category, even where the «nous»/«vous» exclusion below would apply.
  if (mot->DonneMemoValeur(16)) return true;
  const typCateg c = mot->DonneCategorie();
  if (c == CategPronomPersonnelLe) return true;
  if (c != CategPronomPersonnel108) return false;
  // «nous» or «vous» does not take a plural «nous» standing alone as its related node.
  return !((ArbreEstMotNousPronPers452OuNsPronPers453(this) || ArbreEstMotVousPronPers457OuVsPronPers458(this)) &&
           autre && ArbreEstMotNousPronPers1411OuNsPronPers1412(autre) && !autre->EstCoordination());
}
