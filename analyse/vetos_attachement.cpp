// The four vetoes every candidate attachment passes before its rule's test:
// the head-side and dependent-side vetoes of the context (they may also lower
// the attachment's weight and mark traits of the new node) and the two pair
// vetoes asked of the nodes. Each runs its steps in a fixed order: a step that
// accepts skips all later ones.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_veto_dependant.h"
#include "analyse/preverifications_services.h"
#include "analyse/proprietes_relations.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_symboles.h"
#include "analyse/reponses_treillis.h"
#include "analyse/sarbre.h"
#include "analyse/trace_vetos.h"
#include "constantes/groupes_categories.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_traits_regions_origines.h"
#include "reglages/services_reglages.h"

namespace {

bool Parmi(std::uint16_t v, std::initializer_list<std::uint16_t> l) {
  for (std::uint16_t x : l)
    if (x == v) return true;
  return false;
}
[[gnu::always_inline]] inline bool MotCateg(SArbre* n, typCateg c) {
  return n && n->mot && n->mot->EstCategorie(c, false);
}
[[gnu::always_inline]] inline bool MotFixe(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
[[gnu::always_inline]] inline bool Categ(SArbre* n, std::uint16_t c) { return n && n->DonneCategorie() == c; }
bool Groupe(SArbre* n, std::uint16_t g) { return n && EstCategorieDansGroupe(n->DonneCategorie(), g); }
// Trait bit b on the node; a coordination: on every member.
bool BitSoiMeme(SArbre* n, bool (*p)(SArbre*)) {
  if (p(n)) return true;
  return n->EstCoordination() && static_cast<Coordonnant*>(n)->TesteMembres(p);
}
bool ATraitSyntaxique100(SArbre* n) { return n->traits.Bit(100); }
SArbre* DernierMembre(SArbre* n) {
  return n->EstCoordination() ? static_cast<Coordonnant*>(n)->DonneDernierMembreSimple() : n;
}
SArbre* PremierMembre(SArbre* n) {
  return n->EstCoordination() ? static_cast<Coordonnant*>(n)->DonnePremierMembreSimple() : n;
}
bool MotAutreLectureFixe(SArbre* n, int f) { return n && n->mot && AAutreLectureMotFixe(n->mot, f); }

// What the vetoes ask of a node's word and record whatever the relation and
// the other node: the parser tries every rule of a pair in a row, so each is
// read once per node instead of once per rule. Kept in a table indexed by the
// node's serial number, keyed by that number, its head word (a coordination
// loads each member's word in turn) and that word's entry; a node without a
// number (made outside a parser) or with its own record is read each time. The
// words and entries of a sentence are recycled for the next one at the same
// addresses, and the numbers start again at each segment: the parser empties
// the table when it starts a segment (Analyseur::OublieVuesNoeuds).
enum : std::uint32_t {
  kT1417 = 1u << 0,
  kT1210 = 1u << 1,
  kT4057 = 1u << 2,
  kT4056 = 1u << 3,
  kT4094 = 1u << 4,
  kT4055 = 1u << 5,
  kF818 = 1u << 6,
  kF1313 = 1u << 7,
  kF406 = 1u << 8,
  kF927 = 1u << 9,
  kF105 = 1u << 10,
  kF1569 = 1u << 11,
  kF364 = 1u << 12,
  kF370 = 1u << 13,
  kF1671 = 1u << 14,
  kT1212 = 1u << 15,
  kT3786 = 1u << 16,
  kFaireV = 1u << 17,  // «faire» (verb) or «refaire»
  // Step 10 of the dependent side: the traits of an undetermined noun.
  kTIndetermine = 1u << 18,
  kNom1197 = 1u << 19,  // a noun (45) with trait 1197
};
struct VueNoeud {
  std::int32_t numero = 0;
  const Mot* mot = nullptr;
  const Lexie* lexie = nullptr;
  std::uint32_t bits = 0;
};
std::uint32_t CalculeVue(SArbre* n) {
  std::uint32_t b = 0;
  auto t = [&](std::int32_t code, std::uint32_t bit) {
    if (n->ATrait(code)) b |= bit;
  };
  auto f = [&](NoMotFixe no, std::uint32_t bit) {
    if (MotFixe(n, no)) b |= bit;
  };
  t(1417, kT1417), t(1210, kT1210), t(4057, kT4057), t(4056, kT4056), t(4094, kT4094), t(4055, kT4055), t(1212, kT1212);
  t(3786, kT3786);
  f(818, kF818), f(1313, kF1313), f(406, kF406), f(927, kF927), f(105, kF105), f(1569, kF1569), f(364, kF364),
      f(370, kF370), f(1671, kF1671);
  if (ArbreEstMotFaireVOuRefaire(n)) b |= kFaireV;
  for (std::int32_t code : {1128, 3964, 2016, 3528, 3529, 4012, 4018, 3776}) t(code, kTIndetermine);
  if (MotCateg(n, 45) && n->ATrait(1197)) b |= kNom1197;
  return b;
}
// One entry per serial number while the numbers fit the table; the table
// grows (emptied: its entries move) up to kMaxVues entries, beyond which the
// numbers share entries modulo its size. The thread's table is a plain record
// (read without an initialisation guard); its storage belongs to
// stockageVues, touched only when the table grows.
constexpr std::uint32_t kMinVues = 1024, kMaxVues = 1u << 18;
}  // namespace
struct TableVuesNoeuds {
  VueNoeud* entrees;
  std::uint32_t masque;     // size - 1; 0 before the first use
  std::uint32_t plusHaute;  // highest entry written since the table was last emptied
};
namespace {
using TableVues = TableVuesNoeuds;
thread_local TableVues vues;
thread_local std::unique_ptr<VueNoeud[]> stockageVues;
// The thread's table, through a call: the compiler keeps the address it
// returns, where it would compute the thread-local address again at each
// use of the table (twice per look-up).
[[gnu::noinline]] TableVues& TableDuFil() { return vues; }
// The table of the thread running the parser's segment, kept by the parser;
// the thread's own without a parser.
[[gnu::always_inline]] inline TableVues& TableDe(Analyseur* a) {
  return a && a->vuesNoeuds ? *a->vuesNoeuds : TableDuFil();
}
[[gnu::noinline]] void AgranditVues(TableVues& t, std::uint32_t numero) {
  std::uint32_t taille = t.entrees ? t.masque + 1 : kMinVues;
  while (taille <= numero && taille < kMaxVues) taille *= 2;
  stockageVues = std::make_unique<VueNoeud[]>(taille);
  t.entrees = stockageVues.get();
  t.masque = taille - 1;
  t.plusHaute = 0;
}
// Inlined so that each caller reads the thread's table address once.
[[gnu::always_inline]] inline std::uint32_t Vue(TableVues& table, SArbre* n) {
  const Lexie* lexie = n->mot ? n->mot->DonneLexie() : nullptr;
  if (n->numero <= 0 || n->attributs || !lexie) return CalculeVue(n);
  const auto numero = static_cast<std::uint32_t>(n->numero);
  if (numero > table.masque && table.masque < kMaxVues - 1) AgranditVues(table, numero);
  const std::uint32_t i = numero & table.masque;
  VueNoeud& v = table.entrees[i];
  if (v.numero != n->numero || v.mot != n->mot || v.lexie != lexie) {
    v.numero = n->numero;
    v.mot = n->mot;
    v.lexie = lexie;
    v.bits = CalculeVue(n);
    if (i > table.plusHaute) table.plusHaute = i;
  }
  return v.bits;
}
// The view of a tree of the analyser's pair, computed on first use; false
// when n is not that tree (a coordination's word changes as it loads each
// member's: the view is the stored word's only).
[[gnu::always_inline]] inline bool VueDeLaPaire(Analyseur* a, Analyseur::VueArbrePaire& v, SArbre* n,
                                                std::uint32_t& bits) {
  if (v.arbre != n || !v.vueGardee || v.mot != n->mot || n->attributs) return false;
  if (!v.prete) {
    v.bits = Vue(TableDe(a), n);
    v.prete = true;
  }
  bits = v.bits;
  return true;
}
// The views of the two nodes of a trial: those of the pair being tried, else
// one look-up of the thread's table.
[[gnu::always_inline]] inline void Vues(Analyseur* a, SArbre* tete, SArbre* dep, std::uint32_t& vt, std::uint32_t& vd) {
  bool t = false, d = false;
  if (a) {
    Analyseur::VueArbrePaire* p = a->vuesPaire;
    t = VueDeLaPaire(a, p[0], tete, vt) || VueDeLaPaire(a, p[1], tete, vt);
    d = VueDeLaPaire(a, p[1], dep, vd) || VueDeLaPaire(a, p[0], dep, vd);
    if (t && d) return;
  }
  TableVues& table = TableDe(a);
  if (!t) vt = Vue(table, tete);
  if (!d) vd = Vue(table, dep);
}
// The link facts of a tree of the pair being tried, computed once per pair
// (the trees' links do not change while the pair's rules are tried); another
// tree's are computed each time.
[[gnu::always_inline]] inline Analyseur::VueArbrePaire* DeLaPaire(Analyseur* a, SArbre* n) {
  if (!a) return nullptr;
  for (Analyseur::VueArbrePaire& v : a->vuesPaire)
    if (v.arbre == n) return &v;
  return nullptr;
}
enum : std::uint8_t { kFaitTrait100 = 1, kFaitNoyauDroit = 2, kFaitIntroducteur = 4, kFaitPrepositionAvant = 8 };
[[gnu::always_inline]] inline bool Trait100SoiMeme(Analyseur* a, SArbre* n) {
  Analyseur::VueArbrePaire* v = DeLaPaire(a, n);
  if (!v) return BitSoiMeme(n, ATraitSyntaxique100);
  if (!(v->faits & kFaitTrait100)) {
    v->trait100 = BitSoiMeme(n, ATraitSyntaxique100);
    v->faits |= kFaitTrait100;
  }
  return v->trait100;
}
[[gnu::always_inline]] inline SArbre* NoyauDroit(Analyseur* a, SArbre* n) {
  Analyseur::VueArbrePaire* v = DeLaPaire(a, n);
  if (!v) return n->DonneNoyauDroit(false);
  if (!(v->faits & kFaitNoyauDroit)) {
    v->noyauDroit = n->DonneNoyauDroit(false);
    v->faits |= kFaitNoyauDroit;
  }
  return v->noyauDroit;
}
[[gnu::always_inline]] inline SArbre* Introducteur(Analyseur* a, SArbre* n) {
  Analyseur::VueArbrePaire* v = DeLaPaire(a, n);
  if (!v) return n->DonneIntroducteur();
  if (!(v->faits & kFaitIntroducteur)) {
    v->introducteur = n->DonneIntroducteur();
    v->faits |= kFaitIntroducteur;
  }
  return v->introducteur;
}

// DonneDependantDroite(a) || DonneDependantDroite(b), in one walk of the
// right links from the rightmost.
bool ADependantDroite(SArbre* n, std::uint16_t a, std::uint16_t b) {
  if (n->ATraitSyntaxique(53) && n->DonneCategorie() != 520) return false;
  const SArbre* p = n->DonneNoeudPorteur();
  bool vuA = false, vuB = false;
  for (int i = p->nbLiens - 1; i >= 0 && (p->liens[i].indicateurs & kLienADroite); --i) {
    const LienArbre& l = p->liens[i];
    if (l.relation == a && !vuA) {
      if (l.dependant) return true;
      vuA = true;
    }
    if (l.relation == b && !vuB) {
      if (l.dependant) return true;
      vuB = true;
    }
  }
  return false;
}

}  // namespace

// ---- Head side ---------------------------------------------------------------------------------

// Flattened, as the dependent-side veto below: its steps of this file make
// one frame (every trial asks both).
[[gnu::flatten]] bool ContexteAnalyse::EstTeteIncompatible(SArbre* tete, SArbre* dep, std::uint16_t r,
                                                            bool teteAGauche) {
  const bool incidente = EstRelationIncidente(r);
  std::uint32_t vt, vd;
  Vues(analyseur, tete, dep, vt, vd);
  // 1
  if (!incidente) {
    if (vt & kNom1197) return TraceVetos::Refuse("1");
    if ((vt & kT4055) && !(vt & (kF364 | kF370))) return TraceVetos::Refuse("1");
  }
  // 2
  if (teteAGauche && r != 2 && r != 3 && !tete->EstCoordination() && ADependantDroite(tete, 210, 211)) return TraceVetos::Refuse("2");
  // 3
  if (tete->traits.Bit(53) && r != 322) return TraceVetos::Refuse("3");
  // 4
  if (tete->traits.Bit(124) && (tete->poids < 96 || dep->poids < 96)) return TraceVetos::Refuse("4");
  // 5
  if (MotCateg(tete, 129) && MotAutreLectureFixe(tete, 431)) return TraceVetos::Refuse("5");
  // 6
  if (tete->traits.Bit(118) && r != 271 && r != 94 && !tete->DonneDependantDroite(271) &&
      !tete->DonneDependantDroite(94))
    return TraceVetos::Refuse("6");
  // 7
  if (!(r == 56 || r == 2 || (r == 9 && (tete->ATrait(2165) || tete->ATrait(2658))))) {
    if (dep->traits.Bit(43)) return false;
    if (dep->traits.Bit(44)) {
      if (r == 92) {
        PropageTrait(this, 44, tete);
      } else {
        MultipliePoids(108);
        EnleveTrait(44);
      }
    } else if (r == 142) {
      SArbre* x = tete->DonneDependant(142);
      if (x && !MotFixe(x, 1495)) return TraceVetos::Refuse("7");
    }
  }
  // 8
  if (!dep->EstCoordination() && dep->traits.Bit(51) && !dep->traits.Bit(52) && !tete->InterrogePhraseAuDebut() &&
      dep->InterrogePhraseAuDebut() && !dep->TermineLaPhrase(this))
    return TraceVetos::Refuse("8");
  // 9
  if (tete->traits.Bit(85) && (!teteAGauche || !Parmi(r, {271, 225, 92, 94}))) return TraceVetos::Refuse("9");
  // 10
  if (vt & kF818) return r != 249 && TraceVetos::Refuse("10");
  // 11
  if (Trait100SoiMeme(analyseur, tete)) return !(MotCateg(dep, 8) || MotFixe(dep, 1440)) && TraceVetos::Refuse("11");
  // 12, 13
  if (tete->traits.Bit(42)) return TraceVetos::Refuse("12");
  if (tete->traits.Bit(102) && r == 203) return TraceVetos::Refuse("13");
  // 14
  if (tete->traits.Bit(98) && tete->DonneDebut() < dep->DonneDebut()) {
    const bool finitAvecMot = tete->FinitAvecSonMot(true);
    if (finitAvecMot && dep->TermineLaPhrase(this)) return TraceVetos::Refuse("14");
    if (!finitAvecMot && (DonneProprieteRelation(r) & 0x2)) return TraceVetos::Refuse("14");
  }
  // 15
  if (tete->EstVerbe() || MotCateg(tete, 205)) {
    if (dep->traits.Bit(97)) return TraceVetos::Refuse("15");
    if (dep->traits.Bit(117)) {
      if (dep->EstCoordination()) return TraceVetos::Refuse("15");
      MultipliePoids(44);
      BloqueTrait(117);
    }
  } else if (dep->traits.Bit(117)) {
    if (tete->ATrait(1426)) {
      MultipliePoids(44);
      BloqueTrait(117);
    } else if ((MotCateg(dep, 45) || MotCateg(dep, 68)) &&
               (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbe(m); }, nullptr) ||
                tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategorieExacte205(m); }, nullptr) ||
                tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategParticipePasse208(m); }, nullptr))) {
      MultipliePoids(108);
    }
  }
  // 16
  if ((vt & kT1417) || Categ(tete, 709)) {
    if (!teteAGauche && !(MotCateg(dep, 179) || MotCateg(dep, 177) || MotCateg(dep, 178) || MotCateg(dep, 184)))
      return TraceVetos::Refuse("16");
    if (!(incidente || r == 221 || r == 222 || r == 322)) return TraceVetos::Refuse("16");
  }
  // 17, 18
  if (MotCateg(tete, 68) && tete->ATrait(1210)) return TraceVetos::Refuse("17");
  if ((vt & kF105) && (!teteAGauche || !incidente)) return TraceVetos::Refuse("18");
  // 19
  if (r == 152) {
    if (tete->EstCoordination()) {
      if (tete->ADejaRelation(152)) return TraceVetos::Refuse("19");
      if (static_cast<Coordonnant*>(tete)->ChercheUnMembre([](SArbre* m) { return m->ADejaRelation(152); }))
        return TraceVetos::Refuse("19");
    } else if (SArbre* x = tete->DonneDependant(152)) {
      SArbre* noyau = tete->DonneNoyauDroit(false);
      const bool douteuse =
          !EstEnDebutDePhrase(x) || !dep->TermineLaPhrase(this) || !x->NoyauDroitEstVirgule() ||
          !dep->NoyauGaucheEstVirgule() ||
          (noyau && (Categ(noyau, 45) || Categ(noyau, 68) || Groupe(noyau, 631)) &&
           (noyau->DonneNombreLex() & dep->DonneNombreLex()) && (noyau->DonneGenreLex() & dep->DonneGenreLex())) ||
          EstRelationIncidente(x->DonneCodeRelationMere());
      if (douteuse &&
          (teteAGauche || x->DonneDebut() != dep->DonneFin() || (!x->EstCoordination() && !dep->EstCoordination())))
        return TraceVetos::Refuse("19");
    }
  }
  // 20
  if (MotCateg(tete, 725) && !tete->MotDansSegmentFormateGenre1(false)) {
    if (tete->traits.Bit(31)) {
      if (!(EstEnDebutDePhrase(tete) || tete->traits.Bit(30) || r == 173)) return TraceVetos::Refuse("20");
    } else if (!(EstEnFinDePhrase(tete, this) || r == 174)) {
      return TraceVetos::Refuse("20");
    }
  }
  if (!teteAGauche) {
    // 21
    if (r != 122 && tete->traits.Bit(79)) return TraceVetos::Refuse("21");
    if (tete->traits.Bit(72) && !Parmi(r, {75, 104, 222, 254, 288, 309})) return TraceVetos::Refuse("21");
    if (tete->traits.Bit(64) && r != 103 && tete->DonneDependant(295)) return TraceVetos::Refuse("21");
  } else {
    // 22
    if (Categ(dep, 406)) {
      SArbre* d = dep->DonneDependantGauche(122);
      if (!d) d = dep->DonneDependantGauche(199);
      if (!d) d = dep->DonneDependantGauche(202);
      if (d && Groupe(d, 582) && !d->DonneDependantGauche(255) && tete->TesteNoyauDroit([](SArbre* n) {
            if (MotFixe(n, 328) && !n->traits.Bit(20)) return true;
            return Categ(n, 249) && MotFixe(n, 262) && n->DependantsTousParmiCodes(false, {249});
          }))
        return TraceVetos::Refuse("22");
    }
    // 23
    if (MotCateg(dep, 51) && MotFixe(dep, 42)) {
      Mot* w = dep->mot->TrouveMotADroite(
          [](Mot* m) { return m->EstCategorie(45, false) && (m->ATrait(1122) || m->ATrait(1123) || m->ATrait(2128)); },
          false, true);
      if (w) {
        const ContextePerso* perso = w->DonneContextePerso();
        if (w->DonneGenre() == dep->DonneGenreLex() || w->ATrait(2028) ||
            (perso && EstRegionQuebecCanada(perso) && w->ATrait(2029)) ||
            (perso && EstHabiletePasMaxEtOptionSansBit2(perso)))
          return TraceVetos::Refuse("23");
      }
    }
    // 24
    if (tete->EstCoordination() && static_cast<Coordonnant*>(tete)->NbMembres == 2) {
      auto* coordination = static_cast<Coordonnant*>(tete);
      if (MotCateg(coordination->DonnePremierMembreSimple(), 63) &&
          MotFixe(coordination->DonneDernierMembreSimple(), 1168) && !incidente && r != 147 && dep->mot &&
          !Parmi(dep->mot->DonneCategorie(), {1, 176, 177, 178, 179, 180, 184, 188, 189, 190, 191, 193, 194, 196, 197}))
        return TraceVetos::Refuse("24");
    }
    // 25
    if (dep->traits.Bit(7) && !dep->traits.Bit(8) && tete->EstVerbe() && !tete->traits.Bit(8) &&
        tete->ChercheDansDependantsDroite(
            [](SArbre* n) { return n->EstVerbe() && n->traits.Bit(8) && !n->traits.Bit(7); }, true))
      return TraceVetos::Refuse("25");
    // 26
    if (r != 40 && (vt & kT3786) && tete->EstImmediatementAvant(dep, false) && ArbreEstAutonymeCite(dep)) return TraceVetos::Refuse("26");
    // 27
    if ((vt & kF1671) && Categ(dep, 390) && (MotFixe(dep, 1404) || MotFixe(dep, 1402)) &&
        dep->DependantsGaucheTousParmiCodes(false, {245}) &&
        tete->ChercheDansDependantsDroiteAvecRelation(
            [](SArbre* n, std::uint16_t rel) { return rel == 64 && MotCateg(n, 42) && n->FinitAvecSonMot(false); },
            true))
      return TraceVetos::Refuse("27");
  }
  // 28
  if ((vd & kF1313) && Categ(dep, 390)) {
    SArbre* a = dep->DonneDependantGauche(151);
    SArbre* t = dep->DonneDependantGauche(122);
    if (a && MotFixe(a, 146) && a->DonneNombreLex() == 1 && t && t->ATrait(1066) && t->mot &&
        t->MotDrapeauMorpho0() && t->DonneNombreLex() == 1 && t->EstImmediatementAvant(a, false) &&
        a->EstImmediatementAvant(dep, false) && dep->DependantsDroiteTousParmiCodes(false, {321, 261})) {
      if (!teteAGauche) return TraceVetos::Refuse("28");
      if (!MotFixe(tete, 1605) && !MotFixe(tete, 843)) return TraceVetos::Refuse("28");
    }
  }
  // 29
  // (Its colon may announce its number: «N° : 12345».)
  return r != 45 && r != 138 && (vt & kT4094) && !tete->DonneDependantDroite(45) && !tete->DonneDependantDroite(138) &&
         TraceVetos::Refuse("29");
}

// ---- Dependent side ----------------------------------------------------------------------------

[[gnu::flatten]] bool ContexteAnalyse::EstDependantIncompatible(SArbre* dep, SArbre* tete, std::uint16_t r,
                                                                 bool teteAGauche) {
  static const TraitsLexicaux kMasque2 =
      MasqueTrait(88) | MasqueTrait(89) | MasqueTrait(90) | MasqueTrait(92) | MasqueTrait(103);
  std::uint32_t vt, vd;
  Vues(analyseur, tete, dep, vt, vd);
  // 1-4
  if (r != 9 && r != 52 && dep->traits.Bit(64)) return TraceVetos::Refuse("1");
  if ((r == 12 || r == 56 || r == 230 || r == 231) && dep->ATraitsSyntaxiquesDuMasque(kMasque2)) return TraceVetos::Refuse("2");
  if (dep->traits.Bit(118) && !dep->DonneDependantDroite(271) && !dep->DonneDependantDroite(94)) return TraceVetos::Refuse("3");
  if (r == 168) {
    SArbre* x = tete->DonneDependant(168);
    if (x && (!CommenceLaPhrase(x) || !dep->TermineLaPhrase(this))) return TraceVetos::Refuse("4");
  }
  // 5-7
  if (dep->traits.Bit(42)) return r != 242 && TraceVetos::Refuse("5");
  if (dep->traits.Bit(124) && (dep->poids < 96 || tete->poids < 96)) return TraceVetos::Refuse("6");
  if (Categ(dep, 689)) return !Parmi(r, {2, 62, 150, 152}) && TraceVetos::Refuse("7");
  // 8
  if (Trait100SoiMeme(analyseur, dep)) return TraceVetos::Refuse("8");
  if (dep->traits.Bit(102) && tete->DonneDependantGauche(203) && !tete->traits.Bit(7)) return TraceVetos::Refuse("8");
  // 9
  if (dep->traits.Bit(105)) {
    if (r != 115 && r != 97) return TraceVetos::Refuse("9");
    if (MotCateg(dep, 51) && !MotCateg(tete, 129) && !MotCateg(tete, 131)) return TraceVetos::Refuse("9");
  }
  // 10: undetermined nouns
  if (MotCateg(dep, 45) && !Groupe(dep, 630) && !dep->DonneDependantGauche(122) &&
      (dep->traits.Bit(79) || (vd & kTIndetermine) || dep->DonneDependantGauche(215))) {
    if (dep->DonneDependantGauche(249) &&
        (dep->ATrait(4018) || (dep->ATrait(3776) && MotCateg(tete, 151) && tete->traits.Bit(8))))
      return false;
    // a number as quantity (215) determines the noun as the amount (199) does
    SArbre* quantite = dep->DonneDependantGauche(215);
    const bool nombre = quantite && (quantite->DonneCategorie() == 69 || quantite->DonneCategorie() == 71);
    if (!nombre && !ArbreEstDeterminationSuffisante(tete, dep, r, true)) return TraceVetos::Refuse("10");
  }
  // 11, 12
  if ((vt & kF1569) && (vd & kF927) && !dep->EstDetermine()) return TraceVetos::Refuse("11");
  if (dep->traits.Bit(106) && !tete->traits.Bit(4)) return TraceVetos::Refuse("12");
  if (dep->traits.Bit(71) && !(r == 157 && (Groupe(dep, 613) || Categ(dep, 271)))) return TraceVetos::Refuse("12");
  if (dep->traits.Bit(38)) return TraceVetos::Refuse("12");
  // 13
  if (dep->traits.Bit(72) && r != 230 && r != 231 && r != 56) return TraceVetos::Refuse("13");
  if (r == 9 && Categ(dep, 45) && tete->mot && tete->mot->EstCategorie151Ou204A208() &&
      tete->DonneDebut() < dep->DonneDebut()) {
    SArbre* d151 = dep->DonneDependantGauche(151);
    Mot* plus =
        d151 && d151->mot ? d151->mot->TrouveMotAGauche(EstMotPlusAdvComparOuMoinsAdvCompar, false, true) : nullptr;
    if (plus) {
      SArbre* d26 = tete->DonneDependantDroite(26);
      if (tete->DependantsDroiteTousParmiCodes(false, {26, 65}) && !d26) return TraceVetos::Refuse("13");
      if (tete->DonneDependantGauche(203) && d26 && d26->mot && d26->mot->DonneDebut() != plus->DonneDebut())
        return TraceVetos::Refuse("13");
    }
  }
  if (r != 15 && (vd & kNom1197)) return TraceVetos::Refuse("13");
  // 14: «cesse»
  if (vd & kF818) {
    if (r == 15) return !dep->EstSansDependantPropre(false) && TraceVetos::Refuse("14");
    if (r == 9) return !((vt & kF1569) && dep->DonneDependantGauche(249)) && TraceVetos::Refuse("14");
    return TraceVetos::Refuse("14");
  }
  // 15
  if ((vd & kT1417) || Categ(dep, 709)) {
    if (!teteAGauche) return TraceVetos::Refuse("15");
    if ((Categ(dep, 45) || Categ(dep, 709)) && !(r == 40 || EstRelationIncidente(r))) return TraceVetos::Refuse("15");
    if (Categ(dep, 51) && r != 150) return TraceVetos::Refuse("15");
  }
  // 16
  if (Categ(dep, 404) || Categ(dep, 406)) {
    SArbre* noyau = tete->DonneNoyauDroit(false);
    if (noyau && noyau != tete && noyau->mot && tete->mot && noyau->DonneNoMotTete() != tete->DonneNoMotTete() &&
        noyau->ATrait(1421) && noyau->EstDetermine())
      return TraceVetos::Refuse("16");
  }
  // 17
  if (MotCateg(dep, 725) && !dep->MotDansSegmentFormateGenre1(false) &&
      ((!dep->traits.Bit(31) && !EstEnFinDePhrase(dep, this)) || (!dep->traits.Bit(30) && !EstEnDebutDePhrase(dep))))
    return TraceVetos::Refuse("17");
  // 18
  if ((dep->mot && (dep->mot->AAttributStyle2() || dep->mot->AAttributStyle3())) &&
      (Categ(dep, 69) || Categ(dep, 70) || Categ(dep, 45)) && r != 300 && RegleNombreEnStyle(this, tete, dep))
    return TraceVetos::Refuse("18");

  if (teteAGauche) {
    // 19
    SArbre* h = DernierMembre(tete);
    SArbre* d = PremierMembre(dep);
    SArbre* n = nullptr;
    // The facts of the trees come before the searches of other readings.
    if (d && d->MotADrapeauMorpho4(true)) {
      n = NoyauDroit(analyseur, h);
      if (n && r != 40 &&
          ((MotCateg(n, 45) && (n->ATrait(1205) || n->ATrait(1192) || n->ATrait(3743))) ||
           (Groupe(d, 632) && MotCateg(n, 51) && MotAutreLectureFixe(n, 1466))) &&
          ((MotCateg(d, 45) && d->ATrait(372) && !d->AInfoFlexion(1641) && !d->AInfoFlexion(1460)) ||
           d->AAutreLectureMemeEtendue(
               [](Mot* m, void*) {
                 return m->EstCategorie(45, false) && m->ATrait(372) && !m->DonneInfoFlexion(1641) &&
                        !m->DonneInfoFlexion(1460);
               },
               nullptr) ||
           d->ATrait(3595) || d->ATrait(3831) ||
           d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->ATrait(3595) || m->ATrait(3831); }, nullptr)))
        return TraceVetos::Refuse("19.1");
    }
    if (d) {
      SArbre* intro = Introducteur(analyseur, dep);
      if (MotFixe(intro, 1445) && intro->EstImmediatementAvant(d, false) &&
          d->AAutreLectureMemeEtendue(
              [](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesEgal32SaufOrigine1A5(m); }, nullptr) &&
          h->TesteNoyauAvecValeur([](SArbre* x, std::uint16_t rel) {
            return (rel == 311 || rel == 312) && Categ(x, 63) && x->EstSansDependantPropre(false) &&
                   x->DonneNombreLex() == 1 && x->DonneGenreLex() == 1;
          }))
        return TraceVetos::Refuse("19.2");
    }
    if (d && Categ(d, 436)) {
      if (!n) n = h->DonneNoyauDroit(false);
      SArbre* intro = d->DonneIntroducteur();
      if ((MotFixe(intro, 1432) || MotFixe(intro, 1430)) && n && n->ATrait(1050)) return TraceVetos::Refuse("19.3");
    }
    if (d && Categ(d, 419) && h->TesteNoyauDroit([](SArbre* x) {
          return MotFixe(x, 1569) && Parmi(x->DonneCategorie(), {488, 490, 491});
        }))
      return TraceVetos::Refuse("19.4");
    if (dep->traits.Bit(7) && tete->TrouveDansDependantsDroite(ArbreEstCategDeuxPoints, false, true)) BloqueTrait(7);
    if (tete->EstVerbe() && dep->EstVerbe() && dep->DonneDependantGauche(147) && r != 230) return TraceVetos::Refuse("19.6");
    if (Categ(dep, 45) && (dep->DonneGenreLex() & 1) && !ArbreEstLectureDouteuse(dep) && dep->mot &&
        !dep->mot->EstOrigineEntre1Et5(false)) {
      SArbre* p = tete->DonneDependantDroite(292);
      if (p && (MotFixe(p, 1366) || MotFixe(p, 8)) && p->DonneGenreLex() == 1 && p->EstImmediatementAvant(dep, false) &&
          p->DependantsTousParmiCodes(true, {122}))
        return TraceVetos::Refuse("19.7");
    }
    // 20
    if (Categ(dep, 286) && dep->TrouveMotSuivant([](Mot* m) { return m->EstMotFixe(187); })) return TraceVetos::Refuse("20");
    // 21
    if (r != 44 && Categ(dep, 510)) {
      SArbre* det = dep->DonneDependantGauche(122);
      const bool t = dep->AInfoFlexionSauf(1645) ? (det && det->ATrait(1066))
                                                 : (dep->AInfoFlexion(1674) && dep->FinitAvecSonMot(true));
      if (t && tete->ChercheDansDependantsDroite(
                   [](SArbre* x) {
                     if (!x->ATrait(1177) || !(x->ATrait(1127) || x->ATrait(1247))) return false;
                     if (!x->DependantsGaucheTousParmiCodes(false, {122, 151})) return false;
                     if (x->DonneDependantGauche(317) || x->DonneDependantDroite(209)) return false;
                     SArbre* d94 = x->DonneDependantDroite(94);
                     return !(d94 && d94->DonneCategorie() == 405);
                   },
                   true))
        return TraceVetos::Refuse("21");
    }
    // 22
    if (Categ(dep, 510) && r != 98) {
      SArbre* det = dep->DonneDependantGauche(122);
      if (det && det->ATrait(1064) && dep->DonneNombreLex() == 2 &&
          tete->ChercheDansDependantsDroiteAvec(
              [](SArbre* x, SArbre* o) { return Categ(x, 285) && (x->DonneGenreLex() & o->DonneGenreLex()); }, dep,
              true))
        return TraceVetos::Refuse("22");
    }
  } else {
    // 23
    if (r != 180 && dep->traits.Bit(29)) return TraceVetos::Refuse("23");
    // 24
    if (Categ(dep, 71) && dep->MotADrapeauMorpho4(false) && dep->EstSansDependantPropre(true) &&
        (r == 122 || r == 199 || r == 215))
      return TraceVetos::Refuse("24");
    // 25
    if (dep->AInfoFlexion(1664) && dep->FinitAvecSonMot(false) && !tete->DebuteAvecSonMot(false) &&
        tete->TesteNoyauGauche([](SArbre* x) { return MotFixe(x, 770) || MotFixe(x, 758); }))
      return TraceVetos::Refuse("25");
    // 26
    if (r == 122 && tete->traits.Bit(101) && !MotCateg(dep, 71) && !ArbreEstDeterminantTrait1064Singulier(dep))
      return TraceVetos::Refuse("26");
    if (r != 40 && dep->EstImmediatementAvant(tete, false) && (vd & kT3786) && tete->EstAutonyme(false)) return TraceVetos::Refuse("26");
  }
  // 27
  if (dep->traits.Bit(56) && !(r == 180 && tete->traits.Bit(52))) return TraceVetos::Refuse("27");
  // 28
  if (MotCateg(dep, 51)) {
    if (dep->ATrait(974)) {
      SArbre* d25 = dep->DonneDependantDroite(25);
      if (MotCateg(d25, 30)) return TraceVetos::Refuse("28");
    }
    if (MotFixe(dep, 105) && !(r == 150 && Categ(tete, 68))) return TraceVetos::Refuse("28");
    if (MotFixe(dep, 38) && r != 150 && r != 152) {
      if (r != 9) return TraceVetos::Refuse("28");
      if (vt & kF1671) return TraceVetos::Refuse("28");
    }
  }
  // 29
  if (MotCateg(dep, 129) && MotAutreLectureFixe(dep, 431) && r != 297) return TraceVetos::Refuse("29");
  // 30 (relation 9 goes on with step 31)
  if (dep->mot && dep->MotDrapeauMorpho2() && (MotFixe(dep, 459) || MotFixe(dep, 1417))) {
    if (r != 9) return TraceVetos::Refuse("30");
  } else if (r != 9) {
    if ((vt & kFaireV) && (MotFixe(dep, 784) || MotFixe(dep, 39)) && (dep->DonneNombreLex() & 1) &&
        dep->DependantsTousParmiCodes(true, {249, 122, 147})) {
      SArbre* det = dep->DonneDependantGauche(122);
      if (det && det->ATrait(1066)) return TraceVetos::Refuse("30");
    }
    if (dep->traits.Bit(55)) return false;
  }
  // 31
  if (dep->traits.Bit(99)) {
    if (MotCateg(dep, 208)) {
      SArbre* sujet = tete->DonneDependantGauche(295);
      if (!(r == 9 && (vt & kF1671) && Categ(sujet, 122))) return TraceVetos::Refuse("31");
    }
    if (dep->EstVerbe()) return TraceVetos::Refuse("31");
  }
  // 32
  if (Categ(dep, 5) && dep->mot && dep->mot->EstOrigineEntre1Et5(true) && dep->traits.Bit(34) &&
      (!CommenceLaPhrase(dep) || !dep->MotCommenceParMajuscule()))
    return TraceVetos::Refuse("32");
  // 33
  if (r != 224 && (vd & kT1210)) return TraceVetos::Refuse("33");
  // 34
  bool versEtape36 = false;
  if (dep->traits.Bit(45)) {
    if (r == 9) {
      versEtape36 = true;
    } else if (!dep->DonneDependantDroite(94)) {
    } else if (r == 2) {
      PropageTrait(this, 45, tete);
      versEtape36 = true;
    } else if (dep->ATrait(2532)) {
      const unsigned v = dep->DonneValeurTraitOctet(2532);
      if (v != 128) MultipliePoids(FacteurDePourcentage(v * 100 / 128));
    }
  }
  // 35
  if (!versEtape36 && (r == 122 || r == 215) &&
      (dep->DonneDependantDroite(180) || dep->DonneDependantDroite(147) || dep->DonneDependantDroite(188) ||
       dep->DonneDependantDroite(189)))
    return TraceVetos::Refuse("35");
  // 36
  if (Categ(dep, 35) && dep->ATrait(1327)) {
    if (!teteAGauche || r != 42) return TraceVetos::Refuse("36");
    if (!(Categ(tete, 100) || Categ(tete, 69) || MotFixe(tete, 1278) || MotFixe(tete, 6) || MotFixe(tete, 744) ||
          MotFixe(tete, 748) || MotFixe(tete, 1090)))
      return TraceVetos::Refuse("36");
  }
  // 37
  if (dep->traits.Bit(13)) {
    if (r == 9) {
      if (tete->DonneCoocsSelon(1, 2619, 0) || tete->DonneCoocsSelon(4, 2619, 0) || tete->DonneCoocsSelon(6, 2619, 0))
        BloqueTrait(11);
      else
        return TraceVetos::Refuse("37");
    } else if (r == 2) {
      BloqueTrait(11);
    } else {
      return TraceVetos::Refuse("37");
    }
  }
  // 38
  if (vd & kF406) {
    if (r == 147 && ArbreEstCategNom45EtTrait1114Ou1117Ou1118(tete)) return TraceVetos::Refuse("38");
    SArbre* sujet = tete->DonneDependantGauche(295);
    if (MotFixe(tete, 1774) && sujet && (MotFixe(sujet, 1497) || MotCateg(sujet, 119)) &&
        tete->ChercheDependantDroiteParTest(
            [](SArbre* x) { return (Categ(x, 510) || Categ(x, 406)) && ArbreEstCategNom45EtTrait1114Ou1117Ou1118(x); },
            true))
      return TraceVetos::Refuse("38");
  }
  // 39
  if (r == 147) {
    if (SArbre* x = tete->DonneDependant(147)) {
      if (!tete->EstVerbe() || !Categ(dep, 341) || !Categ(x, 341)) return TraceVetos::Refuse("39");
      if (teteAGauche) {
        if (x->mot && tete->mot && x->mot->DonneFin() > tete->mot->DonneDebut()) return TraceVetos::Refuse("39");
        if (!EvalueVerbeEtSujet(dep, false, true)) return TraceVetos::Refuse("39");
      } else {
        if (x->mot && tete->mot && tete->mot->DonneFin() > x->mot->DonneDebut()) return TraceVetos::Refuse("39");
        if (!EstExpressionVerbaleAutonome(tete, dep)) return TraceVetos::Refuse("39");
      }
    }
    if (dep->EstCoordinationGenre1() && static_cast<Coordonnant*>(dep)->NbMembres == 2 && dep->EstVerbe()) return TraceVetos::Refuse("39");
  }
  // 40
  if (Categ(dep, 45) && (MotFixe(dep, 957) || MotFixe(dep, 877) || MotFixe(dep, 863))) {
    if (dep->DonneDependantDroite(45)) return TraceVetos::Refuse("40");
    SArbre* d40 = dep->DonneDependantDroite(40);
    if (d40 && d40->AInfoFlexionSauf(1711)) return TraceVetos::Refuse("40");
    SArbre* d92 = dep->DonneDependantDroite(92);
    if (Categ(d92, 406) && d92->AInfoFlexionSauf(1711) && d92->DependantsTousParmiCodes(false, {249, 45})) return TraceVetos::Refuse("40");
  }
  // 41
  if (!teteAGauche && MotFixe(dep, 1408) && dep->DonneNombreLex() == 1 && dep->DonneGenreLex() == 1 &&
      dep->mot->ATraitRegionalAssocie(58))
    return TraceVetos::Refuse("41");
  // 42-44
  if (dep->traits.Bit(91) && (!tete->EstVerbe() || !tete->traits.Bit(8))) return TraceVetos::Refuse("42");
  if (Categ(dep, 330) && MotFixe(dep, 371) && !dep->DonneDependantGauche(25)) return TraceVetos::Refuse("43");
  if (dep->traits.Bit(115) && !(r == 9 && MotFixe(tete, 1679))) return TraceVetos::Refuse("44");
  // 45: P the rightmost head of the left-hand tree, Q the leftmost head of the right-hand one
  SArbre* gauche = teteAGauche ? tete : dep;
  SArbre* droite = teteAGauche ? dep : tete;
  SArbre* p = NoyauDroit(analyseur, gauche);
  SArbre* q = p && p->mot ? droite->DonneNoyauGauche() : nullptr;
  if (r != 151 && MotCateg(p, 51) && MotCateg(q, 45) && (p->DonneGenreLex() & q->DonneGenreLex())) {
    if (MotFixe(p, 42) && q->ATrait1122Ou1123Ou2128()) return TraceVetos::Refuse("45");
    if (MotFixe(p, 132) && q->ATrait1168Ou1169()) return TraceVetos::Refuse("45");
    if (MotFixe(p, 145) && q->ATrait(3930)) return TraceVetos::Refuse("45");
  }
  // 46: bit 8 of P's fourth flag word against bit 9 of Q's
  if (q && q->mot && p->mot->EstDrapeauEtat8() != q->mot->EstDrapeauEtat9()) return TraceVetos::Refuse("46");
  // 47
  if (r == 9 && MotFixe(tete, 1641) && MotAutreLectureFixe(tete, 1647)) {
    SArbre* d62 = dep->DonneDependantGauche(62);
    if (d62 && d62->mot && d62->mot->AIndicateurs(32)) return TraceVetos::Refuse("47");
  }
  // 48-50
  if (r != 210 && (vd & kT4057) && !(vd & kF364)) return TraceVetos::Refuse("48");
  if (r != 211 && (vd & kT4056) && !(vd & kF370)) return TraceVetos::Refuse("48");
  if ((vd & kT4094) && !dep->DonneDependantDroite(45) && !dep->DonneDependantDroite(138))
    return TraceVetos::Refuse("49");
  if (dep->traits.Bit(125) &&
      !(MotCateg(tete, 205) && (tete->ATrait(2671) || tete->ATrait(4402) || tete->ATrait(2026) || tete->ATrait(2025))))
    return TraceVetos::Refuse("50");
  // 51
  if (r != 92) {
    SArbre* intro = Introducteur(analyseur, dep);
    if (MotFixe(intro, 463) && intro->DonneDependantGauche(25)) return TraceVetos::Refuse("51");
  }
  // 52
  if (Categ(dep, 510) && dep->ChercheDansDependantsGauche([](SArbre* x) { return MotFixe(x, 302); }, false, true))
    return TraceVetos::Refuse("52");
  return false;
}

// ---- Pair vetoes asked of the nodes --------------------------------------------------------------

namespace {

[[gnu::always_inline]] inline std::uint32_t VueDuDependant(Analyseur* a, SArbre* n, Analyseur::VueArbrePaire* paire) {
  std::uint32_t bits;
  if (paire && VueDeLaPaire(a, *paire, n, bits)) return bits;
  return Vue(TableDe(a), n);
}

// A noun or proper-noun reading ends right where the reading starts, and its
// group, over the determiners and adjectives before it, starts the sentence
// or follows a comma: a subject, not a noun inside a label or after another
// group («le cas de BSD la nouvelle licence à 3 clauses»).
bool EstApresSujetNomOuNomPropre(const Mot* m) {
  Mot* g = m->TrouveMotAGauche([](Mot* w) { return w->EstCategorie(45) || w->EstCategorie(68); }, false, false);
  if (!g || g->DonneFin() != m->DonneDebut()) return false;
  while (Mot* w = g->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(53) || x->EstCategorie(51); }, false, false))
    g = w;
  return EstMotEnDebutDePhrase(g) || g->TrouveMotAGauche(EstCategVirgule, false, false);
}

// A preposition right before a dependant, as `EstPrepositionDeAOuAutre`, but
// an adjective homograph («sur», «sauf») does not hide a preposition of
// category 4: the word stays a preposition before a determiner.
bool EstPrepositionAvantDependant(Mot* m) {
  if (EstPrepositionDeAOuAutre(m)) return true;
  if (!m || !m->EstCategorie(4) || m->ATrait(423) || m->EstDrapeauMorpho0()) return false;
  auto rivalNonAdjectif = [](Mot* a, Mot* b) { return !a->EstCategorie(51) && SontFormesCompatibles(a, b); };
  return m->TrouveAutreLectureSelonMot(rivalNonAdjectif, false, false) == nullptr;
}

// A form of «avoir», or a plural form of «être», before a participle.
bool EstAuxiliaireAvantParticipe(Mot* m) {
  return m->EstMotFixe(MotFixeAvoir) || (m->EstMotFixe(MotFixeEtreV) && m->DonneNombre() == 2);
}
bool EstAdverbeDeParticipe(Mot* m) { return m->EstCategorie(35) || m->EstCategorie(21); }
// Such a form, or an adverb after one over at most `adverbes` adverbs: every
// reading ending before an adverb is tried («n'a jamais» also reads «à jamais»).
bool EstAuxiliaireSurAdverbes(Mot* m, int adverbes) {
  if (EstAuxiliaireAvantParticipe(m)) return true;
  // The subject inverted after the auxiliary («as-tu vu», «a-t-il vu»).
  if (m->EstCategorie(113))
    return m->TrouveMotAGaucheSelonFonction([](Mot* g) { return EstAuxiliaireAvantParticipe(g); }, false, true) !=
           nullptr;
  if (adverbes == 0 || !EstAdverbeDeParticipe(m)) return false;
  const auto avant = [adverbes](Mot* g) { return EstAuxiliaireSurAdverbes(g, adverbes - 1); };
  return m->TrouveMotAGaucheSelonFonction(avant, false, true) != nullptr;
}
bool EstAuxiliaireSurDeuxAdverbes(Mot* m) { return EstAuxiliaireSurAdverbes(m, 2); }

// The pair veto of the dependant n; `paire`, when not null, keeps n's facts
// for the other rules of the pair under trial of `analyseur`.
[[gnu::always_inline]] inline bool VetoDependant(Analyseur* analyseur, SArbre* n, SArbre* tete, std::uint16_t c,
                                                 bool teteADroite, Analyseur::VueArbrePaire* paire) {
  Mot* const mot = n->mot;
  // 1
  if (c == 2 || c == 3 || c == 25 || c == 197) return false;
  // A preposition that is also a past participle (trait 423) right after a
  // form of «avoir» introduces nothing: «je les ai vu ce matin» is «vus».
  // Heuristic of ours: so does one right after a plural form of «être»:
  // «elles sont passé devant moi» is «passées», while «il est passé minuit»
  // keeps its preposition.
  // Heuristic of ours: also over one or two adverbs or an inverted subject
  // between them, as in «je n'ai jamais vu une chose pareille», «j'ai pas
  // encore vu ce film», «as-tu vu ce film».
  if (c == 244 && n->DonneCategorie() == 4 && mot && mot->ATrait(423) &&
      n->TrouveMotPrecedent(EstAuxiliaireSurDeuxAdverbes))
    return true;
  // 2: right after «de», «à» and their like. The word before is looked for
  // only when one of the refusals below can apply to this node.
  const std::uint16_t categorie = n->DonneCategorie();
  const bool refusable = categorie == 109 || categorie == 112 || (EstCategorieDansGroupe(categorie, 632) && c != 193) ||
                         (mot && mot->EstCategorie(68, false)) || (VueDuDependant(analyseur, n, paire) & (kF370 | kT1212));
  auto prepositionAvant = [&] {
    if (!paire) return n->TrouveMotPrecedent(EstPrepositionAvantDependant) != nullptr;
    if (!(paire->faits & kFaitPrepositionAvant)) {
      paire->prepositionAvant = n->TrouveMotPrecedent(EstPrepositionAvantDependant) != nullptr;
      paire->faits |= kFaitPrepositionAvant;
    }
    return paire->prepositionAvant;
  };
  // A head ending with the «a» proposed over a typed «à» right after a noun
  // or a name takes what follows as its own: the preposition is the reading
  // the head replaces.
  auto apresAvoirPropose = [&] {
    return !teteADroite && tete->mot && tete->mot->DonneFin() == n->DonneDebut() && EstAvoirProposePourA(tete->mot) &&
           EstApresSujetNomOuNomPropre(tete->mot);
  };
  if (refusable && prepositionAvant() && !apresAvoirPropose()) {
    if (categorie == 109 || categorie == 112) return true;
    if (MotFixe(n, 370) && !mot->EstOrigineEntre1Et5(true) && n->EstSansDependantPropre(false)) return true;
    if (EstCategorieDansGroupe(categorie, 632) && c != 193) {
      bool exempte = false;
      if (Mot* a = n->TrouveMotPrecedent(EstCategPrepositionA)) {
        SArbre* det = PremierMembre(n)->DonneDependantGauche(122);
        Mot* motDet = det ? det->mot : nullptr;
        if (det && det->ATrait(1066) && (det->DonneGenreLex() & 1) && motDet && !motDet->EstDrapeauMorpho2() &&
            !motDet->EstDrapeauMorpho0() && motDet->FormeCommenceParMinuscule())
          exempte = true;
        else if (categorie == 129)
          exempte = true;
        else if (!(motDet && motDet->EstDrapeauMorpho0())) {
          Mot* nom = a->TrouveMotAGauche(EstCategNomPropre68SaufTraitsMasqueA, false, false);
          if (nom && nom->DonneFin() == a->DonneDebut() && nom->AInfoFlexionSauf(1645) && nom->DonneEtatCasse() == 6 &&
              nom->EstEnDebutDePhrase(false))
            exempte = true;
        }
      }
      // A number also takes its noun as a quantity (215): the amount rule (199) refuses a
      // number right after a preposition, and «depuis deux jours» needs one of the two.
      // Heuristic of ours: a factor of a product too («une photo de 10 × 15»).
      if (!exempte && !(Parmi(categorie, {69, 71, 86, 94, 466}) && Parmi(c, {122, 16, 194, 199, 202, 205})) &&
          !((categorie == 69 || categorie == 71) && c == 215) && !(c == 140 && EstFacteurDeProduit(n)))
        return true;
    }
    if (mot && mot->EstCategorie(68, false) && n->TrouveMotPrecedent(EstCategInitialeOuCategNomPropre68EtTrait1212))
      return true;
    if (n->ATrait(1212) && n->TrouveMotPrecedent(EstCategNomPropre68EtInfoFlexion1645)) return true;
  }
  // 3: a number right after a word of time or measure
  SArbre* x = teteADroite ? n : tete;
  if (!(x->DonneCategorie() == 69 && c != 45 && x->DebuteAvecSonMot(false) &&
        x->TrouveMotPrecedent(EstTrait1182OuTrait1120SaufMotAnEtAutres3)))
    return false;
  // 4
  if (Parmi(c, {38, 42, 55, 56, 202, 221, 290})) return false;
  // 5
  if (teteADroite && c == 122) {
    if (tete->AInfoFlexion(1703)) return false;
    if (tete->DonneCategorie() != 45) return true;
    return tete->mot && tete->mot->TrouveMotSelon([](Mot*) { return true; }, false, false);
  }
  // 6
  return !(c == 215 && x->TrouveMotPrecedent(EstCategDeterminant53EtTrait1072EtPropriete8EtNombreEgal2));
}

}  // namespace

bool SArbre::VetoAttachementDependant(SArbre* tete, std::uint16_t c, bool teteADroite) {
  return VetoDependant(nullptr, this, tete, c, teteADroite, nullptr);
}

bool Analyseur::VetoAttachementDependantDeLaPaire(SArbre* tete, SArbre* dependant, std::uint16_t relation,
                                                  bool teteADroite) {
  return VetoDependant(this, dependant, tete, relation, teteADroite, DeLaPaire(this, dependant));
}

TableVuesNoeuds* Analyseur::OublieVuesNoeuds() {
  TableVues& t = vues;
  if (t.entrees) std::fill(t.entrees, t.entrees + t.plusHaute + 1, VueNoeud{});
  t.plusHaute = 0;
  return &t;
}

void Analyseur::PrepareVuesPaire(SArbre* gauche, SArbre* droite) {
  SArbre* const arbres[2] = {gauche, droite};
  for (int i = 0; i < 2; ++i) {
    SArbre* n = arbres[i];
    const Lexie* lexie = n->mot ? n->mot->DonneLexie() : nullptr;
    vuesPaire[i] = {};
    vuesPaire[i].arbre = n;
    vuesPaire[i].mot = n->mot;
    vuesPaire[i].vueGardee = n->numero != 0 && !n->attributs && lexie;
  }
}

bool VetoAttachementDependantPour(SArbre* tete, SArbre* dependant, std::uint16_t relation, bool teteADroite) {
  return dependant->VetoAttachementDependant(tete, relation, teteADroite);
}

bool SArbre::VetoAttachementTete(SArbre* dependant, bool teteAGauche, std::uint16_t relation) {
  if (teteAGauche && DonneCategorie() == 151 && traits.Bit(29) && relation != 238) return true;
  return dependant->DonneCategorie() == 129 &&
         (dependant->ATrait(1445) ||
          ((dependant->ATrait(1431) || dependant->ATrait(1433)) && dependant->FinitAvecSonMot(false)));
}
