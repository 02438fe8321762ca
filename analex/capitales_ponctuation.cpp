// Capitals and regional variants of the readings of a range: a regional
// variant gives way to the spelling its trait names; exact readings drive
// out their case variants and the rare or doubtful corrections inside them;
// a token typed in capitals that no plain reading explains is read as a
// proper noun.
#include <algorithm>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine_malgray.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/phrase.h"

namespace {

namespace uc = kdt::UniCaractere;

// The trait of a regional variant holds under the user's region.
bool ATraitSelonRegion(const Mot* m, std::uint16_t trait, bool quebec) {
  if (!m->ATrait(trait)) return false;
  if (trait == 3153) return !quebec;
  if (trait == 3159) return quebec;
  return true;
}

bool ATraitCapitales(const Mot* m, bool quebec) { return m->ATrait(1420) || (!quebec && m->ATrait(4308)); }

// The text of the reading's lexeme (empty without one), not copied.
const kdt::ChaineN& TexteLexie(const Mot* m) {
  static const kdt::ChaineN kSansLexie;
  return m->DonneLexie() ? m->DonneLexie()->DonneTexte() : kSansLexie;
}

bool EstCasseDouteuse(Mot* m) {
  if (m->ATraitLexical25()) return m->EstRegionalismeActif();
  return m->DonneAttributOctet() != 0 && !m->ATraitLexical20();
}

// The text holds a letter and no lower-case one.
bool LettresEnCapitales(std::u16string_view t) {
  bool lettre = false;
  for (char16_t c : t) {
    if (uc::EstMinuscule(c)) return false;
    lettre |= uc::EstLettre(c);
  }
  return lettre;
}

}  // namespace

void Analex::ArbitreVariantesParTrait(std::uint16_t trait, Mot* r) {
  const bool quebec = EstRegionQuebecCanada(contexte_);
  if (!r->EstNonElimine() || !ATraitSelonRegion(r, trait, quebec)) return;
  Lexie* lexie = r->DonneLexie();
  if (!lexie) return;
  kdt::TexteEmprunte premier;  // gives the text's buffer back to the thread
  kdt::ChaineN& v = *premier;
  v = lexie->DonnePremiereChaineTrait(r->DonneContextePerso(), trait);
  if (v.EstVide()) return;
  const kdt::ChaineN particule = DonneParticuleSelonCategorie(*r);
  if (!particule.EstVide() && v.TerminePar(particule)) v.EnleveFin(particule.Longueur());
  if (v.EstVide()) return;
  const kdt::ChaineN& texteR = TexteLexie(r);
  for (Mot* s : LecturesParDebut(r->DonneDebut())) {
    if (s == r || !r->EstNonElimine() || !s->EstNonElimine()) continue;
    if (r->DonneAttributOctet() == 0 && s->DonneAttributOctet() == 0) continue;
    const kdt::ChaineN& w = TexteLexie(s);
    if (w == v) {
      if (r->DonneAttributOctet() < s->DonneAttributOctet())
        s->MetsEtat(3);
      else
        r->MetsEtat(1);
    } else if (r->DonneAttributOctet() == 0 && !(s->EstDrapeau8() && s->EstCategorie(68)) &&
               (w.Longueur() == texteR.Longueur() || w.Longueur() == v.Longueur()) && !(texteR == w)) {
      s->MetsEtat(1);
    }
  }
}

void Analex::TraiteMajusculesEtPonctuation() {
  if (!phrase_) return;
  const bool quebec = EstRegionQuebecCanada(contexte_);
  // Whether an active reading that `peut` accepts lies within the span of `r`
  // (`r` aside): MarqueLecturesCouvertes marks no other, and its walk is
  // spared where a cheap necessary test finds none.
  const auto couvre = [this](const Mot* r, auto peut) {
    const int fin = r->DonneFin();
    for (int k = r->DonneDebut(); k < fin && DansTables(k); ++k)
      for (const Mot* m : LecturesParDebut(k))
        if (m != r && m->EstNonElimine() && m->DonneFin() <= fin && peut(m)) return true;
    return false;
  };
  // A: regional variants, case variants of exact readings, coordinated days.
  for (int p = debutPlage_; p < finPlage_ && DansTables(p); ++p) {
    const CopieLectures lectures(LecturesParDebut(p));
    for (Mot* r : lectures) {
      if (r->EstNonElimine() &&
          (r->ATrait(58) || ATraitSelonRegion(r, quebec ? 3159 : 3153, quebec))) {
        ArbitreVariantesParTrait(58, r);
        ArbitreVariantesParTrait(3153, r);
        ArbitreVariantesParTrait(3159, r);
      }
      if (!r->EstDrapeau25() && r->DonneAttributOctet() == 0 && !r->TesteLexieContexte()) {
        const kdt::ChaineN& texte = r->DonneChaineTexte();
        if (texte.Longueur() == 2 && !r->EstMotFixe(MotFixeNe)) {
          // Only the case variants give way: at the sentence start every
          // capitalised reading passes the case test («La» article and
          // pronoun), and the elided words («S’» of «si» and «se») stay.
          const auto variante = [](const Mot* m) { return m->ATraitLexical25() && !m->EstDrapeauMorpho2(); };
          if (couvre(r, variante)) {
            const Predicat conforme = [variante](Mot* m) { return variante(m) && EstCasseConforme(m); };
            MarqueLecturesCouvertes(r, &conforme, 1, false, false);
          }
        } else if (texte.Longueur() > 1 && r->DonneEtatCasse() == 2 && r->DonneEtatCasseLexie() == 2 &&
                   ATraitCapitales(r, quebec)) {
          for (Mot* s : LecturesParDebut(p))
            if (s != r && s->EstNonElimine() && ATraitCapitales(s, quebec) && s->DonneEtatCasseLexie() != 2 &&
                kdt::Egal(s->DonneChaineTexte(), texte, kdt::kMalgrayCasse))
              s->MetsEtat(1);
        }
      }
      if (r->EstCategorie(756) && etat_ > 4 && r->EstNonElimine()) {
        const ListeMots& ici = LecturesParDebut(p);
        const bool autre = std::any_of(ici.begin(), ici.end(), [r](Mot* m) { return m != r && m->EstNonElimine(); });
        if (autre && !r->TrouveMotADroite(ATrait446, false, false)) r->MetsEtat(1);
      }
    }
  }
  // B: a capital-word reading every token of which an exact plain reading reads.
  for (int p = debutPlage_; p < finPlage_ && DansTables(p); ++p)
    for (Mot* m : LecturesParDebut(p)) {
      if (!m->ATraitLexical1()) continue;
      bool couverte = true;
      for (int k = m->DonneDebut(); k < m->DonneFin() && couverte && DansTables(k); ++k) {
        const ListeMots& l = LecturesParDebut(k);
        if (l.empty()) continue;
        couverte = std::any_of(l.begin(), l.end(), [this](Mot* x) {
          return Actif(x, true) && x->DonneAttributOctet() == 0 && !x->EstDrapeau8();
        });
      }
      if (couverte) m->MetsEtat(1);
    }
  // C: tokens typed in capitals that no plain reading explains.
  const bool toutEnCapitales = SegmentToutEnCapitales();
  const std::u16string_view texte = texteSegment_.Vue();
  for (int j = debutPlage_; j < finPlage_ && DansTables(j); ++j) {
    if (DonneLgJeton(j) <= 0 || DonneCasseJeton(j) != 2) continue;
    const char16_t b = j == debutSegment_ ? u'(' : DonneCarDebutJetonBorne(j - 1);
    char16_t a;
    if (j + 1 >= finSegment_) {
      a = u'(';
    } else {
      const int n = DonneLgJeton(j + 1) > 0 ? j + 1 : j + 2;
      a = n >= finSegment_ ? u')' : DonneCarDebutJetonBorne(n);
    }
    const bool encadre = std::u16string_view(u"[{(,:").find(b) != std::u16string_view::npos &&
                         std::u16string_view(u"]}).!?,").find(a) != std::u16string_view::npos;
    if (!encadre && j != debutSegment_) {
      const auto o = static_cast<std::size_t>(DonneDebutJetonDansTexte(j));
      const int suivant = DonneJetonSuivantNonVide(j);
      if (suivant < finSegment_ && LettresEnCapitales(texte.substr(0, std::min(o, texte.size())))) {
        const auto os = static_cast<std::size_t>(DonneDebutJetonDansTexte(suivant));
        const auto fs = static_cast<std::size_t>(std::max(finTexteSegment_, 0));
        if (os < fs && fs <= texte.size() && LettresEnCapitales(texte.substr(os, fs - os))) continue;
      }
    }
    const int finJeton = DonneJetonSuivantNonVide(j);
    const ListeMots& ici = LecturesParDebut(j);
    const bool explique = std::any_of(ici.begin(), ici.end(), [this, toutEnCapitales](Mot* r) {
      if (!Actif(r, true) || r->EstCategorie(3)) return false;
      if (toutEnCapitales && r->DonneAttributOctet() < 2) return true;
      const bool nonOrdinaire = (r->DonneAttributOctet() != 0 && !r->ATraitLexical25()) || r->EstDrapeau8() ||
                                (r->EstDrapeau25() && r->DonneAttributOctet() == 0 && !r->EstDrapeauEtat7());
      return !nonOrdinaire || r->ATraitLexical74();
    });
    if (explique) continue;
    const CopieLectures lectures(ici);
    for (Mot* p : lectures) {
      if (p->DonneFin() != finJeton) continue;
      const ListeMots& finissant = LecturesParFin(p->DonneFin());
      if (std::any_of(finissant.begin(), finissant.end(),
                      [this](Mot* r) { return Actif(r, true) && r->EstDrapeauEtat1(); }))
        continue;
      for (Mot* r : lectures)
        if (r->EstNonElimine() && !r->EstCategorie(3) &&
            (!r->EstOrigine8() || r->TrouveMotAGauche(EstCategNomPropre68, false, true)) &&
            r->DonneFin() <= p->DonneFin())
          r->MetsEtat(2);
      const std::u16string_view t = DonneTexteOrigAPosition(j).substr(0, static_cast<std::size_t>(DonneLgJeton(j)));
      kdt::TexteEmprunte texte;  // a kept buffer
      CreeLecturePresumee(texte.Joins(t, {}), j, p->DonneFin(), 68, 102, true, true);
      break;
    }
  }
  // D: the rare and doubtful corrections inside an exact reading.
  // Only a reading with a byte attribute or flag 8, 25 or 26 can be a
  // doubtful correction (a rare one is doubtful too): most exact readings
  // cover none, and their two walks are spared.
  const auto correctionPossible = [](const Mot* m) {
    return !m->EstDrapeauMorpho2() &&
           (m->DonneAttributOctet() != 0 || m->EstDrapeau8() || m->EstDrapeau25() || m->EstDrapeau26());
  };
  for (int p = debutPlage_; p < finPlage_ && DansTables(p); ++p)
    for (Mot* r : LecturesParDebut(p))
      if (r->EstNonElimine() && !r->EstDrapeau25() && r->DonneAttributOctet() == 0 &&
          (!r->ADrapeauLexie3() || r->EstCategorie(84) || r->ContientCar(u' '))) {
        if (!couvre(r, correctionPossible)) break;
        // An elided word is no correction of the word beside it.
        const Predicat rare = [](Mot* m) { return !m->EstDrapeauMorpho2() && EstCorrectionRare(m); };
        const Predicat douteuse = [](Mot* m) { return !m->EstDrapeauMorpho2() && EstCorrectionDouteuse(m); };
        MarqueLecturesCouvertes(r, &rare, 2, false, false);
        MarqueLecturesCouvertes(r, &douteuse, 6, false, false);
        break;
      }
  // E: the doubtful case variants inside a case-marked reading. The proper
  // noun presumed for a lower-case word leaves the noun guessed beside it
  // after a determiner, which only that noun takes («le setup du BIOS»).
  const auto determine = [this](const Mot* m) {
    const ListeMots& avant = LecturesParFin(m->DonneDebut());
    return std::any_of(avant.begin(), avant.end(),
                       [](Mot* d) { return d->EstNonElimine() && d->DonneCategorie() == 53; });
  };
  // An accent-only subjunctive («regardât» for «regardat») leaves the
  // indicative of its verb that the typed ending also gives («regarda»), and
  // weighs no more than it: the tree chooses between them.
  const auto subjonctifFaceAIndicatif = [this](Mot* r) {
    if (!r->EstCategorie(151) || r->DonneModes() != 2) return false;
    Mot* indicatif = nullptr;
    for (Mot* a : LecturesParDebut(r->DonneDebut()))
      if (a != r && a->EstNonElimine() && a->DonneFin() == r->DonneFin() && a->EstCategorie(151) &&
          (a->DonneModes() & 1) && a->AMemeLemme(r))
        indicatif = a;
    if (!indicatif) return false;
    r->MetsPourcentage(std::min(r->DonnePourcentage(), indicatif->DonnePourcentage()));
    return true;
  };
  for (int p = debutPlage_; p < finPlage_ && DansTables(p); ++p)
    for (Mot* r : LecturesParDebut(p))
      if (r->EstNonElimine() && (r->ATraitLexical25() || r->ATraitLexical20()) &&
          !(EstNomProprePresumeEnMinuscule(*r) && determine(r)) && !subjonctifFaceAIndicatif(r)) {
        const Predicat casse = EstCasseDouteuse;
        MarqueLecturesCouvertes(r, &casse, 6, false, false);
        break;
      }
}
