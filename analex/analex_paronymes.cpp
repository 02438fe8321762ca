// The paronym check of the confusion pass: a reading whose word carries a
// confusion trait gets the readings of the look-alike word its ending
// stands for («fatiguant» / «fatigant», «travail» / «travaille»), each with
// the trait's detection, weight and confusion-kind code.

#include <algorithm>
#include <iterator>

#include <boost/container/small_vector.hpp>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
#include "analex/transfert_lectures.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"

namespace {

// What one trait asks of the look-up: the text, the categories the found
// readings must have, their weight, confusion-kind code, origin and
// detection.
struct Paronyme {
  kdt::ChaineN texte;
  std::uint16_t categorie = 0, autreCategorie = 0;
  int pourcentage = 0, code = 0, origine = 2;
  const char* detection = nullptr;
  bool seul = false;  // the partner alone goes where the typed reading stands
};

constexpr const char* kVerbePourNom = "Conf_ProtoInfYER_VE_V";
constexpr const char* kNomPourVerbe = "Conf_ProtoInfYER_V_VE";
constexpr const char* kQuPourC = "Conf_ProtoPartPres_Qu_C";
constexpr const char* kGuPourG = "Conf_ProtoPartPres_Gu_G";
constexpr const char* kEantPourEnt = "Conf_ProtoPartPres_Eant_Ent";
constexpr const char* kAntPourEnt = "Conf_ProtoPartPres_Ant_Ent";
constexpr const char* kConfHomoGeneral = "Conf_HomoGeneral";
constexpr const char* kAdjectifPourAdverbe = "AccordLocAvecAdj_CADVAvecAdj";

kdt::ChaineN Debut(const kdt::ChaineN& s, std::size_t n) { return s.SousChaine(0, n); }

// A determiner, or an adjective that may stand before its noun.
bool EstDeterminantOuAdjectifAvantNom(Mot* m) {
  const std::uint16_t c = m->DonneCategorie();
  return (c >= 53 && c <= 63) || c == 253 || c == 51;
}

// A verb or participle that `verbe` accepts ends where `m` starts, or where
// an adverb just before `m` starts («coûté très chères»).
bool EstApresVerbe(const Mot* m, PredicatMot verbe) {
  const auto v = [verbe](Mot* x) { return (x->EstCategorie(151) || x->EstCategorie(205)) && verbe(x); };
  if (m->TrouveMotAGaucheSelonFonction(v, false, false)) return true;
  const Mot* adverbe = m->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(35); }, false, false);
  return adverbe && adverbe->TrouveMotAGaucheSelonFonction(v, false, false);
}

// A feminine or plural adjective right after a verb (or participle) that
// `verbe` accepts, before no noun it could qualify: the invariable adverb of
// that verb. A noun that agrees with neither its gender nor its number
// («sentaient bonnes ce matin») is no noun it qualifies.
bool AdjectifPourAdverbeApres(const Mot* m, PredicatMot verbe) {
  if (m->DonneCategorie() != 51 || !((m->DonneNombre() & 2) || (m->DonneGenre() & 2))) return false;
  const std::uint8_t genre = m->DonneGenre(), nombre = m->DonneNombre();
  return EstApresVerbe(m, verbe) &&
         !m->TrouveMotADroiteSelonFonction(
             [genre, nombre](Mot* x) {
               return x->EstCategorie(68) ||
                      (x->EstCategorie(45) && (x->DonneGenre() == 0 || (x->DonneGenre() & genre)) &&
                       (x->DonneNombre() == 0 || (x->DonneNombre() & nombre)));
             },
             false, false);
}

// The paronym of `m` for `trait`, or nothing (empty text) when the reading
// meets none of the trait's conditions or its form is too short for them.
Paronyme Construit(const Mot* m, std::uint16_t trait) {
  const kdt::ChaineN& s = m->DonneChaine();
  const std::size_t n = s.Longueur();
  const bool verbe = m->DonneCategorie() == 151;
  const bool pluriel = m->DonneNombre() & 2, feminin = m->DonneGenre() & 2;
  const std::uint8_t modes = m->DonneModes(), temps = m->DonneTemps(), personnes = m->DonnePersonnes();
  const bool finS = n > 0 && s[n - 1] == u's';
  Paronyme r;
  auto fixe = [&r](std::uint16_t b, int p, int k, int o, const char* d) {
    r.categorie = b;
    r.pourcentage = p;
    r.code = k;
    r.origine = o;
    r.detection = d;
  };
  // The form with a final «e» (and its «s») added to its stem of `l` letters.
  auto avecE = [&s](std::size_t l, bool s_) { return Debut(s, l) + kdt::ChaineN(s_ ? "es" : "e"); };
  switch (trait) {
    case 1426:
      if (verbe) {
        const std::size_t l = finS ? n - 1 : n;
        if (l >= 2 && s[l - 2] == u'l') r.texte = Debut(s, l - 2) + kdt::ChaineN(finS ? "s" : "");
        fixe(45, 75, 0, 3, kVerbePourNom);
      } else if (!pluriel && n > 0) {
        r.texte = s + kdt::ChaineN(std::u16string(1, s[n - 1])) + kdt::ChaineN("e");
        fixe(151, 75, 0, 2, kNomPourVerbe);
      }
      break;
    case 1427:
      if (verbe) {
        if ((modes & 1) && (temps & 1) && (personnes & 6) && n >= 3) {
          const std::size_t l = finS ? n - 2 : n - 1;
          if (s[l - 1] == u'i') r.texte = Debut(s, l);
          fixe(45, 65, 0, 2, kVerbePourNom);
        }
      } else {
        const std::size_t l = pluriel && n > 0 ? n - 1 : n;
        if (l >= 1 && s[l - 1] == u'i') r.texte = Debut(s, l) + kdt::ChaineN("e");
        fixe(151, 65, 21, 2, kNomPourVerbe);
      }
      break;
    case 1428:
      if (verbe) {
        // Heuristic of ours: a present third person plural in «-ent» typed for
        // the noun in «-ant» of its word («ce restaurent» for «restaurant»).
        if ((modes & 3) && (temps & 1) && (personnes & 4) && pluriel && !(modes & 32) && n >= 6 &&
            s.TerminePar("ent") && !m->EstOrigineEntre1Et5(false)) {
          r.texte = Debut(s, n - 3) + kdt::ChaineN("ant");
          fixe(45, 75, 0, 3, kConfHomoGeneral);
          break;
        }
        if (!(modes & 32) || m->EstOrigineEntre1Et5(false) || n < 5) break;
        fixe(45, 95, 0, 2, nullptr);
        r.autreCategorie = 51;
        if (s[n - 4] == u'u') {
          kdt::ChaineN radical = Debut(s, n - 4);
          r.detection = kGuPourG;
          if (s[n - 5] == u'q') {
            radical = Debut(s, n - 5) + kdt::ChaineN("c");
            r.detection = kQuPourC;
          }
          r.texte = radical + kdt::ChaineN("ant");
        } else if (s[n - 4] == u'e') {
          r.texte = Debut(s, n - 4) + kdt::ChaineN("ent");
          r.detection = kEantPourEnt;
        } else {
          r.texte = Debut(s, n - 3) + kdt::ChaineN("e") + s.SousChaine(n - 2);
          r.detection = kAntPourEnt;
        }
      } else if (!feminin) {
        const std::size_t l = pluriel ? n - 1 : n;
        if (n < 5 || l < 5) break;
        const std::size_t i = l - 4;
        fixe(151, 95, 2, 2, nullptr);
        if (s[i] == u'c') {
          r.texte = Debut(s, i) + kdt::ChaineN("quant");
          r.detection = kQuPourC;
        } else if (s[i] == u'g') {
          r.texte = Debut(s, i) + kdt::ChaineN("guant");
          r.detection = kGuPourG;
        } else {
          r.texte = Debut(s, i) + kdt::ChaineN(std::u16string(1, s[i])) + kdt::ChaineN("ant");
          r.detection = kAntPourEnt;
          r.pourcentage = 50;
          r.origine = 3;
        }
      }
      break;
    case 3462:
      if (verbe && (s.TerminePar("e") || s.TerminePar("es"))) {
        const std::size_t l = finS ? n - 1 : n;
        r.texte = Debut(s, l - 1) + kdt::ChaineN(finS ? "s" : "");
        fixe(45, 75, 0, 3, kVerbePourNom);
      } else if (!verbe && !pluriel) {
        r.texte = s + kdt::ChaineN("e");
        fixe(151, 75, 24, 2, kNomPourVerbe);
      }
      break;
    case 3463:
      if (verbe) {
        if ((modes & 16) && (temps & 1) && n >= 2) {
          r.texte = Debut(s, n - 2) + kdt::ChaineN("ée");
          fixe(45, m->ADrapeauLexieVerbe() ? 50 : 30, 28, 3, kVerbePourNom);
        }
      } else if (m->DonneCategorie() == 205) {
        if (!feminin) {
          r.texte = avecE(finS ? n - 1 : n, finS);
          fixe(45, m->ADrapeauLexieVerbe() ? 75 : 50, 0, 2, kVerbePourNom);
        }
      } else if (m->DonneCategorie() == 45) {
        if (m->EstMotFixe(MotFixeDuree) &&
            (m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstCategParentheseEtLexie58, false, false) ||
             m->TrouveMotADroite(EstCategDeuxPoints, false, false)))
          break;
        const std::size_t l = pluriel ? n - 1 : n;
        if (n >= 1 && l >= 2) r.texte = Debut(s, l - 2) + kdt::ChaineN("er");
        fixe(151, 30, 28, 3, kVerbePourNom);
      }
      break;
    case 3464:
      // The noun only where a noun group is open: after a determiner or an
      // adjective before the noun («ma venu», «sa prochaine venu»); a
      // detached participle («Les marins, venus de Norvège, …») keeps its
      // verb alone.
      if (m->DonneCategorie() == 205 && m->DonneGenre() == 1 &&
          m->TrouveMotAGauche(EstDeterminantOuAdjectifAvantNom, false, false)) {
        r.texte = avecE(finS ? n - 1 : n, finS);
        fixe(45, 75, 0, 2, kVerbePourNom);
      }
      break;
    case 3688:
      if (verbe) {
        if ((modes & 1) && (temps & 1) && (m->DonneNombre() & 1) && ((personnes & 4) || personnes == 2)) {
          const std::size_t l = (personnes & 4) ? 3 : 4;
          if (n > l) r.texte = Debut(s, n - l) + kdt::ChaineN(personnes == 2 ? "cs" : "c");
          fixe(45, 50, 0, 3, kVerbePourNom);
        }
      } else if (m->DonneCategorie() == 45) {
        const bool deux = m->DonneNombre() == 2;
        const std::size_t l = deux ? 2 : 1;
        if (n > l) r.texte = Debut(s, n - l) + kdt::ChaineN(deux ? "ques" : "que");
        fixe(151, 50, 0, 3, kVerbePourNom);
      }
      break;
    case 3838:
      if (verbe && (modes & 16) && (temps & 1) && n >= 2) {
        r.texte = Debut(s, n - 2) + kdt::ChaineN("é");
        fixe(45, 50, 29, 3, kVerbePourNom);
      }
      break;
    case kTraitPlurielPourMotEnEs:
      // Not after a word of its noun group: «les prés», «deux dés», «aux dés»;
      // a verb there is no such word even with another reading («est»).
      if (m->DonneCategorie() == 45 && pluriel && n >= 3 && s[n - 2] == u'\u00E9' && finS &&
          (!m->TrouveMotAGauche(
               [](Mot* x) {
                 return x->EstCategorie(53) || x->EstCategorie(51) || x->EstCategorie(6) || x->EstCategorie(4) ||
                        EstCategNombre69(x);
               },
               false, false) ||
           m->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(151) || x->EstCategorie(206); }, false, false))) {
        r.texte = Debut(s, n - 2) + kdt::ChaineN(u"\u00E8s");
        fixe(0, 75, 0, 3, kConfHomoGeneral);
      }
      break;
    case kTraitAdjectifPourAdverbeDePrix:
      // «Les fraises coûtent chères», «m'ont coûté très chères»: «cher».
      if (AdjectifPourAdverbeApres(m, [](Mot* x) { return x->ATrait(4221); })) {
        r.texte = m->DonneLemme();
        fixe(35, 100, 0, 3, kAdjectifPourAdverbe);
      }
      break;
    case kTraitAdjectifPourAdverbeApresSentir:
      // «Les roses sentent bonnes»: «bon». Not after a clitic: «Elles se
      // sentent bonnes» is an attribute.
      if (AdjectifPourAdverbeApres(m, [](Mot* x) {
            return x->ATrait(kTraitAdjectifPourAdverbeApresSentir) &&
                   !x->TrouveMotAGauche([](Mot* y) { return y->EstCategorie(108); }, false, false);
          })) {
        r.texte = m->DonneLemme();
        fixe(35, 100, 0, 3, kAdjectifPourAdverbe);
      }
      break;
    default:
      break;
  }
  return r;
}

// Heuristic of ours: «foi» stands for «fois» after «chaque», «quelques»,
// «plusieurs», «maintes», an ordinal or «seul» that no possessive opens
// («la dernière foi», «une seule foi», not «sa seule foi»), in «il était une
// foi», and before «de plus» ending its group («une foi de plus», not «de
// plus en plus» nor «de plus d’un»): faith is hardly counted. An adjective
// after it that may qualify it («la première foi chrétienne») keeps faith.
// Elsewhere «fois» is no partner of «foi»: a numeral before it has its own
// agreement check («trois foi»).
bool EstPlaceDeFois(const Mot* m) {
  if (m->TrouveMotADroiteSelonFonction(
          [](Mot* x) {
            return x->EstCategorie(51) && (x->DonneGenre() == 0 || (x->DonneGenre() & 2)) &&
                   (x->DonneNombre() == 0 || (x->DonneNombre() & 1));
          },
          false, false))
    return false;
  // A possessive determiner carries its possessor's person (attribute 442).
  const auto possessif = [](Mot* x) { return x->EstCategorie(53) && x->DonneAttribut442() != 0; };
  // «premier» and «second» are ordinals too: their adjective readings go
  // with the ordinal one; «chaque», «plusieurs» and «maintes» with their
  // determiner one, «quelque» with its determiner or adverb one («quelque
  // fois» for «quelquefois»).
  const auto compte = [possessif](Mot* x) {
    if (x->EstCategorie(75) || x->EstMotFixe(MotFixeDernierAdj) || x->EstMotFixe(MotFixeProchain) ||
        x->EstMotFixe(MotFixeSeulAdj))
      return !x->TrouveMotAGaucheSelonFonction(possessif, false, false);
    return x->EstMotFixe(MotFixeChaque) || x->EstMotFixe(MotFixeQuelqueDet) || x->EstMotFixe(MotFixeQuelqueAdv) ||
           x->EstMotFixe(MotFixePlusieursDet) || x->EstMotFixe(MotFixeMaint);
  };
  if (m->TrouveMotAGaucheSelonFonction(compte, false, false)) return true;
  const auto estTexte = [](std::u16string_view t) {
    return [t](Mot* x) { return x->DonneChaineTexte().Vue() == t; };
  };
  if (const Mot* une = m->TrouveMotAGaucheSelonFonction(estTexte(u"une"), false, false))
    if (const Mot* etait = une->TrouveMotAGaucheSelonFonction(estTexte(u"était"), false, false))
      if (etait->TrouveMotAGaucheSelonFonction(
              [](Mot* x) { return x->DonneChaineTexte().Vue() == u"il" || x->DonneChaineTexte().Vue() == u"Il"; },
              false, false))
        return true;
  const Mot* de = m->TrouveMotADroiteSelonFonction(estTexte(u"de"), false, false);
  const Mot* plus = de ? de->TrouveMotADroiteSelonFonction(estTexte(u"plus"), false, false) : nullptr;
  return plus && !plus->TrouveMotADroiteSelonFonction(
                     [](Mot* x) { return x->EstCategorie(45) || x->EstCategorie(5) || x->EstCategorie(6) ||
                                         x->EstCategorie(4) || x->EstCategorie(53) || x->EstCategorie(35); },
                     false, false);
}

// Heuristic of ours: «censé» that no infinitive follows (a punctuation
// mark or «de» right after it) stands for «sensé» after a degree adverb
// («une décision très censée», «pas très censé de partir») or a noun
// («des propos censés»); «le train censé partir» keeps it.
bool EstPlaceDeSense(const Mot* m) {
  const auto fin = [](Mot* x) {
    return x->EstCategorie(180) || x->EstCategorie(184) || x->DonneChaineTexte().Vue() == u"de";
  };
  if (!m->TrouveMotADroiteSelonFonction(fin, false, false)) return false;
  // «pas» is no degree here: «ce n'est pas censé» is elliptical.
  return m->TrouveMotAGaucheSelonFonction(
             [](Mot* x) { return x->EstCategorie(35) && x->ATrait(374) && !EstMotPasAdvNeg(x); }, false, false) ||
         m->TrouveMotAGaucheSelonFonction([](Mot* x) { return x->EstCategorie(45); }, false, false);
}

// The placement tests a partner may name after «@» in the trait's text
// («fois:45@compte»): where its test holds, that partner alone goes where
// the typed reading stands; elsewhere it is no partner.
struct TestDePlace {
  std::u16string_view nom;
  bool (*test)(const Mot*);
};
constexpr TestDePlace kTestsDePlace[] = {{u"compte", EstPlaceDeFois}, {u"qualifie", EstPlaceDeSense}};

// The paronym of `m` for one partner of its trait kTraitPartenaireHomophone
// («sensé» for «censé»): the partner's lemma with the typed form's ending
// past its own lemma («sensées» → «censées»).
Paronyme ConstruitPartenaire(const Mot* m, std::u16string_view partenaire) {
  Paronyme r;
  const kdt::ChaineN& s = m->DonneChaine();
  const kdt::ChaineN& lemme = m->DonneLemme();
  if (partenaire.empty() || !s.CommencePar(lemme)) return r;
  if (const std::size_t arobase = partenaire.find(u'@'); arobase != std::u16string_view::npos) {
    const std::u16string_view nom = partenaire.substr(arobase + 1);
    partenaire = partenaire.substr(0, arobase);
    const auto t = std::find_if(std::begin(kTestsDePlace), std::end(kTestsDePlace),
                                [nom](const TestDePlace& x) { return x.nom == nom; });
    // An unknown name, like a test that fails, makes no partner.
    if (t == std::end(kTestsDePlace) || !t->test(m)) return r;
    r.seul = true;
  }
  // A noun's partner is an adjective («salle» for «sale»), unless the
  // text names its category after a colon («lieue» for «lieu:45»).
  std::uint16_t categorie = m->DonneCategorie() == 45 ? 51 : m->DonneCategorie();
  if (const std::size_t deuxPoints = partenaire.find(u':'); deuxPoints != std::u16string_view::npos) {
    categorie = 0;
    for (char16_t ch : partenaire.substr(deuxPoints + 1))
      if (ch >= u'0' && ch <= u'9') categorie = static_cast<std::uint16_t>(categorie * 10 + (ch - u'0'));
    partenaire = partenaire.substr(0, deuxPoints);
    if (categorie == 0 || partenaire.empty()) return r;
  }
  r.texte.Assigne(partenaire, s.Vue().substr(lemme.Longueur()));
  r.categorie = categorie;
  r.pourcentage = r.seul ? 100 : 50;
  r.origine = 3;
  r.detection = kConfHomoGeneral;
  return r;
}

}  // namespace

void Analex::VerifieParonyme(Mot* lecture, std::uint16_t trait) {
  // `autreMot`: only the readings of another word than the typed one
  // («fois» is also the plural of «foi»).
  const auto installe = [this, lecture](const Paronyme& p, bool autreMot) {
    // An empty text (a condition met but not the letters it needs) finds no
    // reading: it is not looked up.
    if (p.texte.EstVide() || !p.detection) return;
    kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
    ListeMots& trouvees = *listeTrouvees;
    CreeMotsPourChaine(trouvees, p.texte, false, false, false, false, 9, false, 6);
    for (Mot* m : trouvees) {
      // Category 0: every reading of the text.
      if ((p.categorie != 0 && m->DonneCategorie() != p.categorie &&
           (p.autreCategorie == 0 || m->DonneCategorie() != p.autreCategorie)) ||
          (autreMot && m->DonneNoMot() == lecture->DonneNoMot())) {
        delete m;
        continue;
      }
      m->RemplaceChaines(lecture->DonneDebut(), lecture->DonneFin());
      TransmetsInfoMots(lecture, nullptr, m, 0, true, static_cast<std::uint16_t>(p.origine), nullptr);
      m->MetsEspaceApres(lecture->DonneDrapeauxMorpho30(), lecture->DonneTypeEspaceApres());
      m->AppliquePourcentage(p.pourcentage);
      m->MetsCodeFormeVerbale(p.code);
      // The typed reading, which the confusion message names.
      m->MetsLectureSource(lecture);
      AjouteDetectionLexicale(*m, p.detection);
      RetireLectureEquivalente(m);
      if (!AjouteLecture(m)) delete m;
    }
  };
  if (trait != kTraitPartenaireHomophone) {
    installe(Construit(lecture, trait), false);
    return;
  }
  // The trait's text: one partner, or several separated by «|»
  // («foie:45|fois:45@compte»), on a kept buffer.
  kdt::TexteEmprunte lu;
  if (!lecture->EcritTexteTrait(trait, 3, *lu)) return;
  const std::u16string_view texte = lu->Vue();
  boost::container::small_vector<Paronyme, 2> partenaires;
  bool seul = false;  // a partner that alone goes where the typed reading stands
  for (std::u16string_view reste = texte; !reste.empty();) {
    const std::size_t barre = reste.find(u'|');
    Paronyme p = ConstruitPartenaire(lecture, reste.substr(0, barre));
    if (!p.texte.EstVide()) {
      seul = seul || p.seul;
      partenaires.push_back(std::move(p));
    }
    reste = barre == std::u16string_view::npos ? std::u16string_view() : reste.substr(barre + 1);
  }
  for (const Paronyme& p : partenaires)
    if (p.seul || !seul) installe(p, true);
  // Heuristic of ours: where only a partner goes, the typed reading gives
  // way to it.
  if (seul) ElimineLecture(lecture, [](Mot*) { return true; }, true, false, false, false, false);
}

void Analex::RetireLectureEquivalente(const Mot* nouvelle) {
  Mot* autre = TrouveVarianteMemeFin(
      nouvelle, nouvelle->DonneDebut(), nouvelle->DonneFin(), 10, [](Mot*) { return true; }, false);
  if (autre && autre->DonneNoMot() == nouvelle->DonneNoMot() && autre->DonneDebut() == nouvelle->DonneDebut() &&
      autre->DonneFin() == nouvelle->DonneFin())
    RetireLecture(autre);
}
