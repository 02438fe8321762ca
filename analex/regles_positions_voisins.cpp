// Position rules after the second pass that settle a reading by the words
// around it (see regles_positions.h).
#include <string_view>

#include "analex/analex.h"
#include "analex/premiere_lecture.h"
#include "analex/regles_positions.h"
#include "constantes/table_mots_fixes.h"
#include "mots/combinaisons_declarees.h"
#include "mots/complement_cooccurrent.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

using Predicat = Analex::Predicat;

// The anchor searches: T⁺ skips presumed readings, T does not.
template <class T>
Mot* Sure(const Analex& a, const ListeMots& liste, const T& p) {
  // A presumed reading can be skipped here yet still count as a rival or neighbour: the rules that
  // need to exclude it there too test its origin themselves, with EstOrigineEntre1Et5 or
  // EstOrigineEntre1Et6.
  return PremiereLectureActive(a, liste, p, true);
}
template <class T>
Mot* Toute(const Analex& a, const ListeMots& liste, const T& p) {
  return PremiereLectureActive(a, liste, p, false);
}

// Whether a search to the left of the position of `liste` (not empty) can
// find a reading of one of the categories C (CategoriesAGauche).
template <typCateg... C>
bool PeutAvoirAGauche(const Analex& a, const ListeMots& liste) {
  return CategoriesAGauche(a, liste.front()->DonneDebut()).PeutEtre<C...>();
}

// The readings of r's span that pass p (that fail it with `inverse`) are set
// aside, doubtful with `douteux`; the position is never left bare.
void Ecarte(Analex& a, Mot* r, const Predicat& p, bool douteux = false, bool inverse = false, bool auDela = false) {
  // The anchor r names the span and p alone chooses what goes, so r itself is set aside when it
  // passes p. Code that runs after a call must not assume that r is still active.
  a.ElimineLecture(r, p, false, douteux, inverse, auDela, true);
}
// The weight n matters against the `> 77` tests of this file: a reading brought to 75 or lower no
// longer serves as a probable anchor or neighbour there, while 80, 85, 90 and 95 still pass.
void Ajuste(Analex& a, Mot* r, const Predicat& p, int n) { a.AjustePourcentageLectures(r, p, n, false); }

// Passed as a predicate to reach the neighbour whatever its category.
bool Toujours(Mot*) { return true; }
bool EstAdjectifProbable(Mot* m) {
  return m->EstCategorie(51) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}
bool EstMinuscule(const Mot* m) { return !m->CommenceParMajuscule(); }
bool EstVerbeFiltreMinuscule(Mot* m) { return EstVerbeFiltre(m) && EstMinuscule(m); }
// The values are bit masks tested by overlap, so an ambiguous form passes as soon as one of its
// values fits: persons 1|4 = 5 gives 5 & 6 = 4 and is accepted.
bool EstSingulierPresentDeuxiemeOuTroisieme(const Mot* m) {
  return (m->DonnePersonnes() & (4 | 2)) && (m->DonneNombre() & 1) && (m->DonneTemps() & 1) && (m->DonneModes() & 1);
}
// The reading's form, lower-cased, is f (compared in place: no copy).
bool FormeEst(const Mot* m, std::u16string_view f) {
  // f must be given in lower case: the folding is applied to the reading's side alone, so u"La"
  // would match nothing.
  const std::u16string_view v = m->DonneChaine().Vue();
  // Equal lengths are what make the index into f valid in the loop, and they keep «la» from
  // matching the start of a longer word.
  if (v.size() != f.size()) return false;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (kdt::UniCaractere::Minuscule(v[i]) != f[i]) return false;
  return true;
}
// The word alone is tested, not its category. The noun «être» has its own identifier,
// MotFixeEtreN, which the auxiliary rule handles apart.
bool EstMotAvoirOuEtre(const Mot* m) { return m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV); }
bool EstAvoirOuEtre205(Mot* m) { return m->EstCategorie(205) && EstMotAvoirOuEtre(m); }
bool EstAvoirOuEtreVerbe(Mot* m) { return m->EstCategorie(151) && EstMotAvoirOuEtre(m); }
bool EstMoiOuToi(const Mot* m) { return m->EstMotFixe(MotFixeMoiPronPers451) || m->EstMotFixe(MotFixeToiPronPers456); }
// «se», or a singular complement pronoun of trait 1443 other than «moi», «toi».
bool EstSeOuComplementSingulier(Mot* m) {
  // «se» passes whatever its number; the trait and the singular bit are asked of the other
  // pronouns. A pronoun that is both singular and plural (number 3) passes, since 3 & 1 is not
  // zero.
  return EstPronomPersonnelComplement(m) &&
         (m->EstMotFixe(MotFixeSe) || (m->ATrait(1443) && (m->DonneNombre() & 1) && !EstMoiOuToi(m)));
}
// Mode bit 16 is the infinitive in these rules. This test wants a presumed one of category 151,
// whereas the next one wants the lexicon's verb flag and takes the auxiliary 206 as well.
bool EstVerbeMode16Presume(Mot* m) {
  return m->EstCategorie(151) && (m->DonneModes() & 16) && m->EstOrigineEntre1Et5(false);
}
bool EstVerbeMode16DrapeauLexie(Mot* m) {
  return EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & 16) && m->ADrapeauLexieVerbe();
}

// A reading passing `base`, except a verb of trait 2154 before a
// hyphen-attached word in the singular present of the second or third person
// («vient-il»).
Predicat VerbeAEcarterSelon(const Analex& a, bool (*base)(Mot*)) {
  // The lambda keeps a reference to the analyser, so the predicate must not outlive it; the rules
  // use it within the call that builds it. Another form of the same verb before a hyphen-attached
  // word, a plural or a past, still passes and is set aside.
  return [&a, base](Mot* m) {
    if (!base(m)) return false;
    if (m->ATrait(2154) && a.TrouveMotSuivant(
                               m, [](Mot* s) { return s->EstDrapeauMorpho4(); }, false, false))
      return !EstSingulierPresentDeuxiemeOuTroisieme(m);
    return true;
  };
}
Predicat VerbeFiltreAEcarter(const Analex& a) { return VerbeAEcarterSelon(a, EstVerbeFiltre); }
Predicat VerbeAEcarter(const Analex& a) { return VerbeAEcarterSelon(a, EstVerbeOuAuxiliaire206); }

// Flag 0 ties the two halves of a contraction: the rule that looks for «au» or «du» asks it of the
// preposition first, then of this article.
bool EstDeterminantDeContraction(Mot* m) {
  return m->EstCategorie(53) && m->EstDrapeauMorpho0() && m->ATrait(1066);
}
bool EstLocutionAdverbe35(Mot* m) { return m->EstCategorie(35) && m->EstLocution(); }
// A presumed «dû» (or «dus», «dut»…) of «devoir» over «du».
bool EstDevoirPresumeSingulier(Mot* m) {
  // Mode 1 with tense 8 is the simple past, the same pair that ParticipeApresAvoir tests. The
  // reading must be a presumed one: a «dut» that was really typed does not pass.
  return m->EstMotFixe(MotFixeDevoirV) && m->EstOrigineEntre1Et5(false) && (m->DonneModes() & 1) &&
         (m->DonneTemps() & 8) && (m->DonneNombre() & 1);
}

}  // namespace

namespace regles_positions {

// Three cases are tried in order, and the first whose neighbour is found ends the rule: a finite
// verb right after the preposition, a determiner or pronoun between them, then the participle of
// «luire».
void PrepositionAvantVerbe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  Mot* x = empreinte.PeutEtreUneDesCategories({6, 5, 4}) ? Sure(a, liste, EstPrepositionDeAOuAutre) : nullptr;
  if (!x) return;
  if (Mot* v = a.TrouveMotSuivant(x, EstVerbeFiltre, false, true)) {
    // The verb loses weight only if some other live reading starts where it does; a verb that
    // stands alone keeps its full weight. One such reading is enough, because the adjustment
    // covers the whole span, hence the break. A capitalised verb counts as another reading and is
    // not lowered itself.
    for (Mot* m : a.LecturesParDebut(v->DonneDebut()))
      if (m->EstNonElimine() && !EstVerbeFiltreMinuscule(m)) {
        Ajuste(a, v, EstVerbeFiltreMinuscule, 50);
        break;
      }
    return;
  }
  const Analex* analex = &a;
  // Three ways to be accepted: a determiner without a compatible rival (or a word of trait 1072),
  // a determiner whose rivals are only nouns or numerals, and an article of trait 1066 that has
  // rivals but is no contraction and has no verb reading of mode 32.
  auto determinant = [analex](Mot* m) {
    if (EstCategDeterminant53SaufFormeCompatibleVoisine(m) || m->ATrait(1072)) return true;
    // «une» stays a determiner here though it also reads as a noun or a numeral.
    auto autreRivale = [](Mot* o, Mot* r) {
      return !o->EstCategorie(45) && !EstCategNumeralCardinalOuNombre69(o) && SontFormesCompatibles(o, r);
    };
    if (m->EstCategorie(53) && !m->TrouveAutreLectureSelonMot(autreRivale, false, false)) return true;
    return m->EstCategorie(53) && m->ATrait(1066) && m->EstFormeCompatibleVoisine() && !m->EstDrapeauMorpho0() &&
           !analex->TrouveAutreLecture(m, EstVerbeOuAuxiliaire206EtModesEgal32, false, false);
  };
  if (Mot* c = a.TrouveMotSuivant(x, determinant, true, true)) {
    if (Mot* f = a.TrouveMotSuivant(c, EstVerbeFiltre, false, true)) {
      // The pronoun reading of the middle word goes only when the verb's span has no infinitive
      // reading: before an infinitive («pour la porter») the pronoun is legitimate and must
      // survive.
      if (!a.TrouveAutreLecture(f, EstVerbeOuAuxiliaireModeTempsBit16, false, false) &&
          !EstVerbeOuAuxiliaireModeTempsBit16(f))
        Ecarte(a, c, EstPronomPersonnelComplement);
      // This runs whether or not the pronoun was set aside: after a preposition and its determiner
      // the finite reading goes, except for the inverted forms that VerbeAEcarterSelon protects.
      Ecarte(a, f, VerbeFiltreAEcarter(a));
    } else if (Mot* adj = a.TrouveMotSuivant(
                   c,
                   [](Mot* m) {
                     // A noun homograph («autre») leaves the adjective an adjective.
                     auto rivale = [](Mot* o, Mot* r) { return !o->EstCategorie(45) && SontFormesCompatibles(o, r); };
                     return m->EstCategorie(51) && !m->TrouveAutreLectureSelonMot(rivale, false, false);
                   },
                   true, false)) {
      // Only when a noun reading of the verb's form agrees with the adjective
      // («des dernières versions»); «du voisin joue» keeps its verb.
      Mot* f2 = a.TrouveMotSuivant(adj, EstVerbeFiltre, false, true);
      // Gender and number agree by overlap: an adjective of gender 3 agrees with either gender,
      // and one of gender 2 and number 2 needs a noun that has both of those bits.
      const auto accordeAdjectif = [adj](Mot* m) {
        return m->EstNonElimine() && m->EstCategorie(45) && (m->DonneGenre() & adj->DonneGenre()) &&
               (m->DonneNombre() & adj->DonneNombre());
      };
      // A form of «être» or «avoir» there is the verb («de l'administrateur est»).
      // Heuristic of ours: an adjective that is also a noun and is not one of those placed before the noun
      // is that noun («du voisin compte», «du Nord compte»); the verb keeps its reading.
      const auto nom = [](Mot* m) { return m->EstCategorie(45); };
      // The second condition is needed because many adjectives placed before the noun are nouns
      // too; without it they would be taken for the noun and the verb reading after them would
      // stay.
      const bool nomPlutot = !EstAdjectifOuDeterminantPrenominal(adj) && a.TrouveAutreLecture(adj, nom, false, false);
      // In «des dernières versions», «versions» is a form of «verser» and a feminine plural noun
      // that agrees with «dernières», so its finite reading goes, along with the pronoun reading
      // of the word before the adjective.
      if (f2 && !nomPlutot && !EstMotAvoirOuEtre(f2) && a.TrouveAutreLecture(f2, accordeAdjectif, false, false)) {
        Ecarte(a, c, EstPronomPersonnelComplement);
        Ecarte(a, f2, EstVerbeFiltre);
      }
    }
    return;
  }
  // «lui» is also the past participle of «luire». Right after a preposition («pour lui») that
  // participle goes and the pronoun is left.
  if (Mot* n = a.TrouveMotSuivant(
          x, [](Mot* m) { return m->EstMotFixe(MotFixeLuire) && EstCategParticipePasse205OuAuxiliaire207(m); }, true,
          true))
    Ecarte(a, n, EstCategParticipePasse205OuAuxiliaire207);
}

// Works from the hyphen-attached word back to the word before it, then looks for a longer reading
// there that runs over the hyphen. The short readings that lose are those of the word before, not
// of the attached word.
void MotsAvales(Analex& a, const ListeMots& liste) {
  Mot* x = Sure(a, liste, [](Mot* m) {
    return m->TesteDrapeauMorpho4() && m->DonneCategorie() != 71 && m->DonneCategorie() != 113;
  });
  if (!x) return;
  Mot* p = a.TrouveMotPrecedent(x, Toujours, true, true);
  if (!p) return;
  const Mot* pp = p;
  // The longer reading starts with p and ends beyond it. It must be strong itself, neither
  // doubtful nor excluded and above 77, since the readings of p are given up on its account.
  Mot* longue = a.TrouveAutreLecture(
      p,
      [pp](Mot* m) {
        return m->DonneFin() > pp->DonneFin() && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77 &&
               !m->EstLexieExclue();
      },
      false, true);
  if (!longue) return;
  // Independent of the tests that follow: it applies even when category 71 or trait 1103 or 1104
  // blocks the next step.
  if (longue->EstCategorie(18)) Ecarte(a, p, EstMotEtreV);
  // A word of category 71 before the hyphen, by p or by another of its readings, leaves this step
  // out. A longer reading with a hyphen then removes the readings that have none; one without a
  // hyphen, if it is no locution, removes what is neither a finite verb nor of trait 991.
  if (!p->EstCategorie(71) &&
      !a.TrouveAutreLecture(
          p, [](Mot* m) { return m->EstCategorie(71); }, false, false) &&
      !longue->ATrait(1103) && !longue->ATrait(1104)) {
    if (longue->ContientTraitDUnion())
      Ecarte(
          a, p, [](Mot* m) { return !m->ContientTraitDUnion(); }, true);
    else if (!longue->EstLocution() && !p->ATrait(991) && !EstVerbeFiltre(p))
      Ecarte(
          a, p, [](Mot* m) { return !EstVerbeFiltre(m) && !m->ATrait(991); }, true);
  }
  // The locution must end exactly where the attached word ends. One that stops earlier or runs
  // further does not account for the same words, and the separate readings stay.
  if (longue->EstLocution() && longue->DonneFin() == x->DonneFin() && !p->ATrait(991))
    Ecarte(
        a, p, [](Mot* m) { return !m->EstLocution(); }, true);
}

void NonDansNomCompose(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  // The noun and «non» are read at the same position.
  if (!empreinte.PeutEtreCategorie(45) || !empreinte.PeutEtreMotFixe(MotFixeNonAdv)) return;
  // A presumed noun is accepted here, but not a doubtful one: the noun has to be solid enough to
  // weaken the adverb.
  Mot* x = Toute(a, liste, [](Mot* m) {
    return m->EstCategorie(45) && m->ContientTraitDUnion() && !EstLectureDouteuse(m) && !m->ATrait(1226);
  });
  if (!x) return;
  // «non» keeps its weight after the conjunction «ou» («ou non») and before an adjective. The word
  // after is sought from «non» itself, not from the hyphenated noun.
  Mot* non = a.TrouveAutreLecture(x, EstMotNonAdv, false, false);
  if (!non || a.TrouveMotPrecedent(x, EstCategConjonctionDeCoordinationOu, false, false) ||
      a.TrouveMotSuivant(non, EstCategAdjectif51, true, true))
    return;
  Ajuste(a, x, EstMotNonAdv, 50);
}

// Three anchors share this rule: «la», then «un» or «une», and only if none is there a
// first-person verb. The article part may lower the verb that follows, then goes on to the noun
// «une»; «la» and «un» stop before that.
void LaUnUneEtPremierePersonne(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  // FormeEst lower-cases the form: both cases of the first letter.
  Mot* x = empreinte.PeutCommencerPar(u"lL") ? Sure(a, liste, [](Mot* m) { return FormeEst(m, u"la"); }) : nullptr;
  if (!x && empreinte.PeutCommencerPar(u"uU"))
    x = Sure(a, liste, [](Mot* m) { return FormeEst(m, u"un") || FormeEst(m, u"une"); });
  if (!x) {
    if (!empreinte.PeutEtreUneDesCategories({151, 206})) return;
    // A first-person verb that a participle also reads («aimé-je» against «aimé»).
    const Analex* analex = &a;
    // Kept apart from the anchor test below because the elimination needs it alone, without the
    // condition on the participle.
    auto verbePremiere = [](Mot* m) {
      return EstVerbeOuAuxiliaire206(m) && (m->DonnePersonnes() & 1) && (m->DonneNombre() & 1) &&
             m->EstDrapeauMorpho2();
    };
    auto premiere = [analex, verbePremiere](Mot* m) {
      return verbePremiere(m) &&
             analex->TrouveAutreLecture(
                 m,
                 [](Mot* p) { return EstCategParticipePasse205OuAuxiliaire207(p) && !p->EstOrigineEntre1Et6(false); },
                 false, false);
    };
    if (Mot* j = Toute(a, liste, premiere)) {
      // Bit 28 set: bit 29 goes (nothing changes when 28 is clear and 29 set).
      if (!j->EstDrapeauMorpho29Seul()) j->MetsDrapeauMorpho29(false);
      // The result is the `inverse` argument of the elimination. «aimé-je»: true, so the readings
      // that are not the first-person verb go, the participle among them. «aimé» alone: false, so
      // the first-person verb goes.
      const bool je =
          a.TrouveMotSuivant(
              j, [](Mot* m) { return m->EstMotFixe(MotFixeJe) && m->TesteDrapeauMorpho4(); }, false, false) != nullptr;
      // The readings of J's span share its participle: the elimination tests
      // the verb alone, since setting the participle aside first would make
      // the verb fail the anchor test too.
      Ecarte(a, j, verbePremiere, false, je);
    }
    return;
  }
  const bool un = !FormeEst(x, u"la");
  auto verbe = [](Mot* m) {
    // A finite verb with a compatible rival is too uncertain to judge the article by, and a
    // presumed form of «avoir» does not count as a verb here. Either way the word before keeps its
    // readings.
    return EstVerbeFiltre(m) && !m->EstFormeCompatibleVoisine() &&
           !(m->EstMotFixe(MotFixeAvoir) && m->EstOrigineEntre1Et5(false));
  };
  // Nothing changes for a verb of trait 1289, for one followed by its subject pronoun, nor for a
  // masculine «un» before «défit», which the values spell out: tense 8, mode 1, person 4, number
  // 1.
  if (Mot* l = a.TrouveMotSuivant(x, verbe, false, true))
    if (!l->ATrait(1289) && !a.TrouveMotSuivant(l, EstPronomSujetPersonnel, true, true) &&
        !(x->DonneGenre() == 1 && l->EstMotFixe(MotFixeDefaire) && l->DonneTemps() == 8 && l->DonneModes() == 1 &&
          l->DonnePersonnes() == 4 && l->DonneNombre() == 1)) {
      // Both words move together by the same weight: the readings of the first that are neither
      // determiner nor numeral, and the finite readings of the second.
      auto ajuste = [&](int n) {
        Ajuste(
            a, x, [](Mot* m) { return !m->EstCategorie(53) && !EstCategNumeralCardinalOuNombre69(m); }, n);
        Ajuste(a, l, EstVerbeFiltre, n);
      };
      // After a comma the verb may share the subject of the clause before
      // («Elle voit Marie, la salue et part»): the pronoun stays.
      if (x->EstEnDebutDePhrase(false) && !a.TrouveMotPrecedent(x, EstCategVirgule, false, false)) {
        // The sentence start is the strong case: the complement pronoun is set aside and what
        // remains drops to 35. After a comma or «que» the evidence is weaker, and 90 leaves the
        // readings above 77.
        Ecarte(a, x, EstPronomPersonnelComplement);
        ajuste(35);
      } else if (a.TrouveMotPrecedent(
                     x, [](Mot* m) { return EstCategVirgule(m) || EstCategConjonctionDeSubordinationQue(m); }, false,
                     false) ||
                 (un &&
                  a.TrouveMotPrecedent(
                      x, [](Mot* m) { return m->EstCategorie(117) || m->EstCategorie(127) || m->EstCategorie(128); },
                      false, false))) {
        ajuste(90);
      }
    }
  // «un» has gender 1, and 1 & 2 = 0, so it stops here; «une» goes on, whether or not the verb
  // step above changed anything.
  if (!un || !(x->DonneGenre() & 2)) return;
  // «la une»: the noun «une» after a feminine determiner.
  auto lieu = [](Mot* m) {
    // The contexts of «à la une», «sur la une» and «faire la une».
    return m->EstCategorie(5) || m->EstMotFixe(MotFixeSurPrep) || m->EstMotFixe(MotFixeFaireV);
  };
  Mot* f = a.TrouveMotPrecedent(
      x,
      [](Mot* m) { return EstCategDeterminant53EtTrait1066(m) && (m->DonneGenre() & 2) && !m->TesteDrapeauMorpho4(); },
      true, true);
  if (!f) {
    Mot* d = a.TrouveMotPrecedent(x, EstCategDeterminant53, true, true);
    // Without an article of trait 1066 the noun «une» is unlikely and drops to 35. It stays at 85
    // when another feminine singular determiner of trait 18 precedes it in one of the contexts
    // above.
    const bool apresLieu = d && a.TrouveMotPrecedent(d, lieu, false, false) && d->ATrait(18) && (d->DonneGenre() & 2) &&
                           (d->DonneNombre() & 1);
    Ajuste(a, x, EstCategNom45, apresLieu ? 85 : 35);
  } else if (f->EstEnDebutDePhrase(false) || a.TrouveMotPrecedent(f, lieu, false, false)) {
    // «La une» at the sentence start, or «à la une»: the elimination is inverted, so the noun
    // stays and the other readings go.
    Ecarte(a, x, EstCategNom45, false, true);
  } else if (a.TrouveMotPrecedent(f, EstPrepositionSimple, false, false)) {
    // After any other simple preposition the same readings go, but marked doubtful.
    Ecarte(a, x, EstCategNom45, true, true);
  } else {
    Ajuste(
        a, x, [](Mot* m) { return !EstCategNom45(m); }, 50);
  }
}

void AuxiliairesEtParticipes(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  // Both triggers are «avoir» or «être».
  if (!empreinte.PeutEtreUneDesCategories({151, 206, 205}) ||
      (!empreinte.PeutEtreMotFixe(MotFixeAvoir) && !empreinte.PeutEtreMotFixe(MotFixeEtreV)))
    return;
  // The verb and auxiliary readings are sought first; «eu» or «été» as a participle 205 is the
  // anchor only when the position has neither.
  Mot* x = Toute(a, liste, [](Mot* m) { return EstVerbeOuAuxiliaire206(m) && EstMotAvoirOuEtre(m); });
  if (!x) x = Toute(a, liste, EstAvoirOuEtre205);
  if (!x) return;
  const Analex* analex = &a;
  // Forms of «avoir» and «être» and participles of trait 2496 or 2497 are accepted at once. Any
  // other participle is refused as soon as a compatible rival shares its span, since it may be a
  // noun or an adjective instead.
  const Predicat participe = [analex](Mot* m) {
    if (!EstCategParticipePasse205OuAuxiliaire207(m) || m->ATrait(2671) || m->ATrait(4402) || m->EstDrapeau29())
      return false;
    if (EstMotAvoirOuEtre(m) || m->ATrait(2496) || m->ATrait(2497)) return true;
    const Mot* ref = m;
    return !analex->TrouveAutreLecture(
        m,
        [ref](Mot* o) {
          // The first-person reading of the «aimé-je» kind shares its form with the participle. If
          // it counted as a rival, it would disqualify the participle it merely doubles.
          if (EstVerbeFiltre(o) && o->DonnePersonnes() == 1 && o->EstDrapeauMorpho2()) return false;
          return SontFormesCompatibles(o, const_cast<Mot*>(ref));
        },
        false, false);
  };
  // Unlike the other steps, this one adds a syntactic trait to readings instead of changing a
  // state or a weight. It leaves them alone unless «être» is preceded by a word of category 122
  // and the participle is followed by «que».
  auto marqueAccord = [&](Mot* w) {
    // «c’est … que»: the participle of trait 2496 or 2497 agrees.
    if (x->EstMotFixe(MotFixeEtreV) && a.TrouveMotSuivant(w, EstCategConjonctionDeSubordinationQue, false, false) &&
        a.TrouveMotPrecedent(
            x, [](Mot* m) { return m->EstCategorie(122); }, false, false))
      w->AppliqueAuxLecturesMemePosition(EstCategParticipePasse208, [](Mot* m) { m->MetsTraitSyntaxique(99); });
  };
  // Steps 2 and 3: the auxiliary reading of X before the participle W.
  auto avecParticipe = [&](Mot* w) {
    // Done before the test on the traits, so it applies to them as well: with a participle after
    // it, «eu» or «été» is not the full participle 205.
    Ecarte(a, x, EstAvoirOuEtre205, true);
    if (w->ATrait(2496) || w->ATrait(2497)) {
      marqueAccord(w);
      return;
    }
    const Mot* pw = w;
    // Looks for a coordinated attribute, as in «il est fatigué et triste»: an adjective that
    // agrees with the participle, with a conjunction before it or right after the participle.
    // «être» may then be a full verb, so both readings stay at 95 and nothing more is set aside.
    Mot* adj = a.ChercheMotADroite(
        w->DonneFin(),
        [pw](Mot* m) {
          return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(m) &&
                 (m->DonneGenre() & pw->DonneGenre()) && (m->DonneNombre() & pw->DonneNombre());
        },
        false, 4);
    if (adj && (a.TrouveMotPrecedent(adj, EstCategConjonctionParmi8, false, false) ||
                a.TrouveMotSuivant(w, EstCategConjonctionParmi8, false, false))) {
      Ajuste(a, w, EstCategParticipePasse208, 95);
      Ajuste(a, x, EstAvoirOuEtreVerbe, 95);
      return;
    }
    // Without such an adjective the full verb 151 gives way, which leaves the auxiliary 206 to go
    // with the participle.
    Ecarte(a, x, EstAvoirOuEtreVerbe, true);
    // «un être aimé»: a masculine determiner that is not part of a contraction makes the noun
    // «être» possible. The noun goes when the participle is feminine, or when no such determiner
    // stands before it, unless the word before declares a combination with it.
    const bool masculinAvant =
        a.TrouveMotPrecedent(
            x, [](Mot* m) { return m->EstCategorie(53) && m->DonneGenre() == 1 && !m->EstDrapeauMorpho0(); }, true,
            true) != nullptr;
    if ((w->DonneGenre() == 2 || !masculinAvant) &&
        !a.TrouveAutreLecture(
            x, [](Mot* m) { return m->EstMotFixe(MotFixeEtreN) && m->DeclareCombinaison256AvecPrecedent(); }, false,
            false))
      Ecarte(a, x, [](Mot* m) { return m->EstMotFixe(MotFixeEtreN); });
    // «sommes» without «nous» before it is no subject of «être».
    const bool sommesSansNous = x->EstMotFixe(MotFixeEtreV) && x->DonnePersonnes() == 1 && x->DonneNombre() == 2 &&
                                x->DonneModes() == 1 && x->DonneTemps() == 1 &&
                                !a.TrouveMotPrecedent(
                                    x, [](Mot* m) { return m->EstMotNousPronPers452OuNsPronPers453(); }, false, false);
    // In «les sommes versées», «sommes» is a noun and the participle 208 qualifies it, so that
    // reading must stay. With «nous» before «sommes», or with any other form, it goes.
    if (!sommesSansNous) Ecarte(a, w, EstCategParticipePasse208, true);
  };
  // The participle is sought right after the auxiliary, then past one adverb, then past two. The
  // result is kept in w, which the steps below read: null means that none of the three places had
  // an acceptable participle.
  Mot* w = a.TrouveMotSuivant(x, participe, true, true);
  if (w) {
    avecParticipe(w);
  } else {
    // Category 21 is accepted with rivals too, except for «plus», which must then have no
    // compatible rival; 36 and 37 need to be free of rivals, and 131 is accepted as it is.
    auto adverbe = [](Mot* m) {
      return ((m->EstCategorie(21) || m->EstCategorie(36) || m->EstCategorie(37)) && !m->EstFormeCompatibleVoisine()) ||
             (m->EstCategorie(21) && !m->EstMotFixe(MotFixePlusAdvNeg)) || m->EstCategorie(131);
    };
    if (Mot* a1 = a.TrouveMotSuivant(x, adverbe, true, true)) {
      if ((w = a.TrouveMotSuivant(a1, participe, true, true))) {
        avecParticipe(w);
        // Once a participle is found behind it, the word between is certainly used as an adverb:
        // the inverted call keeps its adverb readings and marks the others doubtful.
        Ecarte(a, a1, adverbe, true, true);
      } else if (Mot* a2 = a.TrouveMotSuivant(a1, adverbe, true, true)) {
        if ((w = a.TrouveMotSuivant(a2, participe, true, true))) {
          avecParticipe(w);
          Ecarte(a, a1, adverbe, true, true);
          Ecarte(a, a2, adverbe, true, true);
        }
      }
    }
  }
  if (!w) {
    // Reached when no participle 205 or 207 was accepted. A participle 208 alone after the
    // auxiliary is weakened to 60, not removed, since nothing has replaced it.
    if (Mot* w208 = a.TrouveMotSuivant(x, EstCategParticipePasse208, false, true)) {
      if (w208->ATrait(2496) || w208->ATrait(2497))
        marqueAccord(w208);
      else
        Ajuste(a, w208, EstCategParticipePasse208, 60);
    } else if (a.TrouveMotPrecedent(x, EstTrait2042, false, false)) {
      Ajuste(
          a, x, [](Mot* m) { return m->EstMotFixe(MotFixeEtreN); }, 50);
    }
  }
  // Step 5: «avoir» before a simple past of «avoir» («a eu» against «a eus»).
  if (x->EstMotFixe(MotFixeAvoir) && EstVerbeOuAuxiliaire206(x))
    if (Mot* eu = a.TrouveMotSuivant(
            x,
            [](Mot* m) {
              // The mask 1 | 2 takes the first and second persons, that is «eus», and leaves out
              // «eut», whose person is 4.
              return EstVerbeFiltre(m) && m->EstMotFixe(MotFixeAvoir) && m->DonneModes() == 1 && m->DonneTemps() == 8 &&
                     (m->DonnePersonnes() & (1 | 2)) && m->DonneNombre() == 1;
            },
            false, false)) {
      // Inverted: of the first word only the auxiliary stays, and the finite «eus» after it is set
      // aside in the next call.
      Ecarte(a, x, EstCategAuxiliaire206, true, true);
      Ecarte(a, eu, EstVerbeFiltre, true);
    }
  // In «il s'est lavé» the participle is known to the lexicon, so an infinitive that was merely
  // presumed from the same form («laver») is dropped. A participle that is itself presumed proves
  // nothing and leaves it in place.
  if (w && !w->EstOrigineEntre1Et5(false) && w->ADrapeauLexieVerbe() &&
      (a.TrouveMotPrecedent(x, EstSeOuComplementSingulier, true, true) ||
       a.TrouveMotPrecedent(
           x, [](Mot* m) { return m->EstCategorie(148) || m->EstCategorie(20); }, false, false)))
    Ecarte(a, w, EstVerbeMode16Presume);
}

void ParticipeApresAvoir(Analex& a, const ListeMots& liste) {
  // After the auxiliary «avoir» a participle is expected, so a presumed third-person singular
  // simple past (tense 8, mode 1, person 4, number 1) cannot stand there.
  const Analex* analex = &a;
  // Called in place on the walk (a Predicat only for the elimination).
  auto passeSimple = [analex](Mot* m) {
    return m->EstOrigine1() && !m->ADrapeauLexieVerbe() && m->DonneTemps() == 8 && m->DonneModes() == 1 &&
           m->DonneNombre() == 1 && m->DonnePersonnes() == 4 &&
           !analex->TrouveMotPrecedent(
               m, [](Mot* g) { return g->EstOrigine10Ou11(); }, false, false);
  };
  // The elimination runs the same predicate again, so any other reading of the span that fits the
  // description goes too, and a reading that was not presumed stays.
  if (Mot* x = Toute(a, liste, passeSimple))
    if (a.TrouveMotPrecedent(x, EstMotAvoirEtCategAuxiliaire206, false, false)) Ecarte(a, x, passeSimple);
}

// Two separate steps: first a pronoun before «être» removes the finite verb after it, then «être»
// removes an infinitive after it. The returns between them concern the second step alone.
void FormesDEtre(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreMotFixe(MotFixeEtreV)) return;
  Mot* x = Toute(a, liste, [](Mot* m) { return m->EstMotFixe(MotFixeEtreV) && EstVerbeOuAuxiliaire206(m); });
  if (!x) return;
  // With «se» the finite verb is set aside as doubtful without further conditions. With another
  // singular pronoun, «être» must have no other reading, because the word might not be the verb at
  // all.
  if (x->EstCategorie(151))
    if (Mot* pronom = a.TrouveMotPrecedent(x, EstSeOuComplementSingulier, false, false))
      if (Mot* f = a.TrouveMotSuivant(x, EstVerbeFiltre, false, false)) {
        if (pronom->EstMotFixe(MotFixeSe))
          Ecarte(a, f, EstVerbeFiltre, true);
        else if (!a.TrouveAutreLecture(x, Toujours, false, false))
          Ecarte(a, f, EstVerbeFiltre);
      }
  // The comparison is exact: just the third person singular of the present, not presumed. «est»
  // therefore skips the infinitive step below, but has already been through the pronoun step
  // above.
  const bool est = !x->EstOrigineEntre1Et5(false) && x->DonnePersonnes() == 4 && x->DonneNombre() == 1 &&
                   x->DonneModes() == 1 && x->DonneTemps() == 1;
  if (est) return;
  // The simple past of «être» (mode 1, tense 8), or mode 2 with tense 2, is left alone after a
  // word of category 146.
  const bool apresEn =
      (((x->DonneModes() & 2) && (x->DonneTemps() & 2)) || ((x->DonneModes() & 1) && (x->DonneTemps() & 8))) &&
      a.TrouveMotPrecedent(
          x, [](Mot* m) { return m->EstCategorie(146); }, false, false);
  if (apresEn || a.TrouveAutreLecture(
                     x, [](Mot* m) { return m->EstCategorie(157); }, false, false))
    return;
  Mot* v = a.TrouveMotSuivant(x, EstVerbeMode16DrapeauLexie, false, false);
  if (!v) return;
  // «C'était parler pour rien»: with «ce» or «cela» shortly before, an infinitive is a normal
  // complement of «être» and must stay. A presumed «cela» does not count.
  if (a.ChercheMotAGauche(
          x->DonneDebut(),
          [](Mot* m) { return (m->EstCategorie(122) || m->EstMotFixe(MotFixeCela)) && !m->EstOrigineEntre1Et6(false); },
          false, 3))
    return;
  Ecarte(a, v, EstVerbeMode16DrapeauLexie, true);
}

void AuxiliairesAccoles(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreUneDesCategories({151, 206})) return;
  // The verb must have a compatible rival, otherwise lowering it would weaken the position's sole
  // interpretation.
  Mot* x = Toute(a, liste, [](Mot* m) {
    return EstVerbeOuAuxiliaire206(m) && m->TesteDrapeauMorpho4() && m->EstFormeCompatibleVoisine();
  });
  // The exemption covers «être» as the auxiliary 206. It is tested on the one reading that the
  // search returned, while the weight then applies to all verb and auxiliary readings of the span.
  if (x && !EstCategAuxiliaire206EtMotEtreV(x)) Ajuste(a, x, EstVerbeOuAuxiliaire206, 40);
}

// The noun reading is needed only as a sign of ambiguity: it keeps its own weight, and the
// infinitive is raised to compete with it.
void VerbeApresNom(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreCategorie(45) || !empreinte.PeutEtreUneDesCategories({151, 206}) ||
      !PeutAvoirAGauche<5>(a, liste))
    return;
  if (!Toute(a, liste, EstCategNom45)) return;
  Mot* r = Toute(a, liste, EstVerbeOuAuxiliaireModeTempsBit16);
  // Of the conditions, the preposition must be a real one: a presumed «à» would support the
  // infinitive by another guess. The gain goes to this one reading, not to the whole span, and
  // infinitives with a usage mark are left out.
  if (r && r->ADrapeauLexieVerbe() && !r->AMarqueUsage() &&
      a.TrouveMotPrecedent(
          r, [](Mot* m) { return m->EstCategorie(5) && !m->EstOrigineEntre1Et5(false); }, false, false))
    r->MetsPourcentageMax();
}

// Heuristic of ours: after a singular title of address and its article
// («Merci, Monsieur le président»), a plural verb reading of a noun's
// homograph («président» of «présider») has no subject to agree with.
void NomApresTitreDAdresse(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreCategorie(45) || !empreinte.PeutEtreCategorie(151) || !PeutAvoirAGauche<53>(a, liste)) return;
  // Exact equality: a form that is both singular and plural (number 3) could still agree with a
  // singular subject and does not pass.
  auto verbePluriel = [](Mot* m) { return m->EstCategorie(151) && m->DonneNombre() == 2; };
  Mot* v = Toute(a, liste, verbePluriel);
  if (!v || !Toute(a, liste, EstCategNom45)) return;
  // The determiner must be singular and nothing else, so «Messieurs les présidents» is out of the
  // rule's reach.
  Mot* d = a.TrouveMotPrecedent(
      v, [](Mot* m) { return m->EstCategorie(53) && m->DonneNombre() == 1; }, false, false);
  if (!d || !a.TrouveMotPrecedent(d, [](Mot* m) { return EstTitreDAdresseMot(m); }, false, false)) return;
  Ecarte(a, v, verbePluriel);
}

void GenreDuNomEtDuDeterminant(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  // The determiner before the noun first: the noun's test walks its rivals.
  if (!empreinte.PeutEtreCategorie(45) || !PeutAvoirAGauche<53>(a, liste)) return;
  const Analex* analex = &a;
  // The anchor is a noun with a live twin of the opposite gender, as «tour» is. The twin must not
  // be presumed, except for origin 4, since it is the reading that will remain.
  Mot* n = Sure(a, liste, [analex](Mot* m) {
    if (!m->EstCategorie(45) || m->EstOrigine8() || m->ATrait2028Ou2029Actif()) return false;
    const Mot* ref = m;
    return analex->TrouveAutreLecture(
               m,
               [ref](Mot* o) {
                 // Gender 0 is refused explicitly: 0 & g is 0 for any g, so an unmarked noun would
                 // otherwise look like one of the other gender.
                 return o->EstCategorie(45) && o->DonneEtat() == 1 && o->DonneGenre() != 0 &&
                        !(o->DonneGenre() & ref->DonneGenre()) && !o->EstOrigineEntre1Et6Sauf4(false) &&
                        !o->EstOrigine8();
               },
               true, false) != nullptr;
  });
  if (!n) return;
  Mot* d = a.TrouveMotPrecedent(n, EstCategDeterminant53, false, true);
  if (!d || d->EstOrigineEntre1Et6(false) || (d->ATrait(1068) && ((d->DonneGenre() & 2) || d->EstDrapeauMorpho2())))
    return;
  const std::uint8_t g = d->DonneGenre();
  // A determiner of gender 0 or 3 fits both twins and settles nothing. When the gender equals that
  // of the noun found, the rule stops too and leaves both twins as they are.
  if (g == 0 || g == 3 || g == n->DonneGenre()) return;
  // «le tour»: g is 1 and the noun found has gender 2, so the feminine noun readings go and the
  // masculine one stays. Readings that are not nouns are untouched.
  Ecarte(a, n, g == 1 ? EstCategNom45EtGenreEgal2 : EstCategNom45EtGenreEgal1);
}

void VerbeAvantNomProbable(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreCategorie(45)) return;
  const Analex* analex = &a;
  // A noun reading over the same span is required, so that something remains when the presumed
  // verb goes.
  auto verbePresume = [analex](Mot* m) {
    return m->EstCategorie(151) && m->EstOrigineEntre1Et6(false) &&
           analex->TrouveAutreLecture(m, EstCategNom45, false, false);
  };
  // The probable noun must be hyphen-attached and the last of its chain: a further attached word
  // after it would make the compound longer than the pair judged here.
  Mot* x = Toute(a, liste, [analex, verbePresume](Mot* m) {
    return m->TesteDrapeauMorpho4() && !EstPronomPersonnelComplement(m) && !EstCategDansListeA(m) &&
           EstNomProbable(m) && !m->EstOrigineEntre1Et6(false) && m->DonneAttributOctet() == 0 &&
           analex->TrouveMotPrecedent(m, verbePresume, false, false) &&
           !analex->TrouveMotSuivant(
               m, [](Mot* s) { return s->TesteDrapeauMorpho4(); }, false, false);
  });
  if (!x) return;
  // The search is repeated because the anchor gives the noun, not its neighbour. A verb of trait
  // 991 is spared if its mode is exactly 1 or its person exactly 4; without that trait it goes in
  // any case.
  if (Mot* p = a.TrouveMotPrecedent(x, verbePresume, false, false))
    if (!p->ATrait(991) || (p->DonneModes() != 1 && p->DonnePersonnes() != 4)) Ecarte(a, p, EstVerbeOuAuxiliaire206);
}

void DeterminantAvantVerbe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreCategorie(53) || !empreinte.PeutAvoirTrait(1066)) return;
  const Analex* analex = &a;
  // A rival blocks the rule if it also has a compatible form, with one exception: a reading of
  // category 14 that is not followed by «de» is ignored.
  auto rivale = [analex](Mot* o) {
    return o->EstFormeCompatibleVoisine() &&
           (!EstCategPreposition14(o) || analex->TrouveMotSuivant(o, EstCategPrepositionDeSaufOrigine1A5, false, false));
  };
  // A rival that makes the determiner a compatible form is mostly one itself:
  // the anchor holds only where the form comparison is one-sided.
  Mot* x = Sure(a, liste, [analex, &rivale](Mot* m) {
    return m->EstCategorie(53) && m->ATrait(1066) && m->EstFormeCompatibleVoisine() && !m->EstDrapeauMorpho0() &&
           m->EstEnDebutDePhrase(false) && !analex->TrouveAutreLecture(m, rivale, false, false);
  });
  if (!x) return;
  // The verb must be ambiguous itself. A finite verb without a compatible rival leaves the rule
  // without effect, and the word before it may then be a pronoun.
  Mot* k = a.TrouveMotSuivant(
      x, [](Mot* m) { return EstVerbeFiltre(m) && m->EstFormeCompatibleVoisine(); }, false, true);
  if (!k) return;
  // «Rendez-vous»: the imperative before a hyphen-attached «vous».
  if (k->EstMotFixe(MotFixeRendre) && k->DonnePersonnes() == 2 && k->DonneNombre() == 2 && (k->DonneTemps() & 1) &&
      (k->DonneModes() & 1) && x->DonneGenre() != 2 &&
      a.TrouveMotSuivant(
          k, [](Mot* m) { return m->EstMotVous() && m->TesteDrapeauMorpho4(); }, false, false))
    return;
  // Verbs of trait 1289 win over the determiner, which falls to 50, and their preposition and
  // interjection readings go. The same trait stops the rule on «la» and «un» from lowering them.
  if (k->ATrait(1289)) {
    Ajuste(a, x, EstCategDeterminant53, 50);
    Ecarte(a, k, EstPrepositionSimple);
    Ecarte(a, k, EstCategInterjection);
    return;
  }
  // «Le prends-tu ?»: a subject after the verb proves the inversion. Both calls are inverted, so
  // the first word stays as a complement pronoun and the second as a finite verb.
  if (a.TrouveMotSuivant(k, EstPronomSujetPersonnel, false, false)) {
    Ecarte(a, x, EstPronomPersonnelComplement, false, true);
    Ecarte(a, k, EstVerbeFiltre, false, true);
    return;
  }
  // A verb whose mode has bit 8, followed by «pas», is left undecided.
  if ((k->DonneModes() & 8) && a.TrouveMotSuivant(
                                   k, [](Mot* m) { return m->EstMotFixe(MotFixePasN); }, true, true))
    return;
  // Before a real infinitive («Le dire») the first word may be a pronoun, so the determiner is not
  // imposed. The finite reading of the second word goes in either case.
  if (!a.TrouveMotSuivant(
          x,
          [](Mot* m) {
            return EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & 16) && !m->EstOrigineEntre1Et5(false);
          },
          false, false))
    Ecarte(a, x, EstCategDeterminant53, false, true);
  // «La ferme» at the sentence start: «La» has just been kept as a determiner, and now the finite
  // «ferme» goes, which leaves the noun.
  Ecarte(a, k, VerbeFiltreAEcarter(a));
}

// The verb serves twice: as the governor of the noun after it, then as a possible noun governed by
// the verb before it. The two tests are independent and both may change the same position.
void VerbeAvantComplementNominal(ContexteAnalyse* contexte, Analex& a, const ListeMots& liste,
                                 const EmpreintePosition& empreinte) {
  // A verb or participle reading with a noun one over its span.
  if (!empreinte.PeutEtreCategorie(45) || !empreinte.PeutEtreUneDesCategories({151, 205})) return;
  const Analex* analex = &a;
  // The noun reading must cover the same start and end as the verb; a longer or shorter noun does
  // not make the word ambiguous in the sense needed here.
  Mot* x = Sure(a, liste, [analex](Mot* m) {
    return (m->EstCategorie(151) || m->EstCategorie(205)) && !EstLectureDouteuseOuPasPourcentageSup77(m) &&
           analex->TrouveCategA(45, m->DonneDebut(), m->DonneFin(), false, m);
  });
  if (!x) return;
  if (Mot* n = a.TrouveMotSuivant(x, EstCategNom45, true, true); n && AdmetComplementCooccurrent(contexte, x, n)) {
    Ajuste(a, x, EstCategNom45, 75);
    // «nous avions fait»: after «avoir» or «être», a participle 205 on the next word or soon after
    // may form a compound tense. The readings of the next word that are not nouns must then keep
    // their weight.
    const bool auxiliaire = x->EstMotFixe(MotFixeEtreV) || x->EstMotFixe(MotFixeAvoir);
    if (!auxiliaire || (!a.TrouveAutreLecture(n, EstCategorieExacte205, false, false) &&
                        !a.ChercheMotADroite(n->DonneFin(), EstCategorieExacte205, false, 2)))
      Ajuste(
          a, n, [](Mot* m) { return !m->EstCategorie(45); }, 75);
  }
  // From here on the same word is taken as a noun: v is its noun reading, and a verb before it
  // that admits v makes the verb reading of x less likely. «avoir» and «être» are not accepted as
  // that verb.
  Mot* v = a.TrouveVarianteMemeFin(x, x->DonneDebut(), x->DonneFin(), 10, EstCategNom45, false);
  Mot* avant = a.TrouveMotPrecedent(
      x,
      [](Mot* m) {
        return (m->EstCategorie(151) || m->EstCategorie(205) || m->EstCategorie(206)) && !EstMotAvoirOuEtre(m);
      },
      true, true);
  if (v && avant && AdmetComplementCooccurrent(contexte, avant, v)) Ajuste(a, x, EstVerbe, 75);
}

void InfinitifApresDe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreCategorie(45) || !empreinte.PeutEtreUneDesCategories({151, 206}) ||
      !PeutAvoirAGauche<6>(a, liste))
    return;
  const Analex* analex = &a;
  // The infinitive must be strong and have a singular noun over the same form, as «pouvoir» or
  // «dîner» has. Number 3 passes as well, being tested by its singular bit.
  Mot* x = Sure(a, liste, [analex](Mot* m) {
    return EstVerbeOuAuxiliaire206(m) && (m->DonneModes() & 16) && m->EstFormeCompatibleVoisine() &&
           !EstLectureDouteuse(m) && m->DonnePourcentage() > 77 &&
           analex->TrouveAutreLecture(
               m, [](Mot* n) { return n->EstCategorie(45) && (n->DonneNombre() & 1); }, false, false);
  });
  if (!x) return;
  // The chain is read backwards from the infinitive: «de» right before it, not presumed, then the
  // word of the trait right before «de». If either link fails, the noun keeps its weight.
  if (Mot* de = a.TrouveMotPrecedent(x, EstCategPrepositionDeSaufOrigine1A5, true, true))
    if (a.TrouveMotPrecedent(
            de, [](Mot* m) { return m->ATrait(2532); }, true, true))
      Ajuste(a, x, EstCategNom45, 75);
}

// The cases run from the surest to the weakest, and the first three that apply return: attached by
// a hyphen, declared by the word before, gerund after «en». Only a noun that none of them settled
// reaches the last test.
void NomsMasculinsSinguliers(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreCategorie(45) || !empreinte.PeutEtreUneDesCategories({151, 206})) return;
  const Analex* analex = &a;
  // Gender and number must be exactly 1. A noun such as «courant» qualifies, with its reading of
  // mode 32, the present participle.
  Mot* x = Sure(a, liste, [analex](Mot* m) {
    return m->EstCategorie(45) && !EstLectureDouteuse(m) && !m->ATrait(1226) && m->DonneGenre() == 1 &&
           m->DonneNombre() == 1 && m->EstFormeCompatibleVoisine() &&
           analex->TrouveAutreLecture(m, EstVerbeOuAuxiliaire206EtModesEgal32, false, false);
  });
  if (!x) return;
  if (x->TesteDrapeauMorpho4()) {
    Ecarte(a, x, EstVerbeOuAuxiliaire206EtModesEgal32);
    return;
  }
  if (x->EstDeclareParMotPrecedent() || x->EstDeclareParMotPrecedent256()) {
    Ecarte(a, x, EstVerbeOuAuxiliaire206EtModesEgal32, true);
    return;
  }
  // «en le» + participle, «en ne» + participle: the gerund.
  Mot* avant = a.TrouveMotPrecedent(x, Toujours, false, false);
  // «en le voyant», «en ne voyant»: a pronoun or «ne» between «en» and the word excludes a noun,
  // so here the noun goes instead of the participle.
  if (avant && (EstPronomPersonnelComplement(avant) || EstMotNe(avant)) &&
      a.TrouveMotPrecedent(avant, EstMotEnPrep, false, false)) {
    Ecarte(a, x, EstCategNom45);
    return;
  }
  if (Mot* en = a.TrouveMotPrecedent(x, EstMotEnPrep, false, true)) {
    Mot* apres = a.TrouveMotSuivant(x, Toujours, false, false);
    // What follows must look like a complement of the verb. In «en passant la porte» it does; in
    // «en courant alternatif» the adjective points to the noun. A word of category 6 counts only
    // if plural and of trait 1064, and at the end of the text there is no complement.
    const bool complement =
        apres && !apres->EstCategorie(51) && !a.TrouveAutreLecture(apres, EstCategAdjectif51, false, false) &&
        ((apres->EstCategorie(6) && EstTrait1064EtNombreEgal2(apres)) ||
         (!apres->EstCategorie(6) && !a.TrouveAutreLecture(
                                         apres, [](Mot* m) { return m->EstCategorie(6); }, false, false)));
    // A co-occurrence recorded between the noun and «en» overrides the complement: the noun then
    // stays and the last test below still runs.
    if (!x->TesteCooccurrence(4129, en, 1, 5, 2612) && complement) {
      Ecarte(a, x, EstCategNom45);
      return;
    }
  }
  // «une route passant par»: between a probable noun and a simple preposition the participle is
  // more likely, yet the noun remains possible and is lowered to 50, not removed.
  if (a.TrouveMotPrecedent(
          x, [](Mot* m) { return EstNomProbable(m) || m->EstCategorie(68); }, true, true) &&
      a.TrouveMotSuivant(x, EstPrepositionSimple, true, true))
    Ajuste(a, x, EstCategNom45, 50);
}

void NomDouteuxSansAccord(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  // A doubtful reading has one of the traits EstLectureDouteuse asks.
  if (!empreinte.PeutEtreCategorie(45) || !empreinte.PeutAvoirUnDesTraits({1224, 1223, 3578, 3613, 1227, 287}))
    return;
  // The same predicate finds the anchor and drives the elimination, so a twin that is not doubtful
  // stays.
  auto apparie = [](Mot* m) {
    return m->EstCategorie(45) && EstLectureDouteuse(m) &&
           m->TrouveAutreLectureSelonMot(EstHomographeGenreDisjointHorsOrigine3, false, false);
  };
  Mot* x = Sure(a, liste, apparie);
  if (!x) return;
  Mot* p = a.TrouveMotPrecedent(x, Toujours, false, true);
  if (!p) return;
  const std::uint8_t g = x->DonneGenre();
  // An elided word before a vowel does not show its gender, so the comparison of genders on the
  // next line is skipped for it.
  const bool elision = x->CommenceParVoyelle() && p->EstDrapeauMorpho2();
  // Only a clear conflict goes on. With a feminine noun (2), a word of gender 1 gives 1 & 2 = 0
  // and continues; one of gender 3 gives 2 and ends the rule, as does a word without gender.
  if (!elision && !(p->AGenre() && (p->DonneGenre() & g) == 0)) return;
  // Accepts the null of a failed search, so both lookups below can be passed to it directly.
  auto memeGenre = [g](const Mot* m) { return m && (m->DonneGenre() & g) != 0; };
  // One adjective of the noun's gender is enough to save it, either before it with trait 1003 or
  // after it if probable.
  if (memeGenre(a.TrouveMotPrecedent(
          x, [](Mot* m) { return m->EstCategorie(51) && m->ATrait(1003); }, false, true)) ||
      memeGenre(a.TrouveMotSuivant(x, EstAdjectifProbable, false, true)))
    return;
  if (x->LexieAObjetLie() && x->EstNomPropreRecevable() &&
      (x->DeclareCombinaison256AvecPrecedent() || x->DeclareCombinaisonAvecVoisin()))
    return;
  Ecarte(a, x, apparie);
}

// Decides between the participle that needs an auxiliary (205 or 207) and the one that does not
// (208). The returns along the way are reasons to keep the first; a walk that finds none ends in
// the weight of 80.
void ParticipesSansAuxiliaire(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  if (!empreinte.PeutEtreCategorie(208) || !Toute(a, liste, EstCategParticipePasse208)) return;
  Mot* p = Sure(a, liste, EstCategParticipePasse205OuAuxiliaire207);
  if (!p) return;
  // Heuristic of ours: before a determiner, the participle that opens the
  // sentence, an adverb before it or not, is an elliptic compound tense with
  // its object («Reçu ton message», «Bien reçu votre courrier»): it keeps its
  // reading for the implicit auxiliary. Not before «de», a preposition too
  // («Ravi de vous voir»), nor where the form is also a finite verb, which
  // may be an imperative typed wrong («Ensuite fait la vaisselle»).
  // (Asked only by the two branches below that need it.)
  const auto objetApres = [&a, p] {
    const Mot* determinant = a.TrouveMotSuivant(p, EstCategDeterminant53, true, true);
    return determinant && !a.TrouveAutreLecture(determinant, EstPrepositionSimple, true, false) &&
           !a.TrouveAutreLecture(
               p, [](Mot* m) { return m->EstCategorie(151) && (m->DonneModes() & 15); }, true, false);
  };
  // Departure: a participle after a comma starts a segment, not a sentence
  // («Ils ont mangé, bu et dansé»): it may be the next member of a list.
  if (p->EstEnDebutDePhrase(false) && !a.TrouveMotPrecedent(p, EstCategVirgule, false, false)) {
    if (objetApres()) return;
    // The participle 208, whose presence was checked at the top, is what the span keeps.
    Ecarte(a, p, EstCategParticipePasse205OuAuxiliaire207);
    return;
  }
  auto auxiliaireOuConjonction = [](Mot* m) { return EstCategAuxiliaire206(m) || EstCategConjonctionParmi8(m); };
  // An auxiliary anywhere the search reaches from the participle justifies it. A conjunction,
  // «que», a comma or a bracket right before it may separate it from an auxiliary shared with an
  // earlier verb, so nothing is decided then either.
  if (a.TrouveMotPrecedent(p, EstCategAuxiliaire206, false, false) ||
      a.TrouveMotPrecedent(
          p,
          [](Mot* m) {
            return EstCategConjonctionDeSubordinationQue(m) || EstCategConjonctionParmi8(m) || EstCategVirgule(m) ||
                   EstCategAccoladeOuCrochetOuParenthese(m);
          },
          true, false))
    return;
  Mot* l = a.TrouveMotPrecedent(p, Toujours, true, true);
  if (!l) return;
  // A noun that agrees with the participle rules out a presumed infinitive on the same form. There
  // is no return: the participle itself is still to be judged below.
  if (p->ADrapeauLexieVerbe() && EstNomProbable(l) && !l->EstFormeCompatibleVoisine() &&
      !l->EstOrigineEntre1Et5(false) && (p->DonneGenre() & l->DonneGenre()) && (p->DonneNombre() & l->DonneNombre()))
    Ecarte(a, p, EstVerbeMode16Presume, true);
  // With a single word before it, starting at 0, there is no room for an auxiliary further left.
  // The exception for an object applies only when that word is an adverb 35, as in «Bien reçu
  // votre courrier».
  if (l->DonneDebut() == 0 && !l->EstMotFixe(616)) {
    if (a.TrouveMotPrecedent(p, EstCategAdverbe35, false, false) && objetApres()) return;
    Ecarte(a, p, EstCategParticipePasse205OuAuxiliaire207);
    return;
  }
  // The determiner contradicts the participle by its gender, for example 1 against 2. If a
  // probable noun over the same span has the determiner's gender, both participles go, 205 or 207
  // and 208 alike.
  if (l->EstCategorie(53) && l->EstGenreAudible() && !(l->DonneGenre() & p->DonneGenre())) {
    const Mot* det = l;
    if (a.TrouveAutreLecture(
            p, [det](Mot* m) { return EstNomProbable(m) && (m->DonneGenre() & det->DonneGenre()); }, false, false)) {
      Ecarte(a, p, EstCategParticipePasse205OuAuxiliaire207);
      Ecarte(a, p, EstCategParticipePasse208);
      return;
    }
  }
  // Up to five words to the left: an auxiliary or a coordinating conjunction
  // there leaves the participle alone.
  Mot* w = a.TrouveMotPrecedent(l, Toujours, true, true);
  // w starts at the word before l, and n runs from 1 to 5. Reaching the start of the text ends the
  // walk early, without a return, so the participle is still lowered below.
  for (int n = 1; w && n < 6; ++n) {
    if (auxiliaireOuConjonction(w) || a.TrouveAutreLecture(w, auxiliaireOuConjonction, false, true)) return;
    // A locution may hide the auxiliary inside it. The search from its end accepts a reading that
    // begins after the locution does, and one found there leaves the participle alone.
    if (w->EstLocution()) {
      const Mot* loc = w;
      if (a.ChercheMotAGauche(
              w->DonneFin(),
              [loc](Mot* m) {
                return EstCategAuxiliaire206(m) && !m->EstOrigineEntre1Et5(false) &&
                       m->DonneDebut() > loc->DonneDebut();
              },
              false, 0))
        return;
    }
    // The walk must not go on from a guess: its start might be wrong and the next step would then
    // land on the wrong word. A reading that is not presumed replaces it, on the same span or
    // around it; if there is none, the walk stops.
    if (w->EstOrigineEntre1Et6(false)) {
      auto sure = [](Mot* m) { return !m->EstOrigineEntre1Et6(false); };
      Mot* autre = a.TrouveAutreLecture(w, sure, false, true);
      if (!autre) autre = a.TrouveMotEnglobant(w, sure, true, false);
      if (!autre) break;
      w = autre;
    }
    w = a.TrouveMotPrecedent(w, Toujours, true, true);
  }
  // The leftmost adverb 21, 36 or 37 before the participle: the walk runs
  // only when the segment lists one, and no further left than the first.
  const bool adverbes = ContenuDesListes::PeutEtreCategorie(a, 21) || ContenuDesListes::PeutEtreCategorie(a, 36) ||
                        ContenuDesListes::PeutEtreCategorie(a, 37);
  const int premierAdverbe = adverbes ? std::min({ContenuDesListes::PremierePositionCategorie(a, 21),
                                                  ContenuDesListes::PremierePositionCategorie(a, 36),
                                                  ContenuDesListes::PremierePositionCategorie(a, 37)})
                                      : 0;
  if (Mot* adverbe = adverbes ? a.AdverbeLePlusAGauche(p, premierAdverbe) : nullptr) {
    // Steps over a phrase set between commas: from the adverb to the comma on its left, to a
    // second comma not far before that, then to an auxiliary right before the second. Each null
    // stops the chain.
    Mot* virgule = adverbe->TrouveMotAGauche(EstCategVirgule, false, false);
    Mot* seconde = virgule ? virgule->ChercheMotAGauche(EstCategVirgule, false, 4) : nullptr;
    Mot* auxiliaire = seconde ? a.TrouveMotPrecedent(seconde, EstCategAuxiliaire206, true, true) : nullptr;
    if (auxiliaire && auxiliaire->EstMotFixe(MotFixeEtreV)) {
      // With «être» found there, the participle keeps its full weight and the readings that
      // compete with the auxiliary drop to 80 instead. With «avoir», control falls through to the
      // last line.
      a.AjustePourcentageAutresLectures(auxiliaire, 80, EstCategAuxiliaire206, {});
      return;
    }
  }
  Ajuste(a, p, EstCategParticipePasse205OuAuxiliaire207, 80);
}

void LocutionAvantCombinaison(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  Mot* x = empreinte.PeutEtreCategorie(35) ? Sure(a, liste, EstLocutionAdverbe35) : nullptr;
  if (!x) return;
  Mot* n = a.TrouveMotSuivant(x, Toujours, true, true);
  // A locution that the word before declares as its partner has support of its own and is not
  // challenged.
  if (!n || x->EstDeclareParMotPrecedent() || x->EstDeclareParMotPrecedent256()) return;
  // Every sound reading of the next word is tried, not only the first found:
  // «droite» reads as a noun before its adjective.
  for (Mot* r : a.LecturesParDebut(n->DonneDebut())) {
    if (!r->EstNonElimine() || EstLectureDouteuse(r)) continue;
    const bool adjectif = r->EstCategorie(51) || r->EstCategorie(75) || r->EstCategorie(208);
    // A noun, or a word of category 68, is considered only with lexicon flag 0; adjectives, words
    // of category 75 and participles 208 need no such flag.
    const bool nom = (r->EstCategorie(45) || r->EstCategorie(68)) && r->LexieADrapeau0();
    if (!adjectif && !nom && !EstVerbeOuAuxiliaireModeTempsBit16(r)) continue;
    // A word inside the locution, ending where the next word begins.
    for (Mot* w : a.LecturesParFin(r->DonneDebut())) {
      // The word must begin after the locution does, so that it is an inner word. In «en ligne
      // droite» the locution is «en ligne», and «ligne» qualifies while «en» does not.
      if (w == x || !w->EstNonElimine() || w->DonneDebut() <= x->DonneDebut()) continue;
      if (!EstDeclareParMot(r, w, false)) continue;
      // The first declared pair decides and ends the rule. A verb or noun partner removes the
      // locution even when it has both traits; the milder 85 is for an adjective 51 or a
      // participle 208.
      if (x->ATrait(1022) && x->ATrait(374) && (r->EstCategorie(51) || r->EstCategorie(208)))
        Ajuste(a, x, EstLocutionAdverbe35, 85);
      else
        Ecarte(a, x, EstLocutionAdverbe35);
      return;
    }
  }
}

// Three anchors in turn: a contraction, a determiner without a compatible rival, a number. Finding
// a contraction rules out the other two, even when the rule then changes nothing.
void PrepositionEtDeterminantAvantVerbe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte) {
  const Analex* analex = &a;
  Mot* x = empreinte.PeutEtreUneDesCategories({5, 6})
               ? Sure(a, liste, [](Mot* m) { return (m->EstCategorie(5) || m->EstCategorie(6)) && m->EstDrapeauMorpho0(); })
               : nullptr;
  if (x) {
    // «au», «aux», «des», «du» read as a preposition and an article.
    Mot* d = a.TrouveMotSuivant(x, EstDeterminantDeContraction, true, true);
    if (!d) return;
    // Separates «du» from the rest. «aux» has category 5, so the first half is true; «des» has
    // category 6 but number 2, and 2 & 1 = 0; «du», category 6 and singular, fails both and goes
    // on below.
    if (!x->EstCategorie(6) || !(d->DonneNombre() & 1)) {
      if (Mot* v = a.TrouveMotSuivant(d, EstVerbeOuAuxiliaire206, false, true)) Ecarte(a, v, VerbeAEcarter(a));
      return;
    }
    // «du à» may stand for «dû à», in which case it is a participle and says nothing about the
    // word after it.
    if (a.TrouveMotSuivant(d, EstCategPrepositionA, false, true)) return;
    Mot* v = a.TrouveMotSuivant(d, EstVerbeOuAuxiliaire206, false, true);
    // «du» may be «dû» («il a du partir»): without the neighbour tests that
    // would clear it, the verb after «du» goes only at the sentence start.
    if (!v || !x->EstEnDebutDePhrase(false)) return;
    // If a presumed form of «devoir» covers «du», the verb after it may be its infinitive and has
    // to stay.
    if (a.TrouveMotEnglobantDepuisGauche(d, EstDevoirPresumeSingulier, false, false)) return;
    Ecarte(a, v, EstVerbeOuAuxiliaire206);
    return;
  }
  Mot* d = empreinte.PeutEtreCategorie(53) ? Sure(a, liste, EstCategDeterminant53SaufFormeCompatibleVoisine) : nullptr;
  if (!d) {
    Mot* n = empreinte.PeutEtreUneDesCategories({69, 71}) ? Sure(a, liste, EstNombreNonUnitaire) : nullptr;
    if (!n) return;
    // After a number above one the finite verb goes only if a plural probable noun, or a reading
    // with inflection information 1507, can replace it. A noun of number 2 or 3 passes the plural
    // mask.
    Mot* v = a.TrouveMotSuivant(
        n,
        [analex](Mot* m) {
          if (!EstVerbeFiltre(m) || !m->ConfirmeTrait(287)) return false;
          return analex->TrouveAutreLecture(
                     m,
                     [](Mot* o) {
                       return (EstNomProbable(o) && (o->DonneNombre() & 2)) || o->DonneInfoFlexion(1507);
                     },
                     false, false) != nullptr;
        },
        false, true);
    if (v) Ecarte(a, v, EstVerbeFiltre);
    return;
  }
  Mot* v = a.TrouveMotSuivant(d, EstVerbeOuAuxiliaire206, false, true);
  if (!v) return;
  const bool masculinSingulier = EstDeterminantTrait1066MasculinSingulier(d);
  // This part is «du» before an infinitive, and it ends in a return whatever it finds: the general
  // elimination at the end would remove the infinitive as well.
  if (masculinSingulier &&
      a.TrouveMotPrecedent(
          d, [](Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m) && m->EstDrapeauMorpho0(); }, true, true) &&
      a.TrouveMotSuivant(d, EstVerbeOuAuxiliaireModeTempsBit16, true, true)) {
    // «du» + infinitive: «(il a) du être», «du partir».
    if ((v->EstMotFixe(MotFixeEtreV) && EstVerbeFiltre(v)) || v->EstMotFixe(MotFixeAvoir) || v->CommenceParVoyelle()) {
      // The article «du» does not stand before a vowel, where French has «de l'», so «du» is
      // likely «dû» here. The inverted call keeps the infinitive and drops the rest.
      Ecarte(a, v, EstVerbeOuAuxiliaireModeTempsBit16, false, true);
      return;
    }
    Mot* de = a.TrouveMotPrecedent(d, Toujours, false, true);
    auto estAvoir = [](Mot* m) { return m->EstMotFixe(MotFixeAvoir) && EstVerbeOuAuxiliaire206(m); };
    Mot* avant = de ? a.TrouveMotPrecedent(de, Toujours, false, true) : nullptr;
    // «avoir» is accepted right before «du» or with one word between («il a bien du partir»). The
    // call is inverted: nouns and infinitives stay, other readings go.
    if ((de && a.TrouveMotPrecedent(de, estAvoir, false, true)) ||
        (avant && a.TrouveMotPrecedent(avant, estAvoir, false, true)))
      Ecarte(
          a, v, [](Mot* m) { return m->EstCategorie(45) || EstVerbeOuAuxiliaireModeTempsBit16(m); }, false, true);
    return;
  }
  // A feminine singular possessive lowers such a verb to 75 and ends the rule, so the verb is not
  // set aside by the last line.
  if (d->EstMotFixe(MotFixeSonDet) && (d->DonneNombre() & 1) && (d->DonneGenre() & 2) && EstVerbeFiltreEtAutres(v)) {
    Ajuste(a, v, EstVerbeOuAuxiliaire206, 75);
    return;
  }
  if (masculinSingulier && EstVerbeOuAuxiliaireModeTempsBit16(v)) {
    Mot* c = a.TrouveMotEnglobantDepuisGauche(
        d,
        [](Mot* m) {
          return (m->EstCategorie(205) || m->EstCategorie(208)) && m->EstOrigineEntre1Et5(false);
        },
        false, false);
    // Tried second: a presumed participle over the determiner comes first, then a presumed
    // singular «devoir». Either one needs a word of category 113 before it to justify keeping the
    // infinitive.
    if (!c) c = a.TrouveMotEnglobantDepuisGauche(d, EstDevoirPresumeSingulier, false, false);
    if (c && a.TrouveMotPrecedent(
                 c, [](Mot* m) { return m->DonneCategorie() == 113; }, false, true)) {
      Ecarte(a, v, EstVerbeOuAuxiliaireModeTempsBit16, false, true);
      return;
    }
  }
  // The ordinary case, a plain determiner before a word read as a verb: the noun is expected, and
  // infinitives go along with finite forms, except for the protected inversions.
  Ecarte(a, v, VerbeAEcarter(a));
}

}  // namespace regles_positions
