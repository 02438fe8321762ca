// Segment preparation: the working text of a segment, its tokens' flags and
// spacing, the sub-segments and formatted spans, the search of each span.
#include "analex/analex.h"
#include "analex/operations_analex.h"
#include "analex/tranches_texte.h"

#include <algorithm>
#include <string>

#include "analex/predicats_lectures.h"
#include "kdt/exceptions.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/reglages_fr.h"
#include "verbule/code_casse.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

void Analex::InitialiseInfosPositions() {
  if (!segment_) return;
  // An interval's positions rise: each is looked for just past the one
  // before, instead of from the map's root.
  for (const auto& [s, e] : segment_->DonneIntervallesInclus()) {
    if (s >= e) continue;
    if (e > 0 && static_cast<std::size_t>(e) > infoParPosition_.size())
      infoParPosition_.resize(std::max(static_cast<std::size_t>(e), lecturesParDebut_.size()), nullptr);
    auto place = infosPositions_.lower_bound(s);
    for (int p = s; p < e; ++p) {
      _typInfoPos* info = p >= 0 ? infoParPosition_[static_cast<std::size_t>(p)] : nullptr;
      if (info) {
        VideInfoPos(*info);
      } else {
        while (place != infosPositions_.end() && place->first < p) ++place;
        if (place != infosPositions_.end() && place->first == p) {
          info = &place->second;
          VideInfoPos(*info);
        } else {
          info = &FaisInfoPos(p, place);
        }
        if (p >= 0) infoParPosition_[static_cast<std::size_t>(p)] = info;
      }
      info->finIntervalle = e;
    }
  }
}

namespace {
bool EstEspace(char16_t c) { return c == u' ' || c == 0xA0 || c == 0x202F || c == 0x2009 || c == u'\t'; }
}  // namespace

void Analex::PrepareTexteSegment() {
  const int n = phrase_->NbJetons() + 1;
  // Readings left by a segment that was not ended by Recommence go now, with
  // every list that points at them.
  transmises_.clear();
  VideCompletions();
  positionsVariantes_.assign(static_cast<std::size_t>(n), 0);
  for (auto& [p, info] : infosPositions_) info.lectures.clear();
  VideListesLectures();
  // Lists of a longer sentence come from the thread's spare ones.
  AjusteNombreListesLectures(static_cast<std::size_t>(n));
  drapeauxJetons_.assign(static_cast<std::size_t>(n), 0u);
  typeAnalyse_ = 9;
  // Copied into the buffers of the previous segment: a long phrase's text
  // is not allocated again for each of its segments.
  texteSegment_ = phrase_->DonneTexteOrig();
  derniersSignes_ = {};
  std::u16string travail = texteTravail_.Libere();
  travail.assign(texteSegment_.U16());

  int dernierNonVide = -1;
  for (int p = debutSegment_; p < finSegment_; ++p)
    if (phrase_->LgJetonDansTexteOrigAnalyse(p) > 0) dernierNonVide = p;

  // Lower-casing in place, one blank after each token. Each token is read
  // from the original text: the blank after the previous one may stand on
  // its first character.
  for (int p = debutSegment_; p < finSegment_; ++p) {
    const int L = phrase_->LgJetonDansTexteOrigAnalyse(p);
    if (L == 0) continue;
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(p);
    const std::u16string_view jeton =
        TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(L));
    const std::uint8_t casse = rdico::MinusculiseVers(jeton, travail.data() + o);
    drapeauxJetons_[static_cast<std::size_t>(p)] |= static_cast<std::uint32_t>(casse & 0xF) << 13;
    if (p < dernierNonVide && static_cast<std::size_t>(o + L) < travail.size())
      travail[static_cast<std::size_t>(o + L)] = u' ';
  }

  // Apostrophes and euphonic links.
  auto car = [&](long i) -> char16_t {
    return i >= 0 && static_cast<std::size_t>(i) < travail.size() ? travail[static_cast<std::size_t>(i)] : 0;
  };
  auto premierNonVideDepuis = [&](int q) {
    while (q < finSegment_ && phrase_->LgJetonDansTexteOrigAnalyse(q) == 0) ++q;
    return q;
  };
  char16_t precedent = 0;
  for (int p = debutSegment_; p < finSegment_; ++p) {
    const int L = phrase_->LgJetonDansTexteOrigAnalyse(p);
    if (L == 0) continue;
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(p);
    const char16_t c = texteSegment_[static_cast<std::size_t>(o)];
    // The elision apostrophe that ends a word token is the dictionary's.
    const char16_t dernier = texteSegment_[static_cast<std::size_t>(o + L - 1)];
    if (L > 1 && kdt::UniCaractere::EstApostrophe(dernier)) travail[static_cast<std::size_t>(o + L - 1)] = u'\u2019';
    const int suivant = premierNonVideDepuis(p + 1);
    const bool aSuivant = suivant < finSegment_ && suivant <= dernierNonVide;
    // A one-letter link token keeps the apostrophe after it («s’», «t’»): that
    // apostrophe is the link character and the pronoun is the next token.
    const int apostropheIncluse = L == 2 && kdt::UniCaractere::EstApostrophe(dernier) ? 1 : 0;
    const char16_t lien = apostropheIncluse ? dernier : car(o + L);
    if (p != debutSegment_ && aSuivant) {
      if (kdt::UniCaractere::EstApostrophe(c)) {
        // The dictionary writes its apostrophes U+2019.
        if (phrase_->PremierCarDuJeton(suivant) != c && precedent != c)
          travail[static_cast<std::size_t>(o)] = u'\u2019';
      } else if (c == u'S' || c == u'Z' || c == u's' || c == u'z') {
        const char16_t x = car(o - 1), y = lien;
        const int q = p + 2 - apostropheIncluse;  // the «y» or «en» after the link
        if (EstTiretOuTDU(x) && (EstTiretOuTDU(y) || kdt::UniCaractere::EstApostrophe(y)) && p - 2 >= debutSegment_ &&
            q < finSegment_) {
          const int o2 = phrase_->DebutJetonDansTexteOrigAnalyse(q);
          const int L2 = phrase_->LgJetonDansTexteOrigAnalyse(q);
          const char16_t c2 = car(o2);
          if (L2 >= 1 && L2 <= 2 && (L2 == 1 ? c2 == u'y' : (c2 == u'e' && car(o2 + 1) == u'n'))) {
            MetsDrapeauJeton(premierNonVideDepuis(p - 1), 1u << 3, true);
            if (!EstTiretOuTDU(y)) {
              MetsDrapeauJeton(q, 1u << 17, true);
              MetsDrapeauJeton(q, 1u << 8, true);
            }
          }
        }
      } else if (c == u'T' || c == u't') {
        const char16_t x = car(o - 1), y = lien;
        int a = 0, b = 0;
        if (EstTiretOuTDU(x))
          a = -2;
        else if (EstEspace(x))
          a = -1;
        if (EstTiretOuTDU(y))
          b = 2;
        else if (EstEspace(y))
          b = (premierNonVideDepuis(suivant + 1) < finSegment_ && kdt::UniCaractere::EstApostrophe(car(o + L + 1))) ? 2
                                                                                                                    : 1;
        else if (kdt::UniCaractere::EstApostrophe(y))
          b = 2 - apostropheIncluse;
        if (a != 0 && b != 0 && p + a >= debutSegment_ && p + b < finSegment_) {
          const int ob = phrase_->DebutJetonDansTexteOrigAnalyse(p + b);
          // A view of the working text: no copy of the token.
          const std::u16string_view w = std::u16string_view(travail).substr(
              static_cast<std::size_t>(ob), static_cast<std::size_t>(phrase_->LgJetonDansTexteOrigAnalyse(p + b)));
          if (w == u"il" || w == u"on" || w == u"ils" || w == u"elle" || w == u"elles") {
            const int premier = premierNonVideDepuis(p + a + 1);
            MetsDrapeauJeton(premier, 1u << 3, true);
            if (EstEspace(x)) MetsDrapeauJeton(premier, 1u << 12, true);
            if (!EstTDU(y)) {
              MetsDrapeauJeton(p + b, 1u << 17, true);
              if (!(EstEspace(y) && b == 1)) MetsDrapeauJeton(p + b, 1u << 8, true);
            }
          }
        }
      }
    }
    precedent = c;
  }
  texteTravail_ = kdt::ChaineN(std::move(travail));
}

void Analex::CreeMotsSousSegments() {
  if (!segment_ || !phrase_) return;
  for (const Segment* s : segment_->DonneSousSegmentsActifs()) {
    const int premier = s->DonneDebut(), fin = s->DonneFin();
    if (premier >= fin || !DansTables(fin)) continue;
    const int o = DonneDebutJetonDansTexte(premier);
    const kdt::ChaineN texte = texteSegment_.SousChaine(
        static_cast<std::size_t>(o), static_cast<std::size_t>(phrase_->FinJetonDansTexteOrigAnalyse(fin - 1) - o));
    std::uint16_t categorie = 727;
    if (s->DonneGenre() == 6) {
      categorie = 84;
    } else if (s->DonneGenre() == 5 || s->EstEntreGuillemets()) {
      bool phrasee = texte.TerminePar(kdt::ChaineN(".")) || texte.TerminePar(kdt::ChaineN("!")) ||
                     texte.TerminePar(kdt::ChaineN("?")) || texte.Contient(kdt::ChaineN("-"));
      for (char16_t c : texte.U16()) phrasee |= kdt::UniCaractere::EstBlanc(c) || kdt::UniCaractere::EstApostrophe(c);
      categorie = phrasee ? 725 : 724;
    }
    Mot* r = LectureSurMotFixe(MotFixeZzsegment, categorie, texte, premier, fin);
    if (Lexie* l = r->DonneLexie()) l->MetsDrapeau(5, s->DonneCode1() == 1);
    r->MetsPersonnes(4);
    r->MetsOrigine(0);
    r->MetsPourcentage(s->DonneCode1() == 1 && s->DonneCode2() == 2 ? 112 : 128);
    MarqueFormePresumee(r);
    if (!AjouteLecture(r)) delete r;
  }
}

void Analex::CreeMotsTroisPoints() {
  if (!segment_ || !phrase_) return;
  const auto point = [this](int p) {
    return p >= debutSegment_ && p < finSegment_ && DonneLgJeton(p) == 1 && DonneCarDebutJeton(p) == u'.';
  };
  // Exactly three, joined to each other, after a word and followed by a
  // token of the segment: at its end they close the sentence as a full stop
  // does. A blank typed before them («parti ... sans») is the spacing
  // finding of the suspension points, as before «…».
  for (int p = debutSegment_; p + 3 < finSegment_; ++p) {
    if (!point(p) || !point(p + 1) || !point(p + 2) || point(p - 1) || point(p + 3)) continue;
    if (p == debutSegment_ || DonneNbBlancsApresJeton(p) != 0 || DonneNbBlancsApresJeton(p + 1) != 0) continue;
    kdt::ListePretee<Mot*> listeLus;  // lent: kept with its storage
    ListeMots& lus = *listeLus;
    CreeMotsPourChaine(lus, kdt::ChaineN(u"\u2026"), false, false, false, false, 9, false, 0);
    bool place = false;
    for (Mot* x : lus) {
      if (place) {
        delete x;
        continue;
      }
      x->MetsPositions(p, p + 3);
      x->MetsEspaceApres(phrase_->DonneNbBlancsOrig(p + 2), phrase_->DonneTypeEspaceOrig(p + 2));
      place = ValideNouveauMot(x);
    }
  }
}

void Analex::TraiteSegmentsFormates(int mode) {
  if (!segment_ || !phrase_) return;
  const bool formates = phrase_->ASegmentsFormates();
  for (const auto& [s, e] : segment_->DonneIntervallesInclus()) {
    int b = s, i = formates ? s : e;
    while (i < e) {
      const bool k4 = phrase_->EstDebutSegmentFormate(i, 4);
      if (!k4 && !phrase_->EstDebutSegmentFormate(i, 8)) {
        ++i;
        continue;
      }
      const int genre = k4 ? 4 : 8;
      int fin = std::min(phrase_->DonneFinSegmentFormate(i, genre), e);
      if (fin <= i) fin = i + 1;
      for (int q = i; q < fin; ++q) MetsDrapeauJeton(q, k4 ? 1u << 18 : 1u << 19, true);
      if (!(k4 && EstFinOrdinale(i, fin))) {
        TraitePlage(mode, b, i);
        TraitePlage(mode, i, fin);
        b = fin;
      }
      i = fin;
    }
    TraitePlage(mode, b, e);
  }
}

bool Analex::EstFinOrdinale(int premier, int fin) const {
  const int o = phrase_->DebutJetonDansTexteOrigAnalyse(premier);
  kdt::ChaineN t = texteSegment_.SousChaine(static_cast<std::size_t>(o),
                                            static_cast<std::size_t>(phrase_->DebutJetonDansTexteOrigAnalyse(fin) - o));
  t.ConsolideBlancs();
  t.Remplace(kdt::ChaineN(" "), kdt::ChaineN(""));
  for (const char* f : {"ième", "ièmes", "ème", "èmes", "es", "e"})
    if (rdico::ChainesEgales(t, kdt::ChaineN(f), 6)) return true;
  return t == kdt::ChaineN(u"\u1D49");
}

namespace {
// `source` copied into the thread's buffer of a range's text, kept from call
// to call: a range may be the whole segment, longer than the texts the
// thread's reserve keeps. Its two users (a range's search, a range's special
// forms) never nest.
const kdt::ChaineN& TextePlage(std::u16string_view source) {
  thread_local kdt::ChaineN texte{std::u16string()};
  CopieDans(texte, source);
  return texte;
}
}  // namespace

void Analex::TraitePlage(int mode, int premier, int fin) {
  if (mode == 0) {
    RecherchePlage(premier, fin);
  } else if (premier < fin) {
    positionCourante_ = premier;
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(premier);
    TraiteFormesSpeciales(TextePlage(TrancheDe(texteSegment_, static_cast<std::size_t>(o),
                                               static_cast<std::size_t>(phrase_->DebutJetonDansTexteOrigAnalyse(fin) - o))),
                          true);
  }
}

void Analex::RecherchePlage(int premier, int fin) {
  if (premier >= fin) return;
  MetsDrapeauJeton(premier, 1u, true);
  const int o = DonneDebutJetonDansTexte(premier);
  const int f = phrase_->DebutJetonDansTexteOrigAnalyse(fin);
  const kdt::ChaineN& texte =
      TextePlage(TrancheDe(texteTravail_, static_cast<std::size_t>(o), static_cast<std::size_t>(f - o)));
  debutTexteRecherche_ = o;
  tolereAccents_ = true;
  ChercheDansDicos(texte, false, true, false, true, false);
  tolereAccents_ = false;
}
