// Reading elimination with its safety net, and the frame of the checks that
// state 8 runs at every token position.
#include <atomic>

#include "analex/ajustements_lectures.h"
#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/interrupteur_desambiguisation.h"
#include "analex/premiere_lecture.h"
#include "dico/formes/categories_formes.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"

namespace {

struct OptionsElimination {
  bool eliminer, fort, valeurAGarder, inclurePlusLongues;
  bool referenceSeule;  // `r` alone is taken out
  bool variante;        // active readings only; no left cover, `r` not put back as such
};

// The walk of ElimineLecture and of its two-reading variant; `test` answers
// for one reading.
template <class Test>
void EliminePar(Analex& a, Mot* r, const Test& test, const OptionsElimination& o) {
  const int debut = r->DonneDebut(), fin = r->DonneFin();
  const ListeMots& liste = a.LecturesParDebut(debut);
  bool epargne = false;
  for (Mot* m : liste) {
    if (!m->EstNonElimine() && (o.variante || o.fort || o.valeurAGarder || m->DonneEtat() == 1 || m->DonneEtat() == 2))
      continue;
    if (m->DonneFin() > fin && !o.inclurePlusLongues) {
      epargne = true;
      continue;
    }
    if (o.referenceSeule) {
      if (m == r)
        m->MetsEtat(1);
      else
        epargne = true;
      continue;
    }
    if (test(m) == o.valeurAGarder) {
      epargne = true;
      continue;
    }
    if (o.eliminer)
      m->MetsEtat(1);
    else
      a.ClasseDifferenceAccents(m, o.fort ? 3 : 2);
  }
  if (epargne) return;
  if (!o.variante)
    for (Mot* m : a.LecturesParFin(fin))
      if (m->EstNonElimine() && m->DonneDebut() < debut &&
          !rdico::EstNoMotPresume(static_cast<std::uint32_t>(m->DonneNoMot())))
        return;
  for (Mot* m : liste)
    if (((m->DonneEtat() == 2 || m->DonneEtat() == 3) && test(m) != o.valeurAGarder) ||
        (!o.variante && o.eliminer && m == r))
      a.ReactiveLecture(m);
}

}  // namespace

void Analex::ElimineLecture(Mot* r, const Predicat& predicat, bool eliminer, bool fort, bool valeurAGarder,
                            bool inclurePlusLongues, bool selonPredicat) {
  VerifiePosition(r->DonneDebut());
  EliminePar(*this, r, predicat,
             {eliminer, fort, valeurAGarder, inclurePlusLongues, eliminer && !selonPredicat, false});
}

void Analex::ElimineLectureSelonMot(Mot* r, const std::function<bool(Mot*, Mot*)>& predicat, bool eliminer, bool fort,
                                    bool valeurAGarder, bool inclurePlusLongues) {
  VerifiePosition(r->DonneDebut());
  EliminePar(*this, r, [&predicat, r](Mot* m) { return predicat(m, r); },
             {eliminer, fort, valeurAGarder, inclurePlusLongues, false, true});
}

namespace {
// The sentence-wide facts of step 4: 1 a comparative word, 2 a correlative one.
std::uint8_t DrapeauxDePhrase(const ListeMots& liste) {
  for (Mot* m : liste)
    if (m->EstNonElimine() && (m->ATrait(992) || m->ATrait(993) || m->DonneCategorie() == 36)) return 1;
  for (Mot* m : liste)
    if (m->EstNonElimine() && (m->DonneCategorie() == 37 || m->ATrait(994))) return 2;
  return 0;
}
}  // namespace

namespace {
std::atomic<bool> desambiguisationActive{true};
}  // namespace

void ActiveDesambiguisation(bool actif) { desambiguisationActive.store(actif, std::memory_order_relaxed); }
bool DesambiguisationActive() { return desambiguisationActive.load(std::memory_order_relaxed); }

void Analex::VerifieMotsAPosition(ContexteAnalyse* contexte, int position) {
  VerifiePosition(position);
  // One print of the position's readings for every rule and pass below.
  const EmpreinteCommune empreinte(*this, LecturesParDebut(position));
  DesambiguiseCategoriesVoisines(contexte, position);
  DepartageLecturesJumelles(position);
  // The list may grow while a reading is checked: walk it by index, from a
  // copy of the readings as they stood.
  const CopieLectures lectures(LecturesParDebut(position));
  for (Mot* r : lectures) {
    if (r->EstDrapeau1() || (r->DonneEtat() != 0 && r->DonneEtat() != 3)) continue;
    if (!VerifieLecture(contexte, r)) return;
  }
  // The walk only where the flags are kept and one of them is still unset.
  if (std::uint8_t* drapeaux = analyseur_ ? analyseur_->DonneDrapeauxLexicaux(contexte) : nullptr;
      drapeaux && (*drapeaux & 3u) != 3u)
    *drapeaux |= DrapeauxDePhrase(LecturesParDebut(position));
  if (!AppliqueReglesAvantDeuxiemePasse(position)) return;
  const bool passes = DesambiguisationActive();
  if (passes) DesambiguiseMotsDeuxiemePasse(contexte, position);
  AppliqueReglesApresDeuxiemePasse(contexte, position);
  if (passes) DesambiguiseMotsPremierePasse(contexte, position);
}

bool Analex::VerifieLecture(ContexteAnalyse* contexte, Mot*& r) {
  AjusteLectureDouteuse(r);
  ajustements::RetablitNomApresDeterminant(*this, r);
  if (EcarteVariantesDeDeterminant(r)) return true;
  RetablitNomApresPreposition(r);
  ajustements::PondereGraphiesRectifiees(*this, r);
  ajustements::EcarteCorrectionsEloignees(*this, r);
  if (ajustements::EcarteNomPropresPresume(*this, r)) return true;
  // «app»: fixed word 7 before a number, 752 elsewhere. Only a reading that
  // is the one and not the other goes: when the lexicon has a single «app»
  // both name it, and it stays.
  if (r->EstMotFixe(752)) {
    const bool nombre = TrouveMotSuivant(r, EstCategNumeralCardinalOuNombre69, false, true) != nullptr;
    const NoMotFixe aEcarter = nombre ? 752 : 7, aGarder = nombre ? 7 : 752;
    ElimineLecture(
        r, [aEcarter, aGarder](Mot* m) { return m->EstMotFixe(aEcarter) && !m->EstMotFixe(aGarder); }, false, false,
        false, false, true);
  }
  return VerifieDetectionsLecture(contexte, r);
}

namespace {
// Of two twin readings, the one to set aside: a respelling against a
// dictionary reading, then the one alone with lexical trait 69, then the
// lower percentage (the first one on a tie).
Mot* ChoisitLectureJumelleAEcarter(Mot* a, Mot* b) {
  auto sure = [](const Mot* m) { return m->DonneOrigine() == 0 || m->DonneOrigine() == 2; };
  auto refaite = [](const Mot* m) { return m->DonneOrigine() == 3 || m->DonneOrigine() == 6; };
  if (sure(a) && refaite(b)) return b;
  if (refaite(a) && sure(b)) return a;
  if (a->ATraitLexical69() != b->ATraitLexical69()) return a->ATraitLexical69() ? a : b;
  return b->DonnePourcentage() < a->DonnePourcentage() ? b : a;
}
}  // namespace

void Analex::DepartageLecturesJumelles(int position) {
  const ListeMots& liste = LecturesParDebut(position);
  const EmpreintePosition empreinte(*this, liste);
  const bool attente = RelanceEnAttente(*this);
  // The searches of TrouveDansListe (strict) and TrouveAutreLecture, with
  // their tests called in place.
  for (const typCateg categorie : {typCateg{205}, typCateg{208}, typCateg{151}}) {
    if (!empreinte.PeutEtreCategorie(categorie)) continue;
    Mot* a = PremiereLectureActive(
        attente, liste, [categorie](Mot* m) { return m->DonneCategorie() == categorie; }, false);
    if (!a || etat_ <= 4) continue;
    auto jumelle = [a, categorie](Mot* m) {
      return m->DonneNoMot() == a->DonneNoMot() && m->DonneCategorie() == categorie &&
             (categorie != 151 ||
              (m->DonneTemps() == a->DonneTemps() && m->DonneModes() == a->DonneModes() &&
               m->DonnePersonnes() == a->DonnePersonnes() && m->DonneNombre() == a->DonneNombre()));
    };
    for (Mot* b : liste)
      if (b != a && b->EstNonElimine() && jumelle(b)) {
        ClasseDifferenceAccents(ChoisitLectureJumelleAEcarter(a, b), 2);
        break;
      }
  }
}
