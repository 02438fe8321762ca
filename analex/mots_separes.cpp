// A syllable typed twice inside a word the look-up read only as an unknown
// piece («papapa»): the word without the doubled syllable («papa») is
// looked up and proposed as its spelling. An invariable locution whose last
// word was typed with a plural «s» («sans cesses», «d'accords») is proposed
// as its spelling too.
#include <algorithm>
#include <array>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

bool EstConsonne(char16_t c) { return kdt::UniCaractere::EstLettre(c) && !ClassesCar::EstVoyelle(c); }

// The form without the first consonant-vowel pair that the same consonant
// follows («papapa» → «papa»), written in `sortie`; empty when there is none.
const kdt::ChaineN& SansSyllabeRedoublee(const kdt::ChaineN& forme, kdt::TexteEmprunte& sortie) {
  const std::size_t n = forme.Longueur();
  const std::u16string_view v = forme.Vue();
  for (std::size_t k = 1; k + 1 < n - 1; ++k)
    if (ClassesCar::EstVoyelle(forme[k]) && EstConsonne(forme[k - 1]) && forme[k + 1] == forme[k - 1])
      return sortie.Joins(v.substr(0, k - 1), v.substr(k + 1));
  return sortie.Joins({}, {});
}

// A reading proposed over the tokens [debut, fin) as their spelling, filed
// by `valide` (which destroys what it refuses); a reading that stands as a
// citation is destroyed. True when it is filed.
template <class Valide>
bool FileGraphieProposee(Mot* r, int debut, int fin, Valide&& valide) {
  r->RemplaceChaines(debut, fin);
  if (r->EstCite(false)) {
    delete r;
    return false;
  }
  return valide(r);
}

// The prepositions that open most invariable locutions («sans cesse»,
// «d’accord», «en effet», «tout à coup», «par ailleurs»): only the runs of
// words they open are looked up, so a plural noun costs no look-up.
bool OuvreLocutionInvariable(std::u16string_view mot) {
  static constexpr std::u16string_view kTetes[] = {u"sans", u"d'", u"d\u2019", u"en", u"\u00E0", u"par",
                                                   u"tout", u"au", u"du", u"de", u"sur", u"pour"};
  for (std::u16string_view t : kTetes)
    if (mot.size() == t.size() &&
        std::equal(mot.begin(), mot.end(), t.begin(), [](char16_t a, char16_t b) { return kdt::UniCaractere::Minuscule(a) == b; }))
      return true;
  return false;
}

// A singular article, and no plural determiner, right before the word at `p`
// («du», «au» read «de le», «à le»).
bool ApresArticleSingulier(const Analex& a, int p) {
  bool singulier = false;
  for (const Mot* x : a.LecturesParFin(p)) {
    if (x->DonneCategorie() != 53) continue;
    if (x->DonneNombre() != 1) return false;
    singulier = true;
  }
  return singulier;
}

// The plural readings of the word at `p`, which the article before them
// does not fit, set aside until a recovery takes them back: the locution
// the words spell with that word in the singular («du coups» for «du
// coup», «au noirs» for «au noir») is read first.
void MetsDeCoteLesPluriels(const Analex& a, int p) {
  for (Mot* x : a.LecturesParDebut(p))
    if (x->DonneFin() == p + 1 && x->DonneNombre() == 2 && x->EstNonElimine()) x->MetsEtat(3);
}

}  // namespace

void Analex::VerifieMotsSepares() {
  kdt::ListePretee<Mot*> listeCollectees;
  ListeMots& collectees = *listeCollectees;
  for (int p = debutSegment_; p < finSegment_ && DansTables(p); ++p)
    for (Mot* m : LecturesParDebut(p))
      if (m->EstNonElimine() && !m->EstCategorie(68) && m->EstDrapeau8() &&
          std::find(collectees.begin(), collectees.end(), m) == collectees.end())
        collectees.push_back(m);
  for (Mot* m : collectees) {
    if (m->DonneChaine().Longueur() <= 4) continue;
    kdt::TexteEmprunte texteSans;  // a kept buffer
    const kdt::ChaineN& texte = SansSyllabeRedoublee(m->DonneChaine(), texteSans);
    if (texte.EstVide()) continue;
    kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
    ListeMots& trouvees = *listeTrouvees;
    CreeMotsPourChaine(trouvees, texte, false, false, false, true, 9, false, 0);
    for (Mot* r : trouvees) {
      if (!FileGraphieProposee(r, m->DonneDebut(), m->DonneFin(), [this](Mot* x) { return ValideNouveauMot(x); }))
        continue;
      MetsBlancsApresDernierJeton(r);
      r->MetsDrapeau25(true);
      AjouteDetectionLexicale(*r, kOrthoGeneral);
    }
  }
}

// Heuristic of ours: the words of the last one to four tokens before a token
// ending in «s», that token without its «s», looked up whole when their first
// word is a preposition that opens such locutions; an adverb or adjective
// locution so spelt («sans cesse», «d’accord»)
// is proposed over those tokens as their spelling, the tree choosing
// between it and the words as typed («en effets spéciaux», «Bonne années»),
// which it prefers when they make a tree; the finding is that of an
// invariable word typed in the plural.
void Analex::VerifieLocutionsAvecS() {
  if (!phrase_) return;
  kdt::TexteEmprunte tampon;  // a kept buffer, sized for the four words looked back over
  bool dimensionne = false;
  for (int p = debutSegment_ + 1; p < finSegment_ && DansTables(p); ++p) {
    const kdt::ChaineN& dernier = phrase_->Jeton(p).texte;
    const std::size_t n = dernier.Longueur();
    const std::u16string_view vu = dernier.Vue();
    if (n < 3 || vu.back() != u's' || !std::all_of(vu.begin(), vu.end(), kdt::UniCaractere::EstMinuscule)) continue;
    // The words before, back to a blank of more than one space or a glued
    // token that is no elision: their positions, nearest first, and whether
    // a blank follows each.
    std::array<int, 3> avants{};
    std::array<bool, 3> blancsApres{};
    int q = p, mots = 1;
    while (mots < 4) {
      int avant = q - 1;
      while (avant >= debutSegment_ && DonneLgJeton(avant) == 0) --avant;
      if (avant < debutSegment_) break;
      const kdt::ChaineN& t = phrase_->Jeton(avant).texte;
      // The blanks typed after the word follow the empty tokens that give a
      // word standing for two («sans» for «s'en») its second position.
      const int blancs = DonneNbBlancsApresJeton(q - 1);
      const bool elision = t.Longueur() > 0 && kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1]);
      const std::u16string_view v = t.Vue();
      if (!std::all_of(v.begin(), v.end(),
                       [](char16_t c) { return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstApostrophe(c); }) ||
          blancs > 1 || (blancs == 0 && !elision))
        break;
      avants[static_cast<std::size_t>(mots - 1)] = avant;
      blancsApres[static_cast<std::size_t>(mots - 1)] = blancs != 0;
      q = avant;
      ++mots;
      if (!OuvreLocutionInvariable(v)) continue;
      // A run the dictionary reads whole, an erroneous form of its own
      // included («en retards»), keeps that reading's finding.
      const ListeMots& depuis = LecturesParDebut(q);
      if (std::any_of(depuis.begin(), depuis.end(), [p](const Mot* x) { return x->DonneFin() == p + 1; })) continue;
      // The run from its opener, the last word without its «s».
      if (!dimensionne) {
        kdt::AjusteTexte(*tampon, 96);
        dimensionne = true;
      }
      std::u16string& texte = tampon->Tampon();
      texte.clear();
      for (int k = mots - 2; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        texte.append(phrase_->Jeton(avants[i]).texte.Vue());
        if (blancsApres[i]) texte.push_back(u' ');
      }
      texte.append(vu.substr(0, n - 1));
      if (!PeutTrouverMotsSeuls(*tampon)) continue;
      kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
      ListeMots& trouvees = *listeTrouvees;
      CreeMotsPourChaine(trouvees, *tampon, false, false, false, true, 9, false, 0);
      bool proposee = false;
      for (Mot* r : trouvees) {
        const typCateg c = r->DonneCategorie();
        const std::u16string_view forme = r->DonneChaine().Vue();
        const bool locution = std::any_of(forme.begin(), forme.end(), [](char16_t x) {
          return x == u' ' || kdt::UniCaractere::EstApostrophe(x);
        });
        if ((c != 35 && c != 51) || !locution) {
          delete r;
          continue;
        }
        if (!FileGraphieProposee(r, q, p + 1, [this](Mot* x) { return ValideNouveauMot(x); })) continue;
        MetsBlancsApresDernierJeton(r);
        r->MetsDrapeau25(true);
        r->MetsPourcentage(96);
        r->SignaleFormeFautive();
        proposee = true;
      }
      if (proposee && ApresArticleSingulier(*this, p)) MetsDeCoteLesPluriels(*this, p);
    }
  }
}
