// Dictionary look-up of the lexical analyser: the option table, the main
// dictionary's answer turned into readings, the spelling-distance gate, the
// presumed readings, and the look-up of an isolated text.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/lectures_dico.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

// Characters that differ only by their accent / by their case.
struct Differences {
  int accents = 0;
  int casse = 0;
  bool memeLongueur = false;
};

Differences CompareCaracteres(const kdt::ChaineN& forme, const kdt::ChaineN& tape) {
  Differences d;
  d.memeLongueur = forme.Longueur() == tape.Longueur();
  if (!d.memeLongueur) return d;
  for (std::size_t i = 0; i < forme.Longueur(); ++i) {
    const char16_t f = forme[i], t = tape[i];
    if (f == t) continue;
    const char16_t fm = kdt::UniCaractere::Minuscule(f), tm = kdt::UniCaractere::Minuscule(t);
    if (fm == tm)
      ++d.casse;
    else if (kdt::UniCaractere::SansAccent(fm) == kdt::UniCaractere::SansAccent(tm))
      ++d.accents;
  }
  return d;
}

// Case errors of a typed text against a dictionary form: a capital typed
// over a lower-case letter costs nothing at the word's start or in an
// all-capital text; a lower-case letter typed over a capital costs one.
int ErreursCasse(const kdt::ChaineN& forme, const kdt::ChaineN& tape, std::uint8_t casseTapee) {
  if (forme.Longueur() != tape.Longueur() || casseTapee == 2) return 0;
  int q = 0;
  for (std::size_t i = 0; i < forme.Longueur(); ++i) {
    const char16_t f = forme[i], t = tape[i];
    if (f == t || kdt::UniCaractere::Minuscule(f) != kdt::UniCaractere::Minuscule(t)) continue;
    if (kdt::UniCaractere::EstMajuscule(t) && i == 0) continue;
    ++q;
  }
  return q;
}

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

// Usage value above which a reading of lexical trait 66 is frequent: 40 when
// the typed text only writes «e» for the form's «ê», else 20.
int SeuilLectureFrequente(const Mot* m) {
  const kdt::ChaineN &tape = m->DonneChaineTexte(), &forme = m->DonneChaine();
  if (tape.Longueur() != forme.Longueur() || tape == forme) return 20;
  for (std::size_t i = 0; i < tape.Longueur(); ++i)
    if (tape[i] != forme[i] && !(tape[i] == u'e' && forme[i] == u'\u00EA')) return 20;
  return 40;
}

// «a», «de», «des», «les», whatever the case.
bool EstPetitMotSansAccent(const kdt::ChaineN& t) {
  for (const char* m : {"a", "de", "des", "les"})
    if (rdico::ChainesEgales(t, kdt::ChaineN(m), 4)) return true;
  return false;
}

bool ContientAccent(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (kdt::UniCaractere::SansAccent(c) != c) return true;
  return false;
}

}  // namespace

// ---- Readings of dictionary forms ------------------------------------------------------------

Mot* Analex::CreeMotPourForme(const std::shared_ptr<rdico::InfoFormeDicoFrancais>& forme, const kdt::ChaineN& texte,
                              int debut, int fin, std::uint8_t ecart) {
  // The cost the analyser counts: none for a form the exact look-up found ignoring case.
  forme->Cout = ecart;
  const kdt::ChaineN& canonique = forme->FormeCanonique.EstVide() ? forme->Forme : forme->FormeCanonique;
  return rdico::CreeMotPourInfoFormeDico(forme->Forme, texte, canonique, debut, fin, this, forme, texte);
}

// ---- Option table and main search ------------------------------------------------------------

void Analex::ChercheDansDicos(const kdt::ChaineN& texte, bool exactLigatures, bool b, bool tolerant, bool dicosPerso,
                              bool prefixeMemeSiJetonEntier) {
  rdico::OptionsRechercheDico options;
  options.Mets(rdico::MalgrayCasse, 1);
  options.Mets(rdico::InclurePlusieursFormesParMot, 1);
  options.Mets(rdico::NePasInclureFormesSpeciales, 1);
  if (tolereAccents_) options.Mets(rdico::MalgrayAccent, 1);
  if (tolerant || rechercheCorrections_) {
    if (debutImpose_ != -1) positionsVariantes_[debutImpose_] = 1;
    if (maxErreursRecuperation_ != 0) {
      options.Mets(rdico::AvecRecuperation, 1);
      options.Mets(rdico::MaxErreurRecuperation, static_cast<std::uint64_t>(maxErreursRecuperation_));
      options.Mets(rdico::MalgrayAccent, 1);
    }
  }
  (void)prefixeMemeSiJetonEntier;
  if (!EstEnModeMotSeul() && debutImpose_ == -1 && !options.Active(rdico::AvecRecuperation))
    options.Mets(rdico::AnalyseLexicale, 1);
  CreeMotsPourResultats(texte, options, exactLigatures, b);
  if (!dicosPerso || !contexte_ || contexte_->DicosPerso().empty()) return;
  if (options.Active(rdico::AvecRecuperation)) options.Mets(rdico::AnalyseLexicale, 0);
  for (const auto& dico : contexte_->DicosPerso())
    if (dico && (dico->Langues() & 2)) CreeMotsPourResultatsPerso(*dico, texte, options);
}

void Analex::CreeMotsPourResultats(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico& options,
                                   bool exactLigatures, bool b) {
  const rdico::InterfaceRechercheDico* recherche = contexte_ ? contexte_->DonneRechercheDicoLangue(1) : nullptr;
  if (!recherche || texte.EstVide()) return;
  rdico::ListeFormesDico brutes;
  recherche->DonneMots(texte, options, brutes);
  std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>> formes;
  for (auto& f : brutes)
    if (auto fr = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(f)) formes.push_back(std::move(fr));
  const bool tolerante = options.Active(rdico::AvecRecuperation);
  std::stable_sort(formes.begin(), formes.end(), [&](const auto& x, const auto& y) {
    const std::uint8_t cx = tolerante ? x->Cout : 0, cy = tolerante ? y->Cout : 0;
    if (cx != cy) return cx < cy;
    return (x->NoVariante == 0) && (y->NoVariante != 0);
  });

  const bool modeMot = EstEnModeMotSeul();
  const bool enPhrase = !modeMot && phrase_;
  // One token looked up on its own (token search): every form starts there.
  const bool surJeton = enPhrase && debutImpose_ != -1;
  // Groups by start offset in the phrase text.
  std::map<int, std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>>> groupes;
  const auto* exclus = debutImpose_ != -1 && textesCompletion_.count(debutImpose_) ? &textesCompletion_[debutImpose_]
                                                                                  : nullptr;
  const bool sansDecalage = surJeton || modeMot;
  // Multi-word forms that carry their entry's codes wait for the screening by code.
  std::vector<FormeFR> locutions;
  for (auto& f : formes) {
    if (exclus && std::find(exclus->begin(), exclus->end(), f->Forme) != exclus->end()) continue;
    if (f->InfoMot && (f->InfoMot->Info >> 21) & 1) continue;  // excluded word
    if ((f->Info & 0x1000) && f->CodesAjoutes && !f->CodesAjoutes->empty()) {
      locutions.push_back(f);
      continue;
    }
    groupes[sansDecalage ? 0 : static_cast<int>(f->Debut) + debutTexteRecherche_].push_back(f);
  }
  if (!locutions.empty()) {
    std::map<int, std::vector<FormeFR>> gardees;
    std::set<std::uint16_t> unePosition, deuxPositions;
    std::unordered_set<std::uint16_t> codesA;
    codesA.reserve(113);
    codesA.max_load_factor(0.8f);
    TrieFormesParCode(locutions, gardees, unePosition, deuxPositions, codesA);
    for (auto& [debut, liste] : gardees)
      for (auto& f : liste) groupes[sansDecalage ? 0 : debut + debutTexteRecherche_].push_back(f);
  }

  for (auto& [g, groupe] : groupes) {
    int w = 0;
    if (surJeton) {
      w = debutImpose_;
    } else if (enPhrase && etat_ == 6) {
      w = -1;
      for (int p = debutSegment_; p < finSegment_; ++p)
        if (phrase_->DebutJetonDansTexteOrigAnalyse(p) == g && phrase_->LgJetonDansTexteOrigAnalyse(p) > 0) {
          w = p;
          break;
        }
      if (w < 0) continue;
    }
    if (enPhrase && (DonneDrapeauxJeton(w) & (1u << 5)) && !surJeton) {
      if (LecturesParDebut(w).empty()) continue;
      MetsDrapeauJeton(w, 1u, false);
    }
    for (auto& f : groupe) {
      // Typed text: the slice of the phrase text the form covers.
      kdt::ChaineN t;
      int i = w + 1;
      int apres = -1;
      if (enPhrase) {
        const int o = phrase_->DebutJetonDansTexteOrigAnalyse(w);
        const int fin = surJeton ? phrase_->FinJetonDansTexteOrigAnalyse(w)
                                  : debutTexteRecherche_ + static_cast<int>(f->Fin);
        t = texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, fin - o)));
        i = DonnePositionJetonPourTexte(w, static_cast<int>(t.Longueur()));
        // A form must end where a token ends («l» is not read in «l'»).
        if (fin != phrase_->FinJetonDansTexteOrigAnalyse(i - 1)) continue;
        apres = fin;
      } else {
        t = texteSegment_.EstVide() ? texte : texteSegment_;
      }
      std::uint8_t ecart = tolerante ? f->Cout : 0;
      // A corrected form that is only a case variant of the typed text is
      // already read by the exact look-up.
      if (tolerante && ecart > 0 && rdico::ChainesEgales(f->Forme, t, 4)) continue;
      const kdt::ChaineN& canonique = f->FormeCanonique.EstVide() ? f->Forme : f->FormeCanonique;
      // Word 54545 is read only as typed; «a», «de», «des», «les» stay
      // themselves when accents are ignored.
      if (!rechercheCorrections_ && f->NoMot == 54545 && !(f->Forme == t)) continue;
      if (tolereAccents_ && EstPetitMotSansAccent(t) && ContientAccent(canonique)) continue;
      if (etat_ == 6 && f->Cout == 0) {
        const int accents = CorrectionAccents(*f, t, w);
        if (accents < 0) continue;
        if (accents > 0) {
          if (_typInfoPos* info = enPhrase ? DonneInfoPos(w) : nullptr) info->drapeaux[5] = 1;
          ++ecart;
        }
      }
      if (!rechercheCorrections_ && etat_ == 6 && (f->NoVariante != 0 || (f->Info & 1024))) ++ecart;
      if (rechercheCorrections_ && f->InfoMot && f->InfoMot->NoCateg == 151 &&
          rdico::ChaineTerminePar(f->Forme, kdt::ChaineN("âtes"), 0) && rdico::ChaineTerminePar(t, kdt::ChaineN("ates"), 4))
        ++ecart;
      Mot* m = CreeMotPourForme(f, t, w, i, ecart);
      if (!m) continue;
      if (!(exactLigatures || b)) {
        delete m;
        continue;
      }
      Mot* aEliminer = nullptr;
      if (!m->EstCategorie151Ou204A208() && ExisteLectureEquivalente(m, aEliminer)) {
        delete m;
        continue;
      }
      if (DeposeNouveauMot(m, apres) && aEliminer) aEliminer->MetsEtat(1);
    }
  }
}

int Analex::CorrectionAccents(const rdico::InfoFormeDicoFrancais& forme, const kdt::ChaineN& t, int w) const {
  const kdt::ChaineN& f = forme.Forme;
  const std::size_t prefixe = forme.InfoMot ? forme.InfoMot->LongueurPrefixe : 0;
  const std::size_t suffixe = forme.InfoMot ? forme.InfoMot->LongueurSuffixe : 0;
  const std::size_t debut = std::min(prefixe, f.Longueur());
  const std::size_t lg = f.Longueur() - debut - std::min(suffixe, f.Longueur() - debut);
  const kdt::ChaineN fp = kdt::ChaineN(f.SousChaine(debut, lg)).NormaliseApostrophe();
  const kdt::ChaineN tp = kdt::ChaineN(t).NormaliseApostrophe();
  if (rdico::ChainesEgales(fp, tp, 4) || !rdico::ChainesEgales(fp, tp, 6) || !(ContientAccent(fp) || ContientAccent(tp)))
    return 0;
  if (tp.Longueur() < 2) return -1;
  if (tp.Longueur() == 2) {
    const bool affixe = prefixe || suffixe || (forme.Info & 32);
    if (rdico::ChainesEgales(tp, kdt::ChaineN("du"), 6) || rdico::ChainesEgales(tp, kdt::ChaineN("ca"), 6) || affixe)
      return -1;
    kdt::ChaineN cf = f, ct = tp;
    if (rdico::MinusculiseChaine(cf) != rdico::MinusculiseChaine(ct)) return -1;
    if (kdt::UniCaractere::SansAccent(ct[0]) == kdt::UniCaractere::SansAccent(ct[1])) return -1;
  }
  // After a lone hyphen, an imperative-like inflection is no accent correction.
  if (phrase_ && !EstEnModeMotSeul() && w > debutSegment_) {
    const int j = DonneDernierJetonNonVide(w);
    const bool flexion = forme.ContientFlexion(65) || forme.ContientFlexion(66) || forme.ContientFlexion(67) ||
                         forme.ContientFlexion(68);
    if (flexion && j >= 0 && DonneLgJeton(j) == 1 && DonneCarDebutJeton(j) == u'-') return -1;
  }
  return 1;
}

// ---- Screening and the gate -------------------------------------------------------------------

bool Analex::ValideNouveauMot(Mot* m) {
  if (!m) return false;
  if (RejetteEnModeMot1(m)) {
    delete m;
    return false;
  }
  // A correction spelled as typed (whatever the case) is reached by the exact look-up.
  if (m->DonneAttributOctet() != 0 && !m->EstDrapeau8() && !m->ATraitLexical69() && !m->ATraitLexical20() &&
      m->DonneCategorie() != 151 && rdico::ChainesEgales(m->DonneTexte(), m->DonneChaine(), 4)) {
    delete m;
    return false;
  }
  if (!EstEnModeMotSeul() && m->EstVerbe()) VerifiePrefixeRe(m);
  if (EvalueEcartOrthographique(m, nullptr)) return true;
  delete m;
  return false;
}

bool Analex::EvalueEcartOrthographique(Mot* lecture, ListeMots* sortie) {
  if (!lecture) return false;
  const bool modeMot = EstEnModeMotSeul();
  const int debut = modeMot && debutImpose_ != -1 ? debutImpose_ : lecture->DonneDebut();
  const int fin = lecture->DonneFin() + (modeMot ? debut : 0);
  const bool parPosition = !modeMot && !sortie;
  kdt::ChaineN tape = lecture->DonneTexte();

  if (parPosition) {
    if (debut >= fin) return false;
    // Diacritics: a typed word that differs from its form only by accents.
    const Differences d = CompareCaracteres(lecture->DonneChaine(), tape);
    if (d.memeLongueur && d.accents > 0) {
      lecture->MetsTraitLexical42(true);
      if (lecture->DonneAttributOctet() == 0) lecture->MetsAttributOctet(static_cast<std::uint8_t>(d.accents));
    }
    // A word that must not stand before a period, a one-letter prefix
    // before an apostrophe.
    if (fin < finSegment_) {
      const char16_t apres = DonneCarDebutJeton(fin);
      if (apres == u'.' && lecture->ATrait(1424)) return false;
      if (lecture->DonneCategorie() == 2 && lecture->DonneFormeCanonique().Longueur() == 1 &&
          kdt::UniCaractere::EstApostrophe(apres))
        return false;
    }
    // Capital tolerance: a capitalised word far from the dictionary word
    // stays unknown rather than corrected.
    const char16_t premier = DonneCarDebutJeton(debut);
    if (kdt::UniCaractere::EstMajuscule(premier) && DonneCasseJeton(debut) != 2 && !lecture->EstDrapeau8()) {
      const int k = lecture->DonneAttributOctet();
      const int tolerance = lecture->DonneCategorie() == 68
                                ? static_cast<int>(lecture->DonneChaine().Longueur() * 0.25)
                                : debut == debutSegment_ ? static_cast<int>(lecture->DonneChaine().Longueur() * 0.363)
                                                         : 0;
      if (k > tolerance && !lecture->ATraitLexical69() && tape == lecture->DonneChaine()) return false;
      if (k > tolerance && !lecture->ATraitLexical69() && debut != debutSegment_) return false;
    }
  }

  if (RejetteSelonRegion(lecture, parPosition)) return false;

  // Case.
  if (!lecture->EstDrapeau8() && lecture->DonneCategorie() != 67) {
    kdt::ChaineN minuscule = tape;
    const int q = ErreursCasse(lecture->DonneChaine(), tape, rdico::MinusculiseChaine(minuscule));
    if (q > 0) {
      if (lecture->DonneAttributOctet() == 0) lecture->MetsTraitLexical20(true);
      if (!(lecture->ATraitLexical42() && lecture->DonneAttributOctet() == 1)) lecture->AjouteEcart(q);
      if (parPosition && lecture->DonneAttributOctet() >= 3) return false;
      if (lecture->ATraitLexical20()) AjouteDetectionLexicale(*lecture, kCasseCasse);
    }
  }

  if (parPosition && RejetteCorrectionRare(lecture, tape)) return false;
  const kdt::ChaineN& texte = modeMot ? texteSegment_ : tape;
  if (parPosition && RejettePointFinal(lecture, texte, debut, fin)) return false;
  if (RejetteLectureMotCourt(debut, texte, lecture)) return false;

  if (!parPosition) {
    if (!sortie) sortie = listeCollecte_;
    if (!sortie) return false;
    plusPetitEcart_ = std::min<int>(plusPetitEcart_, lecture->DonneAttributOctet());
    sortie->insert(sortie->begin(), lecture);
    return true;
  }

  // Filing by position: the locution cover, else the verb cover.
  if (!CouvreLocution(lecture, debut, fin) && lecture->EstCategorie151Ou204A208() && lecture->EstDrapeauMorpho2() &&
      fin > 0 && (DonneDrapeauxJeton(fin - 1) & (1u << 3)))
    MarquePositionsSansRecherche(debut, fin - 1);
  if (fin < finSegment_ && !lecture->EstDrapeau27() && !lecture->ATraitLexical69()) {
    MetsDrapeauJeton(fin, 1u << 5, false);
    MetsDrapeauJeton(fin, 1u, true);
  }
  _typInfoPos* info = phrase_ ? DonneInfoPos(debut) : nullptr;
  if (lecture->DonneCategorie() == 85) lecture->MetsDrapeau2(true);
  const kdt::ChaineN& forme = lecture->DonneChaine();
  if (!lecture->EstDrapeauEtat1() && (lecture->DonneAttributOctet() == 0 || lecture->ATraitLexical20()) &&
      forme.Longueur() > 2 && chaineling::ContientUnChiffre(forme) && chaineling::ContientUneLettre(forme) &&
      !chaineling::ContientBlanc(forme))
    lecture->MetsDrapeau2(true);
  lecture->MetsTraitLexical1(valeurTrait1_ != 0);
  lecture->MetsTraitLexical19(correctionLecturesDouteuses_);
  if (!AjouteLecture(lecture)) return false;
  if (info) {
    info->drapeaux[0] = 1;
    const bool usuelle = !lecture->ATrait(1223) || lecture->DonneAttributOctet() == 0;
    if (usuelle) info->drapeaux[1] = 1;
    if (!lecture->EstRegionalismeActif()) info->drapeaux[3] = 1;
    if (lecture->DonneCategorie() == 71 && lecture->DonneAttributOctet() == 0) info->drapeaux[4] = 1;
    const bool verbeMarque = lecture->EstCategorie151Ou204A208() && lecture->DonneLexie() &&
                             lecture->DonneLexie()->ADrapeau(4);
    const bool exacte =
        lecture->DonneAttributOctet() == 0 &&
        ((!lecture->EstDrapeau26() && !lecture->TesteLexieContexte()) || lecture->EstDrapeauEtat7() || verbeMarque);
    if (exacte || (usuelle && NomAccepteMalgreSaCasse(lecture))) {
      info->drapeaux[2] = 1;
      if (info->borneSansCorrection == -1 || info->borneSansCorrection > fin) info->borneSansCorrection = fin;
    }
    info->lectures.insert(info->lectures.begin(), lecture);
    if (lecture->ATraitLexical66() && lecture->DonneFrequence(true) > SeuilLectureFrequente(lecture) &&
        !lecture->ATrait(1223))
      info->drapeaux[8] = 1;
    if (correctionLecturesDouteuses_ && !correctionLecturesRegionales_ && lecture->DonneAttributOctet() > 1 &&
        info->drapeaux[2])
      ClasseDifferenceAccents(lecture, 6);
  }
  if ((rechercheCorrections_ || lecture->ATraitLexical25()) && lecture->DonneOrigine() == 0 && !lecture->EstDrapeau8())
    lecture->MetsOrigine(9);
  return true;
}

// ---- Presumed readings -------------------------------------------------------------------------

Mot* Analex::LectureSurMotFixe(int noFixe, std::uint16_t categorie, const kdt::ChaineN& texte, int debut, int fin) {
  Mot* m = CopieMotFixe(noFixe, this);
  if (!m) {
    // Without the fixed-word cache: a bare reading of the category.
    m = categorie == 151 ? new Mot_Verbe : categorie == 35 || categorie == 197 ? new Mot : new Mot_AvecMorpho;
    Lexie* lexie = categorie == 151 ? new LexieVerbe : new Lexie;
    lexie->Initialise(this, texte, categorie, nullptr);
    m->Initialise(debut, fin, texte, texte, 0, lexie);
  }
  m->MetsPositions(debut, fin);
  m->MetsForme(texte);
  m->MetsFormeSauvee(texte);
  m->MetsTexte(texte);
  if (m->DonneLexie()) m->DonneLexie()->MetsTexte(texte);
  if (phrase_ && !EstEnModeMotSeul() && fin > 0)
    m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
  m->MetsCategorie(categorie);
  m->MetsGenre(3);
  m->MetsNombre(3);
  return m;
}

namespace {

bool EstHaute(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstBasse(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One character alone, or followed by one variation selector (U+FE00-U+FE0F)
// or one skin-tone modifier (U+1F3FB-U+1F3FF); a lone surrogate pair.
bool EstSymboleSeul(const kdt::ChaineN& t) {
  const std::size_t L = t.Longueur();
  if (L == 1) return true;
  if (L < 2 || L > 4) return false;
  const std::size_t n = EstHaute(t[0]) && EstBasse(t[1]) ? 2 : 1;
  if (n == L) return true;
  if (L - n == 1) return t[n] >= 0xFE00 && t[n] <= 0xFE0F;
  return L - n == 2 && t[n] == 0xD83C && t[n + 1] >= 0xDFFB && t[n + 1] <= 0xDFFF;
}

}  // namespace

void Analex::AjouteLectureNomPropreAPosition(int p) {
  if (!infosPositions_.count(p) || DonneLgJeton(p) < 1) return;
  const int L = DonneLgJeton(p);
  const int o = DonneDebutJetonDansTexte(p);
  const kdt::ChaineN t = texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(L));
  int i = p + 1;
  while (i < finSegment_ && phrase_->EstJetonExtra(i)) ++i;
  if (kdt::UniCaractere::EstMajuscule(t[0]) && p != debutSegment_) {
    CreeLecturePresumee(t, p, i, 68, 102, false, true);
    return;
  }
  if (EstSymboleSeul(t)) {
    CreeLecturePresumee(t, p, i, 197, 128, false, false);
  } else if (rdico::ChaineTerminePar(t, kdt::ChaineN("ment"), 4)) {
    CreeLecturePresumee(t, p, i, 35, 102, false, true);
    CreeLecturePresumee(t, p, i, 45, 64, false, true);
  } else {
    CreeLecturePresumee(t, p, i, 45, 102, false, true);
    CreeLecturePresumee(t, p, i, 51, 102, false, true);
  }
}

void Analex::RechercheMotsDuJeton(int p, bool) {
  if (!phrase_ || DonneLgJeton(p) == 0) return;
  const int o = DonneDebutJetonDansTexte(p);
  const kdt::ChaineN t = texteTravail_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(DonneLgJeton(p)));
  const int sauveImpose = debutImpose_;
  const int sauveMax = maxErreursRecuperation_;
  const bool sauveCorrections = rechercheCorrections_;
  auto trouve = infosPositions_.find(p);
  _typInfoPos* info = trouve == infosPositions_.end() ? nullptr : &trouve->second;
  debutImpose_ = p;
  // The token alone (signs and symbols, which the sentence look-up skips).
  if (LecturesParDebut(p).empty()) {
    rechercheCorrections_ = false;
    ChercheDansDicos(t, false, true, false, false, false);
  }
  if (kdt::UniCaractere::EstLettre(t[0]) && !rechercheRestreinte_) {
    maxErreursRecuperation_ = t.Longueur() <= 4 ? 1 : 2;
    rechercheCorrections_ = true;
    if (info) {
      // The short-word rule of the gate holds for the tolerant search.
      const int suivant = DonneLgJeton(p) > 0 ? p : DonneJetonSuivantNonVide(p);
      info->jetonCourt = suivant >= finSegment_ || DonneLgJeton(suivant) <= 3;
      info->distanceJetonSuivant = DonneJetonSuivantNonVide(p) - p;
    }
    ChercheDansDicos(t, false, true, true, false, false);
  }
  debutImpose_ = sauveImpose;
  maxErreursRecuperation_ = sauveMax;
  rechercheCorrections_ = sauveCorrections;
  if (info) info->jetonCourt = 0;
  bool aLecture = false;
  for (Mot* m : LecturesParDebut(p)) aLecture |= m->EstNonElimine();
  if (!aLecture) AjouteLectureNomPropreAPosition(p);
}

// ---- Isolated texts ------------------------------------------------------------------------------

namespace {

// Length of a leading article or elided word of an isolated text: «l'», «d'»…
// (2), «le », «de »… and «la » (3), «les » (4); 0 when none.
std::size_t LongueurArticle(const kdt::ChaineN& t) {
  const char16_t c = kdt::UniCaractere::Minuscule(t[0]);
  if (std::u16string_view(u"sldmtnj").find(c) == std::u16string_view::npos) return 0;
  if (kdt::UniCaractere::EstApostrophe(t[1])) return 2;
  if (t[1] == u'e' && t[2] == u' ') return 3;
  if (t.CommencePar(kdt::ChaineN("la "))) return 3;
  if (t.CommencePar(kdt::ChaineN("les "))) return 4;
  return 0;
}

// Kind of an introducing last word: 1 «à au aux», 2 «de du d' des», 3 «où»,
// 4 «que qu'», 5 «si s'»; 0 otherwise.
std::uint8_t TypeMotIntroducteur(const kdt::ChaineN& mot) {
  static const std::vector<std::pair<const char*, std::uint8_t>> kMots = {
      {"à", 1}, {"au", 1}, {"aux", 1}, {"de", 2}, {"du", 2}, {"d’", 2}, {"des", 2},
      {"où", 3}, {"que", 4}, {"qu’", 4}, {"si", 5}, {"s’", 5}};
  for (const auto& [texte, type] : kMots)
    if (mot == kdt::ChaineN(texte)) return type;
  return 0;
}

}  // namespace

void Analex::AnalyseChaineIsolee(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso) {
  ListeMots* sauve = listeCollecte_;
  listeCollecte_ = &sortie;
  EmpileEtat(typeAnalyse_);
  try {
    kdt::ChaineN copie = texte;
    copie.NormaliseApostrophe();
    const std::size_t n = copie.Longueur();
    std::size_t prefixe = 0;
    kdt::ChaineN sansSuffixe;
    if (articlePossible && n > 3) {
      prefixe = LongueurArticle(copie);
      texteAttache_ = copie.SousChaine(0, prefixe);
      typeMotIntroducteur_ = 0;
      const long blanc = static_cast<long>(copie.U16().rfind(u' '));
      if (n > 4 && blanc > 0) {
        const kdt::ChaineN dernier = copie.SousChaine(static_cast<std::size_t>(blanc) + 1);
        typeMotIntroducteur_ = TypeMotIntroducteur(dernier);
        if (typeMotIntroducteur_) {
          motIntroducteur_ = dernier;
          sansSuffixe = copie.SousChaine(0, static_cast<std::size_t>(blanc));
        }
      }
    }
    // Whole text, then without its article, then without its last word.
    std::vector<kdt::ChaineN> textes = {copie};
    if (prefixe) textes.push_back(copie.SousChaine(prefixe));
    if (!sansSuffixe.EstVide()) textes.push_back(sansSuffixe);
    for (const kdt::ChaineN& t : textes) {
      texteTravail_ = texteSegment_ = t;
      rechercheCorrections_ = articlePossible;
      ChercheDansDicos(t, false, true, articlePossible, dicosPerso, false);
      rechercheCorrections_ = false;
    }
  } catch (...) {
    // The readings collected so far are the answer.
  }
  DepileEtat();
  listeCollecte_ = sauve;
}

void Analex::CreeMotsPourChaine(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                                bool, bool ordonner, int typeAnalyse, bool, int maxErreurs) {
  maxErreursRecuperation_ = maxErreurs;
  const std::uint16_t sauve = typeAnalyse_;
  const int genre = typeAnalyse == 10 ? 9 : typeAnalyse;
  typeAnalyse_ = static_cast<std::uint16_t>(genre);
  AnalyseChaineIsolee(sortie, texte, articlePossible, dicosPerso);
  typeAnalyse_ = sauve;
  EcarteLecturesChaine(sortie, texte, typeAnalyse);
  if (ordonner) OrdonneLectures(sortie, texte, genre == 3);
}

namespace {

bool EstCategorieGrammaticale(const Mot* m) {
  static constexpr std::uint16_t kCategories[] = {
      178, 20,  21,  154, 156, 157, 167, 168, 165, 164, 170, 171, 172, 173, 174, 53,  62,  80,  63,  137, 138, 176,
      141, 142, 10,  58,  59,  55,  57,  12,  13,  14,  15,  143, 180, 187, 194, 4,   5,   6,   7,   43,  8,   119,
      120, 121, 122, 136, 129, 113, 123, 131, 133, 125, 126, 130, 127, 128, 144, 145, 196, 197, 188, 206, 184};
  for (std::uint16_t c : kCategories)
    if (m->EstCategorie(c, true)) return true;
  return (m->EstCategorie(151, true) || m->EstCategorie(208, true) || m->EstCategorie(205, true)) &&
         (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV));
}

}  // namespace

void Analex::EcarteLecturesChaine(ListeMots& liste, const kdt::ChaineN& texte, int typeAnalyse) {
  // Set-aside variants, when an exact plain reading exists.
  const auto exacte = std::find_if(liste.begin(), liste.end(), [](const Mot* m) {
    return m->DonneAttributOctet() == 0 && !m->ADrapeauLexie11() && !(m->DonneMarquesVariante() & 0x10);
  });
  if (exacte != liste.end()) {
    const kdt::ChaineN droit = kdt::ChaineN(texte).NormaliseApostrophe();
    for (Mot* m : liste)
      if (!(kdt::ChaineN(m->DonneChaine()).NormaliseApostrophe() == droit) && (m->DonneMarquesVariante() & 0x10)) m->MetsEtat(1);
  }
  // Grammatical words only, but none of the prepositions that take a complement.
  if (typeAnalyse == 10) {
    auto garde = [](const Mot* m) {
      return EstCategorieGrammaticale(m) && !m->EstMotFixe(MotFixeContre) && !m->EstMotFixe(MotFixeSansPrep) &&
             !m->EstMotFixe(MotFixePourPrep) && !m->EstMotFixe(MotFixeMalgre) && !m->EstMotFixe(MotFixeEntre) &&
             !m->EstRegionalismeActif();
    };
    ListeMots gardees;
    for (Mot* m : liste) {
      if (garde(m))
        gardees.push_back(m);
      else
        delete m;
    }
    liste.swap(gardees);
  }
  // A reading of state flag 1 gives way to an unmarked reading of its form.
  for (Mot* m : liste) {
    if (!m->EstNonElimine() || !m->EstDrapeauEtat1()) continue;
    for (const Mot* autre : liste)
      if (autre != m && !autre->EstDrapeauEtat1() && rdico::ChainesEgales(autre->DonneChaine(), m->DonneChaine(), 4)) {
        m->MetsEtat(1);
        break;
      }
  }
}
