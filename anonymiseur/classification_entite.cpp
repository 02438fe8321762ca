// The classification of a word as personal data (TrouveCategEntiteMot).
#include "analex/analex.h"
#include "analex/predicats_lectures.h"
#include "analyse/sarbre.h"
#include "anonymiseur/anonymisation_zone.h"
#include "kdt/chaine_malgray.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_noms.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

// The node must have a word. Ends are exclusive, so FinMot(a) <= DebutMot(b) means that a lies
// wholly before b, adjacent words included.
std::uint16_t DebutMot(const SArbre* n) { return static_cast<std::uint16_t>(n->mot->DonneDebut()); }
std::uint16_t FinMot(const SArbre* n) { return static_cast<std::uint16_t>(n->mot->DonneFin()); }

// The code of a word naming a language or nationality (from 18) or inhabitants (from 25); -1 for step A.
int CodeGentile(Mot* w, SArbre* n) {
  // One reading with the property is enough to choose the language range. The offset then follows
  // the rows of kGentiles: from base 18, a feminine word whose number is not 1 gets 18 + 4 = 22. A
  // masculine word with a number outside 1 to 3 has no row, and Classe then tries the capital
  // letter.
  const int base = EstInfoFlexion1668(w) || AAutreLectureMemeEtendueToutes(n, &EstInfoFlexion1668) ? 18 : 25;
  const std::uint8_t g = w->DonneGenre(), nb = w->DonneNombre();
  if (g == 1) return nb >= 1 && nb <= 3 ? base + nb - 1 : -1;
  if (g == 2) return base + (nb == 1 ? 3 : 4);
  return base + (nb == 1 ? 5 : 6);
}

// The capital-letter tests; -1 when nothing is anonymised.
int CodeMajuscule(Mot* w, SArbre* n, SArbre* gouverneur) {
  // This test precedes the blocking ones, so a word after a governor with trait 1183 gets code 12
  // even if its own traits would block it below.
  if (gouverneur && gouverneur->mot && w->DonneEtatCasse() == 6 && FinMot(gouverneur) <= DebutMot(n) &&
      gouverneur->ATrait(1183))
    return 12;
  if (w->ATraitsLexicauxBloquants() || w->EstCategorie(725) || w->EstCategorie(74) || w->EstCategorie(70) ||
      w->EstCategorie(727) || !w->EstDrapeau8())
    return -1;
  const kdt::ChaineN& texte = w->DonneChaineTexte();
  // At token 0 a capital may come only from opening the sentence, so there it counts for a
  // locution alone; an acronym still passes the last test.
  if ((w->DonneDebut() > 0 || chaineling::EstLocution(texte)) &&
      (kdt::CommenceParMajuscule(texte) || w->DonneEtatCasse() == 4))
    return 17;
  return chaineling::EstAcronyme(texte) ? 17 : -1;
}

// The first test that matches decides, so moving one changes the code of words that satisfy
// several.
int Classe(SArbre* n, Mot* w, SArbre* gouverneur) {
  if (chaineling::ChaineEstUnURL(w->DonneChaine())) return 1;
  if (w->EstAdresseElectronique()) return 0;
  if (w->EstCategorie(91)) return 32;
  for (typCateg c : {69, 100, 84, 86, 87, 88, 89, 93, 94, 92, 297})
    if (w->EstCategorie(c)) return 3;
  if (EstCategNom45EtInfoFlexion1711(w)) return 9;
  if (w->EstCategorie(73)) {
    const bool avantGouverneur = gouverneur && gouverneur->mot && FinMot(n) <= DebutMot(gouverneur);
    // A date use does not return: the word goes on to the later tests instead of taking code 2.
    // Both cases need the word to stand before its governor, and avantGouverneur also ensures that
    // gouverneur->mot exists before it is read.
    const bool datation = avantGouverneur && ((kdt::Egal(w->DonneChaine(), kTextePremier, kdt::kMalgrayExact) &&
                                               EstCategNom45EtInfoFlexion1711(gouverneur->mot)) ||
                                              gouverneur->mot->EstMotFixe(MotFixeSiecle));
    if (!datation) return 2;
  }
  if (w->DonneInfoFlexion(1641)) {
    const int code = CodeGentile(w, n);
    return code >= 0 ? code : CodeMajuscule(w, n, gouverneur);
  }
  const kdt::ChaineN& texte = w->DonneChaineTexte();
  // These words skip the tests for codes 6, 7, 15 and 16, but the capital-letter tests can still
  // classify them.
  if (w->EstDrapeau8() || w->ATraitsLexicauxBloquants() || !kdt::Egal(texte, w->DonneChaine(), kdt::kMalgrayCasse) ||
      kdt::Egal(texte, kTexteNoel, kdt::kMalgrayExact) || kdt::Egal(texte, kTexteMonsieur, kdt::kMalgrayExact))
    return CodeMajuscule(w, n, gouverneur);
  if (EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(w)) return 6;
  if (EstInfoFlexion1726(w)) return 7;
  if (w->DonneInfoFlexion(1532)) return 15;
  if ((w->DonneInfoFlexion(1692) || w->ATrait(1180)) && kdt::CommenceParMajuscule(texte)) return 16;
  return CodeMajuscule(w, n, gouverneur);
}

}  // namespace

bool AAutreLectureMemeEtendueToutes(SArbre* noeud, bool (*predicat)(Mot*)) {
  const Mot* w = noeud ? noeud->mot : nullptr;
  const RelaisAnalex* analex = w ? w->DonneAnalex() : nullptr;
  if (!analex) return false;
  const int fin = w->DonneFin();
  return analex->TrouveAutreLecture(
             w, [fin, predicat](Mot* m) { return m->DonneFin() == fin && predicat(m); }, true, false) != nullptr;
}

void TrouveCategEntiteMot(SArbre*, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat) {
  // The node comes from the record, not from the first argument. At the root there is no mother,
  // so gouverneur is null and the rules that depend on a governor cannot apply.
  SArbre* n = maman->noeud;
  if (!n || !n->mot) return;
  SArbre* gouverneur = maman->mere ? maman->mere->noeud : nullptr;
  const int code = Classe(n, n->mot, gouverneur);
  // Code 0 is a real category; only a negative code means that nothing is recorded.
  if (code >= 0)
    AnonymiseZone(contexte, n->mot->DonneDebut(), n->mot->DonneFin(), static_cast<eCategEntite>(code), etat);
}
