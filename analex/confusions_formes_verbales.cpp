// Verb-form confusions of state 7: the auxiliary readings of «avoir» and
// «être», the forms that a confused conjugation stood for («il a manger»,
// «qu'il ai», «ils mettre»…), first names of enumerations, years and
// enumerators.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
#include "analex/propositions_graphies.h"
#include "analex/propositions_position.h"
#include "analex/transfert_lectures.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/conjugaisons_retenues.h"
#include "mots/morceaux_identifiants.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_particuliers.h"
#include "verbule/phrase.h"

namespace {

bool FinitPar(std::u16string_view s, std::initializer_list<std::u16string_view> fins) {
  for (std::u16string_view f : fins)
    if (s.size() >= f.size() && s.substr(s.size() - f.size()) == f) return true;
  return false;
}

bool EstAvoirOuEtre(const Mot* m) { return m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV); }

bool EstConjonctionDeCoordination(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 157 || c == 164 || c == 168;
}

bool EstPronomPersonnelSaufSe(const Mot* m) { return m->EstCategorie108Ou146A150() && !m->EstMotFixe(MotFixeSe); }

// Condition (i) of the second-person plural: «vous» before `m`, or «toi»
// after a coordinating conjunction, or a pronoun, «ne» or a relative pronoun
// that has such a word before it in turn.
bool AVousAGauche(const Mot* m) {
  return m->TrouveMotAGaucheSelonFonction(
             [](Mot* g) {
               if (EstMotVousPronPers1415OuVsPronPers1416(g)) return true;
               if (g->EstMotFixe(MotFixeToiPronPers1402))
                 return g->TrouveMotAGauche(EstConjonctionDeCoordination, false, false) != nullptr;
               return (EstPronomPersonnelSaufSe(g) || g->EstMotFixe(MotFixeNe) || g->DonneCategorie() == 128) &&
                      AVousAGauche(g);
             },
             false, false) != nullptr;
}

// «1914-1918», «1939–45»: a year, a dash, a year of two or four digits.
bool ChaineAIntervalleAnnee(const kdt::ChaineN& texte) {
  const std::u16string_view s = texte.Vue();
  auto chiffres = [s](std::size_t d, std::size_t n) {
    for (std::size_t i = d; i < d + n; ++i)
      if (i >= s.size() || !kdt::UniCaractere::EstChiffre(s[i])) return false;
    return true;
  };
  if ((s.size() != 7 && s.size() != 9) || !chiffres(0, 4)) return false;
  return (s[4] == u'-' || s[4] == u'\u2013' || s[4] == u'\u2011') && chiffres(5, s.size() - 5);
}

// A reading this pass proposed in place of a typed one.
bool EstPropositionDeLaPasse(const Mot* m) { return m->DonneOrigine() == 1 && m->EstDrapeau25(); }

bool EstAuxiliaire(Mot* m) { return m->DonneCategorie() == 206 || m->DonneCategorie() == 207; }

bool EstPronomSujet(const Mot* m) { return m->DonneCategorie() == 113; }

// The subject pronoun before `m`, past «ne» and up to `pas` object clitics
// («je vous», «il ne te»), or null; `estSujet` may narrow the pronouns taken
// (a clitic that has a subject reading too, «lui», is then passed over).
Mot* SujetAGauche(const Analex& a, const Mot* m, int pas, bool (*estSujet)(const Mot*) = EstPronomSujet) {
  // One reference captured: the predicate's wrapper keeps it without allocating.
  struct {
    const Analex& a;
    const int pas;
    bool (*estSujet)(const Mot*);
    Mot* sujet;
  } etat{a, pas, estSujet, nullptr};
  a.TrouveMotPrecedent(
      m,
      [&etat](Mot* g) {
        if (etat.estSujet(g))
          etat.sujet = g;
        else if (etat.pas > 0 && (g->EstCategorie108Ou146A150() || g->EstMotFixe(MotFixeNe)))
          etat.sujet = SujetAGauche(etat.a, g, etat.pas - 1, etat.estSujet);
        return etat.sujet != nullptr;
      },
      true, false);
  return etat.sujet;
}

// Whether `m` opens the sentence or what follows a comma.
bool OuvreLaPhrase(const Analex& a, const Mot* m) {
  return !a.TrouveMotPrecedent(
      m, [](Mot* p) { return p->DonneCategorie() != 184 && p->DonneCategorie() != 180; }, true, false);
}

// A noun subject right before `m`, opening the sentence or what follows a
// comma: a proper noun («Marie appel»), or a noun after its determiner («les
// enfants appel», «beaucoup de gens appel»). Null otherwise.
Mot* SujetNominalAGauche(const Analex& a, const Mot* m) {
  // What opens the noun group: a determiner opening the sentence or «beaucoup de».
  const auto ouvrant = [&a](Mot* d) {
    if (d->DonneCategorie() != 53) return false;
    if (OuvreLaPhrase(a, d)) return true;
    // «de» after a determiner of quantity that opens it («beaucoup de», «peu de»).
    const std::u16string_view t = d->DonneChaineTexte().Vue();
    return (t == u"de" || t == u"d'" || t == u"d’") &&
           a.TrouveMotPrecedent(d, [&a](Mot* q) { return q->DonneCategorie() == 55 && OuvreLaPhrase(a, q); }, true,
                                false);
  };
  // One reference captured: the predicate's wrapper keeps it without allocating.
  struct {
    const Analex& a;
    const decltype(ouvrant)& premier;
    Mot* sujet;
  } etat{a, ouvrant, nullptr};
  a.TrouveMotPrecedent(
      m,
      [&etat](Mot* g) {
        if ((g->DonneCategorie() == 68 && OuvreLaPhrase(etat.a, g)) ||
            (g->DonneCategorie() == 45 && etat.a.TrouveMotPrecedent(g, etat.premier, true, false)))
          etat.sujet = g;
        return etat.sujet != nullptr;
      },
      true, false);
  return etat.sujet;
}

// The antecedent of a relative «qui» right before `m`: a noun after its
// determiner, an adjective between them at most, a comma between it and
// «qui» or not («le chat qui», «un petit lapin qui», «La princesse, qui»).
// Null otherwise.
Mot* AntecedentDeQuiAGauche(const Analex& a, const Mot* m) {
  const Mot* qui = a.TrouveMotPrecedent(m, [](Mot* x) { return x->DonneCategorie() == 128; }, false, false);
  if (!qui) return nullptr;
  if (const Mot* virgule = a.TrouveMotPrecedent(qui, [](Mot* x) { return x->DonneCategorie() == 184; }, false, false))
    qui = virgule;
  Mot* nom = a.TrouveMotPrecedent(qui, [](Mot* x) { return x->DonneCategorie() == 45; }, false, false);
  if (!nom) return nullptr;
  const auto determinant = [](Mot* x) { return x->DonneCategorie() == 53; };
  const Mot* avant = a.TrouveMotPrecedent(nom, [](Mot* x) { return x->DonneCategorie() == 51; }, false, false);
  return a.TrouveMotPrecedent(nom, determinant, false, false) ||
                 (avant && a.TrouveMotPrecedent(avant, determinant, false, false))
             ? nom
             : nullptr;
}

// Whether a reading listed ending where `m` starts, whatever its state, may
// be where NomPourVerbe's subjects are found: a subject pronoun (113), a
// clitic or «ne» before one, «se», a proper noun or a noun. False is exact
// (every walk there then finds nothing); an empty list answers true, the
// walks keeping their own answer there.
bool SujetPossibleAGauche(const Analex& a, const Mot* m) {
  const ListeMots& avant = a.LecturesParFin(m->DonneDebut());
  if (avant.empty()) return true;
  for (const Mot* g : avant) {
    const typCateg c = g->DonneCategorie();
    if (c == 113 || c == 68 || c == 45 || g->EstCategorie108Ou146A150() || g->EstMotFixe(MotFixeNe) ||
        g->EstMotFixe(MotFixeSe))
      return true;
  }
  return false;
}

// A word of the second person singular: «tu», «te», «toi», «ton».
bool EstMotDeTu(Mot* m) {
  return m->EstMotFixe(MotFixeTu) || m->EstMotFixe(MotFixeTe) || m->EstMotFixe(MotFixeToiPronPers456) ||
         m->EstMotFixe(MotFixeToiPronPers1402) || m->EstMotFixe(MotFixeTon);
}

bool EstNousSujet(Mot* m) { return m->EstMotFixe(MotFixeNousPronPers1411) || m->EstMotFixe(MotFixeNsPronPers1412); }

// The auxiliary that `auxiliaire` accepts before `r`, up to three adverbs
// between, or null.
Mot* AuxiliaireAvant(const Analex& a, const Mot* r, Analex::RefPredicat auxiliaire) {
  const auto adverbe = [](Mot* m) { return m->DonneCategorie() == 35 || m->DonneCategorie() == 21; };
  const Mot* avant = r;
  for (int n = 0; n < 3 && !a.TrouveMotPrecedent(avant, auxiliaire, true, false); ++n)
    if (!(avant = a.TrouveMotPrecedent(avant, adverbe, true, false))) return nullptr;
  return a.TrouveMotPrecedent(avant, auxiliaire, true, false);
}

bool SuitAuxiliaire(const Analex& a, const Mot* r, Analex::RefPredicat auxiliaire) {
  return AuxiliaireAvant(a, r, auxiliaire) != nullptr;
}

bool EstAuxiliaireAvoir(Mot* m) { return m->DonneCategorie() == 206 && m->EstMotFixe(MotFixeAvoir); }
// A form of «être» other than the third person singular, the one «c'est»
// takes before an infinitive («Vivre, c'est lutter»).
bool EstFormeEtreHorsTroisiemeSingulier(Mot* m) {
  return m->EstMotFixe(MotFixeEtreV) && !((m->DonnePersonnes() & 4) && (m->DonneNombre() & 1));
}

// `r` follows the auxiliary «avoir», up to three adverbs between.
bool SuitAuxiliaireAvoir(const Analex& a, const Mot* r) { return SuitAuxiliaire(a, r, EstAuxiliaireAvoir); }

// The subjects that the readings ending at one position make for the words
// after them, each looked for once: the readings of a position share their
// start, and the readings the walk adds lie at its own span. A local of the
// caller's walk (one thread), valid for one position at a time; the
// readings it returns are the analyser's.
class SujetsAGauche {
 public:
  // Forgets what was found unless `r` starts where the last one did.
  void Pour(const Mot* r) {
    if (r->DonnePhrase() == phrase_ && r->DonneDebut() == debut_) return;
    phrase_ = r->DonnePhrase();
    debut_ = r->DonneDebut();
    possible_ = pronom_ = se_ = nominal_ = Inconnu;
  }
  bool Possible(const Analex& a, const Mot* r) {
    if (possible_ == Inconnu) possible_ = SujetPossibleAGauche(a, r) ? Vu : Absent;
    return possible_ == Vu;
  }
  Mot* Pronom(const Analex& a, const Mot* r) {
    return Cherche(pronom_, sujetPronom_, [&] { return SujetAGauche(a, r, 2); });
  }
  Mot* Se(const Analex& a, const Mot* r) {
    return Cherche(se_, sujetSe_, [&] {
      return a.TrouveMotPrecedent(r, [](Mot* m) { return m->EstMotFixe(MotFixeSe); }, false, false);
    });
  }
  Mot* Nominal(const Analex& a, const Mot* r) {
    return Cherche(nominal_, sujetNominal_, [&] { return SujetNominalAGauche(a, r); });
  }

 private:
  enum Etat : std::uint8_t { Inconnu, Vu, Absent };
  template <class F>
  static Mot* Cherche(Etat& etat, Mot*& sujet, F cherche) {
    if (etat == Inconnu) {
      sujet = cherche();
      etat = Vu;
    }
    return sujet;
  }
  const PhraseImpl* phrase_ = nullptr;
  int debut_ = -1;
  Etat possible_ = Inconnu, pronom_ = Inconnu, se_ = Inconnu, nominal_ = Inconnu;
  Mot *sujetPronom_ = nullptr, *sujetSe_ = nullptr, *sujetNominal_ = nullptr;
};

// The walk over one reading; `k` counts the positions with readings already
// finished, `commeActive` treats an inactive «ai» as active.
class Confusions {
 public:
  // `forme` is the reading's form in lower case (the caller's buffer);
  // `sujets` the caller's, set for the reading's start.
  Confusions(Analex& a, Mot* r, int k, bool commeActive, const kdt::ChaineN& forme, SujetsAGauche& sujets)
      : a_(a), r_(r), k_(k), commeActive_(commeActive), forme_(forme), sujets_(sujets) {}

  void Examine();

 private:
  // Proposes the alternative reading and raises `detection` on it; the new
  // reading or null.
  Mot* Propose(typCateg categorie, std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t genre,
               std::uint8_t nombre, std::uint32_t code, int pourcentage, const char* detection,
               const kdt::ChaineN* graphie = nullptr) {
    Mot* n = nullptr;
    if (!a_.CreeVarianteFormeVerbale(r_, n, graphie ? *graphie : forme_, categorie, modes, temps, personnes, genre,
                                     nombre, code, pourcentage))
      return nullptr;
    if (commeActive_) n->Reactive();
    if (detection) AjouteDetectionLexicale(*n, detection);
    return n;
  }
  void ProposeInterjection(const Mot& imperatif);
  void AjouteCopieParticipe(Mot* n) {
    if (!n || !r_->ParticipePeutSAccorder()) return;
    Mot* c = n->Clone(&a_, 0);
    c->MetsCategorie(208);
    if (!a_.AjouteLecture(c)) delete c;
  }
  // The reading in another class keeps the detections of the source («son»
  // proposed as «sont» is an auxiliary too, and still a confusion).
  void Classe(typCateg categorie) {
    Mot* c = r_->Clone(&a_, 0);
    c->MetsCategorie(categorie);
    if (!a_.AjouteLecture(c)) delete c;
  }
  Mot* Avant(Analex::RefPredicat p, bool exclureDouteux = false) const {
    return a_.TrouveMotPrecedent(r_, p, exclureDouteux, false);
  }
  Mot* Apres(Analex::RefPredicat p) const { return a_.TrouveMotSuivant(r_, p, false, false); }
  // The word opens its clause, which speaks to «tu» or ends in «!»: an
  // imperative is expected there («fait comme tu veux», «Fait attention !»),
  // so before «vite» («Fait vite, on est en retard.»).
  // «alors» or «donc» may open the clause before it («alors prend ton
  // écharpe»). Right after an interjection opening the sentence and a comma,
  // it is expected whatever follows («Bonne nuit, fait de beaux rêves»).
  bool ImperatifAttendu() const {
    if (const Mot* virgule = Avant(EstCategVirgule))
      if (const Mot* i = a_.TrouveMotPrecedent(virgule, [](Mot* m) { return m->EstCategorie(1); }, false, false))
        if (OuvreLaPhrase(a_, i)) return true;
    const Mot* lien = Avant([](Mot* m) {
      return m->EstMotFixe(MotFixeAlorsAdv) || m->EstMotFixe(MotFixeDoncConj) || m->EstMotFixe(MotFixeDoncAdv);
    });
    if (!OuvreLaPhrase(a_, r_) && !(lien && OuvreLaPhrase(a_, lien))) return false;
    // Heuristic of ours: a verb of no person right before «, donc» shares
    // no subject with the verb after it («Il pleut, donc vient vite», «Il
    // fait froid, donc met un pull»).
    if (lien)
      if (const Mot* virgule = a_.TrouveMotPrecedent(lien, EstCategVirgule, false, false))
        if (a_.TrouveMotPrecedent(
                virgule, [](Mot* v) { return v->EstCategorie(151) && v->ATrait(2670); }, false, false) ||
            FinitParIlFaitDuTemps(virgule))
          return true;
    if (Apres(EstMotVite)) return true;
    const Mot* m = r_;
    for (int i = 0; i < 12; ++i) {
      if (a_.TrouveMotSuivant(m, EstMotDeTu, false, false)) return true;
      m = a_.TrouveMotSuivant(m, [](Mot*) { return true; }, false, false);
      if (!m || m->DonneCategorie() == 184) return false;
      if (m->DonneCategorie() == 180) return m->DonneChaine().Vue() == u"!";
    }
    return false;
  }
  // «il fait» and a word of the weather (trait 4979) end right before `m`,
  // one word between them at most («il fait froid», «il fait très froid»,
  // «il fait du vent»).
  bool FinitParIlFaitDuTemps(const Mot* m) const {
    const Mot* temps = a_.TrouveMotPrecedent(
        m, [](Mot* w) { return w->ATrait(4979); }, false, false);
    if (!temps) return false;
    const auto faire = [](Mot* w) { return w->EstMotFixe(MotFixeFaireV) && (w->DonnePersonnes() & 4); };
    const Mot* fait = a_.TrouveMotPrecedent(temps, faire, false, false);
    if (!fait)
      if (const Mot* entre = a_.TrouveMotPrecedent(
              temps, [](Mot*) { return true; }, false, false))
        fait = a_.TrouveMotPrecedent(entre, faire, false, false);
    return fait && a_.TrouveMotPrecedent(
                       fait, [](Mot* w) { return w->EstMotFixe(MotFixeIl); }, false, false);
  }
  // Heuristic of ours: after a participle and «et», «ou» or a comma, the
  // participle proposed takes that one's gender and number when it has one
  // of each («triés, classés et ranger» → «rangés»).
  void CommeParticipeCoordonne(std::uint8_t& genre, std::uint8_t& nombre) const {
    const Mot* lien = Avant([](Mot* m) { return EstCategConjonctionDeCoordination157Ou164(m) || EstCategVirgule(m); });
    const Mot* p = lien ? a_.TrouveMotPrecedent(
                              lien, [](Mot* m) { return m->EstCategorie(205) || m->EstCategorie(208); }, false, false)
                        : nullptr;
    if (!p) return;
    const std::uint8_t g = p->DonneGenre(), n = p->DonneNombre();
    if ((g == 1 || g == 2) && (n == 1 || n == 2)) {
      genre = g;
      nombre = n;
    }
  }
  // Heuristic of ours: right after «et» or «puis», a typed simple past of
  // the third person singular before it in the sentence shares its subject
  // with the word («Il ouvrit la porte et sorti»: «sortit»).
  bool SuitUnPasseSimpleCoordonne() const {
    const Mot* lien = Avant([](Mot* m) { return m->EstMotFixe(MotFixeEt) || m->EstMotFixe(MotFixePuis); });
    return lien && a_.ChercheMotAGauche(
                       lien->DonneDebut(),
                       [](Mot* m) {
                         return m->DonneCategorie() == 151 && m->DonneOrigine() == 0 && m->DonneModes() == 1 &&
                                m->DonneTemps() == 8 && (m->DonnePersonnes() & 4) && m->DonneNombre() == 1;
                       },
                       true, 6) != nullptr;
  }
  bool MemeEtendue(Analex::RefPredicat p) const { return r_->TrouveMotSelon(p, false, true) != nullptr; }
  bool EntreBalises() const { return r_->EstEncadreParJumeaux(); }
  // Heuristic of ours: a capitalised word inside the sentence names a label
  // of an interface («la case Mémoriser», «cliquez sur Enregistrer»), as if
  // it stood between quotes; so a word that opens a quoted passage, a title
  // («Voir « Installer le paquet » plus bas»).
  bool NommeUnLibelle() const {
    return (r_->TexteCommenceParMajuscule() && !OuvreLaPhrase(a_, r_)) || r_->EstApresGuillemetOuvrant();
  }
  // Heuristic of ours: right after «de» the infinitive is the rule («et
  // d'exécuter la commande»), but after «rien», «personne», «quoi» or
  // «chose» («rien de changé», «quelque chose de cassé»).
  bool InfinitifApresDe() const {
    const Mot* de = Avant([](Mot* m) { return m->EstCategorie(6); });
    return de && !a_.TrouveMotPrecedent(
                     de,
                     [](Mot* m) {
                       static const kdt::ChaineN kChose("chose");
                       return m->EstCategorie(131) || m->EstCategorie(132) || m->EstCategorie(144) ||
                              m->EstChaine(kChose);
                     },
                     false, false);
  }
  // A list item introduced by a colon, at the second position with
  // readings: the word after must be an object pronoun of the imperative.
  bool ListeSansPronom() const {
    return k_ == 1 && r_->DonnePhrase() && r_->DonnePhrase()->EstElementDeListeIntroduiteParDeuxPoints() &&
           !Apres(EstPronomComplementImperatif);
  }

  bool AuxiliaireAuxiliaire(Mot* m) const;
  void SommePourSommes();
  void SuitPourSuis();
  void ProposeEtre(std::uint8_t personnes, std::uint8_t nombre, const char* detection);
  void Participe();
  void InfinitifApresVerbeAppelant(bool apresDe);
  bool AppelleInfinitif(Mot* m) const;
  void InfinitifPourPresent();
  void SubjonctifPourIndicatif();
  bool TestTerminaison() const;
  void Verbe();
  bool VerbeIndicatif();
  bool AppelleDeuxiemePluriel() const;
  void PresentApresSujet();
  void PresentApresSujetNominal();
  void ParticipeDeProposition();
  void ParticipeApresAvoir();
  void PresentPourParticipe();
  void PlurielEnEz();
  void NomPourVerbe();
  void VerbePourNom();
  void NomPourInfinitif();
  void ImparfaitPourInfinitif();
  bool SuitObjetDePerception() const;
  bool FormeFiniePourParticipe();
  void VerbePourAdjectif();
  void GerondifApresEn();
  // Whether the stem with «», «s», «e» or «es» reads as an adjective.
  bool EpelleUnAdjectif(std::u16string_view radical);
  // The stem of the «-ant» adjective of a verb stem («intéress», «fatig» for
  // «fatigu», «provoc» for «provoqu»).
  static std::u16string RadicalAdjectifEnAnt(std::u16string_view radical);
  // Proposes the readings of `g` of the category that `garde` keeps, for the
  // typed word.
  // The readings of the spelling a + b + c; whether one was proposed.
  bool ProposeLecture(std::u16string_view a, std::u16string_view b, std::u16string_view c, typCateg categorie,
                      kdt::RefFonction<bool(const Mot*)> garde);

  Analex& a_;
  Mot* r_;
  int k_;
  bool commeActive_;
  const kdt::ChaineN& forme_;
  SujetsAGauche& sujets_;
};

void Confusions::Examine() {
  const typCateg c = r_->DonneCategorie();
  // Rule 1: auxiliary readings.
  if ((c == 205 || c == 151) && EstAvoirOuEtre(r_)) {
    const bool retenue = r_->EstOrigine10Ou11(), longue = r_->DonneChaine().Longueur() > 4;
    const typCateg aux = c == 151 ? 206 : 207;
    if ((!retenue || !longue) && !MemeEtendue([r = r_, aux](Mot* m) {
          return m->DonneCategorie() == aux && m->DonneNoMot() == r->DonneNoMot() && m->DonneFin() == r->DonneFin() &&
                 m->DonneModes() == r->DonneModes() && m->DonneTemps() == r->DonneTemps() &&
                 m->DonnePersonnes() == r->DonnePersonnes() && m->DonneNombre() == r->DonneNombre();
        }))
      Classe(aux);
    if (retenue && longue) r_->MetsEtat(1);
  }
  // Rule 2: twins of another category.
  if (r_->EstDrapeau25() && !r_->ATraitLexical25()) {
    if (c == 151 && MemeEtendue([](Mot* m) { return m->DonneCategorie() == 205; })) return;
    if (c == 205 && MemeEtendue([](Mot* m) { return m->DonneCategorie() == 151; })) return;
    if (c == 69) return;
  }
  // Rule 3: a first name among the items an enumeration announces.
  if (r_->EstCategorie(68) && !r_->DonneInfoFlexion(1783) && EstNomListeParTrait4099(r_)) {
    if (a_.CreeLecturePrenomPresume(r_->DonneChaineTexte(), r_->DonneDebut(), r_->DonneFin())) r_->MetsEtat(2);
  }
  // Rule 4.
  switch (c) {
    case 205:
      if (!r_->EstMotFixe(MotFixeEtreV) && !r_->EstMotFixe(MotFixeVoir) && !r_->EstMotFixe(MotFixeLuire) &&
          !r_->EstMotFixe(MotFixeNaitre))
        Participe();
      break;
    case 151:
      Verbe();
      VerbePourNom();
      VerbePourAdjectif();
      GerondifApresEn();
      ImparfaitPourInfinitif();
      break;
    case 45:
      NomPourVerbe();
      NomPourInfinitif();
      break;
    case 51:
      NomPourVerbe();
      break;
    case 69:
      if (r_->EstNombreDeQuatreOuDeuxCaracteres() || ChaineAIntervalleAnnee(forme_)) Classe(100);
      break;
    case 84:
      if (r_->EstEnTete()) Classe(85);
      break;
    default:
      break;
  }
}

// A noun typed for the verb it sounds like, after a subject pronoun
// («il appel» for «appelle», «je vous envois» for «envoie») or a noun subject
// («Marie appel», a word that reads only as a noun): the present forms
// spelled from the noun, its last letter doubled or not, that agree with the
// subject (a noun's in the third person, a proper noun's in the singular);
// for a noun ending in «x», also its «s» and «t» forms («je croix»: «crois»).
// Heuristic of ours: so an adjective, the word's only reading, after a
// subject pronoun or after a noun subject it cannot agree with («il
// continu», «les gens continu» for «continue», «continuent»).
void Confusions::NomPourVerbe() {
  if (forme_.Longueur() < 3 || !sujets_.Possible(a_, r_) ||
      MemeEtendue([](Mot* m) { return m->DonneCategorie() == 151; }))
    return;
  const bool adjectif = r_->DonneCategorie() == 51;
  if (adjectif && MemeEtendue([](Mot* m) { return m->DonneCategorie() != 51; })) return;
  std::uint8_t personnes = 0, nombre = 0;
  if (const Mot* pronom = sujets_.Pronom(a_, r_)) {
    personnes = pronom->DonnePersonnes();
    nombre = pronom->DonneNombre();
  } else if (const Mot* se = adjectif ? nullptr : sujets_.Se(a_, r_)) {
    // The subject may follow the verb, its determiner giving the number
    // («Comment s'appel ton chien ?»).
    personnes = se->DonnePersonnes();
    nombre = se->DonneNombre();
    if (const Mot* d = Apres([](Mot* m) { return m->DonneCategorie() == 53; }); d && (nombre & d->DonneNombre()))
      nombre &= d->DonneNombre();
  } else if (const Mot* nom = sujets_.Nominal(a_, r_);
             nom && (adjectif ? !(r_->DonneNombre() & nom->DonneNombre()) || !(r_->DonneGenre() & nom->DonneGenre())
                              : !MemeEtendue([](Mot* m) { return m->DonneCategorie() != 45; }))) {
    personnes = 4;
    nombre = nom->DonneCategorie() == 68 ? 1 : nom->DonneNombre();
  } else {
    return;
  }
  std::u16string_view base = forme_.Vue();
  const bool finX = base.back() == u'x';
  if (base.back() == u's' || finX) base.remove_suffix(1);
  const auto accorde = [personnes, nombre](const Mot* m) {
    return (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & personnes) &&
           (m->DonneNombre() & nombre);
  };
  const std::u16string_view doubles[] = {{}, base.substr(base.size() - 1)};  // the last letter doubled or not
  for (const std::u16string_view d : doubles)
    for (const char16_t* fin : {u"e", u"es", u"ent"}) ProposeLecture(base, d, fin, 151, accorde);
  // A final «x» typed for the «s» or «t» of the verb («je croix», «il voix»).
  if (finX)
    for (const char16_t* fin : {u"s", u"t"}) ProposeLecture(base, fin, {}, 151, accorde);
}

// A noun typed for the infinitive it sounds like after a verb that takes a
// bare infinitive («Faites cuir les pâtes», «il faut cuir» for «cuire»).
void Confusions::NomPourInfinitif() {
  if (forme_.Longueur() < 3 || MemeEtendue([](Mot* m) { return m->DonneCategorie() != 45; })) return;
  if (!Avant([](Mot* m) {
        if (m->DonneCategorie() != 151 && m->DonneCategorie() != 205) return false;
        if (EstVerbeAppelantInfinitif(m)) return true;
        for (NoMotFixe n : {MotFixeLaisser, MotFixeFalloir, MotFixeVouloir, MotFixeSavoir})
          if (m->EstMotFixe(n)) return true;
        return false;
      }))
    return;
  ProposeLecture(forme_.Vue(), u"e", {}, 151, [](const Mot* m) { return (m->DonneModes() & 16) != 0; });
}

// A verb of perception, then a noun after its determiner or a cardinal,
// right before the word («J'ai vu des enfants», «vu deux hommes»).
bool Confusions::SuitObjetDePerception() const {
  const Mot* nom = Avant([](Mot* m) { return m->DonneCategorie() == 45; });
  const Mot* determinant =
      nom ? a_.TrouveMotPrecedent(
                nom, [](Mot* m) { return m->DonneCategorie() == 53 || m->DonneCategorie() == 71; }, false, false)
          : nullptr;
  return determinant && a_.TrouveMotPrecedent(
                            determinant,
                            [](Mot* m) {
                              return (m->DonneCategorie() == 151 || m->DonneCategorie() == 205) &&
                                     EstVerbeDePerception(m);
                            },
                            false, false);
}

// Heuristic of ours: an imperfect of the first group typed for the
// infinitive it sounds like after a verb of perception and its object noun
// group («J'ai vu des enfants jouaient dans le parc» for «jouer»).
void Confusions::ImparfaitPourInfinitif() {
  if (!(r_->DonneModes() & 1) || r_->DonneTemps() != 2) return;
  std::u16string_view base = forme_.Vue();
  bool imparfait = false;
  for (std::u16string_view fin : {std::u16string_view(u"aient"), std::u16string_view(u"ait")})
    if (!imparfait && base.size() > fin.size() + 1 && base.ends_with(fin)) {
      base.remove_suffix(fin.size());
      imparfait = true;
    }
  if (!imparfait || !SuitObjetDePerception()) return;
  // «nageaient» → «nager», «commençaient» → «commencer».
  std::u16string radical(base);
  if (radical.ends_with(u"ge")) radical.pop_back();
  if (radical.ends_with(u"ç")) radical.back() = u'c';
  ProposeLecture(radical, u"er", {}, 151, [](const Mot* m) { return (m->DonneModes() & 16) != 0; });
}

// Heuristic of ours: an imperfect typed for the past participle right after
// a finite auxiliary «avoir» or «être», up to three adverbs between («Il a
// mangeait», «Le prix a encore augmentait», «Elle a finissait»): no finite
// verb follows an auxiliary; the tree chooses between the participle and the
// typed form. So are the first group's simple past in «-ai» or «-a» («J'ai
// mangeai», «Il a mangea») and its present in «-e» that reads as nothing
// else (the accent left out: «Il a mange», not «Il a envie»). «était» has
// its own confusion with «été» («Tout ce qu'il avait était à lui» keeps
// it). After «que» and a subject pronoun, «avoir» may be the verb of a
// relative, the imperfect the main verb after it («Ce qu'il a coûtait
// cher»): there, unless a verb stands before «que», the participle needs a
// finite verb further on («La pomme qu'il a mangeait était bonne»).
bool Confusions::FormeFiniePourParticipe() {
  if (!(r_->DonneModes() & 1) || r_->EstMotFixe(MotFixeEtreV)) return false;
  const std::u16string_view f = forme_.Vue();
  const std::uint8_t temps = r_->DonneTemps();
  // What the typed word reads as, besides a verb: the participle proposed
  // for another verb of the same form is not one of them («ouvrent», of
  // «ouvrer» and of «ouvrir»).
  const bool seulVerbe =
      !MemeEtendue([](Mot* m) { return m->DonneCategorie() != 151 && !EstPropositionDeLaPasse(m); });
  const bool sansAccent = (temps & 1) && f.ends_with(u"e") && seulVerbe;
  // The first group's third person plural present likewise («Ils sont arrivent», «Ils ont mangent»).
  // Heuristic of ours: of any group, and where the form also reads as a
  // singular noun of things, which a plural subject cannot have as its
  // attribute («Les magasins sont ferment», «Ils sont partent»; not «Ils sont
  // président», a noun of persons that lacks its plural).
  const bool pluriel = (temps & 1) && r_->DonneNombre() == 2 && f.size() > 4 && f.ends_with(u"ent") &&
                       (seulVerbe || !MemeEtendue([](Mot* m) {
                         return m->DonneCategorie() != 151 && !EstPropositionDeLaPasse(m) &&
                                !(m->DonneCategorie() == 45 && m->DonneNombre() == 1 && !EstNomDePersonne(m));
                       }));
  const bool seulPluriel = !(temps & 2) && !((temps & 8) && FinitPar(f, {u"ai", u"a"})) && !sansAccent;
  if (seulPluriel && !pluriel) return false;
  const Mot* aux = AuxiliaireAvant(a_, r_, [](Mot* m) {
    return m->DonneCategorie() == 206 && !(m->DonneModes() & 16) &&
           (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV));
  });
  if (!aux) return false;
  // Not where its stem spells an adjective, which a copula may want instead («étaient désertent»: «désertes»),
  // when that adjective is proposed (the word reads only as a verb).
  if (seulPluriel && seulVerbe && EpelleUnAdjectif(f.substr(0, f.size() - 3))) return false;
  // Heuristic of ours: nor after «être» where the stem makes an «-ant»
  // adjective, which VerbePourAdjectif proposes («Ce livre est très
  // intéressent» is «intéressant» rather than «intéressé»), a singular
  // «être» and a degree adverb before the word: else the participle is meant
  // as often («Ils sont arrivent», «Il est parlent»).
  if (seulVerbe && f.ends_with(u"ent") && aux->EstMotFixe(MotFixeEtreV) && aux->DonneNombre() == 1 &&
      Avant([](Mot* m) { return m->ATrait(374); }) &&
      EpelleUnAdjectif(RadicalAdjectifEnAnt(f.substr(0, f.size() - 3)) + u"ant"))
    return false;
  const Mot* sujet = a_.TrouveMotPrecedent(aux, [](Mot* m) { return m->DonneCategorie() == 113; }, false, false);
  const Mot* que =
      sujet ? a_.TrouveMotPrecedent(sujet, [](Mot* m) { return m->DonneCategorie() == 126; }, false, false) : nullptr;
  // «que» after a verb opens a completive («Je pense qu'il a mangeait»).
  if (que &&
      !a_.TrouveMotPrecedent(
          que, [](Mot* m) { return m->DonneCategorie() == 151 || m->DonneCategorie() == 205; }, false, false) &&
      !a_.ChercheMotADroite(
          r_->DonneFin(),
          [](Mot* m) { return m->DonneCategorie() == 151 && (m->DonneModes() & 7) && m->DonneOrigine() == 0; }, true,
          8))
    return false;
  AjouteCopieParticipe(Propose(205, 64, 0, 0, 1, 1, 3, 85, "Conjug_PP_PasVConjug_2eOu3eGroupe"));
  return true;
}

// Heuristic of ours: a third person plural present typed for the plural
// adjective it sounds like, after a copula («Les rues étaient désertent» for
// «désertes», «Ils sont vident» for «vides»), up to three adverbs between: the
// word has no other reading, and the adjectives spelled from its stem with
// «-e», «-es», «-s» or none are proposed; the tree chooses among them.
void Confusions::VerbePourAdjectif() {
  const std::u16string_view s = forme_.Vue();
  if (s.size() < 6 || !s.ends_with(u"ent") || !(r_->DonneModes() & 1) || !(r_->DonneTemps() & 1) ||
      r_->DonneNombre() != 2 || MemeEtendue([](Mot* m) { return m->DonneCategorie() != 151; }))
    return;
  const std::u16string_view radical = s.substr(0, s.size() - 3);
  if (SuitAuxiliaire(a_, r_, [](Mot* m) {
        return (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) && EstCopule(m);
      }))
    for (const char16_t* fin : {u"", u"s", u"e", u"es"})
      ProposeLecture(radical, fin, {}, 51, [](const Mot* m) { return (m->DonneNombre() & 2) != 0; });
  // Heuristic of ours: so the verb's «-ant» adjective after a singular
  // copula and a degree adverb, in any gender and number, the plural being
  // the verb's only («Ce livre est très intéressent», «C'est trop fatiguent»
  // for «fatigant»); elsewhere the participle is meant as often («Ils sont
  // arrivent», «Il est parlent»). So after a noun and a degree adverb, where
  // no verb stands («un film très intéressent», «des élèves très
  // obéissent»), in the noun's gender, the masculine if it has both, and
  // number: no agreement weighs on the epithet in the tree. After «très»,
  // which no finite verb follows, the typed verb gives way («Les enfants
  // plus grandissent» keeps it).
  const Mot* degre = Avant([](Mot* m) { return m->ATrait(374); });
  if (!degre) return;
  const Mot* nom = a_.TrouveMotPrecedent(degre, [](Mot* m) { return m->DonneCategorie() == 45; }, false, false);
  if (!nom && !SuitAuxiliaire(a_, r_, [](Mot* m) {
        return (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) && EstCopule(m) && m->DonneNombre() == 1;
      }))
    return;
  const std::uint8_t genre = !nom ? 3 : nom->DonneGenre() == 2 ? 2 : 1, nombre = nom ? nom->DonneNombre() : 3;
  const std::u16string radicalEnAnt = RadicalAdjectifEnAnt(radical);
  bool propose = false;
  for (const char16_t* fin : {u"ant", u"ants", u"ante", u"antes"})
    propose = ProposeLecture(radicalEnAnt, fin, {}, 51, [genre, nombre](const Mot* m) {
                return (m->DonneGenre() & genre) && (m->DonneNombre() & nombre);
              }) || propose;
  if (propose && nom && degre->EstMotFixe(MotFixeTres)) r_->AppliquePourcentage(50);
}

// Heuristic of ours: a third person plural present typed for the present
// participle of the gerund it sounds like, right after the preposition «en»
// («Elle part en chantent» for «chantant»): not after a word that may be the
// subject of «en» read as a pronoun («Ils en parlent», «Les oiseaux en
// chantent»), but after a noun that follows a finite verb of the sentence
// («Elle mélangea ses potions en chantent») or a word that is a finite verb
// too («Il part en chantent»). The tree chooses.
void Confusions::GerondifApresEn() {
  const std::u16string_view s = forme_.Vue();
  if (s.size() < 6 || !s.ends_with(u"ent") || !(r_->DonneModes() & 1) || !(r_->DonneTemps() & 1) ||
      r_->DonneNombre() != 2 || (r_->DonnePersonnes() & 3))
    return;
  const Mot* en = Avant([](Mot* m) { return m->EstMotFixe(MotFixeEnPrep); });
  if (!en) return;
  const auto finEnonce = [](Mot* m) { return m->DonneCategorie() == 180; };
  const auto verbeFini = [](Mot* m) {
    return (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) && (m->DonneModes() & 1);
  };
  if (a_.TrouveMotPrecedent(en, [](Mot* m) {
        return m->DonneCategorie() == 113 || m->EstCategorie108Ou146A150() || m->EstMotFixe(MotFixeNe);
      }, false, false))
    return;
  if (const Mot* nom = a_.TrouveMotPrecedent(
          en, [](Mot* m) { return m->DonneCategorie() == 45 || m->DonneCategorie() == 68; }, false, false);
      nom && !a_.TrouveMotPrecedent(en, verbeFini, false, false)) {
    const Mot* verbe = a_.TrouveMotActifEntrePositions(0, nom->DonneDebut(), verbeFini);
    if (!verbe || a_.TrouveMotActifEntrePositions(verbe->DonneFin(), en->DonneDebut(), finEnonce)) return;
  }
  Propose(151, 32, 0, 0, 0, 0, 1, 75, "Conjug_PartPres_PasEnt");
}

std::u16string Confusions::RadicalAdjectifEnAnt(std::u16string_view radical) {
  std::u16string r(radical);
  if (r.ends_with(u"gu")) r.pop_back();
  else if (r.ends_with(u"qu")) {
    r.pop_back();
    r.back() = u'c';
  }
  return r;
}

bool Confusions::EpelleUnAdjectif(std::u16string_view radical) {
  kdt::TexteEmprunte texte;
  kdt::ListePretee<Mot*> listeLues;
  ListeMots& l = *listeLues;
  bool trouve = false;
  for (const char16_t* fin : {u"", u"s", u"e", u"es"}) {
    a_.CreeMotsPourChaine(l, texte.Joins(radical, fin, {}), false, true, false, true, 9, false, 6);
    for (Mot* m : l) {
      trouve = trouve || (m->EstNonElimine() && m->DonneCategorie() == 51);
      delete m;
    }
    l.clear();
  }
  return trouve;
}

bool Confusions::ProposeLecture(std::u16string_view a, std::u16string_view b, std::u16string_view c,
                                typCateg categorie, kdt::RefFonction<bool(const Mot*)> garde) {
  // The spelling and the list are the thread's kept ones.
  kdt::TexteEmprunte texte;
  kdt::ListePretee<Mot*> listeLues;
  ListeMots& l = *listeLues;
  a_.CreeMotsPourChaine(l, texte.Joins(a, b, c), false, true, false, true, 9, false, 6);
  bool propose = false;
  for (Mot* m : l) {
    if (!m->EstNonElimine() || m->DonneCategorie() != categorie || !garde(m)) {
      delete m;
      continue;
    }
    m->RemplaceChaines(r_->DonneDebut(), r_->DonneFin());
    m->MetsPourcentage(96);
    m->MetsOrigine(4);
    m->MetsLectureSource(r_);
    propose = DeposeProposition(a_, m, "Conf_HomoGeneral") || propose;
  }
  return propose;
}

// The reverse, a present verb form typed for the noun it sounds like right
// after a determiner («son travaille» for «travail», «un conseille» for
// «conseil»): the noun spelled without the final «e», a doubled «l» made
// single («appelle», «réveille»), in the determiner's number.
void Confusions::VerbePourNom() {
  const std::u16string_view s = forme_.Vue();
  if (s.size() < 5 || s.back() != u'e' || !(r_->DonneModes() & 1) ||
      MemeEtendue([](Mot* m) { return m->DonneCategorie() == 45; }))
    return;
  const Mot* det = Avant([](Mot* m) { return m->DonneCategorie() == 53; });
  if (!det) return;
  const std::u16string_view base = s.substr(0, s.size() - 1);
  const bool double_l = base.size() > 3 && base.back() == u'l' && base[base.size() - 2] == u'l';
  const std::u16string_view bases[] = {base, double_l ? base.substr(0, base.size() - 1) : std::u16string_view()};
  for (const std::u16string_view b : bases)
    if (!b.empty())
      ProposeLecture(b, {}, {}, 45, [det](const Mot* m) { return (m->DonneNombre() & det->DonneNombre()) != 0; });
}

// What calls for the second person plural at the word: (ii) a subject pronoun
// after it, (iii) «vous» after a word of group 603 or «que», (iv) «ne» opening
// the sentence or what follows a comma, for an imperative («N'hésité pas à me
// contacter.»), or «vous» before it.
bool Confusions::AppelleDeuxiemePluriel() const {
  const bool vous = AVousAGauche(r_);
  const bool neEnTete = Avant([this](Mot* m) { return m->EstMotFixe(MotFixeNe) && OuvreLaPhrase(a_, m); });
  const bool pronomApres = Apres([](Mot* m) {
    return m->EstDrapeauMorpho4() && m->EstCategorie108Ou146A150() && !m->EstMotFixe(MotFixeToiPronPers456) &&
           !m->EstMotFixe(MotFixeSe);
  });
  const bool vousApres =
      Avant([](Mot* m) {
        return EstCategorieDansGroupe(m->DonneCategorie(), 603) || m->EstMotFixe(MotFixeQuePronInterr);
      }) &&
      Apres(EstMotVousPronPers1415OuVsPronPers1416);
  return vous || pronomApres || vousApres || neEnTete;
}

void Confusions::PlurielEnEz() {
  if (AppelleDeuxiemePluriel()) Propose(151, 9, 1, 2, 0, 2, 6, 65, "Conjug_2ePP_Ez_PasPP_1erGroupe");
}

// Heuristic of ours: an infinitive of another group than the first right
// after a subject pronoun that is no object one, past «ne» and object
// clitics, is the present of that pronoun («Il partir» for «part»). It sounds
// like no finite form, so it weighs less than the first group's «-ez».
void Confusions::PresentApresSujet() {
  if (EntreBalises() || NommeUnLibelle() || ListeSansPronom()) return;
  const Mot* sujet = SujetAGauche(a_, r_, 2);
  if (!sujet) {
    PresentApresSujetNominal();
    return;
  }
  if (sujet->EstDrapeauMorpho4() || sujet->EstMotNous() || sujet->EstMotVous()) return;
  Propose(151, 1, 1, sujet->DonnePersonnes(), 0, sujet->DonneNombre(), 1, 65, "Conjug_PasInfinitif");
}

// Heuristic of ours: so an infinitive of any group after a noun subject that
// opens the sentence, «ne» and up to two object clitics between or not («Le
// chat manger la souris», «Le repas laisser à désirer», «Le chat ne manger
// pas»), or after a relative «qui» and its antecedent («Le chat qui manger
// la souris»): the present of the third person in the noun's number.
void Confusions::PresentApresSujetNominal() {
  const Mot* avant = r_;
  const Mot* nom = SujetNominalAGauche(a_, avant);
  for (int n = 0; n < 3 && !nom; ++n) {
    const Mot* clitique = a_.TrouveMotPrecedent(
        avant, [](Mot* m) { return m->EstCategorie108Ou146A150() || m->EstMotFixe(MotFixeNe); }, false, false);
    if (!clitique) break;
    avant = clitique;
    nom = SujetNominalAGauche(a_, avant);
  }
  bool relative = false;
  if (!nom) relative = (nom = AntecedentDeQuiAGauche(a_, avant)) != nullptr;
  if (!nom) return;
  // A determiner of one number gives it («Mon fils», «Les souris»).
  std::uint8_t nombre = nom->DonneCategorie() == 68 ? 1 : nom->DonneNombre();
  if (const Mot* d = a_.TrouveMotPrecedent(nom, [](Mot* m) { return m->DonneCategorie() == 53; }, false, false);
      d && (d->DonneNombre() == 1 || d->DonneNombre() == 2))
    nombre = d->DonneNombre();
  // Heuristic of ours: a relative after a main verb in the imperfect of the
  // same sentence tells its story in that tense («Il était une fois un lapin
  // qui rêver de la mer»: «rêvait»).
  const Mot* imparfait =
      relative ? a_.TrouveMotActifEntrePositions(0, nom->DonneDebut(),
                                                 [](Mot* m) {
                                                   return m->DonneCategorie() == 151 && (m->DonneModes() & 1) &&
                                                          m->DonneTemps() == 2;
                                                 })
               : nullptr;
  if (imparfait && a_.TrouveMotActifEntrePositions(imparfait->DonneFin(), r_->DonneDebut(),
                                                   [](Mot* m) { return m->DonneCategorie() == 180; }))
    imparfait = nullptr;
  Propose(151, 1, imparfait ? 2 : 1, 4, 0, nombre, 1, 75, "Conjug_PasInfinitif");
}

// Heuristic of ours: an infinitive of another group than the first right
// after the noun that opens the sentence with its determiner, and closed by
// a comma, is the participle of a participle clause («La réunion finir,
// nous sommes rentrés» for «finie»): proposed in the noun's gender and
// number, beside the present PresentApresSujetNominal proposes; so after
// «une fois».
void Confusions::ParticipeDeProposition() {
  if (EntreBalises() || NommeUnLibelle() || !Apres(EstCategVirgule)) return;
  const Mot* nom = SujetNominalAGauche(a_, r_);
  // «une» opening the sentence before «fois» («Une fois la réunion finir»).
  if (!nom)
    if (const Mot* n = Avant([](Mot* m) { return m->DonneCategorie() == 45; }))
      if (const Mot* d = a_.TrouveMotPrecedent(n, [](Mot* m) { return m->DonneCategorie() == 53; }, true, false))
        if (const Mot* fois = a_.TrouveMotPrecedent(d, [](Mot* m) { return m->EstMotFixe(MotFixeFois); }, true, false))
          if (a_.TrouveMotPrecedent(
                  fois,
                  [this](Mot* m) {
                    return (m->EstMotFixe(MotFixeUnDet) || m->EstMotFixe(MotFixeUnNumCard)) && OuvreLaPhrase(a_, m);
                  },
                  true, false))
            nom = n;
  if (!nom || nom->DonneCategorie() != 45) return;
  const std::uint8_t g = nom->DonneGenre(), n = nom->DonneNombre();
  AjouteCopieParticipe(
      Propose(205, 64, 0, 0, g == 2 ? 2 : 1, n == 2 ? 2 : 1, 3, 85, "Conjug_PP_PasVConjug_2eOu3eGroupe"));
}

// Heuristic of ours: right after the auxiliary «avoir», an infinitive of
// another group than the first («Il a faire un gâteau»), or a verbal
// locution whose verb is of any group («Il a donner congé», «Il a faire
// partie du club»), is its participle: the word alone in -er gets it from
// 4B1. Not where the word also reads as a noun that «de» follows, which
// «avoir» takes as its object («Le maire a pouvoir de police»), nor for
// «avoir» itself.
void Confusions::ParticipeApresAvoir() {
  if (EntreBalises() || NommeUnLibelle() || r_->EstMotFixe(MotFixeAvoir)) return;
  const std::u16string_view s = forme_.Vue();
  const std::u16string_view verbe = s.substr(0, s.find(u' '));
  if (s.size() == verbe.size() && MemeEtendue([](Mot* m) { return m->DonneCategorie() == 45; }) &&
      Apres([](Mot* m) { return m->DonneCategorie() == 6; }))
    return;
  if (!Avant([](Mot* m) { return EstAuxiliaireAvoir(m) && (m->DonneModes() & 7); })) return;
  AjouteCopieParticipe(Propose(205, 64, 0, 0, 1, 1, 3, 85,
                               FinitPar(verbe, {u"er"}) ? "Conjug_PP_PasInfEr" : "Conjug_PP_PasVConjug_2eOu3eGroupe"));
}

// Heuristic of ours: a participle in «-é» right after a subject pronoun that
// is neither an object one nor a stressed one, past «ne» and object clitics,
// is the present of that pronoun («Il mangé une pomme», «Je ne parlé pas»).
void Confusions::PresentPourParticipe() {
  if (NommeUnLibelle()) return;
  const Mot* sujet = SujetAGauche(a_, r_, 2);
  if (!sujet || sujet->EstDrapeauMorpho4() || sujet->EstMotNous() || sujet->EstMotVous() ||
      sujet->TrouveMotSelon(
          [](Mot* m) {
            static const kdt::ChaineN kEux("eux");
            return m->EstMotFixe(MotFixeLuiPronPers449) || m->EstMotFixe(MotFixeMoiPronPers451) ||
                   m->EstMotFixe(MotFixeToiPronPers456) || m->EstChaine(kEux);
          },
          false, true))
    return;
  Propose(151, 1, 1, sujet->DonnePersonnes(), 0, sujet->DonneNombre(), 9, 65,
          "Conjug_PresentOuPasseSimple_PasPPEnIOuU");
}

// 4A: a past participle.
void Confusions::Participe() {
  const std::u16string_view s = forme_.Vue();
  // Heuristic of ours: a feminine participle in «-te» opening the sentence
  // before an infinitive is the imperative in «-tes» that sounds like it
  // («Faite dorer le poulet» for «Faites»); so is it where the second person
  // plural is called for («Que faite-vous ?», «Vous dite»).
  if (FinitPar(s, {u"te"}) &&
      ((OuvreLaPhrase(a_, r_) &&
        Apres([](Mot* m) { return m->DonneCategorie() == 151 && (m->DonneModes() & 16); })) ||
       AppelleDeuxiemePluriel()))
    ProposeLecture(s, u"s", {}, 151, [](const Mot* m) {
      return (m->DonneModes() & 9) && (m->DonnePersonnes() & 2) && (m->DonneNombre() & 2);
    });
  if (FinitPar(s, {u"\u00e9", u"\u00e9s", u"\u00e9e", u"\u00e9es"}) && !EntreBalises()) {
    int pourcentage = 75;
    // The calling verb may stand before the infinitive's object pronoun («Il faut les appeler»).
    Mot* v = Avant(EstVerbeAppelantInfinitif);
    const Mot* c = Avant([](Mot* m) { return m->EstCategorie108Ou146A150(); });
    // «pas», «plus» or «jamais» may stand between the calling verb and the pronoun («Il ne faut pas
    // l'oublier»).
    if (c)
      if (const Mot* n = a_.TrouveMotPrecedent(c, [](Mot* m) {
            return m->EstMotFixe(MotFixePasAdvNeg) || m->EstMotFixe(MotFixePlusAdvNeg) || m->EstMotFixe(MotFixeJamais);
          }, false, false))
        c = n;
    if (c && !v) v = a_.TrouveMotPrecedent(c, EstVerbeAppelantInfinitif, false, false);
    // Heuristic of ours: after «falloir» and an object clitic, which may
    // also read as an article, the participle's noun reading («Il faut les
    // appelés», «les invités») is seldom meant: it gives way to the
    // infinitive.
    if (c && a_.TrouveMotPrecedent(c, [](Mot* m) { return m->EstMotFixe(MotFixeFalloir); }, false, false))
      a_.AjustePourcentageLectures(r_, [](Mot* m) { return m->EstCategorie(45); }, 50, false);
    // Heuristic of ours: so after a verb and «à», two adverbs between or
    // not, where the bare noun reading has no determiner («Il ne sert pas
    // seulement à communiqué» for «communiquer»).
    // Typed words only, not proposals («On a passé»: «ont», «à»).
    else if (const Mot* prep = Avant([](Mot* m) { return m->EstMotFixe(MotFixeAPrep) && m->DonneOrigine() == 0; }))
      for (int n = 0; n < 3 && prep; ++n) {
        if (a_.TrouveMotPrecedent(
                prep, [](Mot* m) { return m->DonneCategorie() == 151 && m->DonneOrigine() == 0; }, false, false)) {
          a_.AjustePourcentageLectures(r_, [](Mot* m) { return m->EstCategorie(45); }, 50, false);
          break;
        }
        prep = a_.TrouveMotPrecedent(
            prep, [](Mot* m) { return m->EstCategorie(21) || m->EstCategorie(35); }, false, false);
      }
    if (v) pourcentage = v->EstFormeCompatibleVoisine() ? 85 : 100;
    // Heuristic of ours: after «laisser» or a verb of perception and an
    // object clitic of the first or second person, a participle is seldom
    // that person's attribute: it stands for the infinitive («Laisse-moi
    // passé», «Regardez-nous dansé»); its adjective reading gives way too.
    else if (c && (c->DonnePersonnes() & 3) && !(c->DonnePersonnes() & 4) &&
             a_.TrouveMotPrecedent(c, [](Mot* m) { return m->EstCategorie(151) && EstVerbeObjetPuisInfinitif(m); },
                                   false, false)) {
      pourcentage = 85;
      a_.AjustePourcentageLectures(r_, [](Mot* m) { return m->EstCategorie(51); }, 50, false);
    }
    // Heuristic of ours: after «laisser» or «voir» and their object clitic,
    // a participle that takes the clitic's feminine or plural mark is its
    // attribute («Laisse-la fermée»), seldom a confused infinitive.
    else if (c && FinitPar(s, {u"\u00e9s", u"\u00e9e", u"\u00e9es"}) && (c->DonneGenre() & r_->DonneGenre()) &&
             (c->DonneNombre() & r_->DonneNombre()) &&
             a_.TrouveMotPrecedent(c, [](Mot* m) { return m->EstCategorie(151) && EstVerbeObjetPuisInfinitif(m); },
                                   false, false))
      pourcentage = 40;
    // Heuristic of ours: after an infinitive, a participle followed by «de»
    // and a bare noun is its attribute with its complement («rentrer chargé
    // de cadeaux»): the infinitive would want an object first.
    else if (Avant([](Mot* m) { return m->DonneCategorie() == 151 && (m->DonneModes() & 16); }))
      if (const Mot* de = Apres([](Mot* m) { return m->DonneCategorie() == 6; }))
        if (a_.TrouveMotSuivant(
                de, [](Mot* m) { return m->DonneCategorie() == 45 && !m->AAutreLectureDeCategorie(51); }, false,
                false) &&
            !a_.TrouveMotSuivant(de, [](Mot* m) { return m->DonneCategorie() == 53; }, false, false))
          pourcentage = 40;
    // Heuristic of ours: right after «être» in another person than the
    // third singular, adverbs between or not, the participle makes the
    // passive or the compound tense («Ils se sont bien amusés»); the
    // infinitive would only give «ce sont» an attribute.
    if (v || !SuitAuxiliaire(a_, r_, EstFormeEtreHorsTroisiemeSingulier))
      Propose(151, 16, 1, 7, 0, 3, 1, pourcentage, "Conjug_Infinitif_PasPP_1erGroupe");
    PlurielEnEz();
    PresentPourParticipe();
    return;
  }
  InfinitifApresVerbeAppelant(true);
  if (TestTerminaison()) {
    std::uint8_t modes = 1, temps = 1, personnes = 4;
    std::uint32_t code = 9;
    if (r_->EstMotFixe(MotFixeReluire) || r_->EstMotFixe(MotFixeNuire) || r_->EstMotFixe(MotFixeEntreNuire)) {
      modes = 9, personnes = 3, code = 7;
    } else if (r_->EstMotFixe(MotFixeExclure)) {
      temps = 9, personnes = 7, code = 8;
    } else {
      const auto* verbe = dynamic_cast<const Mot_Verbe*>(r_);
      if (verbe && verbe->DonneGroupe() == 3) {
        Propose(151, 8, 1, 2, 0, 1, 9, 65, "Conjug_Imperatif_PasPP_2eGroupe");
        // Heuristic of ours: a participle in «-u» whose present is not heard alike is the simple
        // past that is («Il eu peur», «Elle voulu partir»: «eut», «voulut»).
        if (!r_->AFormeHomophone(1, 1, 4, 1, 0)) temps = 8;
      } else {
        temps = 8, code = 10;
      }
    }
    // Heuristic of ours: right after a subject pronoun not inverted that it
    // agrees with, and no comma after it, the participle makes no participle
    // clause: the finite form is meant («Puis elle partie»: «partit»;
    // «est-elle partie» stays).
    Mot* r = r_;
    const bool apresPronom = !Apres(EstCategVirgule) && a_.TrouveMotPrecedent(
                                                            r_,
                                                            [r](Mot* m) {
                                                              return EstPronomSujet(m) && !m->EstDrapeauMorpho4() &&
                                                                     !m->EstDrapeauMorpho2() &&
                                                                     (m->DonneGenre() & r->DonneGenre());
                                                            },
                                                            false, false);
    if (Mot* n = Propose(151, modes, temps, personnes, 0, 1, code, apresPronom ? 100 : 75, nullptr)) {
      // «eu» is mostly the participle of a compound tense; right after a noun subject, with no auxiliary
      // before it, it is the simple past («Le chat eu peur»).
      if (n->EstMotFixe(MotFixeAvoir) && !SujetNominalAGauche(a_, r_)) n->AppliquePourcentage(50);
      AjouteDetectionLexicale(*n, "Conjug_Imperatif_PasPP_2eGroupe");
      // Before a participle, «eut» is the auxiliary of the past anterior («Quand il eu fini»).
      if (n->EstMotFixe(MotFixeAvoir) && Apres([](Mot* m) { return m->DonneCategorie() == 205; })) {
        Mot* c = n->Clone(&a_, 0);
        c->MetsCategorie(206);
        if (!a_.AjouteLecture(c)) delete c;
      }
    }
    return;
  }
  if (r_->ATrait(1371) && r_->DonneGenre() == 1 && r_->DonneNombre() == 2)
    Propose(151, 9, 1, 2, 0, 1, 11, 75, "Conjug_Present2ePS_PasPPEnTS");
}

// Heuristic of ours: the participle of another group than the first, right
// after a verb that calls for an infinitive or after «falloir» or «vouloir»,
// stands for that infinitive («Tu peux venu», «Il faut fini», «Je vais mis
// la table»); so does the present in -ez of those groups, which 4B8 leaves
// out («Vous voulez venez dîner»). An adverb or the infinitive's object
// pronoun may stand between them («Je dois vite parti», «Il faut le fini»).
// Right after «de» (InfinitifApresDe), so does a participle that reads as
// no noun nor adjective («N'oubliez pas d'éteint la lumière»).
void Confusions::InfinitifApresVerbeAppelant(bool apresDe) {
  if (apresDe && InfinitifApresDe() &&
      !MemeEtendue([](Mot* m) { return m->DonneCategorie() == 45 || m->DonneCategorie() == 51; })) {
    Propose(151, 16, 1, 7, 0, 3, 1, 85, "Conjug_Infinitif");
    return;
  }
  const auto appelant = [this](Mot* m) { return AppelleInfinitif(m); };
  Mot* v = Avant(appelant);
  // So right after «laisser» or a verb of perception, not a typed
  // infinitive, before a determiner that opens the infinitive's subject
  // («Elle a laissé parti le chien»); without it the participle may be the
  // attribute of an object before («que vous désirez voir traduit»), with it
  // that of the object after when it takes its mark («J'ai laissé ouverte la
  // fenêtre»). So after their participle in a compound tense («J'ai vu venu
  // le train»), but for a clitic object before the auxiliary, which the
  // participle is rather the attribute of («Je l'ai vu descendu du train»).
  const Mot* det = Apres([](Mot* m) { return m->DonneCategorie() == 53; });
  if (!v && det && !EstParticipeMarqueAccordeAuDeterminant(r_, det))
    v = Avant([this](Mot* m) {
      if (!EstVerbeObjetPuisInfinitif(m) || OuvreLaPhrase(a_, m)) return false;
      if (m->EstCategorie(151)) return !(m->DonneOrigine() == 0 && (m->DonneModes() & 16));
      const Mot* aux =
          m->EstCategorie(205) ? a_.TrouveMotPrecedent(m, [](Mot* x) { return x->EstCategorie(206); }, false, false)
                               : nullptr;
      return aux && !a_.TrouveMotPrecedent(
                        aux, [this](Mot* x) { return x->EstCategorie108Ou146A150() && !OuvreLaPhrase(a_, x); },
                        false, false);
    });
  if (!v)
    if (const Mot* adv = Avant([](Mot* m) { return m->EstCategorie(35); }))
      v = a_.TrouveMotPrecedent(adv, appelant, false, false);
  if (!v)
    if (const Mot* pronom = Avant(EstPronomPersonnelComplement))
      v = a_.TrouveMotPrecedent(pronom, appelant, false, false);
  // «faire» takes a noun after it as well («Il fait aussi partie du groupe»).
  if (!v || (v->EstMotFixe(MotFixeFaireV) && MemeEtendue([](Mot* m) { return m->DonneCategorie() == 45; }))) return;
  Propose(151, 16, 1, 7, 0, 3, 1, 85, "Conjug_Infinitif");
}

// A verb opening the sentence may be a noun («Fait accompli !»).
bool Confusions::AppelleInfinitif(Mot* m) const {
  return m->EstCategorie(151) &&
         (EstVerbeAppelantInfinitif(m) || m->EstMotFixe(MotFixeFalloir) || m->EstMotFixe(MotFixeVouloir)) &&
         !OuvreLaPhrase(a_, m);
}

// Heuristic of ours: so a present singular of another group than the first
// after such a verb and the infinitive's object pronoun «me», «te» or «lui»
// («Je voulais te dis merci», «Il va me prend»), or right after the verb when
// the form reads as no noun nor adjective («Tu veux viens dîner»), or after
// a modal verb, which takes no bare noun nor adjective («Elle doit sort ce
// soir», «Il veut part»), an adverb between or not. There the verb must not be an imperative without
// its subject, which two imperatives in a row leave open («Bon, allez viens
// !»); a form in -it is left to 4B5, which names it an indicative («Il faut
// finit»).
void Confusions::InfinitifPourPresent() {
  if (FinitPar(forme_.Vue(), {u"e"})) return;
  const auto appelant = [this](Mot* m) { return AppelleInfinitif(m); };
  const Mot* c = Avant([](Mot* m) {
    return m->EstMotFixe(MotFixeMe) || m->EstMotFixe(MotFixeTe) || m->EstMotFixe(MotFixeLuiPronPers449) ||
           m->EstMotFixe(MotFixeLuiPronPers1394);
  });
  if (c) {
    if (a_.TrouveMotPrecedent(c, appelant, false, false)) Propose(151, 16, 1, 7, 0, 3, 1, 85, "Conjug_Infinitif");
    return;
  }
  const auto finiAppelant = [this](Mot* m) {
    return m->DonneOrigine() == 0 && (m->DonneModes() & 1) && AppelleInfinitif(m) &&
           (!(m->DonneModes() & 8) || a_.TrouveMotPrecedent(m, EstPronomSujetOuCe, false, false));
  };
  const Mot* v = Avant(finiAppelant);
  // After a modal, an adverb may stand between («Il doit vite sort»).
  bool apresAdverbe = false;
  if (!v)
    if (const Mot* adv = Avant([](Mot* m) { return m->EstCategorie(35); }))
      apresAdverbe = (v = a_.TrouveMotPrecedent(adv, finiAppelant, false, false)) != nullptr;
  if (!v || FinitPar(forme_.Vue(), {u"it"})) return;
  const bool modal = v->EstMotFixe(MotFixeDevoirV) || v->EstMotFixe(MotFixePouvoir) ||
                     v->EstMotFixe(MotFixeVouloir) || v->EstMotFixe(MotFixeFalloir);
  if (apresAdverbe && !modal) return;
  if (!modal && MemeEtendue([](Mot* m) { return m->DonneCategorie() == 45 || m->DonneCategorie() == 51; })) return;
  Propose(151, 16, 1, 7, 0, 3, 1, 85, "Conjug_Infinitif");
}

// Heuristic of ours: a present subjunctive singular that is no indicative,
// after a subject pronoun and with no «que» before it in the sentence, is the
// indicative it sounds like («Il rie tout le temps» for «rit», «Elle voie
// bien», «Je conclue»): no main clause takes the subjunctive after its
// subject, so the typed reading weighs half as much. A «que» before keeps
// it («Il faut qu'il rie», «Il faut que demain il voie le médecin»).
void Confusions::SubjonctifPourIndicatif() {
  const Mot* sujet = SujetAGauche(a_, r_, 2);
  if (!sujet || sujet->EstMotNous() || sujet->EstMotVous()) return;
  const std::uint8_t personnes = sujet->DonnePersonnes() & r_->DonnePersonnes();
  if (!personnes || !r_->AFormeHomophone(1, 1, personnes, 1, 0)) return;
  // The text's last three letters lower-cased, read in place: no copy.
  const auto que = [](Mot* m) {
    const std::u16string_view v = m->DonneChaineTexte().Vue();
    if (v.size() < 3) return false;
    std::array<char16_t, 3> fin{};
    for (std::size_t k = 0; k < 3; ++k) fin[k] = kdt::UniCaractere::Minuscule(v[v.size() - 3 + k]);
    const std::u16string_view f(fin.data(), 3);
    return f == u"que" || f == u"qu'" || f == u"qu\u2019";
  };
  if (sujet->ChercheMotAGauche(que, false, 12)) return;
  if (Propose(151, 1, 1, personnes, 0, 1, 9, 85, "Conjug_ConfGeneral")) r_->AppliquePourcentage(50);
}

// 4A2: the participle in -i or -u also sounds like a finite form.
bool Confusions::TestTerminaison() const {
  // The simple past heard alike («eut», «voulut») only after a subject pronoun or noun: alone, the
  // participle opens an elliptic sentence («Reçu ton message»).
  if (!r_->AFormeHomophone(8, 1, 4, 1, 0) && !r_->AFormeHomophone(1, 1, 4, 1, 0) &&
      !(r_->AFormeHomophone(1, 8, 4, 1, 0) &&
        (SujetAGauche(a_, r_, 2) || SujetNominalAGauche(a_, r_) || SuitUnPasseSimpleCoordonne())))
    return false;
  if (r_->ATrait(1377) || !FinitPar(forme_.Vue(), {u"ies", u"ues", u"ue", u"ie", u"i", u"u"})) return false;
  // Heuristic of ours: agreeing with the noun that opens the sentence after its determiner, and
  // closed by a comma, the participle makes a participle clause («La réunion finie, chacun est
  // rentré chez soi»).
  if (const Mot* nom = SujetNominalAGauche(a_, r_))
    if (nom->DonneCategorie() == 45 && (nom->DonneGenre() & r_->DonneGenre()) &&
        (nom->DonneNombre() & r_->DonneNombre()) && Apres(EstCategVirgule))
      return false;
  const Mot* pas = Avant([](Mot* m) { return m->EstMotFixe(MotFixePasAdvNeg); });
  Mot* r = r_;
  const bool auxiliaire =
      a_.TrouveMotPrecedent(
          pas ? pas : r_,
          [r](Mot* m) {
            if (m->DonneCategorie() == 206 && !m->EstMotFixe(MotFixeEtreV) && m->CommenceParMajuscule() &&
                (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & 4) && (m->DonneNombre() & 1))
              return true;
            if (m->DonneCategorie() == 207 && m->EstMotFixe(MotFixeAvoir)) return true;
            return m->ATraitEtendu(r, 255);
          },
          false, false) != nullptr;
  return !auxiliaire || r_->DonneOrigine() == 12;
}

// 4B: a verb.
void Confusions::Verbe() {
  const std::u16string_view s = forme_.Vue();
  const std::uint8_t modes = r_->DonneModes(), temps = r_->DonneTemps(), personnes = r_->DonnePersonnes(),
                     nombre = r_->DonneNombre();
  // 4B1: an infinitive.
  if (modes & 16) {
    if (!FinitPar(s, {u"er"})) {
      if (FinitPar(s, {u"mettre"})) Propose(151, 3, 1, 4, 0, 2, 12, 50, "Conjug_3ePP_PasInfEnMettre");
      ParticipeDeProposition();
      PresentApresSujet();
      ParticipeApresAvoir();
    } else if (!EntreBalises() && !NommeUnLibelle() && !ListeSansPronom()) {
      PresentApresSujetNominal();
      Propose(151, 9, 1, 2, 0, 2, 6, 75, "Conjug_2ePP_Ez_PasEr");
      if (!InfinitifApresDe()) {
        std::uint8_t genre = 1, nombre = 1;
        CommeParticipeCoordonne(genre, nombre);
        // Heuristic of ours: after a determiner, an infinitive that is also a noun is that noun («du
        // boulanger», «le dîner»): its participle is seldom meant there.
        const bool nomApresDeterminant = MemeEtendue([](Mot* m) { return m->DonneCategorie() == 45; }) &&
                                         Avant([](Mot* m) { return m->DonneCategorie() == 53; });
        Mot* participe =
            Propose(205, 64, 0, 0, genre, nombre, 3, nomApresDeterminant ? 50 : 85, "Conjug_PP_PasInfEr");
        AjouteCopieParticipe(participe);
        // Heuristic of ours: no infinitive takes «très», nor a degree adverb
        // after a noun («un problème très compliquer», «un homme trop
        // presser»): there the typed reading gives way to the participle
        // («j'aime trop manger» keeps it).
        const Mot* degre = Avant([](Mot* m) { return m->ATrait(374); });
        if (participe && degre &&
            (degre->EstMotFixe(MotFixeTres) ||
             a_.TrouveMotPrecedent(degre, [](Mot* m) { return m->DonneCategorie() == 45; }, false, false)))
          r_->AppliquePourcentage(50);
        // Heuristic of ours: nor «bien» or «mal» right after a noun and its
        // determiner («un câble mal brancher»: «branché»); «savoir bien
        // nager» has no determiner.
        else if (const Mot* maniere = Avant(
                     [](Mot* m) { return m->EstMotFixe(MotFixeBienAdv) || m->EstMotFixe(MotFixeMalAdv); });
                 participe && maniere &&
                 a_.TrouveMotPrecedent(
                     maniere,
                     [this](Mot* m) {
                       return m->DonneCategorie() == 45 &&
                              a_.TrouveMotPrecedent(m, [](Mot* d) { return d->DonneCategorie() == 53; }, false,
                                                    false);
                     },
                     false, false))
          r_->AppliquePourcentage(50);
      }
    }
    return;
  }
  if ((modes & 1) && (temps & 1) && nombre == 1) InfinitifPourPresent();
  if ((modes & 2) && !(modes & 1) && (temps & 1) && nombre == 1) SubjonctifPourIndicatif();
  // 4B2: a subjunctive in -mette.
  if ((modes & 2) && FinitPar(s, {u"mette", u"mettes", u"mettent"})) {
    Propose(151, 16, 1, 7, 0, 3, 1, 75, "Conjug_Infinitif_PasSubjEnMette");
    return;
  }
  // 4B3: the imperative plural of «savoir».
  if (r_->EstMotFixe(MotFixeSavoir) && modes == 8 && nombre == 2) {
    if (Mot* n =
            Propose(151, 2, 1, personnes, 0, 2, personnes == 1 ? 13 : 14, 75, "Conjug_Subjonctif_PasImperatif_Savoir"))
      n->EnleveTraitSyntaxique(5);
    return;
  }
  // 4B4: «ai» for «ait».
  if (r_->EstMotFixe(MotFixeAvoir) && modes == 1 && temps == 1 && nombre == 1 && personnes == 1) {
    auto enCapitales = [](Mot* m) { return m->DonneEtatCasse() == 2; };
    if (r_->DonneEtatCasse() != 2 || Apres(enCapitales) || Avant(enCapitales)) {
      if (Mot* n = Propose(151, 2, 1, 4, 0, 1, 26, 75, "Conjug_Avoir_Ai_Ait")) {
        n->MetsTraitSyntaxique(48);
        Mot* aux = n->Clone(&a_, 0);
        aux->MetsCategorie(206);
        aux->MetsTraitLexical48();
        if (!a_.AjouteLecture(aux)) delete aux;
      }
    }
    return;
  }
  if (r_->EstMotFixe(MotFixeSommer) && forme_ == kdt::ChaineN("somme")) {
    SommePourSommes();
    return;
  }
  if (FormeFiniePourParticipe() || VerbeIndicatif()) return;
  // 4B6: an imperfect subjunctive in -ût or -ît after an auxiliary.
  if (nombre == 1 && personnes == 4 && (modes & 2) && (temps & 2) && s.size() > 1 && s.back() == u't' &&
      (s[s.size() - 2] == u'\u00fb' || s[s.size() - 2] == u'\u00ee') && !r_->EstMotFixe(MotFixeEtreV) &&
      r_->ChercheMotAGauche([](Mot* m) { return m->DonneCategorie() == 206 || EstAvoirOuEtre(m); }, true, 3)) {
    Propose(205, 64, 0, 0, 1, 1, 3, 100, "Conjug_PP_PasVConjug_2eOu3eGroupe");
    return;
  }
  // 4B7: an imperfect in -yions, -yiez for the imperative (the features
  // first: the infinitive is looked at only for such a form).
  const auto infinitifEnY = [this] {
    const auto* verbe = dynamic_cast<const Mot_Verbe*>(r_);
    return (verbe && verbe->InfinitifEnYOuIll()) || r_->ATrait(2018);
  };
  if (nombre == 2 && (personnes == 1 || personnes == 2) && (modes & 1) && (temps & 2) && infinitifEnY()) {
    kdt::ChaineN imperatif;
    if (r_->Conjugue(imperatif, 8, 1, personnes, 0, 2, 0)) {
      imperatif.Minusculise();
      Propose(151, 8, 1, personnes, 0, 2, personnes == 1 ? 15 : 16, 75, "Conjug_Imperatif_YonsPasYions", &imperatif);
    }
    return;
  }
  // 4B8: a second person plural in -ez for the infinitive or the participle.
  // Heuristic of ours: an -ez form opening an instruction that names a capitalised infinitive further on
  // is an imperative, the infinitive a label («Sélectionnez le menu Édition, puis Copier»), no verb the
  // form would be coordinated with.
  const auto libelle = [](Mot* w) {
    return w->EstCategorie(151) && (w->DonneModes() & 16) && w->TexteCommenceParMajuscule() &&
           !w->EstEnDebutDePhrase(false);
  };
  const bool presentEnEz = (modes & 1) && nombre == 2 && temps == 1 && personnes == 2 && !EntreBalises() &&
                           !(r_->EstEnDebutDePhrase(false) && r_->ChercheMotADroite(libelle, false, 0));
  if (presentEnEz && !r_->ADrapeauLexieVerbe() && !r_->EstMotFixe(MotFixeAller)) InfinitifApresVerbeAppelant(false);
  if (presentEnEz && (r_->ADrapeauLexieVerbe() || r_->EstMotFixe(MotFixeAller))) {
    if (Mot* n = Propose(151, 16, 1, 7, 0, 3, 1, 75, nullptr)) {
      auto imperatifPluriel = [](Mot* m) {
        return m->DonneCategorie() == 151 && (m->DonneModes() & 8) && m->DonneNombre() == 2 &&
               (m->DonnePersonnes() & 2);
      };
      const bool negation = Avant([](Mot* m) { return m->DonneCategorie() == 21 && m->ATrait(1042); });
      Mot* vous = Avant(
          [](Mot* m) { return m->EstMotFixe(MotFixeVousPronPers457) || m->EstMotFixe(MotFixeVsPronPers458); }, true);
      const bool appel =
          Avant(imperatifPluriel, true) || (vous && a_.TrouveMotPrecedent(vous, imperatifPluriel, true, false));
      if (!negation && !appel) n->AppliquePourcentage(85);
      AjouteDetectionLexicale(*n, "Conjug_Infinitif_PasEz");
    }
    const bool adjectif = MemeEtendue(
        [](Mot* m) { return m->DonneCategorie() == 51 && !m->ATrait(1004) && !m->EstDouteux() && !m->ATrait(1226); });
    auto testAuxiliaire = [adjectif](Mot* m) {
      return EstAuxiliaire(m) && (!adjectif || (m->EstMotFixe(MotFixeAvoir) && !m->EstOrigineEntre1Et5(false)));
    };
    bool auxiliaire = Avant(testAuxiliaire) != nullptr;
    if (!auxiliaire) {
      Mot* w = Avant([](Mot* m) {
        const typCateg c = m->DonneCategorie();
        return c == 35 || c == 36 || c == 21 || c == 131 || EstPronomSujetPersonnel(m);
      });
      if (!w) return;
      bool pas = false;
      if (Mot* adv = a_.TrouveMotPrecedent(
              w, [](Mot* m) { return m->DonneCategorie() == 35; }, false, false))
        if (!adv->TrouveMotSelon(EstAuxiliaire, false, false)) w = adv, pas = true;
      auxiliaire = a_.TrouveMotPrecedent(w, testAuxiliaire, pas, false) != nullptr;
    }
    if (auxiliaire) Propose(205, 64, 0, 0, 1, 1, 3, 85, "Conjug_PP_PasEz");
    return;
  }
  // 4B9: a simple past in -irent for the infinitive.
  if (modes == 1 && nombre == 2 && temps == 8 && FinitPar(s, {u"irent"})) {
    if (Avant([](Mot* m) { return m->ATrait(2042); })) {
      Propose(151, 16, 1, 7, 0, 3, 1, 100, "Conjug_Infinitif_PasPasseSimpleIrent");
      return;
    }
    // Heuristic of ours: right after a finite verb of its own («ils pensent
    // partirent demain») the infinitive is as likely; the tree decides.
    // So after a verb of perception and its object («Il a vu deux hommes
    // sortirent du magasin»).
    if (Avant([](Mot* m) { return m->DonneCategorie() == 151 && m->DonneModes() != 16; }) ||
        SuitObjetDePerception()) {
      Propose(151, 16, 1, 7, 0, 3, 1, 75, "Conjug_Infinitif_PasPasseSimpleIrent");
      return;
    }
  }
  // 4B10: «tu dis» for «dit».
  if ((r_->ATrait(1371) || r_->ATrait(1372)) && (modes & 1) && (temps & 1) && (personnes & 2) && nombre == 1) {
    if (r_->EstMotFixe(MotFixeDire) && Apres([](Mot* m) { return m->EstMotFixe(MotFixeDoncConj); }) &&
        (r_->EstEnDebutDePhrase(false) || Avant([](Mot* m) { return m->DonneCategorie() == 184; })))
      return;
    // After a determiner the form is the noun's homophone («Le fais est que…»).
    if (Avant([](Mot* m) { return m->DonneCategorie() == 53; })) return;
    // Opening the sentence, the form is rather the imperative («Fais vite.»).
    AjouteCopieParticipe(Propose(205, 64, 0, 0, 1, (personnes & 1) ? 1 : 2, 3, OuvreLaPhrase(a_, r_) ? 75 : 85,
                                 "Conjug_PP_EnT_PasEnS"));
  }
}

// «nous somme» for «nous sommes»: a subject «nous» opening its clause makes
// the typed form «être», verb and auxiliary; «ne» and object pronouns may
// stand between («nous ne somme pas», «nous nous somme»). «Il nous somme de
// partir» keeps «sommer»: its «nous» follows the subject. A subject ending in
// «et moi» («Paul et moi somme partis») is a «nous» too. A coordinating
// conjunction opens the clause without its comma («… et nous somme rentrés»).
void Confusions::SommePourSommes() {
  auto ouvreProposition = [this](Mot* m) {
    return m->EstEnDebutDePhrase(false) || a_.TrouveMotPrecedent(m, EstMotFrontiereEtendue, false, false);
  };
  auto sujetNous = [this, &ouvreProposition](Mot* m) {
    if (EstNousSujet(m)) return ouvreProposition(m);
    return m->EstMotFixe(MotFixeMoiPronPers1395) &&
           a_.TrouveMotPrecedent(m, [](Mot* e) { return e->EstMotFixe(MotFixeEt); }, false, false) != nullptr;
  };
  auto entreSujetEtVerbe = [](Mot* m) { return m->EstMotFixe(MotFixeNe) || m->EstCategorie108Ou146A150(); };
  Mot* nous = nullptr;
  const Mot* apres = r_;
  for (int i = 0; i < 4 && apres && !nous; ++i) {
    Mot* v = a_.TrouveMotPrecedent(apres, [](Mot* m) { return EstNousSujet(m) || m->EstMotFixe(MotFixeMoiPronPers1395); },
                                   false, false);
    if (v && sujetNous(v))
      nous = v;
    else
      apres = a_.TrouveMotPrecedent(apres, entreSujetEtVerbe, false, false);
  }
  if (nous) ProposeEtre(1, 2, "Conjug_1rePP_Ons");
}

// Heuristic of ours: «suit» after «je» («Je vous en suit reconnaissant», «Je
// suit désolé») is as often the «suis» of «être» as that of «suivre»: both
// are proposed, and the tree chooses between them.
void Confusions::SuitPourSuis() {
  const auto je = [](const Mot* m) {
    return m->DonneCategorie() == 113 && m->DonnePersonnes() == 1 && m->DonneNombre() == 1;
  };
  if (SujetAGauche(a_, r_, 3, je)) ProposeEtre(1, 1, "Conjug_ConfGeneral");
}

// Proposes «être» in the present indicative of the person and number given,
// as a verb and as an auxiliary, over the typed reading's span.
void Confusions::ProposeEtre(std::uint8_t personnes, std::uint8_t nombre, const char* detection) {
  Mot* etre = CopieMotFixe(MotFixeEtreV, &a_);
  if (!etre) return;
  etre->RemplaceChaines(r_->DonneDebut(), r_->DonneFin());
  TransmetsInfoMots(r_, nullptr, etre, 0, true, 1, nullptr);
  etre->MetsEspaceApres(r_->DonneDrapeauxMorpho30(), r_->DonneTypeEspaceApres());
  etre->MetsMorphoVerbe(1, 1, personnes, 0, nombre);
  etre->MetsCategorie(151);
  etre->MetsDrapeau25(true);
  etre->RegenereForme(nullptr, nullptr, false);
  if (!a_.AjouteLecture(etre)) {
    delete etre;
    return;
  }
  if (commeActive_) etre->Reactive();
  AjouteDetectionLexicale(*etre, detection);
  Mot* aux = etre->Clone(&a_, 0);
  aux->MetsCategorie(206);
  if (!a_.AjouteLecture(aux)) delete aux;
}

// 4B5: a third person singular in -t, -d or -c for the participle or the
// imperative; false when it does not apply.
bool Confusions::VerbeIndicatif() {
  const std::u16string_view s = forme_.Vue();
  const std::uint8_t modes = r_->DonneModes(), temps = r_->DonneTemps();
  if (!(modes & 1) || r_->DonneNombre() != 1 || !(r_->DonnePersonnes() & 4) || r_->EstMotFixe(MotFixeEtreV))
    return false;
  if (MemeEtendue([](Mot* m) { return m->DonneCategorie() == 71; })) return false;
  const bool passe = (temps & 8) && !r_->EstDrapeau11();
  const bool parPasse = passe && FinitPar(s, {u"t"}) && !r_->ATrait(1377);
  const bool parPresent = (temps & 1) && FinitPar(s, {u"t", u"d", u"c"}) && !r_->EstMotFixe(MotFixeSavoir) &&
                          !r_->EstMotFixe(MotFixePouvoir) && !r_->EstMotFixe(MotFixeVouloir);
  if (!parPasse && !parPresent) return false;
  if (ListeSansPronom()) return false;
  if (passe || r_->EstMotFixe(MotFixeNuire)) {
    const bool benir = r_->EstMotFixe(MotFixeBenir);
    // Heuristic of ours: right after a plural noun that opens the sentence,
    // which the singular verb cannot have as its subject, the participle is
    // its epithet, in its gender and number («Les piles fournit se sont
    // vidées»: «fournies»); so right after a plural noun elsewhere («les
    // accessoires fournit par le fabricant»: «fournis»).
    std::uint8_t genre = 1, nombre = 1;
    const Mot* nom = SujetNominalAGauche(a_, r_);
    if (!nom) nom = Avant([](Mot* m) { return m->DonneCategorie() == 45 && m->DonneNombre() == 2; });
    if (nom && nom->DonneCategorie() == 45 && nom->DonneNombre() == 2) {
      genre = nom->DonneGenre() == 2 ? 2 : 1;
      nombre = 2;
    }
    AjouteCopieParticipe(Propose(205, 64, 0, 0, genre, nombre, 3, 75,
                                 benir ? "Conjug_Benir_PP" : "Conjug_PP_PasVConjug_2eOu3eGroupe"));
    // A verb in -ir written in -it («de le vernit»): its infinitive is as near
    // as its participle; the tree decides between them.
    kdt::TexteEmprunte infinitif;  // a kept buffer the size of the lexeme text, given back
    kdt::AjusteTexte(*infinitif, r_->DonneFormeCanonique().Longueur());
    const std::u16string_view inf = r_->DonneInfinitif(*infinitif).Vue();
    if (inf.size() == s.size() && FinitPar(inf, {u"ir"}) && s.substr(0, s.size() - 1) == inf.substr(0, inf.size() - 1))
      Propose(151, 16, 1, 7, 0, 3, 1, 75, "Conjug_Infinitif_PasPasseSimpleIrent");
  }
  if (temps & 1) {
    Mot* n = Propose(151, 8, 1, 2, 0, 1, 5, ImperatifAttendu() ? 100 : 75, "Conjug_Imperatif2ePS");
    if (n) ProposeInterjection(*n);
    if (r_->EstMotFixe(MotFixeSuivre) && forme_ == kdt::ChaineN("suit")) SuitPourSuis();
  }
  return true;
}

// Heuristic of ours: an imperative proposed at the head of the sentence
// before a comma or «!» that the lexicon also knows as an interjection
// («Tient, regarde qui voilà !» for «Tiens») is proposed as that
// interjection too, with the same finding: the tree then reads the
// interjection as it reads it when typed right.
void Confusions::ProposeInterjection(const Mot& imperatif) {
  if (!OuvreLaPhrase(a_, r_) ||
      !Apres([](Mot* m) { return m->EstCategorie(184) || m->DonneChaine().Vue() == u"!"; }))
    return;
  kdt::ListePretee<Mot*> listeLus;  // lent: kept with its storage
  ListeMots& lus = *listeLus;
  a_.CreeMotsPourChaine(lus, imperatif.DonneChaine(), false, false, false, false, 9, false, 0);
  for (Mot* x : lus) {
    if (!x->EstCategorie(1)) {
      delete x;
      continue;
    }
    x->RemplaceChaines(r_->DonneDebut(), r_->DonneFin());
    x->MetsEspaceApres(r_->DonneDrapeauxMorpho30(), r_->DonneTypeEspaceApres());
    x->MetsDrapeau25(true);
    if (!a_.ValideNouveauMot(x)) continue;
    if (commeActive_) x->Reactive();
    AjouteDetectionLexicale(*x, "Conjug_Imperatif2ePS");
  }
}

// A word typed after «avoir», or the «être» of a pronominal verb (an adverb
// between or not), as an always invariable participle with an agreement ending, a word of its own too
// («ils ont marchés», «ils ont dormis»): that participle is read there, as
// typed, so that the agreement check names it. Heuristic of ours: the
// reading «étés» has, for every participle that never agrees; the tree
// chooses between it and the typed word's own readings. `espaces` is the
// sentence whose blanks the reading takes, or null.
void AjouteParticipeInvariableAccorde(Analex& a, Mot* r, const PhraseImpl* espaces) {
  if (r->DonneOrigine() != 0 || !r->EstNonElimine()) return;
  // Only «s» or «e» end an agreement ending, whatever the case: the other
  // words are not copied (nor looked up among the fixed words).
  const std::u16string_view tapee = r->DonneChaine().Vue();
  if (tapee.empty() || (tapee.back() != u's' && tapee.back() != u'S' && tapee.back() != u'e' && tapee.back() != u'E'))
    return;
  // The stem's last letter, read in lower case from the typed form, before
  // any copy: most words end in none of «é», «i», «u» there.
  const auto minuscule = [tapee](std::size_t k) { return kdt::UniCaractere::Minuscule(tapee[tapee.size() - 1 - k]); };
  const std::size_t fin = tapee.size() >= 2 && minuscule(0) == u's' && minuscule(1) == u'e' ? 2 : 1;
  if (tapee.size() < fin + 2) return;
  const char16_t d = minuscule(fin);
  if ((d != u'\u00e9' && d != u'i' && d != u'u') || r->EstMotFixe(MotFixeEte)) return;
  kdt::TexteEmprunte tampon;
  kdt::ChaineN& forme = *tampon;
  kdt::CopieTexte(forme, r->DonneChaine());
  forme.Minusculise();
  const std::u16string_view f = forme.Vue();
  const std::u16string_view radical = f.substr(0, f.size() - fin);
  // A participle reading already there agrees or is the grammar's to check.
  if (r->TrouveMotSelon([](Mot* m) { return m->DonneCategorie() == 205; }, false, true)) return;
  // So after the «être» of a pronominal verb («Elles se sont souries»).
  const auto etrePronominal = [&a](Mot* m) {
    return m->DonneCategorie() == 206 && m->EstMotFixe(MotFixeEtreV) &&
           a.TrouveMotPrecedent(m, [](Mot* c) { return c->DonneCategorie() == 108; }, true, false);
  };
  // Heuristic of ours: a subject pronoun inverted after its hyphen stands between too («Se sont-elles
  // souries ?», «Ont-ils marchés ?»).
  const Mot* apres = a.TrouveMotPrecedent(
      r, [&a](Mot* m) { return m->DonneCategorie() == 113 && a.DonneCarDebutJeton(m->DonneDebut()) == u'-'; }, true,
      false);
  if (!apres) apres = r;
  if (!SuitAuxiliaireAvoir(a, apres) && !SuitAuxiliaire(a, apres, etrePronominal)) return;
  kdt::ListePretee<Mot*> listeLus;  // lent: kept with its storage
  ListeMots& lus = *listeLus;
  a.CreeMotsPourChaine(lus, kdt::ChaineN(radical.data(), radical.size()), false, true, false, false, 11, false, 0);
  for (Mot* p : lus) {
    if (p->DonneCategorie() != 205 || !p->AParticipePasseInvariable(0) || p->EstMotFixe(MotFixeEtreV)) {
      delete p;
      continue;
    }
    p->MetsPositions(r->DonneDebut(), r->DonneFin());
    if (f.ends_with(u"s")) p->MetsNombre(2);
    if (f.ends_with(u"e") || f.ends_with(u"es")) p->MetsGenre(2);
    p->MetsTexte(r->DonneChaineTexte());
    p->MetsDrapeau25(true);
    p->MetsOrigine(1);
    p->MetsPrecisionOrigine(kPrecisionParticipeInvariableAccorde);
    p->AppliquePourcentage(85);
    const int finMot = r->DonneFin();
    if (espaces && finMot > 0)
      p->MetsEspaceApres(espaces->DonneNbBlancsOrig(finMot - 1), espaces->DonneTypeEspaceOrig(finMot - 1));
    if (!a.AjouteLecture(p)) delete p;
  }
  lus.clear();
}

}  // namespace

bool Analex::CreeVarianteFormeVerbale(Mot* r, Mot*& nouvelle, const kdt::ChaineN& graphie, std::uint16_t categorie,
                                      std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t genre,
                                      std::uint8_t nombre, std::uint32_t code, int pourcentage) {
  nouvelle = nullptr;
  kdt::ChaineN forme;
  if (!r->Conjugue(forme, modes, temps, personnes, genre, nombre, 0)) return false;
  Mot* c = r->Clone(this, 2);
  c->MetsMorphoVerbe(modes, temps, personnes, genre, nombre);
  c->MetsCategorie(categorie);
  c->MetsForme(graphie);
  c->MetsDrapeau25(true);
  c->MetsDrapeau0(false);
  c->MetsPrecisionOrigine(code);
  if (categorie == 205 || categorie == 208) c->MetsDrapeauMorpho2(false);
  c->AppliquePourcentage(pourcentage);
  c->MetsOrigine(1);
  // Marked by flag 25, the reading takes the form of its new features.
  c->RegenereForme(nullptr, nullptr, false);
  if (!AjouteLecture(c)) {
    delete c;
    return false;
  }
  nouvelle = c;
  return true;
}

void Analex::VerifieConfusionsFormesVerbales(ContexteAnalyse*) {
  // A proposed form is conjugated to test it, then again by its new reading.
  const ConjugaisonsRetenues retenues;
  // Every examined reading's form goes through this one buffer, kept from
  // segment to segment; the readings of a position mostly share their form,
  // which is lowered once for them.
  kdt::TexteEmprunte tampon, tamponSource;
  kdt::ChaineN& forme = *tampon;
  kdt::ChaineN& source = *tamponSource;
  const auto formeEnMinuscules = [&](const Mot* r) -> const kdt::ChaineN& {
    if (!(r->DonneChaine() == source)) {
      kdt::CopieTexte(source, r->DonneChaine());
      kdt::CopieTexte(forme, source);
      forme.Minusculise();
    }
    return forme;
  };
  SujetsAGauche sujets;
  int k = 0;
  for (int p = debutPlage_; p < finPlage_; ++p) {
    if (!DansTables(p) || LecturesParDebut(p).empty()) continue;
    // Only these categories have a rule.
    auto aUneRegle = [](const Mot* r) {
      const typCateg c = r->DonneCategorie();
      return c == 151 || c == 205 || c == 69 || c == 84 || c == 68 || c == 45 || c == 51;
    };
    const ListeMots& ici = LecturesParDebut(p);
    if (const auto tape = std::find_if(ici.begin(), ici.end(), [](const Mot* r) { return r->DonneOrigine() == 0; });
        tape != ici.end())
      AjouteParticipeInvariableAccorde(*this, *tape, etat_ != 1 && etat_ != 2 ? phrase_ : nullptr);
    if (std::none_of(ici.begin(), ici.end(), [&](const Mot* r) { return aUneRegle(r) || r->EstMotFixe(MotFixeEte); })) {
      ++k;
      continue;
    }
    const CopieLectures lectures(ici);
    // A cited word, or a piece of a command or file name («debian-installer»):
    // it keeps the form it was typed in. Both tests depend on the span alone
    // (no reading made below is cited or quoted): the readings of a position
    // mostly share their end.
    const PhraseImpl* phraseVue = nullptr;
    int debutVu = -1, finVue = -1;
    bool telQueTapeVu = false;
    auto telQueTape = [&](const Mot* r) {
      if (r->DonnePhrase() != phraseVue || r->DonneDebut() != debutVu || r->DonneFin() != finVue) {
        phraseVue = r->DonnePhrase();
        debutVu = r->DonneDebut();
        finVue = r->DonneFin();
        telQueTapeVu = r->EstAutonyme(false) || EstMorceauDIdentifiant(r);
      }
      return telQueTapeVu;
    };
    for (Mot* r : lectures) {
      if (r->EstNonElimine() && r->EstMotFixe(MotFixeEte)) AjouteParticipeEteAccorde(r);
      if (!aUneRegle(r)) continue;
      bool commeActive = false;
      if (r->EstNonElimine()) {
        const int o = r->DonneOrigine();
        if (!(o == 0 || o >= 9) && !EstAvoirOuEtre(r)) continue;
        if (o > 12 && !EstAvoirOuEtre(r)) continue;
      } else {
        // The typed text is «ai» in any case (read without a copy).
        const kdt::ChaineN& tape = r->DonneChaineTexte();
        const bool ai = tape.Longueur() == 2 && kdt::UniCaractere::Minuscule(tape[0]) == u'a' &&
                        kdt::UniCaractere::Minuscule(tape[1]) == u'i';
        if (!(r->EstMotFixe(MotFixeAvoir) && r->DonneModes() == 1 && r->DonneTemps() == 1 && r->DonneNombre() == 1 &&
              r->DonnePersonnes() == 1 && ai && r->DonneEtat() == 3 &&
              r->TrouveMotSelon([](Mot* m) { return m->DonneOrigine() == 4; }, false, true)))
          continue;
        commeActive = true;
      }
      if (telQueTape(r)) continue;
      sujets.Pour(r);
      Confusions(*this, r, k, commeActive, formeEnMinuscules(r), sujets).Examine();
    }
    ++k;
  }
}

void Analex::AjouteParticipeEteAccorde(Mot* r) {
  if (r->DonneNombre() != 2 || r->DonneOrigine() != 0 || !SuitAuxiliaireAvoir(*this, r)) return;
  ListeMots lus;
  CreeMotsPourChaine(lus, kdt::ChaineN(u"\u00e9t\u00e9"), false, true, false, false, 11, false, 0);
  for (Mot* p : lus) {
    if (p->DonneCategorie() != 205 || !p->EstMotFixe(MotFixeEtreV)) {
      delete p;
      continue;
    }
    p->MetsPositions(r->DonneDebut(), r->DonneFin());
    p->MetsNombre(2);
    p->MetsForme(r->DonneChaine());
    p->MetsTexte(r->DonneChaineTexte());
    p->MetsDrapeau25(true);
    p->MetsOrigine(1);
    p->AppliquePourcentage(85);
    const int fin = r->DonneFin();
    if (phrase_ && etat_ != 1 && etat_ != 2 && fin > 0)
      p->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
    if (!AjouteLecture(p)) delete p;
  }
  lus.clear();
}

void Analex::AjouteLectureParticipePasse(Mot* r) {
  if (r->TrouveMotSelon(
          [r](Mot* m) {
            return m->DonneCategorie() == 208 && m->DonneNoMot() == r->DonneNoMot() &&
                   m->DonneChaine() == r->DonneChaine();
          },
          false, true))
    return;
  Mot* c = r->Clone(this, 2);
  c->MetsCategorie(208);
  c->MetsPersonnes(4);
  c->AppliquePourcentage(90);
  ValideNouveauMot(c);
}

void Analex::AjouteParticipeAccordable(Mot* r) {
  if (etat_ == 1 || r->DonneCategorie() != 205 || r->DonneModes() != 64) return;
  // ParticipePeutSAccorder refuses an invariable participle.
  if (r->ParticipePeutSAccorder()) AjouteLectureParticipePasse(r);
}
