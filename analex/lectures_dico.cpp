#include "analex/lectures_dico.h"

#include <atomic>
#include <utility>

#include "analex/analex.h"
#include "analex/tranches_texte.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/categories_formes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/dico_grimoire.h"
#include "kdt/cache_deux_generations.h"
#include "kdt/exceptions.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/reserve_lectures.h"
#include "verbule/code_casse.h"

namespace rdico {

namespace {

constexpr std::uint16_t kCategVerbe = 151;
constexpr std::uint16_t kCategAdjectif = 51;

// Gender and number (1 and 2 each), mode, tense and person bits of the
// inflection records of a form.
struct Morpho {
  std::uint8_t genre = 0, nombre = 0, modes = 0, temps = 0, personnes = 0, genreP = 0, nombreP = 0;
};

Morpho MorphoDeForme(const InfoFormeDicoFrancais& f) {
  Morpho m;
  for (const typFlexionRegion& r : f.NosFlexions) {
    if (r.NoFlexion == 255) break;
    if (r.NoFlexion >= kFlexionMS && r.NoFlexion <= kFlexionFP) {
      m.genre |= r.NoFlexion <= kFlexionMP ? kMasculin : kFeminin;
      m.nombre |= (r.NoFlexion == kFlexionMS || r.NoFlexion == kFlexionFS) ? kSingulier : kPluriel;
    } else if (r.NoFlexion >= kDecalageFlexionVerbe && r.NoFlexion < kDecalageFlexionVerbe + kNbNosFlexionVerbe) {
      DonneBitsFlexion(r.NoFlexion - kDecalageFlexionVerbe, m.modes, m.temps, m.personnes, m.nombre, m.genreP,
                       m.nombreP);
    }
  }
  if (m.genre == 0) m.genre = 3;
  if (m.nombre == 0) m.nombre = 3;
  // The imperative is a present, as the other moods' forms it shares.
  if (m.modes & kModeImperatif) m.temps |= kTempsPresent;
  return m;
}

// Gender and number of a past participle from its ending ("es", "s", "e").
bool GenreNombreSelonFinale(const kdt::ChaineN& t, std::uint8_t& genre, std::uint8_t& nombre) {
  static const kdt::ChaineN kEs("es"), kS("s"), kE("e");
  if (ChaineTerminePar(t, kEs, 4)) {
    genre = kFeminin, nombre = kPluriel;
  } else if (ChaineTerminePar(t, kS, 4)) {
    genre = kMasculin, nombre = kPluriel;
  } else if (ChaineTerminePar(t, kE, 4)) {
    genre = kFeminin, nombre = kSingulier;
  } else {
    return false;
  }
  return true;
}

// A second person singular present that is also an imperative: the
// indicative typed in -es/-as («vas», «manges», not «es», «as»), the
// subjunctive of «avoir», «savoir», «vouloir» («aies», «saches»).
void AjouteImperatifDeuxiemePersonne(const Mot& mot, std::uint8_t& modes, const Morpho& morpho) {
  if (!(morpho.temps & kTempsPresent) || !(morpho.personnes & kPersonne2) || !(morpho.nombre & kSingulier)) return;
  const kdt::ChaineN& t = mot.DonneChaineTexte();
  const std::size_t n = t.Longueur();
  if ((modes & kModeIndicatif) && n > 1 && (t[n - 2] == u'e' || t[n - 2] == u'a') && t[n - 1] == u's' &&
      !mot.EstMotFixe(MotFixeEtreV) && !mot.EstMotFixe(MotFixeAvoir))
    modes |= kModeImperatif;
  else if ((modes & kModeSubjonctif) && !(morpho.personnes & kPersonne1) &&
           (mot.EstMotFixe(MotFixeAvoir) || mot.EstMotFixe(MotFixeSavoir) || mot.EstMotFixe(MotFixeVouloir)))
    modes |= kModeImperatif;
}

// A -ger verb typed without the e of its conjugation («mangait»).
bool ManqueLeEDeGer(const kdt::ChaineN& canonique, const kdt::ChaineN& forme, const kdt::ChaineN& texte) {
  static const kdt::ChaineN kGer("ger"), kGa("ga");
  const std::size_t n = canonique.Longueur();
  if (!canonique.TerminePar(kGer) || n >= texte.Longueur() + 3 || n >= forme.Longueur() + 2) return false;
  if (texte.Trouve(kGa, n - 3) != static_cast<long>(n - 3)) return false;
  kdt::ChaineN sansE = forme.SousChaine(0, n - 2) + forme.SousChaine(n - 1);
  return sansE == texte;
}

// A verb reading already filed with the same form stays, unless the new one
// is closer to the text: then the old one (and, for a past participle, the
// readings of category 208 of its form at its start) is marked superseded.
bool RemplaceLecturesEquivalentes(Analex& analex, Mot& mot) {
  Mot* remplacee = nullptr;
  if (analex.ExisteLectureEquivalente(&mot, remplacee)) return false;
  if (!remplacee) return true;
  remplacee->MetsEtat(1);
  if (remplacee->DonneCategorie() == 205 && !analex.EstEnModeMotSeul())
    for (Mot* m : analex.LecturesParDebut(mot.DonneDebut()))
      if (m->DonneCategorie() == 208 && m->DonneChaine() == mot.DonneChaine()) m->MetsEtat(1);
  return true;
}

// A word's record as the thread keeps it (null: the word has none).
struct InfosMotLues {
  std::shared_ptr<const InfoPartageeLexie> infos;
  void clear() { infos.reset(); }
};

// The word's records of the word-information file, shared by its lexemes;
// null when the word or the file has none (a missing file is not asked
// again). The thread keeps the records of the words it asked for, by file
// object and word: the readings of a word share one record.
std::shared_ptr<const InfoPartageeLexie> InfosMot(std::uint32_t noMot) {
  static std::atomic<bool> sansFichier{false};
  if (sansFichier.load(std::memory_order_relaxed)) return nullptr;
  try {
    DicoGrimoire* d = DicoGrimoire::Commun();
    if (!d) return nullptr;
    thread_local std::uint64_t fichierLu = 0;
    thread_local kdt::CacheDeuxGenerations<std::uint32_t, InfosMotLues> lues(4096);
    if (fichierLu != d->NoInstance()) {
      lues.Vide();
      fichierLu = d->NoInstance();
    }
    if (const InfosMotLues* gardees = lues.Trouve(noMot)) return gardees->infos;
    std::shared_ptr<InfoPartageeLexie> infos;
    if (InfoDicoMots lu; d->Cherche(noMot, lu) && !lu.Paires.empty()) {
      infos = std::make_shared<InfoPartageeLexie>();
      for (auto [code, valeur] : lu.Paires)
        infos->paires.push_back({static_cast<std::int32_t>(code), static_cast<std::int32_t>(valeur)});
    }
    lues.Insere(noMot).infos = infos;
    return infos;
  } catch (const kdt::exceptions::Exception&) {
    sansFichier.store(true, std::memory_order_relaxed);
  }
  return nullptr;
}

// A lexeme of the form's word, with flags 10 and 9 for its spelling systems.
Lexie* PrepareLexie(Lexie* lexie, std::shared_ptr<const InfoPartageeLexie> infos, Analex* analex,
                    const kdt::ChaineN& formeCanonique, const std::shared_ptr<InfoFormeDicoFrancais>& info) {
  lexie->MetsInfoPartagee(std::move(infos));
  lexie->MetsNoMot(static_cast<std::int32_t>(info->NoMot));
  lexie->Initialise(analex, formeCanonique, info->InfoMot->NoCateg, info);
  lexie->MetsDrapeau10(info->Info & 2);
  lexie->MetsDrapeau9(info->Info & 1);
  return lexie;
}

// Buffers of a reading's creation, and the mark of the one under way.
struct TamponsLecture {
  kdt::ChaineN forme, texte;
  bool occupe = false;
};
struct OccupeTampons {
  explicit OccupeTampons(TamponsLecture& t) : tampons(t) { tampons.occupe = true; }
  ~OccupeTampons() { tampons.occupe = false; }
  OccupeTampons(const OccupeTampons&) = delete;
  OccupeTampons& operator=(const OccupeTampons&) = delete;
  TamponsLecture& tampons;
};

Mot* Complete(Mot* mot) {
  if (mot && EstNoMotPresume(static_cast<std::uint32_t>(mot->DonneNoMot())) && mot->DonneLexie())
    mot->DonneLexie()->MetsDrapeau(3, true);
  return mot;
}

// The modes of a verb reading `mot` of form `f`, and the gender and number
// of its past participle, which start as the form's (`genre`, `nombre`).
std::uint8_t ModesLectureVerbe(const InfoFormeDicoFrancais& f, const Mot& mot, bool enPhrase, const Morpho& morpho,
                               std::uint8_t& genre, std::uint8_t& nombre) {
  std::uint8_t modes = morpho.modes ? morpho.modes : kModeInfinitif;
  // Past participle agreed by its ending.
  if (f.EstInfoBit9() && enPhrase) {
    modes |= kModeParticipePasse;
    std::uint8_t ge = 0, ne = 0;
    if (GenreNombreSelonFinale(f.Forme, ge, ne)) genre |= ge, nombre |= ne;
    const kdt::ChaineN& t = mot.DonneChaineTexte();
    if (!(t == mot.DonneChaine()) && t.CommencePar(mot.DonneChaine())) GenreNombreSelonFinale(t, genre, nombre);
  }
  AjouteImperatifDeuxiemePersonne(mot, modes, morpho);
  return modes;
}

}  // namespace

bool ContientAutreBlanc(const kdt::ChaineN& texte) {
  for (char16_t c : texte.U16())
    if (c != u' ' && kdt::UniCaractere::EstBlanc(c)) return true;
  return false;
}

kdt::ChaineN BlancsEnEspaces(const kdt::ChaineN& texte) {
  std::u16string u = texte.U16();
  for (char16_t& c : u)
    if (kdt::UniCaractere::EstBlanc(c)) c = u' ';
  return kdt::ChaineN(std::move(u));
}

void MarqueEcartsFormeTexte(Mot& mot) {
  // Every blank is read as a space; a reading typed as spelled differs in nothing.
  bool accent = false, diacritique = false;
  if (!(mot.DonneChaine() == mot.DonneChaineTexte()))
    AvecBlancsEnEspaces(mot.DonneChaine(), mot.DonneChaineTexte(), [&](const kdt::ChaineN& a, const kdt::ChaineN& b) {
      if (a == b) return;
      accent = ChainesEgales(a, b, 6);
      // Letters that differ by their accent only: a diacritic error.
      diacritique = accent && !ChainesEgales(a, b, 4);
    });
  mot.MetsTraitLexical25(accent);
  mot.MetsTraitLexical42(diacritique);
}

Mot* FinitLectureVerbe(Analex& analex, Mot* mot) {
  if (!RemplaceLecturesEquivalentes(analex, *mot)) {
    delete mot;
    return nullptr;
  }
  Complete(mot);
  const InfoFormeLexie forme = mot->DonneInfoForme();
  if (mot->EstDrapeau11() && forme) {
    // The finite reading of a form that is a past participle too.
    const Morpho morpho = MorphoDeForme(*forme);
    std::uint8_t genre = morpho.genreP, nombre = morpho.nombreP;
    const std::uint8_t modes = ModesLectureVerbe(*forme, *mot, !analex.EstEnModeMotSeul(), morpho, genre, nombre);
    Mot* fini = mot->Clone(&analex, 0);
    fini->MetsMorphoVerbe(static_cast<std::uint8_t>(modes & ~kModeParticipePasse), morpho.temps, morpho.personnes, 0,
                          morpho.nombre);
    fini->MetsCategorie(kCategVerbe);
    fini->MetsDrapeau11(false);
    if (RemplaceLecturesEquivalentes(analex, *fini))
      analex.ValideNouveauMot(fini);
    else
      delete fini;
  }
  return mot;
}

Mot* CreeMotPourInfoFormeDico(const kdt::ChaineN& forme, const kdt::ChaineN& texteEcrit,
                              const kdt::ChaineN& formeCanonique, int debut, int fin, Analex* analex,
                              const std::shared_ptr<InfoFormeDicoFrancais>& info, const kdt::ChaineN& texteLecture,
                              bool finie) {
  if (!info || !info->InfoMot) return nullptr;
  const InfoFormeDicoFrancais& f = *info;
  const InfoMotDicoFrancais& infoMot = *f.InfoMot;
  // The form and typed text handed to the reading, in the thread's buffers
  // (a creation called back from within this one takes its own).
  thread_local TamponsLecture tamponsFil;
  TamponsLecture local;
  TamponsLecture& tampons = tamponsFil.occupe ? local : tamponsFil;
  const OccupeTampons occupe(tampons);
  // The reading keeps the dictionary spelling even when found as typed: the
  // analyser's spelling-distance gate compares it with the typed text.
  kdt::ChaineN& d = tampons.forme;
  d = forme;
  if (f.Info & 0x20) {
    // An affixed spelling, prefix + stem + suffix (the structure built it so):
    // the reading's form is the stem.
    const std::size_t p = infoMot.LongueurPrefixe, s = infoMot.LongueurSuffixe;
    if (p + s <= d.Longueur()) CopieDans(d, TrancheDe(forme, p, forme.Longueur() - p - s));
  }
  d.NormaliseApostrophe();
  const bool info2 = f.Info & 2, info1 = f.Info & 1;
  const std::uint16_t categorie = infoMot.NoCateg;
  const bool enPhrase = analex && !analex->EstEnModeMotSeul();
  // Handed over to the lexeme: each branch makes one.
  auto infosMot = InfosMot(f.NoMot);

  if (EstCategorieNominaleOuAssimilee(categorie)) {
    const Morpho morpho = MorphoDeForme(f);
    Lexie* lexie = PrepareLexie(ReserveLectures::NouvelleLexieMorpho(), std::move(infosMot), analex, formeCanonique, info);
    kdt::ChaineN& c = tampons.texte;
    c = texteEcrit;
    c.NormaliseApostrophe();
    auto* mot = ReserveLectures::NouveauMotAvecMorpho();
    mot->InitialiseAvecMorpho(debut, fin, d, c, f.Cout, lexie, morpho.genre, morpho.nombre);
    mot->MetsTraitLexical74(f.IndicateurC != 0);
    mot->MetsDrapeauMorpho2(f.Info & 0x100);
    if ((infoMot.Info >> 22) & 1) {
      // A split demonym: noun with a capital initial, adjective in lower case.
      lexie->MetsCodeCasseBas(CodeCasseChaine(f.Forme));
      lexie->MetsDrapeau7(true);
      if (categorie == kCategAdjectif) lexie->MetsDrapeau4(true);
      if (kdt::UniCaractere::EstMajuscule(texteEcrit[0]) == (categorie == kCategAdjectif)) mot->AppliquePourcentage(90);
    } else {
      lexie->MetsDrapeau7(false);
      lexie->MetsDrapeau(4, false);
    }
    MarqueEcartsFormeTexte(*mot);
    return Complete(mot);
  }

  if (categorie == kCategVerbe) {
    const Morpho morpho = MorphoDeForme(f);
    auto* lexie = ReserveLectures::NouvelleLexieVerbe();
    lexie->MetsInfoPartagee(std::move(infosMot));
    lexie->MetsNoMot(static_cast<std::int32_t>(f.NoMot));
    lexie->InitialiseVerbe(analex, formeCanonique, info);
    auto* mot = ReserveLectures::NouveauMotVerbe();
    mot->Initialise(debut, fin, d, texteEcrit, f.Cout, lexie);
    mot->MetsTraitLexical74(f.IndicateurC != 0);
    std::uint8_t genre = morpho.genreP, nombre = morpho.nombreP;
    const std::uint8_t modes = ModesLectureVerbe(f, *mot, enPhrase, morpho, genre, nombre);
    const bool participe = modes == kModeParticipePasse;
    // A form that is both a past participle and a finite form («fait»,
    // «partis») reads as the participle (flag 11), and as the finite form
    // apart (FinitLectureVerbe).
    if ((modes & kModeParticipePasse) && !participe) {
      mot->MetsMorphoVerbe(kModeParticipePasse, 0, 0, genre, nombre);
      mot->MetsDrapeau11(true);
    } else {
      mot->MetsMorphoVerbe(modes, morpho.temps, morpho.personnes, participe ? genre : 0,
                           participe ? nombre : morpho.nombre);
    }
    if (f.IndicateurB) mot->MetsDrapeau26(true);
    mot->MetsDrapeauMorpho28(info1);
    mot->MetsDrapeauMorpho29(info2);
    MarqueEcartsFormeTexte(*mot);
    if (ManqueLeEDeGer(f.FormeCanonique, mot->DonneChaine(), mot->DonneChaineTexte())) mot->MetsAttributOctet(1);
    (void)texteLecture;
    if (!analex) return Complete(mot);
    return finie ? FinitLectureVerbe(*analex, mot) : mot;
  }

  Lexie* lexie = PrepareLexie(ReserveLectures::NouvelleLexie(), std::move(infosMot), analex, formeCanonique, info);
  auto* mot = ReserveLectures::NouveauMot();
  mot->Initialise(debut, fin, d, texteEcrit, f.Cout, lexie);
  mot->MetsTraitLexical74(f.IndicateurC != 0);
  mot->MetsDrapeauMorpho2(f.Info & 0x100);
  MarqueEcartsFormeTexte(*mot);
  static const kdt::ChaineN kEtOu("et ou"), kEtOuAccent(u"et où"), kBarre("/");
  if ((forme.Contient(kBarre) || forme == kEtOu) && BlancsConsolides(texteEcrit) == kEtOuAccent) {
    delete mot;
    return nullptr;
  }
  return Complete(mot);
}

}  // namespace rdico
