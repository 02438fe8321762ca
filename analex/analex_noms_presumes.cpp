// Presumed proper nouns of the look-up pass: underscore words, names the
// phrase confirms, neighbours that rule a presumed noun out, the shorter
// candidate of a long one.
#include <algorithm>
#include <string_view>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/recherche_jeton.h"
#include "analex/tranches_texte.h"
#include "constantes/ensembles_categories.h"
#include "kdt/textes_gardes.h"
#include "mots/morceaux_identifiants.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "verbule/noms_propres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

bool EstTiret(char16_t c) { return c == u'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212; }

}  // namespace

void Analex::PresumeNomAvecSouligne(int p) {
  if (!phrase_) return;
  const std::size_t debut = static_cast<std::size_t>(DonneDebutJetonDansTexte(p));
  const std::size_t limite =
      std::min<std::size_t>(static_cast<std::size_t>(finTexteSegment_), texteSegment_.Longueur());
  // The run ends at a blank: most have no underscore before the first one.
  {
    const std::u16string_view v = texteSegment_.Vue().substr(0, limite);
    const std::size_t j = debut < v.size() ? v.find_first_of(u" _", debut) : std::u16string_view::npos;
    if (j == std::u16string_view::npos || v[j] != u'_') return;
  }
  int soulignes = 0, chiffres = 0, lettres = 0;
  bool soulignePremier = false;
  std::size_t i = debut;
  for (; i < limite; ++i) {
    const char16_t c = texteSegment_[i];
    if (kdt::UniCaractere::EstApostrophe(c) && i > debut && i + 1 < limite &&
        kdt::UniCaractere::EstLettre(texteSegment_[i - 1]) && kdt::UniCaractere::EstLettre(texteSegment_[i + 1]))
      continue;
    if (kdt::UniCaractere::EstBlanc(c) || EstPonctuation(c)) break;
    if (c == u'_') {
      soulignePremier = soulignePremier || i == debut;
      ++soulignes;
    }
    chiffres += kdt::UniCaractere::EstChiffre(c);
    lettres += kdt::UniCaractere::EstLettre(c);
  }
  if (lettres == 0 || chiffres != 0 || !(soulignes >= 2 || (soulignes == 1 && !soulignePremier))) return;
  const int L = static_cast<int>(i - debut);
  kdt::TexteEmprunte nom;  // a kept buffer
  CopieDans(*nom, TrancheDe(texteSegment_, debut, static_cast<std::size_t>(L)));
  CreeLecturePresumee(*nom, p, DonnePositionJetonPourTexte(p, L), 68, 128, false, true);
}

void Analex::PresumeNomDeManuel(int p) {
  if (!phrase_ || EstEnModeMotSeul()) return;
  const int L = DonneLgJeton(p);
  const int o = DonneDebutJetonDansTexte(p);
  if (L <= 0 || !EstSectionDeManuel(texteSegment_, o + L)) return;
  const std::u16string_view v = TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(L));
  if (!std::all_of(v.begin(), v.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
      }))
    return;
  // The name is a command's, not an unknown word: the presumed noun the
  // search made already loses its flag.
  bool present = false;
  for (Mot* m : LecturesParDebut(p))
    if (m->DonneFin() == p + 1 && m->DonneCategorie() == 68 && m->EstDrapeau8()) {
      RetireDetectionLexicale(*m, kOrthoMotInconnu);
      present = true;
    }
  if (present) return;
  kdt::TexteEmprunte nom;  // a kept buffer
  CopieDans(*nom, v);
  CreeLecturePresumee(*nom, p, p + 1, 68, 128, false, false);
}

void Analex::PresumeSousCommande(int p) {
  if (!phrase_ || EstEnModeMotSeul()) return;
  const int prec = DonneDernierJetonNonVide(p);
  const int L = DonneLgJeton(p);
  if (prec < 0 || prec != p - 1 || L < 2) return;
  const int o = DonneDebutJetonDansTexte(p);
  // One blank, nothing else, between the tool's name and the word.
  if (o != DonneDebutJetonDansTexte(prec) + DonneLgJeton(prec) + 1 || texteSegment_[static_cast<std::size_t>(o - 1)] != u' ')
    return;
  const std::u16string_view v = TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(L));
  if (!std::all_of(v.begin(), v.end(), [](char16_t c) { return (c >= u'a' && c <= u'z') || c == u'-'; })) return;
  // The tool is one of ours that announces its subcommand (trait of words
  // announcing a command), not a name's particle («da», «van»).
  const auto outil = [](Mot* m) {
    const kdt::ChaineN& f = m->DonneChaine();
    return m->DonneCategorie() == 68 && m->DonneOrigine() == 0 && !m->EstDrapeau8() &&
           m->ATrait(kTraitAnnonceNomDeCommande) && f.Longueur() > 0 &&
           !kdt::UniCaractere::EstMajuscule(f.Vue().front());
  };
  const ListeMots& lectures = LecturesParDebut(prec);
  if (std::none_of(lectures.begin(), lectures.end(), [&](Mot* m) { return m->DonneFin() == p && outil(m); })) return;
  // A grammatical word keeps its part in the phrase («git pour valider»,
  // «apt est installé»); an unknown word has its presumed name already.
  for (Mot* m : LecturesParDebut(p)) {
    const std::uint16_t c = m->DonneCategorie();
    if (m->DonneFin() != p + 1) continue;
    if (c == 68 || EstCategoriePronom(c) || EstCategorieDeterminant(c) || EstCategoriePreposition(c) || c == 35 ||
        c == 20 || c == 164 || c == 166 || c == 170 || c == 171 || c == 206 || c == 207)
      return;
  }
  kdt::TexteEmprunte nom;  // a kept buffer
  CopieDans(*nom, v);
  CreeLecturePresumee(*nom, p, p + 1, 68, 128, false, false);
}

void Analex::PresumeNomPropreFrequent(int p) {
  if (!phrase_ || p >= finPlage_ - 2) return;
  const std::uint32_t drapeaux = DonneDrapeauxJeton(p);
  if (drapeaux & ((1u << 7) | (1u << 8))) return;
  constexpr std::uint32_t kFormates = (1u << 18) | (1u << 19);
  if ((drapeaux & kFormates) != (DonneDrapeauxJeton(DonneJetonSuivantNonVide(p)) & kFormates)) return;
  const std::size_t o = std::min(static_cast<std::size_t>(DonneDebutJetonDansTexte(p)), texteSegment_.Longueur());
  const std::size_t finTexte =
      std::clamp(static_cast<std::size_t>(std::max(0, finTexteSegment_)), o, texteSegment_.Longueur());
  const std::u16string_view suite = std::u16string_view(texteSegment_.U16()).substr(o, finTexte - o);
  if (suite.size() >= 2 && suite[0] == u'L' && kdt::UniCaractere::EstApostrophe(suite[1])) return;

  // The presumed name, or the shortest text from p that the phrase holds
  // twice among its potential proper nouns (once, at the phrase's start).
  int L = BouffeNPPresumay(suite, suite.size());
  const bool compte = L == 0;
  if (compte) {
    const int maxNP = static_cast<int>(phrase_->LongueurMaxNPsPotentiels());
    // Each text tried is copied into this thread's one buffer.
    thread_local kdt::ChaineN essai;
    for (int i = p; i < finPlage_ && L == 0; ++i) {
      if (phrase_->EstJetonExtra(i)) continue;
      const int f = phrase_->FinJetonDansTexteOrigAnalyse(i) - static_cast<int>(o);
      if (f > maxNP) break;
      if (f <= 0) continue;
      CopieDans(essai, TrancheDe(texteSegment_, o, static_cast<std::size_t>(f)));
      // A longer text occurs only where this one starts a name word: the
      // walk stops once too few do.
      const int voulu = p == 0 ? 1 : 2;
      int suites = voulu;
      const int n = phrase_->FrequenceChaineDansNPsPotentiels(essai, 2, &suites);
      if (n >= voulu) L = f;
      else if (suites < voulu) break;
    }
    if (L == 0) return;
  }
  kdt::TexteEmprunte texteNom;  // a kept buffer
  CopieDans(*texteNom, TrancheDe(texteSegment_, o, static_cast<std::size_t>(L)));
  const kdt::ChaineN& texte = *texteNom;
  const int h = DonnePositionJetonPourTexte(p, L);
  if (h - p > 1 && DebutExclutNomPresume(p, texte)) return;
  // Heuristic of ours: an article and a singular person noun capitalised out
  // of deference, a title («Le Président Macron», «Le Docteur Martin»), are
  // that noun determined before a name, no unknown name, even at the
  // phrase's start (a plural run stays one: «Les Enfants Terribles»).
  if (h - p > 1 && TrouveMotAPosition(p, [](Mot* m) { return m->EstCategorie(53); }, false, true)) {
    const int titre = DonneJetonSuivantNonVide(p);
    const auto personne = [h](Mot* m) {
      return m->DonneFin() < h && m->DonneAttributOctet() == 0 && !m->EstDrapeau8() && m->DonneNombre() == 1 &&
             EstNomDePersonne(m);
    };
    if (titre < h && TrouveMotAPosition(titre, personne, false, true)) return;
  }
  // A run of capitalised words that starts with a known word («Développeur
  // Debian», «Annexe B») is read word by word, as in the look-up pass, and so
  // is a hyphenated one that starts with a known noun or adjective
  // («DVD-Rom»); an article may still start a name («Le Monde»), and a
  // counted text is one.
  if (!compte && h - p > 1) {
    const bool blanc =
        std::any_of(texte.U16().begin(), texte.U16().end(), [](char16_t c) { return kdt::UniCaractere::EstBlanc(c); });
    const auto connu = [blanc](Mot* m) {
      return m->DonneAttributOctet() == 0 && !m->EstDrapeau8() && (blanc || m->EstCategorie(45) || m->EstCategorie(51));
    };
    const bool article = TrouveMotAPosition(p, [](Mot* m) { return m->EstCategorie(53); }, false, true) != nullptr;
    if (TrouveMotAPosition(p, connu, false, true) && !article) return;
    // Heuristic of ours: an article before words that the dictionary writes
    // each with its capital («Le Mont-Blanc», «Le Saint-Laurent», a title and
    // a name: «Le Dr Martin») is those words determined, no unknown name
    // («Le Monde» still is one).
    if (article) {
      const auto ecritAvecCapitale = [](const Mot* m) {
        const std::u16string_view canonique = m->DonneFormeCanonique().Vue();
        return m->DonneAttributOctet() == 0 && !m->EstDrapeau8() && !canonique.empty() &&
               kdt::UniCaractere::EstMajuscule(canonique[0]);
      };
      int q = DonneJetonSuivantNonVide(p);
      while (q < h) {
        int fin = -1;
        for (const Mot* m : LecturesParDebut(q))
          if (m->DonneFin() <= h && m->DonneFin() > fin && ecritAvecCapitale(m)) fin = m->DonneFin();
        if (fin < 0) break;
        q = fin < h ? DonneJetonSuivantNonVide(fin - 1) : h;
      }
      if (q >= h) return;
      // Heuristic of ours: so are an adjective that usually stands before its
      // noun and that noun, each a known word («Le Grand Palais», «La Petite
      // Sirène»).
      const auto lu = [](const Mot* m) { return m->DonneAttributOctet() == 0 && !m->EstDrapeau8(); };
      for (const Mot* a : LecturesParDebut(DonneJetonSuivantNonVide(p))) {
        if (!lu(a) || !a->EstCategorie(51) || !a->ATrait(1000) || a->DonneFin() >= h) continue;
        for (const Mot* n : LecturesParDebut(DonneJetonSuivantNonVide(a->DonneFin() - 1)))
          if (lu(n) && n->EstCategorie(45) && n->DonneFin() == h) return;
      }
    }
  }

  // The readings at p: the name itself, a number, or a verb in capitals
  // before a hyphen («DONNE-MOI») rule it out.
  for (Mot* m : LecturesParDebut(p)) {
    if (m->DonneFin() == h) {
      if (rdico::ChainesEgales(m->DonneChaine(), texte, 46) || m->EstCategorie(74)) return;
      continue;
    }
    if (m->EstCategorie(71) || m->EstCategorie(133) || m->EstDrapeauMorpho0() ||
        (m->EstCategorie(70) && m->DonneChaine().Longueur() > 1))
      return;
    if (m->EstCategorie(151) && !m->EstDrapeau25() && EstToutEnCapitales(m->DonneChaineTexte())) {
      const std::size_t apres =
          static_cast<std::size_t>(DonneDebutJetonDansTexte(m->DonneDebut())) + m->DonneChaineTexte().Longueur();
      const char16_t c = texteSegment_[apres];
      if (c == u'-' || c == 0x2011) return;
    }
  }
  // A counted text already covered by an active reading.
  if (compte)
    for (int q = std::max(p - 10, debutSegment_); q <= p; ++q)
      for (Mot* m : LecturesParDebut(q))
        if (m->EstNonElimine() && (q < p ? m->DonneFin() >= h : m->DonneFin() > h)) return;
  // A subject pronoun at its end, but «il» of a reading marked so.
  if (h - p > 1)
    if (Mot* pronom = TrouveMotActifEntrePositions(h - 2, h, EstPronomSujetOuCe)) {
      bool garde = false;
      if (rdico::ChainesEgales(pronom->DonneChaine(), kdt::ChaineN("il"), 4) && etat_ > 4)
        for (int q = std::max(pronom->DonneDebut() - 10, debutSegment_); q <= pronom->DonneDebut() && !garde; ++q)
          for (Mot* m : LecturesParDebut(q))
            garde = garde || (m->DonneFin() == pronom->DonneFin() && m->EstNonElimine() && m->EstDrapeauEtat1());
      if (!garde) return;
    }
  // A proper noun reaching the next token from before p.
  for (Mot* m : LecturesParFin(DonneJetonSuivantNonVide(p)))
    if (m->EstNonElimine() && !EstRetenuePourRelance(m) && EstCategNomPropre68(m)) {
      if (m->DonneDebut() < p) return;
      break;
    }
  // A proper noun from the name's last word (or the hyphen before it)
  // reaching beyond it; an equivalent reading at p.
  int j = DonneDernierJetonNonVide(h);
  for (Mot* m : LecturesParFin(j))
    if (Actif(m, true) && EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(m)) {
      j = DonneDernierJetonNonVide(j);
      break;
    }
  if (Mot* nom = TrouveLectureAPosition(j, EstCategNomPropre68, false); nom && nom->DonneFin() > h) return;
  if (TrouveLectureEquivalente(p, nullptr, true)) return;
  CreeLecturePresumee(texte, p, h, 68, 102, true, true);
}

bool Analex::DebutExclutNomPresume(int p, const kdt::ChaineN& texte) const {
  // Text in capitals reads as its words («LE CODE DU PAQUET»).
  bool minuscule = false;
  for (char16_t c : texte.U16()) minuscule |= kdt::UniCaractere::EstMinuscule(c);
  if (!minuscule) return true;
  // A function word or a verb starting the sentence («Avec LDAP»,
  // «Consultez Référence», «Au XIXe»), read exactly; an article may start
  // a name («Le Monde»).
  kdt::TexteEmprunte avant;  // a kept buffer, written token after token
  for (int q = debutSegment_; q < p; ++q) {
    EcritTexteSegmentEntre(*this, q, q + 1, *avant);
    for (char16_t c : avant->U16())
      if (kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c)) return false;
  }
  // The token's readings end after the extra tokens it may hold («Au»).
  int e = p + 1;
  while (phrase_ && e < finSegment_ && phrase_->EstJetonExtra(e)) ++e;
  for (const Mot* m : LecturesParDebut(p))
    if (m->EstNonElimine() && m->DonneFin() == e && m->DonneAttributOctet() == 0 && !m->EstDrapeau8() &&
        (m->EstVerbe() || (EstCategorieGrammaticale(m) && m->DonneCategorie() != 197 && m->DonneCategorie() != 180 &&
                           !(m->DonneCategorie() == 53 && !m->ATrait(1440)))))
      return true;
  return false;
}

bool Analex::VoisinExclutNomPresume(int p) const {
  const int k1 = std::min(DonneJetonSuivantNonVide(p), finSegment_);
  if (k1 < finSegment_) {
    for (Mot* m : LecturesParFin(k1)) {
      if (!m->EstNonElimine() || EstRetenuePourRelance(m) || !m->EstCategorie(68)) continue;
      bool attache = false;
      for (Mot* d : LecturesParDebut(k1)) attache = attache || (Actif(d, true) && d->EstDrapeauMorpho4());
      if (!attache) return true;
      break;
    }
    const int k2 = DonneJetonSuivantNonVide(k1);
    if (k2 < finSegment_)
      for (Mot* m : LecturesParDebut(k2))
        if (Actif(m, false) && m->EstDrapeauMorpho2()) return true;
  }
  return false;
}

void Analex::PresumeNomPlusCourt(const kdt::ChaineN& texte, int L, int p, int limite) {
  const std::size_t n = static_cast<std::size_t>(L);
  if (n < static_cast<std::size_t>(limite) && n < texte.Longueur()) {
    const char16_t apres = texte[n];
    if (EstPonctuation(apres)) return;
    if (kdt::UniCaractere::EstBlanc(apres) && n + 1 < static_cast<std::size_t>(limite) && n + 1 < texte.Longueur() &&
        !kdt::UniCaractere::EstLettre(texte[n + 1]))
      return;
  }
  int coupe = 0;
  for (int i = L - 1; i >= 1 && coupe == 0; --i) {
    const char16_t c = texte[static_cast<std::size_t>(i)];
    if (kdt::UniCaractere::EstApostrophe(c)) return;
    if (c == u'-') {
      const std::size_t premier = texte.U16().find(u'-');
      coupe = premier < static_cast<std::size_t>(i) ? static_cast<int>(premier) : i;
    } else if (kdt::UniCaractere::EstBlanc(c) || c == u'.' || EstTiret(c)) {
      coupe = i;
    }
  }
  if (coupe > 0) {
    kdt::TexteEmprunte debut;  // a kept buffer
    CreeLecturePresumee(debut.Joins(texte.Vue().substr(0, static_cast<std::size_t>(coupe)), {}), p,
                        DonnePositionJetonPourTexte(p, coupe), 68, 102, false, true);
  }
}
