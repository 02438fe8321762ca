#include "mots/feminin_pluriel.h"

#include <algorithm>
#include <span>

#include "mots/morphologie.h"

namespace {

using kdt::ChaineN;

constexpr int kNonFixee = -1;

// The character at `i` from the end of the first `n` characters (1 is the
// last); '\0' before the start.
char16_t Avant(const ChaineN& mot, std::size_t n, std::size_t i) { return i <= n ? mot[n - i] : u'\0'; }

bool TerminePar(const ChaineN& mot, std::size_t n, const ChaineN& fin) {
  return fin.Longueur() <= n && mot.SousChaine(n - fin.Longueur(), fin.Longueur()) == fin;
}

bool EstUnDe(char16_t c, std::u16string_view lettres) { return c && lettres.find(c) != std::u16string_view::npos; }

bool ClassesValides(int classeFeminin, int classePluriel) {
  return classeFeminin >= 0 && classeFeminin < kNbClassesFeminin && classePluriel >= 0 &&
         classePluriel < kNbClassesPluriel;
}

void FemininSingulier(const ChaineN& radical, ChaineN& forme, int classeFeminin, int classePluriel) {
  forme = radical;
  if (classeFeminin < kClasseFemininE)
    forme += TableFeminins[static_cast<std::size_t>(classeFeminin)].remplacement;
  else if (classeFeminin == kClasseFemininSansFeminin)
    forme = ChaineN();
  else if (classeFeminin == kClasseFemininE)
    forme += classePluriel == kClassePlurielAlAux ? u"le" : u"e";
}

void Masculin(const ChaineN& radical, ChaineN& forme, bool pluriel, int classeFeminin, int classePluriel) {
  forme = radical;
  if (classeFeminin == kClasseFemininSansMasculin) {
    forme = ChaineN();
  } else if (classePluriel == kClassePlurielAlAux) {
    forme += pluriel ? u"ux" : u"l";
  } else if (classePluriel == kClassePlurielSansSingulier) {
    if (!pluriel) forme = ChaineN();
  } else if (classePluriel != kClassePlurielInvariable) {
    if (classeFeminin < 12) forme += TableFeminins[static_cast<std::size_t>(classeFeminin)].terminaison;
    if (pluriel && classePluriel == kClassePlurielS) forme += u"s";
    if (pluriel && classePluriel == kClassePlurielX) forme += u"x";
  }
}

// Plural class read from the ending of a word whose gender is restricted.
int ClassePlurielDeLaFinale(const ChaineN& mot, std::size_t& m, bool garderFinale) {
  const std::size_t n = mot.Longueur();
  const char16_t derniere = Avant(mot, n, 1);
  if (derniere == u's') {
    if (garderFinale) return kClassePlurielInvariable;
    m = n - 1;
    return kClassePlurielS;
  }
  if (derniere == u'x') {
    if (n >= 4 && !garderFinale && Avant(mot, n, 2) == u'u' && EstUnDe(Avant(mot, n, 3), u"aeo")) {
      m = n - 1;
      return kClassePlurielX;
    }
    return kClassePlurielInvariable;
  }
  if (TerminePar(mot, n, u"au")) return kClassePlurielX;
  if (derniere == u'z') return kClassePlurielInvariable;
  if (derniere == u'l' && n >= 3 && Avant(mot, n, 2) == u'a') {
    m = n - 1;
    return kClassePlurielAlAux;
  }
  return kClassePlurielS;
}

// The masculine analysis of the first m characters of `mot`.
void AnalyseMasculin(const ChaineN& mot, std::size_t& m, int& classeFeminin, int& classePluriel, bool garderFinale) {
  const char16_t derniere = Avant(mot, m, 1);
  if (derniere == u'e') {
    if (garderFinale) {
      classeFeminin = kClasseFemininInvariable;
    } else {
      AnalyseFormeFeminine(mot, m, classeFeminin);
    }
    classePluriel = !garderFinale && Avant(mot, m, 1) == u's' ? kClassePlurielSansFinale : kClassePlurielS;
    return;
  }
  if (derniere == u's' && garderFinale) {
    classeFeminin = kClasseFemininInvariable;
    classePluriel = kClassePlurielInvariable;
    return;
  }
  for (std::size_t r = 0; r < 24; ++r) {
    const LigneAnalyseMasculin& ligne = TableAnalyseMasculin[r];
    if (!TerminePar(mot, m, ligne.terminaison)) continue;
    classeFeminin = ligne.classe;
    m = m - ligne.terminaison.Longueur() + ligne.garde;
    break;
  }
  if (classeFeminin == kClasseFemininE && Avant(mot, m, 1) == u'u' && EstLettreVoyelle(Avant(mot, m, 2))) {
    classeFeminin = kClasseFemininInvariable;
    if (classePluriel == kNonFixee) classePluriel = kClassePlurielX;
  } else if (classeFeminin == kClasseFemininEau && classePluriel == kNonFixee) {
    // beau, beaux: a masculine in -eau takes its plural in x.
    classePluriel = kClassePlurielX;
  } else if (classePluriel == kNonFixee) {
    classePluriel = kClassePlurielS;
  }
}

// Both gender and number free: the full analysis.
void AnalyseComplete(const ChaineN& mot, std::size_t& m, int& classeFeminin, int& classePluriel, bool garderFinale) {
  const std::size_t n = mot.Longueur();
  const auto invariable = [&] {
    classeFeminin = kClasseFemininInvariable;
    classePluriel = kClassePlurielInvariable;
  };
  switch (Avant(mot, n, 1)) {
    case u's':
      if (TerminePar(mot, n, u"ais") || TerminePar(mot, n, u"ois")) {
        classeFeminin = kClasseFemininE;
        classePluriel = kClassePlurielSansFinale;
        return;
      }
      if (garderFinale) {
        classePluriel = kClassePlurielInvariable;
      } else {
        classePluriel = kClassePlurielS;
        m = n - 1;
      }
      AnalyseMasculin(mot, m, classeFeminin, classePluriel, garderFinale);
      return;
    case u'x':
      if (n < 4) return invariable();
      if (TerminePar(mot, n, u"aux") && EstLettreConsonne(Avant(mot, n, 4))) {
        // généraux: the stem of général, génér-a-l.
        if (garderFinale) return invariable();
        classeFeminin = kClasseFemininE;
        classePluriel = kClassePlurielAlAux;
        m = n - 2;
        return;
      }
      if (!(Avant(mot, n, 2) == u'u' && EstUnDe(Avant(mot, n, 3), u"aeo"))) return invariable();
      if (TerminePar(mot, n, u"eux")) {
        classeFeminin = 4;
        classePluriel = kClassePlurielSansFinale;
        m = n - 1;
        return;
      }
      // -aux after a vowel, -oux: plural in x of a word without feminine.
      if (garderFinale) return invariable();
      classeFeminin = kClasseFemininInvariable;
      classePluriel = kClassePlurielX;
      m = n - 1;
      return;
    case u'l':
      if (n >= 3 && Avant(mot, n, 2) == u'a') {
        classeFeminin = kClasseFemininE;
        classePluriel = kClassePlurielAlAux;
        m = n - 1;
        return;
      }
      break;
    default:
      break;
  }
  AnalyseMasculin(mot, m, classeFeminin, classePluriel, garderFinale);
}

}  // namespace

void DonneFormeGenreNombre(const ChaineN& radical, ChaineN& forme, int code, int classeFeminin, int classePluriel,
                           [[maybe_unused]] const ChaineN& supplement) {
  forme = ChaineN();
  if (!ClassesValides(classeFeminin, classePluriel)) return;
  switch (code) {
    case kFormeMasculinSingulier:
    case kFormeMasculinPluriel:
      Masculin(radical, forme, code == kFormeMasculinPluriel, classeFeminin, classePluriel);
      break;
    case kFormeFemininSingulier:
      FemininSingulier(radical, forme, classeFeminin, classePluriel);
      break;
    case kFormeFemininPluriel:
      FemininSingulier(radical, forme, classeFeminin, classePluriel);
      if (forme.EstVide() || classePluriel == kClassePlurielSansSingulier || classePluriel == kClassePlurielInvariable)
        break;
      if (classePluriel == kClassePlurielX)
        forme += classeFeminin == kClasseFemininEau ? u"s" : u"x";
      else if (classePluriel != kClassePlurielSansFinale || classeFeminin != kClasseFemininInvariable)
        forme += u"s";
      break;
    default:
      break;
  }
}

void FormeFlechieSimple(int code, ChaineN& texte) {
  std::size_t debut = 0, fin = 0;
  if (code == kFlexionSimpleFeminin || code == kFlexionSimpleFeminin2) {
    debut = 7;
    fin = 28;
  } else if (code == kFlexionSimplePluriel) {
    fin = 7;
  }
  for (std::size_t r = debut; r < fin; ++r) {
    const PaireTerminaisons& ligne = TableFlexionsSimples[r];
    if (!texte.TerminePar(ligne.terminaison)) continue;
    texte.EnleveFin(ligne.terminaison.Longueur()).AjouteFin(ligne.remplacement);
    return;
  }
}

void AnalyseFormeCanonique(const ChaineN& mot, ChaineN& radical, std::uint8_t genre, std::uint8_t nombre,
                           int& classeFeminin, int& classePluriel, bool garderFinale) {
  classeFeminin = classePluriel = kNonFixee;
  radical = ChaineN(u"");
  const std::size_t n = mot.Longueur();
  if (n == 0) return;
  if (genre != 1 && genre != 2) genre = 3;
  if (nombre != 1 && nombre != 2) nombre = 3;
  const int plurielRestreint = nombre == 1 ? kClassePlurielSingulierSeul : kClassePlurielSansSingulier;
  std::size_t m = n;
  if (!kdt::UniCaractere::EstLettre(mot[n - 1]) || n == 1) {
    classeFeminin = kClasseFemininInvariable;
    classePluriel = kClassePlurielInvariable;
  } else if (genre != 3) {
    classeFeminin = genre == 1 ? kClasseFemininSansFeminin : kClasseFemininSansMasculin;
    classePluriel = nombre != 3 ? plurielRestreint : ClassePlurielDeLaFinale(mot, m, garderFinale);
  } else if (nombre != 3) {
    classeFeminin = kClasseFemininInvariable;
    classePluriel = plurielRestreint;
  } else {
    AnalyseComplete(mot, m, classeFeminin, classePluriel, garderFinale);
  }
  if (classePluriel == kNonFixee) classePluriel = kClassePlurielInvariable;
  radical = mot.SousChaine(0, m);
}

void AnalyseFormeFeminine(const ChaineN& mot, std::size_t& longueur, int& classe) {
  struct Fin {
    const char16_t* fin;
    std::size_t longueurMin;
    int classe;
  };
  static constexpr Fin kFinsAvant[] = {
      {u"trice", 5, 7},
      {u"eure", 4, kClasseFemininE},
      {u"euse", 4, 2},
      {u"ngue", 4, 17},
      {u"ère", 3, 6},
      {u"ive", 3, 1},
      {u"che", 3, 12},
      {u"nte", 4, kClasseFemininE},
      {u"nde", 4, kClasseFemininE},
      {u"rte", 4, kClasseFemininE},
      {u"rde", 4, kClasseFemininE},
  };
  static constexpr Fin kConsonnesDoubles[] = {{u"lle", 4, 13}, {u"nne", 4, 14}, {u"sse", 4, 15}, {u"tte", 4, 16}};
  const std::size_t n = std::min(longueur, mot.Longueur());
  const auto premiere = [&](std::span<const Fin> fins) {
    for (const Fin& f : fins)
      if (n >= f.longueurMin && TerminePar(mot, n, f.fin)) return f.classe;
    return kNonFixee;
  };
  const char16_t avantE = Avant(mot, n, 2), avantAvant = Avant(mot, n, 3);
  classe = kNonFixee;
  if (n >= 3 && avantE == u'é') classe = kClasseFemininE;
  if (classe == kNonFixee) classe = premiere(kFinsAvant);
  if (classe == kNonFixee && EstUnDe(avantE, u"ui") && EstLettreConsonne(avantAvant) && !EstUnDe(avantAvant, u"qg"))
    classe = kClasseFemininE;
  if (classe == kNonFixee) classe = premiere(kConsonnesDoubles);
  if (classe == kNonFixee && EstUnDe(avantE, u"lnts") && EstLettreVoyelle(avantAvant) && avantAvant != u'è')
    classe = kClasseFemininE;
  if (classe == kNonFixee) {
    classe = kClasseFemininInvariable;
    return;
  }
  const std::size_t coupe = TableFeminins[static_cast<std::size_t>(classe)].remplacement.Longueur();
  longueur = coupe > n ? 0 : n - coupe;
}

bool VerifieFormeGenreNombre(const ChaineN& mot, ChaineN& radical, std::uint8_t genre, std::uint8_t nombre,
                             int& classeFeminin, int& classePluriel, bool garderFinale, std::uint8_t genreDemande,
                             std::uint8_t nombreDemande) {
  AnalyseFormeCanonique(mot, radical, genre, nombre, classeFeminin, classePluriel, garderFinale);
  struct Forme {
    std::uint8_t genre, nombre;
    int code;
  };
  static constexpr Forme kFormes[] = {{kMasculin, kSingulier, kFormeMasculinSingulier},
                                      {kMasculin, kPluriel, kFormeMasculinPluriel},
                                      {kFeminin, kSingulier, kFormeFemininSingulier},
                                      {kFeminin, kPluriel, kFormeFemininPluriel}};
  ChaineN forme;
  for (const Forme& f : kFormes) {
    if (!(genreDemande & f.genre) || !(nombreDemande & f.nombre)) continue;
    DonneFormeGenreNombre(radical, forme, f.code, classeFeminin, classePluriel, ChaineN());
    if (!forme.EstNulle() && forme == mot) return true;
  }
  radical = mot;
  classeFeminin = kClasseFemininInvariable;
  classePluriel = kClassePlurielInvariable;
  return false;
}
