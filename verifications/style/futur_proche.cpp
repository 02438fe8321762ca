// The near future («aller» in the present + infinitive) that could be a
// simple future: one bound with the rewording, or, with several verbs, one
// bound over the construction with the extracts of its verbs.
#include <array>
#include <vector>

#include "analyse/coordonnant.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "mots/message_detection.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "verbule/extraits_phrase.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

// Finds «aller» followed by an infinitive and reports that a simple future may do. The check
// filters the verb, fetches the infinitive through relation 100 and its auxiliary through relation
// 52, then splits in two: a single construction gets a rewording built piece by piece, while
// coordinated verbs get a general message and a list of extracts. The text helpers edit strings in
// place and look only at the letters where two pieces meet, so elision is settled each time the
// following piece becomes known.
constexpr int kArticleFuturProche = 1675;
constexpr std::uint32_t kRoleVerbe = 19;

bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

using kdt::UniCaractere::EstApostrophe;
using kdt::UniCaractere::EstVoyelleOuH;

// The dependents of one side of `n` in text order that pass the test with
// the reference node, rendered one by one after a blank.
template <class Test>
void AjouteTexteDependants(typContexteDirect& texte, SArbre* n, std::uint32_t cote, SArbre* reference, Test&& test) {
  SArbre* p = n->DonneNoeudPorteur();
  std::array<const LienArbre*, 256> liens{};
  std::size_t nb = 0;
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    // Internal links are left out, and `cote` is a mask that selects one side of the node.
    if (l.dependant && (l.indicateurs & cote) && !(l.indicateurs & kLienInterne) &&
        test(l.dependant, reference, l.relation))
      liens[nb++] = &l;
  }
  // Links need not be stored in text order. Only the first `nb` slots are sorted, since the rest
  // are null and the comparison dereferences its arguments.
  std::sort(liens.begin(), liens.begin() + static_cast<std::ptrdiff_t>(nb), [](const LienArbre* a, const LienArbre* b) {
    return a->dependant->DonneDebut() < b->dependant->DonneDebut();
  });
  for (std::size_t i = 0; i < nb; ++i) {
    texte.AjouteTexte(" ");
    AjouteRenvoi(texte, liens[i]->dependant, 6);
  }
}

void AjouteExtraitMot(ListeExtraitsPhrase* liste, SArbre* v) {
  if (liste && v) liste->AjouteExtrait(ExtraitPhrase{DebutMot(v), FinMot(v), kRoleVerbe});
}

// The extract of a verb's word, or of its auxiliary when asked and present.
void AjouteExtraitInfinitif(SArbre* verbe, ListeExtraitsPhrase* liste, bool auxiliaire) {
  SArbre* a = auxiliaire ? verbe->DonneDependantGauche(52) : nullptr;
  AjouteExtraitMot(liste, a ? a : verbe);
}

// Applies f to the node, or to every simple member of a coordination.
template <class F>
void PourChaqueMembre(SArbre* n, F&& f) {
  if (n->EstCoordination())
    static_cast<Coordonnant*>(n)->IterMembresRec([&](SArbre* m) {
      // A coordination nested among the members is skipped itself, so `f` receives simple verbs
      // only.
      if (!m->EstCoordination()) f(m);
      return true;
    });
  else
    f(n);
}

}  // namespace

// ---- Text pieces --------------------------------------------------------------------------------

void AccordeElision(kdt::ChaineN& avant, const kdt::ChaineN& apres, bool feminin) {
  // Works both ways. «ne » before «aura» loses two characters and becomes «n’»; «l’» before «sera»
  // becomes «le », or «la » when `feminin` is set. If either side is empty there is no junction
  // and nothing changes.
  if (avant.EstVide() || apres.EstVide()) return;
  const std::size_t n = avant.Longueur();
  const char16_t dernier = avant[n - 1];
  if (EstVoyelleOuH(apres[0])) {
    // A final «a» is elided only for a feminine pronoun, so another word ending in «a» keeps its
    // vowel.
    auto elidable = [&](char16_t c) { return c == u'e' || (c == u'a' && feminin); };
    if (elidable(dernier)) {
      avant.EnleveFin(1).AjouteFin(u'\u2019');
    } else if (dernier == u' ' && n >= 2 && elidable(avant[n - 2])) {
      avant.EnleveFin(2).AjouteFin(u'\u2019');
    }
    return;
  }
  if (EstApostrophe(dernier)) avant.EnleveFin(1).AjouteFin(kdt::ChaineN(feminin ? u"a " : u"e "));
}

// `feminin` is set to true but never reset, so the caller must initialise it.
void AjoutePronomsConjoints(kdt::ChaineN& texte, SArbre* verbe, bool* feminin) {
  typContexteSansStyle t;
  auto premier = [&](auto test) -> SArbre* {
    SArbre* p = verbe->DonneNoeudPorteur();
    for (int i = 0; i < p->nbLiens; ++i)
      if (SArbre* d = p->liens[i].dependant; d && d->mot && test(d->mot->DonneCategorie())) return d;
    return nullptr;
  };
  int rang = 0;
  // This list, not the text, fixes the order of the pronouns, and the first dependent found in
  // each category is the one used.
  for (std::uint16_t c : {108, 148, 149, 150, 146}) {
    SArbre* d = premier([c](std::uint16_t x) { return x == c; });
    // Counted before the absent ones are skipped, so ranks 1 and 2 stand for categories 108 and
    // 148 even when no such pronoun is present.
    ++rang;
    if (!d) continue;
    AjouteRenvoi(t, d, 1);
    // A pronoun of the first two categories that carries the flag is written without a blank, so
    // that it joins the next word.
    if (!(rang <= 2 && d->MotDrapeauMorpho2())) t.AjouteTexte(" ");
    if (c == 148 && d->DonneGenreLex() == 2) *feminin = true;
  }
  texte.AjouteDebut(t.texte);
}

bool EstDependantAvantMot(SArbre* d, SArbre* r, std::uint16_t relation) {
  // Relation 100 is the infinitive itself, already rewritten as the future. In «va bientôt
  // manger», «bientôt» ends before «manger» and is therefore repeated after the verb: «mangera
  // bientôt».
  return relation != 100 && d->DonneFin() <= DebutMot(r);
}

bool EstDependantApresMot(SArbre* d, SArbre* r, std::uint16_t relation) {
  // The «ne», the auxiliary, the prefix and the pronouns are placed by other steps of the
  // rewording; accepting them here would write them twice.
  if (relation == 203 || relation == 52 || relation == 242 || (d->mot && d->mot->EstCategorie108Ou146A150()))
    return false;
  return d->DonneDebut() >= FinMot(r);
}

// `i` is the infinitive, `a` its auxiliary or null, `n` the form of «aller». If no future form
// exists, `texte`, `deplace` and `debut` stay untouched, so the caller must initialise the last
// two.
void ConstruisSuggestionFuturSimple(typContexteDirect& texte, SArbre* i, SArbre* a, SArbre* n, bool* deplace,
                                    SArbre** debut) {
  kdt::ChaineN t1(u""), t2(u""), t3(u""), t4(u"");
  if (SArbre* ne = i->DonneDependantGauche(203); ne && ne->mot) t1 = ne->mot->DonneChaine();
  SArbre* prefixe = i->DonneDependantGauche(242);
  bool feminin = false;
  AjoutePronomsConjoints(t2, i, &feminin);
  AccordeElision(t1, t2, false);
  t1 += t2;
  // With an auxiliary it is the auxiliary that takes the future: «va avoir fini» gives «aura».
  SArbre* conjugue = a ? a : i;
  // One person and one number: those «aller» shares with its subject.
  auto un = [](std::uint8_t m) { return static_cast<std::uint8_t>(m & -m); };
  std::uint8_t personne = n->DonnePersonne(), nombre = n->DonneNombreLex();
  if (SArbre* s = n->DonneDependant(295)) {
    // The subject narrows the readings of «aller» only where both agree; an empty intersection
    // would leave no person, so the verb's own value is kept.
    if (const std::uint8_t p = personne & s->DonnePersonne()) personne = p;
    if (const std::uint8_t q = nombre & s->DonneNombreLex()) nombre = q;
  }
  if (conjugue->mot)
    conjugue->mot->Conjugue(t3, kModeIndicatif, kTempsFutur, un(personne), n->DonneGenreLex(), un(nombre), 0);
  if (t3.EstVide()) return;  // no future form: no rewording
  if (!a && prefixe && prefixe->mot) {
    // Both insertions go to the front, so the non-breaking hyphen has to be added before the
    // prefix that will precede it.
    if (i->MotDrapeauMorpho4()) t3.AjouteDebut(kdt::ChaineN(u"\u2011"));
    t3.AjouteDebut(prefixe->mot->DonneChaine());
  }
  // The pronoun was written for the infinitive and now meets another word: «l’être» becomes
  // «sera», so «l’» must turn back into «le ».
  AccordeElision(t1, t3, feminin);
  // Q: the nearest left dependent of «aller».
  SArbre* q = nullptr;
  SArbre* p = n->DonneNoeudPorteur();
  for (int k = 0; k < p->nbLiens; ++k) {
    const LienArbre& l = p->liens[k];
    if (l.dependant && (l.indicateurs & kLienAGauche) && (!q || l.dependant->DonneDebut() > q->DonneDebut()))
      q = l.dependant;
  }
  *debut = q;
  if (q && q->mot) {
    // The text that will directly follow the word before «aller»: the «ne» and pronouns if there
    // are any, else the future form.
    const kdt::ChaineN& t = t1.EstVide() ? t3 : t1;
    const bool elide = q->MotDrapeauMorpho2();
    const bool voyelle = !t.EstVide() && EstVoyelleOuH(t[0]);
    const Mot* w = q->mot;
    // Two mismatches matter: a full form now before a vowel («je vais avoir», «j’aurai»), and an
    // elided one now before a consonant («n’allons pas manger», «ne mangerons»).
    if ((!elide && voyelle &&
         (w->EstMotFixe(MotFixeNe) || w->EstMotFixe(MotFixeQuePronInterr) || w->EstMotFixe(MotFixeQuePronRel) ||
          w->EstMotFixe(MotFixeQueConj) || w->EstMotFixe(MotFixeJe))) ||
        (elide && !voyelle)) {
      *deplace = true;
      t4 = w->DonneChaine();
      if (!elide) t4.AjouteFin(u' ');
      AccordeElision(t4, t, false);
    }
  }
  texte.AjouteChaine(t4).AjouteChaine(t1).AjouteChaine(t3);
  AjouteTexteDependants(texte, n, kLienADroite, i, EstDependantAvantMot);
  if (a) AjouteTexteDependants(texte, a, kLienAGauche, nullptr, [](SArbre*, SArbre*, std::uint16_t) { return true; });
  // Without an auxiliary the limit is a position meant to lie beyond any text; with one, only
  // dependents that end before it are repeated.
  const int limite = a ? a->DonneDebut() : 1 << 20;
  AjouteTexteDependants(texte, i, kLienAGauche, n, [limite](SArbre* d, SArbre* r, std::uint16_t rel) {
    return EstDependantApresMot(d, r, rel) && d->DonneFin() <= limite;
  });
}

// ---- The check ------------------------------------------------------------------------------------

namespace {

bool EstPronomEn(SArbre* d) { return d->mot && d->mot->EstCategorie(146); }

// Members of a coordination without syntactic trait 37 (a member with its own
// auxiliary counts when that auxiliary's link is not flagged).
int MembresReels(SArbre* i) {
  int n = 0;
  PourChaqueMembre(i, [&](SArbre* m) {
    if (!m->ATraitSyntaxique(37)) ++n;
  });
  return n;
}

}  // namespace

void SignaleFuturProche(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (!EstMot(n, MotFixeAller) || !(n->DonneTraitsVerbaux() & 1) || !(n->DonneTempsCompose() & 1)) return;
  bool allerMultiple = false;
  SArbre* i = nullptr;
  // Several forms of «aller» count as multiple only if they share the infinitive through relation
  // 100; otherwise the plain dependent is tried next.
  if (n->EstCoordination())
    if ((i = static_cast<Coordonnant*>(n)->TrouveRelDistribuaySurMembres(100))) allerMultiple = true;
  if (!i) i = n->DonneDependant(100);
  if (!i) return;
  // Requiring a subject here is what allows `sujet` to be dereferenced without a test further
  // down.
  if (!n->DonneDependant(295) || i->DonneDependantGauche(182)) return;
  if (n->ChercheDependantGaucheSelon(EstPronomEn, true) && n->DonneDependant(287)) return;
  const bool infinitifsMultiples = i->EstCoordination() && MembresReels(i) >= 2;
  SArbre* a = i->DonneDependantGauche(52);
  ListeExtraitsPhrase liste;
  ListeExtraitsPhrase* extraits = &liste;
  if (infinitifsMultiples) {
    PourChaqueMembre(i, [&](SArbre* m) { AjouteExtraitInfinitif(m, extraits, a != nullptr); });
    if (!allerMultiple) AjouteExtraitMot(extraits, n);
  }
  if (allerMultiple) {
    auto* k = static_cast<Coordonnant*>(n);
    const kdt::ChaineN& forme = n->mot->DonneChaine();
    // The coordinated forms must be spelled the same. The walk stops at the first that differs or
    // has no word, and nothing is reported.
    bool memes = true;
    k->IterMembresRec([&](SArbre* m) {
      if (!m->EstCoordination() && !(m->mot && m->mot->DonneChaine() == forme)) memes = false;
      return memes;
    });
    if (!memes) return;
    PourChaqueMembre(n, [&](SArbre* m) { AjouteExtraitMot(extraits, m); });
    if (!infinitifsMultiples) AjouteExtraitMot(extraits, i);
  }
  const bool pluriel = allerMultiple || infinitifsMultiples;
  int debut = DebutMot(n);
  typContexteSansStyle sugg;
  // A subject after «aller» (an inversion, or an imperative «allons») would
  // need its hyphen or would be no subject: no rewording then.
  SArbre* sujet = n->DonneDependant(295);
  if (!pluriel && sujet->DonneFin() <= DebutMot(n)) {
    bool deplace = false;
    SArbre* remplace = nullptr;
    ConstruisSuggestionFuturSimple(sugg, i, a, n, &deplace, &remplace);
    // The rewording now contains the preceding word, so the bound must start there; left at
    // «vais», it would produce «je j’aurai».
    if (deplace && remplace) debut = remplace->DonneDebut();
  }
  // With an auxiliary the bound stops at it, because the participle stays as written: in «va avoir
  // fini» only «va avoir» is replaced.
  const int fin = i->EstCoordination() ? DernierMembre(i)->DonneFin() : a ? FinMot(a) : FinMot(i);
  typContexteDirect msg;
  if (!pluriel) {
    SArbre* x = i;
    if (!i->EstCoordination())
      x = a ? a : i;
    else if (a)
      x = a->mot && a->mot->DonneFin() > a->mot->DonneDebut() ? a : DernierMembre(i);
    else
      x = PremierMembre(i);
    msg.AjouteTexte("Vérifiez si ");
    AjouteRenvoi(msg, x, 1);
    msg.AjouteTexte(" peut être conjugué au futur simple plutôt qu’au futur proche.");
  } else {
    msg.AjouteTexte(
        "Vérifiez si les verbes surlignés peuvent être conjugués au futur simple plutôt qu’au futur proche.");
  }
  // For a single verb the suggestion text may be empty: the subject follows «aller», or no future
  // form was found.
  ErrInfoImpl* info = CreeSuggestionStyle(passe, EB_FuturProche, msg, kArticleFuturProche,
                                          pluriel ? kSansSuggestion : TypeSuggestion{sugg.texte, 0});
  BornePrismeMsg* b = AjouteBornePrismeMsg(passe, debut, fin, PrismeCadre(236), info, pluriel ? 1 : 17);
  // The list is filled only in the plural cases, so a single construction has no extracts to hand
  // over.
  if (pluriel) PrendsExtraits(b, liste);
}
