#include "mots/devine_verbe.h"

#include <algorithm>

#include "kdt/textes_gardes.h"
#include "mots/morphologie.h"

namespace {

using kdt::ChaineN;
namespace uc = kdt::UniCaractere;
namespace dv = donnees_devine_verbe;

// Conjugation-model codes (fixed-word numbers of the models' verbs).
constexpr std::uint16_t kModeleAimer = 652;
constexpr std::uint16_t kModeleCourir = 660;
constexpr std::uint16_t kModeleFinir = 668;
constexpr std::uint16_t kModeleRendre = 688;
constexpr std::uint16_t kModeleGlacer = 671;
constexpr std::uint16_t kModeleManger = 676;
constexpr std::uint16_t kModeleSevrer = 690;
constexpr std::uint16_t kModeleLeguer = 675;
constexpr std::uint16_t kModeleDisequer = 664;
constexpr std::uint16_t kModeleLecher = 674;
constexpr std::uint16_t kModeleAppuyer = 658;
constexpr std::uint16_t kModeleDeployer = 683;
constexpr std::uint16_t kModeleAppeler = 657;
constexpr std::uint16_t kModeleChanceler = 659;
constexpr std::uint16_t kModeleEtiqueter = 667;
constexpr std::uint16_t kModeleInterpeller = 672;
constexpr std::uint16_t kModeleJeter = 673;

char16_t DerniereLettre(const ChaineN& texte) { return texte.EstVide() ? u'\0' : texte[texte.Longueur() - 1]; }

// The text ends with `voyelle` followed by exactly one consonant.
bool TermineParVoyelleConsonne(const ChaineN& texte, char16_t voyelle) {
  const std::size_t n = texte.Longueur();
  return n >= 2 && texte[n - 2] == voyelle && EstLettreConsonne(texte[n - 1]);
}

template <std::size_t N>
bool Contient(const std::array<ChaineN, N>& liste, const ChaineN& mot) {
  return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

const dv::DeuxLettresModele* TrouveDeuxLettres(const ChaineN& lettres) {
  for (const auto& ligne : dv::TableDeuxLettres)
    if (ligne.lettres == lettres) return &ligne;
  return nullptr;
}

// Model of the -er verb whose infinitive is `radical` + "er". Beside the
// stem endings that ModeleConjugaisonEr reads (e or é and a consonant), the
// endings of the models that keep their stem letters: -evrer, -éguer,
// -équer, -écher, -uyer, -oyer, -cer and -ger.
std::uint16_t ModeleRadicalInfinitif(const ChaineN& radical) {
  struct Fin {
    const char16_t* fin;
    std::uint16_t modele;
  };
  static constexpr Fin kFins[] = {{u"evr", kModeleSevrer}, {u"égu", kModeleLeguer}, {u"équ", kModeleDisequer},
                                  {u"éch", kModeleLecher}, {u"uy", kModeleAppuyer}, {u"oy", kModeleDeployer}};
  for (const Fin& f : kFins)
    if (radical.TerminePar(f.fin)) return f.modele;
  if (TermineParVoyelleConsonne(radical, u'e') || TermineParVoyelleConsonne(radical, u'é'))
    return ModeleConjugaisonEr(radical, u"er");
  switch (DerniereLettre(radical)) {
    case u'c':
      return kModeleGlacer;
    case u'g':
      return kModeleManger;
    default:
      return kModeleAimer;
  }
}

void Remplace(FlexionDevinee& r, std::int64_t coupe, const ChaineN& remplacement) {
  r.alteree = 1;
  r.coupe = coupe;
  r.remplacement = remplacement;
}

// The stem less the reading's cut, plus its replacement, written in `tampon`.
const ChaineN& RadicalInfinitif(const ChaineN& radical, const FlexionDevinee& r, kdt::TexteEmprunte& tampon) {
  const std::size_t coupe = std::min(static_cast<std::size_t>(std::max<std::int64_t>(r.coupe, 0)), radical.Longueur());
  return tampon.Joins(radical.Vue().substr(0, radical.Longueur() - coupe), r.remplacement.Vue());
}

// Stem of a form whose last stem vowel is stressed (mute-e endings, future
// and conditional): undoes the alternation (jett → jet, lèv → lév, appui →
// appuy…) and takes the model of the infinitive stem so found.
void DefaisAlternanceAccentuee(const ChaineN& radical, FlexionDevinee& r) {
  struct Alternance {
    const char16_t* fin;
    std::int64_t coupe;
    const char16_t* remplacement;
    bool doubleConsonne;  // written so in the traditional spelling only
  };
  static constexpr Alternance kAlternances[] = {
      {u"ett", 3, u"et", true},   {u"èvr", 3, u"evr", false}, {u"ègu", 3, u"égu", false}, {u"èqu", 3, u"équ", false},
      {u"èch", 3, u"éch", false}, {u"ell", 3, u"el", true},   {u"ui", 1, u"y", false},    {u"oi", 1, u"y", false},
  };
  const std::size_t n = radical.Longueur();
  const Alternance* trouvee = nullptr;
  for (const Alternance& a : kAlternances)
    if (radical.TerminePar(a.fin)) {
      trouvee = &a;
      break;
    }
  if (trouvee) {
    Remplace(r, trouvee->coupe, trouvee->remplacement);
    if (trouvee->doubleConsonne) r.rectifiee = 0;
  } else if (n >= 2 && radical[n - 2] == u'è' && EstLettreConsonne(radical[n - 1])) {
    // è before l or t comes from -eler / -eter; before another consonant
    // from the é of a model of the two-letter table.
    const char16_t consonne = radical[n - 1];
    ChaineN remplacement;
    remplacement.AjouteFin(consonne == u'l' || consonne == u't' ? u'e' : u'é').AjouteFin(consonne);
    if (consonne == u'l' || consonne == u't' || TrouveDeuxLettres(remplacement)) Remplace(r, 2, remplacement);
  }
  kdt::TexteEmprunte tampon;
  r.modele = ModeleRadicalInfinitif(RadicalInfinitif(radical, r, tampon));
}

// Stem before an ending that begins with a vowel other than e: returns false
// when the stem cannot be so written, else sets the model.
bool AnalyseRadicalDevantVoyelle(const ChaineN& radical, const TerminaisonVerbale& t, FlexionDevinee& r) {
  // aimions is aim + ions, not aimi + ons (and aimiez aim + iez).
  if ((t.terminaison == ChaineN(u"ons") || t.terminaison == ChaineN(u"ez")) && DerniereLettre(radical) == u'i' &&
      t.mode != kModeInfinitif)
    return false;
  if (t.sorte == kSorteApresVoyelle) {
    // ç and ge are written only before a or o.
    if (radical.TerminePar(u"ç") || radical.TerminePar(u"ge")) return false;
  } else if (radical.TerminePar(u"ge")) {
    Remplace(r, 1, u"");
  } else if (radical.TerminePar(u"ç")) {
    Remplace(r, 1, u"c");
  } else if (radical.TerminePar(u"c") || radical.TerminePar(u"g")) {
    return false;
  }
  kdt::TexteEmprunte tampon;
  r.modele = ModeleRadicalInfinitif(RadicalInfinitif(radical, r, tampon));
  return true;
}

// Fills the model and flags of a group-1 reading; false drops it.
bool AnalysePremierGroupe(const ChaineN& radical, const TerminaisonVerbale& t, FlexionDevinee& r) {
  switch (t.sorte) {
    case kSorteSansAlternance:
      r.modele = kModeleAimer;
      return true;
    case kSorteEMuet:
    case kSorteFuturConditionnel:
      DefaisAlternanceAccentuee(radical, r);
      return true;
    case kSorteInverseePresent:
      r.traditionnelle = 0;
      [[fallthrough]];
    case kSorteInfinitif:
      r.modele = ModeleRadicalInfinitif(radical);
      return true;
    case kSorteInverseeImparfaitGrave:
      r.traditionnelle = 0;
      return AnalyseRadicalDevantVoyelle(radical, t, r);
    case kSorteInverseeImparfaitAigu:
      if (r.traditionnelle) r.rectifiee = 0;
      return AnalyseRadicalDevantVoyelle(radical, t, r);
    case kSorteAOuO:
    case kSorteApresVoyelle:
      return AnalyseRadicalDevantVoyelle(radical, t, r);
    default:
      return true;
  }
}

}  // namespace

const std::array<ChaineN, 6> TerminaisonsInfinitif = {ChaineN(),      ChaineN(u"er"), ChaineN(u"ir"),
                                                      ChaineN(u"ir"), ChaineN(u"re"), ChaineN()};

namespace {
// DonneInfinitif's text written in `sortie`, on the storage it has: the form
// less the ending and the cut, the replacement, the group's ending.
void EcritInfinitif(const ChaineN& forme, const FlexionDevinee& flexion, std::u16string& sortie) {
  std::u16string_view radical = forme.Vue();
  radical.remove_suffix(std::min<std::size_t>(flexion.terminaison.enleves, radical.size()));
  radical.remove_suffix(
      std::min(static_cast<std::size_t>(std::max<std::int64_t>(flexion.coupe, 0)), radical.size()));
  const auto groupe = flexion.terminaison.groupe;
  const std::u16string_view fin = groupe >= 0 && static_cast<std::size_t>(groupe) < TerminaisonsInfinitif.size()
                                      ? TerminaisonsInfinitif[static_cast<std::size_t>(groupe)].Vue()
                                      : std::u16string_view();
  sortie.clear();
  sortie.reserve(radical.size() + flexion.remplacement.Longueur() + fin.size());
  sortie.append(radical).append(flexion.remplacement.Vue()).append(fin);
}
}  // namespace

ChaineN DonneInfinitif(const ChaineN& forme, const FlexionDevinee& flexion) {
  std::u16string infinitif;
  EcritInfinitif(forme, flexion, infinitif);
  return ChaineN(std::move(infinitif));
}

void EcritInfinitif(const ChaineN& forme, const FlexionDevinee& flexion, ChaineN& sortie) {
  // Sized for the stem, its replacement and the longest ending.
  kdt::AjusteTexte(sortie, forme.Longueur() + flexion.remplacement.Longueur() + 4);
  std::u16string infinitif = sortie.Libere();
  EcritInfinitif(forme, flexion, infinitif);
  sortie = ChaineN(std::move(infinitif));
}

void FusionneCandidatsInfinitif(const ChaineN& mot, std::span<FlexionDevinee> candidats) {
  auto longueurRadical = [&](const FlexionDevinee& f) {
    return static_cast<std::int64_t>(mot.Longueur()) - f.terminaison.enleves - std::max<std::int64_t>(f.coupe, 0) +
           static_cast<std::int64_t>(f.remplacement.Longueur());
  };
  auto libre = [](const FlexionDevinee& f) { return !f.fusionnee && !(f.terminaison.mode & kModeParticipePasse); };
  // The infinitives compared are written in the thread's kept buffers.
  kdt::TexteEmprunte texteC, texteD;
  // Sized for the longest infinitive: the stem of `mot` and a few letters.
  kdt::AjusteTexte(*texteC, mot.Longueur() + 4);
  kdt::AjusteTexte(*texteD, mot.Longueur() + 4);
  std::u16string infinitif = texteC->Libere(), autre = texteD->Libere();
  for (std::size_t i = 0; i < candidats.size(); ++i) {
    FlexionDevinee& c = candidats[i];
    if (!libre(c)) continue;
    EcritInfinitif(mot, c, infinitif);
    for (std::size_t j = i + 1; j < candidats.size(); ++j) {
      FlexionDevinee& d = candidats[j];
      if (!libre(d) || d.modele != c.modele || longueurRadical(d) != longueurRadical(c)) continue;
      EcritInfinitif(mot, d, autre);
      if (autre != infinitif) continue;
      c.terminaison.mode |= d.terminaison.mode;
      c.terminaison.temps |= d.terminaison.temps;
      c.terminaison.personne |= d.terminaison.personne;
      c.terminaison.nombre |= d.terminaison.nombre;
      d.fusionnee = true;
    }
  }
  *texteC = ChaineN(std::move(infinitif));
  *texteD = ChaineN(std::move(autre));
}

std::uint16_t ModeleConjugaisonEr(const ChaineN& radical, const ChaineN& terminaison) {
  kdt::TexteEmprunte texteCandidat;  // a kept buffer: this runs for every guessed verb
  const ChaineN& candidat = texteCandidat.Joins(radical.Vue(), terminaison.Vue());
  if (Contient(dv::VerbesCommeAppeler, candidat)) return kModeleAppeler;
  if (Contient(dv::VerbesDoublantL, candidat)) return kModeleChanceler;
  if (Contient(dv::VerbesDoublantT, candidat)) return kModeleEtiqueter;
  if (Contient(dv::VerbesInterpeler, candidat)) return kModeleInterpeller;
  if (Contient(dv::VerbesCommeJeter, candidat)) return kModeleJeter;
  const std::size_t n = candidat.Longueur();
  if (n >= 4)
    if (const auto* ligne = TrouveDeuxLettres(candidat.SousChaine(n - 4, 2))) return ligne->modele;
  return kModeleAimer;
}

bool TrouveInfinitifPremierGroupe(const ChaineN& mot, std::span<FlexionDevinee> resultats, std::int32_t& nb,
                                  bool premiereSeulement, bool poidsPlein) {
  nb = 0;
  static constexpr std::u16string_view kFinalesVerbe = u"aeéèirstuz";
  if (mot.Longueur() < 4 || kFinalesVerbe.find(uc::Minuscule(DerniereLettre(mot))) == std::u16string_view::npos)
    return false;
  // The texts in the thread's kept buffers: this runs for every unknown word.
  kdt::TexteEmprunte texteMinuscule, texteRadical;
  ChaineN& minuscule = *texteMinuscule;
  kdt::CopieTexte(minuscule, mot);
  minuscule.Minusculise();
  for (const TerminaisonVerbale& t : TableTerminaisonsVerbales) {
    if ((premiereSeulement && nb > 0) || static_cast<std::size_t>(nb) >= resultats.size()) break;
    if (t.terminaison.Longueur() >= minuscule.Longueur() || !minuscule.TerminePar(t.terminaison)) continue;
    if (poidsPlein && t.poids[0] != 128) continue;
    FlexionDevinee r;
    r.terminaison = t;
    ChaineN& radical = *texteRadical;
    kdt::CopieTexte(radical, minuscule);
    radical.EnleveFin(t.enleves);
    bool garde = true;
    switch (t.groupe) {
      case kGroupeDre:
        r.modele = kModeleRendre;
        break;
      case kGroupeFinir:
        r.modele = kModeleFinir;
        garde = !EstLettreVoyelle(DerniereLettre(radical)) || t.mode == kModeInfinitif;
        break;
      case kGroupeCourir:
        r.modele = kModeleCourir;
        garde = !(t.sorte == kSorteParticipeU && (radical.TerminePar(u"q") || radical.TerminePar(u"g")));
        break;
      case kGroupeEr:
        garde = AnalysePremierGroupe(radical, t, r);
        break;
      default:
        break;
    }
    if (garde) resultats[static_cast<std::size_t>(nb++)] = std::move(r);
  }
  return nb > 0;
}
