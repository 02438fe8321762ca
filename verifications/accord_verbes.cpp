// The agreement of verbs: subject and verb, attribute and subject, past
// participle and subject or direct object.
#include "analyse/questions_mot_tete.h"
#include "verifications/accord_verbes.h"
#include "verifications/verifications.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "analex/formes_erronees.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "verifications/accord_formes.h"
#include "mots/morphologie.h"
#include "verbule/recherche_dico.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/relais_analex.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verifications/accord.h"
#include "verifications/espacements.h"
#include "mots/listes_de_lemmes.h"

namespace {

// A setting's gender code (2 feminine, 3 masculine, 1 open) as a gender.
std::uint8_t GenreDuCode(int code) { return code == 2 ? 2 : code == 3 ? 1 : 3; }
// A setting's number code (1, 2, 3 open) as a number.
std::uint8_t NombreDuCode(int code) { return code == 1 || code == 2 ? static_cast<std::uint8_t>(code) : 3; }
// An empty feature (0) imposes nothing.
std::uint8_t OuLesDeux(std::uint8_t v) { return v == 0 ? 3 : v; }

// An auxiliary form that begins with an elided object pronoun («l'a», «l’a»), as a correction of «la» writes it.
bool EstAuxiliaireAvecObjetElide(const Mot& aux) {
  const std::u16string_view f = aux.DonneChaine().Vue();
  return f.size() > 2 && (f[0] == u'l' || f[0] == u'L') && (f[1] == u'\'' || f[1] == u'\u2019');
}

bool CategorieMot(const SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool EstUnSeulBit(std::uint8_t v) { return v == 1 || v == 2 || v == 4; }

bool EstCollectif(SArbre* n) { return n->ATrait(1421) || n->ATrait(1166); }

// A collective noun in the plural («des milliers de personnes»): the verb is
// plural whether it agrees with the collective or with its complement.
bool EstCollectifPluriel(SArbre* n) {
  return EstCollectif(n) && n->mot->DonneCategorie() == 45 && n->DonneNombreLex() == 2;
}

// «le nombre de touristes» names a figure, not the tourists: singular.
bool EstLeNombreDe(SArbre* n) {
  if (!n->mot->EstMotFixe(MotFixeNombre) || n->DonneNombreLex() != 1) return false;
  SArbre* det = n->DonneDependantGauche(122);
  return det && det->mot && det->mot->EstMotFixe(MotFixeLeDet) && !n->DonneDependantGauche(151);
}

// The subject's number is in doubt: a collective or a quantity with its
// complement («la foule des curieux»). The interrogative «lequel» imposes its
// own gender and number («Laquelle as-tu choisie ?»).
// Departure: a determiner of quantity leaves its noun's number, singular as
// plural: «peu de gens» are plural, «beaucoup de monde» and «trop de bruit»
// singular («Il y a beaucoup de monde qui sont venus» → «est venu»).
// A singular collective whose complement is singular too («le peu de temps»,
// «la majorité du temps») leaves no doubt: the verb is singular.
bool EstSujetDeQuantite(SArbre* n) {
  const typCateg c = n->mot->DonneCategorie();
  if (c == 118) return true;
  if (!EstCollectif(n)) return false;
  SArbre* complement = n->DonneDependantDroite(92);
  return !(n->DonneNombreLex() == 1 && complement && complement->mot && complement->mot->DonneCategorie() == 45 &&
           complement->DonneNombreLex() == 1);
}

// A title in the plural, of one gender («Mmes», «Mlles», «MM»).
bool EstTitrePluriel(Mot* m) {
  if (!m->EstCategorie(45) || m->DonneNombre() != 2 || (m->DonneGenre() != 1 && m->DonneGenre() != 2)) return false;
  return EstDansListe(m, kListeTitresAbregesDeGenre);
}

// Heuristic of ours: a plural title opening names joined by «et» («Mmes
// Dupont et Martin») gives them all its gender, whatever gender a first
// name among them has; 0 when none opens them.
std::uint8_t GenreDuTitrePluriel(SArbre* n) {
  if (!n->EstCoordinationGenre4()) return 0;
  SArbre* premier = static_cast<Coordonnant*>(n)->DonnePremierMembreSimple();
  if (!CategorieMot(premier, 68)) return 0;
  const RelaisAnalex* a = premier->mot->DonneAnalex();
  Mot* titre = a ? a->TrouveMotAPositionSimple(premier->mot->DonneDebut(), EstTitrePluriel, false, false) : nullptr;
  return titre ? titre->DonneGenre() : 0;
}

TraitsImposes DeLaCoordination(SArbre* n) {
  TraitsImposes t;
  t.genre = OuLesDeux(n->DonneGenreLex());
  // Heuristic of ours: «mais» sets one member against the other («pas le
  // père mais la mère», or a group before «, mais» and the next clause's
  // subject): the gender is the sense's, either.
  if (coord::MotFixe(coord::Coordinateur(n), MotFixeMaisConj)) t.genre = 3;
  // «et» joins the subjects; «ou» and «ni» leave the number to the sense.
  t.nombre = n->EstCoordinationGenre4() ? OuLesDeux(n->DonneNombreLex()) : 3;
  // Heuristic of ours: nouns joined by «et» under one singular determiner
  // name one being twice («Mon collègue et ami est venu», «le président et
  // fondateur»): either number.
  if (t.nombre == 2 && n->EstCoordinationGenre4())
    if (SArbre* d = n->DonneDependantGauche(122); d && d->mot && d->DonneNombreLex() == 1) t.nombre = 3;
  // Heuristic of ours: under «ou» or «ni», a plural member makes them plural all the same («Ni le
  // directeur ni ses adjoints n'étaient présents»).
  if (t.nombre == 3 && (n->EstCoordinationGenre8() || n->EstCoordinationGenre16())) {
    bool pluriel = false;
    n->AppliqueAChaqueMembreSimple(
        [](SArbre* m, void* a, void*) { *static_cast<bool*>(a) |= m->DonneNombreLex() == 2; }, &pluriel, nullptr,
        true);
    if (pluriel) t.nombre = 2;
  }
  if (const std::uint8_t g = GenreDuTitrePluriel(n)) t.genre = g;
  const std::uint8_t p = n->DonnePersonne();
  t.personne = EstUnSeulBit(p) ? p : 0;
  return t;
}

bool EstPersonne(SArbre* n) { return CategorieMot(n, 68) || (CategorieMot(n, 45) && EstNomDePersonne(n->mot)); }

// Heuristic of ours: a person in the singular with another brought in by
// «avec» and no comma («Le père avec son fils est parti», «… sont partis»)
// takes a verb in either number, the pair being read as a plural.
bool EstAccompagneDePersonnes(SArbre* n) {
  if (n->DonneNombreLex() != 1 || !EstPersonne(n)) return false;
  SArbre* c = n->DonneDependantDroite(92);
  SArbre* avec = c ? c->DonneDependantGauche(244) : nullptr;
  return avec && avec->mot && avec->mot->EstMotFixe(MotFixeAvecPrep) && EstPersonne(c) &&
         !avec->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(184); }, false, false);
}

// A gender doublet joined by «et» («le chat et la chatte») names two: a
// masculine plural, as the coordination of the same two nouns would be.
bool EstDoubletParEt(SArbre* n) {
  SArbre* et = n->DonneDependantDroite(106);
  return n->DonneDependantDroite(14) && et && GenreDeCoordonnant(et->DonneCategorie()) == 4;
}

}  // namespace

namespace {

// The rank of a personal pronoun (1-3 the singular persons, 4-6 the plural
// ones) from its dictionary person bit (bit k for rank k + 1), which elided
// forms («j’») carry too; 0 for other words.
std::uint8_t RangDuPronom(SArbre* n) {
  const typCateg c = n->mot->DonneCategorie();
  if (c != 108 && c != 109 && c != 113) return 0;
  const std::uint8_t bit = n->mot->DonneAttribut442();
  for (std::uint8_t r = 1; r <= 6; ++r)
    if (bit == 1u << (r - 1))
      // A lexeme gives its person; a plural form of a singular person is
      // that person's plural («eux», the plural of the stressed «lui»).
      return r <= 3 && n->DonneNombreLex() == 2 ? r + 3 : r;
  return 0;
}

// A relative clause without antecedent: the subject clause («Qui vivra
// verra»), or one a preposition introduces whose subject is «qui» («Le monde
// appartient à qui se lève tôt», «avec qui veut»), where «qui» cannot be the
// preposition's.
bool EstRelativeSansAntecedent(SArbre* verbe) {
  return verbe->DonneCategorie() == 493 ||
         ((verbe->DonneDependantGauche(245) || verbe->DonneDependantGauche(244)) &&
          CategorieMot(verbe->DonneDependant(295), 128));
}

}  // namespace

TraitsImposes DonneTraitsImposes(SArbre* n) {
  TraitsImposes t;
  if (!n || !n->mot) return t;
  if (n->EstCoordination()) {
    t = DeLaCoordination(n);
    // «ni» and «ou» with a member of the first or second person: the verb is
    // plural all the same («Ni toi ni moi ne pouvons»).
    t.nombreDuVerbe = t.nombre == 3 && (t.personne == 1 || t.personne == 2) ? 2 : t.nombre;
    return t;
  }
  // Heuristic of ours: an infinitive subject takes a verb in the third person
  // singular («Partir coûte cher», typed «coûtent»); what agrees with it stays open.
  // So does a relative clause without antecedent («Qui vivra verra», typed «verras»).
  if (n->EstVerbe() && (n->DonneTraitsVerbaux() == 16 || EstRelativeSansAntecedent(n))) {
    t.personne = 4;
    t.nombreDuVerbe = 1;
    return t;
  }
  if (n->EstVerbe() || n->DonneCategorie() == 468 || n->DonneCategorie() == 463) return t;
  const ContextePerso* perso = n->mot->DonneContextePerso();
  const auto* reglages = ReglagesFRDe(perso);
  const std::uint8_t rang = RangDuPronom(n);
  const bool je = rang == 1 || n->EstPronomJe(), tu = rang == 2 || n->EstPronomTu(false);
  if (je || tu) {
    t.personne = je ? 1 : 2;
    t.nombre = t.nombreDuVerbe = 1;
    if (reglages) t.genre = GenreDuCode(je ? reglages->DonneGenreDeJe() : reglages->DonneGenreDeTu());
    return t;
  }
  const bool nous = rang == 4 || ArbreEstPronomNous(n, false), vous = rang == 5 || n->EstPronomVous(false);
  if (nous || vous) {
    // The verb is plural whatever they stand for.
    t.personne = nous ? 1 : 2;
    t.nombreDuVerbe = 2;
    if (reglages) {
      t.genre = GenreDuCode(nous ? reglages->DonneGenreNous() : reglages->DonneGenreVous());
      t.nombre = NombreDuCode(nous ? reglages->DonneNombreNous() : reglages->DonneNombreVous());
    }
    // Heuristic of ours: a «nous» the settings leave to the context is plural
    // («Nous sommes allés»); the singular «nous» of modesty is rare in
    // everyday text and has its own settings. The polite «vous» stays open.
    if (nous && t.nombre == 3) t.nombre = 2;
    return t;
  }
  t.personne = 4;
  // «on»: the verb is singular, what agrees with it follows the sense.
  if (ArbreEstMotOnOuLOn(n)) {
    t.nombreDuVerbe = 1;
    return t;
  }
  const typCateg c = n->mot->DonneCategorie();
  // The lemma as the reading keeps it (DonneLemme would copy it).
  const std::u16string_view l = n->mot->DonneFormeCanonique().Vue();
  // Heuristic of ours: the interrogative «qui» as subject takes a singular
  // verb («Qui a gagné ?», typed «ont»); «lequel», «lesquels» keep their own.
  if (c == 127 && l == u"qui") {
    t.nombreDuVerbe = 1;
    return t;
  }
  // Heuristic of ours: «ce» before its relative («ce qui les énerve») takes a singular verb.
  if (c == 121 && l == u"ce") {
    t.nombreDuVerbe = 1;
    return t;
  }
  // Heuristic of ours: a bare «la plupart» stands for a plural («La plupart
  // sont partis», typed «est» or «parti»).
  if (c == 133 && l == u"la plupart" && n->EstSansDependantPropre(false)) {
    t.nombre = t.nombreDuVerbe = 2;
    return t;
  }
  // «ce», «ça», «cela», «ceci»: neutral, of the number of what they show;
  // «celui», «ceux», «celle-ci» … have their own gender and number.
  const bool aGenre = l.starts_with(u"celui") || l.starts_with(u"celle") || l.starts_with(u"ceux");
  if ((c == 120 || c == 121 || c == 122) && !aGenre) return t;
  // Heuristic of ours: a collective noun and its noun complement of the
  // same gender impose it, whichever of the two agrees («une dizaine de
  // personnes ont été blessées», «des centaines de femmes sont venues», typed
  // «blessés», «venus»).
  const auto genreDuCollectif = [&] {
    SArbre* complement = n->DonneDependantDroite(92);
    const std::uint8_t g = n->DonneGenreLex();
    if (c == 45 && (g == 1 || g == 2) && CategorieMot(complement, 45) && complement->DonneGenreLex() == g)
      t.genre = g;
  };
  if (EstCollectifPluriel(n) || EstLeNombreDe(n)) {
    t.nombre = t.nombreDuVerbe = EstLeNombreDe(n) ? 1 : 2;
    if (!EstLeNombreDe(n)) genreDuCollectif();
    return t;
  }
  if (EstSujetDeQuantite(n)) {
    genreDuCollectif();
    return t;
  }
  t.nombre = t.nombreDuVerbe = rang == 3 ? 1 : rang == 6 ? 2 : OuLesDeux(n->DonneNombreLex());
  if (c != 133 && c != 134) t.genre = OuLesDeux(n->DonneGenreLex());
  // A noun whose masculine is a rare sense has, with an epithet after it,
  // the gender the epithet's check gives it, whatever the epithet narrowed
  // it to («Les sommes promis ont été versées»: the epithet is blamed, not
  // the participle); so has one after a plural determiner, which never says
  // the masculine («Les sommes sont versées»), unless its masculine is a
  // person («Mes aides sont partis»); after a singular one of no gender it
  // stays open («Mon aide est parti»).
  if (c == 45 && n->ATrait(kTraitMasculinRare)) {
    SArbre* d = n->DonneDependantGauche(122);
    if (n->DonneDependantDroite(150) || (d && d->DonneNombreLex() == 2 && !EstNomDePersonne(n->mot)))
      t.genre = GenreDAccordDuNom(n, true);
  }
  if (rang) return t;
  if (EstAccompagneDePersonnes(n)) t.nombre = t.nombreDuVerbe = 3;
  if (EstDoubletParEt(n)) {
    t.nombre = t.nombreDuVerbe = 2;
    t.genre = 1;
  }
  const std::uint8_t p = n->DonnePersonne();
  if (p) t.personne = EstUnSeulBit(p) ? p : 0;
  return t;
}

namespace {

// The subject of a verbal node: its dependant of relation 295, or what that
// relative or subject pronoun stands for; that of a participial clause (512)
// is its left dependant 291 («La réunion ayant été annulée, …»).
SArbre* SujetDuVerbe(ContexteAnalyse* c, SArbre* verbe, Maman* lienVerbe) {
  SArbre* s = verbe ? verbe->DonneDependant(295) : nullptr;
  if (!s && verbe && verbe->DonneCategorie() == 512) s = verbe->DonneDependantGauche(291);
  if (!s || !c) return s;
  if (CategorieMot(s, 128)) {
    SArbre* r = c->TrouveReferentDuSujet(s, lienVerbe);
    return r && r != s ? r : nullptr;
  }
  return s;
}

// ---- Subject and verb ---------------------------------------------------------------------------

const char* TypeSujetVerbe(std::uint8_t personne, std::uint8_t nombre, SArbre* conjugue) {
  const std::uint8_t modes = conjugue->DonneTraitsVerbaux();
  const std::uint8_t temps = conjugue->mot ? conjugue->DonneTempsMot() : 0;
  const bool conditionnel = modes == 4, imparfait = modes == 1 && temps == 2;
  if (personne == 1)
    return nombre == 2    ? "AccordVerbeAvecSujet_P1Plur"
           : conditionnel ? "AccordVerbeAvecSujet_P1Sing_Conditionnel"
           : imparfait    ? "AccordVerbeAvecSujet_P1Sing_Imparfait"
                          : "AccordVerbeAvecSujet_P1Sing";
  if (personne == 2)
    return nombre == 1                ? "AccordVerbeAvecSujet_P2Sing"
           : modes == 1 && temps == 4 ? "AccordVerbeAvecSujet_P2Plur_Futur"
                                      : "AccordVerbeAvecSujet_P2Plur";
  return nombre == 2    ? "AccordVerbeAvecSujet_P3Plur"
         : conditionnel ? "AccordVerbeAvecSujet_P3Sing_Conditionnel"
         : imparfait    ? "AccordVerbeAvecSujet_P3Sing_Imparfait"
                        : "AccordVerbeAvecSujet_P3Sing";
}

}  // namespace

namespace {

// A subject of the third person whose number the verb does not follow:
// «ce», «ça», «cela», «ceci», a noun invariable in number that is no
// quantity («le temps»), or a person with another brought in by «avec».
bool EstTroisiemePersonneSansNombre(SArbre* n) {
  const typCateg c = n->mot->DonneCategorie();
  if (c == 120 || c == 121 || c == 122 || EstAccompagneDePersonnes(n)) return true;
  return c == 45 && n->DonneNombreLex() == 3 && !EstSujetDeQuantite(n) && !n->EstCoordination();
}

// A subject pronoun that is never an object one («je», «tu», «il», «elle»,
// «on», «ils», «elles»: not «nous», «vous»), single, before the verb.
bool EstClitiqueSujetSeulAvant(SArbre* sujet, SArbre* verbe) {
  if (!sujet || !sujet->mot || sujet->EstCoordination() || !verbe || !verbe->mot) return false;
  Mot* p = sujet->mot;
  return p->EstCategorie(113) && !p->EstMotNous() && !p->EstMotVous() &&
         sujet->DonneFin() <= verbe->mot->DonneDebut();
}

}  // namespace

namespace {

// An indefinite pronoun without dependants as the subject («Certains dit
// que non»): no noun group reads the verb after it as a noun.
bool EstPronomIndefiniSeul(SArbre* sujet) {
  return sujet && !sujet->EstCoordination() && (CategorieMot(sujet, 131) || CategorieMot(sujet, 133)) &&
         sujet->EstSansDependantPropre(false);
}

// A verb that takes a «que» clause, with an adverb in its place and no object
// («Les enfants dit que non», «… dit oui»): the missing clause is what lowers
// the tree, not a doubt on the verb that also reads as a noun.
bool EstVerbeAReponseElliptique(SArbre* verbe) {
  return verbe->mot && verbe->mot->ATrait(2587) && CategorieMot(verbe->DonneDependantDroite(64), 35) &&
         !verbe->DonneDependant(81);
}

// Heuristic of ours: a singular «il» or «elle» before a plural «être» and a
// plural participle that agrees with it in gender («Il se sont levés», «Elle
// sont venues»): two words say the plural, one the singular, so the pronoun
// is the error, not the verb and its participle.
bool PronomSeulAuSingulier(SArbre* sujet, SArbre* conjugue, SArbre* participe) {
  if (!sujet || !conjugue || !participe || sujet->EstCoordination() || !CategorieMot(sujet, 113) ||
      !sujet->mot->EstMotFixe(MotFixeIl))
    return false;
  if (sujet->DonneNombreLex() != 1 || !conjugue->mot || !conjugue->mot->EstMotFixe(MotFixeEtreV) ||
      conjugue->DonneNombreLex() != 2 || !(conjugue->DonnePersonne() & 4))
    return false;
  if (participe == conjugue || !participe->mot || !participe->mot->EstCategorie(205)) return false;
  const std::uint8_t g = participe->DonneGenreMot(), n = participe->DonneNombreMot();
  return n == 2 && (g & sujet->DonneGenreLex()) != 0 && g != 3;
}

bool EstPronomIlOuElleSingulier(Mot* m) {
  return m->EstCategorie(113) && m->DonneNombre() == 1 && m->EstMotFixe(MotFixeIl);
}

// Heuristic of ours: a singular «il» or «elle» before a third-person plural
// that does not sound like its singular («il reviennent», «elle font»): the
// plural was said, and «ils» sounds like «il», so the pronoun is the slip.
// A plural heard as its singular («il mangent», «il courent») leaves the verb
// in doubt; it stays the word corrected.
bool PronomAvantPlurielAudible(SArbre* sujet, SArbre* conjugue) {
  if (!sujet || !conjugue || !conjugue->mot || sujet->EstCoordination() || !CategorieMot(sujet, 113) ||
      sujet->DonneNombreLex() != 1 || !sujet->mot->EstMotFixe(MotFixeIl))
    return false;
  const Mot* v = conjugue->mot;
  if (conjugue->DonneNombreLex() != 2 || !(conjugue->DonnePersonne() & 4) || !v->EstCategorie(151)) return false;
  // A singular «il» or «elle» subject earlier in the segment speaks of one
  // person («Il hésite... puis il partent»): the verb stays in doubt.
  if (const RelaisAnalex* a = sujet->mot->DonneAnalex()) {
    const Segment* segment = a->DonneSegment();
    for (int i = segment ? segment->DonneDebut() : 0; i < sujet->DonneDebut(); ++i)
      if (a->TrouveMotAPositionSimple(i, EstPronomIlOuElleSingulier, false, false)) return false;
  }
  const kdt::ChaineN& pluriel = v->DonneChaine();
  const std::size_t n = pluriel.Longueur();
  if (n < 4) return false;
  const bool finEnt = pluriel.SousChaine(n - 3) == kdt::ChaineN(u"ent");
  // Each mood and tense the form may be: one singular heard alike is
  // enough for doubt.
  // The subjunctive only after «que» («qu'il viennent»: «vienne»).
  std::uint8_t modes = v->DonneModes();
  if ((modes & ~2u) && !sujet->mot->TrouveMotAGauche(EstCategConjonctionDeSubordinationQue, false, false))
    modes &= static_cast<std::uint8_t>(~2u);
  bool singulierTrouve = false;
  for (std::uint8_t mode = 1; mode != 0 && mode <= modes; mode <<= 1) {
    if (!(modes & mode)) continue;
    for (std::uint8_t temps = 1; temps != 0 && temps <= v->DonneTemps(); temps <<= 1) {
      if (!(v->DonneTemps() & temps)) continue;
      const kdt::ChaineN singulier = v->DonneFormeFlechie(mode, temps, 4, v->DonneGenre(), 1, v->DonneOptionsGraphie());
      if (singulier.EstVide()) continue;
      singulierTrouve = true;
      // «mangent» → «mange», «courent» → «court», «voient» → «voit»: the same sound.
      if (singulier == pluriel || singulier == pluriel.SousChaine(0, n - 2) ||
          (finEnt && singulier == pluriel.SousChaine(0, n - 3) + kdt::ChaineN(u"t")))
        return false;
    }
  }
  return singulierTrouve;
}

// Heuristic of ours: a series of verbs one of whose members agrees in number
// with their shared subject («Elle travaille, mange et dorment»): the member
// that does not is the slip, not the subject.
bool SerieAccordeeAuSujet(SArbre* verbe, SArbre* sujet) {
  if (!verbe || !verbe->EstCoordination()) return false;
  const std::uint8_t n = sujet->DonneNombreLex();
  return !static_cast<Coordonnant*>(verbe)->IterMembresRec([n](SArbre* m) {
    SArbre* v = DonneNoeudVerbeConjugue(m);
    return !(v && v->DonneNombreLex() == n);
  });
}

}  // namespace

namespace {

// A word of quantity that «en» counts («il y en a beaucoup, plein, peu, trop»).
bool EstQuantiteDeEn(SArbre* n) {
  return n && n->mot && !n->EstCoordination() && EstDansListe(n->mot, kListeQuantitesDeEn);
}

// Heuristic of ours: «en» as the antecedent of a relative whose head counts it
// with a word of quantity («Il y en a beaucoup qui partent», typed «part»)
// stands for a plural: what is counted in great or small number.
bool EstEnDeQuantite(SArbre* sujet, Maman* lien, SArbre* verbe) {
  if (!CategorieMot(sujet, 146) || !lien || lien->noeud != verbe || lien->relation != 273 || !lien->mere ||
      !lien->mere->noeud)
    return false;
  SArbre* quantite = lien->mere->noeud->TrouveDependantSelon(EstQuantiteDeEn, false);
  return quantite && quantite->DonneDebut() >= sujet->DonneFin() && quantite->DonneFin() <= verbe->DonneDebut();
}

// Verbs whose subject is a person, listed or with a «que» clause as object: a
// bare «beaucoup» or «peu» before them counts people («Beaucoup pensent que…»,
// «Peu savent»), not an amount («Beaucoup reste à faire»).
bool EstVerbeDePersonnes(SArbre* verbe) {
  if (EstDansListe(verbe->mot, kListeVerbesDePersonnes)) return true;
  SArbre* objet = verbe->DonneDependantDroite(81);
  SArbre* que = objet ? objet->DonneDependantGauche(103) : nullptr;
  return que && CategorieMot(que, 170);
}

// Heuristic of ours: the bare indefinite pronouns «beaucoup» or «peu»
// before a verb of people, simple or compound with «avoir» («Peu ont
// compris»), stand for a plural.
bool EstQuantiteDePersonnes(SArbre* sujet, SArbre* verbe, SArbre* conjugue) {
  if (!CategorieMot(sujet, 133) || sujet->EstCoordination() || !sujet->EstSansDependantPropre(false)) return false;
  if (!sujet->mot->EstMotFixe(MotFixeBeaucoupPronIndef) && !sujet->mot->EstMotFixe(MotFixePeuPronIndef)) return false;
  const bool avecAvoir = conjugue && conjugue->mot && conjugue->mot->EstMotFixe(MotFixeAvoir) &&
                         verbe->DonneDependantGauche(52) == conjugue && !verbe->DonneDependantGauche(53);
  return (conjugue == verbe || avecAvoir) && verbe->mot && EstVerbeDePersonnes(verbe);
}

// Heuristic of ours: the first person singular of the future in «-ai»
// («viendrai») in the «que» clause object of a verb in the imperfect or the
// simple past, or of a pluperfect («Je pensais que tu viendrai», «Il avait
// dit qu'il viendrai») stands for the conditional the concordance of tenses
// asks, one letter away: the verb is corrected in its subject's conditional
// («viendrais»), not its future. After a compound past the future stands
// («Il a annoncé qu'il votera»).
// The first person singular of the future, typed in «-ai» («viendrai»).
bool EstFuturPremiereEnAi(const Mot* w) {
  return w->DonneModes() == kModeIndicatif && w->DonneTemps() == kTempsFutur && w->DonnePersonnes() == kPersonne1 &&
         w->DonneNombre() == kSingulier && w->DonneChaineTexte().TerminePar(u"ai");
}

bool EstFuturPourConditionnelApresPasse(Maman* lien, SArbre* verbe, SArbre* conjugue) {
  if (!lien || lien->noeud != verbe || lien->relation != 81 || !lien->mere || !lien->mere->noeud) return false;
  if (!EstFuturPremiereEnAi(conjugue->mot)) return false;
  SArbre* que = verbe->DonneDependantGauche(103);
  if (!que || !que->mot || !que->mot->EstCategorie(170)) return false;
  SArbre* tete = lien->mere->noeud;
  SArbre* principal = DonneNoeudVerbeConjugue(tete);
  if (!principal || !principal->mot || principal->DonneModesMot() != kModeIndicatif) return false;
  const std::uint8_t temps = principal->DonneTempsMot();
  return temps == kTempsImparfait || temps == kTempsPasseSimple;
}

// Heuristic of ours: so is it in a question on a verb of will, ability or
// duty whose subject follows it («Pourrai-tu me passer le sel ?»): the
// polite conditional («pourrais»), not the future.
bool EstFuturPourConditionnelPoliInverse(SArbre* sujet, SArbre* conjugue) {
  const Mot* w = conjugue->mot;
  return EstFuturPremiereEnAi(w) && EstVerbeDeLaListe(w, kListeVerbesDuConditionnelPoli) && sujet->mot &&
         sujet->mot->DonneDebut() >= w->DonneFin();
}

}  // namespace

void VerifieAccordSujetVerbe(ContexteAnalyse*, SArbre* sujet, Maman* lien, SArbre* verbe, SArbre* conjugue,
                             bool signale, bool* erreur, bool complet, bool* accord, SArbre* nomme) {
  if (erreur) *erreur = false;
  if (accord) *accord = false;
  // A coordination is checked member by member (it then poses as its current member), never as a group.
  if (!sujet || !conjugue || !conjugue->mot ||
      (conjugue->DonneNoeudPorteur() == conjugue && conjugue->EstCoordination()))
    return;
  // A personal mood only: the imperative, the infinitive and the participles have no subject to agree with.
  const std::uint8_t modes = conjugue->DonneTraitsVerbaux();
  if (!(modes & 7) || (modes & ~7u)) return;
  TraitsImposes t = DonneTraitsImposes(sujet);
  if (t.personne == 4 && t.nombreDuVerbe == 3 &&
      (EstEnDeQuantite(sujet, lien, verbe) || EstQuantiteDePersonnes(sujet, verbe, conjugue)))
    t.nombre = t.nombreDuVerbe = 2;
  std::uint8_t pV = conjugue->DonnePersonne(), nV = conjugue->DonneNombreLex();
  // «ce», «cela» and a noun invariable in number leave the verb's number
  // open but not its person: «C'étais génial» is wrong in either number.
  if (t.personne == 4 && t.nombreDuVerbe == 3 && (nV == 1 || nV == 2) && EstTroisiemePersonneSansNombre(sujet))
    t.nombreDuVerbe = nV;
  if (!t.personne || (t.nombreDuVerbe != 1 && t.nombreDuVerbe != 2) || !pV || !nV) return;
  PersonnesDesModesPersonnels(conjugue->mot, pV, nV);
  if (!pV || !nV) return;
  const bool faux = !(t.personne & pV) || !(t.nombreDuVerbe & nV);
  if (erreur) *erreur = faux;
  if (accord) *accord = !faux;
  if (!faux || !signale || !complet) return;
  // A plural collective whose complement is singular («des quantités de sable»):
  // the message names the collective against its complement.
  SArbre* complement = (t.nombreDuVerbe == 2 && EstCollectifPluriel(sujet)) ? sujet->DonneDependantDroite(92) : nullptr;
  if (complement && complement->DonneNombreLex() == 1) {
    conjugue->SignaleAccordCollectifPluriel(sujet);
    return;
  }
  Maman relation{lien, conjugue, static_cast<std::uint16_t>(conjugue == verbe ? 0 : 52), 0, 0};
  // Heuristic of ours: «falloir» has no plural; a plural personal pronoun
  // before it is the impersonal «il» miswritten («Ils faut»).
  if (t.nombreDuVerbe == 2 && t.personne == 4 && conjugue->mot->EstMotFixe(MotFixeFalloir) &&
      CategorieMot(sujet, 113)) {
    sujet->SignaleDetection(TypeDetectionArbre("AccordSujetImpers_Singulier"), conjugue, 0, nullptr, &relation);
    return;
  }
  if (PronomSeulAuSingulier(sujet, conjugue, verbe) ||
      (PronomAvantPlurielAudible(sujet, conjugue) && !SerieAccordeeAuSujet(verbe, sujet))) {
    sujet->SignaleDetection(TypeDetectionArbre("AccordSujetAvecVerbe_Pluriel"), conjugue, 10, nullptr, &relation);
    return;
  }
  // A form of both the indicative and the subjunctive («viennent») is
  // corrected in the mood its clause asks («Il faut que l'enfant viennent»:
  // «vienne», not «vient»).
  if (lien && lien->noeud == verbe && (conjugue->DonneModesMot() & 3) == 3) {
    const ExigenceDeMode e = DonneExigenceDeMode(lien);
    if (e.mode && !e.conseil) conjugue->MetsModes(e.mode);
  }
  if (EstFuturPourConditionnelApresPasse(lien, verbe, conjugue) || EstFuturPourConditionnelPoliInverse(sujet, conjugue)) {
    conjugue->MetsModes(kModeConditionnel);
    conjugue->MetsTemps(kTempsPresent);
  }
  conjugue->SignaleDetection(TypeDetectionArbre(TypeSujetVerbe(t.personne, t.nombreDuVerbe, conjugue)),
                             nomme ? nomme : sujet, 0, nullptr, &relation);
}

namespace {

// A noun group as direct object before its verb is no French word order
// outside questions and relatives: the tree's subject is then in doubt.
bool ObjetNominalAvantLeVerbe(SArbre* verbe) {
  SArbre* o = verbe->DonneDependantGauche(81);
  return o && (o->DonneCategorie() == 510 || CategorieMot(o, 45) || CategorieMot(o, 68));
}

// A tree that rules and checks have lowered this much (below half its
// weight) is a reading of last resort: its agreements are not reported. A
// subject and verb that disagree have already halved the tree that holds
// them (`ContexteAnalyse::VerifieAccordSujetVerbe`): that halving is the
// mismatch itself, not a doubt on the tree, and is left out of the measure.
bool EstArbreDouteux(Maman* m, bool sujetDiscordant = false) {
  Maman* racine = m ? m->DonneRacine() : nullptr;
  return !racine || !racine->noeud || racine->noeud->poids < (sujetDiscordant ? 32 : 64);
}

// The subject's determiner and noun disagree in number («Les pseudo»): the
// noun group's agreement is judged first, the verb's would be a guess.
bool DeterminantEnDesaccord(SArbre* sujet) {
  SArbre* det = sujet->EstCoordination() ? nullptr : sujet->DonneDependantGauche(122);
  if (!det) return false;
  const std::uint8_t a = det->DonneNombreLex(), b = sujet->DonneNombreLex();
  return a && b && !(a & b);
}

// A subject read as a respelling of the typed word, with no determiner
// («sid est le garçon…» read «six»): its number is the respelling's guess,
// and the typed verb is left be.
bool EstSujetRespelleSansDeterminant(SArbre* sujet) {
  return sujet->mot && !sujet->EstCoordination() && !sujet->DonneDependantGauche(122) &&
         (sujet->mot->DonneOrigine() == 2 || sujet->mot->DonneOrigine() == 3);
}

// The parse hung the relative clause of «qui» on the noun of a «de» group
// that complements a noun of the other number, whose number the verb in the
// third person has («quelques citations provenant de la liste qui pourraient
// aider»): the clause may be that head noun's; no finding.
bool AntecedentComplementDUnNomDAutreNombre(Maman* lienVerbe, SArbre* antecedent, SArbre* conjugue) {
  if (!lienVerbe || lienVerbe->relation != 271 || !conjugue || !(conjugue->DonnePersonne() & 4)) return false;
  Maman* lienAntecedent = lienVerbe->mere;
  if (!lienAntecedent || lienAntecedent->noeud != antecedent || lienAntecedent->relation != 92 ||
      !lienAntecedent->mere || !CategorieMot(lienAntecedent->mere->noeud, 45))
    return false;
  SArbre* de = antecedent->DonneIntroducteur();
  if (!de || !de->mot || !de->mot->EstMotFixe(MotFixeDePrep)) return false;
  const std::uint8_t a = antecedent->DonneNombreLex(), t = lienAntecedent->mere->noeud->DonneNombreLex();
  return (a == 1 || a == 2) && (t == 1 || t == 2) && a != t && conjugue->DonneNombreLex() == t;
}

// A verb of a coordination, checked as its current member, on a tree read
// with confidence: the member kept its weight, the tree at least the three
// quarters that a verb without its expected object leaves it («Elle lit,
// écrit et dessine»), less the 85 % that a shared subject costs a member
// that disagrees with the first one («… et dessinent»), and no member has a
// direct object other than a clitic before its verb (a clause the parse
// joined to the wrong subject). A member whose forms exclude its personal
// pronoun subject was kept at half the weight (the parse keeps such a pair
// so that it can be reported): the weights are then read against that half.
// The lexical weight of the member's direct object word is its reading's,
// not a doubt on the member («dit bonjour»: the interjection that is also a
// noun weighs 115); it is read out of the member's, down to three quarters.
bool EstMembreVerbalSur(SArbre* verbe, Maman* racine, bool exclu) {
  const unsigned depart = exclu ? 64 : 128;
  SArbre* membre = verbe->DonneNoeudPorteur();
  SArbre* objet = membre->DonneDependantDroite(81);
  const unsigned lexObjet = objet && objet->mot ? std::clamp<unsigned>(objet->mot->DonnePourcentage(), 96, 128) : 128;
  if (racine->noeud->poids * 128u < 81 * depart || membre->poids * 128u * 128u < 100 * depart * lexObjet)
    return false;
  return static_cast<Coordonnant*>(verbe)->IterMembresRec([](SArbre* membre) {
    SArbre* o = membre->DonneDependantGauche(81);
    return !o || !o->mot || o->mot->EstCategorie108Ou146A150();
  });
}

// Coordinated verbs whose shared subject would stand after them («…, mais
// ralentit les écritures»): outside a question that noun group is their
// object, and the tree that reads it as their subject is in doubt.
bool SujetApresDesVerbesCoordonnes(SArbre* verbe, SArbre* sujet) {
  SArbre* conjonction = verbe->DonneDependant(3);
  return conjonction && sujet->DonneDebut() > conjonction->DonneDebut();
}

// The verb stands inside a parenthesis or brackets opened after its subject
// («les commandes sont simples (et vgdisplay présente…)»): the passage has a
// subject of its own, which the tree did not find.
bool VerbeEntreParenthesesSansSonSujet(SArbre* verbe, SArbre* sujet) {
  const Mot* v = verbe->mot;
  const PhraseImpl* p = v ? v->DonnePhrase() : nullptr;
  if (!p) return false;
  const int fin = std::min(v->DonneDebut(), p->NbJetons());
  for (int j = std::max(sujet->DonneFin(), 0); j < fin; ++j) {
    const char16_t c = p->PremierCarDuJeton(j);
    if ((c == u'(' || c == u'[') && p->DonneTypeJumeau(j) == 2 && p->DonneNoJetonJumeau(j) >= v->DonneFin())
      return true;
  }
  return false;
}

// Heuristic of ours: a member read as a verb of a finite mood without an
// auxiliary, after a first member read so too, is a verb sharing their
// subject, whatever participle reading its form also has («Les enfants
// crient et fait du bruit»; «Ils ont mangé et bu» has an auxiliary).
bool MembresVerbesConjuguesSimples(SArbre* coordination, SArbre* membre) {
  auto simple = [](SArbre* n) {
    return n && n->mot && n->mot->EstCategorie(151) && !n->DonneDependant(52) &&
           (n->mot->DonneModes() & (kModeIndicatif | kModeSubjonctif | kModeConditionnel));
  };
  return simple(membre) && simple(static_cast<Coordonnant*>(coordination)->DonnePremierMembreSimple());
}

// Heuristic of ours: the wish «vive» that opens a sentence before its
// subject is also written invariable («Vive les vacances !», as «Vivent les
// vacances !»; «Que vivent les enfants !» agrees).
bool EstViveInvariable(SArbre* conjugue, SArbre* sujet) {
  static const kdt::ChaineN kVive(u"vive");
  return conjugue && conjugue->mot && (conjugue->mot->DonneModes() & kModeSubjonctif) &&
         sujet->DonneDebut() >= conjugue->mot->DonneFin() &&
         !conjugue->mot->TrouveMotAGauche([](Mot*) { return true; }, false, true) &&
         rdico::ChainesEgales(conjugue->mot->DonneChaineTexte(), kVive, 4);
}

// Heuristic of ours: a noun group that opens the sentence and ends on its own
// comma right before a singular verb that may be an imperative is set apart,
// no subject («Des progrès réguliers, continue ainsi»): a subject is no more
// cut from its verb by one comma.
bool EstGroupeDetacheDevantImperatif(SArbre* sujet, SArbre* conjugue) {
  if (!conjugue || !conjugue->mot || sujet->EstCoordination() || !sujet->mot || !CategorieMot(sujet, 45)) return false;
  if (!(conjugue->mot->DonneModesAccord() & kModeImperatif) || !(conjugue->DonneNombreLex() & 1)) return false;
  SArbre* virgule = sujet->DonneDependantDroite(323);
  return virgule && CommenceLaPhrase(sujet) && virgule->DonneFin() == sujet->DonneFin() &&
         sujet->DonneFin() == conjugue->mot->DonneDebut();
}

// Heuristic of ours: the last member of an «et» coordination of clauses, a
// verb in the third person plural whose singular determined noun subject
// opens right after the coordinator, where the first member is a verb that
// also reads as an adjective, alone after its own determined noun subject
// («Un garage double et un atelier se trouvent…»): the two nouns are rather
// the coordinated subject of that plural verb, the adjective an epithet of
// the first. The tree that splits them into two clauses and corrects the verb
// gives way to that reading, which needs no correction; with a singular verb
// the clauses agree and stay («Le prix double et la vente baisse»).
bool EstSujetCoordonneLuEnDeuxPropositions(SArbre* coordination, SArbre* sujet, SArbre* conjugue) {
  if (!coord::EstEtOu(coordination) || coord::NbMembres(coordination) != 2 || !conjugue) return false;
  if (conjugue->DonneNombreLex() != 2 || !(conjugue->DonnePersonne() & 4)) return false;
  SArbre* membre = coordination->DonneNoeudPorteur();
  SArbre* premier = coord::PremierMembre(coordination);
  SArbre* coordinateur = coord::Coordinateur(coordination);
  if (!coordinateur || !premier || premier == membre || membre != coord::DernierMembre(coordination)) return false;
  auto nomDetermineSingulier = [](SArbre* n) {
    return n && !n->EstCoordination() && CategorieMot(n, 45) && n->DonneNombreLex() == 1 &&
           n->DonneDependantGauche(122);
  };
  if (!nomDetermineSingulier(sujet) || sujet->DonneDebut() != coord::FinMot(coordinateur)) return false;
  SArbre* sujetPremier = premier->DonneDependantGauche(295);
  return premier->mot && premier->mot->EstCategorie(151) && premier->mot->AAutreLectureDeCategorie(51) &&
         premier->nbLiens == 1 && CategorieMot(sujetPremier, 45) && sujetPremier->DonneDependantGauche(122) &&
         sujetPremier->DonneFin() == coord::DebutMot(premier) && coord::FinMot(premier) == coord::DebutMot(coordinateur);
}

// Heuristic of ours: a form whose noun readings are all singular, right
// after the plural noun with its article that opens the sentence as its subject
// («Les mots reste.»): no singular noun stands there beside that plural, and
// the lowered tree is the verb's, not a doubt on it.
bool EstNomSingulierLuPourVerbe(SArbre* sujet, SArbre* conjugue) {
  if (!CategorieMot(sujet, 45) || sujet->EstCoordination() || sujet->DonneNombreLex() != 2 ||
      !CategorieMot(sujet->DonneDependantGauche(122), 53) || !CommenceLaPhrase(sujet) || sujet->DonneFin() != coord::DebutMot(conjugue))
    return false;
  return !conjugue->mot->TrouveMotSelon([](Mot* x) { return x->EstCategorie(45) && (x->DonneNombre() & 2); }, false,
                                        false);
}

// A clitic «se», «me», «te», «lui», «y» before the verb (not «le», «la»,
// «les», «leur», also determiners, nor «en», also a preposition): no noun
// follows it, the form is the verb («Mes parents aussi se trompe»).
bool EstApresClitiqueSansDeterminant(SArbre* conjugue) {
  for (int i = 0; i < conjugue->nbLiens; ++i) {
    const SArbre* d = conjugue->liens[i].dependant;
    const Mot* w = d ? d->mot : nullptr;
    if (w && d->DonneFin() <= conjugue->mot->DonneDebut() &&
        (w->EstCategorie(108) || w->EstCategorie(109) ||
         ((w->EstCategorie(149) || w->EstCategorie(150)) && !w->AAutreLectureDeCategorie(53))))
      return true;
  }
  return false;
}

}  // namespace

void AccordeSujetVerbe(ContexteAnalyse* c, Maman* m, SArbre* verbe, SArbre* sujet, bool complet, std::int32_t) {
  Maman* lienVerbe = m ? m->mere : nullptr;
  // The element «c'est» highlights before «que» (relation 11) is the clause's
  // object by construction («C'est Paul que tout le monde connaît»).
  const bool miseEnRelief = lienVerbe && lienVerbe->relation == 11;
  if (!complet || !verbe || !sujet || (ObjetNominalAvantLeVerbe(verbe) && !miseEnRelief) || !m) return;
  SArbre* s = SujetDuVerbe(c, verbe, lienVerbe);
  // Heuristic of ours: the «qui» of a relative clause without antecedent stands for a third person singular
  // («Qui vivra verra», typed «vivras»), as the clause itself does for the main verb. A clause «à qui…»
  // completing a noun has one, whatever its tree says («Les enfants à qui nous parlons»).
  SArbre* qui = nullptr;
  if (!s && EstRelativeSansAntecedent(verbe) && CategorieMot(verbe->DonneDependant(295), 128) &&
      !(lienVerbe && lienVerbe->relation == 92)) {
    s = verbe;
    qui = verbe->DonneDependant(295);
  }
  if (!s || DeterminantEnDesaccord(s) || EstSujetRespelleSansDeterminant(s) || SujetApresDesVerbesCoordonnes(verbe, s) ||
      VerbeEntreParenthesesSansSonSujet(verbe, s))
    return;
  SArbre* conjugue = DonneNoeudVerbeConjugue(verbe);
  if (EstViveInvariable(conjugue, s) || EstGroupeDetacheDevantImperatif(s, conjugue)) return;
  if (CategorieMot(verbe->DonneDependant(295), 128) && AntecedentComplementDUnNomDAutreNombre(lienVerbe, s, conjugue))
    return;
  // The implicit copy of a verb a coordination leaves out («Pierre mange une
  // pomme et ses enfants des poires») keeps the first member's form: its
  // subject may take another number, and it has no text to correct.
  if (conjugue && conjugue->mot && conjugue->mot->ATraitLexical18()) return;
  bool discordant = false;
  VerifieAccordSujetVerbe(c, s, lienVerbe, verbe, conjugue, false, &discordant, complet, nullptr);
  if (discordant && verbe->EstCoordination() && EstSujetCoordonneLuEnDeuxPropositions(verbe, s, conjugue))
    MultipliePoidsArbre(conjugue, m, 85, "sujet coordonné lu en deux propositions");
  // A coordination is judged by its members, not by the whole tree's weight
  // (a shared subject may lower the tree when a member disagrees with the
  // first one); a member that may be a participle, on a lowered tree, is in
  // doubt («…, enlevés, rafraîchis»); so is a noun read as a verb, on a
  // tree lowered by more than an adverb that is also an adjective costs its
  // verb («Les années passe vite»: 102). «être» is no such noun: its copula without an attribute
  // («est sur la table») is what lowers the tree, not the noun «est»; nor
  // is an auxiliary before its participle («a manifesté»); nor a form whose
  // subject is the relative «qui» (no noun follows it: «des enfants qui joue»),
  // or a subject pronoun that is no object one («On manger une pomme»), nor
  // a lone indefinite pronoun («Certains dit que non»), nor a verb whose «que»
  // clause an adverb stands for («Les enfants dit que non»), nor a form
  // after an object clitic («Mes parents aussi se trompe»). The verb of a
  // relative clause is judged on that clause's weight, which the main
  // clause does not lower («Les enfants dont les parents travaille»).
  if (!verbe->EstCoordination() && EstArbreDouteux(m, discordant)) return;
  Maman* racine = m->DonneRacine();
  const auto poidsDeLaProposition = [&] {
    return verbe->DonneCategorie() == 480 ? verbe->poids : racine->noeud->poids;
  };
  if (verbe->EstCoordination()) {
    const bool faux = discordant && RangDuPronom(s);
    SArbre* membre = verbe->DonneNoeudPorteur();
    // Heuristic of ours: a member in the third person with an infinitive
    // subject of its own before it («…, mais partir coûtent cher») shares
    // nothing with the others: it is judged on its own weight, as a lone verb
    // is on its tree's.
    const bool sujetPropre = membre->DonneDependant(295) == s && s->DonneTraitsVerbaux() == 16 && membre->mot &&
                             (membre->DonnePersonne() & 4) != 0 && s->DonneFin() <= membre->mot->DonneDebut();
    if (sujetPropre ? membre->poids < (discordant ? 32 : 64)
                    : !racine || !racine->noeud || !EstMembreVerbalSur(verbe, racine, faux))
      return;
    if (membre->mot && membre->mot->AAutreLectureDeCategorie(208) &&
        (!racine || !racine->noeud || racine->noeud->poids < 128) && !MembresVerbesConjuguesSimples(verbe, membre))
      return;
  } else if (conjugue && conjugue == verbe && conjugue->mot && conjugue->mot->AAutreLectureDeCategorie(45) &&
             !conjugue->mot->EstMotFixe(MotFixeEtreV) && poidsDeLaProposition() < 102 &&
             !CategorieMot(verbe->DonneDependantGauche(295), 128) && !EstClitiqueSujetSeulAvant(s, conjugue) &&
             !EstPronomIndefiniSeul(s) && !EstVerbeAReponseElliptique(conjugue) &&
             !EstNomSingulierLuPourVerbe(s, conjugue) && !EstApresClitiqueSansDeterminant(conjugue)) {
    return;
  }
  // A form the verb-form confusion pass proposed («vérifiez» for «vérifier»)
  // stands where its subject takes it: the tree that gives it a subject of
  // another person gives way («ce qu'on peut vérifier»). Heuristic of ours:
  // not after a subject pronoun that is no object one: no infinitive follows
  // «il», «je», «on»… («Il manger une pomme»: «mange»).
  if (conjugue && conjugue->mot && conjugue->mot->EstOrigine1() && conjugue->MotDrapeau25() &&
      !EstClitiqueSujetSeulAvant(s, conjugue)) {
    const std::uint8_t p = DonneTraitsImposes(s).personne, pV = conjugue->DonnePersonne();
    if (p && pV && !(p & pV)) {
      MultipliePoidsArbre(conjugue, m, 40, "forme proposee discordante");
      return;
    }
  }
  // Heuristic of ours: a verb of the first or second person right after a
  // subject pronoun of that person and its number («nous irons»; not «lui»
  // before «parle», of the first and third) has that pronoun for subject,
  // whatever the tree read it as: the tree that makes a noun before it the
  // subject and corrects the verb gives way («Les devoirs terminer, nous
  // irons au parc»).
  if (discordant && conjugue && conjugue->mot && (conjugue->DonnePersonne() & 3) && !RangDuPronom(s)) {
    const std::uint8_t pV = conjugue->DonnePersonne(), nV = conjugue->DonneNombreLex();
    // But not where the noun subject ends right before that pronoun, no comma
    // between, and names no time: the pronoun is then the verb's object and
    // the verb takes the noun's person («Son sourire nous manquerons»:
    // «manquera»; «Ce soir nous irons» keeps its pronoun subject).
    const Mot* pronom = conjugue->mot->TrouveMotAGaucheSelonFonction(
        [pV, nV](Mot* x) {
          return x->EstCategorie(113) && (x->DonnePersonnes() & pV & 3) && (x->DonneNombre() & nV);
        },
        false, false);
    const bool nomColle = pronom && CategorieMot(s, 45) && s->DonneFin() == pronom->DonneDebut() &&
                          !pronom->TrouveMotAGauche(EstCategVirgule, false, true) && !EstNomDeDuree(s->mot);
    if (pronom && !nomColle) {
      MultipliePoidsArbre(conjugue, m, 40, "verbe accordé au pronom sujet qui le précède");
      return;
    }
  }
  // Heuristic of ours: an auxiliary at odds with a subject that names no
  // person, before a participle read in a typed infinitive, where a
  // word-sequence rule proposes «à» for the auxiliary («Les factures a
  // régler avant la fin du mois»): one fault, things «à» + infinitive, is
  // likelier than two, and the tree gives way. Persons are the agents of
  // the verb («Les voisins a appeler la police»: «ont appelé»).
  if (discordant && CategorieMot(s, 45) && !EstNomDePersonne(s->mot) && conjugue && conjugue != verbe &&
      conjugue->mot && verbe->mot && verbe->mot->EstOrigine1() &&
      verbe->mot->DonneChaineTexte().TerminePar(u"er") &&
      conjugue->mot->TrouveMotSelon([](Mot* x) { return x->DonneRegleSequence() >= 0 && x->EstCategorie(5); },
                                    false, true)) {
    MultipliePoidsArbre(conjugue, m, 40, "auxiliaire discordant lu pour «à»");
    return;
  }
  VerifieAccordSujetVerbe(c, s, lienVerbe, verbe, conjugue, true, nullptr, complet, nullptr, qui);
}

// ---- Gender and number of an attribute or a participle -------------------------------------------

namespace {

// What disagrees between a word that agrees (gender g, number n of its
// reading) and what it agrees with.
struct Desaccord {
  bool genre = false;
  bool nombre = false;
  std::uint8_t genreVise = 0;      // the gender the word should have, 1 or 2 (0: its own)
  std::uint8_t nombreVise = 0;     // the same for the number
  bool viseSansDesaccord = false;  // a wanted value the form does not tell («gris»: sing./plur.)
};

Desaccord Compare(const Mot* w, const TraitsImposes& t) {
  Desaccord d;
  const std::uint8_t g = w->DonneGenre(), n = w->DonneNombre();
  if ((t.genre == 1 || t.genre == 2) && (g == 1 || g == 2) && w->VarieEnGenre() && g != t.genre) d.genre = true;
  if ((t.nombre == 1 || t.nombre == 2) && (n == 1 || n == 2) && w->VarieEnNombre() && n != t.nombre) d.nombre = true;
  // A form of both numbers («assis», «pris») or both genders takes the wanted
  // value; the type names both when the word has a form of it («gris» →
  // «grises»; «rapide» stays a matter of number).
  auto vise = [&d](bool desaccord, std::uint8_t voulu, std::uint8_t propre, auto varie) -> std::uint8_t {
    const bool defini = voulu == 1 || voulu == 2;
    if (desaccord) return voulu;
    if (propre == 1 || propre == 2) return propre;
    if (defini && (d.genre || d.nombre) && varie()) d.viseSansDesaccord = true;
    return defini ? voulu : 1;
  };
  d.genreVise = vise(d.genre, t.genre, g, [w] { return !w->EstInvariableEnGenre(); });
  d.nombreVise = vise(d.nombre, t.nombre, n, [w] { return w->VarieEnNombre(); });
  return d;
}

// The suffix of a gender-number type: "FemPlur"…, "Feminin"…, "Pluriel"….
const char* Suffixe(const Desaccord& d, bool lesDeux) {
  const bool fem = d.genreVise == 2, plur = d.nombreVise == 2;
  if (lesDeux || (d.genre && d.nombre) || d.viseSansDesaccord)
    return fem ? (plur ? "FemPlur" : "FemSing") : (plur ? "MascPlur" : "MascSing");
  if (d.genre) return fem ? "Feminin" : "Masculin";
  return plur ? "Pluriel" : "Singulier";
}

void Signale(SArbre* noeud, const char* famille, const Desaccord& d, bool lesDeux, SArbre* lie, Maman* relation) {
  char nom[96];
  std::snprintf(nom, sizeof nom, "%s_%s", famille, Suffixe(d, lesDeux));
  noeud->SignaleDetection(TypeDetectionArbre(nom), lie, 0, nullptr, relation);
}

// A pronominal participle («se sont lavés»): the reflexive pronoun before
// «être» marks it.
bool EstPronominal(SArbre* participe) {
  if (participe->ATraitSyntaxique(2) || participe->DonneDependant(287)) return true;
  SArbre* d = participe->DonneDependantGauche(81);
  return CategorieMot(d, 108) || CategorieMot(d, 109);
}

// Verbs whose reflexive pronoun is always an indirect object («elles se sont
// parlé», «je me suis permis de», «ils se sont plu»).
bool EstReflechiToujoursIndirect(const Mot* w) { return EstDansListe(w, kListeReflechiToujoursIndirect); }

// Heuristic of ours: «s'écrire» with a plural personal subject and nothing after the participle is the
// reciprocal «écrire à l'un l'autre», whose reflexive is indirect («ils se sont écrit pendant des années»);
// after a noun it is the passive sense, which agrees («ces lettres se sont écrites en une nuit»).
bool EstEcrireReciproque(SArbre* participe) {
  if (participe->mot->DonneLemme() != kdt::ChaineN("écrire") || participe->DonneDependantDroite(81) ||
      participe->DonneDependantDroite(50))
    return false;
  SArbre* sujet = participe->DonneDependantGauche(295);
  return CategorieMot(sujet, 113) && (sujet->DonneNombreLex() & 2);
}

// Verbs whose reflexive pronoun is most often an indirect object: those
// above and «ils se sont dit», «elles se sont écrit». «se rendre» is not one:
// alone it is direct («elle s'est rendue à Paris»), «se rendre compte» is a
// locution and «ils se sont rendu service» has its object after.
bool EstReflechiSouventIndirect(const Mot* w) {
  static constexpr NoMotFixe kVerbes[] = {MotFixeDire,  MotFixeDonner,   MotFixeEcrire, MotFixeFaireV,
                                          MotFixeLaisser, MotFixeJurer, MotFixeConvenir, MotFixeFigurer};
  for (NoMotFixe n : kVerbes)
    if (w->EstMotFixe(n)) return true;
  return EstReflechiToujoursIndirect(w);
}

// Verbs whose reflexive is an indirect object when a «que» clause is their
// direct object («elle s'est imaginé que», «elle s'est dit que», «elle s'est
// rappelé que»). Not «se douter», «s'apercevoir», «se souvenir», whose
// reflexive has no function: they agree with the subject.
bool EstReflechiIndirectDevantProposition(const Mot* w) {
  return EstReflechiSouventIndirect(w) || w->EstMotFixe(MotFixeRappeler) ||
         EstDansListe(w, kListeReflechiIndirectDevantQue);
}

// What the reflexive pronoun of a pronominal participle makes it agree with:
// the subject when the pronoun has no function of its own («ils se sont
// souvenus») or the verb is always pronominal, and when the pronoun is the
// direct object placed before a transitive verb that has nothing after it
// but circumstances («elles se sont levées tôt»). Null otherwise: the
// reflexive may be an indirect object («ils se sont parlé», «elle s'est coupé
// le doigt»), which leaves the participle as it is.
// The clause after the participle introduced by a conjunction and linked as
// its direct object («… que tout irait bien»); null otherwise.
SArbre* PropositionObjetApres(SArbre* participe) {
  SArbre* objet = participe->DonneDependantDroite(81);
  return objet && !objet->EstCoordination() && objet->DonneDependantGauche(103) ? objet : nullptr;
}

// A number, or a word that also reads as one («un», «zéro»).
bool EstLuCommeNombre(const SArbre* n) {
  return n && n->mot &&
         (EstCategNumeralCardinalOuNombre69(n->mot) || n->mot->AAutreLectureDeCategorie(71));
}

// A score linked as an object («deux buts à un», «3 à 0»): a counted group
// with a number after «à». It measures the outcome and is no direct object.
bool EstScore(SArbre* objet) {
  if (!objet || !(EstLuCommeNombre(objet) || EstLuCommeNombre(objet->DonneDependantGauche(122)))) return false;
  for (std::uint8_t i = 0; i < objet->nbLiens; ++i) {
    SArbre* d = objet->liens[i].dependant;
    if (!d || d->DonneDebut() < objet->mot->DonneFin() || !EstLuCommeNombre(d)) continue;
    SArbre* a = d->DonneDependantGauche(245);
    if (a && a->mot && EstCategPrepositionA(a->mot)) return true;
  }
  return false;
}

// Departure: an amount of money with nothing after it is the price of a verb
// of selling or costing («la voiture s'est vendue dix mille euros»), not its
// object, which the tree reads it as.
bool EstPrix(SArbre* objet) {
  if (!objet || !objet->DonneDependantGauche(199)) return false;
  for (std::uint8_t i = 0; i < objet->nbLiens; ++i)
    if (SArbre* d = objet->liens[i].dependant; d && d->DonneDebut() >= objet->mot->DonneFin()) return false;
  return true;
}

// A noun after the bare «de» reads as a partitive object as well as the
// complement of a verb built with «de» («elle s'est trompée de rue»).
bool EstDetermineParDeSeul(SArbre* objet) {
  SArbre* det = objet->DonneDependantGauche(122);
  return det && EstDeterminantDe(det->mot);
}

// A group «de» brings in: the bare «de», read as a determiner or as a
// preposition («pas de prison»), or, with `article`, the «de» of «de la»,
// «de l'».
bool EstIntroduitParDe(SArbre* objet, bool article) {
  if (EstDetermineParDeSeul(objet)) return true;
  SArbre* det = objet->DonneDependantGauche(122);
  SArbre* de = !det ? objet->DonneDependantGauche(249) : article ? det->DonneDependantGauche(127) : nullptr;
  return de && de->mot && de->mot->EstMotFixe(MotFixeDePrep);
}

// Heuristic of ours: a singular noun after the bare «de», with nothing else
// before it, in a clause without negation, is no partitive object (French
// says «du pain», «pas de pain»): it completes a verb built with «de» («ils
// se sont échappés de prison»). After the participle of a verb the lexicon
// builds with «de» (trait 381 or a «de» frame), the group the bare «de»
// brings in is that complement, negation or not («ils ne se sont pas
// échappés de prison», «elles se sont privées de dessert»); so is one in «de
// la», «de l'» after a verb of trait 381 («ils se sont échappés de la
// prison»), not after one that has only the frame and takes a direct object
// too: «elles se sont servi de la soupe» has a partitive object.
bool EstComplementEnDeSeul(SArbre* objet, SArbre* verbe) {
  if ((verbe->ATrait(381) || verbe->ATrait(4145)) && EstIntroduitParDe(objet, verbe->ATrait(381))) return true;
  if (!EstDetermineParDeSeul(objet) || objet->DonneNombreMot() != 1) return false;
  for (std::uint8_t i = 0; i < objet->nbLiens; ++i)
    if (SArbre* d = objet->liens[i].dependant;
        d && d->DonneDebut() < objet->mot->DonneDebut() && objet->liens[i].relation != 122)
      return false;
  for (std::uint8_t i = 0; i < verbe->nbLiens; ++i)
    if (CategorieMot(verbe->liens[i].dependant, 20) || CategorieMot(verbe->liens[i].dependant, 21)) return false;
  return true;
}

// The direct object after the participle when it is a group of its own, not
// a verb, a clause (whose head may be a participle: «que la porte était
// fermée»), a coordination, a score, a price or a noun the bare «de»
// brings in; null otherwise.
SArbre* ObjetDirectApres(SArbre* participe) {
  SArbre* objet = participe->DonneDependantDroite(81);
  const bool groupe = objet && !objet->EstCoordination() && objet->mot && !objet->mot->EstCategorie(151) &&
                      !objet->mot->EstCategorie(206) && !PropositionObjetApres(participe) && !EstScore(objet) &&
                      !EstPrix(objet) && !EstComplementEnDeSeul(objet, participe);
  return groupe ? objet : nullptr;
}

// An infinitive introduced by «à» («elle s'est mise à pleurer»): an indirect
// complement, never the direct object.
bool EstInfinitifIntroduitParA(SArbre* d) {
  SArbre* a = d->DonneDependantGauche(245);
  return CategorieMot(d, 151) && a && a->mot && EstCategPrepositionA(a->mot);
}

// A transitive verb whose reflexive is its direct object for want of any
// other: no object, infinitive (save one introduced by «à») or clause after
// it, and not a verb whose reflexive is most often indirect («elle s'est
// levée tôt», «elle s'est mise à pleurer»).
bool ReflechiFauteDAutreObjet(SArbre* participe) {
  if (!participe->ATrait(2681) || EstReflechiSouventIndirect(participe->mot)) return false;
  for (std::uint8_t i = 0; i < participe->nbLiens; ++i) {
    SArbre* d = participe->liens[i].dependant;
    if (!d || d->DonneDebut() < participe->mot->DonneFin()) continue;
    const std::uint16_t rel = participe->liens[i].relation;
    if ((rel == 84 || rel == 62) && EstInfinitifIntroduitParA(d)) continue;
    // Departure: nor is a circumstantial infinitive after its preposition
    // («nous nous sommes levés tôt pour partir»).
    if (rel == 62 && d->DonneDependantGauche(244)) continue;
    if ((rel == 81 && !EstScore(d) && !EstPrix(d) && !EstComplementEnDeSeul(d, participe)) || rel == 100 ||
        (d->mot && (d->mot->EstCategorie(151) || d->mot->EstCategorie(206))))
      return false;
  }
  return true;
}

SArbre* ReflechiAccordant(SArbre* participe, bool* sansFonction) {
  *sansFonction = false;
  // A reflexive beside a direct object after the verb is its indirect
  // object, whatever link it has («elle s'est lavé les mains»).
  if (ObjetDirectApres(participe)) return nullptr;
  if (SArbre* r = participe->DonneDependantGauche(287)) {
    *sansFonction = true;
    return r;
  }
  SArbre* r = participe->DonneDependantGauche(81);
  if (!CategorieMot(r, 108) && !CategorieMot(r, 109)) {
    // Read as the indirect object of a verb that has no other object
    // («elle s'est rendu sur place»), it is the direct one all the same.
    r = participe->DonneDependantGauche(84);
    const bool reflechi = CategorieMot(r, 108) || CategorieMot(r, 109);
    return reflechi && !EstReflechiToujoursIndirect(participe->mot) && ReflechiFauteDAutreObjet(participe) ? r
                                                                                                         : nullptr;
  }
  if (participe->ATrait(2671)) return r;
  return ReflechiFauteDAutreObjet(participe) ? r : nullptr;
}

// The reflexive pronoun of a participle when it is its indirect object: linked
// as one, or the reflexive of a verb that takes no other, whatever its link.
// Null when a direct object stands before the participle («les libertés
// qu'elle s'est permises»), with which it agrees.
SArbre* ReflechiIndirect(SArbre* participe) {
  SArbre* r = nullptr;
  // Heuristic of ours: «me», «te», «nous», «vous» are reflexive only in the person of the auxiliary's subject
  // («vos messages me sont parvenus»: «me» is the indirect object of a verb that is not pronominal).
  SArbre* auxiliaire = participe->DonneDependantGauche(52);
  const auto memePersonne = [auxiliaire](SArbre* d) {
    return !auxiliaire || !auxiliaire->DonnePersonne() || (d->DonnePersonne() & auxiliaire->DonnePersonne());
  };
  for (std::uint8_t i = 0; i < participe->nbLiens; ++i) {
    SArbre* d = participe->liens[i].dependant;
    if (!d || d->DonneDebut() >= participe->mot->DonneDebut()) continue;
    const std::uint16_t rel = participe->liens[i].relation;
    const bool reflechi = (CategorieMot(d, 108) && memePersonne(d)) || CategorieMot(d, 109);
    if (rel == 84 && reflechi && (EstReflechiToujoursIndirect(participe->mot) || !ReflechiFauteDAutreObjet(participe)))
      r = d;
    else if ((rel == 81 || rel == 287) && reflechi &&
             (EstReflechiToujoursIndirect(participe->mot) || EstEcrireReciproque(participe)))
      r = d;
    else if ((rel == 81 || rel == 84 || rel == 287) && reflechi && EstReflechiIndirectDevantProposition(participe->mot) &&
             PropositionObjetApres(participe))
      r = d;
    else if (rel == 81 || CategorieMot(d, 126))
      return nullptr;
  }
  return r;
}

// Heuristic of ours: an infinitive object in «de» of a verb with no other
// object and no clitic pronoun («La literie mériterait d'être changée»,
// «risque d'être vendue») has that verb's subject; a verb with a person for
// object gives it to that person («Je lui demande d'être prudent»).
bool EstObjetInfinitifDuSujet(Maman* lien) {
  SArbre* infinitif = lien->noeud;
  SArbre* tete = lien->mere ? lien->mere->noeud : nullptr;
  if (!infinitif || !tete || !tete->mot || !(infinitif->DonneTraitsVerbaux() & 16)) return false;
  SArbre* de = infinitif->DonneDependantGauche(249);
  if (!de || !de->mot || !de->mot->EstMotFixe(MotFixeDePrep)) return false;
  for (int i = 0; i < tete->nbLiens; ++i) {
    SArbre* d = tete->liens[i].dependant;
    const std::uint16_t r = tete->liens[i].relation;
    if (d == infinitif) continue;
    if (r == 81 || r == 84 || r == 287 || ArbreEstPronomConjointSaufY(d)) return false;
  }
  return true;
}

// What the subject imposes on its attribute or participle. A coordination
// that leaves the number to the sense («ni lui ni sa sœur», «Pierre ou
// Paul») gives them the number its conjugated verb took.
// The subject of an infinitive complement (relation 100) is that of the
// verb it completes, up a chain of such verbs («La demande doit être
// signée», «va devoir être signée»); not under a verb whose object is the
// infinitive's subject («faire», «laisser», «voir», «entendre», «sentir»),
// nor under an impersonal construction, whose «il» is nobody («Il faut être
// prêts», «il convient d'être prudents»).
// Heuristic of ours: an infinitive clause that a preposition introduces
// (relation 244 or 249) as an adverbial of the verb (relation 62: «avant
// d'être servis», «sans être vus») takes that verb's subject too.
SArbre* SujetDeLInfinitif(ContexteAnalyse* c, Maman* lien) {
  const auto complete = [](Maman* l, int i) {
    return l->relation == 100 ||
           (i == 0 && l->relation == 62 && l->noeud &&
            (l->noeud->DonneDependantGauche(244) || l->noeud->DonneDependantGauche(249))) ||
           (l->relation == 81 && EstObjetInfinitifDuSujet(l));
  };
  for (int i = 0; lien && complete(lien, i) && lien->mere && i < 4; ++i, lien = lien->mere) {
    SArbre* tete = lien->mere->noeud;
    if (!tete || !tete->EstVerbe() || !tete->mot) return nullptr;
    for (NoMotFixe f : {MotFixeFaireV, MotFixeLaisser, MotFixeVoir, MotFixeEntendre, MotFixeSentir, MotFixeFalloir})
      if (tete->mot->EstMotFixe(f)) return nullptr;
    if (SArbre* sujet = SujetDuVerbe(c, tete, lien->mere))
      return tete->EstConstructionImpersonnelle(sujet) ? nullptr : sujet;
  }
  return nullptr;
}

// Heuristic of ours: a collective noun without its complement that is no
// number word («la série», «la foule», not «une dizaine») stands for itself
// as the antecedent of «que», or as a subject of a singular verb: its own
// gender and number hold («la série que je t'ai conseillée», «la foule est
// partie»). Before a plural verb it stands for its understood complement
// («la majorité proviennent de…»).
void ImposeLeCollectifSansComplement(SArbre* n, TraitsImposes* t) {
  if (!n->mot || n->mot->DonneCategorie() != 45 || !EstCollectif(n) || n->DonneDependantDroite(92)) return;
  if (EstDansListe(n->mot, kListeNomsDeNombre)) return;
  t->genre = OuLesDeux(n->DonneGenreLex());
  t->nombre = OuLesDeux(n->DonneNombreLex());
}

TraitsImposes ImposesParLeSujet(SArbre* sujet, SArbre* conjugue) {
  TraitsImposes t = DonneTraitsImposes(sujet);
  if (conjugue && conjugue->mot && conjugue->DonneNombreLex() == 1) ImposeLeCollectifSansComplement(sujet, &t);
  // Heuristic of ours: what agrees with a lone infinitive subject is
  // masculine singular («Fumer est interdit», typed «interdite»).
  if (!sujet->EstCoordination() && sujet->EstVerbe() && sujet->DonneTraitsVerbaux() == 16) {
    t.genre = t.nombre = 1;
    return t;
  }
  // Heuristic of ours: a floating plural «tous», «toutes» makes the polite-or-plural «vous» plural
  // («Vous êtes tous contents.»).
  if (t.nombre == 3 && conjugue && EstDeterminantToutPluriel(conjugue->DonneDependantDroite(312))) t.nombre = 2;
  if (t.nombre == 3 && sujet->EstCoordination() && conjugue && conjugue->mot) {
    const std::uint8_t n = conjugue->DonneNombreLex();
    if (n == 1 || n == 2) t.nombre = n;
  }
  return t;
}

// One attribute word against its subject (the verb's conjugated form
// `conjugue` gives a coordinated subject its number).
void AccordeUnAttribut(Maman* m, SArbre* sujet, SArbre* conjugue, SArbre* attribut) {
  if (!attribut->mot) return;
  // Adjectives, participles and the interrogative «quel» («Quelles sont tes couleurs ?») agree; an
  // attribute noun keeps its own gender («Elle est médecin»).
  if (!attribut->mot->EstCategorie(51) && !attribut->mot->EstCategorie(208) && !attribut->mot->EstCategorie(205) &&
      !attribut->mot->EstCategorie(65))
    return;
  // Heuristic of ours: «ce», «cela», «ceci» before a singular verb leave
  // their adjective attribute neutral, masculine singular («C'est normal»,
  // «Cela est vrai»); a superlative with its article stands for a noun of
  // its own gender («C'est la plus importante»).
  const typCateg neutre = sujet->mot && !sujet->EstCoordination() ? sujet->mot->DonneCategorie() : 0;
  if ((neutre == 120 || neutre == 121 || neutre == 122) && attribut->mot->EstCategorie(51) && conjugue &&
      conjugue->mot && conjugue->DonneNombreLex() == 1) {
    if (CategorieMot(attribut->DonneDependantGauche(122), 53)) return;
    TraitsImposes t;
    t.genre = t.nombre = 1;
    const Desaccord d = Compare(attribut->mot, t);
    if (d.genre || d.nombre)
      attribut->SignaleDetection(TypeDetectionArbre("AccordATTRDansCEstATTR_MascSing"), sujet, 0, nullptr, m);
    return;
  }
  // A colour with the adjective that shades it is invariable, as an epithet
  // is («Les murs sont bleu clair»).
  if (attribut->AInfoFlexionSauf(1547) && attribut->ADependantDroitBloquantAccord()) return;
  const Desaccord d = Compare(attribut->mot, ImposesParLeSujet(sujet, conjugue));
  if (d.genre || d.nombre) Signale(attribut, "AccordAttributAvecAgent", d, false, sujet, m);
}

}  // namespace

void AccordeAttributDuSujet(ContexteAnalyse* c, Maman* m, SArbre* verbe, SArbre* attribut, bool complet, std::int32_t) {
  if (!complet || !verbe || !attribut || EstArbreDouteux(m)) return;
  // A coordination is read in group view only (its members come below).
  const bool groupe = attribut->EstCoordination();
  if (groupe ? attribut->DonneNoeudPorteur() != attribut : !attribut->mot) return;
  // A «que» clause for attribute agrees with nothing («la vérité est qu'il a menti»).
  if (attribut->DonneCategorie() == 468 || attribut->DonneCategorie() == 463) return;
  SArbre* sujet = SujetDuVerbe(c, verbe, m ? m->mere : nullptr);
  // An infinitive takes the subject of the verb it completes («Elle doit être gentille»).
  if (!sujet && m && (verbe->DonneTraitsVerbaux() & 16)) sujet = SujetDeLInfinitif(c, m->mere);
  if (!sujet) return;
  SArbre* conjugue = verbe->mot && verbe->mot->EstCategorie(205) ? verbe->DonneAuxiliaire() : verbe;
  // The relative «que» of the concessive «quel que soit» stands for the
  // interrogative «quel» whose clause it opens: «quel» takes the subject's
  // gender and number («Quelle que soit la météo»).
  if (!groupe && attribut->mot->EstCategorie(126) && m && m->mere && m->mere->relation == 87 && m->mere->mere) {
    SArbre* quel = m->mere->mere->noeud;
    if (quel && quel->mot && quel->mot->EstCategorie(65) && quel->mot->DonneLemme().Vue() == u"quel")
      attribut = quel;
  }
  // Coordinated attributes each agree with the subject («Les plats étaient
  // délicieux et copieux»).
  if (groupe) {
    static_cast<Coordonnant*>(attribut)->IterMembresRec([&](SArbre* membre) {
      AccordeUnAttribut(m, sujet, conjugue, membre);
      return true;
    });
    return;
  }
  // Heuristic of ours: the pronoun «tous» as the attribute of a singular
  // subject before that subject's adjective is the adverb «tout» mistyped.
  if (attribut->mot->EstCategorie(133) && EstFormeDeTout(attribut->mot)) {
    SignaleToutPlurielDevantAdjectifSingulier(m, attribut, sujet, verbe->DonneDependantDroite(152));
    return;
  }
  AccordeUnAttribut(m, sujet, conjugue, attribut);
}

namespace {

// Heuristic of ours: a participle or an adjective that opens the sentence,
// set off by its comma before the subject, agrees with that subject
// («Fatiguée, le garçon est rentré»); an apposed noun that reads as a
// participle too is that participle («Interrogée par nos journalistes, le
// maire a refusé»), unless that noun has an epithet of its own.
void AccordeEpitheteEnTete(ContexteAnalyse* c, Maman* m, SArbre* verbe, SArbre* epithete) {
  // Its own word opens the sentence: «Bien entendu, …» is an adverb.
  if (!CommenceLaPhrase(epithete) || epithete->mot->DonneDebut() != epithete->DonneDebut() || EstArbreDouteux(m, true))
    return;
  const Mot* lu = epithete->mot;
  // A noun with an epithet of its own heads an absolute construction («Bus raté, je prends le suivant»).
  if (lu->EstCategorie(45)) lu = epithete->DonneDependantDroite(150) ? nullptr : lu->TrouveLectureDeCategorie(208, false);
  if (!lu || (!lu->EstCategorie(208) && !(lu->EstCategorie(51) && !lu->AAutreLectureDeCategorie(45)))) return;
  // Heuristic of ours: «vu» right before «que» opens the invariable «vu que» («Vu qu'il pleut, nous restons»).
  if (lu->EstMotFixe(MotFixeVoir) &&
      epithete->mot->TrouveMotADroite([](Mot* x) { return x->DonneLemme().Vue() == u"que"; }, false, true))
    return;
  // Heuristic of ours: «tel que» + «être» in the subjunctive is the
  // concessive «quel que soit» misspelt: «tel» is no epithet of the subject
  // of the clause; «quel» is proposed in the gender and number of the subject
  // of «soit» («Tel que soit le résultat, nous continuerons» → «Quel»).
  if (lu->EstMotFixe(MotFixeTelAdj))
    if (const Mot* que = epithete->mot->TrouveMotADroite([](Mot*) { return true; }, false, true);
        que && que->DonneLemme().Vue() == u"que")
      if (const Mot* soit = que->TrouveMotADroite([](Mot*) { return true; }, false, true);
          soit && soit->EstMotFixe(MotFixeEtreV) && (soit->DonneModes() & 2)) {
        SArbre* concessive = epithete->DonneDependantDroite(91);
        SArbre* sujetDeSoit = concessive ? concessive->DonneDependant(295) : nullptr;
        if (sujetDeSoit && sujetDeSoit->mot) {
          const kdt::ChaineN quel = FormeDeterminantAccordee(
              kdt::ChaineN(epithete->mot->CommenceParMajuscule() ? u"Quel" : u"quel"),
              sujetDeSoit->DonneGenreLex() == 2 ? 2 : 1, sujetDeSoit->DonneNombreLex() == 2 ? 2 : 1, false);
          SignaleDetectionAvecSuggestion(epithete, TypeDetectionArbre("Conf_ParoGeneral"), quel, m);
        }
        return;
      }
  SArbre* virgule = epithete->DonneDependantDroite(321);
  SArbre* sujet = SujetDuVerbe(c, verbe, m ? m->mere : nullptr);
  if (!virgule || !sujet || !sujet->mot || sujet->DonneDebut() < virgule->DonneFin()) return;
  SArbre* conjugue = verbe->mot->EstCategorie(205) ? verbe->DonneAuxiliaire() : verbe;
  const Desaccord d = Compare(lu, ImposesParLeSujet(sujet, conjugue));
  if (d.genre || d.nombre) Signale(epithete, "AccordAttributAvecAgent", d, false, sujet, m);
}

}  // namespace

// Heuristic of ours: the type had no check of its own to raise it.
void VerifiePossessifDeChacun(ContexteAnalyse* c, Maman* m, SArbre* nom, SArbre* determinant, bool complet,
                              std::int32_t) {
  if (!complet || !c || !m || !nom || !determinant || !determinant->mot || !determinant->mot->EstCategorie(53) ||
      determinant->mot->DonneLemme().Vue() != u"leur" || EstArbreDouteux(m))
    return;
  // Before a vowel the replaced «son» would meet the euphony checks of a feminine noun: left alone.
  SArbre* suivant = determinant->mot->DonneNoeudSuivant();
  if (!suivant || !suivant->mot || suivant->mot->PermetElision()) return;
  Maman* lienNom = m->mere;
  if (!lienNom || lienNom->relation != 81 || !lienNom->mere || !lienNom->mere->noeud ||
      !lienNom->mere->noeud->EstVerbe())
    return;
  // The object of an infinitive under its verb («Chacun doit apporter…») takes that verb's subject.
  Maman* lienVerbe = lienNom->mere;
  if (lienVerbe->noeud->DonneTraitsVerbaux() == 16 && !lienVerbe->noeud->DonneDependant(295) && lienVerbe->mere &&
      lienVerbe->mere->noeud && lienVerbe->mere->noeud->EstVerbe())
    lienVerbe = lienVerbe->mere;
  SArbre* sujet = lienVerbe->noeud->DonneDependant(295);
  if (!sujet || sujet->EstCoordination() || !sujet->mot || sujet->nbLiens ||
      (!sujet->mot->EstCategorie(129) && !sujet->mot->EstCategorie(131)))
    return;
  const kdt::ChaineN lemme = sujet->mot->DonneLemme();
  if (lemme.Vue() != u"chacun" && lemme.Vue() != u"chacune")
    return;
  determinant->SignaleDetection(TypeDetectionArbre("Substitue_LeurSon"), sujet, 0, nullptr, m);
}

void AccordeAppositionEnTete(ContexteAnalyse* c, Maman* m, SArbre* verbe, SArbre* apposition, bool complet,
                             std::int32_t) {
  if (!complet || !c || !verbe || !verbe->mot || !apposition || !apposition->mot || apposition->EstCoordination() ||
      !verbe->EstVerbe() || apposition->DonneFin() > verbe->mot->DonneDebut())
    return;
  AccordeEpitheteEnTete(c, m, verbe, apposition);
}

void AccordeEpitheteDetacheeDuSujet(ContexteAnalyse* c, Maman* m, SArbre* verbe, SArbre* epithete, bool complet,
                                    std::int32_t) {
  if (!complet || !c || !verbe || !verbe->mot || !epithete || !verbe->EstVerbe()) return;
  // A coordination after the verb is read in group view, each member agreeing
  // («Il est rentré de vacances et content»).
  const bool groupe = epithete->EstCoordination();
  if (groupe ? epithete->DonneNoeudPorteur() != epithete : !epithete->mot) return;
  if (epithete->DonneDebut() < verbe->mot->DonneFin()) {
    if (!groupe) AccordeEpitheteEnTete(c, m, verbe, epithete);
    return;
  }
  // The epithet's own disagreement costs the tree weight: the lower bound of a discordant subject.
  if (EstArbreDouteux(m, true) || EstFormuleFinaleInvariable(epithete)) return;
  // A participle, or an adjective that reads as no noun, or any adjective
  // after a compound form with «être», which takes no object: elsewhere the
  // noun could be the verb's object («ils parlent surtout espagnol»). An
  // adjective of the subject's state (trait 3466) is that epithet all the
  // same («elles partent contentes»).
  // The participle of a passive reading holds its auxiliary too («Nous
  // sommes fatigués mais contents»).
  const SArbre* auxiliaire = verbe->DonneAuxiliaire();
  const bool avecEtre = auxiliaire && auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeEtreV);
  const auto admise = [avecEtre](const SArbre* e) {
    return e->mot && (e->mot->EstCategorie(208) || !e->mot->AAutreLectureDeCategorie(45) || avecEtre ||
                      e->mot->ATrait(3466));
  };
  if (!groupe && !admise(epithete)) return;
  // Right after the verb, or after a comma or an adverb: a noun or a pronoun
  // between them might be what the epithet modifies.
  const SArbre* porteur = verbe->DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const SArbre* d = porteur->liens[i].dependant;
    if (d == epithete || d->DonneDebut() < verbe->mot->DonneFin() || d->DonneFin() > epithete->DonneDebut()) continue;
    if (!d->mot || (!d->mot->EstCategorie(180) && !d->mot->EstCategorie(35))) return;
  }
  // The adjective that a conjunction brings in (relation 324) qualifies the
  // verb's own subject.
  SArbre* duVerbe = SujetDuVerbe(c, verbe, m ? m->mere : nullptr);
  SArbre* sujet = m && m->relation == 324 ? duVerbe : c->TrouveSujetDuParticipe(m);
  if (!sujet || sujet != duVerbe) return;
  SArbre* conjugue = verbe->mot->EstCategorie(205) ? verbe->DonneAuxiliaire() : verbe;
  if (groupe) {
    static_cast<Coordonnant*>(epithete)->IterMembresRec([&](SArbre* membre) {
      if (admise(membre)) AccordeUnAttribut(m, sujet, conjugue, membre);
      return true;
    });
    return;
  }
  AccordeUnAttribut(m, sujet, conjugue, epithete);
}

void AccordeEpitheteAuSujet(Maman* m, SArbre* verbe, SArbre* sujet, SArbre* epithete) {
  AccordeUnAttribut(m, sujet, verbe->mot->EstCategorie(205) ? verbe->DonneAuxiliaire() : verbe, epithete);
}

void AccordeAttributDeLObjet(ContexteAnalyse* c, Maman* m, SArbre* verbe, SArbre* attribut, bool complet,
                             std::int32_t) {
  if (!complet || !verbe || !attribut || !attribut->mot || attribut->EstCoordination() || EstArbreDouteux(m)) return;
  // A participle that reads as a noun marked to stay as it is after a participle is that noun («Ils ont été
  // déclarés forfait», «on les a déclarés forfait»).
  if (attribut->mot->EstCategorie(208) || attribut->mot->EstCategorie(205)) {
    const Mot* nom = attribut->mot->TrouveLectureDeCategorie(45, true);
    if (nom && nom->ATrait(4986)) return;
  }
  // A clitic object only: a noun object takes the adjective as its epithet. The reflexive «se» stands for the
  // subject, «vous» may be a single person: it is left be.
  SArbre* objet = verbe->DonneDependantGauche(81);
  // The subject of a passive participle is its object at the active voice: the attribute agrees with it
  // («Elle est portée disparue», «Elles ont été déclarées mortes»).
  SArbre* ete = verbe->DonneDependantGauche(53);
  SArbre* auxiliaire = verbe->DonneDependantGauche(52);
  if (!objet && verbe->mot && verbe->mot->EstCategorie(205) && auxiliaire && auxiliaire->mot &&
      (auxiliaire->mot->EstMotFixe(MotFixeEtreV) || (ete && ete->mot && ete->mot->EstMotFixe(MotFixeEtreV)))) {
    SArbre* sujet = SujetDuVerbe(c, verbe, m ? m->mere : nullptr);
    if (!sujet && m && (auxiliaire->DonneTraitsVerbaux() & 16)) sujet = SujetDeLInfinitif(c, m->mere);
    if (sujet) AccordeUnAttribut(m, sujet, auxiliaire, attribut);
    return;
  }
  if (!objet || !objet->mot || (!objet->mot->EstCategorie(108) && !objet->mot->EstCategorie(148))) return;
  if (objet->mot->EstMotVous()) return;
  SArbre* porteur = objet;
  if (objet->DonnePersonne() == 4 && objet->mot->EstCategorie(108)) porteur = SujetDuVerbe(c, verbe, m ? m->mere : nullptr);
  if (porteur) AccordeUnAttribut(m, porteur, nullptr, attribut);
}

namespace {

// A participle form with an agreement ending: not the masculine singular.
bool EstFormeAccordee(SArbre* participe) {
  return !(participe->DonneGenreMot() & 1) || !(participe->DonneNombreMot() & 1);
}

// The participle agreed with a measure it takes, `complement` («que»), is
// flagged for checking: the measure leaves it invariable, an object would not.
void SignaleComplementDeMesure(SArbre* participe, SArbre* complement, Maman* relation) {
  participe->SignaleDetection(TypeDetectionArbre("AlertePartPasseAvecComplDeMesure_AccAVerifier"), complement, 0,
                              nullptr, relation);
}

// The participle governs an infinitive clause after it.
bool SuitUnInfinitif(SArbre* participe) {
  SArbre* inf = participe->DonneDependantDroite(100);
  return inf && CategorieMot(inf, 151);
}

// The direct object placed before the participle and what it stands for:
// the antecedent of a relative «que», else the object itself.
SArbre* ObjetAGauche(SArbre* participe, Maman* lienParticipe, SArbre** objet) {
  *objet = participe->DonneDependantGauche(81);
  if (!*objet) return nullptr;
  if (CategorieMot(*objet, 126)) {
    if (!lienParticipe || !lienParticipe->mere) return nullptr;
    // Heuristic of ours: after «c'est» the «que» takes up the whole group
    // set in relief, not the noun of its «de» complement that the relative
    // hangs on («c'est la voiture de mon père que j'ai empruntée»). A
    // participle with an agreement ending that fits that noun is left be
    // («c'est le frère de la femme que j'ai vue»).
    Maman* lienAntecedent = lienParticipe->mere;
    Maman* lienTete = lienAntecedent->mere;
    if (lienAntecedent->relation == 92 && lienTete && lienTete->relation == 50 && lienTete->noeud &&
        lienTete->mere && lienTete->mere->noeud && lienTete->mere->noeud->mot &&
        lienTete->mere->noeud->mot->EstMotFixe(MotFixeEtreV) &&
        CategorieMot(lienTete->mere->noeud->DonneDependantGauche(295), 122) && CategorieMot(lienTete->noeud, 45) &&
        lienAntecedent->noeud &&
        lienAntecedent->noeud->ChercheDansDependantsGauche([](SArbre* n) { return CategorieMot(n, 6); }, false,
                                                           false)) {
      const Desaccord d = Compare(participe->mot, DonneTraitsImposes(lienAntecedent->noeud));
      if (d.genre || d.nombre || (participe->DonneGenreMot() == 1 && participe->DonneNombreMot() == 1))
        return lienTete->noeud;
    }
    return lienAntecedent->noeud;
  }
  // Heuristic of ours: a third-person pronoun of either gender («les», «l'») takes up the noun put forward
  // before the clause, which gives it its gender («Ces fleurs, je les ai cueillies»).
  if ((*objet)->DonneGenreLex() == 3 && (*objet)->DonnePersonne() == 4 && (*objet)->mot &&
      (*objet)->mot->EstCategorie(148)) {
    SArbre* enRelief = participe->DonneDependantGauche(142);
    if (enRelief && enRelief->mot && enRelief->mot->EstCategorie(45) && (enRelief->DonneGenreLex() & 3) != 3 &&
        (enRelief->DonneNombreLex() & (*objet)->DonneNombreLex()))
      return enRelief;
  }
  return *objet;
}

// The head the antecedent of the participle's relative clause hangs on; null
// when there is none.
SArbre* TeteDeLAntecedent(Maman* lienParticipe) {
  Maman* antecedent = lienParticipe ? lienParticipe->mere : nullptr;
  return antecedent && antecedent->mere ? antecedent->mere->noeud : nullptr;
}

// What the direct object placed before the participle imposes on it.
TraitsImposes ImposesParLObjet(SArbre* referent) {
  TraitsImposes t = DonneTraitsImposes(referent);
  // The neutral «ce» the relative «que» takes up is masculine singular («ce que j'ai vu»).
  if (referent->mot && (referent->mot->EstCategorie(121) || referent->mot->EstCategorie(122)) &&
      referent->mot->DonneFormeCanonique().Vue() == u"ce") {
    t.genre = 1;
    t.nombre = 1;
    return t;
  }
  ImposeLeCollectifSansComplement(referent, &t);
  // «l'», «les» linked to a noun carry its gender.
  const std::uint8_t g = referent->DonneGenreSem(false);
  if (t.genre == 3 && CategorieMot(referent, 148) && (g == 1 || g == 2)) t.genre = g;
  return t;
}

// A prepositional group after «c'est» followed by «que» is put in relief
// («c'est dans cette ville que j'ai passé mon enfance»): the «que» read as a
// relative on the group's noun introduces the highlighted clause instead.
bool EstGroupeEnReliefParCEst(Maman* lienAntecedent) {
  if (!lienAntecedent || !lienAntecedent->noeud || !lienAntecedent->mere) return false;
  SArbre* antecedent = lienAntecedent->noeud;
  SArbre* verbe = lienAntecedent->mere->noeud;
  const bool prepositionnel = antecedent->ChercheDansDependantsGauche(
      [](SArbre* n) { return CategorieMot(n, 4) || CategorieMot(n, 5) || CategorieMot(n, 6) || CategorieMot(n, 7); },
      false, false);
  return prepositionnel && verbe && verbe->mot && verbe->mot->EstMotFixe(MotFixeEtreV) &&
         CategorieMot(verbe->DonneDependantGauche(295), 122);
}

}  // namespace

void AccordeParticipePasse(ContexteAnalyse* c, Maman* m, SArbre* participe, SArbre* auxiliaire, bool complet,
                           std::int32_t) {
  if (!complet || !participe || !auxiliaire || !auxiliaire->mot || EstArbreDouteux(m)) return;
  // A coordination visited member by member poses as the member that has
  // this auxiliary («Il a mangés les gâteaux et il dort»): the member agrees.
  // An auxiliary shared by the members hangs on the group, which is left be.
  if (participe->EstCoordination()) {
    SArbre* membre = participe->DonneNoeudPorteur();
    if (membre == participe || membre->EstCoordination()) return;
    participe = membre;
  }
  if (!participe->mot || !participe->mot->EstCategorie(205)) return;
  Maman* lienParticipe = m ? m->mere : nullptr;
  Maman relation{lienParticipe ? lienParticipe->mere : nullptr, participe,
                 lienParticipe ? lienParticipe->relation : std::uint16_t{0}, 0, 0};
  // «fait» before an infinitive it governs stays invariable («elle s'est fait
  // couper les cheveux», «je les ai fait venir»).
  if (SuitUnInfinitif(participe) && participe->mot->EstMotFixe(MotFixeFaireV)) {
    if (EstFormeAccordee(participe))
      participe->SignaleDetection(TypeDetectionArbre("AccordPartPasseFaireOuLaisserROAvecCODInf_Invariable"), nullptr,
                                  0, nullptr, &relation);
    return;
  }
  // «a été», «sera» …: the participle of the passive agrees like that of «être».
  SArbre* ete = participe->DonneDependantGauche(53);
  if (auxiliaire->mot->EstMotFixe(MotFixeEtreV) || (ete && ete->mot && ete->mot->EstMotFixe(MotFixeEtreV))) {
    SArbre* reflechi = nullptr;
    bool sansFonction = false;
    // A pronominal verbal locution holds its direct object («elle s'est rendu
    // compte»): its reflexive is an indirect object, its participle stays
    // masculine singular.
    if (EstPronominal(participe) && participe->mot->EstLocution()) {
      if (participe->DonneGenreMot() != 1 || participe->DonneNombreMot() != 1)
        participe->SignaleDetection(TypeDetectionArbre("AccordPartPassePronominalAvecCOD_Invariable"), nullptr, 0,
                                    nullptr, &relation);
      return;
    }
    // A reflexive indirect object leaves the participle masculine singular.
    if (SArbre* indirect = ReflechiIndirect(participe)) {
      if (EstFormeAccordee(participe)) {
        if (participe->DonneDependantDroite(81))
          participe->SignaleDetection(TypeDetectionArbre("AccordPartPassePronominalAvecCOD_Invariable"), nullptr, 0,
                                      nullptr, &relation);
        else
          participe->SignaleDetection(TypeDetectionArbre("AccordPartPassePronominalSansCOD_Invariable1"), indirect, 0,
                                      nullptr, &relation);
      }
      return;
    }
    // Heuristic of ours: a singular «tout» right before the participle is its
    // direct object, not the floating «tous» of the subject: the reflexive is
    // the indirect object and the participle agrees with «tout» («ils se sont
    // tout raconté»).
    SArbre* tout = participe->DonneDependantGauche(311);
    if (!tout) tout = participe->DonneDependantGauche(81);
    if (tout && tout->mot && (tout->mot->EstCategorie(63) || tout->mot->EstCategorie(133)) &&
        EstFormeDeTout(tout->mot) && tout->mot->DonneNombre() == 1 && tout->mot->DonneGenre() == 1 &&
        tout->DonneFin() == participe->mot->DonneDebut() && EstPronominal(participe)) {
      if (EstFormeAccordee(participe))
        participe->SignaleDetection(TypeDetectionArbre("AccordPartPasseAvecEtrePronEtCODAGauche_MascSing"), tout, 0,
                                    nullptr, &relation);
      return;
    }
    // Heuristic of ours: beside an object pronoun before the participle, a reflexive linked with
    // no function is the indirect object, and the participle agrees with the pronoun («sans se
    // l'être avoué»).
    if (SArbre* objet = participe->DonneDependantGauche(81);
        CategorieMot(objet, 148) && participe->DonneDependantGauche(287) && EstPronominal(participe)) {
      const Desaccord d = Compare(participe->mot, DonneTraitsImposes(objet));
      if (d.genre || d.nombre)
        Signale(participe, "AccordPartPasseAvecEtrePronEtCODAGauche", d, true, objet, &relation);
      return;
    }
    // The relative «que» before the participle is its direct object, the
    // reflexive the indirect one: the participle agrees with the antecedent
    // («la maison qu'ils se sont achetée»). Before an infinitive the «que»
    // may be the infinitive's: left be; so may a «que» after «ça fait» or
    // «il y a» and a time, a conjunction («ça fait un bail qu'on s'est vus»).
    if (CategorieMot(participe->DonneDependantGauche(81), 126) && EstPronominal(participe)) {
      SArbre* objet = nullptr;
      SArbre* referent = ObjetAGauche(participe, lienParticipe, &objet);
      SArbre* tete = TeteDeLAntecedent(lienParticipe);
      if (!referent || SuitUnInfinitif(participe) || ArbreEstMotFaireV(tete) || ArbreEstMotAvoir(tete)) return;
      const Desaccord d = Compare(participe->mot, ImposesParLObjet(referent));
      if (d.genre || d.nombre) Signale(participe, "AccordPartPasseAvecEtrePronEtCODAGauche", d, true, objet, &relation);
      return;
    }
    // «laissé» before an infinitive, its reflexive the direct object («il
    // s'est laissé convaincre»): it agrees with the subject, or stays
    // masculine singular under the spelling reform; no other form stands.
    SArbre* reflechiLaisse = participe->DonneDependantGauche(81);
    if (participe->mot->EstMotFixe(MotFixeLaisser) && SuitUnInfinitif(participe) &&
        (CategorieMot(reflechiLaisse, 108) || CategorieMot(reflechiLaisse, 109))) {
      if (participe->DonneGenreMot() == 1 && participe->DonneNombreMot() == 1) return;
      reflechi = reflechiLaisse;
    } else if (EstPronominal(participe) && !(reflechi = ReflechiAccordant(participe, &sansFonction))) {
      // Beside a direct object after it, the reflexive is the indirect
      // object: the participle stays masculine singular («elle s'est cassé
      // le bras»).
      SArbre* objet = ObjetDirectApres(participe);
      if (objet && !EstDetermineParDeSeul(objet) &&
          EstFormeAccordee(participe))
        participe->SignaleDetection(TypeDetectionArbre("AccordPartPassePronominalAvecCOD_Invariable"), nullptr, 0,
                                    nullptr, &relation);
      return;
    }
    // An always invariable participle has no form to agree in («elles se sont
    // ri de nous»); an agreement ending typed on it is the invariability
    // check's.
    if (participe->mot->AParticipePasseInvariable(0)) return;
    SArbre* sujet = SujetDuVerbe(c, participe, lienParticipe);
    if (!sujet && !ete && (auxiliaire->DonneTraitsVerbaux() & 16)) sujet = SujetDeLInfinitif(c, lienParticipe);
    // The participial clause that complements a noun has that noun for
    // subject («Les candidats ayant été retenus»).
    if (!sujet && lienParticipe && lienParticipe->relation == 225 && lienParticipe->mere &&
        CategorieMot(lienParticipe->mere->noeud, 45))
      sujet = lienParticipe->mere->noeud;
    if (!sujet || PronomSeulAuSingulier(sujet, auxiliaire, participe) || DeterminantEnDesaccord(sujet)) return;
    // The conjugated auxiliary gives a coordinated subject its number («Le directeur ainsi que ses adjoints ont
    // été reçus»): «été» is always singular.
    const Desaccord d = Compare(participe->mot, ImposesParLeSujet(sujet, auxiliaire));
    if (!d.genre && !d.nombre) return;
    if (reflechi && !sansFonction)
      Signale(participe, "AccordPartPasseAvecEtrePronEtCODAGauche", d, true, reflechi, &relation);
    else
      Signale(participe, "AccordPartPasseAvecEtreAvecSujet", d, true, sujet, &relation);
    return;
  }
  if (!auxiliaire->mot->EstMotFixe(MotFixeAvoir)) return;
  // An invariable participle agrees with no object before it («les deux heures
  // qu'a duré le vol»); typed with an agreement ending, read as its one form
  // («ils ont participés»), it is reported here.
  if (participe->mot->AParticipePasseInvariable(0)) {
    if (EstFormeProlongeeParAccord(*participe->mot))
      participe->SignaleDetection(TypeDetectionArbre("AccordPartPasseSansCOD_Invariable"), nullptr, 0, nullptr,
                                  &relation);
    return;
  }
  SArbre* objet = nullptr;
  SArbre* referent = ObjetAGauche(participe, lienParticipe, &objet);
  // An object between the auxiliary and the participle («ils ont tout mangé»,
  // «les prix ont beaucoup augmenté») stands after the verb form: the
  // participle does not agree with it.
  const bool objetApresAuxiliaire = objet && objet == referent && objet->DonneDebut() >= auxiliaire->DonneFin();
  if (referent && !objetApresAuxiliaire) {
    if (referent != objet && EstGroupeEnReliefParCEst(lienParticipe->mere)) return;
    // Heuristic of ours: «voulu», «pu», «dû» with nothing after them, when the antecedent of «que» is the
    // object of another verb, stand for that verb left out («elle a fait tous les efforts qu'elle a voulu»):
    // either agreement stands.
    if (CategorieMot(objet, 126) && lienParticipe->mere->relation == 81 && !SuitUnInfinitif(participe) &&
        (participe->mot->EstMotFixe(MotFixeVouloir) || participe->mot->EstMotFixe(MotFixePouvoir) ||
         participe->mot->EstMotFixe(MotFixeDevoirV)))
      return;
    // «eu» before an infinitive that «à» brings in: the «que» is the infinitive's object («les devoirs
    // qu'il a eu à faire»), the participle stays masculine singular.
    if (CategorieMot(objet, 126) && ArbreEstMotAvoir(participe)) {
      SArbre* infinitif = participe->DonneDependantDroite(84);
      if (infinitif && EstInfinitifIntroduitParA(infinitif)) {
        if (EstFormeAccordee(participe))
          participe->SignaleDetection(TypeDetectionArbre("AccordPartPasseSansCOD_Invariable"), nullptr, 0, nullptr,
                                      &relation);
        return;
      }
    }
    // Heuristic of ours: the measure a verb of price, weight or duration takes is no direct object («les
    // quelques euros qu'il m'a coûté», «les cent kilos qu'il a pesé»); a true object agrees («les efforts que
    // ce travail m'a coûtés»).
    // An agreed participle there is flagged for checking: the measure reading leaves it invariable («les vingt
    // minutes qu'il a courues» → «couru»), an object one would not.
    if (EstDansListe(participe->mot, kListeVerbesDeMesure) &&
        (referent->AInfoFlexionSauf(1703) || referent->AInfoFlexionSauf(1717) || referent->AInfoFlexionSauf(1862) ||
         EstDansListe(referent->mot, kListeNomsDeSomme))) {
      if (EstFormeAccordee(participe)) SignaleComplementDeMesure(participe, objet, &relation);
      return;
    }
    // Heuristic of ours: the weather an impersonal «il a fait» names is no object («la chaleur qu'il a fait»);
    // a «il» that makes a thing has one («la robe qu'il a faite»).
    // Agreed there, it is reported invariable («la chaleur qu'il a faite»).
    if (ArbreEstMotFaireV(participe) && referent->ATrait(4979) &&
        ArbreEstIlMasculinSingulier(participe->DonneDependantGauche(295))) {
      if (EstFormeAccordee(participe))
        participe->SignaleDetection(TypeDetectionArbre("AccordPartPasseAvecAvoirImpers_Invariable"), nullptr, 0,
                                    nullptr, &relation);
      return;
    }
    const Desaccord d = Compare(participe->mot, ImposesParLObjet(referent));
    if (d.genre || d.nombre) Signale(participe, "AccordPartPasseAvecAvoirEtCODAGauche", d, true, objet, &relation);
    return;
  }
  if (objet && !objetApresAuxiliaire) return;
  // A relative «que» read as the participle's complement of time is its
  // measure («les deux heures que j'ai attendu»): flagged as above when agreed.
  if (SArbre* que = participe->DonneDependantGauche(292); CategorieMot(que, 126)) {
    if (EstFormeAccordee(participe)) SignaleComplementDeMesure(participe, que, &relation);
    return;
  }
  // «la fille que j'ai vue»: a «que» read as the conjunction may be the
  // relative pronoun, the object before the participle; not beside a direct
  // object after it («que vous avez passés de bonnes fêtes»).
  // Heuristic of ours: a clause completing an adjective has no antecedent:
  // its «que» is the conjunction («Il est vrai que les prix ont beaucoup
  // augmentés»); nor has one right after the verb it completes («Je sais que
  // les prix ont baissés»).
  SArbre* teteProposition = lienParticipe && lienParticipe->mere ? lienParticipe->mere->noeud : nullptr;
  if (SArbre* que = participe->DonneDependantGauche(103);
      que && CategorieMot(que, 170) && !participe->DonneDependantDroite(81) && !CategorieMot(teteProposition, 51) &&
      !(teteProposition && teteProposition->EstVerbe() && teteProposition->mot &&
        teteProposition->mot->DonneFin() == que->DonneDebut()))
    return;
  // Before an infinitive it governs, the relative «que» heading the clause is
  // the participle's object when it does the infinitive's action («les
  // chanteurs que j'ai entendus chanter»), else the infinitive's («la chanson
  // que j'ai entendu chanter»): either agreement stands.
  // «dû», «voulu» before it are never the «que»'s: they stay masculine singular («les lettres que j'ai dû
  // écrire»).
  if (SArbre* que = participe->DonneDependantGauche(10); que && CategorieMot(que, 126) && SuitUnInfinitif(participe)) {
    if ((participe->mot->EstMotFixe(MotFixeDevoirV) || participe->mot->EstMotFixe(MotFixeVouloir)) &&
        EstFormeAccordee(participe))
      participe->SignaleDetection(TypeDetectionArbre("AccordPartPasseSansCOD_Invariable"), nullptr, 0, nullptr,
                                  &relation);
    return;
  }
  // Heuristic of ours: the «l'a» proposed for «la» («il la vue» → «l'a vue») holds its object, «le» or «la»:
  // a singular participle of either gender agrees with it.
  if (EstAuxiliaireAvecObjetElide(*auxiliaire->mot) && participe->mot->DonneNombre() == 1) return;
  // Without an object before it, the participle of «avoir» stays masculine singular.
  const Mot* w = participe->mot;
  const bool varie = (w->DonneGenre() == 2 && w->VarieEnGenre()) || (w->DonneNombre() == 2 && w->VarieEnNombre());
  if (!varie) return;
  const bool objetApres = objetApresAuxiliaire || participe->DonneDependantDroite(81) != nullptr;
  participe->SignaleDetection(TypeDetectionArbre(objetApres ? "AccordPartPasseAvecAvoirEtCODADroite_Invariable"
                                                            : "AccordPartPasseSansCOD_Invariable"),
                              nullptr, 0, nullptr, &relation);
}

std::uint8_t ContexteAnalyse::EvalueAccordParticipe(Maman* lien, SArbre* verbe, SArbre* pronom, SArbre*, int) {
  // Check only: the participle's gender against what it agrees with.
  SArbre* participe = lien ? lien->noeud : verbe;
  if (!participe || !participe->mot || !participe->mot->EstCategorie(205)) return 0;
  SArbre* auxiliaire = participe->DonneAuxiliaire();
  SArbre* objet = nullptr;
  SArbre* referent = pronom;
  if (!referent && auxiliaire && auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeEtreV))
    referent = SujetDuVerbe(this, participe, lien);
  if (!referent) referent = ObjetAGauche(participe, lien, &objet);
  if (!referent) return 0;
  return Compare(participe->mot, DonneTraitsImposes(referent)).genre ? 1 : 0;
}
