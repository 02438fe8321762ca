// The verb's own euphony: whether the euphonic letter written after it (the
// «s» of «vas-y», «manges-en», the «t» of «a-t-il», the accent of «aimé-je»)
// is the one its next word asks for. Reporting mode raises on the verb;
// silent mode brings its morphological flag 2 in line instead.
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_ponctuation_limites.h"
#include "constantes/table_mots_fixes.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verifications/verifications_surface.h"

namespace {

// The euphonic «t» is asked after a form that ends in neither «s» nor «x»
// («aime-t-il», «vainc-t-il»); a form in «s» or «x» before «il» is an
// agreement fault, which the agreement check proposes («Quelqu'un sais-il» →
// «sait»).
bool NeFinitNiParSNiParX(const kdt::ChaineN& s) {
  if (s.EstVide()) return false;
  const char16_t c = kdt::UniCaractere::Minuscule(s[s.Longueur() - 1]);
  return c != u's' && c != u'x';
}

constexpr std::uint8_t kImperatif = 8;

bool EstNomOuAdjectifProbable(Mot* m, Mot*) {
  return EstNomProbable(m) || EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m);
}
bool EstNomProbableLecture(Mot* m, Mot*) { return EstNomProbable(m); }
bool EstVerbeModeBit16(Mot* m, Mot*) { return EstVerbeOuAuxiliaireModeTempsBit16(m); }
bool EstNomProbablePluriel(Mot* m, Mot*) { return EstNomProbable(m) && m->DonneNombre() == 2; }

bool EstPrepositionAutreLecture(Mot* m, Mot*) { return EstPrepositionSimple(m); }
// An article read at a preposition's place: «du», «des», not the bare «de».
bool EstArticleContracte(Mot* m, Mot* = nullptr) { return EstCategDeterminant53(m) && m->DonneLemme().Vue() != u"de"; }
bool EstAdverbeDAvis(Mot* m) { return EstDansListe(m, kListeAdverbesDAvis); }

// The adverb of the notice lemma list that `f` is, or that follows the complement `f` opens: a preposition, a
// determiner or none, a noun («Toilettes pour hommes à gauche», «Gardes de nuit à gauche»); not one that also
// reads as an article, «du» or «des»: «Poses des cartons à gauche» is an imperative.
const Mot* AdverbeDAvis(Mot* f) {
  if (EstAdverbeDAvis(f)) return f;
  if (!EstPrepositionSimple(f) && !f->TrouveAutreLectureSelonMot(EstPrepositionAutreLecture, false, false))
    return nullptr;
  if (EstArticleContracte(f) || f->TrouveAutreLectureSelonMot(EstArticleContracte, false, false)) return nullptr;
  const Mot* n = f->TrouveMotADroite(EstCategNom45, false, false);
  if (!n)
    if (const Mot* d = f->TrouveMotADroite(EstCategDeterminant53, false, false))
      n = d->TrouveMotADroite(EstCategNom45, false, false);
  return n ? n->TrouveMotADroite(EstAdverbeDAvis, false, false) : nullptr;
}

// Heuristic of ours: a plural noun opening the sentence before an adverb of
// restriction or of place of the lemma list («uniquement», «seulement», «à
// gauche», «là-bas») heads a notice («Visites uniquement sur rendez-vous»,
// «Toilettes à gauche»), no imperative, and so does one whose complement comes before that adverb («Toilettes
// pour hommes à gauche»); unless the verb is one of way and place right before a place adverb, where its
// imperative is the likely reading («Passes à droite» → «Passe»; «Passes uniquement en caisse» and «Passes de ski
// à droite» stay notices).
bool OuvreUnAvis(Mot_Verbe* v, Mot* f) {
  const Mot* a = AdverbeDAvis(f);
  return a && v->EstEnDebutDePhrase(false) && v->TrouveAutreLectureSelonMot(EstNomProbablePluriel, false, false) &&
         !(a == f && EstDansListe(v, kListeCheminEtLieu) && EstDansListe(a, kListeCheminEtLieu));
}

bool EstPrepositionEn(const Mot* f) {
  return f->EstMotFixe(MotFixeEnPrep) || (f->EstCategorie(4) && f->EstChaine(kdt::ChaineN("en")));
}

// A pronoun joined to the verb by a hyphen: its flag 4, or the hyphen typed
// between them (the lexical analysis flags no pronoun after its verb).
bool EstJointParTrait(const Mot* v, const Mot* f) {
  if (f->EstDrapeauMorpho4()) return true;
  const char16_t c = v->PremierCarApres();
  return (c == u'-' || c == u'\u2010' || c == u'\u2011') && f->DonneDebut() <= v->DonneFin() + 1;
}

int ChoixRectification(const ContexteAnalyse* c) {
  const ReglagesFR* r = ReglagesDeLAnalyse(c);
  return r ? r->Entier(reglages_fr::pos::kRectificationChoixRectificationOrthographe) : 0;
}

// One verdict: raised in reporting mode, else the flag takes the letter's
// required state (`requise`).
struct Verdict {
  Mot_Verbe* v;
  bool signale;
  void operator()(const char* nom, bool requise, Mot* autre = nullptr, std::uint8_t option = 0) const {
    if (signale)
      SignaleSurMot(v, nom, autre, option);
    else
      v->MetsDrapeauMorpho2(requise);
  }
};

}  // namespace

void Mot_Verbe::VerifieEuphonie(ContexteAnalyse* contexte, Mot* f, bool signale, bool accepte) {
  const std::uint8_t m = DonneModes();
  // Outside the imperative, flag 2 without its first state is the «-t-» a
  // correction of the inversion added: no letter typed to judge.
  const bool lettre = EstDrapeauMorpho2() && (m == kImperatif || EstDrapeauAccord2());
  const Verdict verdict{this, signale};
  // 1. Nothing after the verb.
  if (!f || DonneEstSeparateurMemorise(contexte, f)) {
    if (!lettre) return;
    if (!signale) {
      MetsDrapeauMorpho2(false);
    } else if (m != kImperatif) {
      SignaleSurMot(this, DonnePersonnes() == 1 ? "Euphonie_VerbeEnE_Fautive" : "Euphonie_EnT_Fautive");
    } else if (!TrouveAutreLectureSelonMot(EstNomOuAdjectifProbable, false, false)) {
      SignaleSurMot(this, "Euphonie_Imperatif_S_Fautif", nullptr, 0);
    } else if (TrouveMotAGauche(EstCategNombre69, false, false)) {
      if (accepte) SignaleSurMot(this, "Euphonie_Imperatif_S_Fautif", nullptr, 90);
    } else {
      SignaleSurMot(this, "Euphonie_Imperatif_S_Fautif", nullptr, 10);
    }
    return;
  }
  // 2. The «s» of a second person singular imperative.
  if (m == kImperatif && DonnePersonnes() == 2 && DonneNombre() == 1 &&
      (FinitParE() || lettre || EstMotFixe(MotFixeAller))) {
    if (f->EstCategorie(146) || f->EstCategorie(150) || EstPrepositionEn(f)) {
      if (EstPrepositionEn(f)) {
        if (lettre) verdict("Euphonie_Imperatif_S_Fautif_DevantEN", false);
      } else if (EstJointParTrait(this, f)) {
        // A hyphen that the tree's check asked for («Va y» → «Vas-y»): its finding shows the «s» as well.
        if (!lettre && f->EstDrapeauMorpho4() && !f->EstDrapeauAccord4())
          MetsDrapeauMorpho2(true);
        else if (!lettre && !ATraitLexical46())  // trait 46: the «s» typed between hyphens, signalled already
          verdict("Euphonie_Imperatif_S_Requise", true, f);
      } else if (lettre) {
        MetsDrapeauMorpho2(false);
        if (signale) SignaleSurMot(this, "Euphonie_Imperatif_S_Fautif_NonLiay", f);
      }
    } else if (lettre && !OuvreUnAvis(this, f)) {
      std::uint8_t option = 0;
      if (TrouveAutreLectureSelonMot(EstNomProbableLecture, false, false)) {
        if (TrouveMotAGauche(EstCategDeterminant53OuNumeralCardinal, false, false))
          option = 90;
        else if (ATrait(287))
          option = 25;
      }
      verdict("Euphonie_Imperatif_S_Fautif", false, nullptr, option);
    }
    return;
  }
  const std::uint8_t temps = DonneTemps();
  // 3. An inverted subject pronoun.
  if ((m == 1 || m == 2) && f->EstCategorie(113)) {
    const std::uint8_t personnes = f->DonnePersonnes();
    if (personnes != 4) {
      if (!(f->EstMotFixe(MotFixeJe) && f->EstDrapeauMorpho4())) return;
      if (m == 1 && !(temps == 1 && FinitParE())) {
        if (temps == 1 && !ATrait(1282) && signale) SignaleSurMot(f, "AlerteInversionAvecJeAVerifier");
        return;
      }
      if (m == 2 && !(temps == 2 || (temps == 1 && EstMotFixe(MotFixePouvoir)))) return;
      if (!signale) {
        ChoisitGraphieSelonRectification();
        return;
      }
      if (lettre) {
        const int rectification = ChoixRectification(contexte);
        if ((EstChoixAccord2() && rectification == 0) || (EstChoixAccord1() && rectification == 1))
          SignaleSurMot(this, "Euphonie_VerbeEnE_AccentSelonRectif");
      } else {
        SignaleSurMot(this, "Euphonie_VerbeEnE_Euphonise");
      }
      return;
    }
    if (f->DonneNombre() == 1 || f->EstMotFixe(MotFixeOn)) {
      if (!f->EstDrapeauMorpho4()) {
        if (lettre) verdict("Euphonie_EnT_Fautive_SansTDU", false);
      } else if ((m == 1 && (temps & 0xD)) || (m == 2 && temps == 1)) {
        if (FormeFinitParDOuT()) {
          if (lettre) verdict("Euphonie_EnT_Fautive_VerbeFinitParTouD", false, f);
        } else if (!lettre && NeFinitNiParSNiParX(DonneChaine())) {
          if (signale)
            SignaleEntreMots(this, f, "Euphonie_EnT_Requise");
          else
            MetsDrapeauMorpho2(true);
        }
      } else if (lettre) {
        verdict("Euphonie_EnT_Fautive", false);
      }
      return;
    }
    if (f->DonneNombre() == 2 && FormeFinitParDOuT() && lettre) verdict("Euphonie_EnT_Fautive", false);
    return;
  }
  // 4. Any other next word of an indicative or subjunctive.
  if (m == 1 || m == 2) {
    if (lettre && !TrouveAutreLectureSelonMot(EstVerbeModeBit16, false, false))
      verdict("Euphonie_VerbeEnE_Fautive", false);
    return;
  }
  // 5. Any other mode.
  if (lettre) verdict("Euphonie_VerbeEnE_Fautive_Mode", false);
}
