/*
 * Appends to a message text the word a reference stands for, with its designation and markup when
 * asked. AjouteRenduRenvoi picks the form from the low nine bits of the code, has
 * AjouteDesignation write article and noun, then passes the form to Mot::AjouteFormePourMessage,
 * which settles blanks, capitals and prefixes. That method reads and updates the EtatRenduMots it
 * is given: the pending separator, the last word and where it starts in the text. Words sharing a
 * state must therefore be appended in order to the same string.
 */
#include "mots/rendu_renvois.h"

#include "constantes/ensembles_categories.h"
#include "constantes/libelles_categories.h"
#include "mots/lexie.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace {

constexpr std::uint16_t kGenreMasculin = 2241, kGenreFeminin = 2242;

// Decides elision. Accents are folded first, so «é» counts as «e». An initial h elides only in
// «heure…»; before another h the full article is kept.
bool CommenceParVoyelleOuHeure(const kdt::ChaineN& t) {
  if (t.EstVide()) return false;
  const char16_t c = kdt::UniCaractere::Minuscule(kdt::UniCaractere::SansAccentHorsAscii(t[0]));
  if (c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u' || c == u'y') return true;
  return t.CommencePar(kdt::ChaineN(u"heure"));
}

// Null for mode 0 and modes above 4, on which AjouteRenduRenvoi writes nothing, not even the
// designation. The pointer is to a string that is not copied here.
const kdt::ChaineN* FormeSelonMode(const Mot& mot, std::uint16_t mode) {
  switch (mode) {
    case 1:
      return &mot.DonneChaine();
    case 2:
      return &mot.DonneFormeCanonique();
    case 3:
      return &mot.DonneChaineTexte();
    case 4:
      return &mot.DonneChaineCasse();
    default:
      return nullptr;
  }
}

}  // namespace

// Any genre other than 2241 counts as feminine. With code 0x4000, «verbe» gives «du verbe »; with
// 0x8000, «expression» gives «à l’expression ».
void AjouteArticleEtDesignation(kdt::ChaineN& texte, std::uint16_t code, const kdt::ChaineN& designation,
                                std::uint16_t genre) {
  if (designation.EstVide()) return;
  const bool voyelle = CommenceParVoyelleOuHeure(designation);
  const bool feminin = genre != kGenreMasculin;
  bool contracte = false;
  if (code & 0xC000) {
    // When both bits are set, 0x4000 wins and «de» is written.
    const bool de = (code & 0x4000) != 0;
    if (voyelle || feminin) {
      texte.AjouteFin(kdt::ChaineN(de ? u"de " : u"à "));
    } else {
      texte.AjouteFin(kdt::ChaineN(de ? u"du " : u"au "));
      // «du» and «au» already hold the article, so the «le » below must be skipped.
      contracte = true;
    }
  }
  if (voyelle)
    texte.AjouteFin(kdt::ChaineN(u"l’"));
  else if (feminin)
    texte.AjouteFin(kdt::ChaineN(u"la "));
  else if (!contracte)
    texte.AjouteFin(kdt::ChaineN(u"le "));
  texte.AjouteFin(designation);
  texte.AjouteFin(u' ');
}

// Bit 0x800 is looked at first and wins over 0x400; with neither, nothing is written.
void AjouteDesignation(kdt::ChaineN& texte, std::uint16_t code, const Mot* mot) {
  if (!mot) return;
  const std::uint16_t mode = code & 0x1FF;
  if (code & 0x800) {
    if (mode == 2 && mot->DonneCategorie() == 205) {
      AjouteArticleEtDesignation(texte, code, kdt::ChaineN(u"verbe"), kGenreMasculin);
      return;
    }
    AjouteArticleEtDesignation(texte, code, LibelleCategorie(mot->DonneCategorie(), 2), mot->DonneGenreNomCategorie());
    return;
  }
  if (!(code & 0x400)) return;
  // Modes above 4 are called «expression» and mode 0 «mot», unless a branch below decides from the
  // form itself. In mode 2 a blank in the canonical form decides: «pomme de terre» is an
  // «expression».
  bool locution = mode > 4;
  if (mode == 1 || mode == 4)
    locution = mot->FormeEstLocution();
  else if (mode == 3)
    locution = mot->TexteEstLocution();
  else if (mode == 2)
    locution = mot->DonneFormeCanonique().Vue().find(u' ') != std::u16string_view::npos;
  AjouteArticleEtDesignation(texte, code, kdt::ChaineN(locution ? u"expression" : u"mot"),
                             locution ? kGenreFeminin : kGenreMasculin);
}

// Adapts a copy of `forme`, then appends it after the pending separator. The order matters: the
// separator is written before the word's start is recorded, and the state is left ready for the
// next word.
void Mot::AjouteFormePourMessage(kdt::ChaineN& texte, const kdt::ChaineN& forme, EtatRenduMots& etat, bool,
                                 bool avecParticule, bool sansTexteLexie) const {
  if (etat.motEcrit && EstDrapeauMorpho1()) {
    // The article shown through the preposition written just before: the
    // two are written as typed («du», «aux»), with the blanks after them.
    const Mot* p = etat.dernier;
    // The preposition must end exactly where this word begins, and its recorded start must lie
    // inside the text, which keeps the index below in range. When a condition fails, the text
    // stays as it is.
    if (p && p->EstDrapeauMorpho0() && !p->EstDrapeauMorpho1() && p->DonneFin() == DonneDebut() &&
        (p->DonneCategorie() == 5 || p->DonneCategorie() == 6) && etat.debutDernier < texte.Longueur()) {
      // Read before the cut below removes the letter: «De» then gives «Du», not «du».
      const bool capitale = kdt::UniCaractere::EstMajuscule(texte[etat.debutDernier]);
      kdt::ChaineN contracte(p->DonneArticleContracte(*this));
      if (capitale) contracte.MajusculisePremiereLettre();
      texte.EnleveFin(texte.Longueur() - etat.debutDernier);
      texte.AjouteFin(contracte);
      etat.separateur = kdt::ChaineN(DonneDrapeauxMorpho30() != 0 ? u" " : u"");
    }
    return;
  }
  kdt::ChaineN copie = forme;
  // A kinship name typed in lower case («mamie») is correct as typed: its
  // capital form is only the lexicon's.
  if (ATrait(kTraitNomDeParentSansCapitale) && !TexteCommenceParMajuscule() && CommenceParMajuscule()) {
    // Both sides are lowered on copies, so the typed text replaces the form only when the two
    // differ in nothing but case.
    kdt::ChaineN a = copie, b = DonneChaineTexte();
    if (a.Minusculise() == b.Minusculise()) copie = DonneChaineTexte();
  }
  // The prefixes an unknown word was read with go, leaving the known word.
  if (sansTexteLexie && EstInconnuAvecPrefixe()) {
    // The prefixes come separated by «/»: «anti/sur/» becomes «antisur», and its 7 units are cut
    // from the front of the form if they match in any case. The strict length test keeps the form
    // from being emptied.
    kdt::ChaineN prefixes = DonnePrefixes();
    prefixes.Remplace(kdt::ChaineN(u"/"), kdt::ChaineN(u""));
    kdt::ChaineN debut = copie.SousChaine(0, prefixes.Longueur());
    if (debut.Minusculise() == prefixes.Minusculise() && copie.Longueur() > prefixes.Longueur())
      copie.EnleveDebut(prefixes.Longueur());
  }
  copie.NormaliseApostrophe();
  // After a gap « … » takes the place of the pending separator, and a leading hyphen goes with it:
  // «-il» is written « … il». At the start of the text's words no ellipsis is written.
  if (etat.motsSautes) {
    if (etat.motEcrit) texte.AjouteFin(kdt::ChaineN(u" … "));
    if (copie.Longueur() > 1 && (copie[0] == u'-' || copie[0] == u'\u2011')) copie.EnleveDebut(1);
    etat.motsSautes = false;
  } else {
    texte.AjouteFin(etat.separateur);
  }
  etat.separateur = kdt::ChaineN(DonneDrapeauxMorpho30() != 0 ? u" " : u"");
  etat.motEcrit = true;
  // The «-t» is held back as the separator, replacing the one just set: «a-t» writes «a», then
  // «-il» completes «a-t-il». If no word follows, the «-t» is never written.
  if (EstCategorie151Ou204A208() && copie.TerminePar(kdt::ChaineN(u"-t"))) {
    etat.separateur = copie.SousChaine(copie.Longueur() - 2);
    copie.EnleveFin(2);
  }
  // A capital that only the start of the sentence explains is lowered; a
  // word that is also a proper noun at its place («Martin & Cie») keeps it.
  if (CommenceParMajuscule() && copie.Longueur() > 1 && !kdt::UniCaractere::EstApostrophe(copie[1])) {
    // Case state 6 is enough by itself; state 1 also needs the rest in lower case. So «Chat» in
    // state 1 becomes «chat» if the other tests pass, while «McDo» is kept. Single letters and
    // elided forms such as «L’» never get here.
    const std::uint8_t casse = DonneEtatCasse();
    kdt::ChaineN reste = copie.SousChaine(1);
    kdt::ChaineN resteMinuscule = reste;
    resteMinuscule.Minusculise();
    const std::uint8_t casseLexie = DonneEtatCasseLexie();
    const typCateg c = DonneCategorie();
    if ((casse == 6 || (casse == 1 && reste == resteMinuscule)) && casseLexie != 2 && casseLexie != 6 &&
        casseLexie != 0 && EstEnDebutDePhrase(false) && c != 68 && c != 93 && c != 84 && !ATraitsLexicauxBloquants() &&
        !ATrait(1318) && !AAutreLectureDeCategorie(68))
      copie = kdt::ChaineN(std::u16string(1, kdt::UniCaractere::Minuscule(copie[0]))) + reste;
  }
  if (avecParticule) {
    const typCateg c = DonneCategorie();
    if (EstCategorieDeterminantDe(c) || EstCategorieMotIntroducteur(c) || c == 10) {
      kdt::ChaineN particule = DonneParticuleSelonCategorie(*this);
      kdt::ChaineN majuscules = copie;
      majuscules.Majusculise();
      // An empty copy equals its own capitals, hence the second test. A form wholly in capitals
      // gets its particle in capitals too.
      if (majuscules == copie && !copie.EstVide()) particule.Majusculise();
      copie.AjouteFin(particule);
    }
  }
  // Recorded after the separator and before the word, so that a contracted article can later cut
  // the text back to exactly this word's first unit.
  etat.dernier = this;
  etat.debutDernier = texte.Longueur();
  texte.AjouteFin(copie);
  if (ATraitLexical18()) texte.AjouteFin(kdt::ChaineN(u" (sous-entendu)"));
}

void AjouteRenduRenvoi(kdt::ChaineN& texte, std::uint16_t code, const void* objet, bool style, EtatRenduMots& etat,
                       bool simple) {
  if (!objet) return;
  if (!(code & 0x2000)) {
    // Without an installed node renderer the reference adds nothing.
    if (auto f = RenduMessagesCommun().rendsNoeud) f(texte, code, objet, style);
    return;
  }
  const Mot* mot = static_cast<const Mot*>(objet);
  const kdt::ChaineN* forme = FormeSelonMode(*mot, code & 0x1FF);
  if (!forme) return;
  AjouteDesignation(texte, code, mot);
  (void)simple;  // no dictionary links in these texts: a cited word is always marked up
  // The markup opens after the designation, so «le mot » stays outside it.
  const bool balise = style;
  if (balise) texte.AjouteFin(kdt::ChaineN(u"\vG"));
  mot->AjouteFormePourMessage(texte, *forme, etat, false, true, (code & 0x200) != 0);
  if (balise) texte.AjouteFin(kdt::ChaineN(u"\vg"));
}
