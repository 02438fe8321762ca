// Questions that the lexical analyser's gate and passes ask of a reading:
// abbreviations and symbols, inflection information, usage value, lexeme and
// form tests, regional tests, text differences, and the inflected forms.
#include "dico/formes/categories_formes.h"
#include "kdt/chaine_malgray.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_regions_actives.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/differences_chaines.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/code_casse.h"
#include "verbule/recherche_dico.h"

namespace {

bool EstTiretOuBlanc(char16_t c) { return c == u'-' || c == 0x2010 || c == 0x2011 || kdt::UniCaractere::EstBlanc(c); }

std::size_t DebutCommun(std::u16string_view a, std::u16string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The lexeme's spelling for the inflection. The dictionary lists first the
// spellings nearest the lemma; a form that does not start as its lemma is a
// prefixed word filed under it («kilomètre» under «mètre») and takes the
// spelling sharing the longest start with it (the first one on a tie). A
// short spelling of the word that the first one extends by more than an
// ending («dispo» before «disponibles») takes the shortest spelling that
// starts with it («dispos»). The list is the thread's own.
kdt::ChaineN GraphieDeFlexion(const Lexie& lexie, const ContextePerso* contexte, std::uint16_t flexion,
                              const kdt::ChaineN& forme, const kdt::ChaineN& lemme) {
  const std::u16string_view b = forme.Vue();
  thread_local std::vector<kdt::ChaineN> graphies;
  if (DebutCommun(b, lemme.Vue()) >= 2) {
    kdt::ChaineN premiere = lexie.DonnePremiereGraphie(contexte, flexion, 4, false);
    if (premiere.Longueur() <= b.size() + 2 || DebutCommun(premiere.Vue(), b) < b.size()) return premiere;
    graphies.clear();
    lexie.DonneGraphiesToutesVariantes(graphies, contexte, flexion, 4, false);
    for (const kdt::ChaineN& g : graphies)
      if (DebutCommun(g.Vue(), b) == b.size() && g.Longueur() < premiere.Longueur()) premiere = g;
    return premiere;
  }
  graphies.clear();
  lexie.DonneGraphiesToutesVariantes(graphies, contexte, flexion, 4, false);
  const kdt::ChaineN* meilleure = nullptr;
  std::size_t meilleurDebut = 0;
  for (const kdt::ChaineN& g : graphies) {
    const std::size_t debut = DebutCommun(g.Vue(), b);
    if (!meilleure || debut > meilleurDebut) {
      meilleure = &g;
      meilleurDebut = debut;
    }
  }
  return meilleure ? *meilleure : kdt::ChaineN();
}

}  // namespace

bool Mot::EstAbreviation(bool avecSymbole, ValeurTrait* valeur) const {
  if (ATrait(337)) {
    if (valeur && lexie_) lexie_->TrouveAttribut(337, valeur);
    return true;
  }
  return ATrait(338) || ATrait(339) || ATrait(345) || (avecSymbole && EstSymbole());
}

bool Mot::EstAdresseElectronique() const { return chaineling::ChaineEstUneAdresseElectronique(forme_); }

bool Mot::EstSigleOuAbreviation() const { return ATrait(345) || ATrait(450) || ATrait(458) || EstAbreviation(true); }

bool Mot::DonneInfoFlexion(std::uint16_t code, bool strict, ValeurTrait* valeur) const {
  if (ATraitsLexicauxBloquants() || !lexie_) return false;
  return lexie_->DonneFlexion(code, valeur, strict);
}

int Mot::DonneFrequence(bool avecDrapeau) const {
  if (ADrapeauLexie()) return avecDrapeau ? 30 : -1;
  return lexie_ ? lexie_->DonneFrequenceForme() : -1;
}

bool Mot::TesteLexieE() const {
  const InfoFormeLexie f = DonneInfoForme();
  if (categorie_ != 51 || !f) return false;
  return (f->ContientFlexion(17) && f->ContientFlexion(18)) || (f->ContientFlexion(19) && f->ContientFlexion(20));
}

bool Mot::EstEcartDansRadical() const {
  if (!ATraitLexical25()) return false;
  const std::size_t n = forme_.Longueur();
  if (n != texte_.Longueur() || n <= 3) return true;
  const std::size_t f = kdt::UniCaractere::Minuscule(forme_[n - 1]) == u's' ? 2 : 1;
  const std::u16string_view radical = texte_.Vue().substr(0, n - f);
  if (kdt::UniCaractere::Minuscule(forme_[n - f]) == u'é' && kdt::UniCaractere::Minuscule(texte_[n - f]) == u'è')
    return true;
  const std::uint32_t code = EstDrapeauMorpho29Seul() ? 4096 : EstDrapeauMorpho28Seul() ? 64 : 0;
  if (code && lexie_) {
    std::vector<kdt::ChaineN> graphies;
    const kdt::ChaineN autre = lexie_->DonneGraphies(contextePerso_, code, graphies);
    if (autre.Longueur() > f && autre.Longueur() == n &&
        rdico::ChainesEgales(autre.SousChaine(0, radical.size()), kdt::ChaineN(radical.data(), radical.size()), 4))
      return false;
  }
  return !forme_.Vue().starts_with(radical);
}

bool Mot::EstIdentificateurPossible(typCateg categorie, Mot** lecture, std::uint32_t* ident) const {
  Mot* autre = PorteOuverte() ? analex_->TrouveCategA(categorie, debut_, fin_, false, this) : nullptr;
  if (lecture) *lecture = autre;
  if (ident) *ident = autre ? autre->DonneIdentFormePresumee() : 0;
  return autre != nullptr;
}

bool Mot::TesteFormeDico1() const {
  const InfoFormeLexie f = DonneInfoForme();
  return f && f->NoVariante != 0;
}

bool Mot::TesteFormeDico() const { return DonneInfoForme() != nullptr; }

bool Mot::EstRegionalismeActif() const {
  // A lexeme with none of the traits asked below, told by its filter at once.
  static constexpr auto kTraits = Lexie::MasqueTraits({105, 4289, 3166, 3167, 108, 60, 3168});
  if (!lexie_ || !lexie_->PeutAvoirUnTraitDe(kTraits)) return false;
  if (ATrait(105) || ATrait(4289) || ATrait(3166)) return true;
  const bool quebec = EstRegionQuebecCanada(contextePerso_);
  if (quebec && EstTrait3167OuTrait108OuConditionEtTrait60(const_cast<Mot*>(this))) return true;
  return !quebec && ATrait(3168);
}

bool Mot::EstNominalSansVariante() const {
  if (!rdico::EstCategorieNominaleOuAssimilee(categorie_)) return false;
  static constexpr auto kTraits = Lexie::MasqueTraits({58, 3167, 3159, 3168, 3153});
  if (!lexie_ || !lexie_->PeutAvoirUnTraitDe(kTraits)) return true;
  if (ATrait(58)) return false;
  const bool quebec = EstRegionQuebecCanada(contextePerso_);
  return !(quebec ? (ATrait(3167) || ATrait(3159)) : (ATrait(3168) || ATrait(3153)));
}

bool Mot::DiffereParMajusculesSansAccent() const {
  if (!ATraitLexical25() || texte_.Longueur() != forme_.Longueur() || texte_ == forme_) return false;
  for (std::size_t i = 0; i < forme_.Longueur(); ++i) {
    const char16_t f = forme_[i], t = texte_[i];
    if (f == t) continue;
    // Only a capital typed without the accent of the form's capital.
    if (!kdt::UniCaractere::EstMajuscule(f) || !kdt::UniCaractere::EstMajuscule(t) ||
        kdt::UniCaractere::SansAccent(t) != t || kdt::UniCaractere::SansAccent(f) != t)
      return false;
  }
  return true;
}

bool Mot::DiffereParTiretOuBlanc() const {
  return texte_.Longueur() == forme_.Longueur() &&
         chaineling::DonneCodeDifference(forme_, texte_) == chaineling::kModifTiretBlanc;
}

bool EstCasseConforme(const Mot* m) {
  if (m->ATraitLexical25() && m->DonneEtatCasse() == m->DonneEtatCasseLexie()) return true;
  // The case states first: the walk to the sentence start is the dear part.
  return m->DonneEtatCasse() == 6 && m->DonneEtatCasseLexie() == 1 && m->EstEnDebutDePhrase(false);
}

bool Mot::DifferenceAccentSeule() const {
  if (!EstCasseConforme(this) || forme_.Longueur() != texte_.Longueur() ||
      kdt::Egal(forme_, texte_, kdt::kMalgrayCasse))
    return false;
  for (std::size_t i = 0; i < forme_.Longueur(); ++i) {
    const char16_t f = kdt::UniCaractere::Minuscule(forme_[i]), t = kdt::UniCaractere::Minuscule(texte_[i]);
    if (kdt::UniCaractere::SansAccent(f) != f && f != t && kdt::UniCaractere::SansAccent(f) == t) return true;
  }
  return false;
}

bool Mot::DiffereParCasseEtTiret() const {
  if (texte_.EstVide() || texte_.Longueur() != forme_.Longueur()) return false;
  bool casse = false, tiret = false;
  for (std::size_t i = 0; i < forme_.Longueur(); ++i) {
    const char16_t f = forme_[i], t = texte_[i];
    if (f == t) continue;
    if (kdt::UniCaractere::Minuscule(f) == kdt::UniCaractere::Minuscule(t))
      casse = true;
    else if (EstTiretOuBlanc(f) && EstTiretOuBlanc(t))
      tiret = true;
    else
      return false;
  }
  return casse && tiret;
}

bool Mot::EstGenreNombreCompatible(std::uint8_t genre, std::uint8_t nombre, std::uint8_t* sortie) const {
  if (!(DonneGenre() & genre) || !(DonneNombre() & nombre)) return false;
  if (sortie) *sortie = 1;
  return true;
}

namespace {

// A feature meets its mask when either is 0 (not asked, or not carried by
// the reading) or they share a bit.
bool TraitMorphoSatisfait(std::uint8_t valeur, std::uint8_t masque) {
  return !valeur || !masque || (valeur & masque);
}

bool LectureAccordableEn(const Mot* m, std::uint8_t temps, std::uint8_t modes, std::uint8_t personnes,
                         std::uint8_t nombre, std::uint8_t genre) {
  return TraitMorphoSatisfait(m->DonneTemps(), temps) && TraitMorphoSatisfait(m->DonneModes(), modes) &&
         TraitMorphoSatisfait(m->DonnePersonnes(), personnes) && TraitMorphoSatisfait(m->DonneNombre(), nombre) &&
         (!m->AGenre() || TraitMorphoSatisfait(m->DonneGenre(), genre));
}

}  // namespace

// This reading, another active one of the same word on the same span, or,
// for a verb, a form its lexeme has for the masks (a defective verb lacks
// some: «il faut», no plural).
bool Mot::EstAccordableEn(std::uint8_t temps, std::uint8_t modes, std::uint8_t personnes, std::uint8_t nombre,
                          std::uint8_t genre) const {
  if (LectureAccordableEn(this, temps, modes, personnes, nombre, genre)) return true;
  const std::int32_t noMot = DonneNoMot();
  if (noMot && PorteOuverte())
    for (const Mot* m : analex_->LecturesParDebut(debut_))
      if (m != this && m->DonneFin() == fin_ && m->DonneNoMot() == noMot && m->EstNonElimine() &&
          LectureAccordableEn(m, temps, modes, personnes, nombre, genre))
        return true;
  if (!EstCategorie151Ou204A208() || !AFormePersonneNombre(personnes, nombre)) return false;
  kdt::ChaineN forme;
  return Conjugue(forme, modes, temps, personnes, genre, nombre, 0);
}

bool Mot::AAutreLectureDeCategorie(typCateg c) const {
  return PorteOuverte() && analex_->TrouveCategA(c, debut_, fin_, false, this) != nullptr;
}

bool Mot::EstPlurielEnAlsPourAux() const {
  if (DonneNombre() != 2 || DonneAttributOctet() == 0 || !EstNominalSansVariante()) return false;
  if (!rdico::ChaineTerminePar(forme_, kdt::ChaineN("ux"), 4)) return false;
  const kdt::ChaineN& base = DonneFormeCanonique();
  return !base.EstVide() && base[base.Longueur() - 1] == u'l' && rdico::ChaineTerminePar(texte_, kdt::ChaineN("ls"), 4);
}

bool TermineParSPluriel(const kdt::ChaineN& t) {
  const std::size_t n = t.Longueur();
  if (n < 3 || kdt::UniCaractere::Minuscule(t[n - 1]) != u's') return false;
  const char16_t avant = kdt::UniCaractere::Minuscule(t[n - 2]);
  return avant != u's' && avant != u'x' && avant != u'z';
}

bool Mot::EstFormePlusS() const {
  const std::size_t n = texte_.Longueur();
  return DonneAttributOctet() != 0 && !TermineParSPluriel(forme_) && n > 1 && texte_[n - 1] == u's' &&
         n == forme_.Longueur() + 1 && rdico::ChainesEgales(texte_.SousChaine(0, n - 1), forme_, 4);
}

bool Mot::EstSigleAvecS() const {
  if (!ATrait(4223) || texte_.EstVide()) return false;
  const std::size_t n = texte_.Longueur();
  const char16_t L = texte_[n - 1];
  const kdt::ChaineN B = texte_.SousChaine(0, n - 1);
  const bool minuscule = kdt::UniCaractere::EstMinuscule(L);
  const bool quebec = EstRegionQuebecCanada(contextePerso_);
  const bool t1131 = ATrait(1131) && !ATrait(345);
  const bool t1420 = ATrait(1420) || (ATrait(4308) && !quebec) || ATrait(345);
  if (!t1131 && !t1420) {
    const std::uint8_t casse = DonneEtatCasse();
    return casse == 1 || casse == 2 || casse == 6 || (chaineling::ASlmtDesMajuscules(B) && minuscule);
  }
  const bool toutEnCapitales = rdico::CodeCasseChaine(texte_) == 2;
  kdt::ChaineN capitales = B;
  capitales.Majusculise();
  for (const kdt::ChaineN& g : {forme_, DonneFormeCanonique()}) {
    if (g.EstVide()) continue;
    if (g == B && (minuscule || toutEnCapitales)) return true;
    if (t1131 && g == capitales && minuscule) return true;
  }
  return false;
}

void Mot::CopieGenreNombre(const Mot* autre) {
  if (!autre) return;
  if (VarieEnGenre()) MetsGenre(autre->DonneGenre());
  if (VarieEnNombre()) MetsNombre(autre->DonneNombre());
}

std::uint32_t Mot::DonneOptionsGraphie() const {
  if (EstDrapeauMorpho28Seul()) return 4096;
  if (EstDrapeauMorpho29Seul()) return 64;
  return 0;
}

kdt::ChaineN Mot::DonneFormeFlechie(std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t genre,
                                    std::uint8_t nombre, std::uint32_t options) const {
  kdt::ChaineN texte;
  if (Conjugue(texte, modes, temps, personnes, genre, nombre, options) && !texte.EstVide()) return texte;
  if (EstCategorie151Ou204A208()) {
    // No conjugation data: the reading's own form stands for its own features.
    // The copies below are on kept buffers, for a caller that gives them back.
    if (modes == DonneModes() && temps == DonneTemps() && personnes == DonnePersonnes() && genre == DonneGenre() &&
        nombre == DonneNombre()) {
      kdt::CopieTexte(texte, forme_);
      return texte;
    }
    return kdt::ChaineN();
  }
  // Gender and number: the dictionary form when it carries the inflection,
  // else the lexeme's inflected spelling, else its spelling for them.
  const int g = (genre == 0 || genre == 3) ? 1 : genre, n = (nombre == 0 || nombre == 3) ? 1 : nombre;
  const std::uint8_t flexion = static_cast<std::uint8_t>(17 + (n == 2 ? 1 : 0) + (g == 2 ? 2 : 0));
  const InfoFormeLexie f = DonneInfoForme();
  // The masculine of a possessive (trait 18) is its feminine before a vowel
  // only («son amie»): elsewhere the feminine is the other spelling («sa»).
  const bool euphonique = flexion == 19 && f && f->ContientFlexion(17) && ATrait(18) &&
                          !TrouveMotADroite([](Mot* s) { return s->PermetElision(); }, false, true);
  if (f && f->ContientFlexion(flexion) && !euphonique) {
    kdt::CopieTexte(texte, f->Forme);
    return texte;
  }
  if (!lexie_) return texte;
  if (euphonique) {
    thread_local std::vector<kdt::ChaineN> graphies;
    graphies.clear();
    lexie_->DonneGraphiesToutesVariantes(graphies, contextePerso_, flexion, 4, false);
    for (const kdt::ChaineN& autre : graphies)
      if (autre != f->Forme) return autre;
  }
  texte = GraphieDeFlexion(*lexie_, contextePerso_, flexion, forme_, DonneFormeCanonique());
  if (texte.EstVide()) lexie_->DonneGraphiesGenreNombre(contextePerso_, false, genre, nombre, 0, 0, texte, nullptr);
  return texte;
}

void Mot::RegenereForme(const Mot* autre) {
  const std::uint32_t o = DonneOptionsGraphie();
  kdt::ChaineN f = DonneFormeFlechie(DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenre(), DonneNombre(), o);
  if (f.EstVide() && autre)
    f = DonneFormeFlechie(autre->DonneModes(), autre->DonneTemps(), autre->DonnePersonnes(), autre->DonneGenre(),
                          autre->DonneNombre(), o);
  MetsForme(f);
  MetsFormeSauvee(f);
}

// A reading with gender and number whose features a correction changed takes
// the lexeme's form for them («grand» → «grande»), with the case as typed.
// A form whose gender and number are still those typed is kept as typed, so
// that a variant spelling is never swapped for the lexeme's first one; the
// other readings keep their form.
void Mot::RegenereForme(ContexteAnalyse*, Mot*, bool) {
  EvalueChangementDeForme(nullptr);
  if (!AGenre() || !EstDrapeau3()) return;
  const std::uint8_t genre = DonneGenre(), nombre = DonneNombre();
  if (genre == DonneGenreAccord() && nombre == DonneNombreAccord()) return;
  kdt::ChaineN f = DonneFormeFlechie(0, 0, 0, genre, nombre, DonneOptionsGraphie() | 0x402);
  if (f.EstVide()) return;
  AppliqueCasseAuTexte(f, true);
  if (EstDrapeauMorpho4() && f[0] != u'-') f = kdt::ChaineN(u"-") + f;
  forme_ = f;
}

std::uint32_t Mot::DonneMarquesVariante(kdt::ChaineN* etiquette) const {
  std::uint32_t marques = 0;
  if (EstDrapeau26() || EstDrapeau25() || EstRegionalSelonReglages()) {
    marques = 0x10;
  } else {
    static constexpr typTrait kVariantes[] = {105,  106,  107,  108,  111,  3166, 3167,
                                              3168, 3169, 3170, 3171, 3172, 3840, 4289};
    bool trouve = false;
    for (typTrait t : kVariantes)
      if (ATrait(t)) {
        trouve = true;
        break;
      }
    if (trouve && !ATrait(106) && !ATrait(3166)) {
      marques = 0x10;
    } else if (etiquette) {
      *etiquette = kdt::ChaineN();
    }
  }
  if (ATrait(971)) marques |= 0x800;
  if (ADrapeauLexie()) {
    marques |= 0x08;
  } else if (EstReglageDeuxGraphiesAcceptees(contextePerso_)) {
    if (EstGraphieTraditionnelleSeulement()) {
      marques |= 0x40;
      if (etiquette) *etiquette = kdt::ChaineN("[T]");
    } else if (EstGraphieRectifieeSeulement()) {
      marques |= 0x80;
      if (etiquette) *etiquette = kdt::ChaineN("[R]");
    }
  }
  if (DonneAttributOctet() == 0 && !ADrapeauLexie11()) marques |= 0x100;
  return marques;
}

void Mot::CalculeErreursCasse(bool& garderCasse, int& erreurs) const {
  // Typed as spelled: no case error.
  if (forme_ == texte_) {
    erreurs = 0;
    return;
  }
  std::uint8_t code = 0;
  chaineling::EvalueErreurCasse(forme_, texte_, erreurs, code);
  if (erreurs > 0) garderCasse = false;
}

bool Mot::EstMajusculeFautive(bool surTexte, bool avecDeuxPoints) const {
  if (!(surTexte ? TexteCommenceParMajuscule() : CommenceParMajuscule())) return false;
  // The head of the segment explains it (the framework forces no case of the
  // first word).
  if (EstEnTete()) return false;
  if (segment_ && debut_ == segment_->DonneDebut()) {
    const Segment* ancetre = segment_->DonneAncetreEntreIntrons();
    if (ancetre && ancetre->DonneDebut() == debut_ &&
        (segment_->DonneCaractereDevant() == 0 || EstSegmentFormate1(false) || segment_->EstEntreGuillemets()))
      return false;
  }
  if (ATrait(1318) || ATraitsLexicauxBloquants()) return false;
  if (DonneEtatCasse() == 2 && !(EstAbreviation(false) && ATrait(1182))) return false;
  if (DonneEtatCasse() == 6) {
    const std::size_t n = forme_.Longueur();
    const bool court = n == 1 || (n == 2 && kdt::UniCaractere::EstApostrophe(forme_[1]));
    const auto pasMinuscule = [](Mot* m) { return m->DonneEtatCasse() != 1; };
    if (court && (TrouveMotADroite(pasMinuscule, true, false) || TrouveMotAGauche(pasMinuscule, false, true)))
      return false;
  }
  const std::uint8_t c = DonneEtatCasseLexie();
  if (c == 0 || c == 6)
    return DonneEtatCasse() == 6 && ADrapeauLexie() && DonneInfoFlexion(1641) && DonneInfoFlexion(1668);
  const kdt::ChaineN& canonique = DonneFormeCanonique();
  if (canonique.EstVide() || kdt::UniCaractere::EstMajuscule(canonique[0])) return false;
  if (categorie_ == 68 && !ATrait(1297)) return false;
  if (EstAbreviation(false) && !ATrait(1417) && !ATrait(2151) && !ATrait(1182)) return false;
  if (categorie_ == 93 || categorie_ == 84) return false;
  const auto marqueurOuGuillemet = [](Mot* m) {
    return m->EstMarqueEnumeration() || (m->EstCategorie(176) && m->EstIndicateurLexieNul());
  };
  if (TrouveMotAGauche(marqueurOuGuillemet, false, false)) return false;
  if (avecDeuxPoints && TrouveMotAGauche([](Mot* m) { return m->EstCategorie(185); }, false, false)) return false;
  return !EstAutonyme(false) && !EstCategorie725();
}

bool Mot::TesteMajusculeInitiale(bool saut, bool apresDeuxPoints) const {
  if (!TexteCommenceParMajuscule()) return false;
  if (EstEnDebutDePhrase(saut)) return true;
  return apresDeuxPoints && TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 185; }, false, false);
}
