// The style pass of a link (the weak-verb and concision entries with their
// gate and fixed order), the making of a style suggestion and the bounds the
// style checks write.
#include <algorithm>
#include <utility>
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verifications/prismes/prismes_accords.h"
#include "mots/occurrence_detection.h"
#include "verbule/erreurs.h"
#include "verbule/extraits_phrase.h"
#include "verbule/phrase.h"
#include "verbule/res_analyse.h"
#include "verbule/tas.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace chaineling {

// The number of words of a text: runs of letters or digits (an apostrophe
// or a hyphen inside a run does not cut it).
unsigned CompteNbMots(const kdt::ChaineN& texte) {
  unsigned n = 0;
  bool dansMot = false;
  const std::u16string_view v = texte.Vue();
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char16_t c = v[i];
    const bool lettre = kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c);
    // A joining character holds a run together only between two letters or digits. «l’ami - 12»
    // gives 2, because the lone hyphen is not inside a run; «a--b» also gives 2, because the first
    // hyphen is not followed by a letter.
    const bool liaison = (c == u'\'' || c == u'\u2019' || c == u'-') && dansMot && i + 1 < v.size() &&
                         (kdt::UniCaractere::EstLettre(v[i + 1]) || kdt::UniCaractere::EstChiffre(v[i + 1]));
    if (lettre && !dansMot) ++n;
    dansMot = lettre || liaison;
  }
  return n;
}

}  // namespace chaineling

namespace {

constexpr std::uint16_t kCategVirgule = 184, kCategGuillemet = 176;

// Our framework's linguistic settings have no switch that ignores
// lexical-trait bit 43: the style gate never closes.
bool IgnoreTraitLexical43(ContexteAnalyse*) { return false; }

}  // namespace

// ---- Bounds and suggestions -----------------------------------------------------------------

ErrInfoImpl* CreeSuggestionStyle(PassePrismes& passe, std::uint16_t typeErreur, const typContexteDirect& message,
                                 int article, TypeSuggestion suggestion) {
  const ServicesDetections& services = DonneServicesDetections();
  // When a creation service is installed it makes the suggestion; otherwise the object is created
  // directly in the result. The suggestion is moved into whichever call runs, so nothing may read
  // it afterwards.
  if (services.creeErreur) {
    // The message heap is created on first need and kept in the pass, so later suggestions share
    // it.
    if (!passe.tasMessages) passe.tasMessages = passe.sortie.resultat.Cree<Tas>(4096, 4096);
    return services.creeErreur(passe.tasMessages, typeErreur, 1, message.texte, article, std::move(suggestion),
                               IdPrisme{}, IdReglage(), AttributsGen{}, nullptr, nullptr, 0, nullptr);
  }
  return passe.sortie.resultat.Cree<ErrInfoImpl>(nullptr, typeErreur, 1, message.texte, IdArticle{1, article}, 0,
                                                 IdReglage(), std::move(suggestion));
}

BornePrismeMsg* AjouteBornePrismeMsg(PassePrismes& passe, int debut, int fin, IdPrisme prisme, const ErrInfoImpl* info,
                                     int options) {
  // An empty prism or an empty span, such as 4 to 4, adds nothing and returns null; the message is
  // then not attached to anything.
  if (prisme.EstVide() || fin <= debut) return nullptr;
  auto* b = passe.sortie.resultat.Cree<BornePrismeMsg>(debut, fin, prisme, options);
  // The message is attached before the bound joins the output list.
  b->PrendsMsg(info);
  passe.sortie.bornes.push_back(b);
  return b;
}

BornePrismeMsg* AjouteBornePrismeExtraitsPhrase(PassePrismes& passe, int debut, int fin, IdPrisme prisme, int options) {
  return AjouteBornePrismeExtraitsPhrase(passe.sortie, debut, fin, prisme, options);
}

void AjouteBornePrismeAvecNbMots(PassePrismes& passe, int debut, int fin, IdPrisme prisme) {
  // The same refusals as for bounds with a message.
  if (prisme.EstVide() || fin <= debut) return;
  PhraseImpl* phrase = passe.contexte ? passe.contexte->DonnePhrase() : nullptr;
  // Without a sentence the text cannot be read, and the bound is still added with a count of 0.
  const unsigned nbMots = phrase ? chaineling::CompteNbMots(phrase->DonneTexte(debut, fin, false, false)) : 0;
  passe.sortie.bornes.push_back(passe.sortie.resultat.Cree<BornePrismeNbMots>(debut, fin, prisme, nbMots));
}

void AjouteRenvoi(typContexteDirect& texte, SArbre* noeud, std::uint16_t mode) {
  if (!noeud) return;
  // The bearing node is put on hold and then released with the mode, so both calls must stay
  // together and in this order. A null node leaves the message unchanged.
  texte.MetsMotEnAttente(noeud->DonneNoeudPorteur()).RendsMotEnAttente(mode);
}

bool EstPorteStyleFermee(SArbre* noeud, ContexteAnalyse* contexte) {
  return noeud && noeud->mot && noeud->mot->ATraitLexical43() && IgnoreTraitLexical43(contexte);
}

// ---- Spans --------------------------------------------------------------------------------------

int DonneDebutSansMarque(SArbre* noeud) {
  if (!noeud) return 0;
  const int debut = noeud->DonneDebut();
  // A group of fewer than two tokens keeps its start: skipping the mark would leave nothing.
  if (noeud->DonneFin() - debut < 2) return debut;
  // Goes down from the group through the leftmost left dependent, as long as that dependent begins
  // where the group does. A comma or quotation mark found there moves the start by one: a group 3
  // to 7 opening with «"» gives 4.
  for (SArbre* x = noeud->DonneNoeudPorteur(); x;) {
    SArbre* premier = nullptr;
    for (int i = 0; i < x->nbLiens; ++i) {
      const LienArbre& l = x->liens[i];
      if (l.dependant && (l.indicateurs & kLienAGauche) &&
          (!premier || l.dependant->DonneDebut() < premier->DonneDebut()))
        premier = l.dependant;
    }
    // Nothing on the left starts the group, so no mark of this kind opens it and the start stands.
    if (!premier || premier->DonneDebut() != debut) return debut;
    premier = premier->DonneNoeudPorteur();
    const Mot* m = premier->mot;
    if (m && m->DonneDebut() == debut && (m->EstCategorie(kCategVirgule) || m->EstCategorie(kCategGuillemet)))
      return debut + 1;
    x = premier;
  }
  return debut;
}

// Gives the start of the word alone, where DonneDebut gives that of the whole group: for «chat» in
// «un chat noir», 1 rather than 0. Without a word it falls back to the group, and for null to 0.
int DebutMot(SArbre* noeud) {
  SArbre* p = noeud ? noeud->DonneNoeudPorteur() : nullptr;
  return p && p->mot ? p->mot->DonneDebut() : p ? p->DonneDebut() : 0;
}

// The counterpart of DebutMot, with the same fallbacks; the end is exclusive, so the ends and
// starts of adjoining words are equal.
int FinMot(SArbre* noeud) {
  SArbre* p = noeud ? noeud->DonneNoeudPorteur() : nullptr;
  return p && p->mot ? p->mot->DonneFin() : p ? p->DonneFin() : 0;
}

SArbre* PremierMembre(SArbre* noeud) { return noeud ? noeud->DonneNoeudDeTete() : nullptr; }
SArbre* DernierMembre(SArbre* noeud) { return noeud ? noeud->DonneNoeudDeQueue() : nullptr; }

// Null for the root link, which has no mother.
SArbre* NoeudParent(const Maman& lien) { return lien.mere ? lien.mere->noeud : nullptr; }

SArbre* TrouveDependantGaucheRecursif(SArbre* noeud, std::uint16_t relation) {
  if (!noeud) return nullptr;
  SArbre* p = noeud->DonneNoeudPorteur();
  // Each link is tested before its subtree is searched, and only left links are followed. The
  // result is the first match in link order, which need not be the leftmost in the text.
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!l.dependant || !(l.indicateurs & kLienAGauche)) continue;
    if (l.relation == relation) return l.dependant;
    if (SArbre* d = TrouveDependantGaucheRecursif(l.dependant, relation)) return d;
  }
  return nullptr;
}

bool EstParmi(std::uint16_t v, std::initializer_list<std::uint16_t> codes) {
  return std::find(codes.begin(), codes.end(), v) != codes.end();
}

namespace {

struct Repetition {
  const Mot* mot;
  int position;
  // A value of -1 means not found yet. It is also the signal that stops the whole search.
  int fin = -1;
};

// Collects the first word of the tree that starts at the position with the same form.
void ChercheRepetition(SArbre* n, Repetition& r) {
  // Once a match is recorded, the calls still pending return at once.
  if (!n || r.fin >= 0) return;
  SArbre* p = n->DonneNoeudPorteur();
  if (p->EstCoordination()) {
    static_cast<Coordonnant*>(p)->IterMembresRec([&](SArbre* membre) {
      ChercheRepetition(membre, r);
      // Returning false ends the walk over the members as soon as one of them gave a match.
      return r.fin < 0;
    });
  }
  const Mot* m = p->mot;
  // The reference word itself cannot match. The other must start exactly at the position asked for
  // and have the same form, and words the analyser supplied are passed over.
  if (m && m != r.mot && m->DonneDebut() == r.position && m->DonneChaine() == r.mot->DonneChaine() &&
      !m->EstDrapeauMorpho1()) {
    r.fin = m->DonneFin();
    return;
  }
  for (int i = 0; i < p->nbLiens && r.fin < 0; ++i)
    if (p->liens[i].dependant && p->liens[i].relation != 2) ChercheRepetition(p->liens[i].dependant, r);
}

}  // namespace

bool TrouveRepetition(Mot* mot, const Maman& lien, int position, int* fin) {
  if (!mot || mot->EstDrapeauMorpho1()) return false;
  // The search begins at the root, because the repeated word may lie outside the link's own
  // subtree.
  Maman* racine = DonneRacineMaman(const_cast<Maman*>(&lien));
  Repetition r{mot, position};
  ChercheRepetition(racine && racine->noeud ? racine->noeud : lien.noeud, r);
  // The output is written only on success: for a word at token 2 repeated at 3, searching position
  // 3 gives 4.
  if (r.fin < 0) return false;
  *fin = r.fin;
  return true;
}

// ---- The two entries of a link -------------------------------------------------------------------

namespace {

// The weak-verb entry acts on kVerbeTerne and the marking pass on kMarques, so one and the same
// link never gets both.
enum class SorteLienStyle { kRien, kVerbeTerne, kMarques };

// What the first style entry does with the link: nothing (the style gate,
// syntactic trait 53, a weak verb to be ignored), the weak-verb highlights,
// or the word marks.
SorteLienStyle DonneSorteLien(SArbre* noeud, const Maman& lien, ContexteAnalyse* contexte) {
  if (!noeud || !noeud->mot || !lien.noeud) return SorteLienStyle::kRien;
  if (EstPorteStyleFermee(noeud, contexte) || noeud->ATraitSyntaxique(53)) return SorteLienStyle::kRien;
  SArbre* n = lien.noeud;
  const Mot* w = n->mot;
  // Only these four verbs are put to the exclusion test.
  if (n->EstVerbe() && w &&
      (w->EstMotFixe(MotFixeAvoir) || w->EstMotFixe(MotFixeEtreV) || w->EstMotFixe(MotFixeFaireV) ||
       w->EstMotFixe(MotFixeDire))) {
    bool ignorer = false;
    const bool exclu = EstVerbeTerneExclu(contexte, lien, &ignorer);
    // Tested before the exclusion result, since ignoring wins over it. A verb that is merely
    // excluded is not dropped: it falls through and is marked like any other word.
    if (ignorer) return SorteLienStyle::kRien;
    if (!exclu) return SorteLienStyle::kVerbeTerne;
  }
  return SorteLienStyle::kMarques;
}

// The word marks of every link of the tree, visited as the prism pass
// visits it (links flagged 0x100 not entered, coordinations member by member).
void MarqueLiens(SArbre* n, Maman& m, ContexteAnalyse* contexte) {
  auto marque = [&](SArbre* x, Maman& l) {
    // Words the analyser supplied get no mark. An internal link is refused here as well, because
    // the members of a coordination are visited before the flag is tested below.
    if (!(l.indicateurs & kLienInterne) && x->mot && !x->mot->EstDrapeauMorpho1() &&
        DonneSorteLien(x, l, contexte) == SorteLienStyle::kMarques)
      AjouteMarquesMot(x, l, x->mot->DonneCategorie(), contexte);
  };
  if (n->EstCoordination()) {
    auto* k = static_cast<Coordonnant*>(n);
    // A nested coordination is entered with a link of its own that copies the mother, relation and
    // flags of the outer one. A plain member is marked through the outer node and its link, not
    // through the member handed to the visitor.
    k->VisiteMembres([&](SArbre* membre, bool coordination) {
      if (coordination) {
        Maman lien{m.mere, membre, m.relation, m.indicateurs, 1};
        MarqueLiens(membre, lien, contexte);
      } else {
        marque(n, m);
      }
      return true;
    });
  } else {
    marque(n, m);
  }
  // Stops below an internal link, once the node itself has been dealt with.
  if (m.indicateurs & kLienInterne) return;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!l.dependant || (n->EstCoordination() && l.relation == 2)) continue;
    // Each link lives on the stack and points to its mother's, so the chain holds only while these
    // calls run; a callee must not keep a pointer to it.
    Maman fils{&m, l.dependant, l.relation, l.indicateurs, 0};
    MarqueLiens(l.dependant, fils, contexte);
  }
}

// Saves the traits as they stand before any mark. It follows more links than MarqueLiens does,
// including those flagged 0x100 and those under relation 2, and may save the same word several
// times.
void CollecteTraitsMots(SArbre* n, std::vector<std::pair<Mot*, TraitsLexicaux>>& sauves) {
  if (!n) return;
  if (n->mot) sauves.emplace_back(n->mot, n->mot->DonneTraitsLexicaux());
  if (n->EstCoordination())
    static_cast<Coordonnant*>(n)->IterMembresRec([&](SArbre* membre) {
      if (membre->mot) sauves.emplace_back(membre->mot, membre->mot->DonneTraitsLexicaux());
      return true;
    });
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) CollecteTraitsMots(p->liens[i].dependant, sauves);
}

}  // namespace

void AjoutePrismesVerbesTernes(SArbre* noeud, const Maman& lien, PassePrismes& passe) {
  // Decides again from the link itself, so it can be called on any link without a prior check;
  // anything but a weak verb is left alone.
  if (DonneSorteLien(noeud, lien, passe.contexte) == SorteLienStyle::kVerbeTerne)
    AjoutePrismesVerbeTerne(noeud, lien, passe);
}

MarquesMotsPosees PoseMarquesMots(SArbre* racine, ContexteAnalyse* contexte) {
  MarquesMotsPosees sauves;
  if (!racine) return sauves;
  // The traits must be saved before the marks are set, or the marks would be saved with them. The
  // returned object takes the marks back when it is destroyed, so the caller has to keep it for as
  // long as they are to be read, and the words must outlive it.
  CollecteTraitsMots(racine, sauves.traits);
  Maman m{nullptr, racine, 0, 0, 0};
  MarqueLiens(racine, m, contexte);
  return sauves;
}

MarquesMotsPosees::~MarquesMotsPosees() {
  // In reverse: a word met twice gets back its first traits.
  for (auto it = traits.rbegin(); it != traits.rend(); ++it) {
    // Two steps are needed, since setting the saved traits alone would not remove those added
    // since. A word saved with bit 1 and now holding bits 1 and 4 goes to 0, then back to 1.
    it->first->MetsTraitsLexicaux(~TraitsLexicaux{}, false);
    it->first->MetsTraitsLexicaux(it->second, true);
  }
}

namespace {

// Accepts a null node, which simply fails the test.
bool ArbreEstLieAuPronomPersonnel(SArbre* d) { return d && d->mot && d->mot->EstCategorie108Ou146A150(); }

// Step 10: a group attached by relation 225.
void AjoutePrismeGroupe225(SArbre* noeud, const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (lien.relation != 225) return;
  // A word that can also be read with category 4 is ambiguous, so it needs support: a right
  // dependent under 81, and either that dependent is a verb or a personal pronoun hangs on the
  // left. Other words are highlighted on the relation alone.
  if (n->mot && n->mot->AAutreLectureDeCategorie(4)) {
    SArbre* d81 = n->DonneDependantDroite(81);
    const bool accepte = d81 && (d81->EstVerbe() || n->ChercheDependantGaucheSelon(ArbreEstLieAuPronomPersonnel, true));
    if (!accepte) return;
  }
  AjouteBornePrismeNoeud(passe.sortie, noeud, 7, PrismeCadre(226));
}

}  // namespace

void AjoutePrismesStyleConcision(SArbre* noeud, const Maman& lien, PassePrismes& passe) {
  if (!noeud || !noeud->mot || !lien.noeud) return;
  // These refusals cover the whole sequence below, so the checks it calls run only on words that
  // passed them.
  if (noeud->mot->EstOrigineEntre1Et5(false)) return;
  if (EstPorteStyleFermee(noeud, passe.contexte)) return;
  if (noeud->EstAutonymeOuNonVariable(false) || noeud->ATraitSyntaxique(53)) return;
  // The checks append to the same output and share the pass, so their order is also the order in
  // which their bounds are added.
  SignaleFuturProche(lien, passe);
  AjoutePrismeVerbeEtSujet(lien, passe);
  ErrInfoImpl* info = nullptr;
  if (SignaleFormuleSimplifiable(lien, passe, &info))
    AjouteBornePrismeNoeud(passe.sortie, lien.noeud, 30, PrismeCadre(234), info);
  int debut = 0, fin = 0;
  // Cleared so that a message made by the previous check cannot be attached to this span.
  info = nullptr;
  if (SignaleMotsSupprimables(lien, passe, &debut, &fin, &info)) {
    // The check may find words to remove without making a message; the span is then highlighted
    // bare.
    if (info)
      AjouteBornePrismeMsg(passe, debut, fin, PrismeCadre(234), info, 17);
    else
      AjouteBornePrisme(passe.sortie, debut, fin, PrismeCadre(234));
  }
  SignaleAdverbeSuperflu(lien, passe);
  SignaleEtreSuperflu(lien, passe);
  SignaleRepetition(lien, passe);
  SignaleQuiAllegeable(lien, passe);
  SignaleQueAllegeable(lien, passe);
  SignaleDeterminantAllegeable(lien, passe);
  SignaleStyleDivers(lien, passe);
  AjoutePrismeGroupe225(noeud, lien, passe);
  AjoutePrismesTournuresVerbales(lien, passe);
  // Level 3 is the highest, so once it is reached the negations of later links are not examined,
  // double negations included.
  if (passe.niveauNegation < 3) SignaleNegations(lien, passe);
  AjoutePrismesPhraseLongue(lien, passe);
}

// ---- After the visit ---------------------------------------------------------------------------------

namespace {

// Depth first from the root link: links flagged 0x100 are neither asked
// nor entered, words the analyser supplied are not asked; stops at the
// first marked group.
bool MarqueGroupeSurcharge(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (!n || (lien.indicateurs & kLienInterne)) return false;
  // The node is asked before its dependents, so a group higher in the tree wins over one inside
  // it.
  if (!(n->mot && n->mot->EstDrapeauMorpho1()) && AjoutePrismeGroupeSurcharge(lien, passe)) return true;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!l.dependant) continue;
    // The cast only fits the type of the mother field; nothing here changes the link through it.
    Maman fils{const_cast<Maman*>(&lien), l.dependant, l.relation, l.indicateurs, 0};
    // Passes the success up through every level, so at most one group is marked for a tree.
    if (MarqueGroupeSurcharge(fils, passe)) return true;
  }
  return false;
}

}  // namespace

void FinitPasseStyle(SArbre* racine, PassePrismes& passe) {
  if (!racine) return;
  // Meant for after the last link: only then is the level final, and it decides both the prism and
  // the message. At level 0 no run is sought.
  if (passe.niveauNegation > 0) SignaleSuccessionNegative(racine, passe);
  // A fresh root link, without mother, relation or flags, so the descent starts at the top of the
  // sentence.
  Maman m{nullptr, racine, 0, 0, 0};
  MarqueGroupeSurcharge(m, passe);
}
