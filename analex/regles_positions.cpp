// The position rules of the per-position checks: before the second pass
// (exact readings, «le» before a noun, verb forms, «laisser», «peut-être»,
// «peut être», a verb before a noun-like word) and after it.
#include <array>
#include <initializer_list>
#include <string_view>

#include "analex/analex.h"
#include "analex/passes/index_regles.h"
#include "analex/predicats_lectures.h"
#include "analex/premiere_lecture.h"
#include "analex/regles_positions.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"

namespace {

// An exact reading of a lexeme: no difference from the typed text and of
// the dictionary, or a capitalised form the dictionary allows.
bool EstLectureLexicaleExacte(Mot* m) {
  return m->ADrapeauLexie() && ((m->DonneAttributOctet() == 0 && m->DonneOrigine() == 0) ||
                                (m->DonneInfoFlexion(1641) && m->ATraitLexical20()));
}

bool EstRivalExact(Mot* m) { return EstLectureLexicaleExacte(m) && !m->EstOrigine8(); }

bool EstVerbeIndicatifPresentTroisiemeSingulier(const Mot* m) {
  return (m->DonneNombre() & 1) && (m->DonnePersonnes() & 4) && (m->DonneTemps() & 1) && (m->DonneModes() & 1);
}

// A reading of category 133 or a probable noun, with morphology bit 4.
bool EstNomOuPronom133Morpho4(Mot* m) {
  return m->EstDrapeauMorpho4() && (m->DonneCategorie() == 133 || EstNomProbable(m));
}

// The infinitive «faire»: the second pass sets aside the noun of its span
// («le faire» after a verb), so that noun is no ground to drop the pronoun.
bool EstInfinitifFaire(Mot* m) { return m->EstMotFixe(MotFixeFaireV) && EstVerbeOuAuxiliaireModeTempsBit16(m); }

bool EstPronomLeAvantNomAccorde(Mot* m) {
  if (m->DonneCategorie() != 148 || m->TesteDrapeauMorpho4()) return false;
  const Mot* pronom = m;
  return m->TrouveMotADroiteSelonFonction(
             [pronom](Mot* n) {
               return EstCategNom45SaufFormeCompatibleVoisine(n) && (n->DonneGenre() & pronom->DonneGenre()) &&
                      (n->DonneNombre() & pronom->DonneNombre()) && !n->TrouveMotSelon(EstInfinitifFaire, false, false);
             },
             false, false) != nullptr;
}

bool EstPronom113(Mot* m) { return m->DonneCategorie() == 113; }

// A participle that takes agreement (category 205, of the dictionary).
bool EstParticipeAccordable(Mot* m) {
  return m->DonneCategorie() == 205 && !m->EstOrigineEntre1Et5(false) &&
         ((m->ATrait(2681) && !m->ATrait(2659)) || m->ATrait(2660) || m->ATrait(2665) ||
          (m->ATrait(2666) && !m->ATrait(2668)));
}

bool EstAvoirOuPrepositionSimple(Mot* m) { return m->EstMotFixe(MotFixeAvoir) || EstPrepositionSimple(m); }

bool EstVirgule(Mot* m) { return m->DonneCategorie() == 184; }

}  // namespace

// ---- Searches the rules share ----------------------------------------------------------------------

namespace {
// A chain of adjacent active readings passing `p` from `debut` exactly to
// `fin`, `exclue` not counting as its first link.
bool ExisteChemin(const Analex& a, const Mot* exclue, int debut, int fin, bool (*p)(Mot*)) {
  for (Mot* m : a.LecturesParDebut(debut)) {
    if (m == exclue || !m->EstNonElimine() || m->DonneFin() > fin || m->DonneFin() <= debut || !p(m)) continue;
    if (m->DonneFin() == fin || ExisteChemin(a, nullptr, m->DonneFin(), fin, p)) return true;
  }
  return false;
}
}  // namespace

void Analex::MarqueLecturesChevauchantes(Mot* lecture, std::uint16_t code) {
  if (lecture->EstMotFixe(MotFixeZzsegment)) return;
  const int debut = lecture->DonneDebut(), fin = lecture->DonneFin();
  for (int p = std::max(debut - 10, DebutSegmentRequetes()); p < fin; ++p) {
    if (!DansTables(p)) continue;
    for (Mot* m : LecturesParDebut(p))
      if (m != lecture && m->EstNonElimine() && m->DonneFin() > debut) ClasseDifferenceAccents(m, code);
  }
}

bool Analex::EstContextePeutEtre(Mot* x) {
  if (DonneReglageHabilete(contexte_) == 2) return true;
  // Heuristic of ours: right after a third-person singular subject and
  // before no finite verb, «peut-être» is the verb and its infinitive («Il
  // peut-être là.», «Ça peut-être utile.», «Cela peut-être dangereux.»).
  const auto sujet = [](Mot* m) {
    return (m->DonneCategorie() == 113 && (m->DonnePersonnes() & 4) && m->DonneNombre() == 1) ||
           m->DonneCategorie() == 119 || m->DonneCategorie() == 120;
  };
  const auto verbeConjugue = [](Mot* m) {
    return (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) && (m->DonneModes() & 7);
  };
  if (TrouveMotPrecedent(x, sujet, true, false) && !TrouveMotSuivant(x, verbeConjugue, true, false)) return false;
  if (TrouveMotSuivant(x, EstParticipeAccordable, false, false) && !x->EstEnDebutDePhrase(false) &&
      !TrouveMotPrecedent(x, EstVirgule, false, false) &&
      !TrouveMotPrecedent(x, EstAvoirOuPrepositionSimple, false, false))
    return false;
  if (TrouveMotPrecedent(x, EstMotNe, false, false))
    return !TrouveMotSuivant(x, EstCategConjonctionDeSubordinationQue, false, false);
  return true;
}

// ---- Rules before the second pass ------------------------------------------------------------------

bool Analex::AppliqueReglesAvantDeuxiemePasse(int position) {
  const ListeMots& liste = LecturesParDebut(position);
  const bool attente = RelanceEnAttente(*this);
  auto sure = [&](const auto& p) { return PremiereLectureActive(attente, liste, p, true); };
  const EmpreintePosition empreinte(*this, liste);

  // I-1: an exact reading without an exact rival over its span.
  if (Mot* x = sure([this](Mot* m) {
        return EstLectureLexicaleExacte(m) && !ExisteChemin(*this, m, m->DonneDebut(), m->DonneFin(), EstRivalExact);
      })) {
    x->MetsTraitsLexicaux(kMasqueTrait77, true);
    ElimineLecture(x, EstLectureLexicaleExacte, false, true, true, false, true);
  }

  // I-2: «le» before a noun it agrees with is no pronoun.
  if (Mot* v = empreinte.PeutEtreCategorie(151) ? sure(EstVerbe) : nullptr)
    if (Mot* p = v->TrouveMotADroite(EstPronomLeAvantNomAccorde, true, false))
      ElimineLecture(p, EstCategPronomPersonnelLe, false, false, false, false, true);

  // I-3: imperfect subjunctive forms.
  auto subjonctifImparfait = [](Mot* m) {
    return EstVerbeFiltre(m) && (m->DonneModes() & 2) && m->DonneTemps() == 2;
  };
  if (Mot* x = empreinte.PeutEtreUneDesCategories({151, 206}) ? sure(subjonctifImparfait) : nullptr) {
    const bool present = TrouveAutreLecture(
                             x,
                             [](Mot* m) {
                               return EstVerbeFiltre(m) && (m->DonneTemps() & 1) &&
                                      !EstLectureDouteuseOuPasPourcentageSup77(m) && !m->EstOrigineEntre1Et5(false) &&
                                      m->DonneAttributOctet() == 0 && !m->EstDrapeau25();
                             },
                             false, false) != nullptr;
    if (present) ElimineLecture(x, subjonctifImparfait, false, true, false, false, true);
    if (x->DonnePersonnes() == 1 && x->DonneNombre() == 2 &&
        TrouveCategA(45, x->DonneDebut(), x->DonneFin(), false, x) &&
        !TrouveMotSuivant(x, EstPronom113, false, false) && !TrouveMotPrecedent(x, EstPronom113, false, false)) {
      if (x->EstEnDebutDePhrase(false))
        ElimineLecture(x, subjonctifImparfait, false, false, false, false, true);
      else
        AjustePourcentageLectures(x, subjonctifImparfait, 60, false);
    }
  }

  // I-4: «laisser» before an infinitive that is also a participle.
  if (Mot* x = empreinte.PeutEtreMotFixe(MotFixeLaisser) ? sure([](Mot* m) { return m->EstMotFixe(MotFixeLaisser); })
                                                         : nullptr) {
    const Predicat infinitif = [this](Mot* m) {
      return m->DonneCategorie() == 151 && (m->DonneModes() & 16) && m->ADrapeauLexieVerbe() &&
             m->EstOrigineEntre1Et5(false) &&
             TrouveVarianteDuMot(
                 m, [](Mot* v) { return v->DonneCategorie() == 208 && !v->EstOrigineEntre1Et5(false); }, false, false,
                 10, false);
    };
    // The infinitive sought is a respelling (origin 1 to 5): a search of
    // sure readings only would never find it.
    if (Mot* w = x->TrouveMotADroiteSelonFonction(infinitif, false, false))
      if (w->ATrait(3608) || (w->ATrait(3609) && TrouveMotPrecedent(x, EstCategPronomPersonnel108, false, false)))
        ElimineLecture(w, EstVerbe, false, false, true, false, true);
  }

  // I-5: «peut-être» typed with its hyphen.
  if (Mot* x = empreinte.PeutEtreMotFixe(MotFixePeutEtre) ? sure(EstMotPeutEtre) : nullptr) {
    if ((x->TexteContientCar(u'-') || x->TexteContientCar(u'\u2011')) && EstContextePeutEtre(x))
      MarqueLecturesChevauchantes(x, 2);
  }

  // I-6: «peut être» in two words.
  if (Mot* x = empreinte.PeutEtreMotFixe(MotFixeEtreV) ? sure(EstCategAuxiliaire206EtMotEtreV) : nullptr)
    if (x->TesteDrapeauMorpho4()) {
      Mot* p = TrouveMotPrecedent(
          x,
          [](Mot* m) {
            return m->EstMotFixe(MotFixePouvoir) && m->DonneModes() == 1 && m->DonneTemps() == 1 &&
                   m->DonneNombre() == 1 && m->DonnePersonnes() == 4;
          },
          true, true);
      if (p && !EstContextePeutEtre(x)) {
        ElimineLecture(x, EstVerbe, false, false, false, false, true);
        ElimineLecture(x, EstCategNom45, false, false, false, false, true);
      }
    }

  // I-7: a third-person verb before a noun-like word settles both positions.
  auto verbeAvantNom = [this](Mot* m) {
    if (!m->ATrait(2681) || !EstVerbeIndicatifPresentTroisiemeSingulier(m) || m->AAutreLectureDeCategorie(2) ||
        !TrouveMotSuivant(m, EstNomOuPronom133Morpho4, true, true))
      return false;
    const bool rival =
        TrouveAutreLecture(
            m, [](Mot* o) { return EstNomProbable(o) || EstPrepositionSimple(o) || o->DonneCategorie() == 52; }, false,
            false) != nullptr;
    return !rival || m->ATrait(2154);
  };
  if (Mot* a = empreinte.PeutAvoirTrait(2681) ? sure(verbeAvantNom) : nullptr)
    if (Mot* n = TrouveMotSuivant(a, EstNomOuPronom133Morpho4, true, true)) {
      const bool pronom =
          TrouveAutreLecture(
              n,
              [](Mot* o) {
                return EstPronomPersonnelComplement(o) || o->DonneCategorie() == 113 || o->DonneCategorie() == 109;
              },
              false, false) != nullptr;
      Mot* nom = TrouveAutreLecture(a, EstCategNom45, false, false);
      if (!pronom && !n->ADrapeauLexie2() && (!nom || !nom->ATraitEtendu(n, 274))) {
        ElimineLecture(n, EstNomOuPronom133Morpho4, false, true, true, false, true);
        ElimineLecture(a, verbeAvantNom, false, true, true, false, true);
        a->MetsTraitSyntaxique(42);
        a->MetsTraitSyntaxique(6);
        return false;
      }
    }
  return true;
}

// ---- Rules after the second pass -------------------------------------------------------------------

namespace {

bool EstVerbeFini(Mot* m) {
  return (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) && !(m->DonneModes() & 16);
}

bool EstPreposition14DeTrait3493(Mot* m) { return EstCategPreposition14(m) && m->ATrait(3493); }

bool NEstPasPreposition14(Mot* m) { return !EstCategPreposition14(m); }

bool EstTrait3560AvantPronom120Ou121(Mot* m) {
  return m->ATrait(3560) &&
         m->TrouveMotADroite([](Mot* d) { return d->DonneCategorie() == 120 || d->DonneCategorie() == 121; }, false,
                             false);
}

bool EstNombre69(Mot* m) { return m->DonneCategorie() == 69; }

bool EstAbreviationDeMesureApresNombre(Mot* m) {
  return m->DonneCategorie() == 45 && m->EstAbreviation() && m->DonneInfoFlexion(1703) &&
         m->TrouveMotAGauche(EstNombre69, false, false);
}

bool EstDeterminantOuAdjectifMorpho2(Mot* m) {
  return m->EstDrapeauMorpho2() && (m->DonneCategorie() == 53 || m->DonneCategorie() == 51);
}

bool EstVerbeOuParticipe205(Mot* m) { return m->DonneCategorie() == 151 || m->DonneCategorie() == 205; }

bool EstVerbeModeInfinitifOuParticipePresent(Mot* m) {
  return EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & (16 | 32));
}

// The rule's title says third person; its test reads person bit 2: the test is kept.
bool EstVerbePlurielCode6(Mot* m) {
  return m->DonneCategorie() == 151 && m->DonneCodeFormeVerbale() == 6 && (m->DonnePersonnes() & 2) &&
         (m->DonneNombre() & 2);
}

bool EstMotFixe439Ou291(Mot* m) { return m->EstMotFixe(439) || m->EstMotFixe(291); }

// A word of time: the time of day, «heure», trait 1416, or an abbreviated unit of time.
bool EstMotHoraire(Mot* m) {
  return m->DonneCategorie() == 90 || m->EstMotFixe(995) || m->ATrait(1416) ||
         (m->DonneInfoFlexion(1862) && m->DonneInfoFlexion(1703));
}

bool EstParentheseOuvranteApresMotHoraire(Mot* m) {
  return m->DonneCategorie() == 179 && m->DonneLexie() && m->DonneLexie()->ADrapeau(58) &&
         m->TrouveMotAGauche(EstMotHoraire, false, false);
}

bool EstAbreviationDeFuseau(Mot* m) { return m->EstAbreviation() && m->ATrait(1378); }

bool EstVerbeAccolePourNom(Mot* m) {
  return EstVerbeOuAuxiliaire206(m) && m->TesteDrapeauMorpho4() &&
         !m->TrouveMotAGauche([](Mot* g) { return g->DonneCategorie() == 2 || EstPronomPersonnelComplement(g); }, true,
                              true);
}

bool EstAdjectifOuNomCapitalise(Mot* m) {
  return (m->DonneCategorie() == 51 || m->DonneCategorie() == 45) && m->DonneInfoFlexion(1641);
}

}  // namespace

// ---- Subject pronouns and the clitics after them ----------------------------------------------------

namespace {

bool NEstNiVerbeNiAuxiliaire(Mot* m) { return !EstVerbeOuAuxiliaire206(m); }
bool NEstNiVerbeNiClitique(Mot* m) { return !EstVerbeOuAuxiliaire206(m) && !m->EstCategorie108Ou146A150(); }
bool NEstPasClitique(Mot* m) { return !EstPronomPersonnelComplement(m); }
bool EstLuiFeminin(Mot* m) { return m->EstMotFixe(MotFixeLuiPronPers1394) && m->DonneGenre() == 2; }
bool EstMoiOuToi(const Mot* m) { return m->EstMotFixe(MotFixeMoiPronPers451) || m->EstMotFixe(MotFixeToiPronPers456); }
// The typed text ends with an apostrophe («s’», «m'»).
bool FinitParApostrophe(const Mot* m) {
  const std::u16string_view t = m->DonneTexte().Vue();
  return !t.empty() && (t.back() == u'\'' || t.back() == u'\u2019');
}
bool FormeEstSApostrophe(const Mot* m) {
  const std::u16string_view f = m->DonneChaine().Vue();
  return f == u"s'" || f == u"s\u2019";
}
// Token 0, or the first word of its segment.
bool EstDebutAbsolu(const Mot* m) { return m->DonneDebut() == 0 || m->EstEnDebutDeSegment(); }

// A subject clitic after its verb («dit-il», «va-t-on», «dis-moi»).
// The subject clitics: these fixed words, or a reading of these categories.
constexpr std::array<NoMotFixe, 11> kClitiquesSujets = {
    MotFixeJe,           MotFixeTu,           MotFixeIl,           MotFixeOn,
    MotFixeNousPronPers452, MotFixeNsPronPers453, MotFixeVousPronPers457, MotFixeVsPronPers458,
    MotFixeMoiPronPers451,  MotFixeToiPronPers456, MotFixeLuiPronPers449};
constexpr std::array<typCateg, 4> kCategoriesClitiquesSujets = {122, 148, 146, 150};
bool EstSujetClitique(Mot* m) {
  if (!m->TesteDrapeauMorpho4()) return false;
  for (NoMotFixe n : kClitiquesSujets)
    if (m->EstMotFixe(n)) return true;
  return (m->DonneCategorie() == 122 && !m->EstDrapeauMorpho2()) || m->DonneCategorie() == 148 ||
         m->DonneCategorie() == 146 || m->DonneCategorie() == 150;
}

bool EstParticipeOuVerbeSaufSoussigner(Mot* m) {
  if (m->DonneCategorie() == 208) return !m->EstMotFixe(MotFixeSoussigner);
  return m->DonneCategorie() == 205 || m->DonneCategorie() == 207;
}

// A personal pronoun 108 that stands alone: not «nous», a form of «vous», «moi» or «toi».
bool EstPronomPersonnelIsole(Mot* m) {
  return m->DonneCategorie() == 108 && !m->EstMotNousPronPers452OuNsPronPers453() && !m->EstMotVous() &&
         !EstMoiOuToi(m) && !m->EstDrapeauMorpho2();
}

}  // namespace

void Analex::DesambiguiseSujetEtClitiques(Mot* s, bool douteux) {
  auto elimine = [this, douteux](Mot* r, const Predicat& p, bool inverse = false) {
    ElimineLecture(r, p, false, douteux, inverse, false, false);
  };
  Mot* c = TrouveMotSuivant(s, EstPronomPersonnelComplement, true, true);
  if (c) {
    if (TrouveMotSuivant(s, EstVerbeOuAuxiliaire206, false, true)) {
      elimine(c, NEstNiVerbeNiClitique);
      return;
    }
    if (s->EstMotFixe(MotFixeTe) && !s->EstDrapeauMorpho2() &&
        (c->EstMotFixe(MotFixeMoiPronPers451) || c->EstMotFixe(MotFixeToiPronPers456) ||
         c->EstMotFixe(MotFixeLuiPronPers449)))
      return;
    if (Mot* n = TrouveMotSuivant(c, EstCategAdverbeNegatif21, false, true))
      if (Mot* v = TrouveMotSuivant(n, EstVerbeOuAuxiliaireModeTempsBit16, false, true)) {
        elimine(c, NEstPasClitique);
        elimine(
            n,
            [](Mot* m) {
              return m->DonneCategorie() == 21 ||
                     ((m->DonneCategorie() == 206 || m->DonneCategorie() == 207) && m->EstOrigine10Ou11());
            },
            true);
        elimine(
            v, [](Mot* m) { return EstVerbeOuAuxiliaireModeTempsBit16(m) || m->DonneCategorie() == 205; }, true);
        return;
      }
    // The clitic chain: up to three clitics, then the verb.
    std::array<Mot*, 3> chaine{c, nullptr, nullptr};
    std::size_t nb = 1;
    Mot* v = TrouveMotSuivant(c, EstVerbeOuAuxiliaire206, false, true);
    while (!v && nb < chaine.size()) {
      Mot* suivant = TrouveMotSuivant(chaine[nb - 1], EstPronomPersonnelComplement, true, true);
      if (!suivant) break;
      chaine[nb++] = suivant;
      v = TrouveMotSuivant(suivant, EstVerbeOuAuxiliaire206, false, true);
    }
    if (!v) return;
    for (std::size_t i = 0; i < nb; ++i) elimine(chaine[i], NEstPasClitique);
    elimine(v, NEstNiVerbeNiAuxiliaire);
    return;
  }
  Mot* v = TrouveMotSuivant(s, EstVerbeOuAuxiliaire206, false, true);
  if (!v || EstMotSoussigner(v)) return;
  if (s->EstMotFixe(MotFixeSe) && !s->EstDrapeauMorpho2()) {
    AjustePourcentageLectures(v, NEstNiVerbeNiAuxiliaire, 85, false);
    return;
  }
  if (s->EstMotFixe(MotFixeMe) && !s->EstDrapeauMorpho0() && s->DonneEtatCasse() == 6 && EstDebutAbsolu(s) &&
      TrouveAutreLecture(v, EstCategNomPropre68, false, true)) {
    ElimineLecture(s, EstPronomPersonnelComplement, false, true, false, false, false);
    ElimineLecture(v, EstCategNomPropre68, false, true, true, false, false);
    return;
  }
  bool cliticPresume = false;
  for (Mot* m : LecturesParDebut(s->DonneFin()))
    if (m->EstNonElimine() && EstPronomPersonnelComplement(m)) cliticPresume = true;
  if (cliticPresume) {
    elimine(v, NEstNiVerbeNiClitique);
    return;
  }
  if ((v->EstMotFixe(MotFixePlaire) || v->EstMotFixe(MotFixePleuvoir)) &&
      TrouveAutreLecture(
          v, [](Mot* m) { return m->EstMotFixe(MotFixePlusAdvNeg); }, false, false)) {
    elimine(v, [](Mot* m) { return !EstVerbeOuAuxiliaire206(m) && !m->EstMotFixe(MotFixePlusAdvNeg); });
    return;
  }
  const Mot* verbe = v;
  auto coordination = [verbe](Mot* m) {
    return (m->DonneCategorie() == 157 || m->DonneCategorie() == 164) && !m->EstOrigineEntre1Et6(true) &&
           !m->EstOrigine10Ou11() && m != verbe;
  };
  if (TrouveVarianteMemeFin(v, v->DonneDebut(), v->DonneFin(), 10, coordination, false) &&
      TrouveMotSuivant(v, EstPronom113, false, false))
    return;
  elimine(v, NEstNiVerbeNiAuxiliaire);
}

void Analex::AppliqueReglesApresDeuxiemePasse(ContexteAnalyse* contexte, int position) {
  using passes::Position;
  // The rules up to the joined auxiliaries, each with the keys of its entry
  // tests (none: always called).
  static const passes::IndexRegles index({
      // II-1: «ni» before a finite verb that has a rival.
      {[](const Position& x) {
         if (Mot* n = x.Sure([](Mot* m) { return m->EstMotFixe(MotFixeNi); }))
           if (Mot* y = x.a.TrouveMotSuivant(n, EstVerbeFini, false, true))
             if (x.a.TrouveMotSuivant(
                     n, [](Mot* m) { return !EstVerbeFini(m); }, false, true))
               x.a.ElimineLecture(y, EstVerbeFini, false, true, false, false, true);
       },
       {.motsFixes = {MotFixeNi}}},
      // II-2: a preposition before a verb.
      {[](const Position& x) { regles_positions::PrepositionAvantVerbe(x.a, x.liste, x.Empreinte()); },
       {.categories = {4, 5, 6}}},
      // II-3: an adverbial locution against a combination of its inner word.
      {[](const Position& x) { regles_positions::LocutionAvantCombinaison(x.a, x.liste, x.Empreinte()); },
       {.categories = {35}}},
      // II-4: a preposition 14 of trait 3493 before «de».
      {[](const Position& x) {
         if (Mot* p = x.Sure(EstPreposition14DeTrait3493))
           if (Mot* n = x.a.TrouveMotSuivant(p, EstCategPrepositionDeSaufOrigine1A5, true, true)) {
             if (x.a.TrouveMotSuivant(n, EstNomProbable, true, true))
               x.a.ElimineLecture(p, EstCategPreposition14, false, true, false, false, true);
             else
               x.a.AjustePourcentageLectures(p, NEstPasPreposition14, 50, false);
           }
       },
       {.categories = {14}}},
      // II-5 to II-14: swallowed words, «non-», a preposition or determiner
      // before a verb, a determiner starting its sentence, «la», «un», «une»,
      // «avoir» and «être».
      {[](const Position& x) { regles_positions::MotsAvales(x.a, x.liste); }, {.jointe = true}},
      {[](const Position& x) { regles_positions::NonDansNomCompose(x.a, x.liste, x.Empreinte()); },
       {.motsFixes = {MotFixeNonAdv}}},
      {[](const Position& x) { regles_positions::PrepositionEtDeterminantAvantVerbe(x.a, x.liste, x.Empreinte()); },
       {.categories = {5, 6, 53, 69, 71}}},
      {[](const Position& x) { regles_positions::DeterminantAvantVerbe(x.a, x.liste, x.Empreinte()); },
       {.traits = {1066}}},
      {[](const Position& x) { regles_positions::LaUnUneEtPremierePersonne(x.a, x.liste, x.Empreinte()); },
       {.categories = {151, 206}, .initiales = u"lLuU"}},
      {[](const Position& x) { regles_positions::AuxiliairesEtParticipes(x.a, x.liste, x.Empreinte()); },
       {.motsFixes = {MotFixeAvoir, MotFixeEtreV}}},
      // Its trigger is of origin 1.
      {[](const Position& x) { regles_positions::ParticipeApresAvoir(x.a, x.liste); }, {.origines = {1}}},
      // II-12: a second-person plural verb of form code 6 after a word of trait 2042.
      {[](const Position& x) {
         if (Mot* v = x.Toute(EstVerbePlurielCode6))
           if (x.a.TrouveMotPrecedent(
                   v, [](Mot* m) { return m->ATrait(2042); }, false, false))
             x.a.ElimineLecture(v, EstVerbePlurielCode6, false, false, false, false, true);
       },
       {.categories = {151}}},
      {[](const Position& x) { regles_positions::FormesDEtre(x.a, x.liste, x.Empreinte()); },
       {.motsFixes = {MotFixeEtreV}}},
      {[](const Position& x) { regles_positions::AuxiliairesAccoles(x.a, x.liste, x.Empreinte()); },
       {.categories = {151, 206}}},
  });
  const Position pos(*this, contexte, position);
  const ListeMots& liste = pos.liste;
  const bool attente = RelanceEnAttente(*this);
  auto sure = [&](const auto& p) { return PremiereLectureActive(attente, liste, p, true); };
  auto toute = [&](const auto& p) { return PremiereLectureActive(attente, liste, p, false); };
  // A trigger of one of the categories `c`: none when no listed reading is.
  const EmpreintePosition& empreinte = pos.Empreinte();
  auto de = [&empreinte](std::initializer_list<typCateg> c) { return empreinte.PeutEtreUneDesCategories(c); };
  // A trigger that is one of the fixed words `n`: none when no listed reading may be.
  auto fixe = [&empreinte](std::initializer_list<NoMotFixe> n) { return empreinte.PeutEtreUnDesMotsFixes(n); };
  index.Applique(pos);

  // II-15: a time-zone abbreviation after a time (or between parentheses).
  if (Mot* x = empreinte.PeutAvoirTrait(1378) ? sure(EstAbreviationDeFuseau) : nullptr) {
    const bool entreParentheses =
        DonneCarDebutJetonPrecedent(x->DonneDebut()) == u'(' && DonneCarDebutJetonBorne(x->DonneFin()) == u')';
    bool suite = true;
    if (!entreParentheses && !TrouveMotPrecedent(x, EstMotHoraire, false, false) &&
        !TrouveMotPrecedent(x, EstParentheseOuvranteApresMotHoraire, false, false)) {
      AjustePourcentageLectures(x, EstAbreviationDeFuseau, 50, false);
      suite = false;
    }
    if (suite && x->DonneChaine() == kdt::ChaineN("CET"))
      ElimineLecture(x, EstCategDeterminant53EtTrait1068, false, !entreParentheses, false, false, true);
  }

  // II-16: a first-group infinitive after «à».
  regles_positions::VerbeApresNom(*this, liste, empreinte);
  regles_positions::NomApresTitreDAdresse(*this, liste, empreinte);

  // II-17: a doubtful noun that does not agree with the word before it.
  regles_positions::NomDouteuxSansAccord(*this, liste, empreinte);

  // II-18, II-19: readings brought back to full weight.
  if (Mot* x = empreinte.PeutAvoirTrait(3560) ? sure(EstTrait3560AvantPronom120Ou121) : nullptr)
    x->MetsPourcentageMax();
  if (Mot* x = de({45}) && empreinte.PeutAvoirInfoFlexion(1703) && pos.PeutAvoirAGauche<69>()
                  ? sure(EstAbreviationDeMesureApresNombre)
                  : nullptr)
    if (!TrouveMotEnglobant(
            x, [](Mot* m) { return m->DonneCategorie() == 90; }, false, false))
      x->MetsPourcentageMax();

  // II-20: a determiner or adjective reading alone in the segment (nothing
  // ends where the readings of the position start: asked first, it is the
  // cheaper test).
  if (Mot* x = de({53, 51}) && !pos.AGauche(passes::Toujours, false, false) ? sure(EstDeterminantOuAdjectifMorpho2)
                                                                            : nullptr)
    if (!TrouveMotSuivant(x, passes::Toujours, false, false) && TrouveAutreLecture(x, passes::Toujours, false, false))
      ElimineLecture(x, EstDeterminantOuAdjectifMorpho2, false, false, false, false, true);

  // II-21: the gender of a noun and its determiner.
  regles_positions::GenreDuNomEtDuDeterminant(*this, liste, empreinte);

  // II-22: a participle 205 without an auxiliary before it.
  regles_positions::ParticipesSansAuxiliaire(*this, liste, empreinte);

  // II-23: a subject clitic after its verb; else «ne», else a subject pronoun, and the clitics after them.
  if (Mot* x = empreinte.PeutEtreUnDesMotsFixes(kClitiquesSujets) ||
                      empreinte.PeutEtreUneDesCategories(kCategoriesClitiquesSujets)
                  ? sure(EstSujetClitique)
                  : nullptr) {
    if (Mot* v = TrouveMotPrecedent(
            x, [](Mot* m) { return EstVerbeFiltre(m) && m->EstFormeCompatibleVoisine(); }, false, true)) {
      const bool cEstQue = x->DonneCategorie() == 122 && v->EstMotFixe(MotFixeEtreV) && v->DonneTemps() == 1 &&
                           v->DonneModes() == 1 &&
                           TrouveMotSuivant(x, EstCategConjonctionDeSubordinationQue, false, false);
      if (!cEstQue)
        ElimineLecture(v, EstVerbeFiltre, false, true, true, v->EstMotFixe(MotFixeAvoir) && v->EstDrapeauMorpho2(),
                       false);
    }
    const Analex* a = this;
    if (Mot* w = TrouveMotPrecedent(
            x,
            [a](Mot* m) {
              return EstVerbeFiltre(m) && a->TrouveDansListe(EstVerbeOuAuxiliaireModeTempsBit16,
                                                             a->LecturesParDebut(m->DonneDebut()), false, false);
            },
            false, false))
      ElimineLecture(w, EstVerbeOuAuxiliaireModeTempsBit16, false, true, false, false, false);
  } else if (Mot* n = fixe({MotFixeNe}) ? sure(EstMotNe) : nullptr) {
    Mot* apres = TrouveMotSuivant(
        n,
        [](Mot* m) {
          return m->EstMotFixe(MotFixePlusAdvNeg) || m->EstMotFixe(MotFixePlusAdvCompar) ||
                 m->EstMotFixe(MotFixePlusN) || m->EstMotFixe(MotFixePlusDet) ||
                 (m->EstMotFixe(MotFixePlaire) && m->DonneTemps() == 8 && m->DonneNombre() == 1 &&
                  (m->DonnePersonnes() & 1));
        },
        false, false);
    if (apres) {
      AjustePourcentageLectures(
          apres, [](Mot* m) { return m->EstMotFixe(MotFixePlaire); }, 75, false);
      AjustePourcentageLectures(
          apres, [](Mot* m) { return !m->EstCategorie(151) && !m->EstMotFixe(MotFixePlusAdvNeg); }, 10, false);
    } else {
      const Analex* a = this;
      Mot* sujet = TrouveMotSuivant(
          n,
          [a](Mot* m) {
            return (m->DonneCategorie() == 21 &&
                    !a->TrouveDansListe(EstVerbe, a->LecturesParDebut(m->DonneDebut()), false, false)) ||
                   m->DonneCategorie() == 131;
          },
          false, false);
      DesambiguiseSujetEtClitiques(sujet ? sujet : n, false);
    }
  } else if (Mot* s = fixe({MotFixeJe, MotFixeTu, MotFixeIl, MotFixeLOn}) &&
                         (empreinte.PeutEtreMotFixe(MotFixeJe) || empreinte.PeutEtreMotFixe(MotFixeTu) ||
                          empreinte.PeutEtreMotFixe(MotFixeIl) || empreinte.PeutEtreMotFixe(MotFixeLOn))
                     ? sure(EstPronomSujetSansDrapeauMorpho4)
                     : nullptr) {
    // Not after an auxiliary, nor after the verb that opens the sentence and
    // agrees with the pronoun: it is then the inverted subject whose hyphen
    // is missing («Sais tu à quelle heure il arrive ?»).
    const Mot* sujet = s;
    if (!TrouveMotPrecedent(
            s,
            [sujet](Mot* m) {
              return m->DonneCategorie() == 206 || m->DonneCategorie() == 207 ||
                     (m->DonneCategorie() == 151 && m->EstEnDebutDePhrase(false) &&
                      (m->DonnePersonnes() & sujet->DonnePersonnes()));
            },
            false, false)) {
      if (Mot* p = TrouveMotSuivant(s, EstParticipeOuVerbeSaufSoussigner, false, false))
        ElimineLecture(p, EstParticipeOuVerbeSaufSoussigner, false, false, false, false, false);
      DesambiguiseSujetEtClitiques(s, s->TesteDrapeauMorpho4());
    }
  }

  // II-24: a feminine «il» («elle») at the start of a sentence or after a comma.
  if (Mot* x = !fixe({MotFixeIl}) && !de({113}) ? nullptr : sure([](Mot* m) {
        return EstPronomIlFeminin(m) && (m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstVirgule, true, true));
      })) {
    // A verb only proposed where the adverb «non plus» stands («non» read
    // «n'ont») does not make «elle» its subject: «elle non plus ne sait pas».
    const Predicat verbeOuNe = [this](Mot* m) {
      if (EstMotNe(m)) return true;
      if (!EstVerbeFiltre(m)) return false;
      return !m->EstOrigine3(true) ||
             !TrouveAutreLecture(m, [](Mot* o) { return o->DonneCategorie() == 30; }, false, false);
    };
    if (TrouveMotSuivant(x, verbeOuNe, false, false)) {
      ElimineLecture(x, EstPronomIlFeminin, false, false, true, false, false);
      DesambiguiseSujetEtClitiques(x, false);
    } else if (Mot* c = TrouveMotSuivant(x, EstPronomPersonnelComplement, true, true)) {
      if (c->DonneCategorie() == 148 && ((c->DonneGenre() & 2) || (c->DonneNombre() & 2)) &&
          TrouveMotSuivant(
              c, [](Mot* m) { return m->ATrait(1082) && (m->DonneGenre() & 2); }, false, false)) {
        ElimineLecture(x, EstLuiFeminin, false, false, true, false, false);
        ElimineLecture(c, EstCategDeterminant53, false, false, true, false, false);
      } else {
        ElimineLecture(x, EstPronomIlFeminin, false, true, true, false, false);
        bool douteux = false;
        if (c->DonneCategorie() == 146)
          if (Mot* nom = TrouveMotSuivant(c, EstCategNom45, false, false))
            douteux = nom->TesteCooccurrence(4129, c, 1, 5, 2612);
        DesambiguiseSujetEtClitiques(x, douteux);
      }
    }
  }

  // II-25: the other personal pronouns.
  if (Mot* x =
          de({150}) ? sure([](Mot* m) { return m->DonneCategorie() == 150 && !m->TesteDrapeauMorpho4(); }) : nullptr) {
    DesambiguiseSujetEtClitiques(x, true);
  } else if (Mot* x = de({108}) ? sure(EstPronomPersonnelIsole) : nullptr) {
    DesambiguiseSujetEtClitiques(x, x->EstMotFixe(MotFixeTe));
  } else if (Mot* x = !de({108}) ? nullptr : sure([this](Mot* m) {
               if (m->DonneCategorie() != 108 || !m->EstDrapeauMorpho2() || m->EstMotNousPronPers452OuNsPronPers453() ||
                   m->EstMotVous() || m->DonnePersonnes() == 4)
                 return false;
               if (m->DonnePersonnes() != 2) return true;
               return !TrouveMotSuivant(
                   m,
                   [](Mot* o) {
                     return (o->EstMotFixe(MotFixeOn) && !o->EstOrigine3(true)) || o->EstMotFixe(MotFixeIl) ||
                            EstLuiFeminin(o);
                   },
                   false, false);
             })) {
    if (Mot* c = TrouveMotSuivant(
            x, [](Mot* m) { return m->DonneCategorie() == 146 || m->DonneCategorie() == 150; }, true, true)) {
      if (!x->TesteDrapeauMorpho4()) {
        DesambiguiseSujetEtClitiques(x, true);
      } else {
        ElimineLecture(c, EstPronomPersonnelComplement, false, false, true, true, false);
        c->MetsPourcentageMax();
      }
    } else {
      const bool nombreAGauche = TrouveMotPrecedent(x, EstCategNombre69, false, false) != nullptr;
      if (x->DonnePersonnes() != 1 || !nombreAGauche || FinitParApostrophe(x)) {
        if (Mot* v = TrouveMotSuivant(
                x,
                [](Mot* m) {
                  return EstVerbeOuAuxiliaire206(m) && m->EstFormeCompatibleVoisine() && !m->EstOrigine3(true);
                },
                false, false))
          ElimineLecture(
              v,
              [](Mot* m) {
                return !m->EstCategorie(151) && !m->EstCategorie(206) && !m->EstCategorie(150) && !m->EstCategorie(146);
              },
              false, false, false, false, false);
        else if (TrouveMotSuivant(
                     x, [](Mot* m) { return m->EstMotFixe(MotFixeOn); }, false, false))
          AjustePourcentageLectures(x, passes::Toujours, 10, false);
      }
    }
  } else if (Mot* x = !fixe({MotFixeSe}) ? nullptr : sure([](Mot* m) {
               return m->EstMotFixe(MotFixeSe) && m->EstDrapeauMorpho2();
             })) {
    const bool ilApres =
        TrouveMotSuivant(
            x, [](Mot* m) { return m->EstMotFixe(MotFixeIl) && m->DonneGenre() == 1; }, false, false) != nullptr;
    const bool nombreAGauche = TrouveMotPrecedent(x, EstCategNombre69, false, false) != nullptr;
    if (!ilApres && (FormeEstSApostrophe(x) || !nombreAGauche) && !x->TesteDrapeauMorpho4())
      DesambiguiseSujetEtClitiques(x, false);
  }

  // II-26: the «avoir» forms are marked for the parser.
  if (Mot* x = fixe({MotFixeAvoir}) ? sure(EstMotAvoir) : nullptr)
    x->AppliqueAuxLecturesMemePosition(EstVerbeOuParticipe205, [](Mot* m) {
      m->MetsTraitSyntaxique(3);
      m->MetsTraitSyntaxique(0);
    });

  // II-27: the verbs against the personal pronoun next to them.
  if (Mot* x = de({151, 206}) ? sure(EstVerbeModeInfinitifOuParticipePresent) : nullptr)
    DesambiguiseSelonVoisinage(x, EstVerbeModeInfinitifOuParticipePresent);
  if (Mot* x = de({151, 206}) ? toute(EstVerbeFiltre) : nullptr) DesambiguiseSelonVoisinage(x, EstVerbeFiltre);

  // II-28: a hyphen-attached verb that is also a noun («peut-être» aside);
  // the noun is read at the same position.
  // Else a joined relative or interrogative pronoun after it does the same.
  if (Mot* x = !de({151, 206}) ? nullptr : toute([this](Mot* m) {
        return EstVerbeAccolePourNom(m) && !TrouveMotEnglobant(m, EstMotPeutEtre, false, false);
      }))
    if ((de({45}) && TrouveCategA(45, x->DonneDebut(), x->DonneFin(), false, x)) ||
        TrouveMotSuivant(
            x, [](Mot* m) { return EstCategPronomRelatif(m) && m->TesteDrapeauMorpho4(); }, false, false))
      ElimineLecture(x, EstVerbeOuAuxiliaire206, false, false, false, false, true);

  // II-29 to II-31: verbs and nouns sharing a span.
  // Its trigger is joined to the word before by a hyphen.
  if (empreinte.DonneCles().jointe) regles_positions::VerbeAvantNomProbable(*this, liste, empreinte);
  regles_positions::InfinitifApresDe(*this, liste, empreinte);
  regles_positions::NomsMasculinsSinguliers(*this, liste, empreinte);

  // II-32: a verb before a noun its co-occurrence lists admit.
  regles_positions::VerbeAvantComplementNominal(contexte, *this, liste, empreinte);

  // II-33: a verb that is also an adjective, between a word 439 or 291 and «pour».
  auto verbeEtAdjectif = [this](Mot* m) {
    return m->DonneCategorie() == 151 && TrouveCategA(51, m->DonneDebut(), m->DonneFin(), false, m) != nullptr;
  };
  if (Mot* x = de({151}) && de({51}) ? toute(verbeEtAdjectif) : nullptr)
    if (TrouveMotPrecedent(x, EstMotFixe439Ou291, false, false) && TrouveMotSuivant(x, EstMotPourPrep, false, false))
      ElimineLecture(x, verbeEtAdjectif, false, false, false, false, true);

  // II-34: a lower-case adjective or noun that a capitalised form has, after a noun of trait 1110.
  if (Mot* x = de({51, 45}) && empreinte.PeutAvoirInfoFlexion(1641) && pos.PeutAvoirAGauche<45>()
                  ? sure(EstAdjectifOuNomCapitalise)
                  : nullptr)
    if (!EstLectureDouteuseOuPasPourcentageSup77(x) && x->CommenceParMinuscule()) {
      // Agreement in gender: the masks meet, or either reading varies by region (traits 2028, 2029).
      const bool variable = x->ATrait2028Ou2029Actif();
      const Mot* ref = x;
      if (TrouveMotPrecedent(
              x,
              [ref, variable](Mot* n) {
                return EstNomProbable(n) && n->ATrait(1110) &&
                       ((n->DonneGenre() & ref->DonneGenre()) || variable || n->ATrait2028Ou2029Actif());
              },
              true, false))
        ElimineLecture(x, EstCategNom45, false, false, false, false, true);
    }
}
