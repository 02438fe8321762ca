// The dictionary's abbreviations to avoid (trait 3552, spelled out with the
// word of trait 337) and the erroneous spellings it still recognises (traits
// 58, 3153, 3159, whose value names the correct word): a reading of the
// correct word takes the typed reading's place with the detection that
// explains the error.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/formes_erronees.h"
#include "analex/remplacements_lecture.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/categories_formes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/cache_deux_generations.h"
#include "kdt/chaine.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/recherche_dico.h"

namespace pos = reglages_fr::pos;

namespace {

bool Toujours(Mot*) { return true; }
bool EstRemplacementDAbreviation(Mot* m) { return m->ATraitLexical56(); }
bool EstVousOuVs(const Mot* m) { return m->EstMotFixe(1415) || m->EstMotFixe(1416); }

// A filtered verb of the second person plural, or whose form of that person
// in the same mood and tense sounds like it.
bool EstVerbeDeuxiemePlurielAGauche(Mot* m) {
  if (!EstVerbeFiltre(m)) return false;
  return (m->DonnePersonnes() == 2 && m->DonneNombre() == 2) ||
         m->AFormeHomophone(m->DonneModes(), m->DonneTemps(), 2, 2, 0);
}
// The same, looked for again past a complement pronoun or «ne».
bool EstVerbeDeuxiemePluriel(Mot* m) {
  if (EstVerbeDeuxiemePlurielAGauche(m)) return true;
  if (!m->EstCategorie108Ou146A150() && !m->EstCategorie(20)) return false;
  return m->TrouveMotADroite(EstVerbeDeuxiemePlurielAGauche, false, false) != nullptr;
}

struct TypeSelonTrait {
  typTrait trait;
  const char* detection;
};

// After the category tests, in this order.
constexpr TypeSelonTrait kTypesSelonTrait[] = {
    {1424, "Ortho_Abrev_PointRequis"}, {968, "Ortho_Abrev_PointsRequis"}, {4283, "Ortho_Abrev_UnSeulPoint"},
    {969, "Erreur_PonctErronee"},      {957, "Erreur_Graphie"},           {972, "Erreur_TDU"},
    {3886, "Erreur_TDUManquant"},      {3887, "Erreur_TDUEnTrop"},        {970, "Erreur_Espace"},
    {971, "Erreur_Accent"},            {959, "Erreur_Oral"},              {3456, "Erreur_Lex"},
    {958, "Erreur_Morpho"},            {3457, "Erreur_ApostropheVx"},     {3458, "Erreur_Casse"},
};

// The reading ends a lower-case name whose parts a hyphen glues together
// («adsl-connection»): it starts at a hyphen with no blank before it, after a
// lower-case word that no apostrophe ends.
bool EstFinDeNomTechniqueATirets(Analex& a, const Mot* r) {
  const auto minuscule = [](const Mot* m) {
    const kdt::ChaineN& t = m->DonneChaineTexte();
    return t.Longueur() > 0 && kdt::UniCaractere::EstMinuscule(t[0]);
  };
  if (!minuscule(r) || r->DonneNbBlancsAvant() != 0 || !ClassesCar::EstTDU(a.DonneCarDebutJeton(r->DonneDebut())))
    return false;
  const Mot* avant = a.TrouveMotPrecedent(r, Toujours, false, false);
  if (!avant || !minuscule(avant)) return false;
  const kdt::ChaineN& t = avant->DonneChaineTexte();
  return !kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1]);
}

bool EstFinDeSegmentApres(Analex& a, const Mot* r) {
  Mot* apres = a.TrouveMotSuivant(r, Toujours, true, true);
  if (!apres) return true;
  return apres->EstCategorie(176) && !a.TrouveMotSuivant(apres, Toujours, true, false);
}

// Heuristic of ours: «fais-le toi même» is «toi-même» without its hyphen, not
// a clitic after the imperative («-le-toi») and the adverb «même»: the
// clitic readings that no hyphen joins inside the installed «…-même» give way.
void EcarteClitiquesDansPronomMeme(Analex& a, Mot* s) {
  const kdt::ChaineN& f = s->DonneChaine();
  if ((!s->EstCategorie(109) && !s->EstCategorie(112)) || !f.Contient(kdt::ChaineN(u"-même"))) return;
  const Analex::Predicat clitiqueLibre = [](Mot* m) { return m->EstCategorie108Ou146A150() && !m->EstDrapeauMorpho4(); };
  a.MarqueLecturesCouvertes(s, &clitiqueLibre, 2, false, false);
}

// Heuristic of ours: a faulty spelling of a noun that «avoir» takes bare
// (trait 4990: «envi» for «envie») right after «avoir», «donner» or «faire»,
// or past one adverb after them («ça me donne envi», «je n'ai pas envi»),
// is that noun: an adverb of the same letters («à l'envi») weighs less.
bool EstNomNuApresVerbeQuiLePrend(Analex& a, const Mot* r) {
  if (!r->EstCategorie(45) || !r->ATrait(4990)) return false;
  const auto verbe = [](Mot* m) {
    return (m->EstCategorie(151) || m->EstCategorie(206)) &&
           (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeDonner) || m->EstMotFixe(MotFixeFaireV));
  };
  if (a.TrouveMotPrecedent(r, verbe, false, false)) return true;
  const Mot* adverbe = a.TrouveMotPrecedent(r, [](Mot* m) { return m->EstCategorie(35); }, false, false);
  return adverbe && a.TrouveMotPrecedent(adverbe, verbe, false, false);
}

// Heuristic of ours: a faulty spelling of an adjective that is also a
// lower-case proper noun of the same letters (a branch name: «experimental»)
// is that name right after a preposition («dans experimental», «à
// experimental», «des paquets d'experimental»), after a symbol
// («paquet/experimental») or after another proper noun and «et», «ou» or a
// comma («unstable ou experimental»), where the bare adjective does not go;
// «rien d'experimental» and «stable et experimental» keep the adjective.
bool EstNomPropreApresPrepositionOuNom(Analex& a, const Mot* r) {
  if (!r->EstCategorie(51)) return false;
  const int debut = r->DonneDebut();
  const auto nomPropre = [debut](Mot* m) { return m->EstCategorie(68) && m->DonneDebut() == debut; };
  if (!a.TrouveMotFinissantAPosition(r->DonneFin(), nomPropre, false, false)) return false;
  const auto prepositionOuSymbole = [](Mot* m) {
    return m->EstCategorie(4) || m->EstCategorie(5) || m->EstCategorie(197);
  };
  if (a.TrouveMotPrecedent(r, prepositionOuSymbole, false, false)) return true;
  if (const Mot* de = a.TrouveMotPrecedent(r, [](Mot* m) { return m->EstCategorie(6); }, false, false))
    return a.TrouveMotPrecedent(
               de, [](Mot* m) { return m->EstCategorie(45) && m->DonneNombre() == 2; }, false, false) != nullptr;
  const Mot* lien = a.TrouveMotPrecedent(
      r, [](Mot* m) { return m->EstCategorie(157) || m->EstCategorie(164) || m->EstCategorie(184); }, false, false);
  // The name before reads as nothing else («unstable», not «stable»).
  return lien && a.TrouveMotPrecedent(lien, [](Mot* m) { return m->EstCategorie(68); }, false, false) &&
         !a.TrouveMotPrecedent(lien, [](Mot* m) { return !m->EstCategorie(68); }, false, false);
}

// Rules 3 and 4: `s` replaces `r` with the detection its word or `r`'s
// traits name; `r` is taken out whether `s` was filed or not.
void RemplaceFormeErronee(Analex& a, Mot* r, Mot* s) {
  const char* detection = nullptr;
  if (s->EstMotFixe(MotFixePresqu))
    detection = "Ortho_Elision_Presque";
  else if (s->EstMotFixe(MotFixeChaqu))
    detection = "Ortho_Elision_Chaque";
  else if (s->EstMotFixe(MotFixeQuelquDet))
    detection = "Ortho_Elision_Quelque";
  else if (s->EstCategorie(52))
    detection = "Pluriel_QuelquesAdj";
  else if (s->EstCategorie(119)) {
    // «CA» in capitals among words that are not: no «ça».
    if (r->EstEtatCasseEgal2EtAutres()) {
      delete s;
      EcarteSeul(a, r);
      return;
    }
    detection = "Ortho_CedilleRequise_Ca";
    s->MetsTraitLexical48();
  } else {
    const kdt::ChaineN& f = s->DonneChaine();
    if (f.Longueur() && kdt::UniCaractere::EstApostrophe(f[f.Longueur() - 1])) s->MetsDrapeauMorpho2(true);
    detection = r->DonneTypeErreurForme();
  }
  if (InstalleRemplacement(a, r, s, r->DonneCategorie(), 8)) {
    AjouteDetectionLexicale(*s, detection);
    PrendsEtat(a, s, r);
    if (r->ATrait(3886)) EcarteClitiquesDansPronomMeme(a, s);
    // A weather word («il fait chaux») outweighs the noun of its spelling too.
    if (EstNomNuApresVerbeQuiLePrend(a, r)) {
      const bool temps = r->ATrait(4979);
      a.AjustePourcentageAutresLectures(s, 25, [temps](Mot* m) { return !temps && !m->EstCategorie(35); }, {});
    }
  }
  EcarteSeul(a, r);
}

// Heuristic of ours: a faulty spelling of an adverbial locution that ends in
// a feminine adjective («en directe» for «en direct») is its words apart
// before a feminine noun of the adjective's number that no determiner reading
// doubles: the adjective is that noun's epithet («en directe concurrence»).
// An adjective of both genders proves nothing («comme même froid»).
bool EstLocutionAdverbialeAvantSonNom(Analex& a, const Mot* r) {
  if (!r->EstCategorie(35) || a.TrouveMotSuivant(r, [](Mot* m) { return m->EstCategorie(53); }, false, false))
    return false;
  const Mot* adjectif = a.TrouveMotFinissantAPositionSimple(
      r->DonneFin(), [](Mot* m) { return m->EstCategorie(51) && m->DonneGenre() == 2; }, false, false);
  if (!adjectif) return false;
  const std::uint8_t nombre = adjectif->DonneNombre();
  return a.TrouveMotSuivant(
             r, [nombre](Mot* m) { return m->EstCategorie(45) && (m->DonneGenre() & 2) && (m->DonneNombre() & nombre); },
             false, false) != nullptr;
}

// Heuristic of ours: a faulty spelling that joins «d’» to a noun («d’avantage»
// for «davantage») is the two words after a determiner of quantity («peu
// d’avantage», «beaucoup d’avantages») and in «de … en …» with that noun
// twice («d’avantage en avantage»).
bool EstDeEtNomSepares(Analex& a, const Mot* r) {
  const kdt::ChaineN& t = r->DonneChaineTexte();
  if (t.Longueur() < 3 || (t[0] != u'd' && t[0] != u'D') || !kdt::UniCaractere::EstApostrophe(t[1])) return false;
  if (a.TrouveMotPrecedent(r, [](Mot* m) { return m->EstCategorie(55); }, false, false)) return true;
  const Mot* nom = a.TrouveMotFinissantAPosition(r->DonneFin(), [](Mot* m) { return m->EstCategorie(45); }, false, false);
  const Mot* en =
      a.TrouveMotSuivant(r, [](Mot* m) { return m->DonneFormeCanonique().Vue() == u"en"; }, false, false);
  if (!nom || !en || nom->DonneDebut() <= r->DonneDebut()) return false;
  // The readings' own lemmas (DonneLemme copies one: a view of it would dangle).
  const std::u16string_view lemme = nom->DonneFormeCanonique().Vue();
  return a.TrouveMotSuivant(
             en, [lemme](Mot* m) { return m->EstCategorie(45) && m->DonneFormeCanonique().Vue() == lemme; }, false,
             false) != nullptr;
}

}  // namespace

const char* Mot::DonneTypeErreurForme() const {
  const Mot& r = *this;
  if (r.DonneAttributOctet() != 0) return "Erreur_Graphie";
  if (r.EstCategorie(52)) return r.ATrait(959) ? "Erreur_QuelquesOral" : "Erreur_QuelquesMorpho";
  if (r.EstCategorie(31)) return "Erreur_QuelquesOral";
  if (r.EstCategorie(8)) return "Erreur_PrepVoiciOral";
  for (const TypeSelonTrait& t : kTypesSelonTrait)
    if (r.ATrait(t.trait)) return t.detection;
  if (r.EstAbreviation(true)) return "Erreur_Abrev";
  return "Erreur_General";
}

bool EstFormeProlongeeParAccord(const Mot& r) {
  const kdt::ChaineN& tape = r.DonneChaineTexte();
  const kdt::ChaineN& forme = r.DonneChaine();
  const std::size_t n = forme.Longueur();
  if (n == 0 || tape.Longueur() <= n || tape.Longueur() > n + 2) return false;
  // Case aside: «Succédés» at the head of a sentence.
  for (std::size_t i = 0; i < n; ++i)
    if (kdt::UniCaractere::Minuscule(tape[i]) != kdt::UniCaractere::Minuscule(forme[i])) return false;
  const std::u16string_view fin = tape.Vue().substr(n);
  return fin == u"s" || fin == u"e" || fin == u"es";
}

namespace {

// The detection of a nominal form that cannot be plural, by what keeps it
// singular.
const char* TypePlurielFautif(const Mot& r) {
  const InfoFormeLexie f = r.DonneInfoForme();
  if (!(f && f->EstMotInvariable())) {
    if (r.EstSingulierSeulement()) return "Pluriel_PlurInexistant";
    if (r.EstMotFixe(MotFixeCheval) || r.EstMotFixe(MotFixeJournal)) return "Pluriel_ChevalsJournals";
    return "Flexion_FormeFautive";
  }
  if (r.EstCategorie(51) && r.DonneInfoFlexion(1547)) return "Pluriel_MotInvariable_AdjCouleur";
  if (r.EstMotFixe(MotFixeEtDemi)) return "Pluriel_MotInvariable_EtDemi";
  if (r.EstCategorie(71)) return "Pluriel_MotInvariable_NombreCard";
  return "Pluriel_PlurInvariable";
}

// The detection of a faulty inflected form; null when the form is
// explained without one.
const char* TypeFormeFautive(const Mot& r) {
  const typCateg c = r.DonneCategorie();
  if (c == 151 || c == 206 || c == 208 || c == 205) {
    kdt::TexteEmprunte texteInfinitif;  // a kept buffer, of the length of the verb's infinitive
    kdt::AjusteTexte(*texteInfinitif, r.DonneFormeCanonique().Longueur());
    if (!r.DonneInfinitif(*texteInfinitif).EstVide()) {
      const std::uint8_t modes = r.DonneModes(), temps = r.DonneTemps();
      if (r.DonneNoMot() == 97082 &&
          (modes == 4 || temps == 4 ||
           (temps == 1 && (modes & 1) && ((r.DonneNombre() & 1) || (r.DonnePersonnes() & 4)))))
        return "Conjug_PelteEtc";
      // The agreement of an invariable participle is the grammar's to report.
      if ((modes & 64) && r.AParticipePasseInvariable(1) && EstFormeProlongeeParAccord(r)) return nullptr;
      if (modes == 32 && EstFormeProlongeeParAccord(r))
        return "Conjug_PartPresTerminaisonAdjectivale";
      return modes == 16 ? "Conjug_Infinitif" : "Conjug_PasInfinitif";
    }
    return TypePlurielFautif(r);
  }
  if (rdico::EstCategorieNominaleOuAssimilee(c)) {
    const InfoFormeLexie f = r.DonneInfoForme();
    if (c == 68 && f && f->EstMotInvariable()) {
      const bool t1215 = r.ATrait(1215) || r.ATrait(1216);
      if ((r.DonneInfoFlexion(1726) || r.DonneInfoFlexion(1783) || r.ATrait(1213)) && !t1215)
        return "Pluriel_MotInvariable_NP_NomOuPrenom";
      if (t1215) return "Pluriel_MotInvariable_NP_SaufFamilleIllustre";
      if (r.DonneInfoFlexion(1524) || r.DonneInfoFlexion(1811) || r.DonneInfoFlexion(1647) ||
          r.DonneInfoFlexion(1560))
        return "Pluriel_MotInvariable_NP_Lieu";
    }
    return TypePlurielFautif(r);
  }
  if (r.EstMotFixe(MotFixeQuelqueAdv)) return "Pluriel_MotInvariable_AdvQuelque";
  if (c == 35) return r.EstLocution() ? "Pluriel_MotInvariable_LocAdv" : "Pluriel_MotInvariable_Adv";
  return "Pluriel_MotInvariable_CategInvariable";
}

}  // namespace

bool Mot::SignaleFormeFautive() {
  MetsDrapeau26(true);
  if ((DonneAnalex() && DonneAnalex()->EstEnModeMotSeul()) || ATrait(56) || ATrait(57)) return false;
  if (const char* type = TypeFormeFautive(*this)) AjouteDetectionLexicale(*this, type);
  return true;
}

bool Analex::VerifieAbreviationAEviter(ContexteAnalyse*, Mot*& r) {
  if (!r->ATrait(3552)) return true;
  const ReglagesFR* reglages = DonneReglagesFR();
  if (!reglages || !reglages->Booleen(pos::kGeneralAbrevAEviter)) return true;
  if (r->EstEtatCasseEgal2EtAutres() && r->DonneEtatCasseLexie() != 2) return true;
  Mot* s = r->CreeMotDeTrait(this, 337);
  if (!s) return true;
  if (r->DonneAttributOctet() != 0) {
    delete s;
    return true;
  }
  if (!InstalleRemplacement(*this, r, s, r->DonneCategorie(), 8)) return false;
  AjouteDetectionLexicale(*s, "Ortho_AbrevAEviter");
  PrendsEtat(*this, s, r);
  EcarteSeul(*this, r);
  s->MetsTraitsLexicaux(kMasqueTrait56, true);
  if (s->TrouveMotSelon(Toujours, false, false)) {
    if (!EstVousOuVs(s))
      AjustePourcentageLectures(s, EstRemplacementDAbreviation, 85, false);
    else if (!s->TrouveMotADroite(EstVerbeDeuxiemePluriel, false, false) &&
             !s->TrouveMotAGauche(EstVerbeDeuxiemePlurielAGauche, false, false))
      AjustePourcentageLectures(s, EstRemplacementDAbreviation, 30, false);
  }
  r = s;
  return true;
}

bool VerifieFormeErronee(Analex& a, Mot* r) {
  const bool quebec = EstRegionQuebecCanada(a.DonneContextePerso());
  if (!r->ATrait(58) && !(r->ATrait(3153) && !quebec) && !(r->ATrait(3159) && quebec)) return false;
  static const kdt::ChaineN kH("h."), kPremiere("1ère"), kPremieres("1ères");
  if (r->ATrait(1416) && r->EstChaine(kH) && EstFinDeSegmentApres(a, r)) {
    EcarteSeul(a, r);
    return true;
  }
  const ReglagesFR* reglages = a.DonneReglagesFR();
  if (reglages && !reglages->Booleen(pos::kGeneral2emePour2e) && r->EstCategorie(73) &&
      !(r->ATrait(1082) && !r->EstChaine(kPremiere) && !r->EstChaine(kPremieres)))
    return true;
  // Heuristic of ours: the last part of a hyphenated lower-case name glued
  // to the word before («systemctl start adsl-connection») is a technical
  // name, not a faulty spelling.
  if (EstFinDeNomTechniqueATirets(a, r)) return true;
  if (r->ATrait(58) && (EstDeEtNomSepares(a, r) || EstLocutionAdverbialeAvantSonNom(a, r))) {
    EcarteSeul(a, r);
    return true;
  }
  // Heuristic of ours: a faulty spelling of a weather noun taken bare (traits
  // 4979 and 4990: «chaux» for «chaud») is that noun only right after «avoir»,
  // «donner» or «faire» («il fait chaux»); elsewhere («à la chaux») the word
  // of that spelling stays alone.
  if (r->ATrait(58) && r->ATrait(4979) && r->ATrait(4990) && !EstNomNuApresVerbeQuiLePrend(a, r)) {
    EcarteSeul(a, r);
    return true;
  }
  if (r->ATrait(58) && EstNomPropreApresPrepositionOuNom(a, r)) {
    EcarteSeul(a, r);
    return true;
  }
  const typTrait trait = r->ATrait(58) ? 58 : r->ATrait(3153) ? 3153 : 3159;
  if (Mot* s = r->CreeMotDeTrait(&a, trait)) RemplaceFormeErronee(a, r, s);
  return true;
}

namespace {

// The singulars met that read as no invariable colour, kept per thread
// under the look-up key they were read with (Analex::CleMotsSeuls).
struct SinguliersSansCouleur {
  struct Vu {
    void clear() {}
  };
  std::pair<std::uint64_t, std::uint64_t> cle{0, 0};
  kdt::CacheDeuxGenerations<std::u16string, Vu> vus{4096};
  std::u16string texte;  // the key looked up, a kept buffer
  bool enCours = false;
};

// The invariable colour adjective (category 51, descriptor 1547, plural)
// that the plural `pluriel` without its final «s» reads as, or null; the
// caller owns it. Most plurals read as none: that answer is kept, so their
// singular's readings are made once while the look-up key holds.
Mot* CouleurInvariable(Analex& a, const kdt::ChaineN& pluriel) {
  thread_local SinguliersSansCouleur sans;
  const std::pair<std::uint64_t, std::uint64_t> cle = a.CleMotsSeuls();
  const bool garde = cle.first != 0 && !sans.enCours;
  if (garde) {
    if (sans.cle != cle) {
      sans.vus.Vide();
      sans.cle = cle;
    }
    sans.texte.assign(pluriel.U16(), 0, pluriel.Longueur() - 1);
    if (sans.vus.Trouve(sans.texte)) return nullptr;
  }
  const kdt::ChaineN singulier = pluriel.SousChaine(0, pluriel.Longueur() - 1);
  Mot* couleur = nullptr;
  if (a.PeutTrouverMotsSeuls(singulier)) {
    ListeMots l;
    sans.enCours = true;
    a.CreeMotsPourChaine(l, singulier, false, false, false, false, 9, false, 0);
    sans.enCours = false;
    for (Mot* m : l)
      if (!couleur && m->EstNonElimine() && m->EstCategorie(51) && m->DonneInfoFlexion(1547) && (m->DonneNombre() & 2))
        couleur = m;
    for (Mot* m : l)
      if (m != couleur) delete m;
  }
  // `sans.texte` still holds the key: the look-up above keeps nothing while
  // it runs (enCours).
  if (garde && !couleur && !sans.vus.Trouve(sans.texte)) sans.vus.Insere(sans.texte);
  return couleur;
}

}  // namespace

bool VerifieCouleurInvariable(Analex& a, Mot* r) {
  if (!r->EstCategorie(45) && !(r->EstCategorie(51) && r->DonneInfoFlexion(1547))) return false;
  if (!(r->DonneNombre() & 2) || r->DonneAttributOctet() != 0) return false;
  const kdt::ChaineN& f = r->DonneChaine();
  const std::size_t n = f.Longueur();
  if (n < 5 || f[n - 1] != u's') return false;
  // The colour follows the noun it qualifies (or is the adjective itself).
  if (r->EstCategorie(45) && !a.TrouveMotPrecedent(r, EstCategNom45, false, false)) return false;
  Mot* couleur = CouleurInvariable(a, f);
  if (!couleur) return false;
  // The agreeing adjective goes first: the same word, it would stand for the
  // replacement.
  const bool adjectif = r->EstCategorie(51);
  if (adjectif) EcarteSeul(a, r);
  if (InstalleRemplacement(a, r, couleur, 51, 8)) {
    AjouteDetectionLexicale(*couleur, "Pluriel_MotInvariable_AdjCouleur");
    if (!adjectif) PrendsEtat(a, couleur, r);
  }
  return true;
}

bool VerifieUsageImpertinent(Analex& a, Mot* r) {
  const bool impertinent = r->ATrait(56);
  if (!impertinent && !r->ATrait(57)) return false;
  Mot* s = r->CreeMotDeTrait(&a, impertinent ? 56 : 57);
  if (!s) return true;
  if (InstalleRemplacement(a, r, s, r->DonneCategorie(), 8)) {
    AjouteDetectionLexicale(*s, impertinent ? "Erreur_AccordImpertinent" : "Erreur_MauvaisUsagePlur");
    PrendsEtat(a, s, r);
  }
  EcarteSeul(a, r);
  return true;
}

void Analex::VerifieUsagesEtFormesErronees(ContexteAnalyse* contexte, Mot* r) {
  if (VerifieFormeErronee(*this, r) || VerifieUsageImpertinent(*this, r)) return;
  const bool quebec = EstRegionQuebecCanada(DonneContextePerso());
  if (r->ATrait(105) || r->ATrait(4289) || r->ATrait(3167) || r->ATrait(3168) || r->ATrait(106) || r->ATrait(3166))
    VerifieAnglicisme(*this, contexte, r);
  else if (r->ATrait(107) || (r->ATrait(108) && quebec))
    VerifieCalque(*this, contexte, r);
  else if (r->ATrait(112))
    VerifiePleonasme(*this, contexte, r);
}
