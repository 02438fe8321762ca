// The spacing rules driven by the user's settings: error types and settings
// of the spacing cases, the wrong-kind message, and the blanks around signs,
// paired signs, numbers, units, dates and names.
#include <string_view>

#include "analex/predicats_lectures.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verifications/espacements.h"
#include "verifications/espacements_communs.h"
#include "verifications/predicats_surface.h"
#include "verifications/verifications_surface.h"

namespace pos = reglages_fr::pos;

namespace {

// The setting of each pair kind 0-13 (kind 7 without the identifier flag).
constexpr reglages_fr::PositionReglage kReglagesDesGenres[] = {pos::kEspacementsEspaceAvantPourcentage,
                                                               pos::kEspacementsEspaceAvantNumeraires,
                                                               pos::kEspacementsEspaceFraction,
                                                               pos::kEspacementsEspaceAvantUnitesDeMesure,
                                                               pos::kEspacementsEspaceEntreJourEtMois,
                                                               pos::kEspacementsEspaceMoisAnnee,
                                                               pos::kEspacementsEspaceJourDateAppos,
                                                               pos::kEspacementsEspaceApposNum,
                                                               pos::kEspacementsEspaceMmeNP,
                                                               pos::kEspacementsEspacePrenomNom,
                                                               pos::kEspacementsEspaceInitialeNP,
                                                               pos::kEspacementsEspaceParticuleNP,
                                                               pos::kEspacementsEspaceTiretListe,
                                                               pos::kEspacementsEspaceNumSuiviDUnNom};
// Runs parallel to kReglagesDesGenres: both are indexed by the pair kind, so an entry added or
// moved in one needs the same change in the other. Each number opens a run of six error codes,
// laid out by DonneErreursEtReglageEspace. Kind 0 owns 563 to 568 and kind 1 starts at 569; 617 to
// 622 belong to kind 7 with the identifier flag, which is why no entry here uses 617.
constexpr std::uint16_t kBasesDesGenres[] = {563, 569, 593, 575, 581, 599, 605, 611, 623, 629, 635, 641, 647, 587};

bool EstPointsExclamationOuInterrogation(Mot* m) { return m->ATrait(1233) || m->ATrait(1232) || m->ATrait(1244); }

// The setting of a punctuation sign for the side checked; false for a sign of no row.
bool ReglageDuSigne(Mot* m, bool apres, IdReglage* reglage) {
  const typCateg c = m->DonneCategorie();
  // The trait is tested before the category, so a final stop wins over the other rows. For the
  // side before it there is no setting, and an empty identifier goes out with true, which makes
  // the caller overwrite its own value.
  if (m->ATrait(1231)) {
    *reglage = apres ? IdDe(pos::kEspacementsEspaceApresPointFinal) : IdReglage();
  } else if (EstPointsExclamationOuInterrogation(m)) {
    *reglage =
        IdDe(apres ? pos::kEspacementsEspaceApresPointsExclEtInterr : pos::kEspacementsEspaceAvantPointsExclEtInterr);
  } else if (c == 185) {
    *reglage = IdDe(apres ? pos::kEspacementsEspaceApresDeuxPoints : pos::kEspacementsEspaceAvantDeuxPoints);
  } else if (EstPointVirgule(m)) {
    *reglage = IdDe(apres ? pos::kEspacementsEspaceApresPointVirg : pos::kEspacementsEspaceAvantPointVirgule);
  } else {
    // Leaves *reglage untouched, so the caller keeps the setting it already had.
    return false;
  }
  return true;
}

// The «avant» setting of an exclamation or question mark or a semicolon; none otherwise.
IdReglage ReglageAvantSigne(Mot* signe) {
  if (EstPointVirgule(signe)) return IdDe(pos::kEspacementsEspaceAvantPointVirgule);
  if (signe->DonneCategorie() == 180 && EstPointsExclamationOuInterrogation(signe))
    return IdDe(pos::kEspacementsEspaceAvantPointsExclEtInterr);
  return IdReglage();
}

// The code singles out regions 3 and 4: when the document cannot type a fine space, a fine space
// asked for there becomes no blank at all, unless the pair must stay apart.
int Region(ContexteAnalyse* c) { return DonneReglageRegion(c->contextePerso); }
// Without an analyser both this and PeutEspaceInsecable answer false, so messages and corrections
// fall back to the ordinary breaking space.
bool PeutEspaceFine(ContexteAnalyse* c) { return c->analyseur && c->analyseur->DemandeAuControleA(); }
bool PeutEspaceInsecable(ContexteAnalyse* c) { return c->analyseur && c->analyseur->DemandeAuControleB(); }

// Turns the position argument of VerifieTypeEspace into the words of its message. Any number
// outside 0 to 3 gives null, and the caller then reports and corrects nothing.
const char* MotDePosition(int position) {
  switch (position) {
    case 0:
      return "devant";
    case 1:
      return "après";
    case 2:
      return "entre";
    case 3:
      return "entre le mot et";
    default:
      return nullptr;
  }
}

void AjouteSiDeux(typContexte& t, Mot* gauche) {
  if (gauche->DonneDrapeauxMorpho30() > 1) t.AjouteTexte(" (Une seule espace est requise ici. Il y en avait deux.)");
}

// Suspension points after a sign that ends no word («exim4 | ...»,
// «(... )»): they stand for a left-out element, and no word takes them.
bool EstPointsPourUnElement(Mot* l, Mot* r) {
  // Looks at the last character of the left word. For «(... )» that is «(», which ends no word, so
  // the answer can be true and the points keep their blank. For «mot ...» it is a letter, the
  // answer is false, and the blank before the points is judged. An empty left word counts as
  // ending no word.
  const kdt::ChaineN& fl = l->DonneChaine();
  const char16_t fin = fl.Longueur() ? fl[fl.Longueur() - 1] : 0;
  if (kdt::UniCaractere::EstLettre(fin) || kdt::UniCaractere::EstChiffre(fin) || fin == u')' || fin == u']' ||
      fin == u'}' || fin == u'\u00BB' || fin == u'"')
    return false;
  const kdt::ChaineN& fr = r->DonneChaine();
  // The points may come as the single ellipsis character, as one word of three dots, or as a dot
  // directly followed by another dot.
  return (fr.Longueur() == 1 && fr[0] == u'\u2026') || fr.U16() == u"..." || r->PremierCarApres() == u'.';
}

// A colon typed inside a key, an operator or a number rather than as French
// punctuation: doubled or before «=» («use::editing», «:=»), between digits
// with no blank («10:30», «16:9»), or glued to a word that the dictionaries
// do not know as typed («TZ:», «Multi-Arch: same»). `avant` is the word
// before the colon, when known.
bool EstDeuxPointsHorsPonctuation(const Mot* deuxPoints, const Mot* avant) {
  // A colon outside any sentence cannot be looked up in the tokens and is treated as ordinary
  // punctuation.
  const PhraseImpl* p = deuxPoints->DonnePhrase();
  if (!p) return false;
  // Blank counts are stored with the token that precedes the gap: index j - 1 gives the gap before
  // the colon and index j the gap after it. The tests on j keep both lookups inside the sentence.
  const int j = deuxPoints->DonneDebut();
  const bool colleAvant = j > 0 && p->DonneNbBlancsOrig(j - 1) == 0;
  const bool colleApres = j + 1 < p->NbJetons() && p->DonneNbBlancsOrig(j) == 0;
  // A neighbour that is not glued is read as character 0, which matches none of the tests below.
  // «10:30» gives a digit on both sides and counts as a number; «10 : 30» gives 0 twice and stays
  // punctuation.
  const char16_t gauche = colleAvant ? p->PremierCarDuJeton(j - 1) : 0;
  const char16_t droite = colleApres ? p->PremierCarDuJeton(j + 1) : 0;
  if (gauche == u':' || droite == u':' || droite == u'=') return true;
  if (kdt::UniCaractere::EstChiffre(gauche) && kdt::UniCaractere::EstChiffre(droite)) return true;
  // The caller that starts from the colon itself passes null for avant, so the unknown-word test
  // applies just when the colon is seen as the right-hand word.
  return colleAvant && avant && avant->DonneOrigine() == 9;
}

// Heuristic of ours: an identifier, or a word the dictionary does not know
// (origin 3 or 9), is a command or a path («cd /tmp; ls», «-o bd;»): the sign
// glued to it is no French punctuation.
bool EstDansCommande(const Mot* m) {
  return m->DonneCategorie() == 84 || m->DonneOrigine() == 3 || m->DonneOrigine() == 9;
}

// ---- Blanks between a word and a kind-governed neighbour --------------------------------------

struct Paire {
  const char* texte = nullptr;
  // When true, a setting of 0 cannot close the pair up, and a setting of 4 still demands exactly
  // one blank. It also reaches VerifieTypeEspace as garde, which keeps a blank in regions 3 and 4
  // when the fine space is missing.
  bool q = false;  // always required
  // Becomes noteInsec in VerifieTypeEspace: the message may then add that usage prescribes the
  // non-breaking space.
  bool p = true;   // pass-through flag
  reglages_fr::PositionReglage reglage{0, 0};
  // Selects the separate error run and setting that kind 7 has for identifiers.
  bool identificateur = false;
};

// Judges the gap between l and r against one setting value: 0 asks for no blank, 1 and 3 for a
// breaking space, 2 for a non-breaking one, 5 for a fine one, and 4 leaves the kind open. The
// first branch that applies reports and returns, so the order of the tests matters. r may be null;
// the check then goes on just for messages placed on l.
void VerifieEspaceSelonGenre(ContexteAnalyse* c, Mot* l, Mot* r, typCateg, Maman* m, int valeur, bool q,
                             bool regleSansBlanc, bool p, bool repli, const char* texte, const ClassementEspace& classe,
                             bool identificateur) {
  // The gap belongs to the word before it, so the count is read from l and corrections are made on
  // l, even when the message is attached to r.
  const int n = l->DonneDrapeauxMorpho30();
  std::uint16_t e1 = 0, e2 = 0;
  IdReglage reglage;
  // With no blank, e1 is the code for a missing space; otherwise it is the one for a superfluous
  // space. e2 is the code for a space of the wrong kind.
  DonneErreursEtReglageEspace(r ? r : l, &e1, &e2, &reglage, valeur, classe.genre, n == 0, false, identificateur);
  const bool entre = classe.symboles || classe.dates || classe.nomsDeFamille || classe.autres;
  const char* mot = entre ? "entre" : "devant";
  Mot* cible = entre ? l : r;
  if (!cible) return;
  // A required pair typed with no blank gets a ready-made message type, indexed by the pair kind,
  // in place of the text built below. Kind 7 is let through because its wording depends on what is
  // apposed, and only texte carries that. A kind with a null entry ends here in silence.
  if (q && n == 0 && valeur != 0) {
    static const char* const kTypes[] = {nullptr,
                                         "Typo_EspaceRequise_kChiffreSymboleMonnaie",
                                         "Typo_EspaceRequise_kChiffreFraction",
                                         nullptr,
                                         "Typo_EspaceRequise_kDateJour",
                                         "Typo_EspaceRequise_kDateAnnee",
                                         "Typo_EspaceRequise_kJourDateAppos",
                                         nullptr,
                                         "Typo_EspaceRequise_kNPMmeRoy",
                                         "Typo_EspaceRequise_kNPLucRoy",
                                         "Typo_EspaceRequise_kNPLRoy",
                                         "Typo_EspaceRequise_kParticuleNP",
                                         "Typo_EspaceRequise_kTiretListe",
                                         "Typo_EspaceRequise_kChiffreDeter"};
    if (classe.genre != 7) {
      if (classe.genre >= 0 && classe.genre <= 13 && kTypes[classe.genre]) SignaleType(cible, kTypes[classe.genre], m);
      return;
    }
  }
  // The user has no preference on the kind of space, so just the count of a required pair is
  // judged: one blank is accepted, two or more are reduced to one. A missing blank gets this far
  // for kind 7 alone, the others having returned above.
  if (valeur == 4) {
    if (!q || (n != 0 && n < 2)) return;
    typContexte t;
    t.AjouteTexte(n == 0 ? "Une espace est requise " : "Une seule espace est requise ");
    t.AjouteTexte(mot).AjouteTexte(" ").AjouteTexte(texte).AjouteTexte(".");
    SignaleMessage(cible, t, e1, reglage);
    l->MetsEspaceApresSelonContexte(c, 1, 1, cible, false);
    return;
  }
  if (valeur == 1 || valeur == 2 || valeur == 3 || valeur == 5) {
    const int k = GenreEspaceDeValeur(valeur);
    // A blank is present, so the remaining question is its kind, and VerifieTypeEspace does both
    // the report and the correction.
    if (n > 0) {
      c->VerifieTypeEspace(l, cible, k, e2, reglage, texte, entre ? 2 : 0, p, repli, q);
      return;
    }
    typContexte t;
    t.AjouteTexte("Vos réglages demandent une espace ").AjouteTexte(DonneNomEspace(k)).AjouteTexte(" ");
    t.AjouteTexte(mot).AjouteTexte(" ").AjouteTexte(texte).AjouteTexte(".");
    // These notes announce the replacement that MetsEspaceApresSelonContexte will choose: fine
    // falls back to non-breaking, and non-breaking to breaking. A change to that order must be
    // made in both places.
    if (valeur == 5 && !PeutEspaceFine(c))
      t.AjouteTexte(PeutEspaceInsecable(c)
                        ? " (En l’absence d’espace fine, Plumeral met une espace insécable.)"
                        : " (En l’absence d’espace fine ou insécable, Plumeral met une espace sécable normale.)");
    if (valeur == 2 && !PeutEspaceInsecable(c))
      t.AjouteTexte(" (En l’absence d’espace insécable, Plumeral met une espace sécable normale.)");
    SignaleMessage(cible, t, e1, reglage);
    l->MetsEspaceApresSelonContexte(c, 1, k, cible, false);
    return;
  }
  if (valeur != 0) return;
  // A fraction written with several characters keeps its blank, since closing up «3 1/2» would
  // give «31/2», another number. A one-character fraction can be joined: «3 ½» becomes «3½».
  if (classe.genre == 2 && r && r->DonneChaine().Longueur() > 1) return;
  // The setting asks for no blank and the pair allows it. regleSansBlanc chooses between stating a
  // general rule and pointing to the user's setting; the correction is the same.
  if (n > 0 && !q) {
    typContexte t;
    if (regleSansBlanc) {
      t.AjouteTexte(entre ? "On ne met aucune espace entre " : "On ne met aucune espace entre le mot et ");
      t.AjouteTexte(texte).AjouteTexte(".");
    } else {
      t.AjouteTexte("Vos réglages demandent d’enlever l’espace ").AjouteTexte(mot).AjouteTexte(" ");
      t.AjouteTexte(texte).AjouteTexte(".");
    }
    SignaleMessage(cible, t, e1, reglage);
    l->MetsEspaceApresSelonContexte(c, 0, 0, cible, false);
  } else if (n == 0 && q && r) {
    // The setting says no blank but the pair cannot be joined, as with a day and its month, so a
    // plain breaking space is demanded anyway. If a blank is already there, neither branch runs
    // and it stays.
    typContexte t;
    t.AjouteTexte("Une espace est requise entre ");
    t.AjouteRefMot(l).AjouteCode(0x2001);
    t.AjouteTexte(" et ");
    t.AjouteRefMot(r).AjouteCode(0x2001);
    t.AjouteTexte(".");
    SignaleMessage(cible, t, e1, reglage);
    l->MetsEspaceApresSelonContexte(c, 1, 0, cible, false);
  }
}

// Reports a blank missing before a sign but changes nothing; VerifieEspaceAvantSigne makes the
// correction right after this call.
void SignaleEspaceRequiseAvant(ContexteAnalyse* c, Mot* signe, int valeur, const char* nom) {
  const bool fine = PeutEspaceFine(c);
  const bool insecable = PeutEspaceInsecable(c);
  const int region = Region(c);
  // In regions 3 and 4 a fine space that cannot be typed is replaced by no blank, so the text is
  // already as the setting would leave it and there is nothing to report.
  if (valeur == 5 && !fine && (region == 3 || region == 4)) return;
  const int k = valeur == 2 ? 1 : valeur == 5 ? 2 : 0;
  typContexte t;
  t.AjouteTexte("Vos réglages demandent une espace ").AjouteTexte(DonneNomEspace(k)).AjouteTexte(" devant ");
  t.AjouteTexte(nom);
  if (fine) {
    // The reminder of usage is added when the setting differs from it; a user who already asks for
    // the fine space gets just the full stop.
    t.AjouteTexte(valeur == 5 ? "." : ". Note\u00a0: l’usage prescrit l’espace fine.");
  } else if (insecable) {
    t.AjouteTexte(valeur == 5   ? ". (En l’absence d’espace fine, Plumeral met une espace insécable normale.)"
                  : valeur == 2 ? "."
                                : ". Note\u00a0: l’usage prescrit l’espace insécable en l’absence d’espace fine.");
  } else {
    t.AjouteTexte(valeur == 5 || valeur == 2
                      ? ". (En l’absence d’espace fine ou insécable, Plumeral met une espace sécable normale.)"
                      : ".");
  }
  // A sign of several characters without trait 1234, such as «?!», takes the error code for mixed
  // punctuation; a single «;» takes the plain one.
  const bool mixte = !signe->ATrait(1234) && signe->DonneChaine().Longueur() > 1;
  SignaleMessage(signe, t, mixte ? EB_PonctMixteEspaceRequise : EB_PonctEspaceRequise, ReglageAvantSigne(signe));
}

// Judges the blank on the inner side of a paired sign. In «( mot» the sign is l, in «mot )» it is
// r, and in both cases the blank counted and corrected is the one stored after l.
void VerifieEspaceSignePaire(ContexteAnalyse* c, Mot* l, Mot* r, const char* nom) {
  const int n = l->DonneDrapeauxMorpho30();
  if (l->ATrait(3686)) return;
  if (EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(l) &&
      (l->TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 2; }, false, false) ||
       l->TrouveMotADroite([](Mot* m) { return m->DonneCategorie() == 3; }, false, false)))
    return;
  // The opening sign on the left has priority. VerifieEspacesSelonReglages makes the same choice
  // to find nom, and the two must agree or the message would name one sign and apply the setting
  // of the other.
  Mot* signe = l->EstSigneOuvrant() ? l : r;
  if (!signe) return;
  const ReglagesFR* reglages = ReglagesDeLAnalyse(c);
  if (!reglages) return;
  int valeur = 6;
  IdReglage reglage;
  bool sansBlanc = false, francais = false;
  signe->DonneReglageSignePaire(signe->DonneCategorie(), *reglages, &valeur, &reglage, &sansBlanc, &francais);
  // A sign no setting governs (value left at 6) is not judged.
  if (valeur == 4 || valeur == 6) return;
  if (valeur != 0) {
    const int k = GenreEspaceDeValeur(valeur);
    std::uint16_t e1 = 0, e2 = 0;
    // Kind 15 sets the error codes but not the setting, so the one found by DonneReglageSignePaire
    // survives. No blank selects the code for a missing space, two blanks the next code, for a
    // superfluous one.
    DonneErreursEtReglageEspace(signe, &e1, &e2, &reglage, valeur, 15, n == 0, false, false);
    // With exactly one blank the count is right and just the kind is compared. For French
    // quotation marks the message may add that usage prescribes the fine space.
    if (n == 1) {
      c->VerifieTypeEspace(l, signe, k, e2, reglage, nom, 3, false, francais, false);
      return;
    }
    typContexte t;
    t.AjouteTexte("Vos réglages demandent une espace ").AjouteTexte(DonneNomEspace(k));
    t.AjouteTexte(" entre le mot et ").AjouteTexte(nom).AjouteTexte(".");
    if (valeur == 5 && !PeutEspaceFine(c)) {
      const int region = Region(c);
      t.AjouteTexte(region == 3 || region == 4 ? " (En l’absence d’espace fine, Plumeral ne met aucune espace.)"
                    : PeutEspaceInsecable(c)
                        ? " (En l’absence d’espace fine, Plumeral met une espace insécable normale.)"
                        : " (En l’absence d’espace fine ou insécable, Plumeral met une espace sécable normale.)");
    }
    if (valeur == 2 && !PeutEspaceInsecable(c))
      t.AjouteTexte(" (En l’absence d’espace insécable, Plumeral met une espace sécable normale.)");
    if (n > 1) t.AjouteTexte(" (Une seule espace est requise ici. Il y en avait deux.)");
    SignaleMessage(signe, t, e1, reglage);
    l->MetsEspaceApresSelonContexte(c, 1, k, signe, false);
    return;
  }
  // From here the setting is 0, and the absence of a blank is what it asks for.
  if (n == 0) return;
  typContexte t;
  t.AjouteTexte(sansBlanc ? "On ne met aucune espace entre le mot et "
                          : "Vos réglages demandent d’enlever l’espace entre le mot et ");
  t.AjouteTexte(nom).AjouteTexte(".");
  SignaleMessage(signe, t, EB_PaireEspaceSuperflue, reglage);
  l->MetsEspaceApresSelonContexte(c, 0, 0, signe, false);
}

}  // namespace

// ---- Shared pieces --------------------------------------------------------------------------------

const char* DonneNomEspace(int genre) {
  switch (genre) {
    case 0:
      return "sécable";
    case 1:
      return "insécable";
    case 2:
      return "fine";
    default:
      return nullptr;
  }
}

// Values 1 and 3 both become the breaking space, kind 0. So would 0 and 4, hence callers for which
// these mean «no blank» or «no preference» must handle them before converting.
int GenreEspaceDeValeur(int valeur) { return valeur == 2 ? 1 : valeur == 5 ? 2 : 0; }

// Gives the error codes and the setting for one check. Kinds 0 to 13 are word pairs, 14 is a
// punctuation sign and 15 a paired sign; any other kind leaves the outputs as the caller set them.
// w is read for kind 14 alone and must not be null there.
void DonneErreursEtReglageEspace(Mot* w, std::uint16_t* e1, std::uint16_t* e2, IdReglage* reglage, int valeur,
                                 int genre, bool requis, bool apres, bool identificateur) {
  // Lays out the six codes that start at b: b for a missing space, b + 1 for a superfluous one,
  // then four for the wrong kind according to the setting. For kind 0, with base 563 and value 2,
  // e1 is 563 or 564 and e2 is 567; value 1 gives 566, value 5 gives 568, and other values give
  // 565.
  auto choisit = [e1, e2, requis, valeur](std::uint16_t b) {
    *e1 = static_cast<std::uint16_t>(requis ? b : b + 1);
    *e2 = static_cast<std::uint16_t>(valeur == 1 ? b + 3 : valeur == 2 ? b + 4 : valeur == 5 ? b + 5 : b + 2);
  };
  if (genre >= 0 && genre <= 13) {
    const bool ident = genre == 7 && identificateur;
    choisit(ident ? 617 : kBasesDesGenres[genre]);
    *reglage = IdDe(ident ? pos::kEspacementsEspaceApposIdent : kReglagesDesGenres[genre]);
  } else if (genre == 15) {
    choisit(EB_PaireEspaceRequise);
  } else if (genre == 14) {
    if (apres) {
      choisit(EB_PonctEspaceRequiseADroiteTypo);
    } else {
      const bool mixte = w->ATrait(1244) || w->ATrait(3849) || (!w->ATrait(1234) && w->DonneChaine().Longueur() > 1);
      choisit(mixte ? EB_PonctMixteEspaceRequise : EB_PonctEspaceRequise);
    }
    IdReglage r;
    // The caller's setting is replaced just when the sign has a row of its own.
    if (ReglageDuSigne(w, apres, &r)) *reglage = r;
  }
}

// Compares the kind of the blank after w with the kind required, then reports on w2 and corrects
// w. It stays silent when the blank present is already the best the document can do, because the
// correction would change nothing. For a check after a sign, w and w2 are the same word.
void ContexteAnalyse::VerifieTypeEspace(Mot* w, Mot* w2, int requis, std::uint16_t typeErreur, IdReglage reglage,
                                        const char* description, int position, bool noteInsec, bool noteFine,
                                        bool garde) {
  const int present = w->DonneTypeEspaceApres();
  const bool fine = PeutEspaceFine(this);
  const bool insecable = PeutEspaceInsecable(this);
  const int region = Region(this);
  if (present == requis) return;
  // The non-breaking space is the accepted substitute for a fine one that cannot be typed. Regions
  // 3 and 4 are excluded because their substitute is no blank at all.
  if (requis == 2 && !fine && region != 3 && region != 4 && present == 1) return;
  // Same reasoning one step lower: a breaking space is all that can stand in for a non-breaking
  // one here.
  if (requis == 1 && !insecable && present == 0) return;
  // Nor when the document cannot type anything but the blank present: the
  // correction would leave it as it is.
  if (requis == 2 && !fine && !insecable && present == 0 && w->DonneDrapeauxMorpho30() == 1 &&
      (garde || (region != 3 && region != 4)))
    return;
  const char* mot = MotDePosition(position);
  if (!mot) return;
  typContexte t;
  t.AjouteTexte("Vos réglages demandent une espace \vG").AjouteTexte(DonneNomEspace(requis)).AjouteTexte("\vg ");
  t.AjouteTexte(mot).AjouteTexte(" ").AjouteTexte(description);
  t.AjouteTexte(". Or, l’espace présente est \vG").AjouteTexte(DonneNomEspace(present)).AjouteTexte("\vg");
  // Remembers that the note on usage has already been worked into the parenthesis, so that it is
  // not said a second time at the end.
  bool usageDit = false;
  if (requis == 1) {
    t.AjouteTexte(insecable ? "." : ". (En l’absence d’espace insécable, Plumeral met une espace sécable normale.)");
  } else if (requis == 0 || fine) {
    t.AjouteTexte(".");
  } else if (!garde && (region == 3 || region == 4)) {
    t.AjouteTexte(". (En l’absence d’espace fine, Plumeral ne met aucune espace.)");
  } else if (present == 1) {
    // Reached just in regions 3 and 4 for a pair that must keep its blank: elsewhere a
    // non-breaking space in place of a fine one has already been accepted above.
    t.AjouteTexte(", ce qui est par ailleurs l’usage en l’absence d’espace fine.");
  } else if (insecable) {
    t.AjouteTexte(". (En l’absence d’espace fine, Plumeral met une espace insécable normale");
    if (noteInsec) {
      t.AjouteTexte(", ce qui correpond par ailleurs à l’usage prescrit ici");
      usageDit = true;
    }
    t.AjouteTexte(".)");
  }
  // A single reminder of usage is given, the non-breaking one taking precedence, and neither is
  // given when the setting already asks for that kind.
  if (noteInsec && requis != 1) {
    if (!usageDit) t.AjouteTexte(" Note\u00a0: l’usage prescrit l’espace insécable normale.");
  } else if (noteFine && requis != 2) {
    t.AjouteTexte(" Note\u00a0: l’usage prescrit l’espace fine.");
  }
  AjouteSiDeux(t, w);
  SignaleMessage(w2, t, typeErreur, reglage);
  // garde is passed on so that a required pair is not joined: in region 3, with no fine space
  // available, a request for kind 2 leaves one blank when garde is true and none when it is false.
  w->MetsEspaceApresSelonContexte(this, 1, requis, w2, garde);
}

// ---- Blanks around signs ------------------------------------------------------------------------

void VerifieEspaceApresSigne(ContexteAnalyse* c, Mot* s, typCateg categorie, int valeur, IdReglage reglage,
                             const char* nom) {
  const int n = s->DonneDrapeauxMorpho30();
  if (valeur == 4) return;
  // A semicolon that closes its segment is left out here; VerifieEspaceApresFinDePhrase has its
  // own branch for that position.
  if (categorie == 187 && valeur != 0 && c->EstSegmentEnFinDePhrase(true)) return;
  // Value 3 is the one setting that asks for two blanks, and only after a sign. One blank, or more
  // than two, is brought to two breaking spaces; a complete absence is reported by message type.
  if (valeur == 3) {
    if (n == 2) return;
    if (n == 0) {
      SignaleType(s, "Typo_EspaceRequise_ApresPonct2", nullptr);
      return;
    }
    typContexte t;
    t.AjouteTexte("Vos réglages demandent deux espaces après ").AjouteTexte(nom).AjouteTexte(".");
    SignaleMessage(s, t, EB_PonctEspaceRequiseADroiteTypo, reglage);
    s->MetsEspaceApresSelonContexte(c, 2, 0, s, false);
    return;
  }
  // No branch below removes the blank after a sign: a value of 0 converts to kind 0 and is treated
  // as a request for one breaking space.
  const int k = GenreEspaceDeValeur(valeur);
  if (n == 1) {
    std::uint16_t e1 = 0, e2 = 0;
    // Works on a copy, so the setting passed in by the caller is the one attached to the report.
    IdReglage r = reglage;
    DonneErreursEtReglageEspace(s, &e1, &e2, &r, valeur, 14, true, true, false);
    c->VerifieTypeEspace(s, s, k, e2, reglage, nom, 1, false, false, false);
  } else if (n == 0) {
    SignaleType(s, "Typo_EspaceRequise_ApresPonct1", nullptr);
  } else {
    typContexte t;
    t.AjouteTexte("Une seule espace est requise \vGaprès\vg ").AjouteTexte(nom).AjouteTexte(".");
    SignaleMessage(s, t, EB_PonctEspaceSuperflueADroite, reglage);
    s->MetsEspaceApresSelonContexte(c, 1, k, s, false);
  }
}

// The mirror of VerifieEspaceApresSigne: the sign is s, but the blank before it is stored on l, so
// l is measured and corrected while the message goes on s.
void VerifieEspaceAvantSigne(ContexteAnalyse* c, Mot* l, Mot* s, typCateg, int valeur, const char* nom) {
  const int n = l->DonneDrapeauxMorpho30();
  if (valeur == 4) return;
  if (valeur == 1 || valeur == 2 || valeur == 3 || valeur == 5) {
    const int k = GenreEspaceDeValeur(valeur);
    if (n > 0) {
      std::uint16_t e1 = 0, e2 = 0;
      IdReglage reglage;
      DonneErreursEtReglageEspace(s, &e1, &e2, &reglage, valeur, 14, false, false, false);
      c->VerifieTypeEspace(l, s, k, e2, reglage, nom, 0, false, true, false);
    } else {
      SignaleEspaceRequiseAvant(c, s, valeur, nom);
      // Runs even when the call above stayed silent. In regions 3 and 4 without a fine space this
      // asks for zero blanks, which is the state already found, so the two agree.
      l->MetsEspaceApresSelonContexte(c, 1, k, s, false);
    }
    return;
  }
  // Just the request to remove the blank is left, and it needs a blank to remove.
  if (valeur != 0 || n == 0) return;
  typContexte t;
  t.AjouteTexte("Vos réglages demandent d’enlever l’espace devant ").AjouteTexte(nom);
  t.AjouteTexte(". Note\u00a0: l’usage prescrit l’espace fine.");
  if (n > 1) t.AjouteTexte(" (Une seule espace est requise ici. Il y en avait deux.)");
  SignaleMessage(s, t, EB_PonctEspaceSuperflueTypo, ReglageAvantSigne(s));
  l->MetsEspaceApresSelonContexte(c, 0, 0, s, false);
}

// Sends one gap to the right check. Signs come first, in a fixed order: paired signs, colon, final
// stop or suspension points, semicolon, exclamation and question marks, then the blank after a
// colon. The pair kinds of classe are consulted last, and the first case that matches ends the
// work.
void VerifieEspacesSelonReglages(ContexteAnalyse* c, Mot* l, typCateg cL, Mot* r, typCateg cR, Maman* m,
                                 const ClassementEspace& classe) {
  const ReglagesFR* reglages = ReglagesDeLAnalyse(c);
  if (!reglages) return;
  // An opening sign on the right is not judged here: its inner blank is the one that follows it,
  // checked when that sign becomes the left word.
  const bool signeDroit = r && (cR == 176 || cR == 177 || cR == 179 || cR == 188) && !r->EstSigneOuvrant();
  if (l->EstSigneOuvrant() || signeDroit) {
    Mot* signe = l->EstSigneOuvrant() ? l : r;
    VerifieEspaceSignePaire(c, l, r, signe->DonneNomSigne(signe->DonneCategorie()));
    return;
  }
  // A dash that opens a list item skips the tests on the right-hand sign, so that it can reach
  // kind 12, the dash and its text.
  const bool tiretInitial = EstTiretDeListe(l) && l->EstEnTete();
  if (r && !tiretInitial) {
    if (cR == 185 && cL != 695) {
      if (EstDeuxPointsHorsPonctuation(r, l)) return;
      const bool suisse = Region(c) == 4;
      // Region 4 differs in the reminder alone: usage is said to prescribe the fine space there
      // and the non-breaking one elsewhere.
      VerifieEspaceSelonGenre(c, l, r, cR, m, reglages->Entier(pos::kEspacementsEspaceAvantDeuxPoints), false, false,
                              !suisse, suisse, r->DonneNomSigne(cR), classe, false);
      return;
    }
    if (cR == 180 && (r->ATrait(1231) || r->ATrait(1234))) {
      if (EstPointsPourUnElement(l, r)) return;
      // The value 0 is fixed, not read from the settings, and the message states a rule: «fin .»
      // is to become «fin.» whatever the user has chosen.
      VerifieEspaceSelonGenre(c, l, r, cR, m, 0, false, true, true, false, r->DonneNomSigne(cR), classe, false);
      return;
    }
    // Stays at -1 when the right-hand word is no sign with a setting for the blank before it; the
    // later checks then get their turn.
    int valeur = -1;
    const bool pointVirgule = EstPointVirgule(r);
    if (pointVirgule && r->DonneNbBlancsOrigAvant() == 0 && EstDansCommande(l)) return;
    // «?!», «!?», «?!!»: the signs of one group are typed with no blank
    // between them; the blank goes before the group.
    const bool dansUnGroupe = cL == 180 && EstPointsExclamationOuInterrogation(l) && l->DonneDrapeauxMorpho30() == 0;
    if (pointVirgule) {
      valeur = reglages->Entier(pos::kEspacementsEspaceAvantPointVirgule);
    } else if (cR == 180 && !dansUnGroupe && (((r->EstTrait1244OuTrait1232EtCategSigneDePonctuation180() ||
                               r->EstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180()) &&
                              r->DonneLongueur() <= 4) ||
                             r->CommencePar(u'?') || r->CommencePar(u'!'))) {
      valeur = reglages->Entier(pos::kEspacementsEspaceAvantPointsExclEtInterr);
    }
    if (valeur >= 0) {
      VerifieEspaceAvantSigne(c, l, r, cR, valeur, r->DonneNomSigne(pointVirgule ? 187 : cR));
      const char16_t apres = r->PremierCarApres();
      // In «mot ;suite» the next word is glued to the semicolon, so the blank after it is checked
      // here too. When a blank or another sign follows, just the blank before is judged.
      if (pointVirgule && (kdt::UniCaractere::EstLettre(apres) || kdt::UniCaractere::EstChiffre(apres)))
        VerifieEspaceApresSigne(c, r, 187, reglages->Entier(pos::kEspacementsEspaceApresPointVirg),
                                IdDe(pos::kEspacementsEspaceApresPointVirg), r->DonneNomSigne(187));
      return;
    }
  }
  if (cL == 185) {
    // The word before the colon is not at hand on this side, so null is passed and the test on
    // unknown words does not apply.
    if (EstDeuxPointsHorsPonctuation(l, nullptr)) return;
    VerifieEspaceApresSigne(c, l, 185, reglages->Entier(pos::kEspacementsEspaceApresDeuxPoints),
                            IdDe(pos::kEspacementsEspaceApresDeuxPoints), l->DonneNomSigne(185));
    return;
  }
  Paire paire;
  switch (classe.genre) {
    case 0:
      paire = {"le chiffre et le symbole pour cent", false, true, pos::kEspacementsEspaceAvantPourcentage};
      break;
    case 1:
      // The symbol test below needs the right-hand word.
      if (!r) return;
      // «10 euros» cannot be joined, so a unit written as a word makes the blank required; with a
      // symbol, as in «10 €», the setting may remove it unless the amount is of category 76.
      paire = {r->EstSymbole() ? "le montant et le symbole monétaire" : "le montant et l’unité monétaire",
               cL == 76 || !r->EstSymbole(), true, pos::kEspacementsEspaceAvantNumeraires};
      break;
    case 2:
      paire = {"le nombre et la fraction", false, true, pos::kEspacementsEspaceFraction};
      break;
    case 3:
      paire = {"le chiffre et l’unité de mesure", false, true, pos::kEspacementsEspaceAvantUnitesDeMesure};
      break;
    case 4:
      // The pairs from here on are marked as required: a setting of 0 will not join «3 mars».
      paire = {"le jour et le mois", true, true, pos::kEspacementsEspaceEntreJourEtMois};
      break;
    case 5:
      paire = {"le mois et l’année", true, false, pos::kEspacementsEspaceMoisAnnee};
      break;
    case 6:
      paire = {"le jour et la date apposée", true, true, pos::kEspacementsEspaceJourDateAppos};
      break;
    case 7:
      // The identifier flag is tested first because it has its own setting and error codes. Digit,
      // Roman numeral and ordinal share one setting and differ in the wording; with none of the
      // flags there is no text to give and the gap is not judged.
      if (classe.identificateur)
        paire = {"le nom et la séquence alphanumérique apposée", true, true, pos::kEspacementsEspaceApposIdent, true};
      else if (classe.chiffre)
        paire = {"le nom et le chiffre apposé", true, true, pos::kEspacementsEspaceApposNum};
      else if (classe.romain)
        paire = {"le nom et le chiffre romain apposé", true, true, pos::kEspacementsEspaceApposNum};
      else if (classe.ordinal)
        paire = {"le nom et l’ordinal apposé", true, true, pos::kEspacementsEspaceApposNum};
      else
        return;
      break;
    case 8:
      paire = {"le titre de civilité et le nom propre", true, true, pos::kEspacementsEspaceMmeNP};
      break;
    case 9:
      paire = {"le prénom et le nom", true, false, pos::kEspacementsEspacePrenomNom};
      break;
    case 10:
      paire = {"le nom et l’initiale", true, true, pos::kEspacementsEspaceInitialeNP};
      break;
    case 11:
      paire = {"la particule et le nom propre", true, true, pos::kEspacementsEspaceParticuleNP};
      break;
    case 12:
      paire = {"le tiret et le texte", true, true, pos::kEspacementsEspaceTiretListe};
      break;
    case 13:
      if (classe.cardinal)
        paire = {"le déterminant cardinal et le mot qui suit", true, true, pos::kEspacementsEspaceNumSuiviDUnNom};
      else if (classe.ordinal)
        paire = {"l’ordinal et le mot qui suit", true, true, pos::kEspacementsEspaceNumSuiviDUnNom};
      else
        return;
      break;
    default:
      return;
  }
  VerifieEspaceSelonGenre(c, l, r, cR, m, reglages->Entier(paire.reglage), paire.q, false, paire.p, false, paire.texte,
                          classe, paire.identificateur);
}

void ContexteAnalyse::VerifieEspaceApresFinDePhrase(Mot* w) {
  const int n = w->DonneDrapeauxMorpho30();
  // A return, invisible characters or more than two blanks after the sentence are taken as layout
  // and left alone. Past this point n is 0, 1 or 2.
  if (EstDansNimbeo(this) || w->BlancsSuivantsIncluentRetour() || w->BlancsSuivantsContiennentInvisibles() || n > 2)
    return;
  const ReglagesFR* reglages = ReglagesDeLAnalyse(this);
  if (!reglages) return;
  const typCateg c = w->DonneCategorie();
  if (c == 180) {
    if (!reglages->Booleen(pos::kEspacementsCorrigerEspacesSignesPonctuation)) return;
    // The final stop is the default; exclamation and question marks switch to their own setting
    // just below.
    reglages_fr::PositionReglage p = pos::kEspacementsEspaceApresPointFinal;
    if (w->EstTrait1244OuTrait1232EtCategSigneDePonctuation180() ||
        w->EstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180()) {
      p = pos::kEspacementsEspaceApresPointsExclEtInterr;
    } else {
      if (!w->ATrait(1231) && !w->ATrait(1234)) return;
      // Points running to five characters or more and followed by a digit, as in «Annexe.....12»,
      // are leader dots rather than the end of a sentence, so no blank is asked for.
      if (w->ATrait(1234) && !w->ATrait(1231) && w->DonneChaineTexte().Longueur() >= 5 &&
          kdt::UniCaractere::EstChiffre(w->PremierCarApres()))
        return;
    }
    VerifieEspaceApresSigne(this, w, 180, reglages->Entier(p), IdDe(p), w->DonneNomSigne(180));
  } else if (c == 187) {
    // The user's setting for the semicolon is not consulted at this position: one blank of any
    // kind is accepted, two become a single breaking space, and none is reported by type.
    if (n == 1) return;
    if (n == 2) {
      typContexte t;
      t.AjouteTexte("Une seule espace est requise après le point-virgule.");
      SignaleMessage(w, t, EB_PonctEspaceRequiseADroiteDuPVTypo, IdReglage());
      w->MetsEspaceApresSelonContexte(this, 1, 0, w, false);
    } else {
      SignaleType(w, "Typo_EspaceRequise_ApresPV", nullptr);
    }
  }
}

// ---- Word operations ------------------------------------------------------------------------------

bool Mot::MetsEspaceApresSelonContexte(ContexteAnalyse* c, int nombre, int genre, Mot* suivant, bool garde) {
  // Sets the blanks after this word to what the document can really hold. Returns true when
  // something changed, false when the count and kind were already right.
  if (nombre > 3) nombre = 3;
  // The fine space is replaced first. With nombre 1 and genre 2 in region 3, garde false gives no
  // blank, while garde true keeps one, non-breaking if possible and breaking otherwise.
  if (genre == 2 && !PeutEspaceFine(c)) {
    const int region = Region(c);
    if (!garde && (region == 3 || region == 4)) nombre = 0;
    genre = PeutEspaceInsecable(c) ? 1 : 0;
  }
  if (genre == 1 && !PeutEspaceInsecable(c)) genre = 0;
  // Compared after the replacements above, so a request that falls back to the blank already there
  // does not mark the words as modified.
  if (nombre == DonneDrapeauxMorpho30() && genre == DonneTypeEspaceApres()) return false;
  MetsEspaceApres(nombre, genre);
  MotMarqueModifie(this, true);
  // The blank lies between two words, so the following one is marked too, unless the caller passed
  // this same word as the target.
  if (suivant && suivant != this) MotMarqueModifie(suivant, true);
  return true;
}

// Finds the setting of a paired sign. The four outputs are written together at the end, or not at
// all for an unknown sign, so the caller must give them initial values.
void Mot::DonneReglageSignePaire(typCateg c, const ReglagesFR& reglages, int* valeur, IdReglage* reglage,
                                 bool* regleSansBlanc, bool* guillemetsFrancais) const {
  reglages_fr::PositionReglage p{0, 0};
  bool sansBlanc = false, francais = false;
  if (c == 179) {
    p = pos::kEspacementsEspaceParentheses;
    sansBlanc = true;
  } else if (c == 177) {
    p = pos::kEspacementsEspaceCrochets;
    sansBlanc = true;
  } else if (EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(const_cast<Mot*>(this))) {
    // Neither flag is set for dashes: removing their blank is presented as the user's setting, not
    // as a rule, and no reminder about the fine space follows.
    p = pos::kEspacementsEspaceTirets;
  } else if (c == 176 && ATrait(1334)) {
    p = pos::kEspacementsEspaceGuillemetsFrancais;
    // Travels to VerifieTypeEspace as noteFine, which adds the reminder that usage prescribes the
    // fine space.
    francais = true;
  } else if (c == 176 && (EstMotFixe(MotFixeGuillemetSimpleOuvrant) || EstMotFixe(MotFixeGuillemetSimpleFermant))) {
    p = pos::kEspacementsEspaceGuillemetsFrSimples;
    francais = true;
  } else if (c == 176 && ATrait(1331)) {
    p = pos::kEspacementsEspaceGuillemetsAnglais;
    sansBlanc = true;
  } else if (c == 176 && ATrait(1332)) {
    p = pos::kEspacementsEspaceGuillemetsAngSimples;
    sansBlanc = true;
  } else if (c == 176 && ATrait(1333)) {
    p = pos::kEspacementsEspaceGuillemetsDroits;
    sansBlanc = true;
  } else {
    return;
  }
  *valeur = reglages.Entier(p);
  *reglage = IdDe(p);
  *regleSansBlanc = sansBlanc;
  *guillemetsFrancais = francais;
}

// Returns the sign's name with its article, ready to follow «devant» or «après» in a message. The
// category comes from the caller and may differ from the word's own: a word recognised as a
// semicolon is named by passing 187.
const char* Mot::DonneNomSigne(typCateg c) const {
  switch (c) {
    case 176:
      if (ATrait(1334)) return "le guillemet français";
      if (EstMotFixe(MotFixeGuillemetSimpleOuvrant) || EstMotFixe(MotFixeGuillemetSimpleFermant))
        return "le guillemet français simple";
      if (ATrait(1331)) return "le guillemet anglais";
      if (ATrait(1332)) return "le guillemet anglais simple";
      // Quotation marks that match no earlier test are named as straight ones.
      return "le guillemet droit";
    case 177:
      return "le crochet";
    case 179:
      return "la parenthèse";
    case 180:
      if (ATrait(1231)) return "le point final";
      if (ATrait(1233) || ATrait(3849)) return "le point d’interrogation";
      if (const_cast<Mot*>(this)->EstTrait1244OuTrait1232EtCategSigneDePonctuation180())
        return "le point d’exclamation";
      // What remains of category 180 after the full stop, question and exclamation tests is named
      // as suspension points, so a new kind of sign in this category needs its test above.
      return "les points de suspension";
    case 185:
      return "le deux-points";
    case 187:
      return "le point-virgule";
    case 188:
      return "le tiret";
    default:
      return "ce signe de ponctuation";
  }
}
