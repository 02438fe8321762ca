/*
 * Decides whether the findings of a word stand in a candidate tree. GardeErreurs answers true at
 * once when no finding has a decision list. Otherwise Prepare, guarded by prete_, walks the tree
 * with Liste, wraps the listed nodes in views and feeds the sentence statistics. The entry headed
 * by the word then goes to ValideErreurs, which asks PreTest before it runs a list. The views in
 * vues_ are shared by noeuds_ and statistiques_ as plain pointers, so they must not move.
 */
#include "analyse/validation_arbre.h"

#include <algorithm>
#include <array>

#include "analex/detections_lexicales.h"
#include "analyse/analyseur.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "constantes/classes_types_erreur.h"
#include "constantes/no_mot_fixe.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/tri_chaine.h"
#include "kdt/a_ecrire.h"
#include "kdt/chaine.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_regionalismes_divers.h"
#include "verbule/differences_chaines.h"
#include "verbule/phrase.h"

std::vector<ErreurAValider> ErreursAValiderDuMot(const Mot& mot) {
  std::vector<ErreurAValider> erreurs;
  const ServicesDetections& services = DonneServicesDetections();
  for (int liste = 0; liste < 2; ++liste)
    for (const auto& d : mot.Detections(liste)) {
      if (!d) continue;
      // The stored message is used only in list 1, and only with both a type and a text. Another
      // detection of that list is not lost: it takes the registry-name test like those of list 0
      // and has its message computed.
      const bool avecMessage = liste == 1 && d->message.typeErreur != 0 && !d->message.texte.EstVide();
      if (!avecMessage && !NomDetectionLexicale(*d)) continue;
      const ResultatMessage& m = avecMessage ? d->message : d->CalculeMessage(nullptr, true);
      if (m.typeErreur == 0) continue;
      ErreurAValider e;
      e.type = m.typeErreur;
      e.niveau = static_cast<std::uint16_t>(m.niveau);
      e.classeTable = services.sorteCorrectionDuType ? services.sorteCorrectionDuType(m.typeErreur) : 0;
      e.classe = DonneClassePourType(m.typeErreur);
      erreurs.push_back(e);
    }
  return erreurs;
}

// Compares the text first and the spacing only when the texts agree, so a result of 1 can come
// only from the text comparison. ValideConjugFautive and ValideMettreMettent test for exactly 1
// and so treat 0x200000 like 0.
std::uint32_t EvalueErreursDiacr(const SArbre& noeud, const PhraseImpl* phrase) {
  const Mot* w = noeud.mot;
  if (!w || !phrase || !noeud.MotMarqueSansTrait18()) return 0;
  const int debut = w->DonneDebut(), fin = w->DonneFin();
  if (fin <= debut) return 0;
  // The corrected text: the replacement text, else the reading's form.
  const kdt::ChaineN& corrige = !w->DonneRemplacement().EstVide() ? w->DonneRemplacement()
                                : !w->DonneChaine().EstVide()     ? w->DonneChaine()
                                                                  : w->DonneChaineTexte();
  std::uint32_t r = chaineling::EvalueErreursDiacr(corrige, phrase->DonneChaineOrigAnalyse(debut, fin), nullptr);
  if (r == 0) {
    // A count of 3 skips the comparison of counts but not that of the space kinds. With 1 expected
    // and 2 typed, the count already settles it; with equal counts, the kinds are compared.
    const int blancs = w->DonneDrapeauxMorpho30();
    if (blancs != 3 && blancs != phrase->DonneNbBlancsOrig(fin - 1))
      r = 0x200000;
    else if (phrase->DonneTypeEspaceOrig(fin - 1) != w->DonneTypeEspaceApres())
      r = 0x200000;
  }
  return r;
}

namespace {

bool AccepteTout(Mot*, void*) { return true; }

// A left reading that makes the confusion sure: «à», «avoir» as auxiliary, or
// a likely determiner that is not also «le» pronoun (or is marked).
bool EstIndiceGaucheConfusionPPInf(Mot* m) {
  if (EstCategPrepositionA(m) || EstMotAvoirEtCategAuxiliaire206(m)) return true;
  if (!EstCategDeterminant53(m) || !EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m)) return false;
  return !m->TrouveMotSelon(EstCategPronomPersonnelLe, false, false) || m->EstDrapeauMorpho0();
}

// EstConfusionPPInfCertaine asks that no dependent satisfy this, so wordless dependents and those
// of category 35 or 184 do not stand in its way.
bool EstDependantNonAdverbeNiVirgule(SArbre* d) {
  return d && d->mot && !d->mot->EstCategorie(35) && !d->mot->EstCategorie(184);
}

bool EstMotPresume(std::int32_t noMot) {
  // Resolved once, at the first call; C++ makes concurrent first calls wait for that single
  // initialisation. The size 10 recurs in the array, the table and the loop, which must change
  // together.
  static const std::array<std::int32_t, 10> kPresumes = [] {
    const NoMotFixe fixes[10] = {
        MotFixeYzadjpresume,    MotFixeZzadjpresume, MotFixeZzadvpresume, MotFixeYzadvpresume, MotFixeYznplieupresume,
        MotFixeZznplieupresume, MotFixeYznppresume,  MotFixeZznppresume,  MotFixeYznompresume, MotFixeZznompresume};
    std::array<std::int32_t, 10> r{};
    for (int i = 0; i < 10; ++i) r[static_cast<std::size_t>(i)] = DonneNoMotPourMotFixe(fixes[i]);
    return r;
  }();
  return noMot != 0 && std::find(kPresumes.begin(), kPresumes.end(), noMot) != kPresumes.end();
}

int CompteDetections(const Mot* m) {
  int n = 0;
  for (int liste = 0; liste < 2; ++liste)
    for (const auto& d : m->Detections(liste)) n += d != nullptr;
  return n;
}

}  // namespace

bool EstContexteInvCertain(SArbre* x, std::uint16_t r) {
  Mot* w = x ? x->mot : nullptr;
  if (!w) return false;
  if (!x->AAutreLectureMemeEtendue(AccepteTout, nullptr) && w->EstCategorie(68)) return true;
  if (w->EstCategorie(51) && x->AInfoFlexion(1547)) return true;
  if (r == 17 || r == 208 || r == 149) return true;
  if (w->EstCategorie(71) || w->EstCategorie(76)) return true;
  if (x->DonneCategorie() == 357 || r == 79 || w->EstCategorie(43)) return true;
  if (r == 160 && w->EstMotFixe(MotFixeTranquille)) return true;
  return w->EstOrigineEntre1Et5(true);
}

// Tries the words on the left, then the negation, then relations that count only for category 208,
// then the introducing word. A word of category 208 that fits none of its relations still reaches
// the last test.
bool EstConfusionPPInfCertaine(SArbre* x, Mot* w, std::uint16_t r, SArbre* h) {
  if (!x || !w) return false;
  if (w->TrouveMotAGauche(EstIndiceGaucheConfusionPPInf, false, true)) return true;
  // Heuristic of ours: «ne» and its second part right before the word and
  // both its own («Attention, ne pas touché»): a participle hardly follows
  // them, the infinitive is sure wherever the instruction stands.
  if (const SArbre* pas = x->DonneDependantGauche(26); pas && pas->mot && pas->mot->DonneFin() == w->DonneDebut())
    if (const SArbre* ne = x->DonneDependantGauche(203); ne && ne->mot && ne->mot->DonneFin() == pas->mot->DonneDebut())
      return true;
  if (w->EstCategorie(208)) {
    if (r == 304) return true;
    if (r == 150 && x->TrouveRelationsParmi({20, 25}) && !x->DonneDependant(300) &&
        !x->TrouveMotPrecedent(EstCategSymbole))
      return true;
    // Here and for relation 50 the head must exist and must not start after the word: a head
    // starting at token 4 admits a word starting at 4 or 6, not at 3. The root has no head and
    // fails.
    if (r == 152 && !x->TrouveDependantSelon(EstDependantNonAdverbeNiVirgule, false) && h && h->mot &&
        h->DonneDependantDroite(50) && w->DonneDebut() >= h->mot->DonneDebut())
      return true;
    if (r == 50 && x->EstCoordination() && h && h->mot && !h->DonneDependantGauche(102) &&
        w->DonneDebut() >= h->mot->DonneDebut())
      return true;
  }
  return x->DonneCategorie() == 435 && x->IntroducteurEstMot(MotFixePourPrep) &&
         x->ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, false);
}

bool EstExpressionParticuliere(SArbre*) {
  VERBULE_A_ECRIRE(EstExpressionParticuliere);
  return false;
}

// ---- The node views ------------------------------------------------------------

// What the decision lists read of a node: its own fields and its head word's.
// A coordination answers its lexical and semantic gender and number and 0 or
// false to the other word questions.
class ValidationArbre::Vue final : public VueNoeud {
 public:
  // Leaving w_ null for a coordination, even one that has a word, is what produces the neutral
  // answers below. The node itself must not be null; Liste checks that before it builds a view.
  Vue(SArbre* n, const PhraseImpl* phrase) : n_(n), w_(n->EstCoordination() ? nullptr : n->mot), phrase_(phrase) {}

  bool EstCoordination() const override { return n_->EstCoordination(); }
  int Categorie() const override { return n_->DonneCategorie(); }
  int CategorieMot() const override { return w_ ? w_->DonneCategorie() : 0; }
  int NbLiens() const override { return n_->nbLiens; }
  bool Trait(int trait) const override { return w_ && w_->ATrait(static_cast<typTrait>(trait)); }
  bool Info(int code) const override { return w_ && w_->DonneInfoFlexion(static_cast<std::uint16_t>(code)); }
  bool Syn(int trait) const override {
    return trait >= 0 && trait <= 126 && n_->ATraitSyntaxique(static_cast<unsigned>(trait));
  }
  int NoMot() const override { return w_ ? w_->DonneNoMot() : 0; }
  // Negative when the lemma sorts before the bound in French collation, 0 when they are equal. A
  // node without a word also gives 0, so a present coordination passes an "at most" test such as
  // verbLe.
  int CompareLemme(std::u16string_view borne) const override {
    if (!w_) return 0;
    static const kdt::TriChaineNLocale tri(kdt::kfr_FR);
    return tri.Compare(w_->DonneLemme(), kdt::ChaineN(borne.data(), borne.size()));
  }
  int Poids() const override { return n_->poids; }
  // Measured on the typed sentence, so what stands between the tokens of a word counts too. For
  // tokens [2, 4) it is the end of token 3 minus the start of token 2.
  int Longueur() const override {
    if (!w_ || !phrase_) return 0;
    const int s = w_->DonneDebut(), e = w_->DonneFin();
    return e > s ? phrase_->FinJetonDansTexteOrigAnalyse(e - 1) - phrase_->DebutJetonDansTexteOrigAnalyse(s) : 0;
  }
  int Genre() const override { return w_ ? w_->DonneGenreMorpho() : n_->DonneGenreLex(); }
  int GenreAccord() const override { return w_ ? w_->DonneGenreAccord() : 0; }
  int GenreSemantique() const override { return w_ ? w_->DonneGenre() : n_->DonneGenreSem(true); }
  int Nombre() const override { return w_ ? w_->DonneNombreMorpho() : n_->DonneNombreLex(); }
  int NombreAccord() const override { return w_ ? w_->DonneNombreAccord() : 0; }
  int NombreSemantique() const override { return w_ ? w_->DonneNombre() : n_->DonneNombreSem(true); }
  int Modes() const override { return w_ ? w_->DonneModesMorpho() : 0; }
  int Personnes() const override { return w_ ? w_->DonnePersonnesMorpho() : 0; }
  int Temps() const override { return w_ ? w_->DonneTempsMorpho() : 0; }
  bool Majuscule() const override {
    if (!w_) return false;
    const kdt::ChaineN& t = w_->DonneChaineTexte();
    return !t.EstVide() && kdt::UniCaractere::EstMajuscule(t[0]);
  }
  bool ExigeMajuscule() const override { return w_ && n_->DoitPrendreMajuscule(true); }
  bool EstMarqueSansTraits() const override { return w_ && w_->EstDrapeau3() && !w_->ATraitLexical18(); }
  bool DrapeauMorpho(int bit) const override {
    if (!w_) return false;
    return bit == 2   ? w_->EstDrapeauMorpho2()
           : bit == 3 ? w_->EstDrapeauMorpho3()
                      : bit == 4 && w_->EstDrapeauMorpho4();
  }
  bool Drapeau(int bit) const override {
    return w_ && (bit == 25 ? w_->EstDrapeau25() : bit == 26 && w_->EstDrapeau26());
  }
  int Detections(bool) const override { return w_ ? CompteDetections(w_) : 0; }
  std::uint32_t ErreursDiacr() const override { return EvalueErreursDiacr(*n_, phrase_); }
  // The unqualified name would find this member, which takes no argument; the leading :: reaches
  // the free function.
  bool EstExpressionParticuliere() const override { return ::EstExpressionParticuliere(n_); }

 private:
  SArbre* n_;
  const Mot* w_;
  const PhraseImpl* phrase_;
};

// A listed node with its place in the tree. The root has a null head and both relations at 0;
// relationTete is the relation that ties the head to its own head. A node under the root by 1
// holds 1 and 0, and its dependent by 50 holds 50 and 1.
struct ValidationArbre::Noeud {
  SArbre* noeud;
  SArbre* tete;
  std::uint16_t relation;
  std::uint16_t relationTete;
  const Vue* vue;
};

ValidationArbre::ValidationArbre(SArbre* arbre, const PhraseImpl* phrase, std::uint8_t ratio)
    : arbre_(arbre), phrase_(phrase), ratio_(ratio) {}

// Defaulted here and not in the header, because destroying the containers needs the full
// definitions of Vue and Noeud.
ValidationArbre::~ValidationArbre() = default;

const ValidationArbre::Vue* ValidationArbre::VueDe(const SArbre* n) const {
  if (!n) return nullptr;
  for (const Noeud& e : noeuds_)
    if (e.noeud == n) return e.vue;
  return nullptr;
}

// Every node once, in pre-order, links into the tree itself (0x100) passed over.
void ValidationArbre::Liste(SArbre* n, SArbre* tete, std::uint16_t relation, std::uint16_t relationTete,
                            int profondeur) {
  // The bound ends the recursion on a tree nested too deep; nodes beyond it are not listed.
  if (!n || profondeur > kMaxPositionsAnalyse) return;
  // A deque leaves its elements in place when it grows at the end, so the address taken here stays
  // valid; a vector could move the views. The node is recorded before its dependents, which makes
  // noeuds_[0] the root.
  noeuds_.push_back({n, tete, relation, relationTete, &vues_.emplace_back(n, phrase_)});
  for (int i = 0; i < n->nbLiens && n->liens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!(l.indicateurs & kLienInterne)) Liste(l.dependant, n, l.relation, relation, profondeur + 1);
  }
}

void ValidationArbre::Prepare() {
  if (prete_) return;
  prete_ = true;
  Liste(arbre_, nullptr, 0, 0, 0);
  std::vector<EntreeStatistiques> entrees;
  entrees.reserve(noeuds_.size());
  for (const Noeud& e : noeuds_) {
    EntreeStatistiques s;
    s.noeud = e.vue;
    s.tete = VueDe(e.tete);
    s.relation = e.relation;
    s.relationTete = e.relationTete;
    const Mot* w = e.noeud->mot;
    // These bounds become sort keys in Calcule; a node without a word takes its place in the
    // sentence from its own extent.
    s.debutMot = w ? w->DonneDebut() : e.noeud->DonneDebut();
    s.finMot = w ? w->DonneFin() : e.noeud->DonneFin();
    s.trait18 = w && w->ATraitLexical18();
    s.detecte = w && !e.noeud->EstCoordination() && CompteDetections(w) > 0;
    s.presume = w && !e.noeud->EstCoordination() && EstMotPresume(w->DonneNoMot());
    entrees.push_back(s);
  }
  int comptes[15] = {};
  int nb173 = 0, nb174 = 0;
  const int nbNoeuds = arbre_ ? static_cast<int>(arbre_->ComptePourStatistiques(comptes, &nb173, &nb174)) : 0;
  // The root's view and weight go together: Calcule scales that weight by ratio_, and DonnePoids
  // then returns it for this view.
  statistiques_.Calcule(std::move(entrees), nbNoeuds, comptes, nb173, nb174, noeuds_.empty() ? nullptr : noeuds_[0].vue,
                        arbre_ ? arbre_->poids : 0, ratio_);
}

const StatistiquesPhrase& ValidationArbre::Statistiques() {
  Prepare();
  return statistiques_;
}

// True makes the finding stand without its decision list; false proves nothing and leaves the
// verdict to the list. Types 52, 53, 54, 75 and 134 have a list but no case here, so the list
// alone decides them.
bool ValidationArbre::PreTest(const Noeud& e, std::uint16_t type) const {
  SArbre* x = e.noeud;
  Mot* w = x->mot;
  switch (type) {
    case 51: {
      if (!w || !w->TrouveAutreLectureSelonMot(SontFormesCompatiblesSaufRegionalOuNomPropre, false, false)) return true;
      const SArbre* sujet = x->DonneDependantGauche(295);
      return sujet && sujet->DonneCategorie() == 113;
    }
    case 59:
    case 60:
    case 61:
    case 62:
    case 67:
      if (type == 67 && x->ATraitSyntaxique(2) && x->DependantsDroiteTousParmiCodes(false, {238})) return true;
      // The terms are alternatives, so the list is reached only when trait 2681 has the value 2930
      // and none of the other tests holds.
      return (x->ATrait(2067) && !x->ATrait(2681) && !x->ATrait(2666)) || x->ATrait(1276) || x->ATrait(2039) ||
             (w && w->EstMotFixe(MotFixeConvenir)) || x->DonneValeurTraitEntier(2681) != 2930;
    case 63:
    case 64:
    case 65:
      return x->ATrait(2067) || x->ATrait(2112);
    case 74:
      return EstContexteInvCertain(x, e.relation);
    case 131: {
      if (e.relation == 1) return false;
      SArbre* vous = x->DonneDependant(295);
      if (!vous || !ArbreEstMotVousPronPers1415OuVsPronPers1416(vous) || !w) return false;
      // This dependent must touch the word: ending at token 5 counts for a word that starts at 5,
      // not at 6. Failing that, dependent 102 can still settle it.
      const SArbre* d203 = x->DonneDependantGauche(203);
      if (d203 && d203->mot && d203->mot->DonneFin() == w->DonneDebut()) return true;
      SArbre* d102 = x->DonneDependantGauche(102);
      return d102 && d102->EstDebutOuApresSeparateur(true);
    }
    case 147:
      return EstConfusionPPInfCertaine(x, w, e.relation, e.tete);
    default:
      return false;
  }
}

// The tree is walked only if at least one type has a decision list. An empty list of findings is
// kept as well, since none_of holds on it.
bool ValidationArbre::GardeErreurs(const Mot* mot, const std::vector<ErreurAValider>& erreurs) {
  if (!mot || std::none_of(erreurs.begin(), erreurs.end(),
                           [](const ErreurAValider& e) { return ListeDecisionPourType(e.type) != nullptr; }))
    return true;
  Prepare();
  // The word is matched by address, not by text, so two identical words stay distinct.
  // Coordinations are passed over because their view answers no word question.
  const auto e = std::find_if(noeuds_.begin(), noeuds_.end(),
                              [&](const Noeud& n) { return n.noeud->mot == mot && !n.noeud->EstCoordination(); });
  if (e == noeuds_.end()) return true;
  const Noeud& noeud = *e;
  return ValideErreurs(noeud.vue, erreurs, statistiques_, [&](std::uint16_t type) { return PreTest(noeud, type); });
}
