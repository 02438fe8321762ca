// Respelling of wrong endings and prefixes from a fixed table: «chantont»
// read as «chantons», «informassions» as «informations», «st-Jean» as
// «saint-Jean»; each kept reading carries its row's detection.
#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/propositions_position.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"

namespace {

using kdt::ChaineN;
namespace UC = kdt::UniCaractere;

// What the token tests are given.
struct Jeton {
  const Analex& a;
  int position;
  int longueur;  // token length
  int garde;     // stem length (endings) or pattern length (prefixes)
  bool majuscule;
};

enum TestJeton { T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15 };
enum TestLecture {
  R0,
  RAny,
  R2,
  R3,
  R4,
  R5,
  R6,
  R6b,
  R10,
  R17,
  R18,
  R19a,
  R19b,
  R19c,
  R20,
  R22,
  R31,
  RNom0,
  RNom1,
  RNom30,
  RPS,
  RPasPP,
  RPP208,
  RInf
};
enum Action {
  AOns,
  APPPlur,
  AAssions,
  AFutur,
  AGeneral89,
  AEz,
  APS,
  AImparfait,
  APartPres,
  AConfGeneral,
  AEFinal,
  AEEAccent,
  AGeneral,
  APPCree,
  APP,
  AIsIt,
  ATions,
  AOye,
  APartPresYent,
  AInfinitif,
  AGeneral128,
  ASaint
};

struct Ligne {
  bool terminaison;
  std::u16string_view motif, remplacement;
  TestJeton testJeton;
  TestLecture testLecture;
  int code;
  Action action;
};

#define VERBULE_LIGNE(t, m, r, tj, tl, c, ac) Ligne{t == 1, m, r, tj, tl, c, ac},
#include "analex/substitutions_terminaisons.inc"
const Ligne kTable[] = {VERBULE_LIGNES_SUBSTITUTIONS(VERBULE_LIGNE)};
static_assert(std::size(kTable) == 42);
#undef VERBULE_LIGNE
static_assert(std::size(kTable) == 42);

// The longest motif of the table, counted once.
const std::size_t kLongueurMotifMax = [] {
  std::size_t n = 0;
  for (const Ligne& l : kTable) n = std::max(n, l.motif.size());
  return n;
}();

// The rows a token may match, as bits of kTable: an ending row needs the
// token's last code unit to be its pattern's last one, a prefix row the
// token's first code unit to be its pattern's first one (a token's last
// letter leaves a few rows at most).
struct IndexLignes {
  std::vector<std::pair<char16_t, std::uint64_t>> fins, debuts;
  static std::uint64_t Cherche(const std::vector<std::pair<char16_t, std::uint64_t>>& v, char16_t c) {
    for (const auto& [x, bits] : v)
      if (x == c) return bits;
    return 0;
  }
};
static_assert(std::size(kTable) <= 64);

const IndexLignes& LignesParCaractere() {
  static const IndexLignes index = [] {
    IndexLignes r;
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
      const Ligne& l = kTable[i];
      auto& v = l.terminaison ? r.fins : r.debuts;
      const char16_t c = l.terminaison ? l.motif.back() : l.motif.front();
      auto it = std::find_if(v.begin(), v.end(), [c](const auto& e) { return e.first == c; });
      if (it == v.end()) it = v.insert(v.end(), {c, 0});
      it->second |= std::uint64_t{1} << i;
    }
    return r;
  }();
  return index;
}

}  // namespace

// Token and reading tests, actions of the table (members: they read the lattice).
namespace {

bool EstNom(const Mot* m) { return m->EstCategorie(45); }
bool EstVerbeDeuxiemePersonnePluriel(const Mot* m) {
  return m->EstVerbe() && m->DonnePersonnes() == 2 && m->DonneNombre() == 2;
}
// A past participle that may also be read as an adjective.
bool PeutEtreParticipe(const Mot* m) { return m->EstCategorie(205); }
bool SansTraits66Ni69(const Mot* m) { return !m->ATraitLexical66() && !m->ATraitLexical69(); }
bool EstNomSansTraitsExclus(const Mot* m) {
  static constexpr int kTraits[] = {105, 4289, 3167, 3168, 106, 3166};
  return !m->EstAbreviation(false) &&
         std::none_of(std::begin(kTraits), std::end(kTraits), [&](int t) { return m->ATrait(t); });
}

}  // namespace

void EssaieSubstitutionsTerminaisons(Analex& a, const TexteDePosition& texteIci) {
  const int position = texteIci.position;
  PhraseImpl* phrase_ = a.DonnePhrase();
  if (!phrase_ && !a.EstEnModeMotSeul()) return;
  const int etat_ = a.Etat(), debutSegment_ = a.DonneDebutSegment(), finSegment_ = a.DonneFinSegment();
  const int finPlage_ = finSegment_;
  const int lg0 = a.DonneLgJeton(position);
  if (lg0 <= 0) return;
  const int o = a.DonneDebutJetonDansTexte(position);
  // The rows whose pattern's end (or start) the token has; every row when
  // the working text does not hold the whole token.
  std::uint64_t lignes = ~std::uint64_t{0};
  {
    const std::u16string_view t = a.DonneTexteTravail().Vue();
    if (o >= 0 && static_cast<std::size_t>(o) + static_cast<std::size_t>(lg0) <= t.size()) {
      const IndexLignes& index = LignesParCaractere();
      lignes = IndexLignes::Cherche(index.fins, t[static_cast<std::size_t>(o + lg0 - 1)]) |
               IndexLignes::Cherche(index.debuts, t[static_cast<std::size_t>(o)]);
      if (lignes == 0) return;
    }
  }
  // Copies, as the look-ups below re-enter the analyser, which replaces its
  // texts; bounded by what a line reads (its pattern, then the run of letters
  // after it) so that the cost stays flat in a long segment.
  const std::u16string_view origine = texteIci.suite;
  const std::size_t limite = std::min(origine.size(), texteIci.limite);
  std::size_t etendue = std::min(limite, kLongueurMotifMax);
  while (etendue < limite && (UC::EstLettre(origine[etendue]) || EstTiretOuTDU(origine[etendue]))) ++etendue;
  etendue = std::max(etendue + 1, static_cast<std::size_t>(lg0));
  const std::u16string_view texteTravail =
      std::u16string_view(a.DonneTexteTravail().U16())
          .substr(std::min(static_cast<std::size_t>(o), a.DonneTexteTravail().Longueur()));
  const std::u16string_view avantCopieTravail = texteTravail.substr(0, etendue);
  // The rows whose pattern the token ends (or starts) with, told on the texts
  // before their copy: most tokens match none and leave here.
  {
    const std::u16string_view tape = avantCopieTravail.substr(0, static_cast<std::size_t>(lg0));
    constexpr std::uint64_t kToutesLignes = (std::uint64_t{1} << std::size(kTable)) - 1;
    std::uint64_t motifs = 0;
    for (std::uint64_t reste = lignes & kToutesLignes; reste != 0; reste &= reste - 1) {
      const int k = std::countr_zero(reste);
      const Ligne& l = kTable[static_cast<std::size_t>(k)];
      const std::size_t lm = l.motif.size();
      // (The motif's last or first code unit refuses most rows before the compare.)
      if (l.terminaison ? lm >= tape.size() || (lm != 0 && tape.back() != l.motif.back()) ||
                              tape.substr(tape.size() - lm) != l.motif
                        : lm >= avantCopieTravail.size() || (lm != 0 && avantCopieTravail.front() != l.motif.front()) ||
                              avantCopieTravail.substr(0, lm) != l.motif)
        continue;
      motifs |= std::uint64_t{1} << k;
    }
    lignes = motifs;
    if (lignes == 0) return;
  }
  // The rows mend the endings of French words: a token with a digit is a
  // name or a code («j2ee», «mp3»), kept as typed.
  if (a.ChiffreDansJeton(position)) return;
  // (On the stack for the usual lengths.)
  using Copie = boost::container::small_vector<char16_t, 64>;
  const std::u16string_view avantCopieTape = origine.substr(0, etendue);
  const Copie copieTravail(avantCopieTravail.begin(), avantCopieTravail.end());
  const Copie copieTapeSegment(avantCopieTape.begin(), avantCopieTape.end());
  const std::u16string_view travail(copieTravail.data(), copieTravail.size());
  const std::u16string_view tape = travail.substr(0, static_cast<std::size_t>(lg0));
  const std::u16string_view tapeSegment(copieTapeSegment.data(), copieTapeSegment.size());
  const int habilete = a.DonneReglagesFR() ? a.DonneReglagesFR()->Entier(reglages_fr::pos::kAuteurHabilete) : 0;
  const ListeMots& ici = a.LecturesParDebut(position);
  auto actif = [&](const Mot* m) { return EstLectureActive(a, m, false); };
  auto retenue = [&](const Mot* m) { return EstLectureActive(a, m, true); };
  auto aucuneIci = [&](auto&& p) {
    return std::none_of(ici.begin(), ici.end(), [&](Mot* m) { return actif(m) && p(m); });
  };
  auto finitIci = [&](auto&& p) {
    return std::any_of(a.LecturesParFin(position).begin(), a.LecturesParFin(position).end(),
                       [&](Mot* m) { return p(m); });
  };
  auto testeJeton = [&](TestJeton t, int garde, bool majuscule) {
    switch (t) {
      case T0:
        return true;
      case T1: {
        if (etat_ < 5 || position <= debutSegment_ || position > finSegment_) return true;
        int avecLectures = 0;
        for (int i = position; i > debutSegment_ && avecLectures < 3; --i) {
          for (Mot* m : a.LecturesParFin(i))
            if (m->EstMotNousPronPers452OuNsPronPers453() || m->EstMotNousPronPers1397OuNsPronPers1399()) return false;
          if (!a.LecturesParFin(i).empty()) ++avecLectures;
        }
        return true;
      }
      case T5:
      case T2: {
        const bool t5 =
            garde >= 4 && aucuneIci([](Mot* m) { return m->EstVerbe() && !m->EstOrigineEntre1Et5(false); }) &&
            aucuneIci([](Mot* m) { return (m->EstVerbe() || m->EstCategorie(206)) && (m->DonneTemps() & 16); });
        return t == T5 ? t5 : t5 && habilete == 0;
      }
      case T3:
      case T4: {
        if (majuscule || lg0 < 4) return false;
        if (!aucuneIci([](Mot* m) { return EstNom(m) && SansTraits66Ni69(m); })) return false;
        if (etat_ > 4 && finitIci([&](Mot* m) { return retenue(m) && m->EstCategorie(176); })) return false;
        if (finitIci([](Mot* m) { return m->EstCategorie(53) && !m->EstDrapeauMorpho4(); })) return true;
        if (t == T4 && finitIci([](Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m); })) return true;
        return finitIci([&](Mot* m) {
          if (!(m->EstCategorie(51) || m->EstCategorie(52))) return false;
          const auto& avant = a.LecturesParFin(m->DonneDebut());
          return std::any_of(avant.begin(), avant.end(), [](Mot* d) { return d->EstCategorie(53); });
        });
      }
      case T6:
        return !majuscule;
      case T7:
        return habilete != 2 && std::any_of(ici.begin(), ici.end(), [&](Mot* m) {
                 return retenue(m) && m->EstCategorie(51) && m->DonnePourcentage() > 77;
               });
      case T8:
        return habilete != 2 && !majuscule &&
               std::any_of(ici.begin(), ici.end(), [&](Mot* m) { return retenue(m) && m->EstVerbe(); });
      case T9:
        return garde >= 3 && aucuneIci([](Mot*) { return true; });
      case T10:
        return habilete != 2 && garde >= 3 &&
               std::none_of(ici.begin(), ici.end(), [&](Mot* m) { return retenue(m) && m->EstVerbe(); });
      case T11:
        return std::any_of(ici.begin(), ici.end(), [&](Mot* m) {
          return retenue(m) && m->EstVerbe() && m->DonnePersonnes() == 1 && m->DonneNombre() == 2;
        });
      case T12:
        // Heuristic of ours: a stem of one or two letters too («voyent», «ayent»).
        return garde >= 1 && aucuneIci([](Mot* m) { return m->EstVerbe() && SansTraits66Ni69(m); }) &&
               aucuneIci([](Mot* m) { return EstNom(m) && SansTraits66Ni69(m); });
      case T13:
        return garde >= 2 &&
               aucuneIci([](Mot* m) { return (m->EstVerbe() || m->EstCategorie(206)) && m->DonneModes() == 32; });
      case T14:
        return garde >= 3 && aucuneIci([](Mot* m) { return m->EstCategorie(205) || m->EstCategorie(207); });
      case T15:
        return garde >= 2 && aucuneIci([](Mot* m) { return m->EstVerbe(); }) && aucuneIci([](Mot* m) {
                 return (m->EstCategorie(205) || m->EstCategorie(207)) && !m->EstDrapeau25() &&
                        !m->EstOrigineEntre1Et6(false);
               });
    }
    return false;
  };
  // Reading tests: true keeps the reading; `marque` sets origin 1 and the code.
  auto testeLecture = [&](TestLecture t, Mot* m, int code) {
    // The row's verb-form code is for the later passes, which keep no
    // field for it yet: the origin alone is set.
    (void)code;
    auto marque = [&] { m->MetsOrigine(1); };
    auto siPasse = [&](bool ok) {
      if (ok) marque();
      return ok;
    };
    const bool verbe = m->EstVerbe();
    const unsigned modes = m->DonneModes(), temps = m->DonneTemps(), personnes = m->DonnePersonnes(),
                   nombre = m->DonneNombre(), genre = m->DonneGenre();
    switch (t) {
      case RAny:
        return true;
      case R3:
        return siPasse(m->EstCategorie(205) && genre == 1);
      case R6b:
        return siPasse(EstVerbeDeuxiemePersonnePluriel(m) && temps != 4);
      case R10:
        return siPasse((verbe && (modes & 1) && nombre == 1 && (temps & 9)) || (m->EstCategorie(205) && genre == 1));
      case R17:
        return siPasse(verbe && ((modes == 1 && temps == 2) || (modes == 4 && temps == 1)) &&
                       (personnes == 4 || (nombre == 1 && (personnes & 1))));
      case R20:
        return siPasse(temps == 4 && personnes == 1 && nombre == 1);
      case R31:
        return siPasse(EstNom(m) &&
                       std::any_of(a.LecturesParFin(position).begin(), a.LecturesParFin(position).end(), [](Mot* g) {
                         return g->EstCategorie(53) || EstCategAdjectif51OuParticipePasse208(g);
                       }));
      case RNom0:
        return siPasse((EstNom(m) || m->EstCategorie(35)) && EstNomSansTraitsExclus(m));
      case RNom1:
        return siPasse(EstNom(m) && EstNomSansTraitsExclus(m));
      case RPasPP:
        return siPasse(!m->EstCategorie(205) && !m->EstCategorie(208));
      default:
        break;
    }
    marque();
    switch (t) {
      case R0:
        return true;
      case R2:
        return verbe && modes == 32;
      case R4:
        return m->EstCategorie(205) && genre == 1 && !m->EstDrapeau25();
      case R5:
        return m->EstCategorie(205) && genre == 2 && nombre == 2 && !m->EstDrapeau25();
      case R6:
        return EstVerbeDeuxiemePersonnePluriel(m);
      case R18:
        return verbe && personnes == 1 && nombre == 2 && !m->EstDrapeau25() && temps != 4;
      case R19a:
        return verbe && personnes == 4 && nombre == 2;
      case R19b:
        return verbe && (personnes & 5) && nombre == 1;
      case R19c:
        return verbe && personnes == 2 && nombre == 1;
      case R22:
        return true;
      case RNom30:
        return EstNom(m);
      case RPS:
        return verbe && temps == 8 && personnes == 4 && nombre == 2;
      case RPP208:
        return m->EstCategorie(208);
      case RInf:
        return verbe && modes == 16 && temps == 1;
      default:
        return false;
    }
  };
  auto selonVoisines = [&](Mot* m) {
    bool autreActive = false;
    for (Mot* r : a.LecturesParDebut(m->DonneDebut())) {
      if (r == m || !actif(r)) continue;
      if (r->DonneNoMot() != m->DonneNoMot() && r->DonneAttributOctet() == 0 && r->DonnePourcentage() >= 100) {
        m->MetsPourcentage(64);
        return;
      }
      autreActive = true;
    }
    if (autreActive) m->MetsPourcentage(96);
  };
  auto copieParticipe = [&](Mot* m) {
    if (!PeutEtreParticipe(m)) return;
    Mot* c = m->Clone(&a, 0);
    if (!c) return;
    c->MetsCategorie(208);
    if (!a.AjouteLecture(c)) delete c;
  };
  auto agit = [&](Action action, Mot* m) {
    struct Effet {
      Action action;
      const char* detection;
      int pourcentage;  // -1 unchanged, -2 by the neighbours
    };
    static constexpr Effet kEffets[] = {
        {AOns, "Conjug_1rePP_Ons", -1},
        {APPPlur, "Conjug_PPPlur_PasEnt", 89},
        {AAssions, "Ortho_ASSIONS_ATIONS", 128},
        {AFutur, "Conjug_Futur1rePS", -2},
        {AGeneral89, "Ortho_General", 89},
        {AEz, "Conjug_2ePP_Ez", -2},
        {APS, "Conjug_PasseSimple_3ePP", -2},
        {AImparfait, "Conjug_Imparfait", -2},
        {APartPres, "Conjug_PartPres_PasEnt", 128},
        {AConfGeneral, "Conjug_ConfGeneral", 77},
        {AEFinal, "Ortho_E_Final_Nom", -1},
        {AEEAccent, "Conjug_PP_EE_Accent", -2},
        {AGeneral, "Ortho_General", -2},
        {APPCree, "Conjug_PP_Cree", -1},
        {APP, "Conjug_PP", -2},
        {AIsIt, "Conjug_IS_IT_PasIE", -2},
        {ATions, "Ortho_TIONS_SSION", -1},
        {AOye, "Conjug_OYE_OIE", 109},
        {APartPresYent, "Conjug_PartPres_PasYent", -2},
        {AInfinitif, "Conjug_Infinitif", -1},
        {AGeneral128, "Ortho_General", 128},
    };
    if (action == ASaint) {
      m->MetsDrapeau25(true);
      m->MetsTraitLexical20(false);
      for (Mot* id : a.TrouveToutCategA(84, m->DonneDebut(), m->DonneFin(), false, m, false)) id->MetsEtat(1);
      return;
    }
    for (const Effet& e : kEffets) {
      if (e.action != action) continue;
      // The gate's spelling detection gives way to the row's.
      m->Detections(0).clear();
      AjouteDetectionLexicale(*m, e.detection);
      m->MetsDrapeau25(true);
      if (e.pourcentage >= 0) m->MetsPourcentage(static_cast<std::uint8_t>(e.pourcentage));
      if (e.pourcentage == -2) selonVoisines(m);
      if (action == AIsIt) m->MetsOrigine(1);
      if (action == APPPlur || action == APP) copieParticipe(m);
      return;
    }
  };

  // The rows whose pattern matched, in table order.
  for (std::uint64_t reste = lignes; reste != 0; reste &= reste - 1) {
    const Ligne& l = kTable[static_cast<std::size_t>(std::countr_zero(reste))];
    const std::size_t lm = l.motif.size();
    int lg = lg0;
    unsigned casse = a.DonneCasseJeton(position) & 0xFF;
    if (!l.terminaison) {
      const std::u16string_view seg = tapeSegment.substr(0, std::min(tapeSegment.size(), texteIci.limite));
      std::size_t i = lm;
      if (i >= seg.size() || !UC::EstLettre(seg[i])) continue;
      while (i < seg.size() &&
             (UC::EstLettre(seg[i]) || (EstTiretOuTDU(seg[i]) && i + 1 < seg.size() && UC::EstLettre(seg[i + 1]))))
        ++i;
      lg = static_cast<int>(i);
      int suivant = a.DonneJetonSuivantNonVide(position);
      if (suivant < finPlage_ && UC::EstSeparateurDeMots(a.DonneCarDebutJeton(suivant)))
        suivant = a.DonneJetonSuivantNonVide(suivant);
      if (suivant < finPlage_ && a.DonneCasseJeton(suivant) == 6) casse = 0;
    }
    const bool majuscule = (casse & 6) != 0;
    const int garde = l.terminaison ? lg0 - static_cast<int>(lm) : static_cast<int>(lm);
    if (!testeJeton(l.testJeton, garde, majuscule)) continue;
    // The replaced text, written once in a kept buffer; the readings in a lent list.
    kdt::TexteEmprunte texte;
    if (l.terminaison) {
      texte.Joins(tape.substr(0, static_cast<std::size_t>(lg0) - lm), l.remplacement);
    } else {
      std::size_t d = lm;
      if (l.motif.back() == u' ')
        while (d < static_cast<std::size_t>(lg) && UC::EstBlanc(travail[d])) ++d;
      texte.Joins(l.remplacement, travail.substr(d, static_cast<std::size_t>(lg) - d));
    }
    kdt::ListePretee<Mot*> liste;
    a.CreeMotsPourChaine(*liste, *texte, false, true, true, false, 9, false, 6);
    const int fin = a.DonnePositionJetonPourTexte(position, std::min(lg, static_cast<int>(tapeSegment.size())));
    for (Mot* m : *liste) {
      m->RemplaceChaines(position, fin);
      m->MetsEtatCasse(static_cast<std::uint8_t>(casse));
      m->MetsAttributOctet(1);
      const bool doublon = std::any_of(ici.begin(), ici.end(), [&](Mot* r) {
        return r->DonneNoMot() == m->DonneNoMot() && r->DonneDrapeaux() == m->DonneDrapeaux();
      });
      if (doublon || !testeLecture(l.testLecture, m, l.code)) {
        delete m;
        continue;
      }
      if (!a.ValideNouveauMot(m)) continue;
      if (phrase_ && !a.EstEnModeMotSeul())
        m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
      agit(l.action, m);
      m->MetsDrapeauEtat10(true);  // the substitution's mark
    }
  }
}

namespace {

// The readings of a spelling, in a lent list the caller empties.
void LisGraphie(Analex& a, kdt::ListePretee<Mot*>& liste, std::u16string_view radical, std::u16string_view fin) {
  kdt::TexteEmprunte texte;
  a.CreeMotsPourChaine(*liste, texte.Joins(radical, fin), false, true, false, true, 9, false, 6);
}

void Vide(kdt::ListePretee<Mot*>& liste) {
  for (Mot* m : *liste) delete m;
  liste->clear();
}

}  // namespace

void ProposePresentAnalogique(Analex& a, const TexteDePosition& ici) {
  const int position = ici.position;
  const int lg = a.DonneLgJeton(position);
  if (lg < 5 || lg > 24 || a.ChiffreDansJeton(position)) return;
  const ListeMots& lus = a.LecturesParDebut(position);
  // (A capital word unknown otherwise is presumed a proper noun.)
  if (std::any_of(lus.begin(), lus.end(), [&](const Mot* m) {
        return EstLectureActive(a, m, false) && !(m->EstCategorie(68) && m->DonneOrigine() == 9);
      }))
    return;
  const std::u16string_view jeton = ici.JusquAFinSegment().substr(0, static_cast<std::size_t>(lg));
  if (jeton.size() != static_cast<std::size_t>(lg) || !std::all_of(jeton.begin(), jeton.end(), UC::EstLettre)) return;
  // The typed ending gives the person: «-ez» the second plural, «-ent» the third.
  const bool deuxieme = jeton.ends_with(u"ez");
  if (!deuxieme && !jeton.ends_with(u"ent")) return;
  const std::uint8_t personnes = deuxieme ? 2 : 4;
  const std::size_t n = jeton.size() - (deuxieme ? 2 : 3);
  if (n < 3) return;
  // A copy: the look-ups re-enter the analyser, which replaces its texts.
  char16_t tampon[24];
  for (std::size_t i = 0; i < n; ++i) tampon[i] = UC::Minuscule(jeton[i]);
  const std::u16string_view radical(tampon, n);
  // The verb whose stem the token has: its first plural of the present
  // («dis-ons»), its infinitive («prend-re», «fin-ir») or its other plural
  // person («boiv-ent» for «boivez»).
  struct Sonde {
    std::u16string_view fin;
    std::uint8_t modes, personnes;
  };
  const Sonde sondes[] = {{u"ons", 1, 1}, {u"re", 16, 0}, {u"ir", 16, 0}, {u"oir", 16, 0},
                          {deuxieme ? u"ent" : u"ez", 1, static_cast<std::uint8_t>(deuxieme ? 4 : 2)}};
  kdt::ListePretee<Mot*> liste;
  kdt::TexteEmprunte forme;
  std::int32_t verbe = 0;
  for (const Sonde& s : sondes) {
    LisGraphie(a, liste, radical, s.fin);
    for (const Mot* m : *liste) {
      if (verbe || !m->EstNonElimine() || m->DonneCategorie() != 151 || m->EstLocution()) continue;
      const bool present = s.modes == 1 && (m->DonneModes() & 1) && (m->DonneTemps() & 1) &&
                           m->DonnePersonnes() == s.personnes && m->DonneNombre() == 2;
      if (!present && !(s.modes == 16 && m->DonneModes() == 16)) continue;
      if (m->Conjugue(*forme, 1, 1, personnes, 0, 2, 0) && !forme->EstVide()) verbe = m->DonneNoMot();
    }
    Vide(liste);
    if (verbe) break;
  }
  if (!verbe) return;
  LisGraphie(a, liste, forme->Vue(), u"");
  const int fin = a.DonnePositionJetonPourTexte(position, lg);
  for (Mot* m : *liste) {
    // The imperative of the same spelling too («Disez-moi»).
    const bool lue = (m->DonneModes() & 9) && (m->DonneTemps() & 1) && m->DonnePersonnes() == personnes;
    if (!m->EstNonElimine() || m->DonneNoMot() != verbe || !lue || m->DonneNombre() != 2) {
      delete m;
      continue;
    }
    m->RemplaceChaines(position, fin);
    m->MetsEtatCasse(static_cast<std::uint8_t>(a.DonneCasseJeton(position) & 0xFF));
    m->MetsOrigine(1);
    m->Detections(0).clear();
    DeposeProposition(a, m, "Conjug_ConfGeneral");
  }
  liste->clear();
}
