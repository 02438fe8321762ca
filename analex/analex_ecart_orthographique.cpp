// The spelling-distance gate: a new reading compared with the typed text,
// marked with its distance, state and detections, then kept or refused.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/drapeaux_jetons.h"
#include "analex/liste_en_tete.h"
#include "analex/lectures_dico.h"
#include "analex/predicats_lectures.h"
#include "analex/reponses_dico_en_cache.h"
#include "analex/tranches_texte.h"
#include "analex/transfert_lectures.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/morceaux_identifiants.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/differences_chaines.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

// A name typed with another case than the dictionary's that needs no
// correction for it (position flag 2).
bool NomAccepteMalgreSaCasse(Mot* m) {
  if (!m->ATraitLexical20() || m->ATrait(1420) || (m->ATrait(4308) && !EstRegionQuebecCanada(m->DonneContextePerso())))
    return false;
  const bool nomPropre = m->EstCategorie(68);
  return EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(m) ||
         (nomPropre && (m->DonneInfoFlexion(1692) || m->DonneInfoFlexion(1532))) || m->DonneInfoFlexion(4200) ||
         m->DonneEtatCasseLexie() == 2;
}

// The typed text of a corrected reading that confuses «l» and a capital «I».
bool ConfondLEtI(const kdt::ChaineN& t) { return t.Contient(kdt::ChaineN("lI")) || t.Contient(kdt::ChaineN("Il")); }

// Factors of the capital tolerance at a sentence start.
constexpr double kFacteursDebutPhrase[] = {0.363, 0, 0.45, 0.25};

}  // namespace

int ToleranceMajusculeDebutPhrase(const ContextePerso* contexte, const double facteurs[], Mot* m, bool* autoriseRejet) {
  const auto* reglages = ReglagesFRDe(contexte);
  const bool tolerer =
      reglages && reglages->Booleen(reglages_fr::pos::kMajusculesTolererMotsInconnusEnMajusculeEnDebutDePhrase);
  // The edit distance is reckoned only for the answer that reads it.
  if (!tolerer && autoriseRejet) {
    bool debutIntact = false;
    const int ed = chaineling::DistanceEdition(m->DonneChaine(), m->DonneChaineTexte(), &debutIntact);
    const bool verbe = m->DonneCategorie() == 151;
    *autoriseRejet =
        !(ed == 1 && ((!verbe && debutIntact) || (verbe && (m->DonneModes() & 16) && m->DonneFrequence(true) > 44)));
  }
  return static_cast<int>(static_cast<double>(m->DonneChaine().Longueur()) * facteurs[0]);
}

bool Analex::RejetteSelonMajuscule(Mot* m, int debut, unsigned code) {
  // Most readings start with a lower-case ASCII letter: answered inline.
  const char16_t premier = phrase_ ? phrase_->PremierCarDuJeton(debut) : 0;
  if (premier < 0x80 ? premier < u'A' || premier > u'Z' : !kdt::UniCaractere::EstMajuscule(premier)) return false;
  const unsigned casse = DonneCasseJeton(debut) & 0xFF;
  if (casse == 2 || casse == 4 || m->EstDrapeau8() || m->EstAbreviation(false) || m->DonneOrigine() == 4) return false;
  if (m->EstMotFixe(MotFixeOuir) && (m->DonneModes() & 8) && m->DonneTemps() == 1 && m->DonnePersonnes() == 2 &&
      m->DonneNombre() == 2)
    return false;
  const kdt::ChaineN& forme = m->DonneChaine();
  const typCateg categorie = m->DonneCategorie();
  int k = m->DonneAttributOctet();
  if (k == 0 && m->EstDrapeau25() && !m->EstDrapeauEtat7() && !m->ATraitLexical46()) k = 1;
  // A capital may drop its accent.
  bool autoriseRejet = true, debutPhrase = false;
  const char16_t t = kdt::UniCaractere::Minuscule(premier);
  const char16_t d = forme.EstVide() ? 0 : forme[0];
  if (kdt::UniCaractere::SansAccent(t) == t && kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(d)) == t &&
      kdt::UniCaractere::SansAccent(d) != d)
    --k;
  const double longueur = static_cast<double>(forme.Longueur());
  double tolerance = 0;
  // Departure: a usage value of 0 is none recorded (our lexicon gives none),
  // and such a word passes the usage thresholds of the sentence start: else a
  // misspelt first word with its capital («Parmis», «Malgrés») never gets its
  // tolerance and stays an unknown proper noun.
  const int frequence = m->DonneFrequence(true);
  auto frequente = [frequence](int seuil) { return frequence == 0 || frequence >= seuil; };
  if (categorie == 68 || m->DonneInfoFlexion(1668) || !m->TesteMajusculeInitiale(false, false)) {
    Mot* voisin = m->TrouveMotAGauche(EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA, false, true);
    bool locution = false;
    if (categorie != 68 || m->DonneInfoFlexion(1524) || m->DonneInfoFlexion(1811) || m->DonneInfoFlexion(1560) ||
        m->DonneInfoFlexion(1647) || m->DonneInfoFlexion(1668) || m->ADrapeauLexie())
      locution = ConfirmeLocution(m);
    debutPhrase = debut == 0 && categorie != 68 && frequente(25);
    const bool nomOuPrenom = m->EstCategorie(68) && (m->DonneInfoFlexion(1783) || m->DonneInfoFlexion(1726));
    if (locution && !voisin) {
      tolerance = longueur * 0.45;
    } else if (categorie == 68 && !voisin && !nomOuPrenom && !m->ATrait(1213)) {
      if (code == chaineling::kModifAutre)
        tolerance = m->ATraitLexical25() || chaineling::EgalMalgrayLettreDouble(forme, m->DonneChaineTexte(), 0)
                        ? longueur * 0.25
                        : 0;
      else if (code == chaineling::kModifTiretBlanc || code == chaineling::kModifTiretOmis)
        tolerance = m->TrouveMotSelon(EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA, false, false)
                        ? 0
                        : longueur * 0.25;
      else
        tolerance = longueur * 0.25;
    }
  } else if (debut == 0 && frequente(10)) {
    debutPhrase = true;
    tolerance = ToleranceMajusculeDebutPhrase(contexte_, kFacteursDebutPhrase, m, nullptr);
  }
  if (k <= static_cast<int>(tolerance) || m->ATraitLexical69() || m->ATraitLexical76()) return false;
  // Whether a sentence start allows the rejection is asked last: it costs an
  // edit distance, and most readings are kept before.
  if (debutPhrase) ToleranceMajusculeDebutPhrase(contexte_, kFacteursDebutPhrase, m, &autoriseRejet);
  if (!autoriseRejet) return false;
  return m->DonneChaineTexte() == forme || !AccepteEcartMajuscule(m, code) || m->ATraitLexical20();
}

bool Analex::AccepteEcartMajuscule(Mot* m, unsigned code) const {
  const typCateg c = m->DonneCategorie();
  if ((m->ATraitLexical25() && c == 68) || m->DonneOrigine() == 13) return true;
  const int debut = m->DonneDebut(), fin = m->DonneFin();
  if (c == 68 && LecturesParDebut(debut).empty() && m->DonneAttributOctet() == 1 &&
      m->TrouveMotAGauche([](Mot* g) { return g->DonneCategorie() == 84; }, false, false))
    return true;
  const kdt::ChaineN &forme = m->DonneChaine(), &tape = m->DonneChaineTexte();
  bool proche = false;
  if (c != 68 && c != 151 && c != 51 && c != 67 && forme.Longueur() > 3)
    proche = EgalSaufInversions(forme, tape, true) ||
             (c == 1 && debut == 0 && forme.Longueur() > 1 && forme.Longueur() == tape.Longueur() &&
              forme.SousChaine(1) == tape.SousChaine(1)) ||
             code == chaineling::kModifTiretBlanc;
  if (!proche && (!m->ATraitLexical25() || m->ADrapeauLexie())) return false;
  if (debut == debutSegment_ || c == 68) return true;
  // Not inside a run of capitalised words.
  const int precedent = DonneDernierJetonNonVide(debut);
  const bool gauche =
      precedent < 0 || precedent == debutSegment_ || !kdt::UniCaractere::EstMajuscule(DonneCarDebutJeton(precedent));
  bool droite = fin >= finSegment_ || !kdt::UniCaractere::EstMajuscule(DonneCarDebutJeton(fin));
  if (!droite && DonneLgJeton(fin) > 1)
    droite =
        kdt::UniCaractere::EstMajuscule(texteSegment_[static_cast<std::size_t>(DonneDebutJetonDansTexte(fin) + 1)]);
  return gauche && droite && ConfirmeLocution(m);
}

bool Analex::EstDifferenceCouverte(Mot* r, unsigned d, const kdt::ChaineN& t) const {
  switch (d) {
    case 1:
      if (r->ATrait(1380)) return true;
      break;
    case 2:
      if (r->ATrait(1381)) return true;
      break;
    case 4:
      if (r->ATrait(1379)) return true;
      break;
    case 32:
      if (r->ATrait(3501)) return true;
      break;
    case 64:
      if (r->ATrait(2118)) return true;
      break;
    case 16:
      if (r->ATrait(1382) ||
          (r->EstMotFixe(MotFixeSousTraiter) && r->DonneTemps() == 1 && (r->DonneModes() & 1) && r->DonneNombre() == 1))
        return true;
      break;
    default:
      break;
  }
  const kdt::ChaineN& forme = r->DonneChaine();
  if (d & 8) {
    if (d == 8 && r->ATrait(2095)) return true;
    if (t.Longueur() > 2 &&
        (t.Longueur() == forme.Longueur() + 1 || (t.Longueur() == forme.Longueur() && (d & 0x80)))) {
      if (t.TerminePar(kdt::ChaineN(" a")) || t.TerminePar(kdt::ChaineN(" as"))) return true;
      for (const char* fin : {" n", " l", " c", " d"})
        if (t.TerminePar(kdt::ChaineN(fin)) && kdt::UniCaractere::EstApostrophe(DonneCarDebutJetonBorne(r->DonneFin())))
          return true;
    }
  }
  return (d & 0x14) && forme.TerminePar(kdt::ChaineN(" -"));
}

namespace {

// The same letters, case aside, once blanks, hyphens and apostrophes are left
// out (compared in place: no copy).
bool MemesLettres(const kdt::ChaineN& a, const kdt::ChaineN& b) {
  const auto separe = [](char16_t c) {
    return kdt::UniCaractere::EstBlanc(c) || ClassesCar::EstTiretOuTDU(c) || c == u'\'' || c == u'\u2019';
  };
  const std::u16string_view x = a.Vue(), y = b.Vue();
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < x.size() && separe(x[i])) ++i;
    while (j < y.size() && separe(y[j])) ++j;
    if (i == x.size() || j == y.size()) return i == x.size() && j == y.size();
    if (kdt::UniCaractere::Minuscule(x[i]) != kdt::UniCaractere::Minuscule(y[j])) return false;
    ++i;
    ++j;
  }
}

}  // namespace

bool Analex::ConfirmeLocution(Mot* m) const {
  if (!analyseur_) return false;
  const kdt::ChaineN &texte = m->DonneChaineTexte(), &forme = m->DonneChaine();
  if (m->ATraitLexical68() && !m->EstRegionalSelonReglages() && texte.Longueur() == forme.Longueur() &&
      texte.Contient(kdt::ChaineN("-"))) {
    kdt::ChaineN blancs = texte;
    blancs.Remplace(kdt::ChaineN("-"), kdt::ChaineN(" "));
    if (blancs == forme) return true;
  }
  double scoreTexte = -1, scoreForme = -1;
  // Without a model the texts score alike. Heuristic of ours: then a
  // compound proposed over typed words whose letters it changes is no
  // locution the text confirms («les feuilles mortes» is no «feuille-morte»);
  // one that only joins them stays («au dessus»: «au-dessus»).
  if (m->ATraitLexical55() && !analyseur_->ScoreLesTextes() && !MemesLettres(texte, forme)) return false;
  if (!(texte == forme)) {
    scoreTexte = analyseur_->DonneLogProbTexte(texte, 5);
    scoreForme = analyseur_->DonneLogProbTexte(forme, 5);
  }
  double facteur = 0.65;
  if (m->ATraitLexical55() || m->ATraitLexical68()) {
    const typCateg c = m->DonneCategorie();
    facteur = m->DiffereParTiretOuBlanc() && (c == 45 || c == 35) ? 0.62 : 0.64;
  }
  return scoreTexte <= (std::log1p(static_cast<double>(m->DonneAttributOctet())) + 1) * scoreForme * facteur;
}

bool Analex::RejetteSelonCasse(Mot* m, bool parPosition, bool& garderCasse, bool& detectionCasse) {
  // Heuristic of ours: a kinship name used as a first name (trait 4978) is written with or without its capital
  // («Maman est partie», «hier, maman est partie»).
  if (typeAnalyse_ == 8 || m->DonneCategorie() == 67 || m->EstDrapeauEtat1() || m->ATrait(1328) || m->ATraitLexical74() ||
      m->ATrait(kTraitNomDeParentSansCapitale))
    return false;
  int q = 0;
  const std::uint8_t casseLexie = m->DonneEtatCasseLexie();
  auto compteErreurs = [m, &q] {
    m->MetsTraitLexical20(m->DonneAttributOctet() == 0 && q > 0);
    if (!(m->ATraitLexical42() && m->DonneAttributOctet() == 1)) m->AjouteEcart(q);
  };
  if (parPosition) {
    m->CalculeErreursCasse(garderCasse, q);
    compteErreurs();
    if (q > 0) {
      const bool info1641 = m->DonneInfoFlexion(1641);
      if (m->ATraitLexical40() && info1641) return true;
      const int ecart = m->DonneAttributOctet();
      if (ecart >= 3 && (!info1641 || ecart != 3) && !ConfondLEtI(m->DonneChaineTexte())) return true;
      RestaureCasseMot(m->DonneEtatCasse(), false, false, m);
      m->MetsDrapeau25(true);
      if (m->ATraitLexical20()) {
        kdt::TexteEmprunte texteAttendu;  // a kept buffer
        kdt::ChaineN& attendu = *texteAttendu;
        kdt::CopieTexte(attendu, m->DonneChaineTexte());
        attendu.MajusculisePremiereLettre().NormaliseApostrophe().ConsolideBlancs();
        bool surNomPropre = false;
        if (m->DonneCategorie() == 68) {
          const kdt::ChaineN lexie =
              m->DonneLexie() ? m->DonneLexie()->DonneTexte(m->DonneContextePerso()) : kdt::ChaineN();
          surNomPropre = (!(m->DonneChaineTexte() == attendu) && lexie == attendu) ||
                         (m->DonneEtatCasse() == 1 && casseLexie == 6);
        }
        AjouteDetectionLexicale(*m, surNomPropre ? kCasseMajusSurNP : kCasseCasse);
        detectionCasse = true;
      }
    }
    if (m->ATrait(1420) || (m->ATrait(4308) && !EstRegionQuebecCanada(contexte_))) {
      const bool corrigee = m->DonneAttributOctet() != 0 && !EstCasseConforme(m);
      if (!m->EstAbreviation(false)) {
        if (m->DonneEtatCasse() != casseLexie && m->DonneChaineTexte().Vue().find(u' ') != std::u16string_view::npos &&
            corrigee)
          return true;
      } else if (corrigee) {
        return true;
      }
      if (m->ATraitLexical20() || m->DiffereParCasseEtTiret()) return true;
    }
  } else {
    if (m->ATrait(1131)) {
      kdt::ChaineN minuscule = m->DonneChaineCasse();
      m->MetsFormeSauvee(minuscule.Minusculise());
    }
    RestaureCasseMot(casseLexie, true, false, m);
    if (!texteSegment_.EstVide()) {
      std::uint8_t codeCasse = 0;
      chaineling::EvalueErreurCasse(m->DonneChaineCasse(), texteSegment_, q, codeCasse);
    }
    compteErreurs();
  }
  if (!texteSegment_.EstVide() && !m->ATraitLexical69() && !(m->DonneChaine() == m->DonneChaineTexte())) {
    if (rdico::AvecBlancsEnEspaces(m->DonneChaine(), m->DonneChaineTexte(), [](const kdt::ChaineN& forme,
                                                                              const kdt::ChaineN& tape) {
          return !(forme == tape) && rdico::ChainesEgales(forme, tape, 6);
        }))
      m->MetsTraitLexical25(true);
  }
  return false;
}

bool Analex::DeposeDansListe(Mot* m, ListeMots* sortie) {
  if (etat_ == 1 && (typeAnalyse_ == 2 || typeAnalyse_ == 3)) {
    const std::uint32_t morpho = m->DonneDrapeauxMorpho();
    const bool horsGraphie =
        (optionFiltreForme1_ && !(morpho & (1u << 29))) || (optionFiltreForme2_ && !(morpho & (1u << 28)));
    if (horsGraphie && !(m->DonneChaine() == texteSegment_)) return false;
  }
  if (!sortie) sortie = listeCollecte_;
  if (!sortie) return false;
  m->AttacheTexte(texteAttache_);
  if (!motIntroducteur_.EstVide()) {
    if (m->EstCategorieDeParticule(typeMotIntroducteur_)) {
      m->AttacheMotIntroducteur(motIntroducteur_, typeMotIntroducteur_);
    } else {
      m->AttacheMotIntroducteur(kdt::ChaineN(), 0);
      m->AjouteEcart(2);
    }
  }
  plusPetitEcart_ = std::min<int>(plusPetitEcart_, m->DonneAttributOctet());
  // Room for a token's usual readings at once, not by doubling from one.
  if (sortie->capacity() == 0) sortie->reserve(8);
  InsereEnTete(*sortie, m);
  return true;
}

namespace {

using DepotConnu = ReponsesDicoEnCache::VerdictEcart::Depot;

// The deposit facts of the reading the gate deposits next, kept with its
// verdict (null: none). Taken by the deposit as it starts: a deposit made
// within it has none.
thread_local DepotConnu* depotEnCours = nullptr;

// Hands `faits` to the next deposit for the scope's life.
struct PreteDepot {
  explicit PreteDepot(DepotConnu& faits) { depotEnCours = &faits; }
  ~PreteDepot() { depotEnCours = nullptr; }
  PreteDepot(const PreteDepot&) = delete;
  PreteDepot& operator=(const PreteDepot&) = delete;
};

}  // namespace

bool Analex::DeposeParPosition(Mot* m, int debut, int fin, std::uint8_t ecartInitial, bool garderCasse,
                               bool detectionCasse) {
  // The facts kept with the reading's verdict, read once for its copies.
  DepotConnu* const gardes = std::exchange(depotEnCours, nullptr);
  DepotConnu faits;
  const bool connus = gardes && gardes->connu;
  if (connus) faits = *gardes;
  if (!connus) faits.locution = m->TexteEstLocution();
  int finCouverte = fin;
  if (fin == finSegment_ && fin > 0 && m->DonneCategorie() != 180 && faits.locution) {
    const char16_t c = DonneCarDebutJeton(fin - 1);
    if (c == u'.' || c == 0x2026) finCouverte = fin - 1;
  }
  // The locution cover, else the verb cover.
  if (!(faits.locution && CouvreLocution(m, debut, finCouverte)) && m->EstCategorie151Ou204A208() &&
      m->EstDrapeauMorpho2() &&
      finCouverte > 0 && (DonneDrapeauxJeton(finCouverte - 1) & (1u << 3)))
    MarquePositionsSansRecherche(debut, finCouverte - 1);
  if (fin < finSegment_ && !m->EstDrapeau27() && !m->ATraitLexical69()) {
    MetsBitsDrapeauxJeton(drapeauxJetons_, fin, 1u << 5, false);
    MetsBitsDrapeauxJeton(drapeauxJetons_, fin, 1u, true);
  }
  const std::uint8_t ecart = m->DonneAttributOctet();
  const typCateg categorie = m->DonneCategorie();
  // Abbreviated gender-number doublet.
  if (!connus)
    faits.doublet =
        ecart == 0 && (categorie == 208 || categorie == 205 || categorie == 45 || m->EstNominalSansVariante());
  // A doublet joined to the reading, or a hyphen reading that the deposit
  // gives another category, changes it: the facts are then read anew and
  // not kept.
  bool change = false;
  if (faits.doublet) {
    kdt::TexteEmprunte texteLettres, texteSuffixe;  // kept buffers
    kdt::ChaineN &lettres = *texteLettres, &suffixe = *texteSuffixe;
    int compte = 0;
    if (TrouveSuffixeGenreNombre(lettres, suffixe, fin, compte)) {
      kdt::TexteEmprunte combine;  // a kept buffer
      TraiteDoubletAbrege(combine.Joins(m->DonneChaine().Vue(), lettres.Vue()), suffixe, m, compte,
                          static_cast<int>(lettres.Longueur()));
      change = true;
    }
  }
  if (categorie == 85) m->MetsDrapeau2(true);
  const kdt::ChaineN& forme = m->DonneChaine();
  if (!connus || change)
    faits.chiffresEtLettres = !m->EstDrapeauEtat1() && (ecart == 0 || m->ATraitLexical20()) && forme.Longueur() > 2 &&
                              chaineling::ContientUnChiffre(forme) && chaineling::ContientUneLettre(forme) &&
                              !chaineling::ContientBlanc(forme);
  if (faits.chiffresEtLettres) m->MetsDrapeau2(true);
  m->MetsTraitLexical1(valeurTrait1_ != 0);
  m->MetsTraitLexical19(correctionLecturesDouteuses_);
  if (!AjouteLecture(m)) return false;
  change |= m->DonneCategorie() != categorie;
  if (garderCasse)
    for (int p = debut; p < fin; ++p) MetsBitsDrapeauxJeton(drapeauxJetons_, p, 1u << 9, true);
  _typInfoPos* info = phrase_ ? DonneInfoPos(debut) : nullptr;
  if (info) {
    info->drapeaux[0] = 1;
    if (!connus || change) {
      // A usage value of 0 is none recorded: such a word is not judged rare on it.
      const int frequence = m->DonneFrequence(true);
      faits.rare = ((frequence != 0 && frequence <= 20) || m->ATrait(1223) || m->ATrait(1402) || m->ATrait(1225) ||
                    m->ATrait(3690)) &&
                   (!m->EstCategorie(68) || m->EstDrapeau8()) && !m->ATrait(3781);
      faits.nomAccepte = !faits.rare && NomAccepteMalgreSaCasse(m);
      faits.sansRegionalisme = !m->EstRegionalismeActif();
      const auto verbeMarque = [m] {
        return m->EstCategorie151Ou204A208() && m->DonneLexie() && m->DonneLexie()->ADrapeau(4);
      };
      faits.sansCorrection =
          m->DonneAttributOctet() == 0 &&
          ((!m->EstDrapeau26() && !m->EstRegionalSelonReglages()) || m->EstDrapeauEtat7() || verbeMarque());
      faits.marque66 = false;
      if (m->ATraitLexical66()) {
        const int seuil = chaineling::SlmtRemplacayC1ParC2(m->DonneChaineTexte(), forme, u'e', u'\u00EA') ? 40 : 20;
        faits.marque66 = frequence > seuil && !m->ATrait(1223);
      }
      if (gardes && !connus && !change) {
        faits.connu = true;
        *gardes = faits;
      }
    }
    auto sansCorrection = [info, fin] {
      info->drapeaux[2] = 1;
      if (info->borneSansCorrection == -1 || info->borneSansCorrection > fin) info->borneSansCorrection = fin;
    };
    if (!faits.rare) {
      info->drapeaux[1] = 1;
      if (faits.nomAccepte) sansCorrection();
    }
    if (faits.sansRegionalisme) info->drapeaux[3] = 1;
    if (categorie == 71 && m->DonneAttributOctet() == 0) info->drapeaux[4] = 1;
    if (faits.sansCorrection) sansCorrection();
    InsereEnTete(info->lectures, m);
    if (faits.marque66) info->drapeaux[8] = 1;
  }
  if ((ecartInitial != 0 || (!detectionCasse && m->DonneAttributOctet() != 0)) && !m->EstDrapeau8() &&
      m->DonneOrigine() != 4 && m->DonneOrigine() != 13 && m->DonneOrigine() != 1) {
    kdt::TexteEmprunte tape;
    EcritTexteSegmentEntre(*this, debut, fin, *tape);
    SignaleErreursDiacritiques(this, m, *tape);
  }
  if (info && correctionLecturesDouteuses_ && !correctionLecturesRegionales_ && m->DonneAttributOctet() > 1 &&
      info->drapeaux[2])
    ClasseDifferenceAccents(m, 6);
  return true;
}

bool Analex::GuichetSansContexte(int debut, int fin) const {
  if (!phrase_ || EstEnModeMotSeul() || fin != debut + 1 || debut < debutSegment_ || fin > finSegment_ ||
      rechercheCorrections_ || recherchePhonetique_ || DonneLgJeton(debut) <= 0)
    return false;
  // The working text of a token that starts with an apostrophe depends on the
  // next one; a capital asks the capital tolerance, which reads the neighbours.
  const char16_t premier = phrase_->PremierCarDuJeton(debut);
  return !kdt::UniCaractere::EstApostrophe(premier) && !kdt::UniCaractere::EstMajuscule(premier);
}

bool Analex::EvalueEcartOrthographique(Mot* lecture, ListeMots* sortie) {
  if (!lecture) return false;
  const bool modeMot = EstEnModeMotSeul();
  const int debut = modeMot && debutImpose_ != -1 ? debutImpose_ : lecture->DonneDebut();
  const int fin = lecture->DonneFin() + (modeMot ? debut : 0);
  const bool parPosition = !modeMot && !sortie;
  // A copy of a reading the sentence walk keeps: the verdict kept with it
  // answers the tests below that read only the reading and its typed text.
  ReponsesDicoEnCache::VerdictEcart* verdict = nullptr;
  const std::uint64_t ticket = ticketVerdict_;
  if (lecture == lectureVerdict_) {
    lectureVerdict_ = nullptr;
    if (parPosition && reponsesEnCache_ && GuichetSansContexte(debut, fin))
      verdict = reponsesEnCache_->VerdictDuDernier(ticket);
  }
  // The deposit of a reading with a known verdict, with the deposit facts
  // kept with it; those it reads the first time are kept (the verdict is
  // asked again: the deposit may have made the cache move it).
  const auto deposeSelonVerdict = [&] {
    DepotConnu faits = verdict->depot;
    const bool connus = faits.connu;
    bool depose = false;
    {
      const PreteDepot prete(faits);
      depose = DeposeParPosition(lecture, debut, fin, 0, true, false);
    }
    if (faits.connu && !connus)
      if (ReponsesDicoEnCache::VerdictEcart* v = reponsesEnCache_->VerdictDuDernier(ticket)) v->depot = faits;
    return depose;
  };
  if (verdict && verdict->connu && verdict->typeAnalyse == typeAnalyse_) {
    lecture->MetsTraitLexical42(verdict->marqueDiacritique);
    lecture->MetsTraitLexical20(verdict->marqueCasse);
    if (RejetteLectureMotCourt(debut, lecture->DonneChaineTexte(), lecture)) return false;
    return deposeSelonVerdict() && MarqueOrigineGardee(lecture);
  }
  // The form differs from the typed text: read once for the two tests below
  // that ask it (the gates between them change neither text).
  bool autreQueTape = false;
  // The difference code of the form and the typed text (sentence mode).
  unsigned codeDifference = 0;

  if (parPosition) {
    if (debut >= fin) return false;
    // The typed text of the span, lower-cased, as DonneTexteEntre gives it,
    // in the thread's buffer: it is used up before anything below may come
    // back here.
    // The readings of one span come one after the other: the slice of the
    // working text the buffer was last made from is kept, and the same slice
    // finds the buffer made.
    thread_local kdt::ChaineN tampon;
    thread_local std::u16string tranche;
    thread_local bool depuisTranche = false;
    // Counts the texts the buffer was made with: the same count, the same text.
    thread_local std::uint64_t versionTampon = 0;
    kdt::ChaineN& tape = tampon;
    if (!phrase_) {
      tape = kdt::ChaineN();
      ++versionTampon;
      depuisTranche = false;
    } else {
      const std::size_t o = static_cast<std::size_t>(DonneDebutJetonDansTexte(debut));
      const int f = phrase_->FinJetonDansTexteOrigAnalyse(fin - 1);
      const std::u16string_view texte = texteTravail_.Vue();
      const std::u16string_view lue =
          o < texte.size() ? texte.substr(o, static_cast<std::size_t>(std::max(0, f - static_cast<int>(o))))
                           : std::u16string_view();
      if (!depuisTranche || !kdt::MemesUnites(lue, tranche)) {
        std::u16string b = tape.Libere();
        b.assign(lue);
        tape = kdt::ChaineN(std::move(b));
        tape.ConsolideBlancs();
        ++versionTampon;
        tranche.assign(lue);
        depuisTranche = true;
      }
    }
    if (tape.EstVide()) {
      tape = kdt::ChaineN(lecture->DonneChaineTexte()).ConsolideBlancs().Minusculise();
      ++versionTampon;
      depuisTranche = false;
    }
    // Both comparisons depend on the two texts alone, and the readings of one
    // spelling over one span come one after the other: the last pair's are kept.
    // The typed text is known by the buffer's count.
    thread_local struct {
      kdt::ChaineN forme;
      std::uint64_t versionTape = 0;
      unsigned code = 0, diacritiques = 0;
      bool exact = false, valide = false;
    } derniere;
    if (!derniere.valide || derniere.versionTape != versionTampon || !(derniere.forme == lecture->DonneChaine())) {
      derniere.valide = false;
      derniere.code = chaineling::DonneCodeDifference(lecture->DonneChaine(), tape);
      derniere.diacritiques = chaineling::EvalueErreursDiacr(lecture->DonneChaine(), tape, &derniere.exact);
      kdt::CopieTexte(derniere.forme, lecture->DonneChaine());
      derniere.versionTape = versionTampon;
      derniere.valide = true;
    }
    const unsigned code = derniere.code;
    codeDifference = code;
    if (EstDifferenceCouverte(lecture, code, tape)) return false;
    // Diacritics.
    const bool exact = derniere.exact;
    const unsigned diacritiques = derniere.diacritiques;
    lecture->MetsTraitLexical42(diacritiques != 0 && exact);
    if (lecture->ADrapeauLexie() && lecture->ATraitLexical42()) {
      lecture->MetsDrapeau25(true);
      lecture->MetsAttributOctet(1);
    }
    // A capital word glued to a lower-case one; a word that must not stand
    // before a period; a one-letter prefix before an apostrophe.
    autreQueTape = !(lecture->DonneChaineTexte() == lecture->DonneChaine());
    if (autreQueTape && chaineling::UnionMotToutMajAvecMotToutMin(lecture->DonneChaineTexte())) return false;
    if (fin < finSegment_) {
      const char16_t apres = DonneCarDebutJeton(fin);
      if (apres == u'.' && lecture->ATrait(1424)) return false;
      if (lecture->DonneCategorie() == 2 && lecture->DonneFormeCanonique().Longueur() == 1 &&
          kdt::UniCaractere::EstApostrophe(apres))
        return false;
    }
    // Capital tolerance: a capitalised word far from the dictionary word
    // stays unknown rather than corrected.
    if (RejetteSelonMajuscule(lecture, debut, code)) return false;
  }

  // A piece of a path, domain or command name is kept as typed: no reading
  // corrects its spelling or its case. A brand's name with an inner capital
  // («iPhone») keeps its letters: only a change of case mends it («bOnjour»).
  // A short lower-case word is not respelt into a lower-case tool name
  // («gid» is no «git»): at three letters, one change reaches too many codes.
  if (parPosition && phrase_ && autreQueTape) {
    const int o = DonneDebutJetonDansTexte(debut), e = phrase_->FinJetonDansTexteOrigAnalyse(fin - 1);
    if (EstMorceauDIdentifiant(texteSegment_, o, e)) return false;
    const std::u16string_view t = lecture->DonneChaineTexte().Vue(), f = lecture->DonneChaine().Vue();
    const bool autresLettres = !std::equal(t.begin(), t.end(), f.begin(), f.end(), [](char16_t a, char16_t b) {
      return kdt::UniCaractere::Minuscule(a) == kdt::UniCaractere::Minuscule(b);
    });
    if (autresLettres && EstNomAMajusculeInterne(texteSegment_, o, e)) return false;
    if (autresLettres && t.size() <= 3 && lecture->EstCategorie(68) && !f.empty() &&
        !kdt::UniCaractere::EstMajuscule(f.front()) && !kdt::UniCaractere::EstMajuscule(t.front()))
      return false;
  }
  if (RejetteSelonRegion(lecture, parPosition)) return false;
  const std::uint8_t ecartInitial = lecture->DonneAttributOctet();
  bool garderCasse = true, detectionCasse = false;
  if (RejetteSelonCasse(lecture, parPosition, garderCasse, detectionCasse)) return false;

  if (parPosition && RejetteCorrectionRare(lecture, lecture->DonneChaineTexte())) return false;
  const kdt::ChaineN& texte = modeMot ? texteSegment_ : lecture->DonneChaineTexte();
  if (parPosition && RejettePointFinal(lecture, texte, debut, fin)) return false;
  if (RejetteLectureMotCourt(debut, texte, lecture)) return false;

  // The tests above read nothing else for a reading typed as spelled, with
  // no correction, that no deposit step before the gate changes: their
  // outcome is kept for its copies.
  if (verdict && !verdict->connu && !autreQueTape && ecartInitial == 0 && lecture->DonneAttributOctet() == 0 &&
      garderCasse && !detectionCasse && !(codeDifference & chaineling::kModifSeparateurAjoute) && !lecture->ATrait(1424) &&
      !(lecture->DonneCategorie() == 2 && lecture->DonneFormeCanonique().Longueur() == 1) &&
      !lecture->EstAbreviation()) {
    verdict->connu = true;
    verdict->marqueDiacritique = lecture->ATraitLexical42();
    verdict->marqueCasse = lecture->ATraitLexical20();
    verdict->typeAnalyse = typeAnalyse_;
    verdict->etat = etat_;
    verdict->ligaturesExactes = ligaturesVerdict_;
    return deposeSelonVerdict() && MarqueOrigineGardee(lecture);
  }
  if (!(parPosition ? DeposeParPosition(lecture, debut, fin, ecartInitial, garderCasse, detectionCasse)
                    : DeposeDansListe(lecture, sortie)))
    return false;
  return MarqueOrigineGardee(lecture);
}

bool Analex::MarqueOrigineGardee(Mot* lecture) const {
  if ((rechercheCorrections_ || lecture->ATraitLexical25()) && lecture->DonneOrigine() == 0 && !lecture->EstDrapeau8())
    lecture->MetsOrigine(9);
  return true;
}
